/*
 * Downloads a file, or tests whether one exists, by trying access methods in a fixed order and
 * noting in global flags which of them succeeded. The public functions wrap their work in a lambda
 * for executa, which runs it on a worker thread when called from the main thread and in place
 * otherwise. The work itself takes Secao_Critica_de_Acesso_Remoto, so one access runs at a time.
 * Results come back through captured variables that are read once the work has ended. A second
 * mutex guards the two hooks, for the wait window and for showing errors.
 */
#include "Norv_RotinasGerais/AcessoRemoto.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/TransferenciaHttp.h"
#include "Plataforma/Sistema/Depurador.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "Plataforma/Sistema/SinaisDeTermino.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <thread>

// Held for the whole of an access. It is not recursive, so work running under it must not call the
// public access functions on the same thread.
std::mutex Secao_Critica_de_Acesso_Remoto;
// Written under the lock above, and atomic so that they can be read without it. They describe the
// latest access: the next one, from whatever thread, clears its own group first.
std::atomic<bool> Download_OK_Via_IpWorks{false};
std::atomic<bool> Download_OK_Via_idHTTP{false};
std::atomic<bool> Download_OK_Via_URLMon{false};
std::atomic<bool> URL_Existe_Via_Indy{false};
std::atomic<bool> URL_Existe_Via_IpWorks{false};

namespace {

// Separate from the access lock, so that the hooks can be set or read during a long download. It
// is held only while a hook is copied or replaced.
std::mutex travaDosGanchos;
Fabrica_de_Janela_de_Espera fabricaDeJanela;
std::function<void(const QString &)> exibicaoDeErro;

using Status = std::function<void(const QString &)>;

// Each request of an existence test, whatever the server does.
constexpr int PrazoDaBuscaEmMs = 2 * 60 * 1000;

bool naLinhaPrincipal() {
    // Without an application object there is no event loop to wait in; the answer is then false
    // and the work runs in place.
    const QCoreApplication *aplicativo = QCoreApplication::instance();
    return aplicativo && QThread::currentThread() == aplicativo->thread();
}

// The status lines of the wait window.
class Andamento {
public:
    Andamento(QString prefixo, QString endereco, bool detalhado, Status status)
        : prefixo_(std::move(prefixo)), endereco_(std::move(endereco)), detalhado_(detalhado),
          status_(std::move(status)) {}

