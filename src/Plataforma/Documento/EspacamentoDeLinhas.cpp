/*
 * Gives each paragraph the line height its spacing rule asks for, measured from the fonts of its
 * text, and stores the rule apart from the height handed to Qt. ajustaAlturasDasLinhas walks a
 * range of paragraphs: it collects the measures of their runs, lets ajustaAltura and
 * ajustaEspacoAntes rewrite the block format, and then sets the room around tables.
 * AjusteDasLinhas runs that walk on content changes, with a flag against its own edits and a
 * counter for suspensions. Formats are written back only when they differ, and within one pass the
 * edits join the undo step that came before.
 */
#include "Plataforma/Documento/EspacamentoDeLinhas.h"

#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Plataforma {

namespace {

// Twips of a rule's value are kept within what RTF and DOCX allow (22 inches).
constexpr int ValorMaximo = 31680;

int limitaValor(int valor) {
    return std::clamp(valor, 0, ValorMaximo);
}

// The resolution fonts are measured at: the PDF's, where hinting rounds by a
// fraction of a point at most.
constexpr int ResolucaoDaMedida = 1200;

// Packs the rule above the low 16 bits and the value within them; a value must already be limited
// to ValorMaximo (31680, below 65536), or it would spill into the rule.
int codigoDe(EspacamentoDeLinha espacamento) {
    return int(espacamento.regra) * 65536 + espacamento.valor;
}

} // namespace

// The stored rule wins over Qt's line height, because ajustaAltura overwrites that height with one
// derived from the fonts. A stored code with an unknown rule or a value of 0 gives the default
// spacing and does not fall back to Qt's height.
EspacamentoDeLinha espacamentoDe(const QTextBlockFormat &formato) {
    if (formato.hasProperty(PropriedadeEspacamentoDeLinha)) {
        const int codigo = formato.intProperty(PropriedadeEspacamentoDeLinha);
        const int regra = codigo / 65536;
        const int valor = limitaValor(codigo % 65536);
        if (regra <= 0 || regra > int(RegraDeLinha::Exata) || valor == 0)
            return {};
        return {RegraDeLinha(regra), valor};
    }
    const double altura = formato.lineHeight();
    switch (formato.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // Multiples are counted in 240ths of a single line, Qt's in percent: 150 % becomes 360.
        if (altura > 0)
            return {RegraDeLinha::Multipla, limitaValor(int(std::lround(altura * 2.4)))};
        break;
    case QTextBlockFormat::MinimumHeight:
        if (const int valor = limitaValor(pixelsParaTwips(altura)))
            return {RegraDeLinha::PeloMenos, valor};
        break;
    case QTextBlockFormat::FixedHeight:
        if (const int valor = limitaValor(pixelsParaTwips(altura)))
            return {RegraDeLinha::Exata, valor};
        break;
    default:
        break;
    }
    return {};
}

// The property is written even for the default spacing. Its presence stops espacamentoDe from
// taking the derived Qt height for a rule of the paragraph.
void defineEspacamento(QTextBlockFormat &formato, EspacamentoDeLinha espacamento) {
    espacamento.valor = limitaValor(espacamento.valor);
    if (espacamento.valor == 0)
        espacamento = {};
    formato.setProperty(PropriedadeEspacamentoDeLinha, codigoDe(espacamento));
}

void formatoDoQt(QTextBlockFormat &formato) {
    // Read before anything is cleared: the rule comes from the properties removed below.
    const EspacamentoDeLinha espacamento = espacamentoDe(formato);
    if (formato.hasProperty(PropriedadeEspacoAntes)) {
        formato.setTopMargin(espacoAntesDe(formato));
        formato.clearProperty(PropriedadeEspacoAntes);
    }
    formato.clearProperty(PropriedadeEspacamentoDeLinha);
    formato.clearProperty(PropriedadeMedidaDaLinha);
    formato.clearProperty(PropriedadeLinhasDesiguais);
    formato.clearProperty(QTextFormat::LineHeight);
    formato.clearProperty(QTextFormat::LineHeightType);
    switch (espacamento.regra) {
    case RegraDeLinha::Multipla:
        // The inverse of the factor in espacamentoDe: 360 becomes 150 %.
        formato.setLineHeight(espacamento.valor / 2.4, QTextBlockFormat::ProportionalHeight);
        break;
    case RegraDeLinha::PeloMenos:
        formato.setLineHeight(twipsParaPixels(espacamento.valor), QTextBlockFormat::MinimumHeight);
        break;
    case RegraDeLinha::Exata:
        formato.setLineHeight(twipsParaPixels(espacamento.valor), QTextBlockFormat::FixedHeight);
        break;
    case RegraDeLinha::Simples:
        break;
    }
}

