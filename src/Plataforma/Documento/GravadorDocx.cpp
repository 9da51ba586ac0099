/*
 * Writes a report as a DOCX package, a zip of XML parts joined by relationships. Gravador walks
 * each QTextDocument from its root frame down through tables, paragraphs and fragments, and Parte
 * gathers one part's XML and the relationships met on the way. Header and footer are written
 * before the body, because the body's closing section names them by relationship id. Pictures from
 * all parts collect in one list and, like the content types and relationship files, enter the
 * package only after every text has been walked. The order of elements follows the sequences of
 * the WordprocessingML schema, which strict readers require.
 */
#include "Plataforma/Documento/GravadorDocx.h"

#include "Plataforma/Documento/ArquivoZip.h"
#include "Plataforma/Documento/EspacamentoDeLinhas.h"
#include "Plataforma/Documento/FormatosDeTabela.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"
#include "Plataforma/Documento/RtfTipos.h"
#include "Plataforma/Sistema/TextoXml.h"

#include "Plataforma/Sistema/TextoDeArquivo.h"

#include <QBuffer>
#include <QHash>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace Plataforma {

namespace {

// The stream writer matches these URIs to the prefixes declared in parte(), so elements are
// written by namespace and the prefixes appear in one place.
const QString W = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString R = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString WP = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
const QString A = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString PIC = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");
// The relationship and content type files have vocabularies of their own, written as default
// namespaces without a prefix.
const QString RelacoesDoPacote =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString TiposDeConteudo =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");

// For example, "image" gives the address ending in /relationships/image.
QString tipoDeRelacao(const char *nome) {
    return QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/") +
           QLatin1String(nome);
}

int twips(double pixels) {
    return pixelsParaTwips(pixels);
}

// QColor names a colour "#ff8000" and the format wants "FF8000"; an alpha value is lost.
QString hexa(const QColor &cor) {
    return cor.name().mid(1).toUpper();
}

// A link from one part to another part or, when externa is set, to an address outside the package.
struct Relacao {
    QString id;
    QString tipo;
    QString alvo;
    bool externa = false;
};

// One XML part of the package with its relationships.
class Parte {
public:
    // The writer appends straight to the caller's array, which must outlive the part.
    explicit Parte(QByteArray *saida) : xml(saida) {}

    // The same type, target and kind give the id already issued, so a picture or link used twice
    // has one entry. The ids run from rId1 within this part only and mean nothing in another.
    QString relacao(const QString &tipo, const QString &alvo, bool externa = false) {
        for (const Relacao &r : relacoes)
            if (r.tipo == tipo && r.alvo == alvo && r.externa == externa)
                return r.id;
        const QString id = QStringLiteral("rId%1").arg(relacoes.size() + 1);
        relacoes.append({id, tipo, alvo, externa});
        return id;
    }

    // Call it after the part's text is written: links and pictures add relationships while they
    // are being written.
    QByteArray relacoesXml() const {
        QByteArray saida;
        QXmlStreamWriter x(&saida);
        x.writeStartDocument(QStringLiteral("1.0"), true);
        x.writeDefaultNamespace(RelacoesDoPacote);
        x.writeStartElement(RelacoesDoPacote, QStringLiteral("Relationships"));
        for (const Relacao &r : relacoes) {
            x.writeStartElement(RelacoesDoPacote, QStringLiteral("Relationship"));
            x.writeAttribute(QStringLiteral("Id"), r.id);
            x.writeAttribute(QStringLiteral("Type"), r.tipo);
            x.writeAttribute(QStringLiteral("Target"), Plataforma::somenteCaracteresXml(r.alvo));
            // Without this mark a reader would look for the address inside the package.
            if (r.externa)
                x.writeAttribute(QStringLiteral("TargetMode"), QStringLiteral("External"));
            x.writeEndElement();
        }
        x.writeEndDocument();
        return saida;
    }

    // <w:name w:val="valor"/>
    void valor(const QString &nome, const QString &valor) {
        // An empty element stays open for attributes until the next element or text is written.
        // That is why calls to atributo() can follow vazio() directly.
        xml.writeEmptyElement(W, nome);
        xml.writeAttribute(W, QStringLiteral("val"), valor);
    }
    void valor(const QString &nome, qint64 numero) { valor(nome, QString::number(numero)); }
    void vazio(const QString &nome) { xml.writeEmptyElement(W, nome); }
    void inicio(const QString &nome) { xml.writeStartElement(W, nome); }
    void fim() { xml.writeEndElement(); }
    void atributo(const QString &nome, const QString &valor) { xml.writeAttribute(W, nome, valor); }
    void atributo(const QString &nome, qint64 numero) { atributo(nome, QString::number(numero)); }

    // Public, for the elements and attributes that are not in the w namespace.
    QXmlStreamWriter xml;
    QList<Relacao> relacoes;
};

// Good for one document and one call of grava(): the ids, pictures and counters it gathers belong
// to a single package.
class Gravador {
public:
    explicit Gravador(const Documento &documento) : documento_(documento) {}
    QByteArray grava(QString *erro);

private:
    void parte(QTextDocument *texto, const QString &raiz, Parte &p, bool comSecao);
    void escreveFrame(Parte &p, QTextFrame *frame, bool naCelula);
    void escreveTabela(Parte &p, QTextTable *tabela);
    void escreveParagrafo(Parte &p, const QTextBlock &bloco, bool naCelula);
    void escreveConteudo(Parte &p, const QTextBlock &bloco);
    void escreveRun(Parte &p, const QTextCharFormat &formato, QStringView texto);
    void escreveRPr(Parte &p, const QTextCharFormat &formato, bool oculto);
    void escreveCampo(Parte &p, const QTextCharFormat &formato);
    void escreveFigura(Parte &p, const QTextImageFormat &formato);
    void escreveSecao(Parte &p);
    QByteArray estilos() const;
    QByteArray configuracoes() const;
    QByteArray tiposDeConteudo() const;

