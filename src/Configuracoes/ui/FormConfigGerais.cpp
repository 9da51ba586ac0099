/*
 * Builds the general settings form from tables of groups, choices and fields, then adds by hand
 * what the tables do not cover: two font lists, three colours with samples and the line of the
 * free conclusion heading. Showing copies the settings variables into these controls, and
 * resetting puts defaults into the controls alone. Fonts and colours chosen here stay in the form
 * until gravaConfiguracoes moves them to the variables and writes the keys in a fixed order. If
 * that write fails, the font and colour variables get their former values back, while the form
 * keeps what the user chose.
 */
#include "Configuracoes/ui/FormConfigGerais.h"

#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Plataforma/Documento/FontesGemeas.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/TabelaDeConfiguracoes.h"
#include "Principal/ui/TamanhoDaJanelaPrincipal.h"

#include <QBoxLayout>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString Titulo = QStringLiteral("Solvan - Configurações Gerais");
// Used wherever a font is missing: as the first choice of both lists, when the stored font is not
// installed, on a reset, and on a save with nothing selected.
const QString Fonte_Padrao = QStringLiteral("Calibri");

// Positions in Grupos, so both lists must keep the same order: Cores is 5 and gbCores is the sixth
// entry. No field in Campos uses Cores, because the constructor fills that group itself.
enum : int {
    Corpo,
    TamanhoDoCorpo,
    Alinhamento,
    TituloDoLaudo,
    TamanhoDoTitulo,
    Cores,
    ConcluirCom,
    FormatacaoDaConclusao,
    Terminologia,
    UnidadeDosFormularios,
    UnidadeDosVolumes,
    Reinicializacao,
    ModoDeOperacao,
    OpcoesAvancadas,
};

// clang-format off
constexpr GrupoDeCampos Grupos[] = {
    {u"Corpo dos laudos", u"gbCorpoDosLaudos", ColunaDoGrupo::Esquerda},
    {u"Tamanho da fonte do corpo", u"gbTamanhoDaFonte", ColunaDoGrupo::Esquerda, DisposicaoDoGrupo::Linha},
    {u"Alinhamento padrão do texto", u"gbAlinhamento", ColunaDoGrupo::Esquerda, DisposicaoDoGrupo::Linha},
    {u"Título dos laudos", u"gbTituloDosLaudos", ColunaDoGrupo::Esquerda},
    {u"Tamanho da fonte do título", u"gbTamanhoDaFonteTitulo", ColunaDoGrupo::Esquerda, DisposicaoDoGrupo::Linha},
    {u"Cores", u"gbCores", ColunaDoGrupo::Esquerda},
    {u"Conclusão dos laudos: concluir laudos com", u"gbConcluirCom", ColunaDoGrupo::Direita},
    {u"Formatação da conclusão", u"gbFormatacaoDaConclusao", ColunaDoGrupo::Direita},
    {u"Terminologia preferida ", u"gbTerminologia", ColunaDoGrupo::Direita},
    {u"Unidade a usar nos formulários ", u"gbUnidadeDosFormularios", ColunaDoGrupo::Direita, DisposicaoDoGrupo::Linha},
    {u"Unidade a usar para volumes ", u"gbUnidadeDosVolumes", ColunaDoGrupo::Direita, DisposicaoDoGrupo::Linha},
    {u"Reinicialização dos valores dos formulários", u"gbReinicializacao", ColunaDoGrupo::Inteira},
    {u"Modo padrão de operação do Solvan", u"gbModoDeOperacao", ColunaDoGrupo::Inteira},
    {u"Opções avançadas", u"gbOpcoesAvancadas", ColunaDoGrupo::Inteira},
};

