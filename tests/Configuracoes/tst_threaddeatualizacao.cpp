#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Configuracoes/ThreadDeAtualizacao.h"
#include "Norv_RotinasGerais/TransferenciaHttp.h"
#include "Servico_de_Atualizacao/Servico.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ServidorHttpDeTeste.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QtTest>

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
        return c;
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

    void arquivoDeVersaoInacessivel() {
        Maquina maquina;
        Thread_Atualiza_Solvan(maquina.configuracoes()).Execute();
        const QString falha =
            QStringLiteral("Não foi possível acessar remotamente o arquivo solvan_za_version.txt");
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
    void downloadQueFalha_data() {
        QTest::addColumn<QByteArray>("caminho");
        QTest::addColumn<ServidorHttpDeTeste::Resposta>("resposta");
        ServidorHttpDeTeste::Resposta metade = ServidorHttpDeTeste::Resposta::com(200, QByteArray(4096, 'x'));
        metade.paraNoMeioDoCorpo = true;
        QTest::newRow("installer stops half-way") << QByteArray("/downloads/Instala_Solvan_ZA.exe") << metade;
        QTest::newRow("MD5 file missing")
            << QByteArray("/downloads/Instala_Solvan_ZA.exe.MD5") << ServidorHttpDeTeste::Resposta::com(404);
    }
    void downloadQueFalha() {
        QFETCH(QByteArray, caminho);
        QFETCH(ServidorHttpDeTeste::Resposta, resposta);
        Maquina maquina;
        maquina.publica("1.0.0.2");
        maquina.servidor.define(caminho, resposta);
        QSignalSpy baloes(&AvisosDaAtualizacao::instancia(), &AvisosDaAtualizacao::balao);
        Thread_Atualiza_Solvan(maquina.configuracoes(false)).Execute();
        QCOMPARE(maquina.log().constLast(), Falha);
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
