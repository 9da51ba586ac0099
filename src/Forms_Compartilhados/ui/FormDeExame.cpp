/*
 * Provides the common body of the exam forms: two columns of collapsible panels in a scroll box, a
 * row of buttons and a floating comparison panel. The constructor makes the panel groups and
 * buttons, montaFormulario fills and arranges them, and FormCreate then needs that result to apply
 * the initial settings. Later changes of settings arrive through FormPaint, which is guarded by a
 * flag reached through the exam's descriptor and runs on painting, on a notice of reread settings
 * and before a report. A finished report goes through atendeAoDesfecho to the editor, possibly
 * followed by a restart of the form.
 */
#include "Forms_Compartilhados/ui/FormDeExame.h"

#include "Forms_Compartilhados/ui/CampoDeMedida.h"
#include "Forms_Compartilhados/ui/ControlesDeExame.h"
#include "Forms_Compartilhados/ui/MontagemDeFormulario.h"
#include "Forms_Compartilhados/ui/PaineisRecolhiveis.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Principal/AcessoAsConfiguracoes.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/AvisoDeConfiguracoesLidas.h"
#include "Principal/Configuracoes.h"
#include "Principal/DestinoDoLaudo.h"
#include "Principal/ui/ComandosDeConfiguracoes.h"
#include "Principal/ui/RolagemPelaRoda.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The button has no parent yet; the layouts in montaMoldura give it one. Auto-default is turned
// off so that Enter in a surrounding dialog does not press it.
QPushButton *botao(const char *nome, const QString &texto = {}) {
    auto *b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

// Keeps both columns of the form as wide as the scroll box lets them, between
// the width their widest line takes on one line and the width of their
// widest word or box: lines then break between words rather than the form
// scrolling sideways.
class LarguraDasColunas : public QObject {
public:
    // The area is the parent, so it frees this object. Both width limits are measured once, here,
    // which is why the panels must already hold their controls when it is created.
    LarguraDasColunas(QScrollArea *area, QWidget *esquerda, QWidget *direita, int margens)
        : QObject(area), area_(area), esquerda_(esquerda), direita_(direita), margens_(margens),
          natural_(qMax(esquerda->sizeHint().width(), direita->sizeHint().width())),
          minima_(qMax(esquerda->minimumSizeHint().width(), direita->minimumSizeHint().width())) {
        ajusta();
        // Watches the viewport rather than the area, since the viewport's width is what the
        // columns really have.
        area->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *evento) override {
        if (evento->type() == QEvent::Resize)
            ajusta();
        // Never consumes the event, so the viewport still handles its own resize.
        return false;
    }

private:
    void ajusta() {
        // Half of what remains after margins and spacing: with margens_ at 20, a viewport of 820
        // leaves 400 for each column.
        const int disponivel = (area_->viewport()->width() - margens_) / 2;
        // With limits of 250 and 500, those 400 are kept. A viewport of 420 would give 200, raised
        // to 250, and the form scrolls sideways; one of 1220 would give 600, cut to 500, and the
        // rest becomes empty space at the sides.
        const int largura = qBound(minima_, disponivel, natural_);
        // Avoids a needless new layout when nothing changed. Looking at the left column is enough,
        // because both are set to the same width below.
        if (esquerda_->minimumWidth() == largura && esquerda_->maximumWidth() == largura)
            return;
        esquerda_->setFixedWidth(largura);
        direita_->setFixedWidth(largura);
    }

    QScrollArea *area_;
    QWidget *esquerda_;
    QWidget *direita_;
    int margens_;
    int natural_;
    int minima_;
};

} // namespace

