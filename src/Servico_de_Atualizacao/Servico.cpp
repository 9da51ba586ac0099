#include "Servico_de_Atualizacao/Servico.h"

#include "Norv_RotinasGerais/ConsultasDoSistema.h"
#include "Norv_RotinasGerais/Erros.h"
#include "Norv_RotinasGerais/LinhasDeTexto.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/Numeros.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/VeredictosDoServico.h"
#include "Norv_RotinasGerais/VersaoDoArquivo.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/ExecucaoDeProgramas.h"
#include "Plataforma/Sistema/LeitorDeVersao.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "Plataforma/Sistema/TextoDeArquivo.h"
#include "Servico_de_Atualizacao/VersionInfo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString FormatoDeVersao = QStringLiteral("%d.%d.%d.%d");
// The Linux installer program that the signed installer carries, as its
// first RCDATA resource.
const QString NomeDaCarga = QStringLiteral("Instala_Solvan_ZA");
// The MD5 file and the settings file are a few lines; more is not read.
constexpr qint64 MaiorArquivoDeTexto = 64 * 1024;

QString nome(const char *texto) {
    return QString::fromLatin1(texto);
}

// The last line of a text file read to its end: a final line break ends the
// last line rather than starting an empty one; an empty file gives "".
QString ultimaLinha(const QString &caminho) {
    const Plataforma::LeituraDeArquivo leitura =
        Plataforma::leSemSeguirLigacoes(caminho, MaiorArquivoDeTexto);
    if (!leitura.lido())
        throw ErroDoSistema(leitura.erro.isEmpty() ? QStringLiteral("\"%1\" não existe").arg(caminho)
                                                   : leitura.erro);
    return Ultima_Linha_do_Texto(Plataforma::decodificaTexto(leitura.bytes));
}

// The folder of the service's verdicts, made when missing: a real folder of
// the service's user, which everyone may read and only it may write. False,
// with the reason in `erro`, when it is not such a folder.
bool preparaPastaDosVeredictos(QString *erro) {
    QString pasta = Pasta_dos_Veredictos_do_Servico();
    pasta.chop(1); // without its final "/", a link in its place is not followed
    const QByteArray caminho = QFile::encodeName(pasta);
    if (::mkdir(caminho.constData(), 0755) != 0 && errno != EEXIST) {
        *erro = QStringLiteral("não foi possível criar a pasta \"%1\": %2")
                    .arg(pasta, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const int fd = ::open(caminho.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat estado {};
    const bool daqui = fd >= 0 && ::fstat(fd, &estado) == 0 && estado.st_uid == ::geteuid() &&
                       ((estado.st_mode & 07777) == 0755 || ::fchmod(fd, 0755) == 0);
    if (fd >= 0)
        ::close(fd);
    if (!daqui)
        *erro =
            QStringLiteral("a pasta \"%1\" deve ser uma pasta do serviço, que só ele pode gravar").arg(pasta);
    return daqui;
}

} // namespace

QString PastaPrivadaPadrao() {
    const QString doSystemd = qEnvironmentVariable("STATE_DIRECTORY").section(QLatin1Char(':'), 0, 0);
    return doSystemd.isEmpty() ? QStringLiteral("/var/lib/") + PastaDeEstadoDoServico : doSystemd;
}

QString Programa_Instalado() {
    return DescobrePastaDoSistema(CSIDL_PROGRAM_FILES) + QStringLiteral("/Solvan ZA/") +
           nome(Nomes::Executavel);
}

ExecucaoDoPrograma Executa_Programa_e_Aguarda(const QString &FileName, const QStringList &Params,
                                              qint64 limiteEmMs, const std::function<bool()> &interromper,
                                              int trava, const QProcessEnvironment &ambiente) {
    ExecucaoDoPrograma execucao;
    const Plataforma::ProgramaDesacoplado programa =
        Plataforma::iniciaDesacoplado(FileName, Params, QFileInfo(FileName).absolutePath(), trava, ambiente);
    if (programa.pid < 0) {
        execucao.erro = programa.erro;
        return execucao;
    }
    execucao.iniciado = true;
    execucao.pid = programa.pid;
    execucao.espera = Plataforma::aguardaDesacoplado(programa.pid, limiteEmMs, interromper);
    return execucao;
}

TSolvan_ZA_Update_Svc::TSolvan_ZA_Update_Svc(AmbienteDoServico ambiente, QObject *parent)
    : QObject(parent), ambiente_(std::move(ambiente)) {
    if (ambiente_.pastaPrivada.isEmpty())
        ambiente_.pastaPrivada = PastaPrivadaPadrao();
    // Whatever the shared folder holds in place of a file it reads or
    // replaces (a link, a pipe, a huge file) goes to the service's log.
    Plataforma::defineAvisoDeArquivoEstranho([this](const QString &mensagem) {
        Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral("Erro: ") + mensagem);
    });
    Timer1.setInterval(IntervaloEntreVerificacoes);
    Timer1.setTimerType(Qt::VeryCoarseTimer);
    connect(&Timer1, &QTimer::timeout, this, &TSolvan_ZA_Update_Svc::Timer1Timer);
    // The period counts from here, not from the end of the first check.
    Timer1.start();
    TimerDeVista.setInterval(ambiente_.intervaloEntreVistasEmMs);
    connect(&TimerDeVista, &QTimer::timeout, this, &TSolvan_ZA_Update_Svc::Procura_Instalador_Novo);
}

TSolvan_ZA_Update_Svc::~TSolvan_ZA_Update_Svc() {
    Plataforma::defineAvisoDeArquivoEstranho({});
}

void TSolvan_ZA_Update_Svc::ServiceExecute() {
    Identificador_da_Edicao = QStringLiteral("solvan_za_update_service");
    Alimenta_Log_do_Solvan_ZA_Update(QString(51, QLatin1Char('-')));
    Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral("iniciou procedure ServiceExecute, versão ") +
                                     Sto_GetFmtFileVersion(QString(), FormatoDeVersao));
    Executa_Rotinas_Padrao();
    if (terminoPedido_)
        return;
    if (!Timer1.isActive())
        Timer1.start();
    TimerDeVista.start();
}

