/*
 * Gathers the paths of the copies, sorts them, then reads each into a fresh document and keeps its
 * plain text.
 */
#include "comum/CopiasDeLaudo.h"

#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/LeitorRtf.h"

#include <QDir>
#include <QDirIterator>
#include <QtTest>

QStringList Textos_das_Copias_de_Laudo(const QString &pasta) {
    QStringList caminhos;
    QDirIterator copias(QDir(pasta).filePath(QStringLiteral("Backup")), {QStringLiteral("*.RTF")},
                        QDir::Files, QDirIterator::Subdirectories);
    while (copias.hasNext())
        caminhos << copias.next();
    // QDirIterator promises no order; sorting makes the result repeatable.
    caminhos.sort();
    QStringList textos;
    for (const QString &caminho : caminhos) {
        Plataforma::Documento documento;
        if (!Plataforma::leArquivoRtf(documento, caminho)) {
            // qFail records the failure without leaving the caller, which goes on with an empty
            // list.
            QTest::qFail(qPrintable(QStringLiteral("cópia ilegível: ") + caminho), __FILE__, __LINE__);
            return {};
        }
        textos << Plataforma::textoSimples(documento);
    }
    return textos;
}
