// The mammography findings form's behaviour: its handlers and the interlocks
// between findings, the reset, the application of the settings and the
// measure unit. Every handler is bound through EventosDosControles.h, so that
// checking a box from code runs its handler as a click does, while texts set
// from code raise nothing: the interlocks and the reset cascade through those
// rules.

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Banco_de_Frases/XMLConfig.h"
#include "Forms_Compartilhados/ConfiguracoesMamografia.h"
#include "Forms_Compartilhados/GeradorDeLaudoMamografia.h"
#include "Forms_Compartilhados/ListasDoFormularioMamografia.h"
#include "Forms_Compartilhados/ui/CampoDeMedida.h"
#include "Forms_Compartilhados/ui/ControlesDeExame.h"
#include "Forms_Compartilhados/ui/FormMamografia.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/ui/Controles.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/LaudoConjugado.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <exception>
#include <functional>

namespace {

// The settings are kept as text, and only the exact lower-case "true" counts as on: "True", "1"
// and an empty string all give false. Callers that negate the result therefore treat an unset
// value as permission.
bool ligada(const QString &configuracao) {
    return configuracao == QLatin1String("true");
}

// The handler of a check box or radio button, guarded.
void liga(QAbstractButton *controle, std::function<void()> acao) {
    // The action is moved into the handler, which lives on after liga returns. Whatever the action
    // captures must live that long too, so callers capture pointers, indexes or this by value and
    // not references to their locals.
    Ao_Clicar(controle, [acao = std::move(acao)] { Protegido(acao); });
}

// Checking `marcado` unchecks `outros`.
void ligaExclusao(QCheckBox *marcado, QList<QCheckBox *> outros) {
    // The rule works one way: a pair that excludes each other needs one call for each direction.
    // The chain ends by itself, because unchecking the other box runs its handler with isChecked
    // false, which does nothing. Both captures are copies, since the parameters are gone when the
    // box is clicked.
    liga(marcado, [marcado, outros] {
        if (marcado->isChecked())
            for (QCheckBox *outro : outros)
                outro->setChecked(false);
    });
}

// `dependentes` are enabled exactly while `caixa` is checked.
void ligaHabilitacao(QAbstractButton *caixa, QList<QWidget *> dependentes) {
    // Only the enabled state follows the box; dependents that are checked or filled keep their
    // content and show it again when the box is checked. One control may receive this rule, an
    // exclusion and further handlers, so binding has to add to the earlier handlers and not
    // replace them.
    liga(caixa, [caixa, dependentes] {
        for (QWidget *dependente : dependentes)
            dependente->setEnabled(caixa->isChecked());
    });
}

// The text stops before the side, so that a side such as "direita" can complete it. The skin
// findings need "do" in place of "no" and therefore have their own text in the reset.
const QString PrimeiroQuadrante = QStringLiteral("no quadrante súpero-lateral da mama");
const QString Direita = QStringLiteral("direita");

} // namespace

