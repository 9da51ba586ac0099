/*
 * Runs VigiaDeJanelasModais against real dialogs, with no user to press anything. A row of the
 * table carries a factory for one window, the result its exec() must return, the exact log lines
 * in order and the failure count. The test creates the watcher first, then builds the window and
 * blocks in exec(), so only the watcher's action lets it go on to the comparisons. A second test
 * shows a non-modal box and expects the log to stay empty.
 */
#include "Janela_Principal/VigiaDeJanelasModais.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QWizard>
#include <QtTest>

#include <memory>

namespace {

using Fabrica = std::function<std::unique_ptr<QDialog>()>;

// Expected in the log once per ended window, nested ones included; respondeCadaJanela also counts
// these lines to know how many end callbacks to wait for.
const QString Encerrada = QStringLiteral("Uma janela modal surgiu e foi encerrada");

std::unique_ptr<QDialog> caixa(QMessageBox::Icon icone, const QString &texto,
                               QMessageBox::StandardButtons botoes, QMessageBox::StandardButton padrao) {
    auto janela = std::make_unique<QMessageBox>(icone, QStringLiteral("Solvan"), texto, botoes);
    janela->setDefaultButton(padrao);
    return janela;
}

// A dialog of two buttons, each ending it with its own result; `padrao`
// names the default one.
std::unique_ptr<QDialog> doisBotoes(const char *primeiro, int resultado1, const char *segundo, int resultado2,
                                    const char *padrao) {
    auto janela = std::make_unique<QDialog>();
    janela->setWindowTitle(QStringLiteral("Janela"));
    auto *disposicao = new QHBoxLayout(janela.get());
    // Both buttons are children of the dialog, which deletes them. The handler takes its result by
    // value because the loop variables are gone by the time of the click.
    for (auto [nome, resultado] : {std::pair{primeiro, resultado1}, std::pair{segundo, resultado2}}) {
        auto *botao = new QPushButton(QString::fromLatin1(nome), janela.get());
        botao->setObjectName(QString::fromLatin1(nome));
        botao->setDefault(qstrcmp(nome, padrao) == 0);
        QObject::connect(botao, &QPushButton::clicked, janela.get(),
                         [dialogo = janela.get(), resultado] { dialogo->done(resultado); });
        disposicao->addWidget(botao);
    }
    return janela;
}

// Closing asks "Fechar sem gravar?", whose default is "Não": it stays.
class QueNaoQuerFechar : public QDialog {
public:
    QueNaoQuerFechar() { setWindowTitle(QStringLiteral("Teimosa")); }
    // QDialog routes a close of the visible window through reject(), so closing it by the frame
    // opens a nested question. Answered with its default, No, the question leaves this window
    // open.
    void reject() override {
        auto pergunta = caixa(QMessageBox::Question, QStringLiteral("Fechar sem gravar?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (pergunta->exec() == QMessageBox::Yes)
            QDialog::reject();
    }
};

} // namespace

// Every modal window that comes up in test mode is answered by itself; what
// cannot be answered is closed and counted, so that an unattended run never
// hangs and never passes in silence.
class TstVigiaDeJanelasModais : public QObject {
    Q_OBJECT

private slots:
    void respondeCadaJanela_data() {
        QTest::addColumn<Fabrica>("fabrica");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<int>("falhas");

        QTest::newRow("pergunta: Enter escolhe o botão padrão, não o primeiro") << Fabrica([] {
            return caixa(QMessageBox::Question, QStringLiteral("Gravar?"), QMessageBox::Yes | QMessageBox::No,
                         QMessageBox::No);
        }) << int(QMessageBox::No) << QStringList{Encerrada} << 0;
        // The default button would give 7, so expecting 6 proves that btnConcordo is chosen over
        // the default.
        QTest::newRow("aviso legal: aceito mesmo com Discordo como padrão")
            << Fabrica([] { return doisBotoes("btnConcordo", 6, "btnDiscordo", 7, "btnDiscordo"); }) << 6
            << QStringList{Encerrada} << 0;
        // Three pages take three Enters: Next, Next, Finish. That equals the 3 given to the
        // watcher in respondeCadaJanela, and the row still expects no failure.
        QTest::newRow("assistente: um Enter por página até concluir") << Fabrica([] {
            auto assistente = std::make_unique<QWizard>();
            assistente->setWizardStyle(QWizard::ClassicStyle);
            for (int i = 0; i < 3; ++i)
                assistente->addPage(new QWizardPage);
            return std::unique_ptr<QDialog>(std::move(assistente));
        }) << int(QDialog::Accepted) << QStringList{Encerrada} << 0;
        // With no button, Enter has nothing to click. The window title is set because the expected
        // log line quotes it.
        QTest::newRow("janela sem botão padrão: fechada pela moldura e contada")
            << Fabrica([] {
                   auto janela = std::make_unique<QDialog>();
                   janela->setWindowTitle(QStringLiteral("Surda"));
                   return janela;
               })
            << int(QDialog::Rejected)
            << QStringList{QStringLiteral("Erro: a janela \"Surda\" não se fechou com 3 toques de Enter; "
                                          "fechada pela moldura"),
                           Encerrada}
            << 1;
        // Two windows end here, the question and the dialog itself, hence two closing lines, but
        // only one failure is counted.
        QTest::newRow("janela que pergunta antes de fechar: encerrada mesmo assim")
            << Fabrica([] { return std::unique_ptr<QDialog>(new QueNaoQuerFechar); })
            << int(QDialog::Rejected)
            << QStringList{QStringLiteral("Erro: a janela \"Teimosa\" não se fechou com 3 toques de Enter; "
                                          "fechada pela moldura"),
                           Encerrada, Encerrada}
            << 1;
        // Ok is answered normally, yet the box's own text must be logged ahead of the closing line
        // and count as one failure.
        QTest::newRow("mensagem de erro: respondida e contada")
            << Fabrica([] {
                   return caixa(QMessageBox::Critical, QStringLiteral("Erro: o laudo não pôde ser gerado"),
                                QMessageBox::Ok, QMessageBox::Ok);
               })
            << int(QMessageBox::Ok)
            << QStringList{QStringLiteral("Erro: o laudo não pôde ser gerado"), Encerrada} << 1;
        QTest::newRow("janela aberta sobre outra: a de cima primeiro") << Fabrica([] {
            auto janela = doisBotoes("btnContinuar", 1, "btnCancelar", 0, "btnContinuar");
            auto *continuar = janela->findChild<QPushButton *>(QStringLiteral("btnContinuar"));
            // Drops the handler set by doisBotoes, which would end the dialog with 1 before the
            // question is asked.
            continuar->disconnect();
            QObject::connect(continuar, &QPushButton::clicked, janela.get(), [dialogo = janela.get()] {
                auto pergunta = caixa(QMessageBox::Question, QStringLiteral("Continuar?"),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
                // The nested exec() holds up this click until the question is answered, so the
                // upper window must end first; Yes then gives 5.
                dialogo->done(pergunta->exec() == QMessageBox::Yes ? 5 : 0);
            });
            return janela;
        }) << 5 << QStringList{Encerrada, Encerrada} << 0;
    }

    void respondeCadaJanela() {
        QFETCH(Fabrica, fabrica);
        QStringList log;
        int encerramentos = 0;
        // Declared after the log and the counter, which its callbacks hold by reference, and
        // before exec(), which would otherwise wait forever.
        VigiaDeJanelasModais vigia({[&log](const QString &linha) { log << linha; },
                                    [&] {
                                        ++encerramentos;
                                    }},
                                   10, 3);
        std::unique_ptr<QDialog> janela = fabrica();
        QTEST(janela->exec(), "resultado");
        QTEST(log, "log");
        QTEST(vigia.falhas(), "falhas");
        // Once the event loop is back, the window's end is acted on.
        QTRY_COMPARE(encerramentos, log.count(Encerrada));
    }

    // A window that is not modal (a report preview, a list) is left alone.
    void janelaNaoModalIgnorada() {
        QStringList log;
        VigiaDeJanelasModais vigia({[&log](const QString &linha) { log << linha; }, {}}, 10, 3);
        auto janela =
            caixa(QMessageBox::Information, QStringLiteral("Prévia"), QMessageBox::Ok, QMessageBox::Ok);
        janela->setModal(false);
        // Unlike exec(), show() returns at once and does not make the box modal.
        janela->show();
        // Keeps the event loop running for 60 ms, so that a watcher that wrongly acted on this box
        // would have time to do it.
        QTest::qWait(60);
        QVERIFY(janela->isVisible());
        janela->hide();
        QVERIFY(log.isEmpty());
    }
};

QTEST_MAIN(TstVigiaDeJanelasModais)
#include "tst_vigiadejanelasmodais.moc"
