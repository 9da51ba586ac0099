/*
 * Drives the mammography settings dialog as a user would and checks what reaches the controls, the
 * settings file, the settings variables and the footer. Each test gets a fresh temporary folder
 * and variables read from it, so the program-wide settings and the flag that says they were
 * applied start from the same point. A test may first write a file and read it; it then opens the
 * dialog, changes controls, and saves or closes. Answers to message boxes must be queued before
 * the click that raises them, because a box is answered while that click is still running.
 */
#include "Forms_Compartilhados/ConfiguracoesMamografia.h"
#include "Forms_Compartilhados/DialogoDeConfiguracoesEmTeste.h"
#include "Forms_Compartilhados/ui/EditorDeRodape.h"
#include "Forms_Compartilhados/ui/FormConfigMamografia.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Plataforma/ui/VistaDeTexto.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/ui/ListaDeParagrafos.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// The tests compare the whole list of messages with this one text, so an extra box fails them just
// as a wrong wording does.
const QString PerguntaDeGravacao = QStringLiteral("Gravar as alterações efetuadas?");
const QString Fixture = QStringLiteral("configuracoes/mamografia/Solvan_ZA_windows1252.ini");

// The literals hold accented letters as UTF-8 bytes. Read as Latin-1, "ç" would become two
// characters and no caption, message or object name with an accent would match.
QString n(const char *texto) {
    return QString::fromUtf8(texto);
}

ListaDeParagrafos *lista(const QWidget &d) {
    return controle<ListaDeParagrafos>(d, QStringLiteral("lbOrdemDosParagrafosMamografia"));
}

// Builds the stored form of a paragraph order: a copy of the report's paragraph names is
// rearranged by the callback and joined with "*". With names A, B, C and a callback doing move(2,
// 0), the result is "C*A*B".
QString ordemCom(const std::function<void(QStringList &)> &muda) {
    QStringList nomes = Paragrafos_do_Laudo(Exame_Mamografia());
    muda(nomes);
    return nomes.join(QLatin1Char('*'));
}

// The checked controls of the designed state and of the factory reset.
const QStringList EstadoPadrao = [] {
    // Two radio buttons differ by an underscore alone: rbMamografiaUsarSuperoLateral, checked
    // here, and rbMamografiaUsarSupero_Lateral, its alternative, which gravaPeloDialogo clicks.
    QStringList nomes = {"cbIncluirTitulo",
                         "rbMamografiaNaoCitarPadraoDeDensidadeNaConclusao",
                         "rbMamografiaReferirTecnica",
                         "chbMamografiaIncluirSubtituloTecnicaDoExame",
                         "rbMamografiaReferirMotivoDoExame",
                         "chbMamografiaIncluirSubtituloMotivoDoExame",
                         "rbConfigGeraisNaoSaltarLinhas",
                         "rbSempreCitarPeleESubcutaneo",
                         "rbMamografiaUsarSuperoLateral"};
    // QStringList equality goes position by position, so the names are sorted; the order in which
    // they are written above then does not matter.
    nomes.sort();
    return nomes;
}();

// The ten conclusion edits with the settings they show.
const std::pair<const char *, QString *> Conclusoes[] = {
    {"edtConclusaoPreferidaAusenciaDeSinaisSuspeitos", &ConclusaoPreferidaAusenciaDeSinaisSuspeitos},
    {"edtConclusaoPreferidaNodulo", &ConclusaoPreferidaNodulo},
    {"edtConclusaoPreferidaImplantes", &ConclusaoPreferidaImplantes_Mamografia},
    {"edtConclusaoPreferidaMastectomia", &ConclusaoPreferidaMastectomia_Mamografia},
    {"edtConclusaoPreferidaMultiplosNodulos", &ConclusaoPreferidaMultiplosNodulos_Mamografia},
    {"edtConclusaoPreferidaMamografiaNormal", &ConclusaoPreferidaMamografiaNormal},
    {"edtConclusaoPreferidaAchadosRadiologicosBenignos", &ConclusaoPreferidaAchadosRadiologicosBenignos},
    {"edtConclusaoPreferidaMamasDeAltaDensidade", &ConclusaoPreferidaMamasDeAltaDensidade},
    {"edtConclusaoPreferidaMamasDensas", &ConclusaoPreferidaMamasDensas},
    {"edtConclusaoPreferidaMamasLipossubstituídas", &ConclusaoPreferidaMamasLipossubstituidas},
};

} // namespace

