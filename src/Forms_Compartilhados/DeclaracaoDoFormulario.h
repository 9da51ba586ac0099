#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <variant>

// An exam findings form as data: one row per control, in the order the form
// lays them out, naming everything the form does with it: the kind of
// control and its object name, its caption or start text, the field of the
// findings struct it fills, where it stands, its start state, the box that
// enables it and what the reset puts back. The form (FormularioDeclarado.h)
// makes the controls from the rows, reads the findings struct from them
// (coletaAchados), gives them their start state and resets them; the rows'
// order is also the reset's. The declaration holds no widget: tests read a
// findings struct from text through it (Le_Achados).
//
// Adding a finding: its field in the findings struct, and its row here.

// The kind of a control, and what it gives the findings.
enum class TipoDeControle {
    Opcao,           // check box: checked (bool)
    Escolha,         // radio button: checked (bool); those of one container exclude each other
    Caixa,           // combo box the physician may type into: its text as typed
    Lista,           // combo box limited to its items: its text
    ListaSemTeclado, // as Lista, picked with the mouse only (keys do nothing)
    Medida,          // measure field (CampoDeMedida): its text, in the forms' unit
    Data,            // date field: its date
    Memo,            // multi-line text: its text
    Leitura,         // multi-line text the physician cannot edit (the form fills it)
    Rotulo,          // label: gives nothing
};

// A value of the findings struct, as a control gives it.
using ValorDoAchado = std::variant<bool, QString, QDate>;

// Where a control's value goes in the findings struct A: a member of A, or
// a member of the lesion `numero` (1 to N) of an array of lesions of A.
template <typename A> struct Campo {
    void (*grava)(A &achados, int numero, const ValorDoAchado &valor) = nullptr;
    // The alternative of ValorDoAchado it takes; none for no field. Whether
    // there is a field is read from here, not from `grava`: the build-time
    // check of the rows must stay a constant expression, and a comparison of
    // a function pointer is none when UBSan checks pointers for null.
    std::size_t tipo = std::variant_npos;
    constexpr explicit operator bool() const { return tipo != std::variant_npos; }
};

namespace DetalheDaDeclaracao {
template <typename> struct Membro;
template <typename C, typename T> struct Membro<T C::*> {
    using Classe = C;
    using Valor = T;
};
template <typename T> constexpr std::size_t tipoDoValor() {
    if constexpr (std::is_same_v<T, bool>)
        return 0;
    else if constexpr (std::is_same_v<T, QString>)
        return 1;
    else {
        static_assert(std::is_same_v<T, QDate>, "um campo dos achados é bool, QString ou QDate");
        return 2;
    }
}
} // namespace DetalheDaDeclaracao

// The member `Membro` of the findings struct.
template <auto Membro> constexpr auto Campo_de() {
    using M = DetalheDaDeclaracao::Membro<decltype(Membro)>;
    using A = typename M::Classe;
    using T = typename M::Valor;
    return Campo<A>{[](A &a, int, const ValorDoAchado &v) { a.*Membro = std::get<T>(v); },
                    DetalheDaDeclaracao::tipoDoValor<T>()};
}

// The member `Membro` of each lesion of the array `Lesoes`.
template <auto Lesoes, auto Membro> constexpr auto Campo_de() {
    using A = typename DetalheDaDeclaracao::Membro<decltype(Lesoes)>::Classe;
    using T = typename DetalheDaDeclaracao::Membro<decltype(Membro)>::Valor;
    return Campo<A>{
        [](A &a, int numero, const ValorDoAchado &v) { (a.*Lesoes)[numero - 1].*Membro = std::get<T>(v); },
        DetalheDaDeclaracao::tipoDoValor<T>()};
}

// A list of items of a combo box.
using ItensDoControle = const QStringList &(*)();

// Start state of a control, as designed (before any handler runs).
enum EstadoInicial : unsigned {
    Marcado = 1,    // a check box or radio button starts checked
    Desligado = 2,  // starts disabled
    Negrito = 4,    // its caption in bold
    DaUnidade = 8,  // a label showing the measures' unit followed by its text
    Aparado = 16,   // the findings take its text without blanks at its ends
    Expansivel = 32 // takes the width its cell offers
};

// What the reset does with a control. Measure fields and dates always go
// back to their defaults; labels and read-only memos are left alone.
enum class Reinicio {
    Inicio,       // (every row unless it says otherwise) its start state:
                  // the start check of a box (a radio button only when it
                  // starts checked), the start text of a combo box or memo
    Nada,         // left as it is (a cascade may still change it)
    Texto,        // `textoDoReinicio` (combo box or memo)
    Configuracao, // a box checked by the settings (`marcadoPelasConfiguracoes`,
                  // also applied as the form is made), a combo box's text by
                  // `textoPelasConfiguracoes`
};

