#include "Plataforma/Documento/Paginacao.h"

#include "Plataforma/Documento/CorpoEmPaginas.h"
#include "Plataforma/Documento/EspacamentoDeLinhas.h"
#include "Plataforma/Documento/FontesDoPdf.h"
#include "Plataforma/Documento/LugarDasLinhas.h"
#include "Plataforma/Documento/MedidasDePagina.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace Plataforma {

namespace {

// The resolution of the PDF and of the page count.
constexpr int ResolucaoDoPdf = 1200;

// A layout that still leaves some text room when a header and footer fill
// the page: neither may take more than this share of the paper.
constexpr double ParteMaximaDoPapel = 0.4;

} // namespace

namespace {

// The paginator's copy of a part of the document, prepared for drawing on
// `dispositivo` and not laid out yet.
std::unique_ptr<QTextDocument> copiaParaDesenho(const QTextDocument *origem, QPaintDevice *dispositivo) {
    std::unique_ptr<QTextDocument> copia(origem->clone());
    copia->setUndoRedoEnabled(false);
    copia->setPageSize(QSizeF(0, 0)); // laid out when its page is known
    preparaDocumento(copia.get());
    // No ligatures: a PDF reader takes "ti" or "fi" drawn as one glyph for
    // other characters, and the report's words must be found and copied as
    // they were written. Every character format takes the strategy from
    // the default font.
    QFont padrao = copia->defaultFont();
    padrao.setStyleStrategy(QFont::PreferNoShaping);
    copia->setDefaultFont(padrao);
    copia->documentLayout()->setPaintDevice(dispositivo);
    copia->setDocumentMargin(0);
    // Every line as tall as its paragraph's rule makes it for its fonts (a
    // part whose default font changed since its text was set has heights
    // of the old one).
    ajustaAlturasDasLinhas(copia.get());
    return copia;
}

// Each line is drawn on the page its room is on, and only there, whole (a
// box taller than its room reaches past it, as LibreOffice draws it). Qt
// draws the paragraphs whose lines and boxes are all on the page; the
// others are hidden from it, and their lines of the page are drawn one by
// one (the painter's clip hides text from the eye, not from the PDF's text:
// Qt would put a line whose box reaches over a page's edge into the text of
// both pages).
struct LinhasDaPagina {
    std::vector<QTextBlock> escondidos;
    struct Avulsa {
        QTextBlock bloco;
        int linha;
        QPointF origem;
    };
    std::vector<Avulsa> avulsas;
};

// Of `blocos`, laid out, those Qt must not draw on the page `area` (its
// drawing clipped to `recorte`), and their lines of that page.
LinhasDaPagina linhasDaPagina(const std::vector<QTextBlock> &blocos, double escala, const QRectF &area,
                              const QRectF &recorte) {
    LinhasDaPagina daPagina;
    const auto naPagina = [&area](double y) {
        return y >= area.top() && y < area.bottom();
    };
    for (const QTextBlock &bloco : blocos) {
        if (!bloco.isVisible() || bloco.length() <= 1)
            continue; // nothing to write twice
        QPointF origem;
        const std::vector<LinhaNoDocumento> linhas = linhasNoDocumento(bloco, escala, &origem);
        bool tocaAPagina = false;
        bool inteiroNaPagina = true;
        for (const LinhaNoDocumento &linha : linhas) {
            const bool caixaNoRecorte =
                linha.topoDaCaixa >= recorte.top() && linha.baseDaCaixa <= recorte.bottom();
            tocaAPagina = tocaAPagina || naPagina(linha.topo) ||
                          (linha.baseDaCaixa >= recorte.top() && linha.topoDaCaixa <= recorte.bottom());
            inteiroNaPagina =
                inteiroNaPagina && naPagina(linha.topo) && linha.base <= area.bottom() && caixaNoRecorte;
        }
        if (!tocaAPagina || inteiroNaPagina)
            continue;
        daPagina.escondidos.push_back(bloco);
        for (std::size_t i = 0; i < linhas.size(); ++i)
            if (naPagina(linhas[i].topo))
                daPagina.avulsas.push_back({bloco, int(i), origem});
    }
    return daPagina;
}

} // namespace

