/*
 * Runs programs in three ways: as a child awaited through QProcess, as a child in its own session
 * started with posix_spawn, or in place of this process with execv. The detached pair is linked by
 * a pid: iniciaDesacoplado returns it and aguardaDesacoplado collects the exit status, which works
 * just in the process that started the child. The two exec-style paths share the helpers that
 * build null-terminated argument arrays.
 */
#include "Plataforma/Sistema/ExecucaoDeProgramas.h"

#include "Plataforma/Sistema/SinaisDeTermino.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace Plataforma {

FimDoPrograma executaEAguarda(const QString &programa, const QStringList &argumentos,
                              const QString &pastaDeTrabalho, SaidaDoPrograma saida, int limiteEmMs) {
    FimDoPrograma fim;
    QProcess processo;
    processo.setProgram(programa);
    processo.setArguments(argumentos);
    if (!pastaDeTrabalho.isEmpty())
        processo.setWorkingDirectory(pastaDeTrabalho);
    // A program that reads its input meets end of file at once instead of waiting on this
    // process's terminal.
    processo.setStandardInputFile(QProcess::nullDevice());
    switch (saida) {
    case SaidaDoPrograma::Repassada:
        processo.setProcessChannelMode(QProcess::ForwardedChannels);
        break;
    case SaidaDoPrograma::Capturada:
        processo.setProcessChannelMode(QProcess::MergedChannels);
        break;
    case SaidaDoPrograma::Descartada:
        processo.setStandardOutputFile(QProcess::nullDevice());
        processo.setStandardErrorFile(QProcess::nullDevice());
        break;
    }
    processo.start();
    if (!processo.waitForStarted(-1)) {
        fim.erro = processo.errorString();
        return fim;
    }
    fim.iniciado = true;
    // Any negative limit means no limit. On timeout the program is killed and then awaited, so it
    // is gone before `processo` is destroyed; captured output up to that point is still returned
    // below.
    if (!processo.waitForFinished(limiteEmMs < 0 ? -1 : limiteEmMs)) {
        processo.kill();
        processo.waitForFinished(-1);
    } else {
        fim.terminouNormalmente = processo.exitStatus() == QProcess::NormalExit;
        if (fim.terminouNormalmente)
            fim.codigoDeSaida = processo.exitCode();
    }
    if (saida == SaidaDoPrograma::Capturada)
        fim.saida = processo.readAll();
    return fim;
}

namespace {

// A list of texts as exec wants it: pointers into `textos`, then null.
std::vector<char *> listaParaExec(std::vector<QByteArray> &textos) {
    // The pointers lead into the byte arrays' own buffers, so `textos` has to outlive the list and
    // stay unchanged.
    std::vector<char *> lista;
    for (QByteArray &texto : textos)
        lista.push_back(texto.data());
    lista.push_back(nullptr);
    return lista;
}

// The program comes first, as argv[0]; both callers also use that entry as the path to execute.
std::vector<QByteArray> linhaDeComando(const QString &programa, const QStringList &argumentos) {
    std::vector<QByteArray> textos{QFile::encodeName(programa)};
    for (const QString &argumento : argumentos)
        textos.push_back(argumento.toLocal8Bit());
    return textos;
}

} // namespace