// Qt Test runs init and cleanup around each test function and around each of its data rows, so
// rows do not see each other's files. The settings are global variables and outlive the folder; it
// is the reading in init that brings them back.
class TstFormConfigMamografia : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    // Asked anew on each call, because init replaces the folder. A path does not mean a file: a
    // new folder has none, which fecharSemMudar and fecharDepoisDeMudar rely on.
    QString principal() const { return pasta->arquivo(QStringLiteral("Solvan_ZA.ini")); }
    // Replaces the defaults read by init with stored values. The copy must precede the reading, or
    // the variables would keep the defaults. QFile::copy refuses an existing target, so call this
    // before anything writes the main file.
    void copiaFixture() {
        QVERIFY(QFile::copy(dadoDeTeste(Fixture), principal()));
        Le_Configuracoes_do_Exame(Exame_Mamografia());
    }
    // Uses show() because exec() would not return until the dialog closed, leaving no chance to
    // touch the controls. The footer is loaded during this opening, so its links have to be in
    // place before the call.
    static void abre(TFormConfigMamografia &dialogo) {
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    }

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }
    // The folder has to exist before the reading: with no file in it, the reading gives the
    // default values that the tests start from.
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Exame(Exame_Mamografia());
        // Raised so that a test can see a save lower it, and see a close without saving leave it
        // alone.
        Configuracoes_Mamografia_ja_foram_aplicadas = true;
    }
    // The assignment in init would build the next folder before destroying the previous one;
    // dropping it here means that two never exist at once.
    void cleanup() { pasta.reset(); }

    // The dialog is not shown here, so the checked controls are those of its design, before any
    // stored setting is loaded into them.
    void aparencia() {
        TFormConfigMamografia dialogo;
        QCOMPARE(dialogo.windowTitle(), n("Solvan - Configurações de Mamografia"));
        QCOMPARE(controle<QLabel>(dialogo, "lblCabecalho")->text(),
                 n("Solvan - Configurações de Mamografia"));
        QCOMPARE(botao(dialogo, "btResetarConfiguracoes")->text(), n("Resetar configurações"));
        QCOMPARE(botao(dialogo, "btResetarConfiguracoes")->toolTip(),
                 n("Limpa as configurações e remarca as opções padrão"));
        QCOMPARE(botao(dialogo, "btGravarConfiguracoes")->text(), n("Gravar e fechar"));
        QCOMPARE(botao(dialogo, "btGravarConfiguracoes")->toolTip(), n("Salva as configurações atuais"));
        // The two spaces after "conjugar" are part of the caption that is compared.
        QCOMPARE(botao(dialogo, "chbConjugarMamografiasComUltrassom")->text(),
                 n("conjugar  mamografias com ultrassonografia"));
        QCOMPARE(botao(dialogo, "rbMamografiaUsarSupero_Lateral")->text(),
                 n("quadrante súpero-lateral, súpero-medial, ínfero-medial, etc"));
        for (const auto &[nome, configuracao] : Conclusoes)
            QVERIFY(dialogo.findChild<QLineEdit *>(QString::fromUtf8(nome)));
        QVERIFY(dialogo.findChild<QScrollArea *>(QStringLiteral("ScrollBox1")));
        QCOMPARE(marcados(dialogo), EstadoPadrao); // designed state before opening
        // The footer editor of MAMOG.PLD stands in its group.
        QVERIFY(controle<QGroupBox>(dialogo, "gbTextoOpcionalPosLaudo")->isVisibleTo(&dialogo));
        const EditorDeRodape *editor = dialogo.findChild<EditorDeRodape *>();
        QVERIFY(editor);
        QCOMPARE(editor->codigoDoExame(), QStringLiteral("MAMOG"));
    }

    // The whole road: controls changed by the user, "Gravar e fechar",
    // "Sim": the section in the file, the settings in force, the exam form
    // applying them, the footer saved after the settings.
    void gravaPeloDialogo() {
        // A section that the dialog does not own goes in first. It is found intact at the head of
        // the file after the save, which shows that saving one section leaves the others alone.
        gravaArquivo(principal(), "[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\n");
        Le_Configuracoes_do_Arquivo_INI();
        // Locals are destroyed in reverse order, so the dialog goes before the services and the
        // tab widget it was given.
        QTabWidget PageControl2;
        ServicosDaJanelaPrincipal servicos(PageControl2);
        // Shares the flag with the dialog's save. Its aplicacoes counter shows at the end that the
        // save led to exactly one more application of the settings.
        auto *formulario = new FormularioDeExame(Configuracoes_Mamografia_ja_foram_aplicadas);
        servicos.AddTabsheet(QStringLiteral("Mamografia"), QStringLiteral("tp_Mamografia"), formulario);
        PageControl2.show();
        QVERIFY(QTest::qWaitForWindowExposed(&PageControl2));

        RespostasDeDialogos respostas;
        // Queued now because the question is asked inside the click on "Gravar e fechar", when no
        // statement of this test can run.
        respostas.responde(mrYes);
        RodapeDeTeste rodape;
        TFormConfigMamografia dialogo(&servicos, &PageControl2);
        // The links must be set before the dialog opens, since opening is what calls "carrega".
        // The widget has no delete here: it becomes a child of the dialog's group box, as
        // rodapeMarcaAlteracao checks.
        dialogo.Define_Editor_de_Rodape(new QWidget, rodape.ligacao(principal()));
        abre(dialogo);
        // Filling the controls from the settings must not count as a change, or each opening would
        // end with the save question.
        QVERIFY(!dialogo.Configuracoes_Alteradas());
        QCOMPARE(rodape.chamadas, QStringList{"carrega"});

        QLineEdit *titulo = edicao(dialogo, "edtTitulo");
        titulo->selectAll();
        QTest::keyClicks(titulo, QStringLiteral("MAMOGRAFIA DIGITAL"));
        // The radio buttons switch their groups. The two check boxes are toggled: the subtitle of
        // the exam's reason starts checked and ends as "false" in the file, and the conjugation
        // starts unchecked and ends as "true".
        for (const char *nome :
             {"rbMamografiaCitarPadraoDeDensidadeNaConclusao", "rbMamografiaNaoReferirTecnica",
              "chbMamografiaIncluirSubtituloMotivoDoExame", "rbConfigGeraisSaltarLinhas",
              "rbCitarPeleESubcutaneoSomenteSePatologico", "rbMamografiaUsarSupero_Lateral",
              "chbConjugarMamografiasComUltrassom"})
            botao(dialogo, QString::fromLatin1(nome))->click();
        // Not citing the technique puts its subtitle box out of reach but does not clear it: the
        // file below still gets MamografiaIncluirSubtituloTecnicaDoExame=true.
        QVERIFY(!botao(dialogo, "chbMamografiaIncluirSubtituloTecnicaDoExame")->isEnabled());
        QLineEdit *adiposas = edicao(dialogo, n("edtConclusaoPreferidaMamasLipossubstituídas"));
        adiposas->selectAll();
        adiposas->insert(QStringLiteral("Mamas adiposas.")); // as typed
        ListaDeParagrafos *ordem = lista(dialogo);
        // Drags the last of the nineteen paragraphs (index 18) onto the first. The expected order
        // is built below with the matching move(18, 0).
        QVERIFY(ordem->move(ordem->visualItemRect(ordem->item(18)).center(),
                            ordem->visualItemRect(ordem->item(0)).center()));
        QVERIFY(dialogo.Configuracoes_Alteradas());
        // Nothing in force changes before the save.
        QCOMPARE(TituloMamografia, QStringLiteral("Mamografia"));
        QCOMPARE(ConjugarMamografiasComUltrassom, QStringLiteral("false"));

        // Taken right before the click, because showing the tab may already have applied the
        // settings; what counts is the difference.
        const int aplicacoes = formulario->aplicacoes;
        botao(dialogo, "btGravarConfiguracoes")->click();

        QCOMPARE(respostas.mensagens(), QStringList{PerguntaDeGravacao});
        const PedidoDeDialogo &pergunta = respostas.pedidos().first();
        QCOMPARE(pergunta.titulo, n("Confirmação"));
        QCOMPARE(pergunta.botoes, (QStringList{"Sim", n("Não")}));
        // Index 1 is "Não", so pressing Enter without reading the question does not save.
        QCOMPARE(pergunta.botaoPadrao, 1);
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
        QVERIFY(!dialogo.Configuracoes_Alteradas());

        const QString ordemGravada = ordemCom([](QStringList &l) { l.move(18, 0); });
        // The section is compared as a whole, which fixes the order of the keys, the CRLF line
        // ends and the values of the controls left untouched. The key
        // ConclusaoPreferidaMamasLipossubstituídas carries an accent that its variable's name
        // lacks.
        QCOMPARE(
            secaoDoArquivo(principal(), QStringLiteral("ConfiguracoesMamografia")),
            n("[ConfiguracoesMamografia]\r\n"
              "IncluirTituloMamografia=true\r\n"
              "ConjugarMamografiasComUltrassom=true\r\n"
              "TituloMamografia=MAMOGRAFIA DIGITAL\r\n"
              "ConclusaoPreferidaAusenciaDeSinaisSuspeitos=Ausência de sinais radiográficos sugestivos de "
              "malignidade.\r\n"
              "ConclusaoPreferidaImplantes_Mamografia=Implantes sem evidências de rotura.\r\n"
              "ConclusaoPreferidaMastectomia_Mamografia=Controle pós mastectomia.\r\n"
              "ConclusaoPreferidaNodulo=Nódulo\r\n"
              "ConclusaoPreferidaMultiplosNodulos_Mamografia=Nódulos\r\n"
              "ConclusaoPreferidaMamografiaNormal=Estudo radiográfico das mamas dentro dos limites da "
              "normalidade.\r\n"
              "MamografiaCitarPadraoDeDensidadeNaConclusao=true\r\n"
              "MamografiaNaoReferirTecnica=true\r\n"
              "MamografiaNaoReferirMotivoDoExame=false\r\n"
              "SaltarLinhasMamografia=true\r\n"
              "ConclusaoPreferidaAchadosRadiologicosBenignos=Achados radiológicos benignos.\r\n"
              "ConclusaoPreferidaMamasDensas=Mamas densas.\r\n"
              "MamografiaIncluirSubtituloMotivoDoExame=false\r\n"
              "MamografiaIncluirSubtituloTecnicaDoExame=true\r\n"
              "ConclusaoPreferidaMamasLipossubstituídas=Mamas adiposas.\r\n"
              "Ordem_dos_Paragrafos_Mamografia=") +
                ordemGravada +
                n("\r\n"
                  "MamografiaUsarSuperoLateral=false\r\n"
                  "ConclusaoPreferidaMamasDeAltaDensidade=Ausência de alterações radiográficas "
                  "significativas, mas a alta densidade glandular pode limitar a visibilização de eventuais "
                  "lesões.\r\n"
                  "SempreCitarPeleESubcutaneo=false\r\n"));
        QVERIFY(leArquivo(principal()).startsWith("[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\n"));

        // In force at once, and what a new reading gives.
        const QStringList emVigor = Valores_das_Configuracoes_do_Exame(Exame_Mamografia());
        QCOMPARE(TituloMamografia, QStringLiteral("MAMOGRAFIA DIGITAL"));
        QCOMPARE(Ordem_dos_Paragrafos_Mamografia, ordemGravada);
        // Derived from SaltarLinhasMamografia: "true" gives two paragraph breaks, the default
        // gives one. The save must recompute it, not just store the key.
        QCOMPARE(SLMmg, QStringLiteral("\\par\\par "));
        // Reading the file back must give the same values; a key written in a form that the reader
        // takes differently would show up here.
        Le_Configuracoes_do_Exame(Exame_Mamografia());
        QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_Mamografia()), emVigor);

        // The footer is written after the settings.
        QCOMPARE(rodape.chamadas, (QStringList{"carrega", "grava"}));
        QVERIFY(rodape.arquivoGravadoAntes);
        // Looked at before the event loop runs again: the repaint that applies the settings to the
        // exam form is still to come, and the next line waits for it.
        QVERIFY(!Configuracoes_Mamografia_ja_foram_aplicadas);
        QTRY_COMPARE(formulario->aplicacoes, aplicacoes + 1); // the main window was made to repaint
    }

    // The stored settings as the dialog shows them.
    void aberturaMostraOQueEstaGravado() {
        // The stored values have to be in the variables before the dialog is built and opened.
        copiaFixture();
        RespostasDeDialogos respostas;
        TFormConfigMamografia dialogo;
        abre(dialogo);
        // Neither cbIncluirTitulo nor the two subtitle boxes are here: in this file they are off,
        // unlike in the default state.
        QStringList esperados = {
            "chbConjugarMamografiasComUltrassom", "rbMamografiaCitarPadraoDeDensidadeNaConclusao",
            "rbMamografiaNaoReferirTecnica",      "rbMamografiaNaoReferirMotivoDoExame",
            "rbConfigGeraisSaltarLinhas",         "rbCitarPeleESubcutaneoSomenteSePatologico",
            "rbMamografiaUsarSupero_Lateral"};
        esperados.sort();
        QCOMPARE(marcados(dialogo), esperados);
        // "não descrever" leaves the subtitles out of reach; no title, no
        // title text to edit (it keeps the stored one).
        QVERIFY(!botao(dialogo, "chbMamografiaIncluirSubtituloTecnicaDoExame")->isEnabled());
        QVERIFY(!botao(dialogo, "chbMamografiaIncluirSubtituloMotivoDoExame")->isEnabled());
        QVERIFY(!edicao(dialogo, "edtTitulo")->isEnabled());
        QCOMPARE(edicao(dialogo, "edtTitulo")->text(), QStringLiteral("Mamografia digital"));
        for (const auto &[nome, configuracao] : Conclusoes)
            QCOMPARE(edicao(dialogo, QString::fromUtf8(nome))->text(), *configuracao);
        // One value is given literally. The loop above compares the dialog with the variables, and
        // both would follow a wrong reading or a wrong decoding of the accents.
        QCOMPARE(edicao(dialogo, "edtConclusaoPreferidaImplantes")->text(), n("Implantes íntegros."));
        QCOMPARE(lista(dialogo)->nomes().join(QLatin1Char('*')), Ordem_dos_Paragrafos_Mamografia);
        QVERIFY(!dialogo.Configuracoes_Alteradas());
        QVERIFY(respostas.pedidos().isEmpty());
        QCOMPARE(dialogo.focusWidget(), botao(dialogo, "cbIncluirTitulo"));
        QCOMPARE(controle<QScrollArea>(dialogo, "ScrollBox1")->verticalScrollBar()->value(), 0);
    }

    // Saving what was shown, unchanged, stores what was read.
    void gravarSemMudarNadaGuardaOMesmo_data() {
        // The first row has no settings file and runs on the defaults; the second runs on a stored
        // one.
        QTest::addColumn<bool>("doWindows");
        QTest::newRow("padrões") << false;
        QTest::newRow("arquivo do Windows") << true;
    }
    void gravarSemMudarNadaGuardaOMesmo() {
        QFETCH(bool, doWindows);
        if (doWindows)
            copiaFixture();
        const QStringList lidos = Valores_das_Configuracoes_do_Exame(Exame_Mamografia());
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        TFormConfigMamografia dialogo;
        abre(dialogo);
        botao(dialogo, "btGravarConfiguracoes")->click();
        // The save button asks even when nothing was changed. It is closing the dialog that skips
        // the question in that case, as fecharSemMudar shows.
        QCOMPARE(respostas.mensagens(), QStringList{PerguntaDeGravacao});
        QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_Mamografia()), lidos);
        Le_Configuracoes_do_Exame(Exame_Mamografia());
        QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_Mamografia()), lidos);
    }

    // Opened and closed without a change: no question, nothing written.
    void fecharSemMudar() {
        RespostasDeDialogos respostas;
        RodapeDeTeste rodape;
        TFormConfigMamografia dialogo;
        dialogo.Define_Editor_de_Rodape(new QWidget, rodape.ligacao(principal()));
        abre(dialogo);
        dialogo.close();
        QVERIFY(!dialogo.isVisible());
        QVERIFY(respostas.pedidos().isEmpty());
        // The folder started without a main file, so its absence proves that nothing was written,
        // not even the defaults.
        QVERIFY(!QFile::exists(principal()));
        QCOMPARE(rodape.chamadas, QStringList{"carrega"});
        QVERIFY(Configuracoes_Mamografia_ja_foram_aplicadas);
    }

    // A change, then the window frame or Escape: the question first.
    void fecharDepoisDeMudar_data() {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("grava");
        QTest::newRow("moldura, Não") << false << mrNo << false;
        // Closing the question without an answer counts as "Não": the dialog closes and the edit
        // is dropped.
        QTest::newRow("moldura, pergunta fechada") << false << mrCancel << false;
        QTest::newRow("Escape, Não") << true << mrNo << false;
        QTest::newRow("moldura, Sim") << false << mrYes << true;
        QTest::newRow("Escape, Sim") << true << mrYes << true;
    }
    void fecharDepoisDeMudar() {
        QFETCH(bool, escape);
        QFETCH(int, resposta);
        QFETCH(bool, grava);
        RespostasDeDialogos respostas;
        respostas.responde(resposta);
        TFormConfigMamografia dialogo;
        abre(dialogo);
        // setText emits textChanged but not textEdited, so the question that follows shows that a
        // change made by code is noticed too.
        edicao(dialogo, "edtTitulo")->setText(QStringLiteral("Mamografia bilateral"));
        // Escape and the window frame reach a QDialog by different paths, a reject and a close
        // event; both have to pass through the same question.
        if (escape)
            QTest::keyClick(&dialogo, Qt::Key_Escape);
        else
            dialogo.close();
        QCOMPARE(respostas.mensagens(), QStringList{PerguntaDeGravacao});
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(dialogo.result(), grava ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(QFile::exists(principal()), grava);
        QCOMPARE(TituloMamografia,
                 grava ? QStringLiteral("Mamografia bilateral") : QStringLiteral("Mamografia"));
        QCOMPARE(Configuracoes_Mamografia_ja_foram_aplicadas, !grava);
    }

    // The factory reset fills the controls only: declined, nothing the
    // program uses has changed (the paragraph order included); saved, the
    // defaults are stored.
    void resetar_data() {
        QTest::addColumn<int>("resposta");
        QTest::newRow("Não") << mrNo;
        QTest::newRow("Sim") << mrYes;
    }
    void resetar() {
        QFETCH(int, resposta);
        // Starts from stored values that differ from the defaults; otherwise a reset would change
        // nothing and the comparisons below would prove nothing.
        copiaFixture();
        const QStringList antes = Valores_das_Configuracoes_do_Exame(Exame_Mamografia());
        const QString slAntes = SLMmg;
        const QByteArray arquivoAntes = leArquivo(principal());
        RespostasDeDialogos respostas;
        respostas.responde(resposta);
        RodapeDeTeste rodape;
        TFormConfigMamografia dialogo;
        dialogo.Define_Editor_de_Rodape(new QWidget, rodape.ligacao(principal()));
        abre(dialogo);
        botao(dialogo, "btResetarConfiguracoes")->click();

        QVERIFY(dialogo.Configuracoes_Alteradas());
        QCOMPARE(marcados(dialogo), EstadoPadrao);
        QVERIFY(edicao(dialogo, "edtTitulo")->isEnabled());
        QCOMPARE(edicao(dialogo, "edtTitulo")->text(), QStringLiteral("Mamografia"));
        // The default is looked up by the variable itself, so the pairs of control and setting
        // serve here without a second table of texts.
        for (const auto &[nome, configuracao] : Conclusoes)
            QCOMPARE(edicao(dialogo, QString::fromUtf8(nome))->text(),
                     Padrao_da_Configuracao_do_Exame(Exame_Mamografia(), *configuracao));
        QCOMPARE(lista(dialogo)->nomes(), Paragrafos_do_Laudo(Exame_Mamografia()));
        QCOMPARE(rodape.chamadas, (QStringList{"carrega", "esvazia"}));
        QVERIFY(botao(dialogo, "chbMamografiaIncluirSubtituloTecnicaDoExame")->isEnabled());
        // Nothing in force changes before the save.
        QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_Mamografia()), antes);
        // Makes sure that the stored paragraph order really differs from the default one, so that
        // the "unchanged" result above has meaning for it.
        QVERIFY(Ordem_dos_Paragrafos_Mamografia != Exame_Mamografia().ordemPadraoDosParagrafos.toString());
        QCOMPARE(controle<QScrollArea>(dialogo, "ScrollBox1")->verticalScrollBar()->value(), 0);

        dialogo.close();
        QCOMPARE(respostas.mensagens(), QStringList{PerguntaDeGravacao});
        // Declined: variables, derived spacing, file bytes and footer calls must all be as before
        // the reset.
        if (resposta == mrNo) {
            QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_Mamografia()), antes);
            QCOMPARE(SLMmg, slAntes);
            QCOMPARE(leArquivo(principal()), arquivoAntes);
            QCOMPARE(rodape.chamadas, (QStringList{"carrega", "esvazia"}));
            return;
        }
        // Accepted: each key holds its default at once, and again after the file is read back
        // below.
        for (const ChaveDeConfiguracao &c : Exame_Mamografia().chaves)
            QCOMPARE(*c.variavel, c.padrao.toString());
        QCOMPARE(SLMmg, QStringLiteral("\\par "));
        QCOMPARE(rodape.chamadas, (QStringList{"carrega", "esvazia", "grava"}));
        Le_Configuracoes_do_Exame(Exame_Mamografia());
        for (const ChaveDeConfiguracao &c : Exame_Mamografia().chaves)
            QCOMPARE(*c.variavel, c.padrao.toString());
    }

    // A file that cannot take the settings: the error is shown, the dialog
    // stays open with the edits, and the settings in force are those of
    // before.
    void falhaAoGravar() {
        // A folder under the file's name makes the write fail without touching permissions.
        QVERIFY(QDir(pasta->caminho()).mkdir(QStringLiteral("Solvan_ZA.ini"))); // cannot become a file
        const QStringList antes = Valores_das_Configuracoes_do_Exame(Exame_Mamografia());
        RespostasDeDialogos respostas;
        // Answers are used in the order queued: the first for the save question, the second for
        // the error box that follows it.
        respostas.responde(mrYes).responde(mrOk);
        RodapeDeTeste rodape;
        TFormConfigMamografia dialogo;
        dialogo.Define_Editor_de_Rodape(new QWidget, rodape.ligacao(principal()));
        abre(dialogo);
        edicao(dialogo, "edtTitulo")->setText(QStringLiteral("Outro"));
        // If the failed save left its values behind, SLMmg would be two paragraph breaks; the
        // check below expects one.
        botao(dialogo, "rbConfigGeraisSaltarLinhas")->click();
        botao(dialogo, "btGravarConfiguracoes")->click();

        QCOMPARE(respostas.pedidos().size(), 2);
        QCOMPARE(respostas.pedidos().at(1).tipo, TipoDeDialogo::Erro);
        QVERIFY(
            respostas.pedidos().at(1).mensagem.startsWith(n("Não foi possível gravar as configurações: ")));
        QVERIFY(dialogo.isVisible());
        QVERIFY(dialogo.Configuracoes_Alteradas());
        QCOMPARE(edicao(dialogo, "edtTitulo")->text(), QStringLiteral("Outro"));
        QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_Mamografia()), antes);
        QCOMPARE(SLMmg, QStringLiteral("\\par "));
        // No "grava": the footer is not written when the settings could not be.
        QCOMPARE(rodape.chamadas, QStringList{"carrega"});
        // The main settings were read again, so an exam form applies the
        // settings in force anew: those of before.
        QVERIFY(!Configuracoes_Mamografia_ja_foram_aplicadas);
    }

    // Only the footer's editor changed: the dialog counts as modified.
    void rodapeMarcaAlteracao() {
        RespostasDeDialogos respostas;
        respostas.responde(mrNo);
        TFormConfigMamografia dialogo;
        auto *editor = new QLineEdit;
        // The links are empty, so nothing is loaded or saved here; the test is about the mark
        // alone.
        dialogo.Define_Editor_de_Rodape(editor, {});
        // An editor supplied from outside has to report its edits through Marca_Alteracao; the
        // dialog does not watch it by itself. The dialog as context ends the connection with it.
        QObject::connect(editor, &QLineEdit::textEdited, &dialogo, [&dialogo] { dialogo.Marca_Alteracao(); });
        abre(dialogo);
        QVERIFY(controle<QGroupBox>(dialogo, "gbTextoOpcionalPosLaudo")->isVisible());
        QCOMPARE(editor->parentWidget(), controle<QGroupBox>(dialogo, "gbTextoOpcionalPosLaudo"));
        QTest::keyClicks(editor, QStringLiteral("Laudo revisado."));
        QVERIFY(dialogo.Configuracoes_Alteradas());
        dialogo.close();
        QCOMPARE(respostas.mensagens(), QStringList{PerguntaDeGravacao});
    }

    // The dialog's own footer editor is MAMOG.PLD's: loaded at the opening,
    // an edit marks the dialog modified, saved after the settings, emptied
    // by the factory reset (and the file keeps its text until a save).
    void rodapeMamog() {
        // Written before the dialog is built, because the editor loads its text at the opening.
        gravaArquivo(pasta->arquivo(QStringLiteral("MAMOG.PLD")), "{\\rtf1 Antigo}");
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        {
            TFormConfigMamografia dialogo;
            abre(dialogo);
            EditorDeRodape *editor = dialogo.findChild<EditorDeRodape *>();
            QVERIFY(editor->isVisible());
            QCOMPARE(Plataforma::textoSimples(editor->documento()), QStringLiteral("Antigo"));
            QVERIFY(!dialogo.Configuracoes_Alteradas());
            // The cursor stands at the start after loading, so typing "Novo " before "Antigo"
            // gives the "Novo Antigo" looked for in the file.
            QTest::keyClicks(editor->RichEdit1(), QStringLiteral("Novo "));
            QVERIFY(dialogo.Configuracoes_Alteradas());
            botao(dialogo, "btGravarConfiguracoes")->click();
        }
        QVERIFY(leArquivo(pasta->arquivo(QStringLiteral("MAMOG.PLD"))).contains("Novo Antigo"));
        QVERIFY(QFile::exists(principal()));

        respostas.responde(mrNo);
        // The bytes after the first save are the reference: the reset empties the editor, "Não" is
        // answered, and the file must still hold exactly these.
        const QByteArray gravado = leArquivo(pasta->arquivo(QStringLiteral("MAMOG.PLD")));
        TFormConfigMamografia dialogo;
        abre(dialogo);
        EditorDeRodape *editor = dialogo.findChild<EditorDeRodape *>();
        QCOMPARE(Plataforma::textoSimples(editor->documento()), QStringLiteral("Novo Antigo"));
        botao(dialogo, "btResetarConfiguracoes")->click();
        QVERIFY(editor->documento().corpoVazio());
        dialogo.close();
        QCOMPARE(leArquivo(pasta->arquivo(QStringLiteral("MAMOG.PLD"))), gravado);
    }

    // A press on the paragraph list counts as a change, as does a drag.
    void listaDeParagrafos() {
        TFormConfigMamografia dialogo;
        abre(dialogo);
        ListaDeParagrafos *ordem = lista(dialogo);
        QCOMPARE(ordem->count(), 19);
        // Item views take mouse events on their viewport, and visualItemRect gives coordinates in
        // it; a click sent to the list itself would not reach the item.
        QTest::mouseClick(ordem->viewport(), Qt::LeftButton, {},
                          ordem->visualItemRect(ordem->item(2)).center());
        QVERIFY(dialogo.Configuracoes_Alteradas());
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include that follows is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstFormConfigMamografia)
#include "tst_formconfigmamografia.moc"
