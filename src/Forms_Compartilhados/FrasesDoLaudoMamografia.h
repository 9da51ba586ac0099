#pragma once

#include <QString>

class TXMLConfig;

// The sentences of the mammography report as section "Frases_Mamografia" of
// the phrase bank holds them, one text per key, read afresh for every report
// so that edits of the bank apply to the next one. A key the file lacks reads
// as "**NAO_DEFINIDA**", which then stands in the report; an empty phrase is
// a valid value (titles and introductions are then left out). The texts are
// RTF as the user wrote them and go into the report as they stand.
struct FrasesDoLaudoMamografia {
    // Start of the body, exam reason.
    QString _Frase_Introdutoria_Mamografia;
    QString Titulo_da_Secao_Motivo_do_Exame;
    QString Frase_Mamografia_Idade_da_Paciente; // %1 age
    QString Frase_Mamografia_Motivo_Rotina;
    QString Frase_Mamografia_Motivo_Controle_de_Nodulos;
    QString Frase_Mamografia_Motivo_Controle_de_Microcalcificacoes;
    QString Frase_Mamografia_Motivo_Controle_de_Assimetria;
    QString Frase_Mamografia_Motivo_Controle_pos_Biopsia;
    QString Frase_Mamografia_Motivo_Historia_Previa_de_CA_de_Mama;
    QString Frase_Mamografia_Motivo_Controle_pos_Radioterapia;
    QString Frase_Mamografia_Motivo_Pre_Operatorio;
    QString Frase_Mamografia_Motivo_Complementacao_de_Exame_Externo;
    QString Frase_Mamografia_Motivo_Historia_Familiar_Positiva;

    // Technique, description subtitle, skin, surgeries, parenchymal pattern.
    QString Titulo_da_Secao_Tecnica;
    QString Frase_Mamografia_Incidencias_Basicas;
    QString Frase_Mamografia_com_Incidencia_Complementar;
    QString Frase_Mamografia_com_Incidencias_Complementares;
    QString Titulo_da_Descricao_do_Laudo;
    QString Frase_Mamografia_Pele_e_Subcutaneo_Normais;
    QString Frase_Mamografia_Mamoplastia;
    QString Frase_Mamografia_Predominio_Fibroglandular;
    QString Frase_Mamografia_Predominio_Fibroglandular_com_Padrao_Denso_e_Heterogeneo;
    QString Frase_Mamografia_Predominio_Limitada_pelo_Fibroglandular;
    QString Frase_Mamografia_Substituicao_Adiposa_Parcial;
    QString Frase_Mamografia_Substituicao_Adiposa_Extensa;
    QString Frase_Mamografia_Limitada_pela_alta_densidade_do_parenquima_remanescente;

    // Calcifications (the grouped and the isolated ones are completed by the
    // report with their site).
    QString Frase_Mamografia_Calcificacoes_Esparsas_Benignas;
    QString Frase_Mamografia_Calcificacoes_Esparsas_Vasculares;
    QString Frase_Mamografia_Calcificacoes_Puntiformes_Esparsas;
    QString Frase_Mamografia_Ausencia_de_Microcalcificacoes_Suspeitas;
    QString Frase_Mamografia_Calcificacao_Isolada_Benigna;
    QString Frase_Mamografia_Microcalcificacoes_Agrupadas_Regulares;
    QString Frase_Mamografia_Microcalcificacoes_Agrupadas_Irregulares;
    QString Frase_Mamografia_Microcalcificacoes_Agrupadas_Pleomorficas;
    QString Frase_Mamografia_Calcificacoes_Leite_de_Calcio; // %1 side

    // Intramammary lymph node, nodules, axillae.
    QString Frase_Mamografia_Linfonodo_Intramamario;  // %1 measure, %2 site, %3 side
    QString Frase_Mamografia_Nodulo_Unico;            // %1 density .. %5 side, %6 measure
    QString Frase_Mamografia_Nodulo_Unico_SEM_Medida; // %1 density .. %5 side
    QString Frase_Mamografia_Multiplos_Nodulos;       // %1 .. %3, %4 right, %5 left measure
    QString Frase_Mamografia_Ausencia_de_Nodulos;
    QString Frase_Mamografia_Axilas_Livres;
    QString Frase_Mamografia_Linfonodos_Axilares_Habituais; // %1 side
    QString Frase_Mamografia_Linfonodomegalias;             // %1 side

