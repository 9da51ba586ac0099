/*
 * Runs the two parts of the settings self-test, the update lines and the configuration lines, on a
 * throwaway machine made of temporary folders, a local HTTP server and a fake systemctl script. A
 * table-driven test first shapes that machine, then calls one part directly through `executa`,
 * which turns each reported result into text and keeps the advice of the failures. It then
 * compares the whole list of lines, so a missing, extra or reordered line fails the test. Tables
 * write "%1" for a path or address that is known only once the machine exists, and the test fills
 * it in before comparing. The last test starts both parts through `Inicia` instead and watches
 * their signals from the event loop.
 */
#include "Configuracoes/TesteDeConfiguracoesAvancadas.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ServidorHttpDeTeste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A machine for the self-test: a shared update folder and a shared
// configuration folder on disk, the maker's downloads folder on a loopback
// server, and a systemctl that answers whether the service runs.
struct Maquina {
    PastaDeConfiguracoesTemporaria cfg;
    QTemporaryDir compartilhada;
    ServidorHttpDeTeste servidor;
    QTemporaryDir ferramentas;

    // The service starts out as not running. A test that wants it running calls
    // `defineServico(0)`, which writes the script again.
    Maquina() { defineServico(3); }

    // This only builds the path. The folder exists after `preenche` has made it, so a test that
    // skips that call gets an absent folder.
    QString atualizacoes() const { return compartilhada.filePath(QStringLiteral("atualizacoes")); }
    QString configuracoes() const { return compartilhada.filePath(QStringLiteral("configuracoes")); }
    QString downloads() const { return servidor.url(QStringLiteral("/downloads/")); }

