/*
 * Declares the main window's menu bar as data: row builders make the entries, one list puts them
 * in order, and a lookup finds an entry by its object name. Nothing here creates widgets or checks
 * permissions; each row only carries its caption, name, action and access level for the code that
 * reads the table. When an action runs, it receives the main window and either calls one of its
 * methods or opens a dialog with the window as an argument. The table is built on the first
 * request and shared from then on, so pointers to its rows can be kept.
 */
#include "Janela_Principal/MenuPrincipal.h"

#include "Banco_de_Frases/ui/FormEditorFrases.h"
#include "Configuracoes/ui/FormAssistenteDeConfiguracoesAvancadas.h"
#include "Configuracoes/ui/FormAssistenteDeConfiguracoesZA.h"
#include "Configuracoes/ui/FormConfigAvancadas.h"
#include "Configuracoes/ui/FormConfigGerais.h"
#include "Configuracoes/ui/FormConfigInternet.h"
#include "Configuracoes/ui/FormConfigNovoEditor.h"
#include "Janela_Principal/FormPrincipal.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"
#include "Principal/ui/AjudaDoPrograma.h"
#include "Principal/ui/ComandosDeConfiguracoes.h"
#include "Principal/ui/FormFormularioDeFeedback.h"
#include "Principal/ui/FormRefRapida.h"

// Leaves `acesso` at its default, Livre; a restricted row gets its level from
// somenteAdministradores() chained onto the result. With no action, the row is a plain heading for
// the rows that follow it.
ItemDoMenu Menu(const char16_t *legenda, const char16_t *nome, AcaoDoMenu acao) {
    return {ItemDoMenu::Tipo::Menu, QString::fromUtf16(legenda), QString::fromUtf16(nome), acao};
}

// The action is a plain function pointer, so a lambda passed here must capture nothing; whatever
// it needs has to be reached through its window argument.
ItemDoMenu Comando(const char16_t *legenda, const char16_t *nome, AcaoDoMenu acao) {
    return {ItemDoMenu::Tipo::Comando, QString::fromUtf16(legenda), QString::fromUtf16(nome), acao};
}

// Has neither name nor action, which is why the lookup by name has to pass over these rows.
ItemDoMenu Separador() {
    return {ItemDoMenu::Tipo::Separador, QStringLiteral("-"), QString(), nullptr};
}

