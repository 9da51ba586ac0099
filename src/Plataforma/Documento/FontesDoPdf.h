#pragma once

#include <QByteArray>

// Qt's PDF engine embeds only the glyphs a document uses (a subset of each
// font) and names the subset with a tag in the font's descriptor
// ("QMAAAA+Carlito"), but names the fonts themselves without it ("Carlito"):
// readers then take the fonts for whole ones. The PDF writers of the word
// processors name both with the tag.
namespace Plataforma {

// The PDF Qt made, its fonts named with their subsets' tags (the objects
// after the first font moved and the cross-reference table made again). A
// PDF of another shape comes back as it was.
QByteArray comNomesDeSubconjunto(const QByteArray &pdf);

} // namespace Plataforma
