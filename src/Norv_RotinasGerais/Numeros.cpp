/*
 * Turns numbers, dates and version texts into values and back with fixed Brazilian formats,
 * whatever the machine's locale. Reading goes through converte, which the throwing and the
 * optional variant share, so both accept exactly the same texts. Writing goes through
 * arredondaDecimal, which rounds decimal digits as text and so avoids binary rounding errors. The
 * separators come from one constant object, so none of this depends on Define_Formatacao_Local
 * having run.
 */
#include "Norv_RotinasGerais/Numeros.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>

namespace {

const Formatacao_Local formatacaoFixa;

// ASCII digits only: QChar::isDigit would also accept digits of other scripts, which
// std::from_chars cannot read.
bool ehDigito(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool ehBrancoOuControle(QChar c) {
    return c.unicode() <= 0x20;
}

// Strips every character up to U+0020, control characters included; a no-break space stays, unlike
// with QString::trimmed.
QString semBrancosNasPontas(const QString &texto) {
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && ehBrancoOuControle(texto.at(inicio)))
        ++inicio;
    while (fim > inicio && ehBrancoOuControle(texto.at(fim - 1)))
        --fim;
    return texto.mid(inicio, fim - inicio);
}

// Rounds the decimal digits of `digitos` (no sign, optional '.') to `casas`
// decimals, halves away from zero.
QString arredondaDecimal(const QString &digitos, int casas) {
    QString inteira = digitos.section(QLatin1Char('.'), 0, 0);
    QString fracao = digitos.section(QLatin1Char('.'), 1);
    if (inteira.isEmpty())
        inteira = QStringLiteral("0");
    // The first dropped digit alone decides, as the text is the exact decimal value and halves go
    // up.
    bool sobe = fracao.size() > casas && fracao.at(casas) >= QLatin1Char('5');
    fracao = fracao.left(casas).leftJustified(casas, QLatin1Char('0'));
    QString todos = inteira + fracao;
    if (sobe) {
        qsizetype i = todos.size() - 1;
        while (i >= 0 && todos.at(i) == QLatin1Char('9')) {
            todos[i] = QLatin1Char('0');
            --i;
        }
        // Every digit was a 9, so the number grows by one digit; the decimals are therefore
        // counted from the right below.
        if (i < 0)
            todos.prepend(QLatin1Char('1'));
        else
            todos[i] = QChar(todos.at(i).unicode() + 1);
    }
    inteira = todos.left(todos.size() - casas);
    fracao = todos.right(casas);
    return casas > 0 ? inteira + QLatin1Char('.') + fracao : inteira;
}

// "1.234,56" reads as 1234.56, but "1.234" reads as 1.234, since a lone point is taken as the
// decimal separator. In "1,234,567" every comma becomes a point, and the second point makes the
// text unreadable.
std::optional<double> converte(const QString &texto) {
    if (texto.isEmpty() || texto.size() > 255)
        return std::nullopt;
    QChar separador;
    for (qsizetype i = texto.size() - 1; i >= 0; --i)
        if (texto.at(i) == QLatin1Char('.') || texto.at(i) == QLatin1Char(',')) {
            separador = texto.at(i);
            break;
        }
    QString limpo = texto;
    if (!separador.isNull()) {
        limpo.remove(separador == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.'));
        limpo.replace(separador, QLatin1Char('.'));
    }
    limpo = limpo.trimmed();
    // [sign] digits [. digits], with at least one digit.
    qsizetype i = 0;
    QString numero;
    if (i < limpo.size() && (limpo.at(i) == QLatin1Char('+') || limpo.at(i) == QLatin1Char('-')))
        numero += limpo.at(i++);
    int digitos = 0;
    bool ponto = false;
    for (; i < limpo.size(); ++i) {
        const QChar c = limpo.at(i);
        if (ehDigito(c)) {
            ++digitos;
        } else if (c == QLatin1Char('.') && !ponto) {
            ponto = true;
        } else {
            return std::nullopt;
        }
        numero += c;
    }
    if (digitos == 0)
        return std::nullopt;
    const QByteArray ascii = numero.toLatin1();
    double valor = 0;
    const char *inicio = ascii.constData();
    // std::from_chars takes a leading minus but no plus.
    if (*inicio == '+')
        ++inicio;
    const auto [fim, erro] = std::from_chars(inicio, ascii.constData() + ascii.size(), valor);
    if (erro != std::errc() || fim != ascii.constData() + ascii.size())
        return std::nullopt;
    return valor;
}

// Base 10 is explicit, so leading zeros do not change the base: "010" is 10. Text and overflowing
// values give nothing.
std::optional<qint64> inteiroDeVersao(const QString &parte) {
    const QString t = parte.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 valor = t.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return valor;
}

} // namespace

// Affects QLocale objects that take the default from here on, so it belongs before the widgets are
// built.
void Define_Formatacao_Local() {
    static std::once_flag uma;
    std::call_once(uma, [] {
        QLocale local(QLocale::Portuguese, QLocale::Brazil);
        local.setNumberOptions(QLocale::DefaultNumberOptions);
        QLocale::setDefault(local);
    });
}

const Formatacao_Local &Formatacao() {
    return formatacaoFixa;
}

QString DateToStr(const QDate &data) {
    const QChar s = formatacaoFixa.separadorDeData;
    // formatoDeDataCurta cannot serve as the pattern: Qt writes the month as "MM" and keeps "mm"
    // for minutes.
    return data.toString(QStringLiteral("dd") + s + QStringLiteral("MM") + s + QStringLiteral("yyyy"));
}

QString Formata_Decimal(double valor, int casas) {
    if (!std::isfinite(valor))
        return {};
    // Fixed notation of a double takes fewer than 330 characters in its shortest form, at both
    // ends of the range.
    char memoria[512];
    // The shortest text that reads back as `valor` is the decimal value the
    // user typed or the division gave; rounding works on it.
    const auto [fim, erro] =
        std::to_chars(memoria, memoria + sizeof memoria, std::fabs(valor), std::chars_format::fixed);
    if (erro != std::errc())
        return {};
    const QString arredondado = arredondaDecimal(QString::fromLatin1(memoria, fim - memoria), casas);
    QString inteira = arredondado.section(QLatin1Char('.'), 0, 0);
    const QString fracao = arredondado.section(QLatin1Char('.'), 1);
    // Goes from right to left, so earlier insertions do not shift the next position: "1234567"
    // becomes "1234.567", then "1.234.567". Stopping at 0 keeps a separator from leading the
    // number.
    for (qsizetype i = inteira.size() - 3; i > 0; i -= 3)
        inteira.insert(i, formatacaoFixa.separadorDeMilhar);
    QString resultado = inteira;
    if (casas > 0)
        resultado += formatacaoFixa.separadorDecimal + fracao;
    // The sign is decided after rounding: -0.04 with one decimal gives "0,0", not "-0,0".
    const bool zero = std::all_of(resultado.cbegin(), resultado.cend(),
                                  [](QChar c) { return !ehDigito(c) || c == QLatin1Char('0'); });
    if (valor < 0 && !zero)
        resultado.prepend(QLatin1Char('-'));
    return resultado;
}

double StrToFloat_Universal(const QString &texto) {
    if (const auto valor = converte(texto))
        return *valor;
    throw ErroDeConversao(QStringLiteral("'%1' is not a valid floating point value").arg(texto));
}

std::optional<double> Tenta_StrToFloat_Universal(const QString &texto) {
    return converte(texto);
}

// Not the same test as converte: a sign is refused here, while "1.2.3" passes and still does not
// convert.
bool StringRepresentaUmNumero(const QString &texto) {
    const QString t = semBrancosNasPontas(texto);
    if (t.isEmpty() || t == QLatin1String(".") || t == QLatin1String(","))
        return false;
    for (const QChar c : t)
        if (!ehDigito(c) && c != QLatin1Char('.') && c != QLatin1Char(','))
            return false;
    return true;
}

bool StringContemApenasNumeros(const QString &texto) {
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (!ehDigito(c))
            return false;
    return true;
}

// Parts are compared as numbers from the left, so 1.10 is newer than 1.9. The first difference
// decides and later parts are not read: "1.2" against "1.3.x" gives 2. When one text runs out
// before a difference, as "1.2" against "1.2.1", the result is 0.
int Compara_Numeros_de_Versao(const QString &v1, const QString &v2) {
    const QStringList a = v1.split(QLatin1Char('.'));
    const QStringList b = v2.split(QLatin1Char('.'));
    if (a.size() > 4 || b.size() > 4)
        return 0;
    for (int i = 0; i < 4; ++i) {
        if (i >= a.size() || i >= b.size())
            return 0;
        const auto x = inteiroDeVersao(a.at(i));
        const auto y = inteiroDeVersao(b.at(i));
        if (!x || !y)
            return 0;
        if (*x > *y)
            return 1;
        if (*x < *y)
            return 2;
    }
    return 0;
}
