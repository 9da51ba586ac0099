// Start-up to a visible main window: the main window's start-up inside one
// process (first and later starts), and the whole program from its launch
// until its window is shown and active. Built with -DSOLVAN_BUILD_BENCH=ON;
// run bench/bench_inicializacao (offscreen).

#include "Forms_Compartilhados/ui/FormMamas.h"
#include "Forms_Compartilhados/ui/FormMamografia.h"
#include "Janela_Principal/FormPrincipal.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/LinhaDeComando.h"

#include <QElapsedTimer>
#include <QLayout>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

void zeraEstado() {
    Modo_Plugin = Sem_Splash = Exibir_Ajuda_da_Linha_de_Comando = Modo_de_Teste = false;
    Assistente_Inicial_Exibido = Configuracoes_Centralizadas_Aplicadas = Laudo_Devolvido_ao_RIS = false;
    Dados_do_Estudo = {};
}

// Milliseconds from the main window's construction until it is exposed.
double umaInicializacao(const QStringList &argumentos) {
    zeraEstado();
    QElapsedTimer relogio;
    relogio.start();
    TFormPrincipal janela(argumentos);
    if (janela.FormCreate() || !QTest::qWaitForWindowExposed(&janela))
        return -1;
    const double ms = relogio.nsecsElapsed() / 1e6;
    Laudo_Devolvido_ao_RIS = true;
    janela.close();
    return ms;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

class BenchInicializacao : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;

private slots:
    void initTestCase() {
        qputenv("NORV_ZA_CONFIG_DIR", QFile::encodeName(pasta_.path()));
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        // The legal notice is accepted; every other dialog closed.
        Define_Respondedor_de_Dialogos([](const PedidoDeDialogo &pedido) {
            return RespostaDeDialogo{pedido.tipo == TipoDeDialogo::Formulario ? mrYes : mrCancel, {}};
        });
    }

    void dentroDoProcesso() {
        // The first start also makes the phrase bank and loads the fonts.
        const double primeira = umaInicializacao({"-nosplash"});
        QVERIFY(primeira > 0);
        std::vector<double> normal, plugin;
        for (int vez = 0; vez < 7; ++vez) {
            normal.push_back(umaInicializacao({"-nosplash"}));
            plugin.push_back(umaInicializacao({"-plugin", "-PATIENT_ID:1", "-STUDY_DATE:2024-03-05"}));
        }
        qInfo("main window start-up: first %.0f ms; then median %.0f ms (best %.0f) with -nosplash, "
              "%.0f ms (best %.0f) with -plugin",
              primeira, mediana(normal), *std::min_element(normal.begin(), normal.end()), mediana(plugin),
              *std::min_element(plugin.begin(), plugin.end()));
    }

    // What the two exam forms take of the start-up (made and laid out).
    void formularios() {
        const auto mede = [](auto cria) {
            std::vector<double> tempos;
            for (int vez = 0; vez < 7; ++vez) {
                QElapsedTimer relogio;
                relogio.start();
                std::unique_ptr<QWidget> form(cria());
                form->resize(990, 600);
                form->ensurePolished();
                if (form->layout())
                    form->layout()->activate();
                tempos.push_back(relogio.nsecsElapsed() / 1e6);
            }
            return mediana(tempos);
        };
        const double mamografia = mede([] { return new TFormMamografia; });
        const double mamas = mede([] { return new TFormMamas; });
        qInfo("exam forms: mammography %.0f ms, breast ultrasound %.0f ms (median)", mamografia, mamas);
    }

    void programaInteiro() {
        // The legal notice is accepted; "-help" shows its dialog at the
        // window's first activation, and the test answers file records it
        // (its second line), which marks the window as up.
        QTemporaryDir pasta;
        QFile respostas(pasta.filePath("respostas"));
        QVERIFY(respostas.open(QIODevice::WriteOnly));
        respostas.write("6\n");
        respostas.close();
        const auto janelaAtiva = [&pasta] {
            QFile dialogos(pasta.filePath("respostas.dialogos"));
            return dialogos.open(QIODevice::ReadOnly) && dialogos.readAll().count('\n') >= 2;
        };
        std::vector<double> tempos;
        for (int vez = 0; vez < 7; ++vez) {
            QFile::remove(pasta.filePath("respostas.dialogos"));
            QProcess programa;
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            ambiente.insert("NORV_ZA_CONFIG_DIR", pasta.path());
            ambiente.insert("SOLVAN_RESPOSTAS_DE_TESTE", "respostas");
            ambiente.insert("QT_QPA_PLATFORM", "offscreen");
            programa.setProcessEnvironment(ambiente);
            QElapsedTimer relogio;
            relogio.start();
            programa.start(QStringLiteral(SOLVAN_EXECUTAVEL_PRINCIPAL), {"-nosplash", "-help"});
            while (!janelaAtiva() && relogio.elapsed() < 30000)
                QThread::usleep(500);
            tempos.push_back(relogio.nsecsElapsed() / 1e6);
            programa.terminate();
            QVERIFY(programa.waitForFinished(30000));
        }
        qInfo("program launch to an active main window: best %.0f ms, median %.0f ms",
              *std::min_element(tempos.begin(), tempos.end()), mediana(tempos));
    }
};

QTEST_MAIN(BenchInicializacao)
#include "bench_inicializacao.moc"