// The body's \slN without \slmult: a line at least N twentieths of a
// point high, never lower than its font needs (about 14 points under a
// 12-point font, so the first four give the same single spacing there).
constexpr EscolhaDoCampo Espacamentos[] = {
    {{}, u"pelo menos 6 pt", u"120"},
    {{}, u"pelo menos 9 pt", u"180"},
    {{}, u"pelo menos 12 pt", u"240"},
    {{}, u"pelo menos 13,8 pt (padrão)", u"276"},
    {{}, u"pelo menos 18 pt", u"360"},
    {{}, u"pelo menos 24 pt", u"480"},
};
// Each entry holds the button's object name, its caption and the text stored in the setting. There
// is no 13 here, so aoMostrar shows a stored 13 as 14.
constexpr EscolhaDoCampo TamanhosDoCorpo[] = {
    {u"rb9", u"9", u"9"}, {u"rb10", u"10", u"10"}, {u"rb11", u"11", u"11"},
    {u"rb12", u"12", u"12"}, {u"rb14", u"14", u"14"},
};
// The names end in "Titulo" because controls are looked up by name across the whole form: rb14
// already belongs to the body's size.
constexpr EscolhaDoCampo TamanhosDoTitulo[] = {
    {u"rb9Titulo", u"9", u"9"}, {u"rb10Titulo", u"10", u"10"}, {u"rb11Titulo", u"11", u"11"},
    {u"rb12Titulo", u"12", u"12"}, {u"rb14Titulo", u"14", u"14"}, {u"rb16Titulo", u"16", u"16"},
};
// The free text's button stands for any other word (its edit holds it).
constexpr EscolhaDoCampo ExpressoesDeConclusao[] = {
    {u"rbConclusao", u"Conclusão", u"Conclusão"},
    {u"rbOpiniao", u"Opinião", u"Opinião"},
    {u"rbImpressaoDiagnostica", u"Impressão Diagnóstica", u"Impressão Diagnóstica"},
    {u"rbOutraExpressao", {}, {}},
};
// The last text of each entry is what the setting stores. The captions may be reworded freely, but
// changing "semiauto" would leave settings already stored with it without a button.
constexpr EscolhaDoCampo Reinicializacoes[] = {
    {u"rbConfigGeraisReiniciarManual", u"manual (o usuário clica no botão \"Começar novo laudo\" quando quiser)", u"manual"},
    {u"rbConfigGeraisReiniciarSemiAutomatico", u"semi-automática (o programa pergunta se o usuário quer reiniciar após gerar um laudo)", u"semiauto"},
    {u"rbConfigGeraisReiniciarAutomatico", u"automática (o programa reinicia o formulário automaticamente após cada laudo gerado)", u"auto"},
};
// Two pairs differ only by an accent ("anecóico" and "anecoico", "anecóide" and "anecoide") and
// are distinct values; dropping the accent would make two buttons store the same word.
constexpr EscolhaDoCampo Terminologias[] = {
    {u"rbConfigGeraisAnecogenico", u"hiper/hipo/anecogênico", u"anecogênico"},
    {u"rbConfigGeraisAnecoico", u"hiper/hipo/anecóico", u"anecóico"},
    {u"rbConfigGeraisAnecoide", u"hiper/hipo/anecóide", u"anecóide"},
    {u"rbConfigGeraisAnecoicoSemAcento", u"hiper/hipo/anecoico", u"anecoico"},
    {u"rbConfigGeraisAnecoideSemAcento", u"hiper/hipo/anecoide", u"anecoide"},
};
constexpr EscolhaDoCampo UnidadesDosFormularios[] = {
    {u"rbUsarCmNoFormulario", u"cm", u"cm"},
    {u"rbUsarMmNoFormulario", u"mm", u"mm"},
};
// Caption and stored text differ in the first entry: the user sees "cm³" while the setting holds
// "cm3".
constexpr EscolhaDoCampo UnidadesDosVolumes[] = {
    {u"rbUsarCm3NosVolumes", u"cm³", u"cm3"},
    {u"rbUsarCcNosVolumes", u"cc", u"cc"},
    {u"rbUsarMlNosVolumes", u"ml", u"ml"},
};
// These are the items of a list, not buttons, so they have no object names. Their order matters:
// aoReiniciar selects index 0, "Unicode".
constexpr EscolhaDoCampo Codificacoes[] = {
    {{}, u"Unicode", u"Unicode"},
    {{}, u"Ansi", u"Ansi"},
    {{}, u"Unicode literal", u"Unicode literal"},
    {{}, u"Ansi literal", u"Ansi literal"},
};

