#pragma once

#include "Plataforma/Documento/LeitorDocxEstilos.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <array>

// Internal to the DOCX reader: numbered and bulleted paragraphs. The marks
// become text at the start of the paragraph (as RTF writers leave them in
// \listtext), with the level's indent.
namespace Plataforma::Docx {

struct NivelDeLista {
    QString formato = QStringLiteral("decimal"); // w:numFmt
    QString texto;                               // w:lvlText, "%1." ...
    int inicio = 1;
    PropsPar paragrafo; // the level's indent
};

struct Listas {
    QHash<int, QList<NivelDeLista>> abstratas; // abstractNumId -> levels
    QHash<int, int> abstrataDaLista;           // numId -> abstractNumId
    QHash<int, QHash<int, int>> inicios;       // numId -> level -> start override
    QHash<int, std::array<int, 9>> contadores; // numId -> counters
};

void leNumeracao(const QByteArray &bytes, Listas &listas);

// The mark of a paragraph of list `lista` at `nivel`, counting it; empty
// when the list is unknown or has no mark.
QString marcaDeLista(Listas &listas, int lista, int nivel, PropsPar &recuo);

} // namespace Plataforma::Docx
