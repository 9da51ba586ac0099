/*
 * Looks for a newer version at the update source, tells the user, and downloads the installer when
 * automatic updates are on. Create starts the worker, and Execute runs two independent steps on
 * it: the notice for administrators, then the automatic download for any user. Both go through
 * Existe_Atualizacao_Disponivel, which leaves the version it read in ultima_versao for the
 * messages and comparisons that follow. The worker never sets the status bar globals itself: it
 * posts lambdas to the AvisosDaAtualizacao object, whose thread sets the values and then emits the
 * signal.
 */
#include "Configuracoes/ThreadDeAtualizacao.h"

#include "Configuracoes/AcompanhamentoDaInstalacao.h"
#include "Configuracoes/FonteDeAtualizacoes.h"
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
#include <QSet>

#include <atomic>
#include <mutex>

namespace {

// Shared by every thread of this class through the reference the base keeps; its static lifetime
// lets it outlast them all.
std::atomic<bool> threadEmCurso{false};

// The refusals (by the installer's digest) the status bar has told in this run.
std::mutex travaDasRecusasAvisadas;
// Callers hold travaDasRecusasAvisadas while they use the returned set, since successive worker
// threads and Esquece_Recusas_Avisadas reach the same one.
QSet<QString> &recusasAvisadas() {
    static QSet<QString> avisadas;
    return avisadas;
}

QString nome(const char *texto) {
    return QString::fromLatin1(texto);
}

// The version of the installer already in the configuration folder; empty
// when there is none or it cannot be read. Anyone of the group may put
// anything under its name: it is read only as a regular file, never through
// a link, never waiting on a pipe.
QString versaoDoInstaladorPresente(const Plataforma::PastaSegura &pasta, const QString &instalador,
                                   qint64 maior) {
    const Plataforma::ArquivoAberto aberto = pasta.abreParaLeitura(instalador, maior);
    return aberto.aberto() ? Sto_GetFmtFileVersion(*aberto.arquivo, QStringLiteral("%d.%d.%d.%d"))
                           : QString();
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
    // Allocated once and never deleted, so a worker still running at program exit does not find it
    // destroyed. The move to the application's thread matters when the first call comes from
    // another thread: lambdas posted to this object run in the thread it belongs to.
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
    // When inicia returns false it has already deleted the thread, so the pointer is dropped here.
    // A pointer that is returned is valid only until the thread finishes and the event loop frees
    // it.
    return thread->inicia() ? thread : nullptr;
}

Thread_Atualiza_Solvan::Thread_Atualiza_Solvan(ConfiguracoesDaAtualizacao configuracoes)
    : ThreadAuxiliar(threadEmCurso), configuracoes_(std::move(configuracoes)) {}

void Thread_Atualiza_Solvan::Execute() {
    try {
        // Set before anything else because Existe_Atualizacao_Disponivel builds the name of the
        // version file from it, and the balloon text uses it too.
        Nome_da_Versao_em_Uso = nome(Nomes::Executavel);
        // For a user who is not an administrator the source is not asked at all in this step; the
        // automatic download below makes its own check.
        if (configuracoes_.administrador && Existe_Atualizacao_Disponivel()) {
            // A version whose installer the update service refused for good
            // is not offered again: the bar says so instead, once.
            if (const std::optional<RecusaDaAtualizacao> recusa =
                    Recusa_do_Instalador_Publicado(URL_do_Instalador_do_Solvan(), configuracoes_.limites))
                Exibe_Aviso_de_Versao_Recusada_na_Status_Bar(*recusa);
            else
                Exibe_Aviso_de_Atualizacao_Disponivel_na_Status_Bar();
        }
        // The setting is text, and only the exact lowercase "true" turns the download on; an empty
        // or differently written value leaves it off.
        if (configuracoes_.AtivarAtualizacoesAutomaticas_do_Aplicativo == QLatin1String("true"))
            Inicia_Busca_Automatica_e_Download_de_Atualizacoes();
    } catch (const std::exception &erro) {
        // An exception that left Execute would escape the thread's run, which ends the whole
        // program, and would skip the release of the flag. It is therefore logged and the check
        // just ends.
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(erro.what()));
    } catch (...) {
        Alimenta_Log(QStringLiteral("Erro: falha inesperada na busca de atualizações"));
    }
}

FonteDeAtualizacoes Thread_Atualiza_Solvan::URL_do_Instalador_do_Solvan() const {
    return Fonte_de_Atualizacoes(configuracoes_.ServidorAtualizacoes, configuracoes_.enderecoDoFabricante);
}

bool Thread_Atualiza_Solvan::Existe_Atualizacao_Disponivel() {
    // The file name is the program name in lower case plus the suffix: a name "Abc" asks the
    // source for "abc_version.txt".
    const QString N = Nome_da_Versao_em_Uso.toLower() + QStringLiteral("_version.txt");
    QString motivo;
    const std::optional<QByteArray> conteudo =
        Baixa_Arquivo_de_Versao(URL_do_Instalador_do_Solvan(), N, configuracoes_.limites, &motivo);
    if (!conteudo) {
        // The log ends every line with a full stop of its own.
        Alimenta_Log(QStringLiteral("Não foi possível acessar remotamente o arquivo ") + N +
                     Motivo_no_Log(motivo));
        // A source that cannot be read counts as no update; ultima_versao keeps whatever it held
        // before.
        return false;
    }
    ultima_versao = Ultima_Versao_do_Arquivo(*conteudo);
    versao_atual = configuracoes_.versaoAtual;
    Alimenta_Log(QStringLiteral("Ultima_versao = ") + ultima_versao + QStringLiteral(", Versao_atual = ") +
                 versao_atual);
    return Compara_Numeros_de_Versao(versao_atual, ultima_versao) == 2;
}

