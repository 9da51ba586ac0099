/*
 * Runs the manual update check of the update window from start to end and compares what it leaves
 * behind. Each check test makes a temporary configuration folder, points the settings at a
 * loopback HTTP server or a folder, queues the dialog answers and calls
 * Atualiza_Aplicativo_Manualmente. The outcome is then read from the return value, the dialog
 * texts, the files in the folder and, in the main table, the status bar and the window's label.
 * The network switch, the hosts file and the status bar text are process-wide, so scope guards and
 * cleanup reset them between rows. The last test leaves the check aside and looks at the window's
 * size, texts and Cancel button.
 */
#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Configuracoes/ui/JanelaDeAtualizacoes.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/TransferenciaHttp.h"
#include "Norv_RotinasGerais/VeredictosDoServico.h"
#include "Norv_RotinasGerais/ui/JanelaDeEspera.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/NavegadorDeTeste.h"
#include "comum/RespostasDeDialogos.h"
#include "comum/ServidorHttpDeTeste.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTimer>
#include <QtTest>

namespace {

const QString Pergunta =
    QStringLiteral("Existe uma atualização disponível: a versão 2.0.0.0 do Solvan (a versão em "
                   "uso é a 1.0.0.1). Deseja baixá-la e instalá-la agora?");
const QString SemAtualizacoes = QStringLiteral("Não existem atualizações disponíveis.");
// This is only the first part of the message: the rows append a blank line and "Motivo: ..." with
// the cause, as they do with DownloadFalhou.
const QString SemArquivoRemoto = QStringLiteral(
    "Não foi possível acessar remotamente o arquivo de informações de versão. Atualização abortada.");
const QString DownloadFalhou = QStringLiteral("O download da atualização falhou.");
const QString Entregue = QStringLiteral(
    "A versão 2.0.0.0 do Solvan foi baixada. O serviço de atualização vai instalá-la em até um minuto.\r\n"
    "Você pode continuar trabalhando: a instalação não fecha o Solvan. A versão nova passa a valer quando o "
    "Solvan for fechado e aberto novamente.");
// Said to an administrator (only they may ask for an update): what to run.
const QString SemServico = QStringLiteral("A versão 2.0.0.0 do Solvan foi baixada, mas o serviço de "
                                          "atualização (Solvan_ZA_Update_Svc), que é quem a "
                                          "instala, não está em execução neste computador.\r\nInicie-o, "
                                          "como root, com o comando: systemctl enable --now "
                                          "Solvan_ZA_Update_Svc\r\nEle instala a versão baixada assim "
                                          "que começa.");
const QByteArray Instalador = QByteArrayLiteral("MZ instalador da versão nova");
// The line break is part of the expected content, because the delivered MD5 file is compared with
// this byte for byte.
const QByteArray ResumoDoInstalador = QByteArrayLiteral("0123456789ABCDEF0123456789ABCDEF\r\n");

} // namespace

class TstJanelaDeAtualizacoes : public QObject {
    Q_OBJECT

    // One manual check answered with `resposta`, program version 1.0.0.1.
    struct Verificacao {
        // The order matters: the dialog answers are declared before the window, so they exist
        // before it is built and are destroyed after it.
        NavegadorDeTeste navegador;
        RespostasDeDialogos dialogos;
        TForm_Janela_de_Atualizacoes janela;
        ConfiguracoesDaAtualizacao configuracoes;
        // Read through the window's callback at the time of the check, so a test may change it
        // after construction and before executa().
        bool servicoEmExecucao = true;
        // The recording answer is queued once, so a check that goes on to a second dialog still
        // leaves a single entry here.
        QList<bool> janelaVisivelNosDialogos; // the first dialog's

        explicit Verificacao(int resposta) {
            // This lambda and the one given to servicoEmExecucao keep `this`, so the object has to
            // stay at the address where it was built until the check is over.
            dialogos.responde([this, resposta](const PedidoDeDialogo &) {
                janelaVisivelNosDialogos << janela.isVisible();
                return RespostaDeDialogo{resposta, {}};
            });
            // Without this the check would pause between its stages, and every row would pay for
            // it.
            janela.esperaEntreEtapasEmMs = 0;
            janela.servicoEmExecucao = [this] {
                return servicoEmExecucao;
            };
            // Set here and not in each row because Pergunta quotes this version. The source
            // address is left for the test to fill in before executa().
            configuracoes.versaoAtual = "1.0.0.1";
        }
        bool executa() { return janela.Atualiza_Aplicativo_Manualmente(configuracoes); }
    };

