/*
 * Runs the folder validation against throwaway folders and settings files, then compares the
 * global ServidorConfiguracoes with what the main settings file says afterwards. The table-driven
 * test goes the whole way: it starts a thread, waits for it to finish and lets the main thread
 * apply the result. The other two tests call Aplica_Validacao_de_Servidores directly, which lets
 * them choose the state found at that moment. The settings globals outlive a test, so each test
 * sets those it depends on before the call.
 */
#include "Configuracoes/ValidacaoDeServidores.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Principal/Configuracoes.h"
#include "comum/AmbienteDeTeste.h"

#include <QDir>
#include <QtTest>

namespace {

const QString Avancadas = QStringLiteral("ConfiguracoesAvancadas");

} // namespace

// The validation of the shared configuration folder: what the thread finds
// and what the main thread then writes.
class TstValidacaoDeServidores : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> cfg;
    std::unique_ptr<QTemporaryDir> pastas;

    QString principal() const { return cfg->arquivo("Solvan_ZA.ini"); }
    // Opens the file anew on each call, so it sees what is on disk at that moment. The default
    // "(ausente)" tells a missing key from one with an empty value.
    QString lido(const QString &chave) const {
        return Plataforma::ArquivoIni(principal()).ReadString(Avancadas, chave, QStringLiteral("(ausente)"));
    }
    // An empty name stays empty instead of becoming the temporary root plus a slash, so a row can
    // pass a truly empty setting.
    QString pasta(const QString &nome) const { return nome.isEmpty() ? nome : pastas->path() + u'/' + nome; }

    // Runs one thread with these settings and waits for what it hands to
    // the main thread.
    void valida(const QString &ativa, const QString &ultima, const QString &configurada) {
        // The global must equal the folder the thread is given, or the result would be taken for a
        // choice the user made meanwhile and the fallback would not be applied.
        ServidorConfiguracoes = configurada;
        THread_Valida_Servidores *thread = THread_Valida_Servidores::Create({ativa, ultima, configurada});
        QVERIFY(thread);
        QSignalSpy fim(thread, &QThread::finished);
        QVERIFY(fim.wait(10000));
        // Runs what the thread has queued for the main thread, so the caller compares the state
        // after it was applied.
        QCoreApplication::processEvents();
    }

