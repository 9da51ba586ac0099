/*
 * Checks the phrase bank from outside: each test prepares a file or the in-memory phrases, runs
 * the update or the reset, and reads the resulting file back. Every run has its own temporary
 * folder and emptied shortcut slots, because the phrases in memory belong to the process and would
 * otherwise leak from one test into the next. The tests cover the defaults, values already
 * present, older names and formats, unreadable files, failed and simultaneous writes, and lastly
 * the shortcuts and edits held in memory. The functions ending in _data supply the rows for the
 * test of the same name.
 */
#include "Banco_de_Frases/BancoDeFrases.h"
#include "Banco_de_Frases/XMLConfig.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"

#include <QDir>
#include <QtTest>

#include <csignal>
#include <memory>

#include <sys/resource.h>

namespace {

// The section names are compared as an ordered list in several tests: general, breast,
// mammography, then the user's shortcuts.
const QString Gerais = QStringLiteral("Frases_Gerais");
const QString Mamas = QStringLiteral("Frases_Mamas");
const QString Mamografia = QStringLiteral("Frases_Mamografia");
const QString Usuario = QStringLiteral("Frases_do_Usuario");
const QString NomeDoBanco = QStringLiteral("frases_ZA.FRS");

// A new TXMLConfig is opened for each call, here and in the two helpers below, so that a test sees
// what the file holds now and not what it held before the update.
QStringList secoesDe(const QString &caminho) {
    QStringList secoes;
    TXMLConfig(caminho).ReadSections(secoes);
    return secoes;
}

QStringList chavesDe(const QString &caminho, const QString &secao) {
    QStringList chaves;
    TXMLConfig(caminho).ReadSection(secao, chaves);
    return chaves;
}

// A key that is not in the file comes back as Frase_Nao_Definida and a phrase stored empty as an
// empty text. A comparison with QString() therefore also proves that the key exists.
QString frase(const QString &caminho, const QString &secao, const QString &chave) {
    return TXMLConfig(caminho).ReadString(secao, chave, Frase_Nao_Definida);
}

// Writes a phrase bank file holding just these values.
void gravaBanco(const QString &caminho, const QList<std::array<QString, 3>> &valores) {
    // There is no explicit Save() here: the callers count on the values being on disk once this
    // function has returned and xml is gone.
    TXMLConfig xml(caminho);
    for (const auto &[secao, chave, valor] : valores)
        xml.WriteString(secao, chave, valor);
}

// The underscore after "ZA" keeps the bank itself, frases_ZA.FRS, out of the list, while both
// kinds of kept copy, "danificado" and "antigo", match.
QStringList copiasDatadas(const QString &pasta) {
    return QDir(pasta).entryList({QStringLiteral("frases_ZA_*.FRS")}, QDir::Files);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with init() and cleanup()
// around each data row and not just around each function. The folder is thus new for every row.
class TstBancoDeFrases : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    // Built at each call, since the folder, and with it the path, changes from one row to the
    // next.
    QString banco() const { return pasta->arquivo(NomeDoBanco); }
    QString log() const {
        return QString::fromUtf8(leArquivo(pasta->arquivo(QString::fromLatin1(Nomes::Log))));
    }

private slots:
    // Runs once, before the first test: what it sets holds for the whole process, unlike the
    // folder and the shortcuts that init() renews.
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        Registra_Log_de_Arquivos_Estranhos();
    }

