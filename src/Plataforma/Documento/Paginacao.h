#pragma once

#include "Plataforma/Documento/Documento.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;
class QPaintDevice;
class QPrinter;
class QTextDocument;

// The report document in pages: PDF, printing and page count.
//
// Every page has the paper and margins of the document's page setup (brought
// within sane limits, see MedidasDePagina.h), the page header at the header
// distance from the top edge and the page footer ending at the footer
// distance from the bottom edge; a header or footer taller than its margin
// pushes the text back. PAGE and NUMPAGES show the page's number and the
// page count; hidden text is not printed. The text is laid out for the
// device that paints it (1200 dpi for PDF and printers), so the page count,
// the PDF and the printout agree. Every line is on exactly one page, at any
// margins; the work grows with the length of the document, whatever its
// length.
namespace Plataforma {

class CorpoEmPaginas;

class Paginacao {
public:
    // Lays out a copy of `documento` for `dispositivo` (the editor's own
    // document is not touched). The copy is made now: later edits of
    // `documento` do not show. A long body is laid out in stretches of at
    // most `alturaMaximaDoTrecho` device units (see CorpoEmPaginas.h);
    // tests make them short.
    Paginacao(const Documento &documento, QPaintDevice *dispositivo, double alturaMaximaDoTrecho = 0);
    ~Paginacao();
    Paginacao(const Paginacao &) = delete;
    Paginacao &operator=(const Paginacao &) = delete;

    int totalDePaginas() const { return total_; }
    // How many stretches the body was laid out in.
    int trechosDoCorpo() const;

    // Paints page `pagina` (1 to totalDePaginas) with the paper's top-left
    // corner at the painter's origin, in the device's units.
    void desenhaPagina(QPainter &pintor, int pagina) const;

private:
    struct Parte;
    void posiciona(int totalEstimado);
    void desenhaParte(QPainter &pintor, QTextDocument *documento, double altura, double topo,
                      int pagina) const;

    std::unique_ptr<CorpoEmPaginas> corpo_;
    std::unique_ptr<Parte> cabecalho_;
    std::unique_ptr<Parte> rodape_;
    double larguraDoPapel_ = 0;
    double alturaDoPapel_ = 0;
    double esquerda_ = 0;
    double largura_ = 0;
    double margemSuperior_ = 0;
    double margemInferior_ = 0;
    double distanciaDoCabecalho_ = 0;
    double distanciaDoRodape_ = 0;
    double topoDoCorpo_ = 0;
    double alturaDoCorpo_ = 0;
    int total_ = 1;
};

// Pages of the document as a PDF would have them.
int contaPaginas(const Documento &documento);

// The document as PDF (fonts embedded). `titulo` goes into the PDF's
// properties.
QByteArray geraPdf(const Documento &documento, const QString &titulo = {});

// Writes the PDF atomically (a temporary file renamed over the old one): a
// failed export leaves the previous file as it was. False, with the reason
// in `erro`, on failure.
bool exportaPdf(const Documento &documento, const QString &caminho, QString *erro = nullptr,
                const QString &titulo = {});

// Prints on `impressora` (whose paper becomes the document's): pages
// `primeira` to `ultima` (1-based, clamped to the document), or when both are
// 0 the range chosen in the printer (QPrinter::PageRange with fromPage and
// toPage), else every page. False, with the reason in `erro`, when the
// printer could not be started or the range holds no page.
bool imprime(const Documento &documento, QPrinter &impressora, int primeira = 0, int ultima = 0,
             QString *erro = nullptr);

} // namespace Plataforma
