#pragma once

#include "Norv_RotinasGerais/ConfiguracaoDeProxy.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// The only two routines through which the program fetches a file over HTTP
// or asks whether a remote file exists. Each tries its methods in a fixed
// order with the proxy settings of ConfiguracaoDeProxy.h, can show a wait
// window, and leaves one flag per method for the Internet settings test.

// Held for the whole of every call of either routine, whichever thread makes
// it, so transfers never overlap.
extern std::mutex Secao_Critica_de_Acesso_Remoto;

// Cleared at the start of each call of their routine; written under the lock
// and read by the caller afterwards.
extern std::atomic<bool> Download_OK_Via_IpWorks; // first method of Faz_Download
extern std::atomic<bool> Download_OK_Via_idHTTP;  // second method
extern std::atomic<bool> Download_OK_Via_URLMon;  // third method (the system's download, local paths too)
extern std::atomic<bool> URL_Existe_Via_Indy;     // HEAD answered 200
extern std::atomic<bool> URL_Existe_Via_IpWorks;  // GET answered 2xx

// User agent of the second method.
inline constexpr char Agente_do_Segundo_Metodo[] = "Mozilla/4.0 (compatible; MSIE 6.0; Windows 98)";

// The bounds of one download. A body larger than `maiorTamanho` bytes is
// refused as soon as it passes it (a local file larger than that is not
// read), and a request still running `prazoEmMs` after it began is refused,
// however steadily its bytes trickle in. A refused file is not tried again
// by the next method.
struct Limites_de_Download {
    qint64 maiorTamanho = Plataforma::LimitePadraoDeLeitura;
    int prazoEmMs = 60 * 60 * 1000;
};

// Fetches `url` into `arquivoLocal`. The first method, then (when it failed)
// the second, then (when both failed and `seguirRedirecionamentos`) the
// system's download, which also copies a local or mounted file. A download
// lands under a temporary name and replaces `arquivoLocal` only when complete,
// so a failure leaves any earlier file as it was. With `exibirErros`, a
// failure of the second method is shown as "Erro: " + message. `proxy` is
// the proxy to go through: the program's settings unless the caller tries
// others (the Internet settings' test), which leaves the settings untouched.
// On a failure `motivo` (when given) receives why the last method tried
// failed, in the user's words (no final full stop).
bool Faz_Download(const QString &url, const QString &arquivoLocal, bool seguirRedirecionamentos,
                  bool exibirErros, bool exibirJanelaDeEspera,
                  const Configuracoes_de_Proxy &proxy = Configuracoes_de_Proxy::atuais(),
                  QString *motivo = nullptr);

// The same into `destino`, a write the caller opened (GravacaoAtomica::abre)
// and puts in place itself once the download succeeded (so that two files
// can take their names together), within `limites`, without a wait window
// and without showing errors. Before each method, what an earlier one wrote
// is dropped. A local path is copied only when it names a regular file,
// never through a link. When the file is refused, `recusa` says which file
// and why (it stays empty when the file simply could not be fetched). On a
// failure `motivo` (when given) receives why, as in the other form.
bool Faz_Download(const QString &url, Plataforma::GravacaoAtomica &destino, bool seguirRedirecionamentos,
                  const Limites_de_Download &limites, QString *recusa = nullptr,
                  const Configuracoes_de_Proxy &proxy = Configuracoes_de_Proxy::atuais(),
                  QString *motivo = nullptr);

// Whether the file exists: a path ("/...", or the Windows forms "\\server"
// and "X:\") is looked up on disk (a folder gives false); an address that
// begins with "www.", "http://" or "https://" (scheme in any letter case)
// gets a HEAD and then a GET; anything else gives false. `proxy` and
// `motivo` (why the file was not found, or why the GET failed) as in
// Faz_Download.
bool Arquivo_Remoto_Existe(const QString &endereco, bool seguirRedirecionamentos, bool exibirJanelaDeEspera,
                           const Configuracoes_de_Proxy &proxy = Configuracoes_de_Proxy::atuais(),
                           QString *motivo = nullptr);

// The wait window, built by the widget library (the core only knows this
// interface). Called on the main thread only.
class Janela_de_Espera_de_Acesso_Remoto {
public:
    virtual ~Janela_de_Espera_de_Acesso_Remoto() = default;
    virtual void Define_Status(const QString &texto) = 0;
};

struct Aparencia_da_Janela_de_Espera {
    QString nome;           // "Janela_Aguarde_Faz_Download" or "Janela_Aguarde_Arquivo_Remoto_Existe"
    int alturaDoStatus = 0; // 45 or 25 pixels
    bool detalhada = false; // under a debugger: the status also names address and method
    QString status;         // the first status line
};

using Fabrica_de_Janela_de_Espera =
    std::function<std::unique_ptr<Janela_de_Espera_de_Acesso_Remoto>(const Aparencia_da_Janela_de_Espera &)>;

// Without a factory (the service, tests) no window is shown. While a window
// is up the main thread keeps painting and running timers (user input waits)
// and the transfer runs on a worker thread.
void Define_Janela_de_Espera_de_Acesso_Remoto(Fabrica_de_Janela_de_Espera fabrica);

// Shows the error of the second download method ("Erro: " + message) on the
// main thread; a call from a worker thread is queued, never waited for.
// The desktop program installs its warning dialog here; without it the error
// is not shown.
void Define_Exibicao_de_Erro_de_Acesso_Remoto(std::function<void(const QString &mensagem)> exibe);
