#pragma once

#include "Forms_Compartilhados/AchadosMamas.h"
#include "Forms_Compartilhados/FrasesDoLaudoMamas.h"
#include "Forms_Compartilhados/TextoDoLaudo.h"

#include <QString>

#include <functional>

// The breast ultrasound report generator: the findings of the form, the exam
// and general settings as they stand and the phrases of the phrase bank make
// the report's RTF in the accumulator (Principal/AcumuladorRTF.h), paragraph
// by paragraph in the configured order, with its conclusion, signature,
// search tags and adjustments. It shows nothing itself: the form's click
// handler acts on what it answers (DesfechoDoLaudoMamas). Main thread only;
// one report at a time.

// The notice of a stored combined-report body.
extern const QString Mensagem_Laudo_US_Armazenado;

// What the click handler must do after a run.
struct DesfechoDoLaudoMamas {
    enum class Tipo {
        // `rtf` is the finished report (also in rtf_string): hand it off with
        // the exam's code, run the progress bar, give the scroll box
        // the focus, reset the form as `reinicio` says, then preview.
        Entregar,
        // The combined-report switch is on: the body is stored in
        // Laudo_US_Mamas_Armazenado (also in `rtf`); show `mensagem` in an
        // information dialog and then the tab `aba` (the mammography's).
        Armazenado,
        // The male patient was not confirmed: nothing more happens, nothing
        // is shown; the editor keeps what it had.
        Interrompido,
        // A measure could not be read: show `mensagem` (it names the field);
        // nothing was handed off or stored.
        Recusado,
    };
    Tipo tipo = Tipo::Interrompido;
    QString rtf;
    QString mensagem;
    int aba = -1;
    ReinicioDoFormulario reinicio = ReinicioDoFormulario::Nao;
};

// One report from `achados` and `frases`. `confirmaMamaMasculina` is asked
// (only when a gynecomastia choice other than "não citar" is checked)
// whether the patient is male; any answer but yes ends the run. Settings are
// read, never changed. Errors other than unreadable measures (a slot outside
// the accumulator, say) are thrown.
DesfechoDoLaudoMamas Gera_Laudo_US_Mamas(const AchadosMamas &achados, const FrasesDoLaudoMamas &frases,
                                         const std::function<bool()> &confirmaMamaMasculina);

// The same with the phrases read from the phrase bank file now.
DesfechoDoLaudoMamas Gera_Laudo_US_Mamas(const AchadosMamas &achados,
                                         const std::function<bool()> &confirmaMamaMasculina);

// The report's title paragraph text: TituloUSMamas after one blank,
// upper-cased, underlined, bold and italic by the general settings, in the
// title colour ("\cf1 \b ULTRASSONOGRAFIA DE MAMAS\b0\cf0" with the
// defaults).
QString Titulo_do_Laudo_US_Mamas();
