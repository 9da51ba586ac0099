/*
 * Lets the user choose how the program reaches the Internet and try that choice before saving it.
 * The settings rows come from the tables below, which the base class turns into controls; the test
 * group is built by hand in the constructor because nothing in it is stored. The save works on the
 * settings variables, while the test copies the controls into a Configuracoes_de_Proxy of its own,
 * so trying a proxy leaves the variables alone. Both pass their values through Proxy_Escolhido
 * first, so the test and the save follow the same rules.
 */
#include "Configuracoes/ui/FormConfigInternet.h"

#include "Configuracoes/AcessoAInternet.h"
#include "Norv_RotinasGerais/ui/CursorDeEspera.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Plataforma/Sistema/Depurador.h"
#include "Principal/Configuracoes.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Proxy is 0, the position of its entry in Grupos. A further group needs its enumerator and its
// entry at the same position.
enum : int { Proxy };

constexpr GrupoDeCampos Grupos[] = {
    {u"Servidor Proxy/Firewall", u"GroupBoxProxy", ColunaDoGrupo::Inteira, DisposicaoDoGrupo::ComRotulos},
};

// The third value of each entry is what Usar_Servidor_Proxy holds when that button is chosen.
// proxyDoFormulario walks this same table, so a new mode added here is read by the test too.
constexpr EscolhaDoCampo Modos[] = {
    {u"rbDetectar_Proxy_Automaticamente", u"Detectar automaticamente (padrão)", ProxyAutomatico},
    {u"rbNao_Usar_Servidor_Proxy", u"Não usar Proxy/Firewall", SemProxy},
    {u"rbUsar_Servidor_Proxy", u"Usar um servidor Proxy/Firewall para conectar-se à Internet:", ComProxy},
};

// The order matters: aoMostrar and the test select index 0 to go back to "HTTP Proxy". Shown text
// and stored value are equal, which lets proxyDoFormulario take the type from currentText().
constexpr EscolhaDoCampo Tipos[] = {
    {{}, u"HTTP Proxy", u"HTTP Proxy"},
    {{}, u"SOCKS4 Firewall", u"SOCKS4 Firewall"},
    {{}, u"SOCKS5 Firewall", u"SOCKS5 Firewall"},
};

// Must stay equal to the name in the last entry of Modos: the type, address, port, user and
// password rows are tied to that button by this text.
constexpr QStringView ComProxyNome = u"rbUsar_Servidor_Proxy";

constexpr CampoDeConfiguracao Campos[] = {
    Escolhas(&Usar_Servidor_Proxy, Proxy, Modos),
    Lista(&TipoDeProxy, Proxy, u"cbTipoDeProxy", Tipos, u"Tipo:").por(ComProxyNome),
    Edicao(&EnderecoDoServidorProxy, Proxy, u"edtEnderecoDoServidorProxy", u"Endereço do servidor")
        .por(ComProxyNome),
    Edicao(&Porta_do_Servidor_Proxy, Proxy, u"edtPortaDoServidorProxy", u"Porta de acesso").por(ComProxyNome),
    Edicao(&Usuario_Do_Servidor_Proxy, Proxy, u"edtUsuarioDoServidorProxy", u"Usuário (se aplicável)")
        .por(ComProxyNome),
    Edicao(&Senha_Do_Servidor_Proxy, Proxy, u"edtSenhaDoServidorProxy", u"Senha (se aplicável)")
        .por(ComProxyNome),
};

} // namespace

