#pragma once

#include "Plataforma/Documento/Documento.h"

#include <QTextEdit>

#include <functional>
#include <vector>

class QLabel;
class QMenu;

namespace Plataforma {

enum class ParteDoDocumento { Corpo, Cabecalho, Rodape };

// A text view of one part (body, header or footer) of a report document. The
// view shows the part's own QTextDocument and keeps its layout, so hidden
// text, fields, rules and pictures look as the document means them.
//
// Copying puts our clipboard data (RTF with hidden text and pictures, HTML,
// plain text); pasting takes RTF first, then a picture, then HTML or plain
// text. Paragraphs that start a new page are marked by a dashed line. A
// faded view (a header or footer while the body is edited) is read-only and
// asks to be edited when double-clicked.
class VistaDeTexto : public QTextEdit {
    Q_OBJECT
public:
    VistaDeTexto(Documento &documento, ParteDoDocumento parte, QWidget *parent = nullptr);

    ParteDoDocumento parte() const { return parte_; }
    Documento &documento() const { return documento_; }

    void defineEsmaecida(bool esmaecida);
    bool esmaecida() const { return esmaecida_; }

    // Room left and right of the text (the page's margins on screen).
    void defineMargens(int esquerda, int direita);

    // What the context menu gets besides the standard commands (spelling
    // suggestions, say) before it is shown; `posicao` in viewport
    // coordinates.
    std::function<void(QMenu *menu, const QPoint &posicao)> preparaMenuDeContexto;

    // A caption in the left margin ("Cabeçalho", ...), shown where the
    // margin has room for it.
    void defineRotulo(const QString &rotulo);

    // Kinds of keys that edit the text.
    enum class Tecla { Outra, Texto, ApagaAtras, ApagaAFrente, Quebra };

signals:
    // A key press has just put `texto` into the document ("\n" for Enter or
    // Return): the user typing, as opposed to the program editing.
    void textoDigitado(const QString &texto);
    // A mouse button was released over the text.
    void clicado();
    // A faded view was double-clicked.
    void edicaoPedida();
    // The text or its formatting changed (an edit, an undo, a redo); laying
    // the text out again is no change.
    void conteudoAlterado();

protected:
    // The document's default font is the report's, never the widget's (Qt
    // gives a text edit's font to its document when the font changes).
    void changeEvent(QEvent *evento) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *fonte) const override;
    void insertFromMimeData(const QMimeData *fonte) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void inputMethodEvent(QInputMethodEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;

private:
    void desenhaQuebrasDePagina(QPainter &pintor);
    // Runs the edit of a key (`edicao`) as one undo step with what it makes
    // the document change.
    void editaComoTecla(Tecla tecla, const std::function<void()> &edicao);
    // The paragraphs on show (and one beyond each edge), laid out.
    std::vector<QTextBlock> blocosVisiveis() const;

    Documento &documento_;
    ParteDoDocumento parte_;
    bool esmaecida_ = false;
    QLabel *rotulo_ = nullptr;
    int margemEsquerda_ = 0;
    int revisao_ = -1;
    // Changes of the document so far (its contentsChange signals).
    int alteracoes_ = 0;
    bool editandoTecla_ = false;
    // The last key that edited: its kind, the changes counted after it and
    // where it left the cursor.
    Tecla ultimaTecla_ = Tecla::Outra;
    int alteracoesDaUltima_ = -1;
    int posicaoDaUltima_ = -1;
};

} // namespace Plataforma
