#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"

#include "Plataforma/Sistema/PastasDoSistema.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <mutex>

QString Identificador_da_Edicao;

namespace {

const QString AindaNaoObtido = QStringLiteral("ainda_nao_obtido");
const QString Inexistente = QStringLiteral("inexistente");

std::mutex travaDaPasta;
QString cacheDaPasta = AindaNaoObtido;
std::function<void(const QString &, const QString &)> avisoDePastaInexistente;

const quint32 momentoDeInicioDoAplicativo = Plataforma::contadorDeMilissegundos();

QString comBarraFinal(const QString &caminho) {
    return caminho.endsWith(QLatin1Char('/')) ? caminho : caminho + QLatin1Char('/');
}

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
    return !aplicativo || QThread::currentThread() == aplicativo->thread();
}

} // namespace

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
        std::lock_guard trava(travaDaPasta);
        cacheDaPasta = Inexistente;
    }
    if (avisoDePastaInexistente) {
        avisoDePastaInexistente(Mensagem_Pasta_de_Configuracoes_Inexistente,
                                Mensagem_Aplicativo_Sera_Encerrado);
    } else {
        std::fprintf(stderr, "%s\n%s\n", qUtf8Printable(Mensagem_Pasta_de_Configuracoes_Inexistente),
                     qUtf8Printable(Mensagem_Aplicativo_Sera_Encerrado));
    }
    std::fflush(nullptr);
    // Nothing may run on top of a missing folder: end here, skipping the
    // handlers that would write into it.
    std::_Exit(EXIT_FAILURE);
}

void Define_Aviso_de_Pasta_Inexistente(std::function<void(const QString &, const QString &)> aviso) {
    std::lock_guard trava(travaDaPasta);
    avisoDePastaInexistente = std::move(aviso);
}

QString GetUserFromWindows() {
    const QString nome = Plataforma::nomeDoUsuario();
    return nome.isEmpty() ? QStringLiteral("Unknown") : nome;
}

double Program_Uptime_in_Seconds() {
    const quint32 decorrido = Plataforma::contadorDeMilissegundos() - momentoDeInicioDoAplicativo;
    return decorrido / 1000.0;
}

void Norv_Testes::Esquece_Pasta_de_Configuracoes() {
    std::lock_guard trava(travaDaPasta);
    cacheDaPasta = AindaNaoObtido;
}
