/*
 * Checks how a study's data and a finished RTF report become the pair of files handed back to the
 * RIS: a .RTF with the report and a .XML that describes it. The checks climb from the base name,
 * built from five study fields, to the XML text that quotes that name, and then to the writing of
 * both files into the Retorno folder. Tests that write do so in a temporary configuration folder
 * of their own. The base name ties the pair together, so a change to its rules shows up in the
 * name, descriptor and folder tests alike.
 */
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Principal/RetornoAoRIS.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"

#include <QDir>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The values are chosen to be awkward: the name has an accent, an ampersand and angle brackets,
// and date and time hold characters that a file name must give up. Its base name is
// 05-03-2024_10-30_0042_AC77_US123, spelled out in several tests below, so changing a field here
// means changing those too.
DadosDoEstudo estudoCompleto() {
    DadosDoEstudo e;
    e.patient_id = "0042";
    e.patient_name = "JOSÉ DA SILVA & FILHOS <LTDA>";
    e.patient_birthdate = "1970-01-02";
    e.patient_sex = "F";
    e.accession_number = "AC77";
    e.visit_number = "V1";
    e.procedure_description = "ULTRASSONOGRAFIA DAS MAMAS";
    e.procedure_id = "US123";
    e.procedure_keyword = "MAMAS";
    e.study_date = "05/03/2024";
    e.study_time = "10:30";
    return e;
}

