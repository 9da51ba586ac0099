#pragma once

#include "Plataforma/Documento/Documento.h"

#include <QByteArray>
#include <QString>

// Writing a report document as RTF.
//
// The RTF is conventional and 7-bit, as word processors, pandoc and the RIS
// read it: Windows-1252 characters as \'xx, others as \uN? (signed 16-bit,
// \uc1); a font table and a colour table; the page setup (\paperw, \paperh,
// \margl..\margb, \headery, \footery); {\header ...} and {\footer ...};
// paragraphs with \pard and their formats; each run in a group of its own;
// tables as \trowd...\cellx, \intbl...\cell and \row; hidden text as {\v ...};
// PAGE and NUMPAGES as {\field{\*\fldinst PAGE}{\fldrslt 1}}; links as
// HYPERLINK fields; horizontal rules as empty paragraphs with a bottom
// border; page breaks as \pagebb; pictures as \pict with \pngblip or
// \jpegblip (pictures in other formats are written as PNG).
//
// Reading what this writes gives the same document back, and writing that
// again gives the same bytes.
namespace Plataforma {

QByteArray gravaRtf(const Documento &documento);

// Writes the file atomically (a temporary file renamed over the old one): a
// failed write leaves the previous file as it was. `erro` gets the reason.
bool gravaArquivoRtf(const Documento &documento, const QString &caminho, QString *erro = nullptr);

} // namespace Plataforma
