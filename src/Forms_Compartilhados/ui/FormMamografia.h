#pragma once

#include "Forms_Compartilhados/AchadosMamografia.h"
#include "Forms_Compartilhados/ui/FormDeExame.h"

#include <array>

class CampoDeMedida;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

// The findings form of the mammography exam, docked in its tab of the main
// window ("Mamografia"). Its controls hold the findings of the exam being
// written; every control bears the object name the report knows it by
// (chbMamasDescreverNodulo1Mamografia, cbMamasNod2Margens, ...). The details
// of a finding are enabled only while it is checked, findings that exclude
// each other uncheck each other, and " Começar novo laudo" resets the form.
// Picking BI-RADS "3" without "controle em 6 meses" asks whether to suggest
// that control.
//
// The box "Conjugar mamografia com ultrassonografia de mamas" sets the
// process-wide Conjugar_Mamografia_Ativo and enables the correlation with
// the ultrasound. The exam settings reach the form lazily: whenever it paints
// while Configuracoes_Mamografia_ja_foram_aplicadas is clear, it reads them,
// switches the measure unit when the general setting changed, shows the four
// custom observations of the phrase bank and sets the flag. "  Gerar Laudo"
// makes the report of the findings (coletaAchados,
// GeradorDeLaudoMamografia.h), the stored breast ultrasound body included
// while the combined report is on, and hands it off (DestinoDoLaudo); while
// the combined report waits for the breast ultrasound report it says so and
// shows that exam's tab.
class TFormMamografia : public TFormDeExame {
    Q_OBJECT
public:
    // `servicos` (may be null) are the main window's, which the settings
    // dialog and the report use; `destino` is where the reports go.
    explicit TFormMamografia(ServicosDaJanelaPrincipal *servicos = nullptr, DestinoDoLaudo *destino = nullptr,
                             QWidget *parent = nullptr);
    ~TFormMamografia() override;

    // The findings as the report reads them.
    AchadosMamografia coletaAchados() const;

    // Applies the exam settings when they are not applied yet (every paint
    // calls it).
    void FormPaint() override;
    // Back to a new exam: every finding cleared, every text and measure at
    // its default, the combined report as the settings start it (the stored
    // breast ultrasound report dropped), the comparison closed, every panel
    // open.
    void btnReiniciarClick() override;
    // Opens the exam's settings dialog modally; the main menu calls it too.
    static void lblConfiguracoesClick(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal);
    // Reads the exam settings (ConfiguracoesMamografia.h).
    void Le_Configuracoes_do_Arquivo_INI();
    // Puts the measure fields in the unit of the general settings, at their
    // defaults (values entered before are lost), in red.
    void Ajusta_Unidade_a_Usar_Nos_Formularios();
    // Every measure field shows its text in red.
    void Define_Fonte_Vernelha_nos_Controles_TJvSpinEdit();

    // The unit the measure fields were last put in (empty before the first
    // application of the settings).
    const QString &Unidade_em_uso_nos_Formularios() const { return Unidade_em_uso_nos_Formularios_; }

private:
    struct ControlesDoNodulo {
        QCheckBox *chbMamasDescreverNoduloMamografia = nullptr;
        QComboBox *cbMamasNodDensidade = nullptr;
        QComboBox *cbMamasNodContornosMamografia = nullptr;
        QComboBox *cbMamasNodMargens = nullptr;
        QComboBox *cbMamasNodLocalMamografia = nullptr;
        QComboBox *cbMamasNodLadoMamografia = nullptr;
        QCheckBox *chbNodcCitarMedida = nullptr;
        CampoDeMedida *nudMamasNodcMamografia = nullptr;
        QLabel *lblUnidade = nullptr; // Label6 for nodule 1, Label1 for nodule 2
        QCheckBox *chbMamasNodCalcificacoes = nullptr;
        QComboBox *cbMamasNodCalcificacoesTipo = nullptr;
    };

    void criaPaineisDaEsquerda();
    void criaPaineisDaDireita();
    QWidget *criaNodulo(int numero);
    QWidget *criaComparacao();
    void ligaTratadores();
    void ligaComparacao();
    void FormCreate();

    void lblConfiguracoesClick() override;
    // "  Gerar Laudo": the report, or the message that stops it.
    void btnGerarLaudoClick() override;

