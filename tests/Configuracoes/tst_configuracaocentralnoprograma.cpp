#include "Configuracoes/ServidorDeConfiguracoesDeTeste.h"
#include "Configuracoes/ui/ConfiguracaoCentralNoPrograma.h"
#include "Configuracoes/ui/JanelaDeAtualizacoes.h"
#include "Configuracoes/ui/ServidorDeConfiguracoes.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/SinaisDeTermino.h"
#include "Principal/ConfiguracaoCentral.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "comum/AmbienteDeTeste.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <thread>

#include <unistd.h>

namespace {

// A port of this machine on which nobody listens.
QString portaFechada() {
    // Listening on port 0 makes the system pick a free port. The number is read before the local
    // server is destroyed, and its destructor closes the socket, so a later connection to that
    // port finds no listener.
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost, 0);
    return QString::number(servidor.serverPort());
}

// With SOLVAN_CAPTURA_DA_CONFIGURACAO_CENTRAL=<file.png>, the update window
// is saved at each text of the step ("-1", "-2", ... before ".png").
class ConfiguracaoCentralCapturada : public ConfiguracaoCentralNoPrograma {
public:
    using ConfiguracaoCentralNoPrograma::ConfiguracaoCentralNoPrograma;
    // Whether the update window was up at each text.
    QList<bool> janelaVisivel;

    // The base call comes first, so the visibility and the picture are those of the window after
    // it took the new text. The visibility is recorded before the variable is looked at, so
    // janelaVisivel gets one entry per text with or without capture.
    void Exibe_Status(const QString &texto) override {
        ConfiguracaoCentralNoPrograma::Exibe_Status(texto);
        janelaVisivel << Form_Janela_de_Atualizacoes().isVisible();
        QString arquivo = qEnvironmentVariable("SOLVAN_CAPTURA_DA_CONFIGURACAO_CENTRAL");
        if (arquivo.isEmpty())
            return;
        // The counter goes up before use: with "tela.png" the first text is saved as "tela-1.png"
        // and the second as "tela-2.png". Numbering starts again with each object.
        arquivo.replace(QLatin1String(".png"), QStringLiteral("-%1.png").arg(++capturas_));
        Form_Janela_de_Atualizacoes().grab().save(arquivo);
    }

private:
    int capturas_ = 0;
};

// The accented letter makes the tests cover decoding too: the file must match these bytes, and the
// setting read from it must be "Opinião".
const QByteArray IniCentral = "[ConfiguracoesGerais]\r\nConclusaoPreferida=Opinião\r\n";

} // namespace

// The central configuration from configuration servers on this machine,
// through the program's own request and windows.
class TstConfiguracaoCentralNoPrograma : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> cfg;
    // The environment object gets this window by reference, so it has to live until the test
    // function returns; cleanup() runs after that.
    std::unique_ptr<QWidget> janelaPrincipal;

    // The log is in the temporary folder, so it starts anew with each test and can be compared as
    // a whole, line count included.
    QStringList log() const { return textosDoArquivoDeLog(cfg->arquivo("SOLVAN_LOG.LOG")); }

    void ligaServidores(const QString &principal, const QString &redundante) {
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("true");
        UsarSolvanLicenseServer = QStringLiteral("true");
        EnderecoIpDoSolvanLicenseServerPrincipal = QStringLiteral("127.0.0.1");
        PortaDeComunicacaoDoSolvanLicenseServerPrincipal = principal;
        EnderecoIpDoSolvanLicenseServerRedundante = QStringLiteral("127.0.0.1");
        PortaDeComunicacaoDoSolvanLicenseServerRedundante = redundante;
    }

