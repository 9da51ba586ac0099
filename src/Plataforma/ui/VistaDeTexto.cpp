/*
 * Shows and edits one part of a document, drawing extra marks over what QTextEdit paints. Key
 * presses and input method commits go through editaComoTecla(), which groups their changes into
 * undo steps and announces them once; other edits are announced from the document's
 * contentsChanged signal. Two records drive this: the document's revision tells real changes from
 * new layouts, and a running count of contentsChange signals tells whether a key changed the text.
 * Pasting tries the richest format first and falls back to QTextEdit.
 */
#include "Plataforma/ui/VistaDeTexto.h"

#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Documento/LugarDasLinhas.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

namespace Plataforma {

namespace {

const QString TipoRtf = QStringLiteral("text/rtf");
const QString TipoRtfAplicacao = QStringLiteral("application/rtf");

QByteArray rtfDe(const QMimeData *fonte) {
    if (fonte->hasFormat(TipoRtf))
        return fonte->data(TipoRtf);
    if (fonte->hasFormat(TipoRtfAplicacao))
        return fonte->data(TipoRtfAplicacao);
    return {};
}

// The original bytes of a picture on the clipboard, else the picture as PNG.
QByteArray figuraDe(const QMimeData *fonte) {
    for (const char *tipo : {"image/png", "image/jpeg"})
        if (fonte->hasFormat(QLatin1String(tipo)))
            return fonte->data(QLatin1String(tipo));
    const QImage imagem = qvariant_cast<QImage>(fonte->imageData());
    if (imagem.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes;
}

} // namespace

VistaDeTexto::VistaDeTexto(Documento &documento, ParteDoDocumento parte, QWidget *parent)
    : QTextEdit(parent), documento_(documento), parte_(parte) {
    QTextDocument *texto = parte == ParteDoDocumento::Cabecalho ? documento.cabecalho()
                           : parte == ParteDoDocumento::Rodape  ? documento.rodape()
                                                                : documento.corpo();
    setDocument(texto);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setTabChangesFocus(false);
    setAcceptRichText(true);
    revisao_ = texto->revision();
    connect(texto, &QTextDocument::contentsChange, this, [this] { ++alteracoes_; });
    connect(texto, &QTextDocument::contentsChanged, this, [this] {
        const int revisao = document()->revision();
        // A new layout can raise this signal with the revision unchanged. During a key's edit the
        // announcement is left to editaComoTecla(), so that it comes once.
        if (revisao == revisao_ || editandoTecla_)
            return;
        revisao_ = revisao;
        emit conteudoAlterado();
    });
}

namespace {

// The keys whose edits run on as one undo step while they follow each other.
VistaDeTexto::Tecla teclaDe(const QKeyEvent *evento) {
    // Shortcuts such as Ctrl+V are not typing and run without the grouping.
    if (evento->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return VistaDeTexto::Tecla::Outra;
    switch (evento->key()) {
    case Qt::Key_Backspace:
        return VistaDeTexto::Tecla::ApagaAtras;
    case Qt::Key_Delete:
        return VistaDeTexto::Tecla::ApagaAFrente;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VistaDeTexto::Tecla::Quebra;
    default:
        break;
    }
    // Space is printable and counts as text; Tab is a control character and arrows carry no text,
    // so both give Outra.
    const QString texto = evento->text();
    return !texto.isEmpty() && texto.at(0).isPrint() ? VistaDeTexto::Tecla::Texto
                                                     : VistaDeTexto::Tecla::Outra;
}

} // namespace

void VistaDeTexto::editaComoTecla(Tecla tecla, const std::function<void()> &edicao) {
    const int antes = alteracoes_;
    if (tecla == Tecla::Outra || isReadOnly()) {
        edicao();
        return;
    }
    // One edit per key, so that the line heights it changes (the paragraph's
    // fonts, EspacamentoDeLinhas.h) are undone with it. Typing or erasing on
    // where the last key left off stays one undo step, as Qt keeps typing;
    // a line break is a step of its own.
    QTextCursor bloco(document());
    // If the last letter left the cursor at 5 with 12 changes counted, the next letter joins its
    // undo step only while both numbers still hold. A click elsewhere changes the first, an undo
    // or a program edit the second.
    const bool continua = tecla == ultimaTecla_ && tecla != Tecla::Quebra && antes == alteracoesDaUltima_ &&
                          textCursor().position() == posicaoDaUltima_;
    if (continua)
        bloco.joinPreviousEditBlock();
    else
        bloco.beginEditBlock();
    // Stays up through endEditBlock(), where Qt raises contentsChanged for the whole block.
    editandoTecla_ = true;
    edicao();
    bloco.endEditBlock();
    editandoTecla_ = false;
    // Opening the block is no change of the text.
    revisao_ = document()->revision();
    ultimaTecla_ = tecla;
    alteracoesDaUltima_ = alteracoes_;
    posicaoDaUltima_ = textCursor().position();
    // A key that changed nothing, such as Backspace at the start of the text, announces nothing.
    if (alteracoes_ != antes)
        emit conteudoAlterado();
}

void VistaDeTexto::inputMethodEvent(QInputMethodEvent *evento) {
    // While a character is still being composed the commit string is empty, so only finished text
    // is grouped as typing.
    editaComoTecla(evento->commitString().isEmpty() ? Tecla::Outra : Tecla::Texto,
                   [&] { QTextEdit::inputMethodEvent(evento); });
}

void VistaDeTexto::changeEvent(QEvent *evento) {
    if (evento->type() != QEvent::FontChange)
        return QTextEdit::changeEvent(evento);
    // Read before the base call, which overwrites it.
    const QFont doLaudo = document()->defaultFont();
    QTextEdit::changeEvent(evento);
    if (document()->defaultFont() != doLaudo)
        document()->setDefaultFont(doLaudo);
}

void VistaDeTexto::defineEsmaecida(bool esmaecida) {
    if (esmaecida == esmaecida_)
        return;
    esmaecida_ = esmaecida;
    setReadOnly(esmaecida);
    // Must follow setReadOnly(), which sets interaction flags of its own that still let the mouse
    // select text.
    setTextInteractionFlags(esmaecida ? Qt::NoTextInteraction : Qt::TextEditorInteraction);
    viewport()->setCursor(esmaecida ? Qt::ArrowCursor : Qt::IBeamCursor);
    viewport()->update();
}

void VistaDeTexto::defineMargens(int esquerda, int direita) {
    setViewportMargins(esquerda, 0, direita, 0);
    margemEsquerda_ = esquerda;
    if (rotulo_) {
        // Ten pixels stay free between caption and text: a left margin of 90 gives the caption 80,
        // and it is hidden if it needs more.
        rotulo_->setGeometry(0, 3, std::max(0, esquerda - 10), rotulo_->sizeHint().height());
        rotulo_->setVisible(esquerda - 10 >= rotulo_->sizeHint().width());
    }
}

void VistaDeTexto::defineRotulo(const QString &rotulo) {
    if (!rotulo_) {
        rotulo_ = new QLabel(this);
        rotulo_->setAlignment(Qt::AlignRight | Qt::AlignTop);
        QFont fonte = rotulo_->font();
        fonte.setPointSizeF(7.5);
        rotulo_->setFont(fonte);
        QPalette paleta = rotulo_->palette();
        paleta.setColor(QPalette::WindowText, QColor(140, 140, 140));
        rotulo_->setPalette(paleta);
        rotulo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    rotulo_->setText(rotulo);
    // Runs the placement again with the same margins, since the new text may need a different
    // width or no longer fit.
    defineMargens(margemEsquerda_, viewportMargins().right());
}

QMimeData *VistaDeTexto::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return nullptr;
    return criaMimeData(Documento::daSelecao(cursor));
}

bool VistaDeTexto::canInsertFromMimeData(const QMimeData *fonte) const {
    return fonte->hasFormat(TipoRtf) || fonte->hasFormat(TipoRtfAplicacao) || fonte->hasImage() ||
           QTextEdit::canInsertFromMimeData(fonte);
}

void VistaDeTexto::insertFromMimeData(const QMimeData *fonte) {
    if (isReadOnly())
        return;
    QTextCursor cursor = textCursor();
    const QByteArray rtf = rtfDe(fonte);
    // RTF that yields no insertion does not end the paste; the other formats are tried next.
    if (!rtf.isEmpty() && insereRtf(documento_, cursor, rtf)) {
        setTextCursor(cursor);
        ensureCursorVisible();
        return;
    }
    // A picture is taken only when there is no text beside it, so spreadsheet cells that are also
    // offered as an image paste as text.
    if (!fonte->hasText() && !fonte->hasHtml()) {
        const QByteArray figura = figuraDe(fonte);
        if (!figura.isEmpty()) {
            // Removing the selection and inserting the picture undo as one step.
            cursor.beginEditBlock();
            cursor.removeSelectedText();
            insereFigura(cursor, figura);
            cursor.endEditBlock();
            setTextCursor(cursor);
            return;
        }
    }
    QTextEdit::insertFromMimeData(fonte);
}

void VistaDeTexto::keyPressEvent(QKeyEvent *evento) {
    const int antes = alteracoes_;
    editaComoTecla(teclaDe(evento), [&] { QTextEdit::keyPressEvent(evento); });
    // The count, not the key, decides: a printable key that left the document unchanged is not
    // reported as typed.
    if (alteracoes_ == antes)
        return;
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        emit textoDigitado(QStringLiteral("\n"));
        return;
    }
    const QString texto = evento->text();
    // Backspace gets this far when it erased something, but its character is not printable, so no
    // typing is reported.
    if (!texto.isEmpty() && texto.at(0).isPrint())
        emit textoDigitado(texto);
}

void VistaDeTexto::mouseReleaseEvent(QMouseEvent *evento) {
    QTextEdit::mouseReleaseEvent(evento);
    emit clicado();
}

void VistaDeTexto::mouseDoubleClickEvent(QMouseEvent *evento) {
    if (esmaecida_) {
        emit edicaoPedida();
        return;
    }
    QTextEdit::mouseDoubleClickEvent(evento);
}

void VistaDeTexto::contextMenuEvent(QContextMenuEvent *evento) {
    // createStandardContextMenu() expects document coordinates: a click at y 40 with the view
    // scrolled by 300 is passed as 340. The hook below gets the unscrolled point.
    const QPoint noDocumento =
        evento->pos() + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    std::unique_ptr<QMenu> menu(createStandardContextMenu(noDocumento));
    if (preparaMenuDeContexto)
        preparaMenuDeContexto(menu.get(), evento->pos());
    menu->exec(evento->globalPos());
}

std::vector<QTextBlock> VistaDeTexto::blocosVisiveis() const {
    std::vector<QTextBlock> blocos;
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    const double topo = verticalScrollBar()->value();
    const double base = topo + viewport()->height();
    QTextBlock bloco = cursorForPosition(QPoint(0, 0)).block();
    if (bloco.previous().isValid())
        bloco = bloco.previous();
    // Works in document coordinates, with each paragraph's own height as tolerance. With the view
    // showing 300 to 500, a paragraph 40 high is kept if its bottom is at 260 or lower down the
    // page and its top is no further than 540.
    for (; bloco.isValid(); bloco = bloco.next()) {
        const QRectF area = layout->blockBoundingRect(bloco);
        if (area.top() > base + area.height())
            break;
        if (area.bottom() >= topo - area.height())
            blocos.push_back(bloco);
    }
    return blocos;
}

void VistaDeTexto::paintEvent(QPaintEvent *evento) {
    {
        // The text where the PDF and the word processors draw it in each
        // line's room.
        const LinhasNoLugar noLugar(document(), blocosVisiveis());
        QTextEdit::paintEvent(evento);
    }
    QPainter pintor(viewport());
    desenhaQuebrasDePagina(pintor);
    // Drawn last, so the half-transparent white fades the text and the page marks alike.
    if (esmaecida_)
        pintor.fillRect(viewport()->rect(), QColor(255, 255, 255, 130));
}

void VistaDeTexto::desenhaQuebrasDePagina(QPainter &pintor) {
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    const QPointF deslocamento(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    QTextBlock bloco = cursorForPosition(QPoint(0, 0)).block();
    // Starts one paragraph early, because a mark's label reaches above its paragraph's top and may
    // show while that paragraph is not the first on view.
    if (bloco.previous().isValid())
        bloco = bloco.previous();
    const int largura = viewport()->width();
    QFont fonte = font();
    fonte.setPointSizeF(7.5);
    for (; bloco.isValid(); bloco = bloco.next()) {
        const QRectF area = layout->blockBoundingRect(bloco).translated(deslocamento);
        if (area.top() > viewport()->height())
            break;
        if (!temQuebraDePaginaAntes(bloco.blockFormat()))
            continue;
        // Half a pixel centres the one-pixel pen on a pixel row: a top of 37.8 gives 37.5.
        const qreal y = std::floor(area.top()) + 0.5;
        pintor.save();
        pintor.setPen(QPen(QColor(110, 110, 110), 1, Qt::DashLine));
        pintor.drawLine(QPointF(0, y), QPointF(largura, y));
        pintor.setFont(fonte);
        const QString texto = QStringLiteral(" Quebra de página ");
        const QRectF caixa =
            pintor.boundingRect(QRectF(0, 0, largura, 20), Qt::AlignLeft | Qt::AlignTop, texto);
        const QRectF rotulo(largura - caixa.width() - 6, y - caixa.height() / 2, caixa.width(),
                            caixa.height());
        // Covers the dashed line behind the label so the words stay readable.
        pintor.fillRect(rotulo, palette().color(QPalette::Base));
        pintor.setPen(QColor(110, 110, 110));
        pintor.drawText(rotulo, Qt::AlignCenter, texto);
        pintor.restore();
    }
}

} // namespace Plataforma