    // What the check left in the configuration folder, beside its log.
    static QStringList arquivos(const PastaDeConfiguracoesTemporaria &cfg) {
        // Hidden and system entries are listed too, so a stray temporary file cannot go unnoticed.
        // The order by name is case sensitive: "Instala_..." comes before "UPDATE_MANUAL.FLG", and
        // that before "solvan_za_version.txt". Expected lists must be written in that order.
        QStringList lista =
            QDir(cfg.caminho()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        // The log is left out because its presence and content do not belong to the delivery. A
        // test that cares about the log has to read it separately.
        lista.removeAll("SOLVAN_LOG.LOG");
        return lista;
    }

private slots:
    void initTestCase() {
        // Both settings are process-wide and stay for the whole run, since cleanup does not touch
        // them. The version file served in the tests, solvan_za_version.txt, starts with this
        // identifier.
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        Norv_Testes::Define_Tempos_Limite_de_Acesso_Remoto(2000, 1);
    }
    // The bar text is a global that a delivered update fills. Left in place, the text of the
    // "newer, yes" row would fail the next row, which expects an empty bar.
    void cleanup() { Texto_da_StatusBar.clear(); }

    // The manual check never hands the installer to the browser: on this
    // system the update service installs it, so the installer and its MD5
    // file go where it looks, with the request that has it installed now.
    void verificacaoManual_data() {
        // `status` is the HTTP status of the version file, and a negative one stands for a
        // computer on no network. `statusDoInstalador` applies to the installer alone: its MD5
        // file is served with 200 in every row. `resposta` answers the first dialog.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("arquivoDeVersao");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<int>("statusDoInstalador");
        QTest::addColumn<bool>("servico");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<bool>("entregue");
        QTest::newRow("newer, yes") << 200 << QByteArray("1.0.0.0\n2.0.0.0\n") << mrYes << 200 << true
                                    << QStringList{Pergunta, Entregue} << true;
        // A stopped service does not undo the delivery: the check still returns true and leaves
        // the same files. Only the closing message changes, and the status bar stays empty because
        // nothing will be installed within the minute.
        QTest::newRow("newer, yes, service not running")
            << 200 << QByteArray("2.0.0.0\r\n") << mrYes << 200 << false << QStringList{Pergunta, SemServico}
            << true;
        // The failed download says why, and which file.
        QTest::newRow("newer, yes, installer missing")
            << 200 << QByteArray("2.0.0.0") << mrYes << 404 << true
            << QStringList{Pergunta, DownloadFalhou +
                                         "\n\nMotivo: o arquivo não existe no servidor, HTTP 404 "
                                         "(Instala_Solvan_ZA.exe)."}
            << false;
        // Declining ends the check before the installer is requested, so the version file is all
        // that remains in the folder.
        QTest::newRow("newer, no") << 200 << QByteArray("2.0.0.0") << mrNo << 200 << true
                                   << QStringList{Pergunta} << false;
        QTest::newRow("same version") << 200 << QByteArray("1.0.0.1\r\n") << mrYes << 200 << true
                                      << QStringList{SemAtualizacoes} << false;
        // One line break after the version merely ends its line, as the "service not running" row
        // shows. A second one adds an empty last line, and since the last line decides, there is
        // no version to offer.
        QTest::newRow("empty line after the version") << 200 << QByteArray("2.0.0.0\r\n\r\n") << mrYes << 200
                                                      << true << QStringList{SemAtualizacoes} << false;
        // What failed, and why.
        QTest::newRow("no version file")
            << 404 << QByteArray() << mrYes << 200 << true
            << QStringList{SemArquivoRemoto + "\n\nMotivo: o arquivo não existe no servidor, HTTP 404."}
            << false;
        // The -1 never reaches the network as a status: the test body sees it, changes the address
        // and turns the network off.
        QTest::newRow("no network")
            << -1 << QByteArray() << mrYes << 200 << true
            << QStringList{SemArquivoRemoto +
                           "\n\nMotivo: este computador não está conectado a nenhuma rede: "
                           "o nome \"www.exemplo.com.br\" não pôde ser consultado."}
            << false;
    }
    void verificacaoManual() {
        QFETCH(int, status);
        QFETCH(QByteArray, arquivoDeVersao);
        QFETCH(int, resposta);
        QFETCH(int, statusDoInstalador);
        QFETCH(bool, servico);
        QFETCH(QStringList, mensagens);
        QFETCH(bool, entregue);
        PastaDeConfiguracoesTemporaria cfg;
        ServidorHttpDeTeste servidor;
        servidor.define("/downloads/solvan_za_version.txt",
                        ServidorHttpDeTeste::Resposta::com(status, arquivoDeVersao));
        servidor.define("/downloads/Instala_Solvan_ZA.exe",
                        ServidorHttpDeTeste::Resposta::com(statusDoInstalador, Instalador));
        servidor.define("/downloads/Instala_Solvan_ZA.exe.MD5",
                        ServidorHttpDeTeste::Resposta::com(200, ResumoDoInstalador));
        // The old copy is spelled in capitals, so on a case-sensitive file system the new file
        // would not overwrite it. It must be gone even in the rows where the download fails,
        // because the expected list never contains it.
        gravaArquivo(cfg.arquivo("SOLVAN_ZA_VERSION.TXT"), "copia antiga");
        Verificacao verificacao(resposta);
        verificacao.servicoEmExecucao = servico;
        verificacao.configuracoes.enderecoDoFabricante = servidor.url("/downloads/");
        if (status < 0) { // the maker's site, from a computer on no network
            // The loopback server would not do here: an address of this computer can be reached
            // without a network, as nomeDestaMaquinaSemRede shows. The name has to belong to
            // another machine.
            verificacao.configuracoes.enderecoDoFabricante =
                QStringLiteral("http://www.exemplo.com.br/downloads/");
            Norv_Testes::Define_Rede_Disponivel(false);
        }
        // QCOMPARE and QVERIFY return from the function when they fail, so the override is dropped
        // by a guard. Otherwise one failed row would leave the following ones without a network.
        const auto restaura = qScopeGuard([] { Norv_Testes::Define_Rede_Disponivel(std::nullopt); });

        // The return value means "handed over to the service", not "an update exists": it is false
        // for a declined offer and for a failed download.
        QCOMPARE(verificacao.executa(), entregue);
        QCOMPARE(verificacao.dialogos.mensagens(), mensagens);
        // The first message tells whether the check got as far as an offer. The title and the
        // default button are only fixed for that question, not for the notices.
        if (mensagens.first() == Pergunta) {
            QCOMPARE(verificacao.dialogos.pedidos().first().titulo, "Confirmação");
            QCOMPARE(verificacao.dialogos.pedidos().first().botaoPadrao, 0); // "Sim"
        }
        // Holds for every row, the failed ones included: a download that fails is reported and not
        // passed on to the browser.
        QVERIFY(verificacao.navegador.abertos.isEmpty());
        // The old copy of the version file is gone; the new one stays, and
        // beside it what the service installs, and nothing else.
        QStringList esperados;
        // The names are appended in the order arquivos() returns them, capitals first, because the
        // two lists are compared position by position.
        if (entregue)
            esperados << "Instala_Solvan_ZA.exe"
                      << "Instala_Solvan_ZA.exe.MD5";
        if (entregue)
            esperados << "UPDATE_MANUAL.FLG";
        // The version file stays whenever it was fetched, whatever came next: an accepted offer, a
        // declined one, a failed installer download or no newer version.
        if (status == 200)
            esperados << "solvan_za_version.txt";
        QCOMPARE(arquivos(cfg), esperados);
        if (entregue) {
            // Names alone would not reveal a truncated or altered copy, so the contents are
            // compared as well.
            QCOMPARE(leArquivo(cfg.arquivo("Instala_Solvan_ZA.exe")), Instalador);
            QCOMPARE(leArquivo(cfg.arquivo("Instala_Solvan_ZA.exe.MD5")), ResumoDoInstalador);
        }
        const QString bar =
            "A versão 2.0.0.0 será instalada em até um minuto e valerá quando o Solvan for aberto de novo.";
        // The bar promises an installation within a minute, so it is filled only when the files
        // were delivered and the service is running to install them.
        QCOMPARE(Texto_da_StatusBar, entregue && servico ? bar : QString());
        // The label keeps the text of the last stage reached. A 404 stops at "conectando", an
        // equal version or a No at "comparando", and a Yes at "baixando" even if the installer
        // then turns out to be missing.
        QCOMPARE(verificacao.janela.Label1->text(),
                 mensagens.first() != Pergunta
                     ? (status == 200 ? "comparando versão..." : "conectando ao servidor...")
                 : resposta == mrYes ? "baixando a atualização..."
                                     : "comparando versão...");
    }

    // The wait is over when a dialog opens: the window is gone, not drawn
    // behind the question or the message, and it shows again while the
    // installer downloads.
    void janelaSaiDaFrenteDosDialogos() {
        PastaDeConfiguracoesTemporaria cfg;
        ServidorHttpDeTeste servidor;
        servidor.define("/downloads/solvan_za_version.txt",
                        ServidorHttpDeTeste::Resposta::com(200, "2.0.0.0"));
        ServidorHttpDeTeste::Resposta lento = ServidorHttpDeTeste::Resposta::com(200, Instalador);
        // The delay keeps the download stage open long enough to be observed: 300 ms leaves room
        // for about fifteen samples of the 20 ms timer below.
        lento.atrasoMs = 300;
        servidor.define("/downloads/Instala_Solvan_ZA.exe", lento);
        servidor.define("/downloads/Instala_Solvan_ZA.exe.MD5",
                        ServidorHttpDeTeste::Resposta::com(200, ResumoDoInstalador));
        RespostasDeDialogos dialogos;
        TForm_Janela_de_Atualizacoes janela;
        janela.esperaEntreEtapasEmMs = 0;
        janela.servicoEmExecucao = [] {
            return true;
        };
        QList<bool> visivelNosDialogos;
        // The answers are used in the order they are queued: Yes for the question, then OK for the
        // closing message. Each one notes whether the window was visible when its dialog opened.
        for (int resposta : {mrYes, mrOk})
            dialogos.responde([&janela, &visivelNosDialogos, resposta](const PedidoDeDialogo &) {
                visivelNosDialogos << janela.isVisible();
                return RespostaDeDialogo{resposta, {}};
            });
        bool visivelNoDownload = false;
        // The check does not return until it is done, so the window's state during the download
        // can only be seen from a timer that fires while the check processes events.
        QTimer amostra;
        QObject::connect(&amostra, &QTimer::timeout, [&] {
            // One good sample is enough and is kept by the |=. Both conditions are needed, since
            // the window is also visible in earlier stages under another text.
            visivelNoDownload |= janela.isVisible() && janela.Label1->text() == "baixando a atualização...";
        });
        amostra.start(20);
        ConfiguracoesDaAtualizacao configuracoes;
        configuracoes.versaoAtual = "1.0.0.1";
        configuracoes.enderecoDoFabricante = servidor.url("/downloads/");
        // The window must be visible beforehand: on a window never shown, the two `false` entries
        // expected below would prove nothing about hiding it.
        janela.show();
        QVERIFY(janela.Atualiza_Aplicativo_Manualmente(configuracoes));
        QCOMPARE(dialogos.mensagens(), (QStringList{Pergunta, Entregue}));
        QCOMPARE(visivelNosDialogos, (QList<bool>{false, false}));
        QVERIFY(visivelNoDownload);
    }

    // On a computer on no network at all, a server of this computer is
    // asked by the name /etc/hosts gives a loopback address, or by the
    // computer's own name (no name server is asked for either: the test's
    // isolation counts every query); another computer's name is refused at
    // once.
    void nomeDestaMaquinaSemRede_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QByteArray>("hosts");
        QTest::addColumn<bool>("alcancado");
        // The wanted name is the second one on its line and is followed by a comment, so the
        // lookup has to read past the first name and stop at the "#".
        QTest::newRow("nome em /etc/hosts")
            << "servidor-da-clinica"
            << QByteArray("127.0.0.1\tlocalhost\n::1 ip6-localhost\n127.0.0.1 Servidor-da-Clinica.local "
                          "servidor-da-clinica  # este computador\n")
            << true;
        // The hosts text lists only localhost, so here the computer is recognised by its own name
        // and not through the file.
        QTest::newRow("nome deste computador")
            << QSysInfo::machineHostName() << QByteArray("127.0.0.1 localhost\n") << true;
        QTest::newRow("outro computador")
            << "servidor-da-clinica" << QByteArray("10.1.2.3 servidor-da-clinica\n") << false;
    }
    void nomeDestaMaquinaSemRede() {
        QFETCH(QString, host);
        QFETCH(QByteArray, hosts);
        QFETCH(bool, alcancado);
        if (host.isEmpty())
            QSKIP("this computer has no name");
        PastaDeConfiguracoesTemporaria cfg;
        QTemporaryDir pasta;
        // The file is kept in a folder of its own, so the configuration folder holds only what the
        // check puts there.
        gravaArquivo(pasta.filePath("hosts"), hosts);
        ServidorHttpDeTeste servidor;
        servidor.define("/solvan/solvan_za_version.txt",
                        ServidorHttpDeTeste::Resposta::com(200, "2.0.0.0\r\n"));
        servidor.define("/solvan/Instala_Solvan_ZA.exe.MD5",
                        ServidorHttpDeTeste::Resposta::com(200, ResumoDoInstalador));
        Norv_Testes::Define_Rede_Disponivel(false);
        Norv_Testes::Define_Arquivo_de_Nomes_da_Maquina(pasta.filePath("hosts"));
        // Both overrides are undone together, because either one left behind would change how
        // later tests resolve their servers.
        const auto restaura = qScopeGuard([] {
            Norv_Testes::Define_Rede_Disponivel(std::nullopt);
            Norv_Testes::Define_Arquivo_de_Nomes_da_Maquina({});
        });
        // With No as the answer the check returns false whether or not the server was reached. The
        // message and the number of requests tell the two cases apart.
        Verificacao verificacao(mrNo);
        // The source is given as the configured update server this time, not as the maker's
        // address. The port is that of the loopback server, so the request arrives only if the
        // name resolves to this computer.
        verificacao.configuracoes.ServidorAtualizacoes =
            QStringLiteral("http://%1:%2/solvan/").arg(host).arg(servidor.porta());
        QVERIFY(!verificacao.executa());
        QCOMPARE(verificacao.dialogos.mensagens(),
                 alcancado
                     ? QStringList{Pergunta}
                     : QStringList{SemArquivoRemoto +
                                   "\n\nMotivo: este computador não está conectado a nenhuma rede: o nome "
                                   "\"servidor-da-clinica\" não pôde ser consultado."});
        // Reached, the server is asked for the version file, then for the
        // MD5 file that tells whether the installer was refused.
        QCOMPARE(servidor.requisicoes().size(), alcancado ? 2 : 0);
    }

