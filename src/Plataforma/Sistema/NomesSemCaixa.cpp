/*
 * Both public functions rest on one lookup: the folder is opened, asked for the entry that matches
 * the name, and the answer counts only if that entry exists. One falls back to the name as given,
 * the other reports the empty result as false.
 */
#include "Plataforma/Sistema/NomesSemCaixa.h"

#include "Plataforma/Sistema/ArquivosSeguros.h"

namespace Plataforma {

static QString junta(const QString &pasta, const QString &nome) {
    if (pasta.isEmpty() || pasta.endsWith(QLatin1Char('/')))
        return pasta + nome;
    return pasta + QLatin1Char('/') + nome;
}

static QString entradaSemCaixa(const QString &pasta, const QString &nome) {
    // An empty folder is opened as the current one, yet the result stays relative: "" and "a.ini"
    // join to "a.ini".
    const PastaSegura aberta = PastaSegura::abre(pasta.isEmpty() ? QStringLiteral(".") : pasta);
    if (!aberta.valida())
        return {};
    const QString achado = aberta.nomeSemCaixa(nome);
    return aberta.existe(achado) ? junta(pasta, achado) : QString();
}

QString localizaSemCaixa(const QString &pasta, const QString &nome) {
    const QString achado = entradaSemCaixa(pasta, nome);
    return achado.isEmpty() ? junta(pasta, nome) : achado;
}

bool existeSemCaixa(const QString &pasta, const QString &nome) {
    return !entradaSemCaixa(pasta, nome).isEmpty();
}

} // namespace Plataforma
