/*
 * Turns WordprocessingML content into calls on the text builder. leBlocos walks the blocks;
 * leParagrafo resolves a paragraph's format and hands its children to leElemento and leRun, which
 * send text, fields, pictures and breaks to construtor_. A paragraph's end waits in fimPendente_
 * until the next one starts, and open complex fields sit on the campos_ stack, across runs and
 * paragraphs, deciding what text shows. All handlers share one stream, so each must leave the
 * reader at the end of its own element. leSecao also runs before the build, when construtor_ is
 * not yet set.
 */
#include "Plataforma/Documento/EspacamentoDeLinhas.h"
#include "Plataforma/Documento/LeitorDocxLeitor.h"

#include "Plataforma/Documento/FormatosDeTabela.h"
#include "Plataforma/Documento/LeitorDocxXml.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"

#include <QRegularExpression>

#include <algorithm>

namespace Plataforma::Docx {

// ---------------------------------------------------------------------------
// Formats.

PropsRun Leitor::runDoParagrafo(const PropsPar &direto, const PropsRun &marca, FormatoDeParagrafo &resultado,
                                QString *marcaDeLista) {
    // Properties are layered from weakest to strongest: document defaults, the style chain, the
    // list level, then the paragraph's own. The returned run properties stop at the styles and are
    // the base for the paragraph's runs.
    PropsPar par = estilos_.paragrafoPadrao;
    PropsRun run = estilos_.runPadrao;
    const QString estilo = direto.estilo.value_or(estilos_.paragrafoNormal);
    for (const Estilo *e : estilos_.cadeia(estilo)) {
        par.aplica(e->paragrafo);
        run.aplica(e->run);
    }
    // List 0 means no list, so a direct 0 takes a paragraph out of the list its style gives it:
    // with 3 in the style and 0 here, the result is 0 and no marker is made.
    const int lista = direto.lista.value_or(par.lista.value_or(0));
    if (marcaDeLista && lista > 0) {
        // The list level's indent, under the paragraph's own.
        PropsPar doNivel;
        *marcaDeLista =
            Docx::marcaDeLista(listas_, lista, direto.nivel.value_or(par.nivel.value_or(0)), doNivel);
        par.aplica(doNivel);
    }
    par.aplica(direto);

    QTextBlockFormat &formato = resultado.formato;
    static constexpr Qt::Alignment alinhamentos[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                                     Qt::AlignJustify};
    formato.setAlignment(alinhamentos[std::clamp(par.alinhamento.value_or(0), 0, 3)]);
    // A non-zero value_or(0) shows that the optional holds a value, which allows the dereference.
    // Zero leaves the property unset: a direct 0 over a style's 200 twips gives no margin.
    if (par.esquerda.value_or(0))
        formato.setLeftMargin(twipsParaPixels(*par.esquerda));
    if (par.direita.value_or(0))
        formato.setRightMargin(twipsParaPixels(*par.direita));
    if (par.primeira.value_or(0))
        formato.setTextIndent(twipsParaPixels(*par.primeira));
    if (par.antes.value_or(0))
        formato.setTopMargin(twipsParaPixels(*par.antes));
    if (par.depois.value_or(0))
        formato.setBottomMargin(twipsParaPixels(*par.depois));
    // w:line in 240ths of single spacing ("auto"), or twips at least or exactly.
    if (par.linha && *par.linha > 0) {
        // A value of 360 is one and a half lines under rule 0 and exactly 18 points under rule 2;
        // the clamp keeps the index inside the table.
        static constexpr RegraDeLinha regras[] = {RegraDeLinha::Multipla, RegraDeLinha::PeloMenos,
                                                  RegraDeLinha::Exata};
        defineEspacamento(formato, {regras[std::clamp(par.regra.value_or(0), 0, 2)], *par.linha});
    } else {
        // Set even when the file says nothing, since executa suspends the automatic line
        // adjustment during the read.
        defineEspacamento(formato, {});
    }
    if (!par.tabulacoes.isEmpty()) {
        QList<QTextOption::Tab> tabulacoes;
        for (const Tabulacao &t : par.tabulacoes)
            tabulacoes.append(tabulacaoDoQt(t.posicao, t.tipo));
        formato.setTabPositions(tabulacoes);
    }
    if (par.quebraAntes.value_or(false))
        formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    defineMantemComOProximo(formato, par.mantemComOProximo.value_or(false));
    // Where nothing says, Word and LibreOffice control widows in DOCX.
    defineControleDeViuvasEOrfas(formato, par.controleDeViuvas.value_or(true));
    // Only one border is kept: the bottom one if it has a width, otherwise the top one. A bottom
    // of 0 with a top of 4 eighths gives the top border, half a point wide.
    const std::optional<Borda> borda =
        par.bordaInferior && par.bordaInferior->oitavos > 0 ? par.bordaInferior : par.bordaSuperior;
    resultado.comBorda = borda && borda->oitavos > 0;
    if (resultado.comBorda)
        resultado.corDaBorda = borda->cor;

    // The mark's own properties go into a copy, so that a bold paragraph mark does not make the
    // paragraph's text bold.
    PropsRun daMarca = run;
    daMarca.aplica(marca);
    resultado.marca = formatoDeCaractere(daMarca);
    return run;
}

QTextCharFormat Leitor::formatoDeCaractere(const PropsRun &r) const {
    QTextCharFormat formato;
    QString familia = r.fonte.value_or(QString());
    if (familia.isEmpty() && r.fonteDoTema)
        familia =
            r.fonteDoTema->startsWith(QLatin1String("major")) ? estilos_.fonteMaior : estilos_.fonteMenor;
    if (familia.isEmpty())
        familia = QStringLiteral("Times New Roman");
    formato.setFontFamilies({familia});
    // Sizes are in half-points: 21 gives 10.5 points, and 20, for 10 points, stands in when none
    // is given.
    formato.setFontPointSize(r.meiosPontos.value_or(20) / 2.0);
    if (r.negrito.value_or(false))
        formato.setFontWeight(QFont::Bold);
    if (r.italico.value_or(false))
        formato.setFontItalic(true);
    if (r.sublinhado.value_or(0))
        formato.setUnderlineStyle(QTextCharFormat::UnderlineStyle(*r.sublinhado));
    if (r.tachado.value_or(false))
        formato.setFontStrikeOut(true);
    if (r.maiusculas.value_or(false))
        formato.setFontCapitalization(QFont::AllUppercase);
    else if (r.versaletes.value_or(false))
        formato.setFontCapitalization(QFont::SmallCaps);
    if (r.cor && r.cor->isValid())
        formato.setForeground(*r.cor);
    // A highlight takes precedence over shading, because a character format has a single
    // background.
    if (r.realce && r.realce->isValid())
        formato.setBackground(*r.realce);
    else if (r.fundo && r.fundo->isValid())
        formato.setBackground(*r.fundo);
    if (r.vertical.value_or(0) == 1)
        formato.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (r.vertical.value_or(0) == 2)
        formato.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return formato;
}

// ---------------------------------------------------------------------------
// Content.

void Leitor::encerraParagrafoPendente() {
    // The end is sent only once something follows, which leaves the part's last paragraph for
    // leParte to finish.
    if (fimPendente_) {
        construtor_->fimDeParagrafo(*fimPendente_);
        fimPendente_.reset();
    }
}

// Text shows unless it is a field's instruction or the result of a field
// that is drawn as a field object.
bool Leitor::mostraTexto(qsizetype campos) const {
    // `campos` is how many fields to look at, counted from the outermost; a negative number means
    // all open ones. Past its separator, a PAGE field has a type and hides its stored "1", while a
    // HYPERLINK has none and lets its text through. One hiding field is enough to hide everything
    // nested in it.
    if (campos < 0)
        campos = campos_.size();
    for (qsizetype i = 0; i < campos; ++i)
        if (!campos_.at(i).separado || campos_.at(i).tipo)
            return false;
    return true;
}

QString Leitor::vinculoAtual(const Contexto &contexto) const {
    // The innermost field with a link wins over outer ones and over an enclosing hyperlink
    // element. A field still reading its instruction has no link yet.
    for (auto campo = campos_.crbegin(); campo != campos_.crend(); ++campo)
        if (!campo->vinculo.isEmpty())
            return campo->vinculo;
    return contexto.vinculo;
}

namespace {

// What a field instruction asks for: PAGE, NUMPAGES, a link, or other.
void classificaCampo(const QString &instrucao, std::optional<TipoDeCampo> &tipo, QString &vinculo) {
    // Collapsing the white space first makes the name the first word, so "  page  \* MERGEFORMAT"
    // is still found as PAGE.
    const QString limpa = instrucao.simplified();
    const QString nome = limpa.section(u' ', 0, 0).toUpper();
    if (nome == QLatin1String("PAGE")) {
        tipo = TipoDeCampo::Pagina;
    } else if (nome == QLatin1String("NUMPAGES") || nome == QLatin1String("SECTIONPAGES")) {
        tipo = TipoDeCampo::TotalDePaginas;
    } else if (nome == QLatin1String("HYPERLINK")) {
        static const QRegularExpression argumentos(
            QStringLiteral("(\\\\l\\s+)?\"([^\"]*)\"|(\\\\l\\s+)?(\\S+)"));
        // The first argument that is not a switch is the target. For HYPERLINK \l "cap2" the
        // expression takes the switch and its value together and gives "#cap2", a place in the
        // document; a lone \h is matched as a word and passed over.
        auto it = argumentos.globalMatch(limpa.mid(nome.size()));
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QString valor = m.captured(2).isEmpty() ? m.captured(4) : m.captured(2);
            if (valor.startsWith(u'\\'))
                continue;
            vinculo = (!m.captured(1).isEmpty() || !m.captured(3).isEmpty()) ? u'#' + valor : valor;
            break;
        }
    }
}

} // namespace

