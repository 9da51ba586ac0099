#pragma once

#include "Plataforma/Documento/Documento.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextCursor>

// Reading RTF into a report document.
//
// The reader takes what the report generators write (their prolog with the
// colour table inside the font table, raw non-ASCII characters, control words
// in any letter case, a whole {\rtf1 ...} document nested in the body and read
// as content, a table row left open, \sl without \slmult meaning a multiple of
// single spacing, \v hidden text) and what word processors write (code pages
// and \'xx, \uN with \ucN, ignorable destinations, stylesheets, \plain and
// \pard, indents, spacing, tabs, \page, \header and \footer, fields, \pict
// PNG/JPEG/DIB pictures, tables, alignment, character formats).
//
// Bad input never crashes or hangs the reader: text that does not start
// with "{\rtf" is refused with an error; anything else (truncated files,
// unbalanced braces, very deep nesting, huge numbers, binary junk) gives the
// best document that can be made of it, with notes in `avisos`.
namespace Plataforma {

struct ResultadoDaLeitura {
    bool ok = false;
    QString erro;       // why nothing was read (in Portuguese, for the log and the user)
    QStringList avisos; // what was repaired or left out, for the log
    explicit operator bool() const { return ok; }
};

// Bytes: raw bytes above 127 are read as UTF-8 when the whole input is valid
// UTF-8, otherwise in the document's code page (\ansicpg, Windows-1252 by
// default). A QString (the accumulator's report text) keeps its characters.

// Replaces the whole document (body, header, footer and page setup; undo
// history cleared). On error the document is left untouched.
ResultadoDaLeitura leRtf(Documento &documento, const QByteArray &rtf);
ResultadoDaLeitura leRtf(Documento &documento, const QString &rtf);
ResultadoDaLeitura leArquivoRtf(Documento &documento, const QString &caminho);

// Inserts at `cursor` (in the body, header or footer of `documento`),
// replacing its selection, as one undo step; the cursor ends after the
// inserted text. The first inserted paragraph continues the cursor's
// paragraph and takes the inserted paragraph format; text after the cursor
// follows the last inserted paragraph. A header or footer in the inserted
// RTF replaces the document's (unless the cursor is in the header or footer);
// the page setup is not changed.
ResultadoDaLeitura insereRtf(Documento &documento, QTextCursor &cursor, const QByteArray &rtf);
ResultadoDaLeitura insereRtf(Documento &documento, QTextCursor &cursor, const QString &rtf);
ResultadoDaLeitura insereArquivoRtf(Documento &documento, QTextCursor &cursor, const QString &caminho);

// True when the bytes look like RTF ("{\rtf" after blanks or a BOM).
bool pareceRtf(const QByteArray &conteudo);

} // namespace Plataforma
