/*
 * Checks that MD5() returns a file's digest as upper-case hexadecimal and raises ErroDoSistema
 * when the file cannot be read. Fixed files cover known values, and a generated one is checked
 * against QCryptographicHash. The last test shows that a file locked by its writer is refused
 * until the lock goes.
 */
#include "Norv_RotinasGerais/Erros.h"
#include "Norv_RotinasGerais/ResumoMD5.h"
#include "comum/AmbienteDeTeste.h"

#include <QCryptographicHash>
#include <QtTest>

#include <sys/file.h>

class TstResumoMD5 : public QObject {
    Q_OBJECT

private slots:
    void arquivosConhecidos_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("resumo");
        QTest::newRow("frase conhecida") << "md5/raposa.txt"
                                         << "9E107D9D372BB6826BD81D3542A419D6";
        QTest::newRow("vazio") << "md5/vazio.txt"
                               << "D41D8CD98F00B204E9800998ECF8427E";
    }
    void arquivosConhecidos() {
        QFETCH(QString, arquivo);
        QFETCH(QString, resumo);
        QCOMPARE(MD5(dadoDeTeste(arquivo)), resumo);
    }

    // Larger than one read block, with a partial last block.
    void arquivoGrande() {
        QTemporaryDir pasta;
        QByteArray conteudo;
        // The added i / 256 shifts the pattern by one every 256 bytes, so it does not simply
        // repeat: i = 0 gives 0 and i = 256 gives 1793, whose low byte is 1.
        for (int i = 0; i < 300000; ++i)
            conteudo.append(char(i * 7 + i / 256));
        gravaArquivo(pasta.filePath(QStringLiteral("grande.bin")), conteudo);
        QCOMPARE(MD5(pasta.filePath(QStringLiteral("grande.bin"))),
                 QString::fromLatin1(
                     QCryptographicHash::hash(conteudo, QCryptographicHash::Md5).toHex().toUpper()));
    }

    void naoAbreLevantaErro_data() {
        QTest::addColumn<QString>("caminho");
        QTest::newRow("inexistente") << dadoDeTeste("md5/nao_existe.txt");
        // A directory exists but has no content to digest, so it must fail like a missing file.
        QTest::newRow("pasta") << dadoDeTeste("md5");
    }
    void naoAbreLevantaErro() {
        QFETCH(QString, caminho);
        try {
            MD5(caminho);
            QFAIL("no error raised");
        } catch (const ErroDoSistema &erro) {
            QVERIFY2(erro.mensagem().contains(caminho), qPrintable(erro.mensagem()));
        }
    }

    // A download still being written holds its exclusive lock.
    void arquivoSendoGravadoEhRecusado() {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("Instala_Solvan_ZA.exe"));
        gravaArquivo(caminho, "parte");
        QFile escritor(caminho);
        // Append keeps the text already written; WriteOnly alone would truncate it.
        QVERIFY(escritor.open(QIODevice::WriteOnly | QIODevice::Append));
        // flock() locks belong to the open file, not to the process, so this one also stops the
        // separate open made by MD5() below.
        QCOMPARE(::flock(escritor.handle(), LOCK_EX), 0);
        QVERIFY_THROWS_EXCEPTION(ErroDoSistema, MD5(caminho));
        escritor.close();
        QCOMPARE(MD5(caminho), QStringLiteral("4D2AA37ECDD52B899359C0FFBAA8402A"));
    }
};

QTEST_GUILESS_MAIN(TstResumoMD5)
#include "tst_resumomd5.moc"
