#include "Norv_RotinasGerais/VeredictosDoServico.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/ExecucaoDeProgramas.h"
#include "Plataforma/Sistema/SinaisDeTermino.h"
#include "Servico_de_Atualizacao/Servico.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"
#include "comum/MaquinaDoServico.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Ligada = QStringLiteral("AtivarAtualizacoesAutomaticas_do_Aplicativo = True");
const QString Desligada = QStringLiteral("AtivarAtualizacoesAutomaticas_do_Aplicativo = False");
const QString AssinaturaValida = QStringLiteral("Verificação da assinatura digital do instalador = True");
const QString AssinaturaInvalida = QStringLiteral("Verificação da assinatura digital do instalador = False");
const QString SemAssinatura =
    QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = False; Não possui assinatura válida");
const QString MD5Ausente =
    QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = False; Arquivo MD5 ausente");
const QString MD5NaoConfere =
    QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = False; Arquivo MD5 não confere");
const QString EmpresaInvalida =
    QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = False; CompanyName inválido");
const QString Valido = QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = True");
const QString NaoValido = QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = False");
const QString Existe =
    QStringLiteral("Existe um instalador na pasta, e é uma versão mais nova e assinada digitalmente");
const QString NaoExiste =
    QStringLiteral("NÃO existe um instalador na pasta, ou NÃO é uma versão válida ou mais nova");
const QString Sucesso = QStringLiteral("Atualização bem sucedida");
const QString Falhou = QStringLiteral("A tentativa de atualizar o aplicativo falhou");
const QString DeletaInstalador = QStringLiteral("Deleta o instalador");
const QString DeletaMD5 = QStringLiteral("Deleta o arquivo hash MD5");
const QString Asteriscos = QString(49, QLatin1Char('*'));
const QString PedidoManual = QStringLiteral("Atualização manual pedida pelo Solvan (UPDATE_MANUAL.FLG)");
const QString DeletaPedido = QStringLiteral("Deleta o pedido de atualização manual");
const QString Chegou = QStringLiteral("Um instalador chegou à pasta; verificação imediata");
const QString OutraVerificacao =
    QStringLiteral("Outra verificação de atualização está em andamento (ou o "
                   "instalador dela ainda executa); esta verificação não foi feita");

QString versoes(const QString &instalador, const QString &emUso) {
    return QStringLiteral("Versao_do_instalador = %1; Versao_em_uso = %2").arg(instalador, emUso);
}
QString codigo(int n) {
    return QStringLiteral("Código de saída do instalador = %1").arg(n);
}

QString md5(const QByteArray &dados) {
    return QString::fromLatin1(QCryptographicHash::hash(dados, QCryptographicHash::Md5).toHex().toUpper());
}

// The texts of the service's log lines ("<moment>-<user> = <text>.").
QStringList textosDoLog(const QString &pasta) {
    QStringList textos;
    const QString log =
        QString::fromUtf8(leArquivo(pasta + QStringLiteral("SOLVAN_ZA_UPDATE_SERVICE_LOG.LOG")));
    for (const QString &linha : log.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const qsizetype igual = linha.indexOf(QStringLiteral(" = "));
        textos << linha.mid(igual + 3).chopped(1);
    }
    return textos;
}

// The certificate of a PEM file in its DER form.
QByteArray derDoPem(const QByteArray &pem) {
    QByteArray base64;
    for (const QByteArray &linha : pem.split('\n'))
        if (!linha.startsWith("-----"))
            base64 += linha.trimmed();
    return QByteArray::fromBase64(base64);
}

// What this process has written so far (write calls, whatever the file).
qint64 bytesEscritosPorEsteProcesso() {
    for (const QByteArray &linha : leArquivo(QStringLiteral("/proc/self/io")).split('\n'))
        if (linha.startsWith("wchar:"))
            return linha.mid(6).trimmed().toLongLong();
    return -1;
}

} // namespace

// One machine for one test (MaquinaDoServico), and one check on it as the
// service runs it.
class Maquina : public MaquinaDoServico {
public:
    using MaquinaDoServico::MaquinaDoServico;

    QStringList verifica(qint64 maiorInstalador = AmbienteDoServico().maiorInstalador,
                         qint64 limiteDoInstaladorEmMs = AmbienteDoServico().limiteDoInstaladorEmMs,
                         const QString &confianca = {}) {
        TSolvan_ZA_Update_Svc servico(
            AmbienteDoServico{confianca.isEmpty() ? arquivoDeConfianca() : confianca, pastaPrivada(),
                              maiorInstalador, limiteDoInstaladorEmMs});
        servico.Executa_Rotinas_Padrao();
        return textosDoLog(cfg());
    }
};

class TstServico : public QObject {
    Q_OBJECT

private:
    QTemporaryDir fixtures_;
    QHash<QString, QString> instaladores_;

    QString certificados() const { return fixtures_.filePath(QStringLiteral("certificados")); }

    void geraFixture(const QStringList &argumentos) {
        QVERIFY2(geraComOScriptDeInstaladores(argumentos), qPrintable(argumentos.join(QLatin1Char(' '))));
    }

    void instalador(const QString &nome, const QString &versao, const QString &empresa, const QString &carga,
                    const QString &assinante = QStringLiteral("assinante")) {
        const QString saida = fixtures_.filePath(nome + QStringLiteral(".exe"));
        QStringList argumentos{QStringLiteral("instalador"), saida, versao, empresa,
                               carga == QLatin1String("-") ? carga : fixtures_.filePath(carga)};
        if (!assinante.isEmpty())
            argumentos << certificados() + QLatin1Char('/') + assinante + QStringLiteral(".pem")
                       << certificados() + QLatin1Char('/') + assinante + QStringLiteral(".key");
        geraFixture(argumentos);
        instaladores_.insert(nome, saida);
    }

    // Puts an installer and its MD5 file where the desktop program leaves them.
    void coloca(const Maquina &maquina, const QString &nome, const QString &md5 = QStringLiteral("correto")) {
        const QByteArray dados = leArquivo(instaladores_.value(nome));
        QVERIFY(!dados.isEmpty());
        gravaArquivo(maquina.instalador(), dados);
        const QString resumo = ::md5(dados);
        QByteArray conteudo;
        if (md5 == QLatin1String("correto"))
            conteudo = resumo.toLatin1() + "\r\n";
        else if (md5 == QLatin1String("errado"))
            conteudo = ::md5("outro arquivo").toLatin1() + "\r\n";
        else if (md5 == QLatin1String("minusculo"))
            conteudo = resumo.toLower().toLatin1() + "\r\n";
        else if (md5 == QLatin1String("brancos no fim"))
            conteudo = resumo.toLatin1() + "  \r\n";
        else if (md5 == QLatin1String("linha vazia no fim"))
            conteudo = resumo.toLatin1() + "\r\n\r\n";
        else if (md5 == QLatin1String("varias linhas"))
            conteudo = "0123456789ABCDEF0123456789ABCDEF\r\n" + resumo.toLatin1() + "\n";
        if (md5 != QLatin1String("ausente"))
            gravaArquivo(maquina.arquivoMD5(), conteudo);
    }

    // The service's program as systemd starts it, on this machine.
    static void iniciaOServico(QProcess &servico, const Maquina &maquina) {
        maquina.iniciaOServico(servico, QStringLiteral(SOLVAN_EXECUTAVEL_DO_SERVICO));
        QVERIFY(servico.waitForStarted());
    }

    // `programa` started as systemd starts a service's main process, which it
    // knows by its id (MainPID): written to `pidPrincipal` before it runs.
    static void iniciaComoPrincipal(QProcess &processo, const QString &pidPrincipal, const QString &programa,
                                    const QStringList &argumentos) {
        processo.start(QStringLiteral("sh"),
                       QStringList{QStringLiteral("-c"), QStringLiteral("echo $$ > \"$0\"; exec \"$@\""),
                                   pidPrincipal, programa} +
                           argumentos);
        QVERIFY(processo.waitForStarted());
        QTRY_VERIFY(QFileInfo(pidPrincipal).size() > 0);
        QCOMPARE(leArquivo(pidPrincipal).trimmed(), QByteArray::number(processo.processId()));
    }

    // The stand-in for systemd (tests/data/servico/systemd_de_teste.sh) needs
    // root and a mount namespace of its own, where it may mount.
    static bool haSystemdDeTeste() {
        if (::geteuid() != 0)
            return false;
        QTemporaryDir pasta;
        QProcess systemd;
        systemd.start(QStringLiteral("sh"), {dadoDeTeste(QStringLiteral("servico/systemd_de_teste.sh")),
                                             pasta.path(), QStringLiteral("true")});
        return systemd.waitForFinished(30000) && systemd.exitStatus() == QProcess::NormalExit &&
               systemd.exitCode() == 0;
    }

