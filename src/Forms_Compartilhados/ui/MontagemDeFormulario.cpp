/*
 * Turns a table of containers and a table of control descriptions into the widgets of an exam's
 * form, and goes back to the descriptions to reset, relabel and read those widgets. Containers
 * come first because the controls go into their grids, and the enabling links come last because
 * they look controls up by name. Each control is stored with the index of its description and its
 * copy number; later passes walk that list and let the description's type decide which widget
 * class to cast to, so the two must keep matching.
 */
#include "Forms_Compartilhados/ui/MontagemDeFormulario.h"

#include "Forms_Compartilhados/ui/CampoDeMedida.h"
#include "Forms_Compartilhados/ui/ControlesDeExame.h"
#include "Forms_Compartilhados/ui/PaineisRecolhiveis.h"
#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Principal/Configuracoes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <map>
#include <tuple>

namespace {

// The layout is built on the container itself, which installs it there and gives the container its
// ownership; the container must not have a layout yet.
QGridLayout *grade(QWidget *recipiente, int esquerda, int cima, int direita, int baixo) {
    auto *g = new QGridLayout(recipiente);
    g->setContentsMargins(esquerda, cima, direita, baixo);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    return g;
}

TipoDeCaixa tipoDeCaixa(TipoDeControle tipo) {
    switch (tipo) {
    case TipoDeControle::Lista:
        return TipoDeCaixa::Escolha;
    case TipoDeControle::ListaSemTeclado:
        return TipoDeCaixa::SemTeclado;
    default:
        return TipoDeCaixa::Editavel;
    }
}

// Guards the casts to QComboBox: these are the types that criaControles builds with Cria_Caixa.
bool ehCaixa(TipoDeControle tipo) {
    return tipo == TipoDeControle::Caixa || tipo == TipoDeControle::Lista ||
           tipo == TipoDeControle::ListaSemTeclado;
}

bool ehMemo(TipoDeControle tipo) {
    return tipo == TipoDeControle::Memo || tipo == TipoDeControle::Leitura;
}

// The declared text wins; without one, the first item is taken, and with no items either the
// result is empty.
QString textoInicial(const DescricaoDoControle &d) {
    if (!d.texto.isEmpty() || !d.itens || d.itens().isEmpty())
        return d.texto.toString();
    return d.itens().first();
}

// "Lado %1" with number 2 becomes "Lado 2". A text without the mark is returned as it is, because
// calling arg on it would make Qt print a warning.
QString textoNumerado(QStringView texto, int numero) {
    return texto.contains(u"%1") ? texto.toString().arg(numero) : texto.toString();
}

} // namespace

void Em_Negrito(QWidget *controle) {
    QFont fonte = controle->font();
    fonte.setBold(true);
    controle->setFont(fonte);
}

// The field is created without a parent, so the caller must put it in a layout or otherwise take
// ownership of it.
QDateEdit *Cria_Campo_de_Data(const QString &nome) {
    auto *campo = new QDateEdit;
    campo->setObjectName(nome);
    campo->setCalendarPopup(true);
    campo->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    Roda_Somente_com_Foco(campo);
    return campo;
}

MontagemDoFormulario::MontagemDoFormulario(std::span<const Recipiente> recipientes,
                                           std::vector<DescricaoDoControle> controles, QDate (*dataPadrao)(),
                                           TCategoryPanelGroup &esquerda, TCategoryPanelGroup &direita)
    : recipientes_(recipientes), descricoes_(std::move(controles)), dataPadrao_(dataPadrao) {
    criaRecipientes(esquerda, direita);
    criaControles();
    ligaHabilitacao();
}

MontagemDoFormulario::~MontagemDoFormulario() = default;

// Copies are numbered from 1, so number 2 is found at index 1. A container with a single copy
// gives that one for whatever number is asked, which lets callers pass their own copy number
// without checking. A number beyond the copies of a repeated container throws, through at().
MontagemDoFormulario::Copia &MontagemDoFormulario::copia(int recipiente, int numero) {
    std::vector<Copia> &copias = copias_.at(std::size_t(recipiente));
    return copias.size() > 1 ? copias.at(std::size_t(numero - 1)) : copias.front();
}

