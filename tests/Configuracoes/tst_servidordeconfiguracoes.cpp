/*
 * Exercises the client that asks a license server for its configuration package, with a scripted
 * server on the loopback address playing the other side. A Roteiro says what that server answers,
 * how slowly it does so and where it breaks off. The client's result is then compared with the
 * log, the dialogs, the lines the server heard and the files in the configuration folder. Every
 * row starts with a fresh folder made by init, so file lists and logs can be compared whole. The
 * last table checks, without a server, which destination an entry of the package gets.
 */
#include "Configuracoes/PacoteDeConfiguracoes.h"
#include "Configuracoes/ServidorDeConfiguracoesDeTeste.h"
#include "Configuracoes/ui/ServidorDeConfiguracoes.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Documento/ArquivoZip.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"
#include "comum/RespostasDeDialogos.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

// %1 is the port, known only once the test server is listening, so each test fills it in.
const QString Sucesso = QStringLiteral("CONFIGURACOES OBTIDAS COM SUCESSO DO SERVIDOR 127.0.0.1@%1");
const QString NaoConfere =
    QStringLiteral("HASH MD5 DOS ARQUIVOS DE CONFIGURACAO RECEBIDOS DO SERVIDOR 127.0.0.1@%1 NAO CONFERE");
// The break is a line feed followed by a carriage return, in that order, and the dialog shows it
// unchanged. In the log the same text has to go through noLog first.
const QString Inesperada = QStringLiteral("Resposta inesperada do servidor: \n\r");
const QString FalhaDeConexao = QStringLiteral("Falha de conexão com o servidor: \n\r");
// The log writes the line breaks of a message as escapes.
QString noLog(QString mensagem) {
    // The text "servidor: \n\r" ends up in the log as four visible characters, a backslash with
    // "n" and a backslash with "r", which keeps each message on one log line.
    return mensagem.replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"));
}

// The names differ in case from the files they produce: "Solvan_ZA.INI.UPDATE" is stored as
// "Solvan_ZA.ini.UPDATE". "Mascaras/" is a folder entry without data.
const QList<QPair<QString, QByteArray>> Configuracoes = {
    {"Solvan_ZA.INI.UPDATE", "[ConfiguracoesGerais]\r\n"},
    {"frases_za.frs.update", "<xml/>"},
    {"Mascaras/", {}},
    {"Mascaras/Normal.RTF.UPDATE", "{\\rtf1 normal}"},
};

} // namespace

// The scripts travel through addColumn and QFETCH, which need the type registered. This has to
// stand at global scope, before the first test that uses it.
Q_DECLARE_METATYPE(Roteiro)

class TstServidorDeConfiguracoes : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> cfg_;

    // Makes one request with a new module, so nothing carries over from an earlier call. The two
    // time limits are short, which keeps a failing test from waiting long. `mensagens` decides
    // whether the module may open dialogs.
    static bool pede(const ServidorDeTeste &servidor, bool mensagens = true) {
        TDataModule_Servidor_de_Configuracoes modulo;
        modulo.tempoDeLeituraEmMs = 1000;
        modulo.tempoDeConexaoEmMs = 2000;
        return modulo.Solicitar_Configuracoes_a_um_Solvan_License_Server(
            QStringLiteral("127.0.0.1"), servidor.porta(), QStringLiteral("ZA"), QStringLiteral("HW-1234"),
            mensagens);
    }
    QStringList log() const { return textosDoArquivoDeLog(cfg_->arquivo("SOLVAN_LOG.LOG")); }
    QStringList arquivos(const QString &sub = {}) const {
        // `sub` is appended without a separator, so the folder's path has to end with one. Folders
        // are listed along with files, and System brings in broken links and other special entries
        // that a plain listing would skip.
        return QDir(cfg_->caminho() + sub)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    }

