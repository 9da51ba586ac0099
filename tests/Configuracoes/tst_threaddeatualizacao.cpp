#include "Configuracoes/AcompanhamentoDaInstalacao.h"
#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Configuracoes/ThreadDeAtualizacao.h"
#include "Norv_RotinasGerais/RecusaDaAtualizacao.h"
#include "Norv_RotinasGerais/TransferenciaHttp.h"
#include "Norv_RotinasGerais/VeredictosDoServico.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/SinaisDeTermino.h"
#include "Servico_de_Atualizacao/Servico.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"
#include "comum/ServidorHttpDeTeste.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Inicio = QStringLiteral("Iniciou serviço de busca automática de atualizações");
const QString FlagAusente = QStringLiteral("Flag de atualização recente AUSENTE, prosseguindo....");
const QString FlagPresente =
    QStringLiteral("Flag de atualização recente PRESENTE, abortando download de versão nova.");
const QString JaBaixado = QStringLiteral("Download já foi efetuado previamente");
const QString NaoBaixado = QStringLiteral("Download NÃO foi efetuado previamente, iniciando download...");
const QString Falha = QStringLiteral("Falha no download do instalador novo");
const QString Sucesso = QStringLiteral("Download do instalador novo bem sucedido");
const QString Balao = QStringLiteral(
    "Foi obtida uma versão nova do Solvan_ZA, que será instalada automaticamente em alguns instantes.");
const QString Instalador = QStringLiteral("Instala_Solvan_ZA.exe");
const QString MD5 = QStringLiteral("Instala_Solvan_ZA.exe.MD5");

QString versoes(const QString &ultima) {
    return QStringLiteral("Ultima_versao = %1, Versao_atual = 1.0.0.1").arg(ultima);
}

QByteArray md5(const QByteArray &dados) {
    return QCryptographicHash::hash(dados, QCryptographicHash::Md5).toHex().toUpper() + "\r\n";
}

mode_t modo(const QString &caminho) {
    struct stat estado {};
    ::lstat(QFile::encodeName(caminho).constData(), &estado);
    return estado.st_mode & 07777;
}

// What a hostile source may serve in place of a file (besides what
// Plantio plants in a source folder).
enum class RespostaHostil {
    CorpoSemFim,           // a body that never ends, as fast as it goes
    CorpoGotejado,         // a byte now and then: never a silence long enough for the read time-out
    TamanhoAnunciado,      // a length far over the limit, announced before the body
    RedirecionaParaArquivo // a redirect to a file:// address of this machine
};

// Limits as the program has them, but small enough for a test to pass them
// quickly, and deadlines of a second and a half.
LimitesDaAtualizacao limitesDeTeste() {
    LimitesDaAtualizacao limites;
    limites.maiorInstalador = 64 * 1024;
    limites.prazoDeArquivoPequenoEmMs = 1500;
    limites.prazoDoInstaladorEmMs = 1500;
    return limites;
}

// One machine: its configuration folder, and the maker's downloads folder
// on a loopback server, holding a version file, an installer and its MD5.
struct Maquina {
    PastaDeConfiguracoesTemporaria cfg;
    ServidorHttpDeTeste servidor;
    QByteArray instalador = QByteArrayLiteral("MZ instalador novo");

    Maquina() {
        Texto_da_StatusBar.clear();
        URL_Para_Download.clear();
    }

    void publica(const QByteArray &arquivoDeVersao) {
        servidor.define("/downloads/solvan_za_version.txt",
                        ServidorHttpDeTeste::Resposta::com(200, arquivoDeVersao));
        servidor.define("/downloads/" + Instalador.toLatin1(),
                        ServidorHttpDeTeste::Resposta::com(200, instalador));
        servidor.define("/downloads/" + MD5.toLatin1(),
                        ServidorHttpDeTeste::Resposta::com(200, md5(instalador)));
    }

    ConfiguracoesDaAtualizacao configuracoes(bool administrador = true, const QString &chave = "true") const {
        ConfiguracoesDaAtualizacao c;
        c.AtivarAtualizacoesAutomaticas_do_Aplicativo = chave;
        c.enderecoDoFabricante = servidor.url(QStringLiteral("/downloads/"));
        c.versaoAtual = QStringLiteral("1.0.0.1");
        c.administrador = administrador;
        c.limites = limitesDeTeste();
        return c;
    }
    // Every entry of the configuration folder, hidden ones (temporary files) included.
    QStringList entradas() const {
        return QDir(cfg.caminho())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name);
    }
    // Whether any file of the configuration folder holds `dados`.
    bool algumArquivoContem(const QByteArray &dados) const {
        for (const QString &nome : entradas())
            if (leArquivo(cfg.arquivo(nome)).contains(dados))
                return true;
        return false;
    }

    // A newer version whose installer trickles in (a byte every 50 ms), with
    // the installer's deadline `prazoEmMs`; a thread fetching it runs.
    QPointer<Thread_Atualiza_Solvan> baixaInstaladorGotejado(int prazoEmMs) {
        publica("1.0.0.2");
        ServidorHttpDeTeste::Resposta lenta = ServidorHttpDeTeste::Resposta::com(200, QByteArray(1000, 'x'));
        lenta.gotejamentoMs = 50;
        servidor.define("/downloads/" + Instalador.toLatin1(), lenta);
        ConfiguracoesDaAtualizacao c = configuracoes(false);
        c.limites.prazoDoInstaladorEmMs = prazoEmMs;
        return Thread_Atualiza_Solvan::Create(c);
    }

    QStringList log() const { return textosDoArquivoDeLog(cfg.arquivo(QStringLiteral("SOLVAN_LOG.LOG"))); }
    QStringList arquivos() const {
        return QDir(cfg.caminho()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    }
    int pedidosDoInstalador() const {
        int n = 0;
        for (const auto &pedido : servidor.requisicoes())
            n += pedido.caminho.endsWith(".exe") ? 1 : 0;
        return n;
    }
};

} // namespace

