/*
 * Runs the breast ultrasound form inside a host window and checks its controls, the findings it
 * collects, its response to the settings and the report it hands off. Most tests write settings,
 * create the host, act on controls by object name and then compare either control states or the
 * whole AchadosMamas structure, which is what the report is made from. Settings, unit, stored
 * report body and the "already applied" flag are program-wide variables, so init sets a known
 * start for each test. Settings have to be in place before the form is shown, or be applied to it
 * afterwards.
 */
#include "Banco_de_Frases/BancoDeFrases.h"
#include "Forms_Compartilhados/AchadosMamas.h"
#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/EstadoDoLaudoMamas.h"
#include "Forms_Compartilhados/GeradorDeLaudoMamas.h"
#include "Forms_Compartilhados/HospedeiroDeFormulario.h"
#include "Forms_Compartilhados/ListasDoFormularioMamas.h"
#include "Forms_Compartilhados/TextoDoLaudo.h"
#include "Forms_Compartilhados/ui/CampoDeMedida.h"
#include "Forms_Compartilhados/ui/FormConfigMamas.h"
#include "Forms_Compartilhados/ui/FormMamas.h"
#include "Forms_Compartilhados/ui/PaineisRecolhiveis.h"
#include "Norv_RotinasGerais/ConsultasDoSistema.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/ui/Controles.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Principal/AcessoAsConfiguracoes.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/LaudoConjugado.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include "CasosDeLaudo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Decodes the UTF-8 literals of this source; accents in captions, list items and report texts are
// compared letter by letter.
QString n(const char *texto) {
    return QString::fromUtf8(texto);
}

// Ties the generic host to this form and to the flag that tells whether its settings were applied.
// The services stay null except where a test needs the main window's tabs.
struct Hospedeiro : HospedeiroDeFormulario<TFormMamas> {
    explicit Hospedeiro(ServicosDaJanelaPrincipal *servicos = nullptr)
        : HospedeiroDeFormulario(Configuracoes_US_Mamas_ja_foram_aplicadas, servicos) {}
    // Hides the base version, so the call has to name the base class: an unqualified call would
    // find just this one, which takes no list.
    void mexeEmTudo() const {
        HospedeiroDeFormulario::mexeEmTudo({"chbMamasCisto1", "chbMamasDescreverNodulo2",
                                            "chbMamasImplantesDobras", "chbMamasMultiplosCistos",
                                            "chbDescreverDistMamiloEPeleNod2"});
    }
};

// The controls that start disabled, by the form's design and the default
// settings ("Descrever Motivo do Exame" unchecked, axillae cited).
QSet<QString> desabilitadosNoInicio() {
    // An exact set: estadoInicial demands that a control is disabled if and only if it is named
    // here. A new control that starts disabled has to be added, or that test fails with its name.
    QSet<QString> nomes = {"chbMamasRotina",
                           "chbMamasHistFamiliarPositiva",
                           "chbMamasControleDeNodulo",
                           "chbMamasMastalgia",
                           "chbMamasControleDeCisto",
                           "chbMamasComplementoDeMamografia",
                           "chbHistoriaPreviaDeCADeMama",
                           "chbCitarTipodeImplante",
                           "cbCitarTipoDeImplante",
                           "cbMamasImplantesDobras",
                           "cbMamasProteseRoturaIntracapsularLado",
                           "cbMamasProteseRoturaExtracapsularLado",
                           "cbMamasImplantesConteudoHeterogeneo",
                           "cbMamasMastectomiaLado",
                           "cbMamasQuadrantectomiaLado",
                           "nudMamasAglomeradoCistos1",
                           "nudMamasAglomeradoCistos2",
                           "cbMamasAglomeradoCistosLocal",
                           "cbMamasAglomeradoCistosLado",
                           "cbMamasMultiplosCistosLado",
                           "nudMamasCistosMedida",
                           "cbMamasMultiplosCistosLocalDoMaior",
                           "cbMamasMultiplosCistosLadoDoMaior",
                           "nudMamasMultiplosNods1",
                           "nudMamasMultiplosNods2",
                           "cbMamasMultiplosNodsEcogenicidade",
                           "cbMamasMultiplosNodsContornos",
                           "chbMamasMultiplosNodsOrientacao",
                           "cbMamasMultiplosNodsOrientacao",
                           "cbMamasMultiplosNodsEfeitoAcustico",
                           "cmbMamasMultiplosNodsEfeitoAcustico",
                           "cbMamasAusenciaDeAchadosSubjacentesACicatrizLado",
                           "rbCistoConcordaComMamografia",
                           "rbNoduloConcordaComMamografia",
                           "rbCistoEstavel",
                           "rbNoduloEstavel",
                           "chbCitarDataExameAnterior3",
                           "dtpExameAnterior3",
                           "chbCitarDataMamografiaCisto",
                           "dtpMamografiaCisto",
                           "chbCitarDataMamografiaNodulo",
                           "dtpMamografiaNodulo",
                           "chbCistoEstavelCitarData",
                           "dtpCistoEstavelData",
                           "chbNoduloEstavelCitarData",
                           "dtpNoduloEstavelData",
                           "edtDescricaoAlteracoes3"};
    // "%1" is replaced by the cyst number: five dependent controls for each of four cysts, such as
    // "nudMamasCisto3Medida2", twenty names in all.
    for (int k = 1; k <= 4; ++k)
        for (const char *modelo : {"cbCistoMamas%1Ecogenicidade", "nudMamasCisto%1Medida",
                                   "nudMamasCisto%1Medida2", "cbMamasCisto%1Local", "cbMamasCisto%1Lado"})
            nomes.insert(QString::fromLatin1(modelo).arg(k));
    // Sixteen dependent controls for each of six nodules, 96 names. The check box that describes
    // the nodule is not among them, as it is what enables the others.
    for (int k = 1; k <= 6; ++k)
        for (const char *modelo :
             {"nudMamasNod%1a", "nudMamasNod%1b", "nudMamasNod%1c", "chbDescreverDistMamiloEPeleNod%1",
              "nudDistMamiloNod%1", "nudDistpeleNod%1", "cbMamasNod%1Local", "cbMamasNod%1Lado",
              "cbMamasNod%1Ecogenicidade", "cbMamasNod%1Contornos", "chbMamasNod%1Orientacao",
              "cbMamasNod%1Orientacao", "cbMamasNod%1EfeitoAcustico", "cmbMamasNod%1EfeitoAcustico",
              "chbMamasNod%1PossivelIlhota", "chbMamasNod%1PossivelCistoDeConteudoEspesso"})
            nomes.insert(QString::fromLatin1(modelo).arg(k));
    return nomes;
}

// Picks the controls a user operates. Date fields count because QDateEdit is a QAbstractSpinBox.
// Helpers inside Qt's own widgets are left out: they have no name or one starting with "qt_", and
// the line edits within combo and spin boxes are not among the types accepted.
bool ehControle(const QWidget *w) {
    return (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w) ||
            qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QPlainTextEdit *>(w)) &&
           !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

// The boxes that must not change by keyboard. cbMamasMultiplosCistosLado is absent on purpose: it
// is editable, and caixasDeTexto types into it.
const QStringList LadosSemTeclado = {"cbCitarTipoDeImplante",
                                     "cbMamasImplantesDobras",
                                     "cbMamasProteseRoturaIntracapsularLado",
                                     "cbMamasProteseRoturaExtracapsularLado",
                                     "cbMamasImplantesConteudoHeterogeneo",
                                     "cbMamasMastectomiaLado",
                                     "cbMamasQuadrantectomiaLado",
                                     "cbMamasCisto1Lado",
                                     "cbMamasCisto2Lado",
                                     "cbMamasCisto3Lado",
                                     "cbMamasCisto4Lado",
                                     "cbMamasAglomeradoCistosLado",
                                     "cbMamasMultiplosCistosLadoDoMaior",
                                     "cbMamasNod1Lado",
                                     "cbMamasNod2Lado",
                                     "cbMamasNod3Lado",
                                     "cbMamasNod4Lado",
                                     "cbMamasNod5Lado",
                                     "cbMamasNod6Lado",
                                     "cbMamasAusenciaDeAchadosSubjacentesACicatrizLado"};

} // namespace

