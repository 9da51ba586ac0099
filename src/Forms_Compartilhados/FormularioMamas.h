#pragma once

#include "Forms_Compartilhados/AchadosMamas.h"
#include "Forms_Compartilhados/DeclaracaoDoFormulario.h"

// The breast ultrasound findings form (TFormMamas) as data: its panels and
// every control, with the field of AchadosMamas each one fills.
const DeclaracaoDoFormulario<AchadosMamas> &Formulario_Mamas();

// The marks the form's rules look for in the rows.
enum RegraDoFormularioMamas : unsigned {
    ExcluiNormal = 1u << 0,      // checking it unchecks "Mamas normais"
    ApagadoPeloNormal = 1u << 1, // "Mamas normais" unchecks it
    MarcadoPeloNormal = 1u << 2, // "Mamas normais" checks it
    CistoDescrito = 1u << 3,     // a described cyst: enables the cyst comparisons
    NoduloDescrito = 1u << 4,    // a described nodule: enables the nodule comparisons
    ComparaCisto = 1u << 5,      // a comparison of the described cysts
    ComparaNodulo = 1u << 6,     // a comparison of the described nodules
    Implante = 1u << 7,          // an implant finding: enables "citar tipo:"
    ImplanteAnormal = 1u << 8,   // excludes "implantes sem anormalidades"
    SegundaMedida = 1u << 9,     // shown only while cysts take two measures
    LocalDaLesao = 1u << 10,     // a location box: its list follows the topography setting
    Vocabulario = 1u << 11,      // a nodule box whose list follows the BI-RADS setting
};
