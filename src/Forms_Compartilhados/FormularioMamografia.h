#pragma once

#include "Forms_Compartilhados/AchadosMamografia.h"
#include "Forms_Compartilhados/DeclaracaoDoFormulario.h"

// The mammography findings form (TFormMamografia) as data: its panels and
// every control, with the field of AchadosMamografia each one fills.
const DeclaracaoDoFormulario<AchadosMamografia> &Formulario_Mamografia();

// The marks the form's rules look for in the rows.
enum RegraDoFormularioMamografia : unsigned {
    Recomendacao = 1u << 0,            // a recommendation: excludes "nenhuma"
    ControleDeSeguimento = 1u << 1,    // the follow-up controls exclude each other
    EstudoDaLesao = 1u << 2,           // the cytology and histology exclude each other
    Correlacao = 1u << 3,              // a correlation with the ultrasound
    ObservacaoPersonalizada = 1u << 4, // shows a custom observation of the phrase bank
};
