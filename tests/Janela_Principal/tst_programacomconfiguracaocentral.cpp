#include "Configuracoes/ui/JanelaDeAtualizacoes.h"
#include "Janela_Principal/FormPrincipal.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/LaudoConjugado.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"
#include "comum/RespostasDeDialogos.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

// The program started against a shared configuration folder that holds
// another phrase bank and other settings: the exam forms and the reports
// show the central texts. With SOLVAN_CAPTURA_DA_JANELA=<file.png> the
// mammography tab and the editor with the report are saved as pictures
// ("-mamografia" and "-laudo" before ".png").
class TstProgramaComConfiguracaoCentral : public QObject {
    Q_OBJECT

    static void captura(QWidget &janela, const QString &parte) {
        QString arquivo = qEnvironmentVariable("SOLVAN_CAPTURA_DA_JANELA");
        if (arquivo.isEmpty())
            return;
        arquivo.replace(QLatin1String(".png"), QLatin1Char('-') + parte + QLatin1String(".png"));
        QTest::qWait(300);
        QVERIFY(janela.grab().save(arquivo));
    }

    // This machine takes its settings from `compartilhada`, whose main
    // settings file holds `gerais` (section "ConfiguracoesGerais") besides
    // the folder's own name.
    static void ligaConfiguracaoCentral(const PastaDeConfiguracoesTemporaria &pasta,
                                        const QTemporaryDir &compartilhada, const QByteArray &gerais = {}) {
        const QByteArray referencia = QFile::encodeName(compartilhada.path());
        gravaArquivo(compartilhada.filePath("SOLVAN_ZA.INI"),
                     (gerais.isEmpty() ? QByteArray() : "[ConfiguracoesGerais]\r\n" + gerais) +
                         "[ConfiguracoesAvancadas]\r\nServidorConfiguracoes=" + referencia + "\r\n");
        gravaArquivo(pasta.arquivo("local.cfg"),
                     "[ConfiguracoesLocais]\r\nAtualizacaoAutomaticas_de_Configuracoes=true\r\n");
        gravaArquivo(pasta.arquivo("Solvan_ZA.ini"),
                     "[ConfiguracoesAvancadas]\r\nServidorConfiguracoes=" + referencia + "\r\n");
    }

