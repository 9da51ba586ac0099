/*
 * Character set numbers are mapped to code page numbers, and each code page number to one shared
 * object that decodes its bytes. Building that object finds a Qt decoder by trying names and fills
 * a table for single bytes; single-byte text then uses only the table, while multi-byte text goes
 * to the decoder. The lookup from characters back to Windows-1252 bytes is derived from the same
 * page object, so the two directions agree.
 */
#include "Plataforma/Documento/CodigosDePagina.h"

#include <QMutex>

#include <unordered_map>

namespace Plataforma::Rtf {

int codigoDePaginaDoConjunto(int conjunto) {
    switch (conjunto) {
    case 0: // Windows' "ANSI" character set is the Western one
    case 2: // Symbol fonts: their bytes are read as Western
        return 1252;
    // The Macintosh character sets.
    case 77:
        return 10000;
    case 78:
        return 10001;
    case 79:
        return 10003;
    case 80:
        return 10008;
    case 81:
        return 10002;
    case 83:
        return 10005;
    case 84:
        return 10004;
    case 85:
        return 10006;
    case 86:
        return 10081;
    case 87:
        return 10021;
    case 88:
        return 10029;
    case 89:
        return 10007;
    // The East Asian sets from here to 136 give two-byte pages. A page of that kind added here
    // must also be listed in ehMultibyte, or its text would be decoded byte by byte.
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        return 0;
    }
}

// The Macintosh code pages by the names of the encodings they are (the
// Japanese, Chinese and Korean ones by the standard encodings they extend).
static QByteArray nomeDoCodigoMac(int numero) {
    switch (numero) {
    case 10000:
        return "macintosh";
    case 10001:
        return "Shift_JIS";
    case 10002:
        return "Big5";
    case 10003:
        return "EUC-KR";
    case 10006:
        return "x-mac-greek";
    case 10007:
        return "x-mac-cyrillic";
    case 10008:
        return "GB2312";
    case 10029:
        return "x-mac-ce";
    case 10081:
        return "x-mac-turkish";
    default:
        return {};
    }
}

// The first name Qt accepts wins. For 437 there is no Macintosh name, so "windows-437", "cp437"
// and "IBM437" are tried in turn; for 10001, "Shift_JIS" comes first. Null when Qt knows none of
// them.
static std::unique_ptr<QStringDecoder> decodificadorDe(int numero) {
    const QByteArray numeral = QByteArray::number(numero);
    const QByteArray nomes[] = {
        nomeDoCodigoMac(numero),
        "windows-" + numeral,
        "cp" + numeral,
        "IBM" + numeral,
    };
    for (const QByteArray &nome : nomes) {
        if (nome.isEmpty())
            continue;
        // Stateless, so each call stands alone: an incomplete character at the end of one call is
        // not carried into the next, which may decode quite different text with the same object.
        auto decodificador =
            std::make_unique<QStringDecoder>(nome.constData(), QStringDecoder::Flag::Stateless);
        if (decodificador->isValid())
            return decodificador;
    }
    return nullptr;
}

static bool ehMultibyte(int numero) {
    switch (numero) {
    case 932:
    case 936:
    case 949:
    case 950:
    case 1361:
    case 10001:
    case 10002:
    case 10003:
    case 10008:
        return true;
    default:
        return false;
    }
}

CodigoDePagina::CodigoDePagina(int numero) : numero_(numero) {
    decodificador_ = decodificadorDe(numero);
    if (!decodificador_) {
        numero_ = 1252;
        decodificador_ = decodificadorDe(1252);
    }
    // Asked of numero_, not of the parameter: a page that fell back to 1252 must count as
    // single-byte even when the number requested was a multi-byte one.
    multibyte_ = ehMultibyte(numero_);
    for (int b = 0; b < 256; ++b) {
        // ASCII skips the decoder, so the lower half of the table is the same for every page.
        if (b < 0x80) {
            tabela_[b] = QChar(b);
            continue;
        }
        const char byte = static_cast<char>(b);
        const QString caractere = decodificador_->decode(QByteArrayView(&byte, 1));
        // A byte that does not decode to exactly one UTF-16 unit, such as the first half of a
        // two-byte character, is held as U+FFFD.
        tabela_[b] = caractere.size() == 1 ? caractere.at(0) : QChar(QChar::ReplacementCharacter);
    }
}

bool CodigoDePagina::esperaSegundoByte(QByteArrayView bytes) const {
    if (!multibyte_)
        return false;
    const bool shiftJis = numero_ == 932 || numero_ == 10001;
    qsizetype i = 0;
    // The scan must start at a character boundary and walk forward, because a second byte can look
    // like a first one. In Shift JIS, 83 83 is one whole character and gives false, while 41 83
    // ends on a first byte and gives true.
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Shift JIS keeps half-width katakana (0xA1-0xDF) in one byte.
        const bool primeiro =
            shiftJis ? (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC) : b >= 0x81 && b <= 0xFE;
        if (primeiro && i + 1 == bytes.size())
            return true;
        i += primeiro ? 2 : 1;
    }
    return false;
}

void CodigoDePagina::decodifica(const QByteArray &bytes, QString &destino) const {
    if (!multibyte_) {
        for (const char b : bytes)
            destino += tabela_[static_cast<unsigned char>(b)];
        return;
    }
    destino += decodificador_->decode(bytes);
}

const CodigoDePagina &codigoDePagina(int numero) {
    static QMutex trava;
    static std::unordered_map<int, std::unique_ptr<CodigoDePagina>> feitos; // kept for the process
    // The lock covers both the lookup and the making, so two threads cannot build the same page
    // twice. The returned reference outlives the lock because the objects sit on the heap and are
    // not removed, even when the map grows.
    QMutexLocker travado(&trava);
    std::unique_ptr<CodigoDePagina> &codigo = feitos[numero];
    if (!codigo)
        codigo = std::make_unique<CodigoDePagina>(numero);
    return *codigo;
}

static std::array<unsigned char, 0x10000> tabelaWindows1252() {
    std::array<unsigned char, 0x10000> tabela{};
    const CodigoDePagina &cp1252 = codigoDePagina(1252);
    // In this range the byte and the character have the same number: 0xE9 is U+00E9, so entry 0xE9
    // holds 0xE9.
    for (int b = 0xA0; b < 0x100; ++b)
        tabela[cp1252.byte(static_cast<unsigned char>(b)).unicode()] = static_cast<unsigned char>(b);
    // 0x80-0x9F hold the typographic characters; the bytes Windows leaves
    // undefined there decode to C1 controls, which are not written this way.
    for (int b = 0x80; b < 0xA0; ++b) {
        const char16_t caractere = cp1252.byte(static_cast<unsigned char>(b)).unicode();
        // Byte 0x80 decodes to U+20AC, the euro sign, so entry 0x20AC holds 0x80. Entries that are
        // not filled stay 0, the mark for no byte.
        if (caractere >= 0x100)
            tabela[caractere] = static_cast<unsigned char>(b);
    }
    return tabela;
}

unsigned char byteWindows1252(char16_t caractere) {
    // Built on the first call and kept. It has an entry for every char16_t value, so the index
    // below needs no range check.
    static const std::array<unsigned char, 0x10000> tabela = tabelaWindows1252();
    return tabela[caractere];
}

} // namespace Plataforma::Rtf
