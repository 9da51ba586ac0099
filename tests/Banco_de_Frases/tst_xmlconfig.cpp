/*
 * Tests a settings store that keeps sections as child elements of an XML root and keys as their
 * attributes. The usual path is to put a file in a temporary folder, or leave it out, open a
 * TXMLConfig on it inside an inner scope, read or write, and let the end of the scope run the
 * destructor, which saves pending changes. The test then compares the bytes on disk or reads them
 * back through a new object. The folder is shared by the whole run and its files are deleted after
 * each test function or data row, so a test starts without the files of the one before.
 */
#include "Banco_de_Frases/XMLConfig.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/Numeros.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Gerais = QStringLiteral("Frases_Gerais");
const QString Mamas = QStringLiteral("Frases_Mamas");

// Builds a whole file from its lines: the XML declaration, the lines joined by a line feed, and a
// final line feed. Results are compared with it byte for byte, so the indentation has to be part
// of the lines passed in.
QByteArray documento(const QList<QByteArray> &linhas) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + linhas.join("\n") + "\n";
}

} // namespace

class TstXMLConfig : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;
    // Only composes a path and creates nothing. Calls without a name give the same path, which is
    // how a second TXMLConfig in a test reads what the first one saved.
    QString arquivo(const QString &nome = QStringLiteral("frases_ZA.FRS")) const {
        return pasta.filePath(nome);
    }

