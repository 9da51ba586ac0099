#pragma once

#include "Norv_RotinasGerais/ui/Dialogos.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>

// Answers the program's dialogs in place of the user while it lives, and
// keeps what each one would have shown. Answers are used in order; once they
// run out, every dialog is answered as closed through its window frame
// (mrCancel), which no caller takes for a yes.
class RespostasDeDialogos {
public:
    RespostasDeDialogos();
    ~RespostasDeDialogos();
    RespostasDeDialogos(const RespostasDeDialogos &) = delete;
    RespostasDeDialogos &operator=(const RespostasDeDialogos &) = delete;

    RespostasDeDialogos &responde(int resultado);
    RespostasDeDialogos &escolhePasta(const QString &pasta); // empty: cancelled
    // Answers a file dialog of the program with `caminho` (empty: cancelled)
    // and the filter of index `filtro` (-1: as the dialog proposed); any
    // other dialog is closed. `titulo` (may be null) gets the dialog's title.
    RespostasDeDialogos &escolheArquivo(const QString &caminho, int filtro = -1, QString *titulo = nullptr);
    RespostasDeDialogos &responde(std::function<RespostaDeDialogo(const PedidoDeDialogo &)> resposta);

    const QList<PedidoDeDialogo> &pedidos() const { return pedidos_; }
    // The messages shown, in order.
    QStringList mensagens() const;

private:
    RespondedorDeDialogos anterior_;
    std::deque<std::function<RespostaDeDialogo(const PedidoDeDialogo &)>> respostas_;
    QList<PedidoDeDialogo> pedidos_;
};