    const Documento &documento_;
    // The text being written, set by parte(). The default font, the indent width, the pictures and
    // the field texts are asked of it, so nothing may be written before it is set.
    const QTextDocument *atual_ = nullptr;
    // Empty as long as the document has no header, and likewise below for the footer. The section
    // and the content types both test this.
    QString idDoCabecalho_;
    QString idDoRodape_;
    QList<QPair<QString, QByteArray>> midias_; // word/media/<name>
    QHash<QString, QString> midiaDaFigura_;    // picture resource -> media name
    // Counts over header, footer and body together, so no two drawings in the package share an id.
    int figuras_ = 0;
    // In pixels, from the page setup; the table widths are computed from it.
    double larguraUtil_ = 0;
};

// ---------------------------------------------------------------------------
// Runs.

void Gravador::escreveRPr(Parte &p, const QTextCharFormat &f, bool oculto) {
    // The schema fixes the order of these elements: font, weight, slant, capitals, strike, hidden,
    // colour, size, underline, shading, vertical position. A new property has to go in its place
    // in that sequence, not at the end.
    p.inicio(QStringLiteral("rPr"));
    // The family comes from the list of families, then from the older single property, then from
    // the document's default font. If all are empty, no font is written and the styles' default
    // holds.
    QString familia = f.fontFamilies().toStringList().value(0);
    if (familia.isEmpty())
        familia = f.stringProperty(QTextFormat::FontFamily);
    if (familia.isEmpty())
        familia = atual_->defaultFont().family();
    if (!familia.isEmpty()) {
        p.vazio(QStringLiteral("rFonts"));
        const QString nome = Plataforma::somenteCaracteresXml(familia);
        // A reader chooses among these four by the script of each character, so all get the same
        // name.
        for (const char *atributo : {"ascii", "hAnsi", "eastAsia", "cs"})
            p.atributo(QLatin1String(atributo), nome);
    }
    // The format knows only bold or not, so semi-bold and everything heavier becomes bold. The Cs
    // twins repeat the setting for complex scripts.
    if (f.fontWeight() >= QFont::DemiBold) {
        p.vazio(QStringLiteral("b"));
        p.vazio(QStringLiteral("bCs"));
    }
    if (f.fontItalic()) {
        p.vazio(QStringLiteral("i"));
        p.vazio(QStringLiteral("iCs"));
    }
    if (f.fontCapitalization() == QFont::AllUppercase)
        p.vazio(QStringLiteral("caps"));
    else if (f.fontCapitalization() == QFont::SmallCaps)
        p.vazio(QStringLiteral("smallCaps"));
    if (f.fontStrikeOut())
        p.vazio(QStringLiteral("strike"));
    if (oculto)
        p.vazio(QStringLiteral("vanish"));
    if (f.foreground().style() != Qt::NoBrush)
        p.valor(QStringLiteral("color"), hexa(f.foreground().color()));
    // A format without a point size gives 0 and falls back to the document's font, whose size is
    // in turn negative when it was set in pixels; then no size is written at all.
    double pontos = f.fontPointSize();
    if (pontos <= 0)
        pontos = atual_->defaultFont().pointSizeF();
    if (pontos > 0) {
        // Sizes are in half points: 10.5 points give 21. The limits stand for 1 and 1638 points.
        const qint64 meiosPontos = std::clamp<qint64>(std::lround(pontos * 2), 2, 3276);
        p.valor(QStringLiteral("sz"), meiosPontos);
        p.valor(QStringLiteral("szCs"), meiosPontos);
    }
    const char *sublinhado = nullptr;
    switch (f.underlineStyle()) {
    case QTextCharFormat::NoUnderline:
        break;
    case QTextCharFormat::DashUnderline:
        sublinhado = "dash";
        break;
    case QTextCharFormat::DotLine:
        sublinhado = "dotted";
        break;
    case QTextCharFormat::DashDotLine:
        sublinhado = "dotDash";
        break;
    case QTextCharFormat::DashDotDotLine:
        sublinhado = "dotDotDash";
        break;
    // The format has no spell-check underline, so it shares the wave.
    case QTextCharFormat::WaveUnderline:
    case QTextCharFormat::SpellCheckUnderline:
        sublinhado = "wave";
        break;
    default:
        sublinhado = "single";
        break;
    }
    if (sublinhado)
        p.valor(QStringLiteral("u"), QLatin1String(sublinhado));
    if (f.background().style() != Qt::NoBrush) {
        // "clear" means no pattern, so only the fill colour shows.
        p.vazio(QStringLiteral("shd"));
        p.atributo(QStringLiteral("val"), QStringLiteral("clear"));
        p.atributo(QStringLiteral("color"), QStringLiteral("auto"));
        p.atributo(QStringLiteral("fill"), hexa(f.background().color()));
    }
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        p.valor(QStringLiteral("vertAlign"), QStringLiteral("superscript"));
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        p.valor(QStringLiteral("vertAlign"), QStringLiteral("subscript"));
    p.fim();
}

// One run; tabs, line breaks and special hyphens are elements of their own.
void Gravador::escreveRun(Parte &p, const QTextCharFormat &formato, QStringView texto) {
    p.inicio(QStringLiteral("r"));
    escreveRPr(p, formato, false);
    QString trecho;
    // Closes the text gathered so far. It must run before each special element, or the order would
    // change: "a", tab, "b" has to become a text, a tab element and a second text.
    const auto descarrega = [&] {
        if (trecho.isEmpty())
            return;
        p.inicio(QStringLiteral("t"));
        // Without this, readers may drop spaces at either end of the text, and words in
        // neighbouring runs would stick together.
        p.xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        p.xml.writeCharacters(Plataforma::somenteCaracteresXml(trecho));
        p.fim();
        trecho.clear();
    };
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case u'\t':
            descarrega();
            p.vazio(QStringLiteral("tab"));
            break;
        case u'\n':
        // Qt keeps a line break inside a paragraph as U+2028, so it becomes a break and not a new
        // paragraph.
        case 0x2028:
        case 0x2029:
            descarrega();
            p.vazio(QStringLiteral("br"));
            break;
        case 0x00AD:
            descarrega();
            p.vazio(QStringLiteral("softHyphen"));
            break;
        case 0x2011:
            descarrega();
            p.vazio(QStringLiteral("noBreakHyphen"));
            break;
        // The placeholder of an embedded object has no text of its own to write.
        case QChar::ObjectReplacementCharacter:
            break;
        default:
            trecho += c;
        }
    }
    // The text after the last special character is still pending here.
    descarrega();
    p.fim();
}

