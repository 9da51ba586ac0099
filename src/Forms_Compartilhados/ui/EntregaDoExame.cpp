/*
 * Builds the delivery that exam forms use by default, wiring each callback to the program's global
 * function of the same name.
 */
#include "Forms_Compartilhados/ui/EntregaDoExame.h"

#include "Principal/AcumuladorRTF.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"

EntregaDoExame Entrega_Padrao_do_Exame() {
    EntregaDoExame entrega;
    // The editor's hand-off takes the report from the accumulator.
    entrega.Copia_rtf_string_para_o_Clipboard = [](const QString &rtf, const QString &TipoDeExame) {
        // Has to be set before the call below, which is given only the exam code.
        rtf_string = rtf;
        ::Copia_rtf_string_para_o_Clipboard(TipoDeExame);
    };
    entrega.Roda_Barra_de_Progressao = [] {
        ::Roda_Barra_de_Progressao();
    };
    entrega.Exibe_ou_Nao_Previsualizacao_do_Laudo = [] {
        ::Exibe_ou_Nao_Previsualizacao_do_Laudo();
    };
    return entrega;
}