TFormDeExame::TFormDeExame(const DescritorDoExame &exame, ServicosDaJanelaPrincipal *servicos,
                           DestinoDoLaudo *destino, QWidget *parent)
    : QWidget(parent), servicos_(servicos), exame_(exame), destino_(destino) {
    // Made here, before any content, because montaFormulario passes both groups by reference to
    // the assembly. They get a parent when montaMoldura puts them in the layout.
    CategoryPanelGroupE = new TCategoryPanelGroup;
    CategoryPanelGroupE->setObjectName(QStringLiteral("CategoryPanelGroupE"));
    CategoryPanelGroupD = new TCategoryPanelGroup;
    CategoryPanelGroupD->setObjectName(QStringLiteral("CategoryPanelGroupD"));
    criaBotoes();
    // Settings read again while the program runs are shown and used at
    // once, whether or not this form is on screen.
    connect(&AvisoDeConfiguracoesLidas::instancia(), &AvisoDeConfiguracoesLidas::lidas, this, [this] {
        // The notice may arrive before montaFormulario has run, when there are no controls to
        // receive the settings.
        if (montagem_)
            FormPaint();
    });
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
    // Checkable so that it stays pressed while the comparison panel is open; the click handlers
    // keep the two in step.
    btnComparacaoComExameAnterior->setCheckable(true);
    lblConfiguracoes = botao("lblConfiguracoes", QStringLiteral("Configurações"));
    lblConfiguracoes->setToolTip(QStringLiteral("Abre a janela de configurações desse tipo de exame"));
    lblConfiguracoes->setFlat(true);
    lblConfiguracoes->setCursor(Qt::PointingHandCursor);
    // Greyed as the settings menu is, by the same rule.
    lblConfiguracoes->setEnabled(Configuracoes_Disponiveis());
    btnGerarLaudo = botao("btnGerarLaudo", QStringLiteral("  Gerar Laudo"));
    btnGerarLaudo->setToolTip(QStringLiteral("Gera o laudo a partir das opções assinaladas"));
    btnGerarLaudo->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    Em_Negrito(btnGerarLaudo);
    // Measured after the font change, because bold text needs more width; 24 pixels are added as
    // slack.
    btnGerarLaudo->setMinimumWidth(btnGerarLaudo->sizeHint().width() + 24);
}

void TFormDeExame::montaFormulario(std::span<const Recipiente> recipientes,
                                   std::vector<DescricaoDoControle> controles, QDate (*dataPadrao)(),
                                   const QString &nomeDoPainel) {
    // Must come before montaMoldura, which takes the comparison widget from it and measures the
    // columns with their controls in place.
    montagem_ = std::make_unique<MontagemDoFormulario>(recipientes, std::move(controles), dataPadrao,
                                                       *CategoryPanelGroupE, *CategoryPanelGroupD);
    montaMoldura(nomeDoPainel, montagem_->comparacao());
}

void TFormDeExame::FormCreate() {
    // Read first, so that the initial settings applied below are the current ones. Needs
    // montaFormulario to have run, since montagem_ and ScrollBox are used without a check.
    Le_Configuracoes_do_Arquivo_INI();
    ResetaPaineisExpansiveis();
    montagem_->aplicaConfiguracoesIniciais();
    rolaParaOInicio();
}

void TFormDeExame::Le_Configuracoes_do_Arquivo_INI() {
    Le_Configuracoes_do_Exame(exame_);
}

void TFormDeExame::FormPaint() {
    // The flag belongs to the exam's descriptor, reached by pointer: setting it to false makes the
    // next call read and apply the settings again. While it is true, a paint costs just this test.
    if (*exame_.configuracoesAplicadas)
        return;
    // Set first: nothing below may make this paint come back here; a dialog
    // waits for the paint to end.
    *exame_.configuracoesAplicadas = true;
    // If a step fails, the flag is already true, so the failure is not repeated at every paint.
    Protegido(
        [this] {
            Le_Configuracoes_do_Arquivo_INI();
            aplicaConfiguracoes();
            // Converts only when the unit differs from the one the fields show, so rereading
            // settings with the same unit leaves the measures alone.
            if (Unidade_em_uso_nos_Formularios_ != UnidadeAUsarNosFormularios)
                Ajusta_Unidade_a_Usar_Nos_Formularios();
        },
        ExibicaoDoErro::AposOEvento);
}

