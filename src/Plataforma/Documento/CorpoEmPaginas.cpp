#include "Plataforma/Documento/CorpoEmPaginas.h"

#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/EspacamentoDeLinhas.h"
#include "Plataforma/Documento/LugarDasLinhas.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Plataforma {

namespace {

// The layout's slack (a line or a table row that moves to the next page
// leaves room unused) is kept inside the limit.
constexpr double FolgaDaPaginacao = 0.75;
// A document Qt lays out stays below this height in device units (its
// limit is 2^25).
constexpr double LimiteSeguroDoQt = 24'000'000;

// An upper bound of the height of the body's paragraphs and tables without
// laying them out: every character as wide as the widest of its font, every
// tab and line break a line of its own, every line as tall as the tallest
// font of its paragraph; in a table every paragraph as narrow as the
// narrowest column.
class Estimativa {
public:
    Estimativa(QPaintDevice *dispositivo, double larguraDaLinha)
        : dispositivo_(dispositivo), escala_(dispositivo->logicalDpiY() / 96.0), largura_(larguraDaLinha) {}

    double paragrafo(const QTextBlock &bloco) { return paragrafo(bloco, largura_); }

    // A table (or another frame): its paragraphs one below the other, each
    // with the cell's padding.
    double quadro(QTextFrame *quadro) {
        double folga = 2 * escala_;
        double largura = largura_;
        if (auto *tabela = qobject_cast<QTextTable *>(quadro)) {
            const QTextTableFormat formato = tabela->format();
            const double margens =
                (formato.cellPadding() + formato.cellSpacing() + formato.border()) * escala_;
            folga += 2 * margens;
            // Columns without a set width share the line; Qt may give them less.
            const double livre = largura_ / (2.0 * std::max(tabela->columns(), 1));
            const QList<QTextLength> larguras = formato.columnWidthConstraints();
            for (int coluna = 0; coluna < tabela->columns(); ++coluna) {
                const QTextLength medida = larguras.value(coluna);
                double daColuna = livre;
                if (medida.type() == QTextLength::FixedLength)
                    daColuna = medida.rawValue() * escala_;
                else if (medida.type() == QTextLength::PercentageLength)
                    daColuna = medida.rawValue() / 100 * largura_;
                largura = std::min(largura, daColuna - 2 * margens);
            }
        }
        double total = folga;
        const QTextDocument *documento = quadro->document();
        for (QTextBlock bloco = documento->findBlock(quadro->firstPosition());
             bloco.isValid() && bloco.position() <= quadro->lastPosition(); bloco = bloco.next())
            total += paragrafo(bloco, largura) + folga;
        return total;
    }

private:
    struct Medidas {
        double larguraMaxima = 0;
        double linha = 0;
    };

    double paragrafo(const QTextBlock &bloco, double largura) {
        const QTextBlockFormat formato = bloco.blockFormat();
        double linha = medidas(bloco.charFormatIndex(), bloco.charFormat()).linha;
        double corrido = 0;
        int quebras = 0;
        double figuras = 0;
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragmento = it.fragment();
            const QTextCharFormat caractere = fragmento.charFormat();
            if (caractere.isImageFormat()) {
                figuras += alturaDaFigura(bloco.document(), caractere.toImageFormat()) * fragmento.length();
                continue;
            }
            const Medidas &m = medidas(fragmento.charFormatIndex(), caractere);
            linha = std::max(linha, m.linha);
            for (const QChar c : fragmento.text()) {
                if (c == u'\t' || c == QChar::LineSeparator || c == u'\n')
                    ++quebras;
                else
                    corrido += m.larguraMaxima;
            }
        }
        const double linhas = 1 + quebras + std::ceil(corrido / std::max(largura, 1.0));
        double porLinha = linha + 1; // Qt rounds each line's height up
        switch (formato.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            porLinha *= std::max(1.0, formato.lineHeight() / 100.0);
            break;
        case QTextBlockFormat::FixedHeight:
        case QTextBlockFormat::MinimumHeight:
            porLinha = std::max(porLinha, formato.lineHeight() * escala_);
            break;
        case QTextBlockFormat::LineDistanceHeight:
            porLinha += std::max(0.0, formato.lineHeight()) * escala_;
            break;
        default:
            break;
        }
        return linhas * porLinha + figuras + (formato.topMargin() + formato.bottomMargin()) * escala_;
    }

    const Medidas &medidas(int indice, const QTextCharFormat &formato) {
        auto achadas = cache_.find(indice);
        if (achadas == cache_.end()) {
            const QFontMetricsF metricas(formato.font(), dispositivo_);
            achadas = cache_.insert(indice, {metricas.maxWidth(), metricas.lineSpacing()});
        }
        return *achadas;
    }

