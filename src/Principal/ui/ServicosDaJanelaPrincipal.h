#pragma once

#include <QString>

class QTabWidget;
class QWidget;

// The main window's services to the exam forms, their settings dialogs, the
// settings forms and the report hand-off, over the exam tabs (PageControl2)
// that the main window owns. The tab widget must outlive this object.
class ServicosDaJanelaPrincipal {
public:
    // Highlights the active tab at every tab change from now on.
    explicit ServicosDaJanelaPrincipal(QTabWidget &PageControl2);

    // A new tab sheet named `Name`, captioned `Caption`, at the end of the
    // tabs; `Form` becomes its child, fills it and is shown. Returns the sheet.
    QWidget *AddTabsheet(const QString &Caption, const QString &Name, QWidget *Form);

    // Only the active tab highlighted (its caption in the highlight colour;
    // the sheet's property "destacada" true, the others' false).
    void DestacaAbaAtiva();

    // Shows the tab at `indice` (0 the first) and highlights it; an index
    // outside the tabs changes nothing but the highlight.
    void Mostra_Aba(int indice);

    // Makes the exam forms paint again, so that each one whose settings flag
    // was cleared applies the new settings: the form on the visible tab at
    // the next turn of the event loop, the others when their tab is shown.
    // (Hiding and showing the whole window would do the same with a flicker.)
    void PiscaAJanelaParaAplicarNovasConfiguracoes();

    // Whether the sheet is highlighted.
    static bool Destacada(const QWidget *aba);

private:
    QTabWidget &PageControl2_;
};
