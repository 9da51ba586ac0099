#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <span>

// A settings form as data: one row per setting, naming the control that
// shows it, how the stored text maps to that control, where it stands and
// what the form's reset puts there. The setting itself is its process-wide
// variable: its key, file, section and default are those of its key table
// (TabelaDeConfiguracoes.h, or an exam's section). The form
// (Principal/ui/FormDeConfiguracoes.h) makes the controls, shows the
// settings in them when it opens (rows in order), copies them back on a save
// and writes the keys, and puts the factory values in them on a reset (rows
// in order).
//
// Adding a setting to a form: its key in its key table, and its row here.

// How a setting's stored text maps to its control.
enum class TipoDeCampo {
    Caixa,      // a check box: checked exactly when the text is "true"; gives "true" or "false"
    Edicao,     // a line edit: the text as it stands
    Par,        // two radio buttons for a switch: the one for "true" stands while the setting is on
                // (by its key's sense), the other one otherwise
    Escolhas,   // radio buttons, each standing for one text (EscolhaDoCampo)
    Paragrafos, // the paragraph-order list: the names joined by "*", dragged into order
    Lista,      // a drop-down list, each item standing for one text (EscolhaDoCampo: texto is the
                // item's caption); a text no item stands for shows the item of `senao` (none: the
                // list stays as it stands) and an item the list does not hold gives `senao`
};

// One radio button of a Par or Escolhas row and the text it stands for.
struct EscolhaDoCampo {
    QStringView nome;  // object name
    QStringView texto; // caption
    QStringView valor; // the stored text
};

// Where the groups of a settings form stand: in one of the two columns, or
// across both below them.
enum class ColunaDoGrupo { Esquerda, Direita, Inteira };
// How a group lays its rows out.
enum class DisposicaoDoGrupo {
    Coluna,     // one under the other
    Linha,      // side by side
    ComRotulos, // each edit under its row's text
};

struct GrupoDeCampos {
    QStringView titulo; // may be empty
    QStringView nome;   // object name (may be empty)
    ColunaDoGrupo coluna;
    DisposicaoDoGrupo disposicao = DisposicaoDoGrupo::Coluna;
    QStringView texto = {}; // a text that opens the group, above its rows (may be empty)
};

struct CampoDeConfiguracao {
    QString *variavel; // the setting
    TipoDeCampo tipo;
    int grupo;         // its group, by index
    QStringView nome;  // the control's object name (Caixa, Edicao, Paragrafos)
    QStringView texto; // caption (Caixa), label above an edit in a ComRotulos group, hint above a list
    std::array<EscolhaDoCampo, 2> par = {};        // Par: the two buttons, in the order they stand
    std::span<const EscolhaDoCampo> escolhas = {}; // Escolhas: the buttons; Lista: the items; in order
    QStringView reinicio = {};                     // the factory value, when it is not the key's default
    QStringView habilitadoPor = {};                // enabled exactly while that box or button is checked
    QStringView gravadoSe = {};    // copied only while that box is checked (else the setting keeps its text)
    QStringView nota = {};         // drawn dimmed after an edit (what the program adds to its text)
    bool mostrado = true;          // false: only written, from the buttons of another row
    QStringView dica = {};         // the control's hint (each button's, for buttons)
    QStringView senao = {};        // Lista: the text for anything the items do not stand for
    bool editavel = false;         // Lista: the user may type a text of his own
    QStringView botao = {};        // Edicao: a push button of that object name after the edit
    QStringView textoDoBotao = {}; // its caption

    // The radio buttons of a Par or Escolhas row (the items of a Lista).
    constexpr std::span<const EscolhaDoCampo> botoes() const {
        return tipo == TipoDeCampo::Par ? std::span<const EscolhaDoCampo>(par) : escolhas;
    }