// The paragraph's own room before it. Once ajustaEspacoAntes has summed, the top margin also holds
// the room after the paragraph before, and only the property still has the own value.
double espacoAntesDe(const QTextBlockFormat &formato) {
    if (formato.hasProperty(PropriedadeEspacoAntes))
        return std::max(0.0, formato.doubleProperty(PropriedadeEspacoAntes));
    return formato.topMargin();
}

// Makes the rooms of two neighbouring paragraphs add up. With 8 of its own and 10 after the one
// before, the top margin becomes 18 and the property keeps 8; Qt then takes the larger of 10 and
// 18. A second call starts from the kept 8, reaches 18 again and returns false, so the sum does
// not grow with repeated passes.
bool ajustaEspacoAntes(QTextBlockFormat &formato, double espacoDepoisDoAnterior) {
    const double proprio = espacoAntesDe(formato);
    // A page break starts the paragraph on a page of its own: the room after
    // the one before stays on the page before.
    const double depois = temQuebraDePaginaAntes(formato) ? 0 : std::max(0.0, espacoDepoisDoAnterior);
    // Qt leaves the larger of the two, so only both need the sum.
    const bool soma = proprio > 0 && depois > 0;
    const double margem = soma ? proprio + depois : proprio;
    if (formato.topMargin() == margem && formato.hasProperty(PropriedadeEspacoAntes) == soma)
        return false;
    if (soma)
        formato.setProperty(PropriedadeEspacoAntes, proprio);
    else
        formato.clearProperty(PropriedadeEspacoAntes);
    if (margem > 0)
        formato.setTopMargin(margem);
    else
        formato.clearProperty(QTextFormat::BlockTopMargin);
    return true;
}

// Ascent and descent grow separately, so the result can be taller than either input: 200/50 and
// 180/80 give 200/80, a line of 280 where the two alone need 250 and 260.
void MedidaDeLinha::inclui(MedidaDeLinha outra) {
    ascendente = std::max(ascendente, outra.ascendente);
    descendente = std::max(descendente, outra.descendente);
}

namespace {

// Font tables are big-endian. The casts to quint8 keep bytes above 127 from being sign-extended,
// and the caller must have checked that posicao + 1 is inside the table.
quint16 palavraSemSinal(const QByteArray &tabela, int posicao) {
    return quint16((quint8(tabela[posicao]) << 8) | quint8(tabela[posicao + 1]));
}

// The same 16 bits read as two's complement: 0xFF38 is -200.
qint16 palavraComSinal(const QByteArray &tabela, int posicao) {
    return qint16(palavraSemSinal(tabela, posicao));
}

} // namespace

// Ascent and descent as fractions of the em, from the first source that applies: the typographic
// values when the font asks for them, else hhea, else the Windows values when hhea has neither
// ascent nor descent. With 2048 units per em, ascender 1900, descender -500 and gap 100, the
// result is 2000/2048 and 500/2048. No usable height gives nullopt, which sends medidaDaFonte to
// Qt's metrics.
std::optional<LinhaDaFonte> linhaDaFonte(const QByteArray &os2, const QByteArray &hhea,
                                         double unidadesPorEm) {
    if (unidadesPorEm <= 0)
        return std::nullopt;
    // hhea: ascender at 4, descender at 6, lineGap at 8. OS/2: fsSelection
    // at 62, sTypoAscender at 68, sTypoDescender at 70, sTypoLineGap at 72,
    // usWinAscent at 74, usWinDescent at 76.
    double ascendente = 0;
    double descendente = 0;
    double intervalo = 0;
    if (hhea.size() >= 10) {
        ascendente = palavraComSinal(hhea, 4);
        // hhea counts the descender upwards from the baseline, so it is normally negative; here a
        // descent is a positive distance.
        descendente = -double(palavraComSinal(hhea, 6));
        intervalo = palavraComSinal(hhea, 8);
    }
    // 78 bytes reach the end of usWinDescent, the last field read below; a shorter table leaves
    // the hhea values as they are.
    if (os2.size() >= 78) {
        // The Windows values are unsigned distances, so the descent needs no change of sign, and
        // they come without a line gap.
        if (ascendente == 0 && descendente == 0) {
            ascendente = palavraSemSinal(os2, 74);
            descendente = palavraSemSinal(os2, 76);
            intervalo = 0;
        }
        // USE_TYPO_METRICS: the font asks for its typographic line.
        constexpr quint16 UsaMetricasTipograficas = 1 << 7;
        const double tipoAscendente = palavraComSinal(os2, 68);
        const double tipoDescendente = palavraComSinal(os2, 70);
        if ((palavraSemSinal(os2, 62) & UsaMetricasTipograficas) && tipoAscendente >= 0 &&
            tipoDescendente <= 0) {
            ascendente = tipoAscendente;
            descendente = -tipoDescendente;
            intervalo = palavraComSinal(os2, 72);
        }
    }
    ascendente = std::max(ascendente, 0.0);
    descendente = std::max(descendente, 0.0);
    if (ascendente + descendente <= 0)
        return std::nullopt;
    // The line gap goes above the text.
    return LinhaDaFonte{(ascendente + std::max(intervalo, 0.0)) / unidadesPorEm, descendente / unidadesPorEm};
}

