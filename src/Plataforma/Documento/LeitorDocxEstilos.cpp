/*
 * Reads the styles and theme parts of a DOCX into an Estilos, and parses the run, paragraph and
 * border blocks found along the way. leEstilos walks the styles part and hands each property block
 * to lePropsRun, lePropsPar or leBordas, which share its stream. These three expect the stream on
 * the block's start element and leave it on the matching end element, so a caller must not skip
 * that element again. A property the XML does not state stays unset, and that is how the aplica
 * methods tell "inherit" from an explicit "off". leTema needs no order relative to leEstilos, as
 * it fills only the two theme font names.
 */
#include "Plataforma/Documento/LeitorDocxEstilos.h"

#include "Plataforma/Documento/LeitorDocxXml.h"

#include <QTextCharFormat>

#include <algorithm>

namespace Plataforma::Docx {

namespace {

// Gives the index of a side in BordasDeTabela, whose order this must match. The "start" and "end"
// spellings share the slots of left and right. Any other element gives -1, which the caller must
// check before indexing.
int ladoDaBorda(QStringView nome) {
    if (nome == QLatin1String("top"))
        return 0;
    if (nome == QLatin1String("left") || nome == QLatin1String("start"))
        return 1;
    if (nome == QLatin1String("bottom"))
        return 2;
    if (nome == QLatin1String("right") || nome == QLatin1String("end"))
        return 3;
    if (nome == QLatin1String("insideH"))
        return 4;
    if (nome == QLatin1String("insideV"))
        return 5;
    return -1;
}

} // namespace

// Looks only at the attributes of the current element and does not move the stream. The result
// always holds a value: "nil", "none" or a missing type gives a border of width 0, which still
// overrides an inherited border, whereas an empty optional would let it through.
std::optional<Borda> leBorda(const QXmlStreamReader &xml) {
    const QStringView tipo = atributo(xml, QLatin1StringView("val"));
    Borda borda;
    if (tipo.isEmpty() || tipo == QLatin1String("nil") || tipo == QLatin1String("none"))
        return borda;
    // The width is in eighths of a point: a missing size becomes 4 (half a point) and the top is
    // 96 (12 points). The floor of 1 keeps a drawn border from turning into 0, which means no
    // border.
    borda.oitavos = std::clamp(inteiro(atributo(xml, QLatin1StringView("sz"))).value_or(4), 1, 96);
    borda.cor = cor(atributo(xml, QLatin1StringView("color")));
    return borda;
}

// Sides the block does not mention keep what `bordas` already held.
void leBordas(QXmlStreamReader &xml, BordasDeTabela &bordas) {
    while (xml.readNextStartElement()) {
        const int lado = ladoDaBorda(xml.name());
        if (lado >= 0)
            bordas[lado] = leBorda(xml);
        xml.skipCurrentElement();
    }
}

PropsRun lePropsRun(QXmlStreamReader &xml) {
    PropsRun r;
    while (xml.readNextStartElement()) {
        const QStringView nome = xml.name();
        if (nome == QLatin1String("rStyle")) {
            r.estilo = atributo(xml, QLatin1StringView("val")).toString();
        } else if (nome == QLatin1String("rFonts")) {
            // The first non-empty name in this order wins, so a block with both "hAnsi" and "cs"
            // takes the "hAnsi" font for the whole run.
            for (const char *chave : {"ascii", "hAnsi", "cs", "eastAsia"}) {
                const QStringView fonte = atributo(xml, QLatin1StringView(chave));
                if (!fonte.isEmpty()) {
                    r.fonte = fonte.toString();
                    // The name and the theme reference exclude each other here, and
                    // PropsRun::aplica replaces them as a pair, so a reference left by an earlier
                    // rFonts of the same block must go.
                    r.fonteDoTema.reset();
                    break;
                }
            }
            if (!r.fonte) {
                for (const char *chave : {"asciiTheme", "hAnsiTheme"}) {
                    const QStringView tema = atributo(xml, QLatin1StringView(chave));
                    if (!tema.isEmpty()) {
                        r.fonteDoTema = tema.toString();
                        break;
                    }
                }
            }
        } else if (nome == QLatin1String("b")) {
            r.negrito = ligado(xml);
        } else if (nome == QLatin1String("i")) {
            r.italico = ligado(xml);
        } else if (nome == QLatin1String("strike") || nome == QLatin1String("dstrike")) {
            r.tachado = ligado(xml);
        } else if (nome == QLatin1String("caps")) {
            r.maiusculas = ligado(xml);
        } else if (nome == QLatin1String("smallCaps")) {
            r.versaletes = ligado(xml);
        } else if (nome == QLatin1String("vanish") || nome == QLatin1String("specVanish")) {
            r.oculto = ligado(xml);
        } else if (nome == QLatin1String("color")) {
            r.cor = cor(atributo(xml, QLatin1StringView("val")));
        } else if (nome == QLatin1String("sz")) {
            // Sizes are in half points: 24 is 12 points, and the clamp keeps 1 to 1638 points. A
            // value that does not parse leaves the size to be inherited.
            if (const auto v = inteiro(atributo(xml, QLatin1StringView("val"))))
                r.meiosPontos = std::clamp(*v, 2, 3276);
        } else if (nome == QLatin1String("u")) {
            // The order of these tests matters. "dashLong" is a plain dash, but "dashDotHeavy"
            // also starts with "dash", so the check for "Dot" lets it fall through to the dash-dot
            // case. Whatever is not recognised, such as "double", "thick" or a missing value,
            // becomes a single underline.
            const QStringView v = atributo(xml, QLatin1StringView("val"));
            if (v == QLatin1String("none") || v == QLatin1String("0"))
                r.sublinhado = QTextCharFormat::NoUnderline;
            else if (v == QLatin1String("dotted") || v == QLatin1String("dottedHeavy"))
                r.sublinhado = QTextCharFormat::DotLine;
            else if (v.startsWith(QLatin1String("dash")) && !v.contains(QLatin1String("Dot")))
                r.sublinhado = QTextCharFormat::DashUnderline;
            else if (v.startsWith(QLatin1String("dotDotDash")))
                r.sublinhado = QTextCharFormat::DashDotDotLine;
            else if (v.startsWith(QLatin1String("dotDash")) || v.startsWith(QLatin1String("dashDot")))
                r.sublinhado = QTextCharFormat::DashDotLine;
            else if (v.startsWith(QLatin1String("wav")))
                r.sublinhado = QTextCharFormat::WaveUnderline;
            else
                r.sublinhado = QTextCharFormat::SingleUnderline;
        } else if (nome == QLatin1String("highlight")) {
            r.realce = corDeRealce(atributo(xml, QLatin1StringView("val")));
        } else if (nome == QLatin1String("shd")) {
            r.fundo = cor(atributo(xml, QLatin1StringView("fill")));
        } else if (nome == QLatin1String("vertAlign")) {
            const QStringView v = atributo(xml, QLatin1StringView("val"));
            // Any other value stores 0 instead of leaving the field unset, so a run can return to
            // the normal line when its style raises or lowers it.
            r.vertical = v == QLatin1String("superscript") ? 1 : v == QLatin1String("subscript") ? 2 : 0;
        }
        // The branches above read only attributes, so the element is still open here, and this
        // moves past it and its children.
        xml.skipCurrentElement();
    }
    return r;
}

// Branches that consume their own element end in `continue`. Reaching the skip at the bottom of
// the loop from there would swallow the rest of the paragraph's properties.
PropsPar lePropsPar(QXmlStreamReader &xml, PropsRun *marca,
                    const std::function<void(QXmlStreamReader &)> &secao) {
    PropsPar p;
    while (xml.readNextStartElement()) {
        const QStringView nome = xml.name();
        // The callback must read the section up to its end element, since nothing skips it
        // afterwards. Without a callback the element falls through to the common skip.
        if (nome == QLatin1String("sectPr") && secao) {
            secao(xml);
            continue;
        }
        if (nome == QLatin1String("pStyle")) {
            p.estilo = atributo(xml, QLatin1StringView("val")).toString();
        } else if (nome == QLatin1String("jc")) {
            // An unknown or missing value is stored as 0 (left), which still overrides an
            // inherited alignment.
            const QStringView v = atributo(xml, QLatin1StringView("val"));
            if (v == QLatin1String("center"))
                p.alinhamento = 2;
            else if (v == QLatin1String("right") || v == QLatin1String("end"))
                p.alinhamento = 1;
            else if (v == QLatin1String("both") || v == QLatin1String("distribute") ||
                     v.startsWith(QLatin1String("thaiDist")) || v.contains(QLatin1String("Kashida")))
                p.alinhamento = 3;
            else
                p.alinhamento = 0;
        } else if (nome == QLatin1String("ind")) {
            // Each side is set only when stated, so an indent giving just "left" keeps the
            // inherited right one. "left" and "right" win over "start" and "end".
            if (auto v = twips(xml, "left"))
                p.esquerda = v;
            else if (auto s = twips(xml, "start"))
                p.esquerda = s;
            if (auto v = twips(xml, "right"))
                p.direita = v;
            else if (auto e = twips(xml, "end"))
                p.direita = e;
            // A hanging indent is a negative first-line indent and wins over "firstLine": hanging
            // 360 gives -360.
            if (auto h = twips(xml, "hanging"))
                p.primeira = -*h;
            else if (auto f = twips(xml, "firstLine"))
                p.primeira = f;
        } else if (nome == QLatin1String("spacing")) {
            if (auto v = twips(xml, "before"))
                p.antes = std::max(*v, 0);
            if (auto v = twips(xml, "after"))
                p.depois = std::max(*v, 0);
            if (auto v = inteiro(atributo(xml, QLatin1StringView("line")))) {
                const QStringView regra = atributo(xml, QLatin1StringView("lineRule"));
                // The rule is stored only along with a line value, so the two travel together
                // through aplica. A line of 360 without a rule gives linha 360 and regra 0, read
                // as 240ths: one and a half lines.
                p.linha = std::abs(*v);
                p.regra = regra == QLatin1String("atLeast") ? 1 : regra == QLatin1String("exact") ? 2 : 0;
            }
        } else if (nome == QLatin1String("tabs")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("tab")) {
                    const QStringView v = atributo(xml, QLatin1StringView("val"));
                    Tabulacao t;
                    t.posicao = twips(xml, "pos").value_or(0);
                    // A cleared stop is kept with type -1 because PropsPar::aplica needs its
                    // position to remove the inherited stop there; it is not added as a stop
                    // itself.
                    t.tipo = v == QLatin1String("clear")                                  ? -1
                             : v == QLatin1String("center")                               ? 1
                             : (v == QLatin1String("right") || v == QLatin1String("end")) ? 2
                             : v == QLatin1String("decimal")                              ? 3
                                                                                          : 0;
                    // A stop without a position counts as 0 and is kept; negative positions are
                    // dropped.
                    if (t.posicao >= 0)
                        p.tabulacoes.append(t);
                }
                xml.skipCurrentElement();
            }
            continue;
        } else if (nome == QLatin1String("numPr")) {
            while (xml.readNextStartElement()) {
                const auto valor = inteiro(atributo(xml, QLatin1StringView("val")));
                // A numId of 0 is stored like any other, so a paragraph can leave the list its
                // style put it in. Levels are held to 0 to 8.
                if (xml.name() == QLatin1String("numId") && valor)
                    p.lista = *valor;
                else if (xml.name() == QLatin1String("ilvl") && valor)
                    p.nivel = std::clamp(*valor, 0, 8);
                xml.skipCurrentElement();
            }
            continue;
        } else if (nome == QLatin1String("pageBreakBefore")) {
            p.quebraAntes = ligado(xml);
        } else if (nome == QLatin1String("keepNext")) {
            p.mantemComOProximo = ligado(xml);
        } else if (nome == QLatin1String("widowControl")) {
            p.controleDeViuvas = ligado(xml);
        } else if (nome == QLatin1String("pBdr")) {
            // PropsPar has room for the top and bottom borders only, so the other sides are read
            // and dropped. The tests ask whether a side was stated, not whether it is visible: a
            // "none" border passes and overrides the style's.
            BordasDeTabela bordas;
            leBordas(xml, bordas);
            if (bordas[0])
                p.bordaSuperior = bordas[0];
            if (bordas[2])
                p.bordaInferior = bordas[2];
            continue;
        } else if (nome == QLatin1String("rPr")) {
            // Parsed even when `marca` is null, because the call is also what moves the stream
            // past the element.
            PropsRun r = lePropsRun(xml);
            if (marca)
                *marca = r;
            continue;
        }
        xml.skipCurrentElement();
    }
    return p;
}