void Leitor::separaCampo(const QTextCharFormat &formato, bool naTabela) {
    Campo &campo = campos_.last();
    // A field is classified once. Callers make sure that campos_ is not empty before they come
    // here, as last() needs an element.
    if (campo.separado)
        return;
    campo.separado = true;
    classificaCampo(campo.instrucao, campo.tipo, campo.vinculo);
    // Only the enclosing fields are asked: this one now has a type and would otherwise hide
    // itself.
    if (campo.tipo && mostraTexto(campos_.size() - 1)) {
        construtor_->campo(*campo.tipo, formato, naTabela);
        campo.emitido = true;
    }
}

void Leitor::leFigura(QXmlStreamReader &xml, const QTextCharFormat &formato, bool naTabela) {
    // Inline and floating DrawingML pictures (wp:extent, a:blip) and VML
    // ones (v:shape style, v:imagedata): all are placed in the text.
    QSizeF tamanho;
    QString id;
    const int nivel = 1;
    // The reader stands on the start tag of the drawing, hence depth 1; the loop stops when that
    // element's own end tag brings it to 0.
    int profundidade = nivel;
    while (profundidade > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --profundidade;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++profundidade;
        const QStringView nome = xml.name();
        if (nome == QLatin1String("extent") && tamanho.isEmpty()) {
            const double cx = atributo(xml, QLatin1StringView("cx")).toDouble();
            const double cy = atributo(xml, QLatin1StringView("cy")).toDouble();
            // Extents are in EMU, 914400 to the inch, so 9525 make one pixel at 96 per inch:
            // 1905000 becomes 200 pixels. The first usable extent is kept.
            tamanho = QSizeF(cx / 9525.0, cy / 9525.0);
        } else if ((nome == QLatin1String("blip") || nome == QLatin1String("imagedata")) && id.isEmpty()) {
            id = atributo(xml, QLatin1StringView(nome == QLatin1String("blip") ? "embed" : "id")).toString();
        } else if (nome == QLatin1String("shape") && tamanho.isEmpty()) {
            // VML gives the size as CSS text, such as "width:120pt;height:90pt". A number without
            // a unit is read as points, pixels are taken as they are, and the size counts only if
            // both measures are positive.
            static const QRegularExpression medida(
                QStringLiteral("(width|height)\\s*:\\s*([0-9.]+)(pt|in|cm|mm|px)?"));
            double largura = 0;
            double altura = 0;
            auto it = medida.globalMatch(atributo(xml, QLatin1StringView("style")).toString());
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                const double emPixels =
                    twipsParaPixels(twips(m.captured(2) + (m.captured(3) == QLatin1String("px") ? QString()
                                                           : m.captured(3).isEmpty() ? QStringLiteral("pt")
                                                                                     : m.captured(3)))
                                        .value_or(0));
                const double valor =
                    m.captured(3) == QLatin1String("px") ? m.captured(2).toDouble() : emPixels;
                (m.captured(1) == QLatin1String("width") ? largura : altura) = valor;
            }
            if (largura > 0 && altura > 0)
                tamanho = QSizeF(largura, altura);
        }
    }
    const Relacao relacao = relacoes_.value(id);
    // Linked pictures outside the package are not fetched, and an unknown id gives an empty
    // target, which ends here too.
    if (id.isEmpty() || relacao.externa || relacao.alvo.isEmpty())
        return;
    QString motivo;
    // Read straight from the ZIP, since parte would refuse picture bytes as invalid XML. A failure
    // costs only the picture and leaves a warning.
    const std::optional<QByteArray> bytes = zip_.le(relacao.alvo, &motivo);
    if (!bytes) {
        avisos_.append(motivo);
        return;
    }
    if (!tamanho.isEmpty())
        tamanho =
            QSizeF(std::clamp(tamanho.width(), 1.0, 20000.0), std::clamp(tamanho.height(), 1.0, 20000.0));
    if (!construtor_->figura(*bytes, tamanho, formato, naTabela))
        avisos_.append(QStringLiteral("Figura ilegível foi omitida."));
}