private slots:
    // Runs before each test function and each data row, so no row sees a file changed by another.
    void init() {
        cfg = std::make_unique<PastaDeConfiguracoesTemporaria>();
        pastas = std::make_unique<QTemporaryDir>();
        QDir().mkpath(pasta("valida"));
        gravaArquivo(pasta("valida/SOLVAN_ZA.INI"), "[ConfiguracoesGerais]\r\n");
        QDir().mkpath(pasta("sem_configuracoes"));
        // The folder exists and is not empty; only the main settings file is missing, and that
        // alone must cause the fallback.
        gravaArquivo(pasta("sem_configuracoes/MEDICOS.DAT"), "Dr. X\r\n");
        // Left empty on purpose: the rows expect this folder back although it holds no settings
        // file itself.
        QDir().mkpath(pasta("anterior"));
        // The plain word "configurada" matches no path built by pasta(), so reading it back proves
        // that the key was not rewritten.
        gravaArquivo(principal(), "[ConfiguracoesAvancadas]\r\nServidorConfiguracoes=configurada\r\n"
                                  "AtivarAtualizacoesAutomaticas_de_Configuracoes=true\r\n");
        AtivarAtualizacoesAutomaticas_de_Configuracoes = QStringLiteral("true");
    }
    void cleanup() {
        pastas.reset();
        cfg.reset();
    }

    // When the configured folder differs from the last valid one and holds
    // no main settings file, the last valid folder comes back, in memory and
    // in the file. The obsolete switch reads "deprecated" after every run.
    void fallback_data() {
        // The first three columns are the thread's settings, the two folders given as bare names
        // that fallback() expands with pasta(). The last says whether "ultima" must replace
        // "configurada".
        QTest::addColumn<QString>("ativa");
        QTest::addColumn<QString>("ultima");
        QTest::addColumn<QString>("configurada");
        QTest::addColumn<bool>("restaurada");
        QTest::newRow("sem configurações principais") << "true"
                                                      << "anterior"
                                                      << "sem_configuracoes" << true;
        // init() creates no folder of this name, so an unreachable folder counts like one without
        // settings.
        QTest::newRow("pasta inacessível") << "true"
                                           << "anterior"
                                           << "inexistente" << true;
        QTest::newRow("vazia: a raiz") << "true"
                                       << "anterior"
                                       << "" << true;
        QTest::newRow("com configurações, nunca sincronizada") << "true"
                                                               << "anterior"
                                                               << "valida" << false;
        // The folder lacks the main file, but the last valid folder is the same one, so there is
        // nothing to go back to.
        QTest::newRow("igual à última válida") << "true"
                                               << "sem_configuracoes"
                                               << "sem_configuracoes" << false;
        QTest::newRow("nenhuma sincronização ainda") << "true"
                                                     << ""
                                                     << "sem_configuracoes" << false;
        QTest::newRow("configuração central desligada") << "false"
                                                        << "anterior"
                                                        << "sem_configuracoes" << false;
        // The comparison is case-sensitive: "True" counts as off, just like "false".
        QTest::newRow("ligada só com \"True\"") << "True"
                                                << "anterior"
                                                << "sem_configuracoes" << false;
    }
    void fallback() {
        QFETCH(QString, ativa);
        QFETCH(QString, ultima);
        QFETCH(QString, configurada);
        QFETCH(bool, restaurada);
        valida(ativa, pasta(ultima), pasta(configurada));
        QCOMPARE(ServidorConfiguracoes, restaurada ? pasta(ultima) : pasta(configurada));
        // In the first row both memory and file must name the "anterior" folder. In the "valida"
        // row memory keeps the "valida" path and the file still reads "configurada".
        QCOMPARE(lido("ServidorConfiguracoes"), restaurada ? pasta(ultima) : QStringLiteral("configurada"));
        QCOMPARE(lido("AtivarAtualizacoesAutomaticas_de_Configuracoes"), QStringLiteral("deprecated"));
        QCOMPARE(AtivarAtualizacoesAutomaticas_de_Configuracoes, QStringLiteral("deprecated"));
        QVERIFY(!QFileInfo::exists(cfg->arquivo("SOLVAN_LOG.LOG")));
    }

    // The user chose another folder while the thread looked: the choice
    // stands.
    void escolhaDoUsuarioPrevalece() {
        // Differs from the first argument below, the folder that was examined, so the fallback in
        // the second argument must be dropped. The switch is still retired.
        ServidorConfiguracoes = QStringLiteral("/escolhida/agora");
        Aplica_Validacao_de_Servidores(pasta("sem_configuracoes"), pasta("anterior"));
        QCOMPARE(ServidorConfiguracoes, QStringLiteral("/escolhida/agora"));
        QCOMPARE(lido("ServidorConfiguracoes"), QStringLiteral("configurada"));
        QCOMPARE(lido("AtivarAtualizacoesAutomaticas_de_Configuracoes"), QStringLiteral("deprecated"));
    }

    // Without a main settings file only a fallback writes one; retiring the
    // switch alone makes none, so the basic settings wizard still comes.
    void semArquivoPrincipal() {
        QFile::remove(principal());
        // std::nullopt stands for no fallback.
        Aplica_Validacao_de_Servidores(pasta("configurada"), std::nullopt);
        QVERIFY(!QFileInfo::exists(principal()));

        // Must match the first argument of the next call; otherwise the fallback would be dropped
        // and no file written.
        ServidorConfiguracoes = pasta("configurada");
        Aplica_Validacao_de_Servidores(pasta("configurada"), pasta("anterior"));
        QCOMPARE(lido("ServidorConfiguracoes"), pasta("anterior"));
        QCOMPARE(lido("AtivarAtualizacoesAutomaticas_de_Configuracoes"), QStringLiteral("deprecated"));
    }
};

QTEST_MAIN(TstValidacaoDeServidores)
#include "tst_validacaodeservidores.moc"
