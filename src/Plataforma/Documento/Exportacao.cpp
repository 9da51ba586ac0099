/*
 * Turns a document's body into plain text, a self-contained HTML page and clipboard data. Plain
 * text comes from a recursive walk of the frame tree: frames hand their blocks to the block
 * converter and their tables to the cell converter, which calls back into the frame walk for
 * nested frames, and the collected lines are joined at the end. HTML is made by rewriting a clone
 * and letting Qt export it, so the source document stays untouched. The clipboard bundle runs both
 * and adds the RTF writer's output.
 */
#include "Plataforma/Documento/Exportacao.h"

#include "Plataforma/Documento/EspacamentoDeLinhas.h"
#include "Plataforma/Documento/FormatosDeTabela.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"

#include <QBuffer>
#include <QMimeData>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

namespace Plataforma {

namespace {

// Fields are tested before the general object check, because they would otherwise be dropped along
// with pictures and other inline objects.
QString textoDoBloco(const QTextBlock &bloco) {
    QString texto;
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragmento = it.fragment();
        const QTextCharFormat formato = fragmento.charFormat();
        if (ehCampo(formato)) {
            // Neighbouring fields of identical format share one fragment, one character each, so
            // the text is added once per character: a fragment of length 2 whose field reads "7"
            // gives "77".
            for (qsizetype i = 0; i < fragmento.length(); ++i)
                texto += textoDoCampo(bloco.document(), formato);
            continue;
        }
        if (formato.objectType() != QTextFormat::NoObject || formato.isImageFormat())
            continue;
        for (const QChar c : fragmento.text()) {
            switch (c.unicode()) {
            case 0x2028:
            case 0x2029:
                texto += u'\n';
                break;
            case 0x00A0:
                texto += u' ';
                break;
            case 0x00AD:
            case QChar::ObjectReplacementCharacter:
                break;
            default:
                texto += c;
            }
        }
    }
    return texto;
}

// Declared ahead because cells and frames call each other: a cell may hold a table, whose cells
// may hold further frames.
void textoDoFrame(QTextFrame *frame, QStringList &paragrafos);

// Nested tables add their rows to the same list as the cell's paragraphs. A cell holding "a" and
// "b" followed by a cell "c" therefore comes out as "a\nb\tc".
QString textoDaCelula(const QTextTableCell &celula) {
    QStringList partes;
    for (auto it = celula.begin(); it != celula.end(); ++it) {
        if (QTextFrame *frame = it.currentFrame())
            textoDoFrame(frame, partes);
        else
            partes.append(textoDoBloco(it.currentBlock()));
    }
    return partes.join(u'\n');
}

void textoDoFrame(QTextFrame *frame, QStringList &paragrafos) {
    for (auto it = frame->begin(); it != frame->end(); ++it) {
        QTextFrame *filho = it.currentFrame();
        if (!filho) {
            // Structural paragraphs give no line at all, whereas an ordinary empty paragraph still
            // gives an empty one.
            if (ehParagrafoEstrutural(it.currentBlock()))
                continue;
            paragrafos.append(textoDoBloco(it.currentBlock()));
            continue;
        }
        auto *tabela = qobject_cast<QTextTable *>(filho);
        if (!tabela) {
            textoDoFrame(filho, paragrafos);
            continue;
        }
        for (int l = 0; l < tabela->rows(); ++l) {
            // One entry per cell of the row (a cell merged from above is an
            // empty one); none where the row ends before the table's edge.
            QStringList celulas;
            for (int c = 0; c < tabela->columns();) {
                const QTextTableCell celula = tabela->cellAt(l, c);
                // Steps past the whole cell, counting from its own first column: a cell at column
                // 1 spanning 2 moves c to 3, so it is visited once per row. The minimum of 1 keeps
                // the loop advancing.
                c = celula.column() + std::max(celula.columnSpan(), 1);
                if (!celulaForaDaLinha(celula))
                    celulas.append(celula.row() == l ? textoDaCelula(celula) : QString());
            }
            paragrafos.append(celulas.join(u'\t'));
        }
    }
}

// PNG and JPEG files, recognised by their leading bytes, are embedded unchanged; anything else is
// decoded and re-encoded as PNG. Returns an empty string when no image can be obtained, which the
// HTML export takes as a sign to drop the picture.
QString urlDeDados(const QTextDocument *documento, const QTextImageFormat &formato) {
    QByteArray arquivo = arquivoDaFigura(documento, formato);
    const char *tipo = nullptr;
    if (arquivo.startsWith("\x89PNG\r\n\x1a\n"))
        tipo = "image/png";
    else if (arquivo.startsWith("\xFF\xD8\xFF"))
        tipo = "image/jpeg";
    if (!tipo) {
        const QImage imagem = imagemDaFigura(documento, formato);
        if (imagem.isNull())
            return {};
        arquivo.clear();
        QBuffer buffer(&arquivo);
        buffer.open(QIODevice::WriteOnly);
        imagem.save(&buffer, "PNG");
        tipo = "image/png";
    }
    return QStringLiteral("data:%1;base64,%2").arg(QLatin1String(tipo), QLatin1String(arquivo.toBase64()));
}

} // namespace

