/*
 * Declares the advanced settings as tables of groups and fields, from which the base form makes
 * the controls, and adds the rules a table cannot express. The constructor finds the controls by
 * object name, completes one caption with the authorised user's name and connects the clicks.
 * Until a save, the choices live in the controls: the handlers here only check, uncheck or fill
 * them. A save is first judged by confereAntesDeGravar, which may refuse it or switch one box on,
 * then written by gravaConfiguracoes, and aposGravar notifies the main window.
 */
#include "Configuracoes/ui/FormConfigAvancadas.h"

#include "Configuracoes/ConfiguracoesAvancadas.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Principal/AcessoAsConfiguracoes.h"
#include "Principal/Configuracoes.h"
#include "Principal/ui/DialogosDeArquivo.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Positions in Grupos, by which each field names its group: Pastas is 1, the second entry.
// Reordering one list without the other would put fields under the wrong heading.
enum : int { Atualizacoes, Pastas, Acesso };

// The object name in each entry identifies the group box. Only the folders group carries an
// explanatory text and asks for the layout with labels.
constexpr GrupoDeCampos Grupos[] = {
    {u"Atualizações automáticas", u"gbAtualizacoesAutomaticas", ColunaDoGrupo::Inteira},
    {u"Pastas e endereços na rede local", u"gbEnderecosDasPastas", ColunaDoGrupo::Inteira,
     DisposicaoDoGrupo::ComRotulos,
     u"Informe abaixo de onde o Solvan deve obter as atualizações do programa (uma pasta compartilhada da "
     u"rede local ou o endereço http:// ou https:// de um servidor) e as configurações centralizadas (uma "
     u"pasta compartilhada). Use o caminho completo da pasta compartilhada, como ela está montada neste "
     u"computador."},
    {u"Acesso às configurações", u"gbAcessoAsConfiguracoes", ColunaDoGrupo::Inteira},
};

// In the order the form shows them; the save writes the keys in its own
// order (Grava_Configuracoes_Avancadas).
constexpr CampoDeConfiguracao Campos[] = {
    Caixa(&AtivarAtualizacoesAutomaticas_do_Aplicativo, Atualizacoes,
          u"chbAtivarAtualizacoesAutomaticas_do_Aplicativo", u"Ativar atualizações automáticas do Solvan ")
        .comDica(u"Busca, baixa e instala automaticamente versões novas do Solvan.\n"
                 u"Essa opção deverá funcionar mesmo se o usuário logado não possuir privilégios de "
                 u"administrador."),
    Caixa(&AtualizacaoAutomaticas_de_Configuracoes, Atualizacoes,
          u"chbAtivarAtualizacoesAutomaticas_de_Configuracoes",
          u"Ativar atualizações automáticas de configurações ")
        .comDica(
            u"Obtém automaticamente configurações, frases e lista de médicos de um servidor remoto durante a "
            u"inicialização do aplicativo."),
    Edicao(&ServidorAtualizacoes, Pastas, u"edtServidorAtualizacoes",
           u"Pasta ou endereço de atualizações  (opcional; default = em branco)")
        .comBotao(u"btnDefinirServidorAtualizacoes", u"Selecionar caminho da rede")
        .comDica(u"Exemplos: /mnt/servidor/solvan/atualizacoes ou http://servidor.local/solvan/\n"
                 u"Pasta ou endereço que contém o instalador, o arquivo de validação e o arquivo de versão "
                 u"do Solvan. Em branco, as atualizações são obtidas do servidor da Norv na Internet."),
    Edicao(&ServidorConfiguracoes, Pastas, u"edtServidorConfiguracoes", u"Pasta de configurações ")
        .comBotao(u"btnDefinirServidorConfiguracoes", u"Selecionar caminho da rede")
        .comDica(u"Exemplo: /mnt/servidor/solvan/configuracoes\n"
                 u"Pasta de onde as configurações, as frases e a lista de médicos são copiadas a cada "
                 u"inicialização, enquanto as atualizações automáticas de configurações estiverem ativadas."),
    Caixa(&RestringirConfiguracoesAosAdminstradores, Acesso, u"chbRestringirConfiguracoesAosAdminstradores",
          u"Somente administradores Linux podem acessar configurações")
        .comDica(u"Somente usuários do Linux que possuam privilégios de administrador poderão acessar as "
                 u"configurações."),
    // Its caption and hint name the authorised user (set when the form is made).
    Caixa(&RestringirConfiguracoesAoUsuarioSolvan, Acesso, u"chbRestringirConfiguracoesAoUsuarioSolvan", {}),
};