    // systemctl ends with this code ("is-active": 0 running, 3 not).
    void defineServico(int codigo) {
        const QString programa = ferramentas.filePath(QStringLiteral("systemctl"));
        // The script ignores its arguments and answers by exit code alone: for 3 it holds
        // "#!/bin/sh" and "exit 3".
        gravaArquivo(programa, QStringLiteral("#!/bin/sh\nexit %1\n").arg(codigo).toUtf8());
        // The execute bit lets the script be started as a program. The write bit stays because the
        // constructor has already written the file once and later calls replace it.
        QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The default image name matches no process, so the exit code of the script alone decides the
    // answer. Only the test of the process lookup passes another name.
    ConsultaDoServico
    consulta(const QString &imagem = QStringLiteral("nenhum_processo_tem_este_nome.exe")) const {
        // The full path of the script is given, so the answer does not depend on the systemd of
        // the computer that runs the tests.
        return {QStringLiteral("Solvan_ZA_Update_Svc"), ferramentas.filePath(QStringLiteral("systemctl")),
                imagem};
    }

    // The shared folder `pasta` holding `nomes`.
    static void preenche(const QString &pasta, const QStringList &nomes) {
        // `mkpath` also makes missing parents and accepts a folder that is already there. With no
        // names the result is an existing, empty folder. The files hold a single byte, since the
        // tests vary only which names are present.
        QDir().mkpath(pasta);
        for (const QString &nome : nomes)
            gravaArquivo(pasta + QLatin1Char('/') + nome, "x");
    }
    void publica(const QStringList &nomes) {
        // The folder's own page answers 200 whatever names are given, so a file left out of the
        // list shows up in line A3 and not in A2.
        servidor.define("/downloads/", ServidorHttpDeTeste::Resposta::com(200, "<html></html>"));
        for (const QString &nome : nomes)
            servidor.define("/downloads/" + nome.toLatin1(), ServidorHttpDeTeste::Resposta::com(200, "x"));
    }
};

// The order matters, because the tables cut this list by position: `mid(1)` drops the installer,
// `mid(0, 2)` drops the version file, and items 0 and 2 together leave out the MD5.
const QStringList ArquivosDaFonte = {QStringLiteral("Instala_Solvan_ZA.exe"),
                                     QStringLiteral("Instala_Solvan_ZA.exe.MD5"),
                                     QStringLiteral("solvan_za_version.txt")};

QString descreve(const ResultadoDaLinha &r) {
    static const char *const linhas[] = {"A1", "A2", "A3", "C1", "C2"};
    static const char *const estados[] = {"azul", "verde", "vermelho"};
    // One `arg` call with three values fills the places in a single pass, so a "%1" that happened
    // to be inside `r.texto` would stay as it is.
    return QStringLiteral("%1 %2: %3")
        .arg(QLatin1String(linhas[int(r.linha)]), QLatin1String(estados[int(r.estado)]), r.texto);
}

// What a run reports, in order ("A2 verde: ..."), and the advice of each
// failure, by line.
struct Relato {
    // Every report goes in here, the "azul" ones included, while `conselhos` gets an entry only
    // for a failure. Looking up a line that did not fail gives an empty string, which equals the
    // "" the tables use for no advice.
    QStringList linhas;
    QHash<QString, QString> conselhos;
};

// The part runs on the calling thread, and the callback holds a reference to the local `relato`.
// All reports must therefore arrive before `parte` returns.
Relato executa(void (*parte)(const ConfiguracoesDoTeste &, const SondasDoTeste &, const InformeDoTeste &),
               const ConfiguracoesDoTeste &configuracoes, const SondasDoTeste &sondas) {
    Relato relato;
    parte(configuracoes, sondas, [&relato](const ResultadoDaLinha &r) {
        relato.linhas.append(descreve(r));
        // Advice belongs to failures only, so any other state must come with none. A failed
        // `QVERIFY` leaves just the callback: the failure is recorded and the run goes on.
        if (r.estado == EstadoDaLinha::Falha)
            relato.conselhos.insert(descreve(r).left(2), r.conselho);
        else
            QVERIFY(r.conselho.isEmpty());
    });
    return relato;
}

// Unlike the service texts below, this one has no line code or state in front; the row that uses
// it adds "C1 verde: ".
const QString Desativada = QStringLiteral("Opção desativada, teste ignorado.");
// The service texts carry the code and state exactly as `descreve` writes them, so they can be
// compared with a whole item of `linhas`.
const QString ServicoAtivo =
    QStringLiteral("A1 verde: O serviço de atualização automática do Solvan está ativado.");
const QString ServicoParado = QStringLiteral(
    "A1 vermelho: O serviço de atualização automática do Solvan não parece estar em execução.");
// Automatic updates off: the manual update still needs the service.
const QString ServicoDaManualAtivo =
    QStringLiteral("A1 verde: Atualizações automáticas desativadas; o serviço "
                   "que instala as atualizações manuais está ativado.");
const QString ServicoDaManualParado =
    QStringLiteral("A1 vermelho: Atualizações automáticas desativadas; o serviço que instala as atualizações "
                   "manuais não parece estar em execução.");
// Said to an administrator (the self-test is theirs): what to run.
const QString ConselhoDoServico = QStringLiteral(
    "Ative o serviço de atualização do Solvan (Solvan_ZA_Update_Svc), como root, com o comando\nsystemctl "
    "enable --now Solvan_ZA_Update_Svc\nou reinstalando o pacote solvan-za, que o ativa. Não é preciso "
    "reiniciar o computador.");

} // namespace

