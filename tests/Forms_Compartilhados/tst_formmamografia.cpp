/*
 * Drives the mammography form through its own widgets and checks what the user sees, what
 * coletaAchados() reads and what report generation hands off. Each test gets a temporary settings
 * folder and scripted dialog answers from init(), builds a Hospedeiro around a new form, acts on
 * controls by object name and then compares texts, enabled states or an AchadosMamografia struct.
 * Settings, the measuring unit, the combined-report flag and the stored ultrasound report are
 * process-wide, so init() puts them back before each row. Settings must be written before the form
 * is built, or be followed by aplicaConfiguracoes(), for the form to show them.
 */
#include "Banco_de_Frases/BancoDeFrases.h"
#include "Banco_de_Frases/XMLConfig.h"
#include "Forms_Compartilhados/AchadosMamografia.h"
#include "Forms_Compartilhados/ConfiguracoesMamografia.h"
#include "Forms_Compartilhados/GeradorDeLaudoMamografia.h"
#include "Forms_Compartilhados/HospedeiroDeFormulario.h"
#include "Forms_Compartilhados/ui/CampoDeMedida.h"
#include "Forms_Compartilhados/ui/FormConfigMamografia.h"
#include "Forms_Compartilhados/ui/FormMamografia.h"
#include "Forms_Compartilhados/ui/PaineisRecolhiveis.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/ui/Controles.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/LaudoConjugado.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include "CasosDeLaudo.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Decodes a narrow literal as UTF-8, so captions with accents, such as "Configurações", compare
// equal to the widget text. Plain ASCII literals in this file often skip it, since they convert
// the same way.
QString n(const char *texto) {
    return QString::fromUtf8(texto);
}

// Host for one mammography form, used by nearly every test. Its inherited helpers find controls by
// object name: b() for buttons, cx() for combo boxes, m() for measures and c<T>() for other types,
// while faz() acts on a control and confere() checks one.
struct Hospedeiro : HospedeiroDeFormulario<TFormMamografia> {
    // Hands the base this exam's "settings already applied" flag. init() lowers that flag before
    // each row, so a newly shown form takes the settings of its own test and not those of the
    // previous one.
    Hospedeiro() : HospedeiroDeFormulario(Configuracoes_Mamografia_ja_foram_aplicadas) {}
    // Everything changed, with findings and their details left open.
    void mexeEmTudo() const {
        // Each parent is listed before its details, for instance the adipose pattern, then its
        // remaining areas, then the heterogeneous remainder, then the limitation. The interlocks
        // enable a detail only once its parent is on, so keep this order when adding names.
        HospedeiroDeFormulario::mexeEmTudo({"chbMamasDescreverNodulo1Mamografia",
                                            "chbMamasNod1Calcificacoes",
                                            "chbMamasAssimetriaFocal",
                                            "rbMamasSubstituicaoAdiposa",
                                            "chbMamasSubstituicaoAdiposaCitarAreasHabituais",
                                            "chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo",
                                            "chbMamasPredominioAdiposoCitarLimitacao",
                                            "chbConjugarMamografiaEUltrassonografia",
                                            "rbCorrelacaoCom_ultrassonografia_demonstra",
                                            "edtMamasComparacaoDemonstra",
                                            "chbMamasUSGComplementar",
                                            "chbMamografiaCitarObs2",
                                            "chbMamasMastectomiaMamografia",
                                            "chbMamasMastectomiaReconstrucao",
                                            "chbMamasImplantesNormaisMamografia",
                                            "chbMamasImplantesRoturaExtracapsularMamografia",
                                            "chbMamografiaEspessamentoCutaneo",
                                            "chbMamasIncidenciaAdicionalD",
                                            "chbMamografiaLinfonodomegalias",
                                            "chbMamasSugestaoComplementacao"});
    }
};

// Tells which widgets count as controls of the form when enabled states are compared. Nameless
// widgets and those with Qt's internal "qt_" prefix, such as the line edit inside a spin box, are
// left out because no expectation can be written for them.
bool ehControle(const QWidget *w) {
    // The base classes cover the derived ones: check boxes, radio buttons and push buttons are all
    // QAbstractButton, and a QDateEdit is a QAbstractSpinBox. Labels do not pass, so their enabled
    // state is checked by name in the interlock rows.
    return (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w) ||
            qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QPlainTextEdit *>(w)) &&
           !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

// The 18 side boxes that take no key.
const QStringList LadosSemTeclado = {"cbMamasAssimetriaFocalLado",
                                     "cbMamasCalcificacaoIsoladaBenignaLado",
                                     "cbMamasCalcificacoesIrregularesLado",
                                     "cbMamasCalcificacoesPleomorficasLado",
                                     "cbMamasCalcificacoesRegularesLado",
                                     "cbMamasEspessamentoCutaneoLado",
                                     "cbMamasImplantesRoturaExtracapsularLado",
                                     "cbMamasLinfonodomegaliasLado",
                                     "cbMamasMastectomiaLadoMamografia",
                                     "cbMamasNod1LadoMamografia",
                                     "cbMamasNod2LadoMamografia",
                                     "cbMamasQuadrantectomiaLadoMamografia",
                                     "cbMamasReparoCutaneoLado",
                                     "cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado",
                                     "cbMamografiaCalcificacoesLeiteDeCalcioLado",
                                     "cbMamografiaCicatrizLado",
                                     "cbMamografiaLinfonodoIMLado",
                                     "cbMamografiaLinfonodosHabituaisLado"};

// The eight radio buttons that correlate both exams. They are kept as a list because they share
// one rule: after the combined report has been switched once, all of them follow it, whichever one
// is selected.
const QStringList RadiosDeCorrelacao = {
    "rbCorrelacaoNaoCorrelacionar",
    "rbCorrelacaoAchados_da_mamografia_nao_tem_correlacao_ultrassonografica",
    "rbCorrelacaoAchados_da_ultrassonografia_nao_tem_correlacao_mamografica",
    "rbCorrelacaoNodulo_da_mamografia_corresponde_ao_nodulo_do_us",
    "rbCorrelacaoNodulo_da_ultrassonografia_nao_tem_correlacao_mamografica",
    "rbCorrelacaoNodulos_da_mamografia_correspondem_aos_nodulos_do_us",
    "rbCorrelacaoNodulos_da_ultrassonografia_nao_tem_correlacao_mamografica",
    "rbCorrelacaoCom_ultrassonografia_demonstra"};

// The ten exam reasons that are disabled together when the reason is not described. Both the
// initial state and the first interlock row use this list, so a new reason added here is covered
// by both.
const QStringList Motivos = {"chbMamografiaRotina",
                             "chbMamografiaControleDeNodulo",
                             "chbMamografiaControleDeMicrocalcificacoes",
                             "chbMamografiaControleDeAssimetria",
                             "chbControlePosBiopsia",
                             "chbHistoriaPregressaDeTumorDeMama",
                             "chbControlePosRadioterapia",
                             "chbMamografiaPreOperatorio",
                             "chbComplementacaoDeExameExterno",
                             "chbMamografiaHistFamiliarPositiva"};

// The twelve recommendations that chbMamasSugestaoNenhuma clears. That box itself is left out,
// because the "nenhuma recomendação" row appends it as the last click and expects it to be the one
// left checked.
const QStringList Recomendacoes = {"chbMamasSugestaoRotina",
                                   "chbMamasSugestaoUmAno",
                                   "chbMamasSugestaoSeisMeses",
                                   "chbMamasSugestaoComparacao",
                                   "chbMamasSugestaoUSG",
                                   "chbMamasSugestaoRM",
                                   "chbProsseguimentoDaInvestigacao",
                                   "chbRecomendadaAcaoApropriada",
                                   "chbMamasSugestaoCitologico",
                                   "chbMamasSugestaoAnatomopatologico",
                                   "chbMamasSugestaoLocalizacao",
                                   "chbMamasSugestaoComplementacao"};

// The controls that start disabled with the default settings (exam reason
// and technique described).
QSet<QString> desabilitadosNoInicio() {
    // Names absent from this set are expected to be enabled, since estadoInicial() compares in
    // both directions. A control added to the form in a disabled state must therefore be added
    // here too.
    QSet<QString> nomes = {"cbMamasIncidenciaAdicionalDTipo",
                           "cbMamasIncidenciaAdicionalETipo",
                           "mmObsPersonalizada1",
                           "mmObsPersonalizada2",
                           "mmObsPersonalizada3",
                           "mmObsPersonalizada4",
                           "memoCorrelacaoCom_mamografia_demonstra",
                           "cbMamasLinfonodomegaliasLado",
                           "chbMamasDescreverMultiplosNodulosMamografia_",
                           "cbMamasMultiplosNodsDensidade",
                           "cbMamasMultiplosNodsContornosMamografia",
                           "cbMamasMultiplosNodsMargens",
                           "nudMamasMultiplosNods1Mamografia",
                           "nudMamasMultiplosNods2Mamografia",
                           "chbMamasMultiplosNodsCalcificacoes",
                           "cbMamasMultiplosNodsCalcificacoesTipo",
                           "nudMamografiaLinfonodoIM",
                           "cbMamografiaLinfonodoIMLocal",
                           "cbMamografiaLinfonodoIMLado",
                           "cbMamasCalcificacaoIsoladaBenignaLocal",
                           "cbMamasCalcificacaoIsoladaBenignaLado",
                           "cbMamasCalcificacoesRegularesLocal",
                           "cbMamasCalcificacoesRegularesLado",
                           "cbMamasCalcificacoesIrregularesLocal",
                           "cbMamasCalcificacoesIrregularesLado",
                           "cbMamasCalcificacoesPleomorficasLocal",
                           "cbMamasCalcificacoesPleomorficasLado",
                           "cbMamasAssimetriaFocalDistorcao",
                           "cbMamasAssimetriaFocalLocal",
                           "cbMamasAssimetriaFocalLado",
                           "chbMamasAssimetriaFocalTecidoFibroglandular",
                           "chbMamasAssimetriaFocalCorrespondendoUSG",
                           "chbMamasAssimetriaPersisteACompressao",
                           "cbMamasMastectomiaLadoMamografia",
                           "chbMamasMastectomiaReconstrucao",
                           "cbMamasMastectomiaReconstrucaoTipo",
                           "cbMamasQuadrantectomiaLadoMamografia",
                           "cbMamografiaCicatrizLocal",
                           "cbMamografiaCicatrizLado",
                           "cbMamasSubstituicaoAdiposaTipo",
                           "chbMamasSubstituicaoAdiposaCitarAreasHabituais",
                           "cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLocal",
                           "cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado",
                           "chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo",
                           "chbMamasPredominioAdiposoCitarLimitacao",
                           "chbMamasImplantesNormaisPosicao",
                           "chbMamasImplantesNormaisContornos",
                           "chbMamasImplantesRoturaExtracapsularMamografia",
                           "cbMamasImplantesRoturaExtracapsularLado",
                           "cbMamasEspessamentoCutaneoLocal",
                           "cbMamasEspessamentoCutaneoLado",
                           "cbMamasReparoCutaneoTipo",
                           "cbMamasReparoCutaneoLocal",
                           "cbMamasReparoCutaneoLado",
                           "dtpMamasComparacaoSemDocumentacaoData",
                           "dtpMamasDocumentacaoIncompletaData",
                           "dtpMamasSemModificacoesData",
                           "dtpMamasSemModificacoesDataDifTecnicas",
                           "dtpMamasComparacaoDemonstraData",
                           "edtMamasComparacaoDemonstraDescricao",
                           "edtMamasUSGComplementarDescricao"};
    nomes.remove(QStringLiteral("chbMamasDescreverMultiplosNodulosMamografia_"));
    // Both nodules have the same nine controls, so their names come from templates: with k = 2,
    // "chbNod%1cCitarMedida" becomes "chbNod2cCitarMedida". The two passes add 18 names to the
    // set.
    for (int k = 1; k <= 2; ++k)
        for (const char *modelo :
             {"cbMamasNod%1Densidade", "cbMamasNod%1ContornosMamografia", "cbMamasNod%1Margens",
              "cbMamasNod%1LocalMamografia", "cbMamasNod%1LadoMamografia", "chbNod%1cCitarMedida",
              "nudMamasNod%1cMamografia", "chbMamasNod%1Calcificacoes", "cbMamasNod%1CalcificacoesTipo"})
            nomes.insert(QString::fromLatin1(modelo).arg(k));
    return nomes;
}

// A fresh form shows its quadrant sites with a trailing blank; a reset
// leaves it away (but in the scar's site).
AchadosMamografia achadosDeUmFormularioNovo() {
    // The struct's own defaults describe the form after a reset, as reinicio() verifies by
    // comparing with a default AchadosMamografia. Only the sites that differ on a form not yet
    // reset are changed below.
    AchadosMamografia a;
    // The blank at the end matters: the structs are compared exactly, so "da mama" and "da mama "
    // count as different findings.
    const QString comBranco = n("no quadrante súpero-lateral da mama ");
    for (NoduloMamografia &nodulo : a.Nodulos)
        nodulo.cbMamasNodLocalMamografia = comBranco;
    // Four calcification sites and the intramammary lymph node share the nodules' wording. The
    // scar's site is not touched, because its default value already matches a new form.
    a.cbMamasCalcificacaoIsoladaBenignaLocal = a.cbMamasCalcificacoesRegularesLocal =
        a.cbMamasCalcificacoesIrregularesLocal = a.cbMamasCalcificacoesPleomorficasLocal =
            a.cbMamografiaLinfonodoIMLocal = comBranco;
    // The two skin sites open with "do" where the breast sites open with "no", so they need a text
    // of their own; the trailing blank is the same.
    a.cbMamasEspessamentoCutaneoLocal = a.cbMamasReparoCutaneoLocal =
        n("do quadrante súpero-lateral da mama ");
    return a;
}

} // namespace

