// Build step: writes a C++ source that puts the executable's version block
// (VS_VERSIONINFO layout) into its ELF section ".versioninfo", where the
// file-version reader finds it, as it finds the version resource of a
// Windows executable.
//
// gera_bloco_de_versao <output.cpp> <a.b.c.d> <CompanyName> <ProductName>
//                      <FileDescription> <InternalName>
//
// An output ending in ".bin" gets the block itself, to replace the section
// of an executable already built (objcopy --update-section): a package made
// with another version stamps that version into its executables.

#include "Plataforma/Sistema/BlocoDeVersao.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

using namespace Plataforma;

namespace {

std::optional<std::array<quint16, 4>> leVersao(const QString &texto) {
    const QStringList partes = texto.split(QLatin1Char('.'));
    if (partes.isEmpty() || partes.size() > 4)
        return std::nullopt;
    std::array<quint16, 4> numeros{};
    for (qsizetype i = 0; i < partes.size(); ++i) {
        bool ok = false;
        const uint valor = partes.at(i).toUInt(&ok);
        if (!ok || valor > 0xFFFF)
            return std::nullopt;
        numeros[size_t(i)] = quint16(valor);
    }
    return numeros;
}

QByteArray fonteEmCpp(const QByteArray &bloco) {
    QByteArray texto = "// Made by the build from the project version; do not edit.\n"
                       "__attribute__((section(\".versioninfo\"), used, aligned(4)))\n"
                       "static const unsigned char blocoDeVersao[] = {";
    for (qsizetype i = 0; i < bloco.size(); ++i) {
        texto += (i % 16 == 0) ? "\n    " : " ";
        texto += QByteArray::number(quint8(bloco.at(i))) + ',';
    }
    texto += "\n};\n";
    return texto;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 7) {
        std::fprintf(stderr, "uso: %s saida.cpp a.b.c.d empresa produto descricao nome-interno\n", argv[0]);
        return 2;
    }
    const QString saida = QString::fromUtf8(argv[1]);
    const QString textoDaVersao = QString::fromUtf8(argv[2]);
    const auto versao = leVersao(textoDaVersao);
    if (!versao) {
        std::fprintf(stderr, "versao invalida: %s\n", argv[2]);
        return 2;
    }
    const QString versaoCompleta =
        QStringLiteral("%1.%2.%3.%4").arg((*versao)[0]).arg((*versao)[1]).arg((*versao)[2]).arg((*versao)[3]);
    const QString nomeInterno = QString::fromUtf8(argv[6]);

    InformacaoFixaDeVersao fixa;
    fixa.defineVersaoDoArquivo(*versao);
    fixa.defineVersaoDoProduto(*versao);
    fixa.mascaraDeFlags = 0x3F;
    fixa.tipo = 1; // an application

    // Brazilian Portuguese, Windows-1252: the table our installers carry.
    const Traducao traducao{0x0416, 1252};
    const TabelaDeTextos tabela{traducao.identificador(),
                                {{QStringLiteral("CompanyName"), QString::fromUtf8(argv[3])},
                                 {QStringLiteral("FileDescription"), QString::fromUtf8(argv[5])},
                                 {QStringLiteral("FileVersion"), versaoCompleta},
                                 {QStringLiteral("InternalName"), nomeInterno},
                                 {QStringLiteral("OriginalFilename"), nomeInterno},
                                 {QStringLiteral("ProductName"), QString::fromUtf8(argv[4])},
                                 {QStringLiteral("ProductVersion"), versaoCompleta}}};
    const QByteArray bloco = BlocoDeVersao::monta(fixa, {tabela}, QList<Traducao>{traducao});
    if (bloco.isEmpty()) {
        std::fprintf(stderr, "bloco de versao grande demais\n");
        return 1;
    }

    const QByteArray conteudo = saida.endsWith(QLatin1String(".bin")) ? bloco : fonteEmCpp(bloco);
    QFile atual(saida);
    if (atual.open(QIODevice::ReadOnly) && atual.readAll() == conteudo)
        return 0; // unchanged: keep the timestamp, nothing to rebuild
    atual.close();
    QSaveFile arquivo(saida);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() ||
        !arquivo.commit()) {
        std::fprintf(stderr, "nao foi possivel gravar %s\n", argv[1]);
        return 1;
    }
    return 0;
}
