#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A small HTTP/1.1 server on 127.0.0.1 (a free port), one thread per
// connection, "Connection: close" on every answer. Each path answers what
// `define` set; any other path answers 404. It records every request and the
// largest number of requests it was serving at once.
class ServidorHttpDeTeste {
public:
    struct Resposta {
        int status = 200;
        QByteArray corpo;
        QList<QPair<QByteArray, QByteArray>> cabecalhos;
        int atrasoMs = 0;               // waits this long before answering
        bool silencioso = false;        // accepts and never answers
        bool paraNoMeioDoCorpo = false; // sends the headers and half the body, then nothing
        bool semFim = false;          // no Content-Length, and the body over and over until the client leaves
        int gotejamentoMs = 0;        // the body one byte at a time, this many ms apart
        qint64 tamanhoAnunciado = -1; // the Content-Length sent instead of the body's own

        static Resposta com(int status, QByteArray corpo = {},
                            QList<QPair<QByteArray, QByteArray>> cabecalhos = {}) {
            Resposta resposta;
            resposta.status = status;
            resposta.corpo = std::move(corpo);
            resposta.cabecalhos = std::move(cabecalhos);
            return resposta;
        }
    };
    struct Requisicao {
        QByteArray metodo, caminho;
        QHash<QByteArray, QByteArray> cabecalhos; // names in lower case
    };

    ServidorHttpDeTeste();
    ~ServidorHttpDeTeste();
    ServidorHttpDeTeste(const ServidorHttpDeTeste &) = delete;
    ServidorHttpDeTeste &operator=(const ServidorHttpDeTeste &) = delete;

    quint16 porta() const { return porta_; }
    // "http://127.0.0.1:<porta>" + caminho
    QString url(const QString &caminho) const;
    void define(const QByteArray &caminho, const Resposta &resposta);
    // The maker's downloads folder with an update: the version file holding
    // `versao`, the installer and its .MD5 (the digest in capitals, a line).
    void publicaAtualizacao(const QByteArray &versao, const QByteArray &instalador);
    QList<Requisicao> requisicoes() const;
    int maximoDeAtendimentosSimultaneos() const { return maximo_; }

private:
    void aceita();
    void atende(int conexao);
    bool esperaParada(int ms) const;

    int escuta_ = -1;
    quint16 porta_ = 0;
    std::atomic<bool> parar_{false};
    std::atomic<int> ativos_{0};
    std::atomic<int> maximo_{0};
    mutable std::mutex trava_;
    std::map<QByteArray, Resposta> respostas_;
    QList<Requisicao> requisicoes_;
    std::vector<std::thread> atendentes_;
    std::thread aceitador_;
};

// The MD5 of `dados` in hexadecimal capitals, as an installer's .MD5 holds it.
QByteArray resumoMd5(const QByteArray &dados);

// A port on 127.0.0.1 that was free a moment ago (for servers we start as
// other processes).
quint16 portaLivre();

// Waits until something accepts connections on 127.0.0.1:porta.
bool esperaPorta(quint16 porta, int ms = 5000);
