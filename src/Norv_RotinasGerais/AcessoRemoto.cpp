#include "Norv_RotinasGerais/AcessoRemoto.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/TransferenciaHttp.h"
#include "Plataforma/Sistema/Depurador.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <thread>

std::mutex Secao_Critica_de_Acesso_Remoto;
std::atomic<bool> Download_OK_Via_IpWorks{false};
std::atomic<bool> Download_OK_Via_idHTTP{false};
std::atomic<bool> Download_OK_Via_URLMon{false};
std::atomic<bool> URL_Existe_Via_Indy{false};
std::atomic<bool> URL_Existe_Via_IpWorks{false};

namespace {

std::mutex travaDosGanchos;
Fabrica_de_Janela_de_Espera fabricaDeJanela;
std::function<void(const QString &)> exibicaoDeErro;

using Status = std::function<void(const QString &)>;

bool naLinhaPrincipal() {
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
        if (!status_)
            return;
        QString linha = prefixo_;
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
    return url.isValid() && !url.userInfo().isEmpty() ? url.toString(QUrl::RemoveUserInfo) : endereco;
}

bool ehCaminhoLocal(const QString &endereco) {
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
    return QFileInfo(Plataforma::localizaSemCaixa(info.path(), info.fileName())).isFile();
}

// Runs `trabalho` (which takes the lock itself). On the main thread of a
// running program it runs on a worker while the main thread keeps painting
// (and shows the wait window when asked); elsewhere it runs right here.
bool executa(bool comJanela, const Aparencia_da_Janela_de_Espera &aparencia,
             const std::function<bool(const Status &)> &trabalho) {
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
    if (!naLinhaPrincipal())
        return protegido({});

    std::unique_ptr<Janela_de_Espera_de_Acesso_Remoto> janela;
    if (comJanela) {
        Fabrica_de_Janela_de_Espera fabrica;
        {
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
            QMetaObject::invokeMethod(
                &receptor, [janela, texto] { janela->Define_Status(texto); }, Qt::QueuedConnection);
        };
    bool resultado = false;
    const std::pair<int, int> tempos = TemposLimiteDestaLinha::atuais();
    std::thread trabalhador([&] {
        const TemposLimiteDestaLinha mesmosTempos(tempos.first, tempos.second); // the caller's
        resultado = protegido(status);
        QMetaObject::invokeMethod(
            &receptor, [&espera] { espera.quit(); }, Qt::QueuedConnection);
    });
    espera.exec(QEventLoop::ExcludeUserInputEvents);
    trabalhador.join();
    return resultado;
}

void exibeErro(const QString &mensagem) {
    std::function<void(const QString &)> exibe;
    {
        std::lock_guard trava(travaDosGanchos);
        exibe = exibicaoDeErro;
    }
    if (!exibe)
        return;
    if (naLinhaPrincipal()) {
        exibe(mensagem);
        return;
    }
    if (QCoreApplication *aplicativo = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            aplicativo, [exibe, mensagem] { exibe(mensagem); }, Qt::QueuedConnection);
}

} // namespace

bool Faz_Download(const QString &url, const QString &arquivoLocal, bool seguirRedirecionamentos,
                  bool exibirErros, bool exibirJanelaDeEspera, const Configuracoes_de_Proxy &proxy,
                  QString *motivo) {
    const bool detalhada = Plataforma::executandoSobDepurador();
    const Aparencia_da_Janela_de_Espera aparencia{QStringLiteral("Janela_Aguarde_Faz_Download"), 45,
                                                  detalhada, QStringLiteral("obtendo arquivo...")};
    QString erroDoSegundoMetodo, motivoDaFalha;
    const bool ok = executa(exibirJanelaDeEspera, aparencia, [&](const Status &status) {
        std::lock_guard trava(Secao_Critica_de_Acesso_Remoto);
        Download_OK_Via_IpWorks = false;
        Download_OK_Via_idHTTP = false;
        Download_OK_Via_URLMon = false;
        const Andamento andamento(QStringLiteral("obtendo arquivo... "), enderecoVisivel(url), detalhada,
                                  status);
        // The two HTTP clients cannot read a path; only the system's download
        // copies it (and a path must never be taken for a host name).
        const bool local =
            ehCaminhoLocal(url) || url.startsWith(QLatin1String("file://"), Qt::CaseInsensitive);

        andamento.tentativa(1, "IPWORKS");
        Pedido_HTTP pedido;
        pedido.url = url;
        pedido.destino = arquivoLocal;
        pedido.seguirRedirecionamentos = seguirRedirecionamentos;
        pedido.proxy = Proxy_para(Metodo_de_Acesso::Primeiro, proxy);
        if (!local) {
            const Resultado_HTTP primeiro = Executa_Pedido_HTTP(pedido);
            if (primeiro.ok) {
                Download_OK_Via_IpWorks = true;
                return true;
            }
            motivoDaFalha = primeiro.motivo;
        }

        andamento.tentativa(2, "INDY");
        pedido.agente = Agente_do_Segundo_Metodo;
        pedido.cookies = true;
        pedido.proxy = Proxy_para(Metodo_de_Acesso::Segundo, proxy);
        Resultado_HTTP segundo;
        if (local)
            segundo.erro = segundo.motivo = QStringLiteral("o endereço não é HTTP");
        else
            segundo = Executa_Pedido_HTTP(pedido);
        if (segundo.ok) {
            Download_OK_Via_idHTTP = true;
            return true;
        }
        erroDoSegundoMetodo = segundo.erro;
        motivoDaFalha = segundo.motivo;

        if (!seguirRedirecionamentos)
            return false;
        andamento.tentativa(3, "URLMON");
        Resultado_HTTP terceiro;
        if (local) {
            terceiro = Copia_Arquivo_Local(url, arquivoLocal);
        } else {
            Pedido_HTTP sistema;
            sistema.url = url;
            sistema.destino = arquivoLocal;
            sistema.seguirRedirecionamentos = true;
            sistema.proxy = Proxy_para(Metodo_de_Acesso::Sistema, proxy);
            terceiro = Executa_Pedido_HTTP(sistema);
        }
        Download_OK_Via_URLMon = terceiro.ok;
        motivoDaFalha = terceiro.motivo;
        return terceiro.ok;
    });
    if (exibirErros && !erroDoSegundoMetodo.isEmpty())
        exibeErro(QStringLiteral("Erro: ") + erroDoSegundoMetodo);
    if (motivo)
        *motivo = ok ? QString() : motivoDaFalha;
    return ok;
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
        cabecalhos.somenteCabecalhos = true;
        cabecalhos.seguirRedirecionamentos = seguirRedirecionamentos;
        cabecalhos.agente = Agente_do_Segundo_Metodo;
        cabecalhos.cookies = true;
        cabecalhos.proxy = Proxy_para(Metodo_de_Acesso::Segundo, proxy);
        const Resultado_HTTP primeiro = Executa_Pedido_HTTP(cabecalhos);
        URL_Existe_Via_Indy = primeiro.ok && primeiro.codigo == 200;

        andamento.tentativa(2, "IPWORKS");
        Pedido_HTTP corpo;
        corpo.url = endereco;
        corpo.seguirRedirecionamentos = seguirRedirecionamentos;
        corpo.proxy = Proxy_para(Metodo_de_Acesso::Primeiro, proxy);
        const Resultado_HTTP segundo = Executa_Pedido_HTTP(corpo);
        URL_Existe_Via_IpWorks = segundo.ok;
        motivoDaFalha = segundo.motivo.isEmpty() ? primeiro.motivo : segundo.motivo;
        return URL_Existe_Via_Indy || URL_Existe_Via_IpWorks;
    });
    if (motivo)
        *motivo = existe ? QString() : motivoDaFalha;
    return existe;
}

void Define_Janela_de_Espera_de_Acesso_Remoto(Fabrica_de_Janela_de_Espera fabrica) {
    std::lock_guard trava(travaDosGanchos);
    fabricaDeJanela = std::move(fabrica);
}

void Define_Exibicao_de_Erro_de_Acesso_Remoto(std::function<void(const QString &)> exibe) {
    std::lock_guard trava(travaDosGanchos);
    exibicaoDeErro = std::move(exibe);
}
