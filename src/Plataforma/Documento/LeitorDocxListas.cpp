/*
 * Turns a package's numbering definitions into the literal text placed in front of a list
 * paragraph. leNumeracao() fills the lookup tables of a Listas, and marcaDeLista() resolves a list
 * to its level definition, advances the list's counters and formats them. Order matters: the
 * definitions have to be loaded first, and marks have to be requested once per paragraph in
 * document order, because a request changes the numbers that later paragraphs get.
 */
#include "Plataforma/Documento/LeitorDocxListas.h"

#include "Plataforma/Documento/LeitorDocxXml.h"

#include <algorithm>

namespace Plataforma::Docx {

namespace {

NivelDeLista leNivel(QXmlStreamReader &xml) {
    NivelDeLista nivel;
    while (xml.readNextStartElement()) {
        const QStringView nome = xml.name();
        if (nome == QLatin1String("numFmt")) {
            nivel.formato = atributo(xml, QLatin1StringView("val")).toString();
        } else if (nome == QLatin1String("lvlText")) {
            nivel.texto = atributo(xml, QLatin1StringView("val")).toString();
        } else if (nome == QLatin1String("start")) {
            // A missing or unreadable start counts as 1, while an explicit 0 is kept, so a list
            // can begin at zero.
            nivel.inicio =
                std::clamp(inteiro(atributo(xml, QLatin1StringView("val"))).value_or(1), 0, 100000);
        } else if (nome == QLatin1String("pPr")) {
            nivel.paragrafo = lePropsPar(xml, nullptr);
            // lePropsPar() has already read to the end of pPr; skipping here as well would swallow
            // the level's remaining children.
            continue;
        }
        xml.skipCurrentElement();
    }
    return nivel;
}

// Works greedily from the largest value down. The subtractive pairs are entries of their own, so
// 1994 gives m, cm, xc, iv. The clamp makes 0 and negative numbers come out as "i".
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
        // Past z the letter is repeated, not carried: 26 gives "z", 27 gives "aa" and 28 gives
        // "bb".
        QString letra(QChar(u'a' + (std::max(numero, 1) - 1) % 26));
        letra = letra.repeated((std::max(numero, 1) - 1) / 26 + 1);
        return formato == QLatin1String("upperLetter") ? letra.toUpper() : letra;
    }
    if (formato == QLatin1String("lowerRoman"))
        return romano(numero);
    if (formato == QLatin1String("upperRoman"))
        return romano(numero).toUpper();
    // Formats not handled above also end here and are shown as decimal digits.
    return QString::number(numero);
}

} // namespace

void leNumeracao(const QByteArray &bytes, Listas &listas) {
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement())
        return;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("abstractNum")) {
            const int id = inteiro(atributo(xml, QLatin1StringView("abstractNumId"))).value_or(-1);
            // Levels the definition omits keep the defaults, whose empty text yields no mark.
            QList<NivelDeLista> niveis(9);
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("lvl")) {
                    const int n = inteiro(atributo(xml, QLatin1StringView("ilvl"))).value_or(-1);
                    // Read even when the index is out of range, because the element must be
                    // consumed before the loop goes on.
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
                        // Overrides are stored by numId, so two lists that share one abstract
                        // definition can start at different numbers.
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

QString marcaDeLista(Listas &listas, int lista, int nivel, PropsPar &recuo) {
    const auto abstrata = listas.abstratas.constFind(listas.abstrataDaLista.value(lista, -1));
    if (abstrata == listas.abstratas.constEnd() || nivel < 0 || nivel >= abstrata->size())
        return {};
    const NivelDeLista &definicao = abstrata->at(nivel);
    // Set before the format is looked at, so a level without a mark still gets its indent.
    recuo = definicao.paragrafo;
    auto contadores = listas.contadores.find(lista);
    if (contadores == listas.contadores.end()) {
        std::array<int, 9> iniciais{};
        // Counters hold one less than the start value because they are incremented before use: a
        // start of 5 is stored as 4 and the first mark shows 5. The list's own override wins over
        // the abstract level's start.
        for (int n = 0; n < 9; ++n)
            iniciais[n] =
                listas.inicios.value(lista).value(n, n < abstrata->size() ? abstrata->at(n).inicio : 1) - 1;
        contadores = listas.contadores.insert(lista, iniciais);
    }
    // Counting at one level restarts the deeper ones: after 1, a, b, the next top-level item is 2
    // and the one below it is "a" again.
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
        // Each placeholder is written in the format of its own level, so "%1.%2." with counters 2
        // and 3, decimal then lowerLetter, becomes "2.c.".
        for (int n = 0; n < 9 && n < abstrata->size(); ++n)
            texto.replace(QStringLiteral("%%1").arg(n + 1),
                          numeroNoFormato((*contadores)[n], abstrata->at(n).formato));
    }
    return texto.isEmpty() ? QString() : texto + u'\t';
}

} // namespace Plataforma::Docx