    void tentativa(int numero, const char *metodo) const {
        // Status is empty when there is no wait window, and no text is built.
        if (!status_)
            return;
        QString linha = prefixo_;
        // For the second download attempt the plain line ends in "tentativa 2"; the detailed one
        // has the address before that and ":INDY" after it.
        if (detalhado_)
            linha += endereco_;
        linha += QStringLiteral(" tentativa %1").arg(numero);
        if (detalhado_)
            linha += QLatin1Char(':') + QLatin1String(metodo);
        status_(linha);
    }

private:
    QString prefixo_, endereco_;
    bool detalhado_;
    Status status_;
};

// An address fit to show: without user information.
QString enderecoVisivel(const QString &endereco) {
    const QUrl url(endereco);
    // An address without user information is returned exactly as written rather than as QUrl would
    // spell it.
    return url.isValid() && !url.userInfo().isEmpty() ? url.toString(QUrl::RemoveUserInfo) : endereco;
}

bool ehCaminhoLocal(const QString &endereco) {
    // Accepts a network path, a drive path such as "C:\dados" (characters 1 and 2 are ":\") and an
    // absolute path starting with "/". mid returns less for a short text, so no length check is
    // needed.
    return endereco.startsWith(QLatin1String("\\\\")) || endereco.mid(1, 2) == QLatin1String(":\\") ||
           endereco.startsWith(QLatin1Char('/'));
}

bool ehEnderecoWeb(const QString &endereco) {
    return endereco.startsWith(QLatin1String("www.")) ||
           endereco.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           endereco.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

bool arquivoLocalExiste(const QString &caminho) {
    const QFileInfo info(caminho);
    // isFile makes a folder of that name count as absent.
    return QFileInfo(Plataforma::localizaSemCaixa(info.path(), info.fileName())).isFile();
}

// Runs `trabalho` (which takes the lock itself). On the main thread of a
// running program it runs on a worker while the main thread keeps painting
// (and shows the wait window when asked); elsewhere it runs right here.
bool executa(bool comJanela, const Aparencia_da_Janela_de_Espera &aparencia,
             const std::function<bool(const Status &)> &trabalho) {
    // An exception that left the worker's function would terminate the process, and the request
    // that ends the waiting loop would never be sent. It is therefore logged here and becomes a
    // plain false.
    auto protegido = [&](const Status &status) {
        try {
            return trabalho(status);
        } catch (const std::exception &erro) {
            Alimenta_Log(QStringLiteral("Erro: ") + QString::fromLocal8Bit(erro.what()));
        } catch (...) {
            Alimenta_Log(QStringLiteral("Erro: falha inesperada no acesso remoto"));
        }
        return false;
    };
    // Other threads may simply block: they get no window and an empty status.
    if (!naLinhaPrincipal())
        return protegido({});

    // Declared before receptor and so destroyed after it, which is what keeps the window alive for
    // as long as a status call can still be delivered.
    std::unique_ptr<Janela_de_Espera_de_Acesso_Remoto> janela;
    if (comJanela) {
        Fabrica_de_Janela_de_Espera fabrica;
        {
            // Only the copy is made under the lock. The factory runs outside it, so it may itself
            // set a hook without a deadlock.
            std::lock_guard trava(travaDosGanchos);
            fabrica = fabricaDeJanela;
        }
        if (fabrica)
            janela = fabrica(aparencia);
    }
    // Queued calls to a destroyed receiver are dropped, so nothing reaches
    // the window after this scope.
    QObject receptor;
    QEventLoop espera;
    Status status;
    if (janela)
        status = [&receptor, janela = janela.get()](const QString &texto) {
            // The status is reported from the worker, while widgets may be touched only on the
            // main thread; the queued call carries the text across.
            QMetaObject::invokeMethod(
                &receptor, [janela, texto] { janela->Define_Status(texto); }, Qt::QueuedConnection);
        };
    bool resultado = false;
    // Read here, on the calling thread, and set again inside the worker, which would otherwise not
    // run with the caller's limits.
    const std::pair<int, int> tempos = TemposLimiteDestaLinha::atuais();
    std::thread trabalhador([&] {
        const TemposLimiteDestaLinha mesmosTempos(tempos.first, tempos.second); // the caller's
        resultado = protegido(status);
        // The quit has to be queued. If the worker finishes before exec starts, a direct quit
        // would have no effect and the loop would then wait forever; a queued one stays pending
        // until the loop runs.
        QMetaObject::invokeMethod(
            &receptor, [&espera] { espera.quit(); }, Qt::QueuedConnection);
    });
    // Clicks and keys stay queued meanwhile, so the user cannot start another action from inside
    // this wait, while painting and timers go on.
    espera.exec(QEventLoop::ExcludeUserInputEvents);
    // The worker uses this function's locals by reference, so it must have ended before they go.
    // This also covers a loop that ended early, and makes resultado ready to read.
    trabalhador.join();
    return resultado;
}

void exibeErro(const QString &mensagem) {
    std::function<void(const QString &)> exibe;
    {
        std::lock_guard trava(travaDosGanchos);
        exibe = exibicaoDeErro;
    }
    // With no hook set, the error is not shown at all.
    if (!exibe)
        return;
    if (naLinhaPrincipal()) {
        exibe(mensagem);
        return;
    }
    // From another thread the message is queued to the main thread, and the caller does not wait
    // for it to be shown. The hook is captured by value, so replacing it meanwhile does no harm.
    if (QCoreApplication *aplicativo = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            aplicativo, [exibe, mensagem] { exibe(mensagem); }, Qt::QueuedConnection);
}

Aparencia_da_Janela_de_Espera aparenciaDoDownload() {
    return {QStringLiteral("Janela_Aguarde_Faz_Download"), 45, Plataforma::executandoSobDepurador(),
            QStringLiteral("obtendo arquivo...")};
}

// The three methods of Faz_Download into `destino`, under the lock. The
// flag of the method that fetched the file is set; `motivo` says, in the
// user's words, why the last method tried failed.
bool baixaPelosMetodos(const QString &url, Plataforma::GravacaoAtomica &destino, bool seguirRedirecionamentos,
                       const Limites_de_Download &limites, const Configuracoes_de_Proxy &proxy,
                       bool detalhada, const Status &status, QString &erroDoSegundoMetodo, QString &recusa,
                       QString &motivo) {
    // Cleared before the check for a requested end, so that a download that never starts leaves no
    // flag from the previous one.
    Download_OK_Via_IpWorks = false;
    Download_OK_Via_idHTTP = false;
    Download_OK_Via_URLMon = false;
    if (Plataforma::terminoSolicitado())
        return false;
    const Andamento andamento(QStringLiteral("obtendo arquivo... "), enderecoVisivel(url), detalhada, status);
    // The two HTTP clients cannot read a path; only the system's download
    // copies it (and a path must never be taken for a host name).
    const bool local = ehCaminhoLocal(url) || url.startsWith(QLatin1String("file://"), Qt::CaseInsensitive);
    // Whether the next method may try: not after a refusal, nor once the
    // program is asked to end; what the last one wrote is dropped.
    const auto seguinte = [&](const Resultado_HTTP &anterior) {
        if (anterior.recusado)
            recusa = anterior.erro;
        // The order matters: recomeca drops what was written, so it is called only when another
        // method may really run. If it fails, the attempts end here.
        return !anterior.recusado && !Plataforma::terminoSolicitado() && destino.recomeca();
    };

    const auto pedidoPelo = [&](Metodo_de_Acesso metodo, bool seguir) {
        Pedido_HTTP pedido;
        pedido.url = url;
        // Every method writes straight into the same destination, which is why it has to be
        // restarted between attempts.
        pedido.saida = destino.dispositivo();
        pedido.seguirRedirecionamentos = seguir;
        pedido.maiorCorpo = limites.maiorTamanho;
        pedido.prazoEmMs = limites.prazoEmMs;
        pedido.proxy = Proxy_para(metodo, proxy);
        return pedido;
    };

    andamento.tentativa(1, "IPWORKS");
    Resultado_HTTP primeiro;
    if (!local) {
        primeiro = Executa_Pedido_HTTP(pedidoPelo(Metodo_de_Acesso::Primeiro, seguirRedirecionamentos));
        // The assignment sets the flag and also yields the true that is returned.
        if (primeiro.ok)
            return Download_OK_Via_IpWorks = true;
        motivo = primeiro.motivo;
    }
    if (!seguinte(primeiro))
        return false;

    andamento.tentativa(2, "INDY");
    Resultado_HTTP segundo;
    if (local) {
        // No request is made for a local path; this fixed text stands in as the second method's
        // result, and the copy follows as the third.
        segundo.erro = segundo.motivo = QStringLiteral("o endereço não é HTTP");
    } else {
        Pedido_HTTP pedido = pedidoPelo(Metodo_de_Acesso::Segundo, seguirRedirecionamentos);
        pedido.agente = Agente_do_Segundo_Metodo;
        pedido.cookies = true;
        segundo = Executa_Pedido_HTTP(pedido);
    }
    if (segundo.ok)
        return Download_OK_Via_idHTTP = true;
    // This text stays the second method's, whereas motivo is overwritten by each later attempt.
    erroDoSegundoMetodo = segundo.erro;
    motivo = segundo.motivo;
    // The third method follows redirections in any case, so it is left out when the caller does
    // not allow them.
    if (!seguirRedirecionamentos || !seguinte(segundo))
        return false;

    andamento.tentativa(3, "URLMON");
    const Resultado_HTTP terceiro =
        local ? Copia_Arquivo_Local(url, *destino.dispositivo(), limites.maiorTamanho)
              : Executa_Pedido_HTTP(pedidoPelo(Metodo_de_Acesso::Sistema, true));
    if (terceiro.recusado)
        recusa = terceiro.erro;
    motivo = terceiro.motivo;
    return Download_OK_Via_URLMon = terceiro.ok;
}

} // namespace

bool Faz_Download(const QString &url, const QString &arquivoLocal, bool seguirRedirecionamentos,
                  bool exibirErros, bool exibirJanelaDeEspera, const Configuracoes_de_Proxy &proxy,
                  QString *motivo) {
    QString erroDoSegundoMetodo, motivoDaFalha;
    const Aparencia_da_Janela_de_Espera aparencia = aparenciaDoDownload();
    const bool ok = executa(exibirJanelaDeEspera, aparencia, [&](const Status &status) {
        std::lock_guard trava(Secao_Critica_de_Acesso_Remoto);
        // A download lands under a temporary name and replaces the file only
        // when complete.
        Plataforma::GravacaoAtomica arquivo(arquivoLocal);
        if (!arquivo.abre()) {
            // baixaPelosMetodos, which normally clears the flags, is not reached on this path.
            Download_OK_Via_IpWorks = Download_OK_Via_idHTTP = Download_OK_Via_URLMon = false;
            erroDoSegundoMetodo = motivoDaFalha = arquivo.erro();
            return false;
        }
        QString recusa;
        if (baixaPelosMetodos(url, arquivo, seguirRedirecionamentos, Limites_de_Download{}, proxy,
                              aparencia.detalhada, status, erroDoSegundoMetodo, recusa, motivoDaFalha) &&
            arquivo.conclui())
            return true;
        // A method may have succeeded and set its flag before conclui failed; clearing them keeps
        // every flag false when the result is false.
        Download_OK_Via_IpWorks = Download_OK_Via_idHTTP = Download_OK_Via_URLMon = false;
        return false;
    });
    // Comes after executa has returned, so the access lock is free and the wait window is gone
    // when the message appears.
    if (exibirErros && !erroDoSegundoMetodo.isEmpty())
        exibeErro(QStringLiteral("Erro: ") + erroDoSegundoMetodo);
    // An earlier method may have left its reason behind although a later one succeeded, so success
    // always gives an empty text.
    if (motivo)
        *motivo = ok ? QString() : motivoDaFalha;
    return ok;
}

// This form neither opens nor concludes destino: both remain with the caller, who can inspect the
// content before letting it replace anything. No wait window is shown, and the second method's
// error is not displayed.
bool Faz_Download(const QString &url, Plataforma::GravacaoAtomica &destino, bool seguirRedirecionamentos,
                  const Limites_de_Download &limites, QString *recusa, const Configuracoes_de_Proxy &proxy,
                  QString *motivo) {
    const Aparencia_da_Janela_de_Espera aparencia = aparenciaDoDownload();
    return executa(false, aparencia, [&](const Status &status) {
        std::lock_guard trava(Secao_Critica_de_Acesso_Remoto);
        QString erroDoSegundoMetodo, motivoDaRecusa, motivoDaFalha;
        const bool ok =
            baixaPelosMetodos(url, destino, seguirRedirecionamentos, limites, proxy, aparencia.detalhada,
                              status, erroDoSegundoMetodo, motivoDaRecusa, motivoDaFalha);
        if (recusa)
            *recusa = motivoDaRecusa;
        if (motivo)
            *motivo = ok ? QString() : motivoDaFalha;
        return ok;
    });
}

bool Arquivo_Remoto_Existe(const QString &endereco, bool seguirRedirecionamentos, bool exibirJanelaDeEspera,
                           const Configuracoes_de_Proxy &proxy, QString *motivo) {
    const bool detalhada = Plataforma::executandoSobDepurador();
    const Aparencia_da_Janela_de_Espera aparencia{QStringLiteral("Janela_Aguarde_Arquivo_Remoto_Existe"), 25,
                                                  detalhada, QStringLiteral("efetuando busca...")};
    QString motivoDaFalha;
    const bool existe = executa(exibirJanelaDeEspera, aparencia, [&](const Status &status) {
        std::lock_guard trava(Secao_Critica_de_Acesso_Remoto);
        URL_Existe_Via_Indy = false;
        URL_Existe_Via_IpWorks = false;
        if (ehCaminhoLocal(endereco)) {
            // Set in advance; it reaches the caller only if the file turns out not to exist.
            motivoDaFalha = QStringLiteral("o arquivo não existe");
            return arquivoLocalExiste(endereco);
        }
        if (!ehEnderecoWeb(endereco)) {
            motivoDaFalha = QStringLiteral("o endereço não começa com \"http://\", \"https://\" ou \"www.\"");
            return false;
        }

        const Andamento andamento(QStringLiteral("efetuando busca... "), enderecoVisivel(endereco), detalhada,
                                  status);
        andamento.tentativa(1, "INDY");
        Pedido_HTTP cabecalhos;
        cabecalhos.url = endereco;
        // The first request asks for the headers alone, so a large file costs no transfer here.
        cabecalhos.somenteCabecalhos = true;
        cabecalhos.seguirRedirecionamentos = seguirRedirecionamentos;
        cabecalhos.agente = Agente_do_Segundo_Metodo;
        cabecalhos.cookies = true;
        cabecalhos.proxy = Proxy_para(Metodo_de_Acesso::Segundo, proxy);
        cabecalhos.prazoEmMs = PrazoDaBuscaEmMs;
        const Resultado_HTTP primeiro = Executa_Pedido_HTTP(cabecalhos);
        // Only code 200 counts for this method, even if the request itself went well with another
        // code. The second method below relies on ok alone.
        URL_Existe_Via_Indy = primeiro.ok && primeiro.codigo == 200;

        andamento.tentativa(2, "IPWORKS");
        // Sent even when the first request has already succeeded, so both flags reflect a real
        // attempt.
        Pedido_HTTP corpo;
        corpo.url = endereco;
        corpo.seguirRedirecionamentos = seguirRedirecionamentos;
        corpo.proxy = Proxy_para(Metodo_de_Acesso::Primeiro, proxy);
        // The body is not kept; an endless one must still end.
        corpo.prazoEmMs = PrazoDaBuscaEmMs;
        corpo.maiorCorpo = Plataforma::LimitePadraoDeLeitura;
        const Resultado_HTTP segundo = Executa_Pedido_HTTP(corpo);
        URL_Existe_Via_IpWorks = segundo.ok;
        // The last request's reason is preferred; the first one's is used when the second gave
        // none.
        motivoDaFalha = segundo.motivo.isEmpty() ? primeiro.motivo : segundo.motivo;
        return URL_Existe_Via_Indy || URL_Existe_Via_IpWorks;
    });
    if (motivo)
        *motivo = existe ? QString() : motivoDaFalha;
    return existe;
}

// An empty function switches the window off, as executa tests it before use. An access already
// running keeps the window it has.
void Define_Janela_de_Espera_de_Acesso_Remoto(Fabrica_de_Janela_de_Espera fabrica) {
    std::lock_guard trava(travaDosGanchos);
    fabricaDeJanela = std::move(fabrica);
}

// The function given here is called on the main thread whenever an application object exists.
void Define_Exibicao_de_Erro_de_Acesso_Remoto(std::function<void(const QString &)> exibe) {
    std::lock_guard trava(travaDosGanchos);
    exibicaoDeErro = std::move(exibe);
}
