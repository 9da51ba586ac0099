#pragma once

#include <QString>
#include <QStringList>

// The service's command line: switches after '-' or '/', each an argument of
// its own, in any letter case.
//   INSTALL, UNINSTALL   register or remove the systemd unit (INSTALL wins
//                        when both are given); SILENT beside them prints no
//                        report of success (failures still go to stderr).
//   CONFIANCA:<file>     the trust file instead of /etc/Solvan_ZA_Update_Service.conf
//                        (it must still be protected: owned by root or by the
//                        user running the service, writable by no one else).
//   LIMITE_DO_INSTALADOR:<minutes>
//                        how long an installer may run before the update
//                        counts as failed (60 when not given).
//   PASTA_DE_UNIDADES:<folder>, SYSTEMCTL:<program>
//                        where INSTALL/UNINSTALL write the unit and which
//                        systemctl they run (packaging and tests).
// Anything else is ignored.
struct LinhaDeComandoDoServico {
    bool instalar = false;
    bool desinstalar = false;
    bool silencioso = false;
    QString arquivoDeConfianca;
    int limiteDoInstaladorEmMinutos = 0; // 0: not given
    QString pastaDeUnidades;
    QString systemctl;
};

LinhaDeComandoDoServico interpretaLinhaDeComando(const QStringList &argumentos);

struct ResultadoDoRegistro {
    int codigoDeSaida = 0;
    QString mensagem; // the report of the outcome
};

// Registers (INSTALL) or removes (UNINSTALL) the service whose program is
// `executavel`.
ResultadoDoRegistro registraOuRemoveServico(const LinhaDeComandoDoServico &linha, const QString &executavel);
