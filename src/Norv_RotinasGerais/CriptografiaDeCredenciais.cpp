/*
 * Decrypts stored proxy credentials under two schemes and encrypts under the current one.
 * Decifra_Credencial_de_Proxy picks the scheme by which stored value is filled; the scheme's
 * function then decodes Base64, derives a key from its passphrase, runs the cipher and decodes the
 * bytes to text. All cipher work goes through cifra, with keys held in Segredo so that they are
 * wiped on leaving scope. Failures travel as a reason in `erro`, and only the outermost function
 * logs them. The two passphrases are the shared state and must be in place before a value is read.
 */
#include "Norv_RotinasGerais/CriptografiaDeCredenciais.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/ResumoHaval.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <openssl/evp.h>

#include <memory>

#ifndef SOLVAN_FRASE_SECRETA_DAS_CREDENCIAIS_DE_PROXY
#error "SOLVAN_FRASE_SECRETA_DAS_CREDENCIAIS_DE_PROXY comes from the build configuration"
#endif
#ifndef SOLVAN_FRASE_SECRETA_DAS_CREDENCIAIS_ANTIGAS
#error "SOLVAN_FRASE_SECRETA_DAS_CREDENCIAIS_ANTIGAS comes from the build configuration"
#endif

// Neither passphrase is constant, and each is read anew at every decryption, so a replacement
// counts from the next call on. Nothing locks them: do not replace one while another thread
// decrypts.
QString Frase_Secreta_das_Credenciais_de_Proxy =
    QStringLiteral(SOLVAN_FRASE_SECRETA_DAS_CREDENCIAIS_DE_PROXY);
QString Frase_Secreta_das_Credenciais_Antigas = QStringLiteral(SOLVAN_FRASE_SECRETA_DAS_CREDENCIAIS_ANTIGAS);

