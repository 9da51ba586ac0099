#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "comum/AmbienteDeTeste.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Plataforma;

namespace {

mode_t modo(const QString &caminho) {
    struct stat estado {};
    ::lstat(QFile::encodeName(caminho).constData(), &estado);
    return estado.st_mode & 07777;
}

void defineModo(const QString &caminho, mode_t novo) {
    QCOMPARE(::chmod(QFile::encodeName(caminho).constData(), novo), 0);
}

} // namespace

class TstArquivosSeguros : public QObject {
    Q_OBJECT

private slots:
    void entradasIncluemLigacoesQuebradas() {
        QTemporaryDir pasta;
        QVERIFY(
            QFile::link(pasta.filePath(QStringLiteral("nada")), pasta.filePath(QStringLiteral("quebrada"))));
        QVERIFY(existeEntrada(pasta.filePath(QStringLiteral("quebrada"))));
        QVERIFY(!existeEntrada(pasta.filePath(QStringLiteral("nada"))));
    }

    // Only a regular file is read or copied: a link, a pipe or a folder
    // planted under the name gives nothing, and never blocks.
    void soArquivosComuns_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<LeituraDeArquivo::Estado>("estado");
        QTest::newRow("ligacao") << "ligacao" << LeituraDeArquivo::Estado::Recusado;
        QTest::newRow("pipe") << "pipe" << LeituraDeArquivo::Estado::Recusado;
        QTest::newRow("pasta") << "pasta" << LeituraDeArquivo::Estado::Recusado;
        QTest::newRow("inexistente") << "inexistente" << LeituraDeArquivo::Estado::Ausente;
    }
    void soArquivosComuns() {
        QFETCH(QString, tipo);
        QFETCH(LeituraDeArquivo::Estado, estado);
        QTemporaryDir pasta;
        const QString alvo = pasta.filePath(QStringLiteral("alvo"));
        gravaArquivo(alvo, "segredo");
        const QString nome = pasta.filePath(QStringLiteral("nome"));
        if (tipo == QLatin1String("ligacao"))
            QVERIFY(QFile::link(alvo, nome));
        else if (tipo == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(nome).constData(), 0600), 0);
        else if (tipo == QLatin1String("pasta"))
            QVERIFY(QDir().mkdir(nome));
        const LeituraDeArquivo leitura = leSemSeguirLigacoes(nome);
        QCOMPARE(leitura.estado, estado);
        QVERIFY(leitura.bytes.isEmpty());
        QCOMPARE(leitura.erro.isEmpty(), estado == LeituraDeArquivo::Estado::Ausente);
        const QString copia = pasta.filePath(QStringLiteral("copia"));
        QCOMPARE(copiaSemSeguirLigacoes(nome, copia), ResultadoDaCopia::Falhou);
        QVERIFY(!existeEntrada(copia));
    }

    void copiaPrivada() {
        QTemporaryDir pasta;
        const QString origem = pasta.filePath(QStringLiteral("origem"));
        QByteArray dados(300000, '\0');
        for (int i = 0; i < dados.size(); ++i)
            dados[i] = char(i * 7);
        gravaArquivo(origem, dados);
        const QString copia = pasta.filePath(QStringLiteral("copia"));
        QCOMPARE(copiaSemSeguirLigacoes(origem, copia), ResultadoDaCopia::Copiado);
        QCOMPARE(leArquivo(copia), dados);
        QCOMPARE(modo(copia), mode_t(0600));
        // The copy is made fresh, never over something already there.
        QCOMPARE(copiaSemSeguirLigacoes(origem, copia), ResultadoDaCopia::Falhou);
    }

    void copiaEsperaOEscritor() {
        QTemporaryDir pasta;
        const QString origem = pasta.filePath(QStringLiteral("origem"));
        gravaArquivo(origem, "metade");
        const int escritor = ::open(QFile::encodeName(origem).constData(), O_RDWR | O_CLOEXEC);
        QCOMPARE(::flock(escritor, LOCK_EX), 0);
        QString erro;
        QCOMPARE(copiaSemSeguirLigacoes(origem, pasta.filePath(QStringLiteral("copia")), &erro),
                 ResultadoDaCopia::EmUso);
        QVERIFY(erro.contains(QStringLiteral("está sendo gravado por outro processo")));
        ::close(escritor);
        QCOMPARE(copiaSemSeguirLigacoes(origem, pasta.filePath(QStringLiteral("copia")), &erro),
                 ResultadoDaCopia::Copiado);
    }

    void gravacaoSubstituiLigacao() {
        QTemporaryDir pasta;
        const QString alvo = pasta.filePath(QStringLiteral("alvo"));
        gravaArquivo(alvo, "intocado");
        const QString nome = pasta.filePath(QStringLiteral("FLAG"));
        QVERIFY(QFile::link(alvo, nome));
        QVERIFY(gravaSemSeguirLigacoes(nome, "novo", 0664));
        QCOMPARE(leArquivo(alvo), QByteArray("intocado"));
        QVERIFY(!QFileInfo(nome).isSymLink());
        QCOMPARE(leArquivo(nome), QByteArray("novo"));
        QCOMPARE(modo(nome), mode_t(0664));
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files).size(), 2); // no temporary left
    }

    void pastaPrivada() {
        QTemporaryDir raiz;
        const QString base = raiz.filePath(QStringLiteral("estado"));
        const QString primeira = criaPastaPrivada(base, QStringLiteral("v-"));
        QVERIFY(!primeira.isEmpty());
        QCOMPARE(modo(base), mode_t(0700));
        QCOMPARE(modo(primeira), mode_t(0700));
        QVERIFY(QFileInfo(primeira).fileName().startsWith(QStringLiteral("v-")));
        QVERIFY(criaPastaPrivada(base, QStringLiteral("v-")) != primeira);
        // An existing base of ours that others could enter is closed to them.
        defineModo(base, 0755);
        QVERIFY(!criaPastaPrivada(base, QStringLiteral("v-")).isEmpty());
        QCOMPARE(modo(base), mode_t(0700));
    }

    void pastaPrivadaNuncaPorLigacao() {
        QTemporaryDir raiz;
        const QString outra = raiz.filePath(QStringLiteral("outra"));
        QVERIFY(QDir().mkdir(outra));
        const QString base = raiz.filePath(QStringLiteral("estado"));
        QVERIFY(QFile::link(outra, base));
        QString erro;
        QVERIFY(criaPastaPrivada(base, QStringLiteral("v-"), &erro).isEmpty());
        QVERIFY(!erro.isEmpty());
        QVERIFY(QDir(outra).isEmpty());
    }

    void arquivoProtegido_data() {
        QTest::addColumn<int>("arquivo");
        QTest::addColumn<int>("pasta");
        QTest::addColumn<bool>("protegido");
        QTest::newRow("0644 em 0755") << 0644 << 0755 << true;
        QTest::newRow("0600 em 0700") << 0600 << 0700 << true;
        QTest::newRow("gravavel pelo grupo") << 0664 << 0755 << false;
        QTest::newRow("gravavel por outros") << 0646 << 0755 << false;
        QTest::newRow("pasta gravavel pelo grupo") << 0644 << 0775 << false;
        QTest::newRow("pasta gravavel por todos") << 0644 << 01777 << false;
    }
    void arquivoProtegido() {
        QFETCH(int, arquivo);
        QFETCH(int, pasta);
        QFETCH(bool, protegido);
        QTemporaryDir raiz;
        const QString etc = raiz.filePath(QStringLiteral("etc"));
        QVERIFY(QDir().mkdir(etc));
        const QString conf = etc + QStringLiteral("/servico.conf");
        gravaArquivo(conf, "[Confianca]\n");
        defineModo(conf, mode_t(arquivo));
        defineModo(etc, mode_t(pasta));
        QString motivo;
        QCOMPARE(Plataforma::arquivoProtegido(conf, &motivo), protegido);
        QCOMPARE(motivo.isEmpty(), protegido);
        // Through a link the file it leads to is judged.
        const QString ligacao = raiz.filePath(QStringLiteral("ligacao.conf"));
        QVERIFY(QFile::link(conf, ligacao));
        QCOMPARE(Plataforma::arquivoProtegido(ligacao), protegido);
        defineModo(etc, 0700);
    }

    void arquivoInexistenteNaoEhProtegido() {
        QTemporaryDir raiz;
        QVERIFY(!Plataforma::arquivoProtegido(raiz.filePath(QStringLiteral("nada.conf"))));
        QVERIFY(!Plataforma::arquivoProtegido(raiz.path()));
    }
};

QTEST_GUILESS_MAIN(TstArquivosSeguros)
#include "tst_arquivosseguros.moc"
