#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Configuracoes/ui/JanelaDeAtualizacoes.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/TransferenciaHttp.h"
#include "Norv_RotinasGerais/ui/JanelaDeEspera.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"
#include "comum/ServidorHttpDeTeste.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

const QString Pergunta =
    QStringLiteral("Existe uma atualização disponível. Deseja baixá-la e instalá-la agora?");
const QString Encerra = QStringLiteral("O Solvan será encerrado para permitir que você faça a atualização.");
const QString SemAtualizacoes = QStringLiteral("Não existem atualizações disponíveis.");
const QString SemArquivoRemoto = QStringLiteral(
    "Não foi possível acessar remotamente o arquivo de informações de versão. Atualização abortada.");

// Takes what would go to the browser.
class Navegador : public QObject {
    Q_OBJECT
public:
    Navegador() {
        for (const char *esquema : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(esquema), this, "abre");
    }
    ~Navegador() override {
        for (const char *esquema : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(esquema));
    }
    QList<QUrl> abertos;
public slots:
    void abre(const QUrl &url) { abertos << url; }
};

} // namespace

class TstJanelaDeAtualizacoes : public QObject {
    Q_OBJECT

    // One manual check answered with `resposta`, program version 1.0.0.1.
    struct Verificacao {
        Navegador navegador;
        RespostasDeDialogos dialogos;
        TForm_Janela_de_Atualizacoes janela;
        ConfiguracoesDaAtualizacao configuracoes;

        explicit Verificacao(int resposta) {
            dialogos.responde(resposta);
            janela.esperaEntreEtapasEmMs = 0;
            configuracoes.versaoAtual = "1.0.0.1";
        }
        bool executa() { return janela.Atualiza_Aplicativo_Manualmente(configuracoes); }
    };

private slots:
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        Norv_Testes::Define_Tempos_Limite_de_Acesso_Remoto(2000, 1);
    }

    void verificacaoManual_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("arquivoDeVersao");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<bool>("encerra");
        QTest::newRow("newer, yes") << 200 << QByteArray("1.0.0.0\n2.0.0.0\n") << mrYes
                                    << QStringList{Pergunta, Encerra} << true;
        QTest::newRow("newer, no") << 200 << QByteArray("2.0.0.0") << mrNo << QStringList{Pergunta} << false;
        QTest::newRow("same version")
            << 200 << QByteArray("1.0.0.1\r\n") << mrYes << QStringList{SemAtualizacoes} << false;
        QTest::newRow("empty line after the version")
            << 200 << QByteArray("2.0.0.0\r\n\r\n") << mrYes << QStringList{SemAtualizacoes} << false;
        QTest::newRow("no version file")
            << 404 << QByteArray() << mrYes << QStringList{SemArquivoRemoto} << false;
    }
    void verificacaoManual() {
        QFETCH(int, status);
        QFETCH(QByteArray, arquivoDeVersao);
        QFETCH(int, resposta);
        QFETCH(QStringList, mensagens);
        QFETCH(bool, encerra);
        PastaDeConfiguracoesTemporaria cfg;
        ServidorHttpDeTeste servidor;
        servidor.define("/downloads/solvan_za_version.txt",
                        ServidorHttpDeTeste::Resposta::com(status, arquivoDeVersao));
        gravaArquivo(cfg.arquivo("SOLVAN_ZA_VERSION.TXT"), "copia antiga");
        Verificacao verificacao(resposta);
        verificacao.configuracoes.enderecoDoFabricante = servidor.url("/downloads/");

        QCOMPARE(verificacao.executa(), encerra);
        QCOMPARE(verificacao.dialogos.mensagens(), mensagens);
        if (mensagens.first() == Pergunta) {
            QCOMPARE(verificacao.dialogos.pedidos().first().titulo, "Confirmação");
            QCOMPARE(verificacao.dialogos.pedidos().first().botaoPadrao, 0); // "Sim"
        }
        QCOMPARE(verificacao.navegador.abertos,
                 encerra ? QList<QUrl>{QUrl(servidor.url("/downloads/Instala_Solvan_ZA.exe"))}
                         : QList<QUrl>());
        // The old copy of the version file is gone; the new one stays.
        QCOMPARE(QDir(cfg.caminho()).entryList({"*.txt"}, QDir::Files),
                 status == 200 ? QStringList{"solvan_za_version.txt"} : QStringList());
        QCOMPARE(verificacao.janela.Label1->text(),
                 status == 200 ? "comparando versão..." : "conectando ao servidor...");
    }

    void pastaDeAtualizacoes() {
        PastaDeConfiguracoesTemporaria cfg;
        QTemporaryDir compartilhada;
        gravaArquivo(compartilhada.filePath("solvan_za_version.txt"), "9.0.0.0\r\n");
        Verificacao verificacao(mrYes);
        verificacao.configuracoes.ServidorAtualizacoes = compartilhada.path();
        QVERIFY(verificacao.executa());
        QCOMPARE(verificacao.navegador.abertos,
                 QList<QUrl>{QUrl::fromLocalFile(compartilhada.filePath("Instala_Solvan_ZA.exe"))});
    }

    void enderecoRecusadoPeloNavegador() {
        RespostasDeDialogos dialogos;
        QVERIFY(!Abre_Download_da_Atualizacao("mailto:suporte@exemplo/"));
        QCOMPARE(dialogos.mensagens(), QStringList{"O download da atualização falhou."});
    }

    void aparencia() {
        TForm_Janela_de_Atualizacoes janela;
        QCOMPARE(janela.windowTitle(), "Solvan");
        QCOMPARE(janela.size(), QSize(278, 144));
        QVERIFY(janela.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(janela.lblInfo->text(), "Aguarde...");
        QCOMPARE(janela.Label1->text(), "preparando...");
        QVERIFY(janela.btnCancelar->isHidden());
        const QString captura = qEnvironmentVariable("SOLVAN_CAPTURA_DA_JANELA_DE_ATUALIZACOES");
        if (!captura.isEmpty()) {
            janela.show();
            janela.Define_Progresso("conectando ao servidor...");
            QVERIFY(QTest::qWaitForWindowExposed(&janela));
            QVERIFY(janela.grab().save(captura));
        }
        // A wait that can be cancelled: the button below the globe, inside
        // the window, which grows to hold it and shrinks back.
        janela.Exibe_Cancelar(true);
        QCOMPARE(janela.size(), QSize(278, 176));
        QVERIFY(!janela.btnCancelar->isHidden());
        QCOMPARE(janela.btnCancelar->text(), "Cancelar");
        QVERIFY(janela.rect().contains(janela.btnCancelar->geometry()));
        QVERIFY(janela.btnCancelar->geometry().top() > janela.Animate1->geometry().bottom());
        if (!captura.isEmpty()) {
            janela.Define_Progresso("Atualizando configurações...");
            QVERIFY(janela.grab().save(QString(captura).replace(".png", "-cancelar.png")));
        }
        janela.btnCancelar->click();
        QVERIFY(janela.Foi_Cancelado());
        janela.Exibe_Cancelar(false);
        QVERIFY(!janela.Foi_Cancelado());
        QCOMPARE(janela.size(), QSize(278, 144));
        QVERIFY(janela.btnCancelar->isHidden());
    }
};

QTEST_MAIN(TstJanelaDeAtualizacoes)
#include "tst_janeladeatualizacoes.moc"
