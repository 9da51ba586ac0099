#include "Forms_Compartilhados/ui/FormMamografia.h"

#include "Forms_Compartilhados/ListasDoFormularioMamas.h"
#include "Forms_Compartilhados/ListasDoFormularioMamografia.h"
#include "Forms_Compartilhados/ui/CampoDeMedida.h"
#include "Forms_Compartilhados/ui/ControlesDeExame.h"
#include "Forms_Compartilhados/ui/FormConfigMamografia.h"
#include "Forms_Compartilhados/ui/MontagemDeFormulario.h"
#include "Forms_Compartilhados/ui/PaineisRecolhiveis.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The measure fields' default: 1 cm (10 in millimetres).
constexpr double BaseDaMedida = 1.0;

// The quadrant sites start with a blank after the text, as designed; only
// the focal asymmetry's starts without it.
const QString PrimeiroQuadrante = QStringLiteral("no quadrante súpero-lateral da mama ");

QComboBox *lado(const QString &nome, const QString &texto = QStringLiteral("direita")) {
    return Cria_Caixa(nome, Lados_da_Mama(), texto, TipoDeCaixa::SemTeclado);
}

QComboBox *quadrante(const QString &nome, const QString &texto = PrimeiroQuadrante) {
    return Cria_Caixa(nome, Locais_em_Quadrantes_Mamas(), texto);
}

QComboBox *lista(const QString &nome, const QStringList &itens) {
    return Cria_Caixa(nome, itens, itens.first());
}

QPlainTextEdit *memo(const QString &nome, int linhas, const QString &texto = {}) {
    auto *m = new QPlainTextEdit(texto);
    m->setObjectName(nome);
    m->setTabChangesFocus(true);
    m->setFixedHeight(m->fontMetrics().lineSpacing() * linhas + 12);
    return m;
}

QGridLayout *grade(QWidget *conteudo) {
    auto *g = new QGridLayout(conteudo);
    g->setContentsMargins(8, 6, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    return g;
}

QGroupBox *caixaDeGrupo(const QString &titulo, const QString &nome = {}) {
    auto *caixa = new QGroupBox(titulo);
    if (!nome.isEmpty())
        caixa->setObjectName(nome);
    return caixa;
}

} // namespace

TFormMamografia::TFormMamografia(ServicosDaJanelaPrincipal *servicos, DestinoDoLaudo *destino,
                                 QWidget *parent)
    : TFormDeExame(servicos, destino, parent) {
    setObjectName(QStringLiteral("FormMamografia"));
    criaPaineisDaEsquerda();
    criaPaineisDaDireita();
    montaMoldura(QStringLiteral("CategoryPanel1"), criaComparacao());

    // The designed state that creation and the handlers start from.
    for (QWidget *desligado : std::initializer_list<QWidget *>{
             Label7,
             cbDescreverIdadeDaPaciente,
             chbMamografiaRotina,
             chbMamografiaControleDeNodulo,
             chbMamografiaControleDeMicrocalcificacoes,
             chbMamografiaControleDeAssimetria,
             chbControlePosBiopsia,
             chbHistoriaPregressaDeTumorDeMama,
             chbControlePosRadioterapia,
             chbMamografiaPreOperatorio,
             chbComplementacaoDeExameExterno,
             chbMamografiaHistFamiliarPositiva,
             chbMamasIncidenciasBasicas,
             chbMamasIncidenciaAdicionalD,
             Label12,
             cbMamasIncidenciaAdicionalDTipo,
             chbMamasIncidenciaAdicionalE,
             Label13,
             cbMamasIncidenciaAdicionalETipo,
             chbMamasManobraDeEklund,
             mmObsPersonalizada[0],
             mmObsPersonalizada[1],
             mmObsPersonalizada[2],
             mmObsPersonalizada[3],
             memoCorrelacaoCom_mamografia_demonstra,
             cbMamasLinfonodomegaliasLado,
             cbMamasMultiplosNodsDensidade,
             cbMamasMultiplosNodsContornosMamografia,
             cbMamasMultiplosNodsMargens,
             Label5,
             nudMamasMultiplosNods1Mamografia,
             Label3,
             nudMamasMultiplosNods2Mamografia,
             Label4,
             chbMamasMultiplosNodsCalcificacoes,
             cbMamasMultiplosNodsCalcificacoesTipo,
             Label45,
             nudMamografiaLinfonodoIM,
             Label44,
             cbMamografiaLinfonodoIMLocal,
             cbMamografiaLinfonodoIMLado,
             cbMamasCalcificacaoIsoladaBenignaLocal,
             cbMamasCalcificacaoIsoladaBenignaLado,
             cbMamasCalcificacoesRegularesLocal,
             cbMamasCalcificacoesRegularesLado,
             cbMamasCalcificacoesIrregularesLocal,
             cbMamasCalcificacoesIrregularesLado,
             cbMamasCalcificacoesPleomorficasLocal,
             cbMamasCalcificacoesPleomorficasLado,
             cbMamasAssimetriaFocalDistorcao,
             cbMamasAssimetriaFocalLocal,
             cbMamasAssimetriaFocalLado,
             chbMamasAssimetriaFocalTecidoFibroglandular,
             chbMamasAssimetriaFocalCorrespondendoUSG,
             chbMamasAssimetriaPersisteACompressao,
             cbMamasMastectomiaLadoMamografia,
             chbMamasMastectomiaReconstrucao,
             cbMamasMastectomiaReconstrucaoTipo,
             cbMamasQuadrantectomiaLadoMamografia,
             cbMamografiaCicatrizLocal,
             cbMamografiaCicatrizLado,
             cbMamasSubstituicaoAdiposaTipo,
             chbMamasSubstituicaoAdiposaCitarAreasHabituais,
             cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLocal,
             cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado,
             chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo,
             chbMamasPredominioAdiposoCitarLimitacao,
             chbMamasImplantesNormaisPosicao,
             chbMamasImplantesNormaisContornos,
             chbMamasImplantesRoturaExtracapsularMamografia,
             cbMamasImplantesRoturaExtracapsularLado,
             Label46,
             cbMamasEspessamentoCutaneoLocal,
             cbMamasEspessamentoCutaneoLado,
             cbMamasReparoCutaneoTipo,
             Label19,
             cbMamasReparoCutaneoLocal,
             cbMamasReparoCutaneoLado,
             dtpMamasComparacaoSemDocumentacaoData,
             dtpMamasDocumentacaoIncompletaData,
             dtpMamasSemModificacoesData,
             dtpMamasSemModificacoesDataDifTecnicas,
             dtpMamasComparacaoDemonstraData,
             edtMamasComparacaoDemonstraDescricao,
             edtMamasUSGComplementarDescricao,
         })
        desligado->setEnabled(false);
    for (const ControlesDoNodulo &n : Nodulos)
        for (QWidget *desligado : std::initializer_list<QWidget *>{
                 n.cbMamasNodDensidade, n.cbMamasNodContornosMamografia, n.cbMamasNodMargens,
                 n.cbMamasNodLocalMamografia, n.cbMamasNodLadoMamografia, n.chbNodcCitarMedida,
                 n.nudMamasNodcMamografia, n.lblUnidade, n.chbMamasNodCalcificacoes,
                 n.cbMamasNodCalcificacoesTipo})
            desligado->setEnabled(false);
    for (QAbstractButton *marcado : std::initializer_list<QAbstractButton *>{
             chbMamografiaRotina, chbMamasIncidenciasBasicas, rbCorrelacaoNaoCorrelacionar,
             chbMamasSugestaoNenhuma, chbMamografiaLinfonodosNormais,
             rbMamasPredominioFibroglandularMamografia, chbMamografiaPeleNormal,
             Nodulos[0].chbNodcCitarMedida, Nodulos[1].chbNodcCitarMedida})
        marcado->setChecked(true);

    ligaTratadores();
    FormCreate();
}

