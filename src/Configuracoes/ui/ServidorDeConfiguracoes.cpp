/*
 * Fetches configuration files from a server over a blocking, line-based TCP dialogue and installs
 * them. The request method creates one connection object, sends the identifying lines, reads the
 * digest line and the length-prefixed package, stores the package, and unpacks it if the digest
 * matches. The reads and writes of the dialogue share one sliced wait that keeps events running
 * and watches for shutdown, cancellation and the deadline. Failures travel as three kinds of
 * exception to the request method, which turns them into log lines, messages and a false result.
 * The order of the reads and writes is the protocol itself, so it cannot be rearranged.
 */
#include "Configuracoes/ui/ServidorDeConfiguracoes.h"

#include "Configuracoes/PacoteDeConfiguracoes.h"
#include "Norv_RotinasGerais/ConsultasDoSistema.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Plataforma/Documento/ArquivoZip.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "Plataforma/Sistema/SinaisDeTermino.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QtEndian>

#include <algorithm>
#include <stdexcept>

namespace {

// The dialogue could not go on: a connection, file or package failure.
struct FalhaDaConexao : std::runtime_error {
    // The text is stored as UTF-8, and the handler that shows it decodes what() as UTF-8; both
    // ends must agree or accented letters break.
    explicit FalhaDaConexao(const QString &mensagem) : std::runtime_error(mensagem.toStdString()) {}
};

// The server said something other than what the dialogue expects.
struct RespostaInesperada {
    // The line as received, without its line end, to be quoted in the message. This type and
    // Cancelado do not derive from std::exception, so each needs a handler of its own.
    QString linha;
};

// An unlisted code gives an empty text, so the caller's message then ends after its heading.
QString detalheDoErro(const QString &codigo) {
    if (codigo == QLatin1String("01"))
        return QStringLiteral("Data e hora em branco");
    if (codigo == QLatin1String("02"))
        return QStringLiteral("Data e hora incorretas");
    if (codigo == QLatin1String("03"))
        return QStringLiteral("Modalidade do Solvan inválida");
    if (codigo == QLatin1String("04"))
        return QStringLiteral("ID de Hardware inválido");
    if (codigo == QLatin1String("99"))
        return QStringLiteral("Falha no servidor");
    return {};
}

// The user cancelled the request.
struct Cancelado {};

// One decimal, always with a point: 30000 gives "30.0" and 1500 gives "1.5".
QString segundos(int ms) {
    return QString::number(ms / 1000.0, 'f', 1);
}

// One request's socket and clock behind blocking calls. It holds the limits by reference, so the
// module must outlive it; changes made to the limits while a request waits take effect at once.
// conecta has to succeed before lines or bytes are exchanged.
class Conexao {
public:
    // `servidor` ("<address>@<port>") names the server in messages.
    Conexao(const TDataModule_Servidor_de_Configuracoes &limites, QString servidor)
        : limites_(limites), servidor_(std::move(servidor)) {
        // The deadline counts from construction, so connecting uses up part of it.
        pedido_.start();
    }
    // Every request ends its connection: what was written still reaches
    // the server, then the connection closes.
    ~Conexao() {
        if (socket_.state() == QAbstractSocket::ConnectedState) {
            // disconnectFromHost sends the pending bytes first and may finish at once; the wait is
            // needed only if the socket is still closing. The abort below drops whatever is left
            // after that second.
            socket_.disconnectFromHost();
            if (socket_.state() != QAbstractSocket::UnconnectedState)
                socket_.waitForDisconnected(1000);
        }
        socket_.abort();
    }

