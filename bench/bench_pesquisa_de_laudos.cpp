// The search of saved reports on a report folder of 10,000 saved reports.
// Built with -DSOLVAN_BUILD_BENCH=ON; run bench/bench_pesquisa_de_laudos
// (offscreen).

#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Principal/ArquivosDeLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/PesquisaDeLaudos.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"
#include "Principal/ui/FormPesquisaExamesAnteriores.h"

#include "MedicaoDeTempo.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int Laudos = 10'000;

const QStringList Pacientes = {"SILVA_MARIA",  "SOUZA_ANA",      "OLIVEIRA_JOANA", "SANTOS_LUCIA",
                               "PEREIRA_RITA", "COSTA_HELENA",   "ALMEIDA_CLARA",  "LIMA_BEATRIZ",
                               "GOMES_PAULA",  "RIBEIRO_TERESA", "CARVALHO_ELZA",  "MARTINS_SONIA",
                               "ROCHA_VERA",   "DIAS_IRENE",     "MOURA_LAURA"};

// A report folder as "Salvar" fills it over two years (year and month
// folders, the identifier first, the exam code last), plus the
// backups-like clutter of other files beside them.
void criaPastaDeLaudos(const QString &base) {
    const QByteArray laudo = "{\\rtf1\\ansi Laudo.\\par}";
    const QDateTime inicio(QDate(2016, 1, 1), QTime(8, 0));
    for (int i = 0; i < Laudos; ++i) {
        const QDateTime quando = inicio.addSecs(qint64(i) * 6300); // about 14 a day
        const QString pasta = base + quando.toString(QStringLiteral("/yyyy/'Mes_'MM"));
        if (!QFileInfo::exists(pasta))
            QDir().mkpath(pasta);
        const QString nome = Pacientes.at(i % Pacientes.size()) + QString::number(i / Pacientes.size()) +
                             u'_' + quando.toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss")) +
                             (i % 3 ? QStringLiteral("_MAMAS.RTF") : QStringLiteral("_MAMOG.DOCX"));
        QFile arquivo(pasta + u'/' + nome);
        arquivo.open(QIODevice::WriteOnly);
        arquivo.write(laudo);
    }
}

struct Medida {
    double mediana = 0;
    double melhor = 0;
};

// Milliseconds of `tarefa`, median and best of `rodadas`.
Medida milissegundos(const std::function<void()> &tarefa, int rodadas = 7) {
    QList<double> tempos;
    for (int i = 0; i < rodadas; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        tarefa();
        tempos << relogio.nsecsElapsed() / 1e6;
    }
    std::sort(tempos.begin(), tempos.end());
    return {tempos.at(tempos.size() / 2), tempos.first()};
}

} // namespace

class BenchPesquisaDeLaudos : public QObject {
    Q_OBJECT

    QTemporaryDir raiz_;
    QString base_;

    int procura(const QString &identificador, const QString &data) {
        int encontrados = 0;
        Procura_Laudos(base_,
                       Mascaras_da_Pesquisa(Padrao_da_Pesquisa(identificador, data, SolicitarIdentificador)),
                       [&encontrados](LaudoEncontrado &&) { ++encontrados; });
        return encontrados;
    }

private slots:
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        qputenv("NORV_ZA_CONFIG_DIR", QFile::encodeName(raiz_.path()));
        Le_Configuracoes_do_Arquivo_INI();
        base_ = raiz_.path() + QStringLiteral("/Laudos");
        criaPastaDeLaudos(base_);
        PastaDefaultParaGravacaoDeLaudos = base_;
        SolicitarIdentificador = QStringLiteral("sim_no_comeco");
        qInfo("%d reports in %s", Laudos, qPrintable(base_));
    }

    // The walk alone, on a folder the system has in its cache.
    void caminhada() {
        const struct {
            const char *oque;
            QString identificador, data;
        } casos[] = {
            {"one patient's reports (few matches)", QStringLiteral("SILVA_MARIA12"), QString()},
            {"a month (\"este mês\", about 420 matches)", QString(), QStringLiteral("2017-05")},
            {"a year (\"este ano\", about 5,000 matches)", QString(), QStringLiteral("2016")},
            {"every report (10,000 matches)", QStringLiteral("_"), QString()},
        };
        for (const auto &caso : casos) {
            int encontrados = 0;
            const Medida medida =
                milissegundos([&] { encontrados = procura(caso.identificador, caso.data); });
            qInfo("walk, %s: %d found, median %.1f ms (best %.1f ms)", caso.oque, encontrados, medida.mediana,
                  medida.melhor);
        }
    }

    // The window: from the text typed to the last row in the grid (the
    // search on its thread, the rows taken in every 30 ms), and the time
    // the window's own thread is busy meanwhile.
    void janela() {
        AbaDoEditorDeLaudos aba;
        const struct {
            const char *oque;
            QString identificador;
        } casos[] = {
            {"one patient", QStringLiteral("SILVA_MARIA12")},
            {"every report", QStringLiteral("_")},
        };
        for (const auto &caso : casos) {
            qsizetype encontrados = 0;
            const Medida medida = milissegundos([&] {
                TFormPesquisaExamesAnteriores formulario(aba);
                formulario.edtMascaraDePesquisaDeLaudosAnteriores()->setText(caso.identificador);
                if (!formulario.pesquisando()) // fewer than four characters: the button
                    formulario.btnPesquisaExamesAnterioresClick();
                QVERIFY(formulario.aguardaPesquisa(60'000));
                encontrados = formulario.encontrados().size();
            });
            qInfo("window, %s: %lld rows, median %.1f ms (best %.1f ms)", caso.oque, qlonglong(encontrados),
                  medida.mediana, medida.melhor);
        }
        // What a keystroke costs the window's thread: cancel the search
        // running, start the next (the walk itself runs elsewhere).
        TFormPesquisaExamesAnteriores formulario(aba);
        QLineEdit *campo = formulario.edtMascaraDePesquisaDeLaudosAnteriores();
        campo->setText(QStringLiteral("MAMAS"));
        int vez = 0;
        const double tecla = microssegundosPorVez(
            [&] { campo->setText(QStringLiteral("MAMAS") + QString::number(vez++ % 10)); }, 200);
        formulario.aguardaPesquisa(60'000);
        qInfo("a key typed (search restarted): %.0f us on the window's thread", tecla);
    }
};

QTEST_MAIN(BenchPesquisaDeLaudos)
#include "bench_pesquisa_de_laudos.moc"
