#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Plataforma {

namespace {

QString textoDoErro(int numero) {
    return QString::fromLocal8Bit(std::strerror(numero));
}

void defineErro(QString *erro, const QString &texto) {
    if (erro)
        *erro = texto;
}

class Descritor {
public:
    explicit Descritor(int fd) : fd_(fd) {}
    ~Descritor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descritor(const Descritor &) = delete;
    Descritor &operator=(const Descritor &) = delete;
    int fd() const { return fd_; }
    int solta() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// Opens a regular file for reading without following a link; O_NONBLOCK so
// that a pipe planted under the name cannot hang the open.
int abreArquivoComum(const QString &caminho, QString *erro) {
    const int fd =
        ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int numero = errno;
        defineErro(erro,
                   numero == ELOOP
                       ? QStringLiteral("\"%1\" is a symbolic link.").arg(caminho)
                       : QStringLiteral("Cannot open file \"%1\". %2").arg(caminho, textoDoErro(numero)));
        return -1;
    }
    struct stat estado {};
    if (::fstat(fd, &estado) != 0 || !S_ISREG(estado.st_mode)) {
        ::close(fd);
        defineErro(erro, QStringLiteral("\"%1\" is not a regular file.").arg(caminho));
        return -1;
    }
    return fd;
}

bool leTudo(int fd, QByteArray &conteudo, qint64 maior) {
    char bloco[65536];
    for (;;) {
        const ssize_t lido = ::read(fd, bloco, sizeof bloco);
        if (lido < 0 && errno == EINTR)
            continue;
        if (lido < 0)
            return false;
        if (lido == 0)
            return true;
        if (maior >= 0 && conteudo.size() + lido > maior) {
            errno = EFBIG;
            return false;
        }
        conteudo.append(bloco, lido);
    }
}

// A file that any user may have made as large (and sparse) as they like
// must not fill the memory or the disk of the one who reads it.
bool grandeDemais(int fd, qint64 maior, const QString &caminho, QString *erro) {
    struct stat estado {};
    if (maior < 0 || (::fstat(fd, &estado) == 0 && estado.st_size <= maior))
        return false;
    defineErro(erro, QStringLiteral("\"%1\" is larger than %2 bytes.").arg(caminho).arg(maior));
    return true;
}

bool escreveTudo(int fd, const char *dados, qsizetype tamanho) {
    while (tamanho > 0) {
        const ssize_t escrito = ::write(fd, dados, size_t(tamanho));
        if (escrito < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        dados += escrito;
        tamanho -= escrito;
    }
    return true;
}

bool donoAceito(uid_t dono) {
    return dono == 0 || dono == ::geteuid();
}

} // namespace

bool existeEntrada(const QString &caminho) {
    struct stat estado {};
    return ::lstat(QFile::encodeName(caminho).constData(), &estado) == 0;
}

std::optional<QByteArray> leSemSeguirLigacoes(const QString &caminho, QString *erro, qint64 maior) {
    Descritor arquivo(abreArquivoComum(caminho, erro));
    if (arquivo.fd() < 0 || grandeDemais(arquivo.fd(), maior, caminho, erro))
        return std::nullopt;
    QByteArray conteudo;
    if (!leTudo(arquivo.fd(), conteudo, maior)) {
        defineErro(erro, QStringLiteral("Read error on \"%1\". %2").arg(caminho, textoDoErro(errno)));
        return std::nullopt;
    }
    return conteudo;
}

ResultadoDaCopia copiaSemSeguirLigacoes(const QString &origem, const QString &destino, QString *erro,
                                        qint64 maior) {
    Descritor fonte(abreArquivoComum(origem, erro));
    if (fonte.fd() < 0 || grandeDemais(fonte.fd(), maior, origem, erro))
        return ResultadoDaCopia::Falhou;
    if (::flock(fonte.fd(), LOCK_SH | LOCK_NB) != 0) {
        defineErro(erro,
                   QStringLiteral("Cannot open file \"%1\". The process cannot access the file because it "
                                  "is being used by another process.")
                       .arg(origem));
        return ResultadoDaCopia::EmUso;
    }
    const QByteArray nomeDoDestino = QFile::encodeName(destino);
    Descritor copia(
        ::open(nomeDoDestino.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (copia.fd() < 0) {
        defineErro(erro, QStringLiteral("Cannot create file \"%1\". %2").arg(destino, textoDoErro(errno)));
        return ResultadoDaCopia::Falhou;
    }
    char bloco[65536];
    qint64 copiados = 0;
    for (;;) {
        const ssize_t lido = ::read(fonte.fd(), bloco, sizeof bloco);
        if (lido < 0 && errno == EINTR)
            continue;
        if (lido == 0)
            break;
        const bool cresceu = lido > 0 && maior >= 0 && (copiados += lido) > maior; // grew meanwhile
        if (cresceu)
            errno = EFBIG;
        if (lido < 0 || cresceu || !escreveTudo(copia.fd(), bloco, lido)) {
            defineErro(
                erro,
                QStringLiteral("Cannot copy \"%1\" to \"%2\". %3").arg(origem, destino, textoDoErro(errno)));
            ::unlink(nomeDoDestino.constData());
            return ResultadoDaCopia::Falhou;
        }
    }
    if (::fsync(copia.fd()) != 0 || ::close(copia.solta()) != 0) {
        defineErro(
            erro,
            QStringLiteral("Cannot copy \"%1\" to \"%2\". %3").arg(origem, destino, textoDoErro(errno)));
        ::unlink(nomeDoDestino.constData());
        return ResultadoDaCopia::Falhou;
    }
    return ResultadoDaCopia::Copiado;
}

bool gravaSemSeguirLigacoes(const QString &caminho, const QByteArray &dados, mode_t modo, QString *erro) {
    QTemporaryFile temporario(caminho + QStringLiteral(".XXXXXX.tmp"));
    if (!temporario.open()) {
        defineErro(erro,
                   QStringLiteral("Cannot create file \"%1\". %2").arg(caminho, temporario.errorString()));
        return false;
    }
    const int fd = temporario.handle();
    if (::fchmod(fd, modo) != 0 || !escreveTudo(fd, dados.constData(), dados.size()) || ::fsync(fd) != 0) {
        defineErro(erro, QStringLiteral("Cannot write file \"%1\". %2").arg(caminho, textoDoErro(errno)));
        return false;
    }
    if (::rename(QFile::encodeName(temporario.fileName()).constData(),
                 QFile::encodeName(caminho).constData()) != 0) {
        defineErro(erro, QStringLiteral("Cannot create file \"%1\". %2").arg(caminho, textoDoErro(errno)));
        return false;
    }
    temporario.setAutoRemove(false);
    return true;
}

QString criaPastaPrivada(const QString &base, const QString &prefixo, QString *erro) {
    const QByteArray nomeDaBase = QFile::encodeName(base);
    if (::mkdir(nomeDaBase.constData(), 0700) != 0 && errno != EEXIST) {
        defineErro(erro, QStringLiteral("Cannot create folder \"%1\". %2").arg(base, textoDoErro(errno)));
        return {};
    }
    Descritor pasta(::open(nomeDaBase.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat estado {};
    if (pasta.fd() < 0 || ::fstat(pasta.fd(), &estado) != 0 || !S_ISDIR(estado.st_mode) ||
        estado.st_uid != ::geteuid()) {
        defineErro(erro, QStringLiteral("\"%1\" is not a private folder of this user.").arg(base));
        return {};
    }
    if ((estado.st_mode & 077) != 0 && ::fchmod(pasta.fd(), 0700) != 0) {
        defineErro(erro,
                   QStringLiteral("Cannot close folder \"%1\" to others. %2").arg(base, textoDoErro(errno)));
        return {};
    }
    QByteArray modelo = QFile::encodeName(base + QLatin1Char('/') + prefixo + QStringLiteral("XXXXXX"));
    if (!::mkdtemp(modelo.data())) {
        defineErro(erro,
                   QStringLiteral("Cannot create a folder in \"%1\". %2").arg(base, textoDoErro(errno)));
        return {};
    }
    return QFile::decodeName(modelo);
}

bool arquivoProtegido(const QString &caminho, QString *motivo) {
    const QString real = QFileInfo(caminho).canonicalFilePath();
    if (real.isEmpty()) {
        defineErro(motivo, QStringLiteral("\"%1\" does not exist.").arg(caminho));
        return false;
    }
    struct stat estado {};
    if (::lstat(QFile::encodeName(real).constData(), &estado) != 0 || !S_ISREG(estado.st_mode)) {
        defineErro(motivo, QStringLiteral("\"%1\" is not a regular file.").arg(caminho));
        return false;
    }
    if (!donoAceito(estado.st_uid) || (estado.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        defineErro(motivo,
                   QStringLiteral("\"%1\" must belong to root and be writable by root only.").arg(caminho));
        return false;
    }
    const QString pasta = QFileInfo(real).absolutePath();
    if (::lstat(QFile::encodeName(pasta).constData(), &estado) != 0 || !S_ISDIR(estado.st_mode) ||
        !donoAceito(estado.st_uid) || (estado.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        defineErro(
            motivo,
            QStringLiteral("The folder \"%1\" must belong to root and be writable by root only.").arg(pasta));
        return false;
    }
    return true;
}

} // namespace Plataforma
