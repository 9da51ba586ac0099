#include "Forms_Compartilhados/ui/EntregaDoExame.h"

#include "Norv_RotinasGerais/Log.h"

EntregaDoExame Entrega_Padrao_do_Exame() {
    EntregaDoExame entrega;
    // The report editor's hand-off joins here when it exists; until then the
    // report only reaches the log.
    entrega.Copia_rtf_string_para_o_Clipboard = [](const QString &, const QString &TipoDeExame) {
        Alimenta_Log(QStringLiteral("Erro: não há editor de laudos para receber o laudo ") + TipoDeExame);
    };
    return entrega;
}
