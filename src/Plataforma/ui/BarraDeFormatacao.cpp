/*
 * Toolbar that formats the text of one QTextEdit at a time. The constructor builds the requested
 * groups of controls, and the bar stays disabled until defineEditor gives it an editor. From then
 * on control runs both ways: a button or box builds a partial format that aplicaFormato merges
 * into the text, and the editor's caret signals make atualizaBotoes copy the current format back
 * to the controls. atualizando_ marks that second direction, during which aplicaFormato does
 * nothing. The choosers for font, colour and picture file are callbacks, and a command whose
 * chooser is unset does nothing.
 */
#include "Plataforma/ui/BarraDeFormatacao.h"

#include "Plataforma/Documento/ObjetosDeTexto.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTextBlock>
#include <QToolButton>

namespace Plataforma {

namespace {

constexpr int LadoDoIcone = 20;

// The pixmap has 40 x 40 real pixels but a ratio of 2, so the icon functions draw in 20 x 20
// logical units and stay sharp on dense screens. The transparent fill is needed because a new
// pixmap starts with undefined content.
QPixmap telaDeIcone() {
    QPixmap pixmap(LadoDoIcone * 2, LadoDoIcone * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A letter drawn as the button's picture (N, I, S as word processors in
// Portuguese show them).
QIcon iconeDeLetra(const QString &letra, bool negrito, bool italico, bool sublinhado) {
    QPixmap pixmap = telaDeIcone();
    QPainter pintor(&pixmap);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    QFont fonte(QStringLiteral("DejaVu Serif"));
    fonte.setPixelSize(15);
    fonte.setBold(negrito);
    fonte.setItalic(italico);
    fonte.setUnderline(sublinhado);
    pintor.setFont(fonte);
    pintor.setPen(QColor(40, 40, 40));
    pintor.drawText(QRect(0, 0, LadoDoIcone, LadoDoIcone), Qt::AlignCenter, letra);
    return QIcon(pixmap);
}

// Four lines placed like a paragraph of that alignment.
QIcon iconeDeAlinhamento(Qt::Alignment alinhamento) {
    QPixmap pixmap = telaDeIcone();
    QPainter pintor(&pixmap);
    pintor.setPen(QPen(QColor(40, 40, 40), 1.5));
    // Widths of the four lines, used as they stand unless the text is justified, when all are 14.
    // The drawing area runs from x = 3 to 17: the line of width 9 starts at 3 on the left, at 3 +
    // 5 / 2 = 5 when centred (integer division) and at 17 - 9 = 8 on the right.
    const int larguras[] = {14, 9, 14, 7};
    for (int i = 0; i < 4; ++i) {
        const int largura = alinhamento == Qt::AlignJustify ? 14 : larguras[i];
        int x = 3;
        if (alinhamento == Qt::AlignHCenter)
            x = 3 + (14 - largura) / 2;
        else if (alinhamento == Qt::AlignRight)
            x = 17 - largura;
        const qreal y = 4.5 + i * 3.5;
        pintor.drawLine(QPointF(x, y), QPointF(x + largura, y));
    }
    return QIcon(pixmap);
}

// The letter fills the top 15 units and the strip under it shows the colour. An invalid colour,
// which defineCor receives for "Automática", is drawn black like that entry's sample in the menu.
QIcon iconeDeCor(const QColor &cor) {
    QPixmap pixmap = telaDeIcone();
    QPainter pintor(&pixmap);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPixelSize(13);
    fonte.setBold(true);
    pintor.setFont(fonte);
    pintor.setPen(QColor(40, 40, 40));
    pintor.drawText(QRect(0, 0, LadoDoIcone, 15), Qt::AlignCenter, QStringLiteral("A"));
    pintor.fillRect(QRectF(3, 15, 14, 3.5), cor.isValid() ? cor : QColor(Qt::black));
    return QIcon(pixmap);
}

// The grey outline is drawn after the fill, so that the white sample still shows on a light menu.
QIcon iconeDeAmostra(const QColor &cor) {
    QPixmap pixmap = telaDeIcone();
    QPainter pintor(&pixmap);
    pintor.fillRect(QRectF(3, 3, 14, 14), cor);
    pintor.setPen(QColor(120, 120, 120));
    pintor.drawRect(QRectF(3, 3, 14, 14));
    return QIcon(pixmap);
}

// Later shapes cover earlier ones: first the frame, then the green hills, then the sun.
QIcon iconeDeFigura() {
    QPixmap pixmap = telaDeIcone();
    QPainter pintor(&pixmap);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(QColor(60, 60, 60), 1.2));
    pintor.setBrush(QColor(235, 243, 252));
    pintor.drawRoundedRect(QRectF(2.5, 4.5, 15, 11), 1.5, 1.5);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(70, 140, 70));
    pintor.drawPolygon(QPolygonF(
        {QPointF(3.5, 14.5), QPointF(8, 9), QPointF(11, 12), QPointF(13, 10), QPointF(16.5, 14.5)}));
    pintor.setBrush(QColor(230, 170, 30));
    pintor.drawEllipse(QPointF(13, 7.5), 1.6, 1.6);
    return QIcon(pixmap);
}

QIcon iconeDeFonte() {
    QPixmap pixmap = telaDeIcone();
    QPainter pintor(&pixmap);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    QFont fonte(QStringLiteral("DejaVu Serif"));
    fonte.setPixelSize(15);
    pintor.setFont(fonte);
    pintor.setPen(QColor(40, 40, 40));
    pintor.drawText(QRect(0, 0, 13, LadoDoIcone), Qt::AlignCenter, QStringLiteral("A"));
    // The painter holds its own copy of the font, so the new size takes effect only with the
    // second setFont.
    fonte.setPixelSize(10);
    pintor.setFont(fonte);
    pintor.drawText(QRect(10, 4, 10, 16), Qt::AlignCenter, QStringLiteral("a"));
    return QIcon(pixmap);
}

// A menu entry of the colour button; nome is UTF-8 and rgb carries no alpha, which the QColor
// constructor used in criaAcoes ignores, giving an opaque colour.
struct CorNomeada {
    const char *nome;
    QRgb rgb;
};

const CorNomeada CoresDaBarra[] = {
    {"Preto", 0x000000},        {"Cinza escuro", 0x404040}, {"Cinza", 0x808080},       {"Branco", 0xffffff},
    {"Vermelho", 0xc00000},     {"Laranja", 0xe36c09},      {"Amarelo", 0xffc000},     {"Verde", 0x00b050},
    {"Verde escuro", 0x006100}, {"Azul", 0x0070c0},         {"Azul escuro", 0x002060}, {"Roxo", 0x7030a0},
};

// Sizes offered in the list, in points; the box is editable, so others can be typed.
const int TamanhosDeFonte[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 36, 48, 72};

} // namespace

BarraDeFormatacao::BarraDeFormatacao(Recursos recursos, QWidget *parent) : QToolBar(parent) {
    setIconSize(QSize(LadoDoIcone, LadoDoIcone));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setMovable(false);
    criaAcoes(recursos);
    setEnabled(false);
}

// The action belongs to the bar and is appended to it at once, so the order of the calls in
// criaAcoes is the order of the buttons.
QAction *BarraDeFormatacao::novaAcao(const QString &texto, const QString &dica, const QIcon &icone,
                                     bool marcavel) {
    auto *acao = new QAction(icone, texto, this);
    acao->setToolTip(dica);
    acao->setCheckable(marcavel);
    addAction(acao);
    return acao;
}

// Each block runs only when its bit is in recursos, and the blocks' order sets the bar's layout.
// Controls of a group left out are not created, so code that uses them later has to test for null.
// Called once, from the constructor: a second call would add the controls again.
void BarraDeFormatacao::criaAcoes(Recursos recursos) {
    if (recursos & ListaDeFontes) {
        fontes_ = new QFontComboBox(this);
        fontes_->setToolTip(QStringLiteral("Fonte"));
        fontes_->setMaximumWidth(190);
        // Focus by click only: Tab and the mouse wheel do not move the keyboard from the text to
        // this box.
        fontes_->setFocusPolicy(Qt::ClickFocus);
        addWidget(fontes_);
        // textActivated comes from the user's choice, not from text set by code, so the refresh in
        // atualizaBotoes does not come back here as a command.
        connect(fontes_, &QComboBox::textActivated, this, [this](const QString &familia) {
            QTextCharFormat formato;
            formato.setFontFamilies(QStringList{familia});
            aplicaFormato(formato);
        });
        tamanhos_ = new QComboBox(this);
        tamanhos_->setEditable(true);
        tamanhos_->setToolTip(QStringLiteral("Tamanho da fonte"));
        tamanhos_->setFocusPolicy(Qt::ClickFocus);
        tamanhos_->setMinimumContentsLength(3);
        for (const int tamanho : TamanhosDeFonte)
            tamanhos_->addItem(QString::number(tamanho));
        addWidget(tamanhos_);
        connect(tamanhos_, &QComboBox::textActivated, this, [this](const QString &texto) {
            bool ok = false;
            // A decimal comma is accepted: "10,5" becomes 10.5. Text that is not a number, or lies
            // outside 1 to 1638, changes nothing in the document, and atualizaBotoes puts the size
            // in force back in the box.
            const double pontos = QString(texto).replace(u',', u'.').toDouble(&ok);
            if (!ok || pontos < 1 || pontos > 1638)
                return atualizaBotoes();
            QTextCharFormat formato;
            formato.setFontPointSize(pontos);
            aplicaFormato(formato);
        });
    }
    if (recursos & DialogoDeFonte) {
        QAction *fonte =
            novaAcao(QStringLiteral("Fonte"), QStringLiteral("Escolhe a fonte"), iconeDeFonte(), false);
        acoes_.insert(Botao::Fonte, fonte);
        connect(fonte, &QAction::triggered, this, &BarraDeFormatacao::escolheFonteNoDialogo);
    }
    if (recursos & Estilos) {
        // A separator is added only when something already stands before it. The boxes added with
        // addWidget count as well, since the toolbar wraps each in an action.
        if (!actions().isEmpty())
            addSeparator();
        QAction *negrito = novaAcao(QStringLiteral("Negrito"), QStringLiteral("Negrito"),
                                    iconeDeLetra(QStringLiteral("N"), true, false, false), true);
        QAction *italico = novaAcao(QStringLiteral("Itálico"), QStringLiteral("Itálico"),
                                    iconeDeLetra(QStringLiteral("I"), false, true, false), true);
        QAction *sublinhado = novaAcao(QStringLiteral("Sublinhado"), QStringLiteral("Sublinhado"),
                                       iconeDeLetra(QStringLiteral("S"), false, false, true), true);
        acoes_.insert(Botao::Negrito, negrito);
        acoes_.insert(Botao::Italico, italico);
        acoes_.insert(Botao::Sublinhado, sublinhado);
        // triggered carries the state after the click, so the format can be set or cleared
        // directly from marcado. Unlike toggled, it is not emitted by setChecked, which
        // atualizaBotoes calls on these actions.
        connect(negrito, &QAction::triggered, this, [this](bool marcado) {
            QTextCharFormat formato;
            formato.setFontWeight(marcado ? QFont::Bold : QFont::Normal);
            aplicaFormato(formato);
        });
        connect(italico, &QAction::triggered, this, [this](bool marcado) {
            QTextCharFormat formato;
            formato.setFontItalic(marcado);
            aplicaFormato(formato);
        });
        connect(sublinhado, &QAction::triggered, this, [this](bool marcado) {
            QTextCharFormat formato;
            formato.setFontUnderline(marcado);
            aplicaFormato(formato);
        });
    }
    if (recursos & Alinhamento) {
        if (!actions().isEmpty())
            addSeparator();
        alinhamentos_ = new QActionGroup(this);
        // Checking one alignment unchecks the others, so atualizaBotoes has to check only the one
        // that applies.
        alinhamentos_->setExclusive(true);
        const struct {
            Botao botao;
            Qt::Alignment alinhamento;
            const char *texto;
        } botoes[] = {
            {Botao::AlinharEsquerda, Qt::AlignLeft, "Alinhar à esquerda"},
            {Botao::AlinharCentro, Qt::AlignHCenter, "Centralizar"},
            {Botao::AlinharDireita, Qt::AlignRight, "Alinhar à direita"},
            {Botao::Justificar, Qt::AlignJustify, "Justificar"},
        };
        for (const auto &b : botoes) {
            QAction *acao = novaAcao(QString::fromUtf8(b.texto), QString::fromUtf8(b.texto),
                                     iconeDeAlinhamento(b.alinhamento), true);
            alinhamentos_->addAction(acao);
            acoes_.insert(b.botao, acao);
            // Copied because the lambda runs long after botoes, a local array, and the reference b
            // are gone.
            const Qt::Alignment alinhamento = b.alinhamento;
            connect(acao, &QAction::triggered, this, [this, alinhamento] { aplicaAlinhamento(alinhamento); });
        }
    }
    if (recursos & Cor) {
        if (!actions().isEmpty())
            addSeparator();
        // Made without novaAcao, which would put a second, plain button on the bar: this action
        // appears through botaoDeCor_. It is kept in acoes_ so that defineCor can redraw its icon,
        // which the tool button follows.
        QAction *cor = new QAction(iconeDeCor(Qt::black), QStringLiteral("Cor da fonte"), this);
        cor->setToolTip(QStringLiteral("Cor da fonte"));
        acoes_.insert(Botao::Cor, cor);
        auto *menu = new QMenu(this);
        QAction *automatica = menu->addAction(iconeDeAmostra(Qt::black), QStringLiteral("Automática"));
        connect(automatica, &QAction::triggered, this, [this] { defineCor(QColor()); });
        menu->addSeparator();
        for (const CorNomeada &c : CoresDaBarra) {
            const QColor cor(c.rgb);
            QAction *amostra = menu->addAction(iconeDeAmostra(cor), QString::fromUtf8(c.nome));
            connect(amostra, &QAction::triggered, this, [this, cor] { defineCor(cor); });
        }
        menu->addSeparator();
        QAction *outras = menu->addAction(QStringLiteral("Outras cores..."));
        connect(outras, &QAction::triggered, this, [this] {
            if (!escolheCor || !editor_)
                return;
            // An empty result means that no colour was chosen and leaves the text as it is, unlike
            // an invalid colour, which means automatic.
            if (const std::optional<QColor> cor = escolheCor(editor_->textColor(), window()))
                defineCor(*cor);
        });
        botaoDeCor_ = new QToolButton(this);
        botaoDeCor_->setDefaultAction(cor);
        botaoDeCor_->setMenu(menu);
        // A click anywhere on the button opens the menu, so the default action needs no handler of
        // its own.
        botaoDeCor_->setPopupMode(QToolButton::InstantPopup);
        addWidget(botaoDeCor_);
    }
    if (recursos & Figura) {
        if (!actions().isEmpty())
            addSeparator();
        QAction *figura =
            novaAcao(QStringLiteral("Figura"), QStringLiteral("Insere uma figura"), iconeDeFigura(), false);
        acoes_.insert(Botao::Figura, figura);
        connect(figura, &QAction::triggered, this, &BarraDeFormatacao::escolheFiguraNoDialogo);
    }
}

// Returns null for a button whose group was not requested; callers test for it unless they know
// that the group exists.
QAction *BarraDeFormatacao::acao(Botao botao) const {
    return acoes_.value(botao, nullptr);
}

// Moves the bar to another editor, or to none. The old connections go first, otherwise the
// previous editor's caret would still refresh the buttons and its destruction would detach the new
// editor. The destroyed signal calls this again with null, which clears editor_ and disables the
// bar before the pointer can be used again.
void BarraDeFormatacao::defineEditor(QTextEdit *editor) {
    for (const QMetaObject::Connection &conexao : std::as_const(conexoes_))
        disconnect(conexao);
    conexoes_.clear();
    editor_ = editor;
    setEnabled(editor != nullptr);
    if (!editor)
        return;
    conexoes_ << connect(editor, &QTextEdit::currentCharFormatChanged, this,
                         &BarraDeFormatacao::atualizaBotoes);
    conexoes_ << connect(editor, &QTextEdit::cursorPositionChanged, this, &BarraDeFormatacao::atualizaBotoes);
    conexoes_ << connect(editor, &QObject::destroyed, this, [this] { defineEditor(nullptr); });
    atualizaBotoes();
}

// Copies the format at the caret to the controls that exist. Everything between the two
// assignments of atualizando_ must run without an early return, or aplicaFormato would stay
// blocked.
void BarraDeFormatacao::atualizaBotoes() {
    if (!editor_)
        return;
    atualizando_ = true;
    const QTextCharFormat formato = editor_->currentCharFormat();
    const QFont padrao = editor_->document()->defaultFont();
    // Bold is a threshold, not one value: a weight of 600 (DemiBold) or more checks the button,
    // 500 (Medium) does not.
    if (QAction *negrito = acao(Botao::Negrito))
        negrito->setChecked(formato.fontWeight() >= QFont::DemiBold);
    if (QAction *italico = acao(Botao::Italico))
        italico->setChecked(formato.fontItalic());
    if (QAction *sublinhado = acao(Botao::Sublinhado))
        sublinhado->setChecked(formato.fontUnderline());
    if (alinhamentos_) {
        // The mask removes the vertical bits. Left is the starting value, so an alignment with
        // none of the three bits tested below checks the left button.
        const Qt::Alignment a = editor_->alignment() & Qt::AlignHorizontal_Mask;
        Botao botao = Botao::AlinharEsquerda;
        if (a & Qt::AlignJustify)
            botao = Botao::Justificar;
        else if (a & Qt::AlignHCenter)
            botao = Botao::AlinharCentro;
        else if (a & Qt::AlignRight)
            botao = Botao::AlinharDireita;
        // No null test is needed: alinhamentos_ is set in the same block that creates all four
        // buttons.
        acao(botao)->setChecked(true);
    }
    if (fontes_) {
        // A character with no family of its own gives an empty list, and value(0) then an empty
        // string, so the document's default is shown.
        QString familia = formato.fontFamilies().toStringList().value(0);
        if (familia.isEmpty())
            familia = padrao.family();
        // Finding a family in the list of every font is slow: only when the
        // caret's family changes.
        if (familia != fontes_->currentText()) {
            const QSignalBlocker bloqueio(fontes_);
            fontes_->setCurrentFont(QFont(familia));
            // Written even when the box has no such family, so that the comparison above matches
            // at the next caret move and the slow search is not repeated.
            fontes_->setEditText(familia);
        }
    }
    if (tamanhos_) {
        // A size of 0 means that the character sets none. The default font gives -1 when it is
        // measured in pixels, and the box is then left empty.
        const double pontos = formato.fontPointSize() > 0 ? formato.fontPointSize() : padrao.pointSizeF();
        const QSignalBlocker bloqueio(tamanhos_);
        tamanhos_->setEditText(pontos > 0 ? QString::number(pontos) : QString());
    }
    atualizando_ = false;
}

// Only the properties set in formato change; the rest of each character's format stays. With a
// selection the merge covers the selected text, without one it applies to what is typed next.
// Focus returns to the editor so that typing can go on.
void BarraDeFormatacao::aplicaFormato(const QTextCharFormat &formato) {
    if (!editor_ || atualizando_)
        return;
    editor_->mergeCurrentCharFormat(formato);
    editor_->setFocus();
    emit formatado();
}

void BarraDeFormatacao::aplicaAlinhamento(Qt::Alignment alinhamento) {
    if (!editor_)
        return;
    editor_->setAlignment(alinhamento);
    editor_->setFocus();
    // Alignment belongs to the paragraph, so neither the caret nor the character format need
    // change and the connected signals may stay silent; the buttons are refreshed here instead.
    atualizaBotoes();
    emit formatado();
}

// The icon shows the last colour chosen here, not the colour at the caret, since atualizaBotoes
// does not touch it. It changes even when aplicaFormato then finds no editor.
void BarraDeFormatacao::defineCor(const QColor &cor) {
    if (QAction *acaoDeCor = acao(Botao::Cor))
        acaoDeCor->setIcon(iconeDeCor(cor));
    QTextCharFormat formato;
    // Automatic stores an empty brush instead of leaving the property out: a merge skips absent
    // properties, so an earlier colour would remain.
    formato.setForeground(cor.isValid() ? QBrush(cor) : QBrush());
    aplicaFormato(formato);
}

void BarraDeFormatacao::escolheFonteNoDialogo() {
    if (!editor_ || !escolheFonte)
        return;
    const QTextCharFormat atual = editor_->currentCharFormat();
    QFont fonte = editor_->document()->defaultFont();
    // What the character sets itself wins, and the document's default font fills in the rest, so
    // the chooser opens with the font as the reader sees it.
    fonte = atual.font().resolve(fonte);
    const std::optional<QFont> escolhida = escolheFonte(fonte, window());
    if (!escolhida)
        return;
    QTextCharFormat formato;
    formato.setFontFamilies(QStringList{escolhida->family()});
    // A font measured in pixels has a point size of -1; the text then keeps the size it has.
    if (escolhida->pointSizeF() > 0)
        formato.setFontPointSize(escolhida->pointSizeF());
    // Set even when normal or false, so that clearing bold or italic in the chooser also clears it
    // in the text.
    formato.setFontWeight(escolhida->weight());
    formato.setFontItalic(escolhida->italic());
    formato.setFontUnderline(escolhida->underline());
    formato.setFontStrikeOut(escolhida->strikeOut());
    aplicaFormato(formato);
    atualizaBotoes();
}

void BarraDeFormatacao::escolheFiguraNoDialogo() {
    if (!editor_ || !escolheArquivoDeFigura)
        return;
    const QString arquivo = escolheArquivoDeFigura(window());
    // An empty path means that no file was chosen, which is not reported as an error.
    if (arquivo.isEmpty())
        return;
    QString erro;
    if (!insereFigura(arquivo, &erro) && avisaErro)
        avisaErro(erro);
}

// Inserts the picture at the caret and returns true, or returns false with the reason in erro,
// which may be null. All the checks come before the insertion, so a failure leaves the text itself
// unchanged.
bool BarraDeFormatacao::insereFigura(const QString &arquivo, QString *erro) {
    if (!editor_ || editor_->isReadOnly()) {
        if (erro)
            *erro = QStringLiteral("Não há texto em edição para receber a figura.");
        return false;
    }
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly)) {
        if (erro)
            *erro =
                QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(arquivo, entrada.errorString());
        return false;
    }
    const QByteArray bytes = entrada.readAll();
    QTextImageFormat figura = registraFigura(editor_->document(), bytes);
    // An empty name is how registraFigura reports bytes that it could not read as a picture.
    if (figura.name().isEmpty()) {
        if (erro)
            *erro = QStringLiteral("O arquivo %1 não contém uma figura em formato reconhecido.")
                        .arg(QFileInfo(arquivo).fileName());
        return false;
    }
    // A limit of 0 or less turns scaling off. Height shrinks by the same factor: with a limit of
    // 600, a 1200 x 800 picture has escala 0.5 and is registered again as 600 x 400. Smaller
    // pictures are not enlarged.
    if (larguraMaximaDeFigura_ > 0 && figura.width() > larguraMaximaDeFigura_) {
        const double escala = larguraMaximaDeFigura_ / figura.width();
        figura = registraFigura(editor_->document(), bytes,
                                QSizeF(larguraMaximaDeFigura_, figura.height() * escala));
    }
    // textCursor returns a copy, so the cursor is set back after the insertion to leave the
    // visible caret behind the picture. Selected text is replaced by it.
    QTextCursor cursor = editor_->textCursor();
    cursor.insertImage(figura);
    editor_->setTextCursor(cursor);
    editor_->setFocus();
    emit formatado();
    return true;
}

} // namespace Plataforma
