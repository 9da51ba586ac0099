/*
 * Turns the checked cysts of a breast ultrasound into report text: first the body sentences, then
 * the conclusion items. Descreve_Cistos picks wording from the cyst counts kept in the report
 * object, and its helpers read the findings, format measures and locations, and append to the
 * cistos paragraph. While describing, they also build up Lado_dos_Cistos, which Conclui_Cistos
 * reads when two or more cysts are checked. The description therefore has to run before the
 * conclusion, and the counts have to be set before either.
 */
#include "Forms_Compartilhados/CistosMamas.h"

#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/LaudoMamasEmCurso.h"
#include "Forms_Compartilhados/LocalDeLesaoMamaria.h"
#include "Forms_Compartilhados/TextoDoLaudo.h"
#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Norv_RotinasGerais/FrasesDoLaudo.h"

namespace {

// These are compared with the form's texts as exact strings, accents included. A cyst whose
// content equals neither of the first two gets no individual body sentence.
const QString Anecogenico = QStringLiteral("anecogênico");
const QString Hipoecogenico = QStringLiteral("hipoecogênico");
const QString Bilaterais = QStringLiteral("bilaterais");

// Fills the cyst number into a field label: "Cisto %1, primeira medida" with 2 gives "Cisto 2,
// primeira medida".
QString campo(const char16_t *nome, int numero) {
    return QString::fromUtf16(nome).arg(numero);
}

// Changes the first occurrence only and returns the text as it came when there is none. An empty
// replacement deletes the match.
QString trocaPrimeira(QString texto, const QString &de, const QString &para) {
    const qsizetype posicao = texto.indexOf(de);
    if (posicao >= 0)
        texto.replace(posicao, de.size(), para);
    return texto;
}

// A lesion's location phrase as the sentences write it: no blank at its ends
// (a clock hour leaves one at its end), made safe for RTF.
QString local(const QString &site, const QString &lado) {
    return Texto_Digitado_em_RTF(Remove_Brancos_das_Pontas(Descricao_do_Local_de_Lesao_Mamaria(site, lado)));
}

// The plural of the word before a location: "localizados", "situados",
// "visíveis"; none for no word.
QString palavraNoPlural(const QString &palavra) {
    if (palavra == QLatin1String("localizado") || palavra == QLatin1String("situado"))
        return palavra + QLatin1Char('s');
    // The accented í is why this comparison uses a UTF-16 literal: QLatin1String would read the
    // bytes of a UTF-8 source one by one and not match.
    if (palavra == QStringLiteral("visível"))
        return QStringLiteral("visíveis");
    return {};
}

// The measure of cyst k, and its second one while that field is shown:
// "0,4" or "0,4 x 0,3".
QString medidaDoCisto(const CistoMamas &c, int numero) {
    // The number is the form's, counted from 1, and serves only the field label; callers add the
    // unit.
    QString medida = Medida_do_Laudo(c.nudMamasCistoMedida, campo(u"Cisto %1, primeira medida", numero));
    if (c.nudMamasCistoMedida2Visivel)
        medida += QStringLiteral(" x ") +
                  Medida_do_Laudo(c.nudMamasCistoMedida2, campo(u"Cisto %1, segunda medida", numero));
    return medida;
}

// " no quadrante X da mama direita ( 0,4 cm e 0,5 cm)" for the checked cysts
// of one content, each side counted in Lado_dos_Cistos. The grouping reads
// '&', quotes and line breaks inside its entries, which a typed site may
// hold, so each location goes in as a mark ("#0#") and comes back after it.
QString cistosAgrupados(LaudoMamasEmCurso &laudo, const QString &conteudo) {
    // Distinct locations, where a location's index is the digit inside its mark. Cysts 1 and 3 at
    // one site, of 0,4 and 0,5, give medidas "& 0,4 cm& 0,5 cm" and marcas "&#0#&#0#".
    QStringList locais;
    QString medidas;
    QString marcas;
    for (int k = 0; k < int(laudo.achados.Cistos.size()); ++k) {
        const CistoMamas &c = laudo.achados.Cistos[k];
        if (!c.chbMamasCisto || c.cbCistoMamasEcogenicidade != conteudo)
            continue;
        const QString lugar = local(c.cbMamasCistoLocal, c.cbMamasCistoLado);
        // Reusing the index of an equal location gives both cysts the same mark, which lets the
        // grouping see them as one place.
        qsizetype indice = locais.indexOf(lugar);
        if (indice < 0) {
            indice = locais.size();
            locais.append(lugar);
        }
        medidas += QStringLiteral("& ") + medidaDoCisto(c, k + 1) + QStringLiteral(" cm");
        marcas += QStringLiteral("&#") + QString::number(indice) + QLatin1Char('#');
        Atualiza_Lateralidade(laudo.Lado_dos_Cistos, c.cbMamasCistoLado);
    }
    const QString agrupado = GerenciaLesoesFocaisSimilares(medidas, marcas);
    QString texto;
    for (qsizetype i = 0; i < agrupado.size(); ++i) {
        // A mark is exactly three characters, so the index must stay a single digit. Four cysts
        // give at most 0 to 3; more than ten locations would need another mark format.
        if (agrupado.at(i) == QLatin1Char('#') && i + 2 < agrupado.size() &&
            agrupado.at(i + 2) == QLatin1Char('#')) {
            // value() yields an empty string for an index outside the list, so an unexpected
            // character between the two signs does not read out of bounds.
            texto += locais.value(agrupado.at(i + 1).digitValue());
            i += 2;
        } else {
            texto += agrupado.at(i);
        }
    }
    return texto;
}

// The one checked cyst of this content: "... medindo 0,4 cm, localizado
// <location>.".
QString cistoUnico(LaudoMamasEmCurso &laudo, const QString &conteudo, const QString &inicio) {
    // Stops at the first match, so callers use it only when the count for this content is 1. The
    // opening must end in "medindo " because the measure follows directly; with no match nothing
    // is written, not even the opening.
    for (int k = 0; k < int(laudo.achados.Cistos.size()); ++k) {
        const CistoMamas &c = laudo.achados.Cistos[k];
        if (!c.chbMamasCisto || c.cbCistoMamasEcogenicidade != conteudo)
            continue;
        Atualiza_Lateralidade(laudo.Lado_dos_Cistos, c.cbMamasCistoLado);
        return inicio + medidaDoCisto(c, k + 1) + QStringLiteral(" cm, ") + laudo.Palavra_de_Topografia +
               QLatin1Char(' ') + local(c.cbMamasCistoLocal, c.cbMamasCistoLado) + QLatin1Char('.');
    }
    return {};
}

void descreveMultiplosCistos(LaudoMamasEmCurso &laudo) {
    const AchadosMamas &a = laudo.achados;
    const FrasesDoLaudoMamas &f = laudo.frases;
    const QString &lados = a.cbMamasMultiplosCistosLado;
    const QString medida =
        Medida_do_Laudo(a.nudMamasCistosMedida, QStringLiteral("Múltiplos cistos simples, medida do maior"));
    const QString &site = a.cbMamasMultiplosCistosLocalDoMaior;
    const QString &lado = a.cbMamasMultiplosCistosLadoDoMaior;
    QString &paragrafo = laudo.Paragrafo(ParagrafoMamas::cistos);

    // The bilateral phrase takes two values, measure and full location with side. The unilateral
    // one takes three: side text, measure, and a location stripped of its side.
    if (lados == Bilaterais) {
        paragrafo +=
            laudo.SL + Preenche_Frase(f.Frase_Multiplos_Cistos_Simples_Bilaterais, medida,
                                      laudo.Palavra_de_Topografia + QLatin1Char(' ') + local(site, lado));
    } else {
        // The side is in the side text already, so the location leaves it
        // out, with the blank a clock hour leaves at its end.
        QString semLado;
        if (ReferirTopografiaUS_de_Mamas == QLatin1String("quadrantes+horas")) {
            semLado = trocaPrimeira(Descricao_do_Local_de_Lesao_Mamaria(site, lado), lado, {});
            // Two separate steps are needed, since "hora " with its blank is not found inside
            // "horas ".
            semLado = trocaPrimeira(semLado, QStringLiteral("hora "), QStringLiteral("hora"));
            semLado = trocaPrimeira(semLado, QStringLiteral("horas "), QStringLiteral("horas"));
        } else {
            // The bare site holds no side to remove, only the " da mama" cut below: "no quadrante
            // súpero-lateral da mama" becomes "no quadrante súpero-lateral".
            semLado = site;
        }
        semLado = Remove_Brancos_das_Pontas(trocaPrimeira(semLado, QStringLiteral(" da mama"), {}));
        paragrafo +=
            laudo.SL +
            Preenche_Frase(f.Frase_Multiplos_Cistos_Simples_Unilaterais, Texto_Digitado_em_RTF(lados), medida,
                           laudo.Palavra_de_Topografia + QLatin1Char(' ') + Texto_Digitado_em_RTF(semLado));
    }

    // Replaces whatever side was held, so it must come before the individual cysts, which then
    // update this value. The text brings its own full stop because the conclusion adds none; any
    // other side text leaves the value unchanged.
    if (lados == Bilaterais)
        laudo.Lado_dos_Cistos = QStringLiteral(" bilaterais.");
    else if (lados == QStringLiteral("na mama direita"))
        laudo.Lado_dos_Cistos = QStringLiteral(" na mama direita.");
    else if (lados == QStringLiteral("na mama esquerda"))
        laudo.Lado_dos_Cistos = QStringLiteral(" na mama esquerda.");
}

// Leaves Lado_dos_Cistos alone: the cluster has its own conclusion item, which takes the side
// straight from the findings.
void descreveAglomerado(LaudoMamasEmCurso &laudo) {
    const AchadosMamas &a = laudo.achados;
    QString medida = Medida_do_Laudo(a.nudMamasAglomeradoCistos1,
                                     QStringLiteral("Microcistos agrupados, primeira medida"));
    if (a.nudMamasAglomeradoCistos2Visivel)
        medida +=
            QStringLiteral(" x ") + Medida_do_Laudo(a.nudMamasAglomeradoCistos2,
                                                    QStringLiteral("Microcistos agrupados, segunda medida"));
    laudo.Paragrafo(ParagrafoMamas::cistos) +=
        laudo.SL + InicioPreferidoFraseMamasSingular + QStringLiteral(" agrupamento de microcistos ") +
        QLatin1Char(' ') + laudo.Palavra_de_Topografia + QLatin1Char(' ') +
        local(a.cbMamasAglomeradoCistosLocal, a.cbMamasAglomeradoCistosLado) +
        QStringLiteral(", medindo ao todo ") + medida + QStringLiteral(" cm.");
}

// Points into the findings passed in, so it is valid only as long as they are; null when no cyst
// is checked.
const CistoMamas *primeiroCistoMarcado(const AchadosMamas &a) {
    for (const CistoMamas &c : a.Cistos)
        if (c.chbMamasCisto)
            return &c;
    return nullptr;
}

} // namespace

