// The exam forms use Principal's widgets, neither the settings forms beside
// them nor the main window above them.
#include "Configuracoes/ui/FormConfigGerais.h"
#include "Janela_Principal/FormPrincipal.h"
#include "Principal/ui/FormSplashScreen.h"
