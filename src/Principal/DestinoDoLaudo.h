#pragma once

#include <QString>

// Where an exam form hands its finished report: in the program, the report
// editor's tab (EntregaDoLaudo), which the main window gives each exam form
// as it creates it. The report travels as a value: the accumulator
// (AcumuladorRTF.h) stays the generators' working buffer. Main thread only.
class DestinoDoLaudo {
public:
    virtual ~DestinoDoLaudo() = default;

    // The report's RTF, Unicode text as the generators finish it, with the
    // exam code ("MAMAS", "MAMOG") that names its footer.
    virtual void Copia_rtf_string_para_o_Clipboard(QString rtf, const QString &TipoDeExame) = 0;
    // What follows the hand-off: the progress bar, then (after the form's
    // reset, when there is one) the preview of the report.
    virtual void Roda_Barra_de_Progressao() = 0;
    virtual void Exibe_ou_Nao_Previsualizacao_do_Laudo() = 0;
};
