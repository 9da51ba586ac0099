#!/usr/bin/env python3
"""Checks that every source file under src/ includes only what its library may use.

A library (solvan_library in src/CMakeLists.txt) may include the headers of
its own folder and of the libraries it links, directly or through others, and
the headers of the Qt modules among those links; the executables' folders the
same through their libraries. So the platform layers include nothing above
them, no core library includes a widget header, and the update service
includes no GUI module. Also checked: the update service links no Qt GUI
module, and every source file under src/ lies in the folder of a library or
an executable (the libraries' sources are not globbed recursively: a file in
any other folder would be neither built nor checked).

Usage: verifica_camadas.py [--qt PASTA ...] [RAIZ]
  --qt: folders of the Qt headers (the one holding QtCore/, QtWidgets/, ...);
        without them, a header named <QFoo> is found in none and counts as
        QtCore (the module includes written <QtWidgets/QFoo> are still checked).
Prints one line per forbidden include and exits 1 when there is one.
"""

import os
import re
import sys

SERVICO = "Servico_de_Atualizacao"
MODULOS_GRAFICOS = {"Qt6::Gui", "Qt6::Widgets", "Qt6::PrintSupport"}
# What a Qt module brings with it.
DEPENDENCIAS_DO_QT = {
    "Qt6::Gui": ["Qt6::Core"],
    "Qt6::Widgets": ["Qt6::Gui"],
    "Qt6::PrintSupport": ["Qt6::Widgets"],
    "Qt6::Network": ["Qt6::Core"],
}


def chamadas(texto, funcao):
    """The argument lists of every call of `funcao` in a CMake file, as words."""
    for m in re.finditer(r"\b" + funcao + r"\(([^)]*)\)", texto):
        corpo = re.sub(r"#[^\n]*", "", m.group(1))
        yield corpo.split()


def le_bibliotecas(cmake):
    """name -> (folder, links) of the libraries, and folder -> links of the executables."""
    texto = open(cmake, encoding="utf-8").read()
    bibliotecas = {}
    for palavras in chamadas(texto, "solvan_library"):
        nome = palavras[0]
        pasta = palavras[palavras.index("DIR") + 1]
        links = palavras[palavras.index("LINKS") + 1 :] if "LINKS" in palavras else []
        bibliotecas[nome] = (pasta, links)
    fontes = {palavras[0]: palavras[1] for palavras in chamadas(texto, "add_executable")}
    executaveis = {}
    for palavras in chamadas(texto, "target_link_libraries"):
        alvo = palavras[0]
        if alvo in fontes:
            links = [p for p in palavras[1:] if p not in ("PRIVATE", "PUBLIC", "INTERFACE")]
            executaveis[os.path.dirname(fontes[alvo])] = links
    return bibliotecas, executaveis


def fecho(links, bibliotecas):
    """Every target reached from `links`, themselves included."""
    vistos = set()
    pendentes = list(links)
    while pendentes:
        alvo = pendentes.pop()
        if alvo in vistos:
            continue
        vistos.add(alvo)
        if alvo in bibliotecas:
            pendentes.extend(bibliotecas[alvo][1])
        pendentes.extend(DEPENDENCIAS_DO_QT.get(alvo, []))
    return vistos


def modulo_do_qt(cabecalho, pastas_do_qt):
    """The Qt module ("Qt6::Widgets") of an angle-bracket include, or None when it is no Qt header."""
    partes = cabecalho.split("/")
    if len(partes) == 2 and re.fullmatch(r"Qt[A-Za-z]+", partes[0]):
        return "Qt6::" + partes[0][2:]
    if len(partes) != 1 or not re.fullmatch(r"Q[A-Za-z]+|qt[a-z]+\.h", cabecalho):
        return None
    for pasta in pastas_do_qt:
        for modulo in sorted(os.listdir(pasta)):
            if modulo.startswith("Qt") and os.path.isfile(os.path.join(pasta, modulo, cabecalho)):
                return "Qt6::" + modulo[2:]
    return "Qt6::Core" if cabecalho.startswith("Q") else None


def main(argumentos):
    pastas_do_qt = []
    raiz = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    i = 0
    while i < len(argumentos):
        if argumentos[i] == "--qt":
            pastas_do_qt.append(argumentos[i + 1])
            i += 2
        else:
            raiz = argumentos[i]
            i += 1
    pastas_do_qt = [p for p in pastas_do_qt if os.path.isdir(os.path.join(p, "QtCore"))]
    src = os.path.join(raiz, "src")
    bibliotecas, executaveis = le_bibliotecas(os.path.join(src, "CMakeLists.txt"))

    # folder -> (the library folders and the Qt modules it may include, its name)
    permitido = {}
    for nome, (pasta, links) in bibliotecas.items():
        alcancados = fecho(links, bibliotecas)
        pastas = {pasta} | {bibliotecas[a][0] for a in alcancados if a in bibliotecas}
        permitido[pasta] = (pastas, {a for a in alcancados if a.startswith("Qt6::")}, nome)
    for pasta, links in executaveis.items():
        alcancados = fecho(links, bibliotecas)
        pastas = {pasta} | {bibliotecas[a][0] for a in alcancados if a in bibliotecas}
        permitido[pasta] = (pastas, {a for a in alcancados if a.startswith("Qt6::")}, pasta)

    erros = []
    servico = [nome for nome, (pasta, _) in bibliotecas.items() if pasta == SERVICO]
    for nome in servico:
        graficos = fecho(bibliotecas[nome][1], bibliotecas) & MODULOS_GRAFICOS
        if graficos:
            erros.append(f"src/CMakeLists.txt: {nome} liga {', '.join(sorted(graficos))}")

    for diretorio, _, arquivos in sorted(os.walk(src)):
        pasta = os.path.relpath(diretorio, src)
        if pasta in permitido:
            continue
        for arquivo in sorted(arquivos):
            if arquivo.endswith((".h", ".cpp")):
                erros.append(f"src/{pasta}/{arquivo}: fora da pasta de qualquer biblioteca ou executável")

    for pasta, (pastas, modulos, nome) in sorted(permitido.items()):
        diretorio = os.path.join(src, pasta)
        if not os.path.isdir(diretorio):
            continue
        for arquivo in sorted(os.listdir(diretorio)):
            if not arquivo.endswith((".h", ".cpp")):
                continue
            caminho = os.path.join(diretorio, arquivo)
            with open(caminho, encoding="utf-8") as f:
                for numero, linha in enumerate(f, 1):
                    m = re.match(r'\s*#\s*include\s*([<"])([^>"]+)[>"]', linha)
                    if not m:
                        continue
                    cabecalho = m.group(2)
                    onde = f"src/{pasta}/{arquivo}:{numero}"
                    if m.group(1) == '"':
                        # Beside the file (a moc output, say) or in a folder it may use.
                        if "/" not in cabecalho:
                            continue
                        if os.path.dirname(cabecalho) not in pastas:
                            erros.append(f"{onde}: {nome} não pode incluir \"{cabecalho}\"")
                        continue
                    modulo = modulo_do_qt(cabecalho, pastas_do_qt)
                    if modulo and modulo not in modulos:
                        erros.append(f"{onde}: {nome} não liga {modulo} para incluir <{cabecalho}>")

    for erro in erros:
        print(erro)
    return 1 if erros else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
