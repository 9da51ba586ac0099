#include "Configuracoes/ThreadDeAtualizacao.h"
#include "Configuracoes/ui/JanelaDeAtualizacoes.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/TransferenciaHttp.h"
#include "Norv_RotinasGerais/VeredictosDoServico.h"
#include "Norv_RotinasGerais/VersaoDoArquivo.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"
#include "comum/ServidorHttpDeTeste.h"

#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

#include <unistd.h>

namespace {
const QString ContinuaComOProgramaNovo =
    QStringLiteral("O programa do serviço foi atualizado; o serviço continua com o programa novo");
} // namespace

// The whole update chain on one machine, as root, in a throw-away root
// folder: the program's package of one version is installed there; the
// package of the next version is wrapped into a signed installer and
// published on a loopback server; the update client downloads it; the
// installed update service checks it and runs it; the next version is what
// is installed afterwards. A tampered installer is refused first. Then the
// manual update: the check on the menu downloads the version after that,
// and the running service installs it within a minute, long before its
// next three-hourly check, although automatic updates are switched off.
class TstCadeiaDeAtualizacao : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;
    QString raiz_, pacoteN_, pacoteN1_, pacoteN2_;

    QString raiz(const QString &caminho) const { return raiz_ + caminho; }
    QString programa(const QString &nome) const { return raiz("/opt/Solvan ZA/") + nome; }
    QString cfg() const { return raiz("/var/lib/Norv_ZA/"); }
    QString veredictos() const { return raiz("/var/lib/Norv_ZA_Veredictos/"); }
    // The program, on the machine of the throw-away root.
    void usaAsPastasDaMaquina() const {
        qputenv("NORV_ZA_CONFIG_DIR", QFile::encodeName(cfg()));
        qputenv("NORV_ZA_VEREDICTOS_DIR", QFile::encodeName(veredictos()));
        Norv_Testes::Esquece_Pasta_de_Configuracoes();
    }
    QStringList opcoesDoDpkg() const {
        return {"--root=" + raiz_, "--force-script-chrootless", "--force-depends", "--force-unsafe-io",
                "--log=" + raiz("/var/log/dpkg.log")};
    }

    static QByteArray
    executa(const QString &programa, const QStringList &argumentos, int esperaMs = 300000,
            const QProcessEnvironment &ambiente = QProcessEnvironment::systemEnvironment()) {
        QProcess processo;
        processo.setProcessEnvironment(ambiente);
        processo.start(programa, argumentos);
        if (!processo.waitForFinished(esperaMs) || processo.exitStatus() != QProcess::NormalExit ||
            processo.exitCode() != 0) {
            qWarning().noquote() << programa << argumentos.join(' ') << "\n"
                                 << processo.readAllStandardOutput() << processo.readAllStandardError();
            return "<falhou>";
        }
        return processo.readAllStandardOutput();
    }

    // Makes the package of `versao` with cpack; its path.
    QString empacota(const QString &versao) {
        const QString saida = pasta_.filePath("pacotes-" + versao);
        const QByteArray relato =
            executa(SOLVAN_CPACK, {"--config", SOLVAN_PASTA_DE_COMPILACAO "/CPackConfig.cmake", "-B", saida,
                                   "-D", "CPACK_PACKAGE_VERSION=" + versao});
        if (relato == "<falhou>")
            return {};
        const QStringList pacotes = QDir(saida).entryList({"*.deb"});
        return pacotes.size() == 1 ? saida + "/" + pacotes.at(0) : QString();
    }

    QString instalado() const {
        return QString::fromUtf8(executa("dpkg-query", {"--admindir=" + raiz("/var/lib/dpkg"), "-W",
                                                        "-f=${Version} ${Status}", "solvan-za"}));
    }
    QString versaoDoPrograma(const QString &nome) const {
        return Sto_GetFmtFileVersion(programa(nome), "%d.%d.%d.%d");
    }

    QString logDoServico() const { return cfg() + "SOLVAN_ZA_UPDATE_SERVICE_LOG.LOG"; }

    // The installed service, started as systemd would start it.
    void iniciaOServico(QProcess &servico) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("NORV_ZA_CONFIG_DIR", cfg());
        ambiente.insert("NORV_ZA_VEREDICTOS_DIR", veredictos());
        ambiente.insert("NORV_ZA_PROGRAM_FILES_DIR", raiz("/opt"));
        ambiente.insert("STATE_DIRECTORY", pasta_.filePath("estado"));
        servico.setProcessEnvironment(ambiente);
        servico.setProcessChannelMode(QProcess::ForwardedChannels);
        servico.start(programa("Solvan_ZA_Update_Service"),
                      {"-CONFIANCA:" + raiz("/etc/Solvan_ZA_Update_Service.conf")});
    }

    // Waits at most `limiteMs` for the service's log lines after the first
    // `antes` to satisfy `pronto`; those lines.
    QStringList esperaNoLog(int antes, const std::function<bool(const QStringList &)> &pronto, int limiteMs) {
        QElapsedTimer relogio;
        relogio.start();
        while (!pronto(textosDoArquivoDeLog(logDoServico()).mid(antes)) && relogio.elapsed() < limiteMs)
            QTest::qWait(200);
        return textosDoArquivoDeLog(logDoServico()).mid(antes);
    }

    // After an update the service goes on as the program it installed, in
    // the same process: the new program has started and its first check is
    // over, with these lines after its asterisks (automatic updates on:
    // nothing left to install; off: nothing else).
    static bool continuouComAVersao(const QStringList &novas, const QString &versao, bool automaticas) {
        const qsizetype continua = novas.indexOf(ContinuaComOProgramaNovo);
        const QStringList verificacao =
            automaticas
                ? QStringList{QStringLiteral("AtivarAtualizacoesAutomaticas_do_Aplicativo = True"),
                              QStringLiteral(
                                  "NÃO existe um instalador na pasta, ou NÃO é uma versão válida ou mais "
                                  "nova")}
                : QStringList{QStringLiteral("AtivarAtualizacoesAutomaticas_do_Aplicativo = False")};
        return continua >= 0 &&
               novas.mid(continua + 1) == QStringList{QString(51, '-'),
                                                      "iniciou procedure ServiceExecute, versão " + versao,
                                                      QString(49, '*')} +
                                              verificacao;
    }

    // The installed service until its first check is over (after an update,
    // until the updated program's first check is over); the texts of its log
    // lines.
    QStringList rodaOServico(const QString &versaoNova = {}) {
        const int antes = textosDoArquivoDeLog(logDoServico()).size();
        QProcess servico;
        iniciaOServico(servico);
        const QStringList log = esperaNoLog(
            antes,
            [&versaoNova](const QStringList &novas) {
                if (novas.join('\n').contains("Erro: "))
                    return true;
                return versaoNova.isEmpty() ? novas.contains("Deleta o arquivo hash MD5")
                                            : continuouComAVersao(novas, versaoNova, true);
            },
            240000);
        // The process systemd started is the one that still runs.
        if (servico.state() != QProcess::Running)
            return log + QStringList{"<o serviço terminou>"};
        servico.terminate();
        servico.waitForFinished(30000);
        return log;
    }

    // Signs the package `pacote` into an installer; its bytes and MD5 file.
    QPair<QByteArray, QByteArray> instaladorDe(const QString &pacote, const QString &certificados) {
        const QString publicado = pasta_.filePath("publicado-" + QFileInfo(pacote).completeBaseName());
        QStringList argumentos{pacote, certificados + "/assinante.pem", certificados + "/assinante.key",
                               publicado};
        for (const QString &opcao : opcoesDoDpkg())
            argumentos << "--dpkg" << opcao;
        if (executa(SOLVAN_EMPACOTADOR, argumentos) == "<falhou>")
            return {};
        return {leArquivo(publicado + "/Instala_Solvan_ZA.exe"),
                leArquivo(publicado + "/Instala_Solvan_ZA.exe.MD5")};
    }

    void baixa(ServidorHttpDeTeste &servidor, const QByteArray &instalador, const QByteArray &md5) {
        servidor.define("/downloads/solvan_za_version.txt",
                        ServidorHttpDeTeste::Resposta::com(200, "1.0.0.1\r\n1.0.0.2\r\n"));
        servidor.define("/downloads/Instala_Solvan_ZA.exe",
                        ServidorHttpDeTeste::Resposta::com(200, instalador));
        servidor.define("/downloads/Instala_Solvan_ZA.exe.MD5", ServidorHttpDeTeste::Resposta::com(200, md5));
        // The client runs as a user of the machine would, on its shared folder.
        usaAsPastasDaMaquina();
        ConfiguracoesDaAtualizacao configuracoes;
        configuracoes.AtivarAtualizacoesAutomaticas_do_Aplicativo = "true";
        configuracoes.enderecoDoFabricante = servidor.url("/downloads/");
        configuracoes.versaoAtual = versaoDoPrograma("Solvan_ZA");
        Thread_Atualiza_Solvan(configuracoes).Execute();
        QCOMPARE(leArquivo(cfg() + "Instala_Solvan_ZA.exe"), instalador);
        QCOMPARE(leArquivo(cfg() + "Instala_Solvan_ZA.exe.MD5"), md5);
    }

