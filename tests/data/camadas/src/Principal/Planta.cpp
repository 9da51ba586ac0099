// Principal lies below the exam forms, the settings forms and the main window:
// it may use the phrase bank and what lies below it, and no widget.
#include "Banco_de_Frases/BancoDeFrases.h"
#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Configuracoes/ui/FormConfigGerais.h"
#include "Forms_Compartilhados/AchadosMamas.h"
#include "Forms_Compartilhados/ui/FormMamas.h"
#include "Janela_Principal/FormPrincipal.h"
#include "Principal/Configuracoes.h"
#include "Principal/ui/FormSplashScreen.h"

#include <QString>
#include <QtWidgets/QWidget>
