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
            InstanciaUnica segunda(trava);
            QCOMPARE(segunda.estado(), Estado::EmUso);
            QVERIFY(segunda.erro().isEmpty());
        }
        // The file stays; whoever comes next takes the lock on it.
        QVERIFY(QFile::exists(trava));
        InstanciaUnica terceira(trava);
        QCOMPARE(terceira.estado(), Estado::Obtida);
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
        QVERIFY(QFile::link(alvo, pasta.filePath("trava.lock")));
        InstanciaUnica trava(pasta.filePath("trava.lock"));
        QCOMPARE(trava.estado(), Estado::Indisponivel);
        QVERIFY(!QFile::exists(alvo));
    }
};

QTEST_GUILESS_MAIN(TstInstanciaUnica)
#include "tst_instanciaunica.moc"