// The fonts and colours are absent because the constructor adds them by hand. ConclusaoPreferida
// appears twice: as a choice among fixed words and as the edit that belongs to rbOutraExpressao. A
// field added here also needs its variable in Ordem_de_Gravacao, or the save does not write its
// key.
constexpr CampoDeConfiguracao Campos[] = {
    Lista(&EspacamentoEntreLinhas, Corpo, u"cbEspacamentoEntreLinhas", Espacamentos, u"Espaçamento entre linhas:").comTextoLivre().senaoGrava(u"276")
        .comDica(u"Altura mínima de cada linha do corpo dos laudos. Uma linha nunca fica mais baixa do que a sua fonte pede\n"
                 u"(cerca de 14 pt numa fonte de 12 pt): abaixo disso, o valor escolhido não muda o espaçamento."),
    Caixa(&LaudoEmItalico, Corpo, u"chbLaudoEmItalico", u"texto inteiro em itálico"),
    Caixa(&IniciarParagrafosComTab, Corpo, u"chbConfigGeraisIniciarParagrafosComTab", u"Iniciar parágrafos com TAB"),
    Escolhas(&TamanhoDaFonte, TamanhoDoCorpo, TamanhosDoCorpo),
    Par(&TextoJustificado, Alinhamento,
        {u"rbTextoJustificado", u"texto justificado", u"true"},
        {u"rbTextoAlinhadoAEsquerda", u"texto alinhado à esquerda", u"false"}),
    Caixa(&TituloNegrito, TituloDoLaudo, u"chbTituloNegrito", u"negrito"),
    Caixa(&TituloItalico, TituloDoLaudo, u"chbTituloItalico", u"itálico"),
    Caixa(&TituloSublinhado, TituloDoLaudo, u"chbTituloSublinhado", u"sublinhado"),
    Caixa(&TituloCentralizado, TituloDoLaudo, u"chbTituloCentralizado", u"centralizado"),
    Caixa(&TituloMaiusculas, TituloDoLaudo, u"chbTituloMaiusculas", u"usar só letras maiúsculas"),
    Escolhas(&TamanhoDaFonteTitulo, TamanhoDoTitulo, TamanhosDoTitulo),
    Escolhas(&ConclusaoPreferida, ConcluirCom, ExpressoesDeConclusao),
    Edicao(&ConclusaoPreferida, ConcluirCom, u"edtOutraExpressao").por(u"rbOutraExpressao").somenteSe(u"rbOutraExpressao"),
    Caixa(&ConclusaoMaiusculas, FormatacaoDaConclusao, u"cbConclusaoMaiusculas", u"em letras maiúsculas"),
    Caixa(&ConclusaoNegrito, FormatacaoDaConclusao, u"cbConclusaoNegrito", u"em negrito"),
    Caixa(&TextoDaConclusaoEmNegrito, FormatacaoDaConclusao, u"chbTextoDaConclusaoEmNegrito", u"conclusão inteira em negrito"),
    Caixa(&TextoDaConclusaoEmMaiusculas, FormatacaoDaConclusao, u"chbTextoDaConclusaoEmMaiusculas", u"conclusão inteira em maiúsculas"),
    Caixa(&ConclusaoDoisPontos, FormatacaoDaConclusao, u"cbConclusaoDoisPontos", u"usar dois pontos (:)"),
    Caixa(&Conclusao_dentro_de_Tabela, FormatacaoDaConclusao, u"chbConclusao_dentro_de_Tabela", u"conclusão disposta lado-a-lado"),
    Escolhas(&TerminologiaPreferidaEcogenicidade, Terminologia, Terminologias),
    Escolhas(&UnidadeAUsarNosFormularios, UnidadeDosFormularios, UnidadesDosFormularios),
    Escolhas(&UnidadeAUsarParaVolumes, UnidadeDosVolumes, UnidadesDosVolumes),
    Escolhas(&ConfigReiniciarFormulario, Reinicializacao, Reinicializacoes),
    Par(&SolvanEmModoParalelo, ModoDeOperacao,
        {u"rbSolvanEmModoIndependente", u"INDEPENDENTE: escolha esse modo se você vai usar o Solvan sozinho, ou seja, o Solvan irá gerar os laudos e salvá-los em disco ", u"false"},
        {u"rbSolvanEmModoParalelo", u"PARALELO: escolha esse modo se você vai usar o Solvan para gerar laudos e em seguida transferi-los para um outro software (RIS)", u"true"}),
    Caixa(&PreVizualizarLaudo, OpcoesAvancadas, u"chbConfigGeraisPreVizualizarLaudo", u"Exibir automaticamente o laudo gerado")
        .comDica(u"Muda para a aba do editor de texto automaticamente após gerar o laudo"),
    Caixa(&AtivarRodaDoMouseNosControlesNumericos, OpcoesAvancadas, u"chbConfigGeraisAtivarRodaDoMouseNosControlesNumericos", u"Ativar roda do mouse nos controles numéricos")
        .comDica(u"Permite alterar valores nos controls numéricos usando a roda do mouse"),
    Caixa(&UsarRTFLineAoInvesDePar, OpcoesAvancadas, u"chkUsarRTFLineAoInvesDePar", u"Usar código RTF \"\\line\" ao invés de \"\\par\"")
        .comDica(u"Muda a formatação RTF (apenas para fins de compatibilidade com alguns softwares)"),
    Caixa(&Inserir_Tags_no_Laudo, OpcoesAvancadas, u"cbInserir_Tags_no_Laudo", u"Incluir tags de laudo estruturado no laudo")
        .comDica(u"Permite incluir palavras-chave invisíveis no laudo, contendo o diagnóstico do exame (Ex: #esteatose_hepatica, #colecistectomia, #mioma, etc).\n"
                 u"Posteriormente, estas tags podem ser pesquisadas no banco de dados do RIS, permitindo encontrar laudos pelo diagnóstico.\n"
                 u"ATENÇÃO: este recurso pode ser incompatível com alguns softwares de digitação, fazendo com que as tags tornem-se visíveis ao final do texto do laudo.\n"
                 u"Para saber mais, consulte a seção \"Tags para laudo estruturado\" da ajuda."),
    Caixa(&CopiarEmHTML, OpcoesAvancadas, u"chbInserirTagsHTML", u"Copiar o texto em formato HTML ao invés de RTF")
        .comDica(u"Apenas para fins de compatibilidade com alguns softwares"),
    Lista(&CodificacaoHTML, OpcoesAvancadas, u"cbCodificacaoHTML", Codificacoes, u"Codificação do HTML:").por(u"chbInserirTagsHTML"),
    Caixa(&LembrarTamanhoDaJanela, OpcoesAvancadas, u"chbLembrarTamanhoDaJanela", u"Lembrar o tamanho da janela")
        .comDica(u"Restaura as últimas dimensões da janela do Solvan ao reabri-lo"),
    Caixa(&Imprimir_com_modo_alternativo, OpcoesAvancadas, u"chbImprimir_com_modo_alternativo", u"Imprimir com método alternativo"),
};

