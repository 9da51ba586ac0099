#include "Norv_RotinasGerais/Log.h"

#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "Plataforma/Sistema/PastasDoSistema.h"

#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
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

// Copies the end of the file `origem` (at most MaiorCopiaDeRotacao bytes)
// to `destino`, a block at a time.
bool copiaFinal(int origem, int destino) {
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
        if (!escreveTudo(destino, QByteArray::fromRawData(bloco.constData(), lido)))
            return false;
        resta -= lido;
    }
    return true;
}

// Copies the log (its end, when it is far too long) to its stamped name (replacing one of that name) and
// empties it. Runs with the log locked.
void rotaciona(int fd, const QString &pasta, const QString &nomeRotacionado, const QDateTime &momento) {
    const QString destino =
        pasta + momento.toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss")) + QLatin1Char('-') + nomeRotacionado;
    // A fresh temporary file renamed over the stamped name: a link planted
    // under that name in the shared folder is replaced, never written
    // through (the service rotates its log as root).
    QTemporaryFile copia(pasta + QStringLiteral("rotacao_XXXXXX.tmp"));
    if (!copia.open())
        return;
    if (!copiaFinal(fd, copia.handle()) || ::fsync(copia.handle()) != 0)
        return;
    (void)::fchmod(copia.handle(), 0664);
    if (::rename(QFile::encodeName(copia.fileName()).constData(), QFile::encodeName(destino).constData()) !=
        0)
        return;
    copia.setAutoRemove(false);
    (void)::ftruncate(fd, 0);
}

} // namespace

QString Linha_de_Log(const QDateTime &momento, const QString &usuario, const QString &texto) {
    return momento.toString(QStringLiteral("yyyy-MM-dd-HH:mm:ss")) + QLatin1Char('-') + usuario +
           QStringLiteral(" = ") + texto + QLatin1Char('.');
}

bool Grava_Linha_de_Log(const QString &pasta, const QString &nomeDoLog, const QString &nomeRotacionado,
                        const QString &texto, const QDateTime &momento) {
    if (pasta.isEmpty())
        return false;
    const QString caminho = Plataforma::localizaSemCaixa(pasta, nomeDoLog);
    const QByteArray nome = QFile::encodeName(caminho);
    constexpr int Modo = O_RDWR | O_APPEND | O_CLOEXEC | O_NOFOLLOW;
    Descritor log(::open(nome.constData(), Modo | O_CREAT | O_EXCL, 0664));
    if (log.fd() >= 0) {
        // Every user of the machine appends to the same log in the shared
        // folder: keep it writable by the folder's group whatever the umask.
        (void)::fchmod(log.fd(), 0664);
    } else if (errno == EEXIST) {
        log = Descritor(::open(nome.constData(), Modo));
    }
    if (log.fd() < 0)
        return false;
    // Only a plain file with this one name: a hard link planted under the
    // log's name would have the service (root) append to, copy and empty
    // another file; a pipe would stall it.
    struct stat estado {};
    if (::fstat(log.fd(), &estado) != 0 || !S_ISREG(estado.st_mode) || estado.st_nlink != 1)
        return false;
    if (::flock(log.fd(), LOCK_EX) != 0)
        return false;
    if (::fstat(log.fd(), &estado) == 0 && estado.st_size / TamanhoDaUnidade > UnidadesDeRotacao)
        rotaciona(log.fd(), pasta, nomeRotacionado, momento);
    const QByteArray linha = (Linha_de_Log(momento, usuarioDoLog(), texto) + QStringLiteral("\r\n")).toUtf8();
    return escreveTudo(log.fd(), linha);
}

void Alimenta_Log(const QString &texto) {
    Grava_Linha_de_Log(Descobre_Pasta_de_Configuracoes(), QString::fromLatin1(Nomes::Log),
                       QString::fromLatin1(Nomes::LogRotacionado), texto);
}

void Alimenta_Log_de_Teste(const QString &texto) {
    const QString desktop = Plataforma::caminhoDaPastaEspecial(Plataforma::PastaEspecial::AreaDeTrabalho);
    if (desktop.isEmpty())
        return;
    Grava_Linha_de_Log(desktop + QLatin1Char('/'), QString::fromLatin1(Nomes::LogDeTeste),
                       QString::fromLatin1(Nomes::LogDeTesteRotacionado), texto);
}
