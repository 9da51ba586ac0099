#pragma once

#include <QByteArray>
#include <QString>

// Encryption of the proxy user name and password kept in the main settings
// file.
//
// The two passphrases are settings, not constants of the code. Each starts
// with the value the build was configured with (CMake cache variables
// SOLVAN_FRASE_SECRETA_DAS_CREDENCIAIS_DE_PROXY and
// SOLVAN_FRASE_SECRETA_DAS_CREDENCIAIS_ANTIGAS, whose defaults are the values
// existing installations used), and the settings store may replace it from
// the keys of the same names ("Frase_Secreta_das_Credenciais_de_Proxy",
// "Frase_Secreta_das_Credenciais_Antigas"). Values stored by an installation
// can only be read back with the passphrase that installation used.
extern QString Frase_Secreta_das_Credenciais_de_Proxy;
extern QString Frase_Secreta_das_Credenciais_Antigas;

inline constexpr char Chave_Frase_Secreta_das_Credenciais_de_Proxy[] =
    "Frase_Secreta_das_Credenciais_de_Proxy";
inline constexpr char Chave_Frase_Secreta_das_Credenciais_Antigas[] = "Frase_Secreta_das_Credenciais_Antigas";

// Standard alphabet, '=' padding, no line breaks.
QString Base64_Encode(const QByteArray &dados);
// Blanks around the text are ignored; anything else that is not Base64 in
// that form sets *ok to false and gives empty bytes.
QByteArray Base64_Decode(const QString &texto, bool *ok = nullptr);

// The AES-128 key the current scheme derives from a passphrase: SHA-1 of its
// UTF-16LE bytes, expanded the way the Windows key derivation does it for AES
// (the hash XORed into 64 bytes of 0x36, hashed; the same with 0x5C; the two
// hashes concatenated), first 16 bytes.
QByteArray AES128_DeriveKeyFromPassword(const QString &senha);

// Base64 of the AES-128-CBC ciphertext (zero IV, PKCS#7 padding) of the
// UTF-16LE bytes of `texto`. Empty text, empty passphrase or any failure
// gives the empty text.
QString CrossLanguageEncrypt(const QString &texto, const QString &senha);

// The inverse. Empty text or passphrase, text that is no Base64, a wrong
// passphrase or a damaged value gives the empty text; *erro then says why
// (never quoting the value) when `texto` was not empty.
QString CrossLanguageDecrypt(const QString &texto, const QString &senha, QString *erro = nullptr);

// Reads a value stored by older versions: Base64 of AES-256 in 8-bit CFB mode,
// keyed by the older library's HAVAL digest of the Windows-1252 bytes of
// Frase_Secreta_das_Credenciais_Antigas, with that library's default IV (the
// key's encryption of a zero block); the plain bytes are Windows-1252 text.
// A text that is no Base64 gives the empty text and sets *erro.
QString Decripta_Dados_em_Geral(const QString &texto, QString *erro = nullptr);

// One proxy credential as the settings store reads it: the value of the
// older key when it is not empty (older scheme), else the value of the
// current key (current scheme, Frase_Secreta_das_Credenciais_de_Proxy);
// an empty value stays empty. A value that cannot be read gives the empty
// text and one "Erro: " line in the log naming `nomeDaCredencial`, never the
// value; nothing is thrown.
QString Decifra_Credencial_de_Proxy(const QString &valorDaChaveAntiga, const QString &valorDaChaveAtual,
                                    const QString &nomeDaCredencial);