    double alturaDaFigura(const QTextDocument *documento, const QTextImageFormat &formato) const {
        double altura = formato.height();
        if (altura <= 0) {
            const QImage imagem = imagemDaFigura(documento, formato);
            altura = imagem.height();
            if (formato.width() > 0 && imagem.width() > 0)
                altura = std::max(altura, imagem.height() * formato.width() / imagem.width());
        }
        return (std::max(altura, 0.0) + 1) * escala_;
    }

    QPaintDevice *dispositivo_;
    double escala_;
    double largura_;
    QHash<int, Medidas> cache_;
};

bool temCampos(const QTextDocument *documento) {
    for (QTextBlock bloco = documento->begin(); bloco.isValid(); bloco = bloco.next())
        for (auto it = bloco.begin(); !it.atEnd(); ++it)
            if (ehCampo(it.fragment().charFormat()))
                return true;
    return false;
}

// An empty paragraph (no text, no rule) shows nothing on its page.
bool ehVazio(const QTextBlock &bloco) {
    return bloco.length() <= 1 && !ehLinhaHorizontal(bloco.blockFormat());
}

// The page (from 0) a laid out paragraph or table ends on: one that ends
// right at a page's foot ends on that page; -1 for none.
int paginaDoFim(QTextDocument *documento, const QTextFrame::iterator &it, double alturaDaPagina) {
    double base = 0;
    if (QTextFrame *quadro = it.currentFrame())
        // The room below a table is the empty line after it, which shows nothing.
        base = documento->documentLayout()->frameBoundingRect(quadro).bottom() -
               quadro->frameFormat().bottomMargin() * escalaDoLayout(documento);
    else if (!extremosDoParagrafo(it.currentBlock(), escalaDoLayout(documento), nullptr, &base))
        return -1;
    return int(std::ceil(base / alturaDaPagina)) - 1;
}

// The pages of a laid out document up to the last thing that shows: empty
// paragraphs at its end (a report often ends with some) make no page of
// their own.
int paginasComConteudo(QTextDocument *documento, double alturaDaPagina) {
    const int paginas = std::max(1, documento->pageCount());
    QTextFrame *raiz = documento->rootFrame();
    for (auto it = raiz->end(); it != raiz->begin();) {
        --it;
        if (!it.currentFrame() && ehVazio(it.currentBlock()))
            continue;
        const int pagina = paginaDoFim(documento, it, alturaDaPagina);
        if (pagina >= 0)
            return std::clamp(pagina + 1, 1, paginas);
    }
    return 1;
}

// The empty lines the paginator puts into its copies.
bool ehEspacador(const QTextBlock &bloco) {
    return bloco.blockFormat().boolProperty(PropriedadeEspacador);
}

// After a table that ends near a page's foot Qt may count itself a page
// ahead, and the paragraph that follows the table then runs over the foot.
// Such a paragraph starts the next page: an empty line as tall as what is
// left of the page goes before it (in the paginator's copy), and it keeps
// no room above it, as at the top of any page. The copy is laid out again
// from there.
void levaAoTopoQuemCruzaAPagina(QTextDocument *documento, double alturaDaPagina) {
    documento->pageCount(); // the whole layout, not only what Qt lays out at once
    const double escala = escalaDoLayout(documento);
    QTextFrame *raiz = documento->rootFrame();
    for (QTextBlock bloco = documento->begin(); bloco.isValid(); bloco = bloco.next()) {
        const QTextLayout *linhas = bloco.layout();
        if (linhas->lineCount() == 0 || documento->frameAt(bloco.position()) != raiz)
            continue;
        const LugarDaLinha primeira = lugarDaLinha(bloco.blockFormat(), linhas->lineAt(0), escala);
        const double topo = linhas->position().y() + primeira.topo;
        const double pe = (std::floor(topo / alturaDaPagina) + 1) * alturaDaPagina;
        if (primeira.base() + linhas->position().y() <= pe + 0.5 || primeira.altura > alturaDaPagina)
            continue;
        QTextBlockFormat formato = bloco.blockFormat();
        formato.setTopMargin(0);
        QTextCursor cursor(bloco);
        // The text goes into a new paragraph; the one it leaves is the line.
        cursor.insertBlock(formato, bloco.charFormat());
        QTextBlockFormat espacador;
        espacador.setProperty(PropriedadeEspacador, true);
        espacador.setLineHeight((pe - topo + 0.5) / escala, QTextBlockFormat::FixedHeight);
        QTextCursor linha(bloco);
        linha.setBlockFormat(espacador);
        // Qt hides an empty paragraph that follows a table.
        insereTextoOculto(linha, QStringLiteral(" "));
        documento->pageCount();
        bloco = linha.block();
    }
}

