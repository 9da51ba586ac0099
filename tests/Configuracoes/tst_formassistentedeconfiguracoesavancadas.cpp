#include "Configuracoes/ui/FormAssistenteDeConfiguracoesAvancadas.h"
#include "Principal/Configuracoes.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

using enum PaginaDoAssistenteAvancado;

// Answers of the system for the self-test; the service's answer waits
// until the test lets it go.
struct SondasDeTeste : SondasDoTeste {
    std::atomic<bool> liberado{true};
    bool servico = true;
    bool pastas = true;

    bool servicoDeAtualizacaoEmExecucao() const override {
        while (!liberado)
            QThread::msleep(5);
        return servico;
    }
    bool pastaExiste(const QString &) const override { return pastas; }
    bool existeNaFonte(const QString &, const QString &nome) const override {
        return !nome.endsWith(QLatin1String(".MD5"));
    }
    bool enderecoRemotoResponde(const QString &) const override { return true; }
    bool existeNaPastaDeConfiguracoes(const QString &, const QString &) const override { return true; }
};

class Assistente : public TFormAssistenteDeConfiguracoesAdvancadas {
public:
    std::shared_ptr<SondasDeTeste> sondas = std::make_shared<SondasDeTeste>();

    template <typename T = QWidget> T *w(const char *nome) const {
        auto *controle = findChild<T *>(QString::fromLatin1(nome));
        if (!controle)
            qFatal("controle ausente: %s", nome);
        return controle;
    }
    void avanca() { w<QPushButton>("btAvancar")->click(); }
    void volta() { w<QPushButton>("btVoltar")->click(); }
    void marca(const char *nome) { w<QRadioButton>(nome)->click(); }
    QStringList resumo() const {
        QStringList linhas;
        for (int i = 1; i <= 4; ++i)
            linhas << findChild<QLabel *>(QStringLiteral("lblResumo%1").arg(i))->text();
        return linhas;
    }

protected:
    std::shared_ptr<const SondasDoTeste> Sondas_do_Teste() const override { return sondas; }
};

void abre(Assistente &a) {
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(&a));
}

