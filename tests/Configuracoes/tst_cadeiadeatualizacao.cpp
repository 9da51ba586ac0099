#include "Configuracoes/ThreadDeAtualizacao.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/TransferenciaHttp.h"
#include "Norv_RotinasGerais/VersaoDoArquivo.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ServidorHttpDeTeste.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <unistd.h>

// The whole update chain on one machine, as root, in a throw-away root
// folder: the program's package of one version is installed there; the
// package of the next version is wrapped into a signed installer and
// published on a loopback server; the update client downloads it; the
// installed update service checks it and runs it; the next version is what
// is installed afterwards. A tampered installer is refused first.
class TstCadeiaDeAtualizacao : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;
    QString raiz_, pacoteN_, pacoteN1_;

    QString raiz(const QString &caminho) const { return raiz_ + caminho; }
    QString programa(const QString &nome) const { return raiz("/opt/Solvan ZA/") + nome; }
    QString cfg() const { return raiz("/var/lib/Norv_ZA/"); }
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

    // The installed service, started as systemd would start it, until its
    // first check is over; the texts of its log lines.
    QStringList rodaOServico() {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("NORV_ZA_CONFIG_DIR", cfg());
        ambiente.insert("NORV_ZA_PROGRAM_FILES_DIR", raiz("/opt"));
        ambiente.insert("STATE_DIRECTORY", pasta_.filePath("estado"));
        QProcess servico;
        servico.setProcessEnvironment(ambiente);
        servico.setProcessChannelMode(QProcess::ForwardedChannels);
        servico.start(programa("Solvan_ZA_Update_Service"),
                      {"-CONFIANCA:" + raiz("/etc/Solvan_ZA_Update_Service.conf")});
        const QString log = cfg() + "SOLVAN_ZA_UPDATE_SERVICE_LOG.LOG";
        const int antes = textosDoArquivoDeLog(log).size();
        const auto terminou = [&] {
            const QStringList novas = textosDoArquivoDeLog(log).mid(antes);
            return novas.contains("Deleta o arquivo hash MD5") || novas.join('\n').contains("Erro: ");
        };
        QElapsedTimer relogio;
        relogio.start();
        while (!terminou() && relogio.elapsed() < 240000)
            QTest::qWait(200);
        servico.terminate();
        servico.waitForFinished(30000);
        return textosDoArquivoDeLog(log).mid(antes);
    }

    void baixa(ServidorHttpDeTeste &servidor, const QByteArray &instalador, const QByteArray &md5) {
        servidor.define("/downloads/solvan_za_version.txt",
                        ServidorHttpDeTeste::Resposta::com(200, "1.0.0.1\r\n1.0.0.2\r\n"));
        servidor.define("/downloads/Instala_Solvan_ZA.exe",
                        ServidorHttpDeTeste::Resposta::com(200, instalador));
        servidor.define("/downloads/Instala_Solvan_ZA.exe.MD5", ServidorHttpDeTeste::Resposta::com(200, md5));
        // The client runs as a user of the machine would, on its shared folder.
        qputenv("NORV_ZA_CONFIG_DIR", QFile::encodeName(cfg()));
        Norv_Testes::Esquece_Pasta_de_Configuracoes();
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
        Norv_Testes::Esquece_Pasta_de_Configuracoes();
    }

    void initTestCase() {
        if (::geteuid() != 0)
            QSKIP("installs packages: runs as root only");
        for (const char *ferramenta :
             {"dpkg", "dpkg-deb", "dpkg-shlibdeps", "osslsigncode", "i686-w64-mingw32-ld"})
            if (QStandardPaths::findExecutable(ferramenta).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is missing").arg(ferramenta)));
        QVERIFY(pasta_.isValid());
        raiz_ = pasta_.filePath("raiz");
        for (const char *sub :
             {"/var/lib/dpkg/info", "/var/lib/dpkg/updates", "/var/lib/dpkg/triggers", "/var/log", "/etc"})
            QVERIFY(QDir().mkpath(raiz(sub)));
        gravaArquivo(raiz("/var/lib/dpkg/status"), {});
        gravaArquivo(raiz("/var/lib/dpkg/available"), {});

        pacoteN_ = empacota("1.0.0.1");
        pacoteN1_ = empacota("1.0.0.2");
        QVERIFY(!pacoteN_.isEmpty());
        QVERIFY(!pacoteN1_.isEmpty());
    }

    // What the package holds and says about itself.
    void pacote() {
        const QString info = QString::fromUtf8(executa("dpkg-deb", {"--info", pacoteN_}));
        for (const char *campo : {"Package: solvan-za", "Version: 1.0.0.1", "Depends: ", "hunspell-pt-br",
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
        if (!QStandardPaths::findExecutable("lintian").isEmpty()) {
            QProcess lintian;
            lintian.start("lintian", {"--fail-on", "error", pacoteN_});
            QVERIFY(lintian.waitForFinished(300000));
            QVERIFY2(lintian.exitCode() == 0, lintian.readAllStandardOutput().constData());
        }
    }

    void cadeia() {
        // Version N installed: the program, the service, the shared folder.
        QVERIFY(executa("dpkg", opcoesDoDpkg() + QStringList{"-i", pacoteN_}) != "<falhou>");
        QCOMPARE(instalado(), "1.0.0.1 install ok installed");
        QCOMPARE(versaoDoPrograma("Solvan_ZA"), "1.0.0.1");
        QCOMPARE(versaoDoPrograma("Solvan_ZA_Update_Service"), "1.0.0.1");
        QCOMPARE(QFileInfo(cfg()).permissions() & QFile::WriteGroup, QFile::WriteGroup);
        QVERIFY(QFileInfo(cfg()).isDir());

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
        const QString publicado = pasta_.filePath("publicado");
        QStringList argumentos{pacoteN1_, certificados + "/assinante.pem", certificados + "/assinante.key",
                               publicado};
        for (const QString &opcao : opcoesDoDpkg())
            argumentos << "--dpkg" << opcao;
        QVERIFY(executa(SOLVAN_EMPACOTADOR, argumentos) != "<falhou>");
        const QByteArray instalador = leArquivo(publicado + "/Instala_Solvan_ZA.exe");
        const QByteArray md5 = leArquivo(publicado + "/Instala_Solvan_ZA.exe.MD5");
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
        }

        baixa(servidor, instalador, md5);
        const QStringList log = rodaOServico();
        QVERIFY2(log.contains("Atualização bem sucedida"), qPrintable(log.join('\n')));
        QCOMPARE(instalado(), "1.0.0.2 install ok installed");
        QCOMPARE(versaoDoPrograma("Solvan_ZA"), "1.0.0.2");
        QCOMPARE(versaoDoPrograma("Solvan_ZA_Update_Service"), "1.0.0.2");
        QVERIFY(QFile::exists(cfg() + "UPDATE_OK.FLG"));
        QVERIFY(!QFile::exists(cfg() + "Instala_Solvan_ZA.exe"));
        QVERIFY(!QFile::exists(cfg() + "Instala_Solvan_ZA.exe.MD5"));
        // The site's trust file stays as the site left it.
        QCOMPARE(leArquivo(raiz("/etc/Solvan_ZA_Update_Service.conf")), confianca);
    }
};

QTEST_GUILESS_MAIN(TstCadeiaDeAtualizacao)
#include "tst_cadeiadeatualizacao.moc"
