#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <ctime>
#include <functional>
#include <memory>
#include <optional>

#include <sys/types.h>

// The one way to files in a folder that other users may write (the shared
// configuration folder, written by every user of a group, and read and
// written as root by the update service). Any name there may be, at any
// moment, a symbolic link, a pipe, a device or a file of any size, put there
// by someone else. So, everywhere in this layer:
// - a name is never followed when it is a symbolic link, and a folder below
//   the one opened is entered only when it is a real folder (never a link);
// - what is read is a regular file, opened without blocking, no larger than
//   the limit the caller gives for what that file can hold;
// - what is written goes to a fresh file of a unique name in the same folder,
//   renamed over the name at the end: a link under the name is replaced,
//   never written through, and a failed write leaves the previous file;
// - the mode of a file written comes from the caller, never from what stood
//   under the name;
// - what is removed is removed relative to the folder opened, so a folder
//   swapped for a link meanwhile leads nowhere else.
// Something other than a plain file met under a name is reported to the
// handler of defineAvisoDeArquivoEstranho (the programs log it).
namespace Plataforma {

// How a read ended.
struct LeituraDeArquivo {
    enum class Estado {
        Lido,
        Ausente,      // no entry of that name
        Recusado,     // a link, a pipe, a device, a folder: not a plain file
        GrandeDemais, // a plain file larger than the limit
        Falhou,       // a plain file that could not be read (rights, I/O)
    };
    Estado estado = Estado::Ausente;
    QByteArray bytes;
    QString erro;                   // why it was not read (empty when read or missing)
    struct timespec modificacao {}; // of the file read

    bool lido() const { return estado == Estado::Lido; }
    // What stands under the name is not a file this program could have
    // written there: it holds no data of ours.
    bool estranho() const { return estado == Estado::Recusado || estado == Estado::GrandeDemais; }
};

// A file larger than this is not read by callers that give no limit of
// their own (documents the user opens).
inline constexpr qint64 LimitePadraoDeLeitura = qint64(256) << 20;

// A regular file opened for reading, for readers that take only the parts
// they need or stream (a program's version, a large copy). `arquivo` is open
// (read-only) exactly when `estado` is Lido; `tamanho` and `modificacao` are
// those of the file opened.
struct ArquivoAberto {
    LeituraDeArquivo::Estado estado = LeituraDeArquivo::Estado::Ausente;
    QString erro;
    std::unique_ptr<QFile> arquivo;
    qint64 tamanho = 0;
    struct timespec modificacao {};

    bool aberto() const { return estado == LeituraDeArquivo::Estado::Lido; }
    bool estranho() const {
        return estado == LeituraDeArquivo::Estado::Recusado ||
               estado == LeituraDeArquivo::Estado::GrandeDemais;
    }
};

// Why a file was not read, in the words of the log and the dialogs: its
// error, or that nothing stands under its name (it may have been removed
// since it was listed). Empty when it was read.
QString motivoDaLeitura(LeituraDeArquivo::Estado estado, const QString &erro);
inline QString motivoDaLeitura(const LeituraDeArquivo &leitura) {
    return motivoDaLeitura(leitura.estado, leitura.erro);
}

// Whether what is refused is also reported to the handler of
// defineAvisoDeArquivoEstranho: files of the shared folder are; a caller
// reading a folder of its own choice may report a refusal itself.
enum class AvisoDeEstranho { Avisar, Calar };

// Who hears of something other than a plain file found under a name the
// program reads or replaces (the message is Portuguese, without a final full
// stop). Safe to call from any thread.
void defineAvisoDeArquivoEstranho(std::function<void(const QString &mensagem)> aviso);

// An open folder: every operation works relative to it, so what it names
// stays the folder it was when opened. Copies share the one handle.
class PastaSegura {
public:
    PastaSegura() = default;

    // The folder `caminho` as given (links in that path are followed: it is
    // the administrator's or the user's own choice). Invalid, with the
    // reason in `erro`, when it is no folder.
    static PastaSegura abre(const QString &caminho, QString *erro = nullptr);
    // The folder holding the file `caminho`; `nome` receives the file's name.
    static PastaSegura doArquivo(const QString &caminho, QString *nome, QString *erro = nullptr);

    bool valida() const { return static_cast<bool>(fd_); }
    // Ends with "/".
    const QString &caminho() const { return caminho_; }
    QString caminhoDe(const QString &nome) const { return caminho_ + nome; }

    // The folder `nome` of this one, only when it is a real folder (never a
    // link to one). criaSubpasta makes it first when missing: with `modo`,
    // exactly that mode whatever the umask (the set-group-ID bit of this
    // folder passed on); without, 0777 less the umask, as any program makes
    // a folder in the user's own.
    PastaSegura subpasta(const QString &nome, QString *erro = nullptr) const;
    PastaSegura criaSubpasta(const QString &nome, std::optional<mode_t> modo, QString *erro = nullptr) const;

