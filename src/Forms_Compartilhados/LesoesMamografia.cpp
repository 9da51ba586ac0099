/*
 * Turns the checked focal findings of a mammography into report sentences and conclusion items,
 * all appended to one shared LaudoMamografiaEmCurso. The Descreve functions read achados, write
 * the body paragraphs and apply the grade rules Regra_B, Regra_I and Regra_S as they go; the
 * Conclui functions then write the short items. Descreve_Nodulos has to run before
 * Conclui_Nodulos, because it gathers Lateralidade_dos_Nodulos, which ends the nodule item.
 * Quantidade_de_Nodulos is read here and not set: 0 is none, 1 and 2 are nodules described one by
 * one, 10 is the multiple ones.
 */
#include "Forms_Compartilhados/LesoesMamografia.h"

#include "Forms_Compartilhados/ConfiguracoesMamografia.h"
#include "Forms_Compartilhados/LaudoMamografiaEmCurso.h"
#include "Forms_Compartilhados/TextoDoLaudo.h"
#include "Norv_RotinasGerais/FrasesDoLaudo.h"

namespace {

using P = ParagrafoMamografia;

// What the physician typed or picked, as the report writes it.
QString t(const QString &texto) {
    // Applied at the moment a form text enters a sentence. Comparisons and the laterality update
    // take the raw text instead, because they look for exact words.
    return Texto_Digitado_em_RTF(texto);
}

// A site and a side as the sentences join them: "no quadrante súpero-lateral
// da mama direita".
QString local(const QString &Local, const QString &Lado) {
    return t(Local) + QLatin1Char(' ') + t(Lado);
}

// A nodule's measure, in centimetres; its field named in the user's words.
QString medidaDoNodulo(const NoduloMamografia &nodulo, int numero) {
    // The number serves just to name the field: numero 2 gives "Nódulo 2, medida", which is what
    // the user reads if the measure cannot be used.
    return Medida_do_Laudo(nodulo.nudMamasNodcMamografia, QStringLiteral("Nódulo %1, medida").arg(numero));
}

// " Possui calcificações grosseiras associadas." when the nodule has them.
QString calcificacoesDoNodulo(const NoduloMamografia &nodulo) {
    // An empty result lets callers append this without a test. The sentence otherwise starts with
    // a blank, so it can follow directly after the period of the nodule's own sentence.
    if (!nodulo.chbMamasNodCalcificacoes)
        return {};
    return QStringLiteral(" Possui calcificações ") + t(nodulo.cbMamasNodCalcificacoesTipo) +
           QStringLiteral(" associadas.");
}

// Calcifications found at one site: the phrase without its period, the site
// and the side.
QString noSitio(const QString &SL, const QString &frase, const QString &Local, const QString &Lado) {
    // The configured phrase may end in a period, which would cut the sentence before the site. It
    // is removed here and written again after the side: "X." at "na região retroareolar da mama",
    // "direita" becomes "X na região retroareolar da mama direita.".
    return SL + Remove_Ponto_do_Final(frase) + QLatin1Char(' ') + local(Local, Lado) + QLatin1Char('.');
}

// Works from the fields for multiple nodules and leaves the entries of achados.Nodulos aside. Both
// measures, right and left, are read whenever this runs; no check box leaves one out.
void multiplosNodulos(LaudoMamografiaEmCurso &laudo, QString &paragrafo) {
    const AchadosMamografia &a = laudo.achados;
    paragrafo +=
        laudo.SL +
        Preenche_Frase(laudo.frases.Frase_Mamografia_Multiplos_Nodulos, t(a.cbMamasMultiplosNodsDensidade),
                       t(a.cbMamasMultiplosNodsContornosMamografia), t(a.cbMamasMultiplosNodsMargens),
                       Medida_do_Laudo(a.nudMamasMultiplosNods1Mamografia,
                                       QStringLiteral("Múltiplos nódulos, maior à direita")),
                       Medida_do_Laudo(a.nudMamasMultiplosNods2Mamografia,
                                       QStringLiteral("Múltiplos nódulos, maior à esquerda")));
    if (a.chbMamasMultiplosNodsCalcificacoes)
        paragrafo += QStringLiteral(" Os nódulos possuem calcificações ") +
                     t(a.cbMamasMultiplosNodsCalcificacoesTipo) + QStringLiteral(" associadas.");
    // Assigned outright, replacing any earlier value, as these fields hold no side to accumulate.
    // It has no leading blank, unlike the texts of Atualiza_Lateralidade_dos_Nodulos, so
    // Conclui_Nodulos supplies the one blank needed.
    laudo.Lateralidade_dos_Nodulos = QStringLiteral("bilaterais");
}

// Writes the sentence of a lone nodule. numero is its position on the form counted from 1, not the
// count of nodules written so far.
void umNodulo(LaudoMamografiaEmCurso &laudo, QString &paragrafo, const NoduloMamografia &n, int numero) {
    const QString densidade = t(n.cbMamasNodDensidade);
    const QString forma = t(n.cbMamasNodContornosMamografia);
    const QString margens = t(n.cbMamasNodMargens);
    const QString sitio = t(n.cbMamasNodLocalMamografia);
    const QString lado = t(n.cbMamasNodLadoMamografia);
    // The measure is read in the first branch alone, so an unusable number in a field that is not
    // to be cited does not stop the report. The second phrase takes the same five texts in the
    // same order, without the measure.
    if (n.chbNodcCitarMedida)
        paragrafo += laudo.SL + Preenche_Frase(laudo.frases.Frase_Mamografia_Nodulo_Unico, densidade, forma,
                                               margens, sitio, lado, medidaDoNodulo(n, numero));
    else
        paragrafo += laudo.SL + Preenche_Frase(laudo.frases.Frase_Mamografia_Nodulo_Unico_SEM_Medida,
                                               densidade, forma, margens, sitio, lado);
    paragrafo += calcificacoesDoNodulo(n);
    // Passes the raw side, not the escaped lado above, because the update compares it with
    // "direita" and "esquerda".
    Atualiza_Lateralidade_dos_Nodulos(laudo.Lateralidade_dos_Nodulos, n.cbMamasNodLadoMamografia);
}

// Writes both entries of the array without looking at their check boxes, so the caller's count
// must mean that entries 0 and 1 are both described.
void doisNodulos(LaudoMamografiaEmCurso &laudo, QString &paragrafo) {
    paragrafo += laudo.SL + QStringLiteral("Nota-se a presença de nódulos assim caracterizados: ");
    for (int i = 0; i < 2; ++i) {
        const NoduloMamografia &n = laudo.achados.Nodulos[std::size_t(i)];
        // Each nodule becomes one line left open at its end, such as "- nódulo hiperdenso,
        // ovalado, com margens circunscritas, localizado no quadrante súpero-lateral da mama
        // direita". The margin text brings its own word "margens", so just "com" is written before
        // it.
        paragrafo += laudo.SL + QStringLiteral("- nódulo ") + t(n.cbMamasNodDensidade) +
                     QStringLiteral(", ") + t(n.cbMamasNodContornosMamografia) + QStringLiteral(", com ") +
                     t(n.cbMamasNodMargens) + QStringLiteral(", localizado ") +
                     local(n.cbMamasNodLocalMamografia, n.cbMamasNodLadoMamografia);
        // The measure comes as a bare number, so the unit is added here.
        if (n.chbNodcCitarMedida)
            paragrafo +=
                QStringLiteral(", medindo cerca de ") + medidaDoNodulo(n, i + 1) + QStringLiteral(" cm");
        // The period closes the line with or without a measure, and must precede the calcification
        // sentence, which begins with a blank.
        paragrafo += QLatin1Char('.') + calcificacoesDoNodulo(n);
        // The laterality builds up over the loop: a right nodule gives " à direita.", and a left
        // one after it turns that into " bilaterais.".
        Atualiza_Lateralidade_dos_Nodulos(laudo.Lateralidade_dos_Nodulos, n.cbMamasNodLadoMamografia);
    }
}

} // namespace

