/*
 * Opens the program's windows with sample data, checks that their labels, buttons and direct child
 * widgets fit, and turns pictures of them into help screenshots and numbered tutorial slides.
 * Secondary windows go through mostra, which shows, checks and photographs one window at its
 * current size. The main window is driven through one whole report, and each step keeps a picture
 * taken at that moment with the rectangle of the control to frame. The steps run in a fixed order
 * on the same window, since each one photographs the state left by those before it. The collected
 * steps are drawn and handed to salva at the end, which writes files only when an output folder is
 * set.
 */
#include "Banco_de_Frases/BancoDeFrases.h"
#include "Banco_de_Frases/ui/FormDicasAvancadas.h"
#include "Banco_de_Frases/ui/FormEditorFrases.h"
#include "Forms_Compartilhados/ui/FormConfigMamas.h"
#include "Forms_Compartilhados/ui/FormConfigMamografia.h"
#include "Janela_Principal/FormPrincipal.h"
#include "Norv_RotinasGerais/ConsultasDoSistema.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/ui/BarraDeFormatacao.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Plataforma/ui/VistaDeTexto.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"
#include "Principal/ui/FormFormularioDeFeedback.h"
#include "Principal/ui/FormOQueHaDeNovo.h"
#include "Principal/ui/FormRefRapida.h"
#include "Principal/ui/FormTutorialSlideshow.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

// The help's windows on a real X server, at the size they open with: every
// text whole and every control inside its window. The same run makes the
// pictures the program ships: with SOLVAN_IMAGENS_DA_AJUDA=<folder> the
// help's screenshots go to <folder>/ajuda/imagens and the tutorial's
// pictures to <folder>/programa/resources (the folder is pacote/ to replace
// the shipped ones). Each tutorial picture frames a control of the real
// window: one that is gone or hidden fails the test, so the tutorial never
// shows what the program no longer has.

