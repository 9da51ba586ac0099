#pragma once

#include <QDate>
#include <QString>

// The date variables a header template, a footer or a report may hold; the
// hand-off fills them with today's date. The long name comes first: the
// short one is its prefix.
inline const QString Variavel_Data_Por_Extenso = QStringLiteral("%data_automatica_por_extenso");
inline const QString Variavel_Data = QStringLiteral("%data_automatica");

// "05 de março de 2024": two-digit day, the month's name in Portuguese,
// four-digit year.
QString Data_Por_Extenso(const QDate &data);
// "05/03/2024".
QString Data_Automatica(const QDate &data);
