/*
 * Builds the report editor's tab and wires each command to the object that carries it out. The
 * constructor fills contexto_ with the widgets first, then makes the commands, then lays
 * everything out, because each step uses what the one before created. From then on, menu, toolbar
 * and keyboard commands go to arquivos_ or straight to the active view, while edits, typed text
 * and clicks in the editor go to entrega_. The main window's tabs, services and progress bar enter
 * contexto_ later, through defineJanelaPrincipal.
 */
#include "Principal/ui/AbaDoEditorDeLaudos.h"

#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Plataforma/ui/BarraDeFormatacao.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/PaginaPadrao.h"
#include "Principal/ui/DialogosDeArquivo.h"
#include "Principal/ui/FormPesquisaExamesAnteriores.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using Plataforma::BarraDeFormatacao;
using Plataforma::EditorDeLaudo;
using Plataforma::ParteDoDocumento;

namespace {

// Labels and pattern lists alternate, separated by vertical bars, so a new entry always needs both
// halves. The patterns inside one entry are separated by semicolons.
const QString FiltroDeFiguras = QStringLiteral(
    "Figuras (*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.tif;*.tiff)|*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.tif;*.tiff|"
    "Todos os arquivos|*.*");

// A small drawn picture for the commands the style has none for.
QIcon iconeDesenhado(const std::function<void(QPainter &)> &desenha) {
    // 40 device pixels at a ratio of 2 give a drawing area of 20 by 20 units, the same as the
    // toolbar's icon size. The drawing functions below therefore use coordinates from 0 to 20.
    QPixmap pixmap(40, 40);
    // The ratio has to be set before the painter is opened on the pixmap, as the painter takes its
    // scale from it.
    pixmap.setDevicePixelRatio(2);
    // A new pixmap's content is undefined until it is filled; transparency lets the button's
    // background show around the drawing.
    pixmap.fill(Qt::transparent);
    QPainter pintor(&pixmap);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    desenha(pintor);
    return QIcon(pixmap);
}

// Draws a sheet with a folded corner and, when there is a label, a coloured band across it with
// the label in white. The colour matters only together with a label.
QIcon iconeDeFolha(const QString &rotulo, const QColor &cor) {
    return iconeDesenhado([&](QPainter &p) {
        p.setPen(QPen(QColor(80, 80, 80), 1));
        p.setBrush(Qt::white);
        // The half coordinates keep the lines sharp: a pen 1 unit wide centred on 4.5 covers
        // exactly 4 to 5, which is two whole device pixels at the ratio of 2.
        p.drawPolygon(QPolygonF({QPointF(4.5, 1.5), QPointF(12.5, 1.5), QPointF(16.5, 5.5),
                                 QPointF(16.5, 18.5), QPointF(4.5, 18.5)}));
        // An empty label leaves the plain sheet used by "Novo", which can therefore pass a
        // default, invalid colour.
        if (rotulo.isEmpty())
            return;
        // The band runs from x 1.5 to 16.5 while the sheet starts at 4.5, so it sticks out 3 units
        // on the left and ends flush on the right. The text below uses the same rectangle to stay
        // centred in it.
        p.fillRect(QRectF(1.5, 10, 15, 7), cor);
        QFont fonte(QStringLiteral("DejaVu Sans"));
        fonte.setPixelSize(6);
        fonte.setBold(true);
        p.setFont(fonte);
        p.setPen(Qt::white);
        p.drawText(QRectF(1.5, 10, 15, 7), Qt::AlignCenter, rotulo);
    });
}

// The drawing order makes the overlaps: the body (y 7.5 to 14.5) covers the foot of the rear
// sheet, which ends at 8.5, and the front sheet, starting at 12.5, is painted over the body.
QIcon iconeDeImpressora() {
    return iconeDesenhado([](QPainter &p) {
        p.setPen(QPen(QColor(70, 70, 70), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 2.5, 9, 6));
        p.setBrush(QColor(150, 155, 165));
        p.drawRoundedRect(QRectF(2.5, 7.5, 15, 7), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 12.5, 9, 5));
    });
}

QIcon iconeDeLinha() {
    return iconeDesenhado([](QPainter &p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.drawLine(QPointF(3, 5.5), QPointF(17, 5.5));
        // At 2 units wide, this line centred on y 10 fills 9 to 11 exactly, so it takes a whole
        // coordinate where the thinner lines take halves.
        p.setPen(QPen(QColor(128, 128, 128), 2));
        p.drawLine(QPointF(2, 10), QPointF(18, 10));
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.drawLine(QPointF(3, 14.5), QPointF(14, 14.5));
    });
}

