/*
 * Writes a date as text for a report, in full or short; the month's name comes from a fixed
 * Brazilian locale, whatever the system's language.
 */
#include "Principal/DatasDoLaudo.h"

#include "Norv_RotinasGerais/Numeros.h"

#include <QLocale>

QString Data_Por_Extenso(const QDate &data) {
    const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
    return data.toString(QStringLiteral("dd")) + QStringLiteral(" de ") +
           portugues.monthName(data.month(), QLocale::LongFormat) + QStringLiteral(" de ") +
           data.toString(QStringLiteral("yyyy"));
}

QString Data_Automatica(const QDate &data) {
    return DateToStr(data);
}
