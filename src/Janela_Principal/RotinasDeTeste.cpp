/*
 * Drives the main window with pointer input: executa runs the rounds, rodada walks the tabs,
 * exercitaPagina clicks one page and asks for its report, and the free functions turn widgets into
 * global points and deliver the clicks. One generator, created in executa, is handed down through
 * the rounds, so the sequence of random points continues from page to page. Input can end the
 * program, so interrompido is asked again between steps, and a false from espera or exercitaPagina
 * ends the round. A failure is counted in falhas_ and logged, and the next page still gets its
 * turn; an exception ends the remaining rounds.
 */
#include "Janela_Principal/RotinasDeTeste.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/ui/Controles.h"
#include "Plataforma/Sistema/PastasDoSistema.h"
#include "Principal/ui/TamanhoDaJanelaPrincipal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTime>
#include <QTimer>

#include <exception>

namespace {

constexpr int Cliques_por_Pagina = 40;
constexpr int Movimentos_sem_Clique = 100;
constexpr int Margem_da_Area = 5;
constexpr int Altura_da_Area = 500;

const QString Linha_Dupla = QString(47, u'=');

// The search goes through all levels below the page. A null page gives null, so callers need one
// test for both "no page" and "no such child".
template <typename T> T *filhoDe(const QWidget *pagina, const char *nome) {
    return pagina ? pagina->findChild<T *>(QLatin1String(nome)) : nullptr;
}

QPoint centroGlobal(const QWidget &controle) {
    return controle.mapToGlobal(controle.rect().center());
}

} // namespace

void Registra_no_Log_de_Teste(const QString &linha) {
    // The static makes the folder attempt run once per process, at the first line logged. Its
    // result is not consulted: the line is passed on even when the folder could not be made.
    static const bool pastaPronta = [] {
        const QString desktop = Plataforma::caminhoDaPastaEspecial(Plataforma::PastaEspecial::AreaDeTrabalho);
        return !desktop.isEmpty() && QDir().mkpath(desktop);
    }();
    Q_UNUSED(pastaPronta);
    Alimenta_Log_de_Teste(linha);
}

int Pausa_do_Modo_de_Teste() {
    bool numero = false;
    // The call returns 0 both for an unset variable and for a real "0"; numero tells them apart,
    // so a pause of 0 can be asked for.
    const int pausa = qEnvironmentVariableIntValue("SOLVAN_PAUSA_DO_MODO_DE_TESTE", &numero);
    return numero && pausa >= 0 ? pausa : 1000;
}

quint32 Semente_do_Modo_de_Teste() {
    bool numero = false;
    // toUInt refuses a minus sign, other text and values above 4294967295. The fallback is the
    // millisecond part of the clock, 0 to 999.
    const uint semente = qEnvironmentVariable("SOLVAN_SEMENTE_DO_MODO_DE_TESTE").toUInt(&numero);
    return numero ? semente : static_cast<quint32>(QTime::currentTime().msec());
}

// The left edge and width come from the page, the top and height from the findings area when it is
// visible. With a page 800 pixels wide at global x 100 and an area 900 high, the result starts at
// x 105 and measures 790 by 500. The lower limit of 1 keeps the rectangle usable for a page of 10
// pixels or less.
QRect Area_de_Cliques_Aleatorios(const QWidget &pagina) {
    const QWidget *achados = filhoDe<QWidget>(&pagina, "ScrollBox");
    const QWidget &base = achados && achados->isVisible() ? *achados : pagina;
    const QPoint origem = base.mapToGlobal(QPoint(0, 0));
    const int esquerda = pagina.mapToGlobal(QPoint(0, 0)).x() + Margem_da_Area;
    return QRect(esquerda, origem.y(), qMax(1, pagina.width() - 2 * Margem_da_Area),
                 qMax(1, qMin(Altura_da_Area, base.height())));
}

QPoint Ponto_Aleatorio(const QRect &area, QRandomGenerator &gerador) {
    // bounded(n) gives 0 to n - 1, so a left edge of 105 and a width of 790 yield 105 to 894.
    // Braces evaluate left to right: x is drawn before y, which a repeatable seed depends on.
    return {area.left() + static_cast<int>(gerador.bounded(qMax(1, area.width()))),
            area.top() + static_cast<int>(gerador.bounded(qMax(1, area.height())))};
}

QPoint Ponto_de_Reinicio(const QWidget &janela, const QWidget *pagina) {
    // A hidden button counts as missing. In a window 700 pixels high the fallback point is then at
    // (30, 660) inside it.
    if (const auto *reinicio = filhoDe<QAbstractButton>(pagina, "btnReiniciar");
        reinicio && reinicio->isVisible())
        return centroGlobal(*reinicio);
    return janela.mapToGlobal(QPoint(30, janela.height() - 40));
}

