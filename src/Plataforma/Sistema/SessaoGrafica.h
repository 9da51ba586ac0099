#pragma once

#include <QString>

#include <functional>

namespace Plataforma {

// Whether a graphical program can open its windows here: there is a display
// to draw on (an X server named by DISPLAY, a Wayland compositor named by
// WAYLAND_DISPLAY), or QT_QPA_PLATFORM names a platform that needs none
// (offscreen, a frame buffer, VNC). Qt itself, lacking both, aborts the
// process; this tells it beforehand. `variavel` reads the environment.
bool haSessaoGrafica(const std::function<QString(const char *nome)> &variavel);
bool haSessaoGrafica();

} // namespace Plataforma
