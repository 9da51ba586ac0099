#include "Configuracoes/AcompanhamentoDaInstalacao.h"
#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Configuracoes/ThreadDeAtualizacao.h"
#include "Janela_Principal/FormPrincipal.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/RecusaDaAtualizacao.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/ui/FormAvisoLegal.h"
#include "Principal/ui/FormSplashScreen.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>

// The menu bar, the status bar, the splash screen and the legal notice on a
// real X server: every text shows whole inside its control. With
// SOLVAN_CAPTURA_DA_JANELA=<file.png> they are also saved as pictures
// ("-menu", "-configuracoes", "-splash", "-sobre", "-aviso-legal" before
// ".png"; the window at 1366 x 768 under the name itself; the status bar
// through an update the service installs or refuses, "-barra-<n>", and the
// refusal's message, "-recusa").
class TstxMenuESplash : public QObject {
    Q_OBJECT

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
};

QTEST_MAIN(TstxMenuESplash)
#include "tstx_menuesplash.moc"