// Qt lays the first paragraph of a document out without the room before
// it, which the word processors leave at the top of the first page: an
// empty line as tall goes before it (in the paginator's copy), and it keeps
// no room of its own.
void guardaEspacoAntesDoPrimeiro(QTextDocument *documento) {
    const QTextBlock bloco = documento->begin();
    QTextBlockFormat formato = bloco.blockFormat();
    const double espaco = espacoAntesDe(formato);
    if (espaco <= 0 || temQuebraDePaginaAntes(formato))
        return;
    formato.clearProperty(PropriedadeEspacoAntes);
    formato.clearProperty(QTextFormat::BlockTopMargin);
    // The text goes into a new paragraph; the one it leaves is the line.
    QTextCursor(bloco).insertBlock(formato, bloco.charFormat());
    QTextBlockFormat espacador;
    espacador.setProperty(PropriedadeEspacador, true);
    espacador.setLineHeight(espaco, QTextBlockFormat::FixedHeight);
    QTextCursor(bloco).setBlockFormat(espacador);
}

// The paragraph after `bloco`'s in the paginator's copy: the continuations
// that cuts made of its lines (ehContinuacao) are part of it.
QTextBlock paragrafoSeguinte(QTextBlock bloco) {
    do
        bloco = bloco.next();
    while (bloco.isValid() && ehContinuacao(bloco));
    return bloco;
}

// A line of a laid out paragraph with its continuations: its paragraph of
// the copy, its number there, the page (from 0) its room starts on and its
// height.
struct LinhaDoParagrafo {
    QTextBlock bloco;
    int linha = 0;
    int pagina = 0;
    double altura = 0;
};

std::vector<LinhaDoParagrafo> linhasDoParagrafo(const QTextBlock &primeiro, double escala,
                                                double alturaDaPagina) {
    std::vector<LinhaDoParagrafo> linhas;
    const QTextBlock fim = paragrafoSeguinte(primeiro);
    for (QTextBlock bloco = primeiro; bloco.isValid() && bloco != fim; bloco = bloco.next()) {
        const QTextLayout *layout = bloco.layout();
        if (!layout)
            continue;
        const double origem = bloco.document()->documentLayout()->blockBoundingRect(bloco).top();
        const QTextBlockFormat formato = bloco.blockFormat();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const LugarDaLinha lugar = lugarDaLinha(formato, layout->lineAt(i), escala);
            const double topo = origem + lugar.topo;
            linhas.push_back({bloco, i, int(std::floor((topo + 0.5) / alturaDaPagina)), lugar.altura});
        }
    }
    return linhas;
}

// What widow and orphan control asks of a paragraph a page splits: nothing,
// the whole paragraph on the next page (fewer than two lines would stay at
// the foot), or the lines from `linha` on the next page (one line alone
// would go on, and the page before can give one and keep two).
struct Ajuste {
    enum Tipo { Nenhum, Move, Parte } tipo = Nenhum;
    int linha = 0;
};

Ajuste ajusteDeViuvasEOrfas(bool controla, const std::vector<LinhaDoParagrafo> &linhas) {
    if (!controla || linhas.size() < 2 || linhas.front().pagina == linhas.back().pagina)
        return {};
    const auto naPagina = [&linhas](int pagina) {
        return int(std::count_if(linhas.begin(), linhas.end(),
                                 [pagina](const LinhaDoParagrafo &l) { return l.pagina == pagina; }));
    };
    if (naPagina(linhas.front().pagina) < 2)
        return {Ajuste::Move};
    if (naPagina(linhas.back().pagina) >= 2)
        return {};
    const int ultima = int(linhas.size()) - 1; // alone on the last page
    if (naPagina(linhas[ultima - 1].pagina) - 1 >= 2)
        return {Ajuste::Parte, ultima - 1};
    return {Ajuste::Move};
}

// The height a paragraph needs on the page of the paragraphs kept with it:
// the room before it and its first line, or with widow and orphan control
// its first two (all of a paragraph too short to split).
double alturaQueAcompanha(const QTextBlockFormat &formato, const std::vector<LinhaDoParagrafo> &linhas,
                          double escala) {
    std::size_t quantas = 1;
    if (controlaViuvasEOrfas(formato))
        quantas = linhas.size() < 4 ? linhas.size() : 2;
    double altura = formato.topMargin() * escala;
    for (std::size_t i = 0; i < quantas && i < linhas.size(); ++i)
        altura += linhas[i].altura;
    return altura;
}

// Whether a paragraph whose first line's room starts at `topo` starts a
// page: at its top, or on page 1 below only the room before the document's
// first paragraph (guardaEspacoAntesDoPrimeiro).
bool comecaAPagina(const QTextBlock &bloco, double topo, double alturaDaPagina) {
    const double pagina = std::floor((topo + 0.5) / alturaDaPagina);
    if (topo - pagina * alturaDaPagina < 0.5)
        return true;
    const QTextBlock anterior = bloco.previous();
    return pagina == 0 && anterior.isValid() && !anterior.previous().isValid() && ehEspacador(anterior);
}

