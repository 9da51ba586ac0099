// The findings form's behaviour: its handlers and the interlocks between
// findings, the reset, the application of the settings and the measure unit.
// Every handler is bound through EventosDosControles.h, so that checking a box
// from code runs its handler as a click does, while texts set from code raise
// nothing: the interlocks and the reset cascade through those rules.

#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/EstadoDoLaudoMamas.h"
#include "Forms_Compartilhados/GeradorDeLaudoMamas.h"
#include "Forms_Compartilhados/ImplantesEAxilasMamas.h"
#include "Forms_Compartilhados/ListasDoFormularioMamas.h"
#include "Forms_Compartilhados/ui/CampoDeMedida.h"
#include "Forms_Compartilhados/ui/ControlesDeExame.h"
#include "Forms_Compartilhados/ui/FormMamas.h"
#include "Forms_Compartilhados/ui/PaineisRecolhiveis.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/ui/Controles.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>

#include <exception>

namespace {

// Settings are held as text, and just the exact lowercase "true" counts as on: an empty value,
// "True" or "1" reads as off.
bool verdadeiro(const QString &configuracao) {
    return configuracao == QLatin1String("true");
}

} // namespace

// The controls and the rows of Cistos and Nodulos must exist before this runs, because their
// pointers are copied into the bound lambdas. Most interlocks come in two halves, one on each side
// of the exclusion, so a change to one binding usually needs a matching change to the other.
void TFormMamas::ligaTratadores() {
    // The action is copied into the bound lambda, so it outlives this method, and it runs inside
    // Protegido like the change handlers below.
    const auto liga = [](QAbstractButton *controle, auto acao) {
        Ao_Clicar(controle, [acao] { Protegido(acao); });
    };

    Protege_Opcao_Normal(chbMamasNormais);
    liga(chbMamasNormais, [this] { chbMamasNormaisClick(); });
    liga(chbMamasDescreverMotivoDoExame, [this] { chbMamasDescreverMotivoDoExameClick(); });

    // The row number is captured by value: one handler serves all the rows and finds its controls
    // through Cistos[i], long after the loop variable is gone.
    for (int i = 0; i < int(Cistos.size()); ++i)
        liga(Cistos[i].chbMamasCisto, [this, i] { chbMamasCistoClick(i); });
    liga(chbMamasAglomeradoCistos, [this] { chbMamasAglomeradoCistosClick(); });
    liga(chbMamasMultiplosCistos, [this] { chbMamasMultiplosCistosClick(); });
    Ao_Mudar(cbMamasMultiplosCistosLado,
             [this] { Protegido([this] { cbMamasMultiplosCistosLadoChange(); }); });

    for (int i = 0; i < int(Nodulos.size()); ++i) {
        const ControlesDoNodulo &n = Nodulos[i];
        liga(n.chbMamasDescreverNodulo, [this, i] { chbMamasDescreverNoduloClick(i); });
        liga(n.chbDescreverDistMamiloEPeleNod, [this, i] { chbDescreverDistMamiloEPeleNodClick(i); });
        // The two possible pseudonodules exclude each other.
        QCheckBox *ilhota = n.chbMamasNodPossivelIlhota;
        // These pointers are copied out of the row so that the lambdas hold the boxes themselves
        // and not n, a reference that ends with the loop pass.
        QCheckBox *cisto = n.chbMamasNodPossivelCistoDeConteudoEspesso;
        // Acting just on a checked box is what ends the cascade: checking ilhota unchecks cisto,
        // whose handler then finds itself unchecked and does nothing.
        liga(ilhota, [ilhota, cisto] {
            if (ilhota->isChecked())
                cisto->setChecked(false);
        });
        liga(cisto, [ilhota, cisto] {
            if (cisto->isChecked())
                ilhota->setChecked(false);
        });
    }
    liga(chbMamasDescreverMultiplosNodulos, [this] { chbMamasDescreverMultiplosNodulosClick(); });

    liga(chbMamasImplantesNormais, [this] { chbMamasImplantesNormaisClick(); });
    // Each abnormal implant finding is paired with the box that holds its side, so that one
    // handler can serve the four of them. A new finding of this kind also has to enter the lists
    // in the normal, implant and reset handlers.
    const std::pair<QCheckBox *, QComboBox *> implantes[] = {
        {chbMamasImplantesDobras, cbMamasImplantesDobras},
        {chbMamasImplantesRoturaIntracapsular, cbMamasProteseRoturaIntracapsularLado},
        {chbMamasImplantesRoturaExtracapsular, cbMamasProteseRoturaExtracapsularLado},
        {chbMamasImplantesConteudoHeterogeneo, cbMamasImplantesConteudoHeterogeneo}};
    for (const auto &[achado, lado] : implantes)
        liga(achado, [this, achado, lado] { chbMamasImplanteAnormalClick(achado, lado); });
    liga(chbCitarTipodeImplante, [this] { Ativa_ou_Desativa_Checkbox_Tipo_de_Implante(); });

    liga(chbMamasMastectomia, [this] { chbMamasMastectomiaClick(); });
    liga(chbMamasQuadrantectomia, [this] { chbMamasQuadrantectomiaClick(); });
    // A change of side can make two surgeries collide as well as a new check can, so the side
    // boxes run the same test. The argument is the other surgery, the one that gives way.
    Ao_Mudar(cbMamasMastectomiaLado,
             [this] { Protegido([this] { desmarcaCirurgiaNoMesmoLado(chbMamasQuadrantectomia); }); });
    Ao_Mudar(cbMamasQuadrantectomiaLado,
             [this] { Protegido([this] { desmarcaCirurgiaNoMesmoLado(chbMamasMastectomia); }); });

    // Choosing one of these contradicts a normal exam. The neutral choices rbGinecomastiaNaoCitar
    // and rbMamasEctasiasDuctaisAusentes are left out on purpose of the rule: chbMamasNormaisClick
    // selects them itself, and bound here they would uncheck the box that had just been checked.
    for (QRadioButton *achado :
         {rbGinecomastiaBilateral, rbGinecomastiaDireita, rbGinecomastiaEsquerda, rbPseudoginecomastia,
          rbMamasEctasiasDuctaisAnecoicasDIR, rbMamasEctasiasDuctaisAnecoicasESQ,
          rbMamasEctasiasDuctaisAnecoicasBILAT, rbMamasEctasiasDuctaisHipoecogenicasDIR,
          rbMamasEctasiasDuctaisHipoecogenicasESQ, rbMamasEctasiasDuctaisHipoecogenicasBILAT})
        liga(achado, [this] { desmarcaNormal(); });

    // The absence of findings under a scar does not contradict a normal exam, so this handler
    // enables the side and leaves chbMamasNormais as it is.
    liga(chbMamasAusenciaDeAchadosSubjacentesACicatriz, [this] {
        cbMamasAusenciaDeAchadosSubjacentesACicatrizLado->setEnabled(
            chbMamasAusenciaDeAchadosSubjacentesACicatriz->isChecked());
    });
    liga(chbMamasCitarAxilas, [this] {
        Habilita({rbMamasCitarAusenciaDeLinfonodomegalias, rbMamasCitarLinfonodosNormais},
                 chbMamasCitarAxilas->isChecked());
    });

    // rbNaoComparar3 and rbNaoDisponivel3 are bound too, though they have no details of their own:
    // their click is what disables the details of the previous choice.
    for (QRadioButton *botao : {rbNaoComparar3, rbNaoDisponivel3, rbInalterado3, rbCistoConcordaComMamografia,
                                rbNoduloConcordaComMamografia, rbCistoEstavel, rbNoduloEstavel, rbAlterado3})
        liga(botao, [this, botao] { rbComparacaoClick(botao); });
}

