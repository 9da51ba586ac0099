#pragma once

#include "Forms_Compartilhados/ui/LigacaoDoRodape.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace Plataforma {
class BarraDeFormatacao;
class Documento;
class VistaDeTexto;
} // namespace Plataforma

// The editor of an exam's footer: the rich text the hand-off appends after
// every report of that exam, kept as RTF in <configuration folder><code>.PLD
// ("MAMAS.PLD", "MAMOG.PLD"). A small rich-text box (RichEdit1; text that
// states no font is Tahoma 8) under its toolbar (ToolBar1: font dialog,
// bold, italic, underline, the four alignments, a picture put straight into
// the text). The exam's settings dialog places it in its group "Texto
// opcional pós-laudo", loads it when it opens and saves it when it saves.
class EditorDeRodape : public QWidget {
    Q_OBJECT
public:
    explicit EditorDeRodape(const QString &codigoDoExame, QWidget *parent = nullptr);
    ~EditorDeRodape() override;

    QString codigoDoExame() const { return codigo_; }
    // The footer file (an existing one in any letter case, else the
    // canonical name).
    QString arquivo() const;

    // The file's RTF replaces the content; an error (a missing file above
    // all) is logged ("Erro: " + message) and leaves the editor empty. The
    // editor then shows its first line. Loading is no change of the user's.
    void carrega();
    // The content as RTF into the file, replacing it atomically (an empty
    // editor still writes a file). An error is logged ("Erro: " + message);
    // false then.
    bool grava();
    // Empties the content (the dialog's reset); a change like the user's.
    void limpa();

    Plataforma::Documento &documento() { return *documento_; }
    Plataforma::VistaDeTexto *RichEdit1() const { return RichEdit1_; }
    Plataforma::BarraDeFormatacao *ToolBar1() const { return ToolBar1_; }

    // Brings the toolbar's toggle buttons in line with the caret.
    void AtualizaBotoes();

    // What the exam's settings dialog calls: carrega, grava, limpa.
    LigacaoDoRodape ligacao();

signals:
    // The content or its formatting changed by the user's hand (or by
    // limpa()): the dialog's modified flag.
    void modificado();

private:
    QString codigo_;
    std::unique_ptr<Plataforma::Documento> documento_;
    Plataforma::VistaDeTexto *RichEdit1_ = nullptr;
    Plataforma::BarraDeFormatacao *ToolBar1_ = nullptr;
    bool carregando_ = false;
};

// Puts a footer editor for `codigoDoExame` into an exam's settings dialog
// (one with Define_Editor_de_Rodape and Marca_Alteracao): the dialog loads,
// saves and empties it, and each edit marks the dialog modified.
template <class Dialogo>
EditorDeRodape *Instala_Editor_de_Rodape(Dialogo &dialogo, const QString &codigoDoExame) {
    auto *editor = new EditorDeRodape(codigoDoExame, &dialogo);
    dialogo.Define_Editor_de_Rodape(editor, editor->ligacao());
    QObject::connect(editor, &EditorDeRodape::modificado, &dialogo,
                     [&dialogo] { dialogo.Marca_Alteracao(); });
    return editor;
}
