/*
 * Carries the behaviour of the breast ultrasound form on top of the shared exam form. The
 * constructor builds the controls, binds the handlers to them and then starts the form, and this
 * order matters because handlers are attached to controls looked up by object name. Most
 * interlocks run from the state of the controls themselves: a click handler reads which boxes are
 * checked, then checks, unchecks or enables others, whose own handlers run in turn. Groups of
 * controls are reached through the rules given in the form's declaration, so a finding joins an
 * interlock there. The report button passes the collected findings to the generator and lets the
 * base class act on the outcome.
 */
#include "Forms_Compartilhados/ui/FormMamas.h"

#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/EstadoDoLaudoMamas.h"
#include "Forms_Compartilhados/FormularioMamas.h"
#include "Forms_Compartilhados/GeradorDeLaudoMamas.h"
#include "Forms_Compartilhados/ImplantesEAxilasMamas.h"
#include "Forms_Compartilhados/ui/ControlesDeExame.h"
#include "Forms_Compartilhados/ui/FormConfigMamas.h"
#include "Norv_RotinasGerais/ui/Controles.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

// Every handler is bound through EventosDosControles.h, so that checking a
// box from code runs its handler as a click does, while texts set from code
// raise nothing: the interlocks and the reset cascade through those rules.

namespace {

// Only the exact lower-case text "true" counts: "True", "1" or an empty setting all read as false.
bool verdadeiro(const QString &configuracao) {
    return configuracao == QLatin1String("true");
}

// The cast is unchecked, so the control must be a check box or radio button. Giving a button rule
// such as Implante to a combo box in the declaration would make this undefined behaviour.
bool marcado(const QWidget *controle) {
    return static_cast<const QAbstractButton *>(controle)->isChecked();
}

// Puts the nodule number in place of %1: "chbMamasNod%1PossivelIlhota" with 3 gives
// "chbMamasNod3PossivelIlhota". The numbers in object names start at 1, while the Nodulos array
// starts at 0.
QString doNodulo(const char *modelo, int numero) {
    return QString::fromLatin1(modelo).arg(numero);
}

// Taken from the size of the findings array, so the binding loop follows that array when it grows
// or shrinks; the declaration must then have controls for every number, since a missing name stops
// the program.
constexpr int QuantosNodulos = std::tuple_size_v<decltype(AchadosMamas::Nodulos)>;

} // namespace

TFormMamas::TFormMamas(ServicosDaJanelaPrincipal *servicos, DestinoDoLaudo *destino, QWidget *parent)
    : TFormDeExame(Exame_US_Mamas(), servicos, destino, parent) {
    setObjectName(QStringLiteral("FormMamas"));
    montaFormulario(Formulario_Mamas(), QStringLiteral("groupboxComparacao"));
    // Needs the controls to exist already, and has to come before FormCreate so that the rules are
    // in force while the starting state is set.
    ligaTratadores();
    FormCreate();
}

TFormMamas::~TFormMamas() = default;

AchadosMamas TFormMamas::coletaAchados() const {
    return Coleta_Achados(Formulario_Mamas(), montagem());
}

// Can run many times in the life of the form. The visibility of the second measures is set on each
// run, while the lists are touched only when their setting differs from the one last applied.
void TFormMamas::aplicaConfiguracoes() {
    // The setting asks for one measure, so its sense is turned round here: "true" hides the second
    // measures and anything else shows them. The report later reads this visibility to decide
    // whether a second measure counts.
    const bool duasMedidas = !verdadeiro(ReferirCistosUmaMedida);
    for (QWidget *segunda : montagem().comRegra(SegundaMedida))
        segunda->setVisible(duasMedidas);
    // The remembered value starts empty, so the first non-empty setting refills the vocabulary
    // lists. After that an equal setting leaves the lists, and what the user chose in them, alone.
    if (UsarTerminologiaBIRADS != TerminologiaBIRADSAplicada_) {
        TerminologiaBIRADSAplicada_ = UsarTerminologiaBIRADS;
        montagem().trocaItensPelasConfiguracoes(Vocabulario);
    }
    if (ReferirTopografiaUS_de_Mamas != TopografiaAplicada_) {
        TopografiaAplicada_ = ReferirTopografiaUS_de_Mamas;
        montagem().trocaItensPelasConfiguracoes(LocalDaLesao);
    }
}

