/*
 * Drives the breast ultrasound settings dialog as a user would and compares the controls, the INI
 * file and the global settings in force. The path under test runs from the file through
 * Le_Configuracoes_do_Exame to the globals, into the controls when the dialog opens, and back to
 * file and globals only after a confirmed save. RespostasDeDialogos answers and records the
 * message boxes, so it must exist before the step that raises one, with its answers queued in
 * order. The interlock between BI-RADS and "imagem nodular", the footer editor, the draggable
 * paragraph list and the ways of closing are covered too.
 */
#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/DialogoDeConfiguracoesEmTeste.h"
#include "Forms_Compartilhados/ui/EditorDeRodape.h"
#include "Forms_Compartilhados/ui/FormConfigMamas.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/ui/ListaDeParagrafos.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// Two notices for the two directions of the interlock. This one appears when "imagem nodular" is
// chosen while BI-RADS is on, and BI-RADS gives way; the other appears when BI-RADS is chosen
// while "imagem nodular" is on, and the expression gives way.
const QString MensagemBIRADSDesmarcada =
    QStringLiteral("O uso da terminologia BI-RADS não prevê o uso da expressão IMAGEM NODULAR.\r\n"
                   "A opção de uso da terminologia BI-RADS será desmarcada.");
const QString MensagemExpressaoAlterada =
    QStringLiteral("O uso da terminologia BI-RADS não prevê o uso da expressão IMAGEM NODULAR.\r\n"
                   "A expressão será alterada para NÓDULO.");
const QString PerguntaDeGravacao = QStringLiteral("Gravar as alterações efetuadas?");

ListaDeParagrafos *lista(const QWidget &d) {
    return controle<ListaDeParagrafos>(d, QStringLiteral("lbOrdemDosParagrafos"));
}

// Joins the default paragraph names after applying `muda`, with the separator of the stored value.
// The list is fresh on each call, so changes do not add up.
QString ordemCom(const std::function<void(QStringList &)> &muda) {
    QStringList nomes = Paragrafos_do_Laudo(Exame_US_Mamas());
    muda(nomes);
    return nomes.join(QLatin1Char('*'));
}

// The checked controls of the designed state and of the factory reset.
const QStringList EstadoPadrao = [] {
    // Sorted because it is compared as a whole with the result of marcados(); the expected lists
    // built inside the tests are sorted for the same reason. A control missing from this list is
    // expected to be unchecked.
    QStringList nomes = {"cbIncluirTituloUSMamas",          "chbConfigMamasCitarAxilas",
                         "chbConfigMamasCitarPele",         "chbMamasIncluirSubtituloMotivoDoExame",
                         "rbComparacaoAntesDaConclusao",    "rbConfigGeraisNaoSaltarLinhas",
                         "rbConfigMamasFrasePresenca",      "rbConfigMamasLocalizado",
                         "rbConfigMamasReferirNodulo",      "rbConfigMamasReferirQuadranteEHoras",
                         "rbMamasNaoReferirMotivoDoExame",  "rbMamasUsarSuperoLateral",
                         "rbUsMamasReferirCistosUmaMedida", "rbUsarTerminologiaBIRADS"};
    nomes.sort();
    return nomes;
}();

} // namespace

