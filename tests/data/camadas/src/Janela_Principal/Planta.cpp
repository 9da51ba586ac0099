// The main window composes the program: it may use every layer below it.
#include "Banco_de_Frases/BancoDeFrases.h"
#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Configuracoes/ui/FormConfigGerais.h"
#include "Forms_Compartilhados/AchadosMamas.h"
#include "Forms_Compartilhados/ui/FormMamas.h"
#include "Janela_Principal/FormPrincipal.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/ui/FormSplashScreen.h"

#include <QtWidgets/QWidget>