namespace {

using A = AcessoDoItem;
using J = TFormPrincipal;

// Position is the only thing that ties a command to its menu: a row belongs to the nearest Menu
// row above it, so moving a row across a Menu row moves it to another menu. Rows under
// "&Configurações" without a level of their own, such as "Configurações Gerais", are Livre and
// depend on the check made when that menu opens. "Testar configurações avançadas" sits under
// "&Ferramentas", outside that check, so it carries its own level. The two exam rows repeat their
// object name as the argument of their action; both strings must stay the same.
std::vector<ItemDoMenu> declaracao() {
    return {
        Menu(u"&Arquivo", u"Arquivo1"),
        Comando(u"&Sair", u"Sair1", [](J &j) { j.close(); }),

        Menu(u"&Configurações", u"MenuConfigUS").somenteAdministradores(A::MenuDeConfiguracoes),
        Comando(u"Assistente de Configurações básicas", u"AssistentedeConfiguraesbsicas1",
                [](J &j) {
                    Abre_Assistente_de_Configuracoes(TFormAssistenteDeConfiguracoesZA::tpInicio, true,
                                                     &j.servicos(), &j);
                }),
        Comando(u"Assistente de Configurações avançadas", u"AssistentedeConfiguraesavanadas1",
                [](J &j) { TFormAssistenteDeConfiguracoesAdvancadas::Executa(&j); })
            .somenteAdministradores(A::ConfiguracoesAvancadas),
        Separador(),
        Comando(u"Configurações Gerais", u"ConfiguraesGerais1",
                [](J &j) { TFormConfigGerais::Executa(&j.servicos(), &j); }),
        Comando(u"Configurações de acesso à Internet", u"ConfiguraesdeacessoIntermet1",
                [](J &j) { Abre_Configuracoes_de_Internet(&j.servicos(), &j); }),
        Comando(u"Configurações do Editor de Laudos", u"ConfiguraesdoEditordeLaudos1",
                [](J &j) {
                    // Needs the editor tab to exist already: the pointer starts null in the window
                    // and is dereferenced here without a check.
                    TFormConfigNovoEditor::Executa(&j.tpEditorDeLaudosWPTools->contexto(), &j.servicos(), &j);
                }),
        Comando(u"Configurações Avançadas (modo manual)", u"ConfiguraesAvanadasmodomanual1",
                [](J &j) { TFormConfigAvancadas::Executa(&j.servicos(), &j); })
            .somenteAdministradores(A::ConfiguracoesAvancadas),
        Separador(),
        Comando(u"Exportar configurações", u"Exportarconfiguraes1",
                [](J &j) { Exportarconfiguraes1Click(&j); }),
        Comando(u"Importar configurações", u"Importarconfiguraes1",
                [](J &j) { Importarconfiguraes1Click(&j); }),
        Comando(u"Resetar configurações", u"Resetarconfiguraes1", [](J &j) { Resetarconfiguraes1Click(&j); }),
        Separador(),
        Comando(u"Ver / Modificar as frases do Solvan", u"VerModificarasfrasesdoSolvan1",
                [](J &j) { Abre_Editor_de_Frases(&j); }),
        Comando(u"Exportar as frases do Solvan", u"Exportarbancodefrases1",
                [](J &j) { Exportarbancodefrases1Click(&j); }),
        Comando(u"Importar as frases do Solvan", u"Importarbancodefrases1",
                [](J &j) { Importarbancodefrases1Click(&j); }),
        Comando(u"Resetar todas as frases", u"Resetarbancodefrases1",
                [](J &j) { Resetarbancodefrases1Click(&j); }),
        Separador(),
        Comando(u"Exportar lista de médicos assinantes", u"Exportarlistademdicosassinantes1",
                [](J &j) { Exportarlistademdicosassinantes1Click(&j); }),
        Comando(u"Importar lista de médicos assinantes", u"Importarlistademdicosassinantes1",
                [](J &j) { Importarlistademdicosassinantes1Click(&j); }),
        Separador(),
        Comando(u"Configurações Mamografia", u"ConfiguraesMamografia1",
                [](J &j) { j.Abre_Configuracoes_de_um_Exame(QStringLiteral("ConfiguraesMamografia1")); }),
        Comando(u"Configurações US de Mamas", u"MenuItem21",
                [](J &j) { j.Abre_Configuracoes_de_um_Exame(QStringLiteral("MenuItem21")); }),
        Separador(),
        Comando(u"Restaurar tamanho original da janela", u"Restaurartamanhooriginaldajanela1",
                [](J &j) { j.Restaurartamanhooriginaldajanela1Click(); }),
        Comando(u"Exibir conteúdo da pasta de backup", u"Exibircontedodapastadebackup1",
                [](J &) { btnAbrirPastaDeBackupClick(); }),

        Menu(u"&Ferramentas", u"Ferramentas1"),
        Comando(u"Enviar uma mensagem", u"Envieumamensagem1", [](J &j) { Envieumamensagem1Click(&j); }),
        Separador(),
        Comando(u"Testar configurações avançadas", u"Testarconfiguraesavanadas1",
                [](J &j) {
                    // Has to be set before the call below, because Executa receives only the
                    // window and no starting page. The "Assistente de Configurações avançadas"
                    // command opens the same form without touching this flag.
                    Iniciar_na_Pagina_de_Diagnostico = true;
                    TFormAssistenteDeConfiguracoesAdvancadas::Executa(&j);
                })
            .somenteAdministradores(A::ConfiguracoesAvancadas),
        Comando(u"&Verificar atualizações", u"Verificaratualizaes1",
                [](J &j) { j.Verificaratualizaes1Click(); })
            .somenteAdministradores(A::FuncaoAdministrativa),
        Separador(),
        Comando(u"&Exportar LOG", u"ExportarLOG1", [](J &j) { ExportarLOG1Click(&j); }),

        Menu(u"&Referências rápidas", u"Refernciasrpidas1", [](J &j) { Refernciasrpidas1Click(&j); }),

        Menu(u"Aj&uda", u"Ajuda1"),
        Comando(u"Aj&uda do Solvan", u"AjudadoSolvan1", [](J &j) { AjudadoSolvan1Click(&j); }),
        Comando(u"&O que há de novo nesta versão?", u"Oquehdenovo1", [](J &j) { Oquehdenovo1Click(&j); }),
        Comando(u"Aprenda a usar em 1 minuto", u"Aprendaausarem1minuto1",
                [](J &j) { Aprendaausarem1minuto1Click(&j); }),
        Comando(u"Guia de início rápido", u"Guiadeinciorpido4", [](J &j) { Guiadeinciorpido4Click(&j); }),
        Separador(),
        Comando(u"&Suporte técnico", u"Suportetcnico1", [](J &) { Suportetcnico1Click(); }),
        Separador(),
        Comando(u"So&bre o Solvan", u"SobreoSolvan1", [](J &j) { j.SobreoSolvan1Click(); }),
    };
}

} // namespace

const std::vector<ItemDoMenu> &Itens_do_MainMenu_Solvan_ZA() {
    // Initialised once, on the first call, and const afterwards: the vector never grows or
    // reallocates, so references and row addresses handed out stay valid until the program's
    // static objects are destroyed.
    static const std::vector<ItemDoMenu> itens = declaracao();
    return itens;
}

// Compares the whole name, case included, and goes by the object name rather than the caption:
// "MenuItem21" finds the "Configurações US de Mamas" row, while "menuitem21" finds nothing.
const ItemDoMenu *Item_do_Menu(const QString &nome) {
    // Iterates by reference because the address of the row is returned; a copy would leave the
    // caller with a dangling pointer.
    for (const ItemDoMenu &item : Itens_do_MainMenu_Solvan_ZA())
        if (item.tipo != ItemDoMenu::Tipo::Separador && item.nome == nome)
            return &item;
    return nullptr;
}
