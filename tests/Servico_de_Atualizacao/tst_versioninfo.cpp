/*
 * Checks TVersionInfo against fixture executables with and without version data, then against the
 * service's own executable, and finally its conversions between version text and 64-bit numbers.
 * Qt Test runs a slot once per row of the table its _data partner fills, and QFETCH reads the
 * columns by name, so names and types must agree in both. The tests that read a file build their
 * own reader, so no state passes between them. Index errors are compared by message, through
 * erroDeIndice.
 */
#include "Norv_RotinasGerais/Numeros.h"
#include "Servico_de_Atualizacao/VersionInfo.h"
#include "comum/AmbienteDeTeste.h"

#include <QtTest>

namespace {

QString fixture(const QString &nome) {
    return dadoDeTeste(QStringLiteral("versao/") + nome);
}

// The message of the index error a call raises; empty when it raises none.
template <typename Chamada> QString erroDeIndice(Chamada chamada) {
    // Any other exception type passes through uncaught. Since a call that raises nothing gives an
    // empty text, comparing with a non-empty message also proves that the call did raise.
    try {
        chamada();
    } catch (const ErroDeIndice &erro) {
        return erro.mensagem();
    }
    return {};
}

} // namespace

class TstVersionInfo : public QObject {
    Q_OBJECT

private slots:
    void recursoCompleto() {
        const TVersionInfo info(fixture(QStringLiteral("pe_com_versao.exe")));
        QVERIFY(info.Valid());
        QCOMPARE(TVersionInfo::VersionToString(info.FileVersion()), QStringLiteral("1.4.12.308"));
        // Four 16-bit parts are packed with the first in the highest bits: 0x0002, 0x0000, 0x0000,
        // 0x0007 is version 2.0.0.7.
        QCOMPARE(info.ProductVersion(), Q_UINT64_C(0x0002000000000007));
        QCOMPARE(info.FileFlags(), 0x2Au);
        QCOMPARE(info.OS(), 0x40004u);
        QCOMPARE(info.FileType(), 1u);
        QCOMPARE(info.FileSubType(), 0u);
        QCOMPARE(info.FileDate(), Q_UINT64_C(0));
        QCOMPARE(info.TranslationCount(), 2);
        // 1046 is 0x0416 and 1252 is 0x04E4: put together as hexadecimal digits they name the
        // table "041604E4" that GetString is given further down.
        QCOMPARE(info.LanguageID(0), quint16(1046));
        QCOMPARE(info.CharsetID(0), quint16(1252));
        QCOMPARE(info.LanguageID(1), quint16(0x409));
        QCOMPARE(info.CharsetID(1), quint16(1200));
        QCOMPARE(info.LanguageNames(0), QStringLiteral("Português (Brasil)"));
        QCOMPARE(info.LanguageNames(1), QStringLiteral("Inglês (Estados Unidos)"));
        // Strings takes no translation and answers from translation 0, which is why it also raises
        // the index error when the file lists none.
        QCOMPARE(info.Strings(QStringLiteral("CompanyName")), QStringLiteral("Norv Teste Ltda."));
        QCOMPARE(info.Strings(QStringLiteral("Comments")), QStringLiteral("Versão de ação"));
        // The same text is reached by position in the translation list and by the language and
        // charset pair found at that position.
        QCOMPARE(info.GetString(QStringLiteral("CompanyName"), 1), QStringLiteral("Norv Test Inc."));
        QCOMPARE(info.GetString(QStringLiteral("CompanyName"), quint16(0x409), quint16(1200)),
                 QStringLiteral("Norv Test Inc."));
        // Key and table are written here in another letter case than in the other tests, yet must
        // find the same text.
        QCOMPARE(info.GetString(QStringLiteral("companyname"), QStringLiteral("041604e4")),
                 QStringLiteral("Norv Teste Ltda."));
    }