// Writes sentences in a fixed order: multiple cysts, thick content, anechoic content, cluster. One
// cyst of a content gets a sentence of its own, while two or more share one with their measures
// grouped by location.
void Descreve_Cistos(LaudoMamasEmCurso &laudo) {
    QString &paragrafo = laudo.Paragrafo(ParagrafoMamas::cistos);
    const int espessos = laudo.Quantidade_de_Cistos_Espessos;
    const int anecogenicos = laudo.Quantidade_de_Cistos_Anecogenicos;
    const QString plural = palavraNoPlural(laudo.Palavra_de_Topografia);

    if (laudo.achados.chbMamasMultiplosCistos)
        descreveMultiplosCistos(laudo);

    if (espessos == 1) {
        paragrafo +=
            cistoUnico(laudo, Hipoecogenico,
                       laudo.SL + InicioPreferidoFraseMamasSingular +
                           QStringLiteral(" um cisto de contornos regulares e conteúdo hipoecogênico "
                                          "(líquido espesso), medindo "));
    } else if (espessos >= 2) {
        paragrafo +=
            laudo.SL + InicioPreferidoFraseMamasPlural + QLatin1Char(' ') + NumeroPorExtenso(espessos) +
            QStringLiteral(" cistos de contornos regulares e conteúdo hipoecogênico (líquido espesso) ") +
            plural + cistosAgrupados(laudo, Hipoecogenico) + QLatin1Char('.');
    }

    if (anecogenicos == 1) {
        // "Há também" links to the thick-cyst sentence just written, so it depends on that count
        // alone; a multiple-cysts sentence before it does not trigger it.
        const QString inicio = espessos > 0 ? laudo.SL + QStringLiteral("Há também")
                                            : laudo.SL + InicioPreferidoFraseMamasSingular;
        paragrafo += cistoUnico(laudo, Anecogenico,
                                inicio + QStringLiteral(" um cisto de contornos regulares e conteúdo ") +
                                    Anecogenico + QStringLiteral(", medindo "));
    } else if (anecogenicos >= 2) {
        const QString inicio = espessos > 0 ? laudo.SL + QStringLiteral("Há também ")
                                            : laudo.SL + InicioPreferidoFraseMamasPlural + QLatin1Char(' ');
        paragrafo += inicio + NumeroPorExtenso(anecogenicos) +
                     QStringLiteral(" cistos de contornos regulares e conteúdo anecogênico ") + plural +
                     cistosAgrupados(laudo, Anecogenico) + QLatin1Char('.');
    }

    if (laudo.achados.chbMamasAglomeradoCistos)
        descreveAglomerado(laudo);
}

