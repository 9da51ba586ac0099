// libFuzzer target for the DOCX reader: any package, and any document part
// in a well-formed package, must give an error or a document, never a
// crash, a hang or undefined behaviour; what the writer makes of that
// document must read back and write the same bytes again.

#include "Plataforma/Documento/ArquivoZip.h"
#include "Plataforma/Documento/GravadorDocx.h"
#include "Plataforma/Documento/LeitorDocx.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho) {
    static int argc = 1;
    static char nome[] = "fuzz_leitordocx";
    static char *argv[] = {nome, nullptr};
    static QGuiApplication *aplicacao = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    Q_UNUSED(aplicacao);

    using namespace Plataforma;
    const QByteArray entrada(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
    {
        Documento documento;
        leDocx(documento, entrada);
    }
    // The input as the main part of a package.
    const QByteArray pacote = criaZip({
        {QStringLiteral("_rels/.rels"),
         "<Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
         "Id=\"r\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"word/document.xml\"/></Relationships>"},
        {QStringLiteral("word/document.xml"), entrada},
    });
    Documento documento;
    if (!leDocx(documento, pacote))
        return 0;
    const QByteArray escrito = gravaDocx(documento);
    Documento relido;
    if (!leDocx(relido, escrito) || gravaDocx(relido) != escrito)
        std::abort();
    return 0;
}
