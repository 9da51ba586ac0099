/*
 * Checks how phrase banks in INI form are recognised and turned into an XML element tree. The
 * cases share one scratch path: each writes its bytes there and then hands the path to the
 * function under test. The tree is inspected directly and, in the last case, also written out as a
 * document and read back through TXMLConfig.
 */
#include "Banco_de_Frases/ConversaoDeIni.h"
#include "Banco_de_Frases/XMLConfig.h"
#include "comum/AmbienteDeTeste.h"

#include <QTemporaryDir>
#include <QtTest>

// Recognition and conversion of phrase banks of the old INI form.
class TstConversaoDeIni : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;
    QString arquivo() const { return pasta.filePath(QStringLiteral("f.FRS")); }

private slots:
    void precisaSerConvertido_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<bool>("esperado");
        QByteArray dezLinhas;
        for (int i = 0; i < 10; ++i)
            dezLinhas += "<!-- " + QByteArray::number(i) + " -->\r\n";
        QTest::newRow("XML") << QByteArray(
                                    "<?xml version=\"1.0\"?>\n<XML_Configuration>\n</XML_Configuration>\n")
                             << false;
        QTest::newRow("INI") << QByteArray("[Frases_Gerais]\r\nA=b\r\n") << true;
        QTest::newRow("raiz na linha 11") << dezLinhas + "<XML_Configuration/>\r\n" << false;
        QTest::newRow("raiz na linha 12") << dezLinhas + "\r\n<XML_Configuration/>\r\n" << true;
        QTest::newRow("quebras CR") << QByteArray("1\r2\r3\r4\r5\r6\r7\r8\r9\r10\r11\r<XML_Configuration/>")
                                    << true;
        QTest::newRow("vazio") << QByteArray() << true;
    }
    void precisaSerConvertido() {
        QFETCH(QByteArray, conteudo);
        QFETCH(bool, esperado);
        gravaArquivo(arquivo(), conteudo);
        QCOMPARE(Arquivo_de_Frases_Precisa_ser_Convertido_para_XML(arquivo()), esperado);
    }

    void arquivoInexistenteNaoPrecisaSerConvertido() {
        QVERIFY(
            !Arquivo_de_Frases_Precisa_ser_Convertido_para_XML(pasta.filePath(QStringLiteral("nada.FRS"))));
    }

    void nomesDaIniViramNomesXml_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("secao");
        QTest::addColumn<QString>("chave");
        QTest::newRow("dígito inicial") << QByteArray("[1Secao]\n2chave=v\n") << "_1Secao"
                                        << "_2chave";
        // Only the first hyphen of a name becomes an underscore: c-d-e gives c_d-e.
        QTest::newRow("primeiro hífen") << QByteArray("[Secao-A-B]\nc-d-e=v\n") << "Secao_A-B"
                                        << "c_d-e";
        QTest::newRow("brancas da seção") << QByteArray("[Frases do Usuario]\nc=v\n") << "FrasesdoUsuario"
                                          << "c";
    }
    void nomesDaIniViramNomesXml() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, secao);
        QFETCH(QString, chave);
        gravaArquivo(arquivo(), ini);
        ElementoXml raiz;
        raiz.nome = QStringLiteral("XML_Configuration");
        QVERIFY(INI2XML(arquivo(), raiz, true));
        QCOMPARE(raiz.filhos.size(), size_t(1));
        QCOMPARE(raiz.filhos.front().nome, secao);
        QCOMPARE(raiz.filhos.front().atributos,
                 (QList<QPair<QString, QString>>{{chave, QStringLiteral("v")}}));
    }

    void nomeQueNaoViraXmlEsvaziaONo() {
        // Blanks are dropped from section names, but a blank inside a key makes the conversion
        // fail.
        gravaArquivo(arquivo(), "[Frases_Gerais]\nA=1\n[Frases_Mamas]\nchave com branca=2\n");
        ElementoXml raiz;
        raiz.nome = QStringLiteral("XML_Configuration");
        // A child present before the call shows that failure empties the whole node, not just what
        // this call added.
        raiz.filhos.push_back(ElementoXml{QStringLiteral("Anterior"), {}, {}, {}});
        QString erro;
        QVERIFY(!INI2XML(arquivo(), raiz, true, &erro));
        QVERIFY(raiz.filhos.empty());
        QVERIFY2(erro.contains(QStringLiteral("chave com branca")), qPrintable(erro));
    }

    // Keys as child elements with the value as text; the document reads back
    // through TXMLConfig when keys are attributes.
    void documentoGerado() {
        gravaArquivo(arquivo(), "[S]\nA=x < y & \"z\"\x01\nB=\n");
        ElementoXml raiz;
        raiz.nome = QStringLiteral("XML_Configuration");
        QVERIFY(INI2XML(arquivo(), raiz, false));
        QCOMPARE(raiz.filhos.front().filhos.size(), size_t(2));
        // The control character is still in the tree; it is gone only after the document is
        // written and read back, as the check on A below shows.
        QCOMPARE(raiz.filhos.front().filhos.front().texto, QStringLiteral("x < y & \"z\"\x01"));

        ElementoXml comAtributos;
        comAtributos.nome = QStringLiteral("XML_Configuration");
        QVERIFY(INI2XML(arquivo(), comAtributos, true));
        gravaArquivo(arquivo(), Documento_XML(comAtributos));
        const TXMLConfig xml(arquivo());
        QVERIFY(!xml.ArquivoDanificado());
        QCOMPARE(xml.ReadString(QStringLiteral("S"), QStringLiteral("A"), QString()),
                 QStringLiteral("x < y & \"z\""));
        // B is present but empty, so the default "padrão" must not come back.
        QCOMPARE(xml.ReadString(QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("padrão")),
                 QString());
    }
};

QTEST_GUILESS_MAIN(TstConversaoDeIni)
#include "tst_conversaodeini.moc"
