#pragma once

// The desktop program from its start to its end: the process set-up, the
// single instance, the main window's start-up and the event loop. Returns
// the process's exit code.
int Executa_Solvan_ZA(int argc, char *argv[]);