struct Paginacao::Parte {
    std::unique_ptr<QTextDocument> documento;
    double altura = 0;

    Parte(const QTextDocument *origem, QPaintDevice *dispositivo)
        : documento(copiaParaDesenho(origem, dispositivo)) {}
};

Paginacao::Paginacao(const Documento &documento, QPaintDevice *dispositivo, double alturaMaximaDoTrecho) {
    const ConfiguracaoDePagina pagina = paginaUtilizavel(documento.pagina);
    const double porTwipX = dispositivo->logicalDpiX() / 1440.0;
    const double porTwipY = dispositivo->logicalDpiY() / 1440.0;
    larguraDoPapel_ = pagina.larguraDoPapel * porTwipX;
    alturaDoPapel_ = pagina.alturaDoPapel * porTwipY;
    esquerda_ = pagina.margemEsquerda * porTwipX;
    largura_ = (pagina.larguraDoPapel - pagina.margemEsquerda - pagina.margemDireita) * porTwipX;
    margemSuperior_ = pagina.margemSuperior * porTwipY;
    margemInferior_ = pagina.margemInferior * porTwipY;
    distanciaDoCabecalho_ = pagina.distanciaDoCabecalho * porTwipY;
    distanciaDoRodape_ = pagina.distanciaDoRodape * porTwipY;

    corpo_ = std::make_unique<CorpoEmPaginas>(copiaParaDesenho(documento.corpo(), dispositivo), dispositivo,
                                              alturaMaximaDoTrecho > 0 ? alturaMaximaDoTrecho
                                                                       : AlturaMaximaDeUmTrecho);
    if (documento.temCabecalho())
        cabecalho_ = std::make_unique<Parte>(documento.cabecalho(), dispositivo);
    if (documento.temRodape())
        rodape_ = std::make_unique<Parte>(documento.rodape(), dispositivo);

    // The header and footer heights hang on NUMPAGES (a wider number may
    // wrap a line), and the page count on those heights: a few rounds settle
    // both.
    int estimado = 1;
    for (int rodada = 0; rodada < 4; ++rodada) {
        posiciona(estimado);
        if (total_ == estimado)
            break;
        estimado = total_;
    }
}

Paginacao::~Paginacao() = default;

int Paginacao::trechosDoCorpo() const {
    return corpo_->quantidadeDeTrechos();
}

void Paginacao::posiciona(int totalEstimado) {
    const double maximo = alturaDoPapel_ * ParteMaximaDoPapel;
    for (Parte *parte : {cabecalho_.get(), rodape_.get()}) {
        if (!parte)
            continue;
        parte->documento->setTextWidth(largura_);
        defineNumeracaoDePaginas(parte->documento.get(), totalEstimado, totalEstimado);
        cortaLinhasDesiguais(parte->documento.get());
        parte->altura = std::min(parte->documento->size().height(), maximo);
    }
    // The text starts below the top margin and the header, and ends above
    // the bottom margin and the footer.
    double topo = margemSuperior_;
    if (cabecalho_)
        topo = std::max(topo, distanciaDoCabecalho_ + cabecalho_->altura);
    double base = alturaDoPapel_ - margemInferior_;
    if (rodape_)
        base = std::min(base, alturaDoPapel_ - distanciaDoRodape_ - rodape_->altura);
    const double minimo = alturaDoPapel_ * (1 - 2 * ParteMaximaDoPapel);
    if (base - topo < minimo) {
        topo = std::min(topo, (alturaDoPapel_ - minimo) / 2);
        base = topo + minimo;
    }
    topoDoCorpo_ = topo;
    // Fields in the body keep the room of the widest number.
    total_ = corpo_->pagina(largura_, base - topo, totalEstimado);
    alturaDoCorpo_ = corpo_->alturaDaPagina();
}