TFormConfigInternet::TFormConfigInternet(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal)
    : TFormDeConfiguracoes({Grupos, Campos},
                           {QStringLiteral("FormConfigInternet"),
                            QStringLiteral("Solvan - Configurações de acesso à Internet"),
                            QStringLiteral("Configurações de acesso à Internet"),
                            QStringLiteral("btnResetarConfiguracoes"),
                            QStringLiteral("btnGravarConfiguracoes")},
                           servicos, janelaPrincipal) {
    // Only the display is masked: text() still returns what was typed, and proxyDoFormulario
    // relies on that.
    controle<QLineEdit>(QStringLiteral("edtSenhaDoServidorProxy"))->setEchoMode(QLineEdit::Password);

    // The group opens with what it is for.
    auto *grupo = findChild<QGroupBox *>(QStringLiteral("GroupBoxProxy"));
    auto *explicacao = new QLabel(QStringLiteral(
        "Forneça abaixo as informações necessárias para que o Solvan possa ter acesso à Internet neste "
        "computador. Estes dados serão armazenados de forma criptografada."));
    explicacao->setWordWrap(true);
    // The cast holds because the group is declared ComRotulos in Grupos; with another disposition
    // its layout might not be a QFormLayout. Row 0 pushes the settings rows down, and the layout
    // gives the label its parent.
    static_cast<QFormLayout *>(grupo->layout())->insertRow(0, explicacao);

    // The test: not settings, so not rows.
    auto *teste = new QGroupBox(QStringLiteral("Teste de acesso"));
    teste->setObjectName(QStringLiteral("GroupBoxTeste"));
    auto *disposicao = new QFormLayout(teste);
    disposicao->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    disposicao->setRowWrapPolicy(QFormLayout::WrapAllRows);
    chbAceitarRedirecionamentos = new QCheckBox(QStringLiteral("aceitar redirecionamentos"));
    chbAceitarRedirecionamentos->setObjectName(QStringLiteral("chbAceitarRedirecionamentos"));
    edtEnderecoParaTesteDeAcesso = new QLineEdit(Endereco_Padrao_para_Teste_de_Acesso());
    edtEnderecoParaTesteDeAcesso->setObjectName(QStringLiteral("edtEnderecoParaTesteDeAcesso"));
    btnTestarAcessoAInternet = new QPushButton(QStringLiteral("Testar acesso"));
    btnTestarAcessoAInternet->setObjectName(QStringLiteral("btnTestarAcessoAInternet"));
    // Push buttons in a QDialog are auto-default, so without this Enter in a field could start the
    // test.
    btnTestarAcessoAInternet->setAutoDefault(false);
    disposicao->addRow(QStringLiteral("Endereço para teste de acesso:"), edtEnderecoParaTesteDeAcesso);
    auto *linha = new QHBoxLayout;
    linha->addWidget(chbAceitarRedirecionamentos);
    linha->addStretch();
    linha->addWidget(btnTestarAcessoAInternet);
    disposicao->addRow(linha);
    acrescenta(teste);
    Ao_Clicar(btnTestarAcessoAInternet, [this] { btnTestarAcessoAInternetClick(); });

    resize(560, 500);
}

void TFormConfigInternet::mostraEnderecoEPorta(const QString &endereco, const QString &porta) {
    controle<QLineEdit>(QStringLiteral("edtEnderecoDoServidorProxy"))->setText(endereco);
    controle<QLineEdit>(QStringLiteral("edtPortaDoServidorProxy"))->setText(porta);
}

// In automatic mode the form shows, and saves, the system's proxy of the
// moment it opened.
void TFormConfigInternet::aoMostrar() {
    // Anything but these two values counts as automatic, so an empty or unknown setting also ends
    // up with the automatic button checked.
    if (Usar_Servidor_Proxy == SemProxy || Usar_Servidor_Proxy == ComProxy)
        return;
    controle<QRadioButton>(QStringLiteral("rbDetectar_Proxy_Automaticamente"))->setChecked(true);
    // Has to run before the next line, which reads the address and port variables to fill the
    // fields.
    Obtem_Configuracoes_de_Proxy_do_IE();
    mostraEnderecoEPorta(EnderecoDoServidorProxy, Porta_do_Servidor_Proxy);
    controle<QComboBox>(QStringLiteral("cbTipoDeProxy"))->setCurrentIndex(0);
}

// The test controls have no row in Campos, so they are put back by hand, to the state the
// constructor gave them.
void TFormConfigInternet::aoReiniciar() {
    chbAceitarRedirecionamentos->setChecked(false);
    edtEnderecoParaTesteDeAcesso->setText(Endereco_Padrao_para_Teste_de_Acesso());
}