// Binds each control to its rule. Simple rules are declared through ligaHabilitacao and
// ligaExclusao; where the state depends on more than one box, a method of the form computes it.
// The code that sets boxes, such as the reset, counts on these bindings to clear and disable what
// depends on them, so they must be in place before it runs.
void TFormMamografia::ligaTratadores() {
    // Exam reason.
    ligaHabilitacao(chbMamografiaDescreverMotivoDoExame,
                    {chbMamografiaRotina, chbMamografiaControleDeNodulo,
                     chbMamografiaControleDeMicrocalcificacoes, chbMamografiaControleDeAssimetria,
                     chbControlePosBiopsia, chbHistoriaPregressaDeTumorDeMama, chbControlePosRadioterapia,
                     chbMamografiaPreOperatorio, chbComplementacaoDeExameExterno,
                     chbMamografiaHistFamiliarPositiva, cbDescreverIdadeDaPaciente, Label7});
    // Routine and follow-up are opposite reasons. The follow-up boxes do not exclude each other,
    // so an exam can be the control of a nodule and of an asymmetry at once.
    ligaExclusao(chbMamografiaRotina,
                 {chbMamografiaControleDeNodulo, chbMamografiaControleDeMicrocalcificacoes,
                  chbMamografiaControleDeAssimetria});
    for (QCheckBox *controle : {chbMamografiaControleDeNodulo, chbMamografiaControleDeMicrocalcificacoes,
                                chbMamografiaControleDeAssimetria, chbMamografiaPreOperatorio})
        ligaExclusao(controle, {chbMamografiaRotina});

    // Technique.
    liga(chbMamografiaDescreverTecnica, [this] { chbMamografiaDescreverTecnicaClick(); });
    // Both sides share one method, which is given the side's own box, type and label. It also
    // looks at the technique box, which is why a plain ligaHabilitacao would not be enough.
    liga(chbMamasIncidenciaAdicionalD, [this] {
        chbMamasIncidenciaAdicionalClick(chbMamasIncidenciaAdicionalD, cbMamasIncidenciaAdicionalDTipo,
                                         Label12);
    });
    liga(chbMamasIncidenciaAdicionalE, [this] {
        chbMamasIncidenciaAdicionalClick(chbMamasIncidenciaAdicionalE, cbMamasIncidenciaAdicionalETipo,
                                         Label13);
    });
    // Basic views stand alone: checking them clears the additional views and the Eklund manoeuvre.
    // The way back for the additional views is inside chbMamasIncidenciaAdicionalClick, and the
    // next line has it for the manoeuvre. The additional views and the manoeuvre may be combined.
    ligaExclusao(chbMamasIncidenciasBasicas,
                 {chbMamasIncidenciaAdicionalD, chbMamasIncidenciaAdicionalE, chbMamasManobraDeEklund});
    ligaExclusao(chbMamasManobraDeEklund, {chbMamasIncidenciasBasicas});

    // Combined report.
    liga(chbConjugarMamografiaEUltrassonografia, [this] { chbConjugarMamografiaEUltrassonografiaClick(); });

    // Skin.
    Protege_Opcao_Normal(chbMamografiaPeleNormal);
    // Normal skin and thickening exclude each other, hence the two calls. The skin marker below is
    // left out of the pair, so it can be described together with normal skin.
    ligaExclusao(chbMamografiaPeleNormal, {chbMamografiaEspessamentoCutaneo});
    ligaExclusao(chbMamografiaEspessamentoCutaneo, {chbMamografiaPeleNormal});
    ligaHabilitacao(chbMamografiaEspessamentoCutaneo,
                    {cbMamasEspessamentoCutaneoLocal, cbMamasEspessamentoCutaneoLado, Label46});
    ligaHabilitacao(chbMamografiaReparoCutaneo,
                    {cbMamasReparoCutaneoTipo, cbMamasReparoCutaneoLocal, cbMamasReparoCutaneoLado, Label19});

    // Implants.
    ligaHabilitacao(chbMamasImplantesNormaisMamografia,
                    {chbMamasImplantesNormaisPosicao, chbMamasImplantesNormaisContornos,
                     chbMamasImplantesRoturaExtracapsularMamografia});
    // ligaHabilitacao above only disables the rupture box. Without this second handler a rupture
    // would stay checked behind a disabled box, and coletaAchados, which does not look at the
    // enabled state there, would pass it on. Unchecking it also disables its side through the rule
    // below.
    liga(chbMamasImplantesNormaisMamografia, [this] {
        if (!chbMamasImplantesNormaisMamografia->isChecked())
            chbMamasImplantesRoturaExtracapsularMamografia->setChecked(false);
    });
    ligaHabilitacao(chbMamasImplantesRoturaExtracapsularMamografia,
                    {cbMamasImplantesRoturaExtracapsularLado});

    // Surgeries.
    ligaHabilitacao(chbMamasMastectomiaMamografia,
                    {cbMamasMastectomiaLadoMamografia, chbMamasMastectomiaReconstrucao,
                     cbMamasMastectomiaReconstrucaoTipo});
    // Mastectomy and mammoplasty exclude each other in both directions. Quadrantectomy and scar
    // have no such rule and can go with either.
    ligaExclusao(chbMamasMastectomiaMamografia, {chbMamasMamoplastia});
    ligaExclusao(chbMamasMamoplastia, {chbMamasMastectomiaMamografia});
    ligaHabilitacao(chbMamasQuadrantectomiaMamografia, {cbMamasQuadrantectomiaLadoMamografia});
    ligaHabilitacao(chbMamasCicatriz, {cbMamografiaCicatrizLocal, cbMamografiaCicatrizLado});

    // Parenchymal pattern.
    liga(rbMamasPredominioFibroglandularMamografia,
         [this] { rbMamasPredominioFibroglandularMamografiaClick(); });
    // The handlers of the two pattern buttons do not test isChecked: each takes being run as its
    // pattern having been chosen, and sets the details of both patterns.
    liga(rbMamasSubstituicaoAdiposa, [this] { rbMamasSubstituicaoAdiposaClick(); });
    liga(chbMamasSubstituicaoAdiposaCitarAreasHabituais,
         [this] { chbMamasSubstituicaoAdiposaCitarAreasHabituaisClick(); });
    // The limitation depends on the remnant box, which itself depends on the habitual areas box.
    // This rule covers a click on the remnant; chbMamasSubstituicaoAdiposaCitarAreasHabituaisClick
    // covers changes higher up in the chain.
    ligaHabilitacao(chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo,
                    {chbMamasPredominioAdiposoCitarLimitacao});

    // Focal asymmetry.
    ligaHabilitacao(chbMamasAssimetriaFocal,
                    {cbMamasAssimetriaFocalDistorcao, cbMamasAssimetriaFocalLocal, cbMamasAssimetriaFocalLado,
                     chbMamasAssimetriaFocalTecidoFibroglandular, chbMamasAssimetriaFocalCorrespondendoUSG,
                     chbMamasAssimetriaPersisteACompressao});
    // Acts only on checking: the distortion goes back to the first entry of its list, which must
    // therefore not be empty, and the two boxes that contradict normal tissue are cleared.
    // Unchecking returns early, so it does not bring back what was cleared.
    liga(chbMamasAssimetriaFocalTecidoFibroglandular, [this] {
        if (!chbMamasAssimetriaFocalTecidoFibroglandular->isChecked())
            return;
        // Fibroglandular tissue distorts nothing.
        Define_Texto(cbMamasAssimetriaFocalDistorcao, Distorcoes_da_Assimetria_Focal().first());
        chbMamasAssimetriaFocalCorrespondendoUSG->setChecked(false);
        chbMamasAssimetriaPersisteACompressao->setChecked(false);
    });
    // The opposite direction of the handler above: an ultrasound counterpart or persistence under
    // compression rules out plain fibroglandular tissue. These two may stand together.
    ligaExclusao(chbMamasAssimetriaFocalCorrespondendoUSG, {chbMamasAssimetriaFocalTecidoFibroglandular});
    ligaExclusao(chbMamasAssimetriaPersisteACompressao, {chbMamasAssimetriaFocalTecidoFibroglandular});

    // Calcifications.
    ligaHabilitacao(chbMamasCalcificacaoIsoladaBenigna,
                    {cbMamasCalcificacaoIsoladaBenignaLocal, cbMamasCalcificacaoIsoladaBenignaLado});
    // A single benign calcification and coarse calcifications exclude each other; the remaining
    // kinds can be combined freely.
    ligaExclusao(chbMamasCalcificacaoIsoladaBenigna, {chbMamasCalcificacoesGrosseiras});
    ligaExclusao(chbMamasCalcificacoesGrosseiras, {chbMamasCalcificacaoIsoladaBenigna});
    ligaHabilitacao(chbMamasCalcificacoesRegulares,
                    {cbMamasCalcificacoesRegularesLocal, cbMamasCalcificacoesRegularesLado});
    ligaHabilitacao(chbMamasCalcificacoesIrregulares,
                    {cbMamasCalcificacoesIrregularesLocal, cbMamasCalcificacoesIrregularesLado});
    ligaHabilitacao(chbMamasCalcificacoesPleomorficas,
                    {cbMamasCalcificacoesPleomorficasLocal, cbMamasCalcificacoesPleomorficasLado});

    // Intramammary lymph node.
    ligaHabilitacao(chbMamografiaLinfonodoIntramamario,
                    {cbMamografiaLinfonodoIMLocal, nudMamografiaLinfonodoIM, cbMamografiaLinfonodoIMLado,
                     Label44, Label45});

    // Nodules.
    for (int i = 0; i < int(Nodulos.size()); ++i) {
        // The reference serves only to bind the handlers. The lambdas capture the index by value
        // and look the nodule up again when clicked, so they hold nothing that ends with this turn
        // of the loop.
        const ControlesDoNodulo &n = Nodulos[i];
        liga(n.chbMamasDescreverNoduloMamografia, [this, i] { chbMamasDescreverNoduloClick(i); });
        liga(n.chbNodcCitarMedida, [this, i] { chbNodcCitarMedidaClick(i); });
        liga(n.chbMamasNodCalcificacoes, [this, i] { chbMamasNodCalcificacoesClick(i); });
    }
    // The exclusion between this box and the single nodules is not declared here; it is in
    // chbMamasDescreverMultiplosNodulosMamografiaClick and chbMamasDescreverNoduloClick, which
    // also enable the details.
    liga(chbMamasDescreverMultiplosNodulosMamografia,
         [this] { chbMamasDescreverMultiplosNodulosMamografiaClick(); });
    liga(chbMamasMultiplosNodsCalcificacoes, [this] { chbMamasMultiplosNodsCalcificacoesClick(); });

    // Axillae.
    ligaExclusao(chbMamografiaAxilasLivres, {chbMamografiaLinfonodosNormais, chbMamografiaLinfonodomegalias});
    ligaHabilitacao(chbMamografiaLinfonodosNormais, {cbMamografiaLinfonodosHabituaisLado});
    // Normal and enlarged lymph nodes each exclude free axillae but not one another, so one side
    // can be described as normal and the other as enlarged.
    ligaExclusao(chbMamografiaLinfonodosNormais, {chbMamografiaAxilasLivres});
    ligaHabilitacao(chbMamografiaLinfonodomegalias, {cbMamasLinfonodomegaliasLado});
    ligaExclusao(chbMamografiaLinfonodomegalias, {chbMamografiaAxilasLivres});

    // BI-RADS and recommendations.
    Ao_Mudar(cbUSMamasBIRADSMamografia, [this] { Protegido([this] { cbUSMamasBIRADSMamografiaChange(); }); });
    // "No suggestion" clears the recommendations, and the calls below give each of them the way
    // back. A new recommendation needs both: a place in this list and an exclusion of its own that
    // unchecks chbMamasSugestaoNenhuma.
    ligaExclusao(chbMamasSugestaoNenhuma,
                 {chbMamasSugestaoRotina, chbMamasSugestaoUmAno, chbMamasSugestaoSeisMeses,
                  chbMamasSugestaoComparacao, chbMamasSugestaoUSG, chbMamasSugestaoRM,
                  chbProsseguimentoDaInvestigacao, chbRecomendadaAcaoApropriada, chbMamasSugestaoCitologico,
                  chbMamasSugestaoAnatomopatologico, chbMamasSugestaoLocalizacao,
                  chbMamasSugestaoComplementacao});
    // The three follow-up intervals exclude each other, since a report can suggest only one of
    // them.
    const QList<QCheckBox *> controles = {chbMamasSugestaoRotina, chbMamasSugestaoUmAno,
                                          chbMamasSugestaoSeisMeses};
    for (QCheckBox *controle : controles) {
        // For chbMamasSugestaoUmAno, for instance, the list ends up as "no suggestion", routine
        // and six months: the fixed entry plus the intervals other than itself.
        QList<QCheckBox *> outros = {chbMamasSugestaoNenhuma};
        for (QCheckBox *outro : controles)
            if (outro != controle)
                outros.append(outro);
        ligaExclusao(controle, outros);
    }
    // Cytology and histology are alternatives, so each clears the other as well as "no
    // suggestion".
    ligaExclusao(chbMamasSugestaoCitologico, {chbMamasSugestaoNenhuma, chbMamasSugestaoAnatomopatologico});
    ligaExclusao(chbMamasSugestaoAnatomopatologico, {chbMamasSugestaoNenhuma, chbMamasSugestaoCitologico});
    // These recommendations complement each other and the interval, so the only box they clear is
    // "no suggestion".
    for (QCheckBox *sugestao : {chbMamasSugestaoComparacao, chbMamasSugestaoComplementacao,
                                chbMamasSugestaoLocalizacao, chbMamasSugestaoRM, chbMamasSugestaoUSG,
                                chbProsseguimentoDaInvestigacao, chbRecomendadaAcaoApropriada})
        ligaExclusao(sugestao, {chbMamasSugestaoNenhuma});

    // Custom observations.
    for (int i = 0; i < 4; ++i)
        ligaHabilitacao(chbMamografiaCitarObs[i], {mmObsPersonalizada[i]});

    // Correlation with the ultrasound.
    for (QRadioButton *botao : {rbCorrelacaoNaoCorrelacionar,
                                rbCorrelacaoAchados_da_mamografia_nao_tem_correlacao_ultrassonografica,
                                rbCorrelacaoAchados_da_ultrassonografia_nao_tem_correlacao_mamografica,
                                rbCorrelacaoNodulo_da_mamografia_corresponde_ao_nodulo_do_us,
                                rbCorrelacaoNodulo_da_ultrassonografia_nao_tem_correlacao_mamografica,
                                rbCorrelacaoNodulos_da_mamografia_correspondem_aos_nodulos_do_us,
                                rbCorrelacaoNodulos_da_ultrassonografia_nao_tem_correlacao_mamografica,
                                rbCorrelacaoCom_ultrassonografia_demonstra})
        liga(botao, [this] { rbCorrelacaoClick(); });

    // The comparison has its own method because its exclusions are computed from a group and a
    // table of exceptions and not listed one by one.
    ligaComparacao();
}