// Qt Test runs each private slot as a test. A slot ending in `_data` fills the table of the slot
// with the same name, which then runs once per row.
class TstTesteDeConfiguracoesAvancadas : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so all tests share the value. The file names
    // expected below are written for it.
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }

    // The update lines against a shared update folder. "%1" stands for the
    // folder, "%2" for its advice's folder.
    void atualizacoesPelaPasta_data() {
        // Each row gives its values in the order of these columns, and `QFETCH` finds them by name
        // and type. Renaming a column or changing its type has to be done in both places.
        QTest::addColumn<QString>("chave");
        QTest::addColumn<int>("systemctl");
        QTest::addColumn<bool>("criaPasta");
        QTest::addColumn<QStringList>("arquivos");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QString>("conselhoA3");

        // Each check reports "azul" first and its verdict after, so a run that goes through all
        // three checks gives six lines.
        const QString a1 = QStringLiteral("A1 azul: Testando...");
        const QString a2 = QStringLiteral("A2 azul: Testando...");
        const QString a3 = QStringLiteral("A3 azul: Testando...");
        const QString pastaOk = QStringLiteral("A2 verde: Acesso à pasta \"%1\" OK.");
        // The manual update takes the same source and service while
        // automatic updates are off: tested all the same (any value but
        // "true" is off, to the program and to the service).
        const QStringList fonteOk{a2, pastaOk, a3,
                                  QStringLiteral("A3 verde: Acesso aos arquivos de instalação OK.")};
        // `+` binds tighter than `<<`, so the two A1 lines and the four of `fonteOk` enter the
        // table as one list of six.
        QTest::newRow("desativada") << "false" << 0 << true << ArquivosDaFonte
                                    << QStringList{a1, ServicoDaManualAtivo} + fonteOk << "";
        // A stopped service does not end the run: A2 and A3 are still tested and may pass.
        QTest::newRow("desativada, serviço parado") << "false" << 3 << true << ArquivosDaFonte
                                                    << QStringList{a1, ServicoDaManualParado} + fonteOk << "";
        // The comparison with "true" respects letter case, so "True" gives the texts of the
        // disabled state.
        QTest::newRow("outro valor") << "True" << 0 << true << ArquivosDaFonte
                                     << QStringList{a1, ServicoDaManualAtivo} + fonteOk << "";
        QTest::newRow("tudo certo")
            << "true" << 0 << true << ArquivosDaFonte
            << QStringList{a1, ServicoAtivo,
                           a2, pastaOk,
                           a3, QStringLiteral("A3 verde: Acesso aos arquivos de instalação OK.")}
            << "";
        // On a file system that tells letter case apart, opening the names of `ArquivosDaFonte`
        // directly would fail here. This row guards the lookup that ignores case.
        QTest::newRow("nomes em outra caixa")
            << "true" << 0 << true
            << QStringList{"INSTALA_SOLVAN_ZA.EXE", "instala_solvan_za.exe.md5", "Solvan_ZA_Version.TXT"}
            << QStringList{a1, ServicoAtivo,
                           a2, pastaOk,
                           a3, QStringLiteral("A3 verde: Acesso aos arquivos de instalação OK.")}
            << "";
        QTest::newRow("serviço parado") << "true" << 3 << true << ArquivosDaFonte
                                        << QStringList{a1,
                                                       ServicoParado,
                                                       a2,
                                                       pastaOk,
                                                       a3,
                                                       QStringLiteral("A3 verde: Acesso aos arquivos de "
                                                                      "instalação OK.")}
                                        << "";
        // Without the folder there is nowhere to look for files, so the run ends after A2 with
        // four lines and A3 is not even announced. The empty file list is not used.
        QTest::newRow("pasta ausente")
            << "true" << 0 << false << QStringList{}
            << QStringList{a1, ServicoAtivo, a2,
                           QStringLiteral("A2 vermelho: Impossível acessar a pasta \"%1\".")}
            << "";
        // Only one file is missing in this row and in the next two, so each verdict and its advice
        // can be tied to that file.
        QTest::newRow("sem instalador")
            << "true" << 0 << true << ArquivosDaFonte.mid(1)
            << QStringList{a1, ServicoAtivo,
                           a2, pastaOk,
                           a3, QStringLiteral("A3 vermelho: Instalador do Solvan ausente ou inacessível")}
            << "Certifique-se de que o instalador do Solvan (Instala_Solvan_ZA.exe) encontra-se na RAIZ da "
               "pasta.";
        QTest::newRow("sem MD5")
            << "true" << 0 << true << QStringList{ArquivosDaFonte[0], ArquivosDaFonte[2]}
            << QStringList{a1,
                           ServicoAtivo,
                           a2,
                           pastaOk,
                           a3,
                           QStringLiteral("A3 vermelho: Arquivo de validação do instalador ausente ou "
                                          "inacessível")}
            << "Certifique-se de que o arquivo de validação do instalador (MD5) encontra-se na RAIZ da "
               "pasta.";
        QTest::newRow("sem arquivo de versão")
            << "true" << 0 << true << ArquivosDaFonte.mid(0, 2)
            << QStringList{a1,
                           ServicoAtivo,
                           a2,
                           pastaOk,
                           a3,
                           QStringLiteral("A3 vermelho: Arquivo de versão do instalador ausente ou "
                                          "inacessível")}
            << "Certifique-se de que o arquivo de versão (TXT) encontra-se na RAIZ da pasta. Ex: "
               "\"solvan_za_version.txt\"";
    }
    void atualizacoesPelaPasta() {
        QFETCH(QString, chave);
        QFETCH(int, systemctl);
        QFETCH(bool, criaPasta);
        QFETCH(QStringList, arquivos);
        QFETCH(QStringList, esperado);
        QFETCH(QString, conselhoA3);
        Maquina maquina;
        maquina.defineServico(systemctl);
        // When the row asks for no folder, the path is still handed to the self-test but nothing
        // exists there.
        if (criaPasta)
            Maquina::preenche(maquina.atualizacoes(), arquivos);
        const SondasDoPrograma sondas(maquina.consulta());
        // The five settings go by position: automatic updates, network configuration, update
        // source, configuration folder and downloads address. The last one is filled in although a
        // folder is set, so that the check for no requests at the end has something to catch.
        const Relato relato = executa(&Testa_Atualizacoes,
                                      {chave, {}, maquina.atualizacoes(), {}, maquina.downloads()}, sondas);
        for (QString &linha : esperado)
            linha.replace(QStringLiteral("%1"), maquina.atualizacoes());
        QCOMPARE(relato.linhas, esperado);
        // For a row whose A3 passes or is never reached, the lookup gives an empty string, equal
        // to the "" in the table.
        QCOMPARE(relato.conselhos.value(QStringLiteral("A3")), conselhoA3);
        // This covers the disabled rows too: the advice for a stopped service is the same whether
        // automatic updates are on or off.
        if (systemctl != 0)
            QCOMPARE(relato.conselhos.value(QStringLiteral("A1")), ConselhoDoServico);
        if (!criaPasta)
            QCOMPARE(
                relato.conselhos.value(QStringLiteral("A2")),
                QStringLiteral("Certifique-se de que a pasta\n%1\nexiste e foi compartilhada para leitura "
                               "para TODOS.")
                    .arg(maquina.atualizacoes()));
        QVERIFY(maquina.servidor.requisicoes().isEmpty()); // a folder is never looked for on the web
    }

    // Without systemd's answer the service is the process of its image
    // name, in any letter case and with or without ".exe".
    void servicoPeloProcesso() {
        Maquina maquina;
        // systemctl says "not running", so a green A1 can only come from the process lookup.
        maquina.defineServico(3);
        Maquina::preenche(maquina.atualizacoes(), ArquivosDaFonte);
        // The test looks for itself, as a process sure to be running. A program file `tst_x`
        // becomes "TST_X.exe", which matches only if both the letter case and the suffix are
        // ignored.
        const QString proprio =
            QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUpper() + QStringLiteral(".exe");
        const SondasDoPrograma emExecucao(maquina.consulta(proprio));
        const ConfiguracoesDoTeste configuracoes{QStringLiteral("true"), {}, maquina.atualizacoes(), {}, {}};
        // Item 0 is the "azul" line, so the verdict of A1 is item 1. `value(1)` gives an empty
        // string if the list is shorter, which fails the comparison without a crash.
        QCOMPARE(executa(&Testa_Atualizacoes, configuracoes, emExecucao).linhas.value(1), ServicoAtivo);
        QFile::remove(maquina.ferramentas.filePath(QStringLiteral("systemctl"))); // no systemd at all
        QCOMPARE(executa(&Testa_Atualizacoes, configuracoes, emExecucao).linhas.value(1), ServicoAtivo);
        // The counter-test: with the script still gone, a name that no process has gives "not
        // running". The two results above therefore come from the matching name.
        QCOMPARE(
            executa(&Testa_Atualizacoes, configuracoes, SondasDoPrograma(maquina.consulta())).linhas.value(1),
            ServicoParado);
    }

    // The update lines against the maker's downloads folder: answering
    // with every file, answering without one, silent.
    void atualizacoesPelaInternet_data() {
        // The expected lists begin at A2, because the test cuts off the two A1 lines before
        // comparing.
        QTest::addColumn<QStringList>("publicados");
        QTest::addColumn<bool>("silencioso");
        QTest::addColumn<QStringList>("esperado");
        const QString a2 = QStringLiteral("A2 azul: Testando...");
        const QString servidorOk = QStringLiteral("A2 verde: Acesso ao servidor da Norv bem sucedido.");
        const QString a3 = QStringLiteral("A3 azul: Testando...");
        QTest::newRow("respondendo") << ArquivosDaFonte << false
                                     << QStringList{
                                            a2, servidorOk, a3,
                                            QStringLiteral("A3 verde: Acesso aos arquivos de instalação "
                                                           "OK.")};
        // The folder page still answers, so A2 passes and the missing file is reported by A3.
        QTest::newRow("sem o arquivo de versão")
            << ArquivosDaFonte.mid(0, 2) << false
            << QStringList{
                   a2, servidorOk, a3,
                   QStringLiteral("A3 vermelho: Arquivo de versão do instalador ausente ou inacessível")};
        QTest::newRow("silencioso") << QStringList{} << true
                                    << QStringList{a2, QStringLiteral("A2 vermelho: Impossível acessar o "
                                                                      "servidor da Norv na Internet.")};
    }
    void atualizacoesPelaInternet() {
        QFETCH(QStringList, publicados);
        QFETCH(bool, silencioso);
        QFETCH(QStringList, esperado);
        Maquina maquina;
        maquina.defineServico(0);
        maquina.publica(publicados);
        if (silencioso) {
            ServidorHttpDeTeste::Resposta calado;
            calado.silencioso = true;
            // This has to come after `publica`, which gives the same path a 200 answer.
            maquina.servidor.define("/downloads/", calado);
        }
        QElapsedTimer relogio;
        // The limit below is four read waits. At three seconds each that makes 12000 ms, while two
        // unanswered requests take about 6000 ms, which leaves room for a slow computer.
        relogio.start();
        // The third setting, the update source, is empty, and that is what sends the check to the
        // downloads address.
        const Relato relato =
            executa(&Testa_Atualizacoes, {QStringLiteral("true"), {}, {}, {}, maquina.downloads()},
                    SondasDoPrograma(maquina.consulta()));
        QCOMPARE(relato.linhas.mid(2), esperado);
        // A silent server costs a few seconds, not the transfers' minute.
        QVERIFY2(relogio.elapsed() < 4 * 1000 * SondasDoPrograma::EsperaPelaLeituraEmSegundos,
                 qPrintable(QString::number(relogio.elapsed())));
        if (silencioso)
            QCOMPARE(
                relato.conselhos.value(QStringLiteral("A2")),
                QStringLiteral("Este computador não possui acesso à Internet\nou o acesso foi bloqueado por "
                               "um firewall."));
    }

    // The update lines against a source set in the settings that is no
    // folder: a web address is asked through the program's transfers (the
    // line says OK, or why not), and a source the update client refuses is
    // refused here too, saying what is taken. "%1" stands for the server.
    void atualizacoesPorOutraFonte_data() {
        QTest::addColumn<QString>("fonte");
        QTest::addColumn<QStringList>("publicados");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QString>("conselhoA2");
        const QString a2 = QStringLiteral("A2 azul: Testando...");
        const QString a3 = QStringLiteral("A3 azul: Testando...");
        const QString arquivosOk = QStringLiteral("A3 verde: Acesso aos arquivos de instalação OK.");
        // The source is written without a final slash and reported with one: "%1/solvan" becomes
        // "%1/solvan/". The next row already has the slash and must not get a second.
        QTest::newRow("http com os arquivos")
            << "%1/solvan" << ArquivosDaFonte
            << QStringList{a2, QStringLiteral("A2 verde: Acesso ao endereço \"%1/solvan/\" OK."), a3,
                           arquivosOk}
            << "";
        // The version file is there, which is enough for A2 to pass; the installer is looked for
        // only in A3.
        QTest::newRow("http sem o instalador")
            << "%1/solvan/" << ArquivosDaFonte.mid(1)
            << QStringList{a2, QStringLiteral("A2 verde: Acesso ao endereço \"%1/solvan/\" OK."), a3,
                           QStringLiteral("A3 vermelho: Instalador do Solvan ausente ou inacessível")}
            << "";
        // For an address from the settings the version file decides A2, so its absence ends the
        // run there with the server's reason. With the maker's folder the same absence is reported
        // by A3.
        QTest::newRow("http sem o arquivo de versão")
            << "%1/solvan/" << ArquivosDaFonte.mid(0, 2)
            << QStringList{a2, QStringLiteral("A2 vermelho: Impossível acessar o endereço \"%1/solvan/\": o "
                                              "arquivo não existe no servidor, HTTP 404.")}
            << "Certifique-se de que o servidor\n%1/solvan/\nestá no ar, tem o arquivo "
               "\"solvan_za_version.txt\" e é alcançado por este computador (endereço, proxy e firewall).";
        // A source refused for its form fails before any transfer. It contains no "%1", so it
        // reaches the self-test exactly as written.
        QTest::newRow("file:// com ?")
            << "file:///home/vit/.ssh/id_ed25519?" << ArquivosDaFonte
            << QStringList{a2, QStringLiteral("A2 vermelho: A pasta ou o endereço de atualizações não parece "
                                              "válido.")}
            << "Informe uma pasta deste computador (um caminho que começa com \"/\") ou um endereço que "
               "começa com \"http://\" ou \"https://\" seguido do nome do servidor, sem \"?\", \"#\", "
               "\"%2F\" nem \"..\".";
    }
    void atualizacoesPorOutraFonte() {
        QFETCH(QString, fonte);
        QFETCH(QStringList, publicados);
        QFETCH(QStringList, esperado);
        QFETCH(QString, conselhoA2);
        Maquina maquina;
        maquina.defineServico(0);
        // Only the files are defined, not the "/solvan/" page. A green A2 must therefore rest on a
        // file and not on a page for the folder.
        for (const QString &nome : publicados)
            maquina.servidor.define("/solvan/" + nome.toLatin1(),
                                    ServidorHttpDeTeste::Resposta::com(200, "x"));
        // The tables put "/solvan" right after "%1", so this base address must not end with a
        // slash.
        const QString servidor = maquina.servidor.url(QString());
        // The replacement is made on a copy, because `fonte` must keep its leading "%1" for the
        // check at the end of the test.
        const Relato relato = executa(&Testa_Atualizacoes,
                                      {QStringLiteral("true"),
                                       {},
                                       QString(fonte).replace(QStringLiteral("%1"), servidor),
                                       {},
                                       maquina.downloads()},
                                      SondasDoPrograma(maquina.consulta()));
        for (QString &linha : esperado)
            linha.replace(QStringLiteral("%1"), servidor);
        QCOMPARE(relato.linhas.mid(2), esperado);
        QCOMPARE(relato.conselhos.value(QStringLiteral("A2")),
                 QString(conselhoA2).replace(QStringLiteral("%1"), servidor));
        // A refused source must cause no request at all, which also rules out falling back to the
        // downloads address passed above.
        if (!fonte.startsWith(QLatin1String("%1")))
            QVERIFY(maquina.servidor.requisicoes().isEmpty());
    }

    // The configuration lines. "%1" stands for the shared folder.
    void configuracoesViaRede_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("pasta");
        QTest::addColumn<QString>("arquivoPrincipal"); // "" none, "ligacao" a link to one elsewhere
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QString>("conselho");
        const QString c1 = QStringLiteral("C1 azul: Testando...");
        const QString c2 = QStringLiteral("C2 azul: Testando...");
        const QString pastaOk = QStringLiteral("C1 verde: Acesso à pasta \"%1\" OK.");
        const QString semArquivos = QStringLiteral(
            "Use o menu \"Configurações\" para exportar as configurações e o banco de frases para "
            "a RAIZ da pasta.");
        // Disabled counts as passed: C1 turns green with the notice and C2 is never announced.
        QTest::newRow("desativada") << "false"
                                    << "%1"
                                    << "Solvan_ZA.ini"
                                    << QStringList{c1, QStringLiteral("C1 verde: ") + Desativada} << "";
        // Here "sim" is neither "true" nor "false": C1 is announced and gets no verdict, so the
        // list has a single line and no advice. The update lines differ, treating every value but
        // "true" as off.
        QTest::newRow("outro valor: fica testando") << "sim"
                                                    << "%1"
                                                    << "Solvan_ZA.ini" << QStringList{c1} << "";
        QTest::newRow("tudo certo") << "true"
                                    << "%1"
                                    << "SOLVAN_ZA.INI"
                                    << QStringList{c1, pastaOk, c2,
                                                   QStringLiteral(
                                                       "C2 verde: Acesso aos arquivos de configuração OK.")}
                                    << "";
        QTest::newRow("sem o arquivo principal")
            << "true"
            << "%1"
            << ""
            << QStringList{c1, pastaOk, c2,
                           QStringLiteral("C2 vermelho: Arquivos de configuração ausentes ou inacessíveis")}
            << semArquivos;
        // The link points to a file that does exist, so what is refused is the link itself and not
        // a missing target.
        QTest::newRow("arquivo principal é uma ligação")
            << "true"
            << "%1"
            << "ligacao"
            << QStringList{c1, pastaOk, c2,
                           QStringLiteral("C2 vermelho: Arquivos de configuração ausentes ou inacessíveis")}
            << semArquivos;
        // The main file is in the shared folder, but the blank path does not lead there. The
        // advice keeps an empty line where the path would be.
        QTest::newRow("pasta em branco")
            << "true"
            << ""
            << "Solvan_ZA.ini"
            << QStringList{c1, QStringLiteral("C1 vermelho: Impossível acessar a pasta \"\".")}
            << "Certifique-se de que a pasta\n\nexiste e foi compartilhada para leitura para TODOS.";
        QTest::newRow("pasta ausente")
            << "true"
            << "%1/ausente"
            << "Solvan_ZA.ini"
            << QStringList{c1, QStringLiteral("C1 vermelho: Impossível acessar a pasta \"%1/ausente\".")}
            << "Certifique-se de que a pasta\n%1/ausente\nexiste e foi compartilhada para leitura para "
               "TODOS.";
        // Without the C++ escapes the path reads \\servidor\solvan. It names no folder here, and
        // it must come back in the texts with its backslashes unchanged.
        QTest::newRow("caminho do Windows")
            << "true"
            << "\\\\servidor\\solvan"
            << "Solvan_ZA.ini"
            << QStringList{c1, QStringLiteral(
                                   "C1 vermelho: Impossível acessar a pasta \"\\\\servidor\\solvan\".")}
            << "Certifique-se de que a pasta\n\\\\servidor\\solvan\nexiste e foi compartilhada para leitura "
               "para "
               "TODOS.";
    }
    void configuracoesViaRede() {
        QFETCH(QString, chave);
        QFETCH(QString, pasta);
        QFETCH(QString, arquivoPrincipal);
        QFETCH(QStringList, esperado);
        QFETCH(QString, conselho);
        Maquina maquina;
        const QString compartilhada = maquina.configuracoes();
        // The shared folder is made for every row, so the rows in which the folder fails do so
        // through the value of `pasta` alone.
        QDir().mkpath(compartilhada);
        // "ligacao" is a marker and not a file name. The real file is placed one level above the
        // shared folder, so the folder itself holds nothing but the link.
        if (arquivoPrincipal == QLatin1String("ligacao")) {
            gravaArquivo(maquina.compartilhada.filePath(QStringLiteral("outro.ini")), "[x]\n");
            QFile::link(maquina.compartilhada.filePath(QStringLiteral("outro.ini")),
                        compartilhada + QStringLiteral("/Solvan_ZA.ini"));
        } else if (!arquivoPrincipal.isEmpty()) {
            gravaArquivo(compartilhada + QLatin1Char('/') + arquivoPrincipal, "[x]\n");
        }
        pasta.replace(QStringLiteral("%1"), compartilhada);
        // Only the second and fourth settings, the switch and the folder, are filled in; this part
        // is tested without any update setting.
        const Relato relato = executa(&Testa_Configuracoes_via_Rede, {{}, chave, {}, pasta, {}},
                                      SondasDoPrograma(maquina.consulta()));
        for (QString &linha : esperado)
            linha.replace(QStringLiteral("%1"), compartilhada);
        QCOMPARE(relato.linhas, esperado);
        conselho.replace(QStringLiteral("%1"), compartilhada);
        // The advice is looked up under the code of the last expected line, where a failing run
        // ends: "C2 vermelho: ..." gives "C2". This needs at least one expected line, which every
        // row has.
        QCOMPARE(relato.conselhos.value(esperado.constLast().left(2)), conselho);
    }

    // The two parts run at once, each off the main thread: a silent server
    // holds back only the update lines, while the main thread goes on and
    // the configuration lines arrive.
    void partesEmParaleloForaDaLinhaPrincipal() {
        Maquina maquina;
        maquina.defineServico(0);
        ServidorHttpDeTeste::Resposta calado;
        calado.silencioso = true;
        maquina.servidor.define("/downloads/", calado);
        Maquina::preenche(maquina.configuracoes(), {QStringLiteral("Solvan_ZA.ini")});
        // The update source is left empty, so the update part goes to the silent downloads
        // address, while the configuration part has a complete folder and can finish at once.
        auto *teste =
            TesteDasConfiguracoesAvancadas::Inicia({QStringLiteral("true"),
                                                    QStringLiteral("true"),
                                                    {},
                                                    maquina.configuracoes(),
                                                    maquina.downloads()},
                                                   std::make_shared<SondasDoPrograma>(maquina.consulta()));
        QStringList recebidas;
        // With `this` as context the function runs in the thread of this object, so only that
        // thread touches `recebidas`. No event loop turn may come between `Inicia` and the two
        // connections, or early lines could go by unheard.
        connect(teste, &TesteDasConfiguracoesAvancadas::linha, this,
                [&recebidas](const ResultadoDaLinha &r) { recebidas.append(descreve(r)); });
        QSignalSpy fim(teste, &TesteDasConfiguracoesAvancadas::concluido);
        // Both come before the silent server's time-outs (two requests of
        // three seconds each) are over.
        QTRY_VERIFY_WITH_TIMEOUT(
            recebidas.contains(QStringLiteral("C2 verde: Acesso aos arquivos de configuração OK.")) &&
                recebidas.contains(QStringLiteral("A2 azul: Testando...")),
            5000);
        // The configuration lines are all in and the end has not been signalled, which shows that
        // the update part is still waiting on its own.
        QVERIFY(fim.isEmpty());
        // `wait` runs the event loop until the next signal and gives false after 20 seconds, well
        // beyond the roughly six that the two requests take.
        QVERIFY(fim.wait(20000));
        QVERIFY(recebidas.contains(
            QStringLiteral("A2 vermelho: Impossível acessar o servidor da Norv na Internet.")));
    }
};

// This main creates a `QCoreApplication`, so the tests have an event loop and need no display. The
// .moc file below is required because a class with `Q_OBJECT` is declared in a .cpp file.
QTEST_GUILESS_MAIN(TstTesteDeConfiguracoesAvancadas)
#include "tst_testedeconfiguracoesavancadas.moc"