private slots:
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        Form_Janela_de_Atualizacoes().esperaEntreEtapasEmMs = 0;
        DataModule_Servidor_de_Configuracoes().tempoDeConexaoEmMs = 3000;
        // The 30 s read limit is far above the 5 s that the cancel and shutdown tests allow. A
        // request that ended only by its time-out would therefore fail them.
        DataModule_Servidor_de_Configuracoes().tempoDeLeituraEmMs = 30000;
    }

    // Puts back the globals that pastaCompartilhada changes. A failed check returns from a test at
    // once and skips its last lines, so Modo_Plugin has to be reset here as well. The folder comes
    // first because the INI is written into it.
    void init() {
        cfg = std::make_unique<PastaDeConfiguracoesTemporaria>();
        janelaPrincipal = std::make_unique<QWidget>();
        janelaPrincipal->show();
        ServidorConfiguracoes.clear();
        Modo_Plugin = false;
        // "Local" marks the INI as untouched: the cancelled and interrupted requests must leave
        // exactly these bytes.
        gravaArquivo(cfg->arquivo("Solvan_ZA.ini"), "[ConfiguracoesGerais]\r\nConclusaoPreferida=Local\r\n");
    }

    void cleanup() {
        janelaPrincipal.reset();
        cfg.reset();
    }

    // The principal server cannot be reached (or sends a package that does
    // not match its digest): the redundant one is asked on a connection of
    // its own, and its package is installed. The main window stays hidden,
    // the update window is hidden at the end.
    void redundanteQuandoOPrincipalFalha_data() {
        QTest::addColumn<bool>("principalResponde");
        QTest::newRow("principal fora do ar") << false;
        QTest::newRow("pacote que não confere") << true;
    }
    void redundanteQuandoOPrincipalFalha() {
        QFETCH(bool, principalResponde);
        Roteiro principal;
        // The value "X" differs from both "Local" and "Opinião", so the INI check would show it if
        // the rejected package were installed.
        principal.pacote =
            pacote({{"Solvan_ZA.ini.UPDATE", "[ConfiguracoesGerais]\r\nConclusaoPreferida=X\r\n"}});
        // Thirty-two characters is the length of an MD5 digest in hexadecimal, so the mismatch
        // lies in the content and not in the length.
        principal.resumo = QByteArray(32, '0');
        Roteiro redundante;
        // The letter case differs on purpose from the installed names: "SOLVAN_ZA.INI.UPDATE" must
        // end up in Solvan_ZA.ini and "Normal.rtf.UPDATE" as Normal.RTF.
        redundante.pacote = pacote({{"SOLVAN_ZA.INI.UPDATE", IniCentral},
                                    {"Mascaras/", {}},
                                    {"Mascaras/Normal.rtf.UPDATE", "{\\rtf1 central}"}});
        ServidorDeTeste servidorPrincipal(principal);
        ServidorDeTeste servidorRedundante(redundante);
        const QString portaPrincipal = principalResponde ? servidorPrincipal.porta() : portaFechada();
        ligaServidores(portaPrincipal, servidorRedundante.porta());
        QDir().mkpath(cfg->arquivo("Mascaras"));
        // A mask that the package does not carry. It must be gone at the end, which shows that the
        // folder's content is replaced and not merged.
        gravaArquivo(cfg->arquivo("Mascaras/Antiga.RTF"), "local");

        ConfiguracaoCentralCapturada ambiente(*janelaPrincipal);
        Atualiza_Configuracoes(ambiente);

        QCOMPARE(leArquivo(cfg->arquivo("Solvan_ZA.ini")), IniCentral);
        QCOMPARE(ConclusaoPreferida, QStringLiteral("Opinião"));
        QCOMPARE(QDir(cfg->arquivo("Mascaras")).entryList(QDir::Files), QStringList{"Normal.RTF"});
        const QStringList linhas = log();
        QCOMPARE(linhas.size(), 3);
        // The double backslashes make the expected text hold \n\r as four visible characters, not
        // as line breaks, so the message stays one log line and the count of three holds.
        QVERIFY(linhas.at(0).startsWith(principalResponde ? "HASH MD5 DOS ARQUIVOS DE CONFIGURACAO RECEBIDOS"
                                                          : "Falha de conexão com o servidor: \\n\\r"));
        QCOMPARE(linhas.at(1), "FALHA AO TENTAR OBTER CONFIGURACOES DO SERVIDOR 127.0.0.1@" + portaPrincipal);
        QCOMPARE(linhas.at(2),
                 "CONFIGURACOES OBTIDAS COM SUCESSO DO SERVIDOR 127.0.0.1@" + servidorRedundante.porta());
        // What the redundant server heard, in order of arrival: the command, then at index 2 the
        // edition and at index 3 the computer's identifier. Index 1 is not compared.
        const QList<QByteArray> ouvidas = servidorRedundante.linhas();
        QCOMPARE(ouvidas.at(0), QByteArray("CFG"));
        QCOMPARE(ouvidas.at(2), QByteArray("ZA"));
        QCOMPARE(ouvidas.at(3), Identificador_do_Computador().toLatin1());
        QCOMPARE(servidorRedundante.conexoes(), 1);
        // init() showed this window, so finding it hidden means that the update hid it.
        QVERIFY(!janelaPrincipal->isVisible());
        QVERIFY(!Form_Janela_de_Atualizacoes().isVisible());
        QVERIFY(Form_Janela_de_Atualizacoes().Label1->text() ==
                QStringLiteral("Atualizando configurações..."));
        const QStringList restos = QDir(cfg->caminho()).entryList({"*.UPDATE"}, QDir::Files);
        QVERIFY2(restos.isEmpty(), qPrintable(restos.join(u' ')));
    }

    // From a shared folder: the update window is up while the files are
    // copied (not in plug-in mode), and the main window comes back at the
    // end of the copies (not in plug-in mode either).
    void pastaCompartilhada_data() {
        QTest::addColumn<bool>("plugin");
        QTest::newRow("normal") << false;
        QTest::newRow("plug-in") << true;
    }
    void pastaCompartilhada() {
        QFETCH(bool, plugin);
        QTemporaryDir compartilhada;
        // The shared folder holds plain names without ".UPDATE", and the lower-case name must
        // still be installed as Solvan_ZA.ini.
        gravaArquivo(compartilhada.filePath("solvan_za.ini"), IniCentral);
        QDir().mkpath(compartilhada.filePath("Mascaras"));
        gravaArquivo(compartilhada.filePath("Mascaras/Normal.RTF"), "{\\rtf1 central}");
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("true");
        UsarSolvanLicenseServer = QStringLiteral("false");
        ServidorConfiguracoes = compartilhada.path();
        Modo_Plugin = plugin;
        // Hidden beforehand, so that the later check tells who showed it: the update does in
        // normal mode, and in plug-in mode it stays hidden.
        janelaPrincipal->hide();

        ConfiguracaoCentralCapturada ambiente(*janelaPrincipal);
        Atualiza_Configuracoes(ambiente);

        // Five texts are expected in both modes. The normal row wants five times true and the
        // plug-in row five times false, so the texts are still sent when no window is shown.
        QCOMPARE(ambiente.janelaVisivel, QList<bool>(5, !plugin));
        QCOMPARE(janelaPrincipal->isVisible(), !plugin);
        QVERIFY(!Form_Janela_de_Atualizacoes().isVisible());
        QCOMPARE(Form_Janela_de_Atualizacoes().Label1->text(),
                 QStringLiteral("Atualizando as máscaras de laudo..."));
        QCOMPARE(leArquivo(cfg->arquivo("Solvan_ZA.ini")), IniCentral);
        QCOMPARE(leArquivo(cfg->arquivo("Mascaras/Normal.RTF")), QByteArray("{\\rtf1 central}"));
        QCOMPARE(Ultimo_Servidor_de_Configuracoes_Valido, compartilhada.path());
        Modo_Plugin = false;
    }

    // The user presses "Cancelar" in the update window while the principal
    // server trickles its package: the request ends at once (not at its
    // deadline), the redundant server is not asked, nothing is installed,
    // and the button goes again. While the button shows, the user's input
    // reaches the update window alone.
    void cancelarEnquantoOServidorGoteja() {
        Roteiro gotejado;
        gotejado.pacote = pacote({{"Solvan_ZA.ini.UPDATE", IniCentral}});
        gotejado.gotejaPacoteMs = 100;
        ServidorDeTeste servidor(gotejado);
        Roteiro redundante;
        redundante.pacote = pacote({{"Solvan_ZA.ini.UPDATE", IniCentral}});
        ServidorDeTeste servidorRedundante(redundante);
        ligaServidores(servidor.porta(), servidorRedundante.porta());

        QPushButton outraJanela(QStringLiteral("outra"));
        outraJanela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&outraJanela));
        int cliquesNaOutra = 0;
        connect(&outraJanela, &QPushButton::clicked, this, [&cliquesNaOutra] { ++cliquesNaOutra; });
        TForm_Janela_de_Atualizacoes &janela = Form_Janela_de_Atualizacoes();
        QSize tamanhoComCancelar;
        QTimer usuario;
        // Atualiza_Configuracoes does not return until the request ends, so the user is played by
        // a timer. It can fire only because events are processed during the request, and it polls
        // because the button does not show at once.
        usuario.setInterval(300);
        connect(&usuario, &QTimer::timeout, this, [&] {
            if (janela.btnCancelar->isHidden())
                return;
            // Stopped before the clicks, so that a later tick cannot press again. The other window
            // is clicked first, while "Cancelar" is still up, since that is when its input must be
            // held back.
            usuario.stop();
            tamanhoComCancelar = janela.size();
            QTest::mouseClick(&outraJanela, Qt::LeftButton);
            QTest::mouseClick(janela.btnCancelar, Qt::LeftButton);
        });
        usuario.start();
        QElapsedTimer relogio;
        relogio.start();
        ConfiguracaoCentralCapturada ambiente(*janelaPrincipal);
        Atualiza_Configuracoes(ambiente);

        QVERIFY2(relogio.elapsed() < 5000, qPrintable(QString::number(relogio.elapsed())));
        QCOMPARE(cliquesNaOutra, 0);
        // The window is 32 pixels taller while the button shows (176 against 144) and must shrink
        // back once it goes.
        QCOMPARE(tamanhoComCancelar, QSize(278, 176));
        QVERIFY(janela.btnCancelar->isHidden());
        QCOMPARE(janela.size(), QSize(278, 144));
        QCOMPARE(servidorRedundante.conexoes(), 0);
        QCOMPARE(leArquivo(cfg->arquivo("Solvan_ZA.ini")),
                 QByteArray("[ConfiguracoesGerais]\r\nConclusaoPreferida=Local\r\n"));
        // The whole log is compared: the cancellation, then the failure of the principal server,
        // and no line about the redundant one.
        QCOMPARE(log(), (QStringList{Pedido_Cancelado_pelo_Usuario("127.0.0.1", servidor.porta()),
                                     "FALHA AO TENTAR OBTER CONFIGURACOES DO SERVIDOR 127.0.0.1@" +
                                         servidor.porta()}));
        // Names such as ".x.novo" start with a dot and count as hidden, so QDir lists them only
        // with the Hidden flag.
        const QStringList restos =
            QDir(cfg->caminho())
                .entryList({"*.UPDATE", "*.ZIP", ".*.novo"}, QDir::Files | QDir::Hidden | QDir::System);
        QVERIFY2(restos.isEmpty(), qPrintable(restos.join(u' ')));
        // Clicks reach other windows again.
        QTest::mouseClick(&outraJanela, Qt::LeftButton);
        QCOMPARE(cliquesNaOutra, 1);
    }

    // The session ends while a server says nothing: the request gives up
    // at once instead of waiting for its time-out, the redundant server is
    // not asked and nothing is installed.
    void encerradoEnquantoOServidorSeCala() {
        Roteiro calado;
        calado.silencioso = true;
        ServidorDeTeste servidor(calado);
        Roteiro redundante;
        redundante.pacote = pacote({{"Solvan_ZA.ini.UPDATE", IniCentral}});
        ServidorDeTeste servidorRedundante(redundante);
        ligaServidores(servidor.porta(), servidorRedundante.porta());

        bool terminou = false;
        // Must exist before the signal is sent, because the default action of SIGTERM would end
        // the test process.
        Plataforma::TerminoPorSinal termino([&terminou] { terminou = true; });
        // The signal comes from another thread because this one is held inside
        // Atualiza_Configuracoes. The 300 ms let the request reach the silent server first.
        std::thread sinal([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ::kill(::getpid(), SIGTERM);
        });
        QElapsedTimer relogio;
        relogio.start();
        ConfiguracaoCentralNoPrograma ambiente(*janelaPrincipal);
        Atualiza_Configuracoes(ambiente);
        // Joined before the first check: a failed check returns from the function, and destroying
        // a thread that was not joined calls std::terminate.
        sinal.join();

        QVERIFY2(relogio.elapsed() < 5000, qPrintable(QString::number(relogio.elapsed())));
        QCOMPARE(servidorRedundante.conexoes(), 0);
        QCOMPARE(leArquivo(cfg->arquivo("Solvan_ZA.ini")),
                 QByteArray("[ConfiguracoesGerais]\r\nConclusaoPreferida=Local\r\n"));
        QCOMPARE(log(), (QStringList{"Falha de conexão com o servidor: \\n\\rO Solvan está sendo encerrado.",
                                     "FALHA AO TENTAR OBTER CONFIGURACOES DO SERVIDOR 127.0.0.1@" +
                                         servidor.porta()}));
        // The callback may run only after the request has returned, so this check keeps processing
        // events until the flag is set or its own time limit passes.
        QTRY_VERIFY(terminou);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its generated .moc has to be included after
// it.
QTEST_MAIN(TstConfiguracaoCentralNoPrograma)
#include "tst_configuracaocentralnoprograma.moc"
