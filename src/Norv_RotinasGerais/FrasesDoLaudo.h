#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Pure text routines with which the report generators turn phrase templates
// and lists of findings into Portuguese sentences. The report texts depend on
// every blank they produce. Comparisons count letter case.

// Replaces "%1" by T1, then "%2" by T2, ... "%7" by T7, each step on the
// result of the one before: a placeholder that a replacement brings in is
// filled by a later step only when its number is higher, and "%10" becomes
// T1 followed by "0".
QString Preenche_Frase(const QString &Frase, const QString &T1 = {}, const QString &T2 = {},
                       const QString &T3 = {}, const QString &T4 = {}, const QString &T5 = {},
                       const QString &T6 = {}, const QString &T7 = {});

// Items each introduced by '&' ("& a& b& c") become an enumeration: the first
// '&' goes; when Quantidade > 1 the last one becomes " e" and the others ','
// (" a, b e c"). With Quantidade 1 or less any further '&' stays.
QString Gerencia_Separadores_de_Uma_Frase(const QString &Frase, int Quantidade);

// Itens and Tipos are parallel '&'-separated lists (line breaks also
// separate, blanks before an entry are skipped, empty entries dropped, a part
// in quotes is kept whole with its quotes). Groups the items by kind, kinds in
// the order they first appear: kinds A, B, A with items x, y, z give
// " A ( x e z) e B ( y)".
QString GerenciaLesoesFocaisSimilares(const QString &Itens, const QString &Tipos);

// Upper-cases (accents included) the text between the first "$*" and the
// first "*$" and puts it in place of every "$**$" once the markers close on
// it; then the same for "&*" and "*&". A pair with a marker missing, or with
// the end before the start, is left as it is.
QString Uppercase_da_Conclusao_Inteira(const QString &S);

// "zero" to "dez" for 0 to 10; the empty text for anything else.
QString NumeroPorExtenso(int N);

// Clears Strings and fills it with the items of Text, like a delimited list
// with '"' as quote: with StrictDelimiter the items are exactly the parts
// between delimiters; without it, blanks and control characters around the
// items are skipped and one inside an item also ends it. Two delimiters in a
// row give an empty item, and so does a delimiter at the very end. An item
// that begins with '"' runs to the closing quote ("" stands for one quote),
// delimiters inside it kept.
void Divide_String(QChar Delimiter, const QString &Text, QStringList &Strings, bool StrictDelimiter);

// The 0-based position of Nome in the '*'-separated paragraph order; the last
// position when it is not there; 0 for an empty order.
int Ordem_do_Paragrafo(const QString &Nome, const QString &Ordem);

// True when the two '*'-separated orders hold the same names, in any order,
// each as many times.
bool Ordem_de_Paragrafos_do_Laudo_eh_Valida(const QString &A, const QString &B);

// S without one final '.' (only when it is the very last character).
QString Remove_Ponto_do_Final(const QString &S);

// S without blanks and control characters at both ends, its first character
// upper-cased when it is 'a' to 'z'.
QString Capitalize(const QString &S);
