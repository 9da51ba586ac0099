#pragma once

#include <QByteArray>
#include <QString>

// The report RTF leaves the program in 7 bits. While a report is built and
// adjusted (the accumulator, the phrase bank texts, the generators, the text
// adjustments, the stored breast ultrasound body) it stays Unicode text, so
// that every step matches and upper-cases accented words as they are written
// ("anecogênico", "CONCLUSÃO", "cm³"). The hand-off to the editor and the
// clipboard converts it once, here: every character beyond ASCII becomes
// \'xx when Windows-1252 has it (the prolog declares \ansicpg1252) and
// \uN? otherwise (N the signed 16-bit code unit; the prolog's \uc1 makes "?"
// the one fallback character; a character beyond U+FFFF gives one \uN? per
// code unit). ASCII, control words and RTF escapes already in the text pass
// unchanged.
QByteArray RTF_em_7_Bits(const QString &rtf);
