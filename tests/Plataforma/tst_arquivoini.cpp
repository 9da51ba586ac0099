/*
 * Checks ArquivoIni, a reader and writer of INI files, by what its calls return and by the exact
 * bytes it leaves on disk. Read tests open the Windows-1252 fixture in place, while tests that
 * write use a copy of it or a new file in a temporary folder of their own. Changes stay pending in
 * the object until UpdateFile or its destruction saves them, so tests close an inner scope before
 * they read the file back. A slot ending in _data fills the table for the slot of the same name,
 * which Qt Test then runs once per row.
 */
#include "Plataforma/Sistema/ArquivoIni.h"
#include "comum/AmbienteDeTeste.h"

#include <QTemporaryDir>
#include <QtTest>

using Plataforma::ArquivoIni;

namespace {

// The fixture written by the Windows program: Windows-1252, CR LF.
QString copiaDoArquivoDoWindows(const QTemporaryDir &pasta) {
    const QString caminho = pasta.filePath(QStringLiteral("Solvan_ZA.ini"));
    QFile::copy(dadoDeTeste(QStringLiteral("ini/windows1252.ini")), caminho);
    // QFile::copy carries over the permissions of its source, so a fixture from a read-only source
    // tree would give a copy that the tests could not rewrite.
    QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return caminho;
}

// Joins the lines with CR LF and ends the last one too: {"a", "b"} gives "a\r\nb\r\n". An empty
// entry stands for a blank line.
QByteArray crlf(const QList<QByteArray> &linhas) {
    return linhas.join("\r\n") + "\r\n";
}

} // namespace

class TstArquivoIni : public QObject {
    Q_OBJECT

private slots:
    // An expected "<padrao>" means that nothing was found, because the test passes that text as
    // the default.
    void leArquivoDoWindows_data() {
        QTest::addColumn<QString>("secao");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("esperado");
        const QString g = QStringLiteral("ConfiguracoesGerais");
        QTest::newRow("nomes como no arquivo") << g << "NomeDaFonte"
                                               << "Calibri";
        QTest::newRow("chave em outra caixa") << g << "nomedafonte"
                                              << "Calibri";
        // Section names match without regard to case; the row before shows the same for keys.
        QTest::newRow("secao em outra caixa") << "CONFIGURACOESGERAIS"
                                              << "ConclusaoPreferida"
                                              << "Impressão Diagnóstica";
        // The fixture has blanks on both sides of this '=', and they belong to neither the key nor
        // the value.
        QTest::newRow("brancos em volta do igual") << g << "TerminologiaPreferidaEcogenicidade"
                                                   << "anecóico";
        // Here the blanks are in the name asked for, not in the file, so the argument must be
        // trimmed before the lookup.
        QTest::newRow("brancos em volta do nome") << g << "  FraseAssinatura "
                                                  << "Médico responsável:";
        // Case folding has to reach beyond ASCII, since Ç and Ã must match ç and ã. The curly
        // quotes and the dash lie in the 0x80 to 0x9F range, where Windows-1252 differs from
        // Latin-1, so decoding as Latin-1 would fail this row.
        QTest::newRow("secao acentuada em outra caixa") << "SEÇÃO ANTIGA"
                                                        << "observação"
                                                        << "valor com ç, ã e “aspas” – travessão";
        // The pair of quotes is taken off, and the blanks it enclosed are kept.
        QTest::newRow("aspas em volta do valor") << "ConfiguracoesMamas"
                                                 << "TextoEntreAspas"
                                                 << "  com brancos  ";
        QTest::newRow("linha sem igual nao e chave") << "Seção Antiga"
                                                     << "linha sem sinal de igual"
                                                     << "<padrao>";
        // The comment stands before the first section, so it is looked up under an empty section
        // name and must still not be found.
        QTest::newRow("comentario nao e chave") << ""
                                                << "; Configurações gravadas no Windows"
                                                << "<padrao>";
        QTest::newRow("chave que falta") << g << "CorDoLaudoEmRGB"
                                         << "<padrao>";
        // NomeDaFonte exists in ConfiguracoesGerais, but a lookup does not fall back to another
        // section.
        QTest::newRow("secao que falta") << "ConfiguracoesLocais"
                                         << "NomeDaFonte"
                                         << "<padrao>";
    }
    void leArquivoDoWindows() {
        QFETCH(QString, secao);
        QFETCH(QString, chave);
        QFETCH(QString, esperado);
        const ArquivoIni ini(dadoDeTeste(QStringLiteral("ini/windows1252.ini")));
        QCOMPARE(ini.ReadString(secao, chave, QStringLiteral("<padrao>")), esperado);
    }

