#pragma once

#include "Forms_Compartilhados/AchadosMamografia.h"
#include "Forms_Compartilhados/FrasesDoLaudoMamografia.h"

#include <QString>

#include <array>

// The 19 paragraphs of the mammography report, in the order of the default
// paragraph order; each goes into the accumulator's slot at the position of
// its name in Ordem_dos_Paragrafos_Mamografia.
enum class ParagrafoMamografia {
    motivo_do_exame,
    tecnica_do_exame,
    subtitulo_da_descricao_do_laudo,
    pele_e_subcutaneo,
    implantes,
    cirurgias,
    padrao_de_substituicao_adiposa,
    assimetrias_focais,
    calcificacoes,
    linfonodo_intramamario,
    nodulos,
    linfonodos_axilares,
    laudo_ultrassonografico_conjugado,
    correlacao_com_ultrassonografia,
    conclusao,
    comparacao_com_exame_anterior,
    recomendacoes,
    bi_rads,
    observacoes_personalizadas,
};
inline constexpr int Quantidade_de_Paragrafos_Mamografia = 19;

// How far the findings go, which decides the closing sentence of the
// conclusion. A report starts "normal"; a finding can only raise it.
enum class GrauDosAchados { normal, benigno, insuspeito, suspeito };

// The grade's name ("normal", "benigno", "insuspeito", "suspeito").
QString Nome_do_Grau(GrauDosAchados grau);

// The working values of one mammography report, made afresh at every click
// from the findings, the phrases and the settings as they stand. Every
// section receives it, appends its sentences to the slot of its paragraph
// (Paragrafo) and its conclusion items to the conclusion entry of that same
// paragraph (Item_da_Conclusao), and raises the grade by its rule.
class LaudoMamografiaEmCurso {
public:
    LaudoMamografiaEmCurso(const AchadosMamografia &achados, const FrasesDoLaudoMamografia &frases);

    const AchadosMamografia &achados;
    const FrasesDoLaudoMamografia &frases;

    // The paragraph separator ("\par " or "\par\par ", SLMmg): almost every
    // paragraph and every conclusion sentence begins with it.
    const QString SL;
    // Whether the combined report is on (Conjugar_Mamografia_Ativo).
    const bool Conjugado;

    // 0, 1 or 2 for the described nodules 1 and 2; 10 when the multiple
    // nodules are described, whatever the other two say.
    int Quantidade_de_Nodulos = 0;

    GrauDosAchados Grau_dos_Achados = GrauDosAchados::normal;
    // Rule B: "benigno", only from "normal".
    void Regra_B();
    // Rule I: "insuspeito", unless the grade is "suspeito".
    void Regra_I();
    // Rule S: "suspeito".
    void Regra_S();

    // Sides of the described nodules (" à direita.", " à esquerda.",
    // " bilaterais."; the multiple nodules write "bilaterais"), empty at the
    // start; the nodule conclusion reads it.
    QString Lateralidade_dos_Nodulos;

    // The position of `paragrafo` in the paragraph order (0 to 18).
    int Indice(ParagrafoMamografia paragrafo) const;
    // The slot of `paragrafo` in array_rtf_string.
    QString &Paragrafo(ParagrafoMamografia paragrafo) const;
    // The conclusion entry of `paragrafo`: the items of a section stand at
    // the position of its paragraph, so the conclusion follows the paragraph
    // order and several items of one section keep their order of arrival.
    QString &Item_da_Conclusao(ParagrafoMamografia paragrafo);
    // Entries 0 to 19 joined in index order.
    QString Itens_da_Conclusao() const;

private:
    std::array<int, Quantidade_de_Paragrafos_Mamografia> posicoes_{};
    std::array<QString, 21> itens_;
};
