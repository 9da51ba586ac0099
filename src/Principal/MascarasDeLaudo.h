#pragma once

// Makes sure the report templates folder "Mascaras" of the configuration
// folder exists: creates it when no entry of that name (in any letter case)
// is there. A failure is ignored; nothing is logged.
void Carrega_Mascaras_de_Laudo_do_Usuario();
