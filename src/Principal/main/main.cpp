#include <QApplication>
#include <QMainWindow>

#include "Norv_RotinasGerais/Numeros.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"

int main(int argc, char *argv[]) {
    Identificador_da_Edicao = QStringLiteral("solvan_za");
    QApplication aplicativo(argc, argv);
    Define_Formatacao_Local();
    // The main form and its start-up sequence replace this window.
    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Solvan ZA"));
    janela.resize(1024, 720);
    janela.show();
    return aplicativo.exec();
}
