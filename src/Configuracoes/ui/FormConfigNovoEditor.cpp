/*
 * Edits the report editor's settings in one dialog: rows described by a table, plus the page
 * measures, the list of physicians and a header and footer template in a live editor, all three
 * built by hand around the rows. The constructor builds the controls, aoMostrar fills them, and
 * the page and physician handlers change only the form and mark it altered. Saving goes from
 * confereAntesDeGravar to gravaConfiguracoes, which writes the template, the physicians and then
 * the keys, and aposGravar hands the new page to the open report editor. The page travels as eight
 * texts in pagina_, in the order of Valores_de_Pagina.
 */
#include "Configuracoes/ui/FormConfigNovoEditor.h"

#include "Configuracoes/ui/ComandosDoModelo.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/Numeros.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/PastaDoPrograma.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"
#include "Plataforma/Documento/VerificadorOrtografico.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/ui/BarraDeFormatacao.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/ArquivosDeLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/ListaDeMedicos.h"
#include "Principal/PaginaPadrao.h"
#include "Principal/TabelaDeConfiguracoes.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"
#include "Principal/ui/ArquivosDoEditor.h"
#include "Principal/ui/ComandosDeConfiguracoes.h"
#include "Principal/ui/ContextoDoEditor.h"
#include "Principal/ui/DialogosDeArquivo.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextCursor>

using Plataforma::EditorDeLaudo;
using Plataforma::ParteDoDocumento;

