#pragma once

#include <QDate>
#include <QString>

#include <array>

// The findings of one breast ultrasound exam, as the report generator reads
// them from the findings form (TFormMamas::coletaAchados): plain values, no
// widgets. Every field bears the name of the control it comes from (for the
// four cysts and six nodules, without the lesion's number: Cistos[0] is cyst
// 1) and holds what the generator reads of that control: the shown text of a
// combo box or a measure field (measures in the form's unit, as shown), the
// checked state of a check box or radio button, the date of a date picker,
// the memo's text, and whether a second cyst measure is shown (it counts only
// then). Site texts are held without blanks at their ends.
//
// "Mamas normais" (chbMamasNormais) and rbMamasCitarLinfonodosNormais are not
// here: the report decides a normal exam from the findings themselves, and
// the second axilla button only stands for the first one's absence.
//
// A value made without arguments is the form after a reset with the default
// settings (millimetres, "quadrantes+horas", BI-RADS vocabulary, one cyst
// measure, axillae cited, no exam reason).

struct CistoMamas {
    bool chbMamasCisto = false;
    QString cbCistoMamasEcogenicidade = QStringLiteral("anecogênico"); // or "hipoecogênico"
    QString nudMamasCistoMedida = QStringLiteral("4");
    QString nudMamasCistoMedida2 = QStringLiteral("4");
    bool nudMamasCistoMedida2Visivel = false;
    QString cbMamasCistoLocal = QStringLiteral("à 1 hora da mama");
    QString cbMamasCistoLado = QStringLiteral("direita");

    bool operator==(const CistoMamas &) const = default;
};

struct NoduloMamas {
    bool chbMamasDescreverNodulo = false;
    QString nudMamasNoda = QStringLiteral("10");
    QString nudMamasNodb = QStringLiteral("10");
    QString nudMamasNodc = QStringLiteral("10");
    bool chbDescreverDistMamiloEPeleNod = false;
    QString nudDistMamiloNod = QStringLiteral("10");
    QString nudDistpeleNod = QStringLiteral("10");
    QString cbMamasNodLocal = QStringLiteral("à 1 hora da mama");
    QString cbMamasNodLado = QStringLiteral("direita");
    QString cbMamasNodEcogenicidade = QStringLiteral("hipoecogênico");
    QString cbMamasNodContornos = QStringLiteral("oval, circunscrito");
    bool chbMamasNodOrientacao = false;
    QString cbMamasNodOrientacao = QStringLiteral("paralela à pele");
    bool cbMamasNodEfeitoAcustico = false; // a check box despite its name
    QString cmbMamasNodEfeitoAcustico = QStringLiteral("atenuação");
    bool chbMamasNodPossivelIlhota = false;
    bool chbMamasNodPossivelCistoDeConteudoEspesso = false;

    bool operator==(const NoduloMamas &) const = default;
};

struct AchadosMamas {
    // Exam reason.
    bool chbMamasDescreverMotivoDoExame = false;
    bool chbMamasRotina = true;
    bool chbMamasHistFamiliarPositiva = false;
    bool chbMamasControleDeNodulo = false;
    bool chbMamasMastalgia = false;
    bool chbMamasControleDeCisto = false;
    bool chbMamasComplementoDeMamografia = false;
    bool chbHistoriaPreviaDeCADeMama = false;

    // Parenchymal pattern (one group) and BI-RADS category.
    bool rbMamasPredominioFibroglandular = false;
    bool rbMamasPredominioAdiposo = false;
    bool rbMamasSemPredominio = true;
    QString cbUSMamasBIRADS = QStringLiteral("não citar");

    // Implants.
    bool chbMamasImplantesNormais = false;
    bool chbCitarTipodeImplante = false;
    QString cbCitarTipoDeImplante = QStringLiteral("retroglandular");
    bool chbMamasImplantesDobras = false;
    QString cbMamasImplantesDobras = QStringLiteral("à direita");
    bool chbMamasImplantesRoturaIntracapsular = false;
    QString cbMamasProteseRoturaIntracapsularLado = QStringLiteral("à direita");
    bool chbMamasImplantesRoturaExtracapsular = false;
    QString cbMamasProteseRoturaExtracapsularLado = QStringLiteral("à direita");
    bool chbMamasImplantesConteudoHeterogeneo = false;
    QString cbMamasImplantesConteudoHeterogeneo = QStringLiteral("à direita");

    // Surgeries.
    bool chbMamasMastectomia = false;
    QString cbMamasMastectomiaLado = QStringLiteral("direita");
    bool chbMamasQuadrantectomia = false;
    QString cbMamasQuadrantectomiaLado = QStringLiteral("direita"); // or "esquerda", "bilateral"

