#pragma once

#include <QString>

namespace Plataforma {

// A lock that only one process holds at a time, named by a file: the first
// process to take it keeps it until it ends (or the object goes), and every
// other process that asks is told the lock is taken. The file itself stays
// (removing it would let a third process lock a new file of the same name
// while the second still holds the old one); only the lock on it counts.
class InstanciaUnica {
public:
    enum class Estado {
        Obtida,      // this process holds the lock
        EmUso,       // another process holds it
        Indisponivel // the lock file cannot be opened (no folder, no rights, a link)
    };

    // Opens (creating it when missing, never through a symbolic link) and
    // locks `arquivo` without waiting. An empty name is unavailable.
    explicit InstanciaUnica(const QString &arquivo);

    // The lock file `nome` of this user, in a folder no other user can
    // write (Plataforma::pastaDoUsuario(programa)), one per `escopo` (a text
    // such as the folder the program works on: its digest ends the name).
    // Empty, with the reason in `erro`, when the user has no such folder.
    static QString arquivoDoUsuario(const QString &programa, const QString &nome, const QString &escopo,
                                    QString *erro = nullptr);
    ~InstanciaUnica();
    InstanciaUnica(const InstanciaUnica &) = delete;
    InstanciaUnica &operator=(const InstanciaUnica &) = delete;

    Estado estado() const { return estado_; }
    // Why the lock is unavailable (empty otherwise).
    const QString &erro() const { return erro_; }

private:
    int fd_ = -1;
    Estado estado_ = Estado::Indisponivel;
    QString erro_;
};

} // namespace Plataforma
