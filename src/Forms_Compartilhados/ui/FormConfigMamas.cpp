#include "Forms_Compartilhados/ui/FormConfigMamas.h"

#include "Forms_Compartilhados/ui/EditorDeRodape.h"

#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/ui/ControlesDeExame.h"
#include "Norv_RotinasGerais/FrasesDoLaudo.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/ui/ListaDeParagrafos.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <exception>

namespace {

const QString MensagemBIRADSDesmarcada =
    QStringLiteral("O uso da terminologia BI-RADS não prevê o uso da expressão IMAGEM NODULAR.\r\n"
                   "A opção de uso da terminologia BI-RADS será desmarcada.");
const QString MensagemExpressaoAlterada =
    QStringLiteral("O uso da terminologia BI-RADS não prevê o uso da expressão IMAGEM NODULAR.\r\n"
                   "A expressão será alterada para NÓDULO.");

QString verdade(bool ligado) {
    return ligado ? QStringLiteral("true") : QStringLiteral("false");
}

template <typename Controle> Controle *cria(const char *nome, const QString &texto = {}) {
    auto *controle = new Controle(texto);
    controle->setObjectName(QLatin1String(nome));
    return controle;
}

// A group box of controls one under the other (or side by side).
QGroupBox *grupo(const QString &titulo, std::initializer_list<QWidget *> controles,
                 Qt::Orientation orientacao = Qt::Vertical) {
    auto *caixa = new QGroupBox(titulo);
    QBoxLayout *disposicao = orientacao == Qt::Vertical ? static_cast<QBoxLayout *>(new QVBoxLayout(caixa))
                                                        : static_cast<QBoxLayout *>(new QHBoxLayout(caixa));
    for (QWidget *controle : controles)
        disposicao->addWidget(controle);
    if (orientacao == Qt::Horizontal)
        disposicao->addStretch();
    return caixa;
}

} // namespace

// The member's name is the control's object name.
#define CRIA(Tipo, nome, texto) nome = cria<Tipo>(#nome, QStringLiteral(texto))

TFormConfigMamas::TFormConfigMamas(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal)
    : TFormConfigDeExame(
          {QStringLiteral("FormConfigMamas"), QStringLiteral("Solvan - Configurações US de Mamas"),
           QStringLiteral("Configurações US de Mamas"), QStringLiteral("btResetarConfiguracoesMamas"),
           QStringLiteral("btGravarConfiguracoesMamas"), &Configuracoes_US_Mamas_ja_foram_aplicadas},
          servicos, janelaPrincipal) {
    criaControles();
    ligaTratadores();
    Instala_Editor_de_Rodape(*this, QStringLiteral("MAMAS"));
}

TFormConfigMamas::~TFormConfigMamas() = default;