    // Click handlers (the interlocks).
    void chbMamografiaDescreverMotivoDoExameClick();
    void chbMamografiaDescreverTecnicaClick();
    void chbMamasIncidenciaAdicionalClick(QCheckBox *adicional, QComboBox *tipo, QLabel *lado);
    void rbMamasPredominioFibroglandularMamografiaClick();
    void rbMamasSubstituicaoAdiposaClick();
    void chbMamasSubstituicaoAdiposaCitarAreasHabituaisClick();
    void chbMamasDescreverNoduloClick(int indice);
    void chbNodcCitarMedidaClick(int indice);
    void chbMamasNodCalcificacoesClick(int indice);
    void chbMamasDescreverMultiplosNodulosMamografiaClick();
    void chbMamasMultiplosNodsCalcificacoesClick();
    void cbUSMamasBIRADSMamografiaChange();
    void chbConjugarMamografiaEUltrassonografiaClick();
    void rbCorrelacaoClick();
    void chbComparacaoClick(QCheckBox *marcado);

    void reiniciaMedidas();
    void mostraObservacoesPersonalizadas();
    void ajustaRotulosDaUnidade();
    QList<CampoDeMedida *> camposDeMedida() const;
    QList<QComboBox *> caixasDeLocal() const;

    QString Unidade_em_uso_nos_Formularios_;

    // Custom observations.
    std::array<QCheckBox *, 4> chbMamografiaCitarObs{};
    std::array<QPlainTextEdit *, 4> mmObsPersonalizada{};

    // Correlation with the ultrasound.
    QRadioButton *rbCorrelacaoNaoCorrelacionar = nullptr;
    QRadioButton *rbCorrelacaoAchados_da_mamografia_nao_tem_correlacao_ultrassonografica = nullptr;
    QRadioButton *rbCorrelacaoAchados_da_ultrassonografia_nao_tem_correlacao_mamografica = nullptr;
    QRadioButton *rbCorrelacaoNodulo_da_mamografia_corresponde_ao_nodulo_do_us = nullptr;
    QRadioButton *rbCorrelacaoNodulo_da_ultrassonografia_nao_tem_correlacao_mamografica = nullptr;
    QRadioButton *rbCorrelacaoNodulos_da_mamografia_correspondem_aos_nodulos_do_us = nullptr;
    QRadioButton *rbCorrelacaoNodulos_da_ultrassonografia_nao_tem_correlacao_mamografica = nullptr;
    QRadioButton *rbCorrelacaoCom_ultrassonografia_demonstra = nullptr;
    QPlainTextEdit *memoCorrelacaoCom_mamografia_demonstra = nullptr;

    // Recommendations, recall, BI-RADS.
    QCheckBox *chbMamasSugestaoNenhuma = nullptr;
    QCheckBox *chbMamasSugestaoRotina = nullptr;
    QCheckBox *chbMamasSugestaoUmAno = nullptr;
    QCheckBox *chbMamasSugestaoSeisMeses = nullptr;
    QCheckBox *chbMamasSugestaoComparacao = nullptr;
    QCheckBox *chbMamasSugestaoUSG = nullptr;
    QCheckBox *chbMamasSugestaoRM = nullptr;
    QCheckBox *chbProsseguimentoDaInvestigacao = nullptr;
    QCheckBox *chbRecomendadaAcaoApropriada = nullptr;
    QCheckBox *chbMamasSugestaoCitologico = nullptr;
    QCheckBox *chbMamasSugestaoAnatomopatologico = nullptr;
    QCheckBox *chbMamasSugestaoLocalizacao = nullptr;
    QCheckBox *chbMamasSugestaoComplementacao = nullptr;
    QComboBox *cbMamasSugestaoComplementacao = nullptr;
    QCheckBox *chbMamasReconvocacao = nullptr;
    QComboBox *cbUSMamasBIRADSMamografia = nullptr;

    // Axillae.
    QCheckBox *chbMamografiaAxilasLivres = nullptr;
    QCheckBox *chbMamografiaLinfonodosNormais = nullptr;
    QComboBox *cbMamografiaLinfonodosHabituaisLado = nullptr;
    QCheckBox *chbMamografiaLinfonodomegalias = nullptr;
    QComboBox *cbMamasLinfonodomegaliasLado = nullptr;

