/*
 * Writes the opening parts of a breast ultrasound report, and the conclusions about earlier
 * surgery, from the findings ticked in the form. The describing functions read the findings, the
 * phrases and some global settings, and append to their own paragraph of the shared report object.
 * The surgery conclusions go instead to the global rtf_string, along with tags registered in the
 * report. Everything is appended and nothing is cleared, so calling a function twice for one
 * report repeats its text.
 */
#include "Forms_Compartilhados/AberturaDoLaudoMamas.h"

#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/LaudoMamasEmCurso.h"
#include "Forms_Compartilhados/TextoDoLaudo.h"
#include "Norv_RotinasGerais/FrasesDoLaudo.h"
#include "Principal/AcumuladorRTF.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// These words serve both as the values compared with the chosen side and as the text put into the
// phrase, so changing one affects both uses.
const QString Direita = QStringLiteral("direita");
const QString Esquerda = QStringLiteral("esquerda");

// Settings are kept as text, and only the exact word "true" turns one on; "True" or an empty value
// counts as off.
bool ligada(const QString &configuracao) {
    return configuracao == QLatin1String("true");
}

// "Mama <lado> de morfologia normal ..." with the default phrase.
QString mamaNormal(const LaudoMamasEmCurso &laudo, const QString &lado) {
    return Preenche_Frase(laudo.frases.Frase__Inicial_Laudo_Mamas_Unilateral, lado);
}

} // namespace

// Appends the phrase of each ticked reason, under an optional subtitle. The general tick rules:
// without it, the single reasons are ignored even when marked.
void Descreve_Motivo_do_Exame(LaudoMamasEmCurso &laudo) {
    const AchadosMamas &a = laudo.achados;
    if (!a.chbMamasDescreverMotivoDoExame)
        return;
    const FrasesDoLaudoMamas &f = laudo.frases;
    // The order of this table is the order of the sentences in the report. The pairs refer to the
    // phrases in `laudo` without copying them, so the table must not outlive this call.
    const std::pair<bool, const QString &> motivos[] = {
        {a.chbMamasRotina, f.Frase_Mamas_Motivo_do_Exame_Rotina},
        {a.chbMamasControleDeNodulo, f.Frase_Mamas_Motivo_do_Exame_Controle_de_Nodulos},
        {a.chbMamasControleDeCisto, f.Frase_Mamas_Motivo_do_Exame_Controle_de_Cisto},
        {a.chbMamasComplementoDeMamografia, f.Frase_Mamas_Motivo_do_Exame_Complementacao_de_Mamografia},
        {a.chbHistoriaPreviaDeCADeMama, f.Frase_Mamas_Motivo_do_Exame_Historia_Previa_de_CA_de_Mama},
        {a.chbMamasMastalgia, f.Frase_Mamas_Motivo_do_Exame_Mastalgia},
        {a.chbMamasHistFamiliarPositiva, f.Frase_Mamas_Motivo_do_Exame_Historia_Familiar_Positiva},
    };
    QString &paragrafo = laudo.Paragrafo(ParagrafoMamas::motivo_do_exame);
    const bool algum =
        std::any_of(std::begin(motivos), std::end(motivos), [](const auto &m) { return m.first; });
    // The subtitle needs at least one ticked reason; otherwise it would stand over nothing.
    if (algum && ligada(MamasIncluirSubtituloMotivoDoExame))
        paragrafo += laudo.SL + f.Titulo_da_Secao_Motivo_do_Exame_US_de_Mamas;
    // The phrases are joined with nothing between them, so any space or line break has to be part
    // of the phrase itself.
    for (const auto &[marcado, frase] : motivos)
        if (marcado)
            paragrafo += frase;
}

void Descreve_Titulo_do_Corpo_do_Laudo(LaudoMamasEmCurso &laudo) {
    const QString &titulo = laudo.frases.Titulo_da_Secao_Corpo_do_Laudo_US_de_Mamas;
    // With an empty title the paragraph is left untouched, without even the leading laudo.SL.
    if (!titulo.isEmpty())
        laudo.Paragrafo(ParagrafoMamas::titulo_da_secao_corpo_do_laudo) += laudo.SL + titulo;
}

