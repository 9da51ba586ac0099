#pragma once

#include <QString>

// The description shared by several solid nodules, said once in the plural
// in the heading of the nodule lists. Plain text in, plain text out (not
// RTF).
//
// An item of the form's own lists takes its plural from the form's plural
// list (the one the multiple nodules use): "anecogênico" gives
// "anecogênicos", "irregular, espiculado" "irregulares, espiculados",
// "hipoecogênico com área hiperecogênica central" "hipoecogênicos com área
// hiperecogênica central", "de contornos irregulares" stays. A text the
// physician typed goes through the plural rules (Regras_de_Plural_de_Nodulos).

// The plural of an echogenicity of one nodule (the singular text the form
// shows), feminine ("gênicas") when nodules are called "imagens nodulares".
QString Ecogenicidade_de_Nodulos_no_Plural(const QString &ecogenicidade);

// The plural of a contour of one nodule.
QString Contornos_de_Nodulos_no_Plural(const QString &contornos);

// The orientation in the plural clause: an item of the form agrees with
// "orientação" and stays as it is.
QString Orientacao_de_Nodulos_no_Plural(const QString &orientacao);

// The substring rules for typed text, in their order, each replacing every
// occurrence with letter case of 'a' to 'z' ignored: "nódulo" and "imagem
// nodular" go, "sólido" becomes "sólidos", "hipoecogênica" "hipoecogênicas",
// "oval" "ovais", "irregular" "irregulares" and so on. A word that already
// ends in the plural a rule adds keeps its ending ("irregulares",
// "hiperecogênicas" stay as typed).
QString Regras_de_Plural_de_Nodulos(const QString &texto);
