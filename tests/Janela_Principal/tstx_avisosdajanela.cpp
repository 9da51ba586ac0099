#include "Configuracoes/TesteDeConfiguracoesAvancadas.h"
#include "Configuracoes/ui/FormConfigInternet.h"
#include "Janela_Principal/FormPrincipal.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/TransferenciaHttp.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/LaudoDeExemplo.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"
#include "Principal/ui/ArquivosDoEditor.h"
#include "comum/AbridorDeTeste.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <functional>

// The warnings the main window's commands show, as real message boxes on a
// real X server: each is a window of its own that says what happened and
// why. With SOLVAN_CAPTURA_DOS_AVISOS=<folder> each box is also saved there
// as a picture (<name>.png), with the main window behind it at its own size
// and at 1366 x 768 (janela.png, janela-1366x768.png).
class TstxAvisosDaJanela : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    std::unique_ptr<TFormPrincipal> janela;

    static void salva(QWidget *widget, const QString &nome) {
        const QString pastaDasCapturas = qEnvironmentVariable("SOLVAN_CAPTURA_DOS_AVISOS");
        if (!pastaDasCapturas.isEmpty() &&
            !widget->grab().save(pastaDasCapturas + u'/' + nome + QStringLiteral(".png")))
            qWarning("a captura %s não foi gravada", qPrintable(nome));
    }

    // Runs `acao` and answers the message boxes it shows, in order, with the
    // buttons captioned `botoes` (empty: the default one), each saved as a
    // picture named `nome` and a number. Their texts, in order.
    QStringList respondeCaixas(const QString &nome, const QStringList &botoes,
                               const std::function<void()> &acao) {
        QStringList textos;
        QTimer vigia;
        vigia.setInterval(50);
        connect(&vigia, &QTimer::timeout, this, [&] {
            auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!caixa || !caixa->isVisible() || caixa->property("respondida").toBool())
                return;
            caixa->setProperty("respondida", true);
            QTest::qWait(150); // drawn
            textos << caixa->text();
            salva(caixa, nome + QString::number(textos.size()));
            const QString botao = botoes.value(textos.size() - 1);
            for (QAbstractButton *b : caixa->buttons())
                if (botao.isEmpty() ? caixa->defaultButton() == b : b->text() == botao) {
                    b->click();
                    return;
                }
            caixa->close();
        });
        vigia.start();
        acao();
        QTest::qWait(100);
        (void)QTest::qWaitFor([&] { return textos.size() >= botoes.size(); }, 10000);
        vigia.stop();
        return textos;
    }

private slots:
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        gravaArquivo(pasta->arquivo("Solvan_ZA.ini"),
                     "[ConfiguracoesGerais]\r\nSolvanEmModoParalelo=false\r\n");
        janela = std::make_unique<TFormPrincipal>(QStringList{QStringLiteral("-nosplash")});
        {
            RespostasDeDialogos respostas; // the legal notice: "Concordo"
            respostas.responde(mrYes);
            QVERIFY(!janela->FormCreate());
        }
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    }
    void cleanupTestCase() {
        if (janela)
            janela->tpEditorDeLaudosWPTools->WPRichText1()->defineModificado(false);
        janela.reset();
        pasta.reset();
    }

    // The backup folder that nothing on this desktop opens: where it is.
    void pastaDeBackupSemVisualizador() {
        QVERIFY(QDir().mkpath(pasta->arquivo("Backup/2024.03.05")));
        AbridorDeTeste abridor(3);
        QAction *comando =
            janela->MainMenu_Solvan_ZA->findChild<QAction *>(QStringLiteral("Exibircontedodapastadebackup1"));
        const QStringList textos =
            respondeCaixas(QStringLiteral("backup"), {QString()}, [&] { comando->trigger(); });
        QVERIFY(textos.value(0).contains(pasta->arquivo("Backup")));
    }

    // "Não salvar": the copy's folder, said once.
    void naoSalvar() {
        Monta_Laudo_de_Exemplo();
        EntregaDoLaudo &entrega = janela->tpEditorDeLaudosWPTools->entrega();
        entrega.Copia_rtf_string_para_o_Clipboard(rtf_string, QStringLiteral("MAMAS"));
        entrega.Exibe_ou_Nao_Previsualizacao_do_Laudo();
        QTest::qWait(200);
        salva(janela.get(), QStringLiteral("janela"));
        const QSize padrao = janela->size();
        janela->resize(1366, 768);
        QTest::qWait(200);
        salva(janela.get(), QStringLiteral("janela-1366x768"));
        janela->resize(padrao);
        const QStringList textos =
            respondeCaixas(QStringLiteral("nao_salvar"), {QStringLiteral("Não salvar"), QString()}, [&] {
                QVERIFY(janela->tpEditorDeLaudosWPTools->arquivos().Libera_o_Laudo(
                    QStringLiteral("fechar o Solvan")));
            });
        QCOMPARE(textos.size(), 2);
        QVERIFY(textos.at(1).contains(pasta->arquivo("Backup/")));
    }

    // The self-test's advice for a service that does not run.
    void conselhoDoServico() {
        const QStringList textos = respondeCaixas(QStringLiteral("conselho_servico"), {QString()}, [] {
            Exibir_Mensagem_Popup_mbClose(Conselho_Servico_Parado(), Titulo_do_Conselho);
        });
        QVERIFY(textos.value(0).contains(QStringLiteral("systemctl enable --now")));
    }

    // The Internet test on a computer on no network.
    void testeDeInternetSemRede() {
        Norv_Testes::Define_Rede_Disponivel(false);
        const auto restaura = qScopeGuard([] { Norv_Testes::Define_Rede_Disponivel(std::nullopt); });
        TFormConfigInternet formulario(nullptr, janela.get());
        formulario.show();
        QVERIFY(QTest::qWaitForWindowExposed(&formulario));
        formulario.edtEnderecoParaTesteDeAcesso->setText(
            QStringLiteral("http://www.exemplo.com.br/teste.jpg"));
        const QStringList textos = respondeCaixas(QStringLiteral("internet_sem_rede"), {QString()},
                                                  [&] { formulario.btnTestarAcessoAInternetClick(); });
        QVERIFY(textos.value(0).contains(QStringLiteral("não está conectado a nenhuma rede")));
        formulario.hide();
    }
};

QTEST_MAIN(TstxAvisosDaJanela)
#include "tstx_avisosdajanela.moc"