QString texto(const QString &arquivo) {
    return QString::fromUtf8(leArquivo(arquivo)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

const QString PerguntaDaConfirmacao =
    QStringLiteral("Esse procedimento irá substituir as configurações anteriores pelas novas. Confirma?");
const QString PerguntaDeFechar =
    QStringLiteral("Deseja fechar a janela sem gravar as modificações efetuadas?");

QColor corDe(const QLabel *rotulo) {
    return rotulo->palette().color(QPalette::WindowText);
}

} // namespace

class TstFormAssistenteDeConfiguracoesAvancadas : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;

private slots:
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Arquivo_INI();
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("false");
        Iniciar_na_Pagina_de_Diagnostico = false;
    }
    void cleanup() { pasta.reset(); }

    // The pages show the settings in force.
    void mostraAsConfiguracoes() {
        AtivarAtualizacoesAutomaticas_do_Aplicativo = QStringLiteral("false");
        ServidorAtualizacoes = QStringLiteral("/mnt/srv/atualizacoes");
        ServidorConfiguracoes = QStringLiteral("/mnt/srv/configuracoes"); // its switch off: "Sim" offered
        RestringirConfiguracoesAosAdminstradores = QStringLiteral("true");
        Assistente a;
        abre(a);
        QCOMPARE(a.windowTitle(), QStringLiteral("Solvan"));
        QCOMPARE(a.Pagina_Atual(), tpInicio);
        QVERIFY(a.w<QRadioButton>("rbAtualizarSolvanNAO")->isChecked());
        QVERIFY(a.w<QRadioButton>("rbBuscarAtualizacoesNaRedeLocal")->isChecked());
        QCOMPARE(a.w<QLineEdit>("edtServidorAtualizacoes")->text(), ServidorAtualizacoes);
        QVERIFY(a.w<QRadioButton>("rbAtualizarConfiguracoesSIM")->isChecked());
        QVERIFY(a.w<QLineEdit>("edtServidorConfiguracoes")->isEnabled());
        QVERIFY(a.w<QRadioButton>("rbRestricoesDeAcessoAdministradores")->isChecked());
        QVERIFY(!a.w<QPushButton>("btVoltar")->isEnabled());
        QCOMPARE(a.w<QPushButton>("btAvancar")->text(), QStringLiteral("Avançar  =>"));
        QCOMPARE(a.w<QRadioButton>("rbRestricoesDeAcessoUsernameSolvan")->text(),
                 QStringLiteral("Administrador com o username \"") + Usuario_Windows_Autorizado +
                     QLatin1Char('"'));
    }

    // "Não" on the first page skips the source page both ways; the summary
    // then shows "N/A" for the source.
    void semAtualizacoesPulaAOrigem() {
        Assistente a;
        abre(a);
        a.marca("rbAtualizarSolvanNAO");
        a.avanca();
        QCOMPARE(a.Pagina_Atual(), tpAtualizarConfiguracoes);
        a.volta();
        QCOMPARE(a.Pagina_Atual(), tpInicio);
        a.marca("rbAtualizarSolvanSIM");
        a.avanca();
        QCOMPARE(a.Pagina_Atual(), tpAtualizacaoViaRedeOuInternet);
        a.volta();
        a.marca("rbAtualizarSolvanNAO");
        a.avanca();
        a.avanca();
        a.avanca();
        QCOMPARE(a.Pagina_Atual(), tpResumo);
        QCOMPARE(a.w<QPushButton>("btAvancar")->text(), QStringLiteral("Confirmar"));
        QCOMPARE(a.resumo().value(1), QStringLiteral("N/A"));
    }

    // The summary of what was chosen on the way.
    void resumo_data() {
        QTest::addColumn<QStringList>("escolhas"); // buttons clicked, and "pasta:<edit>=<text>"
        QTest::addColumn<QStringList>("esperado");
        const QString usuario = QStringLiteral("Somente um administrador com username \"") +
                                Usuario_Windows_Autorizado.toLower() + QLatin1Char('"');
        QTest::newRow("padrões") << QStringList{}
                                 << QStringList{"SIM", "Via Internet", "NÃO",
                                                "Todos os usuários (exceto configurações avançadas)"};
        QTest::newRow("tudo na rede")
            << QStringList{"rbBuscarAtualizacoesNaRedeLocal",
                           "pasta:edtServidorAtualizacoes=/mnt/atualizacoes", "rbAtualizarConfiguracoesSIM",
                           "pasta:edtServidorConfiguracoes=/mnt/configuracoes",
                           "rbRestricoesDeAcessoAdministradores"}
            << QStringList{"SIM", "Via rede local, na pasta \"/mnt/atualizacoes\"",
                           "SIM, na pasta \"/mnt/configuracoes\"", "Somente administradores Windows"};
        QTest::newRow("sem atualizações, usuário autorizado")
            << QStringList{"rbAtualizarSolvanNAO", "rbRestricoesDeAcessoUsernameSolvan"}
            << QStringList{"NÃO", "N/A", "NÃO", usuario};
    }
    void resumo() {
        QFETCH(QStringList, escolhas);
        QFETCH(QStringList, esperado);
        RespostasDeDialogos respostas;
        respostas.responde(mrYes); // the user-name level, confirmed
        Assistente a;
        abre(a);
        for (int pagina = 0; pagina < 4; ++pagina) {
            for (const QString &escolha : escolhas) {
                if (escolha.startsWith(QLatin1String("pasta:"))) {
                    const QStringList partes = escolha.mid(6).split(QLatin1Char('='));
                    if (auto *edicao = a.findChild<QLineEdit *>(partes[0]); edicao->isVisible())
                        edicao->setText(partes[1]);
                } else if (auto *botao = a.findChild<QRadioButton *>(escolha);
                           botao->isVisible() && !botao->isChecked()) {
                    botao->click();
                }
            }
            a.avanca();
        }
        QCOMPARE(a.Pagina_Atual(), tpResumo);
        QCOMPARE(a.resumo(), esperado);
    }
};

QTEST_MAIN(TstFormAssistenteDeConfiguracoesAvancadas)
#include "tst_formassistentedeconfiguracoesavancadas.moc"
