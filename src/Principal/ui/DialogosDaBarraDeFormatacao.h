#pragma once

namespace Plataforma {
class BarraDeFormatacao;
}

// Gives a formatting toolbar the program's own dialogs: the picture file
// (pictures of the usual kinds), the text colour ("Solvan - Cor da fonte")
// and the error message of a picture that cannot be inserted.
void Define_Dialogos_da_Barra(Plataforma::BarraDeFormatacao &barra);