// A container of controls: a collapsible panel of one of the form's two
// columns, a group box, or an indented block, each laying its contents out
// in a grid (row, column). `vezes` > 1 repeats it for the lesions of an
// array: "%1" in its title and name, and in the names of the controls it
// holds, stands for the lesion's number, and the copies stand one below the
// other from `lugar.linha` on.
enum class TipoDeRecipiente {
    PainelDaEsquerda,
    PainelDaDireita,
    Grupo,      // a group box (with or without a title)
    Recuo,      // an indented block under the option it belongs to
    Comparacao, // the content of the floating comparison panel
};

struct Lugar {
    int recipiente = -1; // its index in the form's containers
    int linha = 0;
    int coluna = 0;
    int colunas = 1; // columns it spans
};

struct Recipiente {
    TipoDeRecipiente tipo;
    QStringView titulo;
    QStringView nome; // object name (may be empty for a block)
    Lugar lugar = {}; // in its container (panels and the comparison stand alone)
    int vezes = 1;
};

// What a row says of its control, the findings struct apart.
struct DescricaoDoControle {
    TipoDeControle tipo;
    QStringView nome;  // object name; "Label6|Label1" names the copies of a repeated lesion one by one
    QStringView texto; // caption, label, a combo box's start text (empty: its first item), a memo's text
    Lugar lugar = {};
    unsigned estado = 0;
    QStringView habilitadoPor = {}; // enabled exactly while that box is enabled and checked
    Reinicio reinicio = Reinicio::Inicio;
    QStringView textoDoReinicio = {};
    bool (*marcadoPelasConfiguracoes)() = nullptr;
    QString (*textoPelasConfiguracoes)() = nullptr;
    ItensDoControle itens = nullptr;
    ItensDoControle itensPelasConfiguracoes = nullptr; // the list the settings give it, once applied
    double base = 0;                                   // a measure field's default, in centimetres
    unsigned regras = 0;                               // marks the form's own rules look for
    QStringView dica = {};                             // tooltip
    int linhas = 0;                                    // a memo's height in lines
};

template <typename A> struct ControleDeclarado {
    DescricaoDoControle descricao;
    Campo<A> campo = {};      // the finding it gives
    Campo<A> visivel = {};    // whether it is shown, where the report asks
    Campo<A> habilitado = {}; // whether it is enabled, where the report asks

    // The modifiers, chained after the kind's constructor below.
    constexpr ControleDeclarado em(int recipiente, int linha, int coluna = 0, int colunas = 1) const {
        return muda([&](DescricaoDoControle &d) { d.lugar = {recipiente, linha, coluna, colunas}; });
    }
    constexpr ControleDeclarado comEstado(unsigned estado) const {
        return muda([&](DescricaoDoControle &d) { d.estado |= estado; });
    }
    constexpr ControleDeclarado por(QStringView caixa) const {
        return muda([&](DescricaoDoControle &d) { d.habilitadoPor = caixa; });
    }
    constexpr ControleDeclarado reinicia(QStringView texto) const {
        return muda([&](DescricaoDoControle &d) {
            d.reinicio = Reinicio::Texto;
            d.textoDoReinicio = texto;
        });
    }
    constexpr ControleDeclarado reinicia(bool (*marcado)()) const {
        return muda([&](DescricaoDoControle &d) {
            d.reinicio = Reinicio::Configuracao;
            d.marcadoPelasConfiguracoes = marcado;
        });
    }
    constexpr ControleDeclarado reinicia(QString (*texto)()) const {
        return muda([&](DescricaoDoControle &d) {
            d.reinicio = Reinicio::Configuracao;
            d.textoPelasConfiguracoes = texto;
        });
    }
    constexpr ControleDeclarado itensPor(ItensDoControle itens) const {
        return muda([&](DescricaoDoControle &d) { d.itensPelasConfiguracoes = itens; });
    }
    constexpr ControleDeclarado regra(unsigned marcas) const {
        return muda([&](DescricaoDoControle &d) { d.regras |= marcas; });
    }
    constexpr ControleDeclarado comDica(QStringView dica) const {
        return muda([&](DescricaoDoControle &d) { d.dica = dica; });
    }
    constexpr ControleDeclarado visivelEm(Campo<A> campoDaVisibilidade) const {
        ControleDeclarado c = *this;
        c.visivel = campoDaVisibilidade;
        return c;
    }
    constexpr ControleDeclarado habilitadoEm(Campo<A> campoDaHabilitacao) const {
        ControleDeclarado c = *this;
        c.habilitado = campoDaHabilitacao;
        return c;
    }

private:
    template <typename F> constexpr ControleDeclarado muda(F f) const {
        ControleDeclarado c = *this;
        f(c.descricao);
        return c;
    }
};

// The rows' constructors, one per kind; a value-giving kind checks at build
// time that its field has the type it gives.
namespace DetalheDaDeclaracao {
template <typename A> constexpr Campo<A> confere(Campo<A> campo, std::size_t tipo) {
    if (campo && campo.tipo != tipo)
        throw std::logic_error("o campo dos achados não tem o tipo do controle");
    return campo;
}
} // namespace DetalheDaDeclaracao

