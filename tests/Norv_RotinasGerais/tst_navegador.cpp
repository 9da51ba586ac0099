#include "Norv_RotinasGerais/ui/Navegador.h"

#include "comum/NavegadorDeTeste.h"

#include <QtTest>

class TstNavegador : public QObject {
    Q_OBJECT

    std::unique_ptr<NavegadorDeTeste> navegador;

private slots:
    void initTestCase() { navegador = std::make_unique<NavegadorDeTeste>(); }
    void cleanupTestCase() { navegador.reset(); }
    void init() { navegador->abertos.clear(); }

    void enderecos_data() {
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<bool>("abre");
        QTest::addColumn<QString>("aberto");
        QTest::newRow("http") << "http://exemplo.com.br/downloads/Instala_Solvan_ZA.exe" << true
                              << "http://exemplo.com.br/downloads/Instala_Solvan_ZA.exe";
        QTest::newRow("https com consulta")
            << "https://exemplo.com.br/a?b=1&c=d e" << true << "https://exemplo.com.br/a?b=1&c=d%20e";
        QTest::newRow("pasta compartilhada") << "/mnt/atualizacoes/Instala_Solvan_ZA.exe" << true
                                             << "file:///mnt/atualizacoes/Instala_Solvan_ZA.exe";
        QTest::newRow("sem esquema") << "www.exemplo.com.br" << true << "http://www.exemplo.com.br";
        QTest::newRow("brancos nas pontas")
            << "  http://exemplo.com.br/  " << true << "http://exemplo.com.br/";
        QTest::newRow("aspas e ponto e virgula nao viram comando")
            << "http://x.com/\";rm -rf ~;\"" << true << "http://x.com/%22;rm%20-rf%20~;%22";
        QTest::newRow("javascript") << "javascript:alert(1)" << false << "";
        QTest::newRow("mailto") << "mailto:a@b.com" << false << "";
        QTest::newRow("vazio") << "" << false << "";
    }
    void enderecos() {
        QFETCH(QString, endereco);
        QFETCH(bool, abre);
        QFETCH(QString, aberto);
        QCOMPARE(Abre_com_Internet_Explorer(endereco), abre);
        if (abre) {
            QCOMPARE(navegador->abertos.size(), 1);
            QCOMPARE(navegador->abertos.first().toString(QUrl::FullyEncoded), aberto);
        } else {
            QVERIFY(navegador->abertos.isEmpty());
        }
    }
};

QTEST_MAIN(TstNavegador)
#include "tst_navegador.moc"