    // Combined report, comparison, correlation with the ultrasound.
    QString Titulo_da_Secao_Laudo_Ultrassonografico_Conjugado;
    QString Titulo_da_Secao_Comparacao_com_Exame_Anterior;
    QString Frase_Mamografia_Primeiro_Exame;
    QString Frase_Mamografia_Exame_Anterior_Nao_Disponivel;
    QString Frase_Mamografia_Comparacao_Prejudicada_por_Diferencas_Tecnicas;
    QString Frase_Mamografia_Exame_Anterior_sem_Filmes;                             // %1 date
    QString Frase_Mamografia_Exame_Anterior_faltando_Filmes;                        // %1 date
    QString Frase_Mamografia_Exame_Inalterado;                                      // %1 date
    QString Frase_Mamografia_Exame_Inalterado_com_ressalva_por_diferencas_tecnicas; // %1 date
    QString Titulo_da_Secao_Correlacao_com_Ultrassonografia;
    QString Frase_Correlacao_Os_nodulos_da_mamografia_correspondem_aos_nodulos_do_US;
    QString Frase_Correlacao_O_nodulo_da_mamografia_corresponde_ao_nodulo_do_US;
    QString Frase_Correlacao_Os_nodulos_da_ultrassonografia_nao_tem_correlacao_mamografica;
    QString Frase_Correlacao_O_nodulo_da_ultrassonografia_nao_tem_correlacao_mamografica;
    QString Frase_Correlacao_Achados_da_mamografia_nao_tem_correlacao_ultrassonografica;
    QString Frase_Correlacao_Achados_da_ultrassonografia_nao_tem_correlacao_mamografica;
    QString Frase_Correlacao_com_ultrassonografia_demonstra; // %1 the physician's text

    // BI-RADS, recommendations, custom observations.
    QString Frase_Mamografia_BIRADS; // %1 category
    QString Titulo_da_Secao_BI_RADS; // no report text uses it
    QString Titulo_da_Secao_Recomendacoes;
    QString Frase_Mamografia_Sugestao_Controle_de_Rotina;
    QString Frase_Mamografia_Sugestao_Controle_1_ano;
    QString Frase_Mamografia_Sugestao_Controle_6_meses;
    QString Frase_Mamografia_Sugestao_de_Comparacao_e_Controle;
    QString Frase_Mamografia_Sugestao_de_Complementacao_com_US;
    QString Frase_Mamografia_Sugestao_de_Complementacao_com_Ressonancia;
    QString Frase_Mamografia_Sugestao_de_Prosseguimento_Da_Investigacao;
    QString Frase_Mamografia_Sugestao_de_Acao_Apropriada;
    QString Frase_Mamografia_Sugestao_de_Exame_Citologico;
    QString Frase_Mamografia_Sugestao_de_Exame_Anatomopatologico;
    QString Frase_Mamografia_Sugestao_Localizacao_Pre_Operatoria;
    QString Titulo_da_Secao_Observacoes_Personalizadas;
    QString Frase_Mamografia_Observacao_Personalizada_1;
    QString Frase_Mamografia_Observacao_Personalizada_2;
    QString Frase_Mamografia_Observacao_Personalizada_3;
    QString Frase_Mamografia_Observacao_Personalizada_4;
};

// How many phrases a report reads (every key of "Frases_Mamografia").
inline constexpr int Quantidade_de_Frases_do_Laudo_Mamografia = 79;

// Every phrase of the report from an open phrase bank file.
FrasesDoLaudoMamografia Le_Frases_do_Laudo_Mamografia(const TXMLConfig &banco);
// The same from the phrase bank file of the configuration folder (opened and
// released here; never written). Throws ErroDoBancoDeFrases when the
// configuration folder is not available.
FrasesDoLaudoMamografia Le_Frases_do_Laudo_Mamografia();