void Leitor::leRun(QXmlStreamReader &xml, Contexto &contexto) {
    PropsRun props = contexto.base;
    QTextCharFormat formato;
    bool formatado = false;
    // The format is built on first use and kept for the rest of the run; rPr clears the flag
    // because it changes the properties underneath.
    const auto formatoAtual = [&]() -> const QTextCharFormat & {
        if (!formatado) {
            formato = formatoDeCaractere(props);
            const QString vinculo = vinculoAtual(contexto);
            if (!vinculo.isEmpty()) {
                formato.setAnchor(true);
                formato.setAnchorHref(vinculo);
            }
            formatado = true;
        }
        return formato;
    };
    const bool naTabela = contexto.naTabela;
    const auto texto = [&](const QString &trecho) {
        if (!trecho.isEmpty() && mostraTexto())
            construtor_->texto(trecho, formatoAtual(), props.oculto.value_or(false), naTabela);
    };
    while (xml.readNextStartElement()) {
        const QStringView nome = xml.name();
        if (nome == QLatin1String("rPr")) {
            const PropsRun direto = lePropsRun(xml);
            // The character style goes in before the direct properties, so that the latter win.
            if (direto.estilo)
                for (const Estilo *e : estilos_.cadeia(*direto.estilo))
                    props.aplica(e->run);
            props.aplica(direto);
            formatado = false;
            continue;
        }
        if (nome == QLatin1String("t")) {
            texto(xml.readElementText(QXmlStreamReader::IncludeChildElements));
            continue;
        }
        if (nome == QLatin1String("instrText")) {
            const QString instrucao = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // An instruction may be split over several runs, so its pieces are joined until the
            // separator; later pieces are ignored.
            if (!campos_.isEmpty() && !campos_.last().separado)
                campos_.last().instrucao += instrucao;
            continue;
        }
        if (nome == QLatin1String("tab") || nome == QLatin1String("ptab")) {
            texto(QStringLiteral("\t"));
        } else if (nome == QLatin1String("br")) {
            const QStringView tipo = atributo(xml, QLatin1StringView("type"));
            if (tipo == QLatin1String("page")) {
                if (mostraTexto())
                    construtor_->quebraDePagina(contexto.paragrafo);
            } else {
                // Breaks of other types, column breaks included, become line breaks within the
                // same paragraph.
                texto(QString(QChar::LineSeparator));
            }
        } else if (nome == QLatin1String("cr")) {
            texto(QString(QChar::LineSeparator));
        } else if (nome == QLatin1String("noBreakHyphen")) {
            texto(QString(QChar(0x2011)));
        } else if (nome == QLatin1String("softHyphen")) {
            texto(QString(QChar(0x00AD)));
        } else if (nome == QLatin1String("sym")) {
            bool ok = false;
            uint codigo = atributo(xml, QLatin1StringView("char")).toUInt(&ok, 16);
            // "F0B7" becomes 0xB7. The range test after it leaves out control characters,
            // surrogates and what lies above them, so that one QChar is enough.
            if (ok && codigo >= 0xF000 && codigo <= 0xF0FF)
                codigo -= 0xF000; // symbol fonts' private area
            if (ok && codigo >= 0x20 && codigo < 0xD800)
                texto(QString(QChar(char16_t(codigo))));
        } else if (nome == QLatin1String("fldChar")) {
            const QStringView tipo = atributo(xml, QLatin1StringView("fldCharType"));
            if (tipo == QLatin1String("begin")) {
                if (campos_.size() < 32)
                    campos_.append(Campo());
            } else if (tipo == QLatin1String("separate")) {
                if (!campos_.isEmpty())
                    separaCampo(formatoAtual(), naTabela);
            } else if (tipo == QLatin1String("end") && !campos_.isEmpty()) {
                // A field with no result part shows as a field all the same.
                if (!campos_.last().separado)
                    separaCampo(formatoAtual(), naTabela);
                campos_.removeLast();
            }
        } else if (nome == QLatin1String("drawing") || nome == QLatin1String("pict")) {
            if (!mostraTexto())
                xml.skipCurrentElement(); // a field's result shown as the field itself
            else
                leFigura(xml, formatoAtual(), naTabela);
            // Both branches have already read the element to its end; falling through to the skip
            // below would swallow what comes next.
            continue;
        }
        // Reached by elements read only through their attributes, and by unknown ones: the reader
        // still stands on the start tag and must move to the matching end.
        xml.skipCurrentElement();
    }
}

