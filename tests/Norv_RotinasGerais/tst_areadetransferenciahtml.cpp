/*
 * Checks the header that FormatHTMLClipboardHeader puts before an HTML fragment, above all its
 * offsets. They are zero-based positions in the returned string, so the tests compare them with
 * that string. One test fixes the layout literally, a table varies the length around the six-digit
 * limit, and the last tells characters from bytes.
 */
#include "Norv_RotinasGerais/AreaDeTransferenciaHTML.h"

#include <QtTest>

class TstAreaDeTransferenciaHTML : public QObject {
    Q_OBJECT

private slots:
    void paragrafoVazio() {
        const QString resultado = FormatHTMLClipboardHeader(QStringLiteral("<p></p>").left(5));
        QCOMPARE(resultado,
                 QStringLiteral("Version:0.9\r\nStartHTML:-1\r\nEndHTML:-1\r\nStartFragment:000081\r\n"
                                "EndFragment:000088\r\n<p></\r\n"));
        // The header lines take 13+14+12+22+20 = 81 characters; 5 of fragment and 2 of closing
        // line break give 88.
        QCOMPARE(resultado.size(), 88);
    }

    void comprimentos_data() {
        QTest::addColumn<int>("tamanho");
        QTest::newRow("vazio") << 0;
        QTest::newRow("um caractere") << 1;
        QTest::newRow("cem mil") << 100000;
        QTest::newRow("ultimo com seis digitos") << 999999 - 83;
        // 999917 + 83 = 1000000 needs a seventh digit, which lengthens the header by one: the end
        // becomes 1000001 and the start 82.
        QTest::newRow("primeiro com sete digitos") << 999999 - 82;
        QTest::newRow("dois milhoes") << 2000000;
    }
    // The end offset is the whole length, and the fragment starts where the
    // start offset says, whatever the size.
    void comprimentos() {
        QFETCH(int, tamanho);
        const QString fragmento(tamanho, QLatin1Char('x'));
        const QString resultado = FormatHTMLClipboardHeader(fragmento);
        const QRegularExpressionMatch inicio =
            QRegularExpression(QStringLiteral("StartFragment:(\\d{6})\r\n")).match(resultado);
        const QRegularExpressionMatch fim =
            QRegularExpression(QStringLiteral("EndFragment:(\\d{6,})\r\n")).match(resultado);
        QVERIFY(inicio.hasMatch() && fim.hasMatch());
        QCOMPARE(fim.captured(1).toLongLong(), resultado.size());
        QCOMPARE(resultado.mid(inicio.captured(1).toLongLong()), fragmento + QStringLiteral("\r\n"));
        if (resultado.size() <= 999999)
            QCOMPARE(inicio.captured(1), QStringLiteral("000081"));
    }

    void contaCaracteresNaoBytes() {
        // The fragment has 11 characters, and 11 + 83 = 94; counted as 13 UTF-8 bytes it would
        // give 96.
        const QString resultado = FormatHTMLClipboardHeader(QStringLiteral("<b>ação</b>"));
        QVERIFY(resultado.contains(QStringLiteral("EndFragment:000094\r\n")));
    }
};

QTEST_GUILESS_MAIN(TstAreaDeTransferenciaHTML)
#include "tst_areadetransferenciahtml.moc"
