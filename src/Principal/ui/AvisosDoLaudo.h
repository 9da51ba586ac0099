#pragma once

// Makes the report assembly show its notices (the signature without a
// physician) in an information dialog. Called once at start-up.
void Registra_Avisos_do_Laudo();
