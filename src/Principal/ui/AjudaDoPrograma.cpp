#include "Principal/ui/AjudaDoPrograma.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/Navegador.h"
#include "Principal/ArquivosDoPrograma.h"
#include "Principal/MensagemDeFeedback.h"
#include "Principal/ui/FormOQueHaDeNovo.h"
#include "Principal/ui/FormTutorialSlideshow.h"

#include <QFileInfo>

namespace {

// Opens a file of the program's folder in the desktop's viewer; false (and
// logged) when it is missing or no viewer takes it.
bool abreArquivoDoPrograma(const QString &arquivo) {
    if (QFileInfo(arquivo).isFile() && Abre_Arquivo_da_Maquina(arquivo))
        return true;
    Alimenta_Log(QStringLiteral("Erro: não foi possível abrir \"%1\"").arg(arquivo));
    return false;
}

} // namespace

void AjudadoSolvan1Click(QWidget *) {
    if (!abreArquivoDoPrograma(Arquivo_de_Ajuda()))
        Mostra_Mensagem(QStringLiteral("Não é possível exibir a janela de ajuda do Solvan."));
}

void Oquehdenovo1Click(QWidget *pai) {
    TFormOQueHaDeNovo historico(pai);
    Executa_Modal(historico);
}

void Guiadeinciorpido4Click(QWidget *) {
    abreArquivoDoPrograma(Guia_de_Inicio_Rapido());
}

void Aprendaausarem1minuto1Click(QWidget *pai) {
    Instancia_e_Exibe_Tutorial_Slideshow(pai);
}

void Instancia_e_Exibe_Tutorial_Slideshow(QWidget *pai) {
    TFormTutorialSlideshow tutorial(pai);
    Executa_Modal(tutorial);
}

void Suportetcnico1Click(QWidget *) {
    const QString endereco = Endereco_do_Site_do_Fabricante() + QStringLiteral("/abrir_chamado.htm");
    if (!Abre_com_Internet_Explorer(endereco))
        Mostra_Mensagem(
            QStringLiteral("Não foi possível abrir a página de suporte técnico (%1).").arg(endereco),
            TipoDeDialogo::Aviso);
}