    // An installer the update service refused for good (its digest is the
    // one the source's MD5 file names now) is not offered again: the check
    // says why, and fetches nothing but the version and MD5 files. Another
    // installer published is offered; a refusal planted in the shared folder
    // is no verdict of the service's.
    void versaoRecusadaNaoEhOferecida_data() {
        // `onde` chooses where the refusal is written: "servico" puts it among the service's
        // verdicts, any other value in a file of the shared configuration folder.
        QTest::addColumn<int>("motivo"); // MotivoDaRecusa
        QTest::addColumn<QString>("onde");
        QTest::addColumn<QByteArray>("publicado"); // the installer the source publishes
        QTest::addColumn<QString>("mensagem");     // empty: offered
        const QString recusa =
            QStringLiteral("A versão 2.0.0.0 do Solvan não foi instalada: o serviço de atualização recusou o "
                           "instalador porque %1.\r\nO registro do serviço de atualização "
                           "(SOLVAN_ZA_UPDATE_SERVICE_LOG.LOG, na pasta de configurações) tem os detalhes.");
        QTest::newRow("assinatura")
            << int(MotivoDaRecusa::Assinatura) << "servico" << Instalador
            << recusa.arg("o instalador não tem uma assinatura digital válida da autoridade certificadora em "
                          "que este computador confia");
        QTest::newRow("empresa") << int(MotivoDaRecusa::Empresa) << "servico" << Instalador
                                 << recusa.arg(
                                        "o instalador não é de uma empresa aceita por este computador");
        QTest::newRow("versao") << int(MotivoDaRecusa::Versao) << "servico" << Instalador
                                << recusa.arg("o instalador (versão 2.0.0.0) não é mais novo que o Solvan "
                                              "instalado (versão 2.0.0.0)");
        // The version number is unchanged and only the bytes differ. The recorded digest no longer
        // matches the published one, so the offer comes back.
        QTest::newRow("outro instalador publicado")
            << int(MotivoDaRecusa::Assinatura) << "servico" << QByteArray("MZ instalador corrigido") << "";
        QTest::newRow("recusa plantada na pasta compartilhada")
            << int(MotivoDaRecusa::Assinatura) << "compartilhada" << Instalador << "";
    }
    void versaoRecusadaNaoEhOferecida() {
        QFETCH(int, motivo);
        QFETCH(QString, onde);
        QFETCH(QByteArray, publicado);
        QFETCH(QString, mensagem);
        PastaDeConfiguracoesTemporaria cfg;
        ServidorHttpDeTeste servidor;
        servidor.publicaAtualizacao("2.0.0.0", publicado);
        // The refusal carries the digest of `Instalador` in every row, whatever is published. That
        // is what makes the "outro instalador publicado" row a mismatch.
        const RecusaDaAtualizacao recusa{MotivoDaRecusa(motivo), QString::fromLatin1(resumoMd5(Instalador)),
                                         "2.0.0.0", "2.0.0.0"};
        VeredictosDoServico veredictos;
        veredictos.registra(VeredictosDoServico::Resultado::Recusado, recusa);
        // The same refusal is written in both branches, so the place it is found in is all that
        // separates a verdict from a planted file.
        if (onde == QLatin1String("servico"))
            gravaVeredictos(cfg, veredictos.texto());
        else
            gravaArquivo(cfg.arquivo("UPDATE_RECUSADO.FLG"), recusa.texto());
        // No keeps the offered rows from going on to the download, so the checks below on requests
        // and files apply to all rows alike.
        Verificacao verificacao(mrNo);
        verificacao.configuracoes.enderecoDoFabricante = servidor.url("/downloads/");
        verificacao.janela.show(); // as the menu shows it

        QVERIFY(!verificacao.executa());
        QCOMPARE(verificacao.dialogos.mensagens(), QStringList{mensagem.isEmpty() ? Pergunta : mensagem});
        // The wait is over: the refusal, like the offer, is not drawn over it.
        QCOMPARE(verificacao.janelaVisivelNosDialogos, QList<bool>{false});
        // The suffix test lets "Instala_Solvan_ZA.exe.MD5" through, which the check may request,
        // and catches the installer itself.
        for (const auto &pedido : servidor.requisicoes())
            QVERIFY2(!pedido.caminho.endsWith(".exe"), pedido.caminho.constData());
        // The MD5 file is fetched only to compare digests. Left in the folder, it would look like
        // half of a delivery.
        QVERIFY(!QFileInfo::exists(cfg.arquivo("Instala_Solvan_ZA.exe.MD5")));
    }

