/*
 * Checks system queries against results that are known beforehand or worked out another way:
 * folder paths from CSIDL numbers, administrator rights, running processes by name and the
 * machine's IPv4 address. Rules that can be given made-up input run from tables, where Qt Test
 * calls the slot ending in _data first and then the matching slot once per row. Real system state
 * comes from temporary folders, environment variables, helper child processes and the id command.
 * All slots share one process, so an environment variable changed in one slot is visible in those
 * that run after it.
 */
#include "Norv_RotinasGerais/ConsultasDoSistema.h"
#include "Norv_RotinasGerais/Validacoes.h"
#include "Plataforma/Sistema/Administrador.h"
#include "Plataforma/Sistema/Processos.h"
#include "comum/AmbienteDeTeste.h"

#include <QProcess>
#include <QtTest>

#include <unistd.h>

// Qt Test keeps row values by metatype, so this list must be declared as one before it can be a
// column type and be read back with QFETCH.
Q_DECLARE_METATYPE(QList<InterfaceDeRede>)

namespace {

// A child process whose argv[0] is `nome`.
class ProcessoComNome {
public:
    explicit ProcessoComNome(const QString &nome) {
        // bash takes the first argument after the -c script as $0, so the name arrives as data,
        // and the inner quotes keep one with spaces, such as "/opt/Solvan ZA/...", whole. The 60
        // seconds limit how long a child can outlive an aborted test.
        processo_.start(QStringLiteral("bash"),
                        {QStringLiteral("-c"), QStringLiteral("exec -a \"$0\" sleep 60"), nome});
        // Success here only means that bash is running, still under its own name. The loop below
        // allows about 2 seconds (200 turns of 10 ms) and then gives up without an error, so a
        // name that did not show is noticed by the caller's own check.
        processo_.waitForStarted();
        // exec replaces bash with sleep under the new name; wait until it shows.
        for (int i = 0; i < 200 && !Plataforma::processoExiste(nome); ++i)
            QTest::qWait(10);
    }
    ~ProcessoComNome() { encerra(); }
    // exec kept the process id, so the kill reaches sleep itself. Waiting for the end lets a
    // caller look for the name right afterwards without racing against a dying process.
    void encerra() {
        processo_.kill();
        processo_.waitForFinished();
    }

private:
    QProcess processo_;
};

} // namespace

class TstConsultasDoSistema : public QObject {
    Q_OBJECT

private slots:
    void pastasDoSistema() {
        QTemporaryDir programas;
        // The variable replaces the default folder. It is set with a trailing slash while the
        // expected path has none, so the lookup has to drop it.
        qputenv("NORV_ZA_PROGRAM_FILES_DIR", QFile::encodeName(programas.path() + QStringLiteral("/")));
        QCOMPARE(DescobrePastaDoSistemaComSHGetSpecialFolderLocation(CSIDL_PROGRAM_FILES), programas.path());
        QCOMPARE(DescobrePastaDoSistemaComSHGetFolderPath(CSIDL_PROGRAM_FILES), programas.path());
        QCOMPARE(DescobrePastaDoSistema(CSIDL_PROGRAM_FILES), programas.path());

        // A folder that does not exist yet still has its path.
        const QString ausente = programas.path() + QStringLiteral("/ausente");
        qputenv("NORV_ZA_PROGRAM_FILES_DIR", QFile::encodeName(ausente));
        // The two lookups differ for a missing folder: this one answers with an empty string, the
        // other with the path. The combined function must still give the path.
        QCOMPARE(DescobrePastaDoSistemaComSHGetSpecialFolderLocation(CSIDL_PROGRAM_FILES), QString());
        QCOMPARE(DescobrePastaDoSistemaComSHGetFolderPath(CSIDL_PROGRAM_FILES), ausente);
        QCOMPARE(DescobrePastaDoSistema(CSIDL_PROGRAM_FILES), ausente);
        qunsetenv("NORV_ZA_PROGRAM_FILES_DIR");

        // With the variable gone, the fixed defaults apply.
        QCOMPARE(DescobrePastaDoSistema(CSIDL_PROGRAM_FILES), QStringLiteral("/opt"));
        QCOMPARE(DescobrePastaDoSistema(CSIDL_COMMON_APPDATA), QStringLiteral("/var/lib"));
    }

