#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

// What the two exam generators (breast ultrasound and mammography) share when
// they write a report into the accumulator (Principal/AcumuladorRTF.h):
// typed text made safe for RTF, the measures in centimetres, the marks that
// open and close the conclusion's text and the adjustments before the
// hand-off. No widgets; main thread only.

// Text the physician typed (an editable combo box, a memo) as RTF that shows
// exactly those characters: "{" and "}" escaped, "\" written as \'5c (so that
// no later rewrite of control words such as "\par" finds one in it), "%" and
// "*" as \'25 and \'2a (so that the placeholders of the phrase templates and
// the upper-case markers of the conclusion never take them for their own); line
// breaks (CR LF, LF, CR) as "\line " and tabs as "\tab "; other control
// characters left out. Phrase-bank and settings texts never go through it:
// they carry RTF on purpose.
QString Texto_Digitado_em_RTF(const QString &texto);

// A measure field whose text is not a number: the report stops with this
// message, which names the field.
class ErroDeMedidaDoLaudo : public std::runtime_error {
public:
    explicit ErroDeMedidaDoLaudo(const QString &mensagem);
    const QString &mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

// The text of a measure field as the report writes it: read with either
// decimal separator, divided by Indice_de_Divisao_mm_ou_cm (millimetre forms
// write centimetres), with exactly one decimal and a decimal comma: "4" in
// millimetres gives "0,4", "1" in centimetres "1,0", "12" in millimetres
// "1,2". `campo` says in the user's words which field it is ("Nódulo 1,
// primeira medida"); a text that is no number throws ErroDeMedidaDoLaudo
// naming it.
QString Medida_do_Laudo(const QString &texto, const QString &campo);

// Two measures of one lesion: "0,8 x 0,6".
QString Medidas_do_Laudo(const QString &texto1, const QString &campo1, const QString &texto2,
                         const QString &campo2);

// What opens the conclusion's text after its heading: "\b " when
// TextoDaConclusaoEmNegrito, the upper-case start marker "$*" when
// TextoDaConclusaoEmMaiusculas, "\cell " when Conclusao_dentro_de_Tabela.
QString Abertura_do_Texto_da_Conclusao();
// What closes it: " \b0 " when TextoDaConclusaoEmNegrito, the end marker "*$"
// when TextoDaConclusaoEmMaiusculas.
QString Fechamento_do_Texto_da_Conclusao();

// A conclusion setting without one final period, for the report only: the
// setting itself is never changed, so the settings dialog and every later
// report see the text the user saved.
QString Conclusao_sem_Ponto_Final(const QString &configuracao);

// What happens to the form after a report is handed off, by
// ConfigReiniciarFormulario: "auto" resets it, "semiauto" asks first
// (Usuario_quer_Reinicializar_Formulario), anything else leaves it as it is.
enum class ReinicioDoFormulario { Nao, Sim, Perguntar };
ReinicioDoFormulario Reinicio_do_Formulario_apos_o_Laudo();

// How an exam's report sums up the sides of its lesions: one text per side
// and one for both (" à direita.", " à esquerda.", " bilaterais.").
struct TextosDeLateralidade {
    QString direita;
    QString esquerda;
    QString bilaterais;
};
// Updates such a summary (empty before the first lesion) with the side of one
// more lesion ("direita" or "esquerda"): once both sides stand it stays so;
// otherwise a side after the other one gives both, else the lesion's own
// side. Any other side text leaves it as it is.
void Atualiza_Lateralidade(QString &lateralidade, const QString &Lado, const TextosDeLateralidade &textos);

// The adjustments of the finished report (rtf_string), in this order: the
// echogenicity wording, the volume unit, the paragraph tabs, the exam's own
// `refinamento`, the other spacing and agreement fixes and, when
// TextoDaConclusaoEmMaiusculas, the upper-cased conclusion. The physician's
// own texts of the signature are left as typed (AssinaturaResguardada).
void Ajusta_Laudo_Antes_da_Entrega(const std::function<void()> &refinamento);
