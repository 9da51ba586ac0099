// The findings of the form as the report reads them.

#include "Forms_Compartilhados/ui/CampoDeMedida.h"
#include "Forms_Compartilhados/ui/FormMamografia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// The three overloads let coletaAchados read a combo box, a measure field and a memo with the same
// call, so the control's type alone picks the getter. For a combo, currentText is what the box
// shows, including what was typed if it is editable, and it is empty when nothing is selected.
QString texto(const QComboBox *caixa) {
    return caixa->currentText();
}

// The measure travels as the text shown in its field. Nothing here turns it into a number or adds
// the unit, so the reader of the findings has to know which unit the form is working in.
QString texto(const CampoDeMedida *campo) {
    return campo->text();
}

// Plain text keeps the line breaks the user typed, as "\n", so a description of several lines
// reaches the report with them.
QString texto(const QPlainTextEdit *memo) {
    return memo->toPlainText();
}

} // namespace

// Copies the state of the controls into a new value and changes nothing on the form, so the report
// works on a snapshot that later clicks cannot alter. Controls are read whether or not they are
// enabled: the details of an unchecked finding still arrive with their texts, and a reader must
// test the finding's own box before using them. Members bear the names of their controls, so a new
// control needs a line here as well as a member in AchadosMamografia.
AchadosMamografia TFormMamografia::coletaAchados() const {
    AchadosMamografia a;
    a.chbMamografiaDescreverMotivoDoExame = chbMamografiaDescreverMotivoDoExame->isChecked();
    // Taken as shown, which after a reset is "não citar"; that text, not an empty string, stands
    // for leaving the age out.
    a.cbDescreverIdadeDaPaciente = texto(cbDescreverIdadeDaPaciente);
    a.chbMamografiaRotina = chbMamografiaRotina->isChecked();
    a.chbMamografiaControleDeNodulo = chbMamografiaControleDeNodulo->isChecked();
    a.chbMamografiaControleDeMicrocalcificacoes = chbMamografiaControleDeMicrocalcificacoes->isChecked();
    a.chbMamografiaControleDeAssimetria = chbMamografiaControleDeAssimetria->isChecked();
    a.chbControlePosBiopsia = chbControlePosBiopsia->isChecked();
    a.chbHistoriaPregressaDeTumorDeMama = chbHistoriaPregressaDeTumorDeMama->isChecked();
    a.chbControlePosRadioterapia = chbControlePosRadioterapia->isChecked();
    a.chbMamografiaPreOperatorio = chbMamografiaPreOperatorio->isChecked();
    a.chbComplementacaoDeExameExterno = chbComplementacaoDeExameExterno->isChecked();
    a.chbMamografiaHistFamiliarPositiva = chbMamografiaHistFamiliarPositiva->isChecked();
    a.chbMamografiaDescreverTecnica = chbMamografiaDescreverTecnica->isChecked();
    a.chbMamasIncidenciasBasicas = chbMamasIncidenciasBasicas->isChecked();
    a.chbMamasIncidenciaAdicionalD = chbMamasIncidenciaAdicionalD->isChecked();
    // Right after a reset the additional-view box is unchecked while this text is already "perfil
    // absoluto", so a filled type does not mean that the view was done.
    a.cbMamasIncidenciaAdicionalDTipo = texto(cbMamasIncidenciaAdicionalDTipo);
    a.chbMamasIncidenciaAdicionalE = chbMamasIncidenciaAdicionalE->isChecked();
    a.cbMamasIncidenciaAdicionalETipo = texto(cbMamasIncidenciaAdicionalETipo);
    a.chbMamasManobraDeEklund = chbMamasManobraDeEklund->isChecked();
    a.chbMamografiaPeleNormal = chbMamografiaPeleNormal->isChecked();
    a.chbMamografiaEspessamentoCutaneo = chbMamografiaEspessamentoCutaneo->isChecked();
    // Locations and sides are fragments of a sentence and are copied untouched. After a reset
    // these two hold "do quadrante súpero-lateral da mama" and "direita", which read as one phrase
    // when put together.
    a.cbMamasEspessamentoCutaneoLocal = texto(cbMamasEspessamentoCutaneoLocal);
    a.cbMamasEspessamentoCutaneoLado = texto(cbMamasEspessamentoCutaneoLado);
    a.chbMamografiaReparoCutaneo = chbMamografiaReparoCutaneo->isChecked();
    a.cbMamasReparoCutaneoTipo = texto(cbMamasReparoCutaneoTipo);
    a.cbMamasReparoCutaneoLocal = texto(cbMamasReparoCutaneoLocal);
    a.cbMamasReparoCutaneoLado = texto(cbMamasReparoCutaneoLado);
    a.chbMamasImplantesNormaisMamografia = chbMamasImplantesNormaisMamografia->isChecked();
    // Despite the chb prefix, this control and the contours one hold text, such as "posição
    // retroglandular" and "contornos regulares", so they go through texto and not isChecked.
    a.chbMamasImplantesNormaisPosicao = texto(chbMamasImplantesNormaisPosicao);
    a.chbMamasImplantesNormaisContornos = texto(chbMamasImplantesNormaisContornos);
    a.chbMamasImplantesRoturaExtracapsularMamografia =
        chbMamasImplantesRoturaExtracapsularMamografia->isChecked();
    a.cbMamasImplantesRoturaExtracapsularLado = texto(cbMamasImplantesRoturaExtracapsularLado);
    a.chbMamasMastectomiaMamografia = chbMamasMastectomiaMamografia->isChecked();
    a.cbMamasMastectomiaLadoMamografia = texto(cbMamasMastectomiaLadoMamografia);
    a.chbMamasMastectomiaReconstrucao = chbMamasMastectomiaReconstrucao->isChecked();
    a.cbMamasMastectomiaReconstrucaoTipo = texto(cbMamasMastectomiaReconstrucaoTipo);
    a.chbMamasQuadrantectomiaMamografia = chbMamasQuadrantectomiaMamografia->isChecked();
    a.cbMamasQuadrantectomiaLadoMamografia = texto(cbMamasQuadrantectomiaLadoMamografia);
    a.chbMamasCicatriz = chbMamasCicatriz->isChecked();
    // No trimming is done: the reset gives this box a location that ends in a space, and the space
    // goes along with it.
    a.cbMamografiaCicatrizLocal = texto(cbMamografiaCicatrizLocal);
    a.cbMamografiaCicatrizLado = texto(cbMamografiaCicatrizLado);
    a.chbMamasMamoplastia = chbMamasMamoplastia->isChecked();
    // The two parenchymal patterns are read from their own radio buttons, neither being derived
    // from the other, so the findings can also say that no pattern is chosen.
    a.rbMamasPredominioFibroglandularMamografia = rbMamasPredominioFibroglandularMamografia->isChecked();
    a.chbMamografiaPredominioFibroglandularPadraoHeterogeneo =
        chbMamografiaPredominioFibroglandularPadraoHeterogeneo->isChecked();
    a.chbMamasPredominioFibroglandularCitarLimitacao =
        chbMamasPredominioFibroglandularCitarLimitacao->isChecked();
    a.rbMamasSubstituicaoAdiposa = rbMamasSubstituicaoAdiposa->isChecked();
    a.cbMamasSubstituicaoAdiposaTipo = texto(cbMamasSubstituicaoAdiposaTipo);
    a.chbMamasSubstituicaoAdiposaCitarAreasHabituais =
        chbMamasSubstituicaoAdiposaCitarAreasHabituais->isChecked();
    a.cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLocal =
        texto(cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLocal);
    a.cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado =
        texto(cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado);
    a.chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo =
        chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo->isChecked();
    a.chbMamasPredominioAdiposoCitarLimitacao = chbMamasPredominioAdiposoCitarLimitacao->isChecked();
    // Disabling a box does not uncheck it, so this finding carries its enabled state as well. For
    // example, check the heterogeneous remnant, check the limitation, then uncheck the remnant:
    // the limitation still reports checked = true, but enabled = false. It is the one control
    // whose enabled state is recorded here.
    a.chbMamasPredominioAdiposoCitarLimitacaoHabilitado =
        chbMamasPredominioAdiposoCitarLimitacao->isEnabled();
    a.chbMamasAssimetriaFocal = chbMamasAssimetriaFocal->isChecked();
    a.cbMamasAssimetriaFocalDistorcao = texto(cbMamasAssimetriaFocalDistorcao);
    a.cbMamasAssimetriaFocalLocal = texto(cbMamasAssimetriaFocalLocal);
    a.cbMamasAssimetriaFocalLado = texto(cbMamasAssimetriaFocalLado);
    a.chbMamasAssimetriaFocalTecidoFibroglandular = chbMamasAssimetriaFocalTecidoFibroglandular->isChecked();
    a.chbMamasAssimetriaFocalCorrespondendoUSG = chbMamasAssimetriaFocalCorrespondendoUSG->isChecked();
    a.chbMamasAssimetriaPersisteACompressao = chbMamasAssimetriaPersisteACompressao->isChecked();
    a.chbMamasCalcificacoesGrosseiras = chbMamasCalcificacoesGrosseiras->isChecked();
    a.chbMamasCalcificacoesVasculares = chbMamasCalcificacoesVasculares->isChecked();
    a.chbMamasCalcificacaoIsoladaBenigna = chbMamasCalcificacaoIsoladaBenigna->isChecked();
    a.cbMamasCalcificacaoIsoladaBenignaLocal = texto(cbMamasCalcificacaoIsoladaBenignaLocal);
    a.cbMamasCalcificacaoIsoladaBenignaLado = texto(cbMamasCalcificacaoIsoladaBenignaLado);
    a.chbMamasCalcificacoesPuntiformesEsparsas = chbMamasCalcificacoesPuntiformesEsparsas->isChecked();
    a.chbMamasCalcificacoesLeiteDeCalcio = chbMamasCalcificacoesLeiteDeCalcio->isChecked();
    a.cbMamografiaCalcificacoesLeiteDeCalcioLado = texto(cbMamografiaCalcificacoesLeiteDeCalcioLado);
    a.chbMamasCalcificacoesRegulares = chbMamasCalcificacoesRegulares->isChecked();
    a.cbMamasCalcificacoesRegularesLocal = texto(cbMamasCalcificacoesRegularesLocal);
    a.cbMamasCalcificacoesRegularesLado = texto(cbMamasCalcificacoesRegularesLado);
    a.chbMamasCalcificacoesIrregulares = chbMamasCalcificacoesIrregulares->isChecked();
    a.cbMamasCalcificacoesIrregularesLocal = texto(cbMamasCalcificacoesIrregularesLocal);
    a.cbMamasCalcificacoesIrregularesLado = texto(cbMamasCalcificacoesIrregularesLado);
    a.chbMamasCalcificacoesPleomorficas = chbMamasCalcificacoesPleomorficas->isChecked();
    a.cbMamasCalcificacoesPleomorficasLocal = texto(cbMamasCalcificacoesPleomorficasLocal);
    a.cbMamasCalcificacoesPleomorficasLado = texto(cbMamasCalcificacoesPleomorficasLado);
    a.chbMamografiaLinfonodoIntramamario = chbMamografiaLinfonodoIntramamario->isChecked();
    a.nudMamografiaLinfonodoIM = texto(nudMamografiaLinfonodoIM);
    a.cbMamografiaLinfonodoIMLocal = texto(cbMamografiaLinfonodoIMLocal);
    a.cbMamografiaLinfonodoIMLado = texto(cbMamografiaLinfonodoIMLado);
    // The bound comes from the form's own array, so AchadosMamografia::Nodulos must hold at least
    // as many entries. The index pairs them: controls 0 fill findings 0, which is the first
    // nodule.
    for (std::size_t i = 0; i < Nodulos.size(); ++i) {
        const ControlesDoNodulo &n = Nodulos[i];
        // It has to be a reference: with a copy, the values assigned below would be dropped at the
        // end of each turn and the nodules would stay as they were built.
        NoduloMamografia &d = a.Nodulos[i];
        d.chbMamasDescreverNoduloMamografia = n.chbMamasDescreverNoduloMamografia->isChecked();
        d.cbMamasNodDensidade = texto(n.cbMamasNodDensidade);
        d.cbMamasNodContornosMamografia = texto(n.cbMamasNodContornosMamografia);
        d.cbMamasNodMargens = texto(n.cbMamasNodMargens);
        d.cbMamasNodLocalMamografia = texto(n.cbMamasNodLocalMamografia);
        d.cbMamasNodLadoMamografia = texto(n.cbMamasNodLadoMamografia);
        // The reset leaves this box checked for both nodules even though neither is described, so
        // it counts only together with the nodule's own box.
        d.chbNodcCitarMedida = n.chbNodcCitarMedida->isChecked();
        d.nudMamasNodcMamografia = texto(n.nudMamasNodcMamografia);
        d.chbMamasNodCalcificacoes = n.chbMamasNodCalcificacoes->isChecked();
        d.cbMamasNodCalcificacoesTipo = texto(n.cbMamasNodCalcificacoesTipo);
    }
    // Single nodules and multiple nodules exclude each other through their click handlers. Nothing
    // is checked again here; the findings simply repeat what the form shows.
    a.chbMamasDescreverMultiplosNodulosMamografia = chbMamasDescreverMultiplosNodulosMamografia->isChecked();
    a.cbMamasMultiplosNodsDensidade = texto(cbMamasMultiplosNodsDensidade);
    a.cbMamasMultiplosNodsContornosMamografia = texto(cbMamasMultiplosNodsContornosMamografia);
    a.cbMamasMultiplosNodsMargens = texto(cbMamasMultiplosNodsMargens);
    // The first measure is the one for the right breast and the second the one for the left, as
    // the labels beside them say ("à direita e até", "à esquerda").
    a.nudMamasMultiplosNods1Mamografia = texto(nudMamasMultiplosNods1Mamografia);
    a.nudMamasMultiplosNods2Mamografia = texto(nudMamasMultiplosNods2Mamografia);
    a.chbMamasMultiplosNodsCalcificacoes = chbMamasMultiplosNodsCalcificacoes->isChecked();
    a.cbMamasMultiplosNodsCalcificacoesTipo = texto(cbMamasMultiplosNodsCalcificacoesTipo);
    a.chbMamografiaAxilasLivres = chbMamografiaAxilasLivres->isChecked();
    a.chbMamografiaLinfonodosNormais = chbMamografiaLinfonodosNormais->isChecked();
    a.cbMamografiaLinfonodosHabituaisLado = texto(cbMamografiaLinfonodosHabituaisLado);
    a.chbMamografiaLinfonodomegalias = chbMamografiaLinfonodomegalias->isChecked();
    a.cbMamasLinfonodomegaliasLado = texto(cbMamasLinfonodomegaliasLado);
    // The category stays a text because it is not always a number: the reset puts "não citar" in
    // this box.
    a.cbUSMamasBIRADSMamografia = texto(cbUSMamasBIRADSMamografia);
    a.chbMamasReconvocacao = chbMamasReconvocacao->isChecked();
    // "No suggestion" is a finding of its own. The interlocks uncheck it as soon as one of the
    // recommendations below is checked, and it unchecks them in turn.
    a.chbMamasSugestaoNenhuma = chbMamasSugestaoNenhuma->isChecked();
    a.chbMamasSugestaoRotina = chbMamasSugestaoRotina->isChecked();
    a.chbMamasSugestaoUmAno = chbMamasSugestaoUmAno->isChecked();
    a.chbMamasSugestaoSeisMeses = chbMamasSugestaoSeisMeses->isChecked();
    a.chbMamasSugestaoComparacao = chbMamasSugestaoComparacao->isChecked();
    a.chbMamasSugestaoUSG = chbMamasSugestaoUSG->isChecked();
    a.chbMamasSugestaoRM = chbMamasSugestaoRM->isChecked();
    a.chbProsseguimentoDaInvestigacao = chbProsseguimentoDaInvestigacao->isChecked();
    a.chbRecomendadaAcaoApropriada = chbRecomendadaAcaoApropriada->isChecked();
    a.chbMamasSugestaoCitologico = chbMamasSugestaoCitologico->isChecked();
    a.chbMamasSugestaoAnatomopatologico = chbMamasSugestaoAnatomopatologico->isChecked();
    a.chbMamasSugestaoLocalizacao = chbMamasSugestaoLocalizacao->isChecked();
    a.chbMamasSugestaoComplementacao = chbMamasSugestaoComplementacao->isChecked();
    a.cbMamasSugestaoComplementacao = texto(cbMamasSugestaoComplementacao);
    // The correlation buttons are disabled while the combined report is off, yet their checked
    // state is read all the same. The reset selects this one, so a fresh form arrives with no
    // correlation asked for.
    a.rbCorrelacaoNaoCorrelacionar = rbCorrelacaoNaoCorrelacionar->isChecked();
    a.rbCorrelacaoAchados_da_mamografia_nao_tem_correlacao_ultrassonografica =
        rbCorrelacaoAchados_da_mamografia_nao_tem_correlacao_ultrassonografica->isChecked();
    a.rbCorrelacaoAchados_da_ultrassonografia_nao_tem_correlacao_mamografica =
        rbCorrelacaoAchados_da_ultrassonografia_nao_tem_correlacao_mamografica->isChecked();
    a.rbCorrelacaoNodulo_da_mamografia_corresponde_ao_nodulo_do_us =
        rbCorrelacaoNodulo_da_mamografia_corresponde_ao_nodulo_do_us->isChecked();
    a.rbCorrelacaoNodulo_da_ultrassonografia_nao_tem_correlacao_mamografica =
        rbCorrelacaoNodulo_da_ultrassonografia_nao_tem_correlacao_mamografica->isChecked();
    a.rbCorrelacaoNodulos_da_mamografia_correspondem_aos_nodulos_do_us =
        rbCorrelacaoNodulos_da_mamografia_correspondem_aos_nodulos_do_us->isChecked();
    a.rbCorrelacaoNodulos_da_ultrassonografia_nao_tem_correlacao_mamografica =
        rbCorrelacaoNodulos_da_ultrassonografia_nao_tem_correlacao_mamografica->isChecked();
    a.rbCorrelacaoCom_ultrassonografia_demonstra = rbCorrelacaoCom_ultrassonografia_demonstra->isChecked();
    // This memo belongs to the button read just above, whose state enables it in
    // rbCorrelacaoClick, although the two names mention different exams.
    a.memoCorrelacaoCom_mamografia_demonstra = texto(memoCorrelacaoCom_mamografia_demonstra);
    // The boxes are an array counted from 0 while the findings are numbered from 1, so index 0 is
    // observation 1 and index 3 is observation 4. Only the choice is taken; the phrases shown
    // beside the boxes are not copied into the findings.
    a.chbMamografiaCitarObs1 = chbMamografiaCitarObs[0]->isChecked();
    a.chbMamografiaCitarObs2 = chbMamografiaCitarObs[1]->isChecked();
    a.chbMamografiaCitarObs3 = chbMamografiaCitarObs[2]->isChecked();
    a.chbMamografiaCitarObs4 = chbMamografiaCitarObs[3]->isChecked();
    a.chbMamasPrimeiroExame = chbMamasPrimeiroExame->isChecked();
    a.chbMamasExAnteriorNaoDisponivel = chbMamasExAnteriorNaoDisponivel->isChecked();
    a.chbMamasComparacaoPrejudicada = chbMamasComparacaoPrejudicada->isChecked();
    a.chbMamasComparacaoSemDocumentacao = chbMamasComparacaoSemDocumentacao->isChecked();
    // The comparison dates are read even when their boxes are unchecked. They start from the
    // default date of a previous exam, so a filled date says nothing about whether a comparison
    // was chosen.
    a.dtpMamasComparacaoSemDocumentacaoData = dtpMamasComparacaoSemDocumentacaoData->date();
    a.chbMamasComparacaoDocumentacaoIncompleta = chbMamasComparacaoDocumentacaoIncompleta->isChecked();
    a.dtpMamasDocumentacaoIncompletaData = dtpMamasDocumentacaoIncompletaData->date();
    a.chbMamasSemModificacoes = chbMamasSemModificacoes->isChecked();
    a.dtpMamasSemModificacoesData = dtpMamasSemModificacoesData->date();
    a.chbMamasSemModificacoesDifTecnicas = chbMamasSemModificacoesDifTecnicas->isChecked();
    a.dtpMamasSemModificacoesDataDifTecnicas = dtpMamasSemModificacoesDataDifTecnicas->date();
    // This edt control is the check box of the comparison; its free text is the memo whose name
    // ends in Descricao.
    a.edtMamasComparacaoDemonstra = edtMamasComparacaoDemonstra->isChecked();
    a.dtpMamasComparacaoDemonstraData = dtpMamasComparacaoDemonstraData->date();
    // The reset writes "descreva aqui" into the memo as real content, not as a placeholder, so an
    // untouched description arrives with those words.
    a.edtMamasComparacaoDemonstraDescricao = texto(edtMamasComparacaoDemonstraDescricao);
    a.chbMamasUSGComplementar = chbMamasUSGComplementar->isChecked();
    a.edtMamasUSGComplementarDescricao = texto(edtMamasUSGComplementarDescricao);
    return a;
}
