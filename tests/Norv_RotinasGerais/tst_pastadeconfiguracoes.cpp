/*
 * Checks how the settings folder is found and kept, and what happens when it is missing. The
 * answer is kept after the first call, so a test that changes NORV_ZA_CONFIG_DIR must then call
 * Esquece_Pasta_de_Configuracoes() before asking again. On a missing folder the main thread ends
 * the program, while a worker thread gets an empty string. The ending cases therefore run in a
 * child process: the same executable, started with an argument that main() recognises.
 */
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "comum/AmbienteDeTeste.h"

#include <QProcess>
#include <QThread>
#include <QtTest>

#include <cstring>

class TstPastaDeConfiguracoes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }

    void pastaTerminaComBarraEFicaGuardada() {
        PastaDeConfiguracoesTemporaria pasta;
        const QString primeira = Descobre_Pasta_de_Configuracoes();
        QCOMPARE(primeira, pasta.caminho());
        QVERIFY(primeira.endsWith(QLatin1Char('/')));
        // A changed variable after the first call has no effect.
        qputenv("NORV_ZA_CONFIG_DIR", "/tmp/outra_pasta_qualquer");
        QCOMPARE(Descobre_Pasta_de_Configuracoes(), primeira);
    }

    void pastaPadraoDaEdicao() {
        const QByteArray anterior = qgetenv("NORV_ZA_CONFIG_DIR");
        qunsetenv("NORV_ZA_CONFIG_DIR");
        Norv_Testes::Esquece_Pasta_de_Configuracoes();
        // Only the path is computed here; a worker thread asks so that a
        // missing /var/lib/Norv_ZA on the test machine ends nothing.
        QString resultado = QStringLiteral("nao perguntado");
        // The starting text of resultado sets an empty answer apart from a thread that never ran.
        // wait() must come before resultado is read.
        QThread *linha = QThread::create([&] { resultado = Descobre_Pasta_de_Configuracoes(); });
        linha->start();
        linha->wait();
        delete linha;
        if (QFileInfo(QStringLiteral("/var/lib/Norv_ZA")).isDir())
            QCOMPARE(resultado, QStringLiteral("/var/lib/Norv_ZA/"));
        else
            QCOMPARE(resultado, QString());
        qputenv("NORV_ZA_CONFIG_DIR", anterior);
        Norv_Testes::Esquece_Pasta_de_Configuracoes();
    }

    void linhaDeTrabalhoNaoEncerraOPrograma() {
        qputenv("NORV_ZA_CONFIG_DIR", "/tmp/pasta_que_nao_existe_solvan");
        Norv_Testes::Esquece_Pasta_de_Configuracoes();
        QString resultado = QStringLiteral("nao perguntado");
        QThread *linha = QThread::create([&] { resultado = Descobre_Pasta_de_Configuracoes(); });
        linha->start();
        linha->wait();
        delete linha;
        QCOMPARE(resultado, QString());
        qunsetenv("NORV_ZA_CONFIG_DIR");
        Norv_Testes::Esquece_Pasta_de_Configuracoes();
    }

    void pastaInexistenteEncerraComAviso() {
        QProcess filho;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("NORV_ZA_CONFIG_DIR"),
                        QStringLiteral("/tmp/pasta_que_nao_existe_solvan"));
        filho.setProcessEnvironment(ambiente);
        filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--pasta-inexistente")});
        QVERIFY(filho.waitForFinished(30000));
        // A normal exit with a nonzero code shows a deliberate ending; a crash would give
        // CrashExit.
        QCOMPARE(filho.exitStatus(), QProcess::NormalExit);
        QVERIFY(filho.exitCode() != 0);
        const QString erro = QString::fromUtf8(filho.readAllStandardError());
        QVERIFY2(
            erro.contains(QStringLiteral("Não foi possível localizar/acessar a pasta de configurações.")),
            qPrintable(erro));
        QVERIFY(erro.contains(QStringLiteral("O aplicativo será encerrado agora.")));
        // The child prints this word right after the call, so its absence shows that the call did
        // not return.
        QVERIFY(!QString::fromUtf8(filho.readAllStandardOutput()).contains(QStringLiteral("continuou")));
    }

    void pastaApagadaDuranteAExecucaoEhPercebida() {
        QProcess filho;
        QTemporaryDir temporaria;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("NORV_ZA_CONFIG_DIR"), temporaria.path() + QStringLiteral("/cfg"));
        filho.setProcessEnvironment(ambiente);
        filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--pasta-apagada")});
        QVERIFY(filho.waitForFinished(30000));
        QVERIFY(filho.exitCode() != 0);
        // The child printed this after its first, successful call, so the nonzero exit code comes
        // from what follows, when the folder has been removed.
        QVERIFY(QString::fromUtf8(filho.readAllStandardOutput()).contains(QStringLiteral("primeira")));
    }

    void nomeDoUsuario() {
        const QString nome = GetUserFromWindows();
        QVERIFY(!nome.isEmpty());
        QVERIFY(!nome.contains(QChar(0)));
    }

    void tempoDeExecucao() {
        const double antes = Program_Uptime_in_Seconds();
        QVERIFY(antes >= 0.0 && antes < 60.0);
        // Slightly over a second, so that the difference reaches 1.0; the upper limit of 5 leaves
        // room for a busy machine.
        QTest::qWait(1100);
        const double depois = Program_Uptime_in_Seconds();
        QVERIFY(depois - antes >= 1.0 && depois - antes < 5.0);
    }
};

// Written out instead of a QTEST_ macro because the two child arguments must be handled before
// qExec(), which would reject them as unknown options.
int main(int argc, char *argv[]) {
    QCoreApplication aplicativo(argc, argv);
    // Needed here because initTestCase() does not run in the child.
    Identificador_da_Edicao = QStringLiteral("solvan_za");
    if (argc > 1 && std::strcmp(argv[1], "--pasta-inexistente") == 0) {
        Descobre_Pasta_de_Configuracoes();
        std::puts("continuou");
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--pasta-apagada") == 0) {
        const QString pasta = qEnvironmentVariable("NORV_ZA_CONFIG_DIR");
        QDir().mkpath(pasta);
        if (Descobre_Pasta_de_Configuracoes().isEmpty())
            return 0;
        std::puts("primeira");
        // stdout is buffered when it goes to a pipe; flushing now keeps the word even if the
        // ending skips the usual flush.
        std::fflush(stdout);
        QDir(pasta).removeRecursively();
        // Expected to end the process; reaching the return 0 below is what the parent sees as
        // failure.
        Descobre_Pasta_de_Configuracoes();
        return 0;
    }
    TstPastaDeConfiguracoes teste;
    return QTest::qExec(&teste, argc, argv);
}
#include "tst_pastadeconfiguracoes.moc"
