#pragma once

#include "Forms_Compartilhados/TextoDoLaudo.h"

#include <QWidget>

class DestinoDoLaudo;
class QPushButton;
class QScrollArea;
class ServicosDaJanelaPrincipal;
class TCategoryPanel;
class TCategoryPanelGroup;

// What the exam findings forms have in common: two columns of collapsible
// panels (CategoryPanelGroupE on the left, CategoryPanelGroupD on the right)
// in a scroll box that the wheel scrolls 60 pixels a notch; under it the
// buttons " Começar novo laudo", close and expand all panels, "Comparação
// com exame anterior" (which shows or hides the comparison panel floating
// over the bottom of the scroll box), "Configurações" and "  Gerar Laudo".
// Every paint gives the form the chance to apply settings saved since
// (FormPaint). A form fills the two columns and the comparison, then calls
// montaMoldura once.
class TFormDeExame : public QWidget {
    Q_OBJECT
public:
    ~TFormDeExame() override;

    // Applies the exam settings when they are not applied yet (every paint
    // calls it).
    virtual void FormPaint() = 0;
    // Back to a new exam.
    virtual void btnReiniciarClick() = 0;

    // Hides the comparison panel and raises its button.
    void FechaPainelDeComparacaoComExameAnterior();
    // Shows the comparison panel when hidden, hides it when shown.
    void btnComparacaoComExameAnteriorClick();
    // Every panel of both columns open.
    void ResetaPaineisExpansiveis();
    void AbrePaineisExpansiveis();
    // Every panel of both columns closed.
    void FechaPaineisExpansiveis();

    // Where the reports go: the main window gives its editor tab. Without
    // one, a finished report is only logged as undelivered.
    void defineDestino(DestinoDoLaudo *destino) { destino_ = destino; }

protected:
    // `servicos` and `destino` (either may be null) are the main window's.
    TFormDeExame(ServicosDaJanelaPrincipal *servicos, DestinoDoLaudo *destino, QWidget *parent = nullptr);

    // Lays out the columns (as wide as the wider one), the scroll box, the
    // buttons and the comparison panel named `nomeDoPainel` holding
    // `comparacao`, hidden; binds the buttons.
    void montaMoldura(const QString &nomeDoPainel, QWidget *comparacao);

    // The settings dialog of the exam, modally.
    virtual void lblConfiguracoesClick() = 0;
    // The report of the findings.
    virtual void btnGerarLaudoClick() = 0;

    // The scroll box at its top, with the focus.
    void rolaParaOInicio();

    // What follows a finished report, the same for every exam: the hand-off
    // of `rtf` with the exam code `TipoDeExame` (editor, footer, clipboard),
    // the progress bar, the focus on the scroll box, the form reset as
    // `reinicio` says (asking first for Perguntar), then the preview.
    void entregaOLaudo(const QString &rtf, const QString &TipoDeExame, ReinicioDoFormulario reinicio);

    void paintEvent(QPaintEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

    ServicosDaJanelaPrincipal *servicos_;

    QScrollArea *ScrollBox = nullptr;
    QWidget *JvPanel1 = nullptr;
    TCategoryPanelGroup *CategoryPanelGroupE = nullptr;
    TCategoryPanelGroup *CategoryPanelGroupD = nullptr;
    TCategoryPanelGroup *gbComparacao = nullptr;
    TCategoryPanel *PainelDaComparacao = nullptr;

    QPushButton *btnReiniciar = nullptr;
    QPushButton *btnFecharTodosPaineis = nullptr;
    QPushButton *btnExpandirTodosPaineis = nullptr;
    QPushButton *btnComparacaoComExameAnterior = nullptr;
    QPushButton *lblConfiguracoes = nullptr;
    QPushButton *btnGerarLaudo = nullptr;

private:
    void criaBotoes();

    DestinoDoLaudo *destino_;
};
