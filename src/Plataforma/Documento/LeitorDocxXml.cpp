/*
 * Converts the attribute text of DOCX elements into numbers, colours and switches, and checks
 * whether a part's XML is acceptable. The converters report unusable text as an empty optional or
 * an invalid QColor, so callers choose the default. Numbers are clamped to a common range, which
 * keeps later arithmetic on them small.
 */
#include "Plataforma/Documento/LeitorDocxXml.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Plataforma::Docx {

// Compares local names, so w:val is found as "val" whatever the prefix. The result is a view, to
// be used or copied before the reader advances.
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

// The element's presence alone switches the property on: a bare w:b means bold, and only the
// listed values turn it off.
bool ligado(const QXmlStreamReader &xml) {
    if (!temAtributo(xml, QLatin1StringView("val")))
        return true;
    const QStringView v = atributo(xml, QLatin1StringView("val"));
    return !(v == QLatin1String("0") || v == QLatin1String("false") || v == QLatin1String("off") ||
             v == QLatin1String("none"));
}

std::optional<int> twips(QStringView texto) {
    if (texto.isEmpty())
        return std::nullopt;
    // A bare number is already in twips. Other text, such as "50%", does not match and gives no
    // value.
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
    // With units, 12pt gives 240 and 2.54cm gives 1440. Clamping comes before rounding, so a huge
    // value cannot overflow the int.
    return int(std::lround(std::clamp(valor, double(-MaximoDeTwips), double(MaximoDeTwips))));
}

std::optional<int> twips(const QXmlStreamReader &xml, const char *nome) {
    return twips(atributo(xml, QLatin1StringView(nome)));
}

// Used for ids and counts as well as lengths, and they share the same limits. Fractions are
// rejected, not rounded.
std::optional<int> inteiro(QStringView texto) {
    bool ok = false;
    const qlonglong valor = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return int(std::clamp<qlonglong>(valor, -MaximoDeTwips, MaximoDeTwips));
}

QColor cor(QStringView texto) {
    // Also turns away "auto", which callers then see as no colour.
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
    // fromRgb() ignores the alpha byte, so the table's values, written without one, come out
    // opaque.
    return achada == cores.constEnd() ? QColor() : QColor::fromRgb(*achada);
}

// Reads the whole part once without building anything. The reason is written only on refusal, and
// motivo must not be null.
bool xmlAceitavel(const QByteArray &xml, QString *motivo) {
    QXmlStreamReader leitor(xml);
    int profundidade = 0;
    while (!leitor.atEnd()) {
        switch (leitor.readNext()) {
        case QXmlStreamReader::DTD:
            *motivo = QStringLiteral("declara um DTD");
            return false;
        case QXmlStreamReader::StartElement:
            // Depth counts the root as 1, and an element exactly at the limit is still accepted.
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
    // Malformed XML also ends the loop, so only this test tells an error from a normal end.
    if (leitor.hasError()) {
        *motivo = leitor.errorString();
        return false;
    }
    return true;
}

} // namespace Plataforma::Docx
