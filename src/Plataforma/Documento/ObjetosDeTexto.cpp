/*
 * Puts hidden text, page-number fields, rules, page breaks and pictures into a QTextDocument as
 * ordinary characters, block formats and resources, and reads them back. Hidden text and fields
 * are single object characters whose data sits in their format. When Qt lays out or draws one, it
 * calls the handler that preparaDocumento registered on that document's layout, so a clone must be
 * prepared again. Fields hold no number: they look it up in two properties of the document, which
 * defineNumeracaoDePaginas sets before a page is drawn. Pictures are stored as resources under a
 * name made from their bytes, and the image format carries only that name and a size.
 */
#include "Plataforma/Documento/ObjetosDeTexto.h"

#include "Plataforma/Documento/Documento.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCryptographicHash>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QUrl>

#include <cmath>

namespace Plataforma {

namespace {

// Names of dynamic properties on the QTextDocument itself, so one call changes the numbers of
// every field in it and leaves the text untouched.
const char PropriedadePagina[] = "solvan_pagina";
const char PropriedadeTotalDePaginas[] = "solvan_total_de_paginas";

// Hidden text takes no room and draws nothing: the text stays in the
// document without touching the layout.
class ManipuladorDeTextoOculto : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &) override { return {0, 0}; }
    void drawObject(QPainter *, const QRectF &, QTextDocument *, int, const QTextFormat &) override {}
};

// A field draws its current text in the run's font, on the text's baseline
// (the object is as tall as the font's ascent and sits on the baseline).
class ManipuladorDeCampo : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    // The width follows the number shown now, so going from page 9 to page 10 needs a new layout
    // before the wider text has its room.
    QSizeF intrinsicSize(QTextDocument *documento, int, const QTextFormat &formato) override {
        const QFontMetricsF medidas = metricas(documento, formato);
        return {medidas.horizontalAdvance(textoDoCampo(documento, formato)), medidas.ascent()};
    }
    void drawObject(QPainter *pintor, const QRectF &retangulo, QTextDocument *documento, int,
                    const QTextFormat &formato) override {
        const QTextCharFormat caractere = formato.toCharFormat();
        pintor->save();
        pintor->setFont(caractere.font());
        // Without a colour of its own the run keeps the pen the painter came with.
        if (caractere.foreground().style() != Qt::NoBrush)
            pintor->setPen(caractere.foreground().color());
        // drawText at a point takes y as the baseline, which is why the rectangle's bottom is
        // passed and not its top.
        pintor->drawText(QPointF(retangulo.left(), retangulo.bottom()), textoDoCampo(documento, formato));
        pintor->restore();
    }

private:
    // Measured on the layout's own paint device, so that a field is sized at the same resolution
    // as the text around it; a layout with no device gets the default metrics.
    static QFontMetricsF metricas(QTextDocument *documento, const QTextFormat &formato) {
        QPaintDevice *dispositivo = documento->documentLayout()->paintDevice();
        const QFont fonte = formato.toCharFormat().font();
        return dispositivo ? QFontMetricsF(fonte, dispositivo) : QFontMetricsF(fonte);
    }
};

// The same bytes give the same name, so a picture inserted twice shares one pair of resources.
QString nomeDaFigura(const QByteArray &arquivo) {
    return QStringLiteral("figura:") +
           QString::fromLatin1(QCryptographicHash::hash(arquivo, QCryptographicHash::Md5).toHex());
}

} // namespace

// The document is the parent of both handlers and deletes them with itself.
void preparaDocumento(QTextDocument *documento) {
    QAbstractTextDocumentLayout *layout = documento->documentLayout();
    layout->registerHandler(ObjetoTextoOculto, new ManipuladorDeTextoOculto(documento));
    layout->registerHandler(ObjetoCampo, new ManipuladorDeCampo(documento));
}

// However long the text, it takes one position in the document. Empty text inserts nothing, so no
// object is left without content.
void insereTextoOculto(QTextCursor &cursor, const QString &texto, const QTextCharFormat &formato) {
    if (texto.isEmpty())
        return;
    QTextCharFormat objeto = formato;
    objeto.setObjectType(ObjetoTextoOculto);
    objeto.setProperty(PropriedadeTextoOculto, texto);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), objeto);
}

bool ehTextoOculto(const QTextFormat &formato) {
    return formato.objectType() == ObjetoTextoOculto;
}

