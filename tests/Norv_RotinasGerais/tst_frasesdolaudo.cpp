/*
 * Table-driven checks for the free functions that build report sentences: filling numbered
 * markers, turning separators into an enumeration, grouping lesions by type, uppercasing marked
 * text, splitting lists and comparing paragraph orders. Qt Test runs a slot once for each row of
 * its "_data" partner, and QFETCH reads the columns by name, so name and type must agree in both.
 * The tests share no state; they compare whole strings, lists or numbers, so a blank too many is
 * already a failure. Several rows pin down odd results that callers may depend on.
 */
#include "Norv_RotinasGerais/FrasesDoLaudo.h"

#include <QtTest>

class TstFrasesDoLaudo : public QObject {
    Q_OBJECT

private slots:
    void preencheFrase_data() {
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QString>("esperado");
        // One text is enough for a row: the test body fills the other six with empty strings.
        QTest::newRow("idade") << "Paciente de %1 anos." << QStringList{"52"} << "Paciente de 52 anos.";
        QTest::newRow("sem marcadores")
            << "Mamas de aspecto normal." << QStringList{"x", "y"} << "Mamas de aspecto normal.";
        // Markers go by number, not by position, and a repeated one is filled at each place: %7
        // takes "g", and %1 yields "a" twice.
        QTest::newRow("sete marcadores e repeticao")
            << "%7%6%5%4%3%2%1 %1" << QStringList{"a", "b", "c", "d", "e", "f", "g"} << "gfedcba a";
        // The markers are replaced in ascending order, each over the result of the one before. %1
        // becomes "<%3>", and the later pass for %3 fills that one too, which gives "<c> e c".
        QTest::newRow("texto traz marcador maior") << "%1 e %3" << QStringList{"<%3>", "", "c"} << "<c> e c";
        // The same order seen from the other side: the pass for %1 is over when %2 brings in
        // "<%1>", so that marker stays as text.
        QTest::newRow("texto traz marcador menor") << "%2" << QStringList{"a", "<%1>"} << "<%1>";
        // Only one digit is read after the percent sign, so "%10" is the marker %1 followed by a
        // plain zero.
        QTest::newRow("%10 vira T1 e zero") << "%10 e %1" << QStringList{"x"} << "x0 e x";
        QTest::newRow("marcador sem texto fica vazio") << "[%1][%4]" << QStringList{"a"} << "[a][]";
        // A percent sign without a digit from 1 to 7 after it is ordinary text, even right after a
        // filled marker.
        QTest::newRow("caixa e sinais contam") << "%a %1%" << QStringList{"1"} << "%a 1%";
        QTest::newRow("%8 fica") << "%8" << QStringList{"a", "b", "c", "d", "e", "f", "g"} << "%8";
    }
    void preencheFrase() {
        QFETCH(QString, frase);
        QFETCH(QStringList, textos);
        QFETCH(QString, esperado);
        // The call below indexes textos[0] to textos[6], so a shorter list would be read past its
        // end. The row with "[%4]" relies on this padding to be filled with nothing.
        while (textos.size() < 7)
            textos.append(QString());
        QCOMPARE(Preenche_Frase(frase, textos[0], textos[1], textos[2], textos[3], textos[4], textos[5],
                                textos[6]),
                 esperado);
    }

    void separadores_data() {
        QTest::addColumn<QString>("frase");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QString>("esperado");
        // The first separator is dropped, the middle ones become commas and the last becomes " e".
        // The blank that followed the first one stays, hence the leading blank in " a, b e c".
        QTest::newRow("tres itens") << "& a& b& c" << 3 << " a, b e c";
        QTest::newRow("dois itens sem virgula") << "& a& b" << 2 << " a e b";
        QTest::newRow("um item") << "& a" << 1 << " a";
        QTest::newRow("quantidade 1 deixa os outros") << "& a& b" << 1 << " a& b";
        // Zero gives the same result as one: the first separator goes and the second stays.
        QTest::newRow("quantidade 0") << "& a& b" << 0 << " a& b";
        QTest::newRow("quatro itens") << "& 1 cm& 2 cm& 3 cm& 4 cm" << 4 << " 1 cm, 2 cm, 3 cm e 4 cm";
        // Only the ampersand itself is taken out; the blanks on both sides of it remain, so two
        // are left.
        QTest::newRow("so o primeiro sai") << "x & a" << 1 << "x  a";
        QTest::newRow("vazio") << "" << 2 << "";
    }
    void separadores() {
        QFETCH(QString, frase);
        QFETCH(int, quantidade);
        QFETCH(QString, esperado);
        QCOMPARE(Gerencia_Separadores_de_Uma_Frase(frase, quantidade), esperado);
    }