// Every element of the descriptor as "path=text", in document order.
QStringList elementos(const QByteArray &xml) {
    QStringList lista;
    QStringList caminho;
    QString texto;
    QXmlStreamReader leitor(xml);
    while (!leitor.atEnd()) {
        switch (leitor.readNext()) {
        case QXmlStreamReader::StartElement:
            caminho << leitor.name().toString();
            texto.clear();
            // The descriptor is expected to have no attributes. One would add an extra entry to
            // the list and so break the exact comparison in descritor and the count in
            // descritorSemDados.
            if (!leitor.attributes().isEmpty())
                lista << QStringLiteral("atributos em ") + caminho.join(u'/');
            break;
        case QXmlStreamReader::Characters:
            // Indentation between tags is skipped, so an element that only holds others ends with
            // empty text, as in "report/order=". Text is appended because the reader may deliver
            // it in more than one piece.
            if (!leitor.isWhitespace())
                texto += leitor.text();
            break;
        case QXmlStreamReader::EndElement:
            // The entry is made at the end tag, so children come before their parent:
            // "report/encoding=UTF-8" is first and "report=" is last. The path must be joined
            // before its last part is removed.
            lista << caminho.join(u'/') + u'=' + texto;
            texto.clear();
            caminho.removeLast();
            break;
        default:
            break;
        }
    }
    // A parse error becomes the last entry, so a malformed descriptor fails the list comparisons,
    // and descritorSemCaracteresProibidos can look for it with last().
    if (leitor.hasError())
        lista << QStringLiteral("erro: ") + leitor.errorString();
    return lista;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills a
// table, and the slot with the same name without that ending runs once for each row.
class TstRetornoAoRIS : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Runs once before the tests. The edition is set first, so it is already in place when the
        // log is registered; arquivoPlantado later looks in SOLVAN_LOG.LOG for the error lines.
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        Registra_Log_de_Arquivos_Estranhos();
    }

    void nomeBase_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<QString>("paciente");
        QTest::addColumn<QString>("acesso");
        QTest::addColumn<QString>("procedimento");
        QTest::addColumn<QString>("esperado");
        // Five fields are joined by four underscores, and an empty field keeps its separators. The
        // position of a value therefore still tells which field it came from.
        QTest::newRow("vazio") << ""
                               << ""
                               << ""
                               << ""
                               << ""
                               << "____";
        QTest::newRow("data e hora") << "05/03/2024"
                                     << "10:30"
                                     << "42"
                                     << "A1"
                                     << "P1"
                                     << "05-03-2024_10-30_42_A1_P1";
        QTest::newRow("acentos") << ""
                                 << ""
                                 << "JOÃO"
                                 << "Ação"
                                 << ""
                                 << "__JOAO_Acao_";
        // Slashes and backslashes become hyphens and a run of dots shrinks to one, so
        // "../../etc/passwd" turns into ".-.-etc-passwd" and can no longer climb out of a folder.
        QTest::newRow("separadores") << ""
                                     << ""
                                     << "../../etc/passwd"
                                     << "a\\b"
                                     << ""
                                     << "__.-.-etc-passwd_a-b_";
        QTest::newRow("pontos") << ""
                                << ""
                                << "..."
                                << "a..b"
                                << ".."
                                << "__._a.b_.";
        QTest::newRow("reservados do Windows") << ""
                                               << ""
                                               << "a*b?c\"d<e>f|g"
                                               << ""
                                               << ""
                                               << "__a-b-c-d-e-f-g__";
        // Control characters are dropped rather than replaced: "10\t30" gives "1030", with no
        // hyphen in the gap.
        QTest::newRow("controle") << QString("2024\n") << QString("10\t30") << QString("x\x01y") << ""
                                  << QString("p\x7f") << "2024_1030_xy__p";
        // Invisible format characters are dropped too. Otherwise two names that look the same on
        // screen could belong to different files, or a name could be shown in another order than
        // it is stored.
        QTest::newRow("formato") << QString("2024") + QChar(0x202E) << ""
                                 << QString("4") + QChar(0x200B) + "2" + QChar(0xFEFF) << ""
                                 << ""
                                 << "2024__42__";
        // The date ".." first shrinks to "." and would open the name, so it goes altogether. The
        // row "pontos" keeps its single dots because underscores stand before them.
        QTest::newRow("ponto no começo") << ".."
                                         << ""
                                         << "x"
                                         << ""
                                         << ""
                                         << "__x__";
        QTest::newRow("UID do DICOM") << ""
                                      << ""
                                      << ""
                                      << "1.2.840.113619"
                                      << ""
                                      << "___1.2.840.113619_";
    }
    void nomeBase() {
        DadosDoEstudo e;
        QFETCH(QString, data);
        QFETCH(QString, hora);
        QFETCH(QString, paciente);
        QFETCH(QString, acesso);
        QFETCH(QString, procedimento);
        e.study_date = data;
        e.study_time = hora;
        e.patient_id = paciente;
        e.accession_number = acesso;
        e.procedure_id = procedimento;
        const QString nome = Nome_Base_do_Retorno(e);
        QTEST(nome, "esperado");
        // These two checks hold for every row, whatever text it expects: the name has no path
        // separator and no parent folder step, and it does not start with a dot, which would hide
        // the file on Unix.
        QVERIFY(!nome.contains(u'/') && !nome.contains(QLatin1String("..")));
        QVERIFY(!nome.startsWith(u'.'));
    }

    // A value far longer than a file name may be still gives a name that
    // fits, ends with a hash of the whole, and stays apart from a value
    // that differs only at its end.
    void nomeLongo_data() {
        QTest::addColumn<QString>("valor");
        // The rows cover characters of different UTF-8 widths, one byte for the digits, three for
        // the ideograms and four for those outside the basic plane, because the limit is counted
        // in bytes and not in characters.
        QTest::newRow("10 kB de dígitos") << QString(10'000, u'7');
        QTest::newRow("acentos e ideogramas") << QString(300, QChar(0x6F22)) + QString(200, u'é');
        QTest::newRow("fora do plano básico") << QString::fromUcs4(U"\U0001F600").repeated(120);
    }
    void nomeLongo() {
        QFETCH(QString, valor);
        DadosDoEstudo e;
        e.study_date = "2024-03-05";
        e.patient_id = valor + "A";
        const QString nome = Nome_Base_do_Retorno(e);
        QVERIFY(nome.toUtf8().size() <= Tamanho_Maximo_do_Nome_Base_do_Retorno);
        // The name must also use the room it has. A UTF-8 character takes at most four bytes, so
        // cutting at a character boundary wastes at most three; a larger gap means that too much
        // was cut.
        QVERIFY(nome.toUtf8().size() > Tamanho_Maximo_do_Nome_Base_do_Retorno - 4);
        // The time is empty, so two underscores follow the date. The cut must leave this readable
        // start alone and take from the long value.
        QVERIFY(nome.startsWith("2024-03-05__"));
        QVERIFY(QRegularExpression("_[0-9a-f]{8}$").match(nome).hasMatch());
        QVERIFY(QString::fromUtf8(nome.toUtf8()) == nome); // no character cut in half
        // Only the last character of the patient's id changes, and it lies far beyond the cut. The
        // visible part stays the same, so the hash alone keeps the two names apart.
        e.patient_id = valor + "B";
        QVERIFY(Nome_Base_do_Retorno(e) != nome);

        PastaDeConfiguracoesTemporaria pasta;
        QString erro;
        QVERIFY2(Grava_Arquivos_de_Retorno(e, "{\\rtf1}", &erro), qPrintable(erro));
        // The study now holds the "B" value. With the extension added the name must still be
        // accepted by the real file system, and the listing, sorted by name, must show exactly
        // this pair.
        QCOMPARE(QDir(pasta.caminho() + "Retorno").entryList(QDir::Files),
                 QStringList({Nome_Base_do_Retorno(e) + ".RTF", Nome_Base_do_Retorno(e) + ".XML"}));
    }

    void descritor() {
        const QByteArray xml = XML_do_Retorno(estudoCompleto());
        // A byte order mark would push the declaration away from the first byte, so this check on
        // the start is what rules it out.
        QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<report>\n  <encoding>"));
        QCOMPARE(elementos(xml),
                 QStringList(
                     {"report/encoding=UTF-8", "report/order/accession_number=AC77",
                      "report/order/visit_number=V1", "report/order/study_date=05/03/2024",
                      "report/order/study_time=10:30", "report/order/procedure_id=US123",
                      "report/order/procedure_description=ULTRASSONOGRAFIA DAS MAMAS",
                      "report/order=", "report/patient/patient_id=0042",
                      "report/patient/patient_name=JOSÉ DA SILVA & FILHOS <LTDA>",
                      "report/patient/patient_birthdate=1970-01-02", "report/patient/patient_sex=F",
                      "report/patient=", "report/report/document_name=05-03-2024_10-30_0042_AC77_US123.RTF",
                      "report/report/document_type=rtf", "report/report=", "report="}));
        // UTF-8 without a byte order mark.
        QVERIFY(xml.contains("JOS\xc3\x89"));
    }

    // The descriptor as the RIS receives it, byte for byte.
    void descritorComoORisRecebe() {
        QCOMPARE(QString::fromUtf8(XML_do_Retorno(estudoCompleto())),
                 QString("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<report>\n"
                         "  <encoding>UTF-8</encoding>\n"
                         "  <order>\n"
                         "    <accession_number>AC77</accession_number>\n"
                         "    <visit_number>V1</visit_number>\n"
                         "    <study_date>05/03/2024</study_date>\n"
                         "    <study_time>10:30</study_time>\n"
                         "    <procedure_id>US123</procedure_id>\n"
                         "    <procedure_description>ULTRASSONOGRAFIA DAS MAMAS</procedure_description>\n"
                         "  </order>\n"
                         "  <patient>\n"
                         "    <patient_id>0042</patient_id>\n"
                         "    <patient_name>JOSÉ DA SILVA &amp; FILHOS &lt;LTDA&gt;</patient_name>\n"
                         "    <patient_birthdate>1970-01-02</patient_birthdate>\n"
                         "    <patient_sex>F</patient_sex>\n"
                         "  </patient>\n"
                         "  <report>\n"
                         "    <document_name>05-03-2024_10-30_0042_AC77_US123.RTF</document_name>\n"
                         "    <document_type>rtf</document_type>\n"
                         "  </report>\n"
                         "</report>\n"));
    }

    void descritorSemDados() {
        const QStringList lista = elementos(XML_do_Retorno({}));
        // Missing data leaves elements empty but never drops them. The 17 entries are the
        // encoding, six order fields, four patient fields, two report fields, the three groups
        // that hold them and the root.
        QCOMPARE(lista.size(), 17);
        QVERIFY(lista.contains("report/report/document_name=____.RTF"));
        QVERIFY(lista.contains("report/patient/patient_name="));
    }

    void descritorSemCaracteresProibidos() {
        DadosDoEstudo e;
        // The literal is split on purpose: a \x escape takes in all the hex digits that follow, so
        // "\x01B" in one piece would be a single character. The tab is allowed in XML 1.0 and must
        // stay; the control characters, the noncharacter and the lone surrogate must go.
        e.patient_name = QString("A\x01"
                                 "B\x1f"
                                 "C") +
                         QChar(0xFFFE) + QChar(0xD800) + "D\tE";
        const QStringList lista = elementos(XML_do_Retorno(e));
        QVERIFY(lista.contains("report/patient/patient_name=ABCD\tE"));
        QVERIFY(!lista.last().startsWith("erro"));
    }

    void grava() {
        PastaDeConfiguracoesTemporaria pasta;
        const DadosDoEstudo e = estudoCompleto();
        const QByteArray rtf = "{\\rtf1\\ansi Laudo\\par}";
        // With a plain file under the folder's name the folder cannot be made, so the return must
        // fail and name the place. Removing the file lets the next call create the folder by
        // itself.
        gravaArquivo(pasta.caminho() + "Retorno", QByteArray()); // a file in the folder's place
        QString erro;
        QVERIFY(!Grava_Arquivos_de_Retorno(e, rtf, &erro));
        QVERIFY(erro.contains("Retorno"));
        QFile::remove(pasta.caminho() + "Retorno");

        QVERIFY2(Grava_Arquivos_de_Retorno(e, rtf, &erro), qPrintable(erro));
        const QString base = pasta.caminho() + "Retorno/05-03-2024_10-30_0042_AC77_US123";
        QCOMPARE(leArquivo(base + ".RTF"), rtf);
        // The descriptor names the report exactly as its file is called.
        QVERIFY(elementos(leArquivo(base + ".XML"))
                    .contains("report/report/document_name=" + QFileInfo(base + ".RTF").fileName()));
        QCOMPARE(leArquivo(base + ".XML"), XML_do_Retorno(e));
        // A second return replaces both.
        QVERIFY(Grava_Arquivos_de_Retorno(e, "{\\rtf1 novo}", &erro));
        QCOMPARE(leArquivo(base + ".RTF"), QByteArray("{\\rtf1 novo}"));
        // Still two files after the second return: it wrote over the same names and left no
        // temporary or backup file behind.
        QCOMPARE(QDir(pasta.caminho() + "Retorno").entryList(QDir::Files).size(), 2);
    }

    void nadaForaDaPasta() {
        PastaDeConfiguracoesTemporaria pasta;
        DadosDoEstudo e;
        e.patient_id = "/../../../fora";
        e.study_date = "2024";
        QString erro;
        QVERIFY2(Grava_Arquivos_de_Retorno(e, "{\\rtf1}", &erro), qPrintable(erro));
        const QStringList arquivos = QDir(pasta.caminho() + "Retorno").entryList(QDir::Files);
        // Each slash became a hyphen and each ".." a single dot, so "/../../../fora" is now the
        // harmless looking text "-.-.-.-fora" inside one file name.
        QCOMPARE(arquivos, QStringList({"2024__-.-.-.-fora__.RTF", "2024__-.-.-.-fora__.XML"}));
        // Nothing may land beside the Retorno folder either, hidden files included. A log file
        // written there during the return would fail this check as well.
        QCOMPARE(QDir(pasta.caminho()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // What another user plants under the return folder's name or a return
    // file's name: nothing outside the configuration folder is written and
    // nothing waits. A planted file name is replaced by the report (the layer
    // logs it); a planted folder name fails the return with the reason
    // (which the caller logs and shows), so the report stays with the user.
    void arquivoPlantado_data() {
        QTest::addColumn<QString>("onde");
        QTest::addColumn<Plantio>("plantio");
        // Each place is combined with each kind of planted item. The two file names must match the
        // base name of estudoCompleto, or the item would lie where the return never writes.
        for (const char *onde : {"Retorno", "Retorno/05-03-2024_10-30_0042_AC77_US123.RTF",
                                 "Retorno/05-03-2024_10-30_0042_AC77_US123.XML"})
            for (const TipoDePlantio &tipo : TiposDePlantio)
                QTest::addRow("%s: %s", onde, tipo.nome) << QString::fromLatin1(onde) << tipo.plantio;
    }
    void arquivoPlantado() {
        QFETCH(QString, onde);
        QFETCH(Plantio, plantio);
        PastaDeConfiguracoesTemporaria pasta;
        // Creates only what lies above the planted item. For "Retorno" the path is ".", which
        // already exists; for the two file names it is the Retorno folder itself.
        QVERIFY(QDir(pasta.caminho()).mkpath(QFileInfo(onde).path()));
        const Plantado plantado(plantio, pasta.arquivo(onde));
        const DadosDoEstudo e = estudoCompleto();
        QString erro;
        bool devolvido = false;
        {
            // The inner block limits the watch to the call under test, and the result is declared
            // outside it so that it can be checked afterwards.
            const Vigia vigia("the return to the RIS");
            devolvido = Grava_Arquivos_de_Retorno(e, "{\\rtf1 laudo}", &erro);
        }
        QVERIFY(plantado.foraIntacto());
        const QString base = pasta.caminho() + "Retorno/05-03-2024_10-30_0042_AC77_US123";
        // Only a planted folder name stops the return. A planted file name is replaced, so the
        // call still succeeds.
        QCOMPARE(devolvido, onde != QLatin1String("Retorno"));
        if (devolvido) {
            QCOMPARE(leArquivo(base + ".RTF"), QByteArray("{\\rtf1 laudo}"));
            QCOMPARE(leArquivo(base + ".XML"), XML_do_Retorno(e));
            QVERIFY(!QFileInfo(base + ".RTF").isSymLink() && !QFileInfo(base + ".XML").isSymLink());
            // A plain file, however large, is just replaced; anything else is
            // reported.
            QCOMPARE(QString::fromUtf8(leArquivo(pasta.arquivo("SOLVAN_LOG.LOG")))
                         .contains("Erro: \"" + pasta.arquivo(onde) + "\""),
                     plantio != Plantio::GrandeDemais);
        } else {
            QVERIFY2(erro.contains(pasta.arquivo("Retorno")), qPrintable(erro));
        }
    }

    void descritorSoDepoisDoLaudo() {
        PastaDeConfiguracoesTemporaria pasta;
        const DadosDoEstudo e = estudoCompleto();
        QVERIFY(QDir().mkpath(pasta.caminho() + "Retorno"));
        const QString base = pasta.caminho() + "Retorno/05-03-2024_10-30_0042_AC77_US123";
        // A folder under the report's name makes the first write fail. The descriptor must then be
        // absent, since it would announce to the RIS a document that does not exist.
        QVERIFY(QDir().mkpath(base + ".RTF")); // the report cannot be written
        QString erro;
        QVERIFY(!Grava_Arquivos_de_Retorno(e, "{\\rtf1}", &erro));
        QVERIFY(!QFileInfo::exists(base + ".XML"));
    }
};

// These tests need no windows, so a main without a GUI application is enough. The .moc must be
// included after the class because Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(TstRetornoAoRIS)
#include "tst_retornoaoris.moc"