    void areaDeTrabalhoEDocumentos() {
        QTemporaryDir casa;
        const QByteArray home = qgetenv("HOME");
        // HOME is put back at the end because the temporary folder is deleted on return. The XDG
        // configuration folder is where a user-dirs.dirs file can rename Desktop and Documents, so
        // it points to an empty place and the tester's own settings stay out.
        qputenv("HOME", QFile::encodeName(casa.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.path() + QStringLiteral("/.config")));
        QCOMPARE(DescobrePastaDoSistema(CSIDL_DESKTOP), casa.path() + QStringLiteral("/Desktop"));
        QCOMPARE(DescobrePastaDoSistema(CSIDL_COMMON_DOCUMENTS), casa.path() + QStringLiteral("/Documents"));
        qputenv("HOME", home);
        qunsetenv("XDG_CONFIG_HOME");
    }

    void numeroDesconhecido_data() {
        QTest::addColumn<int>("csidl");
        QTest::newRow("meus documentos") << 0x05;
        QTest::newRow("negativo") << -1;
        // The flag bit is not masked off: CSIDL_COMMON_APPDATA alone gives /var/lib, but combined
        // with 0x8000 it counts as an unknown number and gives an empty string.
        QTest::newRow("com bandeira de criar") << (0x8000 | CSIDL_COMMON_APPDATA);
    }
    void numeroDesconhecido() {
        QFETCH(int, csidl);
        QCOMPARE(DescobrePastaDoSistema(csidl), QString());
        QCOMPARE(DescobrePastaDoSistemaComSHGetFolderPath(csidl), QString());
        QCOMPARE(DescobrePastaDoSistemaComSHGetSpecialFolderLocation(csidl), QString());
    }

    void regraDoAdministrador_data() {
        QTest::addColumn<quint32>("uid");
        QTest::addColumn<QList<quint32>>("grupos");
        QTest::addColumn<bool>("esperado");
        const QList<quint32> administradores{27, 10};
        // Group 0 is not in the administrator list {27, 10}, so this row passes on the user id
        // alone. The others depend on sharing at least one group with that list.
        QTest::newRow("root") << 0u << QList<quint32>{0} << true;
        QTest::newRow("no grupo sudo") << 1000u << QList<quint32>{1000, 27} << true;
        QTest::newRow("no grupo wheel") << 1000u << QList<quint32>{10} << true;
        QTest::newRow("usuario comum") << 1000u << QList<quint32>{1000, 100} << false;
        QTest::newRow("sem grupos") << 1000u << QList<quint32>{} << false;
    }
    void regraDoAdministrador() {
        QFETCH(quint32, uid);
        QFETCH(QList<quint32>, grupos);
        QFETCH(bool, esperado);
        QCOMPARE(Plataforma::credenciaisDeAdministrador(uid, grupos, {27, 10}), esperado);
    }

