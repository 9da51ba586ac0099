#pragma once

#include "Norv_RotinasGerais/ConfiguracaoDeProxy.h"

#include <QByteArray>
#include <QString>

#include <utility>

// One HTTP(S) request through libcurl. Only http and https are spoken, also
// on redirects, and a request begun over https follows no redirect to http;
// TLS certificates are verified; every request has a connect
// time-out and gives up when no byte arrives for the read time-out.
// Proxy credentials travel in their own options, never in a URL, and never
// appear in the error text.
struct Pedido_HTTP {
    QString url;
    bool somenteCabecalhos = false; // HEAD instead of GET
    QString destino;                // file that receives the body; empty discards it
    bool seguirRedirecionamentos = false;
    QByteArray agente;    // User-Agent; empty sends none
    bool cookies = false; // keep cookies across redirects
    Proxy_da_Tentativa proxy;
};

struct Resultado_HTTP {
    bool ok = false; // a 2xx answer, and its body (if kept) is in place
    long codigo = 0; // HTTP status of the last answer, 0 when none came
    QString erro;    // why it failed: the status line or the transfer's error
    QString motivo;  // why it failed, in the user's words (Portuguese, no final full stop)
};

// The body goes to a temporary file beside `destino` that replaces it only
// when the whole answer arrived: a failed request leaves `destino` as it was.
Resultado_HTTP Executa_Pedido_HTTP(const Pedido_HTTP &pedido);

// Copies a local (or mounted) file to `destino` the same safe way; the file
// name is matched without regard to letter case.
Resultado_HTTP Copia_Arquivo_Local(const QString &origem, const QString &destino);

// Shorter time-outs for every request this thread makes while the object
// lives (a quick check that must not keep the user waiting a minute).
// 0 keeps the program's own.
class TemposLimiteDestaLinha {
public:
    TemposLimiteDestaLinha(int conexaoEmMs, int leituraEmSegundos);
    // This thread's (0 where none is set): what a worker the thread hands its
    // request to must set for itself.
    static std::pair<int, int> atuais();
    ~TemposLimiteDestaLinha();
    TemposLimiteDestaLinha(const TemposLimiteDestaLinha &) = delete;
    TemposLimiteDestaLinha &operator=(const TemposLimiteDestaLinha &) = delete;

private:
    int conexaoAnterior_, leituraAnterior_;
};

namespace Norv_Testes {
// Shorter time-outs, so tests of silent servers run fast.
void Define_Tempos_Limite_de_Acesso_Remoto(int conexaoEmMs, int leituraEmSegundos);
// Extra certificates to trust (a test's own authority); empty restores the
// system's.
void Define_Certificados_Confiaveis(const QString &arquivo);
} // namespace Norv_Testes
