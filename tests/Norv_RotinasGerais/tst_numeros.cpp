/*
 * Checks how numbers are read, classified, compared as versions and written, with data rows as the
 * specification. The reading functions take either comma or point as the decimal sign, whereas
 * writing uses the comma for decimals and the point for thousands. The two predicates follow their
 * own rules and do not stand in for a trial conversion. The default locale is shared by the whole
 * process and formatacaoLocal() changes it, which is why it runs last: tests after it would no
 * longer meet the locale set in initTestCase().
 */
#include "Norv_RotinasGerais/Numeros.h"

#include <QtTest>

class TstNumeros : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Whatever the machine's locale, the readings below must not change.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void strToFloatUniversal_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<double>("valor");
        QTest::newRow("virgula decimal") << "2,5" << true << 2.5;
        QTest::newRow("ponto decimal") << "2.5" << true << 2.5;
        // With both signs present, the later one is the decimal: here the comma, in the next row
        // the point, and the other is dropped.
        QTest::newRow("milhar com ponto") << "1.234,5" << true << 1234.5;
        QTest::newRow("milhar com virgula") << "1,234.5" << true << 1234.5;
        QTest::newRow("inteiro") << "1234" << true << 1234.0;
        QTest::newRow("sem parte inteira") << ",5" << true << 0.5;
        QTest::newRow("sem parte decimal") << "5," << true << 5.0;
        QTest::newRow("brancos e sinal") << "  -3,25 " << true << -3.25;
        QTest::newRow("sinal positivo") << "+7" << true << 7.0;
        QTest::newRow("dois pontos decimais") << "1.234.567" << false << 0.0;
        QTest::newRow("vazio") << "" << false << 0.0;
        QTest::newRow("so separador") << "," << false << 0.0;
        QTest::newRow("letras") << "12a" << false << 0.0;
        QTest::newRow("so sinal") << "-" << false << 0.0;
        QTest::newRow("expoente") << "1e5" << false << 0.0;
        // 256 digits still fit a double, whose range goes to about 1.8e308, so it is the length
        // that is refused and not an overflow.
        QTest::newRow("longo demais") << QString(256, QLatin1Char('1')) << false << 0.0;
    }
    void strToFloatUniversal() {
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        QFETCH(double, valor);
        // The optional and the throwing form must agree on every row; valor counts only for the
        // valid ones.
        const auto lido = Tenta_StrToFloat_Universal(texto);
        QCOMPARE(lido.has_value(), valido);
        if (valido) {
            QCOMPARE(*lido, valor);
            QCOMPARE(StrToFloat_Universal(texto), valor);
        } else {
            QVERIFY_THROWS_EXCEPTION(ErroDeConversao, StrToFloat_Universal(texto));
        }
    }

    void stringRepresentaUmNumero_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("esperado");
        QTest::newRow("vazio") << "" << false;
        QTest::newRow("ponto") << "." << false;
        QTest::newRow("virgula") << "," << false;
        QTest::newRow("brancos e ponto") << " . " << false;
        QTest::newRow("29,7") << "29,7" << true;
        QTest::newRow("zero") << "0" << true;
        // A lone separator is refused, yet two pass, and so does 1.2.3. A true answer therefore
        // does not promise that the text converts; -2, on the other hand, is refused here although
        // signed numbers do convert.
        QTest::newRow("duas virgulas") << ",," << true;
        QTest::newRow("varios pontos") << "1.2.3" << true;
        QTest::newRow("brancos nas pontas") << "\t 2,5 " << true;
        QTest::newRow("sinal") << "-2" << false;
        QTest::newRow("branco no meio") << "2 5" << false;
    }
    void stringRepresentaUmNumero() {
        QFETCH(QString, texto);
        QFETCH(bool, esperado);
        QCOMPARE(StringRepresentaUmNumero(texto), esperado);
    }

    void stringContemApenasNumeros_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("esperado");
        QTest::newRow("vazio") << "" << false;
        QTest::newRow("12a") << "12a" << false;
        QTest::newRow("007") << "007" << true;
        QTest::newRow("branco") << "1 2" << false;
        // U+0661 is a digit to Unicode and to QChar::isDigit(), but only 0 to 9 count here.
        QTest::newRow("digito arabe-indico") << QString(QChar(0x0661)) << false;
    }
    void stringContemApenasNumeros() {
        QFETCH(QString, texto);
        QFETCH(bool, esperado);
        QCOMPARE(StringContemApenasNumeros(texto), esperado);
    }

    // The result names the newer side, 1 or 2; 0 means equal and also not comparable, so a caller
    // cannot tell these apart.
    void comparaVersoes_data() {
        QTest::addColumn<QString>("v1");
        QTest::addColumn<QString>("v2");
        QTest::addColumn<int>("esperado");
        // 4 against 10 as numbers; compared as text, 10 would come first and v1 would win.
        QTest::newRow("quarta parte maior em v2") << "1.2.3.4"
                                                  << "1.2.3.10" << 2;
        QTest::newRow("comparacao numerica") << "1.10.0.0"
                                             << "1.9.0.0" << 1;
        QTest::newRow("iguais") << "1.4.12.308"
                                << "1.4.12.308" << 0;
        QTest::newRow("tres partes iguais") << "1.2.3"
                                            << "1.2.3" << 0;
        QTest::newRow("cinco partes") << "1.2.3.4.5"
                                      << "1.2.3.4" << 0;
        QTest::newRow("primeira parte decide") << "2.0"
                                               << "1.9.9.9" << 1;
        QTest::newRow("brancos") << " 1 . 2 . 3 . 5 "
                                 << "1.2.3.4" << 1;
        QTest::newRow("parte nao numerica") << "1.x.3.4"
                                            << "1.2.3.4" << 0;
        // The first parts tie, so the comparison reaches the empty second part and gives up with
        // 0.
        QTest::newRow("parte vazia alcancada") << "1..3.4"
                                               << "1.2.3.4" << 0;
        QTest::newRow("vazio") << ""
                               << "1.0.0.0" << 0;
        // 4294967296 is 2^32 and would wrap to 0 in 32 unsigned bits, making v1 the older one.
        QTest::newRow("64 bits") << "1.0.0.4294967296"
                                 << "1.0.0.4294967295" << 1;
    }
    void comparaVersoes() {
        QFETCH(QString, v1);
        QFETCH(QString, v2);
        QFETCH(int, esperado);
        QCOMPARE(Compara_Numeros_de_Versao(v1, v2), esperado);
    }

    void formataDecimal_data() {
        QTest::addColumn<double>("valor");
        QTest::addColumn<int>("casas");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("uma casa") << 2.5 << 1 << "2,5";
        QTest::newRow("completa casas") << 3.0 << 1 << "3,0";
        QTest::newRow("meio sobe") << 1.25 << 1 << "1,3";
        // 0.15 is stored slightly below its decimal value, so rounding the binary number would
        // give 0,1; the expected 0,2 rounds the decimal as written.
        QTest::newRow("meio sobe decimal inexato") << 0.15 << 1 << "0,2";
        QTest::newRow("divisao por dez") << 12.0 / 10 << 1 << "1,2";
        QTest::newRow("milhar") << 1234.56 << 1 << "1.234,6";
        QTest::newRow("milhao") << 1234567.0 << 0 << "1.234.567";
        QTest::newRow("vai um") << 9.96 << 1 << "10,0";
        QTest::newRow("negativo") << -2.25 << 1 << "-2,3";
        // Rounds to zero and must then lose its sign, so no -0,0 appears.
        QTest::newRow("negativo zero") << -0.01 << 1 << "0,0";
    }
    void formataDecimal() {
        QFETCH(double, valor);
        QFETCH(int, casas);
        QFETCH(QString, esperado);
        QCOMPARE(Formata_Decimal(valor, casas), esperado);
    }

    void formatacaoLocal() {
        Define_Formatacao_Local();
        Define_Formatacao_Local();
        QCOMPARE(Formatacao().separadorDecimal, QLatin1Char(','));
        QCOMPARE(Formatacao().separadorDeMilhar, QLatin1Char('.'));
        QCOMPARE(Formatacao().separadorDeData, QLatin1Char('/'));
        QCOMPARE(Formatacao().separadorDeHora, QLatin1Char(':'));
        // mm is the month in this notation; in a Qt format string it would mean minutes.
        QCOMPARE(Formatacao().formatoDeDataCurta, QStringLiteral("dd/mm/yyyy"));
        QCOMPARE(DateToStr(QDate(2026, 3, 9)), QStringLiteral("09/03/2026"));
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    }
};

QTEST_GUILESS_MAIN(TstNumeros)
#include "tst_numeros.moc"