// Two pages with a dashed line between them: the pages end at 7.5 and start again at 12.5, so y 10
// is the middle of the gap.
QIcon iconeDeQuebra() {
    return iconeDesenhado([](QPainter &p) {
        p.setPen(QPen(QColor(80, 80, 80), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 0.5, 11, 7));
        p.drawRect(QRectF(4.5, 12.5, 11, 7));
        p.setPen(QPen(QColor(80, 80, 80), 1, Qt::DashLine));
        p.drawLine(QPointF(1, 10), QPointF(19, 10));
    });
}

QIcon iconeDeOrtografia() {
    return iconeDesenhado([](QPainter &p) {
        QFont fonte(QStringLiteral("DejaVu Sans"));
        fonte.setPixelSize(9);
        fonte.setBold(true);
        p.setFont(fonte);
        p.setPen(QColor(40, 40, 40));
        p.drawText(QRectF(0, 0, 20, 11), Qt::AlignCenter, QStringLiteral("ABC"));
        p.setPen(QPen(QColor(20, 140, 60), 2));
        p.drawPolyline(QPolygonF({QPointF(5, 14), QPointF(8.5, 17.5), QPointF(15.5, 11)}));
    });
}

// Gives an empty optional when the dialog ends without a choice, so that callers can tell this
// from a path.
std::optional<QString> escolheFiguraNoDialogo(QWidget *pai) {
    PedidoDeArquivo pedido;
    pedido.titulo = QStringLiteral("Escolha a figura que deseja inserir:");
    pedido.filtros = FiltroDeFiguras;
    if (const std::optional<ArquivoEscolhido> escolhido = Escolhe_Arquivo_Para_Abrir(pedido, pai))
        return escolhido->caminho;
    return std::nullopt;
}

} // namespace

// contexto_ is declared before entrega_ and arquivos_ in the class and so is constructed before
// both receive it. Its widget pointers are filled only in the body below; keep the declaration
// order when adding members.
AbaDoEditorDeLaudos::AbaDoEditorDeLaudos(QWidget *parent)
    : QWidget(parent), entrega_(contexto_), arquivos_(contexto_) {
    setObjectName(QStringLiteral("tpEditorDeLaudosWPTools"));
    contexto_.tpEditorDeLaudosWPTools = this;
    contexto_.WPRichText1 = new EditorDeLaudo(this);
    contexto_.WPRichText1->setObjectName(QStringLiteral("WPRichText1"));

    contexto_.lblAvisoDoNovoEditor = new QLabel(this);
    contexto_.lblAvisoDoNovoEditor->setObjectName(QStringLiteral("lblAvisoDoNovoEditor"));
    contexto_.lblAvisoDoNovoEditor->setAlignment(Qt::AlignCenter);
    QFont negrito = contexto_.lblAvisoDoNovoEditor->font();
    negrito.setBold(true);
    contexto_.lblAvisoDoNovoEditor->setFont(negrito);

    contexto_.btnGerarLaudoNovoEditor = new QPushButton(Legenda_Copiar_Alteracoes, this);
    contexto_.btnGerarLaudoNovoEditor->setObjectName(QStringLiteral("btnGerarLaudoNovoEditor"));
    contexto_.btnGerarLaudoNovoEditor->setVisible(false);
    contexto_.btnGerarLaudoNovoEditor->setMinimumHeight(30);
    contexto_.btnGerarLaudoNovoEditor->setFont(negrito);

    // The bar must exist before criaComandos, which takes the picture, italic and underline
    // actions from it. It starts on the report's body and follows the active view through the
    // connection made further down.
    barra_ = new BarraDeFormatacao(BarraDeFormatacao::Tudo, this);
    barra_->setObjectName(QStringLiteral("barraDeFormatacao"));
    barra_->defineEditor(contexto_.WPRichText1->corpo());
    Define_Dialogos_da_Barra_de_Formatacao(*barra_);

    // criaComandos creates menu_ and barraDeComandos_, which criaDisposicao then places, so these
    // two calls cannot be swapped.
    criaComandos();
    criaDisposicao();

    EditorDeLaudo *editor = contexto_.WPRichText1;
    connect(editor, &EditorDeLaudo::alteradoPeloUsuario, this,
            [this] { Protegido([this] { entrega_.WPRichText1Change(); }); });
    connect(editor, &EditorDeLaudo::textoDigitado, this, [this](const QString &texto) {
        Protegido([this, &texto] { entrega_.WPRichText1TextoDigitado(texto); });
    });
    connect(editor, &EditorDeLaudo::clicado, this,
            [this] { Protegido([this] { entrega_.WPRichText1Click(); }); });
    connect(editor, &EditorDeLaudo::vistaAtivaAlterada, barra_, &BarraDeFormatacao::defineEditor);
    Ao_Clicar(contexto_.btnGerarLaudoNovoEditor, [this] { entrega_.btnGerarLaudoNovoEditorClick(); });
    // A second slot on the same signal renews the picture width limit at each change of view. The
    // limit comes from the page's usable width, whichever view is active, hence the unused
    // parameter. Twips are 1/1440 inch: 9000 usable twips would be 6.25 inches.
    connect(editor, &EditorDeLaudo::vistaAtivaAlterada, this, [this](QTextEdit *vista) {
        const Plataforma::Documento &documento = contexto_.WPRichText1->documento();
        barra_->defineLarguraMaximaDeFigura(Plataforma::twipsParaPixels(documento.pagina.larguraUtil()));
        Q_UNUSED(vista);
    });

    Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText(*editor);
    // The page defaults come before the width limit below, which is read from the resulting page.
    // That explicit call gives the bar its first limit without waiting for a change of view.
    Aplica_Configuracoes_de_Pagina_Padrao(*editor);
    barra_->defineLarguraMaximaDeFigura(
        Plataforma::twipsParaPixels(editor->documento().pagina.larguraUtil()));
}

