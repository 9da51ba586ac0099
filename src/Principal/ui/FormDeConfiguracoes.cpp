/*
 * Builds a settings dialog from a declaration of groups and fields, shows the settings in its
 * controls and stores them back. Each field points at the string of one setting: mostra puts such
 * a text into a control and textoDoControle reads it out again. The first show loads the settings
 * and then clears Configuracoes_foram_alteradas, which changes to the controls set and which
 * decides whether closing asks about saving. A save checks the input, copies the controls into the
 * settings, writes the file and puts the old values back if the writing fails.
 */
#include "Principal/ui/FormDeConfiguracoes.h"

#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Principal/Configuracoes.h"
#include "Principal/TabelaDeConfiguracoes.h"
#include "Principal/ui/ListaDeParagrafos.h"
#include "Principal/ui/RolagemPelaRoda.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A text drawn dimmed: a hint, or what the program adds to an edit's text.
QLabel *esmaecido(const QString &texto) {
    auto *rotulo = new QLabel(texto);
    // Disabled only to get the palette's dimmed colour. The label has no parent until a layout
    // takes it in.
    rotulo->setEnabled(false);
    return rotulo;
}

// The edit with what stands after it on its line: a dimmed note, a button.
QWidget *comNotaEBotao(QLineEdit *edicao, const QString &nota, QPushButton *botao) {
    // With nothing to add, the edit itself goes on the row. Otherwise a wrapper without margins
    // holds the parts, and the edit's stretch of 1 gives it the spare width.
    if (nota.isEmpty() && !botao)
        return edicao;
    auto *bloco = new QWidget;
    auto *disposicao = new QHBoxLayout(bloco);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(edicao, 1);
    if (!nota.isEmpty())
        disposicao->addWidget(esmaecido(nota));
    if (botao)
        disposicao->addWidget(botao);
    return bloco;
}

// A variable the table does not know gives a null string, which leaves a check box unmarked and an
// edit empty.
QString padraoDaTabela(const QString &variavel) {
    const ChaveDeConfiguracao *chave = Chave_da_Variavel(variavel);
    return chave ? Padrao_da_Configuracao(*chave) : QString();
}

// A row's label is dimmed while its control is disabled.
class RotuloQueAcompanha : public QObject {
public:
    // The label is the parent of this filter, so it lives exactly as long as the label; Qt forgets
    // a destroyed filter by itself.
    RotuloQueAcompanha(QLabel *rotulo, QWidget *controle) : QObject(rotulo), rotulo_(rotulo) {
        controle->installEventFilter(this);
    }
    bool eventFilter(QObject *objeto, QEvent *evento) override {
        // The event comes after the state has changed, so isEnabled() already gives the new one.
        // Returning false lets the control handle the event too.
        if (evento->type() == QEvent::EnabledChange)
            rotulo_->setEnabled(static_cast<QWidget *>(objeto)->isEnabled());
        return false;
    }

private:
    QLabel *rotulo_;
};

// The label starts enabled and nothing is copied at this point: it follows from the first change
// on, which is enough because ligaHabilitacao disables controls only after their labels exist.
QLabel *rotuloDe(QWidget *controle, const QString &texto) {
    auto *rotulo = new QLabel(texto);
    rotulo->setBuddy(controle);
    new RotuloQueAcompanha(rotulo, controle);
    return rotulo;
}

// A variable missing from the table is tested as a plain "true" setting.
bool ligadaPelaTabela(const QString &variavel, const QString &texto) {
    const ChaveDeConfiguracao *chave = Chave_da_Variavel(variavel);
    return Configuracao_Ligada(texto, chave ? chave->teste : TesteDaConfiguracao::IgualATrue);
}

} // namespace

