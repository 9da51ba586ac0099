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

    void cadaPaginaDoAssistenteInteira() {
        RespostasDeDialogos respostas;
        TFormAssistenteDeConfiguracoesZA assistente(nullptr, nullptr);
        assistente.show();
        QVERIFY(QTest::qWaitForWindowExposed(&assistente));
        for (int pagina = TFormAssistenteDeConfiguracoesZA::tpPerguntaInicial;
             pagina <= TFormAssistenteDeConfiguracoesZA::tpConclusao; ++pagina) {
            assistente.mostraPagina(TFormAssistenteDeConfiguracoesZA::Pagina(pagina));
            if (pagina == TFormAssistenteDeConfiguracoesZA::tpCabecalhoDosLaudos)
                assistente.controle<QAbstractButton>(QStringLiteral("rbInserirCabecalhosNosLaudos"))->click();
            QTest::qWait(50);
            const QString nome = assistente.PageControl1->currentWidget()->objectName();
            verificaQueNadaEstaCortado(assistente, nome);
            captura(assistente, QStringLiteral("assistente-%1-%2").arg(pagina).arg(nome));
        }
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
