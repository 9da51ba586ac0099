#pragma once

// What the tests of the exam settings dialogs look at: their controls by
// object name, the checked options and a section of the file they wrote.

#include "Forms_Compartilhados/ui/LigacaoDoRodape.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/FormularioDeExameDeTeste.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

template <typename T> T *controle(const QWidget &dialogo, const QString &nome) {
    T *c = dialogo.findChild<T *>(nome);
    if (!c)
        qFatal("controle ausente: %s", qPrintable(nome));
    return c;
}

inline QAbstractButton *botao(const QWidget &d, const QString &nome) {
    return controle<QAbstractButton>(d, nome);
}

inline QLineEdit *edicao(const QWidget &d, const QString &nome) {
    return controle<QLineEdit>(d, nome);
}

// The checked settings controls (the footer editor's toolbar is not one).
inline QStringList marcados(const QWidget &dialogo) {
    const QWidget *rodape = dialogo.findChild<QWidget *>(QStringLiteral("gbTextoOpcionalPosLaudo"));
    QStringList nomes;
    for (const QAbstractButton *b : dialogo.findChildren<QAbstractButton *>())
        if (b->isCheckable() && b->isChecked() && !(rodape && rodape->isAncestorOf(b)))
            nomes.append(b->objectName());
    nomes.sort();
    return nomes;
}

// The lines of one section of a settings file, as they stand.
inline QString secaoDoArquivo(const QString &caminho, const QString &secao) {
    const QString texto = QString::fromUtf8(leArquivo(caminho));
    const qsizetype inicio = texto.indexOf(QLatin1Char('[') + secao + QLatin1Char(']'));
    if (inicio < 0)
        return {};
    const qsizetype fim = texto.indexOf(QLatin1String("\r\n["), inicio);
    return texto.mid(inicio, fim < 0 ? -1 : fim + 2 - inicio);
}

// A footer editor as the dialog sees it: what was asked of it, in order.
struct RodapeDeTeste {
    QStringList chamadas;
    bool arquivoGravadoAntes = false;
    LigacaoDoRodape ligacao(const QString &principal) {
        return {[this] { chamadas.append(QStringLiteral("carrega")); },
                [this, principal] {
                    arquivoGravadoAntes = QFile::exists(principal);
                    chamadas.append(QStringLiteral("grava"));
                },
                [this] {
                    chamadas.append(QStringLiteral("esvazia"));
                }};
    }
};
