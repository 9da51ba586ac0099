/*
 * Tests the message boxes, the modal form and folder helpers, and some helpers for controls and
 * the mouse. Many cases create a RespostasDeDialogos first: while it lives, dialog requests are
 * recorded and answered by the test instead of waiting for a user. The caixaDeVerdade cases leave
 * it out and let the real QMessageBox open, driving it from a timer that fires inside the box's
 * own event loop. The remaining cases act on live widgets with simulated keys and clicks, or on
 * the system pointer.
 */
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/ui/Controles.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "comum/RespostasDeDialogos.h"

#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

// Runs `acao` on the first modal message box shown while `exibe` runs.
void comACaixaAberta(const std::function<void(QMessageBox *)> &acao, const std::function<void()> &exibe) {
    // A modal box blocks the caller inside exibe(), so the action cannot simply follow that call.
    // The timer keeps firing in the nested event loop of the box and polls every 10 ms until one
    // is active.
    QTimer espera;
    espera.setInterval(10);
    bool feito = false;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        if (auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); caixa && !feito) {
            // Set before the action runs, because simulated keys can process events and let the
            // timer fire again for the same box.
            feito = true;
            acao(caixa);
            if (caixa->isVisible()) // a failed check left it open: do not wait on it
                caixa->close();
        }
    });
    espera.start();
    exibe();
    // Fails when no message box appeared. QVERIFY returns from this helper alone, so the calling
    // test continues and needs its own check of the outcome.
    QVERIFY(feito);
}

// Returns the captions as the user reads them, so the Portuguese texts are checked and not just
// the identity of the buttons.
QStringList textosDosBotoes(const QMessageBox *caixa) {
    QStringList textos;
    for (const QAbstractButton *botao : caixa->buttons())
        textos.append(botao->text());
    return textos;
}

} // namespace

