#include "Norv_RotinasGerais/TransferenciaHttp.h"

#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace {

// A transfer waits this long for a connection and for each byte.
std::atomic<int> conexaoEmMs{60000};
std::atomic<int> leituraEmSegundos{60};
// This thread's own, when set (TemposLimiteDestaLinha); 0: the ones above.
thread_local int conexaoDestaLinhaEmMs = 0;
thread_local int leituraDestaLinhaEmSegundos = 0;
std::mutex travaDosCertificados;
QByteArray certificadosConfiaveis;

constexpr long MaximoDeRedirecionamentos = 10;

void iniciaCurl() {
    static std::once_flag uma;
    std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct LiberaCurl {
    void operator()(CURL *curl) const { curl_easy_cleanup(curl); }
};

struct Recepcao {
    QIODevice *arquivo = nullptr;
    QByteArray linhaDeStatus;
};

size_t recebeCorpo(char *dados, size_t tamanho, size_t quantidade, void *contexto) {
    auto *recepcao = static_cast<Recepcao *>(contexto);
    const size_t total = tamanho * quantidade;
    if (!recepcao->arquivo)
        return total;
    return recepcao->arquivo->write(dados, qint64(total)) == qint64(total) ? total : 0;
}

size_t recebeCabecalho(char *dados, size_t tamanho, size_t quantidade, void *contexto) {
    auto *recepcao = static_cast<Recepcao *>(contexto);
    const size_t total = tamanho * quantidade;
    const QByteArray linha(dados, qsizetype(total));
    if (linha.startsWith("HTTP/"))
        recepcao->linhaDeStatus = linha.trimmed();
    return total;
}

long tipoCurl(Proxy_da_Tentativa::Tipo tipo) {
    switch (tipo) {
    case Proxy_da_Tentativa::Tipo::Socks4:
        return CURLPROXY_SOCKS4;
    case Proxy_da_Tentativa::Tipo::Socks5:
        return CURLPROXY_SOCKS5_HOSTNAME; // the firewall resolves names the client may not see
    case Proxy_da_Tentativa::Tipo::Http:
        break;
    }
    return CURLPROXY_HTTP;
}

void configuraProxy(CURL *curl, const Proxy_da_Tentativa &proxy, QByteArray &host, QByteArray &usuario,
                    QByteArray &senha) {
    switch (proxy.via) {
    case Proxy_da_Tentativa::Via::Direta:
        curl_easy_setopt(curl, CURLOPT_PROXY, ""); // not even the environment's
        return;
    case Proxy_da_Tentativa::Via::DoSistema:
        return; // libcurl reads http_proxy, https_proxy and no_proxy itself
    case Proxy_da_Tentativa::Via::Servidor:
        break;
    }
    host = proxy.host.toUtf8();
    if (host.contains(':') && !host.startsWith('['))
        host = '[' + host + ']';
    curl_easy_setopt(curl, CURLOPT_PROXY, host.constData());
    curl_easy_setopt(curl, CURLOPT_PROXYTYPE, tipoCurl(proxy.tipo));
    if (proxy.porta > 0)
        curl_easy_setopt(curl, CURLOPT_PROXYPORT, long(proxy.porta));
    if (proxy.ignoraExcecoesDoSistema)
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "");
    if (proxy.comUsuario) {
        usuario = proxy.usuario.toUtf8();
        curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, usuario.constData());
    }
    if (proxy.comSenha) {
        senha = proxy.senha.toUtf8();
        curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, senha.constData());
    }
}