private slots:
    // Held by pointer so that every row gets a new folder and the old one is removed in cleanup,
    // before the next row begins.
    void init() { cfg_ = std::make_unique<PastaDeConfiguracoesTemporaria>(); }
    void cleanup() { cfg_.reset(); }

    void pedidoBemSucedido() {
        Roteiro roteiro;
        roteiro.pacote = pacote(Configuracoes);
        // A package from an earlier request is already there. The new one has to replace it
        // completely, as the byte comparison further down confirms.
        gravaArquivo(cfg_->arquivo(Nome_do_Pacote_Recebido), "pacote anterior");
        ServidorDeTeste servidor(roteiro);
        RespostasDeDialogos dialogos;
        QVERIFY(pede(servidor));
        QCOMPARE(log(), QStringList{Sucesso.arg(servidor.porta())});
        QCOMPARE(dialogos.mensagens(), QStringList());
        // The received package stays beside the unpacked files. The order is by character code, so
        // "SOLVAN_LOG.LOG" precedes "Solvan_ZA..." and the lower-case "frases_..." comes last.
        QCOMPARE(arquivos(), (QStringList{"Configuracoes_recebidas.ZIP", "Mascaras", "SOLVAN_LOG.LOG",
                                          "Solvan_ZA.ini.UPDATE", "frases_ZA.FRS.UPDATE"}));
        QCOMPARE(arquivos("Mascaras"), QStringList{"Normal.RTF.UPDATE"});
        QCOMPARE(leArquivo(cfg_->arquivo("Mascaras/Normal.RTF.UPDATE")), QByteArray("{\\rtf1 normal}"));
        QCOMPARE(leArquivo(cfg_->arquivo(Nome_do_Pacote_Recebido)), roteiro.pacote);

        // The dialogue as the server heard it; the connection is closed.
        const QList<QByteArray> linhas = servidor.linhas();
        QCOMPARE(linhas.size(), 6);
        QCOMPARE(linhas.at(0), QByteArray("CFG"));
        // The moment of the request cannot be predicted, so only the format is fixed: the text
        // must parse as day, month, year and time.
        QVERIFY(QDateTime::fromString(QString::fromLatin1(linhas.at(1)), "dd/MM/yyyy hh:mm:ss").isValid());
        QCOMPARE(linhas.at(2), QByteArray("ZA"));
        QCOMPARE(linhas.at(3), QByteArray("HW-1234"));
        QCOMPARE(linhas.at(5), GetUserFromWindows().toUtf8());
    }

    // A second request (the redundant server's) opens its own connection.
    void cadaPedidoComSuaConexao() {
        Roteiro roteiro;
        roteiro.pacote = pacote(Configuracoes);
        ServidorDeTeste servidor(roteiro);
        QVERIFY(pede(servidor, false));
        QVERIFY(pede(servidor, false));
        // Each request is a full dialogue: two connections and two CFG lines, with none reused
        // from the first.
        QCOMPARE(servidor.conexoes(), 2);
        QCOMPARE(servidor.linhas().count("CFG"), 2);
    }

    void resumoQueNaoConfere_data() {
        QTest::addColumn<QByteArray>("resumo");
        const QByteArray certo = md5(pacote(Configuracoes));
        QTest::newRow("other digest") << md5("outro");
        // The comparison is case sensitive: the digits of the correct digest are refused when they
        // arrive in lower case.
        QTest::newRow("right digits in lower case") << certo.toLower();
    }
    void resumoQueNaoConfere() {
        QFETCH(QByteArray, resumo);
        Roteiro roteiro;
        roteiro.pacote = pacote(Configuracoes);
        roteiro.resumo = resumo;
        ServidorDeTeste servidor(roteiro);
        RespostasDeDialogos dialogos;
        QVERIFY(!pede(servidor));
        QCOMPARE(log(), QStringList{NaoConfere.arg(servidor.porta())});
        // Messages are enabled in this call, yet a digest that does not match is only logged.
        QCOMPARE(dialogos.mensagens(), QStringList());
        // The goodbye may reach the server after the request has returned, so the comparison is
        // retried for a while.
        QTRY_COMPARE(servidor.ultimaLinha(), QByteArray("DESCONECTAR"));
        // The package stays; nothing of it is unpacked.
        QCOMPARE(arquivos(), (QStringList{"Configuracoes_recebidas.ZIP", "SOLVAN_LOG.LOG"}));
    }

    // Only the two digits after "ERRO" and one separator select the text. "ERRO-02", "ERRO_03
    // qualquer coisa" and "ERRO:04" are all understood, and a code such as 42 keeps the heading
    // with no detail after it.
    void erroDoServidor_data() {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QString>("detalhe");
        QTest::newRow("01") << QByteArray("ERRO 01") << "Data e hora em branco";
        QTest::newRow("02") << QByteArray("ERRO-02") << "Data e hora incorretas";
        QTest::newRow("03, any separator")
            << QByteArray("ERRO_03 qualquer coisa") << "Modalidade do Solvan inválida";
        QTest::newRow("04") << QByteArray("ERRO:04") << "ID de Hardware inválido";
        QTest::newRow("99") << QByteArray("ERRO 99") << "Falha no servidor";
        QTest::newRow("unknown code") << QByteArray("ERRO 42") << "";
    }
    void erroDoServidor() {
        QFETCH(QByteArray, status);
        QFETCH(QString, detalhe);
        Roteiro roteiro;
        roteiro.status = status;
        ServidorDeTeste servidor(roteiro);
        {
            // The block ends this set of answers before the second request, so semMensagens starts
            // out empty and counts only its own dialogs.
            RespostasDeDialogos dialogos;
            QVERIFY(!pede(servidor));
            QCOMPARE(dialogos.mensagens(), QStringList{"Servidor retornou erro: \n\r" + detalhe});
            QCOMPARE(dialogos.pedidos().at(0).botoes, QStringList{"OK"});
        }
        // An error the server reports is shown and not logged, the opposite of a digest that does
        // not match.
        QCOMPARE(log(), QStringList());
        QTRY_COMPARE(servidor.ultimaLinha(), QByteArray("DESCONECTAR"));
        RespostasDeDialogos semMensagens;
        // The same failure with messages turned off: the request still returns false, but no
        // dialog opens.
        QVERIFY(!pede(servidor, false));
        QCOMPARE(semMensagens.mensagens(), QStringList());
    }

    void respostaInesperada_data() {
        // `passo` is the position in the dialogue whose reply is spoiled, 0 for the greeting up to
        // 3 for the status. It indexes the array in the test body, so the two must keep the same
        // order.
        QTest::addColumn<int>("passo");
        QTest::addColumn<QByteArray>("linha");
        QTest::newRow("greeting in lower case") << 0 << QByteArray("_ok_:lc servidor");
        QTest::newRow("CFG reply") << 1 << QByteArray("CFG_OK ");
        QTest::newRow("received reply") << 2 << QByteArray("Recebido");
        QTest::newRow("status") << 3 << QByteArray("OK");
    }
    void respostaInesperada() {
        QFETCH(int, passo);
        QFETCH(QByteArray, linha);
        Roteiro roteiro;
        // Pointers into the script, so that one assignment replaces one reply and leaves the
        // others at their defaults.
        QByteArray *campos[] = {&roteiro.saudacao, &roteiro.respostaAoCfg, &roteiro.recebido,
                                &roteiro.status};
        *campos[passo] = linha;
        ServidorDeTeste servidor(roteiro);
        RespostasDeDialogos dialogos;
        QVERIFY(!pede(servidor));
        // The reply is quoted exactly as received, down to the space at the end of "CFG_OK ".
        // Unlike an error reported by the server, it goes both to the dialog and to the log.
        const QString texto = Inesperada + QString::fromLatin1(linha);
        QCOMPARE(dialogos.mensagens(), QStringList{texto});
        QCOMPARE(log(), QStringList{noLog(texto)});
        QTRY_COMPARE(servidor.ultimaLinha(), QByteArray("DESCONECTAR"));
    }

    void falhaDeConexao_data() {
        // An empty port means the one the test server listens on; the other rows give text that is
        // no valid port, such as 65536, one above the highest.
        QTest::addColumn<QString>("porta");
        QTest::addColumn<Roteiro>("roteiro");
        Roteiro silencioso;
        silencioso.silencioso = true;
        Roteiro cortado;
        cortado.pacote = pacote(Configuracoes);
        // The connection closes partway through the package, so the client must not take the bytes
        // it already has for a complete one.
        cortado.cortaEm = 10;
        QTest::newRow("port 65536") << "65536" << Roteiro();
        QTest::newRow("port -1") << "-1" << Roteiro();
        QTest::newRow("port of letters") << "abc" << Roteiro();
        QTest::newRow("silent server") << "" << silencioso;
        QTest::newRow("closes in the middle of the package") << "" << cortado;
    }
    void falhaDeConexao() {
        QFETCH(QString, porta);
        QFETCH(Roteiro, roteiro);
        ServidorDeTeste servidor(roteiro);
        TDataModule_Servidor_de_Configuracoes modulo;
        // Shorter than in pede, because the silent server makes the client wait for the whole of
        // it. The limit of 5000 ms below would expose a wait that ignores it.
        modulo.tempoDeLeituraEmMs = 500;
        RespostasDeDialogos dialogos;
        QElapsedTimer relogio;
        relogio.start();
        QVERIFY(!modulo.Solicitar_Configuracoes_a_um_Solvan_License_Server(
            "127.0.0.1", porta.isEmpty() ? servidor.porta() : porta, "ZA", "HW", true));
        QVERIFY(relogio.elapsed() < 5000);
        QCOMPARE(log().size(), 1);
        // Only the beginning is fixed, since the detail after it differs with the cause.
        QVERIFY2(log().at(0).startsWith(noLog(FalhaDeConexao)), qPrintable(log().at(0)));
        QCOMPARE(dialogos.mensagens().size(), 1);
        // The dialog and the log carry the same text, apart from the escaped line breaks.
        QCOMPARE(noLog(dialogos.mensagens().first()), log().at(0));
        if (!porta.isEmpty())
            QCOMPARE(servidor.conexoes(), 0); // refused before connecting
        QVERIFY(!QFile::exists(cfg_->arquivo("Solvan_ZA.ini.UPDATE")));
    }

    // A server that trickles its answer, a byte now and then (never silent
    // for the read time-out), is cut off at the request's deadline: the
    // failure is logged, nothing of the package is kept, and the request
    // waits no longer.
    void prazoDoPedido_data() {
        QTest::addColumn<Roteiro>("roteiro");
        Roteiro saudacao;
        // One byte every 100 ms stays far below the 1000 ms read time-out, so that limit never
        // expires. Only the deadline for the whole request can end it.
        saudacao.gotejaSaudacaoMs = 100;
        Roteiro pacoteGotejado;
        pacoteGotejado.pacote = pacote(Configuracoes);
        pacoteGotejado.gotejaPacoteMs = 100;
        QTest::newRow("greeting that never ends") << saudacao;
        QTest::newRow("package a byte at a time") << pacoteGotejado;
    }
    void prazoDoPedido() {
        QFETCH(Roteiro, roteiro);
        ServidorDeTeste servidor(roteiro);
        TDataModule_Servidor_de_Configuracoes modulo;
        modulo.tempoDeLeituraEmMs = 1000;
        modulo.prazoDoPedidoEmMs = 1500;
        RespostasDeDialogos dialogos;
        QElapsedTimer relogio;
        relogio.start();
        {
            const Vigia vigia("a configuration package request from a trickling server");
            QVERIFY(!modulo.Solicitar_Configuracoes_a_um_Solvan_License_Server("127.0.0.1", servidor.porta(),
                                                                               "ZA", "HW", false));
        }
        // The lower bound matters as much as the upper one: an end before 1500 ms would mean that
        // something other than the deadline stopped the request.
        QVERIFY2(relogio.elapsed() >= 1500 && relogio.elapsed() < 5000,
                 qPrintable(QString::number(relogio.elapsed())));
        // The deadline of 1500 ms is written in seconds, as "1.5".
        QCOMPARE(log(), QStringList{noLog(FalhaDeConexao) + "O servidor 127.0.0.1@" + servidor.porta() +
                                    " não concluiu o envio das configurações em 1.5 segundos."});
        QCOMPARE(dialogos.mensagens(), QStringList());
        QCOMPARE(arquivos(), QStringList{"SOLVAN_LOG.LOG"});
    }

    // A request that can be cancelled ends as soon as it is: logged, no
    // message, nothing kept.
    void pedidoCancelado() {
        Roteiro roteiro;
        roteiro.pacote = pacote(Configuracoes);
        // The slow package keeps the request busy well past the 300 ms at which it is cancelled.
        roteiro.gotejaPacoteMs = 100;
        ServidorDeTeste servidor(roteiro);
        TDataModule_Servidor_de_Configuracoes modulo;
        QElapsedTimer relogio;
        relogio.start();
        // The module asks this again while it waits. It turns true during the transfer, so the
        // test covers stopping halfway and not a request refused at its start.
        modulo.cancelado = [&relogio] {
            return relogio.elapsed() > 300;
        };
        RespostasDeDialogos dialogos;
        QVERIFY(!modulo.Solicitar_Configuracoes_a_um_Solvan_License_Server("127.0.0.1", servidor.porta(),
                                                                           "ZA", "HW", true));
        QVERIFY2(relogio.elapsed() < 3000, qPrintable(QString::number(relogio.elapsed())));
        QCOMPARE(log(), QStringList{Pedido_Cancelado_pelo_Usuario("127.0.0.1", servidor.porta())});
        // Messages are enabled, but the user who cancelled needs no dialog about it.
        QCOMPARE(dialogos.mensagens(), QStringList());
        QCOMPARE(arquivos(), QStringList{"SOLVAN_LOG.LOG"});
        QTRY_COMPARE(servidor.ultimaLinha(), QByteArray("DESCONECTAR"));
    }

    // What another user plants under the templates folder's name, the name
    // of a file the package brings or the received package's own name:
    // nothing outside the configuration folder is written and nothing waits.
    // A planted file name is replaced; a planted folder name makes the
    // request fail with the reason, logged.
    void arquivosPlantados_data() {
        QTest::addColumn<QString>("onde");
        QTest::addColumn<Plantio>("plantio");
        // Every kind of planted object is tried under each of the three names, and the row's name
        // joins the two.
        for (const char *onde : {"Mascaras", "Solvan_ZA.INI.UPDATE", "Configuracoes_recebidas.ZIP"})
            for (const TipoDePlantio &tipo : TiposDePlantio)
                QTest::addRow("%s: %s", onde, tipo.nome) << QString::fromLatin1(onde) << tipo.plantio;
    }
    void arquivosPlantados() {
        QFETCH(QString, onde);
        QFETCH(Plantio, plantio);
        // Planted before the request starts, so the client finds it in its way when it saves the
        // package or unpacks it.
        const Plantado plantado(plantio, cfg_->arquivo(onde));
        Roteiro roteiro;
        roteiro.pacote = pacote(Configuracoes);
        ServidorDeTeste servidor(roteiro);
        bool obtido = false;
        {
            const Vigia vigia("a configuration package request");
            obtido = pede(servidor, false);
        }
        QVERIFY(plantado.foraIntacto());
        const bool pastaPlantada = onde == QLatin1String("Mascaras") && plantio != Plantio::GrandeDemais;
        // Whatever is planted as "Mascaras" makes the request fail, an oversized file included,
        // because the folder is not replaced. Under the other two names the request succeeds.
        QCOMPARE(obtido, !pastaPlantada && onde != QLatin1String("Mascaras"));
        if (obtido) {
            // The name must now belong to a real file: had a link survived, the data would have
            // been written through it.
            QVERIFY(!QFileInfo(cfg_->arquivo(onde)).isSymLink());
            // The lookup ignores case because the planted name, "Solvan_ZA.INI.UPDATE", and the
            // installed one, "Solvan_ZA.ini.UPDATE", differ only in that.
            QCOMPARE(leArquivo(Plataforma::localizaSemCaixa(cfg_->caminho(), "Solvan_ZA.ini.UPDATE")),
                     QByteArray("[ConfiguracoesGerais]\r\n"));
        } else {
            // The first log line has to name the path in the way, so that the reader knows what to
            // remove.
            QVERIFY2(log().at(0).contains(cfg_->arquivo(onde)), qPrintable(log().join(u'\n')));
        }
    }

    // Only what the central configuration installs is unpacked; every other
    // entry is refused and logged, and nothing lands outside the folder.
    void entradasHostis() {
        const QByteArray ini = "[ConfiguracoesGerais]\r\n";
        Roteiro roteiro;
        // Seven entries, of which only "Solvan_ZA.ini.UPDATE" is acceptable. The others climb out
        // of the folder, use an absolute path, have a name that is not installed or sit in a
        // subfolder of "Mascaras".
        roteiro.pacote = pacote({{"../fora.UPDATE", "x"},
                                 {"/etc/Solvan_ZA.ini.UPDATE", "x"},
                                 {"Mascaras/../../fora.RTF.UPDATE", "x"},
                                 {"Solvan_ZA.ini.UPDATE", ini},
                                 {"MEDICOS.DAT.UPDATE", "/etc/passwd"},
                                 {"programa.sh", "x"},
                                 {"Mascaras/sub/Outra.RTF.UPDATE", "x"}},
                                {"MEDICOS.DAT.UPDATE"});
        ServidorDeTeste servidor(roteiro);
        QVERIFY(pede(servidor, false));
        QCOMPARE(arquivos(),
                 (QStringList{"Configuracoes_recebidas.ZIP", "SOLVAN_LOG.LOG", "Solvan_ZA.ini.UPDATE"}));
        QCOMPARE(leArquivo(cfg_->arquivo("Solvan_ZA.ini.UPDATE")), ini);
        const QStringList linhas = log();
        // Six refusals and the final success. An accepted entry leaves no line, so
        // "MEDICOS.DAT.UPDATE", fifth in the package, is at index 3 of the log. Refused entries do
        // not make the request fail.
        QCOMPARE(linhas.size(), 7);
        const QString recusa =
            "ENTRADA RECUSADA NO PACOTE DE CONFIGURACOES DO SERVIDOR 127.0.0.1@" + servidor.porta() + ": ";
        QCOMPARE(linhas.at(0), recusa + "../fora.UPDATE");
        QCOMPARE(linhas.at(3), recusa + "MEDICOS.DAT.UPDATE");
        QCOMPARE(linhas.at(6), Sucesso.arg(servidor.porta()));
    }

    void pacoteQueNaoSeAbre() {
        Roteiro roteiro;
        // No digest is set in the script, so the server sends the right one, as in the successful
        // request. The package passes that check and fails only when it is opened, which is logged
        // under the connection failure heading.
        roteiro.pacote = "isto não é um ZIP";
        ServidorDeTeste servidor(roteiro);
        QVERIFY(!pede(servidor, false));
        QVERIFY(log().at(0).startsWith(noLog(FalhaDeConexao)));
    }

    // No bytes: an empty file whose digest is that of nothing, an empty
    // package with nothing to unpack.
    void pacoteVazio() {
        Roteiro roteiro;
        ServidorDeTeste servidor(roteiro);
        QVERIFY(pede(servidor, false));
        QCOMPARE(log(), QStringList{Sucesso.arg(servidor.porta())});
        QCOMPARE(leArquivo(cfg_->arquivo(Nome_do_Pacote_Recebido)), QByteArray());
        // Checked apart from the content: the received package is kept as a file even when it has
        // no bytes.
        QVERIFY(QFile::exists(cfg_->arquivo(Nome_do_Pacote_Recebido)));
    }

    void destinoDasEntradas_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("destino"); // empty: refused
        // Names are matched without regard to case, and the destination takes the program's own
        // spelling, not that of the package.
        QTest::newRow("main settings") << "SOLVAN_ZA.INI.UPDATE"
                                       << "Solvan_ZA.ini.UPDATE";
        QTest::newRow("update switch") << "Solvan_ZA_update.INI.update"
                                       << "Solvan_ZA_update.ini.UPDATE";
        QTest::newRow("footer") << "mamog.pld.UPDATE"
                                << "MAMOG.PLD.UPDATE";
        // A backslash counts as a separator. The folder and the extension are normalised, while
        // the template's own name, "Laudo 1", is kept as it came.
        QTest::newRow("template, Windows separator") << "mascaras\\Laudo 1.rtf.UPDATE"
                                                     << "Mascaras/Laudo 1.RTF.UPDATE";
        QTest::newRow("not an update") << "Solvan_ZA.ini"
                                       << "";
        QTest::newRow("unknown name") << "outro.ini.UPDATE"
                                      << "";
        // The two separators are mixed on purpose: seen with "/" alone, "..\\Solvan_ZA.ini.UPDATE"
        // would pass for a single file name.
        QTest::newRow("climbs") << "Mascaras/..\\Solvan_ZA.ini.UPDATE"
                                << "";
        QTest::newRow("absolute") << "/Solvan_ZA.ini.UPDATE"
                                  << "";
        QTest::newRow("drive") << "C:\\Solvan_ZA.ini.UPDATE"
                               << "";
        QTest::newRow("template not RTF") << "Mascaras/x.DOC.UPDATE"
                                          << "";
        // With ".RTF.UPDATE" taken off nothing is left to name the template, so the entry is
        // refused.
        QTest::newRow("template without a name") << "Mascaras/.RTF.UPDATE"
                                                 << "";
        QTest::newRow("control character") << "Mascaras/a\nb.RTF.UPDATE"
                                           << "";
    }
    void destinoDasEntradas() {
        QFETCH(QString, entrada);
        QFETCH(QString, destino);
        // A refusal comes back as an empty optional, turned here into an empty string so that one
        // column can express both outcomes.
        QCOMPARE(Destino_da_Entrada_do_Pacote(entrada).value_or(QString()), destino);
    }
};

QTEST_MAIN(TstServidorDeConfiguracoes)
#include "tst_servidordeconfiguracoes.moc"
