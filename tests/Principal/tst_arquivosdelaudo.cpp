/*
 * Checks the routines that name saved reports, make their folders, place and prune their backups,
 * convert page measures and write dates. Before each row the fixture makes a fresh configuration
 * folder and reads the settings into global variables, which the routines and the tests then
 * share. A fixed date and time goes in as an argument wherever a name depends on the clock, so
 * names can be compared whole. Rows come from the function with the suffix _data and run through
 * the test of the same name. The folder tests work on real directories, links and permission bits,
 * so they need a POSIX file system.
 */
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Principal/ArquivosDeLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/DatasDoLaudo.h"
#include "Principal/PaginaPadrao.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Month, day, hour, minute and second are all below ten or unequal, so missing zero padding or
// swapped parts show at once: 2024-03-05-14-07-09 in names, Mes_03 in folders, 14.07.09 in
// backups.
const QDateTime Agora(QDate(2024, 3, 5), QTime(14, 7, 9));

// Gives the permission bits with set-ID and sticky bits. It follows links, so a link reports the
// mode of its target.
mode_t modo(const QString &caminho) {
    // Zeroed first: when stat fails, for instance on a missing path, the result is 0, which
    // matches none of the modes expected here.
    struct stat info {};
    ::stat(QFile::encodeName(caminho).constData(), &info);
    // The mask drops the file type: a directory's 040770 becomes 0770, and 042770 becomes 02770
    // with the set-group-ID bit still visible.
    return info.st_mode & 07777;
}

} // namespace

// QtTest carries column values in a QVariant, so the struct has to be a known metatype before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(MedidasDePagina)

class TstArquivosDeLaudo : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;

