#pragma once

#include "Servico_de_Atualizacao/ArquivoDeConfianca.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/RecusaDaAtualizacao.h"
#include "Norv_RotinasGerais/VeredictosDoServico.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/ExecucaoDeProgramas.h"

#include <functional>
#include <optional>
#include <vector>

// Names and registration of the update service.
inline const QString NomeDoServico = QString::fromLatin1(Nomes::ServicoDeAtualizacao);
inline const QString NomeDeExibicaoDoServico = QStringLiteral("Solvan ZA Update Service");
// The service's root-only folder under /var/lib, where it keeps its private
// copies of the installer it checks and runs.
inline const QString PastaDeEstadoDoServico = QStringLiteral("Solvan_ZA_Update_Service");
inline constexpr int IntervaloEntreVerificacoes = 10800000; // three hours
// How often the service looks whether an installer has just arrived (the
// program's manual update puts one there for it): it is installed within
// about this time, not at the next three-hourly check.
inline constexpr int IntervaloEntreVistas = 15000;
// Set for the installer it runs, to the service's process id, and inherited
// through the installer by dpkg and the package's scripts: the package's
// postinst then leaves the service running (a restart would stop it while
// it waits for this very installer), and the service goes on as its new
// program once it has recorded the outcome.
inline const QString VariavelDoServicoQueInstala = QStringLiteral("SOLVAN_ZA_SERVICO_QUE_INSTALA");

// Where the service looks, beyond the configuration folder.
struct AmbienteDoServico {
    QString arquivoDeConfianca = ArquivoDeConfiancaPadrao;
    // The folder under which each check makes its private folder.
    QString pastaPrivada;
    // A larger file under the installer's name is no installer: it is not
    // copied into the private folder (anyone may make one, sparse, of any size).
    qint64 maiorInstalador = Nomes::LimiteDoInstalador;
    // An installer still running after this long counts as a failed update
    // (it is left running). The command line's LIMITE_DO_INSTALADOR sets it.
    qint64 limiteDoInstaladorEmMs = qint64(60) * 60 * 1000;
    // How often the folder is looked at for an installer that arrived since
    // the last check.
    int intervaloEntreVistasEmMs = IntervaloEntreVistas;
    // The service's own program file, as it was when the service started.
    // After a check that an installation has replaced it, the service
    // replaces its process by the new program (same process for systemd).
    // Empty: never (the service's class run inside another program).
    QString programaDoServico = {};
    // After an installer was refused, a new one that arrives is left for
    // this long before a look checks it, twice as long after each further
    // refusal in a row, up to the larger wait: a member of the folder's
    // group who keeps planting installers gets one check per wait, not one
    // per look. A manual request made since the refusal is checked at once,
    // once: renewed, it waits like any other until a wait has run its course.
    qint64 esperaAposRecusaEmMs = qint64(2) * 60 * 1000;
    qint64 maiorEsperaAposRecusaEmMs = qint64(60) * 60 * 1000;
};

// $STATE_DIRECTORY (given by systemd), else /var/lib/Solvan_ZA_Update_Service.
QString PastaPrivadaPadrao();

// The installed desktop program whose version the installer must exceed.
QString Programa_Instalado();

// Runs FileName with Params (an argument list, no shell) in FileName's own
// folder, in a session of its own so that it outlives the service, and
// waits for its end: at most `limiteEmMs`, and only while `interromper`
// says to go on. `trava` (when not negative) is a descriptor the program
// inherits: a lock it then holds while it runs. `ambiente`, when not empty,
// is its environment (else the service's own).
struct ExecucaoDoPrograma {
    bool iniciado = false;
    qint64 pid = -1;
    QString erro; // why it could not be started
    Plataforma::EsperaDoPrograma espera;
};
ExecucaoDoPrograma Executa_Programa_e_Aguarda(const QString &FileName, const QStringList &Params,
                                              qint64 limiteEmMs, const std::function<bool()> &interromper,
                                              int trava = -1, const QProcessEnvironment &ambiente = {});

