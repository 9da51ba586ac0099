/*
 * Shows the program's message boxes, folder picker and modal forms, or lets an installed responder
 * answer in their place. The message helpers fill a PedidoDeDialogo and pass it to Exibe_Mensagem,
 * which turns the chosen button back into a result number. BrowseDialog and Executa_Modal consult
 * the responder themselves, since one needs a folder back and the other has to set the form's
 * result. The responder is the one piece of shared state, and it is consulted before anything is
 * put on the screen.
 */
#include "Norv_RotinasGerais/ui/Dialogos.h"

#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include <cstdio>

namespace {

// Empty means dialogs are really shown. It has no lock, so it relies on the main-thread rule.
RespondedorDeDialogos respondedor;

// Without a widget application (or off the main thread) nothing can be
// shown: the message goes to the standard error stream and the answer is
// "closed", which every caller takes as no.
bool podeMostrar(const PedidoDeDialogo &pedido) {
    const auto *aplicativo = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (aplicativo && QThread::currentThread() == aplicativo->thread())
        return true;
    std::fprintf(stderr, "%s\n%s\n", qUtf8Printable(pedido.titulo), qUtf8Printable(pedido.mensagem));
    return false;
}

// Messages are written with Windows line breaks (CR LF, sometimes LF CR).
QString quebrasDeLinha(QString texto) {
    // Pairs are replaced before lone carriage returns; the other way round, one CR LF would become
    // two line breaks.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

QMessageBox::Icon icone(TipoDeDialogo tipo) {
    switch (tipo) {
    case TipoDeDialogo::Aviso:
        return QMessageBox::Warning;
    case TipoDeDialogo::Erro:
        return QMessageBox::Critical;
    case TipoDeDialogo::Pergunta:
        return QMessageBox::Question;
    default:
        return QMessageBox::Information;
    }
}

// Tells a window closed through its frame apart from Escape, which chooses
// the escape button.
class CaixaDeMensagem : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool fechadaPelaMoldura = false;

protected:
    // The base class records the escape button as the one clicked when the window is closed, so
    // without this flag closing a "Sim"/"Não" question would read as mrNo instead of mrCancel.
    void closeEvent(QCloseEvent *evento) override {
        fechadaPelaMoldura = true;
        QMessageBox::closeEvent(evento);
    }
};

// botaoPadrao keeps its default of 0, so Enter chooses the only button.
PedidoDeDialogo pedidoDeUmBotao(TipoDeDialogo tipo, const QString &mensagem, const QString &titulo,
                                const QString &botao) {
    PedidoDeDialogo pedido;
    pedido.tipo = tipo;
    pedido.mensagem = mensagem;
    pedido.titulo = titulo;
    pedido.botoes = {botao};
    pedido.resultados = {mrOk};
    return pedido;
}

QString tituloPadrao(TipoDeDialogo tipo) {
    switch (tipo) {
    case TipoDeDialogo::Aviso:
        return QStringLiteral("Aviso");
    case TipoDeDialogo::Erro:
        return QStringLiteral("Erro");
    case TipoDeDialogo::Pergunta:
        return QStringLiteral("Confirmação");
    default:
        return QStringLiteral("Informação");
    }
}

// The ordinary pointer over a dialog shown while a step shows the busy
// cursor (CursorDeEspera.h): the dialog waits for the user, not the user for
// the program.
class PonteiroDoDialogo {
public:
    // Qt keeps override cursors on a stack: the arrow is pushed only over an existing one, and the
    // destructor pops just that arrow, bringing the busy cursor back. ativo_ remembers the choice,
    // so a push and its pop stay paired.
    PonteiroDoDialogo() : ativo_(QGuiApplication::overrideCursor() != nullptr) {
        if (ativo_)
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~PonteiroDoDialogo() {
        if (ativo_)
            QGuiApplication::restoreOverrideCursor();
    }
    PonteiroDoDialogo(const PonteiroDoDialogo &) = delete;
    PonteiroDoDialogo &operator=(const PonteiroDoDialogo &) = delete;

private:
    bool ativo_;
};

} // namespace

// Handing back the previous responder lets a caller put it back afterwards.
RespondedorDeDialogos Define_Respondedor_de_Dialogos(RespondedorDeDialogos novo) {
    return std::exchange(respondedor, std::move(novo));
}

int Exibe_Mensagem(const PedidoDeDialogo &pedido) {
    // Asked before podeMostrar, so a responder also works without a widget application.
    if (respondedor)
        return respondedor(pedido).resultado;
    if (!podeMostrar(pedido))
        return mrCancel;
    CaixaDeMensagem caixa(icone(pedido.tipo), pedido.titulo, quebrasDeLinha(pedido.mensagem),
                          QMessageBox::NoButton, QApplication::activeWindow());
    // Plain text keeps Qt from taking a message that contains tags for rich text.
    caixa.setTextFormat(Qt::PlainText);
    QList<QPushButton *> botoes;
    for (qsizetype i = 0; i < pedido.botoes.size(); ++i) {
        // A button without a matching entry in resultados counts as mrOk.
        const int resultado = pedido.resultados.value(i, mrOk);
        // The role guides where the platform places the button and how it treats it; the returned
        // result does not come from it.
        const auto papel = resultado == mrYes      ? QMessageBox::YesRole
                           : resultado == mrNo     ? QMessageBox::NoRole
                           : resultado == mrCancel ? QMessageBox::RejectRole
                                                   : QMessageBox::AcceptRole;
        // Appended in the order of pedido.botoes, so an index in this list is also an index in
        // resultados, however the platform arranges the buttons. If several buttons give mrNo or
        // mrCancel, the last one added becomes the escape button.
        botoes.append(caixa.addButton(pedido.botoes.at(i), papel));
        // Escape means no (or cancel); the window frame still gives mrCancel.
        if (resultado == mrNo || resultado == mrCancel)
            caixa.setEscapeButton(botoes.back());
    }
    // An index out of range leaves the choice of default button to QMessageBox.
    if (pedido.botaoPadrao >= 0 && pedido.botaoPadrao < botoes.size())
        caixa.setDefaultButton(botoes.at(pedido.botaoPadrao));
    {
        const PonteiroDoDialogo ponteiro;
        caixa.exec();
    }
    // With "Sim" and "Não", clicking "Não" gives index 1 and so mrNo (7). The frame flag is tested
    // first because a button is recorded as clicked even then.
    const qsizetype escolhido = botoes.indexOf(qobject_cast<QPushButton *>(caixa.clickedButton()));
    if (caixa.fechadaPelaMoldura || escolhido < 0)
        return mrCancel;
    return pedido.resultados.value(escolhido, mrOk);
}

int Exibir_Mensagem_Popup_mbYesNo(const QString &Mensagem, const QString &Titulo, BotaoPadrao padrao) {
    PedidoDeDialogo pedido;
    pedido.tipo = TipoDeDialogo::Pergunta;
    pedido.mensagem = Mensagem;
    pedido.titulo = Titulo;
    pedido.botoes = {QStringLiteral("Sim"), QStringLiteral("Não")};
    pedido.resultados = {mrYes, mrNo};
    // The indexes follow the order of the captions above: 0 is "Sim", 1 is "Não".
    pedido.botaoPadrao = padrao == BotaoPadrao::Sim ? 0 : 1;
    return Exibe_Mensagem(pedido);
}

void Exibir_Mensagem_Popup_mbClose(const QString &Mensagem, const QString &Titulo) {
    Exibe_Mensagem(pedidoDeUmBotao(TipoDeDialogo::Informacao, Mensagem, Titulo, QStringLiteral("Fechar")));
}

bool Usuario_quer_Reinicializar_Formulario() {
    return Exibir_Mensagem_Popup_mbYesNo(
               QStringLiteral("Limpar os dados do formulário?\r\n(ENTER = sim / ESC = não)"),
               QStringLiteral("Solvan"), BotaoPadrao::Sim) == mrYes;
}

void Mostra_Mensagem(const QString &Mensagem, TipoDeDialogo tipo, const QString &Titulo) {
    Exibe_Mensagem(pedidoDeUmBotao(tipo, Mensagem, Titulo.isEmpty() ? tituloPadrao(tipo) : Titulo,
                                   QStringLiteral("OK")));
}

QString BrowseDialog(const QString &Titulo, const QString &pastaInicial) {
    PedidoDeDialogo pedido;
    pedido.tipo = TipoDeDialogo::Pasta;
    pedido.titulo = Titulo;
    pedido.pastaInicial = pastaInicial;
    pedido.botoes = {QStringLiteral("OK"), QStringLiteral("Cancelar")};
    pedido.resultados = {mrOk, mrCancel};
    if (respondedor) {
        const RespostaDeDialogo resposta = respondedor(pedido);
        // A folder given along with any result other than mrOk is dropped, so the caller sees a
        // cancelled picker.
        return resposta.resultado == mrOk ? resposta.pasta : QString();
    }
    if (!podeMostrar(pedido))
        return {};
    const PonteiroDoDialogo ponteiro;
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), Titulo, pastaInicial,
                                             QFileDialog::ShowDirsOnly);
}

