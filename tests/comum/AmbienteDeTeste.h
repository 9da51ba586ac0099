#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A fresh configuration folder for one test (NORV_ZA_CONFIG_DIR points to it
// while the object lives), and a fresh folder for the update service's
// verdicts beside it (NORV_ZA_VEREDICTOS_DIR); the real folders are never
// touched.
class PastaDeConfiguracoesTemporaria {
public:
    // In the system's temporary folder, or in `base` when given.
    explicit PastaDeConfiguracoesTemporaria(const QString &base = {});
    ~PastaDeConfiguracoesTemporaria();
    PastaDeConfiguracoesTemporaria(const PastaDeConfiguracoesTemporaria &) = delete;
    PastaDeConfiguracoesTemporaria &operator=(const PastaDeConfiguracoesTemporaria &) = delete;

    // Ends with "/".
    QString caminho() const;
    QString arquivo(const QString &nome) const { return caminho() + nome; }
    // The service's verdicts: the folder (ending with "/"), not yet made.
    QString veredictos() const;

private:
    QTemporaryDir pasta_;
    QTemporaryDir outras_; // what lies beside the configuration folder
    QByteArray anterior_, veredictosAnterior_;
    bool tinhaAnterior_ = false, tinhaVeredictosAnterior_ = false;
};

// A folder for temporary folders held in memory (/dev/shm), where a test
// that saves hundreds of times is not slowed by the disk's syncs; the
// system's temporary folder where there is none.
QString PastaTemporariaEmMemoria();

QByteArray leArquivo(const QString &caminho);
void gravaArquivo(const QString &caminho, const QByteArray &conteudo);
// Leaves `texto` (VeredictosDoServico::texto) as the update service leaves
// its verdicts for the machine of `cfg`.
void gravaVeredictos(const PastaDeConfiguracoesTemporaria &cfg, const QByteArray &texto);

// The "key=value" lines of a section of an INI file, in the file's order
// (the section's name matched without regard to letter case).
QStringList linhasDaSecao(const QString &arquivoIni, const QString &secao);

// The texts of a log's lines ("<moment>-<user> = <text>."), in order.
QStringList textosDoArquivoDeLog(const QString &arquivoDeLog);

// Path of a fixture under tests/data.
QString dadoDeTeste(const QString &relativo);

// Whether the running process `pid` executes the file now at `caminho`
// (false for a process still running a file that was replaced there).
bool processoExecutaOArquivo(qint64 pid, const QString &caminho);

// How many times slower the code runs in this build: a time limit on work
// the processor does (not on a wait) is multiplied by it. The sanitizer
// build checks every memory access.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int LentidaoDoBuild = 4;
#else
inline constexpr int LentidaoDoBuild = 1;
#endif

class QWidget;
// Shows a settings form and waits until it is on screen (false when it never
// shows). With SOLVAN_CAPTURA_DE_CONFIGURACOES=<file.png> also saves a
// picture of the form as it opens, and <file>_inteiro.png of all its groups.
bool abreComCaptura(QWidget &formulario);
