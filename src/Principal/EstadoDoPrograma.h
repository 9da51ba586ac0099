#pragma once

// Process-wide state of the main window, all false (0) at start. The command
// line, the start-up, the central configuration and the exam forms set them;
// everything else only reads them. Main thread only.

extern bool Modo_Plugin;                           // "plugin" switch: the program runs as a RIS plug-in
extern bool Sem_Splash;                            // "nosplash" or "plugin": no splash screen
extern bool Exibir_Ajuda_da_Linha_de_Comando;      // the "help" switch was given
extern bool Modo_de_Teste;                         // "-TESTMODE" or "-TESTMODE2"
extern int Repeticoes_do_Teste;                    // the number after "-TESTMODE:"
extern bool Assistente_Inicial_Exibido;            // the first-run wizard has been shown in this run
extern bool Configuracoes_Centralizadas_Aplicadas; // the central configuration ran in this run
extern bool Laudo_Devolvido_ao_RIS;                // the report has been returned to the RIS

// Whether each exam form has applied the current settings. Every reading of
// the settings (Le_Configuracoes_do_Arquivo_INI) clears both; the exam forms
// apply the settings at once on that reading's notice, and whenever they
// paint or make a report with their flag clear, and set it again.
extern bool Configuracoes_US_Mamas_ja_foram_aplicadas;
extern bool Configuracoes_Mamografia_ja_foram_aplicadas;
