#include "Janela_Principal/RotinasDeTeste.h"
#include "Janela_Principal/VigiaDeJanelasModais.h"

#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// The findings area of a page: counts the presses it gets; the first one
// may raise a question (a form refusing what was clicked).
class Achados : public QWidget {
public:
    using QWidget::QWidget;
    int cliques = 0;
    bool perguntaNoPrimeiro = false;
    int resposta = -1;

protected:
    void mousePressEvent(QMouseEvent *) override {
        if (++cliques == 1 && perguntaNoPrimeiro)
            resposta =
                QMessageBox::question(this, QStringLiteral("Confirmação"), QStringLiteral("Continuar?"),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    }
};

// An exam page as the forms lay it out: the findings above, the buttons
// " Começar novo laudo" and "Gerar Laudo" below; a report is the page's
// name and a number.
class Pagina : public QWidget {
public:
    Pagina(const QString &nome, bool comGerar, QString *editor) {
        setObjectName(nome);
        auto *disposicao = new QVBoxLayout(this);
        disposicao->setContentsMargins(4, 4, 4, 4);
        achados = new Achados(this);
        achados->setObjectName(QStringLiteral("ScrollBox"));
        achados->setMinimumHeight(200);
        disposicao->addWidget(achados, 1);
        auto *reiniciar = new QPushButton(QStringLiteral(" Começar novo laudo"), this);
        reiniciar->setObjectName(QStringLiteral("btnReiniciar"));
        connect(reiniciar, &QPushButton::clicked, this, [this] { ++reinicios; });
        disposicao->addWidget(reiniciar);
        if (!comGerar)
            return;
        auto *gerar = new QPushButton(QStringLiteral("  Gerar Laudo"), this);
        gerar->setObjectName(QStringLiteral("btnGerarLaudo"));
        connect(gerar, &QPushButton::clicked, this, [this, editor] {
            *editor = QStringLiteral("Laudo %1 de %2").arg(++laudos).arg(objectName());
        });
        disposicao->addWidget(gerar);
    }
    Achados *achados;
    int reinicios = 0;
    int laudos = 0;
};

struct Janela {
    QString editor;
    QStringList log;
    QWidget janela;
    QTabWidget *paginas = new QTabWidget(&janela);
    QWidget *paginaDoEditor = new QWidget;
    bool inicioRegistrado = false;

    Pagina *adiciona(const QString &nome, bool visivel = true, bool comGerar = true) {
        auto *pagina = new Pagina(nome, comGerar, &editor);
        paginas->setTabVisible(paginas->addTab(pagina, nome), visivel);
        return pagina;
    }

    int executa(
        int repeticoes, int pausa = 0, std::function<bool()> interrompido = [] { return false; }) {
        paginas->addTab(paginaDoEditor, QStringLiteral("Editor"));
        auto *disposicao = new QVBoxLayout(&janela);
        disposicao->addWidget(paginas);
        janela.setWindowTitle(QStringLiteral("Solvan ZA"));
        janela.show();
        if (!QTest::qWaitForWindowExposed(&janela))
            return -1;
        AmbienteDoModoDeTeste ambiente;
        ambiente.janela = &janela;
        ambiente.paginas = paginas;
        ambiente.paginaDoEditor = paginaDoEditor;
        ambiente.textoDoEditor = [this] {
            return editor;
        };
        ambiente.registra = [this](const QString &linha) {
            log << linha;
        };
        ambiente.interrompido = std::move(interrompido);
        ambiente.pausaMs = pausa;
        ambiente.inicioRegistrado = inicioRegistrado;
        return RotinasDeTeste(std::move(ambiente)).executa(repeticoes);
    }
};

const QString Asteriscos = QString(81, u'*');
const QString Igual = QString(47, u'=');

QStringList bloco(const QString &pagina, int laudo) {
    return {QStringLiteral("Página ativa = ") + pagina,
            QStringLiteral("Clicando no botão \"Gerar Laudo\"..."), Igual,
            QStringLiteral("Laudo %1 de %2").arg(laudo).arg(pagina), Igual};
}

} // namespace

