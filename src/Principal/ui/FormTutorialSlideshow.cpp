/*
 * Shows the tutorial one picture at a time. The buttons and a click on the picture lead to the
 * same two methods: each first moves the shared picture number, then calls exibe, which loads that
 * picture and asks for a repaint. The dialog owns the pixmap and the picture widget only refers to
 * it, so replacing the pixmap and repainting is all a change takes.
 */
#include "Principal/ui/FormTutorialSlideshow.h"

#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Principal/ArquivosDoPrograma.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// The first picture lives in this library's resources, which a static
// library must register itself.
static const QString &primeiraImagem() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function stands outside
    // the anonymous one. It has to run before the path is opened, or the picture would not be
    // found.
    Q_INIT_RESOURCE(tutorial);
    static const QString caminho = QStringLiteral(":/tutorial/0.png");
    return caminho;
}

namespace {

// The picture, as large as fits and centred; a click asks for the next one.
class QuadroDaImagem : public QWidget {
public:
    QuadroDaImagem(const QPixmap &imagem, std::function<void()> aoClicar, QWidget *parent)
        : QWidget(parent), imagem_(imagem), aoClicar_(std::move(aoClicar)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter pintor(this);
        pintor.fillRect(rect(), palette().base());
        // Without a picture only the background is painted.
        if (imagem_.isNull())
            return;
        QSize tamanho = imagem_.size();
        // Enlarges as well as shrinks: a 400 x 300 picture in an area of 830 x 600 becomes 800 x
        // 600, with 15 pixels free on either side.
        tamanho.scale(size(), Qt::KeepAspectRatio);
        QRect destino(QPoint(), tamanho);
        destino.moveCenter(rect().center());
        pintor.setRenderHint(QPainter::SmoothPixmapTransform);
        pintor.drawPixmap(destino, imagem_);
    }
    // Acts on the release, and only inside the widget, so dragging off the picture before letting
    // go cancels the click.
    void mouseReleaseEvent(QMouseEvent *evento) override {
        if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
            aoClicar_();
    }

private:
    // A reference to the dialog's pixmap, not a copy: paintEvent sees a new picture without being
    // handed it. The pixmap must exist for as long as this widget paints.
    const QPixmap &imagem_;
    std::function<void()> aoClicar_;
};

} // namespace

// An empty `imagem` selects Imagem_do_Tutorial. The first picture comes from the resources without
// asking arquivo_, whatever the current number is.
TFormTutorialSlideshow::TFormTutorialSlideshow(QWidget *parent, std::function<QString(int)> imagem)
    : QDialog(parent), arquivo_(imagem ? std::move(imagem) : Imagem_do_Tutorial), imagem_(primeiraImagem()) {
    setObjectName(QStringLiteral("FormTutorialSlideshow"));
    setWindowTitle(QStringLiteral("Aprenda a usar o Solvan em 1 minuto"));
    resize(830, 657);

    Image1 = new QuadroDaImagem(
        imagem_, [this] { Avanca_Imagem(); }, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    btnRetroceder = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack), QString(), this);
    btnRetroceder->setObjectName(QStringLiteral("btnRetroceder"));
    btnRetroceder->setToolTip(QStringLiteral("Volta à imagem anterior"));
    btnAvancar = new QPushButton(style()->standardIcon(QStyle::SP_ArrowForward), QString(), this);
    btnAvancar->setObjectName(QStringLiteral("btnAvancar"));
    btnAvancar->setToolTip(QStringLiteral("Avança para a próxima imagem"));
    btnFecharTutorial = new QPushButton(QStringLiteral("Fechar janela"), this);
    btnFecharTutorial->setObjectName(QStringLiteral("btnFecharTutorial"));
    for (QPushButton *botao : {btnRetroceder, btnAvancar})
        botao->setMinimumSize(60, 30);
    // Enter goes on to the next picture.
    btnAvancar->setDefault(true);
    Ao_Clicar(btnRetroceder, [this] { Retrocede_Imagem(); });
    Ao_Clicar(btnAvancar, [this] { Avanca_Imagem(); });
    Ao_Clicar(btnFecharTutorial, [this] { accept(); });

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnRetroceder);
    botoes->addWidget(btnAvancar);
    botoes->addSpacing(24);
    botoes->addWidget(btnFecharTutorial);
    botoes->addStretch();
    auto *disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 8);
    // The stretch gives all spare height to the picture; the row of buttons keeps its own.
    disposicao->addWidget(Image1, 1);
    disposicao->addLayout(botoes);
}

// The number must move before exibe, which reads it to choose the file.
void TFormTutorialSlideshow::Avanca_Imagem() {
    Avanca_Imagem_do_Tutorial();
    exibe();
}

void TFormTutorialSlideshow::Retrocede_Imagem() {
    Retrocede_Imagem_do_Tutorial();
    exibe();
}

void TFormTutorialSlideshow::exibe() {
    // When the file cannot be read the old picture stays, but the number is not put back: the next
    // step counts from the number that failed.
    if (QPixmap imagem(arquivo_(Indice_da_Imagem_do_Tutorial)); !imagem.isNull())
        imagem_ = imagem;
    // The widget cannot notice that the pixmap it refers to has changed, so it has to be told to
    // repaint.
    Image1->update();
}
