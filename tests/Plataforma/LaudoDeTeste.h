#pragma once

// A report document as the editor holds one (header with a rule, footer with
// page numbers, title, findings, a table, hidden tags), built in code for
// the tests of pages, DOCX and spelling. Header only: every test binary is
// one source file.

#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"

#include <QBuffer>
#include <QImage>
#include <QTextCursor>
#include <QTextTable>

namespace LaudoDeTeste {

using namespace Plataforma;

inline QTextCharFormat fonte(double pontos = 11, bool negrito = false, bool italico = false) {
    QTextCharFormat formato;
    formato.setFontFamilies({QStringLiteral("Calibri")});
    formato.setFontPointSize(pontos);
    if (negrito)
        formato.setFontWeight(QFont::Bold);
    if (italico)
        formato.setFontItalic(true);
    return formato;
}

inline QByteArray png(QSize tamanho, QColor cor) {
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.fill(cor);
    imagem.setDotsPerMeterX(3780);
    imagem.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes;
}

// "Página N de M", right-aligned, in the footer.
inline void rodapeNumerado(Documento &documento) {
    QTextCursor rodape(documento.rodape());
    QTextBlockFormat direita;
    direita.setAlignment(Qt::AlignRight);
    rodape.setBlockFormat(direita);
    rodape.insertText(QStringLiteral("Página "), fonte(9));
    insereCampo(rodape, TipoDeCampo::Pagina, fonte(9));
    rodape.insertText(QStringLiteral(" de "), fonte(9));
    insereCampo(rodape, TipoDeCampo::TotalDePaginas, fonte(9));
}

inline void cabecalho(Documento &documento) {
    QTextCursor cabecalho(documento.cabecalho());
    QTextBlockFormat centro;
    centro.setAlignment(Qt::AlignHCenter);
    cabecalho.setBlockFormat(centro);
    cabecalho.insertText(QStringLiteral("Clínica Imagem da Mama"), fonte(12, true));
    insereLinhaHorizontal(cabecalho);
    // The rule's paragraph and the one after it in small type: the header
    // fits the page's top margin.
    for (QTextBlock bloco = cabecalho.block().previous(); bloco.isValid(); bloco = bloco.next())
        QTextCursor(bloco).setBlockCharFormat(fonte(6));
}

// `paragrafos` findings paragraphs, then (on a new page when `quebra`) the
// conclusion: with the defaults, two pages.
inline Documento laudo(int paragrafos = 6, bool quebra = true) {
    Documento documento;
    cabecalho(documento);
    rodapeNumerado(documento);
    QTextCursor c(documento.corpo());
    QTextBlockFormat titulo;
    titulo.setAlignment(Qt::AlignHCenter);
    titulo.setBottomMargin(12);
    c.setBlockFormat(titulo);
    c.insertText(QStringLiteral("ULTRASSONOGRAFIA DE MAMAS"), fonte(14, true));
    QTextBlockFormat justificado;
    justificado.setAlignment(Qt::AlignJustify);
    justificado.setBottomMargin(8);
    c.insertBlock(justificado, fonte());
    c.insertText(QStringLiteral("Motivo do exame: "), fonte(11, true));
    c.insertText(QStringLiteral("rotina."), fonte(11, false, true));
    insereTextoOculto(c, QStringLiteral("#nodulo_mamario"), fonte());
    for (int i = 1; i <= paragrafos; ++i) {
        c.insertBlock(justificado, fonte());
        c.insertText(QStringLiteral("Achado %1: pele e tecido adiposo subcutâneo de aspecto ecográfico "
                                    "preservado; parênquima mamário fibroglandular sem nódulos sólidos "
                                    "ou císticos, sem distorções arquiteturais.")
                         .arg(i),
                     fonte());
    }
    c.insertBlock(justificado, fonte());
    QTextTableFormat formatoDaTabela;
    formatoDaTabela.setBorder(0);
    formatoDaTabela.setCellSpacing(0);
    formatoDaTabela.setCellPadding(3);
    formatoDaTabela.setBorderCollapse(true);
    formatoDaTabela.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, 200), QTextLength(QTextLength::FixedLength, 300)});
    QTextTable *tabela = c.insertTable(2, 2, formatoDaTabela);
    const char *celulas[] = {"Mama", "Medida", "Direita", "1,2 x 0,8 cm"};
    for (int i = 0; i < 4; ++i) {
        QTextCursor celula = tabela->cellAt(i / 2, i % 2).firstCursorPosition();
        celula.insertText(QString::fromUtf8(celulas[i]), fonte(11, i < 2));
    }
    c = tabela->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
    QTextBlockFormat conclusao = justificado;
    if (quebra)
        conclusao.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.setBlockFormat(conclusao);
    c.insertText(QStringLiteral("CONCLUSÃO: "), fonte(11, true));
    c.insertText(QStringLiteral("exame ultrassonográfico das mamas dentro dos padrões da normalidade."),
                 fonte());
    c.insertBlock(justificado, fonte());
    c.insertText(QStringLiteral("BI-RADS: 1."), fonte(11, true));
    return documento;
}

} // namespace LaudoDeTeste
