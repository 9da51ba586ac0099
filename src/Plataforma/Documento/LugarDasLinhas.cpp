#include "Plataforma/Documento/LugarDasLinhas.h"

#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/EspacamentoDeLinhas.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace Plataforma {

namespace {

// Qt keeps layout lengths in 1/64 of a unit, and makes them from a real
// number by dropping the fraction.
qint64 emFixo(double valor) {
    return qint64(valor * 64);
}

// Where the word processors put the baseline in a line's room of height
// `altura`, for text of ascent `a` and descent `d`: at the ascent for single
// and multiple spacing (the multiple's extra space below the text; a multiple
// below one shrinks the ascent with it), at the bottom of a taller room "at
// least", and in proportion "exactly". A line's text never goes above its
// room, but for a room smaller than its font ("exactly", or a multiple below
// one).
double baseDesejada(EspacamentoDeLinha espacamento, double altura, double a, double d) {
    switch (espacamento.regra) {
    case RegraDeLinha::PeloMenos:
        return std::max(a, altura - d);
    case RegraDeLinha::Exata:
        return a + d > 0 ? a * altura / (a + d) : a;
    case RegraDeLinha::Multipla:
        return a * std::min(1.0, espacamento.valor / 240.0);
    case RegraDeLinha::Simples:
        break;
    }
    return a;
}

} // namespace

double escalaDoLayout(const QTextDocument *documento) {
    const QPaintDevice *dispositivo = documento->documentLayout()->paintDevice();
    if (!dispositivo)
        return 1.0;
    // As Qt scales line heights: by the device's resolution over the
    // screen's, when they differ.
    int padrao = 96;
    if (!QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        if (const QScreen *tela = QGuiApplication::primaryScreen())
            padrao = qRound(tela->logicalDotsPerInchY());
    return dispositivo->logicalDpiY() != padrao ? double(dispositivo->logicalDpiY()) / padrao : 1.0;
}

LugarDaLinha lugarDaLinha(const QTextBlockFormat &formato, const QTextLine &linha, double escala,
                          const MedidaDeLinha *medidaDaLinha) {
    LugarDaLinha lugar{linha.y(), linha.height(), 0};
    switch (formato.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight: {
        // Qt's line (its fonts' ascent, descent and line gap, rounded up)
        // scaled; the line at the top of its room.
        const double bruta = std::ceil(linha.ascent() + linha.descent() + linha.leading());
        lugar.altura = emFixo(bruta * formato.lineHeight() / 100.0) / 64.0;
        if (medidaDaLinha) {
            const double a = twipsParaPixels(medidaDaLinha->ascendente) * escala;
            const double d = twipsParaPixels(medidaDaLinha->descendente) * escala;
            const double base = baseDesejada(espacamentoDe(formato), lugar.altura, a, d);
            lugar.deslocamento = base - linha.ascent();
        }
        break;
    }
    case QTextBlockFormat::FixedHeight: {
        // Qt moves the line up by its ascent and line gap less four fifths
        // of the height.
        const qint64 altura = emFixo(formato.lineHeight() * escala);
        const qint64 ajuste = emFixo(linha.ascent() + std::max(linha.leading(), 0.0)) - altura * 4 / 5;
        lugar.topo = linha.y() + ajuste / 64.0;
        lugar.altura = altura / 64.0;
        // The ascent and descent the paragraph's height was made of (the
        // line gap above the text); Qt's own, for a paragraph without.
        double a = linha.ascent();
        double d = linha.descent();
        if (const std::optional<MedidaDeLinha> medida = medidaGuardada(formato)) {
            a = twipsParaPixels(medida->ascendente) * escala;
            d = twipsParaPixels(medida->descendente) * escala;
        }
        const double base = baseDesejada(espacamentoDe(formato), lugar.altura, a, d);
        lugar.deslocamento = lugar.topo + base - linha.ascent() - linha.y();
        break;
    }
    case QTextBlockFormat::MinimumHeight: {
        // A taller room than the line: the line at its bottom.
        const qint64 altura = std::max(emFixo(linha.height()), emFixo(formato.lineHeight() * escala));
        lugar.topo = linha.y() + (emFixo(linha.height()) - altura) / 64.0;
        lugar.altura = altura / 64.0;
        break;
    }
    default:
        break;
    }
    return lugar;
}

bool extremosDoParagrafo(const QTextBlock &bloco, double escala, double *topo, double *base) {
    const QTextLayout *linhas = bloco.layout();
    if (!linhas || linhas->lineCount() == 0)
        return false;
    const double origem = bloco.document()->documentLayout()->blockBoundingRect(bloco).top();
    const QTextBlockFormat formato = bloco.blockFormat();
    if (topo)
        *topo = origem + lugarDaLinha(formato, linhas->lineAt(0), escala).topo;
    if (base)
        *base = origem + lugarDaLinha(formato, linhas->lineAt(linhas->lineCount() - 1), escala).base();
    return true;
}

std::vector<LinhaNoDocumento> linhasNoDocumento(const QTextBlock &bloco, double escala, QPointF *origem) {
    std::vector<LinhaNoDocumento> linhas;
    const QTextLayout *layout = bloco.layout();
    if (!layout || layout->lineCount() == 0)
        return linhas;
    const QPointF inicio = bloco.document()->documentLayout()->blockBoundingRect(bloco).topLeft();
    if (origem)
        *origem = inicio;
    const QTextBlockFormat formato = bloco.blockFormat();
    const bool desiguais = formato.lineHeightType() == QTextBlockFormat::ProportionalHeight &&
                           linhasDesiguais(formato).has_value();
    const bool movida = formato.lineHeightType() == QTextBlockFormat::FixedHeight || desiguais;
    linhas.reserve(layout->lineCount());
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine linha = layout->lineAt(i);
        MedidaDeLinha medida;
        if (desiguais)
            medida = medidaDaLinha(bloco, linha);
        const LugarDaLinha lugar = lugarDaLinha(formato, linha, escala, desiguais ? &medida : nullptr);
        // Moved, a line's box leaves the line gap out; Qt rounds its height up.
        const double caixa = movida ? std::ceil(linha.ascent() + linha.descent()) : linha.height();
        const double topoDaCaixa = inicio.y() + linha.y() + lugar.deslocamento;
        linhas.push_back(
            {inicio.y() + lugar.topo, inicio.y() + lugar.base(), topoDaCaixa, topoDaCaixa + caixa});
    }
    return linhas;
}

