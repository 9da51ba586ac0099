/*
 * Holds one constant table that ties each settings key to its file, section, default, on/off test
 * and, where it has one, its global variable. The globals are defined from the same table, so a
 * default is written in one place. Lookups go by key name, or by the address of a global, which is
 * how a test or a write finds the rules of the variable it is handed. Writes pass through
 * GravacaoDeConfiguracoes, which collects them per file and reports in Conclui() whether the files
 * were saved.
 */
#include "Principal/TabelaDeConfiguracoes.h"

#include "Norv_RotinasGerais/ConsultasDoSistema.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Principal/Configuracoes.h"

#include <QHash>

#include <stdexcept>

namespace {

using enum ArquivoDeConfiguracoes;
using enum TesteDaConfiguracao;
using enum LeituraDaConfiguracao;

// The table rows refer to these constants, and Internet is also compared in Grava() to recognise
// the older credential keys. The views point at literals, which lets the whole table be constexpr.
constexpr QStringView Gerais = u"ConfiguracoesGerais";
constexpr QStringView Avancadas = u"ConfiguracoesAvancadas";
constexpr QStringView Editor = u"ConfiguracoesEditorDeLaudos";
constexpr QStringView Internet = u"ConfiguracoesInternet";
constexpr QStringView ServidorDeLicencas = u"ConfiguracoesSolvanLicenseServer";
constexpr QStringView SecaoDasAbas = u"Configuracoes_Abas";
constexpr QStringView Locais = u"ConfiguracoesLocais";

// The public documents folder + "/Solvan".
QString pastaPadraoDosLaudos() {
    // The folder depends on the machine, so it cannot stand in the constexpr table; the row of
    // PastaDefaultParaGravacaoDeLaudos carries this function instead, and Padrao_da_Configuracao()
    // runs it on each request.
    return DescobrePastaDoSistema(CSIDL_COMMON_DOCUMENTS) + QStringLiteral("/Solvan");
}

// The passphrases the program was built with, taken before the settings
// first replace them, so that a key removed later brings them back.
QString fraseDoProxyDaCompilacao() {
    // The static copy is made on the first call and never refreshed. That call has to come before
    // a stored passphrase is assigned to the variable, otherwise the stored one would be kept as
    // the default until the program ends.
    static const QString frase = Frase_Secreta_das_Credenciais_de_Proxy;
    return frase;
}
QString fraseAntigaDaCompilacao() {
    // Same rule as in fraseDoProxyDaCompilacao(), but with its own static: each passphrase is
    // captured only when its own function is first called, so calling one does not capture the
    // other.
    static const QString frase = Frase_Secreta_das_Credenciais_Antigas;
    return frase;
}

// A key named exactly like its variable.
#define CHAVE(nome) u"" #nome, &nome

// The order is the reading order; key names are part of the file formats.
// clang-format off
constexpr ChaveDeConfiguracao Tabela[] = {
    // Solvan_ZA.ini, "ConfiguracoesGerais"
    {CHAVE(NomeDaFonte), Principal, Gerais, u"Calibri"},
    {CHAVE(EspacamentoEntreLinhas), Principal, Gerais, u"276"},
    {CHAVE(TamanhoDaFonte), Principal, Gerais, u"12"},
    {CHAVE(NomeDaFonteTitulo), Principal, Gerais, u"Calibri"},
    {CHAVE(TamanhoDaFonteTitulo), Principal, Gerais, u"12"},
    {CHAVE(ConclusaoPreferida), Principal, Gerais, u"Conclusão"},
    {CHAVE(ConclusaoMaiusculas), Principal, Gerais, u"true", IgualATrue},
    {CHAVE(ConclusaoNegrito), Principal, Gerais, u"true", IgualATrue},
    {CHAVE(TextoDaConclusaoEmNegrito), Principal, Gerais, u"false", IgualATrue},
    {CHAVE(TextoDaConclusaoEmMaiusculas), Principal, Gerais, u"false", IgualATrue},
    {CHAVE(TituloCentralizado), Principal, Gerais, u"true", DiferenteDeFalse},
    {CHAVE(TituloNegrito), Principal, Gerais, u"true", IgualATrue},
    {CHAVE(TituloItalico), Principal, Gerais, u"false", IgualATrue},
    {CHAVE(TituloSublinhado), Principal, Gerais, u"false", IgualATrue},
    {CHAVE(TituloMaiusculas), Principal, Gerais, u"true", IgualATrue},
    {CHAVE(LaudoEmItalico), Principal, Gerais, u"false", IgualATrue},
    {CHAVE(ConclusaoDoisPontos), Principal, Gerais, u"true", IgualATrue},
    {CHAVE(Conclusao_dentro_de_Tabela), Principal, Gerais, u"false", IgualATrue},
    {CHAVE(TerminologiaPreferidaEcogenicidade), Principal, Gerais, u"anecogênico"},
    {CHAVE(CorDaConclusaoEmRGB), Principal, Gerais, u"0"},
    {CHAVE(CorDoLaudoEmRGB), Principal, Gerais, u"0"},
    {CHAVE(CorDoTituloEmRGB), Principal, Gerais, u"0"},
    {CHAVE(AssinaturaIncluir), Principal, Gerais, u"false", IgualATrue},
    {CHAVE(MedicoSelecionadoIndex), Principal, Gerais, u"-1"},
    {CHAVE(FraseAssinatura), Principal, Gerais, u"Médico responsável:"},
    {CHAVE(IniciarParagrafosComTab), Principal, Gerais, u"false", IgualATrue},
    {CHAVE(CopiarEmHTML), Principal, Gerais, u"false", IgualATrue},
    {CHAVE(CodificacaoHTML), Principal, Gerais, u"Unicode"},
    {CHAVE(PreVizualizarLaudo), Principal, Gerais, u"true", IgualATrue},
    {CHAVE(UnidadeAUsarNosFormularios), Principal, Gerais, u"mm", IgualACm},
    {CHAVE(UnidadeAUsarParaVolumes), Principal, Gerais, u"cm3"},
    {CHAVE(TextoJustificado), Principal, Gerais, u"true", DiferenteDeFalse},
    {CHAVE(AtivarRodaDoMouseNosControlesNumericos), Principal, Gerais, u"false", DiferenteDeFalse},
    {CHAVE(UsarRTFLineAoInvesDePar), Principal, Gerais, u"false", IgualATrue},
    {CHAVE(SolvanEmModoParalelo), Principal, Gerais, u"true", DiferenteDeFalse},
    {CHAVE(ConfigReiniciarFormulario), Principal, Gerais, u"manual"},
    {CHAVE(Inserir_Tags_no_Laudo), Principal, Gerais, u"false", IgualATrue},

    // Solvan_ZA.ini, "ConfiguracoesAvancadas"
    {CHAVE(AtivarAtualizacoesAutomaticas_de_Configuracoes), Principal, Avancadas, u"false", IgualATrue},
    {CHAVE(ServidorAtualizacoes), Principal, Avancadas, u""},
    {CHAVE(ServidorConfiguracoes), Principal, Avancadas, u""},
    {CHAVE(RestringirConfiguracoesAoUsuarioSolvan), Principal, Avancadas, u"false", IgualATrue},
    {CHAVE(RestringirConfiguracoesAosAdminstradores), Principal, Avancadas, u"false", IgualATrue},
    {CHAVE(Frase_Secreta_das_Credenciais_de_Proxy), Principal, Avancadas, u"", Texto, Opcional, {},
     fraseDoProxyDaCompilacao},
    {CHAVE(Frase_Secreta_das_Credenciais_Antigas), Principal, Avancadas, u"", Texto, Opcional, {},
     fraseAntigaDaCompilacao},

    // Solvan_ZA.ini, "ConfiguracoesEditorDeLaudos"
    {CHAVE(InserirCabecalhosNosLaudos), Principal, Editor, u"false", IgualATrue},
    {CHAVE(ExibirPreviaDeImpressao), Principal, Editor, u"true"},
    {CHAVE(OrganizacaoDePastas), Principal, Editor, u"1"},
    {CHAVE(FormatoNomeDoArquivoDeLaudo), Principal, Editor, u"data_titulo"},
    {CHAVE(SolicitarIdentificador), Principal, Editor, u"sim_no_final"},
    {CHAVE(PastaDefaultParaGravacaoDeLaudos), Principal, Editor, u"", Texto, Simples, {}, pastaPadraoDosLaudos},
    {CHAVE(Margem_Esquerda_Padrao), Principal, Editor, u"3,0"},
    {CHAVE(Margem_Direita_Padrao), Principal, Editor, u"3,0"},
    {CHAVE(Margem_Inferior_Padrao), Principal, Editor, u"2,5"},
    {CHAVE(Margem_Superior_Padrao), Principal, Editor, u"2,5"},
    {CHAVE(Largura_de_Pagina_Padrao), Principal, Editor, u"21"},
    {CHAVE(Altura_de_Pagina_Padrao), Principal, Editor, u"29,7"},
    {CHAVE(Margem_de_Cabecalho_Padrao), Principal, Editor, u"1,25"},
    {CHAVE(Margem_de_Rodape_Padrao), Principal, Editor, u"1,25"},
    {CHAVE(FormatoDeArquivoDosLaudos), Principal, Editor, u"rtf"},

    // Solvan_ZA.ini, "ConfiguracoesInternet"
    {CHAVE(Usar_Servidor_Proxy), Principal, Internet, u"auto"},
    {CHAVE(TipoDeProxy), Principal, Internet, u"HTTP Proxy"},
    {CHAVE(EnderecoDoServidorProxy), Principal, Internet, u""},
    {CHAVE(Porta_do_Servidor_Proxy), Principal, Internet, u""},
    {CHAVE(Usuario_Do_Servidor_Proxy), Principal, Internet, u"", Texto, Credencial, u"UsuarioDoServidorProxy"},
    {CHAVE(Senha_Do_Servidor_Proxy), Principal, Internet, u"", Texto, Credencial, u"SenhaDoServidorProxy"},
    {u"UsuarioDoServidorProxy", nullptr, Principal, Internet, u"", Texto, SemVariavel},
    {u"SenhaDoServidorProxy", nullptr, Principal, Internet, u"", Texto, SemVariavel},

    // Solvan_ZA_update.ini
    {CHAVE(AtivarAtualizacoesAutomaticas_do_Aplicativo), Atualizacao, Avancadas, u"true", IgualATrue},

    // Solvan_ZA_sls.cfg
    {CHAVE(UsarSolvanLicenseServer), ServidorLocal, ServidorDeLicencas, u"false", IgualATrue},
    {CHAVE(PortaDeComunicacaoDoSolvanLicenseServerPrincipal), ServidorLocal, ServidorDeLicencas, u"2501"},
    {CHAVE(EnderecoIpDoSolvanLicenseServerPrincipal), ServidorLocal, ServidorDeLicencas, u""},
    {CHAVE(PortaDeComunicacaoDoSolvanLicenseServerRedundante), ServidorLocal, ServidorDeLicencas, u"2501"},
    {CHAVE(EnderecoIpDoSolvanLicenseServerRedundante), ServidorLocal, ServidorDeLicencas, u""},

    // abas.ini
    {CHAVE(Abas_Ocultas), Abas, SecaoDasAbas, u""},

    // local.cfg
    {CHAVE(AtualizacaoAutomaticas_de_Configuracoes), Local, Locais, u"false", IgualATrue},
    {CHAVE(LembrarTamanhoDaJanela), Local, Locais, u"true", IgualATrue},
    {CHAVE(Imprimir_com_modo_alternativo), Local, Locais, u"false", IgualATrue},
    {CHAVE(Ultimo_Servidor_de_Configuracoes_Valido), Local, Locais, u""},
    {u"ResolucaoX", nullptr, Local, Locais, u"", Texto, SemVariavel},
    {u"ResolucaoY", nullptr, Local, Locais, u"", Texto, SemVariavel},
};
// clang-format on

#undef CHAVE

// A plain loop that can run during compilation, as padraoInicial() needs. It is exact about letter
// case, unlike Chave_de_Configuracao(), so a variable and its key must be spelled identically.
constexpr bool mesmoNome(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// The default a variable holds before the first reading; a name missing from
// the table stops the build.
consteval QStringView padraoInicial(QStringView chave) {
    for (const ChaveDeConfiguracao &c : Tabela)
        if (mesmoNome(c.chave, chave))
            return c.padrao;
    // A throw cannot be part of a constant expression, so reaching it in this consteval function
    // is a compile error instead of an exception at run time.
    throw std::logic_error("configuração fora da tabela");
}

// Indexed by the address of the global and not by its text: NomeDaFonte and NomeDaFonteTitulo both
// start as "Calibri" and must still lead to different rows. Rows without a variable are left out,
// as they have no address to look up.
const QHash<const QString *, const ChaveDeConfiguracao *> &chavesPorVariavel() {
    static const QHash<const QString *, const ChaveDeConfiguracao *> indice = [] {
        QHash<const QString *, const ChaveDeConfiguracao *> h;
        for (const ChaveDeConfiguracao &c : Tabela)
            if (c.variavel)
                h.insert(c.variavel, &c);
        return h;
    }();
    return indice;
}

} // namespace

// The variables of Configuracoes.h, each starting with its default.
#define CONFIGURACAO(nome) QString nome = padraoInicial(u"" #nome).toString()

// The default is picked at compile time, but the QString itself is built during static
// initialisation. Initialisers of globals in other source files may run earlier and must not read
// these variables. The table only stores their addresses, which are valid from the start.
CONFIGURACAO(NomeDaFonte);
CONFIGURACAO(EspacamentoEntreLinhas);
CONFIGURACAO(TamanhoDaFonte);
CONFIGURACAO(NomeDaFonteTitulo);
CONFIGURACAO(TamanhoDaFonteTitulo);
CONFIGURACAO(ConclusaoPreferida);
CONFIGURACAO(ConclusaoMaiusculas);
CONFIGURACAO(ConclusaoNegrito);
CONFIGURACAO(TextoDaConclusaoEmNegrito);
CONFIGURACAO(TextoDaConclusaoEmMaiusculas);
CONFIGURACAO(TituloCentralizado);
CONFIGURACAO(TituloNegrito);
CONFIGURACAO(TituloItalico);
CONFIGURACAO(TituloSublinhado);
CONFIGURACAO(TituloMaiusculas);
CONFIGURACAO(LaudoEmItalico);
CONFIGURACAO(ConclusaoDoisPontos);
CONFIGURACAO(Conclusao_dentro_de_Tabela);
CONFIGURACAO(TerminologiaPreferidaEcogenicidade);
CONFIGURACAO(CorDaConclusaoEmRGB);
CONFIGURACAO(CorDoLaudoEmRGB);
CONFIGURACAO(CorDoTituloEmRGB);
CONFIGURACAO(AssinaturaIncluir);
CONFIGURACAO(MedicoSelecionadoIndex);
CONFIGURACAO(FraseAssinatura);
CONFIGURACAO(IniciarParagrafosComTab);
CONFIGURACAO(CopiarEmHTML);
CONFIGURACAO(CodificacaoHTML);
CONFIGURACAO(PreVizualizarLaudo);
CONFIGURACAO(UnidadeAUsarNosFormularios);
CONFIGURACAO(UnidadeAUsarParaVolumes);
CONFIGURACAO(TextoJustificado);
CONFIGURACAO(AtivarRodaDoMouseNosControlesNumericos);
CONFIGURACAO(UsarRTFLineAoInvesDePar);
CONFIGURACAO(SolvanEmModoParalelo);
CONFIGURACAO(ConfigReiniciarFormulario);
CONFIGURACAO(Inserir_Tags_no_Laudo);

CONFIGURACAO(AtivarAtualizacoesAutomaticas_de_Configuracoes);
CONFIGURACAO(ServidorAtualizacoes);
CONFIGURACAO(ServidorConfiguracoes);
CONFIGURACAO(RestringirConfiguracoesAoUsuarioSolvan);
CONFIGURACAO(RestringirConfiguracoesAosAdminstradores);

CONFIGURACAO(InserirCabecalhosNosLaudos);
CONFIGURACAO(ExibirPreviaDeImpressao);
CONFIGURACAO(OrganizacaoDePastas);
CONFIGURACAO(FormatoNomeDoArquivoDeLaudo);
CONFIGURACAO(SolicitarIdentificador);
// padraoInicial() reads only the fixed text of the row, so the computed folder is not in this
// variable at startup; it comes from Padrao_da_Configuracao().
CONFIGURACAO(PastaDefaultParaGravacaoDeLaudos);
CONFIGURACAO(Margem_Esquerda_Padrao);
CONFIGURACAO(Margem_Direita_Padrao);
CONFIGURACAO(Margem_Inferior_Padrao);
CONFIGURACAO(Margem_Superior_Padrao);
CONFIGURACAO(Largura_de_Pagina_Padrao);
CONFIGURACAO(Altura_de_Pagina_Padrao);
CONFIGURACAO(Margem_de_Cabecalho_Padrao);
CONFIGURACAO(Margem_de_Rodape_Padrao);
CONFIGURACAO(FormatoDeArquivoDosLaudos);

CONFIGURACAO(AtivarAtualizacoesAutomaticas_do_Aplicativo);

CONFIGURACAO(UsarSolvanLicenseServer);
CONFIGURACAO(PortaDeComunicacaoDoSolvanLicenseServerPrincipal);
CONFIGURACAO(EnderecoIpDoSolvanLicenseServerPrincipal);
CONFIGURACAO(PortaDeComunicacaoDoSolvanLicenseServerRedundante);
CONFIGURACAO(EnderecoIpDoSolvanLicenseServerRedundante);

CONFIGURACAO(Abas_Ocultas);

CONFIGURACAO(AtualizacaoAutomaticas_de_Configuracoes);
CONFIGURACAO(LembrarTamanhoDaJanela);
CONFIGURACAO(Imprimir_com_modo_alternativo);
CONFIGURACAO(Ultimo_Servidor_de_Configuracoes_Valido);

#undef CONFIGURACAO

// These four have no row in the table, so Chave_da_Variavel() finds nothing for them and
// Grava(variable) returns false. The two RTF words, \qc (centred) and \qj (justified), agree with
// the "true" defaults of TituloCentralizado and TextoJustificado.
QString AlinhamentoDoTitulo = QStringLiteral("\\qc");
QString AlinhamentoDoLaudo = QStringLiteral("\\qj");
double Indice_de_Divisao_mm_ou_cm = 10.0;
int Indice_de_Reinicializacao_de_Valores_mm_ou_cm = 10;

// The switch has no default branch, which lets a compiler warn when a new enumerator gets no name
// here. A value outside the enumeration gives an empty name.
QString Nome_do_Arquivo_de_Configuracoes(ArquivoDeConfiguracoes arquivo) {
    switch (arquivo) {
    case Principal:
        return QString::fromLatin1(Nomes::ConfiguracoesPrincipais);
    case Atualizacao:
        return QString::fromLatin1(Nomes::ConfiguracoesDeAtualizacao);
    case ServidorLocal:
        return QString::fromLatin1(Nomes::ConfiguracoesDoServidorLocal);
    case Abas:
        return QString::fromLatin1(Nomes::Abas);
    case Local:
        return QString::fromLatin1(Nomes::ConfiguracoesLocais);
    }
    return {};
}

std::span<const ChaveDeConfiguracao> Tabela_de_Configuracoes() {
    return Tabela;
}

// Scans in table order and returns the first match, without looking at file or section, so a key
// name has to be unique across the whole table even when only letter case differs. The pointer
// refers to the static table and stays valid while the program runs.
const ChaveDeConfiguracao *Chave_de_Configuracao(QStringView chave) {
    for (const ChaveDeConfiguracao &c : Tabela)
        if (c.chave.compare(chave, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Works only with the global itself, passed by reference. A copy has another address and gives
// nullptr, even when its text is the same.
const ChaveDeConfiguracao *Chave_da_Variavel(const QString &variavel) {
    return chavesPorVariavel().value(&variavel, nullptr);
}

// A function in the row wins over the fixed text, so a row that has both never shows its padrao
// here.
QString Padrao_da_Configuracao(const ChaveDeConfiguracao &chave) {
    return chave.padraoCalculado ? chave.padraoCalculado() : chave.padrao.toString();
}

// Comparisons are exact, with no trimming or case folding. "TRUE" is therefore off under
// IgualATrue but on under DiferenteDeFalse, and so is an empty text. Under IgualACm, "mm" and
// anything else but "cm" count as off. Texto has no test of its own and is treated like
// IgualATrue.
bool Configuracao_Ligada(const QString &valor, TesteDaConfiguracao teste) {
    switch (teste) {
    case DiferenteDeFalse:
        return valor != QLatin1String("false");
    case IgualACm:
        return valor == QLatin1String("cm");
    case IgualATrue:
    case Texto:
        break;
    }
    return valor == QLatin1String("true");
}

// Pass the settings variable itself, not a copy or a temporary. With UnidadeAUsarNosFormularios
// holding "cm", the variable finds its IgualACm row and the result is true; a copy finds no row,
// is tested against "true" and gives false.
bool Ativa(const QString &configuracao) {
    const ChaveDeConfiguracao *chave = Chave_da_Variavel(configuracao);
    return Configuracao_Ligada(configuracao, chave ? chave->teste : IgualATrue);
}

// The folder is looked up once, here, and serves every file of this object. If it comes back
// empty, each Grava() returns false and no file is opened.
GravacaoDeConfiguracoes::GravacaoDeConfiguracoes() : pasta_(Descobre_Pasta_de_Configuracoes()) {}

// Defined here because the header only forward-declares ArquivoIni, and destroying the unique_ptr
// members of the map needs the complete type.
GravacaoDeConfiguracoes::~GravacaoDeConfiguracoes() = default;

Plataforma::ArquivoIni &GravacaoDeConfiguracoes::arquivo(ArquivoDeConfiguracoes qual) {
    // Indexing the map adds an empty slot for a file not used before; the reference lets the new
    // object be stored straight into that slot. Later writes to the same file share the object, so
    // they end up in one save.
    auto &ini = arquivos_[qual];
    if (!ini) {
        ini = std::make_unique<Plataforma::ArquivoIni>(pasta_, Nome_do_Arquivo_de_Configuracoes(qual));
        // The mode is set as soon as the object exists, before any key is written through it.
        ini->DefineModo(Nomes::ModoCompartilhado);
    }
    return *ini;
}

// The row is found by the variable's address, and the work then goes to the overload by name, so
// credentials written from a variable are encrypted as well.
bool GravacaoDeConfiguracoes::Grava(const QString &variavel) {
    const ChaveDeConfiguracao *chave = Chave_da_Variavel(variavel);
    return chave && Grava(chave->chave, variavel);
}

// True means the value was accepted for its file; whether it reached the disk is known only from
// Conclui().
bool GravacaoDeConfiguracoes::Grava(QStringView nome, const QString &valor) {
    const ChaveDeConfiguracao *chave = Chave_de_Configuracao(nome);
    if (!chave || pasta_.isEmpty())
        return false;
    // SemVariavel alone is not enough: ResolucaoX and ResolucaoY have it too, but lie in the
    // Locais section and are written normally. Together with the Internet section it singles out
    // UsuarioDoServidorProxy and SenhaDoServidorProxy, which accept only an empty text, enough to
    // clear them.
    const bool credencialAntiga = chave->leitura == SemVariavel && chave->secao == Internet;
    if (credencialAntiga && !valor.isEmpty())
        return false; // the older scheme is only read, never written
    QString texto = valor;
    // An empty credential skips encryption, so an empty result below can only mean that encrypting
    // failed. The passphrase is read at this moment; when it changes in the same session, the
    // variable must be updated before the credential is written.
    if (chave->leitura == Credencial && !valor.isEmpty()) {
        texto = CrossLanguageEncrypt(valor, Frase_Secreta_das_Credenciais_de_Proxy);
        if (texto.isEmpty())
            return false; // never the secret in the clear
    }
    // Section and key are taken from the row, not from the caller, so a name given as
    // "nomedafonte" is written as "NomeDaFonte".
    return arquivo(chave->arquivo).WriteString(chave->secao.toString(), chave->chave.toString(), texto);
}

// The value is stored exactly as given, with no table lookup and no encryption, so credentials
// must go through the overloads that consult the table.
bool GravacaoDeConfiguracoes::Grava(ArquivoDeConfiguracoes qual, QStringView secao, QStringView chave,
                                    const QString &valor) {
    return !pasta_.isEmpty() && arquivo(qual).WriteString(secao.toString(), chave.toString(), valor);
}

// Tries every file that was touched, even after one fails, so one locked file does not hold back
// the others. Each failure is logged, but `erro` keeps only the last one; the map is ordered by
// the enumeration, so if Principal and Local both fail, it names Local. On success `erro` is left
// as it was.
bool GravacaoDeConfiguracoes::Conclui(QString *erro) {
    bool tudoGravado = true;
    for (auto &[qual, ini] : arquivos_) {
        if (ini->UpdateFile())
            continue;
        tudoGravado = false;
        const QString mensagem =
            QStringLiteral("não foi possível gravar %1: %2").arg(ini->caminho(), ini->erro());
        Alimenta_Log(QStringLiteral("Erro: ") + mensagem);
        if (erro)
            *erro = mensagem;
    }
    return tudoGravado;
}
