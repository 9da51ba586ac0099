#pragma once

#include <QString>

// The default page of the report editor: the eight page settings of the
// editor section (centimetres with a decimal comma) and the same measures
// in twips (1440 per inch), as the editor keeps its page.
struct MedidasDePagina {
    int largura = 0;
    int altura = 0;
    int margemEsquerda = 0;
    int margemDireita = 0;
    int margemSuperior = 0;
    int margemInferior = 0;
    int margemDoCabecalho = 0;
    int margemDoRodape = 0;
    bool operator==(const MedidasDePagina &) const = default;
};

int Centimetros_em_Twips(double centimetros);
double Twips_em_Centimetros(int twips);

// The page settings in twips. A setting that is no number is first reset,
// in memory, to its default ("21", "29,7", "3,0", "3,0", "2,5", "2,5",
// "1,25", "1,25").
MedidasDePagina Medidas_de_Pagina_Padrao();

// Puts the measures into the eight page settings in memory, each in
// centimetres with two decimals and a decimal comma ("2,50"); nothing is
// written to the settings file.
void Define_Medidas_de_Pagina_Padrao(const MedidasDePagina &medidas);

// Writes the eight page settings to the editor section of the main settings
// file; false, with the reason in `erro`, when the file could not be written.
bool Grava_Medidas_de_Pagina_Padrao(QString *erro = nullptr);