// The eight boxes of the comparison exclude each other, but for two pairs
// that may stand together; "ultrassonografia complementar demonstra:" goes
// with any of them. Each box enables its date (and memo).
void TFormMamografia::ligaComparacao() {
    // chbMamasUSGComplementar is left out on purpose of this list: whatever is in the group gets
    // excluded by the others, and that box may accompany any of them.
    const QList<QCheckBox *> grupo = {chbMamasPrimeiroExame,
                                      chbMamasExAnteriorNaoDisponivel,
                                      chbMamasComparacaoPrejudicada,
                                      chbMamasComparacaoSemDocumentacao,
                                      chbMamasComparacaoDocumentacaoIncompleta,
                                      chbMamasSemModificacoes,
                                      chbMamasSemModificacoesDifTecnicas,
                                      edtMamasComparacaoDemonstra};
    // A pair is read from left to right: checking the first box leaves the second as it is. An
    // exception that should hold whichever box is checked first therefore takes two entries, as
    // the last two do for the incomplete documentation and "comparação demonstra".
    const std::pair<QCheckBox *, QCheckBox *> compativeis[] = {
        {chbMamasSemModificacoesDifTecnicas, chbMamasComparacaoDocumentacaoIncompleta},
        {chbMamasComparacaoDocumentacaoIncompleta, edtMamasComparacaoDemonstra},
        {edtMamasComparacaoDemonstra, chbMamasComparacaoDocumentacaoIncompleta},
    };
    for (QCheckBox *caixa : grupo) {
        QList<QCheckBox *> outros;
        for (QCheckBox *outro : grupo) {
            // True when the other box is to be left alone, either because it is the box itself or
            // because the table allows the two together. Without the first test a box would
            // uncheck itself as soon as it was checked.
            bool fica = outro == caixa;
            for (const auto &[quem, compativel] : compativeis)
                fica = fica || (quem == caixa && compativel == outro);
            if (!fica)
                outros.append(outro);
        }
        // For chbMamasPrimeiroExame the list holds the seven other boxes; for
        // edtMamasComparacaoDemonstra it holds six, because the incomplete documentation is
        // spared.
        ligaExclusao(caixa, outros);
    }
    // Added after the exclusions on the same boxes. When a box is unchecked by another one, its
    // own handler runs too, so its date is disabled without further code.
    ligaHabilitacao(chbMamasComparacaoSemDocumentacao, {dtpMamasComparacaoSemDocumentacaoData});
    ligaHabilitacao(chbMamasComparacaoDocumentacaoIncompleta, {dtpMamasDocumentacaoIncompletaData});
    ligaHabilitacao(chbMamasSemModificacoes, {dtpMamasSemModificacoesData});
    ligaHabilitacao(chbMamasSemModificacoesDifTecnicas, {dtpMamasSemModificacoesDataDifTecnicas});
    ligaHabilitacao(edtMamasComparacaoDemonstra,
                    {dtpMamasComparacaoDemonstraData, edtMamasComparacaoDemonstraDescricao});
    ligaHabilitacao(chbMamasUSGComplementar, {edtMamasUSGComplementarDescricao});
}

