#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace Plataforma {
class Documento;
class EditorDeLaudo;
class VerificadorOrtografico;
struct ConfiguracaoDePagina;
} // namespace Plataforma

// What the report editor's file operations need of the document component
// beyond RTF: PDF and DOCX files, printing, the page count, the page dialog
// and spell checking. The editor tab calls them only through this table, so
// each can be given by the component that provides it.
struct OperacoesDoDocumento {
    // Writes the document as a PDF file / a DOCX file (atomically: a failed
    // write leaves an earlier file as it was); false with the reason.
    std::function<bool(const Plataforma::Documento &, const QString &arquivo, QString *erro)> gravaPdf;
    std::function<bool(const Plataforma::Documento &, const QString &arquivo, QString *erro)> gravaDocx;
    // Replaces the document by the content of a DOCX file; on error the
    // document is left as it was.
    std::function<bool(Plataforma::Documento &, const QByteArray &docx, QString *erro)> leDocx;
    // The number of pages of the document on its page setup.
    std::function<int(const Plataforma::Documento &)> contaPaginas;
    // Prints the pages `primeira` to `ultima` (1-based; 0 and 0: every page)
    // on a printer the print dialog has set up.
    std::function<bool(const Plataforma::Documento &, QPrinter &, int primeira, int ultima, QString *erro)>
        imprime;
    // The component's own print window (preview and printing), the
    // alternative print mode.
    std::function<void(const Plataforma::Documento &, QWidget *pai)> janelaDeImpressao;
    // The page dialog on `pagina`: true when the user confirmed (and
    // `pagina` holds the new setup).
    std::function<bool(Plataforma::ConfiguracaoDePagina &pagina, QWidget *pai)> configuraPagina;
    // Spell checking: attached to the editor for checking while typing;
    // the whole document checked in the checker's dialog; the checker's own
    // settings dialog.
    std::function<void(Plataforma::EditorDeLaudo &)> iniciaOrtografia;
    std::function<void(Plataforma::EditorDeLaudo &)> verificaOrtografia;
    std::function<void(QWidget *pai)> configuraOrtografia;
    // The spell checker these use (the editor-settings form empties the
    // user's words through it).
    std::function<Plataforma::VerificadorOrtografico *()> verificador;
};

// The operations of the document component: the paginator's PDF, printing,
// page count and print preview, the DOCX writer and reader, the page
// dialog, and a spell checker of its own for each table (the user's words
// in <configuration folder><user name>.adu, the dictionary loaded in the
// background when first needed). Dialogs go through Executa_Modal.
OperacoesDoDocumento Operacoes_do_Documento();