    // The main window started, the legal notice accepted, the central
    // configuration applied and its window gone.
    static void inicia(TFormPrincipal &janela, RespostasDeDialogos &respostas) {
        respostas.responde(mrYes); // the legal notice
        QVERIFY(!janela.FormCreate());
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QVERIFY(Configuracoes_Centralizadas_Aplicadas);
        QVERIFY(!Form_Janela_de_Atualizacoes().isVisible());
    }

private slots:
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        Form_Janela_de_Atualizacoes().esperaEntreEtapasEmMs = 0;
    }

    void formulariosELaudoComOsTextosCentrais() {
        PastaDeConfiguracoesTemporaria pasta;
        RespostasDeDialogos respostas;
        QTemporaryDir compartilhada;
        ligaConfiguracaoCentral(pasta, compartilhada,
                                "ConclusaoPreferida=Opinião\r\nUnidadeAUsarNosFormularios=cm\r\n");
        gravaArquivo(
            compartilhada.filePath("frases_ZA.FRS"),
            "<XML_Configuration>"
            "<Frases_Mamas Frase__Inicial_Laudo_Mamas=\"Mamas de contornos centrais.\"/>"
            "<Frases_Mamografia Frase_Mamografia_Observacao_Personalizada_1=\"Observação central.\"/>"
            "</XML_Configuration>");

        TFormPrincipal janela({QStringLiteral("-nosplash")});
        inicia(janela, respostas);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(respostas.mensagens().mid(1), QStringList()); // after the legal notice

        // The mammography form: the unit and the custom observation of the
        // reference.
        QTabWidget *abas = janela.PageControl2;
        abas->setCurrentIndex(Aba_da_Mamografia);
        QTRY_VERIFY(Configuracoes_Mamografia_ja_foram_aplicadas);
        QWidget *mamografia = abas->widget(Aba_da_Mamografia);
        QCOMPARE(mamografia->findChild<QLabel *>(QStringLiteral("Label3"))->text(),
                 QStringLiteral("cm à direita e até"));
        QCOMPARE(
            mamografia->findChild<QPlainTextEdit *>(QStringLiteral("mmObsPersonalizada1"))->toPlainText(),
            QStringLiteral("Observação central."));
        captura(janela, QStringLiteral("mamografia"));

        // A breast ultrasound report: the reference's sentence and
        // conclusion heading.
        abas->setCurrentIndex(Aba_do_US_de_Mamas);
        QTRY_VERIFY(Configuracoes_US_Mamas_ja_foram_aplicadas);
        abas->widget(Aba_do_US_de_Mamas)->findChild<QPushButton *>(QStringLiteral("btnGerarLaudo"))->click();
        const QString laudo =
            Plataforma::textoSimples(janela.tpEditorDeLaudosWPTools->WPRichText1()->documento());
        QVERIFY2(laudo.contains(QStringLiteral("Mamas de contornos centrais.")), qPrintable(laudo));
        QVERIFY2(laudo.contains(QStringLiteral("OPINIÃO:")), qPrintable(laudo));
        QVERIFY(!laudo.contains(QStringLiteral("Mamas de morfologia normal e contornos regulares.")));
        captura(janela, QStringLiteral("laudo"));
    }

    // Another member of the group owns the shared folder and swaps a folder
    // of its templates for a link to someone else's folder, in a loop, while
    // the program starts: no start copies a byte of that folder into the
    // configuration folder or the log, and the starts that met the real
    // folder installed its templates.
    void inicioComPastaTrocadaPorLigacao() {
        PastaDeConfiguracoesTemporaria pasta(PastaTemporariaEmMemoria());
        QTemporaryDir compartilhada(PastaTemporariaEmMemoria() + QStringLiteral("/referencia-XXXXXX"));
        ligaConfiguracaoCentral(pasta, compartilhada);
        const QByteArray marca = "SEGREDO-DA-VITIMA-51c0e2";
        QVERIFY(QDir().mkpath(compartilhada.filePath("Mascaras/sub")));
        gravaArquivo(compartilhada.filePath("Mascaras/A.RTF"), "{\\rtf1 A}");
        gravaArquivo(compartilhada.filePath("Mascaras/sub/B.RTF"), "{\\rtf1 B}");
        QTemporaryDir fora;
        gravaArquivo(fora.filePath("Segredo.RTF"), "{\\rtf1 " + marca + "}");
        QVERIFY(QFile::link(fora.path(), compartilhada.filePath("Mascaras/sub.troca")));
        const auto comMarca = [&](const QString &caminho) {
            QStringList achados;
            for (const QFileInfo &arquivo : QDir(caminho).entryInfoList(QDir::Files | QDir::Hidden))
                if (leArquivo(arquivo.filePath()).contains(marca))
                    achados << arquivo.filePath();
            return achados;
        };
        const auto iniciaEConfere = [&](int inicio) {
            Configuracoes_Centralizadas_Aplicadas = false;
            RespostasDeDialogos respostas;
            TFormPrincipal janela({QStringLiteral("-nosplash")});
            inicia(janela, respostas);
            if (QTest::currentTestFailed())
                return;
            const QStringList vazados = comMarca(pasta.caminho()) + comMarca(pasta.arquivo("Mascaras"));
            QVERIFY2(vazados.isEmpty(), qPrintable(vazados.join(u' ')));
            // A start that met the exchange half-way copies nothing; one that
            // copied installed the template whole.
            const QString mascara = pasta.arquivo("Mascaras/A.RTF");
            if (QFileInfo::exists(mascara))
                QCOMPARE(leArquivo(mascara), QByteArray("{\\rtf1 A}"));
            if (inicio == 0)
                captura(janela, QStringLiteral("referencia-trocada"));
        };
        {
            const TrocaEmLaco troca(compartilhada.filePath("Mascaras/sub"),
                                    compartilhada.filePath("Mascaras/sub.troca"));
            for (int inicio = 0; inicio < 3 && !QTest::currentTestFailed(); ++inicio)
                iniciaEConfere(inicio);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(troca.trocas() > 0);
        }
        // Once the exchanges stop, whichever name the link was left under,
        // the next start installs the templates.
        iniciaEConfere(3);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(leArquivo(pasta.arquivo("Mascaras/A.RTF")), QByteArray("{\\rtf1 A}"));
    }

    // An idle program sleeps until something happens: once started against
    // a shared folder (the update window showed its turning globe, then
    // hid), with both exam forms, the main thread gets no timer in a second
    // but, at most, the text cursor's blink (an animation on screen).
    void ociosoNaoAcorda() {
        PastaDeConfiguracoesTemporaria pasta;
        RespostasDeDialogos respostas;
        QTemporaryDir compartilhada;
        ligaConfiguracaoCentral(pasta, compartilhada);

        TFormPrincipal janela({QStringLiteral("-nosplash")});
        inicia(janela, respostas);
        if (QTest::currentTestFailed())
            return;
        QTest::qWait(1000); // what the start-up left to do

        struct Despertares : QObject {
            QStringList receptores;
            bool eventFilter(QObject *receptor, QEvent *evento) override {
                if (evento->type() == QEvent::Timer)
                    receptores << QString::fromLatin1(receptor->metaObject()->className()) + u' ' +
                                      receptor->objectName();
                return false;
            }
        } despertares;
        qApp->installEventFilter(&despertares);
        QTest::qWait(1000);
        qApp->removeEventFilter(&despertares);
        QVERIFY2(despertares.receptores.size() <= 3, qPrintable(despertares.receptores.join(u'\n')));
    }
};

QTEST_MAIN(TstProgramaComConfiguracaoCentral)
#include "tst_programacomconfiguracaocentral.moc"
