/*
 * Hands a sample report to the clipboard from a shown editor window and reads it back through a
 * separate xclip process, so each format is checked as another program receives it. For each test,
 * init makes a temporary settings folder, loads the settings, writes two RTF files and only then
 * builds the window; cleanup undoes this in reverse. Both tests then build the report, pass the
 * global rtf_string to the hand-off and open the preview, in that order. Without xclip the whole
 * class is skipped.
 */
#include "HospedeiroDoEditor.h"
#include "LaudoDeExemplo.h"

#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/ArquivosDeLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "comum/AmbienteDeTeste.h"

#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

// Another program reads the report the hand-off and the copy button put on
// the X clipboard.
class TstxEntregaDoLaudo : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    // Declared after the folder, so it is destroyed first even if cleanup does not run.
    std::unique_ptr<HospedeiroDoEditor> janela;

    // Returns the bytes of one clipboard target. A failure has no sign of its own: if xclip does
    // not start, or has not ended after 500 waits of 10 ms, the caller gets what was read so far,
    // perhaps nothing, and its own content checks must fail.
    static QByteArray leComXclip(const QString &tipo) {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                              QStringLiteral("-o"), QStringLiteral("-t"), tipo});
        // Our event loop must run to answer xclip's request.
        for (int i = 0; i < 500 && xclip.state() != QProcess::NotRunning; ++i)
            QTest::qWait(10);
        return xclip.readAllStandardOutput();
    }

    // The tag goes in after the report is built; the tests look for it in the RTF and require its
    // absence from the HTML.
    static void montaLaudo() {
        Monta_Laudo_de_Exemplo();
        Insere_Tags_no_Texto(QStringLiteral("#mamas_normal"));
    }

private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            QSKIP("xclip is not installed");
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        // A fixed clock makes the date predictable: 5 March 2024 is the "05/03/2024" that the
        // plain text must start with.
        Norv_Testes::Define_Relogio_do_Editor([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); });
    }
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Arquivo_INI();
        // The escapes are Windows-1252 bytes, cd for Í and d3 for Ó, and \fs counts half points,
        // so \fs28 is 14 points.
        gravaArquivo(pasta->arquivo(QStringLiteral("SOLVAN.PRE")),
                     "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Calibri;}}"
                     "{\\header \\pard\\qc\\b\\fs28 CL\\'cdNICA DE DIAGN\\'d3STICO POR IMAGEM\\b0\\par"
                     "\\pard\\qc\\fs18 Rua das Flores, 100 - Centro\\par}"
                     "{\\footer \\pard\\qr\\fs16 Emitido em %data_automatica_por_extenso\\par}"
                     "\\pard\\qr\\fs20 %data_automatica}");
        gravaArquivo(
            pasta->arquivo(QStringLiteral("MAMAS.PLD")),
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Tahoma;}}\\f0\\fs16\\i A ultrassonografia \\'e9 m\\'e9todo "
            "complementar \\'e0 mamografia.}");
        // Set after the settings are loaded, so that loading cannot replace it.
        InserirCabecalhosNosLaudos = QStringLiteral("true");
        janela = std::make_unique<HospedeiroDoEditor>();
        // Reports no modifier key as held, whatever the real keyboard's state.
        janela->contexto().teclasModificadoras = [] {
            return Qt::KeyboardModifiers();
        };
        janela->janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela->janela));
    }
    void cleanup() {
        janela.reset();
        pasta.reset();
    }

    void outroProgramaLeOLaudoEntregue() {
        montaLaudo();
        janela->aba->entrega().Copia_rtf_string_para_o_Clipboard(rtf_string, QStringLiteral("MAMAS"));
        janela->aba->entrega().Exibe_ou_Nao_Previsualizacao_do_Laudo();

        const QByteArray rtf = leComXclip(QStringLiteral("text/rtf"));
        QVERIFY(rtf.startsWith("{\\rtf1"));
        Plataforma::Documento lido;
        QVERIFY(Plataforma::leRtf(lido, rtf));
        // Only the text is compared here; a loss of formatting on the way would not show.
        QCOMPARE(Plataforma::textoSimples(lido), Plataforma::textoSimples(janela->editor().documento()));
        QVERIFY(rtf.contains("#mamas_normal")); // hidden search tags travel with the RTF
        const QString html = QString::fromUtf8(leComXclip(QStringLiteral("text/html")));
        QVERIFY2(html.contains(QStringLiteral("Ausência de nódulos sólidos ou císticos.")), qPrintable(html));
        QVERIFY(!html.contains(QStringLiteral("#mamas_normal")));
        QVERIFY(QString::fromUtf8(leComXclip(QStringLiteral("UTF8_STRING")))
                    .startsWith(QStringLiteral("05/03/2024")));

        const QString captura = qEnvironmentVariable("SOLVAN_CAPTURA_DO_EDITOR");
        if (!captura.isEmpty()) {
            QTest::qWait(200);
            QVERIFY(janela->janela.grab().save(captura));
        }
    }

    // The copy button puts the edited report there again.
    void outroProgramaLeOLaudoEditado() {
        montaLaudo();
        janela->aba->entrega().Copia_rtf_string_para_o_Clipboard(rtf_string, QStringLiteral("MAMAS"));
        janela->aba->entrega().Exibe_ou_Nao_Previsualizacao_do_Laudo();
        QTest::keyClicks(janela->editor().corpo(), QStringLiteral("Revisado. "));
        QVERIFY(janela->aba->btnGerarLaudoNovoEditor()->isVisible());
        const QString captura = qEnvironmentVariable("SOLVAN_CAPTURA_DO_EDITOR");
        if (!captura.isEmpty()) {
            janela->editor().editaParte(Plataforma::ParteDoDocumento::Rodape);
            QTest::qWait(200);
            QVERIFY(janela->janela.grab().save(
                QString(captura).replace(QLatin1String(".png"), QLatin1String("_editado.png"))));
            // Back to the body, so the steps below start from the same part with or without a
            // capture.
            janela->editor().editaParte(Plataforma::ParteDoDocumento::Corpo);
        }
        QTest::mouseClick(janela->aba->btnGerarLaudoNovoEditor(), Qt::LeftButton);
        // The first hand-off came before the typing, so finding these words shows that the click
        // renewed the clipboard.
        QVERIFY(leComXclip(QStringLiteral("text/rtf")).contains("Revisado. "));
        QVERIFY(QString::fromUtf8(leComXclip(QStringLiteral("text/html")))
                    .contains(QStringLiteral("Revisado. ")));
    }
};

int main(int argc, char *argv[]) {
    QApplication aplicativo(argc, argv);
    TstxEntregaDoLaudo teste;
    return QTest::qExec(&teste, argc, argv);
}
#include "tstx_entregadolaudo.moc"