void TFormConfigMamas::criaControles() {
    CRIA(QRadioButton, rbConfigGeraisSaltarLinhas, "saltar linhas entre parágrafos");
    CRIA(QRadioButton, rbConfigGeraisNaoSaltarLinhas, "NÃO saltar linhas entre parágrafos");
    CRIA(QRadioButton, rbMamasReferirMotivoDoExame, "descrever");
    CRIA(QRadioButton, rbMamasNaoReferirMotivoDoExame, "não descrever");
    CRIA(QCheckBox, chbMamasIncluirSubtituloMotivoDoExame, "incluir subtítulo antes da descrição");
    lbOrdemDosParagrafos = new ListaDeParagrafos;
    lbOrdemDosParagrafos->setObjectName(QStringLiteral("lbOrdemDosParagrafos"));
    CRIA(QCheckBox, cbIncluirTituloUSMamas, "Incluir título");
    CRIA(QLineEdit, edtTituloUSMamas, "");
    CRIA(QRadioButton, rbConfigMamasReferirNodulo, "nódulo");
    CRIA(QRadioButton, rbConfigMamasReferirImagemNodular, "imagem nodular");
    CRIA(QRadioButton, rbConfigMamasFrasePresenca, "Presença de");
    CRIA(QRadioButton, rbConfigMamasFraseHa, "Há");
    CRIA(QRadioButton, rbConfigMamasFraseNotase, "Nota-se/Notam-se");
    CRIA(QRadioButton, rbConfigMamasFraseObservase, "Observa-se/Observam-se");
    CRIA(QRadioButton, rbConfigMamasFraseIdentificase, "Identifica-se/Identificam-se");
    CRIA(QCheckBox, chbConfigMamasCitarPele, "citar pele e subcutâneo normais");
    CRIA(QCheckBox, chbConfigMamasCitarRegRetroareolares, "citar regiões retroareolares normais");
    CRIA(QCheckBox, chbConfigMamasCitarAxilas, "citar axilas normais");
    CRIA(QCheckBox, chbConfigMamasCitarPlanosMusculares, "citar planos musculares normais");
    CRIA(QRadioButton, rbUsarTerminologiaBIRADS, "SIM");
    CRIA(QRadioButton, rbNaoUsarTerminologiaBIRADS, "NÃO");
    CRIA(QRadioButton, rbConfigMamasLocalizado, "localizado(a)");
    CRIA(QRadioButton, rbConfigMamasSituado, "situado(a)");
    CRIA(QRadioButton, rbConfigMamasVisivel, "visível");
    CRIA(QRadioButton, rbUsMamasReferirCistosUmaMedida, "uma medida");
    CRIA(QRadioButton, rbUsMamasReferirCistosDuasMedidas, "duas medidas");
    CRIA(QRadioButton, rbConfigMamasReferirQuadrantes, "quadrantes");
    CRIA(QRadioButton, rbConfigMamasReferirQuadranteEHoras, "quadrantes + horas");
    CRIA(QRadioButton, rbConfigMamasReferirHoras, "horas");
    CRIA(QRadioButton, rbMamasUsarSuperoLateral, "quadrante superolateral, superomedial, inferomedial, etc");
    CRIA(QRadioButton, rbMamasUsarSupero_Lateral,
         "quadrante súpero-lateral, súpero-medial, ínfero-medial, etc");
    CRIA(QRadioButton, rbComparacaoAntesDaConclusao, "colocar a comparação ANTES da conclusão");
    CRIA(QRadioButton, rbComparacaoAposAConclusao, "colocar a comparação APÓS a conclusão");
    CRIA(QLineEdit, edtConclusaoPreferidaNormal, "");
    CRIA(QLineEdit, edtConfigFraseDemaisAchadosNormais, "");
    CRIA(QLineEdit, edtConclusaoPreferidaCistosSimples, "");
    CRIA(QLineEdit, edtConclusaoPreferidaImplantes, "");
    CRIA(QLineEdit, edtConclusaoPreferidaMastectomia, "");
    CRIA(QLineEdit, edtConclusaoPreferidaCistoEspesso, "");
    CRIA(QLineEdit, edtConclusaoPreferidaNoduloSolido, "");
    CRIA(QLineEdit, edtConclusaoPreferidaMultiplosNodulos, "");

    // The designed state, before any handler is bound.
    for (QAbstractButton *marcado : std::initializer_list<QAbstractButton *>{
             rbConfigGeraisNaoSaltarLinhas, rbMamasNaoReferirMotivoDoExame,
             chbMamasIncluirSubtituloMotivoDoExame, cbIncluirTituloUSMamas, rbConfigMamasReferirNodulo,
             rbConfigMamasFrasePresenca, chbConfigMamasCitarPele, chbConfigMamasCitarAxilas,
             rbUsarTerminologiaBIRADS, rbConfigMamasLocalizado, rbUsMamasReferirCistosUmaMedida,
             rbConfigMamasReferirQuadranteEHoras, rbMamasUsarSuperoLateral, rbComparacaoAntesDaConclusao})
        marcado->setChecked(true);

    // Layout: the heading, two columns of choices in a scroll box, the
    // conclusions and the footer below them, the buttons.
    auto *titulo = new QGroupBox;
    titulo->setObjectName(QStringLiteral("gbTituloUSMamas"));
    {
        auto *disposicao = new QHBoxLayout(titulo);
        disposicao->addWidget(cbIncluirTituloUSMamas);
        disposicao->addWidget(edtTituloUSMamas, 1);
    }

    auto *ordem = new QGroupBox(QStringLiteral("Ordem dos parágrafos no laudo:"));
    {
        auto *disposicao = new QVBoxLayout(ordem);
        auto *dica = new QLabel(QStringLiteral("clique e arraste"));
        dica->setObjectName(QStringLiteral("lblCliqueEArraste"));
        dica->setEnabled(false); // a hint, drawn dimmed
        disposicao->addWidget(dica);
        disposicao->addWidget(lbOrdemDosParagrafos);
        // All ten names at once.
        lbOrdemDosParagrafos->setMinimumHeight(lbOrdemDosParagrafos->fontMetrics().height() * 11 +
                                               2 * lbOrdemDosParagrafos->frameWidth() + 8);
    }

    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(
        grupo(QStringLiteral("Formatação"), {rbConfigGeraisSaltarLinhas, rbConfigGeraisNaoSaltarLinhas}));
    esquerda->addWidget(
        grupo(QStringLiteral("Motivo do exame"), {rbMamasReferirMotivoDoExame, rbMamasNaoReferirMotivoDoExame,
                                                  chbMamasIncluirSubtituloMotivoDoExame}));
    esquerda->addWidget(ordem);
    esquerda->addWidget(titulo);
    esquerda->addWidget(grupo(QStringLiteral("Iniciar frases patológicas com"),
                              {rbConfigMamasFrasePresenca, rbConfigMamasFraseHa, rbConfigMamasFraseNotase,
                               rbConfigMamasFraseObservase, rbConfigMamasFraseIdentificase}));
    esquerda->addStretch();

    auto *direita = new QVBoxLayout;
    direita->addWidget(grupo(QStringLiteral("Frases opcionais "),
                             {chbConfigMamasCitarPele, chbConfigMamasCitarRegRetroareolares,
                              chbConfigMamasCitarAxilas, chbConfigMamasCitarPlanosMusculares}));
    // The two interlocked choices side by side.
    direita->addWidget(grupo(QStringLiteral("Citar lesões nodulares como"),
                             {rbConfigMamasReferirNodulo, rbConfigMamasReferirImagemNodular},
                             Qt::Horizontal));
    direita->addWidget(grupo(QStringLiteral("Usar terminologia BI-RADS® nos nódulos"),
                             {rbUsarTerminologiaBIRADS, rbNaoUsarTerminologiaBIRADS}, Qt::Horizontal));
    direita->addWidget(grupo(QStringLiteral("Referir topografia com"),
                             {rbConfigMamasLocalizado, rbConfigMamasSituado, rbConfigMamasVisivel},
                             Qt::Horizontal));
    direita->addWidget(grupo(QStringLiteral("Referir cistos com "),
                             {rbUsMamasReferirCistosUmaMedida, rbUsMamasReferirCistosDuasMedidas},
                             Qt::Horizontal));
    direita->addWidget(grupo(
        QStringLiteral("Referir topografia de lesões focais com"),
        {rbConfigMamasReferirQuadrantes, rbConfigMamasReferirQuadranteEHoras, rbConfigMamasReferirHoras},
        Qt::Horizontal));
    direita->addWidget(
        grupo(QStringLiteral("Ortografia"), {rbMamasUsarSuperoLateral, rbMamasUsarSupero_Lateral}));
    direita->addWidget(grupo(QStringLiteral("Comparação com exames anteriores"),
                             {rbComparacaoAntesDaConclusao, rbComparacaoAposAConclusao}));
    direita->addStretch();

    auto *conclusoes = new QGroupBox(QStringLiteral("Conclusão preferida para"));
    {
        auto *disposicao = new QFormLayout(conclusoes);
        disposicao->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        disposicao->addRow(QStringLiteral("Exame normal"), edtConclusaoPreferidaNormal);
        disposicao->addRow(QStringLiteral("Demais achados normais"), edtConfigFraseDemaisAchadosNormais);
        disposicao->addRow(QStringLiteral("Cistos mamários"), edtConclusaoPreferidaCistosSimples);
        disposicao->addRow(QStringLiteral("Implantes íntegros"), edtConclusaoPreferidaImplantes);
        disposicao->addRow(QStringLiteral("Mastectomia"), edtConclusaoPreferidaMastectomia);
        disposicao->addRow(QStringLiteral("Cisto de conteúdo espesso"), edtConclusaoPreferidaCistoEspesso);
        disposicao->addRow(QStringLiteral("Nódulo sólido"), edtConclusaoPreferidaNoduloSolido);
        disposicao->addRow(QStringLiteral("Nódulos sólidos"), edtConclusaoPreferidaMultiplosNodulos);
    }

    auto *conteudo = new QWidget;
    conteudo->setObjectName(QStringLiteral("conteudoDoScrollBox1"));
    auto *grade = new QGridLayout(conteudo);
    grade->addLayout(esquerda, 0, 0);
    grade->addLayout(direita, 0, 1);
    grade->addWidget(conclusoes, 1, 0, 1, 2);
    grade->addWidget(gbTextoOpcionalPosLaudo, 2, 0, 1, 2);
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(1, 1);

    montaJanela(conteudo);

    // Wide enough for both columns without a horizontal scroll bar.
    conteudo->adjustSize();
    resize(conteudo->sizeHint().width() + ScrollBox1->verticalScrollBar()->sizeHint().width() + 40, 720);
}

