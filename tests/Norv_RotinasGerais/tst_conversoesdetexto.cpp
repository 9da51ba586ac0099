/*
 * Pins down, character by character, text conversions for Portuguese: upper case, accent removal,
 * file names, URL codes and HTML entities. The conversions work from fixed tables, so the rows
 * list both the characters that change and those that must pass through untouched. Most tables go
 * through one helper that declares the columns and adds the rows, after which the matching slot
 * compares one conversion per row. A change to a conversion table should come with a change to the
 * rows here.
 */
#include "Norv_RotinasGerais/ConversoesDeTexto.h"

#include <QtTest>

class TstConversoesDeTexto : public QObject {
    Q_OBJECT

    using Conversao = QString (*)(const QString &);

    // Columns must exist before the first row is added, hence the order. It stands outside the
    // private slots section, so Qt Test does not run it as a test. The literals become QString
    // through UTF-8 decoding, so this source has to stay in UTF-8.
    static void casos(const QList<std::tuple<const char *, QString, QString>> &linhas) {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        for (const auto &[nome, texto, esperado] : linhas)
            QTest::newRow(nome) << texto << esperado;
    }

private slots:
    // QString::toUpper() could not replace this function: it would also raise ü, è and ñ and turn
    // ß into SS, while here they stay as they are.
    void maiusculasComAcentos_data() {
        casos({
            {"conclusao", "conclusão", "CONCLUSÃO"},
            {"toda a tabela", "á à â ã é ê í ó õ ô ú ç", "Á À Â Ã É Ê Í Ó Õ Ô Ú Ç"},
            {"fora da tabela fica", "ü è ñ ä ì ò ß", "ü è ñ ä ì ò ß"},
            {"ascii e sinais", "nódulo de 1,5 cm (BI-RADS® 3).", "NÓDULO DE 1,5 CM (BI-RADS® 3)."},
            {"vazio", "", ""},
        });
    }
    void maiusculasComAcentos() {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(UpperCase_com_Suporte_a_Acentos(texto), esperado);
    }

    // The table is uneven and the rows keep it so: ä and Ï lose their marks, but Ä and ü do not.
    // The en dash also stays, since only accented letters are replaced.
    void semAcentos_data() {
        casos({
            {"acao", "ação", "acao"},
            {"travessao fica", "ação – fim", "acao – fim"},
            {"minusculas", "á à â ä ã é ê è í ì î ï ö ó õ ô ò ú ç ñ",
             "a a a a a e e e i i i i o o o o o u c n"},
            {"maiusculas", "Á À Â Ã É Ê È Í Ï Ì Î Ó Õ Ô Ò Ú Ç Ñ", "A A A A E E E I I I I O O O O U C N"},
            {"fora da tabela fica", "ü ù Ä Ü û", "ü ù Ä Ü û"},
        });
    }
    void semAcentos() {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(RemoveCaracteresAcentuados(texto), esperado);
    }

