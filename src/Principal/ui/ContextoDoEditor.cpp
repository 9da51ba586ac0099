/*
 * Handles the editor tab's notice label, its activation in the main window and short waits. The
 * notice lives in two places on the label: the visible text with its line breaks normalised, and a
 * dynamic property with the text exactly as given. Reading goes back to the property, so it
 * returns what was written. Absent widgets turn these calls into no-ops or empty results.
 */
#include "Principal/ui/ContextoDoEditor.h"

#include "Principal/ui/ServicosDaJanelaPrincipal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

namespace {
constexpr char PropriedadeTexto[] = "textoDoAviso";
}

void Mostra_Aviso_do_Editor(const ContextoDoEditor &contexto, const QString &texto, const QColor &cor) {
    QLabel *rotulo = contexto.lblAvisoDoNovoEditor;
    if (!rotulo)
        return;
    // The text is kept as the program writes it; on screen the line feed
    // and carriage return pair is one line break.
    rotulo->setProperty(PropriedadeTexto, texto);
    QString mostrado = texto;
    // Each replacement turns a two-character pair into one line feed, so "a\n\rb" and "a\r\nb"
    // both become "a\nb"; either pair left whole could show as two breaks.
    mostrado.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    mostrado.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    rotulo->setText(mostrado);
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(paleta);
}

QString Texto_do_Aviso_do_Editor(const ContextoDoEditor &contexto) {
    return contexto.lblAvisoDoNovoEditor
               ? contexto.lblAvisoDoNovoEditor->property(PropriedadeTexto).toString()
               : QString();
}

QColor Cor_do_Aviso_do_Editor(const ContextoDoEditor &contexto) {
    return contexto.lblAvisoDoNovoEditor
               ? contexto.lblAvisoDoNovoEditor->palette().color(QPalette::WindowText)
               : QColor();
}

void Ativa_Aba_do_Editor(const ContextoDoEditor &contexto) {
    QTabWidget *abas = contexto.PageControl2;
    if (!abas || !contexto.tpEditorDeLaudosWPTools)
        return;
    for (int i = 0; i < abas->count(); ++i) {
        QWidget *pagina = abas->widget(i);
        // isAncestorOf is false for the widget itself, so the equality test covers the sheet being
        // a page directly and the second test covers it being nested inside one.
        if (pagina == contexto.tpEditorDeLaudosWPTools ||
            pagina->isAncestorOf(contexto.tpEditorDeLaudosWPTools)) {
            abas->setCurrentIndex(i);
            break;
        }
    }
    if (contexto.servicos)
        contexto.servicos->DestacaAbaAtiva();
}

// Events already pending are handled first, even for a wait of 0, and their time counts: if they
// take 2 of 6 ms, the loop runs 4. User input arriving during the loop is held back until a later
// processing of events. Handlers can run in here, so callers must tolerate re-entry.
void Espera_Processando_Mensagens(int milissegundos) {
    QElapsedTimer relogio;
    relogio.start();
    QCoreApplication::processEvents();
    const qint64 resto = milissegundos - relogio.elapsed();
    if (resto > 0) {
        QEventLoop espera;
        QTimer::singleShot(int(resto), Qt::PreciseTimer, &espera, &QEventLoop::quit);
        espera.exec(QEventLoop::ExcludeUserInputEvents);
    }
}
