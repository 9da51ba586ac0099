#pragma once

#include "Configuracoes/FonteDeAtualizacoes.h"

#include <QMetaType>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

// The self-test of the advanced settings: whether the update service runs,
// whether the update source and its files can be reached, and whether the
// shared configuration folder and its main settings file can. Five result
// lines, each "Testando..." while its check runs, then a success or a
// failure; a failure carries the advice the user gets by clicking it.

enum class LinhaDoTeste {
    Atualizacao01,   // the update service (lblTesteAtualizacao01)
    Atualizacao02,   // the update source (lblTesteAtualizacao02)
    Atualizacao03,   // its files (lblTesteAtualizacao03)
    Configuracoes01, // the shared configuration folder (lblTesteConfiguracoes01)
    Configuracoes02, // its main settings file (lblTesteConfiguracoes02)
};

// Blue, green, red.
enum class EstadoDaLinha { Testando, Sucesso, Falha };

struct ResultadoDaLinha {
    LinhaDoTeste linha = LinhaDoTeste::Atualizacao01;
    EstadoDaLinha estado = EstadoDaLinha::Testando;
    QString texto;
    QString conselho; // a failure's advice (what to do about it); else empty
};
Q_DECLARE_METATYPE(ResultadoDaLinha)

// The heading of the advice.
inline const QString Titulo_do_Conselho = QStringLiteral("Possíveis soluções para o problema:");
// The advice of the first update line when the update service is not
// running: who can start it, and how, on this system.
QString Conselho_Servico_Parado();

// What is tested: the settings in force, copied on the main thread when the
// test starts.
struct ConfiguracoesDoTeste {
    QString AtivarAtualizacoesAutomaticas_do_Aplicativo;
    QString AtualizacaoAutomaticas_de_Configuracoes;
    QString ServidorAtualizacoes;
    QString ServidorConfiguracoes;
    QString enderecoDoFabricante; // the maker's downloads folder

    static ConfiguracoesDoTeste atuais();
};

// The questions the test asks of the system. Called from worker threads:
// each one may take its time (a share that does not answer, a server that
// is silent); none changes anything.
class SondasDoTeste {
public:
    virtual ~SondasDoTeste() = default;
    // The update service is running.
    virtual bool servicoDeAtualizacaoEmExecucao() const = 0;
    // `pasta` is a folder that can be reached.
    virtual bool pastaExiste(const QString &pasta) const = 0;
    // The update source holds the file `nome` (a regular file of the
    // folder, or an address that answers); for the web, with a short
    // time-out.
    virtual bool existeNaFonte(const FonteDeAtualizacoes &fonte, const QString &nome) const = 0;
    // The address answers, through the program's transfers (a short
    // time-out); `motivo` receives why not.
    virtual bool enderecoRemotoResponde(const QUrl &endereco, QString *motivo) const = 0;
    // The shared configuration folder holds the file `nome`.
    virtual bool existeNaPastaDeConfiguracoes(const QString &pasta, const QString &nome) const = 0;
};

// How the program finds its update service: the systemd unit's state, or
// else a running process of that image name.
struct ConsultaDoServico {
    QString unidade;   // the unit's name, without ".service"
    QString systemctl; // the program that answers for systemd
    QString imagem;    // the process's image name (edition + "_update_service.exe")

    static ConsultaDoServico doPrograma();
};

// The program's answers: the service's unit or process, folders on disk
// (a share is mounted), the remote checks of the program's remote-file
// routine with time-outs of a few seconds instead of the transfers' minute.
class SondasDoPrograma : public SondasDoTeste {
public:
    explicit SondasDoPrograma(ConsultaDoServico servico = ConsultaDoServico::doPrograma());

    bool servicoDeAtualizacaoEmExecucao() const override;
    bool pastaExiste(const QString &pasta) const override;
    bool existeNaFonte(const FonteDeAtualizacoes &fonte, const QString &nome) const override;
    bool enderecoRemotoResponde(const QUrl &endereco, QString *motivo) const override;
    bool existeNaPastaDeConfiguracoes(const QString &pasta, const QString &nome) const override;

    // How long a remote check waits for a connection and then for each byte.
    static constexpr int EsperaPelaConexaoEmMs = 3000;
    static constexpr int EsperaPelaLeituraEmSegundos = 3;

private:
    ConsultaDoServico servico_;
};

using InformeDoTeste = std::function<void(const ResultadoDaLinha &)>;

// The update lines, in order, each reported as it starts and as it ends.
// The manual update needs the service and the source whether automatic
// updates are on or off: line 1 says which, and every line is tested. Line
// 3 follows a source that was reached.
void Testa_Atualizacoes(const ConfiguracoesDoTeste &configuracoes, const SondasDoTeste &sondas,
                        const InformeDoTeste &informa);
// The configuration lines, the same way.
void Testa_Configuracoes_via_Rede(const ConfiguracoesDoTeste &configuracoes, const SondasDoTeste &sondas,
                                  const InformeDoTeste &informa);

// One run of the self-test off the main thread: the update lines and the
// configuration lines on two threads of their own, so that neither waits
// for the other; every line reaches the main thread as it is known. Starts
// itself; frees itself once both are done, after `concluido`. Nothing waits
// for it: a window that closes meanwhile just stops listening.
class TesteDasConfiguracoesAvancadas : public QObject {
    Q_OBJECT
public:
    static TesteDasConfiguracoesAvancadas *Inicia(const ConfiguracoesDoTeste &configuracoes,
                                                  std::shared_ptr<const SondasDoTeste> sondas);

signals:
    void linha(const ResultadoDaLinha &resultado);
    void concluido();

private:
    TesteDasConfiguracoesAvancadas() = default;
    void parteConcluida();

    int partesEmCurso_ = 2;
};
