#pragma once

#include "Forms_Compartilhados/AchadosMamas.h"
#include "Forms_Compartilhados/FrasesDoLaudoMamas.h"

#include <QString>

#include <array>

// The ten paragraphs of the breast ultrasound report body; each goes into the
// accumulator's slot at the position of its name in the paragraph order
// (Ordem_dos_Paragrafos_USMamas).
enum class ParagrafoMamas {
    frase_inicial_padrao,
    motivo_do_exame,
    pele_e_subcutaneo,
    padrao_de_substituicao_adiposa,
    cistos,
    nodulos,
    implantes,
    espacos_retroareolares,
    axilas,
    titulo_da_secao_corpo_do_laudo,
};

// The working values of one breast ultrasound report, made afresh at every
// click from the findings, the phrases and the settings as they stand. Every
// section of the report (the frame's and the lesion sections) receives it and
// appends its sentences either to the report (rtf_string) or to the slot of
// its paragraph (Paragrafo), in the frame's order.
class LaudoMamasEmCurso {
public:
    LaudoMamasEmCurso(const AchadosMamas &achados, const FrasesDoLaudoMamas &frases);

    const AchadosMamas &achados;
    const FrasesDoLaudoMamas &frases;

    // The paragraph separator ("\par " or "\par\par ", SLMamas): every
    // paragraph and conclusion sentence begins with it.
    const QString SL;

    // Checked nodule boxes (0 to 6), or 10 when the multiple nodules are
    // described, whatever the six boxes say.
    int Quantidade_de_Nodulos = 0;
    // Checked cysts (0 to 4), and how many of them show exactly
    // "anecogênico" or exactly "hipoecogênico".
    int Quantidade_de_Cistos = 0;
    int Quantidade_de_Cistos_Anecogenicos = 0;
    int Quantidade_de_Cistos_Espessos = 0;

    // The word before a cyst's location: Expressao_para_referir_topografia
    // when it is "localizado", "situado" or "visível", else empty.
    QString Palavra_de_Topografia;
    // The same for nodules: feminine ("localizada", "situada") when a nodule
    // is called "imagem nodular" (MamaReferirImagemNodular).
    QString Palavra_de_Topografia_dos_Nodulos;

    // Laterality of the described nodules and cysts (" na mama direita.",
    // " na mama esquerda.", " bilaterais."; the multiple nodules write
    // "bilaterais."), empty at the start; the conclusion reads them.
    QString Lado_dos_Nodulos;
    QString Lado_dos_Cistos;
    // The search tags of the conclusion items written, each a blank and a
    // word beginning with "#".
    QString Tags_do_Laudo;

    // The slot of `paragrafo` in array_rtf_string. Throws
    // ErroDeParagrafoDoLaudo for a position outside 0..30.
    QString &Paragrafo(ParagrafoMamas paragrafo) const;

    // A conclusion item that reports a finding: the exam is no longer normal
    // (ExameMamasNormal) and its search tag (possibly empty) is collected.
    void Achado(const QString &tag);

private:
    std::array<int, 10> posicoes_{};
};

// Updates a laterality summary (Lado_dos_Nodulos, Lado_dos_Cistos) with the
// side of one more lesion ("direita" or "esquerda"): " bilaterais." stays;
// otherwise a side after the other one gives " bilaterais.", else the
// lesion's own " na mama direita." or " na mama esquerda.".
void Atualiza_Lateralidade(QString &lateralidade, const QString &Lado);