void TSolvan_ZA_Update_Svc::Procura_Instalador_Novo() {
    if (terminoPedido_)
        return;
    // A wait that ran its course may be cut short again by the next request.
    if (!emEsperaAposRecusa())
        esperaEncurtada_ = false;
    const QString emEspera = instaladorEmEspera();
    if (emEspera.isEmpty() || emEspera == instaladorVisto_)
        return;
    if (emEsperaAposRecusa()) {
        if (esperaEncurtada_ || !pedidoManualAposARecusa()) {
            if (emEspera != adiado_) {
                adiado_ = emEspera;
                Alimenta_Log_do_Solvan_ZA_Update(
                    QStringLiteral("Um instalador chegou à pasta; como o anterior foi recusado, ele será "
                                   "verificado ao fim de uma espera de %1 segundos%2")
                        .arg((esperaAposRecusaEmMs() + 999) / 1000)
                        .arg(esperaEncurtada_ ? QString()
                                              : QStringLiteral(" (ou antes, se a atualização manual for "
                                                               "pedida)")));
            }
            return;
        }
        // A manual request cuts the wait short once; renewed, it no longer
        // does until a wait has run its course.
        esperaEncurtada_ = true;
    }
    Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral("Um instalador chegou à pasta; verificação imediata"));
    Executa_Rotinas_Padrao();
}

// What tells one waiting installer from another, and whether the program's
// manual update asked for it; empty when there is none.
QString TSolvan_ZA_Update_Svc::instaladorEmEspera() const {
    struct stat estado {};
    if (::lstat(QFile::encodeName(instalador()).constData(), &estado) != 0)
        return {};
    return QStringLiteral("%1:%2:%3:%4.%5:%6")
        .arg(estado.st_dev)
        .arg(estado.st_ino)
        .arg(estado.st_size)
        .arg(estado.st_mtim.tv_sec)
        .arg(estado.st_mtim.tv_nsec)
        .arg(pedidoManual() ? 1 : 0);
}

// The wait after the last refusal: doubled for each further refusal in a
// row, up to the larger wait.
qint64 TSolvan_ZA_Update_Svc::esperaAposRecusaEmMs() const {
    qint64 espera = ambiente_.esperaAposRecusaEmMs;
    for (int i = 1; i < recusasSeguidas_ && espera < ambiente_.maiorEsperaAposRecusaEmMs; ++i)
        espera *= 2;
    return std::min(espera, ambiente_.maiorEsperaAposRecusaEmMs);
}

