#pragma once

#include <QString>

#include <functional>

// The client side of the configuration server: one request identifies this
// computer in a short line dialogue over TCP, receives a ZIP package of
// configuration files, checks it against the MD5 digest the server announced
// and unpacks what the central configuration installs into the
// configuration folder. Runs on the calling thread and returns when the
// dialogue is over; every request opens and closes its own connection, and
// waits no longer than the time-outs below for the server: a server that
// trickles its answer is cut off at the request's deadline. While it waits,
// the program's windows keep painting.
class TDataModule_Servidor_de_Configuracoes {
public:
    // True only when the package arrived, matched its digest and was
    // unpacked. Failures are logged; with `Exibir_Mensagens_de_Erro` they are
    // also shown (an "ERRO" status from the server is shown only).
    bool Solicitar_Configuracoes_a_um_Solvan_License_Server(const QString &IP_do_servidor,
                                                            const QString &Porta_do_Servidor,
                                                            const QString &Modalidade,
                                                            const QString &ID_de_Hardware,
                                                            bool Exibir_Mensagens_de_Erro);

    int tempoDeConexaoEmMs = 10000;
    int tempoDeLeituraEmMs = 30000; // for each line and each part of the package
    int prazoDoPedidoEmMs = 120000; // the whole request, connection included
    qint64 maiorLinha = 4096;
    qint64 maiorPacote = 64 * 1024 * 1024;

    // Asked while the request waits; true ends it at once, as cancelled by
    // the user (logged, no message, nothing kept). The user's input reaches
    // the windows while it is set (the wait window's Cancel button).
    std::function<bool()> cancelado;
};

// The log line of a request the user cancelled.
QString Pedido_Cancelado_pelo_Usuario(const QString &IP_do_servidor, const QString &Porta_do_Servidor);

// The one instance of the run.
TDataModule_Servidor_de_Configuracoes &DataModule_Servidor_de_Configuracoes();

// Where the received package is kept (in the configuration folder).
inline const QString Nome_do_Pacote_Recebido = QStringLiteral("Configuracoes_recebidas.ZIP");