void TFormDeExame::Ajusta_Unidade_a_Usar_Nos_Formularios() {
    // Kept before the member is overwritten, because the conversion needs both the old and the new
    // unit.
    const QString anterior = Unidade_em_uso_nos_Formularios_;
    Unidade_em_uso_nos_Formularios_ = UnidadeAUsarNosFormularios;
    if (anterior.isEmpty()) {
        // The first application: the measures start at their defaults.
        montagem_->ajustaUnidade(Unidade_em_uso_nos_Formularios_,
                                 Indice_de_Reinicializacao_de_Valores_mm_ou_cm);
        return;
    }
    // A measure already there keeps its length: 15 typed under "mm" reads
    // 1,5 under "cm", so the report says what the physician measured.
    montagem_->mudaDeUnidade(anterior, Unidade_em_uso_nos_Formularios_);
}

void TFormDeExame::Define_Fonte_Vernelha_nos_Controles_TJvSpinEdit() {
    Define_Fonte_Vermelha_nos_Campos_de_Medida(JvPanel1);
}

void TFormDeExame::btnReiniciarClick() {
    // The exam's own state goes first, then the controls. The same path serves the button and the
    // restart after a delivered report.
    reiniciaExame();
    montagem_->reinicia(Indice_de_Reinicializacao_de_Valores_mm_ou_cm);
    // A restart keeps the unit in use, so the labels are written again with it after the controls
    // return to their defaults.
    montagem_->rotulaUnidade(Unidade_em_uso_nos_Formularios_);
    FechaPainelDeComparacaoComExameAnterior();
    ResetaPaineisExpansiveis();
    // Done for whichever exam is restarted, as this method is common to the forms.
    Laudo_US_Mamas_Armazenado.clear();
    Define_Fonte_Vernelha_nos_Controles_TJvSpinEdit();
    rolaParaOInicio();
}

void TFormDeExame::montaMoldura(const QString &nomeDoPainel, QWidget *comparacao) {
    // Both columns equally wide, side by side, in the middle of the scroll
    // box when the window is wider than they need.
    JvPanel1 = new QWidget;
    JvPanel1->setObjectName(QStringLiteral("JvPanel1"));
    auto *colunas = new QHBoxLayout(JvPanel1);
    constexpr int Margem = 6;
    constexpr int Espaco = 8;
    colunas->setContentsMargins(Margem, Margem, Margem, Margem);
    colunas->setSpacing(Espaco);
    // One stretch on each side shares the spare width equally and so centres the columns.
    colunas->addStretch();
    colunas->addWidget(CategoryPanelGroupE, 0, Qt::AlignTop);
    colunas->addWidget(CategoryPanelGroupD, 0, Qt::AlignTop);
    colunas->addStretch();

    ScrollBox = new QScrollArea;
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    // Lets JvPanel1 grow with the viewport; without it the stretches would have no spare width to
    // share.
    ScrollBox->setWidgetResizable(true);
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Always shown, so that opening or closing panels does not make the bar come and go and change
    // the width of the columns.
    ScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBox->setFocusPolicy(Qt::StrongFocus);
    ScrollBox->setWidget(JvPanel1);
    Rola_Pela_Roda(ScrollBox);
    // Reserves 2 * 6 + 8 = 20 pixels, the two side margins plus the gap between columns. No
    // pointer is kept because ScrollBox owns the object.
    new LarguraDasColunas(ScrollBox, CategoryPanelGroupE, CategoryPanelGroupD, 2 * Margem + Espaco);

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
    // Without a filled background the controls underneath would show through.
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
    // Hidden explicitly, so that showing the form does not show this child too.
    gbComparacao->hide();

    Ao_Clicar(btnReiniciar, [this] { btnReiniciarClick(); });
    Ao_Clicar(btnGerarLaudo, [this] {
        // A report always follows the settings in force, in the unit the
        // measure fields show.
        FormPaint();
        btnGerarLaudoClick();
    });
    Ao_Clicar(lblConfiguracoes, [this] {
        // Asked again at the click, because the button's enabled state was set once, when it was
        // created.
        if (Configuracoes_Podem_Ser_Abertas())
            lblConfiguracoesClick();
    });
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
    // A spontaneous show comes from the window system, such as a restored window; the focus then
    // stays on the field the user was in.
    if (!evento->spontaneous())
        ScrollBox->setFocus();
}

