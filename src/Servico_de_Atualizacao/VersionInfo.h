#pragma once

#include "Plataforma/Sistema/BlocoDeVersao.h"

#include <QString>

#include <optional>
#include <stdexcept>

// An index outside the translation table: "List index out of bounds (%d)".
class ErroDeIndice : public std::out_of_range {
public:
    explicit ErroDeIndice(int indice);
    QString mensagem() const { return QString::fromUtf8(what()); }
};

// The version resource of an executable, read once when the object is made:
// the fixed file information, the translation table and the string tables.
// Windows PE files and our own executables (their ".versioninfo" section)
// alike. Read-only; never fails to construct (Valid() tells).
class TVersionInfo {
public:
    explicit TVersionInfo(const QString &Filename);

    bool Valid() const { return bloco_.has_value(); }

    // 0 when the file has no (fixed) version information.
    quint64 FileVersion() const;
    quint64 ProductVersion() const;
    quint32 FileFlags() const; // masked by the flags mask
    quint32 OS() const;
    quint32 FileType() const;
    quint32 FileSubType() const;
    quint64 FileDate() const;

    // Entries of "\VarFileInfo\Translation"; 0 when the table is missing.
    int TranslationCount() const;
    // These throw ErroDeIndice for an index outside the translation table.
    quint16 LanguageID(int Index) const { return GetLanguage(Index); }
    quint16 CharsetID(int Index) const { return GetCharset(Index); }
    QString LanguageNames(int Index) const { return GetLanguageName(Index); }
    QString Strings(const QString &Key) const { return DoGetString(Key); }

    // The string Key of translation entry Index (throws ErroDeIndice).
    QString GetString(const QString &Key, int Index) const;
    // The string Key of the table of that language and code page.
    QString GetString(const QString &Key, quint16 LanguageID, quint16 CharsetID) const;
    // The string Key of the table named TranslationID ("041604E4"); empty when
    // the object is not valid or the table or key is missing.
    QString GetString(const QString &Key, const QString &TranslationID) const;
    QString DoGetString(const QString &Key) const { return GetString(Key, 0); }

    quint16 GetLanguage(int Index) const;
    quint16 GetCharset(int Index) const;
    // The name of the entry's language, empty for a language we do not name.
    QString GetLanguageName(int Index) const;

    // "1.2.3.4": the four 16-bit numbers, most significant first.
    static QString VersionToString(quint64 Version);
    // The inverse: up to four '.'-separated decimal integers (the last part
    // runs to the end of the text), each kept to its low 16 bits, the missing
    // ones 0. Throws ErroDeConversao for a part that is not an integer.
    static quint64 StringToVersion(const QString &Value);

    // The name of a language identifier (LANGID), as the translation table
    // holds it; empty for one we do not name.
    static QString NomeDoIdioma(quint16 idioma);

private:
    const Plataforma::Traducao &traducao(int Index) const;
    const Plataforma::InformacaoFixaDeVersao *fixa() const;

    std::optional<Plataforma::BlocoDeVersao> bloco_;
};
