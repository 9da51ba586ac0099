/*
 * Defines the breast ultrasound settings and describes them to the code shared by the exams. One
 * table ties each key to its variable, section, default text and, for switches, the test that
 * reads it. The variables take their starting values from that table, and a second list gives the
 * order in which keys are saved. Exame_US_Mamas() hands out the table, the list and the addresses
 * of the variables in one descriptor. A new setting therefore needs a table row, a place in the
 * save order, a definition below and a declaration in the header.
 */
#include "Forms_Compartilhados/ConfiguracoesMamas.h"

#include "Principal/EstadoDoPrograma.h"

namespace {

using enum TesteDaConfiguracao;

// Shared by every row of the table, so the whole exam lives in one section.
constexpr QStringView Secao = u"ConfiguracoesMamas";

// Serves twice: as the default of the key Ordem_dos_Paragrafos_USMamas and as the default order in
// the descriptor. The adjacent literals join into one text, so each piece but the last must end in
// '*'; without it two paragraph names would fuse into one.
constexpr QStringView OrdemPadrao = u"motivo_do_exame*título_da_seção_corpo_do_laudo*frase_inicial_padrão*"
                                    u"pele_e_subcutâneo*padrão_de_substituição_adiposa*cistos*nódulos*"
                                    u"implantes*espaços_retroareolares*axilas";

// A key named exactly like its variable.
#define CHAVE(nome) u"" #nome, &nome

// The reading order; key names are part of the file format.
// clang-format off
constexpr ChaveDeConfiguracao Tabela[] = {
    {CHAVE(TituloUSMamas), ArquivoDeConfiguracoes::Principal, Secao, u"Ultrassonografia de Mamas"},
    {CHAVE(IncluirTituloUSMamas), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(ConclusaoPreferidaCistosSimples), ArquivoDeConfiguracoes::Principal, Secao, u"Cistos simples."},
    {CHAVE(ConclusaoPreferidaCistoEspesso), ArquivoDeConfiguracoes::Principal, Secao, u"Cisto de conteúdo espesso."},
    {CHAVE(ConclusaoPreferidaNoduloSolido), ArquivoDeConfiguracoes::Principal, Secao, u"Nódulo"},
    {CHAVE(ConclusaoPreferidaImplantes), ArquivoDeConfiguracoes::Principal, Secao,
     u"Implantes sem evidências de rotura."},
    {CHAVE(ConclusaoPreferidaMultiplosNodulos), ArquivoDeConfiguracoes::Principal, Secao, u"Nódulos"},
    {CHAVE(ConclusaoPreferidaMastectomia), ArquivoDeConfiguracoes::Principal, Secao, u"Controle pós mastectomia."},
    {CHAVE(ReferirTopografiaUS_de_Mamas), ArquivoDeConfiguracoes::Principal, Secao, u"quadrantes+horas"},
    // Read as "ConfigMamasCitarpele", written as here: one key to the file.
    {CHAVE(ConfigMamasCitarPele), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(ConfigMamasCitarAxilas), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(ConfigMamasCitarRegRetroareolares), ArquivoDeConfiguracoes::Principal, Secao, u"false", IgualATrue},
    {CHAVE(CitarPlanosMusculares), ArquivoDeConfiguracoes::Principal, Secao, u"false", IgualATrue},
    {CHAVE(UsarTerminologiaBIRADS), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(ReferirCistosUmaMedida), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(MamaReferirImagemNodular), ArquivoDeConfiguracoes::Principal, Secao, u"false", IgualATrue},
    {CHAVE(SaltarLinhasMamas), ArquivoDeConfiguracoes::Principal, Secao, u"false", IgualATrue},
    {CHAVE(FraseDemaisAchadosNormaisMamas), ArquivoDeConfiguracoes::Principal, Secao,
     u"Restante do exame sem anormalidades detectáveis pelo método."},
    {CHAVE(Ordem_dos_Paragrafos_USMamas), ArquivoDeConfiguracoes::Principal, Secao, OrdemPadrao},
    {CHAVE(MamasNaoReferirMotivoDoExame), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(MamasIncluirSubtituloMotivoDoExame), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {u"ConclusaoPreferidaNormal", &ConclusaoPreferidaNormalMamas, ArquivoDeConfiguracoes::Principal, Secao,
     u"Exame sem anormalidades detectáveis pelo método."},
    {CHAVE(InicioPreferidoFraseMamasSingular), ArquivoDeConfiguracoes::Principal, Secao, u"Presença de"},
    {CHAVE(InicioPreferidoFraseMamasPlural), ArquivoDeConfiguracoes::Principal, Secao, u"Presença de"},
    {CHAVE(MamasUsarSuperoLateral), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(Expressao_para_referir_topografia), ArquivoDeConfiguracoes::Principal, Secao, u"localizado"},
    {CHAVE(ComparacaoAntesDaConclusao), ArquivoDeConfiguracoes::Principal, Secao, u"true", DiferenteDeFalse},
};

// Holds key names, not variable names: the normal conclusion appears as ConclusaoPreferidaNormal
// although its variable ends in Mamas. The order differs from the reading order;
// MamasNaoReferirMotivoDoExame, for example, is third here and twentieth in the table.
constexpr QStringView OrdemDeGravacao[] = {
    u"TituloUSMamas", u"IncluirTituloUSMamas", u"MamasNaoReferirMotivoDoExame",
    u"MamasIncluirSubtituloMotivoDoExame", u"ConclusaoPreferidaCistosSimples", u"ConclusaoPreferidaCistoEspesso",
    u"ConclusaoPreferidaNoduloSolido", u"ConclusaoPreferidaImplantes", u"ConclusaoPreferidaMastectomia",
    u"ConclusaoPreferidaMultiplosNodulos", u"Expressao_para_referir_topografia", u"ReferirTopografiaUS_de_Mamas",
    u"ConfigMamasCitarPele", u"ConfigMamasCitarRegRetroareolares", u"ConfigMamasCitarAxilas",
    u"ReferirCistosUmaMedida", u"SaltarLinhasMamas", u"ConclusaoPreferidaNormal", u"MamaReferirImagemNodular",
    u"InicioPreferidoFraseMamasSingular", u"InicioPreferidoFraseMamasPlural", u"FraseDemaisAchadosNormaisMamas",
    u"Ordem_dos_Paragrafos_USMamas", u"MamasUsarSuperoLateral", u"CitarPlanosMusculares",
    u"UsarTerminologiaBIRADS", u"ComparacaoAntesDaConclusao",
};
// clang-format on

#undef CHAVE

// Checked while compiling, so a key added to the table and forgotten in the save order stops the
// build.
static_assert(Gravacao_Completa(Tabela, OrdemDeGravacao),
              "a ordem de gravação deve ter cada chave da tabela uma vez");

// The spelling under which a key is read; the INI files do not tell letter
// cases apart, so both spellings name one key.
QString nomeDeLeitura(const ChaveDeConfiguracao &chave) {
    // Recognises the row by the address of its variable, not by its text, so renaming the key in
    // the table would not disturb the exception. Every other key is read under its table name.
    if (chave.variavel == &ConfigMamasCitarPele)
        return QStringLiteral("ConfigMamasCitarpele");
    return chave.chave.toString();
}

} // namespace

// The variables of ConfiguracoesMamas.h, each starting with its default.
#define CONFIGURACAO(nome, chave) QString nome = Padrao_Inicial(Tabela, u"" #chave).toString()

// The macro takes the variable first and its key second, and looks the default up in the table.
// Tabela is constexpr and thus ready before these definitions run at program start. Initialisers
// of globals in other sources must not rely on these texts, since the order between sources is not
// fixed.
CONFIGURACAO(TituloUSMamas, TituloUSMamas);
CONFIGURACAO(IncluirTituloUSMamas, IncluirTituloUSMamas);
CONFIGURACAO(ConclusaoPreferidaCistosSimples, ConclusaoPreferidaCistosSimples);
CONFIGURACAO(ConclusaoPreferidaCistoEspesso, ConclusaoPreferidaCistoEspesso);
CONFIGURACAO(ConclusaoPreferidaNoduloSolido, ConclusaoPreferidaNoduloSolido);
CONFIGURACAO(ConclusaoPreferidaImplantes, ConclusaoPreferidaImplantes);
CONFIGURACAO(ConclusaoPreferidaMultiplosNodulos, ConclusaoPreferidaMultiplosNodulos);
CONFIGURACAO(ConclusaoPreferidaMastectomia, ConclusaoPreferidaMastectomia);
// Starts as "quadrantes+horas", both ways of giving the site.
CONFIGURACAO(ReferirTopografiaUS_de_Mamas, ReferirTopografiaUS_de_Mamas);
// The lookup uses the spelling of the table, not the one nomeDeLeitura gives for reading.
CONFIGURACAO(ConfigMamasCitarPele, ConfigMamasCitarPele);
CONFIGURACAO(ConfigMamasCitarAxilas, ConfigMamasCitarAxilas);
// Starts "false", unlike the skin and axilla switches above.
CONFIGURACAO(ConfigMamasCitarRegRetroareolares, ConfigMamasCitarRegRetroareolares);
CONFIGURACAO(CitarPlanosMusculares, CitarPlanosMusculares);
CONFIGURACAO(UsarTerminologiaBIRADS, UsarTerminologiaBIRADS);
CONFIGURACAO(ReferirCistosUmaMedida, ReferirCistosUmaMedida);
CONFIGURACAO(MamaReferirImagemNodular, MamaReferirImagemNodular);
CONFIGURACAO(SaltarLinhasMamas, SaltarLinhasMamas);
CONFIGURACAO(FraseDemaisAchadosNormaisMamas, FraseDemaisAchadosNormaisMamas);
// Starts with the ten names of OrdemPadrao; the descriptor carries this variable's address beside
// that default.
CONFIGURACAO(Ordem_dos_Paragrafos_USMamas, Ordem_dos_Paragrafos_USMamas);
CONFIGURACAO(MamasNaoReferirMotivoDoExame, MamasNaoReferirMotivoDoExame);
CONFIGURACAO(MamasIncluirSubtituloMotivoDoExame, MamasIncluirSubtituloMotivoDoExame);
// The one pair whose names differ. The second argument must remain the key, because the table has
// no row named ConclusaoPreferidaNormalMamas.
CONFIGURACAO(ConclusaoPreferidaNormalMamas, ConclusaoPreferidaNormal);
CONFIGURACAO(InicioPreferidoFraseMamasSingular, InicioPreferidoFraseMamasSingular);
CONFIGURACAO(InicioPreferidoFraseMamasPlural, InicioPreferidoFraseMamasPlural);
CONFIGURACAO(MamasUsarSuperoLateral, MamasUsarSuperoLateral);
CONFIGURACAO(Expressao_para_referir_topografia, Expressao_para_referir_topografia);
// The only switch tested with DiferenteDeFalse: an unexpected text such as "sim" leaves it on,
// whereas it would turn the IgualATrue switches off.
CONFIGURACAO(ComparacaoAntesDaConclusao, ComparacaoAntesDaConclusao);

#undef CONFIGURACAO

// Matches the default "false" of SaltarLinhasMamas. If that default changes, this text must change
// with it, or the two disagree until the first reading.
QString SLMamas = QStringLiteral("\\par ");

// The descriptor is built once, at the first call, and every caller gets a reference to the same
// object. It holds addresses of the variables, so it stays valid when their texts change.
const DescritorDoExame &Exame_US_Mamas() {
    // The arguments go by position. The addresses of the paragraph order, the blank-line switch
    // and the separator are all of type QString *, so swapping them would still compile.
    static const DescritorDoExame exame{u"MAMAS",
                                        u"as configurações de US de mamas",
                                        Tabela,
                                        OrdemDeGravacao,
                                        OrdemPadrao,
                                        &Ordem_dos_Paragrafos_USMamas,
                                        &SaltarLinhasMamas,
                                        &SLMamas,
                                        &Configuracoes_US_Mamas_ja_foram_aplicadas,
                                        nomeDeLeitura};
    return exame;
}