// Ascent and descent of a font in twips, remembered for each thread so that no lock is needed. An
// 11 point font has 220 twips per em; an ascent of 0.75 em gives 165 and a descent of 0.25 em
// gives 55.
MedidaDeLinha medidaDaFonte(const QFont &fonte) {
    // Fonts are measured from any thread that lays out a document.
    thread_local QHash<QFont, MedidaDeLinha> medidas;
    const auto achada = medidas.constFind(fonte);
    if (achada != medidas.constEnd())
        return *achada;
    // A font sized in pixels reports a point size of -1, which would turn the measures below
    // negative. Its size is converted at 96 dpi, the unit of the documents: 20 pixels are 15
    // points.
    QFont emPontos = fonte;
    if (fonte.pixelSize() > 0)
        emPontos.setPointSizeF(fonte.pixelSize() * 72.0 / 96.0);
    MedidaDeLinha medida;
    // The tables of the font that draws the text (its metric twin for a
    // font the machine lacks).
    const QRawFont bruta = QRawFont::fromFont(emPontos);
    const std::optional<LinhaDaFonte> linha =
        bruta.isValid() ? linhaDaFonte(bruta.fontTable("OS/2"), bruta.fontTable("hhea"), bruta.unitsPerEm())
                        : std::nullopt;
    if (linha) {
        const double twipsPorEm = emPontos.pointSizeF() * 20;
        medida = {int(std::lround(linha->ascendente * twipsPorEm)),
                  int(std::lround(linha->descendente * twipsPorEm))};
    } else {
        // A font without those tables: its ascent and descent as Qt has them.
        thread_local QImage dispositivo = [] {
            QImage imagem(1, 1, QImage::Format_ARGB32_Premultiplied);
            // QImage takes its resolution in dots per metre: 1200 / 0.0254 rounds to 47244. At
            // 1200 dpi, one unit of the metrics below is 1.2 twips.
            const int pontosPorMetro = int(std::lround(ResolucaoDaMedida / 0.0254));
            imagem.setDotsPerMeterX(pontosPorMetro);
            imagem.setDotsPerMeterY(pontosPorMetro);
            return imagem;
        }();
        const QFontMetricsF metricas(emPontos, &dispositivo);
        const double twipsPorUnidade = 1440.0 / dispositivo.logicalDpiY();
        medida = {int(std::lround(metricas.ascent() * twipsPorUnidade)),
                  int(std::lround(metricas.descent() * twipsPorUnidade))};
    }
    // Bounds the memory by dropping the whole cache; fonts still in use are simply measured again.
    if (medidas.size() > 4096)
        medidas.clear();
    medidas.insert(fonte, medida);
    return medida;
}

// The height in twips that the rule gives a line whose text needs `simples` twips. With 360, a
// line of 270 becomes 270 * 150 / 100 = 405. At-least only raises the height, while exact ignores
// the text, even when the text is taller. The product is taken in 64 bits because a large font
// times a large multiple can pass the range of int.
int alturaDaLinha(EspacamentoDeLinha espacamento, int simples) {
    switch (espacamento.regra) {
    case RegraDeLinha::Multipla:
        // As LibreOffice: the multiple in whole percent, the height in
        // whole twips, fractions dropped (\sl400\slmult1 is 166 %).
        return int(qint64(simples) * (espacamento.valor * 100 / 240) / 100);
    case RegraDeLinha::PeloMenos:
        return std::max(simples, espacamento.valor);
    case RegraDeLinha::Exata:
        return espacamento.valor;
    case RegraDeLinha::Simples:
        break;
    }
    return simples;
}