// Whether an installer was refused a short while ago: a new one waits.
bool TSolvan_ZA_Update_Svc::emEsperaAposRecusa() const {
    return recusasSeguidas_ > 0 && !desdeARecusa_.hasExpired(esperaAposRecusaEmMs());
}

// Whether a manual request came since the last refusal (the request's file
// changed after it; its change time is the kernel's, not its writer's to
// choose).
bool TSolvan_ZA_Update_Svc::pedidoManualAposARecusa() const {
    const QString pedido =
        Plataforma::localizaSemCaixa(Descobre_Pasta_de_Configuracoes(), nome(Nomes::AtualizacaoManual));
    struct stat estado {};
    if (::lstat(QFile::encodeName(pedido).constData(), &estado) != 0 || !S_ISREG(estado.st_mode))
        return false;
    const struct timespec &mudanca = estado.st_ctim;
    return mudanca.tv_sec > momentoDaRecusa_.tv_sec ||
           (mudanca.tv_sec == momentoDaRecusa_.tv_sec && mudanca.tv_nsec >= momentoDaRecusa_.tv_nsec);
}

void TSolvan_ZA_Update_Svc::registraRecusa() {
    // The clock file times are taken from, so that a request made right
    // after the refusal is never older than it.
    ::clock_gettime(CLOCK_REALTIME_COARSE, &momentoDaRecusa_);
    desdeARecusa_.start();
    ++recusasSeguidas_;
    adiado_.clear();
}

bool TSolvan_ZA_Update_Svc::pedidoManual() const {
    return Plataforma::existeSemCaixa(Descobre_Pasta_de_Configuracoes(), nome(Nomes::AtualizacaoManual));
}

void TSolvan_ZA_Update_Svc::Alimenta_Log_do_Solvan_ZA_Update(const QString &evento_a_registrar) {
    try {
        Grava_Linha_de_Log(Descobre_Pasta_de_Configuracoes(), nome(Nomes::LogDoServico),
                           nome(Nomes::LogDoServicoRotacionado), evento_a_registrar);
    } catch (...) {
        // The log never stops a check.
    }
}

void TSolvan_ZA_Update_Svc::Executa_Rotinas_Padrao() {
    if (terminoPedido_)
        return;
    // An installer left running past its limit is this process's child: once
    // it has ended, nothing of it is kept.
    std::erase_if(instaladoresDeixados_,
                  [](qint64 pid) { return ::waitpid(pid_t(pid), nullptr, WNOHANG) != 0; });
    Alimenta_Log_do_Solvan_ZA_Update(QString(49, QLatin1Char('*')));
    if (!verificaSeNenhumaOutraVerifica())
        return;
    // When an installation has replaced the service's program, the new one
    // takes over; not while the service is stopping, nor while an installer
    // it left running may still be installing.
    if (!terminoPedido_ && instaladoresDeixados_.empty() && !ambiente_.programaDoServico.isEmpty() &&
        Plataforma::programaFoiSubstituido(ambiente_.programaDoServico))
        continuaComOProgramaNovo();
}

// The check, unless another one holds the service's own folder; whether it ran.
bool TSolvan_ZA_Update_Svc::verificaSeNenhumaOutraVerifica() {
    // One check at a time: the service's own folder is locked while a check
    // runs, and its installer keeps the lock while it runs (also after the
    // service ended), so no second process or timer tick runs it again.
    QString erro;
    estado_ = Plataforma::abrePastaPrivada(ambiente_.pastaPrivada, &erro);
    if (!estado_.valida()) {
        Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral("Erro: ") + erro);
        return false;
    }
    if (::flock(estado_.fd(), LOCK_EX | LOCK_NB) != 0) {
        estado_ = {};
        // Whoever holds the lock deals with what is there.
        instaladorVisto_ = instaladorEmEspera();
        Alimenta_Log_do_Solvan_ZA_Update(
            QStringLiteral("Outra verificação de atualização está em andamento (ou o instalador dela ainda "
                           "executa); esta verificação não foi feita"));
        return false;
    }
    const struct Destrava {
        TSolvan_ZA_Update_Svc &servico;
        ~Destrava() { servico.estado_ = {}; }
    } destrava{*this};
    verifica();
    // What this check met is not checked again until it changes.
    instaladorVisto_ = instaladorEmEspera();
    return true;
}

