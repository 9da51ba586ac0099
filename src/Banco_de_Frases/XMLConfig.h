#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

class QXmlStreamWriter;

// A name that cannot stand in the file, or a file that could not be written.
class ErroDoXMLConfig : public std::runtime_error {
public:
    explicit ErroDoXMLConfig(const QString &mensagem) : std::runtime_error(mensagem.toStdString()) {}
};

// An INI-like settings file stored as XML: the root element (written as
// "XML_Configuration") holds one element per section, and each section holds
// its keys as attributes, in the order in which they were first written. An
// empty value is stored as "§" and reads back as the empty text. Used for the
// phrase bank.
//
// Nothing is written before Save() or the destructor, and only when a write
// changed something; the file is replaced through a temporary file, so a
// failed save leaves the previous file whole. The save reads the file again
// under the folder's lock: when another process wrote it meanwhile, the
// writes made here are applied on top of what it holds now, so neither loses
// the other's keys. A missing file reads as an empty document. A file that
// cannot be read, is not well-formed XML, or is no file at all (a link, a
// pipe, a device, a file larger than LimiteDeTamanho: the file is read
// through the safe file layer) also reads as an empty document and
// ArquivoDanificado() tells the caller, who can keep a copy before a save
// with changes replaces it; a file that cannot be read at all is never
// replaced. Whatever else a loaded file holds (comments, text, nested
// elements, another root name) is written back.
//
// One instance belongs to one thread and lives for one task.
class TXMLConfig {
public:
    // A phrase bank is some tens of kilobytes; no settings file of this kind
    // comes near this.
    static constexpr qint64 LimiteDeTamanho = qint64(8) << 20;

    // An empty FileName gives an empty document that is never saved (see
    // Conteudo()).
    explicit TXMLConfig(const QString &FileName);
    // Saves when modified; a failure is logged ("Erro: " + message).
    ~TXMLConfig();

    TXMLConfig(const TXMLConfig &) = delete;
    TXMLConfig &operator=(const TXMLConfig &) = delete;

    QString GetVersion() const { return QStringLiteral("1.00"); }

    QString ReadString(const QString &Section, const QString &Key, const QString &Default) const;
    // Throws ErroDeConversao when the text is no decimal integer.
    int ReadInteger(const QString &Section, const QString &Key, int Default) const;
    // Any integer but 0 is true; throws like ReadInteger.
    bool ReadBoolean(const QString &Section, const QString &Key, bool Default) const;

    // Throws ErroDoXMLConfig when Section or Key is no valid XML name (the
    // file is not touched). Characters that XML cannot hold (control
    // characters other than tab and line breaks) are left out of the value.
    void WriteString(const QString &Section, const QString &Key, const QString &Value);
    void WriteInteger(const QString &Section, const QString &Key, int Value);
    void WriteBoolean(const QString &Section, const QString &Key, bool Value); // 1 or 0

    // The section names in document order; the list is left as it was when
    // there is no section.
    void ReadSections(QStringList &Strings) const;
    // The key names of the section in document order; the list is left as it
    // was when the section does not exist.
    void ReadSection(const QString &Section, QStringList &Strings) const;
    // The same with each value alone ("§" as the empty text).
    void ReadSectionValues(const QString &Section, QStringList &Strings) const;

    // Writes the file when modified. Throws ErroDoXMLConfig when it cannot.
    void Save();
    // The document as it would be written.
    QByteArray Conteudo() const { return serializa(); }

    // Copy the old file to FileName + ".bak" before each save.
    bool Backup() const { return FBackup; }
    void SetBackup(bool valor) { FBackup = valor; }

    bool Modified() const { return FModified; }
    const QString &FileName() const { return FFileName; }

    // The file existed but could not be read or was not well-formed XML.
    bool ArquivoDanificado() const { return !FErroDeLeitura.isEmpty(); }
    const QString &ErroDeLeitura() const { return FErroDeLeitura; }
    // What stood under the name was no file of ours (a link, a pipe, a
    // device, a file larger than LimiteDeTamanho): it holds nothing to keep.
    bool ArquivoEstranho() const { return FEstranho; }
    // The bytes read (empty for a missing or refused file).
    const QByteArray &BytesLidos() const { return FLido; }

    // A name of the XML 1.0 grammar without ':' (letters, digits, '_', '-',
    // '.', not beginning with a digit, '-' or '.').
    static bool NomeXmlValido(const QString &nome);

private:
    struct No {
        enum class Tipo : quint8 { Elemento, Texto, CData, Comentario, Instrucao, Entidade, Dtd };
        Tipo tipo = Tipo::Elemento;
        QString nome;  // element, processing-instruction target, entity
        QString texto; // text, comment, instruction data, DTD
        QList<QPair<QString, QString>> atributos;
        std::vector<No> filhos;
    };

    struct Escrita {
        QString secao, chave, texto;
    };

    void novoDocumento();
    QString carrega(const QByteArray &bytes);
    void aplica(const Escrita &escrita);
    const No *secao(const QString &nome) const;
    No *secao(const QString &nome);
    QByteArray serializa() const;
    static void escreveNo(QXmlStreamWriter &escritor, const No &no);

    bool FModified = false;
    QString FFileName;
    std::vector<No> FPrologo; // what stands before the root
    No FRaiz;
    std::vector<No> FEpilogo; // what stands after it
    bool FBackup = false;
    QString FErroDeLeitura;
    bool FEstranho = false;
    QByteArray FLido;
    std::vector<Escrita> FPendentes; // the writes since the last load or save
};
