#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Reports travel under the names of the fonts word processors and the RIS
// know ("Times New Roman", "Calibri"); here, where those fonts are seldom
// installed, their metric twins draw them: the same widths and lines, so a
// report breaks its lines and pages as it does on Windows.
namespace Plataforma {

struct FonteGemea {
    QStringView nome;  // the font a report names
    QStringView gemea; // the installed family that draws it with its metrics
};

inline constexpr FonteGemea FontesGemeas[] = {
    {u"Times New Roman", u"Liberation Serif"},
    {u"Arial", u"Liberation Sans"},
    {u"Courier New", u"Liberation Mono"},
    {u"Calibri", u"Carlito"},
    {u"Cambria", u"Caladea"},
};

// Makes every font of the table that is not installed, but whose twin is,
// drawn with its twin (fontconfig's own aliases do so on most systems, not
// on all). Once per process; nothing before a QGuiApplication exists.
void usaFontesGemeas();

// The name a report gives to an installed family: the font a twin stands
// for when that font is not installed itself ("Liberation Serif" is "Times
// New Roman"), any other family as it is.
QString nomeDaFonteNoLaudo(const QString &familia);

// The fonts a report may be written in, sorted: the installed families by
// the names reports give them, and the reports' default font.
QStringList fontesDosLaudos();

} // namespace Plataforma
