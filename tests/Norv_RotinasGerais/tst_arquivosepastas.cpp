/*
 * Exercises file and folder routines on a real file system: deleting, copying, searching by mask
 * and listing sub-folders, plus mask matching and a bit test that need no disk. The usual path is
 * that criaArvore plants a tree in a QTemporaryDir, the routine runs, and conteudo reads the tree
 * back as one sorted list, so that extra entries fail a test as surely as lost ones. A planted
 * file holds its own relative path, which later tells where a copy came from. A slot ending in
 * _data supplies the rows for the slot it is named after.
 */
#include "Norv_RotinasGerais/ArquivosEPastas.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"

#include <QElapsedTimer>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes the entries under `raiz`: "x/" a folder, anything else a file whose
// content is its own path.
void criaArvore(const QString &raiz, const QStringList &entradas) {
    // QVERIFY leaves through a bare return, so this helper has to return void. An empty list
    // creates nothing, not even `raiz`.
    for (const QString &entrada : entradas) {
        if (entrada.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(raiz + QLatin1Char('/') + entrada));
        } else {
            // The parent is made first, so a nested entry such as "sub/Outra.RTF" needs no
            // separate "sub/" in the list.
            QVERIFY(QDir().mkpath(QFileInfo(raiz + QLatin1Char('/') + entrada).path()));
            gravaArquivo(raiz + QLatin1Char('/') + entrada, entrada.toUtf8());
        }
    }
}

// Every entry under `raiz`, relative, sorted; folders end with "/".
QStringList conteudo(const QString &raiz) {
    QStringList lista;
    // Hidden brings in names such as ".oculto", and System brings in pipes and broken links, which
    // would otherwise go unnoticed in the comparisons. Without FollowSymlinks the walk does not
    // enter linked folders.
    QDirIterator it(raiz, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QFileInfo info = it.fileInfo();
        QString relativo = QDir(raiz).relativeFilePath(caminho);
        // The link test has to come first: isDir() follows links, so a link to a folder would
        // otherwise be listed as a real folder.
        if (info.isSymLink())
            relativo += QStringLiteral(" -> link");
        else if (info.isDir())
            relativo += QLatin1Char('/');
        lista.append(relativo);
    }
    // The order is by character code, and expected lists must be written the same way: capitals
    // come before small letters, and "Mascaras - Cópia/" before "Mascaras/" because a space sorts
    // below a slash.
    lista.sort();
    return lista;
}

} // namespace

class TstArquivosEPastas : public QObject {
    Q_OBJECT

private slots:
    void apagaPastaComConteudo_data() {
        QTest::addColumn<QString>("sufixo");
        QTest::newRow("sem barra final") << "";
        QTest::newRow("com barra final") << "/";
    }
    void apagaPastaComConteudo() {
        QFETCH(QString, sufixo);
        QTemporaryDir temporaria;
        const QString pasta = temporaria.filePath(QStringLiteral("Backup"));
        // Covers what can keep a folder from being removed: a hidden file, files two levels down
        // and an empty sub-folder.
        criaArvore(pasta, {"a.rtf", ".oculto", "2026-03-09/laudo.rtf", "2026-03-09/sub/mais.rtf", "vazia/"});
        QVERIFY(DeleteDirectory(pasta + sufixo, true));
        QVERIFY(!QFileInfo::exists(pasta));
    }

    void apagaSoPastaVazia() {
        QTemporaryDir temporaria;
        const QString cheia = temporaria.filePath(QStringLiteral("cheia"));
        const QString vazia = temporaria.filePath(QStringLiteral("vazia"));
        criaArvore(cheia, {"a.txt"});
        criaArvore(vazia, {});
        // criaArvore made nothing for the empty list above, so the folder is created here.
        QVERIFY(QDir().mkpath(vazia));
        // With false as second argument a folder that has content is refused, and the next check
        // shows that nothing in it was removed before the refusal.
        QVERIFY(!DeleteDirectory(cheia, false));
        QCOMPARE(conteudo(cheia), QStringList{"a.txt"});
        QVERIFY(DeleteDirectory(vazia, false));
        QVERIFY(!QFileInfo::exists(vazia));
        // A path that does not exist and an empty path both count as failure, even when deleting
        // content is allowed.
        QVERIFY(!DeleteDirectory(temporaria.filePath(QStringLiteral("nao_existe")), true));
        QVERIFY(!DeleteDirectory(QString(), true));
    }