void TFormMamas::ligaTratadores() {
    auto *normais = controle<QCheckBox>(QStringLiteral("chbMamasNormais"));
    Protege_Opcao_Normal(normais);
    Ao_Clicar(normais, [this] { chbMamasNormaisClick(); });
    // Works with chbMamasNormaisClick in the other direction. The test for a checked finding is
    // what keeps the two apart: when "Mamas normais" unchecks a finding, this handler runs, sees
    // it unchecked and leaves "Mamas normais" checked.
    for (QWidget *achado : montagem().comRegra(ExcluiNormal))
        Ao_Clicar(static_cast<QAbstractButton *>(achado), [normais, achado] {
            if (marcado(achado))
                normais->setChecked(false);
        });
    // Cysts and nodules share one handler, which looks at all the lesions again instead of
    // tracking the one clicked, so the order of clicks does not matter.
    for (QWidget *lesao : montagem().comRegra(CistoDescrito | NoduloDescrito))
        Ao_Clicar(static_cast<QAbstractButton *>(lesao),
                  [this] { Ativa_ou_Desativa_Radioboxes_de_Comparaco_com_Outros_Exames(); });

    // Multiple cysts: the side of the largest follows the cysts' side.
    Ao_Clicar(controle<QCheckBox>(QStringLiteral("chbMamasMultiplosCistos")),
              [this] { chbMamasMultiplosCistosClick(); });
    Ao_Mudar(controle<QComboBox>(QStringLiteral("cbMamasMultiplosCistosLado")),
             [this] { cbMamasMultiplosCistosLadoChange(); });

    // Nodules and multiple nodules exclude each other; so do the two
    // possible pseudonodules of one nodule.
    auto *multiplos = controle<QCheckBox>(QStringLiteral("chbMamasDescreverMultiplosNodulos"));
    // Filled by the loop below for the opposite rule, in which multiple nodules clear each single
    // one.
    QList<QCheckBox *> nodulos;
    for (int numero = 1; numero <= QuantosNodulos; ++numero) {
        auto *nodulo = controle<QCheckBox>(doNodulo("chbMamasDescreverNodulo%1", numero));
        nodulos.append(nodulo);
        // Several single nodules may be checked together; each excludes only the multiple nodules.
        // Unchecking a nodule changes nothing here, so clearing nodule 2 does not bring the
        // multiple nodules back.
        Ao_Clicar(nodulo, [nodulo, multiplos] {
            if (nodulo->isChecked())
                multiplos->setChecked(false);
        });
        auto *ilhota = controle<QCheckBox>(doNodulo("chbMamasNod%1PossivelIlhota", numero));
        auto *cisto = controle<QCheckBox>(doNodulo("chbMamasNod%1PossivelCistoDeConteudoEspesso", numero));
        Ao_Clicar(ilhota, [ilhota, cisto] {
            if (ilhota->isChecked())
                cisto->setChecked(false);
        });
        Ao_Clicar(cisto, [ilhota, cisto] {
            if (cisto->isChecked())
                ilhota->setChecked(false);
        });
    }
    // Bound after the loop because the lambda keeps its own copy of the list: bound earlier, it
    // would hold no nodules. Each nodule it clears runs its own handler, which finds itself
    // unchecked and stops there, so the two rules do not chase each other.
    Ao_Clicar(multiplos, [multiplos, nodulos] {
        if (multiplos->isChecked())
            for (QCheckBox *nodulo : nodulos)
                nodulo->setChecked(false);
    });

    // Implants: normal ones exclude the abnormal findings; any of them
    // enables "citar tipo:".
    auto *implantesNormais = controle<QCheckBox>(QStringLiteral("chbMamasImplantesNormais"));
    // Kept in a list because both directions of the rule use it: the normal box clears these, and
    // each of these clears the normal box.
    const QList<QWidget *> anormais = montagem().comRegra(ImplanteAnormal);
    Ao_Clicar(implantesNormais, [implantesNormais, anormais] {
        if (implantesNormais->isChecked())
            for (QWidget *anormal : anormais)
                static_cast<QAbstractButton *>(anormal)->setChecked(false);
    });
    for (QWidget *anormal : anormais)
        Ao_Clicar(static_cast<QAbstractButton *>(anormal), [implantesNormais, anormal] {
            if (marcado(anormal))
                implantesNormais->setChecked(false);
        });
    for (QWidget *implante : montagem().comRegra(Implante))
        Ao_Clicar(static_cast<QAbstractButton *>(implante),
                  [this] { Ativa_ou_Desativa_Checkbox_Tipo_de_Implante(); });

    // A breast that was removed has no quadrant left.
    auto *mastectomia = controle<QCheckBox>(QStringLiteral("chbMamasMastectomia"));
    auto *quadrantectomia = controle<QCheckBox>(QStringLiteral("chbMamasQuadrantectomia"));
    // The surgery just checked is the one that stays, so each handler passes the other one to be
    // dropped.
    Ao_Clicar(mastectomia, [this, mastectomia, quadrantectomia] {
        if (mastectomia->isChecked())
            desmarcaCirurgiaNoMesmoLado(quadrantectomia);
    });
    Ao_Clicar(quadrantectomia, [this, mastectomia, quadrantectomia] {
        if (quadrantectomia->isChecked())
            desmarcaCirurgiaNoMesmoLado(mastectomia);
    });
    // A change of side can create a conflict without any click on a check box, so the side lists
    // need the same test. The surgery whose side changed stays and the other one is passed.
    Ao_Mudar(controle<QComboBox>(QStringLiteral("cbMamasMastectomiaLado")),
             [this, quadrantectomia] { desmarcaCirurgiaNoMesmoLado(quadrantectomia); });
    Ao_Mudar(controle<QComboBox>(QStringLiteral("cbMamasQuadrantectomiaLado")),
             [this, mastectomia] { desmarcaCirurgiaNoMesmoLado(mastectomia); });

    // These buttons share one handler, which tells them apart by object name. A button with
    // details of its own needs its name here and a row in the table of rbComparacaoClick.
    for (const char *nome :
         {"rbNaoComparar3", "rbNaoDisponivel3", "rbInalterado3", "rbCistoConcordaComMamografia",
          "rbNoduloConcordaComMamografia", "rbCistoEstavel", "rbNoduloEstavel", "rbAlterado3"}) {
        auto *botao = controle<QRadioButton>(QLatin1String(nome));
        Ao_Clicar(botao, [this, botao] { rbComparacaoClick(botao); });
    }
}

