// The settings forms' core includes no widget of its own layer or below.
#include "Configuracoes/ui/FormConfigGerais.h"
#include "Principal/Configuracoes.h"
