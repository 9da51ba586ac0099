// The findings of the form as the report reads them.

#include "Forms_Compartilhados/ui/CampoDeMedida.h"
#include "Forms_Compartilhados/ui/FormMamas.h"
#include "Norv_RotinasGerais/ConversoesDeTexto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// A site as the report reads it: blanks at either end are no part of it.
QString local(const QComboBox *caixa) {
    // Trimming lets a site typed or listed as " QSL " compare equal to "QSL"; blanks inside the
    // text stay.
    return Remove_Brancos_das_Pontas(caixa->currentText());
}

// Returned as shown, without trimming, unlike local: use this one for lists whose text is taken
// word for word.
QString texto(const QComboBox *caixa) {
    return caixa->currentText();
}

// The measure stays text, in the unit and with the decimal sign the field shows, so a field
// reading 1,5 is handed on as "1,5" and not as a number.
QString texto(const CampoDeMedida *campo) {
    return campo->text();
}

// Shown by the form's own choice, whether or not its panel is open (the
// report uses a second measure only while the form shows it).
bool mostrado(const QWidget *controle) {
    // isVisible would be false for every control inside a collapsed panel, and a second measure
    // would drop out of the report just because the user closed its panel. isHidden looks only at
    // the control's own state, which aplicaConfiguracoes sets with setVisible.
    return !controle->isHidden();
}

} // namespace

