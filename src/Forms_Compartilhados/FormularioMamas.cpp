/*
 * Declares the breast ultrasound findings form as constant tables: the containers, then one row
 * per control with its place, start state, enabling box and findings member. The rows are built at
 * compile time, so whatever depends on the settings stands in them as a function pointer, called
 * later, while the designed texts are literals. Rows refer to containers by the enum's index and
 * to other controls by object name, with "%1" for the copy's number in repeated groups.
 * Formulario_Mamas joins both tables in one declaration, through which Le_Achados can fill an
 * AchadosMamas from text.
 */
#include "Forms_Compartilhados/FormularioMamas.h"

#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/ListasDoFormularioMamas.h"

namespace {

using A = AchadosMamas;

// The measure fields' defaults in centimetres (the reset index makes them
// millimetres when that is the unit in use).
constexpr double BaseDeCisto = 0.4;
// More than nodule sizes start from this: nudMamasCistosMedida, for the multiple cysts, and the
// distances to nipple and skin use it as well, so a change here moves those defaults too. The
// value stays in centimetres whatever unit is shown; 1.0 reads as 10 in millimetres, and 0.4 as 4.
constexpr double BaseDeNodulo = 1.0;

// The containers, in the order of Recipientes below.
// clang-format off
enum : int {
    // Each value is the container's index in Recipientes, and rows pass it to em() as the first
    // argument; the enum is unscoped so that it converts to int there. Motivo is the panel and
    // Motivos the indented block inside it. A name inserted here needs its entry at the same
    // position below, or the controls of later containers land one container off.
    Motivo, Motivos, ExameNormal, PadraoDeSubstituicao, Implantes, Cirurgias, Cistos, Cisto, Aglomerado,
    // Cistos and Nodulos are the panels, Cisto and Nodulo the repeated groups in them.
    // Copias_do_Recipiente starts from this index: a row in Nodulo gets 6 copies, while one in
    // MultiplosNodulos finds 1 there, climbs to Nodulos, finds 1 again and ends with a single
    // copy.
    MultiplosCistos, Ectasias, Ginecomastia, Nodulos, Nodulo, MultiplosNodulos, PlanosMusculares, Axilas,
    // Comparacao has to stay last, because the assertion after the table takes its value, 19, plus
    // one as the number of entries. That catches an entry missing or added on one side, but two
    // entries in swapped order still compile and put controls in the wrong container.
    FrasesDasAxilas, Observacoes, Comparacao
};

// A place in braces reads container, row, column, columns spanned: {ExameNormal, 1, 0, 2} is row
// 1, column 0, two columns wide. Panels and the comparison keep container -1, where the climb for
// copies ends. Repeated groups take one row per copy, so the four cysts fill rows 0 to 3 and the
// next groups stand at 4 and 5; the six nodules fill 0 to 5 and the multiple nodules stand at 6.
// Raising a count means moving the rows after it and checking the lesion array's size, since
// Campo_de indexes it without a bounds check.
constexpr Recipiente Recipientes[] = {
    {TipoDeRecipiente::PainelDaEsquerda, u"Motivo do exame", u"cpMotivoDoExame"},
    {TipoDeRecipiente::Recuo, {}, {}, {Motivo, 1}},
    {TipoDeRecipiente::PainelDaEsquerda, u"Exame normal, BI-RADS®, Padrão de substituição", u"cpExameNormal"},
    {TipoDeRecipiente::Grupo, u"Padrão de substituição", {}, {ExameNormal, 1, 0, 2}},
    {TipoDeRecipiente::PainelDaEsquerda, u"Implantes", u"cpImplantes"},
    {TipoDeRecipiente::PainelDaEsquerda, u"Cirurgias", u"cpCirurgias"},
    {TipoDeRecipiente::PainelDaEsquerda, u"Cistos", u"cpCistos"},
    {TipoDeRecipiente::Grupo, u"Cisto %1", u"gbCisto%1", {Cistos, 0}, 4},
    {TipoDeRecipiente::Grupo, u"Microcistos agrupados", {}, {Cistos, 4}},
    {TipoDeRecipiente::Grupo, u"Múltiplos cistos simples", {}, {Cistos, 5}},
    {TipoDeRecipiente::PainelDaEsquerda, u"Ectasias ductais", u"cpEctasias"},
    {TipoDeRecipiente::PainelDaEsquerda, u"Ginecomastia (MAMA MASCULINA)", u"cpGinecomastia"},
    {TipoDeRecipiente::PainelDaDireita, u"Nódulos", u"cpNodulos"},
    {TipoDeRecipiente::Grupo, {}, u"gbNodulo%1", {Nodulos, 0}, 6},
    {TipoDeRecipiente::Grupo, {}, u"gbMultiplosNodulos", {Nodulos, 6}},
    {TipoDeRecipiente::PainelDaDireita, u"Planos musculares", u"cpPlanosMusculares"},
    {TipoDeRecipiente::PainelDaDireita, u"Axilas", u"cpAxilas"},
    {TipoDeRecipiente::Recuo, {}, {}, {Axilas, 1}},
    {TipoDeRecipiente::PainelDaDireita, u"Observações opcionais", u"cpObservacoes"},
    {TipoDeRecipiente::Comparacao, {}, {}},
};
// clang-format on
static_assert(std::size(Recipientes) == Comparacao + 1);

// What the settings decide.
bool descreveMotivo() {
    // The setting is phrased in the negative, so the test is inverted: only the exact text "true"
    // leaves the box unchecked, and any other value keeps the exam reason described. The seven
    // reason boxes name this one in por() and are enabled with it.
    return MamasNaoReferirMotivoDoExame != QLatin1String("true");
}
bool citaAxilas() {
    // Any value but "true" means no here, the opposite default of descreveMotivo. The row starts
    // checked as designed, yet this answer is applied as the form is made and again at the reset,
    // so it wins over that start state. When it is false, both axilla phrases are disabled through
    // their enabling box.
    return ConfigMamasCitarAxilas == QLatin1String("true");
}
bool citaPlanosMusculares() {
    // The comparison is case-sensitive, so "True" counts as no. The row itself gives the box no
    // start check; only this answer can check it as the form is made.
    return CitarPlanosMusculares == QLatin1String("true");
}
bool birads() {
    // The one place where the text of the setting becomes the flag the vocabulary lists take. The
    // helpers below that follow the setting ask again at each call instead of keeping the answer,
    // so a changed setting takes effect the next time one is called, with no state here to bring
    // up to date.
    return UsarTerminologiaBIRADS == QLatin1String("true");
}
// A site holds exactly the first item of its list: a blank after it would
// reach the report's wording.
QString primeiroLocal() {
    // Taken from the same list that locais() returns, so the text put back is one of the items
    // offered under the current setting. first() requires a list that is not empty. Returning a
    // QString is what makes reinicia() pick its settings-text overload rather than the one for
    // boxes, which takes a function returning bool.
    return Locais_Mamas(ReferirTopografiaUS_de_Mamas).first();
}
QString primeiroContorno() {
    // The row's designed list is always the BI-RADS one; going through birads() makes the reset
    // text come from the vocabulary in force instead, matching the items contornos() gives.
    return Contornos_de_Nodulo(birads()).first();
}
QString primeiroContornoDosNodulos() {
    // The multiple nodules have a contour list of their own, so this must pair with
    // contornosDosNodulos() in the row, as primeiroContorno does with contornos(). Mixing the two
    // could put back a text that is absent from the box's items.
    return Contornos_de_Nodulos(birads()).first();
}
const QStringList &locais() {
    // Returned by reference because ItensDoControle points to a function of this shape; a list
    // built inside the function would dangle, so it has to be one that outlives the call. The
    // wrapper also hides the argument: a row can store only a function without parameters, and the
    // setting has to be read when the list is wanted, not when the constant table is built.
    return Locais_Mamas(ReferirTopografiaUS_de_Mamas);
}
const QStringList &ecogenicidades() {
    // Goes to itensPor() beside ecogenicidadesBirads as the designed list; the two must call the
    // same function and differ only in the flag, so that the settings swap the vocabulary and not
    // the subject.
    return Ecogenicidades_de_Nodulo(birads());
}
const QStringList &ecogenicidadesDosNodulos() {
    return Ecogenicidades_de_Nodulos(birads());
}
const QStringList &contornos() {
    return Contornos_de_Nodulo(birads());
}
const QStringList &contornosDosNodulos() {
    return Contornos_de_Nodulos(birads());
}
const QStringList &orientacoes() {
    // Unlike echogenicity and contours, orientation has no separate list for multiple nodules:
    // this one serves both the six nodules and the group of several. Both rows start with the
    // literal "paralela à pele" and name no settings text for the reset, so that wording is put
    // back under either vocabulary.
    return Orientacoes_de_Nodulo(birads());
}
// The lists as designed: the BI-RADS vocabulary.
const QStringList &ecogenicidadesBirads() {
    // The flag is fixed at true so that the form as designed does not depend on the settings.
    // These wrappers fill the row's `itens`, while their namesakes above fill
    // `itensPelasConfiguracoes`. With an empty start text, as in the echogenicity rows, the box
    // starts on the first item of this list.
    return Ecogenicidades_de_Nodulo(true);
}
const QStringList &ecogenicidadesDosNodulosBirads() {
    return Ecogenicidades_de_Nodulos(true);
}
const QStringList &contornosBirads() {
    // The box starts on the first item of this list, but its reset text comes from
    // primeiroContorno, so the two may differ when the settings turn the BI-RADS vocabulary off.
    return Contornos_de_Nodulo(true);
}
const QStringList &contornosDosNodulosBirads() {
    return Contornos_de_Nodulos(true);
}
const QStringList &orientacoesBirads() {
    return Orientacoes_de_Nodulo(true);
}

// Builds the row shared by the lesion-site boxes: cysts, microcyst cluster, largest of the
// multiple cysts, and nodules. The empty start text selects the designed list's first item; the
// settings may replace the list and decide the text put back. Aparado is needed because the
// physician can type here, and a blank at the end would get into the findings. The caller adds
// place and enabling box. comEstado() and regra() merge bits, so a later comEstado(Desligado)
// gives 16 | 2 = 18 and keeps Aparado, while em(), por() and reinicia() overwrite what was set
// before.
constexpr ControleDeclarado<A> local(QStringView nome, Campo<A> campo) {
    return Caixa(nome, Locais_em_Quadrantes_Mamas, {}, campo)
        .comEstado(Aparado)
        .itensPor(locais)
        .reinicia(primeiroLocal)
        .regra(LocalDaLesao);
}

// Going through a member pointer lets the compiler check each row: a misspelt member does not
// compile, nor does one of a type the control cannot give. ACHADO(chbMamasRotina) yields a
// Campo<A> of tipo 0 (bool), which Opcao expects; a QString member has tipo 1, so confere() would
// throw, and a throw while building a constexpr table is a build error. The argument also tells
// Opcao and the others what A is, so rows passing {} instead must spell out <A>.
#define ACHADO(membro) Campo_de<&A::membro>()
// The copy's number picks the array element when the value is written: "cbMamasCisto%1Local" in
// copy 3 becomes cbMamasCisto3Local and fills Cistos[2].cbMamasCistoLocal. Such a row has to stand
// in the Cisto container, since the number runs over the container's copies; in one that is not
// repeated, only Cistos[0] would be reached. The A:: matters, as Cistos alone is the enum's
// container index.
#define DO_CISTO(membro) Campo_de<&A::Cistos, &CistoMamas::membro>()
// The member's name is the control's with the number left out: nudMamasNod%1a pairs with
// nudMamasNoda, and the six copies write Nodulos[0] to Nodulos[5]. por() carries the same "%1", so
// a control answers to the box of its own copy. Enabling is chained: nudDistMamiloNod2 needs
// chbDescreverDistMamiloEPeleNod2, which in turn needs chbMamasDescreverNodulo2.
#define DO_NODULO(membro) Campo_de<&A::Nodulos, &NoduloMamas::membro>()

// The rows, panel by panel, in reading order. Every control goes back to
// its start state at the reset unless its row says otherwise.
// clang-format off
constexpr ControleDeclarado<A> Controles[] = {
    // Exam reason.
    Opcao(u"chbMamasDescreverMotivoDoExame", u"Descrever Motivo do Exame", ACHADO(chbMamasDescreverMotivoDoExame)).em(Motivo, 0).comEstado(Negrito).reinicia(descreveMotivo),
    Opcao(u"chbMamasRotina", u"rotina", ACHADO(chbMamasRotina)).em(Motivos, 0, 0).comEstado(Marcado | Desligado).por(u"chbMamasDescreverMotivoDoExame"),
    Opcao(u"chbMamasHistFamiliarPositiva", u"história familiar positiva", ACHADO(chbMamasHistFamiliarPositiva)).em(Motivos, 0, 1).comEstado(Desligado).por(u"chbMamasDescreverMotivoDoExame"),
    Opcao(u"chbMamasControleDeNodulo", u"controle de nódulo", ACHADO(chbMamasControleDeNodulo)).em(Motivos, 1, 0).comEstado(Desligado).por(u"chbMamasDescreverMotivoDoExame"),
    Opcao(u"chbMamasMastalgia", u"mastalgia", ACHADO(chbMamasMastalgia)).em(Motivos, 1, 1).comEstado(Desligado).por(u"chbMamasDescreverMotivoDoExame"),
    Opcao(u"chbMamasControleDeCisto", u"controle de cisto", ACHADO(chbMamasControleDeCisto)).em(Motivos, 2, 0).comEstado(Desligado).por(u"chbMamasDescreverMotivoDoExame"),
    Opcao(u"chbMamasComplementoDeMamografia", u"complementação de mamografia", ACHADO(chbMamasComplementoDeMamografia)).em(Motivos, 2, 1).comEstado(Desligado).por(u"chbMamasDescreverMotivoDoExame"),
    Opcao(u"chbHistoriaPreviaDeCADeMama", u"história pregressa de neoplasia de mama", ACHADO(chbHistoriaPreviaDeCADeMama)).em(Motivos, 3, 0, 2).comEstado(Desligado).por(u"chbMamasDescreverMotivoDoExame"),

    // Normal exam, BI-RADS, parenchymal pattern.
    Opcao<A>(u"chbMamasNormais", u"Mamas normais", {}).em(ExameNormal, 0, 0).comEstado(Marcado | Negrito),
    Rotulo<A>(u"BI-RADS®:").em(ExameNormal, 0, 1),
    Lista(u"cbUSMamasBIRADS", Categorias_BIRADS, u"não citar", ACHADO(cbUSMamasBIRADS)).em(ExameNormal, 0, 1),
    Escolha(u"rbMamasPredominioFibroglandular", u"predomínio de tecido fibroglandular", ACHADO(rbMamasPredominioFibroglandular)).em(PadraoDeSubstituicao, 0),
    Escolha(u"rbMamasPredominioAdiposo", u"substituição gordurosa", ACHADO(rbMamasPredominioAdiposo)).em(PadraoDeSubstituicao, 1),
    Escolha(u"rbMamasSemPredominio", u"distribuição habitual com ecotextura homogênea", ACHADO(rbMamasSemPredominio)).em(PadraoDeSubstituicao, 2).comEstado(Marcado),

    // Implants.
    Opcao(u"chbMamasImplantesNormais", u"implantes sem anormalidades", ACHADO(chbMamasImplantesNormais)).em(Implantes, 0, 0).regra(ApagadoPeloNormal | Implante),
    Opcao(u"chbCitarTipodeImplante", u"citar tipo:", ACHADO(chbCitarTipodeImplante)).em(Implantes, 0, 1).comEstado(Desligado),
    ListaSemTeclado(u"cbCitarTipoDeImplante", Tipos_de_Implante, u"retroglandular", ACHADO(cbCitarTipoDeImplante)).em(Implantes, 0, 1).comEstado(Desligado).por(u"chbCitarTipodeImplante"),
    Opcao(u"chbMamasImplantesDobras", u"dobras do elastômero", ACHADO(chbMamasImplantesDobras)).em(Implantes, 1, 0).regra(ExcluiNormal | ApagadoPeloNormal | Implante | ImplanteAnormal),
    ListaSemTeclado(u"cbMamasImplantesDobras", Lados_do_Implante, u"à direita", ACHADO(cbMamasImplantesDobras)).em(Implantes, 1, 1).comEstado(Desligado).por(u"chbMamasImplantesDobras"),
    Opcao(u"chbMamasImplantesRoturaIntracapsular", u"rotura intracapsular ", ACHADO(chbMamasImplantesRoturaIntracapsular)).em(Implantes, 2, 0).regra(ExcluiNormal | ApagadoPeloNormal | Implante | ImplanteAnormal),
    ListaSemTeclado(u"cbMamasProteseRoturaIntracapsularLado", Lados_do_Implante, u"à direita", ACHADO(cbMamasProteseRoturaIntracapsularLado)).em(Implantes, 2, 1).comEstado(Desligado).por(u"chbMamasImplantesRoturaIntracapsular"),
    Opcao(u"chbMamasImplantesRoturaExtracapsular", u"rotura extracapsular", ACHADO(chbMamasImplantesRoturaExtracapsular)).em(Implantes, 3, 0).regra(ExcluiNormal | ApagadoPeloNormal | Implante | ImplanteAnormal),
    ListaSemTeclado(u"cbMamasProteseRoturaExtracapsularLado", Lados_do_Implante, u"à direita", ACHADO(cbMamasProteseRoturaExtracapsularLado)).em(Implantes, 3, 1).comEstado(Desligado).por(u"chbMamasImplantesRoturaExtracapsular"),
    Opcao(u"chbMamasImplantesConteudoHeterogeneo", u"conteúdo heterogêneo", ACHADO(chbMamasImplantesConteudoHeterogeneo)).em(Implantes, 4, 0).regra(ExcluiNormal | ApagadoPeloNormal | Implante | ImplanteAnormal),
    ListaSemTeclado(u"cbMamasImplantesConteudoHeterogeneo", Lados_do_Implante, u"à direita", ACHADO(cbMamasImplantesConteudoHeterogeneo)).em(Implantes, 4, 1).comEstado(Desligado).por(u"chbMamasImplantesConteudoHeterogeneo"),

    // Surgeries.
    Opcao(u"chbMamasMastectomia", u"mastectomia", ACHADO(chbMamasMastectomia)).em(Cirurgias, 0, 0).regra(ExcluiNormal | ApagadoPeloNormal),
    ListaSemTeclado(u"cbMamasMastectomiaLado", Lados_da_Mama, u"direita", ACHADO(cbMamasMastectomiaLado)).em(Cirurgias, 0, 1).comEstado(Desligado).por(u"chbMamasMastectomia"),
    Opcao(u"chbMamasQuadrantectomia", u"quadrantectomia", ACHADO(chbMamasQuadrantectomia)).em(Cirurgias, 1, 0).regra(ExcluiNormal | ApagadoPeloNormal),
    ListaSemTeclado(u"cbMamasQuadrantectomiaLado", Lados_da_Quadrantectomia, u"direita", ACHADO(cbMamasQuadrantectomiaLado)).em(Cirurgias, 1, 1).comEstado(Desligado).por(u"chbMamasQuadrantectomia"),

    // Cysts 1 to 4. The content is pick-only: a content the report does not
    // know would leave the cyst out of the description while the conclusion
    // still reports it.
    Opcao(u"chbMamasCisto%1", u"cisto de conteúdo ", DO_CISTO(chbMamasCisto)).em(Cisto, 0).regra(ExcluiNormal | ApagadoPeloNormal | CistoDescrito),
    Lista(u"cbCistoMamas%1Ecogenicidade", Conteudos_de_Cisto, u"anecogênico", DO_CISTO(cbCistoMamasEcogenicidade)).em(Cisto, 0).comEstado(Desligado).por(u"chbMamasCisto%1"),
    Rotulo<A>(u"medindo").em(Cisto, 1).comEstado(Desligado).por(u"chbMamasCisto%1"),
    Medida(u"nudMamasCisto%1Medida", BaseDeCisto, DO_CISTO(nudMamasCistoMedida)).em(Cisto, 1).comEstado(Desligado).por(u"chbMamasCisto%1"),
    Rotulo<A>(u"x", u"lblXCisto%1").em(Cisto, 1).comEstado(Desligado).por(u"chbMamasCisto%1").regra(SegundaMedida),
    Medida(u"nudMamasCisto%1Medida2", BaseDeCisto, DO_CISTO(nudMamasCistoMedida2)).visivelEm(DO_CISTO(nudMamasCistoMedida2Visivel)).em(Cisto, 1).comEstado(Desligado).por(u"chbMamasCisto%1").regra(SegundaMedida),
    Rotulo<A>({}, u"lblUnidadeCisto%1").em(Cisto, 1).comEstado(Desligado | DaUnidade).por(u"chbMamasCisto%1"),
    local(u"cbMamasCisto%1Local", DO_CISTO(cbMamasCistoLocal)).em(Cisto, 2).comEstado(Desligado).por(u"chbMamasCisto%1"),
    ListaSemTeclado(u"cbMamasCisto%1Lado", Lados_da_Mama, u"direita", DO_CISTO(cbMamasCistoLado)).em(Cisto, 2).comEstado(Desligado).por(u"chbMamasCisto%1"),

    // The cluster of microcysts.
    Opcao(u"chbMamasAglomeradoCistos", u"Agrupamento de microcistos", ACHADO(chbMamasAglomeradoCistos)).em(Aglomerado, 0).regra(ExcluiNormal | ApagadoPeloNormal | CistoDescrito),
    Rotulo<A>(u"medindo").em(Aglomerado, 0).comEstado(Desligado).por(u"chbMamasAglomeradoCistos"),
    Medida(u"nudMamasAglomeradoCistos1", BaseDeCisto, ACHADO(nudMamasAglomeradoCistos1)).em(Aglomerado, 0).comEstado(Desligado).por(u"chbMamasAglomeradoCistos"),
    Rotulo<A>(u"x", u"lblXAglomeradoCistos").em(Aglomerado, 0).comEstado(Desligado).por(u"chbMamasAglomeradoCistos").regra(SegundaMedida),
    Medida(u"nudMamasAglomeradoCistos2", BaseDeCisto, ACHADO(nudMamasAglomeradoCistos2)).visivelEm(ACHADO(nudMamasAglomeradoCistos2Visivel)).em(Aglomerado, 0).comEstado(Desligado).por(u"chbMamasAglomeradoCistos").regra(SegundaMedida),
    Rotulo<A>({}, u"lblUnidadeAglomeradoCistos").em(Aglomerado, 0).comEstado(Desligado | DaUnidade).por(u"chbMamasAglomeradoCistos"),
    local(u"cbMamasAglomeradoCistosLocal", ACHADO(cbMamasAglomeradoCistosLocal)).em(Aglomerado, 1).comEstado(Desligado).por(u"chbMamasAglomeradoCistos"),
    ListaSemTeclado(u"cbMamasAglomeradoCistosLado", Lados_da_Mama, u"direita", ACHADO(cbMamasAglomeradoCistosLado)).em(Aglomerado, 1).comEstado(Desligado).por(u"chbMamasAglomeradoCistos"),

    // Multiple simple cysts: the side of the largest follows the cysts' side
    // (a rule of the form).
    Opcao(u"chbMamasMultiplosCistos", u"cistos simples", ACHADO(chbMamasMultiplosCistos)).em(MultiplosCistos, 0).regra(ExcluiNormal | ApagadoPeloNormal | CistoDescrito),
    Caixa(u"cbMamasMultiplosCistosLado", Lados_dos_Multiplos_Cistos, u"bilaterais", ACHADO(cbMamasMultiplosCistosLado)).em(MultiplosCistos, 0).comEstado(Desligado).por(u"chbMamasMultiplosCistos"),
    Rotulo<A>(u"de até").em(MultiplosCistos, 1).comEstado(Desligado).por(u"chbMamasMultiplosCistos"),
    Medida(u"nudMamasCistosMedida", BaseDeNodulo, ACHADO(nudMamasCistosMedida)).em(MultiplosCistos, 1).comEstado(Desligado).por(u"chbMamasMultiplosCistos"),
    Rotulo<A>(u", o maior deles", u"lblUnidadeMultiplosCistos").em(MultiplosCistos, 1).comEstado(Desligado | DaUnidade).por(u"chbMamasMultiplosCistos"),
    local(u"cbMamasMultiplosCistosLocalDoMaior", ACHADO(cbMamasMultiplosCistosLocalDoMaior)).em(MultiplosCistos, 2).comEstado(Desligado).por(u"chbMamasMultiplosCistos"),
    ListaSemTeclado(u"cbMamasMultiplosCistosLadoDoMaior", Lados_da_Mama, u"direita", ACHADO(cbMamasMultiplosCistosLadoDoMaior)).em(MultiplosCistos, 2).comEstado(Desligado),

    // Ductal ectasias.
    Escolha(u"rbMamasEctasiasDuctaisAusentes", u"ausentes", ACHADO(rbMamasEctasiasDuctaisAusentes)).em(Ectasias, 0).comEstado(Marcado).regra(MarcadoPeloNormal),
    Escolha(u"rbMamasEctasiasDuctaisAnecoicasDIR", u"presentes, de conteúdo anecogênico à DIREITA", ACHADO(rbMamasEctasiasDuctaisAnecoicasDIR)).em(Ectasias, 1).regra(ExcluiNormal),
    Escolha(u"rbMamasEctasiasDuctaisAnecoicasESQ", u"presentes, de conteúdo anecogênico à ESQUERDA", ACHADO(rbMamasEctasiasDuctaisAnecoicasESQ)).em(Ectasias, 2).regra(ExcluiNormal),
    Escolha(u"rbMamasEctasiasDuctaisAnecoicasBILAT", u"presentes, de conteúdo anecogênico, bilaterais", ACHADO(rbMamasEctasiasDuctaisAnecoicasBILAT)).em(Ectasias, 3).regra(ExcluiNormal),
    Escolha(u"rbMamasEctasiasDuctaisHipoecogenicasDIR", u"presentes, de conteúdo espesso à DIREITA", ACHADO(rbMamasEctasiasDuctaisHipoecogenicasDIR)).em(Ectasias, 4).regra(ExcluiNormal),
    Escolha(u"rbMamasEctasiasDuctaisHipoecogenicasESQ", u"presentes, de conteúdo espesso, à ESQUERDA", ACHADO(rbMamasEctasiasDuctaisHipoecogenicasESQ)).em(Ectasias, 5).regra(ExcluiNormal),
    Escolha(u"rbMamasEctasiasDuctaisHipoecogenicasBILAT", u"presentes, de conteúdo espesso, bilaterais", ACHADO(rbMamasEctasiasDuctaisHipoecogenicasBILAT)).em(Ectasias, 6).regra(ExcluiNormal),

    // Gynecomastia.
    Escolha(u"rbGinecomastiaNaoCitar", u"não citar", ACHADO(rbGinecomastiaNaoCitar)).em(Ginecomastia, 0, 0).comEstado(Marcado).regra(MarcadoPeloNormal),
    Escolha(u"rbGinecomastiaAusente", u"ausente", ACHADO(rbGinecomastiaAusente)).em(Ginecomastia, 0, 1),
    Escolha(u"rbGinecomastiaBilateral", u"presente, BILATERAL", ACHADO(rbGinecomastiaBilateral)).em(Ginecomastia, 1, 0).regra(ExcluiNormal),
    Escolha(u"rbGinecomastiaDireita", u"presente, à DIREITA", ACHADO(rbGinecomastiaDireita)).em(Ginecomastia, 1, 1).regra(ExcluiNormal),
    Escolha(u"rbGinecomastiaEsquerda", u"presente, à ESQUERDA", ACHADO(rbGinecomastiaEsquerda)).em(Ginecomastia, 2, 0).regra(ExcluiNormal),
    Escolha(u"rbPseudoginecomastia", u"pseudoginecomastia (tecido adiposo retroareolar)", ACHADO(rbPseudoginecomastia)).em(Ginecomastia, 3, 0, 2).regra(ExcluiNormal),

    // Solid nodules 1 to 6; the orientation and acoustic-effect texts follow
    // the nodule, not their own boxes.
    Opcao(u"chbMamasDescreverNodulo%1", u"Descrever Nódulo Sólido %1", DO_NODULO(chbMamasDescreverNodulo)).em(Nodulo, 0, 0, 2).comEstado(Negrito).regra(ExcluiNormal | ApagadoPeloNormal | NoduloDescrito),
    Rotulo<A>(u"Mede:").em(Nodulo, 1, 0).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1"),
    Medida(u"nudMamasNod%1a", BaseDeNodulo, DO_NODULO(nudMamasNoda)).em(Nodulo, 1, 1).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1"),
    Rotulo<A>(u"x").em(Nodulo, 1, 1).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1"),
    Medida(u"nudMamasNod%1b", BaseDeNodulo, DO_NODULO(nudMamasNodb)).em(Nodulo, 1, 1).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1"),
    Rotulo<A>(u"x").em(Nodulo, 1, 1).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1"),
    Medida(u"nudMamasNod%1c", BaseDeNodulo, DO_NODULO(nudMamasNodc)).em(Nodulo, 1, 1).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1"),
    Rotulo<A>({}, u"lblUnidadeNod%1").em(Nodulo, 1, 1).comEstado(Desligado | DaUnidade).por(u"chbMamasDescreverNodulo%1"),
    Opcao(u"chbDescreverDistMamiloEPeleNod%1", u"situado a", DO_NODULO(chbDescreverDistMamiloEPeleNod)).em(Nodulo, 2, 0).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1"),
    Medida(u"nudDistMamiloNod%1", BaseDeNodulo, DO_NODULO(nudDistMamiloNod)).em(Nodulo, 2, 1).comEstado(Desligado).por(u"chbDescreverDistMamiloEPeleNod%1"),
    Rotulo<A>(u" do mamilo e a", u"lblDistMamiloNod%1").em(Nodulo, 2, 1).comEstado(Desligado | DaUnidade).por(u"chbDescreverDistMamiloEPeleNod%1"),
    Medida(u"nudDistpeleNod%1", BaseDeNodulo, DO_NODULO(nudDistpeleNod)).em(Nodulo, 2, 1).comEstado(Desligado).por(u"chbDescreverDistMamiloEPeleNod%1"),
    Rotulo<A>(u" da pele", u"lblDistPeleNod%1").em(Nodulo, 2, 1).comEstado(Desligado | DaUnidade).por(u"chbDescreverDistMamiloEPeleNod%1"),
    // The site and side read as one phrase: "no quadrante ... da mama" "direita".
    local(u"cbMamasNod%1Local", DO_NODULO(cbMamasNodLocal)).em(Nodulo, 3, 0, 2).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1"),
    ListaSemTeclado(u"cbMamasNod%1Lado", Lados_da_Mama, u"direita", DO_NODULO(cbMamasNodLado)).em(Nodulo, 3, 0, 2).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1"),
    Rotulo<A>(u"ecogenicidade:").em(Nodulo, 4, 0).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1"),
    Caixa(u"cbMamasNod%1Ecogenicidade", ecogenicidadesBirads, {}, DO_NODULO(cbMamasNodEcogenicidade)).em(Nodulo, 4, 1).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1").itensPor(ecogenicidades).regra(Vocabulario),
    Rotulo<A>(u"contornos:").em(Nodulo, 5, 0).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1"),
    Caixa(u"cbMamasNod%1Contornos", contornosBirads, {}, DO_NODULO(cbMamasNodContornos)).em(Nodulo, 5, 1).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1").itensPor(contornos).regra(Vocabulario).reinicia(primeiroContorno),
    Opcao(u"chbMamasNod%1Orientacao", u"orientação espacial", DO_NODULO(chbMamasNodOrientacao)).em(Nodulo, 6, 0, 2).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1"),
    Caixa(u"cbMamasNod%1Orientacao", orientacoesBirads, u"paralela à pele", DO_NODULO(cbMamasNodOrientacao)).em(Nodulo, 6, 0, 2).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1").itensPor(orientacoes).regra(Vocabulario),
    Opcao(u"cbMamasNod%1EfeitoAcustico", u"efeito acústico", DO_NODULO(cbMamasNodEfeitoAcustico)).em(Nodulo, 7, 0, 2).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1"),
    Caixa(u"cmbMamasNod%1EfeitoAcustico", Efeitos_Acusticos, u"atenuação", DO_NODULO(cmbMamasNodEfeitoAcustico)).em(Nodulo, 7, 0, 2).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1"),
    Opcao(u"chbMamasNod%1PossivelIlhota", u"possível pseudonódulo (ilhota adiposa?)", DO_NODULO(chbMamasNodPossivelIlhota)).em(Nodulo, 8, 0, 2).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1"),
    Opcao(u"chbMamasNod%1PossivelCistoDeConteudoEspesso", u"possível pseudonódulo (cisto de conteúdo espesso?)", DO_NODULO(chbMamasNodPossivelCistoDeConteudoEspesso)).em(Nodulo, 9, 0, 2).comEstado(Desligado).por(u"chbMamasDescreverNodulo%1"),

    // Multiple solid nodules.
    Opcao(u"chbMamasDescreverMultiplosNodulos", u"Descrever Múltiplos Nódulos Sólidos", ACHADO(chbMamasDescreverMultiplosNodulos)).em(MultiplosNodulos, 0, 0, 2).comEstado(Negrito).regra(ExcluiNormal | ApagadoPeloNormal | NoduloDescrito),
    Rotulo<A>(u"Medindo até ", u"lblMedindoAte").em(MultiplosNodulos, 1, 0, 2).comEstado(Desligado).por(u"chbMamasDescreverMultiplosNodulos"),
    Medida(u"nudMamasMultiplosNods1", BaseDeNodulo, ACHADO(nudMamasMultiplosNods1)).em(MultiplosNodulos, 1, 0, 2).comEstado(Desligado).por(u"chbMamasDescreverMultiplosNodulos"),
    Rotulo<A>(u" à direita e até", u"lblADireitaEAte").em(MultiplosNodulos, 1, 0, 2).comEstado(Desligado | DaUnidade).por(u"chbMamasDescreverMultiplosNodulos"),
    Medida(u"nudMamasMultiplosNods2", BaseDeNodulo, ACHADO(nudMamasMultiplosNods2)).em(MultiplosNodulos, 1, 0, 2).comEstado(Desligado).por(u"chbMamasDescreverMultiplosNodulos"),
    Rotulo<A>(u" à esquerda", u"lblAEsquerda").em(MultiplosNodulos, 1, 0, 2).comEstado(Desligado | DaUnidade).por(u"chbMamasDescreverMultiplosNodulos"),
    Rotulo<A>(u"ecogenicidade:").em(MultiplosNodulos, 2, 0).comEstado(Desligado).por(u"chbMamasDescreverMultiplosNodulos"),
    Caixa(u"cbMamasMultiplosNodsEcogenicidade", ecogenicidadesDosNodulosBirads, {}, ACHADO(cbMamasMultiplosNodsEcogenicidade)).em(MultiplosNodulos, 2, 1).comEstado(Desligado).por(u"chbMamasDescreverMultiplosNodulos").itensPor(ecogenicidadesDosNodulos).regra(Vocabulario),
    Rotulo<A>(u"contornos:").em(MultiplosNodulos, 3, 0).comEstado(Desligado).por(u"chbMamasDescreverMultiplosNodulos"),
    Caixa(u"cbMamasMultiplosNodsContornos", contornosDosNodulosBirads, {}, ACHADO(cbMamasMultiplosNodsContornos)).em(MultiplosNodulos, 3, 1).comEstado(Desligado).por(u"chbMamasDescreverMultiplosNodulos").itensPor(contornosDosNodulos).regra(Vocabulario).reinicia(primeiroContornoDosNodulos),
    Opcao(u"chbMamasMultiplosNodsOrientacao", u"orientação espacial", ACHADO(chbMamasMultiplosNodsOrientacao)).em(MultiplosNodulos, 4, 0, 2).comEstado(Desligado).por(u"chbMamasDescreverMultiplosNodulos"),
    Caixa(u"cbMamasMultiplosNodsOrientacao", orientacoesBirads, u"paralela à pele", ACHADO(cbMamasMultiplosNodsOrientacao)).em(MultiplosNodulos, 4, 0, 2).comEstado(Desligado).por(u"chbMamasDescreverMultiplosNodulos").itensPor(orientacoes).regra(Vocabulario),
    Opcao(u"cbMamasMultiplosNodsEfeitoAcustico", u"efeito acústico", ACHADO(cbMamasMultiplosNodsEfeitoAcustico)).em(MultiplosNodulos, 5, 0, 2).comEstado(Desligado).por(u"chbMamasDescreverMultiplosNodulos"),
    Caixa(u"cmbMamasMultiplosNodsEfeitoAcustico", Efeitos_Acusticos, u"atenuação", ACHADO(cmbMamasMultiplosNodsEfeitoAcustico)).em(MultiplosNodulos, 5, 0, 2).comEstado(Desligado).por(u"chbMamasDescreverMultiplosNodulos"),

    // Muscle planes, axillae.
    Opcao(u"chbMamasCitarPlanosMuscularesNormais", u"Citar planos musculares normais", ACHADO(chbMamasCitarPlanosMuscularesNormais)).em(PlanosMusculares, 0).reinicia(citaPlanosMusculares),
    Opcao(u"chbMamasCitarAxilas", u"Citar axilas", ACHADO(chbMamasCitarAxilas)).em(Axilas, 0).comEstado(Marcado).reinicia(citaAxilas),
    Escolha(u"rbMamasCitarAusenciaDeLinfonodomegalias", u"frase de ausência de linfonodomegalias", ACHADO(rbMamasCitarAusenciaDeLinfonodomegalias)).em(FrasesDasAxilas, 0).comEstado(Marcado).por(u"chbMamasCitarAxilas"),
    // The report reads only the first button; this one stands for its absence.
    Escolha<A>(u"rbMamasCitarLinfonodosNormais", u"frase de linfonodos normais", {}).em(FrasesDasAxilas, 1).por(u"chbMamasCitarAxilas"),

    // Optional remarks.
    Opcao(u"chbMamasRessaltarLimitacoesDoMetodo", u"ressaltar limitação do método quando efetuado isoladamente", ACHADO(chbMamasRessaltarLimitacoesDoMetodo)).em(Observacoes, 0),
    Opcao(u"chbMamasMamografiaNaoDisponivelParaEstudoDirigido", u"mamografia não disponível para exame dirigido", ACHADO(chbMamasMamografiaNaoDisponivelParaEstudoDirigido)).em(Observacoes, 1),
    Opcao(u"chbMamasAusenciaDeAchadosNaAreaDaQueixa", u"ausência de achados ultrassonográficos na área da queixa clínica", ACHADO(chbMamasAusenciaDeAchadosNaAreaDaQueixa)).em(Observacoes, 2),
    Opcao(u"chbMamasAusenciaDeAchadosSubjacentesACicatriz", u"ausência de achados subjacentes à cicatriz na mama", ACHADO(chbMamasAusenciaDeAchadosSubjacentesACicatriz)).em(Observacoes, 3),
    ListaSemTeclado(u"cbMamasAusenciaDeAchadosSubjacentesACicatrizLado", Lados_da_Mama, u"direita", ACHADO(cbMamasAusenciaDeAchadosSubjacentesACicatrizLado)).em(Observacoes, 3).comEstado(Desligado).por(u"chbMamasAusenciaDeAchadosSubjacentesACicatriz"),

    // Comparison with a previous exam: each button enables its own details
    // (a rule of the form).
    Escolha(u"rbNaoComparar3", u"não comparar", ACHADO(rbNaoComparar3)).em(Comparacao, 0, 0).comEstado(Marcado),
    Escolha(u"rbNaoDisponivel3", u"exame anterior não disponível", ACHADO(rbNaoDisponivel3)).em(Comparacao, 1, 0),
    Escolha(u"rbInalterado3", u"não houve modificações significativas", ACHADO(rbInalterado3)).em(Comparacao, 2, 0),
    Opcao(u"chbCitarDataExameAnterior3", u"citar data:", ACHADO(chbCitarDataExameAnterior3)).em(Comparacao, 2, 1).comEstado(Desligado),
    Data(u"dtpExameAnterior3", ACHADO(dtpExameAnterior3)).em(Comparacao, 2, 2).comEstado(Desligado),
    Escolha(u"rbCistoConcordaComMamografia", u"o cisto descrito é concordante com a mamografia", ACHADO(rbCistoConcordaComMamografia)).em(Comparacao, 3, 0).comEstado(Desligado).regra(ComparaCisto),
    Opcao(u"chbCitarDataMamografiaCisto", u"citar data:", ACHADO(chbCitarDataMamografiaCisto)).em(Comparacao, 3, 1).comEstado(Desligado),
    Data(u"dtpMamografiaCisto", ACHADO(dtpMamografiaCisto)).em(Comparacao, 3, 2).comEstado(Desligado),
    Escolha(u"rbNoduloConcordaComMamografia", u"o nódulo descrito é concordante com a mamografia", ACHADO(rbNoduloConcordaComMamografia)).em(Comparacao, 4, 0).comEstado(Desligado).regra(ComparaNodulo),
    Opcao(u"chbCitarDataMamografiaNodulo", u"citar data:", ACHADO(chbCitarDataMamografiaNodulo)).em(Comparacao, 4, 1).comEstado(Desligado),
    Data(u"dtpMamografiaNodulo", ACHADO(dtpMamografiaNodulo)).em(Comparacao, 4, 2).comEstado(Desligado),
    Escolha(u"rbCistoEstavel", u"o cisto descrito encontra-se estável", ACHADO(rbCistoEstavel)).em(Comparacao, 5, 0).comEstado(Desligado).regra(ComparaCisto),
    Opcao(u"chbCistoEstavelCitarData", u"citar data do ex. anterior:", ACHADO(chbCistoEstavelCitarData)).em(Comparacao, 5, 1).comEstado(Desligado),
    Data(u"dtpCistoEstavelData", ACHADO(dtpCistoEstavelData)).em(Comparacao, 5, 2).comEstado(Desligado),
    Escolha(u"rbNoduloEstavel", u"o nódulo descrito encontra-se estável", ACHADO(rbNoduloEstavel)).em(Comparacao, 6, 0).comEstado(Desligado).regra(ComparaNodulo),
    Opcao(u"chbNoduloEstavelCitarData", u"citar data do ex. anterior:", ACHADO(chbNoduloEstavelCitarData)).em(Comparacao, 6, 1).comEstado(Desligado),
    Data(u"dtpNoduloEstavelData", ACHADO(dtpNoduloEstavelData)).em(Comparacao, 6, 2).comEstado(Desligado),
    Escolha(u"rbAlterado3", u"observou-se:  (descreva as modificações no espaço abaixo)", ACHADO(rbAlterado3)).em(Comparacao, 7, 0, 3),
    Memo(TipoDeControle::Memo, u"edtDescricaoAlteracoes3", 4, {}, ACHADO(edtDescricaoAlteracoes3)).em(Comparacao, 8, 0, 3).comEstado(Desligado),
};
// clang-format on

} // namespace

// Reading this declaration from text sees only rows with a finding: chbMamasNormais and
// rbMamasCitarLinfonodosNormais have none, so a line naming them is refused as an unknown control.
// Le_Achados also writes members one by one with no form behind them: setting one radio button to
// true does not clear the others of its group, an unchecked box does not hold back its details,
// and the visivelEm() members of the second measures keep whatever the struct held.
const DeclaracaoDoFormulario<AchadosMamas> &Formulario_Mamas() {
    // Both spans only point at the arrays above, which have static storage, so nothing is copied
    // and no row is built at run time. Being constexpr, the declaration is ready before any
    // dynamic initialisation. The spans take their length from the arrays, so a new row or
    // container needs no change here.
    static constexpr DeclaracaoDoFormulario<AchadosMamas> declaracao{Recipientes, Controles};
    return declaracao;
}
