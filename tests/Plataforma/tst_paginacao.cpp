// Pages as independent readers see them: the text of each page
// (pdftotext), paper size and margins (pdfinfo, word boxes), fonts
// (pdffonts); printing a range through QPrinter.

#include "LaudoDeTeste.h"
#include "comum/AmbienteDeTeste.h"

#include "Plataforma/Documento/EspacamentoDeLinhas.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/GravadorDocx.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorDocx.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Documento/MedidasDePagina.h"
#include "Plataforma/Documento/Paginacao.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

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

// Where a word's baseline is, near enough for any font: a quarter of its
// box's height above the box's bottom.
double baseDa(const Palavra &palavra) {
    return palavra.caixa.bottom() - palavra.caixa.height() / 4;
}

Palavra palavra(const QList<Palavra> &lista, const QString &texto) {
    for (const Palavra &p : lista)
        if (p.texto == texto)
            return p;
    return {};
}

constexpr double PontosPorCm = 72 / 2.54;

// The text of every page of a PDF, in order.
QStringList textoDasPaginas(const QString &pdf) {
    QStringList paginas = executa(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(u'\f');
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}

// The page (from 1) whose text holds `palavra` as a whole (not inside a
// longer word); 0 when none does.
int paginaDaPalavra(const QStringList &paginas, const QString &palavra) {
    const QRegularExpression inteira(
        QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(palavra)));
    for (int i = 0; i < paginas.size(); ++i)
        if (paginas.at(i).contains(inteira))
            return i + 1;
    return 0;
}

// The numbered words ("p01w02") of a text, in order.
QStringList palavrasNumeradas(const QString &texto) {
    static const QRegularExpression numerada(QStringLiteral("\\bp\\d+w\\d+\\b"));
    QStringList lista;
    for (auto it = numerada.globalMatch(texto); it.hasNext();)
        lista << it.next().captured();
    return lista;
}

// Every numbered word of `esperadas` on the pages of `pdf` exactly once (and
// in order, unless table cells side by side make the reading order
// another), and no page without one (a blank page, or one with only the
// header and footer). Empty when so; else what went wrong.
QString confere(const QString &pdf, const QStringList &esperadas, int paginas, bool emOrdem = true) {
    const QStringList texto = textoDasPaginas(pdf);
    if (texto.size() != paginas)
        return QStringLiteral("%1 páginas no PDF, %2 contadas").arg(texto.size()).arg(paginas);
    QStringList achadas;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QStringList daPagina = palavrasNumeradas(texto.at(i));
        if (daPagina.isEmpty())
            return QStringLiteral("página %1 sem texto").arg(i + 1);
        achadas += daPagina;
    }
    if (achadas == esperadas)
        return {};
    for (const QString &palavra : esperadas)
        if (achadas.count(palavra) != 1)
            return QStringLiteral("%1 aparece %2 vezes").arg(palavra).arg(achadas.count(palavra));
    if (achadas.size() != esperadas.size())
        return QStringLiteral("%1 palavras a mais").arg(achadas.size() - esperadas.size());
    return emOrdem ? QStringLiteral("palavras fora de ordem") : QString();
}

// The document printed to a PDF printer at `impresso`, its words checked as
// confere checks them.
QString confereImpressao(const Documento &documento, const QString &impresso, const QStringList &esperadas,
                         int paginas) {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(impresso);
    QString erro;
    if (!imprime(documento, impressora, 0, 0, &erro))
        return erro;
    return confere(impresso, esperadas, paginas);
}

// The lines of text on each page of a PDF: words whose baselines are within
// 2 points of each other are one line, a word's baseline taken a quarter of
// its box's height above the box's bottom (as linhas_do_libreoffice.py
// beside the fixtures counts LibreOffice's).
QList<int> linhasPorPagina(const QString &pdf) {
    const QString html =
        executa(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<int> linhas;
    QList<double> bases;
    const auto fechaPagina = [&] {
        std::sort(bases.begin(), bases.end());
        int quantas = 0;
        double ultima = -1000;
        for (const double base : bases)
            if (base - ultima > 2) {
                ++quantas;
                ultima = base;
            }
        linhas << quantas;
        bases.clear();
    };
    QXmlStreamReader xml(html);
    bool naPagina = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("page")) {
            if (naPagina)
                fechaPagina();
            naPagina = true;
        } else if (xml.isStartElement() && xml.name() == QLatin1String("word")) {
            const double topo = xml.attributes().value(QLatin1String("yMin")).toDouble();
            const double fundo = xml.attributes().value(QLatin1String("yMax")).toDouble();
            bases << fundo - (fundo - topo) / 4;
        }
    }
    if (naPagina)
        fechaPagina();
    return linhas;
}

// Where a painter draws text, without drawing it: the baseline of every
// piece of text, page by page, in points. Lays out and paints pages as the
// PDF does (1200 dpi) in a fraction of the time a PDF and pdftotext take.
class BasesDoTexto : public QPaintDevice {
public:
    explicit BasesDoTexto(const QPageLayout &papel) : tamanho_(papel.fullRectPixels(Resolucao).size()) {}

