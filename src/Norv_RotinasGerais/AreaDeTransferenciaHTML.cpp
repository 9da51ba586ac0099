/*
 * Builds clipboard text whose header states character offsets into the finished text, so the
 * header's own length must be settled before anything is written.
 */
#include "Norv_RotinasGerais/AreaDeTransferenciaHTML.h"

namespace {

// The header without the digits of its end offset.
constexpr qsizetype CabecalhoSemDigitos = 75;

} // namespace

QString FormatHTMLClipboardHeader(const QString &HTML) {
    const QString quebra = QStringLiteral("\r\n");
    int digitos = 6;
    qsizetype cabecalho = 0;
    qsizetype total = 0;
    // Widening the end offset lengthens the text it measures, so the total is recomputed until it
    // fits. With 999917 characters, six digits give 81 + 999917 + 2 = 1000000, which needs seven;
    // the next pass gives 1000001, which fits.
    for (;;) {
        cabecalho = CabecalhoSemDigitos + digitos;
        total = cabecalho + HTML.size() + quebra.size();
        if (QString::number(total).size() <= digitos)
            break;
        ++digitos;
    }
    return QStringLiteral("Version:0.9") + quebra + QStringLiteral("StartHTML:-1") + quebra +
           QStringLiteral("EndHTML:-1") + quebra + QStringLiteral("StartFragment:") +
           QStringLiteral("%1").arg(cabecalho, 6, 10, QLatin1Char('0')) + quebra +
           QStringLiteral("EndFragment:") + QStringLiteral("%1").arg(total, digitos, 10, QLatin1Char('0')) +
           quebra + HTML + quebra;
}
