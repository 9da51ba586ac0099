#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Principal/CodigosDeSaida.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ServidorHttpDeTeste.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The program itself, started as the RIS and the user start it, with its
// dialogs answered through a file of the test's configuration folder.
class TstPrograma : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> pasta;

    QString cfg(const QString &nome = {}) const { return pasta->path() + u'/' + nome; }

    std::unique_ptr<QProcess> inicia(const QStringList &argumentos, const QString &respostas,
                                     const QByteArray &resultados) {
        if (!respostas.isEmpty() && !respostas.contains(u'/'))
            gravaArquivo(cfg(respostas), resultados);
        auto processo = std::make_unique<QProcess>();
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("NORV_ZA_CONFIG_DIR", pasta->path());
        ambiente.insert("SOLVAN_RESPOSTAS_DE_TESTE", respostas);
        ambiente.insert("QT_QPA_PLATFORM", "offscreen");
        processo->setProcessEnvironment(ambiente);
        processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processo->start(QStringLiteral(SOLVAN_EXECUTAVEL_PRINCIPAL), argumentos);
        return processo;
    }

    QString log() const { return QString::fromUtf8(leArquivo(cfg("SOLVAN_LOG.LOG"))); }

    bool esperaNoLog(const QString &texto) const {
        QElapsedTimer relogio;
        relogio.start();
        while (!log().contains(texto)) {
            if (relogio.elapsed() > 30000)
                return false;
            QTest::qWait(20);
        }
        return true;
    }

    // The start-up is over: its last step creates the templates folder, and
    // nothing runs between that and the event loop.
    bool esperaInicializacao() const {
        QElapsedTimer relogio;
        relogio.start();
        while (!QFileInfo(cfg("Mascaras")).isDir()) {
            if (relogio.elapsed() > 30000)
                return false;
            QTest::qWait(20);
        }
        return true;
    }

    // The dialogs the program showed, as "tipo|titulo|mensagem|resultado".
    QStringList dialogos(const QString &respostas) const {
        QStringList lista;
        for (const QByteArray &linha : leArquivo(cfg(respostas + ".dialogos")).split('\n')) {
            if (linha.isEmpty())
                continue;
            const QJsonObject o = QJsonDocument::fromJson(linha).object();
            lista << o["tipo"].toString() + u'|' + o["titulo"].toString() + u'|' + o["mensagem"].toString() +
                         u'|' + QString::number(o["resultado"].toInt());
        }
        return lista;
    }

    // The first dialog of every start outside plug-in mode, accepted.
    static inline const QString AvisoLegalAceito = QStringLiteral("Formulario|Aviso legal||6");

    // The program as installed, readable and runnable by every user: a copy
    // in `pasta`; its path.
    static QString instalaOPrograma(const QString &pasta) {
        const QString programa = pasta + QStringLiteral("/Solvan_ZA");
        if (!QFile::copy(QStringLiteral(SOLVAN_EXECUTAVEL_PRINCIPAL), programa) ||
            ::chmod(QFile::encodeName(programa).constData(), 0755) != 0)
            return {};
        return programa;
    }

    // Makes `processo` start the program as the user `uid` whose only group
    // is `gid` (as this process's own user when `uid` is its own), on the
    // shared folder `compartilhada`, with `casa` as its home, working and
    // runtime folder (`execucao` for the latter when given), its dialogs
    // answered by the file "respostas" of the shared folder.
    static void comoUsuario(QProcess &processo, uid_t uid, gid_t gid, const QString &compartilhada,
                            const QString &casa, const QString &execucao = {}) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("NORV_ZA_CONFIG_DIR", compartilhada);
        ambiente.insert("HOME", casa);
        ambiente.insert("XDG_RUNTIME_DIR", execucao.isEmpty() ? casa : execucao);
        ambiente.insert("QT_QPA_PLATFORM", "offscreen");
        ambiente.insert("SOLVAN_RESPOSTAS_DE_TESTE", "respostas");
        processo.setProcessEnvironment(ambiente);
        processo.setWorkingDirectory(casa);
        if (uid != ::geteuid())
            processo.setChildProcessModifier([uid, gid] {
                const gid_t grupos[] = {gid};
                if (::setgroups(1, grupos) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                    ::_exit(126);
            });
    }

    // The session ends (SIGTERM): the program asks nothing and ends within
    // a few seconds, with the exit code that says so.
    static void terminaPeloSistema(QProcess &processo) {
        processo.terminate();
        QVERIFY(processo.waitForFinished(5000));
        QCOMPARE(processo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(processo.exitCode(), CodigoDeSaida::EncerradoPeloSistema);
    }

private slots:
    void init() { pasta = std::make_unique<QTemporaryDir>(); }
    void cleanup() { pasta.reset(); }

    void plugin() {
        auto programa =
            inicia({"-plugin", "-PATIENT_ID:0042", "-patient_name:joão da silva", "-PATIENT_SEX:M",
                    "-PATIENT_BIRTHDATE:1960-02-29", "-ACCESSION_NUMBER:AC/77", "-VISIT_NUMBER:V9",
                    "-PROCEDURE_DESCR:ultrassonografia das mamas", "-PROCEDURE_ID:US1",
                    "-PROCEDURE_KEYWORD:mamas", "-STUDY_DATE:2024-03-05", "-STUDY_TIME:10:30"},
                   "respostas", "6\n");
        QVERIFY(esperaNoLog("= SOLVAN SENDO INICIADO EM MODO PLUGIN."));
        QVERIFY(esperaInicializacao());
        terminaPeloSistema(*programa);

        // Nothing was asked, nothing returned: no report was written.
        QVERIFY(dialogos("respostas").isEmpty());
        QVERIFY(QDir(cfg("Retorno")).entryList(QDir::Files).isEmpty());
        const QString linhas = log();
        QVERIFY(linhas.contains("= SOLVAN SENDO ENCERRADO PELO SISTEMA (sinal de término)."));
        QVERIFY(linhas.contains("= Laudo não devolvido ao RIS."));
        QVERIFY(!linhas.contains("VOLUNTARIAMENTE"));
        QVERIFY(QString::fromUtf8(leArquivo(cfg("local.cfg"))).contains("ResolucaoX="));
        QVERIFY(!QFileInfo::exists(cfg("abas.ini")));
        // What the program creates in the shared folder stays writable for the group.
        QVERIFY(QFileInfo(cfg("local.cfg")).permissions() & QFileDevice::WriteGroup);
    }

    // The session ends while a dialog waits for an answer that no one will
    // give (here the notice of a damaged phrase bank, shown to nobody), in
    // plug-in mode with a study value far longer than a file name and a
    // return folder that cannot be made: the program still ends at once.
    void sigtermComDialogoAberto() {
        gravaArquivo(cfg("frases_ZA.FRS"), "<XML_Configuration><Frases_Gerais");
        gravaArquivo(cfg("Retorno"), "não é uma pasta");
        auto programa = inicia({"-plugin", "-PATIENT_ID:" + QString(10'000, u'4'), "-STUDY_DATE:2024-03-05"},
                               QString(), QByteArray());
        QVERIFY(esperaNoLog("será refeito com os textos padrão"));
        QVERIFY(esperaNoLog("= SOLVAN SENDO INICIADO EM MODO PLUGIN."));
        QTest::qWait(200); // the notice is up once the event loop runs
        QElapsedTimer relogio;
        relogio.start();
        terminaPeloSistema(*programa);
        QVERIFY(relogio.elapsed() < 5000);
        QVERIFY(log().contains("= SOLVAN SENDO ENCERRADO PELO SISTEMA (sinal de término)."));
    }

    // A damaged phrase bank is rebuilt with the defaults, and the physician
    // is told at start where the old file was kept.
    void bancoDeFrasesDanificadoAvisado() {
        gravaArquivo(cfg("frases_ZA.FRS"), "<XML_Configuration><Frases_Gerais");
        auto programa = inicia({"-nosplash"}, "respostas", "6\n1\n");
        QTRY_COMPARE_WITH_TIMEOUT(dialogos("respostas").size(), 2, 30000);
        terminaPeloSistema(*programa);
        const QStringList copias = QDir(cfg()).entryList({"frases_ZA_danificado_*.FRS"}, QDir::Files);
        QCOMPARE(copias.size(), 1);
        QCOMPARE(leArquivo(cfg(copias.first())), QByteArray("<XML_Configuration><Frases_Gerais"));
        QCOMPARE(dialogos("respostas").first(), AvisoLegalAceito);
        const QString dialogo = dialogos("respostas").last();
        QVERIFY2(dialogo.startsWith("Aviso|Aviso|Atenção: o banco de frases está danificado"),
                 qPrintable(dialogo));
        QVERIFY2(dialogo.contains(QDir::toNativeSeparators(cfg(copias.first()))), qPrintable(dialogo));
    }

    void segundaInstancia() {
        auto primeira = inicia({"-nosplash"}, "respostas1", "6\n");
        QVERIFY(esperaNoLog("= SOLVAN SENDO INICIADO."));
        QVERIFY(esperaInicializacao());
        auto segunda = inicia({"-nosplash"}, "respostas2", "");
        QVERIFY(segunda->waitForFinished(30000));
        QCOMPARE(segunda->exitStatus(), QProcess::NormalExit);
        // Refused, it says so to whoever started it (the RIS).
        QCOMPARE(segunda->exitCode(), CodigoDeSaida::OutraInstancia);
        QCOMPARE(
            dialogos("respostas2"),
            QStringList(
                {"Aviso|Aviso|O Solvan ZA já está sendo executado. Por favor feche-o e tente de novo.|2"}));
        QCOMPARE(primeira->state(), QProcess::Running);
        QCOMPARE(log().count("SOLVAN SENDO INICIADO"), 1);

        terminaPeloSistema(*primeira);
        QCOMPARE(dialogos("respostas1"), QStringList{AvisoLegalAceito});
        QCOMPARE(log().count("= SOLVAN SENDO ENCERRADO PELO SISTEMA (sinal de término)."), 1);
        const QString locais = QString::fromUtf8(leArquivo(cfg("local.cfg")));
        QVERIFY2(locais.contains("[ConfiguracoesLocais]") && locais.contains("ResolucaoY="),
                 qPrintable(locais));
        QVERIFY(QFileInfo::exists(cfg("abas.ini")));

        // Once the first has ended, the program starts again.
        auto terceira = inicia({"-nosplash"}, "respostas3", "6\n");
        QTRY_COMPARE_WITH_TIMEOUT(log().count("SOLVAN SENDO INICIADO"), 2, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(dialogos("respostas3"), QStringList{AvisoLegalAceito}, 30000);
        terminaPeloSistema(*terceira);
    }

    // The session ends (SIGTERM) while the update thread fetches an installer
    // that trickles in from the update server: the program ends at once, and
    // neither the installer nor its temporary file stays in the folder. The
    // temporary file that a program killed while downloading left there was
    // removed as the program started.
    void sigtermDuranteODownloadDaAtualizacao() {
        ServidorHttpDeTeste servidor;
        servidor.define("/downloads/solvan_za_version.txt",
                        ServidorHttpDeTeste::Resposta::com(200, "1.0.0.0\r\n99.0.0.0\r\n"));
        ServidorHttpDeTeste::Resposta lenta =
            ServidorHttpDeTeste::Resposta::com(200, QByteArray(100000, 'x'));
        lenta.gotejamentoMs = 50;
        servidor.define("/downloads/Instala_Solvan_ZA.exe", lenta);
        gravaArquivo(cfg("Solvan_ZA.ini"), "[ConfiguracoesAvancadas]\r\nServidorAtualizacoes=" +
                                               servidor.url("/downloads").toLatin1() + "\r\n");
        const QString deixado = QStringLiteral(".Instala_Solvan_ZA.exe.Ab3dE5gH.novo");
        gravaArquivo(cfg(deixado), "metade de um download de outra vez");
        const auto temporarios = [this] {
            return QDir(cfg()).entryList({".*.novo"}, QDir::Files | QDir::Hidden | QDir::System);
        };

        auto programa = inicia({}, "respostas", "6\n");
        QTRY_VERIFY_WITH_TIMEOUT(temporarios().size() == 2 && !temporarios().contains(deixado), 30000);
        terminaPeloSistema(*programa);

        QCOMPARE(temporarios(), QStringList());
        QCOMPARE(QDir(cfg()).entryList({"Instala_Solvan_ZA*"}, QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(log().contains("= SOLVAN SENDO ENCERRADO PELO SISTEMA (sinal de término)."));
    }

    // Central configuration from a shared folder: the program starts with
    // the reference's settings and phrase bank. The reference names another
    // shared folder, which holds nothing: once the start-up is over, the
    // validation puts back the folder the settings came from and retires the
    // obsolete switch. That folder is the last valid one when the program
    // ends.
    void configuracaoCentral() {
        QTemporaryDir compartilhada;
        const QByteArray pastaCentral = QFile::encodeName(compartilhada.path());
        gravaArquivo(compartilhada.filePath("SOLVAN_ZA.INI"),
                     "[ConfiguracoesGerais]\r\nConclusaoPreferida=Opinião\r\n[ConfiguracoesAvancadas]\r\n"
                     "ServidorConfiguracoes=" +
                         pastaCentral + "/mudou\r\n");
        gravaArquivo(compartilhada.filePath("Frases_ZA.frs"),
                     "<XML_Configuration><Frases_Mamas Frase__Inicial_Laudo_Mamas=\"Mamas centrais.\"/>"
                     "</XML_Configuration>");
        gravaArquivo(cfg("local.cfg"),
                     "[ConfiguracoesLocais]\r\nAtualizacaoAutomaticas_de_Configuracoes=true\r\n");
        gravaArquivo(cfg("Solvan_ZA.ini"),
                     "[ConfiguracoesAvancadas]\r\nServidorConfiguracoes=" + pastaCentral + "\r\n");

        auto programa = inicia({}, "respostas", "6\n");
        const auto principais = [this] {
            return QString::fromUtf8(leArquivo(cfg("Solvan_ZA.ini")));
        };
        QTRY_VERIFY_WITH_TIMEOUT(
            principais().contains("AtivarAtualizacoesAutomaticas_de_Configuracoes=deprecated"), 30000);
        terminaPeloSistema(*programa);

        QCOMPARE(dialogos("respostas"), QStringList{AvisoLegalAceito});
        const QString ini = principais();
        QVERIFY2(ini.contains("ConclusaoPreferida=Opinião\r\n"), qPrintable(ini));
        QVERIFY2(ini.contains("ServidorConfiguracoes=" + compartilhada.path() + "\r\n"), qPrintable(ini));
        QVERIFY(QString::fromUtf8(leArquivo(cfg("frases_ZA.FRS"))).contains("Mamas centrais."));
        QVERIFY(QString::fromUtf8(leArquivo(cfg("local.cfg")))
                    .contains("Ultimo_Servidor_de_Configuracoes_Valido=" + compartilhada.path() + "\r\n"));
        QCOMPARE(QDir(cfg()).entryList({"*.UPDATE"}), QStringList());
        QVERIFY(!log().contains("Erro"));
    }

    // The shared folder as a machine has it: group-writable with the
    // set-group-ID bit, written by every user of the group. Another user
    // holds the folder's own lock, the log's lock and the old instance lock
    // for good and owns files the program reads and writes; a user of the
    // same group still starts the program and closes it, and what it saves
    // is there. (Two users need root; otherwise the test is skipped.)
    void outroUsuarioDoGrupoSegurandoArquivosETravas() {
        if (::geteuid() != 0)
            QSKIP("acting as two users needs root");
        constexpr gid_t Grupo = 47011;
        constexpr uid_t Outro = 47012, Usuario = 47013;
        const QString raiz = pasta->path();
        QVERIFY(::chmod(QFile::encodeName(raiz).constData(), 0755) == 0);
        const QString compartilhada = raiz + QStringLiteral("/Norv_ZA");
        const QString casa = raiz + QStringLiteral("/casa");
        const QString execucao = raiz + QStringLiteral("/execucao");
        for (const QString &criada : {compartilhada, casa, execucao})
            QVERIFY(QDir().mkdir(criada));
        QCOMPARE(::chown(QFile::encodeName(compartilhada).constData(), 0, Grupo), 0);
        QCOMPARE(::chmod(QFile::encodeName(compartilhada).constData(), 02775), 0);
        for (const QString &doUsuario : {casa, execucao}) {
            QCOMPARE(::chown(QFile::encodeName(doUsuario).constData(), Usuario, Grupo), 0);
            QCOMPARE(::chmod(QFile::encodeName(doUsuario).constData(), 0700), 0);
        }
        const QString programa = instalaOPrograma(raiz);
        QVERIFY(!programa.isEmpty());

        // The other user: files of their own in the folder, and three locks
        // held until the end of the test.
        int pronto[2];
        QCOMPARE(::pipe(pronto), 0);
        const pid_t outro = ::fork();
        QVERIFY(outro >= 0);
        if (outro == 0) {
            const gid_t grupos[] = {Grupo};
            if (::setgroups(1, grupos) != 0 || ::setgid(Grupo) != 0 || ::setuid(Outro) != 0)
                ::_exit(1);
            ::umask(0002);
            const QByteArray cfg = QFile::encodeName(compartilhada) + '/';
            const auto cria = [&](const char *nome, const QByteArray &conteudo, mode_t modo) {
                const int fd = ::open(cfg + nome, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, modo);
                if (fd < 0 || ::write(fd, conteudo.constData(), size_t(conteudo.size())) != conteudo.size())
                    ::_exit(2);
                ::fchmod(fd, modo);
                return fd;
            };
            const int log = cria("SOLVAN_LOG.LOG", "2024-01-01-00:00:00-outro = antes.\r\n", 0664);
            ::close(cria("local.cfg", "[ConfiguracoesLocais]\r\nLembrarTamanhoDaJanela=true\r\n", 0664));
            ::close(cria("Solvan_ZA.ini", "[ConfiguracoesGerais]\r\nTituloNegrito=false\r\n", 0664));
            const int velha = cria("Solvan_ZA_Unique_Mutex_Name_47013.lock", QByteArray(), 0600);
            ::mkdir(cfg + "Backup", 02770);
            ::mkdir(cfg + "Backup/2020.01.01", 02770);
            const int folder = ::open(cfg.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (::flock(folder, LOCK_EX) != 0 || ::flock(log, LOCK_EX) != 0 || ::flock(velha, LOCK_EX) != 0)
                ::_exit(3);
            (void)::write(pronto[1], "x", 1);
            ::pause();
            ::_exit(0);
        }
        ::close(pronto[1]);
        char sinal = 0;
        QCOMPARE(::read(pronto[0], &sinal, 1), ssize_t(1));
        ::close(pronto[0]);
        const auto terminaOOutro = qScopeGuard([outro] {
            ::kill(outro, SIGKILL);
            ::waitpid(outro, nullptr, 0);
        });

        QProcess processo;
        // The legal notice is accepted through a file of the shared folder.
        gravaArquivo(compartilhada + QStringLiteral("/respostas"), "6\n");
        comoUsuario(processo, Usuario, Grupo, compartilhada, casa, execucao);
        processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString log = compartilhada + QStringLiteral("/SOLVAN_LOG.LOG");
        QElapsedTimer tempo;
        tempo.start();
        processo.start(programa, {QStringLiteral("-nosplash")});
        QVERIFY(processo.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QString::fromUtf8(leArquivo(log)).contains("= SOLVAN SENDO INICIADO."),
                                 30000);
        // The start-up's last step makes the templates folder.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(compartilhada + QStringLiteral("/Mascaras")).isDir(), 30000);
        processo.terminate(); // the session ends: the window closes
        QVERIFY(processo.waitForFinished(30000));
        QCOMPARE(processo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(processo.exitCode(), CodigoDeSaida::EncerradoPeloSistema);
        QVERIFY2(tempo.elapsed() < 25000, qPrintable(QString::number(tempo.elapsed())));

        const QString linhas = QString::fromUtf8(leArquivo(log));
        QVERIFY(linhas.startsWith("2024-01-01-00:00:00-outro = antes.\r\n"));
        QVERIFY(linhas.contains("= SOLVAN SENDO ENCERRADO PELO SISTEMA (sinal de término)."));
        QVERIFY2(linhas.contains("a gravação segue sem a trava"), qPrintable(linhas));
        // What the user saved is there, in files the group shares.
        QVERIFY(QString::fromUtf8(leArquivo(compartilhada + QStringLiteral("/local.cfg")))
                    .contains("ResolucaoX="));
        QVERIFY(QFileInfo::exists(compartilhada + QStringLiteral("/abas.ini")));
        const QFileInfo banco(compartilhada + QStringLiteral("/frases_ZA.FRS"));
        QCOMPARE(banco.ownerId(), Usuario);
        QCOMPARE(banco.groupId(), Grupo);
        QVERIFY(banco.permissions() & QFileDevice::WriteGroup);
        QVERIFY(QFileInfo::exists(compartilhada + QStringLiteral("/Backup/2020.01.01")));
    }

    // A user who cannot write the shared folder is told at once which folder
    // and what the administrator must do, and the program ends without
    // writing anything there. As root the program runs as "nobody", outside
    // the folder's group or inside it while the group may not write; as any
    // other user, on a folder made read-only.
    void pastaSemPermissaoDeGravacao_data() {
        QTest::addColumn<QString>("caso");
        if (::geteuid() == 0) {
            QTest::newRow("fora do grupo") << "fora do grupo";
            QTest::newRow("grupo sem gravação") << "grupo sem gravação";
        } else {
            QTest::newRow("pasta só de leitura") << "pasta só de leitura";
        }
    }
    void pastaSemPermissaoDeGravacao() {
        QFETCH(QString, caso);
        const QString raiz = pasta->path();
        QVERIFY(::chmod(QFile::encodeName(raiz).constData(), 0755) == 0);
        const QString compartilhada = raiz + QStringLiteral("/Norv_ZA");
        QVERIFY(QDir().mkdir(compartilhada));
        // The answers to its dialogs, and their record, which the user may
        // write though the folder is closed to them.
        gravaArquivo(compartilhada + QStringLiteral("/respostas"), "1\n1\n");
        gravaArquivo(compartilhada + QStringLiteral("/respostas.dialogos"), {});
        QCOMPARE(::chmod(QFile::encodeName(compartilhada + QStringLiteral("/respostas.dialogos")).constData(),
                         0666),
                 0);
        const QString programa = instalaOPrograma(raiz);
        QVERIFY(!programa.isEmpty());

        QString usuario = QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
        QString grupo = QString::fromLocal8Bit(::getgrgid(::getegid())->gr_name);
        uid_t uid = ::geteuid();
        gid_t gid = ::getegid();
        QString instrucao;
        if (caso == u"pasta só de leitura") {
            QCOMPARE(::chmod(QFile::encodeName(compartilhada).constData(), 0555), 0);
            instrucao =
                QStringLiteral("Peça ao administrador do computador que dê ao grupo \"%1\" permissão de "
                               "gravação nessa pasta (por exemplo, com o comando: chmod 2775 \"%2/\").")
                    .arg(grupo, compartilhada);
        } else {
            // (Each look-up reuses the one static record of its kind.)
            const passwd *ninguem = ::getpwnam("nobody");
            if (!ninguem)
                QSKIP("the account nobody is missing");
            uid = ninguem->pw_uid;
            const group *registro = ::getgrnam("users");
            if (!registro)
                QSKIP("the group users is missing");
            const gid_t usuarios = registro->gr_gid;
            registro = ::getgrnam("nogroup");
            if (!registro)
                QSKIP("the group nogroup is missing");
            const gid_t nenhum = registro->gr_gid;
            usuario = QStringLiteral("nobody");
            grupo = QStringLiteral("users");
            const bool noGrupo = caso == u"grupo sem gravação";
            gid = noGrupo ? usuarios : nenhum;
            QCOMPARE(::chown(QFile::encodeName(compartilhada).constData(), 0, usuarios), 0);
            QCOMPARE(::chmod(QFile::encodeName(compartilhada).constData(), noGrupo ? 02755 : 02775), 0);
            instrucao = noGrupo
                            ? QStringLiteral("Peça ao administrador do computador que dê ao grupo \"users\" "
                                             "permissão de gravação nessa pasta (por exemplo, com o comando: "
                                             "chmod 2775 \"%1/\").")
                                  .arg(compartilhada)
                            : QStringLiteral("Peça ao administrador do computador que inclua o usuário "
                                             "\"nobody\" no grupo \"users\", o grupo dessa pasta (por "
                                             "exemplo, com o comando: adduser nobody users). Depois, saia da "
                                             "sessão e entre novamente.");
        }
        const auto reabre =
            qScopeGuard([compartilhada] { ::chmod(QFile::encodeName(compartilhada).constData(), 0755); });
        const QStringList antes =
            QDir(compartilhada).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

        QProcess processo;
        comoUsuario(processo, uid, gid, compartilhada, raiz);
        processo.start(programa, {QStringLiteral("-nosplash")});
        QVERIFY(processo.waitForFinished(30000));
        const QString erro = QString::fromUtf8(processo.readAllStandardError());
        QCOMPARE(processo.exitStatus(), QProcess::NormalExit);
        QVERIFY2(processo.exitCode() == CodigoDeSaida::ErroNaInicializacao, qPrintable(erro));

        const QString aviso =
            QStringLiteral(
                "O usuário \"%1\" não tem permissão para gravar na pasta de configurações \"%2/\", "
                "onde o Solvan guarda as configurações, o banco de frases e o registro de eventos. "
                "Sem ela, nada do que for feito no Solvan seria guardado.\r\n")
                .arg(usuario, compartilhada) +
            instrucao;
        // One box: the reason, what to do, and that the program ends.
        QCOMPARE(dialogos(QStringLiteral("Norv_ZA/respostas")),
                 QStringList{"Aviso|Aviso|" + aviso + "\r\n\r\nO aplicativo será encerrado agora.|1"});
        QVERIFY2(erro.contains(aviso), qPrintable(erro));
        // Nothing was written there: no log, no settings, no phrase bank.
        QCOMPARE(QDir(compartilhada).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), antes);
    }

    // Without a display (and no platform that needs none) the program says
    // it needs a graphical session, with how to start one, and ends with its
    // own exit code, before Qt would abort it.
    void semSessaoGrafica_data() {
        QTest::addColumn<QString>("plataforma"); // QT_QPA_PLATFORM; empty: unset
        QTest::addColumn<QString>("display");    // DISPLAY; empty: unset
        QTest::addColumn<bool>("abre");
        QTest::newRow("nada") << ""
                              << "" << false;
        QTest::newRow("xcb sem DISPLAY") << "xcb"
                                         << "" << false;
        QTest::newRow("wayland sem WAYLAND_DISPLAY") << "wayland"
                                                     << "" << false;
        QTest::newRow("offscreen") << "offscreen"
                                   << "" << true;
    }
    void semSessaoGrafica() {
        QFETCH(QString, plataforma);
        QFETCH(QString, display);
        QFETCH(bool, abre);
        QProcess processo;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char *variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            ambiente.remove(variavel);
        if (!plataforma.isEmpty())
            ambiente.insert("QT_QPA_PLATFORM", plataforma);
        if (!display.isEmpty())
            ambiente.insert("DISPLAY", display);
        ambiente.insert("NORV_ZA_CONFIG_DIR", pasta->path());
        ambiente.insert("SOLVAN_RESPOSTAS_DE_TESTE", "respostas");
        gravaArquivo(cfg("respostas"), "7\n"); // the legal notice refused: the program ends
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral(SOLVAN_EXECUTAVEL_PRINCIPAL), {QStringLiteral("-nosplash")});
        QVERIFY(processo.waitForFinished(30000));
        const QString erro = QString::fromUtf8(processo.readAllStandardError());
        QCOMPARE(processo.exitStatus(), QProcess::NormalExit);
        const QString mensagem = QStringLiteral("O Solvan ZA precisa de uma sessão gráfica");
        if (abre) {
            QVERIFY2(!erro.contains(mensagem), qPrintable(erro));
            QCOMPARE(processo.exitCode(), CodigoDeSaida::Normal);
            return;
        }
        QCOMPARE(processo.exitCode(), CodigoDeSaida::SemSessaoGrafica);
        QVERIFY2(erro.startsWith(mensagem), qPrintable(erro));
        QVERIFY2(erro.contains("ssh -X") && erro.contains("xvfb-run"), qPrintable(erro));
        // Nothing was started: no log in the configuration folder.
        QVERIFY(!QFileInfo::exists(cfg("SOLVAN_LOG.LOG")));
        // The command it gives for a test without a screen runs the program
        // (here too, where it is on no PATH), once.
        if (plataforma.isEmpty() && !QStandardPaths::findExecutable("xvfb-run").isEmpty()) {
            const QRegularExpressionMatch comando =
                QRegularExpression(QStringLiteral("\\n    (xvfb-run -a [^\\n]+)\\n")).match(erro);
            QVERIFY2(comando.hasMatch(), qPrintable(erro));
            QProcess xvfb;
            xvfb.setProcessEnvironment(ambiente);
            xvfb.start(QStringLiteral("sh"), {QStringLiteral("-c"), comando.captured(1) + " -nosplash"});
            QVERIFY(xvfb.waitForFinished(60000));
            QVERIFY2(xvfb.exitStatus() == QProcess::NormalExit && xvfb.exitCode() == CodigoDeSaida::Normal,
                     qPrintable(QString::fromUtf8(xvfb.readAllStandardError())));
            QVERIFY(QFileInfo::exists(cfg("SOLVAN_LOG.LOG"))); // it started
            QFile::remove(cfg("SOLVAN_LOG.LOG"));
        }

        // The script that builds and starts it says so before it builds.
        QProcess script;
        script.setProcessEnvironment(ambiente);
        script.start(QStringLiteral("bash"), {dadoDeTeste(QStringLiteral("../../scripts/executar.sh"))});
        QVERIFY(script.waitForFinished(30000));
        const QString erroDoScript = QString::fromUtf8(script.readAllStandardError());
        QCOMPARE(script.exitCode(), CodigoDeSaida::SemSessaoGrafica);
        QVERIFY2(erroDoScript.startsWith(mensagem), qPrintable(erroDoScript));
        QVERIFY(script.readAllStandardOutput().isEmpty()); // nothing installed, nothing built
    }

    void respostasSoDeArquivoDaPasta() {
        QVERIFY(QDir().mkpath(cfg("sub")));
        gravaArquivo(cfg("sub/respostas"), "6\n");
        auto programa = inicia({"-nosplash"}, "sub/respostas", "");
        QVERIFY(esperaNoLog("= SOLVAN SENDO INICIADO."));
        terminaPeloSistema(*programa);
        QVERIFY(!log().contains("Diálogos respondidos automaticamente"));
        QVERIFY(!QFileInfo::exists(cfg("sub/respostas.dialogos")));
    }

    // The maker's site and downloads folder move with NORV_ZA_VENDOR_URL:
    // started as the physician starts it, the program asks a server of this
    // test for the newest version, as it asks the maker on a real start.
    void fabricanteNoEnderecoDoAmbiente() {
        ServidorHttpDeTeste fabricante;
        fabricante.define("/downloads/solvan_za_version.txt",
                          ServidorHttpDeTeste::Resposta::com(200, "1.0.0.0\r\n"));
        const QByteArray anterior = qgetenv("NORV_ZA_VENDOR_URL");
        qputenv("NORV_ZA_VENDOR_URL", fabricante.url("/").toUtf8());
        // Without "-nosplash": the update thread starts as the splash screen hides.
        auto programa = inicia({}, "respostas", "6\n");
        qputenv("NORV_ZA_VENDOR_URL", anterior);
        const auto pedidos = [&fabricante] {
            QByteArrayList caminhos;
            for (const ServidorHttpDeTeste::Requisicao &requisicao : fabricante.requisicoes())
                caminhos << requisicao.metodo + ' ' + requisicao.caminho;
            return caminhos;
        };
        // The automatic search may ask again; the first question is the version file.
        QTRY_VERIFY_WITH_TIMEOUT(!pedidos().isEmpty(), 30000);
        terminaPeloSistema(*programa);
        QCOMPARE(pedidos().first(), "GET /downloads/solvan_za_version.txt");
    }
};

QTEST_MAIN(TstPrograma)
#include "tst_programa.moc"