// The settings are read first because the boxes set below take their state from them.
void TFormMamas::FormCreate() {
    Le_Configuracoes_do_Arquivo_INI();
    ResetaPaineisExpansiveis();
    // The setting is worded as a negative, hence the inversion: "true" leaves the box unchecked,
    // and any other text checks it.
    chbMamasDescreverMotivoDoExame->setChecked(!verdadeiro(MamasNaoReferirMotivoDoExame));
    rolaParaOInicio();
    // The five dates of the comparison start from one default, read once, so they agree with each
    // other. btnReiniciarClick puts back the same default.
    const QDate anterior = AchadosMamas::Data_Padrao_de_Exame_Anterior();
    for (QDateEdit *data : {dtpExameAnterior3, dtpMamografiaCisto, dtpMamografiaNodulo, dtpCistoEstavelData,
                            dtpNoduloEstavelData})
        data->setDate(anterior);
    chbMamasCitarAxilas->setChecked(verdadeiro(ConfigMamasCitarAxilas));
    chbMamasCitarPlanosMuscularesNormais->setChecked(verdadeiro(CitarPlanosMusculares));
}

void TFormMamas::Le_Configuracoes_do_Arquivo_INI() {
    Le_Configuracoes_US_de_Mamas();
}

// Settings are applied when the form is painted, and the flag keeps later paints from repeating
// the work. Whatever changes the settings must set the flag back to false for them to be applied
// again.
void TFormMamas::FormPaint() {
    if (Configuracoes_US_Mamas_ja_foram_aplicadas)
        return;
    Protegido([this] {
        Le_Configuracoes_do_Arquivo_INI();
        // The setting asks for a single measure, so "true" hides the second field and anything
        // else shows it.
        mostraSegundasMedidas(!verdadeiro(ReferirCistosUmaMedida));
        // The vocabulary in use is remembered and compared, so the lists are swapped just when the
        // setting has changed. Without the test, each new application of the settings would swap
        // the items under the choices already made.
        if (UsarTerminologiaBIRADS != TerminologiaBIRADSAplicada_) {
            TerminologiaBIRADSAplicada_ = UsarTerminologiaBIRADS;
            aplicaVocabularioDosNodulos(verdadeiro(UsarTerminologiaBIRADS));
        }
        if (ReferirTopografiaUS_de_Mamas != TopografiaAplicada_) {
            TopografiaAplicada_ = ReferirTopografiaUS_de_Mamas;
            aplicaListaDeLocais(ReferirTopografiaUS_de_Mamas);
        }
        // The comparison matters here because a change of unit also restarts the measures: with
        // the same unit, the values already typed stay as they are.
        if (Unidade_em_uso_nos_Formularios_Mamas_ != UnidadeAUsarNosFormularios)
            Ajusta_Unidade_a_Usar_Nos_Formularios();
    });
    Configuracoes_US_Mamas_ja_foram_aplicadas = true;
}