// The update service: at start and every three hours, verifies an installer
// that the desktop program downloaded into the configuration folder (MD5
// file, signature, company name, newer version), runs it silently, leaves a
// flag file for the desktop program and deletes the installer and its MD5
// file. Everything it checks and runs is its own private copy, so a file
// swapped in the shared folder meanwhile changes nothing. Between those
// checks it looks at the folder every few seconds, and an installer that
// arrived since the last check gets a check of its own at once (the manual
// update on the program's menu relies on it), unless an installer was just
// refused (see AmbienteDoServico::esperaAposRecusaEmMs). What can be judged
// without copying is judged first: an installer over the size limit, or
// with parts never written (sparse, or allocated by fallocate), is not
// copied, an MD5 file whose last line is no digest fails before any copy,
// and one that names an installer refused for good before is refused
// again without a copy; the digest is computed while the copy is made.
// Its verdicts (installed, failed, refused and why) go to its own folder
// (VeredictosDoServico.h), which only it writes. An installer the program's
// manual update left with UPDATE_MANUAL.FLG is checked and installed even
// while automatic updates are switched off. When an installation has
// replaced the service's own program, the service, once the check is over,
// goes on as the new program in the same process.
class TSolvan_ZA_Update_Svc : public QObject {
    Q_OBJECT

public:
    explicit TSolvan_ZA_Update_Svc(AmbienteDoServico ambiente, QObject *parent = nullptr);
    ~TSolvan_ZA_Update_Svc() override;

    // Start: the first lines of the log and the first check, then the timer
    // (which has been counting since the object was made).
    void ServiceExecute();
    // End of service: no further check.
    void ServiceStop() {
        Timer1.stop();
        TimerDeVista.stop();
    }
    // A stop request (SIGTERM): a check waiting for its installer stops
    // waiting at once (the installer goes on), and no check follows.
    void pedeTermino() {
        terminoPedido_ = true;
        ServiceStop();
    }
    bool terminoPedido() const { return terminoPedido_; }

    // One check.
    void Executa_Rotinas_Padrao();
    void Le_Configuracoes_do_Aquivo_INI();
    void Instala_Atualizacao_Caso_Exista();
    bool Instalador_eh_Valido_e_Mais_Novo();
    QString Extrai_CompanyName_do_Instalador();
    void Alimenta_Log_do_Solvan_ZA_Update(const QString &evento_a_registrar);

    // A check when an installer arrived since the last check; nothing otherwise.
    void Procura_Instalador_Novo();

    QTimer Timer1;
    QTimer TimerDeVista; // Procura_Instalador_Novo, every few seconds
    QString AtivarAtualizacoesAutomaticas_do_Aplicativo;

public slots:
    void Timer1Timer() { Executa_Rotinas_Padrao(); }

private:
    bool verificaSeNenhumaOutraVerifica();
    void verifica();
    void continuaComOProgramaNovo();
    void executaInstalador();
    QString instalador() const;
    QString arquivoMD5() const;
    QString copiaPrivada();
    QString extraiCarga();
    void gravaFlag(const char *nome);
    void registraVeredicto(VeredictosDoServico::Resultado resultado);
    void informaErroAoPrograma();
    void deletaArquivos();
    bool pedidoManual() const;
    QString instaladorEmEspera() const;
    void registraRecusa();
    qint64 esperaAposRecusaEmMs() const;
    bool emEsperaAposRecusa() const;
    bool pedidoManualAposARecusa() const;

    AmbienteDoServico ambiente_;
    QString pastaDaVerificacao_;            // this check's private folder, once made
    QString copia_;                         // the private copy of the installer, once made
    bool manterPastaDaVerificacao_ = false; // an installer still runs from it
    std::optional<ConfiancaDoServico> confianca_;
    Plataforma::PastaSegura estado_;           // the service's own folder, locked while a check runs
    std::vector<qint64> instaladoresDeixados_; // left running past their time limit, reaped once they end
    bool terminoPedido_ = false;
    QString instaladorVisto_; // instaladorEmEspera() when the last check ended
    QString resumoDaCopia_;   // the MD5 digest of the private copy, computed while copying
    bool recusou_ = false;    // this check refused the installer it met
    // The last refusal: when, on the wall clock (to compare with a manual
    // request's file) and on a steady one (for the wait), and how many came
    // in a row.
    struct timespec momentoDaRecusa_ {};
    QElapsedTimer desdeARecusa_;
    int recusasSeguidas_ = 0;
    QString adiado_; // the installer whose check waits, once logged
    // A manual request cut the current wait short: renewed, it does not
    // again until a wait has run its course.
    bool esperaEncurtada_ = false;
    // Why this check refused the installer (the verification's first failed
    // test), kept among the service's verdicts for the program.
    std::optional<RecusaDaAtualizacao> recusa_;
    bool jaRecusado_ = false; // refused for good by an earlier check: judged without a copy
};