// The changes the pass below makes to the paginator's copy. Each lays the
// copy out again from the change on (Qt would only move the paragraphs
// after it, and their page breaks are laid out again), but only as far as
// the pass goes on asking: after the first change Qt lays the copy out
// lazily, a step past the place asked for at a time, so a change costs the
// page or two after it and not the rest of the copy.
class MudancasNaCopia {
public:
    explicit MudancasNaCopia(QTextDocument *documento) : documento_(documento) {}

    // Where a paragraph of the copy is laid out: as far as its end at least.
    void garanteAte(const QTextBlock &bloco) const { documento_->documentLayout()->blockBoundingRect(bloco); }

    void quebraAntes(const QTextBlock &bloco) {
        muda(bloco.position(), [&bloco] {
            QTextBlockFormat formato = bloco.blockFormat();
            formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(bloco).setBlockFormat(formato);
        });
    }

    // The lines of a paragraph from `linha` of `linhas` on go onto the next
    // page: a continuation that starts there starts the page, or its
    // paragraph of the copy is cut there (cortaNaLinha).
    void parteNaLinha(const std::vector<LinhaDoParagrafo> &linhas, int linha) {
        const LinhaDoParagrafo &onde = linhas[linha];
        if (onde.linha == 0) {
            quebraAntes(onde.bloco);
            return;
        }
        muda(onde.bloco.position(),
             [this, &onde] { cortaNaLinha(documento_, onde.bloco, onde.linha, true); });
    }

private:
    // One layout for the change and what it moves, from `desde` on.
    template <typename Mudanca> void muda(int desde, const Mudanca &mudanca) {
        QTextCursor edicao(documento_);
        edicao.beginEditBlock();
        mudanca();
        if (!preguicoso_) {
            // The layout of the whole copy is forgotten, and done again
            // lazily as far as it is asked for.
            documento_->setPageSize(documento_->pageSize());
            preguicoso_ = true;
        }
        documento_->markContentsDirty(desde, documento_->characterCount() - desde);
        edicao.endEditBlock();
    }

    QTextDocument *documento_;
    bool preguicoso_ = false;
};

// Where a page splits paragraphs, as the word processors split them, in one
// pass down the body (the copy is laid out again after each change, as far
// as the pass reads it: MudancasNaCopia); a
// paragraph's continuations (its lines of other heights, or moved onto the
// next page) are part of it:
// - paragraphs kept with the next one (mantemComOProximo) go onto the page
//   of the next one's first lines (alturaQueAcompanha): when that line goes
//   onto a later page, the chain starts the next page, unless it starts a
//   page already or would not fit on one with those lines. A table ends a
//   chain;
// - a paragraph with widow and orphan control (controlaViuvasEOrfas) leaves
//   two lines or more at a page's foot and takes two or more onto the next.
void mantemLinhasJuntas(QTextDocument *documento, double alturaDaPagina) {
    documento->pageCount(); // the whole layout, not only what Qt lays out at once
    const double escala = escalaDoLayout(documento);
    MudancasNaCopia mudancas(documento);
    QTextFrame *raiz = documento->rootFrame();
    QTextBlock inicio; // the first paragraph of the chain
    double alturaDaCadeia = 0;
    for (QTextBlock bloco = documento->begin(); bloco.isValid();) {
        if (documento->frameAt(bloco.position()) != raiz) {
            inicio = QTextBlock();
            bloco = bloco.next();
            continue;
        }
        mudancas.garanteAte(bloco);
        if (!bloco.isVisible() || bloco.layout()->lineCount() == 0) {
            bloco = paragrafoSeguinte(bloco);
            continue;
        }
        const QTextBlockFormat formato = bloco.blockFormat();
        if (mantemComOProximo(formato)) {
            if (!inicio.isValid()) {
                inicio = bloco;
                alturaDaCadeia = 0;
            }
            const QTextBlock seguinte = paragrafoSeguinte(bloco);
            for (; bloco != seguinte; bloco = bloco.next())
                alturaDaCadeia += documento->documentLayout()->blockBoundingRect(bloco).height();
            continue;
        }
        if (!inicio.isValid() && !controlaViuvasEOrfas(formato)) {
            bloco = paragrafoSeguinte(bloco); // nothing asks where it splits
            continue;
        }
        const std::vector<LinhaDoParagrafo> linhas = linhasDoParagrafo(bloco, escala, alturaDaPagina);
        const Ajuste ajuste = ajusteDeViuvasEOrfas(controlaViuvasEOrfas(formato), linhas);
        if (inicio.isValid()) {
            const QTextBlock primeiro = inicio;
            inicio = QTextBlock();
            double topo = 0;
            extremosDoParagrafo(primeiro, escala, &topo, nullptr);
            const double paginaDaCadeia = std::floor((topo + 0.5) / alturaDaPagina);
            const int paginaDoProximo = linhas.front().pagina + (ajuste.tipo == Ajuste::Move ? 1 : 0);
            if (paginaDaCadeia < paginaDoProximo && !comecaAPagina(primeiro, topo, alturaDaPagina) &&
                alturaDaCadeia + alturaQueAcompanha(formato, linhas, escala) <= alturaDaPagina &&
                !temQuebraDePaginaAntes(primeiro.blockFormat()) && !temQuebraDePaginaAntes(formato)) {
                mudancas.quebraAntes(primeiro);
                bloco = primeiro; // the chain and what follows it, from their new page
                continue;
            }
        }
        double topo = 0;
        extremosDoParagrafo(bloco, escala, &topo, nullptr);
        if (ajuste.tipo == Ajuste::Move && !comecaAPagina(bloco, topo, alturaDaPagina) &&
            !temQuebraDePaginaAntes(formato)) {
            mudancas.quebraAntes(bloco);
            continue; // the paragraph again, from its new page
        }
        if (ajuste.tipo == Ajuste::Parte)
            mudancas.parteNaLinha(linhas, ajuste.linha);
        bloco = paragrafoSeguinte(bloco);
    }
}

