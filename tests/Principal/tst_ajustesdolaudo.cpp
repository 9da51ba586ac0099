/*
 * Checks the text adjustments made to a report's RTF by comparing whole strings before and after.
 * The table-driven tests take their rows from the matching _data slot, assign a global setting
 * where one is needed, pass the text through an ajustado overload and compare the result with the
 * "esperado" column. Some adjustments work on the global rtf_string and others on a string passed
 * by reference, a difference the two overloads hide. The last two tests run the four rtf_string
 * adjustments in sequence: terminology, volume unit, tabs, then the remaining fixes. Settings and
 * rtf_string are shared global state, so values from one test remain until something assigns them
 * again.
 */
#include "Principal/AcumuladorRTF.h"
#include "Principal/AjustesDoLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/ListaDeMedicos.h"
#include "comum/AmbienteDeTeste.h"

#include <QtTest>

namespace {

// rtf_string after one adjustment of `texto`.
QString ajustado(void (*ajuste)(), const QString &texto) {
    // The adjustment takes no arguments, so the global is both its input and its output.
    // Overwriting it whole keeps text from an earlier row out of this one.
    rtf_string = texto;
    ajuste();
    return rtf_string;
}

// `texto` after one of the hand-off's rewrites, which take the report they
// change.
QString ajustado(void (*ajuste)(QString &), const QString &texto) {
    // Works on a copy because the row's text is const. The compiler picks between the two
    // overloads by the signature of the function passed, so the call sites look alike.
    QString rtf = texto;
    ajuste(rtf);
    return rtf;
}

// Columns for the tests driven by a setting. Rows must stream their values in this order, and the
// names must match the strings used by QFETCH and QTEST.
void addColunas() {
    QTest::addColumn<QString>("configuracao");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot named like another plus _data
// supplies that one's rows. Renaming one of a pair without the other breaks the link.
class TstAjustesDoLaudo : public QObject {
    Q_OBJECT

private slots:
    void terminologia_data() {
        addColunas();
        QTest::newRow("anecóide feminino") << "anecóide"
                                           << "imagem anecogênica"
                                           << "imagem anecóide";
        QTest::newRow("anecóide plural") << "anecóide"
                                         << "cistos anecogênicos"
                                         << "cistos anecóides";
        // The setting names the "anec" word, yet its ending also applies to the hipo, hiper and
        // iso words, keeping gender and number: hipoecogênicos becomes hipoecóicos and
        // hiperecogênica becomes hiperecóica.
        QTest::newRow("anecóico plural") << "anecóico"
                                         << "nódulos hipoecogênicos e hiperecogênica"
                                         << "nódulos hipoecóicos e hiperecóica";
        QTest::newRow("anecoico") << "anecoico"
                                  << "isoecogênico, isoecogênica, anecogênica"
                                  << "isoecoico, isoecoica, anecoica";
        // The "oide" ending does not vary with gender, so a feminine and a masculine word both end
        // in "oide".
        QTest::newRow("anecoide") << "anecoide"
                                  << "hipoecogênica e hiperecogênico"
                                  << "hipoecoide e hiperecoide";
        QTest::newRow("padrao nao muda") << "anecogênico"
                                         << "imagem anecogênica"
                                         << "imagem anecogênica";
        // The setting is compared with its case: a capital A matches no known value, and the text
        // is left as it was.
        QTest::newRow("valor fora da tabela") << "Anecoico"
                                              << "imagem anecogênica"
                                              << "imagem anecogênica";
        QTest::newRow("maiuscula nao casa") << "anecoico"
                                            << "Anecogênico; HIPOECOGÊNICA"
                                            << "Anecogênico; HIPOECOGÊNICA";
    }
    void terminologia() {
        QFETCH(QString, configuracao);
        QFETCH(QString, texto);
        // Has to be set before the call, since the adjustment has no parameter through which to
        // receive it.
        TerminologiaPreferidaEcogenicidade = configuracao;
        QTEST(ajustado(Ajusta_Terminologia_Ecogenicidade, texto), "esperado");
    }

    void volumes_data() {
        addColunas();
        // A flow in ml/min is not a volume, so its "ml" must survive whatever unit is configured,
        // including one such as "litros" that is not among the units converted to below.
        for (const char *unidade : {"cm3", "cc", "ml", "litros"})
            QTest::newRow(qPrintable(QStringLiteral("fluxo com %1").arg(QLatin1String(unidade))))
                << unidade << "fluxo de 12 ml/min"
                << "fluxo de 12 ml/min";
        QTest::newRow("ml para cc") << "cc"
                                    << "volume de 10,2 ml"
                                    << "volume de 10,2 cc";
        // The unit is recognised by the blank before it; "10,2ml" has none and stays.
        QTest::newRow("sem branco fica") << "cc"
                                         << "volume de 10,2ml"
                                         << "volume de 10,2ml";
        QTest::newRow("cm³ e cm3 para cc") << "cc"
                                           << "5 cm³ e 6 cm3"
                                           << "5 cc e 6 cc";
        // The setting is spelled "cm3" but the text written is "cm³". A "cm3" already in the
        // report is not rewritten, so 7 cm3 stays while 5 cc becomes 5 cm³.
        QTest::newRow("cc e ml para cm³") << "cm3"
                                          << "5 cc, 6 ml e 7 cm3"
                                          << "5 cm³, 6 cm³ e 7 cm3";
        QTest::newRow("para ml") << "ml"
                                 << "5 cm³, 6 cm3 e 7 cc; 2 ml/min"
                                 << "5 ml, 6 ml e 7 ml; 2 ml/min";
        QTest::newRow("outro valor nada") << "CC"
                                          << "5 ml e 6 cm³"
                                          << "5 ml e 6 cm³";
    }
    void volumes() {
        QFETCH(QString, configuracao);
        QFETCH(QString, texto);
        UnidadeAUsarParaVolumes = configuracao;
        QTEST(ajustado(Ajusta_Unidade_a_Usar_Para_Volumes, texto), "esperado");
    }

    void tabulacao_data() {
        addColunas();
        // A tab goes in where a blank follows \par. In "\par\par Texto." the first \par is
        // followed by a backslash and stays bare; the second becomes "\par\tab".
        QTest::newRow("paragrafos") << "true"
                                    << R"(\par\par Texto.\par Outro.)"
                                    << R"(\par\par\tab Texto.\par\tab Outro.)";
        // The \par straight after \qc opens a centred line, which a tab would push off centre. The
        // next \par, before "Corpo", gets its tab as usual.
        QTest::newRow("depois do centralizado nao") << "true"
                                                    << R"(\qc\par Título\par Corpo)"
                                                    << R"(\qc\par Título\par\tab Corpo)";
        // \pard begins with the same letters as \par, so a looser match would split that command.
        QTest::newRow("par sem branco") << "true"
                                        << R"(\pard\par}\par\pard)"
                                        << R"(\pard\par}\par\pard)";
        QTest::newRow("desligado") << "false"
                                   << R"(\par Texto)"
                                   << R"(\par Texto)";
        QTest::newRow("True nao liga") << "True"
                                       << R"(\par Texto)"
                                       << R"(\par Texto)";
    }
    void tabulacao() {
        QFETCH(QString, configuracao);
        QFETCH(QString, texto);
        IniciarParagrafosComTab = configuracao;
        QTEST(ajustado(Ajusta_Tabulacao, texto), "esperado");
    }

    void outrosAjustes_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("frases coladas") << "normal.Presença"
                                        << "normal. Presença";
        // Abbreviations have stops followed directly by letters, just like sentences run together,
        // and must not be spread out.
        QTest::newRow("D.U.M. fica") << "D.U.M. em 01/02/2024"
                                     << "D.U.M. em 01/02/2024";
        QTest::newRow("I.G. com dois pontos fica") << "I.G.: 12 semanas"
                                                   << "I.G.: 12 semanas";
        QTest::newRow("ponto com branco") << "normal. Presença"
                                          << "normal. Presença";
        // The result of a single pass replacing two blanks with one: the first pair shrinks, the
        // third blank remains. Repeating until nothing changed would give one blank.
        QTest::newRow("tres brancos ficam dois") << "a   b"
                                                 << "a  b";
        QTest::newRow("parenteses") << "( mede 2 cm )"
                                    << "(mede 2 cm)";
        // Blanks between a stop and \par are dropped, and a stop already touching \par gains none,
        // so the spacing fix does not add blanks at paragraph ends.
        QTest::newRow("ponto antes do paragrafo") << R"(normal. \par Outro.\par Fim. \par)"
                                                  << R"(normal.\par Outro.\par Fim.\par)";
        // A stop that ends the text still gains a blank, which matters to anyone comparing whole
        // reports.
        QTest::newRow("ponto no fim") << "fim."
                                      << "fim. ";
        QTest::newRow("artigos femininos") << "um imagem, um formação, um lesão, algum imagem"
                                           << "uma imagem, uma formação, uma lesão, alguma imagem";
        QTest::newRow("numerais femininos") << "dois imagens, dois formações, dois lesões"
                                            << "duas imagens, duas formações, duas lesões";
        QTest::newRow("masculinos") << "uma nódulo, duas nódulos, uma cisto, duas cistos"
                                    << "um nódulo, dois nódulos, um cisto, dois cistos";
        QTest::newRow("certos ficam") << "uma imagem e dois nódulos"
                                      << "uma imagem e dois nódulos";
        // A full stop between two digits belongs to a number.
        QTest::newRow("milhar") << "CRM 12.345 e 1.000,0 cm"
                                << "CRM 12.345 e 1.000,0 cm";
        // One digit beside the stop is not enough to make it part of a number: here a letter
        // follows, and in the next row a letter precedes. Both get the blank.
        QTest::newRow("numero no fim da frase") << "BI-RADS 3.Presença"
                                                << "BI-RADS 3. Presença";
        QTest::newRow("frase que comeca com numero") << "normal.2 nódulos"
                                                     << "normal. 2 nódulos";
        QTest::newRow("numero antes do paragrafo") << R"(mede 2.\par)"
                                                   << R"(mede 2.\par)";
        // These are Arabic-Indic digits, which Unicode-aware tests such as QChar::isDigit accept.
        // The stop between them is still treated as a sentence end.
        QTest::newRow("so digitos ASCII") << "٣.٤"
                                          << "٣. ٤";
    }
    void outrosAjustes() {
        QFETCH(QString, texto);
        QTEST(ajustado(Efetua_Outros_Ajustes_no_Texto, texto), "esperado");
    }

    void tabelas_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QString oito, numeradas;
        // Numbering stops at 6: the sixth pair becomes tblstart6 and tblend6, while pairs 7 and 8
        // keep their "#".
        for (int i = 1; i <= 8; ++i) {
            oito += QStringLiteral("tblstart# t%1 tblend# ").arg(i);
            numeradas += i <= 6 ? QStringLiteral("tblstart%1 t%1 tblend%1 ").arg(i)
                                : QStringLiteral("tblstart# t%1 tblend# ").arg(i);
        }
        QTest::newRow("oito tabelas") << oito << numeradas;
        QTest::newRow("caixa ignorada") << "TBLSTART# a TblEnd#"
                                        << "tblstart1 a tblend1";
        // Starts and ends are counted separately, without pairing: the two ends take 1 and 2, and
        // the start that follows them still takes 1.
        QTest::newRow("fins antes dos inicios") << "tblend# tblend# tblstart#"
                                                << "tblend1 tblend2 tblstart1";
        QTest::newRow("sem marcas") << "texto"
                                    << "texto";
    }
    void tabelas() {
        QFETCH(QString, texto);
        QTEST(ajustado(Ordena_Tabelas_RTF, texto), "esperado");
    }

