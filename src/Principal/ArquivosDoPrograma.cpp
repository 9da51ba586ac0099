/*
 * Joins fixed names to the program's folder to give file paths, and steps a shared tutorial index
 * that stays within its bounds.
 */
#include "Principal/ArquivosDoPrograma.h"

#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDoPrograma.h"

int Indice_da_Imagem_do_Tutorial = 0;

QString Arquivo_de_Ajuda() {
    // No separator is added here, so the two parts must supply it.
    return Pasta_do_Programa() + QLatin1String(Nomes::AjudaDoPrograma);
}

QString Arquivo_de_Historico_de_Atualizacoes() {
    return Pasta_do_Programa() + QLatin1String(Nomes::HistoricoDeAtualizacoes);
}

QString Guia_de_Inicio_Rapido() {
    return Pasta_do_Programa() + QLatin1String(Nomes::GuiaDeInicioRapido);
}

QString Imagem_do_Tutorial(int indice) {
    // The number is neither padded nor range-checked: 3 gives "3.png".
    return Pasta_do_Programa() + QLatin1String(Nomes::PastaDoTutorial) + QLatin1Char('/') +
           QString::number(indice) + QStringLiteral(".png");
}

void Avanca_Imagem_do_Tutorial() {
    if (Indice_da_Imagem_do_Tutorial < Ultima_Imagem_do_Tutorial)
        ++Indice_da_Imagem_do_Tutorial;
}

void Retrocede_Imagem_do_Tutorial() {
    if (Indice_da_Imagem_do_Tutorial > 0)
        --Indice_da_Imagem_do_Tutorial;
}
