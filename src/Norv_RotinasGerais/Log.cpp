#include "Norv_RotinasGerais/Log.h"

#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/PastasDoSistema.h"

#include <QElapsedTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// A log grows to 4000 units of 128 bytes; one more byte starts a new one.
constexpr qint64 UnidadesDeRotacao = 4000;
constexpr qint64 TamanhoDaUnidade = 128;

const QString &usuarioDoLog() {
    static std::once_flag uma;
    static QString usuario;
    std::call_once(uma, [] { usuario = GetUserFromWindows(); });
    return usuario;
}

class Descritor {
public:
    explicit Descritor(int fd) : fd_(fd) {}
    ~Descritor() {
        if (fd_ >= 0)
            ::close(fd_); // also releases the lock
    }
    Descritor(const Descritor &) = delete;
    Descritor &operator=(const Descritor &) = delete;
    Descritor(Descritor &&outro) noexcept : fd_(std::exchange(outro.fd_, -1)) {}
    Descritor &operator=(Descritor &&outro) noexcept {
        std::swap(fd_, outro.fd_);
        return *this;
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

bool escreveTudo(int fd, const QByteArray &dados) {
    const char *p = dados.constData();
    qsizetype resta = dados.size();
    while (resta > 0) {
        const ssize_t escrito = ::write(fd, p, size_t(resta));
        if (escrito < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += escrito;
        resta -= escrito;
    }
    return true;
}

// A log rotates as soon as it passes half a megabyte, so a longer one was
// not written by us (the folder is shared by a group): only its last part
// is kept, and the copy never holds the rotating process's memory or disk.
constexpr qint64 MaiorCopiaDeRotacao = 4 * 1024 * 1024;

// Whoever holds the log's lock for longer than this (another user of the
// shared folder may hold it for good) does not stop the line: it is
// appended without the lock, and without rotating.
constexpr int EsperaMaximaPelaTravaEmMs = 2000;

// Every user of the machine appends to the same log in the shared folder:
// it stays writable by the folder's group whatever the umask.
constexpr mode_t ModoDoLog = 0664;

// Copies the end of the file `origem` (at most MaiorCopiaDeRotacao bytes)
// to `destino`, a block at a time.
bool copiaFinal(int origem, QIODevice &destino) {
    struct stat estado {};
    if (::fstat(origem, &estado) != 0)
        return false;
    const qint64 inicio = std::max<qint64>(0, qint64(estado.st_size) - MaiorCopiaDeRotacao);
    if (::lseek(origem, off_t(inicio), SEEK_SET) < 0)
        return false;
    QByteArray bloco(65536, Qt::Uninitialized);
    for (qint64 resta = qint64(estado.st_size) - inicio; resta > 0;) {
        const ssize_t lido = ::read(origem, bloco.data(), size_t(std::min<qint64>(resta, bloco.size())));
        if (lido < 0 && errno == EINTR)
            continue;
        if (lido <= 0)
            break;
        if (destino.write(bloco.constData(), lido) != lido)
            return false;
        resta -= lido;
    }
    return true;
}

// Copies the log (its end, when it is far too long) to its stamped name (replacing one of that name) and
// empties it. Runs with the log locked.
void rotaciona(int fd, const Plataforma::PastaSegura &pasta, const QString &nomeRotacionado,
               const QDateTime &momento) {
    // Written whole under a fresh name and renamed: a link planted under
    // the stamped name is replaced, never written through (the service
    // rotates its log as root).
    Plataforma::GravacaoAtomica copia(
        pasta, momento.toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss")) + QLatin1Char('-') + nomeRotacionado,
        ModoDoLog);
    if (!copia.abre() || !copiaFinal(fd, *copia.dispositivo()) || !copia.conclui())
        return;
    (void)::ftruncate(fd, 0);
}

// The log file open for appending: a plain file with this one name. What
// else stands under the name (a symbolic or hard link, a pipe) would have
// the lines, and the service's rotation as root, go to another file: it is
// replaced by a new log, and `substituido` tells what it was.
Descritor abreLog(const Plataforma::PastaSegura &pasta, const QString &nome, QString &substituido) {
    const QByteArray nomeCodificado = QFile::encodeName(nome);
    constexpr int Modo = O_RDWR | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        Descritor log(::openat(pasta.fd(), nomeCodificado.constData(), Modo | O_CREAT | O_EXCL, ModoDoLog));
        if (log.fd() >= 0) {
            (void)::fchmod(log.fd(), ModoDoLog);
            return log;
        }
        if (errno != EEXIST)
            return Descritor(-1);
        log = Descritor(::openat(pasta.fd(), nomeCodificado.constData(), Modo));
        struct stat estado {};
        if (log.fd() >= 0 && ::fstat(log.fd(), &estado) == 0 && S_ISREG(estado.st_mode) &&
            estado.st_nlink == 1)
            return log;
        if (log.fd() < 0 && errno != ELOOP && errno != ENXIO)
            return Descritor(-1);
        const Plataforma::PastaSegura::Tipo tipo = pasta.tipo(nome);
        substituido = tipo == Plataforma::PastaSegura::Tipo::Ligacao ? QStringLiteral("uma ligação simbólica")
                      : tipo == Plataforma::PastaSegura::Tipo::Arquivo
                          ? QStringLiteral("um arquivo com outros nomes")
                          : QStringLiteral("algo que não é um arquivo comum");
        if (!pasta.removeArquivo(nome))
            return Descritor(-1);
    }
    return Descritor(-1);
}

// Once the lock was found held for the whole wait, the next lines do not
// wait again until it is free once more: a start-up that logs many lines
// is not delayed line after line.
std::atomic<bool> travaPresa{false};

bool travaLog(int fd) {
    QElapsedTimer espera;
    espera.start();
    const int limite = travaPresa ? 0 : EsperaMaximaPelaTravaEmMs;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || espera.elapsed() >= limite) {
            travaPresa = true;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    travaPresa = false;
    return true;
}

// A line that reaches the log and the administrator's eyes: no character
// in it can start another line or rewrite what the reader sees.
QString semCaracteresDeControle(const QString &texto) {
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        const bool controle = u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 ||
                              (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
        if (!controle)
            resultado += c;
        else if (u == u'\n')
            resultado += QLatin1String("\\n");
        else if (u == u'\r')
            resultado += QLatin1String("\\r");
        else if (u == u'\t')
            resultado += QLatin1String("\\t");
        else if (u <= 0xFF)
            resultado += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else
            resultado += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
    }
    return resultado;
}

} // namespace

QString Linha_de_Log(const QDateTime &momento, const QString &usuario, const QString &texto) {
    return momento.toString(QStringLiteral("yyyy-MM-dd-HH:mm:ss")) + QLatin1Char('-') +
           semCaracteresDeControle(usuario) + QStringLiteral(" = ") + semCaracteresDeControle(texto) +
           QLatin1Char('.');
}

bool Grava_Linha_de_Log(const QString &pasta, const QString &nomeDoLog, const QString &nomeRotacionado,
                        const QString &texto, const QDateTime &momento) {
    if (pasta.isEmpty())
        return false;
    const Plataforma::PastaSegura folder = Plataforma::PastaSegura::abre(pasta);
    if (!folder.valida())
        return false;
    const QString nome = folder.nomeSemCaixa(nomeDoLog);
    QString substituido;
    Descritor log = abreLog(folder, nome, substituido);
    QByteArray linhas;
    if (!substituido.isEmpty())
        linhas =
            (Linha_de_Log(momento, usuarioDoLog(),
                          QStringLiteral("Erro: havia %1 com o nome do log \"%2\"; foi substituído por um "
                                         "log novo")
                              .arg(substituido, folder.caminhoDe(nome))) +
             QStringLiteral("\r\n"))
                .toUtf8();
    linhas += (Linha_de_Log(momento, usuarioDoLog(), texto) + QStringLiteral("\r\n")).toUtf8();
    if (log.fd() < 0) {
        // Never lost in silence: whoever runs the program (or the service's
        // journal) sees why.
        if (!substituido.isEmpty() || Plataforma::existeEntrada(folder.caminhoDe(nome)))
            std::fprintf(stderr, "O log \"%s\" não pôde ser gravado: %s",
                         qUtf8Printable(folder.caminhoDe(nome)), linhas.constData());
        return false;
    }
    struct stat estado {};
    if (travaLog(log.fd()) && ::fstat(log.fd(), &estado) == 0 &&
        estado.st_size / TamanhoDaUnidade > UnidadesDeRotacao)
        rotaciona(log.fd(), folder, nomeRotacionado, momento);
    return escreveTudo(log.fd(), linhas);
}

QString Motivo_no_Log(const QString &motivo) {
    QString texto = motivo.trimmed();
    while (texto.endsWith(u'.'))
        texto.chop(1);
    return texto.isEmpty() ? QString() : QStringLiteral(": ") + texto;
}

void Alimenta_Log(const QString &texto) {
    Grava_Linha_de_Log(Descobre_Pasta_de_Configuracoes(), QString::fromLatin1(Nomes::Log),
                       QString::fromLatin1(Nomes::LogRotacionado), texto);
}

void Registra_Log_de_Arquivos_Estranhos() {
    Plataforma::defineAvisoDeArquivoEstranho(
        [](const QString &mensagem) { Alimenta_Log(QStringLiteral("Erro: ") + mensagem); });
}

void Alimenta_Log_de_Teste(const QString &texto) {
    const QString desktop = Plataforma::caminhoDaPastaEspecial(Plataforma::PastaEspecial::AreaDeTrabalho);
    if (desktop.isEmpty())
        return;
    Grava_Linha_de_Log(desktop + QLatin1Char('/'), QString::fromLatin1(Nomes::LogDeTeste),
                       QString::fromLatin1(Nomes::LogDeTesteRotacionado), texto);
}
