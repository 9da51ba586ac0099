#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtEndian>

#include <zip.h>

#include <condition_variable>
#include <mutex>
#include <optional>

// A configuration server for the tests of the configuration package request
// and of the central configuration.

inline QByteArray md5(const QByteArray &dados) {
    return QCryptographicHash::hash(dados, QCryptographicHash::Md5).toHex().toUpper();
}

// A ZIP package as a server may send it; `ligacoes` are stored as symbolic
// links (Unix attributes).
inline QByteArray pacote(const QList<QPair<QString, QByteArray>> &entradas,
                         const QStringList &ligacoes = {}) {
    zip_error_t erro;
    zip_error_init(&erro);
    zip_source_t *destino = zip_source_buffer_create(nullptr, 0, 0, &erro);
    zip_source_keep(destino);
    zip_t *zip = zip_open_from_source(destino, ZIP_TRUNCATE, &erro);
    for (const auto &[nome, conteudo] : entradas) {
        if (nome.endsWith('/')) {
            zip_dir_add(zip, nome.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        zip_source_t *fonte = zip_source_buffer(zip, conteudo.constData(), zip_uint64_t(conteudo.size()), 0);
        const zip_int64_t indice = zip_file_add(zip, nome.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8);
        if (ligacoes.contains(nome))
            zip_file_set_external_attributes(zip, zip_uint64_t(indice), 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
    }
    zip_close(zip);
    QByteArray bytes;
    zip_stat_t estatistica;
    zip_source_stat(destino, &estatistica);
    zip_source_open(destino);
    bytes.resize(qsizetype(estatistica.size));
    zip_source_read(destino, bytes.data(), estatistica.size);
    zip_source_close(destino);
    zip_source_free(destino);
    zip_error_fini(&erro);
    return bytes;
}

// What the peer says, in the dialogue's order.
struct Roteiro {
    QByteArray saudacao = "_OK_:LC servidor de teste";
    QByteArray respostaAoCfg = "CFG_OK";
    QByteArray recebido = "Recebido_OK";
    QByteArray status = "_OK_";
    QByteArray pacote;
    std::optional<QByteArray> resumo; // the package's own digest when not set
    bool silencioso = false;          // accepts, then says nothing
    qint64 cortaEm = -1;              // closes after this many bytes of the package
    // One byte at a time, this many ms apart: a greeting that never ends, or
    // the package.
    int gotejaSaudacaoMs = 0;
    int gotejaPacoteMs = 0;
};

// A configuration server on 127.0.0.1 (a free port), on a thread of its own
// since the request blocks the test's thread. It plays the dialogue of
// `roteiro` on every connection and keeps the lines it received.
class ServidorDeTeste : public QThread {
public:
    explicit ServidorDeTeste(Roteiro roteiro) : roteiro_(std::move(roteiro)) {
        start();
        std::unique_lock trava(trava_);
        pronto_.wait(trava, [this] { return porta_ != 0; });
    }
    ~ServidorDeTeste() override {
        requestInterruption();
        wait();
    }
    QString porta() const { return QString::number(porta_); }
    QList<QByteArray> linhas() const {
        std::lock_guard trava(trava_);
        return linhas_;
    }
    QByteArray ultimaLinha() const {
        std::lock_guard trava(trava_);
        return linhas_.isEmpty() ? QByteArray() : linhas_.constLast();
    }
    int conexoes() const {
        std::lock_guard trava(trava_);
        return conexoes_;
    }

protected:
    void run() override {
        QTcpServer servidor;
        servidor.listen(QHostAddress::LocalHost, 0);
        {
            std::lock_guard trava(trava_);
            porta_ = servidor.serverPort();
        }
        pronto_.notify_all();
        while (!isInterruptionRequested()) {
            if (!servidor.waitForNewConnection(50))
                continue;
            std::unique_ptr<QTcpSocket> cliente(servidor.nextPendingConnection());
            {
                std::lock_guard trava(trava_);
                ++conexoes_;
            }
            atende(*cliente);
        }
    }

private:
    bool recebe(QTcpSocket &cliente, int quantas) {
        for (int i = 0; i < quantas; ++i) {
            while (!cliente.canReadLine())
                if (isInterruptionRequested() || !cliente.waitForReadyRead(5000))
                    return false;
            const QByteArray linha = cliente.readLine().trimmed();
            std::lock_guard trava(trava_);
            linhas_ << linha;
        }
        return true;
    }
    static void envia(QTcpSocket &cliente, const QByteArray &bytes) {
        cliente.write(bytes);
        cliente.waitForBytesWritten(5000);
    }
    // `bytes` one at a time (repeated without end when `semFim`), until the
    // client leaves.
    void goteja(QTcpSocket &cliente, const QByteArray &bytes, int intervaloMs, bool semFim) {
        for (qsizetype i = 0; (semFim || i < bytes.size()) && !bytes.isEmpty(); ++i) {
            if (isInterruptionRequested() || cliente.state() != QAbstractSocket::ConnectedState)
                return;
            envia(cliente, bytes.mid(i % bytes.size(), 1));
            cliente.waitForReadyRead(intervaloMs); // also sees the client leave
            while (cliente.canReadLine()) {
                std::lock_guard trava(trava_);
                linhas_ << cliente.readLine().trimmed();
            }
        }
    }
    void atende(QTcpSocket &cliente) {
        if (roteiro_.silencioso) {
            while (!isInterruptionRequested() && cliente.state() == QAbstractSocket::ConnectedState)
                cliente.waitForReadyRead(50);
            return;
        }
        if (roteiro_.gotejaSaudacaoMs > 0) {
            goteja(cliente, roteiro_.saudacao, roteiro_.gotejaSaudacaoMs, true);
            return;
        }
        envia(cliente, roteiro_.saudacao + "\r\n");
        if (recebe(cliente, 1) && ultimaLinha() == "CFG") {
            envia(cliente, roteiro_.respostaAoCfg + "\r\n");
            if (recebe(cliente, 5)) {
                envia(cliente, roteiro_.recebido + "\r\n" + roteiro_.status + "\r\n");
                if (roteiro_.status.startsWith("_OK_")) {
                    QByteArray tamanho(4, 0);
                    qToBigEndian<qint32>(qint32(roteiro_.pacote.size()), tamanho.data());
                    QByteArray corpo =
                        roteiro_.resumo.value_or(md5(roteiro_.pacote)) + "\r\n" + tamanho + roteiro_.pacote;
                    if (roteiro_.cortaEm >= 0)
                        corpo.truncate(corpo.size() - roteiro_.pacote.size() + roteiro_.cortaEm);
                    if (roteiro_.gotejaPacoteMs > 0) {
                        envia(cliente, corpo.left(corpo.size() - roteiro_.pacote.size()));
                        goteja(cliente, roteiro_.pacote, roteiro_.gotejaPacoteMs, false);
                    } else {
                        envia(cliente, corpo);
                    }
                }
            }
        }
        // Whatever the client says until it closes (DESCONECTAR).
        for (;;) {
            const bool aberta = cliente.state() == QAbstractSocket::ConnectedState;
            while (cliente.canReadLine()) {
                std::lock_guard trava(trava_);
                linhas_ << cliente.readLine().trimmed();
            }
            if (!aberta || isInterruptionRequested())
                return;
            cliente.waitForReadyRead(100);
        }
    }

    Roteiro roteiro_;
    mutable std::mutex trava_;
    std::condition_variable pronto_;
    quint16 porta_ = 0;
    int conexoes_ = 0;
    QList<QByteArray> linhas_;
};