// The members are destroyed first; the child widgets go afterwards, deleted by the QWidget base as
// their parent.
AbaDoEditorDeLaudos::~AbaDoEditorDeLaudos() = default;

// None of the three functions captures anything, so they do not tie the bar to a particular editor
// tab and any bar can receive them.
void Define_Dialogos_da_Barra_de_Formatacao(BarraDeFormatacao &barra) {
    barra.escolheArquivoDeFigura = [](QWidget *pai) {
        // This hook returns a plain string, so a cancelled choice becomes an empty path.
        return escolheFiguraNoDialogo(pai).value_or(QString());
    };
    // An empty optional means the dialog was cancelled, which keeps that case apart from accepting
    // the current colour again.
    barra.escolheCor = [](const QColor &atual, QWidget *pai) -> std::optional<QColor> {
        QColorDialog dialogo(atual, pai);
        dialogo.setWindowTitle(QStringLiteral("Solvan - Cor da fonte"));
        if (Executa_Modal(dialogo) != QDialog::Accepted)
            return std::nullopt;
        return dialogo.selectedColor();
    };
    barra.avisaErro = [](const QString &mensagem) {
        Mostra_Mensagem(mensagem, TipoDeDialogo::Erro);
    };
}

// Only stores the pointers; nothing is created or taken over here. The constructor does not set
// these three fields, so the call belongs before any command that needs the main window.
void AbaDoEditorDeLaudos::defineJanelaPrincipal(QTabWidget *PageControl2, ServicosDaJanelaPrincipal *servicos,
                                                QProgressBar *ProgressBar1) {
    contexto_.PageControl2 = PageControl2;
    contexto_.servicos = servicos;
    contexto_.ProgressBar1 = ProgressBar1;
}

// Creates a command, owned by the tab, and records it for lookup by acao(). Placing it in a menu
// or toolbar is left to the caller.
QAction *AbaDoEditorDeLaudos::novaAcao(const QString &legenda, const QString &dica,
                                       std::function<void()> executa) {
    auto *acao = new QAction(legenda, this);
    acao->setToolTip(dica);
    // Qt's default context covers the whole window; this one limits the keys to moments when the
    // focus is in the tab or one of its children, so they do not fire from an exam form in another
    // tab.
    acao->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Ao_Acionar(acao, std::move(executa));
    // A shortcut works only through a widget the action belongs to. Adding it to the tab makes the
    // key work even for a command with no menu entry or button.
    addAction(acao);
    acoes_ << acao;
    return acao;
}

// Compares the whole caption, case included, and gives null when nothing matches: "Abrir" and
// "Abrir..." are different commands. Actions owned by the formatting bar are not in acoes_ and are
// not found here.
QAction *AbaDoEditorDeLaudos::acao(const QString &legenda) const {
    for (QAction *a : acoes_)
        if (a->text() == legenda)
            return a;
    return nullptr;
}