// Empty paragraphs that a page change carried onto a new page, before a
// paragraph that starts a page of its own, would leave that page blank in
// the middle of the report. They take no room (in the paginator's copy),
// nor does the room after the paragraph before them, which no one sees
// before a page break: the break starts the page they went onto, and the
// page before stays as it was. A break that nothing shown comes before is
// taken as the top of a page (as a stretch's first paragraph is).
void recolheVaziosAntesDeQuebras(QTextDocument *documento, double alturaDaPagina) {
    documento->pageCount(); // the whole layout, not only what Qt lays out at once
    const double escala = escalaDoLayout(documento);
    const auto muda = [](const QTextBlock &bloco, const auto &mudanca) {
        QTextBlockFormat formato = bloco.blockFormat();
        mudanca(formato);
        QTextCursor(bloco).setBlockFormat(formato);
    };
    int paginaDoConteudo = -1; // where the last thing shown ends
    QTextBlock ultimoMostrado; // that thing, when a paragraph
    std::vector<QTextBlock> vazios;
    for (auto it = documento->rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextBlock bloco = it.currentBlock();
        if (!it.currentFrame()) {
            if (bloco.layout()->lineCount() == 0)
                continue;
            if (ehVazio(bloco) && !ehEspacador(bloco) && !ehContinuacao(bloco)) {
                vazios.push_back(bloco);
                continue;
            }
            if (temQuebraDePaginaAntes(bloco.blockFormat())) {
                // Pages only grow along the body: the empty paragraphs past
                // the last page with text are the last ones.
                const auto recolhidos = std::find_if(vazios.begin(), vazios.end(), [&](const QTextBlock &v) {
                    double topo = 0;
                    extremosDoParagrafo(v, escala, &topo, nullptr);
                    return int(std::floor(topo / alturaDaPagina)) > paginaDoConteudo;
                });
                const QTextBlock anterior = recolhidos == vazios.begin() ? ultimoMostrado : *(recolhidos - 1);
                const int desde =
                    std::min(anterior.isValid() ? anterior.position() : bloco.position(),
                             recolhidos != vazios.end() ? recolhidos->position() : bloco.position());
                bool mudou = false;
                if (anterior.isValid() && anterior.blockFormat().bottomMargin() != 0) {
                    muda(anterior, [](QTextBlockFormat &f) { f.setBottomMargin(0); });
                    mudou = true;
                }
                for (auto v = recolhidos; v != vazios.end(); ++v) {
                    muda(*v, [](QTextBlockFormat &f) {
                        f.setTopMargin(0);
                        f.setBottomMargin(0);
                        f.clearProperty(QTextFormat::PageBreakPolicy);
                        f.setLineHeight(0, QTextBlockFormat::FixedHeight);
                    });
                    mudou = true;
                }
                if (paginaDoConteudo < 0) {
                    muda(bloco, [](QTextBlockFormat &f) {
                        f.setTopMargin(0);
                        f.clearProperty(QTextFormat::PageBreakPolicy);
                    });
                    mudou = true;
                }
                if (mudou) {
                    // Qt only moves the paragraphs after a change; their page
                    // breaks are laid out again.
                    documento->markContentsDirty(desde, documento->characterCount() - desde);
                    documento->pageCount();
                }
            }
        }
        vazios.clear();
        ultimoMostrado = it.currentFrame() ? QTextBlock() : bloco;
        paginaDoConteudo = std::max(paginaDoConteudo, paginaDoFim(documento, it, alturaDaPagina));
    }
}

