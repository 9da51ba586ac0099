#pragma once

#include "Forms_Compartilhados/AchadosMamografia.h"
#include "Forms_Compartilhados/ui/FormDeExame.h"

class QAbstractButton;

// The findings form of the mammography exam, docked in its tab of the main
// window ("Mamografia"), made from its declaration (FormularioMamografia.h):
// every control bears the object name the report knows it by
// (chbMamasDescreverNodulo1Mamografia, cbMamasNod2Margens, ...). The details
// of a finding are enabled only while it is checked, findings that exclude
// each other uncheck each other, and " Começar novo laudo" resets the form.
// Picking BI-RADS "3" without "controle em 6 meses" asks whether to suggest
// that control.
//
// The box "Conjugar mamografia com ultrassonografia de mamas" sets the
// process-wide Conjugar_Mamografia_Ativo and enables the correlation with
// the ultrasound. The exam settings reach the form lazily: whenever it paints
// while Configuracoes_Mamografia_ja_foram_aplicadas is clear, it reads them,
// switches the measure unit when the general setting changed, shows the four
// custom observations of the phrase bank and sets the flag. "  Gerar Laudo"
// makes the report of the findings (coletaAchados,
// GeradorDeLaudoMamografia.h), the stored breast ultrasound body included
// while the combined report is on, and hands it to its destination; while
// the combined report waits for the breast ultrasound report it says so and
// shows that exam's tab.
class TFormMamografia : public TFormDeExame {
    Q_OBJECT
public:
    // `servicos` (may be null) are the main window's, which the settings
    // dialog and the report use; `destino` is where the reports go.
    explicit TFormMamografia(ServicosDaJanelaPrincipal *servicos = nullptr, DestinoDoLaudo *destino = nullptr,
                             QWidget *parent = nullptr);
    ~TFormMamografia() override;

    // The findings as the report reads them.
    AchadosMamografia coletaAchados() const;

    // Opens the exam's settings dialog modally; the main menu calls it too.
    static void lblConfiguracoesClick(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal);

protected:
    void aplicaConfiguracoes() override;
    void lblConfiguracoesClick() override;
    // "  Gerar Laudo": the report, or the message that stops it.
    void btnGerarLaudoClick() override;

private:
    void ligaTratadores();
    void ligaComparacao();
    // Checking `caixa` unchecks `outras`.
    void excluiAoMarcar(const QString &caixa, const QStringList &outras);
    void excluiAoMarcar(QAbstractButton *caixa, const QList<QAbstractButton *> &outras);

    // Rules of the form (the interlocks beyond enabling).
    void chbMamasIncidenciaAdicionalClick(QAbstractButton *adicional);
    void cbUSMamasBIRADSMamografiaChange();
    void chbConjugarMamografiaEUltrassonografiaClick();
    // The phrase bank's custom observations, as the report will write them.
    void mostraObservacoesPersonalizadas();
};
