#include "Norv_RotinasGerais/TransferenciaHttp.h"

#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/Rede.h"
#include "Plataforma/Sistema/SinaisDeTermino.h"

#include <QFile>
#include <QHostAddress>
#include <QUrl>

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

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

// Tests' stand-in for the machine's routes: 1 on a network, 0 on none, -1
// the machine's own answer.
std::atomic<int> redeDeTeste{-1};
// Tests' stand-in for /etc/hosts (empty: the machine's own).
std::mutex travaDoArquivoDeNomes;
QString arquivoDeNomesDeTeste;

QString arquivoDeNomes() {
    std::lock_guard trava(travaDoArquivoDeNomes);
    return arquivoDeNomesDeTeste.isEmpty() ? QStringLiteral("/etc/hosts") : arquivoDeNomesDeTeste;
}

bool haRede() {
    const int deTeste = redeDeTeste.load();
    return deTeste >= 0 ? deTeste == 1 : Plataforma::haRedeAlemDestaMaquina();
}

// The host the request first has to reach: the proxy's when it goes through
// one, else the server's. Empty when it cannot be told (a system proxy
// curl finds in the environment by rules of its own).
QString primeiroHost(const Pedido_HTTP &pedido) {
    switch (pedido.proxy.via) {
    case Proxy_da_Tentativa::Via::Servidor:
        return pedido.proxy.host;
    case Proxy_da_Tentativa::Via::DoSistema:
        for (const char *variavel :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            if (!qEnvironmentVariableIsEmpty(variavel))
                return {};
        break;
    case Proxy_da_Tentativa::Via::Direta:
        break;
    }
    return QUrl(pedido.url).host();
}

// Where a request goes on a computer that is on no network at all: to this
// computer itself (its name, or one /etc/hosts gives loopback addresses),
// by the loopback addresses in `enderecos` when it has to be told them
// (so that no name server is asked); anywhere else it cannot, and
// `semRede` says why, before any name is looked up, so that the user does
// not read that the address does not exist.
struct Alcance {
    QString semRede;
    QStringList enderecos;
};

Alcance alcancePara(const Pedido_HTTP &pedido) {
    const QString host = primeiroHost(pedido);
    if (host.isEmpty() || haRede())
        return {};
    if (const std::optional<QStringList> daMaquina =
            Plataforma::enderecosDestaMaquina(host, arquivoDeNomes()))
        return {{}, pedido.proxy.via == Proxy_da_Tentativa::Via::Servidor ? QStringList() : *daMaquina};
    return {QHostAddress(host).isNull()
                ? QStringLiteral("este computador não está conectado a nenhuma rede: o nome \"%1\" não pôde "
                                 "ser consultado")
                      .arg(host)
                : QStringLiteral("este computador não está conectado a nenhuma rede: o servidor %1 não pode "
                                 "ser alcançado")
                      .arg(host),
            {}};
}

// curl's entry that takes `url`'s host to `enderecos` ("host:port:a,[b]").
QByteArray resolucaoFixa(const QString &url, const QStringList &enderecos) {
    const QUrl endereco(url);
    QStringList lista;
    for (const QString &numero : enderecos)
        lista << (numero.contains(QLatin1Char(':')) ? QLatin1Char('[') + numero + QLatin1Char(']') : numero);
    const int porta =
        endereco.port(endereco.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
    return QStringLiteral("%1:%2:%3")
        .arg(endereco.host())
        .arg(porta)
        .arg(lista.join(QLatin1Char(',')))
        .toUtf8();
}

struct LiberaLista {
    void operator()(curl_slist *lista) const { curl_slist_free_all(lista); }
};

void iniciaCurl() {
    static std::once_flag uma;
    std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct LiberaCurl {
    void operator()(CURL *curl) const { curl_easy_cleanup(curl); }
};

using Relogio = std::chrono::steady_clock;

struct Recepcao {
    QIODevice *saida = nullptr;
    QByteArray linhaDeStatus;
    QByteArray destinoDoRedirecionamento; // "Location" of the last answer
    qint64 maiorCorpo = -1;
    qint64 recebidos = 0;
    std::optional<Relogio::time_point> prazo;
    bool grandeDemais = false;
    bool prazoEsgotado = false;
    // Once the server has begun to answer, the longest silence allowed and
    // when it last sent anything. curl's own low-speed check averages over
    // several seconds, so an answer that stops half-way would be waited on
    // for seconds longer than the read time-out says.
    std::chrono::milliseconds silencioMaximo{0};
    std::optional<Relogio::time_point> ultimoSinal;
    bool silencioEsgotado = false;
};

size_t recebeCorpo(char *dados, size_t tamanho, size_t quantidade, void *contexto) {
    auto *recepcao = static_cast<Recepcao *>(contexto);
    const size_t total = tamanho * quantidade;
    recepcao->ultimoSinal = Relogio::now();
    recepcao->recebidos += qint64(total);
    if (recepcao->maiorCorpo >= 0 && recepcao->recebidos > recepcao->maiorCorpo) {
        recepcao->grandeDemais = true;
        return 0; // ends the transfer at once
    }
    if (!recepcao->saida)
        return total;
    return recepcao->saida->write(dados, qint64(total)) == qint64(total) ? total : 0;
}

size_t recebeCabecalho(char *dados, size_t tamanho, size_t quantidade, void *contexto) {
    auto *recepcao = static_cast<Recepcao *>(contexto);
    const size_t total = tamanho * quantidade;
    recepcao->ultimoSinal = Relogio::now();
    const QByteArray linha(dados, qsizetype(total));
    if (linha.startsWith("HTTP/")) {
        recepcao->linhaDeStatus = linha.trimmed();
        recepcao->destinoDoRedirecionamento.clear();
        recepcao->recebidos = 0; // the body of a redirect is not the file's
    } else if (linha.size() > 9 && linha.first(9).toLower() == "location:") {
        recepcao->destinoDoRedirecionamento = linha.mid(9).trimmed();
    }
    return total;
}

// Called often during the transfer, also while nothing arrives: ends it at
// its deadline, after the read time-out of silence once the answer began,
// and when the program is asked to end.
int acompanha(void *contexto, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto *recepcao = static_cast<Recepcao *>(contexto);
    if (recepcao->prazo && Relogio::now() >= *recepcao->prazo) {
        recepcao->prazoEsgotado = true;
        return 1;
    }
    if (recepcao->ultimoSinal && recepcao->silencioMaximo.count() > 0 &&
        Relogio::now() - *recepcao->ultimoSinal >= recepcao->silencioMaximo) {
        recepcao->silencioEsgotado = true;
        return 1;
    }
    return Plataforma::terminoSolicitado() ? 1 : 0;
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
    // The name was looked up and not found: either it does not exist or no
    // name server answered (a machine on no network at all is told apart
    // before, alcancePara).
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("o servidor não foi encontrado: o endereço não existe ou o servidor de nomes "
                              "(DNS) não respondeu");
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QStringLiteral("o servidor proxy não foi encontrado: o endereço não existe ou o servidor de "
                              "nomes (DNS) não respondeu");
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
    const Alcance alcance = alcancePara(pedido);
    if (!alcance.semRede.isEmpty()) {
        resultado.erro = alcance.semRede;
        resultado.motivo = alcance.semRede;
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
    recepcao.saida = pedido.somenteCabecalhos ? nullptr : pedido.saida;
    recepcao.maiorCorpo = pedido.maiorCorpo;
    if (pedido.prazoEmMs > 0)
        recepcao.prazo = Relogio::now() + std::chrono::milliseconds(pedido.prazoEmMs);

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
    const long leitura =
        long(leituraDestaLinhaEmSegundos > 0 ? leituraDestaLinhaEmSegundos : leituraEmSegundos.load());
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, leitura);
    recepcao.silencioMaximo = std::chrono::seconds(leitura);
    if (pedido.prazoEmMs > 0) // a backstop; the deadline itself is kept by acompanha()
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(pedido.prazoEmMs) + 2000L);
    if (pedido.maiorCorpo >= 0) // an announced length over the limit ends it before the body
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(pedido.maiorCorpo));
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, acompanha);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &recepcao);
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
    std::unique_ptr<curl_slist, LiberaLista> resolucao;
    if (!alcance.enderecos.isEmpty()) {
        resolucao.reset(curl_slist_append(nullptr, resolucaoFixa(pedido.url, alcance.enderecos).constData()));
        curl_easy_setopt(c, CURLOPT_RESOLVE, resolucao.get());
    }

    CURLcode codigo = curl_easy_perform(c);
    if (recepcao.silencioEsgotado) { // a time-out, though our check noticed it
        codigo = CURLE_OPERATION_TIMEDOUT;
        erroDoCurl[0] = '\0';
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &resultado.codigo);
    long conexaoDoProxy = 0, erroDoProxy = 0;
    curl_easy_getinfo(c, CURLINFO_HTTP_CONNECTCODE, &conexaoDoProxy);
    curl_easy_getinfo(c, CURLINFO_PROXY_ERROR, &erroDoProxy);
    // Wipe the copies of the proxy credentials before anything else.
    usuario.fill('\0');
    senha.fill('\0');

    const bool respostaBoa = resultado.codigo >= 200 && resultado.codigo < 300;
    if (codigo == CURLE_OK && respostaBoa) {
        resultado.ok = true;
        return resultado;
    }
    const QString endereco = QUrl(pedido.url).toString(QUrl::RemoveUserInfo);
    resultado.recusado = true;
    if (recepcao.grandeDemais || codigo == CURLE_FILESIZE_EXCEEDED)
        resultado.erro = QStringLiteral("\"%1\" tem mais de %2 bytes").arg(endereco).arg(pedido.maiorCorpo);
    else if (recepcao.prazoEsgotado)
        resultado.erro = QStringLiteral("\"%1\" não foi recebido inteiro em %2 segundos")
                             .arg(endereco)
                             .arg(pedido.prazoEmMs / 1000.0, 0, 'f', pedido.prazoEmMs % 1000 ? 1 : 0);
    else if (codigo == CURLE_UNSUPPORTED_PROTOCOL && resultado.codigo >= 300 && resultado.codigo < 400)
        resultado.erro = QStringLiteral("\"%1\" redireciona para \"%2\", um endereço que não é aceito")
                             .arg(endereco, QString::fromUtf8(recepcao.destinoDoRedirecionamento));
    else
        resultado.recusado = false;
    if (resultado.recusado) {
        resultado.motivo = resultado.erro;
        return resultado;
    }
    resultado.motivo = motivoDaFalha(codigo, resultado.codigo, conexaoDoProxy, erroDoProxy, pedido.proxy);
    if (resultado.codigo >= 300 && !recepcao.linhaDeStatus.isEmpty())
        resultado.erro = QString::fromLatin1(recepcao.linhaDeStatus);
    else if (codigo != CURLE_OK)
        resultado.erro = QString::fromUtf8(erroDoCurl[0] ? erroDoCurl : curl_easy_strerror(codigo)).trimmed();
    else
        resultado.erro = QStringLiteral("resposta inesperada do servidor");
    return resultado;
}

