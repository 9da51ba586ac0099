#pragma once

#include <QFont>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace Plataforma {

// Page measures in twips (1/1440 inch), as RTF and the page dialog keep them.
// A new document has an A4 portrait page with 2.5 cm margins.
struct ConfiguracaoDePagina {
    int larguraDoPapel = 11906;
    int alturaDoPapel = 16838;
    int margemEsquerda = 1417;
    int margemDireita = 1417;
    int margemSuperior = 1417;
    int margemInferior = 1417;
    int distanciaDoCabecalho = 709; // from the top edge of the paper to the header
    int distanciaDoRodape = 709;    // from the bottom edge of the paper to the footer

    // Width between the left and right margins (never below one inch).
    int larguraUtil() const;
    bool operator==(const ConfiguracaoDePagina &) const = default;
};

// Lengths inside the QTextDocuments (indents, spacing, tab stops, column
// widths, picture sizes) are pixels at 96 dpi, the unit Qt uses for a document
// without a paint device: 15 twips per pixel. Font sizes stay in points.
double twipsParaPixels(double twips);
int pixelsParaTwips(double pixels);

// The report document: body, page header and page footer, each a
// QTextDocument owned by this object (with the report's default font), and
// the page setup.
//
// What Qt's documents do not have is carried by inline objects and format
// properties (see ObjetosDeTexto.h): hidden text, the PAGE and NUMPAGES
// fields, horizontal rules, page breaks and pictures that keep their original
// PNG/JPEG bytes. The object handlers are registered on the layouts of the
// three documents here; a widget that shows one of them must keep its layout
// (QTextEdit does; never call setDocumentLayout on them).
//
// Read and write it with LeitorRtf.h and GravadorRtf.h; export it with
// Exportacao.h. Move-only.
class Documento {
public:
    Documento();
    ~Documento();
    Documento(Documento &&) noexcept;
    Documento &operator=(Documento &&) noexcept;

    QTextDocument *corpo() const { return corpo_.get(); }
    QTextDocument *cabecalho() const { return cabecalho_.get(); }
    QTextDocument *rodape() const { return rodape_.get(); }

    ConfiguracaoDePagina pagina;

    // Empties body, header and footer (undo history included); the page setup
    // stays.
    void limpa();

    // True when the body holds no character at all (an empty paragraph only).
    bool corpoVazio() const;
    bool temCabecalho() const;
    bool temRodape() const;

    // A new document holding a copy of the selection of `selecao` (with the
    // pictures it shows and its document's default font); header, footer and
    // page setup are those of `origem` when given. Used to put a selection on
    // the clipboard.
    static Documento daSelecao(const QTextCursor &selecao, const Documento *origem = nullptr);

private:
    std::unique_ptr<QTextDocument> corpo_;
    std::unique_ptr<QTextDocument> cabecalho_;
    std::unique_ptr<QTextDocument> rodape_;
};

// The report's default font: text that states no font is "Calibri" at 11
// points (drawn with its metric twin on Linux), as the editor's default style
// has it, in the editor and in every export.
QFont fontePadraoDoLaudo();

// Prepares a QTextDocument made elsewhere to hold our objects (registers the
// handlers of ObjetosDeTexto.h on its layout). Documento does this for its own.
void preparaDocumento(QTextDocument *documento);

// Gives `para`, which holds a copy of text of `de`, the pictures that text
// shows (and their original file bytes).
void copiaFiguras(const QTextDocument *de, QTextDocument *para);

} // namespace Plataforma
