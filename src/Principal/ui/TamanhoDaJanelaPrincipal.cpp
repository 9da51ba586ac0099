#include "Principal/ui/TamanhoDaJanelaPrincipal.h"

#include "Principal/ConfiguracoesLocais.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QScreen *telaDe(const QWidget &janela) {
    QScreen *tela = janela.screen();
    return tela ? tela : QGuiApplication::primaryScreen();
}

TamanhoDaJanela tamanhoPadrao(QScreen *tela) {
    return Tamanho_Padrao_da_Janela(tela ? tela->logicalDotsPerInch() : 96.0);
}

// The window at `medidas` (never larger than its screen), centred on it.
void dimensionaECentraliza(QWidget &janela, QScreen *tela, QSize medidas) {
    if (tela)
        medidas = medidas.boundedTo(tela->availableGeometry().size());
    janela.resize(medidas);
    if (tela) {
        QRect geometria = janela.frameGeometry();
        geometria.moveCenter(tela->availableGeometry().center());
        janela.move(geometria.topLeft());
    }
}

} // namespace

void RestauraConfiguracoesLocais(QWidget &janela) {
    QScreen *tela = telaDe(janela);
    const TamanhoDaJanela tamanho = Le_Configuracoes_Locais(tamanhoPadrao(tela));
    // A size kept from a larger screen (or from a window that once grew)
    // never makes the window larger than this screen.
    dimensionaECentraliza(janela, tela, QSize(tamanho.largura, tamanho.altura));
    if (tamanho.maximizada)
        janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
}

void RestauraTamanhoPadrao(QWidget &janela) {
    if (janela.isMaximized())
        janela.showNormal();
    QScreen *tela = telaDe(janela);
    const TamanhoDaJanela padrao = tamanhoPadrao(tela);
    dimensionaECentraliza(janela, tela, QSize(padrao.largura, padrao.altura));
}

void GravaConfiguracoesLocais(const QWidget &janela) {
    Grava_Configuracoes_Locais({janela.isMaximized(), janela.width(), janela.height()});
}