namespace {

// Copies the file opened as `entrada` (`caminho`, for the messages).
Resultado_HTTP copiaAberto(const Plataforma::ArquivoAberto &entrada, const QString &caminho, QIODevice &saida,
                           qint64 maior) {
    Resultado_HTTP resultado;
    // The caller says why a file is refused, once.
    if (!entrada.aberto()) {
        resultado.recusado = entrada.estranho();
        resultado.erro = Plataforma::motivoDaLeitura(entrada.estado, entrada.erro);
        resultado.motivo = resultado.erro;
        return resultado;
    }
    char bloco[65536];
    qint64 copiados = 0;
    for (;;) {
        const qint64 lido = entrada.arquivo->read(bloco, sizeof bloco);
        if (lido == 0)
            break;
        if (lido > 0 && maior >= 0 && (copiados += lido) > maior) { // it grew meanwhile
            resultado.recusado = true;
            resultado.erro = QStringLiteral("\"%1\" tem mais de %2 bytes").arg(caminho).arg(maior);
            return resultado;
        }
        if (lido < 0 || saida.write(bloco, lido) != lido) {
            resultado.erro = QStringLiteral("falha ao copiar o arquivo");
            resultado.motivo = resultado.erro;
            return resultado;
        }
    }
    resultado.ok = true;
    return resultado;
}

} // namespace

