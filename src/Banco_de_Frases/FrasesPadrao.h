#pragma once

#include <QStringView>

#include <span>

// The sections of the phrase bank file, in the order the file is written.
inline constexpr QStringView Secao_Frases_Gerais = u"Frases_Gerais";
inline constexpr QStringView Secao_Frases_Mamas = u"Frases_Mamas";
inline constexpr QStringView Secao_Frases_Mamografia = u"Frases_Mamografia";
inline constexpr QStringView Secao_Frases_do_Usuario = u"Frases_do_Usuario";

// One phrase of the bank: where it is stored and the built-in text it gets
// when it is missing or marked undefined. An empty text is stored as "§".
struct FrasePadrao {
    QStringView secao;
    QStringView chave;
    QStringView texto;
};

// Every phrase of the bank (the user's shortcuts apart), sections and keys in
// the order the file is written: "Frases_Gerais", "Frases_Mamas",
// "Frases_Mamografia". Key names are part of the file format, underscores
// and spelling included.
std::span<const FrasePadrao> Frases_Padrao();