// The "x" label between the two measures is hidden with the second one, or the row would show a
// multiplication sign with nothing after it. The multiple cysts are absent because they have a
// single measure.
void TFormMamas::mostraSegundasMedidas(bool mostrar) {
    for (const ControlesDoCisto &c : Cistos) {
        c.nudMamasCistoMedida2->setVisible(mostrar);
        c.lblX->setVisible(mostrar);
    }
    nudMamasAglomeradoCistos2->setVisible(mostrar);
    lblXAglomeradoCistos->setVisible(mostrar);
}

// Single nodules take the singular lists and the multiple nodules the plural ones, except for
// orientation, where both share Orientacoes_de_Nodulo. The same flag has to reach all six lists,
// or the report would mix two vocabularies.
void TFormMamas::aplicaVocabularioDosNodulos(bool birads) {
    for (const ControlesDoNodulo &n : Nodulos) {
        Troca_Itens(n.cbMamasNodContornos, Contornos_de_Nodulo(birads));
        Troca_Itens(n.cbMamasNodOrientacao, Orientacoes_de_Nodulo(birads));
        Troca_Itens(n.cbMamasNodEcogenicidade, Ecogenicidades_de_Nodulo(birads));
    }
    Troca_Itens(cbMamasMultiplosNodsContornos, Contornos_de_Nodulos(birads));
    Troca_Itens(cbMamasMultiplosNodsOrientacao, Orientacoes_de_Nodulo(birads));
    Troca_Itens(cbMamasMultiplosNodsEcogenicidade, Ecogenicidades_de_Nodulos(birads));
}

// This is the one list of site boxes, used both when the topography changes and when the form is
// reset. A new site box added here is covered by both; one left out would keep the old items and
// its old text.
QList<QComboBox *> TFormMamas::caixasDeLocal() const {
    QList<QComboBox *> caixas;
    for (const ControlesDoNodulo &n : Nodulos)
        caixas.append(n.cbMamasNodLocal);
    for (const ControlesDoCisto &c : Cistos)
        caixas.append(c.cbMamasCistoLocal);
    caixas.append(cbMamasAglomeradoCistosLocal);
    caixas.append(cbMamasMultiplosCistosLocalDoMaior);
    return caixas;
}

void TFormMamas::aplicaListaDeLocais(const QString &topografia) {
    for (QComboBox *caixa : caixasDeLocal())
        Troca_Itens(caixa, Locais_Mamas(topografia));
}

// findChildren searches the panel at any depth, so a measure field placed anywhere inside JvPanel1
// is included without being registered. One placed outside the panel would miss the change of unit
// and the reset.
QList<CampoDeMedida *> TFormMamas::camposDeMedida() const {
    return JvPanel1->findChildren<CampoDeMedida *>();
}

// The new unit is recorded first, so FormPaint sees no difference the next time. The fields then
// take the unit, the labels are rewritten to match, and the measures are restarted last, since a
// number typed in the old unit would mean another size in the new one.
void TFormMamas::Ajusta_Unidade_a_Usar_Nos_Formularios() {
    Unidade_em_uso_nos_Formularios_Mamas_ = UnidadeAUsarNosFormularios;
    const QString &unidade = Unidade_em_uso_nos_Formularios_Mamas_;
    for (CampoDeMedida *campo : camposDeMedida())
        campo->Ajusta_Unidade(unidade);
    for (const ControlesDoCisto &c : Cistos)
        c.lblUnidade->setText(unidade);
    lblUnidadeAglomeradoCistos->setText(unidade);
    // The unit is the start of a longer phrase in some labels: with "cm", this one reads "cm, o
    // maior deles" and the nipple distance reads "cm do mamilo e a".
    lblUnidadeMultiplosCistos->setText(unidade + QStringLiteral(", o maior deles"));
    for (const ControlesDoNodulo &n : Nodulos) {
        n.lblUnidade->setText(unidade);
        n.lblDistMamilo->setText(unidade + QStringLiteral(" do mamilo e a"));
        n.lblDistPele->setText(unidade + QStringLiteral(" da pele"));
    }
    lblADireitaEAte->setText(unidade + QStringLiteral(" à direita e até"));
    lblAEsquerda->setText(unidade + QStringLiteral(" à esquerda"));
    reiniciaMedidas();
    Define_Fonte_Vernelha_nos_Controles_TJvSpinEdit();
}