template <typename A>
constexpr ControleDeclarado<A> Opcao(QStringView nome, QStringView texto, Campo<A> campo) {
    return {{TipoDeControle::Opcao, nome, texto}, DetalheDaDeclaracao::confere(campo, 0)};
}
template <typename A>
constexpr ControleDeclarado<A> Escolha(QStringView nome, QStringView texto, Campo<A> campo) {
    return {{TipoDeControle::Escolha, nome, texto}, DetalheDaDeclaracao::confere(campo, 0)};
}
// A combo box of `tipo` (Caixa, Lista or ListaSemTeclado) starting with
// `texto` (an empty one: the first item).
template <typename A>
constexpr ControleDeclarado<A> Combo(TipoDeControle tipo, QStringView nome, ItensDoControle itens,
                                     QStringView texto, Campo<A> campo) {
    ControleDeclarado<A> c{{tipo, nome, texto}, DetalheDaDeclaracao::confere(campo, 1)};
    c.descricao.itens = itens;
    return c;
}
template <typename A>
constexpr ControleDeclarado<A> Caixa(QStringView nome, ItensDoControle itens, QStringView texto,
                                     Campo<A> campo) {
    return Combo(TipoDeControle::Caixa, nome, itens, texto, campo);
}
template <typename A>
constexpr ControleDeclarado<A> Lista(QStringView nome, ItensDoControle itens, QStringView texto,
                                     Campo<A> campo) {
    return Combo(TipoDeControle::Lista, nome, itens, texto, campo);
}
template <typename A>
constexpr ControleDeclarado<A> ListaSemTeclado(QStringView nome, ItensDoControle itens, QStringView texto,
                                               Campo<A> campo) {
    return Combo(TipoDeControle::ListaSemTeclado, nome, itens, texto, campo);
}
template <typename A> constexpr ControleDeclarado<A> Medida(QStringView nome, double base, Campo<A> campo) {
    ControleDeclarado<A> c{{TipoDeControle::Medida, nome, {}}, DetalheDaDeclaracao::confere(campo, 1)};
    c.descricao.base = base;
    return c;
}
template <typename A> constexpr ControleDeclarado<A> Data(QStringView nome, Campo<A> campo) {
    return {{TipoDeControle::Data, nome, {}}, DetalheDaDeclaracao::confere(campo, 2)};
}
// A memo `linhas` lines high; Leitura for one the form fills.
template <typename A>
constexpr ControleDeclarado<A> Memo(TipoDeControle tipo, QStringView nome, int linhas, QStringView texto,
                                    Campo<A> campo) {
    ControleDeclarado<A> c{{tipo, nome, texto}, DetalheDaDeclaracao::confere(campo, 1)};
    c.descricao.linhas = linhas;
    return c;
}
// A label; `nome` only where the form changes it.
template <typename A> constexpr ControleDeclarado<A> Rotulo(QStringView texto, QStringView nome = {}) {
    return {{TipoDeControle::Rotulo, nome, texto}};
}

// A whole form: its containers, its controls and how many copies a
// repeated container has.
template <typename A> struct DeclaracaoDoFormulario {
    std::span<const Recipiente> recipientes;
    std::span<const ControleDeclarado<A>> controles;
};

// The object name of a control in copy `numero` of its container (1 for a
// control that is not repeated).
QString Nome_do_Controle(QStringView nome, int numero);
// How many copies the container `recipiente` (and so its controls) has,
// counting the containers it stands in.
int Copias_do_Recipiente(std::span<const Recipiente> recipientes, int recipiente);

// Reads "name=value" lines (object names of the form's controls; "true" or
// "false" for a box, "yyyy-mm-dd" for a date, any text for the rest, taken to
// the letter up to the line's end) into `achados`, over what it holds; blank
// lines and lines starting with "#" are left out. A line that names no control, or gives a
// value the control cannot hold, throws std::invalid_argument with the line.
void Le_Achados_de_Texto(QStringView texto,
                         const QHash<QString, std::function<void(const QString &)>> &campos);

template <typename A>
void Le_Achados(const DeclaracaoDoFormulario<A> &declaracao, QStringView texto, A &achados) {
    QHash<QString, std::function<void(const QString &)>> campos;
    for (const ControleDeclarado<A> &c : declaracao.controles) {
        if (!c.campo)
            continue;
        const int copias = Copias_do_Recipiente(declaracao.recipientes, c.descricao.lugar.recipiente);
        for (int numero = 1; numero <= copias; ++numero)
            campos.insert(Nome_do_Controle(c.descricao.nome, numero),
                          [&achados, campo = c.campo, numero](const QString &v) {
                              if (campo.tipo == 0) {
                                  if (v != QLatin1String("true") && v != QLatin1String("false"))
                                      throw std::invalid_argument("um valor \"true\" ou \"false\"");
                                  campo.grava(achados, numero, v == QLatin1String("true"));
                              } else if (campo.tipo == 2) {
                                  const QDate data = QDate::fromString(v, Qt::ISODate);
                                  if (!data.isValid())
                                      throw std::invalid_argument("uma data aaaa-mm-dd");
                                  campo.grava(achados, numero, data);
                              } else {
                                  campo.grava(achados, numero, v);
                              }
                          });
    }
    Le_Achados_de_Texto(texto, campos);
}
