/*
 * Checks the wording of a breast lesion's site and the spelling of quadrants in the finished
 * report. A site phrase, a side and a topography mode go in, and the exact phrase for the report
 * comes out; a second group of tests rewrites the report text held in a global variable. The
 * larger cases are tables, where a slot ending in _data fills the rows and its partner runs once
 * for each. Two settings are global as well, so the tests that change them put the old value back.
 */
#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/ListasDoFormularioMamas.h"
#include "Forms_Compartilhados/LocalDeLesaoMamaria.h"
#include "Principal/AcumuladorRTF.h"

#include <QtTest>

class TstLocalDeLesaoMamaria : public QObject {
    Q_OBJECT

private slots:
    // The rows fall into three groups: the combined mode, the two simple modes and an unknown
    // mode. The expected texts are compared whole, so accents, blanks and word order all count.
    void descricao_data() {
        QTest::addColumn<QString>("topografia");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("lado");
        QTest::addColumn<QString>("descricao");

        // The combined mode, the one mode in these rows that turns an hour into a quadrant.
        const QString qh = QStringLiteral("quadrantes+horas");
        // Quadrant and hour together; the hour keeps its trailing blank.
        QTest::newRow("10h direita") << qh << "às 10 horas da mama"
                                     << "direita"
                                     << "no quadrante súpero-lateral da mama direita às 10 horas ";
        // The same hour as the row before, but on the other side: 10 o'clock is lateral in the
        // right breast and medial in the left.
        QTest::newRow("10h esquerda") << qh << "às 10 horas da mama"
                                      << "esquerda"
                                      << "no quadrante súpero-medial da mama esquerda às 10 horas ";
        QTest::newRow("2h esquerda") << qh << "às 2 horas da mama"
                                     << "esquerda"
                                     << "no quadrante súpero-lateral da mama esquerda às 2 horas ";
        // One o'clock is singular, "à 1 hora", so it needs its own phrase and cannot be built from
        // the plural pattern with another number.
        QTest::newRow("1h direita") << qh << "à 1 hora da mama"
                                    << "direita"
                                    << "no quadrante súpero-medial da mama direita à 1 hora ";
        QTest::newRow("1h esquerda") << qh << "à 1 hora da mama"
                                     << "esquerda"
                                     << "no quadrante súpero-lateral da mama esquerda à 1 hora ";
        // The clock is read facing the patient. Hours 1 to 5 are medial in the right breast and
        // lateral in the left, and 7 to 11 the other way round. The upper quadrants take 10, 11, 1
        // and 2, the lower ones 4, 5, 7 and 8. So 4 o'clock on the right is lower and medial.
        QTest::newRow("4h direita") << qh << "às 4 horas da mama"
                                    << "direita"
                                    << "no quadrante ínfero-medial da mama direita às 4 horas ";
        QTest::newRow("5h esquerda") << qh << "às 5 horas da mama"
                                     << "esquerda"
                                     << "no quadrante ínfero-lateral da mama esquerda às 5 horas ";
        QTest::newRow("7h direita") << qh << "às 7 horas da mama"
                                    << "direita"
                                    << "no quadrante ínfero-lateral da mama direita às 7 horas ";
        QTest::newRow("8h esquerda") << qh << "às 8 horas da mama"
                                     << "esquerda"
                                     << "no quadrante ínfero-medial da mama esquerda às 8 horas ";
        QTest::newRow("11h esquerda") << qh << "às 11 horas da mama"
                                      << "esquerda"
                                      << "no quadrante súpero-medial da mama esquerda às 11 horas ";
        // The junctions: 3 and 9 o'clock mirror each other, 6 and 12 do not.
        QTest::newRow("3h direita") << qh << "às 3 horas da mama"
                                    << "direita"
                                    << "na junção dos quadrantes mediais da mama direita às 3 horas ";
        // Three o'clock lies on the line between an upper and a lower quadrant, so the text names
        // a junction: lateral on the left, medial on the right.
        QTest::newRow("3h esquerda") << qh << "às 3 horas da mama"
                                     << "esquerda"
                                     << "na junção dos quadrantes laterais da mama esquerda às 3 horas ";
        QTest::newRow("9h direita") << qh << "às 9 horas da mama"
                                    << "direita"
                                    << "na junção dos quadrantes laterais da mama direita às 9 horas ";
        QTest::newRow("9h esquerda") << qh << "às 9 horas da mama"
                                     << "esquerda"
                                     << "na junção dos quadrantes mediais da mama esquerda às 9 horas ";
        // Six o'clock lies between the lateral and medial quadrants, so both sides give
        // "inferiores" and only the name of the breast changes.
        QTest::newRow("6h direita") << qh << "às 6 horas da mama"
                                    << "direita"
                                    << "na junção dos quadrantes inferiores da mama direita às 6 horas ";
        QTest::newRow("6h esquerda") << qh << "às 6 horas da mama"
                                     << "esquerda"
                                     << "na junção dos quadrantes inferiores da mama esquerda às 6 horas ";
        QTest::newRow("12h direita") << qh << "às 12 horas da mama"
                                     << "direita"
                                     << "na junção dos quadrantes superiores da mama direita às 12 horas ";
        QTest::newRow("12h esquerda") << qh << "às 12 horas da mama"
                                      << "esquerda"
                                      << "na junção dos quadrantes superiores da mama esquerda às 12 horas ";
        // Only exactly "esquerda" is the left breast.
        QTest::newRow("lado desconhecido") << qh << "às 10 horas da mama"
                                           << "Esquerda"
                                           << "no quadrante súpero-lateral da mama Esquerda às 10 horas ";
        // A site with no hour is joined to the side by one blank. The trailing blank belongs to
        // the hour, so there is none here.
        QTest::newRow("retroareolar") << qh << "na região retroareolar da mama"
                                      << "esquerda"
                                      << "na região retroareolar da mama esquerda";
        // A site the physician typed keeps its own words, whatever was described before.
        QTest::newRow("local digitado") << qh << "no prolongamento axilar da mama"
                                        << "direita"
                                        << "no prolongamento axilar da mama direita";
        // A phrase that already names a quadrant passes through the combined mode unchanged, with
        // the side added and no hour made up.
        QTest::newRow("quadrante em horas") << qh << "no quadrante súpero-lateral da mama"
                                            << "direita"
                                            << "no quadrante súpero-lateral da mama direita";
        // Blanks around a site are no part of it.
        QTest::newRow("brancos no local") << qh << " às 2 horas da mama "
                                          << "direita"
                                          << "no quadrante súpero-medial da mama direita às 2 horas ";
        // The blank at the end of the site must go before the side is added, or the phrase would
        // have two blanks between "mama" and "direita". The simple modes trim as the combined one
        // does.
        QTest::newRow("quadrante com branco") << "quadrantes"
                                              << "no quadrante súpero-lateral da mama "
                                              << "direita"
                                              << "no quadrante súpero-lateral da mama direita";

        // In this mode the hour stays as chosen, and the side follows it with no trailing blank.
        // The combined mode would give "na junção dos quadrantes inferiores da mama direita às 6
        // horas " for the same input.
        QTest::newRow("horas") << "horas"
                               << "às 6 horas da mama"
                               << "direita"
                               << "às 6 horas da mama direita";
        QTest::newRow("horas, 12h") << "horas"
                                    << "às 12 horas da mama"
                                    << "esquerda"
                                    << "às 12 horas da mama esquerda";
        QTest::newRow("quadrantes") << "quadrantes"
                                    << "no quadrante ínfero-medial da mama"
                                    << "esquerda"
                                    << "no quadrante ínfero-medial da mama esquerda";
        QTest::newRow("quadrantes, retroareolar") << "quadrantes"
                                                  << "na região retroareolar da mama"
                                                  << "direita"
                                                  << "na região retroareolar da mama direita";
        // The mode does not check the kind of site: an hour phrase under "quadrantes" is not
        // translated but joined to the side as it stands.
        QTest::newRow("quadrantes, hora") << "quadrantes"
                                          << "às 10 horas da mama"
                                          << "direita"
                                          << "às 10 horas da mama direita";
        // The mode's name is compared with its case. "Quadrantes+Horas" is not the combined mode
        // and falls back to joining site and side.
        QTest::newRow("outro modo") << "Quadrantes+Horas"
                                    << "às 10 horas da mama"
                                    << "direita"
                                    << "às 10 horas da mama direita";
    }
    // Runs once for each row. QFETCH finds a column by the variable's name and type, so both must
    // match the addColumn calls. The function takes site, side and mode, while the table lists the
    // mode first.
    void descricao() {
        QFETCH(QString, topografia);
        QFETCH(QString, local);
        QFETCH(QString, lado);
        QFETCH(QString, descricao);
        QCOMPARE(Descricao_do_Local_de_Lesao_Mamaria(local, lado, topografia), descricao);
    }

