/*
 * Turns a declaration's names into object names and copy counts, and feeds "name=value" text into
 * setters. Le_Achados builds the table of setters with the first two functions, one entry per copy
 * of a control, then hands it to the line reader, which knows nothing of control kinds.
 */
#include "Forms_Compartilhados/DeclaracaoDoFormulario.h"

QString Nome_do_Controle(QStringView nome, int numero) {
    if (nome.contains(u'|')) {
        const QList<QStringView> nomes = nome.split(u'|');
        // Names count from 1: for "Label6|Label1", 2 gives "Label1" and 3 an empty name.
        return numero >= 1 && numero <= nomes.size() ? nomes.at(numero - 1).toString() : QString();
    }
    QString resultado = nome.toString();
    resultado.replace(QLatin1String("%1"), QString::number(numero));
    return resultado;
}

int Copias_do_Recipiente(std::span<const Recipiente> recipientes, int recipiente) {
    // Only one level repeats: the copies of the nearest repeated container.
    while (recipiente >= 0 && recipiente < int(recipientes.size())) {
        const Recipiente &r = recipientes[std::size_t(recipiente)];
        if (r.vezes > 1)
            return r.vezes;
        recipiente = r.lugar.recipiente;
    }
    return 1;
}

void Le_Achados_de_Texto(QStringView texto,
                         const QHash<QString, std::function<void(const QString &)>> &campos) {
    for (QStringView linha : texto.split(u'\n')) {
        // A value is taken to the letter, blanks at its end included.
        if (linha.endsWith(u'\r'))
            linha.chop(1);
        if (linha.trimmed().isEmpty() || linha.trimmed().startsWith(u'#'))
            continue;
        const qsizetype igual = linha.indexOf(u'=');
        const QString nome = linha.left(igual).trimmed().toString();
        const auto campo = campos.constFind(nome);
        // A missing "=" needs its own test: left(-1) gives the whole line, which may be a known
        // name.
        if (igual < 0 || campo == campos.cend())
            throw std::invalid_argument(("nenhum controle em \"" + linha.toString() + "\"").toStdString());
        try {
            (*campo)(linha.mid(igual + 1).toString());
        } catch (const std::invalid_argument &erro) {
            // Setters say only what they expect; the line is added here. Earlier lines stay
            // written.
            throw std::invalid_argument(
                ("\"" + linha.toString() + "\" pede " + QString::fromUtf8(erro.what())).toStdString());
        }
    }
}
