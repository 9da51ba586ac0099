#pragma once

#include <QString>

#include <stdexcept>

// A failure of the operating system that a routine raises to its caller (a
// file that cannot be opened, a clipboard that cannot be reached). Callers
// log it as "Erro: " + mensagem().
class ErroDoSistema : public std::runtime_error {
public:
    explicit ErroDoSistema(const QString &mensagem) : std::runtime_error(mensagem.toStdString()) {}
    QString mensagem() const { return QString::fromUtf8(what()); }
};

// "Não foi possível gravar "<caminho>": " + `motivo`, said once: the safe
// file layer's reasons for most failures already open with that clause and
// the path, and then stand alone (their first letter upper-cased).
inline QString Falha_ao_Gravar(const QString &caminho, const QString &motivo) {
    static const QString Clausula = QStringLiteral("não foi possível gravar ");
    if (motivo.startsWith(Clausula, Qt::CaseInsensitive))
        return motivo.left(1).toUpper() + motivo.mid(1);
    return QStringLiteral("Não foi possível gravar \"%1\": %2").arg(caminho, motivo);
}