void MontagemDoFormulario::criaRecipientes(TCategoryPanelGroup &esquerda, TCategoryPanelGroup &direita) {
    // Runs parallel to the table of containers: copias_[i] holds the copies of recipientes_[i],
    // which is why a control can name its container by index.
    copias_.resize(recipientes_.size());
    for (std::size_t i = 0; i < recipientes_.size(); ++i) {
        const Recipiente &r = recipientes_[i];
        // A container inside a repeated one has a copy in each of its copies.
        const int copias = Copias_do_Recipiente(recipientes_, int(i));
        for (int numero = 1; numero <= copias; ++numero) {
            Copia c;
            const QString titulo = textoNumerado(r.titulo, numero);
            const QString nome = textoNumerado(r.nome, numero);
            switch (r.tipo) {
            case TipoDeRecipiente::PainelDaEsquerda:
            case TipoDeRecipiente::PainelDaDireita: {
                TCategoryPanelGroup &coluna =
                    r.tipo == TipoDeRecipiente::PainelDaEsquerda ? esquerda : direita;
                c.widget = coluna.AdicionaPainel(titulo, nome)->Conteudo();
                c.grade = grade(c.widget, 8, 6, 8, 8);
                break;
            }
            case TipoDeRecipiente::Comparacao:
                // These widgets have no parent yet; criaControles gives them one when it places
                // them in the grid of the container around them. Should there be several copies,
                // comparacao_ keeps the last.
                c.widget = comparacao_ = new QWidget;
                c.grade = grade(c.widget, 0, 0, 0, 0);
                c.grade->setVerticalSpacing(2);
                break;
            case TipoDeRecipiente::Grupo: {
                auto *caixa = new QGroupBox(titulo);
                c.widget = caixa;
                c.grade = grade(caixa, 9, 6, 9, 6);
                break;
            }
            case TipoDeRecipiente::Recuo:
                c.widget = new QWidget;
                c.grade = grade(c.widget, 20, 0, 0, 0);
                c.grade->setVerticalSpacing(2);
                break;
            }
            // A panel's name was already handed to AdicionaPainel, and c.widget is just the
            // panel's contents, so naming it here would put the same name on a second widget.
            if (!nome.isEmpty() && r.tipo != TipoDeRecipiente::PainelDaEsquerda &&
                r.tipo != TipoDeRecipiente::PainelDaDireita)
                c.widget->setObjectName(nome);
            copias_[i].push_back(c);
        }
    }
}

