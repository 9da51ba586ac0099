/*
 * Drives the basic settings wizard through its own buttons and compares the previews, the values
 * it holds for each page, the files it writes and the questions it asks. Values go from the global
 * settings to the controls, from there to temporarias() when a page is left with "Avançar", and to
 * Solvan_ZA.ini only at the confirmed commit, after which the globals are read again.
 * RespostasDeDialogos has to be given its answers before the click that opens a dialog. Tests that
 * need a special starting value assign the global before they create the window.
 */
#include "Configuracoes/AssistenteDeConfiguracoes.h"
#include "Configuracoes/ui/FormAssistenteDeConfiguracoesZA.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Assistente = TFormAssistenteDeConfiguracoesZA;

// Compared character by character with the question shown before the commit, so a change of
// wording in the wizard has to be made here too.
const QString Confirma =
    QStringLiteral("Esse procedimento irá substituir as configurações anteriores pelas novas. Confirma?");

// The wizard with shortcuts for the tests: controls are found by name, and the pages are walked as
// a user would walk them.
class Janela : public Assistente {
public:
    Janela() : Assistente(nullptr, nullptr) {}
    // The default type is QAbstractButton because that is enough to click or read radio buttons,
    // check boxes and push buttons. Line edits and combo boxes need their type named, as in
    // c<QLineEdit>("edtOutraExpressao").
    template <typename T = QAbstractButton> T *c(const char *nome) const {
        return controle<T>(QString::fromLatin1(nome));
    }
    // Starts on the given page without passing through the earlier ones, so their values are not
    // stored on the way. A failed wait marks the test as failed but returns from this helper only.
    void abre(Pagina pagina = tpInicio) {
        mostraPagina(pagina);
        show();
        QVERIFY(QTest::qWaitForWindowExposed(this));
    }
    // "Avançar" until `pagina`.
    void avancaAte(Pagina pagina) {
        // Relies on the page values growing in the order of the pages and on each click moving on.
        // A page that refuses to be left would keep this loop going, so questions on the way need
        // an answer that lets the wizard pass. On the wanted page or a later one it does nothing.
        while (paginaAtual() < pagina)
            btAvancar->click();
    }
};

} // namespace

class TstFormAssistenteDeConfiguracoes : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    // The file does not exist when a test starts unless the test writes it, so its absence later
    // proves that nothing was saved.
    QString ini() const { return pasta->arquivo(QStringLiteral("Solvan_ZA.ini")); }

