/*
 * Fills a FrasesDoLaudoMamas from the phrase bank by walking one constant table, whose rows tie a
 * section and key of the bank to the member that receives the text. The overload without arguments
 * opens the bank and hands it to the one that takes an open bank, where the reading is done.
 * Nothing is kept between calls, so each call reads the bank again. A new phrase needs a member in
 * the struct and a row in the table, and no change to the reading loop.
 */
#include "Forms_Compartilhados/FrasesDoLaudoMamas.h"

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Banco_de_Frases/XMLConfig.h"

#include <QStringView>

namespace {

// One row of the table. The views own no text, so what they point at must live as long as the
// table; the keys are string literals, which last for the whole program.
struct ChaveDaFrase {
    QStringView secao;
    QStringView chave;
    QString FrasesDoLaudoMamas::*frase;
};

// A key named exactly like its member.
#define GERAL(nome)                                                                                          \
    { Secao_Frases_Gerais, u"" #nome, &FrasesDoLaudoMamas::nome }
// The # operator turns the argument into text and the u"" before it makes that a UTF-16 literal:
// MAMAS(Frase_Cisto_Estavel) gives the key u"Frase_Cisto_Estavel" and the pointer to the member
// Frase_Cisto_Estavel. Renaming a member therefore also changes the key looked up in the bank,
// while a misspelt name does not compile.
#define MAMAS(nome)                                                                                          \
    { Secao_Frases_Mamas, u"" #nome, &FrasesDoLaudoMamas::nome }

// The macro chosen for a row decides the section searched. A member without a row stays an empty
// QString instead of receiving the "not defined" text, and so would look like a phrase left empty
// on purpose.
const ChaveDaFrase Chaves[] = {
    GERAL(Frase_Exame_Anterior_Nao_Disponivel),
    GERAL(Frase_Exame_Anterior_Inalterado),
    GERAL(Frase_Exame_Anterior_Modificacoes),

    MAMAS(_Frase_Introdutoria_Mamas),
    MAMAS(Frase_Ausencia_de_Nodulos_e_Cistos),

    MAMAS(Titulo_da_Secao_Motivo_do_Exame_US_de_Mamas),
    MAMAS(Frase_Mamas_Motivo_do_Exame_Rotina),
    MAMAS(Frase_Mamas_Motivo_do_Exame_Controle_de_Nodulos),
    MAMAS(Frase_Mamas_Motivo_do_Exame_Controle_de_Cisto),
    MAMAS(Frase_Mamas_Motivo_do_Exame_Complementacao_de_Mamografia),
    MAMAS(Frase_Mamas_Motivo_do_Exame_Historia_Previa_de_CA_de_Mama),
    MAMAS(Frase_Mamas_Motivo_do_Exame_Mastalgia),
    MAMAS(Frase_Mamas_Motivo_do_Exame_Historia_Familiar_Positiva),
    MAMAS(Titulo_da_Secao_Corpo_do_Laudo_US_de_Mamas),
    MAMAS(Frase__Inicial_Laudo_Mamas),
    MAMAS(Frase__Inicial_Laudo_Mamas_Unilateral),
    MAMAS(Frase_Mamas_Continuacao_do_Laudo_apos_descrever_Quadrantectomia),
    MAMAS(Frase_Pele_e_Subcutaneo_Normais),
    MAMAS(Frase_Predominio_Fibroglandular),
    MAMAS(Frase_Predominio_Adiposo),
    MAMAS(Frase_Sem_Predominio_Fibroglandular_ou_Adiposo),

    MAMAS(Frase_Multiplos_Cistos_Simples_Bilaterais),
    MAMAS(Frase_Multiplos_Cistos_Simples_Unilaterais),

    MAMAS(Frase_Ausencia_de_Nodulos_Solidos),
    MAMAS(Frase_Mamas_Possivel_Ilhota_de_Tecido_Adiposo),
    MAMAS(Frase_Mamas_Possivel_Pseudonodulo_Cisto_de_Conteudo_Espesso),

    MAMAS(Frase_Implantes_Integros),
    MAMAS(Frase_Implantes_Retroglandulares_Integros),
    MAMAS(Frase_Implantes_Retromusculares_Integros),
    MAMAS(Frase_Implantes_Com_Dobras),
    MAMAS(Frase_Implantes_Rotura_Intracapsular),
    MAMAS(Frase_Implantes_Rotura_Extracapsular),
    MAMAS(Frase_Regiao_Retroareolar_Normal),
    MAMAS(Frase_Ectasias_Ductais_Anecoicas),
    MAMAS(Frase_Ectasias_Ductais_de_Conteudo_Espesso),
    MAMAS(Frase_Ausencia_de_Ginecomastia),
    MAMAS(Frase_Ginecomastia_Bilateral),
    MAMAS(Frase_Ginecomastia_Unilateral),
    MAMAS(Frase_Pseudoginecomastia),
    MAMAS(Frase_Planos_Musculares_Normais),
    MAMAS(Frase_Ausencia_de_Linfonodomegalia_Axilar),
    MAMAS(Frase_Presenca_de_Linfonodos_Axilares_Habituais),

    MAMAS(Titulo_da_Secao_Comparacao_Com_Exames_Anterioes_US_de_Mamas),
    MAMAS(Frase_Cisto_Concordante_com_Mamografia),
    MAMAS(Frase_Nodulo_Concordante_com_Mamografia),
    MAMAS(Frase_Cisto_Estavel),
    MAMAS(Frase_Nodulo_Estavel),
    MAMAS(Frase_Mamas_AusenciaDeAchadosNaAreaDaQueixa),
    MAMAS(Frase_Mamas_Ausencia_de_Achados_Subjacentes_a_Cicatriz),
    MAMAS(Frase_Mamas_BIRADS_0),
    MAMAS(Frase_Mamas_BIRADS_1),
    MAMAS(Frase_Mamas_BIRADS_2),
    MAMAS(Frase_Mamas_BIRADS_3),
    MAMAS(Frase_Mamas_BIRADS_4),
    MAMAS(Frase_Mamas_BIRADS_5),
    MAMAS(Frase_Mamas_BIRADS_6),
    MAMAS(Frase_Ressalta_Limitacoes_do_Metodo),
    MAMAS(Frase_Mamografia_Nao_Disponivel_Para_Estudo_Dirigido),
};

#undef GERAL
#undef MAMAS

} // namespace

FrasesDoLaudoMamas Le_Frases_do_Laudo_Mamas(const TXMLConfig &banco) {
    FrasesDoLaudoMamas frases;
    // The member pointer picks the destination, so one loop serves both sections. The last
    // argument is the text used for a key the bank lacks.
    for (const ChaveDaFrase &c : Chaves)
        frases.*c.frase = banco.ReadString(c.secao.toString(), c.chave.toString(), Frase_Nao_Definida);
    return frases;
}

FrasesDoLaudoMamas Le_Frases_do_Laudo_Mamas() {
    // The bank is a local object, released on return; the result holds its own QStrings and does
    // not depend on it.
    const TXMLConfig banco(Caminho_do_Banco_de_Frases());
    return Le_Frases_do_Laudo_Mamas(banco);
}
