// Principal's widgets lie below the exam forms, the settings forms and the
// main window too.
#include "Configuracoes/ui/FormConfigGerais.h"
#include "Forms_Compartilhados/ui/FormMamas.h"
#include "Janela_Principal/FormPrincipal.h"
#include "Principal/Configuracoes.h"
#include "Principal/ui/FormSplashScreen.h"

#include <QtWidgets/QWidget>