// All the fields restart from the same index, so the measures of the form stay in step with one
// another.
void TFormMamas::reiniciaMedidas() {
    for (CampoDeMedida *campo : camposDeMedida())
        campo->Reinicia(Indice_de_Reinicializacao_de_Valores_mm_ou_cm);
}

void TFormMamas::Define_Fonte_Vernelha_nos_Controles_TJvSpinEdit() {
    Define_Fonte_Vermelha_nos_Campos_de_Medida(JvPanel1);
}

// Unchecking the box does not touch the findings, because chbMamasNormaisClick returns at once
// when the box is not checked.
void TFormMamas::desmarcaNormal() {
    chbMamasNormais->setChecked(false);
}

// Clears the findings by unchecking their boxes and leaves the rest to their own handlers, which
// disable the fields of each finding. Those handlers call desmarcaNormal just when their box is
// checked, so clearing them does not undo the normal exam. A new finding that calls desmarcaNormal
// belongs in these lists too, or it could stand beside a normal exam.
void TFormMamas::chbMamasNormaisClick() {
    if (!chbMamasNormais->isChecked())
        return;
    for (QCheckBox *achado :
         {chbMamasMastectomia, chbMamasQuadrantectomia, chbMamasMultiplosCistos, chbMamasAglomeradoCistos})
        achado->setChecked(false);
    for (const ControlesDoCisto &c : Cistos)
        c.chbMamasCisto->setChecked(false);
    for (const ControlesDoNodulo &n : Nodulos)
        n.chbMamasDescreverNodulo->setChecked(false);
    for (QCheckBox *achado : {chbMamasDescreverMultiplosNodulos, chbMamasImplantesNormais,
                              chbMamasImplantesDobras, chbMamasImplantesRoturaIntracapsular,
                              chbMamasImplantesRoturaExtracapsular, chbMamasImplantesConteudoHeterogeneo})
        achado->setChecked(false);
    // These are radio buttons, which are cleared by choosing the neutral one of the group. Neither
    // neutral choice is bound to desmarcaNormal.
    rbGinecomastiaNaoCitar->setChecked(true);
    rbMamasEctasiasDuctaisAusentes->setChecked(true);
}

// This changes whether the reasons can be used, not whether they are checked, so checking the box
// again brings back the same reasons.
void TFormMamas::chbMamasDescreverMotivoDoExameClick() {
    Habilita({chbMamasRotina, chbMamasHistFamiliarPositiva, chbMamasControleDeNodulo, chbMamasMastalgia,
              chbMamasControleDeCisto, chbMamasComplementoDeMamografia, chbHistoriaPreviaDeCADeMama},
             chbMamasDescreverMotivoDoExame->isChecked());
}

// Unchecking disables the row but keeps its values, so a cyst checked again by mistake or on
// purpose returns with the same measures and site.
void TFormMamas::chbMamasCistoClick(int indice) {
    const ControlesDoCisto &c = Cistos[indice];
    const bool marcado = c.chbMamasCisto->isChecked();
    if (marcado)
        desmarcaNormal();
    // The labels of the row go with its fields.
    Habilita({c.nudMamasCistoMedida, c.nudMamasCistoMedida2, c.cbMamasCistoLocal, c.cbMamasCistoLado,
              c.cbCistoMamasEcogenicidade, c.lblMedindo, c.lblX, c.lblUnidade},
             marcado);
    // Recomputed on both paths, as the last cyst unchecked must take the cyst comparisons with it.
    // If row 0 is unchecked while row 1 is still checked, they stay enabled.
    Ativa_ou_Desativa_Radioboxes_de_Comparaco_com_Outros_Exames();
}

// Follows the same pattern as a single cyst, and can stand together with single and multiple
// cysts: none of the three unchecks another.
void TFormMamas::chbMamasAglomeradoCistosClick() {
    const bool marcado = chbMamasAglomeradoCistos->isChecked();
    if (marcado)
        desmarcaNormal();
    Habilita({nudMamasAglomeradoCistos1, nudMamasAglomeradoCistos2, cbMamasAglomeradoCistosLocal,
              cbMamasAglomeradoCistosLado, lblMedindoAglomeradoCistos, lblXAglomeradoCistos,
              lblUnidadeAglomeradoCistos},
             marcado);
    Ativa_ou_Desativa_Radioboxes_de_Comparaco_com_Outros_Exames();
}

// The box already has its new state when the handler runs, so the comparison buttons can be
// refreshed before the fields.
void TFormMamas::chbMamasMultiplosCistosClick() {
    Ativa_ou_Desativa_Radioboxes_de_Comparaco_com_Outros_Exames();
    if (chbMamasMultiplosCistos->isChecked()) {
        desmarcaNormal();
        Habilita({nudMamasCistosMedida, cbMamasMultiplosCistosLocalDoMaior, cbMamasMultiplosCistosLado,
                  lblDeAteMultiplosCistos, lblUnidadeMultiplosCistos},
                 true);
        // The side of the largest cyst is a free choice just for "bilaterais". The test is
        // repeated here because a side set from code, as in the reset, does not run
        // cbMamasMultiplosCistosLadoChange. With "na mama direita" the box stays disabled.
        cbMamasMultiplosCistosLadoDoMaior->setEnabled(cbMamasMultiplosCistosLado->currentText() ==
                                                      QLatin1String("bilaterais"));
    } else {
        // The list has one control more than the one above: the side of the largest cyst is
        // disabled whatever the distribution.
        Habilita({nudMamasCistosMedida, cbMamasMultiplosCistosLocalDoMaior, cbMamasMultiplosCistosLado,
                  cbMamasMultiplosCistosLadoDoMaior, lblDeAteMultiplosCistos, lblUnidadeMultiplosCistos},
                 false);
    }
}

