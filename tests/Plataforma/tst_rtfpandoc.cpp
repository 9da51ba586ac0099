// Independent readers agree with us: pandoc reads our RTF with the same text
// and the same bold and italic runs, our reader reads the RTF that pandoc
// writes, and both read the word-processor corpus alike.

#include "AuxiliaresDeDocumento.h"
#include "LetrasDosLeitores.h"
#include "comum/AmbienteDeTeste.h"

#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorRtf.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace Plataforma;
using namespace AuxiliaresDeDocumento;
using namespace LetrasDosLeitores;

namespace {

// pandoc's RTF writer renders headings in bold, bullets as "•" and code as
// its text.
const Leitura ComoORtfDoPandoc{
    .cabecalhoEmNegrito = true, .marcadoresComoTexto = true, .codigoComoTexto = true};

class Pandoc {
public:
    Pandoc() : programa_(QStandardPaths::findExecutable(QStringLiteral("pandoc"))) {}
    bool existe() const { return !programa_.isEmpty(); }

    QByteArray converte(const QByteArray &entrada, const QStringList &argumentos) const {
        QProcess processo;
        processo.start(programa_, argumentos);
        processo.write(entrada);
        processo.closeWriteChannel();
        if (!processo.waitForFinished(60000) || processo.exitCode() != 0) {
            qWarning() << argumentos << processo.readAllStandardError();
            return {};
        }
        return processo.readAllStandardOutput();
    }

    Letras letras(const QByteArray &entrada, const QString &formato, const Leitura &leitura = {}) const {
        const QByteArray json =
            converte(entrada, {QStringLiteral("-f"), formato, QStringLiteral("-t"), QStringLiteral("json")});
        return letrasDoJsonDoPandoc(QJsonDocument::fromJson(json).object(), leitura);
    }

private:
    QString programa_;
};

Documento leitura(const QByteArray &rtf) {
    Documento documento;
    leRtf(documento, rtf);
    return documento;
}

QString laudo() {
    return QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}"
        "{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0"
        "\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1\\pard\\f1\\fs28 \\qc\\cf1 \\b ULTRASSONOGRAFIA"
        " DE MAMAS\\b0\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2\\par\\par \\b Motivo do Exame:"
        "\\b0\\par   Rotina.\\par  \\par\\par Mamas de morfologia normal e contornos regulares.\\par\\par "
        "{\\i Pele} e tecido adiposo subcut\\'e2neo de aspecto ecogr\\'e1fico preservado.\\par\\par{\\trowd"
        "\\trgaph70\\cellx1980\\cellx8482\\pard\\intbl \\b \\cf3 CONCLUS\\'c3O:\\cf0\\cf2\\b0 \\b \\CELL "
        "\\PAR\\PAR EXAME ULTRASSONOGR\\'c1FICO DAS MAMAS DENTRO DOS PADR\\'d5ES DA NORMALIDADE. \\B0 "
        "\\cell\\row}\\pard \\cf0\\par\\par\\qr\\par M\\'e9dico respons\\'e1vel:  \\b Dr. Fulano de Tal,"
        " CRM 5.555 \\b0 \\par\\pard\\v  #nodulo_mamario\\v0 \\cf0\\par\\par }");
}

} // namespace

class TstRtfPandoc : public QObject {
    Q_OBJECT

    Pandoc pandoc_;

private slots:
    void initTestCase() {
        if (!pandoc_.existe())
            QSKIP("pandoc is not installed");
    }

