#include "Forms_Compartilhados/ui/FormConfigMamografia.h"

#include "Forms_Compartilhados/ConfiguracoesMamografia.h"
#include "Forms_Compartilhados/ui/EditorDeRodape.h"
#include "Norv_RotinasGerais/FrasesDoLaudo.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/ui/ListaDeParagrafos.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const QString Titulo = QStringLiteral("Solvan - Configurações de Mamografia");

QString verdade(bool ligado) {
    return ligado ? QStringLiteral("true") : QStringLiteral("false");
}

bool ligada(const QString &configuracao) {
    return configuracao == QLatin1String("true");
}

template <typename Controle> Controle *cria(const char *nome, const QString &texto = {}) {
    auto *controle = new Controle(texto);
    controle->setObjectName(QString::fromUtf8(nome));
    return controle;
}

// A group box of controls one under the other.
QGroupBox *grupo(const QString &titulo, std::initializer_list<QWidget *> controles) {
    auto *caixa = new QGroupBox(titulo);
    auto *disposicao = new QVBoxLayout(caixa);
    disposicao->setSpacing(4);
    for (QWidget *controle : controles)
        disposicao->addWidget(controle);
    return caixa;
}

// What the program adds after a conclusion text, drawn dimmed beside it.
QWidget *comNota(QLineEdit *edicao, const QString &nota) {
    auto *bloco = new QWidget;
    auto *disposicao = new QHBoxLayout(bloco);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(edicao, 1);
    auto *rotulo = new QLabel(nota);
    rotulo->setEnabled(false);
    disposicao->addWidget(rotulo);
    return bloco;
}

QString validoSomenteComDensidade(const char *rotulo) {
    return QString::fromUtf8(rotulo) +
           QStringLiteral(" (válido somente se a opção \"Citar padrão de densidade na conclusão\" estiver "
                          "ativada)");
}

} // namespace

// The member's name is the control's object name.
#define CRIA(Tipo, nome, texto) nome = cria<Tipo>(#nome, QStringLiteral(texto))

TFormConfigMamografia::TFormConfigMamografia(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal)
    : TFormConfigDeExame({QStringLiteral("FormConfigMamografia"), Titulo, Titulo,
                          QStringLiteral("btResetarConfiguracoes"), QStringLiteral("btGravarConfiguracoes"),
                          &Configuracoes_Mamografia_ja_foram_aplicadas},
                         servicos, janelaPrincipal) {
    criaControles();
    ligaTratadores();
    Instala_Editor_de_Rodape(*this, QStringLiteral("MAMOG"));
}

TFormConfigMamografia::~TFormConfigMamografia() = default;

