/*
 * Creates the single shared notifier on the first call to instancia().
 */
#include "Principal/AvisoDeConfiguracoesLidas.h"

AvisoDeConfiguracoesLidas &AvisoDeConfiguracoesLidas::instancia() {
    static AvisoDeConfiguracoesLidas aviso;
    return aviso;
}