// Test class run by Qt Test: each private slot is a test, and a slot ending in _data supplies the
// rows for its namesake. Tests build their own form as a local object, so it is destroyed before
// cleanup() removes the dialog answers and the folder beneath it.
class TstFormMamografia : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    // Answers the program's dialogs without a user and records each request. It is renewed for
    // each row, which is why tests can compare pedidos() with an absolute count or expect it to be
    // empty.
    std::unique_ptr<RespostasDeDialogos> respostas;

    // Writes keys to the mammography section of the INI file in the temporary folder, then reloads
    // them into the process-wide settings. A failed QVERIFY in here leaves only this helper: the
    // test is marked as failed, but the caller goes on.
    void gravaNaSecao(const QList<std::pair<QString, QString>> &valores) {
        // The path comes from the temporary folder, so the settings of whoever runs the tests stay
        // out of reach.
        Plataforma::ArquivoIni ini(pasta->arquivo(QStringLiteral("Solvan_ZA.ini")));
        for (const auto &[chave, valor] : valores)
            ini.WriteString(QStringLiteral("ConfiguracoesMamografia"), chave, valor);
        QVERIFY(ini.UpdateFile());
        // Reloading is what makes the saved values count for forms built afterwards. An open form
        // keeps its check boxes as they are until it is reset, as configuracoesAplicadasAoPintar()
        // shows.
        Le_Configuracoes_do_Exame(Exame_Mamografia());
    }
    // Changes the measuring unit for the forms. The recalculation takes no argument and so can
    // only see the global, which means the assignment has to come first. An open form still needs
    // aplicaConfiguracoes() to show the new unit.
    static void defineUnidade(const QString &unidade) {
        UnidadeAUsarNosFormularios = unidade;
        Recalcula_Valores_Derivados();
    }