void TFormConfigMamografia::criaControles() {
    CRIA(QCheckBox, cbIncluirTitulo, "Incluir título");
    CRIA(QLineEdit, edtTitulo, "");
    CRIA(QRadioButton, rbMamografiaCitarPadraoDeDensidadeNaConclusao,
         "citar padrão de densidade na conclusão");
    CRIA(QRadioButton, rbMamografiaNaoCitarPadraoDeDensidadeNaConclusao,
         "NÃO citar padrão de densidade na conclusão");
    CRIA(QRadioButton, rbMamografiaReferirTecnica, "descrever");
    CRIA(QRadioButton, rbMamografiaNaoReferirTecnica, "não descrever");
    CRIA(QCheckBox, chbMamografiaIncluirSubtituloTecnicaDoExame, "incluir subtítulo antes da descrição");
    CRIA(QRadioButton, rbMamografiaReferirMotivoDoExame, "descrever");
    CRIA(QRadioButton, rbMamografiaNaoReferirMotivoDoExame, "não descrever");
    CRIA(QCheckBox, chbMamografiaIncluirSubtituloMotivoDoExame, "incluir subtítulo antes da descrição");
    CRIA(QRadioButton, rbConfigGeraisSaltarLinhas, "saltar linhas entre parágrafos");
    CRIA(QRadioButton, rbConfigGeraisNaoSaltarLinhas, "NÃO saltar linhas entre parágrafos");
    CRIA(QRadioButton, rbSempreCitarPeleESubcutaneo, "sempre citar");
    CRIA(QRadioButton, rbCitarPeleESubcutaneoSomenteSePatologico, "não citar quando normal");
    CRIA(QRadioButton, rbMamografiaUsarSuperoLateral,
         "quadrante superolateral, superomedial, inferomedial, etc");
    CRIA(QRadioButton, rbMamografiaUsarSupero_Lateral,
         "quadrante súpero-lateral, súpero-medial, ínfero-medial, etc");
    CRIA(QCheckBox, chbConjugarMamografiasComUltrassom, "conjugar  mamografias com ultrassonografia");
    lbOrdemDosParagrafosMamografia = new ListaDeParagrafos;
    lbOrdemDosParagrafosMamografia->setObjectName(QStringLiteral("lbOrdemDosParagrafosMamografia"));
    CRIA(QLineEdit, edtConclusaoPreferidaAusenciaDeSinaisSuspeitos, "");
    CRIA(QLineEdit, edtConclusaoPreferidaNodulo, "");
    CRIA(QLineEdit, edtConclusaoPreferidaImplantes, "");
    CRIA(QLineEdit, edtConclusaoPreferidaMastectomia, "");
    CRIA(QLineEdit, edtConclusaoPreferidaMultiplosNodulos, "");
    CRIA(QLineEdit, edtConclusaoPreferidaMamografiaNormal, "");
    CRIA(QLineEdit, edtConclusaoPreferidaAchadosRadiologicosBenignos, "");
    CRIA(QLineEdit, edtConclusaoPreferidaMamasDeAltaDensidade, "");
    CRIA(QLineEdit, edtConclusaoPreferidaMamasDensas, "");
    edtConclusaoPreferidaMamasLipossubstituidas =
        cria<QLineEdit>("edtConclusaoPreferidaMamasLipossubstituídas");
    conclusoes_ = {{
        {edtConclusaoPreferidaAusenciaDeSinaisSuspeitos, &ConclusaoPreferidaAusenciaDeSinaisSuspeitos},
        {edtConclusaoPreferidaNodulo, &ConclusaoPreferidaNodulo},
        {edtConclusaoPreferidaImplantes, &ConclusaoPreferidaImplantes_Mamografia},
        {edtConclusaoPreferidaMastectomia, &ConclusaoPreferidaMastectomia_Mamografia},
        {edtConclusaoPreferidaMultiplosNodulos, &ConclusaoPreferidaMultiplosNodulos_Mamografia},
        {edtConclusaoPreferidaMamografiaNormal, &ConclusaoPreferidaMamografiaNormal},
        {edtConclusaoPreferidaAchadosRadiologicosBenignos, &ConclusaoPreferidaAchadosRadiologicosBenignos},
        {edtConclusaoPreferidaMamasDeAltaDensidade, &ConclusaoPreferidaMamasDeAltaDensidade},
        {edtConclusaoPreferidaMamasDensas, &ConclusaoPreferidaMamasDensas},
        {edtConclusaoPreferidaMamasLipossubstituidas, &ConclusaoPreferidaMamasLipossubstituidas},
    }};

    // The designed state (the factory settings), before any handler is
    // bound; the opening replaces it by the settings in force.
    for (QAbstractButton *marcado : std::initializer_list<QAbstractButton *>{
             cbIncluirTitulo, rbMamografiaNaoCitarPadraoDeDensidadeNaConclusao, rbMamografiaReferirTecnica,
             chbMamografiaIncluirSubtituloTecnicaDoExame, rbMamografiaReferirMotivoDoExame,
             chbMamografiaIncluirSubtituloMotivoDoExame, rbConfigGeraisNaoSaltarLinhas,
             rbSempreCitarPeleESubcutaneo, rbMamografiaUsarSuperoLateral})
        marcado->setChecked(true);

    // Layout: the heading, two columns of choices, the conclusions and the
    // footer below them, the buttons.
    auto *titulo = new QGroupBox;
    titulo->setObjectName(QStringLiteral("gbTitulo"));
    {
        auto *disposicao = new QHBoxLayout(titulo);
        disposicao->addWidget(cbIncluirTitulo);
        disposicao->addWidget(edtTitulo, 1);
    }

    auto *ordem = new QGroupBox(QStringLiteral("Ordem dos parágrafos no laudo (clique e arraste):"));
    {
        auto *disposicao = new QVBoxLayout(ordem);
        disposicao->addWidget(lbOrdemDosParagrafosMamografia);
        // All 19 names at once.
        lbOrdemDosParagrafosMamografia->setMinimumHeight(
            lbOrdemDosParagrafosMamografia->fontMetrics().lineSpacing() * 19 +
            2 * lbOrdemDosParagrafosMamografia->frameWidth() + 6);
    }

    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(titulo);
    esquerda->addWidget(
        grupo(QStringLiteral("Formatação"), {rbConfigGeraisSaltarLinhas, rbConfigGeraisNaoSaltarLinhas}));
    esquerda->addWidget(grupo(QStringLiteral("Motivo do exame"),
                              {rbMamografiaReferirMotivoDoExame, rbMamografiaNaoReferirMotivoDoExame,
                               chbMamografiaIncluirSubtituloMotivoDoExame}));
    esquerda->addWidget(
        grupo(QStringLiteral("Técnica do exame"), {rbMamografiaReferirTecnica, rbMamografiaNaoReferirTecnica,
                                                   chbMamografiaIncluirSubtituloTecnicaDoExame}));
    esquerda->addWidget(
        grupo(QStringLiteral("Densidade mamária"), {rbMamografiaCitarPadraoDeDensidadeNaConclusao,
                                                    rbMamografiaNaoCitarPadraoDeDensidadeNaConclusao}));
    esquerda->addStretch();

    auto *direita = new QVBoxLayout;
    direita->addWidget(ordem);
    direita->addWidget(grupo(QStringLiteral("Pele e subcutâneo"),
                             {rbSempreCitarPeleESubcutaneo, rbCitarPeleESubcutaneoSomenteSePatologico}));
    direita->addWidget(
        grupo(QStringLiteral("Ortografia"), {rbMamografiaUsarSuperoLateral, rbMamografiaUsarSupero_Lateral}));
    direita->addWidget(grupo(QStringLiteral("Laudo conjunto"), {chbConjugarMamografiasComUltrassom}));
    direita->addStretch();

    auto *conclusoes = new QGroupBox(QStringLiteral("Conclusão preferida para"));
    {
        auto *disposicao = new QFormLayout(conclusoes);
        disposicao->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        disposicao->setRowWrapPolicy(QFormLayout::WrapAllRows); // each label over its text
        const auto linha = [disposicao](const QString &rotulo, QWidget *campo) {
            disposicao->addRow(new QLabel(rotulo), campo);
        };
        linha(QStringLiteral("Ausência de achados suspeitos"),
              edtConclusaoPreferidaAusenciaDeSinaisSuspeitos);
        linha(QStringLiteral("Nódulo isolado"),
              comNota(edtConclusaoPreferidaNodulo, QStringLiteral("... na mama dir/esq")));
        linha(QStringLiteral("Implantes íntegros"), edtConclusaoPreferidaImplantes);
        linha(QStringLiteral("Mastectomia"), edtConclusaoPreferidaMastectomia);
        linha(QStringLiteral("Mais de um nódulo"),
              comNota(edtConclusaoPreferidaMultiplosNodulos, QStringLiteral("... na mama dir/esq/bilat")));
        linha(QStringLiteral("Exame normal"), edtConclusaoPreferidaMamografiaNormal);
        linha(QStringLiteral("Achados radiológicos benignos"),
              edtConclusaoPreferidaAchadosRadiologicosBenignos);
        linha(QStringLiteral("Mamas de alta densidade limitando a pesquisa de lesões focais"),
              edtConclusaoPreferidaMamasDeAltaDensidade);
        linha(validoSomenteComDensidade("Mamas densas"), edtConclusaoPreferidaMamasDensas);
        linha(validoSomenteComDensidade("Mamas lipossubstituídas"),
              edtConclusaoPreferidaMamasLipossubstituidas);
    }

    auto *conteudo = new QWidget;
    conteudo->setObjectName(QStringLiteral("conteudoDoScrollBox1"));
    auto *grade = new QGridLayout(conteudo);
    grade->addLayout(esquerda, 0, 0);
    grade->addLayout(direita, 0, 1);
    grade->addWidget(conclusoes, 1, 0, 1, 2);
    grade->addWidget(gbTextoOpcionalPosLaudo, 2, 0, 1, 2);
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(1, 1);
    montaJanela(conteudo);

    // Wide enough for both columns without a horizontal scroll bar.
    conteudo->adjustSize();
    resize(qMax(760, conteudo->sizeHint().width() + ScrollBox1->verticalScrollBar()->sizeHint().width() + 40),
           720);
}