namespace {

const QString Titulo = QStringLiteral("Solvan - Configurações do Editor de Laudos");
const QString Confirmacao = QStringLiteral("Confirmação");

// Each value is the position of the group in Grupos, from NomeDoArquivo at 0 to Modelo at 8, so
// the two lists have to be reordered together.
enum : int {
    NomeDoArquivo,
    Identificador,
    Organizacao,
    FormatoDoArquivo,
    PastaDosLaudos,
    Pagina,
    Assinatura,
    Backup,
    Modelo,
};

// clang-format off
constexpr GrupoDeCampos Grupos[] = {
    {u"Formato padrão do nome do arquivo", u"gbFormatoDoNome", ColunaDoGrupo::Esquerda},
    {u"Solicitar um identificador ao salvar?", u"gbSolicitarIdentificador", ColunaDoGrupo::Esquerda},
    {u"Organização automática de pastas", u"gbOrganizacaoDePastas", ColunaDoGrupo::Esquerda},
    {u"Formato de arquivo", u"gbFormatoDeArquivo", ColunaDoGrupo::Esquerda},
    {u"Local padrão para salvar os laudos", u"gbLocalPadrao", ColunaDoGrupo::Direita},
    {u"Configuração de página", u"gbConfiguracaoDePagina", ColunaDoGrupo::Direita},
    {u"Assinatura no rodapé", u"gbAssinatura", ColunaDoGrupo::Direita},
    {u"Backup automático", u"gbBackup", ColunaDoGrupo::Direita},
    {u"Modelo de layout", u"gbModelo", ColunaDoGrupo::Inteira},
};

// In this table and the three after it, the last value of an entry is the text the setting stores
// and the middle one is only its label. Changing a label is harmless; changing a stored text
// orphans the settings already saved with it.
constexpr EscolhaDoCampo FormatosDoNome[] = {
    {u"rbFormato_Data_Titulo", u"Data e Hora > Título do Exame", u"data_titulo"},
    {u"rbFormato_Titulo_Data", u"Título do Exame > Data e Hora", u"titulo_data"},
    {u"rbFormato_Data", u"Data e Hora", u"data"},
};
constexpr EscolhaDoCampo Identificadores[] = {
    {u"rbIdentificadorNao", u"Não", u"nao"},
    {u"rbIdentificadorSimNoComeco", u"Sim, e colocá-lo no começo do nome do arquivo", u"sim_no_comeco"},
    {u"rbIdentificadorSimNoFinal", u"Sim, e colocá-lo no final do nome do arquivo", u"sim_no_final"},
};
// The level is stored as text: organizing by year, month and day saves "2".
constexpr EscolhaDoCampo Organizacoes[] = {
    {u"rbNaoOrganizarPastas", u"Não organizar em pastas", u"0"},
    {u"rbOrganizarPastasPorAnoEMes", u"Organizar por ANO > MÊS", u"1"},
    {u"rbOrganizarPastasPorAnoMesEDia", u"Organizar por ANO > MÊS > DIA", u"2"},
};
// For the combined formats the label and the stored text name the formats in opposite orders: "RTF
// + PDF" is stored as "pdf_e_rtf".
constexpr EscolhaDoCampo FormatosDeArquivo[] = {
    {u"rbSalvarEmDOCX", u"DOCX (Word)", u"docx"},
    {u"rbSalvarEmRTF", u"RTF", u"rtf"},
    {u"rbSalvarEmPDF", u"PDF", u"pdf"},
    {u"rbSalvarEmRTFePDF", u"RTF + PDF", u"pdf_e_rtf"},
    {u"rbSalvarEmDOCXePDF", u"DOCX + PDF", u"pdf_e_docx"},
};

// The template's box comes first here although its group is the last one. This order does not
// decide how the keys are written; Ordem_de_Gravacao does.
constexpr CampoDeConfiguracao Campos[] = {
    Caixa(&InserirCabecalhosNosLaudos, Modelo, u"chbInserirCabecalhosNosLaudos", u"Usar um modelo de layout para os laudos"),
    Escolhas(&FormatoNomeDoArquivoDeLaudo, NomeDoArquivo, FormatosDoNome),
    Escolhas(&SolicitarIdentificador, Identificador, Identificadores),
    Escolhas(&OrganizacaoDePastas, Organizacao, Organizacoes),
    Edicao(&PastaDefaultParaGravacaoDeLaudos, PastaDosLaudos, u"edtPastaDefaultParaGravacaoDeLaudos"),
    Escolhas(&FormatoDeArquivoDosLaudos, FormatoDoArquivo, FormatosDeArquivo),
    Par(&AssinaturaIncluir, Assinatura,
        {u"rbAssinaturaIncluir", u"incluir assinatura", u"true"},
        {u"rbAssinaturaNaoIncluir", u"não incluir assinatura (padrão)", u"false"}),
    Edicao(&FraseAssinatura, Assinatura, u"edtFraseAssinatura").por(u"rbAssinaturaIncluir"),
};

// The page values: the settings in the order the save writes them, and the
// measure of the page each one is.
struct ValorDePagina {
    // The setting holds centimetres as text, such as "2,5"; it becomes a number only in
    // mostraPagina.
    QString *configuracao;
    // A pointer to member, so one loop can read or write all the measures of a page without naming
    // them.
    int Plataforma::ConfiguracaoDePagina::*twips;
    QStringView reinicio;
};
// The position in this table is also the index into pagina_: 0 left, 1 right, 2 bottom, 3 top, 4
// width, 5 height, 6 header, 7 footer. Bottom comes before top, and mostraPagina uses these
// indices as plain numbers, so a reordering here must be carried over there.
const ValorDePagina Valores_de_Pagina[] = {
    {&Margem_Esquerda_Padrao, &Plataforma::ConfiguracaoDePagina::margemEsquerda, u"3,0"},
    {&Margem_Direita_Padrao, &Plataforma::ConfiguracaoDePagina::margemDireita, u"3,0"},
    {&Margem_Inferior_Padrao, &Plataforma::ConfiguracaoDePagina::margemInferior, u"2,5"},
    {&Margem_Superior_Padrao, &Plataforma::ConfiguracaoDePagina::margemSuperior, u"2,5"},
    {&Largura_de_Pagina_Padrao, &Plataforma::ConfiguracaoDePagina::larguraDoPapel, u"21"},
    {&Altura_de_Pagina_Padrao, &Plataforma::ConfiguracaoDePagina::alturaDoPapel, u"29,7"},
    {&Margem_de_Cabecalho_Padrao, &Plataforma::ConfiguracaoDePagina::distanciaDoCabecalho, u"1,25"},
    {&Margem_de_Rodape_Padrao, &Plataforma::ConfiguracaoDePagina::distanciaDoRodape, u"1,25"},
};

// The keys in the order the save writes them.
QString *const Ordem_de_Gravacao[] = {
    &InserirCabecalhosNosLaudos, &FormatoNomeDoArquivoDeLaudo, &SolicitarIdentificador, &ExibirPreviaDeImpressao,
    &OrganizacaoDePastas, &PastaDefaultParaGravacaoDeLaudos,
    &Margem_Esquerda_Padrao, &Margem_Direita_Padrao, &Margem_Inferior_Padrao, &Margem_Superior_Padrao,
    &Largura_de_Pagina_Padrao, &Altura_de_Pagina_Padrao, &Margem_de_Cabecalho_Padrao, &Margem_de_Rodape_Padrao,
    &FormatoDeArquivoDosLaudos, &AssinaturaIncluir, &MedicoSelecionadoIndex, &FraseAssinatura,
};
// clang-format on

QString padrao(const QString &variavel) {
    // A variable without a key in the settings table has an empty default.
    const ChaveDeConfiguracao *chave = Chave_da_Variavel(variavel);
    return chave ? Padrao_da_Configuracao(*chave) : QString();
}

// Only the exact text "true" turns a box on; "True", "1" and an empty text all leave it off. The
// variable itself makes no difference.
bool ligadaSeTrue(const QString &, const QString &texto) {
    return texto == QLatin1String("true");
}

// Gives null when no group has this name. disposicao uses the result unchecked, so the names
// passed to it must be those in Grupos.
QGroupBox *grupo(const QWidget &form, const char *nome) {
    return form.findChild<QGroupBox *>(QLatin1String(nome));
}

// The cast counts on groups declared without a disposition of their own having a box layout, as is
// the case for each group in Grupos.
QBoxLayout *disposicao(const QWidget &form, const char *nome) {
    return static_cast<QBoxLayout *>(grupo(form, nome)->layout());
}

// The button is created without a parent; it gets one when the layout it is added to belongs to a
// widget, and from then on that widget frees it.
QPushButton *botao(const QString &texto, const char *nome, const QString &dica = {}) {
    auto *b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    // Keeps Enter in one of the form's fields from pressing this button.
    b->setAutoDefault(false);
    if (!dica.isEmpty())
        b->setToolTip(dica);
    return b;
}

// A text for the user: "21,00 x 29,70 cm".
QString centimetros(const QString &valor) {
    // A text that is not a number shows as zero; "29,7" shows as "29,70".
    return Formata_Decimal(Tenta_StrToFloat_Universal(valor).value_or(0), 2);
}

} // namespace