void AbaDoEditorDeLaudos::criaComandos() {
    QStyle *estilo = style();
    // The lambdas below capture this reference by reference, which binds them to the member
    // arquivos_ and not to the local name, so they stay valid after the function returns.
    ArquivosDoEditor &arquivos = arquivos_;
    EditorDeLaudo *editor = contexto_.WPRichText1;

    QAction *novo = novaAcao(QStringLiteral("Novo"), QStringLiteral("Novo documento"),
                             [&arquivos] { arquivos.ActionNovoExecute(); });
    novo->setIcon(iconeDeFolha(QString(), {}));
    novo->setShortcut(QKeySequence::New);
    QAction *abrir = novaAcao(QStringLiteral("Abrir"), QStringLiteral("Abrir um documento DOCX ou RTF"),
                              [&arquivos] { arquivos.ActionAbrirExecute(); });
    abrir->setIcon(estilo->standardIcon(QStyle::SP_DialogOpenButton));
    abrir->setShortcut(QKeySequence::Open);
    QAction *salvar = novaAcao(QStringLiteral("Salvar"), QStringLiteral("Salvar o laudo na pasta de laudos"),
                               [&arquivos] { arquivos.ActionSalvarExecute(); });
    salvar->setIcon(estilo->standardIcon(QStyle::SP_DialogSaveButton));
    salvar->setShortcut(QKeySequence::Save);
    QAction *salvarComo =
        novaAcao(QStringLiteral("Salvar como"), QStringLiteral("Salvar o laudo em outro local"),
                 [&arquivos] { arquivos.WPASaveAs1Execute(); });
    salvarComo->setIcon(iconeDeFolha(QStringLiteral("..."), QColor(60, 100, 170)));
    salvarComo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QAction *pdf = novaAcao(QStringLiteral("Exportar PDF"), QStringLiteral("Gravar o laudo como PDF"),
                            [&arquivos] { arquivos.ExportarPDFExecute(); });
    pdf->setIcon(iconeDeFolha(QStringLiteral("PDF"), QColor(200, 40, 40)));
    QAction *imprimir = novaAcao(QStringLiteral("Imprimir"), QStringLiteral("Imprimir o laudo"),
                                 [&arquivos] { arquivos.WPAPrintExecute(); });
    imprimir->setIcon(iconeDeImpressora());
    QAction *pagina = novaAcao(QStringLiteral("Configurar página"), QStringLiteral("Papel e margens"),
                               [&arquivos] { arquivos.WPAPageSetupExecute(); });
    QAction *ortografia = novaAcao(QStringLiteral("Verificar ortografia"),
                                   QStringLiteral("Verificar a ortografia de todo o laudo"),
                                   [&arquivos] { arquivos.ActionVerificarOrtografiaComAddict4Execute(); });
    ortografia->setIcon(iconeDeOrtografia());
    ortografia->setShortcut(QKeySequence(Qt::Key_F7));
    QAction *configOrtografia =
        novaAcao(QStringLiteral("Configurações de ortografia"),
                 QStringLiteral("Configurações da verificação ortográfica"),
                 [&arquivos] { arquivos.ActionConfiguracoesDeOrtografiaAddict4Execute(); });
    QAction *linha =
        novaAcao(QStringLiteral("Inserir Linha Horizontal"), QStringLiteral("Inserir uma linha horizontal"),
                 [&arquivos] { arquivos.ActionInserirLinhaHorizontalExecute(); });
    linha->setIcon(iconeDeLinha());
    // Bold is placed in neither the menus nor the toolbar built here; its key reaches it through
    // novaAcao's addAction.
    QAction *negrito = novaAcao(QStringLiteral("Negrito"), QStringLiteral("Negrito"),
                                [&arquivos] { arquivos.ActionCustomWPNegritoExecute(); });
    negrito->setShortcut(QKeySequence::Bold);
    QAction *quebra =
        novaAcao(QStringLiteral("Quebra de página"), QStringLiteral("Inserir uma quebra de página"),
                 [&arquivos] { arquivos.WPAMovePagebreak1AfterExecute(); });
    quebra->setIcon(iconeDeQuebra());
    quebra->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    QAction *configEditor = novaAcao(QStringLiteral("Configurações do editor"),
                                     QStringLiteral("Configurações do Editor de Laudos"),
                                     [&arquivos] { arquivos.action_Configuracoes_do_EditorExecute(); });
    // The second menu bar's own open and save commands.
    QAction *abrirRtf =
        novaAcao(QStringLiteral("Abrir..."), QStringLiteral("Abrir um laudo da pasta de laudos"),
                 [&arquivos] { arquivos.action_Arquivo_AbrirBeforeExecute(); });
    QAction *salvarComoArquivo = novaAcao(QStringLiteral("Salvar como..."), QStringLiteral("Salvar como"),
                                          [&arquivos] { arquivos.action_Arquivo_Salvar_Como(); });
    QAction *pesquisar = novaAcao(QStringLiteral("Pesquisar exames anteriores"),
                                  QStringLiteral("Pesquisa laudos gravados anteriormente"),
                                  [this] { PesquisarExamesAnterioresExecute(*this); });
    pesquisar->setObjectName(QStringLiteral("PesquisarExamesAnteriores"));

    // The lambdas here ask for the active view when they run, not when they are made, so the same
    // command acts on the body, header or footer, whichever is being edited.
    QAction *desfazer = novaAcao(QStringLiteral("Desfazer"), QStringLiteral("Desfazer"),
                                 [editor] { editor->vistaAtiva()->undo(); });
    desfazer->setIcon(estilo->standardIcon(QStyle::SP_ArrowBack));
    QAction *refazer = novaAcao(QStringLiteral("Refazer"), QStringLiteral("Refazer"),
                                [editor] { editor->vistaAtiva()->redo(); });
    refazer->setIcon(estilo->standardIcon(QStyle::SP_ArrowForward));
    QAction *recortar = novaAcao(QStringLiteral("Recortar"), QStringLiteral("Recortar"),
                                 [editor] { editor->vistaAtiva()->cut(); });
    QAction *copiar = novaAcao(QStringLiteral("Copiar"), QStringLiteral("Copiar"),
                               [editor] { editor->vistaAtiva()->copy(); });
    QAction *colar = novaAcao(QStringLiteral("Colar"), QStringLiteral("Colar"),
                              [editor] { editor->vistaAtiva()->paste(); });
    QAction *tudo = novaAcao(QStringLiteral("Selecionar tudo"), QStringLiteral("Selecionar tudo"),
                             [editor] { editor->vistaAtiva()->selectAll(); });
    QAction *cabecalho =
        novaAcao(QStringLiteral("Editar cabeçalho"), QStringLiteral("Editar o cabeçalho das páginas"),
                 [editor] { editor->editaParte(ParteDoDocumento::Cabecalho); });
    QAction *rodape = novaAcao(QStringLiteral("Editar rodapé"), QStringLiteral("Editar o rodapé das páginas"),
                               [editor] { editor->editaParte(ParteDoDocumento::Rodape); });
    QAction *texto =
        novaAcao(QStringLiteral("Editar o texto do laudo"), QStringLiteral("Voltar ao texto do laudo"),
                 [editor] { editor->editaParte(ParteDoDocumento::Corpo); });
    // This is the formatting bar's own action, reused in the menu, so both places share one state
    // and one handler.
    QAction *figura = barra_->acao(BarraDeFormatacao::Botao::Figura);
    for (const auto &[a, tecla] :
         {std::pair{barra_->acao(BarraDeFormatacao::Botao::Italico), QKeySequence::Italic},
          std::pair{barra_->acao(BarraDeFormatacao::Botao::Sublinhado), QKeySequence::Underline}}) {
        // The bar's actions did not pass through novaAcao, so they get the same treatment here: a
        // key, the tab-wide context, and membership of the tab.
        a->setShortcut(tecla);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    // The editors' own keys for these stay in force; the menu only shows them.
    for (const auto &[a, tecla] :
         {std::pair{desfazer, QKeySequence::Undo}, std::pair{refazer, QKeySequence::Redo},
          std::pair{recortar, QKeySequence::Cut}, std::pair{copiar, QKeySequence::Copy},
          std::pair{colar, QKeySequence::Paste}, std::pair{tudo, QKeySequence::SelectAll}}) {
        a->setShortcut(tecla);
        // Replaces the context set by novaAcao. The key now fires the action only when a widget
        // holding the action has the focus itself; a focused view inside the tab does not count.
        a->setShortcutContext(Qt::WidgetShortcut);
    }

    menu_ = new QMenuBar(this);
    // Keeps the menus inside the tab on platforms that would otherwise move them to the system's
    // global menu bar.
    menu_->setNativeMenuBar(false);
    QMenu *arquivo = menu_->addMenu(QStringLiteral("&Arquivo"));
    // The menu takes "Abrir..." and "Salvar como...", while the toolbar takes "Abrir" and "Salvar
    // como", each with its own handler. The other commands shown in both places are the same
    // action objects.
    arquivo->addActions({novo, abrirRtf, pesquisar, salvar, salvarComoArquivo, pdf});
    arquivo->addSeparator();
    arquivo->addActions({pagina, imprimir});
    QMenu *editar = menu_->addMenu(QStringLiteral("&Editar"));
    editar->addActions({desfazer, refazer});
    editar->addSeparator();
    editar->addActions({recortar, copiar, colar});
    editar->addSeparator();
    editar->addAction(tudo);
    editar->addSeparator();
    editar->addActions({cabecalho, rodape, texto});
    QMenu *inserir = menu_->addMenu(QStringLiteral("&Inserir"));
    inserir->addActions({linha, quebra, figura});
    QMenu *ferramentas = menu_->addMenu(QStringLiteral("&Ferramentas"));
    ferramentas->addActions({ortografia, configOrtografia});
    ferramentas->addSeparator();
    ferramentas->addAction(configEditor);
    // The settings function is put into contexto_ from outside, possibly after the tab is built,
    // so its presence is checked at each opening of the menu instead of once here.
    connect(ferramentas, &QMenu::aboutToShow, this,
            [this, configEditor] { configEditor->setEnabled(bool(contexto_.abreConfiguracoesDoEditor)); });

    barraDeComandos_ = new QToolBar(this);
    barraDeComandos_->setObjectName(QStringLiteral("barraDeComandos"));
    barraDeComandos_->setIconSize(QSize(20, 20));
    barraDeComandos_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    barraDeComandos_->setMovable(false);
    barraDeComandos_->addActions({novo, abrir, salvar, salvarComo, pdf, imprimir});
    barraDeComandos_->addSeparator();
    barraDeComandos_->addActions({desfazer, refazer});
    barraDeComandos_->addSeparator();
    barraDeComandos_->addActions({linha, quebra, ortografia});
    // These five override the toolbar's text-beside-icon style to save width. widgetForAction
    // gives null for an action not on the bar, hence the test; for plain actions such as these the
    // toolbar creates a QToolButton, which the cast relies on.
    for (QAction *soIcone : {desfazer, refazer, linha, quebra, ortografia})
        if (QWidget *botao = barraDeComandos_->widgetForAction(soIcone))
            static_cast<QToolButton *>(botao)->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void AbaDoEditorDeLaudos::criaDisposicao() {
    auto *disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 4);
    disposicao->setSpacing(0);
    // Set as the layout's menu bar instead of added as a row, so it stays at the top, outside the
    // content margins.
    disposicao->setMenuBar(menu_);
    auto *barras = new QHBoxLayout;
    barras->setContentsMargins(2, 0, 2, 0);
    barras->addWidget(barraDeComandos_);
    // The stretch takes the spare width and keeps the toolbar at the left in its natural size; the
    // formatting bar's row does the same.
    barras->addStretch();
    disposicao->addLayout(barras);
    auto *formatacao = new QHBoxLayout;
    formatacao->setContentsMargins(2, 0, 2, 2);
    formatacao->addWidget(barra_);
    formatacao->addStretch();
    disposicao->addLayout(formatacao);
    // The only row with a stretch factor, so the editor takes the extra height when the window
    // grows.
    disposicao->addWidget(contexto_.WPRichText1, 1);
    disposicao->addSpacing(4);
    disposicao->addWidget(contexto_.lblAvisoDoNovoEditor);
    // Equal stretches on both sides centre the button. While it is hidden the layout gives it no
    // space, so the row appears only once the button is shown.
    auto *botao = new QHBoxLayout;
    botao->addStretch();
    botao->addWidget(contexto_.btnGerarLaudoNovoEditor);
    botao->addStretch();
    disposicao->addLayout(botao);
}

void AbaDoEditorDeLaudos::showEvent(QShowEvent *evento) {
    QWidget::showEvent(evento);
    // Runs each time the tab is shown, including on a switch from another tab. The user can type
    // at once in the view last active, and the commands' keys work because the focus is then
    // inside the tab.
    contexto_.WPRichText1->vistaAtiva()->setFocus();
}
