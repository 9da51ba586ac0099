/*
 * Follows a refused installer through the real programs: a script builds the installers, the
 * client's update thread downloads one, and the service's executable checks it in a process of its
 * own. The verdict the service leaves is then read back by the automatic check and by the manual
 * one. The steps of the test depend on one another, because the download count, the verdict and
 * the files in the machine's folder carry over from each to the next. The list of refusals already
 * announced and the status bar text are process-wide, so they are reset at the start of each row.
 */
#include "Configuracoes/AcompanhamentoDaInstalacao.h"
#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Configuracoes/ThreadDeAtualizacao.h"
#include "Configuracoes/ui/JanelaDeAtualizacoes.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/TransferenciaHttp.h"
#include "Norv_RotinasGerais/VeredictosDoServico.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/MaquinaDoServico.h"
#include "comum/RespostasDeDialogos.h"
#include "comum/ServidorHttpDeTeste.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

// The update service's refusals as the update client keeps them: the
// automatic check downloads an installer from a loopback server, the
// service's program checks it and refuses it for its signature, its
// company or its version; then neither the automatic check nor the manual
// one offers or downloads that installer again, the status bar says once
// why, and the manual check says why instead of asking. Another installer
// published is downloaded.
class TstRecusaDaAtualizacao : public QObject {
    Q_OBJECT

    QTemporaryDir fixtures_;
    // Content of each generated installer under its row name, which is also the base name of its
    // file. Tests publish these bytes, compute digests from them and compare downloads with them.
    QHash<QString, QByteArray> instaladores_;

    // Used on both sides: gera signs with the files in this folder, and MaquinaDoServico receives
    // the same folder, so the signatures can be checked against it.
    QString certificados() const { return fixtures_.filePath(QStringLiteral("certificados")); }

    // Runs the installer script and keeps the resulting bytes. The certificates and carga.sh must
    // already exist. A failure returns from this helper only, but it is recorded against
    // initTestCase, and QtTest then skips the test functions.
    void gera(const QString &nome, const QString &versao, const QString &empresa, bool assinado = true) {
        const QString saida = fixtures_.filePath(nome + QStringLiteral(".exe"));
        QStringList argumentos{QStringLiteral("instalador"), saida, versao, empresa,
                               fixtures_.filePath(QStringLiteral("carga.sh"))};
        // The certificate and its key are optional trailing arguments; without them the script
        // produces an unsigned installer.
        if (assinado)
            argumentos << certificados() + QStringLiteral("/assinante.pem")
                       << certificados() + QStringLiteral("/assinante.key");
        QVERIFY2(geraComOScriptDeInstaladores(argumentos), qPrintable(nome));
        instaladores_.insert(nome, leArquivo(saida));
    }

    // Counts installer requests since the server started. It is a running total, so the test
    // expects 1, 1, 1 and finally 2. Requests for the ".exe.MD5" file do not match the suffix and
    // are not counted.
    static int pedidosDoInstalador(const ServidorHttpDeTeste &servidor) {
        int n = 0;
        for (const auto &pedido : servidor.requisicoes())
            n += pedido.caminho.endsWith(".exe") ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        Norv_Testes::Define_Tempos_Limite_de_Acesso_Remoto(2000, 1);
        QVERIFY(fixtures_.isValid());
        // This has to come before the calls to gera, which take the signer's certificate and key
        // from this folder.
        QVERIFY(geraComOScriptDeInstaladores({QStringLiteral("certificados"), certificados()}));
        // The payload does nothing but succeed, so running it would not change the computer under
        // test.
        gravaArquivo(fixtures_.filePath(QStringLiteral("carga.sh")), "#!/bin/sh\nexit 0\n");
        const QString norv = QStringLiteral("Norv Teste");
        // Each bad installer has a single defect, so the reason for its refusal is certain. The
        // unsigned one has the right company and a newer version, the second is signed and newer,
        // and the third is signed by the right company but has the installed version.
        gera(QStringLiteral("sem assinatura"), QStringLiteral("1.5.0.0"), norv, false);
        gera(QStringLiteral("empresa errada"), QStringLiteral("1.5.0.0"), QStringLiteral("Outra Empresa"));
        gera(QStringLiteral("mesma versao"), QStringLiteral("1.4.12.308"), norv);
        gera(QStringLiteral("valido"), QStringLiteral("1.5.0.0"), norv);
    }

