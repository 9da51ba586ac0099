#include "comum/AbridorDeTeste.h"

#include <QFile>

AbridorDeTeste::AbridorDeTeste(int saida, Tipo tipo, int segundos) : pathAnterior_(qgetenv("PATH")) {
    // The script uses only the shell's own commands and names the one other
    // by its path: PATH may name nothing else.
    const QByteArray roteiro =
        "#!/bin/sh\n"
        "printf '%s\\n' \"$1\" >> \"" +
        QFile::encodeName(pasta_.filePath(QStringLiteral("abertos"))) + "\"\n" +
        (segundos > 0 ? "/bin/sleep " + QByteArray::number(segundos) + "\n" : QByteArray()) + "exit " +
        QByteArray::number(saida) + "\n";
    if (tipo == Tipo::Presente) {
        QFile abridor(pasta_.filePath(QStringLiteral("xdg-open")));
        abridor.open(QIODevice::WriteOnly);
        abridor.write(roteiro);
        abridor.close();
        abridor.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Only this folder: a real opener elsewhere on PATH is never run.
    qputenv("PATH", QFile::encodeName(pasta_.path()));
}

AbridorDeTeste::~AbridorDeTeste() {
    qputenv("PATH", pathAnterior_);
}

QStringList AbridorDeTeste::abertos() const {
    QFile lista(pasta_.filePath(QStringLiteral("abertos")));
    if (!lista.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(lista.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