// Describes each operated breast, and the other one as normal when no surgery is recorded for it.
// With a right mastectomy alone, the right is absent and the left normal. With a left
// quadrantectomy added, the left gets the scar sentence instead, and neither breast is called
// normal.
void Descreve_Frase_Inicial_e_Cirurgias(LaudoMamasEmCurso &laudo) {
    const AchadosMamas &a = laudo.achados;
    const FrasesDoLaudoMamas &f = laudo.frases;
    QString &paragrafo = laudo.Paragrafo(ParagrafoMamas::frase_inicial_padrao);
    const bool mastectomia = a.chbMamasMastectomia;
    const bool quadrantectomia = a.chbMamasQuadrantectomia;
    const QString &M = a.cbMamasMastectomiaLado;
    const QString &Q = a.cbMamasQuadrantectomiaLado;

    // Without surgery, one default sentence covers both breasts; if it is empty, nothing is added.
    if (!mastectomia && !quadrantectomia) {
        if (!f.Frase__Inicial_Laudo_Mamas.isEmpty())
            paragrafo += laudo.SL + f.Frase__Inicial_Laudo_Mamas + QLatin1Char(' ');
        return;
    }

    if (mastectomia) {
        paragrafo += laudo.SL + QStringLiteral("Mama ") + Texto_Digitado_em_RTF(M) +
                     QStringLiteral(" ausente (status pós cirúrgico).");
        // The other breast is normal unless it bears the quadrantectomy.
        if (M == Direita && !(quadrantectomia && Q == Esquerda))
            paragrafo += laudo.SL + mamaNormal(laudo, Esquerda);
        if (M == Esquerda && !(quadrantectomia && Q == Direita))
            paragrafo += laudo.SL + mamaNormal(laudo, Direita);
    }

    if (quadrantectomia) {
        // Both breasts are scarred, so there is no other breast to describe as normal.
        if (Q == QLatin1String("bilateral")) {
            paragrafo +=
                laudo.SL +
                QStringLiteral("Distorções da arquitetura mamária de natureza cicatricial bilateralmente.");
            return;
        }
        paragrafo += laudo.SL + QStringLiteral("Mama ") + Texto_Digitado_em_RTF(Q) +
                     QStringLiteral(" apresentando distorções arquiteturais de natureza cicatricial.") +
                     QLatin1Char(' ');
        // The continuation phrase belongs to the normal breast's description: it is left out when
        // that breast was removed. The space that ends the scar sentence above keeps the two
        // sentences apart.
        const auto outraMamaNormal = [&](const QString &outroLado) {
            // Same paragraph: the scar, then the other breast.
            paragrafo += mamaNormal(laudo, outroLado);
            if (!f.Frase_Mamas_Continuacao_do_Laudo_apos_descrever_Quadrantectomia.isEmpty())
                paragrafo += laudo.SL + f.Frase_Mamas_Continuacao_do_Laudo_apos_descrever_Quadrantectomia;
        };
        // An absent breast was already described in the mastectomy part and must not be called
        // normal here.
        if (Q == Direita && !(mastectomia && M == Esquerda))
            outraMamaNormal(Esquerda);
        if (Q == Esquerda && !(mastectomia && M == Direita))
            outraMamaNormal(Direita);
    }
}

void Descreve_Pele_e_Subcutaneo(LaudoMamasEmCurso &laudo) {
    // Depends on the setting alone; no finding of the examination is consulted.
    if (ligada(ConfigMamasCitarPele))
        laudo.Paragrafo(ParagrafoMamas::pele_e_subcutaneo) +=
            laudo.SL + laudo.frases.Frase_Pele_e_Subcutaneo_Normais;
}

void Descreve_Padrao_do_Parenquima(LaudoMamasEmCurso &laudo) {
    const AchadosMamas &a = laudo.achados;
    if (!a.rbGinecomastiaNaoCitar)
        return; // a male breast has no parenchymal pattern
    const FrasesDoLaudoMamas &f = laudo.frases;
    QString &paragrafo = laudo.Paragrafo(ParagrafoMamas::padrao_de_substituicao_adiposa);
    // The first option set wins; with none set, the paragraph stays as it was.
    if (a.rbMamasPredominioFibroglandular)
        paragrafo += laudo.SL + f.Frase_Predominio_Fibroglandular;
    else if (a.rbMamasPredominioAdiposo)
        paragrafo += laudo.SL + f.Frase_Predominio_Adiposo;
    else if (a.rbMamasSemPredominio)
        paragrafo += laudo.SL + f.Frase_Sem_Predominio_Fibroglandular_ou_Adiposo;
}

// The two surgeries are independent: when both are ticked, the mastectomy's tag and conclusion
// come first. The mastectomy conclusion is used as configured, without the side being added.
void Conclui_Cirurgias(LaudoMamasEmCurso &laudo) {
    const AchadosMamas &a = laudo.achados;
    if (a.chbMamasMastectomia) {
        laudo.Achado(QStringLiteral(" #mastectomia"));
        rtf_string += laudo.SL + ConclusaoPreferidaMastectomia;
    }
    if (a.chbMamasQuadrantectomia) {
        laudo.Achado(QStringLiteral(" #quadrantectomia"));
        const QString &Q = a.cbMamasQuadrantectomiaLado;
        // The bilateral case has its own sentence because the other one is built around a single
        // side: "direita" gives "... pós cirúrgicas à direita."
        if (Q == QLatin1String("bilateral"))
            rtf_string += laudo.SL + QStringLiteral("Alterações cicatriciais pós cirúrgicas bilaterais.");
        else
            rtf_string += laudo.SL + QStringLiteral("Alterações cicatriciais pós cirúrgicas à ") +
                          Texto_Digitado_em_RTF(Q) + QLatin1Char('.');
    }
}
