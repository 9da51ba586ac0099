/*
 * Checks how the mammography settings pass between an INI file and global strings. The table from
 * Exame_Mamografia() ties a key to its variable, so the helpers can spoil, look up or compare
 * variables through it. A typical test plants a file in a temporary folder, reads it with
 * Le_Configuracoes_do_Exame and compares what arrived, along with SLMmg, the separator that
 * reading derives from one of the settings. The variables outlive a test, so each test sets or
 * reads them itself before comparing. Saving, restoring a list of values and a failing save are
 * covered too.
 */
#include "Forms_Compartilhados/ConfiguracoesMamografia.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "comum/AmbienteDeTeste.h"

#include <QDir>
#include <QtTest>

#include <memory>

namespace {

const QString Secao = QStringLiteral("ConfiguracoesMamografia");
const QString Ordem = QStringLiteral("Ordem_dos_Paragrafos_Mamografia");

// Decodes the narrow literals as UTF-8, which the accented texts in the tables below depend on.
QString n(const char *texto) {
    return QString::fromUtf8(texto);
}

// Returns the global variable itself, not a copy, so the caller sees its present value and can
// hand it on as the identity of a setting. A key that is not in the table ends the whole run
// through qFatal, so no value has to be returned for it.
QString &variavel(const QString &chave) {
    for (const ChaveDeConfiguracao &c : Exame_Mamografia().chaves)
        if (c.chave == chave)
            return *c.variavel;
    qFatal("chave fora da tabela: %s", qPrintable(chave));
}

// Gives the variables a value that no test expects, so that a comparison after reading passes only
// if reading really assigned the variable. SLMmg is spoiled separately because it has no key of
// its own in the table.
void sujaTodas() {
    for (const ChaveDeConfiguracao &c : Exame_Mamografia().chaves)
        *c.variavel = QStringLiteral("lixo");
    SLMmg = QStringLiteral("lixo");
}

// The 19 names in the default order, each change applied by `muda`.
QString ordemCom(const std::function<void(QStringList &)> &muda) {
    // Starts from a fresh list on each call, so one change never carries over to the next. The
    // asterisk is the separator the stored value uses.
    QStringList nomes = Paragrafos_do_Laudo(Exame_Mamografia());
    muda(nomes);
    return nomes.join(QLatin1Char('*'));
}

} // namespace