void TFormMamas::chbMamasNormaisClick() {
    if (!controle<QCheckBox>(QStringLiteral("chbMamasNormais"))->isChecked())
        return;
    // Findings are cleared before the defaults are checked, so a control carrying both rules ends
    // up checked. Unchecking "Mamas normais" never gets this far and restores nothing.
    for (QWidget *achado : montagem().comRegra(ApagadoPeloNormal))
        static_cast<QAbstractButton *>(achado)->setChecked(false);
    for (QWidget *padrao : montagem().comRegra(MarcadoPeloNormal))
        static_cast<QAbstractButton *>(padrao)->setChecked(true);
}

// The side of the largest cyst is a free choice only with multiple cysts checked and on both
// sides; with one side it follows from that side, and with the box unchecked there is nothing to
// describe.
void TFormMamas::chbMamasMultiplosCistosClick() {
    controle(QStringLiteral("cbMamasMultiplosCistosLadoDoMaior"))
        ->setEnabled(controle<QCheckBox>(QStringLiteral("chbMamasMultiplosCistos"))->isChecked() &&
                     controle<QComboBox>(QStringLiteral("cbMamasMultiplosCistosLado"))->currentText() ==
                         QLatin1String("bilaterais"));
}

// With the cysts in one breast, the largest is in that breast too.
void TFormMamas::cbMamasMultiplosCistosLadoChange() {
    // The comparisons below use the exact item texts of the side list, so rewording an item in the
    // declaration means changing it here too. A text that matches none of the three leaves the
    // largest cyst's side as it was.
    auto *ladoDoMaior = controle<QComboBox>(QStringLiteral("cbMamasMultiplosCistosLadoDoMaior"));
    const QString lado = controle<QComboBox>(QStringLiteral("cbMamasMultiplosCistosLado"))->currentText();
    if (lado == QLatin1String("bilaterais")) {
        ladoDoMaior->setEnabled(true);
    } else if (lado == QLatin1String("na mama direita")) {
        ladoDoMaior->setEnabled(false);
        // The wording differs between the two lists: "na mama direita" here becomes "direita"
        // there. The text must be set even though the list is disabled, because the findings are
        // read from disabled controls as well.
        Define_Texto(ladoDoMaior, QStringLiteral("direita"));
    } else if (lado == QLatin1String("na mama esquerda")) {
        ladoDoMaior->setEnabled(false);
        Define_Texto(ladoDoMaior, QStringLiteral("esquerda"));
    }
}

// A breast that was removed has no quadrant left: the last surgery checked
// (or whose side changed) stands, the other one is unchecked.
void TFormMamas::desmarcaCirurgiaNoMesmoLado(QCheckBox *cirurgia) {
    const QString quadrantectomia =
        controle<QComboBox>(QStringLiteral("cbMamasQuadrantectomiaLado"))->currentText();
    const QString mastectomia = controle<QComboBox>(QStringLiteral("cbMamasMastectomiaLado"))->currentText();
    // Both side lists are compared whichever surgery is passed. With the mastectomy on "direita"
    // and the quadrantectomy on "esquerda" both stay; moving the quadrantectomy to "direita" makes
    // the sides equal and the mastectomy is unchecked. A "bilateral" quadrantectomy includes the
    // removed breast whatever its side, hence the second test.
    if (cirurgia->isChecked() &&
        (quadrantectomia == mastectomia || quadrantectomia == QLatin1String("bilateral")))
        cirurgia->setChecked(false);
}

