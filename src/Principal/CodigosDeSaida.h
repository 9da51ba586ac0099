#pragma once

// The exit codes of the desktop program, so that whoever started it (the
// RIS above all) can tell how it ended.
namespace CodigoDeSaida {

// Ended by the user; in plug-in mode, with the report returned to the RIS.
inline constexpr int Normal = 0;
// An error stopped the start-up (among them a configuration folder that is
// missing or that this user cannot write).
inline constexpr int ErroNaInicializacao = 1;
// Another instance of the program is running for this user: this one did
// not start.
inline constexpr int OutraInstancia = 2;
// Plug-in mode: the program ended without returning the report (it was kept
// among the report backups).
inline constexpr int LaudoNaoDevolvido = 3;
// The test mode ("-TESTMODE") ran, and a step of it failed (its log says
// which).
inline constexpr int FalhaNoModoDeTeste = 4;
// There is no graphical session to show the program's windows in (no
// display): it did not start, and said so on its standard error.
inline constexpr int SemSessaoGrafica = 5;
// The session or the system ended the program (SIGTERM, SIGINT), as shells
// report a process ended by SIGTERM.
inline constexpr int EncerradoPeloSistema = 128 + 15;

} // namespace CodigoDeSaida