// The height in Qt's own units of a line of this font, rounded up to a whole unit. ajustaAltura
// divides by it to turn a wanted height into a percentage, so it must not be replaced by the twips
// of medidaDaFonte.
double linhaDoQt(const QFont &fonte) {
    thread_local QHash<QFont, double> linhas;
    const auto achada = linhas.constFind(fonte);
    if (achada != linhas.constEnd())
        return *achada;
    const QFontMetricsF metricas(fonte);
    const double linha = std::ceil(metricas.ascent() + metricas.descent() + metricas.leading());
    if (linhas.size() > 4096)
        linhas.clear();
    linhas.insert(fonte, linha);
    return linha;
}

// Groups runs by measure, not by format: two fonts of equal ascent and descent share an entry,
// which keeps the format of the first. The last entry is tried first, since neighbouring runs
// often measure the same. When the array is full, a new measure still counts for the tallest and
// smallest heights, but its characters are not counted.
void MedidasDosTrechos::inclui(MedidaDeLinha medida, const QTextCharFormat &formato, qint64 caracteres) {
    if (ultimo_ >= 0 && ultimo_ < quantos_ && trechos_[ultimo_].medida == medida) {
        trechos_[ultimo_].caracteres += caracteres;
        return;
    }
    for (int i = 0; i < quantos_; ++i)
        if (trechos_[i].medida == medida) {
            trechos_[i].caracteres += caracteres;
            ultimo_ = i;
            return;
        }
    maior_.inclui(medida);
    menorSimples_ = quantos_ == 0 ? medida.simples() : std::min(menorSimples_, medida.simples());
    if (quantos_ < int(trechos_.size())) {
        trechos_[quantos_] = {medida, formato, caracteres};
        ultimo_ = quantos_++;
    } else {
        // Counted for the lines' heights, not for the text they hold.
        menorSimples_ = std::min(menorSimples_, medida.simples());
        // No entry belongs to this run, so a following somaAoUltimo adds nothing rather than
        // crediting its characters to another measure.
        ultimo_ = -1;
    }
}

void MedidasDosTrechos::somaAoUltimo(qint64 caracteres) {
    if (ultimo_ >= 0 && ultimo_ < quantos_)
        trechos_[ultimo_].caracteres += caracteres;
}

// Tells whether the lines of the paragraph can differ in height and, if so, gives the measure and
// Qt line of the run with the most characters. Heights are compared after the rule: runs of 240
// and 300 twips under an at-least of 400 both give 400, so one fixed height serves and nullopt is
// returned.
std::optional<LinhasDesiguais> MedidasDosTrechos::desiguais(EspacamentoDeLinha espacamento,
                                                            const QFont &padrao) const {
    // Runs on one line need the larger ascent and the larger descent of
    // them all: lines differ when that is taller than the smallest run.
    if (quantos_ < 2 || espacamento.regra == RegraDeLinha::Exata ||
        alturaDaLinha(espacamento, menorSimples_) == alturaDaLinha(espacamento, maior_.simples()))
        return std::nullopt;
    int principal = 0;
    // The strict comparison keeps the earlier entry on a tie, so the result is stable between
    // passes.
    for (int i = 1; i < quantos_; ++i)
        if (trechos_[i].caracteres > trechos_[principal].caracteres)
            principal = i;
    const Trecho &trecho = trechos_[principal];
    return LinhasDesiguais{trecho.medida, linhaDoQt(trecho.formato.font().resolve(padrao))};
}

namespace {

// Collects the measures of the visible text of a paragraph, leaving out pictures, which are only
// reported, and hidden text. The cache is keyed by the index of the character format, which has
// meaning only inside one document, and its measures include that document's default font; it must
// not be shared between documents.
MedidasDosTrechos medidasDoParagrafo(const QTextBlock &bloco, bool *comFigura,
                                     QHash<int, MedidaDeLinha> *cache) {
    const QFont padrao = bloco.document()->defaultFont();
    const auto medidaDe = [&](int indice, const QTextCharFormat &formato) {
        if (cache) {
            const auto achada = cache->constFind(indice);
            if (achada != cache->constEnd())
                return *achada;
        }
        const MedidaDeLinha medida = medidaDaFonte(formato.font().resolve(padrao));
        if (cache)
            cache->insert(indice, medida);
        return medida;
    };
    MedidasDosTrechos trechos;
    bool figura = false;
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragmento = it.fragment();
        const QTextCharFormat formato = fragmento.charFormat();
        if (formato.isImageFormat()) {
            figura = true;
            continue;
        }
        if (ehTextoOculto(formato))
            continue;
        trechos.inclui(medidaDe(fragmento.charFormatIndex(), formato), formato, fragmento.length());
    }
    // A paragraph with no visible text still takes up a line, measured with the character format
    // of the block itself and counted with 0 characters.
    if (trechos.vazia())
        trechos.inclui(medidaDe(bloco.charFormatIndex(), bloco.charFormat()), bloco.charFormat(), 0);
    if (comFigura)
        *comFigura = figura;
    return trechos;
}

} // namespace