int Executa_Modal(QDialog &dialogo) {
    if (respondedor) {
        PedidoDeDialogo pedido;
        pedido.tipo = TipoDeDialogo::Formulario;
        pedido.titulo = dialogo.windowTitle();
        pedido.formulario = &dialogo;
        const int resultado = respondedor(pedido).resultado;
        // Stored in the form as well, so code that reads dialogo.result() agrees with the returned
        // value.
        dialogo.setResult(resultado);
        return resultado;
    }
    const PonteiroDoDialogo ponteiro;
    return dialogo.exec();
}

void Mostra_Avisos_de_Pasta_Inexistente(const QString &aviso, const QString &informacao) {
    Mostra_Mensagem(aviso, TipoDeDialogo::Aviso);
    if (!informacao.isEmpty())
        Mostra_Mensagem(informacao, TipoDeDialogo::Informacao);
}

void Registra_Avisos_de_Pasta_Inexistente() {
    Define_Aviso_de_Pasta_Inexistente(Mostra_Avisos_de_Pasta_Inexistente);
}

// The reason is trimmed first, so blanks alone count as none, and a full stop is added only when
// missing: "disco cheio" and "disco cheio." both end in "Motivo: disco cheio."
QString Motivo_da_Falha(const QString &motivo) {
    const QString texto = motivo.trimmed();
    if (texto.isEmpty())
        return {};
    return QStringLiteral("\n\nMotivo: ") + texto + (texto.endsWith(u'.') ? QString() : QStringLiteral("."));
}