void MontagemDoFormulario::criaControles() {
    // What stands in each cell of each grid, in the order declared: the
    // controls side by side, kept to the left; the cells then go into their
    // grids in reading order, so the keyboard follows it.
    struct Celula {
        QList<QWidget *> widgets;
        int colunas = 1;
        bool expande = false;
    };
    // The key sorts by grid, then row, then column, and this is what yields the reading order when
    // the map is walked below.
    std::map<std::tuple<QGridLayout *, int, int>, Celula> celulas;
    // Controls that share a cell are merged: the cell takes the widest span asked for, so spans of
    // 1 and 3 give 3, and it expands as soon as one of its widgets does.
    const auto poe = [&](QGridLayout *g, const Lugar &lugar, int linha, QWidget *w, bool expande) {
        Celula &celula = celulas[{g, linha, lugar.coluna}];
        celula.widgets.append(w);
        celula.colunas = std::max(celula.colunas, lugar.colunas);
        celula.expande = celula.expande || expande;
    };

    // The containers inside others: the copies of a repeated one one row
    // below the other; a container inside a repeated one, in each copy.
    for (std::size_t i = 0; i < recipientes_.size(); ++i) {
        const Recipiente &r = recipientes_[i];
        // A negative index means that no container surrounds this one, so it is not placed in a
        // grid here.
        if (r.lugar.recipiente < 0)
            continue;
        for (std::size_t k = 0; k < copias_[i].size(); ++k) {
            const int numero = int(k) + 1;
            // With row 2 and three copies, the copies take rows 2, 3 and 4 of the outer grid.
            // Whatever is declared after them must start at row 5, or it would join one of their
            // cells. A container that is not repeated itself goes into the copy of the outer one
            // with its own number.
            if (r.vezes > 1)
                poe(copia(r.lugar.recipiente, 1).grade, r.lugar, r.lugar.linha + numero - 1,
                    copias_[i][k].widget, true);
            else
                poe(copia(r.lugar.recipiente, numero).grade, r.lugar, r.lugar.linha, copias_[i][k].widget,
                    true);
        }
    }

    for (std::size_t linha = 0; linha < descricoes_.size(); ++linha) {
        const DescricaoDoControle &d = descricoes_[linha];
        const int copias = Copias_do_Recipiente(recipientes_, d.lugar.recipiente);
        for (int numero = 1; numero <= copias; ++numero) {
            const QString nome = Nome_do_Controle(d.nome, numero);
            const QString texto = textoNumerado(d.texto, numero);
            QWidget *w = nullptr;
            switch (d.tipo) {
            case TipoDeControle::Opcao:
            case TipoDeControle::Escolha: {
                QAbstractButton *botao = Cria_Botao_Quebravel(texto, d.tipo == TipoDeControle::Escolha);
                botao->setChecked(d.estado & Marcado);
                if (d.tipo == TipoDeControle::Escolha) {
                    // The group belongs to one copy of the container, so choosing in copy 1 leaves
                    // copy 2 alone. All radio buttons of a container share it; two independent
                    // choices therefore need two containers.
                    Copia &c = copia(d.lugar.recipiente, numero);
                    if (!c.escolhas)
                        c.escolhas = new QButtonGroup(c.widget);
                    c.escolhas->addButton(botao);
                }
                w = botao;
                break;
            }
            case TipoDeControle::Caixa:
            case TipoDeControle::Lista:
            case TipoDeControle::ListaSemTeclado:
                w = Cria_Caixa("", d.itens ? d.itens() : QStringList(), textoInicial(d), tipoDeCaixa(d.tipo));
                break;
            case TipoDeControle::Medida:
                w = new CampoDeMedida(d.base);
                break;
            case TipoDeControle::Data: {
                QDateEdit *data = Cria_Campo_de_Data(nome);
                data->setDate(dataPadrao_());
                w = data;
                break;
            }
            case TipoDeControle::Memo:
            case TipoDeControle::Leitura: {
                auto *memo = new QPlainTextEdit(texto);
                // Tab would otherwise be typed into the text and the keyboard could not leave the
                // field.
                memo->setTabChangesFocus(true);
                memo->setReadOnly(d.tipo == TipoDeControle::Leitura);
                // Room for the declared number of lines plus 12 pixels: with a line spacing of 16,
                // three lines give 60.
                memo->setFixedHeight(memo->fontMetrics().lineSpacing() * d.linhas + 12);
                w = memo;
                break;
            }
            case TipoDeControle::Rotulo:
                // The table holds just what follows the unit: "²" shows as "cm²" until
                // rotulaUnidade puts another unit in front.
                w = new QLabel(d.estado & DaUnidade ? QStringLiteral("cm") + texto : texto);
                break;
            }
            // Names must be unique across the form, since a repeated one would replace the earlier
            // entry in the lookup. A control without a name cannot be found by widget(), but still
            // takes part in the passes over controles_.
            if (!nome.isEmpty()) {
                w->setObjectName(nome);
                porNome_.insert(nome, w);
            }
            if (d.estado & Negrito)
                Em_Negrito(w);
            if (d.estado & Desligado)
                w->setEnabled(false);
            if (!d.dica.isEmpty())
                w->setToolTip(d.dica.toString());
            poe(copia(d.lugar.recipiente, numero).grade, d.lugar, d.lugar.linha, w,
                ehMemo(d.tipo) || (d.estado & Expansivel));
            // The index, not a copy of the description, is stored, so descricoes_ must not be
            // reordered or shortened after this.
            controles_.push_back({w, linha, numero});
        }
    }

    QHash<QGridLayout *, int> ultimaColuna;
    for (auto &[chave, celula] : celulas) {
        const auto &[g, linha, coluna] = chave;
        // A lone expanding widget goes straight into the grid and can fill its cell. Other cells
        // get a row of their own, where the final stretch takes the spare width unless some widget
        // is meant to expand.
        if (celula.widgets.size() == 1 && celula.expande) {
            g->addWidget(celula.widgets.front(), linha, coluna, 1, celula.colunas);
        } else {
            auto *lado = new QHBoxLayout;
            lado->setSpacing(4);
            for (QWidget *w : celula.widgets)
                lado->addWidget(w);
            if (!celula.expande)
                lado->addStretch();
            g->addLayout(lado, linha, coluna, 1, celula.colunas);
        }
        // A cell at column 1 that spans 3 columns ends at column 3.
        ultimaColuna[g] = std::max(ultimaColuna.value(g), coluna + celula.colunas - 1);
    }
    // The last column in use takes the spare width; without a stretch, Qt would spread it over the
    // other columns too and pull labels away from their fields.
    for (auto it = ultimaColuna.cbegin(); it != ultimaColuna.cend(); ++it)
        it.key()->setColumnStretch(it.value(), 1);
}

