/*
 * Holds the six advanced settings as one value, puts them in force, writes them to their files and
 * words the messages that refuse a bad entry. variaveis() and membros() list the same six in the
 * same order, and atuais() and aplica() copy between them by index. Grava_Configuracoes_Avancadas
 * takes no values: it writes the variables as they stand, so new ones must be applied first, as
 * Aplica_e_Grava_Configuracoes_Avancadas does. The checks change nothing, and those that return a
 * text return an empty one when the entry is accepted.
 */
#include "Configuracoes/ConfiguracoesAvancadas.h"

#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Principal/Configuracoes.h"
#include "Principal/TabelaDeConfiguracoes.h"

#include <array>

namespace {

// The settings variables in the order of the struct's members.
std::array<QString *, 6> variaveis() {
    // The position alone ties an entry to its counterpart in membros(). All are QString pointers,
    // so an exchange made in one list only would compile and store one setting under another; an
    // entry left out would leave a null pointer at the end of the array.
    return {&::AtivarAtualizacoesAutomaticas_do_Aplicativo,
            &::AtualizacaoAutomaticas_de_Configuracoes,
            &::ServidorAtualizacoes,
            &::ServidorConfiguracoes,
            &::RestringirConfiguracoesAoUsuarioSolvan,
            &::RestringirConfiguracoesAosAdminstradores};
}

// The pointers lead into `c` itself, so they hold only while that object lives and stays where it
// is.
std::array<QString *, 6> membros(ConfiguracoesAvancadas &c) {
    return {&c.AtivarAtualizacoesAutomaticas_do_Aplicativo,
            &c.AtualizacaoAutomaticas_de_Configuracoes,
            &c.ServidorAtualizacoes,
            &c.ServidorConfiguracoes,
            &c.RestringirConfiguracoesAoUsuarioSolvan,
            &c.RestringirConfiguracoesAosAdminstradores};
}

const QString Obsoleta = QStringLiteral("deprecated");

} // namespace

ConfiguracoesAvancadas ConfiguracoesAvancadas::atuais() {
    ConfiguracoesAvancadas c;
    const auto origem = variaveis();
    const auto destino = membros(c);
    for (std::size_t i = 0; i < origem.size(); ++i)
        *destino[i] = *origem[i];
    return c;
}

void ConfiguracoesAvancadas::aplica() const {
    // membros() needs an object it may hand out for writing, which this const method is not; the
    // loop only reads from the copy.
    ConfiguracoesAvancadas copia = *this;
    const auto origem = membros(copia);
    const auto destino = variaveis();
    for (std::size_t i = 0; i < origem.size(); ++i)
        *destino[i] = *origem[i];
}

bool Grava_Configuracoes_Avancadas(QString *erro) {
    GravacaoDeConfiguracoes gravacao;
    for (const QString *variavel :
         {&::ServidorAtualizacoes, &::ServidorConfiguracoes, &::RestringirConfiguracoesAoUsuarioSolvan,
          &::RestringirConfiguracoesAosAdminstradores})
        gravacao.Grava(*variavel);
    // Left at "true" it would switch the central configuration on again at
    // the next reading, whatever was chosen here.
    AtivarAtualizacoesAutomaticas_de_Configuracoes = Obsoleta;
    gravacao.Grava(AtivarAtualizacoesAutomaticas_de_Configuracoes);
    gravacao.Grava(AtivarAtualizacoesAutomaticas_do_Aplicativo);
    for (const QString *variavel :
         {&::UsarSolvanLicenseServer, &::PortaDeComunicacaoDoSolvanLicenseServerPrincipal,
          &::EnderecoIpDoSolvanLicenseServerPrincipal, &::PortaDeComunicacaoDoSolvanLicenseServerRedundante,
          &::EnderecoIpDoSolvanLicenseServerRedundante})
        gravacao.Grava(*variavel);
    gravacao.Grava(AtualizacaoAutomaticas_de_Configuracoes);
    return gravacao.Conclui(erro);
}

