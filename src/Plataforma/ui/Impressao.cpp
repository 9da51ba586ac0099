/*
 * Sends a document to a printer through the print dialog or shows it in a preview window. Both
 * ways take the page layout from the document's own page setup and leave the drawing to imprime().
 * The dialog path counts the pages first, to know which range to offer; the preview calls
 * imprime() for each paint request.
 */
#include "Plataforma/ui/Impressao.h"

#include "Plataforma/Documento/MedidasDePagina.h"
#include "Plataforma/Documento/Paginacao.h"

#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace Plataforma {

void configuraDialogoDeImpressao(QPrintDialog &dialogo, QPrinter &impressora, int paginas) {
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // The maximum is held at 1 or more, so a count of 0 still gives the range 1 to 1.
    dialogo.setMinMax(1, std::max(paginas, 1));
    dialogo.setFromTo(1, std::max(paginas, 1));
    dialogo.setPrintRange(QAbstractPrintDialog::AllPages);
    impressora.setCopyCount(1);
}

bool imprimeComDialogo(const Documento &documento, QWidget *pai, QString *erro) {
    if (erro)
        erro->clear();
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageLayout(layoutDoPapel(documento.pagina));
    QPrintDialog dialogo(&impressora, pai);
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    configuraDialogoDeImpressao(dialogo, impressora, contaPaginas(documento));
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // A range chosen in the dialog prints as "first-last".
    return imprime(documento, impressora, 0, 0, erro);
}

VisualizacaoDeImpressao::VisualizacaoDeImpressao(const Documento &documento, QWidget *pai)
    : QPrintPreviewDialog(pai), documento_(documento) {
    // The resolution of the PDF and of the printers: the same pages.
    printer()->setResolution(1200);
    printer()->setPageLayout(layoutDoPapel(documento.pagina));
    printer()->setFullPage(true);
    setWindowTitle(QStringLiteral("Visualizar impressão"));
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *impressora) { imprime(documento_, *impressora); });
}

int VisualizacaoDeImpressao::totalDePaginas() const {
    // The base class creates the preview widget as a child and keeps it private, so it is looked
    // up by type.
    const auto *previa = findChild<QPrintPreviewWidget *>();
    return previa ? previa->pageCount() : 0;
}

} // namespace Plataforma