struct Corte {
    int elemento; // index among the root frame's children
    int pagina;   // the page it starts, counted from 0
};

// The last of the first `elementos` children of the root frame of a laid out
// document that is a paragraph with something to show following a paragraph
// (a table leaves a paragraph of its own after it) and whose first line's
// room starts a page: a document cut before it and one starting with it are
// laid out as the whole.
std::optional<Corte> ultimoCorte(QTextDocument *documento, double alturaDaPagina, int elementos) {
    std::optional<Corte> corte;
    documento->pageCount(); // the whole layout, not only what Qt lays out at once
    const double escala = escalaDoLayout(documento);
    int indice = 0;
    bool anteriorEhParagrafo = false;
    for (auto it = documento->rootFrame()->begin(); !it.atEnd() && indice < elementos; ++it, ++indice) {
        if (!it.currentFrame() && (ehEspacador(it.currentBlock()) || ehContinuacao(it.currentBlock()))) {
            --indice; // none of the body's
            continue;
        }
        const bool ehParagrafo = !it.currentFrame();
        // Not at an empty paragraph: empty lines before a page break take no
        // room in the whole body, and would in a stretch of their own.
        if (ehParagrafo && anteriorEhParagrafo && !ehVazio(it.currentBlock())) {
            const QTextBlock bloco = it.currentBlock();
            const QTextLayout *linhas = bloco.layout();
            const QTextBlockFormat formato = bloco.blockFormat();
            const auto tipo = formato.lineHeightType();
            // Other line heights put the line off its room's place in the page.
            if (linhas->lineCount() > 0 &&
                (tipo == QTextBlockFormat::SingleHeight || tipo == QTextBlockFormat::ProportionalHeight ||
                 tipo == QTextBlockFormat::FixedHeight)) {
                const double topo =
                    linhas->position().y() + lugarDaLinha(formato, linhas->lineAt(0), escala).topo;
                const double pagina = std::round(topo / alturaDaPagina);
                if (pagina >= 1 && topo == pagina * alturaDaPagina)
                    corte = Corte{indice, int(pagina)};
            }
        }
        anteriorEhParagrafo = ehParagrafo;
    }
    return corte;
}

// Qt keeps layout positions as multiples of 1/64 of a unit: page edges are
// taken on that grid, so that ours are exactly Qt's.
double naGradeDoQt(double valor) {
    return std::floor(valor * 64) / 64;
}

} // namespace

struct CorpoEmPaginas::Elemento {
    int inicio = 0;         // its first position (a frame's: its start mark)
    int fim = 0;            // past its text (a paragraph's separator left out)
    bool paragrafo = false; // a paragraph of the root frame (else a table)
    bool quebraAntes = false;
    double altura = 0; // estimate, device units
};

struct CorpoEmPaginas::Trecho {
    std::unique_ptr<QTextDocument> proprio; // the copy of its part of the body
    QTextDocument *documento = nullptr;
    int primeiraPagina = 1; // in the body
    int paginas = 1;        // its document's first pages
    // Per page (from 1), its paragraphs, mapped when first needed.
    struct Pagina {
        std::vector<QTextBlock> blocos;
    };
    mutable std::vector<Pagina> paginasDoMapa;
    mutable bool mapaPronto = false;
};

CorpoEmPaginas::CorpoEmPaginas(std::unique_ptr<QTextDocument> corpo, QPaintDevice *dispositivo,
                               double alturaMaxima)
    : corpo_(std::move(corpo)), dispositivo_(dispositivo), alturaMaxima_(alturaMaxima) {
    temCampos_ = temCampos(corpo_.get());
}

CorpoEmPaginas::~CorpoEmPaginas() = default;

void CorpoEmPaginas::prepara(QTextDocument *documento) const {
    documento->documentLayout()->setPaintDevice(dispositivo_);
    documento->setDocumentMargin(0);
}

