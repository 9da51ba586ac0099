#pragma once

// Makes the report assembly show its notices (the signature without a
// physician) in an information dialog, and tells the physician when the
// phrase bank had to be rebuilt with the defaults (a warning shown once the
// event loop runs, so that it stands over the main window). Called once at
// start-up.
void Registra_Avisos_do_Laudo();

class QString;
// The warning of a phrase bank rebuilt with the defaults: what was wrong and
// where the old file was kept.
QString Aviso_de_Banco_de_Frases_Refeito(const QString &problema, const QString &copia);