    // A shared update folder works the same: its files are copied.
    void pastaDeAtualizacoes() {
        PastaDeConfiguracoesTemporaria cfg;
        QTemporaryDir compartilhada;
        gravaArquivo(compartilhada.filePath("solvan_za_version.txt"), "2.0.0.0\r\n");
        gravaArquivo(compartilhada.filePath("Instala_Solvan_ZA.exe"), Instalador);
        gravaArquivo(compartilhada.filePath("Instala_Solvan_ZA.exe.MD5"), ResumoDoInstalador);
        Verificacao verificacao(mrYes);
        // A plain path, with no scheme and no final slash, unlike the HTTP sources above: the
        // check has to join the file names to it by itself.
        verificacao.configuracoes.ServidorAtualizacoes = compartilhada.path();
        QVERIFY(verificacao.executa());
        QCOMPARE(verificacao.dialogos.mensagens(), (QStringList{Pergunta, Entregue}));
        QVERIFY(verificacao.navegador.abertos.isEmpty());
        QCOMPARE(leArquivo(cfg.arquivo("Instala_Solvan_ZA.exe")), Instalador);
        QVERIFY(QFileInfo::exists(cfg.arquivo("UPDATE_MANUAL.FLG")));
    }

    // The manual check takes its source as the update thread does: a
    // "file://" source with a "?" (which would drop the appended name and
    // leave the user's own file) is refused, and nothing of that file is
    // copied or logged.
    void fonteQueLeArquivoDoUsuario() {
        PastaDeConfiguracoesTemporaria cfg;
        QTemporaryDir fora;
        const QString segredo = fora.filePath("id_ed25519");
        gravaArquivo(segredo, "SEGREDO DA VITIMA\n9.0.0.0\n");
        Verificacao verificacao(mrYes);
        // With the version file's name appended, the address would read
        // ".../id_ed25519?solvan_za_version.txt". The name falls into the query, and the path
        // still points at the user's file.
        verificacao.configuracoes.ServidorAtualizacoes = QUrl::fromLocalFile(segredo).toString() + "?";
        QVERIFY(!verificacao.executa());
        // The message says why: the source itself was refused.
        QCOMPARE(
            verificacao.dialogos.mensagens(),
            QStringList{SemArquivoRemoto + QStringLiteral("\n\nMotivo: o endereço contém \"?\" ou \"#\".")});
        QVERIFY(arquivos(cfg).isEmpty());
        // arquivos() leaves the log out, so it needs checks of its own, one for each line of the
        // file.
        QVERIFY(!leArquivo(cfg.arquivo("SOLVAN_LOG.LOG")).contains("SEGREDO"));
        QVERIFY(!leArquivo(cfg.arquivo("SOLVAN_LOG.LOG")).contains("9.0.0.0"));
    }

