#pragma once

#include <QDate>
#include <QString>

#include <array>

// The findings of one mammography, as the report generator reads them from
// the findings form (TFormMamografia::coletaAchados): plain values, no
// widgets. Every field bears the name of the control it comes from (for the
// two nodules, without the nodule's number: Nodulos[0] is nodule 1) and holds
// what the generator reads of that control, enabled or not: the shown text of
// a combo box (as shown or typed, blanks included) or of a measure field (in
// the form's unit, as shown: "10" is 1 cm in millimetres), the checked state
// of a check box or radio button, the date of a date picker, the text of a
// memo. The one enabled state the report consults is
// chbMamasPredominioAdiposoCitarLimitacaoHabilitado.
//
// Not here: whether the combined report is on (the process-wide
// Conjugar_Mamografia_Ativo, which the form's box sets) and the custom
// observations' texts, which the report takes from the phrase bank (the
// form's memos only show them).
//
// A value made without arguments is the form after a reset with the default
// settings (millimetres, exam reason and technique described, no combined
// report). A form just created differs in one way: its quadrant sites show a
// trailing blank ("no quadrante súpero-lateral da mama "), which the report's
// adjustments reduce away.

struct NoduloMamografia {
    bool chbMamasDescreverNoduloMamografia = false;
    QString cbMamasNodDensidade = QStringLiteral("isodenso");
    QString cbMamasNodContornosMamografia = QStringLiteral("ovalado"); // the shape
    QString cbMamasNodMargens = QStringLiteral("margens circunscritas");
    QString cbMamasNodLocalMamografia = QStringLiteral("no quadrante súpero-lateral da mama");
    QString cbMamasNodLadoMamografia = QStringLiteral("direita");
    bool chbNodcCitarMedida = true;
    QString nudMamasNodcMamografia = QStringLiteral("10");
    bool chbMamasNodCalcificacoes = false;
    QString cbMamasNodCalcificacoesTipo = QStringLiteral("grosseiras");

    bool operator==(const NoduloMamografia &) const = default;
};

struct AchadosMamografia {
    // Exam reason.
    bool chbMamografiaDescreverMotivoDoExame = true;
    QString cbDescreverIdadeDaPaciente = QStringLiteral("não citar");
    bool chbMamografiaRotina = true;
    bool chbMamografiaControleDeNodulo = false;
    bool chbMamografiaControleDeMicrocalcificacoes = false;
    bool chbMamografiaControleDeAssimetria = false;
    bool chbControlePosBiopsia = false;
    bool chbHistoriaPregressaDeTumorDeMama = false;
    bool chbControlePosRadioterapia = false;
    bool chbMamografiaPreOperatorio = false;
    bool chbComplementacaoDeExameExterno = false;
    bool chbMamografiaHistFamiliarPositiva = false;

    // Technique.
    bool chbMamografiaDescreverTecnica = true;
    bool chbMamasIncidenciasBasicas = true;
    bool chbMamasIncidenciaAdicionalD = false; // additional views of the right breast
    QString cbMamasIncidenciaAdicionalDTipo = QStringLiteral("perfil absoluto");
    bool chbMamasIncidenciaAdicionalE = false; // additional views of the left breast
    QString cbMamasIncidenciaAdicionalETipo = QStringLiteral("perfil absoluto");
    bool chbMamasManobraDeEklund = false;

    // Skin and subcutaneous tissue.
    bool chbMamografiaPeleNormal = true;
    bool chbMamografiaEspessamentoCutaneo = false;
    QString cbMamasEspessamentoCutaneoLocal = QStringLiteral("do quadrante súpero-lateral da mama");
    QString cbMamasEspessamentoCutaneoLado = QStringLiteral("direita");
    bool chbMamografiaReparoCutaneo = false;
    QString cbMamasReparoCutaneoTipo = QStringLiteral("nevo cutâneo");
    QString cbMamasReparoCutaneoLocal = QStringLiteral("do quadrante súpero-lateral da mama");
    QString cbMamasReparoCutaneoLado = QStringLiteral("direita");

    // Implants.
    bool chbMamasImplantesNormaisMamografia = false;
    QString chbMamasImplantesNormaisPosicao = QStringLiteral("posição retroglandular"); // a combo box
    QString chbMamasImplantesNormaisContornos = QStringLiteral("contornos regulares");  // a combo box
    bool chbMamasImplantesRoturaExtracapsularMamografia = false;
    QString cbMamasImplantesRoturaExtracapsularLado = QStringLiteral("à direita");

