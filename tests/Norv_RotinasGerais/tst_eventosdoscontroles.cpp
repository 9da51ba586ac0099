/*
 * Pins down when handlers bound through Ao_Clicar, Ao_Mudar, Ao_Acionar and Ao_Esgotar run, and
 * what happens when one throws. The main table runs named steps on a fresh Janela, whose handlers
 * count their calls, and compares the counts; it separates changes made by code from those made by
 * the user. The other cases cover handlers that trigger each other, their order, and Protegido,
 * which turns an exception into a log entry and an error dialog. The error cases need the
 * temporary folder and RespostasDeDialogos in place before the handler fails, because both are
 * used during the failure or soon after.
 */
#include "Norv_RotinasGerais/ui/EventosDosControles.h"

#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleHints>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <stdexcept>

namespace {

// Clicks where the indicator of a check box or radio button stands (a click
// beyond its caption does not count).
void clicaNoIndicador(QAbstractButton *botao) {
    // The point lies 6 pixels from the left edge at half height, where the indicator is drawn in a
    // left-to-right layout. The centre of a widget stretched by the layout could fall beyond the
    // caption.
    QTest::mouseClick(botao, Qt::LeftButton, {}, QPoint(6, botao->height() / 2));
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 10); // no double click
}

// A window with one control of each kind, each handler counting its calls.
class Janela : public QWidget {
public:
    // The controls are created by the member initialisers, which run before this body even though
    // they are declared below it. Order matters here: first the layout, then the initial state,
    // and the handlers last.
    Janela() {
        auto *disposicao = new QVBoxLayout(this);
        // The layout makes the window the parent of the controls, which therefore deletes them. It
        // also makes the two radio buttons siblings, and that is what lets them exclude each
        // other.
        for (QWidget *w :
             std::initializer_list<QWidget *>{caixa, radio1, radio2, editavel, lista, edicao, botao})
            disposicao->addWidget(w);
        editavel->setEditable(true);
        // Filling an empty combo box selects its first item, so both start at "direita", index 0.
        // The steps that choose index 1 or 2 are therefore real changes.
        for (QComboBox *combo : {editavel, lista})
            combo->addItems(
                {QStringLiteral("direita"), QStringLiteral("esquerda"), QStringLiteral("bilateral")});
        radio1->setChecked(true); // the designed state raises nothing: not yet bound
        // operator[] creates a missing entry with 0 before the increment, so a handler that never
        // ran has no entry at all.
        Ao_Clicar(caixa, [this] { chamadas[QStringLiteral("caixa")]++; });
        Ao_Clicar(radio1, [this] { chamadas[QStringLiteral("radio1")]++; });
        Ao_Clicar(radio2, [this] { chamadas[QStringLiteral("radio2")]++; });
        Ao_Mudar(editavel, [this] { chamadas[QStringLiteral("editavel")]++; });
        Ao_Mudar(lista, [this] { chamadas[QStringLiteral("lista")]++; });
        Ao_Mudar(edicao, [this] { chamadas[QStringLiteral("edicao")]++; });
        Ao_Clicar(botao, [this] { chamadas[QStringLiteral("botao")]++; });
    }

    QCheckBox *caixa = new QCheckBox(QStringLiteral("caixa"));
    QRadioButton *radio1 = new QRadioButton(QStringLiteral("um"));
    QRadioButton *radio2 = new QRadioButton(QStringLiteral("dois"));
    QComboBox *editavel = new QComboBox;
    QComboBox *lista = new QComboBox;
    QLineEdit *edicao = new QLineEdit;
    QPushButton *botao = new QPushButton(QStringLiteral("botão"));
    // Counts by control name. The names are the ones used in the "esperado" column, so the two
    // must be kept in step.
    QHash<QString, int> chamadas;

