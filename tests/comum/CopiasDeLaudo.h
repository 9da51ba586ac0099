#pragma once

#include <QString>
#include <QStringList>

// The plain text of every report copy among the backups of the
// configuration folder `pasta` (Backup/<day>/*.RTF), in path order; empty
// when there is none. A copy our reader cannot read fails the test.
QStringList Textos_das_Copias_de_Laudo(const QString &pasta);