    void quebrasDeLinha_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        // \par becomes \line and \qj becomes \ql, while \pard and the table row commands must come
        // through intact.
        QTest::newRow("laudo")
            << R"({\rtf1 \pard\qc TITULO\par\pard\qj Texto\par\par{\trowd x\cell\row}\pard \par})"
            << R"({\rtf1 \pard\qc TITULO\line\pard\ql Texto\line\par{\trowd x\cell\row}\pard \line})";
        QTest::newRow("paragrafos seguidos") << R"(\par\par\pard\par)"
                                             << R"(\line\line\pard\line)";
    }
    void quebrasDeLinha() {
        QFETCH(QString, texto);
        QTEST(ajustado(Troca_comandos_RTF_Par_por_Line, texto), "esperado");
    }

    // The physician's texts in the signature come out as typed while the
    // block around them is adjusted as always (the two blanks before the
    // name become one, the tab after its paragraph mark).
    void assinaturaComoDigitada_data() {
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QString>("medico");
        QTest::newRow("registro com milhar") << "Médico responsável:"
                                             << "Dra. Ana Beatriz Souza, CRM 12.345";
        QTest::newRow("abreviatura antes da virgula") << "Médico responsável:"
                                                      << "Dr. José Silva Jr., CRM 5.555";
        QTest::newRow("sem branco apos o ponto") << "Assinado por:"
                                                 << "Dr.João ( CRM 1.234 )";
        // Packed with text the adjustments would change elsewhere: "um imagem", a stop with no
        // blank after it, "hipoecogênico", a double blank and " ml".
        QTest::newRow("palavras que os ajustes trocariam") << "Laudo de um imagem.Assinado:"
                                                           << "Dr. Paulo hipoecogênico  Souza, 2 ml";
        QTest::newRow("sem frase") << ""
                                   << "Dra. Ana Souza, CRM 12.345";
    }
    void assinaturaComoDigitada() {
        QFETCH(QString, frase);
        QFETCH(QString, medico);
        PastaDeConfiguracoesTemporaria pasta;
        TerminologiaPreferidaEcogenicidade = QStringLiteral("anecóico");
        UnidadeAUsarParaVolumes = QStringLiteral("cc");
        IniciarParagrafosComTab = QStringLiteral("true");
        AssinaturaIncluir = QStringLiteral("true");
        MedicoSelecionadoIndex = QStringLiteral("-1");
        // A report as the generators leave it before the adjustments: body,
        // signature, end.
        const auto relatorio = [](const QString &fraseDoLaudo, const QString &medicoDoLaudo) {
            // QVERIFY2 leaves by a plain return on failure, so this lambda has to return void.
            Insere_Parametros_Iniciais_do_Texto();
            rtf_string += QStringLiteral(R"(\pard Cisto anecogênico de 2 ml.\par Exame normal.)");
            FraseAssinatura = fraseDoLaudo;
            QString erro;
            QVERIFY2(Grava_Lista_de_Medicos({medicoDoLaudo}, &erro), qPrintable(erro));
            Gera_Assinatura();
            rtf_string += QStringLiteral(R"(\cf0\par\par })");
            // Created after the signature is in the report and before the first adjustment. It
            // needs a name so that it lives until the lambda ends; an unnamed temporary would be
            // destroyed before the adjustments ran.
            const AssinaturaResguardada resguardo;
            Ajusta_Terminologia_Ecogenicidade();
            Ajusta_Unidade_a_Usar_Para_Volumes();
            Ajusta_Tabulacao();
            Efetua_Outros_Ajustes_no_Texto();
        };
        // Texts no adjustment touches give the report's own bytes around them.
        relatorio(QStringLiteral("FRASE"), QStringLiteral("MEDICO"));
        QString esperado = rtf_string;
        // Proves that both placeholders are present and that the block around them was adjusted.
        // Without them the replacements below would do nothing and the expected text would be
        // wrong.
        QVERIFY(esperado.contains(QStringLiteral(R"(\qr\par\tab FRASE \b MEDICO \b0 \par\pard)")));
        esperado.replace(QStringLiteral("FRASE"), frase).replace(QStringLiteral("MEDICO"), medico);

        relatorio(frase, medico);
        QCOMPARE(rtf_string, esperado);
        QCOMPARE(Textos_da_Assinatura_do_Laudo().medico, medico);
        // A new report forgets the signature.
        Insere_Parametros_Iniciais_do_Texto();
        QVERIFY(Textos_da_Assinatura_do_Laudo().medico.isEmpty());
    }

    // The order the generators run them in, on a report body.
    void cadeiaDosGeradores() {
        TerminologiaPreferidaEcogenicidade = QStringLiteral("anecóico");
        UnidadeAUsarParaVolumes = QStringLiteral("cc");
        IniciarParagrafosComTab = QStringLiteral("true");
        // The two literals join with no blank, giving "ml.)" no gap: the text reads "1,2
        // ml.Presença" and the last adjustment must separate it. The title after \qc gets no tab,
        // the \par before "Cisto" does, "um imagem" becomes "uma imagem", and "( 0,4 cm )" loses
        // its inner blanks while its cm stays.
        rtf_string =
            QStringLiteral(R"(\qc\par ULTRASSONOGRAFIA\par\pard\par Cisto anecogênico com volume de 1,2 ml.)"
                           R"(Presença de um imagem hipoecogênica( 0,4 cm ).\par\pard)");
        Ajusta_Terminologia_Ecogenicidade();
        Ajusta_Unidade_a_Usar_Para_Volumes();
        Ajusta_Tabulacao();
        Efetua_Outros_Ajustes_no_Texto();
        QCOMPARE(rtf_string,
                 QStringLiteral(
                     R"(\qc\par ULTRASSONOGRAFIA\par\pard\par\tab Cisto anecóico com volume de 1,2 cc. )"
                     R"(Presença de uma imagem hipoecóica(0,4 cm).\par\pard)"));
    }
};

// Runs under QCoreApplication, so no display is needed. The .moc include below it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstAjustesDoLaudo)
#include "tst_ajustesdolaudo.moc"
