/*
 * Exercises the hand-over of web addresses and local paths to xdg-open, including what is refused
 * and what gets logged. Each test sets up an AbridorDeTeste before making its call, so that the
 * hand-over can be read back, and collects the verdicts that arrive through the callback. The
 * temporary settings folder and the NavegadorDeTeste live for the whole run, while init() empties
 * their records between tests. Verdicts and log lines can arrive late, hence the QTRY_
 * comparisons.
 */
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/ui/Navegador.h"

#include "comum/AbridorDeTeste.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/NavegadorDeTeste.h"

#include <QElapsedTimer>
#include <QtTest>

class TstNavegador : public QObject {
    Q_OBJECT

    std::unique_ptr<NavegadorDeTeste> navegador;
    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;

    // Reads the file again at each call, so a comparison that is retried can see a line written in
    // the meantime.
    QStringList log() const { return textosDoArquivoDeLog(pasta->arquivo("SOLVAN_LOG.LOG")); }

private slots:
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        navegador = std::make_unique<NavegadorDeTeste>();
    }
    void cleanupTestCase() {
        navegador.reset();
        pasta.reset();
    }
    // QtTest calls this before each data row too, so a row's exact comparison with the log does
    // not see the line of the row before.
    void init() {
        navegador->abertos.clear();
        QFile::remove(pasta->arquivo("SOLVAN_LOG.LOG"));
    }

    // Only web addresses reach the browser; every other kind (a setting any
    // user of the shared folder may have changed) is refused and logged.
    void enderecos_data() {
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<QString>("aberto"); // empty: refused
        QTest::newRow("http") << "http://exemplo.com.br/downloads/Instala_Solvan_ZA.exe"
                              << "http://exemplo.com.br/downloads/Instala_Solvan_ZA.exe";
        QTest::newRow("https com consulta") << "https://exemplo.com.br/a?b=1&c=d e"
                                            << "https://exemplo.com.br/a?b=1&c=d%20e";
        QTest::newRow("esquema em maiúsculas") << "HTTPS://exemplo.com.br/"
                                               << "https://exemplo.com.br/";
        QTest::newRow("sem esquema") << "www.exemplo.com.br"
                                     << "http://www.exemplo.com.br";
        QTest::newRow("brancos nas pontas") << "  http://exemplo.com.br/  "
                                            << "http://exemplo.com.br/";
        // The quote turns into %22 and the spaces into %20; the semicolons stay, as they are legal
        // in a path.
        QTest::newRow("aspas e ponto e virgula nao viram comando") << "http://x.com/\";rm -rf ~;\""
                                                                   << "http://x.com/%22;rm%20-rf%20~;%22";
        QTest::newRow("caminho da máquina") << "/mnt/atualizacoes/Instala_Solvan_ZA.exe"
                                            << "";
        QTest::newRow("file") << "file:///etc/shadow"
                              << "";
        QTest::newRow("file em maiúsculas") << "FILE:///home/fulano/.ssh/id_rsa"
                                            << "";
        QTest::newRow("ftp") << "ftp://exemplo.com.br/Instala_Solvan_ZA.exe"
                             << "";
        QTest::newRow("smb") << "smb://servidor/atualizacoes/Instala_Solvan_ZA.exe"
                             << "";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "";
        QTest::newRow("mailto") << "mailto:a@b.com"
                                << "";
        // With a single slash the address has the http scheme but no host, so a test of the scheme
        // alone would let it pass.
        QTest::newRow("http sem servidor") << "http:/etc/shadow"
                                           << "";
        QTest::newRow("vazio") << ""
                               << "";
    }
    void enderecos() {
        QFETCH(QString, endereco);
        QFETCH(QString, aberto);
        AbridorDeTeste abridor;
        QList<bool> vereditos;
        // The return value already tells acceptance or refusal, and the callback must repeat that
        // answer, also for a refused address.
        QCOMPARE(Abre_com_Internet_Explorer(endereco, [&](bool abriu) { vereditos.append(abriu); }),
                 !aberto.isEmpty());
        QTRY_COMPARE(vereditos, QList<bool>{!aberto.isEmpty()});
        QCOMPARE(abridor.abertos(), aberto.isEmpty() ? QStringList() : QStringList{aberto});
        if (!aberto.isEmpty())
            QVERIFY(log().isEmpty());
        else
            QCOMPARE(log(),
                     QStringList{"Erro: o endereço \"" + endereco.trimmed() +
                                 "\" não foi aberto no navegador: só endereços http e https são abertos"});
        QVERIFY(navegador->abertos.isEmpty());
    }

    // The program's own files and folders open by their path, as one
    // argument of xdg-open, whose exit status tells whether anything took
    // them; a path that is not absolute is never handed over.
    void arquivosDaMaquina_data() {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<int>("saida"); // of xdg-open; -1: there is none
        QTest::addColumn<bool>("abriu");
        QTest::newRow("aberto") << "/opt/Solvan ZA/ajuda/index.html" << 0 << true;
        QTest::newRow("nenhum aplicativo") << "/opt/Solvan ZA/ajuda/index.html" << 3 << false;
        QTest::newRow("sem xdg-open") << "/opt/Solvan ZA/ajuda/index.html" << -1 << false;
        QTest::newRow("relativo") << "ajuda/index.html" << 0 << false;
        // Does not start with a slash, so it is refused before xdg-open could read it as an option
        // of its own.
        QTest::newRow("opção") << "--help" << 0 << false;
    }
    void arquivosDaMaquina() {
        QFETCH(QString, caminho);
        QFETCH(int, saida);
        QFETCH(bool, abriu);
        // A saida of -1 is a marker and not a status: max() turns it into 0 and the type Ausente
        // carries the meaning.
        AbridorDeTeste abridor(std::max(saida, 0),
                               saida < 0 ? AbridorDeTeste::Tipo::Ausente : AbridorDeTeste::Tipo::Presente);
        QList<bool> vereditos;
        Abre_Arquivo_da_Maquina(caminho, [&](bool aberto) { vereditos.append(aberto); });
        // Handed over and opened are different things: with status 3 the path reaches xdg-open, so
        // entregue is true, yet the verdict is false.
        const bool entregue = caminho.startsWith(u'/') && saida >= 0;
        if (entregue)
            QTRY_COMPARE(abridor.abertos(), QStringList{caminho});
        QTRY_COMPARE(vereditos, QList<bool>{abriu});
        // Leaves time for a second, wrong verdict to arrive before the count is checked.
        QTest::qWait(50);
        QCOMPARE(vereditos.size(), 1);
        QCOMPARE(abridor.abertos().size(), entregue ? 1 : 0);
        QVERIFY(navegador->abertos.isEmpty());
    }

    // An opener that waits for the browser it started has opened the
    // address: the verdict comes when the wait is over, once, and what it
    // says later is only logged.
    void abridorQueEspera() {
        AbridorDeTeste abridor(3, AbridorDeTeste::Tipo::Presente, 1);
        QList<bool> vereditos;
        QElapsedTimer relogio;
        relogio.start();
        // The 200 limits the wait. The opener is still running when it ends, so the verdict is
        // true although the exit code will be 3.
        Abre_com_Internet_Explorer(
            "http://127.0.0.1:9/pagina", [&](bool abriu) { vereditos.append(abriu); }, 200);
        QTRY_COMPARE(vereditos, QList<bool>{true});
        QVERIFY(relogio.elapsed() < 900);
        // Code 3 arrives after the verdict; waiting for its log line also keeps vereditos alive
        // while the callback could still refer to it.
        QTRY_COMPARE_WITH_TIMEOUT(log().size(), 1, 3000);
        QVERIFY(log().constFirst().contains("o xdg-open terminou com o código 3"));
        QCOMPARE(vereditos, QList<bool>{true});
    }
};

QTEST_MAIN(TstNavegador)
#include "tst_navegador.moc"
