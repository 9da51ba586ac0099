#include "Principal/CodigosDeSaida.h"
#include "comum/AmbienteDeTeste.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

// The whole program in test mode, as an unattended trial starts it: a
// smoke test of the start-up, both exam forms, the report pipeline and the
// editor. It runs against a temporary home (the desktop of the test log)
// and configuration folder, and must end by itself.
class TstModoDeTeste : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> casa;
    std::unique_ptr<QTemporaryDir> pasta;

    QString cfg(const QString &nome) const { return pasta->path() + u'/' + nome; }
    QString logDeTeste() const { return casa->path() + QStringLiteral("/Desktop/SOLVAN_TEST_LOG.LOG"); }

    std::unique_ptr<QProcess> inicia(const QStringList &argumentos, const QString &plataforma,
                                     const QByteArray &pausa = "0") {
        auto processo = std::make_unique<QProcess>();
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("HOME", casa->path());
        ambiente.insert("XDG_CONFIG_HOME", casa->path() + "/.config");
        ambiente.insert("XDG_DESKTOP_DIR", casa->path() + "/Desktop");
        ambiente.insert("NORV_ZA_CONFIG_DIR", pasta->path());
        ambiente.insert("SOLVAN_SEMENTE_DO_MODO_DE_TESTE", "2024");
        ambiente.remove("SOLVAN_RESPOSTAS_DE_TESTE");
        if (pausa.isNull())
            ambiente.remove("SOLVAN_PAUSA_DO_MODO_DE_TESTE");
        else
            ambiente.insert("SOLVAN_PAUSA_DO_MODO_DE_TESTE", QString::fromLatin1(pausa));
        QString programa = QStringLiteral(SOLVAN_EXECUTAVEL_PRINCIPAL);
        QStringList lista = argumentos;
        if (plataforma == QLatin1String("xcb")) {
            // No desktop bus under xvfb-run.
            ambiente.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
            lista.prepend(programa);
            lista = QStringList{"-a", "-s", "-screen 0 1366x768x24"} + lista;
            programa = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        }
        ambiente.insert("QT_QPA_PLATFORM", plataforma);
        processo->setProcessEnvironment(ambiente);
        processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processo->start(programa, lista);
        return processo;
    }

