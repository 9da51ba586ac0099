// Time of one phrase bank update on a complete bank with every shortcut in
// use: what start-up, the phrase editor and every import pay.
#include "Banco_de_Frases/BancoDeFrases.h"
#include "MedicaoDeTempo.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication aplicativo(argc, argv);
    QTemporaryDir pasta;
    qputenv("NORV_ZA_CONFIG_DIR", QFile::encodeName(pasta.path()));
    Identificador_da_Edicao = QStringLiteral("solvan_za");

    for (int i = 0; i < Quantidade_de_Frases_do_Usuario; ++i)
        Define_Frase_do_Usuario(i, QStringLiteral("ATALHO%1").arg(i),
                                QStringLiteral("Texto do atalho número %1, com acentuação.").arg(i));
    Atualizar_Banco_de_Frases_ZA();

    const double ms = microssegundosPorVez([] { Atualizar_Banco_de_Frases_ZA(); }, 200) / 1e3;
    std::printf("Atualizar_Banco_de_Frases_ZA: %.2f ms por chamada (%lld bytes)\n", ms,
                static_cast<long long>(QFile(Caminho_do_Banco_de_Frases()).size()));
    return 0;
}
