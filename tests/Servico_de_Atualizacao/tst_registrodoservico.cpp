/*
 * Checks how the update service registers itself with systemd, from its argument parsing and unit
 * text up to runs of the built program and of CMake's install step. The parsing and the unit text
 * are called in this process, while installing and uninstalling run the program as a child. The
 * child is pointed at a temporary unit folder and at a script that takes systemctl's place, so a
 * test can compare exit code, output, unit file and the exact order of systemctl calls. Each test
 * that needs these makes its own, and no state passes between tests.
 */
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Plataforma/Sistema/RegistroDeServico.h"
#include "Servico_de_Atualizacao/LinhaDeComando.h"
#include "Servico_de_Atualizacao/Servico.h"
#include "comum/AmbienteDeTeste.h"

#include <QProcess>
#include <QtTest>

namespace {

// The code starts at -1, so a run that gave no result cannot pass for an exit with 0 or 1.
struct Saida {
    int codigo = -1;
    QString saida, erro;
};

// Waits up to two minutes and keeps the two output streams apart, since the tests judge them
// separately. A program that does not start, runs out of time or crashes gives the default Saida,
// with code -1 and no text.
Saida executa(const QString &programa, const QStringList &argumentos,
              const QProcessEnvironment &ambiente = QProcessEnvironment::systemEnvironment()) {
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(120000) || processo.exitStatus() != QProcess::NormalExit)
        return {};
    return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
            QString::fromUtf8(processo.readAllStandardError())};
}

