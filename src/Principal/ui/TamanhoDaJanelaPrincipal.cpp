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

TamanhoDaJanela padraoPara(const QScreen *tela) {
    return Tamanho_Padrao_da_Janela(tela ? tela->logicalDotsPerInch() : 96.0);
}

// Sizes the window and centres it on its screen. A size kept from a larger
// screen (or from a window that once grew) never makes the window larger
// than this screen.
void dimensionaECentraliza(QWidget &janela, const TamanhoDaJanela &tamanho) {
    QScreen *tela = telaDe(janela);
    QSize medidas(tamanho.largura, tamanho.altura);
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
    const TamanhoDaJanela tamanho = Le_Configuracoes_Locais(padraoPara(telaDe(janela)));
    dimensionaECentraliza(janela, tamanho);
    if (tamanho.maximizada)
        janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
}

void Restaura_Tamanho_Original_da_Janela(QWidget &janela) {
    janela.setWindowState(janela.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    dimensionaECentraliza(janela, padraoPara(telaDe(janela)));
}

void GravaConfiguracoesLocais(const QWidget &janela) {
    Grava_Configuracoes_Locais({janela.isMaximized(), janela.width(), janela.height()});
}
