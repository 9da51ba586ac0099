/*
 * Both public openers check what they are given and then hand it to one shared routine, which
 * starts xdg-open as a child process and returns at once. The verdict comes later through process
 * signals or a timer, so it needs a running event loop. Input refused by a check, or a missing
 * xdg-open, gives the verdict before the call returns, so callers must be ready for both orders.
 * The file display adds a busy cursor and warnings around that path, while the copy offer stands
 * apart and uses only the dialog and the clipboard.
 */
#include "Norv_RotinasGerais/ui/Navegador.h"

#include "Norv_RotinasGerais/Erros.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/ui/AreaDeTransferencia.h"
#include "Norv_RotinasGerais/ui/CursorDeEspera.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// Both values go to one arg call, which fills the markers in a single pass: a "%2" inside a file
// name or address stays as it is instead of being taken for a marker.
void registraFalha(const QString &alvo, const QString &motivo) {
    Alimenta_Log(QStringLiteral("Erro: \"%1\" não foi aberto: %2").arg(alvo, motivo));
}

// Hands `alvo` to xdg-open as its one argument. xdg-open tells by its exit
// status whether something took it; the desktop's own call only tells
// whether xdg-open started.
void entregaAoAbridor(const QString &alvo, const VereditoDoAbridor &veredito, int esperaEmMs) {
    const QString abridor = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (abridor.isEmpty()) {
        registraFalha(alvo, QStringLiteral("não há xdg-open neste computador"));
        veredito(false);
        return;
    }
    // The application is the parent because the process must outlive this call. termina deletes it
    // earlier, once it has ended or failed to start.
    auto *processo = new QProcess(QCoreApplication::instance());
    processo->setProgram(abridor);
    processo->setArguments({alvo});
    processo->setStandardInputFile(QProcess::nullDevice());
    processo->setStandardOutputFile(QProcess::nullDevice());
    processo->setStandardErrorFile(QProcess::nullDevice());
    // Given once, by the end of the opener or by the end of the wait.
    auto decide = [decidido = std::make_shared<bool>(false), veredito](bool abriu) {
        // The lambda is copied into the timer's connection and into termina, so the flag sits
        // behind a shared pointer: the first copy to run sets it for the others, and later calls
        // do nothing.
        if (!std::exchange(*decidido, true))
            veredito(abriu);
    };
    auto *prazo = new QTimer(processo);
    prazo->setSingleShot(true);
    // The timeout gives the verdict but leaves the process and its connections alone. With the
    // wait at 8000 ms and an exit code of 3 after 9 seconds, the caller hears true at 8 seconds,
    // and termina still logs the failure at 9.
    QObject::connect(prazo, &QTimer::timeout, processo, [decide] { decide(true); });
    auto termina = [processo, alvo, decide](const QString &motivo) {
        // Disconnecting first keeps a second signal of the same process from reporting again.
        // Deletion is deferred because this runs inside a signal the process itself is emitting;
        // the timer, its child, goes with it.
        processo->disconnect();
        processo->deleteLater();
        if (!motivo.isEmpty())
            registraFalha(alvo, motivo);
        decide(motivo.isEmpty());
    };
    QObject::connect(processo, &QProcess::finished, processo,
                     [termina](int codigo, QProcess::ExitStatus estado) {
                         if (estado != QProcess::NormalExit)
                             termina(QStringLiteral("o xdg-open terminou de forma anormal"));
                         else if (codigo != 0)
                             termina(QStringLiteral("o xdg-open terminou com o código %1 (nenhum "
                                                    "aplicativo abre este tipo de arquivo?)")
                                         .arg(codigo));
                         else
                             termina({});
                     });
    QObject::connect(
        processo, &QProcess::errorOccurred, processo, [processo, termina](QProcess::ProcessError erro) {
            // Only a failed start is handled here, since finished does not follow it. A crash
            // emits both signals and is reported by the finished handler, so taking it here too
            // would hide that handler's message.
            if (erro == QProcess::FailedToStart)
                termina(QStringLiteral("o xdg-open não pôde ser executado: ") + processo->errorString());
        });
    // The signals are connected and the wait is running before the start, so even a start that
    // fails at once is heard.
    prazo->start(esperaEmMs);
    processo->start();
}

} // namespace