private slots:
    // Qt Test calls this once before the first test, so the edition identifier and the log
    // registration are in place for the tests that look at the log.
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        Registra_Log_de_Arquivos_Estranhos();
    }

    // How the generators read the phrase bank: what another user plants
    // under its name reads as an empty, damaged document at once (the log
    // tells), and a save replaces it by a file of ours without writing
    // anything outside the folder.
    void arquivoPlantado_data() { linhasDePlantio(); }
    void arquivoPlantado() {
        QFETCH(Plantio, plantio);
        PastaDeConfiguracoesTemporaria configuracoes;
        const QString caminho = configuracoes.arquivo(QStringLiteral("frases_ZA.FRS"));
        // Declared after the settings folder and therefore destroyed before it, while the folder
        // still exists.
        const Plantado plantado(plantio, caminho);
        {
            const Vigia vigia("reading the phrase bank");
            TXMLConfig xml(caminho);
            QVERIFY(xml.ArquivoDanificado());
            QVERIFY(xml.ArquivoEstranho());
            QCOMPARE(xml.ReadString(Gerais, QStringLiteral("Frase"), QStringLiteral("**NAO_DEFINIDA**")),
                     QStringLiteral("**NAO_DEFINIDA**"));
            // Only changes the document in memory; the file is replaced when the destructor saves
            // at the closing brace, so the checks on disk must stay outside this scope.
            xml.WriteString(Gerais, QStringLiteral("Frase"), QStringLiteral("minha"));
        }
        QVERIFY(plantado.foraIntacto());
        // The save has to put a regular file where a link stood; writing through the link would
        // change its target instead.
        QVERIFY(!QFileInfo(caminho).isSymLink());
        QCOMPARE(TXMLConfig(caminho).ReadString(Gerais, QStringLiteral("Frase"), {}),
                 QStringLiteral("minha"));
        QVERIFY(QString::fromUtf8(leArquivo(configuracoes.arquivo(QStringLiteral("SOLVAN_LOG.LOG"))))
                    .contains(QStringLiteral("Erro: \"%1\"").arg(caminho)));
    }

    // Qt Test runs this after each test function and each data row. The tests reuse one file name,
    // so a leftover file would be read as input by the next one. Only files are listed, so a test
    // that makes a directory has to remove it itself.
    void cleanup() {
        for (const QString &nome : QDir(pasta.path()).entryList(QDir::Files))
            QFile::remove(pasta.filePath(nome));
    }

    // A missing file is not a damaged one: reads give the caller's default, and the version reads
    // as "1.00".
    void arquivoQueFaltaLePadraoENaoCria() {
        {
            const TXMLConfig xml(arquivo());
            QCOMPARE(xml.GetVersion(), QStringLiteral("1.00"));
            QCOMPARE(xml.ReadString(Gerais, QStringLiteral("Frase"), QStringLiteral("**NAO_DEFINIDA**")),
                     QStringLiteral("**NAO_DEFINIDA**"));
            QCOMPARE(xml.ReadInteger(Gerais, QStringLiteral("N"), 7), 7);
            QCOMPARE(xml.ReadBoolean(Gerais, QStringLiteral("B"), true), true);
            QVERIFY(!xml.ArquivoDanificado());
            QVERIFY(!xml.Modified());
        }
        // Checked after the destructor has run: with nothing modified, it must not create a file.
        QVERIFY(!QFile::exists(arquivo()));
    }

    // Sections and keys in the order first written; a new section goes last;
    // changing a value keeps its place.
    void ordemDoDocumento() {
        {
            // Frases_Mamas is written first, so it stays first although Frases_Gerais comes
            // between its keys. Z goes from 1 to 4 but keeps its place before A, giving Z="4"
            // A="3".
            TXMLConfig xml(arquivo());
            xml.WriteString(Mamas, QStringLiteral("Z"), QStringLiteral("1"));
            xml.WriteString(Gerais, QStringLiteral("B"), QStringLiteral("2"));
            xml.WriteString(Mamas, QStringLiteral("A"), QStringLiteral("3"));
            xml.WriteString(Mamas, QStringLiteral("Z"), QStringLiteral("4"));
            // An empty value is stored as "§", which lets a reader tell a key that was set to
            // empty from one that is absent.
            xml.WriteString(Gerais, QStringLiteral("Vazia"), QString());
            QVERIFY(xml.Modified());
        }
        QCOMPARE(leArquivo(arquivo()), documento({
                                           "<XML_Configuration>",
                                           "  <Frases_Mamas Z=\"4\" A=\"3\"/>",
                                           "  <Frases_Gerais B=\"2\" Vazia=\"§\"/>",
                                           "</XML_Configuration>",
                                       }));
        // This object stays open to the end of the function, so the new section is listed from
        // memory before it has been saved.
        TXMLConfig xml(arquivo());
        xml.WriteString(QStringLiteral("Frases_do_Usuario"), QStringLiteral("Frase_do_Usuario_0"),
                        QStringLiteral("#"));
        QStringList secoes;
        xml.ReadSections(secoes);
        QCOMPARE(secoes, QStringList({"Frases_Mamas", "Frases_Gerais", "Frases_do_Usuario"}));
        // The starting entry must vanish: when the section exists, its keys replace the list's
        // content and are not appended to it.
        QStringList chaves{"intocada"};
        xml.ReadSection(Mamas, chaves);
        QCOMPARE(chaves, QStringList({"Z", "A"}));
        QStringList valores;
        xml.ReadSectionValues(Gerais, valores);
        // Values come back translated, so the stored "§" appears here as an empty string.
        QCOMPARE(valores, QStringList({"2", ""}));
    }

    // With nothing to list, the three calls leave the caller's list alone and do not clear it.
    // They share one list, so a single comparison at the end covers them all.
    void listasDeSecaoQueFaltaFicamComoEstavam() {
        const TXMLConfig xml(arquivo());
        QStringList lista{"intocada"};
        xml.ReadSections(lista);
        xml.ReadSection(Gerais, lista);
        xml.ReadSectionValues(Gerais, lista);
        QCOMPARE(lista, QStringList{"intocada"});
    }

    // Only a value that is exactly one "§" stands for empty. Inside a longer text, or doubled, it
    // is ordinary text and comes back unchanged.
    void valorVazio_data() {
        QTest::addColumn<QString>("armazenado");
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QString>("lido");
        QTest::newRow("§ le vazio, nao o padrao") << "§"
                                                  << "**NAO_DEFINIDA**"
                                                  << "";
        // "<nenhum>" is a marker of this table: no file is written, so the read falls back to the
        // default. The default goes through the same translation, and "§" becomes empty.
        QTest::newRow("padrao § le vazio") << "<nenhum>"
                                           << "§"
                                           << "";
        QTest::newRow("§ dentro do texto fica") << "a§b"
                                                << "x"
                                                << "a§b";
        QTest::newRow("dois § ficam") << "§§"
                                      << "x"
                                      << "§§";
    }
    void valorVazio() {
        QFETCH(QString, armazenado);
        QFETCH(QString, padrao);
        QFETCH(QString, lido);
        if (armazenado != QLatin1String("<nenhum>"))
            gravaArquivo(arquivo(), documento({"<XML_Configuration>",
                                               "<Frases_Gerais K=\"" + armazenado.toUtf8() + "\"/>",
                                               "</XML_Configuration>"}));
        const TXMLConfig xml(arquivo());
        QCOMPARE(xml.ReadString(Gerais, QStringLiteral("K"), padrao), lido);
    }

    // Writing an empty value always sets the attribute again (it reads as
    // empty, the stored text is "§"); writing the stored text changes nothing.
    void escritaQueNaoMudaNadaNaoGrava() {
        // Written on one line and without a declaration. A save would add the declaration and
        // indent the elements, so finding these exact bytes afterwards shows that nothing was
        // written.
        const QByteArray original = "<XML_Configuration><Frases_Gerais A=\"x\" V=\"§\"/></XML_Configuration>";
        gravaArquivo(arquivo(), original);
        {
            TXMLConfig xml(arquivo());
            xml.WriteString(Gerais, QStringLiteral("A"), QStringLiteral("x"));
            QVERIFY(!xml.Modified());
        }
        QCOMPARE(leArquivo(arquivo()), original);
        TXMLConfig xml(arquivo());
        // V already holds "§", yet writing an empty value still marks the document as modified,
        // unlike the rewrite of A above.
        xml.WriteString(Gerais, QStringLiteral("V"), QString());
        QVERIFY(xml.Modified());
        xml.Save();
        // A successful save clears the flag, so the destructor has nothing left to write.
        QVERIFY(!xml.Modified());
        QCOMPARE(TXMLConfig(arquivo()).ReadString(Gerais, QStringLiteral("V"), QStringLiteral("p")),
                 QString());
    }

    // The expected text has its own column because characters that XML cannot hold are dropped, so
    // what is read may be shorter than what was written.
    void valoresVoltamIguais_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("lido");
        QTest::newRow("marcacao") << "<b> & \"aspas\" 'simples' </b>"
                                  << "<b> & \"aspas\" 'simples' </b>";
        // An XML parser turns raw line breaks and tabs inside an attribute into spaces, so these
        // survive only when they are written as character references.
        QTest::newRow("quebras e tab") << "linha 1\r\nlinha 2\ttab\n"
                                       << "linha 1\r\nlinha 2\ttab\n";
        QTest::newRow("brancos nas pontas") << "  a  "
                                            << "  a  ";
        QTest::newRow("acentos e simbolos") << "Pelo sistema BI-RADS ®: ção – ²³"
                                            << "Pelo sistema BI-RADS ®: ção – ²³";
        // These four UTF-8 bytes become a surrogate pair in a QString. The pair must be kept
        // whole, while the lone surrogate in a later row is removed.
        QTest::newRow("fora do plano basico")
            << QString::fromUtf8("nódulo \xF0\x9F\x98\x80") << QString::fromUtf8("nódulo \xF0\x9F\x98\x80");
        QTest::newRow("RTF") << "\\par\\b %1\\b0 "
                             << "\\par\\b %1\\b0 ";
        // U+0001, U+000B and U+FFFE are not allowed in XML 1.0 and disappear, leaving "ab". The
        // literal is split before "b" because that letter would otherwise be read as another digit
        // of the hexadecimal escape.
        QTest::newRow("controle some") << QStringLiteral("a\x01\x0B"
                                                         "b") +
                                              QChar(0xFFFE)
                                       << "ab";
        QTest::newRow("surrogate solto some")
            << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") << "ab";
        // With its only character dropped, the value counts as written but empty, so it reads as
        // empty and not as the default "p".
        QTest::newRow("so controle vira vazio") << QStringLiteral("\x02") << "";
    }
    void valoresVoltamIguais() {
        QFETCH(QString, valor);
        QFETCH(QString, lido);
        {
            TXMLConfig xml(arquivo());
            xml.WriteString(Mamas, QStringLiteral("K"), valor);
            // Read before the save as well as after it: the object that wrote the value must
            // already give the cleaned text that a later reader will get.
            QCOMPARE(xml.ReadString(Mamas, QStringLiteral("K"), QStringLiteral("p")), lido);
        }
        const TXMLConfig xml(arquivo());
        QVERIFY(!xml.ArquivoDanificado());
        QCOMPARE(xml.ReadString(Mamas, QStringLiteral("K"), QStringLiteral("p")), lido);
    }

    // Each row breaks one name and keeps the other valid, so the refusal can only come from that
    // name. The colon is refused too, although XML itself uses it for namespace prefixes.
    void nomesInvalidos_data() {
        QTest::addColumn<QString>("secao");
        QTest::addColumn<QString>("chave");
        QTest::newRow("secao com branco") << "Frases Gerais"
                                          << "K";
        QTest::newRow("secao com digito no inicio") << "1Frases"
                                                    << "K";
        QTest::newRow("secao vazia") << ""
                                     << "K";
        QTest::newRow("chave com branco") << "S"
                                          << "Frase do Usuario";
        QTest::newRow("chave com hifen no inicio") << "S"
                                                   << "-K";
        QTest::newRow("chave com dois pontos") << "S"
                                               << "a:b";
        QTest::newRow("chave com aspas") << "S"
                                         << "a\"b";
        QTest::newRow("chave com menor") << "S"
                                         << "a<b";
        QTest::newRow("chave vazia") << "S"
                                     << "";
    }
    void nomesInvalidos() {
        QFETCH(QString, secao);
        QFETCH(QString, chave);
        {
            TXMLConfig xml(arquivo());
            try {
                xml.WriteString(secao, chave, QStringLiteral("v"));
                // Reached only when the write did not throw; QFAIL records the failure and leaves
                // the function.
                QFAIL("escreveu um nome que não é XML");
            } catch (const ErroDoXMLConfig &erro) {
                QVERIFY2(QString::fromUtf8(erro.what()).contains(QStringLiteral("inválido")), erro.what());
            }
            // The name has to be refused before the document is touched. Otherwise the destructor
            // would save a change, and the check below would find a file.
            QVERIFY(!xml.Modified());
        }
        QVERIFY(!QFile::exists(arquivo()));
    }

    // An underscore may start a name; hyphens, dots and digits may follow the first character;
    // letters outside ASCII are accepted.
    void nomesValidos() {
        for (const char *nome :
             {"_Frase_Introdutoria_Mamas", "Frase__Inicial_Laudo_Mamas", "a-b.c", "Seção", "x1"})
            QVERIFY2(TXMLConfig::NomeXmlValido(QString::fromUtf8(nome)), nome);
    }

    // For rows marked as not valid the number column is unused, since the read throws before
    // giving a value.
    void inteirosELogicos_data() {
        QTest::addColumn<QString>("armazenado");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<int>("inteiro");
        QTest::newRow("12") << "12" << true << 12;
        QTest::newRow("negativo") << "-5" << true << -5;
        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("dois") << "2" << true << 2;
        QTest::newRow("branco na frente") << " 3" << true << 3;
        QTest::newRow("texto") << "abc" << false << 0;
        QTest::newRow("true") << "true" << false << 0;
        QTest::newRow("decimal") << "1,5" << false << 0;
        // The key exists but holds an empty text, so this is a failed conversion and not a missing
        // key that would take the default.
        QTest::newRow("vazio") << "§" << false << 0;
        // Larger than 2147483647, the highest 32-bit int, so it is refused and not wrapped to
        // another number.
        QTest::newRow("grande demais") << "3000000000" << false << 0;
    }
    void inteirosELogicos() {
        QFETCH(QString, armazenado);
        QFETCH(bool, valido);
        QFETCH(int, inteiro);
        gravaArquivo(arquivo(),
                     "<XML_Configuration><S K=\"" + armazenado.toUtf8() + "\"/></XML_Configuration>");
        const TXMLConfig xml(arquivo());
        if (valido) {
            // The default 99 is not among the stored numbers, so getting it back by mistake would
            // fail the comparison.
            QCOMPARE(xml.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), 99), inteiro);
            // A logical value is read as a number and any non-zero one counts as true: "2" and
            // "-5" give true, "0" gives false. The word "true" is not a number and throws.
            QCOMPARE(xml.ReadBoolean(QStringLiteral("S"), QStringLiteral("K"), false), inteiro != 0);
        } else {
            // The default covers only a missing key. A key that is present with an unreadable
            // value throws, so bad data is not hidden behind the default.
            QVERIFY_THROWS_EXCEPTION(ErroDeConversao,
                                     xml.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), 99));
            QVERIFY_THROWS_EXCEPTION(ErroDeConversao,
                                     xml.ReadBoolean(QStringLiteral("S"), QStringLiteral("K"), true));
        }
    }

    void escritaDeInteirosELogicos() {
        {
            TXMLConfig xml(arquivo());
            xml.WriteInteger(QStringLiteral("S"), QStringLiteral("N"), -42);
            xml.WriteBoolean(QStringLiteral("S"), QStringLiteral("V"), true);
            xml.WriteBoolean(QStringLiteral("S"), QStringLiteral("F"), false);
        }
        // Logical values are stored as 1 and 0, the form that the integer reading above accepts.
        QCOMPARE(leArquivo(arquivo()), documento({"<XML_Configuration>", "  <S N=\"-42\" V=\"1\" F=\"0\"/>",
                                                  "</XML_Configuration>"}));
    }

    void arquivoGravadoNoWindows() {
        const QString copia = arquivo();
        QVERIFY(QFile::copy(dadoDeTeste(QStringLiteral("xml/frases_windows.FRS")), copia));
        // QFile::copy carries over the permissions of the source, so a read-only data file would
        // yield a read-only copy.
        QFile::setPermissions(copia, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        TXMLConfig xml(copia);
        QVERIFY(!xml.ArquivoDanificado());
        QCOMPARE(xml.ReadString(Gerais, QStringLiteral("Frase_Exame_Anterior_Inalterado"), {}),
                 QStringLiteral("Sem alterações significativas em relação ao exame anterior."));
        // The default differs from the expected text, which shows that an empty stored value is
        // reported as empty. QString() and an empty string compare as equal.
        QCOMPARE(xml.ReadString(Gerais, QStringLiteral("Frase_Exame_Anterior_Nao_Disponivel"),
                                QStringLiteral("**NAO_DEFINIDA**")),
                 QString());
        // Entities are decoded on reading, while the %1 placeholder comes back untouched for the
        // caller to fill in.
        QCOMPARE(xml.ReadString(Mamas, QStringLiteral("Frase_Mamas_Cisto"), {}),
                 QStringLiteral("Cisto simples & anecogênico <%1>."));
        // The same key as in the first read, but with the section in lower case: names are
        // case-sensitive, so the default comes back.
        QCOMPARE(xml.ReadString(QStringLiteral("frases_gerais"),
                                QStringLiteral("Frase_Exame_Anterior_Inalterado"), QStringLiteral("p")),
                 QStringLiteral("p"));
    }

    // What the settings model does not use is written back (indented anew).
    void conteudoDesconhecidoSobrevive() {
        // Covers what the section and key calls do not reach: a comment before the root, another
        // root name with an attribute of its own, text, a nested element, CDATA and a processing
        // instruction.
        gravaArquivo(arquivo(),
                     "<!-- banco de frases -->\n"
                     "<Outra_Raiz versao=\"2\">\n"
                     "  <Frases_Gerais A=\"1\">texto<sub x=\"y\"><![CDATA[a<b]]></sub></Frases_Gerais>\n"
                     "  <?instrucao dados?>\n"
                     "</Outra_Raiz>\n");
        {
            TXMLConfig xml(arquivo());
            QVERIFY(!xml.ArquivoDanificado());
            QCOMPARE(xml.ReadString(Gerais, QStringLiteral("A"), {}), QStringLiteral("1"));
            xml.WriteString(Gerais, QStringLiteral("B"), QStringLiteral("2"));
        }
        // The root keeps its name and attribute, and B goes after A. The declaration is added and
        // the closing tag moves to its own line, so the content survives but the layout does not.
        QCOMPARE(leArquivo(arquivo()),
                 documento({
                     "<!-- banco de frases -->",
                     "<Outra_Raiz versao=\"2\">",
                     "  <Frases_Gerais A=\"1\" B=\"2\">texto<sub x=\"y\"><![CDATA[a<b]]></sub>",
                     "  </Frases_Gerais>",
                     "  <?instrucao dados?>",
                     "</Outra_Raiz>",
                 }));
    }

    void arquivoDanificado_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::newRow("texto de INI") << QByteArray("[Frases_Gerais]\r\nFrase=Texto\r\n");
        QTest::newRow("vazio") << QByteArray();
        QTest::newRow("so a declaracao") << QByteArray("<?xml version=\"1.0\"?>");
        QTest::newRow("cortado") << QByteArray("<XML_Configuration><Frases_Gerais A=\"1");
        QTest::newRow("sem fechar a raiz") << QByteArray("<XML_Configuration><Frases_Gerais A=\"1\"/>");
        QTest::newRow("marcas trocadas") << QByteArray("<XML_Configuration><a></b></XML_Configuration>");
        QTest::newRow("atributo repetido")
            << QByteArray("<XML_Configuration><a k=\"1\" k=\"2\"/></XML_Configuration>");
        QTest::newRow("duas raizes") << QByteArray("<a/><b/>");
        QTest::newRow("entidade desconhecida")
            << QByteArray("<XML_Configuration><a k=\"&nada;\"/></XML_Configuration>");
        // The size is given because the literal starts with a null byte, where a length found by
        // scanning would be zero. The nine bytes include the literal's terminator.
        QTest::newRow("bytes aleatorios") << QByteArray("\x00\xFF\xFE\x01<\x80\x81>", 9);
        // 200000 elements opened and none closed: a reader that recursed once per level could run
        // out of stack before it reported the error.
        QTest::newRow("aninhamento profundo") << QByteArray("<a>").repeated(200000);
        QByteArray expansao =
            "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
        // Each entity refers ten times to the one before: i = 1 defines b from a, and i = 9
        // defines j from i. Expanding &j; in full would give 10^9 copies of the text of a, so the
        // reader has to stop with an error instead.
        for (int i = 1; i < 10; ++i)
            expansao += "<!ENTITY " + QByteArray(1, char('a' + i)) + " \"" +
                        ("&" + QByteArray(1, char('a' + i - 1)) + ";").repeated(10) + "\">";
        expansao += "]><r><s k=\"&j;\"/></r>";
        QTest::newRow("expansao de entidades") << expansao;
    }
    // A damaged file never brings the reader down: it reads as an empty
    // document, says so, and the next save with changes replaces it.
    void arquivoDanificado() {
        QFETCH(QByteArray, conteudo);
        gravaArquivo(arquivo(), conteudo);
        {
            TXMLConfig xml(arquivo());
            QVERIFY(xml.ArquivoDanificado());
            // The message starts with the path and a colon, so it names the file wherever it is
            // shown.
            QVERIFY(xml.ErroDeLeitura().startsWith(arquivo() + QStringLiteral(": ")));
            QCOMPARE(xml.ReadString(Gerais, QStringLiteral("Frase"), QStringLiteral("**NAO_DEFINIDA**")),
                     QStringLiteral("**NAO_DEFINIDA**"));
            QStringList secoes{"intocada"};
            xml.ReadSections(secoes);
            QCOMPARE(secoes, QStringList{"intocada"});
        }
        QCOMPARE(leArquivo(arquivo()), conteudo); // reading alone never rewrites it
        {
            TXMLConfig xml(arquivo());
            // One write is enough for the destructor to replace the damaged file. Nothing of the
            // old content is carried over: the result has the default root and just this key.
            xml.WriteString(Mamas, QStringLiteral("K"), QStringLiteral("v"));
        }
        QCOMPARE(leArquivo(arquivo()),
                 documento({"<XML_Configuration>", "  <Frases_Mamas K=\"v\"/>", "</XML_Configuration>"}));
        QVERIFY(!TXMLConfig(arquivo()).ArquivoDanificado());
    }

    void arquivoIlegivelNaoESubstituido() {
        PastaDeConfiguracoesTemporaria configuracoes; // the destructor logs the failure there
        const QString caminho = arquivo(QStringLiteral("pasta.FRS"));
        // A directory takes the place of the file, so it can be neither read as XML nor written.
        // The inner directory keeps it from being empty, since an empty one could more easily be
        // removed or replaced.
        QVERIFY(QDir().mkpath(caminho + QStringLiteral("/dentro")));
        {
            TXMLConfig xml(caminho);
            QVERIFY(xml.ArquivoDanificado());
            xml.WriteString(Gerais, QStringLiteral("K"), QStringLiteral("v"));
            QVERIFY_THROWS_EXCEPTION(ErroDoXMLConfig, xml.Save());
            // A failed save keeps the change pending, so the destructor tries again when the scope
            // ends.
            QVERIFY(xml.Modified());
        }
        QVERIFY(QFileInfo(caminho + QStringLiteral("/dentro")).isDir());
        // Removed here because cleanup() deletes only files.
        QVERIFY(QDir(caminho).removeRecursively());
    }

    void copiaDeSeguranca() {
        gravaArquivo(arquivo(), "<XML_Configuration><S K=\"antigo\"/></XML_Configuration>");
        {
            TXMLConfig xml(arquivo());
            QVERIFY(!xml.Backup());
            // Backup is off by default and has to be turned on before the save, which here happens
            // in the destructor.
            xml.SetBackup(true);
            xml.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("novo"));
        }
        // The copy's name is the full file name plus ".bak", and it holds the earlier bytes
        // exactly, not the old document written out anew.
        QCOMPARE(leArquivo(arquivo() + QStringLiteral(".bak")),
                 QByteArray("<XML_Configuration><S K=\"antigo\"/></XML_Configuration>"));
        QCOMPARE(TXMLConfig(arquivo()).ReadString(QStringLiteral("S"), QStringLiteral("K"), {}),
                 QStringLiteral("novo"));
    }

    // A save that cannot write leaves the old file whole and reaches the
    // caller; in the destructor it is logged.
    void falhaAoGravar() {
        PastaDeConfiguracoesTemporaria configuracoes;
        // The parent directory does not exist. Opening the object still works, as for any missing
        // file, and the problem shows only on saving.
        const QString caminho = pasta.filePath(QStringLiteral("nao_existe/frases_ZA.FRS"));
        {
            TXMLConfig xml(caminho);
            xml.WriteString(Gerais, QStringLiteral("K"), QStringLiteral("v"));
            // An explicit Save() throws to its caller. The change stays pending, so the destructor
            // fails as well, and there the error goes to the log because an exception leaving a
            // destructor would normally end the program.
            QVERIFY_THROWS_EXCEPTION(ErroDoXMLConfig, xml.Save());
            QVERIFY(xml.Modified());
        }
        // Read only after the scope has closed, since the destructor's failure is not logged
        // before that.
        const QString log =
            QString::fromUtf8(leArquivo(configuracoes.arquivo(QStringLiteral("SOLVAN_LOG.LOG"))));
        QVERIFY2(log.contains(QStringLiteral(" = Erro: Não foi possível gravar ") + caminho),
                 qPrintable(log));
    }
};

// Provides a main() with a QCoreApplication, so the tests need no display. The include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstXMLConfig)
#include "tst_xmlconfig.moc"
