/*
 * Defines the mammography settings and describes them to the code shared by the exams. A table
 * gives each key its variable, section, default and, for switches, the test that reads it; the
 * definitions further down fetch their starting texts from it. A separate list fixes the order of
 * saving. Exame_Mamografia() joins these with the paragraph order and the separator in one
 * descriptor, the way by which other sources reach the table. Keys and variables share their names
 * except for one accented key, which is treated apart.
 */
#include "Forms_Compartilhados/ConfiguracoesMamografia.h"

#include "Principal/EstadoDoPrograma.h"

namespace {

using enum TesteDaConfiguracao;

// The anonymous namespace keeps this name, Tabela and the two orders private to this source, so
// the breast ultrasound source can use the same names.
constexpr QStringView Secao = u"ConfiguracoesMamografia";

// Nineteen names, used both as the default of Ordem_dos_Paragrafos_Mamografia and as the default
// order in the descriptor. Unlike the breast ultrasound order, it also places the conclusion, the
// comparison and the BI-RADS paragraph. Each literal but the last ends in '*' because the compiler
// joins them without a separator.
constexpr QStringView OrdemPadrao =
    u"motivo_do_exame*técnica_do_exame*subtítulo_da_descrição_do_laudo*pele_e_subcutâneo*implantes*cirurgias*"
    u"padrão_de_substituição_adiposa*assimetrias_focais*calcificações*linfonodo_intramamário*nódulos*"
    u"linfonodos_axilares*laudo_ultrassonográfico_conjugado*correlação_com_ultrassonografia*conclusão*"
    u"comparação_com_exame_anterior*recomendações*bi_rads*observações_personalizadas";

// A key named exactly like its variable.
#define CHAVE(nome) u"" #nome, &nome

// The reading order; key names are part of the file format.
// clang-format off
constexpr ChaveDeConfiguracao Tabela[] = {
    {CHAVE(IncluirTituloMamografia), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(TituloMamografia), ArquivoDeConfiguracoes::Principal, Secao, u"Mamografia"},
    {CHAVE(ConclusaoPreferidaAusenciaDeSinaisSuspeitos), ArquivoDeConfiguracoes::Principal, Secao, u"Ausência de sinais radiográficos sugestivos de malignidade."},
    {CHAVE(ConclusaoPreferidaImplantes_Mamografia), ArquivoDeConfiguracoes::Principal, Secao, u"Implantes sem evidências de rotura."},
    {CHAVE(ConclusaoPreferidaMastectomia_Mamografia), ArquivoDeConfiguracoes::Principal, Secao, u"Controle pós mastectomia."},
    {CHAVE(SaltarLinhasMamografia), ArquivoDeConfiguracoes::Principal, Secao, u"false", IgualATrue},
    {CHAVE(ConclusaoPreferidaNodulo), ArquivoDeConfiguracoes::Principal, Secao, u"Nódulo"},
    {CHAVE(ConclusaoPreferidaAchadosRadiologicosBenignos), ArquivoDeConfiguracoes::Principal, Secao, u"Achados radiológicos benignos."},
    {CHAVE(ConclusaoPreferidaMamasDensas), ArquivoDeConfiguracoes::Principal, Secao, u"Mamas densas."},
    {u"ConclusaoPreferidaMamasLipossubstituídas", &ConclusaoPreferidaMamasLipossubstituidas, ArquivoDeConfiguracoes::Principal, Secao, u"Mamas lipossubstituídas."},
    {CHAVE(ConclusaoPreferidaMultiplosNodulos_Mamografia), ArquivoDeConfiguracoes::Principal, Secao, u"Nódulos"},
    {CHAVE(ConclusaoPreferidaMamasDeAltaDensidade), ArquivoDeConfiguracoes::Principal, Secao, u"Ausência de alterações radiográficas significativas, mas a alta densidade glandular pode limitar a visibilização de eventuais lesões."},
    {CHAVE(ConclusaoPreferidaMamografiaNormal), ArquivoDeConfiguracoes::Principal, Secao, u"Estudo radiográfico das mamas dentro dos limites da normalidade."},
    {CHAVE(MamografiaCitarPadraoDeDensidadeNaConclusao), ArquivoDeConfiguracoes::Principal, Secao, u"false", IgualATrue},
    {CHAVE(MamografiaNaoReferirMotivoDoExame), ArquivoDeConfiguracoes::Principal, Secao, u"false", IgualATrue},
    {CHAVE(MamografiaNaoReferirTecnica), ArquivoDeConfiguracoes::Principal, Secao, u"false", IgualATrue},
    {CHAVE(MamografiaIncluirSubtituloMotivoDoExame), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(MamografiaIncluirSubtituloTecnicaDoExame), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(ConjugarMamografiasComUltrassom), ArquivoDeConfiguracoes::Principal, Secao, u"false", IgualATrue},
    {CHAVE(SempreCitarPeleESubcutaneo), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(MamografiaUsarSuperoLateral), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(Ordem_dos_Paragrafos_Mamografia), ArquivoDeConfiguracoes::Principal, Secao, OrdemPadrao},
};

// Lists the same 22 keys as the table in another order: ConjugarMamografiasComUltrassom is second
// here and nineteenth there. The fatty-replacement key must keep its accent, as it names the key
// and not the variable.
constexpr QStringView OrdemDeGravacao[] = {
    u"IncluirTituloMamografia",
    u"ConjugarMamografiasComUltrassom",
    u"TituloMamografia",
    u"ConclusaoPreferidaAusenciaDeSinaisSuspeitos",
    u"ConclusaoPreferidaImplantes_Mamografia",
    u"ConclusaoPreferidaMastectomia_Mamografia",
    u"ConclusaoPreferidaNodulo",
    u"ConclusaoPreferidaMultiplosNodulos_Mamografia",
    u"ConclusaoPreferidaMamografiaNormal",
    u"MamografiaCitarPadraoDeDensidadeNaConclusao",
    u"MamografiaNaoReferirTecnica",
    u"MamografiaNaoReferirMotivoDoExame",
    u"SaltarLinhasMamografia",
    u"ConclusaoPreferidaAchadosRadiologicosBenignos",
    u"ConclusaoPreferidaMamasDensas",
    u"MamografiaIncluirSubtituloMotivoDoExame",
    u"MamografiaIncluirSubtituloTecnicaDoExame",
    u"ConclusaoPreferidaMamasLipossubstituídas",
    u"Ordem_dos_Paragrafos_Mamografia",
    u"MamografiaUsarSuperoLateral",
    u"ConclusaoPreferidaMamasDeAltaDensidade",
    u"SempreCitarPeleESubcutaneo",
};
// clang-format on

#undef CHAVE

// Breaks the build when a key is in the table but not in the save order, so the two arrays have to
// be edited together.
static_assert(Gravacao_Completa(Tabela, OrdemDeGravacao),
              "a ordem de gravação deve ter cada chave da tabela uma vez");

} // namespace