// Adds up to three items: multiple cysts, individual cysts and cluster. Each one written also
// registers the finding under the same tag.
void Conclui_Cistos(LaudoMamasEmCurso &laudo) {
    const AchadosMamas &a = laudo.achados;
    const QString &SL = laudo.SL;
    const QString tag = QStringLiteral(" #cisto_mamario");
    QString &paragrafo = laudo.Paragrafo(ParagrafoMamas::cistos);

    // With two or more individual cysts this item is left out, because theirs below already speaks
    // of cysts in the plural. With exactly one, both items appear.
    if (a.chbMamasMultiplosCistos && laudo.Quantidade_de_Cistos < 2) {
        laudo.Achado(tag);
        paragrafo += SL + Conclusao_sem_Ponto_Final(ConclusaoPreferidaCistosSimples) + QLatin1Char(' ') +
                     Texto_Digitado_em_RTF(a.cbMamasMultiplosCistosLado) + QLatin1Char('.');
    }

    if (laudo.Quantidade_de_Cistos == 1) {
        // Dereferenced without a null test: a count of 1 must mean that a cyst is checked in the
        // findings.
        const CistoMamas &c = *primeiroCistoMarcado(a);
        laudo.Achado(tag);
        const QString lado = Texto_Digitado_em_RTF(c.cbMamasCistoLado);
        // Only hypoechoic content gets the thick-cyst wording; every other text falls to the
        // simple cyst.
        if (c.cbCistoMamasEcogenicidade == Hipoecogenico)
            paragrafo += SL + Conclusao_sem_Ponto_Final(ConclusaoPreferidaCistoEspesso) +
                         QStringLiteral(" na mama ") + lado + QLatin1Char('.');
        else
            paragrafo += SL + QStringLiteral("Cisto simples na mama ") + lado + QLatin1Char('.');
    } else if (laudo.Quantidade_de_Cistos >= 2) {
        laudo.Achado(tag);
        bool todosAnecogenicos = true;
        // One checked cyst that is not anechoic is enough to drop the simple-cysts wording: three
        // anechoic and one hypoechoic conclude as plain "Cistos".
        for (const CistoMamas &c : a.Cistos)
            if (c.chbMamasCisto && c.cbCistoMamasEcogenicidade != Anecogenico)
                todosAnecogenicos = false;
        paragrafo += SL +
                     (todosAnecogenicos ? Conclusao_sem_Ponto_Final(ConclusaoPreferidaCistosSimples)
                                        : QStringLiteral("Cistos")) +
                     QLatin1Char(' ') + laudo.Lado_dos_Cistos;
    }

    if (a.chbMamasAglomeradoCistos) {
        laudo.Achado(tag);
        paragrafo += SL + QStringLiteral("Conglomerado de cistos na mama ") +
                     Texto_Digitado_em_RTF(a.cbMamasAglomeradoCistosLado) + QLatin1Char('.');
    }
}
