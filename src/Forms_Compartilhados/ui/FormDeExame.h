#pragma once

#include "Forms_Compartilhados/DeclaracaoDoFormulario.h"
#include "Forms_Compartilhados/SecaoDeConfiguracoesDoExame.h"
#include "Forms_Compartilhados/TextoDoLaudo.h"
#include "Forms_Compartilhados/ui/MontagemDeFormulario.h"

#include <QWidget>

#include <memory>

class DestinoDoLaudo;
class QPushButton;
class QScrollArea;
class ServicosDaJanelaPrincipal;
class TCategoryPanel;
class TCategoryPanelGroup;

// What the exam findings forms have in common: the controls made from the
// form's declaration (DeclaracaoDoFormulario.h) in two columns of
// collapsible panels (CategoryPanelGroupE on the left, CategoryPanelGroupD on
// the right) in a scroll box that the wheel scrolls 60 pixels a notch; under
// it the buttons " Começar novo laudo", close and expand all panels,
// "Comparação com exame anterior" (which shows or hides the comparison panel
// floating over the bottom of the scroll box), "Configurações" and "  Gerar
// Laudo". Every paint gives the form the chance to apply settings saved
// since (FormPaint), the measures' unit included; the reset follows the
// declaration. A form passes its declaration to montaFormulario, binds its
// own rules, then calls FormCreate.
class TFormDeExame : public QWidget {
    Q_OBJECT
public:
    ~TFormDeExame() override;

    // Applies the exam settings when they are not applied yet (every paint,
    // every new reading of the settings and "  Gerar Laudo" call it): reads
    // them, applies the exam's own (aplicaConfiguracoes), then the measures'
    // unit when the general setting changed. An error is logged and shown
    // once the event is over.
    void FormPaint();
    // Back to a new exam: the exam's own first (reiniciaExame), then every
    // control as its row's reset says, the unit labels, the comparison
    // closed, every panel open, a stored breast ultrasound body dropped, the
    // measures red, the scroll box at its top with the focus.
    void btnReiniciarClick();

    // Hides the comparison panel and raises its button.
    void FechaPainelDeComparacaoComExameAnterior();
    // Shows the comparison panel when hidden, hides it when shown.
    void btnComparacaoComExameAnteriorClick();
    // Every panel of both columns open.
    void ResetaPaineisExpansiveis();
    void AbrePaineisExpansiveis();
    // Every panel of both columns closed.
    void FechaPaineisExpansiveis();

    // Reads the exam settings into their variables.
    void Le_Configuracoes_do_Arquivo_INI();

    // Puts the measure fields in the unit of the general settings: the first
    // time at their defaults, in red; afterwards each keeps its length,
    // converted to the new unit (15 under "mm" becomes 1,5 under "cm"), and
    // its colour.
    void Ajusta_Unidade_a_Usar_Nos_Formularios();
    // Every measure field shows its text in red.
    void Define_Fonte_Vernelha_nos_Controles_TJvSpinEdit();
    // The unit the measure fields were last put in (empty before the first
    // application of the settings).
    const QString &Unidade_em_uso_nos_Formularios() const { return Unidade_em_uso_nos_Formularios_; }

    // Where the reports go: the main window gives its editor tab. Without
    // one, a finished report is only logged as undelivered.
    void defineDestino(DestinoDoLaudo *destino) { destino_ = destino; }

protected:
    // `servicos` and `destino` (either may be null) are the main window's;
    // `exame` is the exam's descriptor (its settings, code and flag of
    // applied settings).
    TFormDeExame(const DescritorDoExame &exame, ServicosDaJanelaPrincipal *servicos, DestinoDoLaudo *destino,
                 QWidget *parent = nullptr);

    // Makes the controls of the declaration, lays out the columns (as wide
    // as the wider one), the scroll box, the buttons and the comparison
    // panel named `nomeDoPainel`, hidden; binds the buttons.
    template <typename A>
    void montaFormulario(const DeclaracaoDoFormulario<A> &declaracao, const QString &nomeDoPainel) {
        montaFormulario(declaracao.recipientes, Descricoes(declaracao), &A::Data_Padrao_de_Exame_Anterior,
                        nomeDoPainel);
    }
    // As the form starts (after its rules are bound): the settings read,
    // every panel open, the boxes that follow a setting set, the scroll box
    // at its top.
    void FormCreate();

    MontagemDoFormulario &montagem() const { return *montagem_; }
    // The control of that object name (a missing one stops the program).
    template <typename T = QWidget> T *controle(const QString &nome) const {
        return montagem_->controle<T>(nome);
    }

    // The settings just read, applied to the controls (the unit apart).
    virtual void aplicaConfiguracoes() = 0;
    // What the exam's reset does before the controls'.
    virtual void reiniciaExame() {}
    // The settings dialog of the exam, modally.
    virtual void lblConfiguracoesClick() = 0;
    // The report of the findings.
    virtual void btnGerarLaudoClick() = 0;

    // The scroll box at its top, with the focus.
    void rolaParaOInicio();

    // What "  Gerar Laudo" does with a generator's outcome: hand its report
    // off (entregaOLaudo), nothing, show its message and then its tab (when
    // it names one), or show its message as a warning.
    enum class RespostaAoDesfecho { Entregar, Nada, Informar, Avisar };
    template <typename Desfecho>
    void atendeAoDesfecho(const Desfecho &desfecho, RespostaAoDesfecho resposta) {
        atendeAoDesfecho(resposta, desfecho.rtf, desfecho.mensagem, desfecho.aba, desfecho.reinicio);
    }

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
    void atendeAoDesfecho(RespostaAoDesfecho resposta, const QString &rtf, const QString &mensagem, int aba,
                          ReinicioDoFormulario reinicio);
    void montaFormulario(std::span<const Recipiente> recipientes, std::vector<DescricaoDoControle> controles,
                         QDate (*dataPadrao)(), const QString &nomeDoPainel);
    void criaBotoes();
    void montaMoldura(const QString &nomeDoPainel, QWidget *comparacao);

    const DescritorDoExame &exame_;
    DestinoDoLaudo *destino_;
    std::unique_ptr<MontagemDoFormulario> montagem_;
    QString Unidade_em_uso_nos_Formularios_;
};
