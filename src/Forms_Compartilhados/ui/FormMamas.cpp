#include "Forms_Compartilhados/ui/FormMamas.h"

#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/ListasDoFormularioMamas.h"
#include "Forms_Compartilhados/ui/CampoDeMedida.h"
#include "Forms_Compartilhados/ui/ControlesDeExame.h"
#include "Forms_Compartilhados/ui/FormConfigMamas.h"
#include "Forms_Compartilhados/ui/PaineisRecolhiveis.h"
#include "Forms_Compartilhados/ui/RolagemPelaRoda.h"
#include "Norv_RotinasGerais/ui/Controles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The measure fields start in centimetres, as designed; the first
// application of the settings puts them in the unit in use.
constexpr double BaseDeCisto = 0.4;
constexpr double BaseDeNodulo = 1.0;

template <typename T> T *cria(const QString &nome, const QString &texto = {}) {
    auto *controle = new T(texto);
    controle->setObjectName(nome);
    return controle;
}

QCheckBox *opcao(const QString &nome, const QString &texto) {
    return cria<QCheckBox>(nome, texto);
}

QRadioButton *escolha(const QString &nome, const QString &texto) {
    return cria<QRadioButton>(nome, texto);
}

QLabel *rotulo(const QString &texto, const QString &nome = {}) {
    auto *r = new QLabel(texto);
    if (!nome.isEmpty())
        r->setObjectName(nome);
    return r;
}

CampoDeMedida *medida(const QString &nome, double base) {
    auto *campo = new CampoDeMedida(base);
    campo->setObjectName(nome);
    return campo;
}

QComboBox *caixa(const QString &nome, const QStringList &itens, const QString &texto,
                 TipoDeCaixa tipo = TipoDeCaixa::Editavel) {
    return Cria_Caixa(nome.toLatin1().constData(), itens, texto, tipo);
}

// Widgets side by side, kept to the left.
QHBoxLayout *linha(std::initializer_list<QWidget *> controles) {
    auto *disposicao = new QHBoxLayout;
    disposicao->setSpacing(4);
    for (QWidget *controle : controles)
        disposicao->addWidget(controle);
    disposicao->addStretch();
    return disposicao;
}

QWidget *recuado(QLayout *disposicao) {
    auto *bloco = new QWidget;
    bloco->setLayout(disposicao);
    disposicao->setContentsMargins(20, 0, 0, 0);
    return bloco;
}

QButtonGroup *grupoDeEscolhas(QObject *dono, std::initializer_list<QRadioButton *> botoes) {
    auto *grupo = new QButtonGroup(dono);
    for (QRadioButton *botao : botoes)
        grupo->addButton(botao);
    return grupo;
}

QVBoxLayout *coluna(QWidget *conteudo) {
    auto *disposicao = new QVBoxLayout(conteudo);
    disposicao->setContentsMargins(8, 6, 8, 8);
    disposicao->setSpacing(4);
    return disposicao;
}

void negrito(QWidget *controle) {
    QFont fonte = controle->font();
    fonte.setBold(true);
    controle->setFont(fonte);
}

QDateEdit *campoDeData(const QString &nome) {
    auto *campo = new QDateEdit;
    campo->setObjectName(nome);
    campo->setCalendarPopup(true);
    campo->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    Roda_Somente_com_Foco(campo);
    return campo;
}

QString numerado(const char *modelo, int numero) {
    return QString::fromUtf8(modelo).arg(numero);
}

} // namespace

TFormMamas::TFormMamas(ServicosDaJanelaPrincipal *servicos, QWidget *parent)
    : QWidget(parent), servicos_(servicos), entrega_(Entrega_Padrao_do_Exame()) {
    setObjectName(QStringLiteral("FormMamas"));
    criaControles();
    ligaTratadores();
    FormCreate();
}

TFormMamas::~TFormMamas() = default;