// With the cysts in one breast, the largest is in that breast too.
void TFormMamas::cbMamasMultiplosCistosLadoChange() {
    // The texts are compared whole with the items of the list, so rewording an item means
    // rewording it here. "na mama direita" locks the other box on "direita"; a text that matches
    // none of the three changes nothing.
    const QString lado = cbMamasMultiplosCistosLado->currentText();
    if (lado == QLatin1String("bilaterais")) {
        cbMamasMultiplosCistosLadoDoMaior->setEnabled(true);
    } else if (lado == QLatin1String("na mama direita")) {
        cbMamasMultiplosCistosLadoDoMaior->setEnabled(false);
        Define_Texto(cbMamasMultiplosCistosLadoDoMaior, QStringLiteral("direita"));
    } else if (lado == QLatin1String("na mama esquerda")) {
        cbMamasMultiplosCistosLadoDoMaior->setEnabled(false);
        Define_Texto(cbMamasMultiplosCistosLadoDoMaior, QStringLiteral("esquerda"));
    }
}

// Single and multiple nodules exclude each other. Checking nodule 0 unchecks the multiple nodules,
// whose handler finds its box unchecked, disables its fields and leaves the single nodules alone,
// so the cascade stops there. Several single nodules may stand together.
void TFormMamas::chbMamasDescreverNoduloClick(int indice) {
    const ControlesDoNodulo &n = Nodulos[indice];
    const bool marcado = n.chbMamasDescreverNodulo->isChecked();
    if (marcado) {
        desmarcaNormal();
        chbMamasDescreverMultiplosNodulos->setChecked(false);
    }
    // The orientation and acoustic-effect texts follow the nodule, not
    // their own boxes.
    Habilita({n.lblMede,
              n.nudMamasNoda,
              n.lblXa,
              n.nudMamasNodb,
              n.lblXb,
              n.nudMamasNodc,
              n.lblUnidade,
              n.cbMamasNodLocal,
              n.cbMamasNodLado,
              n.lblEcogenicidade,
              n.cbMamasNodEcogenicidade,
              n.lblContornos,
              n.cbMamasNodContornos,
              n.chbMamasNodOrientacao,
              n.cbMamasNodOrientacao,
              n.cbMamasNodEfeitoAcustico,
              n.cmbMamasNodEfeitoAcustico,
              n.chbMamasNodPossivelIlhota,
              n.chbMamasNodPossivelCistoDeConteudoEspesso,
              n.chbDescreverDistMamiloEPeleNod},
             marcado);
    // Has to come after Habilita, because it reads whether the distance box is enabled, which has
    // just changed.
    chbDescreverDistMamiloEPeleNodClick(indice);
    Ativa_ou_Desativa_Radioboxes_de_Comparaco_com_Outros_Exames();
}

// The distances need both conditions. When a nodule is unchecked its distance box is disabled but
// may remain checked, and testing the check alone would leave the distance fields open under a
// nodule that is not described.
void TFormMamas::chbDescreverDistMamiloEPeleNodClick(int indice) {
    const ControlesDoNodulo &n = Nodulos[indice];
    Habilita({n.nudDistMamiloNod, n.lblDistMamilo, n.nudDistpeleNod, n.lblDistPele},
             n.chbDescreverDistMamiloEPeleNod->isEnabled() && n.chbDescreverDistMamiloEPeleNod->isChecked());
}

// The other half of the exclusion in chbMamasDescreverNoduloClick: each single nodule unchecked
// here runs its own handler, which disables its row and, being unchecked, does not come back to
// this box.
void TFormMamas::chbMamasDescreverMultiplosNodulosClick() {
    const bool marcado = chbMamasDescreverMultiplosNodulos->isChecked();
    if (marcado) {
        desmarcaNormal();
        for (const ControlesDoNodulo &n : Nodulos)
            n.chbMamasDescreverNodulo->setChecked(false);
    }
    Habilita({lblMedindoAte, lblADireitaEAte, lblAEsquerda, nudMamasMultiplosNods1, nudMamasMultiplosNods2,
              lblMultiplosNodsEcogenicidade, cbMamasMultiplosNodsEcogenicidade, lblMultiplosNodsContornos,
              cbMamasMultiplosNodsContornos, chbMamasMultiplosNodsOrientacao, cbMamasMultiplosNodsOrientacao,
              cbMamasMultiplosNodsEfeitoAcustico, cmbMamasMultiplosNodsEfeitoAcustico},
             marcado);
    Ativa_ou_Desativa_Radioboxes_de_Comparaco_com_Outros_Exames();
}

