#pragma once

#include <QColor>
#include <QList>
#include <QTextOption>
#include <QTextTable>
#include <QTextTableCellFormat>
#include <QTextTableFormat>

namespace Plataforma {

// The sides of a cell in the order RTF and DOCX name them.
enum class LadoDaCelula { Cima = 0, Esquerda = 1, Baixo = 2, Direita = 3 };

// A cell as RTF and DOCX make one: the row's gap between cells (the table's
// padding) left and right of the text, none above or below it, as the word
// processors lay rows out.
QTextTableCellFormat celulaSemEspacoVertical();

// A solid border of the given width (pixels) and colour on one side.
void defineBordaDaCelula(QTextTableCellFormat &formato, LadoDaCelula lado, double largura, const QColor &cor);

// Column widths in twips as both writers put them in the file: fixed
// widths as they are, percentages of the text width, the variable columns
// sharing what is left (never narrower than a tenth of an inch).
QList<int> largurasDasColunasEmTwips(const QTextTableFormat &formato, int colunas, double larguraUtil);

// A cell where its row has none (the row ends before the table's right
// edge), as long as nobody wrote into it: writers leave it out.
bool celulaForaDaLinha(const QTextTableCell &celula);

// A tab stop at `twips` of the kind both file formats number 0 left,
// 1 centre, 2 right, 3 decimal (on the comma).
QTextOption::Tab tabulacaoDoQt(int twips, int tipo);

} // namespace Plataforma