// Puts a new form in its starting state. The settings have to be read first, because the three
// boxes set below take their state from them.
void TFormMamografia::FormCreate() {
    Le_Configuracoes_do_Arquivo_INI();
    ResetaPaineisExpansiveis();
    // The setting says what not to mention, so it is negated: anything but "true", an empty value
    // included, leaves the reason box checked. The technique box works the same way, while the
    // combined report has a positive setting and stays off unless it is "true".
    chbMamografiaDescreverMotivoDoExame->setChecked(!ligada(MamografiaNaoReferirMotivoDoExame));
    chbMamografiaDescreverTecnica->setChecked(!ligada(MamografiaNaoReferirTecnica));
    chbConjugarMamografiaEUltrassonografia->setChecked(ligada(ConjugarMamografiasComUltrassom));
    rolaParaOInicio();
    // The comparison dates share one default, read once so that they are all equal;
    // btnReiniciarClick applies it again to the same five fields.
    const QDate anterior = AchadosMamografia::Data_Padrao_de_Exame_Anterior();
    for (QDateEdit *data : {dtpMamasComparacaoSemDocumentacaoData, dtpMamasDocumentacaoIncompletaData,
                            dtpMamasSemModificacoesData, dtpMamasSemModificacoesDataDifTecnicas,
                            dtpMamasComparacaoDemonstraData})
        data->setDate(anterior);
}

// One entry point for the settings, used when the form is created and again by FormPaint after
// they have changed.
void TFormMamografia::Le_Configuracoes_do_Arquivo_INI() {
    Le_Configuracoes_de_Mamografia();
}

// Painting is used as the moment to catch up with the settings. Whoever changes them clears the
// flag, and the next paint does the work once; the other paints leave at the first test and cost
// nothing.
void TFormMamografia::FormPaint() {
    if (Configuracoes_Mamografia_ja_foram_aplicadas)
        return;
    // Set first: nothing below may make this paint come back here. A failure
    // is only logged, since a dialog cannot open from inside a paint.
    Configuracoes_Mamografia_ja_foram_aplicadas = true;
    // If a step throws, the steps after it are skipped and the flag stays set, so they are not
    // tried again until the flag is cleared. The colours below are outside the block and are
    // applied in either case.
    try {
        Le_Configuracoes_do_Arquivo_INI();
        // Changing the unit also restarts the measures, so it is done only when the unit really
        // differs. Otherwise saving an unrelated setting would wipe the measures already typed.
        if (Unidade_em_uso_nos_Formularios_ != UnidadeAUsarNosFormularios)
            Ajusta_Unidade_a_Usar_Nos_Formularios();
        mostraObservacoesPersonalizadas();
    } catch (const std::exception &erro) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(erro.what()));
    }
    // The combined report stands out: it changes what the report holds.
    QPalette cores = chbConjugarMamografiaEUltrassonografia->palette();
    cores.setColor(QPalette::Window, QColor(0x1f, 0x4f, 0xbf));
    cores.setColor(QPalette::Button, QColor(0x1f, 0x4f, 0xbf));
    cores.setColor(QPalette::WindowText, Qt::white);
    chbConjugarMamografiaEUltrassonografia->setPalette(cores);
    // A child widget does not fill its background from the palette by default, so without this the
    // Window colour could go unpainted and leave white text on the form's ordinary background.
    // Changing the palette may cause another paint, which returns at once because the flag is
    // already set.
    chbConjugarMamografiaEUltrassonografia->setAutoFillBackground(true);
}

// The phrase bank's custom observations, as the report will write them.
void TFormMamografia::mostraObservacoesPersonalizadas() {
    // The phrase bank is opened anew on each call, so phrases edited in the meantime show up. The
    // keys are numbered from 1: box 0 shows Frase_Mamografia_Observacao_Personalizada_1 and box 3
    // the one ending in 4. A missing phrase shows Frase_Nao_Definida.
    const TXMLConfig frases(Caminho_do_Banco_de_Frases());
    for (int i = 0; i < 4; ++i)
        mmObsPersonalizada[i]->setPlainText(frases.ReadString(
            QStringLiteral("Frases_Mamografia"),
            QStringLiteral("Frase_Mamografia_Observacao_Personalizada_%1").arg(i + 1), Frase_Nao_Definida));
}

