#include <QCoreApplication>

#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"

int main(int argc, char *argv[]) {
    Identificador_da_Edicao = QStringLiteral("solvan_za_update_service");
    QCoreApplication aplicativo(argc, argv);
    // The update checks, the service command line and the systemd unit are
    // wired in here by the service's own code.
    return 0;
}
