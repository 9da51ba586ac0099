/*
 * Runs the mammography findings form: it builds the controls from a form description, binds the
 * rules between them, and turns the findings into a report. Controls are not members but are
 * looked up by name or by rule in the assembled form, so building has to come before binding. Most
 * rules are one-way exclusions, written in pairs where both directions are wanted. On request the
 * findings are collected through the same description, passed to the generator, and its outcome
 * decides whether the report is delivered or a message is shown. The choice of a combined report
 * is kept in shared program state.
 */
#include "Forms_Compartilhados/ui/FormMamografia.h"

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Banco_de_Frases/XMLConfig.h"
#include "Forms_Compartilhados/ConfiguracoesMamografia.h"
#include "Forms_Compartilhados/FormularioMamografia.h"
#include "Forms_Compartilhados/GeradorDeLaudoMamografia.h"
#include "Forms_Compartilhados/ListasDoFormularioMamografia.h"
#include "Forms_Compartilhados/ui/FormConfigMamografia.h"
#include "Norv_RotinasGerais/ui/Controles.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/LaudoConjugado.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPalette>
#include <QPlainTextEdit>

// Every handler is bound through EventosDosControles.h, so that checking a
// box from code runs its handler as a click does, while texts set from code
// raise nothing: the interlocks and the reset cascade through those rules.

namespace {

// The cast is not checked, so the control passed must be a button of some kind; another widget
// would be undefined behaviour.
bool marcado(const QWidget *controle) {
    return static_cast<const QAbstractButton *>(controle)->isChecked();
}

// Has the same precondition as marcado for the whole list, and keeps the order of the controls.
QList<QAbstractButton *> botoes(const QList<QWidget *> &controles) {
    QList<QAbstractButton *> lista;
    for (QWidget *controle : controles)
        lista.append(static_cast<QAbstractButton *>(controle));
    return lista;
}

} // namespace

// The three steps depend on their order: the bindings look the controls up by name and need them
// built, and FormCreate comes last so that the boxes it changes already have their handlers.
TFormMamografia::TFormMamografia(ServicosDaJanelaPrincipal *servicos, DestinoDoLaudo *destino,
                                 QWidget *parent)
    : TFormDeExame(Exame_Mamografia(), servicos, destino, parent) {
    setObjectName(QStringLiteral("FormMamografia"));
    montaFormulario(Formulario_Mamografia(), QStringLiteral("CategoryPanel1"));
    ligaTratadores();
    FormCreate();
}

TFormMamografia::~TFormMamografia() = default;

// Reads the controls through the same description that built them, so the two cannot disagree
// about which fields exist.
AchadosMamografia TFormMamografia::coletaAchados() const {
    return Coleta_Achados(Formulario_Mamografia(), montagem());
}

void TFormMamografia::aplicaConfiguracoes() {
    mostraObservacoesPersonalizadas();
    // The combined report stands out: it changes what the report holds.
    auto *conjugar = controle<QCheckBox>(QStringLiteral("chbConjugarMamografiaEUltrassonografia"));
    // The palette is a copy, so the colours take effect just when it is set back on the box.
    QPalette cores = conjugar->palette();
    cores.setColor(QPalette::Window, QColor(0x1f, 0x4f, 0xbf));
    cores.setColor(QPalette::Button, QColor(0x1f, 0x4f, 0xbf));
    cores.setColor(QPalette::WindowText, Qt::white);
    conjugar->setPalette(cores);
    // Without this, Qt would leave the background unpainted and the white text could be lost
    // against the panel.
    conjugar->setAutoFillBackground(true);
}

// The sentences are numbered by the position of their memos: the counter is incremented before
// use, so the first memo reads the entry ending in 1, the second the one ending in 2. Changing the
// order of these memos in the form description therefore changes which sentence each one shows.
// Text already in a memo is replaced.
void TFormMamografia::mostraObservacoesPersonalizadas() {
    const TXMLConfig frases(Caminho_do_Banco_de_Frases());
    int numero = 0;
    for (QWidget *memo : montagem().comRegra(ObservacaoPersonalizada))
        static_cast<QPlainTextEdit *>(memo)->setPlainText(
            frases.ReadString(QStringLiteral("Frases_Mamografia"),
                              QStringLiteral("Frase_Mamografia_Observacao_Personalizada_%1").arg(++numero),
                              Frase_Nao_Definida));
}

// One direction of an exclusion: checking caixa unchecks outras, and unchecking it does nothing.
// Because of that, two boxes that exclude each other need two calls and still cannot loop, as the
// box being unchecked finds nothing to do.
void TFormMamografia::excluiAoMarcar(QAbstractButton *caixa, const QList<QAbstractButton *> &outras) {
    Ao_Clicar(caixa, [caixa, outras] {
        if (caixa->isChecked())
            for (QAbstractButton *outra : outras)
                outra->setChecked(false);
    });
}