    void descricaoNoModoDasConfiguracoes() {
        const QString antes = ReferirTopografiaUS_de_Mamas;
        ReferirTopografiaUS_de_Mamas = QStringLiteral("horas");
        // With the third argument left out, the mode comes from the global setting. "horas" tells
        // the modes apart, since the combined mode would word this site as "na junção dos
        // quadrantes mediais da mama direita às 3 horas ".
        QCOMPARE(Descricao_do_Local_de_Lesao_Mamaria(QStringLiteral("às 3 horas da mama"),
                                                     QStringLiteral("direita")),
                 QStringLiteral("às 3 horas da mama direita"));
        ReferirTopografiaUS_de_Mamas = antes;
    }

    // Every item of the hour list has a quadrant on both sides; nothing else
    // does.
    void quadranteDaHora() {
        // Goes through the hour list itself, so an hour phrase added there without a matching
        // description fails here, and the message names the phrase.
        for (const QString &local : Locais_em_Horas_Mamas())
            for (const char *lado : {"direita", "esquerda"})
                QVERIFY2(Cria_Descricao_para_local_de_Lesao_mamaria_com_quadrantes_e_horas(
                             local, QLatin1String(lado)),
                         qPrintable(local));
        // The quadrant phrases hold no hour and must give no description. The retroareolar phrase
        // is left out of this check; its final wording has rows of its own in the table above.
        for (const QString &local : Locais_em_Quadrantes_Mamas())
            if (local != QStringLiteral("na região retroareolar da mama"))
                QVERIFY(!Cria_Descricao_para_local_de_Lesao_mamaria_com_quadrantes_e_horas(
                    local, QStringLiteral("direita")));
        // An hour outside the clock is refused, although the phrase has the same form as a valid
        // one.
        QVERIFY(!Cria_Descricao_para_local_de_Lesao_mamaria_com_quadrantes_e_horas(
            QStringLiteral("às 13 horas da mama"), QStringLiteral("direita")));
        // Differs from a listed phrase by its capital letter alone, so the match depends on case.
        QVERIFY(!Cria_Descricao_para_local_de_Lesao_mamaria_com_quadrantes_e_horas(
            QStringLiteral("Às 2 horas da mama"), QStringLiteral("direita")));
    }

