/*
 * Builds and runs the basic settings wizard from two tables: Paginas gives the pages and Campos
 * the controls, each tied to one text in temp_. The constructor makes the widgets; the first show
 * copies the settings in force into temp_ and from there into the controls. "Avançar" stores the
 * page being left into temp_, and leaving the ecogenicity page writes the whole set after a
 * confirmation. A page's number is at once its Pagina value, its row in Paginas and its index in
 * PageControl1, so the three orders must agree. Closing goes through reject(), which asks first
 * when choices would be lost.
 */
#include "Configuracoes/ui/FormAssistenteDeConfiguracoesZA.h"

#include "Configuracoes/ui/ComandosDoModelo.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/PastaDoPrograma.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Plataforma/Documento/FontesGemeas.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "Plataforma/ui/BarraDeFormatacao.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/DeclaracaoDeConfiguracoes.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"
#include "Principal/ui/AjudaDoPrograma.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <vector>

using Assistente = TFormAssistenteDeConfiguracoesZA;
using Temp = ConfiguracoesDoAssistente;

namespace {

// What each page says above its controls.
struct PaginaDoAssistente {
    // Becomes the page widget's object name; it is not registered in porNome_, so widget() does
    // not find pages.
    QStringView nome;
    QStringView cabecalho;
    QStringView assunto;
    QStringView texto = {};             // under the controls
    bool ladoALado = false;             // the page's groups side by side (else one under the other)
    QStringView grupoDasMarcacoes = {}; // the title of the group of the page's check boxes
};

// Rows are reached by Pagina value and added to PageControl1 in this order, so a row out of place
// would show one page's texts over another's controls. The "(n/7)" in the headings is plain text:
// a new step means renumbering them, along with the "%1/7" of the step list in criaPaginas().
const PaginaDoAssistente Paginas[] = {
    {u"tpPerguntaInicial", u"Bem-vindo ao Solvan!", u"Quer ajuda para personalizá-lo?",
     u"Esse assistente de configurações básicas irá auxiliar você a adaptar rapidamente o Solvan ao seu "
     u"estilo pessoal de laudar."},
    {u"tpInicio",
     u"Assistente de Configurações Básicas",
     {},
     u"Nas próximas telas você vai escolher o modo de uso do Solvan, a formatação do título, do texto e da "
     u"conclusão dos laudos, se os laudos usam um modelo de layout, as unidades de medida e a terminologia "
     u"preferida. De preferência, estas escolhas devem ser feitas pelo próprio médico que vai laudar.\n\n"
     u"Clique em \"Avançar\" para começar, ou em \"Sair\" para fazer isso mais tarde."},
    {u"tpModoDeUsoPadrao", u"Assistente de Configurações Básicas (1/7)", u"Modo de uso padrão",
     u"O modo pode ser alterado depois no menu Configurações > Configurações Gerais."},
    {u"tpFormatacaoDoTitulo",
     u"Assistente de Configurações Básicas (2/7)",
     u"Título dos laudos",
     {},
     true,
     u"Estilo"},
    {u"tpFormatacaoDoLaudo",
     u"Assistente de Configurações Básicas (3/7)",
     u"Texto dos laudos",
     {},
     true,
     u"Parágrafos"},
    {u"tpFormatacaoDaConclusao",
     u"Assistente de Configurações Básicas (4/7)",
     u"Conclusão dos laudos",
     {},
     true,
     u"Título da conclusão"},
    {u"tpCabecalhoDosLaudos", u"Assistente de Configurações Básicas (5/7)",
     u"Criar os laudos usando modelos?"},
    {u"tpUnidades", u"Assistente de Configurações Básicas (6/7)", u"Unidades de medida",
     u"As medidas digitadas nos formulários dos exames usam a primeira unidade; os volumes calculados são "
     u"escritos nos laudos com a segunda.",
     true},
    {u"tpTerminologiaEcogenicidade", u"Assistente de Configurações Básicas (7/7)", u"Ecogenicidade",
     u"* As expressões marcadas com asterisco são consideradas incorretas pelas normas do novo acordo "
     u"ortográfico."},
    {u"tpConclusao", u"Assistente de Configurações Básicas", u"As configurações foram concluídas com êxito!",
     u"Você pode rever estas e todas as outras configurações do Solvan a qualquer momento no menu "
     u"\"Configurações\"."},
};

// One control of a data page and the copy it edits.
enum class TipoDoCampo {
    Marcacao, // a check box: "true" / "false"
    Botoes,   // radio buttons, each for one text; the one with an empty text stands for the edit `outra`
    Fontes,   // a font picker: "Calibri" when it holds none
};

// One row serves three passes: criaPaginas() makes the control, mostraCampos() fills it from the
// copy and guardaPagina() reads it back. A new setting with an ordinary control therefore needs a
// row here and no code of its own.
struct CampoDoAssistente {
    // A pointer to member, used as temp_.*campo.temp, so the same row can both read and replace
    // the text in whichever copy of the settings the wizard holds.
    QString Temp::*temp;
    Assistente::Pagina pagina;
    TipoDoCampo tipo;
    QStringView nome;  // Caixa, Fonte
    QStringView texto; // Caixa: caption; Escolhas: the group's title; Fonte: its label
    std::span<const EscolhaDoCampo> escolhas = {};
    // With sizes 9 to 16 and the default "12", a stored "13" matches no button: rb12 stays
    // checked, and "12" goes into temp_ once the user leaves that page with "Avançar".
    QStringView padrao = {}; // Escolhas: checked as the wizard opens (a text no button stands for keeps it)
    bool emLinha = false;    // Escolhas: side by side
    // Needed exactly when one of the choices has an empty value; criaPaginas() gives this name to
    // the edit it puts beside that button.
    QStringView outra = {};  // Escolhas: the edit of the free text
};

// What a choice means, under its button.
struct DescricaoDaEscolha {
    // Matched against the name of a choice, not its caption; a choice without a row here simply
    // gets no text under it.
    QStringView nome;
    QStringView texto;
};
constexpr DescricaoDaEscolha Descricoes[] = {
    {u"rbModoParalelo", u"O Solvan gera os laudos para que você os transfira para outro software (RIS)."},
    {u"rbModoIndependente", u"Você imprime ou salva os laudos a partir do próprio Solvan."},
};

constexpr EscolhaDoCampo Modos[] = {
    {u"rbModoParalelo", u"Modo PARALELO", u"true"},
    {u"rbModoIndependente", u"Modo INDEPENDENTE", u"false"},
};
// The values are compared as text with the stored setting and turned into point sizes with toInt()
// by the preview, so they must remain plain whole numbers.
constexpr EscolhaDoCampo TamanhosDoTitulo[] = {
    {u"rb9Titulo", u"9", u"9"},    {u"rb10Titulo", u"10", u"10"}, {u"rb11Titulo", u"11", u"11"},
    {u"rb12Titulo", u"12", u"12"}, {u"rb14Titulo", u"14", u"14"}, {u"rb16Titulo", u"16", u"16"},
};
// No 16 here, unlike the title's sizes: a stored "16" for the report text matches nothing and
// leaves the default 12 checked.
constexpr EscolhaDoCampo TamanhosDoLaudo[] = {
    {u"rb9", u"9", u"9"},    {u"rb10", u"10", u"10"}, {u"rb11", u"11", u"11"},
    {u"rb12", u"12", u"12"}, {u"rb14", u"14", u"14"},
};
// The empty value of the last entry marks the free text. A row can have one such entry at most,
// since it names a single edit and mostraCampos() remembers a single button.
constexpr EscolhaDoCampo Conclusoes[] = {
    {u"rbConclusao", u"Conclusão", u"Conclusão"},
    {u"rbOpiniao", u"Opinião", u"Opinião"},
    {u"rbImpressaoDiagnostica", u"Impressão Diagnóstica", u"Impressão Diagnóstica"},
    {u"rbOutraExpressao", u"outra expressão:", {}},
};
constexpr EscolhaDoCampo Modelos[] = {
    {u"rbNaoInserirCabecalhosNosLaudos", u"Não", u"false"},
    {u"rbInserirCabecalhosNosLaudos", u"Sim", u"true"},
};
constexpr EscolhaDoCampo UnidadesDosFormularios[] = {
    {u"rbUsarCm", u"cm (centímetros)", u"cm"},
    {u"rbUsarMm", u"mm (milímetros)", u"mm"},
};
// Caption and stored value differ on purpose in the first entry: the user reads "cm³", the setting
// holds "cm3".
constexpr EscolhaDoCampo UnidadesDosVolumes[] = {
    {u"rbUsarCm3NosVolumes", u"cm³", u"cm3"},
    {u"rbUsarCcNosVolumes", u"cc", u"cc"},
    {u"rbUsarMlNosVolumes", u"ml", u"ml"},
};
// The accents are part of the value: "anecóico" and "anecoico" are two separate choices, and the
// stored text must match one of them exactly to check its button.
constexpr EscolhaDoCampo Terminologias[] = {
    {u"rbConfigGeraisAnecogenico", u"hiper/hipo/anecogênico", u"anecogênico"},
    {u"rbConfigGeraisAnecoico", u"hiper/hipo/anecóico*", u"anecóico"},
    {u"rbConfigGeraisAnecoide", u"hiper/hipo/anecóide*", u"anecóide"},
    {u"rbConfigGeraisAnecoicoSemAcento", u"hiper/hipo/anecoico", u"anecoico"},
    {u"rbConfigGeraisAnecoideSemAcento", u"hiper/hipo/anecoide", u"anecoide"},
};

using enum Assistente::Pagina;
using enum TipoDoCampo;

// The data pages, control by control in the order they stand.
const CampoDoAssistente Campos[] = {
    {&Temp::tempSolvanEmModoParalelo, tpModoDeUsoPadrao, Botoes, {}, {}, Modos, u"true"},

    {&Temp::tempNomeDaFonteTitulo, tpFormatacaoDoTitulo, Fontes, u"JvFontComboBoxTitulo", u"Família:"},
    {&Temp::tempTamanhoDaFonteTitulo,
     tpFormatacaoDoTitulo,
     Botoes,
     {},
     u"Tamanho",
     TamanhosDoTitulo,
     u"12",
     true},
    {&Temp::tempTituloMaiusculas, tpFormatacaoDoTitulo, Marcacao, u"chbTituloMaiusculas",
     u"usar só letras maiúsculas"},
    {&Temp::tempTituloNegrito, tpFormatacaoDoTitulo, Marcacao, u"chbTituloNegrito", u"negrito"},
    {&Temp::tempTituloSublinhado, tpFormatacaoDoTitulo, Marcacao, u"chbTituloSublinhado", u"sublinhado"},
    {&Temp::tempTituloItalico, tpFormatacaoDoTitulo, Marcacao, u"chbTituloItalico", u"itálico"},

    {&Temp::tempNomeDaFonte, tpFormatacaoDoLaudo, Fontes, u"JvFontComboBoxLaudo", u"Família:"},
    {&Temp::tempTamanhoDaFonte, tpFormatacaoDoLaudo, Botoes, {}, u"Tamanho", TamanhosDoLaudo, u"12", true},
    {&Temp::tempLaudoEmItalico, tpFormatacaoDoLaudo, Marcacao, u"chbLaudoEmItalico",
     u"texto inteiro em itálico"},
    {&Temp::tempIniciarParagrafosComTab, tpFormatacaoDoLaudo, Marcacao, u"chbIniciarParagrafosComTab",
     u"Iniciar parágrafos com TAB"},
    {&Temp::tempSaltarLinhasEntreParagrafos, tpFormatacaoDoLaudo, Marcacao, u"chbSaltarLinhasEntreParagrafos",
     u"saltar linhas entre parágrafos"},

    {&Temp::tempConclusaoPreferida,
     tpFormatacaoDaConclusao,
     Botoes,
     {},
     u"Concluir laudos com",
     Conclusoes,
     u"Conclusão",
     false,
     u"edtOutraExpressao"},
    {&Temp::tempConclusaoDoisPontos, tpFormatacaoDaConclusao, Marcacao, u"cbConclusaoDoisPontos",
     u"usar dois pontos (:)"},
    {&Temp::tempConclusaoNegrito, tpFormatacaoDaConclusao, Marcacao, u"cbConclusaoNegrito", u"em negrito"},
    {&Temp::tempConclusaoMaiusculas, tpFormatacaoDaConclusao, Marcacao, u"cbConclusaoMaiusculas",
     u"em letras maiúsculas"},

    {&Temp::tempInserirCabecalhosNosLaudos, tpCabecalhoDosLaudos, Botoes, {}, {}, Modelos, u"false", true},

    {&Temp::tempUnidadeAUsarNosFormularios,
     tpUnidades,
     Botoes,
     {},
     u"Unidade a usar nos formulários ",
     UnidadesDosFormularios,
     u"mm"},
    {&Temp::tempUnidadeAUsarParaVolumes,
     tpUnidades,
     Botoes,
     {},
     u"Unidade a usar para volumes ",
     UnidadesDosVolumes,
     u"cm3"},

    {&Temp::tempTerminologiaPreferidaEcogenicidade,
     tpTerminologiaEcogenicidade,
     Botoes,
     {},
     {},
     Terminologias,
     u"anecogênico"},
};

// What a layout template is, on its page.
constexpr QStringView TextoDoModelo =
    u"Um modelo de layout é o cabeçalho, o rodapé e o texto inicial que abrem cada laudo: o nome da clínica, "
    u"o endereço, a numeração das páginas. Com \"Sim\", edite o modelo abaixo; ele pode ser alterado depois "
    u"em "
    u"Configurações > Configurações do Editor de Laudos.";

const QString Calibri = QStringLiteral("Calibri");
// The comparison with this text is exact, so a check box is shown ticked for "true" alone; "True",
// "1" or an empty setting shows it clear.
const QString True = QStringLiteral("true");

// The font picked; "Calibri" when the picker holds none.
QString nomeDaFonte(const QComboBox &fontes) {
    return fontes.currentText().isEmpty() ? Calibri : fontes.currentText();
}

// The way back from a check box to its setting: the "true" given here is the text mostraCampos()
// tests for when it ticks the box.
QString deBooleano(bool valor) {
    return valor ? QStringLiteral("true") : QStringLiteral("false");
}

// Makes a wrapping label with its font scaled from the default one: a 10-point font at 1.8 gives
// 18 points. It has no parent yet; the layout the caller adds it to takes care of that.
QLabel *rotulo(QStringView texto, qreal escala = 1.0, bool negrito = false) {
    auto *r = new QLabel(texto.toString());
    r->setWordWrap(true);
    QFont fonte = r->font();
    fonte.setPointSizeF(fonte.pointSizeF() * escala);
    fonte.setBold(negrito);
    r->setFont(fonte);
    return r;
}

// A preview: a group titled with its caption, the sample in a white frame
// that takes the room the page leaves.
QLabel *previa(QBoxLayout *coluna, const QString &nome, const QString &titulo, Qt::Alignment alinhamento) {
    auto *grupo = new QGroupBox(titulo);
    auto *dentro = new QVBoxLayout(grupo);
    auto *moldura = new QFrame;
    moldura->setFrameShape(QFrame::StyledPanel);
    // Without this the frame would not paint its own background and the white set below would not
    // show.
    moldura->setAutoFillBackground(true);
    QPalette paleta = moldura->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    // Set together with the white background: under a dark theme the inherited text colour could
    // be light and vanish on it.
    paleta.setColor(QPalette::WindowText, Qt::black);
    moldura->setPalette(paleta);
    auto *disposicao = new QVBoxLayout(moldura);
    auto *amostra = new QLabel;
    amostra->setObjectName(nome);
    // The conclusion's preview shows what the user types. Left to detect the format, the label
    // would take something like "<b>" for markup instead of showing it.
    amostra->setTextFormat(Qt::PlainText);
    amostra->setAlignment(alinhamento);
    disposicao->addWidget(amostra);
    dentro->addWidget(moldura, 1);
    coluna->addWidget(grupo, 1);
    return amostra;
}

// One page of data, from the top: its heading and subject, the groups (one
// under the other, or side by side), on the formatting pages the preview
// (which takes the room left), the text under the controls. Without a
// preview, nothing stretches but the space at the end: the page reads from
// the top.
struct DisposicaoDaPagina {
    QVBoxLayout *pagina = nullptr;
    // Holds the groups in a row or in a column according to ladoALado; the check boxes, font
    // picker and radio groups are added to it in table order.
    QBoxLayout *controles = nullptr;
    QFormLayout *fonte = nullptr; // the font picker's group: its sizes join it
    // Null except on the three formatting pages; previa() may be called only for those.
    QVBoxLayout *previa = nullptr;
    QGridLayout *marcacoes = nullptr; // the group of the check boxes, once made
    // Counts the boxes placed so far, from which the next one's row and column are worked out.
    int caixas = 0;                   // check boxes in it
};

} // namespace