    QPaintEngine *paintEngine() const override { return &motor_; }
    void novaPagina() { paginas_.append(QList<double>()); }
    // Lines of text on each page: baselines within 2 points are one line (as
    // linhasPorPagina counts a PDF's).
    QList<int> linhasPorPagina() const {
        QList<int> linhas;
        for (QList<double> bases : paginas_) {
            std::sort(bases.begin(), bases.end());
            int quantas = 0;
            double ultima = -1000;
            for (const double base : bases)
                if (base - ultima > 2) {
                    ++quantas;
                    ultima = base;
                }
            linhas << quantas;
        }
        return linhas;
    }

protected:
    int metric(PaintDeviceMetric metrica) const override {
        switch (metrica) {
        case PdmWidth:
            return tamanho_.width();
        case PdmHeight:
            return tamanho_.height();
        case PdmWidthMM:
            return int(tamanho_.width() * 25.4 / Resolucao);
        case PdmHeightMM:
            return int(tamanho_.height() * 25.4 / Resolucao);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return Resolucao;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    static constexpr int Resolucao = 1200;

    class Motor : public QPaintEngine {
    public:
        explicit Motor(BasesDoTexto *dono) : QPaintEngine(AllFeatures), dono_(dono) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &estado) override {
            if (estado.state() & DirtyTransform)
                transformacao_ = estado.transform();
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &ponto, const QTextItem &texto) override {
            if (!texto.text().trimmed().isEmpty() && !dono_->paginas_.isEmpty())
                dono_->paginas_.last() << transformacao_.map(ponto).y() * 72 / Resolucao;
        }
        Type type() const override { return User; }

    private:
        BasesDoTexto *dono_;
        QTransform transformacao_;
    };

    QSize tamanho_;
    mutable Motor motor_{this};
    QList<QList<double>> paginas_;
};

// The lines of text on each page of the document as its PDF draws them, and
// its page count.
QList<int> linhasDasPaginas(const Documento &documento, int *paginas) {
    QBuffer nada;
    nada.open(QIODevice::WriteOnly);
    QPdfWriter escritor(&nada);
    escritor.setResolution(1200);
    escritor.setPageLayout(layoutDoPapel(documento.pagina));
    const Paginacao paginacao(documento, &escritor);
    *paginas = paginacao.totalDePaginas();
    BasesDoTexto bases(layoutDoPapel(documento.pagina));
    QPainter pintor(&bases);
    for (int pagina = 1; pagina <= paginacao.totalDePaginas(); ++pagina) {
        bases.novaPagina();
        paginacao.desenhaPagina(pintor, pagina);
    }
    pintor.end();
    return bases.linhasPorPagina();
}

// Where the words of a PDF are: text to the bottom of its box (points).
QHash<QString, double> basesDasPalavras(const QString &pdf) {
    QHash<QString, double> bases;
    for (const Palavra &p : palavras(pdf, 1))
        bases.insert(p.texto, p.caixa.bottom());
    return bases;
}

// A report as the generators write it (their prolog, \sl276 line spacing,
// justified, an empty paragraph between paragraphs) whose paragraphs are
// numbered words: p01w01 ... The words go into `palavras`.
QByteArray relatorioNumerado(int paragrafos, QStringList &palavras) {
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 "
                     "Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}}\\viewkind4\\uc1\\pard\\f1\\fs24 \\qc "
                     "\\b ULTRASSONOGRAFIA DE MAMAS\\b0\\par\\pard\\sl276\\f0\\fs24 \\qj\\par";
    for (int p = 1; p <= paragrafos; ++p) {
        rtf += "\\par ";
        for (int w = 1; w <= 60; ++w) {
            const QString palavra =
                QStringLiteral("p%1w%2").arg(p, 2, 10, QLatin1Char('0')).arg(w, 2, 10, QLatin1Char('0'));
            palavras << palavra;
            rtf += palavra.toLatin1() + (w < 60 ? " " : "\\par");
        }
    }
    return rtf + "}";
}

// A paging fixture as linhas_do_libreoffice.py changes it: its four margins
// set to `margem` twips (0: as it is), and with a font, its fonts named
// `fonte`, its body in `tamanho` half points, its body's line spacing
// `espacamento` ("-": single).
QByteArray fixtureMudada(const QString &arquivo, int margem, const QString &fonte = {}, int tamanho = 0,
                         const QString &espacamento = {}) {
    QFile leitura(dadoDeTeste(QStringLiteral("rtf/paginacao/") + arquivo));
    if (!leitura.open(QIODevice::ReadOnly))
        return {};
    QString mudado = QString::fromLatin1(leitura.readAll());
    if (margem)
        for (const char lado : {'l', 'r', 't', 'b'})
            mudado.replace(QRegularExpression(QStringLiteral("\\\\marg%1\\d+").arg(lado)),
                           QStringLiteral("\\marg%1%2").arg(lado).arg(margem));
    if (!fonte.isEmpty()) {
        mudado.replace(QStringLiteral(" Calibri;"), u' ' + fonte + u';');
        mudado.replace(QStringLiteral("\\fs24"), QStringLiteral("\\fs%1").arg(tamanho));
        mudado.replace(QStringLiteral("\\sl276"), espacamento == u"-" ? QString() : espacamento);
    }
    return mudado.toLatin1();
}

// The document as a PDF laid out by `Paginacao` with body stretches of at
// most `alturaDoTrecho` device units (0: the usual ones).
int pdfEmTrechos(const Documento &documento, const QString &caminho, double alturaDoTrecho,
                 int *trechos = nullptr) {
    QPdfWriter escritor(caminho);
    escritor.setResolution(1200);
    escritor.setPageLayout(layoutDoPapel(documento.pagina));
    const Paginacao paginacao(documento, &escritor, alturaDoTrecho);
    QPainter pintor(&escritor);
    for (int pagina = 1; pagina <= paginacao.totalDePaginas(); ++pagina) {
        if (pagina > 1)
            escritor.newPage();
        paginacao.desenhaPagina(pintor, pagina);
    }
    if (trechos)
        *trechos = paginacao.trechosDoCorpo();
    return paginacao.totalDePaginas();
}

} // namespace

class TstPaginacao : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;

    QString caminho(const QString &nome) const { return pasta_.filePath(nome); }

