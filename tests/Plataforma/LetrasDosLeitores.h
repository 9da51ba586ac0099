#pragma once

// What two readers make of one text, letter by letter: pandoc's JSON tree
// and our report document. Each visible character keeps its weight and
// slant; blanks are left out, so the readers' ways of spacing do not count.
// Header only: every test binary is one source file.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>

namespace LetrasDosLeitores {

struct Letra {
    QChar caractere;
    bool negrito = false;
    bool italico = false;
    bool operator==(const Letra &) const = default;
};
using Letras = QList<Letra>;

// How pandoc's tree is to be seen: as text a writer of pandoc renders
// (headings in bold, bullets as "•", code as its text) or as plain runs.
struct Leitura {
    bool cabecalhoEmNegrito = false;
    bool marcadoresComoTexto = false;
    bool codigoComoTexto = false;
    bool hifenOpcionalEhBranco = true; // U+00AD left out like a blank
};

inline bool ehBranco(QChar c, const Leitura &leitura) {
    return c.isSpace() || c == QChar(0x00A0) || (leitura.hifenOpcionalEhBranco && c == QChar(0x00AD));
}

inline QString mostra(const Letras &letras) {
    QString texto;
    for (const Letra &l : letras)
        texto += (l.negrito ? QStringLiteral("*") : QString()) +
                 (l.italico ? QStringLiteral("/") : QString()) + l.caractere;
    return texto;
}

inline void letrasDeTexto(const QString &texto, bool negrito, bool italico, const Leitura &leitura,
                          Letras &letras) {
    for (const QChar ch : texto)
        if (!ehBranco(ch, leitura))
            letras.append({ch, negrito, italico});
}

inline void letrasDeInlines(const QJsonArray &inlines, bool negrito, bool italico, const Leitura &leitura,
                            Letras &letras) {
    for (const QJsonValue &valor : inlines) {
        const QJsonObject no = valor.toObject();
        const QString tipo = no.value(QLatin1String("t")).toString();
        const QJsonValue c = no.value(QLatin1String("c"));
        if (tipo == QLatin1String("Str")) {
            letrasDeTexto(c.toString(), negrito, italico, leitura, letras);
        } else if (tipo == QLatin1String("Strong")) {
            letrasDeInlines(c.toArray(), true, italico, leitura, letras);
        } else if (tipo == QLatin1String("Emph")) {
            letrasDeInlines(c.toArray(), negrito, true, leitura, letras);
        } else if (tipo == QLatin1String("Underline") || tipo == QLatin1String("Strikeout") ||
                   tipo == QLatin1String("Superscript") || tipo == QLatin1String("Subscript") ||
                   tipo == QLatin1String("SmallCaps")) {
            letrasDeInlines(c.toArray(), negrito, italico, leitura, letras);
        } else if (tipo == QLatin1String("Span") || tipo == QLatin1String("Link") ||
                   tipo == QLatin1String("Quoted")) {
            letrasDeInlines(c.toArray().at(1).toArray(), negrito, italico, leitura, letras);
        } else if (tipo == QLatin1String("Code") && leitura.codigoComoTexto) {
            letrasDeTexto(c.toArray().at(1).toString(), negrito, italico, leitura, letras);
        }
        // Space, breaks, images and notes (we leave footnotes out) add nothing.
    }
}

inline void letrasDeBlocos(const QJsonArray &blocos, bool negrito, bool italico, const Leitura &leitura,
                           Letras &letras) {
    for (const QJsonValue &valor : blocos) {
        const QJsonObject no = valor.toObject();
        const QString tipo = no.value(QLatin1String("t")).toString();
        const QJsonValue c = no.value(QLatin1String("c"));
        if (tipo == QLatin1String("Para") || tipo == QLatin1String("Plain")) {
            letrasDeInlines(c.toArray(), negrito, italico, leitura, letras);
        } else if (tipo == QLatin1String("Header")) {
            letrasDeInlines(c.toArray().at(2).toArray(), negrito || leitura.cabecalhoEmNegrito, italico,
                            leitura, letras);
        } else if (tipo == QLatin1String("LineBlock")) {
            for (const QJsonValue &linha : c.toArray())
                letrasDeInlines(linha.toArray(), negrito, italico, leitura, letras);
        } else if (tipo == QLatin1String("BlockQuote") || tipo == QLatin1String("Div")) {
            letrasDeBlocos(tipo == QLatin1String("Div") ? c.toArray().at(1).toArray() : c.toArray(), negrito,
                           italico, leitura, letras);
        } else if (tipo == QLatin1String("BulletList") || tipo == QLatin1String("OrderedList")) {
            const QJsonArray itens =
                tipo == QLatin1String("BulletList") ? c.toArray() : c.toArray().at(1).toArray();
            for (const QJsonValue &item : itens) {
                if (leitura.marcadoresComoTexto && tipo == QLatin1String("BulletList"))
                    letras.append({QChar(0x2022), negrito, italico});
                letrasDeBlocos(item.toArray(), negrito, italico, leitura, letras);
            }
        } else if (tipo == QLatin1String("Table")) {
            // [attr, caption, colspecs, head, bodies, foot]; rows: [attr, cells];
            // cells: [attr, align, rowspan, colspan, blocks].
            const QJsonArray tabela = c.toArray();
            const auto linhas = [&](const QJsonArray &rows) {
                for (const QJsonValue &row : rows)
                    for (const QJsonValue &cell : row.toArray().at(1).toArray())
                        letrasDeBlocos(cell.toArray().at(4).toArray(), negrito, italico, leitura, letras);
            };
            linhas(tabela.at(3).toArray().at(1).toArray());
            for (const QJsonValue &corpo : tabela.at(4).toArray()) {
                linhas(corpo.toArray().at(2).toArray());
                linhas(corpo.toArray().at(3).toArray());
            }
            linhas(tabela.at(5).toArray().at(1).toArray());
        }
    }
}

// The letters of pandoc's JSON output for a whole document.
inline Letras letrasDoJsonDoPandoc(const QJsonObject &documento, const Leitura &leitura) {
    Letras letras;
    letrasDeBlocos(documento.value(QLatin1String("blocks")).toArray(), false, false, leitura, letras);
    return letras;
}

// What our reader read; hidden text, fields and pictures are no text for
// pandoc.
inline Letras letrasDoDocumento(const QTextDocument *documento, const Leitura &leitura = {}) {
    Letras letras;
    for (QTextBlock bloco = documento->begin(); bloco.isValid(); bloco = bloco.next())
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.objectType() != QTextFormat::NoObject || f.isImageFormat())
                continue;
            letrasDeTexto(it.fragment().text(), f.fontWeight() >= QFont::DemiBold, f.fontItalic(), leitura,
                          letras);
        }
    return letras;
}

} // namespace LetrasDosLeitores