// The installation has put a new program in the service's place: the
// package's postinst left the service running for it (see
// VariavelDoServicoQueInstala), so the service itself starts the new one,
// with the same arguments, in this same process.
void TSolvan_ZA_Update_Svc::continuaComOProgramaNovo() {
    Alimenta_Log_do_Solvan_ZA_Update(
        QStringLiteral("O programa do serviço foi atualizado; o serviço continua com o programa novo"));
    QString erro;
    Plataforma::substituiEsteProcesso(ambiente_.programaDoServico, QCoreApplication::arguments().mid(1),
                                      &erro);
    // Back here only when it did not happen: the old program goes on.
    if (!erro.isEmpty())
        Alimenta_Log_do_Solvan_ZA_Update(
            QStringLiteral("Erro: o programa novo do serviço não pôde ser iniciado (%1); o serviço continua "
                           "com o programa anterior")
                .arg(erro));
}

void TSolvan_ZA_Update_Svc::verifica() {
    recusou_ = false;
    const struct Resultado {
        TSolvan_ZA_Update_Svc &servico;
        ~Resultado() {
            if (servico.recusou_)
                servico.registraRecusa();
        }
    } resultado{*this};
    try {
        Le_Configuracoes_do_Aquivo_INI();
        if (AtivarAtualizacoesAutomaticas_do_Aplicativo == QLatin1String("true")) {
            Alimenta_Log_do_Solvan_ZA_Update(
                QStringLiteral("AtivarAtualizacoesAutomaticas_do_Aplicativo = True"));
            Instala_Atualizacao_Caso_Exista();
        } else {
            Alimenta_Log_do_Solvan_ZA_Update(
                QStringLiteral("AtivarAtualizacoesAutomaticas_do_Aplicativo = False"));
            // The manual update on the program's menu still installs what it
            // downloaded: an administrator asked for it.
            if (pedidoManual()) {
                Alimenta_Log_do_Solvan_ZA_Update(
                    QStringLiteral("Atualização manual pedida pelo Solvan (UPDATE_MANUAL.FLG)"));
                Instala_Atualizacao_Caso_Exista();
            }
        }
    } catch (const std::exception &erro) {
        Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral("Erro: ") + QString::fromUtf8(erro.what()));
        informaErroAoPrograma();
    } catch (...) {
        Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral("Erro: exceção desconhecida"));
        informaErroAoPrograma();
    }
}

// A check that ended in an error while an installer waits: whoever asked for
// it learns that it was not installed (the installer stays for the next check).
void TSolvan_ZA_Update_Svc::informaErroAoPrograma() {
    try {
        if (!Plataforma::existeEntrada(instalador()))
            return;
        recusa_ = RecusaDaAtualizacao{MotivoDaRecusa::Erro};
        registraVeredicto(VeredictosDoServico::Resultado::Recusado);
    } catch (...) {
    }
}

void TSolvan_ZA_Update_Svc::Le_Configuracoes_do_Aquivo_INI() {
    // Any user may put anything under this name: read as root, a pipe would
    // stall every check and a link to a device would never end. What cannot
    // be read as a plain file reads as a missing one.
    const QString caminho = Plataforma::localizaSemCaixa(Descobre_Pasta_de_Configuracoes(),
                                                         nome(Nomes::ConfiguracoesDeAtualizacao));
    const Plataforma::LeituraDeArquivo leitura =
        Plataforma::leSemSeguirLigacoes(caminho, MaiorArquivoDeTexto);
    const Plataforma::ArquivoIni ini(caminho, Plataforma::ArquivoIni::Conteudo{leitura.bytes});
    AtivarAtualizacoesAutomaticas_do_Aplicativo =
        ini.ReadString(QStringLiteral("ConfiguracoesAvancadas"),
                       QStringLiteral("AtivarAtualizacoesAutomaticas_do_Aplicativo"), QStringLiteral("true"));
}

QString TSolvan_ZA_Update_Svc::instalador() const {
    return Plataforma::localizaSemCaixa(Descobre_Pasta_de_Configuracoes(), nome(Nomes::Instalador));
}

QString TSolvan_ZA_Update_Svc::arquivoMD5() const {
    return Plataforma::localizaSemCaixa(Descobre_Pasta_de_Configuracoes(), nome(Nomes::InstaladorMD5));
}

