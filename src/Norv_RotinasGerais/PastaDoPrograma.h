#pragma once

#include <QString>

// The folder of the running executable, ending with "/": the files the
// program ships (the default header template mod_cab_novo.DAT, help,
// pictures) are read from here, whatever the current folder is.
QString Pasta_do_Programa();
