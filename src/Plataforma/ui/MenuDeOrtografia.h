#pragma once

#include <QPoint>
#include <QString>

#include <functional>

class QMenu;
class QTextEdit;

// Spelling in an editor's context menu, and the underlining while typing
// wired to a QTextEdit.
namespace Plataforma {

class RealceOrtografico;
class VerificadorOrtografico;

// Puts at the top of `menu` what spelling offers for the misspelt word at
// `posicao` (in `editor`'s viewport coordinates): its suggestions
// (choosing one replaces the word, one undo step), "Adicionar ao
// dicionário" and "Ignorar", then a separator. Adds nothing, and returns
// false, when there is no misspelt word there. `informaErro` gets the
// reason when the word cannot be added to the user's list.
bool acrescentaOrtografiaAoMenu(QMenu *menu, QTextEdit *editor, const QPoint &posicao,
                                VerificadorOrtografico *verificador,
                                std::function<void(const QString &)> informaErro = {});

// Underlines the misspelt words of `editor`'s document as it is edited
// (the highlighter is the document's child and follows the editor's
// cursor). The editor must keep its document.
RealceOrtografico *ativaOrtografiaAoDigitar(QTextEdit *editor, VerificadorOrtografico *verificador);

} // namespace Plataforma