bool TFormConfigInternet::gravaConfiguracoes(QString *erro) {
    // What gets stored is the result of Proxy_Escolhido, so the six variables are replaced by it
    // before the write.
    const Configuracoes_de_Proxy gravado = Proxy_Escolhido(Configuracoes_de_Proxy::atuais());
    Usar_Servidor_Proxy = gravado.usar;
    TipoDeProxy = gravado.tipo;
    EnderecoDoServidorProxy = gravado.endereco;
    Porta_do_Servidor_Proxy = gravado.porta;
    Usuario_Do_Servidor_Proxy = gravado.usuario;
    Senha_Do_Servidor_Proxy = gravado.senha;
    return Grava_Configuracoes_de_Internet(erro);
}

// The exam forms do not depend on these settings: they are not made to
// apply them again.
void TFormConfigInternet::aposGravar() {}

bool TFormConfigInternet::detalhesDoTeste() const {
    // Asks for the keys held at this instant; keyboardModifiers() would give the state as of the
    // last event received.
    const Qt::KeyboardModifiers teclas = QGuiApplication::queryKeyboardModifiers();
    return Plataforma::executandoSobDepurador() ||
           ((teclas & Qt::ControlModifier) && (teclas & Qt::ShiftModifier));
}

// Reads the controls, not the settings variables. If no mode button is checked, usar keeps its
// initial value.
Configuracoes_de_Proxy TFormConfigInternet::proxyDoFormulario() const {
    Configuracoes_de_Proxy proxy;
    for (const EscolhaDoCampo &modo : Modos)
        if (controle<QRadioButton>(modo.nome.toString())->isChecked())
            proxy.usar = modo.valor.toString();
    proxy.tipo = controle<QComboBox>(QStringLiteral("cbTipoDeProxy"))->currentText();
    proxy.endereco = controle<QLineEdit>(QStringLiteral("edtEnderecoDoServidorProxy"))->text();
    proxy.porta = controle<QLineEdit>(QStringLiteral("edtPortaDoServidorProxy"))->text();
    proxy.usuario = controle<QLineEdit>(QStringLiteral("edtUsuarioDoServidorProxy"))->text();
    proxy.senha = controle<QLineEdit>(QStringLiteral("edtSenhaDoServidorProxy"))->text();
    return proxy;
}

void TFormConfigInternet::btnTestarAcessoAInternetClick() {
    const QString endereco = edtEnderecoParaTesteDeAcesso->text();
    if (endereco.isEmpty())
        return;
    // Read first, while the user may still be holding the keys; the test itself can take long
    // enough for them to be released.
    const bool detalhes = detalhesDoTeste();
    Configuracoes_de_Proxy proxy = Proxy_Escolhido(proxyDoFormulario());
    auto *tipo = controle<QComboBox>(QStringLiteral("cbTipoDeProxy"));
    if (proxy.usar == ProxyAutomatico) {
        // The system's proxy, shown where the form keeps it.
        Le_Proxy_do_Sistema(proxy.endereco, proxy.porta);
        proxy.tipo = TipoDeProxyPadrao.toString();
        mostraEnderecoEPorta(proxy.endereco, proxy.porta);
        tipo->setCurrentIndex(0);
    } else if (proxy.usar == SemProxy) {
        // Without a proxy the form is emptied as well, so the fields agree with the connection
        // that is about to be tried.
        mostraEnderecoEPorta({}, {});
        controle<QLineEdit>(QStringLiteral("edtUsuarioDoServidorProxy"))->clear();
        controle<QLineEdit>(QStringLiteral("edtSenhaDoServidorProxy"))->clear();
        tipo->setCurrentIndex(0);
    }
    CursorDeEspera espera;
    const QString relatorio =
        Testa_Acesso_a_Internet(endereco, chbAceitarRedirecionamentos->isChecked(), proxy, detalhes);
    // Restored here and not at the end of the scope, so the report's dialog does not open under
    // the wait cursor.
    espera.restaura();
    Mostra_Mensagem(relatorio);
}

void Abre_Configuracoes_de_Internet(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal) {
    TFormConfigInternet FormConfigInternet(servicos, janelaPrincipal);
    Executa_Modal(FormConfigInternet);
}
