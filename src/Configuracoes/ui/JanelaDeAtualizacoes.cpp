#include "Configuracoes/ui/JanelaDeAtualizacoes.h"

#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Norv_RotinasGerais/AcessoRemoto.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/Numeros.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Norv_RotinasGerais/ui/JanelaDeEspera.h"
#include "Norv_RotinasGerais/ui/Navegador.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace {

// The window's client area, and with the button "Cancelar" below the globe.
constexpr int AlturaDaJanela = 144;
constexpr int AlturaComCancelar = 176;

QLabel *rotulo(QWidget *pai, const char *nome, const QString &texto, int pixels, const char *cor, int y) {
    auto *label = new QLabel(texto, pai);
    label->setObjectName(QLatin1String(nome));
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(pixels);
    fonte.setBold(true);
    label->setFont(fonte);
    label->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(cor)));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(8, y, 262, 25);
    return label;
}

void informa(const QString &mensagem) {
    Mostra_Mensagem(mensagem, TipoDeDialogo::Informacao);
}

} // namespace

TForm_Janela_de_Atualizacoes::TForm_Janela_de_Atualizacoes(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form_Janela_de_Atualizacoes"));
    setWindowTitle(QStringLiteral("Solvan"));
    setFixedSize(278, AlturaDaJanela);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);

    lblInfo = rotulo(this, "lblInfo", QStringLiteral("Aguarde..."), 21, "blue", 16);
    Label1 = rotulo(this, "Label1", QStringLiteral("preparando..."), 13, "navy", 63);
    Animate1 = new GloboAnimado(this);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->setGeometry(112, 88, 48, 45);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setGeometry(94, AlturaDaJanela + 2, 90, 28);
    btnCancelar->hide();
    Ao_Clicar(btnCancelar, [this] { cancelado_ = true; });

    centraliza();
}

void TForm_Janela_de_Atualizacoes::centraliza() {
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void TForm_Janela_de_Atualizacoes::Exibe_Cancelar(bool exibir) {
    cancelado_ = false;
    if (exibir == !btnCancelar->isHidden())
        return;
    setFixedSize(278, exibir ? AlturaComCancelar : AlturaDaJanela);
    btnCancelar->setVisible(exibir);
    centraliza();
    if (exibir)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

// While the wait can be cancelled, the program's events run: the user's
// input goes to this window only (the others wait as before).
bool TForm_Janela_de_Atualizacoes::eventFilter(QObject *alvo, QEvent *evento) {
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
        break;
    default:
        return false;
    }
    if (const auto *widget = qobject_cast<const QWidget *>(alvo))
        return widget->window() != this;
    if (const auto *janela = qobject_cast<const QWindow *>(alvo))
        return janela != windowHandle();
    return false;
}

void TForm_Janela_de_Atualizacoes::Define_Progresso(const QString &texto) {
    Label1->setText(texto);
    Label1->repaint();
}

void TForm_Janela_de_Atualizacoes::mostraEtapa(const QString &texto) {
    Define_Progresso(texto);
    Aguarda(esperaEntreEtapasEmMs);
}

void TForm_Janela_de_Atualizacoes::Aguarda(int milissegundos) {
    // The window keeps painting during the pause; the user's input waits.
    QElapsedTimer relogio;
    relogio.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
        if (relogio.elapsed() >= milissegundos)
            break;
        QThread::msleep(10);
    }
}

bool TForm_Janela_de_Atualizacoes::Exibe_Janela_enquanto_Atualiza_Aplicativo_Manualmente() {
    show();
    raise();
    const bool encerrar = Atualiza_Aplicativo_Manualmente();
    hide();
    return encerrar;
}

bool TForm_Janela_de_Atualizacoes::Atualiza_Aplicativo_Manualmente() {
    return Atualiza_Aplicativo_Manualmente(ConfiguracoesDaAtualizacao::atuais());
}

bool TForm_Janela_de_Atualizacoes::Atualiza_Aplicativo_Manualmente(
    const ConfiguracoesDaAtualizacao &configuracoes) {
    const QString fonte =
        Fonte_de_Atualizacoes(configuracoes.ServidorAtualizacoes, configuracoes.enderecoDoFabricante);
    const QString N = Identificador_da_Edicao + QStringLiteral("_version.txt");

    mostraEtapa(QStringLiteral("conectando ao servidor..."));
    const std::optional<QByteArray> conteudo = Baixa_Arquivo_de_Versao(fonte, N, configuracoes.limites);
    if (!conteudo) {
        informa(QStringLiteral("Não foi possível acessar remotamente o arquivo de informações de versão. "
                               "Atualização abortada."));
        return false;
    }
    const QString ultimaVersao = Ultima_Versao_do_Arquivo(*conteudo);

    mostraEtapa(QStringLiteral("comparando versão..."));
    if (Compara_Numeros_de_Versao(configuracoes.versaoAtual, ultimaVersao) != 2) {
        informa(QStringLiteral("Não existem atualizações disponíveis."));
        return false;
    }
    if (Exibir_Mensagem_Popup_mbYesNo(
            QStringLiteral("Existe uma atualização disponível. Deseja baixá-la e instalá-la agora?"),
            QStringLiteral("Confirmação"), BotaoPadrao::Sim) != mrYes)
        return false;
    return Abre_Download_da_Atualizacao(fonte);
}

TForm_Janela_de_Atualizacoes &Form_Janela_de_Atualizacoes() {
    static TForm_Janela_de_Atualizacoes *janela = new TForm_Janela_de_Atualizacoes;
    return *janela;
}

bool Abre_Download_da_Atualizacao(const QString &fonte) {
    if (!Abre_com_Internet_Explorer(Endereco_do_Instalador(fonte))) {
        informa(QStringLiteral("O download da atualização falhou."));
        return false;
    }
    informa(QStringLiteral("O Solvan será encerrado para permitir que você faça a atualização."));
    return true;
}
