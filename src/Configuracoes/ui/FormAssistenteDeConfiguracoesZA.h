#pragma once

#include "Configuracoes/AssistenteDeConfiguracoes.h"

#include <QDialog>
#include <QHash>
#include <QList>

#include <memory>

class ComandosDoModelo;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class ServicosDaJanelaPrincipal;
namespace Plataforma {
class BarraDeFormatacao;
class EditorDeLaudo;
} // namespace Plataforma

// The basic settings wizard ("Solvan"): ten pages that walk a new user
// through the operating mode, the title, body and conclusion formatting
// (each with its live preview), the layout template, the units and the
// echogenicity terminology. It edits copies of the settings; "Avançar"
// keeps each page's choices in the copies ("Voltar" keeps nothing), and the
// last data page writes them all after a confirmation.
class TFormAssistenteDeConfiguracoesZA : public QDialog {
    Q_OBJECT
public:
    // The pages, in order.
    enum Pagina {
        tpPerguntaInicial,
        tpInicio,
        tpModoDeUsoPadrao,
        tpFormatacaoDoTitulo,
        tpFormatacaoDoLaudo,
        tpFormatacaoDaConclusao,
        tpCabecalhoDosLaudos,
        tpUnidades,
        tpTerminologiaEcogenicidade,
        tpConclusao,
    };

    // `servicos` (may be null) makes the main window's exam forms apply the
    // new settings when the wizard ends.
    TFormAssistenteDeConfiguracoesZA(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal);
    ~TFormAssistenteDeConfiguracoesZA() override;

    // The page shown; the start page is set before the wizard shows.
    Pagina paginaAtual() const;
    void mostraPagina(Pagina pagina);

    // The control of that object name (the program stops on a name the
    // wizard does not have).
    template <typename T = QWidget> T *controle(const QString &nome) const {
        return static_cast<T *>(widget(nome));
    }
    QWidget *widget(const QString &nome) const;

    // The copies as "Avançar" left them.
    const ConfiguracoesDoAssistente &temporarias() const { return temp_; }

    void btAvancarClick();
    void btVoltarClick();

    QStackedWidget *PageControl1 = nullptr;
    QPushButton *btVoltar = nullptr;
    QPushButton *btAvancar = nullptr;
    QCheckBox *chbNaoExibirAssistenteNovamente = nullptr;
    QLabel *lblPreviaDoTitulo = nullptr;
    QLabel *lblPreviaDoLaudo = nullptr;
    QLabel *lblPreviaDaConclusao = nullptr;
    Plataforma::EditorDeLaudo *WPRichTextDoAssistente = nullptr;
    Plataforma::BarraDeFormatacao *PanelToolbar = nullptr;

protected:
    void showEvent(QShowEvent *evento) override;
    // The window frame and Escape close as FormCloseQuery allows.
    void reject() override;

private:
    void criaPaginas();
    QWidget *criaPaginaInicial();
    void FormShow();
    bool FormCloseQuery();
    void carregaModelo();
    void gravaModelo();
    void mostraCampos();
    // The page's choices into the copies.
    void guardaPagina(Pagina pagina);
    bool confirmaModelo();
    bool efetuaGravacao();
    void aoMostrarPagina(Pagina pagina);
    void Atualiza_a_Previa_do_Titulo();
    void Atualiza_a_Previa_do_Laudo();
    void Atualiza_a_Previa_da_Conclusao();
    void atualizaPrevia(Pagina pagina);
    void mostraModelo();
    void fecha();

    ServicosDaJanelaPrincipal *servicos_;
    ConfiguracoesDoAssistente temp_;
    QHash<QString, QWidget *> porNome_;
    // "Novo", "Abrir..." and "Salvar como..." of the template editor.
    std::unique_ptr<ComandosDoModelo> comandosDoModelo_;
    QWidget *botoesDoModelo_ = nullptr;
    // The last page's recall of what was written, one line per data page.
    QList<QLabel *> resumo_;
    bool aberto_ = false;
};

// Opens the wizard modally over the main window on `pagina`, and frees it.
// The status bar's button opens it on its first page without the box for
// not showing it again (`exibeCaixa` false).
void Abre_Assistente_de_Configuracoes(TFormAssistenteDeConfiguracoesZA::Pagina pagina, bool exibeCaixa,
                                      ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal);