MedidaDeLinha medidaDoParagrafo(const QTextBlock &bloco, bool *comFigura) {
    return medidasDoParagrafo(bloco, comFigura, nullptr).maior();
}

// Measures only the runs that touch this line. Line positions count from the start of the block
// and fragment positions from the start of the document, hence the sum. For a line covering 10 to
// 20 (end excluded), a run ending at 10 is skipped and one starting at 20 ends the search. A line
// without visible text takes the block's character format.
MedidaDeLinha medidaDaLinha(const QTextBlock &bloco, const QTextLine &linha) {
    const QFont padrao = bloco.document()->defaultFont();
    const int inicio = bloco.position() + linha.textStart();
    const int fim = inicio + linha.textLength();
    MedidaDeLinha medida;
    bool temTexto = false;
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragmento = it.fragment();
        if (fragmento.position() >= fim)
            break;
        if (fragmento.position() + fragmento.length() <= inicio)
            continue;
        const QTextCharFormat formato = fragmento.charFormat();
        if (formato.isImageFormat() || ehTextoOculto(formato))
            continue;
        medida.inclui(medidaDaFonte(formato.font().resolve(padrao)));
        temTexto = true;
    }
    if (!temTexto)
        medida = medidaDaFonte(bloco.charFormat().font().resolve(padrao));
    return medida;
}

namespace {

// The largest value for which both halves fit a positive int: 32767 * 65536 + 32767 is 2147450879.
constexpr int MedidaMaxima = 32767;

// Ascent above, descent in the low 16 bits: 200 and 50 give 13107250, and medidaDaPropriedade gets
// them back by division and remainder.
int codigoDaMedida(MedidaDeLinha medida) {
    return std::clamp(medida.ascendente, 0, MedidaMaxima) * 65536 +
           std::clamp(medida.descendente, 0, MedidaMaxima);
}

std::optional<MedidaDeLinha> medidaDaPropriedade(const QTextBlockFormat &formato, int propriedade) {
    if (!formato.hasProperty(propriedade))
        return std::nullopt;
    const int codigo = formato.intProperty(propriedade);
    // codigoDaMedida gives no negative code, and dividing one would yield negative measures.
    if (codigo < 0)
        return std::nullopt;
    return MedidaDeLinha{codigo / 65536, codigo % 65536};
}

} // namespace

std::optional<MedidaDeLinha> medidaGuardada(const QTextBlockFormat &formato) {
    return medidaDaPropriedade(formato, PropriedadeMedidaDaLinha);
}

// The measure of the principal runs. Its presence also marks a paragraph whose height is
// proportional because its lines differ.
std::optional<MedidaDeLinha> linhasDesiguais(const QTextBlockFormat &formato) {
    return medidaDaPropriedade(formato, PropriedadeLinhasDesiguais);
}

// The room, in pixels, that a multiple above single leaves under the text of a line. With 360 and
// a text of 270 twips, the fixed height is 405 twips or 27 pixels, the text takes 18, and 9
// remain. It needs the measure stored by ajustaAltura; a paragraph without it, such as one with a
// picture, gives 0.
double folgaAbaixoDoTexto(const QTextBlockFormat &formato) {
    const EspacamentoDeLinha espacamento = espacamentoDe(formato);
    const std::optional<MedidaDeLinha> medida = medidaGuardada(formato);
    if (espacamento.regra != RegraDeLinha::Multipla || espacamento.valor <= 240 || !medida)
        return 0;
    if (formato.lineHeightType() == QTextBlockFormat::FixedHeight)
        return std::max(0.0, formato.lineHeight() - twipsParaPixels(medida->simples()));
    // Lines of different heights: the most any of them leaves (its tallest).
    if (linhasDesiguais(formato))
        return twipsParaPixels(
            std::max(0, alturaDaLinha(espacamento, medida->simples()) - medida->simples()));
    return 0;
}