    // The same refusal is worded three times: in the service's log, in full for the dialog, and
    // shortened for the status bar, where for example the two version numbers are dropped.
    void recusadoNaoEhOferecidoNemBaixado_data() {
        QTest::addColumn<QString>("instalador");
        QTest::addColumn<QString>("linhaDaRecusa"); // in the service's log
        QTest::addColumn<QString>("motivo");        // in the user's words
        QTest::addColumn<QString>("resumo");        // in the status bar
        QTest::newRow("assinatura")
            << "sem assinatura"
            << "Instalador_eh_Valido_e_Mais_Novo: Result = False; Não possui assinatura válida"
            << "o instalador não tem uma assinatura digital válida da autoridade certificadora em que este "
               "computador confia"
            << "o instalador não tem uma assinatura digital válida";
        QTest::newRow("empresa") << "empresa errada"
                                 << "Instalador_eh_Valido_e_Mais_Novo: Result = False; CompanyName inválido"
                                 << "o instalador não é de uma empresa aceita por este computador"
                                 << "o instalador não é de uma empresa aceita";
        // The log is searched as a list of lines, so the text has to match a whole line. For this
        // refusal the line ends after "False", with no reason added.
        QTest::newRow("versao") << "mesma versao"
                                << "Instalador_eh_Valido_e_Mais_Novo: Result = False"
                                << "o instalador (versão 1.4.12.308) não é mais novo que o Solvan instalado "
                                   "(versão 1.4.12.308)"
                                << "o instalador não é mais novo que o Solvan instalado";
    }
    void recusadoNaoEhOferecidoNemBaixado() {
        QFETCH(QString, instalador);
        QFETCH(QString, linhaDaRecusa);
        QFETCH(QString, motivo);
        QFETCH(QString, resumo);
        // Notices are given once per refusal and remembered for the process. Without this reset
        // the count of notices below would depend on what ran earlier.
        Thread_Atualiza_Solvan::Esquece_Recusas_Avisadas();
        Texto_da_StatusBar.clear();
        MaquinaDoServico maquina(certificados());
        ServidorHttpDeTeste servidor;
        servidor.publicaAtualizacao("1.5.0.0\r\n", instaladores_.value(instalador));
        ConfiguracoesDaAtualizacao configuracoes;
        configuracoes.AtivarAtualizacoesAutomaticas_do_Aplicativo = QStringLiteral("true");
        configuracoes.enderecoDoFabricante = servidor.url(QStringLiteral("/downloads/"));
        // Equal to the version of "mesma versao", so that installer is not newer than what is in
        // use.
        configuracoes.versaoAtual = QStringLiteral("1.4.12.308");
        configuracoes.administrador = true;
        configuracoes.limites.prazoDeArquivoPequenoEmMs = configuracoes.limites.prazoDoInstaladorEmMs = 5000;

        // Downloaded, then checked by the service's program at its start.
        Thread_Atualiza_Solvan(configuracoes).Execute();
        // The starting point for the later counts: exactly one download, with the installer
        // waiting where the service looks for it.
        QCOMPARE(pedidosDoInstalador(servidor), 1);
        QVERIFY(QFile::exists(maquina.instalador()));
        {
            // The process is declared before the guard, so the guard runs first and stops a
            // process that still exists. The block ends the service before its verdict is read and
            // before the client runs again.
            QProcess servico;
            maquina.iniciaOServico(servico, QStringLiteral(SOLVAN_EXECUTAVEL_DO_SERVICO));
            QVERIFY(servico.waitForStarted());
            const auto para = qScopeGuard([&servico] {
                servico.terminate();
                servico.waitForFinished(30000);
            });
            // The service works on its own schedule, so the test waits for the line about deleting
            // the MD5 file, which it takes as the end of the check. Stopping the service sooner
            // could leave the installer in place or the verdict unwritten.
            QTRY_VERIFY_WITH_TIMEOUT(
                maquina.logDoServico().contains(QStringLiteral("Deleta o arquivo hash MD5")), 60000);
        }
        QVERIFY2(maquina.logDoServico().contains(linhaDaRecusa),
                 qPrintable(maquina.logDoServico().join('\n')));
        const std::optional<RecusaDaAtualizacao> recusa = Le_Veredictos_do_Servico().recusaDoInstalador(
            QString::fromLatin1(resumoMd5(instaladores_.value(instalador))));
        // Checked before use, since the lines below dereference the optional.
        QVERIFY(recusa);
        QCOMPARE(recusa->motivoEmPalavras(), motivo);

        // The automatic check, now and five hours later: nothing downloaded,
        // and the bar says why, once.
        QSignalSpy avisos(&AvisosDaAtualizacao::instancia(), &AvisosDaAtualizacao::avisoNaStatusBar);
        // Execute is called directly and not through a started thread, so each check has finished
        // when the next line runs. The first run gives the notice and the second must stay quiet
        // about the same refusal.
        Thread_Atualiza_Solvan(configuracoes).Execute();
        Thread_Atualiza_Solvan(configuracoes).Execute();
        QCOMPARE(avisos.size(), 1);
        QCOMPARE(
            Texto_da_StatusBar,
            QStringLiteral("A versão 1.5.0.0 foi recusada pelo serviço de atualização: %1.").arg(resumo));
        // Still the single download from the beginning, although the version file keeps announcing
        // a newer version.
        QCOMPARE(pedidosDoInstalador(servidor), 1);
        QVERIFY(!QFile::exists(maquina.instalador()));

        // The manual check says why instead of asking.
        {
            RespostasDeDialogos dialogos;
            // Yes is queued on purpose: if the check asked its question after all, the answer
            // would start a download, and the count below would become 2.
            dialogos.responde(mrYes);
            TForm_Janela_de_Atualizacoes janela;
            janela.esperaEntreEtapasEmMs = 0;
            janela.servicoEmExecucao = [] {
                return true;
            };
            QVERIFY(!janela.Atualiza_Aplicativo_Manualmente(configuracoes));
            // A single message is expected, built from the same verdict the service left, so the
            // dialog and the record cannot disagree.
            QCOMPARE(dialogos.mensagens(),
                     QStringList{Mensagem_de_Recusa_da_Atualizacao(QStringLiteral("1.5.0.0"), *recusa)});
        }
        QCOMPARE(pedidosDoInstalador(servidor), 1);
        QVERIFY(!QFile::exists(maquina.instalador()));

        // Another installer published is downloaded.
        servidor.publicaAtualizacao("1.5.0.0\r\n", instaladores_.value(QStringLiteral("valido")));
        // The version number has not changed, only the bytes. The new digest has no verdict
        // against it, so the check downloads again and the count goes from 1 to 2.
        Thread_Atualiza_Solvan(configuracoes).Execute();
        QCOMPARE(pedidosDoInstalador(servidor), 2);
        QCOMPARE(leArquivo(maquina.instalador()), instaladores_.value(QStringLiteral("valido")));
        // The ordinary notice has to replace the refusal text that the earlier checks left in the
        // bar.
        QCOMPARE(Texto_da_StatusBar, Aviso_de_Atualizacao_Disponivel);
    }
};

QTEST_MAIN(TstRecusaDaAtualizacao)
#include "tst_recusadaatualizacao.moc"