ProgramaDesacoplado iniciaDesacoplado(const QString &programa, const QStringList &argumentos,
                                      const QString &pastaDeTrabalho, int herdado,
                                      const QProcessEnvironment &ambiente) {
    ProgramaDesacoplado iniciado;
    std::vector<QByteArray> textos = linhaDeComando(programa, argumentos);
    std::vector<char *> argv = listaParaExec(textos);
    std::vector<QByteArray> variaveis;
    for (const QString &variavel : ambiente.toStringList())
        variaveis.push_back(variavel.toLocal8Bit());
    std::vector<char *> envp = listaParaExec(variaveis);

    posix_spawn_file_actions_t acoes;
    posix_spawnattr_t atributos;
    posix_spawn_file_actions_init(&acoes);
    posix_spawnattr_init(&atributos);
    posix_spawn_file_actions_addopen(&acoes, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // dup2 onto descriptor 3 clears close-on-exec there, unless it already
    // is descriptor 3: then a copy elsewhere goes first.
    const int copia = herdado == 3 ? ::fcntl(herdado, F_DUPFD_CLOEXEC, 4) : -1;
    // The child finds the descriptor as number 3: 7 is duplicated straight from 7, while 3 goes
    // through the copy. The copy is close-on-exec, so it doesn't stay open in the new program.
    if (herdado >= 0)
        posix_spawn_file_actions_adddup2(&acoes, copia >= 0 ? copia : herdado, 3);
    // The folder changes before the program is executed, so a relative `programa` is resolved from
    // there.
    const QByteArray pasta = QFile::encodeName(pastaDeTrabalho);
    if (!pasta.isEmpty())
        posix_spawn_file_actions_addchdir_np(&acoes, pasta.constData());
    // Signals this process ignores or handles go back to their defaults.
    sigset_t padrao;
    sigemptyset(&padrao);
    sigaddset(&padrao, SIGTERM);
    sigaddset(&padrao, SIGINT);
    sigaddset(&padrao, SIGPIPE);
    sigaddset(&padrao, SIGCHLD);
    sigset_t nenhum;
    // A blocked signal mask would be inherited across exec, so the child starts with nothing
    // blocked.
    sigemptyset(&nenhum);
    posix_spawnattr_setsigdefault(&atributos, &padrao);
    posix_spawnattr_setsigmask(&atributos, &nenhum);
    // The two signal sets count only with their flags. The new session detaches the child from
    // this terminal, so Ctrl+C there doesn't reach it.
    posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    const int erro = ::posix_spawn(&pid, argv.front(), &acoes, &atributos, argv.data(),
                                   ambiente.isEmpty() ? environ : envp.data());
    posix_spawn_file_actions_destroy(&acoes);
    posix_spawnattr_destroy(&atributos);
    if (copia >= 0)
        ::close(copia);
    // posix_spawn returns the error number itself instead of setting errno.
    if (erro != 0) {
        iniciado.erro = QString::fromLocal8Bit(std::strerror(erro));
        return iniciado;
    }
    iniciado.pid = pid;
    return iniciado;
}

// Polls every 50 ms inside a local event loop, so the application's other events keep running
// during the wait. Interruption and timeout end the wait, not the program.
EsperaDoPrograma aguardaDesacoplado(qint64 pid, qint64 limiteEmMs, const std::function<bool()> &interromper) {
    EsperaDoPrograma espera;
    const QDeadlineTimer prazo(limiteEmMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                              : QDeadlineTimer(limiteEmMs));
    QEventLoop laco;
    bool decidido = false;
    const auto decide = [&](EsperaDoPrograma::Fim fim) {
        espera.fim = fim;
        decidido = true;
        laco.quit();
    };
    const auto verifica = [&] {
        if (decidido)
            return;
        int estado = 0;
        const pid_t terminado = ::waitpid(pid_t(pid), &estado, WNOHANG);
        // waitpid gives 0 while the program runs. ECHILD means there is no such child left to
        // collect, which counts as ended with code -1, as does death by a signal. This test comes
        // first, so a program that has ended is reported as such even when the deadline has
        // passed.
        if (terminado == pid_t(pid) || (terminado < 0 && errno == ECHILD)) {
            espera.codigoDeSaida = terminado > 0 && WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
            decide(EsperaDoPrograma::Fim::Terminou);
        } else if (interromper && interromper()) {
            decide(EsperaDoPrograma::Fim::Interrompida);
        } else if (prazo.hasExpired()) {
            decide(EsperaDoPrograma::Fim::TempoEsgotado);
        }
    };
    QTimer vez;
    vez.setInterval(50);
    QObject::connect(&vez, &QTimer::timeout, &laco, verifica);
    vez.start();
    // Checks at once rather than after 50 ms. It is queued, not called directly, because a quit
    // before exec would have no effect.
    QTimer::singleShot(0, &laco, verifica);
    laco.exec();
    // The loop also ends when the application is told to quit: this process
    // is ending, and the program goes on without it.
    if (!decidido)
        espera.fim = EsperaDoPrograma::Fim::Interrompida;
    return espera;
}

// Compares device and inode with the running executable. A new file renamed over the path differs,
// while one rewritten in place keeps its inode and gives false, as does a missing path.
bool programaFoiSubstituido(const QString &caminho) {
    struct stat emDisco {};
    struct stat emExecucao {};
    if (::stat(QFile::encodeName(caminho).constData(), &emDisco) != 0 || !S_ISREG(emDisco.st_mode) ||
        ::stat("/proc/self/exe", &emExecucao) != 0)
        return false;
    return emDisco.st_dev != emExecucao.st_dev || emDisco.st_ino != emExecucao.st_ino;
}

// Returns only when the replacement did not happen: false with an empty `erro` means a stop
// request came first, otherwise `erro` holds the reason for the failure.
bool substituiEsteProcesso(const QString &programa, const QStringList &argumentos, QString *erro) {
    if (erro)
        erro->clear();
    std::vector<QByteArray> textos = linhaDeComando(programa, argumentos);
    std::vector<char *> argv = listaParaExec(textos);
    // From here a stop request is held back: it is either seen below, or
    // kept pending across exec for the new program (a handler does not
    // survive exec, and the default action would end it uncleanly).
    sigset_t termino;
    sigemptyset(&termino);
    sigaddset(&termino, SIGTERM);
    sigaddset(&termino, SIGINT);
    sigset_t anterior;
    ::pthread_sigmask(SIG_BLOCK, &termino, &anterior);
    if (terminoSolicitado()) {
        ::pthread_sigmask(SIG_SETMASK, &anterior, nullptr);
        return false;
    }
    // exec discards this process's memory, including stdio output not yet written.
    std::fflush(nullptr);
    ::execv(argv.front(), argv.data());
    // Saved first, since the calls that follow may change errno.
    const int motivo = errno;
    ::pthread_sigmask(SIG_SETMASK, &anterior, nullptr);
    if (erro)
        *erro = QString::fromLocal8Bit(std::strerror(motivo));
    return false;
}

} // namespace Plataforma