void CorpoEmPaginas::listaElementos() {
    elementos_.clear();
    folgaAbaixo_ = 0;
    bool comQuadros = false;
    const double escala = dispositivo_->logicalDpiY() / 96.0;
    Estimativa estimativa(dispositivo_, largura_);
    for (auto it = corpo_->rootFrame()->begin(); !it.atEnd(); ++it) {
        Elemento elemento;
        if (QTextFrame *quadro = it.currentFrame()) {
            elemento.inicio = quadro->firstPosition() - 1;
            elemento.fim = quadro->lastPosition() + 1;
            elemento.altura = estimativa.quadro(quadro);
            comQuadros = true;
        } else {
            const QTextBlock bloco = it.currentBlock();
            elemento.inicio = bloco.position();
            elemento.fim = bloco.position() + bloco.length() - 1;
            elemento.paragrafo = true;
            elemento.quebraAntes = temQuebraDePaginaAntes(bloco.blockFormat());
            elemento.altura = estimativa.paragrafo(bloco);
            folgaAbaixo_ = std::max(folgaAbaixo_, folgaAbaixoDoTexto(bloco.blockFormat()) * escala);
        }
        elementos_.push_back(elemento);
    }
    if (comQuadros)
        folgaAbaixo_ = 0;
}

int CorpoEmPaginas::pagina(double largura, double altura, int totalEstimado) {
    altura = std::max(naGradeDoQt(altura), 1.0);
    const bool mesmaLargura = largura == largura_;
    const bool mesmaPagina = mesmaLargura && altura == alturaPedida_;
    if (mesmaPagina && (!temCampos_ || totalEstimado == estimado_))
        return total_;
    largura_ = largura;
    alturaPedida_ = altura;
    estimado_ = totalEstimado;
    if (!mesmaLargura || elementos_.empty())
        listaElementos();
    // The last line of a page spaced at a multiple needs only its text
    // above the foot, as the word processors lay it out: pages taller by
    // that line's room below its text, so long as no other line's text
    // goes past a foot in them.
    altura_ = naGradeDoQt(altura + folgaAbaixo_);
    divide();
    if (altura_ != altura && !textoDentroDasPaginas()) {
        altura_ = altura;
        divide();
    }
    return total_;
}

bool CorpoEmPaginas::textoDentroDasPaginas() const {
    for (const Trecho &trecho : trechos_) {
        QTextDocument *documento = trecho.documento;
        documento->pageCount(); // the whole layout
        const double escala = escalaDoLayout(documento);
        QAbstractTextDocumentLayout *layout = documento->documentLayout();
        for (QTextBlock bloco = documento->begin(); bloco.isValid(); bloco = bloco.next()) {
            const QTextLayout *linhas = bloco.layout();
            if (!bloco.isVisible() || !linhas || ehEspacador(bloco))
                continue;
            const QTextBlockFormat formato = bloco.blockFormat();
            const double folga = folgaAbaixoDoTexto(formato) * escala;
            const double origem = layout->blockBoundingRect(bloco).top();
            for (int i = 0; i < linhas->lineCount(); ++i) {
                const LugarDaLinha lugar = lugarDaLinha(formato, linhas->lineAt(i), escala);
                const double topo = origem + lugar.topo;
                const double pe = std::floor(topo / altura_) * altura_ + alturaPedida_;
                if (topo + lugar.altura - folga > pe + 0.5)
                    return false;
            }
        }
    }
    return true;
}

std::unique_ptr<QTextDocument> CorpoEmPaginas::copia(int primeiro, int ultimo) const {
    auto documento = std::make_unique<QTextDocument>();
    documento->setUndoRedoEnabled(false);
    documento->setPageSize(QSizeF(0, 0)); // no layout while the text goes in
    preparaDocumento(documento.get());
    documento->setDefaultFont(corpo_->defaultFont());
    documento->setDefaultTextOption(corpo_->defaultTextOption());
    documento->setIndentWidth(corpo_->indentWidth());
    documento->rootFrame()->setFrameFormat(corpo_->rootFrame()->frameFormat());
    prepara(documento.get());

    QTextCursor selecao(corpo_.get());
    selecao.setPosition(elementos_[primeiro].inicio);
    selecao.setPosition(elementos_[ultimo - 1].fim, QTextCursor::KeepAnchor);
    QTextCursor(documento.get()).insertFragment(selecao.selection());
    // The first paragraph goes into the new document's own: its formats
    // are given again. A stretch cut at the top of a page starts where the
    // page change already took the room above the paragraph and its break.
    const QTextBlock origem = corpo_->findBlock(elementos_[primeiro].inicio);
    QTextBlockFormat formato = origem.blockFormat();
    if (primeiro > 0) {
        formato.setTopMargin(0);
        formato.clearProperty(QTextFormat::PageBreakPolicy);
    }
    QTextCursor inicio(documento.get());
    inicio.setBlockFormat(formato);
    inicio.setBlockCharFormat(origem.charFormat());
    if (primeiro == 0 && elementos_[0].paragrafo)
        guardaEspacoAntesDoPrimeiro(documento.get());
    copiaFiguras(corpo_.get(), documento.get());
    return documento;
}