void TFormMamas::Ativa_ou_Desativa_Radioboxes_de_Comparaco_com_Outros_Exames() {
    // One described lesion of the kind is enough, so the search stops at the first checked one.
    const auto algum = [this](unsigned regra) {
        for (QWidget *lesao : montagem().comRegra(regra))
            if (marcado(lesao))
                return true;
        return false;
    };
    const bool nodulo = algum(NoduloDescrito);
    const bool cisto = algum(CistoDescrito);
    // The two kinds are independent: with a cyst described and no nodule, the cyst comparisons are
    // enabled and the nodule ones disabled.
    for (QWidget *comparacao : montagem().comRegra(ComparaNodulo))
        comparacao->setEnabled(nodulo);
    for (QWidget *comparacao : montagem().comRegra(ComparaCisto))
        comparacao->setEnabled(cisto);
}

void TFormMamas::Ativa_ou_Desativa_Checkbox_Tipo_de_Implante() {
    bool algum = false;
    for (QWidget *implante : montagem().comRegra(Implante))
        algum = algum || marcado(implante);
    auto *citar = controle<QCheckBox>(QStringLiteral("chbCitarTipodeImplante"));
    citar->setEnabled(algum);
    // Enabling a box from code raises no click, so the enabling that hangs on it is applied again
    // explicitly, after its own new state is set.
    montagem().reaplicaHabilitacao(citar);
}

// Each button of the comparison enables its own details and disables the
// others'.
void TFormMamas::rbComparacaoClick(QRadioButton *escolhido) {
    // One row of the table: the object name of a button and the names of the controls it opens.
    struct Detalhes {
        const char *botao;
        QStringList seus;
    };
    static const Detalhes detalhes[] = {
        {"rbInalterado3", {"chbCitarDataExameAnterior3", "dtpExameAnterior3", "edtDescricaoAlteracoes3"}},
        {"rbAlterado3", {"chbCitarDataExameAnterior3", "dtpExameAnterior3", "edtDescricaoAlteracoes3"}},
        {"rbCistoConcordaComMamografia", {"chbCitarDataMamografiaCisto", "dtpMamografiaCisto"}},
        {"rbNoduloConcordaComMamografia", {"chbCitarDataMamografiaNodulo", "dtpMamografiaNodulo"}},
        {"rbCistoEstavel", {"chbCistoEstavelCitarData", "dtpCistoEstavelData"}},
        {"rbNoduloEstavel", {"chbNoduloEstavelCitarData", "dtpNoduloEstavelData"}},
    };
    // Everything is disabled first, in a pass of its own, because rows share controls. In a single
    // pass, choosing "rbInalterado3" would enable its date and description, and the row of
    // "rbAlterado3" would disable them again.
    for (const Detalhes &d : detalhes)
        for (const QString &detalhe : d.seus)
            controle(detalhe)->setEnabled(false);
    // "rbNaoComparar3" and "rbNaoDisponivel3" have no row, so choosing either leaves all the
    // details disabled.
    for (const Detalhes &d : detalhes)
        if (escolhido->objectName() == QLatin1String(d.botao))
            for (const QString &detalhe : d.seus)
                controle(detalhe)->setEnabled(true);
}

void TFormMamas::reiniciaExame() {
    // This flag lives outside the form's class and belongs to no control, so resetting the
    // controls from the declaration would not restore it.
    ExameMamasNormal = true;
}

// Static, and working only from its arguments, so it can be called with no form at hand.
void TFormMamas::ConfiguraesUSdeMamas1Click(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal) {
    TFormConfigMamas::Executa(servicos, janelaPrincipal);
}

void TFormMamas::lblConfiguracoesClick() {
    ConfiguraesUSdeMamas1Click(servicos_, window());
}

void TFormMamas::btnGerarLaudoClick() {
    // The question about a male breast is passed as a callback, so the generator decides whether
    // to ask it and needs no dialog code. Any answer other than mrYes counts as no.
    const DesfechoDoLaudoMamas desfecho = Gera_Laudo_US_Mamas(coletaAchados(), [] {
        return Exibir_Mensagem_Popup_mbYesNo(Pergunta_de_Mama_Masculina, QStringLiteral("Confirmação"),
                                             BotaoPadrao::Sim) == mrYes;
    });
    using Tipo = DesfechoDoLaudoMamas::Tipo;
    // Translates the generator's outcome into the base class's terms: a stored report shows its
    // message and then its tab, a refused one shows a warning, and an outcome not named here does
    // nothing.
    const RespostaAoDesfecho resposta = desfecho.tipo == Tipo::Entregar     ? RespostaAoDesfecho::Entregar
                                        : desfecho.tipo == Tipo::Armazenado ? RespostaAoDesfecho::Informar
                                        : desfecho.tipo == Tipo::Recusado   ? RespostaAoDesfecho::Avisar
                                                                            : RespostaAoDesfecho::Nada;
    atendeAoDesfecho(desfecho, resposta);
}