// Takes a snapshot of the form: each control's state goes to the field of the same name, with
// nothing judged or corrected. Texts, measures and dates are copied even when their check box is
// unchecked or they are disabled, so a reader of the result must look at the flag before using the
// details. A new finding needs its control, its field and its line here.
AchadosMamas TFormMamas::coletaAchados() const {
    AchadosMamas a;
    a.chbMamasDescreverMotivoDoExame = chbMamasDescreverMotivoDoExame->isChecked();
    a.chbMamasRotina = chbMamasRotina->isChecked();
    a.chbMamasHistFamiliarPositiva = chbMamasHistFamiliarPositiva->isChecked();
    a.chbMamasControleDeNodulo = chbMamasControleDeNodulo->isChecked();
    a.chbMamasMastalgia = chbMamasMastalgia->isChecked();
    a.chbMamasControleDeCisto = chbMamasControleDeCisto->isChecked();
    a.chbMamasComplementoDeMamografia = chbMamasComplementoDeMamografia->isChecked();
    a.chbHistoriaPreviaDeCADeMama = chbHistoriaPreviaDeCADeMama->isChecked();

    // Each radio button is copied as its own flag instead of one choice for the group, so the
    // reader tests them one by one.
    a.rbMamasPredominioFibroglandular = rbMamasPredominioFibroglandular->isChecked();
    a.rbMamasPredominioAdiposo = rbMamasPredominioAdiposo->isChecked();
    a.rbMamasSemPredominio = rbMamasSemPredominio->isChecked();
    a.cbUSMamasBIRADS = texto(cbUSMamasBIRADS);

    a.chbMamasImplantesNormais = chbMamasImplantesNormais->isChecked();
    // The flag and the implant type travel separately: the list has a current text even when the
    // type is not to be cited.
    a.chbCitarTipodeImplante = chbCitarTipodeImplante->isChecked();
    a.cbCitarTipoDeImplante = texto(cbCitarTipoDeImplante);
    a.chbMamasImplantesDobras = chbMamasImplantesDobras->isChecked();
    a.cbMamasImplantesDobras = texto(cbMamasImplantesDobras);
    a.chbMamasImplantesRoturaIntracapsular = chbMamasImplantesRoturaIntracapsular->isChecked();
    a.cbMamasProteseRoturaIntracapsularLado = texto(cbMamasProteseRoturaIntracapsularLado);
    a.chbMamasImplantesRoturaExtracapsular = chbMamasImplantesRoturaExtracapsular->isChecked();
    a.cbMamasProteseRoturaExtracapsularLado = texto(cbMamasProteseRoturaExtracapsularLado);
    a.chbMamasImplantesConteudoHeterogeneo = chbMamasImplantesConteudoHeterogeneo->isChecked();
    a.cbMamasImplantesConteudoHeterogeneo = texto(cbMamasImplantesConteudoHeterogeneo);

    a.chbMamasMastectomia = chbMamasMastectomia->isChecked();
    a.cbMamasMastectomiaLado = texto(cbMamasMastectomiaLado);
    a.chbMamasQuadrantectomia = chbMamasQuadrantectomia->isChecked();
    a.cbMamasQuadrantectomiaLado = texto(cbMamasQuadrantectomiaLado);

    // The loop runs over the form's cysts and uses the same index in the findings, so the findings
    // array must be at least as long. Index 0 here is the first cyst.
    for (size_t i = 0; i < Cistos.size(); ++i) {
        const ControlesDoCisto &c = Cistos[i];
        CistoMamas &cisto = a.Cistos[i];
        cisto.chbMamasCisto = c.chbMamasCisto->isChecked();
        cisto.cbCistoMamasEcogenicidade = texto(c.cbCistoMamasEcogenicidade);
        cisto.nudMamasCistoMedida = texto(c.nudMamasCistoMedida);
        cisto.nudMamasCistoMedida2 = texto(c.nudMamasCistoMedida2);
        // The second measure is copied whether shown or not, so this flag is the only sign that it
        // counts. With the setting for a single measure on, the text is still there and the flag
        // is false.
        cisto.nudMamasCistoMedida2Visivel = mostrado(c.nudMamasCistoMedida2);
        // Only the site goes through local; the side below is copied as it stands.
        cisto.cbMamasCistoLocal = local(c.cbMamasCistoLocal);
        cisto.cbMamasCistoLado = texto(c.cbMamasCistoLado);
    }
    a.chbMamasAglomeradoCistos = chbMamasAglomeradoCistos->isChecked();
    a.nudMamasAglomeradoCistos1 = texto(nudMamasAglomeradoCistos1);
    a.nudMamasAglomeradoCistos2 = texto(nudMamasAglomeradoCistos2);
    // A cluster of cysts follows the same rule as a single cyst: its second measure counts only
    // while the form shows it.
    a.nudMamasAglomeradoCistos2Visivel = mostrado(nudMamasAglomeradoCistos2);
    a.cbMamasAglomeradoCistosLocal = local(cbMamasAglomeradoCistosLocal);
    a.cbMamasAglomeradoCistosLado = texto(cbMamasAglomeradoCistosLado);
    a.chbMamasMultiplosCistos = chbMamasMultiplosCistos->isChecked();
    a.cbMamasMultiplosCistosLado = texto(cbMamasMultiplosCistosLado);
    // Multiple cysts carry one measure, with no second one and so no visibility flag.
    a.nudMamasCistosMedida = texto(nudMamasCistosMedida);
    a.cbMamasMultiplosCistosLocalDoMaior = local(cbMamasMultiplosCistosLocalDoMaior);
    // With the cysts in one breast this list is disabled, and its text is the one
    // cbMamasMultiplosCistosLadoChange put there.
    a.cbMamasMultiplosCistosLadoDoMaior = texto(cbMamasMultiplosCistosLadoDoMaior);

    // Absence has a button of its own, and each kind of content has one button per side plus one
    // for both, so a side is read from which flag is set and not from a text.
    a.rbMamasEctasiasDuctaisAusentes = rbMamasEctasiasDuctaisAusentes->isChecked();
    a.rbMamasEctasiasDuctaisAnecoicasDIR = rbMamasEctasiasDuctaisAnecoicasDIR->isChecked();
    a.rbMamasEctasiasDuctaisAnecoicasESQ = rbMamasEctasiasDuctaisAnecoicasESQ->isChecked();
    a.rbMamasEctasiasDuctaisAnecoicasBILAT = rbMamasEctasiasDuctaisAnecoicasBILAT->isChecked();
    a.rbMamasEctasiasDuctaisHipoecogenicasDIR = rbMamasEctasiasDuctaisHipoecogenicasDIR->isChecked();
    a.rbMamasEctasiasDuctaisHipoecogenicasESQ = rbMamasEctasiasDuctaisHipoecogenicasESQ->isChecked();
    a.rbMamasEctasiasDuctaisHipoecogenicasBILAT = rbMamasEctasiasDuctaisHipoecogenicasBILAT->isChecked();

    // Not mentioning gynecomastia and reporting its absence are separate choices, so a false
    // rbGinecomastiaAusente does not by itself mean that there is a finding.
    a.rbGinecomastiaNaoCitar = rbGinecomastiaNaoCitar->isChecked();
    a.rbGinecomastiaAusente = rbGinecomastiaAusente->isChecked();
    a.rbGinecomastiaBilateral = rbGinecomastiaBilateral->isChecked();
    a.rbGinecomastiaDireita = rbGinecomastiaDireita->isChecked();
    a.rbGinecomastiaEsquerda = rbGinecomastiaEsquerda->isChecked();
    a.rbPseudoginecomastia = rbPseudoginecomastia->isChecked();

    // Works as the cysts' loop does, with the index shared between the form's controls and the
    // findings.
    for (size_t i = 0; i < Nodulos.size(); ++i) {
        const ControlesDoNodulo &n = Nodulos[i];
        NoduloMamas &nodulo = a.Nodulos[i];
        nodulo.chbMamasDescreverNodulo = n.chbMamasDescreverNodulo->isChecked();
        // All three measures are copied without a visibility flag, unlike the second measure of a
        // cyst.
        nodulo.nudMamasNoda = texto(n.nudMamasNoda);
        nodulo.nudMamasNodb = texto(n.nudMamasNodb);
        nodulo.nudMamasNodc = texto(n.nudMamasNodc);
        // Governs both distances below, to the nipple and to the skin: they are cited together or
        // not at all.
        nodulo.chbDescreverDistMamiloEPeleNod = n.chbDescreverDistMamiloEPeleNod->isChecked();
        nodulo.nudDistMamiloNod = texto(n.nudDistMamiloNod);
        nodulo.nudDistpeleNod = texto(n.nudDistpeleNod);
        nodulo.cbMamasNodLocal = local(n.cbMamasNodLocal);
        nodulo.cbMamasNodLado = texto(n.cbMamasNodLado);
        nodulo.cbMamasNodEcogenicidade = texto(n.cbMamasNodEcogenicidade);
        nodulo.cbMamasNodContornos = texto(n.cbMamasNodContornos);
        nodulo.chbMamasNodOrientacao = n.chbMamasNodOrientacao->isChecked();
        nodulo.cbMamasNodOrientacao = texto(n.cbMamasNodOrientacao);
        // Despite the similar names these are two kinds of control: the cb one is a check box
        // saying whether to describe the acoustic effect, and the cmb one is the list holding its
        // text.
        nodulo.cbMamasNodEfeitoAcustico = n.cbMamasNodEfeitoAcustico->isChecked();
        nodulo.cmbMamasNodEfeitoAcustico = texto(n.cmbMamasNodEfeitoAcustico);
        // The click rules of the form uncheck one of these two when the other is checked.
        nodulo.chbMamasNodPossivelIlhota = n.chbMamasNodPossivelIlhota->isChecked();
        nodulo.chbMamasNodPossivelCistoDeConteudoEspesso =
            n.chbMamasNodPossivelCistoDeConteudoEspesso->isChecked();
    }
    // The form's rules keep this apart from the single nodules: checking it clears them, and
    // checking one of them clears it.
    a.chbMamasDescreverMultiplosNodulos = chbMamasDescreverMultiplosNodulos->isChecked();
    a.nudMamasMultiplosNods1 = texto(nudMamasMultiplosNods1);
    a.nudMamasMultiplosNods2 = texto(nudMamasMultiplosNods2);
    a.cbMamasMultiplosNodsEcogenicidade = texto(cbMamasMultiplosNodsEcogenicidade);
    a.cbMamasMultiplosNodsContornos = texto(cbMamasMultiplosNodsContornos);
    a.chbMamasMultiplosNodsOrientacao = chbMamasMultiplosNodsOrientacao->isChecked();
    a.cbMamasMultiplosNodsOrientacao = texto(cbMamasMultiplosNodsOrientacao);
    // Again a check box with a cb name, paired with the cmb list below.
    a.cbMamasMultiplosNodsEfeitoAcustico = cbMamasMultiplosNodsEfeitoAcustico->isChecked();
    a.cmbMamasMultiplosNodsEfeitoAcustico = texto(cmbMamasMultiplosNodsEfeitoAcustico);

    a.chbMamasCitarPlanosMuscularesNormais = chbMamasCitarPlanosMuscularesNormais->isChecked();
    a.chbMamasCitarAxilas = chbMamasCitarAxilas->isChecked();
    a.rbMamasCitarAusenciaDeLinfonodomegalias = rbMamasCitarAusenciaDeLinfonodomegalias->isChecked();

    a.chbMamasRessaltarLimitacoesDoMetodo = chbMamasRessaltarLimitacoesDoMetodo->isChecked();
    a.chbMamasMamografiaNaoDisponivelParaEstudoDirigido =
        chbMamasMamografiaNaoDisponivelParaEstudoDirigido->isChecked();
    a.chbMamasAusenciaDeAchadosNaAreaDaQueixa = chbMamasAusenciaDeAchadosNaAreaDaQueixa->isChecked();
    a.chbMamasAusenciaDeAchadosSubjacentesACicatriz =
        chbMamasAusenciaDeAchadosSubjacentesACicatriz->isChecked();
    // The side has a meaning only together with the scar flag copied just before it.
    a.cbMamasAusenciaDeAchadosSubjacentesACicatrizLado =
        texto(cbMamasAusenciaDeAchadosSubjacentesACicatrizLado);

    // The comparison is copied as one flag per button, and the flags and dates after it are the
    // details those buttons enable.
    a.rbNaoComparar3 = rbNaoComparar3->isChecked();
    a.rbNaoDisponivel3 = rbNaoDisponivel3->isChecked();
    a.rbInalterado3 = rbInalterado3->isChecked();
    a.rbCistoConcordaComMamografia = rbCistoConcordaComMamografia->isChecked();
    a.rbNoduloConcordaComMamografia = rbNoduloConcordaComMamografia->isChecked();
    a.rbCistoEstavel = rbCistoEstavel->isChecked();
    a.rbNoduloEstavel = rbNoduloEstavel->isChecked();
    a.rbAlterado3 = rbAlterado3->isChecked();
    a.chbCitarDataExameAnterior3 = chbCitarDataExameAnterior3->isChecked();
    // A date edit holds a date at all times, so the date alone does not show that the user gave
    // one; the check box copied before each date says whether to cite it.
    a.dtpExameAnterior3 = dtpExameAnterior3->date();
    a.chbCitarDataMamografiaCisto = chbCitarDataMamografiaCisto->isChecked();
    a.dtpMamografiaCisto = dtpMamografiaCisto->date();
    a.chbCitarDataMamografiaNodulo = chbCitarDataMamografiaNodulo->isChecked();
    a.dtpMamografiaNodulo = dtpMamografiaNodulo->date();
    a.chbCistoEstavelCitarData = chbCistoEstavelCitarData->isChecked();
    a.dtpCistoEstavelData = dtpCistoEstavelData->date();
    a.chbNoduloEstavelCitarData = chbNoduloEstavelCitarData->isChecked();
    a.dtpNoduloEstavelData = dtpNoduloEstavelData->date();
    // Taken as plain text, so line breaks typed by the user stay in it.
    a.edtDescricaoAlteracoes3 = edtDescricaoAlteracoes3->toPlainText();
    return a;
}
