/*
 * Rewrites Portuguese text for upper case, file names, URLs and HTML. Two kinds of step do the
 * work: loops that change only ASCII characters, and aplica, which walks a table of single
 * characters and their replacements. The public functions chain these steps, and the order of the
 * chain decides what becomes of accented letters. The tables are constants and nothing is kept
 * between calls.
 */
#include "Norv_RotinasGerais/ConversoesDeTexto.h"

#include <algorithm>
#include <span>

namespace {

// `de` is one UTF-16 unit, so a character beyond U+FFFF cannot be a source; `para` ends at its
// NUL, which is how aplica finds its length.
struct Troca {
    char16_t de;
    const char16_t *para;
};

// Holds no plain letters: 'a' to 'z' have been dealt with before this table is applied.
constexpr Troca Maiusculas[] = {
    {u'á', u"Á"}, {u'à', u"À"}, {u'â', u"Â"}, {u'ã', u"Ã"}, {u'é', u"É"}, {u'ê', u"Ê"},
    {u'í', u"Í"}, {u'ó', u"Ó"}, {u'õ', u"Õ"}, {u'ô', u"Ô"}, {u'ú', u"Ú"}, {u'ç', u"Ç"},
};

// Letter case is kept, and a letter with no row here passes unchanged, into file names too.
constexpr Troca SemAcentos[] = {
    {u'á', u"a"}, {u'à', u"a"}, {u'â', u"a"}, {u'ä', u"a"}, {u'ã', u"a"}, {u'é', u"e"}, {u'ê', u"e"},
    {u'è', u"e"}, {u'í', u"i"}, {u'ì', u"i"}, {u'î', u"i"}, {u'ï', u"i"}, {u'ö', u"o"}, {u'ó', u"o"},
    {u'õ', u"o"}, {u'ô', u"o"}, {u'ò', u"o"}, {u'ú', u"u"}, {u'ç', u"c"}, {u'ñ', u"n"}, {u'Á', u"A"},
    {u'À', u"A"}, {u'Â', u"A"}, {u'Ã', u"A"}, {u'É', u"E"}, {u'Ê', u"E"}, {u'È', u"E"}, {u'Í', u"I"},
    {u'Ï', u"I"}, {u'Ì', u"I"}, {u'Î', u"I"}, {u'Ó', u"O"}, {u'Õ', u"O"}, {u'Ô', u"O"}, {u'Ò', u"O"},
    {u'Ú', u"U"}, {u'Ç', u"C"}, {u'Ñ', u"N"},
};

// The lower-case column first, then the upper-case one.
constexpr Troca CodigosDeUrl[] = {
    {u'á', u"%E1"}, {u'à', u"%E0"}, {u'ã', u"%E3"}, {u'â', u"%E2"}, {u'é', u"%E9"}, {u'ê', u"%EA"},
    {u'í', u"%ED"}, {u'ó', u"%F3"}, {u'õ', u"%F5"}, {u'ô', u"%F4"}, {u'ú', u"%FA"}, {u'ç', u"%E7"},
    {u'Á', u"%C1"}, {u'À', u"%C0"}, {u'Â', u"%C2"}, {u'Ã', u"%C3"}, {u'É', u"%C9"}, {u'Ê', u"%CA"},
    {u'Í', u"%CD"}, {u'Ó', u"%D3"}, {u'Ô', u"%D4"}, {u'Õ', u"%D5"}, {u'Ú', u"%DA"}, {u'Ç', u"%C7"},
};

// The lower-case column, the upper-case column, then the symbols.
constexpr Troca EntidadesHtml[] = {
    {u'á', u"&aacute;"}, {u'é', u"&eacute;"}, {u'í', u"&iacute;"}, {u'ó', u"&oacute;"}, {u'ú', u"&uacute;"},
    {u'ã', u"&atilde;"}, {u'õ', u"&otilde;"}, {u'à', u"&agrave;"}, {u'â', u"&acirc;"},  {u'ô', u"&ocirc;"},
    {u'ê', u"&ecirc;"},  {u'ç', u"&ccedil;"}, {u'Á', u"&Aacute;"}, {u'É', u"&Eacute;"}, {u'Í', u"&Iacute;"},
    {u'Ó', u"&Oacute;"}, {u'Ú', u"&Uacute;"}, {u'Ã', u"&Atilde;"}, {u'Õ', u"&Otilde;"}, {u'À', u"&Agrave;"},
    {u'Â', u"&Acirc;"},  {u'Ô', u"&Ocirc;"},  {u'Ê', u"&Ecirc;"},  {u'Ç', u"&Ccedil;"}, {u'®', u"&reg;"},
    {u'ª', u"&ordf;"},   {u'©', u"&copy;"},   {u'²', u"&sup2;"},   {u'³', u"&sup3;"},   {u'–', u"&ndash;"},
    {u'º', u"&ordm;"},   {u'ß', u"&szlig;"},
};

bool soAscii(const QString &texto) {
    return std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// No replacement contains a character that its own table replaces, so the order of the rows does
// not matter. A new row must keep to that, and its `de` must lie beyond ASCII, or the shortcut
// would pass it over in plain texts.
QString aplica(QString texto, std::span<const Troca> tabela) {
    if (soAscii(texto))
        return texto; // every step replaces a character beyond ASCII
    for (const Troca &troca : tabela)
        texto.replace(QChar(troca.de), QString::fromUtf16(troca.para));
    return texto;
}

// The callers trim before this step, so a blank that a removal leaves at an end stays: "? a" gives
// " a", or "_a" with `substituirBrancos`. Only U+0020 is replaced.
QString semCaracteresProibidosEmNomes(QString texto, bool substituirBrancos) {
    for (const QChar c : {u'\\', u'/', u':', u'*', u'?', u'"', u'<', u'>', u'|'})
        texto.remove(c);
    if (substituirBrancos)
        texto.replace(QLatin1Char(' '), QLatin1Char('_'));
    return texto;
}

} // namespace

QString UpperCase_Ascii(const QString &texto) {
    QString resultado = texto;
    for (QChar &c : resultado)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - (u'a' - u'A'));
    return resultado;
}

