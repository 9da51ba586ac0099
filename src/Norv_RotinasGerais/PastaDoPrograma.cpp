#include "Norv_RotinasGerais/PastaDoPrograma.h"

#include <QCoreApplication>

QString Pasta_do_Programa() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}