void TFormMamas::criaControles() {
    CategoryPanelGroupE = new TCategoryPanelGroup;
    CategoryPanelGroupE->setObjectName(QStringLiteral("CategoryPanelGroupE"));
    CategoryPanelGroupD = new TCategoryPanelGroup;
    CategoryPanelGroupD->setObjectName(QStringLiteral("CategoryPanelGroupD"));
    criaPaineisDaEsquerda();
    criaPaineisDaDireita();

    // Both columns as wide as the wider one, side by side, in the middle of
    // the scroll box when the window is wider.
    const int largura =
        qMax(CategoryPanelGroupE->sizeHint().width(), CategoryPanelGroupD->sizeHint().width());
    CategoryPanelGroupE->setFixedWidth(largura);
    CategoryPanelGroupD->setFixedWidth(largura);
    JvPanel1 = new QWidget;
    JvPanel1->setObjectName(QStringLiteral("JvPanel1"));
    auto *colunas = new QHBoxLayout(JvPanel1);
    colunas->setContentsMargins(6, 6, 6, 6);
    colunas->setSpacing(8);
    colunas->addStretch();
    colunas->addWidget(CategoryPanelGroupE, 0, Qt::AlignTop);
    colunas->addWidget(CategoryPanelGroupD, 0, Qt::AlignTop);
    colunas->addStretch();

    ScrollBox = new QScrollArea;
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setWidgetResizable(true);
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBox->setFocusPolicy(Qt::StrongFocus);
    ScrollBox->setWidget(JvPanel1);
    Rola_Pela_Roda(ScrollBox);

    criaBotoes();
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(btnReiniciar);
    botoes->addWidget(btnFecharTodosPaineis);
    botoes->addWidget(btnExpandirTodosPaineis);
    botoes->addWidget(btnComparacaoComExameAnterior);
    botoes->addStretch();
    botoes->addWidget(lblConfiguracoes);
    botoes->addWidget(btnGerarLaudo);

    auto *janela = new QVBoxLayout(this);
    janela->setContentsMargins(4, 4, 4, 4);
    janela->addWidget(ScrollBox, 1);
    janela->addLayout(botoes);

    // The comparison floats over the bottom of the scroll box when asked for.
    gbComparacao = new TCategoryPanelGroup(this);
    gbComparacao->setObjectName(QStringLiteral("gbComparacao"));
    gbComparacao->setAutoFillBackground(true);
    auto *sombra = new QGraphicsDropShadowEffect(gbComparacao);
    sombra->setBlurRadius(16);
    sombra->setOffset(0, 2);
    gbComparacao->setGraphicsEffect(sombra);
    groupboxComparacao = gbComparacao->AdicionaPainel(QStringLiteral("Comparação com exame anterior"),
                                                      QStringLiteral("groupboxComparacao"));
    auto *disposicaoDaComparacao = new QVBoxLayout(groupboxComparacao->Conteudo());
    disposicaoDaComparacao->setContentsMargins(8, 6, 8, 8);
    disposicaoDaComparacao->addWidget(criaComparacao());
    gbComparacao->hide();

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
    chbMamasDescreverMotivoDoExame =
        opcao(QStringLiteral("chbMamasDescreverMotivoDoExame"), QStringLiteral("Descrever Motivo do Exame"));
    negrito(chbMamasDescreverMotivoDoExame);
    chbMamasRotina = opcao(QStringLiteral("chbMamasRotina"), QStringLiteral("rotina"));
    chbMamasHistFamiliarPositiva =
        opcao(QStringLiteral("chbMamasHistFamiliarPositiva"), QStringLiteral("história familiar positiva"));
    chbMamasControleDeNodulo =
        opcao(QStringLiteral("chbMamasControleDeNodulo"), QStringLiteral("controle de nódulo"));
    chbMamasMastalgia = opcao(QStringLiteral("chbMamasMastalgia"), QStringLiteral("mastalgia"));
    chbMamasControleDeCisto =
        opcao(QStringLiteral("chbMamasControleDeCisto"), QStringLiteral("controle de cisto"));
    chbMamasComplementoDeMamografia = opcao(QStringLiteral("chbMamasComplementoDeMamografia"),
                                            QStringLiteral("complementação de mamografia"));
    chbHistoriaPreviaDeCADeMama = opcao(QStringLiteral("chbHistoriaPreviaDeCADeMama"),
                                        QStringLiteral("história pregressa de neoplasia de mama"));
    {
        TCategoryPanel *painel = CategoryPanelGroupE->AdicionaPainel(QStringLiteral("Motivo do exame"),
                                                                     QStringLiteral("cpMotivoDoExame"));
        QVBoxLayout *disposicao = coluna(painel->Conteudo());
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
        disposicao->addWidget(recuado(motivos));
    }

    // Normal exam, parenchymal pattern, BI-RADS.
    chbMamasNormais = opcao(QStringLiteral("chbMamasNormais"), QStringLiteral("Mamas normais"));
    negrito(chbMamasNormais);
    rbMamasPredominioFibroglandular = escolha(QStringLiteral("rbMamasPredominioFibroglandular"),
                                              QStringLiteral("predomínio de tecido fibroglandular"));
    rbMamasPredominioAdiposo =
        escolha(QStringLiteral("rbMamasPredominioAdiposo"), QStringLiteral("substituição gordurosa"));
    rbMamasSemPredominio = escolha(QStringLiteral("rbMamasSemPredominio"),
                                   QStringLiteral("distribuição habitual com ecotextura homogênea"));
    grupoDeEscolhas(this, {rbMamasPredominioFibroglandular, rbMamasPredominioAdiposo, rbMamasSemPredominio});
    cbUSMamasBIRADS = caixa(QStringLiteral("cbUSMamasBIRADS"), Categorias_BIRADS(),
                            QStringLiteral("não citar"), TipoDeCaixa::Escolha);
    {
        TCategoryPanel *painel = CategoryPanelGroupE->AdicionaPainel(
            QStringLiteral("Exame normal, BI-RADS®, Padrão de substituição"),
            QStringLiteral("cpExameNormal"));
        QVBoxLayout *disposicao = coluna(painel->Conteudo());
        auto *normais = new QHBoxLayout;
        normais->addWidget(chbMamasNormais);
        normais->addStretch();
        normais->addWidget(rotulo(QStringLiteral("BI-RADS®:")));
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
        opcao(QStringLiteral("chbMamasImplantesNormais"), QStringLiteral("implantes sem anormalidades"));
    chbCitarTipodeImplante = opcao(QStringLiteral("chbCitarTipodeImplante"), QStringLiteral("citar tipo:"));
    cbCitarTipoDeImplante = caixa(QStringLiteral("cbCitarTipoDeImplante"), Tipos_de_Implante(),
                                  QStringLiteral("retroglandular"), TipoDeCaixa::SemTeclado);
    chbMamasImplantesDobras =
        opcao(QStringLiteral("chbMamasImplantesDobras"), QStringLiteral("dobras do elastômero"));
    chbMamasImplantesRoturaIntracapsular = opcao(QStringLiteral("chbMamasImplantesRoturaIntracapsular"),
                                                 QStringLiteral("rotura intracapsular "));
    chbMamasImplantesRoturaExtracapsular =
        opcao(QStringLiteral("chbMamasImplantesRoturaExtracapsular"), QStringLiteral("rotura extracapsular"));
    chbMamasImplantesConteudoHeterogeneo =
        opcao(QStringLiteral("chbMamasImplantesConteudoHeterogeneo"), QStringLiteral("conteúdo heterogêneo"));
    const auto ladoDoImplante = [](const char *nome) {
        return caixa(QLatin1String(nome), Lados_do_Implante(), QStringLiteral("à direita"),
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
        grade->addLayout(linha({chbCitarTipodeImplante, cbCitarTipoDeImplante}), 0, 1);
        const std::pair<QCheckBox *, QComboBox *> achados[] = {
            {chbMamasImplantesDobras, cbMamasImplantesDobras},
            {chbMamasImplantesRoturaIntracapsular, cbMamasProteseRoturaIntracapsularLado},
            {chbMamasImplantesRoturaExtracapsular, cbMamasProteseRoturaExtracapsularLado},
            {chbMamasImplantesConteudoHeterogeneo, cbMamasImplantesConteudoHeterogeneo}};
        int fila = 1;
        for (const auto &[achado, lado] : achados) {
            grade->addWidget(achado, fila, 0);
            grade->addLayout(linha({lado}), fila, 1);
            ++fila;
        }
        grade->setColumnStretch(1, 1);
    }

    // Surgeries.
    chbMamasMastectomia = opcao(QStringLiteral("chbMamasMastectomia"), QStringLiteral("mastectomia"));
    cbMamasMastectomiaLado = caixa(QStringLiteral("cbMamasMastectomiaLado"), Lados_da_Mama(),
                                   QStringLiteral("direita"), TipoDeCaixa::SemTeclado);
    chbMamasQuadrantectomia =
        opcao(QStringLiteral("chbMamasQuadrantectomia"), QStringLiteral("quadrantectomia"));
    cbMamasQuadrantectomiaLado =
        caixa(QStringLiteral("cbMamasQuadrantectomiaLado"), Lados_da_Quadrantectomia(),
              QStringLiteral("direita"), TipoDeCaixa::SemTeclado);
    {
        TCategoryPanel *painel =
            CategoryPanelGroupE->AdicionaPainel(QStringLiteral("Cirurgias"), QStringLiteral("cpCirurgias"));
        auto *grade = new QGridLayout(painel->Conteudo());
        grade->setContentsMargins(8, 6, 8, 8);
        grade->addWidget(chbMamasMastectomia, 0, 0);
        grade->addLayout(linha({cbMamasMastectomiaLado}), 0, 1);
        grade->addWidget(chbMamasQuadrantectomia, 1, 0);
        grade->addLayout(linha({cbMamasQuadrantectomiaLado}), 1, 1);
        grade->setColumnStretch(1, 1);
    }

    // Cysts, the cluster of microcysts, multiple simple cysts.
    {
        TCategoryPanel *painel =
            CategoryPanelGroupE->AdicionaPainel(QStringLiteral("Cistos"), QStringLiteral("cpCistos"));
        QVBoxLayout *disposicao = coluna(painel->Conteudo());
        for (int numero = 1; numero <= 4; ++numero)
            disposicao->addWidget(criaCisto(numero));

        const QStringList &locais = Locais_em_Quadrantes_Mamas();
        chbMamasAglomeradoCistos =
            opcao(QStringLiteral("chbMamasAglomeradoCistos"), QStringLiteral("Agrupamento de microcistos"));
        lblMedindoAglomeradoCistos = rotulo(QStringLiteral("medindo"));
        nudMamasAglomeradoCistos1 = medida(QStringLiteral("nudMamasAglomeradoCistos1"), BaseDeCisto);
        lblXAglomeradoCistos = rotulo(QStringLiteral("x"), QStringLiteral("lblXAglomeradoCistos"));
        nudMamasAglomeradoCistos2 = medida(QStringLiteral("nudMamasAglomeradoCistos2"), BaseDeCisto);
        lblUnidadeAglomeradoCistos =
            rotulo(QStringLiteral("cm"), QStringLiteral("lblUnidadeAglomeradoCistos"));
        cbMamasAglomeradoCistosLocal =
            caixa(QStringLiteral("cbMamasAglomeradoCistosLocal"), locais, locais.first());
        cbMamasAglomeradoCistosLado = caixa(QStringLiteral("cbMamasAglomeradoCistosLado"), Lados_da_Mama(),
                                            QStringLiteral("direita"), TipoDeCaixa::SemTeclado);
        auto *aglomerado = new QGroupBox(QStringLiteral("Microcistos agrupados"));
        auto *disposicaoDoAglomerado = new QVBoxLayout(aglomerado);
        disposicaoDoAglomerado->setSpacing(4);
        disposicaoDoAglomerado->addLayout(
            linha({chbMamasAglomeradoCistos, lblMedindoAglomeradoCistos, nudMamasAglomeradoCistos1,
                   lblXAglomeradoCistos, nudMamasAglomeradoCistos2, lblUnidadeAglomeradoCistos}));
        disposicaoDoAglomerado->addLayout(linha({cbMamasAglomeradoCistosLocal, cbMamasAglomeradoCistosLado}));
        disposicao->addWidget(aglomerado);

        chbMamasMultiplosCistos =
            opcao(QStringLiteral("chbMamasMultiplosCistos"), QStringLiteral("cistos simples"));
        cbMamasMultiplosCistosLado = caixa(QStringLiteral("cbMamasMultiplosCistosLado"),
                                           Lados_dos_Multiplos_Cistos(), QStringLiteral("bilaterais"));
        lblDeAteMultiplosCistos = rotulo(QStringLiteral("de até"));
        nudMamasCistosMedida = medida(QStringLiteral("nudMamasCistosMedida"), BaseDeNodulo);
        lblUnidadeMultiplosCistos =
            rotulo(QStringLiteral("cm, o maior deles"), QStringLiteral("lblUnidadeMultiplosCistos"));
        cbMamasMultiplosCistosLocalDoMaior =
            caixa(QStringLiteral("cbMamasMultiplosCistosLocalDoMaior"), locais, locais.first());
        cbMamasMultiplosCistosLadoDoMaior =
            caixa(QStringLiteral("cbMamasMultiplosCistosLadoDoMaior"), Lados_da_Mama(),
                  QStringLiteral("direita"), TipoDeCaixa::SemTeclado);
        auto *multiplos = new QGroupBox(QStringLiteral("Múltiplos cistos simples"));
        auto *disposicaoDosMultiplos = new QVBoxLayout(multiplos);
        disposicaoDosMultiplos->setSpacing(4);
        disposicaoDosMultiplos->addLayout(linha({chbMamasMultiplosCistos, cbMamasMultiplosCistosLado}));
        disposicaoDosMultiplos->addLayout(
            linha({lblDeAteMultiplosCistos, nudMamasCistosMedida, lblUnidadeMultiplosCistos}));
        disposicaoDosMultiplos->addLayout(
            linha({cbMamasMultiplosCistosLocalDoMaior, cbMamasMultiplosCistosLadoDoMaior}));
        disposicao->addWidget(multiplos);
    }

    // Ductal ectasias.
    rbMamasEctasiasDuctaisAusentes =
        escolha(QStringLiteral("rbMamasEctasiasDuctaisAusentes"), QStringLiteral("ausentes"));
    rbMamasEctasiasDuctaisAnecoicasDIR =
        escolha(QStringLiteral("rbMamasEctasiasDuctaisAnecoicasDIR"),
                QStringLiteral("presentes, de conteúdo anecogênico à DIREITA"));
    rbMamasEctasiasDuctaisAnecoicasESQ =
        escolha(QStringLiteral("rbMamasEctasiasDuctaisAnecoicasESQ"),
                QStringLiteral("presentes, de conteúdo anecogênico à ESQUERDA"));
    rbMamasEctasiasDuctaisAnecoicasBILAT =
        escolha(QStringLiteral("rbMamasEctasiasDuctaisAnecoicasBILAT"),
                QStringLiteral("presentes, de conteúdo anecogênico, bilaterais"));
    rbMamasEctasiasDuctaisHipoecogenicasDIR =
        escolha(QStringLiteral("rbMamasEctasiasDuctaisHipoecogenicasDIR"),
                QStringLiteral("presentes, de conteúdo espesso à DIREITA"));
    rbMamasEctasiasDuctaisHipoecogenicasESQ =
        escolha(QStringLiteral("rbMamasEctasiasDuctaisHipoecogenicasESQ"),
                QStringLiteral("presentes, de conteúdo espesso, à ESQUERDA"));
    rbMamasEctasiasDuctaisHipoecogenicasBILAT =
        escolha(QStringLiteral("rbMamasEctasiasDuctaisHipoecogenicasBILAT"),
                QStringLiteral("presentes, de conteúdo espesso, bilaterais"));
    grupoDeEscolhas(this, {rbMamasEctasiasDuctaisAusentes, rbMamasEctasiasDuctaisAnecoicasDIR,
                           rbMamasEctasiasDuctaisAnecoicasESQ, rbMamasEctasiasDuctaisAnecoicasBILAT,
                           rbMamasEctasiasDuctaisHipoecogenicasDIR, rbMamasEctasiasDuctaisHipoecogenicasESQ,
                           rbMamasEctasiasDuctaisHipoecogenicasBILAT});
    {
        TCategoryPanel *painel = CategoryPanelGroupE->AdicionaPainel(QStringLiteral("Ectasias ductais"),
                                                                     QStringLiteral("cpEctasias"));
        QVBoxLayout *disposicao = coluna(painel->Conteudo());
        disposicao->setSpacing(2);
        for (QRadioButton *botao :
             {rbMamasEctasiasDuctaisAusentes, rbMamasEctasiasDuctaisAnecoicasDIR,
              rbMamasEctasiasDuctaisAnecoicasESQ, rbMamasEctasiasDuctaisAnecoicasBILAT,
              rbMamasEctasiasDuctaisHipoecogenicasDIR, rbMamasEctasiasDuctaisHipoecogenicasESQ,
              rbMamasEctasiasDuctaisHipoecogenicasBILAT})
            disposicao->addWidget(botao);
    }

    // Gynecomastia.
    rbGinecomastiaNaoCitar = escolha(QStringLiteral("rbGinecomastiaNaoCitar"), QStringLiteral("não citar"));
    rbGinecomastiaAusente = escolha(QStringLiteral("rbGinecomastiaAusente"), QStringLiteral("ausente"));
    rbGinecomastiaBilateral =
        escolha(QStringLiteral("rbGinecomastiaBilateral"), QStringLiteral("presente, BILATERAL"));
    rbGinecomastiaDireita =
        escolha(QStringLiteral("rbGinecomastiaDireita"), QStringLiteral("presente, à DIREITA"));
    rbGinecomastiaEsquerda =
        escolha(QStringLiteral("rbGinecomastiaEsquerda"), QStringLiteral("presente, à ESQUERDA"));
    rbPseudoginecomastia = escolha(QStringLiteral("rbPseudoginecomastia"),
                                   QStringLiteral("pseudoginecomastia (tecido adiposo retroareolar)"));
    grupoDeEscolhas(this, {rbGinecomastiaNaoCitar, rbGinecomastiaAusente, rbGinecomastiaBilateral,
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
    c.chbMamasCisto = opcao(numerado("chbMamasCisto%1", numero), QStringLiteral("cisto de conteúdo "));
    // Pick-only: a content the report does not know would leave the cyst out
    // of the description while the conclusion still reports it.
    c.cbCistoMamasEcogenicidade = caixa(numerado("cbCistoMamas%1Ecogenicidade", numero), Conteudos_de_Cisto(),
                                        QStringLiteral("anecogênico"), TipoDeCaixa::Escolha);
    c.lblMedindo = rotulo(QStringLiteral("medindo"));
    c.nudMamasCistoMedida = medida(numerado("nudMamasCisto%1Medida", numero), BaseDeCisto);
    c.lblX = rotulo(QStringLiteral("x"), numerado("lblXCisto%1", numero));
    c.nudMamasCistoMedida2 = medida(numerado("nudMamasCisto%1Medida2", numero), BaseDeCisto);
    c.lblUnidade = rotulo(QStringLiteral("cm"), numerado("lblUnidadeCisto%1", numero));
    c.cbMamasCistoLocal = caixa(numerado("cbMamasCisto%1Local", numero), locais, locais.first());
    c.cbMamasCistoLado = caixa(numerado("cbMamasCisto%1Lado", numero), Lados_da_Mama(),
                               QStringLiteral("direita"), TipoDeCaixa::SemTeclado);

    auto *grupo = new QGroupBox(numerado("Cisto %1", numero));
    grupo->setObjectName(numerado("gbCisto%1", numero));
    auto *disposicao = new QVBoxLayout(grupo);
    disposicao->setSpacing(4);
    disposicao->addLayout(linha({c.chbMamasCisto, c.cbCistoMamasEcogenicidade}));
    disposicao->addLayout(
        linha({c.lblMedindo, c.nudMamasCistoMedida, c.lblX, c.nudMamasCistoMedida2, c.lblUnidade}));
    disposicao->addLayout(linha({c.cbMamasCistoLocal, c.cbMamasCistoLado}));
    return grupo;
}

void TFormMamas::criaPaineisDaDireita() {
    {
        TCategoryPanel *painel =
            CategoryPanelGroupD->AdicionaPainel(QStringLiteral("Nódulos"), QStringLiteral("cpNodulos"));
        QVBoxLayout *disposicao = coluna(painel->Conteudo());
        for (int numero = 1; numero <= 6; ++numero)
            disposicao->addWidget(criaNodulo(numero));

        chbMamasDescreverMultiplosNodulos = opcao(QStringLiteral("chbMamasDescreverMultiplosNodulos"),
                                                  QStringLiteral("Descrever Múltiplos Nódulo Sólidos"));
        negrito(chbMamasDescreverMultiplosNodulos);
        lblMedindoAte = rotulo(QStringLiteral("Medindo até "), QStringLiteral("lblMedindoAte"));
        nudMamasMultiplosNods1 = medida(QStringLiteral("nudMamasMultiplosNods1"), BaseDeNodulo);
        lblADireitaEAte = rotulo(QStringLiteral("cm à direita e até"), QStringLiteral("lblADireitaEAte"));
        nudMamasMultiplosNods2 = medida(QStringLiteral("nudMamasMultiplosNods2"), BaseDeNodulo);
        lblAEsquerda = rotulo(QStringLiteral("cm à esquerda"), QStringLiteral("lblAEsquerda"));
        lblMultiplosNodsEcogenicidade = rotulo(QStringLiteral("ecogenicidade:"));
        cbMamasMultiplosNodsEcogenicidade =
            caixa(QStringLiteral("cbMamasMultiplosNodsEcogenicidade"), Ecogenicidades_de_Nodulos(true),
                  Ecogenicidades_de_Nodulos(true).first());
        lblMultiplosNodsContornos = rotulo(QStringLiteral("contornos:"));
        cbMamasMultiplosNodsContornos = caixa(QStringLiteral("cbMamasMultiplosNodsContornos"),
                                              Contornos_de_Nodulos(true), Contornos_de_Nodulos(true).first());
        chbMamasMultiplosNodsOrientacao =
            opcao(QStringLiteral("chbMamasMultiplosNodsOrientacao"), QStringLiteral("orientação espacial"));
        cbMamasMultiplosNodsOrientacao =
            caixa(QStringLiteral("cbMamasMultiplosNodsOrientacao"), Orientacoes_de_Nodulo(true),
                  QStringLiteral("paralela à pele"));
        cbMamasMultiplosNodsEfeitoAcustico =
            opcao(QStringLiteral("cbMamasMultiplosNodsEfeitoAcustico"), QStringLiteral("efeito acústico"));
        cmbMamasMultiplosNodsEfeitoAcustico = caixa(QStringLiteral("cmbMamasMultiplosNodsEfeitoAcustico"),
                                                    Efeitos_Acusticos(), QStringLiteral("atenuação"));

        auto *multiplos = new QGroupBox;
        multiplos->setObjectName(QStringLiteral("gbMultiplosNodulos"));
        auto *grade = new QGridLayout(multiplos);
        grade->setVerticalSpacing(4);
        grade->addWidget(chbMamasDescreverMultiplosNodulos, 0, 0, 1, 2);
        grade->addLayout(linha({lblMedindoAte, nudMamasMultiplosNods1, lblADireitaEAte,
                                nudMamasMultiplosNods2, lblAEsquerda}),
                         1, 0, 1, 2);
        grade->addWidget(lblMultiplosNodsEcogenicidade, 2, 0);
        grade->addLayout(linha({cbMamasMultiplosNodsEcogenicidade}), 2, 1);
        grade->addWidget(lblMultiplosNodsContornos, 3, 0);
        grade->addLayout(linha({cbMamasMultiplosNodsContornos}), 3, 1);
        grade->addLayout(linha({chbMamasMultiplosNodsOrientacao, cbMamasMultiplosNodsOrientacao}), 4, 0, 1,
                         2);
        grade->addLayout(linha({cbMamasMultiplosNodsEfeitoAcustico, cmbMamasMultiplosNodsEfeitoAcustico}), 5,
                         0, 1, 2);
        grade->setColumnStretch(1, 1);
        disposicao->addWidget(multiplos);
    }

    chbMamasCitarPlanosMuscularesNormais = opcao(QStringLiteral("chbMamasCitarPlanosMuscularesNormais"),
                                                 QStringLiteral("Citar planos musculares normais"));
    {
        TCategoryPanel *painel = CategoryPanelGroupD->AdicionaPainel(QStringLiteral("Planos musculares"),
                                                                     QStringLiteral("cpPlanosMusculares"));
        coluna(painel->Conteudo())->addWidget(chbMamasCitarPlanosMuscularesNormais);
    }

    chbMamasCitarAxilas = opcao(QStringLiteral("chbMamasCitarAxilas"), QStringLiteral("Citar axilas"));
    rbMamasCitarAusenciaDeLinfonodomegalias =
        escolha(QStringLiteral("rbMamasCitarAusenciaDeLinfonodomegalias"),
                QStringLiteral("frase de ausência de linfonodomegalias"));
    rbMamasCitarLinfonodosNormais = escolha(QStringLiteral("rbMamasCitarLinfonodosNormais"),
                                            QStringLiteral("frase de linfonodos normais"));
    grupoDeEscolhas(this, {rbMamasCitarAusenciaDeLinfonodomegalias, rbMamasCitarLinfonodosNormais});
    {
        TCategoryPanel *painel =
            CategoryPanelGroupD->AdicionaPainel(QStringLiteral("Axilas"), QStringLiteral("cpAxilas"));
        QVBoxLayout *disposicao = coluna(painel->Conteudo());
        disposicao->addWidget(chbMamasCitarAxilas);
        auto *frases = new QVBoxLayout;
        frases->setSpacing(2);
        frases->addWidget(rbMamasCitarAusenciaDeLinfonodomegalias);
        frases->addWidget(rbMamasCitarLinfonodosNormais);
        disposicao->addWidget(recuado(frases));
    }

    chbMamasRessaltarLimitacoesDoMetodo =
        opcao(QStringLiteral("chbMamasRessaltarLimitacoesDoMetodo"),
              QStringLiteral("ressaltar limitação do método quando efetuado isoladamente"));
    chbMamasMamografiaNaoDisponivelParaEstudoDirigido =
        opcao(QStringLiteral("chbMamasMamografiaNaoDisponivelParaEstudoDirigido"),
              QStringLiteral("mamografia não disponível para exame dirigido"));
    chbMamasAusenciaDeAchadosNaAreaDaQueixa =
        opcao(QStringLiteral("chbMamasAusenciaDeAchadosNaAreaDaQueixa"),
              QStringLiteral("ausência de achados ultrassonográficos na área da queixa clínica"));
    chbMamasAusenciaDeAchadosSubjacentesACicatriz =
        opcao(QStringLiteral("chbMamasAusenciaDeAchadosSubjacentesACicatriz"),
              QStringLiteral("ausência de achados subjacentes à cicatriz na mama"));
    cbMamasAusenciaDeAchadosSubjacentesACicatrizLado =
        caixa(QStringLiteral("cbMamasAusenciaDeAchadosSubjacentesACicatrizLado"), Lados_da_Mama(),
              QStringLiteral("direita"), TipoDeCaixa::SemTeclado);
    {
        TCategoryPanel *painel = CategoryPanelGroupD->AdicionaPainel(QStringLiteral("Observações opcionais"),
                                                                     QStringLiteral("cpObservacoes"));
        QVBoxLayout *disposicao = coluna(painel->Conteudo());
        disposicao->setSpacing(2);
        disposicao->addWidget(chbMamasRessaltarLimitacoesDoMetodo);
        disposicao->addWidget(chbMamasMamografiaNaoDisponivelParaEstudoDirigido);
        disposicao->addWidget(chbMamasAusenciaDeAchadosNaAreaDaQueixa);
        disposicao->addLayout(linha({chbMamasAusenciaDeAchadosSubjacentesACicatriz,
                                     cbMamasAusenciaDeAchadosSubjacentesACicatrizLado}));
    }
}

QGroupBox *TFormMamas::criaNodulo(int numero) {
    ControlesDoNodulo &n = Nodulos[numero - 1];
    const QStringList &locais = Locais_em_Quadrantes_Mamas();
    n.chbMamasDescreverNodulo =
        opcao(numerado("chbMamasDescreverNodulo%1", numero), numerado("Descrever Nódulo Sólido %1", numero));
    negrito(n.chbMamasDescreverNodulo);
    n.lblMede = rotulo(QStringLiteral("Mede:"));
    n.nudMamasNoda = medida(numerado("nudMamasNod%1a", numero), BaseDeNodulo);
    n.lblXa = rotulo(QStringLiteral("x"));
    n.nudMamasNodb = medida(numerado("nudMamasNod%1b", numero), BaseDeNodulo);
    n.lblXb = rotulo(QStringLiteral("x"));
    n.nudMamasNodc = medida(numerado("nudMamasNod%1c", numero), BaseDeNodulo);
    n.lblUnidade = rotulo(QStringLiteral("cm"), numerado("lblUnidadeNod%1", numero));
    n.chbDescreverDistMamiloEPeleNod =
        opcao(numerado("chbDescreverDistMamiloEPeleNod%1", numero), QStringLiteral("situado a"));
    n.nudDistMamiloNod = medida(numerado("nudDistMamiloNod%1", numero), BaseDeNodulo);
    n.lblDistMamilo = rotulo(QStringLiteral("cm do mamilo e a"), numerado("lblDistMamiloNod%1", numero));
    n.nudDistpeleNod = medida(numerado("nudDistpeleNod%1", numero), BaseDeNodulo);
    n.lblDistPele = rotulo(QStringLiteral("cm da pele"), numerado("lblDistPeleNod%1", numero));
    n.cbMamasNodLocal = caixa(numerado("cbMamasNod%1Local", numero), locais, locais.first());
    n.cbMamasNodLado = caixa(numerado("cbMamasNod%1Lado", numero), Lados_da_Mama(), QStringLiteral("direita"),
                             TipoDeCaixa::SemTeclado);
    n.lblEcogenicidade = rotulo(QStringLiteral("ecogenicidade:"));
    n.cbMamasNodEcogenicidade = caixa(numerado("cbMamasNod%1Ecogenicidade", numero),
                                      Ecogenicidades_de_Nodulo(true), Ecogenicidades_de_Nodulo(true).first());
    n.lblContornos = rotulo(QStringLiteral("contornos:"));
    n.cbMamasNodContornos = caixa(numerado("cbMamasNod%1Contornos", numero), Contornos_de_Nodulo(true),
                                  Contornos_de_Nodulo(true).first());
    n.chbMamasNodOrientacao =
        opcao(numerado("chbMamasNod%1Orientacao", numero), QStringLiteral("orientação espacial"));
    n.cbMamasNodOrientacao = caixa(numerado("cbMamasNod%1Orientacao", numero), Orientacoes_de_Nodulo(true),
                                   QStringLiteral("paralela à pele"));
    n.cbMamasNodEfeitoAcustico =
        opcao(numerado("cbMamasNod%1EfeitoAcustico", numero), QStringLiteral("efeito acústico"));
    n.cmbMamasNodEfeitoAcustico = caixa(numerado("cmbMamasNod%1EfeitoAcustico", numero), Efeitos_Acusticos(),
                                        QStringLiteral("atenuação"));
    n.chbMamasNodPossivelIlhota = opcao(numerado("chbMamasNod%1PossivelIlhota", numero),
                                        QStringLiteral("possível pseudonódulo (ilhota adiposa?)"));
    n.chbMamasNodPossivelCistoDeConteudoEspesso =
        opcao(numerado("chbMamasNod%1PossivelCistoDeConteudoEspesso", numero),
              QStringLiteral("possível pseudonódulo (cisto de conteúdo espesso?)"));

    auto *grupo = new QGroupBox;
    grupo->setObjectName(numerado("gbNodulo%1", numero));
    auto *grade = new QGridLayout(grupo);
    grade->setVerticalSpacing(4);
    grade->addWidget(n.chbMamasDescreverNodulo, 0, 0, 1, 2);
    grade->addWidget(n.lblMede, 1, 0);
    grade->addLayout(linha({n.nudMamasNoda, n.lblXa, n.nudMamasNodb, n.lblXb, n.nudMamasNodc, n.lblUnidade}),
                     1, 1);
    grade->addWidget(n.chbDescreverDistMamiloEPeleNod, 2, 0);
    grade->addLayout(linha({n.nudDistMamiloNod, n.lblDistMamilo, n.nudDistpeleNod, n.lblDistPele}), 2, 1);
    // The site and side read as one phrase: "no quadrante ... da mama" "direita".
    grade->addLayout(linha({n.cbMamasNodLocal, n.cbMamasNodLado}), 3, 0, 1, 2);
    grade->addWidget(n.lblEcogenicidade, 4, 0);
    grade->addLayout(linha({n.cbMamasNodEcogenicidade}), 4, 1);
    grade->addWidget(n.lblContornos, 5, 0);
    grade->addLayout(linha({n.cbMamasNodContornos}), 5, 1);
    grade->addLayout(linha({n.chbMamasNodOrientacao, n.cbMamasNodOrientacao}), 6, 0, 1, 2);
    grade->addLayout(linha({n.cbMamasNodEfeitoAcustico, n.cmbMamasNodEfeitoAcustico}), 7, 0, 1, 2);
    grade->addWidget(n.chbMamasNodPossivelIlhota, 8, 0, 1, 2);
    grade->addWidget(n.chbMamasNodPossivelCistoDeConteudoEspesso, 9, 0, 1, 2);
    grade->setColumnStretch(1, 1);
    return grupo;
}

QWidget *TFormMamas::criaComparacao() {
    rbNaoComparar3 = escolha(QStringLiteral("rbNaoComparar3"), QStringLiteral("não comparar"));
    rbNaoDisponivel3 =
        escolha(QStringLiteral("rbNaoDisponivel3"), QStringLiteral("exame anterior não disponível"));
    rbInalterado3 =
        escolha(QStringLiteral("rbInalterado3"), QStringLiteral("não houve modificações significativas"));
    rbCistoConcordaComMamografia = escolha(QStringLiteral("rbCistoConcordaComMamografia"),
                                           QStringLiteral("o cisto descrito é concordante com a mamografia"));
    rbNoduloConcordaComMamografia =
        escolha(QStringLiteral("rbNoduloConcordaComMamografia"),
                QStringLiteral("o nódulo descrito é concordante com a mamografia"));
    rbCistoEstavel =
        escolha(QStringLiteral("rbCistoEstavel"), QStringLiteral("o cisto descrito encontra-se estável"));
    rbNoduloEstavel =
        escolha(QStringLiteral("rbNoduloEstavel"), QStringLiteral("o nódulo descrito encontra-se estável"));
    rbAlterado3 = escolha(QStringLiteral("rbAlterado3"),
                          QStringLiteral("observou-se:  (descreva as modificações no espaço abaixo)"));
    grupoDeEscolhas(this, {rbNaoComparar3, rbNaoDisponivel3, rbInalterado3, rbCistoConcordaComMamografia,
                           rbNoduloConcordaComMamografia, rbCistoEstavel, rbNoduloEstavel, rbAlterado3});
    chbCitarDataExameAnterior3 =
        opcao(QStringLiteral("chbCitarDataExameAnterior3"), QStringLiteral("citar data:"));
    dtpExameAnterior3 = campoDeData(QStringLiteral("dtpExameAnterior3"));
    chbCitarDataMamografiaCisto =
        opcao(QStringLiteral("chbCitarDataMamografiaCisto"), QStringLiteral("citar data:"));
    dtpMamografiaCisto = campoDeData(QStringLiteral("dtpMamografiaCisto"));
    chbCitarDataMamografiaNodulo =
        opcao(QStringLiteral("chbCitarDataMamografiaNodulo"), QStringLiteral("citar data:"));
    dtpMamografiaNodulo = campoDeData(QStringLiteral("dtpMamografiaNodulo"));
    chbCistoEstavelCitarData =
        opcao(QStringLiteral("chbCistoEstavelCitarData"), QStringLiteral("citar data do ex. anterior:"));
    dtpCistoEstavelData = campoDeData(QStringLiteral("dtpCistoEstavelData"));
    chbNoduloEstavelCitarData =
        opcao(QStringLiteral("chbNoduloEstavelCitarData"), QStringLiteral("citar data do ex. anterior:"));
    dtpNoduloEstavelData = campoDeData(QStringLiteral("dtpNoduloEstavelData"));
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

void TFormMamas::criaBotoes() {
    btnReiniciar = cria<QPushButton>(QStringLiteral("btnReiniciar"), QStringLiteral(" Começar novo laudo"));
    btnReiniciar->setToolTip(QStringLiteral("Limpa o formulário e reseta todos os valores"));
    btnReiniciar->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    btnFecharTodosPaineis = cria<QPushButton>(QStringLiteral("btnFecharTodosPaineis"));
    btnFecharTodosPaineis->setToolTip(QStringLiteral("Fecha todos os painéis"));
    btnFecharTodosPaineis->setIcon(style()->standardIcon(QStyle::SP_TitleBarShadeButton));
    btnExpandirTodosPaineis = cria<QPushButton>(QStringLiteral("btnExpandirTodosPaineis"));
    btnExpandirTodosPaineis->setToolTip(QStringLiteral("Expande todos os painéis"));
    btnExpandirTodosPaineis->setIcon(style()->standardIcon(QStyle::SP_TitleBarUnshadeButton));
    btnComparacaoComExameAnterior = cria<QPushButton>(QStringLiteral("btnComparacaoComExameAnterior"),
                                                      QStringLiteral("Comparação com exame anterior"));
    btnComparacaoComExameAnterior->setCheckable(true);
    lblConfiguracoes = cria<QPushButton>(QStringLiteral("lblConfiguracoes"), QStringLiteral("Configurações"));
    lblConfiguracoes->setToolTip(QStringLiteral("Abre a janela de configurações desse tipo de exame"));
    lblConfiguracoes->setFlat(true);
    lblConfiguracoes->setCursor(Qt::PointingHandCursor);
    btnGerarLaudo = cria<QPushButton>(QStringLiteral("btnGerarLaudo"), QStringLiteral("  Gerar Laudo"));
    btnGerarLaudo->setToolTip(QStringLiteral("Gera o laudo a partir das opções assinaladas"));
    btnGerarLaudo->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    negrito(btnGerarLaudo);
    btnGerarLaudo->setMinimumWidth(btnGerarLaudo->sizeHint().width() + 24);
    for (QPushButton *botao : {btnReiniciar, btnFecharTodosPaineis, btnExpandirTodosPaineis,
                               btnComparacaoComExameAnterior, lblConfiguracoes, btnGerarLaudo})
        botao->setAutoDefault(false);
}

void TFormMamas::ConfiguraesUSdeMamas1Click(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal) {
    TFormConfigMamas::Executa(servicos, janelaPrincipal);
}
