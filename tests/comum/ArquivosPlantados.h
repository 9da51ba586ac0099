#pragma once

#include <QMetaType>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// What another user of the shared configuration folder may leave under a
// name the program uses, for table-driven tests: each row plants one kind,
// the test runs the real operation, and the helper tells whether anything
// outside the folder changed.
enum class Plantio {
    LigacaoParaArquivo, // a symbolic link to a file of another user
    LigacaoParaPasta,   // a symbolic link to a folder of another user
    Pipe,               // a FIFO: a read would wait for a writer for good
    LigacaoParaDevZero, // a link to a device that never ends
    GrandeDemais,       // a (sparse) regular file far larger than any file of ours
};
Q_DECLARE_METATYPE(Plantio)

// Every kind with the name of its row.
struct TipoDePlantio {
    const char *nome;
    Plantio plantio;
};
inline constexpr TipoDePlantio TiposDePlantio[] = {
    {"ligacao para arquivo", Plantio::LigacaoParaArquivo},
    {"ligacao para pasta", Plantio::LigacaoParaPasta},
    {"pipe", Plantio::Pipe},
    {"ligacao para /dev/zero", Plantio::LigacaoParaDevZero},
    {"grande demais", Plantio::GrandeDemais},
};

// Adds the column "plantio" and one row per kind to the table of the
// running _data function.
void linhasDePlantio();

class Plantado {
public:
    // Plants `plantio` under `caminho` (which must not exist yet).
    Plantado(Plantio plantio, const QString &caminho);
    // The file and folder a link leads to hold what they held, the folder is
    // still empty, and nothing else appeared beside them.
    bool foraIntacto() const;
    // The size of the planted large file (larger than every limit).
    static constexpr qint64 TamanhoGrande = qint64(300) << 20;
    static constexpr char ConteudoDeFora[] = "dados de outro usuario";

private:
    QTemporaryDir fora_;
};

// Runs `tarefa(numero)` in `quantos` processes of its own at once (numero
// 0 to quantos - 1), as that many users saving at the same moment would; true
// when every one ended by itself and `tarefa` returned true in each.
bool emProcessosSimultaneos(int quantos, const std::function<bool(int numero)> &tarefa);

// Exchanges, on a thread of its own and as fast as it can, the entries `a`
// and `b` of one folder (renameat2 with RENAME_EXCHANGE), as another user of
// the folder would to swap a folder or a file for a symbolic link while the
// program works in it, until it is destroyed.
class TrocaEmLaco {
public:
    TrocaEmLaco(const QString &a, const QString &b);
    ~TrocaEmLaco();
    TrocaEmLaco(const TrocaEmLaco &) = delete;
    TrocaEmLaco &operator=(const TrocaEmLaco &) = delete;
    // How many exchanges were made so far.
    int trocas() const { return trocas_.load(); }

private:
    std::atomic<bool> fim_{false};
    std::atomic<int> trocas_{0};
    std::thread tarefa_;
};

// Ends the test with a message when the operation has not returned within
// `segundos`: a read that waits on a pipe would otherwise hang the suite.
class Vigia {
public:
    explicit Vigia(const char *operacao, int segundos = 30);
    ~Vigia();
    Vigia(const Vigia &) = delete;
    Vigia &operator=(const Vigia &) = delete;

private:
    std::mutex trava_;
    std::condition_variable fim_;
    bool terminou_ = false;
    std::thread vigia_;
};
