#pragma once

#include "Plataforma/Documento/Documento.h"

#include <QPrintPreviewDialog>
#include <QString>

class QPrintDialog;
class QPrinter;
class QWidget;

// Printing with the standard dialogs, and the print preview.
namespace Plataforma {

// Prepares the print dialog as the editor's "Imprimir" wants it: page
// numbers can be chosen, every page selected, one copy, pages 1 to
// `paginas` as range and limits.
void configuraDialogoDeImpressao(QPrintDialog &dialogo, QPrinter &impressora, int paginas);

// Shows the print dialog and prints what was chosen. False when the user
// cancelled (`erro` empty) or printing failed (`erro` says why).
bool imprimeComDialogo(const Documento &documento, QWidget *pai = nullptr, QString *erro = nullptr);

// The document as it will print, page by page, with Qt's preview tools
// (zoom, one or two pages, page setup of the printer, print).
class VisualizacaoDeImpressao : public QPrintPreviewDialog {
    Q_OBJECT
public:
    // `documento` must outlive the window.
    explicit VisualizacaoDeImpressao(const Documento &documento, QWidget *pai = nullptr);

    // The pages the preview shows.
    int totalDePaginas() const;

private:
    const Documento &documento_;
};

} // namespace Plataforma
