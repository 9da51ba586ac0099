#pragma once

#include "Plataforma/Documento/Documento.h"
#include "Plataforma/ui/VistaDeTexto.h"

#include <QColor>
#include <QWidget>

#include <optional>
#include <utility>

namespace Plataforma {

// The report editor: a report document (body, page header, page footer and
// page setup) shown as a page column on a grey desk. The body wraps at the
// page's width between its margins; the header stands above it and the
// footer below it, faded while the body is edited, and become editable on a
// double-click or through editaParte(). Hidden text is kept and never shown;
// fields show their number; rules, tables and pictures are drawn; a
// paragraph that starts a new page is marked.
//
// Whoever replaces the whole document (reading a file into documento())
// calls atualizaPagina() afterwards so the column takes its page setup.
class EditorDeLaudo : public QWidget {
    Q_OBJECT
public:
    explicit EditorDeLaudo(QWidget *parent = nullptr);
    ~EditorDeLaudo() override;

    Documento &documento() { return *documento_; }
    const Documento &documento() const { return *documento_; }

    VistaDeTexto *vista(ParteDoDocumento parte) const;
    VistaDeTexto *corpo() const { return corpo_; }
    // The view of the part being edited.
    VistaDeTexto *vistaAtiva() const { return vista(parte_); }
    ParteDoDocumento parteEmEdicao() const { return parte_; }
    // Makes `parte` the part being edited (its view shown, even empty) and
    // gives it the focus; the other two are faded.
    void editaParte(ParteDoDocumento parte);

    // The page setup of the document, applied to the column.
    void definePagina(const ConfiguracaoDePagina &pagina);
    void atualizaPagina();

    // Empties body, header and footer (undo history included) and goes back
    // to the body; the page setup stays.
    void limpa();

    // Any of the three parts changed since the flag was last cleared.
    bool modificado() const;
    void defineModificado(bool modificado);

    // The font of text that states none, in the three parts; the attributes
    // for the text typed next go back to it.
    void defineFontePadrao(const QFont &fonte);

    // Lays the three parts out again.
    void reformata();

    // The desk around the page shaded from `topo` at the top to `base` at
    // the bottom (a plain grey desk until this is called).
    void defineFundo(const QColor &topo, const QColor &base);

    // While one lives, changes of the document are the program's own: they
    // raise no alteradoPeloUsuario(). Nests.
    class EdicaoProgramatica {
    public:
        explicit EdicaoProgramatica(EditorDeLaudo &editor);
        ~EdicaoProgramatica();
        EdicaoProgramatica(const EdicaoProgramatica &) = delete;
        EdicaoProgramatica &operator=(const EdicaoProgramatica &) = delete;

    private:
        EditorDeLaudo &editor_;
    };
    bool emEdicaoProgramatica() const { return edicoesProgramaticas_ > 0; }

signals:
    // The content or formatting of a part changed, outside a programmatic edit.
    void alteradoPeloUsuario();
    // The user typed `texto` into the part being edited ("\n" for Enter).
    void textoDigitado(const QString &texto);
    // A mouse click in the text.
    void clicado();
    // The part being edited changed; `vista` is its view.
    void vistaAtivaAlterada(QTextEdit *vista);
    void modificacaoAlterada(bool modificado);

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    void disposicao();
    void pintaFundo();
    void atualizaVisibilidade();
    void conecta(VistaDeTexto *vista);

    std::unique_ptr<Documento> documento_;
    QWidget *coluna_ = nullptr;
    VistaDeTexto *cabecalho_ = nullptr;
    VistaDeTexto *corpo_ = nullptr;
    VistaDeTexto *rodape_ = nullptr;
    ParteDoDocumento parte_ = ParteDoDocumento::Corpo;
    int edicoesProgramaticas_ = 0;
    std::optional<std::pair<QColor, QColor>> fundo_;
};

} // namespace Plataforma