private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed");
        // Fonts whose tables disagree on the line (tests/data/fontes).
        const QDir fontes(dadoDeTeste(QStringLiteral("fontes")));
        for (const QString &fonte : fontes.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            QVERIFY(QFontDatabase::addApplicationFont(fontes.filePath(fonte)) >= 0);
    }

    // The fonts reports name are drawn with their metric twins, which come
    // with the program: fontconfig gives them, and they are what the line
    // heights are measured from.
    void gemeasMetricas_data() {
        QTest::addColumn<QString>("fonte");
        QTest::addColumn<QString>("gemea");
        QTest::newRow("Calibri") << QStringLiteral("Calibri") << QStringLiteral("Carlito");
        QTest::newRow("Times New Roman")
            << QStringLiteral("Times New Roman") << QStringLiteral("Liberation Serif");
        QTest::newRow("Arial") << QStringLiteral("Arial") << QStringLiteral("Liberation Sans");
        QTest::newRow("Courier New") << QStringLiteral("Courier New") << QStringLiteral("Liberation Mono");
        QTest::newRow("Cambria") << QStringLiteral("Cambria") << QStringLiteral("Caladea");
    }
    void gemeasMetricas() {
        QFETCH(QString, fonte);
        QFETCH(QString, gemea);
        const QFont pedida(fonte, 12);
        QCOMPARE(QFontInfo(pedida).family(), gemea);
        QCOMPARE(QRawFont::fromFont(pedida).familyName(), gemea);
    }

    // Single spacing from the font's own tables (hhea's ascender -
    // descender + lineGap, the typographic line of a font that asks for
    // it), the line gap above the text, at 12 points in twips: Liberation
    // Serif and Sans 1.1499 em, Carlito 1.2207 em, DejaVu 1.1641 em, Caladea
    // 1.15 em (its typographic line; its Windows one is 1.30 em).
    void linhaSimplesDasTabelas_data() {
        QTest::addColumn<QString>("fonte");
        QTest::addColumn<int>("ascendente");
        QTest::addColumn<int>("descendente");
        QTest::newRow("Times New Roman") << QStringLiteral("Times New Roman") << 224 << 52;
        QTest::newRow("Arial") << QStringLiteral("Arial") << 225 << 51;
        QTest::newRow("Calibri") << QStringLiteral("Calibri") << 233 << 60;
        QTest::newRow("DejaVu Serif") << QStringLiteral("DejaVu Serif") << 223 << 57;
        QTest::newRow("DejaVu Sans") << QStringLiteral("DejaVu Sans") << 223 << 57;
        QTest::newRow("Cambria") << QStringLiteral("Cambria") << 216 << 60;
        // USE_TYPO_METRICS: its typographic line, 1.25 em, not hhea's 1.1499.
        QTest::newRow("Teste Tipografica") << QStringLiteral("Teste Tipografica") << 240 << 60;
        // hhea's line, 1.0254 em, shorter than the Windows one (1.3672 em).
        QTest::newRow("Teste Hhea Baixa") << QStringLiteral("Teste Hhea Baixa") << 199 << 47;
    }
    void linhaSimplesDasTabelas() {
        QFETCH(QString, fonte);
        QFETCH(int, ascendente);
        QFETCH(int, descendente);
        const MedidaDeLinha medida = medidaDaFonte(QFont(fonte, 12));
        QCOMPARE(medida.ascendente, ascendente);
        QCOMPARE(medida.descendente, descendente);
        // The same in pixels.
        QFont emPixels(fonte);
        emPixels.setPixelSize(16);
        QCOMPARE(medidaDaFonte(emPixels), medida);
    }

    // The line from the tables as the word processors make it: hhea's,
    // the typographic one when the font sets USE_TYPO_METRICS, the Windows
    // one only when hhea has none; the line gap above the text; nothing
    // without a line.
    void linhaDaFonteDasTabelas_data() {
        // winAscent, winDescent, then fsSelection, typoAscender, typoDescender, typoLineGap
        QTest::addColumn<QList<int>>("os2");
        QTest::addColumn<QList<int>>("hhea"); // ascender, descender, lineGap
        QTest::addColumn<double>("ascendente");
        QTest::addColumn<double>("descendente");
        QTest::newRow("Liberation Serif")
            << QList<int>{1825, 443, 0, 1420, -442, 307} << QList<int>{1825, -443, 87} << 1912.0 << 443.0;
        QTest::newRow("Carlito") << QList<int>{1950, 550} << QList<int>{1536, -512, 452} << 1988.0 << 512.0;
        QTest::newRow("hhea mais baixa que a do Windows")
            << QList<int>{1900, 600} << QList<int>{1500, -400, 0} << 1500.0 << 400.0;
        QTest::newRow("USE_TYPO_METRICS")
            << QList<int>{1900, 600, 0x80, 1700, -500, 300} << QList<int>{1500, -400, 0} << 2000.0 << 500.0;
        QTest::newRow("tipográficas sem USE_TYPO_METRICS")
            << QList<int>{1900, 600, 0x40, 1700, -500, 300} << QList<int>{1500, -400, 0} << 1500.0 << 400.0;
        QTest::newRow("USE_TYPO_METRICS, descendente acima da base")
            << QList<int>{1900, 600, 0x80, 1700, 100, 0} << QList<int>{1500, -400, 0} << 1500.0 << 400.0;
        QTest::newRow("intervalo negativo")
            << QList<int>{1900, 500} << QList<int>{1900, -500, -300} << 1900.0 << 500.0;
        QTest::newRow("sem OS/2") << QList<int>{} << QList<int>{1825, -443, 87} << 1912.0 << 443.0;
        QTest::newRow("sem hhea") << QList<int>{1825, 443} << QList<int>{} << 1825.0 << 443.0;
        QTest::newRow("hhea vazia") << QList<int>{1825, 443} << QList<int>{0, 0, 0} << 1825.0 << 443.0;
        QTest::newRow("sem linha") << QList<int>{0, 0} << QList<int>{0, 0, 0} << -1.0 << -1.0;
    }
    void linhaDaFonteDasTabelas() {
        QFETCH(QList<int>, os2);
        QFETCH(QList<int>, hhea);
        QFETCH(double, ascendente);
        QFETCH(double, descendente);
        const auto poe = [](QByteArray &tabela, int posicao, int valor) {
            tabela[posicao] = char((valor >> 8) & 0xff);
            tabela[posicao + 1] = char(valor & 0xff);
        };
        QByteArray tabelaOs2(os2.isEmpty() ? 0 : 96, '\0');
        const int posicoes[] = {74, 76, 62, 68, 70, 72};
        for (qsizetype i = 0; i < os2.size(); ++i)
            poe(tabelaOs2, posicoes[i], os2[i]);
        QByteArray tabelaHhea(hhea.isEmpty() ? 0 : 36, '\0');
        for (qsizetype i = 0; i < hhea.size(); ++i)
            poe(tabelaHhea, 4 + 2 * int(i), hhea[i]);
        const std::optional<LinhaDaFonte> linha = linhaDaFonte(tabelaOs2, tabelaHhea, 2048);
        QCOMPARE(linha.has_value(), ascendente >= 0);
        if (linha) {
            QCOMPARE(linha->ascendente * 2048, ascendente);
            QCOMPARE(linha->descendente * 2048, descendente);
        }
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

        // Real fonts, embedded as subsets (the glyphs the report uses) and
        // named as subsets ("ABCDEF+Carlito").
        const QString fontes = executa(QStringLiteral("pdffonts"), {pdf});
        const QStringList linhas = fontes.split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY2(!linhas.isEmpty(), qPrintable(fontes));
        QVERIFY2(fontes.contains(QStringLiteral("Carlito-Bold")), qPrintable(fontes));
        QVERIFY2(fontes.contains(QStringLiteral("Carlito-Italic")), qPrintable(fontes));
        for (const QString &linha : linhas)
            QVERIFY2(linha.contains(QRegularExpression(
                         QStringLiteral("^[A-Z]{6}\\+\\S+\\s.*\\syes\\s+yes\\s+yes\\s+\\d+\\s+\\d+$"))),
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

    // No line is lost at a page break or pushed onto a page of its own, at
    // any margins, in portrait and landscape, with and without a header and
    // footer: in the PDF and in a print to a PDF printer every word is there
    // once, in order, and no page is blank.
    void nenhumaLinhaPerdida_data() {
        QTest::addColumn<int>("margem");
        QTest::addColumn<bool>("deitado");
        QTest::addColumn<bool>("cabecalhoERodape");
        for (const int margem : {1134, 1417, 1440, 1701, 2268})
            for (const bool deitado : {false, true})
                for (const bool comPartes : {false, true})
                    QTest::addRow("%d %s%s", margem, deitado ? "deitado" : "em pé",
                                  comPartes ? " com cabeçalho" : "")
                        << margem << deitado << comPartes;
    }
    void nenhumaLinhaPerdida() {
        QFETCH(int, margem);
        QFETCH(bool, deitado);
        QFETCH(bool, cabecalhoERodape);
        QStringList palavras;
        Documento documento;
        QVERIFY(leRtf(documento, relatorioNumerado(24, palavras)));
        ConfiguracaoDePagina &pagina = documento.pagina;
        if (deitado)
            std::swap(pagina.larguraDoPapel, pagina.alturaDoPapel);
        pagina.margemSuperior = pagina.margemInferior = pagina.margemEsquerda = pagina.margemDireita = margem;
        if (cabecalhoERodape) {
            cabecalho(documento);
            rodapeNumerado(documento);
        }
        const int paginas = contaPaginas(documento);
        QVERIFY2(paginas >= 3, qPrintable(QString::number(paginas)));

        const QString pdf = caminho(QStringLiteral("palavras.pdf"));
        QString erro;
        QVERIFY2(exportaPdf(documento, pdf, &erro), qPrintable(erro));
        erro = confere(pdf, palavras, paginas);
        QVERIFY2(erro.isEmpty(), qPrintable(QStringLiteral("PDF: ") + erro));
        erro =
            confereImpressao(documento, caminho(QStringLiteral("palavras-impressas.pdf")), palavras, paginas);
        QVERIFY2(erro.isEmpty(), qPrintable(QStringLiteral("impressão: ") + erro));
    }

    // The report whose pages lost lines: all 840 words, and the empty
    // paragraphs that end it make no page of their own.
    void relatorioComMargensDe3cm() {
        Documento documento;
        QVERIFY(leArquivoRtf(documento, dadoDeTeste(QStringLiteral("rtf/paginacao/margens-3cm.rtf"))));
        const QStringList palavras = palavrasNumeradas(textoSimples(documento));
        QCOMPARE(palavras.size(), 840);
        const QString pdf = caminho(QStringLiteral("margens.pdf"));
        QVERIFY(exportaPdf(documento, pdf));
        const QString erro = confere(pdf, palavras, contaPaginas(documento));
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
    }

    // The same lines on every page as LibreOffice's PDF of the same RTF has
    // (the counts measured once, kept beside the fixtures), within one line
    // a page, and as many pages: the paging fixture at five margins, a whole
    // report (mammography and ultrasound, tables included), and the fixture
    // in every font the settings wizard offers that Debian ships (Calibri and
    // Times New Roman and Arial drawn with their metric twins), at 10 to 14
    // points, under every line-spacing rule, at two margins; the fixture
    // under pitches smaller than its font's line, a fixture of lines of mixed
    // sizes and one of rooms before and after paragraphs. A last page of
    // empty paragraphs only may be left out.
    void linhasComoOLibreOffice_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<bool>("noPdf");
        QTest::addColumn<QList<int>>("linhas");
        QFile medidas(dadoDeTeste(QStringLiteral("rtf/paginacao/linhas-libreoffice.txt")));
        QVERIFY(medidas.open(QIODevice::ReadOnly | QIODevice::Text));
        int casos = 0;
        for (const QString &linha : QString::fromUtf8(medidas.readAll()).split(u'\n')) {
            if (linha.trimmed().isEmpty() || linha.startsWith(u'#'))
                continue;
            const QString caso = linha.section(u':', 0, 0).trimmed();
            const QStringList campos = caso.split(u' ');
            QList<int> contagem;
            for (const QString &n : linha.section(u':', 1).split(u' ', Qt::SkipEmptyParts))
                contagem << n.toInt();
            const QByteArray mudado = campos.size() == 5
                                          ? fixtureMudada(campos.at(0), campos.at(1).toInt(),
                                                          QString(campos.at(2)).replace(u'_', u' '),
                                                          campos.at(3).toInt(), campos.at(4))
                                          : fixtureMudada(campos.at(0), campos.value(1).toInt());
            QVERIFY(!mudado.isEmpty());
            // The fixtures as they are go through the PDF; the fonts are
            // counted where the pages draw their text.
            QTest::newRow(qPrintable(caso)) << mudado << (campos.size() < 5) << contagem;
            ++casos;
        }
        QVERIFY(casos > 0);
    }
    void linhasComoOLibreOffice() {
        QFETCH(QByteArray, rtf);
        QFETCH(bool, noPdf);
        QFETCH(QList<int>, linhas);
        Documento documento;
        QVERIFY(leRtf(documento, rtf));
        int paginas = 0;
        QList<int> nossas = linhasDasPaginas(documento, &paginas);
        if (noPdf) {
            const QString pdf = caminho(QStringLiteral("como-o-libreoffice.pdf"));
            QVERIFY(exportaPdf(documento, pdf));
            const QList<int> doPdf = linhasPorPagina(pdf);
            QCOMPARE(nossas, doPdf);
        }
        const auto texto = [](const QList<int> &l) {
            QStringList n;
            for (const int i : l)
                n << QString::number(i);
            return n.join(u' ');
        };
        const QString comparacao =
            QStringLiteral("nossas %1, do LibreOffice %2").arg(texto(nossas), texto(linhas));
        QCOMPARE(paginas, nossas.size());
        // A last page that holds nothing shown.
        if (!linhas.isEmpty() && linhas.last() == 0)
            linhas.removeLast();
        QVERIFY2(nossas.size() == linhas.size(), qPrintable(comparacao));
        for (qsizetype i = 0; i < linhas.size(); ++i)
            QVERIFY2(std::abs(nossas[i] - linhas[i]) <= 1, qPrintable(comparacao));
    }

    // The pitch of the lines under each rule of RTF's line spacing, and
    // where the first line's text stands (against single spacing), as
    // LibreOffice 7.4 lays out Calibri (Carlito) at 12 points: single is
    // ascent plus descent, \slN alone at least N twips, \sl-N exactly N,
    // \slmult1 |N|/240 of single. Thirty one-line paragraphs each.
    void espacamentoDasLinhas_data() {
        QTest::addColumn<QByteArray>("espacamento");
        QTest::addColumn<double>("passo");
        QTest::addColumn<double>("deslocamento");
        QTest::newRow("simples") << QByteArray() << 14.65 << 0.0;
        QTest::newRow("sl276, pelo menos 13,8 pt") << QByteArray("\\sl276") << 14.65 << 0.0;
        QTest::newRow("sl240 slmult0, pelo menos 12 pt") << QByteArray("\\sl240\\slmult0") << 14.65 << 0.0;
        QTest::newRow("sl400, pelo menos 20 pt") << QByteArray("\\sl400") << 20.0 << 5.4;
        QTest::newRow("sl276 slmult1, 1,15 linha") << QByteArray("\\sl276\\slmult1") << 16.8 << 0.0;
        QTest::newRow("sl360 slmult1, 1,5 linha") << QByteArray("\\sl360\\slmult1") << 21.95 << 0.0;
        QTest::newRow("sl120 slmult1, meia linha") << QByteArray("\\sl120\\slmult1") << 7.3 << -5.8;
        // The multiple in whole percent: 320/240 is 133 %, 389 twips.
        QTest::newRow("sl320 slmult1, 133 %") << QByteArray("\\sl320\\slmult1") << 19.45 << 0.0;
        QTest::newRow("sl-276 slmult1, 1,15 linha") << QByteArray("\\sl-276\\slmult1") << 16.8 << 0.0;
        QTest::newRow("sl-400, exatamente 20 pt") << QByteArray("\\sl-400") << 20.0 << 4.4;
        QTest::newRow("sl-240, exatamente 12 pt") << QByteArray("\\sl-240") << 12.0 << -2.0;
    }
    void espacamentoDasLinhas() {
        QFETCH(QByteArray, espacamento);
        QFETCH(double, passo);
        QFETCH(double, deslocamento);
        const auto pdfCom = [this](const QByteArray &sl, const QString &nome) {
            QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Calibri;}}";
            for (int i = 1; i <= 30; ++i)
                rtf += "\\pard" + sl + "\\f0\\fs24 linha" + QByteArray::number(i).rightJustified(2, '0') +
                       " palavra\\par ";
            Documento documento;
            leRtf(documento, rtf + "}");
            const QString pdf = caminho(nome);
            exportaPdf(documento, pdf);
            return basesDasPalavras(pdf);
        };
        const QHash<QString, double> simples = pdfCom({}, QStringLiteral("simples.pdf"));
        const QHash<QString, double> bases = pdfCom(espacamento, QStringLiteral("espacado.pdf"));
        QVERIFY(bases.contains(QStringLiteral("linha01")) && bases.contains(QStringLiteral("linha30")));
        const double medido = (bases[QStringLiteral("linha30")] - bases[QStringLiteral("linha01")]) / 29;
        QVERIFY2(std::abs(medido - passo) < 0.02, qPrintable(QString::number(medido)));
        const double primeira = bases[QStringLiteral("linha01")] - simples[QStringLiteral("linha01")];
        QVERIFY2(std::abs(primeira - deslocamento) < 0.3, qPrintable(QString::number(primeira)));
    }

    // Each line is drawn on the page its room is on, and there only, whole:
    // with exact spacing below the font's line or a multiple below one its
    // box reaches past its room, and the first line of a page must not show
    // at the foot of the page before. Every word of the paging fixture once,
    // in order, in the PDF, and in a print for the first case.
    void cadaLinhaNumaPagina_data() {
        QTest::addColumn<QString>("fonte");
        QTest::addColumn<int>("tamanho"); // half points
        QTest::addColumn<QString>("espacamento");
        QTest::newRow("Calibri 12, exatamente 10 pt")
            << QStringLiteral("Calibri") << 24 << QStringLiteral("\\sl-200");
        QTest::newRow("Calibri 14, exatamente 16 pt")
            << QStringLiteral("Calibri") << 28 << QStringLiteral("\\sl-320");
        QTest::newRow("Calibri 14, exatamente 12 pt")
            << QStringLiteral("Calibri") << 28 << QStringLiteral("\\sl-240");
        QTest::newRow("Calibri 12, meia linha")
            << QStringLiteral("Calibri") << 24 << QStringLiteral("\\sl120\\slmult1");
        QTest::newRow("Calibri 12, 0,75 linha")
            << QStringLiteral("Calibri") << 24 << QStringLiteral("\\sl180\\slmult1");
        QTest::newRow("Times New Roman 12, exatamente 10 pt")
            << QStringLiteral("Times New Roman") << 24 << QStringLiteral("\\sl-200");
    }
    void cadaLinhaNumaPagina() {
        QFETCH(QString, fonte);
        QFETCH(int, tamanho);
        QFETCH(QString, espacamento);
        Documento documento;
        QVERIFY(leRtf(documento,
                      fixtureMudada(QStringLiteral("margens-3cm.rtf"), 0, fonte, tamanho, espacamento)));
        const QStringList palavras = palavrasNumeradas(textoSimples(documento));
        QCOMPARE(palavras.size(), 840);
        const int paginas = contaPaginas(documento);
        QVERIFY(paginas >= 2);
        const QString pdf = caminho(QStringLiteral("uma-pagina.pdf"));
        QVERIFY(exportaPdf(documento, pdf));
        QString erro = confere(pdf, palavras, paginas);
        QVERIFY2(erro.isEmpty(), qPrintable(QStringLiteral("PDF: ") + erro));
        if (QTest::currentDataTag() != QLatin1String("Calibri 12, exatamente 10 pt"))
            return;
        erro = confereImpressao(documento, caminho(QStringLiteral("uma-pagina-impressa.pdf")), palavras,
                                paginas);
        QVERIFY2(erro.isEmpty(), qPrintable(QStringLiteral("impressão: ") + erro));
    }

    // A paragraph of lines of mixed sizes: each line as tall as the runs on
    // it need, as the word processors stack them (Times New Roman, drawn with
    // Liberation Serif, single spacing: 12 points a 13.8-point line of ascent
    // 11.2, 18 points a 20.7-point line of ascent 16.8), the third line with
    // an 18-point word. The baselines of the lines' first words (all
    // 12-point) in the PDF, and the same with the paragraph cut by the
    // page's foot and justified (its lines as wide as before the cut).
    void linhasDeTamanhosMistos() {
        QByteArray corpo;
        for (int i = 1; i <= 6; ++i)
            corpo += "l" + QByteArray::number(i) + "a texto" + (i == 3 ? " {\\fs36 grande}" : "") + " fim" +
                     (i < 6 ? "\\line " : "");
        const QByteArray prologo =
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times New Roman;}}\\pard\\f0\\fs24 ";
        Documento documento;
        QVERIFY(leRtf(documento, prologo + corpo + "\\par}"));
        const QString pdf = caminho(QStringLiteral("mistos.pdf"));
        QVERIFY(exportaPdf(documento, pdf));
        const QHash<QString, double> bases = basesDasPalavras(pdf);
        const QList<double> passos = {13.8, 13.8 - 11.2 + 16.8, 20.7 - 16.8 + 11.2, 13.8, 13.8};
        for (int i = 1; i < 6; ++i) {
            const double passo =
                bases.value(QStringLiteral("l%1a").arg(i + 1)) - bases.value(QStringLiteral("l%1a").arg(i));
            QVERIFY2(std::abs(passo - passos[i - 1]) < 0.05,
                     qPrintable(QStringLiteral("linha %1: %2").arg(i + 1).arg(passo)));
        }

        // Justified words across a cut: a long paragraph with a larger word
        // every 20 words, on two pages.
        QStringList numeradas;
        QByteArray longo = prologo + "\\qj ";
        for (int w = 1; w <= 600; ++w) {
            numeradas << QStringLiteral("p01w%1").arg(w, 3, 10, QLatin1Char('0'));
            const QByteArray palavra = numeradas.last().toLatin1();
            longo += (w % 20 == 7 ? "{\\fs36 " + palavra + "}" : palavra) + ' ';
        }
        Documento justificado;
        QVERIFY(leRtf(justificado, longo + "\\par}"));
        const int paginas = contaPaginas(justificado);
        QVERIFY(paginas >= 2);
        const QString longoPdf = caminho(QStringLiteral("mistos-longo.pdf"));
        QVERIFY(exportaPdf(justificado, longoPdf));
        const QString erro = confere(longoPdf, numeradas, paginas);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        // The lines of page 1 (none the paragraph's last) all end at the
        // right margin: the last words of those that end in a 12-point word
        // all end at one place (words whose baselines are within 2 points
        // are a line).
        QList<Palavra> dePagina = palavras(longoPdf, 1);
        std::sort(dePagina.begin(), dePagina.end(),
                  [](const Palavra &a, const Palavra &b) { return baseDa(a) < baseDa(b); });
        QList<Palavra> ultimas;
        double base = -1000;
        for (const Palavra &p : std::as_const(dePagina)) {
            if (baseDa(p) - base > 2) {
                ultimas << p;
                base = baseDa(p);
            } else if (p.caixa.right() > ultimas.last().caixa.right()) {
                ultimas.last() = p;
            }
        }
        QVERIFY(ultimas.size() > 30);
        QList<double> direitas;
        for (const Palavra &p : std::as_const(ultimas))
            if (p.caixa.height() < 15)
                direitas << p.caixa.right();
        for (qsizetype i = 1; i < direitas.size(); ++i)
            QVERIFY2(std::abs(direitas[i] - direitas[0]) < 0.1,
                     qPrintable(QStringLiteral("%1 e %2").arg(direitas[i]).arg(direitas[0])));
    }

    // Room after a paragraph and room before the next add up, as the word
    // processors leave them (Qt leaves the larger): 3 points after and 12
    // before are 15 between two paragraphs of single-spaced 12-point Times
    // New Roman (13.8-point lines); not across a page break, nor between a
    // table cell and what follows the table. The room before is written as
    // it was read, in RTF and DOCX, and follows edits of the paragraph
    // before, undone with them.
    void espacoAntesEDepoisSomados() {
        const QByteArray prologo = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times New Roman;}}";
        Documento documento;
        QVERIFY(leRtf(documento, prologo +
                                     "\\pard\\sa60\\f0\\fs24 um\\par\\pard\\sb240\\sa60\\f0\\fs24 dois\\par"
                                     "\\pard\\sb240\\f0\\fs24 tres\\par\\pard\\f0\\fs24 quatro\\par}"));
        const QString pdf = caminho(QStringLiteral("espacos.pdf"));
        QVERIFY(exportaPdf(documento, pdf));
        QHash<QString, double> bases = basesDasPalavras(pdf);
        QVERIFY(std::abs(bases[QStringLiteral("dois")] - bases[QStringLiteral("um")] - (13.8 + 15)) < 0.05);
        QVERIFY(std::abs(bases[QStringLiteral("tres")] - bases[QStringLiteral("dois")] - (13.8 + 15)) < 0.05);
        QVERIFY(std::abs(bases[QStringLiteral("quatro")] - bases[QStringLiteral("tres")] - 13.8) < 0.05);
        const QByteArray rtf = gravaRtf(documento);
        QCOMPARE(rtf.count("\\sb240"), qsizetype(2));
        QCOMPARE(rtf.count("\\sb300"), qsizetype(0));
        Documento relido;
        QVERIFY(leDocx(relido, gravaDocx(documento)));
        QCOMPARE(espacoAntesDe(relido.corpo()->begin().next().blockFormat()), twipsParaPixels(240));
        QCOMPARE(relido.corpo()->begin().next().blockFormat().topMargin(), twipsParaPixels(240 + 60));

        // The room after "um" made 6 points: 18 before "dois"; undone, 15.
        QTextCursor cursor(documento.corpo());
        QTextBlockFormat formato = cursor.blockFormat();
        formato.setBottomMargin(twipsParaPixels(120));
        cursor.setBlockFormat(formato);
        const QTextBlock dois = documento.corpo()->begin().next();
        QCOMPARE(dois.blockFormat().topMargin(), twipsParaPixels(240 + 120));
        QCOMPARE(espacoAntesDe(dois.blockFormat()), twipsParaPixels(240));
        documento.corpo()->undo();
        QCOMPARE(dois.blockFormat().topMargin(), twipsParaPixels(240 + 60));

        // A page break before "dois": the room after "um" stays on page 1.
        Documento comQuebra;
        QVERIFY(leRtf(comQuebra,
                      prologo + "\\pard\\sa60\\f0\\fs24 um\\par\\pard\\pagebb\\sb240\\f0\\fs24 dois\\par}"));
        QCOMPARE(comQuebra.corpo()->begin().next().blockFormat().topMargin(), twipsParaPixels(240));
    }

    // The PDF embeds of each font only the glyphs its text uses: the font
    // program (its length before compression, /Length1) of one word is a
    // small part of the one of every Latin letter, where whole fonts would
    // be the same.
    void fontesSoComOsGlifosUsados() {
        const auto programas = [this](const QString &texto) {
            Documento documento;
            leRtf(documento, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Calibri;}}\\pard\\f0\\fs24 " +
                                 texto.toLatin1() + "\\par}");
            const QString pdf = caminho(QStringLiteral("glifos.pdf"));
            exportaPdf(documento, pdf);
            QFile arquivo(pdf);
            QList<int> tamanhos;
            if (arquivo.open(QIODevice::ReadOnly)) {
                const QString conteudo = QString::fromLatin1(arquivo.readAll());
                for (const QRegularExpressionMatch &m :
                     QRegularExpression(QStringLiteral("/Length1\\s+(\\d+)")).globalMatch(conteudo))
                    tamanhos << m.captured(1).toInt();
            }
            return tamanhos;
        };
        const QList<int> palavra = programas(QStringLiteral("laudo"));
        const QList<int> alfabeto = programas(
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 ,.;:!?()-"));
        QCOMPARE(palavra.size(), 1);
        QCOMPARE(alfabeto.size(), 1);
        QVERIFY2(palavra[0] * 2 < alfabeto[0],
                 qPrintable(QStringLiteral("%1 e %2 bytes").arg(palavra[0]).arg(alfabeto[0])));
    }

    // A long body is laid out in stretches with exactly the pages of the
    // whole (titles with room above them, page breaks, tables, a table cell
    // whose paragraph goes over a page break), and in both every word is on
    // one page once.
    void trechosDoCorpo() {
        QStringList palavras;
        QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Calibri;}{\\f1\\fnil Arial;}}";
        const auto palavrasDe = [&palavras](int p, int quantas) {
            QByteArray texto;
            for (int w = 1; w <= quantas; ++w) {
                palavras << QStringLiteral("p%1w%2").arg(p).arg(w);
                texto += palavras.last().toLatin1() + ' ';
            }
            return texto;
        };
        for (int p = 1; p <= 160; ++p) {
            if (p % 23 == 0)
                rtf += "\\trowd\\cellx3000\\cellx9000\\pard\\intbl\\f1\\fs20 " + palavrasDe(p, 2) +
                       "\\cell\\qj " + palavrasDe(1000 + p, 250) + "\\cell\\row\\pard ";
            else if (p % 17 == 0)
                rtf += "\\pard\\pagebb\\f0\\fs24 " + palavrasDe(p, 5) + "\\par ";
            else if (p % 5 == 0)
                rtf += "\\pard\\sb240\\sa120\\f1\\fs28\\b " + palavrasDe(p, 4) + "\\b0\\par ";
            else
                rtf += "\\pard\\sl276\\slmult1\\qj\\f0\\fs" + QByteArray::number(20 + 2 * (p % 3)) + ' ' +
                       palavrasDe(p, 10 + (p * 37) % 70) + "\\par\\pard\\par ";
        }
        Documento documento;
        QVERIFY(leRtf(documento, rtf + "}"));

        int trechos = 0;
        const QString inteiro = caminho(QStringLiteral("inteiro.pdf"));
        const int paginas = pdfEmTrechos(documento, inteiro, 0, &trechos);
        QCOMPARE(trechos, 1);
        QVERIFY(paginas > 20);
        QString erro = confere(inteiro, palavras, paginas, false);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));

        const QString emTrechos = caminho(QStringLiteral("trechos.pdf"));
        QCOMPARE(pdfEmTrechos(documento, emTrechos, 150'000, &trechos), paginas);
        QVERIFY2(trechos > 3, qPrintable(QString::number(trechos)));
        QCOMPARE(textoDasPaginas(emTrechos), textoDasPaginas(inteiro));
    }

    // A page that would hold nothing but empty paragraphs before a page
    // break is no page: the break starts the page the empty lines went
    // onto. Lines of an exact height (20 pt, 35 of them take 700 of the
    // body's 700,2 pt) make the geometry the same at any fonts. Each case
    // is the lines that fill the first page, then what follows them
    // ("-": an empty paragraph, "q": a paragraph with a page break before
    // it, "t": a paragraph of text, "s": a line with 2 cm of room after it).
    void nenhumaPaginaSoDeVazios_data() {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("depois");
        QTest::addColumn<int>("paginasEsperadas");
        QTest::newRow("página cheia e quebra") << 35 << "q" << 2;
        QTest::newRow("vazio passa do pé e quebra") << 35 << "-q" << 2;
        QTest::newRow("o segundo vazio passa do pé") << 34 << "--q" << 2;
        QTest::newRow("vazios por mais de uma página") << 35 << QString(40, u'-') + u'q' << 2;
        QTest::newRow("espaço depois passa do pé") << 34 << "s-q" << 2;
        QTest::newRow("quebras seguidas de vazios") << 35 << "-q" + QString(36, u'-') + "q" << 3;
        QTest::newRow("vazio no alto da página e texto") << 35 << "-t" << 2;
        QTest::newRow("vazios no começo e quebra") << 0 << "--q" << 1;
    }
    void nenhumaPaginaSoDeVazios() {
        QFETCH(int, linhas);
        QFETCH(QString, depois);
        QFETCH(int, paginasEsperadas);
        QStringList palavras;
        QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Calibri;}}";
        const auto linha = [&](const QByteArray &formato, bool comTexto) {
            rtf += "\\pard\\sl-400\\f0\\fs24" + formato + ' ';
            if (comTexto) {
                palavras << QStringLiteral("p%1w1").arg(palavras.size() + 1);
                rtf += palavras.last().toLatin1();
            }
            rtf += "\\par ";
        };
        for (int i = 0; i < linhas; ++i)
            linha({}, true);
        for (const QChar c : depois)
            linha(c == u'q' ? "\\pagebb" : c == u's' ? "\\sa1134" : "", c != u'-');
        Documento documento;
        QVERIFY(leRtf(documento, rtf + "}"));
        const int paginas = contaPaginas(documento);
        const QString pdf = caminho(QStringLiteral("vazios.pdf"));
        QVERIFY(exportaPdf(documento, pdf));
        const QString erro = confere(pdf, palavras, paginas);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QCOMPARE(paginas, paginasEsperadas);
        // Laid out in short stretches, the same pages.
        const QString emTrechos = caminho(QStringLiteral("vazios-trechos.pdf"));
        QCOMPARE(pdfEmTrechos(documento, emTrechos, 20'000), paginas);
        QCOMPARE(textoDasPaginas(emTrechos), textoDasPaginas(pdf));
    }

    // Paragraphs kept with the next (\keepn) go onto the page of its first
    // lines, as the word processors lay them out: a signature never stands
    // alone at the top of the last page, a heading never at a page's foot
    // without its text, and the text after it splits as any paragraph does.
    // Lines of an exact 20 pt, 35 to a page; each case is the lines that
    // come first, then the kept chain ("k": a line kept with the next, "-":
    // an empty one kept with the next), then the last paragraph (its lines,
    // with or without widow and orphan control), and the page the chain's
    // first line, the last paragraph's first line and its last line end on.
    void mantemComOProximo_data() {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("cadeia");
        QTest::addColumn<int>("linhasDoUltimo");
        QTest::addColumn<bool>("controle");
        QTest::addColumn<int>("paginaDaCadeia"); // where its first line (or the last line) ends up
        QTest::addColumn<int>("paginaDoUltimo");
        QTest::addColumn<int>("paginaDaUltima");
        QTest::newRow("cabem na página") << 30 << "k--" << 1 << false << 1 << 1 << 1;
        QTest::newRow("a última passaria sozinha") << 32 << "k--" << 1 << false << 2 << 2 << 2;
        QTest::newRow("só a última passaria") << 34 << "k" << 1 << false << 2 << 2 << 2;
        QTest::newRow("a cadeia já começa a página") << 35 << "k--" << 1 << false << 2 << 2 << 2;
        QTest::newRow("cadeia maior que uma página")
            << 10 << "k" + QString(40, u'-') << 1 << false << 1 << 2 << 2;
        QTest::newRow("sem cadeia, a última sozinha") << 35 << "" << 1 << false << 2 << 2 << 2;
        QTest::newRow("a primeira linha do próximo fica") << 33 << "k" << 4 << false << 1 << 1 << 2;
        QTest::newRow("órfã: o título vai com o parágrafo") << 33 << "k" << 4 << true << 2 << 2 << 2;
        QTest::newRow("duas linhas ficam com o título") << 32 << "k" << 4 << true << 1 << 1 << 2;
        QTest::newRow("curto demais para partir") << 32 << "k" << 3 << true << 2 << 2 << 2;
        QTest::newRow("sem controle, uma de três fica") << 33 << "k" << 3 << false << 1 << 1 << 2;
    }
    void mantemComOProximo() {
        QFETCH(int, linhas);
        QFETCH(QString, cadeia);
        QFETCH(int, linhasDoUltimo);
        QFETCH(bool, controle);
        QStringList palavras;
        QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Calibri;}}";
        const auto linha = [&](const QByteArray &formato, bool comTexto) {
            rtf += "\\pard\\sl-400\\f0\\fs24" + formato + ' ';
            if (comTexto) {
                palavras << QStringLiteral("p%1w1").arg(palavras.size() + 1);
                rtf += palavras.last().toLatin1();
            }
            rtf += "\\par ";
        };
        for (int i = 0; i < linhas; ++i)
            linha({}, true);
        for (const QChar c : cadeia)
            linha("\\keepn", c == u'k');
        // The last paragraph (the signature, the text after a heading).
        const qsizetype primeiraDoUltimo = palavras.size();
        rtf += QByteArray("\\pard\\sl-400\\f0\\fs24") + (controle ? "\\widctlpar " : " ");
        for (int i = 0; i < linhasDoUltimo; ++i) {
            palavras << QStringLiteral("p%1w1").arg(palavras.size() + 1);
            rtf += (i > 0 ? "\\line " : "") + palavras.last().toLatin1();
        }
        rtf += "\\par ";
        Documento documento;
        QVERIFY(leRtf(documento, rtf + "}"));
        const QString pdf = caminho(QStringLiteral("mantem.pdf"));
        QVERIFY(exportaPdf(documento, pdf));
        const QStringList paginas = textoDasPaginas(pdf);
        const auto paginaDe = [&paginas](const QString &palavra) {
            return paginaDaPalavra(paginas, palavra);
        };
        QFETCH(int, paginaDaUltima);
        QCOMPARE(contaPaginas(documento), paginaDaUltima);
        const QString erro = confere(pdf, palavras, paginaDaUltima);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QCOMPARE(paginaDe(palavras.last()), paginaDaUltima);
        QTEST(paginaDe(palavras.at(primeiraDoUltimo)), "paginaDoUltimo");
        QTEST(paginaDe(cadeia.isEmpty() ? palavras.at(primeiraDoUltimo) : palavras.at(linhas)),
              "paginaDaCadeia");
        if (linhas > 0) // the line before the chain stays where it was
            QCOMPARE(paginaDe(palavras.at(linhas - 1)), 1);
        // Laid out in short stretches, the same pages.
        const QString emTrechos = caminho(QStringLiteral("mantem-trechos.pdf"));
        QCOMPARE(pdfEmTrechos(documento, emTrechos, 20'000), paginaDaUltima);
        QCOMPARE(textoDasPaginas(emTrechos), paginas);
        // Read and written back as it came.
        const QByteArray gravado = gravaRtf(documento);
        QCOMPARE(gravado.count("\\keepn"), qsizetype(cadeia.size()));
        QCOMPARE(gravado.contains("\\widctlpar"), controle);
    }

    // Widow and orphan control as the paragraph asks (\widctlpar): at least
    // two of its lines at a page's foot and two on the next page, else the
    // paragraph goes onto the next page whole, or its lines from one before
    // the last. Lines of an exact 20 pt, 35 to a page; each case is the
    // lines that come first, the paragraph's lines, and the page its first
    // line and its last but one end on.
    void viuvasEOrfas_data() {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("linhasDoParagrafo");
        QTest::addColumn<bool>("controle");
        QTest::addColumn<int>("paginaDaPrimeira");
        QTest::addColumn<int>("paginaDaPenultima");
        QTest::newRow("órfã") << 34 << 5 << true << 2 << 2;
        QTest::newRow("órfã, sem controle") << 34 << 5 << false << 1 << 2;
        QTest::newRow("viúva") << 31 << 5 << true << 1 << 2;
        QTest::newRow("viúva, sem controle") << 31 << 5 << false << 1 << 1;
        QTest::newRow("viúva de três linhas") << 33 << 3 << true << 2 << 2;
        QTest::newRow("partido em três páginas") << 30 << 41 << true << 1 << 3;
        QTest::newRow("duas e duas") << 33 << 4 << true << 1 << 2;
    }
    void viuvasEOrfas() {
        QFETCH(int, linhas);
        QFETCH(int, linhasDoParagrafo);
        QFETCH(bool, controle);
        QStringList palavras;
        QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Calibri;}}";
        for (int i = 0; i < linhas; ++i) {
            palavras << QStringLiteral("p%1w1").arg(palavras.size() + 1);
            rtf += "\\pard\\sl-400\\f0\\fs24 " + palavras.last().toLatin1() + "\\par ";
        }
        rtf += QByteArray("\\pard\\sl-400\\f0\\fs24") + (controle ? "\\widctlpar " : " ");
        for (int i = 0; i < linhasDoParagrafo; ++i) {
            palavras << QStringLiteral("p%1w1").arg(palavras.size() + 1);
            rtf += (i > 0 ? "\\line " : "") + palavras.last().toLatin1();
        }
        palavras << QStringLiteral("p%1w1").arg(palavras.size() + 1);
        rtf += "\\par\\pard\\sl-400\\f0\\fs24 " + palavras.last().toLatin1() + "\\par}";
        Documento documento;
        QVERIFY(leRtf(documento, rtf));
        const QString pdf = caminho(QStringLiteral("viuvas.pdf"));
        QVERIFY(exportaPdf(documento, pdf));
        const QString erro = confere(pdf, palavras, contaPaginas(documento));
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        const QStringList paginas = textoDasPaginas(pdf);
        const auto paginaDe = [&paginas](const QString &palavra) {
            return paginaDaPalavra(paginas, palavra);
        };
        QTEST(paginaDe(palavras.at(linhas)), "paginaDaPrimeira");
        QTEST(paginaDe(palavras.at(palavras.size() - 3)), "paginaDaPenultima");
        QCOMPARE(paginaDe(palavras.at(linhas - 1)), 1);
        // Laid out in short stretches, the same pages.
        const QString emTrechos = caminho(QStringLiteral("viuvas-trechos.pdf"));
        QCOMPARE(pdfEmTrechos(documento, emTrechos, 20'000), paginas.size());
        QCOMPARE(textoDasPaginas(emTrechos), paginas);
    }

    // A line that widow control sends onto the next page leaves the line
    // before it at the page's foot justified, as a line within its paragraph:
    // it reaches the right margin as the full lines above it do.
    void linhaAntesDaViuvaJustificada() {
        Documento documento;
        QVERIFY(leArquivoRtf(documento,
                             dadoDeTeste(QStringLiteral("rtf/paginacao/titulos-mantidos-viuvas.rtf"))));
        const QString pdf = caminho(QStringLiteral("justificada.pdf"));
        QVERIFY(exportaPdf(documento, pdf));
        const QList<Palavra> pagina = palavras(pdf, 2);
        QVERIFY(!pagina.isEmpty());
        double pe = 0;
        double margem = 0;
        for (const Palavra &p : pagina) {
            pe = std::max(pe, p.caixa.bottom());
            margem = std::max(margem, p.caixa.right());
        }
        double fimDaUltima = 0;
        for (const Palavra &p : pagina)
            if (std::abs(p.caixa.bottom() - pe) < 2)
                fimDaUltima = std::max(fimDaUltima, p.caixa.right());
        QVERIFY2(margem - fimDaUltima < 1, qPrintable(QStringLiteral("%1 %2").arg(fimDaUltima).arg(margem)));
        // The next page goes on with the paragraph's last two lines.
        QCOMPARE(palavras(pdf, 3).value(0).texto, QStringLiteral("p07w081"));
    }

    // Keep with next and widow and orphan control with paragraphs of lines
    // of mixed sizes, which the paginator cuts into paragraphs of one line
    // height each: such a paragraph is still one paragraph to both, as
    // LibreOffice lays the fixture out (its row in linhas-libreoffice.txt).
    // A heading goes onto the next page with its text, whose first line alone
    // (its second is taller) would fit at the foot (page 1), and stays with
    // the first lines of one that splits (page 2); a paragraph's last line,
    // alone on the next page, takes the line before it along, from a part of
    // lines of one height with the rest (page 3) or a part of its own (page
    // 4), the line left at the foot justified. Every word once, in order, in
    // the PDF, in print and laid out in short stretches.
    void titulosComTamanhosMistos() {
        Documento documento;
        QVERIFY(leArquivoRtf(documento,
                             dadoDeTeste(QStringLiteral("rtf/paginacao/titulos-e-tamanhos-mistos.rtf"))));
        const QStringList numeradas = palavrasNumeradas(textoSimples(documento));
        const int paginas = contaPaginas(documento);
        const QString pdf = caminho(QStringLiteral("titulos-mistos.pdf"));
        QVERIFY(exportaPdf(documento, pdf));
        QString erro = confere(pdf, numeradas, paginas);
        QVERIFY2(erro.isEmpty(), qPrintable(QStringLiteral("PDF: ") + erro));
        QCOMPARE(linhasPorPagina(pdf), (QList<int>{42, 43, 44, 44, 8}));
        const QStringList texto = textoDasPaginas(pdf);
        const auto paginaDe = [&texto](const QString &palavra) {
            return paginaDaPalavra(texto, palavra);
        };
        QCOMPARE(paginaDe(QStringLiteral("Título 03:")), 2);
        QCOMPARE(paginaDe(QStringLiteral("p04w001")), 2);
        QCOMPARE(paginaDe(QStringLiteral("Título 07:")), 2);
        QCOMPARE(paginaDe(QStringLiteral("p08w017")), 2);
        QCOMPARE(paginaDe(QStringLiteral("p08w025")), 3);
        QCOMPARE(paginaDe(QStringLiteral("p10w048")), 3);
        QCOMPARE(paginaDe(QStringLiteral("p10w049")), 4);
        QCOMPARE(paginaDe(QStringLiteral("p12w048")), 4);
        QCOMPARE(paginaDe(QStringLiteral("p12w049")), 5);
        const QList<Palavra> terceira = palavras(pdf, 3);
        double margem = 0;
        for (const Palavra &p : terceira)
            margem = std::max(margem, p.caixa.right());
        const double fimDaUltima = palavra(terceira, QStringLiteral("p10w048")).caixa.right();
        QVERIFY2(margem - fimDaUltima < 1, qPrintable(QStringLiteral("%1 %2").arg(fimDaUltima).arg(margem)));
        erro = confereImpressao(documento, caminho(QStringLiteral("titulos-mistos-impresso.pdf")), numeradas,
                                paginas);
        QVERIFY2(erro.isEmpty(), qPrintable(QStringLiteral("impressão: ") + erro));
        const QString emTrechos = caminho(QStringLiteral("titulos-mistos-trechos.pdf"));
        QCOMPARE(pdfEmTrechos(documento, emTrechos, 20'000), paginas);
        QCOMPARE(textoDasPaginas(emTrechos), texto);
    }

    // Longer than Qt can lay out at once (about 2,800 pages at 1200 dpi):
    // the count is right and the last page prints.
    void documentoDeMilharesDePaginas() {
        QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Calibri;}}\\pard\\f0\\fs24 ";
        const int paginas = 4000;
        for (int p = 1; p <= paginas; ++p)
            rtf += "\\pard" + QByteArray(p > 1 ? "\\pagebb" : "") + " p" + QByteArray::number(p) +
                   "w1 laudo de uma página\\par ";
        Documento documento;
        QVERIFY(leRtf(documento, rtf + "}"));
        QCOMPARE(contaPaginas(documento), paginas);
        const QString pdf = caminho(QStringLiteral("ultima.pdf"));
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pdf);
        QString erro;
        QVERIFY2(imprime(documento, impressora, paginas, paginas, &erro), qPrintable(erro));
        QCOMPARE(textoDasPaginas(pdf).value(0).simplified(), QStringLiteral("p4000w1 laudo de uma página"));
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