    void textosAusentesSaoVazios_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("tabela");
        QTest::newRow("chave ausente") << "LegalCopyright"
                                       << "041604E4";
        QTest::newRow("valor vazio") << "Vazio"
                                     << "041604E4";
        // The key does exist under 041604E4, so only the table is missing in this row.
        QTest::newRow("tabela ausente") << "CompanyName"
                                        << "081604E4";
    }
    void textosAusentesSaoVazios() {
        QFETCH(QString, chave);
        QFETCH(QString, tabela);
        const TVersionInfo info(fixture(QStringLiteral("pe_com_versao.exe")));
        // A null and an empty QString compare equal, so this accepts either one for a missing
        // text.
        QCOMPARE(info.GetString(chave, tabela), QString());
    }

    // Without a translation table every indexed read raises the index error,
    // the company name included; unindexed reads still answer.
    void semRecursoOuSemTraducao_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QString>("versao");
        QTest::newRow("sem recurso de versao") << "pe_sem_versao.exe" << false << "0.0.0.0";
        QTest::newRow("sem recursos") << "pe_sem_recursos.exe" << false << "0.0.0.0";
        QTest::newRow("inexistente") << "nao_existe.exe" << false << "0.0.0.0";
        // The one valid file of the table: its version number is readable although it lists no
        // translation, so Valid() says nothing about whether indexed reads will work.
        QTest::newRow("sem traducao") << "pe_sem_traducao.exe" << true << "3.2.1.0";
    }
    void semRecursoOuSemTraducao() {
        QFETCH(QString, arquivo);
        QFETCH(bool, valido);
        QFETCH(QString, versao);
        const TVersionInfo info(fixture(arquivo));
        QCOMPARE(info.Valid(), valido);
        QCOMPARE(TVersionInfo::VersionToString(info.FileVersion()), versao);
        QCOMPARE(info.TranslationCount(), 0);
        // The number in the message is the index asked for; Strings reports 0 as well, though its
        // caller passes no index.
        const QString esperado = QStringLiteral("List index out of bounds (0)");
        QCOMPARE(erroDeIndice([&] { info.Strings(QStringLiteral("CompanyName")); }), esperado);
        QCOMPARE(erroDeIndice([&] { info.LanguageID(0); }), esperado);
        QCOMPARE(erroDeIndice([&] { info.CharsetID(0); }), esperado);
        QCOMPARE(erroDeIndice([&] { info.LanguageNames(0); }), esperado);
        // Naming the table outright bypasses the translation list, so the text is still found in
        // the file that has strings but no list. In the other rows the result is empty and no
        // error is raised.
        QCOMPARE(info.GetString(QStringLiteral("CompanyName"), QStringLiteral("041604E4")),
                 valido ? QStringLiteral("Norv Teste Ltda.") : QString());
    }

    void indicesForaDaTabela_data() {
        QTest::addColumn<int>("indice");
        QTest::newRow("negativo") << -1;
        // The fixture lists two translations, 0 and 1, so 2 is the first index past the end.
        QTest::newRow("alem do fim") << 2;
    }
    void indicesForaDaTabela() {
        QFETCH(int, indice);
        const TVersionInfo info(fixture(QStringLiteral("pe_com_versao.exe")));
        QCOMPARE(erroDeIndice([&] { info.GetString(QStringLiteral("CompanyName"), indice); }),
                 QStringLiteral("List index out of bounds (%1)").arg(indice));
    }

    void executavelDoServico() {
        const TVersionInfo info(QStringLiteral(SOLVAN_EXECUTAVEL_DO_SERVICO));
        QVERIFY(info.Valid());
        // Ties the version stored in the built executable to the project's; both macros must
        // expand to string literals for QStringLiteral to accept them.
        QCOMPARE(TVersionInfo::VersionToString(info.FileVersion()), QStringLiteral(SOLVAN_VERSAO_DO_PROJETO));
        QCOMPARE(info.Strings(QStringLiteral("FileDescription")), QStringLiteral("Solvan ZA Update Service"));
    }

    void conversoesDeVersao_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<quint64>("versao");
        QTest::addColumn<QString>("devolta");
        QTest::newRow("quatro partes") << "1.2.3.4" << Q_UINT64_C(0x0001000200030004) << "1.2.3.4";
        QTest::newRow("uma parte") << "7" << Q_UINT64_C(0x0007000000000000) << "7.0.0.0";
        // Parts fill from the highest 16 bits down and missing ones count as zero: 5 and 12 give
        // 0x0005 and 0x000C, and the way back always writes four parts.
        QTest::newRow("duas partes") << "5.12" << Q_UINT64_C(0x0005000C00000000) << "5.12.0.0";
        QTest::newRow("ponto final") << "3." << Q_UINT64_C(0x0003000000000000) << "3.0.0.0";
        // Each part keeps only its low 16 bits: 65537 is 0x10001 and becomes 1, while 65535 still
        // fits. The text that comes back therefore differs from the one given.
        QTest::newRow("16 bits baixos")
            << "65537.65535.0.1" << Q_UINT64_C(0x0001FFFF00000001) << "1.65535.0.1";
        // The low 16 bits of -1 are 0xFFFF, read back as 65535.
        QTest::newRow("negativo") << "-1.0.0.0" << Q_UINT64_C(0xFFFF000000000000) << "65535.0.0.0";
    }
    void conversoesDeVersao() {
        QFETCH(QString, texto);
        QFETCH(quint64, versao);
        QFETCH(QString, devolta);
        QCOMPARE(TVersionInfo::StringToVersion(texto), versao);
        QCOMPARE(TVersionInfo::VersionToString(versao), devolta);
    }

    void textosQueNaoSaoVersoes_data() {
        QTest::addColumn<QString>("texto");
        QTest::newRow("vazio") << "";
        // An empty part between two dots is refused, unlike the empty end of "3." in the table
        // above.
        QTest::newRow("parte vazia") << "1..2";
        QTest::newRow("letras") << "1.a.0.0";
        // Only three dots separate parts; the fourth part is then "4.5", which is not a number.
        QTest::newRow("quinta parte na quarta") << "1.2.3.4.5";
        QTest::newRow("hexadecimal") << "$10";
        QTest::newRow("brancos") << "1. 2";
        // This is 2 to the power of 32. The limit that raises the error is on 32 bits, not 16:
        // 65537 is accepted and cut.
        QTest::newRow("alem de 32 bits") << "4294967296";
    }
    void textosQueNaoSaoVersoes() {
        QFETCH(QString, texto);
        QVERIFY_THROWS_EXCEPTION(ErroDeConversao, TVersionInfo::StringToVersion(texto));
    }
};

// Runs without a GUI application, so no display is needed. The class with Q_OBJECT lives in a
// .cpp, which is why its moc output is included after it.
QTEST_GUILESS_MAIN(TstVersionInfo)
#include "tst_versioninfo.moc"