private slots:
    void cleanupTestCase() {
        qunsetenv("NORV_ZA_CONFIG_DIR");
        qunsetenv("NORV_ZA_VEREDICTOS_DIR");
        Norv_Testes::Esquece_Pasta_de_Configuracoes();
    }

    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        if (::geteuid() != 0)
            QSKIP("installs packages: runs as root only");
        for (const char *ferramenta :
             {"dpkg", "dpkg-deb", "dpkg-shlibdeps", "osslsigncode", "i686-w64-mingw32-ld"})
            if (QStandardPaths::findExecutable(ferramenta).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is missing").arg(ferramenta)));
        QVERIFY(pasta_.isValid());
        raiz_ = pasta_.filePath("raiz");
        // /opt as base-files makes it on every Debian machine: no package owns it.
        for (const char *sub : {"/var/lib/dpkg/info", "/var/lib/dpkg/updates", "/var/lib/dpkg/triggers",
                                "/var/log", "/etc", "/opt"})
            QVERIFY(QDir().mkpath(raiz(sub)));
        gravaArquivo(raiz("/var/lib/dpkg/status"), {});
        gravaArquivo(raiz("/var/lib/dpkg/available"), {});

        pacoteN_ = empacota("1.0.0.1");
        pacoteN1_ = empacota("1.0.0.2");
        pacoteN2_ = empacota("1.0.0.3");
        QVERIFY(!pacoteN_.isEmpty());
        QVERIFY(!pacoteN1_.isEmpty());
        QVERIFY(!pacoteN2_.isEmpty());
    }

    // What the package holds and says about itself.
    void pacote() {
        const QString info = QString::fromUtf8(executa("dpkg-deb", {"--info", pacoteN_}));
        // The fonts of the reports' metric twins come with the program.
        for (const char *campo :
             {"Package: solvan-za", "Version: 1.0.0.1", "Depends: ", "hunspell-pt-br",
              "fonts-crosextra-carlito", "fonts-crosextra-caladea", "fonts-liberation2", "fonts-dejavu-core",
              "libqt6widgets6", " postinst", " prerm", " postrm", " conffiles"})
            QVERIFY2(info.contains(QString::fromUtf8(campo)), qPrintable(campo + ("\n" + info)));
        const QString conteudo = QString::fromUtf8(executa("dpkg-deb", {"--contents", pacoteN_}));
        for (const char *arquivo :
             {"./opt/Solvan ZA/Solvan_ZA", "./opt/Solvan ZA/Solvan_ZA_Update_Service",
              "./opt/Solvan ZA/mod_cab_novo.DAT", "./opt/Solvan ZA/ajuda/index.html",
              "./opt/Solvan ZA/ajuda/imagens/editor.png", "./opt/Solvan ZA/Solvan_ZA_changelog.txt",
              "./opt/Solvan ZA/Guia_de_inicio_rapido_do_Solvan.pdf", "./opt/Solvan ZA/resources/19.png",
              "./opt/Solvan ZA/Ajuda_Editor_do_Banco_de_Frases.rtf",
              "./lib/systemd/system/Solvan_ZA_Update_Svc.service", "./etc/Solvan_ZA_Update_Service.conf",
              "./usr/share/applications/solvan-za.desktop",
              "./usr/share/icons/hicolor/scalable/apps/solvan-za.svg"})
            QVERIFY2(conteudo.contains(QString::fromUtf8(arquivo)), qPrintable(arquivo + ("\n" + conteudo)));
        // Every destination is absolute: no empty prefix folder.
        QVERIFY2(!conteudo.contains("./usr/local"), qPrintable(conteudo));
        // /opt is the system's: the package lists its own folder in it, not
        // /opt itself.
        QVERIFY2(!QRegularExpression(" \\./opt/\n").match(conteudo).hasMatch(), qPrintable(conteudo));
        QVERIFY2(conteudo.contains(" ./opt/Solvan ZA/\n"), qPrintable(conteudo));
        if (!QStandardPaths::findExecutable("lintian").isEmpty()) {
            QProcess lintian;
            lintian.start("lintian", {"--fail-on", "error,warning", pacoteN_});
            QVERIFY(lintian.waitForFinished(300000));
            const QByteArray relato = lintian.readAllStandardOutput();
            QVERIFY2(lintian.exitCode() == 0 && !relato.contains("W: ") && !relato.contains("E: "),
                     relato.constData());
        }
    }

    // Installed and purged, the package takes what it installed and the
    // service's own folders (its copies, its verdicts), and leaves /opt as
    // it found it, without a word about it. What is not the package's to delete stays, and it says so:
    // the shared folder with every user's data, the site's CA file.
    void purga() {
        QTemporaryDir outra;
        const QString raiz = outra.path();
        for (const char *sub : {"/var/lib/dpkg/info", "/var/lib/dpkg/updates", "/var/lib/dpkg/triggers",
                                "/var/log", "/etc", "/opt"})
            QVERIFY(QDir().mkpath(raiz + sub));
        // /etc is base-files' on every Debian machine: the CA file the
        // administrator puts there keeps it, and dpkg says nothing of it.
        gravaArquivo(raiz + "/var/lib/dpkg/status",
                     "Package: base-files\nStatus: install ok installed\nPriority: required\nSection: admin\n"
                     "Maintainer: Debian\nArchitecture: amd64\nVersion: 12.4\nDescription: base system\n\n");
        gravaArquivo(raiz + "/var/lib/dpkg/info/base-files.list", "/.\n/etc\n");
        gravaArquivo(raiz + "/var/lib/dpkg/available", {});
        const QStringList opcoes{"--root=" + raiz, "--force-script-chrootless", "--force-depends",
                                 "--force-unsafe-io", "--log=" + raiz + "/var/log/dpkg.log"};
        QVERIFY(executa("dpkg", opcoes + QStringList{"-i", pacoteN_}) != "<falhou>");
        QVERIFY(QFileInfo::exists(raiz + "/opt/Solvan ZA/Solvan_ZA"));
        const QString lista = QString::fromUtf8(leArquivo(raiz + "/var/lib/dpkg/info/solvan-za.list"));
        QVERIFY2(!lista.split('\n').contains("/opt"), qPrintable(lista));
        // What the users and the service made meanwhile, and the site's CA.
        const QByteArray frases = "<frases do usuário/>";
        gravaArquivo(raiz + "/var/lib/Norv_ZA/frases_ZA.FRS", frases);
        QVERIFY(QDir().mkpath(raiz + "/var/lib/Norv_ZA/Backup/2024-05-02"));
        gravaArquivo(raiz + "/var/lib/Norv_ZA/Backup/2024-05-02/laudo.rtf", "{\\rtf1 laudo}");
        QVERIFY(QDir().mkpath(raiz + "/var/lib/Solvan_ZA_Update_Service"));
        gravaArquivo(raiz + "/var/lib/Solvan_ZA_Update_Service/copia.exe", "MZ");
        QVERIFY(QFileInfo(raiz + "/var/lib/Norv_ZA_Veredictos").isDir()); // made by the installation
        gravaArquivo(raiz + "/var/lib/Norv_ZA_Veredictos/veredictos.ini", "[Veredicto]\r\nNumero=1\r\n");
        gravaArquivo(raiz + "/etc/Solvan_ZA_Update_Service.ca.pem", "-----BEGIN CERTIFICATE-----\n");

        QProcess dpkg;
        dpkg.setProcessChannelMode(QProcess::MergedChannels);
        dpkg.start("dpkg", opcoes + QStringList{"--purge", "solvan-za"});
        QVERIFY(dpkg.waitForFinished(120000));
        const QByteArray saida = dpkg.readAll();
        QVERIFY2(dpkg.exitCode() == 0 && !saida.contains("warning"), saida.constData());
        QVERIFY(QFileInfo(raiz + "/opt").isDir());
        QVERIFY(!QFileInfo::exists(raiz + "/opt/Solvan ZA"));
        QVERIFY(!QFileInfo::exists(raiz + "/var/lib/Solvan_ZA_Update_Service"));
        QVERIFY(!QFileInfo::exists(raiz + "/var/lib/Norv_ZA_Veredictos"));
        QVERIFY(!QFileInfo::exists(raiz + "/etc/Solvan_ZA_Update_Service.conf"));
        QCOMPARE(leArquivo(raiz + "/var/lib/Norv_ZA/frases_ZA.FRS"), frases);
        QVERIFY(QFileInfo::exists(raiz + "/var/lib/Norv_ZA/Backup/2024-05-02/laudo.rtf"));
        QVERIFY(QFileInfo::exists(raiz + "/etc/Solvan_ZA_Update_Service.ca.pem"));
        const QString dito = QString::fromUtf8(saida);
        for (const char *aviso :
             {"a pasta de configurações /var/lib/Norv_ZA foi mantida: ela guarda o banco de frases, as "
              "configurações, as cópias dos laudos e o registro de todos os usuários. Para apagá-la: rm -rf "
              "/var/lib/Norv_ZA",
              "o certificado da autoridade das atualizações (/etc/Solvan_ZA_Update_Service.ca.pem), "
              "instalado "
              "pelo administrador, foi mantido"})
            QVERIFY2(dito.contains(QString::fromUtf8(aviso)), qPrintable(dito));
    }

    void cadeia() {
        // Version N installed: the program, the service, the shared folder.
        // The installation tells the administrator which group the users
        // need, and where the update service's authority goes.
        const QString saida =
            QString::fromUtf8(executa("dpkg", opcoesDoDpkg() + QStringList{"-i", pacoteN_}));
        QVERIFY(saida != "<falhou>");
        const QString grupo = QFileInfo(cfg()).group();
        QVERIFY2(
            saida.contains("cada usuário que usa o Solvan precisa pertencer ao grupo \"" + grupo +
                           "\" da pasta de configurações /var/lib/Norv_ZA (por exemplo: adduser <usuário> " +
                           grupo + ";"),
            qPrintable(saida));
        QVERIFY2(saida.contains("AutoridadeCertificadora=/etc/Solvan_ZA_Update_Service.ca.pem); instale o "
                                "certificado dela nesse caminho"),
                 qPrintable(saida));
        QCOMPARE(instalado(), "1.0.0.1 install ok installed");
        QCOMPARE(versaoDoPrograma("Solvan_ZA"), "1.0.0.1");
        QCOMPARE(versaoDoPrograma("Solvan_ZA_Update_Service"), "1.0.0.1");
        QCOMPARE(QFileInfo(cfg()).permissions() & QFile::WriteGroup, QFile::WriteGroup);
        QVERIFY(QFileInfo(cfg()).isDir());
        QCOMPARE(QFileInfo(veredictos()).permissions() & (QFile::WriteGroup | QFile::WriteOther), 0);

        // The site's trust: the test authority, company names as installed.
        const QString certificados = pasta_.filePath("certificados");
        QVERIFY(executa("bash", {dadoDeTeste("servico/gera_instalador.sh"), "certificados", certificados}) !=
                "<falhou>");
        QVERIFY(QFile::copy(certificados + "/ca.pem", raiz("/etc/ca.pem")));
        QByteArray confianca = leArquivo(raiz("/etc/Solvan_ZA_Update_Service.conf"));
        QVERIFY(confianca.contains("AutoridadeCertificadora="));
        confianca.replace("AutoridadeCertificadora=/etc/Solvan_ZA_Update_Service.ca.pem",
                          "AutoridadeCertificadora=ca.pem");
        gravaArquivo(raiz("/etc/Solvan_ZA_Update_Service.conf"), confianca);

        // The installer of N+1.
        const auto [instalador, md5] = instaladorDe(pacoteN1_, certificados);
        QVERIFY(!instalador.isEmpty());
        QCOMPARE(md5,
                 QCryptographicHash::hash(instalador, QCryptographicHash::Md5).toHex().toUpper() + "\r\n");

        ServidorHttpDeTeste servidor;
        {
            // A tampered copy, whose MD5 file matches it, fails the signature.
            QByteArray adulterado = instalador;
            adulterado[adulterado.size() / 2] = char(adulterado.at(adulterado.size() / 2) ^ 0x20);
            baixa(servidor, adulterado,
                  QCryptographicHash::hash(adulterado, QCryptographicHash::Md5).toHex().toUpper() + "\r\n");
            const QStringList log = rodaOServico();
            QVERIFY2(log.contains(
                         "Instalador_eh_Valido_e_Mais_Novo: Result = False; Não possui assinatura válida"),
                     qPrintable(log.join('\n')));
            QCOMPARE(instalado(), "1.0.0.1 install ok installed");
            QCOMPARE(versaoDoPrograma("Solvan_ZA"), "1.0.0.1");
            QVERIFY(!QFile::exists(cfg() + "UPDATE_OK.FLG"));
            QVERIFY(!QFile::exists(cfg() + "Instala_Solvan_ZA.exe"));
            // The program learns why, where only the service writes; and the
            // same installer is not downloaded again.
            const VeredictosDoServico veredictos = Le_Veredictos_do_Servico();
            QVERIFY(veredictos.resultado == VeredictosDoServico::Resultado::Recusado);
            QCOMPARE(veredictos.recusa.motivo, MotivoDaRecusa::Assinatura);
            QVERIFY(veredictos.recusaDoInstalador(QString::fromLatin1(
                QCryptographicHash::hash(adulterado, QCryptographicHash::Md5).toHex().toUpper())));
            QVERIFY(!QFile::exists(cfg() + "UPDATE_RECUSADO.FLG"));
        }

        baixa(servidor, instalador, md5);
        // The installed service runs the update, records it, and goes on as
        // the service the update installed.
        const QStringList log = rodaOServico("1.0.0.2");
        QVERIFY2(log.contains("Atualização bem sucedida"), qPrintable(log.join('\n')));
        QVERIFY2(continuouComAVersao(log, "1.0.0.2", true), qPrintable(log.join('\n')));
        QCOMPARE(instalado(), "1.0.0.2 install ok installed");
        QCOMPARE(versaoDoPrograma("Solvan_ZA"), "1.0.0.2");
        QCOMPARE(versaoDoPrograma("Solvan_ZA_Update_Service"), "1.0.0.2");
        QVERIFY(QFile::exists(cfg() + "UPDATE_OK.FLG"));
        QVERIFY(!QFile::exists(cfg() + "Instala_Solvan_ZA.exe"));
        QVERIFY(!QFile::exists(cfg() + "Instala_Solvan_ZA.exe.MD5"));
        // The refusal is history.
        QVERIFY(Le_Veredictos_do_Servico().resultado == VeredictosDoServico::Resultado::Instalado);
        QVERIFY(Le_Veredictos_do_Servico().recusas.empty());
        // The site's trust file stays as the site left it.
        QCOMPARE(leArquivo(raiz("/etc/Solvan_ZA_Update_Service.conf")), confianca);
        QVERIFY(QFile::remove(cfg() + "UPDATE_OK.FLG")); // the program's next start reports it

        atualizacaoManual(servidor, certificados);
    }

