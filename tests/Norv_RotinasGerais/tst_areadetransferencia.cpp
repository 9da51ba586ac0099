/*
 * Checks what CopyHTMLToClipBoard leaves on the clipboard by reading it back through QMimeData. A
 * table-driven test pins the exact set of formats for text, HTML or both; another checks that
 * accented letters survive. The tests share one clipboard, so the table test first overwrites it
 * with known text.
 */
#include "Norv_RotinasGerais/ui/AreaDeTransferencia.h"

#include <QClipboard>
#include <QMimeData>
#include <QtTest>

class TstAreaDeTransferencia : public QObject {
    Q_OBJECT

private slots:
    void conteudo_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("formatos");
        QTest::newRow("texto e HTML") << "Laudo"
                                      << "<p>Laudo</p>" << QStringList{"text/html", "text/plain"};
        QTest::newRow("so HTML") << ""
                                 << "<p>Laudo</p>" << QStringList{"text/html"};
        QTest::newRow("so texto") << "Laudo"
                                  << "" << QStringList{"text/plain"};
    }
    void conteudo() {
        QFETCH(QString, texto);
        QFETCH(QString, html);
        QFETCH(QStringList, formatos);
        // Planted so that the "so HTML" row fails if an old text/plain entry outlives the call.
        QGuiApplication::clipboard()->setText(QStringLiteral("o que havia antes"));
        CopyHTMLToClipBoard(texto, html);
        const QMimeData *dados = QGuiApplication::clipboard()->mimeData();
        QStringList lidos = dados->formats();
        // Sorting makes the comparison independent of the order in which formats() reports them.
        lidos.sort();
        QCOMPARE(lidos, formatos);
        if (!html.isEmpty())
            QCOMPARE(dados->html(), html);
        if (!texto.isEmpty())
            QCOMPARE(dados->text(), texto);
    }

    void acentos() {
        CopyHTMLToClipBoard(QStringLiteral("Conclusão: ação"), QStringLiteral("<b>Conclusão</b>: ação"));
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->html(), QStringLiteral("<b>Conclusão</b>: ação"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Conclusão: ação"));
    }
};

// The clipboard is reached through QGuiApplication, so a main without GUI support would not do.
QTEST_MAIN(TstAreaDeTransferencia)
#include "tst_areadetransferencia.moc"