Q_DECLARE_METATYPE(ServidorHttpDeTeste::Resposta)
Q_DECLARE_METATYPE(RespostaHostil)

class TstThreadDeAtualizacao : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Norv_Testes::Define_Tempos_Limite_de_Acesso_Remoto(2000, 1); }

    void verificacao_data() {
        QTest::addColumn<QByteArray>("arquivoDeVersao");
        QTest::addColumn<bool>("administrador");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<bool>("aviso");
        QTest::addColumn<bool>("download");
        QTest::addColumn<QStringList>("log");

        const QString nova = versoes(QStringLiteral("1.0.0.2"));
        QTest::newRow("newer version, last of several lines")
            << QByteArrayLiteral("1.0.0.9\r\n1.0.0.2\r\n") << true << "true" << true << true
            << QStringList{nova, Inicio, FlagAusente, nova, Sucesso};
        QTest::newRow("same version")
            << QByteArrayLiteral("1.0.0.1") << true << "true" << false << false
            << QStringList{versoes("1.0.0.1"), Inicio, FlagAusente, versoes("1.0.0.1")};
        QTest::newRow("empty line after the version")
            << QByteArrayLiteral("1.0.0.2\r\n\r\n") << true << "true" << false << false
            << QStringList{versoes(""), Inicio, FlagAusente, versoes("")};
        QTest::newRow("not an administrator: no notice, still downloads")
            << QByteArrayLiteral("1.0.0.2\n") << false << "true" << false << true
            << QStringList{Inicio, FlagAusente, nova, Sucesso};
        QTest::newRow("switch True: notice, no download")
            << QByteArrayLiteral("1.0.0.2\n") << true << "True" << true << false << QStringList{nova};
    }
    void verificacao() {
        QFETCH(QByteArray, arquivoDeVersao);
        QFETCH(bool, administrador);
        QFETCH(QString, chave);
        QFETCH(bool, aviso);
        QFETCH(bool, download);
        QFETCH(QStringList, log);
        Maquina maquina;
        maquina.publica(arquivoDeVersao);
        QSignalSpy avisos(&AvisosDaAtualizacao::instancia(), &AvisosDaAtualizacao::avisoNaStatusBar);
        QSignalSpy baloes(&AvisosDaAtualizacao::instancia(), &AvisosDaAtualizacao::balao);

        Thread_Atualiza_Solvan(maquina.configuracoes(administrador, chave)).Execute();

        QCOMPARE(maquina.log(), log);
        QCOMPARE(avisos.size(), aviso ? 1 : 0);
        QCOMPARE(Texto_da_StatusBar, aviso ? Aviso_de_Atualizacao_Disponivel : QString());
        QCOMPARE(URL_Para_Download, aviso ? maquina.servidor.url(QStringLiteral("/downloads/")) : QString());
        QCOMPARE(baloes.size(), download ? 1 : 0);
        if (download) {
            QCOMPARE(baloes.at(0).at(0).toString(), Balao);
            QCOMPARE(maquina.arquivos(),
                     (QStringList{Instalador, MD5, "SOLVAN_LOG.LOG", "solvan_za_version.txt"}));
            QCOMPARE(leArquivo(maquina.cfg.arquivo(Instalador)), maquina.instalador);
            QCOMPARE(leArquivo(maquina.cfg.arquivo(MD5)), md5(maquina.instalador));
        } else {
            QCOMPARE(maquina.arquivos(), (QStringList{"SOLVAN_LOG.LOG", "solvan_za_version.txt"}));
        }
        // The copy of the version file stays.
        QCOMPARE(leArquivo(maquina.cfg.arquivo("solvan_za_version.txt")), arquivoDeVersao);
    }

    // The log says why: here, the server's answer.
    void arquivoDeVersaoInacessivel() {
        Maquina maquina;
        Thread_Atualiza_Solvan(maquina.configuracoes()).Execute();
        const QString falha =
            QStringLiteral("Não foi possível acessar remotamente o arquivo "
                           "solvan_za_version.txt: o arquivo não existe no servidor, HTTP 404");
        QCOMPARE(maquina.log(), (QStringList{falha, Inicio, FlagAusente, falha}));
        QCOMPARE(maquina.arquivos(), QStringList{"SOLVAN_LOG.LOG"});
    }

    void flagDeAtualizacaoRecente_data() {
        QTest::addColumn<QString>("flag");
        QTest::newRow("ok") << "UPDATE_OK.FLG";
        QTest::newRow("failed, other letter case") << "update_falhou.flg";
    }
    void flagDeAtualizacaoRecente() {
        QFETCH(QString, flag);
        Maquina maquina;
        maquina.publica("1.0.0.2\r\n");
        gravaArquivo(maquina.cfg.arquivo(flag), "xxx\r\n");
        Thread_Atualiza_Solvan(maquina.configuracoes(false)).Execute();
        QCOMPARE(maquina.log(), (QStringList{Inicio, FlagPresente}));
        QCOMPARE(maquina.pedidosDoInstalador(), 0);
    }

    // A version whose installer (named by the digest of the source's MD5
    // file) the update service refused for good is neither offered nor
    // downloaded again: the status bar says so, and why, once. Another
    // installer published, or a refusal that may pass (an MD5 file that did
    // not match), is offered and downloaded. Only the service's own folder
    // counts: a refusal planted in the shared folder, or in a verdicts
    // folder that others may write, is no verdict.
    void versaoRecusadaPeloServico_data() {
        QTest::addColumn<QString>("onde"); // "servico", "compartilhada", "gravavel pelo grupo"
        QTest::addColumn<int>("motivo");   // MotivoDaRecusa
        QTest::addColumn<bool>("doPublicado");
        QTest::addColumn<bool>("oferecida");
        const int assinatura = int(MotivoDaRecusa::Assinatura);
        QTest::newRow("assinatura") << "servico" << assinatura << true << false;
        QTest::newRow("empresa") << "servico" << int(MotivoDaRecusa::Empresa) << true << false;
        QTest::newRow("versao") << "servico" << int(MotivoDaRecusa::Versao) << true << false;
        QTest::newRow("outro instalador recusado") << "servico" << assinatura << false << true;
        QTest::newRow("md5 que nao conferiu")
            << "servico" << int(MotivoDaRecusa::MD5NaoConfere) << true << true;
        QTest::newRow("plantada na pasta compartilhada") << "compartilhada" << assinatura << true << true;
        QTest::newRow("pasta de veredictos gravavel pelo grupo")
            << "gravavel pelo grupo" << assinatura << true << true;
    }
    void versaoRecusadaPeloServico() {
        QFETCH(QString, onde);
        QFETCH(int, motivo);
        QFETCH(bool, doPublicado);
        QFETCH(bool, oferecida);
        Thread_Atualiza_Solvan::Esquece_Recusas_Avisadas();
        Maquina maquina;
        maquina.publica("1.0.0.2\r\n");
        const RecusaDaAtualizacao recusa{
            MotivoDaRecusa(motivo),
            QString::fromLatin1(md5(doPublicado ? maquina.instalador : QByteArray("outro")).trimmed()),
            QStringLiteral("1.0.0.2"), QStringLiteral("1.0.0.2")};
        VeredictosDoServico veredictos;
        veredictos.registra(VeredictosDoServico::Resultado::Recusado, recusa);
        if (onde == QLatin1String("compartilhada")) {
            gravaArquivo(maquina.cfg.arquivo("UPDATE_RECUSADO.FLG"), recusa.texto());
            gravaArquivo(maquina.cfg.arquivo("veredictos.ini"), veredictos.texto());
        } else {
            gravaVeredictos(maquina.cfg, veredictos.texto());
            if (onde == QLatin1String("gravavel pelo grupo"))
                QVERIFY(QFile::setPermissions(maquina.cfg.veredictos(),
                                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup));
        }
        QSignalSpy avisos(&AvisosDaAtualizacao::instancia(), &AvisosDaAtualizacao::avisoNaStatusBar);

        Thread_Atualiza_Solvan(maquina.configuracoes()).Execute();
        QTRY_COMPARE(avisos.size(), 1);
        QCOMPARE(Texto_da_StatusBar,
                 oferecida ? Aviso_de_Atualizacao_Disponivel : Aviso_de_Versao_Recusada("1.0.0.2", recusa));
        QCOMPARE(maquina.pedidosDoInstalador(), oferecida ? 1 : 0);
        if (oferecida)
            return;
        QCOMPARE(maquina.log().last(),
                 "A versão 1.0.0.2 foi recusada pelo serviço de atualização; não é baixada de novo");
        QVERIFY(!QFile::exists(maquina.cfg.arquivo(Instalador)));
        QVERIFY(!QFile::exists(maquina.cfg.arquivo(MD5)));

        // Five hours later: still not downloaded, and the bar is not told again.
        Thread_Atualiza_Solvan(maquina.configuracoes()).Execute();
        QTest::qWait(100);
        QCOMPARE(avisos.size(), 1);
        QCOMPARE(maquina.pedidosDoInstalador(), 0);

        // A different installer published is downloaded.
        maquina.instalador = "MZ instalador corrigido";
        maquina.publica("1.0.0.2\r\n");
        Thread_Atualiza_Solvan(maquina.configuracoes()).Execute();
        QTRY_COMPARE(avisos.size(), 2);
        QCOMPARE(Texto_da_StatusBar, Aviso_de_Atualizacao_Disponivel);
        QCOMPARE(maquina.pedidosDoInstalador(), 1);
        QCOMPARE(leArquivo(maquina.cfg.arquivo(Instalador)), maquina.instalador);
    }

    // The source changed between the look at its MD5 file and the
    // download, to an installer refused for good: the files just downloaded
    // are taken back (with the manual request), nothing else.
    void instaladorRecusadoRetirado() {
        Maquina maquina;
        const QByteArray resumo = md5(maquina.instalador);
        gravaArquivo(maquina.cfg.arquivo(Instalador), maquina.instalador);
        gravaArquivo(maquina.cfg.arquivo(MD5), resumo);
        gravaArquivo(maquina.cfg.arquivo("UPDATE_MANUAL.FLG"), "xxx\r\n");
        QVERIFY(!Retira_Instalador_Recusado());
        QCOMPARE(maquina.arquivos(), (QStringList{Instalador, MD5, "UPDATE_MANUAL.FLG"}));
        VeredictosDoServico veredictos;
        veredictos.registra(
            VeredictosDoServico::Resultado::Recusado,
            RecusaDaAtualizacao{MotivoDaRecusa::Empresa, QString::fromLatin1(resumo.trimmed())});
        gravaVeredictos(maquina.cfg, veredictos.texto());
        const std::optional<RecusaDaAtualizacao> recusa = Retira_Instalador_Recusado();
        QVERIFY(recusa);
        QCOMPARE(recusa->motivo, MotivoDaRecusa::Empresa);
        QCOMPARE(maquina.arquivos(), QStringList());
    }

    // An installer of version 1.4.12.308 already waits in the folder.
    void instaladorJaPresente_data() {
        QTest::addColumn<QString>("presente");
        QTest::addColumn<QByteArray>("ultima");
        QTest::addColumn<bool>("baixa");
        QTest::newRow("newest version") << "versao/pe_com_versao.exe" << QByteArray("1.4.12.308") << false;
        QTest::newRow("older version") << "versao/pe_com_versao.exe" << QByteArray("1.5.0.0") << true;
        QTest::newRow("no version to read") << "versao/pe_sem_versao.exe" << QByteArray("1.5.0.0") << true;
    }
    void instaladorJaPresente() {
        QFETCH(QString, presente);
        QFETCH(QByteArray, ultima);
        QFETCH(bool, baixa);
        Maquina maquina;
        maquina.publica(ultima);
        const QByteArray antigo = leArquivo(dadoDeTeste(presente));
        gravaArquivo(maquina.cfg.arquivo(Instalador), antigo);
        Thread_Atualiza_Solvan(maquina.configuracoes(false)).Execute();
        QCOMPARE(maquina.log().mid(3), (baixa ? QStringList{NaoBaixado, Sucesso} : QStringList{JaBaixado}));
        QCOMPARE(leArquivo(maquina.cfg.arquivo(Instalador)), baixa ? maquina.instalador : antigo);
        QCOMPARE(maquina.pedidosDoInstalador(), baixa ? 1 : 0);
    }

    // A download that fails leaves nothing behind: no installer, no MD5
    // file, no temporary file.
    // The log says why, and which file.
    void downloadQueFalha_data() {
        QTest::addColumn<QByteArray>("caminho");
        QTest::addColumn<ServidorHttpDeTeste::Resposta>("resposta");
        QTest::addColumn<QString>("motivo"); // how the line ends
        ServidorHttpDeTeste::Resposta metade = ServidorHttpDeTeste::Resposta::com(200, QByteArray(4096, 'x'));
        metade.paraNoMeioDoCorpo = true;
        QTest::newRow("installer stops half-way")
            << QByteArray("/downloads/Instala_Solvan_ZA.exe") << metade
            << " (Instala_Solvan_ZA.exe)"; // the read time-out or the deadline, whichever comes first
        QTest::newRow("installer missing")
            << QByteArray("/downloads/Instala_Solvan_ZA.exe") << ServidorHttpDeTeste::Resposta::com(404)
            << "o arquivo não existe no servidor, HTTP 404 (Instala_Solvan_ZA.exe)";
        QTest::newRow("MD5 file missing")
            << QByteArray("/downloads/Instala_Solvan_ZA.exe.MD5") << ServidorHttpDeTeste::Resposta::com(404)
            << "o arquivo não existe no servidor, HTTP 404 (Instala_Solvan_ZA.exe.MD5)";
    }
    void downloadQueFalha() {
        QFETCH(QByteArray, caminho);
        QFETCH(ServidorHttpDeTeste::Resposta, resposta);
        QFETCH(QString, motivo);
        Maquina maquina;
        maquina.publica("1.0.0.2");
        maquina.servidor.define(caminho, resposta);
        QSignalSpy baloes(&AvisosDaAtualizacao::instancia(), &AvisosDaAtualizacao::balao);
        Thread_Atualiza_Solvan(maquina.configuracoes(false)).Execute();
        const QString linha = maquina.log().constLast();
        QVERIFY2(linha.startsWith(Falha + QStringLiteral(": ")) && linha.endsWith(motivo), qPrintable(linha));
        QCOMPARE(baloes.size(), 0);
        QCOMPARE(maquina.arquivos(), (QStringList{"SOLVAN_LOG.LOG", "solvan_za_version.txt"}));
    }

    // The update service may look at the folder while the two files take
    // their names. It then finds the MD5 file alone and deletes it; the
    // installer that follows gets its MD5 file back, so the service's next
    // check goes on to the signature instead of deleting the installer.
    void servicoEntreAsRenomeacoes() {
        Maquina maquina;
        maquina.publica("1.0.0.2");
        QTemporaryDir estado;
        const auto verificaComoOServico = [&] {
            TSolvan_ZA_Update_Svc servico(
                AmbienteDoServico{estado.filePath("sem_confianca.conf"), estado.filePath("privada")});
            servico.Executa_Rotinas_Padrao();
            return textosDoArquivoDeLog(maquina.cfg.arquivo("SOLVAN_ZA_UPDATE_SERVICE_LOG.LOG"));
        };
        Thread_Atualiza_Solvan thread(maquina.configuracoes(false));
        QStringList noMeio;
        thread.entreAsRenomeacoes = [&] {
            QVERIFY(QFile::exists(maquina.cfg.arquivo(MD5)));
            QVERIFY(!QFile::exists(maquina.cfg.arquivo(Instalador)));
            noMeio = verificaComoOServico();
        };
        thread.Execute();
        QVERIFY(noMeio.contains("Deleta o arquivo hash MD5"));
        QVERIFY(!noMeio.contains("Deleta o instalador"));
        QCOMPARE(leArquivo(maquina.cfg.arquivo(MD5)), md5(maquina.instalador));
        QCOMPARE(leArquivo(maquina.cfg.arquivo(Instalador)), maquina.instalador);

        const QStringList depois = verificaComoOServico().mid(noMeio.size());
        QVERIFY2(!depois.join('\n').contains("Arquivo MD5"), qPrintable(depois.join('\n')));
        QVERIFY(depois.contains("Verificação da assinatura digital do instalador = False"));
    }

    void pastaDeAtualizacoes() {
        Maquina maquina;
        QTemporaryDir compartilhada;
        gravaArquivo(compartilhada.filePath("solvan_za_version.txt"), "1.0.0.2\r\n");
        gravaArquivo(compartilhada.filePath("INSTALA_SOLVAN_ZA.EXE"), maquina.instalador);
        gravaArquivo(compartilhada.filePath("Instala_Solvan_ZA.exe.MD5"), md5(maquina.instalador));
        ConfiguracoesDaAtualizacao configuracoes = maquina.configuracoes();
        configuracoes.ServidorAtualizacoes = compartilhada.path();
        Thread_Atualiza_Solvan(configuracoes).Execute();
        QCOMPARE(URL_Para_Download, compartilhada.path() + "/");
        QCOMPARE(maquina.log().constLast(), Sucesso);
        QCOMPARE(leArquivo(maquina.cfg.arquivo(Instalador)), maquina.instalador);
        QCOMPARE(maquina.servidor.requisicoes().size(), 0);
    }

    // What a source text is taken for: a folder of this machine or a web
    // address with a host, and what the client asks for its version file.
    void interpretacaoDaFonte_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("arquivoDeVersao"); // the folder's path or the address asked for
        using Tipo = FonteDeAtualizacoes::Tipo;
        const auto linha = [](const char *nome, const char *texto, Tipo tipo, const char *arquivo) {
            QTest::newRow(nome) << QString::fromUtf8(texto) << int(tipo) << QString::fromUtf8(arquivo);
        };
        linha("pasta", "/srv/solvan", Tipo::Pasta, "/srv/solvan/");
        linha("pasta com barra no fim", "/srv/solvan/", Tipo::Pasta, "/srv/solvan/");
        linha("file://", "file:///srv/solvan", Tipo::Pasta, "/srv/solvan/");
        linha("http sem barra no fim", "http://127.0.0.1:18780", Tipo::Web,
              "http://127.0.0.1:18780/solvan_za_version.txt");
        linha("http com barra no fim", "http://127.0.0.1:18780/", Tipo::Web,
              "http://127.0.0.1:18780/solvan_za_version.txt");
        linha("http com pasta", "HTTP://servidor.local/solvan", Tipo::Web,
              "http://servidor.local/solvan/solvan_za_version.txt");
        linha("https", "https://servidor.local/solvan/", Tipo::Web,
              "https://servidor.local/solvan/solvan_za_version.txt");
        linha("file:// com consulta", "file:///home/vit/.ssh/id_ed25519?", Tipo::Recusada, "");
        linha("file:// com fragmento", "file:///home/vit/.ssh/id_ed25519#", Tipo::Recusada, "");
        linha("barra codificada", "file:///home/vit/.ssh%2Fid_ed25519", Tipo::Recusada, "");
        linha("barra codificada em minúscula", "http://h/a%2fb/", Tipo::Recusada, "");
        linha("file:// com ..", "file:///srv/solvan/../../home/vit", Tipo::Recusada, "");
        linha("file:// com .. codificado", "file:///srv/%2E%2E/home", Tipo::Recusada, "");
        linha("pasta com ..", "/srv/solvan/../../home/vit", Tipo::Recusada, "");
        linha("file:// de outra máquina", "file://servidor/solvan", Tipo::Recusada, "");
        linha("http com consulta", "http://h/solvan?x=", Tipo::Recusada, "");
        linha("http com ..", "http://h/a/../b/", Tipo::Recusada, "");
        linha("http sem host", "http:///downloads/", Tipo::Recusada, "");
        linha("ftp", "ftp://servidor.local/solvan/", Tipo::Recusada, "");
        linha("caminho relativo", "solvan/atualizacoes", Tipo::Recusada, "");
        linha("caminho do Windows", "\\\\servidor\\solvan", Tipo::Recusada, "");
        linha("quebra de linha", "/srv/solvan\n", Tipo::Recusada, "");
        linha("vazio", "", Tipo::Recusada, "");
    }
    void interpretacaoDaFonte() {
        QFETCH(QString, texto);
        QFETCH(int, tipo);
        QFETCH(QString, arquivoDeVersao);
        const FonteDeAtualizacoes fonte = FonteDeAtualizacoes::interpreta(texto);
        QCOMPARE(int(fonte.tipo()), tipo);
        QCOMPARE(fonte.motivo().isEmpty(), fonte.valida());
        QVERIFY(!fonte.texto().contains(QLatin1Char('\n'))); // one line of the log
        if (fonte.ehPasta())
            QCOMPARE(fonte.pasta(), arquivoDeVersao);
        else if (fonte.valida())
            QCOMPARE(fonte.enderecoDe(QStringLiteral("solvan_za_version.txt")).toString(QUrl::FullyEncoded),
                     arquivoDeVersao);
    }

    // A source text chosen by another member of the group to make the
    // client read a file of the user's (a "?" or "#" that turns the
    // appended name into a query or a fragment, an encoded "/", a "..",
    // another scheme, no host): refused with one log line, and nothing of
    // the file reaches the configuration folder or the log. Good sources,
    // beside them, fetch as before.
    void fonteQueLeArquivoDoUsuario_data() {
        QTest::addColumn<QString>("texto"); // %V: the victim's file, %D: its folder, %F: a good source folder
        QTest::addColumn<bool>("aceita");
        QTest::newRow("file:// com ?") << "file://%V?" << false;
        QTest::newRow("file:// com #") << "file://%V#" << false;
        QTest::newRow("file:// com %2F") << "file://%D%2Fsegredo%3F" << false;
        QTest::newRow("pasta com ..") << "%F/../vitima" << false;
        QTest::newRow("file:// com ..") << "file://%F/../vitima/" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1/downloads/" << false;
        QTest::newRow("http sem host") << "http:///downloads/" << false;
        QTest::newRow("pasta") << "%F" << true;
        QTest::newRow("pasta com barra no fim") << "%F/" << true;
        QTest::newRow("file://") << "file://%F" << true;
        QTest::newRow("http sem barra no fim") << "%H/downloads" << true;
        QTest::newRow("http com barra no fim") << "%H/downloads/" << true;
    }
    void fonteQueLeArquivoDoUsuario() {
        QFETCH(QString, texto);
        QFETCH(bool, aceita);
        Maquina maquina;
        maquina.publica("1.0.0.2\r\n");
        QTemporaryDir raiz;
        const QByteArray segredo = "SEGREDO DA VITIMA\n9.9.9.9\n";
        const QString vitima = raiz.filePath(QStringLiteral("vitima"));
        const QString fonte = raiz.filePath(QStringLiteral("fonte"));
        QVERIFY(QDir().mkpath(vitima) && QDir().mkpath(fonte));
        // The user's secret, and a file of the user's own that happens to
        // bear the version file's name.
        gravaArquivo(vitima + QStringLiteral("/segredo"), segredo);
        gravaArquivo(vitima + QStringLiteral("/solvan_za_version.txt"), segredo);
        gravaArquivo(fonte + QStringLiteral("/solvan_za_version.txt"), "1.0.0.2\r\n");
        gravaArquivo(fonte + QStringLiteral("/") + Instalador, maquina.instalador);
        gravaArquivo(fonte + QStringLiteral("/") + MD5, md5(maquina.instalador));
        texto.replace(QStringLiteral("%V"), vitima + QStringLiteral("/segredo"))
            .replace(QStringLiteral("%D"), vitima)
            .replace(QStringLiteral("%F"), fonte)
            .replace(QStringLiteral("%H"), maquina.servidor.url(QString()));
        ConfiguracoesDaAtualizacao configuracoes = maquina.configuracoes(false);
        configuracoes.ServidorAtualizacoes = texto;

        Thread_Atualiza_Solvan(configuracoes).Execute();

        const QStringList log = maquina.log();
        QVERIFY2(!maquina.algumArquivoContem("SEGREDO"), qPrintable(log.join('\n')));
        if (aceita) {
            QCOMPARE(log.constLast(), Sucesso);
            QCOMPARE(leArquivo(maquina.cfg.arquivo(Instalador)), maquina.instalador);
            return;
        }
        QCOMPARE(log, (QStringList{
                          Inicio, FlagAusente,
                          QStringLiteral("Erro: a fonte de atualizações \"%1\" foi recusada: ").arg(texto) +
                              FonteDeAtualizacoes::interpreta(texto).motivo(),
                          QStringLiteral("Não foi possível acessar remotamente o arquivo "
                                         "solvan_za_version.txt: ") +
                              FonteDeAtualizacoes::interpreta(texto).motivo()}));
        QCOMPARE(maquina.entradas(), QStringList{"SOLVAN_LOG.LOG"});
        QCOMPARE(maquina.servidor.requisicoes().size(), 0);
    }

    // A source that another member of the group chose, hostile under
    // either name: a link to a file outside the source (a file the user may
    // read and that member may not), a pipe, a file or a body far over its
    // limit, a body that trickles past its deadline, a redirect to a local
    // file. Each ends in a refusal that is logged with the file and the
    // reason, copies nothing from outside, leaves no file behind and never
    // holds the thread.
    void fonteHostil_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("local");
        QTest::addColumn<Plantio>("plantio");
        QTest::addColumn<RespostaHostil>("resposta");
        const struct {
            const char *nome;
            RespostaHostil resposta;
        } respostas[] = {
            {"corpo sem fim", RespostaHostil::CorpoSemFim},
            {"corpo gotejado", RespostaHostil::CorpoGotejado},
            {"tamanho anunciado", RespostaHostil::TamanhoAnunciado},
            {"redireciona para file://", RespostaHostil::RedirecionaParaArquivo},
        };
        for (const QString &nome : {QStringLiteral("solvan_za_version.txt"), Instalador}) {
            for (const TipoDePlantio &tipo : TiposDePlantio)
                QTest::addRow("%s, pasta: %s", qPrintable(nome), tipo.nome)
                    << nome << true << tipo.plantio << RespostaHostil::CorpoSemFim;
            for (const auto &resposta : respostas)
                QTest::addRow("%s, servidor: %s", qPrintable(nome), resposta.nome)
                    << nome << false << Plantio::Pipe << resposta.resposta;
        }
    }
    void fonteHostil() {
        QFETCH(QString, nome);
        QFETCH(bool, local);
        QFETCH(Plantio, plantio);
        QFETCH(RespostaHostil, resposta);
        Maquina maquina;
        maquina.publica("1.0.0.2\r\n");
        ConfiguracoesDaAtualizacao configuracoes = maquina.configuracoes(false);
        QTemporaryDir fonte, fora;
        std::optional<Plantado> plantado;
        const QString segredo = fora.filePath(QStringLiteral("id_rsa"));
        gravaArquivo(segredo, Plantado::ConteudoDeFora);
        if (local) {
            gravaArquivo(fonte.filePath(QStringLiteral("solvan_za_version.txt")), "1.0.0.2\r\n");
            gravaArquivo(fonte.filePath(Instalador), maquina.instalador);
            gravaArquivo(fonte.filePath(MD5), md5(maquina.instalador));
            QVERIFY(QFile::remove(fonte.filePath(nome)));
            plantado.emplace(plantio, fonte.filePath(nome));
            configuracoes.ServidorAtualizacoes = fonte.path();
        } else {
            ServidorHttpDeTeste::Resposta hostil = ServidorHttpDeTeste::Resposta::com(200, "1.0.0.2\r\n");
            switch (resposta) {
            case RespostaHostil::CorpoSemFim:
                hostil.semFim = true;
                break;
            case RespostaHostil::CorpoGotejado:
                hostil.gotejamentoMs = 100;
                hostil.corpo = QByteArray(1000, 'x');
                break;
            case RespostaHostil::TamanhoAnunciado:
                hostil.tamanhoAnunciado = qint64(1) << 40;
                break;
            case RespostaHostil::RedirecionaParaArquivo:
                hostil = ServidorHttpDeTeste::Resposta::com(
                    302, {}, {{"Location", QUrl::fromLocalFile(segredo).toEncoded()}});
                break;
            }
            maquina.servidor.define("/downloads/" + nome.toLatin1(), hostil);
        }
        QSignalSpy baloes(&AvisosDaAtualizacao::instancia(), &AvisosDaAtualizacao::balao);

        QElapsedTimer relogio;
        relogio.start();
        {
            const Vigia vigia("the update thread with a hostile source");
            Thread_Atualiza_Solvan(configuracoes).Execute();
        }
        QVERIFY2(relogio.elapsed() < 10000, qPrintable(QString::number(relogio.elapsed())));

        const QStringList log = maquina.log();
        const QStringList recusas =
            log.filter(QRegularExpression(QStringLiteral("^Erro: .* e foi recusado$")));
        QCOMPARE(recusas.size(), 1);
        QVERIFY2(recusas.first().contains(nome), qPrintable(recusas.first()));
        const bool versao = nome.endsWith(QLatin1String(".txt"));
        QVERIFY2(log.constLast().startsWith(versao ? QStringLiteral("Não foi possível acessar remotamente o "
                                                                    "arquivo solvan_za_version.txt: ")
                                                   : Falha + QStringLiteral(": ")),
                 qPrintable(log.constLast()));
        QCOMPARE(baloes.size(), 0);
        QCOMPARE(maquina.entradas(), versao ? QStringList{"SOLVAN_LOG.LOG"}
                                            : (QStringList{"SOLVAN_LOG.LOG", "solvan_za_version.txt"}));
        QVERIFY(!maquina.algumArquivoContem(Plantado::ConteudoDeFora));
        if (plantado)
            QVERIFY(plantado->foraIntacto());
    }

    // What the thread fetches stays private to the group until the update
    // service has checked it.
    void arquivosBaixadosSoParaOGrupo() {
        Maquina maquina;
        maquina.publica("1.0.0.2");
        const mode_t anterior = ::umask(0);
        Thread_Atualiza_Solvan(maquina.configuracoes(false)).Execute();
        ::umask(anterior);
        QCOMPARE(maquina.log().constLast(), Sucesso);
        for (const QString &nome : {QStringLiteral("solvan_za_version.txt"), Instalador, MD5})
            QCOMPARE(modo(maquina.cfg.arquivo(nome)), mode_t(0660));
    }

    // A FIFO planted under the installer's name in the configuration folder
    // holds no version: the thread does not wait on it, and replaces it
    // with the installer it fetches.
    void pipeComONomeDoInstaladorNaPasta() {
        Maquina maquina;
        maquina.publica("1.0.0.2");
        QCOMPARE(::mkfifo(QFile::encodeName(maquina.cfg.arquivo(Instalador)).constData(), 0666), 0);
        {
            const Vigia vigia("the update thread with a pipe as the installer");
            Thread_Atualiza_Solvan(maquina.configuracoes(false)).Execute();
        }
        QCOMPARE(maquina.log().mid(3), (QStringList{NaoBaixado, Sucesso}));
        QCOMPARE(leArquivo(maquina.cfg.arquivo(Instalador)), maquina.instalador);
    }

    // The end of the program does not wait for the thread: the installer it
    // is still fetching goes from the folder at once, and nothing of it
    // appears afterwards.
    void downloadInterrompidoPeloFimDoPrograma() {
        Maquina maquina;
        const QPointer<Thread_Atualiza_Solvan> thread = maquina.baixaInstaladorGotejado(4000);
        QVERIFY(thread);
        const auto temporarios = [&] {
            return maquina.entradas().filter(QRegularExpression("^\\..*\\.novo$"));
        };
        QTRY_VERIFY_WITH_TIMEOUT(temporarios().size() == 2, 5000); // the installer's and its MD5's
        Plataforma::descartaGravacoesInacabadas();
        QCOMPARE(temporarios(), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 10000);
        QCOMPARE(maquina.entradas(), (QStringList{"SOLVAN_LOG.LOG", "solvan_za_version.txt"}));
    }

    // The session ends (SIGTERM) while the installer trickles in: the
    // transfer stops at once instead of running to its deadline, and
    // nothing is left.
    void downloadInterrompidoPeloSinalDeTermino() {
        Maquina maquina;
        bool terminou = false;
        Plataforma::TerminoPorSinal termino([&terminou] { terminou = true; });
        const QPointer<Thread_Atualiza_Solvan> thread = maquina.baixaInstaladorGotejado(60000);
        QVERIFY(thread);
        QTRY_VERIFY_WITH_TIMEOUT(maquina.pedidosDoInstalador() == 1, 5000);
        QElapsedTimer relogio;
        relogio.start();
        ::kill(::getpid(), SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 10000);
        QVERIFY2(relogio.elapsed() < 5000, qPrintable(QString::number(relogio.elapsed())));
        QVERIFY(terminou);
        QVERIFY2(maquina.log().constLast().startsWith(Falha), qPrintable(maquina.log().constLast()));
        QCOMPARE(maquina.entradas(), (QStringList{"SOLVAN_LOG.LOG", "solvan_za_version.txt"}));
    }

    void umaThreadDeCadaVez() {
        Maquina maquina;
        maquina.publica("1.0.0.1");
        ServidorHttpDeTeste::Resposta lenta = ServidorHttpDeTeste::Resposta::com(200, "1.0.0.1");
        lenta.atrasoMs = 500;
        maquina.servidor.define("/downloads/solvan_za_version.txt", lenta);
        QPointer<Thread_Atualiza_Solvan> primeira = Thread_Atualiza_Solvan::Create(maquina.configuracoes());
        QVERIFY(primeira);
        QVERIFY(!Thread_Atualiza_Solvan::Create(maquina.configuracoes()));
        QTRY_VERIFY_WITH_TIMEOUT(primeira.isNull(), 10000); // freed itself
        QPointer<Thread_Atualiza_Solvan> segunda = Thread_Atualiza_Solvan::Create(maquina.configuracoes());
        QVERIFY(segunda);
        QTRY_VERIFY_WITH_TIMEOUT(segunda.isNull(), 10000);
    }
};

QTEST_MAIN(TstThreadDeAtualizacao)
#include "tst_threaddeatualizacao.moc"