Resultado_HTTP Copia_Arquivo_Local(const QString &origem, QIODevice &saida, qint64 maior) {
    QString caminho = origem;
    if (caminho.startsWith(QLatin1String("file://"), Qt::CaseInsensitive)) {
        // Only an address whose path is the whole of it: a query or a
        // fragment would be dropped (and an encoded "/" decoded) on the way
        // to a path, and the path would name another file than the address.
        const QUrl url(caminho, QUrl::StrictMode);
        if (!url.isValid() || caminho.contains(QLatin1Char('?')) || caminho.contains(QLatin1Char('#')) ||
            caminho.contains(QLatin1String("%2f"), Qt::CaseInsensitive) || !url.host().isEmpty()) {
            Resultado_HTTP resultado;
            resultado.recusado = true;
            resultado.erro =
                QStringLiteral("\"%1\" não é o endereço de um arquivo deste computador").arg(origem);
            resultado.motivo = resultado.erro;
            return resultado;
        }
        caminho = url.toLocalFile();
    }
    // The folder opened once; the file found and opened relative to it.
    QString nome, erro;
    const Plataforma::PastaSegura pasta = Plataforma::PastaSegura::doArquivo(caminho, &nome, &erro);
    if (!pasta.valida()) {
        Plataforma::ArquivoAberto nenhum;
        nenhum.estado = Plataforma::LeituraDeArquivo::Estado::Falhou;
        nenhum.erro = erro;
        return copiaAberto(nenhum, caminho, saida, maior);
    }
    return Copia_Arquivo_Local(pasta, nome, saida, maior);
}

Resultado_HTTP Copia_Arquivo_Local(const Plataforma::PastaSegura &pasta, const QString &nome,
                                   QIODevice &saida, qint64 maior) {
    const QString proprio = pasta.nomeSemCaixa(nome);
    return copiaAberto(pasta.abreParaLeitura(proprio, maior, Plataforma::AvisoDeEstranho::Calar),
                       pasta.caminhoDe(proprio), saida, maior);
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

void Norv_Testes::Define_Rede_Disponivel(std::optional<bool> disponivel) {
    redeDeTeste = disponivel ? int(*disponivel) : -1;
}

void Norv_Testes::Define_Arquivo_de_Nomes_da_Maquina(const QString &arquivo) {
    std::lock_guard trava(travaDoArquivoDeNomes);
    arquivoDeNomesDeTeste = arquivo;
}

void Norv_Testes::Define_Certificados_Confiaveis(const QString &arquivo) {
    std::lock_guard trava(travaDosCertificados);
    certificadosConfiaveis = QFile::encodeName(arquivo);
}