// The base constructor runs first and creates the rows and groups, which is why the body can look
// them up by name and add to them. Without an editor the document operations come from
// Operacoes_do_Documento, so the form also works when no report is open.
TFormConfigNovoEditor::TFormConfigNovoEditor(ContextoDoEditor *editor, ServicosDaJanelaPrincipal *servicos,
                                             QWidget *janelaPrincipal)
    : TFormDeConfiguracoes({Grupos, Campos, padrao, ligadaSeTrue},
                           {QStringLiteral("FormConfigNovoEditor"),
                            Titulo,
                            QStringLiteral("Configurações do Editor de Laudos"),
                            QStringLiteral("btnResetarConfiguracoes"),
                            QStringLiteral("btnGravarConfiguracoes"),
                            {},
                            QStringLiteral("Gravar configurações"),
                            QSize(1009, 656)},
                           servicos, janelaPrincipal),
      editor_(editor), operacoes_(editor ? editor->operacoes : Operacoes_do_Documento()) {
    auto *pasta = botao(QStringLiteral("Escolher uma pasta..."), "btnEscolherPastaDeGravacaoDeLaudos");
    QBoxLayout *local = disposicao(*this, "gbLocalPadrao");
    // Position 0 puts the instruction above the folder field already in the group; the button's
    // line is added at the end, below it.
    local->insertWidget(0, new QLabel(QStringLiteral(
                               "Informe a localização padrão onde o Solvan deverá gravar os laudos. ")));
    auto *linhaDaPasta = new QHBoxLayout;
    linhaDaPasta->addWidget(pasta);
    linhaDaPasta->addStretch();
    local->addLayout(linhaDaPasta);
    Ao_Clicar(pasta, [this] { btnEscolherPastaDeGravacaoDeLaudosClick(); });

    criaPagina();
    criaAssinatura();

    auto *backup = botao(QStringLiteral("Abrir a pasta de backup"), "btnAbrirPastaDeBackup");
    auto *linhaDoBackup = new QHBoxLayout;
    linhaDoBackup->addWidget(backup);
    linhaDoBackup->addStretch();
    disposicao(*this, "gbBackup")->addLayout(linhaDoBackup);
    Ao_Clicar(backup, [] { btnAbrirPastaDeBackupClick(); });

    criaModelo();

    auto *dicionario =
        botao(QStringLiteral("Resetar dicionário customizado"), "btnResetarDicionarioCustomizado",
              QStringLiteral("Limpa o dicionário de palavras adicionadas pelo usuário"));
    acrescentaBotao(dicionario);
    Ao_Clicar(dicionario, [this] { btnResetarDicionarioCustomizadoClick(); });

    // Must come after criaAssinatura and criaModelo, which register their links in habilitacao_:
    // it gives the controls tied there their initial enabled state.
    habilitacao_.aplicaATodos();
}

TFormConfigNovoEditor::~TFormConfigNovoEditor() = default;

int TFormConfigNovoEditor::Executa(ContextoDoEditor *editor, ServicosDaJanelaPrincipal *servicos,
                                   QWidget *janelaPrincipal) {
    // The form lives on the stack, so it is destroyed as soon as the modal run ends, whatever the
    // result.
    TFormConfigNovoEditor dialogo(editor, servicos, janelaPrincipal);
    return Executa_Modal(dialogo);
}

void TFormConfigNovoEditor::criaPagina() {
    auto *definir = botao(QStringLiteral("Definir papel e margens"), "btConfiguracaoDePaginaPadrao");
    // Stays empty until mostraPagina writes the summary, which first happens in aoMostrar.
    lblPagina = new QLabel;
    lblPagina->setObjectName(QStringLiteral("lblPagina"));
    auto *linha = new QHBoxLayout;
    linha->addWidget(definir, 0, Qt::AlignTop);
    linha->addWidget(lblPagina, 1);
    disposicao(*this, "gbConfiguracaoDePagina")->addLayout(linha);
    Ao_Clicar(definir, [this] { WPAPageSetupExecute(); });
}

// The edit box is a work area: typing in it leaves the list as it is until "Inserir novo" adds the
// text as a row or "Gravar" puts it in the selected one. The list in turn reaches the disk only
// with the form's save.
void TFormConfigNovoEditor::criaAssinatura() {
    auto *layout = disposicao(*this, "gbAssinatura");
    auto *incluir = controle<QRadioButton>(QStringLiteral("rbAssinaturaIncluir"));
    auto *frase = controle<QLineEdit>(QStringLiteral("edtFraseAssinatura"));
    // The sentence under its label.
    layout->removeWidget(frase);
    // removeWidget only took the field out of the layout, without deleting it; adding it again
    // after this label is what puts the label above it.
    layout->addWidget(new QLabel(QStringLiteral("Frase padrão (pode ser deixada em branco)")));
    layout->addWidget(frase);

    layout->addWidget(new QLabel(QStringLiteral("Médico (Ex: Dr. Fulano de Tal, CRM 5.555)")));
    edtMedicoSelecionado = new QLineEdit;
    edtMedicoSelecionado->setObjectName(QStringLiteral("edtMedicoSelecionado"));
    layout->addWidget(edtMedicoSelecionado);
    auto *botoes = new QHBoxLayout;
    auto *inserir = botao(QStringLiteral("Inserir novo"), "btnAssinaturaInserir");
    auto *excluir = botao(QStringLiteral("Excluir selecionado"), "btnAssinaturaExcluir");
    auto *gravar = botao(QStringLiteral("Gravar"), "btnAssinaturaGravar");
    for (QPushButton *b : {inserir, excluir, gravar})
        botoes->addWidget(b);
    botoes->addStretch();
    layout->addLayout(botoes);
    lbMedicos = new QListWidget;
    lbMedicos->setObjectName(QStringLiteral("lbMedicos"));
    lbMedicos->setMinimumHeight(90);
    layout->addWidget(lbMedicos);

    // The physician controls follow the "incluir assinatura" button: they can be used only while
    // it is chosen.
    for (QWidget *w :
         std::initializer_list<QWidget *>{edtMedicoSelecionado, inserir, excluir, gravar, lbMedicos})
        habilitacao_.liga(incluir, w);
    // itemClicked comes from the user's click and not from setCurrentRow, so selecting a row from
    // code does not mark the form as altered.
    connect(lbMedicos, &QListWidget::itemClicked, this, [this] { Protegido([this] { lbMedicosClick(); }); });
    Ao_Clicar(inserir, [this] { btnAssinaturaInserirClick(); });
    Ao_Clicar(gravar, [this] { btnAssinaturaGravarClick(); });
    Ao_Clicar(excluir, [this] { btnAssinaturaExcluirClick(); });
}

