#include "Plataforma/Documento/LeitorDocx.h"

#include "Plataforma/Documento/ArquivoZip.h"
#include "Plataforma/Documento/ConstrutorRtf.h"
#include "Plataforma/Documento/FormatosDeTabela.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"
#include "Plataforma/Documento/RtfTipos.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace Plataforma {

namespace {

using Rtf::ConstrutorRtf;
using Rtf::FormatoDeParagrafo;
using Rtf::LinhaDeTabela;

// A DOCX file larger than this is refused before it is unpacked.
constexpr qint64 TamanhoMaximoDoArquivo = 256 * 1024 * 1024;
constexpr int ProfundidadeMaxima = 256;
constexpr int MaximoDeTwips = 31680 * 4;

ResultadoDaLeitura erro(const QString &mensagem) {
    return {false, mensagem, {}};
}

// ---------------------------------------------------------------------------
// XML helpers. Names are compared without their namespace: transitional and
// strict documents name the same elements in different namespaces.

QStringView atributo(const QXmlStreamReader &xml, QLatin1StringView nome) {
    for (const QXmlStreamAttribute &a : xml.attributes())
        if (a.name() == nome)
            return a.value();
    return {};
}

bool temAtributo(const QXmlStreamReader &xml, QLatin1StringView nome) {
    for (const QXmlStreamAttribute &a : xml.attributes())
        if (a.name() == nome)
            return true;
    return false;
}

// On/off properties: present without a value is on.
bool ligado(const QXmlStreamReader &xml) {
    if (!temAtributo(xml, QLatin1StringView("val")))
        return true;
    const QStringView v = atributo(xml, QLatin1StringView("val"));
    return !(v == QLatin1String("0") || v == QLatin1String("false") || v == QLatin1String("off") ||
             v == QLatin1String("none"));
}

// A measure in twips; other units ("2.54cm", "12pt", "1in") are accepted.
std::optional<int> twips(QStringView texto) {
    if (texto.isEmpty())
        return std::nullopt;
    static const QRegularExpression medida(
        QStringLiteral("^\\s*(-?[0-9]+(?:\\.[0-9]+)?)\\s*(mm|cm|in|pt|pc|pi)?\\s*$"));
    const QRegularExpressionMatch m = medida.match(texto.toString());
    if (!m.hasMatch())
        return std::nullopt;
    double valor = m.capturedView(1).toDouble();
    const QStringView unidade = m.capturedView(2);
    if (unidade == QLatin1String("mm"))
        valor *= 1440 / 25.4;
    else if (unidade == QLatin1String("cm"))
        valor *= 1440 / 2.54;
    else if (unidade == QLatin1String("in"))
        valor *= 1440;
    else if (unidade == QLatin1String("pt"))
        valor *= 20;
    else if (unidade == QLatin1String("pc") || unidade == QLatin1String("pi"))
        valor *= 240;
    return int(std::lround(std::clamp(valor, double(-MaximoDeTwips), double(MaximoDeTwips))));
}

std::optional<int> twips(const QXmlStreamReader &xml, const char *nome) {
    return twips(atributo(xml, QLatin1StringView(nome)));
}

std::optional<int> inteiro(QStringView texto) {
    bool ok = false;
    const qlonglong valor = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return int(std::clamp<qlonglong>(valor, -MaximoDeTwips, MaximoDeTwips));
}

// "auto" and anything unreadable is no colour.
QColor cor(QStringView texto) {
    if (texto.size() != 6)
        return {};
    bool ok = false;
    const uint rgb = texto.toUInt(&ok, 16);
    return ok ? QColor::fromRgb(QRgb(rgb)) : QColor();
}

QColor corDeRealce(QStringView nome) {
    static const QHash<QString, QRgb> cores = {
        {QStringLiteral("yellow"), 0xFFFF00},    {QStringLiteral("green"), 0x00FF00},
        {QStringLiteral("cyan"), 0x00FFFF},      {QStringLiteral("magenta"), 0xFF00FF},
        {QStringLiteral("blue"), 0x0000FF},      {QStringLiteral("red"), 0xFF0000},
        {QStringLiteral("darkBlue"), 0x000080},  {QStringLiteral("darkCyan"), 0x008080},
        {QStringLiteral("darkGreen"), 0x008000}, {QStringLiteral("darkMagenta"), 0x800080},
        {QStringLiteral("darkRed"), 0x800000},   {QStringLiteral("darkYellow"), 0x808000},
        {QStringLiteral("darkGray"), 0x808080},  {QStringLiteral("lightGray"), 0xC0C0C0},
        {QStringLiteral("black"), 0x000000},     {QStringLiteral("white"), 0xFFFFFF},
    };
    const auto achada = cores.constFind(nome.toString());
    return achada == cores.constEnd() ? QColor() : QColor::fromRgb(*achada);
}

// Refuses what this reader does not take from outside: XML that is not
// well-formed, a DTD (entities), nesting beyond the limit.
bool xmlAceitavel(const QByteArray &xml, QString *motivo) {
    QXmlStreamReader leitor(xml);
    int profundidade = 0;
    while (!leitor.atEnd()) {
        switch (leitor.readNext()) {
        case QXmlStreamReader::DTD:
            *motivo = QStringLiteral("declara um DTD");
            return false;
        case QXmlStreamReader::StartElement:
            if (++profundidade > ProfundidadeMaxima) {
                *motivo = QStringLiteral("tem elementos aninhados demais");
                return false;
            }
            break;
        case QXmlStreamReader::EndElement:
            --profundidade;
            break;
        default:
            break;
        }
    }
    if (leitor.hasError()) {
        *motivo = leitor.errorString();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Formats as the document states them; unset properties come from below.

struct Borda {
    int oitavos = 0; // width in eighths of a point; 0 = none
    QColor cor;
};

std::optional<Borda> leBorda(const QXmlStreamReader &xml) {
    const QStringView tipo = atributo(xml, QLatin1StringView("val"));
    Borda borda;
    if (tipo.isEmpty() || tipo == QLatin1String("nil") || tipo == QLatin1String("none"))
        return borda;
    borda.oitavos = std::clamp(inteiro(atributo(xml, QLatin1StringView("sz"))).value_or(4), 1, 96);
    borda.cor = cor(atributo(xml, QLatin1StringView("color")));
    return borda;
}

struct PropsRun {
    std::optional<QString> fonte;
    std::optional<QString> fonteDoTema; // majorHAnsi, minorHAnsi, ...
    std::optional<int> meiosPontos;
    std::optional<bool> negrito, italico, tachado, maiusculas, versaletes, oculto;
    std::optional<int> sublinhado; // QTextCharFormat::UnderlineStyle
    std::optional<QColor> cor, fundo, realce;
    std::optional<int> vertical; // 0 normal, 1 superscript, 2 subscript
    std::optional<QString> estilo;

    void aplica(const PropsRun &o) {
        const auto sobre = [](auto &meu, const auto &deles) {
            if (deles)
                meu = deles;
        };
        if (o.fonte || o.fonteDoTema) {
            fonte = o.fonte;
            fonteDoTema = o.fonteDoTema;
        }
        sobre(meiosPontos, o.meiosPontos);
        sobre(negrito, o.negrito);
        sobre(italico, o.italico);
        sobre(tachado, o.tachado);
        sobre(maiusculas, o.maiusculas);
        sobre(versaletes, o.versaletes);
        sobre(oculto, o.oculto);
        sobre(sublinhado, o.sublinhado);
        sobre(cor, o.cor);
        sobre(fundo, o.fundo);
        sobre(realce, o.realce);
        sobre(vertical, o.vertical);
    }
};

struct Tabulacao {
    int posicao = 0;
    int tipo = 0; // 0 left, 1 centre, 2 right, 3 decimal, -1 cleared
};

struct PropsPar {
    std::optional<int> alinhamento; // 0 left, 1 right, 2 centre, 3 justified
    std::optional<int> esquerda, direita, primeira, antes, depois, linha;
    std::optional<int> regra; // 0 auto (240ths), 1 at least, 2 exact
    std::optional<bool> quebraAntes;
    std::optional<Borda> bordaInferior, bordaSuperior;
    QList<Tabulacao> tabulacoes;
    std::optional<QString> estilo;
    std::optional<int> lista; // w:numId (0: none)
    std::optional<int> nivel; // w:ilvl

    void aplica(const PropsPar &o) {
        const auto sobre = [](auto &meu, const auto &deles) {
            if (deles)
                meu = deles;
        };
        sobre(alinhamento, o.alinhamento);
        sobre(esquerda, o.esquerda);
        sobre(direita, o.direita);
        sobre(primeira, o.primeira);
        sobre(antes, o.antes);
        sobre(depois, o.depois);
        sobre(linha, o.linha);
        sobre(regra, o.regra);
        sobre(quebraAntes, o.quebraAntes);
        sobre(bordaInferior, o.bordaInferior);
        sobre(bordaSuperior, o.bordaSuperior);
        sobre(lista, o.lista);
        sobre(nivel, o.nivel);
        // Stops of `o` replace (or clear) those at the same place below.
        for (const Tabulacao &t : o.tabulacoes)
            tabulacoes.removeIf([&](const Tabulacao &minha) { return minha.posicao == t.posicao; });
        for (const Tabulacao &t : o.tabulacoes)
            if (t.tipo >= 0)
                tabulacoes.append(t);
    }
};

// Borders of a table: top, left, bottom, right, inside horizontal, inside
// vertical.
using BordasDeTabela = std::array<std::optional<Borda>, 6>;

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
            for (const char *chave : {"ascii", "hAnsi", "cs", "eastAsia"}) {
                const QStringView fonte = atributo(xml, QLatin1StringView(chave));
                if (!fonte.isEmpty()) {
                    r.fonte = fonte.toString();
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
            if (const auto v = inteiro(atributo(xml, QLatin1StringView("val"))))
                r.meiosPontos = std::clamp(*v, 2, 3276);
        } else if (nome == QLatin1String("u")) {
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
            r.vertical = v == QLatin1String("superscript") ? 1 : v == QLatin1String("subscript") ? 2 : 0;
        }
        xml.skipCurrentElement();
    }
    return r;
}

// Paragraph properties; `marca` gets the paragraph mark's run properties,
// `secao` reads a section's properties found among them.
PropsPar lePropsPar(QXmlStreamReader &xml, PropsRun *marca,
                    const std::function<void(QXmlStreamReader &)> &secao = {}) {
    PropsPar p;
    while (xml.readNextStartElement()) {
        const QStringView nome = xml.name();
        if (nome == QLatin1String("sectPr") && secao) {
            secao(xml);
            continue;
        }
        if (nome == QLatin1String("pStyle")) {
            p.estilo = atributo(xml, QLatin1StringView("val")).toString();
        } else if (nome == QLatin1String("jc")) {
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
            if (auto v = twips(xml, "left"))
                p.esquerda = v;
            else if (auto s = twips(xml, "start"))
                p.esquerda = s;
            if (auto v = twips(xml, "right"))
                p.direita = v;
            else if (auto e = twips(xml, "end"))
                p.direita = e;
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
                p.linha = std::abs(*v);
                p.regra = regra == QLatin1String("atLeast") ? 1 : regra == QLatin1String("exact") ? 2 : 0;
            }
        } else if (nome == QLatin1String("tabs")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("tab")) {
                    const QStringView v = atributo(xml, QLatin1StringView("val"));
                    Tabulacao t;
                    t.posicao = twips(xml, "pos").value_or(0);
                    t.tipo = v == QLatin1String("clear")                                  ? -1
                             : v == QLatin1String("center")                               ? 1
                             : (v == QLatin1String("right") || v == QLatin1String("end")) ? 2
                             : v == QLatin1String("decimal")                              ? 3
                                                                                          : 0;
                    if (t.posicao >= 0)
                        p.tabulacoes.append(t);
                }
                xml.skipCurrentElement();
            }
            continue;
        } else if (nome == QLatin1String("numPr")) {
            while (xml.readNextStartElement()) {
                const auto valor = inteiro(atributo(xml, QLatin1StringView("val")));
                if (xml.name() == QLatin1String("numId") && valor)
                    p.lista = *valor;
                else if (xml.name() == QLatin1String("ilvl") && valor)
                    p.nivel = std::clamp(*valor, 0, 8);
                xml.skipCurrentElement();
            }
            continue;
        } else if (nome == QLatin1String("pageBreakBefore")) {
            p.quebraAntes = ligado(xml);
        } else if (nome == QLatin1String("pBdr")) {
            BordasDeTabela bordas;
            leBordas(xml, bordas);
            if (bordas[0])
                p.bordaSuperior = bordas[0];
            if (bordas[2])
                p.bordaInferior = bordas[2];
            continue;
        } else if (nome == QLatin1String("rPr")) {
            PropsRun r = lePropsRun(xml);
            if (marca)
                *marca = r;
            continue;
        }
        xml.skipCurrentElement();
    }
    return p;
}

