// Reading and writing a large report document (about 1 MB of RTF).
// Built with -DSOLVAN_BUILD_BENCH=ON; run bench/bench_rtf (offscreen).

#include "Plataforma/Documento/EspacamentoDeLinhas.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorRtf.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QtTest>

using namespace Plataforma;

namespace {

// A report as the generators write it (raw accented characters, \par marks,
// bold titles, a conclusion table, hidden tags), its body repeated until the
// RTF holds about a megabyte.
QByteArray laudoGrande() {
    // The group opened by the first brace stays open here; the last brace of the closing piece
    // ends it. Text added in between must therefore balance its own braces.
    QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}"
        "{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;"
        "\\red0\\green0\\blue0;}}\\viewkind4\\uc1\\pard\\f1\\fs28 \\qc\\cf1 \\b ULTRASSONOGRAFIA DE "
        "MAMAS\\b0\\cf0 "
        "\\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
    // The one group in this text, the italic sentence, is closed again and bold is turned off
    // after the title, so repeating it leaves the nesting depth and the formatting as they were.
    const QString paragrafos = QStringLiteral(
        "\\par\\par \\b Motivo do Exame:\\b0\\par  Controle de nódulo.\\par  "
        "\\par\\par Mamas de morfologia normal e contornos regulares."
        "\\par\\par Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado."
        "\\par\\par Observa-se predomínio do estroma fibroglandular em relação ao tecido adiposo."
        "\\par\\par Nódulo sólido hipoecogênico, ovalado, de margens circunscritas, com eixo maior paralelo "
        "à pele, "
        "localizado no quadrante superolateral da mama direita, às 10 horas, a 3,0 cm da papila, medindo "
        "1,2 x 0,8 cm.\\par\\par {\\i Regiões retroareolares sem alterações.}"
        "\\par\\par Ausência de linfonodomegalias axilares.");
    // Counts characters, not bytes, and stops after the first copy that reaches the limit, so the
    // text exceeds it by less than one copy.
    while (rtf.size() < 1'000'000)
        rtf += paragrafos;
    // RTF control words are case-sensitive, so \PAR in the conclusion is not the word \par;
    // changing its case would give the reader different input.
    rtf += QStringLiteral(
        "\\par\\par{\\trowd\\trgaph70\\cellx1980\\cellx8482\\pard\\intbl \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
        "\\b "
        "\\cell \\PAR\\PAR NÓDULO SÓLIDO NA MAMA DIREITA.\\PAR\\PAR CLASSIFICAÇÃO ACR BI-RADS ®: 3 \\b0 "
        "\\cell\\row}\\pard \\cf0\\par\\par\\qr\\par Médico responsável:  \\b Dr. Fulano de Tal, CRM 5.555 "
        "\\b0 "
        "\\par\\pard\\v  #nodulo_mamario\\v0 \\cf0\\par\\par }");
    // Accented letters leave as two raw bytes each instead of escapes (ó becomes C3 B3), so the
    // array is longer in bytes than the text was in characters.
    return rtf.toUtf8();
}

// Best of several runs, in megabytes of RTF per second.
template <typename F> double megabytesPorSegundo(qsizetype bytes, F &&trabalho) {
    qint64 melhor = std::numeric_limits<qint64>::max();
    for (int vez = 0; vez < 7; ++vez) {
        QElapsedTimer relogio;
        relogio.start();
        trabalho();
        melhor = std::min(melhor, relogio.nsecsElapsed());
    }
    // Megabytes here are 10^6 bytes: 1,000,000 bytes in a best run of 50,000,000 ns is 1 / 0.05 =
    // 20 MB/s.
    return bytes / 1e6 / (melhor / 1e9);
}

// Lower bounds of reading through Qt's public API, as the reader builds a
// document (undo off, layout suspended, one edit block): the report's
// paragraphs and runs inserted from a ready list (pisoDoQt), its plain text in
// one call (pisoTextoSimples), and its number of empty paragraphs alone
// (pisoParagrafosVazios).
template <typename F> void insereNumDocumentoNovo(F &&insercao) {
    Documento documento;
    documento.corpo()->setUndoRedoEnabled(false);
    documento.corpo()->setPageSize(QSizeF(0, 0));
    // Declared after the document, so it is destroyed before it, and it stays in force until the
    // edit block has ended.
    const AjusteDasLinhas::Suspensao semAjuste(documento.corpo()); // Qt alone
    QTextCursor cursor(documento.corpo());
    // Groups the insertions into one change, so that the document's layout is told once at the end
    // and not after each insertion.
    cursor.beginEditBlock();
    insercao(cursor);
    cursor.endEditBlock();
}

} // namespace

// Qt Test runs initTestCase first, and it fills both byte arrays; the other slots read them and
// build documents of their own. If it fails, the other slots do not run.
class BenchRtf : public QObject {
    Q_OBJECT

