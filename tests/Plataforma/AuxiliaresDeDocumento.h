/*
 * Turns a report document into plain text that tests can compare, and finds pieces of it by their
 * wording or position. The description starts at the root frame and goes down through child
 * frames, tables and cells to paragraphs, where the paragraph format, the format of the paragraph
 * mark and the fragments are written out. Pixel lengths become whole twips on the way, so two
 * documents match when they agree at that precision. The lookups return an empty or null result
 * when nothing is found, which the caller has to check.
 */
#pragma once

// Helpers shared by the report document's tests (header only: every test
// binary is one source file).

#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/EspacamentoDeLinhas.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"

#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

#include <cmath>

namespace AuxiliaresDeDocumento {

using namespace Plataforma;

// The int result hides differences smaller than one twip, which would otherwise make equal layouts
// compare as different.
inline int twips(double pixels) {
    return pixelsParaTwips(pixels);
}

// The effective character format, as a short text: what the RTF reader and
// writer promise to keep.
inline QString formato(const QTextCharFormat &f, const QTextDocument *documento) {
    // The parts are added in a fixed order, so equal formats give equal text: Arial 11, bold with
    // a single underline, becomes "Arial,11,b,u1".
    QStringList p;
    QString familia = f.fontFamilies().toStringList().value(0);
    // A family or size that is not set falls back to the document's default font, so a format that
    // inherits a value and one that states the same value read alike.
    if (familia.isEmpty())
        familia = documento->defaultFont().family();
    p << familia;
    const double pontos = f.fontPointSize() > 0 ? f.fontPointSize() : documento->defaultFont().pointSizeF();
    p << QString::number(pontos);
    if (f.fontWeight() >= QFont::DemiBold)
        p << QStringLiteral("b");
    if (f.fontItalic())
        p << QStringLiteral("i");
    if (f.underlineStyle() != QTextCharFormat::NoUnderline)
        p << QStringLiteral("u%1").arg(f.underlineStyle());
    if (f.fontStrikeOut())
        p << QStringLiteral("s");
    if (f.fontCapitalization() != QFont::MixedCase)
        p << QStringLiteral("caps%1").arg(f.fontCapitalization());
    // A brush without a style means that no colour was set; an explicit black is therefore
    // written, while inherited black is not.
    if (f.foreground().style() != Qt::NoBrush)
        p << QStringLiteral("cf") + f.foreground().color().name();
    if (f.background().style() != Qt::NoBrush)
        p << QStringLiteral("bg") + f.background().color().name();
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        p << QStringLiteral("sup");
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        p << QStringLiteral("sub");
    if (f.isAnchor())
        p << QStringLiteral("link=") + f.anchorHref();
    return p.join(u',');
}

inline QString paragrafo(const QTextBlock &bloco) {
    const QTextBlockFormat f = bloco.blockFormat();
    QStringList p;
    // The mask drops the vertical flags. With no horizontal flag left the paragraph counts as
    // left-aligned, "L".
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    p << ((a & Qt::AlignJustify) ? "J" : (a & Qt::AlignHCenter) ? "C" : (a & Qt::AlignRight) ? "R" : "L");
    // Measures are tested after conversion, so a margin that becomes 0 twips is left out just like
    // a missing one. A centred paragraph with no margins that starts a page gives "C,pagina".
    if (twips(f.leftMargin()))
        p << QStringLiteral("li%1").arg(twips(f.leftMargin()));
    if (twips(f.rightMargin()))
        p << QStringLiteral("ri%1").arg(twips(f.rightMargin()));
    if (twips(f.textIndent()))
        p << QStringLiteral("fi%1").arg(twips(f.textIndent()));
    if (twips(f.topMargin()))
        p << QStringLiteral("sb%1").arg(twips(f.topMargin()));
    if (twips(f.bottomMargin()))
        p << QStringLiteral("sa%1").arg(twips(f.bottomMargin()));
    // The line spacing rule (1 multiple, 2 at least, 3 exactly) and its value.
    if (const EspacamentoDeLinha e = espacamentoDe(f); e.regra != RegraDeLinha::Simples)
        p << QStringLiteral("sl%1:%2").arg(int(e.regra)).arg(e.valor);
    for (const QTextOption::Tab &t : f.tabPositions())
        p << QStringLiteral("tab%1:%2").arg(t.type).arg(twips(t.position));
    if (temQuebraDePaginaAntes(f))
        p << QStringLiteral("pagina");
    if (ehLinhaHorizontal(f))
        p << QStringLiteral("linha") + f.property(PropriedadeCorDaLinha).value<QColor>().name();
    return p.join(u',');
}

inline QString conteudo(const QTextBlock &bloco) {
    QString texto;
    const QTextDocument *documento = bloco.document();
    // A fragment is a run of characters sharing one format, so the text shows where the formatting
    // changes; an empty paragraph has no fragments and gives an empty string.
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragmento = it.fragment();
        const QTextCharFormat f = fragmento.charFormat();
        const QString fmt = formato(f, documento);
        // Special formats are tested before plain text: a picture's own text is just the object
        // replacement character, which would say nothing about its name or size.
        if (f.isImageFormat()) {
            const QTextImageFormat imagem = f.toImageFormat();
            texto += QStringLiteral("(figura %1 %2x%3)")
                         .arg(imagem.name())
                         .arg(twips(imagem.width()))
                         .arg(twips(imagem.height()));
        } else if (ehTextoOculto(f)) {
            // Both values go into one arg call, so a "%1" or "%2" inside the hidden text stays
            // literal and is not taken for a place marker.
            texto += QStringLiteral("(oculto {%1} %2)").arg(fmt, textoOculto(f));
        } else if (ehCampo(f)) {
            texto += QStringLiteral("(campo %1 {%2})").arg(int(tipoDeCampo(f))).arg(fmt);
        } else {
            texto += QStringLiteral("{%1}%2").arg(fmt, fragmento.text());
        }
    }
    return texto;
}

