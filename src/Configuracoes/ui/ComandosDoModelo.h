#pragma once

#include "Principal/ui/OperacoesDoDocumento.h"

#include <functional>

class QPushButton;
class QWidget;

namespace Plataforma {
class EditorDeLaudo;
} // namespace Plataforma

// The file commands of a layout template's editor, the same in every
// settings window that edits the template: "Novo" empties it, "Abrir..."
// replaces it with a DOCX or RTF file, "Salvar como..." writes a copy of it.
// The template keeps the page the window holds. The buttons are made here,
// bound to the commands; the window places them.
class ComandosDoModelo {
public:
    // `aoAlterar` (may be empty) runs after the template was replaced or
    // emptied.
    ComandosDoModelo(Plataforma::EditorDeLaudo &editor, OperacoesDoDocumento operacoes, QWidget *pai,
                     std::function<void()> aoAlterar = {});

    // Asks whether to save the template first; a save asked for and not done
    // (cancelled, refused or failed) keeps the template as it is.
    void ActionNovoExecute();
    void ActionAbrirExecute();
    // True when the template was written.
    bool WPASaveAs1Execute();

    QPushButton *const btnNovoModelo;
    QPushButton *const btnCarregarModelo;
    QPushButton *const btnSalvarModelo;

private:
    void focaEditor();

    Plataforma::EditorDeLaudo &editor_;
    OperacoesDoDocumento operacoes_;
    QWidget *pai_;
    std::function<void()> aoAlterar_;
};