namespace {

// Size of each tutorial picture in pixels. slide derives its layout from it, but capa also uses
// fixed widths (770, 670, 610) that are centred for a width of 830, so a new width means changing
// those too.
constexpr QSize TamanhoDoSlide(830, 610);
const QColor AzulEscuro(31, 78, 121);

const QColor Destaque(220, 30, 30);

// Empty when the variable is not set, which salva takes as "write nothing"; a plain test run
// therefore leaves no pictures behind.
QString pastaDeSaida() {
    return qEnvironmentVariable("SOLVAN_IMAGENS_DA_AJUDA");
}

// The picture in 256 colours: the most frequent ones, each other colour
// taken to the nearest of them. Screenshots of the program are mostly a few
// flat colours, which stay exact.
QImage emOitoBits(const QImage &original) {
    // The loops below read each scan line as an array of QRgb, which needs a format of 32 bits per
    // pixel. Transparency is dropped here as well, so two pixels count as the same colour when
    // their red, green and blue match.
    const QImage imagem = original.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> frequencia;
    for (int y = 0; y < imagem.height(); ++y) {
        const auto *linha = reinterpret_cast<const QRgb *>(imagem.constScanLine(y));
        for (int x = 0; x < imagem.width(); ++x)
            ++frequencia[linha[x]];
    }
    QList<QRgb> cores = frequencia.keys();
    // Most frequent first, so the cut to 256 entries drops the rarest colours. The comparison only
    // looks up keys that are already in the hash, so the operator[] adds no entries while sorting.
    std::sort(cores.begin(), cores.end(), [&](QRgb a, QRgb b) { return frequencia[a] > frequencia[b]; });
    // qMin keeps a short list at its own length: a picture with 40 colours gets a table of 40, and
    // resizing to 256 would pad it with zeros. With 256 colours or fewer no pixel changes.
    cores.resize(qMin(cores.size(), qsizetype(256)));
    QHash<QRgb, uchar> indice;
    // Index in the table of the entry closest to a colour. Each answer is kept in indice, so the
    // search through the table runs once per distinct colour and not once per pixel.
    const auto maisProxima = [&](QRgb cor) {
        if (const auto achado = indice.constFind(cor); achado != indice.cend())
            return *achado;
        int melhor = 0;
        // Larger than any possible distance, so the first entry is always taken as a start. The
        // largest distance is 255 * 255 * (3 + 4 + 2) = 585225, which fits an int.
        int menor = INT_MAX;
        for (int i = 0; i < cores.size(); ++i) {
            const int dr = qRed(cor) - qRed(cores[i]);
            const int dg = qGreen(cor) - qGreen(cores[i]);
            const int db = qBlue(cor) - qBlue(cores[i]);
            // Squared distance with green weighted most and blue least: a difference of 10 costs
            // 400 in green, 300 in red and 200 in blue. A colour that is in the table has distance
            // 0 to its own entry and so maps to itself. On a tie the earlier, more frequent colour
            // stays, because the test is strict.
            if (const int d = dr * dr * 3 + dg * dg * 4 + db * db * 2; d < menor) {
                menor = d;
                melhor = i;
            }
        }
        // The index is at most 255, as the table holds no more than 256 entries, so it fits the
        // one byte that a pixel of Format_Indexed8 has.
        return indice[cor] = uchar(melhor);
    };
    QImage resultado(imagem.size(), QImage::Format_Indexed8);
    resultado.setColorTable(cores);
    for (int y = 0; y < imagem.height(); ++y) {
        const auto *linha = reinterpret_cast<const QRgb *>(imagem.constScanLine(y));
        uchar *saida = resultado.scanLine(y);
        for (int x = 0; x < imagem.width(); ++x)
            saida[x] = maisProxima(linha[x]);
    }
    return resultado;
}

// Saves a picture in 8-bit colour, so the program's folder stays small.
void salva(const QImage &imagem, const QString &relativo) {
    // Callers draw their picture before this test, so slide and capa run even without an output
    // folder; only the reduction to 256 colours and the writing are skipped.
    if (pastaDeSaida().isEmpty())
        return;
    const QString caminho = pastaDeSaida() + QLatin1Char('/') + relativo;
    // save does not create folders, so the path up to the file has to exist first.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    // The format follows from the extension of the file name. A failure is recorded for the
    // running test, but the macro returns from this function only, and the caller goes on to its
    // next picture.
    QVERIFY2(emOitoBits(imagem).save(caminho), qPrintable(caminho));
}

QImage foto(QWidget *janela) {
    // Layout changes and repaints still in the event queue are handled first, so the picture shows
    // the window's current state. grab draws the widget without the window manager's frame, which
    // lets positions from area be used as picture coordinates when the device pixel ratio is 1.
    QCoreApplication::processEvents();
    return janela->grab().toImage();
}

// A help screenshot: no wider than 900 pixels.
void salvaNaAjuda(const QImage &imagem, const QString &nome) {
    // Only the copy written to the help is scaled, and narrower pictures are not enlarged. A
    // window of 1100 x 700 is saved 900 wide and about 573 high, while the caller keeps the
    // full-size picture that its highlight rectangles refer to.
    salva(imagem.width() > 900 ? imagem.scaledToWidth(900, Qt::SmoothTransformation) : imagem,
          QStringLiteral("ajuda/imagens/") + nome);
}

// Where `controle` stands in `janela`.
QRect area(const QWidget *controle, const QWidget *janela) {
    // mapTo requires `janela` to be an ancestor of `controle`; the result is in the window's
    // coordinates, whatever panels or scroll areas lie between the two.
    return QRect(controle->mapTo(janela, QPoint(0, 0)), controle->size());
}

// Every text of the window whole, and every control inside it.
void verificaAcabamento(QWidget *janela) {
    for (QLabel *rotulo : janela->findChildren<QLabel *>()) {
        // isVisibleTo skips labels on hidden pages or panels, whose size need not be settled. A
        // label that wraps may well be narrower than its size hint, so its width would prove
        // nothing.
        if (!rotulo->isVisibleTo(janela) || rotulo->wordWrap() || rotulo->text().isEmpty())
            continue;
        // The size hint is the width the text needs on one line, so a narrower label would cut it.
        // The text itself is the failure message, to tell which label it was.
        QVERIFY2(rotulo->width() >= rotulo->sizeHint().width(), qPrintable(rotulo->text()));
    }
    for (QAbstractButton *botao : janela->findChildren<QAbstractButton *>()) {
        if (!botao->isVisibleTo(janela) || botao->text().isEmpty())
            continue;
        QVERIFY2(botao->width() >= botao->sizeHint().width(), qPrintable(botao->text()));
    }
    // Only direct children are compared, because geometry() is relative to the parent and matches
    // the window's rect() just for them. Content of a scroll area may rightly reach beyond the
    // visible part.
    for (QWidget *controle : janela->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (controle->isVisibleTo(janela))
            QVERIFY2(janela->rect().contains(controle->geometry()), qPrintable(controle->objectName()));
}

// A text in a box, wrapped; returns the height it took.
int escreve(QPainter &pintor, const QRect &caixa, const QString &texto, int pixels, bool negrito,
            const QColor &cor, int alinhamento = Qt::AlignLeft) {
    // Size is set in pixels, not points, so the layout of the pictures does not change with the
    // screen's resolution.
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    pintor.setFont(fonte);
    pintor.setPen(cor);
    QRect ocupado;
    // drawText reports in `ocupado` the rectangle the wrapped text took, which may be less high
    // than the box. Callers place what comes next from that height.
    pintor.drawText(caixa, alinhamento | Qt::TextWordWrap, texto, &ocupado);
    return ocupado.height();
}

// A step of the tutorial: its number and title in a band, the explanation
// under it, and the part of the window around `destaque` (in `tela`'s
// coordinates) with that control framed in red.
QImage slide(int numero, const QString &titulo, const QString &texto, const QImage &tela, QRect destaque) {
    QImage imagem(TamanhoDoSlide, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    pintor.fillRect(QRect(0, 0, TamanhoDoSlide.width(), 56), AzulEscuro);
    escreve(pintor, QRect(20, 0, TamanhoDoSlide.width() - 40, 56),
            QStringLiteral("%1. %2").arg(numero).arg(titulo), 22, true, Qt::white, Qt::AlignVCenter);
    // The picture starts below the text really drawn, so a short explanation leaves more room for
    // the window. With a text 36 pixels high the frame begins at 66 + 36 + 12 = 114 and is 610 -
    // 114 - 10 = 486 high.
    const int alturaDoTexto =
        escreve(pintor, QRect(20, 66, TamanhoDoSlide.width() - 40, 80), texto, 15, false, QColor(40, 40, 40));

    // The part of the window shown: around the control, at about 85% of
    // its size, never beyond the window.
    const QRect quadro(10, 66 + alturaDoTexto + 12, TamanhoDoSlide.width() - 20,
                       TamanhoDoSlide.height() - (66 + alturaDoTexto + 12) - 10);
    // Dividing by 0.85 takes a part larger than the frame, which then shrinks to about 85%: a
    // frame of 810 x 486 asks for 953 x 572. A large control widens the part instead, to keep at
    // least 20 pixels around it on each side.
    QSize recorte = (QSizeF(quadro.size()) / 0.85).toSize().expandedTo(destaque.size() + QSize(40, 40));
    recorte = recorte.boundedTo(tela.size());
    // Gives the part the proportions of the frame, growing one side where needed, so that it fills
    // the frame. It is bounded again because that growth can pass the window's edge.
    recorte = quadro.size().scaled(recorte, Qt::KeepAspectRatioByExpanding).boundedTo(tela.size());
    // A part that would leave only a strip of the window out shows it whole
    // that way: a crop near the window's edge would cut the controls on its
    // other side in half.
    if (recorte.width() * 4 > tela.width() * 3)
        recorte.setWidth(tela.width());
    // More than three quarters counts as nearly whole. In a window of 1002 x 690, a part of 953 x
    // 572 passes both tests (3812 > 3006 and 2288 > 2070), so the entire window is shown.
    if (recorte.height() * 4 > tela.height() * 3)
        recorte.setHeight(tela.height());
    QRect origem(QPoint(), recorte);
    // The part is centred on the control and then pushed back inside the window. With a part 700
    // wide in a window of 1002, a control centred at 950 would put the left edge near 600; it is
    // held at 302. The upper bounds cannot be negative, since the part was bounded to the window.
    origem.moveCenter(destaque.center());
    origem.moveLeft(qBound(0, origem.left(), tela.width() - origem.width()));
    origem.moveTop(qBound(0, origem.top(), tela.height() - origem.height()));
    // Scaled again because widening the part to the whole window may have changed its proportions;
    // the drawing then fits inside the frame and is centred there.
    QSize tamanho = origem.size().scaled(quadro.size(), Qt::KeepAspectRatio);
    QRect destino(QPoint(), tamanho);
    destino.moveCenter(quadro.center());
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    pintor.drawImage(destino, tela, origem);
    pintor.setPen(QPen(QColor(160, 160, 160), 1));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(destino.adjusted(0, 0, -1, -1));

    // One factor serves both directions, as the part keeps its proportions. A window 1002 wide
    // drawn 705 wide gives about 0.70.
    const double escala = double(destino.width()) / origem.width();
    // From window coordinates to slide coordinates: take off the part's origin, scale, add the
    // drawing's origin. The frame stands 4 pixels outside the control on each side, hence the 8
    // added to the sizes: at a scale of 0.5 a control 100 wide gets a frame of 58.
    const QRectF marcado(destino.left() + (destaque.left() - origem.left()) * escala - 4,
                         destino.top() + (destaque.top() - origem.top()) * escala - 4,
                         destaque.width() * escala + 8, destaque.height() * escala + 8);
    pintor.setPen(QPen(Destaque, 3));
    // Cut to the drawing, so the frame of a control at the window's edge does not run into the
    // text or the margin.
    pintor.drawRoundedRect(marcado.intersected(QRectF(destino).adjusted(1, 1, -1, -1)), 6, 6);
    return imagem;
}

// The first and the last picture: drawn, with a small view of the window.
QImage capa(const QString &titulo, const QString &subtitulo, const QStringList &itens, const QImage &janela,
            const QString &rodape) {
    QImage imagem(TamanhoDoSlide, QImage::Format_RGB32);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient fundo(0, 0, 0, TamanhoDoSlide.height());
    fundo.setColorAt(0, AzulEscuro);
    fundo.setColorAt(1, QColor(12, 40, 70));
    pintor.fillRect(imagem.rect(), fundo);
    int y = 40;
    y += escreve(pintor, QRect(30, y, 770, 80), titulo, 32, true, Qt::white, Qt::AlignHCenter);
    // `y` on the right is still the value from before the addition, so the text is drawn 8 pixels
    // down and the same 8 are counted: from 78, a subtitle 20 high is drawn at 86 and leaves y at
    // 106. The items below follow the same pattern with 6.
    y += 8 + escreve(pintor, QRect(30, y + 8, 770, 60), subtitulo, 17, false, QColor(190, 215, 240),
                     Qt::AlignHCenter);
    for (const QString &item : itens)
        y += 6 +
             escreve(pintor, QRect(110, y + 6, 610, 60), QStringLiteral("•  ") + item, 16, false, Qt::white);
    // The view takes what the texts leave, ending 60 pixels above the bottom so the footer has its
    // place. With y at 106 it starts at 126 and is 610 - 126 - 60 = 424 high; longer lists make it
    // smaller.
    const QRect quadro(80, y + 20, 670, TamanhoDoSlide.height() - (y + 20) - 60);
    QSize tamanho = janela.size().scaled(quadro.size(), Qt::KeepAspectRatio);
    QRect destino(QPoint(), tamanho);
    destino.moveCenter(quadro.center());
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    pintor.drawImage(destino, janela);
    pintor.setPen(QPen(Qt::white, 2));
    pintor.drawRect(destino);
    escreve(pintor, QRect(30, TamanhoDoSlide.height() - 48, 770, 40), rodape, 15, true, QColor(255, 220, 120),
            Qt::AlignHCenter | Qt::AlignVCenter);
    return imagem;
}

// Finds a descendant by object name and type, at any depth. The result is null, with the name in
// the log, when there is none; destaqueDe turns that into an invalid rectangle that fails the
// step, and other callers test or use the pointer directly.
template <typename T> T *controle(const QWidget *janela, const QString &nome) {
    T *encontrado = janela->findChild<T *>(nome);
    if (!encontrado)
        qWarning("não encontrado: %s", qPrintable(nome));
    return encontrado;
}

} // namespace

// The temporary settings folder is a member so that it lives from initTestCase to cleanupTestCase
// and both tests share it.
class TstxJanelasDaAjuda : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;

    // Shows a window of the help at its opening size and checks it; its
    // picture goes to the help as `nome` (unless empty).
    QImage mostra(QWidget &janela, const QString &nome) {
        janela.show();
        // A window not exposed in time gives back a null image, before any check or picture.
        if (!QTest::qWaitForWindowExposed(&janela))
            return {};
        // Gives the layout and any delayed painting time to settle before sizes are measured.
        QTest::qWait(100);
        verificaAcabamento(&janela);
        const QImage imagem = foto(&janela);
        if (!nome.isEmpty())
            salvaNaAjuda(imagem, nome);
        return imagem;
    }

private slots:
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        // Comes after the edition and the temporary folder are set, so the phrases are reset with
        // both in place.
        Resetar_Banco_de_Frases_ZA();
    }
    void cleanupTestCase() { pasta.reset(); }

