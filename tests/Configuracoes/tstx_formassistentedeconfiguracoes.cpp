#include "Configuracoes/ui/FormAssistenteDeConfiguracoesAvancadas.h"
#include "Configuracoes/ui/FormAssistenteDeConfiguracoesZA.h"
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
    for (const QLabel *rotulo : janela.findChildren<QLabel *>()) {
        if (!rotulo->isVisibleTo(&janela) || rotulo->text().isEmpty())
            continue;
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
    QList<QRect> areas;
    for (const QWidget *filho : pagina.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (filho->isVisibleTo(&pagina))
            areas << filho->geometry();
    QVERIFY2(!areas.isEmpty(), qPrintable(onde));
    std::sort(areas.begin(), areas.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    QVERIFY2(areas.first().top() <= 20,
             qPrintable(onde + QStringLiteral(": começa em %1").arg(areas.first().top())));
    int fundo = areas.first().bottom();
    for (const QRect &area : areas) {
        QVERIFY2(area.top() - fundo <= 24,
                 qPrintable(onde + QStringLiteral(": vão de %1 a %2").arg(fundo).arg(area.top())));
        fundo = std::max(fundo, area.bottom());
    }
}

// With SOLVAN_CAPTURAS set, each view is kept there as a PNG.
void captura(QWidget &janela, const QString &nome) {
    const QString pasta = qEnvironmentVariable("SOLVAN_CAPTURAS");
    if (!pasta.isEmpty())
        QVERIFY(janela.grab().save(pasta + QLatin1Char('/') + nome + QStringLiteral(".png")));
}

} // namespace

class TstxFormAssistenteDeConfiguracoes : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;

private slots:
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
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
        const QSize tamanho = assistente.size();
        assistente.show();
        QVERIFY(QTest::qWaitForWindowExposed(&assistente));
        const auto confere = [&](const QString &nome) {
            QTest::qWait(50);
            QCOMPARE(assistente.size(), tamanho);
            verificaQueNadaEstaCortado(assistente, nome);
            verificaQueNadaFlutua(*assistente.PageControl1->currentWidget(), nome);
            captura(assistente, QStringLiteral("assistente-") + nome);
        };
        for (int pagina = TFormAssistenteDeConfiguracoesZA::tpPerguntaInicial;
             pagina <= TFormAssistenteDeConfiguracoesZA::tpConclusao; ++pagina) {
            assistente.mostraPagina(TFormAssistenteDeConfiguracoesZA::Pagina(pagina));
            const QString nome = QStringLiteral("%1-%2").arg(pagina).arg(
                assistente.PageControl1->currentWidget()->objectName());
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
        Iniciar_na_Pagina_de_Diagnostico = true;
        TFormAssistenteDeConfiguracoesAdvancadas assistente;
        assistente.show();
        QVERIFY(QTest::qWaitForWindowExposed(&assistente));
        QTest::qWait(50);
        verificaQueNadaEstaCortado(assistente, QStringLiteral("autoteste"));
        for (const QAbstractButton *botao : assistente.findChildren<QAbstractButton *>())
            QVERIFY2(botao->text() == botao->text().trimmed(), qPrintable(botao->text()));
        captura(assistente, QStringLiteral("assistente-avancado-autoteste"));
        assistente.close();
        Iniciar_na_Pagina_de_Diagnostico = false;
    }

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