// The order in the body matters: the fallback functions and both buttons must exist before
// criaControles, which calls the first and lays out the second, and ligaHabilitacao finds the
// finished controls by name. The services pointer may be null; the calls through it are guarded.
TFormDeConfiguracoes::TFormDeConfiguracoes(const DeclaracaoDeConfiguracoes &declaracao,
                                           const Descricao &descricao, ServicosDaJanelaPrincipal *servicos,
                                           QWidget *janelaPrincipal)
    : QDialog(janelaPrincipal,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      servicos_(servicos), declaracao_(declaracao), descricao_(descricao) {
    // A declaration may bring its own source of defaults and its own on/off test; the table of
    // settings answers for whichever is absent. declaracao_ is a copy, so the caller's declaration
    // is not changed.
    if (!declaracao_.padrao)
        declaracao_.padrao = padraoDaTabela;
    if (!declaracao_.ligada)
        declaracao_.ligada = ligadaPelaTabela;
    setObjectName(descricao.nome);
    setWindowTitle(descricao.titulo);

    btResetar = new QPushButton(QStringLiteral("Resetar configurações"));
    btResetar->setObjectName(descricao.nomeDoBotaoResetar);
    btResetar->setToolTip(QStringLiteral("Limpa as configurações e remarca as opções padrão"));
    btGravar = new QPushButton(descricao.textoDoBotaoGravar);
    btGravar->setObjectName(descricao.nomeDoBotaoGravar);
    btGravar->setToolTip(QStringLiteral("Salva as configurações atuais"));
    // Enter in an edit box must not run the save.
    for (QPushButton *botao : {btResetar, btGravar})
        botao->setAutoDefault(false);

    criaControles();
    ligaHabilitacao();
    Ao_Clicar(btGravar, [this] { btGravarClick(); });
    Ao_Clicar(btResetar, [this] { btResetarClick(); });
}

TFormDeConfiguracoes::~TFormDeConfiguracoes() = default;

// Works in two passes: first a box for each group, then each shown field placed into its group by
// index. Handlers are bound after that, and the columns, the scroll box and the button row are put
// together last.
void TFormDeConfiguracoes::criaControles() {
    // The groups, in their columns.
    QList<QWidget *> grupos;
    // These two lists run parallel to declaracao_.grupos, one entry a group. For each group one
    // holds its layout and the other null: a labelled group has only the form layout, the other
    // two kinds only the box layout.
    QList<QBoxLayout *> linhas;
    QList<QFormLayout *> rotulados;
    auto *esquerda = new QVBoxLayout;
    auto *direita = new QVBoxLayout;
    auto *inteiras = new QVBoxLayout;
    for (const GrupoDeCampos &g : declaracao_.grupos) {
        auto *caixa = new QGroupBox(g.titulo.toString());
        if (!g.nome.isEmpty())
            caixa->setObjectName(g.nome.toString());
        QBoxLayout *linha = nullptr;
        QFormLayout *rotulado = nullptr;
        switch (g.disposicao) {
        case DisposicaoDoGrupo::Coluna:
            linha = new QVBoxLayout(caixa);
            linha->setSpacing(4);
            break;
        case DisposicaoDoGrupo::Linha:
            linha = new QHBoxLayout(caixa);
            break;
        case DisposicaoDoGrupo::ComRotulos:
            rotulado = new QFormLayout(caixa);
            rotulado->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
            rotulado->setRowWrapPolicy(QFormLayout::WrapLongRows);
            break;
        }
        if (!g.texto.isEmpty()) {
            auto *abertura = new QLabel(g.texto.toString());
            abertura->setWordWrap(true);
            linha ? linha->addWidget(abertura) : rotulado->addRow(abertura);
        }
        grupos.append(caixa);
        linhas.append(linha);
        rotulados.append(rotulado);
        (g.coluna == ColunaDoGrupo::Esquerda  ? esquerda
         : g.coluna == ColunaDoGrupo::Direita ? direita
                                              : inteiras)
            ->addWidget(caixa);
    }

    // Puts a widget into the group of that index, which must exist, since value() gives null
    // outside the list. Only a labelled group shows the label text, and only the other kinds use
    // the stretch.
    const auto poe = [&](int grupo, QWidget *widget, const QString &rotulo = {}, int esticar = 0) {
        if (QFormLayout *f = rotulados.value(grupo))
            rotulo.isEmpty() ? f->addRow(widget) : f->addRow(rotuloDe(widget, rotulo), widget);
        else
            linhas.value(grupo)->addWidget(widget, esticar);
    };
    // The object name is the key by which all later steps find the control, so names must be
    // unique in the form: a second insertion would replace the first.
    const auto registra = [&](const CampoDeConfiguracao &campo, QWidget *w, QStringView nome) {
        w->setObjectName(nome.toString());
        if (!campo.dica.isEmpty())
            w->setToolTip(campo.dica.toString());
        porNome_.insert(w->objectName(), w);
    };

    for (const CampoDeConfiguracao &campo : declaracao_.campos) {
        // Such a field is also passed over by FormShow and the reset, but not by the loops that
        // store the settings, which do not test mostrado.
        if (!campo.mostrado)
            continue;
        const QString padrao = declaracao_.padrao(*campo.variavel);
        switch (campo.tipo) {
        case TipoDeCampo::Caixa: {
            auto *caixa = new QCheckBox(campo.texto.toString());
            // Controls start from the default, not from the setting in force, which FormShow puts
            // in later. Only the exact text "true" marks a box.
            caixa->setChecked(padrao == QLatin1String("true"));
            registra(campo, caixa, campo.nome);
            poe(campo.grupo, caixa);
            break;
        }
        case TipoDeCampo::Edicao: {
            auto *edicao = new QLineEdit;
            registra(campo, edicao, campo.nome);
            QPushButton *botao = nullptr;
            if (!campo.botao.isEmpty()) {
                botao = new QPushButton(campo.textoDoBotao.toString());
                botao->setObjectName(campo.botao.toString());
                botao->setAutoDefault(false);
                // Registered by name so that ligaHabilitacao can disable it together with its
                // edit; no click handler is bound to it here.
                porNome_.insert(botao->objectName(), botao);
            }
            poe(campo.grupo, comNotaEBotao(edicao, campo.nota.toString(), botao), campo.texto.toString(), 1);
            break;
        }
        case TipoDeCampo::Par:
        case TipoDeCampo::Escolhas: {
            // The button group limits exclusion to this field's buttons. Without it Qt would treat
            // all the radio buttons in the same box as one choice, and two fields sharing a box
            // would unmark each other.
            auto *grupoDeEscolhas = new QButtonGroup(this);
            const QStringView marcada =
                Escolha_do_Texto(campo, padrao, declaracao_.ligada(*campo.variavel, padrao));
            for (const EscolhaDoCampo &escolha : campo.botoes()) {
                auto *botao = new QRadioButton(escolha.texto.toString());
                botao->setChecked(escolha.nome == marcada);
                grupoDeEscolhas->addButton(botao);
                registra(campo, botao, escolha.nome);
                poe(campo.grupo, botao);
            }
            break;
        }
        case TipoDeCampo::Paragrafos: {
            // The minimum height below is one line for each default name, one spare line, the
            // frame and 6 pixels: 8 names at 16 pixels a line with a frame of 1 need 16 x 9 + 2 +
            // 6 = 152.
            auto *lista = new ListaDeParagrafos;
            registra(campo, lista, campo.nome);
            if (!campo.texto.isEmpty())
                poe(campo.grupo, esmaecido(campo.texto.toString()));
            // Every name at once.
            lista->setMinimumHeight(lista->fontMetrics().lineSpacing() *
                                        int(Nomes_dos_Paragrafos(padrao).size() + 1) +
                                    2 * lista->frameWidth() + 6);
            poe(campo.grupo, lista);
            break;
        }
        case TipoDeCampo::Lista: {
            auto *lista = new QComboBox;
            lista->setEditable(campo.editavel);
            lista->setInsertPolicy(QComboBox::NoInsert); // Enter keeps a typed text out of the items
            for (const EscolhaDoCampo &item : campo.botoes())
                lista->addItem(item.texto.toString());
            // For a list the match is the item's text, not a name. If no item has it, findText
            // gives -1 and the list starts with nothing selected.
            lista->setCurrentIndex(lista->findText(Escolha_do_Texto(campo, padrao, false).toString()));
            registra(campo, lista, campo.nome);
            // A labelled group sets the label itself, and a list without a text needs none; other
            // groups would drop the label, so it is built into a line of its own further down.
            if (rotulados.value(campo.grupo) || campo.texto.isEmpty()) {
                poe(campo.grupo, lista, campo.texto.toString());
                break;
            }
            // Its label before it, on one line.
            auto *linha = new QWidget;
            auto *disposicao = new QHBoxLayout(linha);
            disposicao->setContentsMargins(0, 0, 0, 0);
            auto *rotulo = new QLabel(campo.texto.toString());
            rotulo->setBuddy(lista);
            disposicao->addWidget(rotulo);
            disposicao->addWidget(lista);
            disposicao->addStretch();
            poe(campo.grupo, linha);
            break;
        }
        }
    }
    // The closing stretch keeps the controls of a horizontal group together at the left. It can
    // only be added now, after the last field has been placed.
    for (int i = 0; i < linhas.size(); ++i)
        if (declaracao_.grupos[std::size_t(i)].disposicao == DisposicaoDoGrupo::Linha)
            linhas[i]->addStretch();

    // Every change of the user's marks the form modified (bound after the
    // designed state, which is no change).
    for (QWidget *w : porNome_) {
        if (qobject_cast<QPushButton *>(w))
            continue; // a command beside an edit; what it puts there is the edit
        // Push buttons were skipped above, although they are abstract buttons too, so this branch
        // takes just the check boxes and radio buttons.
        if (auto *botao = qobject_cast<QAbstractButton *>(w))
            Ao_Clicar(botao, [this] { Marca_Alteracao(); });
        else if (auto *edicao = qobject_cast<QLineEdit *>(w))
            Ao_Mudar(edicao, [this] { Marca_Alteracao(); });
        else if (auto *lista = qobject_cast<QComboBox *>(w))
            Ao_Mudar(lista, [this] { Marca_Alteracao(); });
        else if (auto *lista = qobject_cast<ListaDeParagrafos *>(w)) {
            connect(lista, &ListaDeParagrafos::clicada, this, [this] { Marca_Alteracao(); });
            connect(lista, &ListaDeParagrafos::movida, this, [this] { Marca_Alteracao(); });
        }
    }

    esquerda->addStretch();
    direita->addStretch();
    auto *conteudo = new QWidget;
    conteudo->setObjectName(QStringLiteral("conteudoDoScrollBox1"));
    // Row 0 holds the two columns, row 1 the full-width groups and row 2 the place for widgets
    // added through acrescenta; row 3 is empty and takes the spare height.
    auto *grade = new QGridLayout(conteudo);
    grade->addLayout(esquerda, 0, 0);
    grade->addLayout(direita, 0, 1);
    grade->addLayout(inteiras, 1, 0, 1, 2);
    fim_ = new QVBoxLayout;
    grade->addLayout(fim_, 2, 0, 1, 2);
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(3, 1); // room to spare goes below the groups

    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    // With the horizontal bar off, content wider than the viewport could not be reached, hence the
    // width worked out at the end of this method.
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setFocusPolicy(Qt::StrongFocus);
    ScrollBox1->setWidget(conteudo);
    Rola_Pela_Roda(ScrollBox1);

    auto *cabecalho = new QLabel(descricao_.cabecalho);
    cabecalho->setObjectName(QStringLiteral("lblCabecalho"));
    QFont fonte = cabecalho->font();
    fonte.setBold(true);
    fonte.setPointSizeF(fonte.pointSizeF() * 1.4);
    cabecalho->setFont(fonte);

    // Kept as a member because acrescentaBotao inserts further buttons into this row later.
    botoes_ = new QHBoxLayout;
    auto *botoes = botoes_;
    botoes->addWidget(btResetar);
    botoes->addStretch();
    botoes->addWidget(btGravar);

    auto *janela = new QVBoxLayout(this);
    janela->addWidget(cabecalho);
    janela->addWidget(ScrollBox1, 1);
    janela->addLayout(botoes);

    // Wide enough for both columns without a horizontal scroll bar.
    conteudo->adjustSize();
    // The 40 covers margins and frames. Content of 800 with a bar of 16 gives 856, while content
    // of 650 gives 706 and is raised to 760. The description can widen this further but not narrow
    // it.
    const int largura =
        qMax(760, conteudo->sizeHint().width() + ScrollBox1->verticalScrollBar()->sizeHint().width() + 40);
    resize(qMax(largura, descricao_.tamanho.width()),
           descricao_.tamanho.height() > 0 ? descricao_.tamanho.height() : 720);
}

// Ties a field's control, and the button beside it, to the button named in habilitadoPor. The
// field's own name must lead to a control, which the radio buttons made here do not offer, being
// registered under the names of their choices. The state is applied once at the end, when all the
// ties exist.
void TFormDeConfiguracoes::ligaHabilitacao() {
    for (const CampoDeConfiguracao &campo : declaracao_.campos)
        if (campo.mostrado && !campo.habilitadoPor.isEmpty()) {
            auto *habilitador = controle<QAbstractButton>(campo.habilitadoPor.toString());
            habilitacao_.liga(habilitador, widget(campo.nome.toString()));
            if (!campo.botao.isEmpty())
                habilitacao_.liga(habilitador, widget(campo.botao.toString()));
        }
    habilitacao_.aplicaATodos(); // the designed state
}

// The layout hands the widget to the scrolled content, which then owns it. Usable only once
// criaControles has made fim_.
void TFormDeConfiguracoes::acrescenta(QWidget *widget) {
    fim_->addWidget(widget);
}

void TFormDeConfiguracoes::acrescentaBotao(QPushButton *botao) {
    botao->setAutoDefault(false);
    // The place is always right after the reset button and before the stretch, so adding A and
    // then B shows reset, B, A.
    botoes_->insertWidget(botoes_->indexOf(btResetar) + 1, botao);
}

// Never returns null: a name found neither in the registry nor among the form's children ends the
// program, because the declaration and the form then disagree. Callers rely on this and do not
// test the result.
QWidget *TFormDeConfiguracoes::widget(const QString &nome) const {
    QWidget *w = porNome_.value(nome);
    if (!w)
        w = findChild<QWidget *>(nome); // a control of the form's own
    if (!w)
        qFatal("o formulário não tem o controle %s", qPrintable(nome));
    return w;
}

void TFormDeConfiguracoes::Marca_Alteracao() {
    Configuracoes_foram_alteradas = true;
}

// Used both for loading and for the reset. A text that matches no choice or list item leaves the
// control as it was, so on loading the designed default stays marked, whereas a check box is
// unmarked by anything but "true".
void TFormDeConfiguracoes::mostra(const CampoDeConfiguracao &campo, const QString &texto) {
    switch (campo.tipo) {
    case TipoDeCampo::Caixa:
        controle<QCheckBox>(campo.nome.toString())->setChecked(texto == QLatin1String("true"));
        break;
    case TipoDeCampo::Edicao: {
        auto *edicao = controle<QLineEdit>(campo.nome.toString());
        edicao->setText(texto);
        edicao->home(false); // a long text shows its beginning
        break;
    }
    case TipoDeCampo::Par:
    case TipoDeCampo::Escolhas:
        if (const QStringView escolha =
                Escolha_do_Texto(campo, texto, declaracao_.ligada(*campo.variavel, texto));
            !escolha.isEmpty())
            controle<QRadioButton>(escolha.toString())->setChecked(true);
        break;
    case TipoDeCampo::Paragrafos:
        controle<ListaDeParagrafos>(campo.nome.toString())->defineNomes(Nomes_dos_Paragrafos(texto));
        break;
    case TipoDeCampo::Lista:
        if (const QStringView item = Escolha_do_Texto(campo, texto, false); !item.isEmpty()) {
            auto *lista = controle<QComboBox>(campo.nome.toString());
            lista->setCurrentIndex(lista->findText(item.toString()));
        }
        break;
    }
}

// The inverse of mostra: gives the text to be stored, without touching the setting. The radio
// buttons yield the value of their choice, not its name or caption.
QString TFormDeConfiguracoes::textoDoControle(const CampoDeConfiguracao &campo) const {
    switch (campo.tipo) {
    case TipoDeCampo::Caixa:
        return controle<QCheckBox>(campo.nome.toString())->isChecked() ? QStringLiteral("true")
                                                                       : QStringLiteral("false");
    case TipoDeCampo::Edicao:
        return controle<QLineEdit>(campo.nome.toString())->text();
    case TipoDeCampo::Par:
    case TipoDeCampo::Escolhas:
        for (const EscolhaDoCampo &escolha : campo.botoes())
            if (controle<QRadioButton>(escolha.nome.toString())->isChecked())
                return escolha.valor.toString();
        // No button is marked, so the setting keeps its present text.
        return *campo.variavel;
    case TipoDeCampo::Paragrafos:
        // The order on screen is the order stored: the names A, B and C become "A*B*C".
        return controle<ListaDeParagrafos>(campo.nome.toString())->nomes().join(QLatin1Char('*'));
    case TipoDeCampo::Lista:
        // currentText includes what was typed into an editable list, which need not be one of its
        // items; confereTextosDigitados has asked about that before a save gets here.
        return Valor_da_Lista(campo, controle<QComboBox>(campo.nome.toString())->currentText());
    }
    return *campo.variavel;
}

// The scroll box takes the focus so that the keyboard scrolls the page from its top. FormShow may
// move the focus on afterwards.
void TFormDeConfiguracoes::rolaParaOInicio() {
    ScrollBox1->setFocus();
    ScrollBox1->verticalScrollBar()->setValue(0);
}

// Each check box or radio button set here runs its click handlers when its
// state changes, as a click would: the interlocks may speak while the form
// opens, and the modified flag, set along the way, is cleared at the end.
void TFormDeConfiguracoes::FormShow() {
    rolaParaOInicio();
    if (!descricao_.focoInicial.isEmpty())
        widget(descricao_.focoInicial)->setFocus();
    // The order of declaration counts: the handlers that a field sets off find earlier fields
    // already loaded and later ones still at their defaults.
    for (const CampoDeConfiguracao &campo : declaracao_.campos)
        if (campo.mostrado)
            mostra(campo, *campo.variavel);
    aoMostrar();
}

void TFormDeConfiguracoes::showEvent(QShowEvent *evento) {
    // What a form added to its groups after they were made has grown the
    // content: the scroll box takes its new size before the first paint.
    QCoreApplication::sendPostedEvents(ScrollBox1->widget(), QEvent::LayoutRequest);
    QDialog::showEvent(evento);
    // A spontaneous event comes from the window system, such as a restore after minimising.
    // Loading again then, or on a second show, would overwrite what the user has typed.
    if (aberto_ || evento->spontaneous())
        return;
    aberto_ = true; // one form per opening
    Protegido([this] {
        FormShow();
        Configuracoes_foram_alteradas = false; // what the opening set is no change
    });
}

// Takes its values from the settings, not from the controls, so these must have been copied over
// first. All fields go into one operation, changed or not, and Conclui gives the outcome and the
// error text.
bool TFormDeConfiguracoes::gravaConfiguracoes(QString *erro) {
    GravacaoDeConfiguracoes gravacao;
    for (const CampoDeConfiguracao &campo : declaracao_.campos)
        gravacao.Grava(*campo.variavel);
    return gravacao.Conclui(erro);
}

// Reached only after a successful save, once the settings have been read back from the file.
void TFormDeConfiguracoes::aposGravar() {
    // The reading after the save has made the exam forms apply the settings.
    if (servicos_)
        servicos_->PiscaAJanelaParaAplicarNovasConfiguracoes();
}

// The result says whether the form may close, not whether anything was saved: true also after
// "Não", false when a check or the writing stops it. gravado_ tells the two kinds of true apart.
bool TFormDeConfiguracoes::gravaComPergunta() {
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Gravar as alterações efetuadas?"),
                                      QStringLiteral("Confirmação"), BotaoPadrao::Nao) != mrYes) {
        // Clearing the flag discards the edits as far as closing is concerned, so the question is
        // not put twice.
        Configuracoes_foram_alteradas = false;
        return true; // nothing stored
    }
    // Both checks run before any setting is touched, so a refusal leaves nothing to undo. The
    // second is not reached if the first fails.
    if (!confereTextosDigitados() || !confereAntesDeGravar())
        return false; // stays open with the user's input, still modified
    // The settings in force change only when the file took them, so the
    // program never works with values it has not stored.
    QStringList anteriores;
    // One entry for each field, in order, so that the index alone pairs the old texts with their
    // fields on failure.
    for (const CampoDeConfiguracao &campo : declaracao_.campos)
        anteriores.append(*campo.variavel);
    // A field with gravadoSe takes its new text only while the button of that name is marked;
    // otherwise the old text stays in the setting and is written again.
    for (const CampoDeConfiguracao &campo : declaracao_.campos)
        if (campo.gravadoSe.isEmpty() || controle<QAbstractButton>(campo.gravadoSe.toString())->isChecked())
            *campo.variavel = textoDoControle(campo);
    QString erro;
    const bool gravou = gravaConfiguracoes(&erro);
    // Runs after a failed writing too, and therefore before the old values are restored: the other
    // way round, the reading could replace them.
    Le_Configuracoes_do_Arquivo_INI();
    if (!gravou) {
        // The test comes before the decrement, so three fields are visited as 2, 1, 0 and the
        // unsigned index never goes below zero inside the loop.
        for (std::size_t i = declaracao_.campos.size(); i-- > 0;)
            *declaracao_.campos[i].variavel = anteriores.at(qsizetype(i));
        Mostra_Mensagem(QStringLiteral("Não foi possível gravar as configurações: ") + erro,
                        TipoDeDialogo::Erro);
        return false; // stays open, still modified
    }
    aposGravar();
    Configuracoes_foram_alteradas = false;
    // From here on the form closes as Accepted, which tells the caller that settings were stored.
    gravado_ = true;
    return true;
}

