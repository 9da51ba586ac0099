/*
 * Edits a finished PDF at byte level. It finds the cross-reference table through the last
 * startxref, cuts out the dictionary of each object in use, links fonts to tagged descriptors by
 * object number, and copies the file with longer names. Since longer names push later objects
 * forward, every offset is collected during the copy and the table is rebuilt from them. Each
 * check of the layout that fails, or finding nothing to rename, returns the input bytes unchanged.
 */
#include "Plataforma/Documento/FontesDoPdf.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <vector>

namespace Plataforma {

namespace {

// The characters that end a PDF name in nomeApos; a slash counts because names may follow each
// other without a space.
bool ehDelimitador(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '/' || c == '[' || c == ']' || c == '<' ||
           c == '>' || c == '(' || c == ')';
}

// The name after `chave` ("/BaseFont"), and where it starts.
std::optional<std::pair<qsizetype, QByteArray>> nomeApos(const QByteArray &dicionario, const char *chave) {
    qsizetype i = dicionario.indexOf(chave);
    if (i < 0)
        return std::nullopt;
    // The search begins past the key, so the key's own slash is not taken for the value. In
    // "/BaseFont /Carlito" the key is 9 bytes long, the slash is found at 10, and the result is 11
    // with "Carlito".
    i = dicionario.indexOf('/', i + qsizetype(qstrlen(chave)));
    if (i < 0)
        return std::nullopt;
    qsizetype fim = i + 1;
    while (fim < dicionario.size() && !ehDelimitador(dicionario[fim]))
        ++fim;
    return std::make_pair(i + 1, dicionario.mid(i + 1, fim - i - 1));
}

// The object number of the reference after `chave` ("/FontDescriptor 12 0 R").
int referenciaApos(const QByteArray &dicionario, const char *chave) {
    // Gives -1 when the key is missing or no digits follow it. An opening bracket is skipped too,
    // so "/DescendantFonts [7 0 R]" gives 7, the first element of the array.
    qsizetype i = dicionario.indexOf(chave);
    if (i < 0)
        return -1;
    i += qsizetype(qstrlen(chave));
    while (i < dicionario.size() && (dicionario[i] == ' ' || dicionario[i] == '[' || dicionario[i] == '\n'))
        ++i;
    int numero = 0;
    bool algum = false;
    for (; i < dicionario.size() && dicionario[i] >= '0' && dicionario[i] <= '9'; ++i) {
        numero = numero * 10 + (dicionario[i] - '0');
        algum = true;
        // Stopping here keeps the next multiplication by ten within an int.
        if (numero > 100'000'000)
            return -1;
    }
    return algum ? numero : -1;
}

// "ABCDEF+Nome": six capitals and a plus.
bool temEtiqueta(const QByteArray &nome) {
    // Seven bytes of tag and at least one of name; the size test also makes the index 6 valid.
    if (nome.size() < 8 || nome[6] != '+')
        return false;
    return std::all_of(nome.begin(), nome.begin() + 6, [](char c) { return c >= 'A' && c <= 'Z'; });
}

// An object in use: its number, the offset of its first byte in the input, and a copy of its
// opening bytes.
struct Objeto {
    int numero;
    qsizetype inicio;
    QByteArray dicionario; // up to its stream or its end
};

} // namespace

QByteArray comNomesDeSubconjunto(const QByteArray &pdf) {
    // Qt writes one cross-reference table of fixed-width entries at the end.
    const qsizetype inicioDoIndice = pdf.lastIndexOf("startxref");
    if (inicioDoIndice < 0)
        return pdf;
    bool ok = false;
    const qsizetype tabela =
        pdf.mid(inicioDoIndice + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    // The table has to start at object 0 in a single section, so that an entry's position is its
    // object number. "xref\n0 " is 7 bytes long, which is where the count is read from below.
    if (!ok || tabela <= 0 || tabela >= inicioDoIndice || !pdf.mid(tabela).startsWith("xref\n0 "))
        return pdf;
    const qsizetype fimDoCabecalho = pdf.indexOf('\n', tabela + 5);
    const int quantos = pdf.mid(tabela + 7, fimDoCabecalho - tabela - 7).trimmed().toInt(&ok);
    constexpr int TamanhoDaEntrada = 20;
    if (!ok || quantos <= 1 || fimDoCabecalho + 1 + qsizetype(quantos) * TamanhoDaEntrada > inicioDoIndice)
        return pdf;
    const qsizetype inicioDoTrailer = fimDoCabecalho + 1 + qsizetype(quantos) * TamanhoDaEntrada;
    if (!pdf.mid(inicioDoTrailer).startsWith("trailer"))
        return pdf;

    std::vector<Objeto> objetos;
    for (int numero = 1; numero < quantos; ++numero) {
        const QByteArray entrada =
            pdf.mid(fimDoCabecalho + 1 + qsizetype(numero) * TamanhoDaEntrada, TamanhoDaEntrada);
        // An entry is ten digits of offset, a space, five of generation and a space, so byte 17 is
        // the flag. Free entries are left out here and copied unchanged later.
        if (entrada.size() != TamanhoDaEntrada || entrada[17] != 'n')
            continue;
        const qsizetype inicio = entrada.left(10).toLongLong(&ok);
        if (!ok || inicio <= 0 || inicio >= tabela)
            return pdf;
        objetos.push_back({numero, inicio, {}});
    }
    // File order serves twice: the next object's start bounds this one's dictionary, and the copy
    // below moves only forward.
    std::sort(objetos.begin(), objetos.end(),
              [](const Objeto &a, const Objeto &b) { return a.inicio < b.inicio; });
    for (std::size_t i = 0; i < objetos.size(); ++i) {
        const qsizetype limite = i + 1 < objetos.size() ? objetos[i + 1].inicio : tabela;
        // The dictionary stops at "stream" or "endobj", whichever comes first, so stream data is
        // not searched for names.
        qsizetype fim = pdf.indexOf("endobj", objetos[i].inicio);
        const qsizetype fluxo = pdf.indexOf("stream", objetos[i].inicio);
        if (fluxo >= 0 && (fim < 0 || fluxo < fim))
            fim = fluxo;
        if (fim < 0 || fim > limite)
            fim = limite;
        objetos[i].dicionario = pdf.mid(objetos[i].inicio, fim - objetos[i].inicio);
    }

    // The tagged names of the descriptors, then of the fonts that use them,
    // then of the composite fonts made of those.
    QHash<int, QByteArray> nomes;
    for (const Objeto &objeto : objetos)
        if (objeto.dicionario.contains("/Type /FontDescriptor"))
            if (const auto nome = nomeApos(objeto.dicionario, "/FontName"); nome && temEtiqueta(nome->second))
                nomes.insert(objeto.numero, nome->second);
    QHash<int, QByteArray> novos;
    // The order of the keys matters. The first pass adds the fonts that point at a descriptor to
    // nomes, and the second finds those fonts there when a composite font refers to them.
    for (const char *chave : {"/FontDescriptor", "/DescendantFonts"}) {
        for (const Objeto &objeto : objetos) {
            if (!objeto.dicionario.contains("/Type /Font") ||
                objeto.dicionario.contains("/Type /FontDescriptor") || novos.contains(objeto.numero))
                continue;
            // A missing reference is -1, which is no object's number, so the lookup gives an empty
            // name and the font is skipped.
            const int referencia = referenciaApos(objeto.dicionario, chave);
            const QByteArray etiquetado = nomes.value(referencia);
            const auto nome = nomeApos(objeto.dicionario, "/BaseFont");
            if (etiquetado.isEmpty() || !nome || temEtiqueta(nome->second) ||
                etiquetado.mid(7) != nome->second)
                continue;
            // The name without its seven bytes of tag has to equal the font's own:
            // "QMAAAA+Carlito" renames "Carlito" and nothing else.
            novos.insert(objeto.numero, etiquetado);
            nomes.insert(objeto.numero, etiquetado);
        }
    }
    if (novos.isEmpty())
        return pdf;

    // The file again, the renamed fonts' names in place, every object at its
    // new offset.
    QByteArray saida;
    saida.reserve(pdf.size() + novos.size() * 8 + 64);
    QHash<int, qsizetype> posicoes;
    qsizetype copiado = 0;
    // copiado is how much of the input has been dealt with. Each turn first copies the bytes up to
    // the object, so the output's size at that moment is the object's new offset.
    for (const Objeto &objeto : objetos) {
        saida.append(pdf.constData() + copiado, objeto.inicio - copiado);
        posicoes.insert(objeto.numero, saida.size());
        copiado = objeto.inicio;
        const auto novo = novos.constFind(objeto.numero);
        if (novo == novos.constEnd())
            continue;
        // Always found: novos holds only objects whose /BaseFont was read from this same
        // dictionary.
        const auto nome = nomeApos(objeto.dicionario, "/BaseFont");
        saida.append(objeto.dicionario.left(nome->first));
        saida.append(*novo);
        saida.append(objeto.dicionario.mid(nome->first + nome->second.size()));
        copiado = objeto.inicio + objeto.dicionario.size();
    }
    saida.append(pdf.constData() + copiado, tabela - copiado);
    const qsizetype novaTabela = saida.size();
    saida.append(pdf.constData() + tabela, fimDoCabecalho + 1 - tabela);
    for (int numero = 0; numero < quantos; ++numero) {
        const qsizetype inicio = fimDoCabecalho + 1 + qsizetype(numero) * TamanhoDaEntrada;
        const auto posicao = posicoes.constFind(numero);
        if (posicao == posicoes.constEnd()) {
            saida.append(pdf.constData() + inicio, TamanhoDaEntrada);
            continue;
        }
        // Ten digits padded with zeros, then the old entry's last ten bytes, keep each entry at 20
        // bytes.
        saida.append(QByteArray::number(*posicao).rightJustified(10, '0'));
        saida.append(pdf.constData() + inicio + 10, TamanhoDaEntrada - 10);
    }
    // The trailer names objects by number, not by offset, so it is copied as it is; only the
    // startxref value changes.
    saida.append(pdf.constData() + inicioDoTrailer, inicioDoIndice - inicioDoTrailer);
    saida.append("startxref\n" + QByteArray::number(novaTabela) + "\n%%EOF\n");
    return saida;
}

} // namespace Plataforma