// A folder of units and a systemctl that only writes down what it was asked.
class SystemdDeTeste {
public:
    // The script adds its arguments to "chamadas" as one line per call, writes "falha simulada" to
    // stderr and exits with the given code. It writes that text even when it succeeds, so a silent
    // installation also shows that the program does not pass on the stderr of a successful call.
    // With code 1 every call fails.
    explicit SystemdDeTeste(int codigoDeSaida = 0) {
        QDir().mkdir(unidades());
        gravaArquivo(systemctl(),
                     QStringLiteral("#!/bin/sh\necho \"$*\" >> \"%1\"\necho falha simulada >&2\nexit %2\n")
                         .arg(pasta_.filePath(QStringLiteral("chamadas")))
                         .arg(codigoDeSaida)
                         .toUtf8());
        // The program can start the script only with the execute bit, which a newly written file
        // lacks.
        QFile::setPermissions(systemctl(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString unidades() const { return pasta_.filePath(QStringLiteral("unidades")); }
    QString systemctl() const { return pasta_.filePath(QStringLiteral("systemctl")); }
    QString unidade() const { return unidades() + QStringLiteral("/Solvan_ZA_Update_Svc.service"); }
    // Gives the calls in the order they were made, for example "enable
    // Solvan_ZA_Update_Svc.service". If the script never ran there is no log, and the list must
    // come out empty: desinstalarSemUnidadeFalha relies on it.
    QStringList chamadas() const {
        return QString::fromUtf8(leArquivo(pasta_.filePath(QStringLiteral("chamadas"))))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // One option has a dash and capitals, the other a slash and small letters, so each run of the
    // program covers both spellings.
    QStringList opcoes() const {
        return {QStringLiteral("-PASTA_DE_UNIDADES:") + unidades(),
                QStringLiteral("/systemctl:") + systemctl()};
    }

private:
    // Holds the units, the script and its log, and removes them with the object.
    QTemporaryDir pasta_;
};

const QString Executavel = QStringLiteral(SOLVAN_EXECUTAVEL_DO_SERVICO);

} // namespace

class TstRegistroDoServico : public QObject {
    Q_OBJECT

private slots:
    // A switch counts only as one prefix, "-" or "/", followed by the exact name in any letter
    // case. A doubled prefix, a longer name or an added value leaves it off without an error.
    void linhaDeComando_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<bool>("instalar");
        QTest::addColumn<bool>("desinstalar");
        QTest::addColumn<bool>("silencioso");
        QTest::newRow("nada") << QStringList() << false << false << false;
        QTest::newRow("-INSTALL -SILENT") << QStringList{"-INSTALL", "-SILENT"} << true << false << true;
        QTest::newRow("/install /silent") << QStringList{"/install", "/silent"} << true << false << true;
        QTest::newRow("-Uninstall") << QStringList{"-Uninstall"} << false << true << false;
        QTest::newRow("sem prefixo") << QStringList{"INSTALL", "SILENT"} << false << false << false;
        QTest::newRow("prefixo duplo") << QStringList{"--INSTALL"} << false << false << false;
        QTest::newRow("nome mais longo") << QStringList{"-INSTALLAR", "-SILENTE"} << false << false << false;
        QTest::newRow("com valor") << QStringList{"-INSTALL:sim"} << false << false << false;
        // The parser does not choose between the two: both flags are set, and the decision is left
        // to its caller.
        QTest::newRow("os dois") << QStringList{"-UNINSTALL", "-INSTALL"} << true << true << false;
    }
    void linhaDeComando() {
        QFETCH(QStringList, argumentos);
        QFETCH(bool, instalar);
        QFETCH(bool, desinstalar);
        QFETCH(bool, silencioso);
        const LinhaDeComandoDoServico linha = interpretaLinhaDeComando(argumentos);
        QCOMPARE(linha.instalar, instalar);
        QCOMPARE(linha.desinstalar, desinstalar);
        QCOMPARE(linha.silencioso, silencioso);
    }

    // Only the first colon separates name from value, so "-confianca:/tmp/a:b.conf" yields
    // "/tmp/a:b.conf". The later "-CONFIANCA:" has no value and must not wipe out the one already
    // read.
    void opcoesComValor() {
        const LinhaDeComandoDoServico linha = interpretaLinhaDeComando(
            {"-confianca:/tmp/a:b.conf", "/PASTA_DE_UNIDADES:/tmp/u", "-SYSTEMCTL:/bin/x", "-CONFIANCA:"});
        QCOMPARE(linha.arquivoDeConfianca, QStringLiteral("/tmp/a:b.conf"));
        QCOMPARE(linha.pastaDeUnidades, QStringLiteral("/tmp/u"));
        QCOMPARE(linha.systemctl, QStringLiteral("/bin/x"));
    }

    // systemd expands % and $ in a command line, so each is doubled to stand for itself:
    // /opt/100%/s becomes "/opt/100%%/s". Quotes and backslashes get a backslash before them, and
    // the result is wrapped in quotes, which keeps a path with a blank as one argument.
    void argumentoDaUnidade_data() {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("argumento");
        QTest::newRow("com branco") << "/opt/Solvan ZA/Solvan_ZA_Update_Service"
                                    << "\"/opt/Solvan ZA/Solvan_ZA_Update_Service\"";
        QTest::newRow("especificador") << "/opt/100%/s"
                                       << "\"/opt/100%%/s\"";
        QTest::newRow("variavel") << "/opt/$HOME/s"
                                  << "\"/opt/$$HOME/s\"";
        QTest::newRow("aspas e barra invertida") << "/opt/a\"b\\c"
                                                 << "\"/opt/a\\\"b\\\\c\"";
    }
    void argumentoDaUnidade() {
        QFETCH(QString, caminho);
        QFETCH(QString, argumento);
        QCOMPARE(Plataforma::argumentoDeUnidade(caminho), argumento);
    }

    // The unit the package installs is the one "-INSTALL" writes.
    void unidadeEmpacotadaEhADoPrograma() {
        // Uses the path the package installs to, not the built executable's. The whole text is
        // compared, so a change to the unit's wording must reach the packaged file too.
        const Plataforma::DescricaoDoServico servico{
            NomeDoServico, NomeDeExibicaoDoServico,
            QStringLiteral(SOLVAN_PASTA_DO_PROGRAMA "/Solvan_ZA_Update_Service"), PastaDeEstadoDoServico};
        QCOMPARE(QString::fromUtf8(leArquivo(QStringLiteral(SOLVAN_UNIDADE_EMPACOTADA))),
                 Plataforma::textoDaUnidade(servico));
    }

    void instalaEmSilencio() {
        SystemdDeTeste systemd;
        const Saida saida = executa(Executavel, QStringList{"-INSTALL", "-SILENT"} + systemd.opcoes());
        QCOMPARE(saida.codigo, 0);
        QCOMPARE(saida.saida, QString());
        QCOMPARE(saida.erro, QString());
        const QString unidade = QString::fromUtf8(leArquivo(systemd.unidade()));
        // The line breaks at both ends make each match a whole line, not part of a longer one.
        QVERIFY(unidade.contains(QStringLiteral("\nExecStart=\"%1\"\n").arg(Executavel)));
        QVERIFY(unidade.contains(QStringLiteral("\nDescription=Solvan ZA Update Service\n")));
        QVERIFY(unidade.contains(QStringLiteral("\nWantedBy=multi-user.target\n")));
        // This is mode 0644. Qt reports the current user's rights besides the owner's, so the User
        // flags appear because the test's user owns the file.
        QCOMPARE(QFileInfo(systemd.unidade()).permissions(), QFile::ReadOwner | QFile::WriteOwner |
                                                                 QFile::ReadUser | QFile::WriteUser |
                                                                 QFile::ReadGroup | QFile::ReadOther);
        // The reload comes first so that systemd knows the new unit by the time it is enabled.
        QCOMPARE(systemd.chamadas(), (QStringList{QStringLiteral("daemon-reload"),
                                                  QStringLiteral("enable Solvan_ZA_Update_Svc.service")}));
    }

    void instalaEDesinstalaComRelatorio() {
        SystemdDeTeste systemd;
        Saida saida = executa(Executavel, QStringList{"/install"} + systemd.opcoes());
        QCOMPARE(saida.codigo, 0);
        QCOMPARE(saida.saida, QStringLiteral("Serviço Solvan_ZA_Update_Svc instalado.\n"));
        // Runs on the same folder, so it finds the unit the installation above left there.
        saida = executa(Executavel, QStringList{"/Uninstall"} + systemd.opcoes());
        QCOMPARE(saida.codigo, 0);
        QCOMPARE(saida.saida, QStringLiteral("Serviço Solvan_ZA_Update_Svc removido.\n"));
        QVERIFY(!QFile::exists(systemd.unidade()));
        // Skips the two calls made by the installation. Removal runs the other way round: the unit
        // is disabled first, and the reload comes last.
        QCOMPARE(systemd.chamadas().mid(2),
                 (QStringList{QStringLiteral("disable Solvan_ZA_Update_Svc.service"),
                              QStringLiteral("daemon-reload")}));
    }

    // Silence covers success only: the error is still written to stderr. With no unit to remove,
    // systemctl is not called at all.
    void desinstalarSemUnidadeFalha() {
        SystemdDeTeste systemd;
        const Saida saida = executa(Executavel, QStringList{"-UNINSTALL", "-SILENT"} + systemd.opcoes());
        QCOMPARE(saida.codigo, 1);
        QVERIFY(saida.erro.startsWith(
            QStringLiteral("Não foi possível remover o serviço Solvan_ZA_Update_Svc: ")));
        QCOMPARE(systemd.chamadas(), QStringList());
    }

    // A failed registration leaves the unit folder as it found it: no unit
    // of its own there to override the packaged one, an earlier one kept.
    void falhaDoSystemctlEhRelatada_data() {
        QTest::addColumn<QByteArray>("anterior"); // empty: none
        QTest::newRow("sem unidade antes") << QByteArray();
        QTest::newRow("com unidade antes") << QByteArray("[Unit]\nDescription=a do administrador\n");
    }
    void falhaDoSystemctlEhRelatada() {
        QFETCH(QByteArray, anterior);
        SystemdDeTeste systemd(1);
        if (!anterior.isEmpty())
            gravaArquivo(systemd.unidade(), anterior);
        // The script already fails at the first reload, so the unit is never enabled. The second
        // reload in the expected calls belongs to undoing the registration.
        const Saida saida = executa(Executavel, QStringList{"-INSTALL", "-SILENT"} + systemd.opcoes());
        QCOMPARE(saida.codigo, 1);
        QVERIFY(saida.erro.startsWith(
            QStringLiteral("Não foi possível instalar o serviço Solvan_ZA_Update_Svc: ")));
        // The reason systemctl gave must reach the administrator inside the program's own message.
        QVERIFY(saida.erro.contains(QStringLiteral("falha simulada")));
        QCOMPARE(systemd.chamadas(),
                 (QStringList{QStringLiteral("daemon-reload"), QStringLiteral("daemon-reload")}));
        // Hidden entries are listed too, so a temporary file left under a dotted name would also
        // fail the test.
        if (anterior.isEmpty())
            QCOMPARE(
                QDir(systemd.unidades()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                QStringList());
        else
            QCOMPARE(leArquivo(systemd.unidade()), anterior);
    }

    // CMake's install step puts the program, the unit and the trust file's
    // template in place; a trust file the site already has is kept.
    void etapaDeInstalacao() {
        QTemporaryDir destino;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // CMake puts DESTDIR before each absolute install path, so everything lands under the
        // temporary folder and is looked up there with the same prefix.
        ambiente.insert(QStringLiteral("DESTDIR"), destino.path());
        const QStringList argumentos{QStringLiteral("--install"), QStringLiteral(SOLVAN_PASTA_DE_COMPILACAO),
                                     QStringLiteral("--component"), QStringLiteral("servico")};
        QCOMPARE(executa(QStringLiteral(SOLVAN_CMAKE), argumentos, ambiente).codigo, 0);

        const QString raiz = destino.path();
        QVERIFY(QFileInfo(raiz + QStringLiteral(SOLVAN_PASTA_DO_PROGRAMA "/Solvan_ZA_Update_Service"))
                    .isExecutable());
        QCOMPARE(leArquivo(raiz + QStringLiteral(SOLVAN_PASTA_DE_UNIDADES "/Solvan_ZA_Update_Svc.service")),
                 leArquivo(QStringLiteral(SOLVAN_UNIDADE_EMPACOTADA)));
        const QString confianca = raiz + ArquivoDeConfiancaPadrao;
        QCOMPARE(leArquivo(confianca), leArquivo(QStringLiteral(SOLVAN_CONFIANCA_EMPACOTADA)));
        QCOMPARE(QFileInfo(confianca).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                         QFile::WriteUser | QFile::ReadGroup |
                                                         QFile::ReadOther);
        // The template must be readable as an INI file and fill in both keys; their values are not
        // checked further.
        const Plataforma::ArquivoIni modelo(confianca);
        QVERIFY(!modelo.ReadString(QStringLiteral("Confianca"), QStringLiteral("AutoridadeCertificadora"), {})
                     .isEmpty());
        QVERIFY(
            !modelo.ReadString(QStringLiteral("Confianca"), QStringLiteral("Nomes_de_Empresa_Aceitos"), {})
                 .isEmpty());

        // The second installation goes over the first with a trust file of the site's own in
        // place, which must survive byte for byte.
        gravaArquivo(confianca, "[Confianca]\nNomes_de_Empresa_Aceitos=DO LOCAL\n");
        QCOMPARE(executa(QStringLiteral(SOLVAN_CMAKE), argumentos, ambiente).codigo, 0);
        QCOMPARE(leArquivo(confianca), QByteArray("[Confianca]\nNomes_de_Empresa_Aceitos=DO LOCAL\n"));
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TstRegistroDoServico)
#include "tst_registrodoservico.moc"
