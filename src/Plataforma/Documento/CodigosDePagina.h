#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringDecoder>

#include <array>
#include <memory>

// Internal to the RTF reader and writer: the Windows and Macintosh code pages
// that RTF names with \ansicpg, \cpg and \fcharset.
namespace Plataforma::Rtf {

// The code page of a font character set (\fcharsetN); 0 when the set means
// "the document's code page" (DEFAULT_CHARSET) or is unknown.
int codigoDePaginaDoConjunto(int conjunto);

// Decodes the bytes of one code page. Single-byte pages go through a
// 256-entry table built once; multi-byte pages (932, 936, 949, 950, ...)
// through Qt's decoder. An unknown code page decodes as Windows-1252.
// Macintosh pages are 10000 and up (10001 Japanese, ...).
class CodigoDePagina {
public:
    explicit CodigoDePagina(int numero);
    int numero() const { return numero_; }
    bool multibyte() const { return multibyte_; }
    QChar byte(unsigned char b) const { return tabela_[b]; }
    // True when the bytes end with the first byte of a two-byte character
    // (of a multi-byte page), whose second byte may come as plain text.
    bool esperaSegundoByte(QByteArrayView bytes) const;
    // Appends the decoded bytes to `destino`.
    void decodifica(const QByteArray &bytes, QString &destino) const;

private:
    int numero_;
    bool multibyte_ = false;
    std::array<QChar, 256> tabela_{};
    std::unique_ptr<QStringDecoder> decodificador_;
};

// The code page object for a number, made once and kept for the process.
const CodigoDePagina &codigoDePagina(int numero);

// Windows-1252 byte of a character, or 0 when it has none (ASCII included:
// callers handle ASCII themselves).
unsigned char byteWindows1252(char16_t caractere);

} // namespace Plataforma::Rtf
