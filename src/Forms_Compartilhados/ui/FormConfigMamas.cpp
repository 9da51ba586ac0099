/*
 * Builds the breast ultrasound settings dialog from constant tables: groups, controls, and the
 * setting text that goes with each choice. The constructor passes the tables to TFormConfigDeExame
 * together with two functions that look settings up for this exam. What the tables cannot express
 * is added afterwards by two click handlers, which keep the nodule wording and the BI-RADS choice
 * compatible by changing the other pair of buttons and then telling the user. Executa wraps the
 * whole life of one dialog, from construction to result.
 */
#include "Forms_Compartilhados/ui/FormConfigMamas.h"

#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"

#include <QRadioButton>

namespace {

// Goes with a click on "imagem nodular" while BI-RADS is on. The handler has already moved the
// choice to NÃO when this text appears.
const QString MensagemBIRADSDesmarcada =
    QStringLiteral("O uso da terminologia BI-RADS não prevê o uso da expressão IMAGEM NODULAR.\r\n"
                   "A opção de uso da terminologia BI-RADS será desmarcada.");
// The opposite case: BI-RADS was just chosen, so the nodule wording is what gives way.
const QString MensagemExpressaoAlterada =
    QStringLiteral("O uso da terminologia BI-RADS não prevê o uso da expressão IMAGEM NODULAR.\r\n"
                   "A expressão será alterada para NÓDULO.");

// Each value is the position of its group in Grupos, and the fields in Campos refer to their group
// by it. BIRADS is 7, for instance, and Grupos[7] is the BI-RADS group. A group added, removed or
// moved in one list must be changed at the same position in the other, or the fields after it land
// under the wrong heading; the compiler does not notice.
enum : int {
    Formatacao,
    MotivoDoExame,
    Ordem,
    Titulo,
    InicioDasFrases,
    FrasesOpcionais,
    LesoesNodulares,
    BIRADS,
    ExpressaoDaTopografia,
    Cistos,
    Topografia,
    Ortografia,
    Comparacao,
    Conclusoes
};

// clang-format off
constexpr GrupoDeCampos Grupos[] = {
    {u"Formatação", {}, ColunaDoGrupo::Esquerda},
    {u"Motivo do exame", {}, ColunaDoGrupo::Esquerda},
    {u"Ordem dos parágrafos no laudo:", {}, ColunaDoGrupo::Esquerda},
    {{}, u"gbTituloUSMamas", ColunaDoGrupo::Esquerda, DisposicaoDoGrupo::Linha},
    {u"Iniciar frases patológicas com", {}, ColunaDoGrupo::Esquerda},
    {u"Frases opcionais ", {}, ColunaDoGrupo::Direita},
    {u"Citar lesões nodulares como", {}, ColunaDoGrupo::Direita, DisposicaoDoGrupo::Linha},
    {u"Usar terminologia BI-RADS® nos nódulos", {}, ColunaDoGrupo::Direita, DisposicaoDoGrupo::Linha},
    {u"Referir topografia com", {}, ColunaDoGrupo::Direita, DisposicaoDoGrupo::Linha},
    {u"Referir cistos com ", {}, ColunaDoGrupo::Direita, DisposicaoDoGrupo::Linha},
    {u"Referir topografia de lesões focais com", {}, ColunaDoGrupo::Direita, DisposicaoDoGrupo::Linha},
    {u"Ortografia", {}, ColunaDoGrupo::Direita},
    {u"Comparação com exames anteriores", {}, ColunaDoGrupo::Direita},
    {u"Conclusão preferida para", {}, ColunaDoGrupo::Inteira, DisposicaoDoGrupo::ComRotulos},
};

// Each row holds the button's object name, the label shown and the setting's text. Label and text
// may differ: "localizado(a)" is shown, but the setting is "localizado".
constexpr EscolhaDoCampo ExpressoesDaTopografia[] = {
    {u"rbConfigMamasLocalizado", u"localizado(a)", u"localizado"},
    {u"rbConfigMamasSituado", u"situado(a)", u"situado"},
    {u"rbConfigMamasVisivel", u"visível", u"visível"},
};
// The combined choice is labelled "quadrantes + horas", while its setting text has no spaces:
// "quadrantes+horas".
constexpr EscolhaDoCampo Topografias[] = {
    {u"rbConfigMamasReferirQuadrantes", u"quadrantes", u"quadrantes"},
    {u"rbConfigMamasReferirQuadranteEHoras", u"quadrantes + horas", u"quadrantes+horas"},
    {u"rbConfigMamasReferirHoras", u"horas", u"horas"},
};
// The labels show both forms where they differ, but the text here is the singular:
// "Nota-se/Notam-se" stands for "Nota-se". The plural comes from IniciosNoPlural.
constexpr EscolhaDoCampo IniciosNoSingular[] = {
    {u"rbConfigMamasFrasePresenca", u"Presença de", u"Presença de"},
    {u"rbConfigMamasFraseHa", u"Há", u"Há"},
    {u"rbConfigMamasFraseNotase", u"Nota-se/Notam-se", u"Nota-se"},
    {u"rbConfigMamasFraseObservase", u"Observa-se/Observam-se", u"Observa-se"},
    {u"rbConfigMamasFraseIdentificase", u"Identifica-se/Identificam-se", u"Identifica-se"},
};
// Repeats the object names of IniciosNoSingular, with empty labels, so that one button answers for
// two settings: rbConfigMamasFraseNotase means "Nota-se" there and "Notam-se" here. A button added
// to or renamed in one table needs the same change in the other.
constexpr EscolhaDoCampo IniciosNoPlural[] = {
    {u"rbConfigMamasFrasePresenca", {}, u"Presença de"},
    {u"rbConfigMamasFraseHa", {}, u"Há"},
    {u"rbConfigMamasFraseNotase", {}, u"Notam-se"},
    {u"rbConfigMamasFraseObservase", {}, u"Observam-se"},
    {u"rbConfigMamasFraseIdentificase", {}, u"Identificam-se"},
};

// In the order the dialog shows them as it opens: "imagem nodular" before
// BI-RADS, so that an opening (and the reset) leaves the last one standing.
constexpr CampoDeConfiguracao Campos[] = {
    Caixa(&IncluirTituloUSMamas, Titulo, u"cbIncluirTituloUSMamas", u"Incluir título"),
    // The title keeps its text when it is not included.
    Edicao(&TituloUSMamas, Titulo, u"edtTituloUSMamas").por(u"cbIncluirTituloUSMamas").somenteSe(u"cbIncluirTituloUSMamas"),
    Edicao(&ConclusaoPreferidaNormalMamas, Conclusoes, u"edtConclusaoPreferidaNormal", u"Exame normal"),
    Edicao(&FraseDemaisAchadosNormaisMamas, Conclusoes, u"edtConfigFraseDemaisAchadosNormais", u"Demais achados normais"),
    // The factory texts of the cysts have no final period (their keys' defaults have).
    Edicao(&ConclusaoPreferidaCistosSimples, Conclusoes, u"edtConclusaoPreferidaCistosSimples", u"Cistos mamários").reinicia(u"Cistos simples"),
    Edicao(&ConclusaoPreferidaImplantes, Conclusoes, u"edtConclusaoPreferidaImplantes", u"Implantes íntegros"),
    Edicao(&ConclusaoPreferidaMastectomia, Conclusoes, u"edtConclusaoPreferidaMastectomia", u"Mastectomia"),
    Edicao(&ConclusaoPreferidaCistoEspesso, Conclusoes, u"edtConclusaoPreferidaCistoEspesso", u"Cisto de conteúdo espesso").reinicia(u"Cisto de conteúdo espesso"),
    Edicao(&ConclusaoPreferidaNoduloSolido, Conclusoes, u"edtConclusaoPreferidaNoduloSolido", u"Nódulo sólido"),
    Edicao(&ConclusaoPreferidaMultiplosNodulos, Conclusoes, u"edtConclusaoPreferidaMultiplosNodulos", u"Nódulos sólidos"),
    Escolhas(&Expressao_para_referir_topografia, ExpressaoDaTopografia, ExpressoesDaTopografia),
    Escolhas(&ReferirTopografiaUS_de_Mamas, Topografia, Topografias),
    Caixa(&ConfigMamasCitarPele, FrasesOpcionais, u"chbConfigMamasCitarPele", u"citar pele e subcutâneo normais"),
    Caixa(&ConfigMamasCitarRegRetroareolares, FrasesOpcionais, u"chbConfigMamasCitarRegRetroareolares", u"citar regiões retroareolares normais"),
    Caixa(&ConfigMamasCitarAxilas, FrasesOpcionais, u"chbConfigMamasCitarAxilas", u"citar axilas normais"),
    Par(&ReferirCistosUmaMedida, Cistos,
        {u"rbUsMamasReferirCistosUmaMedida", u"uma medida", u"true"},
        {u"rbUsMamasReferirCistosDuasMedidas", u"duas medidas", u"false"}),
    Par(&SaltarLinhasMamas, Formatacao, Espacamentos_dos_Paragrafos),
    Par(&MamaReferirImagemNodular, LesoesNodulares,
        {u"rbConfigMamasReferirNodulo", u"nódulo", u"false"},
        {u"rbConfigMamasReferirImagemNodular", u"imagem nodular", u"true"}),
    Par(&ComparacaoAntesDaConclusao, Comparacao,
        {u"rbComparacaoAntesDaConclusao", u"colocar a comparação ANTES da conclusão", u"true"},
        {u"rbComparacaoAposAConclusao", u"colocar a comparação APÓS a conclusão", u"false"}),
    Caixa(&CitarPlanosMusculares, FrasesOpcionais, u"chbConfigMamasCitarPlanosMusculares", u"citar planos musculares normais"),
    Par(&UsarTerminologiaBIRADS, BIRADS,
        {u"rbUsarTerminologiaBIRADS", u"SIM", u"true"},
        {u"rbNaoUsarTerminologiaBIRADS", u"NÃO", u"false"}),
    Escolhas(&InicioPreferidoFraseMamasSingular, InicioDasFrases, IniciosNoSingular),
    // The plural is not shown: the opening's button gives it at a save.
    Escolhas(&InicioPreferidoFraseMamasPlural, InicioDasFrases, IniciosNoPlural).somenteGravado(),
    Par(&MamasUsarSuperoLateral, Ortografia,
        {u"rbMamasUsarSuperoLateral", u"quadrante superolateral, superomedial, inferomedial, etc", u"true"},
        {u"rbMamasUsarSupero_Lateral", u"quadrante súpero-lateral, súpero-medial, ínfero-medial, etc", u"false"}),
    Par(&MamasNaoReferirMotivoDoExame, MotivoDoExame,
        {u"rbMamasReferirMotivoDoExame", u"descrever", u"false"},
        {u"rbMamasNaoReferirMotivoDoExame", u"não descrever", u"true"}),
    Caixa(&MamasIncluirSubtituloMotivoDoExame, MotivoDoExame, u"chbMamasIncluirSubtituloMotivoDoExame", u"incluir subtítulo antes da descrição"),
    Paragrafos(&Ordem_dos_Paragrafos_USMamas, Ordem, u"lbOrdemDosParagrafos", u"clique e arraste"),
};
// clang-format on

QString padrao(const QString &variavel) {
    // Fixes the exam, so the base class can ask for a default by the setting's name alone.
    return Padrao_da_Configuracao_do_Exame(Exame_US_Mamas(), variavel);
}
// Same binding for the test of whether a setting currently has the given text, such as "true" for
// one button of a pair.
bool ligada(const QString &variavel, const QString &texto) {
    return Configuracao_do_Exame_Ativa(Exame_US_Mamas(), variavel, texto);
}

} // namespace

