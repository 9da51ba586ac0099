/*
 * Shows two windows with real settings loaded, grabs them as images and saves these as PNG files
 * for a person to judge. Each test makes its temporary settings folder and dialog answers first,
 * reads the exam's settings, shows the window, and grabs it at the top and again scrolled to the
 * end. The automatic checks are few: the first image of each window must hold enough colours, and
 * every file must be saved.
 */
#include "Forms_Compartilhados/ConfiguracoesMamografia.h"
#include "Forms_Compartilhados/HospedeiroDeFormulario.h"
#include "Forms_Compartilhados/ui/FormConfigMamografia.h"
#include "Forms_Compartilhados/ui/FormMamografia.h"
#include "Forms_Compartilhados/ui/PaineisRecolhiveis.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QDir>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

// Pictures of the mammography form and its settings dialog on a real X
// server, kept in the temporary folder for a look.
class TstxFormMamografia : public QObject {
    Q_OBJECT

    static QString arquivo(const char *nome) { return QDir::temp().filePath(QLatin1String(nome)); }

    // Something is drawn: more than a few colours.
    static void confereDesenho(const QImage &imagem) {
        // A failed check returns only from this helper. The caller goes on to save its pictures,
        // with the test already marked as failed.
        QVERIFY(!imagem.isNull());
        QSet<QRgb> cores;
        // One pixel in seven is read in each direction, which keeps the scan short: an image of
        // 1280 by 900 gives 183 x 129 samples.
        for (int y = 0; y < imagem.height(); y += 7)
            for (int x = 0; x < imagem.width(); x += 7)
                cores.insert(imagem.pixel(x, y));
        QVERIFY(cores.size() > 20);
    }

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }

    void formulario() {
        // Declared before the host, so both outlive the form that works with them.
        PastaDeConfiguracoesTemporaria pasta;
        RespostasDeDialogos respostas;
        Le_Configuracoes_do_Exame(Exame_Mamografia());
        // Set after the settings are read, which could otherwise replace it, and before the
        // derived values are recalculated.
        UnidadeAUsarNosFormularios = QStringLiteral("cm");
        Recalcula_Valores_Derivados();
        // The host receives this flag; cleared, it makes the form start as one whose settings have
        // not been applied yet.
        Configuracoes_Mamografia_ja_foram_aplicadas = false;
        HospedeiroDeFormulario<TFormMamografia> h(Configuracoes_Mamografia_ja_foram_aplicadas);
        h.janela.resize(1280, 900);
        h.mostra();
        for (const char *acao : {"chbMamasDescreverNodulo1Mamografia", "chbMamasNod1Calcificacoes",
                                 "chbMamasCalcificacoesRegulares", "chbMamografiaLinfonodosNormais"})
            h.faz(QLatin1String(acao));
        QImage imagem = h.janela.grab().toImage();
        confereDesenho(imagem);
        QVERIFY(imagem.save(arquivo("solvan_formmamografia.png")));
        QScrollBar *barra = h.c<QScrollArea>("ScrollBox")->verticalScrollBar();
        barra->setValue(barra->maximum());
        imagem = h.janela.grab().toImage();
        QVERIFY(imagem.save(arquivo("solvan_formmamografia_fim.png")));
        h.b("btnComparacaoComExameAnterior")->click();
        imagem = h.janela.grab().toImage();
        QVERIFY(imagem.save(arquivo("solvan_formmamografia_comparacao.png")));
    }

    void dialogo() {
        PastaDeConfiguracoesTemporaria pasta;
        RespostasDeDialogos respostas;
        Le_Configuracoes_do_Exame(Exame_Mamografia());
        TFormConfigMamografia dialogo;
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        const QImage imagem = dialogo.grab().toImage();
        confereDesenho(imagem);
        QVERIFY(imagem.save(arquivo("solvan_formconfigmamografia.png")));
        QScrollBar *barra =
            dialogo.findChild<QScrollArea *>(QStringLiteral("ScrollBox1"))->verticalScrollBar();
        barra->setValue(barra->maximum());
        QVERIFY(dialogo.grab().save(arquivo("solvan_formconfigmamografia_fim.png")));
    }
};

QTEST_MAIN(TstxFormMamografia)
#include "tstx_formmamografia.moc"
