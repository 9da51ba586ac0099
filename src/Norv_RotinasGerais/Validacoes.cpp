/*
 * Checks the form of e-mail and IPv4 addresses from their text alone; nothing is looked up. The
 * e-mail check is a state machine that reads the address once and refuses it at the first
 * character its state does not admit. The IP check splits at the dots and adds up the digits. Both
 * rest on the same ASCII tests, so digits of other scripts do not count as digits.
 */
#include "Norv_RotinasGerais/Validacoes.h"

#include <QStringList>

namespace {

bool ehLetraAscii(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

bool ehDigito(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Characters 0x80 to 0xFF pass, so "josé" may stand before the "@", while the domain states do not
// call this test and refuse the "é". The dot is left out on purpose: it moves Atomo to PontoLocal.
bool ehCaractereDeAtomo(QChar c) {
    static const QString especiais = QStringLiteral("!#$%&'*+-=?^_`{|}~");
    return ehLetraAscii(c) || ehDigito(c) || especiais.contains(c) ||
           (c.unicode() >= 0x80 && c.unicode() <= 0xFF);
}

enum class Estado {
    Inicio,
    Atomo,
    Aspas,
    EscapeNasAspas,
    DepoisDasAspas,
    PontoLocal,
    InicioDoDominio,
    RotuloDoDominio,
    HifenDoDominio,
};

} // namespace

bool Email_eh_Valido(const QString &Address) {
    Estado estado = Estado::Inicio;
    int pontosNoDominio = 0;
    for (const QChar c : Address) {
        switch (estado) {
        // After a dot the same is needed as at the start, which refuses ".a@", "a..b@" and "a.@".
        case Estado::Inicio:
        case Estado::PontoLocal:
            if (ehCaractereDeAtomo(c))
                estado = Estado::Atomo;
            else if (c == QLatin1Char('"'))
                estado = Estado::Aspas;
            else
                return false;
            break;
        case Estado::Atomo:
            if (c == QLatin1Char('@'))
                estado = Estado::InicioDoDominio;
            else if (c == QLatin1Char('.'))
                estado = Estado::PontoLocal;
            else if (!ehCaractereDeAtomo(c))
                return false;
            break;
        case Estado::Aspas:
            if (c == QLatin1Char('"'))
                estado = Estado::DepoisDasAspas;
            else if (c == QLatin1Char('\\'))
                estado = Estado::EscapeNasAspas;
            else if (c.unicode() > 0xFF || c == QLatin1Char('\r'))
                return false;
            break;
        // Whatever follows the backslash is taken unread, so an escaped quote does not close the
        // quoted part.
        case Estado::EscapeNasAspas:
            estado = Estado::Aspas;
            break;
        case Estado::DepoisDasAspas:
            if (c == QLatin1Char('@'))
                estado = Estado::InicioDoDominio;
            else if (c == QLatin1Char('.'))
                estado = Estado::PontoLocal;
            else
                return false;
            break;
        case Estado::InicioDoDominio:
            if (!ehLetraAscii(c))
                return false;
            estado = Estado::RotuloDoDominio;
            break;
        case Estado::RotuloDoDominio:
            if (c == QLatin1Char('-')) {
                estado = Estado::HifenDoDominio;
            } else if (c == QLatin1Char('.')) {
                ++pontosNoDominio;
                estado = Estado::InicioDoDominio;
            } else if (!ehLetraAscii(c) && !ehDigito(c)) {
                return false;
            }
            break;
        // Hyphens may follow one another, but a dot here is refused: "a--b.com" passes, "a-.com"
        // does not.
        case Estado::HifenDoDominio:
            if (ehLetraAscii(c) || ehDigito(c))
                estado = Estado::RotuloDoDominio;
            else if (c != QLatin1Char('-'))
                return false;
            break;
        }
    }
    return estado == Estado::RotuloDoDominio && pontosNoDominio > 0;
}

bool ValidateIP(const QString &Address) {
    const QStringList partes = Address.split(QLatin1Char('.'));
    if (partes.size() != 4)
        return false;
    // The split keeps empty parts, so "1.2.3." has four and fails on the last one.
    for (const QString &parte : partes) {
        if (parte.isEmpty())
            return false;
        int valor = 0;
        for (const QChar c : parte) {
            if (!ehDigito(c))
                return false;
            valor = valor * 10 + (c.unicode() - '0');
            if (valor > 255)
                return false; // checked per digit: no overflow, and leading zeros add nothing
        }
    }
    return true;
}