// Why a request failed, as a user reads it: refused, no such host, the
// proxy asking for a password, no answer in time, an error status.
QString motivoDaFalha(CURLcode codigo, long http, long conexaoDoProxy, long erroDoProxy,
                      const Proxy_da_Tentativa &proxy) {
    const bool peloProxy = proxy.via == Proxy_da_Tentativa::Via::Servidor;
    const bool comCredenciais = proxy.comUsuario || proxy.comSenha;
    if (http == 407 || conexaoDoProxy == 407 ||
        (codigo == CURLE_PROXY && (erroDoProxy == CURLPX_USER_REJECTED || erroDoProxy == CURLPX_NO_AUTH ||
                                   erroDoProxy == CURLPX_SEND_AUTH || erroDoProxy == CURLPX_RECV_AUTH)))
        return comCredenciais ? QStringLiteral("o servidor proxy recusou o usuário e a senha")
                              : QStringLiteral("o servidor proxy pediu usuário e senha");
    switch (codigo) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("o servidor não foi encontrado: o endereço não existe");
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QStringLiteral("o servidor proxy não foi encontrado: o endereço não existe");
    case CURLE_COULDNT_CONNECT:
        return peloProxy ? QStringLiteral("a conexão com o servidor proxy foi recusada")
                         : QStringLiteral("a conexão foi recusada");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("o tempo de espera se esgotou sem resposta");
    case CURLE_PROXY:
        return QStringLiteral("o servidor proxy recusou a conexão");
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("o certificado do servidor não é confiável");
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("a conexão segura falhou");
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return QStringLiteral("a conexão foi interrompida antes da resposta");
    case CURLE_UNSUPPORTED_PROTOCOL:
        return QStringLiteral("o endereço não começa com \"http://\" ou \"https://\"");
    case CURLE_URL_MALFORMAT:
        return QStringLiteral("o endereço não é válido");
    case CURLE_TOO_MANY_REDIRECTS:
        return QStringLiteral("redirecionamentos demais");
    default:
        break;
    }
    if (http == 401) // a proxy may refuse its credentials this way too
        return peloProxy && comCredenciais ? QStringLiteral("o usuário e a senha foram recusados, HTTP 401")
                                           : QStringLiteral("o servidor pediu usuário e senha, HTTP 401");
    if (http == 404)
        return QStringLiteral("o arquivo não existe no servidor, HTTP 404");
    if (http >= 300 && http < 400)
        return QStringLiteral("o servidor redirecionou o pedido, HTTP %1").arg(http);
    if (http >= 400)
        return QStringLiteral("o servidor respondeu com o erro HTTP %1").arg(http);
    return QStringLiteral("falha na transferência: %1").arg(QString::fromUtf8(curl_easy_strerror(codigo)));
}

} // namespace

Resultado_HTTP Executa_Pedido_HTTP(const Pedido_HTTP &pedido) {
    Resultado_HTTP resultado;
    if (!pedido.proxy.erro.isEmpty()) {
        resultado.erro = pedido.proxy.erro;
        resultado.motivo = pedido.proxy.erro;
        return resultado;
    }
    iniciaCurl();
    std::unique_ptr<CURL, LiberaCurl> curl(curl_easy_init());
    if (!curl) {
        resultado.erro = QStringLiteral("não foi possível iniciar a transferência");
        resultado.motivo = resultado.erro;
        return resultado;
    }

    Recepcao recepcao;
    // Downloads land in the shared folder: written whole under a fresh name
    // and put in place only once complete, never through a link there.
    std::unique_ptr<Plataforma::GravacaoAtomica> arquivo;
    if (!pedido.destino.isEmpty() && !pedido.somenteCabecalhos) {
        arquivo = std::make_unique<Plataforma::GravacaoAtomica>(pedido.destino);
        if (!arquivo->abre()) {
            resultado.erro = arquivo->erro();
            resultado.motivo = resultado.erro;
            return resultado;
        }
        recepcao.arquivo = arquivo->dispositivo();
    }

    const QByteArray url = pedido.url.toUtf8();
    QByteArray hostDoProxy, usuario, senha, certificados;
    char erroDoCurl[CURL_ERROR_SIZE] = {};
    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_DEFAULT_PROTOCOL, "http");
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began over TLS never continues in the clear: the
    // verified certificate would vouch for nothing.
    const bool comTls = pedido.url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, comTls ? "https" : "http,https");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erroDoCurl);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                     long(conexaoDestaLinhaEmMs > 0 ? conexaoDestaLinhaEmMs : conexaoEmMs.load()));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(
        c, CURLOPT_LOW_SPEED_TIME,
        long(leituraDestaLinhaEmSegundos > 0 ? leituraDestaLinhaEmSegundos : leituraEmSegundos.load()));
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, pedido.seguirRedirecionamentos ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, MaximoDeRedirecionamentos);
    curl_easy_setopt(c, CURLOPT_NOBODY, pedido.somenteCabecalhos ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, recebeCorpo);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &recepcao);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, recebeCabecalho);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &recepcao);
    if (!pedido.agente.isEmpty())
        curl_easy_setopt(c, CURLOPT_USERAGENT, pedido.agente.constData());
    if (pedido.cookies)
        curl_easy_setopt(c, CURLOPT_COOKIEFILE, ""); // cookies in memory, for this request only
    {
        std::lock_guard trava(travaDosCertificados);
        certificados = certificadosConfiaveis;
    }
    if (!certificados.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, certificados.constData());
    configuraProxy(c, pedido.proxy, hostDoProxy, usuario, senha);

    const CURLcode codigo = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &resultado.codigo);
    long conexaoDoProxy = 0, erroDoProxy = 0;
    curl_easy_getinfo(c, CURLINFO_HTTP_CONNECTCODE, &conexaoDoProxy);
    curl_easy_getinfo(c, CURLINFO_PROXY_ERROR, &erroDoProxy);
    // Wipe the copies of the proxy credentials before anything else.
    usuario.fill('\0');
    senha.fill('\0');

    const bool respostaBoa = resultado.codigo >= 200 && resultado.codigo < 300;
    if (codigo == CURLE_OK && respostaBoa) {
        if (!arquivo || arquivo->conclui()) {
            resultado.ok = true;
            return resultado;
        }
        resultado.erro = arquivo->erro();
        resultado.motivo = resultado.erro;
        return resultado;
    }
    arquivo.reset(); // nothing of a failed transfer is kept
    resultado.motivo = motivoDaFalha(codigo, resultado.codigo, conexaoDoProxy, erroDoProxy, pedido.proxy);
    if (resultado.codigo >= 300 && !recepcao.linhaDeStatus.isEmpty())
        resultado.erro = QString::fromLatin1(recepcao.linhaDeStatus);
    else if (codigo != CURLE_OK)
        resultado.erro = QString::fromUtf8(erroDoCurl[0] ? erroDoCurl : curl_easy_strerror(codigo)).trimmed();
    else
        resultado.erro = QStringLiteral("resposta inesperada do servidor");
    return resultado;
}

