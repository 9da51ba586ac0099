/*
 * Reads, writes, copies, lists and removes files by name relative to an open folder descriptor, so
 * that a symbolic link standing in place of an entry is not followed. Reads go through abreNome,
 * which judges the opened descriptor rather than the path, and then through leDescritor for the
 * bytes or abreArquivo for an open QFile. Whole-file writes go through GravacaoAtomica, called in
 * the order abre, escreve, conclui: a temporary file in the same folder is filled and then renamed
 * over the name. The process shares a warning handler, a register of unfinished writes and a table
 * of folder locks, each behind its own mutex. The functions that take a path split it into folder
 * and name and reuse the same steps.
 */
#include "Plataforma/Sistema/ArquivosSeguros.h"

#include "Plataforma/Sistema/PartesNaoGravadas.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Plataforma {

namespace {

// The handler that hears of refused or replaced entries, with the mutex that guards it, since it
// may be set on one thread while another is warning.
struct GanchoDeEstranho {
    std::mutex trava;
    std::function<void(const QString &)> funcao;
};

// A static inside the function is built on first use, and the language makes that thread-safe, so
// a warning raised during start-up already finds it ready.
GanchoDeEstranho &avisoDeEstranho() {
    static GanchoDeEstranho unico;
    return unico;
}

// Copies the handler under the lock and calls it after the lock is gone. A handler that sets a new
// handler, or touches a file that raises another warning, would otherwise block on the mutex its
// own thread holds. The price is that the old handler may still run once just after it was
// replaced.
void avisa(const QString &mensagem) {
    std::function<void(const QString &)> aviso;
    {
        std::lock_guard trava(avisoDeEstranho().trava);
        aviso = avisoDeEstranho().funcao;
    }
    if (aviso)
        aviso(mensagem);
}

// The reasons the system's own users read in the log and in dialogs.
QString textoDoErro(int numero) {
    switch (numero) {
    case ENOENT:
        return QStringLiteral("arquivo ou pasta inexistente");
    case EACCES:
    case EPERM:
        return QStringLiteral("permissão negada");
    case ENOSPC:
        return QStringLiteral("não há espaço no disco");
    case EDQUOT:
        return QStringLiteral("cota de disco esgotada");
    case EROFS:
        return QStringLiteral("o disco só permite leitura");
    case EISDIR:
        return QStringLiteral("é uma pasta");
    case ENOTDIR:
        return QStringLiteral("uma parte do caminho não é uma pasta");
    // An open with O_NOFOLLOW fails with ELOOP when the last part of the path is a link, hence
    // this text instead of the system's wording about too many levels.
    case ELOOP:
        return QStringLiteral("é uma ligação simbólica");
    case ENAMETOOLONG:
        return QStringLiteral("nome longo demais");
    case EEXIST:
        return QStringLiteral("já existe");
    case ENOTEMPTY:
        return QStringLiteral("a pasta não está vazia");
    case EFBIG:
        return QStringLiteral("arquivo grande demais");
    case EIO:
        return QStringLiteral("erro de entrada e saída");
    default:
        return QString::fromLocal8Bit(std::strerror(numero));
    }
}

void defineErro(QString *erro, const QString &texto) {
    if (erro)
        *erro = texto;
}

// A name of one entry of a folder: no separator, not "." or "..".
bool nomeSimples(const QString &nome) {
    // The zero character is refused because the encoded name goes to the system as a C string,
    // which would end there: a name of "a", zero, "b" would act on the entry "a".
    return !nome.isEmpty() && nome != QLatin1String(".") && nome != QLatin1String("..") &&
           !nome.contains(QLatin1Char('/')) && !nome.contains(QChar(u'\0'));
}

QString comBarra(const QString &pasta) {
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

// Owns one descriptor and closes it at the end of the scope; a negative value means none. It
// cannot be copied, since two owners would close the same number twice, and the second close could
// hit a descriptor opened meanwhile.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return fd_; }
    // Hands the descriptor to the caller, who must close it from then on; the destructor finds -1
    // and does nothing.
    int solta() { return std::exchange(fd_, -1); }
    // Closes the old descriptor before taking the new one, which may be -1. That close can
    // overwrite errno, so a caller that still needs errno saves it first, as abrePastaAbaixo does.
    void troca(int fd) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// One write may take fewer bytes than asked, so the loop goes on from where it stopped: of 10000
// bytes with 4096 taken, the next call offers 5904 from offset 4096. An interrupted call is
// repeated. On false, errno is that of the failed write, and the bytes before it are already in
// the file.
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

// Reads to the end, never more than `maior` bytes (the file may grow while
// it is read). False with errno set (EFBIG when it grew past the limit).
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
        // Checked before the append, so the buffer never passes the limit. With a limit of 100000,
        // a first block of 65536 is kept and a second full one would make 131072, so it is dropped
        // with EFBIG. A negative limit means no limit, and whatever the buffer held at the start
        // counts too.
        if (maior >= 0 && conteudo.size() + lido > maior) {
            errno = EFBIG;
            return false;
        }
        conteudo.append(bloco, lido);
    }
}

// What an entry that is not a plain file is, in words.
QString descricaoDoEstranho(const QString &caminho, mode_t modo) {
    // Returns a clause without a full stop, because callers add how it ended, such as " e não foi
    // lido" or " e foi substituído".
    if (S_ISLNK(modo))
        return QStringLiteral("\"%1\" é uma ligação simbólica").arg(caminho);
    if (S_ISDIR(modo))
        return QStringLiteral("\"%1\" é uma pasta").arg(caminho);
    return QStringLiteral("\"%1\" não é um arquivo comum").arg(caminho);
}

// Whether `fd` is a regular file of at most `limite` bytes (its state in
// `estado`); when not, `leitura` says why.
bool confereDescritor(int fd, const QString &caminho, qint64 limite, LeituraDeArquivo &leitura,
                      struct stat &estado) {
    // Asks the open descriptor, not the path, so the file that is judged is the one that will be
    // read even if the name is given to another file meanwhile. On success the state in `leitura`
    // is left as it was; the caller sets it.
    if (::fstat(fd, &estado) != 0) {
        leitura.estado = LeituraDeArquivo::Estado::Falhou;
        leitura.erro = QStringLiteral("não foi possível ler \"%1\": %2").arg(caminho, textoDoErro(errno));
        return false;
    }
    if (!S_ISREG(estado.st_mode)) {
        leitura.estado = LeituraDeArquivo::Estado::Recusado;
        leitura.erro = descricaoDoEstranho(caminho, estado.st_mode);
        return false;
    }
    // A file of exactly `limite` bytes passes. Checking the size here refuses a large file before
    // a single byte is read; leTudo repeats the check for growth during the read.
    if (limite >= 0 && estado.st_size > limite) {
        leitura.estado = LeituraDeArquivo::Estado::GrandeDemais;
        leitura.erro = QStringLiteral("\"%1\" tem mais de %2 bytes").arg(caminho).arg(limite);
        return false;
    }
    return true;
}

// Reads the regular file open as `fd` (named `caminho` in messages).
LeituraDeArquivo leDescritor(int fd, const QString &caminho, qint64 limite) {
    // Gives back either the whole content with state Lido or no bytes at all, with the state and
    // text of the failure. It raises no warning itself; leNome and leRelativo do that after
    // looking at the result.
    LeituraDeArquivo leitura;
    struct stat estado {};
    if (!confereDescritor(fd, caminho, limite, leitura, estado))
        return leitura;
    // Taken before the bytes, so a write that lands during the read is not reflected in this time.
    leitura.modificacao = estado.st_mtim;
    // The size is just a hint to avoid regrowing the buffer; the read goes on to the real end of
    // the file, whether that is now shorter or longer.
    leitura.bytes.reserve(qsizetype(estado.st_size));
    if (!leTudo(fd, leitura.bytes, limite)) {
        // Saved at once, since clearing the buffer and building the text may change errno.
        const int numero = errno;
        leitura.bytes.clear();
        if (numero == EFBIG) {
            leitura.estado = LeituraDeArquivo::Estado::GrandeDemais;
            leitura.erro = QStringLiteral("\"%1\" tem mais de %2 bytes").arg(caminho).arg(limite);
        } else {
            leitura.estado = LeituraDeArquivo::Estado::Falhou;
            leitura.erro =
                QStringLiteral("não foi possível ler \"%1\": %2").arg(caminho, textoDoErro(numero));
        }
        return leitura;
    }
    leitura.estado = LeituraDeArquivo::Estado::Lido;
    return leitura;
}