// The order of construction matters: the page stack exists before criaPaginas() fills it, page
// changes are listened to only once the pages stand, and the size is taken before the template
// editor may be hidden. The settings themselves are not read here but on the first show.
Assistente::TFormAssistenteDeConfiguracoesZA(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal)
    : QDialog(janelaPrincipal,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      servicos_(servicos) {
    setObjectName(QStringLiteral("FormAssistenteDeConfiguracoesZA"));
    setWindowTitle(QStringLiteral("Solvan"));
    PageControl1 = new QStackedWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    btVoltar = new QPushButton(QStringLiteral("<=  Voltar"));
    btVoltar->setObjectName(QStringLiteral("btVoltar"));
    btAvancar = new QPushButton(QStringLiteral("Avançar  =>"));
    btAvancar->setObjectName(QStringLiteral("btAvancar"));
    // A push button in a dialog is auto-default unless told otherwise, and would take over Enter
    // when it gets the focus. Turning this off leaves Enter to the button that aoMostrarPagina()
    // makes the default.
    for (QPushButton *botao : {btVoltar, btAvancar})
        botao->setAutoDefault(false);
    criaPaginas();

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btVoltar);
    botoes->addWidget(btAvancar);
    auto *janela = new QVBoxLayout(this);
    janela->addWidget(PageControl1, 1);
    janela->addLayout(botoes);

    Ao_Clicar(btAvancar, [this] { btAvancarClick(); });
    Ao_Clicar(btVoltar, [this] { btVoltarClick(); });
    // Connected after criaPaginas() because adding the first page to an empty stack already
    // changes the current index, at a moment when the controls aoMostrarPagina() needs are not all
    // made.
    connect(PageControl1, &QStackedWidget::currentChanged, this,
            [this](int pagina) { aoMostrarPagina(Pagina(pagina)); });
    // A wizard keeps one size from page to page: the tallest page's (the
    // template's, its editor shown), at least the one it was designed at.
    setFixedSize(sizeHint().expandedTo(QSize(747, 441)));
    // Must follow the size above. "Não" is checked by default, so this hides the editor and its
    // toolbar, and a hint taken afterwards would leave them out.
    mostraModelo();
    mostraPagina(tpPerguntaInicial);
    // The first page became current when it was added, so the call above changes nothing and sends
    // no signal; the buttons' first state has to be set directly.
    aoMostrarPagina(tpPerguntaInicial);
}

