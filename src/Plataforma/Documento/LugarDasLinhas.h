#pragma once

#include "Plataforma/Documento/EspacamentoDeLinhas.h"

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
// stands after the layout (not moved by LinhasNoLugar). Where its text goes
// in a paragraph of lines of different heights takes what the runs on the
// line need (`medidaDaLinha`, EspacamentoDeLinhas.h).
LugarDaLinha lugarDaLinha(const QTextBlockFormat &formato, const QTextLine &linha, double escala,
                          const MedidaDeLinha *medidaDaLinha = nullptr);

// The room of the first line and of the last, in document coordinates
// (paragraphs in table cells included); false for a paragraph with no line.
bool extremosDoParagrafo(const QTextBlock &bloco, double escala, double *topo, double *base);

// A line of a laid out paragraph in document coordinates: its room, and the
// box Qt draws its text in once LinhasNoLugar moved it there (a box taller
// than the room reaches past it, as the word processors draw it).
struct LinhaNoDocumento {
    double topo = 0;
    double base = 0;
    double topoDaCaixa = 0;
    double baseDaCaixa = 0;
};
// Every line of `bloco` (paragraphs in table cells included), and where its
// layout stands in the document (the origin its lines are drawn from).
std::vector<LinhaNoDocumento> linhasNoDocumento(const QTextBlock &bloco, double escala, QPointF *origem);

// In a copy of a document laid out for pages (the paginator's), every
// paragraph of lines of different heights (PropriedadeLinhasDesiguais)
// becomes paragraphs of lines of one height, each laid out at the height
// its runs need: the lines stand and break across pages as the word
// processors stack them. The first keeps the room before the paragraph and
// its first line's indent, the last the room after it; the others are
// continuations (ehContinuacao), and a justified paragraph's lines stay
// justified up to its true last line (justificaAsUltimas, before drawing).
// True when a paragraph was cut.
bool cortaLinhasDesiguais(QTextDocument *documento);
// Cuts laid out paragraph `bloco` (of a paginator's copy) before its line
// `linha` (from 1): the lines from there on go into a continuation in its
// format, without the room before it or the first line's indent, starting
// the next page when `naProximaPagina`; the part before keeps no room after
// it, and its last line stays justified as a line within a justified
// paragraph. The continuation is returned; the caller lays the copy out
// again.
QTextBlock cortaNaLinha(QTextDocument *documento, const QTextBlock &bloco, int linha, bool naProximaPagina);
// A paragraph a cut made of the lines after a paragraph's first
// (cortaLinhasDesiguais, cortaNaLinha): no paragraph of the text starts
// there.
bool ehContinuacao(const QTextBlock &bloco);
// Justifies the last line of those of `blocos` that a cut ended inside a
// justified paragraph (Qt justifies no paragraph's last line).
void justificaAsUltimas(const std::vector<QTextBlock> &blocos);

// While it lives, the lines of `blocos` stand where the word processors draw
// them, each line's box without the line gap below the text (inside its room
// but for a pitch smaller than the font's line); Qt's positions come back at
// its end. Nothing may lay the document out meanwhile.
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
