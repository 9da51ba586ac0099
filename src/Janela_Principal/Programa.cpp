#include "Janela_Principal/Programa.h"

#include "Janela_Principal/FormPrincipal.h"
#include "Norv_RotinasGerais/AcessoRemoto.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Norv_RotinasGerais/ui/JanelaDeEspera.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/InstanciaUnica.h"
#include "Plataforma/Sistema/SessaoGrafica.h"
#include "Plataforma/Sistema/SinaisDeTermino.h"
#include "Principal/CodigosDeSaida.h"
#include "Principal/ui/AvisosDoLaudo.h"
#include "Principal/ui/RespostasAutomaticas.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The hooks through which the common routines show their messages.
void Registra_Ganchos_de_Dialogos() {
    Registra_Avisos_de_Pasta_Inexistente();
    Instala_Janela_de_Espera_de_Acesso_Remoto();
    Define_Exibicao_de_Erro_de_Acesso_Remoto(
        [](const QString &mensagem) { Mostra_Mensagem(mensagem, TipoDeDialogo::Aviso); });
    Registra_Log_de_Arquivos_Estranhos();
    Plataforma::ArquivoIni::defineAvisoDeFalhaAoGravar(
        [](const QString &mensagem) { Alimenta_Log(QStringLiteral("Erro: ") + mensagem); });
    Registra_Avisos_do_Laudo();
}

// Ends the process with `codigo`. Once the session or the system has ended
// the program, all it must keep is written (report backup, settings, log):
// the destructors left (a spelling dictionary still loading among them) are
// not waited for.
int encerra(int codigo) {
    if (codigo == CodigoDeSaida::EncerradoPeloSistema)
        std::_Exit(codigo);
    return codigo;
}

// `texto` as one word of a shell command line.
QString paraOShell(const QString &texto) {
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z0-9_./+-]+$"));
    if (simples.match(texto).hasMatch())
        return texto;
    return QLatin1Char('\'') + QString(texto).replace(QLatin1Char('\''), QStringLiteral("'\\''")) +
           QLatin1Char('\'');
}

// Said on the standard error when there is no display to open the windows
// on (Qt would abort the process instead). The command for a test without
// a screen names this program where it lies: the installed one is on no
// PATH.
QByteArray semSessaoGrafica() {
    QString programa = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (programa.isEmpty())
        programa = QStringLiteral("/opt/Solvan ZA/") + QLatin1String(Nomes::Executavel);
    return QStringLiteral("O Solvan ZA precisa de uma sessão gráfica, e nenhuma foi encontrada (as variáveis "
                          "DISPLAY e\nWAYLAND_DISPLAY estão vazias). Abra-o pelo menu da área de trabalho ou "
                          "num terminal dessa sessão;\nnuma sessão remota, entre com \"ssh -X\". Para testes "
                          "sem tela:\n    xvfb-run -a %1\n")
        .arg(paraOShell(programa))
        .toUtf8();
}

} // namespace

int Executa_Solvan_ZA(int argc, char *argv[]) {
    Identificador_da_Edicao = QStringLiteral("solvan_za");
    // The configuration folder is shared by every user of the machine: what
    // the program creates there stays writable for the group.
    ::umask(0002);

    QStringList argumentos;
    for (int i = 1; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);

    // The command line is the program's own: Qt gets none of it, so that no
    // argument of the RIS is taken for one of Qt's options ("-plugin" is
    // one, and would swallow the argument after it).
    int argcDoQt = 1;
    if (!Plataforma::haSessaoGrafica()) {
        std::fputs(semSessaoGrafica().constData(), stderr);
        return CodigoDeSaida::SemSessaoGrafica;
    }
    QApplication aplicativo(argcDoQt, argv);
    Registra_Ganchos_de_Dialogos();

    // Ends the program when the folder is missing.
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    Instala_Respostas_Automaticas_de_Teste();
    // A user who cannot write the shared folder (one outside its group)
    // could keep nothing: told at once, as for a missing folder.
    if (!Verifica_Gravacao_na_Pasta_de_Configuracoes())
        return CodigoDeSaida::ErroNaInicializacao;

    // One instance per user (and configuration folder), locked where no
    // other user can write; when the lock cannot be had at all, the program
    // runs anyway.
    QString erroDaTrava;
    Plataforma::InstanciaUnica instancia(Plataforma::InstanciaUnica::arquivoDoUsuario(
        QLatin1String(Nomes::Executavel), QLatin1String(Nomes::TravaDeInstancia), pasta, &erroDaTrava));
    if (instancia.estado() == Plataforma::InstanciaUnica::Estado::Indisponivel)
        Alimenta_Log(QStringLiteral("Erro: a trava de instância única não está disponível: ") +
                     (erroDaTrava.isEmpty() ? instancia.erro() : erroDaTrava));
    if (instancia.estado() == Plataforma::InstanciaUnica::Estado::EmUso) {
        Mostra_Mensagem(
            QStringLiteral("O Solvan ZA já está sendo executado. Por favor feche-o e tente de novo."),
            TipoDeDialogo::Aviso);
        return CodigoDeSaida::OutraInstancia;
    }
    // What a program killed while writing (a download cut short) left in
    // the folder; writes still under way in other programs (another user's)
    // hold their temporary files locked and stay.
    if (instancia.estado() == Plataforma::InstanciaUnica::Estado::Obtida)
        Plataforma::PastaSegura::abre(pasta).removeTemporariosSemGravador();

    TFormPrincipal FormPrincipal(argumentos);
    // The session ending never waits for an answer: the report is kept and
    // the program ends.
    Plataforma::TerminoPorSinal termino([&FormPrincipal] { FormPrincipal.encerraPeloSistema(); });
    std::optional<int> codigo;
    if (!Protegido([&] { codigo = FormPrincipal.FormCreate(); }))
        return CodigoDeSaida::ErroNaInicializacao;
    if (codigo)
        return encerra(*codigo);
    return encerra(FormPrincipal.codigoDeSaida(aplicativo.exec()));
}