    // Runs one step named in the test table.
    void executa(const QString &passo) {
        // Built on the first call and shared by later windows. The steps take the window as a
        // parameter for that reason: a captured this would still point at the first window after
        // it was destroyed.
        static const QHash<QString, std::function<void(Janela &)>> passos = {
            {QStringLiteral("marca caixa"),
             [](Janela &j) {
                 j.caixa->setChecked(true);
             }},
            {QStringLiteral("desmarca caixa"),
             [](Janela &j) {
                 j.caixa->setChecked(false);
             }},
            {QStringLiteral("clica caixa"),
             [](Janela &j) {
                 clicaNoIndicador(j.caixa);
             }},
            {QStringLiteral("espaço na caixa"),
             [](Janela &j) {
                 QTest::keyClick(j.caixa, Qt::Key_Space);
             }},
            {QStringLiteral("marca radio1"),
             [](Janela &j) {
                 j.radio1->setChecked(true);
             }},
            {QStringLiteral("marca radio2"),
             [](Janela &j) {
                 j.radio2->setChecked(true);
             }},
            {QStringLiteral("clica radio1"),
             [](Janela &j) {
                 clicaNoIndicador(j.radio1);
             }},
            {QStringLiteral("clica radio2"),
             [](Janela &j) {
                 clicaNoIndicador(j.radio2);
             }},
            {QStringLiteral("texto no editavel"),
             [](Janela &j) {
                 j.editavel->setEditText(QStringLiteral("no quadrante"));
             }},
            {QStringLiteral("Define_Texto no editavel"),
             [](Janela &j) {
                 // This text is not among the items; an editable combo box accepts it all the
                 // same, while a plain list does not (see defineTextoSemItemDeixaALista).
                 Define_Texto(j.editavel, QStringLiteral("à 1 hora"));
             }},
            {QStringLiteral("item do editavel"),
             [](Janela &j) {
                 j.editavel->setCurrentIndex(2);
             }},
            {QStringLiteral("digita no editavel"),
             [](Janela &j) {
                 // Typed into the inner line edit of the combo box, where a user's keystrokes
                 // would end up.
                 QTest::keyClicks(j.editavel->lineEdit(), QStringLiteral("ab"));
             }},
            {QStringLiteral("item da lista"),
             [](Janela &j) {
                 j.lista->setCurrentIndex(1);
             }},
            {QStringLiteral("Define_Texto na lista"),
             [](Janela &j) {
                 Define_Texto(j.lista, QStringLiteral("bilateral"));
             }},
            {QStringLiteral("seta na lista"),
             [](Janela &j) {
                 // From the initial index 0 the arrow key selects index 1, as a choice by the
                 // user.
                 QTest::keyClick(j.lista, Qt::Key_Down);
             }},
            {QStringLiteral("texto na edicao"),
             [](Janela &j) {
                 j.edicao->setText(QStringLiteral("x"));
             }},
            {QStringLiteral("mesmo texto na edicao"),
             [](Janela &j) {
                 // QLineEdit does not signal a change when the new text equals the old one.
                 j.edicao->setText(j.edicao->text());
             }},
            {QStringLiteral("digita na edicao"),
             [](Janela &j) {
                 QTest::keyClicks(j.edicao, QStringLiteral("abc"));
             }},
            {QStringLiteral("clica botao"),
             [](Janela &j) {
                 QTest::mouseClick(j.botao, Qt::LeftButton);
             }},
        };
        // An unknown name would make value() return an empty std::function, and calling that
        // throws. This check turns a misspelt step into a readable failure that shows the name.
        QVERIFY2(passos.contains(passo), qPrintable(passo));
        passos.value(passo)(*this);
    }
};

} // namespace

class TstEventosDosControles : public QObject {
    Q_OBJECT

private slots:
    // Steps run in order; then each handler has run exactly as often as said
    // ("caixa=2 radio1=0"; handlers not named ran never).
    void quandoCadaTratadorRoda_data() {
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<QString>("esperado");

        QTest::newRow("caixa marcada por código") << QStringList{"marca caixa"} << "caixa=1";
        QTest::newRow("caixa marcada e desmarcada por código")
            << QStringList{"marca caixa", "desmarca caixa"} << "caixa=2";
        // Handlers follow changes of state, not calls: four steps here contain two real changes.
        QTest::newRow("caixa marcada de novo não repete")
            << QStringList{"marca caixa", "marca caixa", "desmarca caixa", "desmarca caixa"} << "caixa=2";
        QTest::newRow("caixa clicada duas vezes") << QStringList{"clica caixa", "clica caixa"} << "caixa=2";
        QTest::newRow("caixa pelo teclado") << QStringList{"espaço na caixa"} << "caixa=1";
        // radio1 starts out checked, so checking radio2 also unchecks it. Only the button that
        // becomes checked runs its handler, hence no radio1 in the result.
        QTest::newRow("rádio marcado por código: só o que se marca")
            << QStringList{"marca radio2"} << "radio2=1";
        QTest::newRow("rádio de volta por código")
            << QStringList{"marca radio2", "marca radio1"} << "radio1=1 radio2=1";
        // Neither setting nor clicking a button that is already checked changes its state, so the
        // expected text is empty.
        QTest::newRow("rádio já marcado não repete") << QStringList{"marca radio1", "clica radio1"} << "";
        QTest::newRow("rádio clicado") << QStringList{"clica radio2", "clica radio1"} << "radio1=1 radio2=1";
        // Changes by code stay silent on combo boxes, both for free text and for a chosen item. A
        // line edit behaves differently: see the "edição por código" row, where setting the text
        // counts.
        QTest::newRow("texto do combo editável por código")
            << QStringList{"texto no editavel", "Define_Texto no editavel", "item do editavel"} << "";
        // One call per character typed: "ab" gives 2, just as "abc" in the line edit gives 3.
        QTest::newRow("combo editável digitado") << QStringList{"digita no editavel"} << "editavel=2";
        QTest::newRow("lista escolhida por código")
            << QStringList{"item da lista", "Define_Texto na lista"} << "";
        QTest::newRow("lista escolhida pelo teclado") << QStringList{"seta na lista"} << "lista=1";
        QTest::newRow("edição por código")
            << QStringList{"texto na edicao", "mesmo texto na edicao"} << "edicao=1";
        QTest::newRow("edição digitada") << QStringList{"digita na edicao"} << "edicao=3";
        QTest::newRow("botão") << QStringList{"clica botao"} << "botao=1";
    }
    void quandoCadaTratadorRoda() {
        QFETCH(QStringList, passos);
        QFETCH(QString, esperado);
        Janela janela;
        janela.show();
        // Simulated clicks and keys need a window that is really shown, so the steps wait for it.
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        for (const QString &passo : passos)
            janela.executa(passo);
        QStringList obtido;
        // QHash iterates in no defined order, so this list and the expected one are both sorted
        // before they are compared.
        for (auto it = janela.chamadas.cbegin(); it != janela.chamadas.cend(); ++it)
            if (it.value() != 0)
                obtido.append(it.key() + QLatin1Char('=') + QString::number(it.value()));
        obtido.sort();
        // Skipping empty parts turns an empty expectation into an empty list. Otherwise it would
        // hold one empty string and not match a run without calls.
        QStringList esperados = esperado.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        esperados.sort();
        QCOMPARE(obtido, esperados);
    }