QString LowerCase_Ascii(const QString &texto) {
    QString resultado = texto;
    for (QChar &c : resultado)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + (u'a' - u'A'));
    return resultado;
}

// The second loop stops at `inicio`, so a text of blanks alone ends with equal indexes and gives
// the empty text. For "  ab " they end at 2 and 4.
QString Remove_Brancos_das_Pontas(const QString &texto) {
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= u' ')
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= u' ')
        --fim;
    return texto.mid(inicio, fim - inicio);
}

QString UpperCase_com_Suporte_a_Acentos(const QString &texto) {
    // "ação" is "AçãO" after the ASCII pass and "AÇÃO" after the table.
    return aplica(UpperCase_Ascii(texto), Maiusculas);
}

QString RemoveCaracteresAcentuados(const QString &texto) {
    return aplica(texto, SemAcentos);
}

QString UpperCase_Compativel_com_Nome_de_Arquivo(const QString &texto, bool substituirBrancos) {
    // Runs from the inside out: " José? " becomes " JOSé? ", "JOSé?", "JOSe?" and then "JOSe".
    // With the accents removed first it would be "JOSE".
    const QString semAcentos = RemoveCaracteresAcentuados(Remove_Brancos_das_Pontas(UpperCase_Ascii(texto)));
    return semCaracteresProibidosEmNomes(semAcentos, substituirBrancos);
}

QString Compatibilizar_com_Nome_de_Arquivo(const QString &texto, bool substituirBrancos) {
    return semCaracteresProibidosEmNomes(Remove_Brancos_das_Pontas(RemoveCaracteresAcentuados(texto)),
                                         substituirBrancos);
}

// '%' has no row in the table, so codes already in the text are not encoded twice.
QString Converte_Acentos_para_URL_Encoding(const QString &texto) {
    return aplica(texto, CodigosDeUrl);
}

QString Converte_HTML_ASCII_para_HTML_UNICODE(const QString &texto) {
    return aplica(texto, EntidadesHtml);
}
