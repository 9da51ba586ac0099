#include "Norv_RotinasGerais/AcessoRemoto.h"
#include "Norv_RotinasGerais/ConfiguracaoDeProxy.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/TransferenciaHttp.h"
#include "Plataforma/Sistema/Rede.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"
#include "comum/ProcessoServidor.h"
#include "comum/ServidorHttpDeTeste.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <thread>

namespace {

using Resposta = ServidorHttpDeTeste::Resposta;

const QByteArray Conteudo = "conteúdo do arquivo\n";

void defineProxy(const QString &usar, const QString &tipo = QStringLiteral("HTTP Proxy"),
                 const QString &endereco = {}, const QString &porta = {}, const QString &usuario = {},
                 const QString &senha = {}) {
    Usar_Servidor_Proxy = usar;
    TipoDeProxy = tipo;
    EnderecoDoServidorProxy = endereco;
    Porta_do_Servidor_Proxy = porta;
    Usuario_Do_Servidor_Proxy = usuario;
    Senha_Do_Servidor_Proxy = senha;
}

void limpaProxyDoAmbiente() {
    for (const char *nome : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                             "ALL_PROXY", "no_proxy", "NO_PROXY"})
        qunsetenv(nome);
}

int requisicoesPara(const ServidorHttpDeTeste &servidor, const QByteArray &caminho) {
    int n = 0;
    for (const auto &requisicao : servidor.requisicoes())
        n += requisicao.caminho == caminho;
    return n;
}

struct JanelaFalsa : Janela_de_Espera_de_Acesso_Remoto {
    explicit JanelaFalsa(QStringList &linhas) : linhas_(linhas) {}
    void Define_Status(const QString &texto) override { linhas_.append(texto); }
    QStringList &linhas_;
};

// A self-signed certificate for 127.0.0.1 and its key.
bool geraCertificado(const QString &certificado, const QString &chave) {
    QProcess gera;
    gera.start(QStringLiteral("openssl"),
               {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), chave,
                QStringLiteral("-out"), certificado, QStringLiteral("-days"), QStringLiteral("2"),
                QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                QStringLiteral("subjectAltName=IP:127.0.0.1")});
    return gera.waitForFinished(30000) && gera.exitStatus() == QProcess::NormalExit && gera.exitCode() == 0;
}

} // namespace

Q_DECLARE_METATYPE(ServidorHttpDeTeste::Resposta)

class TstAcessoRemoto : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> configuracoes_;
    QTemporaryDir pasta_;
    QString destino() const { return pasta_.filePath(QStringLiteral("baixado.txt")); }