    void isAdminComoOSistemaDiz() {
        QProcess id;
        id.start(QStringLiteral("id"), {QStringLiteral("-Gn")});
        QVERIFY(id.waitForFinished());
        // simplified() removes the newline that id prints last; otherwise the final group would
        // read "sudo\n" and not match. contains() compares whole names, so a group that merely
        // includes "sudo" does not count.
        const QStringList grupos =
            QString::fromLocal8Bit(id.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
        const bool esperado = geteuid() == 0 || grupos.contains(QStringLiteral("sudo")) ||
                              grupos.contains(QStringLiteral("wheel"));
        QCOMPARE(IsAdmin(), esperado);
    }

    // The rows fix the comparison: folders in argv[0] do not matter, a final ".exe" is ignored on
    // either side, and the rest must match in full with only ASCII letters compared without case.
    // So "prog" does not match "/usr/bin/programa", and "progexe" keeps its ending for lack of a
    // dot.
    void imagemDoProcesso_data() {
        QTest::addColumn<QString>("argumentoZero");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("confere");
        QTest::newRow("nome do servico") << "/opt/Solvan ZA/Solvan_ZA_Update_Service"
                                         << "solvan_za_update_service.exe" << true;
        QTest::newRow("sem caminho") << "Solvan_ZA"
                                     << "SOLVAN_ZA" << true;
        QTest::newRow("exe dos dois lados") << "Prog.EXE"
                                            << "prog.exe" << true;
        QTest::newRow("nome inteiro") << "/usr/bin/prog"
                                      << "/USR/BIN/PROG" << true;
        QTest::newRow("outro nome") << "/usr/bin/prog"
                                    << "progr" << false;
        QTest::newRow("parte do nome") << "/usr/bin/programa"
                                       << "prog" << false;
        QTest::newRow("exe sem ponto") << "progexe"
                                       << "prog" << false;
        QTest::newRow("acento com outra caixa") << "ação"
                                                << "AÇÃO" << false;
        QTest::newRow("nome vazio") << "prog"
                                    << "" << false;
    }
    void imagemDoProcesso() {
        QFETCH(QString, argumentoZero);
        QFETCH(QString, nome);
        QFETCH(bool, confere);
        QCOMPARE(Plataforma::imagemConfere(argumentoZero, nome), confere);
    }

    void processosEmExecucao() {
        ProcessoComNome servico(QStringLiteral("/opt/Solvan ZA/Solvan_ZA_Update_Service"));
        QVERIFY(processExists(QStringLiteral("solvan_za_update_service.exe")));
        // The test finds itself: Qt takes the application name from the executable unless one is
        // set.
        QVERIFY(processExists(QCoreApplication::applicationName().toUpper() + QStringLiteral(".exe")));

        // The process id makes the name unique, so a child left by another run cannot upset the
        // check that it is gone.
        const QString unico = QStringLiteral("Teste_Solvan_%1").arg(QCoreApplication::applicationPid());
        auto processo = std::make_unique<ProcessoComNome>(unico);
        QVERIFY(processExists(unico.toLower()));
        // Destroying the helper kills the child and waits for it, so the next lookup must already
        // fail.
        processo.reset();
        QVERIFY(!processExists(unico));
        QVERIFY(!processExists(QString()));
    }

    // In each entry the first flag says the interface is active and the second that it is
    // loopback, followed by its addresses in order. The first usable IPv4 address wins, a 169.254
    // address is taken only when nothing better exists, and an empty string means none was found.
    void escolhaDoEnderecoIP_data() {
        QTest::addColumn<QList<InterfaceDeRede>>("interfaces");
        QTest::addColumn<QString>("esperado");
        const QHostAddress loopback(QStringLiteral("127.0.0.1"));
        const QHostAddress nomeDaMaquina(QStringLiteral("127.0.1.1"));
        const QHostAddress rede(QStringLiteral("192.168.0.10"));
        const QHostAddress outra(QStringLiteral("10.0.0.5"));
        const QHostAddress autoatribuido(QStringLiteral("169.254.3.4"));
        const QHostAddress ipv6(QStringLiteral("fe80::1"));
        QTest::newRow("so loopback") << QList<InterfaceDeRede>{{true, true, {loopback}}} << "";
        QTest::newRow("rede depois do loopback")
            << QList<InterfaceDeRede>{{true, true, {loopback}}, {true, false, {ipv6, rede}}}
            << "192.168.0.10";
        QTest::newRow("127.0.1.1 nunca")
            << QList<InterfaceDeRede>{{true, false, {nomeDaMaquina, outra}}} << "10.0.0.5";
        QTest::newRow("interface desligada")
            << QList<InterfaceDeRede>{{false, false, {rede}}, {true, false, {outra}}} << "10.0.0.5";
        QTest::newRow("primeira interface ativa")
            << QList<InterfaceDeRede>{{true, false, {outra}}, {true, false, {rede}}} << "10.0.0.5";
        QTest::newRow("autoatribuido so sem outro")
            << QList<InterfaceDeRede>{{true, false, {autoatribuido}}, {true, false, {rede}}}
            << "192.168.0.10";
        QTest::newRow("so autoatribuido")
            << QList<InterfaceDeRede>{{true, false, {autoatribuido}}} << "169.254.3.4";
        QTest::newRow("so IPv6") << QList<InterfaceDeRede>{{true, false, {ipv6}}} << "";
        QTest::newRow("nenhuma") << QList<InterfaceDeRede>{} << "";
    }
    void escolhaDoEnderecoIP() {
        QFETCH(QList<InterfaceDeRede>, interfaces);
        QFETCH(QString, esperado);
        QCOMPARE(Escolhe_Endereco_IP(interfaces), esperado);
    }

    // The real address depends on the machine, so only its form and the absence of a 127 prefix
    // can be checked.
    void enderecoIPDaMaquina() {
        const QString endereco = Endereco_IP();
        if (endereco.isEmpty())
            return; // a machine without a network
        QVERIFY2(ValidateIP(endereco), qPrintable(endereco));
        QVERIFY(!endereco.startsWith(QStringLiteral("127.")));
    }
};

// Creates a QCoreApplication without needing a display; the name and process id used above come
// from it.
QTEST_GUILESS_MAIN(TstConsultasDoSistema)
#include "tst_consultasdosistema.moc"
