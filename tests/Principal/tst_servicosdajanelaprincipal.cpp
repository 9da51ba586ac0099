/*
 * Checks the services behind the main window: docking exam forms into tabs, highlighting the
 * active tab, making forms apply new settings when they are painted, and the folder, notice and
 * window size kept with the user's configuration. The tab tests hand a real QTabWidget to the
 * services object and then look at the widget itself. The others call free functions that work
 * through global variables and a temporary configuration folder, which must exist before the call.
 * Painting happens later, in the event loop, so tests that depend on it wait or poll instead of
 * comparing at once.
 */
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/ConfiguracoesLocais.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/MascarasDeLaudo.h"
#include "Principal/ui/AvisosDoLaudo.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"
#include "Principal/ui/TamanhoDaJanelaPrincipal.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"
#include "comum/FormularioDeExameDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QDir>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

// Lets pending paints happen.
void processaPinturas() {
    // Five rounds give at least about 50 ms of event handling. This serves to show that something
    // does not happen, where there is no result to poll for.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

} // namespace

class TstServicosDaJanelaPrincipal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }

    void abasAcopladas() {
        // The tab widget is declared before the services that work on it, here and in the tests
        // below, so it is destroyed after them and takes the docked forms with it.
        QTabWidget PageControl2;
        ServicosDaJanelaPrincipal servicos(PageControl2);
        // Created as a top-level window on purpose: docking has to give it the sheet as parent and
        // also take away its window flag, or it would float outside the tab.
        auto *formulario = new QWidget(nullptr, Qt::Window);
        QWidget *aba =
            servicos.AddTabsheet(QStringLiteral("Mamografia"), QStringLiteral("tp_Mamografia"), formulario);
        servicos.AddTabsheet(QStringLiteral("US de Mamas"), QStringLiteral("tp_US_Mamas"), new QWidget);

        QCOMPARE(PageControl2.count(), 2);
        QCOMPARE(PageControl2.widget(0), aba);
        QCOMPARE(PageControl2.tabText(0), QStringLiteral("Mamografia"));
        QCOMPARE(PageControl2.widget(1)->objectName(), QStringLiteral("tp_US_Mamas"));
        QCOMPARE(formulario->parentWidget(), aba);
        QVERIFY(!formulario->isWindow());
        // isVisibleTo asks whether the form would show if its sheet did, so it can be checked
        // before anything is on screen.
        QVERIFY(formulario->isVisibleTo(aba));

        PageControl2.resize(640, 480);
        PageControl2.show();
        QVERIFY(QTest::qWaitForWindowExposed(&PageControl2));
        QCOMPARE(formulario->size(), aba->size()); // it fills the sheet
    }

    void destaqueDaAbaAtiva_data() {
        QTest::addColumn<int>("ativa");
        QTest::newRow("mamografia") << 0;
        QTest::newRow("US de mamas") << 1;
        QTest::newRow("editor") << 2;
    }
    void destaqueDaAbaAtiva() {
        QFETCH(int, ativa);
        QTabWidget PageControl2;
        ServicosDaJanelaPrincipal servicos(PageControl2);
        for (const char *nome : {"tp_Mamografia", "tp_US_Mamas", "tpEditorDeLaudosWPTools"})
            servicos.AddTabsheet(QString::fromLatin1(nome), QString::fromLatin1(nome), new QWidget);

        // On a tab change...
        PageControl2.setCurrentIndex(ativa);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(ServicosDaJanelaPrincipal::Destacada(PageControl2.widget(i)), i == ativa);
            // A tab whose text colour was never set reports an invalid colour, so a valid one
            // marks the highlighted tab; the others must be back to the default.
            QCOMPARE(PageControl2.tabBar()->tabTextColor(i).isValid(), i == ativa);
        }
        // ...and when asked after a change made without signals.
        {
            // With its signals blocked the tab widget changes page without telling the services,
            // so the highlight is out of date until DestacaAbaAtiva is called. The next tab wraps
            // round: 2 goes to 0.
            const QSignalBlocker bloqueio(PageControl2);
            PageControl2.setCurrentIndex((ativa + 1) % 3);
        }
        servicos.DestacaAbaAtiva();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(ServicosDaJanelaPrincipal::Destacada(PageControl2.widget(i)), i == (ativa + 1) % 3);
    }

    // An exam form sends the user to another exam's tab.
    void mostraAba() {
        QTabWidget PageControl2;
        ServicosDaJanelaPrincipal servicos(PageControl2);
        for (const char *nome : {"tp_Mamografia", "tp_US_Mamas", "tpEditorDeLaudosWPTools"})
            servicos.AddTabsheet(QString::fromLatin1(nome), QString::fromLatin1(nome), new QWidget);
        {
            // The tab already current but not highlighted yet.
            const QSignalBlocker bloqueio(PageControl2);
            PageControl2.setCurrentIndex(1);
        }
        // Tab 1 is already current, so Qt reports no change. Mostra_Aba must therefore set the
        // highlight itself and not rely on the signal.
        servicos.Mostra_Aba(1);
        QVERIFY(ServicosDaJanelaPrincipal::Destacada(PageControl2.widget(1)));
        servicos.Mostra_Aba(0);
        QCOMPARE(PageControl2.currentIndex(), 0);
        QVERIFY(ServicosDaJanelaPrincipal::Destacada(PageControl2.widget(0)));
        QVERIFY(!ServicosDaJanelaPrincipal::Destacada(PageControl2.widget(1)));
        // There are only tabs 0 to 2; an index outside them leaves the current tab as it was.
        servicos.Mostra_Aba(7);
        QCOMPARE(PageControl2.currentIndex(), 0);
    }

    void novasConfiguracoesNaProximaPintura() {
        QTabWidget PageControl2;
        ServicosDaJanelaPrincipal servicos(PageControl2);
        auto *mamografia = new FormularioDeExame(Configuracoes_Mamografia_ja_foram_aplicadas);
        auto *mamas = new FormularioDeExame(Configuracoes_US_Mamas_ja_foram_aplicadas);
        servicos.AddTabsheet(QStringLiteral("Mamografia"), QStringLiteral("tp_Mamografia"), mamografia);
        servicos.AddTabsheet(QStringLiteral("US de Mamas"), QStringLiteral("tp_US_Mamas"), mamas);
        // The flags are globals that outlive a test, so they are cleared before the first paint.
        // The visible form must then apply its settings exactly once.
        Configuracoes_Mamografia_ja_foram_aplicadas = Configuracoes_US_Mamas_ja_foram_aplicadas = false;
        PageControl2.resize(640, 480);
        PageControl2.show();
        QVERIFY(QTest::qWaitForWindowExposed(&PageControl2));
        QTRY_COMPARE(mamografia->aplicacoes, 1);

        // A save clears the flags: nothing happens until the flash.
        Configuracoes_Mamografia_ja_foram_aplicadas = Configuracoes_US_Mamas_ja_foram_aplicadas = false;
        // The count has to stay at 1 after this wait. Clearing the flags alone causes no paint,
        // which is why the services must force one.
        processaPinturas();
        QCOMPARE(mamografia->aplicacoes, 1);
        servicos.PiscaAJanelaParaAplicarNovasConfiguracoes();
        QTRY_COMPARE(mamografia->aplicacoes, 2);
        QVERIFY(Configuracoes_Mamografia_ja_foram_aplicadas);

        // The form of the hidden tab applies them when its tab is shown.
        QCOMPARE(mamas->aplicacoes, 0);
        PageControl2.setCurrentIndex(1);
        QTRY_COMPARE(mamas->aplicacoes, 1);
        QVERIFY(Configuracoes_US_Mamas_ja_foram_aplicadas);
    }

    void pastaDeMascaras() {
        PastaDeConfiguracoesTemporaria pasta;
        Carrega_Mascaras_de_Laudo_do_Usuario();
        QVERIFY(QFileInfo(pasta.arquivo(QStringLiteral("Mascaras"))).isDir());
        gravaArquivo(pasta.arquivo(QStringLiteral("Mascaras/Modelo.RTF")), "{\\rtf1 x}");
        // The first call created the folder; this one finds it in place and must leave the user's
        // template untouched.
        Carrega_Mascaras_de_Laudo_do_Usuario();
        QCOMPARE(QDir(pasta.arquivo(QStringLiteral("Mascaras"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("Modelo.RTF")});
    }

    // Something planted under the templates folder's name is never entered
    // nor replaced: nothing is made outside the configuration folder.
    void pastaDeMascarasPlantada_data() { linhasDePlantio(); }
    void pastaDeMascarasPlantada() {
        QFETCH(Plantio, plantio);
        PastaDeConfiguracoesTemporaria pasta;
        const Plantado plantado(plantio, pasta.arquivo(QStringLiteral("Mascaras")));
        Carrega_Mascaras_de_Laudo_do_Usuario();
        QVERIFY(plantado.foraIntacto());
        // Fails only if a real folder now stands there, meaning the planted item was replaced.
        // isDir follows links, so a planted link to a folder needs the second half to pass.
        QVERIFY(!QFileInfo(pasta.arquivo(QStringLiteral("Mascaras"))).isDir() ||
                QFileInfo(pasta.arquivo(QStringLiteral("Mascaras"))).isSymLink());
    }

    void pastaDeMascarasEmOutraCaixa() {
        PastaDeConfiguracoesTemporaria pasta;
        // A folder whose name differs only in case counts as the templates folder. On a file
        // system that tells case apart, a second one must not appear beside it.
        QVERIFY(QDir(pasta.caminho()).mkdir(QStringLiteral("MASCARAS")));
        Carrega_Mascaras_de_Laudo_do_Usuario();
        QCOMPARE(QDir(pasta.caminho()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("MASCARAS")});
    }

    void avisoDeAssinaturaSemMedico() {
        PastaDeConfiguracoesTemporaria pasta;
        RespostasDeDialogos respostas;
        Registra_Avisos_do_Laudo();
        AssinaturaIncluir = QStringLiteral("true");
        MedicoSelecionadoIndex = QStringLiteral("-1");
        // The report text is a global that the signature is appended to, so it is emptied first to
        // allow an exact comparison.
        rtf_string.clear();
        Gera_Assinatura();
        QCOMPARE(respostas.mensagens(), QStringList{Mensagem_Assinatura_sem_Medico});
        QCOMPARE(respostas.pedidos().front().tipo, TipoDeDialogo::Informacao);
        // Without a doctor the signature leaves only its paragraph marks and alignment, with no
        // name between them.
        QCOMPARE(rtf_string, QStringLiteral("\\par\\par\\qr\\par\\pard"));
        // Takes the notice away again, since it is global and would otherwise stay registered
        // after this test and its prepared dialog answers are gone.
        Define_Aviso_de_Assinatura_sem_Medico({});
    }

    void tamanhoDaJanela() {
        PastaDeConfiguracoesTemporaria pasta;
        const QString local = pasta.arquivo(QStringLiteral("local.cfg"));
        {
            QWidget janela;
            RestauraConfiguracoesLocais(janela);
            // The default size is in inches and follows the screen's density: at 96 dots per inch
            // it is 1002 by 690 pixels, as the int conversion cuts the fractions.
            const double ppi = janela.screen()->logicalDotsPerInch();
            // Never larger than the screen (this one may be smaller than the
            // default size).
            QCOMPARE(janela.size(), QSize(int(ppi * 10.44), int(ppi * 7.19))
                                        .boundedTo(janela.screen()->availableGeometry().size()));
            // Restoring only reads: using the defaults must not create the settings file.
            QVERIFY(!QFile::exists(local));
        }
        // A size kept from a larger screen is bounded by this one.
        gravaArquivo(local, "[ConfiguracoesLocais]\r\nResolucaoX=5000\r\nResolucaoY=4000\r\n");
        {
            QWidget janela;
            RestauraConfiguracoesLocais(janela);
            QCOMPARE(janela.size(), janela.screen()->availableGeometry().size());
        }
        gravaArquivo(local, "[ConfiguracoesLocais]\r\nResolucaoX=700\r\nResolucaoY=450\r\n");
        {
            QWidget janela;
            RestauraConfiguracoesLocais(janela);
            QCOMPARE(janela.size(), QSize(700, 450));
            // Saving must record the window's size at that moment, not the 700 by 450 it was
            // restored with. The file is then read through a new object, so the values come from
            // disk.
            janela.resize(1000, 700);
            GravaConfiguracoesLocais(janela);
        }
        const Plataforma::ArquivoIni ini(local);
        QCOMPARE(ini.ReadString(QStringLiteral("ConfiguracoesLocais"), QStringLiteral("ResolucaoX"), {}),
                 QStringLiteral("1000"));
        QCOMPARE(ini.ReadString(QStringLiteral("ConfiguracoesLocais"), QStringLiteral("ResolucaoY"), {}),
                 QStringLiteral("700"));

        gravaArquivo(local, "[ConfiguracoesLocais]\r\nResolucaoX=maximizado\r\nResolucaoY=maximizado\r\n");
        QWidget janela;
        RestauraConfiguracoesLocais(janela);
        QVERIFY(janela.windowState().testFlag(Qt::WindowMaximized));
        // The word was in the file before, so this checks that saving a maximized window keeps it
        // and does not write a size in pixels over it.
        GravaConfiguracoesLocais(janela);
        QCOMPARE(Plataforma::ArquivoIni(local).ReadString(QStringLiteral("ConfiguracoesLocais"),
                                                          QStringLiteral("ResolucaoY"), {}),
                 QStringLiteral("maximizado"));
    }
};

// Widgets need a full QApplication, hence this main and not the one without a GUI.
QTEST_MAIN(TstServicosDaJanelaPrincipal)
#include "tst_servicosdajanelaprincipal.moc"