    // Nodules 1 and 2, multiple nodules.
    std::array<ControlesDoNodulo, 2> Nodulos;
    QCheckBox *chbMamasDescreverMultiplosNodulosMamografia = nullptr;
    QComboBox *cbMamasMultiplosNodsDensidade = nullptr;
    QComboBox *cbMamasMultiplosNodsContornosMamografia = nullptr;
    QComboBox *cbMamasMultiplosNodsMargens = nullptr;
    QLabel *Label5 = nullptr;
    CampoDeMedida *nudMamasMultiplosNods1Mamografia = nullptr;
    QLabel *Label3 = nullptr;
    CampoDeMedida *nudMamasMultiplosNods2Mamografia = nullptr;
    QLabel *Label4 = nullptr;
    QCheckBox *chbMamasMultiplosNodsCalcificacoes = nullptr;
    QComboBox *cbMamasMultiplosNodsCalcificacoesTipo = nullptr;

    // Intramammary lymph node.
    QCheckBox *chbMamografiaLinfonodoIntramamario = nullptr;
    QLabel *Label45 = nullptr;
    CampoDeMedida *nudMamografiaLinfonodoIM = nullptr;
    QLabel *Label44 = nullptr;
    QComboBox *cbMamografiaLinfonodoIMLocal = nullptr;
    QComboBox *cbMamografiaLinfonodoIMLado = nullptr;

    // Calcifications.
    QCheckBox *chbMamasCalcificacoesGrosseiras = nullptr;
    QCheckBox *chbMamasCalcificacoesVasculares = nullptr;
    QCheckBox *chbMamasCalcificacaoIsoladaBenigna = nullptr;
    QComboBox *cbMamasCalcificacaoIsoladaBenignaLocal = nullptr;
    QComboBox *cbMamasCalcificacaoIsoladaBenignaLado = nullptr;
    QCheckBox *chbMamasCalcificacoesPuntiformesEsparsas = nullptr;
    QCheckBox *chbMamasCalcificacoesLeiteDeCalcio = nullptr;
    QComboBox *cbMamografiaCalcificacoesLeiteDeCalcioLado = nullptr;
    QCheckBox *chbMamasCalcificacoesRegulares = nullptr;
    QComboBox *cbMamasCalcificacoesRegularesLocal = nullptr;
    QComboBox *cbMamasCalcificacoesRegularesLado = nullptr;
    QCheckBox *chbMamasCalcificacoesIrregulares = nullptr;
    QComboBox *cbMamasCalcificacoesIrregularesLocal = nullptr;
    QComboBox *cbMamasCalcificacoesIrregularesLado = nullptr;
    QCheckBox *chbMamasCalcificacoesPleomorficas = nullptr;
    QComboBox *cbMamasCalcificacoesPleomorficasLocal = nullptr;
    QComboBox *cbMamasCalcificacoesPleomorficasLado = nullptr;

    // Focal asymmetry.
    QCheckBox *chbMamasAssimetriaFocal = nullptr;
    QComboBox *cbMamasAssimetriaFocalDistorcao = nullptr;
    QComboBox *cbMamasAssimetriaFocalLocal = nullptr;
    QComboBox *cbMamasAssimetriaFocalLado = nullptr;
    QCheckBox *chbMamasAssimetriaFocalTecidoFibroglandular = nullptr;
    QCheckBox *chbMamasAssimetriaFocalCorrespondendoUSG = nullptr;
    QCheckBox *chbMamasAssimetriaPersisteACompressao = nullptr;

    // Surgeries.
    QCheckBox *chbMamasMastectomiaMamografia = nullptr;
    QComboBox *cbMamasMastectomiaLadoMamografia = nullptr;
    QCheckBox *chbMamasMastectomiaReconstrucao = nullptr;
    QComboBox *cbMamasMastectomiaReconstrucaoTipo = nullptr;
    QCheckBox *chbMamasQuadrantectomiaMamografia = nullptr;
    QComboBox *cbMamasQuadrantectomiaLadoMamografia = nullptr;
    QCheckBox *chbMamasCicatriz = nullptr;
    QComboBox *cbMamografiaCicatrizLocal = nullptr;
    QComboBox *cbMamografiaCicatrizLado = nullptr;
    QCheckBox *chbMamasMamoplastia = nullptr;

    // Parenchymal pattern.
    QRadioButton *rbMamasPredominioFibroglandularMamografia = nullptr;
    QCheckBox *chbMamografiaPredominioFibroglandularPadraoHeterogeneo = nullptr;
    QCheckBox *chbMamasPredominioFibroglandularCitarLimitacao = nullptr;
    QRadioButton *rbMamasSubstituicaoAdiposa = nullptr;
    QComboBox *cbMamasSubstituicaoAdiposaTipo = nullptr;
    QCheckBox *chbMamasSubstituicaoAdiposaCitarAreasHabituais = nullptr;
    QComboBox *cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLocal = nullptr;
    QComboBox *cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado = nullptr;
    QCheckBox *chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo = nullptr;
    QCheckBox *chbMamasPredominioAdiposoCitarLimitacao = nullptr;

