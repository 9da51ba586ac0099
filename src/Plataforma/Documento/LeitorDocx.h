#pragma once

#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/LeitorRtf.h"

#include <QByteArray>
#include <QString>

// Reading DOCX (Office Open XML) into a report document: what our writer
// writes and what word processors and pandoc write. Paragraph and run
// formats come from the document's styles (defaults, paragraph and
// character styles with their "based on" chains, theme fonts) and the
// direct formatting; tables (nested tables become paragraphs of their cell,
// as in RTF); pictures (PNG, JPEG and the other formats Qt reads); the page
// setup, page header and footer of the last section; PAGE and NUMPAGES as
// fields; hidden text (w:vanish); links; tracked insertions are kept and
// deletions left out.
//
// A package from outside is read with limits: a damaged ZIP, a part missing,
// XML that is not well-formed or declares a DTD, nesting deeper than 256
// levels, or a package that unpacks to more than the limits is refused with
// an error; the document is then left as it was.
namespace Plataforma {

// Replaces the whole document (body, header, footer and page setup; undo
// history cleared).
ResultadoDaLeitura leDocx(Documento &documento, const QByteArray &docx);
ResultadoDaLeitura leArquivoDocx(Documento &documento, const QString &caminho);

// True when the bytes start like a ZIP package (what a DOCX is).
bool pareceDocx(const QByteArray &conteudo);

} // namespace Plataforma