    // Cysts 1 to 4, the cluster of microcysts, multiple simple cysts.
    std::array<CistoMamas, 4> Cistos;
    bool chbMamasAglomeradoCistos = false;
    QString nudMamasAglomeradoCistos1 = QStringLiteral("4");
    QString nudMamasAglomeradoCistos2 = QStringLiteral("4");
    bool nudMamasAglomeradoCistos2Visivel = false;
    QString cbMamasAglomeradoCistosLocal = QStringLiteral("à 1 hora da mama");
    QString cbMamasAglomeradoCistosLado = QStringLiteral("direita");
    bool chbMamasMultiplosCistos = false;
    QString cbMamasMultiplosCistosLado = QStringLiteral("bilaterais");
    QString nudMamasCistosMedida = QStringLiteral("10");
    QString cbMamasMultiplosCistosLocalDoMaior = QStringLiteral("à 1 hora da mama");
    QString cbMamasMultiplosCistosLadoDoMaior = QStringLiteral("direita");

    // Ductal ectasias (one group).
    bool rbMamasEctasiasDuctaisAusentes = true;
    bool rbMamasEctasiasDuctaisAnecoicasDIR = false;
    bool rbMamasEctasiasDuctaisAnecoicasESQ = false;
    bool rbMamasEctasiasDuctaisAnecoicasBILAT = false;
    bool rbMamasEctasiasDuctaisHipoecogenicasDIR = false;
    bool rbMamasEctasiasDuctaisHipoecogenicasESQ = false;
    bool rbMamasEctasiasDuctaisHipoecogenicasBILAT = false;

    // Gynecomastia (one group).
    bool rbGinecomastiaNaoCitar = true;
    bool rbGinecomastiaAusente = false;
    bool rbGinecomastiaBilateral = false;
    bool rbGinecomastiaDireita = false;
    bool rbGinecomastiaEsquerda = false;
    bool rbPseudoginecomastia = false;

    // Solid nodules 1 to 6, multiple solid nodules.
    std::array<NoduloMamas, 6> Nodulos;
    bool chbMamasDescreverMultiplosNodulos = false;
    QString nudMamasMultiplosNods1 = QStringLiteral("10"); // largest on the right
    QString nudMamasMultiplosNods2 = QStringLiteral("10"); // largest on the left
    QString cbMamasMultiplosNodsEcogenicidade = QStringLiteral("hipoecogênicos");
    QString cbMamasMultiplosNodsContornos = QStringLiteral("ovais, circunscritos");
    bool chbMamasMultiplosNodsOrientacao = false;
    QString cbMamasMultiplosNodsOrientacao = QStringLiteral("paralela à pele");
    bool cbMamasMultiplosNodsEfeitoAcustico = false; // a check box despite its name
    QString cmbMamasMultiplosNodsEfeitoAcustico = QStringLiteral("atenuação");

    // Muscle planes, axillae.
    bool chbMamasCitarPlanosMuscularesNormais = false;
    bool chbMamasCitarAxilas = true;
    bool rbMamasCitarAusenciaDeLinfonodomegalias = true;

    // Optional remarks.
    bool chbMamasRessaltarLimitacoesDoMetodo = false;
    bool chbMamasMamografiaNaoDisponivelParaEstudoDirigido = false;
    bool chbMamasAusenciaDeAchadosNaAreaDaQueixa = false;
    bool chbMamasAusenciaDeAchadosSubjacentesACicatriz = false;
    QString cbMamasAusenciaDeAchadosSubjacentesACicatrizLado = QStringLiteral("direita");

    // Comparison with a previous exam (one group of eight) and its details.
    bool rbNaoComparar3 = true;
    bool rbNaoDisponivel3 = false;
    bool rbInalterado3 = false;
    bool rbCistoConcordaComMamografia = false;
    bool rbNoduloConcordaComMamografia = false;
    bool rbCistoEstavel = false;
    bool rbNoduloEstavel = false;
    bool rbAlterado3 = false;
    bool chbCitarDataExameAnterior3 = false;
    QDate dtpExameAnterior3 = Data_Padrao_de_Exame_Anterior();
    bool chbCitarDataMamografiaCisto = false;
    QDate dtpMamografiaCisto = Data_Padrao_de_Exame_Anterior();
    bool chbCitarDataMamografiaNodulo = false;
    QDate dtpMamografiaNodulo = Data_Padrao_de_Exame_Anterior();
    bool chbCistoEstavelCitarData = false;
    QDate dtpCistoEstavelData = Data_Padrao_de_Exame_Anterior();
    bool chbNoduloEstavelCitarData = false;
    QDate dtpNoduloEstavelData = Data_Padrao_de_Exame_Anterior();
    QString edtDescricaoAlteracoes3;

    // The date the comparison's pickers start from: 180 days before today.
    static QDate Data_Padrao_de_Exame_Anterior() { return QDate::currentDate().addDays(-180); }

    bool operator==(const AchadosMamas &) const = default;
};
