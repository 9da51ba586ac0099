/*
 * Builds report sentences from phrase templates and from lists of findings. Two splitters feed the
 * rest: entradas cuts the '&' lists that GerenciaLesoesFocaisSimilares groups, and Divide_String
 * cuts the '*' lists behind the paragraph order functions. Gerencia_Separadores_de_Uma_Frase then
 * turns the remaining '&' marks into commas and " e". The functions share no changing state, so
 * they can be called in any order.
 */
#include "Norv_RotinasGerais/FrasesDoLaudo.h"

#include "Norv_RotinasGerais/ConversoesDeTexto.h"

#include <algorithm>
#include <array>

namespace {

// The text up to its first NUL character, where the lists end.
QStringView ateONulo(const QString &texto) {
    // The view points into `texto`, so the string must outlive it.
    const qsizetype nulo = texto.indexOf(QChar(u'\0'));
    return nulo < 0 ? QStringView(texto) : QStringView(texto).first(nulo);
}

// The entries of a list of findings: '&', CR and LF separate; blanks, CR and
// LF before an entry are skipped; empty entries are dropped; a part between
// single or double quotes is kept with its quotes, separators included.
QStringList entradas(const QString &lista) {
    const QStringView texto = ateONulo(lista);
    const qsizetype fimDoTexto = texto.size();
    auto ehSeparador = [](QChar c) {
        return c == u'&' || c == u'\r' || c == u'\n';
    };
    auto ehAspa = [](QChar c) {
        return c == u'\'' || c == u'"';
    };
    QStringList resultado;
    qsizetype cauda = 0;
    // Null while no quote is open; otherwise the character that must close it, so the other kind
    // of quote inside is plain text.
    QChar aspaAberta;
    while (cauda < fimDoTexto) {
        while (cauda < fimDoTexto && (texto[cauda] == u' ' || texto[cauda] == u'\r' || texto[cauda] == u'\n'))
            ++cauda;
        const qsizetype cabeca = cauda;
        // Each turn ends at a quote, which opens or closes a quoted part, or at a separator or the
        // end, which closes the entry. "a'&'b& c" gives "a'&'b" and "c". An apostrophe counts as a
        // quote: in "d'água& b" it is never closed, so the whole text is one entry.
        for (;;) {
            while (cauda < fimDoTexto &&
                   (aspaAberta.isNull() ? !(ehSeparador(texto[cauda]) || ehAspa(texto[cauda]))
                                        : texto[cauda] != aspaAberta))
                ++cauda;
            if (cauda < fimDoTexto && ehAspa(texto[cauda])) {
                aspaAberta = aspaAberta.isNull() ? texto[cauda] : QChar();
                ++cauda;
                continue;
            }
            break;
        }
        // Blanks after an entry stay in it: "a & b" gives "a " and "b".
        if (cauda > cabeca)
            resultado.append(texto.sliced(cabeca, cauda - cabeca).toString());
        // Steps over the separator. At the end of the text this goes one past it, which the loop
        // conditions allow for.
        ++cauda;
    }
    return resultado;
}

// From the opening quote at `p`: the text up to the closing quote, a doubled
// quote standing for one; `p` ends after the closing quote (or at the end).
QString entreAspas(QStringView texto, qsizetype &p) {
    QString item;
    ++p;
    while (p < texto.size()) {
        if (texto[p] == u'"') {
            // "a""b" in quotes gives a"b; with no closing quote the rest of the text is the item.
            if (p + 1 < texto.size() && texto[p + 1] == u'"') {
                item += u'"';
                p += 2;
                continue;
            }
            ++p;
            break;
        }
        item += texto[p++];
    }
    return item;
}

// Not strict, so a blank also ends a name: "Fígado Baço*Rim" gives three items. A name with blanks
// needs double quotes around it.
QStringList itensDaOrdem(const QString &ordem) {
    QStringList itens;
    Divide_String(QLatin1Char('*'), ordem, itens, false);
    return itens;
}

} // namespace

QString Preenche_Frase(const QString &Frase, const QString &T1, const QString &T2, const QString &T3,
                       const QString &T4, const QString &T5, const QString &T6, const QString &T7) {
    const std::array<const QString *, 7> textos{&T1, &T2, &T3, &T4, &T5, &T6, &T7};
    QString frase = Frase;
    // An omitted text is empty and so erases its placeholder.
    for (int i = 0; i < 7; ++i)
        frase.replace(QLatin1Char('%') + QString::number(i + 1), *textos[i]);
    return frase;
}

QString Gerencia_Separadores_de_Uma_Frase(const QString &Frase, int Quantidade) {
    QString frase = Frase;
    // The first '&' must go before the last one is sought, or a lone '&' would become " e". With 3
    // items "& a& b& c" turns into " a& b& c", then " a& b e c", then " a, b e c".
    const qsizetype primeiro = frase.indexOf(QLatin1Char('&'));
    if (primeiro >= 0)
        frase.remove(primeiro, 1);
    if (Quantidade > 1) {
        const qsizetype ultimo = frase.lastIndexOf(QLatin1Char('&'));
        if (ultimo >= 0)
            frase.replace(ultimo, 1, QStringLiteral(" e"));
        frase.replace(QLatin1Char('&'), QLatin1Char(','));
    }
    return frase;
}