private slots:
    // Runs once, ahead of the first init, so the edition is already set when the settings are read
    // for the first time.
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }
    // Runs before each data row, not just once per test. The folder has to exist before the
    // settings are read, otherwise the read would not belong to this row's folder.
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Arquivo_INI();
    }
    // Removing the folder after each row keeps backups and settings files of one row from changing
    // the counts and reads of the next.
    void cleanup() { pasta.reset(); }

    // The first four rows vary the format with no identifier; the others keep a valid format and
    // vary the identifier and where it goes.
    void nomeDoLaudo_data() {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("identificador");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("data_titulo") << "data_titulo"
                                     << ""
                                     << "nao"
                                     << "2024-03-05-14-07-09_MAMAS";
        QTest::newRow("titulo_data") << "titulo_data"
                                     << ""
                                     << "nao"
                                     << "MAMAS_2024-03-05-14-07-09";
        QTest::newRow("data") << "data"
                              << ""
                              << "nao"
                              << "2024-03-05-14-07-09";
        // Formats are compared with case: "DATA" is not "data", so the name falls back to the
        // fixed "Laudo", without date or title.
        QTest::newRow("outro formato") << "DATA"
                                       << ""
                                       << "nao"
                                       << "Laudo";
        // The expected JOSe fixes how accents are treated: plain letters go to upper case, while é
        // becomes a lower-case e. An underscore joins the identifier to the base name.
        QTest::newRow("no comeco") << "data_titulo"
                                   << "josé"
                                   << "sim_no_comeco"
                                   << "JOSe_2024-03-05-14-07-09_MAMAS";
        // Outer spaces are trimmed, inner ones become underscores, and the slash is dropped, since
        // it would otherwise split the file name into a folder and a file.
        QTest::newRow("no final") << "data"
                                  << " Maria da Silva/2 "
                                  << "sim_no_final"
                                  << "2024-03-05-14-07-09_MARIA_DA_SILVA2";
        // With nothing to add, the underscore is left out too; the name must not end in one.
        QTest::newRow("identificador vazio") << "data"
                                             << ""
                                             << "sim_no_final"
                                             << "2024-03-05-14-07-09";
        QTest::newRow("sem pedido") << "data"
                                    << "josé"
                                    << "nao"
                                    << "2024-03-05-14-07-09";
        // A bare "sim" names no position, so the identifier is left out just as with "nao".
        QTest::newRow("modo desconhecido") << "data"
                                           << "josé"
                                           << "sim"
                                           << "2024-03-05-14-07-09";
    }
    // The two calls are chained because the identifier goes around a finished base name: first
    // format, title and time, then the identifier before or after the result.
    void nomeDoLaudo() {
        QFETCH(QString, formato);
        QFETCH(QString, identificador);
        QFETCH(QString, modo);
        QTEST(Aplica_Identificador(Nome_Base_do_Laudo(formato, QStringLiteral("MAMAS"), Agora), identificador,
                                   modo),
              "nome");
    }

    // "1" adds year and month, "2" adds the day below them. An unknown value such as "3" acts like
    // "0" and adds nothing.
    void pastaOrganizada_data() {
        QTest::addColumn<QString>("organizacao");
        QTest::addColumn<QString>("relativo");
        QTest::newRow("0") << "0"
                           << "";
        QTest::newRow("1") << "1"
                           << "/2024/Mes_03";
        QTest::newRow("2") << "2"
                           << "/2024/Mes_03/05";
        QTest::newRow("outro") << "3"
                               << "";
    }
    void pastaOrganizada() {
        QFETCH(QString, organizacao);
        QFETCH(QString, relativo);
        QCOMPARE(Pasta_Organizada_do_Laudo(QStringLiteral("/laudos"), organizacao, Agora.date()),
                 QStringLiteral("/laudos") + relativo);
        // The base may end in a slash. With levels to add the slash is not doubled, giving
        // /laudos/2024/Mes_03; with none to add the path comes back unchanged, slash included.
        QCOMPARE(Pasta_Organizada_do_Laudo(QStringLiteral("/laudos/"), organizacao, Agora.date()),
                 relativo.isEmpty() ? QStringLiteral("/laudos/") : QStringLiteral("/laudos") + relativo);
    }

    // Missing levels are made one by one, open to owner and group only; a
    // base that does not exist gets nothing.
    void niveisDePasta() {
        QTemporaryDir raiz;
        const QString base = raiz.path() + QStringLiteral("/Laudos");
        QVERIFY(QDir().mkdir(base));
        // This local string hides the fixture's member of the same name for the rest of the test.
        const QString pasta = base + QStringLiteral("/2024/Mes_03/05");
        // Read beforehand because mkdir applied the umask of whoever runs the tests, so the base's
        // mode is not a fixed number.
        const mode_t modoDaBase = modo(base);
        // A umask of 022 would turn a plain mkdir with 0770 into 0750. Setting it here shows that
        // the group's write permission does not depend on the caller's umask. The umask belongs to
        // the whole process, so it is restored right after the call.
        const mode_t mascara = ::umask(022);
        Cria_Niveis_de_Pasta(base, pasta);
        ::umask(mascara);
        QVERIFY(QFileInfo(pasta).isDir());
        for (const QString &nivel :
             {base + QStringLiteral("/2024"), base + QStringLiteral("/2024/Mes_03"), pasta})
            QCOMPARE(modo(nivel), mode_t(0770));
        QCOMPARE(modo(base), modoDaBase); // an existing level is left as it is

        // Creating parents on its own, as mkpath does, would bring the absent base into being and
        // fail this check.
        const QString semBase = raiz.path() + QStringLiteral("/Ausente");
        Cria_Niveis_de_Pasta(semBase, semBase + QStringLiteral("/2024/Mes_03"));
        QVERIFY(!QFileInfo::exists(semBase));
    }

    // A folder made inside a shared one keeps its set-group-ID bit.
    void pastaProtegidaEmPastaCompartilhada() {
        QTemporaryDir raiz;
        // In a directory with the set-group-ID bit, new entries take its group, and on Linux new
        // directories inherit the bit. A plain chmod to 0770 after creation would clear it, hence
        // the expected 02770 below.
        QVERIFY(::chmod(QFile::encodeName(raiz.path()).constData(), 02770) == 0);
        const QString pasta = raiz.path() + QStringLiteral("/Backup");
        QVERIFY(Cria_Pasta_Protegida(pasta));
        QCOMPARE(modo(pasta), mode_t(02770));
        // An existing folder counts as success, so callers can ask for it each time without
        // testing first.
        QVERIFY(Cria_Pasta_Protegida(pasta)); // already there
        QString erro;
        // Just the last level is made: with "nao" missing, the call fails and fills in the reason.
        QVERIFY(!Cria_Pasta_Protegida(raiz.path() + QStringLiteral("/nao/existe"), &erro));
        QVERIFY(!erro.isEmpty());
    }

    // The order in each list matters, because the lists are compared as they stand: the editable
    // file comes before the PDF, even in "pdf_e_rtf".
    void arquivosPorFormato_data() {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QStringList>("arquivos");
        QTest::newRow("rtf") << "rtf" << QStringList{"/p/n.RTF"};
        QTest::newRow("pdf") << "pdf" << QStringList{"/p/n.PDF"};
        QTest::newRow("pdf_e_rtf") << "pdf_e_rtf" << QStringList{"/p/n.RTF", "/p/n.PDF"};
        QTest::newRow("pdf_e_docx") << "pdf_e_docx" << QStringList{"/p/n.DOCX", "/p/n.PDF"};
        QTest::newRow("docx") << "docx" << QStringList{"/p/n.DOCX"};
        // Upper-case "RTF" is not a known format, and what is not known is saved as DOCX.
        QTest::newRow("outro") << "RTF" << QStringList{"/p/n.DOCX"};
    }
    void arquivosPorFormato() {
        QFETCH(QString, formato);
        QStringList caminhos;
        for (const ArquivoDeLaudo &arquivo :
             Arquivos_do_Laudo(QStringLiteral("/p"), QStringLiteral("n"), formato)) {
            // Ties the enum value to the extension of its path. Without this, a list with the
            // right paths but swapped formats would pass, though the format is a separate field.
            const char *esperado = arquivo.formato == FormatoDeLaudo::RTF    ? ".RTF"
                                   : arquivo.formato == FormatoDeLaudo::DOCX ? ".DOCX"
                                                                             : ".PDF";
            QVERIFY(arquivo.caminho.endsWith(QLatin1String(esperado)));
            caminhos << arquivo.caminho;
        }
        QTEST(caminhos, "arquivos");
    }

    void caminhoDoBackup_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("nome de Salvar") << "/laudos/2024-03-05-14-07-09_MAMAS"
                                        << "14.07.09.2024-03-05-14-07-09_MAMAS.RTF";
        // The folder goes and .docx is replaced: the backup is RTF whatever format the user chose.
        QTest::newRow("docx escolhido") << "/outro/Maria.docx"
                                        << "14.07.09.Maria.RTF";
        // A dot inside an identifier is not an extension. Cutting at the last dot would turn
        // 2024_J.SILVA into 2024_J and lose part of the name.
        QTest::newRow("ponto no identificador") << "/l/2024_J.SILVA"
                                                << "14.07.09.2024_J.SILVA.RTF";
    }
    void caminhoDoBackup() {
        QFETCH(QString, nome);
        QFETCH(QString, arquivo);
        // The date goes into the folder name and the time into the file name. The configuration
        // path already ends in a separator, so "Backup/" is joined to it directly.
        QCOMPARE(Caminho_do_Backup(nome, Agora),
                 pasta->caminho() + QStringLiteral("Backup/2024.03.05/") + arquivo);
    }

    // Only the newest 30 day folders survive, with whatever they hold.
    void podaDosBackups_data() {
        QTest::addColumn<int>("dias");
        QTest::addColumn<int>("excluidos");
        // With no days the loop below creates nothing, so the pruning also meets a backup folder
        // that does not exist.
        QTest::newRow("nenhum backup") << 0 << 0;
        // The limit itself: 30 folders stay, and the 31st costs the oldest one.
        QTest::newRow("30 dias") << 30 << 0;
        QTest::newRow("31 dias") << 31 << 1;
        QTest::newRow("35 dias") << 35 << 5;
    }
    void podaDosBackups() {
        QFETCH(int, dias);
        QFETCH(int, excluidos);
        const QString backup = pasta->caminho() + QStringLiteral("Backup");
        QStringList nomes;
        // The run crosses a year's end: twelve days of December, then 2024.01.01. Fixed-width
        // year, month and day make the order of the names the order of the dates.
        QDate dia(2023, 12, 20);
        for (int i = 0; i < dias; ++i, dia = dia.addDays(1)) {
            nomes << dia.toString(QStringLiteral("yyyy.MM.dd"));
            QVERIFY(QDir().mkpath(backup + u'/' + nomes.last()));
            // Each day holds a file, so a removal that handles just empty folders would leave the
            // old days behind.
            gravaArquivo(backup + u'/' + nomes.last() + QStringLiteral("/10.00.00.laudo.RTF"), "{\\rtf1 x}");
        }
        std::reverse(nomes.begin(), nomes.end()); // creation order is no age
        Exclui_os_Backups_de_Laudo_mais_antigos();
        QStringList restantes = QDir(backup).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        std::sort(nomes.begin(), nomes.end());
        // Dropping the first names of the sorted list leaves the newest: of 35 days, 2023.12.20 to
        // 2023.12.24 must be gone.
        QCOMPARE(restantes, nomes.mid(excluidos));
    }

    // The pruning removes nothing but day folders of the real backup
    // folder: a backup folder that is a link to another user's folder (the
    // victim's home, with its own folders and a day folder of its own)
    // leaves everything there as it was, and says so in the log.
    void podaComBackupQueEhLigacao() {
        QTemporaryDir fora;
        // The two days of 2000 would be the oldest, hence the first to go if the link were
        // followed. The inner "dentro" folders show whether contents were touched.
        const QStringList deFora{QStringLiteral(".ssh"), QStringLiteral("2000.01.01"),
                                 QStringLiteral("2000.01.02"), QStringLiteral("Documentos")};
        for (const QString &nome : deFora)
            QVERIFY(QDir(fora.path()).mkpath(nome + QStringLiteral("/dentro")));
        // Forty days plus the two of 2000 make 42, well over the limit of 30, so the folder is not
        // left alone merely for holding too few.
        QDate dia(2023, 1, 1);
        for (int i = 0; i < 40; ++i, dia = dia.addDays(1))
            QVERIFY(QDir(fora.path()).mkdir(dia.toString(QStringLiteral("yyyy.MM.dd"))));
        // The Hidden filter is needed for .ssh to be listed, as names with a leading dot are
        // otherwise left out.
        const QStringList antes =
            QDir(fora.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QVERIFY(QFile::link(fora.path(), pasta->caminho() + QStringLiteral("Backup")));
        Exclui_os_Backups_de_Laudo_mais_antigos();
        QCOMPARE(QDir(fora.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), antes);
        for (const QString &nome : deFora)
            QVERIFY(QFileInfo::exists(fora.filePath(nome + QStringLiteral("/dentro"))));
        // The link itself must stay as well, not just what it points to.
        QVERIFY(QFileInfo(pasta->caminho() + QStringLiteral("Backup")).isSymLink());
        QVERIFY(
            QString::fromUtf8(leArquivo(pasta->arquivo(QStringLiteral("SOLVAN_LOG.LOG"))))
                .contains(QStringLiteral("Erro ao excluir backups antigos de laudos: \"%1Backup\" não é uma "
                                         "pasta; nada foi excluído")
                              .arg(pasta->caminho())));
    }

    // Inside the real backup folder only real day folders count and go:
    // other folders, a link named like a day and what a day folder links to
    // stay.
    void podaSoDeDias() {
        QTemporaryDir fora;
        QVERIFY(QDir(fora.path()).mkpath(QStringLiteral("alheia/dentro")));
        gravaArquivo(fora.filePath(QStringLiteral("alheio.txt")), "alheio");
        const QString backup = pasta->caminho() + QStringLiteral("Backup/");
        QDate dia(2024, 1, 1);
        // From 2024.01.01 to 2024.01.31 there is one day too many, so exactly the first is due for
        // removal.
        for (int i = 0; i < 31; ++i, dia = dia.addDays(1))
            QVERIFY(QDir().mkpath(backup + dia.toString(QStringLiteral("yyyy.MM.dd"))));
        // Placed inside the day that will be removed: the removal has to delete the link and leave
        // the file it points to.
        QVERIFY(QFile::link(fora.filePath(QStringLiteral("alheio.txt")),
                            backup + QStringLiteral("2024.01.01/ligacao.RTF")));
        QVERIFY(QFile::link(fora.filePath(QStringLiteral("alheia")), backup + QStringLiteral("2000.01.01")));
        QVERIFY(QDir().mkpath(backup + QStringLiteral("outra/coisa")));
        // It has the shape of a day but month 13 is no month, so it must be neither removed nor
        // counted.
        QVERIFY(QDir().mkpath(backup + QStringLiteral("2024.13.45")));
        Exclui_os_Backups_de_Laudo_mais_antigos();
        QVERIFY(!QFileInfo::exists(backup + QStringLiteral("2024.01.01")));
        // This catches wrong counting. Were 2024.13.45 or the link 2000.01.01 counted as a day,
        // there would be more than 31, and a day too many could go.
        QVERIFY(QFileInfo::exists(backup + QStringLiteral("2024.01.02")));
        QVERIFY(QFileInfo(backup + QStringLiteral("2000.01.01")).isSymLink());
        QVERIFY(QFileInfo::exists(backup + QStringLiteral("outra/coisa")));
        QVERIFY(QFileInfo::exists(backup + QStringLiteral("2024.13.45")));
        QCOMPARE(leArquivo(fora.filePath(QStringLiteral("alheio.txt"))), QByteArray("alheio"));
        QVERIFY(QFileInfo::exists(fora.filePath(QStringLiteral("alheia/dentro"))));
    }

    // What another user plants under the backup folder's name, its day
    // folder's name or the backup file's own name: nothing outside the
    // configuration folder is written, nothing waits; where the name of a
    // file is taken, the backup replaces it; where a folder's name is taken,
    // the backup fails with the reason.
    void backupPlantado_data() {
        QTest::addColumn<QString>("onde");
        QTest::addColumn<Plantio>("plantio");
        // Crosses three places, given relative to the configuration folder, with each kind of
        // planting, so a new entry in TiposDePlantio is tried in all three.
        for (const char *onde : {"Backup", "Backup/2024.03.05", "Backup/2024.03.05/14.07.09.laudo.RTF"})
            for (const TipoDePlantio &tipo : TiposDePlantio)
                QTest::addRow("%s: %s", onde, tipo.nome) << QString::fromLatin1(onde) << tipo.plantio;
    }
    void backupPlantado() {
        QFETCH(QString, onde);
        QFETCH(Plantio, plantio);
        // Makes just the parents and leaves the last name free for the plant. For "Backup" the
        // parent is ".", so nothing new appears.
        QVERIFY(QDir(pasta->caminho()).mkpath(QFileInfo(onde).path()));
        const Plantado plantado(plantio, pasta->arquivo(onde));
        QString erro;
        bool gravado = false;
        {
            // The inner braces end the Vigia as soon as the write returns, so the checks that
            // follow are outside its life.
            const Vigia vigia("the report backup");
            gravado =
                Grava_Backup_do_Laudo(QStringLiteral("/laudos/laudo.RTF"), Agora, "{\\rtf1 laudo}", &erro);
        }
        QVERIFY(plantado.foraIntacto());
        // "laudo" here and "/laudos/laudo.RTF" in the write lead to the same file, because folder
        // and extension are dropped: 14.07.09.laudo.RTF.
        const QString arquivo = Caminho_do_Backup(QStringLiteral("laudo"), Agora);
        // Of the three places, just the file's own name ends in .RTF, so this also says whether
        // the backup should succeed.
        const bool nomeDoArquivo = onde.endsWith(QLatin1String(".RTF"));
        QCOMPARE(gravado, nomeDoArquivo);
        if (gravado) {
            // isFile follows links and would accept a link to a regular file, so the link test is
            // needed to prove that the name was replaced.
            QVERIFY(QFileInfo(arquivo).isFile() && !QFileInfo(arquivo).isSymLink());
            QCOMPARE(leArquivo(arquivo), QByteArray("{\\rtf1 laudo}"));
            QCOMPARE(modo(arquivo), mode_t(0660));
        } else {
            QVERIFY2(erro.contains(pasta->arquivo(onde)), qPrintable(erro));
        }
    }

    // A twip is 1/1440 inch and an inch is 2.54 cm, so twips are cm × 1440 / 2.54, rounded: 21 cm
    // gives 11905.5, hence 11906, and 2.5 cm gives 1417.3, hence 1417.
    void medidasDePagina_data() {
        QTest::addColumn<QStringList>(
            "configuracoes"); // width, height, left, right, top, bottom, header, footer
        QTest::addColumn<MedidasDePagina>("twips");
        QTest::addColumn<QStringList>("depois");
        const QStringList padrao{"21", "29,7", "3,0", "3,0", "2,5", "2,5", "1,25", "1,25"};
        const MedidasDePagina a4{11906, 16838, 1701, 1701, 1417, 1417, 709, 709};
        QTest::newRow("padrao") << padrao << a4 << padrao;
        // Valid text is kept as written: "21,00" is not shortened to "21", although both give the
        // same twips.
        QTest::newRow("do dialogo") << QStringList{"21,00", "29,70", "3,00", "3,00",
                                                   "2,50",  "2,50",  "1,25", "1,25"}
                                    << a4 << QStringList{"21,00", "29,70", "3,00", "3,00",
                                                         "2,50",  "2,50",  "1,25", "1,25"};
        QTest::newRow("ponto decimal") << QStringList{"21.0", "29.7", "2", "2", "2", "2", "1", "1"}
                                       << MedidasDePagina{11906, 16838, 1134, 1134, 1134, 1134, 567, 567}
                                       << QStringList{"21.0", "29.7", "2", "2", "2", "2", "1", "1"};
        // Each bad value falls back by itself: letters, empty text, a negative number and a blank.
        // The last column shows that the default also replaces the bad text in the setting.
        QTest::newRow("invalidas voltam ao padrao")
            << QStringList{"abc", "", "3,0", "-1", "2,5", "2,5", " ", "1,25"} << a4 << padrao;
    }
    void medidasDePagina() {
        QFETCH(QStringList, configuracoes);
        // The order has to follow the data column's order, because the values are assigned by
        // index.
        QString *variaveis[] = {&Largura_de_Pagina_Padrao,   &Altura_de_Pagina_Padrao,
                                &Margem_Esquerda_Padrao,     &Margem_Direita_Padrao,
                                &Margem_Superior_Padrao,     &Margem_Inferior_Padrao,
                                &Margem_de_Cabecalho_Padrao, &Margem_de_Rodape_Padrao};
        for (int i = 0; i < 8; ++i)
            *variaveis[i] = configuracoes[i];
        // Has to run before the settings are collected below, since this call is what puts the
        // defaults in place of bad ones.
        QTEST(Medidas_de_Pagina_Padrao(), "twips");
        QStringList depois;
        for (QString *v : variaveis)
            depois << *v;
        QTEST(depois, "depois");
    }

    // The page dialog's twips become settings with two decimals, which the
    // settings file then holds.
    void medidasDoDialogo() {
        // Values follow the field order of the struct. 1440 twips are one inch, hence "2,54";
        // 11906 twips are 21.0009 cm, hence "21,00".
        Define_Medidas_de_Pagina_Padrao({11906, 16838, 1701, 1417, 1134, 1440, 709, 567});
        QCOMPARE((QStringList{Largura_de_Pagina_Padrao, Altura_de_Pagina_Padrao, Margem_Esquerda_Padrao,
                              Margem_Direita_Padrao, Margem_Superior_Padrao, Margem_Inferior_Padrao,
                              Margem_de_Cabecalho_Padrao, Margem_de_Rodape_Padrao}),
                 (QStringList{"21,00", "29,70", "3,00", "2,50", "2,00", "2,54", "1,25", "1,00"}));
        QVERIFY(Grava_Medidas_de_Pagina_Padrao());
        // A separate reader on the same file shows that the values reached the disk and not just
        // the global variables.
        Plataforma::ArquivoIni ini(pasta->arquivo(QLatin1String(Nomes::ConfiguracoesPrincipais)));
        QCOMPARE(ini.ReadString(QStringLiteral("ConfiguracoesEditorDeLaudos"),
                                QStringLiteral("Margem_Inferior_Padrao"), {}),
                 QStringLiteral("2,54"));
        QCOMPARE(ini.ReadString(QStringLiteral("ConfiguracoesEditorDeLaudos"),
                                QStringLiteral("Altura_de_Pagina_Padrao"), {}),
                 QStringLiteral("29,70"));
        // Cleared first, so that the value found afterwards can come from nowhere but the file.
        Largura_de_Pagina_Padrao.clear();
        Le_Configuracoes_do_Arquivo_INI();
        QCOMPARE(Largura_de_Pagina_Padrao, QStringLiteral("21,00"));
        // Completes the round trip: 1440 twips became "2,54" in the file and come back as 1440, so
        // two decimals lose nothing here.
        QCOMPARE(Medidas_de_Pagina_Padrao().margemInferior, 1440);
    }

    // Both forms pad the day to two digits; in the long one the month is in lower case, and
    // "março" also checks that the cedilla survives.
    void datas_data() {
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QString>("porExtenso");
        QTest::addColumn<QString>("curta");
        QTest::newRow("marco") << QDate(2024, 3, 5) << "05 de março de 2024"
                               << "05/03/2024";
        QTest::newRow("dezembro") << QDate(1999, 12, 31) << "31 de dezembro de 1999"
                                  << "31/12/1999";
    }
    void datas() {
        QFETCH(QDate, data);
        QTEST(Data_Por_Extenso(data), "porExtenso");
        QTEST(Data_Automatica(data), "curta");
    }
};

// Nothing here opens a window, so a core application is enough and the tests run without a
// display.
QTEST_GUILESS_MAIN(TstArquivosDeLaudo)
#include "tst_arquivosdelaudo.moc"