namespace {

bool terminaEmQuebraDeLinha(const QString &texto, const QTextLine &linha) {
    const int fim = linha.textStart() + linha.textLength();
    return fim > 0 && fim <= texto.size() && texto.at(fim - 1) == QChar::LineSeparator;
}

bool ehJustificado(const QTextDocument *documento, const QTextBlockFormat &formato) {
    const Qt::Alignment alinhamento = formato.hasProperty(QTextFormat::BlockAlignment)
                                          ? formato.alignment()
                                          : documento->defaultTextOption().alignment();
    return (alinhamento & Qt::AlignHorizontal_Mask) == Qt::AlignJustify;
}

// The format of the part of a paragraph before a cut, whose last line is
// `ultima`: no room after it, and in a justified paragraph that line stays
// justified, unless it ends in a line break.
void terminaNoCorte(QTextBlockFormat &parte, bool justificado, const QString &texto,
                    const QTextLine &ultima) {
    parte.clearProperty(QTextFormat::BlockBottomMargin);
    if (justificado && !terminaEmQuebraDeLinha(texto, ultima))
        parte.setProperty(PropriedadeJustificaAUltima, true);
    else
        parte.clearProperty(PropriedadeJustificaAUltima);
}

// The format of the part of a paragraph after a cut: a continuation, with no
// room before it, first-line indent or page break of the paragraph's.
void continuaNoCorte(QTextBlockFormat &parte) {
    parte.setProperty(PropriedadeContinuacao, true);
    parte.clearProperty(PropriedadeEspacoAntes);
    parte.clearProperty(QTextFormat::BlockTopMargin);
    parte.clearProperty(QTextFormat::TextIndent);
    parte.clearProperty(QTextFormat::PageBreakPolicy);
}

// The text (document positions) a cut before the line that starts at
// `inicio` in `bloco` replaces, the line before starting at `anterior`: the
// blanks and the line break that end that line. Left there, a line break
// would make an empty line, and blanks would count in the width of the line
// Qt justifies.
std::pair<int, int> trocadoNoCorte(const QTextBlock &bloco, const QString &texto, int inicio, int anterior) {
    int brancos = inicio;
    while (brancos > anterior + 1 && texto.at(brancos - 1).isSpace())
        --brancos;
    return {bloco.position() + brancos, bloco.position() + inicio};
}

// How a laid out paragraph of lines of different heights is cut: the
// paragraphs it becomes (their formats, the first one's the paragraph's own)
// and, for each after the first, the text a cut replaces.
struct Corte {
    QTextBlock bloco;
    std::vector<QTextBlockFormat> formatos;
    std::vector<std::pair<int, int>> trocados;
};

Corte corteDoParagrafo(const QTextDocument *documento, const QTextBlock &bloco) {
    const QTextBlockFormat formato = bloco.blockFormat();
    const QTextLayout *layout = bloco.layout();
    const QString texto = bloco.text();
    const bool justificado = ehJustificado(documento, formato);
    // Lines of one measure together.
    struct Grupo {
        int primeira;
        MedidaDeLinha medida;
    };
    std::vector<Grupo> grupos;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const MedidaDeLinha medida = medidaDaLinha(bloco, layout->lineAt(i));
        if (grupos.empty() || grupos.back().medida != medida)
            grupos.push_back({i, medida});
    }
    const auto formatoDoGrupo = [&](std::size_t g) {
        QTextBlockFormat parte = formato;
        ajustaAltura(parte, grupos[g].medida); // one height
        if (g > 0)
            continuaNoCorte(parte);
        if (g + 1 < grupos.size())
            terminaNoCorte(parte, justificado, texto, layout->lineAt(grupos[g + 1].primeira - 1));
        return parte;
    };
    // In a justified paragraph a line that ends in a line break stays
    // unjustified: the cut after it leaves it last.
    if (grupos.size() > 1 && justificado) {
        std::vector<Grupo> comQuebras;
        for (std::size_t g = 0; g < grupos.size(); ++g) {
            const int fim = g + 1 < grupos.size() ? grupos[g + 1].primeira : layout->lineCount();
            comQuebras.push_back(grupos[g]);
            for (int i = grupos[g].primeira; i + 1 < fim; ++i)
                if (terminaEmQuebraDeLinha(texto, layout->lineAt(i)))
                    comQuebras.push_back({i + 1, grupos[g].medida});
        }
        grupos = std::move(comQuebras);
    }
    Corte corte{bloco, {}, {}};
    for (std::size_t g = 0; g < grupos.size(); ++g) {
        corte.formatos.push_back(formatoDoGrupo(g));
        if (g > 0)
            corte.trocados.push_back(trocadoNoCorte(bloco, texto,
                                                    layout->lineAt(grupos[g].primeira).textStart(),
                                                    layout->lineAt(grupos[g - 1].primeira).textStart()));
    }
    return corte;
}