    // Surgeries.
    bool chbMamasMastectomiaMamografia = false;
    QString cbMamasMastectomiaLadoMamografia = QStringLiteral("esquerda");
    bool chbMamasMastectomiaReconstrucao = false;
    QString cbMamasMastectomiaReconstrucaoTipo = QStringLiteral("retalho miocutâneo");
    bool chbMamasQuadrantectomiaMamografia = false;
    QString cbMamasQuadrantectomiaLadoMamografia = QStringLiteral("direita");
    bool chbMamasCicatriz = false;
    QString cbMamografiaCicatrizLocal = QStringLiteral("no quadrante súpero-lateral da mama "); // blank kept
    QString cbMamografiaCicatrizLado = QStringLiteral("direita");
    bool chbMamasMamoplastia = false;

    // Parenchymal pattern (the two radio buttons are one group).
    bool rbMamasPredominioFibroglandularMamografia = true;
    bool chbMamografiaPredominioFibroglandularPadraoHeterogeneo = false;
    bool chbMamasPredominioFibroglandularCitarLimitacao = false;
    bool rbMamasSubstituicaoAdiposa = false;
    QString cbMamasSubstituicaoAdiposaTipo = QStringLiteral("parcial");
    bool chbMamasSubstituicaoAdiposaCitarAreasHabituais = false;
    QString cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLocal =
        QStringLiteral("na região retroareolar e quadrante súpero-lateral");
    QString cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado = QStringLiteral("bilateralmente");
    bool chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo = false;
    bool chbMamasPredominioAdiposoCitarLimitacao = false;
    // The report writes that limitation only while the box is enabled.
    bool chbMamasPredominioAdiposoCitarLimitacaoHabilitado = false;

    // Focal asymmetry.
    bool chbMamasAssimetriaFocal = false;
    QString cbMamasAssimetriaFocalDistorcao = QStringLiteral("sem distorção da arquitetura");
    QString cbMamasAssimetriaFocalLocal = QStringLiteral("no quadrante súpero-lateral da mama");
    QString cbMamasAssimetriaFocalLado = QStringLiteral("direita");
    bool chbMamasAssimetriaFocalTecidoFibroglandular = false;
    bool chbMamasAssimetriaFocalCorrespondendoUSG = false;
    bool chbMamasAssimetriaPersisteACompressao = false;

    // Calcifications.
    bool chbMamasCalcificacoesGrosseiras = false;
    bool chbMamasCalcificacoesVasculares = false;
    bool chbMamasCalcificacaoIsoladaBenigna = false;
    QString cbMamasCalcificacaoIsoladaBenignaLocal = QStringLiteral("no quadrante súpero-lateral da mama");
    QString cbMamasCalcificacaoIsoladaBenignaLado = QStringLiteral("direita");
    bool chbMamasCalcificacoesPuntiformesEsparsas = false;
    bool chbMamasCalcificacoesLeiteDeCalcio = false;
    QString cbMamografiaCalcificacoesLeiteDeCalcioLado = QStringLiteral("bilaterais");
    bool chbMamasCalcificacoesRegulares = false;
    QString cbMamasCalcificacoesRegularesLocal = QStringLiteral("no quadrante súpero-lateral da mama");
    QString cbMamasCalcificacoesRegularesLado = QStringLiteral("direita");
    bool chbMamasCalcificacoesIrregulares = false;
    QString cbMamasCalcificacoesIrregularesLocal = QStringLiteral("no quadrante súpero-lateral da mama");
    QString cbMamasCalcificacoesIrregularesLado = QStringLiteral("direita");
    bool chbMamasCalcificacoesPleomorficas = false;
    QString cbMamasCalcificacoesPleomorficasLocal = QStringLiteral("no quadrante súpero-lateral da mama");
    QString cbMamasCalcificacoesPleomorficasLado = QStringLiteral("direita");

    // Intramammary lymph node.
    bool chbMamografiaLinfonodoIntramamario = false;
    QString nudMamografiaLinfonodoIM = QStringLiteral("10");
    QString cbMamografiaLinfonodoIMLocal = QStringLiteral("no quadrante súpero-lateral da mama");
    QString cbMamografiaLinfonodoIMLado = QStringLiteral("direita");

    // Nodules 1 and 2, multiple nodules.
    std::array<NoduloMamografia, 2> Nodulos;
    bool chbMamasDescreverMultiplosNodulosMamografia = false;
    QString cbMamasMultiplosNodsDensidade = QStringLiteral("isodensos");
    QString cbMamasMultiplosNodsContornosMamografia = QStringLiteral("ovalados"); // the shape
    QString cbMamasMultiplosNodsMargens = QStringLiteral("margens circunscritas");
    QString nudMamasMultiplosNods1Mamografia = QStringLiteral("10"); // largest on the right
    QString nudMamasMultiplosNods2Mamografia = QStringLiteral("10"); // largest on the left
    bool chbMamasMultiplosNodsCalcificacoes = false;
    QString cbMamasMultiplosNodsCalcificacoesTipo = QStringLiteral("grosseiras");

