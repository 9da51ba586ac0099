#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <vector>

// An XML element built in memory: what the conversion of an old INI phrase
// bank fills before the document is written.
struct ElementoXml {
    QString nome;
    QList<QPair<QString, QString>> atributos; // in the order first set
    QString texto;
    std::vector<ElementoXml> filhos;

    // Replaces the value of an attribute already there, else appends it.
    void defineAtributo(const QString &nomeDoAtributo, const QString &valor);
};

// The whole document, UTF-8 with the XML declaration, one element per line
// and indented, with `raiz` as its root element. Characters that XML cannot
// hold are left out of texts and attribute values.
QByteArray Documento_XML(const ElementoXml &raiz);

// True when the file exists and the text "XML_Configuration" does not occur
// in its first 11 lines (joined without separators): a phrase bank of the old
// INI form. False for a missing file or one that cannot be read.
bool Arquivo_de_Frases_Precisa_ser_Convertido_para_XML(const QString &path);

// Appends to `Node` one element per section of the INI file `FileName` (file
// order; read as UTF-8 or Windows-1252), holding the section's keys as
// attributes (AsAttributes) or as child elements with the value as text.
// Names that cannot be XML names as they stand are mended: "_" before a
// leading digit, the first "-" becomes "_", and section names lose their
// blanks. When a name is still no XML name, every child of `Node` is removed
// and the result is false, with the reason in `erro`.
bool INI2XML(const QString &FileName, ElementoXml &Node, bool AsAttributes, QString *erro = nullptr);