// The variables of ConfiguracoesMamografia.h, each starting with its default.
#define CONFIGURACAO(nome) QString nome = Padrao_Inicial(Tabela, u"" #nome).toString()

// One argument is enough for this macro, since it serves as both variable and key. The table is a
// compile-time constant, so the lookups work while the globals are being initialised.
CONFIGURACAO(IncluirTituloMamografia);
CONFIGURACAO(TituloMamografia);
CONFIGURACAO(ConclusaoPreferidaAusenciaDeSinaisSuspeitos);
CONFIGURACAO(ConclusaoPreferidaImplantes_Mamografia);
CONFIGURACAO(ConclusaoPreferidaMastectomia_Mamografia);
// Its default "false" goes with the single "\\par " that SLMmg starts with.
CONFIGURACAO(SaltarLinhasMamografia);
CONFIGURACAO(ConclusaoPreferidaNodulo);
CONFIGURACAO(ConclusaoPreferidaAchadosRadiologicosBenignos);
CONFIGURACAO(ConclusaoPreferidaMamasDensas);
// Written out because the key has an "í" that the variable lacks. CONFIGURACAO would look for the
// name without the accent, which is not in the table.
QString ConclusaoPreferidaMamasLipossubstituidas =
    Padrao_Inicial(Tabela, u"ConclusaoPreferidaMamasLipossubstituídas").toString();
CONFIGURACAO(ConclusaoPreferidaMultiplosNodulos_Mamografia);
CONFIGURACAO(ConclusaoPreferidaMamasDeAltaDensidade);
CONFIGURACAO(ConclusaoPreferidaMamografiaNormal);
CONFIGURACAO(MamografiaCitarPadraoDeDensidadeNaConclusao);
// Starts "false", while the breast ultrasound counterpart MamasNaoReferirMotivoDoExame starts
// "true"; the two exams differ in whether the reason is left out by default.
CONFIGURACAO(MamografiaNaoReferirMotivoDoExame);
CONFIGURACAO(MamografiaNaoReferirTecnica);
CONFIGURACAO(MamografiaIncluirSubtituloMotivoDoExame);
CONFIGURACAO(MamografiaIncluirSubtituloTecnicaDoExame);
CONFIGURACAO(ConjugarMamografiasComUltrassom);
CONFIGURACAO(SempreCitarPeleESubcutaneo);
CONFIGURACAO(MamografiaUsarSuperoLateral);
// Takes the full nineteen-name default, so an order exists even before the settings are read.
CONFIGURACAO(Ordem_dos_Paragrafos_Mamografia);

#undef CONFIGURACAO

// A starting value only, written by hand and not derived from SaltarLinhasMamografia. Changing
// that switch's default to "true" would call for "\\par\\par " here.
QString SLMmg = QStringLiteral("\\par ");

// The local static is built at the first call and then shared, so callers receive the same object
// each time. It refers to the variables by address and need not be rebuilt after a reading.
const DescritorDoExame &Exame_Mamografia() {
    // The arguments follow the order used for the breast exam, but the last one there, the
    // function giving the reading spelling, is left out. The three QString addresses in a row must
    // keep their places, as the compiler cannot tell them apart.
    static const DescritorDoExame exame{u"MAMOG",
                                        u"as configurações de mamografia",
                                        Tabela,
                                        OrdemDeGravacao,
                                        OrdemPadrao,
                                        &Ordem_dos_Paragrafos_Mamografia,
                                        &SaltarLinhasMamografia,
                                        &SLMmg,
                                        &Configuracoes_Mamografia_ja_foram_aplicadas};
    return exame;
}
