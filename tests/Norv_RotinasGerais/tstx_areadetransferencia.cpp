/*
 * Puts text and HTML on the clipboard and has the external program xclip read both back, so the
 * data really passes between two processes. The test process owns the selection and must keep
 * answering requests while xclip runs, hence the waiting loop in the reading helper. Without xclip
 * the whole class is skipped.
 */
#include "Norv_RotinasGerais/ui/AreaDeTransferencia.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

// Another program reads what we put on the X clipboard.
class TstxAreaDeTransferencia : public QObject {
    Q_OBJECT

    static QString leComXclip(const QString &tipo) {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                              QStringLiteral("-o"), QStringLiteral("-t"), tipo});
        // Our event loop must run to answer xclip's request.
        for (int i = 0; i < 500 && xclip.state() != QProcess::NotRunning; ++i)
            QTest::qWait(10);
        // The loop waits at most 500 times 10 ms, about 5 seconds. If xclip hangs or cannot start,
        // whatever it printed, possibly nothing, is returned and the caller's comparison fails.
        return QString::fromUtf8(xclip.readAllStandardOutput());
    }

private slots:
    // Qt Test runs this before the tests, and a skip here skips all of them.
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            QSKIP("xclip is not installed");
    }

    void outroProgramaLeHTMLETexto() {
        CopyHTMLToClipBoard(QStringLiteral("Conclusão: BI-RADS 2"),
                            QStringLiteral("<p><b>Conclusão</b>: BI-RADS 2</p>"));
        // One copy must offer both forms at once: nothing is copied again between this read and
        // the plain text one.
        QCOMPARE(leComXclip(QStringLiteral("text/html")),
                 QStringLiteral("<p><b>Conclusão</b>: BI-RADS 2</p>"));
        QCOMPARE(leComXclip(QStringLiteral("UTF8_STRING")), QStringLiteral("Conclusão: BI-RADS 2"));
    }
};

// The clipboard needs a GUI application, so this test uses the full main and requires a display.
QTEST_MAIN(TstxAreaDeTransferencia)
#include "tstx_areadetransferencia.moc"
