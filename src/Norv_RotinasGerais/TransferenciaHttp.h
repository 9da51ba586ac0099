#pragma once

#include "Norv_RotinasGerais/ConfiguracaoDeProxy.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

class QIODevice;
namespace Plataforma {
class PastaSegura;
}

// One HTTP(S) request through libcurl. Only http and https are spoken, also
// on redirects, and a request begun over https follows no redirect to http;
// TLS certificates are verified; every request has a connect
// time-out and gives up when no byte arrives for the read time-out, and
// may have a limit on its body and a deadline for the whole of it. The end
// of the program (Plataforma::terminoSolicitado) stops it. On a computer
// that is on no network at all, a request to any host but itself fails at
// once and says so (no name is looked up); a name of this computer itself
// (its own name, one /etc/hosts gives loopback addresses) is reached by
// those addresses.
// Proxy credentials travel in their own options, never in a URL, and never
// appear in the error text.
struct Pedido_HTTP {
    QString url;
    bool somenteCabecalhos = false; // HEAD instead of GET
    QIODevice *saida = nullptr;     // receives the body; none discards it
    bool seguirRedirecionamentos = false;
    QByteArray agente;    // User-Agent; empty sends none
    bool cookies = false; // keep cookies across redirects
    Proxy_da_Tentativa proxy;
    qint64 maiorCorpo = -1; // a body larger than this is refused as soon as it passes it; -1: any
    int prazoEmMs = 0;      // the whole request, redirects included; 0: none
};

struct Resultado_HTTP {
    bool ok = false; // a 2xx answer, its body all written to the output
    long codigo = 0; // HTTP status of the last answer, 0 when none came
    QString erro;    // why it failed: the status line, the transfer's error or the refusal
    // The answer is refused (a body larger than the limit, a transfer still
    // running at its deadline, a redirect to an address that is not spoken,
    // a local file that is no plain file): another method would meet the
    // same. `erro` then says which file and why.
    bool recusado = false;
    QString motivo; // why it failed, in the user's words (Portuguese, no final full stop)
};

// What arrived of a failed request stays in the output; the caller drops it.
Resultado_HTTP Executa_Pedido_HTTP(const Pedido_HTTP &pedido);

// Copies a local (or mounted) file into `saida`: only a regular file, never
// through a link (a link in the source folder may lead to any file its user
// can read), never waiting on a pipe, no larger than `maior` bytes; the file
// name is matched without regard to letter case.
// A "file://" address is taken only when its path is the whole of it (no
// query, no fragment, no encoded "/", no host): anything else is refused.
Resultado_HTTP Copia_Arquivo_Local(const QString &origem, QIODevice &saida, qint64 maior);
// The same for the file `nome` of the open folder `pasta`.
Resultado_HTTP Copia_Arquivo_Local(const Plataforma::PastaSegura &pasta, const QString &nome,
                                   QIODevice &saida, qint64 maior);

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
// Whether this computer is on a network, in place of its routes (nothing:
// its own).
void Define_Rede_Disponivel(std::optional<bool> disponivel);
// The file that names this computer's loopback addresses, in place of
// /etc/hosts (empty: /etc/hosts).
void Define_Arquivo_de_Nomes_da_Maquina(const QString &arquivo);
// Extra certificates to trust (a test's own authority); empty restores the
// system's.
void Define_Certificados_Confiaveis(const QString &arquivo);
} // namespace Norv_Testes