void TFormConfigMamas::ligaTratadores() {
    const auto marca = [this] {
        Marca_Alteracao();
    };
    for (QAbstractButton *botao : std::initializer_list<QAbstractButton *>{
             rbConfigGeraisSaltarLinhas,
             rbConfigGeraisNaoSaltarLinhas,
             rbMamasReferirMotivoDoExame,
             rbMamasNaoReferirMotivoDoExame,
             chbMamasIncluirSubtituloMotivoDoExame,
             rbConfigMamasReferirNodulo,
             rbConfigMamasFrasePresenca,
             rbConfigMamasFraseHa,
             rbConfigMamasFraseNotase,
             rbConfigMamasFraseObservase,
             rbConfigMamasFraseIdentificase,
             chbConfigMamasCitarPele,
             chbConfigMamasCitarRegRetroareolares,
             chbConfigMamasCitarAxilas,
             chbConfigMamasCitarPlanosMusculares,
             rbNaoUsarTerminologiaBIRADS,
             rbConfigMamasLocalizado,
             rbConfigMamasSituado,
             rbConfigMamasVisivel,
             rbUsMamasReferirCistosUmaMedida,
             rbUsMamasReferirCistosDuasMedidas,
             rbConfigMamasReferirQuadrantes,
             rbConfigMamasReferirQuadranteEHoras,
             rbConfigMamasReferirHoras,
             rbMamasUsarSuperoLateral,
             rbMamasUsarSupero_Lateral,
             rbComparacaoAntesDaConclusao,
             rbComparacaoAposAConclusao,
         })
        Ao_Clicar(botao, marca);
    Ao_Clicar(rbConfigMamasReferirImagemNodular,
              [this] { Protegido([this] { rbConfigMamasReferirImagemNodularClick(); }); });
    Ao_Clicar(rbUsarTerminologiaBIRADS, [this] { Protegido([this] { rbUsarTerminologiaBIRADSClick(); }); });
    Ao_Clicar(cbIncluirTituloUSMamas, [this] { cbIncluirTituloUSMamasClick(); });
    for (QLineEdit *edicao :
         {edtTituloUSMamas, edtConclusaoPreferidaNormal, edtConfigFraseDemaisAchadosNormais,
          edtConclusaoPreferidaCistosSimples, edtConclusaoPreferidaImplantes,
          edtConclusaoPreferidaMastectomia, edtConclusaoPreferidaCistoEspesso,
          edtConclusaoPreferidaNoduloSolido, edtConclusaoPreferidaMultiplosNodulos})
        Ao_Mudar(edicao, marca);
    connect(lbOrdemDosParagrafos, &ListaDeParagrafos::clicada, this, [this] { lbOrdemDosParagrafosClick(); });
    connect(lbOrdemDosParagrafos, &ListaDeParagrafos::movida, this, marca);
}