// Defined here, where ComandosDoModelo is a complete type, as deleting the object held by
// comandosDoModelo_ requires.
Assistente::~TFormAssistenteDeConfiguracoesZA() = default;

// Finds a control by the object name it was registered under. A name that is not in porNome_ is a
// mismatch between table and code, and qFatal() ends the program at once with that name instead of
// handing out a null pointer.
QWidget *Assistente::widget(const QString &nome) const {
    QWidget *w = porNome_.value(nome);
    if (!w)
        qFatal("o assistente não tem o controle %s", qPrintable(nome));
    return w;
}

Assistente::Pagina Assistente::paginaAtual() const {
    return Pagina(PageControl1->currentIndex());
}

// Only turns the page. Summary, button captions and the default button follow from the stack's
// currentChanged signal, which reaches aoMostrarPagina(); asking for the page already shown does
// nothing.
void Assistente::mostraPagina(Pagina pagina) {
    PageControl1->setCurrentIndex(pagina);
}

// The welcome: the greeting across the top, then the tutorial's cover beside
// the three choices, the box for not showing it again under them.
QWidget *Assistente::criaPaginaInicial() {
    auto *pagina = new QWidget;
    auto *disposicao = new QVBoxLayout(pagina);
    const PaginaDoAssistente &p = Paginas[tpPerguntaInicial];
    disposicao->addWidget(rotulo(p.cabecalho, 1.8, true));
    disposicao->addWidget(rotulo(p.assunto, 1.3, true));
    disposicao->addWidget(rotulo(p.texto));
    disposicao->addSpacing(8);

    auto *colunas = new QHBoxLayout;
    auto *figura = new QLabel;
    // The cover keeps its proportions inside 380 x 280: a picture of 760 x 840 is limited by its
    // height and comes out about 253 x 280.
    figura->setPixmap(QPixmap(QStringLiteral(":/tutorial/0.png"))
                          .scaled(380, 280, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    figura->setAlignment(Qt::AlignTop);
    colunas->addWidget(figura);
    auto *texto = new QVBoxLayout;
    const struct {
        const char *nome;
        QStringView texto;
        std::function<void()> acao;
    } botoes[] = {
        {"AdvGlowButton1", u"Ajude-me a configurar o Solvan",
         [this] {
             // The welcome page has no rows in Campos, so going on from here stores nothing and
             // just shows the next page.
             btAvancarClick();
         }},
        {"AdvGlowButton2", u"Prefiro fazer isso mais tarde",
         [this] {
             // On the welcome page this amounts to reject(), so the state of the box below is
             // still taken into account.
             btVoltarClick();
         }},
        {"AdvGlowButton3", u"Quero aprender a usar o Solvan ",
         [this] {
             Instancia_e_Exibe_Tutorial_Slideshow(this);
             // Leaves through reject() too, not fecha(), so that FormCloseQuery() can record a
             // ticked "não exiba" box.
             reject();
         }},
    };
    for (const auto &b : botoes) {
        auto *botao = new QPushButton(b.texto.toString());
        botao->setObjectName(QString::fromLatin1(b.nome));
        botao->setAutoDefault(false);
        // Half as tall again as an ordinary button: a hint of 24 becomes 36.
        botao->setMinimumHeight(botao->sizeHint().height() * 3 / 2);
        // Registered so that it can be found by name later; aoMostrarPagina() looks up
        // AdvGlowButton2 to give it Enter on this page.
        porNome_.insert(botao->objectName(), botao);
        Ao_Clicar(botao, b.acao);
        texto->addWidget(botao);
    }
    texto->addStretch();
    chbNaoExibirAssistenteNovamente = new QCheckBox(QStringLiteral("não exiba esse assistente novamente"));
    chbNaoExibirAssistenteNovamente->setObjectName(QStringLiteral("chbNaoExibirAssistenteNovamente"));
    porNome_.insert(chbNaoExibirAssistenteNovamente->objectName(), chbNaoExibirAssistenteNovamente);
    // Ticking the box is itself a way out: the user is told where to find the wizard again, then
    // it closes. The tick must still be set at that point, since FormCloseQuery() reads it.
    // Clearing the box does nothing.
    Ao_Clicar(chbNaoExibirAssistenteNovamente, [this] {
        if (!chbNaoExibirAssistenteNovamente->isChecked())
            return;
        Mostra_Mensagem(QStringLiteral("Você pode acessar este assistente novamente usando o menu "
                                       "\"Configurações > Assistente de configurações básicas\""));
        reject();
    });
    texto->addWidget(chbNaoExibirAssistenteNovamente);
    colunas->addLayout(texto, 1);
    disposicao->addLayout(colunas);
    disposicao->addStretch();
    return pagina;
}

// Works in passes: first the empty pages in table order, then the controls of Campos, then
// previews and template editor, and last the texts and lists at the foot. Later passes rely on the
// layouts and registered names left by earlier ones.
void Assistente::criaPaginas() {
    // One entry for each page, by the same index. The welcome page's entry keeps its null pointers
    // because that page lays itself out, so no row of Campos may name it.
    std::vector<DisposicaoDaPagina> disposicoes(std::size(Paginas));
    for (std::size_t i = 0; i < std::size(Paginas); ++i) {
        const PaginaDoAssistente &p = Paginas[i];
        if (i == tpPerguntaInicial) {
            QWidget *inicial = criaPaginaInicial();
            inicial->setObjectName(p.nome.toString());
            PageControl1->addWidget(inicial);
            continue;
        }
        auto *pagina = new QWidget;
        pagina->setObjectName(p.nome.toString());
        DisposicaoDaPagina &d = disposicoes[i];
        d.pagina = new QVBoxLayout(pagina);
        d.pagina->addWidget(rotulo(p.cabecalho, 1.5, true));
        if (!p.assunto.isEmpty())
            d.pagina->addWidget(rotulo(p.assunto, 1.2, true));
        d.pagina->addSpacing(6);
        // The casts give both branches one type; pointers to QHBoxLayout and QVBoxLayout do not
        // convert to each other.
        d.controles = p.ladoALado ? static_cast<QBoxLayout *>(new QHBoxLayout)
                                  : static_cast<QBoxLayout *>(new QVBoxLayout);
        d.pagina->addLayout(d.controles);
        // These are the same three pages whose preview labels are made further down; one added
        // there must be added here as well, or previa() would get a null layout.
        if (i == tpFormatacaoDoTitulo || i == tpFormatacaoDoLaudo || i == tpFormatacaoDaConclusao) {
            d.previa = new QVBoxLayout;
            d.pagina->addLayout(d.previa, 1);
        }
        PageControl1->addWidget(pagina);
    }

    // The installed fonts by the names word processors and the RIS know,
    // and "Calibri", the program's default, always.
    const QStringList familias = Plataforma::fontesDosLaudos();
    // Table order counts for more than position here: a page's font row has to come before its
    // sizes and check boxes, because both look at d.fonte to decide how they are laid out.
    for (const CampoDoAssistente &campo : Campos) {
        DisposicaoDaPagina &d = disposicoes[campo.pagina];
        switch (campo.tipo) {
        case Marcacao: {
            // The group is made when the page's first check box turns up, so it takes its place
            // among the other groups according to that row.
            if (!d.marcacoes) {
                auto *grupo = new QGroupBox(Paginas[campo.pagina].grupoDasMarcacoes.toString());
                d.marcacoes = new QGridLayout(grupo);
                d.marcacoes->setAlignment(Qt::AlignTop);
                d.controles->addWidget(grupo);
            }
            auto *caixa = new QCheckBox(campo.texto.toString());
            caixa->setObjectName(campo.nome.toString());
            porNome_.insert(caixa->objectName(), caixa);
            // Beside the font's group, two columns, as tall as its two rows.
            const int colunas = d.fonte ? 2 : 1;
            // Filled row by row. The title page's four boxes land on (0,0), (0,1), (1,0) and
            // (1,1); on the conclusion page, which has no font group, they stand in a single
            // column.
            d.marcacoes->addWidget(caixa, d.caixas / colunas, d.caixas % colunas);
            ++d.caixas;
            // Attached on every page alike; atualizaPrevia() ignores pages without a preview. The
            // page is copied into the handler, which outlives this loop's reference to the row.
            Ao_Clicar(caixa, [this, p = campo.pagina] { atualizaPrevia(p); });
            break;
        }
        case Fontes: {
            auto *grupo = new QGroupBox(QStringLiteral("Fonte"));
            d.fonte = new QFormLayout(grupo);
            auto *fonte = new QComboBox;
            fonte->setObjectName(campo.nome.toString());
            // Filled before the change handler is attached, since filling a combo box selects its
            // first item and the preview labels are made only later in this method.
            fonte->addItems(familias);
            porNome_.insert(fonte->objectName(), fonte);
            d.fonte->addRow(campo.texto.toString(), fonte);
            d.controles->addWidget(grupo, 1);
            Ao_Mudar(fonte, [this, p = campo.pagina] { atualizaPrevia(p); });
            break;
        }
        case Botoes: {
            // The font's sizes are a row of the font's group; other buttons
            // a group of their own.
            const bool daFonte = d.fonte && campo.emLinha;
            QWidget *grupo = daFonte ? new QWidget : new QGroupBox(campo.texto.toString());
            QBoxLayout *botoes = campo.emLinha ? static_cast<QBoxLayout *>(new QHBoxLayout(grupo))
                                               : static_cast<QBoxLayout *>(new QVBoxLayout(grupo));
            // The row sits inside the font's group; the usual layout margins would push the sizes
            // out of line with the picker above.
            if (daFonte)
                botoes->setContentsMargins(0, 0, 0, 0);
            // Checking one button clears the others of this row, wherever the layouts below put
            // them. The widget the row stands in owns the group.
            auto *exclusivos = new QButtonGroup(grupo);
            for (const EscolhaDoCampo &escolha : campo.escolhas) {
                auto *botao = new QRadioButton(escolha.texto.toString());
                botao->setObjectName(escolha.nome.toString());
                // The default is set while no handler is attached yet, so it cannot ask for a
                // preview that does not exist.
                botao->setChecked(escolha.valor == campo.padrao);
                exclusivos->addButton(botao);
                porNome_.insert(botao->objectName(), botao);
                Ao_Clicar(botao, [this, p = campo.pagina] { atualizaPrevia(p); });
                if (escolha.valor.isEmpty()) { // the free text beside its button
                    auto *edicao = new QLineEdit;
                    edicao->setObjectName(campo.outra.toString());
                    // Starts disabled like its unchecked button: the default of this row is one of
                    // the fixed texts.
                    edicao->setEnabled(false);
                    porNome_.insert(edicao->objectName(), edicao);
                    Ao_Mudar(edicao, [this, p = campo.pagina] { atualizaPrevia(p); });
                    Ao_Clicar(botao, [edicao] { edicao->setFocus(); });
                    // Listening to the state rather than to clicks covers two more cases: the
                    // button being checked by mostraCampos(), and its being cleared because
                    // another one was chosen.
                    connect(botao, &QRadioButton::toggled, edicao, &QLineEdit::setEnabled);
                    auto *linha = new QHBoxLayout;
                    linha->addWidget(botao);
                    linha->addWidget(edicao, 1);
                    botoes->addLayout(linha);
                } else {
                    botoes->addWidget(botao);
                }
                for (const DescricaoDaEscolha &descricao : Descricoes)
                    if (descricao.nome == escolha.nome) {
                        QLabel *texto = rotulo(descricao.texto);
                        // Moves the text to the right of the round indicator, judged by the
                        // button's height: 20 gives an indent of 24.
                        texto->setIndent(botao->sizeHint().height() + 4);
                        botoes->addWidget(texto);
                    }
            }
            // Takes up the spare width, so the buttons stay together on the left.
            if (campo.emLinha)
                botoes->addStretch();
            // Has to leave the case here: grupo is a plain QWidget when it joins the font's group,
            // and the cast to QGroupBox further down holds only for the other kind.
            if (daFonte) {
                d.fonte->addRow(campo.texto.toString() + u':', grupo);
                break;
            }
            // Without a title the frame would say nothing, so the group is drawn flat; this
            // applies to the mode, template and terminology pages.
            if (campo.texto.isEmpty())
                static_cast<QGroupBox *>(grupo)->setFlat(true);
            d.controles->addWidget(grupo);
            break;
        }
        }
    }

    // The previews, the template editor and the texts under the controls.
    lblPreviaDoTitulo = previa(disposicoes[tpFormatacaoDoTitulo].previa, QStringLiteral("lblPreviaDoTitulo"),
                               QStringLiteral("Prévia do título:"), Qt::AlignCenter);
    lblPreviaDoLaudo = previa(disposicoes[tpFormatacaoDoLaudo].previa, QStringLiteral("lblPreviaDoLaudo"),
                              QStringLiteral("Prévia do texto:"), Qt::AlignLeft | Qt::AlignTop);
    lblPreviaDaConclusao =
        previa(disposicoes[tpFormatacaoDaConclusao].previa, QStringLiteral("lblPreviaDaConclusao"),
               QStringLiteral("Prévia da conclusão:"), Qt::AlignLeft | Qt::AlignTop);

    PanelToolbar = new Plataforma::BarraDeFormatacao(Plataforma::BarraDeFormatacao::Tudo);
    PanelToolbar->setObjectName(QStringLiteral("PanelToolbar"));
    Define_Dialogos_da_Barra_de_Formatacao(*PanelToolbar);
    WPRichTextDoAssistente = new Plataforma::EditorDeLaudo;
    WPRichTextDoAssistente->setObjectName(QStringLiteral("WPRichTextDoAssistente"));
    WPRichTextDoAssistente->setMinimumHeight(150);
    // The toolbar acts on the view it is given, so the editor has to exist first.
    PanelToolbar->defineEditor(WPRichTextDoAssistente->vistaAtiva());
    // Made after the editor because it works on it by reference. It also supplies the three
    // template buttons placed in the row below.
    comandosDoModelo_ =
        std::make_unique<ComandosDoModelo>(*WPRichTextDoAssistente, Operacoes_do_Documento(), this);
    // The buttons share one holder so that mostraModelo() can show or hide them together.
    botoesDoModelo_ = new QWidget;
    auto *linhaDoModelo = new QHBoxLayout(botoesDoModelo_);
    linhaDoModelo->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *botao : {comandosDoModelo_->btnNovoModelo, comandosDoModelo_->btnCarregarModelo,
                               comandosDoModelo_->btnSalvarModelo}) {
        porNome_.insert(botao->objectName(), botao);
        linhaDoModelo->addWidget(botao);
    }
    linhaDoModelo->addStretch();
    // The page's own layout is used, so the explanation and the editor come under the "Não"/"Sim"
    // group already there.
    QVBoxLayout *modelo = disposicoes[tpCabecalhoDosLaudos].pagina;
    modelo->addWidget(rotulo(TextoDoModelo));
    modelo->addWidget(botoesDoModelo_);
    modelo->addWidget(PanelToolbar);
    // The editor takes the page's room while it stands; without it, the
    // stretch below does, and the page still reads from the top.
    modelo->addWidget(WPRichTextDoAssistente, 1);
    // Possible only now that both radio buttons are registered. FormShow() calls mostraModelo()
    // itself after filling the controls, so the start does not depend on a click.
    for (const char *nome : {"rbInserirCabecalhosNosLaudos", "rbNaoInserirCabecalhosNosLaudos"})
        Ao_Clicar(controle<QRadioButton>(QString::fromLatin1(nome)), [this] { mostraModelo(); });

    // Begins after the welcome page, which has no layout in disposicoes and already shows its
    // text.
    for (int i = tpInicio; i <= tpConclusao; ++i) {
        if (!Paginas[i].texto.isEmpty())
            disposicoes[i].pagina->addWidget(rotulo(Paginas[i].texto));
        // The start lists the steps ahead; the end recalls what was written.
        if (i == tpInicio || i == tpConclusao) {
            auto *grupo = new QGroupBox(i == tpInicio ? QStringLiteral("Etapas")
                                                      : QStringLiteral("Configurações gravadas"));
            auto *linhas = new QFormLayout(grupo);
            // Walks the seven steps in order for both lists. On the last page this also fixes the
            // order of the labels in resumo_, which aoMostrarPagina() fills by position.
            for (int etapa = tpModoDeUsoPadrao; etapa <= tpTerminologiaEcogenicidade; ++etapa) {
                QString assunto = Paginas[etapa].assunto.toString();
                // The subject serves as a label here: "Criar os laudos usando modelos?" becomes
                // "Criar os laudos usando modelos:" in the summary.
                if (assunto.endsWith(u'?')) // "Criar os laudos usando modelos?"
                    assunto.chop(1);
                if (i == tpInicio) {
                    // The first data page gives 1/7 and the ecogenicity page 7/7, the same numbers
                    // as in the headings.
                    linhas->addRow(QStringLiteral("%1/7").arg(etapa - tpModoDeUsoPadrao + 1),
                                   new QLabel(assunto));
                } else {
                    auto *valor = new QLabel;
                    valor->setWordWrap(true);
                    // Kept empty until the last page is shown, when the final choices are known.
                    resumo_.append(valor);
                    linhas->addRow(assunto + u':', valor);
                }
            }
            disposicoes[i].pagina->addWidget(grupo);
        }
        disposicoes[i].pagina->addStretch();
    }
}

// The template editor and its toolbar stand exactly while "Sim" is checked.
void Assistente::mostraModelo() {
    // Reads the button and not temp_, which learns of the choice only when the page is left with
    // "Avançar".
    const bool sim = controle<QRadioButton>(QStringLiteral("rbInserirCabecalhosNosLaudos"))->isChecked();
    WPRichTextDoAssistente->setVisible(sim);
    PanelToolbar->setVisible(sim);
    botoesDoModelo_->setVisible(sim);
}

// Builds the sample from the controls as they stand, not from temp_, so it follows each click
// before anything is stored.
void Assistente::Atualiza_a_Previa_do_Titulo() {
    QFont fonte(nomeDaFonte(*controle<QComboBox>(QStringLiteral("JvFontComboBoxTitulo"))));
    // One size of the row is checked, so one pass sets the size: rb14Titulo with its value "14"
    // gives 14 points.
    for (const EscolhaDoCampo &tamanho : TamanhosDoTitulo)
        if (controle<QRadioButton>(tamanho.nome.toString())->isChecked())
            fonte.setPointSize(tamanho.valor.toInt());
    fonte.setBold(controle<QCheckBox>(QStringLiteral("chbTituloNegrito"))->isChecked());
    fonte.setItalic(controle<QCheckBox>(QStringLiteral("chbTituloItalico"))->isChecked());
    fonte.setUnderline(controle<QCheckBox>(QStringLiteral("chbTituloSublinhado"))->isChecked());
    lblPreviaDoTitulo->setFont(fonte);
    // Capitals are a matter of the text, not of the font, so they are passed to the function that
    // composes the sample.
    lblPreviaDoTitulo->setText(
        Texto_da_Previa_do_Titulo(controle<QCheckBox>(QStringLiteral("chbTituloMaiusculas"))->isChecked()));
}

// Same method as for the title, with the text's own sizes; the tab and the blank lines between
// paragraphs change the sample text, italics the font.
void Assistente::Atualiza_a_Previa_do_Laudo() {
    QFont fonte(nomeDaFonte(*controle<QComboBox>(QStringLiteral("JvFontComboBoxLaudo"))));
    for (const EscolhaDoCampo &tamanho : TamanhosDoLaudo)
        if (controle<QRadioButton>(tamanho.nome.toString())->isChecked())
            fonte.setPointSize(tamanho.valor.toInt());
    fonte.setItalic(controle<QCheckBox>(QStringLiteral("chbLaudoEmItalico"))->isChecked());
    lblPreviaDoLaudo->setFont(fonte);
    lblPreviaDoLaudo->setText(Texto_da_Previa_do_Laudo(
        controle<QCheckBox>(QStringLiteral("chbIniciarParagrafosComTab"))->isChecked(),
        controle<QCheckBox>(QStringLiteral("chbSaltarLinhasEntreParagrafos"))->isChecked()));
}

void Assistente::Atualiza_a_Previa_da_Conclusao() {
    // Starts from the free text and lets a checked fixed choice replace it. What remains is the
    // case of "outra expressão:", where the preview follows the typing and may be empty.
    QString cabecalho = controle<QLineEdit>(QStringLiteral("edtOutraExpressao"))->text();
    if (controle<QRadioButton>(QStringLiteral("rbConclusao"))->isChecked())
        cabecalho = QStringLiteral("Conclusão");
    else if (controle<QRadioButton>(QStringLiteral("rbImpressaoDiagnostica"))->isChecked())
        cabecalho = QStringLiteral("Impressão diagnóstica");
    else if (controle<QRadioButton>(QStringLiteral("rbOpiniao"))->isChecked())
        cabecalho = QStringLiteral("Opinião");
    // Taken from the label itself, with only the bold changed: family and size chosen on the other
    // pages do not show in this preview.
    QFont fonte = lblPreviaDaConclusao->font();
    fonte.setBold(controle<QCheckBox>(QStringLiteral("cbConclusaoNegrito"))->isChecked());
    lblPreviaDaConclusao->setFont(fonte);
    lblPreviaDaConclusao->setText(Texto_da_Previa_da_Conclusao(
        cabecalho, controle<QCheckBox>(QStringLiteral("cbConclusaoDoisPontos"))->isChecked(),
        controle<QCheckBox>(QStringLiteral("cbConclusaoMaiusculas"))->isChecked()));
}

// Single entry for the handlers of all table controls; on the pages for mode, templates, units and
// terminology it does nothing.
void Assistente::atualizaPrevia(Pagina pagina) {
    if (pagina == tpFormatacaoDoTitulo)
        Atualiza_a_Previa_do_Titulo();
    else if (pagina == tpFormatacaoDoLaudo)
        Atualiza_a_Previa_do_Laudo();
    else if (pagina == tpFormatacaoDaConclusao)
        Atualiza_a_Previa_da_Conclusao();
}

void Assistente::showEvent(QShowEvent *evento) {
    QDialog::showEvent(evento);
    // The settings are loaded once, on the first show made by the program. A later show, or one
    // sent by the window system when a minimised window returns, would otherwise overwrite the
    // choices made so far.
    if (aberto_ || evento->spontaneous())
        return;
    // Set before the loading starts, so that another show event arriving meanwhile, for instance
    // while carregaModelo() has a message open, does not begin a second one.
    aberto_ = true;
    Protegido([this] { FormShow(); });
}

// The steps build on one another: temp_ is read first, the controls are filled from it, the
// editor's visibility depends on the "Sim" button just set, and the previews read the finished
// controls.
void Assistente::FormShow() {
    temp_ = ConfiguracoesDoAssistente::atuais();
    mostraCampos();
    carregaModelo();
    mostraModelo();
    for (Pagina p : {tpFormatacaoDoTitulo, tpFormatacaoDoLaudo, tpFormatacaoDaConclusao})
        atualizaPrevia(p);
}

void Assistente::mostraCampos() {
    for (const CampoDoAssistente &campo : Campos) {
        // A reference into temp_, not a copy, because the font case may have to correct the value
        // as well as show it.
        QString &valor = temp_.*campo.temp;
        switch (campo.tipo) {
        case Marcacao:
            controle<QCheckBox>(campo.nome.toString())->setChecked(valor == True);
            break;
        case Fontes: {
            auto *fonte = controle<QComboBox>(campo.nome.toString());
            // MatchFixedString compares the whole name without regard to case, so "arial" finds
            // "Arial" but not "Arial Black".
            int indice = fonte->findText(Plataforma::nomeDaFonteNoLaudo(valor), Qt::MatchFixedString);
            if (indice < 0) { // not installed
                indice = fonte->findText(Calibri);
                // The copy changes with the picker. Otherwise a user who opened the wizard past
                // this page would see Calibri in it while the missing font was written again.
                valor = Calibri;
            }
            fonte->setCurrentIndex(indice);
            break;
        }
        case Botoes: {
            const EscolhaDoCampo *outra = nullptr;
            bool achou = false;
            for (const EscolhaDoCampo &escolha : campo.escolhas) {
                // The free-text entry is set aside, not compared, so an empty setting does not
                // count as a match; it falls to the branch after the loop like any other unknown
                // text.
                if (escolha.valor.isEmpty())
                    outra = &escolha;
                else if (escolha.valor == valor) {
                    controle<QRadioButton>(escolha.nome.toString())->setChecked(true);
                    achou = true;
                }
            }
            // A stored "Parecer" checks rbOutraExpressao and appears in its edit. A row without
            // free text is left as built, with its default checked.
            if (!achou && outra) {
                controle<QRadioButton>(outra->nome.toString())->setChecked(true);
                controle<QLineEdit>(campo.outra.toString())->setText(valor);
            }
            break;
        }
        }
    }
}

// The reverse of mostraCampos(), for one page. Only btAvancarClick() calls it: going back stores
// nothing, but the controls keep what was chosen and are read when the user passes forward again.
void Assistente::guardaPagina(Pagina pagina) {
    for (const CampoDoAssistente &campo : Campos) {
        if (campo.pagina != pagina)
            continue;
        QString &valor = temp_.*campo.temp;
        switch (campo.tipo) {
        case Marcacao:
            valor = deBooleano(controle<QCheckBox>(campo.nome.toString())->isChecked());
            break;
        case Fontes:
            valor = nomeDaFonte(*controle<QComboBox>(campo.nome.toString()));
            break;
        case Botoes:
            // The checked button decides the text: a fixed choice gives its value, the free-text
            // one whatever its edit holds, even if that is empty. Were none checked, the copy
            // would keep its earlier text.
            for (const EscolhaDoCampo &escolha : campo.escolhas)
                if (controle<QRadioButton>(escolha.nome.toString())->isChecked())
                    valor = escolha.valor.isEmpty() ? controle<QLineEdit>(campo.outra.toString())->text()
                                                    : escolha.valor.toString();
            break;
        }
    }
}

// Gives loading and saving the same path, so the template edited here is the one read the next
// time.
static QString caminhoDoModelo() {
    return Plataforma::localizaSemCaixa(Descobre_Pasta_de_Configuracoes(),
                                        QString::fromLatin1(Nomes::Cabecalho));
}

// Fills the editor with the user's template if there is one, else with the model in the program's
// folder. A template of the user's that cannot be read is only logged, with no second try at the
// program's model; a failure of that model is also shown to the user.
void Assistente::carregaModelo() {
    Plataforma::Documento &documento = WPRichTextDoAssistente->documento();
    const QString proprio = caminhoDoModelo();
    if (Plataforma::existeEntrada(proprio)) {
        if (const Plataforma::ResultadoDaLeitura lido = Plataforma::leArquivoRtf(documento, proprio); !lido)
            Alimenta_Log(QStringLiteral("Erro: ") + lido.erro);
    } else if (const Plataforma::ResultadoDaLeitura lido = Plataforma::leArquivoRtf(
                   documento, Pasta_do_Programa() + QStringLiteral("mod_cab_novo.DAT"));
               !lido) {
        Alimenta_Log(QStringLiteral("Erro: ") + lido.erro);
        Mostra_Mensagem(QStringLiteral("Erro: impossível carregar o cabeçalho modelo"), TipoDeDialogo::Aviso);
    }
    WPRichTextDoAssistente->atualizaPagina();
    // Puts the cursor at the start of the body that was just read.
    WPRichTextDoAssistente->corpo()->setTextCursor(QTextCursor(documento.corpo()));
}

// Runs after the settings are already written. A failure goes to the log only and does not hold
// the user on the page.
void Assistente::gravaModelo() {
    QString erro;
    if (!Plataforma::gravaArquivoRtf(WPRichTextDoAssistente->documento(), caminhoDoModelo(), &erro))
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
}

// With templates in parallel mode, the user may want to think again: "Sim"
// stays on the page.
bool Assistente::confirmaModelo() {
    // The two answers come from different places: this page is not stored yet, so the button is
    // read, while the mode page was left earlier and its answer is in temp_. Only "Sim" together
    // with the parallel mode leads to the question.
    if (!controle<QRadioButton>(QStringLiteral("rbInserirCabecalhosNosLaudos"))->isChecked() ||
        temp_.tempSolvanEmModoParalelo != True)
        return true;
    const QString quebra = QStringLiteral("\n\r\n\r");
    // The question is whether to review the choices, so "Sim" returns false and btAvancarClick()
    // stops. "Não", the default button, lets the wizard go on.
    return Exibir_Mensagem_Popup_mbYesNo(
               QStringLiteral(
                   "Você ativou o uso de modelos de layout para os seus laudos, mas na primeira tela "
                   "você escolheu o modo de uso PARALELO.") +
                   quebra +
                   QStringLiteral(
                       "Esteja ciente de que cabeçalhos, rodapés e numeração de página não podem ser "
                       "transferidos automaticamente para outros aplicativos.") +
                   quebra + QStringLiteral("Deseja rever as configurações escolhidas?"),
               QStringLiteral("ATENÇÃO"), BotaoPadrao::Nao) != mrYes;
}

// Returns true only once the settings are written. A refusal or a failed write returns false,
// which keeps the user on the last data page with the choices intact, free to try again.
bool Assistente::efetuaGravacao() {
    if (Exibir_Mensagem_Popup_mbYesNo(
            QStringLiteral(
                "Esse procedimento irá substituir as configurações anteriores pelas novas. Confirma?"),
            QStringLiteral("Confirmação"), BotaoPadrao::Nao) != mrYes)
        return false;
    QString erro;
    if (!Grava_Configuracoes_do_Assistente(temp_, &erro)) {
        Mostra_Mensagem(QStringLiteral("Não foi possível gravar as configurações: ") + erro,
                        TipoDeDialogo::Erro);
        return false;
    }
    // Asked after the settings are written, so it is the new choice that counts. With templates
    // off, the editor's contents are not written here.
    if (Ativa(InserirCabecalhosNosLaudos))
        gravaModelo();
    return true;
}

// The order is fixed: the template question comes before the page is stored, and the page is
// stored before the whole set is written, or the choice on the ecogenicity page would be left out.
// Any refusal returns without turning the page.
void Assistente::btAvancarClick() {
    const Pagina pagina = paginaAtual();
    if (pagina == tpConclusao) {
        // The wizard can be opened without the main window's services, in which case it just
        // closes.
        if (servicos_)
            servicos_->PiscaAJanelaParaAplicarNovasConfiguracoes();
        fecha();
        return;
    }
    if (pagina == tpCabecalhoDosLaudos && !confirmaModelo())
        return;
    guardaPagina(pagina);
    if (pagina == tpTerminologiaEcogenicidade && !efetuaGravacao())
        return;
    // Cannot run past the end, since the last page returned at the top.
    mostraPagina(Pagina(pagina + 1));
}

// Also serves "Prefiro fazer isso mais tarde" on the welcome page. From the first two pages it
// leaves the wizard; on the last it does nothing, the settings being written already.
void Assistente::btVoltarClick() {
    const Pagina pagina = paginaAtual();
    if (pagina == tpPerguntaInicial || pagina == tpInicio)
        reject();
    else if (pagina != tpConclusao)
        mostraPagina(Pagina(pagina - 1));
}

// Brings the parts around the page in line with it. It runs on each page change and once from the
// constructor, so whatever depends on the page belongs here and not in the click handlers.
void Assistente::aoMostrarPagina(Pagina pagina) {
    if (pagina == tpConclusao) {
        const QStringList linhas = Resumo_do_Assistente(temp_);
        // Pairs lines and labels by position, in the order of the steps; value() gives an empty
        // text if the summary has fewer lines than there are labels.
        for (qsizetype i = 0; i < resumo_.size(); ++i)
            resumo_[i]->setText(linhas.value(i));
    }
    // The welcome page has its own three buttons in place of these.
    btVoltar->setVisible(pagina != tpPerguntaInicial);
    btAvancar->setVisible(pagina != tpPerguntaInicial);
    btVoltar->setEnabled(pagina != tpConclusao);
    btVoltar->setText(pagina == tpInicio ? QStringLiteral("Sair") : QStringLiteral("<=  Voltar"));
    btAvancar->setText(pagina == tpConclusao ? QStringLiteral("Finalizar") : QStringLiteral("Avançar  =>"));
    // Enter goes on as "Avançar" (and "Finalizar") does; on the welcome page,
    // before anything is chosen, it means "Prefiro fazer isso mais tarde",
    // which writes nothing. A keyboard alone (and the test mode) thus gets
    // through the wizard without a change nobody confirmed.
    (pagina == tpPerguntaInicial ? controle<QPushButton>(QStringLiteral("AdvGlowButton2")) : btAvancar)
        ->setDefault(true);
}

// Ends the wizard without any question.
void Assistente::fecha() {
    // Calls the base class directly, because reject() is overridden here and would ask again. The
    // result is Rejected after "Finalizar" too, so it does not tell whether anything was written.
    QDialog::done(QDialog::Rejected);
}

// Answers whether the wizard may close, and on the welcome page also records the refusal. Only the
// data pages ask, since before them nothing was chosen and after them it is already written.
bool Assistente::FormCloseQuery() {
    const Pagina pagina = paginaAtual();
    if (pagina == tpPerguntaInicial) {
        // Once declined, the first start-up no longer offers the wizard.
        const QString pasta = Descobre_Pasta_de_Configuracoes();
        const QString nome = QString::fromLatin1(Nomes::ConfiguracoesPrincipais);
        // The file is created only if the box is ticked, the folder is known and no such file
        // exists in any casing. The last condition keeps existing settings from being replaced by
        // a file holding a single line break.
        if (chbNaoExibirAssistenteNovamente->isChecked() && !pasta.isEmpty() &&
            !Plataforma::existeSemCaixa(pasta, nome))
            Plataforma::gravaSemSeguirLigacoes(pasta + nome, "\n", Nomes::ModoCompartilhado);
        return true;
    }
    if (pagina == tpInicio || pagina == tpConclusao)
        return true;
    // "Não" is the default, so an absent-minded Enter keeps the window and its choices.
    return Exibir_Mensagem_Popup_mbYesNo(
               QStringLiteral("Deseja fechar a janela sem gravar as modificações efetuadas?"),
               QStringLiteral("Confirmação"), BotaoPadrao::Nao) == mrYes;
}

// Esc and the window's close button come here as well, so they get the same question as the
// wizard's own buttons.
void Assistente::reject() {
    // Starts as true so that the window can still be closed if FormCloseQuery() ends without
    // giving an answer.
    bool podeFechar = true;
    Protegido([&] { podeFechar = FormCloseQuery(); });
    if (podeFechar)
        fecha();
}

// Shows the wizard modally from a given page. Pages skipped this way still count: their copies
// hold the settings in force, loaded on the first show, and are written back with the rest at the
// end.
void Abre_Assistente_de_Configuracoes(Assistente::Pagina pagina, bool exibeCaixa,
                                      ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal) {
    TFormAssistenteDeConfiguracoesZA FormAssistenteDeConfiguracoesZA(servicos, janelaPrincipal);
    FormAssistenteDeConfiguracoesZA.mostraPagina(pagina);
    // When hidden, the box stays clear, so closing from the welcome page records no refusal.
    FormAssistenteDeConfiguracoesZA.chbNaoExibirAssistenteNovamente->setVisible(exibeCaixa);
    Executa_Modal(FormAssistenteDeConfiguracoesZA);
}