private:
    // The manual update, automatic updates switched off: the service runs
    // (its start-up check done, the next one three hours away); the check
    // on the menu finds N+2, the user says yes, and N+2 is installed by the
    // service within a minute.
    void atualizacaoManual(ServidorHttpDeTeste &servidor, const QString &certificados) {
        const auto [instalador, md5] = instaladorDe(pacoteN2_, certificados);
        QVERIFY(!instalador.isEmpty());
        servidor.define("/downloads/solvan_za_version.txt",
                        ServidorHttpDeTeste::Resposta::com(200, "1.0.0.2\r\n1.0.0.3\r\n"));
        servidor.define("/downloads/Instala_Solvan_ZA.exe",
                        ServidorHttpDeTeste::Resposta::com(200, instalador));
        servidor.define("/downloads/Instala_Solvan_ZA.exe.MD5", ServidorHttpDeTeste::Resposta::com(200, md5));
        gravaArquivo(cfg() + "Solvan_ZA_update.ini",
                     "[ConfiguracoesAvancadas]\r\nAtivarAtualizacoesAutomaticas_do_Aplicativo=false\r\n");

        const int antes = textosDoArquivoDeLog(logDoServico()).size();
        QProcess servico;
        iniciaOServico(servico);
        const auto paraOServico = qScopeGuard([&servico] {
            servico.terminate();
            servico.waitForFinished(30000);
        });
        QVERIFY(esperaNoLog(
                    antes,
                    [](const QStringList &novas) {
                        return novas.contains("AtivarAtualizacoesAutomaticas_do_Aplicativo = False");
                    },
                    60000)
                    .contains("AtivarAtualizacoesAutomaticas_do_Aplicativo = False"));

        // The check on the menu, as the program runs it for its user.
        usaAsPastasDaMaquina();
        RespostasDeDialogos dialogos;
        dialogos.responde(mrYes);
        TForm_Janela_de_Atualizacoes janela;
        janela.esperaEntreEtapasEmMs = 0;
        ConfiguracoesDaAtualizacao configuracoes;
        configuracoes.AtivarAtualizacoesAutomaticas_do_Aplicativo = "false";
        configuracoes.enderecoDoFabricante = servidor.url("/downloads/");
        configuracoes.versaoAtual = versaoDoPrograma("Solvan_ZA");
        QCOMPARE(configuracoes.versaoAtual, "1.0.0.2");
        QVERIFY2(janela.Atualiza_Aplicativo_Manualmente(configuracoes),
                 qPrintable(dialogos.mensagens().join('\n')));
        QElapsedTimer desdeODownload;
        desdeODownload.start();
        QCOMPARE(dialogos.mensagens().size(), 2);
        QCOMPARE(dialogos.mensagens().at(0),
                 "Existe uma atualização disponível: a versão 1.0.0.3 do Solvan (a versão "
                 "em uso é a 1.0.0.2). Deseja baixá-la e instalá-la agora?");
        QVERIFY2(
            dialogos.mensagens().at(1).startsWith(
                "A versão 1.0.0.3 do Solvan foi baixada. O serviço de atualização vai instalá-la em até um "
                "minuto."),
            qPrintable(dialogos.mensagens().at(1)));

        // Within a minute the service checks it, and installs it.
        qint64 chegada = -1;
        const QStringList log = esperaNoLog(
            antes,
            [&](const QStringList &novas) {
                if (chegada < 0 && novas.contains("Um instalador chegou à pasta; verificação imediata"))
                    chegada = desdeODownload.elapsed();
                return continuouComAVersao(novas, "1.0.0.3", false) || novas.join('\n').contains("Erro: ");
            },
            240000);
        qInfo("manual update: checked %lld ms after the download, installed after %lld ms", chegada,
              desdeODownload.elapsed());
        QVERIFY2(log.contains("Atualização bem sucedida"), qPrintable(log.join('\n')));
        QVERIFY2(chegada >= 0 && chegada < 60000, qPrintable(QString::number(chegada)));
        QVERIFY(log.contains("Atualização manual pedida pelo Solvan (UPDATE_MANUAL.FLG)"));
        QVERIFY(log.contains("Deleta o pedido de atualização manual"));
        // Still the process that was started, now running the installed
        // N+2 service.
        QVERIFY2(continuouComAVersao(log, "1.0.0.3", false), qPrintable(log.join('\n')));
        QCOMPARE(servico.state(), QProcess::Running);
        QVERIFY(processoExecutaOArquivo(servico.processId(), programa("Solvan_ZA_Update_Service")));
        QCOMPARE(versaoDoPrograma("Solvan_ZA_Update_Service"), "1.0.0.3");
        QCOMPARE(instalado(), "1.0.0.3 install ok installed");
        QCOMPARE(versaoDoPrograma("Solvan_ZA"), "1.0.0.3");
        QVERIFY(QFile::exists(cfg() + "UPDATE_OK.FLG"));
        for (const char *arquivo :
             {"Instala_Solvan_ZA.exe", "Instala_Solvan_ZA.exe.MD5", "UPDATE_MANUAL.FLG"})
            QVERIFY2(!QFile::exists(cfg() + arquivo), arquivo);
    }
};

QTEST_MAIN(TstCadeiaDeAtualizacao)
#include "tst_cadeiadeatualizacao.moc"