QString textoOculto(const QTextFormat &formato) {
    return formato.stringProperty(PropriedadeTextoOculto);
}

void insereCampo(QTextCursor &cursor, TipoDeCampo tipo, const QTextCharFormat &formato) {
    QTextCharFormat objeto = formato;
    objeto.setObjectType(ObjetoCampo);
    objeto.setProperty(PropriedadeTipoDeCampo, static_cast<int>(tipo));
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), objeto);
}

bool ehCampo(const QTextFormat &formato) {
    return formato.objectType() == ObjetoCampo;
}

// Any value other than TotalDePaginas, a missing property included, reads as the page number. It
// doesn't check that the format is a field: ask ehCampo first.
TipoDeCampo tipoDeCampo(const QTextFormat &formato) {
    return formato.intProperty(PropriedadeTipoDeCampo) == static_cast<int>(TipoDeCampo::TotalDePaginas)
               ? TipoDeCampo::TotalDePaginas
               : TipoDeCampo::Pagina;
}

void defineNumeracaoDePaginas(QTextDocument *documento, int pagina, int totalDePaginas, bool refazLayout) {
    documento->setProperty(PropriedadePagina, pagina);
    documento->setProperty(PropriedadeTotalDePaginas, totalDePaginas);
    // Marking the whole text dirty makes the layout ask for every field's size again. Without it,
    // a field laid out for "12" draws "3" in the room of "12".
    if (refazLayout)
        documento->markContentsDirty(0, documento->characterCount());
}

QString textoDoCampo(const QTextDocument *documento, const QTextFormat &formato) {
    const char *nome =
        tipoDeCampo(formato) == TipoDeCampo::Pagina ? PropriedadePagina : PropriedadeTotalDePaginas;
    const QVariant valor = documento ? documento->property(nome) : QVariant();
    // Numbers never set, or no document at all, show as 1.
    return QString::number(valor.isValid() ? valor.toInt() : 1);
}

void insereLinhaHorizontal(QTextCursor &cursor, const QColor &cor) {
    QTextBlockFormat linha;
    marcaLinhaHorizontal(linha, cor);
    // Going to the end of the block first keeps a paragraph whole when the cursor is in the middle
    // of it.
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertBlock(linha, QTextCharFormat());
    // The fresh block format keeps the rule from passing on to the next paragraph; the character
    // format is that of the paragraph before the rule.
    cursor.insertBlock(QTextBlockFormat(), cursor.block().previous().charFormat());
}

bool ehLinhaHorizontal(const QTextBlockFormat &formato) {
    return formato.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
}

void marcaLinhaHorizontal(QTextBlockFormat &formato, const QColor &cor) {
    formato.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                        QTextLength(QTextLength::PercentageLength, 100));
    // An invalid colour also removes one set earlier, so a reused format doesn't keep it.
    if (cor.isValid())
        formato.setProperty(PropriedadeCorDaLinha, cor);
    else
        formato.clearProperty(PropriedadeCorDaLinha);
}

void insereQuebraDePagina(QTextCursor &cursor) {
    // The new paragraph keeps the alignment, indents and other settings of the one it is split
    // from, but not the rule, or breaking at a rule would draw a second one.
    QTextBlockFormat novo = cursor.blockFormat();
    novo.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    novo.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    cursor.insertBlock(novo);
}

