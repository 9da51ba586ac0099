/*
 * Reads a table element and feeds the builder cell by cell, while collecting the formats that are
 * handed over when a row closes. leTabela() gathers the table's properties and pushes a Tabela at
 * the first row; leLinha() and leCelula() then work on tabelas_.last(), and fechaLinha() turns the
 * collected Celula entries into linha_. Cell ends sent to the builder and format entries must stay
 * in step, so both are counted in grid columns, not in tc elements. Nested tables take another
 * path: only their paragraphs are kept, inside the outer cell.
 */
#include "Plataforma/Documento/LeitorDocxLeitor.h"

#include "Plataforma/Documento/FormatosDeTabela.h"
#include "Plataforma/Documento/LeitorDocxXml.h"
#include "Plataforma/Documento/RtfTipos.h"

#include <algorithm>

namespace Plataforma::Docx {

// ---------------------------------------------------------------------------
// Tables. Rows go to the builder as RTF rows do: one cell per grid column
// (a cell spanning columns is a merge start followed by merged cells), the
// row's definition given when the row is closed. A row is closed when the
// next one starts or the table ends, when it is known whether it is the
// last one (the table's bottom border).

QTextTableFormat Leitor::formatoDaTabela(const Tabela &tabela) {
    QTextTableFormat formato;
    // The table itself draws no frame; visible lines come from the cell formats built in
    // fechaLinha().
    formato.setBorder(0);
    formato.setCellSpacing(0);
    formato.setBorderCollapse(true);
    formato.setCellPadding(twipsParaPixels(tabela.margem));
    // The property keeps the indent in twips, while the margin below holds its pixel conversion.
    formato.setProperty(Rtf::PropriedadeRecuoDaLinha, tabela.recuo);
    if (tabela.recuo > 0)
        formato.setLeftMargin(twipsParaPixels(tabela.recuo));
    formato.setAlignment(tabela.alinhamento == 1   ? Qt::AlignRight
                         : tabela.alinhamento == 2 ? Qt::AlignHCenter
                                                   : Qt::AlignLeft);
    QList<QTextLength> larguras;
    // A width of 0 means the column's width is not known; the default QTextLength is variable,
    // which leaves the width to Qt's layout.
    for (int largura : tabela.grade)
        larguras.append(largura > 0 ? QTextLength(QTextLength::FixedLength, twipsParaPixels(largura))
                                    : QTextLength());
    formato.setColumnWidthConstraints(larguras);
    return formato;
}

void Leitor::fechaLinha(bool ultima) {
    Tabela &tabela = tabelas_.last();
    // Makes the call harmless before the first row, and when the current row has already been
    // closed.
    if (!tabela.linhaPendente)
        return;
    LinhaDeTabela linha;
    // Rebuilt for each row, because leCelula() may have added columns or widths to the grid since
    // the previous one.
    linha.formatoDaTabela = formatoDaTabela(tabela);
    const int colunas = int(tabela.grade.size());
    for (const Celula &celula : tabela.celulas) {
        QTextTableCellFormat fc = celulaSemEspacoVertical();
        const bool primeiraColuna = celula.coluna == 0;
        const bool ultimaColuna = celula.coluna + celula.colunas >= colunas;
        // The sides run top, left, bottom, right; entries 4 and 5 are the inner horizontal and
        // vertical lines. Outer entries apply only at the table's edge. In a grid of 3 columns, a
        // cell at column 1 spanning 2 reaches 3, so its right side takes entry 3 and its left side
        // entry 5.
        const std::array<std::optional<Borda>, 4> daTabela = {
            tabela.primeiraLinha ? tabela.bordas[0] : tabela.bordas[4],
            primeiraColuna ? tabela.bordas[1] : tabela.bordas[5],
            ultima ? tabela.bordas[2] : tabela.bordas[4],
            ultimaColuna ? tabela.bordas[3] : tabela.bordas[5],
        };
        for (int lado = 0; lado < 4; ++lado) {
            // The cell's own border wins even when its width is zero, which lets a cell remove a
            // line that the table would draw.
            const std::optional<Borda> borda = celula.bordas[lado] ? celula.bordas[lado] : daTabela[lado];
            if (!borda || borda->oitavos <= 0)
                continue;
            // Widths are in eighths of a point and a point is 20 twips, hence 2.5 twips for each
            // eighth: a value of 4 gives 10 twips, or half a point.
            const double largura = twipsParaPixels(borda->oitavos * 2.5);
            const QColor corDaBorda = borda->cor.isValid() ? borda->cor : QColor(Qt::black);
            defineBordaDaCelula(fc, LadoDaCelula(lado), largura, corDaBorda);
        }
        if (celula.fundo.isValid())
            fc.setBackground(celula.fundo);
        if (celula.alinhamentoVertical == 1)
            fc.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        else if (celula.alinhamentoVertical == 2)
            fc.setVerticalAlignment(QTextCharFormat::AlignBottom);
        for (int i = 0; i < celula.colunas; ++i) {
            linha.celulas.append(fc);
            // Bits 1 and 2 mark the start and the continuation of a vertical merge, 4 and 8 those
            // of a horizontal one. A cell that spans 3 columns and starts a vertical merge gives
            // 5, 9, 9.
            quint8 mescla = celula.mescla;
            if (celula.colunas > 1)
                mescla |= i == 0 ? 4 : 8;
            linha.mesclas.append(mescla);
        }
    }
    // The grid's columns after the row's last cell (w:gridAfter): no cell
    // of the row stands there.
    for (int c = tabela.coluna; c < colunas; ++c) {
        linha.celulas.append(QTextTableCellFormat());
        linha.mesclas.append(Rtf::ForaDaLinha);
    }
    // linha_ must describe this row before fimDeLinha() is called; until then it still holds the
    // previous row or the provisional one set by leTabela().
    linha_ = linha;
    construtor_->fimDeLinha();
    tabela.linhaPendente = false;
    // From the next row on, the top side uses the inner horizontal line instead of the table's top
    // border.
    tabela.primeiraLinha = false;
}

void Leitor::leCelula(QXmlStreamReader &xml, int tabelas) {
    // The reference survives a table nested directly in this cell, since leTabela() returns before
    // touching tabelas_ when naTabela is true.
    Tabela &tabela = tabelas_.last();
    Celula celula;
    celula.coluna = tabela.coluna;
    int largura = 0;
    bool continuacao = false;
    bool temConteudo = false;
    while (xml.readNextStartElement()) {
        // Properties count only ahead of the cell's content; a tcPr found later is skipped like an
        // unknown element.
        if (xml.name() == QLatin1String("tcPr") && !temConteudo) {
            while (xml.readNextStartElement()) {
                const QStringView nome = xml.name();
                if (nome == QLatin1String("gridSpan")) {
                    // The span also decides how many cell ends and format entries are produced, so
                    // it is held between 1 and 64.
                    celula.colunas =
                        std::clamp(inteiro(atributo(xml, QLatin1StringView("val"))).value_or(1), 1, 64);
                } else if (nome == QLatin1String("tcW")) {
                    if (atributo(xml, QLatin1StringView("type")) == QLatin1String("dxa"))
                        largura = twips(xml, "w").value_or(0);
                } else if (nome == QLatin1String("vMerge")) {
                    // A vMerge without a value means continuation, so whatever is not "restart" is
                    // treated that way.
                    if (atributo(xml, QLatin1StringView("val")) == QLatin1String("restart")) {
                        celula.mescla |= 1;
                    } else {
                        celula.mescla |= 2;
                        continuacao = true;
                    }
                } else if (nome == QLatin1String("hMerge")) {
                    if (atributo(xml, QLatin1StringView("val")) != QLatin1String("restart"))
                        continuacao = true;
                } else if (nome == QLatin1String("tcBorders")) {
                    BordasDeTabela bordas;
                    leBordas(xml, bordas);
                    // Only the four outer sides apply to a single cell; the inner lines that
                    // leBordas() may return are dropped.
                    for (int lado = 0; lado < 4; ++lado)
                        celula.bordas[lado] = bordas[lado];
                    // leBordas() has consumed the element, and another skip would lose the
                    // properties that follow it.
                    continue;
                } else if (nome == QLatin1String("shd")) {
                    // A fill such as "auto" gives an invalid colour, and fechaLinha() then sets no
                    // background.
                    celula.fundo = cor(atributo(xml, QLatin1StringView("fill")));
                } else if (nome == QLatin1String("vAlign")) {
                    const QStringView v = atributo(xml, QLatin1StringView("val"));
                    celula.alinhamentoVertical = v == QLatin1String("center")   ? 1
                                                 : v == QLatin1String("bottom") ? 2
                                                                                : 0;
                }
                xml.skipCurrentElement();
            }
            continue;
        }
        temConteudo = true;
        // Only the text is dropped. The cell is still closed and recorded below, which keeps the
        // following cells in their columns.
        if (continuacao) {
            xml.skipCurrentElement(); // merged away: the text is that of the first cell
            continue;
        }
        const QStringView nome = xml.name();
        if (nome == QLatin1String("p"))
            leParagrafo(xml, true);
        else if (nome == QLatin1String("tbl"))
            leTabela(xml, true, tabelas + 1);
        else if (nome == QLatin1String("sdt") || nome == QLatin1String("customXml"))
            leBlocos(xml, true, tabelas);
        else
            xml.skipCurrentElement();
    }
    // Columns the grid does not have (or gives no width) take the cell's.
    while (tabela.grade.size() < celula.coluna + celula.colunas && tabela.grade.size() < 64)
        tabela.grade.append(0);
    // Widths already known are left alone. A cell of 3000 twips over 2 columns gives 1500 to each
    // one that lacks a width; with no usable cell width, the column gets 1440 twips, one inch.
    for (int c = celula.coluna; c < celula.coluna + celula.colunas && c < tabela.grade.size(); ++c)
        if (tabela.grade[c] <= 0)
            tabela.grade[c] = largura > 0 ? largura / celula.colunas : 1440;
    FormatoDeParagrafo vazio;
    vazio.naTabela = true;
    // The cell end also ends its last paragraph, so that paragraph's pending format goes with it.
    // A cell that left none pending uses the plain format. The reset keeps the next cell from
    // taking the same one.
    construtor_->fimDeCelula(fimPendente_ ? *fimPendente_ : vazio);
    fimPendente_.reset();
    // Sends one more cell end for each further column spanned, matching the entries that
    // fechaLinha() adds for them.
    for (int i = 1; i < celula.colunas; ++i)
        construtor_->fimDeCelula(vazio);
    tabela.celulas.append(celula);
    tabela.coluna += celula.colunas;
}

void Leitor::leLinha(QXmlStreamReader &xml) {
    // Has to run before the clearing below, because it still reads the previous row's cells and
    // column position.
    fechaLinha(false);
    Tabela &tabela = tabelas_.last();
    tabela.celulas.clear();
    tabela.coluna = 0;
    tabela.linhaPendente = true;
    while (xml.readNextStartElement()) {
        const QStringView nome = xml.name();
        if (nome == QLatin1String("trPr")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("gridBefore")) {
                    const int antes =
                        std::clamp(inteiro(atributo(xml, QLatin1StringView("val"))).value_or(0), 0, 63);
                    FormatoDeParagrafo vazio;
                    vazio.naTabela = true;
                    // Each skipped leading column becomes a real empty cell, in the builder and in
                    // the row's list alike. With a gridBefore of 2, the first tc is placed at
                    // column 2.
                    for (int i = 0; i < antes; ++i) {
                        construtor_->fimDeCelula(vazio);
                        Celula celula;
                        celula.coluna = tabelas_.last().coluna++;
                        tabelas_.last().celulas.append(celula);
                    }
                }
                xml.skipCurrentElement();
            }
        } else if (nome == QLatin1String("tc")) {
            leCelula(xml, int(tabelas_.size()));
        } else if (nome == QLatin1String("sdt") || nome == QLatin1String("customXml")) {
            // Cells wrapped in content controls.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("sdtContent")) {
                    while (xml.readNextStartElement()) {
                        if (xml.name() == QLatin1String("tc"))
                            leCelula(xml, int(tabelas_.size()));
                        else
                            xml.skipCurrentElement();
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else {
            xml.skipCurrentElement();
        }
    }
}

void Leitor::leTabela(QXmlStreamReader &xml, bool naTabela, int tabelas) {
    if (naTabela) {
        // A table inside a cell: its paragraphs become the cell's.
        while (xml.readNextStartElement()) {
            // Rows and cells of the inner table leave no trace in the grid; their paragraphs are
            // read in document order, and deeper tables are flattened by the recursion.
            if (xml.name() == QLatin1String("tr")) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("tc"))
                        while (xml.readNextStartElement()) {
                            if (xml.name() == QLatin1String("p"))
                                leParagrafo(xml, true);
                            else if (xml.name() == QLatin1String("tbl"))
                                leTabela(xml, true, tabelas + 1);
                            else
                                xml.skipCurrentElement();
                        }
                    else
                        xml.skipCurrentElement();
                }
            } else {
                xml.skipCurrentElement();
            }
        }
        return;
    }
    // The paragraph before the table must be finished here, since leCelula() takes whatever
    // fimPendente_ holds as the end of its own text.
    encerraParagrafoPendente();
    Tabela tabela;
    QString estilo;
    BordasDeTabela diretas;
    std::optional<int> margem;
    while (xml.readNextStartElement()) {
        const QStringView nome = xml.name();
        if (nome == QLatin1String("tblPr")) {
            while (xml.readNextStartElement()) {
                const QStringView propriedade = xml.name();
                if (propriedade == QLatin1String("tblStyle")) {
                    estilo = atributo(xml, QLatin1StringView("val")).toString();
                } else if (propriedade == QLatin1String("jc")) {
                    const QStringView v = atributo(xml, QLatin1StringView("val"));
                    tabela.alinhamento = v == QLatin1String("center")                                 ? 2
                                         : (v == QLatin1String("right") || v == QLatin1String("end")) ? 1
                                                                                                      : 0;
                } else if (propriedade == QLatin1String("tblInd")) {
                    // Percentages cannot be used as twips and are ignored; a negative indent
                    // becomes 0.
                    if (atributo(xml, QLatin1StringView("type")) != QLatin1String("pct"))
                        tabela.recuo = std::max(twips(xml, "w").value_or(0), 0);
                } else if (propriedade == QLatin1String("tblBorders")) {
                    leBordas(xml, diretas);
                    continue;
                } else if (propriedade == QLatin1String("tblCellMar")) {
                    while (xml.readNextStartElement()) {
                        if (xml.name() == QLatin1String("left") || xml.name() == QLatin1String("start"))
                            margem = twips(xml, "w");
                        xml.skipCurrentElement();
                    }
                    continue;
                }
                xml.skipCurrentElement();
            }
            // Resolved once tblPr is read to its end, so the order of its children does not
            // matter. Borders are merged side by side: a later style in the chain replaces an
            // earlier one, and the table's direct borders replace both. A direct margin makes the
            // styles' margins irrelevant.
            for (const Estilo *e : estilos_.cadeia(estilo)) {
                for (int lado = 0; lado < 6; ++lado)
                    if (e->bordas[lado])
                        tabela.bordas[lado] = e->bordas[lado];
                if (e->margemDaCelula && !margem)
                    tabela.margem = *e->margemDaCelula;
            }
            for (int lado = 0; lado < 6; ++lado)
                if (diretas[lado])
                    tabela.bordas[lado] = diretas[lado];
            if (margem)
                tabela.margem = std::clamp(*margem, 0, 1440);
        } else if (nome == QLatin1String("tblGrid")) {
            while (xml.readNextStartElement()) {
                // Columns without a usable width are stored as 0, so that positions stay right and
                // leCelula() can fill the width in later.
                if (xml.name() == QLatin1String("gridCol") && tabela.grade.size() < 64)
                    tabela.grade.append(std::clamp(twips(xml, "w").value_or(0), 0, MaximoDeTwips));
                xml.skipCurrentElement();
            }
        } else if (nome == QLatin1String("tr")) {
            if (tabelas_.isEmpty()) {
                // This stores a copy. From here on the rows change the one in tabelas_, and
                // properties or grid columns read after the first row no longer reach it.
                tabelas_.append(tabela);
                // What the builder takes when the table opens, before the
                // first row is closed.
                linha_ = LinhaDeTabela();
                linha_.formatoDaTabela = formatoDaTabela(tabela);
                // At least one cell is described, even when the table has no grid.
                linha_.celulas.resize(std::max<qsizetype>(tabela.grade.size(), 1));
                linha_.mesclas.resize(linha_.celulas.size());
            }
            leLinha(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    // A table without rows was never pushed, so there is nothing to close. Otherwise the last row
    // is closed before the removal, because fechaLinha() works on tabelas_.last().
    if (!tabelas_.isEmpty()) {
        fechaLinha(true);
        tabelas_.removeLast();
    }
}

} // namespace Plataforma::Docx