// init and cleanup run around each test and each data row, so rows do not share a folder. What
// lives in global variables is not undone by the folder's end; a test that changes a global not
// set in init has to put it back itself.
class TstFormMamas : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;

    // Stores the values in the exam's section and reads them into the variables. A form already on
    // screen does not take them up by this alone: it needs aplicaConfiguracoes() or a paint with
    // the flag lowered, as aplicacaoNaPintura shows.
    void gravaNaSecao(const QList<std::pair<QString, QString>> &valores) {
        Plataforma::ArquivoIni ini(pasta->arquivo(QStringLiteral("Solvan_ZA.ini")));
        for (const auto &[chave, valor] : valores)
            ini.WriteString(QStringLiteral("ConfiguracoesMamas"), chave, valor);
        QVERIFY(ini.UpdateFile());
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
    }
    // Assigning the variable is not enough, because other values are derived from it; the
    // recalculation keeps them in step. Nothing is written to the file, so a later reading of all
    // settings replaces this unit.
    static void defineUnidade(const QString &unidade) {
        UnidadeAUsarNosFormularios = unidade;
        Recalcula_Valores_Derivados();
    }

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }
    // The order matters: the folder first, so that the reading finds no file and yields the
    // defaults, and then the values the tests take for granted, which are set directly.
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        defineUnidade(QStringLiteral("mm"));
        // Off at the start; roda turns it on halfway to see both behaviours on the same form.
        AtivarRodaDoMouseNosControlesNumericos = QStringLiteral("false");
        // Lowered so that the first paint of a new form applies the settings. Until then the form
        // has no topography applied, which aplicacaoDasConfiguracoes checks.
        Configuracoes_US_Mamas_ja_foram_aplicadas = false;
    }
    // Drops the folder now; otherwise the assignment in the next init would create the new one
    // while the old one still existed.
    void cleanup() { pasta.reset(); }

    // The window is not shown in this test, so nothing here may rely on isVisible(), which is
    // false for any child of a window that is not on screen.
    void aparencia() {
        Hospedeiro h;
        const std::pair<const char *, const char *> botoes[] = {
            {"btnReiniciar", "Limpa o formulário e reseta todos os valores"},
            {"btnFecharTodosPaineis", "Fecha todos os painéis"},
            {"btnExpandirTodosPaineis", "Expande todos os painéis"},
            {"lblConfiguracoes", "Abre a janela de configurações desse tipo de exame"},
            {"btnGerarLaudo", "Gera o laudo a partir das opções assinaladas"}};
        for (const auto &[nome, dica] : botoes)
            QCOMPARE(h.b(QLatin1String(nome))->toolTip(), n(dica));
        // The leading blanks belong to the captions, as does the blank at the end of "rotura
        // intracapsular ".
        QCOMPARE(h.b("btnReiniciar")->text(), n(" Começar novo laudo"));
        QCOMPARE(h.b("btnGerarLaudo")->text(), n("  Gerar Laudo"));
        QCOMPARE(h.b("lblConfiguracoes")->text(), n("Configurações"));
        QCOMPARE(h.b("btnComparacaoComExameAnterior")->text(), n("Comparação com exame anterior"));
        QVERIFY(h.b("btnComparacaoComExameAnterior")->isCheckable());
        QCOMPARE(h.b("chbMamasDescreverNodulo4")->text(), n("Descrever Nódulo Sólido 4"));
        QCOMPARE(h.b("chbMamasDescreverMultiplosNodulos")->text(), n("Descrever Múltiplos Nódulos Sólidos"));
        QCOMPARE(h.b("chbMamasImplantesRoturaIntracapsular")->text(), n("rotura intracapsular "));

        // Panels, in their columns.
        QStringList esquerda, direita;
        // Both the distribution over the two columns and the order within each are compared, so
        // moving a panel shows up here.
        for (TCategoryPanel *painel : h.c<TCategoryPanelGroup>("CategoryPanelGroupE")->Paineis())
            esquerda.append(painel->Caption());
        for (TCategoryPanel *painel : h.c<TCategoryPanelGroup>("CategoryPanelGroupD")->Paineis())
            direita.append(painel->Caption());
        QCOMPARE(esquerda, (QStringList{"Motivo do exame", "Exame normal, BI-RADS®, Padrão de substituição",
                                        "Implantes", "Cirurgias", "Cistos", "Ectasias ductais",
                                        "Ginecomastia (MAMA MASCULINA)"}));
        QCOMPARE(direita, (QStringList{"Nódulos", "Planos musculares", "Axilas", "Observações opcionais"}));
        QCOMPARE(h.c<TCategoryPanel>("groupboxComparacao")->Caption(), n("Comparação com exame anterior"));
        // isHidden() tells that the panel itself was hidden, which holds whether or not the window
        // is shown.
        QVERIFY(h.c("gbComparacao")->isHidden());

        // The lists that no setting changes.
        QCOMPARE(itens(h.cx("cbUSMamasBIRADS")),
                 (QStringList{"não citar", "1", "2", "3", "4", "5", "6", "0"}));
        // A quadrantectomy can be bilateral, but the mastectomy list below offers a single side.
        // The rules on conflicting surgeries in interlocks build on this difference.
        QCOMPARE(itens(h.cx("cbMamasQuadrantectomiaLado")),
                 (QStringList{"direita", "esquerda", "bilateral"}));
        QCOMPARE(itens(h.cx("cbMamasMastectomiaLado")), (QStringList{"direita", "esquerda"}));
        QCOMPARE(itens(h.cx("cbMamasImplantesDobras")),
                 (QStringList{"à direita", "à esquerda", "bilateralmente"}));
        QCOMPARE(itens(h.cx("cbCitarTipoDeImplante")), (QStringList{"retroglandular", "retromuscular"}));
        QCOMPARE(itens(h.cx("cbMamasMultiplosCistosLado")),
                 (QStringList{"bilaterais", "na mama direita", "na mama esquerda"}));
        QCOMPARE(itens(h.cx("cbCistoMamas3Ecogenicidade")), (QStringList{"anecogênico", "hipoecogênico"}));
        QCOMPARE(itens(h.cx("cmbMamasNod2EfeitoAcustico")), (QStringList{"atenuação", "reforço"}));
    }

    // Every control as the exam starts, with the default settings and with
    // the others.
    void estadoInicial_data() {
        QTest::addColumn<bool>("padrao");
        QTest::newRow("configurações padrão") << true;
        QTest::newRow("configurações trocadas") << false;
    }
    void estadoInicial() {
        QFETCH(bool, padrao);
        // Written before the host exists, so that the first paint already works with these values.
        if (!padrao)
            gravaNaSecao({{"MamasNaoReferirMotivoDoExame", "false"},
                          {"ConfigMamasCitarAxilas", "false"},
                          {"CitarPlanosMusculares", "true"}});
        Hospedeiro h;
        // Showing the window is what applies the settings; the state compared below is the one
        // after that paint.
        h.mostra();

        // A default-constructed structure is the expected state of a new exam. The form and the
        // structure's defaults therefore have to be changed together.
        AchadosMamas esperado;
        QSet<QString> desabilitados = desabilitadosNoInicio();
        if (!padrao) {
            esperado.chbMamasDescreverMotivoDoExame = true;
            esperado.chbMamasCitarAxilas = false;
            esperado.chbMamasCitarPlanosMuscularesNormais = true;
            // With the reason for the exam described, its seven options become reachable and leave
            // the set of disabled controls.
            for (const char *motivo :
                 {"chbMamasRotina", "chbMamasHistFamiliarPositiva", "chbMamasControleDeNodulo",
                  "chbMamasMastalgia", "chbMamasControleDeCisto", "chbMamasComplementoDeMamografia",
                  "chbHistoriaPreviaDeCADeMama"})
                desabilitados.remove(QLatin1String(motivo));
            // The other way round for the axillae: when they are not cited, the two choices about
            // lymph nodes become unreachable.
            desabilitados.insert(QStringLiteral("rbMamasCitarAusenciaDeLinfonodomegalias"));
            desabilitados.insert(QStringLiteral("rbMamasCitarLinfonodosNormais"));
        }
        QVERIFY(h.formulario->coletaAchados() == esperado);
        QVERIFY(h.b("chbMamasNormais")->isChecked());
        QVERIFY(!h.b("rbMamasCitarLinfonodosNormais")->isChecked());

        // Counted so that the loop cannot pass by finding nothing to check.
        int controles = 0;
        for (QWidget *w : h.formulario->findChildren<QWidget *>()) {
            if (!ehControle(w))
                continue;
            ++controles;
            QVERIFY2(w->isEnabled() == !desabilitados.contains(w->objectName()), qPrintable(w->objectName()));
        }
        // A lower bound and not an exact number, so that adding a control does not break it while
        // a filter that stopped matching would.
        QVERIFY(controles > 200);

        // Every measure in millimetres, at its default, untouched.
        for (CampoDeMedida *campo : h.formulario->findChildren<CampoDeMedida *>()) {
            // Red marks a measure that still shows its default and was not entered by the user.
            QVERIFY(campo->Vermelho());
            QCOMPARE(campo->decimals(), 0);
        }
        // Eight fields for the four cysts, two for the cluster, one for the largest of multiple
        // cysts, two for multiple nodules and five for each of six nodules: 8 + 2 + 1 + 2 + 30 =
        // 43.
        QCOMPARE(h.formulario->findChildren<CampoDeMedida *>().size(), 43);
        // Dates of earlier exams start 180 days back from today, so the expected value is computed
        // and not written out.
        const QDate anterior = QDate::currentDate().addDays(-180);
        QCOMPARE(h.c<QDateEdit>("dtpNoduloEstavelData")->date(), anterior);
        QVERIFY(h.c("gbComparacao")->isHidden());
        for (TCategoryPanel *painel : h.formulario->findChildren<TCategoryPanel *>())
            QVERIFY(!painel->Collapsed());
    }

    // After any exam, the reset gives back the form of a new exam.
    void reinicio_data() {
        QTest::addColumn<QString>("topografia");
        QTest::newRow("quadrantes+horas") << "quadrantes+horas";
        QTest::newRow("quadrantes") << "quadrantes";
        QTest::newRow("horas") << "horas";
    }
    void reinicio() {
        QFETCH(QString, topografia);
        // The topography decides the items of the site boxes, and with them what "the first item"
        // is after a reset.
        gravaNaSecao({{"ReferirTopografiaUS_de_Mamas", topografia}});
        Hospedeiro h;
        h.mostra();
        // The state of the untouched form, by control name, serves as reference; it is taken after
        // the paint, when the lists are filled.
        const QMap<QString, QString> novo = h.estado();
        const AchadosMamas achadosNovos = h.formulario->coletaAchados();

        h.mexeEmTudo();
        // These two variables live outside the form. Changing them shows that the reset clears the
        // stored ultrasound body and the normal-exam mark, not just the controls.
        Laudo_US_Mamas_Armazenado = QStringLiteral("{\\rtf1 armazenado}");
        ExameMamasNormal = false;
        // Guards the test itself: if nothing had been changed, the comparison after the reset
        // would pass without proving anything.
        QVERIFY(h.formulario->coletaAchados() != achadosNovos);

        h.b("btnReiniciar")->click();

        const QMap<QString, QString> reiniciado = h.estado();
        QCOMPARE(reiniciado.keys(), novo.keys());
        // Compared entry by entry so that a failure names the control and shows both values.
        for (auto it = novo.cbegin(); it != novo.cend(); ++it)
            QVERIFY2(reiniciado.value(it.key()) == it.value(),
                     qPrintable(it.key() + QStringLiteral(": ") + reiniciado.value(it.key()) +
                                QStringLiteral(" <> ") + it.value()));
        QVERIFY(h.formulario->coletaAchados() == achadosNovos);
        QVERIFY(Laudo_US_Mamas_Armazenado.isEmpty());
        QVERIFY(ExameMamasNormal);
        QVERIFY(!h.b("btnComparacaoComExameAnterior")->isChecked());
        QCOMPARE(h.c<QScrollArea>("ScrollBox")->verticalScrollBar()->value(), 0);
        // The focus goes to the scroll area, so that no control keeps it after the reset.
        QCOMPARE(h.janela.focusWidget(), h.c("ScrollBox"));

        // A site holds exactly the first item of its list: no blank after it.
        const QString primeiro = topografia == QLatin1String("quadrantes")
                                     ? n("no quadrante súpero-lateral da mama")
                                     : n("à 1 hora da mama");
        // Both "horas" and "quadrantes+horas" start with "à 1 hora da mama"; "quadrantes" alone
        // starts with the superolateral quadrant.
        for (const char *local : {"cbMamasNod6Local", "cbMamasCisto2Local", "cbMamasAglomeradoCistosLocal",
                                  "cbMamasMultiplosCistosLocalDoMaior"})
            QCOMPARE(h.cx(QLatin1String(local))->currentText(), primeiro);
    }

    // The reset follows the settings of the moment.
    void reinicioSegueAsConfiguracoes() {
        Hospedeiro h;
        h.mostra();
        // Two boxes are moved away from their defaults first, so that the reset has something to
        // put right.
        h.faz("chbMamasDescreverMotivoDoExame");
        h.faz("chbMamasCitarAxilas");
        // The variables change but the form is not told: no aplicaConfiguracoes() follows. What
        // the reset shows comes from its own look at the settings.
        gravaNaSecao({{"MamasNaoReferirMotivoDoExame", "false"},
                      {"ConfigMamasCitarAxilas", "false"},
                      {"CitarPlanosMusculares", "true"},
                      {"UsarTerminologiaBIRADS", "false"}});
        h.b("btnReiniciar")->click();
        h.confere("chbMamasDescreverMotivoDoExame marcado");
        h.confere("chbMamasRotina habilitado");
        h.confere("chbMamasCitarAxilas desmarcado");
        h.confere("rbMamasCitarAusenciaDeLinfonodomegalias desabilitado");
        h.confere("chbMamasCitarPlanosMuscularesNormais marcado");
        // The contour texts follow the vocabulary setting, the lists stay
        // as they were applied.
        h.confere("cbMamasNod1Contornos = de contornos regulares");
        h.confere("cbMamasMultiplosNodsContornos = de contornos regulares");
        // Nine items is the BI-RADS list, while the text above is from the other vocabulary. The
        // box is editable, so it can show a text that is not among its items.
        QCOMPARE(h.cx("cbMamasNod1Contornos")->count(), 9);
    }

    // Each row is a short script for interlocks(): actions played in order on a new form, then
    // states to find. An action is a control's name, which clicks it, or "name=text", which gives
    // a box that text. An expected state is "name habilitado", "desabilitado", "marcado" or
    // "desmarcado", or "name = text".
    void interlocks_data() {
        QTest::addColumn<QStringList>("acoes");
        QTest::addColumn<QStringList>("esperado");

        // The last action is the click on "normais". It has to clear the findings and also put out
        // of reach the fields that depended on them, including the comparisons for cysts and
        // nodules.
        QTest::newRow("normais limpa os achados")
            << QStringList{"chbMamasCisto2",          "chbMamasAglomeradoCistos",
                           "chbMamasMultiplosCistos", "chbMamasDescreverNodulo4",
                           "chbMamasMastectomia",     "chbMamasQuadrantectomia",
                           "chbMamasImplantesDobras", "chbMamasImplantesConteudoHeterogeneo",
                           "rbGinecomastiaDireita",   "rbMamasEctasiasDuctaisHipoecogenicasBILAT",
                           "chbMamasNormais"}
            << QStringList{"chbMamasNormais marcado",
                           "chbMamasCisto2 desmarcado",
                           "chbMamasAglomeradoCistos desmarcado",
                           "chbMamasMultiplosCistos desmarcado",
                           "chbMamasDescreverNodulo4 desmarcado",
                           "chbMamasMastectomia desmarcado",
                           "chbMamasImplantesDobras desmarcado",
                           "chbMamasImplantesConteudoHeterogeneo desmarcado",
                           "rbGinecomastiaNaoCitar marcado",
                           "rbMamasEctasiasDuctaisAusentes marcado",
                           "nudMamasCisto2Medida desabilitado",
                           "cbMamasNod4Local desabilitado",
                           "cbMamasMastectomiaLado desabilitado",
                           "cbMamasImplantesDobras desabilitado",
                           "chbCitarTipodeImplante desabilitado",
                           "rbCistoEstavel desabilitado",
                           "rbNoduloEstavel desabilitado",
                           "cbMamasMultiplosCistosLadoDoMaior desabilitado"};
        // A separate row, because these cannot be combined with the first: multiple nodules
        // exclude the single ones, and normal implants exclude the abnormal ones.
        QTest::newRow("normais limpa múltiplos nódulos e implantes normais")
            << QStringList{"chbMamasDescreverMultiplosNodulos", "chbMamasQuadrantectomia",
                           "chbMamasImplantesNormais", "chbMamasNormais"}
            << QStringList{
                   "chbMamasDescreverMultiplosNodulos desmarcado", "chbMamasQuadrantectomia desmarcado",
                   "chbMamasImplantesNormais desmarcado",          "nudMamasMultiplosNods1 desabilitado",
                   "cbMamasQuadrantectomiaLado desabilitado",      "chbCitarTipodeImplante desabilitado"};

        // One row for each finding, so that a failure names the one that does not clear "normais".
        for (const char *achado : {"chbMamasCisto1",
                                   "chbMamasCisto4",
                                   "chbMamasAglomeradoCistos",
                                   "chbMamasMultiplosCistos",
                                   "chbMamasDescreverNodulo1",
                                   "chbMamasDescreverNodulo6",
                                   "chbMamasDescreverMultiplosNodulos",
                                   "chbMamasImplantesDobras",
                                   "chbMamasImplantesRoturaIntracapsular",
                                   "chbMamasImplantesRoturaExtracapsular",
                                   "chbMamasImplantesConteudoHeterogeneo",
                                   "chbMamasMastectomia",
                                   "chbMamasQuadrantectomia",
                                   "rbGinecomastiaBilateral",
                                   "rbGinecomastiaDireita",
                                   "rbGinecomastiaEsquerda",
                                   "rbPseudoginecomastia",
                                   "rbMamasEctasiasDuctaisAnecoicasDIR",
                                   "rbMamasEctasiasDuctaisAnecoicasESQ",
                                   "rbMamasEctasiasDuctaisAnecoicasBILAT",
                                   "rbMamasEctasiasDuctaisHipoecogenicasDIR",
                                   "rbMamasEctasiasDuctaisHipoecogenicasESQ",
                                   "rbMamasEctasiasDuctaisHipoecogenicasBILAT"})
            QTest::addRow("%s desmarca normais", achado)
                << QStringList{QLatin1String(achado)} << QStringList{"chbMamasNormais desmarcado"};
        for (const char *neutro : {"chbMamasImplantesNormais", "rbGinecomastiaAusente",
                                   "chbMamasNod1PossivelIlhota", "chbMamasAusenciaDeAchadosNaAreaDaQueixa"})
            if (QByteArray(neutro) != "chbMamasNod1PossivelIlhota")
                QTest::addRow("%s mantém normais", neutro)
                    << QStringList{QLatin1String(neutro)} << QStringList{"chbMamasNormais marcado"};

        // Three actions: open the section, add a reason, close the section. The reasons become
        // unreachable but keep their marks, so reopening it gives them back.
        QTest::newRow("motivo do exame")
            << QStringList{"chbMamasDescreverMotivoDoExame", "chbMamasMastalgia",
                           "chbMamasDescreverMotivoDoExame"}
            << QStringList{"chbMamasRotina desabilitado", "chbHistoriaPreviaDeCADeMama desabilitado",
                           "chbMamasRotina marcado", "chbMamasMastalgia marcado"};
        QTest::newRow("motivo do exame habilitado")
            << QStringList{"chbMamasDescreverMotivoDoExame"}
            << QStringList{"chbMamasRotina habilitado",
                           "chbMamasHistFamiliarPositiva habilitado",
                           "chbMamasControleDeNodulo habilitado",
                           "chbMamasMastalgia habilitado",
                           "chbMamasControleDeCisto habilitado",
                           "chbMamasComplementoDeMamografia habilitado",
                           "chbHistoriaPreviaDeCADeMama habilitado"};

        // Neighbours matter as much as the cyst itself: cyst 2 stays disabled, and the comparison
        // options open for cysts but not for nodules.
        QTest::newRow("cisto 3") << QStringList{"chbMamasCisto3"}
                                 << QStringList{"cbCistoMamas3Ecogenicidade habilitado",
                                                "nudMamasCisto3Medida habilitado",
                                                "nudMamasCisto3Medida2 habilitado",
                                                "cbMamasCisto3Local habilitado",
                                                "cbMamasCisto3Lado habilitado",
                                                "cbMamasCisto2Local desabilitado",
                                                "rbCistoConcordaComMamografia habilitado",
                                                "rbCistoEstavel habilitado",
                                                "rbNoduloEstavel desabilitado",
                                                "rbNoduloConcordaComMamografia desabilitado"};
        // Taking the finding back does not restore "normais"; that remains for the user to mark.
        QTest::newRow("cisto 3 desmarcado") << QStringList{"chbMamasCisto3", "chbMamasCisto3"}
                                            << QStringList{"cbCistoMamas3Ecogenicidade desabilitado",
                                                           "nudMamasCisto3Medida desabilitado",
                                                           "nudMamasCisto3Medida2 desabilitado",
                                                           "cbMamasCisto3Local desabilitado",
                                                           "cbMamasCisto3Lado desabilitado",
                                                           "rbCistoEstavel desabilitado",
                                                           "chbMamasNormais desmarcado"};
        QTest::newRow("aglomerado") << QStringList{"chbMamasAglomeradoCistos"}
                                    << QStringList{"nudMamasAglomeradoCistos1 habilitado",
                                                   "nudMamasAglomeradoCistos2 habilitado",
                                                   "cbMamasAglomeradoCistosLocal habilitado",
                                                   "cbMamasAglomeradoCistosLado habilitado",
                                                   "rbCistoConcordaComMamografia habilitado"};
        QTest::newRow("aglomerado desmarcado")
            << QStringList{"chbMamasAglomeradoCistos", "chbMamasAglomeradoCistos"}
            << QStringList{"nudMamasAglomeradoCistos1 desabilitado",
                           "cbMamasAglomeradoCistosLado desabilitado",
                           "rbCistoConcordaComMamografia desabilitado"};
        QTest::newRow("múltiplos cistos")
            << QStringList{"chbMamasMultiplosCistos"}
            << QStringList{"nudMamasCistosMedida habilitado", "cbMamasMultiplosCistosLocalDoMaior habilitado",
                           "cbMamasMultiplosCistosLado habilitado",
                           "cbMamasMultiplosCistosLadoDoMaior habilitado", "rbCistoEstavel habilitado"};
        // With the cysts in one breast, the side of the largest is settled: "na mama esquerda"
        // sets it to "esquerda" and locks the box.
        QTest::newRow("múltiplos cistos numa mama")
            << QStringList{"chbMamasMultiplosCistos", "cbMamasMultiplosCistosLado=na mama esquerda"}
            << QStringList{"cbMamasMultiplosCistosLadoDoMaior desabilitado",
                           "cbMamasMultiplosCistosLadoDoMaior = esquerda"};
        // Going back to "bilaterais" unlocks the side of the largest cyst but does not reset it,
        // so "esquerda" stays as the starting choice.
        QTest::newRow("múltiplos cistos de volta a bilaterais")
            << QStringList{"chbMamasMultiplosCistos", "cbMamasMultiplosCistosLado=na mama esquerda",
                           "cbMamasMultiplosCistosLado=bilaterais"}
            << QStringList{"cbMamasMultiplosCistosLadoDoMaior habilitado",
                           "cbMamasMultiplosCistosLadoDoMaior = esquerda"};
        // A typed text that is no item of the list changes nothing: the side stays locked on
        // "direita", as the previous pick left it.
        QTest::newRow("múltiplos cistos, lado digitado")
            << QStringList{"chbMamasMultiplosCistos", "cbMamasMultiplosCistosLado=na mama direita",
                           "cbMamasMultiplosCistosLado=em ambas"}
            << QStringList{"cbMamasMultiplosCistosLadoDoMaior desabilitado",
                           "cbMamasMultiplosCistosLadoDoMaior = direita"};
        QTest::newRow("múltiplos cistos desmarcados")
            << QStringList{"chbMamasMultiplosCistos", "chbMamasMultiplosCistos"}
            << QStringList{"nudMamasCistosMedida desabilitado",
                           "cbMamasMultiplosCistosLocalDoMaior desabilitado",
                           "cbMamasMultiplosCistosLado desabilitado",
                           "cbMamasMultiplosCistosLadoDoMaior desabilitado"};
        // Marking the finding again must not simply enable the whole group: "na mama direita" is
        // still chosen, so the side of the largest cyst stays locked.
        QTest::newRow("múltiplos cistos numa mama, remarcados")
            << QStringList{"chbMamasMultiplosCistos", "cbMamasMultiplosCistosLado=na mama direita",
                           "chbMamasMultiplosCistos", "chbMamasMultiplosCistos"}
            << QStringList{"cbMamasMultiplosCistosLado habilitado",
                           "cbMamasMultiplosCistosLadoDoMaior desabilitado"};

        // The two distances stay disabled, since they also need chbDescreverDistMamiloEPeleNod2.
        // Fields of another nodule and the comparison for cysts are checked to be untouched.
        QTest::newRow("nódulo 2") << QStringList{"chbMamasDescreverNodulo2"}
                                  << QStringList{"nudMamasNod2a habilitado",
                                                 "nudMamasNod2b habilitado",
                                                 "nudMamasNod2c habilitado",
                                                 "cbMamasNod2Local habilitado",
                                                 "cbMamasNod2Lado habilitado",
                                                 "cbMamasNod2Ecogenicidade habilitado",
                                                 "cbMamasNod2Contornos habilitado",
                                                 "chbMamasNod2Orientacao habilitado",
                                                 "cbMamasNod2Orientacao habilitado",
                                                 "cbMamasNod2EfeitoAcustico habilitado",
                                                 "cmbMamasNod2EfeitoAcustico habilitado",
                                                 "chbMamasNod2PossivelIlhota habilitado",
                                                 "chbMamasNod2PossivelCistoDeConteudoEspesso habilitado",
                                                 "chbDescreverDistMamiloEPeleNod2 habilitado",
                                                 "nudDistMamiloNod2 desabilitado",
                                                 "nudDistpeleNod2 desabilitado",
                                                 "nudMamasNod1a desabilitado",
                                                 "rbNoduloEstavel habilitado",
                                                 "rbNoduloConcordaComMamografia habilitado",
                                                 "rbCistoEstavel desabilitado"};
        QTest::newRow("distâncias do nódulo")
            << QStringList{"chbMamasDescreverNodulo2", "chbDescreverDistMamiloEPeleNod2"}
            << QStringList{"nudDistMamiloNod2 habilitado", "nudDistpeleNod2 habilitado"};
        // The distances depend on two boxes at once. Unmarking the nodule disables them and their
        // own check box, yet that box keeps its mark.
        QTest::newRow("distâncias seguem o nódulo")
            << QStringList{"chbMamasDescreverNodulo2", "chbDescreverDistMamiloEPeleNod2",
                           "chbMamasDescreverNodulo2"}
            << QStringList{"nudDistMamiloNod2 desabilitado",
                           "nudDistpeleNod2 desabilitado",
                           "chbDescreverDistMamiloEPeleNod2 desabilitado",
                           "chbDescreverDistMamiloEPeleNod2 marcado",
                           "nudMamasNod2a desabilitado",
                           "cmbMamasNod2EfeitoAcustico desabilitado",
                           "rbNoduloEstavel desabilitado"};
        // Because the mark was kept, marking the nodule again reopens the distances without
        // another click.
        QTest::newRow("distâncias voltam com o nódulo")
            << QStringList{"chbMamasDescreverNodulo2", "chbDescreverDistMamiloEPeleNod2",
                           "chbMamasDescreverNodulo2", "chbMamasDescreverNodulo2"}
            << QStringList{"nudDistMamiloNod2 habilitado", "nudDistpeleNod2 habilitado"};
        // Single nodules and "multiple nodules" exclude each other, and the later choice wins.
        // This row goes from multiple to single, the next one the other way.
        QTest::newRow("nódulo 3 desmarca múltiplos")
            << QStringList{"chbMamasDescreverMultiplosNodulos", "chbMamasDescreverNodulo3"}
            << QStringList{"chbMamasDescreverMultiplosNodulos desmarcado",
                           "nudMamasMultiplosNods1 desabilitado",
                           "nudMamasMultiplosNods2 desabilitado",
                           "cbMamasMultiplosNodsEcogenicidade desabilitado",
                           "cbMamasMultiplosNodsContornos desabilitado",
                           "chbMamasMultiplosNodsOrientacao desabilitado",
                           "cmbMamasMultiplosNodsEfeitoAcustico desabilitado",
                           "nudMamasNod3a habilitado",
                           "rbNoduloEstavel habilitado"};
        QTest::newRow("múltiplos desmarca os nódulos")
            << QStringList{"chbMamasDescreverNodulo1", "chbMamasDescreverNodulo6",
                           "chbMamasDescreverMultiplosNodulos"}
            << QStringList{"chbMamasDescreverNodulo1 desmarcado",
                           "chbMamasDescreverNodulo6 desmarcado",
                           "nudMamasNod1a desabilitado",
                           "cbMamasNod6Local desabilitado",
                           "nudMamasMultiplosNods1 habilitado",
                           "nudMamasMultiplosNods2 habilitado",
                           "cbMamasMultiplosNodsEcogenicidade habilitado",
                           "cbMamasMultiplosNodsContornos habilitado",
                           "chbMamasMultiplosNodsOrientacao habilitado",
                           "cbMamasMultiplosNodsOrientacao habilitado",
                           "cbMamasMultiplosNodsEfeitoAcustico habilitado",
                           "cmbMamasMultiplosNodsEfeitoAcustico habilitado",
                           "rbNoduloConcordaComMamografia habilitado"};
        // The two explanations for a nodule exclude each other like radio buttons although they
        // are check boxes; the last one marked stays. The second row returns to the first choice
        // to show that it works in both directions.
        for (int k : {1, 4, 5, 6}) {
            const QString ilhota = QStringLiteral("chbMamasNod%1PossivelIlhota").arg(k);
            const QString cisto = QStringLiteral("chbMamasNod%1PossivelCistoDeConteudoEspesso").arg(k);
            const QString nodulo = QStringLiteral("chbMamasDescreverNodulo%1").arg(k);
            QTest::addRow("pseudonódulos do nódulo %d", k)
                << QStringList{nodulo, ilhota, cisto}
                << QStringList{ilhota + " desmarcado", cisto + " marcado"};
            QTest::addRow("pseudonódulos do nódulo %d, de volta", k)
                << QStringList{nodulo, ilhota, cisto, ilhota}
                << QStringList{ilhota + " marcado", cisto + " desmarcado"};
        }

        // Normal implants clear the abnormal findings and their side boxes, but the implant type
        // stays available, since it can be cited for either kind.
        QTest::newRow("implantes normais desmarcam os anormais")
            << QStringList{"chbMamasImplantesDobras", "chbMamasImplantesRoturaIntracapsular",
                           "chbMamasImplantesNormais"}
            << QStringList{"chbMamasImplantesDobras desmarcado",
                           "chbMamasImplantesRoturaIntracapsular desmarcado",
                           "cbMamasImplantesDobras desabilitado",
                           "cbMamasProteseRoturaIntracapsularLado desabilitado",
                           "chbCitarTipodeImplante habilitado",
                           "chbMamasNormais desmarcado"};
        QTest::newRow("implante anormal desmarca os normais")
            << QStringList{"chbMamasImplantesNormais", "chbMamasImplantesConteudoHeterogeneo"}
            << QStringList{"chbMamasImplantesNormais desmarcado",
                           "cbMamasImplantesConteudoHeterogeneo habilitado",
                           "cbMamasImplantesDobras desabilitado", "chbMamasNormais desmarcado"};
        // Marking any implant finding makes the check box for the type available; the list of
        // types waits for that box to be marked.
        QTest::newRow("rotura extracapsular")
            << QStringList{"chbMamasImplantesRoturaExtracapsular"}
            << QStringList{"cbMamasProteseRoturaExtracapsularLado habilitado",
                           "chbCitarTipodeImplante habilitado", "cbCitarTipoDeImplante desabilitado"};
        QTest::newRow("tipo de implante")
            << QStringList{"chbMamasImplantesNormais", "chbCitarTipodeImplante"}
            << QStringList{"chbCitarTipodeImplante habilitado", "cbCitarTipoDeImplante habilitado"};
        // With no implant finding left, the type is out of reach but its mark is kept.
        QTest::newRow("tipo de implante sem implantes")
            << QStringList{"chbMamasImplantesNormais", "chbCitarTipodeImplante", "chbMamasImplantesNormais"}
            << QStringList{"chbCitarTipodeImplante desabilitado", "chbCitarTipodeImplante marcado",
                           "cbCitarTipoDeImplante desabilitado"};
        // The kept mark takes effect with the next implant finding, even a different one: the list
        // of types opens at once.
        QTest::newRow("tipo de implante, de volta")
            << QStringList{"chbMamasImplantesNormais", "chbCitarTipodeImplante", "chbMamasImplantesNormais",
                           "chbMamasImplantesDobras"}
            << QStringList{"chbCitarTipodeImplante habilitado", "cbCitarTipoDeImplante habilitado"};

        // The mastectomy starts on "direita", which a bilateral quadrantectomy includes, so
        // marking it removes the earlier surgery. Choosing the left side afterwards does not bring
        // it back.
        QTest::newRow("mastectomia com quadrantectomia bilateral")
            << QStringList{"chbMamasQuadrantectomia", "cbMamasQuadrantectomiaLado=bilateral",
                           "chbMamasMastectomia", "cbMamasMastectomiaLado=esquerda"}
            << QStringList{"chbMamasQuadrantectomia desmarcado", "cbMamasQuadrantectomiaLado desabilitado",
                           "chbMamasMastectomia marcado", "cbMamasMastectomiaLado habilitado"};
        // Quadrantectomy on the left and mastectomy on its starting side, the right: no overlap,
        // so both stay.
        QTest::newRow("cirurgias de lados opostos ficam")
            << QStringList{"chbMamasQuadrantectomia", "cbMamasQuadrantectomiaLado=esquerda",
                           "chbMamasMastectomia"}
            << QStringList{"chbMamasQuadrantectomia marcado", "chbMamasMastectomia marcado"};
        // Both boxes start on "direita", so the two surgeries collide as soon as the second is
        // marked, and the one marked last is kept.
        QTest::newRow("quadrantectomia no lado da mastectomia")
            << QStringList{"chbMamasMastectomia", "chbMamasQuadrantectomia"}
            << QStringList{"chbMamasMastectomia desmarcado", "cbMamasMastectomiaLado desabilitado",
                           "chbMamasQuadrantectomia marcado"};
        // The conflict is also looked for when a side changes: the two are compatible until the
        // last action moves the mastectomy to the left. The surgery whose side was changed stays.
        QTest::newRow("mastectomia trocada para o lado da quadrantectomia")
            << QStringList{"chbMamasQuadrantectomia", "cbMamasQuadrantectomiaLado=esquerda",
                           "chbMamasMastectomia", "cbMamasMastectomiaLado=esquerda"}
            << QStringList{"chbMamasQuadrantectomia desmarcado", "chbMamasMastectomia marcado"};
        QTest::newRow("quadrantectomia trocada para o lado da mastectomia")
            << QStringList{"chbMamasQuadrantectomia", "cbMamasQuadrantectomiaLado=esquerda",
                           "chbMamasMastectomia", "cbMamasQuadrantectomiaLado=direita"}
            << QStringList{"chbMamasMastectomia desmarcado", "chbMamasQuadrantectomia marcado"};
        // Bilateral overlaps a mastectomy on either side, so no choice of side could keep both.
        QTest::newRow("quadrantectomia trocada para bilateral")
            << QStringList{"chbMamasQuadrantectomia", "cbMamasQuadrantectomiaLado=esquerda",
                           "chbMamasMastectomia", "cbMamasQuadrantectomiaLado=bilateral"}
            << QStringList{"chbMamasMastectomia desmarcado", "chbMamasQuadrantectomia marcado"};
        QTest::newRow("cirurgia desmarcada")
            << QStringList{"chbMamasMastectomia", "chbMamasMastectomia"}
            << QStringList{"cbMamasMastectomiaLado desabilitado", "chbMamasNormais desmarcado"};

        QTest::newRow("cicatriz") << QStringList{"chbMamasAusenciaDeAchadosSubjacentesACicatriz"}
                                  << QStringList{
                                         "cbMamasAusenciaDeAchadosSubjacentesACicatrizLado habilitado",
                                         "chbMamasNormais marcado"};
        QTest::newRow("cicatriz desmarcada")
            << QStringList{"chbMamasAusenciaDeAchadosSubjacentesACicatriz",
                           "chbMamasAusenciaDeAchadosSubjacentesACicatriz"}
            << QStringList{"cbMamasAusenciaDeAchadosSubjacentesACicatrizLado desabilitado"};
        // The second action switches the axillae off, as they start cited. The chosen radio button
        // keeps its mark while disabled.
        QTest::newRow("axilas") << QStringList{"rbMamasCitarLinfonodosNormais", "chbMamasCitarAxilas"}
                                << QStringList{"rbMamasCitarAusenciaDeLinfonodomegalias desabilitado",
                                               "rbMamasCitarLinfonodosNormais desabilitado",
                                               "rbMamasCitarLinfonodosNormais marcado"};
        QTest::newRow("axilas de volta") << QStringList{"chbMamasCitarAxilas", "chbMamasCitarAxilas"}
                                         << QStringList{"rbMamasCitarAusenciaDeLinfonodomegalias habilitado",
                                                        "rbMamasCitarLinfonodosNormais habilitado"};

        // The eleven controls that detail the comparisons. Rows on comparisons check all of them,
        // so a detail left open by another choice is noticed.
        const QStringList detalhes = {
            "chbCitarDataExameAnterior3",  "dtpExameAnterior3",        "edtDescricaoAlteracoes3",
            "chbCitarDataMamografiaCisto", "dtpMamografiaCisto",       "chbCitarDataMamografiaNodulo",
            "dtpMamografiaNodulo",         "chbCistoEstavelCitarData", "dtpCistoEstavelData",
            "chbNoduloEstavelCitarData",   "dtpNoduloEstavelData"};
        // Turns the few names that should be open into a full expectation: each detail is
        // "habilitado" if it is in the list and "desabilitado" if not. An empty list expects all
        // of them closed.
        const auto habilitados = [&detalhes](const QStringList &seus) {
            QStringList esperado;
            for (const QString &detalhe : detalhes)
                esperado.append(detalhe + (seus.contains(detalhe) ? " habilitado" : " desabilitado"));
            return esperado;
        };
        QTest::newRow("comparação: não disponível") << QStringList{"rbNaoDisponivel3"} << habilitados({});
        QTest::newRow("comparação: inalterado")
            << QStringList{"rbInalterado3"}
            << habilitados({"chbCitarDataExameAnterior3", "dtpExameAnterior3", "edtDescricaoAlteracoes3"});
        QTest::newRow("comparação: alterado")
            << QStringList{"rbAlterado3"}
            << habilitados({"chbCitarDataExameAnterior3", "dtpExameAnterior3", "edtDescricaoAlteracoes3"});
        // The cyst comes first because its comparison options are disabled without one. Moving
        // from rbInalterado3 to the mammography closes the three details of the former.
        QTest::newRow("comparação: cisto e mamografia")
            << QStringList{"chbMamasCisto1", "rbInalterado3", "rbCistoConcordaComMamografia"}
            << habilitados({"chbCitarDataMamografiaCisto", "dtpMamografiaCisto"});
        QTest::newRow("comparação: nódulo e mamografia")
            << QStringList{"chbMamasDescreverNodulo5", "rbNoduloConcordaComMamografia"}
            << habilitados({"chbCitarDataMamografiaNodulo", "dtpMamografiaNodulo"});
        QTest::newRow("comparação: cisto estável")
            << QStringList{"chbMamasMultiplosCistos", "rbCistoEstavel"}
            << habilitados({"chbCistoEstavelCitarData", "dtpCistoEstavelData"});
        QTest::newRow("comparação: nódulo estável")
            << QStringList{"chbMamasDescreverMultiplosNodulos", "rbNoduloEstavel"}
            << habilitados({"chbNoduloEstavelCitarData", "dtpNoduloEstavelData"});
        // A mark on the date box does not keep it open: returning to "não comparar" closes all the
        // details.
        QTest::newRow("comparação: de volta a não comparar")
            << QStringList{"rbAlterado3", "chbCitarDataExameAnterior3", "rbNaoComparar3"} << habilitados({});
        // Removing the cyst disables the comparison option but neither unmarks it nor closes its
        // date.
        QTest::newRow("comparação: lesão desfeita")
            << QStringList{"chbMamasCisto1", "rbCistoEstavel", "chbMamasCisto1"}
            << QStringList{"rbCistoEstavel marcado", "rbCistoEstavel desabilitado",
                           "chbCistoEstavelCitarData habilitado"};
    }
    // Plays one row. The window is shown first, because it is the paint that brings in the lists
    // and the enabled states the actions work on.
    void interlocks() {
        QFETCH(QStringList, acoes);
        QFETCH(QStringList, esperado);
        Hospedeiro h;
        h.mostra();
        for (const QString &acao : acoes) {
            h.faz(acao);
            // A failed check inside faz() leaves just that function. Stopping here avoids a trail
            // of follow-on failures from a form in an unplanned state.
            if (QTest::currentTestFailed())
                return;
        }
        for (const QString &estado : esperado)
            h.confere(estado);
    }

    // The mouse cannot clear "Mamas normais"; the keyboard can.
    void normaisSoSeDesmarcaPorAchado() {
        Hospedeiro h;
        h.mostra();
        RespostasDeDialogos respostas;
        QAbstractButton *normais = h.b("chbMamasNormais");
        // The click is sent to the middle of the control, so the control is scrolled into view
        // first.
        h.c<QScrollArea>("ScrollBox")->ensureWidgetVisible(normais);
        QTest::mouseClick(normais, Qt::LeftButton);
        QVERIFY(normais->isChecked());
        // The box stays marked and the user is told why; the message needs no queued answer here.
        QCOMPARE(respostas.mensagens(), QStringList{Mensagem_Opcao_Normal_Nao_Se_Desmarca});
        normais->setFocus();
        QTest::keyClick(normais, Qt::Key_Space);
        QVERIFY(!normais->isChecked());
        // With the box unmarked, the mouse is allowed to mark it; the count below stays at 1, so
        // no second message came up.
        QTest::mouseClick(normais, Qt::LeftButton);
        QVERIFY(normais->isChecked());
        QCOMPARE(respostas.mensagens().size(), 1);
    }

    // Side and type boxes change only by picking; the cyst content is
    // picked too; site and description boxes take what is typed.
    void caixasDeTexto() {
        Hospedeiro h;
        h.mostra();
        h.faz("chbMamasCisto1");
        for (const QString &nome : LadosSemTeclado) {
            QComboBox *caixa = h.cx(nome);
            QVERIFY2(!caixa->isEditable(), qPrintable(nome));
            // Many of these boxes start disabled, and a disabled widget takes no keys; the check
            // would then pass without testing anything.
            caixa->setEnabled(true);
            const QString antes = caixa->currentText();
            // On an ordinary box that is not editable, each of these keys can move the choice:
            // Down to the next item, End to the last, and "E" to one that starts with it, such as
            // "esquerda".
            for (int tecla : {int(Qt::Key_Down), int(Qt::Key_End), int(Qt::Key_E)})
                QTest::keyClick(caixa, Qt::Key(tecla));
            QCOMPARE(caixa->currentText(), antes);
        }
        QComboBox *conteudo = h.cx("cbCistoMamas1Ecogenicidade");
        QVERIFY(!conteudo->isEditable());
        QVERIFY(!h.cx("cbUSMamasBIRADS")->isEditable());
        // These are editable so that the physician can put in a wording the lists do not offer.
        for (const char *nome : {"cbMamasCisto1Local", "cbMamasNod1Ecogenicidade", "cbMamasNod1Contornos",
                                 "cbMamasNod1Orientacao", "cmbMamasNod1EfeitoAcustico",
                                 "cbMamasMultiplosCistosLado", "cbMamasMultiplosNodsEcogenicidade"})
            QVERIFY2(h.cx(QLatin1String(nome))->isEditable(), nome);

        QComboBox *local = h.cx("cbMamasCisto1Local");
        local->setFocus();
        local->lineEdit()->selectAll();
        QTest::keyClicks(local, QStringLiteral("junto ao mamilo"));
        QCOMPARE(local->currentText(), QStringLiteral("junto ao mamilo"));
        QCOMPARE(local->count(), 13); // typed text never becomes an item
        // By default an editable QComboBox adds its text to the list on Return. The count stays at
        // 13: twelve hours and the retroareolar region.
        QTest::keyClick(local, Qt::Key_Return);
        QCOMPARE(local->count(), 13);
        QCOMPARE(h.formulario->coletaAchados().Cistos[0].cbMamasCistoLocal,
                 QStringLiteral("junto ao mamilo"));

        // The start of a side typed is completed to the item, and the
        // completed side rules the side of the largest cyst as a pick does.
        h.faz("chbMamasMultiplosCistos");
        QComboBox *lados = h.cx("cbMamasMultiplosCistosLado");
        QWidget *ladoDoMaior = h.c("cbMamasMultiplosCistosLadoDoMaior");
        lados->setFocus();
        lados->lineEdit()->selectAll();
        // "na mama e" is already enough to tell the left side from the right, so the completion
        // fills in the rest of the item.
        QTest::keyClicks(lados, QStringLiteral("na mama e"));
        QCOMPARE(lados->currentText(), QStringLiteral("na mama esquerda"));
        // Waits, because the reaction to a completed text may come after the key events have been
        // handled.
        QTRY_VERIFY(!ladoDoMaior->isEnabled());
        h.confere("cbMamasMultiplosCistosLadoDoMaior = esquerda");
        lados->lineEdit()->selectAll();
        // One letter is enough: "bilaterais" is the sole item that starts with "b".
        QTest::keyClicks(lados, QStringLiteral("b"));
        QCOMPARE(lados->currentText(), QStringLiteral("bilaterais"));
        QTRY_VERIFY(ladoDoMaior->isEnabled());
    }

    // What the report reads is what the controls show.
    void achados() {
        // Both cyst measures and the quadrant topography are set so that fields which the defaults
        // leave out or hide take part too.
        gravaNaSecao({{"ReferirCistosUmaMedida", "false"}, {"ReferirTopografiaUS_de_Mamas", "quadrantes"}});
        // Centimetres bring decimals into play, so the comma in the collected texts is tested.
        defineUnidade(QStringLiteral("cm"));
        Hospedeiro h;
        h.mostra();
        // The expected findings are kept by hand alongside the actions: each block acts on the
        // form and then changes the same fields in this structure. One comparison near the end
        // covers all of it.
        AchadosMamas e;
        for (CistoMamas &cisto : e.Cistos) {
            // The default cyst measure is 4 mm, shown here as "0,4"; the default for nodules, 10
            // mm, appears below as "1".
            cisto.nudMamasCistoMedida = cisto.nudMamasCistoMedida2 = QStringLiteral("0,4");
            cisto.nudMamasCistoMedida2Visivel = true;
            cisto.cbMamasCistoLocal = n("no quadrante súpero-lateral da mama");
        }
        e.nudMamasAglomeradoCistos1 = e.nudMamasAglomeradoCistos2 = QStringLiteral("0,4");
        e.nudMamasAglomeradoCistos2Visivel = true;
        e.cbMamasAglomeradoCistosLocal = e.cbMamasMultiplosCistosLocalDoMaior =
            n("no quadrante súpero-lateral da mama");
        e.nudMamasCistosMedida = e.nudMamasMultiplosNods1 = e.nudMamasMultiplosNods2 = QStringLiteral("1");
        for (NoduloMamas &nodulo : e.Nodulos) {
            nodulo.nudMamasNoda = nodulo.nudMamasNodb = nodulo.nudMamasNodc = QStringLiteral("1");
            nodulo.nudDistMamiloNod = nodulo.nudDistpeleNod = QStringLiteral("1");
            nodulo.cbMamasNodLocal = n("no quadrante súpero-lateral da mama");
        }
        // Compared once before any action, so that a difference in the defaults is not mistaken
        // for a fault of the actions.
        QVERIFY(h.formulario->coletaAchados() == e);

        h.faz("chbMamasDescreverMotivoDoExame");
        // The routine exam starts marked, so this click unmarks it; that is why the structure gets
        // false.
        h.faz("chbMamasRotina");
        h.faz("chbMamasHistFamiliarPositiva");
        h.faz("chbMamasControleDeNodulo");
        h.faz("chbMamasControleDeCisto");
        e.chbMamasDescreverMotivoDoExame = true;
        e.chbMamasRotina = false;
        e.chbMamasHistFamiliarPositiva = e.chbMamasControleDeNodulo = e.chbMamasControleDeCisto = true;
        h.faz("rbMamasPredominioAdiposo");
        h.faz("cbUSMamasBIRADS=4");
        e.rbMamasSemPredominio = false;
        e.rbMamasPredominioAdiposo = true;
        e.cbUSMamasBIRADS = QStringLiteral("4");

        h.faz("chbMamasImplantesDobras");
        h.faz("cbMamasImplantesDobras=bilateralmente");
        h.faz("chbMamasImplantesRoturaExtracapsular");
        h.faz("cbMamasProteseRoturaExtracapsularLado=à esquerda");
        h.faz("chbCitarTipodeImplante");
        h.faz("cbCitarTipoDeImplante=retromuscular");
        e.chbMamasImplantesDobras = e.chbMamasImplantesRoturaExtracapsular = e.chbCitarTipodeImplante = true;
        e.cbMamasImplantesDobras = QStringLiteral("bilateralmente");
        e.cbMamasProteseRoturaExtracapsularLado = n("à esquerda");
        e.cbCitarTipoDeImplante = QStringLiteral("retromuscular");
        h.faz("chbMamasQuadrantectomia");
        h.faz("cbMamasQuadrantectomiaLado=esquerda");
        // The quadrantectomy was moved to the left first. On its starting side it would have been
        // cleared by the mastectomy, which is on the right.
        h.faz("chbMamasMastectomia");
        e.chbMamasQuadrantectomia = e.chbMamasMastectomia = true;
        e.cbMamasQuadrantectomiaLado = QStringLiteral("esquerda");

        // Each cyst its own values, so that no cyst reads another's.
        for (int k = 1; k <= 4; ++k) {
            // Cyst 3 is left alone and must still show its defaults, which proves that changes to
            // its neighbours do not reach it.
            if (k == 3)
                continue;
            CistoMamas &cisto = e.Cistos[k - 1];
            h.faz(QStringLiteral("chbMamasCisto%1").arg(k));
            h.m(QStringLiteral("nudMamasCisto%1Medida").arg(k))->setValue(k);
            // Cyst 4, for example, gets 4 and 0.4, read back as "4" and "0,4": a comma as
            // separator, and no ",0" after a whole number.
            h.m(QStringLiteral("nudMamasCisto%1Medida2").arg(k))->setValue(k / 10.0);
            h.faz(QStringLiteral("cbMamasCisto%1Local=%2").arg(k).arg(Locais_k(k)));
            cisto.chbMamasCisto = true;
            cisto.nudMamasCistoMedida = QString::number(k);
            cisto.nudMamasCistoMedida2 = QStringLiteral("0,%1").arg(k);
            cisto.cbMamasCistoLocal = Locais_k(k);
        }
        h.faz("cbCistoMamas2Ecogenicidade=hipoecogênico");
        h.faz("cbMamasCisto4Lado=esquerda");
        e.Cistos[1].cbCistoMamasEcogenicidade = n("hipoecogênico");
        e.Cistos[3].cbMamasCistoLado = QStringLiteral("esquerda");
        // Blanks typed around a site are no part of it.
        h.faz(n("cbMamasCisto2Local=  na axila "));
        e.Cistos[1].cbMamasCistoLocal = QStringLiteral("na axila");
        h.faz("chbMamasAglomeradoCistos");
        h.m("nudMamasAglomeradoCistos1")->setValue(1.5);
        h.m("nudMamasAglomeradoCistos2")->setValue(0.9);
        h.faz("cbMamasAglomeradoCistosLado=esquerda");
        h.faz(n("cbMamasAglomeradoCistosLocal=na região retroareolar da mama"));
        e.chbMamasAglomeradoCistos = true;
        e.nudMamasAglomeradoCistos1 = QStringLiteral("1,5");
        e.nudMamasAglomeradoCistos2 = QStringLiteral("0,9");
        e.cbMamasAglomeradoCistosLado = QStringLiteral("esquerda");
        e.cbMamasAglomeradoCistosLocal = n("na região retroareolar da mama");
        h.faz("chbMamasMultiplosCistos");
        // This single pick also settles the side of the largest cyst. The structure has to change
        // in two fields, although no action touches the second.
        h.faz("cbMamasMultiplosCistosLado=na mama esquerda");
        h.m("nudMamasCistosMedida")->setValue(2.2);
        h.faz(n("cbMamasMultiplosCistosLocalDoMaior=na junção dos quadrantes inferiores da mama"));
        e.chbMamasMultiplosCistos = true;
        e.cbMamasMultiplosCistosLado = QStringLiteral("na mama esquerda");
        e.cbMamasMultiplosCistosLadoDoMaior = QStringLiteral("esquerda");
        e.nudMamasCistosMedida = QStringLiteral("2,2");
        e.cbMamasMultiplosCistosLocalDoMaior = n("na junção dos quadrantes inferiores da mama");

        h.faz("rbMamasEctasiasDuctaisAnecoicasESQ");
        e.rbMamasEctasiasDuctaisAusentes = false;
        e.rbMamasEctasiasDuctaisAnecoicasESQ = true;
        h.faz("rbPseudoginecomastia");
        e.rbGinecomastiaNaoCitar = false;
        e.rbPseudoginecomastia = true;

        for (int k = 1; k <= 6; ++k) {
            // Nodule 2 keeps its defaults, for the same reason as cyst 3 above.
            if (k == 2)
                continue;
            NoduloMamas &nodulo = e.Nodulos[k - 1];
            const QString num = QString::number(k);
            h.faz("chbMamasDescreverNodulo" + num);
            // Each field of each nodule gets its own number: nodule 4 holds 4.1, 4.2 and 4.3 as
            // measures and 4.4 and 4.5 as distances. Two fields read in the wrong order cannot go
            // unnoticed.
            h.m("nudMamasNod" + num + "a")->setValue(k + 0.1);
            h.m("nudMamasNod" + num + "b")->setValue(k + 0.2);
            h.m("nudMamasNod" + num + "c")->setValue(k + 0.3);
            // The distances are set although their check box is still off. Their texts are
            // collected regardless; the box is a separate field of the findings.
            h.m("nudDistMamiloNod" + num)->setValue(k + 0.4);
            h.m("nudDistpeleNod" + num)->setValue(k + 0.5);
            h.faz("cbMamasNod" + num + "Local=" + Locais_k(k));
            // "de contornos 4" is not in the list; it shows that a free text reaches the findings
            // unchanged.
            h.faz("cbMamasNod" + num + "Contornos=de contornos " + num);
            nodulo.chbMamasDescreverNodulo = true;
            nodulo.nudMamasNoda = num + ",1";
            nodulo.nudMamasNodb = num + ",2";
            nodulo.nudMamasNodc = num + ",3";
            nodulo.nudDistMamiloNod = num + ",4";
            nodulo.nudDistpeleNod = num + ",5";
            nodulo.cbMamasNodLocal = Locais_k(k);
            nodulo.cbMamasNodContornos = "de contornos " + num;
        }
        // Each remaining option is set on one nodule, spread over several, so that an option read
        // from the wrong nodule changes the result.
        h.faz("chbDescreverDistMamiloEPeleNod3");
        h.faz("cbMamasNod3Lado=esquerda");
        h.faz(n("cbMamasNod3Ecogenicidade=isoecogênico"));
        h.faz("chbMamasNod4Orientacao");
        h.faz(n("cbMamasNod4Orientacao=não-paralela à pele"));
        h.faz(n("cbMamasNod5EfeitoAcustico"));
        h.faz(n("cmbMamasNod5EfeitoAcustico=reforço"));
        h.faz("chbMamasNod6PossivelIlhota");
        h.faz("chbMamasNod1PossivelCistoDeConteudoEspesso");
        e.Nodulos[2].chbDescreverDistMamiloEPeleNod = true;
        e.Nodulos[2].cbMamasNodLado = QStringLiteral("esquerda");
        e.Nodulos[2].cbMamasNodEcogenicidade = n("isoecogênico");
        e.Nodulos[3].chbMamasNodOrientacao = true;
        e.Nodulos[3].cbMamasNodOrientacao = n("não-paralela à pele");
        e.Nodulos[4].cbMamasNodEfeitoAcustico = true;
        e.Nodulos[4].cmbMamasNodEfeitoAcustico = n("reforço");
        e.Nodulos[5].chbMamasNodPossivelIlhota = true;
        e.Nodulos[0].chbMamasNodPossivelCistoDeConteudoEspesso = true;

        h.faz("chbMamasCitarPlanosMuscularesNormais");
        h.faz("rbMamasCitarLinfonodosNormais");
        e.chbMamasCitarPlanosMuscularesNormais = true;
        // Choosing the other radio button clears this one, so both fields of the pair change.
        e.rbMamasCitarAusenciaDeLinfonodomegalias = false;
        for (const char *observacao :
             {"chbMamasRessaltarLimitacoesDoMetodo", "chbMamasMamografiaNaoDisponivelParaEstudoDirigido",
              "chbMamasAusenciaDeAchadosNaAreaDaQueixa", "chbMamasAusenciaDeAchadosSubjacentesACicatriz"})
            h.faz(QLatin1String(observacao));
        h.faz("cbMamasAusenciaDeAchadosSubjacentesACicatrizLado=esquerda");
        e.chbMamasRessaltarLimitacoesDoMetodo = e.chbMamasMamografiaNaoDisponivelParaEstudoDirigido = true;
        e.chbMamasAusenciaDeAchadosNaAreaDaQueixa = e.chbMamasAusenciaDeAchadosSubjacentesACicatriz = true;
        e.cbMamasAusenciaDeAchadosSubjacentesACicatrizLado = QStringLiteral("esquerda");

        h.faz("rbAlterado3");
        h.faz("chbCitarDataExameAnterior3");
        h.c<QDateEdit>("dtpExameAnterior3")->setDate(QDate(2024, 3, 14));
        // Set while the date field is disabled, since another comparison is chosen. The form still
        // reports it, so the findings carry dates whether or not they are to be cited.
        h.c<QDateEdit>("dtpNoduloEstavelData")->setDate(QDate(2023, 1, 2));
        h.c<QPlainTextEdit>("edtDescricaoAlteracoes3")
            ->setPlainText(QStringLiteral("nódulo novo\nà direita"));
        e.rbNaoComparar3 = false;
        e.rbAlterado3 = e.chbCitarDataExameAnterior3 = true;
        e.dtpExameAnterior3 = QDate(2024, 3, 14);
        e.dtpNoduloEstavelData = QDate(2023, 1, 2);
        e.edtDescricaoAlteracoes3 = n("nódulo novo\nà direita");

        const AchadosMamas a = h.formulario->coletaAchados();
        // Cysts and nodules are compared one by one first, because a mismatch in the whole
        // structure would not say where it lies.
        for (int k = 0; k < 4; ++k)
            QVERIFY2(a.Cistos[k] == e.Cistos[k], qPrintable(QStringLiteral("cisto %1").arg(k + 1)));
        for (int k = 0; k < 6; ++k)
            QVERIFY2(a.Nodulos[k] == e.Nodulos[k], qPrintable(QStringLiteral("nódulo %1").arg(k + 1)));
        QVERIFY(a == e);

        // The multiple nodules replace the single ones.
        h.faz("chbMamasDescreverMultiplosNodulos");
        h.m("nudMamasMultiplosNods1")->setValue(3.3);
        // Zero is accepted and collected as "0", not as an empty text.
        h.m("nudMamasMultiplosNods2")->setValue(0);
        h.faz(n("cbMamasMultiplosNodsEcogenicidade=isoecogênicos"));
        h.faz("cbMamasMultiplosNodsContornos=irregulares, angulados");
        h.faz("chbMamasMultiplosNodsOrientacao");
        h.faz("cbMamasMultiplosNodsEfeitoAcustico");
        h.faz(n("cmbMamasMultiplosNodsEfeitoAcustico=reforço"));
        const AchadosMamas m = h.formulario->coletaAchados();
        QVERIFY(m.chbMamasDescreverMultiplosNodulos);
        // Switching to multiple nodules unmarks the six single ones in the findings too, not just
        // on screen.
        for (const NoduloMamas &nodulo : m.Nodulos)
            QVERIFY(!nodulo.chbMamasDescreverNodulo);
        QCOMPARE(m.nudMamasMultiplosNods1, QStringLiteral("3,3"));
        QCOMPARE(m.nudMamasMultiplosNods2, QStringLiteral("0"));
        QCOMPARE(m.cbMamasMultiplosNodsEcogenicidade, n("isoecogênicos"));
        QCOMPARE(m.cbMamasMultiplosNodsContornos, QStringLiteral("irregulares, angulados"));
        QVERIFY(m.chbMamasMultiplosNodsOrientacao && m.cbMamasMultiplosNodsEfeitoAcustico);
        // Never chosen in this test: the box reports its first item, and the mark of the
        // orientation says separately whether it counts.
        QCOMPARE(m.cbMamasMultiplosNodsOrientacao, n("paralela à pele"));
        QCOMPARE(m.cmbMamasMultiplosNodsEfeitoAcustico, n("reforço"));
    }

    // A second cyst measure counts while the form shows it, whether its
    // panel is open or not.
    void segundaMedidaMostrada() {
        gravaNaSecao({{"ReferirCistosUmaMedida", "false"}});
        Hospedeiro h;
        h.mostra();
        h.b("btnFecharTodosPaineis")->click();
        // With the window hidden, isVisible() is false for all its children. The second measure
        // must still count, so the form cannot go by that.
        h.janela.hide();
        AchadosMamas a = h.formulario->coletaAchados();
        QVERIFY(a.Cistos[2].nudMamasCistoMedida2Visivel && a.nudMamasAglomeradoCistos2Visivel);
        gravaNaSecao({{"ReferirCistosUmaMedida", "true"}});
        h.janela.show();
        // The flag follows the setting as applied to the form, so the change in the variables has
        // to be applied before the findings are collected again.
        h.aplicaConfiguracoes();
        a = h.formulario->coletaAchados();
        QVERIFY(!a.Cistos[2].nudMamasCistoMedida2Visivel && !a.nudMamasAglomeradoCistos2Visivel);
        QVERIFY(h.c("lblXCisto3")->isHidden());
    }

    // The measures in the unit of the general settings. The two measures
    // already there (23 and 7 in the other unit) keep their length, and
    // their colour; the untouched ones show the new unit's default, red.
    void unidade_data() {
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<int>("casas");
        QTest::addColumn<double>("passo");
        QTest::addColumn<QString>("cisto");
        QTest::addColumn<QString>("nodulo");
        QTest::addColumn<QString>("nodulo1");
        QTest::addColumn<QString>("cisto1");
        // 23 cm is beyond the millimetre range: the field holds it all the same.
        QTest::newRow("mm") << "mm" << 0 << 1.0 << "4"
                            << "10"
                            << "230"
                            << "70";
        // In this row the form starts in millimetres, so 23 becomes 2,3 and 7 becomes 0,7; in the
        // row above it starts in centimetres and the same numbers grow tenfold.
        QTest::newRow("cm") << "cm" << 1 << 0.1 << "0,4"
                            << "1"
                            << "2,3"
                            << "0,7";
        // An unknown unit keeps the kind and step (millimetres, as applied
        // before) and counts as millimetres.
        QTest::newRow("outra") << "pol" << 0 << 1.0 << "4"
                               << "10"
                               << "23"
                               << "7";
    }
    void unidade() {
        QFETCH(QString, unidade);
        QFETCH(int, casas);
        QFETCH(double, passo);
        QFETCH(QString, cisto);
        QFETCH(QString, nodulo);
        QFETCH(QString, nodulo1);
        QFETCH(QString, cisto1);
        // From the other unit (an unknown one follows millimetres).
        defineUnidade(unidade == QLatin1String("mm") ? QStringLiteral("cm") : QStringLiteral("mm"));
        Hospedeiro h;
        h.mostra();
        // Two measures are entered before the change of unit. setValue is enough to count as
        // entered: these two end up not red.
        h.m("nudMamasNod1a")->setValue(23);
        h.m("nudMamasCisto1Medida")->setValue(7);

        defineUnidade(unidade);
        h.aplicaConfiguracoes();
        // The name of the unit is kept as set, even for "pol", whose measures are handled as
        // millimetres.
        QCOMPARE(h.formulario->Unidade_em_uso_nos_Formularios_Mamas(), unidade);
        const QList<CampoDeMedida *> campos = h.formulario->findChildren<CampoDeMedida *>();
        QCOMPARE(campos.size(), 43);
        int cistos = 0;
        for (CampoDeMedida *campo : campos) {
            // Matches the eight measures of the numbered cysts and the two of the cluster. The
            // digit after "Cisto" keeps out nudMamasCistosMedida, whose default is that of the
            // nodules. Static, so the pattern is compiled once.
            static const QRegularExpression nomeDeCisto(
                QStringLiteral("^nud(MamasCisto\\d|MamasAglomeradoCistos)"));
            const bool ehCisto = nomeDeCisto.match(campo->objectName()).hasMatch();
            cistos += ehCisto;
            const bool nodulo1Digitado = campo->objectName() == u"nudMamasNod1a";
            const bool cisto1Digitado = campo->objectName() == u"nudMamasCisto1Medida";
            // Four cases, first match wins: the two entered fields come before the defaults,
            // because nudMamasCisto1Medida also matches the pattern for cysts.
            QCOMPARE(campo->text(), nodulo1Digitado  ? nodulo1
                                    : cisto1Digitado ? cisto1
                                    : ehCisto        ? cisto
                                                     : nodulo);
            QCOMPARE(campo->decimals(), casas);
            QCOMPARE(campo->singleStep(), passo);
            QCOMPARE(campo->Vermelho(), !nodulo1Digitado && !cisto1Digitado);
        }
        // The report reads what the fields show, in the unit they show.
        QCOMPARE(h.formulario->coletaAchados().Nodulos[0].nudMamasNoda, nodulo1);
        // Eight numbered cyst fields plus two of the cluster; a pattern that stopped matching
        // would let the loop compare against the wrong default.
        QCOMPARE(cistos, 10);
        QCOMPARE(h.c<QLabel>("lblUnidadeCisto2")->text(), unidade);
        QCOMPARE(h.c<QLabel>("lblUnidadeAglomeradoCistos")->text(), unidade);
        // The unit is part of longer labels around the fields; each of them has to be rewritten,
        // not just the labels that hold the unit alone.
        QCOMPARE(h.c<QLabel>("lblUnidadeMultiplosCistos")->text(), unidade + ", o maior deles");
        QCOMPARE(h.c<QLabel>("lblUnidadeNod5")->text(), unidade);
        QCOMPARE(h.c<QLabel>("lblDistMamiloNod5")->text(), unidade + " do mamilo e a");
        QCOMPARE(h.c<QLabel>("lblDistPeleNod5")->text(), unidade + " da pele");
        QCOMPARE(h.c<QLabel>("lblADireitaEAte")->text(), unidade + n(" à direita e até"));
        QCOMPARE(h.c<QLabel>("lblAEsquerda")->text(), unidade + n(" à esquerda"));

        // Editing a measure turns only that one black.
        CampoDeMedida *editado = h.m("nudDistpeleNod6");
        // Nodule 6 is not described, so its fields are disabled and would ignore the keys.
        editado->setEnabled(true);
        editado->setFocus();
        editado->selectAll();
        QTest::keyClicks(editado, QStringLiteral("3"));
        QCOMPARE(editado->text(), QStringLiteral("3"));
        QVERIFY(!editado->Vermelho());
        QVERIFY(h.m("nudDistMamiloNod6")->Vermelho());

        // A save that keeps the unit keeps the measures.
        h.aplicaConfiguracoes();
        // Applying the settings again without a new unit must neither convert the number a second
        // time nor bring back the default.
        QCOMPARE(editado->text(), QStringLiteral("3"));
        QVERIFY(!editado->Vermelho());
    }

    // A comma or a point is the decimal separator where the field holds
    // decimals (centimetres); in millimetres it is refused, and the field
    // says so beside it.
    void campoDeMedida_data() {
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<bool>("recusado");
        struct Caso {
            const char *nome, *unidade, *digitado, *mostrado;
            bool recusado;
        };
        // Typing goes character by character and what does not fit is refused. "1,25" stays at
        // "1,2" with no rounding, "150" at "15" since the third digit would exceed the maximum,
        // and "1,5" in millimetres loses the comma and becomes "15". The letter in "1a2" is
        // dropped without the notice that a refused separator gets.
        const Caso casos[] = {
            {"cm 1,5", "cm", "1,5", "1,5", false},      {"cm 1.5", "cm", "1.5", "1,5", false},
            {"cm 15", "cm", "15", "15", false},         {"ponto", "cm", "2.5", "2,5", false},
            {"duas casas", "cm", "1,25", "1,2", false}, {"acima do máximo", "cm", "150", "15", false},
            {"inteiro em cm", "cm", "3", "3", false},   {"mm 1,5", "mm", "1,5", "15", true},
            {"mm 1.5", "mm", "1.5", "15", true},        {"mm 15", "mm", "15", "15", false},
            {"letras", "mm", "1a2", "12", false},
        };
        for (const Caso &caso : casos)
            QTest::newRow(caso.nome) << n(caso.unidade) << n(caso.digitado) << n(caso.mostrado)
                                     << caso.recusado;
    }
    void campoDeMedida() {
        QFETCH(QString, unidade);
        QFETCH(QString, digitado);
        QFETCH(QString, mostrado);
        QFETCH(bool, recusado);
        // The tooltip is shared by the whole application; one left by an earlier row would look
        // like a refusal in this one.
        QToolTip::hideText();
        QWidget janela;
        // A field on its own, without the form. The default is given in centimetres, and the
        // window owns the field.
        auto *campo = new CampoDeMedida(0.4, &janela);
        campo->Ajusta_Unidade(unidade);
        // The factor converts the default to the unit: 0.4 times 1 shows "0,4" in centimetres, and
        // 0.4 times 10 shows "4" in millimetres.
        campo->Reinicia(unidade == QLatin1String("cm") ? 1 : 10);
        QCOMPARE(campo->text(), unidade == QLatin1String("cm") ? QStringLiteral("0,4") : QStringLiteral("4"));
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, digitado);
        // Looked at before Return is pressed, while the notice is still the result of the typed
        // characters.
        QCOMPARE(QToolTip::isVisible() && QToolTip::text() == Aviso_de_Separador_Recusado, recusado);
        QTest::keyClick(campo, Qt::Key_Return);
        QCOMPARE(campo->text(), mostrado);
        QCOMPARE(campo->value(), Tenta_StrToFloat_Universal_(mostrado));
    }

    // Saved settings reach the form at its next paint: the lists change
    // only when their setting did.
    void aplicacaoDasConfiguracoes() {
        Hospedeiro h;
        // Nothing applied yet: the constructor leaves the lists to the first paint.
        QVERIFY(h.formulario->TopografiaAplicada().isEmpty());
        h.mostra();
        QCOMPARE(h.formulario->TerminologiaBIRADSAplicada(), QStringLiteral("true"));
        QCOMPARE(h.formulario->TopografiaAplicada(), QStringLiteral("quadrantes+horas"));
        QStringList horas = {n("à 1 hora da mama")};
        // Hour 1 is written apart because the Portuguese wording changes from "à 1 hora" to "às 2
        // horas".
        for (int hora = 2; hora <= 12; ++hora)
            horas.append(QStringLiteral("às %1 horas da mama").arg(hora));
        horas.append(n("na região retroareolar da mama"));
        QCOMPARE(itens(h.cx("cbMamasMultiplosCistosLocalDoMaior")), horas);
        QCOMPARE(itens(h.cx("cbMamasNod2Contornos")),
                 (QStringList{"oval, circunscrito", "oval, indistinto", "oval, microlobulado",
                              "redondo, circunscrito", "redondo, microlobulado", "irregular, angulado",
                              "irregular, espiculado", "irregular, microlobulado", "irregular, indistinto"}));
        QCOMPARE(itens(h.cx("cbMamasMultiplosNodsContornos")),
                 (QStringList{"ovais, circunscritos", "ovais, indistintos", "ovais, microlobulados",
                              "redondos, circunscritos", "redondos, microlobulados", "irregulares, angulados",
                              "irregulares, espiculados", "irregulares, microlobulados",
                              "irregulares, indistintos"}));
        QCOMPARE(itens(h.cx("cbMamasNod3Ecogenicidade")),
                 (QStringList{"hipoecogênico", "isoecogênico", "hiperecogênico", "heterogêneo", "anecogênico",
                              "complexo cístico-sólido"}));
        QCOMPARE(itens(h.cx("cbMamasMultiplosNodsEcogenicidade")),
                 (QStringList{"hipoecogênicos", "isoecogênicos", "hiperecogênicos", "heterogêneos",
                              "anecogênicos", "complexo cístico-sólido"}));
        QCOMPARE(itens(h.cx("cbMamasNod6Orientacao")),
                 (QStringList{"paralela à pele", "não-paralela à pele"}));
        // By default a cyst is given one measure, so the second field is hidden.
        QVERIFY(h.c("nudMamasCisto4Medida2")->isHidden());

        // Picks survive a save that changes none of these settings.
        h.faz(n("cbMamasNod2Contornos=irregular, espiculado"));
        h.faz(n("cbMamasNod2Local=às 10 horas da mama"));
        h.m("nudMamasNod2a")->setValue(17);
        // One setting with no bearing on the lists and one that shows the second measure: both are
        // applied, and the picks made above have to survive.
        gravaNaSecao({{"TituloUSMamas", "US"}, {"ReferirCistosUmaMedida", "false"}});
        h.aplicaConfiguracoes();
        h.confere("cbMamasNod2Contornos = irregular, espiculado");
        h.confere(n("cbMamasNod2Local = às 10 horas da mama"));
        QCOMPARE(h.m("nudMamasNod2a")->text(), QStringLiteral("17"));
        QVERIFY(!h.c("nudMamasCisto4Medida2")->isHidden());
        QVERIFY(!h.c("lblXCisto4")->isHidden());
        QVERIFY(!h.c("nudMamasAglomeradoCistos2")->isHidden());

        // A change of vocabulary or topography replaces the lists and the
        // picks.
        gravaNaSecao({{"UsarTerminologiaBIRADS", "false"}, {"ReferirTopografiaUS_de_Mamas", "quadrantes"}});
        h.aplicaConfiguracoes();
        QCOMPARE(itens(h.cx("cbMamasNod2Contornos")),
                 (QStringList{"de contornos regulares", "de contornos irregulares"}));
        QCOMPARE(itens(h.cx("cbMamasMultiplosNodsContornos")),
                 (QStringList{"de contornos regulares", "de contornos irregulares"}));
        QCOMPARE(itens(h.cx("cbMamasNod1Ecogenicidade")),
                 (QStringList{"hipoecogênico", "hiperecogênico", "isoecogênico ao tecido adiposo",
                              "hipoecogênico com área hiperecogênica central"}));
        QCOMPARE(itens(h.cx("cbMamasMultiplosNodsEcogenicidade")),
                 (QStringList{"hipoecogênicos", "hiperecogênicos", "isoecogênicos ao tecido adiposo",
                              "hipoecogênicos com área hiperecogênica central"}));
        // The orientation depends on the vocabulary as well: "não-paralela" in BI-RADS terms,
        // "perpendicular" otherwise.
        QCOMPARE(itens(h.cx("cbMamasMultiplosNodsOrientacao")),
                 (QStringList{"paralela à pele", "perpendicular à pele"}));
        QCOMPARE(itens(h.cx("cbMamasCisto1Local")),
                 (QStringList{"no quadrante súpero-lateral da mama", "no quadrante súpero-medial da mama",
                              "no quadrante ínfero-lateral da mama", "no quadrante ínfero-medial da mama",
                              "na região retroareolar da mama", "na junção dos quadrantes laterais da mama",
                              "na junção dos quadrantes mediais da mama",
                              "na junção dos quadrantes superiores da mama",
                              "na junção dos quadrantes inferiores da mama"}));
        h.confere("cbMamasNod2Contornos = de contornos regulares");
        h.confere(n("cbMamasNod2Local = no quadrante súpero-lateral da mama"));
        h.confere(n("cbMamasAglomeradoCistosLocal = no quadrante súpero-lateral da mama"));
        // The acoustic effect keeps its list and pick.
        h.confere(n("cmbMamasNod1EfeitoAcustico = atenuação"));
        // Replacing the lists affects texts chosen from them; a number typed by the user is no
        // list item and stays.
        QCOMPARE(h.m("nudMamasNod2a")->text(), QStringLiteral("17"));

        // "horas" lists the hours as "quadrantes+horas" does.
        gravaNaSecao({{"ReferirTopografiaUS_de_Mamas", "horas"}});
        h.aplicaConfiguracoes();
        QCOMPARE(itens(h.cx("cbMamasNod4Local")), horas);
    }

    // Clearing the flag without a paint changes nothing; a paint of the
    // window that holds the form applies the settings.
    void aplicacaoNaPintura() {
        Hospedeiro h;
        h.mostra();
        gravaNaSecao({{"UsarTerminologiaBIRADS", "false"}});
        // Lowering the flag asks for an application at the next paint; the reading above did not
        // touch the form.
        Configuracoes_US_Mamas_ja_foram_aplicadas = false;
        // Lets pending events run for a moment, to show that no application happens by itself.
        QTest::qWait(50);
        QCOMPARE(h.formulario->TerminologiaBIRADSAplicada(), QStringLiteral("true"));
        // It is the host window that is repainted, not the form, as happens when a dialog makes
        // the main window update.
        h.janela.update();
        // The form raises the flag itself once it has applied the settings, which is how the test
        // knows that the paint took place.
        QTRY_VERIFY(Configuracoes_US_Mamas_ja_foram_aplicadas);
        QCOMPARE(h.formulario->TerminologiaBIRADSAplicada(), QStringLiteral("false"));
    }

    // Whatever reads the settings again (a settings form, a wizard, an
    // import) has the form show and use them at once, on screen or not:
    // the unit, with a measure already typed converted to it, the exam's
    // lists and paragraph spacing.
    void releituraAplicaNaHora_data() {
        QTest::addColumn<bool>("naTela");
        QTest::newRow("na tela") << true;
        QTest::newRow("em outra aba") << false;
    }
    void releituraAplicaNaHora() {
        QFETCH(bool, naTela);
        Hospedeiro h;
        // Both rows need one application beforehand, so that there is a state in millimetres to
        // convert from. The second gets it by a direct call and never has a window on screen.
        if (naTela)
            h.mostra();
        else
            h.formulario->FormPaint(); // applied once, never shown since
        QCOMPARE(h.c<QLabel>("lblUnidadeNod1")->text(), QStringLiteral("mm"));
        CampoDeMedida *medida = h.m("nudMamasNod1a");
        medida->setValue(15); // the physician's measure, in millimetres
        QCOMPARE(h.formulario->coletaAchados().Nodulos[0].nudMamasNoda, QStringLiteral("15"));

        // Unit, vocabulary and line spacing are changed in one file, because each reaches the form
        // by a different way: conversion, lists, and a derived variable.
        gravaArquivo(pasta->arquivo(QStringLiteral("Solvan_ZA.ini")),
                     "[ConfiguracoesGerais]\r\nUnidadeAUsarNosFormularios=cm\r\n"
                     "[ConfiguracoesMamas]\r\nUsarTerminologiaBIRADS=false\r\nSaltarLinhasMamas=true\r\n");
        Le_Configuracoes_do_Arquivo_INI();
        // No event has run since.
        QVERIFY(Configuracoes_US_Mamas_ja_foram_aplicadas);
        QCOMPARE(h.formulario->Unidade_em_uso_nos_Formularios_Mamas(), QStringLiteral("cm"));
        QCOMPARE(h.c<QLabel>("lblUnidadeNod1")->text(), QStringLiteral("cm"));
        // 15 mm entered becomes 1,5 cm and keeps its status as an entered value.
        QCOMPARE(medida->text(), QStringLiteral("1,5"));
        QVERIFY(!medida->Vermelho());
        // The untouched neighbour does not depend on a conversion: it shows the default of the new
        // unit, still in red.
        QCOMPARE(h.m("nudMamasNod1b")->text(), QStringLiteral("1"));
        QVERIFY(h.m("nudMamasNod1b")->Vermelho());
        QCOMPARE(itens(h.cx("cbMamasNod1Ecogenicidade")), Ecogenicidades_de_Nodulo(false));
        QCOMPARE(SLMamas, QStringLiteral("\\par\\par "));
        QCOMPARE(h.formulario->coletaAchados().Nodulos[0].nudMamasNoda, QStringLiteral("1,5"));
        // Repeats the measure through the function that prepares it for the report, so the display
        // and the report agree on the same text.
        QCOMPARE(Medida_do_Laudo(medida->text(), {}), QStringLiteral("1,5"));
    }

    void paineis() {
        Hospedeiro h;
        h.mostra();
        QScrollArea *rolagem = h.c<QScrollArea>("ScrollBox");
        // Scrolled down first, so that the return to the top below is a real change.
        rolagem->verticalScrollBar()->setValue(400);
        h.b("btnFecharTodosPaineis")->click();
        // JvPanel1 holds the two columns. The comparison panel is outside it and does not follow
        // these buttons, as painelDeComparacao checks.
        for (TCategoryPanel *painel : h.c("JvPanel1")->findChildren<TCategoryPanel *>())
            QVERIFY2(painel->Collapsed(), qPrintable(painel->Caption()));
        QCOMPARE(rolagem->verticalScrollBar()->value(), 0);
        QCOMPARE(h.janela.focusWidget(), rolagem);
        // A collapsed panel keeps its findings.
        QVERIFY(h.b("chbMamasNormais")->isChecked());
        h.b("btnExpandirTodosPaineis")->click();
        for (TCategoryPanel *painel : h.c("JvPanel1")->findChildren<TCategoryPanel *>())
            QVERIFY(!painel->Collapsed());

        // One header click closes or opens its panel.
        TCategoryPanel *cistos = h.c<TCategoryPanel>("cpCistos");
        // The header acts as a switch: the same click closes an open panel and opens a closed one,
        // and the groups inside follow.
        cistos->Cabecalho()->click();
        QVERIFY(cistos->Collapsed());
        QVERIFY(!h.c("gbCisto1")->isVisible());
        cistos->Cabecalho()->click();
        QVERIFY(!cistos->Collapsed());
        QVERIFY(h.c("gbCisto1")->isVisible());
    }

    void painelDeComparacao() {
        Hospedeiro h;
        h.mostra();
        QWidget *comparacao = h.c("gbComparacao");
        QAbstractButton *botao = h.b("btnComparacaoComExameAnterior");
        const QWidget *rolagem = h.c("ScrollBox");
        botao->click();
        QVERIFY(comparacao->isVisible());
        QVERIFY(botao->isChecked());
        // geometry() is relative to the parent widget, so the panel and the scroll area can be
        // compared directly as long as they share a parent.
        const QRect area = rolagem->geometry();
        QCOMPARE(comparacao->geometry().bottom(), area.bottom());
        // Centred over the scroll area: with the area starting at 0 and 800 wide and a panel of
        // 500, x is (800 - 500) / 2 = 150.
        QCOMPARE(comparacao->x(), area.left() + (area.width() - comparacao->width()) / 2);

        // It cannot be collapsed.
        TCategoryPanel *painel = h.c<TCategoryPanel>("groupboxComparacao");
        // The header is there but must do nothing; the panel is opened and closed by the button,
        // and its check mark tells the state.
        painel->Cabecalho()->click();
        QVERIFY(!painel->Collapsed());
        h.b("btnFecharTodosPaineis")->click();
        QVERIFY(!painel->Collapsed());

        // It stays on the bottom when the window grows.
        h.janela.resize(1200, 800);
        // The new size reaches the panel through later layout events, so the position is awaited
        // and not read once.
        QTRY_COMPARE(comparacao->geometry().bottom(), rolagem->geometry().bottom());

        botao->click();
        QVERIFY(!comparacao->isVisible());
        QVERIFY(!botao->isChecked());
        // Opened again to show that a new report closes it too, and that the button loses its mark
        // along with it.
        botao->click();
        h.b("btnReiniciar")->click();
        QVERIFY(!comparacao->isVisible());
        QVERIFY(!botao->isChecked());
    }

    // The wheel scrolls the form; it changes a measure or a list only in
    // the control that has the focus, measures only where allowed.
    void roda() {
        Hospedeiro h;
        h.mostra();
        QScrollArea *rolagem = h.c<QScrollArea>("ScrollBox");
        // Returns whether the control took the turn (a control that does not
        // take it leaves it to the form under it).
        const auto gira = [](QWidget *alvo) {
            const QPoint ponto = alvo->rect().center();
            // An angle of -120 is one notch of a common wheel, turned towards the user.
            QWheelEvent roda(ponto, alvo->mapToGlobal(ponto), {}, QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            // Sent straight to the control, without Qt's usual passing on to the parent, so the
            // accepted mark tells what this control alone decided.
            QApplication::sendEvent(alvo, &roda);
            return roda.isAccepted();
        };
        // The fields of a nodule are disabled until it is described, and the test is about focus,
        // not about disabled controls.
        h.faz("chbMamasDescreverNodulo1");
        CampoDeMedida *medida = h.m("nudMamasNod1a");
        QComboBox *caixa = h.cx("cbMamasNod1Contornos");
        QComboBox *lado = h.cx("cbMamasNod1Lado");

        // Without focus neither the measure nor the boxes take the turn, so scrolling the form
        // over them cannot change a finding.
        QVERIFY(!gira(medida));
        QCOMPARE(medida->text(), QStringLiteral("10"));
        QVERIFY(!gira(caixa));
        QVERIFY(!gira(lado));
        QCOMPARE(caixa->currentIndex(), 0);
        QCOMPARE(lado->currentIndex(), 0);
        QVERIFY(gira(rolagem->viewport()));
        // One notch is three lines by default, and each line is a step of 20 in a scroll area: 3 x
        // 20 = 60.
        QCOMPARE(rolagem->verticalScrollBar()->value(), 60);

        // A widget has the keyboard focus only in the active window; without this, setFocus()
        // would not count for the checks below.
        h.janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.janela));
        medida->setFocus();
        QVERIFY(!gira(medida)); // the setting forbids it
        QCOMPARE(medida->text(), QStringLiteral("10"));
        // Takes effect on the next turn without applying settings to the form, so the field looks
        // at the variable when the wheel moves.
        AtivarRodaDoMouseNosControlesNumericos = QStringLiteral("true");
        QVERIFY(gira(medida));
        // A turn downwards takes one step off: 10 becomes 9.
        QCOMPARE(medida->text(), QStringLiteral("9"));
        caixa->setFocus();
        QVERIFY(gira(caixa));
        // Boxes are not subject to the setting for numeric controls; having the focus is enough.
        QCOMPARE(caixa->currentIndex(), 1);
    }

    // The form's own "Configurações" link follows the rule of the
    // "&Configurações" menu: greyed and opening nothing in plug-in mode (the
    // settings stay as the site set them), the menu's refusal for a user
    // it refuses, the exam's settings otherwise.
    void janelaDeConfiguracoes_data() {
        QTest::addColumn<bool>("plugin");
        QTest::addColumn<QString>("soAdministradores");
        QTest::addColumn<bool>("abre");
        // The columns are plug-in mode, the restriction to administrators, and whether the
        // settings dialog is expected to open.
        QTest::newRow("livre") << false << "false" << true;
        QTest::newRow("modo plugin") << true << "false" << false;
        QTest::newRow("só administradores") << false << "true" << false;
    }
    void janelaDeConfiguracoes() {
        QFETCH(bool, plugin);
        QFETCH(QString, soAdministradores);
        QFETCH(bool, abre);
        // Set before the form is created, since the grey state of the link is part of what is
        // checked.
        Modo_Plugin = plugin;
        RestringirConfiguracoesAosAdminstradores = soAdministradores;
        // The test runs as a user who is not an administrator, whatever account it is started
        // from; otherwise the last row would depend on the machine.
        Norv_Testes::Define_Administrador(false);
        // A failed comparison returns from the function at once. The guard puts these globals back
        // on that path too, so the tests that follow are not affected.
        const auto restaura = qScopeGuard([] {
            Modo_Plugin = false;
            RestringirConfiguracoesAosAdminstradores = QStringLiteral("false");
            Norv_Testes::Define_Administrador(std::nullopt);
        });
        Hospedeiro h;
        h.mostra();
        RespostasDeDialogos respostas;
        QString titulo;
        // The answer is a function because the dialog exists just while it is being answered: its
        // title is taken here, and then it is cancelled. The cast makes sure that it is the form
        // for this exam; another form would leave the title empty.
        respostas.responde([&titulo](const PedidoDeDialogo &pedido) {
            if (qobject_cast<TFormConfigMamas *>(pedido.formulario))
                titulo = pedido.formulario->windowTitle();
            return RespostaDeDialogo{mrCancel, {}};
        });
        QCOMPARE(h.b("lblConfiguracoes")->isEnabled(), !plugin);
        // A click on a disabled button does nothing, so the signal is emitted directly to show
        // that the handler itself refuses in plug-in mode.
        emit h.b("lblConfiguracoes")->clicked(); // also when greyed
        QCOMPARE(titulo, abre ? n("Solvan - Configurações US de Mamas") : QString());
        if (abre) {
            QCOMPARE(respostas.pedidos().size(), 1);
            QCOMPARE(respostas.pedidos().at(0).tipo, TipoDeDialogo::Formulario);
        } else {
            // Plug-in mode is silent; the refusal for other users gives the same message as the
            // menu.
            QCOMPARE(respostas.mensagens(),
                     plugin ? QStringList() : QStringList{Recusa_do_Menu_de_Configuracoes(false, QString())});
        }
    }

    // "  Gerar Laudo" on the untouched form with the default settings and
    // phrase bank: the report handed off, then the progress bar and the
    // preview; no dialog; the form stays as it was.
    void gerarLaudo() {
        // The report text depends on all the settings and on the phrase bank, so both are brought
        // to their defaults before the comparison with the stored report.
        Le_Configuracoes_do_Arquivo_INI();
        Resetar_Banco_de_Frases_ZA();
        Hospedeiro h;
        // Records what the form hands off and in what order. It is attached before the click,
        // since the report is produced inside it.
        Entregas entregas(*h.formulario);
        h.mostra();
        RespostasDeDialogos respostas;
        const AchadosMamas antes = h.formulario->coletaAchados();
        h.b("btnGerarLaudo")->click();
        // Compared as a whole with a stored report: any change in wording, spacing or RTF marks
        // shows up.
        QCOMPARE(entregas.rtf, CasosDeLaudo::Laudo(QStringLiteral("mamas/padrao/laudo.rtf")));
        QCOMPARE(entregas.exame, n("MAMAS"));
        // The order is part of the result: hand-off, progress bar, preview.
        QCOMPARE(entregas.eventos, (QStringList{"entrega", "barra", "prévia"}));
        QVERIFY(respostas.pedidos().isEmpty());
        QVERIFY(h.formulario->coletaAchados() == antes);
    }

    // The form is reset after the hand-off and before the preview, by
    // ConfigReiniciarFormulario (and the user's answer in "semiauto").
    void reinicioAposOLaudo_data() {
        QTest::addColumn<QString>("configuracao");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<bool>("reinicia");
        QTest::newRow("auto") << "auto" << 0 << false << true;
        QTest::newRow("semiauto, sim") << "semiauto" << mrYes << true << true;
        QTest::newRow("semiauto, não") << "semiauto" << mrNo << true << false;
        QTest::newRow("manual") << "manual" << 0 << false << false;
        // The value is compared exactly: "Auto" with a capital is not "auto" and behaves like
        // "manual".
        QTest::newRow("outro texto") << "Auto" << 0 << false << false;
    }
    void reinicioAposOLaudo() {
        QFETCH(QString, configuracao);
        QFETCH(int, resposta);
        QFETCH(bool, pergunta);
        QFETCH(bool, reinicia);
        Le_Configuracoes_do_Arquivo_INI();
        Resetar_Banco_de_Frases_ZA();
        // Assigned after the settings are read, because the reading would overwrite it.
        ConfigReiniciarFormulario = configuracao;
        Hospedeiro h;
        Entregas entregas(*h.formulario);
        bool implantesNaPrevia = false;
        // Replaces the recorder's own reaction to the preview, so it has to add the "prévia" event
        // itself. It looks at the form at that moment, which tells whether the reset came before
        // or after the preview.
        entregas.aoExibir = [&] {
            entregas.eventos << QStringLiteral("prévia");
            implantesNaPrevia = h.b("chbMamasImplantesNormais")->isChecked();
        };
        h.mostra();
        h.faz("chbMamasImplantesNormais");
        RespostasDeDialogos respostas;
        // Queued just for the rows that expect a question; the number of requests is checked below
        // for the others.
        if (pergunta)
            respostas.responde(resposta);
        h.b("btnGerarLaudo")->click();
        // The report contains the implant finding even in the rows that reset the form, so the
        // findings were read before the reset.
        QVERIFY(entregas.rtf.contains(n("Implantes sem evidências de rotura.")));
        QCOMPARE(entregas.eventos, (QStringList{"entrega", "barra", "prévia"}));
        // In the preview the finding is already gone if the form was reset, and still there if
        // not.
        QCOMPARE(implantesNaPrevia, !reinicia);
        QCOMPARE(h.b("chbMamasImplantesNormais")->isChecked(), !reinicia);
        QCOMPARE(respostas.pedidos().size(), pergunta ? 1 : 0);
        if (pergunta)
            QVERIFY(respostas.mensagens().at(0).startsWith(n("Limpar os dados do formulário?")));
    }

    // While the mammography's switch is on, the body is stored, the user is
    // told and the mammography tab is shown; nothing is handed off.
    void gerarLaudoConjugado() {
        Le_Configuracoes_do_Arquivo_INI();
        Resetar_Banco_de_Frases_ZA();
        QTabWidget abas;
        // The position matters: the mammography tab is at 0 and the ultrasound at 1, and the
        // checks below go by these numbers.
        for (const char *aba : {"Mamografia", "US de Mamas", "Editor de Laudos"})
            abas.addTab(new QWidget, n(aba));
        ServicosDaJanelaPrincipal servicos(abas);
        // Starts on the ultrasound tab, so that the change to the mammography is visible.
        abas.setCurrentIndex(1);
        Hospedeiro h(&servicos);
        Entregas entregas(*h.formulario);
        h.mostra();
        RespostasDeDialogos respostas;
        // Switched on for this one click and off again before the checks, because a failed check
        // would return and leave it on for the tests that follow.
        Conjugar_Mamografia_Ativo = QStringLiteral("true");
        h.b("btnGerarLaudo")->click();
        Conjugar_Mamografia_Ativo = QStringLiteral("false");
        QVERIFY(entregas.eventos.isEmpty());
        // What is kept is the body that the mammography report will take in, so it is compared
        // with its own stored file and not with the complete report.
        QCOMPARE(Laudo_US_Mamas_Armazenado,
                 CasosDeLaudo::Laudo(QStringLiteral("mamas/corpo-armazenado.rtf")));
        QCOMPARE(respostas.pedidos().size(), 1);
        QCOMPARE(respostas.pedidos().at(0).tipo, TipoDeDialogo::Informacao);
        QCOMPARE(respostas.pedidos().at(0).botoes.size(), 1);
        QCOMPARE(respostas.mensagens(), QStringList{Mensagem_Laudo_US_Armazenado});
        QCOMPARE(abas.currentIndex(), 0);
        QVERIFY(ServicosDaJanelaPrincipal::Destacada(abas.widget(0)));
        QVERIFY(!ServicosDaJanelaPrincipal::Destacada(abas.widget(1)));
    }

    // Gynecomastia asks whether the patient is male; anything but "Sim"
    // ends the report with nothing handed off.
    void gerarLaudoDeMamaMasculina() {
        Le_Configuracoes_do_Arquivo_INI();
        Resetar_Banco_de_Frases_ZA();
        Hospedeiro h;
        Entregas entregas(*h.formulario);
        h.mostra();
        // Chosen once: the form keeps it after the refusal, so the second click asks the same
        // question.
        h.faz("rbGinecomastiaBilateral");
        {
            // The block ends this set of answers before the next one is created, so the counts of
            // requests start again from zero.
            RespostasDeDialogos respostas;
            respostas.responde(mrNo);
            h.b("btnGerarLaudo")->click();
            QVERIFY(entregas.eventos.isEmpty());
            QCOMPARE(respostas.pedidos().size(), 1);
            const PedidoDeDialogo &pedido = respostas.pedidos().at(0);
            QCOMPARE(pedido.tipo, TipoDeDialogo::Pergunta);
            QCOMPARE(pedido.titulo, n("Confirmação"));
            QCOMPARE(
                pedido.mensagem,
                n("Ao ativar a seção GINECOMASTIA o exame será considerado como MAMA MASCULINA e as seções "
                  "PADRÃO DE SUBSTITUIÇÃO e IMPLANTES serão ignoradas.\r\n\r\nVocê confirma que o paciente é "
                  "do sexo MASCULINO?"));
            // Here the default button is looked up by its index in the list, and it has to be
            // "Sim".
            QCOMPARE(pedido.botoes.value(pedido.botaoPadrao), n("Sim"));
        }
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        h.b("btnGerarLaudo")->click();
        // The question comes with each report; an earlier answer is not remembered.
        QCOMPARE(respostas.pedidos().size(), 1);
        QCOMPARE(entregas.eventos, (QStringList{"entrega", "barra", "prévia"}));
        QVERIFY(entregas.rtf.contains(n("\\par Ginecomastia bilateral.")));
    }

    // With SOLVAN_CAPTURA=<file.png> the form, with a few findings, is
    // drawn into that picture (SOLVAN_ROLAGEM scrolls it, SOLVAN_COMPARACAO
    // opens the comparison).
    void captura() {
        const QString arquivo = qEnvironmentVariable("SOLVAN_CAPTURA");
        // Skipped in normal runs; it takes part when the variable names a picture file to write.
        if (arquivo.isEmpty())
            QSKIP("SOLVAN_CAPTURA não definido");
        Hospedeiro h;
        h.mostra();
        h.faz("chbMamasCisto1");
        h.faz("chbMamasDescreverNodulo1");
        h.faz("chbMamasImplantesDobras");
        if (qEnvironmentVariableIsSet("SOLVAN_COMPARACAO"))
            h.faz("btnComparacaoComExameAnterior");
        // An unset variable reads as 0, which leaves the form at the top.
        h.c<QScrollArea>("ScrollBox")
            ->verticalScrollBar()
            ->setValue(qEnvironmentVariableIntValue("SOLVAN_ROLAGEM"));
        // Gives the scrolling and the layout time to settle before the window is drawn.
        QTest::qWait(100);
        // save() picks the format from the file's ending and returns false if it cannot write,
        // which fails the test.
        QVERIFY(h.janela.grab().save(arquivo));
    }

private:
    // Gives each number from 1 to 6 a different site. None is the superolateral quadrant, the
    // default with the topography used in achados, so a box that was not set cannot pass for one
    // that was.
    static QString Locais_k(int k) {
        static const QStringList locais = {
            n("no quadrante súpero-medial da mama"),       n("no quadrante ínfero-lateral da mama"),
            n("no quadrante ínfero-medial da mama"),       n("na junção dos quadrantes laterais da mama"),
            n("na junção dos quadrantes mediais da mama"), n("na região retroareolar da mama")};
        // k counts from 1 and the list from 0; a k outside 1 to 6 would be out of range.
        return locais.at(k - 1);
    }
    static double Tenta_StrToFloat_Universal_(const QString &texto) {
        return QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
};

// Supplies main() with a QApplication, needed for widgets. The .moc include below belongs to the
// Q_OBJECT class defined in this .cpp.
QTEST_MAIN(TstFormMamas)
#include "tst_formmamas.moc"
