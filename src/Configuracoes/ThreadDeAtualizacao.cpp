#include "Configuracoes/ThreadDeAtualizacao.h"

#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Norv_RotinasGerais/AcessoRemoto.h"
#include "Norv_RotinasGerais/ConsultasDoSistema.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/Numeros.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/VersaoDoArquivo.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "Principal/Configuracoes.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <atomic>
#include <cstdio>

namespace {

// A version file or an MD5 file is a few lines; more is not read.
constexpr qint64 MaiorArquivoDeTexto = 64 * 1024;

std::atomic<bool> threadEmCurso{false};

QString nome(const char *texto) {
    return QString::fromLatin1(texto);
}

// A fresh name beside `destino` for a download in progress. It ends in
// ".TMP", which the program's shutdown clears from the configuration folder
// should one ever be left behind.
QString nomeTemporario(const QString &destino) {
    return destino +
           QStringLiteral(".%1.TMP").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

bool renomeia(const QString &de, const QString &para) {
    return std::rename(QFile::encodeName(de).constData(), QFile::encodeName(para).constData()) == 0;
}

} // namespace

ConfiguracoesDaAtualizacao ConfiguracoesDaAtualizacao::atuais() {
    ConfiguracoesDaAtualizacao configuracoes;
    configuracoes.ServidorAtualizacoes = ::ServidorAtualizacoes;
    configuracoes.AtivarAtualizacoesAutomaticas_do_Aplicativo = ::AtivarAtualizacoesAutomaticas_do_Aplicativo;
    configuracoes.enderecoDoFabricante = Endereco_de_Downloads_do_Fabricante;
    configuracoes.versaoAtual = Versao_do_Programa_em_Uso();
    configuracoes.administrador = IsAdmin();
    return configuracoes;
}

AvisosDaAtualizacao &AvisosDaAtualizacao::instancia() {
    static AvisosDaAtualizacao *avisos = [] {
        auto *novo = new AvisosDaAtualizacao;
        if (QCoreApplication *aplicativo = QCoreApplication::instance())
            novo->moveToThread(aplicativo->thread());
        return novo;
    }();
    return *avisos;
}

Thread_Atualiza_Solvan *Thread_Atualiza_Solvan::Create() {
    return Create(ConfiguracoesDaAtualizacao::atuais());
}

Thread_Atualiza_Solvan *Thread_Atualiza_Solvan::Create(const ConfiguracoesDaAtualizacao &configuracoes) {
    AvisosDaAtualizacao::instancia(); // made here, on the main thread
    auto *thread = new Thread_Atualiza_Solvan(configuracoes);
    return thread->inicia() ? thread : nullptr;
}

Thread_Atualiza_Solvan::Thread_Atualiza_Solvan(ConfiguracoesDaAtualizacao configuracoes)
    : ThreadAuxiliar(threadEmCurso), configuracoes_(std::move(configuracoes)) {}

void Thread_Atualiza_Solvan::Execute() {
    try {
        Nome_da_Versao_em_Uso = nome(Nomes::Executavel);
        if (configuracoes_.administrador && Existe_Atualizacao_Disponivel())
            Exibe_Aviso_de_Atualizacao_Disponivel_na_Status_Bar();
        if (configuracoes_.AtivarAtualizacoesAutomaticas_do_Aplicativo == QLatin1String("true"))
            Inicia_Busca_Automatica_e_Download_de_Atualizacoes();
    } catch (const std::exception &erro) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(erro.what()));
    } catch (...) {
        Alimenta_Log(QStringLiteral("Erro: falha inesperada na busca de atualizações"));
    }
}

QString Thread_Atualiza_Solvan::URL_do_Instalador_do_Solvan() const {
    return Fonte_de_Atualizacoes(configuracoes_.ServidorAtualizacoes, configuracoes_.enderecoDoFabricante);
}

bool Thread_Atualiza_Solvan::Existe_Atualizacao_Disponivel() {
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    if (pasta.isEmpty())
        return false;
    const QString N = Nome_da_Versao_em_Uso.toLower() + QStringLiteral("_version.txt");
    const QString local = Plataforma::localizaSemCaixa(pasta, N);
    if (Plataforma::existeEntrada(local))
        Plataforma::removeSemSeguirLigacoes(local);
    if (!Faz_Download(URL_do_Instalador_do_Solvan() + N, pasta + N, true, false, false)) {
        // The log ends every line with a full stop of its own.
        Alimenta_Log(QStringLiteral("Não foi possível acessar remotamente o arquivo ") + N);
        return false;
    }
    const Plataforma::LeituraDeArquivo conteudo =
        Plataforma::leSemSeguirLigacoes(pasta + N, MaiorArquivoDeTexto);
    if (!conteudo.lido())
        return false;
    ultima_versao = Ultima_Versao_do_Arquivo(conteudo.bytes);
    versao_atual = configuracoes_.versaoAtual;
    Alimenta_Log(QStringLiteral("Ultima_versao = ") + ultima_versao + QStringLiteral(", Versao_atual = ") +
                 versao_atual);
    return Compara_Numeros_de_Versao(versao_atual, ultima_versao) == 2;
}

