// Build step: makes a document the program ships (a PDF guide, a rich-text
// help) from its HTML source, through the report document, so it reads as
// the program's own documents do.
//
// converte_documento <input.html> <output.pdf|output.rtf> [title]
//
// Pictures are found beside the HTML file. A PDF gets A4 pages with
// "Página n de m" centred in the footer. Needs a platform for the fonts
// (QT_QPA_PLATFORM=offscreen is enough).

#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"
#include "Plataforma/Documento/Paginacao.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextBlock>
#include <QUrl>

#include <cstdio>

using namespace Plataforma;

namespace {

void numeraPaginas(Documento &documento) {
    QTextCursor cursor(documento.rodape());
    QTextBlockFormat paragrafo;
    paragrafo.setAlignment(Qt::AlignCenter);
    cursor.setBlockFormat(paragrafo);
    QTextCharFormat letra;
    letra.setFontPointSize(9);
    letra.setForeground(QColor(96, 96, 96));
    cursor.insertText(QStringLiteral("Página "), letra);
    insereCampo(cursor, TipoDeCampo::Pagina, letra);
    cursor.insertText(QStringLiteral(" de "), letra);
    insereCampo(cursor, TipoDeCampo::TotalDePaginas, letra);
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication aplicacao(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() < 3 || argumentos.size() > 4) {
        std::fprintf(stderr, "uso: converte_documento <entrada.html> <saida.pdf|saida.rtf> [titulo]\n");
        return 2;
    }
    const QString entrada = argumentos[1];
    const QString saida = argumentos[2];
    const QString titulo = argumentos.value(3);

    QFile html(entrada);
    if (!html.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(entrada), qPrintable(html.errorString()));
        return 1;
    }
    Documento documento;
    documento.corpo()->setMetaInformation(
        QTextDocument::DocumentUrl, QUrl::fromLocalFile(QFileInfo(entrada).absoluteFilePath()).toString());
    documento.corpo()->setHtml(QString::fromUtf8(html.readAll()));

    QString erro;
    bool ok = false;
    if (saida.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        numeraPaginas(documento);
        ok = exportaPdf(documento, saida, &erro, titulo);
    } else {
        ok = gravaArquivoRtf(documento, saida, &erro);
    }
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(saida), qPrintable(erro));
        return 1;
    }
    return 0;
}
