#include "Principal/ui/AvisosDoLaudo.h"

#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Principal/AcumuladorRTF.h"

void Registra_Avisos_do_Laudo() {
    Define_Aviso_de_Assinatura_sem_Medico(
        [](const QString &mensagem) { Mostra_Mensagem(mensagem, TipoDeDialogo::Informacao); });
}