TFormMamografia::~TFormMamografia() = default;

void TFormMamografia::criaPaineisDaEsquerda() {
    // Exam reason.
    chbMamografiaDescreverMotivoDoExame = Cria_Opcao(QStringLiteral("chbMamografiaDescreverMotivoDoExame"),
                                                     QStringLiteral("Descrever Motivo do Exame"));
    Em_Negrito(chbMamografiaDescreverMotivoDoExame);
    Label7 = Cria_Rotulo(QStringLiteral("Idade da paciente:"), QStringLiteral("Label7"));
    cbDescreverIdadeDaPaciente =
        lista(QStringLiteral("cbDescreverIdadeDaPaciente"), Idades_da_Paciente_Mamografia());
    chbMamografiaRotina = Cria_Opcao(QStringLiteral("chbMamografiaRotina"), QStringLiteral("rotina"));
    chbMamografiaControleDeNodulo =
        Cria_Opcao(QStringLiteral("chbMamografiaControleDeNodulo"), QStringLiteral("controle de nódulo"));
    chbMamografiaControleDeMicrocalcificacoes =
        Cria_Opcao(QStringLiteral("chbMamografiaControleDeMicrocalcificacoes"),
                   QStringLiteral("controle de microcalcificações"));
    chbMamografiaControleDeAssimetria = Cria_Opcao(QStringLiteral("chbMamografiaControleDeAssimetria"),
                                                   QStringLiteral("controle de assimetria focal"));
    chbControlePosBiopsia =
        Cria_Opcao(QStringLiteral("chbControlePosBiopsia"), QStringLiteral("controle pós-biópsia"));
    chbHistoriaPregressaDeTumorDeMama = Cria_Opcao(QStringLiteral("chbHistoriaPregressaDeTumorDeMama"),
                                                   QStringLiteral("história pregressa de tumor de mama"));
    chbControlePosRadioterapia =
        Cria_Opcao(QStringLiteral("chbControlePosRadioterapia"), QStringLiteral("controle pós-radioterapia"));
    chbMamografiaPreOperatorio =
        Cria_Opcao(QStringLiteral("chbMamografiaPreOperatorio"), QStringLiteral("pré-operatório"));
    chbComplementacaoDeExameExterno = Cria_Opcao(QStringLiteral("chbComplementacaoDeExameExterno"),
                                                 QStringLiteral("complementação de exame externo"));
    chbMamografiaHistFamiliarPositiva = Cria_Opcao(QStringLiteral("chbMamografiaHistFamiliarPositiva"),
                                                   QStringLiteral("história familiar positiva"));
    {
        TCategoryPanel *painel = CategoryPanelGroupE->AdicionaPainel(QStringLiteral("Motivo do exame"),
                                                                     QStringLiteral("GroupBox27"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        disposicao->addWidget(chbMamografiaDescreverMotivoDoExame);
        auto *motivos = new QGridLayout;
        motivos->setVerticalSpacing(2);
        motivos->addLayout(Linha({Label7, cbDescreverIdadeDaPaciente}), 0, 0, 1, 2);
        QCheckBox *const ordem[] = {chbMamografiaRotina,
                                    chbMamografiaHistFamiliarPositiva,
                                    chbMamografiaControleDeNodulo,
                                    chbHistoriaPregressaDeTumorDeMama,
                                    chbMamografiaControleDeMicrocalcificacoes,
                                    chbControlePosBiopsia,
                                    chbMamografiaControleDeAssimetria,
                                    chbControlePosRadioterapia,
                                    chbMamografiaPreOperatorio,
                                    chbComplementacaoDeExameExterno};
        for (int i = 0; i < int(std::size(ordem)); ++i)
            motivos->addWidget(ordem[i], 1 + i / 2, i % 2);
        disposicao->addWidget(Recuado(motivos));
    }

    // Technique.
    chbMamografiaDescreverTecnica =
        Cria_Opcao(QStringLiteral("chbMamografiaDescreverTecnica"), QStringLiteral("Descrever Técnica"));
    Em_Negrito(chbMamografiaDescreverTecnica);
    chbMamasIncidenciasBasicas =
        Cria_Opcao(QStringLiteral("chbMamasIncidenciasBasicas"), QStringLiteral("só incidências básicas"));
    chbMamasIncidenciaAdicionalD = Cria_Opcao(QStringLiteral("chbMamasIncidenciaAdicionalD"), QString());
    cbMamasIncidenciaAdicionalDTipo =
        lista(QStringLiteral("cbMamasIncidenciaAdicionalDTipo"), Incidencias_Adicionais_Mamografia());
    Label12 = Cria_Rotulo(QStringLiteral("à DIREITA"), QStringLiteral("Label12"));
    chbMamasIncidenciaAdicionalE = Cria_Opcao(QStringLiteral("chbMamasIncidenciaAdicionalE"), QString());
    cbMamasIncidenciaAdicionalETipo =
        lista(QStringLiteral("cbMamasIncidenciaAdicionalETipo"), Incidencias_Adicionais_Mamografia());
    Label13 = Cria_Rotulo(QStringLiteral("à ESQUERDA"), QStringLiteral("Label13"));
    chbMamasManobraDeEklund =
        Cria_Opcao(QStringLiteral("chbMamasManobraDeEklund"), QStringLiteral("manobra de Eklund"));
    {
        TCategoryPanel *painel =
            CategoryPanelGroupE->AdicionaPainel(QStringLiteral("Técnica"), QStringLiteral("GroupBox9"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        disposicao->addWidget(chbMamografiaDescreverTecnica);
        auto *incidencias = new QVBoxLayout;
        incidencias->setSpacing(2);
        incidencias->addWidget(chbMamasIncidenciasBasicas);
        incidencias->addLayout(
            Linha({chbMamasIncidenciaAdicionalD, cbMamasIncidenciaAdicionalDTipo, Label12}));
        incidencias->addLayout(
            Linha({chbMamasIncidenciaAdicionalE, cbMamasIncidenciaAdicionalETipo, Label13}));
        incidencias->addWidget(chbMamasManobraDeEklund);
        disposicao->addWidget(Recuado(incidencias));
    }

    // Combined report.
    chbConjugarMamografiaEUltrassonografia =
        Cria_Opcao(QStringLiteral("chbConjugarMamografiaEUltrassonografia"),
                   QStringLiteral("Conjugar mamografia com ultrassonografia de mamas"));
    {
        TCategoryPanel *painel = CategoryPanelGroupE->AdicionaPainel(
            QStringLiteral("Laudo conjunto?"), QStringLiteral("AdvSmoothExpanderPanel4"));
        Coluna_do_Painel(painel->Conteudo())->addWidget(chbConjugarMamografiaEUltrassonografia);
    }

    // Skin and subcutaneous tissue.
    chbMamografiaPeleNormal =
        Cria_Opcao(QStringLiteral("chbMamografiaPeleNormal"), QStringLiteral("aspecto normal"));
    chbMamografiaEspessamentoCutaneo = Cria_Opcao(QStringLiteral("chbMamografiaEspessamentoCutaneo"),
                                                  QStringLiteral("espessamento cutâneo"));
    Label46 = Cria_Rotulo(QStringLiteral("na projeção"), QStringLiteral("Label46"));
    cbMamasEspessamentoCutaneoLocal =
        Cria_Caixa(QStringLiteral("cbMamasEspessamentoCutaneoLocal"), Locais_do_Espessamento_Cutaneo(),
                   QStringLiteral("do quadrante súpero-lateral da mama "));
    cbMamasEspessamentoCutaneoLado = lado(QStringLiteral("cbMamasEspessamentoCutaneoLado"));
    chbMamografiaReparoCutaneo =
        Cria_Opcao(QStringLiteral("chbMamografiaReparoCutaneo"), QStringLiteral("reparo radiopaco em "));
    cbMamasReparoCutaneoTipo = lista(QStringLiteral("cbMamasReparoCutaneoTipo"), Tipos_de_Reparo_Cutaneo());
    Label19 = Cria_Rotulo(QStringLiteral("na projeção"), QStringLiteral("Label19"));
    cbMamasReparoCutaneoLocal =
        Cria_Caixa(QStringLiteral("cbMamasReparoCutaneoLocal"), Locais_do_Reparo_Cutaneo(),
                   QStringLiteral("do quadrante súpero-lateral da mama "));
    cbMamasReparoCutaneoLado = lado(QStringLiteral("cbMamasReparoCutaneoLado"));
    {
        TCategoryPanel *painel = CategoryPanelGroupE->AdicionaPainel(QStringLiteral("Pele e subcutâneo"),
                                                                     QStringLiteral("GroupBox11"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        disposicao->addWidget(chbMamografiaPeleNormal);
        disposicao->addWidget(chbMamografiaEspessamentoCutaneo);
        disposicao->addWidget(
            Recuado(Linha({Label46, cbMamasEspessamentoCutaneoLocal, cbMamasEspessamentoCutaneoLado})));
        disposicao->addLayout(Linha({chbMamografiaReparoCutaneo, cbMamasReparoCutaneoTipo}));
        disposicao->addWidget(Recuado(Linha({Label19, cbMamasReparoCutaneoLocal, cbMamasReparoCutaneoLado})));
    }

    // Parenchymal pattern.
    rbMamasPredominioFibroglandularMamografia =
        Cria_Escolha(QStringLiteral("rbMamasPredominioFibroglandularMamografia"),
                     QStringLiteral("predomínio fibroglandular"));
    chbMamografiaPredominioFibroglandularPadraoHeterogeneo =
        Cria_Opcao(QStringLiteral("chbMamografiaPredominioFibroglandularPadraoHeterogeneo"),
                   QStringLiteral("de padrão denso e heterogêneo"));
    chbMamasPredominioFibroglandularCitarLimitacao =
        Cria_Opcao(QStringLiteral("chbMamasPredominioFibroglandularCitarLimitacao"),
                   QStringLiteral("citar limitação na detecção de lesões"));
    rbMamasSubstituicaoAdiposa =
        Cria_Escolha(QStringLiteral("rbMamasSubstituicaoAdiposa"), QStringLiteral("substituição adiposa"));
    Grupo_de_Escolhas(this, {rbMamasPredominioFibroglandularMamografia, rbMamasSubstituicaoAdiposa});
    cbMamasSubstituicaoAdiposaTipo =
        lista(QStringLiteral("cbMamasSubstituicaoAdiposaTipo"), Tipos_de_Substituicao_Adiposa());
    chbMamasSubstituicaoAdiposaCitarAreasHabituais =
        Cria_Opcao(QStringLiteral("chbMamasSubstituicaoAdiposaCitarAreasHabituais"),
                   QStringLiteral("citar áreas de parênquima remanescente"));
    cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLocal =
        lista(QStringLiteral("cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLocal"),
              Locais_do_Parenquima_Remanescente());
    cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado =
        Cria_Caixa(QStringLiteral("cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado"),
                   Lados_do_Parenquima_Remanescente(), Lados_do_Parenquima_Remanescente().first(),
                   TipoDeCaixa::SemTeclado);
    chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo =
        Cria_Opcao(QStringLiteral("chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo"),
                   QStringLiteral("com padrão heterogêneo"));
    chbMamasPredominioAdiposoCitarLimitacao =
        Cria_Opcao(QStringLiteral("chbMamasPredominioAdiposoCitarLimitacao"),
                   QStringLiteral("citar limitação na detecção de lesões"));
    {
        TCategoryPanel *painel = CategoryPanelGroupE->AdicionaPainel(QStringLiteral("Padrão de substituição"),
                                                                     QStringLiteral("GroupBox6"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        disposicao->addWidget(rbMamasPredominioFibroglandularMamografia);
        auto *fibroglandular = new QVBoxLayout;
        fibroglandular->setSpacing(2);
        fibroglandular->addWidget(chbMamografiaPredominioFibroglandularPadraoHeterogeneo);
        fibroglandular->addWidget(chbMamasPredominioFibroglandularCitarLimitacao);
        disposicao->addWidget(Recuado(fibroglandular));
        disposicao->addLayout(Linha({rbMamasSubstituicaoAdiposa, cbMamasSubstituicaoAdiposaTipo}));
        // The remaining parenchyma's site and side read as one phrase.
        auto *adiposa = new QVBoxLayout;
        adiposa->setSpacing(2);
        adiposa->addWidget(chbMamasSubstituicaoAdiposaCitarAreasHabituais);
        adiposa->addLayout(Linha({cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLocal,
                                  cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado}));
        adiposa->addWidget(chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo);
        adiposa->addWidget(chbMamasPredominioAdiposoCitarLimitacao);
        disposicao->addWidget(Recuado(adiposa));
    }

    // Implants.
    chbMamasImplantesNormaisMamografia =
        Cria_Opcao(QStringLiteral("chbMamasImplantesNormaisMamografia"), QStringLiteral("implantes"));
    chbMamasImplantesNormaisPosicao =
        lista(QStringLiteral("chbMamasImplantesNormaisPosicao"), Posicoes_de_Implante_Mamografia());
    chbMamasImplantesNormaisContornos =
        lista(QStringLiteral("chbMamasImplantesNormaisContornos"), Contornos_de_Implante_Mamografia());
    chbMamasImplantesRoturaExtracapsularMamografia =
        Cria_Opcao(QStringLiteral("chbMamasImplantesRoturaExtracapsularMamografia"),
                   QStringLiteral("silicone extracapsular"));
    cbMamasImplantesRoturaExtracapsularLado =
        Cria_Caixa(QStringLiteral("cbMamasImplantesRoturaExtracapsularLado"), Lados_do_Implante(),
                   Lados_do_Implante().first(), TipoDeCaixa::SemTeclado);
    {
        TCategoryPanel *painel =
            CategoryPanelGroupE->AdicionaPainel(QStringLiteral("Implantes"), QStringLiteral("GroupBox8"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        disposicao->addWidget(chbMamasImplantesNormaisMamografia);
        auto *detalhes = new QVBoxLayout;
        detalhes->setSpacing(2);
        detalhes->addLayout(Linha({chbMamasImplantesNormaisPosicao, chbMamasImplantesNormaisContornos}));
        detalhes->addLayout(
            Linha({chbMamasImplantesRoturaExtracapsularMamografia, cbMamasImplantesRoturaExtracapsularLado}));
        disposicao->addWidget(Recuado(detalhes));
    }

    // Surgeries.
    chbMamasMastectomiaMamografia =
        Cria_Opcao(QStringLiteral("chbMamasMastectomiaMamografia"), QStringLiteral("mastectomia"));
    cbMamasMastectomiaLadoMamografia =
        lado(QStringLiteral("cbMamasMastectomiaLadoMamografia"), QStringLiteral("esquerda"));
    chbMamasMastectomiaReconstrucao =
        Cria_Opcao(QStringLiteral("chbMamasMastectomiaReconstrucao"), QStringLiteral("reconstrução com"));
    cbMamasMastectomiaReconstrucaoTipo =
        lista(QStringLiteral("cbMamasMastectomiaReconstrucaoTipo"), Tipos_de_Reconstrucao_Mamaria());
    chbMamasQuadrantectomiaMamografia =
        Cria_Opcao(QStringLiteral("chbMamasQuadrantectomiaMamografia"), QStringLiteral("quadrantectomia"));
    cbMamasQuadrantectomiaLadoMamografia = lado(QStringLiteral("cbMamasQuadrantectomiaLadoMamografia"));
    chbMamasCicatriz = Cria_Opcao(QStringLiteral("chbMamasCicatriz"), QStringLiteral("cicatriz"));
    cbMamografiaCicatrizLocal = quadrante(QStringLiteral("cbMamografiaCicatrizLocal"));
    cbMamografiaCicatrizLado = lado(QStringLiteral("cbMamografiaCicatrizLado"));
    chbMamasMamoplastia = Cria_Opcao(QStringLiteral("chbMamasMamoplastia"), QStringLiteral("mamoplastia"));
    {
        TCategoryPanel *painel =
            CategoryPanelGroupE->AdicionaPainel(QStringLiteral("Cirurgias"), QStringLiteral("GroupBox7"));
        QGridLayout *g = grade(painel->Conteudo());
        g->addWidget(chbMamasMastectomiaMamografia, 0, 0);
        g->addLayout(Linha({cbMamasMastectomiaLadoMamografia}), 0, 1);
        g->addWidget(Recuado(Linha({chbMamasMastectomiaReconstrucao, cbMamasMastectomiaReconstrucaoTipo})), 1,
                     0, 1, 2);
        g->addWidget(chbMamasQuadrantectomiaMamografia, 2, 0);
        g->addLayout(Linha({cbMamasQuadrantectomiaLadoMamografia}), 2, 1);
        g->addWidget(chbMamasCicatriz, 3, 0);
        g->addLayout(Linha({cbMamografiaCicatrizLocal, cbMamografiaCicatrizLado}), 3, 1);
        g->addWidget(chbMamasMamoplastia, 4, 0);
        g->setColumnStretch(1, 1);
    }

    // Focal asymmetry.
    chbMamasAssimetriaFocal = Cria_Opcao(QStringLiteral("chbMamasAssimetriaFocal"), QString());
    cbMamasAssimetriaFocalDistorcao =
        lista(QStringLiteral("cbMamasAssimetriaFocalDistorcao"), Distorcoes_da_Assimetria_Focal());
    cbMamasAssimetriaFocalLocal =
        quadrante(QStringLiteral("cbMamasAssimetriaFocalLocal"), Locais_em_Quadrantes_Mamas().first());
    cbMamasAssimetriaFocalLado = lado(QStringLiteral("cbMamasAssimetriaFocalLado"));
    chbMamasAssimetriaFocalTecidoFibroglandular =
        Cria_Opcao(QStringLiteral("chbMamasAssimetriaFocalTecidoFibroglandular"),
                   QStringLiteral("sugestiva de tecido fibroglandular"));
    chbMamasAssimetriaFocalCorrespondendoUSG =
        Cria_Opcao(QStringLiteral("chbMamasAssimetriaFocalCorrespondendoUSG"),
                   QStringLiteral("correspondendo ao achado ultrassonográfico"));
    chbMamasAssimetriaPersisteACompressao =
        Cria_Opcao(QStringLiteral("chbMamasAssimetriaPersisteACompressao"),
                   QStringLiteral("persiste à compressão localizada"));
    {
        TCategoryPanel *painel = CategoryPanelGroupE->AdicionaPainel(QStringLiteral("Assimetria focal"),
                                                                     QStringLiteral("GroupBox12"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        disposicao->addLayout(Linha({chbMamasAssimetriaFocal, cbMamasAssimetriaFocalDistorcao}));
        auto *detalhes = new QVBoxLayout;
        detalhes->setSpacing(2);
        detalhes->addLayout(Linha({cbMamasAssimetriaFocalLocal, cbMamasAssimetriaFocalLado}));
        detalhes->addWidget(chbMamasAssimetriaFocalTecidoFibroglandular);
        detalhes->addWidget(chbMamasAssimetriaFocalCorrespondendoUSG);
        detalhes->addWidget(chbMamasAssimetriaPersisteACompressao);
        disposicao->addWidget(Recuado(detalhes));
    }

    // Intramammary lymph node.
    chbMamografiaLinfonodoIntramamario = Cria_Opcao(QStringLiteral("chbMamografiaLinfonodoIntramamario"),
                                                    QStringLiteral("Descrever Linfonodo Intramamário"));
    Label45 = Cria_Rotulo(QStringLiteral("Mede:"), QStringLiteral("Label45"));
    nudMamografiaLinfonodoIM = Cria_Medida(QStringLiteral("nudMamografiaLinfonodoIM"), BaseDaMedida);
    Label44 = Cria_Rotulo(QStringLiteral("cm"), QStringLiteral("Label44"));
    cbMamografiaLinfonodoIMLocal = quadrante(QStringLiteral("cbMamografiaLinfonodoIMLocal"));
    cbMamografiaLinfonodoIMLado = lado(QStringLiteral("cbMamografiaLinfonodoIMLado"));
    {
        TCategoryPanel *painel = CategoryPanelGroupE->AdicionaPainel(
            QStringLiteral("Linfonodo intramamário"), QStringLiteral("gbLinfonodoIntraMamario"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        disposicao->addWidget(chbMamografiaLinfonodoIntramamario);
        auto *detalhes = new QVBoxLayout;
        detalhes->setSpacing(2);
        detalhes->addLayout(Linha({Label45, nudMamografiaLinfonodoIM, Label44}));
        detalhes->addLayout(Linha({cbMamografiaLinfonodoIMLocal, cbMamografiaLinfonodoIMLado}));
        disposicao->addWidget(Recuado(detalhes));
    }

    // Axillae.
    chbMamografiaAxilasLivres = Cria_Opcao(QStringLiteral("chbMamografiaAxilasLivres"),
                                           QStringLiteral("prolongamentos axilares livres"));
    chbMamografiaLinfonodosNormais =
        Cria_Opcao(QStringLiteral("chbMamografiaLinfonodosNormais"), QStringLiteral("linfonodos habituais"));
    cbMamografiaLinfonodosHabituaisLado =
        Cria_Caixa(QStringLiteral("cbMamografiaLinfonodosHabituaisLado"), Lados_com_Bilaterais_Mamografia(),
                   QStringLiteral("bilaterais"), TipoDeCaixa::SemTeclado);
    chbMamografiaLinfonodomegalias =
        Cria_Opcao(QStringLiteral("chbMamografiaLinfonodomegalias"), QStringLiteral("linfonodomegalias"));
    cbMamasLinfonodomegaliasLado =
        Cria_Caixa(QStringLiteral("cbMamasLinfonodomegaliasLado"), Lados_com_Bilaterais_Mamografia(),
                   QStringLiteral("à direita"), TipoDeCaixa::SemTeclado);
    {
        TCategoryPanel *painel =
            CategoryPanelGroupE->AdicionaPainel(QStringLiteral("Axilas"), QStringLiteral("GroupBox15"));
        QGridLayout *g = grade(painel->Conteudo());
        g->addWidget(chbMamografiaAxilasLivres, 0, 0, 1, 2);
        g->addWidget(chbMamografiaLinfonodosNormais, 1, 0);
        g->addLayout(Linha({cbMamografiaLinfonodosHabituaisLado}), 1, 1);
        g->addWidget(chbMamografiaLinfonodomegalias, 2, 0);
        g->addLayout(Linha({cbMamasLinfonodomegaliasLado}), 2, 1);
        g->setColumnStretch(1, 1);
    }
}

QWidget *TFormMamografia::criaNodulo(int numero) {
    ControlesDoNodulo &n = Nodulos[numero - 1];
    n.chbMamasDescreverNoduloMamografia = Cria_Opcao(Numerado("chbMamasDescreverNodulo%1Mamografia", numero),
                                                     Numerado("Descrever Nódulo %1", numero));
    Em_Negrito(n.chbMamasDescreverNoduloMamografia);
    n.cbMamasNodDensidade = Cria_Caixa(Numerado("cbMamasNod%1Densidade", numero),
                                       Densidades_de_Nodulo_Mamografia(), QStringLiteral("isodenso"));
    n.cbMamasNodContornosMamografia =
        lista(Numerado("cbMamasNod%1ContornosMamografia", numero), Formas_de_Nodulo_Mamografia());
    n.cbMamasNodMargens = lista(Numerado("cbMamasNod%1Margens", numero), Margens_de_Nodulo_Mamografia());
    n.cbMamasNodLocalMamografia = quadrante(Numerado("cbMamasNod%1LocalMamografia", numero));
    n.cbMamasNodLadoMamografia = lado(Numerado("cbMamasNod%1LadoMamografia", numero));
    n.chbNodcCitarMedida =
        Cria_Opcao(Numerado("chbNod%1cCitarMedida", numero), QStringLiteral("citar medida:"));
    n.nudMamasNodcMamografia = Cria_Medida(Numerado("nudMamasNod%1cMamografia", numero), BaseDaMedida);
    n.lblUnidade =
        Cria_Rotulo(QStringLiteral("cm"), numero == 1 ? QStringLiteral("Label6") : QStringLiteral("Label1"));
    n.chbMamasNodCalcificacoes =
        Cria_Opcao(Numerado("chbMamasNod%1Calcificacoes", numero), QStringLiteral("com calcificações"));
    n.cbMamasNodCalcificacoesTipo =
        lista(Numerado("cbMamasNod%1CalcificacoesTipo", numero), Tipos_de_Calcificacao_Mamografia());

    auto *grupo = caixaDeGrupo(QString(), Numerado("gbNodulo%1", numero));
    auto *disposicao = new QVBoxLayout(grupo);
    disposicao->setSpacing(4);
    disposicao->addWidget(n.chbMamasDescreverNoduloMamografia);
    auto *detalhes = new QVBoxLayout;
    detalhes->setSpacing(2);
    detalhes->addLayout(Linha({n.cbMamasNodDensidade, n.cbMamasNodContornosMamografia, n.cbMamasNodMargens}));
    detalhes->addLayout(Linha({n.cbMamasNodLocalMamografia, n.cbMamasNodLadoMamografia}));
    detalhes->addLayout(Linha({n.chbNodcCitarMedida, n.nudMamasNodcMamografia, n.lblUnidade}));
    detalhes->addLayout(Linha({n.chbMamasNodCalcificacoes, n.cbMamasNodCalcificacoesTipo}));
    disposicao->addWidget(Recuado(detalhes));
    return grupo;
}

void TFormMamografia::criaPaineisDaDireita() {
    // Nodules.
    {
        TCategoryPanel *painel = CategoryPanelGroupD->AdicionaPainel(
            QStringLiteral("Nódulos"), QStringLiteral("AdvSmoothExpanderPanel3"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        disposicao->addWidget(criaNodulo(1));
        disposicao->addWidget(criaNodulo(2));

        chbMamasDescreverMultiplosNodulosMamografia =
            Cria_Opcao(QStringLiteral("chbMamasDescreverMultiplosNodulosMamografia"),
                       QStringLiteral("Descrever Múltiplos Nódulos"));
        Em_Negrito(chbMamasDescreverMultiplosNodulosMamografia);
        cbMamasMultiplosNodsDensidade =
            Cria_Caixa(QStringLiteral("cbMamasMultiplosNodsDensidade"), Densidades_de_Nodulos_Mamografia(),
                       QStringLiteral("isodensos"));
        cbMamasMultiplosNodsContornosMamografia =
            lista(QStringLiteral("cbMamasMultiplosNodsContornosMamografia"), Formas_de_Nodulos_Mamografia());
        cbMamasMultiplosNodsMargens =
            lista(QStringLiteral("cbMamasMultiplosNodsMargens"), Margens_de_Nodulo_Mamografia());
        Label5 = Cria_Rotulo(QStringLiteral("Medindo até "), QStringLiteral("Label5"));
        nudMamasMultiplosNods1Mamografia =
            Cria_Medida(QStringLiteral("nudMamasMultiplosNods1Mamografia"), BaseDaMedida);
        Label3 = Cria_Rotulo(QStringLiteral("cm à direita e até"), QStringLiteral("Label3"));
        nudMamasMultiplosNods2Mamografia =
            Cria_Medida(QStringLiteral("nudMamasMultiplosNods2Mamografia"), BaseDaMedida);
        Label4 = Cria_Rotulo(QStringLiteral("cm à esquerda"), QStringLiteral("Label4"));
        chbMamasMultiplosNodsCalcificacoes = Cria_Opcao(QStringLiteral("chbMamasMultiplosNodsCalcificacoes"),
                                                        QStringLiteral("com calcificações"));
        cbMamasMultiplosNodsCalcificacoesTipo = lista(QStringLiteral("cbMamasMultiplosNodsCalcificacoesTipo"),
                                                      Tipos_de_Calcificacao_Mamografia());

        auto *multiplos = caixaDeGrupo(QString(), QStringLiteral("gbMultiplosNodulos"));
        auto *disposicaoDosMultiplos = new QVBoxLayout(multiplos);
        disposicaoDosMultiplos->setSpacing(4);
        disposicaoDosMultiplos->addWidget(chbMamasDescreverMultiplosNodulosMamografia);
        auto *detalhes = new QVBoxLayout;
        detalhes->setSpacing(2);
        detalhes->addLayout(Linha({cbMamasMultiplosNodsDensidade, cbMamasMultiplosNodsContornosMamografia,
                                   cbMamasMultiplosNodsMargens}));
        detalhes->addLayout(Linha(
            {Label5, nudMamasMultiplosNods1Mamografia, Label3, nudMamasMultiplosNods2Mamografia, Label4}));
        detalhes->addLayout(
            Linha({chbMamasMultiplosNodsCalcificacoes, cbMamasMultiplosNodsCalcificacoesTipo}));
        disposicaoDosMultiplos->addWidget(Recuado(detalhes));
        disposicao->addWidget(multiplos);
    }

    // Calcifications.
    chbMamasCalcificacoesGrosseiras =
        Cria_Opcao(QStringLiteral("chbMamasCalcificacoesGrosseiras"), QStringLiteral("grosseiras esparsas"));
    chbMamasCalcificacoesVasculares =
        Cria_Opcao(QStringLiteral("chbMamasCalcificacoesVasculares"), QStringLiteral("vasculares"));
    chbMamasCalcificacaoIsoladaBenigna =
        Cria_Opcao(QStringLiteral("chbMamasCalcificacaoIsoladaBenigna"), QStringLiteral("grosseira isolada"));
    cbMamasCalcificacaoIsoladaBenignaLocal =
        quadrante(QStringLiteral("cbMamasCalcificacaoIsoladaBenignaLocal"));
    cbMamasCalcificacaoIsoladaBenignaLado = lado(QStringLiteral("cbMamasCalcificacaoIsoladaBenignaLado"));
    chbMamasCalcificacoesPuntiformesEsparsas = Cria_Opcao(
        QStringLiteral("chbMamasCalcificacoesPuntiformesEsparsas"), QStringLiteral("puntiformes esparsas"));
    chbMamasCalcificacoesLeiteDeCalcio = Cria_Opcao(QStringLiteral("chbMamasCalcificacoesLeiteDeCalcio"),
                                                    QStringLiteral("intracísticas (\"leite de cálcio\")"));
    cbMamografiaCalcificacoesLeiteDeCalcioLado =
        Cria_Caixa(QStringLiteral("cbMamografiaCalcificacoesLeiteDeCalcioLado"),
                   Lados_com_Bilaterais_Mamografia(), QStringLiteral("bilaterais"), TipoDeCaixa::SemTeclado);
    chbMamasCalcificacoesRegulares =
        Cria_Opcao(QStringLiteral("chbMamasCalcificacoesRegulares"), QStringLiteral("agrupadas regulares"));
    cbMamasCalcificacoesRegularesLocal = quadrante(QStringLiteral("cbMamasCalcificacoesRegularesLocal"));
    cbMamasCalcificacoesRegularesLado = lado(QStringLiteral("cbMamasCalcificacoesRegularesLado"));
    chbMamasCalcificacoesIrregulares = Cria_Opcao(QStringLiteral("chbMamasCalcificacoesIrregulares"),
                                                  QStringLiteral("agrupadas irregulares"));
    cbMamasCalcificacoesIrregularesLocal = quadrante(QStringLiteral("cbMamasCalcificacoesIrregularesLocal"));
    cbMamasCalcificacoesIrregularesLado = lado(QStringLiteral("cbMamasCalcificacoesIrregularesLado"));
    chbMamasCalcificacoesPleomorficas = Cria_Opcao(QStringLiteral("chbMamasCalcificacoesPleomorficas"),
                                                   QStringLiteral("agrup. pleomórficas"));
    cbMamasCalcificacoesPleomorficasLocal =
        quadrante(QStringLiteral("cbMamasCalcificacoesPleomorficasLocal"));
    cbMamasCalcificacoesPleomorficasLado = lado(QStringLiteral("cbMamasCalcificacoesPleomorficasLado"));
    {
        TCategoryPanel *painel = CategoryPanelGroupD->AdicionaPainel(
            QStringLiteral("Calcificações"), QStringLiteral("AdvSmoothExpanderPanel2"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        // One grid for both kinds, so the sites line up; each kind under
        // its heading.
        auto *g = new QGridLayout;
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(2);
        int fila = 0;
        const auto titulo = [&](const QString &texto) {
            auto *rotulo = Cria_Rotulo(texto);
            Em_Negrito(rotulo);
            g->addWidget(rotulo, fila++, 0, 1, 2);
        };
        titulo(QStringLiteral("Calcificações tipicamente benignas"));
        g->addWidget(chbMamasCalcificacoesGrosseiras, fila++, 0, 1, 2);
        g->addWidget(chbMamasCalcificacoesVasculares, fila++, 0, 1, 2);
        g->addWidget(chbMamasCalcificacaoIsoladaBenigna, fila, 0);
        g->addLayout(Linha({cbMamasCalcificacaoIsoladaBenignaLocal, cbMamasCalcificacaoIsoladaBenignaLado}),
                     fila++, 1);
        g->addWidget(chbMamasCalcificacoesPuntiformesEsparsas, fila++, 0, 1, 2);
        g->addLayout(Linha({chbMamasCalcificacoesLeiteDeCalcio, cbMamografiaCalcificacoesLeiteDeCalcioLado}),
                     fila++, 0, 1, 2);
        g->setRowMinimumHeight(fila++, 6);
        titulo(QStringLiteral("Microcalcificações agrupadas"));
        const std::tuple<QCheckBox *, QComboBox *, QComboBox *> agrupadas[] = {
            {chbMamasCalcificacoesRegulares, cbMamasCalcificacoesRegularesLocal,
             cbMamasCalcificacoesRegularesLado},
            {chbMamasCalcificacoesIrregulares, cbMamasCalcificacoesIrregularesLocal,
             cbMamasCalcificacoesIrregularesLado},
            {chbMamasCalcificacoesPleomorficas, cbMamasCalcificacoesPleomorficasLocal,
             cbMamasCalcificacoesPleomorficasLado}};
        for (const auto &[achado, local, ladoDaMama] : agrupadas) {
            g->addWidget(achado, fila, 0);
            g->addLayout(Linha({local, ladoDaMama}), fila++, 1);
        }
        g->setColumnStretch(1, 1);
        disposicao->addLayout(g);
    }

    // BI-RADS category and recall.
    cbUSMamasBIRADSMamografia = Cria_Caixa(QStringLiteral("cbUSMamasBIRADSMamografia"), Categorias_BIRADS(),
                                           QStringLiteral("não citar"));
    {
        TCategoryPanel *painel =
            CategoryPanelGroupD->AdicionaPainel(QStringLiteral("BI-RADS®"), QStringLiteral("GroupBox25"));
        Coluna_do_Painel(painel->Conteudo())->addLayout(Linha({cbUSMamasBIRADSMamografia}));
    }
    chbMamasReconvocacao = Cria_Opcao(QStringLiteral("chbMamasReconvocacao"), QStringLiteral("Sim"));
    {
        TCategoryPanel *painel =
            CategoryPanelGroupD->AdicionaPainel(QStringLiteral("Reconvocação?"), QStringLiteral("GroupBox1"));
        Coluna_do_Painel(painel->Conteudo())->addWidget(chbMamasReconvocacao);
    }

    // Recommendations.
    chbMamasSugestaoNenhuma =
        Cria_Opcao(QStringLiteral("chbMamasSugestaoNenhuma"), QStringLiteral("nenhuma"));
    chbMamasSugestaoRotina =
        Cria_Opcao(QStringLiteral("chbMamasSugestaoRotina"), QStringLiteral("controle de rotina"));
    chbMamasSugestaoUmAno =
        Cria_Opcao(QStringLiteral("chbMamasSugestaoUmAno"), QStringLiteral("controle em 1 ano"));
    chbMamasSugestaoSeisMeses =
        Cria_Opcao(QStringLiteral("chbMamasSugestaoSeisMeses"), QStringLiteral("controle em 6 meses"));
    chbMamasSugestaoComparacao = Cria_Opcao(QStringLiteral("chbMamasSugestaoComparacao"),
                                            QStringLiteral("comparação com exames anteriores"));
    chbMamasSugestaoUSG = Cria_Opcao(QStringLiteral("chbMamasSugestaoUSG"),
                                     QStringLiteral("complementação com Ultrassonografia de mama"));
    chbMamasSugestaoRM = Cria_Opcao(QStringLiteral("chbMamasSugestaoRM"),
                                    QStringLiteral("complementação com Ressonância magnética de mama"));
    chbProsseguimentoDaInvestigacao =
        Cria_Opcao(QStringLiteral("chbProsseguimentoDaInvestigacao"),
                   QStringLiteral("prosseguimento da investigação diagnóstica"));
    chbRecomendadaAcaoApropriada = Cria_Opcao(QStringLiteral("chbRecomendadaAcaoApropriada"),
                                              QStringLiteral("recomenda-se ação apropriada"));
    chbMamasSugestaoCitologico = Cria_Opcao(QStringLiteral("chbMamasSugestaoCitologico"),
                                            QStringLiteral("estudo citológico (punção aspirativa)"));
    chbMamasSugestaoAnatomopatologico = Cria_Opcao(QStringLiteral("chbMamasSugestaoAnatomopatologico"),
                                                   QStringLiteral("estudo anatomopatológico"));
    chbMamasSugestaoLocalizacao = Cria_Opcao(QStringLiteral("chbMamasSugestaoLocalizacao"),
                                             QStringLiteral("localização pré-operatória"));
    chbMamasSugestaoComplementacao = Cria_Opcao(QStringLiteral("chbMamasSugestaoComplementacao"),
                                                QStringLiteral("necessária complementação com"));
    cbMamasSugestaoComplementacao =
        lista(QStringLiteral("cbMamasSugestaoComplementacao"), Complementacoes_Sugeridas_Mamografia());
    {
        TCategoryPanel *painel = CategoryPanelGroupD->AdicionaPainel(QStringLiteral("Recomendações"),
                                                                     QStringLiteral("GroupBox20"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        disposicao->addWidget(chbMamasSugestaoNenhuma);
        auto *g = new QGridLayout;
        g->setVerticalSpacing(2);
        QCheckBox *const ordem[] = {
            chbMamasSugestaoRotina,          chbMamasSugestaoComparacao,  chbMamasSugestaoUmAno,
            chbProsseguimentoDaInvestigacao, chbMamasSugestaoSeisMeses,   chbRecomendadaAcaoApropriada,
            chbMamasSugestaoCitologico,      chbMamasSugestaoLocalizacao, chbMamasSugestaoAnatomopatologico};
        for (int i = 0; i < int(std::size(ordem)); ++i)
            g->addWidget(ordem[i], i / 2, i % 2);
        const int fila = (int(std::size(ordem)) + 1) / 2;
        g->addWidget(chbMamasSugestaoUSG, fila, 0, 1, 2);
        g->addWidget(chbMamasSugestaoRM, fila + 1, 0, 1, 2);
        g->addLayout(Linha({chbMamasSugestaoComplementacao, cbMamasSugestaoComplementacao}), fila + 2, 0, 1,
                     2);
        disposicao->addLayout(g);
    }

    // Correlation with the ultrasound.
    rbCorrelacaoNaoCorrelacionar =
        Cria_Escolha(QStringLiteral("rbCorrelacaoNaoCorrelacionar"), QStringLiteral("não correlacionar"));
    rbCorrelacaoAchados_da_mamografia_nao_tem_correlacao_ultrassonografica =
        Cria_Escolha(QStringLiteral("rbCorrelacaoAchados_da_mamografia_nao_tem_correlacao_ultrassonografica"),
                     QStringLiteral("os achados da mamografia não tem correlação ultrassonográfica"));
    rbCorrelacaoAchados_da_ultrassonografia_nao_tem_correlacao_mamografica =
        Cria_Escolha(QStringLiteral("rbCorrelacaoAchados_da_ultrassonografia_nao_tem_correlacao_mamografica"),
                     QStringLiteral("os achados da ultrassonografia não tem correlação mamográfica"));
    rbCorrelacaoNodulo_da_mamografia_corresponde_ao_nodulo_do_us = Cria_Escolha(
        QStringLiteral("rbCorrelacaoNodulo_da_mamografia_corresponde_ao_nodulo_do_us"),
        QStringLiteral("o nódulo detectado na mamografia corresponde ao nódulo demonstrado no US"));
    rbCorrelacaoNodulo_da_ultrassonografia_nao_tem_correlacao_mamografica =
        Cria_Escolha(QStringLiteral("rbCorrelacaoNodulo_da_ultrassonografia_nao_tem_correlacao_mamografica"),
                     QStringLiteral("o nódulo detectado no US não tem correlação mamográfica"));
    rbCorrelacaoNodulos_da_mamografia_correspondem_aos_nodulos_do_us = Cria_Escolha(
        QStringLiteral("rbCorrelacaoNodulos_da_mamografia_correspondem_aos_nodulos_do_us"),
        QStringLiteral("os nódulos detectados na mamografia correspondem aos nódulos demonstrado no US"));
    rbCorrelacaoNodulos_da_ultrassonografia_nao_tem_correlacao_mamografica =
        Cria_Escolha(QStringLiteral("rbCorrelacaoNodulos_da_ultrassonografia_nao_tem_correlacao_mamografica"),
                     QStringLiteral("os nódulos detectados no US não tem correlação mamográfica"));
    rbCorrelacaoCom_ultrassonografia_demonstra =
        Cria_Escolha(QStringLiteral("rbCorrelacaoCom_ultrassonografia_demonstra"),
                     QStringLiteral("a correlação com a ultrassonografia demonstra:"));
    memoCorrelacaoCom_mamografia_demonstra =
        memo(QStringLiteral("memoCorrelacaoCom_mamografia_demonstra"), 3);
    {
        TCategoryPanel *painel =
            CategoryPanelGroupD->AdicionaPainel(QStringLiteral("Correlação Mamografia x Ultrassonografia"),
                                                QStringLiteral("gbCorrelacaoMamografiaUltrassonografia"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        disposicao->setSpacing(2);
        for (QRadioButton *botao : {rbCorrelacaoNaoCorrelacionar,
                                    rbCorrelacaoAchados_da_mamografia_nao_tem_correlacao_ultrassonografica,
                                    rbCorrelacaoAchados_da_ultrassonografia_nao_tem_correlacao_mamografica,
                                    rbCorrelacaoNodulo_da_mamografia_corresponde_ao_nodulo_do_us,
                                    rbCorrelacaoNodulo_da_ultrassonografia_nao_tem_correlacao_mamografica,
                                    rbCorrelacaoNodulos_da_mamografia_correspondem_aos_nodulos_do_us,
                                    rbCorrelacaoNodulos_da_ultrassonografia_nao_tem_correlacao_mamografica,
                                    rbCorrelacaoCom_ultrassonografia_demonstra})
            disposicao->addWidget(botao);
        auto *detalhe = new QVBoxLayout;
        detalhe->addWidget(memoCorrelacaoCom_mamografia_demonstra);
        disposicao->addWidget(Recuado(detalhe));
    }

    // Custom observations.
    const QString dica = QStringLiteral("Antes de ativar esta opção, defina uma frase correspondente no menu "
                                        "\"Configurações > Modificar banco de frases\"");
    {
        TCategoryPanel *painel = CategoryPanelGroupD->AdicionaPainel(
            QStringLiteral("Observações"), QStringLiteral("AdvSmoothExpanderPanel1"));
        QVBoxLayout *disposicao = Coluna_do_Painel(painel->Conteudo());
        for (int i = 0; i < 4; ++i) {
            chbMamografiaCitarObs[i] = Cria_Opcao(Numerado("chbMamografiaCitarObs%1", i + 1),
                                                  Numerado("citar observação personalizada %1", i + 1));
            chbMamografiaCitarObs[i]->setToolTip(dica);
            // It only shows the phrase bank's text, which is what the
            // report writes: what is typed here would reach no report.
            mmObsPersonalizada[i] = memo(Numerado("mmObsPersonalizada%1", i + 1), 2);
            mmObsPersonalizada[i]->setReadOnly(true);
            disposicao->addWidget(chbMamografiaCitarObs[i]);
            auto *detalhe = new QVBoxLayout;
            detalhe->addWidget(mmObsPersonalizada[i]);
            disposicao->addWidget(Recuado(detalhe));
        }
    }
}

QWidget *TFormMamografia::criaComparacao() {
    chbMamasPrimeiroExame =
        Cria_Opcao(QStringLiteral("chbMamasPrimeiroExame"), QStringLiteral("primeiro exame da paciente"));
    chbMamasExAnteriorNaoDisponivel =
        Cria_Opcao(QStringLiteral("chbMamasExAnteriorNaoDisponivel"),
                   QStringLiteral("exame anterior não disponível para comparação"));
    chbMamasComparacaoPrejudicada =
        Cria_Opcao(QStringLiteral("chbMamasComparacaoPrejudicada"),
                   QStringLiteral("comparação prejudicada por diferenças técnicas"));
    chbMamasComparacaoSemDocumentacao =
        Cria_Opcao(QStringLiteral("chbMamasComparacaoSemDocumentacao"), QStringLiteral("exame anterior de"));
    dtpMamasComparacaoSemDocumentacaoData =
        Cria_Campo_de_Data(QStringLiteral("dtpMamasComparacaoSemDocumentacaoData"));
    chbMamasComparacaoDocumentacaoIncompleta = Cria_Opcao(
        QStringLiteral("chbMamasComparacaoDocumentacaoIncompleta"), QStringLiteral("exame anterior de"));
    dtpMamasDocumentacaoIncompletaData =
        Cria_Campo_de_Data(QStringLiteral("dtpMamasDocumentacaoIncompletaData"));
    chbMamasSemModificacoes = Cria_Opcao(QStringLiteral("chbMamasSemModificacoes"),
                                         QStringLiteral("sem modificações em relação ao exame de "));
    dtpMamasSemModificacoesData = Cria_Campo_de_Data(QStringLiteral("dtpMamasSemModificacoesData"));
    chbMamasSemModificacoesDifTecnicas =
        Cria_Opcao(QStringLiteral("chbMamasSemModificacoesDifTecnicas"),
                   QStringLiteral("sem modificações em relação ao exame de "));
    dtpMamasSemModificacoesDataDifTecnicas =
        Cria_Campo_de_Data(QStringLiteral("dtpMamasSemModificacoesDataDifTecnicas"));
    edtMamasComparacaoDemonstra = Cria_Opcao(QStringLiteral("edtMamasComparacaoDemonstra"),
                                             QStringLiteral("a comparação com o exame de "));
    dtpMamasComparacaoDemonstraData = Cria_Campo_de_Data(QStringLiteral("dtpMamasComparacaoDemonstraData"));
    edtMamasComparacaoDemonstraDescricao =
        memo(QStringLiteral("edtMamasComparacaoDemonstraDescricao"), 3, QStringLiteral("descreva aqui"));
    chbMamasUSGComplementar = Cria_Opcao(QStringLiteral("chbMamasUSGComplementar"),
                                         QStringLiteral("ultrassonografia complementar demonstra:"));
    edtMamasUSGComplementarDescricao =
        memo(QStringLiteral("edtMamasUSGComplementarDescricao"), 3, QStringLiteral("descreva aqui"));

    auto *conteudo = new QWidget;
    auto *g = new QGridLayout(conteudo);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(6);
    g->addWidget(chbMamasPrimeiroExame, 0, 0, 1, 3);
    g->addWidget(chbMamasExAnteriorNaoDisponivel, 1, 0, 1, 3);
    g->addWidget(chbMamasComparacaoPrejudicada, 2, 0, 1, 3);
    g->addWidget(chbMamasComparacaoSemDocumentacao, 3, 0);
    g->addWidget(dtpMamasComparacaoSemDocumentacaoData, 3, 1);
    g->addWidget(Cria_Rotulo(QStringLiteral("sem imagens")), 3, 2);
    g->addWidget(chbMamasComparacaoDocumentacaoIncompleta, 4, 0);
    g->addWidget(dtpMamasDocumentacaoIncompletaData, 4, 1);
    g->addWidget(Cria_Rotulo(QStringLiteral("com imagens faltando")), 4, 2);
    g->addWidget(chbMamasSemModificacoes, 5, 0);
    g->addWidget(dtpMamasSemModificacoesData, 5, 1);
    g->addWidget(chbMamasSemModificacoesDifTecnicas, 6, 0);
    g->addWidget(dtpMamasSemModificacoesDataDifTecnicas, 6, 1);
    g->addWidget(Cria_Rotulo(QStringLiteral("considerando-se ...")), 6, 2);
    g->addWidget(Cria_Rotulo(QStringLiteral("... as diferenças técnicas")), 7, 1, 1, 2);
    g->addWidget(edtMamasComparacaoDemonstra, 8, 0);
    g->addWidget(dtpMamasComparacaoDemonstraData, 8, 1);
    g->addWidget(Cria_Rotulo(QStringLiteral("demonstra:")), 8, 2);
    g->addWidget(edtMamasComparacaoDemonstraDescricao, 9, 0, 1, 4);
    g->addWidget(chbMamasUSGComplementar, 10, 0, 1, 3);
    g->addWidget(edtMamasUSGComplementarDescricao, 11, 0, 1, 4);
    g->setColumnStretch(3, 1);
    return conteudo;
}

void TFormMamografia::lblConfiguracoesClick(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal) {
    TFormConfigMamografia::Executa(servicos, janelaPrincipal);
}

void TFormMamografia::lblConfiguracoesClick() {
    lblConfiguracoesClick(servicos_, window());
}
