/*
 * Checks a lock file that admits one holder at a time, through the three states its object can
 * report: obtained, in use and unavailable. The constructor tries for the lock and the destructor
 * gives it up, so the inner blocks in the tests decide when it is free again. Paths lie in
 * temporary folders made per test, and the one state shared between tests is the process
 * environment, which one of them changes for a moment.
 */
#include "Plataforma/Sistema/InstanciaUnica.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Plataforma::InstanciaUnica;
using Estado = InstanciaUnica::Estado;

class TstInstanciaUnica : public QObject {
    Q_OBJECT

private slots:
    void umaDeCadaVez() {
        QTemporaryDir pasta;
        const QString trava = pasta.filePath("trava.lock");
        {
            InstanciaUnica primeira(trava);
            QCOMPARE(primeira.estado(), Estado::Obtida);
            // Refused even within the same process, while the first object lives. A held lock is
            // an ordinary outcome, so it carries no error text.
            InstanciaUnica segunda(trava);
            QCOMPARE(segunda.estado(), Estado::EmUso);
            QVERIFY(segunda.erro().isEmpty());
        }
        // The file stays; whoever comes next takes the lock on it.
        QVERIFY(QFile::exists(trava));
        InstanciaUnica terceira(trava);
        QCOMPARE(terceira.estado(), Estado::Obtida);
    }

    // The lock lives in a folder of the user's own, one per configuration
    // folder: another user of the shared folder can neither hold it nor
    // plant anything in its place, and two folders never share one.
    void travaDoUsuario() {
        QTemporaryDir tempo;
        QVERIFY(QFile::setPermissions(tempo.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner));
        const QByteArray anterior = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(tempo.path()));
        const QString primeira =
            InstanciaUnica::arquivoDoUsuario("Solvan_ZA", "Solvan_ZA_Unique_Mutex_Name", "/var/lib/Norv_ZA/");
        const QString outraPasta =
            InstanciaUnica::arquivoDoUsuario("Solvan_ZA", "Solvan_ZA_Unique_Mutex_Name", "/tmp/teste/");
        // Restored ahead of the checks: a failed QVERIFY returns at once and would leave the
        // temporary folder in the environment.
        qputenv("XDG_RUNTIME_DIR", anterior);
        QVERIFY(primeira.startsWith(tempo.path() + "/Solvan_ZA_Unique_Mutex_Name-"));
        QVERIFY(primeira.endsWith(".lock"));
        QVERIFY(primeira != outraPasta);
        {
            InstanciaUnica uma(primeira);
            QCOMPARE(uma.estado(), Estado::Obtida);
            // Both objects are temporaries, gone at the end of their statements; only "uma" holds
            // a lock throughout.
            QCOMPARE(InstanciaUnica(primeira).estado(), Estado::EmUso);
            QCOMPARE(InstanciaUnica(outraPasta).estado(), Estado::Obtida);
        }
        QCOMPARE(QFileInfo(primeira).permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
    }

    void semPasta() {
        QTemporaryDir pasta;
        InstanciaUnica trava(pasta.filePath("nao/existe.lock"));
        QCOMPARE(trava.estado(), Estado::Indisponivel);
        QVERIFY(!trava.erro().isEmpty());
    }

    void ligacaoNaoESeguida() {
        QTemporaryDir pasta;
        const QString alvo = pasta.filePath("alvo");
        QVERIFY(!QFile::exists(alvo));
        // The link dangles on purpose: an open that followed it and created the file would make
        // "alvo" appear, which the last check would catch.
        QVERIFY(QFile::link(alvo, pasta.filePath("trava.lock")));
        InstanciaUnica trava(pasta.filePath("trava.lock"));
        QCOMPARE(trava.estado(), Estado::Indisponivel);
        QVERIFY(!QFile::exists(alvo));
    }
};

QTEST_GUILESS_MAIN(TstInstanciaUnica)
#include "tst_instanciaunica.moc"