    void aparencia() {
        TForm_Janela_de_Atualizacoes janela;
        QCOMPARE(janela.windowTitle(), "Solvan");
        QCOMPARE(janela.size(), QSize(278, 144));
        QVERIFY(janela.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(janela.lblInfo->text(), "Aguarde...");
        QCOMPARE(janela.Label1->text(), "preparando...");
        // isHidden() and not isVisible(): the window has not been shown, so isVisible() would be
        // false for each of its children, whatever their own state.
        QVERIFY(janela.btnCancelar->isHidden());
        // Pictures are taken only when this variable names a file. Without it the window is never
        // shown, and the checks rely on geometry and explicit hidden states.
        const QString captura = qEnvironmentVariable("SOLVAN_CAPTURA_DA_JANELA_DE_ATUALIZACOES");
        if (!captura.isEmpty()) {
            janela.show();
            janela.Define_Progresso("conectando ao servidor...");
            // The picture must wait until the window is on screen, or it could be taken before the
            // first layout and paint.
            QVERIFY(QTest::qWaitForWindowExposed(&janela));
            QVERIFY(janela.grab().save(captura));
        }
        // A wait that can be cancelled: the button below the globe, inside
        // the window, which grows to hold it and shrinks back.
        janela.Exibe_Cancelar(true);
        // Showing the button adds 32 pixels of height, 144 to 176, and leaves the width alone. The
        // next checks make sure that this room really holds the button.
        QCOMPARE(janela.size(), QSize(278, 176));
        QVERIFY(!janela.btnCancelar->isHidden());
        QCOMPARE(janela.btnCancelar->text(), "Cancelar");
        QVERIFY(janela.rect().contains(janela.btnCancelar->geometry()));
        QVERIFY(janela.btnCancelar->geometry().top() > janela.Animate1->geometry().bottom());
        if (!captura.isEmpty()) {
            janela.Define_Progresso("Atualizando configurações...");
            // The second picture takes its name from the first, "x.png" becoming "x-cancelar.png",
            // so the given name has to end in ".png" for both to be kept.
            QVERIFY(janela.grab().save(QString(captura).replace(".png", "-cancelar.png")));
        }
        janela.btnCancelar->click();
        QVERIFY(janela.Foi_Cancelado());
        // Hiding the button also forgets the click. Otherwise the next wait that can be cancelled
        // would start out as already cancelled.
        janela.Exibe_Cancelar(false);
        QVERIFY(!janela.Foi_Cancelado());
        QCOMPARE(janela.size(), QSize(278, 144));
        QVERIFY(janela.btnCancelar->isHidden());
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this .cpp file, and its
// generated code needs to see the full definition.
QTEST_MAIN(TstJanelaDeAtualizacoes)
#include "tst_janeladeatualizacoes.moc"