struct Estilo {
    QString tipo; // paragraph, character, table
    QString baseadoEm;
    PropsRun run;
    PropsPar paragrafo;
    BordasDeTabela bordas;
    std::optional<int> margemDaCelula;
};

struct Estilos {
    PropsRun runPadrao;
    PropsPar paragrafoPadrao;
    QHash<QString, Estilo> porId;
    QString paragrafoNormal;
    QString fonteMaior; // theme fonts
    QString fonteMenor;

    // The chain of `id` from its base up, at most 32 deep (a loop ends it).
    QList<const Estilo *> cadeia(const QString &id) const {
        QList<const Estilo *> lista;
        QString atual = id;
        while (!atual.isEmpty() && lista.size() < 32) {
            const auto achado = porId.constFind(atual);
            if (achado == porId.constEnd())
                break;
            lista.prepend(&*achado);
            atual = achado->baseadoEm;
        }
        return lista;
    }
};

void leEstilos(const QByteArray &bytes, Estilos &estilos) {
    QXmlStreamReader xml(bytes);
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
            estilo.tipo = atributo(xml, QLatin1StringView("type")).toString();
            const QString id = atributo(xml, QLatin1StringView("styleId")).toString();
            const bool padrao =
                ligado(xml) && atributo(xml, QLatin1StringView("default")) == QLatin1String("1");
            while (xml.readNextStartElement()) {
                const QStringView nome = xml.name();
                if (nome == QLatin1String("basedOn")) {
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
            if (padrao && estilo.tipo == QLatin1String("paragraph"))
                estilos.paragrafoNormal = id;
            if (!id.isEmpty())
                estilos.porId.insert(id, estilo);
        } else {
            xml.skipCurrentElement();
        }
    }
}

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