// Normal implants exclude the abnormal ones but leave chbMamasNormais alone, since they do not
// contradict a normal exam. The type of implant is refreshed on both paths because unchecking the
// box may leave no implant described.
void TFormMamas::chbMamasImplantesNormaisClick() {
    if (chbMamasImplantesNormais->isChecked()) {
        for (QCheckBox *anormal :
             {chbMamasImplantesDobras, chbMamasImplantesRoturaIntracapsular,
              chbMamasImplantesRoturaExtracapsular, chbMamasImplantesConteudoHeterogeneo})
            anormal->setChecked(false);
    }
    Ativa_ou_Desativa_Checkbox_Tipo_de_Implante();
}

// Serves the four abnormal findings, which may be checked together, each with its own side.
// Unchecking chbMamasImplantesNormais runs its handler, but that one clears the abnormal boxes
// just when it is checked, so achado survives.
void TFormMamas::chbMamasImplanteAnormalClick(QCheckBox *achado, QComboBox *lado) {
    if (achado->isChecked()) {
        chbMamasImplantesNormais->setChecked(false);
        lado->setEnabled(true);
        desmarcaNormal();
    } else {
        lado->setEnabled(false);
    }
    Ativa_ou_Desativa_Checkbox_Tipo_de_Implante();
}

// The type can be cited while at least one of the five implant boxes is checked. The list of types
// also needs chbCitarTipodeImplante checked. The order of the two lines counts, as the second
// reads the state set by the first.
void TFormMamas::Ativa_ou_Desativa_Checkbox_Tipo_de_Implante() {
    bool algum = false;
    for (QCheckBox *implante :
         {chbMamasImplantesNormais, chbMamasImplantesDobras, chbMamasImplantesRoturaIntracapsular,
          chbMamasImplantesRoturaExtracapsular, chbMamasImplantesConteudoHeterogeneo})
        algum = algum || implante->isChecked();
    chbCitarTipodeImplante->setEnabled(algum);
    cbCitarTipoDeImplante->setEnabled(chbCitarTipodeImplante->isEnabled() &&
                                      chbCitarTipodeImplante->isChecked());
}

// The quadrantectomy is the one tested and unchecked, as the mastectomy is the latest choice. If
// it gives way, its own handler disables its side.
void TFormMamas::chbMamasMastectomiaClick() {
    if (chbMamasMastectomia->isChecked()) {
        desmarcaNormal();
        cbMamasMastectomiaLado->setEnabled(true);
        desmarcaCirurgiaNoMesmoLado(chbMamasQuadrantectomia);
    } else {
        cbMamasMastectomiaLado->setEnabled(false);
    }
}

void TFormMamas::chbMamasQuadrantectomiaClick() {
    if (chbMamasQuadrantectomia->isChecked()) {
        desmarcaNormal();
        cbMamasQuadrantectomiaLado->setEnabled(true);
        desmarcaCirurgiaNoMesmoLado(chbMamasMastectomia);
    } else {
        cbMamasQuadrantectomiaLado->setEnabled(false);
    }
}

// A breast that was removed has no quadrant left: the last surgery checked
// (or whose side changed) stands, the other one is unchecked.
void TFormMamas::desmarcaCirurgiaNoMesmoLado(QCheckBox *cirurgia) {
    // The parameter is the surgery to uncheck, not the one just changed. With both sides on
    // "direita" it is unchecked; with "direita" and "esquerda" both stand; a "bilateral"
    // quadrantectomy collides with a mastectomy on either side.
    const QString quadrantectomia = cbMamasQuadrantectomiaLado->currentText();
    if (cirurgia->isChecked() && (quadrantectomia == cbMamasMastectomiaLado->currentText() ||
                                  quadrantectomia == QLatin1String("bilateral")))
        cirurgia->setChecked(false);
}

// Comparing a nodule or a cyst makes sense just when one is described, so the state is worked out
// again from all the boxes and not from the one clicked. Handlers that change a nodule or cyst box
// must end up here.
void TFormMamas::Ativa_ou_Desativa_Radioboxes_de_Comparaco_com_Outros_Exames() {
    bool nodulo = chbMamasDescreverMultiplosNodulos->isChecked();
    for (const ControlesDoNodulo &n : Nodulos)
        nodulo = nodulo || n.chbMamasDescreverNodulo->isChecked();
    bool cisto = chbMamasAglomeradoCistos->isChecked() || chbMamasMultiplosCistos->isChecked();
    for (const ControlesDoCisto &c : Cistos)
        cisto = cisto || c.chbMamasCisto->isChecked();
    Habilita({rbNoduloConcordaComMamografia, rbNoduloEstavel}, nodulo);
    Habilita({rbCistoConcordaComMamografia, rbCistoEstavel}, cisto);
}