// The names are resolved now, when the rule is bound, and not at each click.
void TFormMamografia::excluiAoMarcar(const QString &caixa, const QStringList &outras) {
    QList<QAbstractButton *> lista;
    for (const QString &outra : outras)
        lista.append(controle<QAbstractButton>(outra));
    excluiAoMarcar(controle<QAbstractButton>(caixa), lista);
}

// Runs once, on a form already built. A control can have more than one rule, each bound
// separately, so a new rule is added beside the existing ones.
void TFormMamografia::ligaTratadores() {
    // Exam reason.
    excluiAoMarcar(QStringLiteral("chbMamografiaRotina"),
                   {QStringLiteral("chbMamografiaControleDeNodulo"),
                    QStringLiteral("chbMamografiaControleDeMicrocalcificacoes"),
                    QStringLiteral("chbMamografiaControleDeAssimetria")});
    // Each of these unchecks the routine exam, but they do not exclude one another: an exam can
    // have several reasons at once.
    for (const char *controleDoExame :
         {"chbMamografiaControleDeNodulo", "chbMamografiaControleDeMicrocalcificacoes",
          "chbMamografiaControleDeAssimetria", "chbMamografiaPreOperatorio"})
        excluiAoMarcar(QLatin1String(controleDoExame), {QStringLiteral("chbMamografiaRotina")});

    // Technique: an additional view described leaves the basic views.
    auto *adicionalD = controle<QAbstractButton>(QStringLiteral("chbMamasIncidenciaAdicionalD"));
    auto *adicionalE = controle<QAbstractButton>(QStringLiteral("chbMamasIncidenciaAdicionalE"));
    // A view checked while the technique was not being described left the basic views alone.
    // Checking the technique afterwards must apply the rule, so both views are tested again.
    Ao_Clicar(controle<QAbstractButton>(QStringLiteral("chbMamografiaDescreverTecnica")),
              [this, adicionalD, adicionalE] {
                  chbMamasIncidenciaAdicionalClick(adicionalD);
                  chbMamasIncidenciaAdicionalClick(adicionalE);
              });
    for (QAbstractButton *adicional : {adicionalD, adicionalE})
        Ao_Clicar(adicional, [this, adicional] { chbMamasIncidenciaAdicionalClick(adicional); });
    excluiAoMarcar(QStringLiteral("chbMamasIncidenciasBasicas"),
                   {QStringLiteral("chbMamasIncidenciaAdicionalD"),
                    QStringLiteral("chbMamasIncidenciaAdicionalE"),
                    QStringLiteral("chbMamasManobraDeEklund")});
    // The Eklund manoeuvre unchecks the basic views directly, whereas an additional view does so
    // just when the technique is described.
    excluiAoMarcar(QStringLiteral("chbMamasManobraDeEklund"), {QStringLiteral("chbMamasIncidenciasBasicas")});

    // Combined report.
    Ao_Clicar(controle<QAbstractButton>(QStringLiteral("chbConjugarMamografiaEUltrassonografia")),
              [this] { chbConjugarMamografiaEUltrassonografiaClick(); });

    // Skin.
    Protege_Opcao_Normal(controle<QCheckBox>(QStringLiteral("chbMamografiaPeleNormal")));
    excluiAoMarcar(QStringLiteral("chbMamografiaPeleNormal"),
                   {QStringLiteral("chbMamografiaEspessamentoCutaneo")});
    excluiAoMarcar(QStringLiteral("chbMamografiaEspessamentoCutaneo"),
                   {QStringLiteral("chbMamografiaPeleNormal")});

    // Implants: no rupture of implants not described.
    auto *implantes = controle<QAbstractButton>(QStringLiteral("chbMamasImplantesNormaisMamografia"));
    auto *rotura =
        controle<QAbstractButton>(QStringLiteral("chbMamasImplantesRoturaExtracapsularMamografia"));
    // The rule works on unchecking, unlike the others: with no implants described, a rupture
    // checked earlier must go too.
    Ao_Clicar(implantes, [implantes, rotura] {
        if (!implantes->isChecked())
            rotura->setChecked(false);
    });

    // Surgeries.
    excluiAoMarcar(QStringLiteral("chbMamasMastectomiaMamografia"), {QStringLiteral("chbMamasMamoplastia")});
    excluiAoMarcar(QStringLiteral("chbMamasMamoplastia"), {QStringLiteral("chbMamasMastectomiaMamografia")});

    // Focal asymmetry: fibroglandular tissue distorts nothing.
    auto *tecido = controle<QAbstractButton>(QStringLiteral("chbMamasAssimetriaFocalTecidoFibroglandular"));
    // Sets the distortion back to the first item of its list and clears the two boxes that
    // contradict this finding. Unchecking it restores none of them.
    Ao_Clicar(tecido, [this, tecido] {
        if (!tecido->isChecked())
            return;
        Define_Texto(controle<QComboBox>(QStringLiteral("cbMamasAssimetriaFocalDistorcao")),
                     Distorcoes_da_Assimetria_Focal().first());
        controle<QAbstractButton>(QStringLiteral("chbMamasAssimetriaFocalCorrespondendoUSG"))
            ->setChecked(false);
        controle<QAbstractButton>(QStringLiteral("chbMamasAssimetriaPersisteACompressao"))->setChecked(false);
    });
    // The reverse direction: either box unchecks the fibroglandular tissue, while the two may be
    // checked together.
    for (const char *nome :
         {"chbMamasAssimetriaFocalCorrespondendoUSG", "chbMamasAssimetriaPersisteACompressao"})
        excluiAoMarcar(QLatin1String(nome), {QStringLiteral("chbMamasAssimetriaFocalTecidoFibroglandular")});

    // Calcifications.
    excluiAoMarcar(QStringLiteral("chbMamasCalcificacaoIsoladaBenigna"),
                   {QStringLiteral("chbMamasCalcificacoesGrosseiras")});
    excluiAoMarcar(QStringLiteral("chbMamasCalcificacoesGrosseiras"),
                   {QStringLiteral("chbMamasCalcificacaoIsoladaBenigna")});

    // Nodules and multiple nodules exclude each other.
    const QStringList nodulos = {QStringLiteral("chbMamasDescreverNodulo1Mamografia"),
                                 QStringLiteral("chbMamasDescreverNodulo2Mamografia")};
    // Nodule 1 and nodule 2 may be described together, as each excludes just the multiple nodules,
    // which in turn exclude both.
    for (const QString &nodulo : nodulos)
        excluiAoMarcar(nodulo, {QStringLiteral("chbMamasDescreverMultiplosNodulosMamografia")});
    excluiAoMarcar(QStringLiteral("chbMamasDescreverMultiplosNodulosMamografia"), nodulos);

    // Axillae.
    excluiAoMarcar(
        QStringLiteral("chbMamografiaAxilasLivres"),
        {QStringLiteral("chbMamografiaLinfonodosNormais"), QStringLiteral("chbMamografiaLinfonodomegalias")});
    // The two lymph node boxes exclude the free axillae but not each other.
    for (const char *nome : {"chbMamografiaLinfonodosNormais", "chbMamografiaLinfonodomegalias"})
        excluiAoMarcar(QLatin1String(nome), {QStringLiteral("chbMamografiaAxilasLivres")});

    // BI-RADS and recommendations: "nenhuma" excludes every recommendation,
    // the follow-up controls exclude each other, and so do cytology and
    // histology.
    Ao_Mudar(controle<QComboBox>(QStringLiteral("cbUSMamasBIRADSMamografia")),
             [this] { cbUSMamasBIRADSMamografiaChange(); });
    auto *nenhuma = controle<QAbstractButton>(QStringLiteral("chbMamasSugestaoNenhuma"));
    const QList<QAbstractButton *> recomendacoes = botoes(montagem().comRegra(Recomendacao));
    excluiAoMarcar(nenhuma, recomendacoes);
    // Inside a group, each box gets a list with "nenhuma" and the other boxes of its group. In a
    // group of A, B and C, checking B unchecks "nenhuma", A and C. The two groups are independent,
    // so a follow-up control and a study of the lesion may be recommended together.
    for (unsigned grupo : {unsigned(ControleDeSeguimento), unsigned(EstudoDaLesao)}) {
        const QList<QAbstractButton *> doGrupo = botoes(montagem().comRegra(grupo));
        for (QAbstractButton *caixa : doGrupo) {
            QList<QAbstractButton *> outras = {nenhuma};
            for (QAbstractButton *outra : doGrupo)
                if (outra != caixa)
                    outras.append(outra);
            excluiAoMarcar(caixa, outras);
        }
    }
    // The recommendations outside the two groups can be combined freely and exclude just
    // "nenhuma". Those of the groups are skipped because their own lists already hold it.
    for (QAbstractButton *recomendacao : recomendacoes)
        if (!montagem().comRegra(ControleDeSeguimento | EstudoDaLesao).contains(recomendacao))
            excluiAoMarcar(recomendacao, {nenhuma});

    ligaComparacao();
}

