#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <stdexcept>

// A text that is not a number where one was required.
class ErroDeConversao : public std::runtime_error {
public:
    explicit ErroDeConversao(const QString &mensagem) : std::runtime_error(mensagem.toStdString()) {}
};

// The process-wide formats every date and number of the reports and settings
// files uses, whatever the machine's locale.
struct Formatacao_Local {
    QChar separadorDeData = QLatin1Char('/');
    QChar separadorDecimal = QLatin1Char(',');
    QChar separadorDeMilhar = QLatin1Char('.');
    QChar separadorDeHora = QLatin1Char(':');
    QString formatoDeDataCurta = QStringLiteral("dd/mm/yyyy");
};

// Fixes the five process-wide formats (idempotent) and makes Brazilian
// Portuguese the default locale of the widgets.
void Define_Formatacao_Local();
const Formatacao_Local &Formatacao();

// Date in the short date format: "dd/mm/yyyy".
QString DateToStr(const QDate &data);

// `valor` with exactly `casas` decimals, decimal comma and "." between
// thousands; halves round away from zero on the decimal value ("1,25" -> "1,3").
QString Formata_Decimal(double valor, int casas);

// Reads a number written with ',' or '.' as decimal separator: the last of
// them in the text is the separator, the other kind is dropped.
// Throws ErroDeConversao for anything that is no number.
double StrToFloat_Universal(const QString &texto);
std::optional<double> Tenta_StrToFloat_Universal(const QString &texto);

// Guard before StrToFloat_Universal: digits, '.' and ',' only.
bool StringRepresentaUmNumero(const QString &texto);

// True for a non-empty text of the digits '0' to '9' only.
bool StringContemApenasNumeros(const QString &texto);

// 1 when V1 is newer, 2 when V2 is newer, 0 when equal or unreadable.
int Compara_Numeros_de_Versao(const QString &v1, const QString &v2);