class TstRotinasDeTeste : public QObject {
    Q_OBJECT

private slots:
    // Three rounds over two visible exam tabs, a hidden one and the
    // editor's: six blocks, each with its report; every tab, the hidden and
    // the editor's too, costs its wait.
    void rodadasPelasAbasVisiveis() {
        Janela janela;
        Pagina *mamografia = janela.adiciona(QStringLiteral("tp_Mamografia"));
        Pagina *oculta = janela.adiciona(QStringLiteral("tp_Oculta"), false);
        Pagina *mamas = janela.adiciona(QStringLiteral("tp_US_Mamas"));
        constexpr int Pausa = 25;
        QElapsedTimer relogio;
        relogio.start();
        QCOMPARE(janela.executa(3, Pausa), 0);
        QVERIFY(relogio.elapsed() >= 3 * 4 * Pausa);

        QStringList esperado{Asteriscos, QStringLiteral("Iniciando teste com 3 repetições...")};
        for (int rodada = 1; rodada <= 3; ++rodada)
            esperado << bloco(QStringLiteral("tp_Mamografia"), rodada)
                     << bloco(QStringLiteral("tp_US_Mamas"), rodada);
        esperado << QStringLiteral("Encerrando teste...");
        QCOMPARE(janela.log, esperado);
        for (Pagina *pagina : {mamografia, mamas}) {
            QCOMPARE(pagina->achados->cliques, 3 * 40);
            QCOMPARE(pagina->reinicios, 3);
        }
        QCOMPARE(oculta->achados->cliques, 0);
        QCOMPARE(oculta->laudos, 0);
        QVERIFY(janela.janela.windowTitle().endsWith(QLatin1String(" - TEST MODE")));
    }

    // Without rounds the pointer wanders over the active page 100 times and
    // nothing is clicked.
    void semRodadasOMouseSoVagueia() {
        Janela janela;
        Pagina *pagina = janela.adiciona(QStringLiteral("tp_Mamografia"));
        const QPoint inicio = QCursor::pos();
        QCOMPARE(janela.executa(0), 0);
        QCOMPARE(janela.log, QStringList({Asteriscos, QStringLiteral("Iniciando teste com 0 repetições..."),
                                          QStringLiteral("Encerrando teste...")}));
        QCOMPARE(pagina->achados->cliques + pagina->reinicios + pagina->laudos, 0);
        QVERIFY(QCursor::pos() != inicio);
        QVERIFY(Area_de_Cliques_Aleatorios(*pagina).contains(QCursor::pos()));
        QVERIFY(janela.janela.windowTitle().endsWith(QLatin1String(" - TEST MODE 2")));
    }

    // The program wrote the trial's first lines as it started (before the
    // legal notice): the run does not write them again.
    void inicioJaRegistrado() {
        Janela janela;
        janela.adiciona(QStringLiteral("tp_Mamografia"));
        janela.inicioRegistrado = true;
        QCOMPARE(janela.executa(0), 0);
        QCOMPARE(janela.log, QStringList{QStringLiteral("Encerrando teste...")});
    }

    // A question raised by a click is answered with its default button,
    // logged as a modal window that came and went, and the form is started
    // anew; the round goes on to its report.
    void perguntaLevantadaPorUmClique() {
        Janela janela;
        Pagina *pagina = janela.adiciona(QStringLiteral("tp_Mamografia"));
        pagina->achados->perguntaNoPrimeiro = true;
        VigiaDeJanelasModais vigia(
            {[&janela](const QString &linha) { janela.log << linha; },
             [&janela] {
                 Clica_no_Botao(Ponto_de_Reinicio(janela.janela, janela.paginas->currentWidget()));
             }},
            10);
        QCOMPARE(janela.executa(1), 0);
        QCOMPARE(pagina->achados->resposta, int(QMessageBox::No));
        QCOMPARE(janela.log.count(VigiaDeJanelasModais::linhaDeJanelaEncerrada()), 1);
        QCOMPARE(pagina->reinicios, 2);
        QCOMPARE(janela.log.mid(janela.log.size() - 5, 4), bloco(QStringLiteral("tp_Mamografia"), 1).mid(1));
        QCOMPARE(vigia.falhas(), 0);
    }