// Adds to `estilos` as it goes. If the XML breaks midway the loops simply end, and what was read
// up to then stays.
void leEstilos(const QByteArray &bytes, Estilos &estilos) {
    QXmlStreamReader xml(bytes);
    // Enters the root element, whatever its name; empty or unreadable input leaves `estilos`
    // untouched.
    if (!xml.readNextStartElement())
        return;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("docDefaults")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("rPrDefault") || xml.name() == QLatin1String("pPrDefault")) {
                    while (xml.readNextStartElement()) {
                        if (xml.name() == QLatin1String("rPr"))
                            estilos.runPadrao = lePropsRun(xml);
                        else if (xml.name() == QLatin1String("pPr"))
                            estilos.paragrafoPadrao = lePropsPar(xml, nullptr);
                        else
                            xml.skipCurrentElement();
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else if (xml.name() == QLatin1String("style")) {
            Estilo estilo;
            // The attributes of the style must be taken now, as the loop below moves the stream on
            // to its children.
            estilo.tipo = atributo(xml, QLatin1StringView("type")).toString();
            const QString id = atributo(xml, QLatin1StringView("styleId")).toString();
            const bool padrao =
                ligado(xml) && atributo(xml, QLatin1StringView("default")) == QLatin1String("1");
            while (xml.readNextStartElement()) {
                const QStringView nome = xml.name();
                if (nome == QLatin1String("basedOn")) {
                    // Only the id of the base is kept. Estilos::cadeia follows it on lookup, so a
                    // style may come before its base in the part.
                    estilo.baseadoEm = atributo(xml, QLatin1StringView("val")).toString();
                    xml.skipCurrentElement();
                } else if (nome == QLatin1String("rPr")) {
                    estilo.run = lePropsRun(xml);
                } else if (nome == QLatin1String("pPr")) {
                    estilo.paragrafo = lePropsPar(xml, nullptr);
                } else if (nome == QLatin1String("tblPr")) {
                    while (xml.readNextStartElement()) {
                        if (xml.name() == QLatin1String("tblBorders")) {
                            leBordas(xml, estilo.bordas);
                        } else if (xml.name() == QLatin1String("tblCellMar")) {
                            while (xml.readNextStartElement()) {
                                // Only the left margin is kept; the other sides are passed over by
                                // the skip below.
                                if (xml.name() == QLatin1String("left") ||
                                    xml.name() == QLatin1String("start"))
                                    estilo.margemDaCelula = twips(xml, "w");
                                xml.skipCurrentElement();
                            }
                        } else {
                            xml.skipCurrentElement();
                        }
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            // Character and table styles can be defaults too, but only a paragraph one may become
            // the normal paragraph style. If several claim it, the last wins.
            if (padrao && estilo.tipo == QLatin1String("paragraph"))
                estilos.paragrafoNormal = id;
            // A style without an id could not be looked up and is dropped; a repeated id replaces
            // the earlier style.
            if (!id.isEmpty())
                estilos.porId.insert(id, estilo);
        } else {
            xml.skipCurrentElement();
        }
    }
}

// Scans all start elements without tracking depth. `alvo` points to the font slot of the last
// majorFont or minorFont seen, and a "latin" element before either is ignored. Since `alvo` is not
// reset when its element closes, the isEmpty test keeps later "latin" elements from replacing a
// name already found, including one present before the call.
void leTema(const QByteArray &bytes, Estilos &estilos) {
    QXmlStreamReader xml(bytes);
    QString *alvo = nullptr;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("majorFont"))
            alvo = &estilos.fonteMaior;
        else if (xml.name() == QLatin1String("minorFont"))
            alvo = &estilos.fonteMenor;
        else if (xml.name() == QLatin1String("latin") && alvo && alvo->isEmpty())
            *alvo = atributo(xml, QLatin1StringView("typeface")).toString();
    }
}

} // namespace Plataforma::Docx