// A text typed into a list that none of its items stands for is stored as
// the row's fallback: the user hears so before it replaces what he typed,
// and "Não" takes him back to it.
bool TFormDeConfiguracoes::confereTextosDigitados() {
    for (const CampoDeConfiguracao &campo : declaracao_.campos) {
        if (!campo.mostrado || campo.tipo != TipoDeCampo::Lista || !campo.editavel)
            continue;
        auto *lista = controle<QComboBox>(campo.nome.toString());
        const QString digitado = lista->currentText();
        const auto botoes = campo.botoes();
        // A disabled list is not questioned. The comparison is exact, so a different letter case
        // counts as a typed text.
        if (!lista->isEnabled() || std::any_of(botoes.begin(), botoes.end(), [&](const EscolhaDoCampo &item) {
                return item.texto == digitado;
            }))
            continue;
        // Turns the caption into a name for the message: "Fonte: " is trimmed to "Fonte:" and then
        // loses the colon.
        QString rotulo = campo.texto.toString().trimmed();
        if (rotulo.endsWith(u':'))
            rotulo.chop(1);
        // Shows the fallback as the user knows it, by its item's text; if no item stands for it,
        // the message gives the stored value itself.
        const QString gravado = Escolha_do_Texto(campo, campo.senao.toString(), false).toString();
        if (Exibir_Mensagem_Popup_mbYesNo(
                QStringLiteral("O texto \"%1\" digitado em \"%2\" não é um dos valores da "
                               "lista: será gravado \"%3\".\r\nGravar assim mesmo?")
                    .arg(digitado, rotulo, gravado.isEmpty() ? campo.senao.toString() : gravado),
                QStringLiteral("Confirmação"), BotaoPadrao::Nao) != mrYes) {
            // The list may be scrolled out of sight, so it is brought into view first; selecting
            // the text lets the next key replace it. lineEdit() exists because only editable lists
            // get this far.
            ScrollBox1->ensureWidgetVisible(lista);
            lista->setFocus();
            lista->lineEdit()->selectAll();
            return false;
        }
    }
    return true;
}

