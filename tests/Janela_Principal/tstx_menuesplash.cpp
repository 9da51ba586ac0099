#include "Configuracoes/AcompanhamentoDaInstalacao.h"
#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Configuracoes/ThreadDeAtualizacao.h"
#include "Configuracoes/ui/JanelaDeAtualizacoes.h"
#include "Janela_Principal/FormPrincipal.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/RecusaDaAtualizacao.h"
#include "Norv_RotinasGerais/TransferenciaHttp.h"
#include "Norv_RotinasGerais/VeredictosDoServico.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/ui/FormAvisoLegal.h"
#include "Principal/ui/FormSplashScreen.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"
#include "comum/ServidorHttpDeTeste.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The menu bar, the status bar, the splash screen and the legal notice on a
// real X server: every text shows whole inside its control. With
// SOLVAN_CAPTURA_DA_JANELA=<file.png> they are also saved as pictures
// ("-menu", "-configuracoes", "-splash", "-sobre", "-aviso-legal" before
// ".png"; the window at 1366 x 768 under the name itself; the status bar
// through an update the service installs or refuses, "-barra-<n>", and the
// refusal's message, "-recusa"; the screen at each dialog of the manual
// update check, "-verificacao-<case>-<n>").
class TstxMenuESplash : public QObject {
    Q_OBJECT

    // The main window of the manual check's cases, made once for them all.
    std::unique_ptr<PastaDeConfiguracoesTemporaria> pastaDaVerificacao_;
    std::unique_ptr<TFormPrincipal> janelaDaVerificacao_;

    static QString captura(const char *sufixo) {
        QString nome = qEnvironmentVariable("SOLVAN_CAPTURA_DA_JANELA");
        return nome.replace(QLatin1String(".png"), QLatin1String(sufixo));
    }
    static void salva(QWidget *janela, const char *sufixo) {
        const QString nome = captura(sufixo);
        if (!nome.isEmpty())
            QVERIFY(janela->grab().save(nome));
    }

