/*
 * Tests how the breast ultrasound settings are read from, checked against and saved to an ini
 * file. The table given by Exame_US_Mamas() ties each key to a global QString, so a test usually
 * prepares a file, calls Le_Configuracoes_do_Exame and then looks at the globals. QtTest runs
 * init() and cleanup() around each data row, which gives every row a settings folder of its own.
 * The globals outlive the rows, so a test that needs proof of a fresh value fills them with a junk
 * text before reading.
 */
#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "comum/AmbienteDeTeste.h"

#include <QDir>
#include <QtTest>

#include <memory>

namespace {

const QString Secao = QStringLiteral("ConfiguracoesMamas");
const QString Ordem = QStringLiteral("Ordem_dos_Paragrafos_USMamas");

// Finds the global behind a key by exact spelling and returns a reference, so a test can also
// assign through it. An unknown key aborts the whole run, so a misspelt row cannot pass unnoticed.
QString &variavel(const QString &chave) {
    for (const ChaveDeConfiguracao &c : Exame_US_Mamas().chaves)
        if (c.chave == chave)
            return *c.variavel;
    qFatal("chave fora da tabela: %s", qPrintable(chave));
}

// The junk text is no default, so a variable that a later read leaves untouched fails its
// comparison. SLMamas has no key of its own: reading derives it from SaltarLinhasMamas, so it is
// dirtied separately.
void sujaTodas() {
    for (const ChaveDeConfiguracao &c : Exame_US_Mamas().chaves)
        *c.variavel = QStringLiteral("lixo");
    SLMamas = QStringLiteral("lixo");
}

// The ten names in the default order, each change applied by `muda`.
QString ordemCom(const std::function<void(QStringList &)> &muda) {
    // The positions that the callers change count from 0: 0 is "motivo_do_exame", 3 the skin, 5
    // the cysts, 6 the nodules and 9 the axillae. The names are joined with "*", as in the stored
    // value.
    QStringList nomes = Paragrafos_do_Laudo(Exame_US_Mamas());
    muda(nomes);
    return nomes.join(QLatin1Char('*'));
}

} // namespace