// Runs after all controls exist, so a control may be declared before the button that enables it.
// The button is looked up with the dependent control's own copy number, and it must be an Opcao or
// an Escolha for the cast to hold.
void MontagemDoFormulario::ligaHabilitacao() {
    for (const Controle &c : controles_) {
        const DescricaoDoControle &d = descricoes_[c.linha];
        if (!d.habilitadoPor.isEmpty())
            habilitacao_.liga(
                static_cast<QAbstractButton *>(widget(Nome_do_Controle(d.habilitadoPor, c.numero))),
                c.widget);
    }
}

void MontagemDoFormulario::reaplicaHabilitacao(QAbstractButton *habilitador) {
    habilitacao_.aplica(habilitador);
}

// Expects the final name, with any copy number already applied. An unknown name ends the program,
// so callers need not test for null.
QWidget *MontagemDoFormulario::widget(const QString &nome) const {
    QWidget *w = porNome_.value(nome);
    if (!w)
        qFatal("o formulário não tem o controle %s", qPrintable(nome));
    return w;
}

// One shared bit is enough: a mask of 6 finds a description whose rules are 2. A mask of 0 finds
// nothing. The list follows the order of declaration, with the copies of a control side by side.
QList<QWidget *> MontagemDoFormulario::comRegra(unsigned regras) const {
    QList<QWidget *> lista;
    for (const Controle &c : controles_)
        if (descricoes_[c.linha].regras & regras)
            lista.append(c.widget);
    return lista;
}

void MontagemDoFormulario::aplicaConfiguracoesIniciais() {
    for (const Controle &c : controles_) {
        const DescricaoDoControle &d = descricoes_[c.linha];
        // A check box follows its setting both ways. A radio button is acted on just when its
        // setting is true, because Qt ignores unchecking the chosen button of an exclusive group;
        // checking the right one clears the others.
        if (d.marcadoPelasConfiguracoes && (d.tipo == TipoDeControle::Opcao || d.marcadoPelasConfiguracoes()))
            static_cast<QAbstractButton *>(c.widget)->setChecked(d.marcadoPelasConfiguracoes());
    }
}

// Measures and dates are reset whatever their description's reinicio says; Reinicio::Nada protects
// the other types alone. Dates ask dataPadrao_ again, so they get the default of this moment and
// not that of the form's creation.
void MontagemDoFormulario::reinicia(int indiceDasMedidas) {
    for (const Controle &c : controles_) {
        const DescricaoDoControle &d = descricoes_[c.linha];
        if (d.tipo == TipoDeControle::Medida) {
            static_cast<CampoDeMedida *>(c.widget)->Reinicia(indiceDasMedidas);
            continue;
        }
        if (d.tipo == TipoDeControle::Data) {
            static_cast<QDateEdit *>(c.widget)->setDate(dataPadrao_());
            continue;
        }
        if (d.reinicio == Reinicio::Nada || d.tipo == TipoDeControle::Leitura ||
            d.tipo == TipoDeControle::Rotulo)
            continue;
        if (d.tipo == TipoDeControle::Opcao || d.tipo == TipoDeControle::Escolha) {
            // Reinicio::Configuracao calls the description's function without testing it, so a
            // button declared that way must have one.
            const bool marcado = d.reinicio == Reinicio::Configuracao ? d.marcadoPelasConfiguracoes()
                                                                      : bool(d.estado & Marcado);
            // A radio button is reset by checking the one of its group that
            // stands for the reset.
            if (d.tipo == TipoDeControle::Opcao || marcado)
                static_cast<QAbstractButton *>(c.widget)->setChecked(marcado);
        } else if (ehCaixa(d.tipo)) {
            // When neither a reset text nor a setting applies, the box returns to its initial
            // text, worked out anew: without a declared text, that is the first item d.itens gives
            // now.
            Define_Texto(static_cast<QComboBox *>(c.widget),
                         d.reinicio == Reinicio::Texto          ? d.textoDoReinicio.toString()
                         : d.reinicio == Reinicio::Configuracao ? d.textoPelasConfiguracoes()
                                                                : textoInicial(d));
        } else if (ehMemo(d.tipo)) {
            // Memos have no text taken from the settings: anything but Reinicio::Texto brings back
            // the declared text.
            static_cast<QPlainTextEdit *>(c.widget)->setPlainText(
                d.reinicio == Reinicio::Texto ? d.textoDoReinicio.toString() : d.texto.toString());
        }
    }
}