    void lesoesSimilares_data() {
        QTest::addColumn<QString>("itens");
        QTest::addColumn<QString>("tipos");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("um tipo um item") << "& 1,0 cm"
                                         << "& cisto simples"
                                         << " cisto simples ( 1,0 cm)";
        // Items and types are paired by position, and groups keep the order in which their type
        // first appears: x and z go to A, y goes to B. The same enumeration style joins the items
        // in a group and the groups themselves.
        QTest::newRow("A B A") << "& x& y& z"
                               << "& A& B& A"
                               << " A ( x e z) e B ( y)";
        QTest::newRow("tres tipos") << "& x& y& z& w"
                                    << "& A& B& C& A"
                                    << " A ( x e w), B ( y) e C ( z)";
        QTest::newRow("tres do mesmo tipo") << "& x& y& z"
                                            << "& A& A& A"
                                            << " A ( x, y e z)";
        QTest::newRow("quebras de linha separam") << "x\r\ny\nz"
                                                  << "A\r\nB\nA"
                                                  << " A ( x e z) e B ( y)";
        // Empty entries are dropped before the pairing. The items shrink to x and y, the types to
        // A and B, and the pairs still match although the separators do not line up.
        QTest::newRow("vazios somem e brancos na frente tambem") << "&&   x& &y&"
                                                                 << "& A&&   B"
                                                                 << " A ( x) e B ( y)";
        // Quotes keep an entry whole, but the '&' inside still takes part in
        // the enumeration of the groups.
        QTest::newRow("aspas guardam o &") << "& \"x & w\"& y"
                                           << "& A& B"
                                           << " A ( \"x , w\") e B ( y)";
        // Blanks are stripped only in front of an entry. Those at the end belong to it, so "A "
        // plus the blank before the parenthesis makes two.
        QTest::newRow("brancos no fim ficam") << "& x  "
                                              << "& A "
                                              << " A  ( x  )";
        QTest::newRow("caixa conta") << "& x& y"
                                     << "& A& a"
                                     << " A ( x) e a ( y)";
        QTest::newRow("nada") << ""
                              << ""
                              << "";
        // A type left without an item still gets its group, with nothing between the parentheses.
        QTest::newRow("menos itens que tipos") << "& x"
                                               << "& A& B"
                                               << " A ( x) e B ()";
    }
    void lesoesSimilares() {
        QFETCH(QString, itens);
        QFETCH(QString, tipos);
        QFETCH(QString, esperado);
        QCOMPARE(GerenciaLesoesFocaisSimilares(itens, tipos), esperado);
    }