    enum class Tipo { Nenhum, Arquivo, Pasta, Ligacao, Outro };
    // What stands under `nome`, without following a link.
    Tipo tipo(const QString &nome) const;
    bool existe(const QString &nome) const { return tipo(nome) != Tipo::Nenhum; }
    // The same with the entry's size and modification time; nothing when
    // no entry has that name.
    struct Estado {
        Tipo tipo = Tipo::Nenhum;
        qint64 tamanho = 0;
        struct timespec modificacao {};
    };
    std::optional<Estado> estado(const QString &nome) const;
    // The name of the entry spelled `nome` without regard to letter case, as
    // it is spelled in the folder (the exact spelling first); `nome` itself
    // when there is none.
    QString nomeSemCaixa(const QString &nome) const;
    // The names of the entries (no "." or ".."), in no particular order.
    QStringList entradas() const;
    // One entry as a listing of the open folder gave it: a link is a link,
    // never what it leads to.
    struct Entrada {
        QString nome;
        Tipo tipo = Tipo::Nenhum;
    };
    // The entries with their kinds, read from the open folder, in name
    // order without regard to letter case (the exact spelling breaks ties).
    QList<Entrada> listagem() const;

    // Reads the regular file `nome` of at most `limite` bytes.
    LeituraDeArquivo le(const QString &nome, qint64 limite) const;
    // Opens it, by the same rules, without reading it.
    ArquivoAberto abreParaLeitura(const QString &nome, qint64 limite,
                                  AvisoDeEstranho aviso = AvisoDeEstranho::Avisar) const;
    // Reads the regular file `relativo` below this folder ("a/b/c.RTF"), as
    // a walk found it: each folder on the way entered only when it is a real
    // folder, the file never a link, no part "." or "..", never a path from
    // the root; nothing outside this folder is reached, whatever was swapped
    // meanwhile (openat2 with RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS where the
    // kernel has it, else one name at a time with O_NOFOLLOW).
    LeituraDeArquivo leRelativo(const QString &relativo, qint64 limite,
                                AvisoDeEstranho aviso = AvisoDeEstranho::Avisar) const;
    // Replaces `nome` by a file holding `dados`. `modo` is the new file's
    // mode; without it, a regular file of this process's user that stands
    // under the name keeps its mode, and a new one gets 0666 less the umask.
    bool grava(const QString &nome, const QByteArray &dados, std::optional<mode_t> modo = {},
               QString *erro = nullptr) const;
    // Removes the entry `nome` unless it is a folder (a link is removed as a
    // link). True when it is gone (or was not there).
    bool removeArquivo(const QString &nome, QString *erro = nullptr) const;
    // Removes the real folder `nome` with everything in it, never through a
    // link; stops at the first failure. False when `nome` is no real folder.
    bool removeSubpasta(const QString &nome, QString *erro = nullptr) const;
    // Renames `de` to `para` in this folder (replacing what `para` names,
    // unless it is a folder).
    bool renomeia(const QString &de, const QString &para, QString *erro = nullptr) const;

    // The temporary files of unfinished writes (a process that died while
    // writing) older than `idadeEmSegundos`, removed.
    void removeTemporariosAbandonados(qint64 idadeEmSegundos) const;
    // The temporary files whose writer is gone, whatever their age: a writer
    // holds a lock on its temporary file until the file is in place, and a
    // process that ended (killed, or cut short) holds none.
    void removeTemporariosSemGravador() const;

