/*
 * Finds the configuration folder, keeps the answer for the whole process and ends the program when
 * the folder is missing. The first lookup fixes the path, so Identificador_da_Edicao has to be set
 * before it, and the warning hook too if the user is to see more than the standard error stream.
 * The cached path and the hook are shared between threads under travaDaPasta. The write check
 * builds on the lookup but leaves ending the program to its caller.
 */
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"

#include "Plataforma/Sistema/PastasDoSistema.h"
#include "Plataforma/Sistema/Permissoes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <mutex>

QString Identificador_da_Edicao;

namespace {

// Markers held in cacheDaPasta in place of a path. Neither can be mistaken for one, as
// calculaPasta returns paths ending in "/" or an empty text.
const QString AindaNaoObtido = QStringLiteral("ainda_nao_obtido");
const QString Inexistente = QStringLiteral("inexistente");

std::mutex travaDaPasta;
QString cacheDaPasta = AindaNaoObtido;
std::function<void(const QString &, const QString &)> avisoDePastaInexistente;

// Taken during static initialization, so uptime counts from the loading of the program, before
// main runs.
const quint32 momentoDeInicioDoAplicativo = Plataforma::contadorDeMilissegundos();

QString comBarraFinal(const QString &caminho) {
    return caminho.endsWith(QLatin1Char('/')) ? caminho : caminho + QLatin1Char('/');
}

// The environment variable wins over every edition. Only the edition without an identifier checks
// here that its folder exists; an empty result means no folder and is treated as a missing one.
QString calculaPasta() {
    const QString outra = qEnvironmentVariable("NORV_ZA_CONFIG_DIR");
    if (!outra.isEmpty())
        return comBarraFinal(outra);
    const QString dadosComuns =
        Plataforma::caminhoDaPastaEspecial(Plataforma::PastaEspecial::DadosComunsDeAplicativos);
    if (Identificador_da_Edicao == QLatin1String("solvan_za") ||
        Identificador_da_Edicao == QLatin1String("solvan_za_update_service"))
        return dadosComuns + QStringLiteral("/Norv_ZA/");
    if (Identificador_da_Edicao.isEmpty() && QFileInfo(dadosComuns + QStringLiteral("/Norv")).isDir())
        return dadosComuns + QStringLiteral("/Norv/");
    return {};
}

bool estaNaLinhaPrincipal() {
    const QCoreApplication *aplicativo = QCoreApplication::instance();
    // Without an application object there are no Qt threads to tell apart, so the caller counts as
    // the main thread.
    return !aplicativo || QThread::currentThread() == aplicativo->thread();
}

// Tells that the folder cannot be used: on the standard error stream, and
// through the registered hook (the program's dialogs): a missing folder in
// two boxes, the warning and then that the program ends; any other reason
// in one, that ends with it.
enum class Caixas { Duas, Uma };
void avisaPastaInutilizavel(const QString &aviso, Caixas caixas) {
    std::function<void(const QString &, const QString &)> gancho;
    {
        // The hook is copied under the lock and called outside it: a hook that logs comes back to
        // Descobre_Pasta_de_Configuracoes, which takes this same non-recursive mutex and would
        // deadlock.
        std::lock_guard trava(travaDaPasta);
        gancho = avisoDePastaInexistente;
    }
    std::fprintf(stderr, "%s\n%s\n", qUtf8Printable(aviso),
                 qUtf8Printable(Mensagem_Aplicativo_Sera_Encerrado));
    std::fflush(stderr);
    if (!gancho)
        return;
    // An empty second text stands for "no second box".
    if (caixas == Caixas::Duas)
        gancho(aviso, Mensagem_Aplicativo_Sera_Encerrado);
    else
        gancho(aviso + QStringLiteral("\r\n\r\n") + Mensagem_Aplicativo_Sera_Encerrado, QString());
}

} // namespace

