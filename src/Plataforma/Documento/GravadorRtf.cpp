/*
 * Turns a report document into RTF bytes and, on request, a file. A Gravador walks the header, the
 * footer and then the body, going from frame to table or paragraph, to run, to escaped text, and
 * appends to byte arrays. Fonts and colours get their numbers when a format first uses them, so
 * the text is produced before the font and colour tables, although those precede it in the output.
 * Properties are worked out once per format index and cached; the indexes belong to one
 * QTextDocument, so the caches are emptied between parts.
 */
#include "Plataforma/Documento/GravadorRtf.h"

#include "Plataforma/Documento/CodigosDePagina.h"
#include "Plataforma/Documento/EspacamentoDeLinhas.h"
#include "Plataforma/Documento/FormatosDeTabela.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"
#include "Plataforma/Documento/RtfTipos.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QBuffer>
#include <QHash>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace Plataforma {

namespace {

using Rtf::PropriedadeRecuoDaLinha;

int emTwips(double pixels) {
    return pixelsParaTwips(pixels);
}

// The digits follow the word directly and no delimiter is added: "\sl" with -240 gives "\sl-240".
// What the caller appends next must not be a digit or a letter; a backslash, a brace, a space or a
// semicolon ends the number.
void numero(QByteArray &saida, const char *palavra, qint64 valor) {
    saida.append(palavra);
    saida.append(QByteArray::number(valor));
}

// Holds the state of one write. The font and colour tables grow across header, footer and body,
// since the three share one pair of tables in the output; the format caches last for one part. The
// document is kept by reference and must outlive the object.
class Gravador {
public:
    explicit Gravador(const Documento &documento) : documento_(documento) {
        cores_.append(QColor()); // index 0: automatic
    }

    QByteArray grava();

private:
    // One step of escreveFrame: a table when `tabela` is set, otherwise the paragraph in `bloco`.
    struct Item {
        QTextBlock bloco;
        QTextTable *tabela = nullptr;
    };

    // A family that yields no usable name still needs an entry in the font table, so it becomes
    // Calibri. The lookup in fonte() runs on this final name, so two families that reduce to the
    // same name share one index.
    static QString nomeDaFonte(const QString &familia) {
        const QString nome = Rtf::nomeDeFonte(familia);
        return nome.isEmpty() ? QStringLiteral("Calibri") : nome;
    }

    int fonte(const QString &familia);
    int cor(const QColor &cor);
    void escreveTexto(QByteArray &saida, QStringView texto);
    // What a character format gives, worked out once per format of a part.
    struct FormatoGravado {
        QByteArray propriedades;
        // Link target; empty when the format is no link.
        QString vinculo;
        // True when the characters stand for a picture, hidden text or a field, so escreveObjeto
        // writes them and not escreveTexto.
        bool objeto = false;
    };
    const FormatoGravado &formatoGravado(int indice, const QTextFragment *fragmento, const QTextBlock *bloco);
    QByteArray props(const QTextCharFormat &formato, const QTextDocument *documento);
    QByteArray propsDeParagrafo(const QTextBlock &bloco, bool naTabela);
    void escreveFrame(QByteArray &saida, QTextFrame *frame, bool parNoUltimo);
    void escreveBloco(QByteArray &saida, const QTextBlock &bloco, bool naTabela, const char *fim);
    void escreveConteudoDoBloco(QByteArray &saida, const QTextBlock &bloco);
    void escreveObjeto(QByteArray &saida, const QTextCharFormat &formato, const QByteArray &propriedades,
                       const QTextDocument *documento);
    void escreveFigura(QByteArray &saida, const QTextImageFormat &formato, const QTextDocument *documento);
    void escreveTabela(QByteArray &saida, QTextTable *tabela);
    static void blocosDe(QTextFrame::iterator inicio, QTextFrame::iterator fim, QList<QTextBlock> &blocos);