// Settings variables hold text, so a switch is compared with this word rather than with a bool.
const QString Sim = QStringLiteral("true");

} // namespace

// Any answer other than mrYes counts as a refusal, so the restriction needs an explicit "Sim".
bool Confirma_Restricao_ao_Usuario_Autorizado() {
    return Exibir_Mensagem_Popup_mbYesNo(Pergunta_da_Restricao_ao_Usuario(Usuario_Windows_Autorizado),
                                         QStringLiteral("Confirmação"), BotaoPadrao::Nao) == mrYes;
}

void Escolhe_Pasta_Compartilhada(QLineEdit *edicao, const QString &titulo) {
    const QString pasta = Escolhe_Pasta(titulo, edicao->text());
    // An empty result means that no folder was chosen; writing it would wipe a path already typed
    // in the edit.
    if (!pasta.isEmpty())
        edicao->setText(pasta);
}

// The base constructor makes the controls from the tables before the members are initialised,
// which is why the initialisers can already look them up. The names given here must match those in
// Campos exactly.
TFormConfigAvancadas::TFormConfigAvancadas(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal)
    : TFormDeConfiguracoes(
          {Grupos, Campos},
          {QStringLiteral("FormConfigAvancadas"), QStringLiteral("Solvan - Configurações Avançadas"),
           QStringLiteral("Configurações Avançadas"), QStringLiteral("btResetarConfiguracoesAvancadas"),
           QStringLiteral("btGravarConfiguracoesAvancadas")},
          servicos, janelaPrincipal),
      chbAtivarAtualizacoesAutomaticas_de_Configuracoes(
          controle<QCheckBox>(QStringLiteral("chbAtivarAtualizacoesAutomaticas_de_Configuracoes"))),
      chbRestringirConfiguracoesAosAdminstradores(
          controle<QCheckBox>(QStringLiteral("chbRestringirConfiguracoesAosAdminstradores"))),
      chbRestringirConfiguracoesAoUsuarioSolvan(
          controle<QCheckBox>(QStringLiteral("chbRestringirConfiguracoesAoUsuarioSolvan"))),
      edtServidorAtualizacoes(controle<QLineEdit>(QStringLiteral("edtServidorAtualizacoes"))),
      edtServidorConfiguracoes(controle<QLineEdit>(QStringLiteral("edtServidorConfiguracoes"))) {
    // The table is constexpr and cannot hold a name known only at run time, so this box is
    // declared there with an empty caption and gets its caption and hint here.
    chbRestringirConfiguracoesAoUsuarioSolvan->setText(QStringLiteral("Somente um administrador Linux com o "
                                                                      "username ") +
                                                       Usuario_Windows_Autorizado +
                                                       QStringLiteral(" poderá ter acesso às configurações"));
    chbRestringirConfiguracoesAoUsuarioSolvan->setToolTip(
        QStringLiteral(
            "Somente um usuário Linux que possua privilégios de administrador e tenha o username ") +
        Usuario_Windows_Autorizado + QStringLiteral(" poderá acessar as configurações."));

    Ao_Clicar(chbRestringirConfiguracoesAosAdminstradores,
              [this] { chbRestringirConfiguracoesAosAdminstradoresClick(); });
    // Tied to the user's own clicks because its handler may open a question; code that unchecks
    // the box, as the other restriction's handler does, has nothing to confirm.
    Ao_Clicar_pelo_Usuario(chbRestringirConfiguracoesAoUsuarioSolvan,
                           [this] { chbRestringirConfiguracoesAoUsuarioSolvanClick(); });
    // The button comes from comBotao in the field's declaration and is found by the name given
    // there.
    Ao_Clicar(controle<QPushButton>(QStringLiteral("btnDefinirServidorAtualizacoes")), [this] {
        Escolhe_Pasta_Compartilhada(edtServidorAtualizacoes,
                                    QStringLiteral("Selecione o caminho do servidor de atualizações"));
    });
    Ao_Clicar(controle<QPushButton>(QStringLiteral("btnDefinirServidorConfiguracoes")), [this] {
        Escolhe_Pasta_Compartilhada(edtServidorConfiguracoes,
                                    QStringLiteral("Selecione o caminho do servidor de configurações"));
    });
    resize(875, 486);
}