void TFormConfigMamografia::ligaTratadores() {
    const auto marca = [this] {
        Marca_Alteracao();
    };
    for (QAbstractButton *botao : std::initializer_list<QAbstractButton *>{
             cbIncluirTitulo,
             rbMamografiaCitarPadraoDeDensidadeNaConclusao,
             rbMamografiaNaoCitarPadraoDeDensidadeNaConclusao,
             rbMamografiaReferirTecnica,
             rbMamografiaNaoReferirTecnica,
             chbMamografiaIncluirSubtituloTecnicaDoExame,
             rbMamografiaReferirMotivoDoExame,
             rbMamografiaNaoReferirMotivoDoExame,
             chbMamografiaIncluirSubtituloMotivoDoExame,
             rbConfigGeraisSaltarLinhas,
             rbConfigGeraisNaoSaltarLinhas,
             rbSempreCitarPeleESubcutaneo,
             rbCitarPeleESubcutaneoSomenteSePatologico,
             rbMamografiaUsarSuperoLateral,
             rbMamografiaUsarSupero_Lateral,
             chbConjugarMamografiasComUltrassom,
         })
        Ao_Clicar(botao, marca);
    for (QAbstractButton *botao : std::initializer_list<QAbstractButton *>{
             cbIncluirTitulo, rbMamografiaReferirTecnica, rbMamografiaNaoReferirTecnica,
             rbMamografiaReferirMotivoDoExame, rbMamografiaNaoReferirMotivoDoExame})
        Ao_Clicar(botao, [this] { habilitaDependentes(); });
    Ao_Mudar(edtTitulo, marca);
    for (const Conclusao &c : conclusoes_)
        Ao_Mudar(c.edicao, marca);
    connect(lbOrdemDosParagrafosMamografia, &ListaDeParagrafos::clicada, this, marca);
    connect(lbOrdemDosParagrafosMamografia, &ListaDeParagrafos::movida, this, marca);
}