void Thread_Atualiza_Solvan::Exibe_Aviso_de_Atualizacao_Disponivel_na_Status_Bar() {
    const QString fonte = URL_do_Instalador_do_Solvan().texto();
    // The lambda carries its own copy of the text and does not capture this, because the worker
    // may already be freed when the main thread gets to it. Both globals are set before the
    // signal, so its listeners read the new values.
    QMetaObject::invokeMethod(&AvisosDaAtualizacao::instancia(), [fonte] {
        URL_Para_Download = fonte;
        Texto_da_StatusBar = Aviso_de_Atualizacao_Disponivel;
        emit AvisosDaAtualizacao::instancia().avisoNaStatusBar();
    });
}

void Thread_Atualiza_Solvan::Exibe_Aviso_de_Versao_Recusada_na_Status_Bar(const RecusaDaAtualizacao &recusa) {
    {
        // Testing and inserting under one lock lets a single caller tell each refusal. The key is
        // the installer's digest and not the version, so another installer published under the
        // same version is told again. The lock is released before the text is built and posted.
        const std::lock_guard trava(travaDasRecusasAvisadas);
        if (recusasAvisadas().contains(recusa.md5))
            return;
        recusasAvisadas().insert(recusa.md5);
    }
    const QString texto = Aviso_de_Versao_Recusada(ultima_versao, recusa);
    QMetaObject::invokeMethod(&AvisosDaAtualizacao::instancia(), [texto] {
        Texto_da_StatusBar = texto;
        emit AvisosDaAtualizacao::instancia().avisoNaStatusBar();
    });
}

void Thread_Atualiza_Solvan::Esquece_Recusas_Avisadas() {
    const std::lock_guard trava(travaDasRecusasAvisadas);
    recusasAvisadas().clear();
}

void Thread_Atualiza_Solvan::Inicia_Busca_Automatica_e_Download_de_Atualizacoes() {
    Alimenta_Log(QStringLiteral("Iniciou serviço de busca automática de atualizações"));
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    // Without a configuration folder there is neither a place for the flags nor one for the
    // installer.
    if (pasta.isEmpty())
        return;
    // Either result file of an earlier update, success or failure, stops the download while it
    // remains in the folder. The names are matched without regard to case.
    if (Plataforma::existeSemCaixa(pasta, nome(Nomes::AtualizacaoOk)) ||
        Plataforma::existeSemCaixa(pasta, nome(Nomes::AtualizacaoFalhou))) {
        Alimenta_Log(
            QStringLiteral("Flag de atualização recente PRESENTE, abortando download de versão nova."));
        return;
    }
    Alimenta_Log(QStringLiteral("Flag de atualização recente AUSENTE, prosseguindo...."));
    // Asked again here although Execute may have just done so, because that step is skipped for
    // users who are not administrators. The call also fills ultima_versao, which the refusal text
    // and the installer comparison below depend on.
    if (!Existe_Atualizacao_Disponivel())
        return;
    const QString recusada =
        QStringLiteral("A versão %1 foi recusada pelo serviço de atualização; não é baixada de novo")
            .arg(ultima_versao);
    if (Recusa_do_Instalador_Publicado(URL_do_Instalador_do_Solvan(), configuracoes_.limites)) {
        Alimenta_Log(recusada);
        return;
    }

    const Plataforma::PastaSegura cfg = Plataforma::PastaSegura::abre(pasta);
    // Finds the installer under whatever case its name has in the folder, so a copy written as
    // "SETUP.EXE" would match "setup.exe".
    const QString instalador = cfg.nomeSemCaixa(Nome_do_Instalador());
    if (cfg.existe(instalador)) {
        versao_do_instalador =
            versaoDoInstaladorPresente(cfg, instalador, configuracoes_.limites.maiorInstalador);
        // Only an installer of the newest version counts as downloaded; one
        // whose version cannot be read is fetched again.
        if (!versao_do_instalador.isEmpty() &&
            Compara_Numeros_de_Versao(versao_do_instalador, ultima_versao) == 0) {
            Alimenta_Log(QStringLiteral("Download já foi efetuado previamente"));
            return;
        }
        Alimenta_Log(QStringLiteral("Download NÃO foi efetuado previamente, iniciando download..."));
    }
    QString motivo;
    if (!Baixa_Instalador_e_MD5(URL_do_Instalador_do_Solvan(), configuracoes_.limites, entreAsRenomeacoes,
                                &motivo)) {
        Alimenta_Log(QStringLiteral("Falha no download do instalador novo") + Motivo_no_Log(motivo));
        return;
    }
    // The source changed meanwhile, to an installer refused for good.
    if (Retira_Instalador_Recusado()) {
        Alimenta_Log(recusada);
        return;
    }
    Alimenta_Log(QStringLiteral("Download do instalador novo bem sucedido"));
    const QString texto = QStringLiteral("Foi obtida uma versão nova do ") + Nome_da_Versao_em_Uso +
                          QStringLiteral(", que será instalada automaticamente em alguns instantes.");
    // As with the status bar, the text is copied into the lambda and stored before the signal, so
    // a listener that reads Texto_do_Balao finds the text of this download.
    QMetaObject::invokeMethod(&AvisosDaAtualizacao::instancia(), [texto] {
        AvisosDaAtualizacao::instancia().Texto_do_Balao = texto;
        emit AvisosDaAtualizacao::instancia().balao(texto);
    });
}
