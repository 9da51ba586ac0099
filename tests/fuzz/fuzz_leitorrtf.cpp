// libFuzzer target for the RTF reader: any input must give an error or a
// document, never a crash, a hang or undefined behaviour; and what the
// writer makes of that document must read back to the same RTF.

#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorRtf.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho) {
    static int argc = 1;
    static char nome[] = "fuzz_leitorrtf";
    static char *argv[] = {nome, nullptr};
    static QGuiApplication *aplicacao = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    Q_UNUSED(aplicacao);

    const QByteArray entrada(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
    using namespace Plataforma;
    {
        Documento documento;
        leRtf(documento, entrada);
    }
    // Past the signature, so that every input reaches the interpreter.
    const QByteArray rtf = "{\\rtf1 " + entrada;
    Documento documento;
    leRtf(documento, rtf);
    const QByteArray escrito = gravaRtf(documento);
    Documento relido;
    if (!leRtf(relido, escrito) || gravaRtf(relido) != escrito)
        std::abort();

    Documento comTexto;
    QTextCursor cursor(comTexto.corpo());
    cursor.insertText(QStringLiteral("antes depois"));
    cursor.setPosition(6);
    insereRtf(comTexto, cursor, rtf);
    gravaRtf(comTexto);
    return 0;
}
