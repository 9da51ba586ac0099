#pragma once

#include <QString>
#include <QStringList>

// Registration of a system service with systemd, in place of the service
// control manager: a unit file written into the unit folder and enabled, or
// disabled and removed, through systemctl (argument lists, never a shell).
namespace Plataforma {

struct DescricaoDoServico {
    QString nome;       // unit name without ".service"
    QString descricao;  // Description=
    QString executavel; // absolute path of the program systemd starts
    // The service's own root-only folder under /var/lib (StateDirectory=);
    // systemd makes it and hands its path over in STATE_DIRECTORY.
    QString pastaDeEstado;
};

struct GerenciadorDeServicos {
    QString pastaDeUnidades = QStringLiteral("/etc/systemd/system");
    QString systemctl = QStringLiteral("systemctl");
};

// The unit file: started at boot (multi-user.target) as root; stopping the
// service ends its main process only, so a program it started (an installer
// that may itself restart the service) runs on to its end.
QString textoDaUnidade(const DescricaoDoServico &servico);

// One argument of a unit's command line: quoted, with what systemd would
// otherwise interpret ('\\', '"', '%', '$') escaped.
QString argumentoDeUnidade(const QString &argumento);

// Writes the unit file, reloads systemd and enables the unit (it starts
// with the next boot). False, with the reason in `erro`, on any failure;
// the unit folder then holds what it held before.
bool registraServico(const DescricaoDoServico &servico, const GerenciadorDeServicos &gerenciador,
                     QString *erro = nullptr);

// Disables the unit, removes its file and reloads systemd. A running service
// goes on until it is stopped. False, with the reason in `erro`, when the unit
// is not there or a step fails.
bool removeServico(const QString &nome, const GerenciadorDeServicos &gerenciador, QString *erro = nullptr);

// Whether systemd runs the unit `nome` now ("systemctl is-active"). False
// also when systemctl is missing, fails or has not answered within
// `limiteEmMs`.
bool servicoEmExecucao(const QString &nome, const GerenciadorDeServicos &gerenciador, int limiteEmMs);

} // namespace Plataforma
