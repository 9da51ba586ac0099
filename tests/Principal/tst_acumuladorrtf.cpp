/*
 * Exercises the global RTF text that report generators append to, from the prolog and paragraph
 * formats to the conclusion heading, the signature and the conversion to 7-bit bytes. Both the
 * settings and the text are process-wide, so init() gives each row a new settings folder, default
 * settings and an empty text; the paragraph array is not reset there, and the tests that use it
 * clear it themselves. Several tests put a marker such as "x" in the text first, to prove that a
 * call appends instead of replacing. The signature's warning reaches a callback that stores it in
 * a list, where the tests read it.
 */
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/ListaDeMedicos.h"
#include "Principal/RtfEmSeteBits.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"

#include <QtTest>

#include <memory>

// Lets the colour travel as a column of a data table, which stores its cells as QVariant.
Q_DECLARE_METATYPE(CorRGB)

namespace {

// Compared character by character, so each brace and blank counts. Font f0 is the body's and f1
// the title's; the three colours are title, body and conclusion in that order, which later text
// selects as cf1, cf2 and cf3.
const QString PrologoPadrao = QStringLiteral(
    R"({\rtf1\ansi\ansicpg1252\deff0\deflang1046{\fonttbl{\f0\fnil\fprq1\fcharset0 Calibri;})"
    R"({\f1\fnil\fprq2\fcharset0 Calibri;})"
    R"({\colortbl ;\red0\green0\blue0;\red0\green0\blue0;\red0\green0\blue0;}}\viewkind4\uc1)");

// The settings this unit reads, back to their defaults.
void configuracoesPadrao() {
    // These settings are global strings: one that the tests change and that is not put back here
    // would leak into the next row.
    NomeDaFonte = NomeDaFonteTitulo = QStringLiteral("Calibri");
    CorDoTituloEmRGB = CorDoLaudoEmRGB = CorDaConclusaoEmRGB = QStringLiteral("0");
    TamanhoDaFonte = TamanhoDaFonteTitulo = QStringLiteral("12");
    EspacamentoEntreLinhas = QStringLiteral("276");
    ConclusaoPreferida = QStringLiteral("Conclusão");
    // Switches are kept as text, and just the exact lower-case "true" turns one on; the tables
    // below try "True" and expect it to count as off.
    ConclusaoMaiusculas = ConclusaoNegrito = ConclusaoDoisPontos = QStringLiteral("true");
    Conclusao_dentro_de_Tabela = IniciarParagrafosComTab = AssinaturaIncluir = QStringLiteral("false");
    // No physician chosen. With a single name in the list that name signs all the same; with
    // several, nobody does.
    MedicoSelecionadoIndex = QStringLiteral("-1");
    FraseAssinatura = QStringLiteral("Médico responsável:");
}

// The selected index is a line number in this list, so the empty third entry matters: index 2
// exists but has no name, and the last physician stays at index 3.
const QStringList MedicosDoWindows = {QStringLiteral("Dr. João Conceição, CRM 5.555"),
                                      QStringLiteral("Dra. Inês Müller, CRM 12.345"), QString(),
                                      QStringLiteral("Dr. Último")};

} // namespace

class TstAcumuladorRTF : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    // Compared as a whole list, so a warning given twice fails as surely as one that is missing.
    // Cleared by init().
    QStringList avisos;