// The eight boxes of the comparison exclude each other, but for two pairs
// that may stand together; "ultrassonografia complementar demonstra:" goes
// with any of them.
void TFormMamografia::ligaComparacao() {
    // edtMamasComparacaoDemonstra is looked up and bound as a button like the rest, whatever its
    // prefix suggests.
    const QStringList grupo = {QStringLiteral("chbMamasPrimeiroExame"),
                               QStringLiteral("chbMamasExAnteriorNaoDisponivel"),
                               QStringLiteral("chbMamasComparacaoPrejudicada"),
                               QStringLiteral("chbMamasComparacaoSemDocumentacao"),
                               QStringLiteral("chbMamasComparacaoDocumentacaoIncompleta"),
                               QStringLiteral("chbMamasSemModificacoes"),
                               QStringLiteral("chbMamasSemModificacoesDifTecnicas"),
                               QStringLiteral("edtMamasComparacaoDemonstra")};
    // The pairs have a direction: the first name is the box being checked, the second the one it
    // leaves as it is.
    const std::pair<const char *, const char *> compativeis[] = {
        {"chbMamasSemModificacoesDifTecnicas", "chbMamasComparacaoDocumentacaoIncompleta"},
        {"chbMamasComparacaoDocumentacaoIncompleta", "edtMamasComparacaoDemonstra"},
        {"edtMamasComparacaoDemonstra", "chbMamasComparacaoDocumentacaoIncompleta"},
    };
    // Each box gets the whole group, less itself and its compatible ones. chbMamasPrimeiroExame
    // has no pair and unchecks the other seven; edtMamasComparacaoDemonstra spares
    // chbMamasComparacaoDocumentacaoIncompleta and unchecks six.
    for (const QString &caixa : grupo) {
        QStringList outras;
        for (const QString &outra : grupo) {
            bool fica = outra == caixa;
            for (const auto &[quem, compativel] : compativeis)
                fica = fica || (caixa == QLatin1String(quem) && outra == QLatin1String(compativel));
            if (!fica)
                outras.append(outra);
        }
        excluiAoMarcar(caixa, outras);
    }
}