// A box needs both a matching rule bit and a function that supplies the items; descriptions with
// such a function must be of a combo box type.
void MontagemDoFormulario::trocaItensPelasConfiguracoes(unsigned regras) {
    for (const Controle &c : controles_) {
        const DescricaoDoControle &d = descricoes_[c.linha];
        if ((d.regras & regras) && d.itensPelasConfiguracoes)
            Troca_Itens(static_cast<QComboBox *>(c.widget), d.itensPelasConfiguracoes());
    }
}

// Sets the unit and then restarts the measures with the given index, without converting what was
// typed; mudaDeUnidade is the one that passes a conversion factor.
void MontagemDoFormulario::ajustaUnidade(const QString &unidade, int indice) {
    for (const Controle &c : controles_)
        if (descricoes_[c.linha].tipo == TipoDeControle::Medida)
            static_cast<CampoDeMedida *>(c.widget)->Ajusta_Unidade(unidade);
    rotulaUnidade(unidade);
    reiniciaMedidas(indice);
    for (const Controle &c : controles_)
        if (descricoes_[c.linha].tipo == TipoDeControle::Medida)
            static_cast<CampoDeMedida *>(c.widget)->Pinta_de_Vermelho();
}

void MontagemDoFormulario::mudaDeUnidade(const QString &anterior, const QString &unidade) {
    // If the new unit's index is 10 and the old one's is 1, the factor is 10. The caller must name
    // the unit the fields are in now, as it is not looked up here.
    const double fator = Indice_de_Divisao_da_Unidade(unidade) / Indice_de_Divisao_da_Unidade(anterior);
    for (const Controle &c : controles_)
        if (descricoes_[c.linha].tipo == TipoDeControle::Medida)
            static_cast<CampoDeMedida *>(c.widget)->Muda_de_Unidade(unidade, fator);
    rotulaUnidade(unidade);
}

void MontagemDoFormulario::rotulaUnidade(const QString &unidade) {
    // Without a unit the labels keep their present text, rather than being left with a bare suffix
    // such as "²".
    if (unidade.isEmpty())
        return;
    for (const Controle &c : controles_) {
        const DescricaoDoControle &d = descricoes_[c.linha];
        // Rebuilt from the declared text and not from what is shown, so going from cm to mm gives
        // "mm²" and not "mmcm²".
        if (d.tipo == TipoDeControle::Rotulo && (d.estado & DaUnidade))
            static_cast<QLabel *>(c.widget)->setText(unidade + d.texto.toString());
    }
}

void MontagemDoFormulario::reiniciaMedidas(int indice) {
    for (const Controle &c : controles_)
        if (descricoes_[c.linha].tipo == TipoDeControle::Medida)
            static_cast<CampoDeMedida *>(c.widget)->Reinicia(indice);
}

// The kind of value follows the control: a bool for buttons, a date for dates, text for the
// others. The description must be the one the control was built from, since it decides the cast.
ValorDoAchado MontagemDoFormulario::Valor(const Controle &c, const DescricaoDoControle &d) {
    switch (d.tipo) {
    case TipoDeControle::Opcao:
    case TipoDeControle::Escolha:
        return static_cast<const QAbstractButton *>(c.widget)->isChecked();
    case TipoDeControle::Caixa:
    case TipoDeControle::Lista:
    case TipoDeControle::ListaSemTeclado: {
        const QString texto = static_cast<const QComboBox *>(c.widget)->currentText();
        // Trimming affects the value returned; the box goes on showing what was typed.
        return d.estado & Aparado ? Remove_Brancos_das_Pontas(texto) : texto;
    }
    case TipoDeControle::Medida:
        return static_cast<const CampoDeMedida *>(c.widget)->text();
    case TipoDeControle::Data:
        return static_cast<const QDateEdit *>(c.widget)->date();
    case TipoDeControle::Memo:
    case TipoDeControle::Leitura:
        return static_cast<const QPlainTextEdit *>(c.widget)->toPlainText();
    case TipoDeControle::Rotulo:
        break;
    }
    // A label holds no finding, so it yields an empty text.
    return QString();
}
