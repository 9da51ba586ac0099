#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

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
    Escolhas,   // radio buttons, each standing for one text (EscolhaDoCampo)
    Paragrafos, // the paragraph-order list: the names joined by "*", dragged into order
};

// One radio button of an Escolhas row and the text it stands for.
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
};

struct CampoDeConfiguracao {
    QString *variavel;   // the setting
    TipoDeCampo tipo;
    QStringView nome;    // the control's object name (not for Escolhas)
    QStringView texto;   // caption (Caixa), label above the edit in a ComRotulos group, hint above a list
    int grupo;           // its group, by index
    std::span<const EscolhaDoCampo> escolhas = {};
    // Escolhas: the button checked for a stored text no button stands for;
    // empty leaves the buttons as they stand.
    QStringView paraOutroTexto = {};
    QStringView reinicio = {};       // the factory value, when it is not the key's default
    QStringView habilitadoPor = {};  // enabled exactly while that box or button is checked
    QStringView gravadoSe = {};      // copied only while that box is checked (else the setting keeps its text)
    QStringView nota = {};           // drawn dimmed after an edit (what the program adds to its text)
    bool mostrado = true;            // false: only written, from the buttons of another row
};

// A settings form's rows and groups, and where the defaults of its
// settings come from.
struct DeclaracaoDeConfiguracoes {
    std::span<const GrupoDeCampos> grupos;
    std::span<const CampoDeConfiguracao> campos;
    // The default of a setting of the form (from its key table).
    QString (*padrao)(const QString &variavel);
};

// What a stored text makes of an Escolhas row: the name of the button to
// check (its own, or `paraOutroTexto`), or empty to leave them.
QStringView Escolha_do_Texto(const CampoDeConfiguracao &campo, const QString &texto);

// The paragraph names of an order text ("a*b*c"; blanks around a name kept).
QStringList Nomes_dos_Paragrafos(const QString &ordem);