private slots:
    // The settings are read after the new folder is in place, so values that an earlier test
    // assigned to the globals do not carry over.
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        gravaArquivo(pasta->arquivo(QStringLiteral("SOLVAN.PRE")), "{\\rtf1 Modelo do assistente\\par}");
        Le_Configuracoes_do_Arquivo_INI();
        // Both flags start as true so that a test can tell a commit, which clears them, from a
        // wizard closed without one.
        Configuracoes_US_Mamas_ja_foram_aplicadas = true;
        Configuracoes_Mamografia_ja_foram_aplicadas = true;
    }
    void cleanup() { pasta.reset(); }

    void previaDaConclusao_data() {
        QTest::addColumn<QString>("cabecalho");
        QTest::addColumn<bool>("doisPontos");
        QTest::addColumn<bool>("maiusculas");
        QTest::addColumn<QString>("previa");
        QTest::newRow("dois pontos acrescentados")
            << "Impressão diagnóstica" << true << false << "Impressão diagnóstica:";
        QTest::newRow("maiúsculas acentuadas") << "Opinião" << true << true << "OPINIÃO:";
        // Without the final colon all colons go, not just the last one: "Nota: final:" becomes
        // "Nota final".
        QTest::newRow("sem dois pontos tira todos") << "Nota: final:" << false << false << "Nota final";
        // The text already has a colon, though not at its end, so none is added; only the first
        // letter changes, giving "A: b".
        QTest::newRow("dois pontos já presentes") << "a: b" << true << false << "A: b";
        // The capitals are lowered, accented ones too, and the first letter is raised again:
        // "CONCLUSÃO" becomes "Conclusão".
        QTest::newRow("minúsculas e primeira maiúscula") << "CONCLUSÃO" << false << false << "Conclusão";
    }
    void previaDaConclusao() {
        QFETCH(QString, cabecalho);
        QFETCH(bool, doisPontos);
        QFETCH(bool, maiusculas);
        QFETCH(QString, previa);
        QCOMPARE(Texto_da_Previa_da_Conclusao(cabecalho, doisPontos, maiusculas), previa);
    }

    // The previews follow the controls at once.
    void previasAcompanhamOsControles() {
        // Assigned before the window is created, so the box starts unchecked and the click further
        // down turns capitals on instead of off.
        TituloMaiusculas = QStringLiteral("false");
        Janela j;
        j.abre();
        QCOMPARE(j.lblPreviaDoTitulo->text(), QStringLiteral("Ultrassonografia das Mamas"));
        j.c("chbTituloMaiusculas")->click();
        j.c("chbTituloSublinhado")->click();
        j.c("rb16Titulo")->click();
        QCOMPARE(j.lblPreviaDoTitulo->text(), QStringLiteral("ULTRASSONOGRAFIA DAS MAMAS"));
        QVERIFY(j.lblPreviaDoTitulo->font().underline());
        QCOMPARE(j.lblPreviaDoTitulo->font().pointSize(), 16);

        // In the preview the tab is drawn as seven spaces before each paragraph, and the skipped
        // line as a second line break between paragraphs.
        j.c("chbIniciarParagrafosComTab")->click();
        j.c("chbSaltarLinhasEntreParagrafos")->click();
        QCOMPARE(
            j.lblPreviaDoLaudo->text(),
            QStringLiteral("       Mamas de morfologia normal e contornos regulares.\n\n"
                           "       Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado.\n\n"
                           "       Observa-se distribuição habitual do estroma."));

        // The free text field is enabled only while this option is checked; choosing "Opinião"
        // below must disable it again.
        j.c("rbOutraExpressao")->click();
        QVERIFY(j.c<QLineEdit>("edtOutraExpressao")->isEnabled());
        j.c<QLineEdit>("edtOutraExpressao")->setText(QStringLiteral("síntese"));
        // setChecked gives the same state whatever the box showed before, while a click would
        // switch off a box that starts checked.
        j.c<QCheckBox>("cbConclusaoMaiusculas")->setChecked(true);
        j.c<QCheckBox>("cbConclusaoDoisPontos")->setChecked(true);
        QCOMPARE(j.lblPreviaDaConclusao->text(), QStringLiteral("SÍNTESE:"));
        // Changing the expression keeps the other two choices, so the preview is still in capitals
        // and with a colon.
        j.c("rbOpiniao")->click();
        QVERIFY(!j.c<QLineEdit>("edtOutraExpressao")->isEnabled());
        QCOMPARE(j.lblPreviaDaConclusao->text(), QStringLiteral("OPINIÃO:"));
    }

    // "Voltar" keeps nothing of the page; "Avançar" keeps it.
    void voltarNaoGuardaNada() {
        TituloNegrito = QStringLiteral("true");
        Janela j;
        j.abre();
        j.avancaAte(Assistente::tpFormatacaoDoTitulo);
        // The box starts checked from the setting "true", so this click clears it. After "Voltar"
        // the stored value must still be "true".
        j.c("chbTituloNegrito")->click();
        j.btVoltar->click();
        QCOMPARE(j.paginaAtual(), Assistente::tpModoDeUsoPadrao);
        QCOMPARE(j.temporarias().tempTituloNegrito, QStringLiteral("true"));
        // The first click only returns to the title page. The second one leaves that page and
        // stores its cleared box as "false".
        j.btAvancar->click();
        j.btAvancar->click();
        QCOMPARE(j.temporarias().tempTituloNegrito, QStringLiteral("false"));
        QCOMPARE(TituloNegrito, QStringLiteral("true")); // the settings in force wait for the commit
    }

    // A stored size with no button leaves "12" checked, and "12" is kept.
    void tamanhoSemBotaoFica12() {
        TamanhoDaFonteTitulo = QStringLiteral("13");
        Janela j;
        j.abre();
        QVERIFY(j.c("rb12Titulo")->isChecked());
        // The size is stored when the title page is left, so the wizard has to reach the next page
        // before the value can be checked.
        j.avancaAte(Assistente::tpFormatacaoDoLaudo);
        QCOMPARE(j.temporarias().tempTamanhoDaFonteTitulo, QStringLiteral("12"));
    }

    // The commit writes its keys in order, in their sections, reads the
    // settings again and clears the exams' applied flags; "Finalizar" ends.
    void gravaAsChavesEmOrdem() {
        // "Síntese" has no option of its own, so it must appear in the field for another
        // expression and be written back unchanged.
        ConclusaoPreferida = QStringLiteral("Síntese");
        NomeDaFonteTitulo = QStringLiteral("Fonte Que Não Existe"); // falls back to the default
        RespostasDeDialogos respostas;
        // One answer is prepared because one question is expected, the confirmation of the commit.
        respostas.responde(mrYes);
        Janela j;
        j.abre();
        QCOMPARE(j.c<QLineEdit>("edtOutraExpressao")->text(), QStringLiteral("Síntese"));
        j.avancaAte(Assistente::tpModoDeUsoPadrao);
        // Independent mode has to be chosen before the templates are turned on. In parallel mode,
        // leaving the template page asks a question of its own, and the list of messages below
        // would then hold two entries.
        j.c("rbModoIndependente")->click();
        j.avancaAte(Assistente::tpFormatacaoDoTitulo);
        j.c("rb14Titulo")->click();
        j.avancaAte(Assistente::tpCabecalhoDosLaudos);
        j.c("rbInserirCabecalhosNosLaudos")->click();
        j.avancaAte(Assistente::tpUnidades);
        j.c("rbUsarCm")->click();
        j.c("rbUsarMlNosVolumes")->click();
        j.avancaAte(Assistente::tpTerminologiaEcogenicidade);
        j.c("rbConfigGeraisAnecoideSemAcento")->click();
        // The wizard is on the last data page here, so "Avançar" asks for the confirmation and,
        // with "Sim", writes the files and shows the closing page.
        j.btAvancar->click();

        QCOMPARE(respostas.mensagens(), QStringList{Confirma});
        QCOMPARE(j.paginaAtual(), Assistente::tpConclusao);
        // The list fixes both the order of the keys and their values. The size 14, cm, ml,
        // anecoide and SolvanEmModoParalelo=false come from the clicks above; the other values
        // come from the settings the wizard started with, and the unknown title font is written as
        // Calibri.
        QCOMPARE(linhasDaSecao(ini(), QStringLiteral("ConfiguracoesGerais")),
                 (QStringList{"NomeDaFonteTitulo=Calibri", "TamanhoDaFonteTitulo=14", "TituloItalico=false",
                              "TituloNegrito=true", "TituloSublinhado=false", "TituloMaiusculas=true",
                              "NomeDaFonte=Calibri", "TamanhoDaFonte=12", "LaudoEmItalico=false",
                              "IniciarParagrafosComTab=false", "ConclusaoPreferida=Síntese",
                              "ConclusaoMaiusculas=true", "ConclusaoNegrito=true", "ConclusaoDoisPontos=true",
                              "UnidadeAUsarNosFormularios=cm", "UnidadeAUsarParaVolumes=ml",
                              "TerminologiaPreferidaEcogenicidade=anecoide", "SolvanEmModoParalelo=false"}));
        QCOMPARE(linhasDaSecao(ini(), QStringLiteral("ConfiguracoesEditorDeLaudos")),
                 QStringList{"InserirCabecalhosNosLaudos=true"});
        QCOMPARE(linhasDaSecao(ini(), QStringLiteral("ConfiguracoesMamas")),
                 QStringList{"SaltarLinhasMamas=false"});
        QCOMPARE(linhasDaSecao(ini(), QStringLiteral("ConfiguracoesMamografia")),
                 QStringList{"SaltarLinhasMamografia=false"});
        // The wizard worked on temporary values until now, so the global shows cm only because the
        // file was read again after the writing.
        QCOMPARE(UnidadeAUsarNosFormularios, QStringLiteral("cm"));
        QCOMPARE(Indice_de_Divisao_mm_ou_cm, 1.0); // read again
        QVERIFY(!Configuracoes_US_Mamas_ja_foram_aplicadas);
        QVERIFY(!Configuracoes_Mamografia_ja_foram_aplicadas);
        QVERIFY(leArquivo(pasta->arquivo(QStringLiteral("SOLVAN.PRE"))).contains("Modelo do assistente"));

        // The last page recalls what was written.
        QStringList resumo;
        // Takes the labels of the one group with this title, in child order, so that the list
        // alternates between a caption and its value.
        for (const QGroupBox *grupo : j.PageControl1->currentWidget()->findChildren<QGroupBox *>())
            if (grupo->title() == u"Configurações gravadas")
                for (const QLabel *rotulo : grupo->findChildren<QLabel *>())
                    resumo << rotulo->text();
        // The summary describes the result and not the raw keys: ConclusaoPreferida=Síntese with
        // capitals and a colon reads "SÍNTESE:", and the title's three settings are joined into
        // one line.
        QCOMPARE(resumo, (QStringList{"Modo de uso padrão:", "Modo INDEPENDENTE",
                                      "Título dos laudos:", "Calibri 14, só letras maiúsculas, negrito",
                                      "Texto dos laudos:", "Calibri 12", "Conclusão dos laudos:",
                                      "\"SÍNTESE:\", em negrito", "Criar os laudos usando modelos:", "Sim",
                                      "Unidades de medida:", "cm nos formulários, ml nos volumes",
                                      "Ecogenicidade:", "hiper/hipo/anecoide"}));

        QVERIFY(!j.btVoltar->isEnabled());
        QCOMPARE(j.btAvancar->text(), QStringLiteral("Finalizar"));
        j.btAvancar->click();
        QVERIFY(!j.isVisible());
    }

    // The fonts go by the names word processors and the RIS know: a twin's
    // own name, stored by an older version, shows as the font it stands for.
    void fonteGemeaPeloNomeDoWord() {
        // The substitution can be seen only where the twin is installed and the real font is not,
        // so on other machines the test is skipped, not failed.
        if (QFontDatabase::hasFamily(QStringLiteral("Times New Roman")) ||
            !QFontDatabase::hasFamily(QStringLiteral("Liberation Serif")))
            QSKIP("sem Liberation Serif, ou com Times New Roman instalada");
        NomeDaFonte = QStringLiteral("Liberation Serif");
        Janela j;
        j.abre(Assistente::tpFormatacaoDoLaudo);
        auto *fontes = j.c<QComboBox>("JvFontComboBoxLaudo");
        QCOMPARE(fontes->currentText(), QStringLiteral("Times New Roman"));
        QVERIFY(fontes->findText(QStringLiteral("Arial")) >= 0);
        // A result of -1 means that the list does not offer the twin under its own name, so the
        // user cannot pick it and have that name stored.
        QCOMPARE(fontes->findText(QStringLiteral("Liberation Serif")), -1);
        j.hide();
    }

    // A declined commit stays on the last data page and writes nothing.
    void commitRecusadoNaoGrava() {
        RespostasDeDialogos respostas;
        respostas.responde(mrNo);
        Janela j;
        // The last data page is opened directly, so the next "Avançar" is already the commit.
        j.abre(Assistente::tpTerminologiaEcogenicidade);
        j.btAvancar->click();
        QCOMPARE(j.paginaAtual(), Assistente::tpTerminologiaEcogenicidade);
        QVERIFY(!QFile::exists(ini()));
        // The flag is cleared only by a commit, so it must still be true after the refusal.
        QVERIFY(Configuracoes_US_Mamas_ja_foram_aplicadas);
    }

    // Templates with the parallel mode ask first: "Sim" stays to review.
    void modeloNoModoParaleloPergunta_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<int>("pagina");
        // "Sim" means going back over the choices, so the page stays; "Não" goes on to the units
        // page.
        QTest::newRow("rever") << mrYes << int(Assistente::tpCabecalhoDosLaudos);
        QTest::newRow("seguir") << mrNo << int(Assistente::tpUnidades);
    }
    void modeloNoModoParaleloPergunta() {
        QFETCH(int, resposta);
        QFETCH(int, pagina);
        RespostasDeDialogos respostas;
        respostas.responde(resposta);
        Janela j;
        j.abre();
        // The mode page is passed without a click, so the starting parallel mode remains, and that
        // is what brings up the question.
        j.avancaAte(Assistente::tpCabecalhoDosLaudos);
        j.c("rbInserirCabecalhosNosLaudos")->click();
        QVERIFY(j.WPRichTextDoAssistente->isVisible());
        j.btAvancar->click();
        QCOMPARE(int(j.paginaAtual()), pagina);
        QCOMPARE(respostas.pedidos().size(), 1);
        QCOMPARE(respostas.pedidos()[0].titulo, QStringLiteral("ATENÇÃO"));
        // Only the end of the message is compared, with its line breaks in the order \n\r.
        QVERIFY(respostas.mensagens()[0].endsWith(
            QStringLiteral("\n\r\n\rDeseja rever as configurações escolhidas?")));
        // The page's values are stored only when it is really left. With mrYes the stored value is
        // still "false" although the option on the screen is already checked.
        QCOMPARE(j.temporarias().tempInserirCabecalhosNosLaudos,
                 resposta == mrYes ? QStringLiteral("false") : QStringLiteral("true"));
    }

    // The template page's "Abrir...", "Novo" and "Salvar como..." stand with
    // the editor while "Sim" is checked. An opened file replaces what the
    // editor shows; SOLVAN.PRE itself changes only with the commit.
    void comandosDoModelo_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("escolhe");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("corpo");
        QTest::newRow("abrir") << "btnCarregarModelo" << true << "Escolha o arquivo que deseja abrir:"
                               << "Modelo da clinica";
        // After a cancelled choice the editor must still show the template it had before.
        QTest::newRow("abrir cancelado")
            << "btnCarregarModelo" << false << "Escolha o arquivo que deseja abrir:"
            << "Modelo do assistente";
        QTest::newRow("salvar como") << "btnSalvarModelo" << true << "Escolha um local para gravar o modelo:"
                                     << "Modelo do assistente";
        QTest::newRow("novo") << "btnNovoModelo" << false << QString() << QString();
    }
    void comandosDoModelo() {
        QFETCH(QString, botao);
        QFETCH(bool, escolhe);
        QFETCH(QString, titulo);
        QFETCH(QString, corpo);
        QTemporaryDir destino;
        const QString arquivo = destino.filePath(QStringLiteral("Outro.rtf"));
        // Both "abrir" rows need a file to exist beforehand. In the "salvar como" row it must be
        // absent, so that the later check proves the button created it.
        if (botao == u"btnCarregarModelo")
            gravaArquivo(arquivo, "{\\rtf1 Modelo da clinica\\par}");
        RespostasDeDialogos respostas;
        QString tituloVisto;
        // "Novo" opens no file dialog, so this row prepares a message answer instead; tituloVisto
        // stays empty, as the row expects.
        if (botao == u"btnNovoModelo")
            respostas.responde(mrNo);
        else
            respostas.escolheArquivo(escolhe ? arquivo : QString(), 1, &tituloVisto);
        Janela j;
        j.abre();
        j.avancaAte(Assistente::tpCabecalhoDosLaudos);
        // The button must be hidden before the template option is chosen and visible right after
        // it, without leaving the page.
        QVERIFY(!j.c(qPrintable(botao))->isVisible());
        j.c("rbInserirCabecalhosNosLaudos")->click();
        QVERIFY(j.c(qPrintable(botao))->isVisible());
        j.c(qPrintable(botao))->click();

        QCOMPARE(tituloVisto, titulo);
        // Trimmed because the paragraph end in the RTF may leave a line break after the text.
        QCOMPARE(j.WPRichTextDoAssistente->documento().corpo()->toPlainText().trimmed(), corpo);
        if (botao == u"btnSalvarModelo")
            QVERIFY(leArquivo(arquivo).contains("Modelo do assistente"));
        // Whatever the editor shows or saves elsewhere, the program's own template must keep its
        // exact bytes, as no commit took place.
        QCOMPARE(leArquivo(pasta->arquivo(QStringLiteral("SOLVAN.PRE"))),
                 QByteArray("{\\rtf1 Modelo do assistente\\par}"));
    }

    // Closing asks only on the data pages.
    void fecharPergunta_data() {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<bool>("fecha");
        QTest::newRow("página de dados, não") << int(Assistente::tpUnidades) << mrNo << true << false;
        QTest::newRow("página de dados, sim") << int(Assistente::tpUnidades) << mrYes << true << true;
        // The prepared answer is mrNo although no question is expected. If one were asked here,
        // the window would stay open and the test would fail twice over, by the message and by the
        // visibility.
        QTest::newRow("início") << int(Assistente::tpInicio) << mrNo << false << true;
        QTest::newRow("conclusão") << int(Assistente::tpConclusao) << mrNo << false << true;
    }
    void fecharPergunta() {
        QFETCH(int, pagina);
        QFETCH(int, resposta);
        QFETCH(bool, pergunta);
        QFETCH(bool, fecha);
        RespostasDeDialogos respostas;
        respostas.responde(resposta);
        Janela j;
        j.abre(Assistente::Pagina(pagina));
        j.close();
        QCOMPARE(respostas.mensagens(),
                 pergunta ? QStringList{QStringLiteral(
                                "Deseja fechar a janela sem gravar as modificações efetuadas?")}
                          : QStringList{});
        // On a data page "Não" keeps the window open and "Sim" closes it without saving.
        QCOMPARE(j.isVisible(), !fecha);
        QVERIFY(Configuracoes_US_Mamas_ja_foram_aplicadas); // nothing committed
    }

    // Enter, as the keyboard delivers it (to the focused control), takes
    // each page's way on; nothing is written unless the commit is confirmed,
    // and the commit's own default is "Não".
    void enterSegueCadaPagina_data() {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("enters");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<int>("paginaFinal"); // -1: the wizard closed
        QTest::newRow("boas-vindas: mais tarde")
            << int(Assistente::tpPerguntaInicial) << 1 << QStringList{} << -1;
        // The first seven Enters lead from the presentation to the last data page and the eighth
        // asks for the confirmation. It is refused, so the wizard ends on that same page with one
        // message.
        QTest::newRow("da apresentação à confirmação, recusada pelo padrão")
            << int(Assistente::tpInicio) << 8 << QStringList{Confirma}
            << int(Assistente::tpTerminologiaEcogenicidade);
        QTest::newRow("conclusão: finaliza") << int(Assistente::tpConclusao) << 1 << QStringList{} << -1;
    }
    void enterSegueCadaPagina() {
        QFETCH(int, pagina);
        QFETCH(int, enters);
        QFETCH(int, paginaFinal);
        RespostasDeDialogos respostas;
        respostas.responde(mrNo);
        Janela j;
        j.abre(Assistente::Pagina(pagina));
        for (int i = 0; i < enters; ++i) {
            // The window must still be open before each key press; the index in the failure text
            // tells at which Enter it closed too early.
            QVERIFY2(j.isVisible(), qPrintable(QString::number(i)));
            QWidget *foco = j.focusWidget();
            // The widget with the focus may be missing or lie on a page that is no longer shown.
            // The key then goes to the window itself.
            QTest::keyClick(foco && foco->isVisible() ? foco : &j, Qt::Key_Return);
        }
        // QTEST compares with the data column of that name directly, which is why "mensagens" is
        // not fetched above.
        QTEST(respostas.mensagens(), "mensagens");
        // A final page of -1 means that the wizard has to be closed, and then the page is not
        // compared.
        QCOMPARE(j.isVisible(), paginaFinal >= 0);
        if (paginaFinal >= 0)
            QCOMPARE(int(j.paginaAtual()), paginaFinal);
        QVERIFY(!QFile::exists(ini()));
        // Nothing was saved, so nothing was read again: the exam forms keep
        // what they applied ("Finalizar" only repaints the main window).
        QVERIFY(Configuracoes_US_Mamas_ja_foram_aplicadas);
    }

    // "não exiba esse assistente novamente" says where to find it, closes,
    // and leaves an empty settings file when there was none.
    void naoExibirNovamente_data() {
        QTest::addColumn<QByteArray>("existente");
        QTest::addColumn<QByteArray>("depois");
        // With no file before, the result is a file holding a single line break. It has no
        // sections or keys, but it exists from then on.
        QTest::newRow("sem arquivo") << QByteArray() << QByteArray("\n");
        QTest::newRow("arquivo existente fica") << QByteArray("[ConfiguracoesGerais]\nTituloNegrito=false\n")
                                                << QByteArray("[ConfiguracoesGerais]\nTituloNegrito=false\n");
    }
    void naoExibirNovamente() {
        QFETCH(QByteArray, existente);
        QFETCH(QByteArray, depois);
        // An empty value means that no file is written at all, not that an empty one is created.
        if (!existente.isEmpty())
            gravaArquivo(ini(), existente);
        RespostasDeDialogos respostas;
        Janela j;
        j.abre(Assistente::tpPerguntaInicial);
        // This page offers no "Avançar"; one click on the check box shows the message and closes
        // the wizard.
        QVERIFY(!j.btAvancar->isVisible());
        j.chbNaoExibirAssistenteNovamente->click();
        QCOMPARE(respostas.mensagens(),
                 QStringList{QStringLiteral("Você pode acessar este assistente novamente usando o menu "
                                            "\"Configurações > Assistente de configurações básicas\"")});
        QVERIFY(!j.isVisible());
        // Compared byte by byte, so an existing file must keep its contents exactly, with no
        // section or key added.
        QCOMPARE(leArquivo(ini()), depois);
    }
};

// Supplies the main function with the application object that the widgets need. The include of the
// .moc file follows because the class with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TstFormAssistenteDeConfiguracoes)
#include "tst_formassistentedeconfiguracoes.moc"
