/*
 * Checks how a program file's version is read and how its four numbers are put into a printf-like
 * format. Reading is tried by path and through an already opened QFile, on Windows and ELF
 * samples, on the project's own built programs and on files with no version, which must give an
 * empty string. Formatting is tested apart from any file, with fixed numbers, so a failure there
 * cannot come from the reading.
 */
#include "Norv_RotinasGerais/VersaoDoArquivo.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"

#include <QtTest>

#include <sys/stat.h>

class TstVersaoDoArquivo : public QObject {
    Q_OBJECT

    const QString formato = QStringLiteral("%d.%d.%d.%d");

private slots:
    void versaoDoArquivo_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("esperado");
        // The SOLVAN_ macros must expand to string literals, since QStringLiteral takes nothing
        // else. The built programs are compared with the project's version, so these rows keep
        // passing when it is raised.
        const QString projeto = QStringLiteral(SOLVAN_VERSAO_DO_PROJETO);
        QTest::newRow("instalador do Windows") << dadoDeTeste("versao/pe_com_versao.exe") << "1.4.12.308";
        QTest::newRow("sem tabela de traducao") << dadoDeTeste("versao/pe_sem_traducao.exe") << "3.2.1.0";
        QTest::newRow("sem recurso de versao") << dadoDeTeste("versao/pe_sem_versao.exe") << "";
        QTest::newRow("sem recursos") << dadoDeTeste("versao/pe_sem_recursos.exe") << "";
        QTest::newRow("secao de versao ELF") << dadoDeTeste("versao/elf64_com_versao") << "1.4.12.308";
        QTest::newRow("arquivo de texto") << dadoDeTeste("versao/gera_fixtures.sh") << "";
        QTest::newRow("inexistente") << dadoDeTeste("versao/nao_existe.exe") << "";
        QTest::newRow("programa construido") << QStringLiteral(SOLVAN_EXECUTAVEL_PRINCIPAL) << projeto;
        QTest::newRow("servico construido") << QStringLiteral(SOLVAN_EXECUTAVEL_DO_SERVICO) << projeto;
        // An empty path stands for the running test program, which must therefore carry the
        // project's version too.
        QTest::newRow("o proprio executavel") << QString() << projeto;
    }
    void versaoDoArquivo() {
        QFETCH(QString, arquivo);
        QFETCH(QString, esperado);
        QCOMPARE(Sto_GetFmtFileVersion(arquivo, formato), esperado);
        // The same from the file opened (as a file of the shared folder is).
        QFile aberto(arquivo.isEmpty() ? QStringLiteral("/proc/self/exe") : arquivo);
        // The missing file cannot be opened, so that row ends with the check by path; the other
        // rows must give the same answer both ways.
        if (aberto.open(QIODevice::ReadOnly))
            QCOMPARE(Sto_GetFmtFileVersion(aberto, formato), esperado);
    }

    // A pipe under the name holds no version: it is never waited on (no
    // one ever writes into it here).
    void pipeNaoBloqueia() {
        QTemporaryDir pasta;
        const QString cano = pasta.filePath(QStringLiteral("Instala_Solvan_ZA.exe"));
        // Opening a pipe for reading normally blocks until a writer appears. A failed mkfifo stops
        // the test here, before an ordinary missing file could give the same empty result.
        QCOMPARE(::mkfifo(QFile::encodeName(cano).constData(), 0600), 0);
        // Declared before the read so that it is alive while the call runs.
        const Vigia vigia("the version of a pipe");
        QCOMPARE(Sto_GetFmtFileVersion(cano, formato), QString());
    }

    void formatos_data() {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("quatro numeros") << "%d.%d.%d.%d"
                                        << "1.4.12.308";
        QTest::newRow("dois numeros") << "%d.%d"
                                      << "1.4";
        // Each conversion takes the next number: 12 becomes C with %X, and 308 is 134 in
        // hexadecimal (256 + 52).
        QTest::newRow("sem sinal e hexadecimal") << "%u-%x-%X-%x"
                                                 << "1-4-C-134";
        // Precision pads with zeros, where the width in the next row pads with blanks, on the
        // right when there is a minus sign.
        QTest::newRow("precisao") << "%.3d.%.2d"
                                  << "001.04";
        QTest::newRow("largura") << "[%4d][%-4d]"
                                 << "[   1][4   ]";
        // The doubled percent gives one percent sign and uses up no number, so the %d after it
        // still receives the first one, 1.
        QTest::newRow("porcento literal") << "%%d %d"
                                          << "%d 1";
        // There are four numbers only; a fifth conversion stays in the text as written.
        QTest::newRow("quinta conversao") << "%d.%d.%d.%d.%d"
                                          << "1.4.12.308.%d";
        // An unknown conversion is copied unchanged and takes no number, so %d still prints 1 and
        // not 4.
        QTest::newRow("conversao desconhecida") << "%s %d"
                                                << "%s 1";
        QTest::newRow("porcento no fim") << "v%d%"
                                         << "v1%";
        QTest::newRow("sem conversoes") << "versao"
                                        << "versao";
    }
    void formatos() {
        // This local variable hides the class member of the same name, which the other tests use
        // as their fixed format.
        QFETCH(QString, formato);
        QFETCH(QString, esperado);
        QCOMPARE(Formata_Numeros_de_Versao(formato, {1, 4, 12, 308}), esperado);
    }

    void numerosSemSinal() {
        // 65535 and 32768 have the top bit of a 16-bit word set: read as signed they would print
        // as -1 and -32768.
        QCOMPARE(Formata_Numeros_de_Versao(formato, {65535, 0, 32768, 1}), QStringLiteral("65535.0.32768.1"));
    }
};

QTEST_GUILESS_MAIN(TstVersaoDoArquivo)
#include "tst_versaodoarquivo.moc"