// ---------------------------------------------------------------------------
// Numbered and bulleted paragraphs: the marks become text at the start of
// the paragraph (as RTF writers leave them in \listtext), with the level's
// indent.

struct NivelDeLista {
    QString formato = QStringLiteral("decimal"); // w:numFmt
    QString texto;                               // w:lvlText, "%1." ...
    int inicio = 1;
    PropsPar paragrafo; // the level's indent
};

struct Listas {
    QHash<int, QList<NivelDeLista>> abstratas; // abstractNumId -> levels
    QHash<int, int> abstrataDaLista;           // numId -> abstractNumId
    QHash<int, QHash<int, int>> inicios;       // numId -> level -> start override
    QHash<int, std::array<int, 9>> contadores; // numId -> counters
};

NivelDeLista leNivel(QXmlStreamReader &xml) {
    NivelDeLista nivel;
    while (xml.readNextStartElement()) {
        const QStringView nome = xml.name();
        if (nome == QLatin1String("numFmt")) {
            nivel.formato = atributo(xml, QLatin1StringView("val")).toString();
        } else if (nome == QLatin1String("lvlText")) {
            nivel.texto = atributo(xml, QLatin1StringView("val")).toString();
        } else if (nome == QLatin1String("start")) {
            nivel.inicio =
                std::clamp(inteiro(atributo(xml, QLatin1StringView("val"))).value_or(1), 0, 100000);
        } else if (nome == QLatin1String("pPr")) {
            nivel.paragrafo = lePropsPar(xml, nullptr);
            continue;
        }
        xml.skipCurrentElement();
    }
    return nivel;
}

