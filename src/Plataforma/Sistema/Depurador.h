#pragma once

namespace Plataforma {

// True while a debugger (any tracer) is attached to this process.
bool executandoSobDepurador();

} // namespace Plataforma
