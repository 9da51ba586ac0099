/*
 * Decodes the bytes of a text file and reads or replaces files through the safe file layer.
 * Decoding goes from the surest evidence to the weakest: a byte order mark, then UTF-8 for the
 * whole content, then a choice for each line. leTextoDeArquivo decodes only after a successful
 * read, so a failure comes back as nullopt and not as an empty text.
 */
#include "Plataforma/Sistema/TextoDeArquivo.h"

#include <QStringDecoder>

namespace Plataforma {

namespace {

bool comecaCom(const QByteArray &bytes, const char *prefixo, qsizetype tamanho) {
    return bytes.startsWith(QByteArrayView(prefixo, tamanho));
}

std::optional<QString> comoUtf8(QByteArrayView bytes) {
    // Stateless makes a character cut off at the end of the bytes an error too, instead of leaving
    // it pending for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return texto;
}

QString comoWindows1252(QByteArrayView bytes) {
    QStringDecoder windows1252("windows-1252");
    if (!windows1252.isValid())
        return QString::fromLatin1(bytes); // only without ICU; the same but for 0x80-0x9F
    return windows1252(bytes);
}

} // namespace

QString decodificaTexto(const QByteArray &todos) {
    QByteArrayView bytes(todos);
    if (comecaCom(todos, "\xEF\xBB\xBF", 3))
        bytes = bytes.sliced(3);
    else if (comecaCom(todos, "\xFF\xFE", 2))
        return QStringDecoder(QStringDecoder::Utf16LE)(bytes.sliced(2));
    else if (comecaCom(todos, "\xFE\xFF", 2))
        return QStringDecoder(QStringDecoder::Utf16BE)(bytes.sliced(2));
    if (auto inteiro = comoUtf8(bytes))
        return *inteiro;
    // Mixed file: decide line by line.
    QString texto;
    texto.reserve(bytes.size());
    qsizetype inicio = 0;
    while (inicio < bytes.size()) {
        // The '\n' stays with its line, so line ends survive: "a\nb" gives the slices 0-2 and 2-3,
        // the last one running to the end. Cutting at this byte cannot split a UTF-8 character,
        // whose continuation bytes are all 0x80 or above.
        qsizetype fim = bytes.indexOf('\n', inicio);
        fim = fim < 0 ? bytes.size() : fim + 1;
        const QByteArrayView linha = bytes.sliced(inicio, fim - inicio);
        if (auto utf8 = comoUtf8(linha))
            texto += *utf8;
        else
            texto += comoWindows1252(linha);
        inicio = fim;
    }
    return texto;
}

std::optional<QString> leTextoDeArquivo(const QString &caminho, QString *erro, qint64 limite) {
    const LeituraDeArquivo leitura = leSemSeguirLigacoes(caminho, limite);
    if (!leitura.lido()) {
        if (erro)
            *erro = leitura.estado == LeituraDeArquivo::Estado::Ausente
                        ? QStringLiteral("\"%1\" não existe").arg(caminho)
                        : leitura.erro;
        return std::nullopt;
    }
    return decodificaTexto(leitura.bytes);
}

bool gravaAtomicamente(const QString &caminho, const QByteArray &dados, QString *erro) {
    return gravaSemSeguirLigacoes(caminho, dados, {}, erro);
}

} // namespace Plataforma
