#include "Forms_Compartilhados/ui/FormMamas.h"

#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/ListasDoFormularioMamas.h"
#include "Forms_Compartilhados/ui/CampoDeMedida.h"
#include "Forms_Compartilhados/ui/ControlesDeExame.h"
#include "Forms_Compartilhados/ui/FormConfigMamas.h"
#include "Forms_Compartilhados/ui/MontagemDeFormulario.h"
#include "Forms_Compartilhados/ui/PaineisRecolhiveis.h"
#include "Norv_RotinasGerais/ui/Controles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The measure fields start in centimetres, as designed; the first
// application of the settings puts them in the unit in use.
constexpr double BaseDeCisto = 0.4;
constexpr double BaseDeNodulo = 1.0;

} // namespace

TFormMamas::TFormMamas(ServicosDaJanelaPrincipal *servicos, DestinoDoLaudo *destino, QWidget *parent)
    : TFormDeExame(servicos, destino, parent) {
    setObjectName(QStringLiteral("FormMamas"));
    criaControles();
    ligaTratadores();
    FormCreate();
}

TFormMamas::~TFormMamas() = default;

void TFormMamas::criaControles() {
    criaPaineisDaEsquerda();
    criaPaineisDaDireita();
    montaMoldura(QStringLiteral("groupboxComparacao"), criaComparacao());

    // The designed state that creation and the handlers start from.
    for (QWidget *desligado :
         std::initializer_list<QWidget *>{chbMamasRotina,
                                          chbMamasHistFamiliarPositiva,
                                          chbMamasControleDeNodulo,
                                          chbMamasMastalgia,
                                          chbMamasControleDeCisto,
                                          chbMamasComplementoDeMamografia,
                                          chbHistoriaPreviaDeCADeMama,
                                          chbCitarTipodeImplante,
                                          cbCitarTipoDeImplante,
                                          cbMamasImplantesDobras,
                                          cbMamasProteseRoturaIntracapsularLado,
                                          cbMamasProteseRoturaExtracapsularLado,
                                          cbMamasImplantesConteudoHeterogeneo,
                                          cbMamasMastectomiaLado,
                                          cbMamasQuadrantectomiaLado,
                                          nudMamasAglomeradoCistos1,
                                          nudMamasAglomeradoCistos2,
                                          cbMamasAglomeradoCistosLocal,
                                          cbMamasAglomeradoCistosLado,
                                          cbMamasMultiplosCistosLado,
                                          nudMamasCistosMedida,
                                          cbMamasMultiplosCistosLocalDoMaior,
                                          cbMamasMultiplosCistosLadoDoMaior,
                                          lblMedindoAte,
                                          nudMamasMultiplosNods1,
                                          lblADireitaEAte,
                                          nudMamasMultiplosNods2,
                                          lblAEsquerda,
                                          lblMultiplosNodsEcogenicidade,
                                          cbMamasMultiplosNodsEcogenicidade,
                                          lblMultiplosNodsContornos,
                                          cbMamasMultiplosNodsContornos,
                                          chbMamasMultiplosNodsOrientacao,
                                          cbMamasMultiplosNodsOrientacao,
                                          cbMamasMultiplosNodsEfeitoAcustico,
                                          cmbMamasMultiplosNodsEfeitoAcustico,
                                          cbMamasAusenciaDeAchadosSubjacentesACicatrizLado,
                                          rbCistoConcordaComMamografia,
                                          rbNoduloConcordaComMamografia,
                                          rbCistoEstavel,
                                          rbNoduloEstavel,
                                          chbCitarDataExameAnterior3,
                                          dtpExameAnterior3,
                                          chbCitarDataMamografiaCisto,
                                          dtpMamografiaCisto,
                                          chbCitarDataMamografiaNodulo,
                                          dtpMamografiaNodulo,
                                          chbCistoEstavelCitarData,
                                          dtpCistoEstavelData,
                                          chbNoduloEstavelCitarData,
                                          dtpNoduloEstavelData,
                                          edtDescricaoAlteracoes3,
                                          lblMedindoAglomeradoCistos,
                                          lblXAglomeradoCistos,
                                          lblUnidadeAglomeradoCistos,
                                          lblDeAteMultiplosCistos,
                                          lblUnidadeMultiplosCistos})
        desligado->setEnabled(false);
    for (const ControlesDoCisto &c : Cistos)
        for (QWidget *desligado : std::initializer_list<QWidget *>{
                 c.cbCistoMamasEcogenicidade, c.lblMedindo, c.nudMamasCistoMedida, c.lblX,
                 c.nudMamasCistoMedida2, c.lblUnidade, c.cbMamasCistoLocal, c.cbMamasCistoLado})
            desligado->setEnabled(false);
    for (const ControlesDoNodulo &n : Nodulos)
        for (QWidget *desligado :
             std::initializer_list<QWidget *>{n.lblMede,
                                              n.nudMamasNoda,
                                              n.lblXa,
                                              n.nudMamasNodb,
                                              n.lblXb,
                                              n.nudMamasNodc,
                                              n.lblUnidade,
                                              n.chbDescreverDistMamiloEPeleNod,
                                              n.nudDistMamiloNod,
                                              n.lblDistMamilo,
                                              n.nudDistpeleNod,
                                              n.lblDistPele,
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
                                              n.chbMamasNodPossivelCistoDeConteudoEspesso})
            desligado->setEnabled(false);
    for (QAbstractButton *marcado : std::initializer_list<QAbstractButton *>{
             chbMamasRotina, chbMamasNormais, rbMamasSemPredominio, rbMamasEctasiasDuctaisAusentes,
             rbGinecomastiaNaoCitar, chbMamasCitarAxilas, rbMamasCitarAusenciaDeLinfonodomegalias,
             rbNaoComparar3})
        marcado->setChecked(true);
}