int TFormConfigMamografia::Executa(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal) {
    TFormConfigMamografia dialogo(servicos, janelaPrincipal);
    return Executa_Modal(dialogo);
}

void TFormConfigMamografia::habilitaDependentes() {
    edtTitulo->setEnabled(cbIncluirTitulo->isChecked());
    chbMamografiaIncluirSubtituloTecnicaDoExame->setEnabled(rbMamografiaReferirTecnica->isChecked());
    chbMamografiaIncluirSubtituloMotivoDoExame->setEnabled(rbMamografiaReferirMotivoDoExame->isChecked());
}

// Each check box or radio button set here runs its click handler when its
// state changes, as a click would; the modified flag set along the way is
// cleared once the dialog is open.
void TFormConfigMamografia::FormShow() {
    rolaParaOInicio();
    cbIncluirTitulo->setFocus();

    const auto marcaPar = [](bool ligado, QRadioButton *sim, QRadioButton *nao) {
        (ligado ? sim : nao)->setChecked(true);
    };
    cbIncluirTitulo->setChecked(ligada(IncluirTituloMamografia));
    edtTitulo->setText(TituloMamografia);
    marcaPar(ligada(MamografiaCitarPadraoDeDensidadeNaConclusao),
             rbMamografiaCitarPadraoDeDensidadeNaConclusao, rbMamografiaNaoCitarPadraoDeDensidadeNaConclusao);
    marcaPar(ligada(MamografiaNaoReferirTecnica), rbMamografiaNaoReferirTecnica, rbMamografiaReferirTecnica);
    chbMamografiaIncluirSubtituloTecnicaDoExame->setChecked(ligada(MamografiaIncluirSubtituloTecnicaDoExame));
    marcaPar(ligada(MamografiaNaoReferirMotivoDoExame), rbMamografiaNaoReferirMotivoDoExame,
             rbMamografiaReferirMotivoDoExame);
    chbMamografiaIncluirSubtituloMotivoDoExame->setChecked(ligada(MamografiaIncluirSubtituloMotivoDoExame));
    marcaPar(ligada(SaltarLinhasMamografia), rbConfigGeraisSaltarLinhas, rbConfigGeraisNaoSaltarLinhas);
    marcaPar(ligada(SempreCitarPeleESubcutaneo), rbSempreCitarPeleESubcutaneo,
             rbCitarPeleESubcutaneoSomenteSePatologico);
    marcaPar(ligada(MamografiaUsarSuperoLateral), rbMamografiaUsarSuperoLateral,
             rbMamografiaUsarSupero_Lateral);
    chbConjugarMamografiasComUltrassom->setChecked(ligada(ConjugarMamografiasComUltrassom));
    for (const Conclusao &c : conclusoes_) {
        c.edicao->setText(*c.configuracao);
        c.edicao->home(false); // a long text shows its beginning
    }

    QStringList nomes;
    Divide_String(QLatin1Char('*'), Ordem_dos_Paragrafos_Mamografia, nomes, true);
    lbOrdemDosParagrafosMamografia->defineNomes(nomes);

    carregaRodape();
}

