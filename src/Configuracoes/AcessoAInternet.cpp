#include "Configuracoes/AcessoAInternet.h"

#include "Norv_RotinasGerais/AcessoRemoto.h"
#include "Norv_RotinasGerais/CriptografiaDeCredenciais.h"
#include "Principal/MensagemDeFeedback.h"
#include "Principal/TabelaDeConfiguracoes.h"

#include <QDir>
#include <QTemporaryDir>

Configuracoes_de_Proxy Proxy_Escolhido(const Configuracoes_de_Proxy &noFormulario) {
    if (noFormulario.usar != SemProxy)
        return noFormulario;
    Configuracoes_de_Proxy direto;
    direto.usar = SemProxy.toString();
    direto.tipo = TipoDeProxyPadrao.toString();
    return direto;
}

QString Endereco_Padrao_para_Teste_de_Acesso() {
    return Endereco_do_Site_do_Fabricante() + QStringLiteral("/teste_de_acesso.jpg");
}

namespace {

// Why a step failed, after its "FALHOU".
QString comMotivo(const QString &motivo) {
    return motivo.isEmpty() ? QString() : QStringLiteral(" (") + motivo + u')';
}

} // namespace

QString Testa_Acesso_a_Internet(const QString &endereco, bool seguirRedirecionamentos,
                                const Configuracoes_de_Proxy &proxy, bool detalhes) {
    // Windows line breaks as the program has always shown them.
    const QString quebra = QStringLiteral("\n\r\n\r");
    QString texto, motivo;
    if (Arquivo_Remoto_Existe(endereco, seguirRedirecionamentos, false, proxy, &motivo)) {
        texto = QStringLiteral("Teste de conexão: OK");
        if (detalhes) {
            if (URL_Existe_Via_Indy && URL_Existe_Via_IpWorks)
                texto += QStringLiteral(" com método Indy e IpWorks");
            else if (URL_Existe_Via_Indy)
                texto += QStringLiteral(" com método Indy");
            else if (URL_Existe_Via_IpWorks)
                texto += QStringLiteral(" com método IpWorks");
        }
    } else {
        texto = QStringLiteral("Teste de conexão: FALHOU") + comMotivo(motivo);
    }
    texto += quebra;

    // The test file goes where only this user reads and writes, under a name
    // nobody can foresee, and goes away with the folder: a shared folder
    // with a fixed name would let anyone plant a link there.
    const QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/Solvan_ZA_teste_de_acesso-XXXXXX"));
    motivo.clear();
    const bool baixou =
        pasta.isValid() && Faz_Download(endereco, pasta.filePath(QStringLiteral("teste.tmp")),
                                        seguirRedirecionamentos, false, false, proxy, &motivo);
    if (baixou) {
        texto += QStringLiteral("Teste de download: OK");
        if (detalhes) {
            if (Download_OK_Via_idHTTP)
                texto += QStringLiteral(" com método Indy");
            if (Download_OK_Via_IpWorks)
                texto += QStringLiteral(" com método IPWorks");
            if (Download_OK_Via_URLMon)
                texto += QStringLiteral(" com método URLMon");
        }
    } else {
        texto += QStringLiteral("Teste de download: FALHOU") + comMotivo(motivo);
    }
    return texto + quebra;
}

bool Grava_Configuracoes_de_Internet(QString *erro) {
    // Checked before anything is written: a credential that cannot be
    // encrypted must neither be stored in the clear nor silently emptied.
    for (const QString *credencial : {&Usuario_Do_Servidor_Proxy, &Senha_Do_Servidor_Proxy})
        if (!credencial->isEmpty() &&
            CrossLanguageEncrypt(*credencial, Frase_Secreta_das_Credenciais_de_Proxy).isEmpty()) {
            if (erro)
                *erro = QStringLiteral("não foi possível criptografar o usuário e a senha do servidor proxy");
            return false;
        }
    GravacaoDeConfiguracoes gravacao;
    bool gravou = true;
    for (const QString *configuracao :
         {&Usar_Servidor_Proxy, &EnderecoDoServidorProxy, &Porta_do_Servidor_Proxy,
          &Usuario_Do_Servidor_Proxy, &Senha_Do_Servidor_Proxy})
        gravou = gravacao.Grava(*configuracao) && gravou;
    gravou = gravacao.Grava(u"UsuarioDoServidorProxy", {}) && gravou;
    gravou = gravacao.Grava(u"SenhaDoServidorProxy", {}) && gravou;
    gravou = gravacao.Grava(TipoDeProxy) && gravou;
    if (!gravou) {
        if (erro)
            *erro = QStringLiteral("a pasta de configurações não está disponível");
        return false;
    }
    return gravacao.Conclui(erro);
}