void CorpoEmPaginas::divide() {
    trechos_.clear();
    const double limite = alturaMaxima_ * FolgaDaPaginacao;
    const auto alturaDe = [&](const Elemento &e) {
        return e.altura + (e.quebraAntes ? altura_ : 0);
    };
    double estimada = 0;
    for (const Elemento &elemento : elementos_)
        estimada += alturaDe(elemento);
    const int quantidade = int(elementos_.size());
    int primeiro = 0;
    int pagina = 1;
    while (primeiro < quantidade) {
        Trecho trecho;
        trecho.primeiraPagina = pagina;
        int proximo = quantidade;
        for (double orcamento = limite;; orcamento *= 2) {
            int ultimo = primeiro;
            double soma = 0;
            do {
                soma += alturaDe(elementos_[ultimo]);
                ++ultimo;
            } while (ultimo < quantidade && soma + alturaDe(elementos_[ultimo]) <= orcamento);
            if (primeiro == 0 && estimada <= limite)
                ultimo = quantidade; // the whole body at once
            trecho.proprio = copia(primeiro, ultimo);
            trecho.documento = trecho.proprio.get();
            defineNumeracaoDePaginas(trecho.documento, estimado_, estimado_, false);
            trecho.documento->setPageSize(QSizeF(largura_, altura_));
            cortaLinhasDesiguais(trecho.documento);
            levaAoTopoQuemCruzaAPagina(trecho.documento, altura_);
            mantemLinhasJuntas(trecho.documento, altura_);
            recolheVaziosAntesDeQuebras(trecho.documento, altura_);
            proximo = ultimo;
            if (ultimo == quantidade) {
                trecho.paginas = paginasComConteudo(trecho.documento, altura_);
                break;
            }
            if (const std::optional<Corte> corte =
                    ultimoCorte(trecho.documento, altura_, ultimo - primeiro)) {
                proximo = primeiro + corte->elemento;
                trecho.paginas = corte->pagina;
                break;
            }
            // No paragraph of the stretch starts a page: a longer stretch,
            // while what it may hold stays well below Qt's limit; else the
            // next stretch starts on a page of its own.
            trecho.paginas = std::max(1, trecho.documento->pageCount());
            if (trecho.paginas * altura_ + (2 * orcamento - soma) > LimiteSeguroDoQt)
                break;
        }
        pagina += trecho.paginas;
        primeiro = proximo;
        trechos_.push_back(std::move(trecho));
    }
    total_ = pagina - 1;
}

int CorpoEmPaginas::quantidadeDeTrechos() const {
    return int(trechos_.size());
}

CorpoEmPaginas::Local CorpoEmPaginas::local(int pagina) const {
    const auto depois = std::upper_bound(trechos_.begin(), trechos_.end(), pagina,
                                         [](int p, const Trecho &t) { return p < t.primeiraPagina; });
    const Trecho &trecho = depois == trechos_.begin() ? trechos_.front() : *(depois - 1);
    return {trecho.documento, std::clamp(pagina - trecho.primeiraPagina + 1, 1, trecho.paginas)};
}

const CorpoEmPaginas::Trecho *CorpoEmPaginas::mapeado(QTextDocument *documento) const {
    const auto trecho = std::find_if(trechos_.begin(), trechos_.end(),
                                     [documento](const Trecho &t) { return t.documento == documento; });
    if (trecho == trechos_.end())
        return nullptr;
    if (!trecho->mapaPronto) {
        // Every paragraph (in the root frame or in a table cell) under each
        // page its lines' rooms are on.
        trecho->paginasDoMapa.resize(trecho->paginas + 2);
        const double escala = escalaDoLayout(documento);
        const int ultima = trecho->paginas - 1;
        for (QTextBlock bloco = documento->begin(); bloco.isValid(); bloco = bloco.next()) {
            double topo = 0;
            double base = 0;
            if (!bloco.isVisible() || !extremosDoParagrafo(bloco, escala, &topo, &base))
                continue;
            const int primeira = std::clamp(int(std::floor(topo / altura_)), 0, ultima);
            const int fim = std::clamp(int(std::ceil(base / altura_)) - 1, primeira, ultima);
            for (int p = primeira; p <= fim; ++p)
                trecho->paginasDoMapa[p + 1].blocos.push_back(bloco);
        }
        trecho->mapaPronto = true;
    }
    return &*trecho;
}

std::vector<QTextBlock> CorpoEmPaginas::blocosPerto(QTextDocument *documento, int pagina) const {
    std::vector<QTextBlock> blocos;
    const Trecho *trecho = mapeado(documento);
    if (!trecho)
        return blocos;
    for (int p = std::max(1, pagina - 1); p <= std::min(trecho->paginas, pagina + 1); ++p)
        blocos.insert(blocos.end(), trecho->paginasDoMapa[p].blocos.begin(),
                      trecho->paginasDoMapa[p].blocos.end());
    return blocos;
}

} // namespace Plataforma
