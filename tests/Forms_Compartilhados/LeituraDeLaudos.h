/*
 * Reduces a report to a list of plain strings along two separate routes: one walks the text blocks
 * of a loaded document, the other runs pandoc on the RTF bytes and walks the JSON tree it prints.
 * Both routes feed characters and their weight into a Marcacao, one per paragraph, so bold marks
 * and blanks come out by the same rules, and a difference between the two lists comes from how the
 * RTF was read. Hidden runs are collected on the document route alone.
 */
#pragma once

// How two independent readers see a generated report (header only: each test
// binary is one source file): our report document (the editor's) and pandoc.
// Both give the report as its non-empty paragraphs, each written as its
// visible text with blanks folded, bold runs between "<b>" and "</b>", line
// breaks as
// "\n" and a leading "|" for a paragraph inside a table; hidden text apart.

#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

namespace LeituraDeLaudos {

struct Leitura {
    QStringList paragrafos;
    QStringList ocultos; // hidden runs, in order
};

// Builds one paragraph's text from characters and their weight.
class Marcacao {
public:
    void acrescenta(QChar c, bool negrito) {
        if (c == QChar::LineSeparator || c == QLatin1Char('\n')) {
            texto_ += QLatin1Char('\n');
            return;
        }
        // A blank leaves the bold state as it is, so its own weight does not split a run: bold
        // "a", a plain blank and bold "b" give "<b>a b</b>".
        if (c.isSpace()) {
            texto_ += QLatin1Char(' ');
            return;
        }
        // A mark is written just before the first visible character of the new weight, so
        // neighbouring fragments of equal weight join into one run.
        if (negrito != aberto_) {
            texto_ += negrito ? QStringLiteral("<b>") : QStringLiteral("</b>");
            aberto_ = negrito;
        }
        texto_ += c;
    }
    // Closes a run still open at the end of the paragraph and empties the object, which could then
    // start another paragraph.
    QString conclui() {
        if (aberto_)
            texto_ += QStringLiteral("</b>");
        aberto_ = false;
        QString t = texto_;
        texto_.clear();
        // Blanks folded and trimmed, also around line breaks; a blank at the
        // edge of a bold run counts as outside it.
        t.replace(QRegularExpression(QStringLiteral(" +</b>")), QStringLiteral("</b> "));
        // The line above has already moved blanks out of the run: "<b>Rotina: </b>x" became
        // "<b>Rotina:</b> x".
        t.replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
        // Needs the folding done first, as it removes at most one blank on each side of a break.
        t.replace(QRegularExpression(QStringLiteral(" ?\n ?")), QStringLiteral("\n"));
        return t.trimmed();
    }

private:
    QString texto_;
    bool aberto_ = false;
};

// Tables need no descent of their own, since the block iteration of QTextDocument also passes
// through the cells, in document order.
inline Leitura leituraDoDocumento(const Plataforma::Documento &documento) {
    Leitura leitura;
    for (QTextBlock bloco = documento.corpo()->begin(); bloco.isValid(); bloco = bloco.next()) {
        Marcacao marcacao;
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Tested before the object check below, so a hidden run is recorded even if its format
            // also carries an object type.
            if (Plataforma::ehTextoOculto(f)) {
                leitura.ocultos << Plataforma::textoOculto(f);
                continue;
            }
            // Qt holds an embedded object or image as a placeholder character, which would
            // otherwise show up as visible text.
            if (f.objectType() != QTextFormat::NoObject || f.isImageFormat())
                continue;
            // The bold limit is DemiBold (600): weights 600 and 700 count as bold, 500 does not.
            for (const QChar c : it.fragment().text())
                marcacao.acrescenta(c, f.fontWeight() >= QFont::DemiBold);
        }
        const QString texto = marcacao.conclui();
        if (texto.isEmpty())
            continue;
        const bool emTabela = QTextCursor(bloco).currentTable() != nullptr;
        leitura.paragrafos << (emTabela ? QStringLiteral("|") : QString()) + texto;
    }
    return leitura;
}

// Looks the program up once, on construction; existe() tells whether it was found.
class Pandoc {
public:
    Pandoc() : programa_(QStandardPaths::findExecutable(QStringLiteral("pandoc"))) {}
    bool existe() const { return !programa_.isEmpty(); }

