/*
 * Checks that a GUI application and its clipboard exist, then gathers both formats into one
 * QMimeData, so a single setMimeData call replaces the old contents with the two together.
 */
#include "Norv_RotinasGerais/ui/AreaDeTransferencia.h"

#include "Norv_RotinasGerais/Erros.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void CopyHTMLToClipBoard(const QString &Text, const QString &HTML) {
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()) || !QGuiApplication::clipboard())
        throw ErroDoSistema(QStringLiteral("Cannot open clipboard"));
    auto *dados = new QMimeData;
    if (!HTML.isEmpty())
        dados->setHtml(HTML);
    if (!Text.isEmpty())
        dados->setText(Text);
    QGuiApplication::clipboard()->setMimeData(dados); // the clipboard owns it
}