void Fecha_Listas_Abertas() {
    // One popup may open from another, so the check repeats; the limit of 10 ends the loop even if
    // something keeps opening new ones.
    for (int i = 0; i < 10; ++i) {
        QWidget *lista = QApplication::activePopupWidget();
        if (!lista)
            return;
        QKeyEvent aperta(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(lista, &aperta);
        // A popup that ignored Escape is closed directly, or the next pass would meet the same
        // one.
        if (QApplication::activePopupWidget() == lista)
            lista->close();
        QCoreApplication::processEvents();
    }
}

void Clica_no_Botao(const QPoint &ponto) {
    Fecha_Listas_Abertas();
    Clica_em(ponto);
}

void Clica_em(const QPoint &ponto) {
    Move_Mouse_Para_Posicao(ponto.x(), ponto.y());
    LeftMouseClick();
    QCoreApplication::processEvents();
}

void Registra_Inicio_do_Teste(const std::function<void(const QString &)> &registra, int repeticoes) {
    registra(QString(81, u'*'));
    registra(QStringLiteral("Iniciando teste com %1 repetições...").arg(repeticoes));
}

RotinasDeTeste::RotinasDeTeste(AmbienteDoModoDeTeste ambiente) : ambiente_(std::move(ambiente)) {}

int RotinasDeTeste::executa(int repeticoes) {
    // The splash screen, when it is still up, stays out of the way.
    for (QWidget *janela : QApplication::topLevelWidgets())
        if (janela->objectName() == QLatin1String("FormSplashScreen") ||
            janela->inherits("TFormSplashScreen"))
            janela->setWindowOpacity(0);
    // The click areas are computed from widget sizes, so the same seed gives the same places only
    // if the window starts at the same size.
    RestauraTamanhoPadrao(*ambiente_.janela);

    if (!ambiente_.inicioRegistrado)
        Registra_Inicio_do_Teste(ambiente_.registra, repeticoes);
    QRandomGenerator gerador(ambiente_.semente);

    try {
        if (repeticoes > 0) {
            ambiente_.janela->setWindowTitle(ambiente_.janela->windowTitle() +
                                             QStringLiteral(" - TEST MODE"));
            for (int i = 0; i < repeticoes && !ambiente_.interrompido(); ++i)
                rodada(gerador);
        } else {
            ambiente_.janela->setWindowTitle(ambiente_.janela->windowTitle() +
                                             QStringLiteral(" - TEST MODE 2"));
            // Reached for 0 and for negative counts alike.
            vagueia(gerador);
        }
    } catch (const std::exception &erro) {
        falha(QStringLiteral("Erro: ") + QString::fromUtf8(erro.what()));
    }
    if (ambiente_.interrompido())
        return falhas_;
    ambiente_.registra(QStringLiteral("Encerrando teste..."));
    return falhas_;
}

void RotinasDeTeste::rodada(QRandomGenerator &gerador) {
    for (int indice = 0; indice < ambiente_.paginas->count(); ++indice) {
        // The wait comes before the tab is examined because tabs can change while events run.
        // Hidden tabs and the editor's tab cost a pause too.
        if (!espera(ambiente_.pausaMs))
            return;
        // Tabs may come and go while the test runs: each one is looked up
        // again.
        if (indice >= ambiente_.paginas->count())
            return;
        if (!ambiente_.paginas->isTabVisible(indice) ||
            ambiente_.paginas->widget(indice) == ambiente_.paginaDoEditor)
            continue;
        if (!exercitaPagina(indice, gerador))
            return;
    }
}

// Returns false only when the program is ending. A page without a visible report button is a
// counted failure but returns true, so the round goes on.
bool RotinasDeTeste::exercitaPagina(int indice, QRandomGenerator &gerador) {
    QWidget *pagina = ambiente_.paginas->widget(indice);
    ambiente_.paginas->setCurrentIndex(indice);
    ambiente_.registra(QStringLiteral("Página ativa = ") + pagina->objectName());
    QCoreApplication::processEvents();

    Clica_no_Botao(Ponto_de_Reinicio(*ambiente_.janela, pagina));
    for (int i = 0; i < Cliques_por_Pagina; ++i) {
        if (ambiente_.interrompido())
            return false;
        // A click may have changed the page or its size (a panel closed).
        const QWidget *ativa = ambiente_.paginas->currentWidget();
        Clica_em(Ponto_Aleatorio(Area_de_Cliques_Aleatorios(ativa ? *ativa : *pagina), gerador));
    }
    if (ambiente_.interrompido())
        return false;

    // Looked up after the random clicks, so its visibility is the one they left behind.
    const auto *gerar = filhoDe<QAbstractButton>(pagina, "btnGerarLaudo");
    if (!gerar || !gerar->isVisible()) {
        falha(QStringLiteral("Erro: a página %1 não tem o botão \"Gerar Laudo\"").arg(pagina->objectName()));
        return true;
    }
    // The report is generated on its own page.
    ambiente_.paginas->setCurrentWidget(pagina);
    // Lets the tab change take effect before the button's centre is turned into global
    // coordinates.
    QCoreApplication::processEvents();
    Clica_no_Botao(centroGlobal(*gerar));
    if (ambiente_.interrompido())
        return false;
    ambiente_.registra(QStringLiteral("Clicando no botão \"Gerar Laudo\"..."));
    ambiente_.registra(Linha_Dupla);
    // Read only after Clica_no_Botao has let waiting events run and the program is known not to be
    // ending.
    ambiente_.registra(ambiente_.textoDoEditor());
    ambiente_.registra(Linha_Dupla);
    return true;
}

void RotinasDeTeste::vagueia(QRandomGenerator &gerador) {
    for (int i = 0; i < Movimentos_sem_Clique && !ambiente_.interrompido(); ++i) {
        const QWidget *ativa = ambiente_.paginas->currentWidget();
        const QPoint ponto =
            Ponto_Aleatorio(Area_de_Cliques_Aleatorios(ativa ? *ativa : *ambiente_.paginas), gerador);
        Move_Mouse_Para_Posicao(ponto.x(), ponto.y());
    }
}

// Waits with the event loop running; false once the program is ending.
bool RotinasDeTeste::espera(int ms) const {
    // A pause of 0 skips the nested loop, but waiting events are still processed once below. The
    // result is asked afresh at the end, since the program may have begun to end during the wait.
    if (ms > 0 && !ambiente_.interrompido()) {
        QEventLoop laco;
        QTimer::singleShot(ms, &laco, &QEventLoop::quit);
        laco.exec();
    }
    QCoreApplication::processEvents();
    return !ambiente_.interrompido();
}

void RotinasDeTeste::falha(const QString &motivo) {
    ++falhas_;
    ambiente_.registra(motivo);
}