void leNumeracao(const QByteArray &bytes, Listas &listas) {
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement())
        return;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("abstractNum")) {
            const int id = inteiro(atributo(xml, QLatin1StringView("abstractNumId"))).value_or(-1);
            QList<NivelDeLista> niveis(9);
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("lvl")) {
                    const int n = inteiro(atributo(xml, QLatin1StringView("ilvl"))).value_or(-1);
                    const NivelDeLista nivel = leNivel(xml);
                    if (n >= 0 && n < 9)
                        niveis[n] = nivel;
                } else {
                    xml.skipCurrentElement();
                }
            }
            listas.abstratas.insert(id, niveis);
        } else if (xml.name() == QLatin1String("num")) {
            const int id = inteiro(atributo(xml, QLatin1StringView("numId"))).value_or(-1);
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("abstractNumId")) {
                    listas.abstrataDaLista.insert(
                        id, inteiro(atributo(xml, QLatin1StringView("val"))).value_or(-1));
                    xml.skipCurrentElement();
                } else if (xml.name() == QLatin1String("lvlOverride")) {
                    const int n = inteiro(atributo(xml, QLatin1StringView("ilvl"))).value_or(-1);
                    while (xml.readNextStartElement()) {
                        if (xml.name() == QLatin1String("startOverride") && n >= 0 && n < 9)
                            listas.inicios[id].insert(
                                n, std::clamp(inteiro(atributo(xml, QLatin1StringView("val"))).value_or(1), 0,
                                              100000));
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
}

QString romano(int numero) {
    static const std::pair<int, const char *> valores[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    QString texto;
    numero = std::clamp(numero, 1, 3999);
    for (const auto &[valor, letras] : valores)
        while (numero >= valor) {
            texto += QLatin1String(letras);
            numero -= valor;
        }
    return texto;
}

QString numeroNoFormato(int numero, const QString &formato) {
    if (formato == QLatin1String("lowerLetter") || formato == QLatin1String("upperLetter")) {
        QString letra(QChar(u'a' + (std::max(numero, 1) - 1) % 26));
        letra = letra.repeated((std::max(numero, 1) - 1) / 26 + 1);
        return formato == QLatin1String("upperLetter") ? letra.toUpper() : letra;
    }
    if (formato == QLatin1String("lowerRoman"))
        return romano(numero);
    if (formato == QLatin1String("upperRoman"))
        return romano(numero).toUpper();
    return QString::number(numero);
}

// The mark of a paragraph of list `lista` at `nivel`, counting it; empty
// when the list is unknown or has no mark.
QString marcaDeLista(Listas &listas, int lista, int nivel, PropsPar &recuo) {
    const auto abstrata = listas.abstratas.constFind(listas.abstrataDaLista.value(lista, -1));
    if (abstrata == listas.abstratas.constEnd() || nivel < 0 || nivel >= abstrata->size())
        return {};
    const NivelDeLista &definicao = abstrata->at(nivel);
    recuo = definicao.paragrafo;
    auto contadores = listas.contadores.find(lista);
    if (contadores == listas.contadores.end()) {
        std::array<int, 9> iniciais{};
        for (int n = 0; n < 9; ++n)
            iniciais[n] =
                listas.inicios.value(lista).value(n, n < abstrata->size() ? abstrata->at(n).inicio : 1) - 1;
        contadores = listas.contadores.insert(lista, iniciais);
    }
    ++(*contadores)[nivel];
    for (int n = nivel + 1; n < 9; ++n)
        (*contadores)[n] =
            listas.inicios.value(lista).value(n, n < abstrata->size() ? abstrata->at(n).inicio : 1) - 1;
    if (definicao.formato == QLatin1String("none"))
        return {};
    QString texto = definicao.texto;
    if (definicao.formato == QLatin1String("bullet")) {
        // Bullets drawn from symbol fonts' private area.
        if (texto.isEmpty() || texto.at(0).unicode() >= 0xF000)
            texto = QString(QChar(0x2022));
    } else {
        for (int n = 0; n < 9 && n < abstrata->size(); ++n)
            texto.replace(QStringLiteral("%%1").arg(n + 1),
                          numeroNoFormato((*contadores)[n], abstrata->at(n).formato));
    }
    return texto.isEmpty() ? QString() : texto + u'\t';
}

// ---------------------------------------------------------------------------
// The package: parts and their relationships.

struct Relacao {
    QString tipo; // the last segment of the type ("image", "header", ...)
    QString alvo; // the part's name in the package, or the external address
    bool externa = false;
};

QString nomeDeParte(const QString &origem, const QString &alvo) {
    if (alvo.startsWith(u'/'))
        return QDir::cleanPath(alvo.mid(1));
    const qsizetype barra = origem.lastIndexOf(u'/');
    const QString pasta = barra >= 0 ? origem.left(barra + 1) : QString();
    const QString caminho = QDir::cleanPath(pasta + alvo);
    return caminho.startsWith(QLatin1String("..")) ? QString() : caminho;
}

class Leitor {
public:
    Leitor(LeitorZip &zip, Documento &documento) : zip_(zip), documento_(documento) {}
    ResultadoDaLeitura executa();

private:
    struct Celula {
        int coluna = 0;
        int colunas = 1;
        quint8 mescla = 0;
        std::array<std::optional<Borda>, 4> bordas;
        QColor fundo;
        quint8 alinhamentoVertical = 0;
    };
    struct Tabela {
        QList<int> grade; // twips
        BordasDeTabela bordas;
        int margem = 0;
        int recuo = 0;
        quint8 alinhamento = 0;
        QList<Celula> celulas; // of the row being read
        bool linhaPendente = false;
        bool primeiraLinha = true;
        int coluna = 0;
    };
    struct Campo {
        QString instrucao;
        bool separado = false;
        bool emitido = false;
        std::optional<TipoDeCampo> tipo;
        QString vinculo;
    };
    struct Contexto {
        PropsRun base; // the paragraph's run properties (defaults and styles)
        bool naTabela = false;
        FormatoDeParagrafo paragrafo;
        QString vinculo;
    };

    std::optional<QByteArray> parte(const QString &nome, bool obrigatoria, QString *motivo);
    QHash<QString, Relacao> relacoesDe(const QString &parte);
    void leParte(const QByteArray &xml, QTextDocument *destino);
    void leBlocos(QXmlStreamReader &xml, bool naTabela, int tabelas);
    void leParagrafo(QXmlStreamReader &xml, bool naTabela);
    void leConteudo(QXmlStreamReader &xml, Contexto &contexto);
    void leElemento(QXmlStreamReader &xml, Contexto &contexto);
    void leRun(QXmlStreamReader &xml, Contexto &contexto);
    void leTabela(QXmlStreamReader &xml, bool naTabela, int tabelas);
    void leLinha(QXmlStreamReader &xml);
    void leCelula(QXmlStreamReader &xml, int tabelas);
    void fechaLinha(bool ultima);
    static QTextTableFormat formatoDaTabela(const Tabela &tabela);
    void leSecao(QXmlStreamReader &xml);
    void leFigura(QXmlStreamReader &xml, const QTextCharFormat &formato, bool naTabela);
    void encerraParagrafoPendente();
    bool mostraTexto(qsizetype campos = -1) const;
    QString vinculoAtual(const Contexto &contexto) const;
    void separaCampo(const QTextCharFormat &formato, bool naTabela);

    PropsRun runDoParagrafo(const PropsPar &direto, const PropsRun &marca, FormatoDeParagrafo &formato,
                            QString *marcaDeLista = nullptr);
    QTextCharFormat formatoDeCaractere(const PropsRun &props) const;

    LeitorZip &zip_;
    Documento &documento_;
    Estilos estilos_;
    Listas listas_;
    QString principal_;
    QString parteAtual_;
    QHash<QString, Relacao> relacoes_;
    ConstrutorRtf *construtor_ = nullptr;
    LinhaDeTabela linha_;
    std::optional<FormatoDeParagrafo> fimPendente_;
    QList<Tabela> tabelas_;
    QList<Campo> campos_;
    QString cabecalho_;
    QString rodape_;
    QStringList avisos_;
};

std::optional<QByteArray> Leitor::parte(const QString &nome, bool obrigatoria, QString *motivo) {
    if (!zip_.contem(nome)) {
        if (obrigatoria)
            *motivo = QStringLiteral("O documento DOCX não tem a parte %1.").arg(nome);
        return std::nullopt;
    }
    QString falha;
    std::optional<QByteArray> bytes = zip_.le(nome, &falha);
    if (!bytes) {
        *motivo = falha;
        return std::nullopt;
    }
    QString porque;
    if (!xmlAceitavel(*bytes, &porque)) {
        *motivo = QStringLiteral("A parte %1 do documento DOCX é inválida: %2.").arg(nome, porque);
        return std::nullopt;
    }
    return bytes;
}

QHash<QString, Relacao> Leitor::relacoesDe(const QString &nome) {
    QHash<QString, Relacao> relacoes;
    const qsizetype barra = nome.lastIndexOf(u'/');
    const QString rels =
        nome.left(barra + 1) + QStringLiteral("_rels/") + nome.mid(barra + 1) + QStringLiteral(".rels");
    QString motivo;
    const std::optional<QByteArray> bytes = parte(rels, false, &motivo);
    if (!bytes) {
        if (!motivo.isEmpty())
            avisos_.append(motivo);
        return relacoes;
    }
    QXmlStreamReader xml(*bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Relationship"))
            continue;
        Relacao r;
        const QString tipo = atributo(xml, QLatin1StringView("Type")).toString();
        r.tipo = tipo.mid(tipo.lastIndexOf(u'/') + 1);
        r.externa = atributo(xml, QLatin1StringView("TargetMode")) == QLatin1String("External");
        const QString alvo = atributo(xml, QLatin1StringView("Target")).toString();
        r.alvo = r.externa ? alvo : nomeDeParte(nome, alvo);
        relacoes.insert(atributo(xml, QLatin1StringView("Id")).toString(), r);
    }
    return relacoes;
}

// ---------------------------------------------------------------------------
// Formats.

PropsRun Leitor::runDoParagrafo(const PropsPar &direto, const PropsRun &marca, FormatoDeParagrafo &resultado,
                                QString *marcaDeLista) {
    PropsPar par = estilos_.paragrafoPadrao;
    PropsRun run = estilos_.runPadrao;
    const QString estilo = direto.estilo.value_or(estilos_.paragrafoNormal);
    for (const Estilo *e : estilos_.cadeia(estilo)) {
        par.aplica(e->paragrafo);
        run.aplica(e->run);
    }
    const int lista = direto.lista.value_or(par.lista.value_or(0));
    if (marcaDeLista && lista > 0) {
        // The list level's indent, under the paragraph's own.
        PropsPar doNivel;
        *marcaDeLista =
            Plataforma::marcaDeLista(listas_, lista, direto.nivel.value_or(par.nivel.value_or(0)), doNivel);
        par.aplica(doNivel);
    }
    par.aplica(direto);

    QTextBlockFormat &formato = resultado.formato;
    static constexpr Qt::Alignment alinhamentos[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                                     Qt::AlignJustify};
    formato.setAlignment(alinhamentos[std::clamp(par.alinhamento.value_or(0), 0, 3)]);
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
    if (par.linha && *par.linha > 0) {
        const int regra = par.regra.value_or(0);
        if (regra == 0) {
            formato.setLineHeight(*par.linha * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        } else {
            formato.setLineHeight(twipsParaPixels(*par.linha), regra == 1 ? QTextBlockFormat::MinimumHeight
                                                                          : QTextBlockFormat::FixedHeight);
        }
    }
    if (!par.tabulacoes.isEmpty()) {
        QList<QTextOption::Tab> tabulacoes;
        for (const Tabulacao &t : par.tabulacoes)
            tabulacoes.append(tabulacaoDoQt(t.posicao, t.tipo));
        formato.setTabPositions(tabulacoes);
    }
    if (par.quebraAntes.value_or(false))
        formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    const std::optional<Borda> borda =
        par.bordaInferior && par.bordaInferior->oitavos > 0 ? par.bordaInferior : par.bordaSuperior;
    resultado.comBorda = borda && borda->oitavos > 0;
    if (resultado.comBorda)
        resultado.corDaBorda = borda->cor;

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
    if (fimPendente_) {
        construtor_->fimDeParagrafo(*fimPendente_);
        fimPendente_.reset();
    }
}

// Text shows unless it is a field's instruction or the result of a field
// that is drawn as a field object.
bool Leitor::mostraTexto(qsizetype campos) const {
    if (campos < 0)
        campos = campos_.size();
    for (qsizetype i = 0; i < campos; ++i)
        if (!campos_.at(i).separado || campos_.at(i).tipo)
            return false;
    return true;
}

QString Leitor::vinculoAtual(const Contexto &contexto) const {
    for (auto campo = campos_.crbegin(); campo != campos_.crend(); ++campo)
        if (!campo->vinculo.isEmpty())
            return campo->vinculo;
    return contexto.vinculo;
}

namespace {

// What a field instruction asks for: PAGE, NUMPAGES, a link, or other.
void classificaCampo(const QString &instrucao, std::optional<TipoDeCampo> &tipo, QString &vinculo) {
    const QString limpa = instrucao.simplified();
    const QString nome = limpa.section(u' ', 0, 0).toUpper();
    if (nome == QLatin1String("PAGE")) {
        tipo = TipoDeCampo::Pagina;
    } else if (nome == QLatin1String("NUMPAGES") || nome == QLatin1String("SECTIONPAGES")) {
        tipo = TipoDeCampo::TotalDePaginas;
    } else if (nome == QLatin1String("HYPERLINK")) {
        static const QRegularExpression argumentos(
            QStringLiteral("(\\\\l\\s+)?\"([^\"]*)\"|(\\\\l\\s+)?(\\S+)"));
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
    if (campo.separado)
        return;
    campo.separado = true;
    classificaCampo(campo.instrucao, campo.tipo, campo.vinculo);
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
            tamanho = QSizeF(cx / 9525.0, cy / 9525.0);
        } else if ((nome == QLatin1String("blip") || nome == QLatin1String("imagedata")) && id.isEmpty()) {
            id = atributo(xml, QLatin1StringView(nome == QLatin1String("blip") ? "embed" : "id")).toString();
        } else if (nome == QLatin1String("shape") && tamanho.isEmpty()) {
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
    if (id.isEmpty() || relacao.externa || relacao.alvo.isEmpty())
        return;
    QString motivo;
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
            continue;
        }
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
            if (relacao.externa)
                contexto.vinculo = relacao.alvo;
            else if (const QStringView ancora = atributo(xml, QLatin1StringView("anchor")); !ancora.isEmpty())
                contexto.vinculo = u'#' + ancora.toString();
            leConteudo(xml, contexto);
            contexto.vinculo = anterior;
        } else if (nome == QLatin1String("fldSimple")) {
            std::optional<TipoDeCampo> tipo;
            QString vinculo;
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
                leConteudo(xml, contexto);
                contexto.vinculo = anterior;
            }
        } else if (nome == QLatin1String("smartTag") || nome == QLatin1String("customXml") ||
                   nome == QLatin1String("ins") || nome == QLatin1String("moveTo") ||
                   nome == QLatin1String("sdtContent") || nome == QLatin1String("dir") ||
                   nome == QLatin1String("bdo")) {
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
    encerraParagrafoPendente();
    Contexto contexto;
    contexto.naTabela = naTabela;
    PropsPar direto;
    PropsRun marca;
    bool preparado = false;
    const auto prepara = [&] {
        if (preparado)
            return;
        QString marcaDaLista;
        contexto.base = runDoParagrafo(direto, marca, contexto.paragrafo, &marcaDaLista);
        contexto.paragrafo.naTabela = naTabela;
        if (naTabela)
            contexto.paragrafo.formato.clearProperty(QTextFormat::PageBreakPolicy);
        preparado = true;
        if (!marcaDaLista.isEmpty())
            construtor_->texto(marcaDaLista, contexto.paragrafo.marca, false, naTabela);
    };
    while (xml.readNextStartElement()) {
        if (!preparado && xml.name() == QLatin1String("pPr")) {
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
// Tables. Rows go to the builder as RTF rows do: one cell per grid column
// (a cell spanning columns is a merge start followed by merged cells), the
// row's definition given when the row is closed. A row is closed when the
// next one starts or the table ends, when it is known whether it is the
// last one (the table's bottom border).

QTextTableFormat Leitor::formatoDaTabela(const Tabela &tabela) {
    QTextTableFormat formato;
    formato.setBorder(0);
    formato.setCellSpacing(0);
    formato.setBorderCollapse(true);
    formato.setCellPadding(twipsParaPixels(tabela.margem));
    formato.setProperty(Rtf::PropriedadeRecuoDaLinha, tabela.recuo);
    if (tabela.recuo > 0)
        formato.setLeftMargin(twipsParaPixels(tabela.recuo));
    formato.setAlignment(tabela.alinhamento == 1   ? Qt::AlignRight
                         : tabela.alinhamento == 2 ? Qt::AlignHCenter
                                                   : Qt::AlignLeft);
    QList<QTextLength> larguras;
    for (int largura : tabela.grade)
        larguras.append(largura > 0 ? QTextLength(QTextLength::FixedLength, twipsParaPixels(largura))
                                    : QTextLength());
    formato.setColumnWidthConstraints(larguras);
    return formato;
}

void Leitor::fechaLinha(bool ultima) {
    Tabela &tabela = tabelas_.last();
    if (!tabela.linhaPendente)
        return;
    LinhaDeTabela linha;
    linha.formatoDaTabela = formatoDaTabela(tabela);
    const int colunas = int(tabela.grade.size());
    for (const Celula &celula : tabela.celulas) {
        QTextTableCellFormat fc;
        const bool primeiraColuna = celula.coluna == 0;
        const bool ultimaColuna = celula.coluna + celula.colunas >= colunas;
        const std::array<std::optional<Borda>, 4> daTabela = {
            tabela.primeiraLinha ? tabela.bordas[0] : tabela.bordas[4],
            primeiraColuna ? tabela.bordas[1] : tabela.bordas[5],
            ultima ? tabela.bordas[2] : tabela.bordas[4],
            ultimaColuna ? tabela.bordas[3] : tabela.bordas[5],
        };
        for (int lado = 0; lado < 4; ++lado) {
            const std::optional<Borda> borda = celula.bordas[lado] ? celula.bordas[lado] : daTabela[lado];
            if (!borda || borda->oitavos <= 0)
                continue;
            const double largura = twipsParaPixels(borda->oitavos * 2.5);
            const QColor corDaBorda = borda->cor.isValid() ? borda->cor : QColor(Qt::black);
            defineBordaDaCelula(fc, LadoDaCelula(lado), largura, corDaBorda);
        }
        if (celula.fundo.isValid())
            fc.setBackground(celula.fundo);
        if (celula.alinhamentoVertical == 1)
            fc.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        else if (celula.alinhamentoVertical == 2)
            fc.setVerticalAlignment(QTextCharFormat::AlignBottom);
        for (int i = 0; i < celula.colunas; ++i) {
            linha.celulas.append(fc);
            quint8 mescla = celula.mescla;
            if (celula.colunas > 1)
                mescla |= i == 0 ? 4 : 8;
            linha.mesclas.append(mescla);
        }
    }
    linha_ = linha;
    construtor_->fimDeLinha();
    tabela.linhaPendente = false;
    tabela.primeiraLinha = false;
}

void Leitor::leCelula(QXmlStreamReader &xml, int tabelas) {
    Tabela &tabela = tabelas_.last();
    Celula celula;
    celula.coluna = tabela.coluna;
    int largura = 0;
    bool continuacao = false;
    bool temConteudo = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("tcPr") && !temConteudo) {
            while (xml.readNextStartElement()) {
                const QStringView nome = xml.name();
                if (nome == QLatin1String("gridSpan")) {
                    celula.colunas =
                        std::clamp(inteiro(atributo(xml, QLatin1StringView("val"))).value_or(1), 1, 64);
                } else if (nome == QLatin1String("tcW")) {
                    if (atributo(xml, QLatin1StringView("type")) == QLatin1String("dxa"))
                        largura = twips(xml, "w").value_or(0);
                } else if (nome == QLatin1String("vMerge")) {
                    if (atributo(xml, QLatin1StringView("val")) == QLatin1String("restart")) {
                        celula.mescla |= 1;
                    } else {
                        celula.mescla |= 2;
                        continuacao = true;
                    }
                } else if (nome == QLatin1String("hMerge")) {
                    if (atributo(xml, QLatin1StringView("val")) != QLatin1String("restart"))
                        continuacao = true;
                } else if (nome == QLatin1String("tcBorders")) {
                    BordasDeTabela bordas;
                    leBordas(xml, bordas);
                    for (int lado = 0; lado < 4; ++lado)
                        celula.bordas[lado] = bordas[lado];
                    continue;
                } else if (nome == QLatin1String("shd")) {
                    celula.fundo = cor(atributo(xml, QLatin1StringView("fill")));
                } else if (nome == QLatin1String("vAlign")) {
                    const QStringView v = atributo(xml, QLatin1StringView("val"));
                    celula.alinhamentoVertical = v == QLatin1String("center")   ? 1
                                                 : v == QLatin1String("bottom") ? 2
                                                                                : 0;
                }
                xml.skipCurrentElement();
            }
            continue;
        }
        temConteudo = true;
        if (continuacao) {
            xml.skipCurrentElement(); // merged away: the text is that of the first cell
            continue;
        }
        const QStringView nome = xml.name();
        if (nome == QLatin1String("p"))
            leParagrafo(xml, true);
        else if (nome == QLatin1String("tbl"))
            leTabela(xml, true, tabelas + 1);
        else if (nome == QLatin1String("sdt") || nome == QLatin1String("customXml"))
            leBlocos(xml, true, tabelas);
        else
            xml.skipCurrentElement();
    }
    // Columns the grid does not have (or gives no width) take the cell's.
    while (tabela.grade.size() < celula.coluna + celula.colunas && tabela.grade.size() < 64)
        tabela.grade.append(0);
    for (int c = celula.coluna; c < celula.coluna + celula.colunas && c < tabela.grade.size(); ++c)
        if (tabela.grade[c] <= 0)
            tabela.grade[c] = largura > 0 ? largura / celula.colunas : 1440;
    FormatoDeParagrafo vazio;
    vazio.naTabela = true;
    construtor_->fimDeCelula(fimPendente_ ? *fimPendente_ : vazio);
    fimPendente_.reset();
    for (int i = 1; i < celula.colunas; ++i)
        construtor_->fimDeCelula(vazio);
    tabela.celulas.append(celula);
    tabela.coluna += celula.colunas;
}

void Leitor::leLinha(QXmlStreamReader &xml) {
    fechaLinha(false);
    Tabela &tabela = tabelas_.last();
    tabela.celulas.clear();
    tabela.coluna = 0;
    tabela.linhaPendente = true;
    while (xml.readNextStartElement()) {
        const QStringView nome = xml.name();
        if (nome == QLatin1String("trPr")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("gridBefore")) {
                    const int antes =
                        std::clamp(inteiro(atributo(xml, QLatin1StringView("val"))).value_or(0), 0, 63);
                    FormatoDeParagrafo vazio;
                    vazio.naTabela = true;
                    for (int i = 0; i < antes; ++i) {
                        construtor_->fimDeCelula(vazio);
                        Celula celula;
                        celula.coluna = tabelas_.last().coluna++;
                        tabelas_.last().celulas.append(celula);
                    }
                }
                xml.skipCurrentElement();
            }
        } else if (nome == QLatin1String("tc")) {
            leCelula(xml, int(tabelas_.size()));
        } else if (nome == QLatin1String("sdt") || nome == QLatin1String("customXml")) {
            // Cells wrapped in content controls.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("sdtContent")) {
                    while (xml.readNextStartElement()) {
                        if (xml.name() == QLatin1String("tc"))
                            leCelula(xml, int(tabelas_.size()));
                        else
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
}

void Leitor::leTabela(QXmlStreamReader &xml, bool naTabela, int tabelas) {
    if (naTabela) {
        // A table inside a cell: its paragraphs become the cell's.
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("tr")) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("tc"))
                        while (xml.readNextStartElement()) {
                            if (xml.name() == QLatin1String("p"))
                                leParagrafo(xml, true);
                            else if (xml.name() == QLatin1String("tbl"))
                                leTabela(xml, true, tabelas + 1);
                            else
                                xml.skipCurrentElement();
                        }
                    else
                        xml.skipCurrentElement();
                }
            } else {
                xml.skipCurrentElement();
            }
        }
        return;
    }
    encerraParagrafoPendente();
    Tabela tabela;
    QString estilo;
    BordasDeTabela diretas;
    std::optional<int> margem;
    while (xml.readNextStartElement()) {
        const QStringView nome = xml.name();
        if (nome == QLatin1String("tblPr")) {
            while (xml.readNextStartElement()) {
                const QStringView propriedade = xml.name();
                if (propriedade == QLatin1String("tblStyle")) {
                    estilo = atributo(xml, QLatin1StringView("val")).toString();
                } else if (propriedade == QLatin1String("jc")) {
                    const QStringView v = atributo(xml, QLatin1StringView("val"));
                    tabela.alinhamento = v == QLatin1String("center")                                 ? 2
                                         : (v == QLatin1String("right") || v == QLatin1String("end")) ? 1
                                                                                                      : 0;
                } else if (propriedade == QLatin1String("tblInd")) {
                    if (atributo(xml, QLatin1StringView("type")) != QLatin1String("pct"))
                        tabela.recuo = std::max(twips(xml, "w").value_or(0), 0);
                } else if (propriedade == QLatin1String("tblBorders")) {
                    leBordas(xml, diretas);
                    continue;
                } else if (propriedade == QLatin1String("tblCellMar")) {
                    while (xml.readNextStartElement()) {
                        if (xml.name() == QLatin1String("left") || xml.name() == QLatin1String("start"))
                            margem = twips(xml, "w");
                        xml.skipCurrentElement();
                    }
                    continue;
                }
                xml.skipCurrentElement();
            }
            for (const Estilo *e : estilos_.cadeia(estilo)) {
                for (int lado = 0; lado < 6; ++lado)
                    if (e->bordas[lado])
                        tabela.bordas[lado] = e->bordas[lado];
                if (e->margemDaCelula && !margem)
                    tabela.margem = *e->margemDaCelula;
            }
            for (int lado = 0; lado < 6; ++lado)
                if (diretas[lado])
                    tabela.bordas[lado] = diretas[lado];
            if (margem)
                tabela.margem = std::clamp(*margem, 0, 1440);
        } else if (nome == QLatin1String("tblGrid")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("gridCol") && tabela.grade.size() < 64)
                    tabela.grade.append(std::clamp(twips(xml, "w").value_or(0), 0, MaximoDeTwips));
                xml.skipCurrentElement();
            }
        } else if (nome == QLatin1String("tr")) {
            if (tabelas_.isEmpty()) {
                tabelas_.append(tabela);
                // What the builder takes when the table opens, before the
                // first row is closed.
                linha_ = LinhaDeTabela();
                linha_.formatoDaTabela = formatoDaTabela(tabela);
                linha_.celulas.resize(std::max<qsizetype>(tabela.grade.size(), 1));
                linha_.mesclas.resize(linha_.celulas.size());
            }
            leLinha(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    if (!tabelas_.isEmpty()) {
        fechaLinha(true);
        tabelas_.removeLast();
    }
}

// ---------------------------------------------------------------------------
// Sections, parts, the package.

void Leitor::leSecao(QXmlStreamReader &xml) {
    ConfiguracaoDePagina &pagina = documento_.pagina;
    while (xml.readNextStartElement()) {
        const QStringView nome = xml.name();
        if (nome == QLatin1String("headerReference") || nome == QLatin1String("footerReference")) {
            const QStringView tipo = atributo(xml, QLatin1StringView("type"));
            const Relacao relacao = relacoes_.value(atributo(xml, QLatin1StringView("id")).toString());
            QString &alvo = nome == QLatin1String("headerReference") ? cabecalho_ : rodape_;
            // The default one, else the first page's.
            if (!relacao.externa && !relacao.alvo.isEmpty() &&
                (tipo == QLatin1String("default") || tipo.isEmpty() || alvo.isEmpty()))
                alvo = relacao.alvo;
        } else if (nome == QLatin1String("pgSz")) {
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
            for (const auto &margem : margens)
                if (const auto valor = twips(xml, margem.nome))
                    *margem.campo = std::min(std::abs(*valor), 31680);
        }
        xml.skipCurrentElement();
    }
}

// Block-level content (body, cell, header, footer, content control).
void Leitor::leBlocos(QXmlStreamReader &xml, bool naTabela, int tabelas) {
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

void Leitor::leParte(const QByteArray &bytes, QTextDocument *destino) {
    QTextCursor cursor(destino);
    ConstrutorRtf construtor(cursor, [this] { return linha_; });
    construtor_ = &construtor;
    fimPendente_.reset();
    tabelas_.clear();
    campos_.clear();
    QXmlStreamReader xml(bytes);
    if (xml.readNextStartElement())
        leBlocos(xml, false, 0);
    FormatoDeParagrafo ultimo;
    if (fimPendente_)
        ultimo = *fimPendente_;
    ultimo.naTabela = false;
    construtor.termina(ultimo, true, false);
    construtor_ = nullptr;
}

ResultadoDaLeitura Leitor::executa() {
    QString motivo;
    // The main part: the package's officeDocument relationship.
    principal_ = QStringLiteral("word/document.xml");
    if (const std::optional<QByteArray> raiz = parte(QStringLiteral("_rels/.rels"), false, &motivo)) {
        QXmlStreamReader xml(*raiz);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QLatin1String("Relationship") &&
                atributo(xml, QLatin1StringView("Type")).endsWith(QLatin1String("/officeDocument"))) {
                const QString alvo =
                    nomeDeParte(QString(), atributo(xml, QLatin1StringView("Target")).toString());
                if (!alvo.isEmpty())
                    principal_ = alvo;
                break;
            }
        }
    } else if (!motivo.isEmpty()) {
        return erro(motivo);
    }
    const std::optional<QByteArray> corpo = parte(principal_, true, &motivo);
    if (!corpo)
        return erro(motivo);
    relacoes_ = relacoesDe(principal_);
    for (const Relacao &r : std::as_const(relacoes_)) {
        if (r.externa)
            continue;
        if (r.tipo == QLatin1String("styles")) {
            if (const auto estilos = parte(r.alvo, false, &motivo))
                leEstilos(*estilos, estilos_);
        } else if (r.tipo == QLatin1String("theme")) {
            if (const auto tema = parte(r.alvo, false, &motivo))
                leTema(*tema, estilos_);
        } else if (r.tipo == QLatin1String("numbering")) {
            if (const auto numeracao = parte(r.alvo, false, &motivo))
                leNumeracao(*numeracao, listas_);
        }
    }
    if (!motivo.isEmpty())
        return erro(motivo);

    // The page setup and the header and footer references come from the
    // sections, read with the body; header and footer parts are checked
    // before anything of the document is replaced.
    {
        // A first pass for the sections' header and footer references.
        const ConfiguracaoDePagina pagina = documento_.pagina;
        QXmlStreamReader xml(*corpo);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sectPr"))
                leSecao(xml);
        documento_.pagina = pagina;
    }
    std::optional<QByteArray> cabecalho;
    std::optional<QByteArray> rodape;
    if (!cabecalho_.isEmpty() && !(cabecalho = parte(cabecalho_, true, &motivo)))
        return erro(motivo);
    if (!rodape_.isEmpty() && !(rodape = parte(rodape_, true, &motivo)))
        return erro(motivo);
    double tabulacao = 0;
    for (const Relacao &r : std::as_const(relacoes_)) {
        if (r.externa || r.tipo != QLatin1String("settings"))
            continue;
        if (const auto configuracoes = parte(r.alvo, false, &motivo)) {
            QXmlStreamReader xml(*configuracoes);
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement &&
                    xml.name() == QLatin1String("defaultTabStop"))
                    tabulacao = twipsParaPixels(std::clamp(twips(xml, "val").value_or(0), 0, 31680));
        }
    }

    // Everything needed is there and well-formed: the document is replaced.
    documento_.limpa();
    documento_.pagina = ConfiguracaoDePagina{};
    const std::array<QTextDocument *, 3> partes = {documento_.corpo(), documento_.cabecalho(),
                                                   documento_.rodape()};
    std::vector<QSizeF> tamanhos;
    for (QTextDocument *parteDoDocumento : partes) {
        parteDoDocumento->setUndoRedoEnabled(false);
        tamanhos.push_back(parteDoDocumento->pageSize());
        parteDoDocumento->setPageSize(QSizeF(0, 0)); // no layout while the text is built
    }
    const QHash<QString, Relacao> doCorpo = relacoes_;
    leParte(*corpo, documento_.corpo());
    if (cabecalho) {
        relacoes_ = relacoesDe(cabecalho_);
        leParte(*cabecalho, documento_.cabecalho());
    }
    if (rodape) {
        relacoes_ = relacoesDe(rodape_);
        leParte(*rodape, documento_.rodape());
    }
    relacoes_ = doCorpo;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        QTextDocument *parteDoDocumento = partes[i];
        if (tabulacao > 0) {
            QTextOption opcao = parteDoDocumento->defaultTextOption();
            opcao.setTabStopDistance(tabulacao);
            parteDoDocumento->setDefaultTextOption(opcao);
        }
        parteDoDocumento->setPageSize(tamanhos[i]);
        parteDoDocumento->setUndoRedoEnabled(true);
        parteDoDocumento->setModified(false);
    }
    return {true, {}, avisos_};
}

} // namespace

