#pragma once

#include "Plataforma/Documento/Documento.h"

#include <QString>

class QMimeData;

// The report document as plain text, as HTML and as clipboard data. All of
// them take the body only: the page header and footer belong to printed
// pages. Hidden text is left out; PAGE and NUMPAGES give their current text.
namespace Plataforma {

// Paragraphs end with "\n" (none after the last one); a line break inside a
// paragraph is "\n"; a table row is a line, its cells separated by a tab
// (each paragraph of a cell a line of its own);
// pictures and horizontal rules give nothing; non-breaking spaces become
// spaces and soft hyphens disappear.
QString textoSimples(const Documento &documento);
QString textoSimples(const QTextDocument *documento);

// A whole HTML page (UTF-8, characters as they are, not as entities), with
// pictures embedded as data: URLs.
QString html(const Documento &documento);

// New clipboard data (the caller owns it) with "text/rtf" and
// "application/rtf" (the RTF writer's output), "text/html" and "text/plain".
QMimeData *criaMimeData(const Documento &documento);

} // namespace Plataforma
