#include "Plataforma/Documento/LugarDasLinhas.h"

#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/EspacamentoDeLinhas.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>
#include <QSet>
#include <QTextDocument>

#include <algorithm>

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

LugarDaLinha lugarDaLinha(const QTextBlockFormat &formato, const QTextLine &linha, double escala) {
    LugarDaLinha lugar{linha.y(), linha.height(), 0};
    switch (formato.lineHeightType()) {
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

LinhasNoLugar::LinhasNoLugar(const QTextDocument *documento, const std::vector<QTextBlock> &blocos) {
    const double escala = escalaDoLayout(documento);
    // A paragraph on two pages may be listed under both: its lines move once.
    QSet<int> movidos;
    for (const QTextBlock &bloco : blocos) {
        const QTextBlockFormat formato = bloco.blockFormat();
        if (formato.lineHeightType() != QTextBlockFormat::FixedHeight ||
            movidos.contains(bloco.blockNumber()))
            continue;
        movidos.insert(bloco.blockNumber());
        QTextLayout *linhas = bloco.layout();
        for (int i = 0; i < linhas->lineCount(); ++i) {
            QTextLine linha = linhas->lineAt(i);
            const LugarDaLinha lugar = lugarDaLinha(formato, linha, escala);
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
