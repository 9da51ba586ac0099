#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include <sys/types.h>

namespace Plataforma {

// A settings file of "[section]" headers and "key=value" lines, read and
// written with the semantics of the Windows profile functions, so that files
// written by the Windows program read the same here:
// - section and key names are found without regard to letter case (blanks
//   around names do not count); the first section or key of a name wins;
// - a missing file, section or key reads as the caller's default; a line
//   without '=' and a line beginning with ';' hold no key;
// - values are raw text: blanks around them are dropped and one pair of
//   matching quotes around the whole value is removed on reading; nothing is
//   escaped, no lists;
// - the file is read as UTF-8 (with or without a byte order mark), UTF-16 with
//   a byte order mark, or Windows-1252 line by line where it is not UTF-8;
// - reading never creates the file;
// - the file is read and replaced through the safe file layer: a link, a
//   pipe, a device or a file larger than LimiteDeTamanho under the name reads
//   as a missing file, and the next save replaces it by a file of ours.
//
// Changes stay in memory until UpdateFile() or the destructor writes them:
// lines that were not changed are written back exactly as they were, in the
// same order (comments, blank lines, unknown sections and keys included),
// UTF-8 without a byte order mark, with the line breaks the file had (CR LF
// for a new file), through a temporary file renamed over the old one. The
// save reads the file again under the folder's lock (TravaDaPasta): when it
// changed on disk since it was read (another process or instance wrote it),
// the changes made here are applied again on top of what is there now, so
// neither writer loses the other's keys.
//
// One instance belongs to one thread.
class ArquivoIni {
public:
    // No settings file holds anywhere near this much.
    static constexpr qint64 LimiteDeTamanho = qint64(1) << 20;

    explicit ArquivoIni(const QString &caminho);
    // The file `nome` of `pasta`, found without regard to the letter case of
    // its name; a file not yet there gets exactly `nome`.
    ArquivoIni(const QString &pasta, const QString &nome);
    // The bytes of `caminho` as the caller read them (for instance without
    // following a link); the same as reading the file itself.
    struct Conteudo {
        QByteArray bytes;
    };
    ArquivoIni(const QString &caminho, const Conteudo &conteudo);
    // Writes pending changes; a failure goes to the handler of
    // defineAvisoDeFalhaAoGravar.
    ~ArquivoIni();

    ArquivoIni(const ArquivoIni &) = delete;
    ArquivoIni &operator=(const ArquivoIni &) = delete;

    const QString &caminho() const { return caminho_; }

    // The mode the saved file gets; without it, a file of this user keeps
    // its mode and a new one gets 0666 less the umask.
    void DefineModo(mode_t modo) { modo_ = modo; }

    QString ReadString(const QString &secao, const QString &chave, const QString &padrao) const;
    // Decimal, or hexadecimal after "$" or "0x"; anything else reads `padrao`.
    int ReadInteger(const QString &secao, const QString &chave, int padrao) const;
    // An integer other than 0 is true.
    bool ReadBool(const QString &secao, const QString &chave, bool padrao) const;

    // False when the names cannot stand in the file (an empty name, a line
    // break, a key with '=' or beginning with ';' or '[', a section with ']');
    // nothing changes then. Line breaks inside a value become blanks: one
    // value is one line.
    bool WriteString(const QString &secao, const QString &chave, const QString &valor);
    bool WriteInteger(const QString &secao, const QString &chave, int valor);
    bool WriteBool(const QString &secao, const QString &chave, bool valor); // "1" or "0"

    // Key names of the section, in file order, spelled as in the file.
    QStringList ReadSection(const QString &secao) const;
    // Section names, in file order, spelled as in the file.
    QStringList ReadSections() const;
    // "key=value" for every key of the section, each value as ReadString gives it.
    QStringList ReadSectionValues(const QString &secao) const;
    // True when the section holds at least one key.
    bool SectionExists(const QString &secao) const;
    bool ValueExists(const QString &secao, const QString &chave) const;

    // Removes every line of that key from the section.
    void DeleteKey(const QString &secao, const QString &chave);
    // Removes every section of that name with all its lines.
    void EraseSection(const QString &secao);

    // Writes the pending changes. False, with the reason in erro(), when the
    // file could not be written; the previous file is then untouched and the
    // changes stay pending.
    bool UpdateFile();
    bool modificado() const { return !pendentes_.empty(); }
    const QString &erro() const { return erro_; }

    // Who hears of a failed write in the destructor (the program logs it).
    static void defineAvisoDeFalhaAoGravar(std::function<void(const QString &mensagem)> aviso);

private:
    struct Linha {
        QString texto; // as it stands in the file
        QString nome;  // key name (trimmed), for key lines
        QString valor; // raw value (trimmed), for key lines
        bool ehChave = false;
    };
    struct Secao {
        QString nome;      // empty for the lines before the first header
        QString cabecalho; // header line as it stands in the file
        bool temCabecalho = false;
        QList<Linha> linhas;
        QHash<QString, qsizetype> chaves; // folded key name -> first line
    };
    enum class TipoDeOperacao { Escrita, ExclusaoDeChave, ExclusaoDeSecao };
    struct Operacao {
        TipoDeOperacao tipo;
        QString secao, chave, valor;
    };

    void carrega(const QByteArray &bytes);
    QByteArray texto() const;
    void reindexa();
    static void reindexa(Secao &secao);
    const Secao *secao(const QString &nome) const;
    const Linha *linha(const QString &secao, const QString &chave) const;
    void aplica(const Operacao &operacao);

    QString caminho_;
    std::vector<Secao> secoes_;
    QHash<QString, qsizetype> indiceDeSecoes_; // folded name -> first section
    QString quebraDeLinha_ = QStringLiteral("\r\n");
    QByteArray lido_; // the bytes the model came from
    std::vector<Operacao> pendentes_;
    QString erro_;
    std::optional<mode_t> modo_;
};

} // namespace Plataforma