int TFormConfigMamas::Executa(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal) {
    TFormConfigMamas dialogo(servicos, janelaPrincipal);
    return Executa_Modal(dialogo);
}

// Each check box or radio button set here runs its click handler when its
// state changes, as a click would: the interlocks may speak while the dialog
// opens, and the modified flag, set along the way, is cleared at the end.
void TFormConfigMamas::FormShow() {
    rolaParaOInicio();

    if (IncluirTituloUSMamas == QLatin1String("true")) {
        cbIncluirTituloUSMamas->setChecked(true);
        edtTituloUSMamas->setText(TituloUSMamas);
    } else {
        edtTituloUSMamas->setText(TituloUSMamas);
        cbIncluirTituloUSMamas->setChecked(false);
    }

    edtConclusaoPreferidaCistosSimples->setText(ConclusaoPreferidaCistosSimples);
    edtConclusaoPreferidaCistoEspesso->setText(ConclusaoPreferidaCistoEspesso);
    edtConclusaoPreferidaNoduloSolido->setText(ConclusaoPreferidaNoduloSolido);
    edtConclusaoPreferidaImplantes->setText(ConclusaoPreferidaImplantes);
    edtConclusaoPreferidaMastectomia->setText(ConclusaoPreferidaMastectomia);
    edtConclusaoPreferidaMultiplosNodulos->setText(ConclusaoPreferidaMultiplosNodulos);

    // Values no button stands for leave the designed state.
    if (Expressao_para_referir_topografia == QLatin1String("localizado"))
        rbConfigMamasLocalizado->setChecked(true);
    else if (Expressao_para_referir_topografia == QLatin1String("situado"))
        rbConfigMamasSituado->setChecked(true);
    else if (Expressao_para_referir_topografia == QStringLiteral("visível"))
        rbConfigMamasVisivel->setChecked(true);
    if (ReferirTopografiaUS_de_Mamas == QLatin1String("quadrantes"))
        rbConfigMamasReferirQuadrantes->setChecked(true);
    else if (ReferirTopografiaUS_de_Mamas == QLatin1String("horas"))
        rbConfigMamasReferirHoras->setChecked(true);
    else if (ReferirTopografiaUS_de_Mamas == QLatin1String("quadrantes+horas"))
        rbConfigMamasReferirQuadranteEHoras->setChecked(true);

    chbConfigMamasCitarPele->setChecked(ConfigMamasCitarPele == QLatin1String("true"));
    chbConfigMamasCitarRegRetroareolares->setChecked(ConfigMamasCitarRegRetroareolares ==
                                                     QLatin1String("true"));
    chbConfigMamasCitarAxilas->setChecked(ConfigMamasCitarAxilas == QLatin1String("true"));

    const auto marcaPar = [](bool ligado, QRadioButton *sim, QRadioButton *nao) {
        (ligado ? sim : nao)->setChecked(true);
    };
    marcaPar(ReferirCistosUmaMedida == QLatin1String("true"), rbUsMamasReferirCistosUmaMedida,
             rbUsMamasReferirCistosDuasMedidas);
    marcaPar(SaltarLinhasMamas == QLatin1String("true"), rbConfigGeraisSaltarLinhas,
             rbConfigGeraisNaoSaltarLinhas);
    marcaPar(MamaReferirImagemNodular == QLatin1String("true"), rbConfigMamasReferirImagemNodular,
             rbConfigMamasReferirNodulo);
    marcaPar(ComparacaoAntesDaConclusao != QLatin1String("false"), rbComparacaoAntesDaConclusao,
             rbComparacaoAposAConclusao);
    chbConfigMamasCitarPlanosMusculares->setChecked(CitarPlanosMusculares == QLatin1String("true"));
    marcaPar(UsarTerminologiaBIRADS == QLatin1String("true"), rbUsarTerminologiaBIRADS,
             rbNaoUsarTerminologiaBIRADS);

    const std::pair<QString, QRadioButton *> inicios[] = {
        {QStringLiteral("Presença de"), rbConfigMamasFrasePresenca},
        {QStringLiteral("Há"), rbConfigMamasFraseHa},
        {QStringLiteral("Nota-se"), rbConfigMamasFraseNotase},
        {QStringLiteral("Observa-se"), rbConfigMamasFraseObservase},
        {QStringLiteral("Identifica-se"), rbConfigMamasFraseIdentificase},
    };
    for (const auto &[inicio, botao] : inicios)
        if (InicioPreferidoFraseMamasSingular == inicio)
            botao->setChecked(true);

    marcaPar(MamasUsarSuperoLateral == QLatin1String("true"), rbMamasUsarSuperoLateral,
             rbMamasUsarSupero_Lateral);
    marcaPar(MamasNaoReferirMotivoDoExame == QLatin1String("true"), rbMamasNaoReferirMotivoDoExame,
             rbMamasReferirMotivoDoExame);
    chbMamasIncluirSubtituloMotivoDoExame->setChecked(MamasIncluirSubtituloMotivoDoExame ==
                                                      QLatin1String("true"));

    edtConclusaoPreferidaNormal->setText(ConclusaoPreferidaNormalMamas);
    edtConfigFraseDemaisAchadosNormais->setText(FraseDemaisAchadosNormaisMamas);

    QStringList nomes;
    Divide_String(QLatin1Char('*'), Ordem_dos_Paragrafos_USMamas, nomes, true);
    lbOrdemDosParagrafos->defineNomes(nomes);

    carregaRodape();
}