// The keys in the order the save writes them.
QString *const Ordem_de_Gravacao[] = {
    &NomeDaFonte, &EspacamentoEntreLinhas, &TamanhoDaFonte, &NomeDaFonteTitulo, &TamanhoDaFonteTitulo,
    &ConclusaoPreferida, &ConclusaoMaiusculas, &ConclusaoNegrito, &TextoDaConclusaoEmNegrito,
    &TextoDaConclusaoEmMaiusculas, &ConclusaoDoisPontos, &Conclusao_dentro_de_Tabela, &TituloNegrito,
    &TituloItalico, &LaudoEmItalico, &TituloCentralizado, &TituloSublinhado, &ConfigReiniciarFormulario,
    &TituloMaiusculas, &CorDoTituloEmRGB, &CorDoLaudoEmRGB, &CorDaConclusaoEmRGB,
    &TerminologiaPreferidaEcogenicidade, &IniciarParagrafosComTab, &PreVizualizarLaudo,
    &UnidadeAUsarNosFormularios, &UnidadeAUsarParaVolumes, &AtivarRodaDoMouseNosControlesNumericos,
    &UsarRTFLineAoInvesDePar, &Inserir_Tags_no_Laudo, &CopiarEmHTML, &CodificacaoHTML, &SolvanEmModoParalelo,
    &TextoJustificado, &LembrarTamanhoDaJanela, &Imprimir_com_modo_alternativo,
};
// clang-format on

