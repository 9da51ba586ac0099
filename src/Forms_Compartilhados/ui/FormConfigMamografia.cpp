/*
 * Builds the mammography settings dialog entirely from constant tables, with no click handlers of
 * its own. Grupos lays out the headings and columns, Campos ties each setting to a control in one
 * of those groups, and the constructor gives both to TFormConfigDeExame with the two functions
 * that look up this exam's settings. Object names are what link fields to one another and to the
 * constructor's arguments, so they have to agree across the file.
 */
#include "Forms_Compartilhados/ui/FormConfigMamografia.h"

#include "Forms_Compartilhados/ConfiguracoesMamografia.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"

namespace {

// Passed twice to the base constructor, for two texts that are the same in this dialog. The name
// is taken by this string, so the title's group below is called TituloDoLaudo.
const QString Titulo = QStringLiteral("Solvan - Configurações de Mamografia");

// Positions in Grupos, in the same order: Densidade is 4 and Grupos[4] is "Densidade mamária". The
// order of Campos is independent of this; its density pair, for example, comes before the
// technique pair. Reordering the groups means changing this list and Grupos together.
enum : int {
    TituloDoLaudo,
    Formatacao,
    MotivoDoExame,
    Tecnica,
    Densidade,
    Ordem,
    Pele,
    Ortografia,
    LaudoConjunto,
    Conclusoes
};

// clang-format off
constexpr GrupoDeCampos Grupos[] = {
    {{}, u"gbTitulo", ColunaDoGrupo::Esquerda, DisposicaoDoGrupo::Linha},
    {u"Formatação", {}, ColunaDoGrupo::Esquerda},
    {u"Motivo do exame", {}, ColunaDoGrupo::Esquerda},
    {u"Técnica do exame", {}, ColunaDoGrupo::Esquerda},
    {u"Densidade mamária", {}, ColunaDoGrupo::Esquerda},
    {u"Ordem dos parágrafos no laudo (clique e arraste):", {}, ColunaDoGrupo::Direita},
    {u"Pele e subcutâneo", {}, ColunaDoGrupo::Direita},
    {u"Ortografia", {}, ColunaDoGrupo::Direita},
    {u"Laudo conjunto", {}, ColunaDoGrupo::Direita},
    {u"Conclusão preferida para", {}, ColunaDoGrupo::Inteira, DisposicaoDoGrupo::ComRotulos},
};

// A macro because adjacent string literals are joined at compile time, which a constant variable
// would not allow. After u"Mamas densas" the unprefixed text also becomes UTF-16. The leading
// space separates it from the label.
#define DENSIDADE_ATIVADA " (válido somente se a opção \"Citar padrão de densidade na conclusão\" estiver ativada)"

// The two "NaoReferir" settings are negative, so their texts look reversed: "descrever" gives
// "false" and "não descrever" gives "true". The names passed to por are plain strings that must
// match a control declared in this table, such as rbMamografiaReferirTecnica; a misspelt one still
// compiles. One object name, edtConclusaoPreferidaMamasLipossubstituídas, contains an accented
// letter, which any lookup by name must reproduce.
constexpr CampoDeConfiguracao Campos[] = {
    Caixa(&IncluirTituloMamografia, TituloDoLaudo, u"cbIncluirTitulo", u"Incluir título"),
    Edicao(&TituloMamografia, TituloDoLaudo, u"edtTitulo").por(u"cbIncluirTitulo"),
    Par(&MamografiaCitarPadraoDeDensidadeNaConclusao, Densidade,
        {u"rbMamografiaCitarPadraoDeDensidadeNaConclusao", u"citar padrão de densidade na conclusão", u"true"},
        {u"rbMamografiaNaoCitarPadraoDeDensidadeNaConclusao", u"NÃO citar padrão de densidade na conclusão", u"false"}),
    Par(&MamografiaNaoReferirTecnica, Tecnica,
        {u"rbMamografiaReferirTecnica", u"descrever", u"false"},
        {u"rbMamografiaNaoReferirTecnica", u"não descrever", u"true"}),
    Caixa(&MamografiaIncluirSubtituloTecnicaDoExame, Tecnica, u"chbMamografiaIncluirSubtituloTecnicaDoExame", u"incluir subtítulo antes da descrição").por(u"rbMamografiaReferirTecnica"),
    Par(&MamografiaNaoReferirMotivoDoExame, MotivoDoExame,
        {u"rbMamografiaReferirMotivoDoExame", u"descrever", u"false"},
        {u"rbMamografiaNaoReferirMotivoDoExame", u"não descrever", u"true"}),
    Caixa(&MamografiaIncluirSubtituloMotivoDoExame, MotivoDoExame, u"chbMamografiaIncluirSubtituloMotivoDoExame", u"incluir subtítulo antes da descrição").por(u"rbMamografiaReferirMotivoDoExame"),
    Par(&SaltarLinhasMamografia, Formatacao, Espacamentos_dos_Paragrafos),
    Par(&SempreCitarPeleESubcutaneo, Pele,
        {u"rbSempreCitarPeleESubcutaneo", u"sempre citar", u"true"},
        {u"rbCitarPeleESubcutaneoSomenteSePatologico", u"não citar quando normal", u"false"}),
    Par(&MamografiaUsarSuperoLateral, Ortografia,
        {u"rbMamografiaUsarSuperoLateral", u"quadrante superolateral, superomedial, inferomedial, etc", u"true"},
        {u"rbMamografiaUsarSupero_Lateral", u"quadrante súpero-lateral, súpero-medial, ínfero-medial, etc", u"false"}),
    Caixa(&ConjugarMamografiasComUltrassom, LaudoConjunto, u"chbConjugarMamografiasComUltrassom", u"conjugar  mamografias com ultrassonografia"),
    Edicao(&ConclusaoPreferidaAusenciaDeSinaisSuspeitos, Conclusoes, u"edtConclusaoPreferidaAusenciaDeSinaisSuspeitos", u"Ausência de achados suspeitos"),
    Edicao(&ConclusaoPreferidaNodulo, Conclusoes, u"edtConclusaoPreferidaNodulo", u"Nódulo isolado").comNota(u"... na mama dir/esq"),
    Edicao(&ConclusaoPreferidaImplantes_Mamografia, Conclusoes, u"edtConclusaoPreferidaImplantes", u"Implantes íntegros"),
    Edicao(&ConclusaoPreferidaMastectomia_Mamografia, Conclusoes, u"edtConclusaoPreferidaMastectomia", u"Mastectomia"),
    Edicao(&ConclusaoPreferidaMultiplosNodulos_Mamografia, Conclusoes, u"edtConclusaoPreferidaMultiplosNodulos", u"Mais de um nódulo").comNota(u"... na mama dir/esq/bilat"),
    Edicao(&ConclusaoPreferidaMamografiaNormal, Conclusoes, u"edtConclusaoPreferidaMamografiaNormal", u"Exame normal"),
    Edicao(&ConclusaoPreferidaAchadosRadiologicosBenignos, Conclusoes, u"edtConclusaoPreferidaAchadosRadiologicosBenignos", u"Achados radiológicos benignos"),
    Edicao(&ConclusaoPreferidaMamasDeAltaDensidade, Conclusoes, u"edtConclusaoPreferidaMamasDeAltaDensidade", u"Mamas de alta densidade limitando a pesquisa de lesões focais"),
    Edicao(&ConclusaoPreferidaMamasDensas, Conclusoes, u"edtConclusaoPreferidaMamasDensas", u"Mamas densas" DENSIDADE_ATIVADA),
    Edicao(&ConclusaoPreferidaMamasLipossubstituidas, Conclusoes, u"edtConclusaoPreferidaMamasLipossubstituídas", u"Mamas lipossubstituídas" DENSIDADE_ATIVADA),
    Paragrafos(&Ordem_dos_Paragrafos_Mamografia, Ordem, u"lbOrdemDosParagrafosMamografia"),
};
// clang-format on

QString padrao(const QString &variavel) {
    // Supplies the exam that the base class leaves out when it asks for the default of a setting.
    return Padrao_da_Configuracao_do_Exame(Exame_Mamografia(), variavel);
}
// Same exam as in padrao; both must name the one given to the base constructor, or the dialog
// would mix the settings of two exams.
bool ligada(const QString &variavel, const QString &texto) {
    return Configuracao_do_Exame_Ativa(Exame_Mamografia(), variavel, texto);
}

} // namespace

// The strings must follow the order the base class expects. The last one repeats the object name
// of the first field in Campos, so renaming that check box means changing it here and in the
// title's por as well.
TFormConfigMamografia::TFormConfigMamografia(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal)
    : TFormConfigDeExame(Exame_Mamografia(), {Grupos, Campos, padrao, ligada},
                         {QStringLiteral("FormConfigMamografia"), Titulo, Titulo,
                          QStringLiteral("btResetarConfiguracoes"), QStringLiteral("btGravarConfiguracoes"),
                          QStringLiteral("cbIncluirTitulo")},
                         servicos, janelaPrincipal) {}

TFormConfigMamografia::~TFormConfigMamografia() = default;

int TFormConfigMamografia::Executa(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal) {
    // Lives for this call alone: the result is taken from Executa_Modal before the dialog and its
    // controls are destroyed.
    TFormConfigMamografia dialogo(servicos, janelaPrincipal);
    return Executa_Modal(dialogo);
}