    void defineTextoSemItemDeixaALista() {
        QComboBox lista;
        lista.addItems({QStringLiteral("1"), QStringLiteral("2")});
        lista.setCurrentIndex(1);
        // "3" is not in the list, so the selection stays at "2" and is not cleared. The later call
        // with "1", which exists, does move it.
        Define_Texto(&lista, QStringLiteral("3"));
        QCOMPARE(lista.currentText(), QStringLiteral("2"));
        Define_Texto(&lista, QStringLiteral("1"));
        QCOMPARE(lista.currentText(), QStringLiteral("1"));
    }

    // An interlock: checking one box unchecks the other from code, whose own
    // handler then runs inside the first one's, before it goes on.
    void cascataDeTratadores() {
        QCheckBox ilhota, cisto;
        QStringList ordem;
        // The test on isChecked() ends the cascade: the handler that runs because its box was
        // unchecked changes nothing further.
        Ao_Clicar(&ilhota, [&] {
            ordem.append(QStringLiteral("ilhota ") + (ilhota.isChecked() ? "marcada" : "desmarcada"));
            if (ilhota.isChecked())
                cisto.setChecked(false);
            ordem.append(QStringLiteral("fim ilhota"));
        });
        Ao_Clicar(&cisto, [&] {
            ordem.append(QStringLiteral("cisto ") + (cisto.isChecked() ? "marcado" : "desmarcado"));
            if (cisto.isChecked())
                ilhota.setChecked(false);
            ordem.append(QStringLiteral("fim cisto"));
        });
        cisto.setChecked(true);
        // Checking cisto has already logged two entries. Clearing them leaves the list with what
        // the next line causes.
        ordem.clear();
        ilhota.setChecked(true);
        // "cisto desmarcado" and "fim cisto" stand between the two ilhota entries, which shows a
        // direct, nested call and not a queued one. The outer parentheses keep the commas of the
        // braces from splitting the macro's arguments.
        QCOMPARE(ordem, (QStringList{"ilhota marcada", "cisto desmarcado", "fim cisto", "fim ilhota"}));
        QVERIFY(ilhota.isChecked());
        QVERIFY(!cisto.isChecked());
    }

