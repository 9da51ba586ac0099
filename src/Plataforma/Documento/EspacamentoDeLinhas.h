#pragma once

#include "Plataforma/Documento/PropriedadesDeFormato.h"

#include <QFont>
#include <QObject>
#include <QTextBlock>
#include <QTextFormat>
#include <QTextLayout>

#include <array>
#include <optional>

class QTextDocument;

// Line spacing as the word processors lay it out.
//
// A paragraph's line spacing is a rule of RTF and DOCX: single (the line of
// its fonts' own tables, as the word processors make it), a multiple of
// single (\slN\slmult1, w:lineRule="auto"), at least N twips (\slN,
// "atLeast") or exactly N twips (\sl-N, "exact"). The rule is kept in the
// paragraph's format (our own properties), and readers and writers go by it.
//
// Qt's own "single" line is the font's height plus its line gap (for Calibri,
// drawn with Carlito, 18 % taller than the word processors' line), and its
// minimum height never goes below that. So every paragraph is laid out with
// the height its rule gives it, computed here from its fonts, as Qt's fixed
// line height: the editor, the PDF and the printout all lay the lines out as
// the word processors do. A paragraph holding a picture keeps Qt's own
// heights, which grow with the picture.
//
// Readers set the heights as they read; AjusteDasLinhas keeps them right while
// the text is edited.
namespace Plataforma {

enum class RegraDeLinha : int { Simples = 0, Multipla = 1, PeloMenos = 2, Exata = 3 };

struct EspacamentoDeLinha {
    RegraDeLinha regra = RegraDeLinha::Simples;
    // Multipla: 240ths of single spacing (276 = 1.15 lines); PeloMenos and
    // Exata: twips. Unused for Simples.
    int valor = 0;
    bool operator==(const EspacamentoDeLinha &) const = default;
};

// A block format keeps (PropriedadesDeFormato.h):
// - its rule (PropriedadeEspacamentoDeLinha);
// - what its fonts need of its lines (PropriedadeMedidaDaLinha), beside its
//   layout height, so that its text is drawn where the word processors draw
//   it (LugarDasLinhas.h);
// - for a paragraph whose runs need lines of different heights (a few words
//   in a larger size or another font), the measure of the runs that hold most
//   of its text (PropriedadeLinhasDesiguais): each of its lines is as tall as
//   the runs on it need (medidaDaLinha), as the word processors lay it out.
//   Qt gives a whole paragraph one line height, so such a paragraph is laid
//   out with Qt's proportional height, which follows the fonts of each line:
//   scaled so that a line of those runs has exactly the height of the rule,
//   the others within a fraction of a point for a larger size of the same
//   font (the editor). The paginator cuts it into paragraphs of lines of one
//   height each (cortaLinhasDesiguais, LugarDasLinhas.h), which the page, the
//   PDF and the printout lay out exactly;
// - the room before the paragraph as its RTF/DOCX says, when Qt's top margin
//   holds more (PropriedadeEspacoAntes): Qt leaves between two paragraphs the
//   larger of the room after the first and the room before the second, where
//   the word processors leave both, so the top margin Qt lays out is the sum
//   (espacoAntesDe gives the paragraph's own).

// The paragraph's rule: ours when set, else the one Qt's line height type
// means (from HTML, or documents made without it).
EspacamentoDeLinha espacamentoDe(const QTextBlockFormat &formato);
// Gives the paragraph the rule (its layout height is set by ajustaAltura).
void defineEspacamento(QTextBlockFormat &formato, EspacamentoDeLinha espacamento);
// The rule in Qt's own terms (for Qt's HTML export): single spacing is no
// line height at all, and the room before is the paragraph's own.
void formatoDoQt(QTextBlockFormat &formato);

// The room before the paragraph as its RTF/DOCX says (pixels at 96 dpi).
double espacoAntesDe(const QTextBlockFormat &formato);
// Gives the paragraph the top margin Qt lays out when the paragraph before
// it, in the same flow, leaves `espacoDepoisDoAnterior` after it (0: none,
// or another flow). True when the format changed.
bool ajustaEspacoAntes(QTextBlockFormat &formato, double espacoDepoisDoAnterior);

// What a font needs of a line: the part above its baseline and the part
// below, in twips, each rounded as the word processors round them. Single
// spacing is their sum.
struct MedidaDeLinha {
    int ascendente = 0;
    int descendente = 0;
    int simples() const { return ascendente + descendente; }
    // Two fonts on one line: the larger of each.
    void inclui(MedidaDeLinha outra);
    bool operator==(const MedidaDeLinha &) const = default;
};

// A font's line in ems, from its tables, as the word processors make it:
// hhea's ascender - descender + lineGap; the OS/2 table's typographic
// ascender - descender + lineGap instead when the font asks for them
// (USE_TYPO_METRICS, bit 7 of fsSelection); the Windows usWinAscent +
// usWinDescent only when hhea has neither ascender nor descender
// (Liberation 1.1499 em, Carlito 1.2207, Caladea 1.15, DejaVu 1.1641). The
// line gap stands above the text: the baseline is at the descender above the
// line's foot. Nothing when the tables make no line.
struct LinhaDaFonte {
    double ascendente = 0;
    double descendente = 0;
};
std::optional<LinhaDaFonte> linhaDaFonte(const QByteArray &os2, const QByteArray &hhea, double unidadesPorEm);

// The line of the font that draws `fonte` (from its tables; a font without
// them as Qt measures it at print resolution), cached per font and size.
MedidaDeLinha medidaDaFonte(const QFont &fonte);

// The height of a line (twips) under `espacamento` when single spacing is
// `simples` twips.
int alturaDaLinha(EspacamentoDeLinha espacamento, int simples);

// What a paragraph's fonts need: the larger ascent and descent of its runs
// (hidden text aside), or its mark's when it has none. `comFigura` tells
// whether it holds a picture.
MedidaDeLinha medidaDoParagrafo(const QTextBlock &bloco, bool *comFigura = nullptr);

// What the runs on line `linha` of `bloco` need (hidden text and pictures
// aside; the paragraph mark's when there are none).
MedidaDeLinha medidaDaLinha(const QTextBlock &bloco, const QTextLine &linha);

// Qt's own line for `fonte` (ascent, descent and line gap, rounded up to
// whole pixels as Qt's layout rounds it), at the screen's resolution.
double linhaDoQt(const QFont &fonte);

// The runs of a paragraph of lines of different heights (see
// PropriedadeLinhasDesiguais): the measure of those that hold most of its
// text, and Qt's line for their font (pixels).
struct LinhasDesiguais {
    MedidaDeLinha principal;
    double linhaDoQt = 0;
};

// What the runs of a paragraph need of its lines, run by run.
class MedidasDosTrechos {
public:
    // A run of `caracteres` characters in `formato`, whose fonts need `medida`.
    void inclui(MedidaDeLinha medida, const QTextCharFormat &formato, qint64 caracteres);
    // More characters of the run included last.
    void somaAoUltimo(qint64 caracteres);
    bool vazia() const { return quantos_ == 0; }
    // Runs of more than one measure.
    bool variasMedidas() const { return quantos_ > 1; }
    void limpa() {
        quantos_ = 0;
        ultimo_ = 0;
        menorSimples_ = 0;
        maior_ = {};
    }
    // Every run on one line.
    MedidaDeLinha maior() const { return maior_; }
    // When lines of its runs can differ in height under `espacamento`: the
    // runs that hold most of the text (fonts resolved against `padrao`).
    std::optional<LinhasDesiguais> desiguais(EspacamentoDeLinha espacamento, const QFont &padrao) const;

private:
    struct Trecho {
        MedidaDeLinha medida;
        QTextCharFormat formato;
        qint64 caracteres = 0;
    };
    // The first measures met (a paragraph seldom has more).
    std::array<Trecho, 4> trechos_;
    int quantos_ = 0;
    int ultimo_ = 0;
    int menorSimples_ = 0;
    MedidaDeLinha maior_;
};

// The measure ajustaAltura kept in a paragraph's format, if any.
std::optional<MedidaDeLinha> medidaGuardada(const QTextBlockFormat &formato);

// The room (pixels at 96 dpi) below the text of each line of a paragraph
// spaced at a multiple above one: the word processors let it hang past the
// page's foot, where the line's text still fits. 0 for other paragraphs.
double folgaAbaixoDoTexto(const QTextBlockFormat &formato);

// Sets the layout height of a paragraph of rule `formato` whose fonts need
// `medida`, and keeps `medida` in it; `desiguais` for a paragraph of lines of
// different heights. True when the format changed.
bool ajustaAltura(QTextBlockFormat &formato, MedidaDeLinha medida, bool comFigura = false,
                  const std::optional<LinhasDesiguais> &desiguais = std::nullopt);

// The principal measure of a paragraph of lines of different heights.
std::optional<MedidaDeLinha> linhasDesiguais(const QTextBlockFormat &formato);

// Sets the layout height of the paragraphs (table cells included) from
// position `de` to `ate` (-1: the end) where it is not right. The change is
// part of the last undo step. True when a paragraph changed.
bool ajustaAlturasDasLinhas(QTextDocument *documento, int de = 0, int ate = -1);

// Qt shows no empty paragraph right before or right after a table, where
// the word processors show an empty line: those paragraphs are given the
// room of their line (a paragraph Qt keeps by itself before a table that
// opens the document or a cell stays without). Part of
// ajustaAlturasDasLinhas, for readers that set the heights themselves.
bool ajustaEntornoDasTabelas(QTextDocument *documento);

// Keeps the layout heights of a document right while it is edited: after
// every change of its text or formats, in the same undo step. Made by
// Documento for its parts; a reader that sets the heights itself suspends it.
class AjusteDasLinhas : public QObject {
public:
    explicit AjusteDasLinhas(QTextDocument *documento);

    // The document's adjuster, if it has one.
    static AjusteDasLinhas *de(const QTextDocument *documento);

    class Suspensao {
    public:
        explicit Suspensao(const QTextDocument *documento);
        ~Suspensao();
        Suspensao(const Suspensao &) = delete;
        Suspensao &operator=(const Suspensao &) = delete;

    private:
        AjusteDasLinhas *ajuste_;
    };

private:
    void alterado(int posicao, int removidos, int inseridos);

    QTextDocument *documento_;
    int suspensoes_ = 0;
    bool ajustando_ = false;
};

} // namespace Plataforma