void Leitor::leConteudo(QXmlStreamReader &xml, Contexto &contexto) {
    while (xml.readNextStartElement())
        leElemento(xml, contexto);
}

// One element of a paragraph's content, read to its end.
void Leitor::leElemento(QXmlStreamReader &xml, Contexto &contexto) {
    {
        const QStringView nome = xml.name();
        if (nome == QLatin1String("r")) {
            leRun(xml, contexto);
        } else if (nome == QLatin1String("hyperlink")) {
            const QString anterior = contexto.vinculo;
            const QString id = atributo(xml, QLatin1StringView("id")).toString();
            const Relacao relacao = relacoes_.value(id);
            // An external target is an address and is used as it is; otherwise an anchor gives
            // "#name". With neither, the enclosing link stays in force. The previous link is
            // restored afterwards, so it covers this element's content only.
            if (relacao.externa)
                contexto.vinculo = relacao.alvo;
            else if (const QStringView ancora = atributo(xml, QLatin1StringView("anchor")); !ancora.isEmpty())
                contexto.vinculo = u'#' + ancora.toString();
            leConteudo(xml, contexto);
            contexto.vinculo = anterior;
        } else if (nome == QLatin1String("fldSimple")) {
            std::optional<TipoDeCampo> tipo;
            QString vinculo;
            // The instruction is an attribute here, complete from the start, so the field is
            // classified at once and never enters campos_.
            classificaCampo(atributo(xml, QLatin1StringView("instr")).toString(), tipo, vinculo);
            if (tipo) {
                // The field in the format of its first run; the result
                // text is the field's own.
                PropsRun props = contexto.base;
                bool primeiro = true;
                while (xml.readNextStartElement()) {
                    if (primeiro && xml.name() == QLatin1String("r")) {
                        primeiro = false;
                        while (xml.readNextStartElement()) {
                            if (xml.name() == QLatin1String("rPr"))
                                props.aplica(lePropsRun(xml));
                            else
                                xml.skipCurrentElement();
                        }
                        continue;
                    }
                    xml.skipCurrentElement();
                }
                if (mostraTexto())
                    construtor_->campo(*tipo, formatoDeCaractere(props), contexto.naTabela);
            } else {
                const QString anterior = contexto.vinculo;
                if (!vinculo.isEmpty())
                    contexto.vinculo = vinculo;
                // For other fields, the result stored in the file is read as ordinary content,
                // with the link if there is one.
                leConteudo(xml, contexto);
                contexto.vinculo = anterior;
            }
        } else if (nome == QLatin1String("smartTag") || nome == QLatin1String("customXml") ||
                   nome == QLatin1String("ins") || nome == QLatin1String("moveTo") ||
                   nome == QLatin1String("sdtContent") || nome == QLatin1String("dir") ||
                   nome == QLatin1String("bdo")) {
            // These wrappers add nothing of their own. Since moveTo is read and moveFrom falls to
            // the skip below, moved text appears once, at its new place.
            leConteudo(xml, contexto);
        } else if (nome == QLatin1String("sdt")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("sdtContent"))
                    leConteudo(xml, contexto);
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement(); // deletions, bookmarks, proofing marks, maths, ...
        }
    }
}