// The one list of measure fields, used both to change the unit and to restart the values. A new
// measure field must be added here, or it would keep its old unit and the previous patient's
// measure.
QList<CampoDeMedida *> TFormMamografia::camposDeMedida() const {
    return {Nodulos[0].nudMamasNodcMamografia, Nodulos[1].nudMamasNodcMamografia,
            nudMamasMultiplosNods1Mamografia, nudMamasMultiplosNods2Mamografia, nudMamografiaLinfonodoIM};
}

// Rewrites the labels from the unit in use and not from the setting, so they agree with the fields
// even while a new setting waits to be applied.
void TFormMamografia::ajustaRotulosDaUnidade() {
    const QString &unidade = Unidade_em_uso_nos_Formularios_;
    if (unidade.isEmpty())
        return; // no unit applied yet: the labels keep the designed one
    for (QLabel *rotulo : {Nodulos[0].lblUnidade, Nodulos[1].lblUnidade, Label44})
        rotulo->setText(unidade);
    // These two labels join the two measures of the multiple nodules into one sentence. With the
    // unit "mm" they read "mm à direita e até" and "mm à esquerda"; the leading space in the
    // constants keeps the unit apart from the words.
    Label3->setText(unidade + QStringLiteral(" à direita e até"));
    Label4->setText(unidade + QStringLiteral(" à esquerda"));
}

// The order matters. The unit in use is set first, because the fields and the labels below read it
// and FormPaint compares it to decide whether there is work to do. The values are restarted last,
// when the fields already work in the new unit, so that a number typed in the old one is not taken
// for the new.
void TFormMamografia::Ajusta_Unidade_a_Usar_Nos_Formularios() {
    Unidade_em_uso_nos_Formularios_ = UnidadeAUsarNosFormularios;
    for (CampoDeMedida *campo : camposDeMedida())
        campo->Ajusta_Unidade(Unidade_em_uso_nos_Formularios_);
    ajustaRotulosDaUnidade();
    reiniciaMedidas();
    Define_Fonte_Vernelha_nos_Controles_TJvSpinEdit();
}

void TFormMamografia::reiniciaMedidas() {
    // What is passed is an index shared by all the fields, not a measure, so the same call serves
    // whichever unit is in use.
    for (CampoDeMedida *campo : camposDeMedida())
        campo->Reinicia(Indice_de_Reinicializacao_de_Valores_mm_ou_cm);
}

void TFormMamografia::Define_Fonte_Vernelha_nos_Controles_TJvSpinEdit() {
    Define_Fonte_Vermelha_nos_Campos_de_Medida(JvPanel1);
}

// Unchecking the technique only disables its boxes; they keep their checks and come back as they
// were.
void TFormMamografia::chbMamografiaDescreverTecnicaClick() {
    Habilita({chbMamasIncidenciasBasicas, chbMamasIncidenciaAdicionalD, chbMamasIncidenciaAdicionalE,
              chbMamasManobraDeEklund},
             chbMamografiaDescreverTecnica->isChecked());
    // No click happens on the two additional views here, so their method is called directly. Their
    // type and label depend on the technique box as well, and would otherwise stay enabled after
    // the technique is switched off.
    chbMamasIncidenciaAdicionalClick(chbMamasIncidenciaAdicionalD, cbMamasIncidenciaAdicionalDTipo, Label12);
    chbMamasIncidenciaAdicionalClick(chbMamasIncidenciaAdicionalE, cbMamasIncidenciaAdicionalETipo, Label13);
}

// Runs on a click on the view's box and whenever the technique box changes, so it computes the
// state afresh from both.
void TFormMamografia::chbMamasIncidenciaAdicionalClick(QCheckBox *adicional, QComboBox *tipo, QLabel *lado) {
    const bool descrita = adicional->isChecked() && chbMamografiaDescreverTecnica->isChecked();
    // The basic views are cleared only while the additional view is really being described. With
    // the technique off, a view that is still checked leaves them alone; switching the technique
    // on again comes back here and clears them.
    if (descrita)
        chbMamasIncidenciasBasicas->setChecked(false);
    Habilita({tipo, lado}, descrita);
}

// Opens the details of the fibroglandular pattern and closes those of the fatty one, including the
// boxes deeper in its chain, which no other handler would disable at this point. Checks and texts
// of the closed details are kept.
void TFormMamografia::rbMamasPredominioFibroglandularMamografiaClick() {
    Habilita({chbMamasPredominioFibroglandularCitarLimitacao,
              chbMamografiaPredominioFibroglandularPadraoHeterogeneo},
             true);
    Habilita({cbMamasSubstituicaoAdiposaTipo, chbMamasSubstituicaoAdiposaCitarAreasHabituais,
              chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo,
              cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado,
              cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLocal,
              chbMamasPredominioAdiposoCitarLimitacao},
             false);
}

void TFormMamografia::rbMamasSubstituicaoAdiposaClick() {
    Habilita({chbMamasPredominioFibroglandularCitarLimitacao,
              chbMamografiaPredominioFibroglandularPadraoHeterogeneo},
             false);
    // Only the first level of the fatty details is opened outright. The rest depends on whether
    // the habitual areas box is checked, which may still be so from an earlier choice, so the next
    // call decides it.
    Habilita({cbMamasSubstituicaoAdiposaTipo, chbMamasSubstituicaoAdiposaCitarAreasHabituais}, true);
    chbMamasSubstituicaoAdiposaCitarAreasHabituaisClick();
}

// Settles the lower levels of the fatty pattern: the habitual areas box opens the remnant
// controls, and the remnant box opens the limitation. It does not check that the fatty pattern is
// the one chosen; it relies on its box being disabled otherwise.
void TFormMamografia::chbMamasSubstituicaoAdiposaCitarAreasHabituaisClick() {
    const QList<QWidget *> remanescente = {cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado,
                                           cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLocal,
                                           chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo};
    if (chbMamasSubstituicaoAdiposaCitarAreasHabituais->isChecked()) {
        for (QWidget *controle : remanescente)
            controle->setEnabled(true);
        // The remnant box may have kept its check while disabled, so the limitation follows its
        // present state and is not simply enabled with the others.
        chbMamasPredominioAdiposoCitarLimitacao->setEnabled(
            chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo->isChecked());
    } else {
        for (QWidget *controle : remanescente)
            controle->setEnabled(false);
        // Needed apart from the loop, because disabling the remnant box does not run its click
        // handler and so would leave the limitation open.
        chbMamasPredominioAdiposoCitarLimitacao->setEnabled(false);
    }
}