void TFormMamas::criaPaineisDaEsquerda() {
    // Exam reason.
    chbMamasDescreverMotivoDoExame = Cria_Opcao(QStringLiteral("chbMamasDescreverMotivoDoExame"),
                                                QStringLiteral("Descrever Motivo do Exame"));
    Em_Negrito(chbMamasDescreverMotivoDoExame);
    chbMamasRotina = Cria_Opcao(QStringLiteral("chbMamasRotina"), QStringLiteral("rotina"));
    chbMamasHistFamiliarPositiva = Cria_Opcao(QStringLiteral("chbMamasHistFamiliarPositiva"),
                                              QStringLiteral("história familiar positiva"));
    chbMamasControleDeNodulo =
        Cria_Opcao(QStringLiteral("chbMamasControleDeNodulo"), QStringLiteral("controle de nódulo"));
    chbMamasMastalgia = Cria_Opcao(QStringLiteral("chbMamasMastalgia"), QStringLiteral("mastalgia"));
    chbMamasControleDeCisto =
        Cria_Opcao(QStringLiteral("chbMamasControleDeCisto"), QStringLiteral("controle de cisto"));
    chbMamasComplementoDeMamografia = Cria_Opcao(QStringLiteral("chbMamasComplementoDeMamografia"),
                                                 QStringLiteral("complementação de mamografia"));
    chbHistoriaPreviaDeCADeMama = Cria_Opcao(QStringLiteral("chbHistoriaPreviaDeCADeMama"),
                                             QStringLiteral("história pregressa de neoplasia de mama"));
    {
        TCategoryPanel *painel = CategoryPanelGroupE->AdicionaPainel(QStringLiteral("Motivo do exame"),
                                                                     QStringLiteral("cpMotivoDoExame"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        disposicao->addWidget(chbMamasDescreverMotivoDoExame);
        auto *motivos = new QGridLayout;
        motivos->setVerticalSpacing(2);
        motivos->addWidget(chbMamasRotina, 0, 0);
        motivos->addWidget(chbMamasHistFamiliarPositiva, 0, 1);
        motivos->addWidget(chbMamasControleDeNodulo, 1, 0);
        motivos->addWidget(chbMamasMastalgia, 1, 1);
        motivos->addWidget(chbMamasControleDeCisto, 2, 0);
        motivos->addWidget(chbMamasComplementoDeMamografia, 2, 1);
        motivos->addWidget(chbHistoriaPreviaDeCADeMama, 3, 0, 1, 2);
        disposicao->addWidget(Recuado(motivos));
    }

    // Normal exam, parenchymal pattern, BI-RADS.
    chbMamasNormais = Cria_Opcao(QStringLiteral("chbMamasNormais"), QStringLiteral("Mamas normais"));
    Em_Negrito(chbMamasNormais);
    rbMamasPredominioFibroglandular = Cria_Escolha(QStringLiteral("rbMamasPredominioFibroglandular"),
                                                   QStringLiteral("predomínio de tecido fibroglandular"));
    rbMamasPredominioAdiposo =
        Cria_Escolha(QStringLiteral("rbMamasPredominioAdiposo"), QStringLiteral("substituição gordurosa"));
    rbMamasSemPredominio = Cria_Escolha(QStringLiteral("rbMamasSemPredominio"),
                                        QStringLiteral("distribuição habitual com ecotextura homogênea"));
    Grupo_de_Escolhas(this,
                      {rbMamasPredominioFibroglandular, rbMamasPredominioAdiposo, rbMamasSemPredominio});
    cbUSMamasBIRADS = Cria_Caixa(QStringLiteral("cbUSMamasBIRADS"), Categorias_BIRADS(),
                                 QStringLiteral("não citar"), TipoDeCaixa::Escolha);
    {
        TCategoryPanel *painel = CategoryPanelGroupE->AdicionaPainel(
            QStringLiteral("Exame normal, BI-RADS®, Padrão de substituição"),
            QStringLiteral("cpExameNormal"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        auto *normais = new QHBoxLayout;
        normais->addWidget(chbMamasNormais);
        normais->addStretch();
        normais->addWidget(Cria_Rotulo(QStringLiteral("BI-RADS®:")));
        normais->addWidget(cbUSMamasBIRADS);
        disposicao->addLayout(normais);
        auto *padrao = new QGroupBox(QStringLiteral("Padrão de substituição"));
        auto *escolhas = new QVBoxLayout(padrao);
        escolhas->setSpacing(2);
        escolhas->addWidget(rbMamasPredominioFibroglandular);
        escolhas->addWidget(rbMamasPredominioAdiposo);
        escolhas->addWidget(rbMamasSemPredominio);
        disposicao->addWidget(padrao);
    }

    // Implants.
    chbMamasImplantesNormais =
        Cria_Opcao(QStringLiteral("chbMamasImplantesNormais"), QStringLiteral("implantes sem anormalidades"));
    chbCitarTipodeImplante =
        Cria_Opcao(QStringLiteral("chbCitarTipodeImplante"), QStringLiteral("citar tipo:"));
    cbCitarTipoDeImplante = Cria_Caixa(QStringLiteral("cbCitarTipoDeImplante"), Tipos_de_Implante(),
                                       QStringLiteral("retroglandular"), TipoDeCaixa::SemTeclado);
    chbMamasImplantesDobras =
        Cria_Opcao(QStringLiteral("chbMamasImplantesDobras"), QStringLiteral("dobras do elastômero"));
    chbMamasImplantesRoturaIntracapsular = Cria_Opcao(QStringLiteral("chbMamasImplantesRoturaIntracapsular"),
                                                      QStringLiteral("rotura intracapsular "));
    chbMamasImplantesRoturaExtracapsular = Cria_Opcao(QStringLiteral("chbMamasImplantesRoturaExtracapsular"),
                                                      QStringLiteral("rotura extracapsular"));
    chbMamasImplantesConteudoHeterogeneo = Cria_Opcao(QStringLiteral("chbMamasImplantesConteudoHeterogeneo"),
                                                      QStringLiteral("conteúdo heterogêneo"));
    const auto ladoDoImplante = [](const char *nome) {
        return Cria_Caixa(QLatin1String(nome), Lados_do_Implante(), QStringLiteral("à direita"),
                          TipoDeCaixa::SemTeclado);
    };
    cbMamasImplantesDobras = ladoDoImplante("cbMamasImplantesDobras");
    cbMamasProteseRoturaIntracapsularLado = ladoDoImplante("cbMamasProteseRoturaIntracapsularLado");
    cbMamasProteseRoturaExtracapsularLado = ladoDoImplante("cbMamasProteseRoturaExtracapsularLado");
    cbMamasImplantesConteudoHeterogeneo = ladoDoImplante("cbMamasImplantesConteudoHeterogeneo");
    {
        TCategoryPanel *painel =
            CategoryPanelGroupE->AdicionaPainel(QStringLiteral("Implantes"), QStringLiteral("cpImplantes"));
        auto *grade = new QGridLayout(painel->Conteudo());
        grade->setContentsMargins(8, 6, 8, 8);
        grade->setVerticalSpacing(4);
        grade->addWidget(chbMamasImplantesNormais, 0, 0);
        grade->addLayout(Linha({chbCitarTipodeImplante, cbCitarTipoDeImplante}), 0, 1);
        const std::pair<QCheckBox *, QComboBox *> achados[] = {
            {chbMamasImplantesDobras, cbMamasImplantesDobras},
            {chbMamasImplantesRoturaIntracapsular, cbMamasProteseRoturaIntracapsularLado},
            {chbMamasImplantesRoturaExtracapsular, cbMamasProteseRoturaExtracapsularLado},
            {chbMamasImplantesConteudoHeterogeneo, cbMamasImplantesConteudoHeterogeneo}};
        int fila = 1;
        for (const auto &[achado, lado] : achados) {
            grade->addWidget(achado, fila, 0);
            grade->addLayout(Linha({lado}), fila, 1);
            ++fila;
        }
        grade->setColumnStretch(1, 1);
    }

    // Surgeries.
    chbMamasMastectomia = Cria_Opcao(QStringLiteral("chbMamasMastectomia"), QStringLiteral("mastectomia"));
    cbMamasMastectomiaLado = Cria_Caixa(QStringLiteral("cbMamasMastectomiaLado"), Lados_da_Mama(),
                                        QStringLiteral("direita"), TipoDeCaixa::SemTeclado);
    chbMamasQuadrantectomia =
        Cria_Opcao(QStringLiteral("chbMamasQuadrantectomia"), QStringLiteral("quadrantectomia"));
    cbMamasQuadrantectomiaLado =
        Cria_Caixa(QStringLiteral("cbMamasQuadrantectomiaLado"), Lados_da_Quadrantectomia(),
                   QStringLiteral("direita"), TipoDeCaixa::SemTeclado);
    {
        TCategoryPanel *painel =
            CategoryPanelGroupE->AdicionaPainel(QStringLiteral("Cirurgias"), QStringLiteral("cpCirurgias"));
        auto *grade = new QGridLayout(painel->Conteudo());
        grade->setContentsMargins(8, 6, 8, 8);
        grade->addWidget(chbMamasMastectomia, 0, 0);
        grade->addLayout(Linha({cbMamasMastectomiaLado}), 0, 1);
        grade->addWidget(chbMamasQuadrantectomia, 1, 0);
        grade->addLayout(Linha({cbMamasQuadrantectomiaLado}), 1, 1);
        grade->setColumnStretch(1, 1);
    }

    // Cysts, the cluster of microcysts, multiple simple cysts.
    {
        TCategoryPanel *painel =
            CategoryPanelGroupE->AdicionaPainel(QStringLiteral("Cistos"), QStringLiteral("cpCistos"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        for (int numero = 1; numero <= 4; ++numero)
            disposicao->addWidget(criaCisto(numero));

        const QStringList &locais = Locais_em_Quadrantes_Mamas();
        chbMamasAglomeradoCistos = Cria_Opcao(QStringLiteral("chbMamasAglomeradoCistos"),
                                              QStringLiteral("Agrupamento de microcistos"));
        lblMedindoAglomeradoCistos = Cria_Rotulo(QStringLiteral("medindo"));
        nudMamasAglomeradoCistos1 = Cria_Medida(QStringLiteral("nudMamasAglomeradoCistos1"), BaseDeCisto);
        lblXAglomeradoCistos = Cria_Rotulo(QStringLiteral("x"), QStringLiteral("lblXAglomeradoCistos"));
        nudMamasAglomeradoCistos2 = Cria_Medida(QStringLiteral("nudMamasAglomeradoCistos2"), BaseDeCisto);
        lblUnidadeAglomeradoCistos =
            Cria_Rotulo(QStringLiteral("cm"), QStringLiteral("lblUnidadeAglomeradoCistos"));
        cbMamasAglomeradoCistosLocal =
            Cria_Caixa(QStringLiteral("cbMamasAglomeradoCistosLocal"), locais, locais.first());
        cbMamasAglomeradoCistosLado =
            Cria_Caixa(QStringLiteral("cbMamasAglomeradoCistosLado"), Lados_da_Mama(),
                       QStringLiteral("direita"), TipoDeCaixa::SemTeclado);
        auto *aglomerado = new QGroupBox(QStringLiteral("Microcistos agrupados"));
        auto *disposicaoDoAglomerado = new QVBoxLayout(aglomerado);
        disposicaoDoAglomerado->setSpacing(4);
        disposicaoDoAglomerado->addLayout(
            Linha({chbMamasAglomeradoCistos, lblMedindoAglomeradoCistos, nudMamasAglomeradoCistos1,
                   lblXAglomeradoCistos, nudMamasAglomeradoCistos2, lblUnidadeAglomeradoCistos}));
        disposicaoDoAglomerado->addLayout(Linha({cbMamasAglomeradoCistosLocal, cbMamasAglomeradoCistosLado}));
        disposicao->addWidget(aglomerado);

        chbMamasMultiplosCistos =
            Cria_Opcao(QStringLiteral("chbMamasMultiplosCistos"), QStringLiteral("cistos simples"));
        cbMamasMultiplosCistosLado = Cria_Caixa(QStringLiteral("cbMamasMultiplosCistosLado"),
                                                Lados_dos_Multiplos_Cistos(), QStringLiteral("bilaterais"));
        lblDeAteMultiplosCistos = Cria_Rotulo(QStringLiteral("de até"));
        nudMamasCistosMedida = Cria_Medida(QStringLiteral("nudMamasCistosMedida"), BaseDeNodulo);
        lblUnidadeMultiplosCistos =
            Cria_Rotulo(QStringLiteral("cm, o maior deles"), QStringLiteral("lblUnidadeMultiplosCistos"));
        cbMamasMultiplosCistosLocalDoMaior =
            Cria_Caixa(QStringLiteral("cbMamasMultiplosCistosLocalDoMaior"), locais, locais.first());
        cbMamasMultiplosCistosLadoDoMaior =
            Cria_Caixa(QStringLiteral("cbMamasMultiplosCistosLadoDoMaior"), Lados_da_Mama(),
                       QStringLiteral("direita"), TipoDeCaixa::SemTeclado);
        auto *multiplos = new QGroupBox(QStringLiteral("Múltiplos cistos simples"));
        auto *disposicaoDosMultiplos = new QVBoxLayout(multiplos);
        disposicaoDosMultiplos->setSpacing(4);
        disposicaoDosMultiplos->addLayout(Linha({chbMamasMultiplosCistos, cbMamasMultiplosCistosLado}));
        disposicaoDosMultiplos->addLayout(
            Linha({lblDeAteMultiplosCistos, nudMamasCistosMedida, lblUnidadeMultiplosCistos}));
        disposicaoDosMultiplos->addLayout(
            Linha({cbMamasMultiplosCistosLocalDoMaior, cbMamasMultiplosCistosLadoDoMaior}));
        disposicao->addWidget(multiplos);
    }

    // Ductal ectasias.
    rbMamasEctasiasDuctaisAusentes =
        Cria_Escolha(QStringLiteral("rbMamasEctasiasDuctaisAusentes"), QStringLiteral("ausentes"));
    rbMamasEctasiasDuctaisAnecoicasDIR =
        Cria_Escolha(QStringLiteral("rbMamasEctasiasDuctaisAnecoicasDIR"),
                     QStringLiteral("presentes, de conteúdo anecogênico à DIREITA"));
    rbMamasEctasiasDuctaisAnecoicasESQ =
        Cria_Escolha(QStringLiteral("rbMamasEctasiasDuctaisAnecoicasESQ"),
                     QStringLiteral("presentes, de conteúdo anecogênico à ESQUERDA"));
    rbMamasEctasiasDuctaisAnecoicasBILAT =
        Cria_Escolha(QStringLiteral("rbMamasEctasiasDuctaisAnecoicasBILAT"),
                     QStringLiteral("presentes, de conteúdo anecogênico, bilaterais"));
    rbMamasEctasiasDuctaisHipoecogenicasDIR =
        Cria_Escolha(QStringLiteral("rbMamasEctasiasDuctaisHipoecogenicasDIR"),
                     QStringLiteral("presentes, de conteúdo espesso à DIREITA"));
    rbMamasEctasiasDuctaisHipoecogenicasESQ =
        Cria_Escolha(QStringLiteral("rbMamasEctasiasDuctaisHipoecogenicasESQ"),
                     QStringLiteral("presentes, de conteúdo espesso, à ESQUERDA"));
    rbMamasEctasiasDuctaisHipoecogenicasBILAT =
        Cria_Escolha(QStringLiteral("rbMamasEctasiasDuctaisHipoecogenicasBILAT"),
                     QStringLiteral("presentes, de conteúdo espesso, bilaterais"));
    Grupo_de_Escolhas(this, {rbMamasEctasiasDuctaisAusentes, rbMamasEctasiasDuctaisAnecoicasDIR,
                             rbMamasEctasiasDuctaisAnecoicasESQ, rbMamasEctasiasDuctaisAnecoicasBILAT,
                             rbMamasEctasiasDuctaisHipoecogenicasDIR, rbMamasEctasiasDuctaisHipoecogenicasESQ,
                             rbMamasEctasiasDuctaisHipoecogenicasBILAT});
    {
        TCategoryPanel *painel = CategoryPanelGroupE->AdicionaPainel(QStringLiteral("Ectasias ductais"),
                                                                     QStringLiteral("cpEctasias"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        disposicao->setSpacing(2);
        for (QRadioButton *botao :
             {rbMamasEctasiasDuctaisAusentes, rbMamasEctasiasDuctaisAnecoicasDIR,
              rbMamasEctasiasDuctaisAnecoicasESQ, rbMamasEctasiasDuctaisAnecoicasBILAT,
              rbMamasEctasiasDuctaisHipoecogenicasDIR, rbMamasEctasiasDuctaisHipoecogenicasESQ,
              rbMamasEctasiasDuctaisHipoecogenicasBILAT})
            disposicao->addWidget(botao);
    }

    // Gynecomastia.
    rbGinecomastiaNaoCitar =
        Cria_Escolha(QStringLiteral("rbGinecomastiaNaoCitar"), QStringLiteral("não citar"));
    rbGinecomastiaAusente = Cria_Escolha(QStringLiteral("rbGinecomastiaAusente"), QStringLiteral("ausente"));
    rbGinecomastiaBilateral =
        Cria_Escolha(QStringLiteral("rbGinecomastiaBilateral"), QStringLiteral("presente, BILATERAL"));
    rbGinecomastiaDireita =
        Cria_Escolha(QStringLiteral("rbGinecomastiaDireita"), QStringLiteral("presente, à DIREITA"));
    rbGinecomastiaEsquerda =
        Cria_Escolha(QStringLiteral("rbGinecomastiaEsquerda"), QStringLiteral("presente, à ESQUERDA"));
    rbPseudoginecomastia = Cria_Escolha(QStringLiteral("rbPseudoginecomastia"),
                                        QStringLiteral("pseudoginecomastia (tecido adiposo retroareolar)"));
    Grupo_de_Escolhas(this, {rbGinecomastiaNaoCitar, rbGinecomastiaAusente, rbGinecomastiaBilateral,
                             rbGinecomastiaDireita, rbGinecomastiaEsquerda, rbPseudoginecomastia});
    {
        TCategoryPanel *painel = CategoryPanelGroupE->AdicionaPainel(
            QStringLiteral("Ginecomastia (MAMA MASCULINA)"), QStringLiteral("cpGinecomastia"));
        auto *grade = new QGridLayout(painel->Conteudo());
        grade->setContentsMargins(8, 6, 8, 8);
        grade->setVerticalSpacing(2);
        grade->addWidget(rbGinecomastiaNaoCitar, 0, 0);
        grade->addWidget(rbGinecomastiaAusente, 0, 1);
        grade->addWidget(rbGinecomastiaBilateral, 1, 0);
        grade->addWidget(rbGinecomastiaDireita, 1, 1);
        grade->addWidget(rbGinecomastiaEsquerda, 2, 0);
        grade->addWidget(rbPseudoginecomastia, 3, 0, 1, 2);
        grade->setColumnStretch(1, 1);
    }
}

QGroupBox *TFormMamas::criaCisto(int numero) {
    ControlesDoCisto &c = Cistos[numero - 1];
    const QStringList &locais = Locais_em_Quadrantes_Mamas();
    c.chbMamasCisto = Cria_Opcao(Numerado("chbMamasCisto%1", numero), QStringLiteral("cisto de conteúdo "));
    // Pick-only: a content the report does not know would leave the cyst out
    // of the description while the conclusion still reports it.
    c.cbCistoMamasEcogenicidade =
        Cria_Caixa(Numerado("cbCistoMamas%1Ecogenicidade", numero), Conteudos_de_Cisto(),
                   QStringLiteral("anecogênico"), TipoDeCaixa::Escolha);
    c.lblMedindo = Cria_Rotulo(QStringLiteral("medindo"));
    c.nudMamasCistoMedida = Cria_Medida(Numerado("nudMamasCisto%1Medida", numero), BaseDeCisto);
    c.lblX = Cria_Rotulo(QStringLiteral("x"), Numerado("lblXCisto%1", numero));
    c.nudMamasCistoMedida2 = Cria_Medida(Numerado("nudMamasCisto%1Medida2", numero), BaseDeCisto);
    c.lblUnidade = Cria_Rotulo(QStringLiteral("cm"), Numerado("lblUnidadeCisto%1", numero));
    c.cbMamasCistoLocal = Cria_Caixa(Numerado("cbMamasCisto%1Local", numero), locais, locais.first());
    c.cbMamasCistoLado = Cria_Caixa(Numerado("cbMamasCisto%1Lado", numero), Lados_da_Mama(),
                                    QStringLiteral("direita"), TipoDeCaixa::SemTeclado);

    auto *grupo = new QGroupBox(Numerado("Cisto %1", numero));
    grupo->setObjectName(Numerado("gbCisto%1", numero));
    auto *disposicao = new QVBoxLayout(grupo);
    disposicao->setSpacing(4);
    disposicao->addLayout(Linha({c.chbMamasCisto, c.cbCistoMamasEcogenicidade}));
    disposicao->addLayout(
        Linha({c.lblMedindo, c.nudMamasCistoMedida, c.lblX, c.nudMamasCistoMedida2, c.lblUnidade}));
    disposicao->addLayout(Linha({c.cbMamasCistoLocal, c.cbMamasCistoLado}));
    return grupo;
}

void TFormMamas::criaPaineisDaDireita() {
    {
        TCategoryPanel *painel =
            CategoryPanelGroupD->AdicionaPainel(QStringLiteral("Nódulos"), QStringLiteral("cpNodulos"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        for (int numero = 1; numero <= 6; ++numero)
            disposicao->addWidget(criaNodulo(numero));

        chbMamasDescreverMultiplosNodulos = Cria_Opcao(QStringLiteral("chbMamasDescreverMultiplosNodulos"),
                                                       QStringLiteral("Descrever Múltiplos Nódulo Sólidos"));
        Em_Negrito(chbMamasDescreverMultiplosNodulos);
        lblMedindoAte = Cria_Rotulo(QStringLiteral("Medindo até "), QStringLiteral("lblMedindoAte"));
        nudMamasMultiplosNods1 = Cria_Medida(QStringLiteral("nudMamasMultiplosNods1"), BaseDeNodulo);
        lblADireitaEAte =
            Cria_Rotulo(QStringLiteral("cm à direita e até"), QStringLiteral("lblADireitaEAte"));
        nudMamasMultiplosNods2 = Cria_Medida(QStringLiteral("nudMamasMultiplosNods2"), BaseDeNodulo);
        lblAEsquerda = Cria_Rotulo(QStringLiteral("cm à esquerda"), QStringLiteral("lblAEsquerda"));
        lblMultiplosNodsEcogenicidade = Cria_Rotulo(QStringLiteral("ecogenicidade:"));
        cbMamasMultiplosNodsEcogenicidade =
            Cria_Caixa(QStringLiteral("cbMamasMultiplosNodsEcogenicidade"), Ecogenicidades_de_Nodulos(true),
                       Ecogenicidades_de_Nodulos(true).first());
        lblMultiplosNodsContornos = Cria_Rotulo(QStringLiteral("contornos:"));
        cbMamasMultiplosNodsContornos =
            Cria_Caixa(QStringLiteral("cbMamasMultiplosNodsContornos"), Contornos_de_Nodulos(true),
                       Contornos_de_Nodulos(true).first());
        chbMamasMultiplosNodsOrientacao = Cria_Opcao(QStringLiteral("chbMamasMultiplosNodsOrientacao"),
                                                     QStringLiteral("orientação espacial"));
        cbMamasMultiplosNodsOrientacao =
            Cria_Caixa(QStringLiteral("cbMamasMultiplosNodsOrientacao"), Orientacoes_de_Nodulo(true),
                       QStringLiteral("paralela à pele"));
        cbMamasMultiplosNodsEfeitoAcustico = Cria_Opcao(QStringLiteral("cbMamasMultiplosNodsEfeitoAcustico"),
                                                        QStringLiteral("efeito acústico"));
        cmbMamasMultiplosNodsEfeitoAcustico =
            Cria_Caixa(QStringLiteral("cmbMamasMultiplosNodsEfeitoAcustico"), Efeitos_Acusticos(),
                       QStringLiteral("atenuação"));

        auto *multiplos = new QGroupBox;
        multiplos->setObjectName(QStringLiteral("gbMultiplosNodulos"));
        auto *grade = new QGridLayout(multiplos);
        grade->setVerticalSpacing(4);
        grade->addWidget(chbMamasDescreverMultiplosNodulos, 0, 0, 1, 2);
        grade->addLayout(Linha({lblMedindoAte, nudMamasMultiplosNods1, lblADireitaEAte,
                                nudMamasMultiplosNods2, lblAEsquerda}),
                         1, 0, 1, 2);
        grade->addWidget(lblMultiplosNodsEcogenicidade, 2, 0);
        grade->addLayout(Linha({cbMamasMultiplosNodsEcogenicidade}), 2, 1);
        grade->addWidget(lblMultiplosNodsContornos, 3, 0);
        grade->addLayout(Linha({cbMamasMultiplosNodsContornos}), 3, 1);
        grade->addLayout(Linha({chbMamasMultiplosNodsOrientacao, cbMamasMultiplosNodsOrientacao}), 4, 0, 1,
                         2);
        grade->addLayout(Linha({cbMamasMultiplosNodsEfeitoAcustico, cmbMamasMultiplosNodsEfeitoAcustico}), 5,
                         0, 1, 2);
        grade->setColumnStretch(1, 1);
        disposicao->addWidget(multiplos);
    }

    chbMamasCitarPlanosMuscularesNormais = Cria_Opcao(QStringLiteral("chbMamasCitarPlanosMuscularesNormais"),
                                                      QStringLiteral("Citar planos musculares normais"));
    {
        TCategoryPanel *painel = CategoryPanelGroupD->AdicionaPainel(QStringLiteral("Planos musculares"),
                                                                     QStringLiteral("cpPlanosMusculares"));
        Coluna_do_Painel(painel->Conteudo())->addWidget(chbMamasCitarPlanosMuscularesNormais);
    }

    chbMamasCitarAxilas = Cria_Opcao(QStringLiteral("chbMamasCitarAxilas"), QStringLiteral("Citar axilas"));
    rbMamasCitarAusenciaDeLinfonodomegalias =
        Cria_Escolha(QStringLiteral("rbMamasCitarAusenciaDeLinfonodomegalias"),
                     QStringLiteral("frase de ausência de linfonodomegalias"));
    rbMamasCitarLinfonodosNormais = Cria_Escolha(QStringLiteral("rbMamasCitarLinfonodosNormais"),
                                                 QStringLiteral("frase de linfonodos normais"));
    Grupo_de_Escolhas(this, {rbMamasCitarAusenciaDeLinfonodomegalias, rbMamasCitarLinfonodosNormais});
    {
        TCategoryPanel *painel =
            CategoryPanelGroupD->AdicionaPainel(QStringLiteral("Axilas"), QStringLiteral("cpAxilas"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        disposicao->addWidget(chbMamasCitarAxilas);
        auto *frases = new QVBoxLayout;
        frases->setSpacing(2);
        frases->addWidget(rbMamasCitarAusenciaDeLinfonodomegalias);
        frases->addWidget(rbMamasCitarLinfonodosNormais);
        disposicao->addWidget(Recuado(frases));
    }

    chbMamasRessaltarLimitacoesDoMetodo =
        Cria_Opcao(QStringLiteral("chbMamasRessaltarLimitacoesDoMetodo"),
                   QStringLiteral("ressaltar limitação do método quando efetuado isoladamente"));
    chbMamasMamografiaNaoDisponivelParaEstudoDirigido =
        Cria_Opcao(QStringLiteral("chbMamasMamografiaNaoDisponivelParaEstudoDirigido"),
                   QStringLiteral("mamografia não disponível para exame dirigido"));
    chbMamasAusenciaDeAchadosNaAreaDaQueixa =
        Cria_Opcao(QStringLiteral("chbMamasAusenciaDeAchadosNaAreaDaQueixa"),
                   QStringLiteral("ausência de achados ultrassonográficos na área da queixa clínica"));
    chbMamasAusenciaDeAchadosSubjacentesACicatriz =
        Cria_Opcao(QStringLiteral("chbMamasAusenciaDeAchadosSubjacentesACicatriz"),
                   QStringLiteral("ausência de achados subjacentes à cicatriz na mama"));
    cbMamasAusenciaDeAchadosSubjacentesACicatrizLado =
        Cria_Caixa(QStringLiteral("cbMamasAusenciaDeAchadosSubjacentesACicatrizLado"), Lados_da_Mama(),
                   QStringLiteral("direita"), TipoDeCaixa::SemTeclado);
    {
        TCategoryPanel *painel = CategoryPanelGroupD->AdicionaPainel(QStringLiteral("Observações opcionais"),
                                                                     QStringLiteral("cpObservacoes"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        disposicao->setSpacing(2);
        disposicao->addWidget(chbMamasRessaltarLimitacoesDoMetodo);
        disposicao->addWidget(chbMamasMamografiaNaoDisponivelParaEstudoDirigido);
        disposicao->addWidget(chbMamasAusenciaDeAchadosNaAreaDaQueixa);
        disposicao->addLayout(Linha({chbMamasAusenciaDeAchadosSubjacentesACicatriz,
                                     cbMamasAusenciaDeAchadosSubjacentesACicatrizLado}));
    }
}

QGroupBox *TFormMamas::criaNodulo(int numero) {
    ControlesDoNodulo &n = Nodulos[numero - 1];
    const QStringList &locais = Locais_em_Quadrantes_Mamas();
    n.chbMamasDescreverNodulo = Cria_Opcao(Numerado("chbMamasDescreverNodulo%1", numero),
                                           Numerado("Descrever Nódulo Sólido %1", numero));
    Em_Negrito(n.chbMamasDescreverNodulo);
    n.lblMede = Cria_Rotulo(QStringLiteral("Mede:"));
    n.nudMamasNoda = Cria_Medida(Numerado("nudMamasNod%1a", numero), BaseDeNodulo);
    n.lblXa = Cria_Rotulo(QStringLiteral("x"));
    n.nudMamasNodb = Cria_Medida(Numerado("nudMamasNod%1b", numero), BaseDeNodulo);
    n.lblXb = Cria_Rotulo(QStringLiteral("x"));
    n.nudMamasNodc = Cria_Medida(Numerado("nudMamasNod%1c", numero), BaseDeNodulo);
    n.lblUnidade = Cria_Rotulo(QStringLiteral("cm"), Numerado("lblUnidadeNod%1", numero));
    n.chbDescreverDistMamiloEPeleNod =
        Cria_Opcao(Numerado("chbDescreverDistMamiloEPeleNod%1", numero), QStringLiteral("situado a"));
    n.nudDistMamiloNod = Cria_Medida(Numerado("nudDistMamiloNod%1", numero), BaseDeNodulo);
    n.lblDistMamilo = Cria_Rotulo(QStringLiteral("cm do mamilo e a"), Numerado("lblDistMamiloNod%1", numero));
    n.nudDistpeleNod = Cria_Medida(Numerado("nudDistpeleNod%1", numero), BaseDeNodulo);
    n.lblDistPele = Cria_Rotulo(QStringLiteral("cm da pele"), Numerado("lblDistPeleNod%1", numero));
    n.cbMamasNodLocal = Cria_Caixa(Numerado("cbMamasNod%1Local", numero), locais, locais.first());
    n.cbMamasNodLado = Cria_Caixa(Numerado("cbMamasNod%1Lado", numero), Lados_da_Mama(),
                                  QStringLiteral("direita"), TipoDeCaixa::SemTeclado);
    n.lblEcogenicidade = Cria_Rotulo(QStringLiteral("ecogenicidade:"));
    n.cbMamasNodEcogenicidade =
        Cria_Caixa(Numerado("cbMamasNod%1Ecogenicidade", numero), Ecogenicidades_de_Nodulo(true),
                   Ecogenicidades_de_Nodulo(true).first());
    n.lblContornos = Cria_Rotulo(QStringLiteral("contornos:"));
    n.cbMamasNodContornos = Cria_Caixa(Numerado("cbMamasNod%1Contornos", numero), Contornos_de_Nodulo(true),
                                       Contornos_de_Nodulo(true).first());
    n.chbMamasNodOrientacao =
        Cria_Opcao(Numerado("chbMamasNod%1Orientacao", numero), QStringLiteral("orientação espacial"));
    n.cbMamasNodOrientacao = Cria_Caixa(Numerado("cbMamasNod%1Orientacao", numero),
                                        Orientacoes_de_Nodulo(true), QStringLiteral("paralela à pele"));
    n.cbMamasNodEfeitoAcustico =
        Cria_Opcao(Numerado("cbMamasNod%1EfeitoAcustico", numero), QStringLiteral("efeito acústico"));
    n.cmbMamasNodEfeitoAcustico = Cria_Caixa(Numerado("cmbMamasNod%1EfeitoAcustico", numero),
                                             Efeitos_Acusticos(), QStringLiteral("atenuação"));
    n.chbMamasNodPossivelIlhota = Cria_Opcao(Numerado("chbMamasNod%1PossivelIlhota", numero),
                                             QStringLiteral("possível pseudonódulo (ilhota adiposa?)"));
    n.chbMamasNodPossivelCistoDeConteudoEspesso =
        Cria_Opcao(Numerado("chbMamasNod%1PossivelCistoDeConteudoEspesso", numero),
                   QStringLiteral("possível pseudonódulo (cisto de conteúdo espesso?)"));

    auto *grupo = new QGroupBox;
    grupo->setObjectName(Numerado("gbNodulo%1", numero));
    auto *grade = new QGridLayout(grupo);
    grade->setVerticalSpacing(4);
    grade->addWidget(n.chbMamasDescreverNodulo, 0, 0, 1, 2);
    grade->addWidget(n.lblMede, 1, 0);
    grade->addLayout(Linha({n.nudMamasNoda, n.lblXa, n.nudMamasNodb, n.lblXb, n.nudMamasNodc, n.lblUnidade}),
                     1, 1);
    grade->addWidget(n.chbDescreverDistMamiloEPeleNod, 2, 0);
    grade->addLayout(Linha({n.nudDistMamiloNod, n.lblDistMamilo, n.nudDistpeleNod, n.lblDistPele}), 2, 1);
    // The site and side read as one phrase: "no quadrante ... da mama" "direita".
    grade->addLayout(Linha({n.cbMamasNodLocal, n.cbMamasNodLado}), 3, 0, 1, 2);
    grade->addWidget(n.lblEcogenicidade, 4, 0);
    grade->addLayout(Linha({n.cbMamasNodEcogenicidade}), 4, 1);
    grade->addWidget(n.lblContornos, 5, 0);
    grade->addLayout(Linha({n.cbMamasNodContornos}), 5, 1);
    grade->addLayout(Linha({n.chbMamasNodOrientacao, n.cbMamasNodOrientacao}), 6, 0, 1, 2);
    grade->addLayout(Linha({n.cbMamasNodEfeitoAcustico, n.cmbMamasNodEfeitoAcustico}), 7, 0, 1, 2);
    grade->addWidget(n.chbMamasNodPossivelIlhota, 8, 0, 1, 2);
    grade->addWidget(n.chbMamasNodPossivelCistoDeConteudoEspesso, 9, 0, 1, 2);
    grade->setColumnStretch(1, 1);
    return grupo;
}

QWidget *TFormMamas::criaComparacao() {
    rbNaoComparar3 = Cria_Escolha(QStringLiteral("rbNaoComparar3"), QStringLiteral("não comparar"));
    rbNaoDisponivel3 =
        Cria_Escolha(QStringLiteral("rbNaoDisponivel3"), QStringLiteral("exame anterior não disponível"));
    rbInalterado3 = Cria_Escolha(QStringLiteral("rbInalterado3"),
                                 QStringLiteral("não houve modificações significativas"));
    rbCistoConcordaComMamografia =
        Cria_Escolha(QStringLiteral("rbCistoConcordaComMamografia"),
                     QStringLiteral("o cisto descrito é concordante com a mamografia"));
    rbNoduloConcordaComMamografia =
        Cria_Escolha(QStringLiteral("rbNoduloConcordaComMamografia"),
                     QStringLiteral("o nódulo descrito é concordante com a mamografia"));
    rbCistoEstavel = Cria_Escolha(QStringLiteral("rbCistoEstavel"),
                                  QStringLiteral("o cisto descrito encontra-se estável"));
    rbNoduloEstavel = Cria_Escolha(QStringLiteral("rbNoduloEstavel"),
                                   QStringLiteral("o nódulo descrito encontra-se estável"));
    rbAlterado3 = Cria_Escolha(QStringLiteral("rbAlterado3"),
                               QStringLiteral("observou-se:  (descreva as modificações no espaço abaixo)"));
    Grupo_de_Escolhas(this, {rbNaoComparar3, rbNaoDisponivel3, rbInalterado3, rbCistoConcordaComMamografia,
                             rbNoduloConcordaComMamografia, rbCistoEstavel, rbNoduloEstavel, rbAlterado3});
    chbCitarDataExameAnterior3 =
        Cria_Opcao(QStringLiteral("chbCitarDataExameAnterior3"), QStringLiteral("citar data:"));
    dtpExameAnterior3 = Cria_Campo_de_Data(QStringLiteral("dtpExameAnterior3"));
    chbCitarDataMamografiaCisto =
        Cria_Opcao(QStringLiteral("chbCitarDataMamografiaCisto"), QStringLiteral("citar data:"));
    dtpMamografiaCisto = Cria_Campo_de_Data(QStringLiteral("dtpMamografiaCisto"));
    chbCitarDataMamografiaNodulo =
        Cria_Opcao(QStringLiteral("chbCitarDataMamografiaNodulo"), QStringLiteral("citar data:"));
    dtpMamografiaNodulo = Cria_Campo_de_Data(QStringLiteral("dtpMamografiaNodulo"));
    chbCistoEstavelCitarData =
        Cria_Opcao(QStringLiteral("chbCistoEstavelCitarData"), QStringLiteral("citar data do ex. anterior:"));
    dtpCistoEstavelData = Cria_Campo_de_Data(QStringLiteral("dtpCistoEstavelData"));
    chbNoduloEstavelCitarData = Cria_Opcao(QStringLiteral("chbNoduloEstavelCitarData"),
                                           QStringLiteral("citar data do ex. anterior:"));
    dtpNoduloEstavelData = Cria_Campo_de_Data(QStringLiteral("dtpNoduloEstavelData"));
    edtDescricaoAlteracoes3 = new QPlainTextEdit;
    edtDescricaoAlteracoes3->setObjectName(QStringLiteral("edtDescricaoAlteracoes3"));
    edtDescricaoAlteracoes3->setTabChangesFocus(true);
    edtDescricaoAlteracoes3->setFixedHeight(edtDescricaoAlteracoes3->fontMetrics().lineSpacing() * 4 + 12);

    auto *conteudo = new QWidget;
    auto *grade = new QGridLayout(conteudo);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setVerticalSpacing(2);
    grade->setHorizontalSpacing(10);
    grade->addWidget(rbNaoComparar3, 0, 0);
    grade->addWidget(rbNaoDisponivel3, 1, 0);
    const std::tuple<QRadioButton *, QCheckBox *, QDateEdit *> datadas[] = {
        {rbInalterado3, chbCitarDataExameAnterior3, dtpExameAnterior3},
        {rbCistoConcordaComMamografia, chbCitarDataMamografiaCisto, dtpMamografiaCisto},
        {rbNoduloConcordaComMamografia, chbCitarDataMamografiaNodulo, dtpMamografiaNodulo},
        {rbCistoEstavel, chbCistoEstavelCitarData, dtpCistoEstavelData},
        {rbNoduloEstavel, chbNoduloEstavelCitarData, dtpNoduloEstavelData}};
    int fila = 2;
    for (const auto &[botao, citar, quando] : datadas) {
        grade->addWidget(botao, fila, 0);
        grade->addWidget(citar, fila, 1);
        grade->addWidget(quando, fila, 2);
        ++fila;
    }
    grade->addWidget(rbAlterado3, fila++, 0, 1, 3);
    grade->addWidget(edtDescricaoAlteracoes3, fila, 0, 1, 3);
    grade->setColumnStretch(3, 1);
    return conteudo;
}

void TFormMamas::ConfiguraesUSdeMamas1Click(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal) {
    TFormConfigMamas::Executa(servicos, janelaPrincipal);
}

void TFormMamas::lblConfiguracoesClick() {
    ConfiguraesUSdeMamas1Click(servicos_, window());
}