    // Links inside are removed as links; what they point to stays whole.
    void naoSegueLinks() {
        QTemporaryDir temporaria;
        const QString fora = temporaria.filePath(QStringLiteral("fora"));
        const QString pasta = temporaria.filePath(QStringLiteral("pasta"));
        criaArvore(fora, {"importante.txt", "sub/tambem.txt"});
        criaArvore(pasta, {"a.txt"});
        QVERIFY(QFile::link(fora, pasta + QStringLiteral("/link_para_pasta")));
        QVERIFY(QFile::link(fora + QStringLiteral("/importante.txt"),
                            pasta + QStringLiteral("/link_para_arquivo")));
        // The target "nada" is never created. A broken link looks absent to an existence check
        // that follows links, yet it still has to be removed before the folder can go.
        QVERIFY(QFile::link(fora + QStringLiteral("/nada"), pasta + QStringLiteral("/link_quebrado")));
        QVERIFY(DeleteDirectory(pasta, true));
        QVERIFY(!QFileInfo::exists(pasta));
        // Entering link_para_pasta during the deletion would have emptied `fora`, so its full
        // listing is compared.
        QCOMPARE(conteudo(fora), (QStringList{"importante.txt", "sub/", "sub/tambem.txt"}));
    }

    void pastaQueEhLinkRemoveSoOLink() {
        QTemporaryDir temporaria;
        const QString alvo = temporaria.filePath(QStringLiteral("alvo"));
        const QString link = temporaria.filePath(QStringLiteral("link"));
        criaArvore(alvo, {"a.txt"});
        QVERIFY(QFile::link(alvo, link));
        QVERIFY(DeleteDirectory(link, true));
        // Asks about the link itself. QFileInfo::exists() follows links and would also answer
        // false for a leftover link whose target had been deleted.
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(conteudo(alvo), QStringList{"a.txt"});
    }

    void paraNaPrimeiraFalha() {
        // Permission bits do not hold root back, so the failure this test relies on would not
        // happen.
        if (geteuid() == 0)
            QSKIP("root may remove anything: no entry can be made to fail");
        QTemporaryDir temporaria;
        const QString pasta = temporaria.filePath(QStringLiteral("pasta"));
        criaArvore(pasta, {"protegida/a.txt"});
        // Mode 0555 takes away write permission on the folder, and that is what removing an entry
        // from it requires; the file's own mode does not matter. The mode is restored at the end
        // so that the temporary folder can be cleaned up.
        QVERIFY(::chmod(QFile::encodeName(pasta + QStringLiteral("/protegida")).constData(), 0555) == 0);
        QVERIFY(!DeleteDirectory(pasta, true));
        QVERIFY(QFileInfo::exists(pasta + QStringLiteral("/protegida/a.txt")));
        ::chmod(QFile::encodeName(pasta + QStringLiteral("/protegida")).constData(), 0755);
    }