bool Aplica_e_Grava_Configuracoes_Avancadas(const ConfiguracoesAvancadas &novas, QString *erro) {
    // Taken before the new values are applied; afterwards it would hold those, and going back
    // would change nothing.
    const ConfiguracoesAvancadas anteriores = ConfiguracoesAvancadas::atuais();
    novas.aplica();
    if (Grava_Configuracoes_Avancadas(erro))
        return true;
    // Restores the variables of the six settings only; `erro` keeps the reason given by the failed
    // write.
    anteriores.aplica();
    return false;
}

bool Eh_Caminho_de_Pasta_Compartilhada(const QString &pasta) {
    // Only the first character counts: "/mnt/solvan" passes, while "mnt/solvan", " /mnt/solvan"
    // and an empty text do not. Whether the folder exists or is mounted is not looked at.
    return pasta.startsWith(QLatin1Char('/'));
}

QString Mensagem_de_Caminho_Invalido(PastaAvancada pasta) {
    // The update source may be a web address too: it is no "pasta" then.
    return pasta == PastaAvancada::Atualizacoes
               ? QStringLiteral("A pasta ou o endereço de atualizações não parece válido.")
               : QStringLiteral(
                     "O endereço da pasta de configurações não parece ser um caminho de rede válido.");
}

QString Erro_na_Fonte_de_Atualizacoes(const QString &texto) {
    // The decision is left to the same interpretation the update source gets elsewhere, so form
    // and wizard accept the same texts. A refusal joins the general message and the accepted
    // forms, and the full stop is added here.
    if (FonteDeAtualizacoes::interpreta(texto).valida())
        return {};
    return Mensagem_de_Caminho_Invalido(PastaAvancada::Atualizacoes) + QStringLiteral(" Informe ") +
           Fontes_de_Atualizacoes_Aceitas() + QLatin1Char('.');
}

QString Mensagem_de_Pasta_em_Branco(PastaAvancada pasta) {
    return pasta == PastaAvancada::Atualizacoes
               ? QStringLiteral("A pasta ou o endereço de atualizações está em branco!")
               : QStringLiteral("O endereço da pasta de configurações está em branco!");
}

QString Erro_nas_Configuracoes_Avancadas(bool configuracoesAutomaticas, bool comServidor,
                                         const QString &pastaDeConfiguracoes,
                                         const QString &pastaDeAtualizacoes) {
    // The configuration server needs no folder (its settings are edited in
    // Solvan_ZA_sls.cfg), as the message says.
    if (configuracoesAutomaticas && pastaDeConfiguracoes.isEmpty() && !comServidor)
        return QStringLiteral("Para ativar a atualização de configurações é necessário especificar uma pasta "
                              "de configurações ou um servidor Solvan.");
    // An empty folder passes at this point, since the test above has already refused it where one
    // is needed. A folder that is filled in is checked even while the central configuration is
    // off.
    if (!pastaDeConfiguracoes.isEmpty() && !Eh_Caminho_de_Pasta_Compartilhada(pastaDeConfiguracoes))
        return Mensagem_de_Caminho_Invalido(PastaAvancada::Configuracoes);
    // An empty source is a valid choice: the wizard reads it as updates from the Internet. Being
    // the last check, its result is the answer, so only one message is given at a time.
    if (!pastaDeAtualizacoes.isEmpty())
        return Erro_na_Fonte_de_Atualizacoes(pastaDeAtualizacoes);
    return {};
}

QString Pergunta_da_Restricao_ao_Usuario(const QString &usuarioAutorizado) {
    return QStringLiteral(
               "ATENÇÃO: após ativar esta função, somente um usuário Linux que seja administrador e "
               "possua o username ") +
           usuarioAutorizado + QStringLiteral(" poderá acessar as configurações. Confirma?");
}
