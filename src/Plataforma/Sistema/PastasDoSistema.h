#pragma once

#include <QString>

namespace Plataforma {

// The special folders the system uses, named after their role rather than
// after any one platform's numbering.
enum class PastaEspecial {
    AreaDeTrabalho,           // the user's desktop
    DadosComunsDeAplicativos, // shared application data ("/var/lib")
    ArquivosDeProgramas,      // where programs are installed ("/opt")
    DocumentosPublicos,       // default folder for saved reports
};

// Absolute path without a trailing "/", or empty when it cannot be found.
// NORV_ZA_PROGRAM_FILES_DIR replaces the program folder (tests, packaging).
QString caminhoDaPastaEspecial(PastaEspecial pasta);

// Login name of the effective user, or empty when the system cannot tell.
QString nomeDoUsuario();

// Milliseconds since the system started, wrapping like a 32-bit tick counter.
quint32 contadorDeMilissegundos();

} // namespace Plataforma
