// Pages as independent readers see them: the text of each page
// (pdftotext), paper size and margins (pdfinfo, word boxes), fonts
// (pdffonts); printing a range through QPrinter.

#include "LaudoDeTeste.h"
#include "comum/AmbienteDeTeste.h"

#include "Plataforma/Documento/MedidasDePagina.h"
#include "Plataforma/Documento/Paginacao.h"

#include <QFontInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace Plataforma;
using namespace LaudoDeTeste;

namespace {

QString executa(const QString &programa, const QStringList &argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(60000) || processo.exitCode() != 0) {
        qWarning() << programa << argumentos << processo.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// The text of page `pagina`, blanks folded.
QString textoDaPagina(const QString &pdf, int pagina) {
    const QString texto = executa(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                                   QString::number(pagina), pdf, QStringLiteral("-")});
    return texto.simplified();
}

struct Palavra {
    QString texto;
    QRectF caixa; // points
};

// Every word of page `pagina` with its box.
QList<Palavra> palavras(const QString &pdf, int pagina) {
    const QString html = executa(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(pagina),
                                  QStringLiteral("-l"), QString::number(pagina), pdf, QStringLiteral("-")});
    QList<Palavra> lista;
    QXmlStreamReader xml(html);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            const double x0 = a.value(QLatin1String("xMin")).toDouble();
            const double y0 = a.value(QLatin1String("yMin")).toDouble();
            const double x1 = a.value(QLatin1String("xMax")).toDouble();
            const double y1 = a.value(QLatin1String("yMax")).toDouble();
            lista.append({xml.readElementText(), QRectF(QPointF(x0, y0), QPointF(x1, y1))});
        } else if (!xml.isStartElement()) {
            xml.readNext();
        }
    }
    return lista;
}

Palavra palavra(const QList<Palavra> &lista, const QString &texto) {
    for (const Palavra &p : lista)
        if (p.texto == texto)
            return p;
    return {};
}

constexpr double PontosPorCm = 72 / 2.54;

} // namespace

class TstPaginacao : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;

    QString caminho(const QString &nome) const { return pasta_.filePath(nome); }

