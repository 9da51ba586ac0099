#include "Principal/EstadoDoPrograma.h"

bool Modo_Plugin = false;
bool Sem_Splash = false;
bool Exibir_Ajuda_da_Linha_de_Comando = false;
bool Modo_de_Teste = false;
int Repeticoes_do_Teste = 0;
bool Assistente_Inicial_Exibido = false;
bool Configuracoes_Centralizadas_Aplicadas = false;
bool Laudo_Devolvido_ao_RIS = false;
bool Configuracoes_US_Mamas_ja_foram_aplicadas = false;
bool Configuracoes_Mamografia_ja_foram_aplicadas = false;