    void refinamento_data() {
        QTest::addColumn<QString>("ortografia");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("depois");
        // The accent and the hyphen go together: "súpero-lateral" becomes "superolateral". All
        // four quadrants stand in one text, so a missing replacement shows here.
        QTest::newRow("quatro quadrantes") << "true"
                                           << "súpero-lateral, súpero-medial, ínfero-lateral e ínfero-medial"
                                           << "superolateral, superomedial, inferolateral e inferomedial";
        // The name occurs twice between RTF control words. Both occurrences must change, while \b,
        // \par and \cf stay exactly as they were.
        QTest::newRow("em todo o laudo") << "true"
                                         << "{\\b X}\\par no quadrante súpero-lateral da mama direita\\par "
                                            "\\cf3 Nódulo no quadrante súpero-lateral.\\cf0"
                                         << "{\\b X}\\par no quadrante superolateral da mama direita\\par "
                                            "\\cf3 Nódulo no quadrante superolateral.\\cf0";
        // "laterais" alone is not one of the replaced names, so a junction keeps its wording even
        // with the setting on.
        QTest::newRow("junções ficam") << "true"
                                       << "na junção dos quadrantes laterais da mama"
                                       << "na junção dos quadrantes laterais da mama";
        // The replacement depends on case: the capitalised name at the start stays, and the one in
        // lower case after it changes.
        QTest::newRow("maiúscula fica") << "true"
                                        << "Súpero-lateral e súpero-lateral"
                                        << "Súpero-lateral e superolateral";
        QTest::newRow("desligado") << "false"
                                   << "no quadrante súpero-lateral"
                                   << "no quadrante súpero-lateral";
        // The setting counts as on for the exact text "true"; "True" behaves like "false".
        QTest::newRow("só true exato") << "True"
                                       << "no quadrante ínfero-medial"
                                       << "no quadrante ínfero-medial";
    }
    void refinamento() {
        QFETCH(QString, ortografia);
        QFETCH(QString, antes);
        QFETCH(QString, depois);
        const QString configuracao = MamasUsarSuperoLateral;
        MamasUsarSuperoLateral = ortografia;
        // The function has no parameters and no result: it reads the setting and rewrites this
        // global text in place. Each row assigns it anew, so nothing carries over from the row
        // before.
        rtf_string = antes;
        Refinar_Laudo_Mamas();
        // Put back before the comparison, because a failing QCOMPARE leaves the function at once
        // and the next tests would run with this row's setting.
        MamasUsarSuperoLateral = configuracao;
        QCOMPARE(rtf_string, depois);
    }
};

// Runs the tests without creating an application object, which is enough for functions that work
// on strings. A test that needs widgets or the event loop would require another main macro.
QTEST_APPLESS_MAIN(TstLocalDeLesaoMamaria)
#include "tst_localdelesaomamaria.moc"