void Gravador::escreveCampo(Parte &p, const QTextCharFormat &formato) {
    // Each mark needs a run of its own, and repeating the format keeps the field's look when the
    // reader replaces its result.
    const auto marca = [&](const char *tipo) {
        p.inicio(QStringLiteral("r"));
        escreveRPr(p, formato, false);
        p.vazio(QStringLiteral("fldChar"));
        p.atributo(QStringLiteral("fldCharType"), QLatin1String(tipo));
        p.fim();
    };
    // A field is a chain of runs: begin, the instruction, separate, the result last known, end.
    // The reader recomputes what lies between separate and end, and shows the stored text until it
    // does.
    marca("begin");
    p.inicio(QStringLiteral("r"));
    escreveRPr(p, formato, false);
    p.inicio(QStringLiteral("instrText"));
    p.xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    // Whatever field is not the page number is written as the number of pages.
    p.xml.writeCharacters(tipoDeCampo(formato) == TipoDeCampo::Pagina ? QStringLiteral(" PAGE ")
                                                                      : QStringLiteral(" NUMPAGES "));
    p.fim();
    p.fim();
    marca("separate");
    escreveRun(p, formato, textoDoCampo(atual_, formato));
    marca("end");
}

void Gravador::escreveFigura(Parte &p, const QTextImageFormat &formato) {
    // A picture that cannot be loaded leaves nothing behind, not even an empty run.
    const QImage imagem = imagemDaFigura(atual_, formato);
    if (imagem.isNull())
        return;
    // Pictures are kept by resource name, so one used many times is stored once. Each part still
    // needs its own relationship to it, made below.
    QString midia = midiaDaFigura_.value(formato.name());
    if (midia.isEmpty()) {
        QByteArray arquivo = arquivoDaFigura(atual_, formato);
        const char *extensao = nullptr;
        // The first bytes decide the kind, not the resource's name. Files that are already PNG or
        // JPEG go in as they are, with no loss from coding them again.
        if (arquivo.startsWith("\x89PNG\r\n\x1a\n"))
            extensao = "png";
        else if (arquivo.startsWith("\xFF\xD8\xFF"))
            extensao = "jpeg";
        // Any other kind is encoded again as PNG, since tiposDeConteudo() declares only the
        // extensions png and jpeg.
        if (!extensao) {
            arquivo.clear();
            QBuffer buffer(&arquivo);
            buffer.open(QIODevice::WriteOnly);
            imagem.save(&buffer, "PNG");
            extensao = "png";
        }
        // Numbered from the pictures stored so far: imagem1.png, then imagem2.jpeg.
        midia = QStringLiteral("imagem%1.%2").arg(midias_.size() + 1).arg(QLatin1String(extensao));
        midias_.append({midia, arquivo});
        midiaDaFigura_.insert(formato.name(), midia);
    }
    // The target is relative to the word folder, where all the parts that hold text lie.
    const QString id = p.relacao(tipoDeRelacao("image"), QStringLiteral("media/") + midia);
    // A size given in the text wins; each measure missing there falls back on its own to the
    // image's pixels.
    const double largura = formato.width() > 0 ? formato.width() : imagem.width();
    const double altura = formato.height() > 0 ? formato.height() : imagem.height();
    // Drawings are measured in EMU, 914400 to the inch. With 1440 twips to the inch, one twip is
    // 635, so 1500 twips give 952500.
    const QString cx = QString::number(qint64(twips(largura)) * 635);
    const QString cy = QString::number(qint64(twips(altura)) * 635);
    const QString numero = QString::number(++figuras_);
    QXmlStreamWriter &x = p.xml;
    p.inicio(QStringLiteral("r"));
    p.inicio(QStringLiteral("drawing"));
    // An inline drawing sits in the line like a character, as the picture does in Qt's text.
    x.writeStartElement(WP, QStringLiteral("inline"));
    for (const char *distancia : {"distT", "distB", "distL", "distR"})
        x.writeAttribute(QLatin1String(distancia), QStringLiteral("0"));
    x.writeEmptyElement(WP, QStringLiteral("extent"));
    x.writeAttribute(QStringLiteral("cx"), cx);
    x.writeAttribute(QStringLiteral("cy"), cy);
    x.writeEmptyElement(WP, QStringLiteral("docPr"));
    x.writeAttribute(QStringLiteral("id"), numero);
    x.writeAttribute(QStringLiteral("name"), QStringLiteral("Figura ") + numero);
    // Asks the reader to keep the proportions when somebody resizes the picture.
    x.writeStartElement(WP, QStringLiteral("cNvGraphicFramePr"));
    x.writeEmptyElement(A, QStringLiteral("graphicFrameLocks"));
    x.writeAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
    x.writeEndElement();
    x.writeStartElement(A, QStringLiteral("graphic"));
    x.writeStartElement(A, QStringLiteral("graphicData"));
    x.writeAttribute(QStringLiteral("uri"), PIC);
    x.writeStartElement(PIC, QStringLiteral("pic"));
    x.writeStartElement(PIC, QStringLiteral("nvPicPr"));
    x.writeEmptyElement(PIC, QStringLiteral("cNvPr"));
    x.writeAttribute(QStringLiteral("id"), numero);
    x.writeAttribute(QStringLiteral("name"), midia);
    x.writeEmptyElement(PIC, QStringLiteral("cNvPicPr"));
    x.writeEndElement();
    x.writeStartElement(PIC, QStringLiteral("blipFill"));
    x.writeEmptyElement(A, QStringLiteral("blip"));
    // The only tie between the drawing and its bytes: the id leads through the part's
    // relationships to the media file.
    x.writeAttribute(R, QStringLiteral("embed"), id);
    // The whole image is stretched over the frame, whatever its own resolution.
    x.writeStartElement(A, QStringLiteral("stretch"));
    x.writeEmptyElement(A, QStringLiteral("fillRect"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeStartElement(PIC, QStringLiteral("spPr"));
    // The shape's extent repeats the one given above, so frame and picture agree.
    x.writeStartElement(A, QStringLiteral("xfrm"));
    x.writeEmptyElement(A, QStringLiteral("off"));
    x.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    x.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    x.writeEmptyElement(A, QStringLiteral("ext"));
    x.writeAttribute(QStringLiteral("cx"), cx);
    x.writeAttribute(QStringLiteral("cy"), cy);
    x.writeEndElement();
    x.writeStartElement(A, QStringLiteral("prstGeom"));
    x.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    x.writeEmptyElement(A, QStringLiteral("avLst"));
    x.writeEndElement();
    x.writeEndElement(); // spPr
    x.writeEndElement(); // pic
    x.writeEndElement(); // graphicData
    x.writeEndElement(); // graphic
    x.writeEndElement(); // inline
    p.fim();             // drawing
    p.fim();             // r
}

// Walks the fragments of one paragraph, each a stretch of equal format, and sends it to the writer
// for its kind: picture, hidden text, field or plain run. Objects of any other kind are passed
// over.
void Gravador::escreveConteudo(Parte &p, const QTextBlock &bloco) {
    // The target of the hyperlink element now open, empty when none is.
    QString vinculo;
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragmento = it.fragment();
        const QTextCharFormat formato = fragmento.charFormat();
        const QString alvo = formato.isAnchor() ? formato.anchorHref() : QString();
        // Neighbouring fragments with the same target stay in one link, so a link that is partly
        // bold is not cut in two. When the target changes, the old element is closed before
        // another opens, as links may not nest.
        if (alvo != vinculo) {
            if (!vinculo.isEmpty())
                p.fim();
            if (!alvo.isEmpty()) {
                p.inicio(QStringLiteral("hyperlink"));
                // "#conclusao" points inside the document and is written as the anchor
                // "conclusao"; any other target needs an external relationship.
                if (alvo.startsWith(u'#')) {
                    p.atributo(QStringLiteral("anchor"), Plataforma::somenteCaracteresXml(alvo.mid(1)));
                } else {
                    p.xml.writeAttribute(R, QStringLiteral("id"),
                                         p.relacao(tipoDeRelacao("hyperlink"), alvo, true));
                }
            }
            vinculo = alvo;
        }
        const QString texto = fragmento.text();
        if (formato.isImageFormat()) {
            // Equal objects side by side share one fragment with a placeholder character each, so
            // the text's length is the number of objects. The loops for hidden text and fields
            // rely on the same.
            for (qsizetype i = 0; i < texto.size(); ++i)
                escreveFigura(p, formato.toImageFormat());
        } else if (ehTextoOculto(formato)) {
            // The words come from the format, since the fragment itself holds only placeholders;
            // the flag passed to escreveRPr hides the run.
            for (qsizetype i = 0; i < texto.size(); ++i) {
                p.inicio(QStringLiteral("r"));
                escreveRPr(p, formato, true);
                p.inicio(QStringLiteral("t"));
                p.xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                p.xml.writeCharacters(Plataforma::somenteCaracteresXml(textoOculto(formato)));
                p.fim();
                p.fim();
            }
        } else if (ehCampo(formato)) {
            for (qsizetype i = 0; i < texto.size(); ++i)
                escreveCampo(p, formato);
        } else if (formato.objectType() == QTextFormat::NoObject) {
            escreveRun(p, formato, texto);
        }
    }
    // A link that runs to the end of the paragraph is still open here, and left so it would
    // swallow the paragraph's own closing.
    if (!vinculo.isEmpty())
        p.fim();
}

// ---------------------------------------------------------------------------
// Paragraphs and tables.

void Gravador::escreveParagrafo(Parte &p, const QTextBlock &bloco, bool naCelula) {
    // The properties come first and in the schema's order: pagination, border, tabs, spacing,
    // indents, alignment and, last, the format of the paragraph mark.
    const QTextBlockFormat f = bloco.blockFormat();
    p.inicio(QStringLiteral("p"));
    p.inicio(QStringLiteral("pPr"));
    // Settings about pages are left out inside cells, here and in the next two tests.
    if (mantemComOProximo(f) && !naCelula)
        p.vazio(QStringLiteral("keepNext"));
    if (temQuebraDePaginaAntes(f) && !naCelula)
        p.vazio(QStringLiteral("pageBreakBefore"));
    // Written either way: where nothing says, the word processors control
    // widows in DOCX.
    if (!naCelula) {
        p.vazio(QStringLiteral("widowControl"));
        // The element alone means on; the value 0 lands on the element just opened and turns it
        // off.
        if (!controlaViuvasEOrfas(f))
            p.atributo(QStringLiteral("val"), QStringLiteral("0"));
    }
    // A horizontal line has no element of its own in the format and becomes a paragraph's bottom
    // border. Its size is in eighths of a point: 6 is three quarters of a point.
    if (ehLinhaHorizontal(f)) {
        const QColor cor = f.property(PropriedadeCorDaLinha).value<QColor>();
        p.inicio(QStringLiteral("pBdr"));
        p.vazio(QStringLiteral("bottom"));
        p.atributo(QStringLiteral("val"), QStringLiteral("single"));
        p.atributo(QStringLiteral("sz"), 6);
        p.atributo(QStringLiteral("space"), 1);
        p.atributo(QStringLiteral("color"), cor.isValid() ? hexa(cor) : QStringLiteral("auto"));
        p.fim();
    }
    const QList<QTextOption::Tab> tabulacoes = f.tabPositions();
    if (!tabulacoes.isEmpty()) {
        p.inicio(QStringLiteral("tabs"));
        for (const QTextOption::Tab &tab : tabulacoes) {
            p.vazio(QStringLiteral("tab"));
            // Any tab that is not centred, right or decimal is written as left.
            const char *tipo = tab.type == QTextOption::CenterTab      ? "center"
                               : tab.type == QTextOption::RightTab     ? "right"
                               : tab.type == QTextOption::DelimiterTab ? "decimal"
                                                                       : "left";
            p.atributo(QStringLiteral("val"), QLatin1String(tipo));
            p.atributo(QStringLiteral("pos"), twips(tab.position));
        }
        p.fim();
    }
    p.vazio(QStringLiteral("spacing"));
    // The format takes no negative spacing, so a negative margin becomes 0.
    p.atributo(QStringLiteral("before"), std::max(0, twips(espacoAntesDe(f))));
    p.atributo(QStringLiteral("after"), std::max(0, twips(f.bottomMargin())));
    const EspacamentoDeLinha espacamento = espacamentoDe(f);
    // Single spacing is not written, since it is what readers use when nothing is said. Under
    // "auto" they read the value in 240ths of a line, under the other two rules in twips.
    if (espacamento.regra != RegraDeLinha::Simples) {
        p.atributo(QStringLiteral("line"), espacamento.valor);
        p.atributo(QStringLiteral("lineRule"),
                   espacamento.regra == RegraDeLinha::Multipla    ? QStringLiteral("auto")
                   : espacamento.regra == RegraDeLinha::PeloMenos ? QStringLiteral("atLeast")
                                                                  : QStringLiteral("exact"));
    }
    // Qt keeps indent levels and the left margin apart, and the format has one measure: two levels
    // of 40 pixels and a margin of 10 make 90 pixels.
    const int esquerda = twips(f.leftMargin() + f.indent() * atual_->indentWidth());
    const int direita = twips(f.rightMargin());
    const int primeira = twips(f.textIndent());
    if (esquerda || direita || primeira) {
        p.vazio(QStringLiteral("ind"));
        p.atributo(QStringLiteral("left"), esquerda);
        p.atributo(QStringLiteral("right"), direita);
        // Neither attribute takes a sign, so the direction is in the name: -300 twips become a
        // hanging indent of 300.
        if (primeira >= 0)
            p.atributo(QStringLiteral("firstLine"), primeira);
        else
            p.atributo(QStringLiteral("hanging"), -primeira);
    }
    const Qt::Alignment alinhamento = f.alignment() & Qt::AlignHorizontal_Mask;
    // "both" is the format's word for justified text. An alignment that is not set ends as left.
    const char *jc = (alinhamento & Qt::AlignJustify)   ? "both"
                     : (alinhamento & Qt::AlignHCenter) ? "center"
                     : (alinhamento & Qt::AlignRight)   ? "right"
                                                        : "left";
    p.valor(QStringLiteral("jc"), QLatin1String(jc));
    escreveRPr(p, bloco.charFormat(), false); // the paragraph mark's format
    p.fim();                                  // pPr
    escreveConteudo(p, bloco);
    p.fim();
}

void Gravador::escreveTabela(Parte &p, QTextTable *tabela) {
    const QTextTableFormat formato = tabela->format();
    const int linhas = tabela->rows();
    const int colunas = tabela->columns();
    // These widths serve the table's total, the grid and the cells alike, so the three agree.
    const QList<int> larguras = largurasDasColunasEmTwips(formato, colunas, larguraUtil_);
    int total = 0;
    for (int largura : larguras)
        total += largura;

    p.inicio(QStringLiteral("tbl"));
    p.inicio(QStringLiteral("tblPr"));
    p.vazio(QStringLiteral("tblW"));
    p.atributo(QStringLiteral("w"), total);
    p.atributo(QStringLiteral("type"), QStringLiteral("dxa"));
    // Left is the default and is not written.
    const Qt::Alignment alinhamento = formato.alignment() & Qt::AlignHorizontal_Mask;
    if (alinhamento & Qt::AlignHCenter)
        p.valor(QStringLiteral("jc"), QStringLiteral("center"));
    else if (alinhamento & Qt::AlignRight)
        p.valor(QStringLiteral("jc"), QStringLiteral("right"));
    // Already in twips, as the Rtf property holds it, so it is not converted like the pixel
    // measures.
    const int recuo = formato.hasProperty(Rtf::PropriedadeRecuoDaLinha)
                          ? formato.intProperty(Rtf::PropriedadeRecuoDaLinha)
                          : 0;
    p.vazio(QStringLiteral("tblInd"));
    p.atributo(QStringLiteral("w"), recuo);
    p.atributo(QStringLiteral("type"), QStringLiteral("dxa"));
    p.vazio(QStringLiteral("tblLayout"));
    // With a fixed layout the reader keeps the widths below and does not fit the columns to their
    // content.
    p.atributo(QStringLiteral("type"), QStringLiteral("fixed"));
    const int espacamento = twips(formato.cellPadding());
    p.inicio(QStringLiteral("tblCellMar"));
    for (const char *lado : {"top", "left", "bottom", "right"}) {
        p.vazio(QLatin1String(lado));
        p.atributo(QStringLiteral("w"), espacamento);
        p.atributo(QStringLiteral("type"), QStringLiteral("dxa"));
    }
    p.fim();
    p.fim(); // tblPr
    // The grid lists every column once; the spans and gridAfter in the rows count in these
    // columns.
    p.inicio(QStringLiteral("tblGrid"));
    for (int largura : larguras) {
        p.vazio(QStringLiteral("gridCol"));
        p.atributo(QStringLiteral("w"), largura);
    }
    p.fim();

    for (int l = 0; l < linhas; ++l) {
        p.inicio(QStringLiteral("tr"));
        // The empty cells where the row ends before the table's edge are
        // the grid's columns after it.
        int fimDaLinha = colunas;
        while (fimDaLinha > 0) {
            // Moves from the right edge to the left. A merged cell answers for each column it
            // covers, so the step goes to its first column and skips it whole.
            const QTextTableCell ultima = tabela->cellAt(l, fimDaLinha - 1);
            if (!celulaForaDaLinha(ultima))
                break;
            fimDaLinha = ultima.column();
        }
        // With 4 columns and the last 2 cells absent, the row ends at 2 and gridAfter is 2. When
        // every cell would be left out the row is written in full, as a row without cells is not
        // valid.
        if (fimDaLinha < colunas && fimDaLinha > 0) {
            p.inicio(QStringLiteral("trPr"));
            p.valor(QStringLiteral("gridAfter"), colunas - fimDaLinha);
            p.fim();
        } else {
            fimDaLinha = colunas;
        }
        for (int c = 0; c < fimDaLinha;) {
            // Asking for a place covered by a merge gives the merged cell itself. Its row then
            // differs from l in the rows below the first, which is how origem tells a
            // continuation.
            const QTextTableCell celula = tabela->cellAt(l, c);
            // At least 1, because the loop advances by this number and would not end with 0.
            const int largura = std::max(1, celula.columnSpan());
            const bool origem = celula.row() == l;
            int soma = 0;
            // A cell over several columns is as wide as their sum; the second bound stops at the
            // last column.
            for (int i = c; i < c + largura && i < colunas; ++i)
                soma += larguras[i];
            p.inicio(QStringLiteral("tc"));
            p.inicio(QStringLiteral("tcPr"));
            p.vazio(QStringLiteral("tcW"));
            p.atributo(QStringLiteral("w"), soma);
            p.atributo(QStringLiteral("type"), QStringLiteral("dxa"));
            if (largura > 1)
                p.valor(QStringLiteral("gridSpan"), largura);
            // A cell three rows high is written three times in its column: "restart" in the first
            // row, then the bare element in the two others.
            if (celula.rowSpan() > 1) {
                if (origem)
                    p.valor(QStringLiteral("vMerge"), QStringLiteral("restart"));
                else
                    p.vazio(QStringLiteral("vMerge"));
            }
            const QTextTableCellFormat fc = celula.format().toTableCellFormat();
            const struct {
                const char *nome;
                double largura;
                QBrush pincel;
            } lados[] = {{"top", fc.topBorder(), fc.topBorderBrush()},
                         {"left", fc.leftBorder(), fc.leftBorderBrush()},
                         {"bottom", fc.bottomBorder(), fc.bottomBorderBrush()},
                         {"right", fc.rightBorder(), fc.rightBorderBrush()}};
            // Without any border the element is left out. As soon as one side has a width, the
            // other sides are written as "nil", so that each side is stated.
            if (std::any_of(std::begin(lados), std::end(lados),
                            [](const auto &lado) { return lado.largura > 0; })) {
                p.inicio(QStringLiteral("tcBorders"));
                for (const auto &lado : lados) {
                    p.vazio(QLatin1String(lado.nome));
                    if (lado.largura <= 0) {
                        p.atributo(QStringLiteral("val"), QStringLiteral("nil"));
                        continue;
                    }
                    // A twip is a twentieth of a point, so eighths of a point are twips divided by
                    // 2.5: 15 twips give 6. The result is kept between 1 and 96, so a hairline
                    // does not round to nothing.
                    p.atributo(QStringLiteral("val"), QStringLiteral("single"));
                    // Eighths of a point.
                    p.atributo(QStringLiteral("sz"),
                               std::clamp<qint64>(std::lround(twips(lado.largura) / 2.5), 1, 96));
                    p.atributo(QStringLiteral("space"), 0);
                    // A side with a width but no brush is drawn in black.
                    p.atributo(QStringLiteral("color"), lado.pincel.style() != Qt::NoBrush
                                                            ? hexa(lado.pincel.color())
                                                            : QStringLiteral("000000"));
                }
                p.fim();
            }
            if (fc.background().style() != Qt::NoBrush) {
                p.vazio(QStringLiteral("shd"));
                p.atributo(QStringLiteral("val"), QStringLiteral("clear"));
                p.atributo(QStringLiteral("color"), QStringLiteral("auto"));
                p.atributo(QStringLiteral("fill"), hexa(fc.background().color()));
            }
            // Top is the default and is not written.
            if (fc.verticalAlignment() == QTextCharFormat::AlignMiddle)
                p.valor(QStringLiteral("vAlign"), QStringLiteral("center"));
            else if (fc.verticalAlignment() == QTextCharFormat::AlignBottom)
                p.valor(QStringLiteral("vAlign"), QStringLiteral("bottom"));
            p.fim(); // tcPr
            // Only the row where a merged cell starts carries its content; writing it in the
            // others would repeat the text.
            if (origem) {
                // The cell's content: its paragraphs and nested tables.
                bool terminaEmParagrafo = false;
                for (auto it = celula.begin(); it != celula.end(); ++it) {
                    if (QTextFrame *frame = it.currentFrame()) {
                        // A nested table is written by this same method, to any depth; a plain
                        // frame has no counterpart here and only its content is written.
                        if (auto *aninhada = qobject_cast<QTextTable *>(frame))
                            escreveTabela(p, aninhada);
                        else
                            escreveFrame(p, frame, true);
                        // Text before a table does not count: the last thing in the cell has to be
                        // a paragraph.
                        terminaEmParagrafo = false;
                    } else {
                        // Skipped without touching the flag, so a structural paragraph after a
                        // nested table still leads to the closing one below.
                        if (ehParagrafoEstrutural(it.currentBlock()))
                            continue;
                        escreveParagrafo(p, it.currentBlock(), true);
                        terminaEmParagrafo = true;
                    }
                }
                if (!terminaEmParagrafo)
                    p.vazio(QStringLiteral("p")); // a cell ends with a paragraph
            } else {
                // A continued cell has nothing to show, but it too must hold a paragraph.
                p.vazio(QStringLiteral("p"));
            }
            p.fim(); // tc
            // Jumps past the columns the cell covers, which have no cells of their own in the row.
            c += largura;
        }
        p.fim(); // tr
    }
    p.fim(); // tbl
}

void Gravador::escreveFrame(Parte &p, QTextFrame *frame, bool naCelula) {
    // Frames and blocks come in reading order. Tables go to their own writer, while other frames
    // are dissolved: their paragraphs appear in the place where the frame stood, at the same level
    // as the rest.
    for (auto it = frame->begin(); it != frame->end(); ++it) {
        if (QTextFrame *filho = it.currentFrame()) {
            if (auto *tabela = qobject_cast<QTextTable *>(filho))
                escreveTabela(p, tabela);
            else
                escreveFrame(p, filho, naCelula);
        } else if (!ehParagrafoEstrutural(it.currentBlock())) {
            escreveParagrafo(p, it.currentBlock(), naCelula);
        }
    }
}

void Gravador::escreveSecao(Parte &p) {
    const ConfiguracaoDePagina &pagina = documento_.pagina;
    p.inicio(QStringLiteral("sectPr"));
    // The references come before the measures in the schema. An empty id means that part was not
    // written, and a reference to it would point nowhere.
    if (!idDoCabecalho_.isEmpty()) {
        p.vazio(QStringLiteral("headerReference"));
        p.atributo(QStringLiteral("type"), QStringLiteral("default"));
        p.xml.writeAttribute(R, QStringLiteral("id"), idDoCabecalho_);
    }
    if (!idDoRodape_.isEmpty()) {
        p.vazio(QStringLiteral("footerReference"));
        p.atributo(QStringLiteral("type"), QStringLiteral("default"));
        p.xml.writeAttribute(R, QStringLiteral("id"), idDoRodape_);
    }
    // What word processors accept: a paper of at least half an inch, no
    // negative left, right, header or footer measure.
    p.vazio(QStringLiteral("pgSz"));
    // In twips, 720 is half an inch and 31680 is 22 inches.
    p.atributo(QStringLiteral("w"), std::clamp(pagina.larguraDoPapel, 720, 31680));
    p.atributo(QStringLiteral("h"), std::clamp(pagina.alturaDoPapel, 720, 31680));
    // The width and height are already those of the turned page; the attribute only tells the
    // reader so.
    if (pagina.larguraDoPapel > pagina.alturaDoPapel)
        p.atributo(QStringLiteral("orient"), QStringLiteral("landscape"));
    p.vazio(QStringLiteral("pgMar"));
    // The top and bottom margins may be negative in this format, so they keep their sign.
    p.atributo(QStringLiteral("top"), pagina.margemSuperior);
    p.atributo(QStringLiteral("right"), std::max(pagina.margemDireita, 0));
    p.atributo(QStringLiteral("bottom"), pagina.margemInferior);
    p.atributo(QStringLiteral("left"), std::max(pagina.margemEsquerda, 0));
    p.atributo(QStringLiteral("header"), std::max(pagina.distanciaDoCabecalho, 0));
    p.atributo(QStringLiteral("footer"), std::max(pagina.distanciaDoRodape, 0));
    p.atributo(QStringLiteral("gutter"), 0);
    p.fim();
}

void Gravador::parte(QTextDocument *texto, const QString &raiz, Parte &p, bool comSecao) {
    // Must come before anything is written, since the paragraph and run writers ask this text for
    // its defaults.
    atual_ = texto;
    QXmlStreamWriter &x = p.xml;
    x.writeStartDocument(QStringLiteral("1.0"), true);
    // Declared before the root element opens, the namespaces land on it and hold for the whole
    // part, so no inner element has to declare them again.
    x.writeNamespace(W, QStringLiteral("w"));
    x.writeNamespace(R, QStringLiteral("r"));
    x.writeNamespace(WP, QStringLiteral("wp"));
    x.writeNamespace(A, QStringLiteral("a"));
    x.writeNamespace(PIC, QStringLiteral("pic"));
    p.inicio(raiz);
    // Only the main document has a body and a section; header and footer hold their paragraphs
    // directly under the root.
    if (comSecao)
        p.inicio(QStringLiteral("body"));
    escreveFrame(p, texto->rootFrame(), false);
    if (comSecao) {
        // The section's properties close the body, after the last paragraph, and apply to all the
        // text before them.
        escreveSecao(p);
        p.fim();
    }
    p.fim();
    x.writeEndDocument();
}

QByteArray Gravador::estilos() const {
    QByteArray saida;
    // Only the writing side of Parte is used here: this part refers to no other and needs no
    // relationships file.
    Parte p(&saida);
    QXmlStreamWriter &x = p.xml;
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeNamespace(W, QStringLiteral("w"));
    p.inicio(QStringLiteral("styles"));
    p.inicio(QStringLiteral("docDefaults"));
    p.inicio(QStringLiteral("rPrDefault"));
    p.inicio(QStringLiteral("rPr"));
    // The body's font becomes the default of the whole package, used wherever a run does not name
    // its own.
    const QFont padrao = documento_.corpo()->defaultFont();
    p.vazio(QStringLiteral("rFonts"));
    for (const char *atributo : {"ascii", "hAnsi", "eastAsia", "cs"})
        p.atributo(QLatin1String(atributo), Plataforma::somenteCaracteresXml(padrao.family()));
    // A font set in pixels has no point size and gives -1; 11 points stand in, written as 22 half
    // points.
    const double pontos = padrao.pointSizeF() > 0 ? padrao.pointSizeF() : 11;
    p.valor(QStringLiteral("sz"), std::lround(pontos * 2));
    p.valor(QStringLiteral("szCs"), std::lround(pontos * 2));
    p.vazio(QStringLiteral("lang"));
    p.atributo(QStringLiteral("val"), QStringLiteral("pt-BR"));
    p.atributo(QStringLiteral("eastAsia"), QStringLiteral("pt-BR"));
    p.atributo(QStringLiteral("bidi"), QStringLiteral("ar-SA"));
    p.fim();
    p.fim();
    p.inicio(QStringLiteral("pPrDefault"));
    p.inicio(QStringLiteral("pPr"));
    p.vazio(QStringLiteral("spacing"));
    // Paragraphs have no space after them unless they say so.
    p.atributo(QStringLiteral("after"), 0);
    p.fim();
    p.fim();
    p.fim(); // docDefaults
    // Leaves the style element open so that the caller can add to it; each use has to be closed
    // with fim().
    const auto estilo = [&](const char *tipo, const char *id, const char *nome) {
        p.inicio(QStringLiteral("style"));
        p.atributo(QStringLiteral("type"), QLatin1String(tipo));
        p.atributo(QStringLiteral("default"), 1);
        p.atributo(QStringLiteral("styleId"), QLatin1String(id));
        p.valor(QStringLiteral("name"), QLatin1String(nome));
    };
    // One default style for each kind: paragraphs, characters and tables. The texts name no style,
    // so these apply to everything.
    estilo("paragraph", "Normal", "Normal");
    p.vazio(QStringLiteral("qFormat"));
    p.fim();
    estilo("character", "DefaultParagraphFont", "Default Paragraph Font");
    p.vazio(QStringLiteral("semiHidden"));
    p.fim();
    estilo("table", "TableNormal", "Normal Table");
    p.vazio(QStringLiteral("semiHidden"));
    p.inicio(QStringLiteral("tblPr"));
    p.vazio(QStringLiteral("tblInd"));
    p.atributo(QStringLiteral("w"), 0);
    p.atributo(QStringLiteral("type"), QStringLiteral("dxa"));
    p.fim();
    p.fim();
    p.fim(); // styles
    x.writeEndDocument();
    return saida;
}

QByteArray Gravador::configuracoes() const {
    QByteArray saida;
    Parte p(&saida);
    p.xml.writeStartDocument(QStringLiteral("1.0"), true);
    p.xml.writeNamespace(W, QStringLiteral("w"));
    p.inicio(QStringLiteral("settings"));
    const double tabulacao = documento_.corpo()->defaultTextOption().tabStopDistance();
    // Without a tab distance in the body the stops are 708 twips apart, a little under half an
    // inch.
    p.valor(QStringLiteral("defaultTabStop"), tabulacao > 0 ? twips(tabulacao) : 708);
    p.fim();
    p.xml.writeEndDocument();
    return saida;
}

// Has to run after the header and footer are written, as their ids decide whether they are listed.
QByteArray Gravador::tiposDeConteudo() const {
    QByteArray saida;
    QXmlStreamWriter x(&saida);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeDefaultNamespace(TiposDeConteudo);
    x.writeStartElement(TiposDeConteudo, QStringLiteral("Types"));
    // A type by extension covers every file that has no entry of its own, the pictures among them.
    // The png and jpeg here match the names escreveFigura() gives.
    const auto padrao = [&](const char *extensao, const char *tipo) {
        x.writeEmptyElement(TiposDeConteudo, QStringLiteral("Default"));
        x.writeAttribute(QStringLiteral("Extension"), QLatin1String(extensao));
        x.writeAttribute(QStringLiteral("ContentType"), QLatin1String(tipo));
    };
    padrao("rels", "application/vnd.openxmlformats-package.relationships+xml");
    padrao("xml", "application/xml");
    padrao("png", "image/png");
    padrao("jpeg", "image/jpeg");
    // A type by full path, for the parts whose extension says only that they are XML.
    const auto parte = [&](const char *nome, const char *tipo) {
        x.writeEmptyElement(TiposDeConteudo, QStringLiteral("Override"));
        x.writeAttribute(QStringLiteral("PartName"), QLatin1String(nome));
        x.writeAttribute(QStringLiteral("ContentType"),
                         QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.") +
                             QLatin1String(tipo) + QStringLiteral("+xml"));
    };
    parte("/word/document.xml", "document.main");
    parte("/word/styles.xml", "styles");
    parte("/word/settings.xml", "settings");
    if (!idDoCabecalho_.isEmpty())
        parte("/word/header1.xml", "header");
    if (!idDoRodape_.isEmpty())
        parte("/word/footer1.xml", "footer");
    // Also closes the root element, which has no closing call of its own.
    x.writeEndDocument();
    return saida;
}

QByteArray Gravador::grava(QString *erro) {
    // First of all, because tables may already appear in the header.
    larguraUtil_ = twipsParaPixels(documento_.pagina.larguraUtil());
    QList<QPair<QString, QByteArray>> entradas;
    QByteArray corpoXml;
    Parte corpo(&corpoXml);
    // These two take rId1 and rId2 in the document's relationships; nothing in the text refers to
    // them, and readers find them by type.
    corpo.relacao(tipoDeRelacao("styles"), QStringLiteral("styles.xml"));
    corpo.relacao(tipoDeRelacao("settings"), QStringLiteral("settings.xml"));
    // The id is a pointer to the member, so the loop can fill in the field of whichever part it
    // has just written.
    const struct {
        QTextDocument *texto;
        const char *raiz;
        const char *nome;
        const char *tipo;
        QString *id;
    } partes[] = {
        {documento_.cabecalho(), "hdr", "header1.xml", "header", &idDoCabecalho_},
        {documento_.rodape(), "ftr", "footer1.xml", "footer", &idDoRodape_},
    };
    QList<QPair<QString, QByteArray>> cabecalhoERodape;
    for (const auto &item : partes) {
        // An empty header or footer gets no part, and its id stays empty.
        if (item.texto->isEmpty())
            continue;
        QByteArray xml;
        // A fresh part each time: its ids start again at rId1 and go to its own relationships
        // file, while the link to it is registered with the body.
        Parte parteXml(&xml);
        parte(item.texto, QLatin1String(item.raiz), parteXml, false);
        *item.id = corpo.relacao(tipoDeRelacao(item.tipo), QLatin1String(item.nome));
        cabecalhoERodape.append({QStringLiteral("word/") + QLatin1String(item.nome), xml});
        // A part without links or pictures needs no relationships file.
        if (!parteXml.relacoes.isEmpty())
            cabecalhoERodape.append(
                {QStringLiteral("word/_rels/") + QLatin1String(item.nome) + QStringLiteral(".rels"),
                 parteXml.relacoesXml()});
    }
    // After the loop, because the section written at the end of the body reads the two ids.
    parte(documento_.corpo(), QStringLiteral("document"), corpo, true);

    QByteArray raiz;
    {
        QXmlStreamWriter x(&raiz);
        x.writeStartDocument(QStringLiteral("1.0"), true);
        x.writeDefaultNamespace(RelacoesDoPacote);
        x.writeStartElement(RelacoesDoPacote, QStringLiteral("Relationships"));
        // The package's entry point: a reader starts here and follows the relationship to the main
        // document.
        x.writeEmptyElement(RelacoesDoPacote, QStringLiteral("Relationship"));
        x.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId1"));
        x.writeAttribute(QStringLiteral("Type"), tipoDeRelacao("officeDocument"));
        x.writeAttribute(QStringLiteral("Target"), QStringLiteral("word/document.xml"));
        x.writeEndDocument();
    }
    // By now every text has been walked, so the ids, relationships and pictures gathered on the
    // way are complete.
    entradas.append({QStringLiteral("[Content_Types].xml"), tiposDeConteudo()});
    entradas.append({QStringLiteral("_rels/.rels"), raiz});
    entradas.append({QStringLiteral("word/document.xml"), corpoXml});
    entradas.append({QStringLiteral("word/_rels/document.xml.rels"), corpo.relacoesXml()});
    entradas.append({QStringLiteral("word/styles.xml"), estilos()});
    entradas.append({QStringLiteral("word/settings.xml"), configuracoes()});
    entradas.append(cabecalhoERodape);
    // The names match the targets given to the relationships in escreveFigura().
    for (const auto &[nome, bytes] : midias_)
        entradas.append({QStringLiteral("word/media/") + nome, bytes});
    return criaZip(entradas, erro);
}

} // namespace

QByteArray gravaDocx(const Documento &documento, QString *erro) {
    // A new writer for each call, so nothing carries over from one document to the next.
    return Gravador(documento).grava(erro);
}

bool gravaArquivoDocx(const Documento &documento, const QString &caminho, QString *erro) {
    const QByteArray docx = gravaDocx(documento, erro);
    // Empty bytes mean the package could not be made; the file at the path is then not touched.
    return !docx.isEmpty() && gravaAtomicamente(caminho, docx, erro);
}

} // namespace Plataforma