// Grupos and Campos have static storage, so they outlive any dialog built from them.
TFormConfigMamas::TFormConfigMamas(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal)
    : TFormConfigDeExame(
          Exame_US_Mamas(), {Grupos, Campos, padrao, ligada},
          {QStringLiteral("FormConfigMamas"), QStringLiteral("Solvan - Configurações US de Mamas"),
           QStringLiteral("Configurações US de Mamas"), QStringLiteral("btResetarConfiguracoesMamas"),
           QStringLiteral("btGravarConfiguracoesMamas")},
          servicos, janelaPrincipal) {
    // Connected in the body because the buttons must already have been made by the base
    // constructor for controle to find them. Two handlers are enough: choosing "nódulo" or NÃO can
    // never create the forbidden combination.
    Ao_Clicar(controle<QRadioButton>(QStringLiteral("rbConfigMamasReferirImagemNodular")),
              [this] { rbConfigMamasReferirImagemNodularClick(); });
    Ao_Clicar(controle<QRadioButton>(QStringLiteral("rbUsarTerminologiaBIRADS")),
              [this] { rbUsarTerminologiaBIRADSClick(); });
}

TFormConfigMamas::~TFormConfigMamas() = default;

int TFormConfigMamas::Executa(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal) {
    // A local object, destroyed on return, so nothing may keep a pointer to it after Executa_Modal
    // ends.
    TFormConfigMamas dialogo(servicos, janelaPrincipal);
    return Executa_Modal(dialogo);
}

