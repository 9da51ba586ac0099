#pragma once

#include <QString>

// Proxy settings of every HTTP transfer (section "ConfiguracoesInternet" of
// the main settings file, read and written by the settings store). The
// initial values are the settings' defaults.
extern QString Usar_Servidor_Proxy;       // "auto", "true" or "false"; anything else acts like "false"
extern QString TipoDeProxy;               // "HTTP Proxy", "SOCKS4 Firewall" or "SOCKS5 Firewall"
extern QString EnderecoDoServidorProxy;   // host; empty = not set
extern QString Porta_do_Servidor_Proxy;   // decimal text; empty = not set
extern QString Usuario_Do_Servidor_Proxy; // plain text while the program runs; empty = not set
extern QString Senha_Do_Servidor_Proxy;   // plain text while the program runs; empty = not set

// Fills EnderecoDoServidorProxy and Porta_do_Servidor_Proxy from the
// system's proxy: the environment's https_proxy (or HTTPS_PROXY), else
// http_proxy (or HTTP_PROXY). Both are emptied first; a value that cannot be
// read is logged as an error and leaves them empty. Credentials written in
// the variable are not copied.
void Obtem_Configuracoes_de_Proxy_do_IE();
// The same into `endereco` and `porta`, leaving the settings alone.
void Le_Proxy_do_Sistema(QString &endereco, QString &porta);

// A copy of the six settings, taken once per transfer.
struct Configuracoes_de_Proxy {
    QString usar, tipo, endereco, porta, usuario, senha;
    static Configuracoes_de_Proxy atuais();
};

// The three ways a file is fetched, in the order they are tried.
enum class Metodo_de_Acesso {
    Primeiro, // time-out client: the system's proxy in mode "auto"
    Segundo,  // browser-like client (user agent, cookies): the settings' proxy also in mode "auto"
    Sistema,  // the system's own download: always the system's proxy
};

// How one attempt reaches the server.
struct Proxy_da_Tentativa {
    enum class Via { Direta, DoSistema, Servidor };
    enum class Tipo { Http, Socks4, Socks5 };
    Via via = Via::Direta;
    Tipo tipo = Tipo::Http;
    QString host;
    int porta = 0; // 0: the default port of the kind
    QString usuario, senha;
    bool comUsuario = false, comSenha = false;
    bool ignoraExcecoesDoSistema = false; // the user named this proxy: no host bypasses it
    QString erro;                         // not empty: the attempt fails without connecting
};

Proxy_da_Tentativa Proxy_para(Metodo_de_Acesso metodo, const Configuracoes_de_Proxy &configuracoes);