QString GerenciaLesoesFocaisSimilares(const QString &Itens, const QString &Tipos) {
    const QStringList itens = entradas(Itens);
    const QStringList tipos = entradas(Tipos);
    // Linear search instead of a set, which keeps the order of first appearance.
    QStringList distintos;
    for (const QString &tipo : tipos)
        if (!distintos.contains(tipo))
            distintos.append(tipo);
    QString resultado;
    for (const QString &tipo : distintos) {
        resultado += QStringLiteral("& ") + tipo + QStringLiteral(" (");
        QString grupo;
        int quantos = 0;
        // Items beyond the end of the other list have no kind to go with.
        for (qsizetype i = 0; i < tipos.size() && i < itens.size(); ++i)
            if (tipos.at(i) == tipo) {
                grupo += QStringLiteral("& ") + itens.at(i);
                ++quantos;
            }
        // The group's own separators are resolved before the kinds are joined, so that the last
        // '&' in the outer call is the one before the last kind. Items x, y, z of kinds A, B, A
        // reach it as "& A ( x e z)& B ( y)". A kind whose items are lacking gives empty
        // parentheses.
        resultado += Gerencia_Separadores_de_Uma_Frase(grupo, quantos) + QLatin1Char(')');
    }
    return Gerencia_Separadores_de_Uma_Frase(resultado, int(distintos.size()));
}

QString Uppercase_da_Conclusao_Inteira(const QString &S) {
    QString texto = S;
    static const std::array<std::pair<QString, QString>, 2> marcadores{{
        {QStringLiteral("$*"), QStringLiteral("*$")},
        {QStringLiteral("&*"), QStringLiteral("*&")},
    }};
    // Each pass treats the first pair only: "$*a*$ $*b*$" gives "A $*b*$". The second pass works
    // on the result of the first.
    for (const auto &[inicio, fim] : marcadores) {
        const qsizetype a = texto.indexOf(inicio);
        const qsizetype b = texto.indexOf(fim);
        if (a < 0 || b < 0 || b < a)
            continue;
        // When the markers overlap ("$*$") nothing lies between them and
        // nothing is removed, but the joined markers still give way.
        const qsizetype quantos = std::max<qsizetype>(b - a - 2, 0);
        const QString marcado = UpperCase_com_Suporte_a_Acentos(texto.mid(a + 2, quantos));
        // Taking the text out brings the markers together: "x $*ação*$" becomes "x $**$", and the
        // replacement then gives "x AÇÃO".
        texto.remove(a + 2, quantos);
        texto.replace(inicio + fim, marcado);
    }
    return texto;
}

QString NumeroPorExtenso(int N) {
    static const std::array<QString, 11> nomes{
        QStringLiteral("zero"),   QStringLiteral("um"),    QStringLiteral("dois"), QStringLiteral("três"),
        QStringLiteral("quatro"), QStringLiteral("cinco"), QStringLiteral("seis"), QStringLiteral("sete"),
        QStringLiteral("oito"),   QStringLiteral("nove"),  QStringLiteral("dez"),
    };
    // The range is tested before the cast, which would turn a negative number into a huge index.
    return N >= 0 && N <= 10 ? nomes[size_t(N)] : QString();
}

void Divide_String(QChar Delimiter, const QString &Text, QStringList &Strings, bool StrictDelimiter) {
    // Text must not be an element of Strings, since it is read after this.
    Strings.clear();
    const QStringView texto = ateONulo(Text);
    const qsizetype fim = texto.size();
    auto branco = [](QChar c) {
        return c.unicode() >= 1 && c.unicode() <= u' ';
    };
    auto pulaBrancos = [&](qsizetype &p) {
        if (!StrictDelimiter)
            while (p < fim && branco(texto[p]))
                ++p;
    };
    qsizetype p = 0;
    pulaBrancos(p);
    while (p < fim) {
        // A quote counts only at the start of an item. What follows the closing quote without a
        // delimiter begins a new item: "a"b gives a and b.
        if (texto[p] == u'"') {
            Strings.append(entreAspas(texto, p));
        } else {
            // May stop at once on a delimiter, which gives the empty item between two delimiters.
            const qsizetype inicio = p;
            while (p < fim && (StrictDelimiter || !branco(texto[p])) && texto[p] != Delimiter)
                ++p;
            Strings.append(texto.sliced(inicio, p - inicio).toString());
        }
        pulaBrancos(p);
        if (p < fim && texto[p] == Delimiter) {
            // The loop ends after this delimiter, so the empty item behind it has to be added
            // here: "a*" gives "a" and "".
            if (p + 1 == fim)
                Strings.append(QString());
            ++p;
            pulaBrancos(p);
        }
    }
}

int Ordem_do_Paragrafo(const QString &Nome, const QString &Ordem) {
    const QStringList itens = itensDaOrdem(Ordem);
    const qsizetype posicao = itens.indexOf(Nome);
    if (posicao >= 0)
        return int(posicao);
    // An unknown name shares the position of the last one: with "Fígado*Baço*Rim", "Baço" gives 1
    // and "Pâncreas" gives 2, as "Rim" does.
    return std::max(int(itens.size()) - 1, 0);
}

bool Ordem_de_Paragrafos_do_Laudo_eh_Valida(const QString &A, const QString &B) {
    QStringList a = itensDaOrdem(A);
    QStringList b = itensDaOrdem(B);
    if (a.size() != b.size())
        return false;
    // Sorted copies are equal only if each name occurs equally often: "A*B*A" matches "B*A*A" but
    // not "A*B*B".
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// "fim.." keeps one point, and "fim. " stays as it is.
QString Remove_Ponto_do_Final(const QString &S) {
    return S.endsWith(QLatin1Char('.')) ? S.first(S.size() - 1) : S;
}

QString Capitalize(const QString &S) {
    QString texto = Remove_Brancos_das_Pontas(S);
    // An accented first letter is left alone: " água" gives "água".
    if (!texto.isEmpty() && texto.front() >= QLatin1Char('a') && texto.front() <= QLatin1Char('z'))
        texto.front() = QChar(texto.front().unicode() - (u'a' - u'A'));
    return texto;
}