void TFormDeExame::paintEvent(QPaintEvent *evento) {
    // Runs before the painting itself, so pending settings are taken up as soon as the form
    // appears.
    FormPaint();
    QWidget::paintEvent(evento);
}

void TFormDeExame::resizeEvent(QResizeEvent *evento) {
    QWidget::resizeEvent(evento);
    // A resize can come before montaMoldura has made the panel. When it is open it must be placed
    // again, since no layout moves it.
    if (gbComparacao && gbComparacao->isVisible())
        Mostra_Sobre_a_Base(gbComparacao, ScrollBox);
}

void TFormDeExame::btnComparacaoComExameAnteriorClick() {
    // Decides by the panel and not by the button, whose checked state a click has already flipped.
    if (gbComparacao->isVisible()) {
        FechaPainelDeComparacaoComExameAnterior();
        return;
    }
    Mostra_Sobre_a_Base(gbComparacao, ScrollBox);
    // Set, not toggled, so button and panel agree however this method was reached.
    btnComparacaoComExameAnterior->setChecked(true);
}

void TFormDeExame::FechaPainelDeComparacaoComExameAnterior() {
    gbComparacao->hide();
    btnComparacaoComExameAnterior->setChecked(false);
}

void TFormDeExame::ResetaPaineisExpansiveis() {
    // The reset state is all panels open, both at creation and after a restart.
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

void TFormDeExame::atendeAoDesfecho(RespostaAoDesfecho resposta, const QString &rtf, const QString &mensagem,
                                    int aba, ReinicioDoFormulario reinicio) {
    // Each answer uses its own arguments: the message for a warning or notice, the tab for a
    // notice, and the report text with the restart choice for a delivery.
    switch (resposta) {
    case RespostaAoDesfecho::Nada:
        return;
    case RespostaAoDesfecho::Avisar:
        Mostra_Mensagem(mensagem, TipoDeDialogo::Aviso);
        return;
    case RespostaAoDesfecho::Informar:
        Mostra_Mensagem(mensagem);
        // A negative aba means there is no tab to go to. The message comes first, so the user
        // reads the reason before the tab changes.
        if (servicos_ && aba >= 0)
            servicos_->Mostra_Aba(aba);
        return;
    case RespostaAoDesfecho::Entregar:
        entregaOLaudo(rtf, exame_.codigo.toString(), reinicio);
    }
}

void TFormDeExame::entregaOLaudo(const QString &rtf, const QString &TipoDeExame,
                                 ReinicioDoFormulario reinicio) {
    // With no destination the log entry replaces the delivery, and the restart step below still
    // applies.
    if (destino_) {
        destino_->Copia_rtf_string_para_o_Clipboard(rtf, TipoDeExame);
        destino_->Roda_Barra_de_Progressao();
    } else {
        Alimenta_Log(QStringLiteral("Erro: não há editor de laudos para receber o laudo ") + TipoDeExame);
    }
    ScrollBox->setFocus();
    // Sim restarts without a question, Perguntar restarts if the user agrees, and any other value
    // leaves the form as it is. The short-circuit keeps the question from appearing in the other
    // cases.
    if (reinicio == ReinicioDoFormulario::Sim ||
        (reinicio == ReinicioDoFormulario::Perguntar && Usuario_quer_Reinicializar_Formulario()))
        btnReiniciarClick();
    // Left to the end, so the restart question is settled before the preview is dealt with.
    if (destino_)
        destino_->Exibe_ou_Nao_Previsualizacao_do_Laudo();
}