Resultado_HTTP Copia_Arquivo_Local(const QString &origem, const QString &destino) {
    Resultado_HTTP resultado;
    QString caminho = origem;
    if (caminho.startsWith(QLatin1String("file://"), Qt::CaseInsensitive))
        caminho = QUrl(caminho).toLocalFile();
    const QFileInfo info(caminho);
    QFile entrada(Plataforma::localizaSemCaixa(info.path(), info.fileName()));
    if (!QFileInfo(entrada.fileName()).isFile() || !entrada.open(QIODevice::ReadOnly)) {
        resultado.erro = QStringLiteral("arquivo não encontrado");
        resultado.motivo = resultado.erro;
        return resultado;
    }
    Plataforma::GravacaoAtomica saida(destino);
    if (!saida.abre()) {
        resultado.erro = saida.erro();
        resultado.motivo = resultado.erro;
        return resultado;
    }
    char bloco[65536];
    for (;;) {
        const qint64 lido = entrada.read(bloco, sizeof bloco);
        if (lido < 0 || (lido > 0 && saida.dispositivo()->write(bloco, lido) != lido)) {
            resultado.erro = QStringLiteral("falha ao copiar o arquivo");
            resultado.motivo = resultado.erro;
            return resultado;
        }
        if (lido == 0)
            break;
    }
    resultado.ok = saida.conclui();
    if (!resultado.ok) {
        resultado.erro = saida.erro();
        resultado.motivo = resultado.erro;
    }
    return resultado;
}

TemposLimiteDestaLinha::TemposLimiteDestaLinha(int conexaoEmMs, int leituraEmSegundos)
    : conexaoAnterior_(conexaoDestaLinhaEmMs), leituraAnterior_(leituraDestaLinhaEmSegundos) {
    conexaoDestaLinhaEmMs = conexaoEmMs;
    leituraDestaLinhaEmSegundos = leituraEmSegundos;
}

std::pair<int, int> TemposLimiteDestaLinha::atuais() {
    return {conexaoDestaLinhaEmMs, leituraDestaLinhaEmSegundos};
}

TemposLimiteDestaLinha::~TemposLimiteDestaLinha() {
    conexaoDestaLinhaEmMs = conexaoAnterior_;
    leituraDestaLinhaEmSegundos = leituraAnterior_;
}

void Norv_Testes::Define_Tempos_Limite_de_Acesso_Remoto(int conexao, int leitura) {
    conexaoEmMs = conexao;
    leituraEmSegundos = leitura;
}

void Norv_Testes::Define_Certificados_Confiaveis(const QString &arquivo) {
    std::lock_guard trava(travaDosCertificados);
    certificadosConfiaveis = QFile::encodeName(arquivo);
}