bool Abre_com_Internet_Explorer(const QString &URL, VereditoDoAbridor veredito, int esperaEmMs) {
    const QString texto = URL.trimmed();
    // "www." without a scheme is the one form fromUserInput may complete;
    // anything it would read as a local path is not a web address.
    const QUrl endereco = texto.startsWith(QLatin1String("www."), Qt::CaseInsensitive)
                              ? QUrl(QStringLiteral("http://") + texto, QUrl::TolerantMode)
                              : QUrl(texto, QUrl::TolerantMode);
    const QString esquema = endereco.scheme().toLower();
    if (!endereco.isValid() || endereco.host().isEmpty() ||
        (esquema != QLatin1String("http") && esquema != QLatin1String("https"))) {
        Alimenta_Log(
            QStringLiteral("Erro: o endereço \"%1\" não foi aberto no navegador: só endereços http e "
                           "https são abertos")
                .arg(texto));
        veredito(false);
        return false;
    }
    // The encoded form is pure ASCII (a space becomes %20), so the Latin-1 conversion loses
    // nothing.
    entregaAoAbridor(QString::fromLatin1(endereco.toEncoded()), veredito, esperaEmMs);
    return true;
}

void Abre_Arquivo_da_Maquina(const QString &caminho, VereditoDoAbridor veredito, int esperaEmMs) {
    // The leading slash also keeps xdg-open from reading the argument as an option, as it would
    // one that begins with a dash.
    if (!caminho.startsWith(QLatin1Char('/'))) {
        registraFalha(caminho, QStringLiteral("o caminho não é absoluto"));
        veredito(false);
        return;
    }
    entregaAoAbridor(caminho, veredito, esperaEmMs);
}

void Exibe_Arquivo_da_Maquina(const QString &caminho, bool existe, const QString &titulo,
                              const QString &ausente, const QString &semVisualizador) {
    // Everything is captured by value because the warning may be shown long after this function
    // and its reference parameters are gone.
    auto avisa = [=](const QString &motivo) {
        Mostra_Mensagem(titulo + u'\n' + motivo + u'\n' + QDir::toNativeSeparators(caminho),
                        TipoDeDialogo::Aviso);
    };
    if (!existe) {
        Alimenta_Log(QStringLiteral("Erro: \"%1\" não foi encontrado").arg(caminho));
        avisa(ausente);
        return;
    }
    // The desktop may try opener after opener for seconds: the window still
    // answers meanwhile, and shows that it works.
    auto cursor = std::make_shared<CursorDeEspera>(Qt::BusyCursor);
    // The callback holds the shared cursor object, which keeps the busy cursor alive after this
    // function returns. It is shared because a std::function can only hold what can be copied.
    Abre_Arquivo_da_Maquina(caminho, [cursor, avisa, semVisualizador](bool abriu) {
        // The cursor is restored before the warning opens; otherwise the user would face a dialog
        // that waits for an answer under a busy cursor.
        cursor->restaura();
        if (!abriu)
            avisa(semVisualizador);
    });
}

void Avisa_e_Oferece_Copia(const QString &mensagem, const QList<CopiaOferecida> &copias) {
    // Copy i answers 100 + i, so two copies give 100 and 101, and subtracting the base gives back
    // the index. Captions and results are parallel lists and must grow together.
    constexpr int PrimeiraCopia = 100;
    PedidoDeDialogo pedido;
    pedido.tipo = TipoDeDialogo::Aviso;
    pedido.titulo = QStringLiteral("Aviso");
    pedido.mensagem = mensagem;
    for (qsizetype i = 0; i < copias.size(); ++i) {
        pedido.botoes.append(copias.at(i).botao);
        pedido.resultados.append(PrimeiraCopia + int(i));
    }
    pedido.botoes.append(QStringLiteral("Fechar"));
    pedido.resultados.append(mrCancel);
    pedido.botaoPadrao = 0;
    const qsizetype escolhida = Exibe_Mensagem(pedido) - PrimeiraCopia;
    // "Fechar", or any other result that does not fall on a copy, ends here and leaves the
    // clipboard untouched.
    if (escolhida < 0 || escolhida >= copias.size())
        return;
    // A clipboard failure of this type ends in the log, so the caller is not told that the copy
    // did not happen.
    try {
        CopyHTMLToClipBoard(copias.at(escolhida).texto, {});
    } catch (const ErroDoSistema &erro) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro.mensagem());
    }
}