// Asks for confirmation even when nothing was changed. Answering "Não" closes the form as well, as
// Rejected unless a save has been made.
void TFormDeConfiguracoes::btGravarClick() {
    if (gravaComPergunta())
        done(gravado_ ? QDialog::Accepted : QDialog::Rejected);
}

// Escape and the window's close button both arrive here. An unmodified form closes without a
// question; a modified one only if gravaComPergunta allows it.
void TFormDeConfiguracoes::reject() {
    bool podeFechar = false; // a save that failed unexpectedly keeps the edits on screen
    Protegido([&] { podeFechar = !Configuracoes_foram_alteradas || gravaComPergunta(); });
    if (podeFechar)
        done(gravado_ ? QDialog::Accepted : QDialog::Rejected);
}

// The closings by the save button and by reject both pass through here, so the main window's
// active tab is highlighted again whatever the result, and only after the dialog has been closed.
void TFormDeConfiguracoes::done(int resultado) {
    QDialog::done(resultado);
    if (servicos_)
        servicos_->DestacaAbaAtiva();
}

// Only the controls change; the settings in force stay until a save.
void TFormDeConfiguracoes::btResetarClick() {
    // A field's reinicio text, when it has one, takes precedence over its default, so a reset can
    // differ from the state the form was designed with.
    for (const CampoDeConfiguracao &campo : declaracao_.campos)
        if (campo.mostrado)
            mostra(campo, campo.reinicio.isEmpty() ? declaracao_.padrao(*campo.variavel)
                                                   : campo.reinicio.toString());
    aoReiniciar();
    // Set outright, because controls that already showed these values report no change; closing
    // after a reset therefore asks about saving in any case.
    Configuracoes_foram_alteradas = true;
    rolaParaOInicio();
}
