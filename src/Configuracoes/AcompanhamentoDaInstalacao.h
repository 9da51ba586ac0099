#pragma once

#include "Norv_RotinasGerais/RecusaDaAtualizacao.h"
#include "Norv_RotinasGerais/VeredictosDoServico.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class FonteDeAtualizacoes;
struct LimitesDaAtualizacao;

// What the update service refused for good is read only where the service
// alone writes (Le_Veredictos_do_Servico): a refusal found in the
// configuration folder may have been planted by any member of its group.

// The refusal for good of the installer the source publishes now (named by
// the digest of its MD5 file), if any: neither check offers or downloads it.
// Nothing when the MD5 file could not be fetched (the download then fails
// on its own).
std::optional<RecusaDaAtualizacao> Recusa_do_Instalador_Publicado(const FonteDeAtualizacoes &fonte,
                                                                  const LimitesDaAtualizacao &limites);

// After a download: when the MD5 file just put in the configuration folder
// names an installer refused for good (the source changed between the look
// and the download), the installer, its MD5 file and the manual request are
// taken back, and that refusal is the result.
std::optional<RecusaDaAtualizacao> Retira_Instalador_Recusado();

// What the status bar says once the service is done with a promised version.
QString Texto_de_Versao_Instalada(const QString &versao);
QString Texto_de_Versao_Recusada(const QString &versao);
QString Texto_de_Instalacao_que_Falhou(const QString &versao);
// The status bar's notice that the newest version was refused for good, and
// why, in short.
QString Aviso_de_Versao_Recusada(const QString &versao, const RecusaDaAtualizacao &recusa);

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
    // the service after `antes` was read (the verdict already there then
    // is not this one's).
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