// The form shows a switch on exactly for "true", whatever sense the program
// gives its key.
bool ligadaSeTrue(const QString &, const QString &texto) {
    // The comparison is exact: an empty text or "True" shows the switch off.
    return texto == QLatin1String("true");
}

QString padrao(const QString &variavel) {
    const ChaveDeConfiguracao *chave = Chave_da_Variavel(variavel);
    // A variable without an entry in the table of settings gets an empty default.
    return chave ? Padrao_da_Configuracao(*chave) : QString();
}

QColor Cor_do_Valor(const QString &valor) {
    const CorRGB cor = Cor_da_Configuracao(valor);
    return QColor(cor.vermelho, cor.verde, cor.azul);
}

QString Valor_da_Cor(const QColor &cor) {
    // Red takes the lowest byte, then green, then blue, and the number is written in decimal. Red
    // 255, green 128, blue 0 gives 255 + 32768 = "33023"; black gives "0", the value aoReiniciar
    // uses. Transparency is not kept.
    return QString::number(cor.red() | (cor.green() << 8) | (cor.blue() << 16));
}

// The name must be one of those in Grupos: the constructor uses the result directly to reach the
// group's layout, so a renamed group has to be renamed in both places.
QGroupBox *grupo(const QWidget &form, const char *nome) {
    return form.findChild<QGroupBox *>(QLatin1String(nome));
}

} // namespace