// Describing one nodule clears the multiple nodules, but not the other single nodule, so both can
// be described. The unchecking runs the multiple nodules' handler with its box off, which closes
// their details and does not come back to this one.
void TFormMamografia::chbMamasDescreverNoduloClick(int indice) {
    const ControlesDoNodulo &n = Nodulos[indice];
    const bool marcado = n.chbMamasDescreverNoduloMamografia->isChecked();
    if (marcado)
        chbMamasDescreverMultiplosNodulosMamografia->setChecked(false);
    Habilita({n.cbMamasNodLocalMamografia, n.cbMamasNodDensidade, n.cbMamasNodContornosMamografia,
              n.cbMamasNodMargens, n.chbMamasNodCalcificacoes, n.cbMamasNodLadoMamografia,
              n.chbNodcCitarMedida},
             marcado);
    // These calls must come after Habilita, since both test whether their box is enabled. After a
    // reset the measure box is checked but disabled: describing the nodule enables it first, and
    // the call then finds it enabled and checked and opens the field. The other way round the
    // field would stay closed.
    chbNodcCitarMedidaClick(indice);
    chbMamasNodCalcificacoesClick(indice);
}

void TFormMamografia::chbNodcCitarMedidaClick(int indice) {
    const ControlesDoNodulo &n = Nodulos[indice];
    // Both conditions are needed: a checked box of a nodule that is not described stays checked,
    // and its field must be closed all the same.
    Habilita({n.nudMamasNodcMamografia, n.lblUnidade},
             n.chbNodcCitarMedida->isEnabled() && n.chbNodcCitarMedida->isChecked());
}

void TFormMamografia::chbMamasNodCalcificacoesClick(int indice) {
    const ControlesDoNodulo &n = Nodulos[indice];
    // Follows the same rule as the measure, so the type of calcification closes with the nodule
    // even if the box keeps its check.
    n.cbMamasNodCalcificacoesTipo->setEnabled(n.chbMamasNodCalcificacoes->isEnabled() &&
                                              n.chbMamasNodCalcificacoes->isChecked());
}

void TFormMamografia::chbMamasDescreverMultiplosNodulosMamografiaClick() {
    const bool marcado = chbMamasDescreverMultiplosNodulosMamografia->isChecked();
    // Each nodule unchecked here runs its own handler, which closes its details. As that handler
    // clears this box only when its nodule is checked, the two do not chase each other.
    if (marcado)
        for (const ControlesDoNodulo &n : Nodulos)
            n.chbMamasDescreverNoduloMamografia->setChecked(false);
    Habilita({nudMamasMultiplosNods1Mamografia, nudMamasMultiplosNods2Mamografia,
              cbMamasMultiplosNodsDensidade, cbMamasMultiplosNodsContornosMamografia,
              cbMamasMultiplosNodsMargens, chbMamasMultiplosNodsCalcificacoes, Label3, Label4, Label5},
             marcado);
    // Comes after Habilita, because the method tests whether the calcifications box is enabled.
    chbMamasMultiplosNodsCalcificacoesClick();
}

void TFormMamografia::chbMamasMultiplosNodsCalcificacoesClick() {
    cbMamasMultiplosNodsCalcificacoesTipo->setEnabled(chbMamasMultiplosNodsCalcificacoes->isEnabled() &&
                                                      chbMamasMultiplosNodsCalcificacoes->isChecked());
}

// BI-RADS 3 ("provavelmente benigno") is followed up in six months.
void TFormMamografia::cbUSMamasBIRADSMamografiaChange() {
    // The question is asked only for exactly "3" and only while the six-month control is still
    // missing, so a choice already made is not questioned. Texts set from code do not get here,
    // which lets the reset change this box without a dialog.
    if (cbUSMamasBIRADSMamografia->currentText() != QLatin1String("3") ||
        chbMamasSugestaoSeisMeses->isChecked())
        return;
    // Accepting goes through the ordinary check box, so its exclusions run too: "no suggestion",
    // routine and one year are unchecked. Any other answer leaves the recommendations as they are.
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Sugerir controle em 6 meses?"),
                                      QStringLiteral("Confirmação"), BotaoPadrao::Sim) == mrYes)
        chbMamasSugestaoSeisMeses->setChecked(true);
}

void TFormMamografia::chbConjugarMamografiaEUltrassonografiaClick() {
    const bool conjugar = chbConjugarMamografiaEUltrassonografia->isChecked();
    // The state is shared with the whole program as the text "true" or "false", the same form the
    // settings use, and it is rewritten each time the box changes, so it follows the form and not
    // the stored setting.
    Conjugar_Mamografia_Ativo = conjugar ? QStringLiteral("true") : QStringLiteral("false");
    Habilita({rbCorrelacaoNaoCorrelacionar,
              rbCorrelacaoAchados_da_mamografia_nao_tem_correlacao_ultrassonografica,
              rbCorrelacaoAchados_da_ultrassonografia_nao_tem_correlacao_mamografica,
              rbCorrelacaoNodulo_da_mamografia_corresponde_ao_nodulo_do_us,
              rbCorrelacaoNodulo_da_ultrassonografia_nao_tem_correlacao_mamografica,
              rbCorrelacaoNodulos_da_mamografia_correspondem_aos_nodulos_do_us,
              rbCorrelacaoNodulos_da_ultrassonografia_nao_tem_correlacao_mamografica,
              rbCorrelacaoCom_ultrassonografia_demonstra},
             conjugar);
    // The memo depends on its button being enabled, which has just changed without a click, so its
    // state is worked out again here.
    rbCorrelacaoClick();
}

void TFormMamografia::rbCorrelacaoClick() {
    // The enabled test matters because the button keeps its choice while the combined report is
    // off; by itself, a checked button would leave the memo open for a correlation that is not in
    // use.
    memoCorrelacaoCom_mamografia_demonstra->setEnabled(
        rbCorrelacaoCom_ultrassonografia_demonstra->isChecked() &&
        rbCorrelacaoCom_ultrassonografia_demonstra->isEnabled());
}

// The boxes that go back to PrimeiroQuadrante in the reset. The scar and the two skin findings are
// not among them, because their locations are worded differently and are set apart.
QList<QComboBox *> TFormMamografia::caixasDeLocal() const {
    return {Nodulos[0].cbMamasNodLocalMamografia,  Nodulos[1].cbMamasNodLocalMamografia,
            cbMamasAssimetriaFocalLocal,           cbMamasCalcificacaoIsoladaBenignaLocal,
            cbMamasCalcificacoesRegularesLocal,    cbMamasCalcificacoesIrregularesLocal,
            cbMamasCalcificacoesPleomorficasLocal, cbMamografiaLinfonodoIMLocal};
}

