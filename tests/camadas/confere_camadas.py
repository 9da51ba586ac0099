#!/usr/bin/env python3
"""The layer check must catch what breaks the layers of the real tree.

Plants the source files of tests/data/camadas/src/ into a copy of the tree's
src/CMakeLists.txt (the real libraries and links), runs
scripts/verifica_camadas.py over it and compares what it reports, without the
line numbers, with tests/data/camadas/esperado.txt.

Usage: confere_camadas.py RAIZ_DO_PROJETO [--qt PASTA ...]
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile


def main(argumentos):
    raiz = argumentos[0]
    fixtures = os.path.join(raiz, "tests", "data", "camadas")
    with tempfile.TemporaryDirectory() as arvore:
        shutil.copytree(os.path.join(fixtures, "src"), os.path.join(arvore, "src"))
        shutil.copy(os.path.join(raiz, "src", "CMakeLists.txt"), os.path.join(arvore, "src"))
        execucao = subprocess.run(
            [sys.executable, os.path.join(raiz, "scripts", "verifica_camadas.py"), *argumentos[1:], arvore],
            capture_output=True, text=True)
    relatado = sorted(re.sub(r"^(src/[^:]+):\d+:", r"\1:", linha) for linha in execucao.stdout.splitlines())
    with open(os.path.join(fixtures, "esperado.txt"), encoding="utf-8") as f:
        esperado = sorted(linha for linha in f.read().splitlines() if linha)
    falhas = 0
    if execucao.returncode != 1:
        print(f"FALHOU: verifica_camadas.py saiu com {execucao.returncode}, esperado 1\n{execucao.stderr}")
        falhas = 1
    for linha in sorted(set(esperado) - set(relatado)):
        print(f"FALHOU: não relatado: {linha}")
        falhas = 1
    for linha in sorted(set(relatado) - set(esperado)):
        print(f"FALHOU: relatado sem ser esperado: {linha}")
        falhas = 1
    return falhas


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
