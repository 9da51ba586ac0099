#pragma once

#include "Forms_Compartilhados/AchadosMamas.h"
#include "Forms_Compartilhados/ui/FormDeExame.h"

class QCheckBox;
class QRadioButton;

// The findings form of the breast ultrasound exam, docked in its tab of the
// main window ("US de Mamas"), made from its declaration (FormularioMamas.h):
// every control bears the object name the report knows it by
// (chbMamasCisto1, cbMamasNod3Local, nudMamasNod1a, ...). Its own rules:
// checking a finding clears "Mamas normais", "Mamas normais" clears the
// findings, nodules and multiple nodules exclude each other, mastectomy and
// quadrantectomy of one breast exclude each other, the comparisons of
// lesions follow the described lesions, "citar tipo:" follows the implants.
// " Começar novo laudo" resets the form.
//
// The exam settings reach it lazily: whenever it paints while
// Configuracoes_US_Mamas_ja_foram_aplicadas is clear, it reads them, shows or
// hides the second cyst measures, refills the vocabulary and location lists
// and switches the measure unit when those settings changed, and sets the
// flag. "  Gerar Laudo" makes the report of the findings (coletaAchados,
// GeradorDeLaudoMamas.h) and hands it to its destination, or stores it for
// the combined mammography report.
class TFormMamas : public TFormDeExame {
    Q_OBJECT
public:
    // `servicos` (may be null) are the main window's, which the settings
    // dialog and the report use; `destino` is where the reports go.
    explicit TFormMamas(ServicosDaJanelaPrincipal *servicos = nullptr, DestinoDoLaudo *destino = nullptr,
                        QWidget *parent = nullptr);
    ~TFormMamas() override;

    // The findings as the report reads them.
    AchadosMamas coletaAchados() const;

    // Opens the exam's settings dialog modally; the main menu calls it too.
    static void ConfiguraesUSdeMamas1Click(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal);
    // The comparison's lesion buttons are enabled by the described lesions.
    void Ativa_ou_Desativa_Radioboxes_de_Comparaco_com_Outros_Exames();
    // "citar tipo:" is enabled by the implant findings.
    void Ativa_ou_Desativa_Checkbox_Tipo_de_Implante();

    // What the last application of the settings applied (empty before the
    // first one): the lists and the unit change only when these differ.
    const QString &TerminologiaBIRADSAplicada() const { return TerminologiaBIRADSAplicada_; }
    const QString &TopografiaAplicada() const { return TopografiaAplicada_; }
    const QString &Unidade_em_uso_nos_Formularios_Mamas() const { return Unidade_em_uso_nos_Formularios(); }

protected:
    void aplicaConfiguracoes() override;
    void reiniciaExame() override;
    void lblConfiguracoesClick() override;
    // "  Gerar Laudo": the report of the findings, handed off, stored for
    // the combined report, or stopped with its message.
    void btnGerarLaudoClick() override;

private:
    void ligaTratadores();

    // Rules of the form (the interlocks beyond enabling).
    void chbMamasNormaisClick();
    void chbMamasMultiplosCistosClick();
    void cbMamasMultiplosCistosLadoChange();
    void desmarcaCirurgiaNoMesmoLado(QCheckBox *cirurgia);
    void rbComparacaoClick(QRadioButton *escolhido);

    QString TerminologiaBIRADSAplicada_;
    QString TopografiaAplicada_;
};