void TSolvan_ZA_Update_Svc::Instala_Atualizacao_Caso_Exista() {
    // This check's private folder and copy go when the check ends, however,
    // unless an installer still runs from there.
    struct Limpeza {
        TSolvan_ZA_Update_Svc &servico;
        ~Limpeza() {
            if (!servico.pastaDaVerificacao_.isEmpty() && !servico.manterPastaDaVerificacao_)
                Plataforma::removePasta(servico.pastaDaVerificacao_, true);
            servico.pastaDaVerificacao_.clear();
            servico.copia_.clear();
            servico.resumoDaCopia_.clear();
            servico.manterPastaDaVerificacao_ = false;
            servico.confianca_.reset();
        }
    } limpeza{*this};

    recusa_.reset();
    jaRecusado_ = false;
    const bool havia = Plataforma::existeEntrada(instalador());
    if (havia && Instalador_eh_Valido_e_Mais_Novo()) {
        Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral(
            "Existe um instalador na pasta, e é uma versão mais nova e assinada digitalmente"));
        recusasSeguidas_ = 0;
        executaInstalador();
    } else {
        // One refused before was judged without a copy: no reason to wait.
        recusou_ = havia && !jaRecusado_;
        Alimenta_Log_do_Solvan_ZA_Update(
            QStringLiteral("NÃO existe um instalador na pasta, ou NÃO é uma versão válida ou mais nova"));
        if (recusa_)
            registraVeredicto(VeredictosDoServico::Resultado::Recusado);
        deletaArquivos();
    }
}

void TSolvan_ZA_Update_Svc::executaInstalador() {
    const QString carga = extraiCarga();
    // The installer, dpkg and the package's scripts learn that this service
    // runs them and waits for them.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(VariavelDoServicoQueInstala, QString::number(QCoreApplication::applicationPid()));
    ExecucaoDoPrograma execucao;
    if (!carga.isEmpty())
        execucao = Executa_Programa_e_Aguarda(
            carga, {QStringLiteral("/SILENT"), QStringLiteral("/NORESTART")},
            ambiente_.limiteDoInstaladorEmMs, [this] { return terminoPedido_; }, estado_.fd(), ambiente);
    bool sucesso = false;
    if (execucao.iniciado) {
        switch (execucao.espera.fim) {
        case Plataforma::EsperaDoPrograma::Fim::Interrompida:
            // The service is stopping (the installer may be the one stopping
            // it): it ends now, and the next check, once the installer has
            // ended, finds what it left.
            manterPastaDaVerificacao_ = true;
            Alimenta_Log_do_Solvan_ZA_Update(
                QStringLiteral("O serviço foi encerrado enquanto o instalador (processo %1) executava; o "
                               "instalador continua, e os arquivos ficam para a próxima verificação")
                    .arg(execucao.pid));
            return;
        case Plataforma::EsperaDoPrograma::Fim::TempoEsgotado:
            manterPastaDaVerificacao_ = true;
            instaladoresDeixados_.push_back(execucao.pid);
            Alimenta_Log_do_Solvan_ZA_Update(
                QStringLiteral("O instalador (processo %1) não terminou em %2 e continua executando")
                    .arg(execucao.pid)
                    .arg(ambiente_.limiteDoInstaladorEmMs % 60000 == 0
                             ? QStringLiteral("%1 minutos").arg(ambiente_.limiteDoInstaladorEmMs / 60000)
                             : QStringLiteral("%1 segundos").arg(ambiente_.limiteDoInstaladorEmMs / 1000)));
            break;
        case Plataforma::EsperaDoPrograma::Fim::Terminou:
            Alimenta_Log_do_Solvan_ZA_Update(
                QStringLiteral("Código de saída do instalador = %1").arg(execucao.espera.codigoDeSaida));
            // Only an installer that says it succeeded counts as an update.
            sucesso = execucao.espera.codigoDeSaida == 0;
            break;
        }
    } else if (!execucao.erro.isEmpty()) {
        Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral("Erro: o instalador não pôde ser iniciado: ") +
                                         execucao.erro);
    }
    if (sucesso) {
        Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral("Atualização bem sucedida"));
        registraVeredicto(VeredictosDoServico::Resultado::Instalado);
        gravaFlag(Nomes::AtualizacaoOk);
    } else {
        Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral("A tentativa de atualizar o aplicativo falhou"));
        registraVeredicto(VeredictosDoServico::Resultado::Falhou);
        gravaFlag(Nomes::AtualizacaoFalhou);
    }
    deletaArquivos();
}