private slots:
    void init() {
        casa = std::make_unique<QTemporaryDir>();
        pasta = std::make_unique<QTemporaryDir>();
    }
    void cleanup() {
        pasta.reset();
        casa.reset();
    }

    void rodadas_data() {
        QTest::addColumn<QString>("plataforma");
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<bool>("configuracoesPreparadas");
        QTest::addColumn<int>("rodadas");
        QTest::addColumn<int>("laudosNoMinimo");
        // Answered before the rounds: the legal notice, and on a first start
        // the settings wizard.
        QTest::addColumn<int>("janelasNoInicio");

        QTest::newRow("sem janela, três rodadas, configurações preparadas")
            << "offscreen" << QStringList{"-TESTMODE:3"} << true << 3 << 1 << 1;
        QTest::newRow("sem janela, primeira execução")
            << "offscreen" << QStringList{"-testmode:1"} << false << 1 << 0 << 2;
        QTest::newRow("Xvfb, primeira execução")
            << "xcb" << QStringList{"-TESTMODE:1"} << false << 1 << 0 << 2;
        QTest::newRow("só o mouse") << "offscreen" << QStringList{"-TESTMODE2"} << true << 0 << 0 << 1;
    }

    void rodadas() {
        QFETCH(QString, plataforma);
        QFETCH(QStringList, argumentos);
        QFETCH(int, rodadas);
        QFETCH(int, laudosNoMinimo);
        if (plataforma == QLatin1String("xcb") &&
            QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
            QSKIP("xvfb-run is not installed");
        QFETCH(bool, configuracoesPreparadas);
        if (configuracoesPreparadas)
            QVERIFY(QFile::copy(dadoDeTeste("mododeteste/Solvan_ZA.ini"), cfg("Solvan_ZA.ini")));

        auto programa = inicia(argumentos, plataforma);
        QVERIFY(programa->waitForFinished(120000));
        QCOMPARE(programa->exitStatus(), QProcess::NormalExit);
        const QStringList log = textosDoArquivoDeLog(logDeTeste());
        QVERIFY2(programa->exitCode() == CodigoDeSaida::Normal, qPrintable(log.join(u'\n')));

        QVERIFY(log.size() >= 3);
        QCOMPARE(log.at(0), QString(81, u'*'));
        QCOMPARE(log.at(1), QStringLiteral("Iniciando teste com %1 repetições...").arg(rodadas));
        QCOMPARE(log.last(), QStringLiteral("Encerrando teste..."));
        // The windows of the start-up belong to the trial: after its first
        // lines, before the first tab.
        QFETCH(int, janelasNoInicio);
        QVERIFY(log.size() >= 3 + janelasNoInicio);
        QCOMPARE(log.mid(2, janelasNoInicio),
                 QStringList(janelasNoInicio, QStringLiteral("Uma janela modal surgiu e foi encerrada")));
        QVERIFY(!log.at(2 + janelasNoInicio).startsWith(u"Uma janela"));
        // Each exam tab in order, every round, each followed by what the
        // editor then held: nothing yet, or a report of one of the exams.
        QStringList paginas;
        int laudos = 0;
        for (int i = 2; i < log.size() - 1; ++i) {
            const QString &linha = log.at(i);
            QVERIFY2(!linha.startsWith(QLatin1String("Erro:")), qPrintable(linha));
            if (linha.startsWith(u"Página ativa = "))
                paginas << linha.mid(15);
            if (linha != u"Clicando no botão \"Gerar Laudo\"...")
                continue;
            QVERIFY(i + 3 < log.size());
            QCOMPARE(log.at(i + 1), QString(47, u'='));
            QCOMPARE(log.at(i + 3), QString(47, u'='));
            const QString laudo = log.at(i + 2);
            QVERIFY2(laudo.isEmpty() || laudo.contains(QLatin1String("MAMOGRAFIA")) ||
                         laudo.contains(QLatin1String("ULTRASSONOGRAFIA DE MAMAS")),
                     qPrintable(laudo));
            laudos += laudo.isEmpty() ? 0 : 1;
        }
        QStringList esperadas;
        for (int i = 0; i < rodadas; ++i)
            esperadas << "tp_Mamografia"
                      << "tp_US_Mamas";
        QCOMPARE(paginas, esperadas);
        QVERIFY(laudos >= laudosNoMinimo);

        // The wizard, answered by the test mode, wrote no settings.
        QCOMPARE(QFile::exists(cfg("Solvan_ZA.ini")), configuracoesPreparadas);

        // The end skipped the close steps.
        const QString eventos = QString::fromUtf8(leArquivo(cfg("SOLVAN_LOG.LOG")));
        QVERIFY(eventos.contains(QLatin1String("= SOLVAN SENDO INICIADO.")));
        QVERIFY(!eventos.contains(QLatin1String("VOLUNTARIAMENTE")));
    }

    // A trial ends by itself, with 0, whatever else the command line says:
    // without a splash screen, and in plug-in mode, whose tasks at the end of
    // the splash screen never run. The update source is a local folder, the
    // configuration server and the central configuration are off: nothing
    // leaves the machine.
    void terminaComQualquerOpcao_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("rodadas");
        QTest::addColumn<int>("janelasNoInicio"); // the legal notice, unless in plug-in mode
        QTest::newRow("sem splash") << QStringList{"-nosplash", "-TESTMODE:1"} << 1 << 1;
        QTest::newRow("sem splash, só o mouse") << QStringList{"-TESTMODE2", "-nosplash"} << 0 << 1;
        QTest::newRow("plug-in") << QStringList{"-plugin", "-TESTMODE:1"} << 1 << 0;
    }
    void terminaComQualquerOpcao() {
        QFETCH(QStringList, argumentos);
        QFETCH(int, rodadas);
        QFETCH(int, janelasNoInicio);
        const QString atualizacoes = casa->path() + QStringLiteral("/atualizacoes");
        QVERIFY(QDir().mkpath(atualizacoes));
        gravaArquivo(cfg("Solvan_ZA.ini"), "[ConfiguracoesGerais]\r\nNomeDaFonte=Calibri\r\n"
                                           "[ConfiguracoesAvancadas]\r\nServidorAtualizacoes=" +
                                               QFile::encodeName(atualizacoes) +
                                               "\r\nServidorConfiguracoes=\r\n"
                                               "[ConfiguracoesInternet]\r\nUsar_Servidor_Proxy=false\r\n");
        gravaArquivo(cfg("Solvan_ZA_sls.cfg"),
                     "[ConfiguracoesSolvanLicenseServer]\r\nUsarSolvanLicenseServer=false\r\n"
                     "EnderecoIpDoSolvanLicenseServerPrincipal=127.0.0.1\r\n"
                     "EnderecoIpDoSolvanLicenseServerRedundante=127.0.0.1\r\n");
        gravaArquivo(cfg("local.cfg"),
                     "[ConfiguracoesLocais]\r\nAtualizacaoAutomaticas_de_Configuracoes=false\r\n");

        auto programa = inicia(argumentos, QStringLiteral("offscreen"));
        const bool terminou = programa->waitForFinished(90000);
        if (!terminou)
            programa->kill();
        const QStringList log = textosDoArquivoDeLog(logDeTeste());
        QVERIFY2(terminou, qPrintable(log.join(u'\n')));
        QCOMPARE(programa->exitStatus(), QProcess::NormalExit);
        QVERIFY2(programa->exitCode() == CodigoDeSaida::Normal, qPrintable(log.join(u'\n')));
        QVERIFY(log.size() >= 3);
        QCOMPARE(log.at(1), QStringLiteral("Iniciando teste com %1 repetições...").arg(rodadas));
        QCOMPARE(log.mid(2, janelasNoInicio),
                 QStringList(janelasNoInicio, QStringLiteral("Uma janela modal surgiu e foi encerrada")));
        QCOMPARE(log.last(), QStringLiteral("Encerrando teste..."));
        QCOMPARE(log.count(QStringLiteral("Página ativa = tp_Mamografia")), rodadas);
        QCOMPARE(log.count(QStringLiteral("Página ativa = tp_US_Mamas")), rodadas);
    }

    // The session ends in the middle of a trial: the program asks nothing,
    // stops clicking and ends at once, saying so.
    void encerradoPeloSistemaNoMeio() {
        auto programa = inicia({"-TESTMODE:50"}, "offscreen", QByteArray());
        QTRY_VERIFY_WITH_TIMEOUT(textosDoArquivoDeLog(logDeTeste()).contains("Página ativa = tp_Mamografia"),
                                 30000);
        QElapsedTimer relogio;
        relogio.start();
        programa->terminate();
        QVERIFY(programa->waitForFinished(10000));
        QVERIFY(relogio.elapsed() < 5000);
        QCOMPARE(programa->exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa->exitCode(), CodigoDeSaida::EncerradoPeloSistema);
        QVERIFY(!textosDoArquivoDeLog(logDeTeste()).contains("Encerrando teste..."));
        QVERIFY(leArquivo(cfg("SOLVAN_LOG.LOG"))
                    .contains("= SOLVAN SENDO ENCERRADO PELO SISTEMA (sinal de término)."));
    }
};

QTEST_GUILESS_MAIN(TstModoDeTeste)
#include "tst_mododeteste.moc"