// The base constructor makes the tables' controls first, and the body then adds to them and
// rearranges them. Each colour starts with its variable, no value and no sample; the samples are
// created at the end of the body, so mostraCor can only be used after that.
TFormConfigGerais::TFormConfigGerais(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal)
    : TFormDeConfiguracoes({Grupos, Campos, padrao, ligadaSeTrue},
                           {QStringLiteral("FormConfigGerais"),
                            Titulo,
                            QStringLiteral("Configurações Gerais"),
                            QStringLiteral("btResetarConfiguracoesGerais"),
                            QStringLiteral("btGravarConfiguracoesGerais"),
                            {},
                            QStringLiteral("Gravar e fechar"),
                            QSize(985, 616)},
                           servicos, janelaPrincipal),
      janelaPrincipal_(janelaPrincipal), cores_{{&CorDoTituloEmRGB, {}, nullptr},
                                                {&CorDoLaudoEmRGB, {}, nullptr},
                                                {&CorDaConclusaoEmRGB, {}, nullptr}} {
    // As designed, no encoding is chosen: a stored one that is none of the
    // items leaves the list so (and saves as empty).
    controle<QComboBox>(QStringLiteral("cbCodificacaoHTML"))->setCurrentIndex(-1);

    // The font lists, first in their groups: the installed fonts by the
    // names word processors and the RIS know ("Times New Roman", drawn here
    // by its metric twin).
    const QStringList fontes = Plataforma::fontesDosLaudos();
    // Makes one font list with its label and puts it in the named group. It is shared by body and
    // title so that both offer the same fonts and report changes alike.
    const auto listaDeFontes = [&](const char *grupoDaLista, const char *nome, const QString &dica) {
        auto *lista = new QComboBox;
        lista->setObjectName(QLatin1String(nome));
        lista->addItems(fontes);
        // Selected before Ao_Mudar is connected below, so this first choice does not count as a
        // change.
        lista->setCurrentText(Fonte_Padrao);
        lista->setToolTip(dica);
        lista->setMinimumContentsLength(18);
        auto *linha = new QHBoxLayout;
        auto *rotulo = new QLabel(QStringLiteral("Nome da fonte:"));
        rotulo->setBuddy(lista);
        linha->addWidget(rotulo);
        linha->addWidget(lista);
        linha->addStretch();
        // Position 0 puts the line above the fields the table has already placed. The list and
        // label were made without a parent; inserting their line into the group's layout makes the
        // group box own them.
        static_cast<QBoxLayout *>(grupo(*this, grupoDaLista)->layout())->insertLayout(0, linha);
        // A font changed alone is a change too.
        Ao_Mudar(lista, [this] { Marca_Alteracao(); });
        return lista;
    };
    JvFontComboBoxLaudo =
        listaDeFontes("gbCorpoDosLaudos", "JvFontComboBoxLaudo",
                      QStringLiteral("Nome da fonte que será usada no corpo e conclusão dos laudos"));
    JvFontComboBoxTitulo = listaDeFontes("gbTituloDosLaudos", "JvFontComboBoxTitulo",
                                         QStringLiteral("Nome da fonte que será usada no título dos laudos"));

    // The free text of the conclusion on the line of its button.
    auto *concluir = static_cast<QBoxLayout *>(grupo(*this, "gbConcluirCom")->layout());
    auto *outra = controle<QRadioButton>(QStringLiteral("rbOutraExpressao"));
    auto *edicao = controle<QLineEdit>(QStringLiteral("edtOutraExpressao"));
    // Taking the controls out of the layout does not delete them or change their parent. They
    // remain children of the group box, so the radio button still excludes the fixed headings
    // beside it.
    concluir->removeWidget(outra);
    concluir->removeWidget(edicao);
    auto *linhaOutra = new QHBoxLayout;
    linhaOutra->addWidget(outra);
    // The button is declared without a caption, so this label stands between it and the edit and
    // names both.
    auto *rotuloOutra = new QLabel(QStringLiteral("Outra expressão:"));
    rotuloOutra->setBuddy(edicao);
    linhaOutra->addWidget(rotuloOutra);
    linhaOutra->addWidget(edicao, 1);
    // Added last, the line comes below the fixed headings.
    concluir->addLayout(linhaOutra);
    Ao_Clicar(outra, [edicao] { edicao->setFocus(); });

    // The note wraps rather than widen its column past the window.
    auto *obs =
        new QLabel(QStringLiteral("Obs: o laudo será sempre exibido em cm, com exceção do US obstétrico"));
    obs->setWordWrap(true);
    static_cast<QBoxLayout *>(grupo(*this, "gbUnidadeDosFormularios")->layout())->addWidget(obs, 1);

    // The three colours, each button with its sample.
    struct BotaoDeCor {
        const char *nome;
        // Some captions have accented letters, so they are read as UTF-8; the object names are
        // plain ASCII and go through QLatin1String.
        const char *texto;
        const char *amostra;
    };
    // In the order of cores_ (title, body, conclusion): the same index links a button, its sample
    // and the variable it changes. Reordering only one of the lists would make a button change
    // another part's colour.
    static constexpr BotaoDeCor Botoes[] = {
        {"btnEscolherCorDoTitulo", "Escolher cor do título", "Shape1"},
        {"btnEscolherCorDoTexto", "Escolher cor do laudo", "Shape2"},
        {"btnEscolherCorDaConclusao", "Escolher cor da conclusão", "Shape3"},
    };
    auto *layoutDasCores = static_cast<QBoxLayout *>(grupo(*this, "gbCores")->layout());
    for (int i = 0; i < 3; ++i) {
        auto *botao = new QPushButton(QString::fromUtf8(Botoes[i].texto));
        botao->setObjectName(QLatin1String(Botoes[i].nome));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // open the colour dialog.
        botao->setAutoDefault(false);
        botao->setMinimumWidth(190);
        auto *amostra = new QFrame;
        amostra->setObjectName(QLatin1String(Botoes[i].amostra));
        amostra->setFrameShape(QFrame::Box);
        amostra->setFixedSize(48, botao->sizeHint().height() - 4);
        // mostraCor shows the colour through the palette's Window role, which the frame paints
        // only when it fills its own background.
        amostra->setAutoFillBackground(true);
        // Kept for mostraCor, which repaints the sample each time the value changes.
        cores_[i].amostra = amostra;
        auto *linha = new QHBoxLayout;
        linha->addWidget(botao);
        linha->addWidget(amostra);
        linha->addStretch();
        layoutDasCores->addLayout(linha);
        // The index is captured by value, as the loop variable is gone by the time of the click;
        // the array belongs to the form and is still there.
        Ao_Clicar(botao, [this, i] { escolheCor(cores_[i]); });
    }
}