void Atualiza_Lateralidade_dos_Nodulos(QString &lateralidade, const QString &Lado) {
    // In the order right, left, both. Each text starts with a blank and ends with a period, so it
    // can close a conclusion item without further punctuation.
    static const TextosDeLateralidade textos = {QStringLiteral(" à direita."), QStringLiteral(" à esquerda."),
                                                QStringLiteral(" bilaterais.")};
    Atualiza_Lateralidade(lateralidade, Lado, textos);
}

// Builds one sentence in pieces: an opening that ends in a comma, then one of several endings that
// bring the site and the period. An ending must always follow, or the sentence would stay open.
void Descreve_Assimetria_Focal(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    if (!a.chbMamasAssimetriaFocal)
        return;
    QString &paragrafo = laudo.Paragrafo(P::assimetrias_focais);
    // Joined once because each of the three possible endings needs it.
    const QString sitio = local(a.cbMamasAssimetriaFocalLocal, a.cbMamasAssimetriaFocalLado);
    laudo.Regra_I();
    paragrafo += laudo.SL + QStringLiteral("Assimetria focal, ") + t(a.cbMamasAssimetriaFocalDistorcao) +
                 QStringLiteral(" mamária,");
    // Compares the raw text with the second item of Distorcoes_da_Assimetria_Focal. If that
    // wording changes in the list and not here, the distortion no longer raises the grade through
    // Regra_S.
    if (a.cbMamasAssimetriaFocalDistorcao == QStringLiteral("com distorção da arquitetura"))
        laudo.Regra_S();
    // The form keeps these two exclusive; checked together, both are written.
    if (a.chbMamasAssimetriaFocalTecidoFibroglandular) {
        laudo.Regra_I();
        paragrafo += QStringLiteral(" que muda sua configuração nas diferentes incidências, ") + sitio +
                     QStringLiteral(", sugestiva de acúmulo de tecido fibroglandular.");
    }
    if (a.chbMamasAssimetriaFocalCorrespondendoUSG) {
        laudo.Regra_S();
        paragrafo +=
            QStringLiteral(" que muda sua configuração mas persiste na incidência com compressão "
                           "localizada, ") +
            sitio +
            QStringLiteral(", podendo corresponder ao achado descrito em relatório de ultrassonografia.");
    }
    // With neither box checked nothing has closed the sentence yet, so the site and period are
    // written here. With persistence checked it reads "Assimetria focal, sem distorção da
    // arquitetura mamária, que persiste à compressão localizada, na região retroareolar da mama
    // direita.".
    if (!a.chbMamasAssimetriaFocalTecidoFibroglandular && !a.chbMamasAssimetriaFocalCorrespondendoUSG) {
        if (a.chbMamasAssimetriaPersisteACompressao) {
            laudo.Regra_S();
            paragrafo += QStringLiteral(" que persiste à compressão localizada,");
        }
        paragrafo += QLatin1Char(' ') + sitio + QLatin1Char('.');
    }
}

