#pragma once

#include "Forms_Compartilhados/AchadosMamas.h"
#include "Forms_Compartilhados/ui/FormDeExame.h"

#include <array>

class CampoDeMedida;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

// The findings form of the breast ultrasound exam, docked in its tab of the
// main window ("US de Mamas"). Its controls hold the findings of the exam
// being written; every control bears the object name the report knows it by
// (chbMamasCisto1, cbMamasNod3Local, nudMamasNod1a, ...). Checking a finding
// clears "Mamas normais", "Mamas normais" clears the findings, nodules and
// multiple nodules exclude each other, and the details of each finding are
// enabled only while it is checked. " Começar novo laudo" resets the form.
//
// The exam settings reach it lazily: whenever it paints while
// Configuracoes_US_Mamas_ja_foram_aplicadas is clear, it reads them, shows or
// hides the second cyst measures, refills the vocabulary and location lists
// and switches the measure unit when those settings changed, and sets the
// flag. "  Gerar Laudo" makes the report of the findings (coletaAchados,
// GeradorDeLaudoMamas.h) and hands it off (DestinoDoLaudo), or stores it for
// the combined mammography report.
class TFormMamas : public TFormDeExame {
    Q_OBJECT
public:
    // `servicos` (may be null) are the main window's, which the settings
    // dialog and the report use; `destino` is where the reports go.
    explicit TFormMamas(ServicosDaJanelaPrincipal *servicos = nullptr, DestinoDoLaudo *destino = nullptr,
                        QWidget *parent = nullptr);
    ~TFormMamas() override;

    // The findings as the report reads them.
    AchadosMamas coletaAchados() const;

    // Applies the exam settings when they are not applied yet (every paint
    // calls it).
    void FormPaint() override;
    // Back to a new exam: every finding cleared, every text and measure at
    // its default, the comparison closed, every panel open.
    void btnReiniciarClick() override;
    // Opens the exam's settings dialog modally; the main menu calls it too.
    static void ConfiguraesUSdeMamas1Click(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal);
    // Reads the exam settings (ConfiguracoesMamas.h).
    void Le_Configuracoes_do_Arquivo_INI();
    // Puts the measure fields in the unit of the general settings, at their
    // defaults (values entered before are lost), in red.
    void Ajusta_Unidade_a_Usar_Nos_Formularios();
    // The comparison's lesion buttons are enabled by the described lesions.
    void Ativa_ou_Desativa_Radioboxes_de_Comparaco_com_Outros_Exames();
    // "citar tipo:" is enabled by the implant findings.
    void Ativa_ou_Desativa_Checkbox_Tipo_de_Implante();
    // Every measure field shows its text in red.
    void Define_Fonte_Vernelha_nos_Controles_TJvSpinEdit();

    // What the last application of the settings applied (empty before the
    // first one): the lists and the unit change only when these differ.
    const QString &TerminologiaBIRADSAplicada() const { return TerminologiaBIRADSAplicada_; }
    const QString &TopografiaAplicada() const { return TopografiaAplicada_; }
    const QString &Unidade_em_uso_nos_Formularios_Mamas() const {
        return Unidade_em_uso_nos_Formularios_Mamas_;
    }

private:
    struct ControlesDoCisto {
        QCheckBox *chbMamasCisto = nullptr;
        QComboBox *cbCistoMamasEcogenicidade = nullptr;
        QLabel *lblMedindo = nullptr;
        CampoDeMedida *nudMamasCistoMedida = nullptr;
        QLabel *lblX = nullptr;
        CampoDeMedida *nudMamasCistoMedida2 = nullptr;
        QLabel *lblUnidade = nullptr;
        QComboBox *cbMamasCistoLocal = nullptr;
        QComboBox *cbMamasCistoLado = nullptr;
    };
    struct ControlesDoNodulo {
        QCheckBox *chbMamasDescreverNodulo = nullptr;
        QLabel *lblMede = nullptr;
        CampoDeMedida *nudMamasNoda = nullptr;
        QLabel *lblXa = nullptr;
        CampoDeMedida *nudMamasNodb = nullptr;
        QLabel *lblXb = nullptr;
        CampoDeMedida *nudMamasNodc = nullptr;
        QLabel *lblUnidade = nullptr;
        QCheckBox *chbDescreverDistMamiloEPeleNod = nullptr;
        CampoDeMedida *nudDistMamiloNod = nullptr;
        QLabel *lblDistMamilo = nullptr;
        CampoDeMedida *nudDistpeleNod = nullptr;
        QLabel *lblDistPele = nullptr;
        QComboBox *cbMamasNodLocal = nullptr;
        QComboBox *cbMamasNodLado = nullptr;
        QLabel *lblEcogenicidade = nullptr;
        QComboBox *cbMamasNodEcogenicidade = nullptr;
        QLabel *lblContornos = nullptr;
        QComboBox *cbMamasNodContornos = nullptr;
        QCheckBox *chbMamasNodOrientacao = nullptr;
        QComboBox *cbMamasNodOrientacao = nullptr;
        QCheckBox *cbMamasNodEfeitoAcustico = nullptr;
        QComboBox *cmbMamasNodEfeitoAcustico = nullptr;
        QCheckBox *chbMamasNodPossivelIlhota = nullptr;
        QCheckBox *chbMamasNodPossivelCistoDeConteudoEspesso = nullptr;
    };