private slots:
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        configuracoes_ = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Norv_Testes::Define_Tempos_Limite_de_Acesso_Remoto(2000, 1);
    }
    void init() {
        limpaProxyDoAmbiente();
        defineProxy(QStringLiteral("false"));
        QFile::remove(destino());
        Define_Janela_de_Espera_de_Acesso_Remoto({});
        Define_Exibicao_de_Erro_de_Acesso_Remoto({});
        Norv_Testes::Define_Certificados_Confiaveis({});
    }
    void cleanupTestCase() { configuracoes_.reset(); }

    // --- proxy settings to what each method uses -------------------------

    void proxyPorMetodo_data() {
        QTest::addColumn<int>("metodo");
        QTest::addColumn<QStringList>("configuracao"); // usar, tipo, endereço, porta, usuário, senha
        QTest::addColumn<int>("via");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("porta");
        QTest::addColumn<bool>("comUsuario");
        QTest::addColumn<bool>("comSenha");
        QTest::addColumn<bool>("ignoraExcecoes");
        QTest::addColumn<bool>("erro");
        using V = Proxy_da_Tentativa::Via;
        using T = Proxy_da_Tentativa::Tipo;
        const int m1 = int(Metodo_de_Acesso::Primeiro), m2 = int(Metodo_de_Acesso::Segundo),
                  m3 = int(Metodo_de_Acesso::Sistema);
        const QStringList http{"true", "HTTP Proxy", "proxy", "3128", "ana", "s3nha"};
        QTest::newRow("false: direta, porta nunca lida")
            << m1 << QStringList{"false", "HTTP Proxy", "proxy", "abc", "ana", "x"} << int(V::Direta)
            << int(T::Http) << 0 << false << false << false << false;
        QTest::newRow("valor desconhecido age como false")
            << m2 << QStringList{"True", "HTTP Proxy", "proxy", "3128", "", ""} << int(V::Direta)
            << int(T::Http) << 0 << false << false << false << false;
        QTest::newRow("auto, primeiro: o do sistema")
            << m1 << QStringList{"auto", "HTTP Proxy", "proxy", "3128", "ana", "x"} << int(V::DoSistema)
            << int(T::Http) << 0 << false << false << false << false;
        QTest::newRow("auto, segundo: o das configurações")
            << m2 << QStringList{"auto", "HTTP Proxy", "proxy", "3128", "ana", "x"} << int(V::Servidor)
            << int(T::Http) << 3128 << true << true << false << false;
        QTest::newRow("true, HTTP") << m1 << http << int(V::Servidor) << int(T::Http) << 3128 << true << true
                                    << true << false;
        QTest::newRow("true, HTTP, só usuário")
            << m2 << QStringList{"true", "HTTP Proxy", "proxy", "", "ana", ""} << int(V::Servidor)
            << int(T::Http) << 0 << true << false << true << false;
        QTest::newRow("SOCKS5, primeiro: cada credencial")
            << m1 << QStringList{"true", "SOCKS5 Firewall", "fw", "1080", "ana", ""} << int(V::Servidor)
            << int(T::Socks5) << 1080 << true << false << true << false;
        QTest::newRow("SOCKS5, segundo: só as duas juntas")
            << m2 << QStringList{"true", "SOCKS5 Firewall", "fw", "1080", "ana", ""} << int(V::Servidor)
            << int(T::Socks5) << 1080 << false << false << true << false;
        QTest::newRow("SOCKS4") << m2 << QStringList{"auto", "SOCKS4 Firewall", "fw", "1080", "ana", "x"}
                                << int(V::Servidor) << int(T::Socks4) << 1080 << true << true << false
                                << false;
        QTest::newRow("tipo desconhecido: nada")
            << m1 << QStringList{"true", "FTP", "fw", "1080", "", ""} << int(V::Direta) << int(T::Http) << 0
            << false << false << false << false;
        QTest::newRow("porta não numérica")
            << m1 << QStringList{"true", "HTTP Proxy", "proxy", "80a", "", ""} << int(V::Direta)
            << int(T::Http) << 0 << false << false << false << true;
        QTest::newRow("porta acima de 65535")
            << m2 << QStringList{"true", "SOCKS5 Firewall", "fw", "65536", "", ""} << int(V::Direta)
            << int(T::Socks5) << 0 << false << false << false << true;
        QTest::newRow("sem endereço: direta")
            << m1 << QStringList{"true", "HTTP Proxy", "", "3128", "", ""} << int(V::Direta) << int(T::Http)
            << 3128 << false << false << false << false;
        QTest::newRow("terceiro: sempre o do sistema")
            << m3 << http << int(V::DoSistema) << int(T::Http) << 0 << false << false << false << false;
    }
    void proxyPorMetodo() {
        QFETCH(int, metodo);
        QFETCH(QStringList, configuracao);
        QFETCH(int, via);
        QFETCH(int, tipo);
        QFETCH(int, porta);
        QFETCH(bool, comUsuario);
        QFETCH(bool, comSenha);
        QFETCH(bool, ignoraExcecoes);
        QFETCH(bool, erro);
        const Configuracoes_de_Proxy c{configuracao[0], configuracao[1], configuracao[2],
                                       configuracao[3], configuracao[4], configuracao[5]};
        const Proxy_da_Tentativa proxy = Proxy_para(Metodo_de_Acesso(metodo), c);
        QCOMPARE(int(proxy.via), via);
        if (proxy.via == Proxy_da_Tentativa::Via::Servidor) {
            QCOMPARE(int(proxy.tipo), tipo);
            QCOMPARE(proxy.host, configuracao[2]);
            QCOMPARE(proxy.ignoraExcecoesDoSistema, ignoraExcecoes);
        }
        QCOMPARE(proxy.porta, porta);
        QCOMPARE(proxy.comUsuario, comUsuario);
        QCOMPARE(proxy.comSenha, comSenha);
        QCOMPARE(proxy.usuario, comUsuario ? configuracao[4] : QString());
        QCOMPARE(!proxy.erro.isEmpty(), erro);
    }

    void proxyDoSistema_data() {
        QTest::addColumn<QString>("variavel");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<QString>("porta");
        QTest::newRow("nenhum") << QString() << QString() << QString() << QString();
        QTest::newRow("URL com credenciais")
            << QStringLiteral("https_proxy") << QStringLiteral("http://ana:segredo@proxy.local:3128/")
            << QStringLiteral("proxy.local") << QStringLiteral("3128");
        QTest::newRow("sem esquema") << QStringLiteral("http_proxy") << QStringLiteral("10.1.1.1:8080")
                                     << QStringLiteral("10.1.1.1") << QStringLiteral("8080");
        QTest::newRow("sem porta") << QStringLiteral("HTTP_PROXY") << QStringLiteral("http://proxy")
                                   << QStringLiteral("proxy") << QString();
    }
    void proxyDoSistema() {
        QFETCH(QString, variavel);
        QFETCH(QString, valor);
        QFETCH(QString, endereco);
        QFETCH(QString, porta);
        EnderecoDoServidorProxy = QStringLiteral("antigo");
        Porta_do_Servidor_Proxy = QStringLiteral("1");
        if (!variavel.isEmpty())
            qputenv(variavel.toLatin1(), valor.toUtf8());
        Obtem_Configuracoes_de_Proxy_do_IE();
        QCOMPARE(EnderecoDoServidorProxy, endereco);
        QCOMPARE(Porta_do_Servidor_Proxy, porta);
    }

    // --- downloads -------------------------------------------------------

    void downloadPeloPrimeiroMetodo() {
        ServidorHttpDeTeste servidor;
        servidor.define("/arq.txt", Resposta::com(200, Conteudo));
        QVERIFY(Faz_Download(servidor.url(QStringLiteral("/arq.txt")), destino(), false, false, false));
        QCOMPARE(leArquivo(destino()), Conteudo);
        QVERIFY(Download_OK_Via_IpWorks);
        QVERIFY(!Download_OK_Via_idHTTP);
        QVERIFY(!Download_OK_Via_URLMon);
        QCOMPARE(servidor.requisicoes().size(), 1);
        QVERIFY(!servidor.requisicoes().first().cabecalhos.contains("user-agent"));
    }

    // A download lands in the shared folder: whatever another user planted
    // under its name is replaced by the file downloaded, never written
    // through, and nothing outside the folder changes.
    void downloadSobreArquivoPlantado_data() { linhasDePlantio(); }
    void downloadSobreArquivoPlantado() {
        QFETCH(Plantio, plantio);
        ServidorHttpDeTeste servidor;
        servidor.define("/arq.txt", Resposta::com(200, Conteudo));
        QTemporaryDir compartilhada;
        const QString baixado = compartilhada.filePath(QStringLiteral("Instala_Solvan_ZA.exe"));
        const Plantado plantado(plantio, baixado);
        {
            const Vigia vigia("a download");
            QVERIFY(Faz_Download(servidor.url(QStringLiteral("/arq.txt")), baixado, false, false, false));
        }
        QVERIFY(plantado.foraIntacto());
        QVERIFY(!QFileInfo(baixado).isSymLink());
        QCOMPARE(leArquivo(baixado), Conteudo);
    }

    void redirecionamentos_data() {
        QTest::addColumn<bool>("seguir");
        QTest::addColumn<bool>("baixou");
        QTest::addColumn<int>("pedidosAoRedirecionamento");
        QTest::newRow("seguindo") << true << true << 1;
        QTest::newRow("sem seguir: duas tentativas, nenhuma terceira") << false << false << 2;
    }
    void redirecionamentos() {
        QFETCH(bool, seguir);
        QFETCH(bool, baixou);
        QFETCH(int, pedidosAoRedirecionamento);
        ServidorHttpDeTeste servidor;
        servidor.define("/velho", Resposta::com(302, {}, {{"Location", "/novo"}}));
        servidor.define("/novo", Resposta::com(200, Conteudo));
        QCOMPARE(Faz_Download(servidor.url(QStringLiteral("/velho")), destino(), seguir, false, false),
                 baixou);
        QCOMPARE(requisicoesPara(servidor, "/velho"), pedidosAoRedirecionamento);
        QCOMPARE(QFile::exists(destino()), baixou);
        QVERIFY(!Download_OK_Via_URLMon);
    }

    void redirecionamentoParaArquivoLocalEhRecusado() {
        ServidorHttpDeTeste servidor;
        const QString segredo = pasta_.filePath(QStringLiteral("segredo.txt"));
        gravaArquivo(segredo, "local");
        servidor.define("/r", Resposta::com(302, {}, {{"Location", "file://" + segredo.toUtf8()}}));
        QVERIFY(!Faz_Download(servidor.url(QStringLiteral("/r")), destino(), true, false, false));
        QVERIFY(!QFile::exists(destino()));
    }

    void erroHttpTentaOsTresMetodosEMostraOErroDoSegundo() {
        ServidorHttpDeTeste servidor;
        QStringList erros;
        Define_Exibicao_de_Erro_de_Acesso_Remoto([&](const QString &m) { erros << m; });
        QVERIFY(!Faz_Download(servidor.url(QStringLiteral("/falta.txt")), destino(), true, true, false));
        QCOMPARE(requisicoesPara(servidor, "/falta.txt"), 3);
        QCOMPARE(erros, QStringList{QStringLiteral("Erro: HTTP/1.1 404 Not Found")});
        QVERIFY(!QFile::exists(destino()));
        QVERIFY(!Download_OK_Via_IpWorks && !Download_OK_Via_idHTTP && !Download_OK_Via_URLMon);
    }

    void semExibirErrosNadaEhMostrado() {
        ServidorHttpDeTeste servidor;
        QStringList erros;
        Define_Exibicao_de_Erro_de_Acesso_Remoto([&](const QString &m) { erros << m; });
        QVERIFY(!Faz_Download(servidor.url(QStringLiteral("/falta.txt")), destino(), false, false, false));
        QVERIFY(erros.isEmpty());
    }

    void falhaNoMeioNaoDeixaArquivoParcial() {
        ServidorHttpDeTeste servidor;
        Resposta quebrada = Resposta::com(200, QByteArray(20000, 'z'));
        quebrada.paraNoMeioDoCorpo = true;
        servidor.define("/grande", quebrada);
        QTemporaryDir pasta;
        const QString destino = pasta.filePath(QStringLiteral("baixado.txt"));
        gravaArquivo(destino, "versão anterior");
        QElapsedTimer relogio;
        relogio.start();
        QVERIFY(!Faz_Download(servidor.url(QStringLiteral("/grande")), destino, false, false, false));
        // Two requests, each given up one read time-out (1 s) after the
        // server fell silent, not after curl's averaged low-speed window.
        QVERIFY(relogio.elapsed() < 6000);
        QCOMPARE(leArquivo(destino), QByteArray("versão anterior"));
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("baixado.txt")});
    }

    // A file refused (a body past its limit, announced or sent, a transfer
    // past its deadline however it trickles, a redirect to a local file) is
    // not asked for again by the next method: one request, the reason for
    // the caller, nothing written.
    void recusaEncerraODownload_data() {
        QTest::addColumn<Resposta>("resposta");
        QTest::addColumn<QString>("motivo");
        Resposta semFim = Resposta::com(200, QByteArray(4096, 'z'));
        semFim.semFim = true;
        Resposta anunciado = Resposta::com(200, Conteudo);
        anunciado.tamanhoAnunciado = qint64(1) << 40;
        Resposta gotejado = Resposta::com(200, QByteArray(100, 'z'));
        gotejado.gotejamentoMs = 100;
        QTest::newRow("body without end") << semFim << "tem mais de 65536 bytes";
        QTest::newRow("length announced") << anunciado << "tem mais de 65536 bytes";
        QTest::newRow("trickling body") << gotejado << "não foi recebido inteiro em 1.5 segundos";
        QTest::newRow("redirect to a local file")
            << Resposta::com(302, {}, {{"Location", "file:///etc/passwd"}})
            << "redireciona para \"file:///etc/passwd\", um endereço que não é aceito";
    }
    void recusaEncerraODownload() {
        QFETCH(Resposta, resposta);
        QFETCH(QString, motivo);
        ServidorHttpDeTeste servidor;
        servidor.define("/arq", resposta);
        QTemporaryDir pasta;
        QString recusa;
        QElapsedTimer relogio;
        relogio.start();
        {
            Plataforma::GravacaoAtomica destino(pasta.filePath(QStringLiteral("arq")));
            QVERIFY(destino.abre());
            QVERIFY(!Faz_Download(servidor.url(QStringLiteral("/arq")), destino, true,
                                  Limites_de_Download{65536, 1500}, &recusa));
        }
        QVERIFY2(relogio.elapsed() < 6000, qPrintable(QString::number(relogio.elapsed())));
        QCOMPARE(recusa, "\"" + servidor.url(QStringLiteral("/arq")) + "\" " + motivo);
        QCOMPARE(requisicoesPara(servidor, "/arq"), 1);
        QVERIFY(!Download_OK_Via_IpWorks && !Download_OK_Via_idHTTP && !Download_OK_Via_URLMon);
        QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    void servidorSilenciosoEsgotaOTempo() {
        ServidorHttpDeTeste servidor;
        Resposta muda;
        muda.silencioso = true;
        servidor.define("/mudo", muda);
        QElapsedTimer relogio;
        relogio.start();
        QVERIFY(!Faz_Download(servidor.url(QStringLiteral("/mudo")), destino(), false, false, false));
        QVERIFY2(relogio.elapsed() < 15000, qPrintable(QString::number(relogio.elapsed())));
        QVERIFY(!Arquivo_Remoto_Existe(servidor.url(QStringLiteral("/mudo")), false, false));
    }

    void conexaoRecusada() {
        const quint16 porta = portaLivre();
        QVERIFY(!Faz_Download(QStringLiteral("http://127.0.0.1:%1/x").arg(porta), destino(), false, false,
                              false));
    }

    // With the system's proxy unreachable and none in the settings, only the
    // second method gets through: it sends its user agent and keeps cookies.
    void segundoMetodoComAgenteECookies() {
        ServidorHttpDeTeste servidor;
        servidor.define(
            "/entrada",
            Resposta::com(302, {}, {{"Location", "/saida"}, {"Set-Cookie", "sessao=42; Path=/"}}));
        servidor.define("/saida", Resposta::com(200, Conteudo));
        qputenv("http_proxy", QStringLiteral("http://127.0.0.1:%1").arg(portaLivre()).toLatin1());
        defineProxy(QStringLiteral("auto"));
        QVERIFY(Faz_Download(servidor.url(QStringLiteral("/entrada")), destino(), true, false, false));
        QVERIFY(!Download_OK_Via_IpWorks);
        QVERIFY(Download_OK_Via_idHTTP);
        const auto pedidos = servidor.requisicoes();
        QCOMPARE(pedidos.size(), 2);
        QCOMPARE(pedidos[0].cabecalhos.value("user-agent"), QByteArray(Agente_do_Segundo_Metodo));
        QCOMPARE(pedidos[1].cabecalhos.value("cookie"), QByteArray("sessao=42"));
    }

    // The settings name an unreachable proxy; the system's own download,
    // which ignores them, gets the file.
    void terceiroMetodoPeloSistema() {
        ServidorHttpDeTeste servidor;
        servidor.define("/arq.txt", Resposta::com(200, Conteudo));
        defineProxy(QStringLiteral("true"), QStringLiteral("HTTP Proxy"), QStringLiteral("127.0.0.1"),
                    QString::number(portaLivre()));
        QVERIFY(Faz_Download(servidor.url(QStringLiteral("/arq.txt")), destino(), true, false, false));
        QVERIFY(!Download_OK_Via_IpWorks && !Download_OK_Via_idHTTP);
        QVERIFY(Download_OK_Via_URLMon);
        QCOMPARE(leArquivo(destino()), Conteudo);
    }

    void portaInvalidaFalhaSemConectar() {
        ServidorHttpDeTeste servidor;
        servidor.define("/arq.txt", Resposta::com(200, Conteudo));
        defineProxy(QStringLiteral("true"), QStringLiteral("HTTP Proxy"), QStringLiteral("127.0.0.1"),
                    QStringLiteral("31x"));
        QVERIFY(!Faz_Download(servidor.url(QStringLiteral("/arq.txt")), destino(), false, false, false));
        QVERIFY(servidor.requisicoes().isEmpty());
    }

    // A proxy given to the call is the one used, whatever the settings say,
    // and the settings stay as they were.
    void proxyDadoNaChamadaPrevaleceSobreAsConfiguracoes_data() {
        QTest::addColumn<QString>("portaDasConfiguracoes");
        QTest::addColumn<QString>("portaDaChamada");
        QTest::addColumn<bool>("conecta");
        QTest::newRow("configurações inválidas, chamada direta")
            << QStringLiteral("31x") << QString() << true;
        QTest::newRow("configurações diretas, chamada inválida")
            << QString() << QStringLiteral("31x") << false;
    }
    void proxyDadoNaChamadaPrevaleceSobreAsConfiguracoes() {
        QFETCH(QString, portaDasConfiguracoes);
        QFETCH(QString, portaDaChamada);
        QFETCH(bool, conecta);
        ServidorHttpDeTeste servidor;
        servidor.define("/arq.txt", Resposta::com(200, Conteudo));
        const auto proxyCom = [](const QString &porta) {
            Configuracoes_de_Proxy proxy;
            proxy.usar = porta.isEmpty() ? QStringLiteral("false") : QStringLiteral("true");
            proxy.tipo = QStringLiteral("HTTP Proxy");
            if (!porta.isEmpty()) {
                proxy.endereco = QStringLiteral("127.0.0.1");
                proxy.porta = porta;
            }
            return proxy;
        };
        const Configuracoes_de_Proxy configuracoes = proxyCom(portaDasConfiguracoes);
        defineProxy(configuracoes.usar, configuracoes.tipo, configuracoes.endereco, configuracoes.porta);
        const QString url = servidor.url(QStringLiteral("/arq.txt"));
        QCOMPARE(Arquivo_Remoto_Existe(url, false, false, proxyCom(portaDaChamada)), conecta);
        QCOMPARE(Faz_Download(url, destino(), false, false, false, proxyCom(portaDaChamada)), conecta);
        QCOMPARE(servidor.requisicoes().isEmpty(), !conecta);
        QCOMPARE(Usar_Servidor_Proxy, configuracoes.usar);
        QCOMPARE(Porta_do_Servidor_Proxy, configuracoes.porta);
    }

    void caminhoLocalNaTerceiraTentativa_data() {
        QTest::addColumn<bool>("seguir");
        QTest::newRow("seguindo redirecionamentos") << true;
        QTest::newRow("sem seguir") << false;
    }
    void caminhoLocalNaTerceiraTentativa() {
        QFETCH(bool, seguir);
        QTemporaryDir compartilhada;
        gravaArquivo(compartilhada.filePath(QStringLiteral("Solvan_ZA.INI")), Conteudo);
        const QString origem = compartilhada.filePath(QStringLiteral("solvan_za.ini"));
        QCOMPARE(Faz_Download(origem, destino(), seguir, false, false), seguir);
        QCOMPARE(bool(Download_OK_Via_URLMon), seguir);
        QCOMPARE(QFile::exists(destino()), seguir);
    }

    void doisDownloadsAoMesmoTempoSaoServidosUmAposOOutro() {
        ServidorHttpDeTeste servidor;
        Resposta lenta = Resposta::com(200, Conteudo);
        lenta.atrasoMs = 300;
        servidor.define("/lento", lenta);
        QElapsedTimer relogio;
        relogio.start();
        bool ok[2] = {false, false};
        std::thread a([&] {
            ok[0] = Faz_Download(servidor.url(QStringLiteral("/lento")), pasta_.filePath(QStringLiteral("a")),
                                 false, false, false);
        });
        std::thread b([&] {
            ok[1] = Faz_Download(servidor.url(QStringLiteral("/lento")), pasta_.filePath(QStringLiteral("b")),
                                 false, false, false);
        });
        a.join();
        b.join();
        QVERIFY(ok[0] && ok[1]);
        QCOMPARE(servidor.maximoDeAtendimentosSimultaneos(), 1);
        QVERIFY(relogio.elapsed() >= 600);
    }

    // --- existence -------------------------------------------------------

    void existenciaLocal() {
        QTemporaryDir compartilhada;
        gravaArquivo(compartilhada.filePath(QStringLiteral("ARQ.TXT")), "x");
        QVERIFY(Arquivo_Remoto_Existe(compartilhada.filePath(QStringLiteral("arq.txt")), false, false));
        QVERIFY(!Arquivo_Remoto_Existe(compartilhada.path(), false, false));
        QVERIFY(!Arquivo_Remoto_Existe(compartilhada.filePath(QStringLiteral("falta.txt")), false, false));
        QVERIFY(!Arquivo_Remoto_Existe(QStringLiteral("\\\\servidor\\share\\arq.txt"), false, false));
        QVERIFY(!URL_Existe_Via_Indy && !URL_Existe_Via_IpWorks);
    }

    void existenciaRemota_data() {
        QTest::addColumn<QString>("endereco"); // "%1" is the server's address without scheme
        QTest::addColumn<bool>("seguir");
        QTest::addColumn<bool>("existe");
        QTest::addColumn<bool>("peloHead");
        QTest::addColumn<bool>("peloGet");
        QTest::addColumn<int>("pedidos");
        QTest::newRow("http") << "http://%1/arq.txt" << false << true << true << true << 2;
        QTest::newRow("esquema em maiúsculas") << "HTTP://%1/arq.txt" << false << true << true << true << 2;
        QTest::newRow("404") << "http://%1/falta" << false << false << false << false << 2;
        QTest::newRow("302 sem seguir") << "http://%1/velho" << false << false << false << false << 2;
        QTest::newRow("302 seguindo") << "http://%1/velho" << true << true << true << true << 4;
        QTest::newRow("outro esquema") << "ftp://%1/arq.txt" << false << false << false << false << 0;
        QTest::newRow("sem esquema nem www") << "%1/arq.txt" << false << false << false << false << 0;
    }
    void existenciaRemota() {
        QFETCH(QString, endereco);
        QFETCH(bool, seguir);
        QFETCH(bool, existe);
        QFETCH(bool, peloHead);
        QFETCH(bool, peloGet);
        QFETCH(int, pedidos);
        ServidorHttpDeTeste servidor;
        servidor.define("/arq.txt", Resposta::com(200, Conteudo));
        servidor.define("/velho", Resposta::com(302, {}, {{"Location", "/arq.txt"}}));
        const QString alvo = endereco.arg(QStringLiteral("127.0.0.1:%1").arg(servidor.porta()));
        QCOMPARE(Arquivo_Remoto_Existe(alvo, seguir, false), existe);
        QCOMPARE(bool(URL_Existe_Via_Indy), peloHead);
        QCOMPARE(bool(URL_Existe_Via_IpWorks), peloGet);
        QCOMPARE(servidor.requisicoes().size(), pedidos);
        if (pedidos > 0) {
            QCOMPARE(servidor.requisicoes().first().metodo, QByteArray("HEAD"));
            QCOMPARE(servidor.requisicoes().last().metodo, QByteArray("GET"));
        }
    }

    // --- wait window -----------------------------------------------------

    void janelaDeEsperaMostraAsTentativasSemTravarALinhaPrincipal() {
        ServidorHttpDeTeste servidor;
        Resposta lenta = Resposta::com(404);
        lenta.atrasoMs = 200;
        servidor.define("/lento", lenta);
        QStringList linhas;
        QList<Aparencia_da_Janela_de_Espera> janelas;
        Define_Janela_de_Espera_de_Acesso_Remoto([&](const Aparencia_da_Janela_de_Espera &aparencia) {
            janelas << aparencia;
            linhas << aparencia.status;
            return std::make_unique<JanelaFalsa>(linhas);
        });
        int disparos = 0;
        QTimer relogio;
        connect(&relogio, &QTimer::timeout, this, [&] { ++disparos; });
        relogio.start(20);
        QVERIFY(!Faz_Download(servidor.url(QStringLiteral("/lento")), destino(), true, false, true));
        relogio.stop();
        QVERIFY2(disparos >= 5, qPrintable(QString::number(disparos)));
        QCOMPARE(janelas.size(), 1);
        QCOMPARE(janelas[0].nome, QStringLiteral("Janela_Aguarde_Faz_Download"));
        QCOMPARE(janelas[0].alturaDoStatus, 45);
        QCOMPARE(linhas, (QStringList{QStringLiteral("obtendo arquivo..."),
                                      QStringLiteral("obtendo arquivo...  tentativa 1"),
                                      QStringLiteral("obtendo arquivo...  tentativa 2"),
                                      QStringLiteral("obtendo arquivo...  tentativa 3")}));

        linhas.clear();
        QVERIFY(!Arquivo_Remoto_Existe(servidor.url(QStringLiteral("/lento")), false, true));
        QCOMPARE(janelas.size(), 2);
        QCOMPARE(janelas[1].nome, QStringLiteral("Janela_Aguarde_Arquivo_Remoto_Existe"));
        QCOMPARE(janelas[1].alturaDoStatus, 25);
        QCOMPARE(linhas, (QStringList{QStringLiteral("efetuando busca..."),
                                      QStringLiteral("efetuando busca...  tentativa 1"),
                                      QStringLiteral("efetuando busca...  tentativa 2")}));
    }

    void semJanelaNaoHaFabricaChamada() {
        ServidorHttpDeTeste servidor;
        servidor.define("/arq.txt", Resposta::com(200, Conteudo));
        int chamadas = 0;
        Define_Janela_de_Espera_de_Acesso_Remoto([&](const Aparencia_da_Janela_de_Espera &) {
            ++chamadas;
            return std::unique_ptr<Janela_de_Espera_de_Acesso_Remoto>();
        });
        QVERIFY(Faz_Download(servidor.url(QStringLiteral("/arq.txt")), destino(), false, false, false));
        QCOMPARE(chamadas, 0);
    }

    // --- real proxies ----------------------------------------------------

    void proxyHttpComAutenticacao_data() {
        QTest::addColumn<QString>("usar");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<bool>("baixou");
        QTest::newRow("senha certa") << QStringLiteral("true") << QStringLiteral("Senha.Forte-1") << true;
        QTest::newRow("senha errada") << QStringLiteral("true") << QStringLiteral("Errada.2") << false;
        QTest::newRow("auto, proxy do sistema com credenciais")
            << QStringLiteral("auto") << QString() << true;
    }
    void proxyHttpComAutenticacao() {
        QFETCH(QString, usar);
        QFETCH(QString, senha);
        QFETCH(bool, baixou);
        ServidorHttpDeTeste servidor;
        servidor.define("/arq.txt", Resposta::com(200, Conteudo));
        const quint16 porta = portaLivre();
        ProxyHttpComSenha proxy(porta);
        if (!proxy.pronto())
            QSKIP("tinyproxy não está instalado ou não iniciou (pacote tinyproxy)");
        if (usar == QLatin1String("auto")) {
            qputenv("http_proxy",
                    QStringLiteral("http://usuario:Senha.Forte-1@127.0.0.1:%1").arg(porta).toLatin1());
            defineProxy(usar);
        } else {
            defineProxy(usar, QStringLiteral("HTTP Proxy"), QStringLiteral("127.0.0.1"),
                        QString::number(porta), QStringLiteral("usuario"), senha);
        }
        QStringList erros;
        Define_Exibicao_de_Erro_de_Acesso_Remoto([&](const QString &m) { erros << m; });
        QCOMPARE(Faz_Download(servidor.url(QStringLiteral("/arq.txt")), destino(), false, true, false),
                 baixou);
        if (baixou) {
            QCOMPARE(leArquivo(destino()), Conteudo);
            QCOMPARE(servidor.requisicoes().size(), 1);
            QVERIFY(Download_OK_Via_IpWorks);
        } else {
            QVERIFY(servidor.requisicoes().isEmpty());
            QCOMPARE(erros.size(), 1);
            QVERIFY2(erros[0].contains(QLatin1String(" 401 ")) || erros[0].contains(QLatin1String(" 407 ")),
                     qPrintable(erros[0]));
            QVERIFY(!erros[0].contains(senha));
            QVERIFY(!leArquivo(configuracoes_->arquivo(QStringLiteral("SOLVAN_LOG.LOG")))
                         .contains(senha.toUtf8()));
        }
    }

    void socks5ComAutenticacao_data() {
        QTest::addColumn<QString>("senha");
        QTest::addColumn<bool>("baixou");
        QTest::newRow("senha acentuada certa") << QStringLiteral("sénha-ção") << true;
        QTest::newRow("senha errada") << QStringLiteral("senha-cao") << false;
    }
    void socks5ComAutenticacao() {
        QFETCH(QString, senha);
        QFETCH(bool, baixou);
        ServidorHttpDeTeste servidor;
        servidor.define("/arq.txt", Resposta::com(200, Conteudo));
        const quint16 porta = portaLivre();
        ProcessoServidor socks(QStringLiteral("microsocks"),
                               {QStringLiteral("-i"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                                QString::number(porta), QStringLiteral("-u"), QStringLiteral("usuário"),
                                QStringLiteral("-P"), QStringLiteral("sénha-ção")},
                               porta);
        if (!socks.pronto())
            QSKIP("microsocks não está instalado ou não iniciou (pacote microsocks)");
        defineProxy(QStringLiteral("true"), QStringLiteral("SOCKS5 Firewall"), QStringLiteral("127.0.0.1"),
                    QString::number(porta), QStringLiteral("usuário"), senha);
        QCOMPARE(Faz_Download(servidor.url(QStringLiteral("/arq.txt")), destino(), false, false, false),
                 baixou);
        QCOMPARE(servidor.requisicoes().size(), baixou ? 1 : 0);
    }

    // --- TLS -------------------------------------------------------------

    void httpsVerificaOCertificado() {
        QTemporaryDir pasta;
        const QString certificado = pasta.filePath(QStringLiteral("cert.pem"));
        const QString chave = pasta.filePath(QStringLiteral("chave.pem"));
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
            QSKIP("openssl não está instalado (pacote openssl)");
        QVERIFY(geraCertificado(certificado, chave));
        gravaArquivo(pasta.filePath(QStringLiteral("arq.txt")), Conteudo);
        const quint16 porta = portaLivre();
        ProcessoServidor tls(QStringLiteral("openssl"),
                             {QStringLiteral("s_server"), QStringLiteral("-accept"),
                              QStringLiteral("127.0.0.1:%1").arg(porta), QStringLiteral("-cert"), certificado,
                              QStringLiteral("-key"), chave, QStringLiteral("-WWW"),
                              QStringLiteral("-quiet")},
                             porta, pasta.path());
        QVERIFY(tls.pronto());
        const QString url = QStringLiteral("https://127.0.0.1:%1/arq.txt").arg(porta);

        QVERIFY(!Faz_Download(url, destino(), false, false, false));
        QVERIFY(!QFile::exists(destino()));

        Norv_Testes::Define_Certificados_Confiaveis(certificado);
        QVERIFY(Faz_Download(url, destino(), false, false, false));
        QCOMPARE(leArquivo(destino()), Conteudo);
        // This server answers GET only; the HEAD gives up at the read time-out.
        QVERIFY(
            Arquivo_Remoto_Existe(QStringLiteral("HTTPS://127.0.0.1:%1/arq.txt").arg(porta), false, false));
        QVERIFY(URL_Existe_Via_IpWorks);
    }

    // A redirect may not take a transfer begun over TLS into the clear,
    // where anyone on the way could hand over another file.
    void httpsNaoSegueRedirecionamentoParaHttp_data() {
        QTest::addColumn<QString>("esquemaDoDestino");
        QTest::addColumn<bool>("baixou");
        QTest::newRow("para http: recusado") << QStringLiteral("http") << false;
        QTest::newRow("para https: seguido") << QStringLiteral("https") << true;
    }
    void httpsNaoSegueRedirecionamentoParaHttp() {
        QFETCH(QString, esquemaDoDestino);
        QFETCH(bool, baixou);
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
            QSKIP("openssl não está instalado (pacote openssl)");
        QTemporaryDir pasta;
        const QString certificado = pasta.filePath(QStringLiteral("cert.pem"));
        QVERIFY(geraCertificado(certificado, pasta.filePath(QStringLiteral("chave.pem"))));
        ServidorHttpDeTeste claro;
        claro.define("/arq.txt", Resposta::com(200, Conteudo));
        const quint16 porta = portaLivre();
        const QByteArray alvo =
            esquemaDoDestino == QLatin1String("http")
                ? claro.url(QStringLiteral("/arq.txt")).toUtf8()
                : QByteArray("https://127.0.0.1:") + QByteArray::number(porta) + "/arq.txt";
        // This server sends each file as the whole answer.
        gravaArquivo(pasta.filePath(QStringLiteral("r")),
                     "HTTP/1.0 302 Found\r\nLocation: " + alvo + "\r\nContent-Length: 0\r\n\r\n");
        gravaArquivo(pasta.filePath(QStringLiteral("arq.txt")),
                     "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(Conteudo.size()) +
                         "\r\n\r\n" + Conteudo);
        ProcessoServidor tls(QStringLiteral("openssl"),
                             {QStringLiteral("s_server"), QStringLiteral("-accept"),
                              QStringLiteral("127.0.0.1:%1").arg(porta), QStringLiteral("-cert"), certificado,
                              QStringLiteral("-key"), pasta.filePath(QStringLiteral("chave.pem")),
                              QStringLiteral("-HTTP"), QStringLiteral("-quiet")},
                             porta, pasta.path());
        QVERIFY(tls.pronto());
        Norv_Testes::Define_Certificados_Confiaveis(certificado);

        QCOMPARE(
            Faz_Download(QStringLiteral("https://127.0.0.1:%1/r").arg(porta), destino(), true, false, false),
            baixou);
        QVERIFY(claro.requisicoes().isEmpty());
        QCOMPARE(QFile::exists(destino()), baixou);
        if (baixou)
            QCOMPARE(leArquivo(destino()), Conteudo);
    }

    // Which names are this computer, reached without any network, and by
    // which addresses (none given: the name needs none, or /etc/hosts
    // gives it another address too).
    void nomesDestaMaquina_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("hosts");
        QTest::addColumn<bool>("destaMaquina");
        QTest::addColumn<QStringList>("enderecos");
        const QByteArray hosts = "127.0.0.1\tlocalhost\n"
                                 "127.0.1.1 clinica.exemplo.br Clinica # este computador\n"
                                 "::1 ip6-localhost ip6-loopback\n"
                                 "10.0.0.7 arquivo # o servidor de arquivos\n"
                                 "# 127.0.0.1 comentado\n"
                                 "127.0.0.2 misto\n10.0.0.8 misto\n";
        QTest::newRow("localhost") << "LocalHost" << hosts << true << QStringList{};
        QTest::newRow("IPv4 de loopback") << "127.3.2.1" << hosts << true << QStringList{};
        QTest::newRow("IPv6 de loopback") << "::1" << hosts << true << QStringList{};
        QTest::newRow("nome e apelido em /etc/hosts")
            << "clinica" << hosts << true << QStringList{"127.0.1.1"};
        QTest::newRow("com ponto final")
            << "clinica.exemplo.br." << hosts << true << QStringList{"127.0.1.1"};
        QTest::newRow("IPv6") << "ip6-loopback" << hosts << true << QStringList{"::1"};
        QTest::newRow("outro computador em /etc/hosts") << "arquivo" << hosts << false << QStringList{};
        QTest::newRow("loopback e outro") << "misto" << hosts << false << QStringList{};
        QTest::newRow("comentado") << "comentado" << hosts << false << QStringList{};
        QTest::newRow("desconhecido") << "www.exemplo.com.br" << hosts << false << QStringList{};
        QTest::newRow("o nome deste computador")
            << "Maquina" << hosts << true << QStringList{"127.0.0.1", "::1"};
        QTest::newRow("o nome deste computador em /etc/hosts")
            << "maquina" << QByteArray("127.0.1.1 maquina\n") << true << QStringList{"127.0.1.1"};
        QTest::newRow("o nome deste computador, com outro endereço")
            << "maquina" << QByteArray("192.168.0.9 maquina\n") << true << QStringList{};
        QTest::newRow("endereço de fora") << "10.0.0.7" << hosts << false << QStringList{};
    }
    void nomesDestaMaquina() {
        QFETCH(QString, nome);
        QFETCH(QByteArray, hosts);
        QFETCH(bool, destaMaquina);
        QFETCH(QStringList, enderecos);
        const std::optional<QStringList> resultado =
            Plataforma::enderecosDestaMaquina(nome, hosts, QStringLiteral("maquina"));
        QCOMPARE(resultado.has_value(), destaMaquina);
        if (resultado)
            QCOMPARE(*resultado, enderecos);
    }
};

QTEST_GUILESS_MAIN(TstAcessoRemoto)
#include "tst_acessoremoto.moc"