bool TSolvan_ZA_Update_Svc::Instalador_eh_Valido_e_Mais_Novo() {
    if (!Plataforma::existeEntrada(instalador()))
        return false;
    if (!Plataforma::existeEntrada(arquivoMD5())) {
        recusa_ = RecusaDaAtualizacao{MotivoDaRecusa::MD5Ausente};
        Alimenta_Log_do_Solvan_ZA_Update(
            QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = False; Arquivo MD5 ausente"));
        return false;
    }

    const QString resumoEsperado = ultimaLinha(arquivoMD5());
    // The installer its MD5 file names was refused for good before: it is
    // neither copied nor checked again.
    if (const std::optional<RecusaDaAtualizacao> anterior =
            Le_Veredictos_do_Servico().recusaDoInstalador(resumoEsperado)) {
        recusa_ = anterior;
        jaRecusado_ = true;
        Alimenta_Log_do_Solvan_ZA_Update(
            QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = False; Instalador já recusado "
                           "(MD5 %1: %2), não é verificado de novo")
                .arg(resumoEsperado, anterior->motivoEmPalavras()));
        return false;
    }
    // A line that is no digest matches no installer: nothing is copied for it.
    static const QRegularExpression resumo(QStringLiteral("^[0-9A-F]{32}$"));
    const QString copia = resumo.match(resumoEsperado).hasMatch() ? copiaPrivada() : QString();
    if (copia.isEmpty() || resumoEsperado != resumoDaCopia_) {
        recusa_ = RecusaDaAtualizacao{MotivoDaRecusa::MD5NaoConfere};
        Alimenta_Log_do_Solvan_ZA_Update(
            QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = False; Arquivo MD5 não confere"));
        return false;
    }

    QString motivo;
    confianca_ = leArquivoDeConfianca(ambiente_.arquivoDeConfianca, &motivo);
    int assinatura = -1;
    // From here on the installer is the one its MD5 file names.
    recusa_ = RecusaDaAtualizacao{MotivoDaRecusa::Assinatura, resumoEsperado};
    if (!confianca_) {
        recusa_->motivo = MotivoDaRecusa::Confianca;
        Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral("Arquivo de confiança recusado: ") + motivo);
    } else {
        const Plataforma::ResultadoDaAssinatura resultado =
            Plataforma::verificaAssinatura(copia, confianca_->assinatura);
        assinatura = resultado.codigo;
        if (assinatura != 0) // for the administrator, in the service's journal
            std::fprintf(stderr, "%s\n", qUtf8Printable(resultado.descricao));
    }
    Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral("Verificação da assinatura digital do instalador = ") +
                                     (assinatura == 0 ? QStringLiteral("True") : QStringLiteral("False")));
    if (assinatura != 0) {
        Alimenta_Log_do_Solvan_ZA_Update(
            QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = False; Não possui assinatura válida"));
        return false;
    }

    const QString empresa = NomeDeEmpresaNormalizado(Extrai_CompanyName_do_Instalador());
    if (empresa.isEmpty() || !confianca_->Nomes_de_Empresa_Aceitos.contains(empresa)) {
        recusa_->motivo = MotivoDaRecusa::Empresa;
        Alimenta_Log_do_Solvan_ZA_Update(
            QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = False; CompanyName inválido"));
        return false;
    }

    const QString versaoDoInstalador = Sto_GetFmtFileVersion(copia, FormatoDeVersao);
    const QString versaoEmUso = Sto_GetFmtFileVersion(Programa_Instalado(), FormatoDeVersao);
    Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral("Versao_do_instalador = ") + versaoDoInstalador +
                                     QStringLiteral("; Versao_em_uso = ") + versaoEmUso);
    if (Compara_Numeros_de_Versao(versaoEmUso, versaoDoInstalador) == 2) {
        Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = True"));
        recusa_.reset();
        return true;
    }
    *recusa_ = {MotivoDaRecusa::Versao, resumoEsperado, versaoDoInstalador, versaoEmUso};
    Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = False"));
    return false;
}

QString TSolvan_ZA_Update_Svc::Extrai_CompanyName_do_Instalador() {
    return TVersionInfo(copiaPrivada()).Strings(QStringLiteral("CompanyName"));
}

