#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Plataforma {

// What becomes of the program's standard output and error.
enum class SaidaDoPrograma {
    Repassada,  // to this process's own (the service's journal)
    Capturada,  // both kept in FimDoPrograma::saida
    Descartada, // thrown away
};

struct FimDoPrograma {
    bool iniciado = false;            // the program could be started
    bool terminouNormalmente = false; // it ended by itself (no signal, no time-out)
    int codigoDeSaida = -1;           // its exit code when it ended by itself
    QByteArray saida;                 // when captured
    QString erro;                     // why it could not be started
};

// Runs `programa` with `argumentos` (each handed over as it stands: no shell,
// no quoting) in `pastaDeTrabalho` (this process's own when empty), with this
// process's environment and no standard input, and waits for its end: without
// limit when `limiteEmMs` is negative, else it is killed once the limit is
// over. `programa` without a "/" is looked up in PATH.
FimDoPrograma executaEAguarda(const QString &programa, const QStringList &argumentos,
                              const QString &pastaDeTrabalho = {},
                              SaidaDoPrograma saida = SaidaDoPrograma::Repassada, int limiteEmMs = -1);

} // namespace Plataforma
