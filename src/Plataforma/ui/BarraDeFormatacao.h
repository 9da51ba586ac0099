#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QToolBar>

#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;
class QToolButton;

namespace Plataforma {

// A formatting toolbar for a rich-text view (a report editor's part or a
// small editor): font family and size or a font dialog button, bold, italic,
// underline, the four paragraph alignments, text colour and a picture put
// straight into the text (never through the clipboard).
//
// Which groups it shows is chosen at construction. The toggle buttons follow
// the caret: bold, italic and underline show the attributes of the text at
// the caret (of the selection, or of the text typed next), the alignment
// buttons that of the caret's paragraph. A style button's state after the
// click decides: down adds the style, up removes it, to the selection or,
// without one, to the text typed next; the other attributes stay.
//
// The dialogs it needs (a picture file, a font, a colour) are asked through
// the functions below, which the program sets to its own dialogs; unset,
// the button does nothing.
class BarraDeFormatacao : public QToolBar {
    Q_OBJECT
public:
    enum Recurso {
        ListaDeFontes = 0x01,  // family and size lists
        DialogoDeFonte = 0x02, // one button that opens a font dialog
        Estilos = 0x04,        // bold, italic, underline
        Alinhamento = 0x08,    // left, centre, right, justified
        Cor = 0x10,            // text colour
        Figura = 0x20,         // insert a picture
        Tudo = ListaDeFontes | Estilos | Alinhamento | Cor | Figura,
    };
    Q_DECLARE_FLAGS(Recursos, Recurso)

    enum class Botao {
        Fonte,
        Negrito,
        Italico,
        Sublinhado,
        AlinharEsquerda,
        AlinharCentro,
        AlinharDireita,
        Justificar,
        Cor,
        Figura,
    };

    explicit BarraDeFormatacao(Recursos recursos = Tudo, QWidget *parent = nullptr);

    // The view the bar acts on; nullptr disables the bar.
    void defineEditor(QTextEdit *editor);
    QTextEdit *editor() const { return editor_; }

    // The button's action (nullptr when its group is not shown).
    QAction *acao(Botao botao) const;
    QFontComboBox *listaDeFontes() const { return fontes_; }
    QComboBox *listaDeTamanhos() const { return tamanhos_; }

    // The file of the picture to insert (empty: none chosen).
    std::function<QString(QWidget *pai)> escolheArquivoDeFigura;
    // The font chosen starting from `atual` (nothing: cancelled).
    std::function<std::optional<QFont>(const QFont &atual, QWidget *pai)> escolheFonte;
    // A colour other than the bar's own (nothing: cancelled).
    std::function<std::optional<QColor>(const QColor &atual, QWidget *pai)> escolheCor;
    // Tells the user why a picture could not be inserted.
    std::function<void(const QString &mensagem)> avisaErro;

    // Pictures wider than this (pixels at 96 dpi; 0 = no limit) are scaled
    // down to it, keeping their proportions.
    void defineLarguraMaximaDeFigura(double pixels) { larguraMaximaDeFigura_ = pixels; }

    // Inserts the picture file at the caret; false (with the reason in
    // `erro`, nothing inserted) when the file is no picture that can be read.
    bool insereFigura(const QString &arquivo, QString *erro = nullptr);

    // Brings the buttons and lists in line with the caret.
    void atualizaBotoes();

    // Applies attributes the way the buttons do: to the selection, or to the
    // text typed next when nothing is selected.
    void aplicaFormato(const QTextCharFormat &formato);
    void aplicaAlinhamento(Qt::Alignment alinhamento);

signals:
    // The bar changed the text's formatting or inserted a picture.
    void formatado();

private:
    void criaAcoes(Recursos recursos);
    void escolheFonteNoDialogo();
    void escolheFiguraNoDialogo();
    void defineCor(const QColor &cor);
    QAction *novaAcao(const QString &texto, const QString &dica, const QIcon &icone, bool marcavel);

    QPointer<QTextEdit> editor_;
    QList<QMetaObject::Connection> conexoes_;
    QFontComboBox *fontes_ = nullptr;
    QComboBox *tamanhos_ = nullptr;
    QActionGroup *alinhamentos_ = nullptr;
    QToolButton *botaoDeCor_ = nullptr;
    QMap<Botao, QAction *> acoes_;
    double larguraMaximaDeFigura_ = 0;
    bool atualizando_ = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(BarraDeFormatacao::Recursos)

} // namespace Plataforma
