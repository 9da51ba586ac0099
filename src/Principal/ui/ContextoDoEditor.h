#pragma once

#include "Principal/ui/OperacoesDoDocumento.h"

#include <QColor>
#include <QString>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QWidget;
class ServicosDaJanelaPrincipal;

namespace Plataforma {
class EditorDeLaudo;
}

// What the report hand-off and the editor's file operations work on: the
// controls of the editor's tab sheet, what the main window lends them, the
// document operations and the routines of other parts of the program.
struct ContextoDoEditor {
    Plataforma::EditorDeLaudo *WPRichText1 = nullptr;
    QWidget *tpEditorDeLaudosWPTools = nullptr;
    QLabel *lblAvisoDoNovoEditor = nullptr;
    QPushButton *btnGerarLaudoNovoEditor = nullptr;

    // The main window's; missing ones are left out of the steps that use them.
    QTabWidget *PageControl2 = nullptr;
    ServicosDaJanelaPrincipal *servicos = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

    OperacoesDoDocumento operacoes = Operacoes_do_Documento();

    // The return of the report to the RIS (plug-in mode): true when both
    // return files were written.
    std::function<bool()> Devolve_XML_e_RTF;
    // After a return that failed: true when the physician chose to end
    // without returning the report (it is then kept among the backups).
    std::function<bool()> encerraSemDevolver;
    // Ends the program's event loop at once, skipping the close handlers.
    std::function<void()> encerraAplicacao;
    // Opens the report-editor settings form.
    std::function<void()> abreConfiguracoesDoEditor;
    // The modifier keys held now.
    std::function<Qt::KeyboardModifiers()> teclasModificadoras;

    // Whether the report handed off went on no clipboard (independent mode,
    // plug-in mode) and has not been saved, exported or copied since. With
    // the editor's modified flag (the user's edits since then), it tells a
    // report that is nowhere else yet (Laudo_Nao_Guardado, ArquivosDoEditor.h).
    bool laudoNaoGuardado = false;
    // Whether the user has been told, this run, in which folder the copies
    // of the reports he did not save are kept ("Não salvar").
    bool pastaDasCopiasInformada = false;
};

// Texts of the notice under the editor and of its button (a line feed and a
// carriage return, in this order, break their lines).
inline const QString Aviso_Laudo_Copiado = QStringLiteral(
    "O laudo acima já foi copiado para a memória.\n\rPara colá-lo dentro de outro programa use a "
    "combinação de teclas CTRL e V.");
inline const QString Aviso_Laudo_Nao_Salvo =
    QStringLiteral("\n\rO laudo acima possui modificações que ainda não foram salvas");
inline const QString Aviso_Laudo_Salvo = QStringLiteral("\n\rO laudo acima foi salvo em disco");
inline const QString Legenda_Copiar_Alteracoes =
    QStringLiteral("  Clique aqui para copiar para a memória as alterações que você fez no laudo");
// The button's caption in plug-in mode (set by the start-up).
inline const QString Legenda_Finalizar_e_Retornar_ao_RIS =
    QStringLiteral("  Clique aqui para finalizar o laudo e retornar ao RIS");

inline const QColor Cor_Aviso_Azul(0, 0, 255);
inline const QColor Cor_Aviso_Vermelha(255, 0, 0);
inline const QColor Cor_Aviso_Cinza(128, 128, 128);

// The notice label's text and colour.
void Mostra_Aviso_do_Editor(const ContextoDoEditor &contexto, const QString &texto, const QColor &cor);
QString Texto_do_Aviso_do_Editor(const ContextoDoEditor &contexto);
QColor Cor_do_Aviso_do_Editor(const ContextoDoEditor &contexto);

// Makes the editor's tab the active page of the main window's tabs and
// highlights it.
void Ativa_Aba_do_Editor(const ContextoDoEditor &contexto);

// Waits, letting the program paint and answer the user meanwhile.
void Espera_Processando_Mensagens(int milissegundos);
