#pragma once

#include <QPointF>
#include <QTextBlock>
#include <QTextLayout>

#include <vector>

class QTextDocument;

// Where Qt's layout puts the lines of a paragraph, and where the word
// processors draw their text.
//
// Qt gives a line of fixed height (as EspacamentoDeLinhas.h gives every
// paragraph) its room, but draws the text at four fifths of it less the
// font's line gap: for Calibri at single spacing, 2.4 points above where word
// processors draw it, and with a box that reaches past its room. Whoever
// draws moves the lines to their place for the drawing (LinhasNoLugar), and
// whoever lays out pages goes by the room (lugarDaLinha), never by the line's
// own box.
namespace Plataforma {

// The room of a line, in its paragraph layout's coordinates (as
// QTextLine::y), in the layout's device units.
struct LugarDaLinha {
    double topo = 0;
    double altura = 0;
    // How far the line goes down (up when negative) to be drawn where the
    // word processors draw it.
    double deslocamento = 0;
    double base() const { return topo + altura; }
};

// The layout's device units per pixel at 96 dpi (the unit of line heights).
double escalaDoLayout(const QTextDocument *documento);

// The room Qt's layout gave `linha` of a paragraph of format `formato`, as it
// stands after the layout (not moved by LinhasNoLugar).
LugarDaLinha lugarDaLinha(const QTextBlockFormat &formato, const QTextLine &linha, double escala);

// The room of the first line and of the last, in document coordinates
// (paragraphs in table cells included); false for a paragraph with no line.
bool extremosDoParagrafo(const QTextBlock &bloco, double escala, double *topo, double *base);

// While it lives, the lines of `blocos` stand where the word processors draw
// them, each line's box inside its room (the line gap below the text left
// out); Qt's positions come back at its end. Nothing may lay the document out
// meanwhile.
class LinhasNoLugar {
public:
    LinhasNoLugar(const QTextDocument *documento, const std::vector<QTextBlock> &blocos);
    ~LinhasNoLugar();
    LinhasNoLugar(const LinhasNoLugar &) = delete;
    LinhasNoLugar &operator=(const LinhasNoLugar &) = delete;

private:
    struct Movida {
        QTextLayout *layout;
        int linha;
        QPointF posicao;
        bool comEntrelinha;
    };
    std::vector<Movida> movidas_;
};

} // namespace Plataforma