    // pandoc reads the RTF we write with our text and our bold and italic.
    void nossoRtfNoPandoc_data() {
        QTest::addColumn<QByteArray>("origem");
        QTest::newRow("laudo") << laudo().toUtf8();
        QTest::newRow("formatos") << QByteArray(
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Par\\'e1grafo com {\\b negrito}, {\\i it\\'e1lico} e "
            "{\\b\\i ambos}; a\\'e7\\'e3o \\'80 {\\i \\u8594?} {\\ul sublinhado} {\\field{\\*\\fldinst "
            "{HYPERLINK "
            "\"http://exemplo.com\"}}{\\fldrslt {\\b v\\'ednculo}}}\\par\\qc Centro {\\b\\i \\'c1}\\tab "
            "x\\line y\\par"
            "\\trowd\\cellx2000\\cellx4000\\pard\\intbl{\\b A}\\cell B\\par C\\cell\\row"
            "\\trowd\\cellx2000\\cellx4000\\pard\\intbl D\\cell{\\i E}\\cell\\row\\pard fim}");
    }
    void nossoRtfNoPandoc() {
        QFETCH(QByteArray, origem);
        const Documento documento = leitura(origem);
        const QByteArray rtf = gravaRtf(documento);
        const Letras nossas = letrasDoDocumento(documento.corpo());
        QVERIFY(nossas.size() > 20);
        const Letras deles = pandoc_.letras(rtf, QStringLiteral("rtf"));
        QCOMPARE(mostra(deles), mostra(nossas));

        // And the plain text, word for word.
        const QString simples = QString::fromUtf8(
            pandoc_.converte(rtf, {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"),
                                   QStringLiteral("plain"), QStringLiteral("--wrap=none")}));
        QStringList palavrasDeles =
            simples.split(QRegularExpression(QStringLiteral("[\\s|+-]+")), Qt::SkipEmptyParts);
        QStringList palavrasNossas = textoSimples(documento).split(
            QRegularExpression(QStringLiteral("[\\s|+-]+")), Qt::SkipEmptyParts);
        for (QStringList *palavras : {&palavrasDeles, &palavrasNossas})
            for (QString &p : *palavras)
                p.remove(u'*').remove(u'_');
        palavrasDeles.removeAll(QString());
        palavrasNossas.removeAll(QString());
        QCOMPARE(palavrasDeles, palavrasNossas);
    }

    // Our reader reads the RTF pandoc writes: same text, same bold and italic.
    void rtfDoPandocNoNossoLeitor() {
        const QByteArray markdown =
            QStringLiteral(
                "# Laudo de ultrassonografia\n\n"
                "Parágrafo com **negrito**, *itálico* e ***ambos***; ação, € e →.\n\n"
                "Segundo parágrafo com [um vínculo](http://exemplo.com) e `código`.\n\n"
                "- item um\n- item **dois**\n\n"
                "| Achado | Lado |\n|---|---|\n| **Cisto** | direita |\n| *Nódulo* | esquerda |\n\n"
                "> citação final\n")
                .toUtf8();
        const QByteArray rtf =
            pandoc_.converte(markdown, {QStringLiteral("-f"), QStringLiteral("markdown"),
                                        QStringLiteral("-t"), QStringLiteral("rtf"), QStringLiteral("-s")});
        QVERIFY(pareceRtf(rtf));
        const Documento documento = leitura(rtf);
        const QString nossas = mostra(letrasDoDocumento(documento.corpo()));
        // pandoc's own RTF reader misreads the \\uN? its writer makes, so the
        // reference is the markdown as the RTF writer renders it.
        const QString esperadas =
            mostra(pandoc_.letras(markdown, QStringLiteral("markdown"), ComoORtfDoPandoc));
        QCOMPARE(nossas, esperadas);
        // The runs the markdown states.
        for (const QString &trecho :
             {QStringLiteral("*n*e*g*r*i*t*o"), QStringLiteral("/i/t/á/l/i/c/o"),
              QStringLiteral("*/a*/m*/b*/o*/s"), QStringLiteral("*C*i*s*t*o"), QStringLiteral("/N/ó/d/u/l/o"),
              QStringLiteral("vínculo"), QStringLiteral("citação")})
            QVERIFY2(nossas.contains(trecho), qPrintable(trecho));
    }

    // Our reader and pandoc read the documents of other word processors
    // alike. The files where they part are listed with the reason.
    void corpusComoOPandoc_data() {
        QTest::addColumn<QString>("arquivo");
        const QHash<QString, QString> diferencas = {
            // The text after a stray closing brace: we keep it, pandoc drops it.
            {QStringLiteral("brace_mismatch_2.rtf"), QStringLiteral("texto depois da chave a mais")},
            // Japanese text under \ansicpg932: pandoc decodes its \'xx as Windows-1252.
            {QStringLiteral("europe.rtf"), QStringLiteral("\\ansicpg932")},
            // pandoc leaves out the list marks of \listtext ("➢").
            {QStringLiteral("special-chars.rtf"), QStringLiteral("marcas de lista")},
            // pandoc shows the names of the stylesheet's linked styles as text.
            {QStringLiteral("table-word-empty.rtf"), QStringLiteral("nomes de estilos")},
        };
        QDirIterator it(dadoDeTeste(QStringLiteral("rtf/word-processors")), {QStringLiteral("*.rtf")},
                        QDir::Files);
        QStringList arquivos;
        while (it.hasNext())
            arquivos << it.next();
        arquivos.sort();
        for (const QString &arquivo : arquivos)
            if (qEnvironmentVariableIsSet("TODOS") || !diferencas.contains(QFileInfo(arquivo).fileName()))
                QTest::newRow(qPrintable(QFileInfo(arquivo).fileName())) << arquivo;
    }
    void corpusComoOPandoc() {
        QFETCH(QString, arquivo);
        const QByteArray conteudo = leArquivo(arquivo);
        const Documento documento = leitura(conteudo);
        QCOMPARE(mostra(letrasDoDocumento(documento.corpo())),
                 mostra(pandoc_.letras(conteudo, QStringLiteral("rtf"))));
    }
};

QTEST_MAIN(TstRtfPandoc)
#include "tst_rtfpandoc.moc"