TFormConfigGerais::~TFormConfigGerais() = default;

int TFormConfigGerais::Executa(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal) {
    // On the stack, so the form is gone once its result has been returned.
    TFormConfigGerais dialogo(servicos, janelaPrincipal);
    return Executa_Modal(dialogo);
}

// Gives the colour as it stands in the form, perhaps not saved yet. The variable is recognised by
// its address, not by its text, since several colours may hold the same text: after a reset all
// three are "0". A variable that is not one of the three gives an empty string.
QString TFormConfigGerais::corNoFormulario(const QString &variavel) const {
    for (const CorDoLaudo &cor : cores_)
        if (cor.variavel == &variavel)
            return cor.valor;
    return {};
}

// A twin's name stored by an older version ("Liberation Serif") shows as the
// font it stands for.
void TFormConfigGerais::mostraFonte(QComboBox *lista, const QString &nome) {
    // MatchFixedString ignores case, so a stored "calibri" finds "Calibri". A font that is not in
    // the list falls back to Fonte_Padrao; if that is missing too, findText gives -1, the list
    // shows nothing selected, and gravaConfiguracoes saves Fonte_Padrao for it.
    const int indice = lista->findText(Plataforma::nomeDaFonteNoLaudo(nome), Qt::MatchFixedString);
    lista->setCurrentIndex(indice >= 0 ? indice : lista->findText(Fonte_Padrao));
}

void TFormConfigGerais::mostraCor(CorDoLaudo &cor, const QString &valor) {
    // The text is kept as it came, so a colour the user never touches is saved exactly as it was
    // read. Value and sample change together here, which keeps the sample true to what a save
    // would write.
    cor.valor = valor;
    QPalette paleta = cor.amostra->palette();
    paleta.setColor(QPalette::Window, Cor_do_Valor(valor));
    cor.amostra->setPalette(paleta);
}

// Brings into the form what the tables do not handle: fonts, colours, the size 13 and a heading
// that is not one of the fixed words. It changes controls only; the settings variables stay as
// they are.
void TFormConfigGerais::aoMostrar() {
    mostraFonte(JvFontComboBoxLaudo, NomeDaFonte);
    mostraFonte(JvFontComboBoxTitulo, NomeDaFonteTitulo);
    // A 13 stands for the next size offered.
    if (TamanhoDaFonte == u"13")
        controle<QRadioButton>(QStringLiteral("rb14"))->setChecked(true);
    // Only the button changes here; the variable itself still holds 13.
    if (TamanhoDaFonteTitulo == u"13")
        controle<QRadioButton>(QStringLiteral("rb14Titulo"))->setChecked(true);
    // A heading of the user's own is the free text; one of the fixed words
    // leaves the free text empty.
    auto *edicao = controle<QLineEdit>(QStringLiteral("edtOutraExpressao"));
    // These words must be the same as those stored by ExpressoesDeConclusao, accents and capitals
    // included: a stored "conclusão" in lower case counts as free text. So does an empty heading,
    // which selects the free text's button with nothing in the edit.
    if (ConclusaoPreferida == u"Conclusão" || ConclusaoPreferida == u"Opinião" ||
        ConclusaoPreferida == u"Impressão Diagnóstica") {
        edicao->clear();
    } else {
        // For a stored "Parecer" this selects the free text's button and the edit shows "Parecer".
        controle<QRadioButton>(QStringLiteral("rbOutraExpressao"))->setChecked(true);
        edicao->setText(ConclusaoPreferida);
    }
    for (CorDoLaudo &cor : cores_)
        mostraCor(cor, *cor.variavel);
}

