#pragma once

#include <QTextFormat>

// Every property of our own that the documents' formats carry, in one list:
// Qt keeps a format's properties in one map by number, so two meanings on one
// number would read each other's values. Each is read and written through the
// header named beside it.
namespace Plataforma {

enum PropriedadeDeFormato : int {
    // ObjetosDeTexto.h
    PropriedadeTextoOculto = QTextFormat::UserProperty + 1, // QString, on hidden-text objects
    PropriedadeTipoDeCampo = QTextFormat::UserProperty + 2, // int TipoDeCampo, on field objects
    PropriedadeCorDaLinha = QTextFormat::UserProperty + 3,  // QColor, on horizontal-rule blocks

    // RtfTipos.h: what Qt has no place for in tables.
    PropriedadeRecuoDaLinha = QTextFormat::UserProperty + 20, // int twips (\trleft), on table formats
    // bool, on a table cell where no cell of its row stands (the row ends
    // before the table's right edge): written only when it holds text.
    PropriedadeForaDaLinha = QTextFormat::UserProperty + 21,

    // The paginator's copies of the body (CorpoEmPaginas.cpp,
    // LugarDasLinhas.h), on blocks.
    PropriedadeEspacador = QTextFormat::UserProperty + 30, // bool, an empty line it put in
    // bool, the lines of a paragraph after a cut (ehContinuacao): no
    // paragraph of the text starts there.
    PropriedadeContinuacao = QTextFormat::UserProperty + 34,
    // bool, a part that a cut ended inside a justified paragraph: its last
    // line stays justified (justificaAsUltimas).
    PropriedadeJustificaAUltima = QTextFormat::UserProperty + 35,

    // EspacamentoDeLinhas.h, on blocks.
    // The rule: RegraDeLinha times 65536 plus the value.
    PropriedadeEspacamentoDeLinha = QTextFormat::UserProperty + 40,
    // What the paragraph's fonts need of its lines (MedidaDeLinha: ascent
    // times 65536 plus descent, twips), kept beside its layout height.
    PropriedadeMedidaDaLinha = QTextFormat::UserProperty + 41,
    // The room before the paragraph as its RTF/DOCX says (pixels at 96 dpi),
    // when Qt's top margin holds more (espacoAntesDe).
    PropriedadeEspacoAntes = QTextFormat::UserProperty + 46,
    // The principal measure (MedidaDeLinha code) of a paragraph of lines of
    // different heights (linhasDesiguais).
    PropriedadeLinhasDesiguais = QTextFormat::UserProperty + 47,

    // ObjetosDeTexto.h, on blocks: how pages may split paragraphs.
    PropriedadeMantemComOProximo = QTextFormat::UserProperty + 50, // bool, RTF \keepn
    PropriedadeControleDeViuvas = QTextFormat::UserProperty + 52,  // bool, RTF \widctlpar
};

} // namespace Plataforma