// Declared early because tables and frames describe each other: descreveTabela calls this for
// frames inside cells, and this calls descreveTabela.
inline void descreveFrame(QTextFrame *frame, QStringList &linhas, const QString &recuo);

inline void descreveBloco(const QTextBlock &bloco, QStringList &linhas, const QString &recuo) {
    // The paragraph mark's own format is written apart from the contents; for an empty paragraph
    // it is the only character format there is.
    linhas << recuo +
                  QStringLiteral("P[%1] mark{%2} %3")
                      .arg(paragrafo(bloco), formato(bloco.charFormat(), bloco.document()), conteudo(bloco));
}

inline QString bordas(const QTextTableCellFormat &f) {
    QStringList p;
    // The widths and the brushes below must keep the same side order (top, left, bottom, right),
    // since one index reads both.
    const double larguras[] = {f.topBorder(), f.leftBorder(), f.bottomBorder(), f.rightBorder()};
    const QBrush pinceis[] = {f.topBorderBrush(), f.leftBorderBrush(), f.bottomBorderBrush(),
                              f.rightBorderBrush()};
    // A missing border still writes "-", so each side keeps its place: with only a left border the
    // second entry is filled and the other three are dashes.
    for (int i = 0; i < 4; ++i)
        p << (larguras[i] > 0 ? QStringLiteral("%1%2").arg(twips(larguras[i])).arg(pinceis[i].color().name())
                              : QStringLiteral("-"));
    if (f.background().style() != Qt::NoBrush)
        p << QStringLiteral("bg") + f.background().color().name();
    if (f.verticalAlignment() != QTextCharFormat::AlignNormal)
        p << QStringLiteral("va%1").arg(f.verticalAlignment());
    return p.join(u' ');
}

inline void descreveTabela(QTextTable *tabela, QStringList &linhas, const QString &recuo) {
    const QTextTableFormat f = tabela->format();
    QStringList larguras;
    // The number before the colon is the kind of length. A fixed width is converted to twips, but
    // a percentage must stay as it is: 50% gives "2:50".
    for (const QTextLength &l : f.columnWidthConstraints())
        larguras << QStringLiteral("%1:%2").arg(l.type()).arg(
            l.type() == QTextLength::FixedLength ? twips(l.rawValue()) : std::lround(l.rawValue()));
    linhas << recuo + QStringLiteral("TABELA %1x%2 larguras[%3] gap%4 alinha%5")
                          .arg(tabela->rows())
                          .arg(tabela->columns())
                          .arg(larguras.join(u' '))
                          .arg(twips(f.cellPadding()))
                          .arg((f.alignment() & Qt::AlignHCenter) ? "C"
                               : (f.alignment() & Qt::AlignRight) ? "R"
                                                                  : "L");
    for (int l = 0; l < tabela->rows(); ++l)
        for (int c = 0; c < tabela->columns(); ++c) {
            // For a position covered by a merged cell, cellAt returns the cell that covers it,
            // with that cell's own row and column. Only the top left position matches, so a cell
            // spanning columns 0 and 1 is written at column 0 and skipped at column 1.
            const QTextTableCell celula = tabela->cellAt(l, c);
            if (celula.row() != l || celula.column() != c)
                continue;
            linhas << recuo + QStringLiteral("  CELULA %1,%2 span%3x%4 %5")
                                  .arg(l)
                                  .arg(c)
                                  .arg(celula.rowSpan())
                                  .arg(celula.columnSpan())
                                  .arg(bordas(celula.format().toTableCellFormat()));
            // Each paragraph of the cell becomes its own line, indented under the CELULA line.
            for (auto it = celula.begin(); it != celula.end(); ++it) {
                if (it.currentFrame())
                    descreveFrame(it.currentFrame(), linhas, recuo + QStringLiteral("    "));
                else
                    descreveBloco(it.currentBlock(), linhas, recuo + QStringLiteral("    "));
            }
        }
}