class TstFormConfigMamas : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    QString principal() const { return pasta->arquivo(QStringLiteral("Solvan_ZA.ini")); }
    // Writes the given keys and reads the settings again at once, since the dialog shows the
    // globals and not the file. Keys not given take their defaults. A failing QVERIFY leaves only
    // this helper, so the calling test runs on with the settings it had.
    void gravaNaSecao(const QList<std::pair<QString, QString>> &valores) {
        Plataforma::ArquivoIni ini(principal());
        for (const auto &[chave, valor] : valores)
            ini.WriteString(QStringLiteral("ConfiguracoesMamas"), chave, valor);
        QVERIFY(ini.UpdateFile());
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
    }
    // Waits until the window is really on screen, because the stored settings reach the controls
    // during opening. Before that the dialog still shows its designed state.
    static void abre(TFormConfigMamas &dialogo) {
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    }

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }
    // Reading in the empty folder puts the defaults in force, so no test inherits the globals of
    // the one before. The flag starts as true, as if the exam form had already applied the
    // settings; a save then shows by turning it false.
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        Configuracoes_US_Mamas_ja_foram_aplicadas = true;
    }
    void cleanup() { pasta.reset(); }

    void aparencia() {
        TFormConfigMamas dialogo;
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Solvan - Configurações US de Mamas"));
        QCOMPARE(botao(dialogo, "btResetarConfiguracoesMamas")->text(),
                 QStringLiteral("Resetar configurações"));
        QCOMPARE(botao(dialogo, "btResetarConfiguracoesMamas")->toolTip(),
                 QStringLiteral("Limpa as configurações e remarca as opções padrão"));
        QCOMPARE(botao(dialogo, "btGravarConfiguracoesMamas")->text(), QStringLiteral("Gravar e fechar"));
        QCOMPARE(botao(dialogo, "btGravarConfiguracoesMamas")->toolTip(),
                 QStringLiteral("Salva as configurações atuais"));
        QVERIFY(dialogo.findChild<QScrollArea *>(QStringLiteral("ScrollBox1")));
        // This state equals the one the factory reset must produce, so both are held against the
        // same list.
        QCOMPARE(marcados(dialogo), EstadoPadrao); // designed state before opening
        // The footer editor of MAMAS.PLD stands in its group.
        QVERIFY(controle<QGroupBox>(dialogo, "gbTextoOpcionalPosLaudo")->isVisibleTo(&dialogo));
        QVERIFY(dialogo.findChild<EditorDeRodape *>());
    }

    // The whole road: controls changed by the user, "Gravar e fechar",
    // "Sim": the section in the file, the settings in force, the exam form
    // applying them.
    void gravaPeloDialogo() {
        // Gives the file another section first, so that the end of the test can show that the save
        // left it alone.
        gravaArquivo(principal(), "[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\n");
        Le_Configuracoes_do_Arquivo_INI();
        QTabWidget PageControl2;
        ServicosDaJanelaPrincipal servicos(PageControl2);
        // Plays the exam form: it counts in aplicacoes how often it applies the settings, and the
        // flag tells it whether there is anything new to apply.
        auto *formulario = new FormularioDeExame(Configuracoes_US_Mamas_ja_foram_aplicadas);
        servicos.AddTabsheet(QStringLiteral("US de Mamas"), QStringLiteral("tp_US_Mamas"), formulario);
        PageControl2.show();
        QVERIFY(QTest::qWaitForWindowExposed(&PageControl2));

        RespostasDeDialogos respostas;
        // Queued in the order in which the dialogs appear: OK for the interlock notice raised by
        // the "imagem nodular" click, then "Sim" for the save question.
        respostas.responde(mrOk).responde(mrYes);
        TFormConfigMamas dialogo(&servicos, &PageControl2);
        abre(dialogo);
        QVERIFY(!dialogo.Configuracoes_Alteradas());

        QLineEdit *titulo = edicao(dialogo, "edtTituloUSMamas");
        titulo->selectAll();
        QTest::keyClicks(titulo, QStringLiteral("US MAMAS"));
        // Clicks toggle the check boxes, so the ones that start checked end up off:
        // chbConfigMamasCitarPele is stored as false, while chbConfigMamasCitarRegRetroareolares,
        // off by default, becomes true. Radio buttons switch off the other choice of their pair or
        // group.
        for (const char *nome :
             {"rbConfigGeraisSaltarLinhas", "rbMamasReferirMotivoDoExame",
              "chbMamasIncluirSubtituloMotivoDoExame", "rbConfigMamasReferirImagemNodular",
              "rbConfigMamasFraseObservase", "chbConfigMamasCitarPele",
              "chbConfigMamasCitarRegRetroareolares", "chbConfigMamasCitarPlanosMusculares",
              "rbConfigMamasSituado", "rbUsMamasReferirCistosDuasMedidas", "rbConfigMamasReferirHoras",
              "rbMamasUsarSupero_Lateral", "rbComparacaoAposAConclusao"})
            botao(dialogo, QString::fromLatin1(nome))->click();
        QLineEdit *nodulo = edicao(dialogo, "edtConclusaoPreferidaNoduloSolido");
        nodulo->selectAll();
        nodulo->insert(QStringLiteral("Nódulo sólido")); // as typed (keyClicks takes ASCII only)
        ListaDeParagrafos *ordem = lista(dialogo);
        // Drags the last of the ten names, "axilas", onto the first. The stored order below
        // therefore begins with "axilas" and the other nine keep their sequence.
        QVERIFY(ordem->move(ordem->visualItemRect(ordem->item(9)).center(),
                            ordem->visualItemRect(ordem->item(0)).center()));
        QVERIFY(dialogo.Configuracoes_Alteradas());
        // Nothing in force changes before the save.
        QCOMPARE(TituloUSMamas, QStringLiteral("Ultrassonografia de Mamas"));
        // Taken just before the save, because showing the form may already have made it apply the
        // settings. Only the increase counts.
        const int aplicacoes = formulario->aplicacoes;

        botao(dialogo, "btGravarConfiguracoesMamas")->click();

        QCOMPARE(respostas.mensagens(), (QStringList{MensagemBIRADSDesmarcada, PerguntaDeGravacao}));
        // The first request was the interlock notice, so the save question is at index 1.
        const PedidoDeDialogo &pergunta = respostas.pedidos().at(1);
        QCOMPARE(pergunta.titulo, QStringLiteral("Confirmação"));
        QCOMPARE(pergunta.botoes, (QStringList{"Sim", "Não"}));
        QCOMPARE(pergunta.botaoPadrao, 1);
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
        QVERIFY(!dialogo.Configuracoes_Alteradas());

        // The section is compared as exact text, so the sequence of the keys and the CR LF line
        // ends are part of what must hold. Untouched settings are written too, such as
        // ConfigMamasCitarAxilas. UsarTerminologiaBIRADS is false although its button was never
        // clicked: the interlock switched it off. The plural "Observam-se" was derived from the
        // one button for "Observa-se".
        QCOMPARE(
            secaoDoArquivo(principal(), QStringLiteral("ConfiguracoesMamas")),
            QStringLiteral("[ConfiguracoesMamas]\r\n"
                           "TituloUSMamas=US MAMAS\r\n"
                           "IncluirTituloUSMamas=true\r\n"
                           "MamasNaoReferirMotivoDoExame=false\r\n"
                           "MamasIncluirSubtituloMotivoDoExame=false\r\n"
                           "ConclusaoPreferidaCistosSimples=Cistos simples.\r\n"
                           "ConclusaoPreferidaCistoEspesso=Cisto de conteúdo espesso.\r\n"
                           "ConclusaoPreferidaNoduloSolido=Nódulo sólido\r\n"
                           "ConclusaoPreferidaImplantes=Implantes sem evidências de rotura.\r\n"
                           "ConclusaoPreferidaMastectomia=Controle pós mastectomia.\r\n"
                           "ConclusaoPreferidaMultiplosNodulos=Nódulos\r\n"
                           "Expressao_para_referir_topografia=situado\r\n"
                           "ReferirTopografiaUS_de_Mamas=horas\r\n"
                           "ConfigMamasCitarPele=false\r\n"
                           "ConfigMamasCitarRegRetroareolares=true\r\n"
                           "ConfigMamasCitarAxilas=true\r\n"
                           "ReferirCistosUmaMedida=false\r\n"
                           "SaltarLinhasMamas=true\r\n"
                           "ConclusaoPreferidaNormal=Exame sem anormalidades detectáveis pelo método.\r\n"
                           "MamaReferirImagemNodular=true\r\n"
                           "InicioPreferidoFraseMamasSingular=Observa-se\r\n"
                           "InicioPreferidoFraseMamasPlural=Observam-se\r\n"
                           "FraseDemaisAchadosNormaisMamas=Restante do exame sem anormalidades detectáveis "
                           "pelo método.\r\n"
                           "Ordem_dos_Paragrafos_USMamas=axilas*motivo_do_exame*título_da_seção_corpo_do_"
                           "laudo*frase_inicial_padrão*pele_e_subcutâneo*padrão_de_substituição_adiposa*"
                           "cistos*nódulos*implantes*espaços_retroareolares\r\n"
                           "MamasUsarSuperoLateral=false\r\n"
                           "CitarPlanosMusculares=true\r\n"
                           "UsarTerminologiaBIRADS=false\r\n"
                           "ComparacaoAntesDaConclusao=false\r\n"));
        QVERIFY(leArquivo(principal()).startsWith("[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\n"));

        // In force at once, and what a new reading gives.
        const QStringList emVigor = Valores_das_Configuracoes_do_Exame(Exame_US_Mamas());
        QCOMPARE(TituloUSMamas, QStringLiteral("US MAMAS"));
        QCOMPARE(InicioPreferidoFraseMamasPlural, QStringLiteral("Observam-se"));
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_US_Mamas()), emVigor);
        QCOMPARE(SLMamas, QStringLiteral("\\par\\par "));

        // This has to be checked before the event loop runs again. The next line waits for the
        // form to be repainted, and by then the form has applied the settings and set the flag
        // back to true.
        QVERIFY(!Configuracoes_US_Mamas_ja_foram_aplicadas);
        QTRY_COMPARE(formulario->aplicacoes, aplicacoes + 1); // the main window was made to repaint
        QVERIFY(Configuracoes_US_Mamas_ja_foram_aplicadas);
    }

    // The stored settings as the dialog shows them.
    void aberturaMostraOQueEstaGravado() {
        // Copied before reading, and read before the dialog is built, so both the globals and the
        // controls start from the stored values.
        QVERIFY(QFile::copy(dadoDeTeste(QStringLiteral("configuracoes/mamas/Solvan_ZA_windows1252.ini")),
                            principal()));
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        RespostasDeDialogos respostas;
        TFormConfigMamas dialogo;
        abre(dialogo);
        // Together these are nearly the opposite of the designed state, so a control that was not
        // filled from the settings would show up. The title check box is absent here, which is why
        // the title field below is disabled although it still shows the stored title.
        QStringList esperados = {"rbComparacaoAposAConclusao",
                                 "chbConfigMamasCitarRegRetroareolares",
                                 "chbConfigMamasCitarPlanosMusculares",
                                 "rbConfigGeraisSaltarLinhas",
                                 "rbConfigMamasFraseHa",
                                 "rbConfigMamasVisivel",
                                 "rbConfigMamasReferirImagemNodular",
                                 "rbConfigMamasReferirHoras",
                                 "rbMamasReferirMotivoDoExame",
                                 "rbMamasUsarSupero_Lateral",
                                 "rbUsMamasReferirCistosDuasMedidas",
                                 "rbNaoUsarTerminologiaBIRADS"};
        esperados.sort();
        QCOMPARE(marcados(dialogo), esperados);
        QVERIFY(!edicao(dialogo, "edtTituloUSMamas")->isEnabled());
        QCOMPARE(edicao(dialogo, "edtTituloUSMamas")->text(), QStringLiteral("US das Mamas"));
        const std::pair<const char *, QString> textos[] = {
            {"edtConclusaoPreferidaNormal", "Mamas normais ao método."},
            {"edtConfigFraseDemaisAchadosNormais", "Demais achados sem anormalidades."},
            {"edtConclusaoPreferidaCistosSimples", "Cistos mamários simples."},
            {"edtConclusaoPreferidaImplantes", "Implantes íntegros."},
            {"edtConclusaoPreferidaMastectomia", "Mastectomia."},
            {"edtConclusaoPreferidaCistoEspesso", "Cisto espesso."},
            {"edtConclusaoPreferidaNoduloSolido", "Nódulo sólido"},
            {"edtConclusaoPreferidaMultiplosNodulos", "Nódulos sólidos"},
        };
        for (const auto &[nome, texto] : textos)
            QCOMPARE(edicao(dialogo, QString::fromLatin1(nome))->text(), texto);
        QCOMPARE(lista(dialogo)->nomes().join(QLatin1Char('*')), Ordem_dos_Paragrafos_USMamas);
        // Filling the controls, even with an interlock notice on the way, is not an edit of the
        // user's.
        QVERIFY(!dialogo.Configuracoes_Alteradas());
        QCOMPARE(respostas.mensagens(), QStringList{MensagemBIRADSDesmarcada}); // "imagem nodular" stored
    }

    // Saving what was shown, unchanged, stores what was read.
    void gravarSemMudarNadaGuardaOMesmo_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("padrões") << QString();
        QTest::newRow("arquivo do Windows") << "configuracoes/mamas/Solvan_ZA_windows1252.ini";
    }
    void gravarSemMudarNadaGuardaOMesmo() {
        QFETCH(QString, arquivo);
        if (!arquivo.isEmpty())
            QVERIFY(QFile::copy(dadoDeTeste(arquivo), principal()));
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        const QStringList lidos = Valores_das_Configuracoes_do_Exame(Exame_US_Mamas());
        RespostasDeDialogos respostas;
        // The first answer depends on the kind of dialog because the rows differ. With the
        // defaults, the save question comes first and gets "Sim" here. With the Windows file, the
        // interlock notice comes first and gets OK, and the question then takes the queued mrYes
        // that follows.
        respostas.responde([](const PedidoDeDialogo &p) {
            return RespostaDeDialogo{p.tipo == TipoDeDialogo::Pergunta ? mrYes : mrOk, {}};
        });
        respostas.responde(mrYes);
        TFormConfigMamas dialogo;
        abre(dialogo);
        botao(dialogo, "btGravarConfiguracoesMamas")->click();
        // Compared twice: first the globals the save put in force, then what the file gives when
        // it is read again.
        QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_US_Mamas()), lidos);
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_US_Mamas()), lidos);
    }

    void ordemInvalidaNoArquivoVoltaAoPadrao_data() {
        QTest::addColumn<QString>("gravada");
        // Three ways to break the list of ten: nine names, ten with "motivo_do_exame" replaced by
        // a copy of the second name, and eleven.
        QTest::newRow("sem axilas") << ordemCom([](QStringList &n) { n.removeLast(); });
        QTest::newRow("repetida") << ordemCom([](QStringList &n) { n[0] = n[1]; });
        QTest::newRow("décimo primeiro")
            << ordemCom([](QStringList &n) { n.append(QStringLiteral("extra")); });
    }
    void ordemInvalidaNoArquivoVoltaAoPadrao() {
        QFETCH(QString, gravada);
        gravaNaSecao({{QStringLiteral("Ordem_dos_Paragrafos_USMamas"), gravada}});
        // The default is already in force after reading, before a dialog is involved.
        QCOMPARE(Ordem_dos_Paragrafos_USMamas, Exame_US_Mamas().ordemPadraoDosParagrafos.toString());
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        TFormConfigMamas dialogo;
        abre(dialogo);
        QCOMPARE(lista(dialogo)->nomes(), Paragrafos_do_Laudo(Exame_US_Mamas()));
        // A confirmed save writes the order shown in the list, so the default replaces the invalid
        // text in the file.
        botao(dialogo, "btGravarConfiguracoesMamas")->click();
        QCOMPARE(Plataforma::ArquivoIni(principal())
                     .ReadString(QStringLiteral("ConfiguracoesMamas"),
                                 QStringLiteral("Ordem_dos_Paragrafos_USMamas"), {}),
                 Exame_US_Mamas().ordemPadraoDosParagrafos.toString());
    }

    // What the dialog shows and says while it opens, by the two stored
    // settings of the interlock (the dialog is designed with "SIM").
    void cascataDaAbertura_data() {
        // The notices follow from the sequence of filling: the dialog starts with "SIM", the
        // expression is set first and the terminology after it. A stored "imagem nodular" thus
        // meets "SIM" and gives the first notice even when "false" is stored for BI-RADS. If
        // "true" is stored, setting "SIM" afterwards gives the second notice and turns the
        // expression back to "nódulo".
        QTest::addColumn<QString>("imagemNodular");
        QTest::addColumn<QString>("birads");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("expressao");
        QTest::addColumn<QString>("terminologia");
        QTest::newRow("nódulo, SIM") << "false"
                                     << "true" << QStringList{} << "rbConfigMamasReferirNodulo"
                                     << "rbUsarTerminologiaBIRADS";
        QTest::newRow("nódulo, NÃO") << "false"
                                     << "false" << QStringList{} << "rbConfigMamasReferirNodulo"
                                     << "rbNaoUsarTerminologiaBIRADS";
        QTest::newRow("imagem nodular, NÃO")
            << "true"
            << "false" << QStringList{MensagemBIRADSDesmarcada} << "rbConfigMamasReferirImagemNodular"
            << "rbNaoUsarTerminologiaBIRADS";
        QTest::newRow("imagem nodular, SIM: o último vence")
            << "true"
            << "true" << QStringList{MensagemBIRADSDesmarcada, MensagemExpressaoAlterada}
            << "rbConfigMamasReferirNodulo"
            << "rbUsarTerminologiaBIRADS";
    }
    void cascataDaAbertura() {
        QFETCH(QString, imagemNodular);
        QFETCH(QString, birads);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, expressao);
        QFETCH(QString, terminologia);
        gravaNaSecao({{QStringLiteral("MamaReferirImagemNodular"), imagemNodular},
                      {QStringLiteral("UsarTerminologiaBIRADS"), birads}});
        // Created before the dialog opens, since the notices appear during opening.
        RespostasDeDialogos respostas;
        TFormConfigMamas dialogo;
        abre(dialogo);
        QCOMPARE(respostas.mensagens(), mensagens);
        for (const PedidoDeDialogo &p : respostas.pedidos()) {
            QCOMPARE(p.tipo, TipoDeDialogo::Informacao);
            QCOMPARE(p.botoes, QStringList{"OK"});
        }
        QVERIFY(botao(dialogo, expressao)->isChecked());
        QVERIFY(botao(dialogo, terminologia)->isChecked());
        QVERIFY(!dialogo.Configuracoes_Alteradas());       // the cascade's edits do not count
        QCOMPARE(MamaReferirImagemNodular, imagemNodular); // nothing in force changed
        QCOMPARE(UsarTerminologiaBIRADS, birads);
    }

    // Clicks of the user on the interlocked buttons: never "SIM" with
    // "imagem nodular"; the last choice wins.
    void intertravamento_data() {
        // The first two columns give the stored state before the clicks. In the last row "imagem
        // nodular" and "NÃO" are stored: the click on "SIM" turns the expression to "nódulo" with
        // one notice, and the click on "imagem nodular" then turns BI-RADS off with the other.
        // Where the two choices do not collide, no notice is expected.
        QTest::addColumn<QString>("imagemNodular"); // stored
        QTest::addColumn<QString>("birads");        // stored
        QTest::addColumn<QStringList>("cliques");
        QTest::addColumn<QStringList>("mensagens"); // after opening
        QTest::addColumn<QString>("expressao");
        QTest::addColumn<QString>("terminologia");
        QTest::newRow("imagem nodular com SIM")
            << "false"
            << "true" << QStringList{"rbConfigMamasReferirImagemNodular"}
            << QStringList{MensagemBIRADSDesmarcada} << "rbConfigMamasReferirImagemNodular"
            << "rbNaoUsarTerminologiaBIRADS";
        QTest::newRow("e depois SIM")
            << "false"
            << "true" << QStringList{"rbConfigMamasReferirImagemNodular", "rbUsarTerminologiaBIRADS"}
            << QStringList{MensagemBIRADSDesmarcada, MensagemExpressaoAlterada}
            << "rbConfigMamasReferirNodulo"
            << "rbUsarTerminologiaBIRADS";
        QTest::newRow("imagem nodular com NÃO") << "false"
                                                << "false" << QStringList{"rbConfigMamasReferirImagemNodular"}
                                                << QStringList{} << "rbConfigMamasReferirImagemNodular"
                                                << "rbNaoUsarTerminologiaBIRADS";
        QTest::newRow("SIM com nódulo") << "false"
                                        << "false" << QStringList{"rbUsarTerminologiaBIRADS"} << QStringList{}
                                        << "rbConfigMamasReferirNodulo"
                                        << "rbUsarTerminologiaBIRADS";
        QTest::newRow("SIM com imagem nodular")
            << "true"
            << "false" << QStringList{"rbUsarTerminologiaBIRADS"} << QStringList{MensagemExpressaoAlterada}
            << "rbConfigMamasReferirNodulo"
            << "rbUsarTerminologiaBIRADS";
        QTest::newRow("nódulo com NÃO") << "true"
                                        << "false" << QStringList{"rbConfigMamasReferirNodulo"}
                                        << QStringList{} << "rbConfigMamasReferirNodulo"
                                        << "rbNaoUsarTerminologiaBIRADS";
        QTest::newRow("NÃO com imagem nodular, de novo SIM")
            << "true"
            << "false" << QStringList{"rbUsarTerminologiaBIRADS", "rbConfigMamasReferirImagemNodular"}
            << QStringList{MensagemExpressaoAlterada, MensagemBIRADSDesmarcada}
            << "rbConfigMamasReferirImagemNodular"
            << "rbNaoUsarTerminologiaBIRADS";
    }
    void intertravamento() {
        QFETCH(QString, imagemNodular);
        QFETCH(QString, birads);
        QFETCH(QStringList, cliques);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, expressao);
        QFETCH(QString, terminologia);
        gravaNaSecao({{QStringLiteral("MamaReferirImagemNodular"), imagemNodular},
                      {QStringLiteral("UsarTerminologiaBIRADS"), birads}});
        TFormConfigMamas dialogo;
        {
            // A recorder of its own takes the notices of the opening, for instance when "imagem
            // nodular" is stored. The one created after the block then holds only what the clicks
            // caused.
            RespostasDeDialogos abertura;
            abre(dialogo);
        }
        RespostasDeDialogos respostas;
        for (const QString &nome : cliques)
            botao(dialogo, nome)->click();
        QCOMPARE(respostas.mensagens(), mensagens);
        QVERIFY(botao(dialogo, expressao)->isChecked());
        QVERIFY(botao(dialogo, terminologia)->isChecked());
        // Holds for each row, even where the interlock has undone part of what was clicked.
        QVERIFY(dialogo.Configuracoes_Alteradas());
    }

    // With the title switched off, the text typed in the field is not stored: the file gets the
    // title that was in force before, next to "false" for including it.
    void titulo_data() {
        QTest::addColumn<bool>("incluir");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("incluirGravado");
        QTest::newRow("incluído: o texto da edição") << true << "US MAMAS"
                                                     << "true";
        QTest::newRow("não incluído: o título de antes") << false << "Ultrassonografia de Mamas"
                                                         << "false";
    }
    void titulo() {
        QFETCH(bool, incluir);
        QFETCH(QString, titulo);
        QFETCH(QString, incluirGravado);
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        TFormConfigMamas dialogo;
        abre(dialogo);
        QAbstractButton *caixa = botao(dialogo, "cbIncluirTituloUSMamas");
        QLineEdit *edicaoDoTitulo = edicao(dialogo, "edtTituloUSMamas");
        QVERIFY(edicaoDoTitulo->isEnabled());
        // The text is set while the field is still enabled, so the second row has a typed title
        // that the save must leave out.
        edicaoDoTitulo->setText(QStringLiteral("US MAMAS"));
        if (!incluir) {
            caixa->click();
            QVERIFY(!edicaoDoTitulo->isEnabled());
        }
        botao(dialogo, "btGravarConfiguracoesMamas")->click();
        // Opened after the click, so it reads the file as the save left it.
        const Plataforma::ArquivoIni ini(principal());
        QCOMPARE(ini.ReadString(QStringLiteral("ConfiguracoesMamas"), QStringLiteral("TituloUSMamas"), {}),
                 titulo);
        QCOMPARE(
            ini.ReadString(QStringLiteral("ConfiguracoesMamas"), QStringLiteral("IncluirTituloUSMamas"), {}),
            incluirGravado);
    }

    // One button stands for both forms. "Presença de" and "Há" do not change in the plural, while
    // the other three get a plural verb.
    void inicioDasFrases_data() {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("singular");
        QTest::addColumn<QString>("plural");
        QTest::newRow("Presença de") << "rbConfigMamasFrasePresenca"
                                     << "Presença de"
                                     << "Presença de";
        QTest::newRow("Há") << "rbConfigMamasFraseHa"
                            << "Há"
                            << "Há";
        QTest::newRow("Nota-se") << "rbConfigMamasFraseNotase"
                                 << "Nota-se"
                                 << "Notam-se";
        QTest::newRow("Observa-se") << "rbConfigMamasFraseObservase"
                                    << "Observa-se"
                                    << "Observam-se";
        QTest::newRow("Identifica-se") << "rbConfigMamasFraseIdentificase"
                                       << "Identifica-se"
                                       << "Identificam-se";
    }
    // The stored plural is "Presença de" in each row, which fits only the first. In the other four
    // the expected plural can come only from the button that is checked at the save.
    void inicioDasFrases() {
        QFETCH(QString, opcao);
        QFETCH(QString, singular);
        QFETCH(QString, plural);
        // Stored singular shows its button; the save derives both again.
        gravaNaSecao({{QStringLiteral("InicioPreferidoFraseMamasSingular"), singular},
                      {QStringLiteral("InicioPreferidoFraseMamasPlural"), QStringLiteral("Presença de")}});
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        TFormConfigMamas dialogo;
        abre(dialogo);
        QVERIFY(botao(dialogo, opcao)->isChecked());
        botao(dialogo, "btGravarConfiguracoesMamas")->click();
        QCOMPARE(InicioPreferidoFraseMamasSingular, singular);
        QCOMPARE(InicioPreferidoFraseMamasPlural, plural);
    }

    // Values no button stands for leave the designed state.
    void valoresSemBotao() {
        // The values miss the known ones narrowly, by a capital letter or by the sequence of the
        // parts, so the comparison has to be exact.
        gravaNaSecao({{QStringLiteral("InicioPreferidoFraseMamasSingular"), QStringLiteral("Vê-se")},
                      {QStringLiteral("Expressao_para_referir_topografia"), QStringLiteral("Localizado")},
                      {QStringLiteral("ReferirTopografiaUS_de_Mamas"), QStringLiteral("horas+quadrantes")},
                      {QStringLiteral("ComparacaoAntesDaConclusao"), QStringLiteral("False")},
                      {QStringLiteral("ReferirCistosUmaMedida"), QStringLiteral("True")}});
        RespostasDeDialogos respostas;
        TFormConfigMamas dialogo;
        abre(dialogo);
        QStringList esperados = EstadoPadrao;
        // The one exception to the designed state: for the cysts, whatever is not exactly "true"
        // selects two measurements, so "True" moves the choice away from the designed button.
        esperados.replace(esperados.indexOf("rbUsMamasReferirCistosUmaMedida"),
                          "rbUsMamasReferirCistosDuasMedidas");
        esperados.sort();
        QCOMPARE(marcados(dialogo), esperados);
    }

    // Closing: with the save question only after an edit; any answer but
    // "Sim" closes without storing anything.
    void fechamento_data() {
        // The save button asks even when nothing was edited, while the window frame and Escape ask
        // only after an edit. Leaving the question without an answer (mrCancel) counts as "Não".
        // In the row for the frame without an edit the queued mrYes is never used, because no
        // question comes.
        QTest::addColumn<QString>("como");
        QTest::addColumn<bool>("edita");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<bool>("grava");
        QTest::newRow("Gravar e fechar sem mudar nada, Não") << "botao" << false << mrNo << true << false;
        QTest::newRow("Gravar e fechar sem resposta") << "botao" << true << mrCancel << true << false;
        QTest::newRow("moldura sem edição") << "moldura" << false << mrYes << false << false;
        QTest::newRow("moldura após edição, Não") << "moldura" << true << mrNo << true << false;
        QTest::newRow("moldura após edição, Sim") << "moldura" << true << mrYes << true << true;
        QTest::newRow("Escape após edição, Não") << "escape" << true << mrNo << true << false;
        QTest::newRow("Escape após edição, Sim") << "escape" << true << mrYes << true << true;
    }
    void fechamento() {
        QFETCH(QString, como);
        QFETCH(bool, edita);
        QFETCH(int, resposta);
        QFETCH(bool, pergunta);
        QFETCH(bool, grava);
        // The defaults, read by init() in the empty folder.
        const QStringList antes = Valores_das_Configuracoes_do_Exame(Exame_US_Mamas());
        RespostasDeDialogos respostas;
        respostas.responde(resposta);
        TFormConfigMamas dialogo;
        abre(dialogo);
        // Setting the text from code is enough to mark a change here: the rows for the frame and
        // Escape expect the question after it.
        if (edita)
            edicao(dialogo, "edtConclusaoPreferidaMastectomia")->setText(QStringLiteral("Mastectomia."));
        if (como == QLatin1String("botao"))
            botao(dialogo, "btGravarConfiguracoesMamas")->click();
        else if (como == QLatin1String("moldura"))
            QVERIFY(dialogo.close());
        else
            QTest::keyClick(&dialogo, Qt::Key_Escape);
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(respostas.mensagens(), pergunta ? QStringList{PerguntaDeGravacao} : QStringList{});
        // The folder starts empty, so the file exists only if the save wrote it. The flag below
        // turns false only then too, which leaves the exam form alone when nothing was stored.
        QCOMPARE(QFile::exists(principal()), grava);
        QCOMPARE(Configuracoes_US_Mamas_ja_foram_aplicadas, !grava);
        QCOMPARE(ConclusaoPreferidaMastectomia,
                 grava ? QStringLiteral("Mastectomia.") : QStringLiteral("Controle pós mastectomia."));
        if (!grava)
            QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_US_Mamas()), antes);
        QCOMPARE(dialogo.result(), int(grava ? QDialog::Accepted : QDialog::Rejected));
    }

    // The factory reset only fills the controls: declined, nothing the
    // program uses has changed, the paragraph order included.
    void resetSoNosControles_data() {
        QTest::addColumn<int>("resposta");
        QTest::newRow("recusado") << mrNo;
        QTest::newRow("gravado") << mrYes;
    }
    void resetSoNosControles() {
        QFETCH(int, resposta);
        // Starts from stored settings far from the factory ones, so each control the reset forgets
        // would differ from EstadoPadrao.
        QVERIFY(QFile::copy(dadoDeTeste(QStringLiteral("configuracoes/mamas/Solvan_ZA_windows1252.ini")),
                            principal()));
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        const QStringList antes = Valores_das_Configuracoes_do_Exame(Exame_US_Mamas());
        const QByteArray arquivoAntes = leArquivo(principal());
        // Takes the place of the real footer editor and records the calls the dialog makes, in
        // their sequence.
        RodapeDeTeste rodape;
        TFormConfigMamas dialogo;
        dialogo.Define_Editor_de_Rodape(new QWidget, rodape.ligacao(principal()));
        {
            // Takes the interlock notice that the stored "imagem nodular" causes on opening, so
            // that the list checked after the reset starts empty.
            RespostasDeDialogos abertura;
            abre(dialogo);
        }
        RespostasDeDialogos respostas;
        respostas.responde(resposta);
        QScrollArea *rolagem = controle<QScrollArea>(dialogo, "ScrollBox1");
        // Scrolled to the bottom first, so that the value 0 checked after the reset shows that the
        // reset itself went back to the top.
        rolagem->verticalScrollBar()->setValue(rolagem->verticalScrollBar()->maximum());

        botao(dialogo, "btResetarConfiguracoesMamas")->click();

        QCOMPARE(marcados(dialogo), EstadoPadrao);
        QVERIFY(respostas.mensagens().isEmpty()); // "nódulo" before "SIM": no interlock message
        QVERIFY(edicao(dialogo, "edtTituloUSMamas")->isEnabled());
        QCOMPARE(lista(dialogo)->nomes(), Paragrafos_do_Laudo(Exame_US_Mamas()));
        // The reset empties the footer in the editor only; "grava" does not appear until the save
        // is confirmed.
        QCOMPARE(rodape.chamadas, (QStringList{"carrega", "esvazia"}));
        QVERIFY(dialogo.Configuracoes_Alteradas());
        QCOMPARE(rolagem->verticalScrollBar()->value(), 0);
        QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_US_Mamas()), antes); // nothing in force yet
        // Makes sure the order in force is not the default one. Otherwise the default names in the
        // list would not show that the reset had changed anything.
        QVERIFY(Ordem_dos_Paragrafos_USMamas != Exame_US_Mamas().ordemPadraoDosParagrafos.toString());

        QVERIFY(dialogo.close());
        QCOMPARE(respostas.mensagens(), QStringList{PerguntaDeGravacao});
        // Declined: the settings in force, the bytes of the file and the footer all stay as they
        // were before the reset.
        if (resposta != mrYes) {
            QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_US_Mamas()), antes);
            QCOMPARE(leArquivo(principal()), arquivoAntes);
            QCOMPARE(rodape.chamadas, (QStringList{"carrega", "esvazia"}));
            return;
        }
        QCOMPARE(rodape.chamadas, (QStringList{"carrega", "esvazia", "grava"}));
        // The factory texts are a set of their own and not the defaults used for absent keys.
        // "Cistos simples" and "Cisto de conteúdo espesso" have no final period here, whereas an
        // untouched field in gravaPeloDialogo stores them with one. A change to one set does not
        // reach the other.
        const std::pair<QString, QString> fabrica[] = {
            {"TituloUSMamas", "Ultrassonografia de Mamas"},
            {"IncluirTituloUSMamas", "true"},
            {"ConclusaoPreferidaCistosSimples", "Cistos simples"},
            {"ConclusaoPreferidaCistoEspesso", "Cisto de conteúdo espesso"},
            {"ConclusaoPreferidaNoduloSolido", "Nódulo"},
            {"ConclusaoPreferidaImplantes", "Implantes sem evidências de rotura."},
            {"ConclusaoPreferidaMultiplosNodulos", "Nódulos"},
            {"ConclusaoPreferidaMastectomia", "Controle pós mastectomia."},
            {"ConclusaoPreferidaNormal", "Exame sem anormalidades detectáveis pelo método."},
            {"FraseDemaisAchadosNormaisMamas",
             "Restante do exame sem anormalidades detectáveis pelo método."},
            {"ReferirTopografiaUS_de_Mamas", "quadrantes+horas"},
            {"ConfigMamasCitarPele", "true"},
            {"ConfigMamasCitarAxilas", "true"},
            {"ConfigMamasCitarRegRetroareolares", "false"},
            {"CitarPlanosMusculares", "false"},
            {"MamasNaoReferirMotivoDoExame", "true"},
            {"MamasIncluirSubtituloMotivoDoExame", "true"},
            {"ReferirCistosUmaMedida", "true"},
            {"SaltarLinhasMamas", "false"},
            {"ComparacaoAntesDaConclusao", "true"},
            {"MamaReferirImagemNodular", "false"},
            {"InicioPreferidoFraseMamasSingular", "Presença de"},
            {"InicioPreferidoFraseMamasPlural", "Presença de"},
            {"UsarTerminologiaBIRADS", "true"},
            {"MamasUsarSuperoLateral", "true"},
            {"Expressao_para_referir_topografia", "localizado"},
            {"Ordem_dos_Paragrafos_USMamas", Exame_US_Mamas().ordemPadraoDosParagrafos.toString()},
        };
        const Plataforma::ArquivoIni ini(principal());
        // The fallback "?" equals no expected value, so a key that was not written fails the
        // comparison.
        for (const auto &[chave, valor] : fabrica)
            QCOMPARE(ini.ReadString(QStringLiteral("ConfiguracoesMamas"), chave, QStringLiteral("?")), valor);
    }

    // A settings file that cannot be written: the user is told, the dialog
    // stays open and modified, nothing in force changes, the footer is not
    // saved and the exam form keeps its settings.
    void falhaAoGravar() {
        // A folder under the name of the settings file makes the write fail.
        QVERIFY(QDir(pasta->caminho()).mkdir(QStringLiteral("Solvan_ZA.ini")));
        // A marker in a main setting: it is back to "Calibri" at the end only if the main settings
        // were read again after the failed save.
        NomeDaFonte = QStringLiteral("lixo");
        const QStringList antes = Valores_das_Configuracoes_do_Exame(Exame_US_Mamas());
        RodapeDeTeste rodape;
        RespostasDeDialogos respostas;
        // "Sim" for the save question and OK for the error message that follows it.
        respostas.responde(mrYes).responde(mrOk);
        TFormConfigMamas dialogo;
        dialogo.Define_Editor_de_Rodape(new QWidget, rodape.ligacao(principal()));
        abre(dialogo);
        botao(dialogo, "rbConfigGeraisSaltarLinhas")->click();
        botao(dialogo, "btGravarConfiguracoesMamas")->click();

        QCOMPARE(respostas.pedidos().size(), 2);
        QCOMPARE(respostas.pedidos().at(1).tipo, TipoDeDialogo::Erro);
        QVERIFY(dialogo.isVisible());
        QVERIFY(dialogo.Configuracoes_Alteradas());
        QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_US_Mamas()), antes);
        // The footer is saved only after the settings were written, so "grava" must not appear
        // here.
        QCOMPARE(rodape.chamadas, QStringList{"carrega"});
        // The main settings were read again, so an exam form applies the
        // settings in force anew: those of before.
        QVERIFY(!Configuracoes_US_Mamas_ja_foram_aplicadas);
        QCOMPARE(NomeDaFonte, QStringLiteral("Calibri"));

        // Closing asks again; "Não" closes without storing.
        respostas.responde(mrNo);
        QVERIFY(dialogo.close());
        QVERIFY(!dialogo.isVisible());
    }

    // The footer editor's part in the protocol.
    void editorDeRodape() {
        RodapeDeTeste rodape;
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        TFormConfigMamas dialogo;
        // No owner is given on creation: the dialog places the editor in its group box, which
        // becomes its parent, as checked below, and deletes it along with itself.
        auto *editor = new QLineEdit;
        dialogo.Define_Editor_de_Rodape(editor, rodape.ligacao(principal()));
        // The dialog does not watch the content of a foreign editor; the editor's owner has to
        // report edits through Marca_Alteracao. textEdited is sent for typing and not for setText,
        // so a load that fills the field would not count.
        QObject::connect(editor, &QLineEdit::textEdited, &dialogo, [&] { dialogo.Marca_Alteracao(); });
        abre(dialogo);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->parentWidget(), controle<QGroupBox>(dialogo, "gbTextoOpcionalPosLaudo"));
        // Exactly one load, made by opening the dialog.
        QCOMPARE(rodape.chamadas, QStringList{"carrega"});
        QVERIFY(!dialogo.Configuracoes_Alteradas());

        QTest::keyClicks(editor, QStringLiteral("Rodape"));
        QVERIFY(dialogo.Configuracoes_Alteradas());
        QVERIFY(dialogo.close()); // an edit of the footer alone asks too
        QCOMPARE(respostas.mensagens(), QStringList{PerguntaDeGravacao});
        QCOMPARE(rodape.chamadas, (QStringList{"carrega", "grava"}));
        QVERIFY(rodape.arquivoGravadoAntes); // after the settings
    }

    // Drops within the list: the name where the drag began takes the place of
    // the name under the drop point.
    void arrastoNaLista_data() {
        // Rows are positions in the default order, and -1 is a point below the last name. From 5
        // to 1, the name goes to position 1 and the names from 1 to 4 move down by one. From 1 to
        // 5, it goes to position 5 and those from 2 to 5 move up. If either end is off the names,
        // nothing moves.
        QTest::addColumn<int>("de");
        QTest::addColumn<int>("para");
        QTest::addColumn<QList<int>>("ordem"); // positions of the default order
        QTest::newRow("para cima") << 5 << 1 << QList<int>{0, 5, 1, 2, 3, 4, 6, 7, 8, 9};
        QTest::newRow("para baixo") << 1 << 5 << QList<int>{0, 2, 3, 4, 5, 1, 6, 7, 8, 9};
        QTest::newRow("ao último") << 0 << 9 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
        QTest::newRow("sobre si mesmo") << 4 << 4 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("começo fora dos nomes") << -1 << 2 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("destino fora dos nomes") << 3 << -1 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    }
    void arrastoNaLista() {
        QFETCH(int, de);
        QFETCH(int, para);
        QFETCH(QList<int>, ordem);
        ListaDeParagrafos lista;
        lista.defineNomes(Paragrafos_do_Laudo(Exame_US_Mamas()));
        lista.resize(300, 400); // room below the last name
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        // Turns a row into a point in the viewport. For -1 it takes a point three pixels above the
        // lower edge, which lies below the ten names because of the height set above.
        const auto ponto = [&](int linha) {
            return linha < 0 ? QPoint(5, lista.viewport()->height() - 3)
                             : lista.visualItemRect(lista.item(linha)).center();
        };
        // A drop on the name itself counts as done and returns true, although the sequence stays
        // the same; only an end off the names returns false.
        QCOMPARE(lista.move(ponto(de), ponto(para)), de >= 0 && para >= 0);
        QStringList esperada;
        for (int i : ordem)
            esperada.append(Paragrafos_do_Laudo(Exame_US_Mamas()).at(i));
        QCOMPARE(lista.nomes(), esperada);
    }

    // The events are built by hand and so have no source widget, as with a drag that comes from
    // another program.
    void listaSoAceitaArrastoDelaMesma() {
        ListaDeParagrafos lista;
        lista.defineNomes(Paragrafos_do_Laudo(Exame_US_Mamas()));
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        QMimeData dados;
        dados.setText(QStringLiteral("axilas"));
        QDragEnterEvent entrada(QPoint(5, 5), Qt::MoveAction | Qt::CopyAction, &dados, Qt::LeftButton, {});
        QApplication::sendEvent(lista.viewport(), &entrada);
        QVERIFY(!entrada.isAccepted()); // from elsewhere (no source in this list)
        // The drop is sent although the entry was refused, to show that the list would not take in
        // the text even then.
        QDropEvent soltura(QPointF(5, 5), Qt::MoveAction, &dados, Qt::LeftButton, {});
        QApplication::sendEvent(lista.viewport(), &soltura);
        QCOMPARE(lista.nomes(), Paragrafos_do_Laudo(Exame_US_Mamas()));
    }

    // A plain click on a name is enough to mark a change, with no drag and no new sequence.
    void cliqueNaListaMarcaAlteracao() {
        RespostasDeDialogos respostas;
        TFormConfigMamas dialogo;
        abre(dialogo);
        ListaDeParagrafos *ordem = lista(dialogo);
        QTest::mouseClick(ordem->viewport(), Qt::LeftButton, {},
                          ordem->visualItemRect(ordem->item(2)).center());
        QVERIFY(dialogo.Configuracoes_Alteradas());
    }

    void rodaRola60Pixels() {
        RespostasDeDialogos respostas;
        TFormConfigMamas dialogo;
        // A low window makes the content overflow. The range of more than 200 checked below leaves
        // room for the positions 60 and 120, which would otherwise be cut off at the end of the
        // bar.
        dialogo.resize(dialogo.width(), 300);
        abre(dialogo);
        QScrollArea *rolagem = controle<QScrollArea>(dialogo, "ScrollBox1");
        QScrollBar *barra = rolagem->verticalScrollBar();
        QVERIFY(barra->maximum() > 200);
        QCOMPARE(barra->value(), 0);
        // Wheel events the controls leave unused reach the box's viewport
        // (Qt passes on only those from the window system, so the test sends
        // them there).
        const auto roda = [&](QWidget *alvo, int angulo) {
            QWheelEvent evento(QPointF(2, 2), alvo->mapToGlobal(QPointF(2, 2)), {}, QPoint(0, angulo),
                               Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(alvo, &evento);
            QVERIFY(evento.isAccepted());
        };
        roda(rolagem->viewport(), -120);
        QCOMPARE(barra->value(), 60);
        roda(rolagem->viewport(), -120);
        QCOMPARE(barra->value(), 120);
        // Two halves of 60 must add up to one full notch upwards, taking the bar from 120 back to
        // 60. A step that ignored the angle would move too far.
        roda(rolagem->viewport(), 60); // half a notch
        roda(rolagem->viewport(), 60);
        QCOMPARE(barra->value(), 60);
    }

    // The tab's property starts as false, so it can be true at the end only because closing the
    // dialog set it. The tab is the active one, since it is the only page.
    void fecharDestacaAAbaAtiva() {
        QTabWidget PageControl2;
        ServicosDaJanelaPrincipal servicos(PageControl2);
        QWidget *aba =
            servicos.AddTabsheet(QStringLiteral("US de Mamas"), QStringLiteral("tp_US_Mamas"), new QWidget);
        aba->setProperty("destacada", false);
        RespostasDeDialogos respostas;
        TFormConfigMamas dialogo(&servicos);
        abre(dialogo);
        QVERIFY(dialogo.close());
        QVERIFY(ServicosDaJanelaPrincipal::Destacada(aba));
    }

    // Opened the way the exam form and the main menu open it.
    void executaModal() {
        RespostasDeDialogos respostas;
        // The modal dialog would wait for a user, so this answer works on the form itself: it
        // shows it, clicks a choice and then the save button, and returns the form's own result.
        // The save question comes up inside this answer and takes the mrYes queued next, so the
        // sequence of the two matters.
        respostas.responde([](const PedidoDeDialogo &pedido) {
            pedido.formulario->show(); // as exec() would
            botao(*pedido.formulario, "rbConfigMamasFraseHa")->click();
            botao(*pedido.formulario, "btGravarConfiguracoesMamas")->click();
            return RespostaDeDialogo{pedido.formulario->result(), {}};
        });
        respostas.responde(mrYes);
        QCOMPARE(TFormConfigMamas::Executa(nullptr, nullptr), int(QDialog::Accepted));
        // The form is recorded before the save question, which is asked while the form is open.
        QCOMPARE(respostas.pedidos().at(0).tipo, TipoDeDialogo::Formulario);
        QCOMPARE(respostas.pedidos().at(0).titulo, QStringLiteral("Solvan - Configurações US de Mamas"));
        QCOMPARE(InicioPreferidoFraseMamasSingular, QStringLiteral("Há"));
    }
};

QTEST_MAIN(TstFormConfigMamas)
#include "tst_formconfigmamas.moc"