    // Axillae.
    bool chbMamografiaAxilasLivres = false;
    bool chbMamografiaLinfonodosNormais = true;
    QString cbMamografiaLinfonodosHabituaisLado = QStringLiteral("bilaterais");
    bool chbMamografiaLinfonodomegalias = false;
    QString cbMamasLinfonodomegaliasLado = QStringLiteral("à direita");

    // BI-RADS category and recall.
    QString cbUSMamasBIRADSMamografia = QStringLiteral("não citar");
    bool chbMamasReconvocacao = false;

    // Recommendations.
    bool chbMamasSugestaoNenhuma = true;
    bool chbMamasSugestaoRotina = false;
    bool chbMamasSugestaoUmAno = false;
    bool chbMamasSugestaoSeisMeses = false;
    bool chbMamasSugestaoComparacao = false;
    bool chbMamasSugestaoUSG = false;
    bool chbMamasSugestaoRM = false;
    bool chbProsseguimentoDaInvestigacao = false;
    bool chbRecomendadaAcaoApropriada = false;
    bool chbMamasSugestaoCitologico = false;
    bool chbMamasSugestaoAnatomopatologico = false;
    bool chbMamasSugestaoLocalizacao = false;
    bool chbMamasSugestaoComplementacao = false;
    QString cbMamasSugestaoComplementacao = QStringLiteral("compressão focal à direita");

    // Correlation with the ultrasound (one group; used only in a combined
    // report).
    bool rbCorrelacaoNaoCorrelacionar = true;
    bool rbCorrelacaoAchados_da_mamografia_nao_tem_correlacao_ultrassonografica = false;
    bool rbCorrelacaoAchados_da_ultrassonografia_nao_tem_correlacao_mamografica = false;
    bool rbCorrelacaoNodulo_da_mamografia_corresponde_ao_nodulo_do_us = false;
    bool rbCorrelacaoNodulo_da_ultrassonografia_nao_tem_correlacao_mamografica = false;
    bool rbCorrelacaoNodulos_da_mamografia_correspondem_aos_nodulos_do_us = false;
    bool rbCorrelacaoNodulos_da_ultrassonografia_nao_tem_correlacao_mamografica = false;
    bool rbCorrelacaoCom_ultrassonografia_demonstra = false;
    QString memoCorrelacaoCom_mamografia_demonstra;

    // Custom observations (the texts come from the phrase bank).
    bool chbMamografiaCitarObs1 = false;
    bool chbMamografiaCitarObs2 = false;
    bool chbMamografiaCitarObs3 = false;
    bool chbMamografiaCitarObs4 = false;

    // Comparison with a previous exam (the floating panel; read whether it
    // is shown or not).
    bool chbMamasPrimeiroExame = false;
    bool chbMamasExAnteriorNaoDisponivel = false;
    bool chbMamasComparacaoPrejudicada = false;
    bool chbMamasComparacaoSemDocumentacao = false;
    QDate dtpMamasComparacaoSemDocumentacaoData = Data_Padrao_de_Exame_Anterior();
    bool chbMamasComparacaoDocumentacaoIncompleta = false;
    QDate dtpMamasDocumentacaoIncompletaData = Data_Padrao_de_Exame_Anterior();
    bool chbMamasSemModificacoes = false;
    QDate dtpMamasSemModificacoesData = Data_Padrao_de_Exame_Anterior();
    bool chbMamasSemModificacoesDifTecnicas = false;
    QDate dtpMamasSemModificacoesDataDifTecnicas = Data_Padrao_de_Exame_Anterior();
    bool edtMamasComparacaoDemonstra = false; // a check box despite its name
    QDate dtpMamasComparacaoDemonstraData = Data_Padrao_de_Exame_Anterior();
    QString edtMamasComparacaoDemonstraDescricao = QStringLiteral("descreva aqui");
    bool chbMamasUSGComplementar = false;
    QString edtMamasUSGComplementarDescricao = QStringLiteral("descreva aqui");

    // The date the comparison's pickers start from: 365 days before today.
    static QDate Data_Padrao_de_Exame_Anterior() { return QDate::currentDate().addDays(-365); }

    bool operator==(const AchadosMamografia &) const = default;
};
