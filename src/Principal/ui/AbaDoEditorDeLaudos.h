#pragma once

#include "Principal/ui/ArquivosDoEditor.h"
#include "Principal/ui/ContextoDoEditor.h"
#include "Principal/ui/EntregaDoLaudo.h"

#include <QWidget>

class QAction;
class QLabel;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolBar;
class ServicosDaJanelaPrincipal;

namespace Plataforma {
class BarraDeFormatacao;
class EditorDeLaudo;
} // namespace Plataforma

// The caption of the editor's tab in the main window.
inline const QString Titulo_da_Aba_do_Editor_de_Laudos = QStringLiteral("Editor de Laudos");

// The report editor's tab sheet (tpEditorDeLaudosWPTools): the menus and
// toolbars of the editor's commands, the formatting bar, the editor
// WPRichText1, the notice under it (lblAvisoDoNovoEditor) and the copy/return
// button (btnGerarLaudoNovoEditor, hidden at start). The main window adds it
// as the last page of PageControl2, lends it the tabs, its services and the
// progress bar (defineJanelaPrincipal), and gives its entrega() to each exam
// form as the destination of its reports.
class AbaDoEditorDeLaudos : public QWidget {
    Q_OBJECT
public:
    explicit AbaDoEditorDeLaudos(QWidget *parent = nullptr);
    ~AbaDoEditorDeLaudos() override;

    void defineJanelaPrincipal(QTabWidget *PageControl2, ServicosDaJanelaPrincipal *servicos,
                               QProgressBar *ProgressBar1);
    // The document operations, the RIS return, the program's end and the
    // settings form are set here (see ContextoDoEditor).
    ContextoDoEditor &contexto() { return contexto_; }

    Plataforma::EditorDeLaudo *WPRichText1() const { return contexto_.WPRichText1; }
    QLabel *lblAvisoDoNovoEditor() const { return contexto_.lblAvisoDoNovoEditor; }
    QPushButton *btnGerarLaudoNovoEditor() const { return contexto_.btnGerarLaudoNovoEditor; }
    Plataforma::BarraDeFormatacao *barraDeFormatacao() const { return barra_; }

    EntregaDoLaudo &entrega() { return entrega_; }
    ArquivosDoEditor &arquivos() { return arquivos_; }

    // The command of the given caption ("Salvar", "Abrir", ...), from the
    // toolbar or the menus.
    QAction *acao(const QString &legenda) const;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    QAction *novaAcao(const QString &legenda, const QString &dica, std::function<void()> executa);
    void criaComandos();
    void criaDisposicao();

    ContextoDoEditor contexto_;
    EntregaDoLaudo entrega_;
    ArquivosDoEditor arquivos_;
    Plataforma::BarraDeFormatacao *barra_ = nullptr;
    QMenuBar *menu_ = nullptr;
    QToolBar *barraDeComandos_ = nullptr;
    QList<QAction *> acoes_;
};

// The program's picture and colour dialogs for a formatting bar (the
// editor's and the other rich-text editors').
void Define_Dialogos_da_Barra_de_Formatacao(Plataforma::BarraDeFormatacao &barra);
