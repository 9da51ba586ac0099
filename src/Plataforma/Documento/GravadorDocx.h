#pragma once

#include "Plataforma/Documento/Documento.h"

#include <QByteArray>
#include <QString>

// Writing a report document as DOCX (Office Open XML), as word processors,
// pandoc and python-docx read it: paragraphs with alignment, indents,
// spacing, tab stops and page breaks; runs with font, size, bold, italic,
// underline, strike-out, capitals, colour, background, super- and
// subscript; hidden text as w:vanish runs; links; tables with column
// widths, merged cells, borders, shading and vertical alignment; pictures
// (PNG and JPEG kept as they are, other formats written as PNG); horizontal
// rules as paragraphs with a bottom border; the page setup; the page header
// and footer, with PAGE and NUMPAGES as fields.
namespace Plataforma {

// The package's bytes; empty, with the reason in `erro`, on failure.
QByteArray gravaDocx(const Documento &documento, QString *erro = nullptr);

// Writes the file atomically (a temporary file renamed over the old one): a
// failed write leaves the previous file as it was.
bool gravaArquivoDocx(const Documento &documento, const QString &caminho, QString *erro = nullptr);

} // namespace Plataforma