// First disables the details of all the choices, then enables those of the chosen one.
// rbCistoEstavel leaves just its date box and date enabled; rbNaoComparar3 has no row in the table
// and leaves everything disabled. A detail added to the table must join the list to disable as
// well, or it would stay enabled after another choice.
void TFormMamas::rbComparacaoClick(QRadioButton *escolhido) {
    const std::pair<QRadioButton *, QList<QWidget *>> detalhes[] = {
        {rbInalterado3, {chbCitarDataExameAnterior3, dtpExameAnterior3, edtDescricaoAlteracoes3}},
        {rbAlterado3, {chbCitarDataExameAnterior3, dtpExameAnterior3, edtDescricaoAlteracoes3}},
        {rbCistoConcordaComMamografia, {chbCitarDataMamografiaCisto, dtpMamografiaCisto}},
        {rbNoduloConcordaComMamografia, {chbCitarDataMamografiaNodulo, dtpMamografiaNodulo}},
        {rbCistoEstavel, {chbCistoEstavelCitarData, dtpCistoEstavelData}},
        {rbNoduloEstavel, {chbNoduloEstavelCitarData, dtpNoduloEstavelData}},
    };
    Habilita({chbCitarDataExameAnterior3, dtpExameAnterior3, edtDescricaoAlteracoes3,
              chbCitarDataMamografiaCisto, dtpMamografiaCisto, chbCitarDataMamografiaNodulo,
              dtpMamografiaNodulo, chbCistoEstavelCitarData, dtpCistoEstavelData, chbNoduloEstavelCitarData,
              dtpNoduloEstavelData},
             false);
    for (const auto &[botao, seus] : detalhes)
        if (botao == escolhido)
            for (QWidget *detalhe : seus)
                detalhe->setEnabled(true);
}