// Makes the cut: from the last paragraph on, so that the text before each
// cut stays where it was.
void corta(QTextDocument *documento, const Corte &corte) {
    for (std::size_t g = corte.formatos.size() - 1; g > 0; --g) {
        QTextCursor cursor(documento);
        cursor.setPosition(corte.trocados[g - 1].first);
        cursor.setPosition(corte.trocados[g - 1].second, QTextCursor::KeepAnchor);
        cursor.insertBlock(corte.formatos[g], cursor.charFormat());
    }
    QTextCursor(corte.bloco).setBlockFormat(corte.formatos[0]);
}

} // namespace

bool cortaLinhasDesiguais(QTextDocument *documento) {
    std::vector<QTextBlock> desiguais;
    for (QTextBlock bloco = documento->begin(); bloco.isValid(); bloco = bloco.next())
        if (bloco.blockFormat().hasProperty(PropriedadeLinhasDesiguais))
            desiguais.push_back(bloco);
    if (desiguais.empty())
        return false;
    documento->documentLayout()->documentSize(); // the whole layout
    std::vector<Corte> cortes;
    for (const QTextBlock &bloco : desiguais)
        cortes.push_back(corteDoParagrafo(documento, bloco));
    // Cut where Qt lays nothing out (a null page size), from the last
    // paragraph on; laid out again once, when next needed.
    const QSizeF pagina = documento->pageSize();
    documento->setPageSize(QSizeF(0, 0));
    for (auto corte = cortes.rbegin(); corte != cortes.rend(); ++corte)
        corta(documento, *corte);
    documento->setPageSize(pagina);
    return true;
}