// Opens `nome` of the folder `pasta` (-1 for `nome` as a path) for reading
// without following a link and without blocking on a pipe.
int abreSemBloquear(int pasta, const QByteArray &nome) {
    // O_NOFOLLOW covers only the last part of `nome`; links in earlier parts of a path are still
    // followed. O_NONBLOCK matters for opening a pipe that has no writer, which would otherwise
    // wait, and O_NOCTTY keeps a terminal from becoming the controlling one of the process.
    return ::openat(pasta, nome.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// Process-wide switch, cleared for good by abrePastaAbaixo when the kernel answers ENOSYS. Relaxed
// order is enough because it guards no other data: a thread that sees the old value just makes one
// more call that fails.
std::atomic<bool> &usaOpenat2() {
    static std::atomic<bool> usa{true};
    return usa;
}

// The names of a path below a folder, when it is one: simple names only
// (no "." or "..", nothing from the root).
std::optional<QList<QByteArray>> partesAbaixo(const QString &relativo) {
    // "a/b.txt" gives "a" and "b.txt", and "a//b.txt" gives the same because empty parts are
    // skipped. "/a", "a/../b" and "a/b/" give nothing; the last is refused because a closing slash
    // names a folder, not a file.
    if (relativo.isEmpty() || relativo.startsWith(QLatin1Char('/')))
        return std::nullopt;
    QList<QByteArray> partes;
    for (const QString &parte : relativo.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!nomeSimples(parte))
            return std::nullopt;
        partes << QFile::encodeName(parte);
    }
    if (partes.isEmpty() || relativo.endsWith(QLatin1Char('/')))
        return std::nullopt;
    return partes;
}

// Opens the folder `partes` below the folder `pasta`, never through a link
// and never out of `pasta`: one call to openat2 where the kernel has it,
// else one real folder at a time. -1 with errno set when it cannot be.
int abrePastaAbaixo(int pasta, const QList<QByteArray> &partes) {
    // Used by both ways of opening, so the step-by-step walk refuses a link at each part just as
    // the single call does.
    constexpr int Modo = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
#ifdef SYS_openat2
    if (usaOpenat2().load(std::memory_order_relaxed)) {
        // Zeroed in full, since the kernel rejects a call whose unused fields hold values it does
        // not expect.
        struct open_how como {};
        como.flags = Modo;
        // A way out of the folder then fails with EXDEV and a link on the way with ELOOP;
        // leRelativo turns both into Recusado.
        como.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        const QByteArray caminho = partes.join('/');
        // ENOSYS turns this way off for the whole process, while EPERM, EINVAL and E2BIG go to the
        // walk for this call alone. Other errors, such as ENOENT or ELOOP, are true answers about
        // the path and go back to the caller without a second try.
        const long fd = ::syscall(SYS_openat2, pasta, caminho.constData(), &como, sizeof como);
        if (fd >= 0)
            return int(fd);
        // Without it (an older kernel, or a sandbox that does not let it
        // through) the walk below is as strict.
        if (errno == ENOSYS)
            usaOpenat2().store(false, std::memory_order_relaxed);
        else if (errno != EPERM && errno != EINVAL && errno != E2BIG)
            return -1;
    }
#endif
    // A duplicate, because the loop closes the folder it leaves at each step and must not close
    // the caller's. With no parts, the duplicate itself is the result.
    Fd atual(::fcntl(pasta, F_DUPFD_CLOEXEC, 0));
    for (const QByteArray &parte : partes) {
        // A failed open is noticed at the top of the next round. If it was the last part, the loop
        // simply ends and solta returns the -1, with errno as restored below.
        if (atual.get() < 0)
            return -1;
        const int proxima = ::openat(atual.get(), parte.constData(), Modo);
        // Closing the folder just left could change errno, so the value of the open is kept and
        // put back.
        const int numero = errno;
        atual.troca(proxima);
        errno = numero;
    }
    return atual.solta();
}

// Opens `nome` of `pasta` when it is a regular file of at most `limite`
// bytes: the descriptor, with the file's state in `estado`; else -1, with
// `leitura` saying why (reported to the handler when it is no file of ours
// and `aviso` asks for it).
int abreNome(int pasta, const QString &nome, const QString &caminho, qint64 limite, LeituraDeArquivo &leitura,
             struct stat &estado, AvisoDeEstranho aviso) {
    const QByteArray nomeCodificado = QFile::encodeName(nome);
    Fd arquivo(abreSemBloquear(pasta, nomeCodificado));
    if (arquivo.get() < 0) {
        const int numero = errno;
        if (numero == ENOENT) {
            // Absence is an ordinary result, so it gets no text here; motivoDaLeitura supplies one
            // for those who want to show it.
            leitura.estado = LeituraDeArquivo::Estado::Ausente;
            return -1;
        }
        struct stat entrada {};
        // Sorts refusals from real failures. ENXIO comes from a socket or a pipe-like entry, and
        // EWOULDBLOCK from an open that would have to wait. Any other error, such as a denied
        // permission, still counts as Recusado if the entry turns out not to be a regular file, so
        // the caller hears what it is rather than just that the open failed.
        if (numero == ELOOP || numero == ENXIO || numero == EWOULDBLOCK ||
            (::fstatat(pasta, nomeCodificado.constData(), &entrada, AT_SYMLINK_NOFOLLOW) == 0 &&
             !S_ISREG(entrada.st_mode))) {
            leitura.estado = LeituraDeArquivo::Estado::Recusado;
            leitura.erro = numero == ELOOP ? descricaoDoEstranho(caminho, S_IFLNK)
                                           : QStringLiteral("\"%1\" não é um arquivo comum").arg(caminho);
        } else {
            leitura.estado = LeituraDeArquivo::Estado::Falhou;
            leitura.erro =
                QStringLiteral("não foi possível ler \"%1\": %2").arg(caminho, textoDoErro(numero));
        }
    } else if (confereDescritor(arquivo.get(), caminho, limite, leitura, estado)) {
        leitura.estado = LeituraDeArquivo::Estado::Lido;
        // Ownership of the descriptor passes to the caller. When the check refuses the file, the
        // Fd closes it instead, and the state and text set by confereDescritor stand.
        return arquivo.solta();
    }
    if (leitura.estranho() && aviso == AvisoDeEstranho::Avisar)
        avisa(leitura.erro + QStringLiteral(" e não foi lido"));
    return -1;
}

LeituraDeArquivo leNome(int pasta, const QString &nome, const QString &caminho, qint64 limite) {
    // A file is reported at most once: when abreNome refuses it, that function has warned and this
    // one returns, and the second warning below is reached just for a file that opened well.
    LeituraDeArquivo leitura;
    struct stat estado {};
    Fd arquivo(abreNome(pasta, nome, caminho, limite, leitura, estado, AvisoDeEstranho::Avisar));
    if (arquivo.get() < 0)
        return leitura;
    leitura = leDescritor(arquivo.get(), caminho, limite);
    // It grew past the limit while it was read.
    if (leitura.estranho())
        avisa(leitura.erro + QStringLiteral(" e não foi lido"));
    return leitura;
}

ArquivoAberto abreArquivo(int pasta, const QString &nome, const QString &caminho, qint64 limite,
                          AvisoDeEstranho aviso) {
    // Unlike leNome, hands over an open QFile with the size and time it had when opened. The limit
    // is checked at that moment alone, so a reader that streams a growing file must keep its own
    // count.
    ArquivoAberto aberto;
    LeituraDeArquivo leitura;
    struct stat estado {};
    const int fd = abreNome(pasta, nome, caminho, limite, leitura, estado, aviso);
    aberto.estado = leitura.estado;
    aberto.erro = leitura.erro;
    if (fd < 0)
        return aberto;
    auto arquivo = std::make_unique<QFile>();
    // With AutoCloseHandle the QFile closes the descriptor once the open succeeds. If the open
    // fails the descriptor was not taken over, so it is closed by hand below.
    if (!arquivo->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        aberto.estado = LeituraDeArquivo::Estado::Falhou;
        aberto.erro = QStringLiteral("não foi possível ler \"%1\": %2").arg(caminho, arquivo->errorString());
        return aberto;
    }
    aberto.arquivo = std::move(arquivo);
    aberto.tamanho = estado.st_size;
    aberto.modificacao = estado.st_mtim;
    return aberto;
}

QString letrasAleatorias(int quantas) {
    // The array ends with a zero byte that sizeof counts: 63 bytes, less 1, gives the bound 62,
    // and so indexes 0 to 61, all of them letters or digits.
    static constexpr char letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString texto;
    for (int i = 0; i < quantas; ++i)
        texto += QLatin1Char(letras[QRandomGenerator::global()->bounded(int(sizeof letras) - 1)]);
    return texto;
}

// The temporary files of this layer: ".<start of the name>.<8 letters>.novo".
// The leading dot and the ending keep them out of every listing the program
// makes of its folders (*.TMP, *.RTF, day folders).
constexpr qsizetype LetrasDoTemporario = 8;
const QString FinalDoTemporario = QStringLiteral(".novo");

// Must accept just the names that GravacaoAtomica::abre builds, because both clean-ups delete on
// its word; a change to the form of the name has to be made in both places.
bool ehTemporario(const QString &nome) {
    if (!nome.startsWith(QLatin1Char('.')) || !nome.endsWith(FinalDoTemporario))
        return false;
    const qsizetype fimDasLetras = nome.size() - FinalDoTemporario.size();
    // In ".CARTA.RTF.a1B2c3D4.novo", 24 characters long, the letters end at 19 and the dot before
    // them must be at 19 - 8 - 1 = 10, as it is. ".a1B2c3D4.novo" puts that dot at 0, which leaves
    // no room for the start of a name, so it is refused.
    const qsizetype ponto = fimDasLetras - LetrasDoTemporario - 1;
    if (ponto < 1 || nome.at(ponto) != QLatin1Char('.'))
        return false;
    for (qsizetype i = ponto + 1; i < fimDasLetras; ++i)
        if (!(nome.at(i).isLetterOrNumber() && nome.at(i).unicode() < 0x80))
            return false;
    return true;
}

// Empties the folder open as `fd` (which this call takes over), depth first,
// never through a link.
bool esvaziaPasta(int fd) {
    // From here the stream owns the descriptor and closedir closes it, which is why it is closed
    // by hand just when this call fails.
    DIR *pasta = ::fdopendir(fd);
    if (!pasta) {
        ::close(fd);
        return false;
    }
    bool ok = true;
    while (ok) {
        // readdir returns null both at the end and on an error, and leaves errno alone at the end;
        // clearing it first is what tells the two apart.
        errno = 0;
        const dirent *entrada = ::readdir(pasta);
        if (!entrada) {
            ok = errno == 0;
            break;
        }
        const char *nome = entrada->d_name;
        if (std::strcmp(nome, ".") == 0 || std::strcmp(nome, "..") == 0)
            continue;
        struct stat estado {};
        if (::fstatat(::dirfd(pasta), nome, &estado, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = errno == ENOENT; // removed by someone else meanwhile
            continue;
        }
        if (S_ISDIR(estado.st_mode)) {
            const int sub = ::openat(::dirfd(pasta), nome, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // A folder can be removed only once it is empty, so its content goes first, and the
            // chain stops at the first failure. What was deleted until then stays deleted. One
            // descriptor is held open for each level of depth.
            ok = sub >= 0 && esvaziaPasta(sub) && ::unlinkat(::dirfd(pasta), nome, AT_REMOVEDIR) == 0;
        } else {
            ok = ::unlinkat(::dirfd(pasta), nome, 0) == 0;
        }
    }
    ::closedir(pasta);
    return ok;
}

bool donoAceito(uid_t dono) {
    // Besides root, the effective user of the process is accepted, so for an ordinary user a file
    // of their own passes the ownership test too.
    return dono == 0 || dono == ::geteuid();
}

// Owned by root or by this user, writable by no one else.
bool soOAdministradorGrava(const struct stat &estado) {
    // Mode 0644 has none of the bits 022 and passes; 0664 has 020 and is refused. Read access for
    // others does not matter here.
    return donoAceito(estado.st_uid) && (estado.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

void defineAvisoDeArquivoEstranho(std::function<void(const QString &)> aviso) {
    // An empty function turns the warnings off, since avisa tests it before the call.
    std::lock_guard trava(avisoDeEstranho().trava);
    avisoDeEstranho().funcao = std::move(aviso);
}

// ---------------------------------------------------------------- PastaSegura

struct PastaSegura::Descritor {
    // Held through a shared pointer, so copies of a PastaSegura share one descriptor, and it is
    // closed when the last copy goes. Code that keeps a copy, like the register of unfinished
    // writes, keeps the folder open.
    explicit Descritor(int f) : fd(f) {}
    ~Descritor() { ::close(fd); }
    Descritor(const Descritor &) = delete;
    Descritor &operator=(const Descritor &) = delete;
    int fd;
};

int PastaSegura::fd() const {
    return fd_ ? fd_->fd : -1;
}

PastaSegura PastaSegura::abre(const QString &caminho, QString *erro) {
    // An invalid PastaSegura is the sign of failure, with the reason in `erro` if the caller gave
    // one.
    PastaSegura pasta;
    if (caminho.isEmpty()) {
        defineErro(erro, QStringLiteral("nenhuma pasta foi indicada"));
        return pasta;
    }
    // There is no O_NOFOLLOW here, so links in the given path, its last part included, are
    // followed. After this the descriptor stands for the folder, and renaming or replacing the
    // path does not lead later calls elsewhere.
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        defineErro(
            erro,
            QStringLiteral("não foi possível abrir a pasta \"%1\": %2").arg(caminho, textoDoErro(errno)));
        return pasta;
    }
    pasta.fd_ = std::make_shared<Descritor>(fd);
    pasta.caminho_ = comBarra(caminho);
    return pasta;
}

PastaSegura PastaSegura::doArquivo(const QString &caminho, QString *nome, QString *erro) {
    // "/tmp/a.txt" splits into "/tmp" and "a.txt", "/a.txt" into "/" and "a.txt", and "a.txt" goes
    // with the current folder. A path that ends in a slash leaves an empty name and is refused.
    const qsizetype barra = caminho.lastIndexOf(QLatin1Char('/'));
    const QString doArquivo = caminho.mid(barra + 1);
    if (!nomeSimples(doArquivo)) {
        defineErro(erro, QStringLiteral("\"%1\" não nomeia um arquivo").arg(caminho));
        return {};
    }
    // Set before the folder is opened, so the name is known to the caller even when the folder
    // then fails.
    if (nome)
        *nome = doArquivo;
    if (barra < 0) {
        PastaSegura atual = abre(QStringLiteral("."), erro);
        atual.caminho_.clear(); // names stay relative, as given
        return atual;
    }
    return abre(barra == 0 ? QStringLiteral("/") : caminho.left(barra), erro);
}

PastaSegura PastaSegura::subpasta(const QString &nome, QString *erro) const {
    PastaSegura sub;
    if (!valida() || !nomeSimples(nome)) {
        defineErro(erro, QStringLiteral("\"%1\" não é uma pasta").arg(caminhoDe(nome)));
        return sub;
    }
    const int fd = ::openat(fd_->fd, QFile::encodeName(nome).constData(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // Kept because the second look below may change errno. That look just picks the wording:
        // with O_DIRECTORY and O_NOFOLLOW together, a link can show up as ENOTDIR as well as
        // ELOOP.
        const int numero = errno;
        struct stat estado {};
        if ((numero == ELOOP || numero == ENOTDIR) &&
            ::fstatat(fd_->fd, QFile::encodeName(nome).constData(), &estado, AT_SYMLINK_NOFOLLOW) == 0)
            defineErro(
                erro,
                S_ISLNK(estado.st_mode)
                    ? QStringLiteral("\"%1\" é uma ligação simbólica, e não uma pasta").arg(caminhoDe(nome))
                    : QStringLiteral("\"%1\" não é uma pasta").arg(caminhoDe(nome)));
        else
            defineErro(erro, QStringLiteral("não foi possível abrir a pasta \"%1\": %2")
                                 .arg(caminhoDe(nome), textoDoErro(numero)));
        return sub;
    }
    sub.fd_ = std::make_shared<Descritor>(fd);
    sub.caminho_ = caminhoDe(nome) + QLatin1Char('/');
    return sub;
}

PastaSegura PastaSegura::criaSubpasta(const QString &nome, std::optional<mode_t> modo, QString *erro) const {
    if (!valida() || !nomeSimples(nome)) {
        defineErro(erro, QStringLiteral("\"%1\" não é uma pasta").arg(caminhoDe(nome)));
        return {};
    }
    // Without a mode the umask decides, as for a new folder made by other means. A folder that
    // already exists is accepted and keeps its mode, since the mode is set below just when this
    // call made it.
    const bool criada = ::mkdirat(fd_->fd, QFile::encodeName(nome).constData(), modo ? 0700 : 0777) == 0;
    if (!criada && errno != EEXIST) {
        defineErro(erro, QStringLiteral("não foi possível criar a pasta \"%1\": %2")
                             .arg(caminhoDe(nome), textoDoErro(errno)));
        return {};
    }
    // Opened by subpasta rather than trusted from mkdirat, so an existing link or file under this
    // name ends as an error instead of being used.
    PastaSegura sub = subpasta(nome, erro);
    if (criada && modo && sub.valida()) {
        // Made 0700 first, so no one else could enter it before it had its
        // mode; the umask does not narrow what is set here.
        struct stat deste {};
        // A folder made inside one with the set-group-ID bit inherits it, and a plain fchmod would
        // drop it. With a parent of 02775 and a mode of 0770, the new folder gets 02770.
        const mode_t grupo = ::fstat(fd_->fd, &deste) == 0 ? (deste.st_mode & S_ISGID) : 0;
        (void)::fchmod(sub.fd(), grupo | (*modo & 07777));
    }
    return sub;
}

namespace {

PastaSegura::Tipo tipoDoModo(mode_t modo) {
    if (S_ISREG(modo))
        return PastaSegura::Tipo::Arquivo;
    if (S_ISDIR(modo))
        return PastaSegura::Tipo::Pasta;
    if (S_ISLNK(modo))
        return PastaSegura::Tipo::Ligacao;
    return PastaSegura::Tipo::Outro;
}

bool listadaAntes(const PastaSegura::Entrada &a, const PastaSegura::Entrada &b) {
    // Ignoring case alone would leave "a" and "A" equal and their order up to the sort; the exact
    // comparison settles ties, so the same folder gives the same listing.
    const int ordem = a.nome.compare(b.nome, Qt::CaseInsensitive);
    return ordem != 0 ? ordem < 0 : a.nome < b.nome;
}

} // namespace

std::optional<PastaSegura::Estado> PastaSegura::estado(const QString &nome) const {
    struct stat estado {};
    // The validity test comes first because the rest dereferences fd_. A link is described as a
    // link, not as what it points to, and a failure of whatever kind gives nothing.
    if (!valida() || !nomeSimples(nome) ||
        ::fstatat(fd_->fd, QFile::encodeName(nome).constData(), &estado, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return Estado{tipoDoModo(estado.st_mode), qint64(estado.st_size), estado.st_mtim};
}

PastaSegura::Tipo PastaSegura::tipo(const QString &nome) const {
    const std::optional<Estado> entrada = estado(nome);
    // Nenhum therefore covers an invalid folder, a name that is not simple and a failed look, as
    // well as an entry that is not there.
    return entrada ? entrada->tipo : Tipo::Nenhum;
}

namespace {

// Each entry of the folder open as `pasta` (no "." or ".."), read from a
// description of its own, so that listings never share a position.
void leEntradas(int pasta, const std::function<void(const dirent &, int)> &aCadaEntrada) {
    // Opening "." anew gives a separate read position; a duplicated descriptor would share it, and
    // nested or parallel listings would skip entries. If this open fails the callback is not
    // called, so the folder looks empty to the callers.
    const int fd = ::openat(pasta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR *lista = ::fdopendir(fd);
    if (!lista) {
        ::close(fd);
        return;
    }
    while (const dirent *entrada = ::readdir(lista))
        if (std::strcmp(entrada->d_name, ".") != 0 && std::strcmp(entrada->d_name, "..") != 0)
            aCadaEntrada(*entrada, ::dirfd(lista));
    ::closedir(lista);
}

// The kind of an entry as its listing gives it; asked without following
// where the file system does not say. Nothing when it is gone meanwhile.
std::optional<PastaSegura::Tipo> tipoListado(const dirent &entrada, int pasta) {
    switch (entrada.d_type) {
    case DT_REG:
        return PastaSegura::Tipo::Arquivo;
    case DT_DIR:
        return PastaSegura::Tipo::Pasta;
    case DT_LNK:
        return PastaSegura::Tipo::Ligacao;
    case DT_UNKNOWN: {
        struct stat estado {};
        if (::fstatat(pasta, entrada.d_name, &estado, AT_SYMLINK_NOFOLLOW) != 0)
            return std::nullopt;
        return tipoDoModo(estado.st_mode);
    }
    default:
        return PastaSegura::Tipo::Outro;
    }
}

} // namespace

QStringList PastaSegura::entradas() const {
    QStringList nomes;
    if (valida())
        leEntradas(fd_->fd, [&](const dirent &entrada, int) { nomes << QFile::decodeName(entrada.d_name); });
    return nomes;
}

QList<PastaSegura::Entrada> PastaSegura::listagem() const {
    QList<Entrada> lista;
    if (!valida())
        return lista;
    // The descriptor passed in belongs to the listing and is closed when it ends, so it must not
    // be kept. Entries that vanish before their kind is known are left out.
    leEntradas(fd_->fd, [&](const dirent &entrada, int pasta) {
        if (const std::optional<Tipo> tipo = tipoListado(entrada, pasta))
            lista.append({QFile::decodeName(entrada.d_name), *tipo});
    });
    std::sort(lista.begin(), lista.end(), listadaAntes);
    return lista;
}

QString PastaSegura::nomeSemCaixa(const QString &nome) const {
    // The exact name wins. Otherwise the names are sorted first, so the choice does not hang on
    // the order of the file system: with "Carta.rtf" and "CARTA.RTF" present, "carta.rtf" finds
    // "CARTA.RTF", since capitals sort first. With no match the name comes back unchanged, ready
    // to be created.
    if (tipo(nome) != Tipo::Nenhum)
        return nome;
    QStringList nomes = entradas();
    nomes.sort();
    for (const QString &entrada : std::as_const(nomes))
        if (entrada.compare(nome, Qt::CaseInsensitive) == 0)
            return entrada;
    return nome;
}

LeituraDeArquivo PastaSegura::le(const QString &nome, qint64 limite) const {
    if (!valida() || !nomeSimples(nome)) {
        LeituraDeArquivo leitura;
        leitura.estado = LeituraDeArquivo::Estado::Falhou;
        leitura.erro = QStringLiteral("\"%1\" não nomeia um arquivo").arg(caminhoDe(nome));
        return leitura;
    }
    return leNome(fd_->fd, nome, caminhoDe(nome), limite);
}

ArquivoAberto PastaSegura::abreParaLeitura(const QString &nome, qint64 limite, AvisoDeEstranho aviso) const {
    if (!valida() || !nomeSimples(nome)) {
        ArquivoAberto aberto;
        aberto.estado = LeituraDeArquivo::Estado::Falhou;
        aberto.erro = QStringLiteral("\"%1\" não nomeia um arquivo").arg(caminhoDe(nome));
        return aberto;
    }
    return abreArquivo(fd_->fd, nome, caminhoDe(nome), limite, aviso);
}

LeituraDeArquivo PastaSegura::leRelativo(const QString &relativo, qint64 limite,
                                         AvisoDeEstranho aviso) const {
    LeituraDeArquivo leitura;
    const QString caminho = caminhoDe(relativo);
    const std::optional<QList<QByteArray>> partes = partesAbaixo(relativo);
    if (!valida() || !partes) {
        leitura.estado = LeituraDeArquivo::Estado::Falhou;
        leitura.erro = QStringLiteral("\"%1\" não nomeia um arquivo desta pasta").arg(caminho);
        return leitura;
    }
    const QList<QByteArray> &nomes = *partes;
    // For "a/b/c.txt" the folders "a" and "b" are opened here and "c.txt" by abreNome. With a
    // single name the folder is duplicated, because the Fd closes what it holds and this object
    // still needs its own.
    Fd pasta(nomes.size() > 1 ? abrePastaAbaixo(fd_->fd, nomes.first(nomes.size() - 1))
                              : ::fcntl(fd_->fd, F_DUPFD_CLOEXEC, 0));
    if (pasta.get() < 0) {
        const int numero = errno;
        if (numero == ENOENT)
            return leitura; // Ausente: a folder that is not there holds no file
        if (numero == ELOOP || numero == ENOTDIR || numero == EXDEV) {
            leitura.estado = LeituraDeArquivo::Estado::Recusado;
            leitura.erro =
                QStringLiteral("uma parte de \"%1\" é uma ligação simbólica ou não é uma pasta").arg(caminho);
            if (aviso == AvisoDeEstranho::Avisar)
                avisa(leitura.erro + QStringLiteral(", e o arquivo não foi lido"));
        } else {
            leitura.estado = LeituraDeArquivo::Estado::Falhou;
            leitura.erro =
                QStringLiteral("não foi possível ler \"%1\": %2").arg(caminho, textoDoErro(numero));
        }
        return leitura;
    }
    struct stat estado {};
    // The name is decoded again because abreNome takes a QString and encodes it itself.
    Fd arquivo(
        abreNome(pasta.get(), QFile::decodeName(nomes.last()), caminho, limite, leitura, estado, aviso));
    if (arquivo.get() < 0)
        return leitura;
    leitura = leDescritor(arquivo.get(), caminho, limite);
    if (leitura.estranho() && aviso == AvisoDeEstranho::Avisar)
        avisa(leitura.erro + QStringLiteral(" e não foi lido"));
    return leitura;
}

bool PastaSegura::grava(const QString &nome, const QByteArray &dados, std::optional<mode_t> modo,
                        QString *erro) const {
    // If a step fails before the rename, the destructor of `gravacao` removes the temporary file
    // and whatever stood under `nome` stays as it was.
    GravacaoAtomica gravacao(*this, nome, modo);
    if (!gravacao.abre() || !gravacao.escreve(dados) || !gravacao.conclui()) {
        defineErro(erro, gravacao.erro());
        return false;
    }
    return true;
}

bool PastaSegura::removeArquivo(const QString &nome, QString *erro) const {
    if (!valida() || !nomeSimples(nome)) {
        defineErro(erro, QStringLiteral("\"%1\" não nomeia um arquivo").arg(caminhoDe(nome)));
        return false;
    }
    const QByteArray nomeCodificado = QFile::encodeName(nome);
    // A name that is not there counts as removed, both now and when it vanishes before the unlink.
    // A link is removed itself and its target is left alone; a folder is refused, since that is
    // the work of removeSubpasta.
    struct stat estado {};
    if (::fstatat(fd_->fd, nomeCodificado.constData(), &estado, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (S_ISDIR(estado.st_mode)) {
        defineErro(erro, QStringLiteral("\"%1\" é uma pasta").arg(caminhoDe(nome)));
        return false;
    }
    if (::unlinkat(fd_->fd, nomeCodificado.constData(), 0) != 0 && errno != ENOENT) {
        defineErro(
            erro,
            QStringLiteral("não foi possível excluir \"%1\": %2").arg(caminhoDe(nome), textoDoErro(errno)));
        return false;
    }
    return true;
}

bool PastaSegura::removeSubpasta(const QString &nome, QString *erro) const {
    PastaSegura sub = subpasta(nome, erro);
    if (!sub.valida())
        return false;
    // esvaziaPasta takes over and closes the descriptor it gets, while `sub` closes its own, so it
    // is given a duplicate. The folder's name is removed last, since the system takes out just
    // empty folders.
    const int fd = ::dup(sub.fd());
    if (fd < 0 || !esvaziaPasta(fd) ||
        ::unlinkat(fd_->fd, QFile::encodeName(nome).constData(), AT_REMOVEDIR) != 0) {
        defineErro(erro, QStringLiteral("não foi possível excluir a pasta \"%1\": %2")
                             .arg(caminhoDe(nome), textoDoErro(errno)));
        return false;
    }
    return true;
}

bool PastaSegura::renomeia(const QString &de, const QString &para, QString *erro) const {
    // Both names are in this folder, so nothing is moved elsewhere. A file already called `para`
    // is replaced in the same step, without a moment in which the name is missing.
    if (!valida() || !nomeSimples(de) || !nomeSimples(para) ||
        ::renameat(fd_->fd, QFile::encodeName(de).constData(), fd_->fd,
                   QFile::encodeName(para).constData()) != 0) {
        defineErro(erro, QStringLiteral("não foi possível renomear \"%1\" para \"%2\": %3")
                             .arg(caminhoDe(de), para, textoDoErro(errno)));
        return false;
    }
    return true;
}

void PastaSegura::removeTemporariosAbandonados(qint64 idadeEmSegundos) const {
    // With an age of 3600 and the clock at 10000 the limit is 6400: a file last changed at 6399
    // goes and one at 6400 stays. The age alone decides and the writer's lock is not asked, unlike
    // in removeTemporariosSemGravador.
    const qint64 limite = QDateTime::currentSecsSinceEpoch() - idadeEmSegundos;
    for (const QString &nome : entradas()) {
        if (!ehTemporario(nome))
            continue;
        struct stat estado {};
        if (::fstatat(fd_->fd, QFile::encodeName(nome).constData(), &estado, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(estado.st_mode) && estado.st_mtime < limite)
            (void)::unlinkat(fd_->fd, QFile::encodeName(nome).constData(), 0);
    }
}

void PastaSegura::removeTemporariosSemGravador() const {
    for (const QString &nome : entradas()) {
        if (!ehTemporario(nome))
            continue;
        const QByteArray nomeCodificado = QFile::encodeName(nome);
        Fd arquivo(abreSemBloquear(fd_->fd, nomeCodificado));
        // `aberto` is the file that was opened and locked, `atual` what the name leads to
        // afterwards. The delete works by name, so device and inode must agree, or a different
        // file that took the name would go instead.
        struct stat aberto {
        }, atual{};
        // A writer keeps an exclusive lock from GravacaoAtomica::abre until the rename, and the
        // system drops it when its process ends. Getting the lock therefore means that nobody is
        // writing the file, however recent it is.
        if (arquivo.get() < 0 || ::fstat(arquivo.get(), &aberto) != 0 || !S_ISREG(aberto.st_mode) ||
            ::flock(arquivo.get(), LOCK_EX | LOCK_NB) != 0)
            continue; // not ours to judge, or its writer is still at work
        // Still the file that was judged.
        if (::fstatat(fd_->fd, nomeCodificado.constData(), &atual, AT_SYMLINK_NOFOLLOW) == 0 &&
            atual.st_dev == aberto.st_dev && atual.st_ino == aberto.st_ino)
            (void)::unlinkat(fd_->fd, nomeCodificado.constData(), 0);
    }
}

// ---------------------------------------------------------------- percorre

namespace {

// Calls entra, then goes through the subfolders, then calls sai. sai also runs after NaoDesce, but
// not for a folder where entra said Para or a walk below it was stopped. copiaArvore relies on
// this pairing to keep its stack of targets in step. False means the walk was stopped.
bool percorreDesde(const PastaDoPercurso &atual, const Percurso &percurso) {
    const Percurso::Passo passo = percurso.entra ? percurso.entra(atual) : Percurso::Passo::Segue;
    if (passo == Percurso::Passo::Para)
        return false;
    // The root has depth 0, so a maximum of 2 visits depths 0, 1 and 2, and a maximum of 0 visits
    // the root alone.
    if (passo == Percurso::Passo::Segue && atual.profundidade < percurso.profundidadeMaxima) {
        for (const PastaSegura::Entrada &entrada : atual.entradas) {
            // A link has a kind of its own in the listing and is passed over here, so links that
            // point back up cannot make the walk go round.
            if (entrada.tipo != PastaSegura::Tipo::Pasta)
                continue;
            QString erro;
            PastaDoPercurso sub;
            sub.pasta = atual.pasta.subpasta(entrada.nome, &erro);
            if (!sub.pasta.valida()) {
                // Without a naoAberta callback the folder is just skipped; with one, its answer
                // decides whether the walk goes on.
                if (percurso.naoAberta && !percurso.naoAberta(atual, entrada.nome, erro))
                    return false;
                continue;
            }
            // Ends in a slash and is empty at the root: "b" inside "a/" becomes "a/b/".
            // copiaArvore cuts that last slash off to get the name.
            sub.relativo = atual.relativo + entrada.nome + QLatin1Char('/');
            sub.profundidade = atual.profundidade + 1;
            // Listed before entra sees the folder, so entries that appear in it during the visit
            // are not walked.
            sub.entradas = sub.pasta.listagem();
            if (!percorreDesde(sub, percurso))
                return false;
        }
    }
    if (percurso.sai)
        percurso.sai(atual);
    return true;
}

bool mesmaPasta(int fd, const struct stat &outra) {
    // Device and inode together identify a folder whatever path led to it, which comparing paths
    // would not do.
    struct stat estado {};
    return ::fstat(fd, &estado) == 0 && estado.st_dev == outra.st_dev && estado.st_ino == outra.st_ino;
}

} // namespace

bool percorre(const PastaSegura &raiz, const Percurso &percurso) {
    // An invalid root counts as a finished walk with nothing in it, so a caller that must tell the
    // two apart checks first, as copiaArvore does.
    if (!raiz.valida())
        return true;
    PastaDoPercurso inicio;
    inicio.pasta = raiz;
    inicio.entradas = raiz.listagem();
    return percorreDesde(inicio, percurso);
}

bool copiaArvore(const PastaSegura &fonte, const PastaSegura &alvo, const OpcoesDaCopiaDeArvore &opcoes,
                 QString *erro) {
    // Keeps the identity of the target, so the walk can recognise it if it lies inside the source.
    // Copying /a into /a/copia would otherwise descend into its own output.
    struct stat raiz {};
    if (!fonte.valida() || !alvo.valida() || ::fstat(alvo.fd(), &raiz) != 0) {
        defineErro(erro, QStringLiteral("a pasta a copiar ou a de destino não pôde ser aberta"));
        return false;
    }
    // The folder of the target each folder of the source goes into.
    QList<PastaSegura> destinos;
    QString falha;
    Percurso percurso;
    percurso.profundidadeMaxima = opcoes.profundidadeMaxima;
    percurso.entra = [&](const PastaDoPercurso &origem) {
        if (origem.profundidade == 0) {
            destinos.append(alvo);
        } else if (mesmaPasta(origem.pasta.fd(), raiz)) {
            // An empty place holder, needed because sai also runs after NaoDesce and removes one
            // element.
            destinos.append(PastaSegura()); // the target lies in the source: never into itself
            return Percurso::Passo::NaoDesce;
        } else {
            // "x/y/" loses its slash and the last section is "y".
            const QString nome = origem.relativo.chopped(1).section(QLatin1Char('/'), -1);
            // A reference into the list, good just until the next append. That is why the new
            // folder is made in a local first and added afterwards.
            const PastaSegura &pai = destinos.constLast();
            // A folder "Cartas" goes into an existing "CARTAS" instead of making a second one
            // beside it; files get the same treatment below.
            const QString alvoDaPasta = pai.nomeSemCaixa(nome);
            // A link planted in the target is replaced, never entered.
            if (pai.tipo(alvoDaPasta) == PastaSegura::Tipo::Ligacao)
                pai.removeArquivo(alvoDaPasta);
            const PastaSegura destino = pai.criaSubpasta(alvoDaPasta, opcoes.pastas, &falha);
            if (!destino.valida())
                return Percurso::Passo::Para;
            destinos.append(destino);
        }
        const PastaSegura &destino = destinos.constLast();
        for (const PastaSegura::Entrada &entrada : origem.entradas) {
            if (entrada.tipo != PastaSegura::Tipo::Arquivo)
                continue; // links, pipes and devices hold nothing to copy
            const qint64 limite = opcoes.limite ? opcoes.limite(entrada.nome) : LimitePadraoDeLeitura;
            const LeituraDeArquivo leitura = origem.pasta.le(entrada.nome, limite);
            if (leitura.estado == LeituraDeArquivo::Estado::Ausente)
                continue; // removed since it was listed
            // One file that cannot be read, or is over its limit, ends the whole copy with its
            // reason. What was copied before it stays in the target.
            if (!leitura.lido()) {
                falha = leitura.erro;
                return Percurso::Passo::Para;
            }
            GravacaoAtomica copia(destino, destino.nomeSemCaixa(entrada.nome), opcoes.arquivos);
            // Has to be given before conclui, which sets the time on the temporary file, so the
            // copy appears under its name already with the time of the source.
            copia.defineModificacao(leitura.modificacao);
            if (!copia.abre() || !copia.escreve(leitura.bytes) || !copia.conclui()) {
                falha = copia.erro();
                return Percurso::Passo::Para;
            }
        }
        return Percurso::Passo::Segue;
    };
    percurso.sai = [&](const PastaDoPercurso &) {
        destinos.removeLast();
    };
    // A folder that cannot be opened fails the copy rather than being left out without notice.
    percurso.naoAberta = [&](const PastaDoPercurso &, const QString &, const QString &motivo) {
        falha = motivo;
        return false;
    };
    if (percorre(fonte, percurso))
        return true;
    defineErro(erro, falha);
    return false;
}

// ------------------------------------------------------------ GravacaoAtomica

namespace {

// The writes of the process still under way, so the end of the program can
// remove their temporary files (a download on a worker thread would
// otherwise leave one, since the process does not wait for that thread).
struct GravacoesEmCurso {
    // Holds what is needed to delete the file without touching the GravacaoAtomica, which another
    // thread may be using. The copy of the folder keeps its descriptor open for as long as the
    // entry exists.
    struct Aberta {
        PastaSegura pasta;
        QString temporario;
        std::thread::id tarefa; // the thread that writes it
    };
    std::mutex trava;
    // Keyed by the address of the writing object. An entry is there from the creation of the
    // temporary file until the rename or the destructor, and its presence is what tells the
    // destructor that there is a file to delete.
    std::map<const GravacaoAtomica *, Aberta> abertas;
};

GravacoesEmCurso &gravacoesEmCurso() {
    static GravacoesEmCurso unicas;
    return unicas;
}

} // namespace

void descartaGravacoesInacabadas() {
    GravacoesEmCurso &gravacoes = gravacoesEmCurso();
    std::lock_guard trava(gravacoes.trava);
    for (auto &[gravacao, aberta] : gravacoes.abertas) {
        (void)gravacao;
        // Writes of the calling thread are left to their own destructors or to conclui. The
        // entries stay in the map: a thread that still reaches conclui then finds its temporary
        // file gone, and its rename fails.
        if (aberta.tarefa != std::this_thread::get_id())
            (void)::unlinkat(aberta.pasta.fd(), QFile::encodeName(aberta.temporario).constData(), 0);
    }
}

GravacaoAtomica::GravacaoAtomica(PastaSegura pasta, const QString &nome, std::optional<mode_t> modo)
    : pasta_(std::move(pasta)), nome_(nome), modo_(modo) {}

GravacaoAtomica::GravacaoAtomica(const QString &caminho, std::optional<mode_t> modo) : modo_(modo) {
    // A failure here is kept in erro_ and comes out when abre is called, which puts in its general
    // text just if erro_ is empty.
    pasta_ = PastaSegura::doArquivo(caminho, &nome_, &erro_);
}

GravacaoAtomica::~GravacaoAtomica() {
    // Closes the file first, then deletes it if it is still registered. After a finished conclui
    // the entry is gone, so the file under its final name is not touched. The lock goes last, so a
    // clean-up does not take the file for an abandoned one before that.
    arquivo_.reset();
    GravacoesEmCurso &gravacoes = gravacoesEmCurso();
    std::lock_guard trava(gravacoes.trava);
    if (gravacoes.abertas.erase(this) > 0)
        (void)::unlinkat(pasta_.fd(), QFile::encodeName(temporario_).constData(), 0);
    if (trava_ >= 0)
        ::close(trava_);
}

bool GravacaoAtomica::abre() {
    if (!pasta_.valida()) {
        if (erro_.isEmpty())
            erro_ = QStringLiteral("a pasta de \"%1\" não pôde ser aberta").arg(nome_);
        return false;
    }
    if (!nomeSimples(nome_)) {
        erro_ = QStringLiteral("\"%1\" não nomeia um arquivo").arg(pasta_.caminhoDe(nome_));
        return false;
    }
    const QString caminho = pasta_.caminhoDe(nome_);
    GravacoesEmCurso &gravacoes = gravacoesEmCurso();
    // Held from the creation of the file to its registration. Otherwise
    // descartaGravacoesInacabadas could run between the two and miss a file that already exists.
    std::unique_lock registro(gravacoes.trava);
    int fd = -1;
    // Another name is tried just when the one drawn is taken, or when the new file was locked by a
    // clean-up; other errors end the loop at once.
    for (int tentativa = 0; fd < 0 && tentativa < 100; ++tentativa) {
        // Cutting the name at 40 characters bounds the result at 1 + 40 + 1 + 8 + 5 = 55
        // characters, at most 135 bytes in UTF-8, so a long `nome_` that is itself valid does not
        // fail because of what is added to it.
        temporario_ = QLatin1Char('.') + nome_.left(40) + QLatin1Char('.') +
                      letrasAleatorias(LetrasDoTemporario) + FinalDoTemporario;
        fd = ::openat(pasta_.fd(), QFile::encodeName(temporario_).constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
        if (fd < 0)
            continue;
        // The lock tells whoever cleans the folder that this file's writer
        // is alive; it lasts until the file has its name (held through a
        // second descriptor, so closing the file does not end it). Should a
        // cleaning have locked the new file first (it judged it abandoned in
        // the instant before), the file is left to it and another is made.
        // Where there are no locks, the file goes on without one.
        trava_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (trava_ >= 0 && ::flock(trava_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(std::exchange(trava_, -1));
            ::close(std::exchange(fd, -1));
            // The two closes may have changed errno. This puts back the reason to try again, and
            // it is also what the message shows if the attempts run out.
            errno = EEXIST;
        }
    }
    if (fd < 0) {
        erro_ = QStringLiteral("não foi possível gravar \"%1\": %2").arg(caminho, textoDoErro(errno));
        temporario_.clear();
        return false;
    }
    // From here on the destructor removes the file, which is why the failures below close what
    // they opened but delete nothing.
    gravacoes.abertas[this] = {pasta_, temporario_, std::this_thread::get_id()};
    registro.unlock();

    // Zero means that no mode was found to keep, and the file stays with what 0666 and the umask
    // gave it. A zero asked for through modo_ is still applied, since the test below looks at
    // both.
    mode_t modo = 0;
    if (modo_) {
        modo = *modo_;
    } else {
        // A file of this user keeps the mode its owner gave it.
        struct stat existente {};
        // A file of this user with 0640 is replaced by one with 0640. One of another owner, or a
        // link, lends its mode to nothing, and the default stands.
        if (::fstatat(pasta_.fd(), QFile::encodeName(nome_).constData(), &existente, AT_SYMLINK_NOFOLLOW) ==
                0 &&
            S_ISREG(existente.st_mode) && existente.st_uid == ::geteuid())
            modo = existente.st_mode & 07777;
    }
    if ((modo_ || modo != 0) && ::fchmod(fd, modo) != 0) {
        erro_ = QStringLiteral("não foi possível gravar \"%1\": %2").arg(caminho, textoDoErro(errno));
        ::close(fd);
        return false;
    }
    auto arquivo = std::make_unique<QFile>();
    if (!arquivo->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        erro_ = QStringLiteral("não foi possível gravar \"%1\": %2").arg(caminho, arquivo->errorString());
        ::close(fd);
        return false;
    }
    arquivo_ = std::move(arquivo);
    return true;
}

QFile *GravacaoAtomica::dispositivo() {
    // Null before abre succeeds and after conclui. The object keeps ownership, so the pointer must
    // not be deleted or used past conclui.
    return arquivo_.get();
}

bool GravacaoAtomica::escreve(const QByteArray &dados) {
    if (!arquivo_)
        return false;
    // QFile may hold the bytes in its buffer, so true does not yet mean they reached the disk; a
    // full disk may show up just in the flush of conclui.
    if (arquivo_->write(dados) != dados.size()) {
        erro_ = QStringLiteral("não foi possível gravar \"%1\": %2")
                    .arg(pasta_.caminhoDe(nome_), arquivo_->errorString());
        return false;
    }
    return true;
}

bool GravacaoAtomica::recomeca() {
    if (!arquivo_)
        return false;
    // Empties the temporary file and goes back to its start, so the next write replaces what was
    // written before. The name, the mode and the lock stay as they are.
    if (!arquivo_->resize(0) || !arquivo_->seek(0)) {
        erro_ = QStringLiteral("não foi possível gravar \"%1\": %2")
                    .arg(pasta_.caminhoDe(nome_), arquivo_->errorString());
        return false;
    }
    return true;
}

bool GravacaoAtomica::conclui() {
    // The order matters: flush, set the time, fsync, close, rename. Until the rename the old file
    // is whole under its name, and after it the new one is. A failure before that leaves the
    // temporary file to the destructor.
    if (!arquivo_)
        return false;
    const QString caminho = pasta_.caminhoDe(nome_);
    QFile *arquivo = arquivo_.get();
    // Looking at error() as well catches a write that failed earlier through dispositivo(), whose
    // result the writer may not have passed on.
    bool escrito = arquivo->flush() && arquivo->error() == QFileDevice::NoError;
    // After the last write, which would change it again.
    if (escrito && modificacao_) {
        // The first of the pair is the access time, which UTIME_OMIT leaves alone; the second is
        // the modification time.
        const struct timespec momentos[2] = {{0, UTIME_OMIT}, *modificacao_};
        escrito = ::futimens(arquivo->handle(), momentos) == 0;
    }
    // The content goes to disk before the rename. The other way round, a power cut could leave the
    // final name on a file whose bytes were not yet stored.
    escrito = escrito && ::fsync(arquivo->handle()) == 0;
    const int numero = errno;
    // This closes the QFile's descriptor but not trava_, the second one, so the lock still holds
    // during the rename.
    arquivo_.reset();
    if (!escrito) {
        erro_ = QStringLiteral("não foi possível gravar \"%1\": %2").arg(caminho, textoDoErro(numero));
        return false;
    }
    const QByteArray nome = QFile::encodeName(nome_);
    struct stat anterior {};
    // Looked at before the rename, since afterwards the old entry is gone. A folder is refused
    // with its own message; a link or a pipe is replaced by the rename, which acts on the link and
    // not on its target.
    const bool havia = ::fstatat(pasta_.fd(), nome.constData(), &anterior, AT_SYMLINK_NOFOLLOW) == 0;
    if (havia && S_ISDIR(anterior.st_mode)) {
        erro_ = QStringLiteral("não foi possível gravar \"%1\": é uma pasta").arg(caminho);
        return false;
    }
    {
        // Either the end of the program removed the temporary file first, and
        // the rename fails, or the file is in place before it looks.
        GravacoesEmCurso &gravacoes = gravacoesEmCurso();
        std::lock_guard registro(gravacoes.trava);
        if (::renameat(pasta_.fd(), QFile::encodeName(temporario_).constData(), pasta_.fd(),
                       nome.constData()) != 0) {
            erro_ = QStringLiteral("não foi possível gravar \"%1\": %2").arg(caminho, textoDoErro(errno));
            return false;
        }
        // Done under the same lock as the rename, so the file is either registered under its
        // temporary name or in place. When the rename fails the entry stays, and the destructor
        // deletes the file.
        gravacoes.abertas.erase(this);
    }
    temporario_.clear();
    if (trava_ >= 0)
        ::close(std::exchange(trava_, -1));
    // Warned after the rename and outside the register's lock, so a handler that itself writes
    // through GravacaoAtomica does not wait on a mutex held by its own thread.
    if (havia && !S_ISREG(anterior.st_mode))
        avisa(descricaoDoEstranho(caminho, anterior.st_mode) + QStringLiteral(" e foi substituído"));
    return true;
}

// ------------------------------------------------------------- by path

namespace {

// Why the file `caminho` whose folder could not be opened was not read.
LeituraDeArquivo semAPasta(const QString &caminho, const QString &erro) {
    // The failed open gives a text but no state, so the folder is looked up once more. A missing
    // folder gives Ausente without text, while one that exists but cannot be opened, or a path
    // like "/tmp/" that names no file, gives Falhou with the reason.
    LeituraDeArquivo leitura;
    // A folder that is not there holds no file either.
    leitura.estado = QFileInfo(QFileInfo(caminho).path()).exists() ? LeituraDeArquivo::Estado::Falhou
                                                                   : LeituraDeArquivo::Estado::Ausente;
    if (leitura.estado == LeituraDeArquivo::Estado::Falhou)
        leitura.erro = erro;
    return leitura;
}

} // namespace

QString motivoDaLeitura(LeituraDeArquivo::Estado estado, const QString &erro) {
    // Fills in the texts that the reading functions leave out, as for an absent file, so a dialog
    // does not end up with an empty reason. The input and output error is the last resort for a
    // failure that came without one.
    if (!erro.isEmpty() || estado == LeituraDeArquivo::Estado::Lido)
        return erro;
    return estado == LeituraDeArquivo::Estado::Ausente ? QStringLiteral("arquivo não encontrado")
                                                       : textoDoErro(EIO);
}

LeituraDeArquivo leSemSeguirLigacoes(const QString &caminho, qint64 limite) {
    // Just the last part of the path is kept from being a link; PastaSegura::abre follows links in
    // the folders before it.
    QString nome, erro;
    const PastaSegura pasta = PastaSegura::doArquivo(caminho, &nome, &erro);
    if (!pasta.valida())
        return semAPasta(caminho, erro);
    return leNome(pasta.fd(), nome, caminho, limite);
}

ArquivoAberto abreSemSeguirLigacoes(const QString &caminho, qint64 limite, AvisoDeEstranho aviso) {
    QString nome, erro;
    const PastaSegura pasta = PastaSegura::doArquivo(caminho, &nome, &erro);
    if (!pasta.valida()) {
        const LeituraDeArquivo leitura = semAPasta(caminho, erro);
        ArquivoAberto aberto;
        aberto.estado = leitura.estado;
        aberto.erro = leitura.erro;
        return aberto;
    }
    return abreArquivo(pasta.fd(), nome, caminho, limite, aviso);
}

bool gravaSemSeguirLigacoes(const QString &caminho, const QByteArray &dados, std::optional<mode_t> modo,
                            QString *erro) {
    GravacaoAtomica gravacao(caminho, modo);
    if (!gravacao.abre() || !gravacao.escreve(dados) || !gravacao.conclui()) {
        defineErro(erro, gravacao.erro());
        return false;
    }
    return true;
}

bool removeSemSeguirLigacoes(const QString &caminho, QString *erro) {
    QString nome;
    const PastaSegura pasta = PastaSegura::doArquivo(caminho, &nome, erro);
    return pasta.valida() && pasta.removeArquivo(nome, erro);
}

bool acrescentaSemSeguirLigacoes(const QString &caminho, const QByteArray &dados, mode_t modo,
                                 QString *erro) {
    // Writes in place, without a temporary file, so a failure midway can leave part of the data at
    // the end. O_APPEND puts each write at the current end, even when others are adding to the
    // same file. `modo` counts just for a new file and is narrowed by the umask.
    Fd arquivo(::open(QFile::encodeName(caminho).constData(),
                      O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, modo));
    struct stat estado {};
    if (arquivo.get() < 0 || ::fstat(arquivo.get(), &estado) != 0 || !S_ISREG(estado.st_mode)) {
        const int numero = errno;
        const QString motivo =
            arquivo.get() >= 0 || numero == ELOOP
                ? descricaoDoEstranho(caminho, numero == ELOOP ? S_IFLNK : estado.st_mode)
                : QStringLiteral("não foi possível gravar \"%1\": %2").arg(caminho, textoDoErro(numero));
        defineErro(erro, motivo);
        if (arquivo.get() >= 0 || numero == ELOOP)
            avisa(motivo + QStringLiteral(" e não foi gravado"));
        return false;
    }
    if (!escreveTudo(arquivo.get(), dados.constData(), dados.size())) {
        defineErro(erro,
                   QStringLiteral("não foi possível gravar \"%1\": %2").arg(caminho, textoDoErro(errno)));
        return false;
    }
    return true;
}

bool existeEntrada(const QString &caminho) {
    // A link whose target is missing counts as existing, because the link itself is looked at.
    struct stat estado {};
    return ::lstat(QFile::encodeName(caminho).constData(), &estado) == 0;
}

bool removePasta(const QString &caminho, bool comConteudo) {
    // "/a/b//" becomes "/a/b", since with a closing slash doArquivo would find no name. "/" alone
    // is kept, and is then refused because it has no name; the invalid folder gives Tipo::Nenhum
    // and so false.
    QString semBarra = caminho;
    while (semBarra.size() > 1 && semBarra.endsWith(QLatin1Char('/')))
        semBarra.chop(1);
    QString nome;
    const PastaSegura pasta = PastaSegura::doArquivo(semBarra, &nome);
    switch (pasta.tipo(nome)) {
    case PastaSegura::Tipo::Ligacao:
        // Deletes the link and leaves the folder it points to, with its content, alone.
        return pasta.removeArquivo(nome);
    case PastaSegura::Tipo::Pasta:
        if (comConteudo)
            return pasta.removeSubpasta(nome);
        // Without comConteudo the system itself refuses a folder that still holds something.
        return ::unlinkat(pasta.fd(), QFile::encodeName(nome).constData(), AT_REMOVEDIR) == 0;
    default:
        return false;
    }
}

// ------------------------------------------------------------ TravaDaPasta

namespace {

// `exclusao` is held by a thread for as long as its TravaDaPasta lives, so in this process one
// thread at a time holds folder locks, even for different folders. It is recursive so that the
// same thread may take a lock inside another. The flock on the folder does the same work between
// processes.
struct TravasDoProcesso {
    std::recursive_timed_mutex exclusao;
    // `profundidade` counts the nested objects for one folder; just the first takes the flock and
    // just the last gives it back.
    struct Trava {
        int fd = -1;
        int profundidade = 0;
    };
    std::map<QString, Trava> travas; // under `exclusao`
    // Folders whose lock was found held for a whole wait: the next saves
    // there wait only briefly, until the lock is had once more.
    std::set<QString> presas; // under `exclusao`
};

constexpr int EsperaNumaPastaPresaEmMs = 100;

TravasDoProcesso &travasDoProcesso() {
    static TravasDoProcesso unicas;
    return unicas;
}

} // namespace

TravaDaPasta::TravaDaPasta(const QString &pasta, int esperaMaximaEmMs) {
    // One lock per folder whatever the spelling of its path: two
    // descriptions of one folder would lock each other out.
    const QString canonica = QFileInfo(pasta).canonicalFilePath();
    // canonicalFilePath is empty for a folder that does not exist, in which case the path as given
    // serves as the key.
    pasta_ = comBarra(canonica.isEmpty() ? pasta : canonica);
    using Relogio = std::chrono::steady_clock;
    // One deadline for both waits: of 2000 ms, if 1500 go on waiting for another thread, 500 are
    // left for another process.
    const auto prazo = Relogio::now() + std::chrono::milliseconds(esperaMaximaEmMs);
    TravasDoProcesso &processo = travasDoProcesso();
    // On a timeout the object exists without the lock and obtida_ is not set, so the destructor
    // does nothing. The caller's write goes on, as the warning says.
    if (!processo.exclusao.try_lock_until(prazo)) {
        avisa(
            QStringLiteral("a pasta \"%1\" está travada por outra tarefa há mais de %2 ms; a gravação segue "
                           "sem a trava")
                .arg(pasta_)
                .arg(esperaMaximaEmMs));
        return;
    }
    // Creates the entry with depth 0 if there is none. References into a std::map survive other
    // insertions, but this one must not be used after the erase below.
    TravasDoProcesso::Trava &trava = processo.travas[pasta_];
    if (trava.profundidade == 0) {
        const bool presa = processo.presas.count(pasta_) > 0;
        // For a folder already found held, the shorter of 100 ms and the time left applies, so a
        // series of saves does not wait the full time over and over.
        const auto limite =
            presa ? std::min(prazo, Relogio::now() + std::chrono::milliseconds(EsperaNumaPastaPresaEmMs))
                  : prazo;
        // The lock is put on the folder itself, so no lock file has to be made or cleaned up.
        Fd fd(::open(QFile::encodeName(pasta_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        bool travada = false;
        // flock has no wait with a time limit, so it is tried every 5 ms. It is tried at least
        // once even when the deadline has passed, and an error other than being held or
        // interrupted ends the wait at once.
        while (fd.get() >= 0 && !(travada = ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) &&
               (errno == EWOULDBLOCK || errno == EINTR) && Relogio::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!travada) {
            processo.travas.erase(pasta_);
            // The warning comes once while the folder stays held; `presas` remembers it until the
            // lock is had again. A folder that could not be opened is neither remembered nor
            // reported.
            if (fd.get() >= 0 && !presa) {
                processo.presas.insert(pasta_);
                avisa(QStringLiteral("a pasta \"%1\" está travada por outro processo há mais de %2 ms; a "
                                     "gravação segue sem a trava")
                          .arg(pasta_)
                          .arg(esperaMaximaEmMs));
            }
            // Given back just on this failure. On success the mutex stays locked past the end of
            // the constructor, until the destructor unlocks it.
            processo.exclusao.unlock();
            return;
        }
        processo.presas.erase(pasta_);
        trava.fd = fd.solta();
    }
    ++trava.profundidade;
    obtida_ = true;
}

TravaDaPasta::~TravaDaPasta() {
    if (!obtida_)
        return;
    // Must run on the thread that built the object, since a recursive mutex can be unlocked only
    // by its owner. The map is changed before the unlock, because the mutex is what guards it.
    TravasDoProcesso &processo = travasDoProcesso();
    auto achada = processo.travas.find(pasta_);
    if (achada != processo.travas.end() && --achada->second.profundidade == 0) {
        ::close(achada->second.fd); // releases the lock
        processo.travas.erase(achada);
    }
    processo.exclusao.unlock();
}

// ------------------------------------------------------ private and protected

ResultadoDaCopia copiaSemSeguirLigacoes(const QString &origem, const QString &destino, QString *erro,
                                        qint64 maior) {
    OpcoesDaCopia opcoes;
    opcoes.maior = maior;
    return copiaSemSeguirLigacoes(origem, destino, opcoes, erro);
}

ResultadoDaCopia copiaSemSeguirLigacoes(const QString &origem, const QString &destino,
                                        const OpcoesDaCopia &opcoes, QString *erro) {
    const qint64 maior = opcoes.maior;
    // Copies to a name that must not exist yet, and deletes the partial copy if reading, writing
    // or syncing fails. The checks run on the open source before the destination is created, so a
    // refused source leaves no new file behind.
    Fd fonte(abreSemBloquear(AT_FDCWD, QFile::encodeName(origem)));
    if (fonte.get() < 0) {
        defineErro(erro,
                   errno == ELOOP
                       ? descricaoDoEstranho(origem, S_IFLNK)
                       : QStringLiteral("não foi possível abrir \"%1\": %2").arg(origem, textoDoErro(errno)));
        return ResultadoDaCopia::Falhou;
    }
    struct stat estado {};
    if (::fstat(fonte.get(), &estado) != 0 || !S_ISREG(estado.st_mode)) {
        defineErro(erro, descricaoDoEstranho(origem, estado.st_mode));
        return ResultadoDaCopia::Falhou;
    }
    if (maior >= 0 && estado.st_size > maior) {
        defineErro(erro, QStringLiteral("\"%1\" tem mais de %2 bytes").arg(origem).arg(maior));
        return ResultadoDaCopia::Falhou;
    }
    if (opcoes.recusaBuracos && temPartesNaoGravadas(fonte.get(), estado.st_size)) {
        defineErro(erro, QStringLiteral("\"%1\" tem partes não gravadas (é um arquivo esparso ou pré-alocado "
                                        "de %2 bytes) e não foi copiado")
                             .arg(origem)
                             .arg(qint64(estado.st_size)));
        return ResultadoDaCopia::Falhou;
    }
    // Asks for a shared lock without waiting. It fails while a writer holds an exclusive flock,
    // and the caller gets EmUso, apart from Falhou, so it can tell a busy file from a bad one.
    // Programs that do not use flock are not noticed.
    if (::flock(fonte.get(), LOCK_SH | LOCK_NB) != 0) {
        defineErro(erro,
                   QStringLiteral("não foi possível abrir \"%1\": o arquivo está sendo gravado por outro "
                                  "processo")
                       .arg(origem));
        return ResultadoDaCopia::EmUso;
    }
    const QByteArray nomeDoDestino = QFile::encodeName(destino);
    // O_EXCL makes an existing file or link an error, so the unlink in `falha` can only follow a
    // creation made here. Mode 0600 keeps the copy to this user.
    Fd copia(::open(nomeDoDestino.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (copia.get() < 0) {
        defineErro(erro,
                   QStringLiteral("não foi possível criar \"%1\": %2").arg(destino, textoDoErro(errno)));
        return ResultadoDaCopia::Falhou;
    }
    // Takes the error number as an argument so that it is read at the point of failure, before the
    // unlink can change errno.
    const auto falha = [&](int numero) {
        defineErro(erro, QStringLiteral("não foi possível copiar \"%1\" para \"%2\": %3")
                             .arg(origem, destino, textoDoErro(numero)));
        ::unlink(nomeDoDestino.constData());
        return ResultadoDaCopia::Falhou;
    };
    char bloco[65536];
    qint64 copiados = 0;
    for (;;) {
        const ssize_t lido = ::read(fonte.get(), bloco, sizeof bloco);
        if (lido < 0 && errno == EINTR)
            continue;
        if (lido == 0)
            break;
        if (lido < 0)
            return falha(errno);
        // The running total is added up inside the condition, so it is kept just when there is a
        // limit. With a limit of 100000, the second full block brings it to 131072, and the copy
        // ends before that block is written.
        if (maior >= 0 && (copiados += lido) > maior) // grew meanwhile
            return falha(EFBIG);
        if (!escreveTudo(copia.get(), bloco, lido))
            return falha(errno);
        // Called in file order with bytes already written, so the caller can work on the content
        // without reading the file a second time.
        if (opcoes.aCadaBloco)
            opcoes.aCadaBloco(bloco, lido);
    }
    // The result of close is checked because some file systems report a failed write just then,
    // and the destructor of Fd would ignore it. solta lets go of the number first, so it is not
    // closed twice.
    if (::fsync(copia.get()) != 0 || ::close(copia.solta()) != 0)
        return falha(errno);
    return ResultadoDaCopia::Copiado;
}

PastaSegura abrePastaPrivada(const QString &base, QString *erro) {
    const QByteArray nomeDaBase = QFile::encodeName(base);
    // Makes the last folder of the path alone; its parent has to exist. One that already exists
    // goes on to the checks below.
    if (::mkdir(nomeDaBase.constData(), 0700) != 0 && errno != EEXIST) {
        defineErro(erro,
                   QStringLiteral("não foi possível criar a pasta \"%1\": %2").arg(base, textoDoErro(errno)));
        return {};
    }
    // Owner and mode are read from the open folder, and the mode is changed through the same
    // descriptor, so the check and the change concern one folder even if the path is swapped
    // between them.
    Fd pasta(::open(nomeDaBase.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat estado {};
    if (pasta.get() < 0 || ::fstat(pasta.get(), &estado) != 0 || !S_ISDIR(estado.st_mode) ||
        estado.st_uid != ::geteuid()) {
        defineErro(erro, QStringLiteral("\"%1\" não é uma pasta privada deste usuário").arg(base));
        return {};
    }
    // A folder with 0755 has 055 for others and is closed to 0700; one with 0700 is left alone.
    if ((estado.st_mode & 077) != 0 && ::fchmod(pasta.get(), 0700) != 0) {
        defineErro(erro, QStringLiteral("não foi possível fechar a pasta \"%1\" aos outros usuários: %2")
                             .arg(base, textoDoErro(errno)));
        return {};
    }
    PastaSegura privada;
    privada.fd_ = std::make_shared<PastaSegura::Descritor>(pasta.solta());
    privada.caminho_ = comBarra(base);
    return privada;
}

QString criaPastaPrivada(const QString &base, const QString &prefixo, QString *erro) {
    if (!abrePastaPrivada(base, erro).valida())
        return {};
    // mkdtemp writes the letters it picked over the six X, so it needs a buffer it can change, and
    // that buffer then holds the path to return. The new folder has mode 0700.
    QByteArray modelo = QFile::encodeName(base + QLatin1Char('/') + prefixo + QStringLiteral("XXXXXX"));
    if (!::mkdtemp(modelo.data())) {
        defineErro(
            erro,
            QStringLiteral("não foi possível criar uma pasta em \"%1\": %2").arg(base, textoDoErro(errno)));
        return {};
    }
    return QFile::decodeName(modelo);
}

namespace {

// `caminho` is a real folder (no link) of this user that no one else may
// write; with `fecha`, a folder of this user open to others is closed to
// them.
bool pastaSoDoUsuario(const QString &caminho, bool fecha) {
    Fd pasta(::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat estado {};
    if (pasta.get() < 0 || ::fstat(pasta.get(), &estado) != 0 || estado.st_uid != ::geteuid())
        return false;
    // Just the write bits of others count: 0755 passes as it is. 0775 has 020, so it fails, unless
    // `fecha` lets it be changed to 0775 & 0700 = 0700.
    return (estado.st_mode & 022) == 0 || (fecha && ::fchmod(pasta.get(), estado.st_mode & 0700) == 0);
}

} // namespace

QString pastaDoUsuario(const QString &nome, QString *erro) {
    // Tries the runtime folder first, then the cache folder, then .cache under HOME, and last
    // under the home from the user database. Values that are not absolute paths are passed over.
    // `nome` is used just for the cache, since the runtime folder is returned as it is.
    const QString tempoDeExecucao = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (tempoDeExecucao.startsWith(QLatin1Char('/')) && pastaSoDoUsuario(tempoDeExecucao, false))
        return comBarra(tempoDeExecucao);
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!cache.startsWith(QLatin1Char('/'))) {
        QString casa = qEnvironmentVariable("HOME");
        if (!casa.startsWith(QLatin1Char('/')))
            if (const passwd *usuario = ::getpwuid(::geteuid()))
                casa = QFile::decodeName(usuario->pw_dir);
        if (!casa.startsWith(QLatin1Char('/'))) {
            defineErro(erro, QStringLiteral("este usuário não tem pasta pessoal"));
            return {};
        }
        cache = comBarra(casa) + QStringLiteral(".cache");
        (void)::mkdir(QFile::encodeName(cache).constData(), 0700);
    }
    // The results of both mkdir calls are ignored on purpose: they also fail when the folder is
    // already there, and the check below judges what is really in place.
    const QString pasta = comBarra(cache) + nome;
    (void)::mkdir(QFile::encodeName(pasta).constData(), 0700);
    // Here a folder open to others may be closed to them, because it is the program's own; the
    // runtime folder above is just checked and, if it does not pass, left as it is.
    if (!pastaSoDoUsuario(pasta, true)) {
        defineErro(erro, QStringLiteral("\"%1\" não é uma pasta só deste usuário").arg(pasta));
        return {};
    }
    return comBarra(pasta);
}

namespace {

// Opens the real file behind `caminho` and checks that only the
// administrator can have written it and its folder.
int abreArquivoProtegido(const QString &caminho, QString *real, QString *motivo) {
    *real = QFileInfo(caminho).canonicalFilePath();
    // Empty also for a link whose target is missing. Links are resolved once, here; the real path
    // is then opened without following one, so a link put in its place afterwards is refused.
    if (real->isEmpty()) {
        defineErro(motivo, QStringLiteral("\"%1\" não existe").arg(caminho));
        return -1;
    }
    Fd arquivo(abreSemBloquear(AT_FDCWD, QFile::encodeName(*real)));
    struct stat estado {};
    if (arquivo.get() < 0 || ::fstat(arquivo.get(), &estado) != 0 || !S_ISREG(estado.st_mode)) {
        defineErro(motivo, QStringLiteral("\"%1\" não é um arquivo comum").arg(caminho));
        return -1;
    }
    if (!soOAdministradorGrava(estado)) {
        defineErro(
            motivo,
            QStringLiteral("\"%1\" deve pertencer ao administrador, e só ele pode gravá-lo").arg(*real));
        return -1;
    }
    // The folder counts as much as the file: whoever can write to a folder can put another file
    // under the same name, whatever the mode of the old one.
    const QString pasta = QFileInfo(*real).absolutePath();
    if (::lstat(QFile::encodeName(pasta).constData(), &estado) != 0 || !S_ISDIR(estado.st_mode) ||
        !soOAdministradorGrava(estado)) {
        defineErro(motivo,
                   QStringLiteral("a pasta \"%1\" deve pertencer ao administrador, e só ele pode gravá-la")
                       .arg(pasta));
        return -1;
    }
    return arquivo.solta();
}

} // namespace

std::optional<ArquivoProtegido> leArquivoProtegido(const QString &caminho, qint64 limite, QString *motivo) {
    ArquivoProtegido protegido;
    // Reads from the very descriptor that was checked. Opening the path again would allow a
    // different file to be read from the one that passed.
    Fd arquivo(abreArquivoProtegido(caminho, &protegido.caminhoReal, motivo));
    if (arquivo.get() < 0)
        return std::nullopt;
    LeituraDeArquivo leitura = leDescritor(arquivo.get(), protegido.caminhoReal, limite);
    if (!leitura.lido()) {
        defineErro(motivo, leitura.erro);
        return std::nullopt;
    }
    protegido.bytes = std::move(leitura.bytes);
    return protegido;
}

bool arquivoProtegido(const QString &caminho, QString *motivo) {
    QString real;
    // Does the same checks without reading and closes the file again, so the answer holds for the
    // moment of the call.
    Fd arquivo(abreArquivoProtegido(caminho, &real, motivo));
    return arquivo.get() >= 0;
}

namespace Testes {
void defineUsoDeOpenat2(bool usa) {
    // Turning it off makes abrePastaAbaixo take the folder-by-folder walk, so both ways can be
    // tried on one machine. Turned on where the kernel lacks the call, it goes off again at the
    // first ENOSYS.
    usaOpenat2().store(usa);
}
} // namespace Testes

} // namespace Plataforma
