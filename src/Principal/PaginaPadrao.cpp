/*
 * Converts the page settings between decimal text in centimetres and whole twips. One table pairs
 * each setting with its field in the struct, and reading, setting and saving all walk it, so a
 * measure added there takes part in all three. The settings variables are shared with the rest of
 * the program: reading may repair them, setting overwrites them, and saving stores whatever they
 * hold at that moment.
 */
#include "Principal/PaginaPadrao.h"

#include "Norv_RotinasGerais/Numeros.h"
#include "Principal/Configuracoes.h"
#include "Principal/TabelaDeConfiguracoes.h"

#include <cmath>

namespace {

// About 566.93 twips to the centimetre.
constexpr double TwipsPorCentimetro = 1440.0 / 2.54;

struct Medida {
    QString *configuracao;
    int MedidasDePagina::*twips;
};

// Holds addresses, not values, so each walk sees the settings as they are at that moment.
const Medida Medidas[] = {
    {&Largura_de_Pagina_Padrao, &MedidasDePagina::largura},
    {&Altura_de_Pagina_Padrao, &MedidasDePagina::altura},
    {&Margem_Esquerda_Padrao, &MedidasDePagina::margemEsquerda},
    {&Margem_Direita_Padrao, &MedidasDePagina::margemDireita},
    {&Margem_Superior_Padrao, &MedidasDePagina::margemSuperior},
    {&Margem_Inferior_Padrao, &MedidasDePagina::margemInferior},
    {&Margem_de_Cabecalho_Padrao, &MedidasDePagina::margemDoCabecalho},
    {&Margem_de_Rodape_Padrao, &MedidasDePagina::margemDoRodape},
};

QString padrao(const QString &configuracao) {
    const ChaveDeConfiguracao *chave = Chave_da_Variavel(configuracao);
    return chave ? Padrao_da_Configuracao(*chave) : QString();
}

} // namespace

int Centimetros_em_Twips(double centimetros) {
    // Rounds to the nearest twip: 21 cm is 11905.51 and gives 11906, where truncation would give
    // 11905.
    return int(std::lround(centimetros * TwipsPorCentimetro));
}

double Twips_em_Centimetros(int twips) {
    return twips / TwipsPorCentimetro;
}

MedidasDePagina Medidas_de_Pagina_Padrao() {
    MedidasDePagina medidas;
    for (const Medida &m : Medidas) {
        // The text must pass both tests to be kept. The conversion is repeated below because the
        // text may just have been replaced, and 0 stands in if the default does not convert
        // either.
        if (!StringRepresentaUmNumero(*m.configuracao) || !Tenta_StrToFloat_Universal(*m.configuracao))
            *m.configuracao = padrao(*m.configuracao);
        medidas.*m.twips = Centimetros_em_Twips(Tenta_StrToFloat_Universal(*m.configuracao).value_or(0));
    }
    return medidas;
}

void Define_Medidas_de_Pagina_Padrao(const MedidasDePagina &medidas) {
    // Two decimals are coarser than a twip, so a measure can shift slightly on its way back: 1420
    // twips become "2,50", which reads as 1417.
    for (const Medida &m : Medidas)
        *m.configuracao = Formata_Decimal(Twips_em_Centimetros(medidas.*m.twips), 2);
}

bool Grava_Medidas_de_Pagina_Padrao(QString *erro) {
    GravacaoDeConfiguracoes gravacao;
    for (const Medida &m : Medidas)
        gravacao.Grava(*m.configuracao);
    return gravacao.Conclui(erro);
}
