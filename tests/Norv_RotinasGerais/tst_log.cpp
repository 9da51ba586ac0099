/*
 * Checks the log writer against real files: the format of a line, rotation by size, what happens
 * when something else holds the log's name, escaping, locking, permissions and concurrent threads.
 * Tests that compare exact text or rotated names pass a fixed moment to Grava_Linha_de_Log; the
 * others use Alimenta_Log, which takes the folder and the time by itself. A temporary settings
 * folder must therefore be alive while Alimenta_Log runs. The tests rely on POSIX calls and on a
 * file system that tells upper from lower case.
 */
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "comum/AmbienteDeTeste.h"

#include <QDir>
#include <QtTest>

#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

class TstLog : public QObject {
    Q_OBJECT

    const QDateTime momento{QDate(2026, 3, 9), QTime(14, 5, 7)};

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }

    // The time has colons here but dashes in the name of a rotated file. The writer adds the final
    // period, so callers pass the text without one.
    void linhaDoLog() {
        QCOMPARE(Linha_de_Log(momento, QStringLiteral("maria"), QStringLiteral("Falha ao copiar")),
                 QStringLiteral("2026-03-09-14:05:07-maria = Falha ao copiar."));
    }

    void alimentaLogAcrescentaLinhas() {
        PastaDeConfiguracoesTemporaria pasta;
        Alimenta_Log(QStringLiteral("Primeiro evento"));
        Alimenta_Log(QStringLiteral("Erro: acentuação"));
        const QList<QByteArray> linhas =
            leArquivo(pasta.arquivo(QStringLiteral("SOLVAN_LOG.LOG"))).split('\n');
        // Two lines ended by CR LF split at LF into three parts: each line keeps its CR, and the
        // last part is empty. A missing line end would change the count.
        QCOMPARE(linhas.size(), 3);
        QVERIFY(linhas.at(0).endsWith("-" + GetUserFromWindows().toUtf8() + " = Primeiro evento.\r"));
        QVERIFY(linhas.at(1).endsWith(" = Erro: acentuação.\r"));
        QVERIFY(linhas.at(2).isEmpty());
        // This call uses the current time, so only the shape of the stamp can be checked.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d-\\d\\d:\\d\\d:\\d\\d-"))
                    .match(QString::fromUtf8(linhas.at(0)))
                    .hasMatch());
    }

    void rotacao_data() {
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<bool>("rotaciona");
        // The size is measured before the new line is added. At 512127 bytes the line is still
        // appended, although the result passes the limit; at 512128 the log is rotated first.
        QTest::newRow("512.127 bytes") << 512127 << false;
        QTest::newRow("512.128 bytes") << 512128 << true;
    }
    void rotacao() {
        QFETCH(int, tamanho);
        QFETCH(bool, rotaciona);
        PastaDeConfiguracoesTemporaria pasta;
        const QByteArray antigo(tamanho, 'x');
        gravaArquivo(pasta.arquivo(QStringLiteral("SOLVAN_LOG.LOG")), antigo);
        QVERIFY(Grava_Linha_de_Log(pasta.caminho(), QStringLiteral("SOLVAN_LOG.LOG"),
                                   QStringLiteral("SOLVAN_LOG.OLD.LOG"), QStringLiteral("Novo"), momento));
        const QByteArray linha = "2026-03-09-14:05:07-" + GetUserFromWindows().toUtf8() + " = Novo.\r\n";
        const QString rotacionado = pasta.arquivo(QStringLiteral("2026-03-09-14-05-07-SOLVAN_LOG.OLD.LOG"));
        if (rotaciona) {
            // After a rotation the log holds the new line alone, and the old content is in the
            // copy, byte for byte.
            QCOMPARE(leArquivo(pasta.arquivo(QStringLiteral("SOLVAN_LOG.LOG"))), linha);
            QCOMPARE(leArquivo(rotacionado), antigo);
        } else {
            QCOMPARE(leArquivo(pasta.arquivo(QStringLiteral("SOLVAN_LOG.LOG"))), antigo + linha);
            QVERIFY(!QFile::exists(rotacionado));
        }
    }

    // A log far longer than any we write (a sparse file of 2 GiB planted in
    // the shared folder) rotates to a copy of its last 4 MiB only.
    void rotacaoDeLogDesmedido() {
        PastaDeConfiguracoesTemporaria pasta;
        const QString log = pasta.arquivo(QStringLiteral("SOLVAN_LOG.LOG"));
        {
            // The inner scope closes the file, and so flushes it, before the log is written.
            QFile arquivo(log);
            QVERIFY(arquivo.open(QIODevice::WriteOnly));
            // Three bytes short of 2 GiB, so that "fim" ends exactly at that size. The rest is a
            // hole that takes up almost no disk space.
            QVERIFY(arquivo.resize(qint64(2) * 1024 * 1024 * 1024 - 3));
            QVERIFY(arquivo.seek(arquivo.size()));
            QCOMPARE(arquivo.write("fim"), qint64(3));
        }
        QVERIFY(Grava_Linha_de_Log(pasta.caminho(), QStringLiteral("SOLVAN_LOG.LOG"),
                                   QStringLiteral("SOLVAN_LOG.OLD.LOG"), QStringLiteral("Novo"), momento));
        const QString rotacionado = pasta.arquivo(QStringLiteral("2026-03-09-14-05-07-SOLVAN_LOG.OLD.LOG"));
        QCOMPARE(QFileInfo(rotacionado).size(), qint64(4) * 1024 * 1024);
        // The end mark shows that the copy took the tail of the log and not its beginning.
        QVERIFY(leArquivo(rotacionado).endsWith("fim"));
        QVERIFY(leArquivo(log).endsWith(" = Novo.\r\n"));
        QVERIFY(QFileInfo(log).size() < 200);
    }

    // The rotated name has a resolution of one second, so two rotations can meet on the same name;
    // the newer copy wins. The 600000 bytes are above the rotation limit and far below 4 MiB, so
    // they are copied whole.
    void rotacaoSubstituiCopiaDeMesmoNome() {
        PastaDeConfiguracoesTemporaria pasta;
        const QString rotacionado = pasta.arquivo(QStringLiteral("2026-03-09-14-05-07-SVC.OLD.LOG"));
        gravaArquivo(rotacionado, "velho");
        gravaArquivo(pasta.arquivo(QStringLiteral("SVC.LOG")), QByteArray(600000, 'y'));
        QVERIFY(Grava_Linha_de_Log(pasta.caminho(), QStringLiteral("SVC.LOG"), QStringLiteral("SVC.OLD.LOG"),
                                   QStringLiteral("x"), momento));
        QCOMPARE(leArquivo(rotacionado).size(), 600000);
    }

    // The log is looked up without regard to case: an existing lower-case file is continued, and
    // no second one appears beside it.
    void logComOutraCaixaEhOMesmoArquivo() {
        PastaDeConfiguracoesTemporaria pasta;
        gravaArquivo(pasta.arquivo(QStringLiteral("solvan_log.log")), "antes\r\n");
        Alimenta_Log(QStringLiteral("depois"));
        QVERIFY(!QFile::exists(pasta.arquivo(QStringLiteral("SOLVAN_LOG.LOG"))));
        QVERIFY(leArquivo(pasta.arquivo(QStringLiteral("solvan_log.log"))).startsWith("antes\r\n"));
    }

    // What another user may plant under the log's name is never written
    // through: it is replaced by a log of our own, whose first line says
    // what was there, and the line is not lost.
    void substituiOQueNaoEhOLog_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("descricao");
        QTest::newRow("ligacao para um arquivo") << "ligacao"
                                                 << "uma ligação simbólica";
        QTest::newRow("ligacao quebrada") << "quebrada"
                                          << "uma ligação simbólica";
        QTest::newRow("pipe") << "pipe"
                              << "algo que não é um arquivo comum";
        // A hard link is another file's name too: the rotation would copy
        // and empty it.
        QTest::newRow("outro nome do mesmo arquivo") << "rigida"
                                                     << "um arquivo com outros nomes";
    }
    void substituiOQueNaoEhOLog() {
        QFETCH(QString, tipo);
        QFETCH(QString, descricao);
        PastaDeConfiguracoesTemporaria pasta;
        // Target of the broken link: a write that followed the link would create a file in this
        // folder, which must stay empty.
        QTemporaryDir fora;
        const QString alvo = pasta.arquivo(QStringLiteral("alvo"));
        // Exactly the size that triggers a rotation. Had the writer taken the target for the log,
        // it would have copied and emptied it, and the comparison below would notice.
        const QByteArray conteudo(512128, 'x');
        gravaArquivo(alvo, conteudo);
        const QString log = pasta.arquivo(QStringLiteral("SOLVAN_LOG.LOG"));
        const QByteArray nome = QFile::encodeName(log);
        // QFile::link makes a symbolic link on Unix, while ::link in the last branch makes a
        // second name for the same file. The type strings must match the rows above, since an
        // unknown one falls into that branch.
        if (tipo == QLatin1String("ligacao"))
            QVERIFY(QFile::link(alvo, log));
        else if (tipo == QLatin1String("quebrada"))
            QVERIFY(QFile::link(fora.filePath(QStringLiteral("nada")), log));
        else if (tipo == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(nome.constData(), 0664), 0);
        else
            QCOMPARE(::link(QFile::encodeName(alvo).constData(), nome.constData()), 0);
        QVERIFY(Grava_Linha_de_Log(pasta.caminho(), QStringLiteral("SOLVAN_LOG.LOG"),
                                   QStringLiteral("SOLVAN_LOG.OLD.LOG"), QStringLiteral("Novo"), momento));
        QCOMPARE(leArquivo(alvo), conteudo);
        QVERIFY(QDir(fora.path()).isEmpty());
        QVERIFY(QFileInfo(log).isFile() && !QFileInfo(log).isSymLink());
        const QString usuario = GetUserFromWindows();
        // Both lines carry the same moment and user, and the notice comes before the event that
        // led to it.
        QCOMPARE(QString::fromUtf8(leArquivo(log)),
                 QStringLiteral("2026-03-09-14:05:07-%1 = Erro: havia %2 com o nome do log \"%3\"; foi "
                                "substituído por um log novo.\r\n2026-03-09-14:05:07-%1 = Novo.\r\n")
                     .arg(usuario, descricao, log));
        // Hidden files are listed as well, so a leftover temporary file would show up. The listing
        // ignores case when sorting, which puts "alvo" first.
        QCOMPARE(QDir(pasta.caminho()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("alvo"), QStringLiteral("SOLVAN_LOG.LOG")}));
    }

    // A folder under the log's name cannot be replaced: the line goes to
    // the standard error stream instead of being lost in silence.
    void pastaComONomeDoLogVaiParaOErroPadrao() {
        PastaDeConfiguracoesTemporaria pasta;
        QVERIFY(QDir().mkdir(pasta.arquivo(QStringLiteral("SOLVAN_LOG.LOG"))));
        QTemporaryFile saida;
        QVERIFY(saida.open());
        // Sends what is already buffered to the real stream before the descriptor is swapped.
        std::fflush(stderr);
        const int anterior = ::dup(STDERR_FILENO);
        ::dup2(saida.handle(), STDERR_FILENO);
        // The result is kept and checked only after the stream is restored. A QVERIFY that failed
        // here would leave the function with the error stream still pointing at the temporary
        // file.
        const bool gravado = Grava_Linha_de_Log(pasta.caminho(), QStringLiteral("SOLVAN_LOG.LOG"),
                                                QStringLiteral("SOLVAN_LOG.OLD.LOG"),
                                                QStringLiteral("Evento perdido?"), momento);
        // Must come before the descriptor is put back, or buffered text would miss the file.
        std::fflush(stderr);
        ::dup2(anterior, STDERR_FILENO);
        ::close(anterior);
        QVERIFY(!gravado);
        const QString erro = QString::fromUtf8(leArquivo(saida.fileName()));
        // The message has to name the log that could not be written and carry the lost line
        // itself.
        QVERIFY2(erro.contains(pasta.arquivo(QStringLiteral("SOLVAN_LOG.LOG"))) &&
                     erro.contains(QStringLiteral("= Evento perdido?.")),
                 qPrintable(erro));
    }

    // No text written to the log can start a line of its own or hide what
    // follows it.
    void caracteresDeControleEscapados_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("escrito");
        QTest::newRow("quebras de linha") << "a\r\n2026-01-01-00:00:00-admin = forjada"
                                          << "a\\r\\n2026-01-01-00:00:00-admin = forjada";
        QTest::newRow("tabulacao e escape") << "x\ty\x1b[2J"
                                            << "x\\ty\\x1b[2J";
        // The explicit length of 4 is needed: without it the text would end at the embedded null.
        QTest::newRow("nulo e DEL") << QString::fromUtf8("a\0b\x7f", 4) << "a\\x00b\\x7f";
        QTest::newRow("C1") << QString(QChar(0x85)) << "\\x85";
        QTest::newRow("separador de linha") << QString(QChar(0x2028)) << "\\u2028";
        QTest::newRow("inversao de direcao") << QString(QChar(0x202E)) + "txt"
                                             << "\\u202etxt";
        QTest::newRow("acentos ficam") << "Atenção: ção"
                                       << "Atenção: ção";
    }
    void caracteresDeControleEscapados() {
        QFETCH(QString, texto);
        QFETCH(QString, escrito);
        QCOMPARE(Linha_de_Log(momento, QStringLiteral("maria"), texto),
                 QStringLiteral("2026-03-09-14:05:07-maria = ") + escrito + QLatin1Char('.'));
    }

    // Someone who holds the log's lock for good (any user of the group can)
    // delays a line by two seconds at most; it is still written.
    void travaPresaNaoPrendeOLog() {
        PastaDeConfiguracoesTemporaria pasta;
        const QString log = pasta.arquivo(QStringLiteral("SOLVAN_LOG.LOG"));
        gravaArquivo(log, "antes\r\n");
        // A flock belongs to the open file description, so this separate open competes with the
        // writer's own even within one process. Read access is enough to take the lock.
        const int outro = ::open(QFile::encodeName(log).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(outro >= 0);
        QCOMPARE(::flock(outro, LOCK_EX), 0);
        QElapsedTimer tempo;
        tempo.start();
        QVERIFY(Grava_Linha_de_Log(pasta.caminho(), QStringLiteral("SOLVAN_LOG.LOG"),
                                   QStringLiteral("SOLVAN_LOG.OLD.LOG"), QStringLiteral("Depois"), momento));
        // The limit is well above the two seconds of waiting, to leave room for a slow machine.
        QVERIFY(tempo.elapsed() < 5000);
        ::close(outro);
        QVERIFY(leArquivo(log).endsWith(" = Depois.\r\n"));
    }

    // The link sits under the name the rotation will use. It must be replaced by a regular file
    // holding the old log, while the file it points to keeps its content.
    void rotacaoNaoEscreveAtravesDeLink() {
        PastaDeConfiguracoesTemporaria pasta;
        QTemporaryDir fora;
        const QString alvo = fora.filePath(QStringLiteral("alvo"));
        gravaArquivo(alvo, "intacto");
        const QString rotacionado = pasta.arquivo(QStringLiteral("2026-03-09-14-05-07-SOLVAN_LOG.OLD.LOG"));
        QVERIFY(QFile::link(alvo, rotacionado));
        gravaArquivo(pasta.arquivo(QStringLiteral("SOLVAN_LOG.LOG")), QByteArray(512128, 'x'));
        QVERIFY(Grava_Linha_de_Log(pasta.caminho(), QStringLiteral("SOLVAN_LOG.LOG"),
                                   QStringLiteral("SOLVAN_LOG.OLD.LOG"), QStringLiteral("Novo"), momento));
        QCOMPARE(leArquivo(alvo), QByteArray("intacto"));
        QVERIFY(!QFileInfo(rotacionado).isSymLink());
        QCOMPARE(leArquivo(rotacionado).size(), 512128);
        QCOMPARE(QDir(pasta.caminho()).entryList(QDir::Files).size(), 2); // no temporary left behind
    }

    void logNovoFicaGravavelPeloGrupo() {
        PastaDeConfiguracoesTemporaria pasta;
        // With this mask a plain create with mode 0664 would give 0644, so the writer has to grant
        // the group's write permission in some other way. The mask belongs to the whole process
        // and is put back before any check can leave the function.
        const mode_t anterior = ::umask(022);
        Alimenta_Log(QStringLiteral("primeiro"));
        ::umask(anterior);
        struct stat estado {};
        QCOMPARE(
            ::stat(QFile::encodeName(pasta.arquivo(QStringLiteral("SOLVAN_LOG.LOG"))).constData(), &estado),
            0);
        QCOMPARE(estado.st_mode & 0777, mode_t(0664));
    }

    void pastaSemPermissaoPerdeOEventoEmSilencio() {
        // /proc takes no new files, not even from root, so the result does not depend on who runs
        // the tests. An empty folder name must fail as well.
        QVERIFY(!Grava_Linha_de_Log(QStringLiteral("/proc/"), QStringLiteral("SOLVAN_LOG.LOG"),
                                    QStringLiteral("SOLVAN_LOG.OLD.LOG"), QStringLiteral("perdido"),
                                    momento));
        QVERIFY(!Grava_Linha_de_Log(QString(), QStringLiteral("SOLVAN_LOG.LOG"),
                                    QStringLiteral("SOLVAN_LOG.OLD.LOG"), QStringLiteral("perdido"),
                                    momento));
    }

    void linhasDeVariasThreadsNaoSeMisturam() {
        PastaDeConfiguracoesTemporaria pasta;
        // Long lines make a torn or interleaved write easier to catch. The 800 lines still stay
        // below the rotation limit: at some 330 bytes each they add up to about 264000.
        const QString texto(300, QLatin1Char('z'));
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&] {
                for (int i = 0; i < 200; ++i)
                    Alimenta_Log(texto);
            });
        // The threads hold a reference to the local text, so they must end before the function
        // does.
        for (auto &thread : threads)
            thread.join();
        const QList<QByteArray> linhas =
            leArquivo(pasta.arquivo(QStringLiteral("SOLVAN_LOG.LOG"))).split('\n');
        // Four threads with 200 lines each make 800, plus the empty part after the last line end.
        QCOMPARE(linhas.size(), 801);
        for (int i = 0; i < 800; ++i)
            QVERIFY(linhas.at(i).endsWith(" = " + texto.toUtf8() + ".\r"));
    }

    void logDeTesteNaAreaDeTrabalho() {
        QTemporaryDir casa;
        const QByteArray antigoHome = qgetenv("HOME");
        const QByteArray antigoXdg = qgetenv("XDG_DESKTOP_DIR");
        // The desktop folder is found through the environment, so both variables point into a
        // temporary home while the line is written.
        qputenv("HOME", QFile::encodeName(casa.path()));
        qputenv("XDG_DESKTOP_DIR", QFile::encodeName(casa.path() + QStringLiteral("/Desktop")));
        QVERIFY(QDir(casa.path()).mkpath(QStringLiteral("Desktop")));
        Alimenta_Log_de_Teste(QStringLiteral("Rodada 1"));
        // Restored before the check, because a failing QVERIFY returns at once and would leave the
        // rest of the process with a home that is gone.
        qputenv("HOME", antigoHome);
        qputenv("XDG_DESKTOP_DIR", antigoXdg);
        QVERIFY(leArquivo(casa.path() + QStringLiteral("/Desktop/SOLVAN_TEST_LOG.LOG"))
                    .endsWith(" = Rodada 1.\r\n"));
    }
};

QTEST_GUILESS_MAIN(TstLog)
#include "tst_log.moc"
