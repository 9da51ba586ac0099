#pragma once

#include "Plataforma/Documento/PropriedadesDeFormato.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>

// What the report document holds beyond Qt's own text, tables and formats.
// Each item is an ordinary piece of a QTextDocument, so editing, undo and
// copying inside the editor keep it:
//
// - hidden text: one U+FFFC inline object per hidden run, drawn by a handler
//   whose size is zero, the text kept in a format property. It is never shown,
//   printed or exported as plain text or HTML, and is written back to RTF as
//   hidden text. Its character format (font, size, ...) is that of the run.
// - fields PAGE and NUMPAGES: inline objects whose text is the page number or
//   the page count, as set by the paginator for each page (1 of 1 otherwise).
// - horizontal rule: an empty paragraph with Qt's trailing-rule property.
// - page break: a paragraph that starts on a new page.
// - pictures: Qt image formats whose resource is the decoded image; the
//   original PNG or JPEG bytes are kept beside it, so writing loses nothing.
namespace Plataforma {

enum TipoDeObjeto : int {
    ObjetoTextoOculto = QTextFormat::UserObject + 1,
    ObjetoCampo = QTextFormat::UserObject + 2,
};

// The resource type under which a picture's original file bytes are kept
// (QTextDocument::addResource, same name as the image resource).
inline constexpr int RecursoArquivoDeFigura = QTextDocument::UserResource + 1;

enum class TipoDeCampo : int { Pagina = 1, TotalDePaginas = 2 };

// Hidden text.
void insereTextoOculto(QTextCursor &cursor, const QString &texto, const QTextCharFormat &formato = {});
bool ehTextoOculto(const QTextFormat &formato);
QString textoOculto(const QTextFormat &formato);

// Fields. The paginator sets the numbers shown by every field of `documento`
// before it draws a page of it (the layout is updated).
void insereCampo(QTextCursor &cursor, TipoDeCampo tipo, const QTextCharFormat &formato = {});
bool ehCampo(const QTextFormat &formato);
TipoDeCampo tipoDeCampo(const QTextFormat &formato);
// With `refazLayout` false the numbers change for drawing only and keep the
// room laid out for them (the paginator lays the body out once for all pages).
void defineNumeracaoDePaginas(QTextDocument *documento, int pagina, int totalDePaginas,
                              bool refazLayout = true);
// The text a field shows now in `documento`.
QString textoDoCampo(const QTextDocument *documento, const QTextFormat &formato);

// Horizontal rule: inserts a new paragraph holding the rule after the
// cursor's paragraph, then an empty paragraph after it for the cursor.
void insereLinhaHorizontal(QTextCursor &cursor, const QColor &cor = QColor(128, 128, 128));
bool ehLinhaHorizontal(const QTextBlockFormat &formato);
// Makes the format a rule (or not). The rule's colour is optional.
void marcaLinhaHorizontal(QTextBlockFormat &formato, const QColor &cor);

// Page break: the text after the cursor starts a new paragraph on a new page.
void insereQuebraDePagina(QTextCursor &cursor);
bool temQuebraDePaginaAntes(const QTextBlockFormat &formato);

// Keep with next (RTF \keepn, DOCX keepNext): the paragraph goes onto the
// page of the first lines of the one after it, as the word processors keep
// them; the paginator moves it (with the paragraphs kept with it) to the next
// page rather than leave it at a page's foot without them.
bool mantemComOProximo(const QTextBlockFormat &formato);
void defineMantemComOProximo(QTextBlockFormat &formato, bool mantem);

// Widow and orphan control (RTF \widctlpar, DOCX widowControl): a paragraph
// split by a page leaves at least two lines at the page's foot and takes at
// least two onto the next page.
bool controlaViuvasEOrfas(const QTextBlockFormat &formato);
void defineControleDeViuvasEOrfas(QTextBlockFormat &formato, bool controla);

// Qt keeps a paragraph before a table that opens the document or a cell. When
// nobody wrote or formatted it, it is no paragraph of the text: writers and
// exports leave it out, and the RTF reader does not make one.
bool ehParagrafoEstrutural(const QTextBlock &bloco);

// Pictures. `arquivo` is the content of a picture file in any format Qt
// reads (PNG, JPEG, BMP, ...). Shown at `tamanho` pixels (96 dpi), or at its
// natural size at 96 dpi when `tamanho` is empty. Returns false, inserting
// nothing, when the bytes are no picture Qt can read.
bool insereFigura(QTextCursor &cursor, const QByteArray &arquivo, QSizeF tamanho = {});
// The picture of an image format of `documento` and its original file bytes
// (empty when it came from elsewhere than insereFigura or the RTF reader).
QImage imagemDaFigura(const QTextDocument *documento, const QTextImageFormat &formato);
QByteArray arquivoDaFigura(const QTextDocument *documento, const QTextImageFormat &formato);
// Registers a picture in `documento` and returns the image format to insert
// (for code that builds documents itself). Empty name when unreadable.
QTextImageFormat registraFigura(QTextDocument *documento, const QByteArray &arquivo, QSizeF tamanho = {});

} // namespace Plataforma