void Paginacao::desenhaParte(QPainter &pintor, QTextDocument *documento, double altura, double topo,
                             int pagina) const {
    QAbstractTextDocumentLayout *layout = documento->documentLayout();
    altura = std::max(altura, 1.0);
    const QRectF area(0, (pagina - 1) * altura, largura_, altura);
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.palette.setColor(QPalette::Text, Qt::black);
    contexto.palette.setColor(QPalette::WindowText, QColor(128, 128, 128)); // horizontal rules
    pintor.save();
    pintor.translate(esquerda_, topo - area.top());
    pintor.setClipRect(area.adjusted(-esquerda_, 0, larguraDoPapel_ - largura_ - esquerda_, 0));
    // Qt draws every line whose box touches the clip, and its page edges are
    // ours exactly: the clip stops a unit short of both edges.
    contexto.clip = area.adjusted(0, 1, 0, -1);
    std::vector<QTextBlock> blocos = corpo_->blocosPerto(documento, pagina);
    if (blocos.empty())
        for (QTextBlock bloco = documento->begin(); bloco.isValid(); bloco = bloco.next())
            blocos.push_back(bloco);
    std::sort(blocos.begin(), blocos.end(),
              [](const QTextBlock &a, const QTextBlock &b) { return a.blockNumber() < b.blockNumber(); });
    blocos.erase(std::unique(blocos.begin(), blocos.end()), blocos.end());
    const LinhasDaPagina daPagina = linhasDaPagina(blocos, escalaDoLayout(documento), area, contexto.clip);
    justificaAsUltimas(blocos);
    {
        // The lines where the word processors draw them.
        const LinhasNoLugar noLugar(documento, blocos);
        for (QTextBlock bloco : daPagina.escondidos)
            bloco.setVisible(false);
        layout->draw(&pintor, contexto);
        for (QTextBlock bloco : daPagina.escondidos)
            bloco.setVisible(true);
        // Whole: clipped by the paper only.
        pintor.setClipRect(QRectF(-esquerda_, area.top() - topo, larguraDoPapel_, alturaDoPapel_));
        pintor.setPen(Qt::black);
        for (const LinhasDaPagina::Avulsa &avulsa : daPagina.avulsas)
            avulsa.bloco.layout()->lineAt(avulsa.linha).draw(&pintor, avulsa.origem);
    }
    pintor.restore();
}

void Paginacao::desenhaPagina(QPainter &pintor, int pagina) const {
    pagina = std::clamp(pagina, 1, total_);
    if (cabecalho_) {
        defineNumeracaoDePaginas(cabecalho_->documento.get(), pagina, total_);
        cabecalho_->altura = std::min(cabecalho_->documento->size().height(), topoDoCorpo_);
        desenhaParte(pintor, cabecalho_->documento.get(), cabecalho_->altura, distanciaDoCabecalho_, 1);
    }
    if (rodape_) {
        defineNumeracaoDePaginas(rodape_->documento.get(), pagina, total_);
        const double altura = rodape_->documento->size().height();
        rodape_->altura = std::min(altura, alturaDoPapel_ * ParteMaximaDoPapel);
        desenhaParte(pintor, rodape_->documento.get(), rodape_->altura,
                     alturaDoPapel_ - distanciaDoRodape_ - rodape_->altura, 1);
    }
    const CorpoEmPaginas::Local local = corpo_->local(pagina);
    defineNumeracaoDePaginas(local.documento, pagina, total_, false);
    desenhaParte(pintor, local.documento, alturaDoCorpo_, topoDoCorpo_, local.pagina);
}

