/*
 * One final break is cut before splitting, CRLF as a pair: "a\nb\r\n" gives "b", while "a\n\n"
 * gives "".
 */
#include "Norv_RotinasGerais/LinhasDeTexto.h"

#include <QRegularExpression>

QString Ultima_Linha_do_Texto(QString texto) {
    if (texto.endsWith(QStringLiteral("\r\n")))
        texto.chop(2);
    else if (texto.endsWith(QLatin1Char('\n')) || texto.endsWith(QLatin1Char('\r')))
        texto.chop(1);
    static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
    return texto.split(quebra).constLast();
}
