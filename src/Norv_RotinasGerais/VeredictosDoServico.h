#pragma once

#include "Norv_RotinasGerais/RecusaDaAtualizacao.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// What the update service decided about the installers it checked, kept
// where only the service (root) writes and everyone reads: a folder of its
// own beside the configuration folder, never the configuration folder,
// which every member of its group may write (a verdict found there may have
// been planted by any of them). The program reads the verdicts there to
// follow the installation it promised, and to neither offer nor download
// again an installer the service refused for good.
struct VeredictosDoServico {
    enum class Resultado { Nenhum, Instalado, Falhou, Recusado };

    // Grows by one with each verdict: a verdict given after another was read
    // has a different number.
    quint64 numero = 0;
    Resultado resultado = Resultado::Nenhum; // the last verdict
    RecusaDaAtualizacao recusa;              // its reason, when Recusado
    // Every installer refused for good (signature, company, version), by its
    // digest, oldest first: kept until an update succeeds, the oldest giving
    // way beyond MaiorNumeroDeRecusas.
    std::vector<RecusaDaAtualizacao> recusas;

    static constexpr std::size_t MaiorNumeroDeRecusas = 32;

    // The next verdict: a new number, and a refusal for good joins the list
    // (once per installer); an installation clears it.
    void registra(Resultado novo, const std::optional<RecusaDaAtualizacao> &motivo = std::nullopt);
    // The refusal for good of the installer whose digest is `md5`, if any.
    std::optional<RecusaDaAtualizacao> recusaDoInstalador(const QString &md5) const;

    QByteArray texto() const;
    // What a file's text holds; nothing read from what is no verdict file.
    static VeredictosDoServico le(const QByteArray &texto);
};

// The service's folder of verdicts, ending with "/": /var/lib/Norv_ZA_Veredictos/,
// or the folder NORV_ZA_VEREDICTOS_DIR names (tests).
QString Pasta_dos_Veredictos_do_Servico();
// Its one file.
QString Arquivo_de_Veredictos_do_Servico();

// The verdicts as the program reads them: only from a file that only the
// administrator (or this user) can have written, in a folder of which the
// same holds; none otherwise (then `motivo` says why, when given).
VeredictosDoServico Le_Veredictos_do_Servico(QString *motivo = nullptr);