// The order inside matters: the editor has to exist before the toolbar and ComandosDoModelo are
// tied to it, and the buttons ComandosDoModelo makes have to exist before they are laid out and
// linked to the box.
void TFormConfigNovoEditor::criaModelo() {
    auto *layout = disposicao(*this, "gbModelo");
    auto *caixa = controle<QCheckBox>(QStringLiteral("chbInserirCabecalhosNosLaudos"));

    WPRichTextConfigEditor = new EditorDeLaudo;
    WPRichTextConfigEditor->setObjectName(QStringLiteral("WPRichTextConfigEditor"));
    WPRichTextConfigEditor->setMinimumHeight(380);
    Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText(*WPRichTextConfigEditor);
    ActionToolBarWPT = new Plataforma::BarraDeFormatacao(Plataforma::BarraDeFormatacao::Tudo);
    ActionToolBarWPT->setObjectName(QStringLiteral("ActionToolBarWPT"));
    Define_Dialogos_da_Barra_de_Formatacao(*ActionToolBarWPT);
    // The toolbar starts on the body. The connection below then moves it to whichever view becomes
    // active, so its commands also act on the header and the footer while those are edited.
    ActionToolBarWPT->defineEditor(WPRichTextConfigEditor->corpo());
    connect(WPRichTextConfigEditor, &EditorDeLaudo::vistaAtivaAlterada, ActionToolBarWPT,
            &Plataforma::BarraDeFormatacao::defineEditor);
    connect(WPRichTextConfigEditor, &EditorDeLaudo::alteradoPeloUsuario, this, [this] {
        // carregandoModelo_ is set while aoMostrar loads the template, so opening the form does
        // not count as a change by the user.
        if (!carregandoModelo_)
            Marca_Alteracao();
    });

    auto *cabecalho = botao(QStringLiteral("Criar cabeçalho"), "btnCriarCabecalho");
    auto *rodape = botao(QStringLiteral("Criar rodapé"), "btnCriarRodape");
    auto *gerenciar = botao(QStringLiteral("Gerenciar cabeçalho e rodapé"), "btnGerenciarCabecalhoERodape");
    auto *excluir = botao(QStringLiteral("Excluir cabeçalho e rodapé"), "btnExcluirCabecalhoERodape");
    // The three template buttons are made by this object and only placed here. It gets the editor
    // by reference and reports changes through the callback, so a change made by its commands
    // marks the form like one made by hand.
    comandosDoModelo_ = std::make_unique<ComandosDoModelo>(*WPRichTextConfigEditor, operacoes_, this,
                                                           [this] { Marca_Alteracao(); });
    QPushButton *novo = comandosDoModelo_->btnNovoModelo;
    QPushButton *carregar = comandosDoModelo_->btnCarregarModelo;
    QPushButton *salvar = comandosDoModelo_->btnSalvarModelo;

    // The header and footer are edited in place: the manager chooses the
    // part being edited.
    auto *partes = new QMenu(gerenciar);
    // Makes one action for each part. The part is captured by value because the action runs long
    // after this function has returned.
    const auto edita = [this](ParteDoDocumento parte) {
        return [this, parte] {
            WPRichTextConfigEditor->editaParte(parte);
        };
    };
    Ao_Acionar(partes->addAction(QStringLiteral("Editar o cabeçalho")), edita(ParteDoDocumento::Cabecalho));
    Ao_Acionar(partes->addAction(QStringLiteral("Editar o texto")), edita(ParteDoDocumento::Corpo));
    Ao_Acionar(partes->addAction(QStringLiteral("Editar o rodapé")), edita(ParteDoDocumento::Rodape));
    // With a menu set, pressing the button opens it, so the button needs no click handler. The
    // menu is a child of the button and goes with it.
    gerenciar->setMenu(partes);

    auto *linha = new QHBoxLayout;
    for (QPushButton *b : {cabecalho, rodape, gerenciar, excluir, novo, carregar, salvar})
        linha->addWidget(b);
    linha->addStretch();
    layout->addLayout(linha);
    layout->addWidget(ActionToolBarWPT);
    layout->addWidget(WPRichTextConfigEditor, 1);

    for (QWidget *w : std::initializer_list<QWidget *>{WPRichTextConfigEditor, cabecalho, rodape, gerenciar,
                                                       excluir, novo, carregar, salvar})
        habilitacao_.liga(caixa, w);
    Ao_Clicar(caixa, [this] { chbInserirCabecalhosNosLaudosClick(); });
    Ao_Clicar(cabecalho, [this] { btnCriarCabecalhoClick(); });
    Ao_Clicar(rodape, [this] { btnCriarRodapeClick(); });
    Ao_Clicar(excluir, [this] {
        WPRichTextConfigEditor->documento().cabecalho()->clear();
        WPRichTextConfigEditor->documento().rodape()->clear();
        // Goes back to the body, since the view may be on the header or footer that was just
        // emptied, and only then lays the document out again.
        WPRichTextConfigEditor->editaParte(ParteDoDocumento::Corpo);
        WPRichTextConfigEditor->reformata();
        Marca_Alteracao();
    });
    // Gives the toolbar and the background a state that matches the box from the start; aoMostrar
    // does it again.
    chbInserirCabecalhosNosLaudosClick();
}

