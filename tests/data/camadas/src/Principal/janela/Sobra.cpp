// A file left in the main window's old folder, which no library builds.
#include "Principal/Configuracoes.h"
