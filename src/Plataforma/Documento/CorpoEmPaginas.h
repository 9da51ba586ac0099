#pragma once

#include <QPointF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>

#include <memory>
#include <vector>

class QPaintDevice;

// Internal to the paginator: the body laid out in pages.
//
// Qt keeps layout positions as 1/64 of a device unit in an int, so a
// document taller than 2^25 units (about 2,800 A4 pages at 1200 dpi)
// overflows, and its page layout then never ends. A body that could come
// near that is laid out in stretches, each a document of its own, cut where
// a paragraph starts a page: every stretch is laid out exactly as that part
// of the whole body would be, so cutting changes no page.
namespace Plataforma {

// Beyond this estimated height (in device units) the body is laid out in
// stretches; the estimate never falls short of the real height.
inline constexpr double AlturaMaximaDeUmTrecho = 8'000'000;

class CorpoEmPaginas {
public:
    // `corpo` is the paginator's own copy of the body, prepared for drawing
    // (object handlers, default font): the stretches take their text from it.
    CorpoEmPaginas(std::unique_ptr<QTextDocument> corpo, QPaintDevice *dispositivo,
                   double alturaMaxima = AlturaMaximaDeUmTrecho);
    ~CorpoEmPaginas();
    CorpoEmPaginas(const CorpoEmPaginas &) = delete;
    CorpoEmPaginas &operator=(const CorpoEmPaginas &) = delete;

    // Lays the body out in pages `largura` wide and `altura` tall (device
    // units; the height is taken on Qt's 1/64 grid), the fields holding the
    // room of `totalEstimado`. Returns the page count (at least 1). Nothing
    // is laid out again when neither the page nor, for a body with fields,
    // the estimate changed.
    int pagina(double largura, double altura, int totalEstimado);
    int totalDePaginas() const { return total_; }
    int quantidadeDeTrechos() const;
    // The page height the body is laid out in, on Qt's grid: the page's,
    // or more by the room a line spaced at a multiple may leave below its
    // text past the page's foot (nothing is drawn there).
    double alturaDaPagina() const { return altura_; }

    // Where page `pagina` (1 to totalDePaginas) is laid out: a document and
    // its page there (1-based).
    struct Local {
        QTextDocument *documento = nullptr;
        int pagina = 1;
    };
    Local local(int pagina) const;

    // The paragraphs of `documento` (a stretch), in the root frame or in a
    // table cell, whose lines' rooms are on its page `pagina` or on a page
    // next to it: those whose lines are moved to their place while the page
    // is drawn (LugarDasLinhas.h), and that may reach onto it.
    std::vector<QTextBlock> blocosPerto(QTextDocument *documento, int pagina) const;

private:
    struct Elemento;
    struct Trecho;
    void listaElementos();
    void divide();
    // Whether every line's text, in pages `altura_` tall, ends above the
    // foot of a page `alturaPedida_` tall.
    bool textoDentroDasPaginas() const;
    std::unique_ptr<QTextDocument> copia(int primeiro, int ultimo) const;
    void prepara(QTextDocument *documento) const;
    // The stretch laid out in `documento`, its pages mapped.
    const Trecho *mapeado(QTextDocument *documento) const;

    std::unique_ptr<QTextDocument> corpo_;
    QPaintDevice *dispositivo_;
    double alturaMaxima_;
    std::vector<Elemento> elementos_;
    std::vector<Trecho> trechos_;
    bool temCampos_ = false;
    double largura_ = -1;
    double altura_ = -1;
    double alturaPedida_ = -1;
    // The most room below the text that a line of the body may let hang past
    // the foot, device units; 0 in a body with tables.
    double folgaAbaixo_ = 0;
    int estimado_ = -1;
    int total_ = 1;
};

} // namespace Plataforma