    // Every label of `janela` shows its whole text.
    static void textosInteiros(QWidget *janela) {
        for (QLabel *rotulo : janela->findChildren<QLabel *>()) {
            if (!rotulo->isVisibleTo(janela) || rotulo->text().isEmpty() || !rotulo->pixmap().isNull())
                continue;
            if (rotulo->wordWrap())
                QVERIFY2(rotulo->heightForWidth(rotulo->width()) <= rotulo->height(),
                         qPrintable(rotulo->objectName()));
            else
                QVERIFY2(rotulo->fontMetrics().horizontalAdvance(rotulo->text()) <=
                             rotulo->contentsRect().width(),
                         qPrintable(rotulo->objectName()));
        }
    }

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }

    void janelaComMenuEStatusBar() {
        PastaDeConfiguracoesTemporaria pasta;
        RespostasDeDialogos respostas;
        respostas.responde(mrYes); // the legal notice
        TFormPrincipal janela({"-nosplash"});
        QVERIFY(!janela.FormCreate());
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        janela.resize(1366, 768);
        QTest::qWait(200);
        QStatusBar *barra = janela.StatusBar1;
        for (QToolButton *botao :
             {janela.btnAbreTutorial, janela.btnEnviaMensagem, janela.btnProcurarAtualizacoes}) {
            QVERIFY(botao->isVisible());
            QCOMPARE(botao->size(), QSize(20, 20));
            QVERIFY(barra->rect().contains(botao->mapTo(barra, QPoint(19, 19))));
        }
        salva(&janela, ".png");

        // The settings menu open over the window.
        QMenu *configuracoes = janela.menu(QStringLiteral("MenuConfigUS"));
        configuracoes->popup(janela.menuBar()->mapToGlobal(
            janela.menuBar()->actionGeometry(configuracoes->menuAction()).bottomLeft()));
        QVERIFY(QTest::qWaitForWindowExposed(configuracoes));
        QTest::qWait(100);
        QVERIFY(configuracoes->height() < 768);
        salva(configuracoes, "-configuracoes.png");
        configuracoes->close();
        QMenu *ajuda = janela.menu(QStringLiteral("Ajuda1"));
        ajuda->popup(janela.menuBar()->mapToGlobal(
            janela.menuBar()->actionGeometry(ajuda->menuAction()).bottomLeft()));
        QVERIFY(QTest::qWaitForWindowExposed(ajuda));
        QTest::qWait(100);
        salva(ajuda, "-ajuda.png");
        ajuda->close();

        // The splash screen as the start-up shows it, then as the about box.
        TFormSplashScreen *splash = janela.FormSplashScreen();
        splash->passoDoFadeIn = splash->passoDoFadeOut = 0;
        splash->ProgressBar1->setVisible(true);
        splash->ProgressBar1->setValue(50);
        splash->lblStatus->setText(QStringLiteral("Carregando Mamografia..."));
        splash->FadeIn(&janela);
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QTest::qWait(100);
        textosInteiros(splash);
        salva(splash, "-splash.png");
        splash->Oculta();
        janela.SobreoSolvan1Click();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QTest::qWait(100);
        QVERIFY(splash->lblListaDeNovidades->isVisible());
        textosInteiros(splash);
        salva(splash, "-sobre.png");
        splash->Oculta();
    }

    // What the status bar says while the update service installs a version
    // the user asked for, and after: each text whole in its panel at the
    // window's default size; the refusal's message as the user reads it.
    void avisosDaInstalacao() {
        PastaDeConfiguracoesTemporaria pasta;
        RespostasDeDialogos respostas;
        respostas.responde(mrYes); // the legal notice
        TFormPrincipal janela({"-nosplash"});
        QVERIFY(!janela.FormCreate());
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        const RecusaDaAtualizacao recusa{MotivoDaRecusa::Assinatura};
        const QStringList textos{
            "A versão 2.0.0.0 será instalada em até um minuto e valerá quando o Solvan for aberto de novo.",
            Texto_de_Versao_Instalada("2.0.0.0"), Texto_de_Versao_Recusada("2.0.0.0"),
            Texto_de_Instalacao_que_Falhou("2.0.0.0"),
            // The automatic check's notice of a version refused for good.
            Aviso_de_Versao_Recusada("2.0.0.0", recusa),
            Aviso_de_Versao_Recusada("2.0.0.0", RecusaDaAtualizacao{MotivoDaRecusa::Empresa}),
            Aviso_de_Versao_Recusada("2.0.0.0",
                                     RecusaDaAtualizacao{MotivoDaRecusa::Versao, {}, "2.0.0.0", "2.0.0.0"})};
        for (int i = 0; i < textos.size(); ++i) {
            Texto_da_StatusBar = textos.at(i);
            emit AvisosDaAtualizacao::instancia().avisoNaStatusBar();
            QTest::qWait(100);
            QCOMPARE(janela.lblAvisoDaStatusBar->text(), textos.at(i));
            textosInteiros(janela.StatusBar1);
            salva(&janela, qPrintable(QStringLiteral("-barra-%1.png").arg(i + 1)));
        }
        Texto_da_StatusBar.clear();

        // The message, as the dialog helpers show a warning.
        QMessageBox mensagem(QMessageBox::Warning, QStringLiteral("Aviso"),
                             Mensagem_de_Recusa_da_Atualizacao("2.0.0.0", recusa), QMessageBox::Ok, &janela);
        mensagem.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mensagem));
        QTest::qWait(100);
        textosInteiros(&mensagem);
        salva(&mensagem, "-recusa.png");
        mensagem.close();
    }

    // The start-up as the user sees it: the legal notice over the window's
    // place, then the splash screen fading in over the main window.
    void inicioComSplash() {
        PastaDeConfiguracoesTemporaria pasta;
        RespostasDeDialogos respostas;
        respostas.responde([](const PedidoDeDialogo &pedido) {
            pedido.formulario->show();
            (void)QTest::qWaitForWindowExposed(pedido.formulario); // the picture is taken either way
            QTest::qWait(100);
            if (const QString nome = captura("-inicio-aviso.png"); !nome.isEmpty())
                QGuiApplication::primaryScreen()->grabWindow(0).save(nome);
            pedido.formulario->hide();
            return RespostaDeDialogo{mrYes, {}};
        });
        Sem_Splash = false; // the flags live for the process
        TFormPrincipal janela({});
        bool splashVista = false;
        QTimer relogio;
        relogio.setInterval(50);
        QObject::connect(&relogio, &QTimer::timeout, [&] {
            TFormSplashScreen *splash = janela.FormSplashScreen();
            if (splashVista || !splash || !splash->isVisible() || splash->ProgressBar1->value() < 95)
                return;
            splashVista = true;
            if (const QString nome = captura("-inicio-splash.png"); !nome.isEmpty())
                QGuiApplication::primaryScreen()->grabWindow(0).save(nome);
        });
        relogio.start();
        QVERIFY(!janela.FormCreate());
        QVERIFY(splashVista);
        QVERIFY(!janela.FormSplashScreen()->isVisible());
        QCOMPARE(respostas.pedidos().size(), 1);
    }

    void avisoLegal() {
        TFormAvisoLegal aviso;
        aviso.show();
        QVERIFY(QTest::qWaitForWindowExposed(&aviso));
        QTest::qWait(100);
        textosInteiros(&aviso);
        for (QPushButton *botao : {aviso.btnConcordo, aviso.btnDiscordo})
            QVERIFY(botao->fontMetrics().horizontalAdvance(botao->text()) < botao->width());
        salva(&aviso, "-aviso-legal.png");
    }

    // The manual update check as the administrator sees it, with the real
    // dialogs over the main window: each one opens with the update window
    // gone (not drawn behind it); the question names the version, and an
    // installer the update service refused for good is not offered: its
    // refusal is told instead. Installed:
    // the update service's refusal, told while the download's message is
    // still open, opens once that one is closed, not over it. A download
    // that fails says why. On a computer on no network, the name of a server
    // of this computer itself (/etc/hosts) is reached.
    void verificacaoManualComDialogos_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("entregue") << "entregue";
        QTest::newRow("instalador ausente") << "ausente";
        QTest::newRow("este computador sem rede") << "sem rede";
        QTest::newRow("instalador recusado") << "recusado";
    }
    void verificacaoManualComDialogos() {
        QFETCH(QString, caso);
        if (!janelaDaVerificacao_) {
            pastaDaVerificacao_ = std::make_unique<PastaDeConfiguracoesTemporaria>();
            RespostasDeDialogos respostas; // after it, the dialogs are real
            respostas.responde(mrYes);     // the legal notice
            janelaDaVerificacao_ = std::make_unique<TFormPrincipal>(QStringList{"-nosplash"});
            QVERIFY(!janelaDaVerificacao_->FormCreate());
            QVERIFY(QTest::qWaitForWindowExposed(janelaDaVerificacao_.get()));
        }
        const QByteArray instalador = "MZ instalador da versão 2.0.0.0";
        ServidorHttpDeTeste servidor;
        servidor.define("/solvan/solvan_za_version.txt",
                        ServidorHttpDeTeste::Resposta::com(200, "2.0.0.0\r\n"));
        if (caso != "ausente")
            servidor.define("/solvan/Instala_Solvan_ZA.exe",
                            ServidorHttpDeTeste::Resposta::com(200, instalador));
        servidor.define(
            "/solvan/Instala_Solvan_ZA.exe.MD5",
            ServidorHttpDeTeste::Resposta::com(
                200, QCryptographicHash::hash(instalador, QCryptographicHash::Md5).toHex().toUpper()));
        ConfiguracoesDaAtualizacao configuracoes;
        configuracoes.ServidorAtualizacoes = servidor.url("/solvan/");
        configuracoes.versaoAtual = "1.0.0.1";
        QTemporaryDir nomes;
        if (caso == "sem rede") {
            gravaArquivo(nomes.filePath("hosts"), "127.0.0.1 localhost\n127.0.0.1 servidor-da-clinica\n");
            Norv_Testes::Define_Arquivo_de_Nomes_da_Maquina(nomes.filePath("hosts"));
            Norv_Testes::Define_Rede_Disponivel(false);
            configuracoes.ServidorAtualizacoes =
                QStringLiteral("http://servidor-da-clinica:%1/solvan/").arg(servidor.porta());
        }
        // The service refused this installer for good before.
        const RecusaDaAtualizacao recusaDoPublicado{
            MotivoDaRecusa::Assinatura,
            QString::fromLatin1(
                QCryptographicHash::hash(instalador, QCryptographicHash::Md5).toHex().toUpper())};
        if (caso == "recusado") {
            VeredictosDoServico veredictos;
            veredictos.registra(VeredictosDoServico::Resultado::Recusado, recusaDoPublicado);
            gravaVeredictos(*pastaDaVerificacao_, veredictos.texto());
        }
        TForm_Janela_de_Atualizacoes &atualizacoes = Form_Janela_de_Atualizacoes();
        atualizacoes.esperaEntreEtapasEmMs = 100;
        atualizacoes.servicoEmExecucao = [] {
            return true;
        };
        const auto restaura = qScopeGuard([this, &atualizacoes] {
            QFile::remove(pastaDaVerificacao_->veredictos() + QStringLiteral("veredictos.ini"));
            Norv_Testes::Define_Rede_Disponivel(std::nullopt);
            Norv_Testes::Define_Arquivo_de_Nomes_da_Maquina({});
            AcompanhamentoDaInstalacao::instancia().para();
            atualizacoes.servicoEmExecucao = {};
            atualizacoes.esperaEntreEtapasEmMs = 1000;
            Texto_da_StatusBar.clear();
            emit AvisosDaAtualizacao::instancia().avisoNaStatusBar();
        });
        const QString recusa =
            Mensagem_de_Recusa_da_Atualizacao("2.0.0.0", RecusaDaAtualizacao{MotivoDaRecusa::Assinatura});

        // Each dialog as it opens: its text, whether the update window is
        // up, a picture of the screen; then its answer ("Sim", "OK").
        // While the download's message is open the refusal is told.
        QStringList textos;
        QList<bool> janelaDeAtualizacoesVisivel;
        QPointer<QWidget> aberta;
        bool recusaDitaComADoDownloadAberta = false;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!caixa || caixa == aberta)
                return;
            aberta = caixa;
            textos << caixa->text();
            janelaDeAtualizacoesVisivel << atualizacoes.isVisible();
            QTest::qWait(200); // painted
            const QString sufixo = QStringLiteral("-verificacao-%1-%2.png")
                                       .arg(QString(caso).replace(u' ', u'-'))
                                       .arg(textos.size());
            if (const QString nome = captura(qPrintable(sufixo)); !nome.isEmpty())
                QGuiApplication::primaryScreen()->grabWindow(0).save(nome);
            if (caso == "entregue" && textos.size() == 2) {
                emit AcompanhamentoDaInstalacao::instancia().mensagem(recusa);
                QTest::qWait(800);
                recusaDitaComADoDownloadAberta = QApplication::activeModalWidget() == caixa;
            }
            for (QAbstractButton *botao : caixa->buttons())
                if (botao->text() == QLatin1String("Sim") || botao->text() == QLatin1String("OK")) {
                    aberta = nullptr;
                    botao->click();
                    return;
                }
        });
        vigia.start(50);

        atualizacoes.show();
        const bool entregue = atualizacoes.Atualiza_Aplicativo_Manualmente(configuracoes);
        atualizacoes.hide();
        QCOMPARE(entregue, caso != "ausente" && caso != "recusado");
        const QString baixada = QStringLiteral("A versão 2.0.0.0 do Solvan foi baixada.");
        if (caso == "recusado") {
            QTest::qWait(300);
            QCOMPARE(
                textos,
                QStringList{
                    Mensagem_de_Recusa_da_Atualizacao("2.0.0.0", recusaDoPublicado).replace("\r\n", "\n")});
            for (const auto &pedido : servidor.requisicoes())
                QVERIFY2(!pedido.caminho.endsWith(".exe"), pedido.caminho.constData());
        } else if (caso == "entregue") {
            QTRY_COMPARE_WITH_TIMEOUT(textos.size(), 3, 5000);
            QVERIFY2(textos.at(1).startsWith(baixada), qPrintable(textos.at(1)));
            QCOMPARE(textos.at(2), QString(recusa).replace("\r\n", "\n"));
            QVERIFY(recusaDitaComADoDownloadAberta);
        } else {
            QTest::qWait(300);
            QCOMPARE(textos.size(), 2);
            if (caso == "ausente")
                QCOMPARE(textos.at(1), "O download da atualização falhou.\n\nMotivo: o arquivo não existe no "
                                       "servidor, HTTP 404 (Instala_Solvan_ZA.exe).");
            else
                QVERIFY2(textos.at(1).startsWith(baixada), qPrintable(textos.at(1)));
        }
        if (caso != "recusado")
            QCOMPARE(textos.at(0), Pergunta_da_Atualizacao("2.0.0.0", "1.0.0.1"));
        QCOMPARE(janelaDeAtualizacoesVisivel, QList<bool>(textos.size(), false));
    }

    // The last cases of the run: their window goes with them.
    void cleanupTestCase() {
        janelaDaVerificacao_.reset();
        pastaDaVerificacao_.reset();
    }
};

QTEST_MAIN(TstxMenuESplash)
#include "tstx_menuesplash.moc"