    // The modifiers, chained after the kind's constructor below.
    constexpr CampoDeConfiguracao reinicia(QStringView valor) const {
        return com(&CampoDeConfiguracao::reinicio, valor);
    }
    constexpr CampoDeConfiguracao por(QStringView habilitador) const {
        return com(&CampoDeConfiguracao::habilitadoPor, habilitador);
    }
    constexpr CampoDeConfiguracao somenteSe(QStringView caixa) const {
        return com(&CampoDeConfiguracao::gravadoSe, caixa);
    }
    constexpr CampoDeConfiguracao comNota(QStringView texto) const {
        return com(&CampoDeConfiguracao::nota, texto);
    }
    // A push button after the edit (a folder picker, say), enabled with it;
    // the form binds its click by the button's name. Its clicks are no edit.
    constexpr CampoDeConfiguracao comBotao(QStringView nome, QStringView texto) const {
        CampoDeConfiguracao c = com(&CampoDeConfiguracao::botao, nome);
        c.textoDoBotao = texto;
        return c;
    }
    // Written at a save from buttons another row shows.
    constexpr CampoDeConfiguracao somenteGravado() const {
        return com(&CampoDeConfiguracao::mostrado, false);
    }
    constexpr CampoDeConfiguracao comDica(QStringView texto) const {
        return com(&CampoDeConfiguracao::dica, texto);
    }
    constexpr CampoDeConfiguracao senaoGrava(QStringView valor) const {
        return com(&CampoDeConfiguracao::senao, valor);
    }
    constexpr CampoDeConfiguracao comTextoLivre() const { return com(&CampoDeConfiguracao::editavel, true); }

private:
    template <typename T> constexpr CampoDeConfiguracao com(T CampoDeConfiguracao::*membro, T valor) const {
        CampoDeConfiguracao c = *this;
        c.*membro = valor;
        return c;
    }
};

// The rows' constructors, one per kind.
constexpr CampoDeConfiguracao Caixa(QString *variavel, int grupo, QStringView nome, QStringView texto) {
    return {variavel, TipoDeCampo::Caixa, grupo, nome, texto};
}
constexpr CampoDeConfiguracao Edicao(QString *variavel, int grupo, QStringView nome,
                                     QStringView rotulo = {}) {
    return {variavel, TipoDeCampo::Edicao, grupo, nome, rotulo};
}
// Each button's text is "true" or "false".
constexpr CampoDeConfiguracao Par(QString *variavel, int grupo, const std::array<EscolhaDoCampo, 2> &botoes) {
    return {variavel, TipoDeCampo::Par, grupo, {}, {}, botoes};
}
constexpr CampoDeConfiguracao Par(QString *variavel, int grupo, EscolhaDoCampo primeira,
                                  EscolhaDoCampo segunda) {
    return Par(variavel, grupo, {primeira, segunda});
}
// Buttons for a stored text none of them stands for leave the buttons as
// they stand.
constexpr CampoDeConfiguracao Escolhas(QString *variavel, int grupo,
                                       std::span<const EscolhaDoCampo> escolhas) {
    return {variavel, TipoDeCampo::Escolhas, grupo, {}, {}, {}, escolhas};
}
constexpr CampoDeConfiguracao Paragrafos(QString *variavel, int grupo, QStringView nome,
                                         QStringView dica = {}) {
    return {variavel, TipoDeCampo::Paragrafos, grupo, nome, dica};
}

// `rotulo` stands before the list.
constexpr CampoDeConfiguracao Lista(QString *variavel, int grupo, QStringView nome,
                                    std::span<const EscolhaDoCampo> itens, QStringView rotulo = {}) {
    return {variavel, TipoDeCampo::Lista, grupo, nome, rotulo, {}, itens};
}

// A settings form's rows and groups, and where the defaults of its
// settings come from.
struct DeclaracaoDeConfiguracoes {
    std::span<const GrupoDeCampos> grupos;
    std::span<const CampoDeConfiguracao> campos;
    // The default of a setting of the form, and whether a text turns it on
    // (by the sense of its key, from its key table). Left out, the main key
    // table (TabelaDeConfiguracoes.h) answers.
    QString (*padrao)(const QString &variavel) = nullptr;
    bool (*ligada)(const QString &variavel, const QString &texto) = nullptr;
};

// What a stored text makes of a Par or Escolhas row: the name of the button
// to check, or empty to leave them (of a Lista: the caption of the item to
// show). `ligada` tells a Par whether the text turns the setting on.
QStringView Escolha_do_Texto(const CampoDeConfiguracao &campo, const QString &texto, bool ligada);

// The paragraph names of an order text ("a*b*c"; blanks around a name kept).
// The text a Lista row stores for what its list shows.
QString Valor_da_Lista(const CampoDeConfiguracao &campo, const QString &mostrado);

QStringList Nomes_dos_Paragrafos(const QString &ordem);