void Leitor::leParagrafo(QXmlStreamReader &xml, bool naTabela) {
    // The previous paragraph must be closed before any text of this one, the list marker included,
    // reaches the builder.
    encerraParagrafoPendente();
    Contexto contexto;
    contexto.naTabela = naTabela;
    PropsPar direto;
    PropsRun marca;
    bool preparado = false;
    // Runs once, before the first content or, in an empty paragraph, after the loop. It waits
    // because the format depends on pPr, which comes first; a pPr after content is skipped by
    // leElemento. An empty list item still gets its marker this way.
    const auto prepara = [&] {
        if (preparado)
            return;
        QString marcaDaLista;
        contexto.base = runDoParagrafo(direto, marca, contexto.paragrafo, &marcaDaLista);
        contexto.paragrafo.naTabela = naTabela;
        // A page break before the paragraph is not kept inside a table.
        if (naTabela)
            contexto.paragrafo.formato.clearProperty(QTextFormat::PageBreakPolicy);
        preparado = true;
        if (!marcaDaLista.isEmpty())
            construtor_->texto(marcaDaLista, contexto.paragrafo.marca, false, naTabela);
    };
    while (xml.readNextStartElement()) {
        if (!preparado && xml.name() == QLatin1String("pPr")) {
            // A section that ends inside the text has its sectPr in the properties of its last
            // paragraph, so it is read from here.
            direto = lePropsPar(xml, &marca, [this](QXmlStreamReader &x) { leSecao(x); });
            continue;
        }
        prepara();
        leElemento(xml, contexto);
    }
    prepara();
    fimPendente_ = contexto.paragrafo;
}