// The path is computed once, but its existence is checked on each call, so a folder removed later
// is noticed. Only the main thread warns and ends the program; other threads get an empty text,
// which callers must handle.
QString Descobre_Pasta_de_Configuracoes() {
    QString candidata;
    {
        std::lock_guard trava(travaDaPasta);
        if (cacheDaPasta == AindaNaoObtido)
            cacheDaPasta = calculaPasta();
        candidata = cacheDaPasta;
    }
    if (candidata != Inexistente && !candidata.isEmpty() && QFileInfo(candidata).isDir())
        return candidata;
    if (candidata == Inexistente || !estaNaLinhaPrincipal())
        return {};

    {
        // Marked before the warning: while the dialogs are open, calls from the hook or from other
        // threads get an empty text instead of opening the warning again.
        std::lock_guard trava(travaDaPasta);
        cacheDaPasta = Inexistente;
    }
    avisaPastaInutilizavel(Mensagem_Pasta_de_Configuracoes_Inexistente, Caixas::Duas);
    std::fflush(nullptr);
    // Nothing may run on top of a missing folder: end here, skipping the
    // handlers that would write into it.
    std::_Exit(EXIT_FAILURE);
}

void Define_Aviso_de_Pasta_Inexistente(std::function<void(const QString &, const QString &)> aviso) {
    std::lock_guard trava(travaDaPasta);
    avisoDePastaInexistente = std::move(aviso);
}

bool Verifica_Gravacao_na_Pasta_de_Configuracoes() {
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    // An empty folder counts as no objection, because a missing folder is dealt with by the lookup
    // itself.
    if (pasta.isEmpty() || Plataforma::podeGravarNaPasta(pasta))
        return true;
    const Plataforma::GrupoDoArquivo grupo = Plataforma::grupoDoArquivo(pasta);
    avisaPastaInutilizavel(Mensagem_Pasta_de_Configuracoes_Sem_Permissao(pasta, GetUserFromWindows(),
                                                                         grupo.nome, grupo.processoEhMembro),
                           Caixas::Uma);
    return false;
}

// The remedy depends on the cause: a user outside the group has to be added to it, while for a
// member it is the folder that lacks group write permission. Both values go into one arg call, so
// a "%2" inside a user name is not replaced in turn.
QString Mensagem_Pasta_de_Configuracoes_Sem_Permissao(const QString &pasta, const QString &usuario,
                                                      const QString &grupo, bool usuarioNoGrupo) {
    const QString problema =
        QStringLiteral(
            "O usuário \"%1\" não tem permissão para gravar na pasta de configurações \"%2\", onde "
            "o Solvan guarda as configurações, o banco de frases e o registro de eventos. Sem ela, "
            "nada do que for feito no Solvan seria guardado.")
            .arg(usuario, pasta);
    if (!usuarioNoGrupo)
        return problema +
               QStringLiteral(
                   "\r\nPeça ao administrador do computador que inclua o usuário \"%1\" no grupo "
                   "\"%2\", o grupo dessa pasta (por exemplo, com o comando: adduser %1 %2). Depois, "
                   "saia da sessão e entre novamente.")
                   .arg(usuario, grupo);
    return problema +
           QStringLiteral("\r\nPeça ao administrador do computador que dê ao grupo \"%1\" permissão "
                          "de gravação nessa pasta (por exemplo, com o comando: chmod 2775 \"%2\").")
               .arg(grupo, pasta);
}

QString GetUserFromWindows() {
    const QString nome = Plataforma::nomeDoUsuario();
    return nome.isEmpty() ? QStringLiteral("Unknown") : nome;
}

double Program_Uptime_in_Seconds() {
    // Unsigned subtraction stays right when the counter wraps: from 4294967000 to 704 gives 1000
    // ms, that is 1.0 s. An uptime beyond about 49.7 days starts again from zero.
    const quint32 decorrido = Plataforma::contadorDeMilissegundos() - momentoDeInicioDoAplicativo;
    return decorrido / 1000.0;
}

// Makes the next lookup read the environment and the edition again, even after the folder was
// marked missing; the hook stays registered.
void Norv_Testes::Esquece_Pasta_de_Configuracoes() {
    std::lock_guard trava(travaDaPasta);
    cacheDaPasta = AindaNaoObtido;
}
