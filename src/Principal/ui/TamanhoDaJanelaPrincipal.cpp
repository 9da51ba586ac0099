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

} // namespace

void RestauraConfiguracoesLocais(QWidget &janela) {
    QScreen *tela = telaDe(janela);
    const TamanhoDaJanela padrao = Tamanho_Padrao_da_Janela(tela ? tela->logicalDotsPerInch() : 96.0);
    const TamanhoDaJanela tamanho = Le_Configuracoes_Locais(padrao);
    QSize medidas(tamanho.largura, tamanho.altura);
    // A size kept from a larger screen (or from a window that once grew)
    // never makes the window larger than this screen.
    if (tela)
        medidas = medidas.boundedTo(tela->availableGeometry().size());
    janela.resize(medidas);
    if (tela) {
        QRect geometria = janela.frameGeometry();
        geometria.moveCenter(tela->availableGeometry().center());
        janela.move(geometria.topLeft());
    }
    if (tamanho.maximizada)
        janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
}

void GravaConfiguracoesLocais(const QWidget &janela) {
    Grava_Configuracoes_Locais({janela.isMaximized(), janela.width(), janela.height()});
}
