/*
 * Checks how the signature verifier is driven: its version is read from the text it prints, the
 * version decides which command-line options are passed, and a verification with an input file
 * missing ends in code -1. The version is an optional pair, empty when the output was not
 * recognised, and the same type feeds both the parsing table and the options table.
 */
#include "Plataforma/Sistema/VerificacaoDeAssinatura.h"
#include "comum/AmbienteDeTeste.h"

#include <QtTest>

using namespace Plataforma;

using Versao = std::optional<std::pair<int, int>>;
// Columns and QFETCH carry values through QVariant, so the type must be registered. The alias is
// needed because the macro takes one argument and the comma inside the pair would split it.
Q_DECLARE_METATYPE(Versao)

class TstVerificacaoDeAssinatura : public QObject {
    Q_OBJECT

private slots:
    void versaoDoVerificador_data() {
        QTest::addColumn<QString>("saida");
        QTest::addColumn<Versao>("versao");
        QTest::newRow("2.5 do Debian 12") << "osslsigncode 2.5, using:\n\tOpenSSL 3.0.7 1 Nov 2022\n"
                                          << Versao(std::pair(2, 5));
        QTest::newRow("2.9") << "osslsigncode 2.9, using:\n" << Versao(std::pair(2, 9));
        // The minor number is a whole number, not a decimal fraction or a single digit: 2.10 must
        // give (2, 10), which ranks after 2.9.
        QTest::newRow("2.10") << "osslsigncode 2.10, using:\n" << Versao(std::pair(2, 10));
        QTest::newRow("outra coisa") << "Failed to open file: --version\n" << Versao();
        QTest::newRow("nada") << "" << Versao();
    }
    void versaoDoVerificador() {
        QFETCH(QString, saida);
        QFETCH(Versao, versao);
        QCOMPARE(versaoDoOsslsigncode(saida), versao);
    }

    // What each version lacks is left out only where the version does not do
    // what the option switches off; an unknown version gets everything.
    void argumentos_data() {
        QTest::addColumn<Versao>("versao");
        QTest::addColumn<QStringList>("opcoes");
        const QString ts = QStringLiteral("-ignore-timestamp");
        const QString cdp = QStringLiteral("-ignore-cdp");
        const QString crl = QStringLiteral("-ignore-crl");
        QTest::newRow("2.3") << Versao(std::pair(2, 3)) << QStringList();
        QTest::newRow("2.5") << Versao(std::pair(2, 5)) << QStringList{ts};
        QTest::newRow("2.7") << Versao(std::pair(2, 7)) << QStringList{ts};
        QTest::newRow("2.8") << Versao(std::pair(2, 8)) << QStringList{ts, cdp};
        QTest::newRow("2.9") << Versao(std::pair(2, 9)) << QStringList{ts, cdp, crl};
        // The minor number is 0 here, so a comparison that ignored the major number would drop all
        // three options.
        QTest::newRow("3.0") << Versao(std::pair(3, 0)) << QStringList{ts, cdp, crl};
        QTest::newRow("desconhecida") << Versao() << QStringList{ts, cdp, crl};
    }
    void argumentos() {
        QFETCH(Versao, versao);
        QFETCH(QStringList, opcoes);
        // The path holds a blank to show that it travels as one list element, without quotes.
        const QStringList base{QStringLiteral("verify"), QStringLiteral("-in"), QStringLiteral("/x/a b.exe"),
                               QStringLiteral("-CAfile"), QStringLiteral("/etc/ca.pem")};
        QCOMPARE(argumentosDeVerificacao(versao, QStringLiteral("/x/a b.exe"),
                                         {QStringLiteral("/etc/ca.pem"), {}}),
                 base + opcoes);
        // The leaf hash goes after the version's options; an empty hash, as in the call above,
        // adds neither the option nor a value.
        const QStringList pino{QStringLiteral("-require-leaf-hash"), QStringLiteral("sha256:00ff")};
        QCOMPARE(argumentosDeVerificacao(versao, QStringLiteral("/x/a b.exe"),
                                         {QStringLiteral("/etc/ca.pem"), QStringLiteral("sha256:00ff")}),
                 base + opcoes + pino);
    }

    void semArquivoNaoHaVerificacao() {
        QTemporaryDir pasta;
        const QString ca = pasta.filePath(QStringLiteral("ca.pem"));
        gravaArquivo(ca, "-----BEGIN CERTIFICATE-----\n-----END CERTIFICATE-----\n");
        // The certificate file exists here, so only the missing program can give -1; the next call
        // swaps the roles.
        QCOMPARE(verificaAssinatura(pasta.filePath(QStringLiteral("nao_existe.exe")), {ca, {}}).codigo, -1);
        QCOMPARE(verificaAssinatura(dadoDeTeste(QStringLiteral("versao/pe_com_versao.exe")),
                                    {pasta.filePath(QStringLiteral("nao_existe.pem")), {}})
                     .codigo,
                 -1);
    }
};

QTEST_GUILESS_MAIN(TstVerificacaoDeAssinatura)
#include "tst_verificacaodeassinatura.moc"
