/*
 * Draws the legal notice as a picture and puts it in a borderless dialog above two buttons, whose
 * choice becomes the dialog's result. One HTML constant feeds both the painted picture and the
 * description given to screen readers, so the two cannot differ. The constructor places everything
 * at fixed coordinates for a window of 594 x 274. Centring on the parent and the automatic answer
 * of the test mode wait for showEvent.
 */
#include "Principal/ui/FormAvisoLegal.h"

#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Principal/EstadoDoPrograma.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>

// The header's extern declaration gives this constant external linkage; a plain const here would
// be private to the file. The picture has a fixed height, so a longer text is cut at its lower
// edge instead of making the window grow.
const QString Texto_do_Aviso_Legal = QStringLiteral(
    "<p>Este software foi desenvolvido para uso exclusivo por médicos, ou por profissionais da saúde sob "
    "supervisão médica, apenas como uma ferramenta de auxílio à digitação de laudos médicos.</p>"
    "<p>Ele <b>não é um software de diagnóstico</b> e não substitui o médico, que deve conferir todo o texto "
    "gerado e é o único responsável pelo conteúdo do laudo que assina.</p>"
    "<p>O programa não mantém arquivo de exames anteriores e não gerencia os exames gravados: os arquivos "
    "salvos em disco ficam acessíveis ao usuário e a outros programas.</p>"
    "<p>Todos os cálculos são apenas informativos (volume do elipsoide = comprimento x largura x "
    "profundidade x π / 6; fórmulas de idade gestacional da literatura médica).</p>"
    "<p>Ao utilizar este software, o usuário declara conhecer e aceitar estas condições.</p>");

namespace {

constexpr int LarguraDaFigura = 562;
constexpr int AlturaDaFigura = 179;

// The picture that carries the notice: a pale sheet with a shield and the
// text, drawn from the text itself so it is sharp at any scale.
QPixmap figuraDoAviso(qreal escala) {
    // The bitmap is sized in device pixels: a scale of 1.5 makes it 843 x 269. The ratio must be
    // set before the painter opens, so that all the coordinates below stay in the logical 562 x
    // 179.
    QPixmap imagem(QSize(LarguraDaFigura, AlturaDaFigura) * escala);
    imagem.setDevicePixelRatio(escala);
    imagem.fill(QColor(0xfb, 0xfb, 0xf6));
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(QColor(0xc8, 0xc8, 0xbe), 1));
    // The half-pixel inset centres the 1-wide pen on the outermost pixels, from 0.5 to 561.5, so
    // no side of the frame is cut.
    pintor.drawRect(QRectF(0.5, 0.5, LarguraDaFigura - 1, AlturaDaFigura - 1));

    // The shield.
    QPainterPath escudo;
    // The outline is symmetric about x = 26, reaching 18 to each side; the "!" is centred in a
    // rectangle of the same width.
    escudo.moveTo(26, 14);
    escudo.lineTo(44, 20);
    escudo.lineTo(44, 38);
    escudo.cubicTo(44, 50, 34, 58, 26, 62);
    escudo.cubicTo(18, 58, 8, 50, 8, 38);
    escudo.lineTo(8, 20);
    escudo.closeSubpath();
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(0xb2, 0x22, 0x22));
    pintor.drawPath(escudo);
    QFont marca = pintor.font();
    marca.setBold(true);
    marca.setPixelSize(24);
    pintor.setFont(marca);
    pintor.setPen(Qt::white);
    pintor.drawText(QRectF(8, 18, 36, 40), Qt::AlignCenter, QStringLiteral("!"));

    QTextDocument texto;
    QFont fonte = pintor.font();
    // The painter's font is still the bold 24-pixel one of the "!", so weight and size are both
    // set back.
    fonte.setBold(false);
    fonte.setPixelSize(11);
    texto.setDefaultFont(fonte);
    texto.setDocumentMargin(0);
    // A default style sheet acts only on HTML set after it, so this line must stay before setHtml.
    texto.setDefaultStyleSheet(QStringLiteral("p { margin-top: 0px; margin-bottom: 4px; }"));
    texto.setHtml(Texto_do_Aviso_Legal);
    // 562 - 64 leaves lines of 498, which drawn from x = 54 end at 552, ten short of the right
    // edge.
    texto.setTextWidth(LarguraDaFigura - 64);
    pintor.translate(54, 8);
    texto.drawContents(&pintor);
    return imagem;
}

QPushButton *botao(QWidget *pai, const char *nome, const QString &legenda, int esquerda) {
    auto *b = new QPushButton(legenda, pai);
    b->setObjectName(QString::fromLatin1(nome));
    QFont negrito = b->font();
    negrito.setBold(true);
    b->setFont(negrito);
    b->setGeometry(esquerda, 228, 107, 25);
    // Neither button may become the dialog's default one, or Enter could answer the notice by
    // itself.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Without a frame there is no close button, but Escape still rejects the dialog with result 0,
// which is not an acceptance.
TFormAvisoLegal::TFormAvisoLegal(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FormAvisoLegal"));
    setWindowTitle(QStringLiteral("Aviso legal"));
    setFixedSize(594, 274);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(rect());
    // A plain QWidget draws the border of its style sheet only with this attribute; the #Panel1
    // selector keeps that border off the child widgets.
    Panel1->setAttribute(Qt::WA_StyledBackground);
    Panel1->setStyleSheet(QStringLiteral("#Panel1 { border: 1px solid #7a7a7a; }"));

    lblTitulo = new QLabel(QStringLiteral("IMPORTANTE: AVISO LEGAL"), Panel1);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    QFont titulo = lblTitulo->font();
    titulo.setBold(true);
    lblTitulo->setFont(titulo);
    QPalette vermelho = lblTitulo->palette();
    vermelho.setColor(QPalette::WindowText, QColor(Qt::red));
    lblTitulo->setPalette(vermelho);
    lblTitulo->setGeometry(14, 12, LarguraDaFigura, 20);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(14, 36, LarguraDaFigura, AlturaDaFigura);
    Image1->setPixmap(figuraDoAviso(devicePixelRatioF()));
    // What the picture says, for a screen reader.
    Image1->setAccessibleDescription(QTextDocumentFragment::fromHtml(Texto_do_Aviso_Legal).toPlainText());

    btnConcordo = botao(Panel1, "btnConcordo", QStringLiteral("Concordo"), 173);
    btnDiscordo = botao(Panel1, "btnDiscordo", QStringLiteral("Discordo"), 311);
    Ao_Clicar(btnConcordo, [this] { done(mrYes); });
    Ao_Clicar(btnDiscordo, [this] { done(mrNo); });
}

void TFormAvisoLegal::showEvent(QShowEvent *evento) {
    QDialog::showEvent(evento);
    if (parentWidget()) {
        QRect lugar = frameGeometry();
        lugar.moveCenter(parentWidget()->frameGeometry().center());
        move(lugar.topLeft());
    }
    // Passing the dialog as context drops the pending call if the dialog is destroyed within the
    // second.
    if (Modo_de_Teste)
        QTimer::singleShot(1000, this, [this] { done(mrYes); });
}