    void criaControles();
    void criaPaineisDaEsquerda();
    void criaPaineisDaDireita();
    QGroupBox *criaCisto(int numero);
    QGroupBox *criaNodulo(int numero);
    QWidget *criaComparacao();
    void ligaTratadores();
    void FormCreate();

    // Click handlers (the interlocks).
    void chbMamasNormaisClick();
    void chbMamasDescreverMotivoDoExameClick();
    void chbMamasCistoClick(int indice);
    void chbMamasAglomeradoCistosClick();
    void chbMamasMultiplosCistosClick();
    void cbMamasMultiplosCistosLadoChange();
    void chbMamasDescreverNoduloClick(int indice);
    void chbDescreverDistMamiloEPeleNodClick(int indice);
    void chbMamasDescreverMultiplosNodulosClick();
    void chbMamasImplantesNormaisClick();
    void chbMamasImplanteAnormalClick(QCheckBox *achado, QComboBox *lado);
    void chbMamasMastectomiaClick();
    void chbMamasQuadrantectomiaClick();
    void desmarcaCirurgiaNoMesmoLado(QCheckBox *cirurgia);
    void rbComparacaoClick(QRadioButton *escolhido);

    void desmarcaNormal();
    void reiniciaMedidas();
    void mostraSegundasMedidas(bool mostrar);
    void aplicaVocabularioDosNodulos(bool birads);
    void aplicaListaDeLocais(const QString &topografia);
    QList<QComboBox *> caixasDeLocal() const;
    QList<CampoDeMedida *> camposDeMedida() const;
    void lblConfiguracoesClick() override;
    // "  Gerar Laudo": the report of the findings, handed off, stored for
    // the combined report, or stopped with its message.
    void btnGerarLaudoClick() override;

    QString TerminologiaBIRADSAplicada_;
    QString TopografiaAplicada_;
    QString Unidade_em_uso_nos_Formularios_Mamas_;

    // Exam reason.
    QCheckBox *chbMamasDescreverMotivoDoExame = nullptr;
    QCheckBox *chbMamasRotina = nullptr;
    QCheckBox *chbMamasHistFamiliarPositiva = nullptr;
    QCheckBox *chbMamasControleDeNodulo = nullptr;
    QCheckBox *chbMamasMastalgia = nullptr;
    QCheckBox *chbMamasControleDeCisto = nullptr;
    QCheckBox *chbMamasComplementoDeMamografia = nullptr;
    QCheckBox *chbHistoriaPreviaDeCADeMama = nullptr;

    // Normal exam, BI-RADS, parenchymal pattern.
    QCheckBox *chbMamasNormais = nullptr;
    QRadioButton *rbMamasPredominioFibroglandular = nullptr;
    QRadioButton *rbMamasPredominioAdiposo = nullptr;
    QRadioButton *rbMamasSemPredominio = nullptr;
    QComboBox *cbUSMamasBIRADS = nullptr;

    // Implants.
    QCheckBox *chbMamasImplantesNormais = nullptr;
    QCheckBox *chbCitarTipodeImplante = nullptr;
    QComboBox *cbCitarTipoDeImplante = nullptr;
    QCheckBox *chbMamasImplantesDobras = nullptr;
    QComboBox *cbMamasImplantesDobras = nullptr;
    QCheckBox *chbMamasImplantesRoturaIntracapsular = nullptr;
    QComboBox *cbMamasProteseRoturaIntracapsularLado = nullptr;
    QCheckBox *chbMamasImplantesRoturaExtracapsular = nullptr;
    QComboBox *cbMamasProteseRoturaExtracapsularLado = nullptr;
    QCheckBox *chbMamasImplantesConteudoHeterogeneo = nullptr;
    QComboBox *cbMamasImplantesConteudoHeterogeneo = nullptr;

    // Surgeries.
    QCheckBox *chbMamasMastectomia = nullptr;
    QComboBox *cbMamasMastectomiaLado = nullptr;
    QCheckBox *chbMamasQuadrantectomia = nullptr;
    QComboBox *cbMamasQuadrantectomiaLado = nullptr;

    // Cysts.
    std::array<ControlesDoCisto, 4> Cistos;
    QCheckBox *chbMamasAglomeradoCistos = nullptr;
    QLabel *lblMedindoAglomeradoCistos = nullptr;
    CampoDeMedida *nudMamasAglomeradoCistos1 = nullptr;
    QLabel *lblXAglomeradoCistos = nullptr;
    CampoDeMedida *nudMamasAglomeradoCistos2 = nullptr;
    QLabel *lblUnidadeAglomeradoCistos = nullptr;
    QComboBox *cbMamasAglomeradoCistosLocal = nullptr;
    QComboBox *cbMamasAglomeradoCistosLado = nullptr;
    QCheckBox *chbMamasMultiplosCistos = nullptr;
    QComboBox *cbMamasMultiplosCistosLado = nullptr;
    QLabel *lblDeAteMultiplosCistos = nullptr;
    CampoDeMedida *nudMamasCistosMedida = nullptr;
    QLabel *lblUnidadeMultiplosCistos = nullptr;
    QComboBox *cbMamasMultiplosCistosLocalDoMaior = nullptr;
    QComboBox *cbMamasMultiplosCistosLadoDoMaior = nullptr;