// The toolbar shows, and the template is edited, only while it is used; its
// background says so at a glance: teal to sky blue in use, grey to silver
// when not.
void TFormConfigNovoEditor::chbInserirCabecalhosNosLaudosClick() {
    const bool usado = controle<QCheckBox>(QStringLiteral("chbInserirCabecalhosNosLaudos"))->isChecked();
    ActionToolBarWPT->setVisible(usado);
    if (usado)
        WPRichTextConfigEditor->defineFundo(Fundo_do_Modelo_em_Uso.first, Fundo_do_Modelo_em_Uso.second);
    else
        WPRichTextConfigEditor->defineFundo(Fundo_do_Modelo_sem_Uso.first, Fundo_do_Modelo_sem_Uso.second);
    // The constructor also calls this, while the form is still hidden; the focus moves to the
    // template only when the form is on screen.
    if (usado && isVisible())
        WPRichTextConfigEditor->corpo()->setFocus();
}

// Turns the texts of pagina_ into the editor's page and the summary beside the button. It has to
// be called after every change to pagina_, or the template would be shown on a page other than the
// one to be saved.
void TFormConfigNovoEditor::mostraPagina() {
    // Starts from a copy of the document's page, so whatever is not in Valores_de_Pagina keeps its
    // value.
    Plataforma::ConfiguracaoDePagina pagina = WPRichTextConfigEditor->documento().pagina;
    for (std::size_t i = 0; i < pagina_.size(); ++i)
        pagina.*Valores_de_Pagina[i].twips =
            Centimetros_em_Twips(Tenta_StrToFloat_Universal(pagina_[i]).value_or(0));
    WPRichTextConfigEditor->definePagina(pagina);
    // The arguments follow the sentence, not the table: width and height are 4 and 5, and top (3)
    // is passed before bottom (2). After a reset it reads 21,00 x 29,70 cm, sides 3,00, top and
    // bottom 2,50, header and footer 1,25.
    lblPagina->setText(QStringLiteral("Papel de %1 x %2 cm\nMargens: esquerda %3, direita %4,\nsuperior %5, "
                                      "inferior %6 cm\nCabeçalho a %7 cm, rodapé a %8 cm da borda")
                           .arg(centimetros(pagina_[4]), centimetros(pagina_[5]), centimetros(pagina_[0]),
                                centimetros(pagina_[1]), centimetros(pagina_[3]), centimetros(pagina_[2]),
                                centimetros(pagina_[6]), centimetros(pagina_[7])));
}

// Takes the user's own template from the settings folder when there is one, and otherwise the
// sample that sits in the program's folder.
void TFormConfigNovoEditor::carregaModelo() {
    EditorDeLaudo::EdicaoProgramatica programatica(*WPRichTextConfigEditor);
    // Kept aside because reading an RTF file can bring in the page stored in it.
    const Plataforma::ConfiguracaoDePagina pagina = WPRichTextConfigEditor->documento().pagina;
    Plataforma::ResultadoDaLeitura lido;
    const Plataforma::PastaSegura cfg = Plataforma::PastaSegura::abre(Descobre_Pasta_de_Configuracoes());
    // gravaConfiguracoes finds the name in the same way, so the save goes to the file read here.
    const QString nome = cfg.nomeSemCaixa(QLatin1String(Nomes::Cabecalho));
    if (cfg.valida() && cfg.existe(nome)) {
        const Plataforma::LeituraDeArquivo arquivo = cfg.le(nome, Nomes::LimiteDeDocumento);
        // A file that exists but cannot be read becomes a failed result, with its reason; the
        // sample is not loaded in its place.
        lido = arquivo.lido() ? Plataforma::leRtf(WPRichTextConfigEditor->documento(), arquivo.bytes)
                              : Plataforma::ResultadoDaLeitura{false, arquivo.erro, {}};
    } else {
        lido = Plataforma::leArquivoRtf(WPRichTextConfigEditor->documento(),
                                        Pasta_do_Programa() + QStringLiteral("mod_cab_novo.DAT"));
    }
    // A failure goes to the log only, and the form still opens.
    if (!lido)
        Alimenta_Log(QStringLiteral("Erro: ") + lido.erro);
    // The template keeps the page the form holds.
    WPRichTextConfigEditor->definePagina(pagina);
    WPRichTextConfigEditor->editaParte(ParteDoDocumento::Corpo);
    WPRichTextConfigEditor->corpo()->moveCursor(QTextCursor::Start);
    // Comes last, because the steps above change the document and none of them is an edit by the
    // user.
    WPRichTextConfigEditor->defineModificado(false);
}

