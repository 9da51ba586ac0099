#pragma once

#include <QString>
#include <QStringList>

// The item lists of the breast ultrasound findings form's combo boxes. Where
// a list depends on a setting, the setting's text picks it; the first item of
// each list is the text a change of list puts into its box. The generators use
// them to recognise the items the form offers.

// True when the topography setting ("ReferirTopografiaUS_de_Mamas") lists
// clock hours: exactly "horas" or "quadrantes+horas".
bool Topografia_em_Horas(const QString &topografia);

// The site lists of the focal lesions: nine quadrant texts, or the twelve
// clock hours and the retroareolar region; Locais_Mamas picks by the setting.
const QStringList &Locais_em_Quadrantes_Mamas();
const QStringList &Locais_em_Horas_Mamas();
const QStringList &Locais_Mamas(const QString &topografia);

// The solid-nodule vocabulary, classic or BI-RADS (`birads`: the setting
// "UsarTerminologiaBIRADS" is exactly "true"); singular for one nodule,
// plural for the multiple nodules.
const QStringList &Ecogenicidades_de_Nodulo(bool birads);
const QStringList &Ecogenicidades_de_Nodulos(bool birads);
const QStringList &Contornos_de_Nodulo(bool birads);
const QStringList &Contornos_de_Nodulos(bool birads);
const QStringList &Orientacoes_de_Nodulo(bool birads);

// Lists that no setting changes.
const QStringList &Lados_da_Mama();              // "direita", "esquerda"
const QStringList &Lados_da_Quadrantectomia();   // ... and "bilateral"
const QStringList &Lados_do_Implante();          // "à direita", "à esquerda", "bilateralmente"
const QStringList &Lados_dos_Multiplos_Cistos(); // "bilaterais", "na mama direita", "na mama esquerda"
const QStringList &Tipos_de_Implante();          // "retroglandular", "retromuscular"
const QStringList &Conteudos_de_Cisto();         // "anecogênico", "hipoecogênico"
const QStringList &Efeitos_Acusticos();          // "atenuação", "reforço"
const QStringList &Categorias_BIRADS();          // "não citar", "1" to "6", "0"