namespace {

// Frees the context on every way out of cifra; EVP_CIPHER_CTX_free also clears the key data held
// inside it.
struct LiberaContexto {
    void operator()(EVP_CIPHER_CTX *contexto) const { EVP_CIPHER_CTX_free(contexto); }
};
using Contexto = std::unique_ptr<EVP_CIPHER_CTX, LiberaContexto>;

// Wipes key material when it goes out of scope.
class Segredo {
public:
    explicit Segredo(QByteArray bytes) : bytes_(std::move(bytes)) {}
    // data() detaches a QByteArray whose buffer is shared, and then only the new copy would be
    // wiped. Pass in a temporary, so that this object is the buffer's one owner.
    ~Segredo() { OPENSSL_cleanse(bytes_.data(), size_t(bytes_.size())); }
    Segredo(const Segredo &) = delete;
    Segredo &operator=(const Segredo &) = delete;
    const unsigned char *dados() const { return reinterpret_cast<const unsigned char *>(bytes_.constData()); }

private:
    QByteArray bytes_;
};

// Low byte first whatever the machine's byte order, with no byte order mark: "é" (U+00E9) gives E9
// 00. Key derivation and plain text both depend on this exact form.
QByteArray utf16le(const QString &texto) {
    QByteArray bytes;
    bytes.reserve(texto.size() * 2);
    for (const QChar c : texto) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

// Gives 20 bytes, or none when the library fails.
QByteArray sha1(const QByteArray &dados) {
    unsigned char resumo[EVP_MAX_MD_SIZE];
    unsigned int tamanho = 0;
    if (EVP_Digest(dados.constData(), size_t(dados.size()), resumo, &tamanho, EVP_sha1(), nullptr) != 1)
        return {};
    return QByteArray(reinterpret_cast<const char *>(resumo), int(tamanho));
}

// Runs one cipher over `entrada`; false on any failure (a wrong key shows up
// here as bad padding).
bool cifra(const EVP_CIPHER *algoritmo, bool cifrar, const unsigned char *chave, const unsigned char *iv,
           bool comPreenchimento, const QByteArray &entrada, QByteArray &saida) {
    Contexto contexto(EVP_CIPHER_CTX_new());
    if (!contexto || EVP_CipherInit_ex(contexto.get(), algoritmo, nullptr, chave, iv, cifrar ? 1 : 0) != 1)
        return false;
    // Padding is a property of the initialised context, so this comes after the init call. It is
    // on by default and must be turned off for the single-block ECB call, which would otherwise
    // give 32 bytes for 16.
    EVP_CIPHER_CTX_set_padding(contexto.get(), comPreenchimento ? 1 : 0);
    // Room for what the update may hold back or add and for the final block. `saida` must not be
    // the same object as `entrada`, whose size and bytes are still needed below.
    saida.resize(entrada.size() + EVP_CIPHER_CTX_block_size(contexto.get()) + 16);
    int escrito = 0, final = 0;
    auto *destino = reinterpret_cast<unsigned char *>(saida.data());
    if (EVP_CipherUpdate(contexto.get(), destino, &escrito,
                         reinterpret_cast<const unsigned char *>(entrada.constData()),
                         int(entrada.size())) != 1 ||
        EVP_CipherFinal_ex(contexto.get(), destino + escrito, &final) != 1) {
        // A failed decryption may already have written plain bytes here, so they are wiped before
        // the buffer is let go.
        OPENSSL_cleanse(saida.data(), size_t(saida.size()));
        saida.clear();
        return false;
    }
    // Cuts the buffer to what was written: 6 bytes encrypted with padding in CBC leave 16.
    saida.resize(escrito + final);
    return true;
}

void defineErro(QString *erro, const QString &motivo) {
    if (erro)
        *erro = motivo;
}

} // namespace

QString Base64_Encode(const QByteArray &dados) {
    return QString::fromLatin1(dados.toBase64());
}

QByteArray Base64_Decode(const QString &texto, bool *ok) {
    const QByteArray ascii = texto.trimmed().toLatin1();
    auto resultado = QByteArray::fromBase64Encoding(ascii, QByteArray::Base64Encoding |
                                                               QByteArray::AbortOnBase64DecodingErrors);
    // The decoder accepts text without its '=' signs, so the length is tested too: "TQ==" passes,
    // "TQ" does not. Empty text counts as valid and gives no bytes.
    const bool valido = resultado.decodingStatus == QByteArray::Base64DecodingStatus::Ok &&
                        ascii.size() % 4 == 0 && !ascii.contains('\n') && !ascii.contains('\r');
    if (ok)
        *ok = valido;
    return valido ? std::move(resultado.decoded) : QByteArray();
}

QByteArray AES128_DeriveKeyFromPassword(const QString &senha) {
    const QByteArray resumo = sha1(utf16le(senha));
    if (resumo.size() != 20)
        return {};
    QByteArray interno(64, '\x36');
    QByteArray externo(64, '\x5C');
    // Only the first 20 of the 64 bytes are changed; the other 44 keep their fill value.
    for (int i = 0; i < resumo.size(); ++i) {
        interno[i] = static_cast<char>(interno[i] ^ resumo[i]);
        externo[i] = static_cast<char>(externo[i] ^ resumo[i]);
    }
    // The two hashes make 40 bytes and the key is the first 16, all from the hash of `interno`.
    QByteArray chave = (sha1(interno) + sha1(externo)).left(16);
    return chave.size() == 16 ? chave : QByteArray();
}

QString CrossLanguageEncrypt(const QString &texto, const QString &senha) {
    if (senha.isEmpty() || texto.isEmpty())
        return {};
    const Segredo chave(AES128_DeriveKeyFromPassword(senha));
    // Only the ciphertext is stored, so the IV has to be one that CrossLanguageDecrypt also uses.
    const unsigned char iv[16] = {};
    QByteArray cifrado;
    if (!cifra(EVP_aes_128_cbc(), true, chave.dados(), iv, true, utf16le(texto), cifrado))
        return {};
    // "abc" is 6 bytes in UTF-16LE, 16 after padding and 24 characters in Base64.
    return Base64_Encode(cifrado);
}

QString CrossLanguageDecrypt(const QString &texto, const QString &senha, QString *erro) {
    // Clears a reason left by an earlier call, since callers tell failure by a filled `erro`.
    defineErro(erro, {});
    if (texto.isEmpty())
        return {};
    if (senha.isEmpty()) {
        defineErro(erro, QStringLiteral("frase secreta vazia"));
        return {};
    }
    bool base64 = false;
    const QByteArray cifrado = Base64_Decode(texto, &base64);
    // Padded CBC output is at least one block and a whole number of 16-byte blocks.
    if (!base64 || cifrado.isEmpty() || cifrado.size() % 16 != 0) {
        defineErro(erro, QStringLiteral("o valor não é um texto cifrado válido"));
        return {};
    }
    const Segredo chave(AES128_DeriveKeyFromPassword(senha));
    const unsigned char iv[16] = {};
    QByteArray claro;
    // A wrong key can by chance leave valid padding; an odd length, which UTF-16 cannot have, is
    // one more sign of it, and the decoder's error below another.
    if (!cifra(EVP_aes_128_cbc(), false, chave.dados(), iv, true, cifrado, claro) || claro.size() % 2 != 0) {
        defineErro(erro, QStringLiteral("frase secreta diferente ou valor danificado"));
        return {};
    }
    QStringDecoder decodificador(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
    // decode() returns a lazy result that is converted on assignment to QString. With `auto` the
    // conversion would come after the wipe below, and hasError() would be asked too early.
    const QString resultado = decodificador.decode(claro);
    OPENSSL_cleanse(claro.data(), size_t(claro.size()));
    if (decodificador.hasError()) {
        defineErro(erro, QStringLiteral("frase secreta diferente ou valor danificado"));
        return {};
    }
    return resultado;
}

QString Decripta_Dados_em_Geral(const QString &texto, QString *erro) {
    defineErro(erro, {});
    if (texto.isEmpty())
        return {};
    bool base64 = false;
    const QByteArray cifrado = Base64_Decode(texto, &base64);
    // No test for whole blocks here: 8-bit CFB gives as many bytes as it takes, so any length is
    // possible.
    if (!base64) {
        defineErro(erro, QStringLiteral("o valor não é um texto cifrado válido"));
        return {};
    }
    QStringEncoder paraAnsi("windows-1252");
    // AES-256 reads 32 bytes from this digest; cifra is not told the length and cannot check it.
    const Segredo chave(Resumo_Haval_256_5(paraAnsi.encode(Frase_Secreta_das_Credenciais_Antigas),
                                           PreenchimentoHaval::Compativel));

    // The older library's default IV: its key's encryption of a zero block.
    const unsigned char zeros[16] = {};
    QByteArray iv;
    if (!cifra(EVP_aes_256_ecb(), true, chave.dados(), nullptr, false,
               QByteArray(reinterpret_cast<const char *>(zeros), 16), iv) ||
        iv.size() != 16) {
        defineErro(erro, QStringLiteral("falha da biblioteca de criptografia"));
        return {};
    }
    QByteArray claro;
    // CFB has no padding to verify, so a failure here comes from the library and not from a
    // different passphrase, hence the other message.
    if (!cifra(EVP_aes_256_cfb8(), false, chave.dados(),
               reinterpret_cast<const unsigned char *>(iv.constData()), false, cifrado, claro)) {
        defineErro(erro, QStringLiteral("falha da biblioteca de criptografia"));
        return {};
    }
    QStringDecoder deAnsi("windows-1252");
    const QString resultado = deAnsi.decode(claro);
    OPENSSL_cleanse(claro.data(), size_t(claro.size()));
    return resultado;
}

// The older value wins whenever it is filled: if it cannot be read, the current one is not tried.
// With both empty, `erro` stays empty and nothing is logged.
QString Decifra_Credencial_de_Proxy(const QString &valorDaChaveAntiga, const QString &valorDaChaveAtual,
                                    const QString &nomeDaCredencial) {
    QString erro;
    QString resultado;
    if (!valorDaChaveAntiga.isEmpty())
        resultado = Decripta_Dados_em_Geral(valorDaChaveAntiga, &erro);
    else if (!valorDaChaveAtual.isEmpty())
        resultado = CrossLanguageDecrypt(valorDaChaveAtual, Frase_Secreta_das_Credenciais_de_Proxy, &erro);
    if (!erro.isEmpty())
        Alimenta_Log(QStringLiteral("Erro: não foi possível ler a credencial de proxy armazenada %1: %2")
                         .arg(nomeDaCredencial, erro));
    return resultado;
}