    int fd() const;

private:
    friend PastaSegura abrePastaPrivada(const QString &base, QString *erro);
    struct Descritor;
    std::shared_ptr<Descritor> fd_;
    QString caminho_;
};

// One folder met by a walk.
struct PastaDoPercurso {
    PastaSegura pasta;                    // open: its names are read relative to it
    QString relativo;                     // from the root of the walk: "" or "a/b/"
    int profundidade = 0;                 // 0 for the root
    QList<PastaSegura::Entrada> entradas; // as listagem() gives them
};

// A walk of an open folder and of the real folders below it, through what
// was opened: each sub-folder is opened relative to its parent only when it
// is a real folder (O_DIRECTORY | O_NOFOLLOW) and listed from its own
// descriptor, and its files are read relative to it (PastaSegura::le), so no
// path is resolved twice and no link inside leads out of the folder. A link
// is listed as a link and never entered; what to do with it is the
// caller's. A folder is visited before its sub-folders, which follow in the
// order of its listing. The folders on the way down stay open while the walk
// is below them (one descriptor a level).
struct Percurso {
    enum class Passo {
        Segue,    // into the sub-folders of this folder
        NaoDesce, // past them
        Para,     // the walk ends
    };
    // Each folder, before its sub-folders.
    std::function<Passo(const PastaDoPercurso &)> entra;
    // Each folder, after its sub-folders (optional).
    std::function<void(const PastaDoPercurso &)> sai;
    // A sub-folder listed that could not be entered: gone, or no longer a
    // real folder (swapped for a link after the listing). False ends the
    // walk (optional: it goes on without that folder).
    std::function<bool(const PastaDoPercurso &, const QString &nome, const QString &erro)> naoAberta;
    // Folders deeper than this are not entered.
    int profundidadeMaxima = 32;
};
// False when a callback ended the walk.
bool percorre(const PastaSegura &raiz, const Percurso &percurso);

// How copiaArvore copies.
struct OpcoesDaCopiaDeArvore {
    // Modes of the files and folders made (without: the umask's, as in a
    // folder of the user's own).
    std::optional<mode_t> arquivos;
    std::optional<mode_t> pastas;
    // The largest file of that name that is copied (a larger one fails the
    // copy before it is read).
    std::function<qint64(const QString &nome)> limite;
    int profundidadeMaxima = 16;
};
// Copies what the folder `fonte` holds into the folder `alvo`, walking
// `fonte` (percorre): regular files and real folders only (a link may lead
// to another user's files; pipes and devices hold nothing to copy), names
// matched in `alvo` without regard to letter case, files of the same name
// replaced (atomically, keeping the source's modification time), folders
// merged (a link standing in the target where a folder goes is replaced by
// the folder, never entered). A folder of `fonte` that is `alvo` itself is
// not copied into itself. Stops at the first failure: false, with the reason
// in `erro`.
bool copiaArvore(const PastaSegura &fonte, const PastaSegura &alvo, const OpcoesDaCopiaDeArvore &opcoes,
                 QString *erro = nullptr);

// A file written in one piece, for writers that stream (PDF, downloads):
// the data go to a fresh file of a unique name in the folder, and conclui()
// renames it over the name. Destroyed without conclui(), nothing changes.
// The writer holds a lock on the temporary file while it lives (see
// removeTemporariosSemGravador), and descartaGravacoesInacabadas() removes
// the temporary files of every write still under way.
class GravacaoAtomica {
public:
    GravacaoAtomica(PastaSegura pasta, const QString &nome, std::optional<mode_t> modo = {});
    // The folder of `caminho` opened as given, the file's name never followed.
    explicit GravacaoAtomica(const QString &caminho, std::optional<mode_t> modo = {});
    ~GravacaoAtomica();
    GravacaoAtomica(const GravacaoAtomica &) = delete;
    GravacaoAtomica &operator=(const GravacaoAtomica &) = delete;