    void conecta(const QString &host, quint16 porta) {
        // connectToHost only starts the attempt, and only over IPv4. A refused attempt puts the
        // socket back in the unconnected state, which ends the wait with the socket's own error
        // text.
        socket_.connectToHost(host, porta, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
        espera([this] { return socket_.state() == QAbstractSocket::ConnectedState; },
               limites_.tempoDeConexaoEmMs, [this] { return socket_.errorString(); },
               [this](int ms) { socket_.waitForConnected(ms); });
    }
    bool conectada() const { return socket_.state() == QAbstractSocket::ConnectedState; }

    void escreve(const QString &linha) {
        // The CR LF is added here, so callers pass the bare text. The method returns once the
        // socket's write buffer is empty, which does not mean that the server has read the line.
        socket_.write(linha.toUtf8() + "\r\n");
        espera([this] { return socket_.bytesToWrite() == 0; }, limites_.tempoDeLeituraEmMs,
               [this] { return socket_.errorString(); }, [this](int ms) { socket_.waitForBytesWritten(ms); });
    }

    QString leLinha() {
        // Bytes after the line end stay in the socket for the next read; this is how the package's
        // first bytes survive when they arrive together with the digest line. While no line end
        // has come, the size check keeps an endless line from filling memory.
        while (!socket_.canReadLine()) {
            if (socket_.bytesAvailable() > limites_.maiorLinha)
                throw FalhaDaConexao(QStringLiteral("O servidor enviou uma linha longa demais."));
            esperaLeitura();
        }
        // The two extra bytes leave room for CR LF: with a limit of 4096, at most 4098 bytes are
        // taken. The loop's check is skipped when a complete line is already buffered, so a result
        // without a line feed means here that the line was over the limit.
        QByteArray linha = socket_.readLine(limites_.maiorLinha + 2);
        if (!linha.endsWith('\n'))
            throw FalhaDaConexao(QStringLiteral("O servidor enviou uma linha longa demais."));
        linha.chop(1);
        // The CR is optional: a line ended by a bare line feed reads the same.
        if (linha.endsWith('\r'))
            linha.chop(1);
        return QString::fromUtf8(linha);
    }

    // Reads exactly `tamanho` bytes into `dados`.
    void leBytes(QByteArray &dados, qint64 tamanho) {
        // Appends in whatever portions arrive and asks for no more than is missing, so `dados`
        // should start empty. A size of zero returns without waiting.
        while (dados.size() < tamanho) {
            if (socket_.bytesAvailable() == 0)
                esperaLeitura();
            dados += socket_.read(tamanho - dados.size());
        }
    }

    // A last line for a server that is still there (never waiting long).
    void despede(const QString &linha) {
        // Written straight to the socket, not through escreve: espera would throw again after a
        // cancellation or a passed deadline, and this runs outside the request's try block.
        if (!conectada())
            return;
        socket_.write(linha.toUtf8() + "\r\n");
        socket_.waitForBytesWritten(1000);
    }

private:
    // Until something more arrives, no longer than the read time-out.
    void esperaLeitura() {
        // Any growth ends the wait, even one byte, so the read time-out starts anew with each
        // portion. Only the request's deadline bounds the sum of these waits.
        const qint64 antes = socket_.bytesAvailable();
        espera([this, antes] { return socket_.bytesAvailable() > antes; }, limites_.tempoDeLeituraEmMs,
               [this] {
                   // A socket that is still connected was merely silent, so the message names the
                   // time-out; otherwise the socket's own error explains the loss.
                   return socket_.error() == QAbstractSocket::SocketTimeoutError ||
                                  socket_.state() == QAbstractSocket::ConnectedState
                              ? QStringLiteral("O servidor não respondeu em %1 segundos.")
                                    .arg(segundos(limites_.tempoDeLeituraEmMs))
                              : socket_.errorString();
               },
               [this](int ms) { socket_.waitForReadyRead(ms); });
    }

    // Waits until `pronto`, in short slices: between them the program's
    // events run (the wait window paints, and takes the user's click when
    // the request can be cancelled), and the end of the session, the user's
    // Cancel and the request's deadline are looked at. `limiteEmMs` bounds
    // this wait; `motivo` says why the socket gave up.
    void espera(const std::function<bool()> &pronto, int limiteEmMs, const std::function<QString()> &motivo,
                const std::function<void(int)> &aguardaSocket) {
        QElapsedTimer relogio;
        relogio.start();
        // Clicks and keys are let through only when a cancel test is set, as only then can the
        // user do something about the wait.
        const QEventLoop::ProcessEventsFlags eventos =
            limites_.cancelado ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
        while (!pronto()) {
            // Without an application object there are no events to run, and the wait works through
            // the socket calls alone.
            if (QCoreApplication::instance())
                QCoreApplication::processEvents(eventos);
            if (Plataforma::terminoSolicitado())
                throw FalhaDaConexao(QStringLiteral("O Solvan está sendo encerrado."));
            if (limites_.cancelado && limites_.cancelado())
                throw Cancelado{};
            if (pedido_.elapsed() >= limites_.prazoDoPedidoEmMs)
                throw FalhaDaConexao(QStringLiteral("O servidor %1 não concluiu o envio das configurações em "
                                                    "%2 segundos.")
                                         .arg(servidor_, segundos(limites_.prazoDoPedidoEmMs)));
            // Looked at again because the events just run may have brought the awaited data.
            // Without this, bytes that arrived just before the server closed the connection would
            // be reported as a failure.
            if (pronto())
                break;
            if (socket_.state() == QAbstractSocket::UnconnectedState || relogio.elapsed() >= limiteEmMs)
                throw FalhaDaConexao(motivo());
            const qint64 resta =
                std::min(limiteEmMs - relogio.elapsed(), limites_.prazoDoPedidoEmMs - pedido_.elapsed());
            // At most 50 ms per slice, so a cancellation is noticed quickly: with 10000 ms left
            // the slice is 50, with 30 left it is 30. The lower bound of 1 matters because a
            // negative time means an unlimited wait to Qt's socket.
            aguardaSocket(int(std::clamp<qint64>(resta, 1, 50)));
        }
    }

    const TDataModule_Servidor_de_Configuracoes &limites_;
    const QString servidor_;
    QElapsedTimer pedido_;
    QTcpSocket socket_;
};

// Parsed as a wide integer so that 70000 is reported as out of range, while "abc" is reported as
// not a number. After the range check the narrowing loses nothing.
quint16 portaDoTexto(const QString &texto) {
    bool ok = false;
    const qlonglong numero = texto.toLongLong(&ok);
    if (!ok)
        throw FalhaDaConexao(QStringLiteral("'%1' não é um número inteiro válido.").arg(texto));
    if (numero < 0 || numero > 65535)
        throw FalhaDaConexao(QStringLiteral("A porta %1 está fora do intervalo de 0 a 65535.").arg(numero));
    return quint16(numero);
}

// The whole line must match exactly, case included; what came instead is carried to the caller's
// message.
void aguarda(Conexao &conexao, const QString &esperado) {
    const QString linha = conexao.leLinha();
    if (linha != esperado)
        throw RespostaInesperada{linha};
}

// The package's entries that the central configuration installs, written
// into the configuration folder; every other entry is refused and logged.
// Nothing is written unless the whole package can be read.
void desempacota(const QByteArray &pacote, const QString &pasta, const QString &servidor) {
    // The contents are gathered in memory first and written in a second pass, which is what lets
    // an unreadable entry stop the work before the folder is touched.
    Plataforma::LeitorZip zip;
    QString erro;
    if (!zip.abre(pacote, &erro))
        throw FalhaDaConexao(erro);
    QList<QPair<QString, QByteArray>> arquivos;
    for (const Plataforma::EntradaDeZip &entrada : zip.entradas()) {
        // Folder entries are passed over without a log line, since sub-folders are made when a
        // file needs one. A link does not count as a folder here, whatever its name, and falls
        // through to the refusal below.
        if (!entrada.ligacao && Entrada_eh_Pasta_do_Pacote(entrada.nome))
            continue;
        const std::optional<QString> destino =
            entrada.ligacao ? std::nullopt : Destino_da_Entrada_do_Pacote(entrada.nome);
        if (!destino) {
            Alimenta_Log(QStringLiteral("ENTRADA RECUSADA NO PACOTE DE CONFIGURACOES DO SERVIDOR ") +
                         servidor + QStringLiteral(": ") + entrada.nome);
            continue;
        }
        const std::optional<QByteArray> conteudo = zip.le(entrada.nome, &erro);
        if (!conteudo)
            throw FalhaDaConexao(erro);
        arquivos.append({*destino, *conteudo});
    }
    // Through the safe file layer: a sub-folder is entered only when it is a
    // real folder of the configuration folder, never through a link.
    const Plataforma::PastaSegura raiz = Plataforma::PastaSegura::abre(pasta, &erro);
    for (const auto &[destino, conteudo] : arquivos) {
        // Splits at the first slash: "Sub/a.ini" becomes the folder "Sub" and the name "a.ini". A
        // destination without a slash goes into the root folder.
        const qsizetype barra = destino.indexOf(QLatin1Char('/'));
        Plataforma::PastaSegura alvo = raiz;
        QString nome = destino;
        if (barra > 0) {
            alvo = raiz.criaSubpasta(raiz.nomeSemCaixa(destino.left(barra)), Nomes::ModoDePastaCompartilhada,
                                     &erro);
            nome = destino.mid(barra + 1);
        }
        // `alvo` starts as the root folder, so this test also catches a configuration folder that
        // could not be opened; `erro` then still holds that reason.
        if (!alvo.valida() || !alvo.grava(alvo.nomeSemCaixa(nome), conteudo, Nomes::ModoCompartilhado, &erro))
            throw FalhaDaConexao(erro);
    }
}

} // namespace

TDataModule_Servidor_de_Configuracoes &DataModule_Servidor_de_Configuracoes() {
    // Made on the first call and kept until the program ends, so limits and the cancel test set by
    // a caller stay in force for later requests.
    static TDataModule_Servidor_de_Configuracoes modulo;
    return modulo;
}

bool TDataModule_Servidor_de_Configuracoes::Solicitar_Configuracoes_a_um_Solvan_License_Server(
    const QString &IP_do_servidor, const QString &Porta_do_Servidor, const QString &Modalidade,
    const QString &ID_de_Hardware, bool Exibir_Mensagens_de_Erro) {
    const QString servidor = IP_do_servidor + QLatin1Char('@') + Porta_do_Servidor;
    const auto relata = [&](const QString &texto) {
        if (Exibir_Mensagens_de_Erro)
            Mostra_Mensagem(texto, TipoDeDialogo::Informacao);
        Alimenta_Log(texto);
    };
    // Declared outside the try block so that the farewell after the handlers can still use the
    // connection. Its destructor closes the socket on every way out.
    Conexao conexao(*this, servidor);
    try {
        const quint16 porta = portaDoTexto(Porta_do_Servidor);
        conexao.conecta(IP_do_servidor, porta);
        const QString saudacao = conexao.leLinha();
        // Only the first seven characters are compared; the rest of the greeting may vary.
        if (saudacao.left(7) != QLatin1String("_OK_:LC"))
            throw RespostaInesperada{saudacao};
        conexao.escreve(QStringLiteral("CFG"));
        aguarda(conexao, QStringLiteral("CFG_OK"));
        // Five lines without labels, told apart by their position alone. The date goes day first,
        // with a 24-hour clock.
        conexao.escreve(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        conexao.escreve(Modalidade);
        conexao.escreve(ID_de_Hardware);
        conexao.escreve(Endereco_IP());
        conexao.escreve(GetUserFromWindows());
        aguarda(conexao, QStringLiteral("Recebido_OK"));

        const QString status = conexao.leLinha();
        if (status.left(4) == QLatin1String("ERRO")) {
            if (Exibir_Mensagens_de_Erro)
                Mostra_Mensagem(QStringLiteral("Servidor retornou erro: \n\r") +
                                    detalheDoErro(status.mid(5, 2)),
                                TipoDeDialogo::Informacao);
        } else if (status.left(4) != QLatin1String("_OK_")) {
            throw RespostaInesperada{status};
        } else {
            const QString resumoEsperado = conexao.leLinha();
            const QString pasta = Descobre_Pasta_de_Configuracoes();
            // The previous package goes before the new one is read, so a transfer that fails later
            // cannot leave an old file looking like the result of this request.
            const QString arquivo = Plataforma::localizaSemCaixa(pasta, Nome_do_Pacote_Recebido);
            if (Plataforma::existeEntrada(arquivo) && !Plataforma::removeSemSeguirLigacoes(arquivo))
                throw FalhaDaConexao(QStringLiteral("Não foi possível apagar \"%1\".").arg(arquivo));
            QByteArray prefixo;
            conexao.leBytes(prefixo, 4);
            // The length is a signed number, most significant byte first: bytes 00 01 00 00 mean
            // 65536. A set top bit reads as negative and is refused, and the upper limit is
            // checked before any of the package is read into memory.
            const qint32 tamanho = qFromBigEndian<qint32>(prefixo.constData());
            if (tamanho < 0 || tamanho > maiorPacote)
                throw FalhaDaConexao(
                    QStringLiteral("O servidor anunciou um pacote de %1 bytes.").arg(tamanho));
            // A package that does not arrive whole is not kept.
            QByteArray pacote;
            QString erro;
            conexao.leBytes(pacote, tamanho);
            if (!Plataforma::gravaSemSeguirLigacoes(arquivo, pacote, 0664, &erro))
                throw FalhaDaConexao(erro);
            const QString resumo = QString::fromLatin1(
                QCryptographicHash::hash(pacote, QCryptographicHash::Md5).toHex().toUpper());
            // The comparison is exact, and the computed digest is in upper-case hexadecimal, so
            // the server must send its 32 digits in that form. A mismatch is only logged, and the
            // package is not unpacked.
            if (resumo != resumoEsperado) {
                Alimenta_Log(QStringLiteral("HASH MD5 DOS ARQUIVOS DE CONFIGURACAO RECEBIDOS DO SERVIDOR ") +
                             servidor + QStringLiteral(" NAO CONFERE"));
            } else {
                desempacota(pacote, pasta, servidor);
                Alimenta_Log(QStringLiteral("CONFIGURACOES OBTIDAS COM SUCESSO DO SERVIDOR ") + servidor);
                return true;
            }
        }
    } catch (const RespostaInesperada &resposta) {
        relata(QStringLiteral("Resposta inesperada do servidor: \n\r") + resposta.linha);
    } catch (const Cancelado &) {
        Alimenta_Log(Pedido_Cancelado_pelo_Usuario(IP_do_servidor, Porta_do_Servidor));
    } catch (const std::exception &erro) {
        // Takes FalhaDaConexao as well as any other standard exception raised during the dialogue.
        relata(QStringLiteral("Falha de conexão com o servidor: \n\r") + QString::fromUtf8(erro.what()));
    }
    // Reached by every outcome but success: an error status, a digest mismatch and the three
    // handlers. It does nothing if the connection was never made or is already gone.
    conexao.despede(QStringLiteral("DESCONECTAR"));
    return false;
}

QString Pedido_Cancelado_pelo_Usuario(const QString &IP_do_servidor, const QString &Porta_do_Servidor) {
    return QStringLiteral("PEDIDO DE CONFIGURACOES AO SERVIDOR ") + IP_do_servidor + QLatin1Char('@') +
           Porta_do_Servidor + QStringLiteral(" CANCELADO PELO USUARIO");
}
