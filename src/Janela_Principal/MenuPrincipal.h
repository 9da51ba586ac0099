#pragma once

#include <QString>

#include <vector>

class QMenuBar;
class TFormPrincipal;

// The main window's menu bar as a table: one row per menu, command or
// separator, in the order shown. A command's action gets the main window;
// a command whose action is still empty (its form is not built yet) is left
// out of the menu bar, so no item does nothing when clicked.

using AcaoDoMenu = void (*)(TFormPrincipal &janela);

// Who may run a command. The checks are made before the action runs; a
// refused user gets an information message and nothing changes.
enum class AcessoDoItem {
    Livre,
    // The settings menu: checked each time the menu is opened
    // (TFormPrincipal::MenuConfigUSClick).
    MenuDeConfiguracoes,
    // Administrators only: "As configurações avançadas só podem ser
    // acessadas por usuários ...".
    ConfiguracoesAvancadas,
    // Administrators only: "Esta função só pode ser acessada por usuários
    // ...".
    FuncaoAdministrativa,
};

struct ItemDoMenu {
    enum class Tipo { Menu, Comando, Separador };
    Tipo tipo = Tipo::Comando;
    QString legenda;
    QString nome; // object name of the menu or of its command
    AcaoDoMenu acao = nullptr;
    AcessoDoItem acesso = AcessoDoItem::Livre;

    // A command row runs its action; a menu row with an action is a command
    // on the menu bar itself (no items under it).
    ItemDoMenu &somenteAdministradores(AcessoDoItem nivel) {
        acesso = nivel;
        return *this;
    }
};

ItemDoMenu Menu(const char16_t *legenda, const char16_t *nome, AcaoDoMenu acao = nullptr);
ItemDoMenu Comando(const char16_t *legenda, const char16_t *nome, AcaoDoMenu acao);
ItemDoMenu Separador();

// The menu bar of this edition ("solvan_za").
const std::vector<ItemDoMenu> &Itens_do_MainMenu_Solvan_ZA();

// The row named `nome` (a menu or a command), or null.
const ItemDoMenu *Item_do_Menu(const QString &nome);
