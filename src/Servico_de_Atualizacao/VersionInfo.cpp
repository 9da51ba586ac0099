/*
 * Turns an executable's version resource into plain numbers and texts. The constructor loads the
 * resource into bloco_ once, and the getters only read it: fixed fields go through fixa(),
 * translation entries through traducao(), and string lookups narrow from an entry index to a
 * language and code page, then to a table name. A file without version data gives zeros and empty
 * texts, whereas a wrong index or a malformed version text throws.
 */
#include "Servico_de_Atualizacao/VersionInfo.h"

#include "Norv_RotinasGerais/Numeros.h"
#include "Plataforma/Sistema/LeitorDeVersao.h"

#include <array>
#include <utility>

ErroDeIndice::ErroDeIndice(int indice)
    : std::out_of_range(QStringLiteral("List index out of bounds (%1)").arg(indice).toStdString()) {}

TVersionInfo::TVersionInfo(const QString &Filename) {
    // An empty name would mean the running executable to the reader; here it
    // names no file.
    if (!Filename.isEmpty())
        bloco_ = Plataforma::leVersaoDoArquivo(Filename);
}

// Null both when no block was read and when the block has no fixed part, so each getter needs a
// single test before it falls back to 0.
const Plataforma::InformacaoFixaDeVersao *TVersionInfo::fixa() const {
    return bloco_ && bloco_->fixa() ? &*bloco_->fixa() : nullptr;
}

quint64 TVersionInfo::FileVersion() const {
    return fixa() ? fixa()->versaoDoArquivo() : 0;
}
quint64 TVersionInfo::ProductVersion() const {
    return fixa() ? fixa()->versaoDoProduto() : 0;
}
// A flag counts only when the mask declares it meaningful: flags 0x3 with mask 0x1 give 0x1.
quint32 TVersionInfo::FileFlags() const {
    return fixa() ? fixa()->flags & fixa()->mascaraDeFlags : 0;
}
quint32 TVersionInfo::OS() const {
    return fixa() ? fixa()->sistemaOperacional : 0;
}
quint32 TVersionInfo::FileType() const {
    return fixa() ? fixa()->tipo : 0;
}
quint32 TVersionInfo::FileSubType() const {
    return fixa() ? fixa()->subtipo : 0;
}
quint64 TVersionInfo::FileDate() const {
    return fixa() ? fixa()->data() : 0;
}

int TVersionInfo::TranslationCount() const {
    return bloco_ && bloco_->traducoes() ? int(bloco_->traducoes()->size()) : 0;
}

// The one bounds check for the entry getters. It also covers an absent table: TranslationCount()
// is then 0, so index 0 already throws and the dereference below is never reached.
const Plataforma::Traducao &TVersionInfo::traducao(int Index) const {
    if (Index < 0 || Index >= TranslationCount())
        throw ErroDeIndice(Index);
    return bloco_->traducoes()->at(Index);
}

quint16 TVersionInfo::GetLanguage(int Index) const {
    return traducao(Index).idioma;
}
quint16 TVersionInfo::GetCharset(int Index) const {
    return traducao(Index).paginaDeCodigo;
}
QString TVersionInfo::GetLanguageName(int Index) const {
    return NomeDoIdioma(traducao(Index).idioma);
}

QString TVersionInfo::GetString(const QString &Key, int Index) const {
    const Plataforma::Traducao &entrada = traducao(Index);
    return GetString(Key, entrada.idioma, entrada.paginaDeCodigo);
}

// The pair becomes the table's name, eight hexadecimal digits: 0x0416 and 1252 (0x04E4) give
// "041604E4".
QString TVersionInfo::GetString(const QString &Key, quint16 LanguageID, quint16 CharsetID) const {
    return GetString(Key, Plataforma::Traducao{LanguageID, CharsetID}.identificador());
}

QString TVersionInfo::GetString(const QString &Key, const QString &TranslationID) const {
    if (!bloco_)
        return {};
    return bloco_->texto(TranslationID, Key).value_or(QString());
}

QString TVersionInfo::VersionToString(quint64 Version) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(quint16(Version >> 48))
        .arg(quint16(Version >> 32))
        .arg(quint16(Version >> 16))
        .arg(quint16(Version));
}

quint64 TVersionInfo::StringToVersion(const QString &Value) {
    quint64 versao = 0;
    QString resto = Value;
    for (int parte = 0; parte < 4; ++parte) {
        QString texto;
        // The fourth part takes the whole rest, so "1.2.3.4.5" leaves "4.5" there and throws
        // instead of dropping the 5.
        const qsizetype ponto = parte < 3 ? resto.indexOf(QLatin1Char('.')) : -1;
        if (ponto < 0) {
            texto = resto;
            resto.clear();
        } else {
            texto = resto.left(ponto);
            resto = resto.mid(ponto + 1);
        }
        // A decimal integer of 32 bits with an optional sign, nothing else.
        bool ok = !texto.isEmpty() && texto.at(texto.size() - 1).isDigit();
        // Only ASCII digits pass, with a sign in first place. This shuts out the surrounding
        // blanks that toInt would accept.
        for (qsizetype i = 0; ok && i < texto.size(); ++i) {
            const char16_t c = texto.at(i).unicode();
            ok = (c >= u'0' && c <= u'9') || (i == 0 && (c == u'-' || c == u'+'));
        }
        // toInt clears ok for a number beyond 32 bits, which then throws as well.
        const int numero = ok ? texto.toInt(&ok, 10) : 0;
        if (!ok)
            throw ErroDeConversao(QStringLiteral("'%1' is not a valid integer value").arg(texto));
        // Negative or large parts wrap: "-1" is stored as 65535 and "70000" as 4464.
        versao |= quint64(quint16(numero)) << (16 * (3 - parte));
        if (resto.isEmpty())
            break;
    }
    return versao;
}

QString TVersionInfo::NomeDoIdioma(quint16 idioma) {
    // The languages our installers and executables are written in, and the
    // ones a version resource usually names; others have no name here.
    static const std::array<std::pair<quint16, const char *>, 10> nomes{{
        {0x0000, "Idioma neutro"},
        {0x0416, "Português (Brasil)"},
        {0x0816, "Português (Portugal)"},
        {0x0409, "Inglês (Estados Unidos)"},
        {0x0809, "Inglês (Reino Unido)"},
        {0x0C0A, "Espanhol (Espanha)"},
        {0x080A, "Espanhol (México)"},
        {0x2C0A, "Espanhol (Argentina)"},
        {0x040C, "Francês (França)"},
        {0x0407, "Alemão (Alemanha)"},
    }};
    for (const auto &[numero, nome] : nomes)
        if (numero == idioma)
            return QString::fromUtf8(nome);
    return {};
}