    // Opens the temporary file. False, with the reason in erro(), when it
    // cannot be made.
    bool abre();
    // Where to write, once open.
    QFile *dispositivo();
    bool escreve(const QByteArray &dados);
    // Drops what was written so far (a transfer that starts over).
    bool recomeca();
    // The file takes this modification time when it is put in place (a copy
    // keeps its source's), set on the file itself before it takes its name.
    void defineModificacao(const struct timespec &momento) { modificacao_ = momento; }
    // The temporary file's name in the folder while the write is open.
    const QString &temporario() const { return temporario_; }
    // Puts the file in place. False, with the reason in erro(), when the
    // data could not all be written or the rename failed: the previous file
    // is then untouched.
    bool conclui();
    const QString &erro() const { return erro_; }

private:
    PastaSegura pasta_;
    QString nome_;
    std::optional<mode_t> modo_;
    QString temporario_;
    std::unique_ptr<QFile> arquivo_;
    int trava_ = -1; // a second description of the temporary file, holding its lock
    std::optional<struct timespec> modificacao_;
    QString erro_;
};

// The end of the program (a normal close, or the session ending), which
// does not wait for its worker threads: the temporary files of the writes
// still under way on other threads (a download) are removed at once. Such a
// write fails when it concludes, so nothing of it appears; what a thread
// begins after this is left to removeTemporariosSemGravador at the next start.
void descartaGravacoesInacabadas();

// The operations of PastaSegura on a path: its folder as given, its name
// never followed.
LeituraDeArquivo leSemSeguirLigacoes(const QString &caminho, qint64 limite = LimitePadraoDeLeitura);
ArquivoAberto abreSemSeguirLigacoes(const QString &caminho, qint64 limite,
                                    AvisoDeEstranho aviso = AvisoDeEstranho::Avisar);
bool gravaSemSeguirLigacoes(const QString &caminho, const QByteArray &dados, std::optional<mode_t> modo = {},
                            QString *erro = nullptr);
bool removeSemSeguirLigacoes(const QString &caminho, QString *erro = nullptr);
// Appends `dados` to the regular file `caminho` (made with `modo` when
// missing), never through a link and never waiting on a pipe.
bool acrescentaSemSeguirLigacoes(const QString &caminho, const QByteArray &dados, mode_t modo,
                                 QString *erro = nullptr);

// True when `caminho` names an entry of any kind, a dangling link included.
bool existeEntrada(const QString &caminho);

// Removes the folder `pasta`. Without `comConteudo` only an empty folder is
// removed. With it, every entry is removed first, depth first, stopping at
// the first failure (what could not be removed stays). Links are never
// followed: a link is removed as an entry, and a `pasta` that is itself a
// link is removed as a link. True when `pasta` was removed.
bool removePasta(const QString &pasta, bool comConteudo);

// Holds the lock under which a shared file of the folder `pasta` is read,
// changed and written back, so two processes (or two users) saving at once
// never lose each other's changes. The lock is the folder's own (no file is
// made for it); one thread of a process may take it again while holding it.
// Someone may hold it for ever: after `esperaMaximaEmMs` the caller goes on
// without it (obtida() false), so nothing waits for good.
class TravaDaPasta {
public:
    explicit TravaDaPasta(const QString &pasta, int esperaMaximaEmMs = 3000);
    ~TravaDaPasta();
    TravaDaPasta(const TravaDaPasta &) = delete;
    TravaDaPasta &operator=(const TravaDaPasta &) = delete;
    bool obtida() const { return obtida_; }

private:
    QString pasta_;
    bool obtida_ = false;
};

enum class ResultadoDaCopia {
    Copiado,
    EmUso,  // a writer holds its exclusive lock on the file (still being written)
    Falhou, // not a regular file, a link, unreadable, or the copy could not be written
};

// Copies the regular file `origem` to `destino`, which must not exist yet and
// is created with mode 0600. The source is read under a shared lock: while
// a writer holds its exclusive lock, nothing is copied. A source larger than
// `maior` bytes (when `maior` is not negative) is not copied (Falhou).
ResultadoDaCopia copiaSemSeguirLigacoes(const QString &origem, const QString &destino,
                                        QString *erro = nullptr, qint64 maior = -1);

// What a copy may refuse before it copies anything, and who sees what it
// copies.
struct OpcoesDaCopia {
    qint64 maior = -1; // a larger source is not copied; -1: any size
    // A source with parts never written (temPartesNaoGravadas: a sparse or
    // fallocate'd file, a size that costs its writer nothing, read back as
    // zeros) is not copied: a file written whole, as a download is, has none.
    bool recusaBuracos = false;
    // Sees every block as it is copied (a digest computed on the way, so
    // the copy is not read again).
    std::function<void(const char *dados, qint64 tamanho)> aCadaBloco;
};
ResultadoDaCopia copiaSemSeguirLigacoes(const QString &origem, const QString &destino,
                                        const OpcoesDaCopia &opcoes, QString *erro = nullptr);

// The folder `base`, made (mode 0700) when missing, opened only when it is a
// real folder of this process's user, and closed to everyone else when it
// is not yet. Invalid, with the reason in `erro`, otherwise.
PastaSegura abrePastaPrivada(const QString &base, QString *erro = nullptr);

// A fresh folder only this process's user can enter, made inside `base`.
// `base` is created (mode 0700) when missing; it must be a real folder of
// this user, and is closed to everyone else when it is not yet. Empty, with
// the reason in `erro`, when that cannot be had.
QString criaPastaPrivada(const QString &base, const QString &prefixo, QString *erro = nullptr);

// A folder only this process's user can write, for what belongs to that
// user alone (the instance lock): $XDG_RUNTIME_DIR when it is such a folder,
// else "<cache folder of the user>/<nome>", made when missing. Empty, with
// the reason in `erro`, when there is none.
QString pastaDoUsuario(const QString &nome, QString *erro = nullptr);

// A file that only the administrator can have written, read through its
// real path: `caminho` may be a link, and then the file it leads to is the
// one judged and read. The file must be regular, owned by root or by this
// process's user, writable by no group and no other user, in a folder of
// which the same holds, and no larger than `limite`.
struct ArquivoProtegido {
    QString caminhoReal;
    QByteArray bytes;
};
std::optional<ArquivoProtegido> leArquivoProtegido(const QString &caminho, qint64 limite,
                                                   QString *motivo = nullptr);
// The same test without reading.
bool arquivoProtegido(const QString &caminho, QString *motivo = nullptr);

namespace Testes {
// Whether paths below an open folder are opened with openat2 first (the
// default where the kernel has it); turned off, the walk one real folder at
// a time that stands in for it is what runs.
void defineUsoDeOpenat2(bool usa);
} // namespace Testes

} // namespace Plataforma
