#pragma once

// A short normal breast ultrasound report assembled in the accumulator as a
// generator would, for the tests that hand a report off.

#include "Principal/AcumuladorRTF.h"

inline void Monta_Laudo_de_Exemplo() {
    Insere_Parametros_Iniciais_do_Texto();
    Insere_Parametros_Iniciais_do_Texto_do_Titulo();
    rtf_string += QStringLiteral("\\qc\\b ULTRASSONOGRAFIA DAS MAMAS\\b0\\par\\pard ");
    Insere_Parametros_Iniciais_do_Texto_do_Laudo();
    Limpa_a_Array_RTF_String();
    array_rtf_string[0] +=
        QStringLiteral("\\par\\par Exame realizado com transdutor linear de alta frequência.");
    array_rtf_string[1] +=
        QStringLiteral("\\par\\par Pele e tecido subcutâneo de aspecto habitual. Parênquima mamário "
                       "fibroglandular de distribuição habitual, sem distorções arquiteturais.");
    array_rtf_string[2] += QStringLiteral(
        "\\par\\par Ausência de nódulos sólidos ou císticos. Regiões axilares sem linfonodomegalias.");
    Gera_RTF_String_a_partir_do_Array_RTF_STring();
    Gera_Custom_Conclusao();
    rtf_string += QStringLiteral("\\par\\par Exame ultrassonográfico das mamas sem alterações (BI-RADS 1).");
}
