#pragma once

#include "Norv_RotinasGerais/ConfiguracaoDeProxy.h"

#include <QString>
#include <QStringView>

// What the Internet settings form does beyond showing its controls, without
// widgets: the proxy as it is stored, and the connection test.

// The proxy modes the form offers, as stored in Usar_Servidor_Proxy. Views
// of literals, so that the form's tables take them in constant expressions
// even where UBSan checks pointers for null.
inline constexpr QStringView ProxyAutomatico = u"auto";
inline constexpr QStringView SemProxy = u"false";
inline constexpr QStringView ComProxy = u"true";
inline constexpr QStringView TipoDeProxyPadrao = u"HTTP Proxy";

// The proxy to store or to try for the form's choice: without a proxy the
// host, port, user and password are empty and the type is "HTTP Proxy";
// otherwise the values as typed.
Configuracoes_de_Proxy Proxy_Escolhido(const Configuracoes_de_Proxy &noFormulario);

// The address the test fetches: a small picture on the maker's web site.
QString Endereco_Padrao_para_Teste_de_Acesso();

// Tries `endereco` through `proxy` (the settings in force are neither read
// nor changed): whether the file exists, then a download into a private
// folder of this user's, removed afterwards. The report shows one line per
// step ("Teste de conexão: OK" / "FALHOU", "Teste de download: OK" /
// "FALHOU"); each FALHOU is followed by why, in parentheses, as the transfer
// knows it (refused, no such host, the proxy asking for a password, no
// answer in time, ...); with `detalhes`, each OK names the methods that
// succeeded.
QString Testa_Acesso_a_Internet(const QString &endereco, bool seguirRedirecionamentos,
                                const Configuracoes_de_Proxy &proxy, bool detalhes);

// Writes the proxy settings in force to section "ConfiguracoesInternet" of
// the main settings file: Usar_Servidor_Proxy, EnderecoDoServidorProxy,
// Porta_do_Servidor_Proxy, Usuario_Do_Servidor_Proxy,
// Senha_Do_Servidor_Proxy (both encrypted), the older keys
// UsuarioDoServidorProxy and SenhaDoServidorProxy emptied, TipoDeProxy. A
// user name or password that cannot be encrypted writes nothing at all:
// false, with the reason in `erro`, as when the file cannot be written.
bool Grava_Configuracoes_de_Internet(QString *erro);
