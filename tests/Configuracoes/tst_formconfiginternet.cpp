/*
 * Drives the Internet settings form through its own widgets and checks what it shows, saves,
 * resets and reports when it tests the access. A typical test seeds the INI file or the
 * environment, loads the global settings, queues the dialog answers, opens a Formulario and
 * clicks; it then compares the dialogs, the globals and the file. The settings globals, the
 * passphrase and the proxy variables of the environment are shared by the whole process, so init
 * puts them back before each data row. The access tests talk to a small HTTP server on the
 * loopback address, directly or through a proxy.
 */
#include "Configuracoes/AcessoAInternet.h"
#include "Configuracoes/ui/FormConfigInternet.h"
#include "Norv_RotinasGerais/CriptografiaDeCredenciais.h"
#include "Norv_RotinasGerais/TransferenciaHttp.h"
#include "Principal/Configuracoes.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ProcessoServidor.h"
#include "comum/RespostasDeDialogos.h"
#include "comum/ServidorHttpDeTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

namespace {

using Resposta = ServidorHttpDeTeste::Resposta;

const QString Secao = QStringLiteral("ConfiguracoesInternet");
// The unusual line ending is part of the expected text, since the dialog message is compared
// whole. Both steps are reported in one dialog, so a full success is this string followed by the
// next.
const QString ConexaoOk = QStringLiteral("Teste de conexão: OK\n\r\n\r");
const QString DownloadOk = QStringLiteral("Teste de download: OK\n\r\n\r");

// Both steps failed, each saying why.
QString falhou(const QString &conexao, const QString &download) {
    // Passing both texts to a single arg call replaces %1 and %2 in one pass. A percent sign
    // inside the first reason is therefore not mistaken for a placeholder of the second.
    return QStringLiteral("Teste de conexão: FALHOU (%1)\n\r\n\rTeste de download: FALHOU (%2)\n\r\n\r")
        .arg(conexao, download);
}
// For the common case in which both steps fail for the same reason. The "ftp" row needs the form
// with two arguments because its steps give different reasons.
QString falhou(const QString &motivo) {
    return falhou(motivo, motivo);
}

// A proxy variable inherited from the shell, or left by an earlier row, would change what the
// automatic mode shows. Both spellings are removed because they are distinct variables where
// environment names are case sensitive.
void limpaProxyDoAmbiente() {
    for (const char *nome :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "no_proxy", "NO_PROXY"})
        qunsetenv(nome);
}

// The form with the test's own choice of the detailed report.
class Formulario : public TFormConfigInternet {
public:
    Formulario() : TFormConfigInternet(nullptr, nullptr) {}
    // Must be set before the test button is clicked, as the override below hands it to the form.
    bool detalhes = false;

    // Finds a control by object name and type, at any depth. The default type serves callers that
    // only need QWidget, such as the isEnabled loop over mixed controls. A missing control aborts
    // the whole run with its name, so callers can use the result without a null check.
    template <typename T = QWidget> T *c(const char *nome) const {
        auto *w = findChild<T *>(QString::fromLatin1(nome));
        if (!w)
            qFatal("controle ausente: %s", nome);
        return w;
    }
    // A failed QVERIFY returns from this helper alone: the failure is recorded, but the calling
    // test goes on.
    void abre() {
        show();
        QVERIFY(QTest::qWaitForWindowExposed(this));
    }
    // Chooses the mode first and fills the fields afterwards. The setters also work on disabled
    // controls, so after "sem proxy" the fields still receive text; that row thereby proves that
    // the save itself discards them.
    void preenche(const char *modo, const QString &tipo, const QString &endereco, const QString &porta,
                  const QString &usuario, const QString &senha) {
        c<QRadioButton>(modo)->click();
        auto *lista = c<QComboBox>("cbTipoDeProxy");
        // The text must match an item of the list exactly, including case. Otherwise findText
        // returns -1 and the combo box is left with no selection.
        lista->setCurrentIndex(lista->findText(tipo));
        c<QLineEdit>("edtEnderecoDoServidorProxy")->setText(endereco);
        c<QLineEdit>("edtPortaDoServidorProxy")->setText(porta);
        c<QLineEdit>("edtUsuarioDoServidorProxy")->setText(usuario);
        c<QLineEdit>("edtSenhaDoServidorProxy")->setText(senha);
    }

protected:
    // Replaces the form's own decision on the detailed report, so that a data row can ask for
    // either version.
    bool detalhesDoTeste() const override { return detalhes; }
};

} // namespace

