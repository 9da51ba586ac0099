#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/FontesGemeas.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Documento/Paginacao.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

// This test runs under a fontconfig set-up that knows the fonts installed
// but none of the aliases that make "Times New Roman" and the others draw
// with their twins, as on a system where those aliases are missing.

using Plataforma::FonteGemea;
using Plataforma::FontesGemeas;

namespace {

QString desenhadaCom(const QString &familia) {
    return QRawFont::fromFont(QFont(familia, 12)).familyName();
}

bool gemeasInstaladas() {
    for (const FonteGemea &fonte : FontesGemeas)
        if (!QFontDatabase::hasFamily(fonte.gemea.toString()))
            return false;
    return true;
}

// A paragraph of a report in that font, read as the editor reads it.
Plataforma::Documento paragrafoEm(const QString &fonte) {
    Plataforma::Documento documento;
    const QString rtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil %1;}}\\pard\\sl276\\f0\\fs24 "
                                       "Mamas de volume normal e simétricas.\\par}")
                            .arg(fonte);
    if (!Plataforma::leRtf(documento, rtf.toUtf8()))
        qFatal("RTF de teste ilegível");
    return documento;
}

double alturaDoParagrafo(const Plataforma::Documento &documento) {
    const QTextDocument *corpo = documento.corpo();
    return corpo->documentLayout()->blockBoundingRect(corpo->begin()).height();
}

} // namespace

class TstFontesGemeas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!gemeasInstaladas())
            QSKIP("as fontes gêmeas (Liberation, Carlito, Caladea) não estão instaladas");
    }

    // Before the document layer has run, this fontconfig draws the fonts
    // reports name with some other family: what the layer mends.
    void semAsGemeasOFontconfigDesenhaOutra() {
        for (const FonteGemea &fonte : FontesGemeas)
            QVERIFY2(desenhadaCom(fonte.nome.toString()).compare(fonte.gemea, Qt::CaseInsensitive) != 0,
                     qPrintable(fonte.nome.toString()));
    }

    // Once a document exists, each font a report names is drawn, measured
    // and embedded as its twin: lines as high as the twin's, the twin in
    // the PDF.
    void documentoDesenhaComAGemea_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("gemea");
        QTest::addColumn<QByteArray>("noPdf");
        for (const FonteGemea &fonte : FontesGemeas)
            QTest::newRow(qPrintable(fonte.nome.toString()))
                << fonte.nome.toString() << fonte.gemea.toString()
                << fonte.gemea.toString().remove(u' ').toLatin1();
    }
    void documentoDesenhaComAGemea() {
        QFETCH(QString, nome);
        QFETCH(QString, gemea);
        QFETCH(QByteArray, noPdf);
        const Plataforma::Documento noNome = paragrafoEm(nome);
        const Plataforma::Documento naGemea = paragrafoEm(gemea);
        QCOMPARE(desenhadaCom(nome).toLower(), gemea.toLower());
        QCOMPARE(alturaDoParagrafo(noNome), alturaDoParagrafo(naGemea));
        QVERIFY(Plataforma::geraPdf(noNome).contains(noPdf));
    }

    // The names a report gives: a twin is the font it stands for, any other
    // family itself; the list holds those names, and no twin under its own.
    void nomesNoLaudo() {
        QCOMPARE(Plataforma::nomeDaFonteNoLaudo(QStringLiteral("Liberation Serif")),
                 QStringLiteral("Times New Roman"));
        QCOMPARE(Plataforma::nomeDaFonteNoLaudo(QStringLiteral("carlito")), QStringLiteral("Calibri"));
        QCOMPARE(Plataforma::nomeDaFonteNoLaudo(QStringLiteral("DejaVu Sans")),
                 QStringLiteral("DejaVu Sans"));
        const QStringList fontes = Plataforma::fontesDosLaudos();
        for (const FonteGemea &fonte : FontesGemeas) {
            QVERIFY2(fontes.contains(fonte.nome.toString()), qPrintable(fonte.nome.toString()));
            QVERIFY2(!fontes.contains(fonte.gemea.toString()), qPrintable(fonte.gemea.toString()));
        }
        QVERIFY(fontes.contains(QStringLiteral("DejaVu Sans")));
        QStringList ordenadas = fontes;
        ordenadas.sort(Qt::CaseInsensitive);
        QCOMPARE(fontes, ordenadas);
    }
};

int main(int argc, char *argv[]) {
    QTemporaryDir pasta;
    QFile configuracao(pasta.filePath(QStringLiteral("fonts.conf")));
    if (!pasta.isValid() || !configuracao.open(QIODevice::WriteOnly))
        qFatal("sem pasta temporária");
    configuracao.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                      "<fontconfig><dir>/usr/share/fonts</dir><cachedir>%1</cachedir>"
                                      "</fontconfig>\n")
                           .arg(pasta.filePath(QStringLiteral("cache")))
                           .toUtf8());
    configuracao.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(configuracao.fileName()));
    QApplication aplicacao(argc, argv);
    TstFontesGemeas teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_fontesgemeas.moc"
