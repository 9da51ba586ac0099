/*
 * Small helpers that turn table, cell and tab measures between Qt's text formats and the twips of
 * RTF and DOCX. They keep no state and can be called in any order.
 */
#include "Plataforma/Documento/FormatosDeTabela.h"

#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/RtfTipos.h"

#include <algorithm>

namespace Plataforma {

QTextTableCellFormat celulaSemEspacoVertical() {
    QTextTableCellFormat formato;
    formato.setTopPadding(0);
    formato.setBottomPadding(0);
    return formato;
}

void defineBordaDaCelula(QTextTableCellFormat &formato, LadoDaCelula lado, double largura,
                         const QColor &cor) {
    // Qt keeps a side's width, style and brush apart, and the style is none until set, so all
    // three are written together.
    constexpr auto solida = QTextFrameFormat::BorderStyle_Solid;
    switch (lado) {
    case LadoDaCelula::Cima:
        formato.setTopBorder(largura);
        formato.setTopBorderStyle(solida);
        formato.setTopBorderBrush(cor);
        break;
    case LadoDaCelula::Esquerda:
        formato.setLeftBorder(largura);
        formato.setLeftBorderStyle(solida);
        formato.setLeftBorderBrush(cor);
        break;
    case LadoDaCelula::Baixo:
        formato.setBottomBorder(largura);
        formato.setBottomBorderStyle(solida);
        formato.setBottomBorderBrush(cor);
        break;
    case LadoDaCelula::Direita:
        formato.setRightBorder(largura);
        formato.setRightBorderStyle(solida);
        formato.setRightBorderBrush(cor);
        break;
    }
}

QList<int> largurasDasColunasEmTwips(const QTextTableFormat &formato, int colunas, double larguraUtil) {
    QList<QTextLength> restricoes = formato.columnWidthConstraints();
    // Columns without a constraint get a default QTextLength, which is of variable length, and
    // constraints past the last column are dropped.
    restricoes.resize(colunas, QTextLength());
    QList<int> larguras(colunas, 0);
    double livre = larguraUtil;
    int variaveis = 0;
    for (int c = 0; c < colunas; ++c) {
        const QTextLength &r = restricoes.at(c);
        if (r.type() == QTextLength::FixedLength)
            larguras[c] = pixelsParaTwips(r.rawValue());
        else if (r.type() == QTextLength::PercentageLength)
            larguras[c] = pixelsParaTwips(larguraUtil * r.rawValue() / 100.0);
        else
            ++variaveis;
        // Back to pixels at 15 twips each. Variable columns still hold 0 here and take nothing
        // away.
        livre -= larguras[c] / 15.0;
    }
    // With 600 pixels of text and one fixed column of 200, two variable columns get 200 each. When
    // nothing is left they get the minimum, and the sum may then exceed the text width. The
    // division is reached only when variaveis is at least 1.
    for (int c = 0; c < colunas; ++c)
        if (restricoes.at(c).type() == QTextLength::VariableLength)
            larguras[c] = std::max(pixelsParaTwips(std::max(livre, 0.0) / variaveis), 144);
    return larguras;
}

// Equal first and last positions mean the cell is still empty; one typed character makes it an
// ordinary cell again.
bool celulaForaDaLinha(const QTextTableCell &celula) {
    return celula.format().boolProperty(Rtf::PropriedadeForaDaLinha) &&
           celula.firstCursorPosition().position() == celula.lastCursorPosition().position();
}

QTextOption::Tab tabulacaoDoQt(int twips, int tipo) {
    static constexpr QTextOption::TabType tipos[] = {QTextOption::LeftTab, QTextOption::CenterTab,
                                                     QTextOption::RightTab, QTextOption::DelimiterTab};
    // The mask keeps the index within the four kinds whatever number a file brings.
    return QTextOption::Tab(twipsParaPixels(twips), tipos[tipo & 3], tipo == 3 ? QChar(u',') : QChar());
}

} // namespace Plataforma