    void conclusaoEmMaiusculas_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        // Text between the markers is uppercased, accents included, and the markers vanish. What
        // lies outside keeps its case, so a control word such as \par is untouched.
        QTest::newRow("acentos") << "\\par $*cistos simples à direita; nódulo sólido*$ fim"
                                 << "\\par CISTOS SIMPLES À DIREITA; NÓDULO SÓLIDO fim";
        QTest::newRow("os dois pares") << "a $*b*$ c &*d*& e"
                                       << "a B c D e";
        // Only the first pair of a kind is handled; a second one stays in the text, markers and
        // all.
        QTest::newRow("so o primeiro par") << "$*a*$ $*b*$"
                                           << "A $*b*$";
        QTest::newRow("sem fim fica") << "$*conclusão"
                                      << "$*conclusão";
        QTest::newRow("sem inicio fica") << "conclusão*$"
                                         << "conclusão*$";
        QTest::newRow("fim antes do inicio fica") << "*$ a $*"
                                                  << "*$ a $*";
        QTest::newRow("vazio some") << "a$**$b"
                                    << "ab";
        // Once the first pair is resolved, an empty pair "$**$" elsewhere receives the same
        // uppercased text, hence the second X.
        QTest::newRow("marcadores juntos em outro lugar tambem") << "$*x*$ e $**$"
                                                                 << "X e X";
        // In "$*$" the two markers share the star, so they enclose nothing and stay as they are.
        // The empty pair further on is replaced by empty text.
        QTest::newRow("marcadores sobrepostos") << "$*$ e $**$"
                                                << "$*$ e ";
        // The conversion leaves this letter alone, unlike the accents in the first row. A plain
        // QString::toUpper would change it and fail here.
        QTest::newRow("u trema fica minusculo") << "&*ü*&"
                                                << "ü";
        QTest::newRow("par de & com $ dentro") << "&*a $*b*$ c*&"
                                               << "A B C";
    }
    void conclusaoEmMaiusculas() {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(Uppercase_da_Conclusao_Inteira(texto), esperado);
    }

    void numeroPorExtenso() {
        // The position in the list is the number itself, so the loop below needs the eleven names
        // in order.
        const QStringList nomes{"zero", "um",   "dois", "três", "quatro", "cinco",
                                "seis", "sete", "oito", "nove", "dez"};
        for (int n = 0; n <= 10; ++n)
            QCOMPARE(NumeroPorExtenso(n), nomes.at(n));
        // Numbers outside 0 to 10 give an empty string, on either side of the range.
        QCOMPARE(NumeroPorExtenso(11), QString());
        QCOMPARE(NumeroPorExtenso(-1), QString());
    }

    void divideString_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("estrito");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("ordem") << "A*B*C" << false << QStringList{"A", "B", "C"};
        QTest::newRow("brancos em volta") << "  A * B\t*\r\nC  " << false << QStringList{"A", "B", "C"};
        // Outside strict mode a blank inside an item divides it as well, so names of several words
        // need quotes.
        QTest::newRow("branco divide o item")
            << "Nodulo Solido*B" << false << QStringList{"Nodulo", "Solido", "B"};
        QTest::newRow("dois delimitadores") << "A**B" << false << QStringList{"A", "", "B"};
        QTest::newRow("delimitador no fim") << "A*B*" << false << QStringList{"A", "B", ""};
        // A delimiter at the very end opens an empty last item, as in the row above, but a blank
        // after it cancels that item.
        QTest::newRow("delimitador e branco no fim") << "A* " << false << QStringList{"A"};
        QTest::newRow("delimitador no inicio") << "*A" << false << QStringList{"", "A"};
        QTest::newRow("vazio") << "" << false << QStringList{};
        QTest::newRow("so brancos") << "  \t " << false << QStringList{};
        QTest::newRow("so delimitador") << "*" << false << QStringList{"", ""};
        QTest::newRow("aspas") << "\"A * B\"*C" << false << QStringList{"A * B", "C"};
        QTest::newRow("aspas dobradas") << "\"a \"\"b\"\"\"*c" << false << QStringList{"a \"b\"", "c"};
        // A quote that is never closed runs to the end of the text and takes the delimiters with
        // it.
        QTest::newRow("aspas sem fechar") << "\"a*b" << false << QStringList{"a*b"};
        // A quote has its special meaning only as the first character of an item; further in it is
        // an ordinary character.
        QTest::newRow("aspas no meio nao contam") << "a\"b*c\"" << false << QStringList{"a\"b", "c\""};
        QTest::newRow("texto colado nas aspas") << "\"a\"b*c" << false << QStringList{"a", "b", "c"};
        QTest::newRow("estrito mantem brancos") << " A * B " << true << QStringList{" A ", " B "};
        QTest::newRow("estrito vazio no fim") << "A*" << true << QStringList{"A", ""};
        QTest::newRow("estrito vazio") << "" << true << QStringList{};
        // In strict mode the blank between the closing quote and the delimiter is not skipped: it
        // becomes an item of its own.
        QTest::newRow("estrito com aspas") << "\"x*y\" *z" << true << QStringList{"x*y", " ", "z"};
    }
    void divideString() {
        QFETCH(QString, texto);
        QFETCH(bool, estrito);
        QFETCH(QStringList, esperado);
        // The list starts with an old entry to prove that the function replaces the contents
        // instead of appending, even when the text yields no items.
        QStringList itens{"antigo"};
        Divide_String(QLatin1Char('*'), texto, itens, estrito);
        QCOMPARE(itens, esperado);
    }

    void ordemDoParagrafo_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<int>("esperado");
        const QString ordem = QStringLiteral("Indicacao*Tecnica*Pele*Nodulos*Axilas");
        QTest::newRow("primeiro") << "Indicacao" << ordem << 0;
        QTest::newRow("meio") << "Nodulos" << ordem << 3;
        // An unknown name gets the last index, the same 4 that "Axilas" has here, so the result
        // alone cannot tell the two apart.
        QTest::newRow("ausente vai para o ultimo") << "Cistos" << ordem << 4;
        QTest::newRow("caixa conta") << "nodulos" << ordem << 4;
        // With no order at all the result is 0, not -1.
        QTest::newRow("ordem vazia") << "Pele"
                                     << "" << 0;
        QTest::newRow("repetido vale o primeiro") << "B"
                                                  << "A*B*C*B" << 1;
        QTest::newRow("item vazio") << ""
                                    << "A**B" << 1;
    }
    void ordemDoParagrafo() {
        QFETCH(QString, nome);
        QFETCH(QString, ordem);
        QFETCH(int, esperado);
        QCOMPARE(Ordem_do_Paragrafo(nome, ordem), esperado);
    }

    void ordemValida_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("esperado");
        QTest::newRow("mesma ordem") << "A*B*C"
                                     << "A*B*C" << true;
        QTest::newRow("outra ordem") << "A*B*C"
                                     << "C*A*B" << true;
        QTest::newRow("falta um") << "A*B*C"
                                  << "A*B" << false;
        QTest::newRow("sobra um") << "A*B"
                                  << "A*B*C" << false;
        QTest::newRow("outro nome") << "A*B*C"
                                    << "A*B*D" << false;
        QTest::newRow("outra caixa") << "A*B*C"
                                     << "a*B*C" << false;
        // Both sides have three items and the same set of names, yet the counts differ: two A
        // against one. Comparing sets or lengths would let this pass.
        QTest::newRow("repetido conta") << "A*A*B"
                                        << "A*B*B" << false;
        QTest::newRow("repetidos iguais") << "A*B*A"
                                          << "A*A*B" << true;
        QTest::newRow("vazios") << ""
                                << "" << true;
        QTest::newRow("brancos nao contam") << " A * B "
                                            << "B*A" << true;
    }
    void ordemValida() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, esperado);
        QCOMPARE(Ordem_de_Paragrafos_do_Laudo_eh_Valida(a, b), esperado);
        // The check must give the same answer with the arguments swapped, so an item missing on
        // either side is noticed.
        QCOMPARE(Ordem_de_Paragrafos_do_Laudo_eh_Valida(b, a), esperado);
    }

    void removePontoECapitaliza_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("semPonto");
        QTest::addColumn<QString>("capitalizado");
        QTest::newRow("frase") << "nódulo sólido."
                               << "nódulo sólido"
                               << "Nódulo sólido.";
        QTest::newRow("dois pontos finais") << "fim.."
                                            << "fim."
                                            << "Fim..";
        // The blank hides the period from the removal, which looks at the last character only,
        // while the capitalization trims the end.
        QTest::newRow("ponto e branco") << "fim. "
                                        << "fim. "
                                        << "Fim.";
        QTest::newRow("so ponto") << "."
                                  << ""
                                  << ".";
        QTest::newRow("vazio") << ""
                               << ""
                               << "";
        // An accented first letter is not raised, though the blanks before it are removed.
        QTest::newRow("acento no inicio fica") << "  ênfase"
                                               << "  ênfase"
                                               << "ênfase";
        QTest::newRow("brancos e controles") << "\r\n conclusão \t"
                                             << "\r\n conclusão \t"
                                             << "Conclusão";
        QTest::newRow("so brancos") << "   "
                                    << "   "
                                    << "";
    }
    void removePontoECapitaliza() {
        QFETCH(QString, texto);
        QFETCH(QString, semPonto);
        QFETCH(QString, capitalizado);
        QCOMPARE(Remove_Ponto_do_Final(texto), semPonto);
        QCOMPARE(Capitalize(texto), capitalizado);
    }
};

QTEST_GUILESS_MAIN(TstFrasesDoLaudo)
#include "tst_frasesdolaudo.moc"