// ---------------------------------------------------------------------------
// Sections and block-level content.

void Leitor::leSecao(QXmlStreamReader &xml) {
    // Successive sections write to the same fields, so the last value given wins, and a section
    // that omits one keeps the earlier section's.
    ConfiguracaoDePagina &pagina = documento_.pagina;
    while (xml.readNextStartElement()) {
        const QStringView nome = xml.name();
        if (nome == QLatin1String("headerReference") || nome == QLatin1String("footerReference")) {
            const QStringView tipo = atributo(xml, QLatin1StringView("type"));
            const Relacao relacao = relacoes_.value(atributo(xml, QLatin1StringView("id")).toString());
            // A "default" or untyped reference replaces what is there, while any other type only
            // fills an empty target: "first" followed by "default" ends with the default, and a
            // later "first" does not displace it.
            QString &alvo = nome == QLatin1String("headerReference") ? cabecalho_ : rodape_;
            // The default one, else the first page's.
            if (!relacao.externa && !relacao.alvo.isEmpty() &&
                (tipo == QLatin1String("default") || tipo.isEmpty() || alvo.isEmpty()))
                alvo = relacao.alvo;
        } else if (nome == QLatin1String("pgSz")) {
            // Papers under 720 twips, half an inch, are ignored and the former size stays; larger
            // ones are cut at 31680, which is 22 inches.
            if (const auto w = twips(xml, "w"); w && *w >= 720)
                pagina.larguraDoPapel = std::min(*w, 31680);
            if (const auto h = twips(xml, "h"); h && *h >= 720)
                pagina.alturaDoPapel = std::min(*h, 31680);
        } else if (nome == QLatin1String("pgMar")) {
            const struct {
                const char *nome;
                int *campo;
            } margens[] = {{"top", &pagina.margemSuperior},          {"bottom", &pagina.margemInferior},
                           {"left", &pagina.margemEsquerda},         {"right", &pagina.margemDireita},
                           {"header", &pagina.distanciaDoCabecalho}, {"footer", &pagina.distanciaDoRodape}};
            // Margins may be negative in the file; the magnitude is kept, so -1440 becomes 1440,
            // one inch. Absent attributes leave their field alone.
            for (const auto &margem : margens)
                if (const auto valor = twips(xml, margem.nome))
                    *margem.campo = std::min(std::abs(*valor), 31680);
        }
        xml.skipCurrentElement();
    }
}

// Block-level content (body, cell, header, footer, content control).
void Leitor::leBlocos(QXmlStreamReader &xml, bool naTabela, int tabelas) {
    // Wrappers pass `naTabela` and `tabelas` on unchanged, so a paragraph in a content control
    // inside a cell still counts as the cell's. The body is treated as a wrapper too, because
    // leParte enters only the root element, while a header's paragraphs lie directly under its
    // root.
    while (xml.readNextStartElement()) {
        const QStringView nome = xml.name();
        if (nome == QLatin1String("p")) {
            leParagrafo(xml, naTabela);
        } else if (nome == QLatin1String("tbl")) {
            leTabela(xml, naTabela, tabelas);
        } else if (nome == QLatin1String("sectPr")) {
            leSecao(xml);
        } else if (nome == QLatin1String("sdt")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("sdtContent"))
                    leBlocos(xml, naTabela, tabelas);
                else
                    xml.skipCurrentElement();
            }
        } else if (nome == QLatin1String("customXml") || nome == QLatin1String("ins") ||
                   nome == QLatin1String("moveTo") || nome == QLatin1String("body")) {
            leBlocos(xml, naTabela, tabelas);
        } else {
            xml.skipCurrentElement();
        }
    }
}

} // namespace Plataforma::Docx
