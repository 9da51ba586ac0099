/*
 * Writes the four numbers of a file's version as text, following a printf-like format. The two
 * Sto_GetFmtFileVersion overloads differ in where the version block comes from, a file name or an
 * open file; both give an empty string when there is no fixed part to take numbers from.
 */
#include "Norv_RotinasGerais/VersaoDoArquivo.h"

#include "Plataforma/Sistema/LeitorDeVersao.h"

// Numbers are taken in order, one per conversion: "%d.%.2d" with 1, 5, 0, 0 gives "1.05", and the
// two left over are dropped.
QString Formata_Numeros_de_Versao(const QString &Fmt, const std::array<quint16, 4> &numeros) {
    QString resultado;
    size_t proximo = 0;
    qsizetype i = 0;
    while (i < Fmt.size()) {
        const QChar c = Fmt.at(i);
        if (c != QLatin1Char('%')) {
            resultado += c;
            ++i;
            continue;
        }
        if (i + 1 < Fmt.size() && Fmt.at(i + 1) == QLatin1Char('%')) {
            resultado += QLatin1Char('%');
            i += 2;
            continue;
        }
        // %[-][width][.precision]conversion
        qsizetype j = i + 1;
        const bool aEsquerda = j < Fmt.size() && Fmt.at(j) == QLatin1Char('-');
        if (aEsquerda)
            ++j;
        // Moves the caller's index past the digits. It stops once the value reaches 1000, so the
        // result is at most 9999 and cannot overflow; a further digit is then taken as the
        // conversion character.
        auto leInteiro = [&](qsizetype &k) {
            int valor = 0;
            while (k < Fmt.size() && Fmt.at(k).isDigit() && Fmt.at(k).unicode() < 0x80 && valor < 1000)
                valor = valor * 10 + (Fmt.at(k++).unicode() - '0');
            return valor;
        };
        const int largura = leInteiro(j);
        int precisao = 0;
        if (j < Fmt.size() && Fmt.at(j) == QLatin1Char('.')) {
            ++j;
            precisao = leInteiro(j);
        }
        const QChar conversao = j < Fmt.size() ? Fmt.at(j) : QChar();
        const bool conhecida = conversao == QLatin1Char('d') || conversao == QLatin1Char('u') ||
                               conversao == QLatin1Char('x') || conversao == QLatin1Char('X');
        // An unknown conversion, or a fifth one, is copied as written and uses up no number; a
        // lone "%" at the end is copied too.
        if (!conhecida || proximo >= numeros.size()) {
            resultado += Fmt.mid(i, j - i + (j < Fmt.size() ? 1 : 0));
            i = j + 1;
            continue;
        }
        const bool hexadecimal = conversao == QLatin1Char('x') || conversao == QLatin1Char('X');
        QString numero = QString::number(numeros[proximo++], hexadecimal ? 16 : 10).toUpper();
        // Zeros come before spaces: "%5.3d" with 7 becomes "007", then "  007".
        if (numero.size() < precisao)
            numero = numero.rightJustified(precisao, QLatin1Char('0'));
        if (numero.size() < largura)
            numero = aEsquerda ? numero.leftJustified(largura) : numero.rightJustified(largura);
        resultado += numero;
        i = j + 1;
    }
    return resultado;
}

namespace {

QString versaoFormatada(const std::optional<Plataforma::BlocoDeVersao> &bloco, const QString &Fmt) {
    if (!bloco || !bloco->fixa())
        return {};
    return Formata_Numeros_de_Versao(Fmt, bloco->fixa()->numerosDaVersaoDoArquivo());
}

} // namespace

QString Sto_GetFmtFileVersion(const QString &FileName, const QString &Fmt) {
    return versaoFormatada(Plataforma::leVersaoDoArquivo(FileName), Fmt);
}

QString Sto_GetFmtFileVersion(QFile &arquivo, const QString &Fmt) {
    return versaoFormatada(Plataforma::leVersaoDoArquivoAberto(arquivo), Fmt);
}
