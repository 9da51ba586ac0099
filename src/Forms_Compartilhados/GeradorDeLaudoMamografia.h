#pragma once

#include "Forms_Compartilhados/AchadosMamografia.h"
#include "Forms_Compartilhados/FrasesDoLaudoMamografia.h"
#include "Forms_Compartilhados/TextoDoLaudo.h"

#include <QString>

// The mammography report generator: the findings of the form, the exam and
// general settings as they stand and the phrases of the phrase bank make the
// report's RTF in the accumulator (Principal/AcumuladorRTF.h): title, body
// paragraphs in the configured order (with the stored breast ultrasound body
// in a combined report), the conclusion with its own heading, the items of
// the findings and the closing sentence of their grade, then BI-RADS,
// recommendations and custom observations in their configured order, the
// signature and the adjustments. It shows nothing itself: the form's click
// handler acts on what it answers (DesfechoDoLaudoMamografia). Settings are
// read, never changed. Main thread only; one report at a time.

// Quadrantectomy and mastectomy checked on the same side.
extern const QString Mensagem_Cirurgias_do_Mesmo_Lado;
// The combined report is on, but no breast ultrasound report is stored yet.
extern const QString Mensagem_Laudo_US_Nao_Gerado;

// The conclusion heading of the last report, as it was written.
extern QString Cabecalho_da_Conclusao;

// What the click handler must do after a run.
struct DesfechoDoLaudoMamografia {
    enum class Tipo {
        // `rtf` is the finished report (also in rtf_string): hand it off with
        // the exam's code, run the progress bar, give the scroll
        // box the focus, reset the form as `reinicio` says, then preview.
        Entregar,
        // Quadrantectomy and mastectomy on the same side: show `mensagem` in
        // an information dialog. Nothing was written; the accumulator and
        // the editor keep what they hold.
        Impedido,
        // The combined report waits for the breast ultrasound report: show
        // `mensagem` in an information dialog, then the tab `aba` (the breast
        // ultrasound's). Nothing was handed off.
        AguardandoLaudoUS,
        // A measure could not be read: show `mensagem` (it names the field)
        // as a warning. Nothing was handed off.
        Recusado,
    };
    Tipo tipo = Tipo::Impedido;
    QString rtf;
    QString mensagem;
    int aba = -1;
    ReinicioDoFormulario reinicio = ReinicioDoFormulario::Nao;
};

// One report from `achados` and `frases`. Errors other than unreadable
// measures (a slot outside the accumulator, say) are thrown.
DesfechoDoLaudoMamografia Gera_Laudo_Mamografia(const AchadosMamografia &achados,
                                                const FrasesDoLaudoMamografia &frases);
// The same with the phrases read from the phrase bank file now (after the
// surgery check, which needs none).
DesfechoDoLaudoMamografia Gera_Laudo_Mamografia(const AchadosMamografia &achados);

// The report's title paragraph text: TituloMamografia after one blank,
// upper-cased, underlined, bold and italic by the general settings, in the
// title colour ("\cf1 \b MAMOGRAFIA\b0 \cf0" with the defaults).
QString Titulo_do_Laudo_Mamografia();

// The conclusion heading by the general settings (ConclusaoPreferida, upper
// case, colon, bold, table, tab), also kept in Cabecalho_da_Conclusao:
// "\par\par \b \cf3 CONCLUSÃO:\cf0\cf2 \b0" with the defaults.
QString Gera_Cabecalho_da_Conclusao();

// The mammography's own wording in the finished report (rtf_string):
// partly obscured margins are obscured "pelo parênquima", and the quadrant
// names lose hyphen and accent when MamografiaUsarSuperoLateral is "true".
void Refinar_Laudo_Mamografia();