    // Implants.
    QCheckBox *chbMamasImplantesNormaisMamografia = nullptr;
    QComboBox *chbMamasImplantesNormaisPosicao = nullptr;   // a combo box despite its name
    QComboBox *chbMamasImplantesNormaisContornos = nullptr; // a combo box despite its name
    QCheckBox *chbMamasImplantesRoturaExtracapsularMamografia = nullptr;
    QComboBox *cbMamasImplantesRoturaExtracapsularLado = nullptr;

    // Skin and subcutaneous tissue.
    QCheckBox *chbMamografiaPeleNormal = nullptr;
    QCheckBox *chbMamografiaEspessamentoCutaneo = nullptr;
    QLabel *Label46 = nullptr;
    QComboBox *cbMamasEspessamentoCutaneoLocal = nullptr;
    QComboBox *cbMamasEspessamentoCutaneoLado = nullptr;
    QCheckBox *chbMamografiaReparoCutaneo = nullptr;
    QComboBox *cbMamasReparoCutaneoTipo = nullptr;
    QLabel *Label19 = nullptr;
    QComboBox *cbMamasReparoCutaneoLocal = nullptr;
    QComboBox *cbMamasReparoCutaneoLado = nullptr;

    // Technique.
    QCheckBox *chbMamografiaDescreverTecnica = nullptr;
    QCheckBox *chbMamasIncidenciasBasicas = nullptr;
    QCheckBox *chbMamasIncidenciaAdicionalD = nullptr;
    QLabel *Label12 = nullptr;
    QComboBox *cbMamasIncidenciaAdicionalDTipo = nullptr;
    QCheckBox *chbMamasIncidenciaAdicionalE = nullptr;
    QLabel *Label13 = nullptr;
    QComboBox *cbMamasIncidenciaAdicionalETipo = nullptr;
    QCheckBox *chbMamasManobraDeEklund = nullptr;

    // Exam reason.
    QCheckBox *chbMamografiaDescreverMotivoDoExame = nullptr;
    QLabel *Label7 = nullptr;
    QComboBox *cbDescreverIdadeDaPaciente = nullptr;
    QCheckBox *chbMamografiaRotina = nullptr;
    QCheckBox *chbMamografiaControleDeNodulo = nullptr;
    QCheckBox *chbMamografiaControleDeMicrocalcificacoes = nullptr;
    QCheckBox *chbMamografiaControleDeAssimetria = nullptr;
    QCheckBox *chbControlePosBiopsia = nullptr;
    QCheckBox *chbHistoriaPregressaDeTumorDeMama = nullptr;
    QCheckBox *chbControlePosRadioterapia = nullptr;
    QCheckBox *chbMamografiaPreOperatorio = nullptr;
    QCheckBox *chbComplementacaoDeExameExterno = nullptr;
    QCheckBox *chbMamografiaHistFamiliarPositiva = nullptr;

    // Combined report.
    QCheckBox *chbConjugarMamografiaEUltrassonografia = nullptr;

    // Comparison with a previous exam.
    QCheckBox *chbMamasPrimeiroExame = nullptr;
    QCheckBox *chbMamasExAnteriorNaoDisponivel = nullptr;
    QCheckBox *chbMamasComparacaoPrejudicada = nullptr;
    QCheckBox *chbMamasComparacaoSemDocumentacao = nullptr;
    QDateEdit *dtpMamasComparacaoSemDocumentacaoData = nullptr;
    QCheckBox *chbMamasComparacaoDocumentacaoIncompleta = nullptr;
    QDateEdit *dtpMamasDocumentacaoIncompletaData = nullptr;
    QCheckBox *chbMamasSemModificacoes = nullptr;
    QDateEdit *dtpMamasSemModificacoesData = nullptr;
    QCheckBox *chbMamasSemModificacoesDifTecnicas = nullptr;
    QDateEdit *dtpMamasSemModificacoesDataDifTecnicas = nullptr;
    QCheckBox *edtMamasComparacaoDemonstra = nullptr; // a check box despite its name
    QDateEdit *dtpMamasComparacaoDemonstraData = nullptr;
    QPlainTextEdit *edtMamasComparacaoDemonstraDescricao = nullptr;
    QCheckBox *chbMamasUSGComplementar = nullptr;
    QPlainTextEdit *edtMamasUSGComplementarDescricao = nullptr;
};
