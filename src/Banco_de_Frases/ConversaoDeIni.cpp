/*
 * Turns a phrase bank in INI form into an XML document without writing to disk. The caller first
 * asks whether the text lacks the XML marker, then has the sections and keys loaded into a tree of
 * ElementoXml, and finally gets that tree as bytes to store itself. Names are mended and checked
 * on the way into the tree, while values are kept raw there and filtered only on output.
 */
#include "Banco_de_Frases/ConversaoDeIni.h"

#include "Banco_de_Frases/XMLConfig.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Plataforma/Sistema/TextoDeArquivo.h"
#include "Plataforma/Sistema/TextoXml.h"

#include <QXmlStreamWriter>

namespace {

constexpr int LinhasExaminadas = 11;

void escreveElemento(QXmlStreamWriter &escritor, const ElementoXml &elemento) {
    escritor.writeStartElement(elemento.nome);
    // Attributes must come right after the start tag: QXmlStreamWriter accepts none once text or a
    // child has been written.
    for (const auto &[nome, valor] : elemento.atributos)
        escritor.writeAttribute(nome, Plataforma::somenteCaracteresXml(valor));
    if (!elemento.texto.isEmpty())
        escritor.writeCharacters(Plataforma::somenteCaracteresXml(elemento.texto));
    for (const ElementoXml &filho : elemento.filhos)
        escreveElemento(escritor, filho);
    escritor.writeEndElement();
}

// The name an INI section or key takes in XML.
QString nomeXml(const QString &nomeIni, bool semBrancos) {
    // With semBrancos, "2-Mama Esq" becomes "_2-Mama Esq", then "_2_Mama Esq", then "_2_MamaEsq".
    // Only the first hyphen changes, so "a-b-c" gives "a_b-c".
    QString nome = nomeIni;
    if (!nome.isEmpty() && nome.front() >= QLatin1Char('0') && nome.front() <= QLatin1Char('9'))
        nome.prepend(QLatin1Char('_'));
    if (const qsizetype hifen = nome.indexOf(QLatin1Char('-')); hifen >= 0)
        nome[hifen] = QLatin1Char('_');
    if (semBrancos)
        nome.remove(QLatin1Char(' '));
    return nome;
}

} // namespace

void ElementoXml::defineAtributo(const QString &nomeDoAtributo, const QString &valor) {
    for (auto &atributo : atributos)
        if (atributo.first == nomeDoAtributo) {
            atributo.second = valor;
            return;
        }
    atributos.append({nomeDoAtributo, valor});
}

QByteArray Documento_XML(const ElementoXml &raiz) {
    QByteArray bytes;
    QXmlStreamWriter escritor(&bytes);
    escritor.setAutoFormatting(true);
    escritor.setAutoFormattingIndent(2);
    escritor.writeStartDocument();
    escreveElemento(escritor, raiz);
    escritor.writeEndDocument();
    return bytes;
}

bool Arquivo_de_Frases_Precisa_ser_Convertido_para_XML(const QString &path) {
    // Only a plain file of a phrase bank's size (a link, a pipe or a huge
    // file under the name is no old phrase bank).
    const std::optional<QString> texto =
        Plataforma::leTextoDeArquivo(path, nullptr, TXMLConfig::LimiteDeTamanho);
    if (!texto)
        return false;
    QString inicio;
    int linhas = 0;
    qsizetype i = 0;
    const qsizetype tamanho = texto->size();
    while (i < tamanho && linhas < LinhasExaminadas) {
        qsizetype fim = i;
        while (fim < tamanho && texto->at(fim) != QLatin1Char('\r') && texto->at(fim) != QLatin1Char('\n'))
            ++fim;
        inicio += QStringView(*texto).sliced(i, fim - i);
        ++linhas;
        // A CR LF pair counts as one line end: for "a", CR, LF, "b", fim stops at 1, moves to 2,
        // and the next line starts at 3.
        if (fim + 1 < tamanho && texto->at(fim) == QLatin1Char('\r') &&
            texto->at(fim + 1) == QLatin1Char('\n'))
            ++fim;
        i = fim + 1;
    }
    // An empty file has no marker either, so it counts as INI form.
    return !inicio.contains(QLatin1String("XML_Configuration"));
}

bool INI2XML(const QString &FileName, ElementoXml &Node, bool AsAttributes, QString *erro) {
    const Plataforma::ArquivoIni ini(FileName);
    // Drops the sections converted so far, so that a failure leaves no partial bank in Node.
    const auto falha = [&](const QString &motivo) {
        Node.filhos.clear();
        if (erro)
            *erro = motivo;
        return false;
    };
    for (const QString &secao : ini.ReadSections()) {
        ElementoXml elemento;
        elemento.nome = nomeXml(secao, true);
        if (!TXMLConfig::NomeXmlValido(elemento.nome))
            return falha(QStringLiteral("a seção \"%1\" não pode ser um nome XML").arg(secao));
        for (const QString &chave : ini.ReadSection(secao)) {
            const QString nome = nomeXml(chave, false);
            if (!TXMLConfig::NomeXmlValido(nome))
                return falha(QStringLiteral("a chave \"%1\" da seção \"%2\" não pode ser um nome XML")
                                 .arg(chave, secao));
            const QString valor = ini.ReadString(secao, chave, QString());
            if (AsAttributes) {
                // Two keys can be mended to one name: "a-b" and "a_b" both give "a_b". XML forbids
                // a repeated attribute, so the later value replaces the earlier one in its place.
                elemento.defineAtributo(nome, valor);
            } else {
                ElementoXml filho;
                filho.nome = nome;
                filho.texto = valor;
                elemento.filhos.push_back(std::move(filho));
            }
        }
        Node.filhos.push_back(std::move(elemento));
    }
    return true;
}
