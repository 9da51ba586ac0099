#include "Forms_Compartilhados/CistosMamas.h"

#include "Forms_Compartilhados/LaudoMamasEmCurso.h"

// The cyst sentences and items arrive with the task that builds them; until
// then the report describes no cyst.
void Descreve_Cistos(LaudoMamasEmCurso &) {}
void Conclui_Cistos(LaudoMamasEmCurso &) {}
