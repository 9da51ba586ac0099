#pragma once

#include <QString>

// Opens a web address (http, https, ftp) or a file path in the user's
// default browser or viewer, handing it over as one argument, never through
// a shell. Other kinds of address are refused, since a browser was asked for.
// True when the desktop accepted it.
bool Abre_com_Internet_Explorer(const QString &URL);
