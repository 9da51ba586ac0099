#pragma once

#include "Configuracoes/DownloadDeAtualizacoes.h"
#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Configuracoes/ThreadAuxiliar.h"
#include "Norv_RotinasGerais/RecusaDaAtualizacao.h"

#include <QObject>
#include <QString>

#include <functional>

// What the update thread needs of the program, copied on the main thread
// when the thread is made: the settings may change while it runs.
struct ConfiguracoesDaAtualizacao {
    QString ServidorAtualizacoes;
    QString AtivarAtualizacoesAutomaticas_do_Aplicativo;
    QString enderecoDoFabricante;
    QString versaoAtual;        // the program's own file version, "%d.%d.%d.%d"
    bool administrador = false; // the user may install programs
    LimitesDaAtualizacao limites;

    // The current settings, the running program's version and the user's rights.
    static ConfiguracoesDaAtualizacao atuais();
};

// Lives on the main thread and tells the main window what the update thread
// found. Its signals come on the main thread, after Texto_da_StatusBar and
// URL_Para_Download have been set there.
class AvisosDaAtualizacao : public QObject {
    Q_OBJECT
public:
    static AvisosDaAtualizacao &instancia();

    // The balloon text of the last installer downloaded.
    QString Texto_do_Balao;

signals:
    // A newer version exists: the status bar shows Texto_da_StatusBar again.
    void avisoNaStatusBar();
    // A new installer was downloaded: the tray icon shows `texto`.
    void balao(const QString &texto);
};

// The automatic update check: tells administrators about a newer version in
// the status bar and, while automatic updates are on, downloads the
// installer and its MD5 file into the configuration folder for the update
// service. One runs at a time; it frees itself when done.
class Thread_Atualiza_Solvan : public ThreadAuxiliar {
    Q_OBJECT
public:
    // Starts a thread with the current settings, one step below normal
    // priority. Nothing (nullptr) while an earlier one is still running.
    static Thread_Atualiza_Solvan *Create();
    static Thread_Atualiza_Solvan *Create(const ConfiguracoesDaAtualizacao &configuracoes);

    explicit Thread_Atualiza_Solvan(ConfiguracoesDaAtualizacao configuracoes);

    // The check, start to end.
    void Execute() override;
    bool Existe_Atualizacao_Disponivel();
    void Exibe_Aviso_de_Atualizacao_Disponivel_na_Status_Bar();
    // The newest version's installer was refused for good: the bar says so,
    // and why, once per installer in a run.
    void Exibe_Aviso_de_Versao_Recusada_na_Status_Bar(const RecusaDaAtualizacao &recusa);
    // Forgets which refusals the bar has told (tests).
    static void Esquece_Recusas_Avisadas();
    void Inicia_Busca_Automatica_e_Download_de_Atualizacoes();
    // The update source, parsed (a refused one reads nothing).
    FonteDeAtualizacoes URL_do_Instalador_do_Solvan() const;

    QString Nome_da_Versao_em_Uso;
    QString ultima_versao;
    QString versao_atual;
    QString versao_do_instalador;

    // Runs after the MD5 file is in place and before the installer is
    // (tests: what the update service may see in between).
    std::function<void()> entreAsRenomeacoes;

private:
    ConfiguracoesDaAtualizacao configuracoes_;
};