QTextBlock cortaNaLinha(QTextDocument *documento, const QTextBlock &bloco, int linha, bool naProximaPagina) {
    const QTextLayout *layout = bloco.layout();
    const QString texto = bloco.text();
    QTextBlockFormat antes = bloco.blockFormat();
    QTextBlockFormat depois = antes;
    terminaNoCorte(antes, ehJustificado(documento, antes), texto, layout->lineAt(linha - 1));
    continuaNoCorte(depois);
    if (naProximaPagina)
        depois.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    const auto [de, ate] = trocadoNoCorte(bloco, texto, layout->lineAt(linha).textStart(),
                                          layout->lineAt(linha - 1).textStart());
    QTextCursor cursor(documento);
    cursor.setPosition(de);
    cursor.setPosition(ate, QTextCursor::KeepAnchor);
    cursor.insertBlock(depois, cursor.charFormat());
    QTextCursor(bloco).setBlockFormat(antes);
    return cursor.block();
}

bool ehContinuacao(const QTextBlock &bloco) {
    return bloco.blockFormat().boolProperty(PropriedadeContinuacao);
}

void justificaAsUltimas(const std::vector<QTextBlock> &blocos) {
    for (const QTextBlock &bloco : blocos)
        if (bloco.blockFormat().boolProperty(PropriedadeJustificaAUltima))
            bloco.layout()->setFlags(Qt::TextJustificationForced);
}

LinhasNoLugar::LinhasNoLugar(const QTextDocument *documento, const std::vector<QTextBlock> &blocos) {
    const double escala = escalaDoLayout(documento);
    // A paragraph on two pages may be listed under both: its lines move once.
    QSet<int> movidos;
    for (const QTextBlock &bloco : blocos) {
        const QTextBlockFormat formato = bloco.blockFormat();
        const bool desiguais = formato.lineHeightType() == QTextBlockFormat::ProportionalHeight &&
                               linhasDesiguais(formato).has_value();
        if ((formato.lineHeightType() != QTextBlockFormat::FixedHeight && !desiguais) ||
            movidos.contains(bloco.blockNumber()))
            continue;
        movidos.insert(bloco.blockNumber());
        QTextLayout *linhas = bloco.layout();
        for (int i = 0; i < linhas->lineCount(); ++i) {
            QTextLine linha = linhas->lineAt(i);
            MedidaDeLinha medida;
            if (desiguais)
                medida = medidaDaLinha(bloco, linha);
            const LugarDaLinha lugar = lugarDaLinha(formato, linha, escala, desiguais ? &medida : nullptr);
            movidas_.push_back({linhas, i, linha.position(), linha.leadingIncluded()});
            linha.setLeadingIncluded(false);
            linha.setPosition(linha.position() + QPointF(0, lugar.deslocamento));
        }
    }
}

LinhasNoLugar::~LinhasNoLugar() {
    for (auto movida = movidas_.rbegin(); movida != movidas_.rend(); ++movida) {
        QTextLine linha = movida->layout->lineAt(movida->linha);
        linha.setPosition(movida->posicao);
        linha.setLeadingIncluded(movida->comEntrelinha);
    }
}

} // namespace Plataforma