inline void descreveFrame(QTextFrame *frame, QStringList &linhas, const QString &recuo) {
    // Each step of the iterator is either a child frame or a block, so a null currentFrame means
    // that there is a block to describe.
    for (auto it = frame->begin(); it != frame->end(); ++it) {
        if (QTextFrame *filho = it.currentFrame()) {
            // A table is also a QTextFrame, so the cast must come first; otherwise its rows,
            // widths and borders would be lost in a plain walk of the frame.
            if (auto *tabela = qobject_cast<QTextTable *>(filho))
                descreveTabela(tabela, linhas, recuo);
            else
                descreveFrame(filho, linhas, recuo + QStringLiteral("  "));
        } else {
            descreveBloco(it.currentBlock(), linhas, recuo);
        }
    }
}

// Everything the RTF round trip keeps, one line per paragraph or cell.
inline QString descreve(const QTextDocument *documento) {
    QStringList linhas;
    descreveFrame(documento->rootFrame(), linhas, QString());
    return linhas.join(u'\n');
}

// A missing header or footer gives an empty section, while one that exists but is empty still
// gives a P line, since a QTextDocument always has at least one block. The two cases thus compare
// as different.
inline QString descreve(const Documento &documento) {
    const ConfiguracaoDePagina &p = documento.pagina;
    // The eight page measures fill the lowest markers one by one, leaving %9 to %11. The three
    // texts then go in through a single arg call, so percent signs in the report's own text are
    // not replaced.
    return QStringLiteral("PAGINA %1 %2 %3 %4 %5 %6 %7 %8\nCABECALHO\n%9\nRODAPE\n%10\nCORPO\n%11")
        .arg(p.larguraDoPapel)
        .arg(p.alturaDoPapel)
        .arg(p.margemEsquerda)
        .arg(p.margemDireita)
        .arg(p.margemSuperior)
        .arg(p.margemInferior)
        .arg(p.distanciaDoCabecalho)
        .arg(p.distanciaDoRodape)
        .arg(documento.temCabecalho() ? descreve(documento.cabecalho()) : QString(),
             documento.temRodape() ? descreve(documento.rodape()) : QString(), descreve(documento.corpo()));
}

// The document's blocks in reading order (cells included).
inline QList<QTextBlock> blocos(const QTextDocument *documento) {
    QList<QTextBlock> todos;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
        todos << b;
    return todos;
}

// The character format at the first occurrence of `trecho` in the body.
inline QTextCharFormat formatoDe(const QTextDocument *documento, const QString &trecho) {
    // The search works inside one block at a time, so a phrase that runs over two paragraphs is
    // not found.
    const QTextCursor achado = documento->find(trecho, 0, QTextDocument::FindCaseSensitively);
    if (achado.isNull())
        return {};
    // QTextCursor takes only a non-const document; the cast is for reading, and nothing is edited
    // through this cursor.
    QTextCursor cursor(const_cast<QTextDocument *>(documento));
    // charFormat gives the format of the character before the cursor, hence the + 1: for a phrase
    // starting at 10 the cursor stands at 11 and reads character 10.
    cursor.setPosition(achado.selectionStart() + 1);
    return cursor.charFormat();
}

inline QTextBlock blocoCom(const QTextDocument *documento, const QString &trecho) {
    const QTextCursor achado = documento->find(trecho, 0, QTextDocument::FindCaseSensitively);
    // When the phrase is absent the block returned is invalid, so callers should test isValid
    // before relying on its format.
    return achado.isNull() ? QTextBlock() : achado.block();
}

// Hidden texts of the document in order.
inline QStringList textosOcultos(const QTextDocument *documento) {
    // Neighbouring objects with equal formats merge into one fragment, so its length gives the
    // number of objects: two equal hidden texts side by side form a fragment of length 2 and are
    // listed twice.
    QStringList ocultos;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (ehTextoOculto(it.fragment().charFormat()))
                for (int i = 0; i < it.fragment().length(); ++i)
                    ocultos << textoOculto(it.fragment().charFormat());
    return ocultos;
}

inline QTextTable *primeiraTabela(const QTextDocument *documento) {
    // Only direct children of the root frame are examined, so a table inside another frame is not
    // found; the result is then null and must be checked before use.
    for (auto it = documento->rootFrame()->begin(); it != documento->rootFrame()->end(); ++it)
        if (auto *tabela = qobject_cast<QTextTable *>(it.currentFrame()))
            return tabela;
    return nullptr;
}

inline QString textoDaCelula(QTextTable *tabela, int linha, int coluna) {
    const QTextTableCell celula = tabela->cellAt(linha, coluna);
    QTextCursor cursor = celula.firstCursorPosition();
    // Keeping the anchor at the cell's first position selects all its contents, including several
    // paragraphs.
    cursor.setPosition(celula.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    // Going through the fragment turns paragraph breaks into ordinary line feeds; the cursor's
    // selectedText would give U+2029 instead.
    return cursor.selection().toPlainText();
}

} // namespace AuxiliaresDeDocumento