// Tests that use RespostasDeDialogos keep it as a local, so queued answers and recorded requests
// start empty in each of them.
class TstDialogos : public QObject {
    Q_OBJECT

private slots:
    void perguntaSimNao_data() {
        QTest::addColumn<bool>("padraoSim");
        QTest::addColumn<int>("resposta");
        QTest::newRow("sim, padrao sim") << true << mrYes;
        QTest::newRow("nao, padrao nao") << false << mrNo;
        // The box offers just Sim and Não, yet closing it gives a third result, which callers must
        // be ready to receive.
        QTest::newRow("fechada pela moldura") << false << mrCancel;
    }
    void perguntaSimNao() {
        QFETCH(bool, padraoSim);
        QFETCH(int, resposta);
        RespostasDeDialogos respostas;
        // The answer has to be queued before the call, since the question is answered inside it.
        respostas.responde(resposta);
        QCOMPARE(Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Gravar as alterações efetuadas?"),
                                               QStringLiteral("Confirmação"),
                                               padraoSim ? BotaoPadrao::Sim : BotaoPadrao::Nao),
                 resposta);
        // Guards the at(0) below and shows that one call asks exactly one question.
        QCOMPARE(respostas.pedidos().size(), 1);
        const PedidoDeDialogo &pedido = respostas.pedidos().at(0);
        QCOMPARE(pedido.tipo, TipoDeDialogo::Pergunta);
        QCOMPARE(pedido.titulo, QStringLiteral("Confirmação"));
        QCOMPARE(pedido.mensagem, QStringLiteral("Gravar as alterações efetuadas?"));
        QCOMPARE(pedido.botoes, QStringList({"Sim", "Não"}));
        // Runs parallel to the captions: Sim yields 6 and Não yields 7.
        QCOMPARE(pedido.resultados, QList<int>({6, 7}));
        // An index into the button list, not a result code: 0 is Sim and 1 is Não.
        QCOMPARE(pedido.botaoPadrao, padraoSim ? 0 : 1);
    }

    void limparFormulario_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("limpa");
        QTest::newRow("sim") << mrYes << true;
        QTest::newRow("nao") << mrNo << false;
        // Only an explicit yes clears the form; closing the box keeps the data, just as no does.
        QTest::newRow("fechada") << mrCancel << false;
    }
    void limparFormulario() {
        QFETCH(int, resposta);
        QFETCH(bool, limpa);
        RespostasDeDialogos respostas;
        respostas.responde(resposta);
        QCOMPARE(Usuario_quer_Reinicializar_Formulario(), limpa);
        const PedidoDeDialogo &pedido = respostas.pedidos().at(0);
        QCOMPARE(pedido.mensagem,
                 QStringLiteral("Limpar os dados do formulário?\r\n(ENTER = sim / ESC = não)"));
        QCOMPARE(pedido.titulo, QStringLiteral("Solvan"));
        // Index 0 is the yes button, which is what makes the "ENTER = sim" promised in the message
        // true.
        QCOMPARE(pedido.botaoPadrao, 0);
    }

    void mensagensDeUmBotao_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("tituloMostrado");
        // An empty title is replaced by one derived from the kind of message, while the last row
        // shows that a given title wins. The kind travels as an int, which needs no metatype
        // declaration for the enum.
        QTest::newRow("informacao") << int(TipoDeDialogo::Informacao) << ""
                                    << "Informação";
        QTest::newRow("aviso") << int(TipoDeDialogo::Aviso) << ""
                               << "Aviso";
        QTest::newRow("erro") << int(TipoDeDialogo::Erro) << ""
                              << "Erro";
        QTest::newRow("titulo proprio") << int(TipoDeDialogo::Aviso) << "Solvan"
                                        << "Solvan";
    }
    void mensagensDeUmBotao() {
        QFETCH(int, tipo);
        QFETCH(QString, titulo);
        QFETCH(QString, tituloMostrado);
        RespostasDeDialogos respostas;
        // No answer is queued here: with a single button there is nothing to choose, and the
        // recorder lets the call return.
        Mostra_Mensagem(QStringLiteral("Arquivo gravado com sucesso."), TipoDeDialogo(tipo), titulo);
        const PedidoDeDialogo &pedido = respostas.pedidos().at(0);
        QCOMPARE(int(pedido.tipo), tipo);
        QCOMPARE(pedido.titulo, tituloMostrado);
        QCOMPARE(pedido.botoes, QStringList{"OK"});
    }

    void mensagemComFechar() {
        RespostasDeDialogos respostas;
        Exibir_Mensagem_Popup_mbClose(QStringLiteral("Possíveis soluções para o problema:"),
                                      QStringLiteral("Solvan"));
        const PedidoDeDialogo &pedido = respostas.pedidos().at(0);
        QCOMPARE(pedido.tipo, TipoDeDialogo::Informacao);
        // Differs from Mostra_Mensagem in its caption, "Fechar" instead of "OK"; the kind recorded
        // is still information.
        QCOMPARE(pedido.botoes, QStringList{"Fechar"});
        QCOMPARE(pedido.botaoPadrao, 0);
    }

    void escolhaDePasta() {
        RespostasDeDialogos respostas;
        // Answers are used up in the order queued: the first call gets the folder and the second
        // gets the empty string, which stands for a cancelled choice.
        respostas.escolhePasta(QStringLiteral("/mnt/laudos")).escolhePasta(QString());
        QCOMPARE(BrowseDialog(QStringLiteral("Escolha o local:")), QStringLiteral("/mnt/laudos"));
        QCOMPARE(BrowseDialog(QStringLiteral("Escolha o local:")), QString());
        QCOMPARE(respostas.pedidos().at(0).tipo, TipoDeDialogo::Pasta);
        QCOMPARE(respostas.pedidos().at(0).titulo, QStringLiteral("Escolha o local:"));
    }

    void formularioModal() {
        RespostasDeDialogos respostas;
        // The answer can be a function. It runs during Executa_Modal with the form at hand, plays
        // the user by filling the field, and then returns the result code. The line edit is
        // created further down, which works because findChild is evaluated only when the form is
        // executed.
        respostas.responde([](const PedidoDeDialogo &pedido) {
            pedido.formulario->findChild<QLineEdit *>()->setText(QStringLiteral("Fulano"));
            return RespostaDeDialogo{QDialog::Accepted, {}};
        });
        QDialog dialogo;
        dialogo.setWindowTitle(QStringLiteral("Solvan - Identificação do laudo"));
        auto *edicao = new QLineEdit(&dialogo);
        QCOMPARE(Executa_Modal(dialogo), int(QDialog::Accepted));
        // The code is expected both as the return value and in the dialog itself, since callers
        // may read either.
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
        QCOMPARE(edicao->text(), QStringLiteral("Fulano"));
        QCOMPARE(respostas.pedidos().at(0).titulo, QStringLiteral("Solvan - Identificação do laudo"));
    }

    void avisosDePastaInexistente() {
        RespostasDeDialogos respostas;
        Mostra_Avisos_de_Pasta_Inexistente(Mensagem_Pasta_de_Configuracoes_Inexistente,
                                           Mensagem_Aplicativo_Sera_Encerrado);
        // Two separate boxes in a fixed order: first the warning with the problem, then the notice
        // that the application will close.
        QCOMPARE(respostas.pedidos().size(), 2);
        QCOMPARE(respostas.pedidos().at(0).tipo, TipoDeDialogo::Aviso);
        QCOMPARE(respostas.pedidos().at(0).mensagem,
                 QStringLiteral("Não foi possível localizar/acessar a pasta de configurações.\r\n"
                                "Reinstale o aplicativo para tentar corrigir esse problema."));
        QCOMPARE(respostas.pedidos().at(0).botoes, QStringList{"OK"});
        QCOMPARE(respostas.pedidos().at(1).tipo, TipoDeDialogo::Informacao);
        QCOMPARE(respostas.pedidos().at(1).mensagem, QStringLiteral("O aplicativo será encerrado agora."));
    }

    // The real box, shown offscreen and answered from the keyboard or the
    // window frame.
    void caixaDeVerdade_data() {
        QTest::addColumn<bool>("padraoSim");
        QTest::addColumn<int>("acao"); // key, or 0 to close the window
        QTest::addColumn<int>("resultado");
        // Enter follows the default button, so the same key gives yes or no depending on
        // padraoSim.
        QTest::newRow("enter no padrao sim") << true << int(Qt::Key_Return) << mrYes;
        QTest::newRow("enter no padrao nao") << false << int(Qt::Key_Return) << mrNo;
        // Escape means no even when the default is yes, whereas closing the window gives mrCancel.
        // The two must stay distinct, although QMessageBox by itself treats a close like its
        // escape button.
        QTest::newRow("escape") << true << int(Qt::Key_Escape) << mrNo;
        QTest::newRow("moldura") << true << 0 << mrCancel;
    }
    void caixaDeVerdade() {
        QFETCH(bool, padraoSim);
        QFETCH(int, acao);
        QFETCH(int, resultado);
        // A value that is none of the expected results, so a call that never assigned it is
        // noticed.
        int obtido = -1;
        comACaixaAberta(
            [&](QMessageBox *caixa) {
                // A failing check in this lambda leaves just the lambda; comACaixaAberta then
                // closes the box so that the run does not hang.
                QCOMPARE(caixa->windowTitle(), QStringLiteral("Confirmação"));
                // The text is passed with \r\n and shown with \n alone, so the carriage return
                // must be removed on the way.
                QCOMPARE(caixa->text(), QStringLiteral("Linha 1\nLinha 2"));
                QCOMPARE(caixa->icon(), QMessageBox::Question);
                QCOMPARE(textosDosBotoes(caixa), QStringList({"Sim", "Não"}));
                // Checked before it is dereferenced in the next comparison.
                QVERIFY(caixa->defaultButton());
                QCOMPARE(caixa->defaultButton()->text(),
                         padraoSim ? QStringLiteral("Sim") : QStringLiteral("Não"));
                if (acao)
                    QTest::keyClick(caixa, Qt::Key(acao));
                else
                    caixa->close();
            },
            [&] {
                obtido = Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Linha 1\r\nLinha 2"),
                                                       QStringLiteral("Confirmação"),
                                                       padraoSim ? BotaoPadrao::Sim : BotaoPadrao::Nao);
            });
        QCOMPARE(obtido, resultado);
    }

    void caixaDeVerdadeComFechar() {
        comACaixaAberta(
            [](QMessageBox *caixa) {
                QCOMPARE(textosDosBotoes(caixa), QStringList{"Fechar"});
                QCOMPARE(caixa->defaultButton()->text(), QStringLiteral("Fechar"));
                QCOMPARE(caixa->icon(), QMessageBox::Information);
                // Qt guesses the text format by default and would render the tags as bold. Plain
                // text shows messages literally, whatever characters they contain.
                QCOMPARE(caixa->textFormat(), Qt::PlainText);
                QTest::keyClick(caixa, Qt::Key_Return);
            },
            [] {
                Exibir_Mensagem_Popup_mbClose(QStringLiteral("<b>não é HTML</b>"), QStringLiteral("Solvan"));
            });
    }

    // Follows one box through three situations: a click that checks it, a click that would uncheck
    // it, and an uncheck made by code.
    void opcaoNormalNaoSeDesmarca() {
        RespostasDeDialogos respostas;
        QWidget janela;
        auto *normal = new QCheckBox(QStringLiteral("Mamas normais"), &janela);
        Protege_Opcao_Normal(normal);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QSignalSpy cliques(normal, &QAbstractButton::clicked);

        QTest::mouseClick(normal, Qt::LeftButton);
        QVERIFY(normal->isChecked());
        QCOMPARE(respostas.pedidos().size(), 0);

        QTest::mouseClick(normal, Qt::LeftButton);
        // The second click is refused with a message and the box stays checked. The click count
        // remains 1, so handlers connected to clicked() do not run for the refused click.
        QVERIFY(normal->isChecked());
        QCOMPARE(respostas.mensagens(), QStringList{Mensagem_Opcao_Normal_Nao_Se_Desmarca});
        QCOMPARE(cliques.size(), 1);

        // Code may still uncheck the box. For an unchecked box the function has nothing to
        // prevent, so it returns false, and the number of dialogs stays at one.
        normal->setChecked(false);
        QVERIFY(!Impede_Desmarcacao_de_CheckBox_Normal(normal));
        QCOMPARE(respostas.pedidos().size(), 1);
    }

    void zeroSelecionadoAoApagar_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("selecionado");
        // Deleting the "1" of "10" leaves "0", which is then selected so that the next digit
        // replaces it. "10,5" leaves "0,5", which is not zero and stays unselected.
        QTest::newRow("backspace no 1 de 10") << "10" << 1 << int(Qt::Key_Backspace) << "0";
        QTest::newRow("delete no 1 de 10") << "10" << 0 << int(Qt::Key_Delete) << "0";
        QTest::newRow("sobra 0,5") << "10,5" << 1 << int(Qt::Key_Backspace) << "";
        // Zero is recognised with a decimal comma as well as with a point, and the whole text is
        // selected, not just the first digit.
        QTest::newRow("sobra 0,0") << "10,0" << 1 << int(Qt::Key_Backspace) << "0,0";
        QTest::newRow("sobra 0.0") << "10.0" << 1 << int(Qt::Key_Backspace) << "0.0";
        // The text is zero, but an arrow key deletes nothing, so the cursor must move without a
        // selection appearing.
        QTest::newRow("outra tecla") << "0" << 1 << int(Qt::Key_Left) << "";
    }
    void zeroSelecionadoAoApagar() {
        QFETCH(QString, texto);
        QFETCH(int, cursor);
        QFETCH(int, tecla);
        QFETCH(QString, selecionado);
        QLineEdit campo(texto);
        campo.setCursorPosition(cursor);
        // The key is delivered first because the function judges the text left after the deletion;
        // with "10" it has to see "0".
        QTest::keyPress(&campo, Qt::Key(tecla));
        Seleciona_Texto_dos_Controles_Numericos_Zerados(&campo, tecla);
        QCOMPARE(campo.selectedText(), selecionado);
    }

    void zeroSelecionadoNoCampoNumerico() {
        QDoubleSpinBox campo;
        // Fixes the decimal comma whatever the locale of the machine. With one decimal place, the
        // value reads "10,0".
        campo.setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        campo.setDecimals(1);
        campo.setValue(10.0);
        Seleciona_Zeros_ao_Apagar(&campo);
        campo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&campo));
        // QDoubleSpinBox does not expose its editor publicly, so it is looked up as a child in
        // order to place the cursor and read the selection.
        auto *edicao = campo.findChild<QLineEdit *>();
        edicao->setCursorPosition(1);
        QTest::keyClick(&campo, Qt::Key_Backspace);
        QCOMPARE(campo.text(), QStringLiteral("0,0"));
        QCOMPARE(edicao->selectedText(), QStringLiteral("0,0"));
        // The digit replaces the selected "0,0" and gives "5". Without the selection it would be
        // inserted in front of the zero and give "50,0".
        QTest::keyClick(&campo, Qt::Key_5);
        QCOMPARE(campo.text(), QStringLiteral("5"));
    }

    void movimentoDoMouse() {
        const QPoint inicio = QCursor::pos();
        // Moving to the current position must leave the pointer where it is. The second move uses
        // unequal offsets of opposite sign, so swapped or mirrored axes would show.
        Move_Mouse_Para_Posicao(inicio.x(), inicio.y());
        QCOMPARE(QCursor::pos(), inicio);
        const QPoint alvo = inicio + QPoint(7, -3);
        Move_Mouse_Para_Posicao(alvo.x(), alvo.y());
        QCOMPARE(QCursor::pos(), alvo);
    }

    void cliqueDoMouse() {
        QPushButton botao(QStringLiteral("Gerar laudo"));
        botao.resize(120, 40);
        botao.show();
        QVERIFY(QTest::qWaitForWindowExposed(&botao));
        QSignalSpy cliques(&botao, &QPushButton::clicked);
        // Both helpers work in screen coordinates, so the centre of the button has to be mapped
        // from its own. LeftMouseClick takes no position and clicks wherever the pointer is, hence
        // the move before it.
        const QPoint centro = botao.mapToGlobal(botao.rect().center());
        Move_Mouse_Para_Posicao(centro.x(), centro.y());
        LeftMouseClick();
        // Checked without waiting, so the click has to be delivered before LeftMouseClick returns.
        QCOMPARE(cliques.size(), 1);
    }
};

// Widgets need a full QApplication, which this main creates, unlike the guiless variant.
QTEST_MAIN(TstDialogos)
#include "tst_dialogos.moc"