    void copiaPastaParaDentroDeOutra() {
        QTemporaryDir temporaria;
        const QString origem = temporaria.filePath(QStringLiteral("cfg/Mascaras"));
        const QString destino = temporaria.filePath(QStringLiteral("exportado"));
        criaArvore(origem, {"Mamas.RTF", ".oculto", "sub/Outra.RTF", "vazia/"});
        // A modification time of long ago, to the nanosecond.
        const struct timespec antigo[2] = {{1000000000, 123456789}, {1000000000, 123456789}};
        // Sets the source's times before the copy; a copy made without carrying them over would
        // show the current time instead.
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(origem + QStringLiteral("/Mamas.RTF")).constData(),
                             antigo, 0),
                 0);
        QVERIFY(QDir().mkpath(destino));
        // The destination is an existing folder, so the source goes inside it under its own name,
        // as "exportado/Mascaras", instead of having its content poured into it.
        QVERIFY(CopyAllFiles(origem, destino, false));
        // The hidden file and the empty sub-folder must arrive too; a copy that only walked
        // visible files would lose both.
        QCOMPARE(conteudo(destino),
                 (QStringList{"Mascaras/", "Mascaras/.oculto", "Mascaras/Mamas.RTF", "Mascaras/sub/",
                              "Mascaras/sub/Outra.RTF", "Mascaras/vazia/"}));
        QCOMPARE(leArquivo(destino + QStringLiteral("/Mascaras/sub/Outra.RTF")), QByteArray("sub/Outra.RTF"));
        struct stat copia {};
        QCOMPARE(
            ::stat(QFile::encodeName(destino + QStringLiteral("/Mascaras/Mamas.RTF")).constData(), &copia),
            0);
        // Element 1 of the array is the modification time, element 0 the access time. Comparing
        // the nanoseconds as well catches a copy that keeps whole seconds only.
        QCOMPARE(copia.st_mtim.tv_sec, antigo[1].tv_sec);
        QCOMPARE(copia.st_mtim.tv_nsec, antigo[1].tv_nsec);
    }

    void colisao_data() {
        QTest::addColumn<bool>("renomeia");
        QTest::addColumn<QStringList>("esperado");
        // With false the two folders become one: the file of the same name is replaced, and the
        // one found only at the destination stays.
        QTest::newRow("mescla e substitui")
            << false << QStringList{"Mascaras/", "Mascaras/Mamas.RTF", "Mascaras/so_no_destino.RTF"};
        // With true the existing folder is left as it was and the whole source goes into a new
        // sibling, so so_no_destino.RTF does not appear under "Mascaras - Cópia".
        QTest::newRow("renomeia a copia")
            << true
            << QStringList{"Mascaras - Cópia/", "Mascaras - Cópia/Mamas.RTF", "Mascaras/",
                           "Mascaras/Mamas.RTF", "Mascaras/so_no_destino.RTF"};
    }
    void colisao() {
        QFETCH(bool, renomeia);
        QFETCH(QStringList, esperado);
        QTemporaryDir temporaria;
        const QString origem = temporaria.filePath(QStringLiteral("origem/Mascaras"));
        const QString destino = temporaria.filePath(QStringLiteral("destino"));
        criaArvore(origem, {"Mamas.RTF"});
        criaArvore(destino, {"Mascaras/Mamas.RTF", "Mascaras/so_no_destino.RTF"});
        // Overwrites the planted content so that the old file can be told from the copied one.
        gravaArquivo(destino + QStringLiteral("/Mascaras/Mamas.RTF"), "antigo");
        QVERIFY(CopyAllFiles(origem, destino, renomeia));
        QCOMPARE(conteudo(destino), esperado);
        // The source was planted relative to `origem`, so its content is "Mamas.RTF"; finding
        // "antigo" means the existing file was not touched.
        QCOMPARE(leArquivo(destino + QStringLiteral("/Mascaras/Mamas.RTF")),
                 renomeia ? QByteArray("antigo") : QByteArray("Mamas.RTF"));
    }

    void renomeiaArquivoVariasVezes() {
        QTemporaryDir temporaria;
        const QString origem = temporaria.filePath(QStringLiteral("origem/frases_ZA.FRS"));
        const QString destino = temporaria.filePath(QStringLiteral("destino"));
        criaArvore(temporaria.path(), {"origem/frases_ZA.FRS", "destino/frases_ZA.FRS"});
        // The first call finds frases_ZA.FRS taken and uses " - Cópia"; the second finds that
        // taken too and uses " - Cópia (2)". The addition goes before the extension, so the copies
        // remain .FRS files.
        QVERIFY(CopyAllFiles(origem, destino, true));
        QVERIFY(CopyAllFiles(origem, destino, true));
        QCOMPARE(conteudo(destino),
                 (QStringList{"frases_ZA - Cópia (2).FRS", "frases_ZA - Cópia.FRS", "frases_ZA.FRS"}));
    }

    void copiaArquivoComOutroNome() {
        QTemporaryDir temporaria;
        criaArvore(temporaria.path(), {"a/MEDICOS.DAT"});
        // Nothing exists at the destination, so its last part is taken as the new file name and
        // the missing folders "b/novo" are created on the way.
        QVERIFY(CopyAllFiles(temporaria.filePath(QStringLiteral("a/MEDICOS.DAT")),
                             temporaria.filePath(QStringLiteral("b/novo/MEDICOS.MKP")), false));
        QCOMPARE(leArquivo(temporaria.filePath(QStringLiteral("b/novo/MEDICOS.MKP"))),
                 QByteArray("a/MEDICOS.DAT"));
    }

    // Each row names a destination that resolves to the source itself. The call must report
    // success and leave the tree as it was.
    void copiaSobreSiMesmaNaoFazNada_data() {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<bool>("renomeia");
        QTest::newRow("pasta para a pasta onde ja esta") << "cfg/Mascaras"
                                                         << "cfg" << false;
        // Being asked to rename does not turn a copy onto itself into a "Mascaras - Cópia".
        QTest::newRow("pasta, mesmo pedindo outro nome") << "cfg/Mascaras"
                                                         << "cfg/" << true;
        QTest::newRow("arquivo para a pasta onde ja esta") << "cfg/Mascaras/a.RTF"
                                                           << "cfg/Mascaras" << false;
        QTest::newRow("arquivo sobre si mesmo") << "cfg/Mascaras/a.RTF"
                                                << "cfg/Mascaras/a.RTF" << false;
        // "link" leads to "cfg", so link/Mascaras/a.RTF is the source under another path.
        // Comparing path texts would see two files; the routine has to recognise one.
        QTest::newRow("arquivo por um link") << "cfg/Mascaras/a.RTF"
                                             << "link/Mascaras" << false;
    }
    void copiaSobreSiMesmaNaoFazNada() {
        QFETCH(QString, origem);
        QFETCH(QString, destino);
        QFETCH(bool, renomeia);
        QTemporaryDir temporaria;
        criaArvore(temporaria.path(), {"cfg/Mascaras/a.RTF"});
        QVERIFY(QFile::link(temporaria.filePath(QStringLiteral("cfg")),
                            temporaria.filePath(QStringLiteral("link"))));
        QVERIFY(CopyAllFiles(temporaria.filePath(origem), temporaria.filePath(destino), renomeia));
        QCOMPARE(conteudo(temporaria.filePath(QStringLiteral("cfg"))),
                 (QStringList{"Mascaras/", "Mascaras/a.RTF"}));
        // The listing alone would not reveal a file emptied by being opened for writing while it
        // was also the source.
        QCOMPARE(leArquivo(temporaria.filePath(QStringLiteral("cfg/Mascaras/a.RTF"))),
                 QByteArray("cfg/Mascaras/a.RTF"));
    }

    void pastaParaDentroDeSiMesmaFalha() {
        QTemporaryDir temporaria;
        criaArvore(temporaria.path(), {"Mascaras/sub/a.RTF"});
        // Each copied level would become new source material, so the copy could go on without end.
        // It must be refused.
        QVERIFY(!CopyAllFiles(temporaria.filePath(QStringLiteral("Mascaras")),
                              temporaria.filePath(QStringLiteral("Mascaras/sub")), false));
        // No "sub/Mascaras/" may be left, so the refusal has to come before anything is created.
        QCOMPARE(conteudo(temporaria.filePath(QStringLiteral("Mascaras"))),
                 (QStringList{"sub/", "sub/a.RTF"}));
    }

    void origemInexistenteFalha() {
        QTemporaryDir temporaria;
        // The destination is valid in both calls, so the failure can only come from the missing or
        // empty source.
        QVERIFY(!CopyAllFiles(temporaria.filePath(QStringLiteral("nao_existe")), temporaria.path(), false));
        QVERIFY(!CopyAllFiles(QString(), temporaria.path(), false));
    }

    // Links are not followed: a link to a folder is not entered, a link to a
    // file is not copied (it may lead to another user's file); a link at the
    // target is replaced, never written through; a pipe is left out instead
    // of blocking the copy.
    void linksEEntradasEspeciais() {
        QTemporaryDir temporaria;
        const QString fora = temporaria.filePath(QStringLiteral("fora"));
        const QString origem = temporaria.filePath(QStringLiteral("origem/Mascaras"));
        const QString destino = temporaria.filePath(QStringLiteral("destino"));
        criaArvore(fora, {"segredo.txt", "pasta/x.txt"});
        criaArvore(origem, {"a.RTF"});
        criaArvore(destino, {"Mascaras/"});
        QVERIFY(QFile::link(fora + QStringLiteral("/pasta"), origem + QStringLiteral("/link_pasta")));
        QVERIFY(
            QFile::link(fora + QStringLiteral("/segredo.txt"), origem + QStringLiteral("/link_arquivo.RTF")));
        // Planted where the copy of a.RTF will land. Writing through it would overwrite
        // segredo.txt outside the destination.
        QVERIFY(
            QFile::link(fora + QStringLiteral("/segredo.txt"), destino + QStringLiteral("/Mascaras/a.RTF")));
        // Opening a pipe for reading normally waits for a writer, and none ever comes here.
        QCOMPARE(::mkfifo(QFile::encodeName(origem + QStringLiteral("/cano")).constData(), 0600), 0);
        QElapsedTimer tempo;
        tempo.start();
        QVERIFY(CopyAllFiles(origem, destino, false));
        QVERIFY(tempo.elapsed() < 10000);
        // The missing " -> link" mark shows that a.RTF is now a real file. Both source links and
        // the pipe are absent, yet the call returned true: skipping them is not a failure.
        QCOMPARE(conteudo(destino), (QStringList{"Mascaras/", "Mascaras/a.RTF"}));
        QCOMPARE(leArquivo(fora + QStringLiteral("/segredo.txt")), QByteArray("segredo.txt"));
        QCOMPARE(leArquivo(destino + QStringLiteral("/Mascaras/a.RTF")), QByteArray("a.RTF"));
    }

    void apagaPorMascara_data() {
        QTest::addColumn<QString>("sufixo");
        QTest::addColumn<QString>("prefixo");
        QTest::addColumn<QString>("extensao");
        QTest::addColumn<QStringList>("restam");
        // a.TMP, b.tmp and x1.tmp go, whatever their case. "c.tmp.bak" has another final
        // extension, "tmp" has no dot, and "pasta.TMP/" is a folder, so these stay.
        QTest::newRow("sem barra final")
            << ""
            << ""
            << "TMP" << QStringList{"c.tmp.bak", "d.UPDATE", "pasta.TMP/", "tmp"};
        QTest::newRow("com barra final")
            << "/"
            << ""
            << "TMP" << QStringList{"c.tmp.bak", "d.UPDATE", "pasta.TMP/", "tmp"};
        QTest::newRow("outra extensao")
            << ""
            << ""
            << "update" << QStringList{"a.TMP", "b.tmp", "c.tmp.bak", "pasta.TMP/", "tmp", "x1.tmp"};
        // The prefix narrows the match and also ignores case: "X" with "TMP" removes x1.tmp and
        // nothing else.
        QTest::newRow("com prefixo") << ""
                                     << "X"
                                     << "TMP" << QStringList{"a.TMP",    "b.tmp",      "c.tmp.bak",
                                                             "d.UPDATE", "pasta.TMP/", "tmp"};
    }
    void apagaPorMascara() {
        QFETCH(QString, sufixo);
        QFETCH(QString, prefixo);
        QFETCH(QString, extensao);
        QFETCH(QStringList, restam);
        QTemporaryDir temporaria;
        criaArvore(temporaria.path(),
                   {"a.TMP", "b.tmp", "c.tmp.bak", "d.UPDATE", "tmp", "x1.tmp", "pasta.TMP/"});
        DeleteFilesWithWildCard(temporaria.path() + sufixo, prefixo, extensao);
        QCOMPARE(conteudo(temporaria.path()), restam);
    }

    void apagaPorMascaraRemoveLinkNaoAlvo() {
        QTemporaryDir temporaria;
        criaArvore(temporaria.path(), {"fora/dado.txt", "cfg/"});
        QVERIFY(QFile::link(temporaria.filePath(QStringLiteral("fora/dado.txt")),
                            temporaria.filePath(QStringLiteral("cfg/velho.TMP"))));
        // The link's own name, velho.TMP, decides the match; the name dado.txt that it leads to
        // plays no part.
        DeleteFilesWithWildCard(temporaria.filePath(QStringLiteral("cfg")), QString(), QStringLiteral("TMP"));
        QCOMPARE(conteudo(temporaria.filePath(QStringLiteral("cfg"))), QStringList());
        QCOMPARE(leArquivo(temporaria.filePath(QStringLiteral("fora/dado.txt"))),
                 QByteArray("fora/dado.txt"));
    }

    // At close the program deletes "*.TMP" in the shared folder: whatever
    // is planted under such a name goes as an entry of its own (a link as a
    // link), without waiting and without touching what it leads to.
    void apagaPorMascaraComArquivosPlantados_data() { linhasDePlantio(); }
    void apagaPorMascaraComArquivosPlantados() {
        QFETCH(Plantio, plantio);
        QTemporaryDir temporaria;
        const Plantado plantado(plantio, temporaria.filePath(QStringLiteral("x.TMP")));
        {
            // The inner block ends the life of `vigia` right after the call, so the checks below
            // run outside it.
            const Vigia vigia("deleting by mask");
            DeleteFilesWithWildCard(temporaria.path(), QString(), QStringLiteral("TMP"));
        }
        QVERIFY(plantado.foraIntacto());
        QCOMPARE(conteudo(temporaria.path()), QStringList());
    }

    void pastaVaziaNaoApagaNada() {
        QTemporaryDir temporaria;
        criaArvore(temporaria.path(), {"a.TMP"});
        const QString anterior = QDir::currentPath();
        // QDir takes an empty path for the current folder. Making that folder the one with a.TMP
        // shows whether an empty argument would delete there.
        QDir::setCurrent(temporaria.path());
        DeleteFilesWithWildCard(QString(), QString(), QStringLiteral("TMP"));
        // Restored before the comparison, because a failing QCOMPARE returns at once and later
        // tests would start in a folder that has been deleted.
        QDir::setCurrent(anterior);
        QCOMPARE(conteudo(temporaria.path()), QStringList{"a.TMP"});
    }

    void buscaArquivos_data() {
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("pasta antes das sub-pastas")
            << "*.txt"
            << QStringList{"a.txt",     "B.txt", "link_arquivo.txt", "sub1/x.txt", "sub1/fundo/y.txt",
                           "Sub2/z.txt"};
        // Matching folders are returned as well, without a final slash, and their files are not
        // included unless they match themselves.
        QTest::newRow("pastas tambem conferem") << "sub*" << QStringList{"sub1", "Sub2"};
        QTest::newRow("interrogacao")
            << "?.txt" << QStringList{"a.txt", "B.txt", "sub1/x.txt", "sub1/fundo/y.txt", "Sub2/z.txt"};
        QTest::newRow("nome exato sem caixa") << "Y.TXT" << QStringList{"sub1/fundo/y.txt"};
        QTest::newRow("nada") << "*.pdf" << QStringList{};
        // The argument then ends in "/" with no name to look for, and the result is empty instead
        // of everything in the folder.
        QTest::newRow("mascara vazia") << "" << QStringList{};
    }
    void buscaArquivos() {
        QFETCH(QString, mascara);
        QFETCH(QStringList, esperado);
        QTemporaryDir temporaria;
        const QString raiz = temporaria.filePath(QStringLiteral("raiz"));
        criaArvore(temporaria.path(), {"raiz/B.txt", "raiz/a.txt", "raiz/c.dat", "raiz/sub1/x.txt",
                                       "raiz/sub1/fundo/y.txt", "raiz/Sub2/z.txt", "fora/w.txt"});
        QVERIFY(
            QFile::link(temporaria.filePath(QStringLiteral("fora")), raiz + QStringLiteral("/link_pasta")));
        QVERIFY(QFile::link(temporaria.filePath(QStringLiteral("fora/w.txt")),
                            raiz + QStringLiteral("/link_arquivo.txt")));
        QStringList completos;
        // Results are full paths starting with the folder exactly as it was passed in. The rows
        // keep only the relative part because the temporary folder changes with each run.
        for (const QString &relativo : esperado)
            completos.append(raiz + QLatin1Char('/') + relativo);
        QCOMPARE(Busca_Arquivos(raiz + QLatin1Char('/') + mascara), completos);
    }

    void buscaEmPastaInexistente() {
        QVERIFY(Busca_Arquivos(QStringLiteral("/caminho/que/nao/existe/*.txt")).isEmpty());
    }

    void listaSubPastas_data() {
        QTest::addColumn<QString>("sufixo");
        QTest::newRow("sem barra final") << "";
        QTest::newRow("com barra final") << "/";
    }
    void listaSubPastas() {
        QFETCH(QString, sufixo);
        QTemporaryDir temporaria;
        const QString backup = temporaria.filePath(QStringLiteral("Backup"));
        criaArvore(backup,
                   {"2026-03-10/", "2026-03-09/a.rtf", ".oculta/", "arquivo.txt", "2026-03-09/dentro/"});
        QVERIFY(QFile::link(temporaria.path(), backup + QStringLiteral("/link")));
        // The old element must be gone afterwards: the routine replaces the list instead of adding
        // to it.
        QStringList lista{QStringLiteral("sobra de antes")};
        Lista_SubPastas(backup + sufixo, lista);
        // Only direct sub-folders count, so "dentro" is missing, and so are the file and the link
        // to a folder. Hidden folders are included, and a final slash in the argument must not
        // produce a double one.
        QCOMPARE(lista, (QStringList{backup + "/.oculta", backup + "/2026-03-09", backup + "/2026-03-10"}));
    }

    void mascara_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<bool>("confere");
        QTest::newRow("extensao sem caixa") << "laudo.rtf"
                                            << "*.RTF" << true;
        QTest::newRow("extensao maior") << "laudo.rtfx"
                                        << "*.RTF" << false;
        QTest::newRow("duas extensoes") << "a.tmp.bak"
                                        << "*.tmp" << false;
        // "*.*" accepts a name with no dot, as in Windows masks; matched literally, the dot would
        // reject LEIAME.
        QTest::newRow("estrela ponto estrela sem ponto") << "LEIAME"
                                                         << "*.*" << true;
        QTest::newRow("estrela") << "qualquer.coisa"
                                 << "*" << true;
        // A final dot in the mask asks for names without an extension, so LEIAME passes and, in
        // the next row, a.txt does not.
        QTest::newRow("mascara com ponto final") << "LEIAME"
                                                 << "*." << true;
        QTest::newRow("ponto final com extensao") << "a.txt"
                                                  << "*." << false;
        QTest::newRow("interrogacao") << "a1.txt"
                                      << "a?.txt" << true;
        // "?" stands for exactly one character. After the "a" it takes the dot of "a.txt", and the
        // mask's own dot then meets the "t".
        QTest::newRow("interrogacao exige um") << "a.txt"
                                               << "a?.txt" << false;
        QTest::newRow("estrelas no meio") << "Instala_Solvan_ZA.exe"
                                          << "inst*solvan*.EXE" << true;
        // The second star must be able to grow after a failed attempt: with "X" matched at the
        // first X, it has to take "bX" before the final "c" fits.
        QTest::newRow("volta atras") << "aXbXc"
                                     << "*X*c" << true;
        // Ignoring case has to cover accented letters too, so folding ASCII alone would fail here.
        QTest::newRow("acento sem caixa") << "AÇÃO.txt"
                                          << "ação.*" << true;
        // A star may match nothing at all, so even an empty name passes.
        QTest::newRow("vazio") << ""
                               << "*" << true;
        QTest::newRow("prefixo") << "x1.tmp"
                                 << "X*.tmp" << true;
    }
    void mascara() {
        QFETCH(QString, nome);
        QFETCH(QString, mascara);
        QFETCH(bool, confere);
        QCOMPARE(Confere_Mascara_de_Arquivo(nome, mascara), confere);
    }

    void temAtributo_data() {
        QTest::addColumn<quint32>("atributos");
        QTest::addColumn<quint32>("bandeira");
        QTest::addColumn<bool>("esperado");
        QTest::newRow("um bit presente") << 0x30u << 0x10u << true;
        // The flag may hold several bits, and all must be present: 0x13 & 0x11 is 0x11, the whole
        // flag.
        QTest::newRow("todos os bits") << 0x13u << 0x11u << true;
        // 0x10 & 0x11 is 0x10, not zero but not the whole flag either, so a mere test for non-zero
        // would wrongly accept it.
        QTest::newRow("falta um bit") << 0x10u << 0x11u << false;
        // An empty flag asks for nothing and is therefore present in any value, even 0.
        QTest::newRow("bandeira vazia") << 0x00u << 0x00u << true;
    }
    void temAtributo() {
        QFETCH(quint32, atributos);
        QFETCH(quint32, bandeira);
        QFETCH(bool, esperado);
        QCOMPARE(TemAtributo(atributos, bandeira), esperado);
    }
};

// These tests need no window or clipboard, so they run on a core application without a display.
QTEST_GUILESS_MAIN(TstArquivosEPastas)
#include "tst_arquivosepastas.moc"