// The check boxes are independent: each one adds its own sentence, and several may stand together.
// The first five kinds apply Regra_B, regular grouped ones Regra_I, irregular and pleomorphic ones
// Regra_S.
void Descreve_Calcificacoes(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    const FrasesDoLaudoMamografia &f = laudo.frases;
    const QString &SL = laudo.SL;
    QString &paragrafo = laudo.Paragrafo(P::calcificacoes);
    if (a.chbMamasCalcificacoesGrosseiras) {
        laudo.Regra_B();
        paragrafo += SL + f.Frase_Mamografia_Calcificacoes_Esparsas_Benignas;
    }
    if (a.chbMamasCalcificacoesVasculares) {
        laudo.Regra_B();
        paragrafo += SL + f.Frase_Mamografia_Calcificacoes_Esparsas_Vasculares;
    }
    // Kinds found at one place go through noSitio, which adds site and side; the scattered kinds
    // use their phrase as it is.
    if (a.chbMamasCalcificacaoIsoladaBenigna) {
        laudo.Regra_B();
        paragrafo +=
            noSitio(SL, f.Frase_Mamografia_Calcificacao_Isolada_Benigna,
                    a.cbMamasCalcificacaoIsoladaBenignaLocal, a.cbMamasCalcificacaoIsoladaBenignaLado);
    }
    if (a.chbMamasCalcificacoesPuntiformesEsparsas) {
        laudo.Regra_B();
        paragrafo += SL + f.Frase_Mamografia_Calcificacoes_Puntiformes_Esparsas;
    }
    if (a.chbMamasCalcificacoesLeiteDeCalcio) {
        laudo.Regra_B();
        // This kind has a side but no site, so the side fills a gap inside the phrase instead of
        // being joined to its end.
        paragrafo += SL + Preenche_Frase(f.Frase_Mamografia_Calcificacoes_Leite_de_Calcio,
                                         t(a.cbMamografiaCalcificacoesLeiteDeCalcioLado));
    }
    if (a.chbMamasCalcificacoesRegulares) {
        laudo.Regra_I();
        paragrafo += noSitio(SL, f.Frase_Mamografia_Microcalcificacoes_Agrupadas_Regulares,
                             a.cbMamasCalcificacoesRegularesLocal, a.cbMamasCalcificacoesRegularesLado);
    }
    if (a.chbMamasCalcificacoesIrregulares) {
        laudo.Regra_S();
        paragrafo += noSitio(SL, f.Frase_Mamografia_Microcalcificacoes_Agrupadas_Irregulares,
                             a.cbMamasCalcificacoesIrregularesLocal, a.cbMamasCalcificacoesIrregularesLado);
    }
    if (a.chbMamasCalcificacoesPleomorficas) {
        laudo.Regra_S();
        paragrafo += noSitio(SL, f.Frase_Mamografia_Microcalcificacoes_Agrupadas_Pleomorficas,
                             a.cbMamasCalcificacoesPleomorficasLocal, a.cbMamasCalcificacoesPleomorficasLado);
    }
    // Also with no calcification at all, and beside regular grouped ones.
    if (!a.chbMamasCalcificacoesPleomorficas && !a.chbMamasCalcificacoesIrregulares)
        paragrafo += SL + f.Frase_Mamografia_Ausencia_de_Microcalcificacoes_Suspeitas;
}

