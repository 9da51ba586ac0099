#include "Configuracoes/ui/JanelaDeAtualizacoes.h"

#include "Configuracoes/AcompanhamentoDaInstalacao.h"
#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Configuracoes/TesteDeConfiguracoesAvancadas.h"
#include "Norv_RotinasGerais/AcessoRemoto.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/Numeros.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/ui/CursorDeEspera.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Norv_RotinasGerais/ui/JanelaDeEspera.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "Plataforma/Sistema/SinaisDeTermino.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <atomic>
#include <memory>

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

// Runs `tarefa` on a thread of its own while the windows keep painting (the
// user's input waits); its result. When the session ends meanwhile, false at
// once: the transfer ends on its own, and nothing of it stays.
bool executaEnquantoPinta(std::function<bool()> tarefa) {
    // 0 while it runs, then 1 (true) or 2 (false).
    const auto resultado = std::make_shared<std::atomic<int>>(0);
    QThread *linha =
        QThread::create([tarefa = std::move(tarefa), resultado] { *resultado = tarefa() ? 1 : 2; });
    QEventLoop espera;
    QObject::connect(linha, &QThread::finished, &espera, &QEventLoop::quit);
    QObject::connect(linha, &QThread::finished, linha, &QObject::deleteLater);
    linha->start();
    // Ends when the thread does, or when the session ends every loop.
    espera.exec(QEventLoop::ExcludeUserInputEvents);
    return *resultado == 1;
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

void TForm_Janela_de_Atualizacoes::saiDaFrente() {
    if (!isVisible())
        return;
    hide();
    // What the window covered is painted again before a dialog takes the
    // event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm_Janela_de_Atualizacoes::informa(const QString &mensagem) {
    saiDaFrente();
    Mostra_Mensagem(mensagem, TipoDeDialogo::Informacao);
}

bool TForm_Janela_de_Atualizacoes::Exibe_Janela_enquanto_Atualiza_Aplicativo_Manualmente() {
    show();
    raise();
    // The check takes seconds; its questions and messages show the ordinary
    // pointer.
    const CursorDeEspera espera;
    const bool entregue = Atualiza_Aplicativo_Manualmente();
    hide();
    return entregue;
}

bool TForm_Janela_de_Atualizacoes::Atualiza_Aplicativo_Manualmente() {
    return Atualiza_Aplicativo_Manualmente(ConfiguracoesDaAtualizacao::atuais());
}

bool TForm_Janela_de_Atualizacoes::Atualiza_Aplicativo_Manualmente(
    const ConfiguracoesDaAtualizacao &configuracoes) {
    const FonteDeAtualizacoes fonte =
        Fonte_de_Atualizacoes(configuracoes.ServidorAtualizacoes, configuracoes.enderecoDoFabricante);
    const QString N = Identificador_da_Edicao + QStringLiteral("_version.txt");
    // Shown for the check (the menu's), the window comes back for the
    // download once the question is answered.
    const bool exibida = isVisible();

    mostraEtapa(QStringLiteral("conectando ao servidor..."));
    QString motivo;
    const std::optional<QByteArray> conteudo =
        Baixa_Arquivo_de_Versao(fonte, N, configuracoes.limites, &motivo);
    if (!conteudo) {
        informa(QStringLiteral("Não foi possível acessar remotamente o arquivo de informações de versão. "
                               "Atualização abortada.") +
                Motivo_da_Falha(motivo));
        return false;
    }
    const QString ultimaVersao = Ultima_Versao_do_Arquivo(*conteudo);

    mostraEtapa(QStringLiteral("comparando versão..."));
    if (Compara_Numeros_de_Versao(configuracoes.versaoAtual, ultimaVersao) != 2) {
        informa(QStringLiteral("Não existem atualizações disponíveis."));
        return false;
    }
    // A version whose installer the update service refused for good is
    // neither offered nor downloaded again: the user learns why instead.
    if (const std::optional<RecusaDaAtualizacao> recusa =
            Recusa_do_Instalador_Publicado(fonte, configuracoes.limites)) {
        informa(Mensagem_de_Recusa_da_Atualizacao(ultimaVersao, *recusa));
        return false;
    }
    saiDaFrente();
    if (Exibir_Mensagem_Popup_mbYesNo(Pergunta_da_Atualizacao(ultimaVersao, configuracoes.versaoAtual),
                                      QStringLiteral("Confirmação"), BotaoPadrao::Sim) != mrYes)
        return false;
    if (exibida) {
        show();
        raise();
    }
    return Entrega_Atualizacao_ao_Servico(configuracoes, ultimaVersao);
}

bool TForm_Janela_de_Atualizacoes::Entrega_Atualizacao_ao_Servico(
    const ConfiguracoesDaAtualizacao &configuracoes, const QString &versao) {
    // On this system only the update service, which runs as root, can
    // install: the installer goes where it looks, with the request that has
    // it installed now rather than at its next check.
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    if (pasta.isEmpty())
        return false;
    const QString pedido = Plataforma::localizaSemCaixa(pasta, QString::fromLatin1(Nomes::AtualizacaoManual));
    Define_Progresso(QStringLiteral("baixando a atualização..."));
    // The service's verdict already given is not this installer's.
    const VeredictosDoServico antes = Le_Veredictos_do_Servico();
    // Written by the download's thread, which may outlive this call when the
    // session ends.
    const auto motivo = std::make_shared<QString>();
    QString erroDoPedido;
    const bool baixado =
        Plataforma::gravaSemSeguirLigacoes(pedido, QByteArrayLiteral("xxx\r\n"), Nomes::ModoCompartilhado,
                                           &erroDoPedido) &&
        executaEnquantoPinta([configuracoes, motivo] {
            return Baixa_Instalador_e_MD5(
                Fonte_de_Atualizacoes(configuracoes.ServidorAtualizacoes, configuracoes.enderecoDoFabricante),
                configuracoes.limites, {}, motivo.get());
        });
    if (!baixado) {
        if (Plataforma::existeEntrada(pedido))
            Plataforma::removeSemSeguirLigacoes(pedido);
        // Once the session ends the download's thread may still run: its
        // reason is not read then.
        const QString porque = !erroDoPedido.isEmpty()           ? erroDoPedido
                               : Plataforma::terminoSolicitado() ? QString()
                                                                 : *motivo;
        Alimenta_Log(QStringLiteral("Falha no download do instalador novo (atualização manual)") +
                     Motivo_no_Log(porque));
        informa(QStringLiteral("O download da atualização falhou.") + Motivo_da_Falha(porque));
        return false;
    }
    // An installer the service refused before (the source changed to it
    // since the check): taken back, and the user learns why.
    if (const std::optional<RecusaDaAtualizacao> recusa = Retira_Instalador_Recusado()) {
        Alimenta_Log(QStringLiteral("Atualização manual: o instalador da versão %1 já foi recusado pelo "
                                    "serviço de atualização e foi retirado")
                         .arg(versao));
        informa(Mensagem_de_Recusa_da_Atualizacao(versao, *recusa));
        return false;
    }
    Alimenta_Log(
        QStringLiteral("Atualização manual: instalador da versão %1 baixado para o serviço de atualização")
            .arg(versao));
    const bool servico =
        servicoEmExecucao ? servicoEmExecucao() : SondasDoPrograma().servicoDeAtualizacaoEmExecucao();
    if (!servico) {
        informa(QStringLiteral("A versão %1 do Solvan foi baixada, mas o serviço de atualização "
                               "(%2), que é quem a instala, não está em execução neste computador.\r\n"
                               "Inicie-o, como root, com o comando: systemctl enable --now %2\r\n"
                               "Ele instala a versão baixada assim que começa.")
                    .arg(versao, QString::fromLatin1(Nomes::ServicoDeAtualizacao)));
        return true;
    }
    // The notice, when shown, is done with: the bar says what happens instead.
    Texto_da_StatusBar =
        QStringLiteral(
            "A versão %1 será instalada em até um minuto e valerá quando o Solvan for aberto de novo.")
            .arg(versao);
    emit AvisosDaAtualizacao::instancia().avisoNaStatusBar();
    // The promise stands until the service's verdict replaces it.
    AcompanhamentoDaInstalacao::instancia().acompanha(versao, antes);
    informa(QStringLiteral(
                "A versão %1 do Solvan foi baixada. O serviço de atualização vai instalá-la em até um "
                "minuto.\r\nVocê pode continuar trabalhando: a instalação não fecha o Solvan. A versão "
                "nova passa a valer quando o Solvan for fechado e aberto novamente.")
                .arg(versao));
    return true;
}

QString Pergunta_da_Atualizacao(const QString &versaoNova, const QString &versaoEmUso) {
    return QStringLiteral(
               "Existe uma atualização disponível: a versão %1 do Solvan (a versão em uso é a %2). "
               "Deseja baixá-la e instalá-la agora?")
        .arg(versaoNova, versaoEmUso);
}

TForm_Janela_de_Atualizacoes &Form_Janela_de_Atualizacoes() {
    static TForm_Janela_de_Atualizacoes *janela = new TForm_Janela_de_Atualizacoes;
    return *janela;
}