    void nomesDeArquivo_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("substituirBrancos");
        QTest::addColumn<QString>("maiusculo");
        QTest::addColumn<QString>("compativel");
        // In the upper-case form é ends as a small e: only a to z are raised, and the accent is
        // dropped without raising the letter. A capital É gives E, as in the ECOGRAFIA row.
        QTest::newRow("nome com brancos trocados") << "José da Silva" << true << "JOSe_DA_SILVA"
                                                   << "Jose_da_Silva";
        QTest::newRow("nome com brancos") << "José da Silva" << false << "JOSe DA SILVA"
                                          << "Jose da Silva";
        // Forbidden characters are deleted, not replaced, so "14:05" becomes "1405".
        QTest::newRow("data e hora") << "09/03/2026 14:05" << false << "09032026 1405"
                                     << "09032026 1405";
        QTest::newRow("todos os proibidos") << "a\\b/c:d*e?f\"g<h>i|j" << false << "ABCDEFGHIJ"
                                            << "abcdefghij";
        // Blanks at the ends must go before the inner ones become underscores, or the name would
        // start and end with "_".
        QTest::newRow("brancos e controles nas pontas") << " \t Laudo Padrão \r\n"
                                                        << true << "LAUDO_PADRaO"
                                                        << "Laudo_Padrao";
        QTest::newRow("maiuscula acentuada") << "ÉCOGRAFIA" << false << "ECOGRAFIA"
                                             << "ECOGRAFIA";
        // Removing the slash leaves two spaces, and each becomes its own underscore; runs are not
        // merged.
        QTest::newRow("proibido entre brancos") << "a / b" << true << "A__B"
                                                << "a__b";
    }
    void nomesDeArquivo() {
        QFETCH(QString, texto);
        QFETCH(bool, substituirBrancos);
        QFETCH(QString, maiusculo);
        QFETCH(QString, compativel);
        QCOMPARE(UpperCase_Compativel_com_Nome_de_Arquivo(texto, substituirBrancos), maiusculo);
        QCOMPARE(Compatibilizar_com_Nome_de_Arquivo(texto, substituirBrancos), compativel);
    }

    // The codes are single Latin-1 bytes, so á is %E1 and not the UTF-8 pair %C3%A1. Spaces, "&",
    // "%" and ü pass through, so the result is not a fully encoded URL.
    void codigosDeUrl_data() {
        casos({
            {"A agudo", "Á", "%C1"},
            {"a agudo", "á", "%E1"},
            {"minusculas", "á à ã â é ê í ó õ ô ú ç", "%E1 %E0 %E3 %E2 %E9 %EA %ED %F3 %F5 %F4 %FA %E7"},
            {"maiusculas", "Á À Â Ã É Ê Í Ó Ô Õ Ú Ç", "%C1 %C0 %C2 %C3 %C9 %CA %CD %D3 %D4 %D5 %DA %C7"},
            {"o resto fica", "Sugestão & crítica 100% ü", "Sugest%E3o & cr%EDtica 100% ü"},
        });
    }
    void codigosDeUrl() {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(Converte_Acentos_para_URL_Encoding(texto), esperado);
    }

    // The input may already be HTML, so "<", ">" and "&" are left alone: tags survive and "&amp;"
    // is not escaped a second time.
    void entidadesHtml_data() {
        casos({
            {"C cedilha", "Ç", "&Ccedil;"},
            {"minusculas", "á é í ó ú ã õ à â ô ê ç",
             "&aacute; &eacute; &iacute; &oacute; &uacute; &atilde; &otilde; &agrave; &acirc; &ocirc; "
             "&ecirc; "
             "&ccedil;"},
            {"maiusculas", "Á É Í Ó Ú Ã Õ À Â Ô Ê Ç",
             "&Aacute; &Eacute; &Iacute; &Oacute; &Uacute; &Atilde; &Otilde; &Agrave; &Acirc; &Ocirc; "
             "&Ecirc; "
             "&Ccedil;"},
            {"simbolos", "® ª © ² ³ – º ß", "&reg; &ordf; &copy; &sup2; &sup3; &ndash; &ordm; &szlig;"},
            {"html fica como esta", "<p>Conclusão: BI-RADS® &amp; ü</p>",
             "<p>Conclus&atilde;o: BI-RADS&reg; &amp; ü</p>"},
        });
    }
    void entidadesHtml() {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(Converte_HTML_ASCII_para_HTML_UNICODE(texto), esperado);
    }

    // These helpers touch only ASCII letters, so "ação" becomes "AçãO" with ç and ã still small.
    void caixaSoDeAaZ() {
        QCOMPARE(UpperCase_Ascii(QStringLiteral("ação Ü z")), QStringLiteral("AçãO Ü Z"));
        QCOMPARE(LowerCase_Ascii(QStringLiteral("AÇÃO ü Z")), QStringLiteral("aÇÃo ü z"));
        // Control characters such as U+0001 are trimmed like blanks, while the space inside the
        // text stays.
        QCOMPARE(Remove_Brancos_das_Pontas(QStringLiteral("\t\r\n a b \x01")), QStringLiteral("a b"));
        // The no-break space U+00A0 is kept, and it also shields what lies inside it.
        // QString::trimmed() would remove it and keep U+0001, so it is no substitute.
        QCOMPARE(Remove_Brancos_das_Pontas(QStringLiteral(" \u00A0a\u00A0 ")),
                 QStringLiteral("\u00A0a\u00A0"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated .moc has to be included after
// it.
QTEST_GUILESS_MAIN(TstConversoesDeTexto)
#include "tst_conversoesdetexto.moc"
