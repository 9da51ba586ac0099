/*
 * Checks the two ciphers behind stored proxy credentials: AES-128-CBC keyed through SHA-1, and an
 * older AES-256-CFB8 form keyed by a HAVAL digest. Fixed vectors pin key derivation, digest and
 * ciphertext separately, so a failure points at the layer that changed. The older reader and the
 * function that chooses between the two forms receive no passphrase argument, so the global
 * passphrases have to be set before those tests run. Unreadable input is expected to come back as
 * an empty string, with the reason in an error text or in the log.
 */
#include "Norv_RotinasGerais/CriptografiaDeCredenciais.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/ResumoHaval.h"
#include "comum/AmbienteDeTeste.h"

#include <QtTest>

namespace {
// The two adjacent literals form one string, with nothing inserted where the source line breaks.
// It is also the third key vector below, so changing a character invalidates that key and the
// stored forms built on it.
const QString FraseDoProxy =
    QStringLiteral("Tq5Zr8Mv2Xb7Ks4Lw1Jd6Hn9Gy3Pc0Fu5Ve8Ri2Oa7Sm4Bt1Qx6Ez9Wk3Ny0Dl5Cg8Ah2Ip7Uj4Yo1Rs6"
                   "Kf9Vm3Xe0Lb5Tq8Zn2Gw7Pd4Hc1Ju6Fy9Sk3Mo0Ea5Wr8Qp");
// The characters themselves, blanks included, are the HAVAL input (see formaAntiga, which hashes
// toLatin1()). The text is not parsed as hexadecimal, so tidying the spacing would change the key.
const QString FraseAntiga = QStringLiteral("ab 3d 9a 1b d3 a8 bd 2a 8d b1 da 3b 9d a2 b8 d1 ad 3a b9 d8");
} // namespace

// Most cases come in pairs: a _data slot fills a table, and the slot of the same name runs once
// per row, fetching columns by name. A column renamed in one slot must be renamed in the other,
// since QFETCH looks it up at run time.
class TstCriptografiaDeCredenciais : public QObject {
    Q_OBJECT

private slots:
    // The build may be configured with other passphrases; these cases pin
    // the values existing installations used.
    void initTestCase() {
        // Qt Test calls initTestCase once, before the first case, so these assignments hold for
        // the whole run. A test that changes one of them has to put it back.
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        Frase_Secreta_das_Credenciais_de_Proxy = FraseDoProxy;
        Frase_Secreta_das_Credenciais_Antigas = FraseAntiga;
    }

    // Expected keys computed apart from this code, with the openssl command
    // line (bash):
    //   h=$(printf '%s' "$frase" | iconv -f UTF-8 -t UTF-16LE | openssl dgst -sha1 -binary | xxd -p -c 64)
    //   pad=""; for i in $(seq 0 63); do b=0; [ $i -lt 20 ] && b=$((16#${h:2*i:2}));
    //           pad+=$(printf '%02x' $((b ^ 0x36))); done
    //   printf '%s' "$pad" | xxd -r -p | openssl dgst -sha1 -binary | xxd -p -c 64 | cut -c1-32
    void derivacaoDaChave_data() {
        // In the recipe above, SHA-1 gives 20 bytes, which are XORed into the start of a 64-byte
        // block of 0x36. That block is hashed again and the first 16 bytes become the key. For
        // "segredo", 7 characters give 14 bytes of UTF-16LE to the first hash.
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QByteArray>("chave");
        QTest::newRow("curta") << QStringLiteral("segredo") << QByteArray("0dce2dfca6c6882142f69c3affa3775e");
        // Letters outside ASCII show that the passphrase is hashed as UTF-16LE and not as UTF-8 or
        // a local code page; for plain ASCII a wrong 8-bit choice would be less telling.
        QTest::newRow("acentos") << QStringLiteral("Çedilha ã")
                                 << QByteArray("138e2285050992a40385b2042c4896dd");
        QTest::newRow("padrão do proxy") << FraseDoProxy << QByteArray("4f9fb7fdfe885d816b07e5929f1ceb73");
    }
    void derivacaoDaChave() {
        QFETCH(QString, frase);
        QFETCH(QByteArray, chave);
        QCOMPARE(AES128_DeriveKeyFromPassword(frase).toHex(), chave);
    }