// Derives Qt's line height from the rule and the measures, in one of three forms: Qt's own rule
// for a paragraph with a picture, a percentage when lines differ, a fixed height otherwise. The
// wanted height is built in a separate format and compared with the current one. Returning false
// for an unchanged paragraph matters, since each write would be an edit in the undo history.
bool ajustaAltura(QTextBlockFormat &formato, MedidaDeLinha medida, bool comFigura,
                  const std::optional<LinhasDesiguais> &desiguais) {
    const EspacamentoDeLinha espacamento = espacamentoDe(formato);
    const bool proporcional = !comFigura && desiguais && desiguais->linhaDoQt > 0;
    // Qt's own heights for a picture (they grow with it), as the rule means them.
    QTextBlockFormat desejado;
    // A fixed height would not grow with the picture. The rule is put into the empty format first
    // because formatoDoQt reads it from there and replaces it with Qt's height.
    if (comFigura) {
        desejado.setProperty(PropriedadeEspacamentoDeLinha, codigoDe(espacamento));
        formatoDoQt(desejado);
    } else if (proporcional) {
        // Each line as Qt measures its fonts, a line of the principal runs
        // exactly as tall as the rule makes it.
        const double linha = twipsParaPixels(alturaDaLinha(espacamento, desiguais->principal.simples()));
        // If the rule wants 27 pixels and Qt's line of the principal font is 18, the percentage is
        // 150; lines with other fonts scale from their own Qt height.
        desejado.setLineHeight(100 * linha / desiguais->linhaDoQt, QTextBlockFormat::ProportionalHeight);
    } else {
        desejado.setLineHeight(twipsParaPixels(alturaDaLinha(espacamento, medida.simples())),
                               QTextBlockFormat::FixedHeight);
    }
    const bool mesmaMarca = proporcional ? formato.hasProperty(PropriedadeLinhasDesiguais) &&
                                               formato.intProperty(PropriedadeLinhasDesiguais) ==
                                                   codigoDaMedida(desiguais->principal)
                                         : !formato.hasProperty(PropriedadeLinhasDesiguais);
    // The presence of the property is compared too, since a missing height also reads as 0.
    const bool mesmaAltura =
        formato.lineHeightType() == desejado.lineHeightType() &&
        formato.lineHeight() == desejado.lineHeight() &&
        formato.hasProperty(QTextFormat::LineHeight) == desejado.hasProperty(QTextFormat::LineHeight);
    const bool temRegra = formato.hasProperty(PropriedadeEspacamentoDeLinha) &&
                          formato.intProperty(PropriedadeEspacamentoDeLinha) == codigoDe(espacamento);
    const bool mesmaMedida =
        comFigura ? !formato.hasProperty(PropriedadeMedidaDaLinha)
                  : formato.hasProperty(PropriedadeMedidaDaLinha) &&
                        formato.intProperty(PropriedadeMedidaDaLinha) == codigoDaMedida(medida);
    if (mesmaAltura && temRegra && mesmaMedida && mesmaMarca)
        return false;
    // The rule was read at the top, before the height is replaced; storing it now keeps a rule
    // that so far existed only as Qt's line height.
    defineEspacamento(formato, espacamento);
    if (proporcional)
        formato.setProperty(PropriedadeLinhasDesiguais, codigoDaMedida(desiguais->principal));
    else
        formato.clearProperty(PropriedadeLinhasDesiguais);
    if (comFigura)
        formato.clearProperty(PropriedadeMedidaDaLinha);
    else
        formato.setProperty(PropriedadeMedidaDaLinha, codigoDaMedida(medida));
    // Single spacing with a picture leaves no height in the wanted format, so an older one has to
    // be removed rather than overwritten.
    if (desejado.hasProperty(QTextFormat::LineHeightType)) {
        formato.setLineHeight(desejado.lineHeight(), desejado.lineHeightType());
    } else {
        formato.clearProperty(QTextFormat::LineHeight);
        formato.clearProperty(QTextFormat::LineHeightType);
    }
    return true;
}