namespace {

// Paints pages `primeira` to `ultima` (0: to the end) on a device that is
// ready (page layout set). False when the range holds no page of the
// document or the painter cannot start.
bool pintaPaginas(const Documento &documento, QPagedPaintDevice &dispositivo, int primeira, int ultima,
                  QString *erro) {
    const Paginacao paginacao(documento, &dispositivo);
    const int total = paginacao.totalDePaginas();
    primeira = std::max(primeira, 1);
    ultima = ultima <= 0 ? total : std::min(ultima, total);
    if (primeira > ultima) {
        if (erro)
            *erro = QStringLiteral("O documento não tem a página %1.").arg(primeira);
        return false;
    }
    QPainter pintor;
    if (!pintor.begin(&dispositivo)) {
        if (erro)
            *erro = QStringLiteral("Não foi possível iniciar a impressão.");
        return false;
    }
    for (int pagina = primeira; pagina <= ultima; ++pagina) {
        if (pagina > primeira)
            dispositivo.newPage();
        paginacao.desenhaPagina(pintor, pagina);
    }
    return pintor.end();
}

void preparaPdf(QPdfWriter &escritor, const Documento &documento, const QString &titulo) {
    escritor.setResolution(ResolucaoDoPdf);
    escritor.setPageLayout(layoutDoPapel(documento.pagina));
    escritor.setTitle(titulo);
    escritor.setCreator(QStringLiteral("Solvan ZA"));
}

} // namespace

int contaPaginas(const Documento &documento) {
    QBuffer nada;
    nada.open(QIODevice::WriteOnly);
    QPdfWriter escritor(&nada);
    preparaPdf(escritor, documento, {});
    return Paginacao(documento, &escritor).totalDePaginas();
}

namespace {

// The PDF in memory, its fonts named as the subsets they are.
bool pdfDoDocumento(const Documento &documento, const QString &titulo, QByteArray *pdf, QString *erro) {
    QBuffer buffer(pdf);
    buffer.open(QIODevice::WriteOnly);
    bool pintado = false;
    {
        QPdfWriter escritor(&buffer);
        preparaPdf(escritor, documento, titulo);
        pintado = pintaPaginas(documento, escritor, 1, 0, erro);
    }
    buffer.close();
    if (pintado)
        *pdf = comNomesDeSubconjunto(*pdf);
    return pintado;
}

} // namespace

QByteArray geraPdf(const Documento &documento, const QString &titulo) {
    QByteArray pdf;
    if (!pdfDoDocumento(documento, titulo, &pdf, nullptr))
        return {};
    return pdf;
}

bool exportaPdf(const Documento &documento, const QString &caminho, QString *erro, const QString &titulo) {
    QByteArray pdf;
    if (!pdfDoDocumento(documento, titulo, &pdf, erro))
        return false;
    // Written whole under a fresh name and put in place at the end: a link
    // under the name is replaced, never written through.
    GravacaoAtomica arquivo(caminho);
    if (!arquivo.abre()) {
        if (erro)
            *erro = arquivo.erro();
        return false;
    }
    if (arquivo.dispositivo()->write(pdf) != pdf.size()) {
        if (erro)
            *erro = arquivo.dispositivo()->errorString();
        return false;
    }
    if (!arquivo.conclui()) {
        if (erro)
            *erro = arquivo.erro();
        return false;
    }
    return true;
}

bool imprime(const Documento &documento, QPrinter &impressora, int primeira, int ultima, QString *erro) {
    if (primeira <= 0 && ultima <= 0 && impressora.printRange() == QPrinter::PageRange) {
        primeira = impressora.fromPage();
        ultima = impressora.toPage();
    }
    if (ultima > 0 && primeira > ultima) {
        if (erro)
            *erro = QStringLiteral("O intervalo de páginas está vazio.");
        return false;
    }
    impressora.setFullPage(true);
    if (!impressora.setPageLayout(layoutDoPapel(documento.pagina)))
        impressora.setPageSize(layoutDoPapel(documento.pagina).pageSize());
    return pintaPaginas(documento, impressora, primeira, ultima, erro);
}

} // namespace Plataforma