class TstConfiguracoesMamas : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    QString principal() const { return pasta->arquivo(QStringLiteral("Solvan_ZA.ini")); }
    QString log() const {
        return QString::fromUtf8(leArquivo(pasta->arquivo(QStringLiteral("SOLVAN_LOG.LOG"))));
    }
    // A failing QVERIFY here leaves this helper but not the calling test, which goes on and is
    // still reported as failed.
    void gravaNaSecao(const QList<std::pair<QString, QString>> &valores) {
        Plataforma::ArquivoIni ini(principal());
        for (const auto &[chave, valor] : valores)
            ini.WriteString(Secao, chave, valor);
        QVERIFY(ini.UpdateFile());
    }

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }
    // A new folder for each row, so a file written by one row is not found by the next.
    void init() { pasta = std::make_unique<PastaDeConfiguracoesTemporaria>(); }
    void cleanup() { pasta.reset(); }

    void padroes_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("padrao");
        const QList<std::pair<QString, QString>> padroes = {
            {"TituloUSMamas", "Ultrassonografia de Mamas"},
            {"IncluirTituloUSMamas", "true"},
            {"ConclusaoPreferidaCistosSimples", "Cistos simples."},
            {"ConclusaoPreferidaCistoEspesso", "Cisto de conteúdo espesso."},
            {"ConclusaoPreferidaNoduloSolido", "Nódulo"},
            {"ConclusaoPreferidaImplantes", "Implantes sem evidências de rotura."},
            {"ConclusaoPreferidaMultiplosNodulos", "Nódulos"},
            {"ConclusaoPreferidaMastectomia", "Controle pós mastectomia."},
            {"ReferirTopografiaUS_de_Mamas", "quadrantes+horas"},
            {"ConfigMamasCitarPele", "true"},
            {"ConfigMamasCitarAxilas", "true"},
            {"ConfigMamasCitarRegRetroareolares", "false"},
            {"CitarPlanosMusculares", "false"},
            {"UsarTerminologiaBIRADS", "true"},
            {"ReferirCistosUmaMedida", "true"},
            {"MamaReferirImagemNodular", "false"},
            {"SaltarLinhasMamas", "false"},
            {"FraseDemaisAchadosNormaisMamas",
             "Restante do exame sem anormalidades detectáveis pelo método."},
            {"Ordem_dos_Paragrafos_USMamas",
             "motivo_do_exame*título_da_seção_corpo_do_laudo*frase_inicial_padrão*pele_e_subcutâneo*padrão_"
             "de_"
             "substituição_adiposa*cistos*nódulos*implantes*espaços_retroareolares*axilas"},
            {"MamasNaoReferirMotivoDoExame", "true"},
            {"MamasIncluirSubtituloMotivoDoExame", "true"},
            {"ConclusaoPreferidaNormal", "Exame sem anormalidades detectáveis pelo método."},
            {"InicioPreferidoFraseMamasSingular", "Presença de"},
            {"InicioPreferidoFraseMamasPlural", "Presença de"},
            {"MamasUsarSuperoLateral", "true"},
            {"Expressao_para_referir_topografia", "localizado"},
            {"ComparacaoAntesDaConclusao", "true"},
        };
        // Guards the list itself: a key added to the table without its default here makes the
        // sizes differ and fails the test.
        QCOMPARE(padroes.size(), Exame_US_Mamas().chaves.size());
        for (const auto &[chave, padrao] : padroes)
            QTest::newRow(qPrintable(chave)) << chave << padrao;
    }
    void padroes() {
        QFETCH(QString, chave);
        QFETCH(QString, padrao);
        // Without this, a value left by an earlier row could pass for a default that was read.
        sujaTodas();
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        QCOMPARE(variavel(chave), padrao);
        QVERIFY(!QFile::exists(principal())); // reading creates no file
        // SaltarLinhasMamas is "false" by default, which gives the single paragraph break.
        QCOMPARE(SLMamas, QStringLiteral("\\par "));
    }

    void normalMamasGuardadaSobOutraChave() {
        // The variable ConclusaoPreferidaNormalMamas is stored under the key
        // ConclusaoPreferidaNormal. Both names are written with different values, so the result
        // shows which one is read.
        gravaNaSecao({{"ConclusaoPreferidaNormal", "Normal."}, {"ConclusaoPreferidaNormalMamas", "outra"}});
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        QCOMPARE(ConclusaoPreferidaNormalMamas, QStringLiteral("Normal."));
    }

    // A file the Windows program wrote (Windows-1252, CR LF) reads whole.
    void arquivoDoWindows() {
        // The copy is named in capitals, unlike the name that principal() gives, so on a file
        // system that tells case apart the reading has to find the file whatever its case.
        QVERIFY(QFile::copy(dadoDeTeste(QStringLiteral("configuracoes/mamas/Solvan_ZA_windows1252.ini")),
                            pasta->arquivo(QStringLiteral("SOLVAN_ZA.INI"))));
        sujaTodas();
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        QCOMPARE(TituloUSMamas, QStringLiteral("US das Mamas"));
        QCOMPARE(ConclusaoPreferidaNoduloSolido, QStringLiteral("Nódulo sólido"));
        QCOMPARE(Expressao_para_referir_topografia, QStringLiteral("visível"));
        QCOMPARE(InicioPreferidoFraseMamasSingular, QStringLiteral("Há"));
        QCOMPARE(ConfigMamasCitarPele, QStringLiteral("false"));
        QCOMPARE(ConclusaoPreferidaNormalMamas, QStringLiteral("Mamas normais ao método."));
        // The file holds a valid reordering, with the first two names exchanged and the nodules
        // before the cysts, so it must be kept and not replaced by the default.
        QCOMPARE(Ordem_dos_Paragrafos_USMamas, ordemCom([](QStringList &n) {
                     n.swapItemsAt(0, 1);
                     n.swapItemsAt(5, 6);
                 }));
        QCOMPARE(ComparacaoAntesDaConclusao, QStringLiteral("false"));
        QCOMPARE(SLMamas, QStringLiteral("\\par\\par "));
    }

    void citarPeleEmQualquerCaixa_data() {
        QTest::addColumn<QString>("chave");
        QTest::newRow("como se grava") << "ConfigMamasCitarPele";
        QTest::newRow("como se lê") << "ConfigMamasCitarpele";
        QTest::newRow("maiúsculas") << "CONFIGMAMASCITARPELE";
    }
    void citarPeleEmQualquerCaixa() {
        QFETCH(QString, chave);
        // The default of this key is "true", so reading "false" proves that the stored spelling
        // was matched.
        gravaNaSecao({{chave, "false"}});
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        QCOMPARE(ConfigMamasCitarPele, QStringLiteral("false"));
    }

    // An order is valid when it holds the ten known names, once each and spelt exactly. The
    // invalid rows each break this in a different way.
    void ordemDosParagrafos_data() {
        QTest::addColumn<QString>("gravada");
        QTest::addColumn<bool>("valida");
        QTest::newRow("padrão") << Exame_US_Mamas().ordemPadraoDosParagrafos.toString() << true;
        QTest::newRow("outra ordem") << ordemCom([](QStringList &n) { std::reverse(n.begin(), n.end()); })
                                     << true;
        QTest::newRow("sem axilas") << ordemCom([](QStringList &n) { n.removeLast(); }) << false;
        // There are still ten names here, but the ninth stands twice and "axilas" is gone, so
        // counting the names would not be enough to refuse it.
        QTest::newRow("nome repetido no lugar de outro")
            << ordemCom([](QStringList &n) { n[9] = n[8]; }) << false;
        QTest::newRow("um décimo primeiro nome")
            << ordemCom([](QStringList &n) { n.append(QStringLiteral("conclusão")); }) << false;
        QTest::newRow("nome repetido a mais") << ordemCom([](QStringList &n) { n.append(n[0]); }) << false;
        QTest::newRow("caixa diferente")
            << ordemCom([](QStringList &n) { n[3] = QStringLiteral("Pele_e_subcutâneo"); }) << false;
        // "cistos" is already the correct name; what makes this order invalid is "nodulos" without
        // its accent.
        QTest::newRow("sem acentos") << ordemCom([](QStringList &n) {
            n[5] = QStringLiteral("cistos"), n[6] = QStringLiteral("nodulos");
        }) << false;
        QTest::newRow("vazia") << QString() << false;
        // Split at the asterisks, this gives an empty eleventh name after ten good ones.
        QTest::newRow("asterisco no fim")
            << Exame_US_Mamas().ordemPadraoDosParagrafos.toString() + QLatin1Char('*') << false;
    }
    void ordemDosParagrafos() {
        QFETCH(QString, gravada);
        QFETCH(bool, valida);
        gravaNaSecao({{Ordem, gravada}});
        // Taken after the order is stored and before the read, so the last check shows whether
        // reading wrote to the file.
        const QByteArray antes = leArquivo(principal());
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        // An invalid order is replaced by the default as a whole; the good names in it are not
        // kept in their places.
        QCOMPARE(Ordem_dos_Paragrafos_USMamas,
                 valida ? gravada : Exame_US_Mamas().ordemPadraoDosParagrafos.toString());
        QCOMPARE(leArquivo(principal()), antes); // the file is not corrected
    }

    // Just the exact text "true" gives the blank line between paragraphs; another case or an empty
    // value counts as no.
    void saltarLinhas_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("separador");
        QTest::newRow("true") << "true"
                              << "\\par\\par ";
        QTest::newRow("True") << "True"
                              << "\\par ";
        QTest::newRow("false") << "false"
                               << "\\par ";
        QTest::newRow("vazio") << ""
                               << "\\par ";
    }
    void saltarLinhas() {
        QFETCH(QString, valor);
        QFETCH(QString, separador);
        gravaNaSecao({{"SaltarLinhasMamas", valor}});
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        QCOMPARE(SLMamas, separador);
    }

    // The settings lean in two directions. The comparison one is on unless its text is exactly
    // "false", so "False" and an empty value leave it on. The BI-RADS and skin ones need exactly
    // "true", so "True" and "sim" turn them off.
    void sentidos_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("ativa");
        QTest::newRow("comparação false") << "ComparacaoAntesDaConclusao"
                                          << "false" << false;
        QTest::newRow("comparação False") << "ComparacaoAntesDaConclusao"
                                          << "False" << true;
        QTest::newRow("comparação vazia") << "ComparacaoAntesDaConclusao"
                                          << "" << true;
        QTest::newRow("BI-RADS true") << "UsarTerminologiaBIRADS"
                                      << "true" << true;
        QTest::newRow("BI-RADS True") << "UsarTerminologiaBIRADS"
                                      << "True" << false;
        QTest::newRow("pele sim") << "ConfigMamasCitarPele"
                                  << "sim" << false;
    }
    void sentidos() {
        QFETCH(QString, chave);
        QFETCH(QString, valor);
        QFETCH(bool, ativa);
        // Set directly in the variable: no file takes part, and what is tested is the meaning of
        // the text alone.
        variavel(chave) = valor;
        QCOMPARE(Configuracao_do_Exame_Ativa(Exame_US_Mamas(), variavel(chave)), ativa);
    }

    // A save writes the whole section in its order, next to what the file
    // already holds, and reads back as written.
    void gravacaoEReleitura() {
        // The starting file has three things a save must respect: another section, the skin key in
        // a different spelling and a key the table does not know.
        gravaArquivo(principal(),
                     "[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\n\r\n"
                     "[ConfiguracoesMamas]\r\nConfigMamasCitarpele=true\r\nChaveAntiga=fica\r\n");
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        QStringList valores;
        int n = 0;
        // Each key gets a text of its own ("valor 1 ção", "valor 2 ção" and so on), so values
        // exchanged between keys would show, and the accents test the encoding. The paragraph
        // order needs a valid value, because reading would replace any other text by the default;
        // rotated by three, it starts with "pele_e_subcutâneo".
        for (const ChaveDeConfiguracao &c : Exame_US_Mamas().chaves) {
            *c.variavel =
                c.variavel == &Ordem_dos_Paragrafos_USMamas
                    ? ordemCom([](QStringList &l) { std::rotate(l.begin(), l.begin() + 3, l.end()); })
                    : QStringLiteral("valor %1 ção").arg(++n);
            // Collected in table order, the order in which the comparison below expects
            // Valores_das_Configuracoes_do_Exame to give them.
            valores.append(*c.variavel);
        }
        QString erro;
        QVERIFY(Grava_Configuracoes_do_Exame(Exame_US_Mamas(), &erro));
        QVERIFY(erro.isEmpty());

        // Dirtied between the save and the read, so equal values can come from the file alone.
        sujaTodas();
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_US_Mamas()), valores);

        const Plataforma::ArquivoIni ini(principal());
        QCOMPARE(ini.ReadString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("NomeDaFonte"), {}),
                 QStringLiteral("Arial"));
        // Keys already there keep their place (and the skin key its
        // spelling); the others follow in the save order.
        QStringList esperadas = {QStringLiteral("ConfigMamasCitarpele"), QStringLiteral("ChaveAntiga")};
        for (QStringView c : Exame_US_Mamas().ordemDeGravacao)
            if (c != u"ConfigMamasCitarPele")
                esperadas.append(c.toString());
        // Compares names and their order together, so a key written twice or in another place also
        // fails.
        QCOMPARE(ini.ReadSection(Secao), esperadas);
    }

    void valoresRestaurados() {
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        const QStringList antes = Valores_das_Configuracoes_do_Exame(Exame_US_Mamas());
        sujaTodas();
        Restaura_Configuracoes_do_Exame(Exame_US_Mamas(), antes);
        QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_US_Mamas()), antes);
        // One value cannot fill the whole table, so the list is refused entirely and the variables
        // keep what they had; not even the first is assigned.
        Restaura_Configuracoes_do_Exame(Exame_US_Mamas(), {QStringLiteral("curta demais")});
        QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_US_Mamas()), antes);
    }

    void falhaAoGravar() {
        // A folder under the settings file's name makes the write fail whatever the permissions of
        // the user running the tests.
        QVERIFY(QDir(pasta->caminho()).mkdir(QStringLiteral("Solvan_ZA.ini"))); // cannot become a file
        QString erro;
        QVERIFY(!Grava_Configuracoes_do_Exame(Exame_US_Mamas(), &erro));
        QVERIFY(!erro.isEmpty());
        // The failure must show in three places: the returned false, the message handed back
        // through the pointer and a line in the log.
        QVERIFY(log().contains(QLatin1String("Erro: ")));
    }
};

// Supplies main() and the application object. The moc file is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstConfiguracoesMamas)
#include "tst_configuracoesmamas.moc"
