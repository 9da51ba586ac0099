#pragma once

#include <QString>

class TXMLConfig;

// The sentences of the breast ultrasound report as the phrase bank holds
// them, one text per key, read afresh for every report so that edits of the
// bank apply to the next one. A key the file lacks reads as
// "**NAO_DEFINIDA**", which then stands in the report; an empty phrase is a
// valid value (several sections then write nothing). The texts are RTF as
// the user wrote them and go into the report as they stand.
struct FrasesDoLaudoMamas {
    // "Frases_Gerais"
    QString Frase_Exame_Anterior_Nao_Disponivel;
    QString Frase_Exame_Anterior_Inalterado;
    QString Frase_Exame_Anterior_Modificacoes;

    // "Frases_Mamas": the frame
    QString _Frase_Introdutoria_Mamas;
    QString Frase_Ausencia_de_Nodulos_e_Cistos;

    // exam reason, body title, initial sentence, skin, parenchymal pattern
    QString Titulo_da_Secao_Motivo_do_Exame_US_de_Mamas;
    QString Frase_Mamas_Motivo_do_Exame_Rotina;
    QString Frase_Mamas_Motivo_do_Exame_Controle_de_Nodulos;
    QString Frase_Mamas_Motivo_do_Exame_Controle_de_Cisto;
    QString Frase_Mamas_Motivo_do_Exame_Complementacao_de_Mamografia;
    QString Frase_Mamas_Motivo_do_Exame_Historia_Previa_de_CA_de_Mama;
    QString Frase_Mamas_Motivo_do_Exame_Mastalgia;
    QString Frase_Mamas_Motivo_do_Exame_Historia_Familiar_Positiva;
    QString Titulo_da_Secao_Corpo_do_Laudo_US_de_Mamas;
    QString Frase__Inicial_Laudo_Mamas;
    QString Frase__Inicial_Laudo_Mamas_Unilateral;
    QString Frase_Mamas_Continuacao_do_Laudo_apos_descrever_Quadrantectomia;
    QString Frase_Pele_e_Subcutaneo_Normais;
    QString Frase_Predominio_Fibroglandular;
    QString Frase_Predominio_Adiposo;
    QString Frase_Sem_Predominio_Fibroglandular_ou_Adiposo;

    // cysts
    QString Frase_Multiplos_Cistos_Simples_Bilaterais;
    QString Frase_Multiplos_Cistos_Simples_Unilaterais;

    // solid nodules
    QString Frase_Ausencia_de_Nodulos_Solidos;
    QString Frase_Mamas_Possivel_Ilhota_de_Tecido_Adiposo;
    QString Frase_Mamas_Possivel_Pseudonodulo_Cisto_de_Conteudo_Espesso;

    // implants, retroareolar regions, gynecomastia, muscle planes, axillae
    QString Frase_Implantes_Integros;
    QString Frase_Implantes_Retroglandulares_Integros;
    QString Frase_Implantes_Retromusculares_Integros;
    QString Frase_Implantes_Com_Dobras;
    QString Frase_Implantes_Rotura_Intracapsular;
    QString Frase_Implantes_Rotura_Extracapsular;
    QString Frase_Regiao_Retroareolar_Normal;
    QString Frase_Ectasias_Ductais_Anecoicas;
    QString Frase_Ectasias_Ductais_de_Conteudo_Espesso;
    QString Frase_Ausencia_de_Ginecomastia;
    QString Frase_Ginecomastia_Bilateral;
    QString Frase_Ginecomastia_Unilateral;
    QString Frase_Pseudoginecomastia;
    QString Frase_Planos_Musculares_Normais;
    QString Frase_Ausencia_de_Linfonodomegalia_Axilar;
    QString Frase_Presenca_de_Linfonodos_Axilares_Habituais;

    // comparison and closing sentences
    QString Titulo_da_Secao_Comparacao_Com_Exames_Anterioes_US_de_Mamas;
    QString Frase_Cisto_Concordante_com_Mamografia;
    QString Frase_Nodulo_Concordante_com_Mamografia;
    QString Frase_Cisto_Estavel;
    QString Frase_Nodulo_Estavel;
    QString Frase_Mamas_AusenciaDeAchadosNaAreaDaQueixa;
    QString Frase_Mamas_Ausencia_de_Achados_Subjacentes_a_Cicatriz;
    QString Frase_Mamas_BIRADS_0;
    QString Frase_Mamas_BIRADS_1;
    QString Frase_Mamas_BIRADS_2;
    QString Frase_Mamas_BIRADS_3;
    QString Frase_Mamas_BIRADS_4;
    QString Frase_Mamas_BIRADS_5;
    QString Frase_Mamas_BIRADS_6;
    QString Frase_Ressalta_Limitacoes_do_Metodo;
    QString Frase_Mamografia_Nao_Disponivel_Para_Estudo_Dirigido;
};

// Every phrase of the report from an open phrase bank file.
FrasesDoLaudoMamas Le_Frases_do_Laudo_Mamas(const TXMLConfig &banco);
// The same from the phrase bank file of the configuration folder (opened and
// released here; never written). Throws ErroDoBancoDeFrases when the
// configuration folder is not available.
FrasesDoLaudoMamas Le_Frases_do_Laudo_Mamas();