void TFormConfigMamografia::copiaControlesParaConfiguracoes() {
    IncluirTituloMamografia = verdade(cbIncluirTitulo->isChecked());
    TituloMamografia = edtTitulo->text();
    MamografiaCitarPadraoDeDensidadeNaConclusao =
        verdade(rbMamografiaCitarPadraoDeDensidadeNaConclusao->isChecked());
    MamografiaNaoReferirTecnica = verdade(rbMamografiaNaoReferirTecnica->isChecked());
    MamografiaIncluirSubtituloTecnicaDoExame =
        verdade(chbMamografiaIncluirSubtituloTecnicaDoExame->isChecked());
    MamografiaNaoReferirMotivoDoExame = verdade(rbMamografiaNaoReferirMotivoDoExame->isChecked());
    MamografiaIncluirSubtituloMotivoDoExame =
        verdade(chbMamografiaIncluirSubtituloMotivoDoExame->isChecked());
    SaltarLinhasMamografia = verdade(rbConfigGeraisSaltarLinhas->isChecked());
    SempreCitarPeleESubcutaneo = verdade(rbSempreCitarPeleESubcutaneo->isChecked());
    MamografiaUsarSuperoLateral = verdade(rbMamografiaUsarSuperoLateral->isChecked());
    ConjugarMamografiasComUltrassom = verdade(chbConjugarMamografiasComUltrassom->isChecked());
    for (const Conclusao &c : conclusoes_)
        *c.configuracao = c.edicao->text();
    Ordem_dos_Paragrafos_Mamografia = lbOrdemDosParagrafosMamografia->nomes().join(QLatin1Char('*'));
}

QStringList TFormConfigMamografia::valoresDasConfiguracoes() const {
    return Valores_das_Configuracoes_de_Mamografia();
}

void TFormConfigMamografia::restauraConfiguracoes(const QStringList &valores) {
    Restaura_Configuracoes_de_Mamografia(valores);
}

bool TFormConfigMamografia::gravaConfiguracoes(QString *erro) {
    const bool gravou = Grava_Configuracoes_de_Mamografia(erro);
    if (gravou)
        Le_Configuracoes_de_Mamografia(); // the paragraph separator follows the new spacing at once
    return gravou;
}

// Only the controls change; the settings in force, the paragraph order
// included, stay until a save.
void TFormConfigMamografia::resetaControles() {
    cbIncluirTitulo->setChecked(true);
    rbSempreCitarPeleESubcutaneo->setChecked(true);
    rbMamografiaNaoCitarPadraoDeDensidadeNaConclusao->setChecked(true);
    rbMamografiaReferirTecnica->setChecked(true);
    rbMamografiaReferirMotivoDoExame->setChecked(true);
    chbConjugarMamografiasComUltrassom->setChecked(false);
    edtTitulo->setText(Padrao_da_Configuracao_Mamografia(TituloMamografia));
    rbConfigGeraisNaoSaltarLinhas->setChecked(true);
    for (const Conclusao &c : conclusoes_)
        c.edicao->setText(Padrao_da_Configuracao_Mamografia(*c.configuracao));
    chbMamografiaIncluirSubtituloTecnicaDoExame->setChecked(true);
    chbMamografiaIncluirSubtituloMotivoDoExame->setChecked(true);
    rbMamografiaUsarSuperoLateral->setChecked(true);
    lbOrdemDosParagrafosMamografia->defineNomes(Paragrafos_do_Laudo_Mamografia());
}
