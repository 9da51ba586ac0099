/*
 * Checks how settings travel between INI files and the program's global variables, by running the
 * real reading and saving functions in a temporary folder. A reading test puts files in the
 * folder, usually overwrites the globals with junk, calls Le_Configuracoes_do_Arquivo_INI() and
 * compares the globals. A saving test goes through GravacaoDeConfiguracoes or the hidden-tabs
 * functions, then looks at the file, the log or a second reading. The folder is new for each test
 * row, but the globals live as long as the process, so a value left by one test can reach the
 * next. The passphrases must be set before the first reading, which initTestCase() does.
 */
#include "Norv_RotinasGerais/ConsultasDoSistema.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Principal/Configuracoes.h"
#include "Principal/ConfiguracoesLocais.h"
#include "Principal/TabelaDeConfiguracoes.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"

#include <QDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// The passphrases existing installations used; the build may be configured
// with others, so the tests pin these.
const QString FraseDoProxy =
    QStringLiteral("Tq5Zr8Mv2Xb7Ks4Lw1Jd6Hn9Gy3Pc0Fu5Ve8Ri2Oa7Sm4Bt1Qx6Ez9Wk3Ny0Dl5Cg8Ah2Ip7Uj4Yo1Rs6"
                   "Kf9Vm3Xe0Lb5Tq8Zn2Gw7Pd4Hc1Ju6Fy9Sk3Mo0Ea5Wr8Qp");
const QString FraseAntiga = QStringLiteral("ab 3d 9a 1b d3 a8 bd 2a 8d b1 da 3b 9d a2 b8 d1 ad 3a b9 d8");

// "usuario" in the current scheme with FraseDoProxy; "proxyuser" in the older one.
const QString UsuarioCifrado = QStringLiteral("/Axxh4q1ia5H0+2Lnn+Dkw==");
const QString UsuarioAntigoCifrado = QStringLiteral("Al6fZ6BcT4pJ");

// Finds the table entry for a key and hands back a reference to the global bound to it, so callers
// can both read and assign the setting. A key that is not in the table, or has no variable, stops
// the whole test program through qFatal, so a misspelt key in a data row does not show up as an
// ordinary failed row.
QString &variavel(const QString &chave) {
    const ChaveDeConfiguracao *c = Chave_de_Configuracao(chave);
    if (!c || !c->variavel)
        qFatal("chave sem variável: %s", qPrintable(chave));
    return *c->variavel;
}

// Every variable of the table set to a value no reading gives, so that a
// test sees what the reading wrote.
void sujaTodas() {
    // Entries without a variable are passed over.
    for (const ChaveDeConfiguracao &c : Tabela_de_Configuracoes())
        if (c.variavel)
            *c.variavel = QStringLiteral("lixo");
    // These four are computed from other settings and have no table entry, so the loop above
    // misses them. -1 works as junk for the two numbers because the reading gives 1 or 10. A new
    // derived value has to be added here and in valorDerivado().
    AlinhamentoDoTitulo = AlinhamentoDoLaudo = QStringLiteral("lixo");
    Indice_de_Divisao_mm_ou_cm = -1;
    Indice_de_Reinicializacao_de_Valores_mm_ou_cm = -1;
}

// Lets the data tables treat derived values like ordinary keys: the four computed globals are
// matched by name and the rest go to variavel(). The divisor is printed with one decimal, so 10 is
// compared as "10.0", while the reset value is an integer and is compared as "10".
QString valorDerivado(const QString &nome) {
    if (nome == QLatin1String("AlinhamentoDoTitulo"))
        return AlinhamentoDoTitulo;
    if (nome == QLatin1String("AlinhamentoDoLaudo"))
        return AlinhamentoDoLaudo;
    if (nome == QLatin1String("Indice_de_Divisao_mm_ou_cm"))
        return QString::number(Indice_de_Divisao_mm_ou_cm, 'f', 1);
    if (nome == QLatin1String("Indice_de_Reinicializacao_de_Valores_mm_ou_cm"))
        return QString::number(Indice_de_Reinicializacao_de_Valores_mm_ou_cm);
    return variavel(nome);
}

