#pragma once

#include <QString>

// Fixed conversions of Portuguese text. Each is a chain of replace-all steps
// applied in a fixed order, letter case counting, each step working on the
// result of the one before.

// 'a' to 'z' become upper case, then the accented letters of Portuguese
// ("conclusão" -> "CONCLUSÃO"); other letters ("ü", "è", "ñ") stay as they are.
QString UpperCase_com_Suporte_a_Acentos(const QString &texto);

// The accented letters of the table become plain letters ("ação" -> "acao");
// "ü", "ù", "Ä", "Ü" and everything else stay.
QString RemoveCaracteresAcentuados(const QString &texto);

// 'a' to 'z' upper-cased, blanks and control characters trimmed, accents
// removed (so an accented lower-case letter ends lower case: "José" ->
// "JOSe"), \ / : * ? " < > | removed, and with `substituirBrancos` every blank
// becomes "_".
QString UpperCase_Compativel_com_Nome_de_Arquivo(const QString &texto, bool substituirBrancos);

// The same keeping the letter case: accents removed, then trimmed, then the
// characters above removed and the blanks replaced.
QString Compatibilizar_com_Nome_de_Arquivo(const QString &texto, bool substituirBrancos);

// The accented letters of Portuguese as their ISO 8859-1 percent codes ("á" ->
// "%E1"); nothing else is encoded.
QString Converte_Acentos_para_URL_Encoding(const QString &texto);

// The accented letters and a few symbols as HTML named entities ("Ç" ->
// "&Ccedil;"). The text is HTML already: '&', '<' and '>' are left alone.
QString Converte_HTML_ASCII_para_HTML_UNICODE(const QString &texto);

// Only 'a' to 'z' (or 'A' to 'Z') change: the letter-case folding of
// settings, markers and findings texts.
QString UpperCase_Ascii(const QString &texto);
QString LowerCase_Ascii(const QString &texto);

// Without the blanks and control characters (up to U+0020) at both ends.
QString Remove_Brancos_das_Pontas(const QString &texto);