    // What the stand-in systemctl was asked, one call a line.
    static QStringList chamadasAoSystemctl(const QString &pastaDoSystemd) {
        return QString::fromUtf8(leArquivo(pastaDoSystemd + QStringLiteral("/chamadas")))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Runs the package's postinst ("configure", the version upgraded from:
    // `anterior`) on the stand-in systemd of `pastaDoSystemd`; true when it
    // ended well, with what it said in `saida`.
    static bool rodaPostinst(const QString &pastaDoSystemd, const QProcessEnvironment &ambiente,
                             const QString &anterior, QString &saida) {
        QProcess postinst;
        postinst.setProcessEnvironment(ambiente);
        postinst.setProcessChannelMode(QProcess::MergedChannels);
        postinst.start(QStringLiteral("sh"),
                       {dadoDeTeste(QStringLiteral("servico/systemd_de_teste.sh")), pastaDoSystemd,
                        QStringLiteral("sh"), QStringLiteral(SOLVAN_POSTINST_DO_PACOTE),
                        QStringLiteral("configure"), anterior});
        const bool terminou = postinst.waitForFinished(60000);
        saida = QString::fromUtf8(postinst.readAll());
        return terminou && postinst.exitStatus() == QProcess::NormalExit && postinst.exitCode() == 0;
    }

    static QStringList linhasDaCarga(const Maquina &maquina) {
        return QString::fromUtf8(leArquivo(maquina.marca())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase() {
        QVERIFY(fixtures_.isValid());
        geraFixture({QStringLiteral("certificados"), certificados()});
        // The Linux installer the envelope carries: it leaves its arguments,
        // its own path and its folder in the marker file, which appears whole
        // (a test that waits for it reads it as soon as it exists).
        const QByteArray carga = "#!/bin/sh\n"
                                 "printf '%s\\n' \"$@\" \"$0\" \"$(pwd)\" > \"$SOLVAN_TESTE_MARCA.parcial\"\n"
                                 "mv \"$SOLVAN_TESTE_MARCA.parcial\" \"$SOLVAN_TESTE_MARCA\"\n";
        gravaArquivo(fixtures_.filePath(QStringLiteral("carga_ok.sh")), carga + "exit 0\n");
        gravaArquivo(fixtures_.filePath(QStringLiteral("carga_falha.sh")), carga + "exit 3\n");
        // One that takes its time: it says when it starts, then leaves its
        // marker four seconds later.
        gravaArquivo(fixtures_.filePath(QStringLiteral("carga_lenta.sh")),
                     "#!/bin/sh\n: > \"$SOLVAN_TESTE_MARCA.inicio\"\nsleep 4\n" + carga + "exit 0\n");
        const QString ok = QStringLiteral("carga_ok.sh");
        const QString norv = QStringLiteral("Norv Teste");
        instalador(QStringLiteral("valido"), QStringLiteral("1.5.0.0"), norv, ok);
        instalador(QStringLiteral("empresa com brancos"), QStringLiteral("1.5.0.0"),
                   QStringLiteral("  norv teste ltda.  "), ok);
        instalador(QStringLiteral("empresa errada"), QStringLiteral("1.5.0.0"),
                   QStringLiteral("Outra Empresa"), ok);
        instalador(QStringLiteral("sem empresa"), QStringLiteral("1.5.0.0"), QStringLiteral("-"), ok);
        instalador(QStringLiteral("sem assinatura"), QStringLiteral("1.5.0.0"), norv, ok, QString());
        instalador(QStringLiteral("outra autoridade"), QStringLiteral("1.5.0.0"), norv, ok,
                   QStringLiteral("intruso"));
        instalador(QStringLiteral("mesma versao"), QStringLiteral("1.4.12.308"), norv, ok);
        instalador(QStringLiteral("mais velho"), QStringLiteral("1.4.0.0"), norv, ok);
        instalador(QStringLiteral("carga falha"), QStringLiteral("1.5.0.0"), norv,
                   QStringLiteral("carga_falha.sh"));
        instalador(QStringLiteral("lento"), QStringLiteral("1.5.0.0"), norv,
                   QStringLiteral("carga_lenta.sh"));
        // One that upgrades the service as dpkg does: the new program is put
        // in the old one's place (a new file renamed over it), the package's
        // postinst runs on the stand-in systemd, and dpkg ends a moment
        // later. SOLVAN_TESTE_SERVICO_ANTERIOR plays a service of an older
        // version, which did not name itself to its installer.
        gravaArquivo(fixtures_.filePath(QStringLiteral("carga_do_pacote.sh")),
                     "#!/bin/sh\n"
                     "cp \"$SOLVAN_TESTE_SERVICO_NOVO\" \"$SOLVAN_TESTE_SERVICO.dpkg-new\" &&\n"
                     "    mv -f \"$SOLVAN_TESTE_SERVICO.dpkg-new\" \"$SOLVAN_TESTE_SERVICO\" || exit 1\n"
                     "[ -z \"${SOLVAN_TESTE_SERVICO_ANTERIOR:-}\" ] || unset " +
                         VariavelDoServicoQueInstala.toLatin1() +
                         "\n"
                         "sh \"$SOLVAN_TESTE_SYSTEMD\" \"$SOLVAN_TESTE_PASTA_DO_SYSTEMD\" sh "
                         "\"$SOLVAN_TESTE_POSTINST\" configure 1.4.12.308 || exit 1\n"
                         "sleep 2\n" +
                         carga + "exit 0\n");
        instalador(QStringLiteral("atualiza o servico"), QStringLiteral("1.5.0.0"), norv,
                   QStringLiteral("carga_do_pacote.sh"));
        instalador(QStringLiteral("sem carga"), QStringLiteral("1.5.0.0"), norv, QStringLiteral("-"));
        instalador(QStringLiteral("sem recurso de versao"), QStringLiteral("-"), norv, ok);
        // Signed, then one byte of the carried program changed.
        QByteArray adulterado = leArquivo(instaladores_.value(QStringLiteral("valido")));
        const qsizetype posicao = adulterado.indexOf("exit 0");
        QVERIFY(posicao > 0);
        adulterado[posicao + 5] = '7';
        const QString caminho = fixtures_.filePath(QStringLiteral("adulterado.exe"));
        gravaArquivo(caminho, adulterado);
        instaladores_.insert(QStringLiteral("adulterado"), caminho);
    }

    void verificacao_data() {
        QTest::addColumn<QString>("instalador"); // empty: none
        QTest::addColumn<QString>("md5");
        QTest::addColumn<QString>("chave"); // empty: no Solvan_ZA_update.INI
        QTest::addColumn<bool>("instalado");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QString>("flag");  // empty: none
        QTest::addColumn<bool>("ficam");    // installer and MD5 file stay
        QTest::addColumn<int>("executado"); // exit code the installer ran with; -1: did not run

        const QStringList invalidoSemExecutar{NaoExiste, DeletaInstalador, DeletaMD5};
        const QString novo = QStringLiteral("1.5.0.0");
        const QString emUso = QStringLiteral("1.4.12.308");
        const QStringList executado{AssinaturaValida, versoes(novo, emUso), Valido, Existe};
        QTest::newRow("valido e mais novo, sem arquivo de atualizacao")
            << "valido"
            << "correto"
            << "" << true
            << (QStringList{Ligada} + executado +
                QStringList{codigo(0), Sucesso, DeletaInstalador, DeletaMD5})
            << "UPDATE_OK.FLG" << false << 0;
        QTest::newRow("chave ligada") << "valido"
                                      << "correto"
                                      << "true" << true
                                      << (QStringList{Ligada} + executado +
                                          QStringList{codigo(0), Sucesso, DeletaInstalador, DeletaMD5})
                                      << "UPDATE_OK.FLG" << false << 0;
        QTest::newRow("empresa com brancos e minusculas")
            << "empresa com brancos"
            << "correto"
            << "" << true
            << (QStringList{Ligada} + executado +
                QStringList{codigo(0), Sucesso, DeletaInstalador, DeletaMD5})
            << "UPDATE_OK.FLG" << false << 0;
        QTest::newRow("md5 na ultima de varias linhas")
            << "valido"
            << "varias linhas"
            << "" << true
            << (QStringList{Ligada} + executado +
                QStringList{codigo(0), Sucesso, DeletaInstalador, DeletaMD5})
            << "UPDATE_OK.FLG" << false << 0;
        QTest::newRow("instalador termina com erro")
            << "carga falha"
            << "correto"
            << "" << true
            << (QStringList{Ligada} + executado + QStringList{codigo(3), Falhou, DeletaInstalador, DeletaMD5})
            << "UPDATE_FALHOU.FLG" << false << 3;
        QTest::newRow("sem programa de instalacao")
            << "sem carga"
            << "correto"
            << "" << true
            << (QStringList{Ligada} + executado + QStringList{Falhou, DeletaInstalador, DeletaMD5})
            << "UPDATE_FALHOU.FLG" << false << -1;

        QTest::newRow("chave True") << "valido"
                                    << "correto"
                                    << "True" << true << QStringList{Desligada} << "" << true << -1;
        QTest::newRow("chave false") << "valido"
                                     << "correto"
                                     << "false" << true << QStringList{Desligada} << "" << true << -1;

        const QStringList assinaturaRecusada =
            QStringList{Ligada, AssinaturaInvalida, SemAssinatura} + invalidoSemExecutar;
        QTest::newRow("sem assinatura") << "sem assinatura"
                                        << "correto"
                                        << "" << true << assinaturaRecusada << "" << false << -1;
        QTest::newRow("assinado por outra autoridade")
            << "outra autoridade"
            << "correto"
            << "" << true << assinaturaRecusada << "" << false << -1;
        QTest::newRow("adulterado depois de assinado")
            << "adulterado"
            << "correto"
            << "" << true << assinaturaRecusada << "" << false << -1;

        const QStringList empresaRecusada =
            QStringList{Ligada, AssinaturaValida, EmpresaInvalida} + invalidoSemExecutar;
        QTest::newRow("empresa errada") << "empresa errada"
                                        << "correto"
                                        << "" << true << empresaRecusada << "" << false << -1;
        QTest::newRow("sem empresa") << "sem empresa"
                                     << "correto"
                                     << "" << true << empresaRecusada << "" << false << -1;

        const QStringList md5Recusado = QStringList{Ligada, MD5NaoConfere} + invalidoSemExecutar;
        for (const char *caso : {"errado", "minusculo", "brancos no fim", "linha vazia no fim"})
            QTest::newRow((QByteArray("md5 ") + caso).constData())
                << "valido" << caso << "" << true << md5Recusado << "" << false << -1;
        QTest::newRow("md5 ausente") << "valido"
                                     << "ausente"
                                     << "" << true
                                     << QStringList{Ligada, MD5Ausente, NaoExiste, DeletaInstalador} << ""
                                     << false << -1;
        QTest::newRow("so o md5") << ""
                                  << "correto"
                                  << "" << true << QStringList{Ligada, NaoExiste, DeletaMD5} << "" << false
                                  << -1;
        QTest::newRow("nada na pasta") << ""
                                       << "ausente"
                                       << "" << true << QStringList{Ligada, NaoExiste} << "" << false << -1;

        QTest::newRow("mesma versao")
            << "mesma versao"
            << "correto"
            << "" << true
            << (QStringList{Ligada, AssinaturaValida, versoes(emUso, emUso), NaoValido} + invalidoSemExecutar)
            << "" << false << -1;
        QTest::newRow("versao mais velha")
            << "mais velho"
            << "correto"
            << "" << true
            << (QStringList{Ligada, AssinaturaValida, versoes(QStringLiteral("1.4.0.0"), emUso), NaoValido} +
                invalidoSemExecutar)
            << "" << false << -1;
        QTest::newRow("programa nao instalado")
            << "valido"
            << "correto"
            << "" << false
            << (QStringList{Ligada, AssinaturaValida, versoes(novo, QString()), NaoValido} +
                invalidoSemExecutar)
            << "" << false << -1;
        QTest::newRow("sem recurso de versao")
            << "sem recurso de versao"
            << "correto"
            << "" << true
            << QStringList{Ligada, AssinaturaValida, QStringLiteral("Erro: List index out of bounds (0)")}
            << "" << true << -1;
    }
    void verificacao() {
        QFETCH(QString, instalador);
        QFETCH(QString, md5);
        QFETCH(QString, chave);
        QFETCH(bool, instalado);
        QFETCH(QStringList, log);
        QFETCH(QString, flag);
        QFETCH(bool, ficam);
        QFETCH(int, executado);

        Maquina maquina(certificados());
        if (!instalado)
            QVERIFY(QFile::remove(maquina.programaInstalado()));
        if (!instalador.isEmpty())
            coloca(maquina, instalador, md5);
        else if (md5 != QLatin1String("ausente"))
            gravaArquivo(maquina.arquivoMD5(), "0123456789ABCDEF0123456789ABCDEF\r\n");
        if (!chave.isEmpty())
            gravaArquivo(maquina.cfg() + QStringLiteral("Solvan_ZA_update.INI"),
                         "[ConfiguracoesAvancadas]\r\nAtivarAtualizacoesAutomaticas_do_Aplicativo=" +
                             chave.toUtf8() + "\r\n");
        const bool haviaInstalador = QFile::exists(maquina.instalador());
        const bool haviaMD5 = QFile::exists(maquina.arquivoMD5());

        QCOMPARE(maquina.verifica(), QStringList{Asteriscos} + log);

        QCOMPARE(QFile::exists(maquina.instalador()), haviaInstalador && ficam);
        QCOMPARE(QFile::exists(maquina.arquivoMD5()), haviaMD5 && ficam);
        for (const char *nome : {"UPDATE_OK.FLG", "UPDATE_FALHOU.FLG"})
            QCOMPARE(QFile::exists(maquina.cfg() + QLatin1String(nome)), flag == QLatin1String(nome));
        if (!flag.isEmpty())
            QCOMPARE(leArquivo(maquina.cfg() + flag), QByteArray("xxx\r\n"));
        QCOMPARE(QFile::exists(maquina.marca()), executado >= 0);
        // Each check's private copy goes with it.
        QCOMPARE(
            QDir(maquina.pastaPrivada()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }

    // Every verdict goes to the service's own folder (made when missing,
    // readable by all, writable by the service alone), never to the shared
    // one: a refusal with its code, the installer's digest once it matched
    // its MD5 file and the versions once read, a check that could not be
    // made, a failed or a successful update. A refusal for good joins the
    // list of refused installers, which a successful update clears.
    void veredictoDeixadoParaOPrograma_data() {
        QTest::addColumn<QString>("instalador");
        QTest::addColumn<QString>("md5");
        QTest::addColumn<QString>("resultado"); // VeredictosDoServico::Resultado's code
        QTest::addColumn<QString>("motivo");    // of a refusal
        QTest::addColumn<bool>("comResumo");
        QTest::addColumn<QString>("versao");
        QTest::addColumn<QString>("versaoInstalada");
        const auto linha = [](const char *nome, const char *instalador, const char *md5,
                              const char *resultado, const char *motivo, bool comResumo,
                              const char *versao = "") {
            QTest::newRow(nome) << instalador << md5 << resultado << motivo << comResumo << versao
                                << (*versao ? "1.4.12.308" : "");
        };
        linha("sem assinatura", "sem assinatura", "correto", "recusado", "assinatura", true);
        linha("adulterado", "adulterado", "correto", "recusado", "assinatura", true);
        linha("empresa errada", "empresa errada", "correto", "recusado", "empresa", true);
        linha("mesma versao", "mesma versao", "correto", "recusado", "versao", true, "1.4.12.308");
        linha("md5 errado", "valido", "errado", "recusado", "md5-nao-confere", false);
        linha("md5 ausente", "valido", "ausente", "recusado", "md5-ausente", false);
        linha("sem recurso de versao", "sem recurso de versao", "correto", "recusado", "erro", false);
        linha("instalado", "valido", "correto", "instalado", "", false);
        linha("instalacao que falha", "carga falha", "correto", "falhou", "", false);
    }
    void veredictoDeixadoParaOPrograma() {
        QFETCH(QString, instalador);
        QFETCH(QString, md5);
        QFETCH(QString, resultado);
        QFETCH(QString, motivo);
        QFETCH(bool, comResumo);
        QFETCH(QString, versao);
        QFETCH(QString, versaoInstalada);
        Maquina maquina(certificados());
        // An earlier verdict, and an installer refused for good before.
        VeredictosDoServico antes;
        antes.numero = 6;
        antes.registra(VeredictosDoServico::Resultado::Recusado,
                       RecusaDaAtualizacao{MotivoDaRecusa::Empresa, ::md5("outro instalador")});
        gravaVeredictos(maquina.pasta(), antes.texto());
        // What a member of the shared folder's group may plant: no verdict.
        gravaArquivo(maquina.cfg() + QStringLiteral("UPDATE_RECUSADO.FLG"), "[Recusa]\r\nMotivo=empresa\r\n");
        coloca(maquina, instalador, md5);
        maquina.verifica();

        const QString arquivo = maquina.pasta().veredictos() + QStringLiteral("veredictos.ini");
        const QByteArray texto = leArquivo(arquivo);
        QVERIFY2(texto.contains("\r\nResultado=" + resultado.toLatin1() + "\r\n"), texto.constData());
        const VeredictosDoServico veredictos = Le_Veredictos_do_Servico();
        QCOMPARE(veredictos.numero, quint64(8));
        QCOMPARE(veredictos.recusas.empty(), resultado == QLatin1String("instalado"));
        const bool paraSempre = motivo == QLatin1String("assinatura") || motivo == QLatin1String("empresa") ||
                                motivo == QLatin1String("versao");
        if (resultado != QLatin1String("instalado"))
            QCOMPARE(veredictos.recusas.size(), std::size_t(paraSempre ? 2 : 1));
        if (!motivo.isEmpty()) {
            QVERIFY2(texto.contains("\r\nMotivo=" + motivo.toLatin1() + "\r\n"), texto.constData());
            QCOMPARE(veredictos.recusa.md5,
                     comResumo ? ::md5(leArquivo(instaladores_.value(instalador))) : QString());
            QCOMPARE(veredictos.recusa.versao, versao);
            QCOMPARE(veredictos.recusa.versaoInstalada, versaoInstalada);
            if (paraSempre)
                QCOMPARE(veredictos.recusas.back().md5, veredictos.recusa.md5);
        }
        // Everyone reads it; only the service writes it.
        QCOMPARE(QFileInfo(arquivo).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                       QFile::WriteUser | QFile::ReadGroup |
                                                       QFile::ReadOther);
        QCOMPARE(QFileInfo(maquina.pasta().veredictos()).permissions() &
                     (QFile::WriteGroup | QFile::WriteOther | QFile::ReadOther),
                 QFile::ReadOther);
        // The planted one is left as it was, and no verdict goes there.
        QCOMPARE(leArquivo(maquina.cfg() + QStringLiteral("UPDATE_RECUSADO.FLG")),
                 QByteArray("[Recusa]\r\nMotivo=empresa\r\n"));
    }

    // An installer refused for good is neither copied nor checked again,
    // however often it comes back (a member of the folder's group may plant
    // it again and again): its MD5 file names it, and the refusal stands.
    // Another installer is checked as ever.
    void recusadoNaoEhVerificadoDeNovo_data() {
        QTest::addColumn<QString>("instalador");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("assinatura") << "sem assinatura"
                                    << "assinatura";
        QTest::newRow("empresa") << "empresa errada"
                                 << "empresa";
        QTest::newRow("versao") << "mesma versao"
                                << "versao";
    }
    void recusadoNaoEhVerificadoDeNovo() {
        QFETCH(QString, instalador);
        QFETCH(QString, motivo);
        Maquina maquina(certificados());
        coloca(maquina, instalador);
        const qsizetype primeira = maquina.verifica().size();
        const QString resumo = ::md5(leArquivo(instaladores_.value(instalador)));

        coloca(maquina, instalador);
        // No copy, no signature check: only the look at the MD5 file.
        const QStringList log = maquina.verifica().mid(primeira);
        QCOMPARE(log.mid(0, 2), (QStringList{Asteriscos, Ligada}));
        QVERIFY2(
            log.at(2).startsWith(
                QStringLiteral("Instalador_eh_Valido_e_Mais_Novo: Result = False; Instalador já recusado "
                               "(MD5 %1: ")
                    .arg(resumo)),
            qPrintable(log.at(2)));
        QCOMPARE(log.mid(3), (QStringList{NaoExiste, DeletaInstalador, DeletaMD5}));
        const VeredictosDoServico veredictos = Le_Veredictos_do_Servico();
        QCOMPARE(veredictos.numero, quint64(2));
        QCOMPARE(veredictos.recusa.texto(), veredictos.recusas.at(0).texto());
        QVERIFY(veredictos.recusa.texto().contains("\r\nMotivo=" + motivo.toLatin1() + "\r\n"));

        coloca(maquina, QStringLiteral("valido"));
        QVERIFY(maquina.verifica().contains(Sucesso));
    }

    // The manual update's request (UPDATE_MANUAL.FLG beside the installer)
    // has the installer checked as ever and installed even while automatic
    // updates are switched off; it goes with the installer, whatever the
    // outcome.
    void pedidoManual_data() {
        QTest::addColumn<QString>("instalador"); // empty: none
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QString>("flag");
        const QStringList executado{
            AssinaturaValida, versoes(QStringLiteral("1.5.0.0"), QStringLiteral("1.4.12.308")),
            Valido,           Existe,
            codigo(0),        Sucesso,
            DeletaInstalador, DeletaMD5,
            DeletaPedido};
        QTest::newRow("chave false") << "valido"
                                     << "false" << (QStringList{Desligada, PedidoManual} + executado)
                                     << "UPDATE_OK.FLG";
        QTest::newRow("chave True") << "valido"
                                    << "True" << (QStringList{Desligada, PedidoManual} + executado)
                                    << "UPDATE_OK.FLG";
        QTest::newRow("chave ligada") << "valido"
                                      << "true" << (QStringList{Ligada} + executado) << "UPDATE_OK.FLG";
        QTest::newRow("adulterado, chave false")
            << "adulterado"
            << "false" << QStringList{Desligada, PedidoManual,     AssinaturaInvalida, SemAssinatura,
                                      NaoExiste, DeletaInstalador, DeletaMD5,          DeletaPedido}
            << "";
        QTest::newRow("mesma versao, chave false")
            << "mesma versao"
            << "false" << QStringList{Desligada,
                                      PedidoManual,
                                      AssinaturaValida,
                                      versoes(QStringLiteral("1.4.12.308"), QStringLiteral("1.4.12.308")),
                                      NaoValido,
                                      NaoExiste,
                                      DeletaInstalador,
                                      DeletaMD5,
                                      DeletaPedido}
            << "";
        QTest::newRow("so o pedido, chave false")
            << ""
            << "false" << QStringList{Desligada, PedidoManual, NaoExiste, DeletaPedido} << "";
    }
    void pedidoManual() {
        QFETCH(QString, instalador);
        QFETCH(QString, chave);
        QFETCH(QStringList, log);
        QFETCH(QString, flag);
        Maquina maquina(certificados());
        if (!instalador.isEmpty())
            coloca(maquina, instalador);
        gravaArquivo(maquina.cfg() + QStringLiteral("update_manual.flg"), "xxx\r\n");
        gravaArquivo(maquina.cfg() + QStringLiteral("Solvan_ZA_update.INI"),
                     "[ConfiguracoesAvancadas]\r\nAtivarAtualizacoesAutomaticas_do_Aplicativo=" +
                         chave.toUtf8() + "\r\n");
        QCOMPARE(maquina.verifica(), QStringList{Asteriscos} + log);
        QVERIFY(!QFile::exists(maquina.instalador()));
        QVERIFY(!QFile::exists(maquina.arquivoMD5()));
        QVERIFY(!QFile::exists(maquina.cfg() + QStringLiteral("update_manual.flg")));
        for (const char *nome : {"UPDATE_OK.FLG", "UPDATE_FALHOU.FLG"})
            QCOMPARE(QFile::exists(maquina.cfg() + QLatin1String(nome)), flag == QLatin1String(nome));
    }

    // Between the three-hourly checks the service looks at the folder: an
    // installer that arrives (the MD5 file first, each under its own name
    // at once, as the program leaves them) is checked at once, and only
    // once while it stays as it is; the manual update's request that comes
    // beside it later is a change, and the installer is then installed.
    void instaladorQueChegaEhVerificadoLogo() {
        Maquina maquina(certificados());
        gravaArquivo(maquina.cfg() + QStringLiteral("Solvan_ZA_update.ini"),
                     "[ConfiguracoesAvancadas]\r\nAtivarAtualizacoesAutomaticas_do_Aplicativo=false\r\n");
        AmbienteDoServico ambiente{maquina.arquivoDeConfianca(), maquina.pastaPrivada()};
        ambiente.intervaloEntreVistasEmMs = 50;
        TSolvan_ZA_Update_Svc servico(ambiente);
        servico.ServiceExecute();
        const auto verificacoes = [&] {
            return textosDoLog(maquina.cfg()).mid(2);
        };
        QCOMPARE(verificacoes(), (QStringList{Asteriscos, Desligada}));

        const QByteArray dados = leArquivo(instaladores_.value(QStringLiteral("valido")));
        const auto chega = [&](const QString &destino, const QByteArray &conteudo) {
            const QString temporario = maquina.cfg() + QStringLiteral(".chegando");
            gravaArquivo(temporario, conteudo);
            QVERIFY(QFile::rename(temporario, destino));
        };
        chega(maquina.arquivoMD5(), ::md5(dados).toLatin1() + "\r\n");
        QTest::qWait(300); // the MD5 file alone is no reason for a check
        QCOMPARE(verificacoes().size(), 2);
        chega(maquina.instalador(), dados);
        QTRY_COMPARE_WITH_TIMEOUT(verificacoes().size(), 5, 5000);
        QTest::qWait(500);
        QCOMPARE(verificacoes(), (QStringList{Asteriscos, Desligada, Chegou, Asteriscos, Desligada}));
        QVERIFY(QFile::exists(maquina.instalador()));

        gravaArquivo(maquina.cfg() + QStringLiteral("UPDATE_MANUAL.FLG"), "xxx\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(verificacoes().contains(DeletaPedido), 30000);
        const QStringList log = verificacoes();
        QCOMPARE(log.mid(5, 4), (QStringList{Chegou, Asteriscos, Desligada, PedidoManual}));
        QVERIFY(log.contains(Sucesso));
        QVERIFY(QFile::exists(maquina.cfg() + QStringLiteral("UPDATE_OK.FLG")));
        QVERIFY(!QFile::exists(maquina.instalador()));
        QTest::qWait(300); // nothing is left to check
        QCOMPARE(verificacoes(), log);
        servico.ServiceStop();
    }

    // The installer runs from the service's private copy, never from the
    // shared folder, with exactly the two switches, in its own folder.
    void executaACopiaPrivada() {
        Maquina maquina(certificados());
        coloca(maquina, QStringLiteral("valido"));
        maquina.verifica();
        const QStringList carga = linhasDaCarga(maquina);
        QCOMPARE(carga.size(), 4);
        QCOMPARE(carga.mid(0, 2), (QStringList{QStringLiteral("/SILENT"), QStringLiteral("/NORESTART")}));
        QVERIFY2(carga.at(2).startsWith(maquina.pastaPrivada() + QLatin1Char('/')), qPrintable(carga.at(2)));
        QCOMPARE(QFileInfo(carga.at(2)).absolutePath(), carga.at(3));
    }

    // A download still being written (its writer holds the exclusive lock)
    // ends the check with an error and stays for the next one.
    void instaladorAindaSendoGravado() {
        Maquina maquina(certificados());
        coloca(maquina, QStringLiteral("valido"));
        const int escritor = ::open(QFile::encodeName(maquina.instalador()).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(escritor >= 0);
        QCOMPARE(::flock(escritor, LOCK_EX), 0);
        const QStringList log = maquina.verifica();
        ::close(escritor);
        QCOMPARE(log, (QStringList{Asteriscos, Ligada,
                                   QStringLiteral("Erro: não foi possível abrir \"%1\": o arquivo está sendo "
                                                  "gravado por outro processo")
                                       .arg(maquina.instalador())}));
        QVERIFY(QFile::exists(maquina.instalador()));
        QVERIFY(QFile::exists(maquina.arquivoMD5()));
        QVERIFY(!QFile::exists(maquina.marca()));
        // Once written, the next check installs it.
        QCOMPARE(maquina.verifica().mid(log.size()).last(), DeletaMD5);
        QVERIFY(QFile::exists(maquina.cfg() + QStringLiteral("UPDATE_OK.FLG")));
    }

    // Names in the shared folder may be links planted by a user: the service
    // runs as root and must neither read nor write through them.
    void ligacoesNaPastaCompartilhada() {
        Maquina maquina(certificados());
        const QString alheio = maquina.raiz() + QStringLiteral("/alheio.exe");
        QFile::copy(instaladores_.value(QStringLiteral("valido")), alheio);
        QVERIFY(QFile::link(alheio, maquina.instalador()));
        gravaArquivo(maquina.arquivoMD5(), md5(leArquivo(alheio)).toLatin1());
        const QStringList log = maquina.verifica();
        QCOMPARE(log.size(), 3);
        QCOMPARE(log.at(2), QStringLiteral("Erro: \"%1\" é uma ligação simbólica").arg(maquina.instalador()));
        QVERIFY(!QFile::exists(maquina.marca()));
    }

    // A pipe under the settings file's name reads as a missing file: the
    // check neither waits for a writer nor stops.
    void arquivoDeAtualizacaoQueNaoEhArquivo() {
        Maquina maquina(certificados());
        const QByteArray fifo = QFile::encodeName(maquina.cfg() + QStringLiteral("Solvan_ZA_update.INI"));
        QCOMPARE(::mkfifo(fifo.constData(), 0664), 0);
        coloca(maquina, QStringLiteral("valido"));
        // Long after the service has looked at the pipe, a writer comes by:
        // it finds a reader only if the service is still waiting on it.
        std::atomic<bool> fim = false, leitorEsperando = false;
        std::thread escritor([&] {
            std::this_thread::sleep_for(std::chrono::seconds(2));
            while (!fim) {
                const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    leitorEsperando = true;
                    ::close(fd);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        const QStringList log = maquina.verifica();
        fim = true;
        escritor.join();
        QVERIFY(!leitorEsperando);
        // The pipe is reported, and the check goes on as without the file.
        QCOMPARE(log.at(1), QStringLiteral("Erro: \"%1\" não é um arquivo comum e não foi lido")
                                .arg(QFile::decodeName(fifo)));
        QCOMPARE(log.at(2), Ligada);
        QVERIFY(log.contains(Sucesso));
    }

    // Anyone may leave a file of any size (sparse, costing them nothing)
    // under these names: the service neither reads it into memory nor copies
    // it onto its own disk, and the check ends with the error.
    void arquivosGrandesDemais_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("instalador") << "Instala_Solvan_ZA.exe";
        QTest::newRow("md5") << "Instala_Solvan_ZA.exe.MD5";
    }
    void arquivosGrandesDemais() {
        QFETCH(QString, arquivo);
        Maquina maquina(certificados());
        coloca(maquina, QStringLiteral("valido"));
        constexpr qint64 limite = 1 << 20;
        QVERIFY(QFile::resize(maquina.cfg() + arquivo, 4 * limite));
        const QStringList log = maquina.verifica(limite);
        QCOMPARE(log.mid(0, 2), (QStringList{Asteriscos, Ligada}));
        QCOMPARE(log.last(), QStringLiteral("Erro: \"%1\" tem mais de %2 bytes")
                                 .arg(maquina.cfg() + arquivo)
                                 .arg(arquivo.endsWith(QLatin1String(".MD5")) ? 64 * 1024 : limite));
        QVERIFY(QFile::exists(maquina.instalador()));
        QVERIFY(QFile::exists(maquina.arquivoMD5()));
        QVERIFY(!QFile::exists(maquina.marca()));
    }

    // What a member of the folder's group may plant to make the service
    // copy and digest a large file: a sparse installer or one allocated by
    // fallocate (either size costs the member nothing, and reads as zeros)
    // with the right MD5 file, a file over the limit, an MD5 file whose last
    // line is no digest. Each is judged before a byte is copied: the
    // service writes next to nothing.
    void instaladorJulgadoSemCopiar_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("ultimaLinha"); // %1: the installer's path
        QTest::addColumn<bool>("ficam");          // installer and MD5 file stay
        const QString naoGravado =
            QStringLiteral("Erro: \"%1\" tem partes não gravadas (é um arquivo esparso ou "
                           "pré-alocado de 67108864 bytes) e não foi copiado");
        QTest::newRow("esparso") << "esparso" << naoGravado << true;
        QTest::newRow("pre-alocado") << "pre-alocado" << naoGravado << true;
        QTest::newRow("pre-alocado, o inicio gravado")
            << "pre-alocado, o inicio gravado" << naoGravado << true;
        QTest::newRow("grande demais") << "grande demais"
                                       << "Erro: \"%1\" tem mais de 1048576 bytes" << true;
        QTest::newRow("MD5 que não é resumo") << "MD5 que não é resumo" << DeletaMD5 << false;
    }
    void instaladorJulgadoSemCopiar() {
        QFETCH(QString, caso);
        QFETCH(QString, ultimaLinha);
        QFETCH(bool, ficam);
        Maquina maquina(certificados());
        qint64 limite = AmbienteDoServico().maiorInstalador;
        if (caso == QLatin1String("esparso") || caso.startsWith(QLatin1String("pre-alocado"))) {
            constexpr qint64 tamanho = qint64(64) << 20;
            QFile instalador(maquina.instalador());
            QVERIFY(instalador.open(QIODevice::WriteOnly));
            if (caso == QLatin1String("esparso")) {
                QVERIFY(instalador.resize(tamanho));
            } else {
                // Every block allocated (as cheap as a sparse file), none written.
                QCOMPARE(::posix_fallocate(instalador.handle(), 0, tamanho), 0);
                if (caso.endsWith(QLatin1String("gravado"))) {
                    QCOMPARE(instalador.write(QByteArray(1 << 20, '\0')), qint64(1) << 20);
                    QVERIFY(instalador.flush());
                    QCOMPARE(::fsync(instalador.handle()), 0);
                }
                struct stat estado {};
                QCOMPARE(::fstat(instalador.handle(), &estado), 0);
                QVERIFY(qint64(estado.st_blocks) * 512 >= tamanho);
            }
            gravaArquivo(maquina.arquivoMD5(), md5(QByteArray(tamanho, '\0')).toLatin1() + "\r\n");
        } else if (caso == QLatin1String("grande demais")) {
            limite = 1 << 20;
            const QByteArray dados(4 * limite, 'x');
            gravaArquivo(maquina.instalador(), dados);
            gravaArquivo(maquina.arquivoMD5(), md5(dados).toLatin1() + "\r\n");
        } else {
            gravaArquivo(maquina.instalador(), QByteArray(qint64(16) << 20, 'x'));
            gravaArquivo(maquina.arquivoMD5(), "o instalador novo\r\n");
        }
        const qint64 antes = bytesEscritosPorEsteProcesso();
        const QStringList log = maquina.verifica(limite);
        const qint64 escritos = bytesEscritosPorEsteProcesso() - antes;
        QVERIFY2(escritos < 64 * 1024, qPrintable(QString::number(escritos)));
        QCOMPARE(log.last(), ultimaLinha.contains(QLatin1String("%1")) ? ultimaLinha.arg(maquina.instalador())
                                                                       : ultimaLinha);
        if (!ficam)
            QVERIFY(log.contains(MD5NaoConfere));
        QCOMPARE(QFile::exists(maquina.instalador()), ficam);
        QVERIFY(!QFile::exists(maquina.marca()));
    }

    // After a refusal, an installer that arrives waits before a look checks
    // it (the three-hourly check is not held back), and waits once per
    // refusal; a manual request made since the refusal has it checked at
    // once, but only once: renewed after the next refusal, it waits like any
    // other until that wait has run its course.
    void esperaAposRecusa_data() {
        QTest::addColumn<bool>("pedidoManual");
        QTest::newRow("sem pedido") << false;
        QTest::newRow("pedido depois da recusa") << true;
    }
    void esperaAposRecusa() {
        QFETCH(bool, pedidoManual);
        Maquina maquina(certificados());
        AmbienteDoServico ambiente{maquina.arquivoDeConfianca(), maquina.pastaPrivada()};
        ambiente.esperaAposRecusaEmMs = 1500;
        TSolvan_ZA_Update_Svc servico(ambiente);
        coloca(maquina, QStringLiteral("valido"), QStringLiteral("errado"));
        servico.Executa_Rotinas_Padrao();
        QCOMPARE(textosDoLog(maquina.cfg()).last(), DeletaMD5);
        const qsizetype aposARecusa = textosDoLog(maquina.cfg()).size();
        const auto novas = [&] {
            return textosDoLog(maquina.cfg()).mid(aposARecusa);
        };

        coloca(maquina, QStringLiteral("valido"));
        if (pedidoManual) {
            gravaArquivo(maquina.cfg() + QStringLiteral("UPDATE_MANUAL.FLG"), "xxx\r\n");
            servico.Procura_Instalador_Novo();
            QCOMPARE(novas().mid(0, 2), (QStringList{Chegou, Asteriscos}));
            QVERIFY(novas().contains(Sucesso));
            return;
        }
        const QString Adiado = QStringLiteral(
            "Um instalador chegou à pasta; como o anterior foi recusado, ele será verificado "
            "ao fim de uma espera de 2 segundos (ou antes, se a atualização manual for pedida)");
        servico.Procura_Instalador_Novo();
        servico.Procura_Instalador_Novo();
        QCOMPARE(novas(), QStringList{Adiado});
        QVERIFY(QFile::exists(maquina.instalador()));
        QTest::qWait(1600);
        servico.Procura_Instalador_Novo();
        QCOMPARE(novas().mid(0, 3), (QStringList{Adiado, Chegou, Asteriscos}));
        QVERIFY(novas().contains(Sucesso));
    }

    // A member of the folder's group who plants installers and renews the
    // manual request with each: the request cuts one wait short, and no
    // further one until a wait has run its course (then once more).
    void pedidoManualRenovadoEncurtaUmaEspera() {
        Maquina maquina(certificados());
        AmbienteDoServico ambiente{maquina.arquivoDeConfianca(), maquina.pastaPrivada()};
        ambiente.esperaAposRecusaEmMs = 400;
        TSolvan_ZA_Update_Svc servico(ambiente);
        qsizetype visto = 0;
        const auto novas = [&] {
            const QStringList log = textosDoLog(maquina.cfg());
            const QStringList linhas = log.mid(visto);
            visto = log.size();
            return linhas;
        };
        const auto planta = [&] {
            coloca(maquina, QStringLiteral("valido"), QStringLiteral("errado"));
            gravaArquivo(maquina.cfg() + QStringLiteral("UPDATE_MANUAL.FLG"), "xxx\r\n");
        };
        const auto verificou = [](const QStringList &linhas) {
            return linhas.contains(MD5NaoConfere);
        };
        planta();
        servico.Executa_Rotinas_Padrao(); // the first refusal: a wait of 0.4 s
        QVERIFY(verificou(novas()));
        planta();
        servico.Procura_Instalador_Novo(); // cut short
        QVERIFY(verificou(novas()));
        planta();
        servico.Procura_Instalador_Novo(); // the next wait, 0.8 s, is not
        QCOMPARE(novas(),
                 QStringList{QStringLiteral("Um instalador chegou à pasta; como o anterior foi "
                                            "recusado, ele será verificado ao fim de uma espera de 1 "
                                            "segundos")});
        gravaArquivo(maquina.cfg() + QStringLiteral("UPDATE_MANUAL.FLG"), "xxx\r\n"); // renewed again
        servico.Procura_Instalador_Novo();
        QCOMPARE(novas(), QStringList());
        QTest::qWait(900);
        servico.Procura_Instalador_Novo(); // its course run: checked
        QVERIFY(verificou(novas()));
        planta();
        servico.Procura_Instalador_Novo(); // and the next wait may be cut short once more
        QVERIFY(verificou(novas()));
    }

    // Every name the service reads or writes in the shared folder, with
    // whatever another user may plant there: the check never waits or reads
    // without end, nothing outside the folder changes, and the log tells.
    // The settings file then reads as missing (the update goes on), an
    // installer or MD5 file that is no plain file ends the check with the
    // error and is neither run nor deleted, and a flag or log name gets a
    // file of the service's own.
    void arquivosPlantados_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<Plantio>("plantio");
        for (const char *nome : {"Solvan_ZA_update.INI", "Instala_Solvan_ZA.exe", "Instala_Solvan_ZA.exe.MD5",
                                 "UPDATE_OK.FLG", "SOLVAN_ZA_UPDATE_SERVICE_LOG.LOG"})
            for (const TipoDePlantio &tipo : TiposDePlantio)
                QTest::addRow("%s: %s", nome, tipo.nome) << QString::fromLatin1(nome) << tipo.plantio;
    }
    void arquivosPlantados() {
        QFETCH(QString, nome);
        QFETCH(Plantio, plantio);
        Maquina maquina(certificados());
        coloca(maquina, QStringLiteral("valido"));
        const QString caminho = maquina.cfg() + nome;
        QFile::remove(caminho);
        const Plantado plantado(plantio, caminho);
        QStringList log;
        {
            const Vigia vigia("an update check");
            log = maquina.verifica();
        }
        QVERIFY(plantado.foraIntacto());
        const bool ficaComErro = nome.startsWith(QLatin1String("Instala_"));
        QCOMPARE(QFile::exists(maquina.marca()), !ficaComErro);
        if (ficaComErro) {
            QVERIFY2(log.last().startsWith(QStringLiteral("Erro: \"%1\"").arg(caminho)),
                     qPrintable(log.last()));
            QVERIFY(Plataforma::existeEntrada(maquina.instalador()));
            QVERIFY(Plataforma::existeEntrada(maquina.arquivoMD5()));
        } else {
            QCOMPARE(log.last(), DeletaMD5);
            QVERIFY(log.contains(Sucesso));
            QCOMPARE(leArquivo(maquina.cfg() + QStringLiteral("UPDATE_OK.FLG")), QByteArray("xxx\r\n"));
        }
        // What is no file of ours is reported: a link, pipe or device under
        // any name, and a huge file the service would read (a huge flag or
        // log is a plain file it replaces or rotates as usual). A log planted in
        // the log's place is replaced by the service's own, which says so.
        const bool plano = plantio == Plantio::GrandeDemais;
        const auto relatado = [&](const QString &inicio) {
            return std::any_of(log.cbegin(), log.cend(),
                               [&](const QString &l) { return l.startsWith(inicio); });
        };
        if (nome.endsWith(QLatin1String(".LOG")))
            QCOMPARE(log.first().startsWith(QStringLiteral("Erro: havia ")), !plano);
        else
            QCOMPARE(relatado(QStringLiteral("Erro: \"%1\"").arg(caminho)),
                     !plano || !nome.endsWith(QLatin1String(".FLG")));
    }

    // One check at a time: while another holds the service's own folder
    // (another service process, or the installer of a check), a check does
    // nothing at all; once it is free, the next check runs.
    void umaVerificacaoDeCadaVez() {
        Maquina maquina(certificados());
        coloca(maquina, QStringLiteral("valido"));
        QVERIFY(QDir().mkpath(maquina.pastaPrivada()));
        QCOMPARE(::chmod(QFile::encodeName(maquina.pastaPrivada()).constData(), 0700), 0);
        const int outra =
            ::open(QFile::encodeName(maquina.pastaPrivada()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(outra >= 0);
        QCOMPARE(::flock(outra, LOCK_EX), 0);
        QCOMPARE(maquina.verifica(), (QStringList{Asteriscos, OutraVerificacao}));
        ::close(outra);
        QVERIFY(QFile::exists(maquina.instalador()));
        QVERIFY(!QFile::exists(maquina.marca()));
        QVERIFY(maquina.verifica().contains(Sucesso));
    }

    // An installer that has not ended after the time limit counts as a
    // failed update; it is left running (it still holds the check's lock)
    // and finishes on its own.
    void instaladorQueNaoTermina() {
        Maquina maquina(certificados());
        coloca(maquina, QStringLiteral("lento"));
        const QStringList log = maquina.verifica(AmbienteDoServico().maiorInstalador, 2000);
        const auto linha = std::find_if(log.cbegin(), log.cend(), [](const QString &l) {
            return l.startsWith(QStringLiteral("O instalador (processo "));
        });
        QVERIFY2(linha != log.cend(), qPrintable(log.join(u'\n')));
        QVERIFY(linha->endsWith(QStringLiteral(") não terminou em 2 segundos e continua executando")));
        QCOMPARE(log.mid(log.indexOf(*linha) + 1), (QStringList{Falhou, DeletaInstalador, DeletaMD5}));
        QVERIFY(QFile::exists(maquina.cfg() + QStringLiteral("UPDATE_FALHOU.FLG")));
        QVERIFY(!QFile::exists(maquina.cfg() + QStringLiteral("UPDATE_OK.FLG")));
        QVERIFY(!QFile::exists(maquina.marca()));
        QCOMPARE(maquina.verifica().mid(log.size()), (QStringList{Asteriscos, OutraVerificacao}));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(maquina.marca()), 20000);
    }

    // The trust file reached through a link is judged, and its relative
    // authority found, where the file really is: the authority lying
    // beside the link (another one) plays no part.
    void arquivoDeConfiancaPorLigacao() {
        Maquina maquina(certificados());
        const QString outra = maquina.raiz() + QStringLiteral("/outra");
        QVERIFY(QDir().mkpath(outra));
        QVERIFY(
            QFile::copy(certificados() + QStringLiteral("/outra_ca.pem"), outra + QStringLiteral("/ca.pem")));
        const QString ligacao = outra + QStringLiteral("/Solvan_ZA_Update_Service.conf");
        QVERIFY(QFile::link(maquina.arquivoDeConfianca(), ligacao));
        coloca(maquina, QStringLiteral("valido"));
        const QStringList log = maquina.verifica(AmbienteDoServico().maiorInstalador,
                                                 AmbienteDoServico().limiteDoInstaladorEmMs, ligacao);
        QVERIFY2(log.contains(AssinaturaValida), qPrintable(log.join(u'\n')));
        QVERIFY(log.contains(Sucesso));
    }

    // Why a trust file is refused, in the log's own language, ended by the
    // log's one full stop.
    void motivoDaRecusaEmPortugues() {
        Maquina maquina(certificados());
        QVERIFY(QFile::remove(maquina.arquivoDeConfianca()));
        coloca(maquina, QStringLiteral("valido"));
        const QStringList log = maquina.verifica();
        QCOMPARE(log.at(2), QStringLiteral("Arquivo de confiança recusado: \"%1\" não existe")
                                .arg(maquina.arquivoDeConfianca()));
        const QString linhas =
            QString::fromUtf8(leArquivo(maquina.cfg() + QStringLiteral("SOLVAN_ZA_UPDATE_SERVICE_LOG.LOG")));
        QVERIFY(linhas.contains(QStringLiteral(" não existe.\r\n")));
        QVERIFY(!linhas.contains(QStringLiteral("..\r\n")));
    }

    void flagSubstituiLigacao() {
        Maquina maquina(certificados());
        const QString alvo = maquina.raiz() + QStringLiteral("/alvo");
        gravaArquivo(alvo, "intocado");
        QVERIFY(QFile::link(alvo, maquina.cfg() + QStringLiteral("UPDATE_OK.FLG")));
        coloca(maquina, QStringLiteral("valido"));
        QCOMPARE(maquina.verifica().last(), DeletaMD5);
        QCOMPARE(leArquivo(alvo), QByteArray("intocado"));
        const QFileInfo flag(maquina.cfg() + QStringLiteral("UPDATE_OK.FLG"));
        QVERIFY(!flag.isSymLink());
        QCOMPARE(leArquivo(flag.filePath()), QByteArray("xxx\r\n"));
    }

    // The installer has run; a flag that cannot be written is an error that
    // leaves both files for the next check.
    void flagQueNaoPodeSerGravada() {
        Maquina maquina(certificados());
        QVERIFY(QDir().mkdir(maquina.cfg() + QStringLiteral("UPDATE_OK.FLG")));
        coloca(maquina, QStringLiteral("valido"));
        const QStringList log = maquina.verifica();
        QCOMPARE(log.at(log.size() - 2), Sucesso);
        QVERIFY2(log.last().startsWith(QStringLiteral("Erro: ")), qPrintable(log.last()));
        QVERIFY(QFile::exists(maquina.marca()));
        QVERIFY(QFile::exists(maquina.instalador()));
        QVERIFY(QFile::exists(maquina.arquivoMD5()));
    }

    // Only the administrator's trust file decides: one that others could
    // have written, or that names nothing usable, trusts no installer.
    void arquivoDeConfianca_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<int>("permissoes"); // of the trust file, octal
        QTest::addColumn<int>("autoridade"); // of the authority file, octal
        QTest::addColumn<bool>("recusado");  // refused as a whole
        QTest::addColumn<bool>("aceito");    // the valid installer runs
        const QByteArray padrao =
            "[Confianca]\nAutoridadeCertificadora=ca.pem\nNomes_de_Empresa_Aceitos=NORV TESTE\n";
        QTest::newRow("protegido") << padrao << 0644 << 0644 << false << true;
        QTest::newRow("gravavel por outros") << padrao << 0666 << 0644 << true << false;
        QTest::newRow("gravavel pelo grupo") << padrao << 0664 << 0644 << true << false;
        QTest::newRow("autoridade gravavel por outros") << padrao << 0644 << 0646 << true << false;
        QTest::newRow("sem autoridade") << QByteArray("[Confianca]\nNomes_de_Empresa_Aceitos=NORV TESTE\n")
                                        << 0644 << 0644 << true << false;
        QTest::newRow("sem nomes") << QByteArray("[Confianca]\nAutoridadeCertificadora=ca.pem\n") << 0644
                                   << 0644 << true << false;
        QTest::newRow("autoridade de outro")
            << QByteArray("[Confianca]\nAutoridadeCertificadora=outra_ca.pem\n"
                          "Nomes_de_Empresa_Aceitos=NORV TESTE\n")
            << 0644 << 0644 << false << false;
        QTest::newRow("assinante fixado") << padrao + "Assinante=sha256:" + QByteArray("%ASSINANTE%") + "\n"
                                          << 0644 << 0644 << false << true;
        QTest::newRow("outro assinante fixado") << padrao + "Assinante=sha256:" + QByteArray(64, 'a') + "\n"
                                                << 0644 << 0644 << false << false;
        QTest::newRow("assinante malformado") << padrao + "Assinante=qualquer coisa\n"
                                              << 0644 << 0644 << true << false;
    }
    void arquivoDeConfianca() {
        QFETCH(QByteArray, conteudo);
        QFETCH(int, permissoes);
        QFETCH(int, autoridade);
        QFETCH(bool, recusado);
        QFETCH(bool, aceito);
        Maquina maquina(certificados());
        const QString etc = QFileInfo(maquina.arquivoDeConfianca()).absolutePath();
        QFile::copy(certificados() + QStringLiteral("/outra_ca.pem"), etc + QStringLiteral("/outra_ca.pem"));
        const QByteArray der = derDoPem(leArquivo(certificados() + QStringLiteral("/assinante.pem")));
        QVERIFY(!der.isEmpty());
        conteudo.replace("%ASSINANTE%", QCryptographicHash::hash(der, QCryptographicHash::Sha256).toHex());
        maquina.defineConfianca(conteudo);
        QCOMPARE(::chmod(QFile::encodeName(maquina.arquivoDeConfianca()).constData(), mode_t(permissoes)), 0);
        QCOMPARE(::chmod(QFile::encodeName(etc + QStringLiteral("/ca.pem")).constData(), mode_t(autoridade)),
                 0);
        coloca(maquina, QStringLiteral("valido"));

        const QStringList log = maquina.verifica();
        QCOMPARE(log.at(2).startsWith(QStringLiteral("Arquivo de confiança recusado: ")), recusado);
        QCOMPARE(log.contains(AssinaturaValida), aceito);
        QCOMPARE(log.contains(SemAssinatura), !aceito);
        QCOMPARE(QFile::exists(maquina.marca()), aceito);
        QVERIFY(!QFile::exists(maquina.instalador()));
    }

    // SIGTERM (systemd stopping the service, perhaps at the installer's own
    // request) ends the service at once while its installer runs: the
    // installer goes on, in a session of its own, and keeps the check's
    // lock, so a check made meanwhile does nothing; the files stay for the
    // check after it.
    void sigtermDuranteOInstalador() {
        Maquina maquina(certificados());
        coloca(maquina, QStringLiteral("lento"));
        QProcess servico;
        iniciaOServico(servico, maquina);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(maquina.marca() + QStringLiteral(".inicio")), 60000);
        QElapsedTimer tempo;
        tempo.start();
        servico.terminate();
        QVERIFY(servico.waitForFinished(10000));
        QVERIFY(tempo.elapsed() < 3000);
        QCOMPARE(servico.exitStatus(), QProcess::NormalExit);
        QCOMPARE(servico.exitCode(), 0);
        QVERIFY(!QFile::exists(maquina.marca()));
        const QStringList log = textosDoLog(maquina.cfg());
        QVERIFY2(
            log.last().startsWith(QStringLiteral("O serviço foi encerrado enquanto o instalador (processo ")),
            qPrintable(log.last()));
        QVERIFY(QFile::exists(maquina.instalador()));
        QVERIFY(QFile::exists(maquina.arquivoMD5()));
        QCOMPARE(maquina.verifica().mid(log.size()), (QStringList{Asteriscos, OutraVerificacao}));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(maquina.marca()), 20000);
        QCOMPARE(linhasDaCarga(maquina).mid(0, 2),
                 (QStringList{QStringLiteral("/SILENT"), QStringLiteral("/NORESTART")}));
    }

    // The program as systemd runs it: the first check at start, then it
    // waits for the next one until SIGTERM ends it cleanly.
    void programaDoServico() {
        Maquina maquina(certificados());
        coloca(maquina, QStringLiteral("valido"));
        QProcess servico;
        iniciaOServico(servico, maquina);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(textosDoLog(maquina.cfg()).contains(DeletaMD5), 60000);
        QVERIFY(servico.state() == QProcess::Running);
        servico.terminate();
        QVERIFY(servico.waitForFinished(10000));
        QCOMPARE(servico.exitStatus(), QProcess::NormalExit);
        QCOMPARE(servico.exitCode(), 0);
        const QStringList log = textosDoLog(maquina.cfg());
        QCOMPARE(log.at(0), QString(51, QLatin1Char('-')));
        QCOMPARE(log.at(1),
                 QStringLiteral("iniciou procedure ServiceExecute, versão " SOLVAN_VERSAO_DO_PROJETO));
        QCOMPARE(log.at(2), Asteriscos);
        QVERIFY(log.contains(Sucesso));
        QVERIFY(QFile::exists(maquina.cfg() + QStringLiteral("UPDATE_OK.FLG")));
        QCOMPARE(linhasDaCarga(maquina).mid(0, 2),
                 (QStringList{QStringLiteral("/SILENT"), QStringLiteral("/NORESTART")}));
    }

    // A service that replaced its process by its new program while a stop
    // request came brings the request along, held back and pending: the new
    // program takes it once it can, after its first check, and ends cleanly
    // instead of running on deaf to stops.
    void pedidoDeTerminoQueVemDaSubstituicao() {
        Maquina maquina(certificados());
        QProcess servico;
        servico.setChildProcessModifier([] {
            sigset_t termino;
            sigemptyset(&termino);
            sigaddset(&termino, SIGTERM);
            ::sigprocmask(SIG_BLOCK, &termino, nullptr);
            ::raise(SIGTERM);
        });
        iniciaOServico(servico, maquina);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(servico.waitForFinished(30000));
        QCOMPARE(servico.exitStatus(), QProcess::NormalExit);
        QCOMPARE(servico.exitCode(), 0);
        QCOMPARE(textosDoLog(maquina.cfg()).mid(2), (QStringList{Asteriscos, Ligada, NaoExiste}));
    }

    // When the process is not replaced: a stop request came first (the
    // process is ending: no new program, no error), or the new program
    // cannot be run (why, for the log). Either way the process goes on with
    // the stop signals taken as before.
    void substituicaoQueNaoAcontece_data() {
        QTest::addColumn<bool>("terminoPedido");
        QTest::addColumn<QString>("programa");
        QTest::addColumn<bool>("comErro");
        QTest::newRow("termino pedido antes") << true << QStringLiteral("/bin/true") << false;
        QTest::newRow("programa ausente")
            << false << QStringLiteral("/nao/existe/Solvan_ZA_Update_Service") << true;
    }
    void substituicaoQueNaoAcontece() {
        QFETCH(bool, terminoPedido);
        QFETCH(QString, programa);
        QFETCH(bool, comErro);
        bool terminou = false;
        Plataforma::TerminoPorSinal termino([&terminou] { terminou = true; });
        if (terminoPedido)
            ::raise(SIGTERM);
        QString erro = QStringLiteral("?");
        QVERIFY(!Plataforma::substituiEsteProcesso(programa, {QStringLiteral("-SILENT")}, &erro));
        QCOMPARE(!erro.isEmpty(), comErro);
        sigset_t bloqueados;
        QCOMPARE(::pthread_sigmask(SIG_BLOCK, nullptr, &bloqueados), 0);
        QVERIFY(!sigismember(&bloqueados, SIGTERM));
        QVERIFY(!sigismember(&bloqueados, SIGINT));
        if (!terminoPedido) {
            QVERIFY(!Plataforma::terminoSolicitado());
            ::raise(SIGTERM);
        }
        QVERIFY(Plataforma::terminoSolicitado());
        QTRY_VERIFY(terminou);
    }

    // The package's postinst on a machine run by systemd (a stand-in): a
    // first installation starts the service; an upgrade restarts it, so
    // that its new program runs, unless the running service itself runs the
    // upgrade and waits for it (it names itself in the variable it sets for
    // its installer): a stop then would cut it short before it records the
    // outcome, and it goes on as the new program by itself. A variable that
    // names another process than the service's restarts it as any upgrade;
    // an installation into another root leaves systemd alone.
    void postinstDoPacote_data() {
        QTest::addColumn<QString>("anterior"); // the version upgraded from; empty: first installation
        QTest::addColumn<QString>("variavel"); // "servico": its process id; "outro": another one
        QTest::addColumn<bool>("outraRaiz");   // DPKG_ROOT set
        QTest::addColumn<QStringList>("chamadas");
        QTest::addColumn<bool>("reiniciado"); // the running service was stopped
        const QString unidade = QStringLiteral("Solvan_ZA_Update_Svc.service");
        const QStringList inicio{QStringLiteral("daemon-reload"), QStringLiteral("enable ") + unidade};
        const QString qualOPrincipal = QStringLiteral("show --property=MainPID --value ") + unidade;
        const QString reinicio = QStringLiteral("try-restart --no-block ") + unidade;
        const QString versao = QStringLiteral("1.4.12.308");
        QTest::newRow("primeira instalacao")
            << QString() << QString() << false
            << (inicio + QStringList{QStringLiteral("start --no-block ") + unidade}) << false;
        QTest::newRow("atualizacao pelo administrador")
            << versao << QString() << false << (inicio + QStringList{reinicio}) << true;
        QTest::newRow("atualizacao pelo servico em execucao")
            << versao << "servico" << false << (inicio + QStringList{qualOPrincipal}) << false;
        QTest::newRow("variavel de outro processo")
            << versao << "outro" << false << (inicio + QStringList{qualOPrincipal, reinicio}) << true;
        QTest::newRow("instalacao em outra raiz") << versao << "servico" << true << QStringList() << false;
    }
    void postinstDoPacote() {
        QFETCH(QString, anterior);
        QFETCH(QString, variavel);
        QFETCH(bool, outraRaiz);
        QFETCH(QStringList, chamadas);
        QFETCH(bool, reiniciado);
        if (!haSystemdDeTeste())
            QSKIP("the stand-in systemd needs root and mount namespaces");
        QTemporaryDir pasta;
        const QString systemd = pasta.filePath(QStringLiteral("systemd"));
        QVERIFY(QDir().mkpath(systemd));
        // The running service: a process that waits.
        QProcess servico;
        iniciaComoPrincipal(servico, systemd + QStringLiteral("/pid_principal"), QStringLiteral("sleep"),
                            {QStringLiteral("60")});
        if (QTest::currentTestFailed())
            return;
        const auto encerra = qScopeGuard([&servico] {
            servico.kill();
            servico.waitForFinished(10000);
        });

        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.remove(VariavelDoServicoQueInstala);
        if (variavel == QLatin1String("servico"))
            ambiente.insert(VariavelDoServicoQueInstala, QString::number(servico.processId()));
        else if (variavel == QLatin1String("outro"))
            ambiente.insert(VariavelDoServicoQueInstala, QString::number(QCoreApplication::applicationPid()));
        if (outraRaiz) {
            QVERIFY(QDir().mkpath(pasta.filePath(QStringLiteral("raiz"))));
            ambiente.insert(QStringLiteral("DPKG_ROOT"), pasta.filePath(QStringLiteral("raiz")));
        }
        QString saida;
        QVERIFY2(rodaPostinst(systemd, ambiente, anterior, saida), qPrintable(saida));

        QCOMPARE(chamadasAoSystemctl(systemd), chamadas);
        if (reiniciado)
            QVERIFY(servico.waitForFinished(10000));
        else
            QCOMPARE(servico.state(), QProcess::Running);
        // Said to the administrator (and to the service's journal) when the
        // service is left running.
        QCOMPARE(
            saida.contains(QStringLiteral("o serviço de atualização passa a executar a versão nova assim que "
                                          "registrar o resultado desta instalação")),
            chamadas.contains(
                QStringLiteral("show --property=MainPID --value Solvan_ZA_Update_Svc.service")) &&
                !reiniciado);
        // The shared folder was made where the test said, never on this machine,
        // and beside it the service's folder of verdicts, which only root writes.
        const QString varLib =
            outraRaiz ? pasta.filePath(QStringLiteral("raiz/var/lib")) : systemd + "/var_lib";
        QVERIFY(QFileInfo(varLib + QStringLiteral("/Norv_ZA")).isDir());
        const QFileInfo veredictos(varLib + QStringLiteral("/Norv_ZA_Veredictos"));
        QVERIFY(veredictos.isDir());
        QCOMPARE(veredictos.ownerId(), 0u);
        QCOMPARE(veredictos.permissions() & (QFile::WriteGroup | QFile::WriteOther | QFile::ReadOther),
                 QFile::ReadOther);
    }

    // The package's postinst where systemd does not run (a container, a
    // chroot): nothing asks systemctl, and the administrator reads that the
    // service was not started and how to start it.
    void postinstSemSystemd() {
        if (!haSystemdDeTeste())
            QSKIP("the stand-in systemd needs root and mount namespaces");
        QTemporaryDir pasta;
        const QString systemd = pasta.filePath(QStringLiteral("systemd"));
        QVERIFY(QDir().mkpath(systemd));
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.remove(VariavelDoServicoQueInstala);
        ambiente.remove(QStringLiteral("DPKG_ROOT"));
        ambiente.insert(QStringLiteral("SEM_SYSTEMD"), QStringLiteral("1"));
        QString saida;
        QVERIFY2(rodaPostinst(systemd, ambiente, QString(), saida), qPrintable(saida));
        QCOMPARE(chamadasAoSystemctl(systemd), QStringList());
        QVERIFY2(
            saida.contains(QStringLiteral(
                "o systemd não está em execução, e o serviço de atualização (Solvan_ZA_Update_Svc.service) "
                "não foi iniciado; nenhuma atualização é instalada até que ele rode. Com o systemd em "
                "execução: systemctl enable --now Solvan_ZA_Update_Svc.service")),
            qPrintable(saida));
        QVERIFY(QFileInfo(systemd + QStringLiteral("/var_lib/Norv_ZA")).isDir());
    }

    // An update the service runs on a machine with systemd (a stand-in): the
    // installer puts the service's new program in place and runs the
    // package's postinst, which finds the service waiting for it. This
    // service names itself to its installer: it is left running, records
    // the outcome once the installer has ended (UPDATE_OK.FLG), and then
    // goes on as the new program in the same process (the same service for
    // systemd), which takes a stop request as ever. A service of an older
    // version did not name itself, and the postinst restarted it: stopped
    // while it waited, it left no flag, and the installer alone went on to
    // its end.
    void atualizacaoDoProprioServico_data() {
        QTest::addColumn<bool>("seIdentifica");
        QTest::newRow("servico que se identifica") << true;
        QTest::newRow("servico anterior, que nao se identificava") << false;
    }
    void atualizacaoDoProprioServico() {
        QFETCH(bool, seIdentifica);
        if (!haSystemdDeTeste())
            QSKIP("the stand-in systemd needs root and mount namespaces");
        Maquina maquina(certificados());
        const QString programa =
            maquina.raiz() + QStringLiteral("/programas/Solvan ZA/Solvan_ZA_Update_Service");
        QVERIFY(QFile::copy(QStringLiteral(SOLVAN_EXECUTAVEL_DO_SERVICO), programa));
        // The service of the version the installer brings: this build's
        // program with that version stamped into it, as a package of that
        // version stamps it.
        const QString novo = maquina.raiz() + QStringLiteral("/Solvan_ZA_Update_Service.1.5.0.0");
        const QString bloco = maquina.raiz() + QStringLiteral("/bloco_de_versao.bin");
        QVERIFY(QFile::copy(QStringLiteral(SOLVAN_EXECUTAVEL_DO_SERVICO), novo));
        QCOMPARE(QProcess::execute(QStringLiteral(SOLVAN_GERADOR_DO_BLOCO_DE_VERSAO),
                                   {bloco, QStringLiteral("1.5.0.0"), QStringLiteral(SOLVAN_EMPRESA),
                                    QStringLiteral("Solvan ZA"), QStringLiteral("Solvan ZA Update Service"),
                                    QStringLiteral("Solvan_ZA_Update_Service")}),
                 0);
        QCOMPARE(QProcess::execute(
                     QStringLiteral(SOLVAN_OBJCOPY),
                     {QStringLiteral("--update-section"), QStringLiteral(".versioninfo=") + bloco, novo}),
                 0);
        const QString systemd = maquina.raiz() + QStringLiteral("/systemd");
        QVERIFY(QDir().mkpath(systemd));
        coloca(maquina, QStringLiteral("atualiza o servico"));

        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.remove(VariavelDoServicoQueInstala);
        ambiente.insert(QStringLiteral("STATE_DIRECTORY"), maquina.pastaPrivada());
        ambiente.insert(QStringLiteral("SOLVAN_TESTE_SERVICO"), programa);
        ambiente.insert(QStringLiteral("SOLVAN_TESTE_SERVICO_NOVO"), novo);
        ambiente.insert(QStringLiteral("SOLVAN_TESTE_SYSTEMD"),
                        dadoDeTeste(QStringLiteral("servico/systemd_de_teste.sh")));
        ambiente.insert(QStringLiteral("SOLVAN_TESTE_PASTA_DO_SYSTEMD"), systemd);
        ambiente.insert(QStringLiteral("SOLVAN_TESTE_POSTINST"), QStringLiteral(SOLVAN_POSTINST_DO_PACOTE));
        if (!seIdentifica)
            ambiente.insert(QStringLiteral("SOLVAN_TESTE_SERVICO_ANTERIOR"), QStringLiteral("1"));
        QProcess servico;
        servico.setProcessEnvironment(ambiente);
        servico.setProcessChannelMode(QProcess::MergedChannels);
        iniciaComoPrincipal(servico, systemd + QStringLiteral("/pid_principal"), programa,
                            {QStringLiteral("-CONFIANCA:") + maquina.arquivoDeConfianca()});
        if (QTest::currentTestFailed())
            return;
        const auto encerra = qScopeGuard([&servico] {
            servico.kill();
            servico.waitForFinished(10000);
        });
        const QString unidade = QStringLiteral("Solvan_ZA_Update_Svc.service");
        const QString inicio =
            QStringLiteral("iniciou procedure ServiceExecute, versão " SOLVAN_VERSAO_DO_PROJETO);
        const QStringList instalacao{QString(51, QLatin1Char('-')),
                                     inicio,
                                     Asteriscos,
                                     Ligada,
                                     AssinaturaValida,
                                     versoes(QStringLiteral("1.5.0.0"), QStringLiteral("1.4.12.308")),
                                     Valido,
                                     Existe};

        if (seIdentifica) {
            const QStringList esperado =
                instalacao +
                QStringList{codigo(0),
                            Sucesso,
                            DeletaInstalador,
                            DeletaMD5,
                            QStringLiteral("O programa do serviço foi atualizado; o serviço continua "
                                           "com o programa novo"),
                            QString(51, QLatin1Char('-')),
                            QStringLiteral("iniciou procedure ServiceExecute, versão 1.5.0.0"),
                            Asteriscos,
                            Ligada,
                            NaoExiste};
            QTRY_COMPARE_WITH_TIMEOUT(textosDoLog(maquina.cfg()), esperado, 90000);
            QCOMPARE(servico.state(), QProcess::Running);
            QCOMPARE(chamadasAoSystemctl(systemd),
                     (QStringList{QStringLiteral("daemon-reload"), QStringLiteral("enable ") + unidade,
                                  QStringLiteral("show --property=MainPID --value ") + unidade}));
            QCOMPARE(leArquivo(maquina.cfg() + QStringLiteral("UPDATE_OK.FLG")), QByteArray("xxx\r\n"));
            QVERIFY(QFile::exists(maquina.marca()));
            QVERIFY(!QFile::exists(maquina.instalador()));
            QVERIFY(!QFile::exists(maquina.arquivoMD5()));
            // The process, the one systemd knows, now runs the new file.
            QVERIFY(processoExecutaOArquivo(servico.processId(), programa));
            // What the installation said reached the service's output (its journal).
            QVERIFY(servico.readAll().contains("passa a executar a versão nova"));
            // The new program ends on a stop request as ever.
            servico.terminate();
            QVERIFY(servico.waitForFinished(10000));
        } else {
            QVERIFY(servico.waitForFinished(90000));
            const QStringList log = textosDoLog(maquina.cfg());
            QCOMPARE(log.mid(0, instalacao.size()), instalacao);
            QVERIFY2(log.size() == instalacao.size() + 1, qPrintable(log.join('\n')));
            QVERIFY2(log.last().startsWith(
                         QStringLiteral("O serviço foi encerrado enquanto o instalador (processo ")),
                     qPrintable(log.last()));
            QCOMPARE(chamadasAoSystemctl(systemd),
                     (QStringList{QStringLiteral("daemon-reload"), QStringLiteral("enable ") + unidade,
                                  QStringLiteral("try-restart --no-block ") + unidade}));
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(maquina.marca()), 20000);
            for (const char *nome : {"UPDATE_OK.FLG", "UPDATE_FALHOU.FLG"})
                QVERIFY(!QFile::exists(maquina.cfg() + QLatin1String(nome)));
            QVERIFY(QFile::exists(maquina.instalador()));
            QVERIFY(QFile::exists(maquina.arquivoMD5()));
        }
        QCOMPARE(servico.exitStatus(), QProcess::NormalExit);
        QCOMPARE(servico.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TstServico)
#include "tst_servico.moc"