// Qt Test runs the private slots: initTestCase once, init and cleanup around every data row, and
// each function ending in _data before its namesake to supply the rows.
class TstFormConfigInternet : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    // Copied when the test object is built, before a test can clear the global; init restores the
    // passphrase from it.
    const QString frase = Frase_Secreta_das_Credenciais_de_Proxy;
    // Worked out on each call because every row has a new folder. It may be called only between
    // init and cleanup, while pasta is not null.
    QString ini() const { return pasta->arquivo(QStringLiteral("Solvan_ZA.ini")); }

private slots:
    // The "sem resposta" row ends when the waiting time runs out, so these limits decide how long
    // it takes.
    void initTestCase() { Norv_Testes::Define_Tempos_Limite_de_Acesso_Remoto(2000, 2); }
    // The order matters: the new folder must exist before the load, which then finds no INI file
    // and leaves the defaults in the globals. Values that a previous row put there are replaced
    // this way.
    void init() {
        limpaProxyDoAmbiente();
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Arquivo_INI();
        Frase_Secreta_das_Credenciais_de_Proxy = frase;
    }
    // Runs after a failed row too. Releasing the folder here means the old one is gone before init
    // builds the next; the assignment in init alone would build the new one first.
    void cleanup() { pasta.reset(); }

    // The stored mode picks the button; any mode but "true" and "false"
    // shows the system's proxy of the moment, as an HTTP proxy.
    void mostraOModoGuardado_data() {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("editavel");
        QTest::newRow("com proxy") << "true"
                                   << "rbUsar_Servidor_Proxy"
                                   << "proxy.clinica"
                                   << "SOCKS5 Firewall" << true;
        // The file names proxy.clinica, yet the address must appear empty in this mode, while the
        // stored proxy type is still shown.
        QTest::newRow("sem proxy") << "false"
                                   << "rbNao_Usar_Servidor_Proxy"
                                   << ""
                                   << "SOCKS5 Firewall" << false;
        // The comparison is case sensitive: "True" is not "true", so the row falls into the
        // automatic mode. The address then comes from http_proxy, sistema.local, and not from the
        // proxy.clinica of the file.
        QTest::newRow("True maiúsculo é automático") << "True"
                                                     << "rbDetectar_Proxy_Automaticamente"
                                                     << "sistema.local"
                                                     << "HTTP Proxy" << false;
    }
    void mostraOModoGuardado() {
        QFETCH(QString, modo);
        QFETCH(QString, botao);
        QFETCH(QString, endereco);
        QFETCH(QString, tipo);
        QFETCH(bool, editavel);
        // Set before the form opens, because the automatic mode takes the system's proxy at that
        // moment.
        qputenv("http_proxy", "http://sistema.local:3128");
        gravaArquivo(ini(),
                     QStringLiteral("[ConfiguracoesInternet]\nUsar_Servidor_Proxy=%1\n"
                                    "EnderecoDoServidorProxy=proxy.clinica\nPorta_do_Servidor_Proxy=8080\n"
                                    "TipoDeProxy=SOCKS5 Firewall\nUsuario_Do_Servidor_Proxy=%2\n")
                         .arg(modo, CrossLanguageEncrypt(QStringLiteral("joão"),
                                                         Frase_Secreta_das_Credenciais_de_Proxy))
                         .toUtf8());
        // init has already loaded the settings, but without this file, so they must be read again
        // before the form copies them.
        Le_Configuracoes_do_Arquivo_INI();
        Formulario f;
        f.abre();
        QVERIFY(f.c<QRadioButton>(qPrintable(botao))->isChecked());
        QCOMPARE(f.c<QLineEdit>("edtEnderecoDoServidorProxy")->text(), endereco);
        QCOMPARE(f.c<QComboBox>("cbTipoDeProxy")->currentText(), tipo);
        // The user name must appear decrypted in all three modes, even where its field is
        // disabled. The accented letter also checks that the text survives encryption and the
        // UTF-8 file.
        QCOMPARE(f.c<QLineEdit>("edtUsuarioDoServidorProxy")->text(), QStringLiteral("joão"));
        QCOMPARE(f.c<QLineEdit>("edtSenhaDoServidorProxy")->echoMode(), QLineEdit::Password);
        for (const char *nome : {"cbTipoDeProxy", "edtEnderecoDoServidorProxy", "edtPortaDoServidorProxy",
                                 "edtUsuarioDoServidorProxy", "edtSenhaDoServidorProxy"})
            QCOMPARE(f.c(nome)->isEnabled(), editavel);
        // Filling the controls while opening must not count as a change made by the user.
        QVERIFY(!f.Configuracoes_Alteradas());
    }

    // The save writes the section's keys in their order, the credentials
    // encrypted (empty ones empty) and the older credential keys emptied.
    void gravaAsChavesEmOrdem_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QStringList>("linhas"); // "*" stands for an encrypted value
        QTest::newRow("SOCKS5 com credenciais")
            << "rbUsar_Servidor_Proxy"
            << "usuário" << QStringList{"Usar_Servidor_Proxy=true",     "EnderecoDoServidorProxy=10.0.0.1",
                                        "Porta_do_Servidor_Proxy=1080", "Usuario_Do_Servidor_Proxy=*",
                                        "Senha_Do_Servidor_Proxy=*",    "UsuarioDoServidorProxy=",
                                        "SenhaDoServidorProxy=",        "TipoDeProxy=SOCKS5 Firewall"};
        // The two credentials are treated separately: an empty user name is stored empty, while
        // the password beside it is still encrypted.
        QTest::newRow("usuário vazio fica vazio")
            << "rbUsar_Servidor_Proxy"
            << "" << QStringList{"Usar_Servidor_Proxy=true",     "EnderecoDoServidorProxy=10.0.0.1",
                                 "Porta_do_Servidor_Proxy=1080", "Usuario_Do_Servidor_Proxy=",
                                 "Senha_Do_Servidor_Proxy=*",    "UsuarioDoServidorProxy=",
                                 "SenhaDoServidorProxy=",        "TipoDeProxy=SOCKS5 Firewall"};
        // The test types an address, a port and credentials and picks SOCKS5, but this mode must
        // store the values empty and the type as HTTP Proxy.
        QTest::newRow("sem proxy esvazia tudo")
            << "rbNao_Usar_Servidor_Proxy"
            << "usuário" << QStringList{"Usar_Servidor_Proxy=false", "EnderecoDoServidorProxy=",
                                        "Porta_do_Servidor_Proxy=",  "Usuario_Do_Servidor_Proxy=",
                                        "Senha_Do_Servidor_Proxy=",  "UsuarioDoServidorProxy=",
                                        "SenhaDoServidorProxy=",     "TipoDeProxy=HTTP Proxy"};
        // The port tells the two moments apart: 3128 was in the environment when the form opened,
        // 9999 is set later and must not reach the file.
        QTest::newRow("automático guarda o proxy do sistema da abertura")
            << "rbDetectar_Proxy_Automaticamente"
            << "usuário"
            << QStringList{"Usar_Servidor_Proxy=auto",     "EnderecoDoServidorProxy=sistema.local",
                           "Porta_do_Servidor_Proxy=3128", "Usuario_Do_Servidor_Proxy=*",
                           "Senha_Do_Servidor_Proxy=*",    "UsuarioDoServidorProxy=",
                           "SenhaDoServidorProxy=",        "TipoDeProxy=HTTP Proxy"};
    }
    void gravaAsChavesEmOrdem() {
        QFETCH(QString, botao);
        QFETCH(QString, usuario);
        QFETCH(QStringList, linhas);
        qputenv("http_proxy", "http://sistema.local:3128");
        Le_Configuracoes_do_Arquivo_INI();
        RespostasDeDialogos respostas;
        // The answer is queued beforehand because the confirmation is asked during the click on
        // the save button.
        respostas.responde(mrYes);
        Formulario f;
        f.abre();
        if (botao == QLatin1String("rbDetectar_Proxy_Automaticamente")) {
            qputenv("http_proxy", "http://outro.local:9999"); // later than the opening: not taken
            // The credential fields are disabled in automatic mode, so the test passes through the
            // manual mode to type them. Going back must keep them and still save the system's
            // address.
            f.c<QRadioButton>("rbUsar_Servidor_Proxy")->click();
            f.c<QLineEdit>("edtUsuarioDoServidorProxy")->setText(usuario);
            f.c<QLineEdit>("edtSenhaDoServidorProxy")->setText(QStringLiteral("s3nha"));
            f.c<QRadioButton>("rbDetectar_Proxy_Automaticamente")->click();
        } else {
            f.preenche(qPrintable(botao), QStringLiteral("SOCKS5 Firewall"), QStringLiteral("10.0.0.1"),
                       QStringLiteral("1080"), usuario, QStringLiteral("s3nha"));
        }
        f.c<QPushButton>("btnGravarConfiguracoes")->click();

        // Exactly one dialog is expected, so an error message after the confirmation would fail
        // here.
        QCOMPARE(respostas.mensagens(), QStringList{QStringLiteral("Gravar as alterações efetuadas?")});
        const QStringList gravadas = linhasDaSecao(ini(), Secao);
        // Compared before the loop, since a failure returns from the test and keeps gravadas[i]
        // within range. It also catches extra or missing keys.
        QCOMPARE(gravadas.size(), linhas.size());
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            if (!linhas[i].endsWith(QLatin1Char('*'))) {
                QCOMPARE(gravadas[i], linhas[i]);
                continue;
            }
            // For "Usuario_Do_Servidor_Proxy=*" this leaves "Usuario_Do_Servidor_Proxy=", and what
            // follows that prefix in the saved line is the encrypted value.
            const QString chave = linhas[i].chopped(1);
            QVERIFY2(gravadas[i].startsWith(chave), qPrintable(gravadas[i]));
            const QString valor = gravadas[i].mid(chave.size());
            const QString claro =
                chave.startsWith(QLatin1String("Usuario")) ? usuario : QStringLiteral("s3nha");
            // An expected value marked with "*" must not have an empty clear text, because every
            // string contains the empty one. The row with no user name therefore expects a plain
            // "=" and does not get here.
            QVERIFY(!valor.contains(claro));
            // Decrypting and comparing avoids tying the test to one particular encrypted text.
            QCOMPARE(CrossLanguageDecrypt(valor, Frase_Secreta_das_Credenciais_de_Proxy), claro);
        }
        // Read back: the credentials in the clear in memory.
        QCOMPARE(Usuario_Do_Servidor_Proxy,
                 botao == QLatin1String("rbNao_Usar_Servidor_Proxy") ? QString() : usuario);
        QVERIFY(!leArquivo(pasta->arquivo(QStringLiteral("SOLVAN_LOG.LOG"))).contains("s3nha"));
    }

    // Credentials that cannot be encrypted are neither stored in the clear
    // nor stored empty: the error is shown, nothing is written and the form
    // stays open with what the user typed.
    void falhaDaCriptografiaNaoGravaNada() {
        gravaArquivo(ini(), "[ConfiguracoesInternet]\nUsar_Servidor_Proxy=false\n");
        Le_Configuracoes_do_Arquivo_INI();
        // Taken after the load, so that any difference found later comes from the form.
        const QByteArray antes = leArquivo(ini());
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        Formulario f;
        f.abre();
        f.preenche("rbUsar_Servidor_Proxy", QStringLiteral("HTTP Proxy"), QStringLiteral("10.0.0.1"),
                   QStringLiteral("3128"), QStringLiteral("ana"), QStringLiteral("segredo"));
        // Done only after the form is filled, so that the failure occurs in the save. init
        // restores the passphrase before the next test.
        Frase_Secreta_das_Credenciais_de_Proxy.clear(); // encryption now fails
        f.c<QPushButton>("btnGravarConfiguracoes")->click();

        QCOMPARE(respostas.mensagens(),
                 (QStringList{QStringLiteral("Gravar as alterações efetuadas?"),
                              QStringLiteral("Não foi possível gravar as configurações: não foi possível "
                                             "criptografar o usuário e a senha do servidor proxy")}));
        QCOMPARE(leArquivo(ini()), antes);
        QVERIFY(f.isVisible());
        QVERIFY(f.Configuracoes_Alteradas());
        QCOMPARE(f.c<QLineEdit>("edtSenhaDoServidorProxy")->text(), QStringLiteral("segredo"));
        // The globals must still hold what the file gave at the start: a failed save may not leave
        // memory ahead of the disk.
        QCOMPARE(Usar_Servidor_Proxy, QStringLiteral("false"));
        QCOMPARE(Senha_Do_Servidor_Proxy, QString());
    }

    // The reset puts the defaults in the controls (the test's too) and
    // writes nothing.
    void resetar() {
        RespostasDeDialogos respostas;
        Formulario f;
        f.abre();
        f.preenche("rbUsar_Servidor_Proxy", QStringLiteral("SOCKS4 Firewall"), QStringLiteral("h"),
                   QStringLiteral("1"), QStringLiteral("u"), QStringLiteral("s"));
        // The controls are first moved away from their defaults, so that the checks below can tell
        // a reset from a click that did nothing.
        f.chbAceitarRedirecionamentos->setChecked(true);
        f.edtEnderecoParaTesteDeAcesso->clear();
        f.c<QPushButton>("btnResetarConfiguracoes")->click();
        QVERIFY(f.c<QRadioButton>("rbDetectar_Proxy_Automaticamente")->isChecked());
        QCOMPARE(f.c<QComboBox>("cbTipoDeProxy")->currentText(), QStringLiteral("HTTP Proxy"));
        QCOMPARE(f.c<QLineEdit>("edtSenhaDoServidorProxy")->text(), QString());
        QVERIFY(!f.chbAceitarRedirecionamentos->isChecked());
        QCOMPARE(f.edtEnderecoParaTesteDeAcesso->text(), Endereco_Padrao_para_Teste_de_Acesso());
        // The line above compares with the function that supplies the default and would accept any
        // value it returned; this one fixes the ending.
        QVERIFY(f.edtEnderecoParaTesteDeAcesso->text().endsWith(QLatin1String("/teste_de_acesso.jpg")));
        QVERIFY(f.Configuracoes_Alteradas());
        // init starts the row with no INI file, so finding one here would mean that the reset had
        // saved.
        QVERIFY(!QFile::exists(ini()));
    }

    // The test tries what the form shows against a loopback server, without
    // changing the settings in force; an empty address tests nothing.
    void testeDeAcessoDireto_data() {
        // Holds a path on the test server, an empty string, or one of the markers "recusada" and
        // "ftp", which the test turns into full addresses.
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<bool>("detalhes");
        QTest::addColumn<QString>("relatorio");
        QTest::newRow("arquivo existente") << "/teste_de_acesso.jpg" << false << ConexaoOk + DownloadOk;
        QTest::newRow("com detalhes")
            << "/teste_de_acesso.jpg" << true
            << QStringLiteral("Teste de conexão: OK com método Indy e IpWorks\n\r\n\r"
                              "Teste de download: OK com método IPWorks\n\r\n\r");
        // The server has no answer defined for this path, and the row expects that to be reported
        // as HTTP 404.
        QTest::newRow("arquivo ausente")
            << "/ausente.jpg" << false
            << falhou(QStringLiteral("o arquivo não existe no servidor, HTTP 404"));
        QTest::newRow("erro do servidor")
            << "/erro.jpg" << false << falhou(QStringLiteral("o servidor respondeu com o erro HTTP 500"));
        QTest::newRow("sem resposta")
            << "/mudo.jpg" << false << falhou(QStringLiteral("o tempo de espera se esgotou sem resposta"));
        QTest::newRow("conexão recusada")
            << "recusada" << false << falhou(QStringLiteral("a conexão foi recusada"));
        QTest::newRow("endereço que não é da web")
            << "ftp" << false
            << falhou(QStringLiteral("o endereço não começa com \"http://\", \"https://\" ou \"www.\""),
                      QStringLiteral("o endereço não começa com \"http://\" ou \"https://\""));
        // An empty report means that no dialog at all is expected.
        QTest::newRow("endereço vazio") << "" << false << "";
    }
    void testeDeAcessoDireto() {
        QFETCH(QString, caminho);
        QFETCH(bool, detalhes);
        QFETCH(QString, relatorio);
        ServidorHttpDeTeste servidor;
        servidor.define("/teste_de_acesso.jpg", Resposta::com(200, "JPEG"));
        servidor.define("/erro.jpg", Resposta::com(500));
        Resposta muda;
        muda.silencioso = true;
        servidor.define("/mudo.jpg", muda);
        Usar_Servidor_Proxy = QStringLiteral("true"); // the settings in force: a proxy that does not exist
        EnderecoDoServidorProxy = QStringLiteral("127.0.0.1");
        Porta_do_Servidor_Proxy = QStringLiteral("1");
        RespostasDeDialogos respostas;
        Formulario f;
        f.detalhes = detalhes;
        f.abre();
        // Contradicts the proxy in force on purpose: the first row can succeed only if the test
        // uses what the form shows and not the globals.
        f.c<QRadioButton>("rbNao_Usar_Servidor_Proxy")->click();
        QString endereco = caminho.isEmpty() ? QString() : servidor.url(caminho);
        if (caminho == u"recusada") // nothing listens there
            endereco = QStringLiteral("http://127.0.0.1:%1/teste_de_acesso.jpg").arg(portaLivre());
        else if (caminho == u"ftp")
            endereco = QStringLiteral("ftp://127.0.0.1:%1/teste_de_acesso.jpg").arg(servidor.porta());
        f.edtEnderecoParaTesteDeAcesso->setText(endereco);
        f.btnTestarAcessoAInternet->click();

        // The messages are read right after the click, so the whole test of access must finish
        // inside it.
        QCOMPARE(respostas.mensagens(), relatorio.isEmpty() ? QStringList() : QStringList{relatorio});
        QCOMPARE(Usar_Servidor_Proxy, QStringLiteral("true"));
        QCOMPARE(Porta_do_Servidor_Proxy, QStringLiteral("1"));
        QVERIFY(!QFile::exists(ini()));
    }

    // On a computer that is on no network at all the test says so, rather
    // than that the address does not exist; nothing is looked up. A server
    // on this computer itself is still reached.
    void testeSemRede_data() {
        QTest::addColumn<QString>("endereco"); // "local": the loopback server
        QTest::addColumn<QString>("proxy");    // the proxy the form names; empty: none
        QTest::addColumn<QString>("relatorio");
        QTest::newRow("nome") << "http://www.exemplo.com.br/teste_de_acesso.jpg"
                              << ""
                              << falhou(QStringLiteral(
                                     "este computador não está conectado a nenhuma rede: o nome "
                                     "\"www.exemplo.com.br\" não pôde ser consultado"));
        // There is no name to look up here, so the message speaks of a server that cannot be
        // reached.
        QTest::newRow("endereço numérico")
            << "http://192.0.2.7/teste_de_acesso.jpg"
            << ""
            << falhou(QStringLiteral("este computador não está conectado a nenhuma rede: o servidor "
                                     "192.0.2.7 não pode ser alcançado"));
        // The target is on this computer, but the request has to go through a proxy whose name
        // needs the network, so it must fail.
        QTest::newRow("pelo proxy da rede")
            << "local"
            << "proxy.clinica"
            << falhou(QStringLiteral("este computador não está conectado a nenhuma rede: o nome "
                                     "\"proxy.clinica\" não pôde ser consultado"));
        QTest::newRow("servidor deste computador") << "local"
                                                   << "" << ConexaoOk + DownloadOk;
    }
    void testeSemRede() {
        QFETCH(QString, endereco);
        QFETCH(QString, proxy);
        ServidorHttpDeTeste servidor;
        servidor.define("/teste_de_acesso.jpg", Resposta::com(200, "JPEG"));
        Norv_Testes::Define_Rede_Disponivel(false);
        // init does not undo this override, so it would carry over to later tests. The guard also
        // runs when a failed check returns early.
        const auto restaura = qScopeGuard([] { Norv_Testes::Define_Rede_Disponivel(std::nullopt); });
        RespostasDeDialogos respostas;
        Formulario f;
        f.abre();
        if (proxy.isEmpty()) {
            f.c<QRadioButton>("rbNao_Usar_Servidor_Proxy")->click();
        } else {
            f.c<QRadioButton>("rbUsar_Servidor_Proxy")->click();
            f.c<QLineEdit>("edtEnderecoDoServidorProxy")->setText(proxy);
            f.c<QLineEdit>("edtPortaDoServidorProxy")->setText(QStringLiteral("3128"));
        }
        f.edtEnderecoParaTesteDeAcesso->setText(endereco == u"local" ? servidor.url("/teste_de_acesso.jpg")
                                                                     : endereco);
        f.btnTestarAcessoAInternet->click();
        // value(0) gives an empty string if no dialog appeared, so the comparison fails cleanly
        // instead of reading out of range. QTEST fetches the "relatorio" column itself, which is
        // why it is not fetched above.
        QTEST(respostas.mensagens().value(0), "relatorio");
    }

    // Through a loopback proxy that asks for a password: the one typed in
    // the form is the one tried, and a failure says what the proxy wanted.
    void testeDeAcessoPorProxyComSenha_data() {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("relatorio");
        QTest::newRow("senha certa") << "usuario"
                                     << "Senha.Forte-1" << ConexaoOk + DownloadOk;
        QTest::newRow("senha errada")
            << "usuario"
            << "Errada.2" << falhou(QStringLiteral("o usuário e a senha foram recusados, HTTP 401"));
        // With both fields empty, the report must say that the proxy asked for credentials, which
        // differs from credentials that were refused.
        QTest::newRow("sem senha") << ""
                                   << "" << falhou(QStringLiteral("o servidor proxy pediu usuário e senha"));
    }
    void testeDeAcessoPorProxyComSenha() {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(QString, relatorio);
        ServidorHttpDeTeste servidor;
        servidor.define("/teste_de_acesso.jpg", Resposta::com(200, "JPEG"));
        const quint16 porta = portaLivre();
        ProxyHttpComSenha proxy(porta);
        // On a computer without the proxy program the rows count as skipped, not as failed.
        if (!proxy.pronto())
            QSKIP("tinyproxy não está instalado ou não iniciou (pacote tinyproxy)");
        RespostasDeDialogos respostas;
        Formulario f;
        f.abre();
        f.preenche("rbUsar_Servidor_Proxy", QStringLiteral("HTTP Proxy"), QStringLiteral("127.0.0.1"),
                   QString::number(porta), usuario, senha);
        f.edtEnderecoParaTesteDeAcesso->setText(servidor.url(QStringLiteral("/teste_de_acesso.jpg")));
        f.btnTestarAcessoAInternet->click();

        QCOMPARE(respostas.mensagens(), QStringList{relatorio});
        // The two sides must agree: on success the server has received requests, and after a
        // refusal by the proxy it has received none. A direct connection made behind the proxy's
        // back would fail here.
        QCOMPARE(servidor.requisicoes().isEmpty(), relatorio != ConexaoOk + DownloadOk);
        QCOMPARE(Usar_Servidor_Proxy, QStringLiteral("auto")); // the settings in force did not change
        QCOMPARE(Senha_Do_Servidor_Proxy, QString());
        // The empty password is left out because every byte array contains the empty one, and the
        // check would fail for no reason.
        if (!senha.isEmpty())
            QVERIFY(!leArquivo(pasta->arquivo(QStringLiteral("SOLVAN_LOG.LOG"))).contains(senha.toUtf8()));
    }

    // A proxy that refuses the connection is named as the one that refused.
    void testeDeAcessoPorProxyRecusado() {
        ServidorHttpDeTeste servidor;
        servidor.define("/teste_de_acesso.jpg", Resposta::com(200, "JPEG"));
        RespostasDeDialogos respostas;
        Formulario f;
        f.abre();
        // The port comes from portaLivre and no proxy is started on it, so the connection is
        // refused.
        f.preenche("rbUsar_Servidor_Proxy", QStringLiteral("HTTP Proxy"), QStringLiteral("127.0.0.1"),
                   QString::number(portaLivre()), QString(), QString());
        f.edtEnderecoParaTesteDeAcesso->setText(servidor.url(QStringLiteral("/teste_de_acesso.jpg")));
        f.btnTestarAcessoAInternet->click();
        QCOMPARE(respostas.mensagens(),
                 QStringList{falhou(QStringLiteral("a conexão com o servidor proxy foi recusada"))});
        // The server is running and reachable directly, so an empty list shows that the form did
        // not go around the refused proxy.
        QVERIFY(servidor.requisicoes().isEmpty());
    }
};

// Supplies the main function and the application object that widgets need. The .moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TstFormConfigInternet)
#include "tst_formconfiginternet.moc"
