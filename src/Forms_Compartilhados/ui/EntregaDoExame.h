#pragma once

#include <QString>

#include <functional>

// Where an exam form sends a finished report: the hand-off to the editor and
// the clipboard (with the report's RTF and the exam code, "MAMAS" or
// "MAMOG"), the progress bar, and the preview that shows the editor. Each
// may be empty (nothing happens then). Main thread only.
struct EntregaDoExame {
    std::function<void(const QString &rtf, const QString &TipoDeExame)> Copia_rtf_string_para_o_Clipboard;
    std::function<void()> Roda_Barra_de_Progressao;
    std::function<void()> Exibe_ou_Nao_Previsualizacao_do_Laudo;
};

// The program's own: the hand-off, progress bar and preview of the report
// editor tab (Principal/ui/AbaDoEditorDeLaudos.h).
EntregaDoExame Entrega_Padrao_do_Exame();