    // A page the test cannot finish is a failure the exit code reports; the
    // other pages still run.
    void paginaSemBotaoDeGerar() {
        Janela janela;
        janela.adiciona(QStringLiteral("tp_Incompleta"), true, false);
        janela.adiciona(QStringLiteral("tp_US_Mamas"));
        QCOMPARE(janela.executa(1), 1);
        QVERIFY(janela.log.contains(
            QStringLiteral("Erro: a página tp_Incompleta não tem o botão \"Gerar Laudo\"")));
        QVERIFY(janela.log.contains(QStringLiteral("Laudo 1 de tp_US_Mamas")));
        QCOMPARE(janela.log.last(), QStringLiteral("Encerrando teste..."));
    }

    // The program ending (SIGTERM) stops the test where it is: no more
    // clicks, no closing line.
    void encerramentoInterrompe() {
        Janela janela;
        Pagina *mamografia = janela.adiciona(QStringLiteral("tp_Mamografia"));
        Pagina *mamas = janela.adiciona(QStringLiteral("tp_US_Mamas"));
        QCOMPARE(janela.executa(3, 0, [mamografia] { return mamografia->laudos > 0; }), 0);
        QCOMPARE(mamografia->laudos, 1);
        QCOMPARE(mamas->achados->cliques, 0);
        QVERIFY(!janela.log.contains(QStringLiteral("Encerrando teste...")));
    }

    // A list left open by a random click would take the next click for
    // itself (to close): a button is clicked only once the list is closed.
    void listaAbertaNaoEngoleOBotao() {
        QWidget janela;
        auto *disposicao = new QVBoxLayout(&janela);
        auto *lista = new QComboBox(&janela);
        lista->addItems({QStringLiteral("direita"), QStringLiteral("esquerda"), QStringLiteral("bilateral")});
        auto *gerar = new QPushButton(QStringLiteral("  Gerar Laudo"), &janela);
        disposicao->addWidget(lista);
        disposicao->addStretch();
        disposicao->addWidget(gerar);
        janela.resize(400, 300);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QSignalSpy cliques(gerar, &QPushButton::clicked);
        Clica_em(lista->mapToGlobal(lista->rect().center()));
        QTRY_VERIFY(QApplication::activePopupWidget());
        Clica_no_Botao(gerar->mapToGlobal(gerar->rect().center()));
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(cliques.size(), 1);
        QCOMPARE(lista->currentIndex(), 0);
    }

    void pausaPeloAmbiente_data() {
        QTest::addColumn<QByteArray>("valor");
        QTest::addColumn<int>("pausa");
        QTest::newRow("ausente") << QByteArray() << 1000;
        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("curta") << QByteArray("15") << 15;
        QTest::newRow("negativa") << QByteArray("-5") << 1000;
        QTest::newRow("texto") << QByteArray("rápido") << 1000;
    }

    void pausaPeloAmbiente() {
        QFETCH(QByteArray, valor);
        if (valor.isNull())
            qunsetenv("SOLVAN_PAUSA_DO_MODO_DE_TESTE");
        else
            qputenv("SOLVAN_PAUSA_DO_MODO_DE_TESTE", valor);
        QTEST(Pausa_do_Modo_de_Teste(), "pausa");
        qunsetenv("SOLVAN_PAUSA_DO_MODO_DE_TESTE");
    }
};

QTEST_MAIN(TstRotinasDeTeste)
#include "tst_rotinasdeteste.moc"