void TFormConfigMamas::rbConfigMamasReferirImagemNodularClick() {
    auto *birads = controle<QRadioButton>(QStringLiteral("rbUsarTerminologiaBIRADS"));
    // Acts when both sides of the conflict are really checked. With NÃO already chosen, a click on
    // "imagem nodular" changes nothing else and shows no message.
    if (controle<QRadioButton>(QStringLiteral("rbConfigMamasReferirImagemNodular"))->isChecked() &&
        birads->isChecked()) {
        // Checks the partner instead of unchecking SIM, because Qt ignores setChecked(false) on
        // the checked button of an exclusive group. NÃO has no handler in this class, so the
        // correction cannot set off the opposite one.
        controle<QRadioButton>(QStringLiteral("rbNaoUsarTerminologiaBIRADS"))->setChecked(true);
        // Comes after the change, so the dialog already holds a valid combination while the
        // message is open.
        Mostra_Mensagem(MensagemBIRADSDesmarcada, TipoDeDialogo::Informacao);
    }
}

void TFormConfigMamas::rbUsarTerminologiaBIRADSClick() {
    auto *nodulo = controle<QRadioButton>(QStringLiteral("rbConfigMamasReferirNodulo"));
    // Tests that "nódulo" is not checked, rather than that "imagem nodular" is, so the case where
    // neither is selected also ends with "nódulo" and the message.
    if (controle<QRadioButton>(QStringLiteral("rbUsarTerminologiaBIRADS"))->isChecked() &&
        !nodulo->isChecked()) {
        // As in the other handler, the replacement button has no handler here, so the two
        // corrections cannot chase each other.
        nodulo->setChecked(true);
        Mostra_Mensagem(MensagemExpressaoAlterada, TipoDeDialogo::Informacao);
    }
}
