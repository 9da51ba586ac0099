#pragma once

#include "Norv_RotinasGerais/RecusaDaAtualizacao.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <ctime>
#include <optional>

namespace Plataforma {
class PastaSegura;
}

// The update service's verdict files in the configuration folder as they
// stand: when each was last written (none: absent), and the refusal's text.
struct VeredictosDoServico {
    std::optional<struct timespec> ok, falhou, recusado;
    QByteArray textoDaRecusa;

    static VeredictosDoServico le(const Plataforma::PastaSegura &pasta);
    static VeredictosDoServico atuais(); // those of the configuration folder
};

// The refusal the update service left in the configuration folder, if any.
std::optional<RecusaDaAtualizacao> Recusa_Deixada_pelo_Servico();

// Whether the service refused, for good, the installer of `versao` or the
// one whose digest is `md5` (either may be empty): the program offers and
// promises neither again.
bool Instalador_Recusado_pelo_Servico(const QString &versao, const QString &md5 = {});

// What the status bar says once the service is done with a promised version.
QString Texto_de_Versao_Instalada(const QString &versao);
QString Texto_de_Versao_Recusada(const QString &versao);
QString Texto_de_Instalacao_que_Falhou(const QString &versao);

// After the manual update promised to install a version, looks every few
// seconds (only while the promise stands) for the update service's verdict
// written since: then the status bar says what happened instead of the
// promise (Texto_da_StatusBar, and AvisosDaAtualizacao::avisoNaStatusBar),
// and a refusal or a failure is told once, in words, through `mensagem`.
// Main thread only.
class AcompanhamentoDaInstalacao : public QObject {
    Q_OBJECT
public:
    static AcompanhamentoDaInstalacao &instancia();

    // Follows the installation of `versao`, whose installer was handed to
    // the service after `antes` was read (the verdicts already there then
    // are not this one's).
    void acompanha(const QString &versao, const VeredictosDoServico &antes);
    bool acompanhando() const { return relogio_.isActive(); }
    // No more looks (tests: the next case starts afresh).
    void para() { relogio_.stop(); }
    // One look (the timer's).
    void verifica();

    // How often it looks; tests shorten it.
    int intervaloEmMs = 5000;

signals:
    // The refusal or failure, in words, for a message to the user.
    void mensagem(const QString &texto);

private:
    AcompanhamentoDaInstalacao();
    void conclui(const QString &textoDaBarra, const QString &textoDaMensagem = {});

    QTimer relogio_;
    QString versao_;
    VeredictosDoServico antes_;
};
