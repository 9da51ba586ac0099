/*
 * Adds spelling commands to a context menu and ties the spelling highlighter to an editor's
 * cursor. The click is turned into a position inside its paragraph, the word covering it is
 * checked, and the new actions go in front of those the menu already had. The actions run later,
 * after the routine has returned, so they carry copies of the word and its cursor; the checker is
 * held by plain pointer and must outlive the menu.
 */
#include "Plataforma/ui/MenuDeOrtografia.h"

#include "Plataforma/Documento/RealceOrtografico.h"
#include "Plataforma/Documento/VerificadorOrtografico.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTextBlock>
#include <QTextEdit>

namespace Plataforma {

bool acrescentaOrtografiaAoMenu(QMenu *menu, QTextEdit *editor, const QPoint &posicao,
                                VerificadorOrtografico *verificador,
                                std::function<void(const QString &)> informaErro) {
    if (!menu || !editor || !verificador || editor->isReadOnly() || !verificador->estaCarregado())
        return false;
    const QTextCursor clicado = editor->cursorForPosition(posicao);
    const QTextBlock bloco = clicado.block();
    const int noBloco = clicado.position() - bloco.position();
    const QString texto = bloco.text();
    for (const PalavraNoTexto &p : palavrasParaVerificar(texto)) {
        // Both ends count: a word starting at 4 with 3 letters takes positions 4 to 7, so a click
        // just after its last letter still finds it.
        if (noBloco < p.inicio || noBloco > p.inicio + p.tamanho)
            continue;
        const QString palavra = texto.mid(p.inicio, p.tamanho);
        if (verificador->correta(palavra))
            return false;
        // A QTextCursor follows edits made before the action is chosen, which fixed offsets would
        // not.
        QTextCursor alvo(editor->document());
        alvo.setPosition(bloco.position() + p.inicio);
        alvo.setPosition(bloco.position() + p.inicio + p.tamanho, QTextCursor::KeepAnchor);

        // Taken before anything is added; it is null for an empty menu, and insertAction() then
        // appends.
        QAction *primeira = menu->actions().value(0);
        QList<QAction *> novas;
        const QStringList sugestoes = verificador->sugestoes(palavra, 6);
        QPointer<QTextEdit> editorVivo(editor);
        for (const QString &sugestao : sugestoes) {
            auto *acao = new QAction(sugestao, menu);
            QFont negrito = acao->font();
            negrito.setBold(true);
            acao->setFont(negrito);
            QObject::connect(acao, &QAction::triggered, menu, [editorVivo, alvo, sugestao]() mutable {
                if (!editorVivo)
                    return;
                // The insertion replaces the selected word and leaves the cursor after it, which
                // is where the caret goes next.
                alvo.insertText(sugestao); // keeps the word's format
                editorVivo->setTextCursor(alvo);
            });
            novas.append(acao);
        }
        if (sugestoes.isEmpty()) {
            auto *nenhuma = new QAction(QStringLiteral("(sem sugestões)"), menu);
            nenhuma->setEnabled(false);
            novas.append(nenhuma);
        }
        auto *adiciona = new QAction(QStringLiteral("Adicionar ao dicionário"), menu);
        QObject::connect(adiciona, &QAction::triggered, menu, [verificador, palavra, informaErro] {
            QString erro;
            if (!verificador->adicionaAoDicionario(palavra, &erro) && informaErro)
                informaErro(erro);
        });
        novas.append(adiciona);
        auto *ignora = new QAction(QStringLiteral("Ignorar"), menu);
        QObject::connect(ignora, &QAction::triggered, menu,
                         [verificador, palavra] { verificador->ignoraSempre(palavra); });
        novas.append(ignora);
        for (QAction *acao : std::as_const(novas))
            menu->insertAction(primeira, acao);
        if (primeira)
            menu->insertSeparator(primeira);
        return true;
    }
    return false;
}

RealceOrtografico *ativaOrtografiaAoDigitar(QTextEdit *editor, VerificadorOrtografico *verificador) {
    auto *realce = new RealceOrtografico(editor->document(), verificador);
    // With the highlighter as context object, the connection ends when it is destroyed.
    QObject::connect(editor, &QTextEdit::cursorPositionChanged, realce,
                     [editor, realce] { realce->cursorEm(editor->textCursor().position()); });
    return realce;
}

} // namespace Plataforma