private slots:
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        Registra_Log_de_Arquivos_Estranhos();
        // Set once for the whole run. The callback holds a pointer to this object, which outlives
        // the test functions.
        Define_Aviso_de_Assinatura_sem_Medico([this](const QString &m) { avisos << m; });
    }
    void init() {
        // Qt Test calls init() before each data row too, so a physicians list written by one row
        // cannot be found by the next.
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        configuracoesPadrao();
        rtf_string.clear();
        avisos.clear();
    }
    void cleanup() { pasta.reset(); }

    void prologo_data() {
        QTest::addColumn<QStringList>(
            "fontesECores"); // body font, title font, title, body, conclusion colours
        QTest::addColumn<QString>("esperado");
        QTest::newRow("padrao") << QStringList{"Calibri", "Calibri", "0", "0", "0"} << PrologoPadrao;
        // A colour setting is a decimal number with red in its lowest byte, then green, then blue.
        // So 255 is pure red, 32768 (0x8000) is green 128 and 16711680 (0xFF0000) is blue 255.
        QTest::newRow("fontes e cores")
            << QStringList{"Arial", "Times New Roman", "255", "32768", "16711680"}
            << QStringLiteral(
                   R"({\rtf1\ansi\ansicpg1252\deff0\deflang1046{\fonttbl{\f0\fnil\fprq1\fcharset0 Arial;})"
                   R"({\f1\fnil\fprq2\fcharset0 Times New Roman;}{\colortbl ;\red255\green0\blue0;)"
                   R"(\red0\green128\blue0;\red0\green0\blue255;}}\viewkind4\uc1)");
        // A sign, letters or a comma make the value invalid as a whole; "12,5" is not cut down to
        // 12. The fallback is black, hence the same prolog as the defaults.
        QTest::newRow("cores invalidas contam como preto")
            << QStringList{"Calibri", "Calibri", "-1", "azul", "12,5"} << PrologoPadrao;
    }
    void prologo() {
        QFETCH(QStringList, fontesECores);
        NomeDaFonte = fontesECores[0];
        NomeDaFonteTitulo = fontesECores[1];
        CorDoTituloEmRGB = fontesECores[2];
        CorDoLaudoEmRGB = fontesECores[3];
        CorDaConclusaoEmRGB = fontesECores[4];
        // The prolog starts a new report, so it must replace whatever was accumulated; the format
        // calls tested below append instead.
        rtf_string = QStringLiteral("relatório anterior");
        Insere_Parametros_Iniciais_do_Texto();
        QTEST(rtf_string, "esperado");
    }

    void cores_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<CorRGB>("cor");
        QTest::newRow("preto") << "0" << CorRGB{};
        QTest::newRow("vermelho") << "255" << CorRGB{255, 0, 0};
        QTest::newRow("verde") << "65280" << CorRGB{0, 255, 0};
        QTest::newRow("azul") << "16711680" << CorRGB{0, 0, 255};
        // 8421631 is 0x8080FF: the low byte 0xFF gives red 255, and the two bytes 0x80 give green
        // and blue 128.
        QTest::newRow("mistura") << "8421631" << CorRGB{255, 128, 128};
        // This is 0xFFFFFFFF; just the low 24 bits count, and they give white.
        QTest::newRow("bits altos ignorados") << "4294967295" << CorRGB{255, 255, 255};
        // 10^23 is 2^23 times the odd number 5^23, so the remainder is 2^23, or 0x800000: blue
        // 128. The value does not fit in 64 bits, so an overflow that saturates or is rejected
        // would give another colour.
        QTest::newRow("numero enorme") << "100000000000000000000000" << CorRGB{0, 0, 128}; // 10^23 mod 2^24
        QTest::newRow("negativo") << "-1" << CorRGB{};
        QTest::newRow("vazio") << "" << CorRGB{};
        // Blanks are not trimmed: with one in front the setting is no longer made of digits alone
        // and falls back to black.
        QTest::newRow("branco antes") << " 255" << CorRGB{};
        QTest::newRow("hexadecimal") << "$FF" << CorRGB{};
    }
    void cores() {
        QFETCH(QString, valor);
        QTEST(Cor_da_Configuracao(valor), "cor");
    }

    void formatoDoTitulo_data() {
        QTest::addColumn<QString>("tamanho");
        QTest::addColumn<QString>("esperado");
        // RTF gives font sizes in half-points, so size 12 becomes \fs24. The title uses font f1.
        for (const int n : {9, 10, 11, 12, 13, 14, 16})
            QTest::newRow(qPrintable(QString::number(n)))
                << QString::number(n) << QStringLiteral("\\pard\\f1\\fs%1 ").arg(2 * n);
        // The size is matched as text against the accepted ones: "012" and " 12" are refused
        // although they read as 12, and 15 falls in the gap between 14 and 16. A refused size adds
        // nothing, not even the \pard.
        for (const char *fora : {"15", "8", "012", " 12", ""})
            QTest::newRow(qPrintable(QStringLiteral("fora: '%1'").arg(QLatin1String(fora)))) << fora << "";
    }
    void formatoDoTitulo() {
        QFETCH(QString, tamanho);
        QFETCH(QString, esperado);
        TamanhoDaFonteTitulo = tamanho;
        rtf_string = QStringLiteral("x");
        Insere_Parametros_Iniciais_do_Texto_do_Titulo();
        QCOMPARE(rtf_string, QStringLiteral("x") + esperado);
    }

    void formatoDoCorpo_data() {
        QTest::addColumn<QString>("tamanho");
        QTest::addColumn<QString>("espacamento");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("padrao") << "12"
                                << "276"
                                << "\\pard\\sl276\\f0\\fs24 ";
        QTest::newRow("13 que o formulario nao oferece") << "13"
                                                         << "240"
                                                         << "\\pard\\sl240\\f0\\fs26 ";
        QTest::newRow("9") << "9"
                           << "120"
                           << "\\pard\\sl120\\f0\\fs18 ";
        QTest::newRow("14") << "14"
                            << "480"
                            << "\\pard\\sl480\\f0\\fs28 ";
        // 16 is accepted for the title but not for the body. The line spacing goes out in the same
        // piece as the size, so a refused size drops both.
        QTest::newRow("16 nada, nem o espacamento") << "16"
                                                    << "276"
                                                    << "";
    }
    void formatoDoCorpo() {
        QFETCH(QString, tamanho);
        QFETCH(QString, espacamento);
        QFETCH(QString, esperado);
        TamanhoDaFonte = tamanho;
        EspacamentoEntreLinhas = espacamento;
        rtf_string = QStringLiteral("x");
        Insere_Parametros_Iniciais_do_Texto_do_Laudo();
        QCOMPARE(rtf_string, QStringLiteral("x") + esperado);
    }

    void paragrafos() {
        // Needed first because init() leaves the array alone, and paragraphs of an earlier test
        // would be joined too.
        Limpa_a_Array_RTF_String();
        array_rtf_string[3] += QStringLiteral("\\par C1");
        array_rtf_string[0] += QStringLiteral("\\par A");
        array_rtf_string[3] += QStringLiteral("\\par C2"); // keeps its order of arrival
        // 30 is the last valid index. Paragraphs come out by index whatever the order they were
        // added in: 3, 0, 3, 30 gives A, C1, C2, Z.
        array_rtf_string[30] += QStringLiteral("\\par Z");
        rtf_string = QStringLiteral("{");
        // Joining appends to the text and leaves the array as it was, so a second call without
        // clearing repeats each paragraph.
        Gera_RTF_String_a_partir_do_Array_RTF_STring();
        QCOMPARE(rtf_string, QStringLiteral("{\\par A\\par C1\\par C2\\par Z"));
        // Joined again without clearing: the same paragraphs again.
        Gera_RTF_String_a_partir_do_Array_RTF_STring();
        QCOMPARE(rtf_string, QStringLiteral("{\\par A\\par C1\\par C2\\par Z\\par A\\par C1\\par C2\\par Z"));
        const QString antes = rtf_string;
        Limpa_a_Array_RTF_String();
        // With the array cleared there is nothing to join, and the text already accumulated must
        // stay untouched.
        Gera_RTF_String_a_partir_do_Array_RTF_STring();
        QCOMPARE(rtf_string, antes);
    }

    void paragrafoForaDoIntervalo_data() {
        QTest::addColumn<int>("indice");
        // -1 and 31 are the nearest values outside the valid range of 0 to 30.
        QTest::newRow("-1") << -1;
        QTest::newRow("31") << 31;
        QTest::newRow("1000") << 1000;
    }
    void paragrafoForaDoIntervalo() {
        QFETCH(int, indice);
        Limpa_a_Array_RTF_String();
        QVERIFY_THROWS_EXCEPTION(ErroDeParagrafoDoLaudo, array_rtf_string[indice] += QStringLiteral("x"));
        // The const reference selects the read-only index operator, which has to check its range
        // as well.
        const ParagrafosDoLaudo &constante = array_rtf_string;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)constante[indice]);
        // The refused writes must leave no trace in the paragraphs.
        QCOMPARE(array_rtf_string.Juntos(), QString());
    }

    void cabecalhoDaConclusao_data() {
        QTest::addColumn<QString>("preferida");
        QTest::addColumn<QStringList>("opcoes"); // upper case, colon, bold, table, tab
        QTest::addColumn<QString>("esperado");
        const QStringList padrao{"true", "true", "true", "false", "false"};
        // Colour cf3 covers the heading only; after it the text returns to cf2, the body's colour,
        // and the bold is switched off.
        QTest::newRow("padrao") << "Conclusão" << padrao << R"(\par\par \b \cf3 CONCLUSÃO:\cf0\cf2\b0 )";
        // Without bold the \b goes away but the blank after it stays, hence two blanks before
        // \cf3. The ending loses its \b0 and also the blank that closes it.
        QTest::newRow("sem negrito") << "Conclusão" << QStringList{"true", "true", "false", "false", "false"}
                                     << R"(\par\par  \cf3 CONCLUSÃO:\cf0\cf2)";
        QTest::newRow("sem maiusculas nem dois pontos")
            << "Opinião" << QStringList{"false", "false", "true", "false", "false"}
            << R"(\par\par \b \cf3 Opinião\cf0\cf2\b0 )";
        // Upper case must reach accented letters too: "ó" becomes "Ó".
        QTest::newRow("maiusculas acentuadas")
            << "Impressão Diagnóstica" << padrao << R"(\par\par \b \cf3 IMPRESSÃO DIAGNÓSTICA:\cf0\cf2\b0 )";
        QTest::newRow("True em outra caixa nao liga")
            << "Conclusão" << QStringList{"True", "True", "True", "false", "false"}
            << R"(\par\par  \cf3 Conclusão\cf0\cf2)";
        // Inside a table the heading starts without the two paragraph breaks.
        QTest::newRow("em tabela") << "Conclusão" << QStringList{"true", "true", "true", "true", "false"}
                                   << R"(\b \cf3 CONCLUSÃO:\cf0\cf2\b0 )";
        // The table wins over the tab: the result is the same as with the tab switched off.
        QTest::newRow("tabela com tab") << "Conclusão" << QStringList{"true", "true", "true", "true", "true"}
                                        << R"(\b \cf3 CONCLUSÃO:\cf0\cf2\b0 )";
        // The tab comes after \b0, so it is not bold, and the blank that ends the control word
        // moves behind \tab.
        QTest::newRow("tab depois do negrito")
            << "Conclusão" << QStringList{"true", "true", "true", "false", "true"}
            << R"(\par\par \b \cf3 CONCLUSÃO:\cf0\cf2\b0\tab )";
        QTest::newRow("tab sem negrito")
            << "Conclusão" << QStringList{"true", "true", "false", "false", "true"}
            << R"(\par\par  \cf3 CONCLUSÃO:\cf0\cf2\tab )";
        // The heading is the user's free text, and the blanks around it are kept: the colon
        // follows the last blank.
        QTest::newRow("texto livre com brancos")
            << " Nota " << QStringList{"false", "true", "true", "false", "true"}
            << R"(\par\par \b \cf3  Nota :\cf0\cf2\b0\tab )";
    }
    void cabecalhoDaConclusao() {
        QFETCH(QString, preferida);
        QFETCH(QStringList, opcoes);
        QFETCH(QString, esperado);
        ConclusaoPreferida = preferida;
        ConclusaoMaiusculas = opcoes[0];
        ConclusaoDoisPontos = opcoes[1];
        ConclusaoNegrito = opcoes[2];
        Conclusao_dentro_de_Tabela = opcoes[3];
        IniciarParagrafosComTab = opcoes[4];
        rtf_string = QStringLiteral("corpo");
        Gera_Custom_Conclusao();
        QCOMPARE(rtf_string, QStringLiteral("corpo") + esperado);
        // The heading is also kept alone in its own global, without the text that came before it.
        QCOMPARE(Conclusao_Customizada, esperado);
    }

    void assinatura_data() {
        QTest::addColumn<QString>("incluir");
        QTest::addColumn<QByteArray>("arquivo"); // MEDICOS.DAT; "-" for none
        QTest::addColumn<QString>("indice");
        QTest::addColumn<QString>("medico"); // empty: nobody signs
        QTest::addColumn<bool>("aviso");
        // Read as raw bytes: the file is in Windows-1252, and the rows that expect accented names
        // prove that it is decoded as such.
        const QByteArray doWindows =
            leArquivo(dadoDeTeste(QStringLiteral("medicos/MEDICOS_windows1252.DAT")));
        // Switched off, the signature adds nothing and warns of nothing, even with a valid
        // physician selected.
        QTest::newRow("desligada") << "false" << doWindows << "1" << QString() << false;
        QTest::newRow("True em outra caixa") << "True" << doWindows << "1" << QString() << false;
        QTest::newRow("arquivo do Windows") << "true" << doWindows << "1" << MedicosDoWindows[1] << false;
        QTest::newRow("primeira linha") << "true" << doWindows << "0" << MedicosDoWindows[0] << false;
        QTest::newRow("ultima linha") << "true" << doWindows << "3" << MedicosDoWindows[3] << false;
        // The line exists but holds no name, so it counts as nobody selected and the user is
        // warned.
        QTest::newRow("linha vazia") << "true" << doWindows << "2" << QString() << true;
        // With four lines, -1 does not say who signs. Compare the row with a single physician,
        // where the same -1 is enough.
        QTest::newRow("varios sem selecao") << "true" << doWindows << "-1" << QString() << true;
        QTest::newRow("indice alem da lista") << "true" << doWindows << "4" << QString() << true;
        QTest::newRow("indice nao numerico") << "true" << doWindows << "um" << QString() << true;
        QTest::newRow("indice negativo") << "true" << doWindows << "-2" << QString() << true;
        QTest::newRow("um so medico sem selecao")
            << "true" << QByteArray("Dr. Único\n") << "-1" << QStringLiteral("Dr. Único") << false;
        // The single physician signs by default for -1 only; any other bad index is treated as an
        // error, not as "none selected".
        QTest::newRow("um so medico, indice alem")
            << "true" << QByteArray("Dr. Único\r\n") << "7" << QString() << true;
        QTest::newRow("um so medico, indice nao numerico")
            << "true" << QByteArray("Dr. Único\r\n") << "um" << QString() << true;
        // The byte order mark must not end up in the name. The literal is split after \xBF because
        // a hexadecimal escape takes all the hex digits that follow, and the "D" of "Dra." is one.
        QTest::newRow("utf-8 com BOM") << "true"
                                       << QByteArray("\xEF\xBB\xBF"
                                                     "Dra. Ção\r\nDr. B\r\n")
                                       << "0" << QStringLiteral("Dra. Ção") << false;
        QTest::newRow("arquivo vazio") << "true" << QByteArray() << "0" << QString() << true;
        QTest::newRow("sem arquivo") << "true" << QByteArray("-") << "0" << QString() << true;
    }
    void assinatura() {
        QFETCH(QString, incluir);
        QFETCH(QByteArray, arquivo);
        QFETCH(QString, indice);
        QFETCH(QString, medico);
        QFETCH(bool, aviso);
        // The "-" tells a missing file from an empty one, which is a row of its own.
        if (arquivo != "-")
            gravaArquivo(pasta->arquivo(QStringLiteral("medicos.dat")), arquivo); // any letter case
        AssinaturaIncluir = incluir;
        MedicoSelecionadoIndex = indice;
        rtf_string = QStringLiteral("x");
        Gera_Assinatura();
        QString esperado = QStringLiteral("x");
        // Switched on without a name, the signature still appends its right-aligned paragraph,
        // just empty; the phrase and the bold appear only with a name.
        if (incluir == QLatin1String("true"))
            esperado += medico.isEmpty() ? QStringLiteral(R"(\par\par\qr\par\pard)")
                                         : QStringLiteral(R"(\par\par\qr\par Médico responsável:  \b )") +
                                               medico + QStringLiteral(R"( \b0 \par\pard)");
        QCOMPARE(rtf_string, esperado);
        QCOMPARE(avisos, aviso ? QStringList{Mensagem_Assinatura_sem_Medico} : QStringList());
    }

    void listaDeMedicos() {
        // The three kinds of line ending are accepted, even mixed in one file.
        QCOMPARE(Divide_Linhas_da_Lista(QStringLiteral("a\r\nb\nc\rd")), (QStringList{"a", "b", "c", "d"}));
        // An empty line in the middle keeps its place, or the indexes after it would shift; the
        // ending of the last line does not start another one.
        QCOMPARE(Divide_Linhas_da_Lista(QStringLiteral("a\r\n\r\nb\r\n")), (QStringList{"a", "", "b"}));
        // One line ending alone is one empty line, while an empty text, below, has no lines.
        QCOMPARE(Divide_Linhas_da_Lista(QStringLiteral("\r\n")), QStringList{QString()});
        QCOMPARE(Divide_Linhas_da_Lista(QString()), QStringList());

        QVERIFY(Grava_Lista_de_Medicos(MedicosDoWindows));
        // The list is written as UTF-8 without a byte order mark, with \r\n after each line,
        // including the empty one.
        QCOMPARE(leArquivo(pasta->arquivo(QStringLiteral("MEDICOS.DAT"))),
                 QStringLiteral("Dr. João Conceição, CRM 5.555\r\nDra. Inês Müller, CRM 12.345\r\n\r\nDr. "
                                "Último\r\n")
                     .toUtf8());
        QCOMPARE(Le_Lista_de_Medicos(), MedicosDoWindows);
    }

    // What another user plants under the physicians list's name reads as no
    // list, without waiting (the layer logs it); saving the list puts a file
    // of ours in its place, and nothing outside the folder changes.
    void listaDeMedicosPlantada_data() { linhasDePlantio(); }
    void listaDeMedicosPlantada() {
        QFETCH(Plantio, plantio);
        const QString arquivo = pasta->arquivo(QStringLiteral("MEDICOS.DAT"));
        const Plantado plantado(plantio, arquivo);
        {
            // Covers the read alone: the block ends before the log and the save are checked.
            const Vigia vigia("reading the physicians list");
            QCOMPARE(Le_Lista_de_Medicos(), QStringList());
        }
        QVERIFY(QString::fromUtf8(leArquivo(pasta->arquivo(QStringLiteral("SOLVAN_LOG.LOG"))))
                    .contains(QStringLiteral("Erro: \"%1\"").arg(arquivo)));
        QVERIFY(Grava_Lista_de_Medicos(MedicosDoWindows));
        // The save must replace what sits under the name; writing through a link would change the
        // file outside the folder.
        QVERIFY(plantado.foraIntacto());
        QVERIFY(!QFileInfo(arquivo).isSymLink());
        QCOMPARE(Le_Lista_de_Medicos(), MedicosDoWindows);
    }

    void tagsOcultas() {
        rtf_string = QStringLiteral("x");
        Insere_Tags_no_Texto(QStringLiteral(" #nodulo_mamario #cisto_mamario"));
        // The control word \v hides text until \v0. Its closing blank is followed by the one that
        // starts the tags, hence two.
        QCOMPARE(rtf_string, QStringLiteral(R"(x\v  #nodulo_mamario #cisto_mamario\v0 )"));
    }

    void seteBits_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QByteArray>("rtf");
        // The input is already RTF: commands, braces and existing escapes must pass through and
        // not be escaped a second time.
        QTest::newRow("ascii e comandos intactos")
            << R"({\b x\b0}\'e3\u8212?)" << QByteArray(R"({\b x\b0}\'e3\u8212?)");
        QTest::newRow("acento do Windows-1252") << "\\cf3 CONCLUSÃO:" << QByteArray(R"(\cf3 CONCLUS\'c3O:)");
        QTest::newRow("sobrescrito") << "10 cm³" << QByteArray(R"(10 cm\'b3)");
        // In Windows-1252 the dash is byte 0x96 and the euro 0x80, places where Latin-1 has
        // control codes, so a Latin-1 conversion would not do.
        QTest::newRow("travessao e euro nos 0x80") << "– €" << QByteArray(R"(\'96 \'80)");
        QTest::newRow("grego") << "Ω" << QByteArray(R"(\u937?)");
        // RTF takes the number as a signed 16-bit value: 0xF000 is 61440, and 61440 - 65536 =
        // -4096.
        QTest::newRow("acima de 32767 negativo") << QString(QChar(0xF000)) << QByteArray(R"(\u-4096?)");
        // U+1F600 is written as its two UTF-16 halves, 0xD83D and 0xDE00. Both are above 32767, so
        // they become 55357 - 65536 = -10179 and 56832 - 65536 = -8704.
        QTest::newRow("fora do plano basico")
            << QString::fromUcs4(U"\U0001F600") << QByteArray(R"(\u-10179?\u-8704?)");
    }
    void seteBits() {
        QFETCH(QString, texto);
        QTEST(RTF_em_7_Bits(texto), "rtf");
    }

    // A whole default report start in 7 bits: prolog, body format,
    // heading and signature, nothing beyond ASCII left.
    void laudoInteiroEmSeteBits() {
        // The \xE9 is a lone Windows-1252 "é", invalid as UTF-8. There is one physician and the
        // index is still -1, so this name signs without being selected.
        gravaArquivo(pasta->arquivo(QStringLiteral("MEDICOS.DAT")), "Dr. Jos\xE9\r\n");
        AssinaturaIncluir = QStringLiteral("true");
        Insere_Parametros_Iniciais_do_Texto();
        Insere_Parametros_Iniciais_do_Texto_do_Laudo();
        Gera_Custom_Conclusao();
        Gera_Assinatura();
        const QByteArray rtf = RTF_em_7_Bits(rtf_string);
        // The cast matters: where char is signed, a byte such as 0xE9 is negative and would pass
        // the comparison.
        QVERIFY(std::all_of(rtf.cbegin(), rtf.cend(), [](char c) { return uchar(c) < 0x80; }));
        QVERIFY(rtf.endsWith(
            R"(\par\par \b \cf3 CONCLUS\'c3O:\cf0\cf2\b0 \par\par\qr\par M\'e9dico respons\'e1vel:  )"
            R"(\b Dr. Jos\'e9 \b0 \par\pard)"));
        QVERIFY(rtf.startsWith(PrologoPadrao.toLatin1() + R"(\pard\sl276\f0\fs24 )"));
    }
};

QTEST_GUILESS_MAIN(TstAcumuladorRTF)
#include "tst_acumuladorrtf.moc"