bool pareceDocx(const QByteArray &conteudo) {
    return conteudo.startsWith("PK\x03\x04");
}

ResultadoDaLeitura leDocx(Documento &documento, const QByteArray &docx) {
    if (docx.size() > TamanhoMaximoDoArquivo)
        return erro(QStringLiteral("O documento DOCX é grande demais."));
    LeitorZip zip;
    QString motivo;
    if (!zip.abre(docx, &motivo))
        return erro(QStringLiteral("O arquivo não é um documento DOCX: ") + motivo);
    return Leitor(zip, documento).executa();
}

ResultadoDaLeitura leArquivoDocx(Documento &documento, const QString &caminho) {
    const LeituraDeArquivo leitura = leSemSeguirLigacoes(caminho, TamanhoMaximoDoArquivo);
    if (leitura.estado == LeituraDeArquivo::Estado::GrandeDemais)
        return erro(QStringLiteral("O documento DOCX é grande demais."));
    if (leitura.estado == LeituraDeArquivo::Estado::Ausente)
        return erro(QStringLiteral("Não foi possível abrir o arquivo %1: o arquivo não existe").arg(caminho));
    if (!leitura.lido())
        return erro(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, leitura.erro));
    return leDocx(documento, leitura.bytes);
}

} // namespace Plataforma
