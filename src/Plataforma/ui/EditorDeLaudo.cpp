/*
 * Shows the header, body and footer of one Documento as three stacked views on a white column over
 * a desk background. editaParte chooses the active part, disposicao derives the column width and
 * margins from the page setup and the widget's width, and atualizaVisibilidade sizes the header
 * and footer or hides them. conecta passes the views' signals on, leaving out of
 * alteradoPeloUsuario the changes made while emEdicaoProgramatica holds.
 */
#include "Plataforma/ui/EditorDeLaudo.h"

#include <QAbstractTextDocumentLayout>
#include <QLinearGradient>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Plataforma {

namespace {

const QColor CorDaMesa(0xd9, 0xdc, 0xe0);
constexpr int MargemDaMesa = 10;            // grey around the page column
constexpr int MargemDaPagina = 22;          // white above the header and below the footer
constexpr double AlturaMaximaDeParte = 0.3; // of the column, for the header and for the footer

} // namespace

EditorDeLaudo::EditorDeLaudo(QWidget *parent) : QWidget(parent), documento_(std::make_unique<Documento>()) {
    setAutoFillBackground(true);
    QPalette mesa = palette();
    mesa.setColor(QPalette::Window, CorDaMesa);
    setPalette(mesa);

    coluna_ = new QWidget(this);
    coluna_->setAutoFillBackground(true);
    QPalette papel = coluna_->palette();
    papel.setColor(QPalette::Window, Qt::white);
    papel.setColor(QPalette::Base, Qt::white);
    papel.setColor(QPalette::Text, Qt::black);
    coluna_->setPalette(papel);

    cabecalho_ = new VistaDeTexto(*documento_, ParteDoDocumento::Cabecalho, coluna_);
    corpo_ = new VistaDeTexto(*documento_, ParteDoDocumento::Corpo, coluna_);
    rodape_ = new VistaDeTexto(*documento_, ParteDoDocumento::Rodape, coluna_);
    cabecalho_->setObjectName(QStringLiteral("cabecalho"));
    corpo_->setObjectName(QStringLiteral("corpo"));
    rodape_->setObjectName(QStringLiteral("rodape"));
    cabecalho_->defineRotulo(QStringLiteral("Cabeçalho"));
    rodape_->defineRotulo(QStringLiteral("Rodapé"));
    // Their height is set by atualizaVisibilidade, hence the fixed policy, and they scroll when
    // the text exceeds the limit. The body takes the remaining height through its stretch of 1.
    for (VistaDeTexto *parte : {cabecalho_, rodape_}) {
        parte->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        parte->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        parte->defineEsmaecida(true);
    }
    setFocusProxy(corpo_);

    auto *disposicao = new QVBoxLayout(coluna_);
    disposicao->setContentsMargins(0, MargemDaPagina, 0, MargemDaPagina);
    disposicao->setSpacing(8);
    disposicao->addWidget(cabecalho_);
    disposicao->addWidget(corpo_, 1);
    disposicao->addWidget(rodape_);

    for (VistaDeTexto *parte : {cabecalho_, corpo_, rodape_})
        conecta(parte);
    atualizaPagina();
}

// Members are destroyed before QWidget deletes its children, so without this delete documento_
// would go while the views still show it.
EditorDeLaudo::~EditorDeLaudo() {
    // The views show the document's parts: they go first.
    delete coluna_;
}

