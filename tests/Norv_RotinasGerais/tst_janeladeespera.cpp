/*
 * Checks the waiting window and its animated globe: the layout for each set of options, the
 * globe's timer, and the window's life around a real download. The first tests build the widgets
 * directly. The last one installs the window in the remote access module, downloads from a local
 * test server and watches the screen with a timer of its own. That works only if the download
 * keeps the event loop running while it waits. The hook is process-wide, so it is cleared again
 * after use.
 */
#include "Norv_RotinasGerais/AcessoRemoto.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/ui/JanelaDeEspera.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ServidorHttpDeTeste.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

class TstJanelaDeEspera : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }

    void aparencia_data() {
        QTest::addColumn<int>("alturaDoStatus");
        QTest::addColumn<bool>("detalhada");
        QTest::addColumn<int>("alturaDaJanela");
        QTest::addColumn<int>("topoDoGlobo");
        QTest::newRow("download") << 45 << false << 173 << 88;
        QTest::newRow("busca") << 25 << false << 173 << 88;
        // The detailed form makes the window taller, 210 instead of 173, and moves the globe down
        // from 88 to 110. The height of the status label has no part in this: 45 and 25 give the
        // same window above.
        QTest::newRow("sob depurador") << 45 << true << 210 << 110;
    }
    void aparencia() {
        QFETCH(int, alturaDoStatus);
        QFETCH(bool, detalhada);
        QFETCH(int, alturaDaJanela);
        QFETCH(int, topoDoGlobo);
        JanelaDeEspera janela({QStringLiteral("Janela_Aguarde_Faz_Download"), alturaDoStatus, detalhada,
                               QStringLiteral("obtendo arquivo...")});
        QCOMPARE(janela.objectName(), QStringLiteral("Janela_Aguarde_Faz_Download"));
        QCOMPARE(janela.windowTitle(), QStringLiteral("Solvan"));
        QCOMPARE(janela.size(), QSize(284, alturaDaJanela));
        QVERIFY(janela.isVisible());
        // Without this flag the title bar offers no close button.
        QVERIFY(!(janela.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(janela.cursor().shape(), Qt::WaitCursor);
        auto *aguarde = janela.findChild<QLabel *>(QStringLiteral("Aguarde"));
        QCOMPARE(aguarde->text(), QStringLiteral("Aguarde..."));
        QCOMPARE(aguarde->geometry(), QRect(8, 16, 262, 25));
        auto *status = janela.findChild<QLabel *>(QStringLiteral("Status"));
        QCOMPARE(status->geometry(), QRect(8, 63, 262, alturaDoStatus));
        QVERIFY(status->wordWrap());
        QCOMPARE(status->font().bold(), !detalhada);
        QCOMPARE(janela.findChild<QWidget *>(QStringLiteral("GLOBE"))->geometry(),
                 QRect(112, topoDoGlobo, 48, 45));
        janela.Define_Status(QStringLiteral("obtendo arquivo...  tentativa 2"));
        QCOMPARE(janela.status(), QStringLiteral("obtendo arquivo...  tentativa 2"));
    }

    // The globe turns only while it is on screen: a window kept hidden for
    // the whole run (the update window) never wakes the program.
    void globoSoGiraNaTela() {
        QWidget janela;
        auto *globo = new GloboAnimado(&janela);
        QVERIFY(!globo->girando());
        int voltas = 0;
        // Counts the timer events delivered to the globe. Returning false lets them through, so
        // the animation runs as it would without the filter.
        struct Contador : QObject {
            int &voltas;
            explicit Contador(int &v) : voltas(v) {}
            bool eventFilter(QObject *, QEvent *evento) override {
                voltas += evento->type() == QEvent::Timer ? 1 : 0;
                return false;
            }
        } contador(voltas);
        globo->installEventFilter(&contador);
        // qWait keeps the event loop going, so a timer left running would show up in the count.
        QTest::qWait(300);
        QCOMPARE(voltas, 0);

        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QVERIFY(globo->girando());
        // Two events are required because one alone could come from a timer that fires once.
        QTRY_VERIFY(voltas >= 2);

        janela.hide();
        QVERIFY(!globo->girando());
        voltas = 0;
        QTest::qWait(300);
        QCOMPARE(voltas, 0);

        // No show() is needed here: the constructor already puts the window on screen, and the
        // globe starts with it.
        JanelaDeEspera espera({QStringLiteral("Janela_Aguarde_Faz_Download"), 45, false, QString()});
        auto *doAguarde = espera.findChild<GloboAnimado *>(QStringLiteral("GLOBE"));
        QVERIFY(doAguarde->girando());
        espera.hide();
        QVERIFY(!doAguarde->girando());
    }

    // The installed window is up, with its status lines, while the transfer
    // runs, and gone when the call returns.
    void mostradaDuranteATransferencia() {
        PastaDeConfiguracoesTemporaria pasta;
        ServidorHttpDeTeste servidor;
        auto lenta = ServidorHttpDeTeste::Resposta::com(200, "x");
        // The delay leaves the observer, which looks every 10 ms, many chances to see the window.
        lenta.atrasoMs = 400;
        servidor.define("/lento", lenta);
        Instala_Janela_de_Espera_de_Acesso_Remoto();
        QStringList vistos;
        QTimer observador;
        // Runs from inside the download call, through its event loop, and notes each status text
        // once.
        connect(&observador, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *janela = qobject_cast<JanelaDeEspera *>(w); janela && janela->isVisible())
                    if (!vistos.contains(janela->status()))
                        vistos << janela->status();
        });
        observador.start(10);
        QVERIFY(Faz_Download(servidor.url(QStringLiteral("/lento")), pasta.arquivo(QStringLiteral("x.txt")),
                             false, false, true));
        observador.stop();
        Define_Janela_de_Espera_de_Acesso_Remoto({});
        QVERIFY2(vistos.contains(QStringLiteral("obtendo arquivo...  tentativa 1")),
                 qPrintable(vistos.join('|')));
        // Hidden windows are in this list too, so the window must have been destroyed and not
        // merely hidden.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<JanelaDeEspera *>(w));
    }
};

QTEST_MAIN(TstJanelaDeEspera)
#include "tst_janeladeespera.moc"
