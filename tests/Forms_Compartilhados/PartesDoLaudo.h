#pragma once

// Looking into a generated report's RTF: its body and conclusion, and
// whether pieces stand in it in a given order.

#include <QString>
#include <QStringList>

// The text of the report before and after the conclusion heading.
struct Partes {
    QString corpo;
    QString conclusao;
};

inline Partes divideNoCabecalho(const QString &rtf, const QString &cabecalho) {
    const qsizetype inicio = rtf.indexOf(cabecalho);
    if (inicio < 0)
        return {rtf, {}};
    return {rtf.left(inicio), rtf.mid(inicio + cabecalho.size())};
}

// Where the pieces are not in `texto` in this order, the first one missing.
inline QString faltando(const QString &texto, const QStringList &pecas) {
    qsizetype desde = 0;
    for (const QString &peca : pecas) {
        const qsizetype achada = texto.indexOf(peca, desde);
        if (achada < 0)
            return peca;
        desde = achada + peca.size();
    }
    return {};
}
