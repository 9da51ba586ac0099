/*
 * Serves prepared answers over plain sockets, so a test can also produce slow, cut or endless
 * ones. One thread accepts connections and gives each its own thread, which reads the request,
 * records it, looks up the answer and sends it. `trava_` guards the answers, the requests and the
 * list of threads, while the stop flag and the counters are atomic. Every wait is cut into short
 * steps that check the stop flag, so the destructor can join all threads soon.
 */
#include "comum/ServidorHttpDeTeste.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

sockaddr_in enderecoLocal(quint16 porta) {
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_port = htons(porta);
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return endereco;
}

QByteArray motivo(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// `send` may take only part of the data, so it is repeated from where it stopped. MSG_NOSIGNAL
// turns a client that has left into an error return; otherwise SIGPIPE could end the test process.
bool enviaTudo(int conexao, const QByteArray &dados) {
    qsizetype enviado = 0;
    while (enviado < dados.size()) {
        const ssize_t n =
            ::send(conexao, dados.constData() + enviado, size_t(dados.size() - enviado), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        enviado += n;
    }
    return true;
}

} // namespace

ServidorHttpDeTeste::ServidorHttpDeTeste() {
    escuta_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int sim = 1;
    ::setsockopt(escuta_, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
    // Port 0 lets the system choose a free port; getsockname below reads back which one.
    sockaddr_in endereco = enderecoLocal(0);
    ::bind(escuta_, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco);
    ::listen(escuta_, 32);
    socklen_t tamanho = sizeof endereco;
    ::getsockname(escuta_, reinterpret_cast<sockaddr *>(&endereco), &tamanho);
    porta_ = ntohs(endereco.sin_port);
    // Started last, when the socket listens and `porta_` is known.
    aceitador_ = std::thread([this] { aceita(); });
}

ServidorHttpDeTeste::~ServidorHttpDeTeste() {
    parar_ = true;
    // The accepting thread is joined first, so no new thread can join the list after it is taken.
    aceitador_.join();
    std::vector<std::thread> atendentes;
    {
        // The list is taken under the lock but joined outside it, because a thread still in
        // `atende` may need the same lock to finish.
        std::lock_guard trava(trava_);
        atendentes.swap(atendentes_);
    }
    for (auto &atendente : atendentes)
        atendente.join();
    ::close(escuta_);
}

QString ServidorHttpDeTeste::url(const QString &caminho) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(porta_).arg(caminho);
}

void ServidorHttpDeTeste::define(const QByteArray &caminho, const Resposta &resposta) {
    std::lock_guard trava(trava_);
    respostas_[caminho] = resposta;
}

void ServidorHttpDeTeste::publicaAtualizacao(const QByteArray &versao, const QByteArray &instalador) {
    define("/downloads/solvan_za_version.txt", Resposta::com(200, versao));
    define("/downloads/Instala_Solvan_ZA.exe", Resposta::com(200, instalador));
    define("/downloads/Instala_Solvan_ZA.exe.MD5", Resposta::com(200, resumoMd5(instalador) + "\r\n"));
}

QByteArray resumoMd5(const QByteArray &dados) {
    return QCryptographicHash::hash(dados, QCryptographicHash::Md5).toHex().toUpper();
}

QList<ServidorHttpDeTeste::Requisicao> ServidorHttpDeTeste::requisicoes() const {
    std::lock_guard trava(trava_);
    return requisicoes_;
}

// Sleeps up to `ms` in steps of 10 ms; true means the server is stopping, false that the time ran
// out.
bool ServidorHttpDeTeste::esperaParada(int ms) const {
    QElapsedTimer relogio;
    relogio.start();
    while (!parar_ && relogio.elapsed() < ms)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return parar_;
}

void ServidorHttpDeTeste::aceita() {
    while (!parar_) {
        // Polls for 20 ms at a time, since a blocking accept would not notice the stop flag.
        pollfd espera{escuta_, POLLIN, 0};
        if (::poll(&espera, 1, 20) <= 0)
            continue;
        const int conexao = ::accept4(escuta_, nullptr, nullptr, SOCK_CLOEXEC);
        if (conexao < 0)
            continue;
        std::lock_guard trava(trava_);
        atendentes_.emplace_back([this, conexao] {
            atende(conexao);
            ::close(conexao);
        });
    }
}

void ServidorHttpDeTeste::atende(int conexao) {
    QByteArray recebido;
    // Reads up to the blank line that ends the headers; a request body is not waited for. A client
    // that leaves earlier is not recorded.
    while (!parar_ && !recebido.contains("\r\n\r\n")) {
        pollfd espera{conexao, POLLIN, 0};
        if (::poll(&espera, 1, 20) <= 0)
            continue;
        char bloco[4096];
        const ssize_t n = ::recv(conexao, bloco, sizeof bloco, 0);
        if (n <= 0)
            return;
        recebido.append(bloco, n);
    }
    if (parar_)
        return;

    Requisicao requisicao;
    // Splitting at the line feed leaves a carriage return on each line, which the trimming below
    // removes.
    const QList<QByteArray> linhas = recebido.left(recebido.indexOf("\r\n\r\n")).split('\n');
    const QList<QByteArray> primeira = linhas.value(0).trimmed().split(' ');
    requisicao.metodo = primeira.value(0);
    requisicao.caminho = primeira.value(1);
    if (requisicao.caminho.startsWith("http://")) // through an HTTP proxy
        requisicao.caminho = QUrl(QString::fromLatin1(requisicao.caminho)).path().toLatin1();
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const qsizetype doisPontos = linhas[i].indexOf(':');
        // Skips lines with no name before the colon; a repeated header keeps its last value.
        if (doisPontos > 0)
            requisicao.cabecalhos.insert(linhas[i].left(doisPontos).trimmed().toLower(),
                                         linhas[i].mid(doisPontos + 1).trimmed());
    }

    Resposta resposta;
    {
        std::lock_guard trava(trava_);
        requisicoes_.append(requisicao);
        // The query is cut for the lookup only: "/a?x=1" finds the answer of "/a" but is recorded
        // whole. The answer is copied, so the lock is not held while sending.
        const auto achada = respostas_.find(requisicao.caminho.split('?').first());
        if (achada != respostas_.end())
            resposta = achada->second;
        else
            resposta = Resposta::com(404, "nada aqui");
    }

    const int agora = ++ativos_;
    int anterior = maximo_;
    // Raises the maximum without a lock. A failed exchange reloads `anterior`: with 3 here and a
    // maximum of 2 that another thread has just raised to 4, the loop ends and 4 stays.
    while (agora > anterior && !maximo_.compare_exchange_weak(anterior, agora)) {
    }
    // Lowers the count on every way out of the function.
    struct Fim {
        std::atomic<int> &ativos;
        ~Fim() { --ativos; }
    } fim{ativos_};

    // A silent answer holds the connection open until the server stops; a stop during the delay
    // ends here too, without an answer.
    if (resposta.silencioso || (resposta.atrasoMs > 0 && esperaParada(resposta.atrasoMs))) {
        esperaParada(24 * 3600 * 1000);
        return;
    }
    QByteArray cabecalhos = "HTTP/1.1 " + QByteArray::number(resposta.status) + ' ' +
                            motivo(resposta.status) + "\r\nConnection: close\r\n";
    // An announced size larger than the body lets a test show the client a transfer cut short.
    if (!resposta.semFim)
        cabecalhos += "Content-Length: " +
                      QByteArray::number(resposta.tamanhoAnunciado >= 0 ? resposta.tamanhoAnunciado
                                                                        : resposta.corpo.size()) +
                      "\r\n";
    for (const auto &[nome, valor] : resposta.cabecalhos)
        cabecalhos += nome + ": " + valor + "\r\n";
    cabecalhos += "\r\n";
    // HEAD gets the same headers as GET, the length included, but no body.
    if (requisicao.metodo == "HEAD") {
        enviaTudo(conexao, cabecalhos);
        return;
    }
    // Half is rounded down: of 5 bytes, 2 are sent, and the connection then stays open until the
    // server stops.
    if (resposta.paraNoMeioDoCorpo) {
        enviaTudo(conexao, cabecalhos + resposta.corpo.left(resposta.corpo.size() / 2));
        esperaParada(24 * 3600 * 1000);
        return;
    }
    if (resposta.semFim || resposta.gotejamentoMs > 0) {
        // Until the body ends (never, without an end) or the client leaves.
        if (!enviaTudo(conexao, cabecalhos) || resposta.corpo.isEmpty())
            return;
        // When dripping, `i` picks one byte and wraps around: with the body "abc", i = 4 sends
        // "b". Without dripping each pass sends the whole body. The empty body was turned away
        // above, which keeps the remainder from dividing by zero.
        for (qint64 i = 0; resposta.semFim || i < resposta.corpo.size(); ++i) {
            const QByteArray parte = resposta.gotejamentoMs > 0
                                         ? resposta.corpo.mid(i % resposta.corpo.size(), 1)
                                         : resposta.corpo;
            if (!enviaTudo(conexao, parte) ||
                (resposta.gotejamentoMs > 0 && esperaParada(resposta.gotejamentoMs)) || parar_)
                return;
        }
        return;
    }
    enviaTudo(conexao, cabecalhos + resposta.corpo);
}

// The port is free again once the socket closes, so another process could take it before the
// caller's server does.
quint16 portaLivre() {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in endereco = enderecoLocal(0);
    ::bind(s, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco);
    socklen_t tamanho = sizeof endereco;
    ::getsockname(s, reinterpret_cast<sockaddr *>(&endereco), &tamanho);
    ::close(s);
    return ntohs(endereco.sin_port);
}

bool esperaPorta(quint16 porta, int ms) {
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < ms) {
        // Each attempt uses a new socket, and the one that succeeds is closed at once, so the
        // server sees one connection with no request.
        const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in endereco = enderecoLocal(porta);
        const bool ligou = ::connect(s, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) == 0;
        ::close(s);
        if (ligou)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}
