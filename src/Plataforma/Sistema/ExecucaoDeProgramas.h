#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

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

// A program started to outlive this process: in a session of its own (no
// signal to this process or its group reaches it, and this process may end
// while it runs), with this process's environment (or `ambiente`, when not
// empty), no standard input and this process's standard output and error.
struct ProgramaDesacoplado {
    qint64 pid = -1; // -1 when it could not be started
    QString erro;    // why it could not be started
};
// `herdado`, when not negative, is a descriptor of this process the program
// keeps open as descriptor 3 (a lock it then holds for as long as it runs).
ProgramaDesacoplado iniciaDesacoplado(const QString &programa, const QStringList &argumentos,
                                      const QString &pastaDeTrabalho, int herdado = -1,
                                      const QProcessEnvironment &ambiente = {});

struct EsperaDoPrograma {
    enum class Fim {
        Terminou,      // codigoDeSaida holds its exit code, or -1 when a signal ended it
        TempoEsgotado, // still running when the limit was over
        Interrompida,  // `interromper` said to stop waiting; it still runs
    };
    Fim fim = Fim::Terminou;
    int codigoDeSaida = -1;
};
// Waits for the program `pid` started by iniciaDesacoplado while the event
// loop of this thread runs (signals and timers are served meanwhile): until
// it ends, `limiteEmMs` is over (no limit when negative) or `interromper`
// returns true (asked often). A program left running is not stopped.
EsperaDoPrograma aguardaDesacoplado(qint64 pid, qint64 limiteEmMs, const std::function<bool()> &interromper);

// Whether the file at `caminho` is no longer the program this process runs
// (an installation put a new file in its place); false when it is missing or
// no regular file.
bool programaFoiSubstituido(const QString &caminho);

// Replaces this process by `programa` with `argumentos` (same process id,
// environment and parent: to the service manager it is the same service).
// Returns only when it did not: false with `erro` empty when SIGTERM or
// SIGINT has already come (the process is ending anyway), false with why
// otherwise. A signal that arrives meanwhile stays pending for the new
// program, which takes it once its TerminoPorSinal is in place. Meant for a
// process of one thread, such as the update service: another thread could
// take the signal in the instant before exec.
bool substituiEsteProcesso(const QString &programa, const QStringList &argumentos, QString *erro);

} // namespace Plataforma