void TFormConfigNovoEditor::aoMostrar() {
    lbMedicos->clear();
    lbMedicos->addItems(Le_Lista_de_Medicos());
    // Runs before the stored index is looked at, so a lone physician is selected even when the
    // setting says "-1".
    selecionaUnicoMedico();
    bool ok = false;
    const int indice = MedicoSelecionadoIndex.toInt(&ok);
    // "-1" (saved when no one was selected), a text that is not a number and an index past the end
    // select nothing here. With three physicians, "2" picks the last and "3" is ignored.
    if (ok && indice >= 0 && indice < lbMedicos->count()) {
        lbMedicos->setCurrentRow(indice);
        edtMedicoSelecionado->setText(lbMedicos->item(indice)->text());
    }
    // gravaConfiguracoes goes back to this folder when the one in the form does not exist.
    pastaAoMostrar_ = PastaDefaultParaGravacaoDeLaudos;
    for (std::size_t i = 0; i < pagina_.size(); ++i)
        pagina_[i] = *Valores_de_Pagina[i].configuracao;
    // Before the template is loaded: carregaModelo preserves the page it finds in the editor,
    // which must already be the one from the settings.
    mostraPagina();
    carregandoModelo_ = true;
    carregaModelo();
    carregandoModelo_ = false;
    // The box can be set from code without a click, so the toolbar and the background are brought
    // into line here.
    chbInserirCabecalhosNosLaudosClick();
    rolaParaOInicio();
}

// Always loads the program's sample, even when the user has a template of his own, and keeps the
// page the form holds. A failure is shown in a warning and not just logged, because it answers a
// reset the user asked for.
void TFormConfigNovoEditor::Recria_Cabecalho_Exemplo_do_Editor_de_Laudos() {
    EditorDeLaudo::EdicaoProgramatica programatica(*WPRichTextConfigEditor);
    const Plataforma::ConfiguracaoDePagina pagina = WPRichTextConfigEditor->documento().pagina;
    const Plataforma::ResultadoDaLeitura lido = Plataforma::leArquivoRtf(
        WPRichTextConfigEditor->documento(), Pasta_do_Programa() + QStringLiteral("mod_cab_novo.DAT"));
    WPRichTextConfigEditor->definePagina(pagina);
    WPRichTextConfigEditor->editaParte(ParteDoDocumento::Corpo);
    if (!lido)
        Mostra_Mensagem(QStringLiteral("Erro ao resetar o cabeçalho padrão: \r\n") + lido.erro,
                        TipoDeDialogo::Aviso);
}

// The controls and the page the form holds only: nothing changes until the
// save.
void TFormConfigNovoEditor::aoReiniciar() {
    // The template comes back on, except when SolvanEmModoParalelo is "true".
    controle<QCheckBox>(QStringLiteral("chbInserirCabecalhosNosLaudos"))
        ->setChecked(SolvanEmModoParalelo != u"true");
    controle<QLineEdit>(QStringLiteral("edtFraseAssinatura"))->setText(QStringLiteral("Médico responsável:"));
    for (std::size_t i = 0; i < pagina_.size(); ++i)
        pagina_[i] = Valores_de_Pagina[i].reinicio.toString();
    // Has to come before the sample is loaded, which keeps the page it finds in the editor: in the
    // reverse order it would be read under the old page.
    mostraPagina();
    Recria_Cabecalho_Exemplo_do_Editor_de_Laudos();
}

// The page dialog on the page the form holds; a confirmed page stays in the
// form (two decimals) until the save.
void TFormConfigNovoEditor::WPAPageSetupExecute() {
    Plataforma::ConfiguracaoDePagina pagina = WPRichTextConfigEditor->documento().pagina;
    // The operation is optional: without it the button does nothing. A false result leaves the
    // form as it was.
    if (!operacoes_.configuraPagina || !operacoes_.configuraPagina(pagina, this))
        return;
    // Only the measures in the table are taken from the dialog's page. mostraPagina then computes
    // the editor's page again from the rounded texts, so the template is shown with the values
    // that will be saved, not with the dialog's finer ones.
    for (std::size_t i = 0; i < pagina_.size(); ++i)
        pagina_[i] = Formata_Decimal(Twips_em_Centimetros(pagina.*Valores_de_Pagina[i].twips), 2);
    mostraPagina();
    Marca_Alteracao();
}

void TFormConfigNovoEditor::btnEscolherPastaDeGravacaoDeLaudosClick() {
    auto *edicao = controle<QLineEdit>(QStringLiteral("edtPastaDefaultParaGravacaoDeLaudos"));
    edicao->setText(
        Escolhe_Pasta(QStringLiteral("Selecione a pasta onde os laudos devem ser gravados"), edicao->text()));
}

void TFormConfigNovoEditor::lbMedicosClick() {
    if (QListWidgetItem *item = lbMedicos->currentItem())
        edtMedicoSelecionado->setText(item->text());
    Marca_Alteracao();
}

// With a single physician there is nothing to choose, so he is selected without a click; the save
// then stores index 0 instead of -1. With none, or with two or more, the selection stays as it is.
void TFormConfigNovoEditor::selecionaUnicoMedico() {
    if (lbMedicos->count() != 1)
        return;
    lbMedicos->setCurrentRow(0);
    edtMedicoSelecionado->setText(lbMedicos->item(0)->text());
}

void TFormConfigNovoEditor::btnAssinaturaInserirClick() {
    // The new row goes to the end, so the rows before it keep their index. It does not become the
    // selection unless it is the only one.
    lbMedicos->addItem(edtMedicoSelecionado->text());
    selecionaUnicoMedico();
    Marca_Alteracao();
}