void TFormConfigMamas::rbConfigMamasReferirImagemNodularClick() {
    Marca_Alteracao();
    if (rbConfigMamasReferirImagemNodular->isChecked() && rbUsarTerminologiaBIRADS->isChecked()) {
        rbNaoUsarTerminologiaBIRADS->setChecked(true);
        Mostra_Mensagem(MensagemBIRADSDesmarcada, TipoDeDialogo::Informacao);
    }
}

void TFormConfigMamas::rbUsarTerminologiaBIRADSClick() {
    Marca_Alteracao();
    if (rbUsarTerminologiaBIRADS->isChecked() && !rbConfigMamasReferirNodulo->isChecked()) {
        rbConfigMamasReferirNodulo->setChecked(true);
        Mostra_Mensagem(MensagemExpressaoAlterada, TipoDeDialogo::Informacao);
    }
}

void TFormConfigMamas::cbIncluirTituloUSMamasClick() {
    Marca_Alteracao();
    edtTituloUSMamas->setEnabled(cbIncluirTituloUSMamas->isChecked());
}

void TFormConfigMamas::lbOrdemDosParagrafosClick() {
    Marca_Alteracao();
}

void TFormConfigMamas::copiaControlesParaConfiguracoes() {
    if (cbIncluirTituloUSMamas->isChecked()) {
        TituloUSMamas = edtTituloUSMamas->text();
        IncluirTituloUSMamas = verdade(true);
    } else {
        IncluirTituloUSMamas = verdade(false); // the title keeps its text
    }
    MamasNaoReferirMotivoDoExame = verdade(rbMamasNaoReferirMotivoDoExame->isChecked());
    MamasIncluirSubtituloMotivoDoExame = verdade(chbMamasIncluirSubtituloMotivoDoExame->isChecked());
    ConclusaoPreferidaCistosSimples = edtConclusaoPreferidaCistosSimples->text();
    ConclusaoPreferidaCistoEspesso = edtConclusaoPreferidaCistoEspesso->text();
    ConclusaoPreferidaNoduloSolido = edtConclusaoPreferidaNoduloSolido->text();
    ConclusaoPreferidaImplantes = edtConclusaoPreferidaImplantes->text();
    ConclusaoPreferidaMastectomia = edtConclusaoPreferidaMastectomia->text();
    ConclusaoPreferidaMultiplosNodulos = edtConclusaoPreferidaMultiplosNodulos->text();
    ConclusaoPreferidaNormalMamas = edtConclusaoPreferidaNormal->text();
    FraseDemaisAchadosNormaisMamas = edtConfigFraseDemaisAchadosNormais->text();

    if (rbConfigMamasLocalizado->isChecked())
        Expressao_para_referir_topografia = QStringLiteral("localizado");
    else if (rbConfigMamasSituado->isChecked())
        Expressao_para_referir_topografia = QStringLiteral("situado");
    else if (rbConfigMamasVisivel->isChecked())
        Expressao_para_referir_topografia = QStringLiteral("visível");
    if (rbConfigMamasReferirQuadrantes->isChecked())
        ReferirTopografiaUS_de_Mamas = QStringLiteral("quadrantes");
    else if (rbConfigMamasReferirHoras->isChecked())
        ReferirTopografiaUS_de_Mamas = QStringLiteral("horas");
    else if (rbConfigMamasReferirQuadranteEHoras->isChecked())
        ReferirTopografiaUS_de_Mamas = QStringLiteral("quadrantes+horas");

    ConfigMamasCitarPele = verdade(chbConfigMamasCitarPele->isChecked());
    ConfigMamasCitarRegRetroareolares = verdade(chbConfigMamasCitarRegRetroareolares->isChecked());
    ConfigMamasCitarAxilas = verdade(chbConfigMamasCitarAxilas->isChecked());
    CitarPlanosMusculares = verdade(chbConfigMamasCitarPlanosMusculares->isChecked());
    ReferirCistosUmaMedida = verdade(rbUsMamasReferirCistosUmaMedida->isChecked());
    SaltarLinhasMamas = verdade(rbConfigGeraisSaltarLinhas->isChecked());
    MamaReferirImagemNodular = verdade(rbConfigMamasReferirImagemNodular->isChecked());
    UsarTerminologiaBIRADS = verdade(rbUsarTerminologiaBIRADS->isChecked());
    MamasUsarSuperoLateral = verdade(rbMamasUsarSuperoLateral->isChecked());
    ComparacaoAntesDaConclusao = verdade(rbComparacaoAntesDaConclusao->isChecked());

    // Singular, then plural.
    const std::tuple<QRadioButton *, QString, QString> inicios[] = {
        {rbConfigMamasFrasePresenca, QStringLiteral("Presença de"), QStringLiteral("Presença de")},
        {rbConfigMamasFraseHa, QStringLiteral("Há"), QStringLiteral("Há")},
        {rbConfigMamasFraseNotase, QStringLiteral("Nota-se"), QStringLiteral("Notam-se")},
        {rbConfigMamasFraseObservase, QStringLiteral("Observa-se"), QStringLiteral("Observam-se")},
        {rbConfigMamasFraseIdentificase, QStringLiteral("Identifica-se"), QStringLiteral("Identificam-se")},
    };
    for (const auto &[botao, singular, plural] : inicios) {
        if (botao->isChecked()) {
            InicioPreferidoFraseMamasSingular = singular;
            InicioPreferidoFraseMamasPlural = plural;
        }
    }

    Ordem_dos_Paragrafos_USMamas = lbOrdemDosParagrafos->nomes().join(QLatin1Char('*'));
}

