/*
 * Converts Unicode RTF to pure ASCII bytes in a single pass, looking up each non-ASCII UTF-16 unit
 * in a reverse code-page table that is built once, on first use.
 */
#include "Principal/RtfEmSeteBits.h"

#include <QHash>
#include <QStringDecoder>

#include <cstdio>

namespace {

// Unicode code unit -> Windows-1252 byte, for the bytes 0x80 to 0xFF.
const QHash<char16_t, uchar> &windows1252() {
    static const QHash<char16_t, uchar> tabela = [] {
        QHash<char16_t, uchar> t;
        QStringDecoder decodificador("windows-1252");
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const char c = char(byte);
            // Without a decoder, each byte stands for the code unit of the same value, so é
            // (U+00E9) still maps to 0xE9.
            const QString texto = decodificador.isValid() ? decodificador(QByteArrayView(&c, 1))
                                                          : QString(QChar(char16_t(byte)));
            if (texto.size() == 1 && texto[0] != QChar::ReplacementCharacter)
                t.insert(texto[0].unicode(), uchar(byte));
        }
        return t;
    }();
    return tabela;
}

} // namespace

QByteArray RTF_em_7_Bits(const QString &rtf) {
    const QHash<char16_t, uchar> &tabela = windows1252();
    QByteArray saida;
    saida.reserve(rtf.size() + rtf.size() / 8);
    char escape[16];
    for (const QChar c : rtf) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            saida += char(u);
        } else if (const auto byte = tabela.constFind(u); byte != tabela.cend()) {
            std::snprintf(escape, sizeof escape, "\\'%02x", unsigned(*byte));
            saida += escape;
        } else {
            std::snprintf(escape, sizeof escape, "\\u%d?", int(qint16(u)));
            saida += escape;
        }
    }
    return saida;
}
