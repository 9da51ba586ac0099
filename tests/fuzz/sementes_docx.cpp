// Seeds for the DOCX reader's fuzz target: every RTF file under the folders
// given, as our writer makes it a DOCX package, and that package's document
// part alone (the target reads each input both ways), into the folder given
// last. Run it over tests/data (tests/fuzz/README.md).

#include "Plataforma/Documento/ArquivoZip.h"
#include "Plataforma/Documento/GravadorDocx.h"
#include "Plataforma/Documento/LeitorRtf.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool grava(const QString &caminho, const QByteArray &dados) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly) && arquivo.write(dados) == dados.size();
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    const QStringList argumentos = aplicacao.arguments().mid(1);
    if (argumentos.size() < 2) {
        std::fprintf(stderr, "uso: %s <pasta com RTF>... <pasta das sementes>\n", argv[0]);
        return 1;
    }
    const QDir destino(argumentos.last());
    if (!destino.mkpath(QStringLiteral(".")))
        return 1;
    int sementes = 0;
    for (const QString &pasta : argumentos.first(argumentos.size() - 1)) {
        QDirIterator it(pasta, {QStringLiteral("*.rtf")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            QFile arquivo(caminho);
            Plataforma::Documento documento;
            if (!arquivo.open(QIODevice::ReadOnly) || !Plataforma::leRtf(documento, arquivo.readAll()))
                continue;
            const QByteArray docx = Plataforma::gravaDocx(documento);
            Plataforma::LeitorZip pacote;
            if (docx.isEmpty() || !pacote.abre(docx, nullptr))
                continue;
            const QString nome = QDir(QDir(pasta).absolutePath())
                                     .relativeFilePath(QFileInfo(caminho).absoluteFilePath())
                                     .replace(u'/', u'_');
            sementes += grava(destino.filePath(nome + QStringLiteral(".docx")), docx);
            sementes += grava(destino.filePath(nome + QStringLiteral(".document.xml")),
                              pacote.le(QStringLiteral("word/document.xml"), nullptr).value_or(QByteArray()));
        }
    }
    std::printf("%d sementes\n", sementes);
    return sementes > 0 ? 0 : 1;
}
