#include "Plataforma/Sistema/NomesSemCaixa.h"

#include <QDir>
#include <QFileInfo>

namespace Plataforma {

static QString junta(const QString &pasta, const QString &nome) {
    if (pasta.isEmpty() || pasta.endsWith(QLatin1Char('/')))
        return pasta + nome;
    return pasta + QLatin1Char('/') + nome;
}

static QString entradaSemCaixa(const QString &pasta, const QString &nome) {
    const QString exato = junta(pasta, nome);
    if (QFileInfo::exists(exato))
        return exato;
    const QStringList entradas =
        QDir(pasta.isEmpty() ? QStringLiteral(".") : pasta)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entrada : entradas)
        if (entrada.compare(nome, Qt::CaseInsensitive) == 0)
            return junta(pasta, entrada);
    return {};
}

QString localizaSemCaixa(const QString &pasta, const QString &nome) {
    const QString achado = entradaSemCaixa(pasta, nome);
    return achado.isEmpty() ? junta(pasta, nome) : achado;
}

bool existeSemCaixa(const QString &pasta, const QString &nome) {
    return !entradaSemCaixa(pasta, nome).isEmpty();
}

} // namespace Plataforma
