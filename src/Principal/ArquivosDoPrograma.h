#pragma once

#include <QString>

// The files the program ships in its own folder (Pasta_do_Programa), found
// there whatever the current folder is.

// The help's first page (HTML, opened in the browser).
QString Arquivo_de_Ajuda();
// The history of the versions, shown by "O que há de novo nesta versão?".
QString Arquivo_de_Historico_de_Atualizacoes();
// The quick-start guide (PDF).
QString Guia_de_Inicio_Rapido();
// The tutorial's picture `indice` ("resources/<indice>.png").
QString Imagem_do_Tutorial(int indice);

// The tutorial's pictures are numbered 0 to this.
inline constexpr int Ultima_Imagem_do_Tutorial = 19;

// The number of the tutorial's picture shown last: 0 at start, kept for the
// whole run, so the tutorial opened again goes on from there.
extern int Indice_da_Imagem_do_Tutorial;
// One picture on, stopping at the last; one back, stopping at 0.
void Avanca_Imagem_do_Tutorial();
void Retrocede_Imagem_do_Tutorial();