void Descreve_Linfonodo_Intramamario(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    if (!a.chbMamografiaLinfonodoIntramamario)
        return;
    laudo.Regra_B();
    // The measure has no check box of its own, unlike a nodule's: once the lymph node is checked
    // its measure is read, and an unusable one stops the report.
    laudo.Paragrafo(P::linfonodo_intramamario) +=
        laudo.SL + Preenche_Frase(laudo.frases.Frase_Mamografia_Linfonodo_Intramamario,
                                  Medida_do_Laudo(a.nudMamografiaLinfonodoIM,
                                                  QStringLiteral("Linfonodo intramamário, medida")),
                                  t(a.cbMamografiaLinfonodoIMLocal), t(a.cbMamografiaLinfonodoIMLado));
}

// Chooses the wording by Quantidade_de_Nodulos and fills the laterality that Conclui_Nodulos
// needs. With none it returns early, leaving both grade and laterality untouched.
void Descreve_Nodulos(LaudoMamografiaEmCurso &laudo) {
    if (laudo.Quantidade_de_Nodulos == 0)
        return;
    // Applies to any nodule whatever its shape, margins or number.
    laudo.Regra_S();
    QString &paragrafo = laudo.Paragrafo(P::nodulos);
    if (laudo.Quantidade_de_Nodulos == 10) {
        multiplosNodulos(laudo, paragrafo);
    } else if (laudo.Quantidade_de_Nodulos == 1) {
        // The lone nodule may sit in either entry, so both are visited. If it is the second,
        // numero is 2 and an error names "Nódulo 2, medida", the field the user really filled in.
        for (int i = 0; i < 2; ++i) {
            const NoduloMamografia &n = laudo.achados.Nodulos[std::size_t(i)];
            if (n.chbMamasDescreverNoduloMamografia)
                umNodulo(laudo, paragrafo, n, i + 1);
        }
    } else {
        doisNodulos(laudo, paragrafo);
    }
}

// Shares its slot with Descreve_Nodulos without clashing: this one writes at a count of 0, the
// other at any other count.
void Descreve_Ausencia_de_Nodulos(LaudoMamografiaEmCurso &laudo) {
    // A described intramammary lymph node leaves the sentence out.
    if (laudo.Quantidade_de_Nodulos == 0 && !laudo.achados.chbMamografiaLinfonodoIntramamario)
        laudo.Paragrafo(P::nodulos) += laudo.SL + laudo.frases.Frase_Mamografia_Ausencia_de_Nodulos;
}

// The three boxes are independent and their sentences come in a fixed order: free axillae, usual
// lymph nodes, enlarged ones. The last alone applies a grade rule.
void Descreve_Axilas(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    const FrasesDoLaudoMamografia &f = laudo.frases;
    QString &paragrafo = laudo.Paragrafo(P::linfonodos_axilares);
    if (a.chbMamografiaAxilasLivres)
        paragrafo += laudo.SL + f.Frase_Mamografia_Axilas_Livres;
    if (a.chbMamografiaLinfonodosNormais)
        paragrafo += laudo.SL + Preenche_Frase(f.Frase_Mamografia_Linfonodos_Axilares_Habituais,
                                               t(a.cbMamografiaLinfonodosHabituaisLado));
    if (a.chbMamografiaLinfonodomegalias) {
        laudo.Regra_S();
        paragrafo += laudo.SL +
                     Preenche_Frase(f.Frase_Mamografia_Linfonodomegalias, t(a.cbMamasLinfonodomegaliasLado));
    }
}

