/*
 * Adds, selects, highlights and repaints the tabs of a tab widget owned elsewhere. The highlight
 * is kept in two places that DestacaAbaAtiva rewrites together: the caption's colour and a dynamic
 * property on the sheet, which Destacada reads back. It runs at each change of the current tab and
 * after Mostra_Aba, so no separate record of the active tab is kept.
 */
#include "Principal/ui/ServicosDaJanelaPrincipal.h"

#include "Norv_RotinasGerais/ui/EventosDosControles.h"

#include <QPalette>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr char PropriedadeDestacada[] = "destacada";
}

ServicosDaJanelaPrincipal::ServicosDaJanelaPrincipal(QTabWidget &PageControl2) : PageControl2_(PageControl2) {
    // This class is no QObject, so the tab widget is the connection's context and decides how long
    // it lasts.
    QObject::connect(&PageControl2_, &QTabWidget::currentChanged, &PageControl2_,
                     [this] { Protegido([this] { DestacaAbaAtiva(); }); });
}

QWidget *ServicosDaJanelaPrincipal::AddTabsheet(const QString &Caption, const QString &Name, QWidget *Form) {
    auto *aba = new QWidget;
    aba->setObjectName(Name);
    auto *disposicao = new QVBoxLayout(aba);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(0);
    if (Form) {
        Form->setParent(aba); // a window form becomes a plain child
        disposicao->addWidget(Form);
        // setParent hides the widget it moves, so the form must be shown again.
        Form->show();
    }
    // The first sheet added becomes current and so is highlighted through currentChanged; a later
    // one leaves the current tab as it is.
    PageControl2_.addTab(aba, Caption);
    return aba;
}

void ServicosDaJanelaPrincipal::DestacaAbaAtiva() {
    QTabBar *barra = PageControl2_.tabBar();
    const int ativa = PageControl2_.currentIndex();
    const QColor destaque = barra->palette().color(QPalette::Highlight);
    for (int i = 0; i < PageControl2_.count(); ++i) {
        const bool destacada = i == ativa;
        PageControl2_.widget(i)->setProperty(PropriedadeDestacada, destacada);
        // An invalid colour gives the caption back the bar's own text colour.
        barra->setTabTextColor(i, destacada ? destaque : QColor());
    }
}

void ServicosDaJanelaPrincipal::Mostra_Aba(int indice) {
    if (indice >= 0 && indice < PageControl2_.count())
        PageControl2_.setCurrentIndex(indice);
    // The tab may have been the current one already: no change event then.
    DestacaAbaAtiva();
}

void ServicosDaJanelaPrincipal::PiscaAJanelaParaAplicarNovasConfiguracoes() {
    // A sheet's repaint takes the form that fills it along; a hidden sheet
    // paints when it is shown.
    for (int i = 0; i < PageControl2_.count(); ++i)
        PageControl2_.widget(i)->update();
}

bool ServicosDaJanelaPrincipal::Destacada(const QWidget *aba) {
    // A sheet that was never marked has no such property, which reads as false, as does a null
    // sheet.
    return aba && aba->property(PropriedadeDestacada).toBool();
}