    void janelasDaAjuda() {
        RespostasDeDialogos respostas;
        // A plain widget serves as the parent of these windows, so they are tested without
        // building the main window.
        QWidget principal;
        principal.resize(1002, 690);
        principal.show();
        {
            TFormFormularioDeFeedback formulario(&principal);
            formulario.edtNome->setText(QStringLiteral("Clínica Exemplo"));
            formulario.edtMensagem->setPlainText(
                QStringLiteral("Sugestão: permitir escolher a ordem das medidas dos nódulos."));
            mostra(formulario, QStringLiteral("formulario-de-feedback.png"));
        }
        {
            TFormOQueHaDeNovo historico(&principal);
            // With an empty name the window is only shown and checked; the help gets no picture of
            // it.
            mostra(historico, QString());
        }
        {
            TFormTutorialSlideshow tutorial(&principal);
            mostra(tutorial, QString());
        }
        {
            TFormDicasAvancadas dicas(&principal);
            QVERIFY(!dicas.RichEdit1()->toPlainText().isEmpty());
            mostra(dicas, QString());
        }
    }

    // The main window through a first report, the tutorial's pictures and
    // the help's screenshots of it.
    void janelaPrincipal() {
        RespostasDeDialogos respostas;
        TFormPrincipal janela({"-nosplash"});
        // The answer is set before FormCreate is called, and FormCreate has to return false for
        // the test to go on.
        respostas.responde(mrYes); // the legal notice
        QVERIFY(!janela.FormCreate());
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QTest::qWait(200);
        QTabWidget *abas = janela.PageControl2;
        QWidget *mamografia = abas->widget(0);
        QWidget *mamas = abas->widget(1);
        AbaDoEditorDeLaudos *editor = janela.tpEditorDeLaudosWPTools;

        // The picture is kept with each step because the window has moved on by the time the
        // slides are drawn; `destaque` is in the coordinates of that picture.
        struct Passo {
            QString titulo;
            QString texto;
            QImage tela;
            QRect destaque;
        };
        QList<Passo> passos;
        // Photographs the main window as it is at the call, so the state has to be set up before.
        // The caller works out `destaque` before the picture is taken, which is why waits precede
        // steps that change the layout. An invalid rectangle fails the test and leaves the step
        // out, as the macro returns only from the lambda.
        const auto passo = [&](const QString &titulo, const QString &texto, QRect destaque) {
            QVERIFY2(destaque.isValid(), qPrintable(titulo));
            passos.append({titulo, texto, foto(&janela), destaque});
        };
        // Yields an invalid rectangle for a control that is null or not on screen, which is what
        // passo rejects; a control on a tab that is not current counts as hidden.
        const auto destaqueDe = [&](const QWidget *controle) {
            return controle && controle->isVisible() ? area(controle, &janela) : QRect();
        };

        abas->setCurrentIndex(0);
        // Kept for the cover as well, so the first tutorial picture shows the window before
        // anything is filled in.
        const QImage inicio = foto(&janela);
        salvaNaAjuda(inicio, QStringLiteral("janela-mamografia.png"));
        passo(QStringLiteral("A janela principal"),
              QStringLiteral(
                  "Cada exame tem sua aba: Mamografia e US de Mamas. A última aba, Editor de Laudos, "
                  "recebe os laudos gerados."),
              destaqueDe(abas->tabBar()));

        abas->setCurrentIndex(1);
        QTest::qWait(100);
        salvaNaAjuda(foto(&janela), QStringLiteral("janela-mamas.png"));
        // Frames one tab instead of the whole bar. tabRect is relative to the tab bar, so its
        // corner is mapped to the window first, and the intersection keeps the frame within the
        // bar.
        passo(
            QStringLiteral("Escolha o exame"),
            QStringLiteral("Clique na aba do exame que vai laudar. O formulário começa como um exame normal: "
                           "você só marca o que encontrou."),
            area(abas->tabBar(), &janela)
                .intersected(QRect(abas->tabBar()->mapTo(&janela, abas->tabBar()->tabRect(1).topLeft()),
                                   abas->tabBar()->tabRect(1).size())));

        auto *cisto = controle<QCheckBox>(mamas, QStringLiteral("chbMamasCisto1"));
        QVERIFY(cisto);
        // The margins of 50 and 150 pixels bring some of the surroundings into view along with the
        // check box, so its panel is not shown at the very edge of the scroll area.
        mamas->findChild<QScrollArea *>(QStringLiteral("ScrollBox"))->ensureWidgetVisible(cisto, 50, 150);
        cisto->setChecked(true);
        QTest::qWait(100);
        passo(QStringLiteral("Marque os achados"),
              QStringLiteral(
                  "Os achados estão agrupados em painéis. Marque a opção do achado: os campos dele se "
                  "abrem para você descrever lado, local e medidas."),
              destaqueDe(cisto->parentWidget()));

        auto *medida = controle<QAbstractSpinBox>(mamas, QStringLiteral("nudMamasCisto1Medida"));
        QVERIFY(medida);
        medida->setFocus();
        // Selects the value already there, so the typed 12 replaces it instead of being inserted
        // beside it. Real key events are used so that the field reacts as it does to a user.
        QTest::keyClick(medida, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(medida, QStringLiteral("12"));
        QTest::qWait(100);
        passo(
            QStringLiteral("Informe as medidas"),
            QStringLiteral("Os campos de medida ficam em vermelho até você alterá-los. A unidade (cm ou mm) "
                           "é escolhida nas configurações."),
            destaqueDe(medida));

        auto *comparacao = controle<QPushButton>(mamas, QStringLiteral("btnComparacaoComExameAnterior"));
        comparacao->click();
        QTest::qWait(150);
        QWidget *painel = controle<QWidget>(mamas, QStringLiteral("gbComparacao"));
        salvaNaAjuda(foto(&janela), QStringLiteral("comparacao.png"));
        passo(QStringLiteral("Comparação com exame anterior"),
              QStringLiteral(
                  "Este botão abre o painel da comparação: exame anterior inalterado, lesão estável, "
                  "modificações descritas por você, com a data do exame anterior."),
              destaqueDe(painel).united(destaqueDe(comparacao)));
        comparacao->click();

        auto *gerar = controle<QPushButton>(mamas, QStringLiteral("btnGerarLaudo"));
        passo(QStringLiteral("Gere o laudo"),
              QStringLiteral(
                  "Com os achados marcados, clique em Gerar Laudo. O Solvan escreve o laudo completo, "
                  "com conclusão e BI-RADS®, a partir do banco de frases."),
              destaqueDe(gerar));

        gerar->click();
        QTest::qWait(300);
        // The next steps frame controls of the editor's tab, which are visible only while it is
        // current.
        QCOMPARE(abas->currentWidget(), editor);
        auto *texto = controle<QWidget>(editor, QStringLiteral("WPRichText1"));
        salvaNaAjuda(foto(&janela), QStringLiteral("editor.png"));
        passo(QStringLiteral("O laudo no editor"),
              QStringLiteral(
                  "O laudo aparece no Editor de Laudos e já foi copiado para a área de transferência: "
                  "cole-o (Ctrl+V) no seu sistema, ou revise-o aqui."),
              destaqueDe(texto));

        Plataforma::VistaDeTexto *vista = editor->WPRichText1()->corpo();
        vista->setFocus();
        // This is a separate cursor object, so moving it changes nothing in the view until
        // setTextCursor. The typing has to land at the end of the report, where the leading space
        // parts it from the last word.
        QTextCursor cursor = vista->textCursor();
        cursor.movePosition(QTextCursor::End);
        vista->setTextCursor(cursor);
        QTest::keyClicks(vista, QStringLiteral(" Revisado."));
        QTest::qWait(150);
        auto *copiar = controle<QPushButton>(editor, QStringLiteral("btnGerarLaudoNovoEditor"));
        passo(QStringLiteral("Copie o laudo revisado"),
              QStringLiteral("Depois de editar o texto, este botão copia o laudo alterado para a área de "
                             "transferência. Em modo plug-in, ele devolve o laudo ao RIS."),
              destaqueDe(copiar));

        passo(QStringLiteral("Formate o texto"),
              QStringLiteral(
                  "Fonte, tamanho, negrito, itálico, sublinhado, alinhamento, cor e figuras: como em "
                  "um processador de textos. A ortografia é verificada enquanto você digita."),
              destaqueDe(controle<QWidget>(editor, QStringLiteral("barraDeFormatacao"))));

        passo(QStringLiteral("Salve, exporte, imprima"),
              QStringLiteral("Salvar grava o laudo na pasta de laudos com nome automático; há também Salvar "
                             "como, Exportar PDF e Imprimir. Cada laudo salvo ganha uma cópia de segurança."),
              destaqueDe(controle<QWidget>(editor, QStringLiteral("barraDeComandos"))));

        // Back to the form, because the button framed in this step is not on the editor's tab.
        abas->setCurrentIndex(1);
        QTest::qWait(100);
        passo(
            QStringLiteral("Comece um novo laudo"),
            QStringLiteral("Começar novo laudo limpa o formulário e volta todos os valores ao padrão, pronto "
                           "para o próximo exame."),
            destaqueDe(controle<QWidget>(mamas, QStringLiteral("btnReiniciar"))));

        abas->setCurrentIndex(0);
        QTest::qWait(100);
        auto *conjugar =
            controle<QCheckBox>(mamografia, QStringLiteral("chbConjugarMamografiaEUltrassonografia"));
        QVERIFY(conjugar);
        // Scrolls once for two steps: the next one frames the panel around the check box, the one
        // after it the check box itself. It is not clicked here, only pictured.
        mamografia->findChild<QScrollArea *>(QStringLiteral("ScrollBox"))
            ->ensureWidgetVisible(conjugar, 50, 200);
        QTest::qWait(100);
        passo(
            QStringLiteral("Mamografia"),
            QStringLiteral("O formulário de mamografia funciona da mesma forma: achados em painéis, medidas, "
                           "comparação e o botão Gerar Laudo."),
            destaqueDe(conjugar->parentWidget()));
        passo(QStringLiteral("Laudo conjugado"),
              QStringLiteral("Marque esta opção para juntar os dois exames: gere primeiro o laudo de US de "
                             "mamas, depois o de mamografia, que inclui o texto do ultrassom."),
              destaqueDe(conjugar));

        passo(QStringLiteral("Configurações do exame"),
              QStringLiteral(
                  "Configurações abre as preferências do exame: título, conclusões preferidas, ordem "
                  "dos parágrafos e um texto opcional no fim de todo laudo."),
              destaqueDe(controle<QWidget>(mamografia, QStringLiteral("lblConfiguracoes"))));

        {
            TFormConfigMamografia configuracoes(&janela.servicos(), &janela);
            const QImage imagem = mostra(configuracoes, QStringLiteral("config-mamografia.png"));
            QWidget *ordem =
                controle<QWidget>(&configuracoes, QStringLiteral("lbOrdemDosParagrafosMamografia"));
            QVERIFY(ordem && ordem->isVisible());
            // Appended by hand because passo photographs the main window, while this picture and
            // its rectangle belong to the settings window. The visibility test above takes the
            // place of the one in passo.
            passos.append(
                {QStringLiteral("Ordem dos parágrafos"),
                 QStringLiteral("Nas configurações do exame, arraste os parágrafos para a ordem em que "
                                "devem aparecer no laudo e clique em gravar."),
                 imagem, area(ordem, &configuracoes)});
            configuracoes.hide();
        }
        {
            TFormConfigMamas configuracoes(&janela.servicos(), &janela);
            mostra(configuracoes, QStringLiteral("config-mamas.png"));
            configuracoes.hide();
        }
        {
            TFormEditorFrases frases(&janela);
            frases.resize(1100, 700);
            frases.paginas->setCurrentIndex(2);
            const QImage imagem = mostra(frases, QStringLiteral("editor-de-frases.png"));
            // The second phrase of the tab, with its button.
            QList<QLineEdit *> campos = frases.paginas->currentWidget()->findChildren<QLineEdit *>();
            // findChildren follows the object tree, which need not match the screen, so the fields
            // are put in order from top to bottom before the second one is picked.
            std::sort(campos.begin(), campos.end(), [](QLineEdit *a, QLineEdit *b) {
                return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
            });
            QVERIFY(campos.size() > 2);
            QLineEdit *campo = campos[1];
            // The button is found from the field's name by swapping the prefix: "lbledit_X" leads
            // to "btnRestaura_Frase_X". objectName returns a copy, so the field keeps its own
            // name.
            auto *resetar =
                controle<QWidget>(&frases, campo->objectName().replace(QStringLiteral("lbledit_"),
                                                                       QStringLiteral("btnRestaura_Frase_")));
            QVERIFY(resetar);
            passos.append(
                {QStringLiteral("O banco de frases"),
                 QStringLiteral("Menu Configurações, Ver / Modificar as frases do Solvan: reescreva "
                                "qualquer frase dos laudos. Resetar volta a frase ao texto original."),
                 imagem, area(campo, &frases).united(area(resetar, &frases))});

            // Same window, another page: it is filled in and shown again for a second picture, so
            // the rectangles below must be measured after this change of page.
            frases.paginas->setCurrentIndex(3);
            controle<QLineEdit>(&frases, QStringLiteral("lbledit_Frase_do_Usuario_0"))
                ->setText(QStringLiteral("CISTOS"));
            // The two adjacent literals join into one name,
            // "memo_Frases_do_UsuarioFrase_do_Usuario_0".
            controle<QPlainTextEdit>(&frases, QStringLiteral("memo_Frases_do_Usuario"
                                                             "Frase_do_Usuario_0"))
                ->setPlainText(QStringLiteral("Múltiplos cistos simples esparsos em ambas as mamas."));
            const QImage usuario = mostra(frases, QStringLiteral("frases-do-usuario.png"));
            passos.append(
                {QStringLiteral("Frases do usuário"),
                 QStringLiteral("Dê um nome a um texto que você usa sempre. No editor de laudos, "
                                "digite o nome e a barra de espaço: o Solvan escreve o texto."),
                 usuario,
                 area(controle<QWidget>(&frases, QStringLiteral("lbledit_Frase_do_Usuario_0")), &frases)
                     .united(area(controle<QWidget>(&frases, QStringLiteral("memo_Frases_do_Usuario"
                                                                            "Frase_do_Usuario_0")),
                                  &frases))});
            frases.hide();
        }
        {
            // The administrator setting is forced only while the form is being built and is
            // withdrawn right after, so it does not carry over to the rest of the test.
            Norv_Testes::Define_Administrador(true);
            TFormRefRapida referencias(&janela);
            Norv_Testes::Define_Administrador(std::nullopt);
            referencias.documento().corpo()->setHtml(QStringLiteral(
                "<p><b>Categorias BI-RADS®</b></p><table border=1 cellpadding=4>"
                "<tr><td><b>0</b></td><td>Inconclusivo: necessita avaliação adicional</td></tr>"
                "<tr><td><b>1</b></td><td>Negativo</td></tr>"
                "<tr><td><b>2</b></td><td>Achado benigno</td></tr>"
                "<tr><td><b>3</b></td><td>Achado provavelmente benigno: controle em 6 meses</td></tr>"
                "<tr><td><b>4</b></td><td>Achado suspeito: biópsia</td></tr>"
                "<tr><td><b>5</b></td><td>Achado altamente suspeito: biópsia</td></tr>"
                "<tr><td><b>6</b></td><td>Malignidade comprovada</td></tr></table>"));
            // Cleared after the table is put in, not before, so that filling in the sample does
            // not leave the form marked as changed.
            referencias.Referencias_Modificadas = false;
            const QImage imagem = mostra(referencias, QStringLiteral("referencias-rapidas.png"));
            passos.append(
                {QStringLiteral("Referências rápidas"),
                 QStringLiteral("Tabelas e fórmulas de consulta diária, escritas pelo administrador e "
                                "lidas por todos, no menu Referências rápidas."),
                 imagem,
                 area(referencias.WPToolbar1, &referencias)
                     .united(area(referencias.WPRichText1, &referencias))});
            referencias.hide();
        }

        // Fourteen steps come from passo and four are appended by hand. The slides are numbered
        // from 1, so they end at 18.png and the closing picture is 19.png. Adding a step means
        // changing this count and that name together, or the closing picture would overwrite the
        // last slide.
        QCOMPARE(passos.size(), 18);
        salva(
            capa(QStringLiteral("Aprenda a usar o Solvan em 1 minuto"),
                 QStringLiteral("Laudos de mamografia e de ultrassonografia de mamas, do formulário ao laudo "
                                "pronto, em poucos cliques."),
                 {}, inicio, QStringLiteral("Clique na seta  ▶  ou na própria imagem para avançar")),
            QStringLiteral("programa/resources/0.png"));
        // The number in the band and the one in the file name are both i + 1; 0.png is the cover.
        for (int i = 0; i < passos.size(); ++i)
            salva(slide(i + 1, passos[i].titulo, passos[i].texto, passos[i].tela, passos[i].destaque),
                  QStringLiteral("programa/resources/%1.png").arg(i + 1));
        salva(
            capa(QStringLiteral("Pronto!"), QStringLiteral("Para saber mais:"),
                 {QStringLiteral(
                      "Menu Ajuda, Ajuda do Solvan: cada formulário, o editor, as configurações e o "
                      "modo plug-in, passo a passo."),
                  QStringLiteral("Menu Ajuda, Guia de início rápido: o essencial em poucas páginas, para "
                                 "imprimir."),
                  QStringLiteral("Menu Ferramentas, Enviar uma mensagem: suas sugestões, críticas ou falhas "
                                 "direto para a Norv Vezudare.")},
                 foto(&janela), QStringLiteral("Bons laudos!")),
            QStringLiteral("programa/resources/19.png"));

        // Replaced by a function that does nothing before the window is destroyed, so a call to it
        // from then on cannot end the test run.
        editor->contexto().encerraAplicacao = [] {
        };
    }
};

QTEST_MAIN(TstxJanelasDaAjuda)
#include "tstx_janelasdaajuda.moc"