private slots:
    // Runs once, before the first init(), so the edition is already set when the settings are
    // first read.
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }
    // Qt Test calls this before each test and before each data row, so two rows of the same test
    // share no settings, dialogs or flags.
    void init() {
        // The folder comes first because the settings read a few lines below must come from it and
        // not from the previous row's folder.
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        respostas = std::make_unique<RespostasDeDialogos>();
        // The settings live in globals that outlast a form, so a row that called gravaNaSecao()
        // would otherwise leave its values to the next one.
        Le_Configuracoes_do_Exame(Exame_Mamografia());
        // Fixes millimetres as the starting unit. Expectations such as the default measure "10"
        // and the typed "23" hold only in this unit; unidade() sets its own.
        defineUnidade(QStringLiteral("mm"));
        AtivarRodaDoMouseNosControlesNumericos = QStringLiteral("false");
        // With the flag left raised by an earlier form, the next one would count as already
        // configured and could miss this row's settings.
        Configuracoes_Mamografia_ja_foram_aplicadas = false;
        // Combined-report state belongs to the process and not to the form. Without this line, a
        // row that ends with the report switched on would change the starting point of the next.
        Conjugar_Mamografia_Ativo = QStringLiteral("false");
        // The "laudo conjugado sem US" case needs this to be empty, since a stored ultrasound
        // report would let the generation go on.
        Laudo_US_Mamas_Armazenado.clear();
    }
    // Releases both objects in reverse order of creation. Doing it here also keeps two rows from
    // overlapping: an assignment from make_unique in init() builds the new object before it
    // destroys the old one.
    void cleanup() {
        respostas.reset();
        pasta.reset();
    }

    // Checks texts, lists and key handling on a form that is built but not shown. Many captions
    // belong to the wording of the report, so a changed one is more than a cosmetic difference.
    void aparencia() {
        Hospedeiro h;
        // The leading blanks are part of these button captions, and the comparison is exact.
        QCOMPARE(h.b("btnReiniciar")->text(), n(" Começar novo laudo"));
        QCOMPARE(h.b("btnGerarLaudo")->text(), n("  Gerar Laudo"));
        QCOMPARE(h.b("lblConfiguracoes")->text(), n("Configurações"));
        QCOMPARE(h.b("btnComparacaoComExameAnterior")->text(), n("Comparação com exame anterior"));
        QCOMPARE(h.b("btnComparacaoComExameAnterior")->toolTip(),
                 n("Permite comparar com um exame anterior"));
        QVERIFY(h.b("btnComparacaoComExameAnterior")->isCheckable());
        QCOMPARE(h.b("btnExpandirTodosPaineis")->toolTip(), n("Expande todos os painéis"));
        QCOMPARE(h.b("btnFecharTodosPaineis")->toolTip(), n("Fecha todos os painéis"));

        QStringList esquerda, direita;
        // Paineis() gives the panels in group order, so the lists check their sequence as well as
        // their captions.
        for (TCategoryPanel *painel : h.c<TCategoryPanelGroup>("CategoryPanelGroupE")->Paineis())
            esquerda.append(painel->Caption());
        for (TCategoryPanel *painel : h.c<TCategoryPanelGroup>("CategoryPanelGroupD")->Paineis())
            direita.append(painel->Caption());
        // Left column first, then the right: one comparison covers the captions and the order of
        // 17 panels.
        QCOMPARE(
            esquerda + direita,
            (QStringList{n("Motivo do exame"), n("Técnica"), n("Laudo conjunto?"), n("Pele e subcutâneo"),
                         n("Padrão de substituição"), n("Implantes"), n("Cirurgias"), n("Assimetria focal"),
                         n("Linfonodo intramamário"), n("Axilas"), n("Nódulos"), n("Calcificações"),
                         n("BI-RADS®"), n("Reconvocação?"), n("Recomendações"),
                         n("Correlação Mamografia x Ultrassonografia"), n("Observações")}));
        // The comparison panel is looked up by name because it stands outside the two column
        // groups and does not appear in the list above.
        QCOMPARE(h.c<TCategoryPanel>("CategoryPanel1")->Caption(), n("Comparação com exame anterior"));
        // isHidden() is used because the window is not shown here. isVisible() would be false for
        // every child and prove nothing, while isHidden() is true only for a widget that was
        // itself hidden.
        QVERIFY(h.c("gbComparacao")->isHidden());

        // Captions the report's wording follows.
        const std::pair<const char *, const char *> legendas[] = {
            {"chbMamografiaReparoCutaneo", "reparo radiopaco em "},
            {"chbMamasCalcificacoesLeiteDeCalcio", "intracísticas (\"leite de cálcio\")"},
            {"chbMamasCalcificacoesPleomorficas", "agrup. pleomórficas"},
            {"chbConjugarMamografiaEUltrassonografia", "Conjugar mamografia com ultrassonografia de mamas"},
            {"chbMamasDescreverNodulo2Mamografia", "Descrever Nódulo 2"},
            {"chbNod2cCitarMedida", "citar medida:"},
            {"chbMamasSugestaoCitologico", "estudo citológico (punção aspirativa)"},
            {"rbCorrelacaoNodulos_da_mamografia_correspondem_aos_nodulos_do_us",
             "os nódulos detectados na mamografia correspondem aos nódulos demonstrados no US"},
            {"chbMamasSemModificacoesDifTecnicas", "sem modificações em relação ao exame de "},
            {"edtMamasComparacaoDemonstra", "a comparação com o exame de "},
            {"chbMamografiaCitarObs3", "citar observação personalizada 3"},
            {"chbMamasReconvocacao", "Sim"},
            {"chbMamasAssimetriaFocal", ""},
            {"chbMamasIncidenciaAdicionalE", ""}};
        // Loops over a table of object name and caption. The names are looked up as buttons, so
        // check boxes and radio buttons can be mixed in it.
        for (const auto &[nome, legenda] : legendas)
            QCOMPARE(h.b(QLatin1String(nome))->text(), n(legenda));
        QCOMPARE(h.b("chbMamografiaCitarObs1")->toolTip(),
                 n("Antes de ativar esta opção, defina uma frase correspondente no menu \"Configurações > "
                   "Modificar banco de frases\""));
        const std::pair<const char *, const char *> rotulos[] = {
            {"Label7", "Idade da paciente:"}, {"Label12", "à DIREITA"},   {"Label13", "à ESQUERDA"},
            {"Label19", "na projeção"},       {"Label46", "na projeção"}, {"Label45", "Mede:"},
            {"Label5", "Medindo até "}};
        for (const auto &[nome, texto] : rotulos)
            QCOMPARE(h.c<QLabel>(QLatin1String(nome))->text(), n(texto));

        // Lists.
        QCOMPARE(itens(h.cx("cbUSMamasBIRADSMamografia")),
                 (QStringList{n("não citar"), "1", "2", "3", "4", "5", "6", "0"}));
        // The list holds the "não citar" entry followed by the ages 16 to 85: 1 + (85 - 16 + 1) =
        // 71 items. Size, first, second and last entry pin it down without writing out each age.
        const QStringList idades = itens(h.cx("cbDescreverIdadeDaPaciente"));
        QCOMPARE(idades.size(), 71);
        QCOMPARE(idades.first(), n("não citar"));
        QCOMPARE(idades.at(1), QStringLiteral("16"));
        QCOMPARE(idades.last(), QStringLiteral("85"));
        QCOMPARE(itens(h.cx("cbMamasIncidenciaAdicionalETipo")),
                 (QStringList{n("perfil absoluto"), n("compressão localizada"), n("magnificação"),
                              n("perfil absoluto e compressão localizada "),
                              n("perfil absoluto, compressão localizada e magnificação")}));
        // Checked on nodule 2 as the plural lists next to it are checked on the multiple nodules:
        // the items go into the report as text, so gender and number have to match the noun they
        // follow.
        QCOMPARE(itens(h.cx("cbMamasNod2Margens")),
                 (QStringList{"margens circunscritas", "margens parcialmente obscurecidas",
                              "margens mal definidas", "margens espiculadas"}));
        QCOMPARE(itens(h.cx("cbMamasMultiplosNodsContornosMamografia")),
                 (QStringList{"ovalados", "arredondados", "lobulados", "irregulares"}));
        // Enlarged nodes take the adjective "bilaterais" as third choice, while the implant
        // rupture below takes the adverb "bilateralmente". The two lists look alike but cannot be
        // shared.
        QCOMPARE(itens(h.cx("cbMamasLinfonodomegaliasLado")),
                 (QStringList{n("à direita"), n("à esquerda"), "bilaterais"}));
        QCOMPARE(itens(h.cx("cbMamasImplantesRoturaExtracapsularLado")),
                 (QStringList{n("à direita"), n("à esquerda"), "bilateralmente"}));
        // For the longer site lists only the number of items is fixed. The skin marker and the
        // scar have one site more than the thickening.
        QCOMPARE(itens(h.cx("cbMamasEspessamentoCutaneoLocal")).size(), 8);
        QCOMPARE(itens(h.cx("cbMamasReparoCutaneoLocal")).size(), 9);
        QCOMPARE(itens(h.cx("cbMamografiaCicatrizLocal")).size(), 9);
        QCOMPARE(itens(h.cx("cbMamasSugestaoComplementacao")).size(), 6);

        // The sides are picked with the mouse only; every other list takes
        // what is typed.
        int caixas = 0;
        // Walks all combo boxes of the form, so a new one is checked without being named here. A
        // box must be editable exactly when it is absent from LadosSemTeclado.
        for (QComboBox *caixa : h.formulario->findChildren<QComboBox *>()) {
            ++caixas;
            QVERIFY2(caixa->isEditable() == !LadosSemTeclado.contains(caixa->objectName()),
                     qPrintable(caixa->objectName()));
        }
        // Guards the loop against running over fewer boxes than expected. With the 18 mouse-only
        // sides, 35 boxes remain that take typing; adding a list to the form means raising this
        // count.
        QCOMPARE(caixas, 53);
        QComboBox *lado = h.cx("cbMamasNod1LadoMamografia");
        // The box starts disabled because nodule 1 is not described. It is enabled directly here,
        // since a disabled widget ignores keys anyway and the checks below would then pass without
        // showing anything.
        lado->setEnabled(true);
        lado->setFocus();
        // On an ordinary closed list, Down would move to the next item and E would jump to
        // "esquerda". The text still being "direita" after both shows that the keys are swallowed.
        QTest::keyClick(lado, Qt::Key_Down);
        QTest::keyClick(lado, Qt::Key_E);
        QCOMPARE(lado->currentText(), QStringLiteral("direita"));
    }

    // A list opens whole from a box narrowed to its column: no item is cut
    // ("margens parci… obscurecidas" reads as another finding).
    void listasAbremInteiras() {
        // Works on the margins list of nodule 1, whose items differ a great deal in length.
        Hospedeiro h;
        // Describing the nodule enables its lists by the form's own interlock, so the popup opens
        // as it would for a user.
        h.b("chbMamasDescreverNodulo1Mamografia")->click();
        QComboBox *margens = h.cx("cbMamasNod1Margens");
        QVERIFY(margens->isEnabled());
        // Squeezes the box to the smallest width its layout would allow, which is the case where a
        // popup as wide as the box would cut its items.
        margens->setFixedWidth(margens->minimumSizeHint().width());
        // Confirms the precondition: the box really is narrower than the longer text. If it were
        // wide enough, the list would fit for free and the loop below would test nothing.
        QVERIFY(margens->width() <
                margens->fontMetrics().horizontalAdvance("margens parcialmente obscurecidas"));
        margens->showPopup();
        QAbstractItemView *lista = margens->view();
        // The popup may need some turns of the event loop to appear, so the check is retried for a
        // while and not made once.
        QTRY_VERIFY(lista->isVisible());
        // Compares the room inside the list, without frame or scroll bar, with the width each item
        // asks for. On failure the message gives the item and both widths.
        for (int i = 0; i < margens->count(); ++i) {
            const QModelIndex item = lista->model()->index(i, 0);
            QVERIFY2(lista->viewport()->width() >= lista->sizeHintForIndex(item).width(),
                     qPrintable(QStringLiteral("%1: %2 < %3")
                                    .arg(margens->itemText(i))
                                    .arg(lista->viewport()->width())
                                    .arg(lista->sizeHintForIndex(item).width())));
        }
        // Saves a picture of the open list when the environment variable names a file. It serves
        // visual inspection and has no effect on the result of the test.
        if (const QString captura = qEnvironmentVariable("SOLVAN_CAPTURA_DA_LISTA"); !captura.isEmpty())
            lista->window()->grab().save(captura);
        // Closes the popup before the host is destroyed at the end of the test.
        margens->hidePopup();
    }

    // Every control as the exam starts, with the default settings and with
    // the others.
    void estadoInicial_data() {
        // A true row writes no settings and relies on the defaults; a false row turns on the three
        // options that change how an exam starts.
        QTest::addColumn<bool>("padrao");
        QTest::newRow("configurações padrão") << true;
        QTest::newRow("configurações trocadas") << false;
    }
    void estadoInicial() {
        QFETCH(bool, padrao);
        // Two of these keys are negative: "NaoReferir" set to "true" makes the matching
        // "Descrever" box start unchecked. The third is positive and starts the combined report
        // checked.
        if (!padrao)
            gravaNaSecao({{"MamografiaNaoReferirMotivoDoExame", "true"},
                          {"MamografiaNaoReferirTecnica", "true"},
                          {"ConjugarMamografiasComUltrassom", "true"}});
        // Built after the settings are saved, since the check boxes of a new exam take their
        // values when the form starts.
        Hospedeiro h;
        h.mostra();

        AchadosMamografia esperado = achadosDeUmFormularioNovo();
        // Starts from the default set and extends it for the changed settings. The controls listed
        // there stay disabled in both rows.
        QSet<QString> desabilitados = desabilitadosNoInicio();
        if (!padrao) {
            esperado.chbMamografiaDescreverMotivoDoExame = false;
            esperado.chbMamografiaDescreverTecnica = false;
            for (const QString &motivo : Motivos)
                desabilitados.insert(motivo);
            // Joins the age list, which belongs to the exam reason, with the four technique boxes.
            // The types of the additional views are not repeated because they are already disabled
            // by default.
            for (const char *nome :
                 {"cbDescreverIdadeDaPaciente", "chbMamasIncidenciasBasicas", "chbMamasIncidenciaAdicionalD",
                  "chbMamasIncidenciaAdicionalE", "chbMamasManobraDeEklund"})
                desabilitados.insert(QLatin1String(nome));
        }
        // QVERIFY with == is used in place of QCOMPARE for the struct, so a failure does not tell
        // which field differs; the checks by control name further down help to find it.
        QVERIFY(h.formulario->coletaAchados() == esperado);
        QCOMPARE(h.b("chbConjugarMamografiaEUltrassonografia")->isChecked(), !padrao);
        // The flag is a string, "true" or "false", and must agree with the check box from the
        // start, even though nobody has clicked it.
        QCOMPARE(Conjugar_Mamografia_Ativo, padrao ? QStringLiteral("false") : QStringLiteral("true"));

        int controles = 0;
        for (QWidget *w : h.formulario->findChildren<QWidget *>()) {
            if (!ehControle(w))
                continue;
            ++controles;
            // Comparing both sides as booleans catches a control that is enabled although listed
            // and one that is disabled although not listed. The object name is printed to identify
            // it.
            QVERIFY2(w->isEnabled() == !desabilitados.contains(w->objectName()), qPrintable(w->objectName()));
        }
        // A lower bound that shows the filter let the controls through. If ehControle() rejected
        // them, the loop would pass without having compared anything.
        QVERIFY(controles > 150);
        // The correlation buttons keep their designed state until the
        // combined report is first switched.
        for (const QString &radio : RadiosDeCorrelacao)
            QVERIFY(h.b(radio)->isEnabled());

        // Red marks a measure that still holds its default and was not entered by the user. In
        // millimetres that default is "10".
        for (CampoDeMedida *campo : h.formulario->findChildren<CampoDeMedida *>()) {
            QVERIFY(campo->Vermelho());
            QCOMPARE(campo->text(), QStringLiteral("10"));
        }
        // One measure for each of the two described nodules, two for the multiple nodules and one
        // for the intramammary lymph node.
        QCOMPARE(h.formulario->findChildren<CampoDeMedida *>().size(), 5);
        // Dates of earlier exams start 365 days back and not on the same calendar day of last
        // year, so after a leap day the two differ by one day.
        QCOMPARE(h.c<QDateEdit>("dtpMamasSemModificacoesData")->date(), QDate::currentDate().addDays(-365));
        for (TCategoryPanel *painel : h.formulario->findChildren<TCategoryPanel *>())
            QVERIFY(!painel->Collapsed());
        // The focus starts on the scroll area and not on an input, so that keys or the wheel do
        // not change a finding by accident when the exam opens.
        QCOMPARE(h.janela.focusWidget(), h.c("ScrollBox"));
        QVERIFY(respostas->pedidos().isEmpty());
    }

    // After any exam, the reset gives back the form of a new exam.
    void reinicio_data() {
        // The value decides whether a new exam starts with the combined report on, which changes
        // both the check box after a reset and the state of the correlation buttons.
        QTest::addColumn<bool>("conjugar");
        QTest::newRow("laudo conjunto desligado nas configurações") << false;
        QTest::newRow("laudo conjunto ligado nas configurações") << true;
    }
    void reinicio() {
        QFETCH(bool, conjugar);
        if (conjugar)
            gravaNaSecao({{"ConjugarMamografiasComUltrassom", "true"}});
        Hospedeiro h;
        h.mostra();
        // Snapshot of every control as text, keyed by object name, taken before anything is
        // touched. After two small adjustments below it becomes the expectation for the reset
        // form.
        QMap<QString, QString> novo = h.estado();

        h.mexeEmTudo();
        // Confirms that the changes really took hold. If they had not, the comparison after the
        // reset would succeed on a form that was never altered.
        QVERIFY(h.b("chbConjugarMamografiaEUltrassonografia")->isChecked());
        QVERIFY(h.b("chbMamasNod1Calcificacoes")->isChecked());
        // Stands for a report left by the breast ultrasound form. The reset has to drop it, or the
        // next patient's combined report could include it.
        Laudo_US_Mamas_Armazenado = QStringLiteral("{\\rtf1 armazenado}");
        // The findings must differ from the defaults at this point, since equality with those same
        // defaults is what the reset is tested for.
        QVERIFY(h.formulario->coletaAchados() != AchadosMamografia());

        h.b("btnReiniciar")->click();

        // A site left by the reset has no blank after it (but the scar's);
        // with the combined report off, its correlation stays disabled.
        for (auto it = novo.begin(); it != novo.end(); ++it) {
            // The snapshot puts the text of a list in brackets, so "da mama ]" ends in a blank and
            // "da mama]" does not. Matching the bracket as well keeps blanks inside other texts
            // untouched.
            if (it.key() != QLatin1String("cbMamografiaCicatrizLocal"))
                it.value().replace(n("da mama ]"), n("da mama]"));
            // In a new form these buttons keep the enabled state they were designed with, but the
            // reset goes through the combined-report switch and turns them off. With the option on
            // they are enabled in both snapshots and need no change.
            if (!conjugar && RadiosDeCorrelacao.contains(it.key()))
                it.value().replace(QStringLiteral("habilitado=1"), QStringLiteral("habilitado=0"));
        }
        const QMap<QString, QString> reiniciado = h.estado();
        // Comparing the keys first matters because value() returns an empty string for a missing
        // name, which would give a confusing message in the loop below.
        QCOMPARE(reiniciado.keys(), novo.keys());
        // Compares control by control so that a failure names the one that kept its old value and
        // prints both states.
        for (auto it = novo.cbegin(); it != novo.cend(); ++it)
            QVERIFY2(reiniciado.value(it.key()) == it.value(),
                     qPrintable(it.key() + QStringLiteral(": ") + reiniciado.value(it.key()) +
                                QStringLiteral(" <> ") + it.value()));
        // Unlike a new form, a reset form equals a default struct without any adjustment of the
        // sites.
        QVERIFY(h.formulario->coletaAchados() == AchadosMamografia());
        // The reset goes back to the value in the settings and not simply to unchecked, although
        // the box was checked in both rows just before.
        QCOMPARE(h.b("chbConjugarMamografiaEUltrassonografia")->isChecked(), conjugar);
        QCOMPARE(Conjugar_Mamografia_Ativo, conjugar ? QStringLiteral("true") : QStringLiteral("false"));
        QVERIFY(Laudo_US_Mamas_Armazenado.isEmpty()); // the stored ultrasound report is dropped
        QVERIFY(!h.b("btnComparacaoComExameAnterior")->isChecked());
        // The view returns to the top, so the next exam starts at the first panels.
        QCOMPARE(h.c<QScrollArea>("ScrollBox")->verticalScrollBar()->value(), 0);
        QCOMPARE(h.janela.focusWidget(), h.c("ScrollBox"));
        QVERIFY(respostas->pedidos().isEmpty());
    }

    // A nodule described again after a reset starts without the previous
    // patient's calcifications.
    void reinicioLimpaCalcificacoesDosNodulos() {
        // Covers details that stay checked while their parent is off. Unchecking a nodule keeps
        // its calcification mark, so the reset has to clear it explicitly; otherwise it would come
        // back when the nodule is described again.
        Hospedeiro h;
        h.mostra();
        // A bare name passed to faz() acts as a click, and "name=text" gives the control that
        // text. Both nodules are prepared, but only the first also gets a type other than the
        // default.
        for (const char *acao : {"chbMamasDescreverNodulo1Mamografia", "chbMamasNod1Calcificacoes",
                                 "cbMamasNod1CalcificacoesTipo=agrupadas",
                                 "chbMamasDescreverNodulo2Mamografia", "chbMamasNod2Calcificacoes"})
            h.faz(QLatin1String(acao));
        h.b("btnReiniciar")->click();
        // Describing the nodules again enables their details, which is the moment when a leftover
        // mark would become visible and reach the report.
        h.faz("chbMamasDescreverNodulo1Mamografia");
        h.faz("chbMamasDescreverNodulo2Mamografia");
        // Expectations are written as "name state" or "name = text". The calcification type has to
        // be both disabled and back at "grosseiras", because "agrupadas" was chosen before the
        // reset.
        for (const char *esperado :
             {"chbMamasNod1Calcificacoes desmarcado", "cbMamasNod1CalcificacoesTipo desabilitado",
              "cbMamasNod1CalcificacoesTipo = grosseiras", "chbMamasNod2Calcificacoes desmarcado"})
            h.confere(QLatin1String(esperado));
        // Second round for the multiple nodules. It needs a reset of its own, since multiple and
        // single nodules exclude each other and cannot all be described at once.
        h.faz("chbMamasDescreverMultiplosNodulosMamografia");
        h.faz("chbMamasMultiplosNodsCalcificacoes");
        h.b("btnReiniciar")->click();
        h.faz("chbMamasDescreverMultiplosNodulosMamografia");
        h.confere("chbMamasMultiplosNodsCalcificacoes desmarcado");
        h.confere("cbMamasMultiplosNodsCalcificacoesTipo desabilitado");
    }

    void interlocks_data() {
        // Each row lists the actions on a new form, in order, and the states expected at the end.
        // A name that appears twice is clicked twice and so toggled back. The form starts with
        // routine, basic views, normal skin and "nenhuma" checked, which is why many rows expect
        // one of these to go off.
        QTest::addColumn<QStringList>("acoes");
        QTest::addColumn<QStringList>("esperado");

        // Exam reason.
        {
            // The age list and its label go with the exam reason, so they are disabled together
            // with the ten reasons.
            QStringList desabilitados{"cbDescreverIdadeDaPaciente desabilitado", "Label7 desabilitado"};
            for (const QString &motivo : Motivos)
                desabilitados.append(motivo + " desabilitado");
            QTest::newRow("motivo do exame desmarcado")
                << QStringList{"chbMamografiaDescreverMotivoDoExame"} << desabilitados;
        }
        // The kinds of follow-up can be combined with each other; what each of them excludes is
        // only the routine exam.
        QTest::newRow("controles desmarcam a rotina")
            << QStringList{"chbMamografiaControleDeNodulo", "chbMamografiaControleDeMicrocalcificacoes"}
            << QStringList{"chbMamografiaRotina desmarcado", "chbMamografiaControleDeNodulo marcado",
                           "chbMamografiaControleDeMicrocalcificacoes marcado"};
        // Routine clears the follow-up reasons but leaves the preoperative one checked. The rule
        // is not symmetrical: in the next row, clicking the preoperative reason does clear the
        // routine.
        QTest::newRow("rotina desmarca os controles")
            << QStringList{"chbMamografiaControleDeNodulo", "chbMamografiaControleDeAssimetria",
                           "chbMamografiaPreOperatorio", "chbMamografiaRotina"}
            << QStringList{"chbMamografiaRotina marcado", "chbMamografiaControleDeNodulo desmarcado",
                           "chbMamografiaControleDeAssimetria desmarcado",
                           "chbMamografiaPreOperatorio marcado"};
        // A single click is enough, because routine is checked on a new form.
        QTest::newRow("pré-operatório desmarca a rotina")
            << QStringList{"chbMamografiaPreOperatorio"} << QStringList{"chbMamografiaRotina desmarcado"};
        // Not every reason excludes routine: after a biopsy or with a family history, the exam may
        // still be a routine one.
        QTest::newRow("pós-biópsia convive com a rotina")
            << QStringList{"chbControlePosBiopsia", "chbMamografiaHistFamiliarPositiva"}
            << QStringList{"chbMamografiaRotina marcado", "chbControlePosBiopsia marcado"};

        // Technique.
        QTest::newRow("técnica não descrita")
            << QStringList{"chbMamografiaDescreverTecnica"}
            << QStringList{"chbMamasIncidenciasBasicas desabilitado",
                           "chbMamasIncidenciaAdicionalD desabilitado",
                           "chbMamasIncidenciaAdicionalE desabilitado",
                           "chbMamasManobraDeEklund desabilitado", "chbMamasIncidenciasBasicas marcado"};
        // The right and left views are independent. Choosing the right one enables its own type
        // and label, clears the basic views and leaves the left type disabled.
        QTest::newRow("incidência adicional à direita")
            << QStringList{"chbMamasIncidenciaAdicionalD"}
            << QStringList{"chbMamasIncidenciasBasicas desmarcado",
                           "cbMamasIncidenciaAdicionalDTipo habilitado", "Label12 habilitado",
                           "cbMamasIncidenciaAdicionalETipo desabilitado"};
        // The last click turns the basic views back on, after the first click had cleared them.
        // Types and labels follow their check boxes even when these are cleared by the program and
        // not by the user.
        QTest::newRow("básicas desmarcam as adicionais e Eklund")
            << QStringList{"chbMamasIncidenciaAdicionalE", "chbMamasManobraDeEklund",
                           "chbMamasIncidenciasBasicas"}
            << QStringList{"chbMamasIncidenciaAdicionalE desmarcado", "chbMamasManobraDeEklund desmarcado",
                           "cbMamasIncidenciaAdicionalETipo desabilitado", "Label13 desabilitado"};
        // The Eklund manoeuvre replaces the basic views just as an additional view does.
        QTest::newRow("Eklund desmarca as básicas")
            << QStringList{"chbMamasManobraDeEklund"} << QStringList{"chbMamasIncidenciasBasicas desmarcado"};
        // Turning off the technique disables the additional view but keeps its mark. Its type must
        // be disabled as well, so it depends on two conditions: view checked and technique
        // described.
        QTest::newRow("adicional sem técnica")
            << QStringList{"chbMamasIncidenciaAdicionalD", "chbMamografiaDescreverTecnica"}
            << QStringList{"chbMamasIncidenciaAdicionalD marcado",
                           "chbMamasIncidenciaAdicionalD desabilitado",
                           "cbMamasIncidenciaAdicionalDTipo desabilitado", "Label12 desabilitado"};
        // Turning the technique off and on again gives back the earlier choice, and the basic
        // views stay cleared. Nothing is reset to defaults along the way.
        QTest::newRow("adicional com a técnica de volta")
            << QStringList{"chbMamasIncidenciaAdicionalD", "chbMamografiaDescreverTecnica",
                           "chbMamografiaDescreverTecnica"}
            << QStringList{"cbMamasIncidenciaAdicionalDTipo habilitado",
                           "chbMamasIncidenciasBasicas desmarcado"};

        // Skin.
        QTest::newRow("espessamento cutâneo")
            << QStringList{"chbMamografiaEspessamentoCutaneo"}
            << QStringList{"chbMamografiaPeleNormal desmarcado", "cbMamasEspessamentoCutaneoLocal habilitado",
                           "cbMamasEspessamentoCutaneoLado habilitado", "Label46 habilitado"};
        // The exclusion works in both directions: checking normal skin clears the thickening, and
        // its site and label follow.
        QTest::newRow("pele normal desmarca o espessamento")
            << QStringList{"chbMamografiaEspessamentoCutaneo", "chbMamografiaPeleNormal"}
            << QStringList{"chbMamografiaEspessamentoCutaneo desmarcado",
                           "cbMamasEspessamentoCutaneoLocal desabilitado", "Label46 desabilitado"};
        // A skin marker is not an abnormality of the skin, so it opens its own details and leaves
        // normal skin checked.
        QTest::newRow("reparo cutâneo")
            << QStringList{"chbMamografiaReparoCutaneo"}
            << QStringList{"cbMamasReparoCutaneoTipo habilitado", "cbMamasReparoCutaneoLocal habilitado",
                           "cbMamasReparoCutaneoLado habilitado", "Label19 habilitado",
                           "chbMamografiaPeleNormal marcado"};

        // Implants and surgeries.
        QTest::newRow("implantes") << QStringList{"chbMamasImplantesNormaisMamografia"}
                                   << QStringList{"chbMamasImplantesNormaisPosicao habilitado",
                                                  "chbMamasImplantesNormaisContornos habilitado",
                                                  "chbMamasImplantesRoturaExtracapsularMamografia habilitado",
                                                  "cbMamasImplantesRoturaExtracapsularLado desabilitado"};
        // The side of the rupture depends on two levels: implants described and rupture checked.
        QTest::newRow("silicone extracapsular")
            << QStringList{"chbMamasImplantesNormaisMamografia",
                           "chbMamasImplantesRoturaExtracapsularMamografia"}
            << QStringList{"cbMamasImplantesRoturaExtracapsularLado habilitado"};
        // Without implants the rupture is cleared as well as disabled. This differs from a
        // nodule's calcifications, which keep their mark when the nodule is unchecked.
        QTest::newRow("sem implantes não há rotura")
            << QStringList{"chbMamasImplantesNormaisMamografia",
                           "chbMamasImplantesRoturaExtracapsularMamografia",
                           "chbMamasImplantesNormaisMamografia"}
            << QStringList{"chbMamasImplantesRoturaExtracapsularMamografia desmarcado",
                           "chbMamasImplantesRoturaExtracapsularMamografia desabilitado",
                           "cbMamasImplantesRoturaExtracapsularLado desabilitado",
                           "chbMamasImplantesNormaisPosicao desabilitado"};
        // Mastectomy and mammoplasty exclude each other, and the click that comes last wins. The
        // type of reconstruction opens with the mastectomy and does not wait for the
        // reconstruction box.
        QTest::newRow("mastectomia") << QStringList{"chbMamasMamoplastia", "chbMamasMastectomiaMamografia"}
                                     << QStringList{"chbMamasMamoplastia desmarcado",
                                                    "cbMamasMastectomiaLadoMamografia habilitado",
                                                    "chbMamasMastectomiaReconstrucao habilitado",
                                                    "cbMamasMastectomiaReconstrucaoTipo habilitado"};
        // Same pair in the opposite order: the details of the mastectomy are closed although its
        // box was cleared by the program.
        QTest::newRow("mamoplastia desmarca a mastectomia")
            << QStringList{"chbMamasMastectomiaMamografia", "chbMamasMamoplastia"}
            << QStringList{"chbMamasMastectomiaMamografia desmarcado",
                           "cbMamasMastectomiaLadoMamografia desabilitado",
                           "chbMamasMastectomiaReconstrucao desabilitado"};
        // These two findings are independent of each other, so both sets of details are open
        // together.
        QTest::newRow("quadrantectomia e cicatriz")
            << QStringList{"chbMamasQuadrantectomiaMamografia", "chbMamasCicatriz"}
            << QStringList{"cbMamasQuadrantectomiaLadoMamografia habilitado",
                           "cbMamografiaCicatrizLocal habilitado", "cbMamografiaCicatrizLado habilitado"};

        // Parenchymal pattern.
        QTest::newRow("substituição adiposa")
            << QStringList{"rbMamasSubstituicaoAdiposa"}
            << QStringList{"chbMamasPredominioFibroglandularCitarLimitacao desabilitado",
                           "chbMamografiaPredominioFibroglandularPadraoHeterogeneo desabilitado",
                           "cbMamasSubstituicaoAdiposaTipo habilitado",
                           "chbMamasSubstituicaoAdiposaCitarAreasHabituais habilitado",
                           "cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLocal desabilitado",
                           "chbMamasPredominioAdiposoCitarLimitacao desabilitado"};
        // Second level of the adipose pattern: the remaining areas open their site, side and
        // heterogeneity, while the limitation still waits for the heterogeneous remainder.
        QTest::newRow("parênquima remanescente")
            << QStringList{"rbMamasSubstituicaoAdiposa", "chbMamasSubstituicaoAdiposaCitarAreasHabituais"}
            << QStringList{"cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLocal habilitado",
                           "cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado habilitado",
                           "chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo habilitado",
                           "chbMamasPredominioAdiposoCitarLimitacao desabilitado"};
        // Third level: the limitation needs the adipose pattern, the remaining areas and the
        // heterogeneous remainder at the same time.
        QTest::newRow("limitação do remanescente heterogêneo")
            << QStringList{"rbMamasSubstituicaoAdiposa", "chbMamasSubstituicaoAdiposaCitarAreasHabituais",
                           "chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo"}
            << QStringList{"chbMamasPredominioAdiposoCitarLimitacao habilitado"};
        // Returning to the fibroglandular pattern disables the whole adipose chain, yet the marks
        // stay. The last chosen pattern decides which group is open, and the other keeps its
        // content.
        QTest::newRow("de volta ao predomínio fibroglandular")
            << QStringList{"rbMamasSubstituicaoAdiposa", "chbMamasSubstituicaoAdiposaCitarAreasHabituais",
                           "chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo",
                           "rbMamasPredominioFibroglandularMamografia"}
            << QStringList{"chbMamasPredominioFibroglandularCitarLimitacao habilitado",
                           "chbMamografiaPredominioFibroglandularPadraoHeterogeneo habilitado",
                           "cbMamasSubstituicaoAdiposaTipo desabilitado",
                           "chbMamasSubstituicaoAdiposaCitarAreasHabituais desabilitado",
                           "chbMamasSubstituicaoAdiposaCitarAreasHabituais marcado",
                           "cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado desabilitado",
                           "chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo desabilitado",
                           "chbMamasPredominioAdiposoCitarLimitacao desabilitado"};
        // Because the marks were kept, going back to the adipose pattern reopens all levels at
        // once, down to the limitation, without another click on the inner boxes.
        QTest::newRow("substituição adiposa de novo")
            << QStringList{"rbMamasSubstituicaoAdiposa", "chbMamasSubstituicaoAdiposaCitarAreasHabituais",
                           "chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo",
                           "rbMamasPredominioFibroglandularMamografia", "rbMamasSubstituicaoAdiposa"}
            << QStringList{"cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLocal habilitado",
                           "chbMamasPredominioAdiposoCitarLimitacao habilitado"};
        // The second click on the remaining areas turns them off, which must close the two levels
        // below, even though the heterogeneous remainder is still checked.
        QTest::newRow("sem áreas remanescentes")
            << QStringList{"rbMamasSubstituicaoAdiposa", "chbMamasSubstituicaoAdiposaCitarAreasHabituais",
                           "chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo",
                           "chbMamasSubstituicaoAdiposaCitarAreasHabituais"}
            << QStringList{"cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado desabilitado",
                           "chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo desabilitado",
                           "chbMamasPredominioAdiposoCitarLimitacao desabilitado"};

        // Focal asymmetry.
        QTest::newRow("assimetria focal")
            << QStringList{"chbMamasAssimetriaFocal"}
            << QStringList{"cbMamasAssimetriaFocalDistorcao habilitado",
                           "cbMamasAssimetriaFocalLocal habilitado",
                           "cbMamasAssimetriaFocalLado habilitado",
                           "chbMamasAssimetriaFocalTecidoFibroglandular habilitado",
                           "chbMamasAssimetriaFocalCorrespondendoUSG habilitado",
                           "chbMamasAssimetriaPersisteACompressao habilitado"};
        // Fibroglandular tissue explains the asymmetry as benign, so it takes back the distortion,
        // the ultrasound correspondence and the persistence under compression, all of which were
        // set just before.
        QTest::newRow("tecido fibroglandular não distorce")
            << QStringList{"chbMamasAssimetriaFocal",
                           n("cbMamasAssimetriaFocalDistorcao=com distorção da arquitetura"),
                           "chbMamasAssimetriaFocalCorrespondendoUSG",
                           "chbMamasAssimetriaPersisteACompressao",
                           "chbMamasAssimetriaFocalTecidoFibroglandular"}
            << QStringList{n("cbMamasAssimetriaFocalDistorcao = sem distorção da arquitetura"),
                           "chbMamasAssimetriaFocalCorrespondendoUSG desmarcado",
                           "chbMamasAssimetriaPersisteACompressao desmarcado"};
        // Opposite direction of the same exclusion: persistence under compression contradicts the
        // benign explanation and clears it.
        QTest::newRow("persistência desmarca o tecido fibroglandular")
            << QStringList{"chbMamasAssimetriaFocal", "chbMamasAssimetriaFocalTecidoFibroglandular",
                           "chbMamasAssimetriaPersisteACompressao"}
            << QStringList{"chbMamasAssimetriaFocalTecidoFibroglandular desmarcado"};
        // The ultrasound correspondence clears the tissue as well, but does not check the
        // persistence along with it.
        QTest::newRow("correspondência desmarca o tecido fibroglandular")
            << QStringList{"chbMamasAssimetriaFocal", "chbMamasAssimetriaFocalTecidoFibroglandular",
                           "chbMamasAssimetriaFocalCorrespondendoUSG"}
            << QStringList{"chbMamasAssimetriaFocalTecidoFibroglandular desmarcado",
                           "chbMamasAssimetriaPersisteACompressao desmarcado"};

        // Calcifications and the intramammary lymph node.
        QTest::newRow("calcificação isolada desmarca as esparsas")
            << QStringList{"chbMamasCalcificacoesGrosseiras", "chbMamasCalcificacaoIsoladaBenigna"}
            << QStringList{"chbMamasCalcificacoesGrosseiras desmarcado",
                           "cbMamasCalcificacaoIsoladaBenignaLocal habilitado",
                           "cbMamasCalcificacaoIsoladaBenignaLado habilitado"};
        // Scattered and single calcifications exclude each other in both orders, and clearing the
        // single one closes its site.
        QTest::newRow("esparsas desmarcam a isolada")
            << QStringList{"chbMamasCalcificacaoIsoladaBenigna", "chbMamasCalcificacoesGrosseiras"}
            << QStringList{"chbMamasCalcificacaoIsoladaBenigna desmarcado",
                           "cbMamasCalcificacaoIsoladaBenignaLocal desabilitado"};
        // Kinds of grouped and typical calcifications may be combined. The irregular ones are not
        // clicked, so their site has to stay disabled, which shows that each kind opens only its
        // own details.
        QTest::newRow("microcalcificações agrupadas")
            << QStringList{"chbMamasCalcificacoesRegulares", "chbMamasCalcificacoesPleomorficas",
                           "chbMamasCalcificacoesVasculares", "chbMamasCalcificacoesLeiteDeCalcio"}
            << QStringList{"cbMamasCalcificacoesRegularesLocal habilitado",
                           "cbMamasCalcificacoesRegularesLado habilitado",
                           "cbMamasCalcificacoesPleomorficasLado habilitado",
                           "cbMamasCalcificacoesIrregularesLocal desabilitado",
                           "cbMamografiaCalcificacoesLeiteDeCalcioLado habilitado"};
        // The measure belongs to this finding, so its caption and unit labels are enabled along
        // with the field.
        QTest::newRow("linfonodo intramamário")
            << QStringList{"chbMamografiaLinfonodoIntramamario"}
            << QStringList{"nudMamografiaLinfonodoIM habilitado", "cbMamografiaLinfonodoIMLocal habilitado",
                           "cbMamografiaLinfonodoIMLado habilitado", "Label44 habilitado",
                           "Label45 habilitado"};

        // Nodules.
        QTest::newRow("nódulo 1") << QStringList{"chbMamasDescreverNodulo1Mamografia"}
                                  << QStringList{"cbMamasNod1Densidade habilitado",
                                                 "cbMamasNod1ContornosMamografia habilitado",
                                                 "cbMamasNod1Margens habilitado",
                                                 "cbMamasNod1LocalMamografia habilitado",
                                                 "cbMamasNod1LadoMamografia habilitado",
                                                 "chbNod1cCitarMedida habilitado",
                                                 "nudMamasNod1cMamografia habilitado",
                                                 "Label6 habilitado",
                                                 "chbMamasNod1Calcificacoes habilitado",
                                                 "cbMamasNod1CalcificacoesTipo desabilitado",
                                                 "cbMamasNod2Densidade desabilitado"};
        // The measure has a switch of its own below the nodule: without it the field and its unit
        // are disabled, and the other details stay open. The switch starts checked, so one click
        // turns it off.
        QTest::newRow("nódulo 2 sem medida")
            << QStringList{"chbMamasDescreverNodulo2Mamografia", "chbNod2cCitarMedida"}
            << QStringList{"nudMamasNod2cMamografia desabilitado", "Label1 desabilitado",
                           "cbMamasNod2Margens habilitado"};
        // Fills the second level for nodule 2; the row for nodule 1 shows that the type stays
        // disabled without this click.
        QTest::newRow("calcificações do nódulo 2")
            << QStringList{"chbMamasDescreverNodulo2Mamografia", "chbMamasNod2Calcificacoes"}
            << QStringList{"cbMamasNod2CalcificacoesTipo habilitado"};
        // Unchecking the nodule keeps the calcification mark but disables its type, so a detail
        // must never be judged by its mark alone.
        QTest::newRow("nódulo desmarcado")
            << QStringList{"chbMamasDescreverNodulo1Mamografia", "chbMamasNod1Calcificacoes",
                           "chbMamasDescreverNodulo1Mamografia"}
            << QStringList{"chbMamasNod1Calcificacoes marcado", "cbMamasNod1CalcificacoesTipo desabilitado",
                           "nudMamasNod1cMamografia desabilitado", "chbNod1cCitarMedida desabilitado",
                           "cbMamasNod1LocalMamografia desabilitado"};
        // Describes, drops the measure, removes the nodule and describes it again. The measure
        // stays disabled because its own switch kept the unchecked state; enabling the nodule must
        // not open all details blindly.
        QTest::newRow("nódulo descrito de novo")
            << QStringList{"chbMamasDescreverNodulo1Mamografia", "chbNod1cCitarMedida",
                           "chbMamasDescreverNodulo1Mamografia", "chbMamasDescreverNodulo1Mamografia"}
            << QStringList{"nudMamasNod1cMamografia desabilitado", "chbNod1cCitarMedida habilitado"};
        // Multiple nodules replace both single ones, whose details close as if they had been
        // unchecked by hand.
        QTest::newRow("múltiplos desmarcam os nódulos")
            << QStringList{"chbMamasDescreverNodulo1Mamografia", "chbMamasDescreverNodulo2Mamografia",
                           "chbMamasDescreverMultiplosNodulosMamografia"}
            << QStringList{"chbMamasDescreverNodulo1Mamografia desmarcado",
                           "chbMamasDescreverNodulo2Mamografia desmarcado",
                           "nudMamasNod1cMamografia desabilitado",
                           "cbMamasNod2Densidade desabilitado",
                           "nudMamasMultiplosNods1Mamografia habilitado",
                           "nudMamasMultiplosNods2Mamografia habilitado",
                           "cbMamasMultiplosNodsDensidade habilitado",
                           "cbMamasMultiplosNodsContornosMamografia habilitado",
                           "cbMamasMultiplosNodsMargens habilitado",
                           "chbMamasMultiplosNodsCalcificacoes habilitado",
                           "cbMamasMultiplosNodsCalcificacoesTipo desabilitado",
                           "Label3 habilitado",
                           "Label4 habilitado",
                           "Label5 habilitado"};
        // One described nodule is enough to cancel the multiple ones. Their calcification type
        // closes too, although its box was checked before.
        QTest::newRow("nódulo desmarca os múltiplos")
            << QStringList{"chbMamasDescreverMultiplosNodulosMamografia",
                           "chbMamasMultiplosNodsCalcificacoes", "chbMamasDescreverNodulo2Mamografia"}
            << QStringList{"chbMamasDescreverMultiplosNodulosMamografia desmarcado",
                           "nudMamasMultiplosNods1Mamografia desabilitado", "Label5 desabilitado",
                           "cbMamasMultiplosNodsCalcificacoesTipo desabilitado",
                           "chbMamasMultiplosNodsCalcificacoes desabilitado"};
        // Multiple nodules follow the same two-level rule as the single ones.
        QTest::newRow("calcificações dos múltiplos")
            << QStringList{"chbMamasDescreverMultiplosNodulosMamografia",
                           "chbMamasMultiplosNodsCalcificacoes"}
            << QStringList{"cbMamasMultiplosNodsCalcificacoesTipo habilitado"};

        // Axillae.
        QTest::newRow("prolongamentos axilares livres")
            << QStringList{"chbMamografiaLinfonodomegalias", "chbMamografiaAxilasLivres"}
            << QStringList{"chbMamografiaLinfonodosNormais desmarcado",
                           "chbMamografiaLinfonodomegalias desmarcado",
                           "cbMamografiaLinfonodosHabituaisLado desabilitado",
                           "cbMamasLinfonodomegaliasLado desabilitado"};
        // The normal lymph nodes are cleared here by the first click, on the free axillae.
        // Enlarged nodes alone leave them checked, as achados() shows by not changing that field.
        QTest::newRow("linfonodomegalias")
            << QStringList{"chbMamografiaAxilasLivres", "chbMamografiaLinfonodomegalias"}
            << QStringList{"chbMamografiaAxilasLivres desmarcado", "cbMamasLinfonodomegaliasLado habilitado",
                           "chbMamografiaLinfonodosNormais desmarcado"};
        // Habitual lymph nodes cannot stand next to free axillae, so the second click clears the
        // first and reopens their side.
        QTest::newRow("linfonodos habituais de volta")
            << QStringList{"chbMamografiaAxilasLivres", "chbMamografiaLinfonodosNormais"}
            << QStringList{"chbMamografiaAxilasLivres desmarcado",
                           "cbMamografiaLinfonodosHabituaisLado habilitado"};

        // Recommendations.
        QTest::newRow("controles excluem-se")
            << QStringList{"chbMamasSugestaoRotina", "chbMamasSugestaoUmAno", "chbMamasSugestaoSeisMeses"}
            << QStringList{"chbMamasSugestaoNenhuma desmarcado", "chbMamasSugestaoRotina desmarcado",
                           "chbMamasSugestaoUmAno desmarcado", "chbMamasSugestaoSeisMeses marcado"};
        // Cytology and histology exclude each other, independently of the control intervals.
        QTest::newRow("citológico ou anatomopatológico")
            << QStringList{"chbMamasSugestaoCitologico", "chbMamasSugestaoAnatomopatologico"}
            << QStringList{"chbMamasSugestaoCitologico desmarcado",
                           "chbMamasSugestaoAnatomopatologico marcado", "chbMamasSugestaoNenhuma desmarcado"};
        // Apart from the exclusive pairs and intervals, recommendations add up. The first one
        // chosen clears "nenhuma", and the later ones do not clear each other.
        QTest::newRow("recomendações somam-se")
            << QStringList{"chbMamasSugestaoRM",
                           "chbMamasSugestaoUSG",
                           "chbMamasSugestaoUmAno",
                           "chbMamasSugestaoCitologico",
                           "chbMamasSugestaoComplementacao",
                           "cbMamasSugestaoComplementacao=magnificação focal à esquerda"}
            << QStringList{"chbMamasSugestaoRM marcado",
                           "chbMamasSugestaoUSG marcado",
                           "chbMamasSugestaoUmAno marcado",
                           "chbMamasSugestaoCitologico marcado",
                           "chbMamasSugestaoComplementacao marcado",
                           "chbMamasSugestaoNenhuma desmarcado",
                           n("cbMamasSugestaoComplementacao = magnificação focal à esquerda")};
        {
            // Starts from all twelve recommendations, takes out three and ends with "nenhuma":
            // nine clicks that check something, then one that has to clear them all.
            QStringList acoes = Recomendacoes;
            acoes.removeOne("chbMamasSugestaoUmAno"); // the control intervals exclude each other
            acoes.removeOne("chbMamasSugestaoSeisMeses");
            // Left out because clicking it would clear the cytological study, which then could not
            // show that "nenhuma" clears it.
            acoes.removeOne("chbMamasSugestaoAnatomopatologico");
            acoes.append("chbMamasSugestaoNenhuma");
            // The list of the complementary study stays enabled although its box is cleared,
            // unlike most details on the form.
            QStringList esperado{"chbMamasSugestaoNenhuma marcado",
                                 "cbMamasSugestaoComplementacao habilitado"};
            // All twelve are expected to be unchecked, including the three that were not clicked.
            for (const QString &recomendacao : Recomendacoes)
                esperado.append(recomendacao + " desmarcado");
            QTest::newRow("nenhuma recomendação") << acoes << esperado;
        }

        // Custom observations.
        QTest::newRow("observação 4")
            << QStringList{"chbMamografiaCitarObs3", "chbMamografiaCitarObs4", "chbMamografiaCitarObs4"}
            << QStringList{"mmObsPersonalizada4 desabilitado", "mmObsPersonalizada3 habilitado",
                           "mmObsPersonalizada1 desabilitado"};

        // Combined report and correlation.
        {
            // Built from the list of correlation buttons, so the rows below need no change when a
            // button is added there.
            QStringList habilitados;
            for (const QString &radio : RadiosDeCorrelacao)
                habilitados.append(radio + " habilitado");
            // Switching on the combined report enables the buttons, while the free text waits for
            // its own radio button to be selected.
            QTest::newRow("laudo conjunto")
                << QStringList{"chbConjugarMamografiaEUltrassonografia"}
                << habilitados + QStringList{"memoCorrelacaoCom_mamografia_demonstra desabilitado"};
            QStringList desabilitados;
            for (const QString &radio : RadiosDeCorrelacao)
                desabilitados.append(radio + " desabilitado");
            // Switching the report off again disables the group but keeps the selected
            // correlation, so the choice is still there if the report is switched back on.
            QTest::newRow("laudo conjunto desligado")
                << QStringList{"chbConjugarMamografiaEUltrassonografia",
                               "rbCorrelacaoCom_ultrassonografia_demonstra",
                               "chbConjugarMamografiaEUltrassonografia"}
                << desabilitados + QStringList{"memoCorrelacaoCom_mamografia_demonstra desabilitado",
                                               "rbCorrelacaoCom_ultrassonografia_demonstra marcado"};
        }
        // The free text needs both conditions: combined report on and the descriptive correlation
        // selected.
        QTest::newRow("correlação descrita")
            << QStringList{"chbConjugarMamografiaEUltrassonografia",
                           "rbCorrelacaoCom_ultrassonografia_demonstra"}
            << QStringList{"memoCorrelacaoCom_mamografia_demonstra habilitado",
                           "rbCorrelacaoNaoCorrelacionar desmarcado"};
        // Radio buttons exclude each other, so choosing another correlation must close the text,
        // even though the click did not go to the button that owns it.
        QTest::newRow("outra correlação")
            << QStringList{"chbConjugarMamografiaEUltrassonografia",
                           "rbCorrelacaoCom_ultrassonografia_demonstra",
                           "rbCorrelacaoNodulo_da_mamografia_corresponde_ao_nodulo_do_us"}
            << QStringList{"memoCorrelacaoCom_mamografia_demonstra desabilitado",
                           "rbCorrelacaoCom_ultrassonografia_demonstra desmarcado"};
        // The last click only switches the report, but the text has to be enabled again because
        // the descriptive correlation is still selected.
        QTest::newRow("laudo conjunto religado com a correlação descrita")
            << QStringList{"chbConjugarMamografiaEUltrassonografia",
                           "rbCorrelacaoCom_ultrassonografia_demonstra",
                           "chbConjugarMamografiaEUltrassonografia", "chbConjugarMamografiaEUltrassonografia"}
            << QStringList{"memoCorrelacaoCom_mamografia_demonstra habilitado"};

        // Comparison.
        QTest::newRow("comparações excluem-se")
            << QStringList{"chbMamasPrimeiroExame", "chbMamasComparacaoSemDocumentacao",
                           "chbMamasSemModificacoes"}
            << QStringList{"chbMamasPrimeiroExame desmarcado", "chbMamasComparacaoSemDocumentacao desmarcado",
                           "dtpMamasComparacaoSemDocumentacaoData desabilitado",
                           "dtpMamasSemModificacoesData habilitado"};
        // Incomplete documentation may be followed by a comparison with technical differences: in
        // this order both stay checked, each with its own date.
        QTest::newRow("documentação incompleta com diferenças técnicas")
            << QStringList{"chbMamasComparacaoDocumentacaoIncompleta", "chbMamasSemModificacoesDifTecnicas"}
            << QStringList{"chbMamasComparacaoDocumentacaoIncompleta marcado",
                           "chbMamasSemModificacoesDifTecnicas marcado",
                           "dtpMamasDocumentacaoIncompletaData habilitado",
                           "dtpMamasSemModificacoesDataDifTecnicas habilitado"};
        // Same two boxes in the opposite order give another result: checking the incomplete
        // documentation clears the technical differences. The exclusion depends on which box is
        // clicked last.
        QTest::newRow("diferenças técnicas antes da documentação incompleta")
            << QStringList{"chbMamasSemModificacoesDifTecnicas", "chbMamasComparacaoDocumentacaoIncompleta"}
            << QStringList{"chbMamasSemModificacoesDifTecnicas desmarcado",
                           "dtpMamasSemModificacoesDataDifTecnicas desabilitado",
                           "chbMamasComparacaoDocumentacaoIncompleta marcado"};
        // The described comparison survives the incomplete documentation clicked after it, whereas
        // the unavailable earlier exam had been cleared before. The three text and date fields
        // stay open together.
        QTest::newRow("comparação descrita com documentação incompleta")
            << QStringList{"chbMamasExAnteriorNaoDisponivel", "edtMamasComparacaoDemonstra",
                           "chbMamasComparacaoDocumentacaoIncompleta", "chbMamasUSGComplementar"}
            << QStringList{"chbMamasExAnteriorNaoDisponivel desmarcado",
                           "edtMamasComparacaoDemonstra marcado",
                           "chbMamasComparacaoDocumentacaoIncompleta marcado",
                           "chbMamasUSGComplementar marcado",
                           "dtpMamasComparacaoDemonstraData habilitado",
                           "edtMamasComparacaoDemonstraDescricao habilitado",
                           "edtMamasUSGComplementarDescricao habilitado"};
        // The complementary ultrasound takes no part in the exclusions: two later choices leave it
        // checked, while the second of them clears the first.
        QTest::newRow("ultrassonografia complementar fica")
            << QStringList{"chbMamasUSGComplementar", "chbMamasComparacaoPrejudicada",
                           "chbMamasPrimeiroExame"}
            << QStringList{"chbMamasUSGComplementar marcado", "chbMamasComparacaoPrejudicada desmarcado"};
        // Shows that the described comparison is not immune to exclusion, and that its date and
        // text close when another choice clears it.
        QTest::newRow("comparação descrita desmarcada")
            << QStringList{"edtMamasComparacaoDemonstra", "chbMamasSemModificacoesDifTecnicas"}
            << QStringList{"edtMamasComparacaoDemonstra desmarcado",
                           "dtpMamasComparacaoDemonstraData desabilitado",
                           "edtMamasComparacaoDemonstraDescricao desabilitado"};
    }
    // Runs one row on a new form. The actions go in order and the expectations are checked once at
    // the end, so states passed through on the way are not tested.
    void interlocks() {
        QFETCH(QStringList, acoes);
        QFETCH(QStringList, esperado);
        Hospedeiro h;
        h.mostra();
        for (const QString &acao : acoes)
            h.faz(acao);
        for (const QString &e : esperado)
            h.confere(e);
        // An interlock changes the controls silently; a row that opened a message would fail here.
        QVERIFY(respostas->pedidos().isEmpty());
    }

    // The combined report is process-wide: the breast ultrasound report
    // reads it.
    void laudoConjunto() {
        // Follows the global flag through one click on and one click off, since the other report
        // reads the flag and not this check box.
        Hospedeiro h;
        h.mostra();
        h.faz("chbConjugarMamografiaEUltrassonografia");
        QCOMPARE(Conjugar_Mamografia_Ativo, QStringLiteral("true"));
        h.faz("chbConjugarMamografiaEUltrassonografia");
        QCOMPARE(Conjugar_Mamografia_Ativo, QStringLiteral("false"));
        // Marked by its colour once the settings are applied.
        QWidget *caixa = h.c("chbConjugarMamografiaEUltrassonografia");
        // A palette colour is painted behind a check box only if its background is filled, so both
        // properties are needed for the mark to be visible.
        QVERIFY(caixa->autoFillBackground());
        QCOMPARE(caixa->palette().color(QPalette::Window), QColor(0x1f, 0x4f, 0xbf));
    }

    // BI-RADS 3 suggests a control in six months.
    void biradsTres_data() {
        // "antes" runs before the category is chosen, "resposta" is the answer given to the
        // dialog, and the last two columns say whether the question appears and whether the
        // six-month control ends up checked.
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QString>("escolha");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<bool>("seisMeses");
        QTest::newRow("3, sim") << QStringList{} << "cbUSMamasBIRADSMamografia=3" << mrYes << true << true;
        QTest::newRow("3, não") << QStringList{} << "cbUSMamasBIRADSMamografia=3" << mrNo << true << false;
        // Closing the window counts as a no: the category stays and no control is added.
        QTest::newRow("3, janela fechada")
            << QStringList{} << "cbUSMamasBIRADSMamografia=3" << mrCancel << true << false;
        // The text is "3 " with a blank, which is not equal to "3", so no question follows
        // although the category looks the same on screen.
        QTest::newRow("3 digitado com um branco")
            << QStringList{} << "cbUSMamasBIRADSMamografia=3 " << mrYes << false << false;
        // The question would be pointless when the six-month control is already checked, so none
        // appears and the control stays.
        QTest::newRow("3 com 6 meses já marcado") << QStringList{"chbMamasSugestaoSeisMeses"}
                                                  << "cbUSMamasBIRADSMamografia=3" << mrYes << false << true;
        QTest::newRow("4") << QStringList{} << "cbUSMamasBIRADSMamografia=4" << mrYes << false << false;
        QTest::newRow("0") << QStringList{} << "cbUSMamasBIRADSMamografia=0" << mrYes << false << false;
    }
    void biradsTres() {
        QFETCH(QStringList, antes);
        QFETCH(QString, escolha);
        QFETCH(int, resposta);
        QFETCH(bool, pergunta);
        QFETCH(bool, seisMeses);
        Hospedeiro h;
        h.mostra();
        // A different interval is checked first, to see whether a yes replaces it and a no leaves
        // it alone.
        h.faz("chbMamasSugestaoUmAno");
        for (const QString &acao : antes)
            h.faz(acao);
        // Read after the preparation, because "antes" may have changed it: in the row that checks
        // six months beforehand, the one-year control is already gone.
        const bool umAno = h.b("chbMamasSugestaoUmAno")->isChecked();
        // The answer must be ready before the choice, since the dialog opens and is answered while
        // the action below is still running.
        respostas->responde(resposta);
        h.faz(escolha);
        QCOMPARE(respostas->pedidos().size(), pergunta ? 1 : 0);
        if (pergunta) {
            // Fixes the exact wording, the two buttons and the default button, index 0, which is
            // "Sim".
            const PedidoDeDialogo &p = respostas->pedidos().first();
            QCOMPARE(p.mensagem, QStringLiteral("Sugerir controle em 6 meses?"));
            QCOMPARE(p.titulo, n("Confirmação"));
            QCOMPARE(p.botoes, (QStringList{"Sim", n("Não")}));
            QCOMPARE(p.botaoPadrao, 0);
        }
        QCOMPARE(h.b("chbMamasSugestaoSeisMeses")->isChecked(), seisMeses);
        // A yes checks the control like a click: the other intervals go.
        QCOMPARE(h.b("chbMamasSugestaoUmAno")->isChecked(), umAno && !(pergunta && seisMeses));
        // The interval chosen at the beginning had already cleared "nenhuma", and neither the
        // category nor the answer brings it back.
        QVERIFY(!h.b("chbMamasSugestaoNenhuma")->isChecked());
    }

    // "3" typed asks as soon as the text is "3"; a reset sets the category
    // back without asking.
    void biradsDigitadoEReiniciado() {
        Hospedeiro h;
        h.mostra();
        respostas->responde(mrYes);
        // Types into the edit field inside the combo box, because keys are what triggers the
        // question here and not a choice from the list.
        QLineEdit *edicao = h.cx("cbUSMamasBIRADSMamografia")->lineEdit();
        // Selects the current "não citar" so that the key replaces it. Otherwise the text would
        // become a mixture that is not "3".
        edicao->selectAll();
        QTest::keyClicks(edicao, QStringLiteral("3"));
        // Exactly one question, asked without Enter or leaving the field.
        QCOMPARE(respostas->mensagens(), QStringList{QStringLiteral("Sugerir controle em 6 meses?")});
        QVERIFY(h.b("chbMamasSugestaoSeisMeses")->isChecked());
        h.b("btnReiniciar")->click();
        h.confere(n("cbUSMamasBIRADSMamografia = não citar"));
        // Choosing the same category after the reset has to count as a change again.
        h.faz("cbUSMamasBIRADSMamografia=3");
        QCOMPARE(respostas->pedidos().size(), 2); // asked again for the new exam
    }

    // "aspecto normal" cannot be unchecked by the mouse.
    void peleNormalNaoSeDesmarca() {
        Hospedeiro h;
        h.mostra();
        QAbstractButton *normal = h.b("chbMamografiaPeleNormal");
        // A real mouse click is sent, near the left edge at half height, where the check mark
        // sits. A check box reacts only over its mark and caption, so the middle of a wide widget
        // could miss it.
        QTest::mouseClick(normal, Qt::LeftButton, {}, QPoint(8, normal->height() / 2));
        // The refused click leaves the mark in place and explains itself with one message.
        QVERIFY(normal->isChecked());
        QCOMPARE(respostas->mensagens(), QStringList{Mensagem_Opcao_Normal_Nao_Se_Desmarca});
        // The way to uncheck normal skin is to choose an abnormal finding, and that is allowed to
        // clear it.
        h.faz("chbMamografiaEspessamentoCutaneo");
        QVERIFY(!normal->isChecked());
        // Now the same click goes from unchecked to checked, which is permitted and clears the
        // thickening in turn.
        QTest::mouseClick(normal, Qt::LeftButton, {}, QPoint(8, normal->height() / 2));
        QVERIFY(normal->isChecked());
        h.confere("chbMamografiaEspessamentoCutaneo desmarcado");
    }

    // The measures in the unit of the general settings. A measure already
    // there keeps its length in the new unit (3 typed in one unit is 30 or
    // 0,3 in the other) and its colour; the untouched ones show the new
    // unit's default, still red.
    void unidade_data() {
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<int>("casas");
        QTest::addColumn<double>("passo");
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QString>("convertida");
        // The form starts in centimetres, where 3 is typed, so after the change to millimetres it
        // reads 30. Untouched fields show the default of 10 mm.
        QTest::newRow("mm") << "mm" << 0 << 1.0 << "10"
                            << "30";
        // The form starts in millimetres, so 3 becomes 0,3 cm, and the default of 10 mm appears as
        // 1. One decimal place and steps of 0.1 keep the precision of a millimetre.
        QTest::newRow("cm") << "cm" << 1 << 0.1 << "1"
                            << "0,3";
    }
    void unidade() {
        QFETCH(QString, unidade);
        QFETCH(int, casas);
        QFETCH(double, passo);
        QFETCH(QString, padrao);
        QFETCH(QString, convertida);
        // Starts in the unit opposite to the one under test, so that there is a real conversion to
        // check.
        defineUnidade(unidade == QLatin1String("mm") ? QStringLiteral("cm") : QStringLiteral("mm"));
        Hospedeiro h;
        h.mostra();
        // Marks a single measure as entered by the user; the other four stay at their default and
        // serve as a contrast.
        h.m("nudMamasNod1cMamografia")->setValue(3);

        defineUnidade(unidade);
        // Changing the global does not touch an open form. This call makes the form take the new
        // unit and convert its fields.
        h.aplicaConfiguracoes();
        QCOMPARE(h.formulario->Unidade_em_uso_nos_Formularios(), unidade);
        for (CampoDeMedida *campo : h.formulario->findChildren<CampoDeMedida *>()) {
            // Separates the converted field from the untouched ones, which follow different rules
            // for value and colour.
            const bool digitada = campo->objectName() == u"nudMamasNod1cMamografia";
            QCOMPARE(campo->decimals(), casas);
            QCOMPARE(campo->singleStep(), passo);
            QCOMPARE(campo->text(), digitada ? convertida : padrao);
            QCOMPARE(campo->Vermelho(), !digitada);
        }
        for (const char *rotulo : {"Label6", "Label1", "Label44"})
            QCOMPARE(h.c<QLabel>(QLatin1String(rotulo))->text(), unidade);
        // Labels with a longer text are rebuilt around the unit, so the rest of the phrase must
        // survive the change.
        QCOMPARE(h.c<QLabel>("Label3")->text(), unidade + n(" à direita e até"));
        QCOMPARE(h.c<QLabel>("Label4")->text(), unidade + n(" à esquerda"));

        // A measure typed turns black alone; the report reads it as shown.
        h.faz("chbMamasDescreverNodulo2Mamografia");
        CampoDeMedida *medida = h.m("nudMamasNod2cMamografia");
        medida->setFocus();
        // Replaces the default text; without the selection the digits would be added to it.
        medida->selectAll();
        QTest::keyClicks(medida,
                         unidade == QLatin1String("mm") ? QStringLiteral("15") : QStringLiteral("1,5"));
        QVERIFY(!medida->Vermelho());
        // Typing in one field has no effect on the colour of another.
        QVERIFY(h.m("nudMamografiaLinfonodoIM")->Vermelho());
        // The findings carry the measure as the text on screen, decimal comma included, and not as
        // a number. Index 1 is nodule 2.
        QCOMPARE(h.formulario->coletaAchados().Nodulos[1].nudMamasNodcMamografia,
                 unidade == QLatin1String("mm") ? QStringLiteral("15") : QStringLiteral("1,5"));

        // Applying the same unit again leaves the measures as they are.
        h.aplicaConfiguracoes();
        // Applying an unchanged unit must not be taken for a new default, or the measure would
        // turn red again.
        QVERIFY(!medida->Vermelho());
        h.b("btnReiniciar")->click();
        // The reset goes back to the default of the unit in use, not to a fixed "10", and the
        // measure counts as untouched again.
        QCOMPARE(medida->text(), padrao);
        QVERIFY(medida->Vermelho());
        QCOMPARE(h.c<QLabel>("Label3")->text(), unidade + n(" à direita e até"));
    }

    // The settings reach the form at its next paint after a save.
    void configuracoesAplicadasAoPintar() {
        {
            // The inner block destroys the writer before the form is built, so the form meets a
            // finished file and no second object open on it.
            TXMLConfig frases(pasta->arquivo(QStringLiteral("frases_ZA.FRS")));
            frases.WriteString(QStringLiteral("Frases_Mamografia"),
                               QStringLiteral("Frase_Mamografia_Observacao_Personalizada_2"),
                               n("Paciente com prótese dentária."));
            frases.WriteString(QStringLiteral("Frases_Mamografia"),
                               QStringLiteral("Frase_Mamografia_Observacao_Personalizada_4"), QString());
            frases.Save();
        }
        Hospedeiro h;
        h.mostra();
        QCOMPARE(h.c<QPlainTextEdit>("mmObsPersonalizada2")->toPlainText(),
                 n("Paciente com prótese dentária."));
        QCOMPARE(h.c<QPlainTextEdit>("mmObsPersonalizada4")->toPlainText(), QString());
        // No phrase 1 was written, so its box shows the marker for an undefined phrase.
        QCOMPARE(h.c<QPlainTextEdit>("mmObsPersonalizada1")->toPlainText(),
                 QStringLiteral("**NAO_DEFINIDA**"));
        // What is typed there would reach no report.
        for (int k = 1; k <= 4; ++k)
            QVERIFY(h.c<QPlainTextEdit>(QStringLiteral("mmObsPersonalizada%1").arg(k))->isReadOnly());

        // A new text and new settings, applied at the next paint only.
        {
            // Changes the same phrase while the form is open, as the phrase editor would do behind
            // it.
            TXMLConfig frases(pasta->arquivo(QStringLiteral("frases_ZA.FRS")));
            frases.WriteString(QStringLiteral("Frases_Mamografia"),
                               QStringLiteral("Frase_Mamografia_Observacao_Personalizada_2"),
                               QStringLiteral("Outra."));
            frases.Save();
        }
        gravaNaSecao({{"ConjugarMamografiasComUltrassom", "true"}, {"MamografiaNaoReferirTecnica", "true"}});
        // gravaNaSecao() has already reloaded the settings, so the global holds the new value.
        // Putting the old one back lets the check further down prove that the form itself reads
        // them again.
        ConjugarMamografiasComUltrassom = QStringLiteral("false"); // as in force before the save
        // The open form still shows the old phrase, although the file on disk already has the new
        // one.
        QCOMPARE(h.c<QPlainTextEdit>("mmObsPersonalizada2")->toPlainText(),
                 n("Paciente com prótese dentária."));
        // Stands for the paint that follows a save: it updates the phrases and the global settings
        // together.
        h.aplicaConfiguracoes();
        QCOMPARE(h.c<QPlainTextEdit>("mmObsPersonalizada2")->toPlainText(), QStringLiteral("Outra."));
        QCOMPARE(ConjugarMamografiasComUltrassom, QStringLiteral("true"));
        // The check boxes of a new exam follow them at the next reset, not
        // before.
        h.confere("chbConjugarMamografiaEUltrassonografia desmarcado");
        // An exam in progress keeps its boxes, so saving the settings does not alter a report that
        // is half filled in.
        h.confere("chbMamografiaDescreverTecnica marcado");
        h.b("btnReiniciar")->click();
        h.confere("chbConjugarMamografiaEUltrassonografia marcado");
        h.confere("chbMamografiaDescreverTecnica desmarcado");
        // The global flag follows the box at the reset too, and not only when it is clicked.
        QCOMPARE(Conjugar_Mamografia_Ativo, QStringLiteral("true"));
    }

    // A damaged phrase bank shows the marker the report would print, and
    // the file is left as it is.
    void bancoDeFrasesDanificado() {
        // An unclosed tag makes the file unreadable as XML. It is written before the form exists,
        // so the form meets the damage on its first read.
        gravaArquivo(pasta->arquivo(QStringLiteral("frases_ZA.FRS")), "<Frases_Mamografia><quebrado");
        Hospedeiro h;
        h.mostra();
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(h.c<QPlainTextEdit>(QStringLiteral("mmObsPersonalizada%1").arg(k))->toPlainText(),
                     QStringLiteral("**NAO_DEFINIDA**"));
        // The damage is shown in the boxes themselves; no message interrupts the exam.
        QVERIFY(respostas->pedidos().isEmpty());
        // Compares the bytes, so a file repaired, rewritten or replaced by defaults would be
        // noticed. The content may still be of use to someone recovering it.
        QCOMPARE(leArquivo(pasta->arquivo(QStringLiteral("frases_ZA.FRS"))),
                 QByteArray("<Frases_Mamografia><quebrado"));
    }

    // The comparison area opens over the scrolled panels and is closed by its own button.
    void painelDeComparacao() {
        Hospedeiro h;
        h.mostra();
        QWidget *comparacao = h.c("gbComparacao");
        QWidget *rolagem = h.c("ScrollBox");
        h.b("btnComparacaoComExameAnterior")->click();
        QVERIFY(comparacao->isVisible());
        QVERIFY(h.b("btnComparacaoComExameAnterior")->isChecked());
        // The area sits at the lower edge of the scroll area and is centred on it.
        QCOMPARE(comparacao->geometry().bottom(), rolagem->geometry().bottom());
        // One pixel of tolerance, because halving an odd and an even width rounds differently.
        QVERIFY(qAbs(comparacao->geometry().center().x() - rolagem->geometry().center().x()) <= 1);
        // The panel does not close by its header.
        TCategoryPanel *painel = h.c<TCategoryPanel>("CategoryPanel1");
        // Clicking a header folds other panels, but here it would leave an empty strip, so the
        // click has no effect.
        painel->Cabecalho()->click();
        QVERIFY(!painel->Collapsed());
        h.faz("chbMamasSemModificacoes");
        h.b("btnComparacaoComExameAnterior")->click();
        QVERIFY(!comparacao->isVisible());
        QVERIFY(!h.b("btnComparacaoComExameAnterior")->isChecked());
        // Read whether shown or not.
        QVERIFY(h.formulario->coletaAchados().chbMamasSemModificacoes);
    }

    void paineis() {
        Hospedeiro h;
        h.mostra();
        h.b("btnFecharTodosPaineis")->click();
        // The comparison panel is the one exception to "close all", so the expected state is
        // simply whether the name is a different one.
        for (TCategoryPanel *painel : h.formulario->findChildren<TCategoryPanel *>())
            QVERIFY(painel->Collapsed() == (painel->objectName() != QLatin1String("CategoryPanel1")));
        h.b("btnExpandirTodosPaineis")->click();
        for (TCategoryPanel *painel : h.formulario->findChildren<TCategoryPanel *>())
            QVERIFY(!painel->Collapsed());
        // After the button is used the focus goes back to the scroll area, so the wheel and the
        // keys keep scrolling the form.
        QCOMPARE(h.janela.focusWidget(), h.c("ScrollBox"));
    }

    // The findings struct reads each control.
    void achados() {
        // Fills the form section by section and mirrors each action in an expected struct, then
        // compares the two. Fields changed indirectly by an interlock have to be mirrored as well,
        // or the final comparison fails.
        Hospedeiro h;
        h.mostra();
        // Starts from the new form with its trailing blanks, since there is no reset in this test;
        // sites that are not touched keep them.
        AchadosMamografia e = achadosDeUmFormularioNovo();

        h.faz("cbDescreverIdadeDaPaciente=52");
        h.faz("chbMamografiaHistFamiliarPositiva");
        h.faz("chbMamasIncidenciaAdicionalD");
        h.faz(n("cbMamasIncidenciaAdicionalDTipo=magnificação"));
        h.faz("chbMamasManobraDeEklund");
        e.cbDescreverIdadeDaPaciente = QStringLiteral("52");
        e.chbMamografiaHistFamiliarPositiva = true;
        // Not clicked directly: the additional view and the Eklund manoeuvre clear the basic
        // views.
        e.chbMamasIncidenciasBasicas = false;
        e.chbMamasIncidenciaAdicionalD = e.chbMamasManobraDeEklund = true;
        e.cbMamasIncidenciaAdicionalDTipo = n("magnificação");

        h.faz("chbMamografiaReparoCutaneo");
        h.faz(n("cbMamasReparoCutaneoTipo=nódulo cutâneo"));
        h.faz("cbMamasReparoCutaneoLado=esquerda");
        e.chbMamografiaReparoCutaneo = true;
        e.cbMamasReparoCutaneoTipo = n("nódulo cutâneo");
        e.cbMamasReparoCutaneoLado = QStringLiteral("esquerda");

        // The order follows the levels of the pattern, as the limitation is enabled only after the
        // three steps before it.
        h.faz("rbMamasSubstituicaoAdiposa");
        h.faz("cbMamasSubstituicaoAdiposaTipo=extensa");
        h.faz(n("chbMamasSubstituicaoAdiposaCitarAreasHabituais"));
        h.faz(n("chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo"));
        h.faz(n("chbMamasPredominioAdiposoCitarLimitacao"));
        e.rbMamasPredominioFibroglandularMamografia = false;
        e.rbMamasSubstituicaoAdiposa = true;
        e.cbMamasSubstituicaoAdiposaTipo = QStringLiteral("extensa");
        e.chbMamasSubstituicaoAdiposaCitarAreasHabituais = true;
        e.chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo = true;
        // Two fields describe one box, its mark and whether it is enabled; the report needs both,
        // as the end of this test shows.
        e.chbMamasPredominioAdiposoCitarLimitacao = e.chbMamasPredominioAdiposoCitarLimitacaoHabilitado =
            true;

        h.faz("chbMamasDescreverNodulo2Mamografia");
        h.faz(n("cbMamasNod2Densidade=hiperdenso"));
        h.faz("cbMamasNod2ContornosMamografia=irregular");
        h.faz("cbMamasNod2Margens=margens espiculadas");
        h.faz(n("cbMamasNod2LocalMamografia=na região retroareolar da mama"));
        h.faz("cbMamasNod2LadoMamografia=esquerda");
        h.faz("chbMamasNod2Calcificacoes");
        h.faz("cbMamasNod2CalcificacoesTipo=agrupadas");
        // The value is set as a number, and the struct receives the text shown, "23", in
        // millimetres.
        h.m("nudMamasNod2cMamografia")->setValue(23);
        // A reference, so the assignments below change the expected struct itself and not a copy.
        NoduloMamografia &nodulo = e.Nodulos[1];
        nodulo.chbMamasDescreverNoduloMamografia = nodulo.chbMamasNodCalcificacoes = true;
        nodulo.cbMamasNodDensidade = QStringLiteral("hiperdenso");
        nodulo.cbMamasNodContornosMamografia = QStringLiteral("irregular");
        nodulo.cbMamasNodMargens = QStringLiteral("margens espiculadas");
        nodulo.cbMamasNodLocalMamografia = n("na região retroareolar da mama");
        nodulo.cbMamasNodLadoMamografia = QStringLiteral("esquerda");
        nodulo.cbMamasNodCalcificacoesTipo = QStringLiteral("agrupadas");
        nodulo.nudMamasNodcMamografia = QStringLiteral("23");
        // A site typed by hand is taken as typed.
        h.faz("chbMamasCalcificacoesPleomorficas");
        h.faz("cbMamasCalcificacoesPleomorficasLocal=no prolongamento axilar da mama");
        e.chbMamasCalcificacoesPleomorficas = true;
        e.cbMamasCalcificacoesPleomorficasLocal = QStringLiteral("no prolongamento axilar da mama");

        // The habitual lymph nodes stay checked here, so the expected struct does not change their
        // field.
        h.faz("chbMamografiaLinfonodomegalias");
        h.faz("cbMamasLinfonodomegaliasLado=bilaterais");
        e.chbMamografiaLinfonodomegalias = true;
        e.cbMamasLinfonodomegaliasLado = QStringLiteral("bilaterais");

        // Category 4 is used because 3 would open the question about the six-month control.
        h.faz("cbUSMamasBIRADSMamografia=4");
        h.faz("chbMamasReconvocacao");
        h.faz(n("chbMamasSugestaoAnatomopatologico"));
        e.cbUSMamasBIRADSMamografia = QStringLiteral("4");
        e.chbMamasReconvocacao = e.chbMamasSugestaoAnatomopatologico = true;
        // Cleared by the anatomopathological recommendation, not by a click of its own.
        e.chbMamasSugestaoNenhuma = false;

        h.faz("chbConjugarMamografiaEUltrassonografia");
        h.faz("rbCorrelacaoCom_ultrassonografia_demonstra");
        // The line break in the text must arrive unchanged in the findings.
        h.c<QPlainTextEdit>("memoCorrelacaoCom_mamografia_demonstra")
            ->setPlainText(n("cisto simples\nà direita"));
        e.rbCorrelacaoNaoCorrelacionar = false;
        e.rbCorrelacaoCom_ultrassonografia_demonstra = true;
        e.memoCorrelacaoCom_mamografia_demonstra = n("cisto simples\nà direita");
        h.faz("chbMamografiaCitarObs4");
        e.chbMamografiaCitarObs4 = true;

        // Incomplete documentation comes first; together with the described comparison it is a
        // combination that the exclusions allow.
        h.faz("chbMamasComparacaoDocumentacaoIncompleta");
        h.faz("edtMamasComparacaoDemonstra");
        // Fixed dates replace the default, which depends on the day the test runs.
        h.c<QDateEdit>("dtpMamasDocumentacaoIncompletaData")->setDate(QDate(2023, 5, 6));
        h.c<QDateEdit>("dtpMamasComparacaoDemonstraData")->setDate(QDate(2022, 1, 31));
        h.c<QPlainTextEdit>("edtMamasComparacaoDemonstraDescricao")
            ->setPlainText(QStringLiteral("estabilidade"));
        e.chbMamasComparacaoDocumentacaoIncompleta = e.edtMamasComparacaoDemonstra = true;
        e.dtpMamasDocumentacaoIncompletaData = QDate(2023, 5, 6);
        e.dtpMamasComparacaoDemonstraData = QDate(2022, 1, 31);
        e.edtMamasComparacaoDemonstraDescricao = QStringLiteral("estabilidade");

        const AchadosMamografia a = h.formulario->coletaAchados();
        // The nodules are compared separately first, so a failure there points to the nodule and
        // not just to the struct as a whole.
        QVERIFY(a.Nodulos[0] == e.Nodulos[0]);
        QVERIFY(a.Nodulos[1] == e.Nodulos[1]);
        QVERIFY(a == e);

        // The limitation counts only while its box is enabled.
        h.faz("rbMamasPredominioFibroglandularMamografia");
        // Back at the fibroglandular pattern, the mark is still there while the enabled field
        // turns false. A report that looked only at the mark would print a limitation of the other
        // pattern.
        const AchadosMamografia f = h.formulario->coletaAchados();
        QVERIFY(f.chbMamasPredominioAdiposoCitarLimitacao);
        QVERIFY(!f.chbMamasPredominioAdiposoCitarLimitacaoHabilitado);
    }

    void botoes() {
        Hospedeiro h;
        h.mostra();
        // "Configurações" opens the exam's settings dialog modally.
        QString aberto;
        // The callback looks at the dialog while it is open. The form pointer is tested first
        // because a plain message carries none.
        respostas->responde([&aberto](const PedidoDeDialogo &p) {
            if (p.formulario)
                aberto = p.formulario->objectName() + QLatin1Char('|') + p.formulario->windowTitle();
            // Answers with cancel, so the dialog closes without taking over any setting.
            return RespostaDeDialogo{mrCancel, {}};
        });
        h.b("lblConfiguracoes")->click();
        QCOMPARE(aberto, n("FormConfigMamografia|Solvan - Configurações de Mamografia"));

        // Generating changes nothing on the form.
        h.faz("chbMamasCicatriz");
        // Snapshot taken after a finding is set, so the comparison would notice a reset or a
        // cleared mark after the generation.
        const QMap<QString, QString> antes = h.estado();
        h.b("btnGerarLaudo")->click();
        QCOMPARE(h.estado(), antes);
        // The single request is the settings dialog opened above, so generating asked nothing.
        QCOMPARE(respostas->pedidos().size(), 1);
    }

    // "  Gerar Laudo" on the untouched form with the default settings and
    // phrase bank: the report handed off with "MAMOG", then the progress bar
    // and the preview; no dialog; the form stays as it was.
    void gerarLaudo() {
        // Loads the general settings in addition to those of the exam, because the finished report
        // depends on both.
        Le_Configuracoes_do_Arquivo_INI();
        // Puts the default phrases in place, on which the expected report file is based.
        Resetar_Banco_de_Frases_ZA();
        Hospedeiro h;
        // Created before the click, to record the text, the exam name and the order of events as
        // they are handed off.
        Entregas entregas(*h.formulario);
        h.mostra();
        const AchadosMamografia antes = h.formulario->coletaAchados();
        h.b("btnGerarLaudo")->click();
        // Compares the whole RTF with a stored report, so any difference in wording or formatting
        // shows up here.
        QCOMPARE(entregas.rtf, CasosDeLaudo::Laudo(QStringLiteral("mamografia/padrao/laudo.rtf")));
        QCOMPARE(entregas.exame, n("MAMOG"));
        // The order counts: the report has to be handed off before the progress bar and the
        // preview appear.
        QCOMPARE(entregas.eventos, (QStringList{"entrega", "barra", "prévia"}));
        QVERIFY(respostas->pedidos().isEmpty());
        QVERIFY(h.formulario->coletaAchados() == antes);
    }

    // The two runs that stop with a message: nothing is handed off; the
    // combined report without a breast ultrasound report shows that tab.
    void gerarLaudoInterrompido_data() {
        QTest::addColumn<QStringList>("acoes");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("aba");
        // Only the side of the quadrantectomy is chosen; the mastectomy keeps the one its list
        // starts with. The current tab stays at index 2, since the error is to be corrected on the
        // form and no other tab is needed.
        QTest::newRow("cirurgias do mesmo lado")
            << QStringList{"chbMamasMastectomiaMamografia", "chbMamasQuadrantectomiaMamografia",
                           "cbMamasQuadrantectomiaLadoMamografia=esquerda"}
            << Mensagem_Cirurgias_do_Mesmo_Lado << 2;
        // Index 1 is the breast ultrasound tab, where the missing report has to be made. init()
        // has emptied the stored one.
        QTest::newRow("laudo conjugado sem US")
            << QStringList{"chbConjugarMamografiaEUltrassonografia"} << Mensagem_Laudo_US_Nao_Gerado << 1;
    }
    void gerarLaudoInterrompido() {
        QFETCH(QStringList, acoes);
        QFETCH(QString, mensagem);
        QFETCH(int, aba);
        Le_Configuracoes_do_Arquivo_INI();
        Resetar_Banco_de_Frases_ZA();
        // A small stand-alone tab widget takes the place of the main window. It is declared before
        // the services and the host, so it outlives both at the end of the test.
        QTabWidget abas;
        // The tab widget takes ownership of the pages, so they need no delete.
        for (const char *titulo : {"Mamografia", "US de Mamas", "Editor de Laudos"})
            abas.addTab(new QWidget, n(titulo));
        ServicosDaJanelaPrincipal servicos(abas);
        // Starts at the editor, so that staying at 2 and moving to 1 can be told apart.
        abas.setCurrentIndex(2);
        // The base template is used directly because Hospedeiro has no parameter for the services,
        // which this test needs to watch the tabs.
        HospedeiroDeFormulario<TFormMamografia> h(Configuracoes_Mamografia_ja_foram_aplicadas, &servicos);
        Entregas entregas(*h.formulario);
        h.mostra();
        for (const QString &acao : acoes)
            h.faz(acao);
        h.b("btnGerarLaudo")->click();
        // No event at all: the run stops before the hand-off, so neither progress bar nor preview
        // appears.
        QVERIFY(entregas.eventos.isEmpty());
        QCOMPARE(respostas->mensagens(), QStringList{mensagem});
        // An information message with a single button: the user is told why the run stopped and
        // has nothing to decide.
        QCOMPARE(respostas->pedidos().at(0).tipo, TipoDeDialogo::Informacao);
        QCOMPARE(respostas->pedidos().at(0).botoes.size(), 1);
        QCOMPARE(abas.currentIndex(), aba);
        // Moving to the ultrasound tab also highlights it; the other case stays where it was and
        // has nothing to highlight.
        if (aba == 1)
            QVERIFY(ServicosDaJanelaPrincipal::Destacada(abas.widget(1)));
    }
};

// Supplies main() with a QApplication and runs the slots of the class. The .moc file is included
// below because a Q_OBJECT class defined in a source file needs its generated code in the same
// unit.
QTEST_MAIN(TstFormMamografia)
#include "tst_formmamografia.moc"