void EditorDeLaudo::conecta(VistaDeTexto *vista) {
    connect(vista, &VistaDeTexto::conteudoAlterado, this, [this] {
        if (!emEdicaoProgramatica())
            emit alteradoPeloUsuario();
    });
    connect(vista, &VistaDeTexto::textoDigitado, this, &EditorDeLaudo::textoDigitado);
    // A click on a dimmed header or footer is not reported; the body is never dimmed, so its
    // clicks always are.
    connect(vista, &VistaDeTexto::clicado, this, [this, vista] {
        if (!vista->esmaecida())
            emit clicado();
    });
    connect(vista, &VistaDeTexto::edicaoPedida, this, [this, vista] { editaParte(vista->parte()); });
    // Reports the state of the three parts together, not that of the part that changed, so the
    // same value can be emitted more than once.
    connect(vista->document(), &QTextDocument::modificationChanged, this,
            [this] { emit modificacaoAlterada(modificado()); });
    // Header and footer follow their text: a new layout size changes their height, and a change of
    // content can make them empty or not.
    if (vista != corpo_) {
        connect(vista->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                &EditorDeLaudo::atualizaVisibilidade);
        connect(vista->document(), &QTextDocument::contentsChanged, this,
                &EditorDeLaudo::atualizaVisibilidade);
    }
    // A click into the body while the header or footer is edited goes back
    // to the body.
    if (vista == corpo_)
        connect(corpo_, &VistaDeTexto::clicado, this, [this] {
            if (parte_ != ParteDoDocumento::Corpo)
                editaParte(ParteDoDocumento::Corpo);
        });
}

VistaDeTexto *EditorDeLaudo::vista(ParteDoDocumento parte) const {
    switch (parte) {
    case ParteDoDocumento::Cabecalho:
        return cabecalho_;
    case ParteDoDocumento::Rodape:
        return rodape_;
    default:
        return corpo_;
    }
}

void EditorDeLaudo::editaParte(ParteDoDocumento parte) {
    const bool mudou = parte != parte_;
    parte_ = parte;
    // Only the header and footer are ever dimmed, each while it is not the part being edited.
    for (VistaDeTexto *v : {cabecalho_, corpo_, rodape_})
        v->defineEsmaecida(v->parte() != parte && v != corpo_);
    // The body stays editable by a click; it only loses the focus.
    atualizaVisibilidade();
    // Comes after atualizaVisibilidade because an empty header or footer is hidden until it is the
    // active part, and a hidden view cannot take the focus.
    vistaAtiva()->setFocus();
    if (mudou)
        emit vistaAtivaAlterada(vistaAtiva());
}

void EditorDeLaudo::definePagina(const ConfiguracaoDePagina &pagina) {
    documento_->pagina = pagina;
    atualizaPagina();
}

void EditorDeLaudo::atualizaPagina() {
    disposicao();
}

void EditorDeLaudo::limpa() {
    // Covers the whole function, so the changes that clearing causes in the views are not reported
    // as the user's.
    EdicaoProgramatica programatica(*this);
    documento_->limpa();
    if (parte_ != ParteDoDocumento::Corpo)
        editaParte(ParteDoDocumento::Corpo);
    atualizaVisibilidade();
}

bool EditorDeLaudo::modificado() const {
    return documento_->corpo()->isModified() || documento_->cabecalho()->isModified() ||
           documento_->rodape()->isModified();
}

// Each part that changes state emits its own signal. With body and header both modified, resetting
// the body still reports true, and only the header's reset reports false.
void EditorDeLaudo::defineModificado(bool modificado) {
    for (QTextDocument *parte : {documento_->corpo(), documento_->cabecalho(), documento_->rodape()})
        parte->setModified(modificado);
}

void EditorDeLaudo::defineFontePadrao(const QFont &fonte) {
    EdicaoProgramatica programatica(*this);
    for (VistaDeTexto *v : {cabecalho_, corpo_, rodape_}) {
        v->document()->setDefaultFont(fonte);
        // An empty format leaves the text typed next without attributes of its own, so it takes
        // the new default font.
        v->setCurrentCharFormat(QTextCharFormat());
    }
}

// Marks the full length of each part as dirty, so it is laid out again without its text changing.
void EditorDeLaudo::reformata() {
    EdicaoProgramatica programatica(*this);
    for (QTextDocument *parte : {documento_->corpo(), documento_->cabecalho(), documento_->rodape()})
        parte->markContentsDirty(0, parte->characterCount());
}