QString textoSimples(const QTextDocument *documento) {
    QStringList paragrafos;
    textoDoFrame(documento->rootFrame(), paragrafos);
    return paragrafos.join(u'\n');
}

QString textoSimples(const Documento &documento) {
    return textoSimples(documento.corpo());
}

QString html(const Documento &documento) {
    // Qt's HTML export on a copy in which hidden text is gone, fields are
    // their text and pictures carry their data.
    const QTextDocument *original = documento.corpo();
    std::unique_ptr<QTextDocument> copia(original->clone());
    struct Troca {
        int posicao;
        int tamanho;
        QTextCharFormat formato;
    };
    // Replacements are gathered first and applied later, since editing the text while walking its
    // fragments would upset the iteration.
    QList<Troca> trocas;
    for (QTextBlock bloco = copia->begin(); bloco.isValid(); bloco = bloco.next())
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragmento = it.fragment();
            const QTextCharFormat formato = fragmento.charFormat();
            if (formato.objectType() != QTextFormat::NoObject || formato.isImageFormat())
                trocas.append({fragmento.position(), fragmento.length(), formato});
        }
    // Line spacing as Qt's HTML says it: single spacing has no line height.
    for (QTextBlock bloco = copia->begin(); bloco.isValid(); bloco = bloco.next()) {
        QTextBlockFormat formato = bloco.blockFormat();
        formatoDoQt(formato);
        // Changing a block format moves no characters, so the positions already gathered stay
        // valid.
        if (formato != bloco.blockFormat())
            QTextCursor(bloco).setBlockFormat(formato);
    }
    // Goes from last to first because replacements can change the length: turning a field at
    // position 10 into "12" shifts what follows, but not an entry at position 5.
    for (auto troca = trocas.crbegin(); troca != trocas.crend(); ++troca) {
        QTextCursor cursor(copia.get());
        cursor.setPosition(troca->posicao);
        cursor.setPosition(troca->posicao + troca->tamanho, QTextCursor::KeepAnchor);
        if (troca->formato.isImageFormat()) {
            QTextImageFormat imagem = troca->formato.toImageFormat();
            const QString dados = urlDeDados(original, imagem);
            if (dados.isEmpty()) {
                cursor.removeSelectedText();
            } else {
                // The picture's character stays in place; only its name changes, to the data URL
                // that becomes the image source in the HTML.
                imagem.setName(dados);
                cursor.setCharFormat(imagem);
            }
        } else if (ehCampo(troca->formato)) {
            QTextCharFormat texto = troca->formato;
            // Without its object type and field property the format is that of ordinary text, so
            // the inserted characters keep the field's look but are exported as text.
            texto.setObjectType(QTextFormat::NoObject);
            texto.clearProperty(PropriedadeTipoDeCampo);
            cursor.insertText(textoDoCampo(original, troca->formato).repeated(troca->tamanho), texto);
        } else {
            cursor.removeSelectedText();
        }
    }
    return copia->toHtml();
}

QMimeData *criaMimeData(const Documento &documento) {
    auto *dados = new QMimeData;
    const QByteArray rtf = gravaRtf(documento);
    dados->setData(QStringLiteral("text/rtf"), rtf);
    dados->setData(QStringLiteral("application/rtf"), rtf);
    dados->setHtml(html(documento));
    dados->setText(textoSimples(documento));
    return dados;
}

} // namespace Plataforma
