#include "Forms_Compartilhados/ui/FormDeExame.h"

#include "Forms_Compartilhados/ui/ControlesDeExame.h"
#include "Forms_Compartilhados/ui/MontagemDeFormulario.h"
#include "Forms_Compartilhados/ui/PaineisRecolhiveis.h"
#include "Forms_Compartilhados/ui/RolagemPelaRoda.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Principal/DestinoDoLaudo.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QPushButton *botao(const char *nome, const QString &texto = {}) {
    auto *b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TFormDeExame::TFormDeExame(ServicosDaJanelaPrincipal *servicos, DestinoDoLaudo *destino, QWidget *parent)
    : QWidget(parent), servicos_(servicos), destino_(destino) {
    CategoryPanelGroupE = new TCategoryPanelGroup;
    CategoryPanelGroupE->setObjectName(QStringLiteral("CategoryPanelGroupE"));
    CategoryPanelGroupD = new TCategoryPanelGroup;
    CategoryPanelGroupD->setObjectName(QStringLiteral("CategoryPanelGroupD"));
    criaBotoes();
}

TFormDeExame::~TFormDeExame() = default;

void TFormDeExame::criaBotoes() {
    btnReiniciar = botao("btnReiniciar", QStringLiteral(" Começar novo laudo"));
    btnReiniciar->setToolTip(QStringLiteral("Limpa o formulário e reseta todos os valores"));
    btnReiniciar->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    btnFecharTodosPaineis = botao("btnFecharTodosPaineis");
    btnFecharTodosPaineis->setToolTip(QStringLiteral("Fecha todos os painéis"));
    btnFecharTodosPaineis->setIcon(style()->standardIcon(QStyle::SP_TitleBarShadeButton));
    btnExpandirTodosPaineis = botao("btnExpandirTodosPaineis");
    btnExpandirTodosPaineis->setToolTip(QStringLiteral("Expande todos os painéis"));
    btnExpandirTodosPaineis->setIcon(style()->standardIcon(QStyle::SP_TitleBarUnshadeButton));
    btnComparacaoComExameAnterior =
        botao("btnComparacaoComExameAnterior", QStringLiteral("Comparação com exame anterior"));
    btnComparacaoComExameAnterior->setToolTip(QStringLiteral("Permite comparar com um exame anterior"));
    btnComparacaoComExameAnterior->setCheckable(true);
    lblConfiguracoes = botao("lblConfiguracoes", QStringLiteral("Configurações"));
    lblConfiguracoes->setToolTip(QStringLiteral("Abre a janela de configurações desse tipo de exame"));
    lblConfiguracoes->setFlat(true);
    lblConfiguracoes->setCursor(Qt::PointingHandCursor);
    btnGerarLaudo = botao("btnGerarLaudo", QStringLiteral("  Gerar Laudo"));
    btnGerarLaudo->setToolTip(QStringLiteral("Gera o laudo a partir das opções assinaladas"));
    btnGerarLaudo->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    Em_Negrito(btnGerarLaudo);
    btnGerarLaudo->setMinimumWidth(btnGerarLaudo->sizeHint().width() + 24);
}

void TFormDeExame::montaMoldura(const QString &nomeDoPainel, QWidget *comparacao) {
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
    PainelDaComparacao =
        gbComparacao->AdicionaPainel(QStringLiteral("Comparação com exame anterior"), nomeDoPainel);
    auto *disposicaoDaComparacao = new QVBoxLayout(PainelDaComparacao->Conteudo());
    disposicaoDaComparacao->setContentsMargins(8, 6, 8, 8);
    disposicaoDaComparacao->addWidget(comparacao);
    gbComparacao->hide();

    Ao_Clicar(btnReiniciar, [this] { btnReiniciarClick(); });
    Ao_Clicar(btnGerarLaudo, [this] { btnGerarLaudoClick(); });
    Ao_Clicar(lblConfiguracoes, [this] { lblConfiguracoesClick(); });
    Ao_Clicar(btnExpandirTodosPaineis, [this] {
        AbrePaineisExpansiveis();
        ScrollBox->setFocus();
    });
    Ao_Clicar(btnFecharTodosPaineis, [this] {
        FechaPaineisExpansiveis();
        rolaParaOInicio();
    });
    Ao_Clicar(btnComparacaoComExameAnterior, [this] { btnComparacaoComExameAnteriorClick(); });
    // The comparison panel stays open while it is shown.
    connect(PainelDaComparacao, &TCategoryPanel::OnCollapse, this, [this] { PainelDaComparacao->Expand(); });
}

void TFormDeExame::showEvent(QShowEvent *evento) {
    QWidget::showEvent(evento);
    if (!evento->spontaneous())
        ScrollBox->setFocus();
}

void TFormDeExame::paintEvent(QPaintEvent *evento) {
    FormPaint();
    QWidget::paintEvent(evento);
}

void TFormDeExame::resizeEvent(QResizeEvent *evento) {
    QWidget::resizeEvent(evento);
    if (gbComparacao && gbComparacao->isVisible())
        Mostra_Sobre_a_Base(gbComparacao, ScrollBox);
}

void TFormDeExame::btnComparacaoComExameAnteriorClick() {
    if (gbComparacao->isVisible()) {
        FechaPainelDeComparacaoComExameAnterior();
        return;
    }
    Mostra_Sobre_a_Base(gbComparacao, ScrollBox);
    btnComparacaoComExameAnterior->setChecked(true);
}

void TFormDeExame::FechaPainelDeComparacaoComExameAnterior() {
    gbComparacao->hide();
    btnComparacaoComExameAnterior->setChecked(false);
}

void TFormDeExame::ResetaPaineisExpansiveis() {
    AbrePaineisExpansiveis();
}

void TFormDeExame::AbrePaineisExpansiveis() {
    CategoryPanelGroupE->ExpandAll();
    CategoryPanelGroupD->ExpandAll();
}

void TFormDeExame::FechaPaineisExpansiveis() {
    CategoryPanelGroupE->CollapseAll();
    CategoryPanelGroupD->CollapseAll();
}

void TFormDeExame::rolaParaOInicio() {
    ScrollBox->verticalScrollBar()->setValue(0);
    ScrollBox->setFocus();
}

void TFormDeExame::entregaOLaudo(const QString &rtf, const QString &TipoDeExame,
                                 ReinicioDoFormulario reinicio) {
    if (destino_) {
        destino_->Copia_rtf_string_para_o_Clipboard(rtf, TipoDeExame);
        destino_->Roda_Barra_de_Progressao();
    } else {
        Alimenta_Log(QStringLiteral("Erro: não há editor de laudos para receber o laudo ") + TipoDeExame);
    }
    ScrollBox->setFocus();
    if (reinicio == ReinicioDoFormulario::Sim ||
        (reinicio == ReinicioDoFormulario::Perguntar && Usuario_quer_Reinicializar_Formulario()))
        btnReiniciarClick();
    if (destino_)
        destino_->Exibe_ou_Nao_Previsualizacao_do_Laudo();
}