    // The same key, then:
    //   printf '%s' "$texto" | iconv -f UTF-8 -t UTF-16LE |
    //       openssl enc -aes-128-cbc -K $chave -iv 00000000000000000000000000000000 | base64 -w0
    void formaArmazenada_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("armazenado");
        // 7 characters are 14 bytes, padded by 2 to one 16-byte block, which is 24 characters of
        // Base64. The row after it has 10 characters, so 20 bytes padded to 32, which is 44
        // characters.
        QTest::newRow("usuário") << QStringLiteral("usuario") << QStringLiteral("/Axxh4q1ia5H0+2Lnn+Dkw==");
        QTest::newRow("8 caracteres: dois blocos")
            << QStringLiteral("Senha@2024") << QStringLiteral("k6kUBiGmnit1QYfiA+4oI4rZ9VTS7LfE601IB4A1Txc=");
        QTest::newRow("acentos") << QStringLiteral("João Ñuñez çãé")
                                 << QStringLiteral("5dwx84Ty+TsCUWql5+PopUt0fZpMcbd0D7zLCkITBk8=");
    }
    void formaArmazenada() {
        QFETCH(QString, texto);
        QFETCH(QString, armazenado);
        // The IV is fixed, so equal text and passphrase give equal ciphertext and the stored form
        // can be compared literally. Decrypting the expected value, and not the one just produced,
        // keeps the reader checked against existing data as well.
        QCOMPARE(CrossLanguageEncrypt(texto, FraseDoProxy), armazenado);
        QCOMPARE(CrossLanguageDecrypt(armazenado, FraseDoProxy), texto);
    }

    void tamanhoDoTextoCifrado_data() {
        QTest::addColumn<int>("caracteres");
        QTest::addColumn<int>("base64");
        // Sizes follow from 2 bytes per character, then padding that adds at least one byte. 7
        // characters are 14 bytes and fit one block; 8 are exactly 16, so a whole block of padding
        // follows: 32 bytes, or 44 in Base64. 16 characters give 32 + 16 = 48 bytes, or 64.
        QTest::newRow("1") << 1 << 24;
        QTest::newRow("7") << 7 << 24;
        QTest::newRow("8") << 8 << 44;
        QTest::newRow("16") << 16 << 64;
    }
    void tamanhoDoTextoCifrado() {
        QFETCH(int, caracteres);
        QFETCH(int, base64);
        QCOMPARE(CrossLanguageEncrypt(QString(caracteres, QLatin1Char('x')), FraseDoProxy).size(), base64);
    }

    void idaEVolta_data() {
        QTest::addColumn<QString>("texto");
        QTest::newRow("acentuada") << QStringLiteral("ação, pêssego, Ângela, über");
        // The last character lies outside the Basic Multilingual Plane and takes two UTF-16 units,
        // so a conversion through an 8-bit code page or unit by unit would lose it.
        QTest::newRow("fora do Latin-1") << QStringLiteral("Łódź € 日本 😀");
        QTest::newRow("brancos") << QStringLiteral("  espaços  ");
    }
    void idaEVolta() {
        QFETCH(QString, texto);
        const QString cifrado = CrossLanguageEncrypt(texto, QStringLiteral("outra frase"));
        // Separates a failed encryption, which yields an empty string, from a failed decryption in
        // the next check.
        QVERIFY(!cifrado.isEmpty());
        QCOMPARE(CrossLanguageDecrypt(cifrado, QStringLiteral("outra frase")), texto);
    }

    void vazios() {
        // Empty text stays empty and does not become a block of pure padding, so an unset
        // credential is stored as nothing. An empty passphrase also gives an empty result, in both
        // directions, even when the ciphertext is readable with the right one.
        QCOMPARE(CrossLanguageEncrypt(QString(), FraseDoProxy), QString());
        QCOMPARE(CrossLanguageDecrypt(QString(), FraseDoProxy), QString());
        QCOMPARE(CrossLanguageEncrypt(QStringLiteral("x"), QString()), QString());
        QCOMPARE(CrossLanguageDecrypt(QStringLiteral("/Axxh4q1ia5H0+2Lnn+Dkw=="), QString()), QString());
    }

    void ilegiveisDaoVazioComMotivo_data() {
        QTest::addColumn<QString>("armazenado");
        QTest::addColumn<QString>("frase");
        // With the wrong key the blocks decrypt to noise whose last bytes are not valid padding.
        // CBC has no integrity check of its own, so the padding is what reveals the error here.
        QTest::newRow("outra frase") << QStringLiteral("k6kUBiGmnit1QYfiA+4oI4rZ9VTS7LfE601IB4A1Txc=")
                                     << QStringLiteral("errada");
        QTest::newRow("não é Base64") << QStringLiteral("isto não é base64!") << FraseDoProxy;
        // The same 16 bytes as the "usuário" vector, but without the closing "==": the decoder
        // demands complete groups of four.
        QTest::newRow("sem preenchimento") << QStringLiteral("/Axxh4q1ia5H0+2Lnn+Dkw") << FraseDoProxy;
        // 20 characters are well-formed Base64 for 15 bytes, so this passes the decoder and has to
        // be refused for not being a multiple of 16.
        QTest::newRow("bloco incompleto") << QStringLiteral("/Axxh4q1ia5H0+2Lnn+D") << FraseDoProxy;
        // The first of the two blocks of the "Senha@2024" vector. It decrypts to "Senha@20" with
        // no padding after it; the last byte is 0x00, the high half of "0", which is no valid
        // padding length.
        QTest::newRow("truncado num bloco") << QStringLiteral("k6kUBiGmnit1QYfiA+4oIw==") << FraseDoProxy;
    }
    void ilegiveisDaoVazioComMotivo() {
        QFETCH(QString, armazenado);
        QFETCH(QString, frase);
        QString erro;
        QCOMPARE(CrossLanguageDecrypt(armazenado, frase, &erro), QString());
        QVERIFY(!erro.isEmpty());
        // The reason may end up in a log, so it must not quote the stored ciphertext.
        QVERIFY(!erro.contains(armazenado));
    }

    // Published HAVAL-256/5 vectors (the algorithm's own padding), and the
    // self-test vectors of the library that keyed the older credentials,
    // which pads with 0x80.
    void haval_data() {
        QTest::addColumn<QByteArray>("mensagem");
        QTest::addColumn<bool>("publicado");
        QTest::addColumn<QByteArray>("resumo");
        QTest::newRow("vazia") << QByteArray() << true
                               << QByteArray(
                                      "be417bb4dd5cfb76c7126f4f8eeb1553a449039307b1a3cd451dbfdc0fbbe330");
        QTest::newRow("a") << QByteArray("a") << true
                           << QByteArray("de8fd5ee72a5e4265af0a756f4e1a1f65c9b2b2f47cf17ecf0d1b88679a3e22f");
        QTest::newRow("HAVAL") << QByteArray("HAVAL") << true
                               << QByteArray(
                                      "153d2c81cd3c24249ab7cd476934287af845af37f53f51f5c7e2be99ba28443f");
        QTest::newRow("alfabeto") << QByteArray("abcdefghijklmnopqrstuvwxyz") << true
                                  << QByteArray(
                                         "c9c7d8afa159fd9e965cb83ff5ee6f58aeda352c0eff005548153a61551c38ee");
        QTest::newRow("raposa") << QByteArray("The quick brown fox jumps over the lazy dog") << true
                                << QByteArray(
                                       "b89c551cdfe2e06dbd4cea2be1bc7d557416c58ebb4d07cbc94e49f710c55be4");
        // The same 26 bytes as the "alfabeto" row above, with a different digest: the first
        // padding byte alone separates the two variants.
        QTest::newRow("alfabeto, 0x80")
            << QByteArray("abcdefghijklmnopqrstuvwxyz") << false
            << QByteArray("1a1dc8099bdaa7f35b4da4e805f1a28fee909d8dee920198185cbcaed8a10a8d");
        QTest::newRow("alfanumérico, 0x80")
            << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") << false
            << QByteArray("c5647fc6c1877fff96742f27e9266b6874894f41a08f5913033d9d532aeddb39");
    }
    void haval() {
        QFETCH(QByteArray, mensagem);
        QFETCH(bool, publicado);
        QFETCH(QByteArray, resumo);
        const auto preenchimento = publicado ? PreenchimentoHaval::Publicado : PreenchimentoHaval::Compativel;
        QCOMPARE(Resumo_Haval_256_5(mensagem, preenchimento).toHex(), resumo);
    }

    // Padding that spills into a second block, and messages of several blocks.
    void havalEmVariosBlocos() {
        // HAVAL works on 128-byte blocks, and its tail takes 10 bytes after at least one padding
        // byte. 117 + 1 + 10 = 128 still fits one block, while 118 needs a second, so the pair
        // straddles the boundary.
        const QByteArray bloco(128, 'q');
        QCOMPARE(Resumo_Haval_256_5(bloco + bloco, PreenchimentoHaval::Publicado).size(), 32);
        QVERIFY(Resumo_Haval_256_5(QByteArray(117, 'x'), PreenchimentoHaval::Publicado) !=
                Resumo_Haval_256_5(QByteArray(118, 'x'), PreenchimentoHaval::Publicado));
    }

    // Key: the HAVAL above (0x80 padding) of the passphrase's bytes,
    // 510a8a636c3339d6713aec36f690a6ec247e0832b4f447cffc684e94cdb79e50. Then,
    // with the openssl command line:
    //   IV=$(head -c 16 /dev/zero | openssl enc -aes-256-ecb -K $K -nopad | xxd -p -c 64)
    //     -> 4dc4f2d06c7fe43f07eeaccf086651de
    //   printf '%s' "$texto" | iconv -f UTF-8 -t WINDOWS-1252 |
    //       openssl enc -aes-256-cfb8 -K $K -iv $IV | base64 -w0
    void formaAntiga_data() {
        QTest::addColumn<QString>("armazenado");
        QTest::addColumn<QString>("texto");
        // CFB with 8-bit feedback adds no padding, so the ciphertext is as long as the text: 9
        // characters in Windows-1252 are 9 bytes, or 12 in Base64. The accented row has 11
        // characters, 11 bytes and hence one "=".
        QTest::newRow("usuário") << QStringLiteral("Al6fZ6BcT4pJ") << QStringLiteral("proxyuser");
        QTest::newRow("acentos") << QStringLiteral("Mf9MStFZNYa8rLQ=") << QStringLiteral("Conceição#1");
    }
    void formaAntiga() {
        QFETCH(QString, armazenado);
        QFETCH(QString, texto);
        // Checking the key first tells a digest failure from a cipher failure.
        QCOMPARE(Resumo_Haval_256_5(FraseAntiga.toLatin1(), PreenchimentoHaval::Compativel).toHex(),
                 QByteArray("510a8a636c3339d6713aec36f690a6ec247e0832b4f447cffc684e94cdb79e50"));
        QCOMPARE(Decripta_Dados_em_Geral(armazenado), texto);
    }

    void fraseSecretaEhConfiguravel() {
        // The global is restored before the check because a failing QVERIFY returns from the
        // function at once, which would leave the wrong passphrase for the cases that follow. CFB
        // has no padding to reject, so the expectation is merely a different text.
        const QString anterior = Frase_Secreta_das_Credenciais_Antigas;
        Frase_Secreta_das_Credenciais_Antigas = QStringLiteral("outra");
        const QString lido = Decripta_Dados_em_Geral(QStringLiteral("Al6fZ6BcT4pJ"));
        Frase_Secreta_das_Credenciais_Antigas = anterior;
        QVERIFY(lido != QStringLiteral("proxyuser"));
    }

    void credencialDoProxy_data() {
        QTest::addColumn<QString>("antiga");
        QTest::addColumn<QString>("atual");
        QTest::addColumn<QString>("lido");
        QTest::addColumn<bool>("registraErro");
        QTest::newRow("vazias") << QString() << QString() << QString() << false;
        QTest::newRow("atual") << QString() << QStringLiteral("/Axxh4q1ia5H0+2Lnn+Dkw==")
                               << QStringLiteral("usuario") << false;
        // When both forms are present, the older one is used.
        QTest::newRow("antiga vence")
            << QStringLiteral("Al6fZ6BcT4pJ") << QStringLiteral("/Axxh4q1ia5H0+2Lnn+Dkw==")
            << QStringLiteral("proxyuser") << false;
        // One changed Base64 digit alters the second byte of the single block, which garbles the
        // whole block on decryption.
        QTest::newRow("atual danificada")
            << QString() << QStringLiteral("/Bxxh4q1ia5H0+2Lnn+Dkw==") << QString() << true;
        // An unreadable older value does not fall back to the current one, although that one is
        // readable here: the result is empty and the error is logged.
        QTest::newRow("antiga danificada")
            << QStringLiteral("%%%") << QStringLiteral("/Axxh4q1ia5H0+2Lnn+Dkw==") << QString() << true;
    }
    void credencialDoProxy() {
        QFETCH(QString, antiga);
        QFETCH(QString, atual);
        QFETCH(QString, lido);
        QFETCH(bool, registraErro);
        // Must exist before the call so that the log is written to a temporary folder, and must
        // outlive the reading of that log.
        PastaDeConfiguracoesTemporaria pasta;
        QCOMPARE(Decifra_Credencial_de_Proxy(antiga, atual, QStringLiteral("Senha_Do_Servidor_Proxy")), lido);
        const QByteArray log = leArquivo(pasta.arquivo(QStringLiteral("SOLVAN_LOG.LOG")));
        QCOMPARE(log.contains("Erro: "), registraErro);
        // These checks are limited to the error rows. In the "vazias" row the current value is
        // empty, and any byte array contains the empty one, so the negative check would fail
        // there.
        if (registraErro) {
            QVERIFY(log.contains("Senha_Do_Servidor_Proxy"));
            QVERIFY(!log.contains(atual.toUtf8()));
        }
    }

    void base64Estrito() {
        bool ok = true;
        // The explicit length 4 is needed because the expected data starts with a zero byte, where
        // a plain C string would end.
        QCOMPARE(Base64_Decode(QStringLiteral("AAECAw=="), &ok), QByteArray("\x00\x01\x02\x03", 4));
        QVERIFY(ok);
        // A line break inside the text and the URL-safe characters "-" and "_" are refused, not
        // skipped or translated.
        Base64_Decode(QStringLiteral("AAEC\nAw=="), &ok);
        QVERIFY(!ok);
        Base64_Decode(QStringLiteral("AA-_"), &ok);
        QVERIFY(!ok);
        QCOMPARE(Base64_Encode(QByteArray("\xff\xfe", 2)), QStringLiteral("//4="));
    }
};

// Starts a QCoreApplication without a GUI, so these tests need no display. The .moc include after
// it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstCriptografiaDeCredenciais)
#include "tst_criptografiadecredenciais.moc"
