#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QXmlStreamReader>

#include <optional>

// Internal to the DOCX reader: reading the package's XML. Names are compared
// without their namespace: transitional and strict documents name the same
// elements in different namespaces.
namespace Plataforma::Docx {

constexpr int ProfundidadeMaxima = 256;
constexpr int MaximoDeTwips = 31680 * 4;

QStringView atributo(const QXmlStreamReader &xml, QLatin1StringView nome);
bool temAtributo(const QXmlStreamReader &xml, QLatin1StringView nome);

// On/off properties: present without a value is on.
bool ligado(const QXmlStreamReader &xml);

// A measure in twips; other units ("2.54cm", "12pt", "1in") are accepted.
std::optional<int> twips(QStringView texto);
std::optional<int> twips(const QXmlStreamReader &xml, const char *nome);
std::optional<int> inteiro(QStringView texto);

// "auto" and anything unreadable is no colour.
QColor cor(QStringView texto);
QColor corDeRealce(QStringView nome);

// Refuses what this reader does not take from outside: XML that is not
// well-formed, a DTD (entities), nesting beyond the limit.
bool xmlAceitavel(const QByteArray &xml, QString *motivo);

} // namespace Plataforma::Docx