// A counter rather than a flag, so scopes can nest: limpa called inside another scope goes from 1
// to 2 and back to 1, and the outer scope still counts. The editor must outlive this object.
EditorDeLaudo::EdicaoProgramatica::EdicaoProgramatica(EditorDeLaudo &editor) : editor_(editor) {
    ++editor_.edicoesProgramaticas_;
}

EditorDeLaudo::EdicaoProgramatica::~EdicaoProgramatica() {
    --editor_.edicoesProgramaticas_;
}

void EditorDeLaudo::resizeEvent(QResizeEvent *evento) {
    QWidget::resizeEvent(evento);
    pintaFundo();
    disposicao();
}

void EditorDeLaudo::defineFundo(const QColor &topo, const QColor &base) {
    fundo_ = std::make_pair(topo, base);
    pintaFundo();
}

// The shade spans the editor's height, so it follows every resize.
void EditorDeLaudo::pintaFundo() {
    // Without a colour pair from defineFundo the desk keeps the plain CorDaMesa set in the
    // constructor.
    if (!fundo_)
        return;
    // At least 1, so that the gradient's two ends never coincide when the widget has no height.
    QLinearGradient degrade(0, 0, 0, std::max(1, height()));
    degrade.setColorAt(0, fundo_->first);
    degrade.setColorAt(1, fundo_->second);
    QPalette mesa = palette();
    mesa.setBrush(QPalette::Window, degrade);
    setPalette(mesa);
}

// The column is the paper's width where there is room; narrower, margins
// and text shrink together.
void EditorDeLaudo::disposicao() {
    const ConfiguracaoDePagina &pagina = documento_->pagina;
    // For a paper 800 pixels wide in an editor 420 wide, disponivel is 400, escala 0.5, and a
    // margin of 100 pixels becomes 50. The lower bound of 1 keeps the division for escala valid.
    const double papel = std::max(1.0, twipsParaPixels(pagina.larguraDoPapel));
    const int disponivel = std::max(120, width() - 2 * MargemDaMesa);
    const int largura = int(std::min<double>(papel, disponivel));
    const double escala = largura / papel;
    const int esquerda = int(std::lround(twipsParaPixels(pagina.margemEsquerda) * escala));
    const int direita = int(std::lround(twipsParaPixels(pagina.margemDireita) * escala));
    const int folga = std::max(40, largura / 4); // the text never gets narrower than this
    const int maximo = std::max(0, largura - folga);
    // Each margin is limited to half of what may go to margins, so both together never exceed
    // maximo. With largura 400, folga is 100, maximo 300, and neither margin passes 150.
    const int e = std::min(esquerda, maximo / 2);
    const int d = std::min(direita, maximo / 2);
    for (VistaDeTexto *v : {cabecalho_, corpo_, rodape_})
        v->defineMargens(e, d);
    coluna_->setGeometry((width() - largura) / 2, MargemDaMesa, largura,
                         std::max(0, height() - 2 * MargemDaMesa));
    // Runs last, since the margins decide how the text wraps and so its height, and the column's
    // height sets the limit for header and footer.
    atualizaVisibilidade();
}

void EditorDeLaudo::atualizaVisibilidade() {
    // The floor of 40 also keeps the limit above the minimum of 28 used below, as std::clamp needs
    // its bounds in order.
    const int maxima = std::max(40, int(coluna_->height() * AlturaMaximaDeParte));
    for (VistaDeTexto *v : {cabecalho_, rodape_}) {
        // An empty header or footer takes no room unless it is being edited.
        const bool visivel = !v->document()->isEmpty() || parte_ == v->parte();
        if (visivel) {
            // In a column 600 high the limit is 180: a text 50.2 high gives 51 + 2 = 53, while one
            // 300 high is cut to 180 and scrolls.
            const int altura = int(std::ceil(v->document()->size().height())) + 2;
            v->setFixedHeight(std::clamp(altura, 28, maxima));
        }
        v->setVisible(visivel);
    }
}

} // namespace Plataforma
