#include "Forms_Compartilhados/ui/FormMamas.h"
#include "Forms_Compartilhados/ui/FormMamografia.h"
#include "Janela_Principal/FormPrincipal.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/LaudoDeExemplo.h"
#include "Principal/LinhaDeComando.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"
#include "Principal/ui/FormAvisoLegalPluginMode.h"
#include "Principal/ui/JanelaDeIdentificacao.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>

// The main window on a real X server, with the exam forms docked and a
// report in the editor, as the physician sees it in plug-in mode. With
// SOLVAN_CAPTURA_DA_JANELA=<file.png> the window is also saved as a picture
// (and the first tab, the mammography form, with "-mamografia" before
// ".png"; the breast ultrasound tab with "-mamas"; both again at 1366 x 768
// with "-mamografia-1366x768" and "-mamas-1366x768"; the window with a long
// study value with "-valor-longo", the identification dialog with
// "-identificacao").
class TstxJanelaPrincipal : public QObject {
    Q_OBJECT

    // The capture's file name with `sufixo` before ".png"; empty without a
    // capture.
    static QString captura(const char *sufixo) {
        QString nome = qEnvironmentVariable("SOLVAN_CAPTURA_DA_JANELA");
        return nome.replace(QLatin1String(".png"), QLatin1String(sufixo));
    }

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }

    void pluginComLaudo() {
        PastaDeConfiguracoesTemporaria pasta;
        RespostasDeDialogos respostas;
        TFormPrincipal janela({"-plugin", "-PATIENT_ID:0042", "-PATIENT_NAME:maria aparecida souza",
                               "-ACCESSION_NUMBER:AC77", "-PROCEDURE_ID:US1",
                               "-PROCEDURE_DESCR:ultrassonografia das mamas", "-STUDY_DATE:2024-03-05",
                               "-STUDY_TIME:10:30"});
        QVERIFY(!janela.FormCreate());
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // Started by the RIS, the window comes up active, ready for the keyboard.
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QVERIFY(respostas.pedidos().isEmpty());

        const QString arquivo = qEnvironmentVariable("SOLVAN_CAPTURA_DA_JANELA");
        QTabWidget *abas = janela.PageControl2;
        QCOMPARE(abas->count(), 3);
        QCOMPARE(abas->currentIndex(), 0);
        QCOMPARE(abas->tabText(0), QString("Mamografia"));
        QVERIFY(abas->widget(0)->findChild<TFormMamografia *>());
        QCOMPARE(abas->tabText(1), QString("US de Mamas"));
        QVERIFY(abas->widget(1)->findChild<TFormMamas *>());
        if (!arquivo.isEmpty()) {
            const QSize padrao = janela.size();
            // At the window's size, then as large as a 1366 x 768 screen.
            for (const auto &[tamanho, sufixo] :
                 {std::pair{padrao, ""}, std::pair{QSize(1366, 768), "-1366x768"}}) {
                janela.resize(tamanho);
                for (const auto &[indice, exame] : {std::pair{0, "-mamografia"}, std::pair{1, "-mamas"}}) {
                    abas->setCurrentIndex(indice);
                    QTest::qWait(200);
                    QVERIFY(janela.grab().save(captura((QByteArray(exame) + sufixo + ".png").constData())));
                }
            }
            janela.resize(padrao);
            abas->setCurrentIndex(0);
        }

        Monta_Laudo_de_Exemplo();
        EntregaDoLaudo &entrega = janela.tpEditorDeLaudosWPTools->entrega();
        entrega.Copia_rtf_string_para_o_Clipboard(rtf_string, QStringLiteral("MAMAS"));
        entrega.Roda_Barra_de_Progressao();
        entrega.Exibe_ou_Nao_Previsualizacao_do_Laudo();
        QCOMPARE(abas->currentWidget(), janela.tpEditorDeLaudosWPTools);
        QVERIFY(janela.advPanelPluginModeInfo->isVisible());
        QVERIFY(janela.lblPluginModeInfo->text().contains("MARIA APARECIDA SOUZA"));
        // The study fits the panel: its label is as wide as its text.
        QVERIFY(janela.lblPluginModeInfo->width() >=
                janela.lblPluginModeInfo->fontMetrics().horizontalAdvance(janela.lblPluginModeInfo->text()));
        QVERIFY(janela.tpEditorDeLaudosWPTools->btnGerarLaudoNovoEditor()->isVisible());
        QVERIFY(janela.ProgressBar1->isVisible());
        if (!arquivo.isEmpty()) {
            QTest::qWait(300);
            QVERIFY(janela.grab().save(arquivo));
        }
        if (!arquivo.isEmpty()) {
            TFormAvisoLegalPluginMode *aviso = janela.FormAvisoLegalPluginMode();
            aviso->show();
            QVERIFY(QTest::qWaitForWindowExposed(aviso));
            QString nome = arquivo;
            nome.replace(QLatin1String(".png"), QLatin1String("-aviso.png"));
            QVERIFY(aviso->grab().save(nome));
            aviso->close();
        }
        janela.tpEditorDeLaudosWPTools->contexto().encerraAplicacao = [] {
        };
        Laudo_Devolvido_ao_RIS = true; // no question when the test ends
    }

    // A long unbroken study value (300 digits) wraps inside the plug-in
    // panel: the window stays within the screen and its buttons on it.
    void pluginComValorLongo() {
        PastaDeConfiguracoesTemporaria pasta;
        RespostasDeDialogos respostas;
        Laudo_Devolvido_ao_RIS = false;
        TFormPrincipal janela(
            {"-plugin", "-PATIENT_ID:" + QString(300, u'7'), "-PATIENT_NAME:maria aparecida souza",
             "-ACCESSION_NUMBER:" + QString(300, u'3'), "-PROCEDURE_DESCR:ultrassonografia das mamas",
             "-STUDY_DATE:2024-03-05", "-STUDY_TIME:10:30"});
        QVERIFY(!janela.FormCreate());
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        const QRect tela = janela.screen()->availableGeometry();
        QVERIFY2(janela.frameGeometry().width() <= tela.width(),
                 qPrintable(QString::number(janela.frameGeometry().width())));
        QLabel *rotulo = janela.lblPluginModeInfo;
        QVERIFY(rotulo->height() >= 3 * rotulo->fontMetrics().height());
        QVERIFY(rotulo->width() <= janela.width());
        Monta_Laudo_de_Exemplo();
        janela.tpEditorDeLaudosWPTools->entrega().Copia_rtf_string_para_o_Clipboard(rtf_string,
                                                                                    QStringLiteral("MAMAS"));
        janela.tpEditorDeLaudosWPTools->entrega().Exibe_ou_Nao_Previsualizacao_do_Laudo();
        QPushButton *botao = janela.tpEditorDeLaudosWPTools->btnGerarLaudoNovoEditor();
        QVERIFY(botao->isVisible());
        QVERIFY(janela.rect().contains(QRect(botao->mapTo(&janela, QPoint(0, 0)), botao->size())));
        if (const QString nome = captura("-valor-longo.png"); !nome.isEmpty()) {
            QTest::qWait(300);
            QVERIFY(janela.grab().save(nome));
        }
        janela.tpEditorDeLaudosWPTools->contexto().encerraAplicacao = [] {
        };
        Laudo_Devolvido_ao_RIS = true; // no question when the test ends
    }

    // The identification dialog of "Salvar" and "Exportar PDF" shows its
    // texts whole, whatever the fonts.
    void janelaDeIdentificacao() {
        QWidget pai;
        pai.resize(1002, 690);
        pai.show();
        JanelaDeIdentificacao dialogo(QStringLiteral("MARIA APARECIDA SOUZA"), &pai);
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        for (QLabel *rotulo : dialogo.findChildren<QLabel *>()) {
            QVERIFY2(rotulo->width() >= rotulo->sizeHint().width(), qPrintable(rotulo->text()));
            QVERIFY(dialogo.rect().contains(rotulo->geometry()));
        }
        for (QWidget *controle : dialogo.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY(dialogo.rect().contains(controle->geometry()));
        QCOMPARE(dialogo.minimumSize(), dialogo.maximumSize()); // fixed, at its contents' size
        if (const QString nome = captura("-identificacao.png"); !nome.isEmpty())
            QVERIFY(dialogo.grab().save(nome));
    }
};

QTEST_MAIN(TstxJanelaPrincipal)
#include "tstx_janelaprincipal.moc"