void Thread_Atualiza_Solvan::Exibe_Aviso_de_Atualizacao_Disponivel_na_Status_Bar() {
    const QString fonte = URL_do_Instalador_do_Solvan();
    QMetaObject::invokeMethod(&AvisosDaAtualizacao::instancia(), [fonte] {
        URL_Para_Download = fonte;
        Texto_da_StatusBar = Aviso_de_Atualizacao_Disponivel;
        emit AvisosDaAtualizacao::instancia().avisoNaStatusBar();
    });
}

void Thread_Atualiza_Solvan::Inicia_Busca_Automatica_e_Download_de_Atualizacoes() {
    Alimenta_Log(QStringLiteral("Iniciou serviço de busca automática de atualizações"));
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    if (pasta.isEmpty())
        return;
    if (Plataforma::existeSemCaixa(pasta, nome(Nomes::AtualizacaoOk)) ||
        Plataforma::existeSemCaixa(pasta, nome(Nomes::AtualizacaoFalhou))) {
        Alimenta_Log(
            QStringLiteral("Flag de atualização recente PRESENTE, abortando download de versão nova."));
        return;
    }
    Alimenta_Log(QStringLiteral("Flag de atualização recente AUSENTE, prosseguindo...."));
    if (!Existe_Atualizacao_Disponivel())
        return;

    const QString instalador = Plataforma::localizaSemCaixa(pasta, Nome_do_Instalador());
    if (Plataforma::existeEntrada(instalador)) {
        versao_do_instalador = Sto_GetFmtFileVersion(instalador, QStringLiteral("%d.%d.%d.%d"));
        // Only an installer of the newest version counts as downloaded; one
        // whose version cannot be read is fetched again.
        if (!versao_do_instalador.isEmpty() &&
            Compara_Numeros_de_Versao(versao_do_instalador, ultima_versao) == 0) {
            Alimenta_Log(QStringLiteral("Download já foi efetuado previamente"));
            return;
        }
        Alimenta_Log(QStringLiteral("Download NÃO foi efetuado previamente, iniciando download..."));
    }
    if (!baixaInstalador()) {
        Alimenta_Log(QStringLiteral("Falha no download do instalador novo"));
        return;
    }
    Alimenta_Log(QStringLiteral("Download do instalador novo bem sucedido"));
    const QString texto = QStringLiteral("Foi obtida uma versão nova do ") + Nome_da_Versao_em_Uso +
                          QStringLiteral(", que será instalada automaticamente em alguns instantes.");
    QMetaObject::invokeMethod(&AvisosDaAtualizacao::instancia(), [texto] {
        AvisosDaAtualizacao::instancia().Texto_do_Balao = texto;
        emit AvisosDaAtualizacao::instancia().balao(texto);
    });
}

// Both files are fetched under temporary names first; only when both are
// complete do they take their own names, the MD5 file first: the update
// service deletes an installer that has no MD5 file beside it, and a lone
// MD5 file costs nothing. Should the service have deleted that lone MD5
// file before the installer arrived, it is put back.
bool Thread_Atualiza_Solvan::baixaInstalador() {
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    if (pasta.isEmpty())
        return false;
    const QString fonte = URL_do_Instalador_do_Solvan();
    const QString nomeDoMD5 = Nome_do_Instalador() + QStringLiteral(".MD5");
    const QString temporarioDoInstalador = nomeTemporario(pasta + Nome_do_Instalador());
    const QString temporarioDoMD5 = nomeTemporario(pasta + nomeDoMD5);
    struct Limpeza {
        QStringList arquivos;
        ~Limpeza() {
            for (const QString &arquivo : arquivos)
                if (Plataforma::existeEntrada(arquivo))
                    Plataforma::removeSemSeguirLigacoes(arquivo);
        }
    } limpeza{{temporarioDoInstalador, temporarioDoMD5}};

    if (!Faz_Download(fonte + Nome_do_Instalador(), temporarioDoInstalador, true, false, false) ||
        !Faz_Download(fonte + nomeDoMD5, temporarioDoMD5, true, false, false))
        return false;
    const Plataforma::LeituraDeArquivo resumo =
        Plataforma::leSemSeguirLigacoes(temporarioDoMD5, MaiorArquivoDeTexto);
    if (!resumo.lido())
        return false;
    const QString destinoDoMD5 = Plataforma::localizaSemCaixa(pasta, nomeDoMD5);
    if (!renomeia(temporarioDoMD5, destinoDoMD5))
        return false;
    if (entreAsRenomeacoes)
        entreAsRenomeacoes();
    if (!renomeia(temporarioDoInstalador, Plataforma::localizaSemCaixa(pasta, Nome_do_Instalador())))
        return false;
    if (!Plataforma::existeEntrada(destinoDoMD5))
        return Plataforma::gravaSemSeguirLigacoes(destinoDoMD5, resumo.bytes, 0664);
    return true;
}
