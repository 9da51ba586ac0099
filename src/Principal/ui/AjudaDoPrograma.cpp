#include "Principal/ui/AjudaDoPrograma.h"

#include "Norv_RotinasGerais/ui/CursorDeEspera.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/Navegador.h"
#include "Principal/ArquivosDoPrograma.h"
#include "Principal/MensagemDeFeedback.h"
#include "Principal/ui/FormOQueHaDeNovo.h"
#include "Principal/ui/FormTutorialSlideshow.h"

#include <QFileInfo>

#include <memory>

namespace {

// Opens a file of the program's folder in the desktop's viewer. When it
// cannot, the user is told why and where the file is, so he can open it by
// hand: `titulo` says what could not be shown, `semVisualizador` what
// failed when the file is there but nothing opened it.
void abreArquivoDoPrograma(const QString &arquivo, const QString &titulo, const QString &semVisualizador) {
    Exibe_Arquivo_da_Maquina(arquivo, QFileInfo(arquivo).isFile(), titulo,
                             QStringLiteral("O arquivo não foi encontrado:"), semVisualizador);
}

} // namespace

void AjudadoSolvan1Click(QWidget *) {
    abreArquivoDoPrograma(
        Arquivo_de_Ajuda(), QStringLiteral("Não é possível exibir a janela de ajuda do Solvan."),
        QStringLiteral("Nenhum navegador abriu a ajuda. Para lê-la, abra este arquivo em um "
                       "navegador:"));
}

void Oquehdenovo1Click(QWidget *pai) {
    TFormOQueHaDeNovo historico(pai);
    Executa_Modal(historico);
}

void Guiadeinciorpido4Click(QWidget *) {
    abreArquivoDoPrograma(
        Guia_de_Inicio_Rapido(), QStringLiteral("Não é possível exibir o guia de início rápido."),
        QStringLiteral("Nenhum leitor de PDF abriu o guia. Para lê-lo, abra este arquivo em um "
                       "leitor de PDF:"));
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
    auto cursor = std::make_shared<CursorDeEspera>(Qt::BusyCursor);
    Abre_com_Internet_Explorer(endereco, [cursor, endereco](bool abriu) {
        cursor->restaura();
        if (abriu)
            return;
        Avisa_e_Oferece_Copia(
            QStringLiteral("Não foi possível abrir a página de suporte técnico.\nNenhum navegador abriu o "
                           "endereço. Para ver a página, copie o endereço e cole-o em um navegador:\n") +
                endereco,
            {{QStringLiteral("Copiar o endereço"), endereco}});
    });
}
