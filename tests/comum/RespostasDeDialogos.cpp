/*
 * Installs itself as the program's dialog responder and puts the earlier one back at the end. Each
 * request is recorded, then answered by the function at the front of a queue. The methods that
 * prepare answers all append to that queue and return the object, so calls can be chained in the
 * order the dialogs will appear.
 */
#include "comum/RespostasDeDialogos.h"

#include <QFileDialog>

RespostasDeDialogos::RespostasDeDialogos() {
    anterior_ = Define_Respondedor_de_Dialogos([this](const PedidoDeDialogo &pedido) {
        pedidos_.append(pedido);
        if (respostas_.empty())
            return RespostaDeDialogo{mrCancel, {}};
        // Taken off the queue before it runs, so an answer that opens another dialog gets the next
        // one instead of itself.
        const auto resposta = std::move(respostas_.front());
        respostas_.pop_front();
        return resposta(pedido);
    });
}

RespostasDeDialogos::~RespostasDeDialogos() {
    // Objects that overlap must end in reverse order, or a responder of an ended object is put
    // back.
    Define_Respondedor_de_Dialogos(std::move(anterior_));
}

RespostasDeDialogos &RespostasDeDialogos::responde(int resultado) {
    return responde([resultado](const PedidoDeDialogo &) { return RespostaDeDialogo{resultado, {}}; });
}

RespostasDeDialogos &RespostasDeDialogos::escolhePasta(const QString &pasta) {
    return responde([pasta](const PedidoDeDialogo &) {
        return RespostaDeDialogo{pasta.isEmpty() ? mrCancel : mrOk, pasta};
    });
}

RespostasDeDialogos &RespostasDeDialogos::escolheArquivo(const QString &caminho, int filtro,
                                                         QString *titulo) {
    // Captures copies, but of `titulo` only the pointer: the string must live until the dialog is
    // answered.
    return responde([=](const PedidoDeDialogo &pedido) {
        auto *dialogo = qobject_cast<QFileDialog *>(pedido.formulario);
        if (!dialogo)
            return RespostaDeDialogo{mrCancel, {}};
        // Stored before the cancel check, so a cancelled dialog reports its title too.
        if (titulo)
            *titulo = dialogo->windowTitle();
        if (caminho.isEmpty())
            return RespostaDeDialogo{int(QDialog::Rejected), {}};
        // The filter first: choosing it renames the proposed file.
        if (filtro >= 0)
            dialogo->selectNameFilter(dialogo->nameFilters().value(filtro));
        dialogo->selectFile(caminho);
        return RespostaDeDialogo{int(QDialog::Accepted), {}};
    });
}

RespostasDeDialogos &
RespostasDeDialogos::responde(std::function<RespostaDeDialogo(const PedidoDeDialogo &)> resposta) {
    respostas_.push_back(std::move(resposta));
    return *this;
}

QStringList RespostasDeDialogos::mensagens() const {
    QStringList lista;
    for (const PedidoDeDialogo &pedido : pedidos_)
        lista.append(pedido.mensagem);
    return lista;
}
