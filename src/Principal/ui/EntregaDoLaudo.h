#pragma once

#include "Principal/DestinoDoLaudo.h"
#include "Principal/ui/ContextoDoEditor.h"

#include <QString>

class QMimeData;

// The hand-off of a finished report to the report editor and the clipboard,
// and what follows it while the physician edits: the notice under the
// editor, the copy button and the word shortcuts. The exam forms reach it as
// their DestinoDoLaudo. Main thread only.
class EntregaDoLaudo : public DestinoDoLaudo {
public:
    explicit EntregaDoLaudo(ContextoDoEditor &contexto);

    // The hand-off of `rtf`, in this order: table placeholders numbered; line mode
    // when UsarRTFLineAoInvesDePar; the raw RTF window when Ctrl and Shift
    // are held; the clipboard emptied (parallel mode outside plug-in mode);
    // the editor cleared; the header template SOLVAN.PRE when
    // InserirCabecalhosNosLaudos; the report; the exam's footer
    // <TipoDeExame>.PLD; the date variables; the page defaults; the
    // clipboard filled (parallel mode outside plug-in mode) as RTF or as one
    // of the HTML forms of CodificacaoHTML; Ultimo_Tipo_de_Exame set,
    // Exigir_Salvar_Como cleared, Nome_do_Arquivo_Aberto emptied, the caret
    // at the start. These are the program's edits: they leave the editor
    // unmodified and raise none of the user's edit handlers. A header or
    // footer that cannot be read is logged ("Erro: ...") and left out.
    void Copia_rtf_string_para_o_Clipboard(QString rtf, const QString &TipoDeExame) override;

    // The raw RTF window on `rtf`; its text becomes `rtf`.
    void Examina_RTF_Bruto_Antes_de_Continuar(QString &rtf);

    // "%data_automatica_por_extenso" and then "%data_automatica" (any letter
    // case) become today's date, in place, in the body, header and footer,
    // each keeping the formatting of the variable.
    void Busca_e_Preenche_Variaveis_Especiais();

    // The progress bar: shown, 0 to 80 in 41 steps of 2, then back to 0.
    void Roda_Barra_de_Progressao() override;

    // With PreVizualizarLaudo: the editor's tab shown and highlighted, the
    // notice set by the mode (outside plug-in mode) and the copy button
    // hidden, the focus in the editor.
    void Exibe_ou_Nao_Previsualizacao_do_Laudo() override;

    // The editor's handlers. WPRichText1Change runs on every change the user
    // makes; WPRichText1TextoDigitado on every text the user types (a word
    // shortcut before a typed blank, line break, "." or "," becomes its
    // phrase).
    void WPRichText1Change();
    void WPRichText1TextoDigitado(const QString &texto);
    void WPRichText1Click();
    void btnGerarLaudoNovoEditorClick();

    // The editor's whole document on the clipboard as the hand-off puts it
    // there: our clipboard data, or the HTML form of CodificacaoHTML when
    // CopiarEmHTML (a template put into the editor, say).
    void Copia_Editor_para_a_Area_de_Transferencia();

    // The whole report body as clipboard data (RTF, HTML, plain text).
    QMimeData *Dados_do_Laudo_Inteiro() const;

private:
    void copiaParaAreaDeTransferencia();
    bool modoParalelo() const;

    ContextoDoEditor &contexto_;
    bool copiando_ = false;
};

// The whole-document HTML of the "Unicode" clipboard form: the accented
// letters as named entities and every character the ANSI code page lacks as
// a numeric character reference.
QString HTML_Unicode_para_a_Area_de_Transferencia(const QString &html);