    // The in-memory shortcuts live for the whole process: every test starts
    // from empty slots, as a fresh process would.
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Exclui_Frases_do_Usuario();
    }
    // Destroys the folder before init() makes the next one. The assignment in init() alone would
    // construct the new folder while the old one still existed.
    void cleanup() { pasta.reset(); }

    void pastaNovaRecebeBancoCompletoComOsPadroes() {
        Atualizar_Banco_de_Frases_ZA();

        QCOMPARE(secoesDe(banco()), QStringList({Gerais, Mamas, Mamografia, Usuario}));
        // With the 50 shortcut slots checked further down, these counts pin the size of a complete
        // bank: 3 + 56 + 79 = 138 standard phrases. A phrase added to the defaults must be counted
        // here too, and in the later tests that repeat 56 and 79.
        QCOMPARE(chavesDe(banco(), Gerais).size(), 3);
        QCOMPARE(chavesDe(banco(), Mamas).size(), 56);
        QCOMPARE(chavesDe(banco(), Mamografia).size(), 79);

        const TXMLConfig xml(banco());
        // One list of keys per section, in the order of Frases_Padrao(). Comparing the whole lists
        // afterwards checks the order of the keys and that the file has no extra one, which
        // reading each text by its key would not show.
        QStringList esperadas[3];
        for (const FrasePadrao &padrao : Frases_Padrao()) {
            const QString secao = padrao.secao.toString();
            // Index 0 is the general section, 1 the breast section and 2 whatever else comes, so a
            // default with an unexpected section would lengthen the mammography list and fail its
            // comparison.
            esperadas[secao == Gerais ? 0 : secao == Mamas ? 1 : 2].push_back(padrao.chave.toString());
            QCOMPARE(xml.ReadString(secao, padrao.chave.toString(), Frase_Nao_Definida),
                     padrao.texto.toString());
        }
        QCOMPARE(chavesDe(banco(), Gerais), esperadas[0]);
        QCOMPARE(chavesDe(banco(), Mamas), esperadas[1]);
        QCOMPARE(chavesDe(banco(), Mamografia), esperadas[2]);

        QStringList vagas;
        // A vacant slot is stored as "#", an empty name and an empty text around the separator.
        // The default passed to ReadString is empty, so an absent slot would fail too.
        for (int i = 0; i < 50; ++i) {
            vagas.push_back(QStringLiteral("Frase_do_Usuario_%1").arg(i));
            QCOMPARE(xml.ReadString(Usuario, vagas.back(), QString()), QStringLiteral("#"));
        }
        // The slots are expected in numeric order, with 2 before 10, not in the alphabetical order
        // of their keys.
        QCOMPARE(chavesDe(banco(), Usuario), vagas);

        // The five phrases without a default are stored as the empty marker.
        const QString texto = QString::fromUtf8(leArquivo(banco()));
        // Looks at the raw text because reading through TXMLConfig turns the marker into an empty
        // phrase. The total of five together with the five names below proves that no other phrase
        // is stored empty.
        QCOMPARE(texto.count(QStringLiteral("=\"§\"")), 5);
        for (const char *chave : {"_Frase_Introdutoria_Mamas", "Titulo_da_Secao_Corpo_do_Laudo_US_de_Mamas",
                                  "_Frase_Introdutoria_Mamografia", "Titulo_da_Secao_BI_RADS",
                                  "Titulo_da_Secao_Observacoes_Personalizadas"})
            QVERIFY2(texto.contains(QString::fromLatin1(chave) + QStringLiteral("=\"§\"")), chave);
        // There was no earlier bank, so there was nothing to keep aside.
        QVERIFY(copiasDatadas(pasta->caminho()).isEmpty());
    }

    // Texts whose blanks, backslashes and quotes must come back from the file
    // character for character.
    void textosDelicadosSaoCopiadosExatamente_data() {
        // In these literals "\\par" is one backslash followed by par.
        QTest::addColumn<QString>("secao");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("texto");
        // clang-format off
        QTest::newRow("duas brancas") << Mamografia << QStringLiteral("Frase_Mamografia_Comparacao_Prejudicada_por_Diferencas_Tecnicas") << QStringLiteral("A comparação com o exame anterior  é prejudicada por diferenças técnicas.");
        // A blank in front and two at the end: trimming or collapsing blanks anywhere between
        // memory and file would change this row and the ones like it below.
        QTest::newRow("motivo 1") << Mamas << QStringLiteral("Frase_Mamas_Motivo_do_Exame_Complementacao_de_Mamografia") << QStringLiteral(" Complementação de mamografia.\\par  ");
        QTest::newRow("motivo 2") << Mamas << QStringLiteral("Frase_Mamas_Motivo_do_Exame_Historia_Previa_de_CA_de_Mama") << QStringLiteral(" História pregressa de neoplasia mamária.\\par  ");
        QTest::newRow("motivo 3") << Mamas << QStringLiteral("Frase_Mamas_Motivo_do_Exame_Controle_de_Cisto") << QStringLiteral(" Controle de cisto.\\par  ");
        QTest::newRow("motivo 4") << Mamas << QStringLiteral("Frase_Mamas_Motivo_do_Exame_Controle_de_Nodulos") << QStringLiteral(" Controle de nódulo.\\par  ");
        QTest::newRow("motivo 5") << Mamas << QStringLiteral("Frase_Mamas_Motivo_do_Exame_Historia_Familiar_Positiva") << QStringLiteral(" História familiar positiva.\\par  ");
        QTest::newRow("motivo 6") << Mamas << QStringLiteral("Frase_Mamas_Motivo_do_Exame_Mastalgia") << QStringLiteral(" Mastalgia.\\par  ");
        QTest::newRow("motivo 7") << Mamas << QStringLiteral("Frase_Mamas_Motivo_do_Exame_Rotina") << QStringLiteral(" Rotina.\\par  ");
        QTest::newRow("título do motivo") << Mamas << QStringLiteral("Titulo_da_Secao_Motivo_do_Exame_US_de_Mamas") << QStringLiteral("\\b Motivo do Exame:\\b0\\par  ");
        QTest::newRow("branca final") << Mamas << QStringLiteral("Titulo_da_Secao_Comparacao_Com_Exames_Anterioes_US_de_Mamas") << QStringLiteral("\\b Comparação com Exames Anteriores:\\b0 ");
        // Double quotes also delimit the attribute values in the file, so they have to be escaped
        // on writing and restored on reading.
        QTest::newRow("aspas") << Mamas << QStringLiteral("Frase_Implantes_Rotura_Extracapsular") << QStringLiteral("áreas hiperecogênicas mal delimitadas com aspecto em \"tempestade de neve\" em meio ao parênquima, sugestivas de silicone extra capsular");
        QTest::newRow("par no início") << Mamografia << QStringLiteral("Titulo_da_Secao_Laudo_Ultrassonografico_Conjugado") << QStringLiteral("\\par\\b Ultrassonografia:\\b0");
        // Besides the sign outside ASCII, the %1 must come back as it is: it is a placeholder to
        // be filled in later, not while the bank is stored.
        QTest::newRow("marca registrada") << Mamografia << QStringLiteral("Frase_Mamografia_BIRADS") << QStringLiteral("Pelo sistema de padronização BI-RADS ®: Categoria %1.");
        QTest::newRow("aspas e sinal de maior") << Mamografia << QStringLiteral("Frase_Mamografia_Observacao_Personalizada_4") << QStringLiteral("Use o menu \"Configurações > Modificar banco de frases\" para definir o texto desta observação personalizada.");
        QTest::newRow("sem ponto final") << Gerais << QStringLiteral("Frase_Exame_Anterior_Modificacoes") << QStringLiteral("A comparação com o exame anterior %1 demonstra %2");
        // clang-format on
    }
    void textosDelicadosSaoCopiadosExatamente() {
        QFETCH(QString, secao);
        QFETCH(QString, chave);
        QFETCH(QString, texto);
        Atualizar_Banco_de_Frases_ZA();
        // The file and the phrase in memory are compared separately, since a loss on writing would
        // leave the text in memory intact.
        QCOMPARE(frase(banco(), secao, chave), texto);
        QCOMPARE(Texto_da_Frase(secao, chave), texto);
    }

    // What an existing file holds for a phrase, and what the update leaves.
    void valorExistenteDeUmaFrase_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("esperado");
        const QString padrao = QStringLiteral("Pelo sistema de padronização BI-RADS ®: Categoria %1.");
        // Only the exact marker counts as undefined and is replaced by the default.
        QTest::newRow("indefinida") << QStringLiteral("**NAO_DEFINIDA**") << padrao;
        // The marker in another letter case, or followed by a blank as in the next row, is an
        // ordinary text and stays.
        QTest::newRow("indefinida em minúsculas")
            << QStringLiteral("**nao_definida**") << QStringLiteral("**nao_definida**");
        QTest::newRow("indefinida com branca")
            << QStringLiteral("**NAO_DEFINIDA** ") << QStringLiteral("**NAO_DEFINIDA** ");
        // Empty is not undefined: a phrase the user has cleared must not get its default back at
        // the next update.
        QTest::newRow("esvaziada pelo usuário") << QString() << QString();
        QTest::newRow("texto do usuário") << QStringLiteral("Categoria %1 <BI-RADS> & \"ACR\".")
                                          << QStringLiteral("Categoria %1 <BI-RADS> & \"ACR\".");
    }
    void valorExistenteDeUmaFrase() {
        QFETCH(QString, valor);
        QFETCH(QString, esperado);
        // The file holds this one phrase and nothing else, so the update has to keep it and fill
        // in everything around it.
        gravaBanco(banco(), {{Mamografia, QStringLiteral("Frase_Mamografia_BIRADS"), valor}});
        Atualizar_Banco_de_Frases_ZA();
        QCOMPARE(frase(banco(), Mamografia, QStringLiteral("Frase_Mamografia_BIRADS")), esperado);
        // The rest of the bank is completed around it.
        QCOMPARE(frase(banco(), Mamografia, QStringLiteral("Frase_Mamografia_Motivo_Rotina")),
                 QStringLiteral("Rotina."));
        // On disk the cleared phrase is the marker "§", though this phrase has a default text that
        // is not empty.
        if (esperado.isEmpty())
            QVERIFY(QString::fromUtf8(leArquivo(banco()))
                        .contains(QStringLiteral("Frase_Mamografia_BIRADS=\"§\"")));
    }

    void chavesObsoletasPassamParaOsNomesAtuais_data() {
        QTest::addColumn<QString>("secao");
        QTest::addColumn<QString>("antiga");
        QTest::addColumn<QString>("atual");
        QTest::addColumn<bool>("atualPresente");
        // Each current name differs from the old one only by an underscore: in front of the first
        // two, and doubled after "Frase" in the third.
        const struct {
            QString secao, antiga, atual;
        } chaves[] = {
            {Mamas, QStringLiteral("Frase_Introdutoria_Mamas"), QStringLiteral("_Frase_Introdutoria_Mamas")},
            {Mamografia, QStringLiteral("Frase_Introdutoria_Mamografia"),
             QStringLiteral("_Frase_Introdutoria_Mamografia")},
            {Mamas, QStringLiteral("Frase_Inicial_Laudo_Mamas"),
             QStringLiteral("Frase__Inicial_Laudo_Mamas")},
        };
        // Two rows for each rename, with the old key alone and with both keys present: three
        // renames give six rows.
        for (const auto &c : chaves) {
            QTest::addRow("%s sozinha", qPrintable(c.antiga)) << c.secao << c.antiga << c.atual << false;
            QTest::addRow("%s com a atual", qPrintable(c.antiga)) << c.secao << c.antiga << c.atual << true;
        }
    }
    void chavesObsoletasPassamParaOsNomesAtuais() {
        QFETCH(QString, secao);
        QFETCH(QString, antiga);
        QFETCH(QString, atual);
        QFETCH(bool, atualPresente);
        const QString texto = QStringLiteral("Texto do usuário sob o nome antigo.");
        QList<std::array<QString, 3>> valores{{secao, antiga, texto}};
        if (atualPresente)
            valores.push_back({secao, atual, QStringLiteral("Texto sob o nome atual.")});
        gravaBanco(banco(), valores);

        Atualizar_Banco_de_Frases_ZA();
        // The text under the old name wins even when the current name holds another one: "Texto
        // sob o nome atual." is replaced in the rows that have both.
        QCOMPARE(frase(banco(), secao, atual), texto);
        // The old key has to disappear. If it stayed, it would win again at every update and undo
        // later changes to the current key.
        QVERIFY(!chavesDe(banco(), secao).contains(antiga));

        // Read once: the next update keeps what the current key holds.
        gravaBanco(banco(), {{secao, atual, QStringLiteral("Mudado depois.")}});
        Atualizar_Banco_de_Frases_ZA();
        QCOMPARE(frase(banco(), secao, atual), QStringLiteral("Mudado depois."));
    }

    void bancoAntigoEmIniWindows1252EhConvertido() {
        // The old INI file is placed under the current name, so it can be recognised only by its
        // content.
        QVERIFY(QFile::copy(dadoDeTeste(QStringLiteral("frases/antigo_ini_windows1252.FRS")), banco()));
        Atualizar_Banco_de_Frases_ZA();

        QVERIFY(leArquivo(banco()).contains("<XML_Configuration>"));
        QCOMPARE(secoesDe(banco()), QStringList({Gerais, Mamas, Mamografia, Usuario}));
        QCOMPARE(chavesDe(banco(), Usuario).size(), 50);
        QCOMPARE(frase(banco(), Gerais, QStringLiteral("Frase_Exame_Anterior_Inalterado")),
                 QStringLiteral("Sem alterações em relação ao exame de %1."));
        // A phrase that is empty after the conversion, not undefined: an absent key would have
        // read as Frase_Nao_Definida, or been filled with its default.
        QCOMPARE(frase(banco(), Gerais, QStringLiteral("Frase_Exame_Anterior_Nao_Disponivel")), QString());
        QCOMPARE(frase(banco(), Mamas, QStringLiteral("_Frase_Introdutoria_Mamas")),
                 QStringLiteral("Exame realizado com transdutor linear de alta frequência."));
        QCOMPARE(frase(banco(), Mamas, QStringLiteral("Frase__Inicial_Laudo_Mamas")),
                 QStringLiteral("Mamas simétricas, de contornos regulares."));
        QCOMPARE(frase(banco(), Mamas, QStringLiteral("Frase_Mamas_BIRADS_2")),
                 QStringLiteral("Categoria BI-RADS®: 2 (achado benigno)"));
        QCOMPARE(frase(banco(), Mamas, QStringLiteral("Titulo_da_Secao_Motivo_do_Exame_US_de_Mamas")),
                 QStringLiteral("\\b Indicação:\\b0\\par"));
        // "§" marks an empty phrase only when it is the whole value. Inside a longer text it is an
        // ordinary character and must survive.
        QCOMPARE(frase(banco(), Mamografia, QStringLiteral("Frase_Mamografia_Observacao_Personalizada_1")),
                 QStringLiteral("Paciente em uso de terapia hormonal § 2."));
        QCOMPARE(frase(banco(), Mamografia, QStringLiteral("Frase_Mamografia_Sugestao_Controle_1_ano")),
                 QStringLiteral("Sugere-se controle em um ano."));
        QCOMPARE(frase(banco(), Mamas, QStringLiteral("Frase_Mamas_BIRADS_3")),
                 QStringLiteral("Classificação ACR BI-RADS ®: 3"));
        QCOMPARE(frase(banco(), Usuario, QStringLiteral("Frase_do_Usuario_0")),
                 QStringLiteral("NORMAL#Exame dentro dos padrões da normalidade."));
        // The first '#' ends the shortcut's name, and later ones belong to the text: here the name
        // is "CISTO" and the text "Cisto simples # BI-RADS 2".
        QCOMPARE(frase(banco(), Usuario, QStringLiteral("Frase_do_Usuario_7")),
                 QStringLiteral("CISTO#Cisto simples # BI-RADS 2"));
        // The conversion also fills the shortcuts in memory, so the word is replaced without any
        // further loading.
        QCOMPARE(Troca_Palavra_Por_Frase_Especial(QStringLiteral("cisto")),
                 QStringLiteral("Cisto simples # BI-RADS 2"));
        // A conversion that carries everything over keeps no copy of the INI file. Only a file
        // that cannot be taken over is set aside.
        QVERIFY(copiasDatadas(pasta->caminho()).isEmpty());
        QVERIFY(!log().contains(QStringLiteral("Erro")));
    }

    // The INI form found names without regard to letter case: a phrase held
    // there under another spelling is the user's and survives the conversion.
    void bancoIniComNomesEmOutraCaixaMantemOsTextos() {
        // Windows-1252 bytes: E7 is ç, E9 is é and E1 is á. The literal is split after \xe7
        // because the "a" that follows is a hexadecimal digit and would be read as part of the
        // escape.
        gravaArquivo(banco(), QByteArray("[FRASES_GERAIS]\r\n"
                                         "frase_exame_anterior_inalterado=Sem mudan\xe7"
                                         "as desde %1.\r\n"
                                         "[frases_mamas]\r\n"
                                         "FRASE_INICIAL_LAUDO_MAMAS=Mamas sim\xe9tricas.\r\n"
                                         "Frase_Cisto_Estavel=Cisto est\xe1vel.\r\n"
                                         "FRASE_CISTO_ESTAVEL=Segunda grafia.\r\n"
                                         "[Frases_do_Usuario]\r\n"
                                         "frase_do_usuario_3=LAUDO#Meu atalho.\r\n"));
        Atualizar_Banco_de_Frases_ZA();
        QCOMPARE(frase(banco(), Gerais, QStringLiteral("Frase_Exame_Anterior_Inalterado")),
                 QStringLiteral("Sem mudanças desde %1."));
        // Two steps meet here: the old key is found despite its capitals, and its text then moves
        // to the current name with the double underscore.
        QCOMPARE(frase(banco(), Mamas, QStringLiteral("Frase__Inicial_Laudo_Mamas")),
                 QStringLiteral("Mamas simétricas."));
        // Of two spellings of the same name, the first in the file wins, so "Segunda grafia." is
        // dropped.
        QCOMPARE(frase(banco(), Mamas, QStringLiteral("Frase_Cisto_Estavel")),
                 QStringLiteral("Cisto estável."));
        QCOMPARE(frase(banco(), Usuario, QStringLiteral("Frase_do_Usuario_3")),
                 QStringLiteral("LAUDO#Meu atalho."));
        // The sections come out in their standard spelling, with no second section left over from
        // the capitals or small letters of the INI file.
        QCOMPARE(secoesDe(banco()), QStringList({Gerais, Mamas, Mamografia, Usuario}));
        QVERIFY(copiasDatadas(pasta->caminho()).isEmpty());
    }

    // An older version's file name, in any letter case, is taken over;
    // also by the reset that start-up runs when the current file is missing.
    void arquivoDeNomeAntigoEhAdotado_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("peloReset");
        // The first two rows use the update, with the old name in two spellings; the third goes
        // through the reset.
        QTest::newRow("frases.FRS") << QStringLiteral("frases.FRS") << false;
        QTest::newRow("FRASES.frs") << QStringLiteral("FRASES.frs") << false;
        QTest::newRow("reset da partida") << QStringLiteral("frases.FRS") << true;
    }
    void arquivoDeNomeAntigoEhAdotado() {
        QFETCH(QString, nome);
        QFETCH(bool, peloReset);
        QVERIFY(QFile::copy(dadoDeTeste(QStringLiteral("frases/antigo_ini_windows1252.FRS")),
                            pasta->arquivo(nome)));
        // With no current file, the reset also takes over the old one instead of writing plain
        // defaults, so the user's texts survive. When the current bank exists, a reset returns to
        // the defaults, as atalhosSemArquivoEReset shows.
        peloReset ? Resetar_Banco_de_Frases_ZA() : Atualizar_Banco_de_Frases_ZA();
        // The old name must be gone, so that the folder is left with a single bank.
        QVERIFY(!QFile::exists(pasta->arquivo(nome)));
        QCOMPARE(frase(banco(), Mamas, QStringLiteral("Frase__Inicial_Laudo_Mamas")),
                 QStringLiteral("Mamas simétricas, de contornos regulares."));
    }

    void arquivoDeNomeAntigoNaoSubstituiOAtual() {
        gravaBanco(banco(),
                   {{Gerais, QStringLiteral("Frase_Exame_Anterior_Inalterado"), QStringLiteral("Atual.")}});
        const QString antigo = pasta->arquivo(QStringLiteral("frases.FRS"));
        QVERIFY(QFile::copy(dadoDeTeste(QStringLiteral("frases/antigo_ini_windows1252.FRS")), antigo));
        Atualizar_Banco_de_Frases_ZA();
        // With a current bank present, the old file is neither read nor removed, and the text
        // below is still the current one.
        QVERIFY(QFile::exists(antigo));
        QCOMPARE(frase(banco(), Gerais, QStringLiteral("Frase_Exame_Anterior_Inalterado")),
                 QStringLiteral("Atual."));
    }

    // A file written on Windows under another letter case is read and
    // replaced by the canonical name.
    void arquivoComOutraCaixaEhLidoEGravadoComONomeCanonico() {
        gravaBanco(
            pasta->arquivo(QStringLiteral("FRASES_ZA.frs")),
            {{Gerais, QStringLiteral("Frase_Exame_Anterior_Inalterado"), QStringLiteral("Do Windows.")}});
        Atualizar_Banco_de_Frases_ZA();
        // Exactly one name may remain. Where file names differ by letter case, the other spelling
        // would be a second file beside the canonical one.
        QCOMPARE(
            QDir(pasta->caminho()).entryList({QStringLiteral("*.FRS"), QStringLiteral("*.frs")}, QDir::Files),
            QStringList{NomeDoBanco});
        QCOMPARE(frase(banco(), Gerais, QStringLiteral("Frase_Exame_Anterior_Inalterado")),
                 QStringLiteral("Do Windows."));
    }

    // Whatever cannot be read as a phrase bank is kept beside it, byte for
    // byte, before the defaults replace it, and the physician is told where;
    // the shortcuts in memory survive.
    void arquivoIlegivelEhGuardadoAntesDeSerRefeito_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("prefixo");
        // The file is recognised as XML but stops in the middle of a value: the copy is named as
        // damaged.
        QTest::newRow("XML truncado") << QByteArray("<?xml version=\"1.0\"?>\n<XML_Configuration>\n"
                                                    "  <Frases_Gerais Frase_Exame_Anterior_Inalterado=\"Meu")
                                      << QStringLiteral("frases_ZA_danificado_");
        // A blank cannot be part of an XML attribute name, so this INI key has no place in the new
        // form. The copy is then named as an old file, not as a damaged one.
        QTest::newRow("INI com chave que não vira nome XML")
            << QByteArray("[Frases_Gerais]\r\nFrase_Exame_Anterior_Inalterado=Meu texto\r\n"
                          "Frase com espa\xe7o=Outro texto\r\n")
            << QStringLiteral("frases_ZA_antigo_");
        QTest::newRow("texto sem seções")
            << QByteArray("Meu banco de frases\nsem seção nenhuma\n") << QStringLiteral("frases_ZA_antigo_");
    }
    void arquivoIlegivelEhGuardadoAntesDeSerRefeito() {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, prefixo);
        gravaArquivo(banco(), conteudo);
        // Set in memory before the update, because the unreadable file cannot supply any shortcut:
        // slot 4 has to reach the rebuilt bank from here.
        QVERIFY(Define_Frase_do_Usuario(4, QStringLiteral("LAUDO"), QStringLiteral("Texto do atalho.")));
        QStringList avisos;
        // Each notice adds two entries, the problem and the path of the copy, so a size of 2 below
        // means that exactly one notice was given.
        Define_Aviso_de_Banco_de_Frases_Refeito(
            [&avisos](const QString &problema, const QString &copia) { avisos << problema << copia; });

        Atualizar_Banco_de_Frases_ZA();

        const QStringList copias = copiasDatadas(pasta->caminho());
        QCOMPARE(copias.size(), 1);
        QCOMPARE(avisos.size(), 2);
        QVERIFY(avisos.first().startsWith(QStringLiteral("o banco de frases")));
        QCOMPARE(avisos.last(), pasta->arquivo(copias.first()));
        QVERIFY2(copias.first().startsWith(prefixo), qPrintable(copias.first()));
        QCOMPARE(leArquivo(pasta->arquivo(copias.first())), conteudo);
        QVERIFY(log().contains(QStringLiteral("Erro: ")));
        QVERIFY(log().contains(copias.first()));
        // The default, even in the row whose INI holds "Meu texto" under this key: a file that
        // cannot be converted whole is not converted in part, and its texts remain only in the
        // copy.
        QCOMPARE(frase(banco(), Gerais, QStringLiteral("Frase_Exame_Anterior_Inalterado")),
                 QStringLiteral("Ausência de modificações significativas em relação ao exame anterior %1."));
        QCOMPARE(frase(banco(), Usuario, QStringLiteral("Frase_do_Usuario_4")),
                 QStringLiteral("LAUDO#Texto do atalho."));

        // The rebuilt file is sound: the next update keeps no further copy.
        Atualizar_Banco_de_Frases_ZA();
        QCOMPARE(copiasDatadas(pasta->caminho()).size(), 1);
        QCOMPARE(avisos.size(), 2);
        // The handler refers to this test's local list, so it is removed before the list goes out
        // of scope.
        Define_Aviso_de_Banco_de_Frases_Refeito({});
    }

    // An empty file holds nothing to keep.
    void arquivoVazioEhRefeitoSemCopia() {
        gravaArquivo(banco(), QByteArray());
        // An empty file cannot be read as a bank either, but it takes the quiet path: completed
        // with the defaults and no copy made.
        Atualizar_Banco_de_Frases_ZA();
        QVERIFY(copiasDatadas(pasta->caminho()).isEmpty());
        QCOMPARE(chavesDe(banco(), Mamografia).size(), 79);
    }

    // A rewrite that fails leaves the previous file whole and says so.
    void falhaAoGravarMantemOArquivoAnterior() {
        gravaBanco(banco(),
                   {{Gerais, QStringLiteral("Frase_Exame_Anterior_Inalterado"), QStringLiteral("Meu.")}});
        const QByteArray antes = leArquivo(banco());
        // No file may grow past a few bytes (even root's): the new bank
        // cannot be written.
        const auto anterior = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limite {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limite), 0);
        // Only the soft limit goes down, to 1024 bytes, far less than a complete bank needs. The
        // hard limit stays, so the old value can be set again without privileges.
        const struct rlimit pequeno { 1024, limite.rlim_max };
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &pequeno), 0);
        // The outcome is only noted here and checked after the limit and the signal are restored:
        // a failing QVERIFY returns from the function at once and would leave the rest of the run
        // under the tiny limit.
        bool falhou = false;
        try {
            Atualizar_Banco_de_Frases_ZA();
        } catch (const ErroDoBancoDeFrases &) {
            falhou = true;
        }
        ::setrlimit(RLIMIT_FSIZE, &limite);
        std::signal(SIGXFSZ, anterior);
        QVERIFY(falhou);
        QCOMPARE(leArquivo(banco()), antes);
        // Hidden files are listed too, so a temporary file with a leading dot would not go
        // unnoticed.
        QCOMPARE(QDir(pasta->caminho()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("frases_ZA.FRS")}); // nothing half written left behind
    }

    // Whatever another user leaves under the phrase bank's name, the update
    // neither waits nor reads without end, touches nothing outside the
    // folder, logs it, keeps a file of real size aside, and leaves a whole
    // bank of ours that every user of the group can read and write.
    void arquivoPlantado_data() { linhasDePlantio(); }
    void arquivoPlantado() {
        QFETCH(Plantio, plantio);
        // The object is planted under the bank's own name before the update runs, and kept so that
        // the test can ask afterwards whether anything outside the folder was touched.
        const Plantado plantado(plantio, banco());
        {
            // The inner block ends vigia as soon as the update returns, so it spans the update
            // alone and not the checks that follow.
            const Vigia vigia("the phrase bank update");
            Atualizar_Banco_de_Frases_ZA();
        }
        QVERIFY(plantado.foraIntacto());
        const QFileInfo arquivo(banco());
        // isFile() follows a symbolic link and would accept one that leads to a plain file, hence
        // the second condition.
        QVERIFY(arquivo.isFile() && !arquivo.isSymLink());
        // Both group bits are required together: with just one of them, another user of the group
        // could not both read and save the bank.
        QCOMPARE(arquivo.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup),
                 QFileDevice::ReadGroup | QFileDevice::WriteGroup);
        QCOMPARE(secoesDe(banco()), QStringList({Gerais, Mamas, Mamografia, Usuario}));
        QCOMPARE(chavesDe(banco(), Mamografia).size(), 79);
        QVERIFY2(log().contains(QStringLiteral("Erro: \"%1\"").arg(banco())), qPrintable(log()));
        // Only a plain file can hold a user's texts: the one too large to be
        // read is moved aside whole, and nothing is made of the others.
        const QStringList copias = copiasDatadas(pasta->caminho());
        // One copy for the oversized file, none for the other kinds of planted object.
        QCOMPARE(copias.size(), plantio == Plantio::GrandeDemais ? 1 : 0);
        if (!copias.isEmpty())
            QCOMPARE(QFileInfo(pasta->arquivo(copias.front())).size(), Plantado::TamanhoGrande);
    }

    // Four users saving the phrase bank at once, over and over (the phrase
    // editor's save, then the update that follows it): no save fails, none
    // loses another's shortcut, and no half-made file is ever left.
    void quatroProcessosGravamAoMesmoTempo() {
        // The bank is completed once beforehand, so that the four processes compete over saving
        // and not over creating it.
        Atualizar_Banco_de_Frases_ZA();
        constexpr int Processos = 4;
        constexpr int Rodadas = 100;
        // Each process p writes only its own slot, so every lost shortcut can be traced to the
        // save that overwrote it.
        QVERIFY(emProcessosSimultaneos(Processos, [&](int p) {
            for (int r = 0; r < Rodadas; ++r) {
                // The file is read anew in every round, but another process may save between this
                // reading and Save(). Writing back everything read here would then restore that
                // process's older shortcut, which is the loss this test looks for.
                TXMLConfig xml(banco());
                xml.WriteString(Usuario, Chave_da_Frase_do_Usuario(p),
                                QStringLiteral("P%1#%2").arg(p).arg(r));
                xml.Save();
                // The update rewrites the bank as well, so it must also keep what the others have
                // saved in the meantime.
                Atualizar_Banco_de_Frases_ZA();
            }
            return true;
        }));
        // Rounds count from 0, so the last value of process 2 is "P2#99". An older number would
        // mean that a later save was overwritten.
        for (int p = 0; p < Processos; ++p)
            QCOMPARE(frase(banco(), Usuario, Chave_da_Frase_do_Usuario(p)),
                     QStringLiteral("P%1#%2").arg(p).arg(Rodadas - 1));
        QCOMPARE(chavesDe(banco(), Mamas).size(), 56);
        QCOMPARE(chavesDe(banco(), Usuario).size(), 50);
        // After 400 saves and as many updates the folder holds the bank alone, with no temporary
        // file left, hidden or not.
        QCOMPARE(QDir(pasta->caminho()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("frases_ZA.FRS")}));
        QVERIFY(!log().contains(QStringLiteral("Erro")));
    }

    void frasesDoUsuarioLidasDoArquivo_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("texto");
        // What the update writes back, which differs from the value read only when that value has
        // no '#'.
        QTest::addColumn<QString>("regravado");
        QTest::newRow("nome e texto") << "LAUDO#Texto."
                                      << "LAUDO"
                                      << "Texto."
                                      << "LAUDO#Texto.";
        // Only the first '#' separates: the ones in the text, even at its very end, are kept.
        QTest::newRow("texto com #") << "CISTO#Cisto # 2 #"
                                     << "CISTO"
                                     << "Cisto # 2 #"
                                     << "CISTO#Cisto # 2 #";
        QTest::newRow("vaga") << "#"
                              << ""
                              << ""
                              << "#";
        // Without a separator the whole value is the text and the name is empty. It is stored with
        // a leading '#', so the next reading splits it the same way.
        QTest::newRow("sem #") << "Só texto"
                               << ""
                               << "Só texto"
                               << "#Só texto";
        QTest::newRow("nome sem texto") << "NOME#"
                                        << "NOME"
                                        << ""
                                        << "NOME#";
    }
    void frasesDoUsuarioLidasDoArquivo() {
        QFETCH(QString, valor);
        QFETCH(QString, nome);
        QFETCH(QString, texto);
        QFETCH(QString, regravado);
        gravaBanco(banco(), {{Usuario, QStringLiteral("Frase_do_Usuario_12"), valor}});
        Atualizar_Banco_de_Frases_ZA();
        QCOMPARE(Frase_do_Usuario(12).nome, nome);
        QCOMPARE(Frase_do_Usuario(12).texto, texto);
        // The slot in memory already holds the rewritten form, the same value that the file is
        // expected to have.
        QCOMPARE(Frase_do_Usuario(12).valor, regravado);
        QCOMPARE(frase(banco(), Usuario, QStringLiteral("Frase_do_Usuario_12")), regravado);
    }

    // A file without shortcuts keeps those in memory (so a reset must empty
    // them first); the reset brings everything back to the defaults.
    void atalhosSemArquivoEReset() {
        // The bank written next has no shortcut section at all, so slot 3 can come only from
        // memory.
        QVERIFY(Define_Frase_do_Usuario(3, QStringLiteral("ABC"), QStringLiteral("Texto abc.")));
        gravaBanco(banco(),
                   {{Gerais, QStringLiteral("Frase_Exame_Anterior_Inalterado"), QStringLiteral("Meu.")}});
        Atualizar_Banco_de_Frases_ZA();
        QCOMPARE(frase(banco(), Usuario, QStringLiteral("Frase_do_Usuario_3")),
                 QStringLiteral("ABC#Texto abc."));

        // The current bank exists this time, so the reset discards its text "Meu." along with the
        // shortcut in memory.
        Resetar_Banco_de_Frases_ZA();
        QCOMPARE(frase(banco(), Usuario, QStringLiteral("Frase_do_Usuario_3")), QStringLiteral("#"));
        QCOMPARE(frase(banco(), Gerais, QStringLiteral("Frase_Exame_Anterior_Inalterado")),
                 QStringLiteral("Ausência de modificações significativas em relação ao exame anterior %1."));
        // A word without a shortcut comes back unchanged, which shows that the slot was emptied in
        // memory and not just in the file.
        QCOMPARE(Troca_Palavra_Por_Frase_Especial(QStringLiteral("abc")), QStringLiteral("abc"));
        QCOMPARE(chavesDe(banco(), Mamas).size(), 56);
    }

    void trocaPalavraPorFraseEspecial_data() {
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<QString>("resultado");
        // Slots 2 and 5 carry the same name, and the lower one answers.
        QTest::newRow("minúsculas") << "laudo"
                                    << "texto 2";
        QTest::newRow("mista") << "LaUdO"
                               << "texto 2";
        // The slot's name is stored in small letters and the word comes in capitals, so letter
        // case is levelled on both sides.
        QTest::newRow("nome em minúsculas") << "MISTA"
                                            << "texto 9";
        // Only unaccented letters are levelled: "área" does not meet "ÁREA" because of its first
        // letter. "Área" in the next row does, since its accented letter is already the same.
        QTest::newRow("acento em maiúscula não dobra") << "área"
                                                       << "área";
        QTest::newRow("acento igual") << "Área"
                                      << "texto área";
        QTest::newRow("desconhecida") << "cisto"
                                      << "cisto";
        // Slot 8 has a text but no name. An empty word must not match it, or "sem nome" would be
        // inserted for nothing typed.
        QTest::newRow("vazia") << ""
                               << "";
        // The word is compared as it stands: the blank at the end is not trimmed, so LAUDO is not
        // found.
        QTest::newRow("com branca") << "laudo "
                                    << "laudo ";
    }
    void trocaPalavraPorFraseEspecial() {
        QFETCH(QString, palavra);
        QFETCH(QString, resultado);
        Define_Frase_do_Usuario(2, QStringLiteral("LAUDO"), QStringLiteral("texto 2"));
        Define_Frase_do_Usuario(5, QStringLiteral("LAUDO"), QStringLiteral("texto 5"));
        Define_Frase_do_Usuario(7, QStringLiteral("ÁREA"), QStringLiteral("texto área"));
        Define_Frase_do_Usuario(8, QString(), QStringLiteral("sem nome"));
        Define_Frase_do_Usuario(9, QStringLiteral("mista"), QStringLiteral("texto 9"));
        QCOMPARE(Troca_Palavra_Por_Frase_Especial(palavra), resultado);
    }

    // What the phrase editor changes in memory is what the next rewrite stores.
    void alteracoesEmMemoriaSaoGravadas() {
        Atualizar_Banco_de_Frases_ZA();
        QVERIFY(Define_Texto_da_Frase(Mamas, u"Frase_Cisto_Estavel", QStringLiteral("Cisto estável.")));
        // Marks the phrase as undefined again, which is how an edit asks for the default text. The
        // default is expected in the file further down.
        QVERIFY(Define_Texto_da_Frase(Mamas, u"Frase_Ressalta_Limitacoes_do_Metodo", Frase_Nao_Definida));
        // Only known phrases can be changed, and a phrase is known by section and key together:
        // the next line fails with a key that does exist, but in another section.
        QVERIFY(!Define_Texto_da_Frase(Mamas, u"Frase_Inexistente", QStringLiteral("x")));
        QVERIFY(!Define_Texto_da_Frase(Gerais, u"Frase_Cisto_Estavel", QStringLiteral("x")));
        QCOMPARE(Texto_da_Frase(Gerais, u"Frase_Cisto_Estavel"), Frase_Nao_Definida);
        // A '#' in the name would move the separator: "A#B#x" would be read back as name "A" and
        // text "B#x".
        QVERIFY(!Define_Frase_do_Usuario(1, QStringLiteral("A#B"), QStringLiteral("x")));
        // The 50 slots run from 0 to 49, so 50 is refused and 49, on the next line, is the last
        // one accepted.
        QVERIFY(!Define_Frase_do_Usuario(50, QStringLiteral("AB"), QStringLiteral("x")));
        QVERIFY(Define_Frase_do_Usuario(49, QStringLiteral("FIM"), QStringLiteral("Último.")));

        // This has to come before the writing: it puts the default back in the phrase marked
        // undefined above, so that the file receives a text and not the marker.
        Repoe_Itens_Inexistentes();
        Grava_Novo_Arquivo_de_Frases();
        QCOMPARE(frase(banco(), Mamas, QStringLiteral("Frase_Cisto_Estavel")),
                 QStringLiteral("Cisto estável."));
        QCOMPARE(
            frase(banco(), Mamas, QStringLiteral("Frase_Ressalta_Limitacoes_do_Metodo")),
            QStringLiteral("Quando utilizada isoladamente, a ultrassonografia de mamas tem sensibilidade "
                           "reduzida para alguns achados, como microcalcificações."));
        QCOMPARE(frase(banco(), Usuario, QStringLiteral("Frase_do_Usuario_49")),
                 QStringLiteral("FIM#Último."));
    }
};

// Supplies a main() with a QCoreApplication only, so the tests run without a display. The moc file
// is included after it because the class with Q_OBJECT is declared in this source file and not in
// a header.
QTEST_GUILESS_MAIN(TstBancoDeFrases)
#include "tst_bancodefrases.moc"