    // A handler that throws, bound through each binder: the error goes to
    // the log and to one error dialog ("Erro: " and the message), nothing
    // reaches the event loop, and the next handler of the control still runs.
    void tratadorComErro_data() {
        QTest::addColumn<QString>("ligacao");
        // The names select an entry of ligaEDispara below, so both lists must use the same
        // spelling. fromUtf8 preserves the accents.
        for (const char *ligacao : {"caixa", "rádio", "botão", "edição", "combo", "comando", "temporizador"})
            QTest::newRow(ligacao) << QString::fromUtf8(ligacao);
    }
    void tratadorComErro() {
        QFETCH(QString, ligacao);
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        // Declared before the controls, so the log folder and the dialog recorder are ready when a
        // handler fails and are destroyed after the controls.
        PastaDeConfiguracoesTemporaria pasta;
        RespostasDeDialogos respostas;
        QCheckBox caixa;
        QRadioButton radio;
        QPushButton botao;
        QLineEdit edicao;
        QComboBox combo;
        combo.addItems({QStringLiteral("a"), QStringLiteral("b")});
        QAction comando;
        QTimer temporizador;
        // A repeating timer with interval 0 would fire again as long as events are processed, and
        // the counts expected below would not hold.
        temporizador.setSingleShot(true);
        int seguinte = 0;
        const auto falha = [] {
            throw std::runtime_error("o arquivo sumiu");
        };
        // Bound after the failing handler in each entry below, so its count reaches 1 only if the
        // exception did not stop the remaining handlers.
        const auto conta = [&seguinte] {
            ++seguinte;
        };
        // The entries capture the locals by reference and nothing is bound while the table is
        // built. Just the chosen entry runs, so the other controls stay without handlers.
        const QHash<QString, std::function<void()>> ligaEDispara = {
            {QStringLiteral("caixa"),
             [&] {
                 Ao_Clicar(&caixa, falha);
                 Ao_Clicar(&caixa, conta);
                 caixa.setChecked(true);
             }},
            {QStringLiteral("rádio"),
             [&] {
                 Ao_Clicar(&radio, falha);
                 Ao_Clicar(&radio, conta);
                 radio.setChecked(true);
             }},
            {QStringLiteral("botão"),
             [&] {
                 Ao_Clicar(&botao, falha);
                 Ao_Clicar(&botao, conta);
                 botao.click();
             }},
            {QStringLiteral("edição"),
             [&] {
                 Ao_Mudar(&edicao, falha);
                 Ao_Mudar(&edicao, conta);
                 edicao.setText(QStringLiteral("x"));
             }},
            {QStringLiteral("combo"),
             [&] {
                 Ao_Mudar(&combo, falha);
                 Ao_Mudar(&combo, conta);
                 // Emits the signal Qt reserves for a choice by the user; setCurrentIndex would
                 // not raise it.
                 emit combo.activated(1);
             }},
            {QStringLiteral("comando"),
             [&] {
                 Ao_Acionar(&comando, falha);
                 Ao_Acionar(&comando, conta);
                 comando.trigger();
             }},
            {QStringLiteral("temporizador"),
             [&] {
                 Ao_Esgotar(&temporizador, falha);
                 Ao_Esgotar(&temporizador, conta);
                 temporizador.start(0);
                 // The timer fires only once control returns to the event loop, which this macro
                 // runs while it waits. The other entries raise their signal directly and need no
                 // waiting.
                 QTRY_COMPARE(seguinte, 1);
             }},
        };
        ligaEDispara.value(ligacao)();
        QCOMPARE(seguinte, 1);
        // Comparing the whole list also proves that the error was shown once and not repeated for
        // the second handler.
        QCOMPARE(respostas.mensagens(), QStringList{QStringLiteral("Erro: o arquivo sumiu")});
        QCOMPARE(respostas.pedidos().at(0).tipo, TipoDeDialogo::Erro);
        QVERIFY(QString::fromUtf8(leArquivo(pasta.arquivo(QStringLiteral("SOLVAN_LOG.LOG"))))
                    .contains(QStringLiteral("Erro: o arquivo sumiu")));
    }

    // Inside a paint the dialog waits for the event to end.
    void erroMostradoAposOEvento() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        PastaDeConfiguracoesTemporaria pasta;
        RespostasDeDialogos respostas;
        // Protegido reports the outcome as a bool: false after an exception, which it does not
        // pass on, and true when the function completes, as the last line of this case checks.
        QVERIFY(!Protegido([] { throw std::runtime_error("sem tinta"); }, ExibicaoDoErro::AposOEvento));
        // Still empty at this point, because the dialog is postponed until events are processed.
        // The QTRY_COMPARE that follows runs the event loop and lets it appear.
        QVERIFY(respostas.pedidos().isEmpty());
        QTRY_COMPARE(respostas.mensagens(), QStringList{QStringLiteral("Erro: sem tinta")});
        QVERIFY(Protegido([] {}));
    }

    void tratadoresNaOrdemEmQueForamLigados() {
        QRadioButton radio;
        QStringList ordem;
        Ao_Clicar(&radio, [&] { ordem.append(QStringLiteral("primeiro")); });
        Ao_Clicar(&radio, [&] { ordem.append(QStringLiteral("segundo")); });
        // A single state change runs both handlers, so a later binding adds to the earlier one and
        // does not replace it.
        radio.setChecked(true);
        QCOMPARE(ordem, (QStringList{"primeiro", "segundo"}));
    }
};

// Creates the QApplication that the widgets, the timers and the postponed dialogs depend on.
QTEST_MAIN(TstEventosDosControles)
#include "tst_eventosdoscontroles.moc"
