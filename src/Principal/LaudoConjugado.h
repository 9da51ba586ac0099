#pragma once

#include <QString>

// The combined report of a mammography and a breast ultrasound exam. While
// the mammography form's switch "Conjugar mamografia com ultrassonografia de
// mamas" is on, the breast ultrasound report stores its body (no title, no
// conclusion) in Laudo_US_Mamas_Armazenado (AcumuladorRTF.h) instead of going
// to the editor, and the mammography report includes that body. Main thread
// only.

// The switch: "true" or "false" ("false" at start), written by the
// mammography form whenever its check box changes.
extern QString Conjugar_Mamografia_Ativo;

// Whether the switch is on (exactly "true").
bool Laudo_Conjugado_Ativo();

// The exam tabs of the main window, in the order they are created: each
// generator sends the user to the other exam's tab.
inline constexpr int Aba_da_Mamografia = 0;
inline constexpr int Aba_do_US_de_Mamas = 1;