QStringList TFormConfigMamas::valoresDasConfiguracoes() const {
    return Valores_das_Configuracoes_US_de_Mamas();
}

void TFormConfigMamas::restauraConfiguracoes(const QStringList &valores) {
    Restaura_Configuracoes_US_de_Mamas(valores);
}

bool TFormConfigMamas::gravaConfiguracoes(QString *erro) {
    return Grava_Configuracoes_US_de_Mamas(erro);
}

// Only the controls change; the settings in force stay until a save.
void TFormConfigMamas::resetaControles() {
    cbIncluirTituloUSMamas->setChecked(true);
    edtTituloUSMamas->setText(QStringLiteral("Ultrassonografia de Mamas"));
    edtConclusaoPreferidaCistosSimples->setText(QStringLiteral("Cistos simples"));
    edtConclusaoPreferidaCistoEspesso->setText(QStringLiteral("Cisto de conteúdo espesso"));
    edtConclusaoPreferidaNoduloSolido->setText(QStringLiteral("Nódulo"));
    edtConclusaoPreferidaImplantes->setText(QStringLiteral("Implantes sem evidências de rotura."));
    edtConclusaoPreferidaMastectomia->setText(QStringLiteral("Controle pós mastectomia."));
    edtConclusaoPreferidaMultiplosNodulos->setText(QStringLiteral("Nódulos"));
    edtConclusaoPreferidaNormal->setText(QStringLiteral("Exame sem anormalidades detectáveis pelo método."));
    edtConfigFraseDemaisAchadosNormais->setText(
        QStringLiteral("Restante do exame sem anormalidades detectáveis pelo método."));
    rbConfigMamasReferirQuadranteEHoras->setChecked(true);
    chbConfigMamasCitarPele->setChecked(true);
    chbConfigMamasCitarAxilas->setChecked(true);
    chbConfigMamasCitarRegRetroareolares->setChecked(false);
    chbConfigMamasCitarPlanosMusculares->setChecked(false);
    rbMamasNaoReferirMotivoDoExame->setChecked(true);
    chbMamasIncluirSubtituloMotivoDoExame->setChecked(true);
    rbUsMamasReferirCistosUmaMedida->setChecked(true);
    rbConfigGeraisNaoSaltarLinhas->setChecked(true);
    rbComparacaoAntesDaConclusao->setChecked(true);
    rbConfigMamasReferirNodulo->setChecked(true); // before "SIM": no interlock message
    rbConfigMamasFrasePresenca->setChecked(true);
    rbUsarTerminologiaBIRADS->setChecked(true);
    rbMamasUsarSuperoLateral->setChecked(true);
    rbConfigMamasLocalizado->setChecked(true);
    lbOrdemDosParagrafos->defineNomes(Paragrafos_do_Laudo_US_Mamas());
}
