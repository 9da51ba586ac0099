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