QString TSolvan_ZA_Update_Svc::copiaPrivada() {
    if (!copia_.isEmpty())
        return copia_;
    QString erro;
    pastaDaVerificacao_ =
        Plataforma::criaPastaPrivada(ambiente_.pastaPrivada, QStringLiteral("verificacao-"), &erro);
    if (pastaDaVerificacao_.isEmpty())
        throw ErroDoSistema(erro);
    const QString destino = pastaDaVerificacao_ + QLatin1Char('/') + nome(Nomes::Instalador);
    // A file over the limit or with holes is refused before a byte is
    // copied; the digest is taken from the bytes as they are copied.
    QCryptographicHash resumo(QCryptographicHash::Md5);
    Plataforma::OpcoesDaCopia opcoes;
    opcoes.maior = ambiente_.maiorInstalador;
    opcoes.recusaBuracos = true;
    opcoes.aCadaBloco = [&resumo](const char *dados, qint64 tamanho) {
        resumo.addData(QByteArrayView(dados, tamanho));
    };
    const Plataforma::ResultadoDaCopia resultado =
        Plataforma::copiaSemSeguirLigacoes(instalador(), destino, opcoes, &erro);
    if (resultado != Plataforma::ResultadoDaCopia::Copiado) {
        // One still being written is no refusal: it is checked once whole.
        recusou_ = resultado == Plataforma::ResultadoDaCopia::Falhou;
        throw ErroDoSistema(erro);
    }
    copia_ = destino;
    resumoDaCopia_ = QString::fromLatin1(resumo.result().toHex().toUpper());
    return copia_;
}

QString TSolvan_ZA_Update_Svc::extraiCarga() {
    const auto carga = Plataforma::recursoDoArquivo(copiaPrivada(), Plataforma::TipoDeRecursoDadosBrutos);
    if (!carga || carga->isEmpty())
        return {};
    const QString caminho = pastaDaVerificacao_ + QLatin1Char('/') + NomeDaCarga;
    return Plataforma::gravaSemSeguirLigacoes(caminho, *carga, 0700) ? caminho : QString();
}

void TSolvan_ZA_Update_Svc::gravaFlag(const char *nomeDaFlag) {
    const QString caminho = Plataforma::localizaSemCaixa(Descobre_Pasta_de_Configuracoes(), nome(nomeDaFlag));
    QString erro;
    // Readable by the desktop program's users; the folder's group may delete it.
    if (!Plataforma::gravaSemSeguirLigacoes(caminho, QByteArrayLiteral("xxx\r\n"), 0664, &erro))
        throw ErroDoSistema(erro);
}

void TSolvan_ZA_Update_Svc::registraVeredicto(VeredictosDoServico::Resultado resultado) {
    QString erro;
    if (preparaPastaDosVeredictos(&erro)) {
        VeredictosDoServico veredictos = Le_Veredictos_do_Servico();
        veredictos.registra(resultado, recusa_);
        // Read by the program's users; written by the service alone.
        if (Plataforma::gravaSemSeguirLigacoes(Arquivo_de_Veredictos_do_Servico(), veredictos.texto(), 0644,
                                               &erro))
            return;
    }
    Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral("Erro: ") + erro);
}

void TSolvan_ZA_Update_Svc::deletaArquivos() {
    try {
        const QString arquivo = instalador();
        if (Plataforma::existeEntrada(arquivo)) {
            Plataforma::removeSemSeguirLigacoes(arquivo);
            Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral("Deleta o instalador"));
        }
    } catch (...) {
    }
    try {
        const QString arquivo = arquivoMD5();
        if (Plataforma::existeEntrada(arquivo)) {
            Plataforma::removeSemSeguirLigacoes(arquivo);
            Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral("Deleta o arquivo hash MD5"));
        }
    } catch (...) {
    }
    try {
        const QString arquivo =
            Plataforma::localizaSemCaixa(Descobre_Pasta_de_Configuracoes(), nome(Nomes::AtualizacaoManual));
        if (Plataforma::existeEntrada(arquivo)) {
            Plataforma::removeSemSeguirLigacoes(arquivo);
            Alimenta_Log_do_Solvan_ZA_Update(QStringLiteral("Deleta o pedido de atualização manual"));
        }
    } catch (...) {
    }
}
