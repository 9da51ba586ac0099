/*
 * Checks how the window size and the other local settings are calculated, read and written. The
 * first tests feed plain values to the size functions, with no file involved. The rest each build
 * a temporary settings folder, which the read and write calls then use without being given a path.
 * Apart from the window size, which is passed and returned as a value, the settings travel through
 * global strings, so tests that depend on them set them first.
 */
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Principal/Configuracoes.h"
#include "Principal/ConfiguracoesLocais.h"
#include "comum/AmbienteDeTeste.h"

#include <QDir>
#include <QtTest>

// Lets the struct be a test data column and be fetched by QFETCH. The macro specializes a Qt
// template, so it has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(TamanhoDaJanela)

namespace {
// The fallback handed to the functions under test: not maximized, 1002 wide, 690 high, the same
// size expected at 96 ppi.
const TamanhoDaJanela Padrao{false, 1002, 690};
const QString Locais = QStringLiteral("ConfiguracoesLocais");
} // namespace

class TstConfiguracoesLocais : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }

    void tamanhoPadrao_data() {
        QTest::addColumn<double>("ppi");
        QTest::addColumn<int>("largura");
        QTest::addColumn<int>("altura");
        QTest::newRow("96") << 96.0 << 1002 << 690;
        // The scale is ppi / 96, here 1.25: 1002 gives 1252.5 and 690 gives 862.5. Both must end
        // on the lower integer; rounding with qRound would give 1253 and 863.
        QTest::newRow("120") << 120.0 << 1252 << 862;
        QTest::newRow("144") << 144.0 << 1503 << 1035;
    }
    void tamanhoPadrao() {
        QFETCH(double, ppi);
        const TamanhoDaJanela tamanho = Tamanho_Padrao_da_Janela(ppi);
        QVERIFY(!tamanho.maximizada);
        QTEST(tamanho.largura, "largura");
        QTEST(tamanho.altura, "altura");
    }

    void calculo_data() {
        QTest::addColumn<QString>("lembrar");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<TamanhoDaJanela>("esperado");
        QTest::newRow("lembrado") << "true"
                                  << "1280"
                                  << "800" << TamanhoDaJanela{false, 1280, 800};
        // A maximized window still carries a usable size, taken from the fallback.
        QTest::newRow("maximizada") << "true"
                                    << "maximizado"
                                    << "maximizado" << TamanhoDaJanela{true, 1002, 690};
        // Both values must be the word for the window to count as maximized. With one alone, that
        // dimension takes the fallback and the other keeps its own number, 700.
        QTest::newRow("so a largura maximizada") << "true"
                                                 << "maximizado"
                                                 << "700" << TamanhoDaJanela{false, 1002, 700};
        QTest::newRow("faltando") << "true"
                                  << ""
                                  << "" << Padrao;
        // "12a" is rejected whole, not read as 12.
        QTest::newRow("nao numericos") << "true"
                                       << "largo"
                                       << "12a" << Padrao;
        QTest::newRow("zero e negativo") << "true"
                                         << "0"
                                         << "-600" << Padrao;
        QTest::newRow("nao lembrar") << "false"
                                     << "1280"
                                     << "800" << Padrao;
        // The comparison is case-sensitive: only the lower-case "true" makes the stored 1280 x 800
        // count.
        QTest::newRow("True em outra caixa nao lembra") << "True"
                                                        << "1280"
                                                        << "800" << Padrao;
    }
    void calculo() {
        QFETCH(QString, lembrar);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(TamanhoDaJanela, esperado);
        QCOMPARE(Calcula_Tamanho_da_Janela(lembrar, x, y, Padrao), esperado);
    }

    void pastaVaziaDaOsPadroesSemCriarArquivo() {
        PastaDeConfiguracoesTemporaria pasta;
        // Junk goes in first, so the defaults compared below can only come from the read and not
        // from an earlier test.
        AtualizacaoAutomaticas_de_Configuracoes = LembrarTamanhoDaJanela = QStringLiteral("lixo");
        Imprimir_com_modo_alternativo = Ultimo_Servidor_de_Configuracoes_Valido = QStringLiteral("lixo");
        QCOMPARE(Le_Configuracoes_Locais(Padrao), Padrao);
        QCOMPARE(AtualizacaoAutomaticas_de_Configuracoes, QStringLiteral("false"));
        QCOMPARE(LembrarTamanhoDaJanela, QStringLiteral("true"));
        QCOMPARE(Imprimir_com_modo_alternativo, QStringLiteral("false"));
        QCOMPARE(Ultimo_Servidor_de_Configuracoes_Valido, QString());
        QVERIFY(QDir(pasta.caminho()).isEmpty());
    }

    void arquivoDoWindows() {
        PastaDeConfiguracoesTemporaria pasta;
        // The name is in capitals here and in lower case in the writing test, so on a
        // case-sensitive file system the read must find either spelling.
        QVERIFY(QFile::copy(dadoDeTeste(QStringLiteral("configuracoes/windows/LOCAL.CFG")),
                            pasta.arquivo(QStringLiteral("LOCAL.CFG"))));
        // The parentheses keep the macro from splitting its arguments at the commas inside the
        // braces.
        QCOMPARE(Le_Configuracoes_Locais(Padrao), (TamanhoDaJanela{false, 1280, 800}));
        QCOMPARE(Imprimir_com_modo_alternativo, QStringLiteral("true"));
        QCOMPARE(Ultimo_Servidor_de_Configuracoes_Valido, QStringLiteral("/mnt/servidor/configurações"));
    }

    void gravacao_data() {
        QTest::addColumn<TamanhoDaJanela>("atual");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::newRow("normal") << TamanhoDaJanela{false, 1100, 720} << "1100"
                                << "720";
        QTest::newRow("maximizada") << TamanhoDaJanela{true, 1920, 1040} << "maximizado"
                                    << "maximizado";
    }
    void gravacao() {
        QFETCH(TamanhoDaJanela, atual);
        PastaDeConfiguracoesTemporaria pasta;
        const QString caminho = pasta.arquivo(QStringLiteral("local.cfg"));
        // A key the program does not know, in the same section, must survive: the write updates
        // the file instead of replacing it.
        gravaArquivo(caminho, "[ConfiguracoesLocais]\r\nOutraChave=mantida\r\n");
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("true");
        LembrarTamanhoDaJanela = QStringLiteral("true");
        Imprimir_com_modo_alternativo = QStringLiteral("false");
        Ultimo_Servidor_de_Configuracoes_Valido = QStringLiteral("/mnt/configurações");
        QVERIFY(Grava_Configuracoes_Locais(atual));

        const Plataforma::ArquivoIni ini(caminho);
        QCOMPARE(ini.ReadString(Locais, QStringLiteral("OutraChave"), {}), QStringLiteral("mantida"));
        QCOMPARE(ini.ReadString(Locais, QStringLiteral("AtualizacaoAutomaticas_de_Configuracoes"), {}),
                 QStringLiteral("true"));
        QCOMPARE(ini.ReadString(Locais, QStringLiteral("Ultimo_Servidor_de_Configuracoes_Valido"), {}),
                 QStringLiteral("/mnt/configurações"));
        QTEST(ini.ReadString(Locais, QStringLiteral("ResolucaoX"), {}), "x");
        QTEST(ini.ReadString(Locais, QStringLiteral("ResolucaoY"), {}), "y");
        // Only the flag is compared, because a maximized window stores the word in place of 1920 x
        // 1040 and reads back with the fallback's size.
        QCOMPARE(Le_Configuracoes_Locais(Padrao).maximizada, atual.maximizada);
    }

    void falhaAoGravarVaiParaOLog() {
        PastaDeConfiguracoesTemporaria pasta;
        // A folder occupying the file's name makes the write fail whatever the user's permissions
        // are.
        QVERIFY(QDir(pasta.caminho()).mkdir(QStringLiteral("local.cfg")));
        QVERIFY(!Grava_Configuracoes_Locais(Padrao));
        QVERIFY(leArquivo(pasta.arquivo(QStringLiteral("SOLVAN_LOG.LOG"))).contains("Erro: "));
    }
};

QTEST_GUILESS_MAIN(TstConfiguracoesLocais)
#include "tst_configuracoeslocais.moc"