// Brings the form back to its starting state for the next exam. It works largely through the
// handlers: boxes are checked and unchecked from code, and the exclusions and enabling rules
// settle the rest. Texts, measures and dates have no such rules and are set one by one, even in
// controls that are disabled by then.
void TFormMamografia::btnReiniciarClick() {
    // Checking the basic views clears the additional views and the Eklund manoeuvre through their
    // exclusion; that is how they are reset, since the long list below does not name them.
    chbMamasIncidenciasBasicas->setChecked(true);
    // These three return to what the settings in memory say, with the same negations as in
    // FormCreate; the settings file is not read again.
    chbMamografiaDescreverMotivoDoExame->setChecked(!ligada(MamografiaNaoReferirMotivoDoExame));
    chbMamografiaDescreverTecnica->setChecked(!ligada(MamografiaNaoReferirTecnica));
    chbConjugarMamografiaEUltrassonografia->setChecked(ligada(ConjugarMamografiasComUltrassom));
    // Setting this text raises no change event, so the question about the six-month control does
    // not appear. The recommendations themselves are cleared when "no suggestion" is checked just
    // below.
    Define_Texto(cbUSMamasBIRADSMamografia, QStringLiteral("não citar"));
    Define_Texto(cbDescreverIdadeDaPaciente, QStringLiteral("não citar"));

    for (QAbstractButton *marcado : std::initializer_list<QAbstractButton *>{
             chbMamografiaPeleNormal, rbMamasPredominioFibroglandularMamografia, rbCorrelacaoNaoCorrelacionar,
             chbMamografiaLinfonodosNormais, chbMamasSugestaoNenhuma, chbMamografiaRotina,
             Nodulos[0].chbNodcCitarMedida, Nodulos[1].chbNodcCitarMedida})
        marcado->setChecked(true);

    // Each box unchecked here clears or disables what depends on it. The
    // nodules' "com calcificações" are cleared too: kept, a previous
    // patient's calcifications would come back with the next nodule
    // described.
    for (QCheckBox *desmarcado : {chbMamografiaReparoCutaneo,
                                  chbMamasImplantesNormaisMamografia,
                                  chbMamasImplantesRoturaExtracapsularMamografia,
                                  chbMamasPredominioFibroglandularCitarLimitacao,
                                  chbMamasPredominioAdiposoCitarLimitacao,
                                  chbMamografiaPredominioFibroglandularPadraoHeterogeneo,
                                  chbMamasSubstituicaoAdiposaCitarAreasHabituais,
                                  chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo,
                                  chbMamasCicatriz,
                                  chbMamasMamoplastia,
                                  chbMamasQuadrantectomiaMamografia,
                                  chbMamasMastectomiaMamografia,
                                  chbMamasMastectomiaReconstrucao,
                                  chbMamasAssimetriaFocal,
                                  chbMamasAssimetriaFocalTecidoFibroglandular,
                                  chbMamasAssimetriaFocalCorrespondendoUSG,
                                  chbMamasAssimetriaPersisteACompressao,
                                  chbMamasCalcificacoesGrosseiras,
                                  chbMamasCalcificacoesVasculares,
                                  chbMamasCalcificacaoIsoladaBenigna,
                                  chbMamasCalcificacoesPuntiformesEsparsas,
                                  chbMamasCalcificacoesLeiteDeCalcio,
                                  chbMamasCalcificacoesRegulares,
                                  chbMamasCalcificacoesIrregulares,
                                  chbMamasCalcificacoesPleomorficas,
                                  Nodulos[0].chbMamasDescreverNoduloMamografia,
                                  Nodulos[1].chbMamasDescreverNoduloMamografia,
                                  chbMamasDescreverMultiplosNodulosMamografia,
                                  Nodulos[0].chbMamasNodCalcificacoes,
                                  Nodulos[1].chbMamasNodCalcificacoes,
                                  chbMamasMultiplosNodsCalcificacoes,
                                  chbMamografiaLinfonodoIntramamario,
                                  chbMamasPrimeiroExame,
                                  chbMamasExAnteriorNaoDisponivel,
                                  chbMamasComparacaoPrejudicada,
                                  chbMamasComparacaoSemDocumentacao,
                                  chbMamasComparacaoDocumentacaoIncompleta,
                                  chbMamasSemModificacoes,
                                  chbMamasSemModificacoesDifTecnicas,
                                  edtMamasComparacaoDemonstra,
                                  chbMamasUSGComplementar,
                                  chbMamasReconvocacao,
                                  chbMamografiaLinfonodomegalias,
                                  chbMamografiaControleDeNodulo,
                                  chbMamografiaControleDeMicrocalcificacoes,
                                  chbMamografiaControleDeAssimetria,
                                  chbControlePosBiopsia,
                                  chbHistoriaPregressaDeTumorDeMama,
                                  chbControlePosRadioterapia,
                                  chbMamografiaPreOperatorio,
                                  chbComplementacaoDeExameExterno,
                                  chbMamografiaHistFamiliarPositiva,
                                  chbMamografiaCitarObs[0],
                                  chbMamografiaCitarObs[1],
                                  chbMamografiaCitarObs[2],
                                  chbMamografiaCitarObs[3]})
        desmarcado->setChecked(false);

    Define_Texto(cbMamasMastectomiaLadoMamografia, QStringLiteral("esquerda"));
    // The sides are set although their findings are unchecked and the boxes disabled. Otherwise
    // the next finding checked would open with the side of the previous patient.
    for (QComboBox *lado :
         {cbMamasQuadrantectomiaLadoMamografia, cbMamasEspessamentoCutaneoLado,
          Nodulos[0].cbMamasNodLadoMamografia, Nodulos[1].cbMamasNodLadoMamografia, cbMamasReparoCutaneoLado,
          cbMamografiaCicatrizLado, cbMamasAssimetriaFocalLado, cbMamasCalcificacaoIsoladaBenignaLado,
          cbMamasCalcificacoesRegularesLado, cbMamasCalcificacoesIrregularesLado,
          cbMamasCalcificacoesPleomorficasLado, cbMamografiaLinfonodoIMLado})
        Define_Texto(lado, Direita);
    // The scar's location is written with a space at its end, unlike the others, which is why it
    // is handled apart from caixasDeLocal.
    Define_Texto(cbMamografiaCicatrizLocal, PrimeiroQuadrante + QLatin1Char(' '));
    for (QComboBox *local : caixasDeLocal())
        Define_Texto(local, PrimeiroQuadrante);
    // The skin findings use "do quadrante", where the other locations say "no quadrante"; the
    // wording belongs to the sentence each one completes.
    for (QComboBox *local : {cbMamasEspessamentoCutaneoLocal, cbMamasReparoCutaneoLocal})
        Define_Texto(local, QStringLiteral("do quadrante súpero-lateral da mama"));
    // The words are the memo's real content, so they have to be replaced by the user and are read
    // like any other description.
    for (QPlainTextEdit *descricao : {edtMamasComparacaoDemonstraDescricao, edtMamasUSGComplementarDescricao})
        descricao->setPlainText(QStringLiteral("descreva aqui"));
    memoCorrelacaoCom_mamografia_demonstra->clear();
    ajustaRotulosDaUnidade();
    for (QComboBox *tipo : {cbMamasIncidenciaAdicionalDTipo, cbMamasIncidenciaAdicionalETipo})
        Define_Texto(tipo, QStringLiteral("perfil absoluto"));
    // The wording of the sides differs from box to box: "bilaterais" here, "à direita" in the next
    // loop and plain "direita" above. Each default must be written the way its own box words it.
    for (QComboBox *lado : {cbMamografiaCalcificacoesLeiteDeCalcioLado, cbMamografiaLinfonodosHabituaisLado})
        Define_Texto(lado, QStringLiteral("bilaterais"));
    for (QComboBox *lado : {cbMamasLinfonodomegaliasLado, cbMamasImplantesRoturaExtracapsularLado})
        Define_Texto(lado, QStringLiteral("à direita"));
    Define_Texto(cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado, QStringLiteral("bilateralmente"));
    Define_Texto(cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLocal,
                 QStringLiteral("na região retroareolar e quadrante súpero-lateral"));
    // The single nodules take their defaults in the singular, the multiple ones below in the
    // plural ("isodenso", "isodensos"), matching the sentence each text goes into.
    for (const ControlesDoNodulo &n : Nodulos) {
        Define_Texto(n.cbMamasNodDensidade, QStringLiteral("isodenso"));
        Define_Texto(n.cbMamasNodContornosMamografia, QStringLiteral("ovalado"));
        Define_Texto(n.cbMamasNodMargens, QStringLiteral("margens circunscritas"));
        Define_Texto(n.cbMamasNodCalcificacoesTipo, QStringLiteral("grosseiras"));
    }
    Define_Texto(cbMamasMultiplosNodsDensidade, QStringLiteral("isodensos"));
    Define_Texto(cbMamasMultiplosNodsContornosMamografia, QStringLiteral("ovalados"));
    Define_Texto(cbMamasMultiplosNodsMargens, QStringLiteral("margens circunscritas"));
    Define_Texto(cbMamasMultiplosNodsCalcificacoesTipo, QStringLiteral("grosseiras"));
    Define_Texto(chbMamasImplantesNormaisContornos, QStringLiteral("contornos regulares"));
    Define_Texto(chbMamasImplantesNormaisPosicao, QStringLiteral("posição retroglandular"));
    Define_Texto(cbMamasReparoCutaneoTipo, QStringLiteral("nevo cutâneo"));
    Define_Texto(cbMamasSubstituicaoAdiposaTipo, QStringLiteral("parcial"));
    Define_Texto(cbMamasMastectomiaReconstrucaoTipo, QStringLiteral("retalho miocutâneo"));
    Define_Texto(cbMamasAssimetriaFocalDistorcao, QStringLiteral("sem distorção da arquitetura"));
    Define_Texto(cbMamasSugestaoComplementacao, QStringLiteral("compressão focal à direita"));
    // Only the values are restarted. The unit stays as it is, because changing it is the job of
    // FormPaint when the settings change.
    reiniciaMedidas();
    // The default is asked for again rather than remembered from FormCreate, and it replaces any
    // date typed for the previous exam.
    const QDate anterior = AchadosMamografia::Data_Padrao_de_Exame_Anterior();
    for (QDateEdit *data : {dtpMamasComparacaoSemDocumentacaoData, dtpMamasDocumentacaoIncompletaData,
                            dtpMamasSemModificacoesData, dtpMamasSemModificacoesDataDifTecnicas,
                            dtpMamasComparacaoDemonstraData})
        data->setDate(anterior);

    FechaPainelDeComparacaoComExameAnterior();
    ResetaPaineisExpansiveis();
    // The stored breast ultrasound text goes into a combined report, so it must not outlive the
    // exam: left here, the next patient's report could carry the ultrasound of the previous one.
    Laudo_US_Mamas_Armazenado.clear();
    Define_Fonte_Vernelha_nos_Controles_TJvSpinEdit();
    rolaParaOInicio();
}