    // The paragraphs pandoc reads in `rtf` (pandoc leaves hidden text out).
    QStringList paragrafos(const QByteArray &rtf) const {
        QProcess processo;
        processo.start(programa_, {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"),
                                   QStringLiteral("json")});
        processo.write(rtf);
        // Marks the end of the input. Without it pandoc would go on waiting for more RTF until the
        // time limit of 60 seconds below.
        processo.closeWriteChannel();
        // A failure comes back as a single paragraph with pandoc's error output, so a comparison
        // shows the cause and not just an empty list.
        if (!processo.waitForFinished(60000) || processo.exitCode() != 0)
            return {QStringLiteral("(pandoc falhou: %1)")
                        .arg(QString::fromUtf8(processo.readAllStandardError()))};
        const QJsonObject raiz = QJsonDocument::fromJson(processo.readAllStandardOutput()).object();
        QStringList paragrafos;
        blocos(raiz.value(QLatin1String("blocks")).toArray(), false, paragrafos);
        return paragrafos;
    }

private:
    // Walks pandoc's inline nodes, objects with the type in "t" and the content in "c". The weight
    // is handed down: Strong turns it on for all it contains, and the other containers pass on
    // what they received. A type not named here adds no text.
    static void inlines(const QJsonArray &lista, bool negrito, Marcacao &marcacao) {
        for (const QJsonValue &valor : lista) {
            const QJsonObject no = valor.toObject();
            const QString tipo = no.value(QLatin1String("t")).toString();
            const QJsonValue c = no.value(QLatin1String("c"));
            if (tipo == QLatin1String("Str")) {
                for (const QChar ch : c.toString())
                    marcacao.acrescenta(ch, negrito);
            } else if (tipo == QLatin1String("Space") || tipo == QLatin1String("SoftBreak")) {
                marcacao.acrescenta(QLatin1Char(' '), negrito);
            } else if (tipo == QLatin1String("LineBreak")) {
                marcacao.acrescenta(QLatin1Char('\n'), negrito);
            } else if (tipo == QLatin1String("Strong")) {
                inlines(c.toArray(), true, marcacao);
            } else if (tipo == QLatin1String("Emph") || tipo == QLatin1String("Underline")) {
                inlines(c.toArray(), negrito, marcacao);
            } else if (tipo == QLatin1String("Span")) {
                // The content of a Span is [attr, inlines], hence index 1.
                inlines(c.toArray().at(1).toArray(), negrito, marcacao);
            }
        }
    }

    // Appends the paragraphs of a block list in reading order, descending into containers. Once
    // inside a cell emTabela stays true, so deeper blocks keep the "|" too.
    static void blocos(const QJsonArray &lista, bool emTabela, QStringList &paragrafos) {
        for (const QJsonValue &valor : lista) {
            const QJsonObject no = valor.toObject();
            const QString tipo = no.value(QLatin1String("t")).toString();
            const QJsonValue c = no.value(QLatin1String("c"));
            if (tipo == QLatin1String("Para") || tipo == QLatin1String("Plain")) {
                Marcacao marcacao;
                inlines(c.toArray(), false, marcacao);
                const QString texto = marcacao.conclui();
                if (!texto.isEmpty())
                    paragrafos << (emTabela ? QStringLiteral("|") : QString()) + texto;
            } else if (tipo == QLatin1String("Div")) {
                blocos(c.toArray().at(1).toArray(), emTabela, paragrafos);
            } else if (tipo == QLatin1String("Table")) {
                // [attr, caption, colspecs, head, bodies, foot]; rows: [attr,
                // cells]; cells: [attr, align, rowspan, colspan, blocks].
                const QJsonArray tabela = c.toArray();
                const auto linhas = [&](const QJsonArray &rows) {
                    for (const QJsonValue &row : rows)
                        for (const QJsonValue &cell : row.toArray().at(1).toArray())
                            blocos(cell.toArray().at(4).toArray(), true, paragrafos);
                };
                linhas(tabela.at(3).toArray().at(1).toArray());
                // A body is [attr, number of head columns, head rows, body rows], so its rows are
                // at 2 and 3; the table's head and foot are [attr, rows], with the rows at 1.
                for (const QJsonValue &corpo : tabela.at(4).toArray()) {
                    linhas(corpo.toArray().at(2).toArray());
                    linhas(corpo.toArray().at(3).toArray());
                }
                linhas(tabela.at(5).toArray().at(1).toArray());
            }
        }
    }

    QString programa_;
};

} // namespace LeituraDeLaudos
