/*
 * Passes the command line on and returns the resulting exit code.
 */
#include "Janela_Principal/Programa.h"

int main(int argc, char *argv[]) {
    return Executa_Solvan_ZA(argc, argv);
}