// An additional view described (the technique described too) leaves the
// basic views.
void TFormMamografia::chbMamasIncidenciaAdicionalClick(QAbstractButton *adicional) {
    // Also called from the technique box, so it tests both conditions itself and does not assume
    // which of the two was just clicked.
    if (adicional->isChecked() &&
        controle<QAbstractButton>(QStringLiteral("chbMamografiaDescreverTecnica"))->isChecked())
        controle<QAbstractButton>(QStringLiteral("chbMamasIncidenciasBasicas"))->setChecked(false);
}

// BI-RADS 3 ("provavelmente benigno") is followed up in six months.
void TFormMamografia::cbUSMamasBIRADSMamografiaChange() {
    // Asks just when the category is exactly "3" and the six-month box is still unchecked, so
    // nobody is asked about a recommendation already made. Refusing changes nothing; accepting
    // checks the box, which runs the exclusions bound to it.
    auto *seisMeses = controle<QAbstractButton>(QStringLiteral("chbMamasSugestaoSeisMeses"));
    if (controle<QComboBox>(QStringLiteral("cbUSMamasBIRADSMamografia"))->currentText() !=
            QLatin1String("3") ||
        seisMeses->isChecked())
        return;
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Sugerir controle em 6 meses?"),
                                      QStringLiteral("Confirmação"), BotaoPadrao::Sim) == mrYes)
        seisMeses->setChecked(true);
}

void TFormMamografia::chbConjugarMamografiaEUltrassonografiaClick() {
    // The shared flag is text, not a bool, so both states are written out: unchecking has to store
    // "false" and not leave the earlier "true".
    Conjugar_Mamografia_Ativo = marcado(controle(QStringLiteral("chbConjugarMamografiaEUltrassonografia")))
                                    ? QStringLiteral("true")
                                    : QStringLiteral("false");
}

// Takes the services and the window as arguments, so the settings can be opened without relying on
// the state of a form; the version without arguments passes its own.
void TFormMamografia::lblConfiguracoesClick(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal) {
    TFormConfigMamografia::Executa(servicos, janelaPrincipal);
}

void TFormMamografia::lblConfiguracoesClick() {
    lblConfiguracoesClick(servicos_, window());
}

void TFormMamografia::btnGerarLaudoClick() {
    const DesfechoDoLaudoMamografia desfecho = Gera_Laudo_Mamografia(coletaAchados());
    using Tipo = DesfechoDoLaudoMamografia::Tipo;
    // Just two outcomes have a reply of their own: Entregar delivers the report and Recusado
    // warns. Any other type, including one added later, falls to the plain message.
    atendeAoDesfecho(desfecho, desfecho.tipo == Tipo::Entregar   ? RespostaAoDesfecho::Entregar
                               : desfecho.tipo == Tipo::Recusado ? RespostaAoDesfecho::Avisar
                                                                 : RespostaAoDesfecho::Informar);
}