// The order matters: boxes come first, since their handlers cascade, then the texts, which raise
// nothing, then the measures, the comparison and the panels. Defaults that depend on the settings
// are read from them again, so the form returns to what the user configured.
void TFormMamas::btnReiniciarClick() {
    ExameMamasNormal = true;

    rbMamasCitarAusenciaDeLinfonodomegalias->setChecked(true);
    chbMamasDescreverMotivoDoExame->setChecked(!verdadeiro(MamasNaoReferirMotivoDoExame));
    rbMamasSemPredominio->setChecked(true);

    // Clears every finding that excludes a normal exam.
    chbMamasNormais->setChecked(true);

    // The implant boxes are cleared by name as well, because normal implants can be checked while
    // chbMamasNormais already is, and so the clearing does not lean on the cascade alone. The
    // others are options that do not contradict a normal exam and that chbMamasNormais leaves
    // alone.
    for (QCheckBox *desmarcado :
         {chbMamasImplantesNormais, chbMamasImplantesDobras, chbMamasImplantesRoturaIntracapsular,
          chbMamasImplantesRoturaExtracapsular, chbMamasImplantesConteudoHeterogeneo,
          chbMamasAglomeradoCistos, chbMamasAusenciaDeAchadosNaAreaDaQueixa,
          chbMamasAusenciaDeAchadosSubjacentesACicatriz, chbMamasMamografiaNaoDisponivelParaEstudoDirigido,
          chbMamasMultiplosNodsOrientacao, cbMamasMultiplosNodsEfeitoAcustico, chbCitarDataMamografiaCisto,
          chbCitarDataMamografiaNodulo, chbCistoEstavelCitarData, chbNoduloEstavelCitarData,
          chbMamasRessaltarLimitacoesDoMetodo})
        desmarcado->setChecked(false);
    for (const ControlesDoNodulo &n : Nodulos)
        for (QCheckBox *desmarcado :
             {n.chbDescreverDistMamiloEPeleNod, n.chbMamasNodPossivelCistoDeConteudoEspesso,
              n.chbMamasNodOrientacao, n.cbMamasNodEfeitoAcustico})
            desmarcado->setChecked(false);
    rbMamasEctasiasDuctaisAusentes->setChecked(true);
    chbMamasRotina->setChecked(true);
    for (QCheckBox *motivo :
         {chbMamasHistFamiliarPositiva, chbMamasControleDeNodulo, chbMamasMastalgia, chbMamasControleDeCisto,
          chbMamasComplementoDeMamografia, chbHistoriaPreviaDeCADeMama})
        motivo->setChecked(false);
    for (const ControlesDoNodulo &n : Nodulos)
        n.chbMamasNodPossivelIlhota->setChecked(false);
    chbCitarTipodeImplante->setChecked(false);
    rbGinecomastiaNaoCitar->setChecked(true);

    const QString direita = QStringLiteral("direita");
    // Both surgeries go back to the same side here without meeting their interlock, as texts set
    // from code do not run the change handlers and both boxes are already unchecked.
    for (QComboBox *lado :
         {cbMamasAusenciaDeAchadosSubjacentesACicatrizLado, cbMamasMastectomiaLado,
          cbMamasQuadrantectomiaLado, cbMamasMultiplosCistosLadoDoMaior, cbMamasAglomeradoCistosLado})
        Define_Texto(lado, direita);
    for (const ControlesDoCisto &c : Cistos) {
        Define_Texto(c.cbMamasCistoLado, direita);
        Define_Texto(c.cbCistoMamasEcogenicidade, QStringLiteral("anecogênico"));
    }
    Define_Texto(cbMamasMultiplosCistosLado, QStringLiteral("bilaterais"));
    Define_Texto(cbUSMamasBIRADS, Categorias_BIRADS().first());
    for (const ControlesDoNodulo &n : Nodulos) {
        Define_Texto(n.cbMamasNodLado, direita);
        Define_Texto(n.cbMamasNodEcogenicidade, QStringLiteral("hipoecogênico"));
        Define_Texto(n.cbMamasNodOrientacao, QStringLiteral("paralela à pele"));
        Define_Texto(n.cmbMamasNodEfeitoAcustico, QStringLiteral("atenuação"));
    }
    Define_Texto(cbMamasMultiplosNodsEcogenicidade, QStringLiteral("hipoecogênicos"));
    Define_Texto(cbMamasMultiplosNodsOrientacao, QStringLiteral("paralela à pele"));
    Define_Texto(cmbMamasMultiplosNodsEfeitoAcustico, QStringLiteral("atenuação"));
    Define_Texto(cbCitarTipoDeImplante, QStringLiteral("retroglandular"));
    for (QComboBox *lado : {cbMamasImplantesDobras, cbMamasProteseRoturaIntracapsularLado,
                            cbMamasProteseRoturaExtracapsularLado, cbMamasImplantesConteudoHeterogeneo})
        Define_Texto(lado, QStringLiteral("à direita"));

    // The default contour is the first item of the list for the vocabulary in use, so it follows
    // the setting instead of being a fixed text.
    const bool birads = verdadeiro(UsarTerminologiaBIRADS);
    for (const ControlesDoNodulo &n : Nodulos)
        Define_Texto(n.cbMamasNodContornos, Contornos_de_Nodulo(birads).first());
    Define_Texto(cbMamasMultiplosNodsContornos, Contornos_de_Nodulos(birads).first());

    // The first site of the list, exactly as the list has it: a blank after
    // it would reach the report's wording.
    const QString local = Locais_Mamas(ReferirTopografiaUS_de_Mamas).first();
    for (QComboBox *caixa : caixasDeLocal())
        Define_Texto(caixa, local);

    reiniciaMedidas();

    chbCitarDataExameAnterior3->setChecked(false);
    // Choosing this one goes through rbComparacaoClick, which finds no details for it and disables
    // those of the earlier choice.
    rbNaoComparar3->setChecked(true);
    edtDescricaoAlteracoes3->clear();
    const QDate anterior = AchadosMamas::Data_Padrao_de_Exame_Anterior();
    for (QDateEdit *data : {dtpExameAnterior3, dtpMamografiaCisto, dtpMamografiaNodulo, dtpCistoEstavelData,
                            dtpNoduloEstavelData})
        data->setDate(anterior);

    chbMamasCitarAxilas->setChecked(verdadeiro(ConfigMamasCitarAxilas));
    chbMamasCitarPlanosMuscularesNormais->setChecked(verdadeiro(CitarPlanosMusculares));

    FechaPainelDeComparacaoComExameAnterior();
    ResetaPaineisExpansiveis();
    // The stored report is emptied along with the form, so text from the previous exam is not
    // carried into the next one.
    Laudo_US_Mamas_Armazenado.clear();
    Define_Fonte_Vernelha_nos_Controles_TJvSpinEdit();
    rolaParaOInicio();
}

// The generator receives the findings and a function that asks the question about a male breast,
// so the decision to ask is its own and the dialog stays in the form. The answer is true just for
// "Sim", which is also the default button.
void TFormMamas::btnGerarLaudoClick() {
    const DesfechoDoLaudoMamas desfecho = Gera_Laudo_US_Mamas(coletaAchados(), [] {
        return Exibir_Mensagem_Popup_mbYesNo(Pergunta_de_Mama_Masculina, QStringLiteral("Confirmação"),
                                             BotaoPadrao::Sim) == mrYes;
    });
    // The first three outcomes return without delivering anything: an interruption is silent, a
    // refusal warns, and a stored report informs and moves to the tab it names. Just Entregar
    // leaves the switch and reaches entregaOLaudo.
    switch (desfecho.tipo) {
    case DesfechoDoLaudoMamas::Tipo::Interrompido:
        return;
    case DesfechoDoLaudoMamas::Tipo::Recusado:
        Mostra_Mensagem(desfecho.mensagem, TipoDeDialogo::Aviso);
        return;
    case DesfechoDoLaudoMamas::Tipo::Armazenado:
        Mostra_Mensagem(desfecho.mensagem);
        // The services may be absent, in which case the message is shown and the tab stays where
        // it is.
        if (servicos_)
            servicos_->Mostra_Aba(desfecho.aba);
        return;
    case DesfechoDoLaudoMamas::Tipo::Entregar:
        break;
    }
    entregaOLaudo(desfecho.rtf, Codigo_do_Exame_US_Mamas, desfecho.reinicio);
}
