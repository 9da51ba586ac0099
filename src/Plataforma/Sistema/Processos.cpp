/*
 * Finds running programs by the name they were started with. The numeric folders of /proc are
 * listed, the first argument is taken from each command line, and it is compared with the wanted
 * name once both are reduced to the same key. Nothing is kept between calls, so an answer is a
 * snapshot that may already be out of date.
 */
#include "Plataforma/Sistema/Processos.h"

#include <QDir>
#include <QFile>

namespace Plataforma {

namespace {

// Folds only 'a' to 'z', so accented letters keep their case.
QString maiusculasAscii(QString texto) {
    for (QChar &c : texto)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return texto;
}

QString semExe(const QString &nome) {
    return nome.endsWith(QLatin1String(".EXE")) ? nome.chopped(4) : nome;
}

// Folding must come first, because semExe knows only the upper-case ending: "Setup.exe" becomes
// "SETUP.EXE", then "SETUP".
QString chaveDeComparacao(const QString &nome) {
    return semExe(maiusculasAscii(nome));
}

bool ehNumero(const QString &texto) {
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

QStringList imagensDosProcessos() {
    QStringList imagens;
    const QStringList entradas = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entrada : entradas) {
        if (!ehNumero(entrada))
            continue;
        QFile linhaDeComando(QStringLiteral("/proc/") + entrada + QStringLiteral("/cmdline"));
        if (!linhaDeComando.open(QIODevice::ReadOnly))
            continue; // the process ended meanwhile
        // The arguments are separated by zero bytes, so the first one ends at the first zero. An
        // empty command line gives an empty name, which is skipped below.
        const QByteArray conteudo = linhaDeComando.read(4096);
        const QByteArray primeiro = conteudo.left(conteudo.indexOf('\0'));
        if (!primeiro.isEmpty())
            imagens.append(QFile::decodeName(primeiro));
    }
    return imagens;
}

bool imagemConfere(const QString &argumentoZero, const QString &nome) {
    if (argumentoZero.isEmpty() || nome.isEmpty())
        return false;
    const QString procurado = chaveDeComparacao(nome);
    // Without a slash lastIndexOf gives -1, and mid(0) keeps the whole text; "/opt/x/Setup.exe"
    // leaves "Setup.exe".
    const QString baseDoNome = argumentoZero.mid(argumentoZero.lastIndexOf(QLatin1Char('/')) + 1);
    return chaveDeComparacao(baseDoNome) == procurado || chaveDeComparacao(argumentoZero) == procurado;
}

bool processoExiste(const QString &nome) {
    const QStringList imagens = imagensDosProcessos();
    for (const QString &imagem : imagens)
        if (imagemConfere(imagem, nome))
            return true;
    return false;
}

} // namespace Plataforma