// Gives the side without the site, and leaves distortion and persistence to the body text. A full
// item reads "Assimetria focal à direita, sugestiva de tecido fibroglandular.".
void Conclui_Assimetria_Focal(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    if (!a.chbMamasAssimetriaFocal)
        return;
    QString &item = laudo.Item_da_Conclusao(P::assimetrias_focais);
    item += laudo.SL + QStringLiteral("Assimetria focal à ") + t(a.cbMamasAssimetriaFocalLado);
    if (a.chbMamasAssimetriaFocalTecidoFibroglandular)
        item += QStringLiteral(", sugestiva de tecido fibroglandular");
    item += QLatin1Char('.');
}

// Just the grouped kinds reach the conclusion; the others stay in the body. Each checked kind adds
// its own sentence to the same item, and no grade rule is applied, as Descreve_Calcificacoes does
// that.
void Conclui_Microcalcificacoes(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    QString &item = laudo.Item_da_Conclusao(P::calcificacoes);
    if (a.chbMamasCalcificacoesRegulares)
        item += laudo.SL + QStringLiteral("Microcalcificações agrupadas regulares à ") +
                t(a.cbMamasCalcificacoesRegularesLado) + QLatin1Char('.');
    if (a.chbMamasCalcificacoesIrregulares)
        item += laudo.SL + QStringLiteral("Microcalcificações agrupadas irregulares à ") +
                t(a.cbMamasCalcificacoesIrregularesLado) + QLatin1Char('.');
    if (a.chbMamasCalcificacoesPleomorficas)
        item += laudo.SL + QStringLiteral("Microcalcificações agrupadas pleomórficas à ") +
                t(a.cbMamasCalcificacoesPleomorficasLado) + QLatin1Char('.');
}

void Conclui_Nodulos(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    QString &item = laudo.Item_da_Conclusao(P::nodulos);
    // The items of one and two nodules hold two blanks before the laterality;
    // the spacing adjustment leaves one.
    switch (laudo.Quantidade_de_Nodulos) {
    case 1:
        // The preferred conclusion loses its final period because the shape and the laterality
        // still follow.
        item += laudo.SL + Conclusao_sem_Ponto_Final(ConclusaoPreferidaNodulo) + QLatin1Char(' ');
        // Looks through the entries for the described one, as Descreve_Nodulos does, and takes its
        // shape, for example "ovalado".
        for (const NoduloMamografia &n : a.Nodulos)
            if (n.chbMamasDescreverNoduloMamografia)
                item += t(n.cbMamasNodContornosMamografia) + QLatin1Char(' ');
        item += laudo.Lateralidade_dos_Nodulos;
        break;
    case 2:
        // Names no shape, since each of the two nodules has its own. The laterality brings the
        // closing period.
        item += laudo.SL + Conclusao_sem_Ponto_Final(ConclusaoPreferidaMultiplosNodulos_Mamografia) +
                QLatin1Char(' ') + laudo.Lateralidade_dos_Nodulos;
        break;
    case 10:
        // "bilaterais" carries no period: neither does this item.
        item += laudo.SL + Conclusao_sem_Ponto_Final(ConclusaoPreferidaMultiplosNodulos_Mamografia) +
                QLatin1Char(' ') + t(a.cbMamasMultiplosNodsContornosMamografia) + QLatin1Char(' ') +
                laudo.Lateralidade_dos_Nodulos;
        break;
    default:
        break;
    }
}

void Conclui_Linfonodomegalias(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    if (!a.chbMamografiaLinfonodomegalias)
        return;
    // Descreve_Axilas applies the same rule for the same box. Repeating it here restores the grade
    // if it was changed between the two calls.
    laudo.Regra_S();
    laudo.Item_da_Conclusao(P::linfonodos_axilares) += laudo.SL +
                                                       QStringLiteral("Linfonodomegalias axilares ") +
                                                       t(a.cbMamasLinfonodomegaliasLado) + QLatin1Char('.');
}