    // Listings follow the order and the spelling of the file, even when the section is asked for
    // in another case.
    void listasDoArquivoDoWindows() {
        const ArquivoIni ini(dadoDeTeste(QStringLiteral("ini/windows1252.ini")));
        QCOMPARE(ini.ReadSections(),
                 QStringList({"ConfiguracoesGerais", "Seção Antiga", "ConfiguracoesMamas"}));
        QCOMPARE(ini.ReadSection(QStringLiteral("configuracoesgerais")),
                 QStringList({"NomeDaFonte", "ConclusaoPreferida", "TerminologiaPreferidaEcogenicidade",
                              "FraseAssinatura"}));
        // Values are listed as ReadString gives them: the quotes around "  com brancos  " are
        // gone, although the file has them.
        QCOMPARE(ini.ReadSectionValues(QStringLiteral("ConfiguracoesMamas")),
                 QStringList({"TextoEntreAspas=  com brancos  ", "SaltarLinhasMamas=true"}));
        // A section that does not exist gives an empty list, the same as one without keys;
        // SectionExists tells the two apart.
        QVERIFY(ini.ReadSection(QStringLiteral("Inexistente")).isEmpty());
        QVERIFY(ini.SectionExists(QStringLiteral("seção antiga")));
        QVERIFY(!ini.SectionExists(QStringLiteral("Inexistente")));
        QVERIFY(ini.ValueExists(QStringLiteral("ConfiguracoesMamas"), QStringLiteral("SALTARLINHASMAMAS")));
        // The key exists in ConfiguracoesGerais, so this shows that ValueExists looks in the given
        // section alone.
        QVERIFY(!ini.ValueExists(QStringLiteral("ConfiguracoesMamas"), QStringLiteral("NomeDaFonte")));
    }