TFormConfigAvancadas::~TFormConfigAvancadas() = default;

int TFormConfigAvancadas::Executa(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal) {
    // The form lives on the stack: it is destroyed on return, after Executa_Modal has given its
    // result.
    TFormConfigAvancadas formulario(servicos, janelaPrincipal);
    return Executa_Modal(formulario);
}

void TFormConfigAvancadas::chbRestringirConfiguracoesAosAdminstradoresClick() {
    // Checking this box clears the other without a question. Unchecking it leaves the other alone,
    // so both restrictions may be off, but a click never leaves both on.
    if (chbRestringirConfiguracoesAosAdminstradores->isChecked())
        chbRestringirConfiguracoesAoUsuarioSolvan->setChecked(false);
}

// The user's click has just checked or unchecked the box: checking it takes
// effect only once confirmed.
void TFormConfigAvancadas::chbRestringirConfiguracoesAoUsuarioSolvanClick() {
    // Switching the restriction off needs no confirmation; only a box that has just been checked
    // goes on to the question.
    if (!chbRestringirConfiguracoesAoUsuarioSolvan->isChecked())
        return;
    // Example: with the administrators' box checked, the user checks this one. "Sim" clears the
    // administrators' box; "Não" unchecks this one and leaves the administrators' box checked as
    // it was.
    if (Confirma_Restricao_ao_Usuario_Autorizado())
        chbRestringirConfiguracoesAosAdminstradores->setChecked(false);
    else
        chbRestringirConfiguracoesAoUsuarioSolvan->setChecked(false);
}

bool TFormConfigAvancadas::confereAntesDeGravar() {
    // Judges what is on the screen, not what was last saved; only the licence server switch, which
    // has no control here, comes from its variable. The settings folder goes before the updates
    // folder, the reverse of their order on the form, and both are plain strings, so the compiler
    // would not notice a swap.
    const QString erro = Erro_nas_Configuracoes_Avancadas(
        chbAtivarAtualizacoesAutomaticas_de_Configuracoes->isChecked(), UsarSolvanLicenseServer == Sim,
        edtServidorConfiguracoes->text(), edtServidorAtualizacoes->text());
    // An empty text means there is no objection. Otherwise the user sees the reason and false
    // refuses the save.
    if (!erro.isEmpty()) {
        Mostra_Mensagem(erro);
        return false;
    }
    // The question appears only when a settings folder is given while its switch is off. "Sim"
    // checks the box before the save goes on; any other answer saves with the switch still off, as
    // the question never refuses the save.
    if (!edtServidorConfiguracoes->text().isEmpty() &&
        !chbAtivarAtualizacoesAutomaticas_de_Configuracoes->isChecked() &&
        Exibir_Mensagem_Popup_mbYesNo(
            QStringLiteral("Foi fornecido o endereço de uma pasta de configurações. "
                           "Deseja ativar a opção \"Ativar atualização de "
                           "configurações\"? (recomendável)"),
            QStringLiteral("Confirmação"), BotaoPadrao::Sim) == mrYes)
        chbAtivarAtualizacoesAutomaticas_de_Configuracoes->setChecked(true);
    return true;
}

bool TFormConfigAvancadas::gravaConfiguracoes(QString *erro) {
    return Grava_Configuracoes_Avancadas(erro);
}

// The exam forms need not apply anything: the main window only shows its
// tabs again.
void TFormConfigAvancadas::aposGravar() {
    // The services are null by default in the constructor, and then there is no main window to
    // notify.
    if (servicos_)
        servicos_->PiscaAJanelaParaAplicarNovasConfiguracoes();
}