    // Ductal ectasias, gynecomastia.
    QRadioButton *rbMamasEctasiasDuctaisAusentes = nullptr;
    QRadioButton *rbMamasEctasiasDuctaisAnecoicasDIR = nullptr;
    QRadioButton *rbMamasEctasiasDuctaisAnecoicasESQ = nullptr;
    QRadioButton *rbMamasEctasiasDuctaisAnecoicasBILAT = nullptr;
    QRadioButton *rbMamasEctasiasDuctaisHipoecogenicasDIR = nullptr;
    QRadioButton *rbMamasEctasiasDuctaisHipoecogenicasESQ = nullptr;
    QRadioButton *rbMamasEctasiasDuctaisHipoecogenicasBILAT = nullptr;
    QRadioButton *rbGinecomastiaNaoCitar = nullptr;
    QRadioButton *rbGinecomastiaAusente = nullptr;
    QRadioButton *rbGinecomastiaBilateral = nullptr;
    QRadioButton *rbGinecomastiaDireita = nullptr;
    QRadioButton *rbGinecomastiaEsquerda = nullptr;
    QRadioButton *rbPseudoginecomastia = nullptr;

    // Solid nodules.
    std::array<ControlesDoNodulo, 6> Nodulos;
    QCheckBox *chbMamasDescreverMultiplosNodulos = nullptr;
    QLabel *lblMedindoAte = nullptr;
    CampoDeMedida *nudMamasMultiplosNods1 = nullptr;
    QLabel *lblADireitaEAte = nullptr;
    CampoDeMedida *nudMamasMultiplosNods2 = nullptr;
    QLabel *lblAEsquerda = nullptr;
    QLabel *lblMultiplosNodsEcogenicidade = nullptr;
    QComboBox *cbMamasMultiplosNodsEcogenicidade = nullptr;
    QLabel *lblMultiplosNodsContornos = nullptr;
    QComboBox *cbMamasMultiplosNodsContornos = nullptr;
    QCheckBox *chbMamasMultiplosNodsOrientacao = nullptr;
    QComboBox *cbMamasMultiplosNodsOrientacao = nullptr;
    QCheckBox *cbMamasMultiplosNodsEfeitoAcustico = nullptr;
    QComboBox *cmbMamasMultiplosNodsEfeitoAcustico = nullptr;

    // Muscle planes, axillae, optional remarks.
    QCheckBox *chbMamasCitarPlanosMuscularesNormais = nullptr;
    QCheckBox *chbMamasCitarAxilas = nullptr;
    QRadioButton *rbMamasCitarAusenciaDeLinfonodomegalias = nullptr;
    QRadioButton *rbMamasCitarLinfonodosNormais = nullptr;
    QCheckBox *chbMamasRessaltarLimitacoesDoMetodo = nullptr;
    QCheckBox *chbMamasMamografiaNaoDisponivelParaEstudoDirigido = nullptr;
    QCheckBox *chbMamasAusenciaDeAchadosNaAreaDaQueixa = nullptr;
    QCheckBox *chbMamasAusenciaDeAchadosSubjacentesACicatriz = nullptr;
    QComboBox *cbMamasAusenciaDeAchadosSubjacentesACicatrizLado = nullptr;

    // Comparison with a previous exam.
    QRadioButton *rbNaoComparar3 = nullptr;
    QRadioButton *rbNaoDisponivel3 = nullptr;
    QRadioButton *rbInalterado3 = nullptr;
    QRadioButton *rbCistoConcordaComMamografia = nullptr;
    QRadioButton *rbNoduloConcordaComMamografia = nullptr;
    QRadioButton *rbCistoEstavel = nullptr;
    QRadioButton *rbNoduloEstavel = nullptr;
    QRadioButton *rbAlterado3 = nullptr;
    QCheckBox *chbCitarDataExameAnterior3 = nullptr;
    QDateEdit *dtpExameAnterior3 = nullptr;
    QCheckBox *chbCitarDataMamografiaCisto = nullptr;
    QDateEdit *dtpMamografiaCisto = nullptr;
    QCheckBox *chbCitarDataMamografiaNodulo = nullptr;
    QDateEdit *dtpMamografiaNodulo = nullptr;
    QCheckBox *chbCistoEstavelCitarData = nullptr;
    QDateEdit *dtpCistoEstavelData = nullptr;
    QCheckBox *chbNoduloEstavelCitarData = nullptr;
    QDateEdit *dtpNoduloEstavelData = nullptr;
    QPlainTextEdit *edtDescricaoAlteracoes3 = nullptr;
};