    // A reference, not a copy: the document has to stay alive and unchanged during grava().
    const Documento &documento_;
    // Position in the list is the N of \fN; the hash finds it again by name.
    QStringList fontes_;
    QHash<QString, int> indiceDasFontes_;
    // Position in the list is the N of \cfN and its kin. Entry 0 is absent from the hash, so a
    // real black gets an index of its own, apart from automatic.
    QList<QColor> cores_;
    QHash<QRgb, int> indiceDasCores_;
    // The part being written: source of the default font, the indent width and the resources of
    // pictures. Set it, and clear both caches, before a part's first block.
    const QTextDocument *documentoAtual_ = nullptr;
    QHash<int, FormatoGravado> cacheDeCaractere_;
    QHash<qint64, QByteArray> cacheDeParagrafo_;
    // Text width of the page in pixels, set at the start of grava() because the column widths of
    // tables are worked out from it.
    double larguraUtil_ = 0;
};

// Returns the index of the font, adding it on first use. The first font asked for gets 0, the one
// \deff0 and \plain select, so props() can leave \f out for it.
int Gravador::fonte(const QString &familia) {
    const QString nome = nomeDaFonte(familia);
    const auto achada = indiceDasFontes_.constFind(nome);
    if (achada != indiceDasFontes_.constEnd())
        return *achada;
    fontes_.append(nome);
    indiceDasFontes_.insert(nome, int(fontes_.size()) - 1);
    return int(fontes_.size()) - 1;
}

int Gravador::cor(const QColor &cor) {
    // The alpha byte is masked off, as an RTF colour has just red, green and blue; colours that
    // differ in opacity alone share an entry.
    const QRgb rgb = cor.rgb() & 0xFFFFFF;
    const auto achada = indiceDasCores_.constFind(rgb);
    if (achada != indiceDasCores_.constEnd())
        return *achada;
    cores_.append(QColor::fromRgb(rgb));
    indiceDasCores_.insert(rgb, int(cores_.size()) - 1);
    return int(cores_.size()) - 1;
}

void Gravador::escreveTexto(QByteArray &saida, QStringView texto) {
    static const char hexa[] = "0123456789abcdef";
    // Written in place: no character takes more than 9 bytes ("\u-32768?").
    const qsizetype inicio = saida.size();
    saida.resize(inicio + texto.size() * 9);
    // The pointer goes into the buffer of `saida`, so nothing may append to or resize `saida`
    // until the final resize, which cuts the unused tail.
    char *d = saida.data() + inicio;
    const auto escreve = [&d](const char *trecho, int tamanho) {
        std::memcpy(d, trecho, tamanho);
        d += tamanho;
    };
    for (const QChar qc : texto) {
        const char16_t c = qc.unicode();
        if (c >= 0x20 && c < 0x7F) {
            if (c == '\\' || c == '{' || c == '}')
                *d++ = '\\';
            *d++ = char(c);
            continue;
        }
        switch (c) {
        case u'\t':
            // The space is part of the control word and is swallowed by the reader; without it,
            // "\tab" followed by "le" would read as the unknown word "\table".
            escreve("\\tab ", 5);
            continue;
        // Line separators inside a block are soft breaks, so they become \line: \par would split
        // the paragraph in two.
        case 0x2028:
        case 0x2029:
        case u'\n':
            escreve("\\line ", 6);
            continue;
        case 0x00A0:
            escreve("\\~", 2);
            continue;
        case 0x00AD:
            escreve("\\-", 2);
            continue;
        case 0x2011:
            escreve("\\_", 2);
            continue;
        // A placeholder for an object, which escreveObjeto writes from the format; as text it has
        // no content.
        case QChar::ObjectReplacementCharacter:
            continue;
        default:
            break;
        }
        // The remaining control characters have no meaning in RTF text and are dropped.
        if (c < 0x20 || c == 0x7F)
            continue;
        if (const unsigned char b = Rtf::byteWindows1252(c)) {
            const char escape[] = {'\\', '\'', hexa[b >> 4], hexa[b & 15]};
            escreve(escape, 4);
        } else {
            char numeral[16];
            const int tamanho = std::snprintf(numeral, sizeof numeral, "\\u%d?", int(qint16(c)));
            escreve(numeral, tamanho);
        }
    }
    saida.resize(d - saida.data());
}

// Character properties relative to \plain (font 0, 12 points, nothing on).
QByteArray Gravador::props(const QTextCharFormat &formato, const QTextDocument *documento) {
    QByteArray p;
    QString familia = formato.fontFamilies().toStringList().value(0);
    if (familia.isEmpty())
        familia = formato.stringProperty(QTextFormat::FontFamily); // set by Qt's HTML import
    if (familia.isEmpty())
        familia = documento->defaultFont().family();
    // Index 0 is what \plain already selects, so nothing is written for it. The call is still
    // needed then, as it registers the font.
    if (const int f = fonte(familia))
        numero(p, "\\f", f);
    double pontos = formato.fontPointSize();
    if (pontos <= 0)
        pontos = documento->defaultFont().pointSizeF();
    // \fs counts half-points: 10.5 points give \fs21. With no size in the format or in the default
    // font (a font set in pixels reports -1), 24 is taken, the 12 points of \plain, and no word is
    // written.
    const int meiosPontos = pontos > 0 ? int(std::lround(pontos * 2)) : 24;
    if (meiosPontos != 24)
        numero(p, "\\fs", meiosPontos);
    // RTF's \b is on or off, so weights from DemiBold up become bold and lighter ones are lost.
    if (formato.fontWeight() >= QFont::DemiBold)
        p.append("\\b");
    if (formato.fontItalic())
        p.append("\\i");
    switch (formato.underlineStyle()) {
    case QTextCharFormat::NoUnderline:
        break;
    case QTextCharFormat::DotLine:
        p.append("\\uld");
        break;
    // The three dashed styles share one word, and so do the two wavy ones below; any style not
    // named here falls back to a plain underline.
    case QTextCharFormat::DashUnderline:
    case QTextCharFormat::DashDotLine:
    case QTextCharFormat::DashDotDotLine:
        p.append("\\uldash");
        break;
    case QTextCharFormat::WaveUnderline:
    case QTextCharFormat::SpellCheckUnderline:
        p.append("\\ulwave");
        break;
    default:
        p.append("\\ul");
        break;
    }
    if (formato.fontStrikeOut())
        p.append("\\strike");
    if (formato.fontCapitalization() == QFont::AllUppercase)
        p.append("\\caps");
    else if (formato.fontCapitalization() == QFont::SmallCaps)
        p.append("\\scaps");
    // NoBrush means that no colour was set: the text stays on the automatic colour, which is not
    // the same as an explicit black.
    if (formato.foreground().style() != Qt::NoBrush)
        numero(p, "\\cf", cor(formato.foreground().color()));
    if (formato.background().style() != Qt::NoBrush)
        numero(p, "\\chcbpat", cor(formato.background().color()));
    if (formato.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        p.append("\\super");
    else if (formato.verticalAlignment() == QTextCharFormat::AlignSubScript)
        p.append("\\sub");
    return p;
}

// Looks the format up by its index and works it out on a miss, from the fragment or, when that is
// null, from the block; one of the two must be given. Fragments and paragraph marks can share
// entries because both indexes point into the same format list of the document. The reference
// points into the hash: do not keep it across another call or a clear.
const Gravador::FormatoGravado &Gravador::formatoGravado(int indice, const QTextFragment *fragmento,
                                                         const QTextBlock *bloco) {
    auto achado = cacheDeCaractere_.find(indice);
    if (achado == cacheDeCaractere_.end()) {
        const QTextCharFormat formato = fragmento ? fragmento->charFormat() : bloco->charFormat();
        FormatoGravado gravado;
        gravado.propriedades = props(formato, documentoAtual_);
        if (formato.isAnchor())
            gravado.vinculo = formato.anchorHref();
        gravado.objeto = formato.isImageFormat() || formato.objectType() != QTextFormat::NoObject;
        achado = cacheDeCaractere_.insert(indice, gravado);
    }
    return *achado;
}

// A run: its own group, its properties relative to \plain.
void abreGrupo(QByteArray &saida, const QByteArray &propriedades) {
    // Leaves the group open: the caller appends the closing brace. The space ends the last control
    // word so that the text is not read as part of it; with no properties it would itself show up
    // as text, hence the test.
    saida.append('{');
    saida.append(propriedades);
    if (!propriedades.isEmpty())
        saida.append(' ');
}

QByteArray Gravador::propsDeParagrafo(const QTextBlock &bloco, bool naTabela) {
    // The same block format is written differently in a cell, so the low bit of the key holds
    // `naTabela`: format 5 has key 10 outside a table and 11 inside.
    const qint64 chave = (qint64(bloco.blockFormatIndex()) << 1) | naTabela;
    const auto achado = cacheDeParagrafo_.constFind(chave);
    if (achado != cacheDeParagrafo_.constEnd())
        return *achado;
    const QTextBlockFormat formato = bloco.blockFormat();
    // \pard and \plain clear what the previous paragraph left on, which is why the zero values
    // below can be left out.
    QByteArray p("\\pard\\plain");
    if (naTabela)
        p.append("\\intbl");
    const Qt::Alignment alinhamento = formato.alignment() & Qt::AlignHorizontal_Mask;
    if (alinhamento & Qt::AlignJustify)
        p.append("\\qj");
    else if (alinhamento & Qt::AlignHCenter)
        p.append("\\qc");
    else if (alinhamento & Qt::AlignRight)
        p.append("\\qr");
    else
        p.append("\\ql");
    // The indent level adds to the left margin: level 2 with an indent width of 40 and a margin of
    // 10 gives 90 pixels before the conversion.
    const double recuo = formato.leftMargin() + formato.indent() * documentoAtual_->indentWidth();
    if (const int li = emTwips(recuo))
        numero(p, "\\li", li);
    if (const int ri = emTwips(formato.rightMargin()))
        numero(p, "\\ri", ri);
    if (const int fi = emTwips(formato.textIndent()))
        numero(p, "\\fi", fi);
    if (const int sb = emTwips(espacoAntesDe(formato)))
        numero(p, "\\sb", sb);
    if (const int sa = emTwips(formato.bottomMargin()))
        numero(p, "\\sa", sa);
    // The paragraph's rule, as it was read: \slN alone is "at least".
    const EspacamentoDeLinha espacamento = espacamentoDe(formato);
    // The sign and \slmult1 tell the rules apart. With a value of 360, Multipla gives
    // \sl360\slmult1 (one and a half lines, in 240ths), PeloMenos \sl360 and Exata \sl-360.
    switch (espacamento.regra) {
    case RegraDeLinha::Multipla:
        numero(p, "\\sl", espacamento.valor);
        p.append("\\slmult1");
        break;
    case RegraDeLinha::PeloMenos:
        numero(p, "\\sl", espacamento.valor);
        break;
    case RegraDeLinha::Exata:
        numero(p, "\\sl", -espacamento.valor);
        break;
    case RegraDeLinha::Simples:
        break;
    }
    // The kind of a tab has to come before its \tx, as it applies to the next position; a left tab
    // has no kind word.
    for (const QTextOption::Tab &tab : formato.tabPositions()) {
        if (tab.type == QTextOption::CenterTab)
            p.append("\\tqc");
        else if (tab.type == QTextOption::RightTab)
            p.append("\\tqr");
        else if (tab.type == QTextOption::DelimiterTab)
            p.append("\\tqdec");
        numero(p, "\\tx", emTwips(tab.position));
    }
    // Page flow words are written outside tables only; this is one reason the cache key carries
    // `naTabela`.
    if (temQuebraDePaginaAntes(formato) && !naTabela)
        p.append("\\pagebb");
    if (mantemComOProximo(formato) && !naTabela)
        p.append("\\keepn");
    if (controlaViuvasEOrfas(formato) && !naTabela)
        p.append("\\widctlpar");
    if (ehLinhaHorizontal(formato)) {
        p.append("\\brdrb\\brdrs\\brdrw15");
        const QColor corDaLinha = formato.property(PropriedadeCorDaLinha).value<QColor>();
        if (corDaLinha.isValid())
            numero(p, "\\brdrcf", cor(corDaLinha));
    }
    // Ends the last control word, so that whatever the paragraph starts with is not joined to it.
    p.append(' ');
    cacheDeParagrafo_.insert(chave, p);
    return p;
}

// Writes one object, chosen by its format: picture, hidden text as a \v group, or page field. A
// format that is none of these writes nothing.
void Gravador::escreveObjeto(QByteArray &saida, const QTextCharFormat &formato,
                             const QByteArray &propriedades, const QTextDocument *documento) {
    if (formato.isImageFormat()) {
        escreveFigura(saida, formato.toImageFormat(), documento);
    } else if (ehTextoOculto(formato)) {
        saida.append("{\\v");
        saida.append(propriedades);
        saida.append(' ');
        escreveTexto(saida, textoOculto(formato));
        saida.append('}');
    } else if (ehCampo(formato)) {
        // The two closing braces end the run opened by abreGrupo and the \fldinst group. A page
        // field without properties showing 3 comes out as {\field{\*\fldinst {PAGE }}{\fldrslt
        // {3}}}; the result is what a reader shows until it updates the field.
        const char *instrucao = tipoDeCampo(formato) == TipoDeCampo::Pagina ? "PAGE }}" : "NUMPAGES }}";
        saida.append("{\\field{\\*\\fldinst ");
        abreGrupo(saida, propriedades);
        saida.append(instrucao);
        saida.append("{\\fldrslt ");
        abreGrupo(saida, propriedades);
        escreveTexto(saida, textoDoCampo(documento, formato));
        saida.append("}}}");
    }
}

void Gravador::escreveFigura(QByteArray &saida, const QTextImageFormat &formato,
                             const QTextDocument *documento) {
    // The decoded picture is needed even when its file is copied as it is, for the pixel size; one
    // that cannot be decoded is left out whole.
    const QImage imagem = imagemDaFigura(documento, formato);
    if (imagem.isNull())
        return;
    QByteArray arquivo = arquivoDaFigura(documento, formato);
    const char *tipo = nullptr;
    // The format is told by the first bytes of the data. PNG and JPEG are embedded unchanged,
    // without a second compression; anything else is saved again as PNG from the decoded picture.
    if (arquivo.startsWith("\x89PNG\r\n\x1a\n"))
        tipo = "\\pngblip";
    else if (arquivo.startsWith("\xFF\xD8\xFF"))
        tipo = "\\jpegblip";
    if (!tipo) {
        arquivo.clear();
        QBuffer buffer(&arquivo);
        buffer.open(QIODevice::WriteOnly);
        imagem.save(&buffer, "PNG");
        tipo = "\\pngblip";
    }
    // The size to show, in pixels, goes to the \picwgoal and \pichgoal pair in twips, while \picw
    // and \pich keep the picture's own pixels. A side without a size in the format takes the pixel
    // count.
    const double largura = formato.width() > 0 ? formato.width() : imagem.width();
    const double altura = formato.height() > 0 ? formato.height() : imagem.height();
    saida.append("{\\pict");
    saida.append(tipo);
    numero(saida, "\\picw", imagem.width());
    numero(saida, "\\pich", imagem.height());
    numero(saida, "\\picwgoal", emTwips(largura));
    numero(saida, "\\pichgoal", emTwips(altura));
    saida.append('\n');
    static const char hexa[] = "0123456789abcdef";
    const qsizetype inicio = saida.size();
    // Room for two digits per byte and a line break after each 64 bytes, with one to spare: 100
    // bytes reserve 202 and use 201. The resize after the loop cuts the rest, so the writes
    // through `destino` must stay within this sum.
    saida.resize(inicio + arquivo.size() * 2 + arquivo.size() / 64 + 1);
    char *destino = saida.data() + inicio;
    for (qsizetype i = 0; i < arquivo.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(arquivo[i]);
        *destino++ = hexa[b >> 4];
        *destino++ = hexa[b & 15];
        if (i % 64 == 63)
            *destino++ = '\n';
    }
    saida.resize(destino - saida.data());
    saida.append('}');
}

// Runs whose formats differ only in what RTF does not keep (a font the
// document's own, given or not) are written as one: read back, they are one
// run, and written again must give the same bytes.
void Gravador::escreveConteudoDoBloco(QByteArray &saida, const QTextBlock &bloco) {
    // The link whose field is open; empty when there is none.
    QString vinculo;
    QByteArray trechoAberto; // the properties of the run whose group is open
    bool temTrechoAberto = false;
    const auto fechaTrecho = [&] {
        if (temTrechoAberto)
            saida.append('}');
        temTrechoAberto = false;
    };
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragmento = it.fragment();
        const FormatoGravado &gravado = formatoGravado(fragmento.charFormatIndex(), &fragmento, nullptr);
        const QString &alvo = gravado.vinculo;
        // Only the written properties are compared, not the format indexes. An object never joins
        // an open run, since it needs groups of its own.
        if (temTrechoAberto && !gravado.objeto && alvo == vinculo && gravado.propriedades == trechoAberto) {
            escreveTexto(saida, fragmento.text());
            continue;
        }
        // The run has to be closed before the link: its group lies inside \fldrslt, and the braces
        // would otherwise pair up wrongly.
        fechaTrecho();
        if (alvo != vinculo) {
            // Closes \fldrslt and the \field around it. Neighbouring fragments with the same
            // target stay in one field, even when their formatting differs.
            if (!vinculo.isEmpty())
                saida.append("}}");
            if (!alvo.isEmpty()) {
                saida.append("{\\field{\\*\\fldinst {HYPERLINK \"");
                // Quotes and backslashes would end the field's argument.
                escreveTexto(
                    saida,
                    QString(alvo).replace(u'"', QLatin1String("%22")).replace(u'\\', QLatin1String("%5C")));
                saida.append("\" }}{\\fldrslt ");
            }
            vinculo = alvo;
        }
        const QByteArray &propriedades = gravado.propriedades;
        const QString texto = fragmento.text();
        if (gravado.objeto) {
            const QTextCharFormat formato = fragmento.charFormat();
            // Equal objects side by side arrive as one fragment with a placeholder character for
            // each, so two page numbers in a row are text of length 2 and must be written twice.
            for (qsizetype i = 0; i < texto.size(); ++i)
                escreveObjeto(saida, formato, propriedades, documentoAtual_);
            continue;
        }
        abreGrupo(saida, propriedades);
        escreveTexto(saida, texto);
        trechoAberto = propriedades;
        temTrechoAberto = true;
    }
    fechaTrecho();
    if (!vinculo.isEmpty())
        saida.append("}}");
}

// `fim` is what ends the paragraph: \par, \cell or a bare line break. It must begin with something
// that is no letter or digit, because the properties of the paragraph mark come right before it
// without a delimiter.
void Gravador::escreveBloco(QByteArray &saida, const QTextBlock &bloco, bool naTabela, const char *fim) {
    saida.append(propsDeParagrafo(bloco, naTabela));
    escreveConteudoDoBloco(saida, bloco);
    // The paragraph mark's own format (it sets the height of an empty line).
    saida.append(formatoGravado(bloco.charFormatIndex(), nullptr, &bloco).propriedades);
    saida.append(fim);
}

// Gathers the blocks of a range in reading order, going down into any inner frame.
void Gravador::blocosDe(QTextFrame::iterator inicio, QTextFrame::iterator fim, QList<QTextBlock> &blocos) {
    for (auto it = inicio; it != fim; ++it) {
        if (QTextFrame *frame = it.currentFrame())
            blocosDe(frame->begin(), frame->end(), blocos); // nested tables are written as paragraphs
        else
            blocos.append(it.currentBlock());
    }
}

// Writes each row as its definition (\trowd, then the properties of each cell ending in \cellx)
// followed by the contents, each ending in \cell. Both loops run over the same `celulas`, since
// the number of \cellx and of \cell must agree.
void Gravador::escreveTabela(QByteArray &saida, QTextTable *tabela) {
    const QTextTableFormat formato = tabela->format();
    const int linhas = tabela->rows();
    const int colunas = tabela->columns();
    const QList<int> larguras = largurasDasColunasEmTwips(formato, colunas, larguraUtil_);
    const int recuo =
        formato.hasProperty(PropriedadeRecuoDaLinha) ? formato.intProperty(PropriedadeRecuoDaLinha) : 0;
    const int espacamento = emTwips(formato.cellPadding());
    // The right edge of every column, within what a reader takes.
    QList<qint64> bordas;
    // \cellx takes a position, not a width: an indent of 100 with columns of 2000 and 3000 gives
    // 2100 and 5100. The sum is 64-bit and capped at the limit, so very wide columns cannot
    // overflow it.
    qint64 borda = recuo;
    for (const int largura : larguras) {
        borda = std::min<qint64>(borda + largura, Rtf::LimiteDasCelulas);
        bordas.append(borda);
    }

    for (int l = 0; l < linhas; ++l) {
        saida.append("\\trowd");
        numero(saida, "\\trgaph", espacamento);
        numero(saida, "\\trleft", recuo);
        const Qt::Alignment alinhamento = formato.alignment() & Qt::AlignHorizontal_Mask;
        if (alinhamento & Qt::AlignHCenter)
            saida.append("\\trqc");
        else if (alinhamento & Qt::AlignRight)
            saida.append("\\trqr");
        // The row's cells, each to the right edge of the columns it spans;
        // the empty cells where the row ends before the table's edge are
        // left out.
        QList<QTextTableCell> celulas;
        for (int c = 0; c < colunas;) {
            const QTextTableCell celula = tabela->cellAt(l, c);
            celulas.append(celula);
            // Jumps past the columns the cell covers. With three columns and a first cell spanning
            // two, c goes 0, 2, 3, and the cells end at bordas[1] and bordas[2]. The minimum of 1
            // keeps the loop moving.
            c = celula.column() + std::max(celula.columnSpan(), 1);
        }
        // At least one cell stays, as a row needs one.
        while (celulas.size() > 1 && celulaForaDaLinha(celulas.last()))
            celulas.removeLast();
        for (const QTextTableCell &celula : std::as_const(celulas)) {
            // cellAt returns the same cell for all the rows it spans. In its first row it starts
            // the vertical merge; in the rows below, where its own row is less than `l`, it
            // continues it.
            if (celula.row() == l && celula.rowSpan() > 1)
                saida.append("\\clvmgf");
            else if (celula.row() < l)
                saida.append("\\clvmrg");
            const QTextTableCellFormat fc = celula.format().toTableCellFormat();
            const struct {
                const char *palavra;
                double largura;
                QBrush pincel;
            } lados[] = {{"\\clbrdrt", fc.topBorder(), fc.topBorderBrush()},
                         {"\\clbrdrl", fc.leftBorder(), fc.leftBorderBrush()},
                         {"\\clbrdrb", fc.bottomBorder(), fc.bottomBorderBrush()},
                         {"\\clbrdrr", fc.rightBorder(), fc.rightBorderBrush()}};
            for (const auto &lado : lados) {
                if (lado.largura <= 0)
                    continue;
                saida.append(lado.palavra);
                saida.append("\\brdrs");
                // A border too thin to reach one twip is still written with width 1, so that it
                // does not vanish.
                numero(saida, "\\brdrw", std::max(emTwips(lado.largura), 1));
                numero(saida, "\\brdrcf",
                       cor(lado.pincel.style() != Qt::NoBrush ? lado.pincel.color() : QColor(Qt::black)));
            }
            if (fc.background().style() != Qt::NoBrush)
                numero(saida, "\\clcbpat", cor(fc.background().color()));
            if (fc.verticalAlignment() == QTextCharFormat::AlignMiddle)
                saida.append("\\clvertalc");
            else if (fc.verticalAlignment() == QTextCharFormat::AlignBottom)
                saida.append("\\clvertalb");
            numero(saida, "\\cellx", bordas[celula.column() + std::max(celula.columnSpan(), 1) - 1]);
        }
        saida.append('\n');
        for (const QTextTableCell &celula : std::as_const(celulas)) {
            // The lower rows of a vertical merge still need their \cell, but empty: the contents
            // were written in the first row and would otherwise be repeated.
            if (celula.row() != l) {
                saida.append("\\pard\\plain\\intbl \\cell ");
                continue;
            }
            QList<QTextBlock> blocos;
            blocosDe(celula.begin(), celula.end(), blocos);
            // \cell also ends the last paragraph of the cell; a \par before it would add an empty
            // one.
            for (qsizetype i = 0; i < blocos.size(); ++i)
                escreveBloco(saida, blocos.at(i), true, i + 1 < blocos.size() ? "\\par\n" : "\\cell\n");
        }
        saida.append("\\row\n");
    }
}

// Lists the content first, so that the last item is known when the endings are chosen. Frames that
// are not tables are flattened into their paragraphs. `parNoUltimo` asks for \par after the last
// paragraph too, as in headers and footers; the body ends without it.
void Gravador::escreveFrame(QByteArray &saida, QTextFrame *raiz, bool parNoUltimo) {
    QList<Item> itens;
    for (auto it = raiz->begin(); it != raiz->end(); ++it) {
        if (QTextFrame *frame = it.currentFrame()) {
            if (auto *tabela = qobject_cast<QTextTable *>(frame)) {
                itens.append(Item{{}, tabela});
            } else {
                QList<QTextBlock> blocos;
                blocosDe(frame->begin(), frame->end(), blocos);
                for (const QTextBlock &bloco : blocos)
                    itens.append(Item{bloco, nullptr});
            }
        } else {
            itens.append(Item{it.currentBlock(), nullptr});
        }
    }
    for (qsizetype i = 0; i < itens.size(); ++i) {
        const Item &item = itens.at(i);
        if (item.tabela) {
            escreveTabela(saida, item.tabela);
            continue;
        }
        const bool ultimo = i + 1 == itens.size();
        // Structural paragraphs belong to the document's layout and have no counterpart in the
        // output.
        if (ehParagrafoEstrutural(item.bloco))
            continue;
        escreveBloco(saida, item.bloco, false, ultimo && !parNoUltimo ? "\n" : "\\par\n");
    }
}

// Order matters here: the page width first, then the parts, and the tables after them, once all
// fonts and colours in use are known. Header and footer come before the body in the output too.
QByteArray Gravador::grava() {
    const ConfiguracaoDePagina &pagina = documento_.pagina;
    larguraUtil_ = twipsParaPixels(pagina.larguraUtil());

    QByteArray corpo;
    corpo.reserve(documento_.corpo()->characterCount() * 2 + 4096);
    QByteArray cabecalhoERodape;
    const struct {
        QTextDocument *documento;
        const char *grupo;
    } partes[] = {{documento_.cabecalho(), "{\\header "}, {documento_.rodape(), "{\\footer "}};
    for (const auto &parte : partes) {
        // An empty header or footer gets no group at all.
        if (parte.documento->isEmpty())
            continue;
        documentoAtual_ = parte.documento;
        cacheDeCaractere_.clear();
        cacheDeParagrafo_.clear();
        cabecalhoERodape.append(parte.grupo);
        escreveFrame(cabecalhoERodape, parte.documento->rootFrame(), true);
        cabecalhoERodape.append("}\n");
    }
    // Format indexes start afresh in each QTextDocument: without the clearing, index 3 of the body
    // could return what index 3 of the footer left behind.
    documentoAtual_ = documento_.corpo();
    cacheDeCaractere_.clear();
    cacheDeParagrafo_.clear();
    escreveFrame(corpo, documento_.corpo()->rootFrame(), false);

    QByteArray rtf;
    rtf.reserve(corpo.size() + cabecalhoERodape.size() + 1024);
    rtf.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1");
    const double tabulacao = documento_.corpo()->defaultTextOption().tabStopDistance();
    if (tabulacao > 0)
        numero(rtf, "\\deftab", emTwips(tabulacao));
    // \deff0 points to entry 0, so the table needs one even when no text asked for a font.
    if (fontes_.isEmpty())
        fonte(documento_.corpo()->defaultFont().family());
    rtf.append("\n{\\fonttbl");
    for (qsizetype i = 0; i < fontes_.size(); ++i) {
        numero(rtf, "{\\f", i);
        rtf.append("\\fnil\\fcharset0 ");
        // The name goes through the same escaping as text, so accented names stay within 7-bit
        // RTF; the semicolon ends the entry.
        escreveTexto(rtf, fontes_.at(i));
        rtf.append(";}");
    }
    // The lone semicolon is the empty entry 0, the automatic colour. The loop therefore starts at
    // 1, which keeps the positions equal to the indexes given out by cor().
    rtf.append("}\n{\\colortbl;");
    for (qsizetype i = 1; i < cores_.size(); ++i) {
        const QColor &c = cores_.at(i);
        numero(rtf, "\\red", c.red());
        numero(rtf, "\\green", c.green());
        numero(rtf, "\\blue", c.blue());
        rtf.append(';');
    }
    rtf.append("}\n");
    numero(rtf, "\\paperw", pagina.larguraDoPapel);
    numero(rtf, "\\paperh", pagina.alturaDoPapel);
    numero(rtf, "\\margl", pagina.margemEsquerda);
    numero(rtf, "\\margr", pagina.margemDireita);
    numero(rtf, "\\margt", pagina.margemSuperior);
    numero(rtf, "\\margb", pagina.margemInferior);
    numero(rtf, "\\headery", pagina.distanciaDoCabecalho);
    numero(rtf, "\\footery", pagina.distanciaDoRodape);
    rtf.append("\n");
    rtf.append(cabecalhoERodape);
    rtf.append(corpo);
    rtf.append("}\n");
    return rtf;
}

} // namespace

// Each call has its own Gravador, so font and colour indexes start from zero and the same document
// gives the same tables.
QByteArray gravaRtf(const Documento &documento) {
    return Gravador(documento).grava();
}

bool gravaArquivoRtf(const Documento &documento, const QString &caminho, QString *erro) {
    // The whole RTF is built in memory before the writing starts; the result and `erro` come from
    // the file helper.
    return gravaSemSeguirLigacoes(caminho, gravaRtf(documento), {}, erro);
}

} // namespace Plataforma
