#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;

// Every dialog of the program goes through these routines, so that a test can
// answer them in place of the user (Define_Respondedor_de_Dialogos) and no
// test ever waits on a modal window. They run on the main thread only.

// Results of the message dialogs (the numbers the callers test for).
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2; // also: closed through the window frame
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;

enum class TipoDeDialogo {
    Informacao,
    Aviso,
    Erro,
    Pergunta,
    Pasta,      // folder picker
    Formulario, // a dialog form of the program (Executa_Modal)
};

enum class BotaoPadrao { Sim, Nao };

// What a dialog is about to show.
struct PedidoDeDialogo {
    TipoDeDialogo tipo = TipoDeDialogo::Informacao;
    QString titulo;
    QString mensagem;
    QStringList botoes;       // captions, in the order shown
    QList<int> resultados;    // the result of each button
    int botaoPadrao = 0;      // index of the button Enter chooses
    QDialog *formulario = {}; // the form, for TipoDeDialogo::Formulario
    QString pastaInicial;     // the folder picker's first folder
};

// The answer in place of the user: a result (one of `resultados`, or mrCancel
// for a window closed through its frame) and, for the folder picker, the
// folder (empty: cancelled).
struct RespostaDeDialogo {
    int resultado = mrCancel;
    QString pasta;
};

using RespondedorDeDialogos = std::function<RespostaDeDialogo(const PedidoDeDialogo &)>;

// Installs a function that answers every dialog instead of showing it (an
// empty one shows them again). Returns the one installed before.
RespondedorDeDialogos Define_Respondedor_de_Dialogos(RespondedorDeDialogos respondedor);

// The question with the buttons "Sim" and "Não": 6 for "Sim", 7 for "Não"
// (also Escape), 2 when closed through the window frame. The default button
// has the focus, so Enter chooses it.
int Exibir_Mensagem_Popup_mbYesNo(const QString &Mensagem, const QString &Titulo, BotaoPadrao padrao);

// An information dialog with one button "Fechar".
void Exibir_Mensagem_Popup_mbClose(const QString &Mensagem, const QString &Titulo);

// "Limpar os dados do formulário?" (caption "Solvan", "Sim" the default):
// true for "Sim".
bool Usuario_quer_Reinicializar_Formulario();

// The folder picker, opened in `pastaInicial` (the desktop's choice when
// empty): the chosen folder, or the empty text when cancelled.
QString BrowseDialog(const QString &Titulo, const QString &pastaInicial = {});

// An information, warning or error message with one button "OK". Without a
// caption the standard one of its kind: "Informação", "Aviso" or "Erro".
void Mostra_Mensagem(const QString &Mensagem, TipoDeDialogo tipo = TipoDeDialogo::Informacao,
                     const QString &Titulo = {});

// What a message that tells what failed adds to say why: a blank line and
// "Motivo: " + `motivo` + "." (the reason in the user's words, as the
// transfer and file layers give it); nothing when there is no reason.
QString Motivo_da_Falha(const QString &motivo);

// Any message dialog described by `pedido` (its own buttons); the result of
// the button chosen, or mrCancel when closed through the window frame.
int Exibe_Mensagem(const PedidoDeDialogo &pedido);

// Shows a dialog form of the program modally and returns its result; with a
// responder installed the responder gets the form (it may fill it) and its
// answer becomes the form's result without showing it.
int Executa_Modal(QDialog &dialogo);

// The desktop program's dialogs for a configuration folder it cannot use:
// the warning with one OK button, then the information (none when empty).
void Mostra_Avisos_de_Pasta_Inexistente(const QString &aviso, const QString &informacao);
// Makes the configuration folder lookup show them (start-up calls it once).
void Registra_Avisos_de_Pasta_Inexistente();
