#include "Forms_Compartilhados/ConfiguracoesMamografia.h"
#include "Forms_Compartilhados/GeradorDeLaudoMamas.h"
#include "Forms_Compartilhados/GeradorDeLaudoMamografia.h"
#include "Forms_Compartilhados/ui/FormMamas.h"
#include "Forms_Compartilhados/ui/FormMamografia.h"
#include "Janela_Principal/FormPrincipal.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/ArquivosDeLaudo.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/LaudoConjugado.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

// The combined report in the running program, on a real X server: the main
// window with both exam forms, the switch checked on the mammography form,
// the breast ultrasound report stored (the mammography tab shown), then the
// mammography report with the ultrasound body in the editor and on the
// clipboard. With SOLVAN_CAPTURA_DA_JANELA=<file.png> the editor's tab is
// saved as a picture (and the end of the report with "-fim" before ".png").
class TstxLaudoConjugado : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }

    void ultrassonografiaEDepoisMamografia() {
        PastaDeConfiguracoesTemporaria pasta;
        RespostasDeDialogos respostas;
        TFormPrincipal janela({QStringLiteral("-nosplash")});
        respostas.responde(mrYes); // the legal notice
        QVERIFY(!janela.FormCreate());
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QTabWidget *abas = janela.PageControl2;
        auto *mamografia = abas->widget(Aba_da_Mamografia)->findChild<TFormMamografia *>();
        auto *mamas = abas->widget(Aba_do_US_de_Mamas)->findChild<TFormMamas *>();
        QVERIFY(mamografia && mamas);
        Plataforma::EditorDeLaudo *editor = janela.tpEditorDeLaudosWPTools->WPRichText1();
        const auto gera = [](QWidget *formulario) {
            formulario->findChild<QPushButton *>(QStringLiteral("btnGerarLaudo"))->click();
        };
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));

        abas->setCurrentIndex(Aba_da_Mamografia);
        QTRY_VERIFY(Configuracoes_Mamografia_ja_foram_aplicadas);
        auto *conjugar =
            mamografia->findChild<QCheckBox *>(QStringLiteral("chbConjugarMamografiaEUltrassonografia"));
        QVERIFY(!conjugar->isChecked());
        conjugar->click();
        QCOMPARE(Conjugar_Mamografia_Ativo, QStringLiteral("true"));

        // No breast ultrasound report yet: the user is sent to its tab.
        gera(mamografia);
        QCOMPARE(respostas.mensagens().mid(1), QStringList{Mensagem_Laudo_US_Nao_Gerado}); // after the notice
        QCOMPARE(abas->currentIndex(), Aba_do_US_de_Mamas);
        QVERIFY(Plataforma::textoSimples(editor->documento()).trimmed().isEmpty());

        // The breast ultrasound report is stored; the mammography tab shows.
        QTRY_VERIFY(Configuracoes_US_Mamas_ja_foram_aplicadas);
        gera(mamas);
        QCOMPARE(respostas.mensagens().size(), 3);
        QCOMPARE(respostas.mensagens().at(2), Mensagem_Laudo_US_Armazenado);
        QCOMPARE(abas->currentIndex(), Aba_da_Mamografia);
        QVERIFY(Laudo_US_Mamas_Armazenado.contains(QStringLiteral("Mamas de morfologia normal")));
        QVERIFY(Plataforma::textoSimples(editor->documento()).trimmed().isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));

        // The mammography report holds both, in order, in the editor (its
        // tab shown) and on the clipboard.
        gera(mamografia);
        QCOMPARE(respostas.mensagens().size(), 3);
        QCOMPARE(abas->currentWidget(), janela.tpEditorDeLaudosWPTools);
        const QStringList ordem = {
            QStringLiteral("MAMOGRAFIA"),
            QStringLiteral("Linfonodos axilares de padrão habitual bilaterais."),
            QStringLiteral("Ultrassonografia:"),
            QStringLiteral("Mamas de morfologia normal e contornos regulares."),
            QStringLiteral("Ausência de linfonodomegalias axilares."),
            QStringLiteral("CONCLUSÃO:"),
            QStringLiteral("Estudo radiográfico das mamas dentro dos limites da normalidade.")};
        const auto emOrdem = [&ordem](const QString &texto) {
            qsizetype desde = 0;
            for (const QString &peca : ordem) {
                desde = texto.indexOf(peca, desde);
                if (desde < 0)
                    return false;
            }
            return true;
        };
        const QString noEditor = Plataforma::textoSimples(editor->documento());
        QVERIFY2(emOrdem(noEditor), qPrintable(noEditor));
        QCOMPARE(noEditor.count(QStringLiteral("CONCLUSÃO")), 1);
        QVERIFY(!noEditor.contains(QStringLiteral("ULTRASSONOGRAFIA DE MAMAS")));
        QVERIFY(emOrdem(QGuiApplication::clipboard()->text()));
        QCOMPARE(Ultimo_Tipo_de_Exame, Exame_Mamografia().codigo.toString());

        const QString arquivo = qEnvironmentVariable("SOLVAN_CAPTURA_DA_JANELA");
        if (!arquivo.isEmpty()) {
            QTest::qWait(300);
            QVERIFY(janela.grab().save(arquivo));
            // And the end of the report, the ultrasound part and the
            // conclusion.
            for (QAbstractScrollArea *area : editor->findChildren<QAbstractScrollArea *>())
                area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            QTest::qWait(300);
            QString fim = arquivo;
            fim.replace(QLatin1String(".png"), QLatin1String("-fim.png"));
            QVERIFY(janela.grab().save(fim));
        }
    }
};

QTEST_MAIN(TstxLaudoConjugado)
#include "tstx_laudoconjugado.moc"
