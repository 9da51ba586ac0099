/*
 * Connects a formatting toolbar to the program's own dialogs by filling its three callbacks. The
 * toolbar calls them later, with a parent widget where a window is needed, and learns of a
 * cancelled choice from the value returned: an empty path for the picture, no value for the
 * colour.
 */
#include "Principal/ui/DialogosDaBarraDeFormatacao.h"

#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Plataforma/ui/BarraDeFormatacao.h"
#include "Principal/ui/DialogosDeArquivo.h"

#include <QColorDialog>

void Define_Dialogos_da_Barra(Plataforma::BarraDeFormatacao &barra) {
    barra.escolheArquivoDeFigura = [](QWidget *pai) {
        PedidoDeArquivo pedido;
        pedido.titulo = QStringLiteral("Escolha a figura que deseja inserir:");
        // Description and patterns alternate between the bars; the description repeats its
        // patterns exactly, which lets Filtros_de_Arquivo avoid listing them twice.
        pedido.filtros = QStringLiteral(
            "Figuras "
            "(*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.tif;*.tiff)|*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.tif;*.tiff|"
            "Todos os arquivos|*.*");
        const std::optional<ArquivoEscolhido> escolhido = Escolhe_Arquivo_Para_Abrir(pedido, pai);
        return escolhido ? escolhido->caminho : QString();
    };
    barra.escolheCor = [](const QColor &atual, QWidget *pai) -> std::optional<QColor> {
        QColorDialog dialogo(atual, pai);
        dialogo.setWindowTitle(QStringLiteral("Solvan - Cor da fonte"));
        // Cancelling gives no value rather than the current colour, so the toolbar can tell it
        // from choosing the same colour again.
        if (Executa_Modal(dialogo) != QDialog::Accepted)
            return std::nullopt;
        return dialogo.selectedColor();
    };
    barra.avisaErro = [](const QString &mensagem) {
        Mostra_Mensagem(mensagem, TipoDeDialogo::Erro);
    };
}
