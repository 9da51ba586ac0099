/*
 * Shows the settings wizards and forms on screen, brings each page or state up and measures the
 * laid-out widgets for cut texts and for gaps. Each test follows the same path: settings globals
 * first, then the form, then show and wait for exposure, and only then the measuring, because
 * sizes count only once the layout has run. The helpers report a failure with the page's name and
 * can save a picture of the same view. One test also replaces the probes of the self-test, so its
 * messages depend on fixed answers and not on the machine.
 */
#include "Configuracoes/ui/FormAssistenteDeConfiguracoesAvancadas.h"
#include "Configuracoes/ui/FormAssistenteDeConfiguracoesZA.h"
#include "Configuracoes/ui/FormConfigAvancadas.h"
#include "Configuracoes/ui/FormConfigInternet.h"
#include "Principal/Configuracoes.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// Every caption of a visible label or button whole: as wide as it asks to be
// (a wrapping label as tall as its width needs).
void verificaQueNadaEstaCortado(const QWidget &janela, const QString &onde) {
    // The search goes through all levels. Visibility is judged relative to the window, so labels
    // on the pages of a stack that are not current are skipped.
    for (const QLabel *rotulo : janela.findChildren<QLabel *>()) {
        if (!rotulo->isVisibleTo(&janela) || rotulo->text().isEmpty())
            continue;
        // A wrapping label may be narrower than its text, so its width proves nothing; what counts
        // is the height its text needs at the present width.
        if (rotulo->wordWrap())
            QVERIFY2(rotulo->height() >= rotulo->heightForWidth(rotulo->width()),
                     qPrintable(onde + QStringLiteral(": ") + rotulo->text()));
        else
            QVERIFY2(rotulo->width() >= rotulo->sizeHint().width(),
                     qPrintable(onde + QStringLiteral(": ") + rotulo->text()));
    }
    for (const QAbstractButton *botao : janela.findChildren<QAbstractButton *>())
        if (botao->isVisibleTo(&janela) && !botao->text().isEmpty())
            QVERIFY2(botao->width() >= botao->sizeHint().width(),
                     qPrintable(onde + QStringLiteral(": ") + botao->text()));
}