bool temQuebraDePaginaAntes(const QTextBlockFormat &formato) {
    // The policy is a set of flags, so a break before is found even when combined with a break
    // after.
    return formato.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

bool controlaViuvasEOrfas(const QTextBlockFormat &formato) {
    return formato.boolProperty(PropriedadeControleDeViuvas);
}

// Off is stored as no property, which boolProperty reads as false, so the format stays equal to
// one that never had the control.
void defineControleDeViuvasEOrfas(QTextBlockFormat &formato, bool controla) {
    if (controla)
        formato.setProperty(PropriedadeControleDeViuvas, true);
    else
        formato.clearProperty(PropriedadeControleDeViuvas);
}

bool mantemComOProximo(const QTextBlockFormat &formato) {
    return formato.boolProperty(PropriedadeMantemComOProximo);
}

void defineMantemComOProximo(QTextBlockFormat &formato, bool mantem) {
    if (mantem)
        formato.setProperty(PropriedadeMantemComOProximo, true);
    else
        formato.clearProperty(PropriedadeMantemComOProximo);
}

bool ehParagrafoEstrutural(const QTextBlock &bloco) {
    // A block's length counts its separator, so an empty paragraph has length 1. An alignment or
    // any character property means that someone formatted it.
    if (bloco.length() > 1 || bloco.blockFormat().hasProperty(QTextFormat::BlockAlignment) ||
        !bloco.charFormat().properties().isEmpty())
        return false;
    const QTextBlock seguinte = bloco.next();
    if (!seguinte.isValid())
        return false;
    QTextCursor cursor(seguinte);
    QTextTable *tabela = cursor.currentTable();
    if (!tabela || tabela->firstPosition() != seguinte.position())
        return false;
    // The table must open the frame that holds the paragraph.
    QTextFrame *frame = QTextCursor(bloco).currentFrame();
    return tabela->parentFrame() == frame && frame->firstPosition() == bloco.position();
}

QTextImageFormat registraFigura(QTextDocument *documento, const QByteArray &arquivo, QSizeF tamanho) {
    QBuffer buffer;
    buffer.setData(arquivo);
    QImageReader leitor(&buffer);
    // A picture of absurd dimensions is refused before any pixel is decoded.
    const QSize dimensoes = leitor.size();
    // The product is taken in 64 bits because 50,000 × 50,000 overflows an int. Exactly 100
    // million pixels still passes, and a format that doesn't tell its size beforehand goes on to
    // be decoded.
    if (dimensoes.isValid() && qint64(dimensoes.width()) * dimensoes.height() > 100'000'000)
        return {};
    const QImage imagem = leitor.read();
    if (imagem.isNull())
        return {};
    const QString nome = nomeDaFigura(arquivo);
    const QUrl endereco(nome);
    documento->addResource(QTextDocument::ImageResource, endereco, imagem);
    documento->addResource(RecursoArquivoDeFigura, endereco, arquivo);
    // A size with either side zero or negative counts as empty, and both sides are then replaced.
    if (tamanho.isEmpty()) {
        // The picture's own resolution; 96 dpi (3780 dots per metre, rounded
        // by the formats) or none means one pixel per pixel.
        const auto natural = [](int pixels, int pontosPorMetro) {
            // 0.0254 metres per inch: 3780 dots per metre give 96.012 dpi, taken as 96, so 600
            // pixels stay 600; 11811 give about 300 dpi, and 600 pixels become about 192.
            const double dpi = pontosPorMetro * 0.0254;
            return dpi <= 0 || std::abs(dpi - 96) < 1 ? double(pixels) : pixels * 96.0 / dpi;
        };
        tamanho = QSizeF(natural(imagem.width(), imagem.dotsPerMeterX()),
                         natural(imagem.height(), imagem.dotsPerMeterY()));
    }
    // Whole twips, as RTF keeps the size.
    tamanho = QSizeF(twipsParaPixels(pixelsParaTwips(tamanho.width())),
                     twipsParaPixels(pixelsParaTwips(tamanho.height())));
    QTextImageFormat formato;
    formato.setName(nome);
    formato.setWidth(tamanho.width());
    formato.setHeight(tamanho.height());
    return formato;
}

bool insereFigura(QTextCursor &cursor, const QByteArray &arquivo, QSizeF tamanho) {
    QTextImageFormat formato = registraFigura(cursor.document(), arquivo, tamanho);
    // An empty name is registraFigura's only sign of failure, and the cursor hasn't been touched
    // by then.
    if (formato.name().isEmpty())
        return false;
    cursor.insertImage(formato);
    return true;
}

QImage imagemDaFigura(const QTextDocument *documento, const QTextImageFormat &formato) {
    // The resource may be an image, a pixmap or undecoded file bytes, depending on who supplied
    // it; anything else gives a null image.
    const QVariant recurso = documento->resource(QTextDocument::ImageResource, QUrl(formato.name()));
    if (recurso.userType() == QMetaType::QImage)
        return recurso.value<QImage>();
    if (recurso.userType() == QMetaType::QPixmap)
        return recurso.value<QPixmap>().toImage();
    if (recurso.userType() == QMetaType::QByteArray)
        return QImage::fromData(recurso.toByteArray());
    return {};
}

QByteArray arquivoDaFigura(const QTextDocument *documento, const QTextImageFormat &formato) {
    return documento->resource(RecursoArquivoDeFigura, QUrl(formato.name())).toByteArray();
}

} // namespace Plataforma

#include "ObjetosDeTexto.moc"