namespace {

// Opens, at the first change, an edit block joined to the last undo step.
class EdicaoJunta {
public:
    explicit EdicaoJunta(QTextDocument *documento) : edicao_(documento) {}
    // Closes the block only if one was opened; a pass that changes nothing leaves the undo history
    // untouched.
    ~EdicaoJunta() {
        if (aberta_)
            edicao_.endEditBlock();
    }
    // Can be called before every change: only the first call opens a block, which keeps it
    // balanced with the single end in the destructor.
    void abre() {
        if (!aberta_)
            edicao_.joinPreviousEditBlock();
        aberta_ = true;
    }
    bool aberta() const { return aberta_; }

private:
    QTextCursor edicao_;
    bool aberta_ = false;
};

// Goes down into tables as well as plain frames, so nested tables are found; an outer table comes
// before those inside it.
void tabelasDe(QTextFrame *quadro, QList<QTextTable *> &tabelas) {
    for (QTextFrame *filho : quadro->childFrames()) {
        if (auto *tabela = qobject_cast<QTextTable *>(filho))
            tabelas.append(tabela);
        tabelasDe(filho, tabelas);
    }
}

// The room after the paragraph before `bloco` in the same flow (the root
// frame, a frame or a table cell): Qt puts the two rooms together only
// there. 0 for the first paragraph of its flow.
double espacoDepoisDoAnterior(const QTextBlock &bloco) {
    const QTextBlock anterior = bloco.previous();
    if (!anterior.isValid())
        return 0;
    const QTextDocument *documento = bloco.document();
    QTextFrame *quadro = documento->frameAt(bloco.position());
    if (documento->frameAt(anterior.position()) != quadro)
        return 0;
    // Cells share the table's frame, so the frame check alone would join the last paragraph of one
    // cell to the first of the next.
    if (auto *tabela = qobject_cast<QTextTable *>(quadro))
        if (tabela->cellAt(bloco.position()) != tabela->cellAt(anterior.position()))
            return 0;
    return anterior.blockFormat().bottomMargin();
}

// A paragraph someone wrote or formatted (not one Qt keeps by itself around
// a table).
bool ehParagrafoDoTexto(const QTextBlock &bloco) {
    return bloco.blockFormat().hasProperty(QTextFormat::BlockAlignment) ||
           !bloco.charFormat().properties().isEmpty();
}

// Qt shows no empty paragraph right before or right after a table; the word
// processors show it as an empty line. One before a table is shown when its
// format has a background (none: no brush); one after it is kept room for
// below the table.
void ajustaEntornoDasTabelas(QTextDocument *documento, EdicaoJunta &edicao) {
    QList<QTextTable *> tabelas;
    tabelasDe(documento->rootFrame(), tabelas);
    for (QTextTable *tabela : tabelas) {
        // The position just before the table belongs to the paragraph ahead of it. A length of 1
        // is the block separator alone, that is, an empty paragraph. The background set below also
        // keeps the paragraph from being changed again on the next pass.
        const QTextBlock antes = documento->findBlock(tabela->firstPosition() - 1);
        if (antes.isValid() && antes.length() == 1 && !ehParagrafoEstrutural(antes) &&
            !antes.blockFormat().hasProperty(QTextFormat::BackgroundBrush)) {
            QTextBlockFormat formato = antes.blockFormat();
            formato.setBackground(QBrush(Qt::NoBrush));
            edicao.abre();
            QTextCursor(antes).setBlockFormat(formato);
        }
        // Starting from 0 takes the room away again once the paragraph after the table gets text
        // or is gone.
        double espaco = 0;
        const QTextBlock depois = documento->findBlock(tabela->lastPosition() + 1);
        if (depois.isValid() && depois.length() == 1 && ehParagrafoDoTexto(depois)) {
            const QTextBlockFormat formato = depois.blockFormat();
            double linha = formato.lineHeight();
            // Only a fixed height is a length in pixels; a percentage or no height at all has to
            // be worked out from the rule and the font. A line of 18 with 8 after it makes a
            // bottom margin of 26.
            if (formato.lineHeightType() != QTextBlockFormat::FixedHeight)
                linha = twipsParaPixels(
                    alturaDaLinha(espacamentoDe(formato), medidaDoParagrafo(depois).simples()));
            espaco = linha + formato.topMargin() + formato.bottomMargin();
        }
        QTextTableFormat formato = tabela->format();
        if (formato.bottomMargin() != espaco) {
            formato.setBottomMargin(espaco);
            edicao.abre();
            tabela->setFormat(formato);
        }
    }
}

} // namespace

bool ajustaEntornoDasTabelas(QTextDocument *documento) {
    EdicaoJunta edicao(documento);
    ajustaEntornoDasTabelas(documento, edicao);
    return edicao.aberta();
}