// Hidden entries and subfolders are included so that a stray lock, temporary or dot file shows up
// in the comparisons. Sorting by name makes two listings of the same folder equal.
QStringList arquivosDe(const QString &pasta) {
    return QDir(pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The target path must end with a separator, because file names are simply appended to it.
void copiaArquivosDoWindows(const QString &pasta) {
    const QDir origem(dadoDeTeste(QStringLiteral("configuracoes/windows")));
    for (const QString &nome : origem.entryList(QDir::Files))
        QVERIFY(QFile::copy(origem.filePath(nome), pasta + nome));
    // QFile::copy also copies the permissions, so a read-only source tree would give read-only
    // copies. Setting owner read and write makes the starting state the same wherever the tests
    // run.
    for (const QString &nome : QDir(pasta).entryList(QDir::Files))
        QFile::setPermissions(pasta + nome, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Adds keys to one section and saves, keeping what an earlier call put in the same file;
// frasesSecretasPorConfiguracao() relies on that by calling it twice. Values go in exactly as
// given, so a credential must already be encrypted by the caller.
void gravaIni(const QString &caminho, const QString &secao,
              const QList<std::pair<QString, QString>> &valores) {
    Plataforma::ArquivoIni ini(caminho);
    for (const auto &[chave, valor] : valores)
        ini.WriteString(secao, chave, valor);
    QVERIFY(ini.UpdateFile());
}

// The first constant is a file name and the second a section inside that file; they are not two
// files.
const QString Principal = QStringLiteral("Solvan_ZA.ini");
const QString Internet = QStringLiteral("ConfiguracoesInternet");

} // namespace

// QtTest runs each private slot as a test and takes its rows from the slot of the same name ending
// in _data. init() and cleanup() surround every row, so rows do not share files.
class TstConfiguracoes : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    // Valid only between init() and cleanup(); outside them the pointer is null, which is why
    // initTestCase() makes a folder of its own.
    QString arquivo(const QString &nome) const { return pasta->arquivo(nome); }
    // The log sits in the same temporary folder as the settings, so what it holds was written
    // during the current row.
    QString log() const { return QString::fromUtf8(leArquivo(arquivo(QStringLiteral("SOLVAN_LOG.LOG")))); }

private slots:
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        Registra_Log_de_Arquivos_Estranhos();
        // With "auto", the default, the proxy is taken from the system. A proxy set on the machine
        // running the tests would therefore fill the address and port that the default rows expect
        // to be empty.
        for (const char *nome : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY"})
            qunsetenv(nome);
        // The passphrases in force before the first reading are the ones a
        // missing key gives back.
        Frase_Secreta_das_Credenciais_de_Proxy = FraseDoProxy;
        Frase_Secreta_das_Credenciais_Antigas = FraseAntiga;
        // Not used by name: it has to exist while the reading below runs, so that no settings file
        // can replace the passphrases just assigned. init() has not run yet, so there is no other
        // folder.
        PastaDeConfiguracoesTemporaria vazia;
        Le_Configuracoes_do_Arquivo_INI();
    }
    // The assignment would build the new folder before destroying an old one; the reset in
    // cleanup() keeps two from existing at once.
    void init() { pasta = std::make_unique<PastaDeConfiguracoesTemporaria>(); }
    void cleanup() { pasta.reset(); }

    void padroesNumaPastaVazia_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("padrao");
        // The save folder is worked out at run time because it depends on the system. The last
        // four names are not table keys but derived values, which valorDerivado() resolves.
        const QList<std::pair<QString, QString>> padroes = {
            {"NomeDaFonte", "Calibri"},
            {"EspacamentoEntreLinhas", "276"},
            {"TamanhoDaFonte", "12"},
            {"NomeDaFonteTitulo", "Calibri"},
            {"TamanhoDaFonteTitulo", "12"},
            {"ConclusaoPreferida", "Conclusão"},
            {"ConclusaoMaiusculas", "true"},
            {"ConclusaoNegrito", "true"},
            {"TextoDaConclusaoEmNegrito", "false"},
            {"TextoDaConclusaoEmMaiusculas", "false"},
            {"TituloCentralizado", "true"},
            {"TituloNegrito", "true"},
            {"TituloItalico", "false"},
            {"TituloSublinhado", "false"},
            {"TituloMaiusculas", "true"},
            {"LaudoEmItalico", "false"},
            {"ConclusaoDoisPontos", "true"},
            {"Conclusao_dentro_de_Tabela", "false"},
            {"TerminologiaPreferidaEcogenicidade", "anecogênico"},
            {"CorDaConclusaoEmRGB", "0"},
            {"CorDoLaudoEmRGB", "0"},
            {"CorDoTituloEmRGB", "0"},
            {"AssinaturaIncluir", "false"},
            {"MedicoSelecionadoIndex", "-1"},
            {"FraseAssinatura", "Médico responsável:"},
            {"IniciarParagrafosComTab", "false"},
            {"CopiarEmHTML", "false"},
            {"CodificacaoHTML", "Unicode"},
            {"PreVizualizarLaudo", "true"},
            {"UnidadeAUsarNosFormularios", "mm"},
            {"UnidadeAUsarParaVolumes", "cm3"},
            {"TextoJustificado", "true"},
            {"AtivarRodaDoMouseNosControlesNumericos", "false"},
            {"UsarRTFLineAoInvesDePar", "false"},
            {"SolvanEmModoParalelo", "true"},
            {"ConfigReiniciarFormulario", "manual"},
            {"Inserir_Tags_no_Laudo", "false"},
            {"AtivarAtualizacoesAutomaticas_de_Configuracoes", "false"},
            {"ServidorAtualizacoes", ""},
            {"ServidorConfiguracoes", ""},
            {"RestringirConfiguracoesAoUsuarioSolvan", "false"},
            {"RestringirConfiguracoesAosAdminstradores", "false"},
            {"Frase_Secreta_das_Credenciais_de_Proxy", FraseDoProxy},
            {"Frase_Secreta_das_Credenciais_Antigas", FraseAntiga},
            {"InserirCabecalhosNosLaudos", "false"},
            {"ExibirPreviaDeImpressao", "true"},
            {"OrganizacaoDePastas", "1"},
            {"FormatoNomeDoArquivoDeLaudo", "data_titulo"},
            {"SolicitarIdentificador", "sim_no_final"},
            {"PastaDefaultParaGravacaoDeLaudos", DescobrePastaDoSistema(CSIDL_COMMON_DOCUMENTS) + "/Solvan"},
            {"Margem_Esquerda_Padrao", "3,0"},
            {"Margem_Direita_Padrao", "3,0"},
            {"Margem_Inferior_Padrao", "2,5"},
            {"Margem_Superior_Padrao", "2,5"},
            {"Largura_de_Pagina_Padrao", "21"},
            {"Altura_de_Pagina_Padrao", "29,7"},
            {"Margem_de_Cabecalho_Padrao", "1,25"},
            {"Margem_de_Rodape_Padrao", "1,25"},
            {"FormatoDeArquivoDosLaudos", "rtf"},
            {"Usar_Servidor_Proxy", "auto"},
            {"TipoDeProxy", "HTTP Proxy"},
            {"EnderecoDoServidorProxy", ""},
            {"Porta_do_Servidor_Proxy", ""},
            {"Usuario_Do_Servidor_Proxy", ""},
            {"Senha_Do_Servidor_Proxy", ""},
            {"AtivarAtualizacoesAutomaticas_do_Aplicativo", "true"},
            {"UsarSolvanLicenseServer", "false"},
            {"PortaDeComunicacaoDoSolvanLicenseServerPrincipal", "2501"},
            {"EnderecoIpDoSolvanLicenseServerPrincipal", ""},
            {"PortaDeComunicacaoDoSolvanLicenseServerRedundante", "2501"},
            {"EnderecoIpDoSolvanLicenseServerRedundante", ""},
            {"Abas_Ocultas", ""},
            {"AlinhamentoDoTitulo", "\\qc"},
            {"AlinhamentoDoLaudo", "\\qj"},
            {"Indice_de_Divisao_mm_ou_cm", "10.0"},
            {"Indice_de_Reinicializacao_de_Valores_mm_ou_cm", "10"},
        };
        for (const auto &[chave, padrao] : padroes)
            QTest::newRow(qPrintable(chave)) << chave << padrao;
    }
    // Every row does a complete reading and compares one value. Since all globals start as junk, a
    // setting the reading forgets stays "lixo" and fails, instead of passing on a value left by an
    // earlier row.
    void padroesNumaPastaVazia() {
        QFETCH(QString, chave);
        QFETCH(QString, padrao);
        sujaTodas();
        Le_Configuracoes_do_Arquivo_INI();
        QCOMPARE(valorDerivado(chave), padrao);
    }

    // Two cases: an empty folder must stay empty, without even a log, and existing files must keep
    // their names and bytes. The names are compared first, because the second pass over the
    // contents uses the old list and would not notice an added file.
    void leituraNaoCriaNemMudaArquivos() {
        Le_Configuracoes_do_Arquivo_INI();
        QVERIFY(arquivosDe(pasta->caminho()).isEmpty());

        copiaArquivosDoWindows(pasta->caminho());
        // The same sorted list drives both passes, so the joined bytes come in the same order and
        // can be compared as one block.
        const QStringList antes = arquivosDe(pasta->caminho());
        QByteArray bytes;
        for (const QString &nome : antes)
            bytes += leArquivo(arquivo(nome));
        Le_Configuracoes_do_Arquivo_INI();
        QCOMPARE(arquivosDe(pasta->caminho()), antes);
        QByteArray depois;
        for (const QString &nome : antes)
            depois += leArquivo(arquivo(nome));
        QCOMPARE(depois, bytes);
    }

    // Files written on Windows: Windows-1252 values, names of files,
    // sections and keys in other letter cases.
    void arquivosDoWindows_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("valor");
        // These values mirror the files under configuracoes/windows, so the two must change
        // together. Every one differs from the default expected by padroesNumaPastaVazia(), so a
        // key that was not found and fell back to its default cannot pass. Numbers stay text as
        // written: "0,80" keeps its comma and its final zero.
        const QList<std::pair<QString, QString>> valores = {
            {"NomeDaFonte", "Arial"},
            {"EspacamentoEntreLinhas", "360"},
            {"TamanhoDaFonte", "11"},
            {"NomeDaFonteTitulo", "Times New Roman"},
            {"TamanhoDaFonteTitulo", "16"},
            {"ConclusaoPreferida", "Impressão Diagnóstica"},
            {"ConclusaoMaiusculas", "false"},
            {"TituloCentralizado", "false"},
            {"Conclusao_dentro_de_Tabela", "true"},
            {"TerminologiaPreferidaEcogenicidade", "anecóide"},
            {"CorDoTituloEmRGB", "16711680"},
            {"MedicoSelecionadoIndex", "1"},
            {"FraseAssinatura", "Médica responsável:"},
            {"CodificacaoHTML", "Ansi literal"},
            {"UnidadeAUsarNosFormularios", "cm"},
            {"UnidadeAUsarParaVolumes", "ml"},
            {"SolvanEmModoParalelo", "false"},
            {"ConfigReiniciarFormulario", "semiauto"},
            {"Inserir_Tags_no_Laudo", "true"},
            {"ServidorAtualizacoes", "/mnt/servidor/atualizações"},
            {"ServidorConfiguracoes", "/mnt/servidor/configurações"},
            {"RestringirConfiguracoesAosAdminstradores", "true"},
            {"OrganizacaoDePastas", "2"},
            {"PastaDefaultParaGravacaoDeLaudos", "/srv/laudos/Solvan Clínica"},
            {"Margem_de_Rodape_Padrao", "0,80"},
            {"Altura_de_Pagina_Padrao", "27,94"},
            {"FormatoDeArquivoDosLaudos", "pdf_e_docx"},
            {"Usar_Servidor_Proxy", "true"},
            {"TipoDeProxy", "SOCKS5 Firewall"},
            {"EnderecoDoServidorProxy", "proxy.clinica.local"},
            {"Porta_do_Servidor_Proxy", "1080"},
            {"Usuario_Do_Servidor_Proxy", "proxyuser"}, // the older key wins
            {"Senha_Do_Servidor_Proxy", "usuario"},
            {"AtivarAtualizacoesAutomaticas_do_Aplicativo", "false"},
            {"UsarSolvanLicenseServer", "true"},
            {"PortaDeComunicacaoDoSolvanLicenseServerRedundante", "2601"},
            {"EnderecoIpDoSolvanLicenseServerPrincipal", "192.168.0.10"},
            {"Abas_Ocultas", "*venosodemmii*obstetrico"},
            {"AlinhamentoDoTitulo", "\\ql"},
            {"AlinhamentoDoLaudo", "\\ql"},
            {"Indice_de_Divisao_mm_ou_cm", "1.0"},
            {"Indice_de_Reinicializacao_de_Valores_mm_ou_cm", "1"},
        };
        for (const auto &[chave, valor] : valores)
            QTest::newRow(qPrintable(chave)) << chave << valor;
    }
    void arquivosDoWindows() {
        QFETCH(QString, chave);
        QFETCH(QString, valor);
        copiaArquivosDoWindows(pasta->caminho());
        sujaTodas();
        Le_Configuracoes_do_Arquivo_INI();
        QCOMPARE(valorDerivado(chave), valor);
        // A credential that failed to decrypt would be logged as an error, so this also covers the
        // encrypted entries of the copied files.
        QVERIFY(!log().contains(QLatin1String("Erro")));
    }

    // The same text can mean on or off depending on the setting. SolvanEmModoParalelo is switched
    // off by the exact text "false", so "False" and an empty value leave it on; CopiarEmHTML is
    // switched on by the exact text "true", so "True" leaves it off. Letter case therefore
    // matters, and treating these as ordinary booleans would change what existing files do.
    void sentidos_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("ativa");
        QTest::newRow("paralelo False continua") << "SolvanEmModoParalelo"
                                                 << "False" << true;
        QTest::newRow("paralelo false desliga") << "SolvanEmModoParalelo"
                                                << "false" << false;
        QTest::newRow("paralelo vazio continua") << "SolvanEmModoParalelo"
                                                 << "" << true;
        QTest::newRow("HTML True nao liga") << "CopiarEmHTML"
                                            << "True" << false;
        QTest::newRow("HTML true liga") << "CopiarEmHTML"
                                        << "true" << true;
        QTest::newRow("roda do mouse ligada por qualquer texto") << "AtivarRodaDoMouseNosControlesNumericos"
                                                                 << "sim" << true;
        QTest::newRow("centralizado False continua") << "TituloCentralizado"
                                                     << "False" << true;
        QTest::newRow("justificado false desliga") << "TextoJustificado"
                                                   << "false" << false;
        // For the unit, active means centimetres. Only the lower-case "cm" counts, so "CM" is
        // taken as millimetres, in line with the 10.0 and 10 that derivados() expects for it.
        QTest::newRow("unidade CM e milimetro") << "UnidadeAUsarNosFormularios"
                                                << "CM" << false;
        QTest::newRow("unidade cm") << "UnidadeAUsarNosFormularios"
                                    << "cm" << true;
        // A setting that holds plain text has no rule of its own and falls back to the comparison
        // with "true".
        QTest::newRow("texto sem teste") << "NomeDaFonte"
                                         << "true" << true;
    }
    // Ativa() is given the global itself, not a copy, because it tells which rule applies from the
    // variable it receives; the text alone would not say which setting it is.
    void sentidos() {
        QFETCH(QString, chave);
        QFETCH(QString, valor);
        QFETCH(bool, ativa);
        QString &configuracao = variavel(chave);
        // Nothing here reads the settings again, so the old value is put back by hand for the
        // tests that follow.
        const QString anterior = configuracao;
        configuracao = valor;
        QCOMPARE(Ativa(configuracao), ativa);
        configuracao = anterior;
    }

    // Strings that are not bound to the table, such as locals, follow one rule: the exact text
    // "true" is on and anything else is off.
    void configuracaoForaDaTabelaSoComTrue() {
        const QString deExame = QStringLiteral("true");
        QVERIFY(Ativa(deExame));
        const QString outra = QStringLiteral("True");
        QVERIFY(!Ativa(outra));
    }

    // Three texts from the file give four results. \ql, \qc and \qj are the RTF control words for
    // left, centred and justified. "false", "false", "cm" gives \ql, \ql, 1.0 and 1; "False",
    // "FALSE", "CM" matches none of the exact texts and gives \qc, \qj, 10.0 and 10.
    void derivados_data() {
        QTest::addColumn<QString>("centralizado");
        QTest::addColumn<QString>("justificado");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("laudo");
        QTest::addColumn<double>("divisao");
        QTest::addColumn<int>("reinicio");
        QTest::newRow("false, false, cm") << "false"
                                          << "false"
                                          << "cm"
                                          << "\\ql"
                                          << "\\ql" << 1.0 << 1;
        QTest::newRow("False em outra caixa centraliza") << "False"
                                                         << "FALSE"
                                                         << "CM"
                                                         << "\\qc"
                                                         << "\\qj" << 10.0 << 10;
        QTest::newRow("texto qualquer") << "nao"
                                        << ""
                                        << "mm"
                                        << "\\qc"
                                        << "\\qj" << 10.0 << 10;
    }
    // The globals compared here are recomputed by the reading itself, so setting
    // TituloCentralizado or the unit in memory would not be enough to exercise them.
    void derivados() {
        QFETCH(QString, centralizado);
        QFETCH(QString, justificado);
        QFETCH(QString, unidade);
        gravaIni(arquivo(Principal), QStringLiteral("ConfiguracoesGerais"),
                 {{"TituloCentralizado", centralizado},
                  {"TextoJustificado", justificado},
                  {"UnidadeAUsarNosFormularios", unidade}});
        Le_Configuracoes_do_Arquivo_INI();
        QTEST(AlinhamentoDoTitulo, "titulo");
        QTEST(AlinhamentoDoLaudo, "laudo");
        QTEST(Indice_de_Divisao_mm_ou_cm, "divisao");
        QTEST(Indice_de_Reinicializacao_de_Valores_mm_ou_cm, "reinicio");
    }

    // The older switch of the main file can only switch the local one on,
    // and does so at every reading.
    void chaveAntigaDaConfiguracaoCentral_data() {
        QTest::addColumn<QString>("antiga");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("antiga liga") << "true"
                                     << "false"
                                     << "true";
        QTest::newRow("antiga desligada mantem ligada") << "false"
                                                        << "true"
                                                        << "true";
        QTest::newRow("antiga desligada mantem desligada") << "false"
                                                           << "false"
                                                           << "false";
        QTest::newRow("antiga True nao liga") << "True"
                                              << "false"
                                              << "false";
    }
    // The outcome works like an "or": "true" with a local "false" gives "true", while "false"
    // leaves the local value as it was. "True" does not count as on.
    void chaveAntigaDaConfiguracaoCentral() {
        QFETCH(QString, antiga);
        QFETCH(QString, local);
        gravaIni(arquivo(Principal), QStringLiteral("ConfiguracoesAvancadas"),
                 {{"AtivarAtualizacoesAutomaticas_de_Configuracoes", antiga}});
        // Assigned directly because the reading below does not load the local file; that is the
        // job of Le_Configuracoes_Locais(). It must come before the reading, which decides whether
        // to override it.
        AtualizacaoAutomaticas_de_Configuracoes = local; // as read from local.cfg
        Le_Configuracoes_do_Arquivo_INI();
        QTEST(AtualizacaoAutomaticas_de_Configuracoes, "resultado");
    }

    void proxy_data() {
        QTest::addColumn<QString>("usar");
        QTest::addColumn<QByteArray>("ambiente");
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<QString>("porta");
        QTest::newRow("auto toma o do sistema") << "auto" << QByteArray("http://10.1.2.3:3128/") << "10.1.2.3"
                                                << "3128";
        QTest::newRow("auto sem proxy no sistema") << "auto" << QByteArray() << ""
                                                   << "";
        QTest::newRow("false esvazia") << "false" << QByteArray("http://10.1.2.3:3128/") << ""
                                       << "";
        QTest::newRow("true usa o do arquivo")
            << "true" << QByteArray("http://10.1.2.3:3128/") << "proxy.local"
            << "8080";
        QTest::newRow("False em outra caixa mantem") << "False" << QByteArray() << "proxy.local"
                                                     << "8080";
    }
    void proxy() {
        QFETCH(QString, usar);
        QFETCH(QByteArray, ambiente);
        gravaIni(arquivo(Principal), Internet,
                 {{"Usar_Servidor_Proxy", usar},
                  {"EnderecoDoServidorProxy", "proxy.local"},
                  {"Porta_do_Servidor_Proxy", "8080"}});
        // A row with no environment leaves the variable unset, as initTestCase() left it, instead
        // of setting it to an empty text.
        if (!ambiente.isEmpty())
            qputenv("http_proxy", ambiente);
        Le_Configuracoes_do_Arquivo_INI();
        // Removed before the comparisons, because a failing QTEST leaves the method at once and
        // the proxy would leak into later tests.
        qunsetenv("http_proxy");
        QTEST(EnderecoDoServidorProxy, "endereco");
        QTEST(Porta_do_Servidor_Proxy, "porta");
    }

    // A credential that cannot be read is logged (without its value), left
    // empty, and the reading goes on.
    void credencialIlegivelNaoInterrompeALeitura() {
        // UsuarioCifrado with one character changed. It is still well-formed Base64 of the same
        // length, so the failure comes from decrypting it and not from decoding the text.
        const QString danificada = QStringLiteral("/Bxxh4q1ia5H0+2Lnn+Dkw==");
        // A good password beside the damaged user, and a second file below, show that neither the
        // rest of the section nor the other files are given up.
        gravaIni(arquivo(Principal), Internet,
                 {{"Usuario_Do_Servidor_Proxy", danificada}, {"Senha_Do_Servidor_Proxy", UsuarioCifrado}});
        gravaIni(arquivo(QStringLiteral("abas.ini")), QStringLiteral("Configuracoes_Abas"),
                 {{"Abas_Ocultas", "*mamas"}});
        sujaTodas();
        Le_Configuracoes_do_Arquivo_INI();
        // The variable held junk before the reading, so an empty value means the reading cleared
        // it and did not merely skip it.
        QCOMPARE(Usuario_Do_Servidor_Proxy, QString());
        QCOMPARE(Senha_Do_Servidor_Proxy, QStringLiteral("usuario"));
        QCOMPARE(Abas_Ocultas, QStringLiteral("*mamas"));
        // This key is in neither file, so it must still receive its default after the failure.
        QCOMPARE(AtivarAtualizacoesAutomaticas_do_Aplicativo, QStringLiteral("true"));
        const QString registro = log();
        QVERIFY(registro.contains(QLatin1String("Erro: ")));
        QVERIFY(registro.contains(QLatin1String("Usuario_Do_Servidor_Proxy")));
        // The log has to name the key so that someone can repair it, but must not carry the stored
        // text, even encrypted.
        QVERIFY(!registro.contains(danificada));
    }

    // The passphrase and a password encrypted with it are in the same file, so the reading has to
    // put the passphrases in force before it decrypts the credentials. The user comes from the
    // older key in the older scheme and is decrypted with the older passphrase.
    void frasesSecretasPorConfiguracao() {
        const QString outraFrase = QStringLiteral("frase própria da clínica");
        gravaIni(arquivo(Principal), QStringLiteral("ConfiguracoesAvancadas"),
                 {{"Frase_Secreta_das_Credenciais_de_Proxy", outraFrase},
                  {"Frase_Secreta_das_Credenciais_Antigas", ""}});
        gravaIni(arquivo(Principal), Internet,
                 {{"Senha_Do_Servidor_Proxy", CrossLanguageEncrypt(QStringLiteral("segredo"), outraFrase)},
                  {"UsuarioDoServidorProxy", UsuarioAntigoCifrado}});
        Le_Configuracoes_do_Arquivo_INI();
        QCOMPARE(Frase_Secreta_das_Credenciais_de_Proxy, outraFrase);
        QCOMPARE(Frase_Secreta_das_Credenciais_Antigas, FraseAntiga); // empty: the built-in one
        QCOMPARE(Senha_Do_Servidor_Proxy, QStringLiteral("segredo"));
        QCOMPARE(Usuario_Do_Servidor_Proxy, QStringLiteral("proxyuser"));

        // Without the key the built-in passphrase applies again.
        QVERIFY(QFile::remove(arquivo(Principal)));
        // The global still holds the clinic's passphrase at this point. Getting the built-in one
        // back shows that the fallback is the value remembered from the first reading in
        // initTestCase(), not whatever the variable last held.
        Le_Configuracoes_do_Arquivo_INI();
        QCOMPARE(Frase_Secreta_das_Credenciais_de_Proxy, FraseDoProxy);
    }

    void abasOcultas_data() {
        QTest::addColumn<bool>("modoPlugin");
        QTest::newRow("normal grava") << false;
        QTest::newRow("plug-in nunca grava") << true;
    }
    // Starts from a folder without abas.ini, so the file's presence alone tells whether a save
    // took place. As a plug-in the call must leave no file; otherwise the tab list must be in it.
    void abasOcultas() {
        QFETCH(bool, modoPlugin);
        Abas_Ocultas = QStringLiteral("*venosodemmii");
        Oculta_ou_Exibe_Abas(modoPlugin);
        const QString caminho = arquivo(QStringLiteral("abas.ini"));
        QCOMPARE(QFile::exists(caminho), !modoPlugin);
        if (!modoPlugin)
            QCOMPARE(Plataforma::ArquivoIni(caminho).ReadString(QStringLiteral("Configuracoes_Abas"),
                                                                QStringLiteral("Abas_Ocultas"), {}),
                     Abas_Ocultas);
    }

    void falhaAoGravarAbasVaiParaOLog() {
        QVERIFY(QDir(pasta->caminho()).mkdir(QStringLiteral("abas.ini"))); // cannot be replaced by a file
        Abas_Ocultas = QStringLiteral("*x");
        // The call gives nothing back to check, so the log is where a failed save shows.
        Grava_Abas_Ocultas();
        QVERIFY(log().contains(QLatin1String("Erro: ")));
    }

    // Every variable written through the table reads back from its own file
    // and section.
    void gravacaoEReleituraDeTodasAsChaves() {
        // Indexed by the variable's address, because two keys, such as an older and a current
        // name, may share one variable; the later insert then replaces the earlier and one
        // expected value remains. Local settings are left out since the reading used below does
        // not load them. The "ç" makes the round trip cover characters outside ASCII.
        QHash<QString *, QString> valores;
        int n = 0;
        for (const ChaveDeConfiguracao &c : Tabela_de_Configuracoes())
            if (c.variavel && c.arquivo != ArquivoDeConfiguracoes::Local)
                valores.insert(c.variavel, QStringLiteral("valor %1 ç").arg(++n));
        // "auto" or "false" would make the reading replace or empty the proxy address and port,
        // and their comparison would fail.
        Usar_Servidor_Proxy = QStringLiteral("true");
        valores.insert(&Usar_Servidor_Proxy, Usar_Servidor_Proxy);
        // The hash is walked in no fixed order, so a passphrase may be assigned before or after a
        // credential is saved. Keeping the passphrases already in force means every credential is
        // encrypted and decrypted with the same one.
        valores.insert(&Frase_Secreta_das_Credenciais_de_Proxy, FraseDoProxy);
        valores.insert(&Frase_Secreta_das_Credenciais_Antigas, FraseAntiga);
        {
            GravacaoDeConfiguracoes gravacao;
            for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
                *it.key() = it.value();
                // The variable is assigned first and then passed itself: Grava() finds the key,
                // and so the file and section, from the variable it receives. A copy would be
                // refused, as gravacaoRecusaOQueNaoCabe() shows.
                QVERIFY(gravacao.Grava(*it.key()));
            }
            QVERIFY(gravacao.Conclui());
        }
        // Without this the comparison would pass on the values assigned by the loop, even if
        // nothing had reached the files.
        sujaTodas();
        Le_Configuracoes_do_Arquivo_INI();
        for (auto it = valores.cbegin(); it != valores.cend(); ++it)
            QCOMPARE(*it.key(), it.value());

        // Credentials never stand in the clear in the file.
        const QByteArray principal = leArquivo(arquivo(Principal));
        QVERIFY(!principal.contains(valores.value(&Senha_Do_Servidor_Proxy).toUtf8()));
    }

    // Any user of the group may leave anything under a settings file's name:
    // reading gives the defaults without waiting or reading without end,
    // saving puts a file of ours in its place (never writing through a link),
    // nothing outside the folder changes, and the log tells.
    void arquivoPlantado_data() {
        // Pairs every settings file with every kind of planted entry, so a new kind in
        // TiposDePlantio is tried on all five files. The row name joins the two, to tell which
        // pair failed.
        QTest::addColumn<ArquivoDeConfiguracoes>("qual");
        QTest::addColumn<Plantio>("plantio");
        for (const ArquivoDeConfiguracoes qual :
             {ArquivoDeConfiguracoes::Principal, ArquivoDeConfiguracoes::Atualizacao,
              ArquivoDeConfiguracoes::ServidorLocal, ArquivoDeConfiguracoes::Abas,
              ArquivoDeConfiguracoes::Local})
            for (const TipoDePlantio &tipo : TiposDePlantio)
                QTest::addRow("%s: %s", qPrintable(Nome_do_Arquivo_de_Configuracoes(qual)), tipo.nome)
                    << qual << tipo.plantio;
    }
    void arquivoPlantado() {
        QFETCH(ArquivoDeConfiguracoes, qual);
        QFETCH(Plantio, plantio);
        // Takes the first entry of the file that has a variable and a plain reading, because
        // credentials and other special settings would not come back as the same text. A file with
        // no such entry fails the check below.
        const ChaveDeConfiguracao *chave = nullptr;
        for (const ChaveDeConfiguracao &c : Tabela_de_Configuracoes())
            if (!chave && c.arquivo == qual && c.variavel && c.leitura == LeituraDaConfiguracao::Simples)
                chave = &c;
        QVERIFY(chave);
        const QString nome = Nome_do_Arquivo_de_Configuracoes(qual);
        // Has to be in place before the reading and stay alive until the end, because it is asked
        // later whether what lies outside the folder is unchanged.
        const Plantado plantado(plantio, arquivo(nome));

        sujaTodas();
        {
            // Limited to this block so that the watch covers the reading alone; the save has its
            // own, with its own text.
            const Vigia vigia("reading the settings");
            Le_Configuracoes_do_Arquivo_INI();
            // Both readings are needed, because the chosen key may belong to the local file, which
            // the first does not load.
            Le_Configuracoes_Locais(TamanhoDaJanela{false, 800, 600});
        }
        QCOMPARE(*chave->variavel, Padrao_da_Configuracao(*chave));

        *chave->variavel = QStringLiteral("valor do usuário");
        {
            const Vigia vigia("saving the settings");
            GravacaoDeConfiguracoes gravacao;
            QVERIFY(gravacao.Grava(*chave->variavel));
            QVERIFY(gravacao.Conclui());
        }
        QVERIFY(plantado.foraIntacto());
        const QFileInfo gravado(arquivo(nome));
        // isFile() follows links, so a link to an ordinary file would pass it; the second test is
        // what shows that the link itself was replaced.
        QVERIFY(gravado.isFile() && !gravado.isSymLink());
        // The new file should hold little more than one key, so a large size would mean that
        // planted content was carried over.
        QVERIFY(gravado.size() < 4096);
        QCOMPARE(Plataforma::ArquivoIni(arquivo(nome))
                     .ReadString(chave->secao.toString(), chave->chave.toString(), {}),
                 QStringLiteral("valor do usuário"));
        QVERIFY2(log().contains(QStringLiteral("Erro: \"%1\"").arg(arquivo(nome))), qPrintable(log()));
    }

    // Four users saving settings at once, over and over, each its own key of
    // one file: no save fails and no key is lost.
    void quatroProcessosGravamAoMesmoTempo() {
        // 4 processes with 300 rounds each make 1200 saves competing for one file.
        constexpr int Processos = 4;
        constexpr int Rodadas = 300;
        // The addresses of table entries are kept after the loop, so Tabela_de_Configuracoes()
        // must return the same lasting table and not a temporary copy. Plain keys are chosen so
        // that the text reads back unchanged.
        std::vector<const ChaveDeConfiguracao *> chaves;
        for (const ChaveDeConfiguracao &c : Tabela_de_Configuracoes())
            if (chaves.size() < Processos && c.arquivo == ArquivoDeConfiguracoes::Principal && c.variavel &&
                c.leitura == LeituraDaConfiguracao::Simples)
                chaves.push_back(&c);
        QCOMPARE(int(chaves.size()), Processos);
        // Each process writes its own key with the key-and-value form of Grava(), because
        // assigning a global in one process would not be seen by the others. The first refused or
        // failed save ends that process with false.
        QVERIFY(emProcessosSimultaneos(Processos, [&](int p) {
            for (int r = 0; r < Rodadas; ++r) {
                // A new object for each round, so that every save has to join its key with what
                // the other processes have just written; a save made from an old copy of the file
                // would drop their keys.
                GravacaoDeConfiguracoes gravacao;
                if (!gravacao.Grava(chaves[p]->chave, QStringLiteral("P%1-%2").arg(p).arg(r)) ||
                    !gravacao.Conclui())
                    return false;
            }
            return true;
        }));
        sujaTodas();
        Le_Configuracoes_do_Arquivo_INI();
        // Rounds count from 0, so the last values are "P0-299" to "P3-299". An older round or junk
        // here means that a save was lost.
        for (int p = 0; p < Processos; ++p)
            QCOMPARE(*chaves[p]->variavel, QStringLiteral("P%1-%2").arg(p).arg(Rodadas - 1));
        // The listing includes hidden entries, so a leftover lock or temporary file, or a log with
        // an error in it, would fail this.
        QCOMPARE(arquivosDe(pasta->caminho()), QStringList{Principal});
    }

    // Refusals come back as false from Grava(): an unknown key, a string that is not one of the
    // table's variables, and a text for the older password key. The older key accepts being
    // emptied, and the lower-case spelling shows that keys are matched without regard to case. The
    // refusals must not stop the accepted change from being saved by Conclui().
    void gravacaoRecusaOQueNaoCabe() {
        GravacaoDeConfiguracoes gravacao;
        QVERIFY(!gravacao.Grava(u"ChaveQueNaoExiste", QStringLiteral("x")));
        const QString solta = QStringLiteral("fora da tabela");
        QVERIFY(!gravacao.Grava(solta));
        QVERIFY(!gravacao.Grava(u"SenhaDoServidorProxy", QStringLiteral("na forma antiga")));
        QVERIFY(gravacao.Grava(u"senhadoservidorproxy", QString()));
        QVERIFY(gravacao.Conclui());
        // The default "<nenhum>" tells a key stored with no value, which is expected here, from a
        // key that is absent from the file.
        QCOMPARE(
            Plataforma::ArquivoIni(arquivo(Principal))
                .ReadString(Internet, QStringLiteral("SenhaDoServidorProxy"), QStringLiteral("<nenhum>")),
            QString());
    }
};

QTEST_GUILESS_MAIN(TstConfiguracoes)
#include "tst_configuracoes.moc"