void TFormConfigNovoEditor::btnAssinaturaGravarClick() {
    // An item can be current without being selected, so both are checked. With no row selected the
    // list stays as it is.
    if (QListWidgetItem *item = lbMedicos->currentItem(); item && item->isSelected())
        item->setText(edtMedicoSelecionado->text());
    selecionaUnicoMedico();
    Marca_Alteracao();
}

void TFormConfigNovoEditor::btnAssinaturaExcluirClick() {
    if (QListWidgetItem *item = lbMedicos->currentItem(); item && item->isSelected()) {
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete lbMedicos->takeItem(lbMedicos->row(item));
        if (lbMedicos->count() > 0) {
            // The first row takes over, whichever one was removed: after deleting the third of
            // three, row 0 is selected and shown.
            lbMedicos->setCurrentRow(0);
            edtMedicoSelecionado->setText(lbMedicos->item(0)->text());
        } else {
            lbMedicos->setCurrentRow(-1);
        }
    }
    Marca_Alteracao();
}

// Replaces the whole header with a line of sample text. Both branches end with an empty paragraph
// below the text or the rule.
void TFormConfigNovoEditor::Insere_Cabecalho(Plataforma::Documento &documento, bool comLinha) {
    QTextDocument *cabecalho = documento.cabecalho();
    cabecalho->clear();
    QTextCursor cursor(cabecalho);
    QTextBlockFormat esquerda;
    esquerda.setAlignment(Qt::AlignLeft);
    // A cleared document still has one empty paragraph; this formats that one instead of adding
    // another above the text.
    cursor.setBlockFormat(esquerda);
    cursor.insertText(QStringLiteral("clique aqui para editar o cabeçalho padrão"));
    if (comLinha)
        Plataforma::insereLinhaHorizontal(cursor); // leaves an empty paragraph after the rule
    else
        cursor.insertBlock();
}

// Replaces the whole footer: a grey rule, a line of sample text and, if asked for, a right-aligned
// page count.
void TFormConfigNovoEditor::Insere_Rodape(Plataforma::Documento &documento, bool comNumeracao) {
    QTextDocument *rodape = documento.rodape();
    rodape->clear();
    QTextCursor cursor(rodape);
    QTextBlockFormat linha;
    Plataforma::marcaLinhaHorizontal(linha, QColor(128, 128, 128));
    // Here the first paragraph itself becomes the rule.
    cursor.setBlockFormat(linha);
    QTextBlockFormat esquerda;
    esquerda.setAlignment(Qt::AlignLeft);
    // The format is passed explicitly because a plain insertBlock() would copy the one of the
    // paragraph before it, and the text would become a rule as well.
    cursor.insertBlock(esquerda);
    cursor.insertText(QStringLiteral("clique aqui para editar o rodapé padrão"));
    if (!comNumeracao)
        return;
    QTextBlockFormat direita;
    direita.setAlignment(Qt::AlignRight);
    cursor.insertBlock(direita);
    cursor.insertText(QStringLiteral("pág. "));
    // Page number and total go in as fields, not digits, so one footer serves the whole report:
    // the second of three pages reads "pág. 2 de 3".
    Plataforma::insereCampo(cursor, Plataforma::TipoDeCampo::Pagina);
    cursor.insertText(QStringLiteral(" de "));
    Plataforma::insereCampo(cursor, Plataforma::TipoDeCampo::TotalDePaginas);
}

void TFormConfigNovoEditor::btnCriarCabecalhoClick() {
    // The answer only decides on the rule; the header is replaced with either one. "Sim" is the
    // preselected button.
    const bool linha = Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Com linha divisória?"), Confirmacao,
                                                     BotaoPadrao::Sim) == mrYes;
    Insere_Cabecalho(WPRichTextConfigEditor->documento(), linha);
    // The header was changed directly in the document, so the layout is redone before the header
    // is opened for editing.
    WPRichTextConfigEditor->reformata();
    WPRichTextConfigEditor->editaParte(ParteDoDocumento::Cabecalho);
    Marca_Alteracao();
}

void TFormConfigNovoEditor::btnCriarRodapeClick() {
    const bool numeracao =
        Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Com numeração automática de página?"), Confirmacao,
                                      BotaoPadrao::Sim) == mrYes;
    // As with the header, either answer replaces the present footer; it only decides whether the
    // page count is added.
    Insere_Rodape(WPRichTextConfigEditor->documento(), numeracao);
    WPRichTextConfigEditor->reformata();
    WPRichTextConfigEditor->editaParte(ParteDoDocumento::Rodape);
    Marca_Alteracao();
}

// Acts at once, without waiting for the form's save, so it asks first, with "Não" preselected.
void TFormConfigNovoEditor::btnResetarDicionarioCustomizadoClick() {
    if (Exibir_Mensagem_Popup_mbYesNo(
            QStringLiteral(
                "Tem certeza que deseja esvaziar todo o conteúdo do dicionário de palavras customizadas?"),
            Confirmacao, BotaoPadrao::Nao) != mrYes)
        return;
    // There may be no speller: the operation can be missing or return null. Both cases end in the
    // error message below, with no reason after the colon.
    Plataforma::VerificadorOrtografico *verificador =
        operacoes_.verificador ? operacoes_.verificador() : nullptr;
    QString erro;
    if (!verificador || !verificador->esvaziaDicionarioDoUsuario(&erro)) {
        Mostra_Mensagem(QStringLiteral("Não foi possível esvaziar o dicionário customizado: ") + erro,
                        TipoDeDialogo::Erro);
        return;
    }
    Mostra_Mensagem(
        QStringLiteral("O dicionário customizado foi resetado para suas configurações iniciais."));
}