class TstConfiguracoesMamografia : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    QString principal() const { return pasta->arquivo(QStringLiteral("Solvan_ZA.ini")); }
    QString log() const {
        return QString::fromUtf8(leArquivo(pasta->arquivo(QStringLiteral("SOLVAN_LOG.LOG"))));
    }
    // Keys that are not listed stay absent from the file, so reading falls back to their defaults.
    // A failing QVERIFY here marks the test as failed but returns only from this helper; the
    // calling test runs on.
    void gravaNaSecao(const QList<std::pair<QString, QString>> &valores) {
        Plataforma::ArquivoIni ini(principal());
        for (const auto &[chave, valor] : valores)
            ini.WriteString(Secao, chave, valor);
        QVERIFY(ini.UpdateFile());
    }

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }
    // Runs before each test function and each data row, so a file planted by one row is not there
    // for the next.
    void init() { pasta = std::make_unique<PastaDeConfiguracoesTemporaria>(); }
    void cleanup() { pasta.reset(); }

    void padroes_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("padrao");
        const QList<std::pair<const char *, const char *>> padroes = {
            {"IncluirTituloMamografia", "true"},
            {"TituloMamografia", "Mamografia"},
            {"ConclusaoPreferidaAusenciaDeSinaisSuspeitos",
             "Ausência de sinais radiográficos sugestivos de malignidade."},
            {"ConclusaoPreferidaImplantes_Mamografia", "Implantes sem evidências de rotura."},
            {"ConclusaoPreferidaMastectomia_Mamografia", "Controle pós mastectomia."},
            {"SaltarLinhasMamografia", "false"},
            {"ConclusaoPreferidaNodulo", "Nódulo"},
            {"ConclusaoPreferidaAchadosRadiologicosBenignos", "Achados radiológicos benignos."},
            {"ConclusaoPreferidaMamasDensas", "Mamas densas."},
            {"ConclusaoPreferidaMamasLipossubstituídas", "Mamas lipossubstituídas."},
            {"ConclusaoPreferidaMultiplosNodulos_Mamografia", "Nódulos"},
            {"ConclusaoPreferidaMamasDeAltaDensidade",
             "Ausência de alterações radiográficas significativas, mas a alta densidade glandular pode "
             "limitar a visibilização de eventuais lesões."},
            {"ConclusaoPreferidaMamografiaNormal",
             "Estudo radiográfico das mamas dentro dos limites da normalidade."},
            {"MamografiaCitarPadraoDeDensidadeNaConclusao", "false"},
            {"MamografiaNaoReferirMotivoDoExame", "false"},
            {"MamografiaNaoReferirTecnica", "false"},
            {"MamografiaIncluirSubtituloMotivoDoExame", "true"},
            {"MamografiaIncluirSubtituloTecnicaDoExame", "true"},
            {"ConjugarMamografiasComUltrassom", "false"},
            {"SempreCitarPeleESubcutaneo", "true"},
            {"MamografiaUsarSuperoLateral", "true"},
            {"Ordem_dos_Paragrafos_Mamografia",
             "motivo_do_exame*técnica_do_exame*subtítulo_da_descrição_do_laudo*pele_e_subcutâneo*implantes*"
             "cirurgias*padrão_de_substituição_adiposa*assimetrias_focais*calcificações*linfonodo_"
             "intramamário*nódulos*linfonodos_axilares*laudo_ultrassonográfico_conjugado*correlação_com_"
             "ultrassonografia*conclusão*comparação_com_exame_anterior*recomendações*bi_rads*observações_"
             "personalizadas"},
        };
        // A key added to the table without a row here fails at this point instead of going
        // untested.
        QCOMPARE(padroes.size(), Exame_Mamografia().chaves.size());
        for (const auto &[chave, padrao] : padroes)
            QTest::newRow(chave) << n(chave) << n(padrao);
    }
    void padroes() {
        QFETCH(QString, chave);
        QFETCH(QString, padrao);
        // With no settings file in the new folder, the spoiled variables can only get the expected
        // values from the defaults.
        sujaTodas();
        Le_Configuracoes_do_Exame(Exame_Mamografia());
        QCOMPARE(variavel(chave), padrao);
        // The default is looked up by the variable itself, not by its key, which is why variavel()
        // returns a reference.
        QCOMPARE(Padrao_da_Configuracao_do_Exame(Exame_Mamografia(), variavel(chave)), padrao);
        QVERIFY(!QFile::exists(principal())); // reading creates no file
        QCOMPARE(SLMmg, QStringLiteral("\\par "));
    }

    // A file the Windows program wrote (Windows-1252, CR LF, the accented
    // key) reads whole.
    void arquivoDoWindows() {
        // The copy gets an upper-case name, unlike principal(). Where the file system tells letter
        // cases apart, the values below arrive only if the file is found in spite of that.
        QVERIFY(QFile::copy(dadoDeTeste(QStringLiteral("configuracoes/mamografia/Solvan_ZA_windows1252.ini")),
                            pasta->arquivo(QStringLiteral("SOLVAN_ZA.INI"))));
        sujaTodas();
        Le_Configuracoes_do_Exame(Exame_Mamografia());
        QCOMPARE(IncluirTituloMamografia, QStringLiteral("false"));
        QCOMPARE(TituloMamografia, QStringLiteral("Mamografia digital"));
        QCOMPARE(ConclusaoPreferidaImplantes_Mamografia, n("Implantes íntegros."));
        QCOMPARE(ConclusaoPreferidaNodulo, n("Nódulo mamário"));
        QCOMPARE(ConclusaoPreferidaMamasLipossubstituidas, QStringLiteral("Mamas adiposas."));
        QCOMPARE(ConjugarMamografiasComUltrassom, QStringLiteral("true"));
        QCOMPARE(SempreCitarPeleESubcutaneo, QStringLiteral("false"));
        // Counting from 0, the default ends with conclusion 14, comparison 15, recommendations 16,
        // BI-RADS 17 and observations 18. The first move puts the observations at 14 and pushes
        // the others down by one, so BI-RADS stands at 18; the second move puts it at 17 and the
        // recommendations at 18.
        QCOMPARE(Ordem_dos_Paragrafos_Mamografia, ordemCom([](QStringList &l) {
                     l.move(18, 14); // observations before the conclusion
                     l.move(18, 17); // BI-RADS before the recommendations
                 }));
        QCOMPARE(SLMmg, QStringLiteral("\\par\\par "));
    }

    // A key present but empty is taken as it stands.
    void chaveVazia() {
        // The third comparison below is the contrast: IncluirTituloMamografia is absent from the
        // file, not empty, and so gets its default.
        gravaNaSecao({{"TituloMamografia", ""}, {"ConclusaoPreferidaNodulo", ""}});
        Le_Configuracoes_do_Exame(Exame_Mamografia());
        QCOMPARE(TituloMamografia, QString());
        QCOMPARE(ConclusaoPreferidaNodulo, QString());
        QCOMPARE(IncluirTituloMamografia, QStringLiteral("true"));
    }

    void ordemDosParagrafos_data() {
        QTest::addColumn<QString>("gravada");
        QTest::addColumn<bool>("valida");
        // An order is taken only if it holds exactly the default names, each once and spelled with
        // its accents, in whatever sequence. The repeated-name row keeps the count at 19 but puts
        // BI-RADS at position 18, where the observations were, so counting the names would not be
        // enough to reject it.
        QTest::newRow("padrão") << Exame_Mamografia().ordemPadraoDosParagrafos.toString() << true;
        QTest::newRow("outra ordem") << ordemCom([](QStringList &l) { std::reverse(l.begin(), l.end()); })
                                     << true;
        QTest::newRow("sem observações") << ordemCom([](QStringList &l) { l.removeLast(); }) << false;
        QTest::newRow("um vigésimo nome")
            << ordemCom([](QStringList &l) { l.append(QStringLiteral("cistos")); }) << false;
        QTest::newRow("nome repetido no lugar de outro")
            << ordemCom([](QStringList &l) { l[18] = l[17]; }) << false;
        QTest::newRow("sem acento") << ordemCom([](QStringList &l) { l[14] = QStringLiteral("conclusao"); })
                                    << false;
        QTest::newRow("ordem do US de mamas")
            << QStringLiteral("motivo_do_exame*título_da_seção_corpo_do_laudo*frase_inicial_padrão*"
                              "pele_e_subcutâneo*padrão_de_substituição_adiposa*cistos*nódulos*"
                              "implantes*espaços_retroareolares*axilas")
            << false;
        QTest::newRow("vazia") << QString() << false;
    }
    void ordemDosParagrafos() {
        QFETCH(QString, gravada);
        QFETCH(bool, valida);
        gravaNaSecao({{Ordem, gravada}});
        // Taken after the write and before the read, so a difference at the end can only come from
        // reading.
        const QByteArray antes = leArquivo(principal());
        Le_Configuracoes_do_Exame(Exame_Mamografia());
        // A refused order is replaced as a whole by the default; the valid part of it is not kept.
        QCOMPARE(Ordem_dos_Paragrafos_Mamografia,
                 valida ? gravada : Exame_Mamografia().ordemPadraoDosParagrafos.toString());
        QCOMPARE(leArquivo(principal()), antes); // the file is not corrected
    }

    void saltarLinhas_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("separador");
        // Only the exact lower-case "true" doubles the paragraph break. "TRUE" and an empty value
        // give the single one, just as "false" does.
        QTest::newRow("true") << "true"
                              << "\\par\\par ";
        QTest::newRow("TRUE") << "TRUE"
                              << "\\par ";
        QTest::newRow("false") << "false"
                               << "\\par ";
        QTest::newRow("vazio") << ""
                               << "\\par ";
    }
    void saltarLinhas() {
        QFETCH(QString, valor);
        QFETCH(QString, separador);
        gravaNaSecao({{"SaltarLinhasMamografia", valor}});
        Le_Configuracoes_do_Exame(Exame_Mamografia());
        QCOMPARE(SLMmg, separador);
    }

    // A save writes the whole section in its order, next to what the file
    // already holds, and reads back as written.
    void gravacaoEReleitura() {
        // The file already holds an old key inside the section and another section after it. A
        // save that rebuilt the section or the file from the table alone would lose them, and the
        // checks at the end would show it.
        gravaArquivo(principal(), "[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\n\r\n"
                                  "[ConfiguracoesMamografia]\r\nChaveAntiga=fica\r\n\r\n"
                                  "[ConfiguracoesMamas]\r\nTituloUSMamas=US\r\n");
        Le_Configuracoes_do_Exame(Exame_Mamografia());
        QStringList valores;
        int k = 0;
        // Numbered texts make the values differ from one another, so two keys swapped on writing
        // or reading would show. The order needs a valid arrangement instead, since reading would
        // replace a free text by the default; the rotation makes it start with the sixth name,
        // "cirurgias". The counter k does not advance for the order.
        for (const ChaveDeConfiguracao &c : Exame_Mamografia().chaves) {
            *c.variavel =
                c.variavel == &Ordem_dos_Paragrafos_Mamografia
                    ? ordemCom([](QStringList &l) { std::rotate(l.begin(), l.begin() + 5, l.end()); })
                    : n("valor %1 ção").arg(++k);
            valores.append(*c.variavel);
        }
        QString erro;
        QVERIFY(Grava_Configuracoes_do_Exame(Exame_Mamografia(), &erro));
        QVERIFY(erro.isEmpty());

        // Spoiled again, so that the values compared next must come from the file and not from the
        // assignments above.
        sujaTodas();
        Le_Configuracoes_do_Exame(Exame_Mamografia());
        QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_Mamografia()), valores);

        const Plataforma::ArquivoIni ini(principal());
        QCOMPARE(ini.ReadString(QStringLiteral("ConfiguracoesMamas"), QStringLiteral("TituloUSMamas"), {}),
                 QStringLiteral("US"));
        // The old key keeps its place at the head of the section and the saved keys follow it in
        // ordemDeGravacao, which is a separate list from the table walked above.
        QStringList esperadas = {QStringLiteral("ChaveAntiga")};
        for (QStringView c : Exame_Mamografia().ordemDeGravacao)
            esperadas.append(c.toString());
        QCOMPARE(ini.ReadSection(Secao), esperadas);
        // The literal is split after the two bytes of the accented letter because a hexadecimal
        // escape takes in every hex digit that follows, and the "da" of the key's ending would be
        // swallowed. The number 10 is the counter k at this key.
        QVERIFY(leArquivo(principal())
                    .contains("ConclusaoPreferidaMamasLipossubstitu\xc3\xad"
                              "das=valor 10 ")); // UTF-8
    }

    // The list carries no keys, so restoring relies on the same sequence in which
    // Valores_das_Configuracoes_do_Exame gave the values.
    void valoresRestaurados() {
        Le_Configuracoes_do_Exame(Exame_Mamografia());
        const QStringList antes = Valores_das_Configuracoes_do_Exame(Exame_Mamografia());
        sujaTodas();
        Restaura_Configuracoes_do_Exame(Exame_Mamografia(), antes);
        QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_Mamografia()), antes);
    }

    // A failed save must show in three ways: the returned false, a text in erro for the caller,
    // and a line in the log.
    void falhaAoGravar() {
        QVERIFY(QDir(pasta->caminho()).mkdir(QStringLiteral("Solvan_ZA.ini"))); // cannot become a file
        QString erro;
        QVERIFY(!Grava_Configuracoes_do_Exame(Exame_Mamografia(), &erro));
        QVERIFY(!erro.isEmpty());
        QVERIFY(log().contains(QLatin1String("Erro: ")));
    }
};

// The class is declared in this .cpp, so the moc output has to be included at the end, after the
// class is complete.
QTEST_MAIN(TstConfiguracoesMamografia)
#include "tst_configuracoesmamografia.moc"