// Puts defaults into the controls the tables do not reset by themselves. The variables are
// untouched, so leaving the form without saving undoes the reset.
void TFormConfigGerais::aoReiniciar() {
    mostraFonte(JvFontComboBoxLaudo, Fonte_Padrao);
    mostraFonte(JvFontComboBoxTitulo, Fonte_Padrao);
    controle<QLineEdit>(QStringLiteral("edtOutraExpressao"))->clear();
    // Unlike the constructor, which leaves the list with no choice, a reset selects its first
    // item, "Unicode".
    controle<QComboBox>(QStringLiteral("cbCodificacaoHTML"))->setCurrentIndex(0);
    for (CorDoLaudo &cor : cores_)
        mostraCor(cor, QStringLiteral("0"));
}

// The colour dialog opens on the colour last chosen in it while the form is
// open; a confirmed colour stays in the form until it is saved.
void TFormConfigGerais::escolheCor(CorDoLaudo &cor) {
    QColorDialog dialogo(ultimaCorEscolhida_, this);
    dialogo.setObjectName(QStringLiteral("ColorDialog1"));
    // A cancelled dialog changes nothing: neither the part's colour, nor the colour the next
    // dialog opens on, nor the mark of unsaved changes.
    if (Executa_Modal(dialogo) != QDialog::Accepted)
        return;
    ultimaCorEscolhida_ = dialogo.currentColor();
    // The chosen colour is turned into the setting's text first and the sample is painted from
    // that text, as happens with a stored colour.
    mostraCor(cor, Valor_da_Cor(ultimaCorEscolhida_));
    // The colours are not fields of the table, so their change has to be reported by hand, as with
    // the font lists.
    Marca_Alteracao();
}

// Moves the fonts and colours from the form to their variables and writes every key in
// Ordem_de_Gravacao. Variables of the tables' fields are written with the values they hold on
// entry; nothing here reads those controls.
bool TFormConfigGerais::gravaConfiguracoes(QString *erro) {
    // The former values have to be copied before the assignments below, as they are what a failed
    // write restores.
    const QString fonte = NomeDaFonte, fonteDoTitulo = NomeDaFonteTitulo;
    const QString cores[] = {*cores_[0].variavel, *cores_[1].variavel, *cores_[2].variavel};
    const auto nomeDaFonte = [](const QComboBox *lista) {
        // The text is empty only when no item is selected, and an empty font name is never stored.
        return lista->currentText().isEmpty() ? Fonte_Padrao : lista->currentText();
    };
    NomeDaFonte = nomeDaFonte(JvFontComboBoxLaudo);
    NomeDaFonteTitulo = nomeDaFonte(JvFontComboBoxTitulo);
    for (CorDoLaudo &cor : cores_)
        *cor.variavel = cor.valor;

    GravacaoDeConfiguracoes gravacao;
    // Runs after the assignments above, because each key is written from its variable and would
    // otherwise carry the old font or colour.
    for (QString *variavel : Ordem_de_Gravacao)
        gravacao.Grava(*variavel);
    if (!gravacao.Conclui(erro)) {
        // Without this the program would go on using fonts and colours that were not stored. The
        // lists and the colours held in cores_ are not touched, so the user's choices are still in
        // the form for another attempt.
        NomeDaFonte = fonte;
        NomeDaFonteTitulo = fonteDoTitulo;
        for (int i = 0; i < 3; ++i)
            *cores_[i].variavel = cores[i];
        // Returning here also skips the local settings below, which are written only after the
        // main write succeeds.
        return false;
    }
    // local.cfg also keeps the main window's size.
    if (janelaPrincipal_)
        GravaConfiguracoesLocais(*janelaPrincipal_);
    return true;
}