// A report folder typed in that does not exist is made when the user
// agrees, with the folders above it that are missing; when it cannot be,
// the user hears why and the form stays open with what he typed.
bool TFormConfigNovoEditor::confereAntesDeGravar() {
    const QString pasta = controle<QLineEdit>(QStringLiteral("edtPastaDefaultParaGravacaoDeLaudos"))->text();
    // The tests run from left to right, so the question appears only for a non-empty path that is
    // not a folder; a path that names a file counts as missing. Refusing also returns true: the
    // save goes on, and gravaConfiguracoes puts the previous folder back.
    if (pasta.isEmpty() || QFileInfo(pasta).isDir() ||
        Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("A pasta \"") + pasta +
                                          QStringLiteral("\" não existe.\r\n") +
                                          QStringLiteral("Deseja criá-la?"),
                                      Confirmacao, BotaoPadrao::Nao) != mrYes)
        return true;
    QString motivo;
    // Reports hold patient data: the owner and the group only.
    if (Cria_Pasta_com_Niveis(pasta, &motivo))
        return true;
    Mostra_Mensagem(QStringLiteral("Não foi possível criar a pasta \"") + pasta + QStringLiteral("\": ") +
                        motivo,
                    TipoDeDialogo::Erro);
    auto *edicao = controle<QLineEdit>(QStringLiteral("edtPastaDefaultParaGravacaoDeLaudos"));
    // The field may be scrolled out of sight when the save is pressed; it is brought into view
    // before it gets the focus.
    ScrollBox1->ensureWidgetVisible(edicao);
    edicao->setFocus();
    return false;
}

// The template and the physicians are written before the keys: a file that
// cannot be written stops the save before any setting changes, so the form
// stays open with everything the user did.
bool TFormConfigNovoEditor::gravaConfiguracoes(QString *erro) {
    // A report folder that does not exist (the user did not want it made)
    // keeps the setting.
    const QString pasta = PastaDefaultParaGravacaoDeLaudos;
    // An empty folder is a valid setting and is kept.
    if (!pasta.isEmpty() && !QFileInfo(pasta).isDir())
        PastaDefaultParaGravacaoDeLaudos = pastaAoMostrar_;

    const Plataforma::PastaSegura cfg =
        Plataforma::PastaSegura::abre(Descobre_Pasta_de_Configuracoes(), erro);
    if (!cfg.valida())
        return false;
    // The template is written whether or not the box is checked, so turning it off does not lose
    // the user's layout.
    if (!cfg.grava(cfg.nomeSemCaixa(QLatin1String(Nomes::Cabecalho)),
                   Plataforma::gravaRtf(WPRichTextConfigEditor->documento()), Nomes::ModoCompartilhado, erro))
        return false;
    QStringList medicos;
    for (int i = 0; i < lbMedicos->count(); ++i)
        medicos.append(lbMedicos->item(i)->text());
    if (!Grava_Lista_de_Medicos(medicos, erro))
        return false;

    // Page and selected physician are not rows, so this method sets their variables itself and
    // keeps the old values to undo that if the keys cannot be stored.
    const std::array<QString, 8> paginaAnterior = [] {
        std::array<QString, 8> valores;
        for (std::size_t i = 0; i < valores.size(); ++i)
            valores[i] = *Valores_de_Pagina[i].configuracao;
        return valores;
    }();
    const QString medicoAnterior = MedicoSelecionadoIndex;
    for (std::size_t i = 0; i < pagina_.size(); ++i)
        *Valores_de_Pagina[i].configuracao = pagina_[i];
    QListWidgetItem *selecionado = lbMedicos->currentItem();
    // The position in the list just written, or -1 when no row is selected. aoMostrar reads it
    // back against that same list, so the order of the physicians has to be saved along with it.
    MedicoSelecionadoIndex =
        QString::number(selecionado && selecionado->isSelected() ? lbMedicos->row(selecionado) : -1);

    GravacaoDeConfiguracoes gravacao;
    // ExibirPreviaDeImpressao is in this list without having a control in the form: its present
    // value is simply written again.
    for (QString *variavel : Ordem_de_Gravacao)
        gravacao.Grava(*variavel);
    // On failure the variables go back to what they were, so the program does not run with a page
    // that was not stored. pagina_ is untouched, and the form still holds what the user entered.
    if (!gravacao.Conclui(erro)) {
        for (std::size_t i = 0; i < pagina_.size(); ++i)
            *Valores_de_Pagina[i].configuracao = paginaAnterior[i];
        MedicoSelecionadoIndex = medicoAnterior;
        return false;
    }
    // Only after everything has been written: a failed save leaves the template marked as
    // modified.
    WPRichTextConfigEditor->defineModificado(false);
    return true;
}

// The report editor takes the new page and comes to the front; the exam
// forms' settings are not this form's.
void TFormConfigNovoEditor::aposGravar() {
    if (servicos_)
        servicos_->PiscaAJanelaParaAplicarNovasConfiguracoes();
    // The form can be opened without an editor, or with one that has no document view; the new
    // page then has nowhere to be applied here.
    if (editor_ && editor_->WPRichText1) {
        Aplica_Configuracoes_de_Pagina_Padrao(*editor_->WPRichText1);
        Ativa_Aba_do_Editor(*editor_);
    }
}