    // Changing one value rewrites only that line: comments, spacing, unknown
    // sections and lines without '=' stay as they were, now in UTF-8.
    void reescritaMantemOrdemELinhasIntocadas() {
        QTemporaryDir pasta;
        const QString caminho = copiaDoArquivoDoWindows(pasta);
        {
            ArquivoIni ini(caminho);
            // The key is found without regard to case and the line keeps its own spelling: the
            // file ends up with "NomeDaFonte=Carlito", not "NOMEDAFONTE=Carlito".
            QVERIFY(ini.WriteString(QStringLiteral("configuracoesgerais"), QStringLiteral("NOMEDAFONTE"),
                                    QStringLiteral("Carlito")));
            // A new key goes after the last line of its section that is not blank, so the blank
            // line before [Seção Antiga] still separates the two sections.
            QVERIFY(ini.WriteString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("TamanhoDaFonte"),
                                    QStringLiteral("12")));
            // A new section goes to the end of the file, with a blank line put before it.
            QVERIFY(ini.WriteString(QStringLiteral("ConfiguracoesLocais"), QStringLiteral("ResolucaoX"),
                                    QStringLiteral("maximizado")));
            QVERIFY(ini.modificado());
        }
        // The scope had to end first, because no UpdateFile was called and the destructor does the
        // saving. Untouched lines keep their blanks around '=' and their quotes, but their bytes
        // are now UTF-8.
        QCOMPARE(leArquivo(caminho), crlf({
                                         "; Configurações gravadas no Windows",
                                         "[ConfiguracoesGerais]",
                                         "NomeDaFonte=Carlito",
                                         "ConclusaoPreferida=Impressão Diagnóstica",
                                         "TerminologiaPreferidaEcogenicidade = anecóico",
                                         "FraseAssinatura=Médico responsável:",
                                         "TamanhoDaFonte=12",
                                         "",
                                         "[Seção Antiga]",
                                         "Observação=valor com ç, ã e “aspas” – travessão",
                                         "linha sem sinal de igual",
                                         "",
                                         "[ConfiguracoesMamas]",
                                         "TextoEntreAspas=\"  com brancos  \"",
                                         "SaltarLinhasMamas=true",
                                         "",
                                         "[ConfiguracoesLocais]",
                                         "ResolucaoX=maximizado",
                                     }));
        // The file has changed encoding, so reading it again shows that the UTF-8 text is not
        // taken for Windows-1252.
        const ArquivoIni relido(caminho);
        QCOMPARE(relido.ReadString(QStringLiteral("Seção Antiga"), QStringLiteral("Observação"), {}),
                 QStringLiteral("valor com ç, ã e “aspas” – travessão"));
    }

    void exclusoes() {
        QTemporaryDir pasta;
        const QString caminho = copiaDoArquivoDoWindows(pasta);
        {
            ArquivoIni ini(caminho);
            ini.DeleteKey(QStringLiteral("CONFIGURACOESGERAIS"), QStringLiteral("conclusaopreferida"));
            // Erasing takes the header and everything below it up to the next header, including
            // the line without '=' and the trailing blank line. One blank line, the one from the
            // section before, is left between the remaining sections.
            ini.EraseSection(QStringLiteral("seção antiga"));
            // Deleting a key that does not exist is no error and leaves the section as it was.
            ini.DeleteKey(QStringLiteral("ConfiguracoesMamas"), QStringLiteral("Inexistente"));
            // Reads see a pending deletion at once, before anything is saved.
            QCOMPARE(ini.ReadString(QStringLiteral("ConfiguracoesGerais"),
                                    QStringLiteral("ConclusaoPreferida"), QStringLiteral("<padrao>")),
                     QStringLiteral("<padrao>"));
            // An explicit save reports success and clears the pending state, so modificado turns
            // false while the object is still alive.
            QVERIFY(ini.UpdateFile());
            QVERIFY(!ini.modificado());
        }
        QCOMPARE(leArquivo(caminho), crlf({
                                         "; Configurações gravadas no Windows",
                                         "[ConfiguracoesGerais]",
                                         "NomeDaFonte=Calibri",
                                         "TerminologiaPreferidaEcogenicidade = anecóico",
                                         "FraseAssinatura=Médico responsável:",
                                         "",
                                         "[ConfiguracoesMamas]",
                                         "TextoEntreAspas=\"  com brancos  \"",
                                         "SaltarLinhasMamas=true",
                                     }));
    }

    void arquivoQueFaltaLePadroesESemCriar() {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("abas.ini"));
        {
            ArquivoIni ini(caminho);
            QCOMPARE(ini.ReadString(QStringLiteral("Configuracoes_Abas"), QStringLiteral("Abas_Ocultas"),
                                    QStringLiteral("x")),
                     QStringLiteral("x"));
            // A typed read of a missing file also gives its default, just as ReadString does.
            QCOMPARE(
                ini.ReadInteger(QStringLiteral("ConfiguracoesLocais"), QStringLiteral("ResolucaoX"), 1002),
                1002);
            QVERIFY(ini.ReadSections().isEmpty());
            QVERIFY(!ini.modificado());
        }
        // An object that was only read from leaves no file behind when it is destroyed.
        QVERIFY(!QFile::exists(caminho));
        {
            ArquivoIni ini(caminho);
            // A null QString is written as an empty value, so the key exists with nothing after
            // '='. A new file gets CR LF line ends, and its first section has no blank line before
            // it.
            ini.WriteString(QStringLiteral("Configuracoes_Abas"), QStringLiteral("Abas_Ocultas"), QString());
        }
        QCOMPARE(leArquivo(caminho), QByteArray("[Configuracoes_Abas]\r\nAbas_Ocultas=\r\n"));
    }

    // linha holds the raw bytes put after "K=" in the file; the other columns are what ReadString,
    // ReadInteger and ReadBool must make of them.
    void valores_data() {
        QTest::addColumn<QByteArray>("linha");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("inteiro");
        QTest::addColumn<bool>("logico");
        // Missing or unreadable numbers read the defaults 77 and true.
        QTest::newRow("decimal") << QByteArray("12") << "12" << 12 << true;
        QTest::newRow("zero") << QByteArray("0") << "0" << 0 << false;
        // ReadBool takes a number other than zero as true, negative ones included.
        QTest::newRow("negativo") << QByteArray("-3") << "-3" << -3 << true;
        // Hexadecimal 1A is 1 * 16 + 10 = 26, while ReadString still returns the text as written.
        QTest::newRow("hexadecimal com $") << QByteArray("$1A") << "$1A" << 26 << true;
        QTest::newRow("hexadecimal com 0x") << QByteArray("0x1a") << "0x1a" << 26 << true;
        // The key is present, so ReadString returns its empty text and not its default; only the
        // numeric reads fall back.
        QTest::newRow("vazio") << QByteArray("") << "" << 77 << true;
        QTest::newRow("texto") << QByteArray("maximizado") << "maximizado" << 77 << true;
        // A number must fill the whole value: "29,7" is not cut short to 29.
        QTest::newRow("decimal com virgula") << QByteArray("29,7") << "29,7" << 77 << true;
        // 99999999999 is above 2147483647, the largest 32-bit int, and gives the default instead
        // of a wrapped or clamped number.
        QTest::newRow("grande demais") << QByteArray("99999999999") << "99999999999" << 77 << true;
        QTest::newRow("true nao e numero") << QByteArray("true") << "true" << 77 << true;
        // The quotes come off before the number is parsed, so "5" in quotes reads as 5.
        QTest::newRow("aspas duplas") << QByteArray("\"5\"") << "5" << 5 << true;
        QTest::newRow("aspas simples") << QByteArray("'a b'") << "a b" << 77 << true;
        // Quotes are removed only as a matching pair; with a double one at the start and a single
        // one at the end, both stay.
        QTest::newRow("aspas diferentes") << QByteArray("\"a'") << "\"a'" << 77 << true;
        // A lone quote is the first and the last character at once, so comparing the two ends is
        // not enough: a pair needs at least two characters.
        QTest::newRow("uma aspa so") << QByteArray("\"") << "\"" << 77 << true;
        // A semicolon marks a comment at the start of a line, not inside a value.
        QTest::newRow("ponto e virgula no valor") << QByteArray("a;b ; c") << "a;b ; c" << 77 << true;
        // The first '=' splits the line, so "K=a=b" is key K with value "a=b".
        QTest::newRow("igual no valor") << QByteArray("a=b") << "a=b" << 77 << true;
        QTest::newRow("brancos e tab") << QByteArray(" \t 8 \t") << "8" << 8 << true;
    }
    void valores() {
        QFETCH(QByteArray, linha);
        QFETCH(QString, texto);
        QFETCH(int, inteiro);
        QFETCH(bool, logico);
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("x.ini"));
        // The bytes are written directly rather than through WriteString, so each row tests
        // reading alone.
        gravaArquivo(caminho, "[S]\nK=" + linha + "\n");
        const ArquivoIni ini(caminho);
        QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("<padrao>")), texto);
        QCOMPARE(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), 77), inteiro);
        QCOMPARE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("K"), true), logico);
    }

    void escritaDeTiposERelida() {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("local.cfg"));
        {
            ArquivoIni ini(caminho);
            ini.WriteInteger(QStringLiteral("ConfiguracoesLocais"), QStringLiteral("ResolucaoY"), -700);
            ini.WriteBool(QStringLiteral("ConfiguracoesLocais"), QStringLiteral("A"), true);
            ini.WriteBool(QStringLiteral("ConfiguracoesLocais"), QStringLiteral("B"), false);
            ini.WriteString(QStringLiteral("ConfiguracoesLocais"), QStringLiteral("Texto"),
                            QStringLiteral("  acentuação  "));
        }
        // Booleans are stored as 1 and 0. The blanks around the text do reach the disk, without
        // quotes to protect them, and are lost when the value is read.
        QCOMPARE(leArquivo(caminho),
                 crlf({"[ConfiguracoesLocais]", "ResolucaoY=-700", "A=1", "B=0", "Texto=  acentuação  "}));
        const ArquivoIni ini(caminho);
        // The defaults here and below differ from the expected values, so a key that was not found
        // could not pass for a correct read.
        QCOMPARE(ini.ReadInteger(QStringLiteral("ConfiguracoesLocais"), QStringLiteral("ResolucaoY"), 0),
                 -700);
        QCOMPARE(ini.ReadBool(QStringLiteral("ConfiguracoesLocais"), QStringLiteral("A"), false), true);
        QCOMPARE(ini.ReadBool(QStringLiteral("ConfiguracoesLocais"), QStringLiteral("B"), true), false);
        // Blanks around a value do not survive, as with the profile functions.
        QCOMPARE(ini.ReadString(QStringLiteral("ConfiguracoesLocais"), QStringLiteral("Texto"), {}),
                 QStringLiteral("acentuação"));
    }

    // Each name here would be read back as something else if it were written as it stands.
    void nomesQueNaoCabemNoArquivo_data() {
        QTest::addColumn<QString>("secao");
        QTest::addColumn<QString>("chave");
        QTest::newRow("secao vazia") << ""
                                     << "K";
        // The header would be "[A]B]", where the first bracket already closes the name.
        QTest::newRow("secao com colchete") << "A]B"
                                            << "K";
        QTest::newRow("secao com quebra") << "A\nB"
                                          << "K";
        // A key is judged after trimming, so two blanks count as an empty name.
        QTest::newRow("chave vazia") << "S"
                                     << "  ";
        // The line would be "A=B=v", which reads back as key A with value "B=v".
        QTest::newRow("chave com igual") << "S"
                                         << "A=B";
        QTest::newRow("chave comentario") << "S"
                                          << ";K";
        // The line would start like the header of a section K.
        QTest::newRow("chave que seria secao") << "S"
                                               << "[K]";
        // The break would make two lines, the second one setting a key B.
        QTest::newRow("chave com quebra") << "S"
                                          << "A\r\nB=1";
    }
    void nomesQueNaoCabemNoArquivo() {
        QFETCH(QString, secao);
        QFETCH(QString, chave);
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("x.ini"));
        {
            ArquivoIni ini(caminho);
            // A refused write returns false and leaves nothing pending, so the destructor does not
            // create the file either.
            QVERIFY(!ini.WriteString(secao, chave, QStringLiteral("v")));
            QVERIFY(!ini.modificado());
        }
        QVERIFY(!QFile::exists(caminho));
    }

    // One value is one line: a line break in a value cannot add keys or sections.
    void quebraDeLinhaNoValor() {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("x.ini"));
        {
            ArquivoIni ini(caminho);
            // Each line break becomes one space, with CR LF counted as a single break:
            // "a\r\n[Outra]\nX=1\rb" is stored as "a [Outra] X=1 b".
            QVERIFY(ini.WriteString(QStringLiteral("S"), QStringLiteral("K"),
                                    QStringLiteral("a\r\n[Outra]\nX=1\rb")));
        }
        const ArquivoIni ini(caminho);
        QCOMPARE(ini.ReadSections(), QStringList{"S"});
        QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), {}),
                 QStringLiteral("a [Outra] X=1 b"));
    }

    void repetidosValeOPrimeiro() {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("x.ini"));
        // Names match without regard to case, so K and k are one key twice, and [S] and [s] one
        // section twice.
        gravaArquivo(caminho, "[S]\nK=1\nk=2\n[s]\nK=3\nZ=4\n");
        {
            ArquivoIni ini(caminho);
            QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), {}), QStringLiteral("1"));
            // Z stands only in the second section of that name, and a lookup stops at the first.
            QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("Z"), QStringLiteral("<padrao>")),
                     QStringLiteral("<padrao>"));
            // Listings do not merge repeats; both spellings are returned.
            QCOMPARE(ini.ReadSection(QStringLiteral("S")), QStringList({"K", "k"}));
            QCOMPARE(ini.ReadSections(), QStringList({"S", "s"}));
            // A write follows the same rule as a read and changes the first match only.
            ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("9"));
        }
        QCOMPARE(leArquivo(caminho), QByteArray("[S]\nK=9\nk=2\n[s]\nK=3\nZ=4\n"));
        {
            ArquivoIni ini(caminho);
            // Deletion, unlike writing, removes the repeats too: had only K=1 gone, k=2 would
            // still be found below.
            ini.DeleteKey(QStringLiteral("S"), QStringLiteral("K"));
            QVERIFY(!ini.ValueExists(QStringLiteral("S"), QStringLiteral("K")));
            // Erasing S takes [s] with it, so no section is left and the saved file has no bytes.
            ini.EraseSection(QStringLiteral("S"));
            QVERIFY(ini.ReadSections().isEmpty());
        }
        QCOMPARE(leArquivo(caminho), QByteArray());
    }

    // conteudo is the file as found, reescrito the same file after N=1 is added to its section.
    // The result is UTF-8 without a BOM, whatever the input was.
    void codificacoesEQuebrasDeLinha_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QByteArray>("reescrito");
        // The BOM is dropped, but the LF line ends of the file are kept, also for the added line.
        QTest::newRow("utf-8 com BOM, LF")
            << QByteArray("\xEF\xBB\xBF[Seção]\nK=ção\n") << QByteArray("[Seção]\nK=ção\nN=1\n");
        QTest::newRow("utf-8 sem BOM, CR LF")
            << QByteArray("[Seção]\r\nK=ção\r\n") << QByteArray("[Seção]\r\nK=ção\r\nN=1\r\n");
        QTest::newRow("windows-1252")
            << QByteArray("[Se\xE7\xE3o]\r\nK=\xE7\xE3o\r\n") << QByteArray("[Seção]\r\nK=ção\r\nN=1\r\n");
        // The encoding is decided line by line: the header is not valid UTF-8 and is read as
        // Windows-1252, while the next line is valid UTF-8 and is read as such.
        QTest::newRow("misto, linha a linha")
            << QByteArray("[Se\xE7\xE3o]\r\nK=ção\r\n") << QByteArray("[Seção]\r\nK=ção\r\nN=1\r\n");
        // The length must be given because the text contains zero bytes, at which a plain C string
        // would end. It is 2 bytes of BOM plus 14 characters of 2 bytes each, 30 in all.
        QTest::newRow("utf-16 com BOM")
            << QByteArray("\xFF\xFE[\0S\0e\0\xE7\0\xE3\0o\0]\0\r\0\n\0K\0=\0\xE7\0\xE3\0o\0", 30)
            << QByteArray("[Seção]\r\nK=ção\r\nN=1\r\n");
        // A lone CR ends a line when reading but is not kept when writing: the untouched lines
        // also come out with CR LF.
        QTest::newRow("so CR") << QByteArray("[Seção]\rK=ção\r") << QByteArray("[Seção]\r\nK=ção\r\nN=1\r\n");
        // The last line is given its missing line end first; otherwise N=1 would run on from the
        // value of K.
        QTest::newRow("sem quebra no fim")
            << QByteArray("[Seção]\nK=ção") << QByteArray("[Seção]\nK=ção\nN=1\n");
        // The new key goes before the trailing blank lines, which stay at the end.
        QTest::newRow("brancos no fim da secao")
            << QByteArray("[Seção]\nK=ção\n\n\n") << QByteArray("[Seção]\nK=ção\nN=1\n\n\n");
    }
    void codificacoesEQuebrasDeLinha() {
        QFETCH(QByteArray, conteudo);
        QFETCH(QByteArray, reescrito);
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("x.ini"));
        gravaArquivo(caminho, conteudo);
        {
            ArquivoIni ini(caminho);
            // Asking in another case also proves that the accented letters were decoded, not
            // merely passed through as bytes.
            QCOMPARE(ini.ReadString(QStringLiteral("SEÇÃO"), QStringLiteral("k"), {}), QStringLiteral("ção"));
            ini.WriteString(QStringLiteral("Seção"), QStringLiteral("N"), QStringLiteral("1"));
        }
        QCOMPARE(leArquivo(caminho), reescrito);
    }

    void escreverOMesmoValorNaoGrava() {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("x.ini"));
        // The blanks around the value and the LF are there to show any rewriting. The write
        // compares "v" with the trimmed value, finds it equal, and returns true with nothing
        // pending.
        const QByteArray original("[S]\nK = v \n");
        gravaArquivo(caminho, original);
        {
            ArquivoIni ini(caminho);
            QVERIFY(ini.WriteString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")));
            QVERIFY(!ini.modificado());
        }
        QCOMPARE(leArquivo(caminho), original);
    }

    // Two writers of one file (the program and a worker thread, or two
    // programs): each one's keys survive the other's save.
    void doisEscritoresNaoPerdemChaves() {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("x.ini"));
        gravaArquivo(caminho, "[S]\nA=0\nB=0\n");
        // Both objects are opened before either saves, so segundo has read A=0.
        ArquivoIni primeiro(caminho);
        ArquivoIni segundo(caminho);
        primeiro.WriteString(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("1"));
        segundo.WriteString(QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("2"));
        segundo.WriteString(QStringLiteral("T"), QStringLiteral("C"), QStringLiteral("3"));
        QVERIFY(primeiro.UpdateFile());
        // This save must apply B and C to the file as it is now, not write back what was read at
        // the start, or the A=1 just saved by primeiro would return to 0.
        QVERIFY(segundo.UpdateFile());
        QCOMPARE(leArquivo(caminho), QByteArray("[S]\nA=1\nB=2\n\n[T]\nC=3\n"));
    }

    void falhaAoGravarMantemPendentesEAvisa() {
        QTemporaryDir pasta;
        // The folders in this path do not exist, so the save has nowhere to put the file.
        const QString caminho = pasta.filePath(QStringLiteral("nao/existe/x.ini"));
        QStringList avisos;
        // The callback is shared by the whole class and holds a reference to a local variable, so
        // it has to be cleared before this function ends.
        ArquivoIni::defineAvisoDeFalhaAoGravar([&](const QString &mensagem) { avisos << mensagem; });
        {
            ArquivoIni ini(caminho);
            ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
            QVERIFY(!ini.UpdateFile());
            // A failed save keeps the changes pending, so a later UpdateFile could still write
            // them.
            QVERIFY(ini.modificado());
            QVERIFY(ini.erro().startsWith(caminho));
        }
        ArquivoIni::defineAvisoDeFalhaAoGravar({});
        // The object was destroyed with changes still pending after the failed UpdateFile, yet the
        // failure is announced once.
        QCOMPARE(avisos.size(), 1);
        QVERIFY(avisos.at(0).startsWith(caminho));
    }

    // A file that exists but cannot be read is never replaced by the keys
    // written in this run (here: a folder where the file should be).
    void arquivoIlegivelNaoESubstituido() {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("x.ini"));
        // Creating a folder inside x.ini makes x.ini itself a folder, and one with content whose
        // survival can be checked at the end.
        QVERIFY(QDir().mkpath(caminho + QStringLiteral("/dentro")));
        int avisos = 0;
        ArquivoIni::defineAvisoDeFalhaAoGravar([&](const QString &) { ++avisos; });
        {
            ArquivoIni ini(caminho);
            ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
            QVERIFY(!ini.UpdateFile());
        }
        ArquivoIni::defineAvisoDeFalhaAoGravar({});
        QCOMPARE(avisos, 1);
        QVERIFY(QFileInfo(caminho + QStringLiteral("/dentro")).isDir());
    }

    void nomeDoArquivoSemCaixa() {
        QTemporaryDir pasta;
        gravaArquivo(pasta.filePath(QStringLiteral("Solvan_ZA_update.INI")),
                     "[ConfiguracoesAvancadas]\r\nAtivarAtualizacoesAutomaticas_do_Aplicativo=false\r\n");
        {
            // This constructor takes the folder and the name apart and looks for an existing entry
            // that differs only in case, which matters on file systems that tell INI from ini.
            ArquivoIni ini(pasta.path(), QStringLiteral("Solvan_ZA_update.ini"));
            QCOMPARE(ini.caminho(), pasta.filePath(QStringLiteral("Solvan_ZA_update.INI")));
            QCOMPARE(ini.ReadString(QStringLiteral("ConfiguracoesAvancadas"),
                                    QStringLiteral("AtivarAtualizacoesAutomaticas_do_Aplicativo"),
                                    QStringLiteral("true")),
                     QStringLiteral("false"));
            ini.WriteString(QStringLiteral("ConfiguracoesAvancadas"),
                            QStringLiteral("AtivarAtualizacoesAutomaticas_do_Aplicativo"),
                            QStringLiteral("true"));
        }
        // The write went to the entry found; using the name as asked for would have left a second
        // file beside it.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), QStringList{"Solvan_ZA_update.INI"});
        // With no match the name is used as given, and a slash already at the end of the folder is
        // not doubled.
        const ArquivoIni novo(pasta.path() + QLatin1Char('/'), QStringLiteral("abas.ini"));
        QCOMPARE(novo.caminho(), pasta.filePath(QStringLiteral("abas.ini")));
    }
};

// The tests need no window system, so this main creates a QCoreApplication. The moc file has to be
// included after it because the Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TstArquivoIni)
#include "tst_arquivoini.moc"