// Collects the findings, lets the generator decide and acts on the outcome. The generator gets
// only the snapshot and shows nothing itself; messages, the change of tab and the delivery are
// done here.
void TFormMamografia::btnGerarLaudoClick() {
    const DesfechoDoLaudoMamografia desfecho = Gera_Laudo_Mamografia(coletaAchados());
    // Three outcomes show a message and return, leaving the form as it was so that the user can
    // correct it and try again; only Entregar goes on past the switch. There is no default case,
    // so a new outcome would also run on to the delivery unless it gets a case of its own.
    switch (desfecho.tipo) {
    case DesfechoDoLaudoMamografia::Tipo::Impedido:
        Mostra_Mensagem(desfecho.mensagem);
        return;
    case DesfechoDoLaudoMamografia::Tipo::Recusado:
        Mostra_Mensagem(desfecho.mensagem, TipoDeDialogo::Aviso);
        return;
    case DesfechoDoLaudoMamografia::Tipo::AguardandoLaudoUS:
        Mostra_Mensagem(desfecho.mensagem);
        // The main window's services may be null, and then the user gets just the message. As the
        // message comes first, the reason is shown before the tab changes.
        if (servicos_)
            servicos_->Mostra_Aba(desfecho.aba);
        return;
    case DesfechoDoLaudoMamografia::Tipo::Entregar:
        break;
    }
    // Reached only with a finished report. The outcome's reinicio is passed along with the text,
    // so the generator's answer, not this method, says how the reset is to be handled.
    entregaOLaudo(desfecho.rtf, Codigo_do_Exame_Mamografia, desfecho.reinicio);
}
