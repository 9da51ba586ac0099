// What the two exam generators share: typed text made safe for the report's
// RTF, measures in centimetres, the conclusion's marks and the adjustments
// before the hand-off.

#include "Forms_Compartilhados/TextoDoLaudo.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/RtfEmSeteBits.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

// Each slot ending in _data fills the rows for the slot of the same name. init() runs before every
// row, so a row may change the global settings without touching the next one.
class TstTextoDoLaudo : public QObject {
    Q_OBJECT

private slots:
    // The settings are global variables that several tests overwrite, so they return here to known
    // values: division by 10 and all the marks and paragraph tabs off. A test that needs another
    // value sets it in its own body, after this has run.
    void init() {
        Indice_de_Divisao_mm_ou_cm = 10.0;
        TextoDaConclusaoEmNegrito = TextoDaConclusaoEmMaiusculas = Conclusao_dentro_de_Tabela =
            IniciarParagrafosComTab = QStringLiteral("false");
        TerminologiaPreferidaEcogenicidade = QStringLiteral("anecogênico");
        // ajustesAntesDaEntrega depends on this value without setting it: with cm3 its "10 ml"
        // comes out as "10 cm³".
        UnidadeAUsarParaVolumes = QStringLiteral("cm3");
    }

    void textoDigitado_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("rtf");
        QTest::newRow("simples") << "nódulo à direita"
                                 << "nódulo à direita";
        // A bare brace would open or close an RTF group and unbalance the report, so each one gets
        // a backslash.
        QTest::newRow("chaves") << "{a}"
                                << R"(\{a\})";
        // The backslash becomes the hex escape \'5c, so a typed "\par" stays visible text and does
        // not start a paragraph.
        QTest::newRow("barra invertida") << R"(\par fim)"
                                         << R"(\'5cpar fim)";
        // The percent sign becomes \'25, which leaves no "%3" for a later replacement of numbered
        // markers to find. The escape takes exactly two hex digits, so the 3 after it is still
        // plain text.
        QTest::newRow("marcador de frase") << "de 20%3"
                                           << R"(de 20\'253)";
        // Only the asterisk is escaped; $ and & pass unchanged. That is enough to break all four
        // pairs, because each of them needs a literal asterisk beside the other sign.
        QTest::newRow("marcadores da conclusão") << "$* x *$ &* y *&"
                                                 << R"($\'2a x \'2a$ &\'2a y \'2a&)";
        // CR LF counts as one break, and a lone LF or a lone CR as one each, so three breaks give
        // three \line. The space after \line ends the control word and is not printed.
        QTest::newRow("quebras de linha") << "a\r\nb\nc\rd"
                                          << R"(a\line b\line c\line d)";
        QTest::newRow("tabulação") << "a\tb"
                                   << R"(a\tab b)";
        // Both control characters vanish with nothing in their place; the space in the result is
        // the typed one. That space also ends the \x1f escape in the literal, which would
        // otherwise take the b as a further hex digit.
        QTest::newRow("outros controles") << QStringLiteral("a\x01\x1f b") << "a b";
        QTest::newRow("vazio") << ""
                               << "";
    }
    void textoDigitado() {
        QFETCH(QString, digitado);
        QFETCH(QString, rtf);
        QCOMPARE(Texto_Digitado_em_RTF(digitado), rtf);
    }

    // What the physician typed comes back out of the report document as
    // typed, line breaks and tabs included.
    void textoDigitadoNoDocumento() {
        const QString digitado = QStringLiteral("Cisto {maior} \\ 30% *novo*\r\n\tsegunda linha ~ fim");
        Plataforma::Documento documento;
        // The escaped text is wrapped in a minimal RTF group, turned to 7 bits and parsed, so the
        // escapes are tested by what a reader makes of them and not only as strings.
        QVERIFY(
            Plataforma::leRtf(documento, RTF_em_7_Bits(QStringLiteral("{\\rtf1\\ansi ") +
                                                       Texto_Digitado_em_RTF(digitado) + QStringLiteral("}")))
                .ok);
        // One paragraph: the line break stays a line break.
        QCOMPARE(documento.corpo()->blockCount(), 1);
        // Qt holds a line break inside a block as U+2028, so the typed CR LF returns as that
        // single character while everything else is equal to the input.
        QCOMPARE(documento.corpo()->firstBlock().text(),
                 QStringLiteral("Cisto {maior} \\ 30% *novo*\u2028\tsegunda linha ~ fim"));
    }

    // The divisor is 10 for sizes typed in millimetres and 1 for centimetres. The result has one
    // decimal place and a decimal comma in every row.
    void medida_data() {
        QTest::addColumn<double>("divisor");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("4 mm") << 10.0 << "4"
                              << "0,4";
        QTest::newRow("12 mm") << 10.0 << "12"
                               << "1,2";
        QTest::newRow("10 mm") << 10.0 << "10"
                               << "1,0";
        // 4,5 / 10 = 0,45, and the half goes up to 0,5.
        QTest::newRow("4,5 mm, metade para cima") << 10.0 << "4,5"
                                                  << "0,5";
        QTest::newRow("1 cm") << 1.0 << "1"
                              << "1,0";
        QTest::newRow("0,4 cm") << 1.0 << "0,4"
                                << "0,4";
        // With no comma in the text, the dot is read as the decimal separator; compare "1.234,5"
        // below, where it groups thousands.
        QTest::newRow("0.4 cm") << 1.0 << "0.4"
                                << "0,4";
        QTest::newRow("2,34 cm") << 1.0 << "2,34"
                                 << "2,3";
        // The comma marks the decimals here, so the dot is dropped: 1234,5 / 10 = 123,45, rounded
        // to 123,5.
        QTest::newRow("1.234,5 mm") << 10.0 << "1.234,5"
                                    << "123,5";
        // The thousands dot is added to the result even though none was typed.
        QTest::newRow("12345 cm, milhar") << 1.0 << "12345"
                                          << "12.345,0";
    }
    void medida() {
        QFETCH(double, divisor);
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        Indice_de_Divisao_mm_ou_cm = divisor;
        QCOMPARE(Medida_do_Laudo(texto, QStringLiteral("Cisto 1")), esperado);
    }

    // A field that is no number stops the report with a message naming it.
    void medidaIlegivel_data() {
        QTest::addColumn<QString>("texto");
        QTest::newRow("vazio") << "";
        QTest::newRow("letras") << "abc";
        QTest::newRow("dois números") << "1 2";
        QTest::newRow("só vírgula") << ",";
    }
    void medidaIlegivel() {
        QFETCH(QString, texto);
        try {
            Medida_do_Laudo(texto, QStringLiteral("Nódulo 2, segunda medida"));
            // Reached only when no exception came. An exception of another type is not caught here
            // and fails the test as well.
            QFAIL("sem erro");
        } catch (const ErroDeMedidaDoLaudo &erro) {
            // The message quotes the text as it was typed, so the empty field shows as a pair of
            // quotes with nothing between them.
            QCOMPARE(erro.mensagem(),
                     QStringLiteral("A medida \"%1\" do campo \"Nódulo 2, segunda medida\" não é um "
                                    "número.\r\n\r\nCorrija-a e gere o laudo novamente.")
                         .arg(texto));
        }
    }

    // Each size is converted on its own with the divisor 10 from init(), 8 to 0,8 and 6 to 0,6,
    // and the two are joined by " x ". One unreadable size is enough to stop the pair, even when
    // the other is good.
    void duasMedidas() {
        QCOMPARE(Medidas_do_Laudo(QStringLiteral("8"), QStringLiteral("a"), QStringLiteral("6"),
                                  QStringLiteral("b")),
                 QStringLiteral("0,8 x 0,6"));
        QVERIFY_THROWS_EXCEPTION(ErroDeMedidaDoLaudo,
                                 Medidas_do_Laudo(QStringLiteral("8"), QStringLiteral("a"),
                                                  QStringLiteral("x"), QStringLiteral("b")));
    }

    void marcasDaConclusao_data() {
        QTest::addColumn<QString>("negrito");
        QTest::addColumn<QString>("maiusculas");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("abertura");
        QTest::addColumn<QString>("fechamento");
        QTest::newRow("nenhuma") << "false"
                                 << "false"
                                 << "false"
                                 << ""
                                 << "";
        // The opening goes bold, upper-case mark, cell; the closing ends the bold and then the
        // upper-case mark. \cell has no counterpart in the closing.
        QTest::newRow("todas") << "true"
                               << "true"
                               << "true"
                               << R"(\b $*\cell )"
                               << R"( \b0 *$)";
        QTest::newRow("negrito") << "true"
                                 << "false"
                                 << "false"
                                 << R"(\b )"
                                 << R"( \b0 )";
        QTest::newRow("maiúsculas") << "false"
                                    << "true"
                                    << "false"
                                    << "$*"
                                    << "*$";
        QTest::newRow("tabela") << "false"
                                << "false"
                                << "true"
                                << R"(\cell )"
                                << "";
        // The settings are compared with the exact lower-case "true"; any other spelling leaves
        // the mark off.
        QTest::newRow("\"True\" não liga") << "True"
                                           << "TRUE"
                                           << "True"
                                           << ""
                                           << "";
    }
    void marcasDaConclusao() {
        QFETCH(QString, negrito);
        QFETCH(QString, maiusculas);
        QFETCH(QString, tabela);
        QFETCH(QString, abertura);
        QFETCH(QString, fechamento);
        TextoDaConclusaoEmNegrito = negrito;
        TextoDaConclusaoEmMaiusculas = maiusculas;
        Conclusao_dentro_de_Tabela = tabela;
        QCOMPARE(Abertura_do_Texto_da_Conclusao(), abertura);
        QCOMPARE(Fechamento_do_Texto_da_Conclusao(), fechamento);
    }

    // At most one final period goes: "Fim.." keeps its first one, and a text without a period is
    // returned as it is. The argument itself must stay unchanged, which the second check covers.
    void conclusaoSemPontoFinal() {
        const QString configuracao = QStringLiteral("Cistos simples.");
        QCOMPARE(Conclusao_sem_Ponto_Final(configuracao), QStringLiteral("Cistos simples"));
        QCOMPARE(configuracao, QStringLiteral("Cistos simples."));
        QCOMPARE(Conclusao_sem_Ponto_Final(QStringLiteral("Nódulo")), QStringLiteral("Nódulo"));
        QCOMPARE(Conclusao_sem_Ponto_Final(QStringLiteral("Fim..")), QStringLiteral("Fim."));
    }

    // The exam's refinement sees the text after the paragraph tabs and
    // before the spacing fixes; the upper-cased conclusion comes last.
    void ajustesAntesDaEntrega() {
        IniciarParagrafosComTab = TextoDaConclusaoEmMaiusculas = QStringLiteral("true");
        TerminologiaPreferidaEcogenicidade = QStringLiteral("anecoico");
        // The missing space in "ml.Fim" shows the order of the steps: the callback must still see
        // it missing, and the final text must have it.
        rtf_string = QStringLiteral("\\par cisto anecogênico de 10 ml.Fim $*\\par conclusão*$");
        QString visto;
        // The callback works on the global rtf_string itself, so its change from "Fim" to "fim"
        // carries on into the steps that follow.
        Ajusta_Laudo_Antes_da_Entrega([&visto] {
            visto = rtf_string;
            rtf_string.replace(QStringLiteral("Fim"), QStringLiteral("fim"));
        });
        QCOMPARE(visto, QStringLiteral("\\par\\tab cisto anecoico de 10 cm³.Fim $*\\par\\tab conclusão*$"));
        QCOMPARE(rtf_string, QStringLiteral("\\par\\tab cisto anecoico de 10 cm³. fim \\PAR\\TAB CONCLUSÃO"));

        rtf_string = QStringLiteral("a.b");
        // An empty function is accepted as "no refinement", and the spacing fix still runs: "a.b"
        // becomes "a. b".
        Ajusta_Laudo_Antes_da_Entrega({});
        QCOMPARE(rtf_string, QStringLiteral("a. b"));
    }
};

QTEST_MAIN(TstTextoDoLaudo)
#include "tst_textodolaudo.moc"
