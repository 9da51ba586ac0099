/*
 * Checks Email_eh_Valido and ValidateIP against tables of accepted and refused strings. Each table
 * slot builds rows of an input and the expected verdict; Qt Test then runs the slot of the same
 * name without the _data suffix once per row, and that slot makes a single comparison. The rows
 * share no state, so their order does not matter. Many refused inputs differ from an accepted one
 * in just one detail, so a failing row points at the rule that broke.
 */
#include "Norv_RotinasGerais/Validacoes.h"

#include <QtTest>

class TstValidacoes : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with email() by name alone: renaming one without the other leaves the
    // test without its rows.
    void email_data() {
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<bool>("valido");
        QTest::newRow("simples") << "maria@clinica.com" << true;
        QTest::newRow("ponto no nome e tres rotulos") << "maria.silva@clinica.com.br" << true;
        // Quotes admit a blank in the local part; the same blank without quotes is refused in the
        // "espaco" row.
        QTest::newRow("parte local entre aspas") << "\"maria silva\"@clinica.com" << true;
        // With the C++ escapes removed the address is "a\"b"@x.com: the backslash keeps the inner
        // quote from closing the quoted part.
        QTest::newRow("aspas com escape") << "\"a\\\"b\"@x.com" << true;
        QTest::newRow("aspas e ponto") << "\"a\".b@x.com" << true;
        QTest::newRow("caracteres especiais") << "a+b!#$%&'*=?^_`{|}~-@x.com" << true;
        // ã is U+00E3, inside Latin-1. The refused row with U+0100 is the first character past
        // U+00FF, so the two rows hold the limit from both sides.
        QTest::newRow("acento latino no nome") << "joão@x.com" << true;
        QTest::newRow("hifen no meio do dominio") << "a@minha-clinica.com" << true;
        QTest::newRow("hifens seguidos") << "a@x--y.com" << true;
        // Digits are refused only as the first character of a domain label, so "x1" and "c2" pass
        // while "1clinica" and "1com" do not.
        QTest::newRow("digito no meio do rotulo") << "a@x1.c2" << true;
        QTest::newRow("vazio") << "" << false;
        QTest::newRow("sem ponto depois da arroba") << "maria@clinica" << false;
        QTest::newRow("rotulo comeca com digito") << "a@1clinica.com" << false;
        QTest::newRow("segundo rotulo comeca com digito") << "a@clinica.1com" << false;
        QTest::newRow("rotulo termina com hifen") << "a@clinica-.com" << false;
        QTest::newRow("dominio termina com hifen") << "a@clinica.com-" << false;
        QTest::newRow("espaco") << "maria silva@x.com" << false;
        QTest::newRow("duas arrobas") << "a@b@x.com" << false;
        QTest::newRow("arrobas seguidas") << "a@@x.com" << false;
        QTest::newRow("termina com ponto") << "a@x.com." << false;
        QTest::newRow("pontos seguidos no nome") << "a..b@x.com" << false;
        QTest::newRow("comeca com ponto") << ".a@x.com" << false;
        QTest::newRow("nome termina com ponto") << "a.@x.com" << false;
        QTest::newRow("sem nome") << "@x.com" << false;
        QTest::newRow("sem arroba") << "maria.x.com" << false;
        // The quote never closes, so the @ stays inside it and nothing is left to act as the
        // separator.
        QTest::newRow("aspas nao fechadas") << "\"abc@x.com" << false;
        QTest::newRow("retorno nas aspas") << "\"a\rb\"@x.com" << false;
        QTest::newRow("letra fora do latin-1") << "a\u0100@x.com" << false;
        // The accent accepted in the local part is refused here: the domain has a narrower
        // alphabet.
        QTest::newRow("acento no dominio") << "a@clínica.com" << false;
    }
    void email() {
        QFETCH(QString, endereco);
        QFETCH(bool, valido);
        QCOMPARE(Email_eh_Valido(endereco), valido);
    }

    void ip_data() {
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<bool>("valido");
        QTest::newRow("rede local") << "192.168.0.1" << true;
        // Leading zeros do not disqualify a part, and the 255 at the end is the highest value a
        // part may have.
        QTest::newRow("zeros a esquerda") << "010.0.0.255" << true;
        // Thirteen digits with the value 1: a part is judged by its value, so a limit on its
        // length would break this row.
        QTest::newRow("muitos zeros") << "0000000000001.2.3.4" << true;
        QTest::newRow("zeros") << "0.0.0.0" << true;
        QTest::newRow("256") << "256.1.1.1" << false;
        QTest::newRow("tres partes") << "1.2.3" << false;
        QTest::newRow("cinco partes") << "1.2.3.4.5" << false;
        // Splitting at the dots still gives four parts ("1", "", "2", "3"), so counting them is
        // not enough: the empty one must be refused itself.
        QTest::newRow("parte vazia") << "1..2.3" << false;
        QTest::newRow("letra") << "1.2.3.a" << false;
        QTest::newRow("vazio") << "" << false;
        QTest::newRow("espaco") << "1.2.3.4 " << false;
        // Many number conversions accept a leading plus sign; here a part may hold digits only.
        QTest::newRow("sinal") << "+1.2.3.4" << false;
        // Twenty digits exceed even an unsigned 64-bit integer, so an overflowing conversion must
        // end in refusal and not wrap round to a small value.
        QTest::newRow("numero enorme") << "99999999999999999999.1.1.1" << false;
        QTest::newRow("ponto final") << "1.2.3.4." << false;
    }
    void ip() {
        // QFETCH finds the column by the variable's name and type, so both must match the
        // addColumn calls.
        QFETCH(QString, endereco);
        QFETCH(bool, valido);
        QCOMPARE(ValidateIP(endereco), valido);
    }
};

// No window is needed: this main creates a QCoreApplication, and the test runs without a display.
QTEST_GUILESS_MAIN(TstValidacoes)
#include "tst_validacoes.moc"