// The page reads from its top: its first control right under the page's
// edge and no gap between one control and the next where a control could
// stand (nothing floats in an empty box).
void verificaQueNadaFlutua(const QWidget &pagina, const QString &onde) {
    // Only direct children count: a group with its own controls is one box, and all the rectangles
    // share the page's coordinates.
    QList<QRect> areas;
    for (const QWidget *filho : pagina.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (filho->isVisibleTo(&pagina))
            areas << filho->geometry();
    // Also guards the first() calls below, which need at least one area.
    QVERIFY2(!areas.isEmpty(), qPrintable(onde));
    // findChildren does not return the widgets by position, while the gap check needs them from
    // top to bottom.
    std::sort(areas.begin(), areas.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    QVERIFY2(areas.first().top() <= 20,
             qPrintable(onde + QStringLiteral(": começa em %1").arg(areas.first().top())));
    int fundo = areas.first().bottom();
    for (const QRect &area : areas) {
        // QRect::bottom() is top plus height minus one. A control at 10 with height 30 ends at 39,
        // so the next may start at 63 (gap 24) but not at 64. The first area is compared with its
        // own bottom and cannot fail.
        QVERIFY2(area.top() - fundo <= 24,
                 qPrintable(onde + QStringLiteral(": vão de %1 a %2").arg(fundo).arg(area.top())));
        // Keeps the lowest edge so far, for controls standing side by side. With a box ending at
        // 200 beside a label ending at 40, a control at 210 has a gap of 10, not 170.
        fundo = std::max(fundo, area.bottom());
    }
}

// With SOLVAN_CAPTURAS set, each view is kept there as a PNG.
void captura(QWidget &janela, const QString &nome) {
    // Unset or empty means no pictures. When set, a picture that cannot be saved fails the test,
    // so the folder must exist already.
    const QString pasta = qEnvironmentVariable("SOLVAN_CAPTURAS");
    if (!pasta.isEmpty())
        QVERIFY(janela.grab().save(pasta + QLatin1Char('/') + nome + QStringLiteral(".png")));
}

} // namespace

// Each test gets a fresh settings folder, and each builds its own form after init() has read the
// settings from it.
class TstxFormAssistenteDeConfiguracoes : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;

private slots:
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        // The template must be in the folder before the settings are read. It carries a header, so
        // the page about report headers has a document to work with.
        gravaArquivo(pasta->arquivo(QStringLiteral("SOLVAN.PRE")),
                     "{\\rtf1{\\header Cl\\'ednica de Imagem\\par}Modelo de laudo\\par}");
        Le_Configuracoes_do_Arquivo_INI();
    }
    void cleanup() { pasta.reset(); }

    // Every page whole and read from the top, at the wizard's one size; the
    // template's page both without and with its editor.
    void cadaPaginaDoAssistenteInteira() {
        RespostasDeDialogos respostas;
        TFormAssistenteDeConfiguracoesZA assistente(nullptr, nullptr);
        // Taken before the window is shown and compared on each page, so a page that makes the
        // window grow is caught even if its texts fit.
        const QSize tamanho = assistente.size();
        assistente.show();
        QVERIFY(QTest::qWaitForWindowExposed(&assistente));
        const auto confere = [&](const QString &nome) {
            // Lets pending layout and paint events run after a page change; without it the old
            // geometry could be measured.
            QTest::qWait(50);
            QCOMPARE(assistente.size(), tamanho);
            verificaQueNadaEstaCortado(assistente, nome);
            verificaQueNadaFlutua(*assistente.PageControl1->currentWidget(), nome);
            captura(assistente, QStringLiteral("assistente-") + nome);
        };
        // Goes by page number and jumps straight to each page instead of pressing the wizard's
        // buttons, so the pages are covered whatever path a user's answers would take.
        for (int pagina = TFormAssistenteDeConfiguracoesZA::tpPerguntaInicial;
             pagina <= TFormAssistenteDeConfiguracoesZA::tpConclusao; ++pagina) {
            assistente.mostraPagina(TFormAssistenteDeConfiguracoesZA::Pagina(pagina));
            // The number in front keeps the names distinct and in page order, both in failure
            // messages and in the picture files.
            const QString nome = QStringLiteral("%1-%2").arg(pagina).arg(
                assistente.PageControl1->currentWidget()->objectName());
            // This page has two layouts, depending on the choice made, so it is checked once after
            // each click, under its own suffix.
            if (pagina == TFormAssistenteDeConfiguracoesZA::tpCabecalhoDosLaudos) {
                assistente.controle<QAbstractButton>(QStringLiteral("rbNaoInserirCabecalhosNosLaudos"))
                    ->click();
                confere(nome + QStringLiteral("-nao"));
                assistente.controle<QAbstractButton>(QStringLiteral("rbInserirCabecalhosNosLaudos"))->click();
                confere(nome + QStringLiteral("-sim"));
            } else {
                confere(nome);
            }
        }
    }

    // The advanced wizard's self-test page: its captions whole and centred
    // on their buttons (no blanks kept in front for a glyph).
    void autoTesteDoAssistenteAvancado() {
        RespostasDeDialogos respostas;
        // Set before the wizard is built so that it opens on the self-test page, and cleared at
        // the end because the next test expects to start at tpInicio.
        Iniciar_na_Pagina_de_Diagnostico = true;
        TFormAssistenteDeConfiguracoesAdvancadas assistente;
        assistente.show();
        QVERIFY(QTest::qWaitForWindowExposed(&assistente));
        QTest::qWait(50);
        verificaQueNadaEstaCortado(assistente, QStringLiteral("autoteste"));
        // Unlike the helper, this looks at hidden buttons too, so a padded caption on another page
        // also fails.
        for (const QAbstractButton *botao : assistente.findChildren<QAbstractButton *>())
            QVERIFY2(botao->text() == botao->text().trimmed(), qPrintable(botao->text()));
        captura(assistente, QStringLiteral("assistente-avancado-autoteste"));
        assistente.close();
        Iniciar_na_Pagina_de_Diagnostico = false;
    }

    // The advanced wizard with automatic updates off (manual updates only):
    // every page whole and read from the top, the update source's page on
    // the way (a web address is no "pasta" there), the summary naming the
    // source, and the self-test testing the service and the source.
    void assistenteAvancadoSoComAtualizacaoManual() {
        // These globals are changed after init() has read the settings and before the wizard is
        // built from them.
        AtivarAtualizacoesAutomaticas_do_Aplicativo = QStringLiteral("false");
        ServidorAtualizacoes = QStringLiteral("http://servidor.local/solvan/");
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("false");
        RespostasDeDialogos respostas;
        respostas.responde(mrYes); // the commit
        class Assistente : public TFormAssistenteDeConfiguracoesAdvancadas {
        protected:
            // The service stopped, the source with its files.
            std::shared_ptr<const SondasDoTeste> Sondas_do_Teste() const override {
                // Fixed answers in place of real look-ups: only the service says no, while
                // folders, files and addresses all say yes. That makes the first update line
                // report the stopped service and the third report access as fine, without any
                // server.
                struct Sondas : SondasDoTeste {
                    bool servicoDeAtualizacaoEmExecucao() const override { return false; }
                    bool pastaExiste(const QString &) const override { return true; }
                    bool existeNaFonte(const FonteDeAtualizacoes &, const QString &) const override {
                        return true;
                    }
                    bool enderecoRemotoResponde(const QUrl &, QString *) const override { return true; }
                    bool existeNaPastaDeConfiguracoes(const QString &, const QString &) const override {
                        return true;
                    }
                };
                return std::make_shared<Sondas>();
            }
        } assistente;
        auto *avancar = assistente.findChild<QPushButton *>(QStringLiteral("btAvancar"));
        auto *paginas = assistente.findChild<QStackedWidget *>(QStringLiteral("PageControl1"));
        assistente.show();
        QVERIFY(QTest::qWaitForWindowExposed(&assistente));
        QStringList vistas;
        // Walks as a user would, by pressing the advance button, so the list records which pages
        // this configuration really leads through. The last page is measured too, since the exit
        // comes after the checks.
        for (;;) {
            QTest::qWait(50);
            const QString nome = paginas->currentWidget()->objectName();
            vistas << nome;
            verificaQueNadaEstaCortado(assistente, nome);
            verificaQueNadaFlutua(*paginas->currentWidget(), nome);
            captura(assistente, QStringLiteral("assistente-avancado-manual-") + nome);
            if (assistente.Pagina_Atual() == PaginaDoAssistenteAvancado::tpConclusao)
                break;
            avancar->click();
        }
        // The whole list is compared, so a page too many, one missing or one out of order fails:
        // six pages, reached with five clicks.
        QCOMPARE(vistas,
                 (QStringList{"tpInicio", "tpAtualizacaoViaRedeOuInternet", "tpAtualizarConfiguracoes",
                              "tpRestricoesDeAcesso", "tpResumo", "tpConclusao"}));
        // The first button leads to the test page and the second starts the test.
        assistente.findChild<QPushButton *>(QStringLiteral("btnTestarConfiguracoesAvancadas"))->click();
        assistente.findChild<QPushButton *>(QStringLiteral("btnIniciarTesteDeConfiguracoesAvancadas"))
            ->click();
        // The test can still be running when click() returns, so this keeps processing events
        // until it ends or the macro's time limit passes.
        QTRY_VERIFY(!assistente.Testando());
        // The result lines have new, longer texts by now; the layout needs a turn before they are
        // measured.
        QTest::qWait(50);
        QCOMPARE(assistente.Linha_do_Teste(LinhaDoTeste::Atualizacao01)->text(),
                 QStringLiteral("Atualizações automáticas desativadas; o serviço que instala as atualizações "
                                "manuais não parece estar em execução."));
        QCOMPARE(assistente.Linha_do_Teste(LinhaDoTeste::Atualizacao03)->text(),
                 QStringLiteral("Acesso aos arquivos de instalação OK."));
        verificaQueNadaEstaCortado(assistente, QStringLiteral("autoteste manual"));
        captura(assistente, QStringLiteral("assistente-avancado-manual-autoteste"));
        assistente.close();
    }

    // The advanced settings form: the update source, a folder or an
    // address, says so in its caption; every text whole.
    void formularioAvancadoInteiro() {
        ServidorAtualizacoes = QStringLiteral("http://servidor.local/solvan/");
        RespostasDeDialogos respostas;
        TFormConfigAvancadas avancadas(nullptr, nullptr);
        avancadas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&avancadas));
        QTest::qWait(50);
        verificaQueNadaEstaCortado(avancadas, QStringLiteral("avançadas"));
        QStringList rotulos;
        // Collects the labels whether visible or not, and joins them in the failure message, so a
        // changed caption can be read there directly.
        for (const QLabel *rotulo : avancadas.findChildren<QLabel *>())
            rotulos << rotulo->text();
        QVERIFY2(rotulos.contains(
                     QStringLiteral("Pasta ou endereço de atualizações  (opcional; default = em branco)")),
                 qPrintable(rotulos.join(u'|')));
        captura(avancadas, QStringLiteral("avancadas"));
        avancadas.close();
    }

    // The proxy option is chosen before measuring, so the form is checked in the state where a
    // proxy is in use.
    void formularioDeInternetInteiro() {
        RespostasDeDialogos respostas;
        TFormConfigInternet internet(nullptr, nullptr);
        internet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&internet));
        internet.controle<QAbstractButton>(QStringLiteral("rbUsar_Servidor_Proxy"))->click();
        QTest::qWait(50);
        verificaQueNadaEstaCortado(internet, QStringLiteral("internet"));
        captura(internet, QStringLiteral("internet"));
    }
};

QTEST_MAIN(TstxFormAssistenteDeConfiguracoes)
#include "tstx_formassistentedeconfiguracoes.moc"
