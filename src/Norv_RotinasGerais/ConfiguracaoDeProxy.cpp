/*
 * Turns the global proxy settings into a decision for one attempt: connect directly, leave it to
 * the system, or go through a named server. A caller takes a copy of the settings with atuais()
 * and passes it to Proxy_para with the method about to be tried. Separately, the host and port
 * settings can be filled from the environment. Ports stay text until an attempt is prepared, so a
 * bad one surfaces there as the attempt's error.
 */
#include "Norv_RotinasGerais/ConfiguracaoDeProxy.h"

#include "Norv_RotinasGerais/Log.h"

#include <QUrl>

QString Usar_Servidor_Proxy = QStringLiteral("auto");
QString TipoDeProxy = QStringLiteral("HTTP Proxy");
QString EnderecoDoServidorProxy;
QString Porta_do_Servidor_Proxy;
QString Usuario_Do_Servidor_Proxy;
QString Senha_Do_Servidor_Proxy;

namespace {

const QString Http = QStringLiteral("HTTP Proxy");
const QString Socks4 = QStringLiteral("SOCKS4 Firewall");
const QString Socks5 = QStringLiteral("SOCKS5 Firewall");

// A port is a decimal integer up to 65535; empty means "not set" (0).
bool lePorta(const QString &texto, int &porta, QString &erro) {
    porta = 0;
    if (texto.isEmpty())
        return true;
    bool ok = false;
    const uint valor = texto.toUInt(&ok, 10);
    // toUInt alone would accept a sign or surrounding spaces, so "+80" parses as 80 but is refused
    // here. A written "0" is refused too, since 0 is kept for "not set".
    const bool soDigitos = std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
    if (!ok || !soDigitos || valor == 0 || valor > 65535) {
        erro = QStringLiteral("porta do servidor proxy inválida: \"%1\"").arg(texto);
        return false;
    }
    porta = int(valor);
    return true;
}

// Builds the attempt for a server of the given kind. With `credenciaisJuntas`, user and password
// go together or not at all: a user without a password sends neither, while without the flag the
// user is sent alone.
Proxy_da_Tentativa servidor(Proxy_da_Tentativa::Tipo tipo, const Configuracoes_de_Proxy &c,
                            bool credenciaisJuntas) {
    Proxy_da_Tentativa proxy;
    proxy.tipo = tipo;
    // The port is checked before the host, so a bad port sets `erro` even when no host is given.
    // `via` is then still Direta, so the caller must look at `erro` first.
    if (!lePorta(c.porta, proxy.porta, proxy.erro))
        return proxy;
    if (c.endereco.isEmpty())
        return proxy; // no host: nothing to go through
    proxy.via = Proxy_da_Tentativa::Via::Servidor;
    proxy.host = c.endereco;
    const bool ambos = !c.usuario.isEmpty() && !c.senha.isEmpty();
    proxy.comUsuario = credenciaisJuntas ? ambos : !c.usuario.isEmpty();
    proxy.comSenha = credenciaisJuntas ? ambos : !c.senha.isEmpty();
    if (proxy.comUsuario)
        proxy.usuario = c.usuario;
    if (proxy.comSenha)
        proxy.senha = c.senha;
    return proxy;
}

} // namespace

Configuracoes_de_Proxy Configuracoes_de_Proxy::atuais() {
    // The order must follow the field declarations: all six are QString, so a swapped pair would
    // still compile.
    return {Usar_Servidor_Proxy,       TipoDeProxy,
            EnderecoDoServidorProxy,   Porta_do_Servidor_Proxy,
            Usuario_Do_Servidor_Proxy, Senha_Do_Servidor_Proxy};
}

Proxy_da_Tentativa Proxy_para(Metodo_de_Acesso metodo, const Configuracoes_de_Proxy &c) {
    using Tipo = Proxy_da_Tentativa::Tipo;
    Proxy_da_Tentativa direta;
    if (metodo == Metodo_de_Acesso::Sistema) {
        direta.via = Proxy_da_Tentativa::Via::DoSistema;
        return direta;
    }
    const bool automatico = c.usar == QLatin1String("auto");
    // `direta` still has its default `via` here, a direct connection; the same value serves below
    // for an unknown proxy type.
    if (!automatico && c.usar != QLatin1String("true"))
        return direta;

    if (metodo == Metodo_de_Acesso::Primeiro) {
        if (automatico) {
            direta.via = Proxy_da_Tentativa::Via::DoSistema;
            return direta;
        }
        Proxy_da_Tentativa proxy;
        if (c.tipo == Http)
            proxy = servidor(Tipo::Http, c, false);
        else if (c.tipo == Socks4)
            proxy = servidor(Tipo::Socks4, c, false);
        else if (c.tipo == Socks5)
            proxy = servidor(Tipo::Socks5, c, false);
        else
            return direta;
        proxy.ignoraExcecoesDoSistema = true;
        return proxy;
    }

    // The second client takes the settings' host in both modes (in mode
    // "auto" the settings store put the system's proxy there); the system's
    // list of hosts that bypass the proxy applies only in mode "auto".
    Proxy_da_Tentativa proxy;
    if (c.tipo == Http)
        proxy = servidor(Tipo::Http, c, false);
    else if (c.tipo == Socks4)
        proxy = servidor(Tipo::Socks4, c, true);
    else if (c.tipo == Socks5)
        proxy = servidor(Tipo::Socks5, c, true);
    else
        return direta;
    proxy.ignoraExcecoesDoSistema = !automatico;
    return proxy;
}

// The first variable that is not blank decides: if it cannot be read, the later ones are not
// tried.
void Le_Proxy_do_Sistema(QString &endereco, QString &porta) {
    endereco.clear();
    porta.clear();
    QString valor;
    for (const char *nome : {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY"}) {
        valor = qEnvironmentVariable(nome).trimmed();
        if (!valor.isEmpty())
            break;
    }
    if (valor.isEmpty())
        return;
    const QUrl url(valor.contains(QLatin1String("://")) ? valor : QStringLiteral("http://") + valor);
    if (!url.isValid() || url.host().isEmpty()) {
        Alimenta_Log(QStringLiteral("Erro: proxy do sistema ilegível na variável de ambiente"));
        return;
    }
    endereco = url.host();
    // With no port in the variable, `porta` stays empty, which lePorta later reads as 0, the
    // default port of the kind.
    if (url.port() > 0)
        porta = QString::number(url.port());
}

void Obtem_Configuracoes_de_Proxy_do_IE() {
    Le_Proxy_do_Sistema(EnderecoDoServidorProxy, Porta_do_Servidor_Proxy);
}
