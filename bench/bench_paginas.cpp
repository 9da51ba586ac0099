// A report in pages at 500 and 5,000 pages: page count, PDF and a print to a
// PDF printer, each in seconds, and how they grow with the length.
// Built with -DSOLVAN_BUILD_BENCH=ON; run bench/bench_paginas (offscreen).

#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Documento/Paginacao.h"

#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <limits>

using namespace Plataforma;

namespace {

// A report as the generators write it (their prolog, \sl276 line spacing,
// justified, a blank line between paragraphs) of `paragrafos` paragraphs of
// 60 words of the same length, with a page-numbered footer; `misto`: widow
// and orphan control on every paragraph (as DOCX files ask by default) and
// three 18-point words in each, which cut paragraphs into lines of mixed
// heights.
Documento relatorio(int paragrafos, bool misto = false) {
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 "
                     "Calibri;}}{\\footer\\pard\\qr\\f0\\fs18 P\\'e1gina {\\field{\\*\\fldinst PAGE}} de "
                     "{\\field{\\*\\fldinst NUMPAGES}}\\par}\\pard\\qc\\b\\f0\\fs24 ULTRASSONOGRAFIA DE "
                     "MAMAS\\b0\\par\\pard\\sl276\\qj\\par";
    for (int p = 1; p <= paragrafos; ++p) {
        rtf += misto ? "\\par\\widctlpar " : "\\par ";
        for (int w = 1; w <= 60; ++w) {
            const QByteArray palavra = QStringLiteral("p%1w%2")
                                           .arg(p, 5, 10, QLatin1Char('0'))
                                           .arg(w, 2, 10, QLatin1Char('0'))
                                           .toLatin1();
            rtf += misto && w % 20 == 10 ? "{\\fs36 " + palavra + "}" : palavra;
            rtf += w < 60 ? " " : "\\par";
        }
    }
    Documento documento;
    leRtf(documento, rtf + "}");
    return documento;
}

// Seconds of the best of `vezes` runs.
double segundos(int vezes, const std::function<void()> &tarefa) {
    qint64 melhor = std::numeric_limits<qint64>::max();
    for (int vez = 0; vez < vezes; ++vez) {
        QElapsedTimer relogio;
        relogio.start();
        tarefa();
        melhor = std::min(melhor, relogio.nsecsElapsed());
    }
    return melhor / 1e9;
}

struct Medida {
    int paginas = 0;
    double contagem = 0;
    double pdf = 0;
    double impressao = 0;
};

Medida mede(int paragrafos, int vezes, const QString &pasta) {
    const Documento documento = relatorio(paragrafos);
    Medida medida;
    medida.contagem = segundos(vezes, [&] { medida.paginas = contaPaginas(documento); });
    medida.pdf = segundos(vezes, [&] { exportaPdf(documento, pasta + QStringLiteral("/relatorio.pdf")); });
    medida.impressao = segundos(vezes, [&] {
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pasta + QStringLiteral("/impresso.pdf"));
        imprime(documento, impressora);
    });
    qInfo("%d pages: count %.2f s, PDF %.2f s, print %.2f s", medida.paginas, medida.contagem, medida.pdf,
          medida.impressao);
    return medida;
}

} // namespace

class BenchPaginas : public QObject {
    Q_OBJECT

private slots:
    void quinhentasECincoMil() {
        QTemporaryDir pasta;
        contaPaginas(relatorio(20)); // fonts and glyph caches, once
        // 47 paragraphs of 60 words (and their blank lines) fill 10 A4 pages.
        const Medida pequeno = mede(2350, 3, pasta.path());
        const Medida grande = mede(23500, 2, pasta.path());
        QVERIFY(pequeno.paginas >= 480 && pequeno.paginas <= 520);
        QVERIFY(grande.paginas >= 4800 && grande.paginas <= 5200);
        const double vezes = double(grande.paginas) / pequeno.paginas;
        qInfo("%.1f times the pages: count %.1f times, PDF %.1f times, print %.1f times", vezes,
              grande.contagem / pequeno.contagem, grande.pdf / pequeno.pdf,
              grande.impressao / pequeno.impressao);
        // Linear, with room for a busy machine.
        QVERIFY(grande.contagem / pequeno.contagem < vezes * 1.6);
        QVERIFY(grande.pdf / pequeno.pdf < vezes * 1.6);
        QVERIFY(grande.impressao / pequeno.impressao < vezes * 1.6);
    }

    // Widow and orphan control and lines of mixed heights together: every
    // change the control makes (about one a page) lays the copy out again
    // only near it. Each still forgets the layout of the paragraphs after
    // it (a small cost a paragraph), so the count grows a little faster
    // than the length; laying the rest out again made it grow as its
    // square (ten times the pages, a hundred times the time).
    void viuvasETamanhosMistos() {
        contaPaginas(relatorio(20, true));
        int paginas[2] = {};
        double contagem[2] = {};
        const int paragrafos[2] = {300, 3000};
        for (int i = 0; i < 2; ++i) {
            const Documento documento = relatorio(paragrafos[i], true);
            contagem[i] = segundos(2, [&] { paginas[i] = contaPaginas(documento); });
            qInfo("widow control and mixed sizes, %d pages: count %.2f s", paginas[i], contagem[i]);
        }
        QVERIFY(paginas[1] >= 500);
        const double vezes = double(paginas[1]) / paginas[0];
        qInfo("%.1f times the pages: count %.1f times", vezes, contagem[1] / contagem[0]);
        QVERIFY(contagem[1] / contagem[0] < vezes * 3);
    }
};

QTEST_MAIN(BenchPaginas)
#include "bench_paginas.moc"