// Brings the paragraphs between two document positions up to date; a negative `ate` means up to
// the end. The return value tells whether something was changed.
bool ajustaAlturasDasLinhas(QTextDocument *documento, int de, int ate) {
    if (!documento)
        return false;
    QHash<int, MedidaDeLinha> cache;
    const QFont padrao = documento->defaultFont();
    QTextBlock bloco = documento->findBlock(std::max(0, de));
    // The paragraph after the last one too: the room before it takes the
    // room after the last one.
    QTextBlock ultimo = ate < 0 ? documento->lastBlock() : documento->findBlock(ate);
    if (ultimo.isValid() && ultimo.next().isValid())
        ultimo = ultimo.next();
    if (!bloco.isValid())
        return false;
    // Part of the change that made it necessary: undone with it.
    EdicaoJunta edicao(documento);
    for (;; bloco = bloco.next()) {
        bool comFigura = false;
        // One cache serves the whole pass: the changes made here touch block and table formats, so
        // the indices of the character formats keep their meaning.
        const MedidasDosTrechos trechos = medidasDoParagrafo(bloco, &comFigura, &cache);
        QTextBlockFormat formato = bloco.blockFormat();
        bool mudou =
            ajustaAltura(formato, trechos.maior(), comFigura,
                         comFigura ? std::nullopt : trechos.desiguais(espacamentoDe(formato), padrao));
        // The call stands before the `||` so that it runs even when the height has already
        // changed. The second condition lets a paragraph whose own room is now 0 lose an old sum.
        if (espacoAntesDe(formato) > 0 || formato.hasProperty(PropriedadeEspacoAntes))
            mudou = ajustaEspacoAntes(formato, espacoDepoisDoAnterior(bloco)) || mudou;
        if (mudou) {
            edicao.abre();
            QTextCursor(bloco).setBlockFormat(formato);
        }
        // A position past the end gives an invalid `ultimo`, which no paragraph equals; the second
        // test then ends the walk at the last one.
        if (bloco == ultimo || !bloco.next().isValid())
            break;
    }
    // Runs after the walk because the room below a table is computed from the line height and
    // margins just written to the paragraph after it. It covers the tables of the whole document,
    // not only those in the range.
    ajustaEntornoDasTabelas(documento, edicao);
    return edicao.aberta();
}

AjusteDasLinhas::AjusteDasLinhas(QTextDocument *documento) : QObject(documento), documento_(documento) {
    // `de` finds the adjuster by this name among the direct children of the document, so the two
    // strings must stay equal.
    setObjectName(QStringLiteral("AjusteDasLinhas"));
    connect(documento, &QTextDocument::contentsChange, this, &AjusteDasLinhas::alterado);
}

AjusteDasLinhas *AjusteDasLinhas::de(const QTextDocument *documento) {
    return documento ? documento->findChild<AjusteDasLinhas *>(QStringLiteral("AjusteDasLinhas"),
                                                               Qt::FindDirectChildrenOnly)
                     : nullptr;
}

void AjusteDasLinhas::alterado(int posicao, int removidos, int inseridos) {
    Q_UNUSED(removidos);
    // Undone and redone steps bring their heights with them (each change
    // was part of the step that made it necessary); a change now would
    // take the steps that can be redone away.
    if (suspensoes_ > 0 || ajustando_ || documento_->isRedoAvailable())
        return;
    // Setting block formats makes the document report changes again. The flag covers the whole
    // call, including the end of the edit block, which closes when the call returns; without it
    // the adjustment would start itself again.
    ajustando_ = true;
    // After a pure deletion both positions are equal, and the paragraph at that place, perhaps
    // just joined from two, is still measured.
    ajustaAlturasDasLinhas(documento_, posicao, posicao + inseridos);
    ajustando_ = false;
}

AjusteDasLinhas::Suspensao::Suspensao(const QTextDocument *documento)
    : ajuste_(AjusteDasLinhas::de(documento)) {
    // A counter rather than a flag lets suspensions nest: adjusting resumes when the last one
    // ends. A document without an adjuster is left alone.
    if (ajuste_)
        ++ajuste_->suspensoes_;
}

// Only lifts the suspension. Text changed meanwhile is not adjusted here; that takes a call of
// ajustaAlturasDasLinhas over the range or a later change there.
AjusteDasLinhas::Suspensao::~Suspensao() {
    if (ajuste_)
        --ajuste_->suspensoes_;
}

} // namespace Plataforma
