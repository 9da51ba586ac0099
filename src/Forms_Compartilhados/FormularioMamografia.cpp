/*
 * Lays out the mammography findings form as constant data and hands it out through one function.
 * One table lists the containers: panels, groups and indented blocks. The other lists the
 * controls, each placed in a container by index and, where it reports something, tied to a field
 * of AchadosMamografia. A control that depends on another points to it by its name in por(), so a
 * renamed control must be renamed in each row that refers to it. Three small functions let the
 * user's settings choose how their check boxes come back at the reset.
 */
#include "Forms_Compartilhados/FormularioMamografia.h"

#include "Forms_Compartilhados/ConfiguracoesMamografia.h"
#include "Forms_Compartilhados/ListasDoFormularioMamas.h"
#include "Forms_Compartilhados/ListasDoFormularioMamografia.h"

namespace {

using A = AchadosMamografia;

// The measure fields' default: 1 cm (10 in millimetres).
constexpr double BaseDaMedida = 1.0;

// The containers, in the order of Recipientes below.
// clang-format off
enum : int {
    // Each enumerator is the index of its entry in Recipientes, so a name and its entry must hold
    // the same position: Pele is 5 and Recipientes[5] is the skin panel, Espessamento is 6 and
    // Recipientes[6] is the block indented at row 2 of that panel. A new container goes into both
    // lists at the same place. The static_assert after the table compares only the totals, so two
    // swapped entries would still compile and put controls in the wrong panel. Comparacao has to
    // stay last, because the assert takes it as the highest index: 36 + 1 = 37 entries. The enum
    // is unscoped so that the names convert to int where the rows use them.
    Motivo, Motivos, Tecnica, Incidencias, LaudoConjunto, Pele, Espessamento, Reparo, Padrao, Fibroglandular,
    Adiposa, Implantes, DetalhesDosImplantes, Cirurgias, Reconstrucao, Assimetria, DetalhesDaAssimetria,
    LinfonodoIntramamario, DetalhesDoLinfonodo, Axilas, Nodulos, Nodulo, DetalhesDoNodulo, MultiplosNodulos,
    DetalhesDosMultiplos, Calcificacoes, BIRADS, Reconvocacao, Recomendacoes, CorrelacaoComUS,
    DescricaoDaCorrelacao, Observacoes, Observacao1, Observacao2, Observacao3, Observacao4, Comparacao
};

// An entry gives the kind, the title, the name and, for a nested container, its place: parent
// index, row, then column and span. Nested blocks take rows the parent's own controls leave free:
// the skin panel has controls in rows 0, 1 and 3, and its blocks sit in rows 2 and 4. {Cirurgias,
// 1, 0, 2} is row 1 from column 0 across two columns, between mastectomy in row 0 and
// quadrantectomy in row 2. The final 2 on the nodule group makes two copies, which is why the
// multiple nodules group starts at row 2 of Nodulos. Moving a control to another row means
// checking these numbers too.
constexpr Recipiente Recipientes[] = {
    {TipoDeRecipiente::PainelDaEsquerda, u"Motivo do exame", u"GroupBox27"},
    {TipoDeRecipiente::Recuo, {}, {}, {Motivo, 1}},
    {TipoDeRecipiente::PainelDaEsquerda, u"Técnica", u"GroupBox9"},
    {TipoDeRecipiente::Recuo, {}, {}, {Tecnica, 1}},
    {TipoDeRecipiente::PainelDaEsquerda, u"Laudo conjunto?", u"AdvSmoothExpanderPanel4"},
    {TipoDeRecipiente::PainelDaEsquerda, u"Pele e subcutâneo", u"GroupBox11"},
    {TipoDeRecipiente::Recuo, {}, {}, {Pele, 2}},
    {TipoDeRecipiente::Recuo, {}, {}, {Pele, 4}},
    {TipoDeRecipiente::PainelDaEsquerda, u"Padrão de substituição", u"GroupBox6"},
    {TipoDeRecipiente::Recuo, {}, {}, {Padrao, 1}},
    {TipoDeRecipiente::Recuo, {}, {}, {Padrao, 3}},
    {TipoDeRecipiente::PainelDaEsquerda, u"Implantes", u"GroupBox8"},
    {TipoDeRecipiente::Recuo, {}, {}, {Implantes, 1}},
    {TipoDeRecipiente::PainelDaEsquerda, u"Cirurgias", u"GroupBox7"},
    {TipoDeRecipiente::Recuo, {}, {}, {Cirurgias, 1, 0, 2}},
    {TipoDeRecipiente::PainelDaEsquerda, u"Assimetria focal", u"GroupBox12"},
    {TipoDeRecipiente::Recuo, {}, {}, {Assimetria, 1}},
    {TipoDeRecipiente::PainelDaEsquerda, u"Linfonodo intramamário", u"gbLinfonodoIntraMamario"},
    {TipoDeRecipiente::Recuo, {}, {}, {LinfonodoIntramamario, 1}},
    {TipoDeRecipiente::PainelDaEsquerda, u"Axilas", u"GroupBox15"},
    {TipoDeRecipiente::PainelDaDireita, u"Nódulos", u"AdvSmoothExpanderPanel3"},
    {TipoDeRecipiente::Grupo, {}, u"gbNodulo%1", {Nodulos, 0}, 2},
    {TipoDeRecipiente::Recuo, {}, {}, {Nodulo, 1}},
    {TipoDeRecipiente::Grupo, {}, u"gbMultiplosNodulos", {Nodulos, 2}},
    {TipoDeRecipiente::Recuo, {}, {}, {MultiplosNodulos, 1}},
    {TipoDeRecipiente::PainelDaDireita, u"Calcificações", u"AdvSmoothExpanderPanel2"},
    {TipoDeRecipiente::PainelDaDireita, u"BI-RADS®", u"GroupBox25"},
    {TipoDeRecipiente::PainelDaDireita, u"Reconvocação?", u"GroupBox1"},
    {TipoDeRecipiente::PainelDaDireita, u"Recomendações", u"GroupBox20"},
    {TipoDeRecipiente::PainelDaDireita, u"Correlação Mamografia x Ultrassonografia", u"gbCorrelacaoMamografiaUltrassonografia"},
    {TipoDeRecipiente::Recuo, {}, {}, {CorrelacaoComUS, 8}},
    {TipoDeRecipiente::PainelDaDireita, u"Observações", u"AdvSmoothExpanderPanel1"},
    {TipoDeRecipiente::Recuo, {}, {}, {Observacoes, 1}},
    {TipoDeRecipiente::Recuo, {}, {}, {Observacoes, 3}},
    {TipoDeRecipiente::Recuo, {}, {}, {Observacoes, 5}},
    {TipoDeRecipiente::Recuo, {}, {}, {Observacoes, 7}},
    {TipoDeRecipiente::Comparacao, {}, {}},
};
// clang-format on
static_assert(std::size(Recipientes) == Comparacao + 1);

// What the settings decide.
bool descreveMotivo() {
    // The setting is phrased as a negative, so the test is inverted: only the exact text "true"
    // leaves the exam reason out. An empty value, "false" or even "True" differs from it and
    // yields true, which makes describing the reason the default. The result becomes the state of
    // chbMamografiaDescreverMotivoDoExame at the reset, and the age box and the reason boxes below
    // it are enabled by that one.
    return MamografiaNaoReferirMotivoDoExame != QLatin1String("true");
}
// Handed to reinicia() as a function, not as a computed value. The table is constexpr and can hold
// a function's address but not the result of reading a setting that is known only at run time. A
// setting changed while the program runs can therefore take effect at a later reset without
// touching the table. The same holds for the functions before and after this one.
bool descreveTecnica() {
    // Inverted like the exam reason: anything but the exact text "true" keeps the technique
    // described. The consequences go two levels down, since chbMamografiaDescreverTecnica enables
    // the view boxes and each additional view box in turn enables its own type list and side
    // label.
    return MamografiaNaoReferirTecnica != QLatin1String("true");
}
// Decides how the combined report box comes back at the reset. That box has no field in
// AchadosMamografia, its row passes {} instead, but the correlation buttons name it in their
// por(), so its state governs whether they can be used.
bool conjuga() {
    // Phrased as a positive, so the default is the opposite of the two functions above: only the
    // exact text "true" combines the reports, and an empty or different value leaves them
    // separate. Changing == to != here, to match the others, would turn combining on for everyone
    // who never set it.
    return ConjugarMamografiasComUltrassom == QLatin1String("true");
}

// Builds the breast side list that accompanies most sites, so that those rows share one set of
// choices and one starting side. It returns the row by value, and the caller goes on chaining
// em(), comEstado() and por() onto it. It must stay constexpr, as must all it calls, because its
// result initializes a constexpr table. Rows that need something else call ListaSemTeclado
// themselves: the mastectomy side starts at "esquerda", and the axillary lists use choices that
// include both sides.
constexpr ControleDeclarado<A> ladoDaMama(QStringView nome, Campo<A> campo) {
    // No reinicia() is given, so the reset brings back the same "direita" that the list starts
    // with. A change to this text changes the start and the reset of every row built here, and it
    // should remain one of the entries of Lados_da_Mama.
    return ListaSemTeclado(nome, Lados_da_Mama, u"direita", campo);
}
// A quadrant site starts with a blank after its text, as designed, and the
// reset leaves it away.
constexpr ControleDeclarado<A> quadrante(QStringView nome, Campo<A> campo) {
    // The starting text is repeated in the reinicia() call without its last blank, so an edit to
    // the wording has to be made in both. Not each quadrant box goes through here: the scar's site
    // keeps the blank at the reset, the focal asymmetry's site starts with no text, and the two
    // skin boxes use the wording "do quadrante" with lists of their own, so those rows are written
    // out in full. Switching one of them to this helper would change its starting text, its reset
    // or its choices.
    return Caixa(nome, Locais_em_Quadrantes_Mamas, u"no quadrante súpero-lateral da mama ", campo)
        .reinicia(u"no quadrante súpero-lateral da mama");
}

// Turns a field name into the accessor the row stores. It is a macro because the field has to be a
// template argument, a pointer to member, and a function could not accept a bare name. A
// misspelled field therefore fails to compile, whereas the control names in the rows are plain
// strings. Nothing here compares the two, so a row copied for a new control needs both its name
// and its field changed. Rows that fill no field, such as labels and the observation memos, have
// nothing to deduce the type from and spell out <A> instead.
#define ACHADO(membro) Campo_de<&A::membro>()
// Reaches a field in two steps, first the Nodulos member of the findings and then a member of
// NoduloMamografia, so one row serves both nodules. The qualification in &A::Nodulos matters,
// because a plain Nodulos in this file is the container index 20. The nodule's number is not part
// of the field: u"nudMamasNod%1cMamografia" goes with nudMamasNodcMamografia and stands for
// nudMamasNod1cMamografia and nudMamasNod2cMamografia. The names in por() carry %1 as well, so
// that each copy depends on its own nodule's check box and not on the other's.
#define DO_NODULO(membro) Campo_de<&A::Nodulos, &NoduloMamografia::membro>()

// One hint shared by the four observation check boxes. It sends the user to the phrase bank
// because the memo under each box is read-only and merely shows the phrase stored there, so
// without a phrase there is nothing to cite. The two adjacent literals are joined into one by the
// compiler, and the blank that ends the first keeps "menu" apart from the quoted menu path. The
// view owns no text, which is fine here since string literals last as long as the program.
constexpr QStringView DicaDaObservacao =
    u"Antes de ativar esta opção, defina uma frase correspondente no menu "
    u"\"Configurações > Modificar banco de frases\"";

// The rows, panel by panel, in reading order. Every control goes back to
// its start state at the reset unless its row says otherwise.
// clang-format off
constexpr ControleDeclarado<A> Controles[] = {
    // Exam reason.
    Opcao(u"chbMamografiaDescreverMotivoDoExame", u"Descrever Motivo do Exame", ACHADO(chbMamografiaDescreverMotivoDoExame)).em(Motivo, 0).comEstado(Negrito).reinicia(descreveMotivo),
    Rotulo<A>(u"Idade da paciente:", u"Label7").em(Motivos, 0, 0, 2).comEstado(Desligado).por(u"chbMamografiaDescreverMotivoDoExame"),
    Caixa(u"cbDescreverIdadeDaPaciente", Idades_da_Paciente_Mamografia, {}, ACHADO(cbDescreverIdadeDaPaciente)).em(Motivos, 0, 0, 2).comEstado(Desligado).por(u"chbMamografiaDescreverMotivoDoExame"),
    Opcao(u"chbMamografiaRotina", u"rotina", ACHADO(chbMamografiaRotina)).em(Motivos, 1, 0).comEstado(Marcado | Desligado).por(u"chbMamografiaDescreverMotivoDoExame"),
    Opcao(u"chbMamografiaHistFamiliarPositiva", u"história familiar positiva", ACHADO(chbMamografiaHistFamiliarPositiva)).em(Motivos, 1, 1).comEstado(Desligado).por(u"chbMamografiaDescreverMotivoDoExame"),
    Opcao(u"chbMamografiaControleDeNodulo", u"controle de nódulo", ACHADO(chbMamografiaControleDeNodulo)).em(Motivos, 2, 0).comEstado(Desligado).por(u"chbMamografiaDescreverMotivoDoExame"),
    Opcao(u"chbHistoriaPregressaDeTumorDeMama", u"história pregressa de tumor de mama", ACHADO(chbHistoriaPregressaDeTumorDeMama)).em(Motivos, 2, 1).comEstado(Desligado).por(u"chbMamografiaDescreverMotivoDoExame"),
    Opcao(u"chbMamografiaControleDeMicrocalcificacoes", u"controle de microcalcificações", ACHADO(chbMamografiaControleDeMicrocalcificacoes)).em(Motivos, 3, 0).comEstado(Desligado).por(u"chbMamografiaDescreverMotivoDoExame"),
    Opcao(u"chbControlePosBiopsia", u"controle pós-biópsia", ACHADO(chbControlePosBiopsia)).em(Motivos, 3, 1).comEstado(Desligado).por(u"chbMamografiaDescreverMotivoDoExame"),
    Opcao(u"chbMamografiaControleDeAssimetria", u"controle de assimetria focal", ACHADO(chbMamografiaControleDeAssimetria)).em(Motivos, 4, 0).comEstado(Desligado).por(u"chbMamografiaDescreverMotivoDoExame"),
    Opcao(u"chbControlePosRadioterapia", u"controle pós-radioterapia", ACHADO(chbControlePosRadioterapia)).em(Motivos, 4, 1).comEstado(Desligado).por(u"chbMamografiaDescreverMotivoDoExame"),
    Opcao(u"chbMamografiaPreOperatorio", u"pré-operatório", ACHADO(chbMamografiaPreOperatorio)).em(Motivos, 5, 0).comEstado(Desligado).por(u"chbMamografiaDescreverMotivoDoExame"),
    Opcao(u"chbComplementacaoDeExameExterno", u"complementação de exame externo", ACHADO(chbComplementacaoDeExameExterno)).em(Motivos, 5, 1).comEstado(Desligado).por(u"chbMamografiaDescreverMotivoDoExame"),

    // Technique; an additional view is described only while the technique is.
    Opcao(u"chbMamografiaDescreverTecnica", u"Descrever Técnica", ACHADO(chbMamografiaDescreverTecnica)).em(Tecnica, 0).comEstado(Negrito).reinicia(descreveTecnica),
    Opcao(u"chbMamasIncidenciasBasicas", u"só incidências básicas", ACHADO(chbMamasIncidenciasBasicas)).em(Incidencias, 0).comEstado(Marcado | Desligado).por(u"chbMamografiaDescreverTecnica"),
    Opcao(u"chbMamasIncidenciaAdicionalD", {}, ACHADO(chbMamasIncidenciaAdicionalD)).em(Incidencias, 1).comEstado(Desligado).por(u"chbMamografiaDescreverTecnica"),
    Caixa(u"cbMamasIncidenciaAdicionalDTipo", Incidencias_Adicionais_Mamografia, {}, ACHADO(cbMamasIncidenciaAdicionalDTipo)).em(Incidencias, 1).comEstado(Desligado).por(u"chbMamasIncidenciaAdicionalD"),
    Rotulo<A>(u"à DIREITA", u"Label12").em(Incidencias, 1).comEstado(Desligado).por(u"chbMamasIncidenciaAdicionalD"),
    Opcao(u"chbMamasIncidenciaAdicionalE", {}, ACHADO(chbMamasIncidenciaAdicionalE)).em(Incidencias, 2).comEstado(Desligado).por(u"chbMamografiaDescreverTecnica"),
    Caixa(u"cbMamasIncidenciaAdicionalETipo", Incidencias_Adicionais_Mamografia, {}, ACHADO(cbMamasIncidenciaAdicionalETipo)).em(Incidencias, 2).comEstado(Desligado).por(u"chbMamasIncidenciaAdicionalE"),
    Rotulo<A>(u"à ESQUERDA", u"Label13").em(Incidencias, 2).comEstado(Desligado).por(u"chbMamasIncidenciaAdicionalE"),
    Opcao(u"chbMamasManobraDeEklund", u"manobra de Eklund", ACHADO(chbMamasManobraDeEklund)).em(Incidencias, 3).comEstado(Desligado).por(u"chbMamografiaDescreverTecnica"),

    // Combined report.
    Opcao<A>(u"chbConjugarMamografiaEUltrassonografia", u"Conjugar mamografia com ultrassonografia de mamas", {}).em(LaudoConjunto, 0).reinicia(conjuga),

    // Skin and subcutaneous tissue.
    Opcao(u"chbMamografiaPeleNormal", u"aspecto normal", ACHADO(chbMamografiaPeleNormal)).em(Pele, 0).comEstado(Marcado),
    Opcao(u"chbMamografiaEspessamentoCutaneo", u"espessamento cutâneo", ACHADO(chbMamografiaEspessamentoCutaneo)).em(Pele, 1),
    Rotulo<A>(u"na projeção", u"Label46").em(Espessamento, 0).comEstado(Desligado).por(u"chbMamografiaEspessamentoCutaneo"),
    Caixa(u"cbMamasEspessamentoCutaneoLocal", Locais_do_Espessamento_Cutaneo, u"do quadrante súpero-lateral da mama ", ACHADO(cbMamasEspessamentoCutaneoLocal)).em(Espessamento, 0).comEstado(Desligado).por(u"chbMamografiaEspessamentoCutaneo").reinicia(u"do quadrante súpero-lateral da mama"),
    ladoDaMama(u"cbMamasEspessamentoCutaneoLado", ACHADO(cbMamasEspessamentoCutaneoLado)).em(Espessamento, 0).comEstado(Desligado).por(u"chbMamografiaEspessamentoCutaneo"),
    Opcao(u"chbMamografiaReparoCutaneo", u"reparo radiopaco em ", ACHADO(chbMamografiaReparoCutaneo)).em(Pele, 3),
    Caixa(u"cbMamasReparoCutaneoTipo", Tipos_de_Reparo_Cutaneo, {}, ACHADO(cbMamasReparoCutaneoTipo)).em(Pele, 3).comEstado(Desligado).por(u"chbMamografiaReparoCutaneo"),
    Rotulo<A>(u"na projeção", u"Label19").em(Reparo, 0).comEstado(Desligado).por(u"chbMamografiaReparoCutaneo"),
    Caixa(u"cbMamasReparoCutaneoLocal", Locais_do_Reparo_Cutaneo, u"do quadrante súpero-lateral da mama ", ACHADO(cbMamasReparoCutaneoLocal)).em(Reparo, 0).comEstado(Desligado).por(u"chbMamografiaReparoCutaneo").reinicia(u"do quadrante súpero-lateral da mama"),
    ladoDaMama(u"cbMamasReparoCutaneoLado", ACHADO(cbMamasReparoCutaneoLado)).em(Reparo, 0).comEstado(Desligado).por(u"chbMamografiaReparoCutaneo"),

    // Parenchymal pattern: each button enables its own details.
    Escolha(u"rbMamasPredominioFibroglandularMamografia", u"predomínio fibroglandular", ACHADO(rbMamasPredominioFibroglandularMamografia)).em(Padrao, 0).comEstado(Marcado),
    Opcao(u"chbMamografiaPredominioFibroglandularPadraoHeterogeneo", u"de padrão denso e heterogêneo", ACHADO(chbMamografiaPredominioFibroglandularPadraoHeterogeneo)).em(Fibroglandular, 0).por(u"rbMamasPredominioFibroglandularMamografia"),
    Opcao(u"chbMamasPredominioFibroglandularCitarLimitacao", u"citar limitação na detecção de lesões", ACHADO(chbMamasPredominioFibroglandularCitarLimitacao)).em(Fibroglandular, 1).por(u"rbMamasPredominioFibroglandularMamografia"),
    Escolha(u"rbMamasSubstituicaoAdiposa", u"substituição adiposa", ACHADO(rbMamasSubstituicaoAdiposa)).em(Padrao, 2),
    Caixa(u"cbMamasSubstituicaoAdiposaTipo", Tipos_de_Substituicao_Adiposa, {}, ACHADO(cbMamasSubstituicaoAdiposaTipo)).em(Padrao, 2).comEstado(Desligado).por(u"rbMamasSubstituicaoAdiposa"),
    Opcao(u"chbMamasSubstituicaoAdiposaCitarAreasHabituais", u"citar áreas de parênquima remanescente", ACHADO(chbMamasSubstituicaoAdiposaCitarAreasHabituais)).em(Adiposa, 0).comEstado(Desligado).por(u"rbMamasSubstituicaoAdiposa"),
    // The remaining parenchyma's site and side read as one phrase.
    Caixa(u"cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLocal", Locais_do_Parenquima_Remanescente, {}, ACHADO(cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLocal)).em(Adiposa, 1).comEstado(Desligado).por(u"chbMamasSubstituicaoAdiposaCitarAreasHabituais"),
    ListaSemTeclado(u"cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado", Lados_do_Parenquima_Remanescente, {}, ACHADO(cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado)).em(Adiposa, 1).comEstado(Desligado).por(u"chbMamasSubstituicaoAdiposaCitarAreasHabituais"),
    Opcao(u"chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo", u"com padrão heterogêneo", ACHADO(chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo)).em(Adiposa, 2).comEstado(Desligado).por(u"chbMamasSubstituicaoAdiposaCitarAreasHabituais"),
    Opcao(u"chbMamasPredominioAdiposoCitarLimitacao", u"citar limitação na detecção de lesões", ACHADO(chbMamasPredominioAdiposoCitarLimitacao)).habilitadoEm(ACHADO(chbMamasPredominioAdiposoCitarLimitacaoHabilitado)).em(Adiposa, 3).comEstado(Desligado).por(u"chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo"),

    // Implants.
    Opcao(u"chbMamasImplantesNormaisMamografia", u"implantes", ACHADO(chbMamasImplantesNormaisMamografia)).em(Implantes, 0),
    Caixa(u"chbMamasImplantesNormaisPosicao", Posicoes_de_Implante_Mamografia, {}, ACHADO(chbMamasImplantesNormaisPosicao)).em(DetalhesDosImplantes, 0).comEstado(Desligado).por(u"chbMamasImplantesNormaisMamografia"),
    Caixa(u"chbMamasImplantesNormaisContornos", Contornos_de_Implante_Mamografia, {}, ACHADO(chbMamasImplantesNormaisContornos)).em(DetalhesDosImplantes, 0).comEstado(Desligado).por(u"chbMamasImplantesNormaisMamografia"),
    Opcao(u"chbMamasImplantesRoturaExtracapsularMamografia", u"silicone extracapsular", ACHADO(chbMamasImplantesRoturaExtracapsularMamografia)).em(DetalhesDosImplantes, 1).comEstado(Desligado).por(u"chbMamasImplantesNormaisMamografia"),
    ListaSemTeclado(u"cbMamasImplantesRoturaExtracapsularLado", Lados_do_Implante, {}, ACHADO(cbMamasImplantesRoturaExtracapsularLado)).em(DetalhesDosImplantes, 1).comEstado(Desligado).por(u"chbMamasImplantesRoturaExtracapsularMamografia"),

    // Surgeries.
    Opcao(u"chbMamasMastectomiaMamografia", u"mastectomia", ACHADO(chbMamasMastectomiaMamografia)).em(Cirurgias, 0, 0),
    ListaSemTeclado(u"cbMamasMastectomiaLadoMamografia", Lados_da_Mama, u"esquerda", ACHADO(cbMamasMastectomiaLadoMamografia)).em(Cirurgias, 0, 1).comEstado(Desligado).por(u"chbMamasMastectomiaMamografia"),
    Opcao(u"chbMamasMastectomiaReconstrucao", u"reconstrução com", ACHADO(chbMamasMastectomiaReconstrucao)).em(Reconstrucao, 0).comEstado(Desligado).por(u"chbMamasMastectomiaMamografia"),
    Caixa(u"cbMamasMastectomiaReconstrucaoTipo", Tipos_de_Reconstrucao_Mamaria, {}, ACHADO(cbMamasMastectomiaReconstrucaoTipo)).em(Reconstrucao, 0).comEstado(Desligado).por(u"chbMamasMastectomiaMamografia"),
    Opcao(u"chbMamasQuadrantectomiaMamografia", u"quadrantectomia", ACHADO(chbMamasQuadrantectomiaMamografia)).em(Cirurgias, 2, 0),
    ladoDaMama(u"cbMamasQuadrantectomiaLadoMamografia", ACHADO(cbMamasQuadrantectomiaLadoMamografia)).em(Cirurgias, 2, 1).comEstado(Desligado).por(u"chbMamasQuadrantectomiaMamografia"),
    Opcao(u"chbMamasCicatriz", u"cicatriz", ACHADO(chbMamasCicatriz)).em(Cirurgias, 3, 0),
    // The scar's site keeps its trailing blank through the reset.
    Caixa(u"cbMamografiaCicatrizLocal", Locais_em_Quadrantes_Mamas, u"no quadrante súpero-lateral da mama ", ACHADO(cbMamografiaCicatrizLocal)).em(Cirurgias, 3, 1).comEstado(Desligado).por(u"chbMamasCicatriz"),
    ladoDaMama(u"cbMamografiaCicatrizLado", ACHADO(cbMamografiaCicatrizLado)).em(Cirurgias, 3, 1).comEstado(Desligado).por(u"chbMamasCicatriz"),
    Opcao(u"chbMamasMamoplastia", u"mamoplastia", ACHADO(chbMamasMamoplastia)).em(Cirurgias, 4, 0),

    // Focal asymmetry.
    Opcao(u"chbMamasAssimetriaFocal", {}, ACHADO(chbMamasAssimetriaFocal)).em(Assimetria, 0),
    Caixa(u"cbMamasAssimetriaFocalDistorcao", Distorcoes_da_Assimetria_Focal, {}, ACHADO(cbMamasAssimetriaFocalDistorcao)).em(Assimetria, 0).comEstado(Desligado).por(u"chbMamasAssimetriaFocal"),
    Caixa(u"cbMamasAssimetriaFocalLocal", Locais_em_Quadrantes_Mamas, {}, ACHADO(cbMamasAssimetriaFocalLocal)).em(DetalhesDaAssimetria, 0).comEstado(Desligado).por(u"chbMamasAssimetriaFocal"),
    ladoDaMama(u"cbMamasAssimetriaFocalLado", ACHADO(cbMamasAssimetriaFocalLado)).em(DetalhesDaAssimetria, 0).comEstado(Desligado).por(u"chbMamasAssimetriaFocal"),
    Opcao(u"chbMamasAssimetriaFocalTecidoFibroglandular", u"sugestiva de tecido fibroglandular", ACHADO(chbMamasAssimetriaFocalTecidoFibroglandular)).em(DetalhesDaAssimetria, 1).comEstado(Desligado).por(u"chbMamasAssimetriaFocal"),
    Opcao(u"chbMamasAssimetriaFocalCorrespondendoUSG", u"correspondendo ao achado ultrassonográfico", ACHADO(chbMamasAssimetriaFocalCorrespondendoUSG)).em(DetalhesDaAssimetria, 2).comEstado(Desligado).por(u"chbMamasAssimetriaFocal"),
    Opcao(u"chbMamasAssimetriaPersisteACompressao", u"persiste à compressão localizada", ACHADO(chbMamasAssimetriaPersisteACompressao)).em(DetalhesDaAssimetria, 3).comEstado(Desligado).por(u"chbMamasAssimetriaFocal"),

    // Intramammary lymph node.
    Opcao(u"chbMamografiaLinfonodoIntramamario", u"Descrever Linfonodo Intramamário", ACHADO(chbMamografiaLinfonodoIntramamario)).em(LinfonodoIntramamario, 0),
    Rotulo<A>(u"Mede:", u"Label45").em(DetalhesDoLinfonodo, 0).comEstado(Desligado).por(u"chbMamografiaLinfonodoIntramamario"),
    Medida(u"nudMamografiaLinfonodoIM", BaseDaMedida, ACHADO(nudMamografiaLinfonodoIM)).em(DetalhesDoLinfonodo, 0).comEstado(Desligado).por(u"chbMamografiaLinfonodoIntramamario"),
    Rotulo<A>({}, u"Label44").em(DetalhesDoLinfonodo, 0).comEstado(Desligado | DaUnidade).por(u"chbMamografiaLinfonodoIntramamario"),
    quadrante(u"cbMamografiaLinfonodoIMLocal", ACHADO(cbMamografiaLinfonodoIMLocal)).em(DetalhesDoLinfonodo, 1).comEstado(Desligado).por(u"chbMamografiaLinfonodoIntramamario"),
    ladoDaMama(u"cbMamografiaLinfonodoIMLado", ACHADO(cbMamografiaLinfonodoIMLado)).em(DetalhesDoLinfonodo, 1).comEstado(Desligado).por(u"chbMamografiaLinfonodoIntramamario"),

    // Axillae.
    Opcao(u"chbMamografiaAxilasLivres", u"prolongamentos axilares livres", ACHADO(chbMamografiaAxilasLivres)).em(Axilas, 0, 0, 2),
    Opcao(u"chbMamografiaLinfonodosNormais", u"linfonodos habituais", ACHADO(chbMamografiaLinfonodosNormais)).em(Axilas, 1, 0).comEstado(Marcado),
    ListaSemTeclado(u"cbMamografiaLinfonodosHabituaisLado", Lados_com_Bilaterais_Mamografia, u"bilaterais", ACHADO(cbMamografiaLinfonodosHabituaisLado)).em(Axilas, 1, 1).por(u"chbMamografiaLinfonodosNormais"),
    Opcao(u"chbMamografiaLinfonodomegalias", u"linfonodomegalias", ACHADO(chbMamografiaLinfonodomegalias)).em(Axilas, 2, 0),
    ListaSemTeclado(u"cbMamasLinfonodomegaliasLado", Lados_com_Bilaterais_Mamografia, u"à direita", ACHADO(cbMamasLinfonodomegaliasLado)).em(Axilas, 2, 1).comEstado(Desligado).por(u"chbMamografiaLinfonodomegalias"),

    // Nodules 1 and 2.
    Opcao(u"chbMamasDescreverNodulo%1Mamografia", u"Descrever Nódulo %1", DO_NODULO(chbMamasDescreverNoduloMamografia)).em(Nodulo, 0).comEstado(Negrito),
    Caixa(u"cbMamasNod%1Densidade", Densidades_de_Nodulo_Mamografia, u"isodenso", DO_NODULO(cbMamasNodDensidade)).em(DetalhesDoNodulo, 0).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1Mamografia"),
    Caixa(u"cbMamasNod%1ContornosMamografia", Formas_de_Nodulo_Mamografia, {}, DO_NODULO(cbMamasNodContornosMamografia)).em(DetalhesDoNodulo, 0).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1Mamografia"),
    Caixa(u"cbMamasNod%1Margens", Margens_de_Nodulo_Mamografia, {}, DO_NODULO(cbMamasNodMargens)).em(DetalhesDoNodulo, 0).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1Mamografia"),
    quadrante(u"cbMamasNod%1LocalMamografia", DO_NODULO(cbMamasNodLocalMamografia)).em(DetalhesDoNodulo, 1).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1Mamografia"),
    ladoDaMama(u"cbMamasNod%1LadoMamografia", DO_NODULO(cbMamasNodLadoMamografia)).em(DetalhesDoNodulo, 1).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1Mamografia"),
    Opcao(u"chbNod%1cCitarMedida", u"citar medida:", DO_NODULO(chbNodcCitarMedida)).em(DetalhesDoNodulo, 2).comEstado(Marcado | Desligado).por(u"chbMamasDescreverNodulo%1Mamografia"),
    Medida(u"nudMamasNod%1cMamografia", BaseDaMedida, DO_NODULO(nudMamasNodcMamografia)).em(DetalhesDoNodulo, 2).comEstado(Desligado).por(u"chbNod%1cCitarMedida"),
    Rotulo<A>({}, u"Label6|Label1").em(DetalhesDoNodulo, 2).comEstado(Desligado | DaUnidade).por(u"chbNod%1cCitarMedida"),
    // Cleared by the reset too: kept, a previous patient's calcifications
    // would come back with the next nodule described.
    Opcao(u"chbMamasNod%1Calcificacoes", u"com calcificações", DO_NODULO(chbMamasNodCalcificacoes)).em(DetalhesDoNodulo, 3).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1Mamografia"),
    Caixa(u"cbMamasNod%1CalcificacoesTipo", Tipos_de_Calcificacao_Mamografia, {}, DO_NODULO(cbMamasNodCalcificacoesTipo)).em(DetalhesDoNodulo, 3).comEstado(Desligado).por(u"chbMamasNod%1Calcificacoes"),

    // Multiple nodules.
    Opcao(u"chbMamasDescreverMultiplosNodulosMamografia", u"Descrever Múltiplos Nódulos", ACHADO(chbMamasDescreverMultiplosNodulosMamografia)).em(MultiplosNodulos, 0).comEstado(Negrito),
    Caixa(u"cbMamasMultiplosNodsDensidade", Densidades_de_Nodulos_Mamografia, u"isodensos", ACHADO(cbMamasMultiplosNodsDensidade)).em(DetalhesDosMultiplos, 0).comEstado(Desligado).por(u"chbMamasDescreverMultiplosNodulosMamografia"),
    Caixa(u"cbMamasMultiplosNodsContornosMamografia", Formas_de_Nodulos_Mamografia, {}, ACHADO(cbMamasMultiplosNodsContornosMamografia)).em(DetalhesDosMultiplos, 0).comEstado(Desligado).por(u"chbMamasDescreverMultiplosNodulosMamografia"),
    Caixa(u"cbMamasMultiplosNodsMargens", Margens_de_Nodulo_Mamografia, {}, ACHADO(cbMamasMultiplosNodsMargens)).em(DetalhesDosMultiplos, 0).comEstado(Desligado).por(u"chbMamasDescreverMultiplosNodulosMamografia"),
    Rotulo<A>(u"Medindo até ", u"Label5").em(DetalhesDosMultiplos, 1).comEstado(Desligado).por(u"chbMamasDescreverMultiplosNodulosMamografia"),
    Medida(u"nudMamasMultiplosNods1Mamografia", BaseDaMedida, ACHADO(nudMamasMultiplosNods1Mamografia)).em(DetalhesDosMultiplos, 1).comEstado(Desligado).por(u"chbMamasDescreverMultiplosNodulosMamografia"),
    Rotulo<A>(u" à direita e até", u"Label3").em(DetalhesDosMultiplos, 1).comEstado(Desligado | DaUnidade).por(u"chbMamasDescreverMultiplosNodulosMamografia"),
    Medida(u"nudMamasMultiplosNods2Mamografia", BaseDaMedida, ACHADO(nudMamasMultiplosNods2Mamografia)).em(DetalhesDosMultiplos, 2).comEstado(Desligado).por(u"chbMamasDescreverMultiplosNodulosMamografia"),
    Rotulo<A>(u" à esquerda", u"Label4").em(DetalhesDosMultiplos, 2).comEstado(Desligado | DaUnidade).por(u"chbMamasDescreverMultiplosNodulosMamografia"),
    Opcao(u"chbMamasMultiplosNodsCalcificacoes", u"com calcificações", ACHADO(chbMamasMultiplosNodsCalcificacoes)).em(DetalhesDosMultiplos, 3).comEstado(Desligado).por(u"chbMamasDescreverMultiplosNodulosMamografia"),
    Caixa(u"cbMamasMultiplosNodsCalcificacoesTipo", Tipos_de_Calcificacao_Mamografia, {}, ACHADO(cbMamasMultiplosNodsCalcificacoesTipo)).em(DetalhesDosMultiplos, 3).comEstado(Desligado).por(u"chbMamasMultiplosNodsCalcificacoes"),

    // Calcifications, each kind under its heading in one grid, so the sites
    // line up.
    Rotulo<A>(u"Calcificações tipicamente benignas").em(Calcificacoes, 0, 0, 2).comEstado(Negrito),
    Opcao(u"chbMamasCalcificacoesGrosseiras", u"grosseiras esparsas", ACHADO(chbMamasCalcificacoesGrosseiras)).em(Calcificacoes, 1, 0, 2),
    Opcao(u"chbMamasCalcificacoesVasculares", u"vasculares", ACHADO(chbMamasCalcificacoesVasculares)).em(Calcificacoes, 2, 0, 2),
    Opcao(u"chbMamasCalcificacaoIsoladaBenigna", u"grosseira isolada", ACHADO(chbMamasCalcificacaoIsoladaBenigna)).em(Calcificacoes, 3, 0),
    quadrante(u"cbMamasCalcificacaoIsoladaBenignaLocal", ACHADO(cbMamasCalcificacaoIsoladaBenignaLocal)).em(Calcificacoes, 3, 1).comEstado(Desligado).por(u"chbMamasCalcificacaoIsoladaBenigna"),
    ladoDaMama(u"cbMamasCalcificacaoIsoladaBenignaLado", ACHADO(cbMamasCalcificacaoIsoladaBenignaLado)).em(Calcificacoes, 3, 1).comEstado(Desligado).por(u"chbMamasCalcificacaoIsoladaBenigna"),
    Opcao(u"chbMamasCalcificacoesPuntiformesEsparsas", u"puntiformes esparsas", ACHADO(chbMamasCalcificacoesPuntiformesEsparsas)).em(Calcificacoes, 4, 0, 2),
    Opcao(u"chbMamasCalcificacoesLeiteDeCalcio", u"intracísticas (\"leite de cálcio\")", ACHADO(chbMamasCalcificacoesLeiteDeCalcio)).em(Calcificacoes, 5, 0, 2),
    ListaSemTeclado(u"cbMamografiaCalcificacoesLeiteDeCalcioLado", Lados_com_Bilaterais_Mamografia, u"bilaterais", ACHADO(cbMamografiaCalcificacoesLeiteDeCalcioLado)).em(Calcificacoes, 5, 0, 2),
    Rotulo<A>(u"Microcalcificações agrupadas").em(Calcificacoes, 6, 0, 2).comEstado(Negrito),
    Opcao(u"chbMamasCalcificacoesRegulares", u"agrupadas regulares", ACHADO(chbMamasCalcificacoesRegulares)).em(Calcificacoes, 7, 0),
    quadrante(u"cbMamasCalcificacoesRegularesLocal", ACHADO(cbMamasCalcificacoesRegularesLocal)).em(Calcificacoes, 7, 1).comEstado(Desligado).por(u"chbMamasCalcificacoesRegulares"),
    ladoDaMama(u"cbMamasCalcificacoesRegularesLado", ACHADO(cbMamasCalcificacoesRegularesLado)).em(Calcificacoes, 7, 1).comEstado(Desligado).por(u"chbMamasCalcificacoesRegulares"),
    Opcao(u"chbMamasCalcificacoesIrregulares", u"agrupadas irregulares", ACHADO(chbMamasCalcificacoesIrregulares)).em(Calcificacoes, 8, 0),
    quadrante(u"cbMamasCalcificacoesIrregularesLocal", ACHADO(cbMamasCalcificacoesIrregularesLocal)).em(Calcificacoes, 8, 1).comEstado(Desligado).por(u"chbMamasCalcificacoesIrregulares"),
    ladoDaMama(u"cbMamasCalcificacoesIrregularesLado", ACHADO(cbMamasCalcificacoesIrregularesLado)).em(Calcificacoes, 8, 1).comEstado(Desligado).por(u"chbMamasCalcificacoesIrregulares"),
    Opcao(u"chbMamasCalcificacoesPleomorficas", u"agrup. pleomórficas", ACHADO(chbMamasCalcificacoesPleomorficas)).em(Calcificacoes, 9, 0),
    quadrante(u"cbMamasCalcificacoesPleomorficasLocal", ACHADO(cbMamasCalcificacoesPleomorficasLocal)).em(Calcificacoes, 9, 1).comEstado(Desligado).por(u"chbMamasCalcificacoesPleomorficas"),
    ladoDaMama(u"cbMamasCalcificacoesPleomorficasLado", ACHADO(cbMamasCalcificacoesPleomorficasLado)).em(Calcificacoes, 9, 1).comEstado(Desligado).por(u"chbMamasCalcificacoesPleomorficas"),

    // BI-RADS category and recall.
    Caixa(u"cbUSMamasBIRADSMamografia", Categorias_BIRADS, u"não citar", ACHADO(cbUSMamasBIRADSMamografia)).em(BIRADS, 0),
    Opcao(u"chbMamasReconvocacao", u"Sim", ACHADO(chbMamasReconvocacao)).em(Reconvocacao, 0),

    // Recommendations.
    Opcao(u"chbMamasSugestaoNenhuma", u"nenhuma", ACHADO(chbMamasSugestaoNenhuma)).em(Recomendacoes, 0, 0, 2).comEstado(Marcado),
    Opcao(u"chbMamasSugestaoRotina", u"controle de rotina", ACHADO(chbMamasSugestaoRotina)).em(Recomendacoes, 1, 0).regra(Recomendacao | ControleDeSeguimento),
    Opcao(u"chbMamasSugestaoComparacao", u"comparação com exames anteriores", ACHADO(chbMamasSugestaoComparacao)).em(Recomendacoes, 1, 1).regra(Recomendacao),
    Opcao(u"chbMamasSugestaoUmAno", u"controle em 1 ano", ACHADO(chbMamasSugestaoUmAno)).em(Recomendacoes, 2, 0).regra(Recomendacao | ControleDeSeguimento),
    Opcao(u"chbProsseguimentoDaInvestigacao", u"prosseguimento da investigação diagnóstica", ACHADO(chbProsseguimentoDaInvestigacao)).em(Recomendacoes, 2, 1).regra(Recomendacao),
    Opcao(u"chbMamasSugestaoSeisMeses", u"controle em 6 meses", ACHADO(chbMamasSugestaoSeisMeses)).em(Recomendacoes, 3, 0).regra(Recomendacao | ControleDeSeguimento),
    Opcao(u"chbRecomendadaAcaoApropriada", u"recomenda-se ação apropriada", ACHADO(chbRecomendadaAcaoApropriada)).em(Recomendacoes, 3, 1).regra(Recomendacao),
    Opcao(u"chbMamasSugestaoCitologico", u"estudo citológico (punção aspirativa)", ACHADO(chbMamasSugestaoCitologico)).em(Recomendacoes, 4, 0).regra(Recomendacao | EstudoDaLesao),
    Opcao(u"chbMamasSugestaoLocalizacao", u"localização pré-operatória", ACHADO(chbMamasSugestaoLocalizacao)).em(Recomendacoes, 4, 1).regra(Recomendacao),
    Opcao(u"chbMamasSugestaoAnatomopatologico", u"estudo anatomopatológico", ACHADO(chbMamasSugestaoAnatomopatologico)).em(Recomendacoes, 5, 0).regra(Recomendacao | EstudoDaLesao),
    Opcao(u"chbMamasSugestaoUSG", u"complementação com Ultrassonografia de mama", ACHADO(chbMamasSugestaoUSG)).em(Recomendacoes, 6, 0, 2).regra(Recomendacao),
    Opcao(u"chbMamasSugestaoRM", u"complementação com Ressonância magnética de mama", ACHADO(chbMamasSugestaoRM)).em(Recomendacoes, 7, 0, 2).regra(Recomendacao),
    Opcao(u"chbMamasSugestaoComplementacao", u"necessária complementação com", ACHADO(chbMamasSugestaoComplementacao)).em(Recomendacoes, 8, 0, 2).regra(Recomendacao),
    Caixa(u"cbMamasSugestaoComplementacao", Complementacoes_Sugeridas_Mamografia, {}, ACHADO(cbMamasSugestaoComplementacao)).em(Recomendacoes, 8, 0, 2),

    // Correlation with the ultrasound, enabled by the combined report (the
    // buttons keep their designed state until it is first switched).
    Escolha(u"rbCorrelacaoNaoCorrelacionar", u"não correlacionar", ACHADO(rbCorrelacaoNaoCorrelacionar)).em(CorrelacaoComUS, 0).comEstado(Marcado).por(u"chbConjugarMamografiaEUltrassonografia").regra(Correlacao),
    Escolha(u"rbCorrelacaoAchados_da_mamografia_nao_tem_correlacao_ultrassonografica", u"os achados da mamografia não tem correlação ultrassonográfica", ACHADO(rbCorrelacaoAchados_da_mamografia_nao_tem_correlacao_ultrassonografica)).em(CorrelacaoComUS, 1).por(u"chbConjugarMamografiaEUltrassonografia").regra(Correlacao),
    Escolha(u"rbCorrelacaoAchados_da_ultrassonografia_nao_tem_correlacao_mamografica", u"os achados da ultrassonografia não tem correlação mamográfica", ACHADO(rbCorrelacaoAchados_da_ultrassonografia_nao_tem_correlacao_mamografica)).em(CorrelacaoComUS, 2).por(u"chbConjugarMamografiaEUltrassonografia").regra(Correlacao),
    Escolha(u"rbCorrelacaoNodulo_da_mamografia_corresponde_ao_nodulo_do_us", u"o nódulo detectado na mamografia corresponde ao nódulo demonstrado no US", ACHADO(rbCorrelacaoNodulo_da_mamografia_corresponde_ao_nodulo_do_us)).em(CorrelacaoComUS, 3).por(u"chbConjugarMamografiaEUltrassonografia").regra(Correlacao),
    Escolha(u"rbCorrelacaoNodulo_da_ultrassonografia_nao_tem_correlacao_mamografica", u"o nódulo detectado no US não tem correlação mamográfica", ACHADO(rbCorrelacaoNodulo_da_ultrassonografia_nao_tem_correlacao_mamografica)).em(CorrelacaoComUS, 4).por(u"chbConjugarMamografiaEUltrassonografia").regra(Correlacao),
    Escolha(u"rbCorrelacaoNodulos_da_mamografia_correspondem_aos_nodulos_do_us", u"os nódulos detectados na mamografia correspondem aos nódulos demonstrados no US", ACHADO(rbCorrelacaoNodulos_da_mamografia_correspondem_aos_nodulos_do_us)).em(CorrelacaoComUS, 5).por(u"chbConjugarMamografiaEUltrassonografia").regra(Correlacao),
    Escolha(u"rbCorrelacaoNodulos_da_ultrassonografia_nao_tem_correlacao_mamografica", u"os nódulos detectados no US não tem correlação mamográfica", ACHADO(rbCorrelacaoNodulos_da_ultrassonografia_nao_tem_correlacao_mamografica)).em(CorrelacaoComUS, 6).por(u"chbConjugarMamografiaEUltrassonografia").regra(Correlacao),
    Escolha(u"rbCorrelacaoCom_ultrassonografia_demonstra", u"a correlação com a ultrassonografia demonstra:", ACHADO(rbCorrelacaoCom_ultrassonografia_demonstra)).em(CorrelacaoComUS, 7).por(u"chbConjugarMamografiaEUltrassonografia").regra(Correlacao),
    Memo(TipoDeControle::Memo, u"memoCorrelacaoCom_mamografia_demonstra", 3, {}, ACHADO(memoCorrelacaoCom_mamografia_demonstra)).em(DescricaoDaCorrelacao, 0).comEstado(Desligado).por(u"rbCorrelacaoCom_ultrassonografia_demonstra"),

    // Custom observations: the memos only show the phrase bank's texts,
    // which is what the report writes (what is typed would reach no report).
    Opcao(u"chbMamografiaCitarObs1", u"citar observação personalizada 1", ACHADO(chbMamografiaCitarObs1)).em(Observacoes, 0).comDica(DicaDaObservacao),
    Memo<A>(TipoDeControle::Leitura, u"mmObsPersonalizada1", 2, {}, {}).em(Observacao1, 0).comEstado(Desligado).por(u"chbMamografiaCitarObs1").regra(ObservacaoPersonalizada),
    Opcao(u"chbMamografiaCitarObs2", u"citar observação personalizada 2", ACHADO(chbMamografiaCitarObs2)).em(Observacoes, 2).comDica(DicaDaObservacao),
    Memo<A>(TipoDeControle::Leitura, u"mmObsPersonalizada2", 2, {}, {}).em(Observacao2, 0).comEstado(Desligado).por(u"chbMamografiaCitarObs2").regra(ObservacaoPersonalizada),
    Opcao(u"chbMamografiaCitarObs3", u"citar observação personalizada 3", ACHADO(chbMamografiaCitarObs3)).em(Observacoes, 4).comDica(DicaDaObservacao),
    Memo<A>(TipoDeControle::Leitura, u"mmObsPersonalizada3", 2, {}, {}).em(Observacao3, 0).comEstado(Desligado).por(u"chbMamografiaCitarObs3").regra(ObservacaoPersonalizada),
    Opcao(u"chbMamografiaCitarObs4", u"citar observação personalizada 4", ACHADO(chbMamografiaCitarObs4)).em(Observacoes, 6).comDica(DicaDaObservacao),
    Memo<A>(TipoDeControle::Leitura, u"mmObsPersonalizada4", 2, {}, {}).em(Observacao4, 0).comEstado(Desligado).por(u"chbMamografiaCitarObs4").regra(ObservacaoPersonalizada),

    // Comparison with a previous exam (the boxes' exclusions are a rule of
    // the form).
    Opcao(u"chbMamasPrimeiroExame", u"primeiro exame da paciente", ACHADO(chbMamasPrimeiroExame)).em(Comparacao, 0, 0, 3),
    Opcao(u"chbMamasExAnteriorNaoDisponivel", u"exame anterior não disponível para comparação", ACHADO(chbMamasExAnteriorNaoDisponivel)).em(Comparacao, 1, 0, 3),
    Opcao(u"chbMamasComparacaoPrejudicada", u"comparação prejudicada por diferenças técnicas", ACHADO(chbMamasComparacaoPrejudicada)).em(Comparacao, 2, 0, 3),
    Opcao(u"chbMamasComparacaoSemDocumentacao", u"exame anterior de", ACHADO(chbMamasComparacaoSemDocumentacao)).em(Comparacao, 3, 0),
    Data(u"dtpMamasComparacaoSemDocumentacaoData", ACHADO(dtpMamasComparacaoSemDocumentacaoData)).em(Comparacao, 3, 1).comEstado(Desligado).por(u"chbMamasComparacaoSemDocumentacao"),
    Rotulo<A>(u"sem imagens").em(Comparacao, 3, 2),
    Opcao(u"chbMamasComparacaoDocumentacaoIncompleta", u"exame anterior de", ACHADO(chbMamasComparacaoDocumentacaoIncompleta)).em(Comparacao, 4, 0),
    Data(u"dtpMamasDocumentacaoIncompletaData", ACHADO(dtpMamasDocumentacaoIncompletaData)).em(Comparacao, 4, 1).comEstado(Desligado).por(u"chbMamasComparacaoDocumentacaoIncompleta"),
    Rotulo<A>(u"com imagens faltando").em(Comparacao, 4, 2),
    Opcao(u"chbMamasSemModificacoes", u"sem modificações em relação ao exame de ", ACHADO(chbMamasSemModificacoes)).em(Comparacao, 5, 0),
    Data(u"dtpMamasSemModificacoesData", ACHADO(dtpMamasSemModificacoesData)).em(Comparacao, 5, 1).comEstado(Desligado).por(u"chbMamasSemModificacoes"),
    Opcao(u"chbMamasSemModificacoesDifTecnicas", u"sem modificações em relação ao exame de ", ACHADO(chbMamasSemModificacoesDifTecnicas)).em(Comparacao, 6, 0),
    Data(u"dtpMamasSemModificacoesDataDifTecnicas", ACHADO(dtpMamasSemModificacoesDataDifTecnicas)).em(Comparacao, 6, 1).comEstado(Desligado).por(u"chbMamasSemModificacoesDifTecnicas"),
    Rotulo<A>(u"considerando-se ...").em(Comparacao, 6, 2),
    Rotulo<A>(u"... as diferenças técnicas").em(Comparacao, 7, 1, 2),
    Opcao(u"edtMamasComparacaoDemonstra", u"a comparação com o exame de ", ACHADO(edtMamasComparacaoDemonstra)).em(Comparacao, 8, 0),
    Data(u"dtpMamasComparacaoDemonstraData", ACHADO(dtpMamasComparacaoDemonstraData)).em(Comparacao, 8, 1).comEstado(Desligado).por(u"edtMamasComparacaoDemonstra"),
    Rotulo<A>(u"demonstra:").em(Comparacao, 8, 2),
    Memo(TipoDeControle::Memo, u"edtMamasComparacaoDemonstraDescricao", 3, u"descreva aqui", ACHADO(edtMamasComparacaoDemonstraDescricao)).em(Comparacao, 9, 0, 4).comEstado(Desligado).por(u"edtMamasComparacaoDemonstra"),
    Opcao(u"chbMamasUSGComplementar", u"ultrassonografia complementar demonstra:", ACHADO(chbMamasUSGComplementar)).em(Comparacao, 10, 0, 3),
    Memo(TipoDeControle::Memo, u"edtMamasUSGComplementarDescricao", 3, u"descreva aqui", ACHADO(edtMamasUSGComplementarDescricao)).em(Comparacao, 11, 0, 4).comEstado(Desligado).por(u"chbMamasUSGComplementar"),
};
// clang-format on

} // namespace

// The only name in this file visible from outside; the tables, helpers and setting functions stay
// in the unnamed namespace, so their short names cannot clash with those of other forms at link
// time. The result is a reference to a const object, so callers read the declaration and cannot
// alter it.
const DeclaracaoDoFormulario<AchadosMamografia> &Formulario_Mamografia() {
    // Static, so that the returned reference stays valid after the call, and constexpr, so that
    // the object is built at compile time and does not depend on the order in which other globals
    // are initialized. Being constexpr also means that a row which is not a constant expression
    // stops the build here or at its table. The two tables must keep static storage as well, which
    // they have at namespace scope.
    static constexpr DeclaracaoDoFormulario<AchadosMamografia> declaracao{Recipientes, Controles};
    // Every call returns the same object, so calling repeatedly costs nothing and callers may keep
    // the reference. State that belongs to one open form or one patient cannot live in it and has
    // to be kept by whoever uses the declaration.
    return declaracao;
}