    QByteArray laudo_;
    // The report read and written back by gravaRtf: the input of the second reading benchmark and
    // the expected output of escrita.
    QByteArray nosso_;

private slots:
    void initTestCase() {
        laudo_ = laudoGrande();
        Documento documento;
        QVERIFY(leRtf(documento, laudo_));
        nosso_ = gravaRtf(documento);
        qInfo("laudo: %.2f MB of RTF; written by us: %.2f MB; %d paragraphs", laudo_.size() / 1e6,
              nosso_.size() / 1e6, documento.corpo()->blockCount());
    }

    void leituraDoLaudo() {
        // QBENCHMARK may repeat its body many times. The document is made inside it so that each
        // reading starts from an empty one, which puts its construction and destruction in the
        // time as well.
        QBENCHMARK {
            Documento documento;
            leRtf(documento, laudo_);
        }
    }

    void leituraDoNossoRtf() {
        QBENCHMARK {
            Documento documento;
            leRtf(documento, nosso_);
        }
    }

    // The report is first copied into plain lists, outside the benchmark, so that neither parsing
    // nor walking the source document counts in the time of the insertions.
    void pisoDoQt() {
        Documento lido;
        leRtf(lido, laudo_);
        struct Trecho {
            QString texto;
            QTextCharFormat formato;
        };
        struct Bloco {
            QTextBlockFormat formato;
            QTextCharFormat marca;
            QList<Trecho> trechos;
        };
        QList<Bloco> blocos;
        for (QTextBlock b = lido.corpo()->begin(); b.isValid(); b = b.next()) {
            Bloco bloco{b.blockFormat(), b.charFormat(), {}};
            for (auto it = b.begin(); !it.atEnd(); ++it)
                bloco.trechos.append({it.fragment().text(), it.fragment().charFormat()});
            blocos.append(bloco);
        }
        QBENCHMARK {
            insereNumDocumentoNovo([&](QTextCursor &cursor) {
                // A new document already has one paragraph, so the first entry adds its runs
                // there: three entries need two insertBlock calls.
                bool primeiro = true;
                for (const Bloco &bloco : blocos) {
                    if (!primeiro)
                        cursor.insertBlock(bloco.formato, bloco.marca);
                    primeiro = false;
                    for (const Trecho &t : bloco.trechos)
                        cursor.insertText(t.texto, t.formato);
                }
            });
        }
    }

    // insertText turns the line breaks of the plain text into paragraphs, so the paragraph
    // structure is rebuilt here too, but with a single character format.
    void pisoTextoSimples() {
        Documento lido;
        leRtf(lido, laudo_);
        const QString texto = lido.corpo()->toPlainText();
        QBENCHMARK {
            insereNumDocumentoNovo([&](QTextCursor &cursor) { cursor.insertText(texto); });
        }
    }

    void pisoParagrafosVazios() {
        Documento lido;
        leRtf(lido, laudo_);
        const int paragrafos = lido.corpo()->blockCount();
        QBENCHMARK {
            insereNumDocumentoNovo([&](QTextCursor &cursor) {
                // Starts at 1 because the new document already has a paragraph: for a count of 5,
                // four are inserted.
                for (int i = 1; i < paragrafos; ++i)
                    cursor.insertBlock();
            });
        }
    }

    void escrita() {
        Documento documento;
        leRtf(documento, laudo_);
        QByteArray escrito;
        QBENCHMARK {
            escrito = gravaRtf(documento);
        }
        // Compared after the loop, so it adds nothing to the time. It also checks that a second
        // reading of the same report is written as exactly the same bytes.
        QCOMPARE(escrito, nosso_);
    }

    // Unlike the QBENCHMARK slots, this one fails when speed drops. Reading is rated by the size
    // of its input, writing by the size of its output, which escrita expects to equal nosso_.
    void resumo() {
        Documento lido;
        leRtf(lido, laudo_);
        const double leitura = megabytesPorSegundo(laudo_.size(), [&] {
            Documento documento;
            leRtf(documento, laudo_);
        });
        const double leituraNossa = megabytesPorSegundo(nosso_.size(), [&] {
            Documento documento;
            leRtf(documento, nosso_);
        });
        const double escrita = megabytesPorSegundo(nosso_.size(), [&] { gravaRtf(lido); });
        qInfo("reading the report: %.1f MB/s; reading our RTF: %.1f MB/s; writing: %.1f MB/s", leitura,
              leituraNossa, escrita);
        // The figures are printed before these checks, so they are still seen on failure. For 1 MB
        // of RTF the limits mean at most 100 ms to read and 20 ms to write.
        QVERIFY2(leitura >= 10 && leituraNossa >= 10, "reading below 10 MB/s");
        QVERIFY2(escrita >= 50, "writing below 50 MB/s");
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(BenchRtf)
#include "bench_rtf.moc"
