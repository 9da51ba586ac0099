#include "Principal/Configuracoes.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Principal/AvisoDeConfiguracoesLidas.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/TabelaDeConfiguracoes.h"

#include <exception>

namespace {

void leChave(const Plataforma::ArquivoIni &ini, const ChaveDeConfiguracao &chave) {
    const QString secao = chave.secao.toString();
    switch (chave.leitura) {
    case LeituraDaConfiguracao::SemVariavel:
        return;
    case LeituraDaConfiguracao::Credencial:
        *chave.variavel = Decifra_Credencial_de_Proxy(ini.ReadString(secao, chave.chaveAntiga.toString(), {}),
                                                      ini.ReadString(secao, chave.chave.toString(), {}),
                                                      chave.chave.toString());
        return;
    case LeituraDaConfiguracao::Simples:
    case LeituraDaConfiguracao::Opcional:
        break;
    }
    const QString padrao = Padrao_da_Configuracao(chave);
    QString valor = ini.ReadString(secao, chave.chave.toString(), padrao);
    if (chave.leitura == LeituraDaConfiguracao::Opcional && valor.isEmpty())
        valor = padrao;
    *chave.variavel = valor;
}

void leArquivo(const QString &pasta, ArquivoDeConfiguracoes arquivo) {
    const Plataforma::ArquivoIni ini(pasta, Nome_do_Arquivo_de_Configuracoes(arquivo));
    for (const ChaveDeConfiguracao &chave : Tabela_de_Configuracoes())
        if (chave.arquivo == arquivo)
            leChave(ini, chave);
}

// What the main file's settings mean for others read from it.
void aplicaRegrasDoArquivoPrincipal() {
    // The older place of the central-configuration switch can only turn the
    // machine-local one on.
    if (AtivarAtualizacoesAutomaticas_de_Configuracoes == QLatin1String("true"))
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("true");
    if (Usar_Servidor_Proxy == QLatin1String("auto")) {
        Obtem_Configuracoes_de_Proxy_do_IE();
    } else if (Usar_Servidor_Proxy == QLatin1String("false")) {
        EnderecoDoServidorProxy.clear();
        Porta_do_Servidor_Proxy.clear();
    }
    Recalcula_Valores_Derivados();
}

// Runs one step of the reading; a failure is logged and the reading goes on.
template <typename Passo> void protegido(ArquivoDeConfiguracoes arquivo, Passo passo) {
    try {
        passo();
    } catch (const std::exception &erro) {
        Alimenta_Log(QStringLiteral("Erro: ao ler %1: %2")
                         .arg(Nome_do_Arquivo_de_Configuracoes(arquivo), QString::fromUtf8(erro.what())));
    }
}

} // namespace

void Recalcula_Valores_Derivados() {
    AlinhamentoDoTitulo =
        TituloCentralizado == QLatin1String("false") ? QStringLiteral("\\ql") : QStringLiteral("\\qc");
    AlinhamentoDoLaudo =
        TextoJustificado == QLatin1String("false") ? QStringLiteral("\\ql") : QStringLiteral("\\qj");
    Indice_de_Divisao_mm_ou_cm = Indice_de_Divisao_da_Unidade(UnidadeAUsarNosFormularios);
    Indice_de_Reinicializacao_de_Valores_mm_ou_cm = int(Indice_de_Divisao_mm_ou_cm);
}

double Indice_de_Divisao_da_Unidade(const QString &unidade) {
    return unidade == QLatin1String("cm") ? 1.0 : 10.0;
}

void Le_Configuracoes_do_Arquivo_INI() {
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    if (pasta.isEmpty())
        return; // not on the main thread and no folder: nothing to read
    // Each file on its own: one that fails leaves the others to be read.
    for (const ArquivoDeConfiguracoes arquivo :
         {ArquivoDeConfiguracoes::Principal, ArquivoDeConfiguracoes::Atualizacao,
          ArquivoDeConfiguracoes::ServidorLocal, ArquivoDeConfiguracoes::Abas}) {
        protegido(arquivo, [&] { leArquivo(pasta, arquivo); });
        if (arquivo == ArquivoDeConfiguracoes::Principal)
            protegido(arquivo, aplicaRegrasDoArquivoPrincipal);
    }
    // What was just read is what every exam form shows and uses from now on.
    Configuracoes_US_Mamas_ja_foram_aplicadas = false;
    Configuracoes_Mamografia_ja_foram_aplicadas = false;
    emit AvisoDeConfiguracoesLidas::instancia().lidas();
}

void Grava_Abas_Ocultas() {
    try {
        GravacaoDeConfiguracoes gravacao;
        if (!gravacao.Grava(Abas_Ocultas))
            Alimenta_Log(QStringLiteral("Erro: não foi possível gravar a lista de abas ocultas"));
        gravacao.Conclui(); // a failure is logged there
    } catch (const std::exception &erro) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(erro.what()));
    }
}

void Oculta_ou_Exibe_Abas(bool modoPlugin) {
    if (!modoPlugin)
        Grava_Abas_Ocultas();
}