private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed");
    }

    // "Calibri" is drawn with its metric twin.
    void calibriTemFonteReal() {
        QFont fonte(QStringLiteral("Calibri"));
        QCOMPARE(QFontInfo(fonte).family(), QStringLiteral("Carlito"));
    }

    // The two-page report: each page's text, A4, the margins, the header and
    // footer with "Página N de 2" on both pages, embedded real fonts, no
    // hidden text.
    void laudoDeDuasPaginas() {
        const Documento documento = laudo();
        QCOMPARE(contaPaginas(documento), 2);
        const QString pdf = caminho(QStringLiteral("laudo.pdf"));
        QString erro;
        QVERIFY2(exportaPdf(documento, pdf, &erro, QStringLiteral("Laudo")), qPrintable(erro));

        const QString info = executa(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842 pts \\(A4\\)"))),
                 qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Title:           Laudo")), qPrintable(info));

        const QString primeira = textoDaPagina(pdf, 1);
        const QString segunda = textoDaPagina(pdf, 2);
        for (const QString &pagina : {primeira, segunda})
            QVERIFY2(pagina.startsWith(QStringLiteral("Clínica Imagem da Mama")), qPrintable(pagina));
        QVERIFY2(primeira.endsWith(QStringLiteral("Página 1 de 2")), qPrintable(primeira));
        QVERIFY2(segunda.endsWith(QStringLiteral("Página 2 de 2")), qPrintable(segunda));
        QVERIFY(primeira.contains(QStringLiteral("ULTRASSONOGRAFIA DE MAMAS")));
        QVERIFY(primeira.contains(QStringLiteral("Motivo do exame: rotina.")));
        QVERIFY(primeira.contains(QStringLiteral("Achado 6: pele e tecido adiposo subcutâneo de aspecto "
                                                 "ecográfico preservado; parênquima mamário fibroglandular "
                                                 "sem nódulos sólidos ou císticos")));
        QVERIFY(primeira.contains(QStringLiteral("Direita 1,2 x 0,8 cm")));
        QVERIFY(!primeira.contains(QStringLiteral("CONCLUSÃO")));
        QVERIFY(segunda.contains(QStringLiteral(
            "CONCLUSÃO: exame ultrassonográfico das mamas dentro dos padrões da normalidade. BI-RADS: 1.")));
        QVERIFY(!segunda.contains(QStringLiteral("Achado")));
        for (const QString &pagina : {primeira, segunda})
            QVERIFY(!pagina.contains(QStringLiteral("nodulo")));

        // Margins of 2,5 cm (1417 twips), header and footer at 1,25 cm.
        const QList<Palavra> pagina1 = palavras(pdf, 1);
        const Palavra motivo = palavra(pagina1, QStringLiteral("Motivo"));
        QVERIFY(!motivo.texto.isEmpty());
        QVERIFY2(qAbs(motivo.caixa.left() - 1417 / 20.0) < 1,
                 qPrintable(QString::number(motivo.caixa.left())));
        const Palavra titulo = palavra(pagina1, QStringLiteral("ULTRASSONOGRAFIA"));
        QVERIFY2(titulo.caixa.top() >= 1417 / 20.0 - 1 && titulo.caixa.top() < 1417 / 20.0 + 8,
                 qPrintable(QString::number(titulo.caixa.top())));
        const Palavra clinica = palavra(pagina1, QStringLiteral("Clínica"));
        QVERIFY2(clinica.caixa.top() >= 1.25 * PontosPorCm - 1 &&
                     clinica.caixa.top() < 1.25 * PontosPorCm + 6,
                 qPrintable(QString::number(clinica.caixa.top())));
        const Palavra numero = palavra(pagina1, QStringLiteral("2"));
        QVERIFY2(qAbs(numero.caixa.bottom() - (841.89 - 1.25 * PontosPorCm)) < 6,
                 qPrintable(QString::number(numero.caixa.bottom())));
        QVERIFY2(qAbs(numero.caixa.right() - (595.28 - 1417 / 20.0)) < 1,
                 qPrintable(QString::number(numero.caixa.right())));
        for (const Palavra &p : pagina1) {
            QVERIFY2(p.caixa.left() >= 1417 / 20.0 - 1 && p.caixa.right() <= 595.28 - 1417 / 20.0 + 1,
                     qPrintable(p.texto));
        }

        // Real fonts, embedded.
        const QString fontes = executa(QStringLiteral("pdffonts"), {pdf});
        const QStringList linhas = fontes.split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY2(!linhas.isEmpty(), qPrintable(fontes));
        QVERIFY2(fontes.contains(QStringLiteral("Carlito-Bold")), qPrintable(fontes));
        QVERIFY2(fontes.contains(QStringLiteral("Carlito-Italic")), qPrintable(fontes));
        for (const QString &linha : linhas)
            QVERIFY2(linha.contains(
                         QRegularExpression(QStringLiteral("\\syes\\s+(yes|no)\\s+yes\\s+\\d+\\s+\\d+$"))),
                     qPrintable(fontes));
    }

    // Text longer than a page flows on: every paragraph exactly once, in
    // order, none cut at the page's foot.
    void textoCorridoEmVariasPaginas() {
        const Documento documento = laudo(60, false);
        const int total = contaPaginas(documento);
        QVERIFY(total >= 3);
        const QString pdf = caminho(QStringLiteral("corrido.pdf"));
        QVERIFY(exportaPdf(documento, pdf));
        QString tudo;
        double base = 0;
        for (int pagina = 1; pagina <= total; ++pagina) {
            const QString texto = textoDaPagina(pdf, pagina);
            QVERIFY2(texto.endsWith(QStringLiteral("Página %1 de %2").arg(pagina).arg(total)),
                     qPrintable(texto));
            tudo += texto;
            for (const Palavra &p : palavras(pdf, pagina))
                if (p.texto != QStringLiteral("Página") && p.texto != QStringLiteral("de") &&
                    !p.texto.contains(QRegularExpression(QStringLiteral("^\\d+$"))))
                    base = std::max(base, p.caixa.bottom());
        }
        QVERIFY2(base <= 841.89 - 1417 / 20.0 + 1, qPrintable(QString::number(base)));
        int anterior = -1;
        for (int i = 1; i <= 60; ++i) {
            const QString achado = QStringLiteral("Achado %1:").arg(i);
            QCOMPARE(tudo.count(achado), 1);
            const int onde = int(tudo.indexOf(achado));
            QVERIFY(onde > anterior);
            anterior = onde;
        }
    }

    // PAGE in the body shows the page it stands on.
    void campoNoCorpo() {
        Documento documento = laudo();
        QTextCursor fim(documento.corpo());
        fim.movePosition(QTextCursor::End);
        fim.insertText(QStringLiteral(" Folha "), fonte());
        insereCampo(fim, TipoDeCampo::Pagina, fonte());
        const QString pdf = caminho(QStringLiteral("campo.pdf"));
        QVERIFY(exportaPdf(documento, pdf));
        QVERIFY(textoDaPagina(pdf, 2).contains(QStringLiteral("BI-RADS: 1. Folha 2")));
    }

    // Other papers, landscape, and page setups no paper can hold.
    void papeis_data() {
        QTest::addColumn<int>("largura");
        QTest::addColumn<int>("altura");
        QTest::addColumn<int>("margem");
        QTest::addColumn<QString>("tamanho");
        QTest::newRow("carta") << 12240 << 15840 << 1440 << QStringLiteral("612 x 792 pts (letter)");
        QTest::newRow("A4 deitado") << 16838 << 11906 << 1417 << QStringLiteral("842 x 595 pts (A4)");
        QTest::newRow("margens maiores que o papel")
            << 11906 << 16838 << 20000 << QStringLiteral("595 x 842 pts (A4)");
        QTest::newRow("papel de nada") << 0 << -5 << -100 << QStringLiteral("72 x 72 pts");
    }
    void papeis() {
        QFETCH(int, largura);
        QFETCH(int, altura);
        QFETCH(int, margem);
        QFETCH(QString, tamanho);
        Documento documento = laudo(2);
        documento.pagina.larguraDoPapel = largura;
        documento.pagina.alturaDoPapel = altura;
        documento.pagina.margemEsquerda = documento.pagina.margemDireita = margem;
        documento.pagina.margemSuperior = documento.pagina.margemInferior = margem;
        const QString pdf = caminho(QStringLiteral("papel.pdf"));
        QVERIFY(exportaPdf(documento, pdf));
        const QString info = executa(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QStringLiteral("Page size:       ") + tamanho), qPrintable(info));
        if (largura < 1440)
            return; // no room to read on an inch of paper, but no failure either
        // Words wider than the text are broken, never lost.
        const QString tudo = executa(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(QString(tudo)
                    .remove(QRegularExpression(QStringLiteral("\\s")))
                    .contains(QStringLiteral("ULTRASSONOGRAFIADEMAMASMotivodoexame:rotina.")));
    }

    // A header taller than the top margin pushes the text down, never over it.
    void cabecalhoAltoEmpurraOTexto() {
        Documento documento = laudo(2);
        QTextCursor cabecalho(documento.cabecalho());
        cabecalho.movePosition(QTextCursor::End);
        for (int i = 0; i < 6; ++i)
            cabecalho.insertText(QStringLiteral("\u2028Linha do cabeçalho %1").arg(i), fonte(12));
        const QString pdf = caminho(QStringLiteral("alto.pdf"));
        QVERIFY(exportaPdf(documento, pdf));
        const QList<Palavra> lista = palavras(pdf, 1);
        const Palavra ultimaLinha = palavra(lista, QStringLiteral("5"));
        const Palavra titulo = palavra(lista, QStringLiteral("ULTRASSONOGRAFIA"));
        QVERIFY(titulo.caixa.top() > ultimaLinha.caixa.bottom());
    }

    // Printing through QPrinter: all pages, or the range chosen.
    void impressao_data() {
        QTest::addColumn<int>("primeira");
        QTest::addColumn<int>("ultima");
        QTest::addColumn<bool>("intervaloNaImpressora");
        QTest::addColumn<QStringList>("rodapes");
        QTest::newRow("tudo") << 0 << 0 << false << QStringList{"Página 1 de 2", "Página 2 de 2"};
        QTest::newRow("só a segunda") << 2 << 2 << false << QStringList{"Página 2 de 2"};
        QTest::newRow("intervalo da impressora") << 0 << 0 << true << QStringList{"Página 2 de 2"};
        QTest::newRow("além do fim") << 2 << 9 << false << QStringList{"Página 2 de 2"};
    }
    void impressao() {
        QFETCH(int, primeira);
        QFETCH(int, ultima);
        QFETCH(bool, intervaloNaImpressora);
        QFETCH(QStringList, rodapes);
        const QString pdf = caminho(QStringLiteral("impresso.pdf"));
        QFile::remove(pdf);
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pdf);
        if (intervaloNaImpressora) {
            impressora.setPrintRange(QPrinter::PageRange);
            impressora.setFromTo(2, 2);
        }
        QString erro;
        QVERIFY2(imprime(laudo(), impressora, primeira, ultima, &erro), qPrintable(erro));
        const QString info = executa(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QStringLiteral("Pages:           %1").arg(rodapes.size())), qPrintable(info));
        QVERIFY(info.contains(QStringLiteral("(A4)")));
        for (int i = 0; i < rodapes.size(); ++i)
            QVERIFY(textoDaPagina(pdf, i + 1).endsWith(rodapes.at(i)));
    }

    void impressaoSemPaginas() {
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(caminho(QStringLiteral("nada.pdf")));
        QString erro;
        QVERIFY(!imprime(laudo(), impressora, 3, 4, &erro));
        QCOMPARE(erro, QStringLiteral("O documento não tem a página 3."));
        QVERIFY(!imprime(laudo(), impressora, 2, 1, &erro));
        QVERIFY(!QFile::exists(caminho(QStringLiteral("nada.pdf"))));
    }

    // An empty document is one blank page; a failed export keeps the old file.
    void documentoVazioEArquivoAntigo() {
        const Documento vazio;
        QCOMPARE(contaPaginas(vazio), 1);
        QVERIFY(geraPdf(vazio).startsWith("%PDF-"));
        const QString pdf = caminho(QStringLiteral("antigo.pdf"));
        gravaArquivo(pdf, "antigo");
        QString erro;
        QVERIFY(!exportaPdf(vazio, caminho(QStringLiteral("nao/existe/x.pdf")), &erro));
        QVERIFY(!erro.isEmpty());
        QCOMPARE(leArquivo(pdf), QByteArray("antigo"));
    }

    // Centimetres and twips as the page settings store them.
    void medidas() {
        QCOMPARE(centimetrosParaTwips(2.5), 1417);
        QCOMPARE(centimetrosParaTwips(29.7), 16838);
        QCOMPARE(centimetrosParaTwips(21), 11906);
        QCOMPARE(centimetrosParaTwips(1.25), 709);
        QCOMPARE(QString::number(twipsParaCentimetros(16838), 'f', 2), QStringLiteral("29.70"));
        QVERIFY(problemaDaConfiguracaoDePagina(ConfiguracaoDePagina{}).isEmpty());
        ConfiguracaoDePagina p;
        p.margemEsquerda = p.margemDireita = 6000;
        QCOMPARE(problemaDaConfiguracaoDePagina(p),
                 QStringLiteral("As margens esquerda e direita não deixam espaço para o texto."));
        QVERIFY(problemaDaConfiguracaoDePagina(paginaUtilizavel(p)).isEmpty());
    }
};

QTEST_MAIN(TstPaginacao)
#include "tst_paginacao.moc"
