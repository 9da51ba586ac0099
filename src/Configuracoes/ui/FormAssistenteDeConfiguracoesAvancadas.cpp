/*
 * Walks an administrator through the advanced settings, one question per page, then a summary, a
 * conclusion and an optional test. Opening the wizard loads the settings in force into a working
 * copy and into the controls; each step forward stores the page's choices in that copy, and only
 * confirming the summary applies and writes it. The choice pages are built from a table, and their
 * controls are found again by object name. The test runs apart from the wizard and reports through
 * signals, line by line.
 */
#include "Configuracoes/ui/FormAssistenteDeConfiguracoesAvancadas.h"

#include "Configuracoes/ui/FormConfigAvancadas.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Principal/AcessoAsConfiguracoes.h"
#include "Principal/Configuracoes.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

// Set before the wizard opens to go straight to the test page. It serves one opening: FormShow
// reads it, and both done() and Executa clear it.
bool Iniciar_na_Pagina_de_Diagnostico = false;

namespace {

using enum PaginaDoAssistenteAvancado;

// A choice page: its question, what it is about, its buttons and, on the
// pages that name a folder, the folder's edit with its picker, enabled
// while the button that asks for it is checked.
struct OpcaoDaPagina {
    QStringView nome;
    QStringView texto;
};

// An empty `edicao` means the page has no folder row, and then criaPaginas uses none of the other
// fields. `habilitadaPor` must name a radio button of the same page or an earlier one, since it is
// looked up while the page is being built.
struct PastaDaPagina {
    QStringView edicao;
    QStringView botao;
    QStringView habilitadaPor;
    QStringView tituloDoSeletor;
    QStringView rotulo;
    QStringView exemplo; // shown in the empty edit
};

// The names become object names and the keys by which controle() finds the controls, so renaming
// one here means renaming it in escolhas(), mostra() and the click handlers too.
struct PaginaDeEscolha {
    PaginaDoAssistenteAvancado pagina;
    QStringView nome;
    QStringView pergunta;
    QStringView explicacao;
    std::array<OpcaoDaPagina, 3> opcoes;
    PastaDaPagina pasta = {};
};

// The order of the entries is the order of the pages in the stack and must follow the enumeration,
// because page numbers are cast to stack indexes and back. The first option of each page is the
// one checked at creation, which is why "Não" comes first on the centralising page and "Sim" on
// the first one.
constexpr PaginaDeEscolha PaginasDeEscolha[] = {
    {tpInicio,
     u"tpInicio",
     u"Deseja atualizar o Solvan automaticamente?",
     u"As versões novas do Solvan são baixadas e instaladas automaticamente pelo serviço de atualização, "
     u"mesmo quando o usuário que estiver usando o computador não possuir privilégios de administrador. "
     u"Com \"Não\", uma versão nova só é instalada quando um administrador a pede (Ferramentas > "
     u"Verificar atualizações).",
     {{{u"rbAtualizarSolvanSIM", u"Sim (padrão)"}, {u"rbAtualizarSolvanNAO", u"Não"}, {}}}},
    {tpAtualizacaoViaRedeOuInternet,
     u"tpAtualizacaoViaRedeOuInternet",
     u"Aonde devo buscar atualizações do Solvan?",
     u"As atualizações podem vir do servidor da Norv na Internet, de uma pasta compartilhada da rede local "
     u"ou de um servidor da rede local (um endereço http:// ou https://) que contenha o instalador do "
     u"Solvan, o seu arquivo de validação (MD5) e o arquivo de versão. A atualização manual (Ferramentas > "
     u"Verificar atualizações) também as busca aqui, mesmo com as atualizações automáticas desativadas.",
     {{{u"rbBuscarAtualizacoesNaInternet", u"na Internet (padrão)"},
       {u"rbBuscarAtualizacoesNaRedeLocal", u"Na rede local"},
       {}}},
     {u"edtServidorAtualizacoes", u"btnDefinirServidorAtualizacoes", u"rbBuscarAtualizacoesNaRedeLocal",
      u"Selecione o caminho da pasta de atualizações",
      u"Forneça a pasta compartilhada na rede ou o endereço (http:// ou https://) do servidor:",
      u"/mnt/servidor/solvan  ou  http://servidor.local/solvan/"}},
    {tpAtualizarConfiguracoes,
     u"tpAtualizarConfiguracoes",
     u"Deseja centralizar suas configurações na rede?",
     u"Com as configurações centralizadas, o Solvan lê as configurações, as frases e a lista de médicos de "
     u"uma pasta compartilhada da rede a cada inicialização, e todos os computadores laudam da mesma forma.",
     {{{u"rbAtualizarConfiguracoesNAO", u"Não (padrão)"}, {u"rbAtualizarConfiguracoesSIM", u"Sim"}, {}}},
     {u"edtServidorConfiguracoes", u"btnDefinirServidorConfiguracoes", u"rbAtualizarConfiguracoesSIM",
      u"Selecione o caminho da pasta de configurações", u"Forneça o endereço da pasta compartilhada na rede:",
      u"/mnt/servidor/solvan"}},
    {tpRestricoesDeAcesso,
     u"tpRestricoesDeAcesso",
     u"Quem poderá modificar as configurações do Solvan?",
     u"As configurações podem ficar abertas a todos os usuários, restritas aos administradores do "
     u"computador ou a um único administrador. As configurações avançadas exigem sempre um administrador.",
     {{{u"rbRestricoesDeAcessoTodos", u"Todos os usuários Linux (padrão)"},
       {u"rbRestricoesDeAcessoAdministradores", u"Somente administradores"},
       {u"rbRestricoesDeAcessoUsernameSolvan", {}}}}}, // named after the authorised user
};

// Matched by position with the answers of Resumo_do_Assistente_Avancado: question 0 stands beside
// answer 0. A question added or moved here needs the same change there and in the size of
// respostasDoResumo_.
constexpr QStringView PerguntasDoResumo[] = {
    u"Atualizar o Solvan automaticamente?",
    u"Aonde buscar atualizações do Solvan?",
    u"Centralizar configurações na rede?",
    u"Quem poderá modificar configurações?",
};

// The result lines, in the order of LinhaDoTeste, with their rows.
constexpr QStringView NomesDasLinhas[] = {u"lblTesteAtualizacao01", u"lblTesteAtualizacao02",
                                          u"lblTesteAtualizacao03", u"lblTesteConfiguracoes01",
                                          u"lblTesteConfiguracoes02"};

const QString Avancar = QStringLiteral("Avançar  =>");
const QString Finalizar = QStringLiteral("Finalizar");
// The captions stand centred on the button (they once left room for a glyph).
const QString IniciarTeste = QStringLiteral("Iniciar teste");

QLabel *titulo(const QString &texto, qreal escala) {
    auto *rotulo = new QLabel(texto);
    rotulo->setWordWrap(true);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    fonte.setPointSizeF(fonte.pointSizeF() * escala);
    rotulo->setFont(fonte);
    return rotulo;
}

// With empty content it makes a placeholder, as for the summary answers and the effect text, which
// are filled in when their pages are about to show.
QLabel *texto(const QString &conteudo) {
    auto *rotulo = new QLabel(conteudo);
    rotulo->setWordWrap(true);
    return rotulo;
}

// A result line: clicking it runs `aoClicar` (guarded like every handler).
class RotuloDoTeste : public QLabel {
public:
    explicit RotuloDoTeste(std::function<void()> aoClicar) : aoClicar_(std::move(aoClicar)) {}

protected:
    // A click counts on release, with the left button and the pointer still over the label, so
    // dragging off before releasing gives it up. The line reports the click whatever its state;
    // linhaClicada decides whether there is something to show.
    void mouseReleaseEvent(QMouseEvent *evento) override {
        QLabel::mouseReleaseEvent(evento);
        if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
            Protegido(aoClicar_);
    }

private:
    std::function<void()> aoClicar_;
};

// Blue while testing, green for a success, red and underlined (and a hand
// over it: it can be clicked) for a failure; plain when empty.
void aplicaEstado(QLabel *rotulo, const ResultadoDaLinha *resultado) {
    QColor cor;
    bool falha = false;
    if (resultado) {
        switch (resultado->estado) {
        case EstadoDaLinha::Testando:
            cor = QColor(0, 0, 255);
            break;
        case EstadoDaLinha::Sucesso:
            cor = QColor(0, 128, 0);
            break;
        case EstadoDaLinha::Falha:
            cor = QColor(255, 0, 0);
            falha = true;
            break;
        }
    }
    // Starts from the parent's palette rather than the label's own, so the colour of an earlier
    // state does not linger: a line that was red and is now cleared goes back to the window's
    // normal text colour.
    QPalette paleta = rotulo->parentWidget() ? rotulo->parentWidget()->palette() : rotulo->palette();
    if (cor.isValid())
        paleta.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(paleta);
    QFont fonte = rotulo->font();
    // Set in both directions, like the cursor below, because the same label goes from failure back
    // to testing when the test is repeated.
    fonte.setUnderline(falha);
    rotulo->setFont(fonte);
    if (falha)
        rotulo->setCursor(Qt::PointingHandCursor);
    else
        rotulo->unsetCursor();
    rotulo->setText(resultado ? resultado->texto : QString());
}

} // namespace

// The child widgets are created without a parent and pass to the dialog when the layouts take
// them. The pages have to exist before the first mostraPagina, and they hold only the table's
// defaults until FormShow loads the stored settings.
TFormAssistenteDeConfiguracoesAdvancadas::TFormAssistenteDeConfiguracoesAdvancadas(QWidget *janelaPrincipal)
    : QDialog(janelaPrincipal,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      PageControl1(new QStackedWidget), btVoltar(new QPushButton(QStringLiteral("<=  Voltar"))),
      btAvancar(new QPushButton(Avancar)) {
    setObjectName(QStringLiteral("FormAssistenteDeConfiguracoesAvancadas"));
    setWindowTitle(QStringLiteral("Solvan"));
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    btVoltar->setObjectName(QStringLiteral("btVoltar"));
    btAvancar->setObjectName(QStringLiteral("btAvancar"));
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter typed in a
    // folder's edit would press one of them. The other buttons of the wizard turn it off for the
    // same reason.
    for (QPushButton *botao : {btVoltar, btAvancar})
        botao->setAutoDefault(false);

    criaPaginas();

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btVoltar);
    botoes->addWidget(btAvancar);
    auto *janela = new QVBoxLayout(this);
    janela->setContentsMargins(24, 16, 24, 16);
    auto *cabecalho = titulo(QStringLiteral("Assistente de Configurações Avançadas"), 1.5);
    cabecalho->setObjectName(QStringLiteral("lblCabecalho"));
    janela->addWidget(cabecalho);
    janela->addSpacing(8);
    janela->addWidget(PageControl1, 1);
    janela->addLayout(botoes);

    Ao_Clicar(btAvancar, [this] { btAvancarClick(); });
    Ao_Clicar(btVoltar, [this] { btVoltarClick(); });
    resize(753, 441);
    // Puts the two navigation buttons in the state of the first page: "Voltar" disabled, since
    // there is nothing before it.
    mostraPagina(tpInicio);
}

TFormAssistenteDeConfiguracoesAdvancadas::~TFormAssistenteDeConfiguracoesAdvancadas() = default;

// Runs the wizard modally from a local object, so its controls and working copy are gone when this
// returns; what remains is what Confirma wrote.
int TFormAssistenteDeConfiguracoesAdvancadas::Executa(QWidget *janelaPrincipal) {
    TFormAssistenteDeConfiguracoesAdvancadas assistente(janelaPrincipal);
    const int resultado = Executa_Modal(assistente);
    Iniciar_na_Pagina_de_Diagnostico = false; // also when the wizard never showed
    return resultado;
}

// Finds a control by the name it was registered under in porNome_. A name that was not registered
// is a programming error and ends the program through qFatal. The cast is not checked at run time:
// the caller must ask for the type the control was created with.
template <typename T> T *TFormAssistenteDeConfiguracoesAdvancadas::controle(const QString &nome) const {
    QWidget *w = porNome_.value(nome);
    if (!w)
        qFatal("o assistente não tem o controle %s", qPrintable(nome));
    return static_cast<T *>(w);
}

// Builds the stack in page order: the choice pages from the table, then summary, conclusion and
// test. Controls needed later are entered in porNome_ as they are made, and the lookups in this
// method depend on that having happened first.
void TFormAssistenteDeConfiguracoesAdvancadas::criaPaginas() {
    for (const PaginaDeEscolha &definicao : PaginasDeEscolha) {
        auto *pagina = new QWidget;
        pagina->setObjectName(definicao.nome.toString());
        auto *disposicao = new QVBoxLayout(pagina);
        disposicao->addWidget(titulo(definicao.pergunta.toString(), 1.2));
        disposicao->addWidget(texto(definicao.explicacao.toString()));
        disposicao->addSpacing(8);
        auto *grupo = new QButtonGroup(pagina);
        for (const OpcaoDaPagina &opcao : definicao.opcoes) {
            // The array has three places per page; a page with two choices leaves the last one
            // empty, and it gets no button.
            if (opcao.nome.isEmpty())
                continue;
            auto *botao = new QRadioButton(opcao.texto.toString());
            botao->setObjectName(opcao.nome.toString());
            // The group is exclusive, so checking one button unchecks the others. mostra() relies
            // on this and only checks the chosen one.
            grupo->addButton(botao);
            porNome_.insert(botao->objectName(), botao);
            disposicao->addWidget(botao);
        }
        grupo->buttons().constFirst()->setChecked(true); // the default ("padrão")
        if (!definicao.pasta.edicao.isEmpty()) {
            auto *edicao = new QLineEdit;
            edicao->setObjectName(definicao.pasta.edicao.toString());
            edicao->setPlaceholderText(definicao.pasta.exemplo.toString());
            auto *botao = new QPushButton(QStringLiteral("..."));
            botao->setObjectName(definicao.pasta.botao.toString());
            botao->setAutoDefault(false);
            porNome_.insert(edicao->objectName(), edicao);
            porNome_.insert(botao->objectName(), botao);
            auto *linha = new QHBoxLayout;
            linha->addWidget(edicao, 1);
            linha->addWidget(botao);
            auto *recuo = new QVBoxLayout;
            recuo->setContentsMargins(24, 4, 0, 0);
            recuo->addWidget(new QLabel(definicao.pasta.rotulo.toString()));
            recuo->addLayout(linha);
            disposicao->addLayout(recuo);
            // Already registered by the loop over the options above, so the folder row has to be
            // built after the radio buttons.
            auto *habilitador = controle<QRadioButton>(definicao.pasta.habilitadaPor.toString());
            habilitacao_.liga(habilitador, edicao);
            habilitacao_.liga(habilitador, botao);
            const QString tituloDoSeletor = definicao.pasta.tituloDoSeletor.toString();
            // The edit's pointer and the title are captured by value, as both local variables end
            // with this pass of the loop while the click comes much later.
            Ao_Clicar(botao,
                      [edicao, tituloDoSeletor] { Escolhe_Pasta_Compartilhada(edicao, tituloDoSeletor); });
        }
        disposicao->addStretch();
        PageControl1->addWidget(pagina);
    }
    // Placed after the loop, when the folder rows of the whole table have been linked to their
    // radio buttons.
    habilitacao_.aplicaATodos();

    // The table leaves this caption empty because it contains the authorised user's name, which is
    // known only at run time.
    auto *usuario = controle<QRadioButton>(QStringLiteral("rbRestricoesDeAcessoUsernameSolvan"));
    usuario->setText(QStringLiteral("Administrador com o username \"") + Usuario_Windows_Autorizado +
                     QLatin1Char('"'));
    // Only a click by the user may raise the confirmation; mostra() checks this same button for a
    // stored level, and that must not ask anything.
    Ao_Clicar_pelo_Usuario(usuario, [this] { rbRestricoesDeAcessoUsernameSolvanClick(); });
    // Choosing another level withdraws the confirmation, so coming back to the user-name level
    // asks again.
    for (const char *outro : {"rbRestricoesDeAcessoTodos", "rbRestricoesDeAcessoAdministradores"})
        Ao_Clicar(controle<QRadioButton>(QString::fromLatin1(outro)), [this] { usuarioConfirmado_ = false; });

    // These three must stay in this order behind the choice pages, for the same match between
    // stack index and enumeration.
    PageControl1->addWidget(criaResumo());
    PageControl1->addWidget(criaConclusao());
    PageControl1->addWidget(criaDiagnostico());
}

// Lays out the questions with an empty bold answer beside each; mostraPagina fills the answers
// whenever the summary opens, so they follow changes made after going back.
QWidget *TFormAssistenteDeConfiguracoesAdvancadas::criaResumo() {
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("tpResumo"));
    auto *disposicao = new QVBoxLayout(pagina);
    disposicao->addWidget(titulo(QStringLiteral("Resumo das configurações selecionadas:"), 1.2));
    disposicao->addSpacing(8);
    auto *grade = new QGridLayout;
    grade->setHorizontalSpacing(16);
    grade->setVerticalSpacing(10);
    for (int i = 0; i < int(respostasDoResumo_.size()); ++i) {
        grade->addWidget(new QLabel(PerguntasDoResumo[i].toString()), i, 0, Qt::AlignTop);
        auto *resposta = texto({});
        // Numbered from 1 while the array counts from 0: the answer at index 0 is named lblResumo1
        // and stands in row 0.
        resposta->setObjectName(QStringLiteral("lblResumo%1").arg(i + 1));
        QFont fonte = resposta->font();
        fonte.setBold(true);
        resposta->setFont(fonte);
        respostasDoResumo_[std::size_t(i)] = resposta;
        grade->addWidget(resposta, i, 1);
    }
    grade->setColumnStretch(1, 1);
    disposicao->addLayout(grade);
    disposicao->addStretch();
    return pagina;
}

// The effect text stays empty until Confirma knows what was written and sets it just before
// showing this page.
QWidget *TFormAssistenteDeConfiguracoesAdvancadas::criaConclusao() {
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("tpConclusao"));
    auto *disposicao = new QVBoxLayout(pagina);
    disposicao->addWidget(
        titulo(QStringLiteral("As configurações avançadas foram concluídas com êxito!"), 1.2));
    auto *efeito = texto({});
    efeito->setObjectName(QStringLiteral("lblEfeitoDasConfiguracoes"));
    lblEfeitoDasConfiguracoes_ = efeito;
    disposicao->addWidget(efeito);
    disposicao->addSpacing(16);
    auto *testar =
        new QPushButton(QStringLiteral("Clique aqui se quiser testar as configurações selecionadas"));
    testar->setObjectName(QStringLiteral("btnTestarConfiguracoesAvancadas"));
    testar->setAutoDefault(false);
    porNome_.insert(testar->objectName(), testar);
    // A one-way step: mostraPagina refuses to leave the test page, so from there the wizard can
    // only be finished or closed.
    Ao_Clicar(testar, [this] { mostraPagina(tpDiagnostico); });
    disposicao->addWidget(testar, 0, Qt::AlignLeft);
    disposicao->addStretch();
    return pagina;
}

// Creates one clickable label per result line, in the order of LinhaDoTeste, so that a line's
// number is also its index in linhasDoTeste_ and resultados_.
QWidget *TFormAssistenteDeConfiguracoesAdvancadas::criaDiagnostico() {
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("tpDiagnostico"));
    auto *disposicao = new QVBoxLayout(pagina);
    disposicao->addWidget(titulo(QStringLiteral("Teste das Configurações Avançadas"), 1.2));
    disposicao->addSpacing(8);
    auto *grade = new QGridLayout;
    grade->setHorizontalSpacing(16);
    grade->setVerticalSpacing(6);
    grade->addWidget(new QLabel(QStringLiteral("Atualização do Solvan:")), 0, 0);
    grade->addWidget(new QLabel(QStringLiteral("Configurações via rede:")), 4, 0);
    // Row 3 stays empty as a gap between the two groups of results, which is why the second group
    // starts at row 4.
    grade->setRowMinimumHeight(3, 12);
    for (std::size_t i = 0; i < linhasDoTeste_.size(); ++i) {
        const auto linha = LinhaDoTeste(i);
        auto *rotulo = new RotuloDoTeste([this, linha] { linhaClicada(linha); });
        rotulo->setObjectName(NomesDasLinhas[i].toString());
        rotulo->setWordWrap(true);
        linhasDoTeste_[i] = rotulo;
        // The configuration lines move down one row to skip the gap: indexes 0, 1 and 2 keep rows
        // 0, 1 and 2, while indexes 3 and 4 go to rows 4 and 5.
        const int fileira = linha >= LinhaDoTeste::Configuracoes01 ? int(i) + 1 : int(i);
        grade->addWidget(rotulo, fileira, 1);
    }
    grade->setColumnStretch(1, 1);
    disposicao->addLayout(grade);
    disposicao->addSpacing(16);
    btnIniciarTesteDeConfiguracoesAvancadas = new QPushButton(IniciarTeste);
    btnIniciarTesteDeConfiguracoesAvancadas->setObjectName(
        QStringLiteral("btnIniciarTesteDeConfiguracoesAvancadas"));
    btnIniciarTesteDeConfiguracoesAvancadas->setAutoDefault(false);
    porNome_.insert(btnIniciarTesteDeConfiguracoesAvancadas->objectName(),
                    btnIniciarTesteDeConfiguracoesAvancadas);
    Ao_Clicar(btnIniciarTesteDeConfiguracoesAvancadas,
              [this] { btnIniciarTesteDeConfiguracoesAvancadasClick(); });
    disposicao->addWidget(btnIniciarTesteDeConfiguracoesAvancadas, 0, Qt::AlignLeft);
    disposicao->addStretch();
    return pagina;
}

// The stack's index is the page number, so no separate variable records the current page. This
// holds only while the pages are added in the order of the enumeration.
PaginaDoAssistenteAvancado TFormAssistenteDeConfiguracoesAdvancadas::Pagina_Atual() const {
    return PaginaDoAssistenteAvancado(PageControl1->currentIndex());
}

QLabel *TFormAssistenteDeConfiguracoesAdvancadas::Linha_do_Teste(LinhaDoTeste linha) const {
    return linhasDoTeste_[std::size_t(linha)];
}

std::shared_ptr<const SondasDoTeste> TFormAssistenteDeConfiguracoesAdvancadas::Sondas_do_Teste() const {
    return std::make_shared<SondasDoPrograma>();
}

// Takes a snapshot of the controls on the four choice pages, including pages not visited yet,
// which still show the loaded settings. Folder texts are read even while their edits are disabled;
// checking and storing are left to Armazena_Pagina, page by page.
EscolhasDoAssistenteAvancado TFormAssistenteDeConfiguracoesAdvancadas::escolhas() const {
    const auto marcado = [this](const char *nome) {
        return controle<QRadioButton>(QString::fromLatin1(nome))->isChecked();
    };
    EscolhasDoAssistenteAvancado e;
    e.atualizar = marcado("rbAtualizarSolvanSIM");
    e.redeLocal = marcado("rbBuscarAtualizacoesNaRedeLocal");
    e.pastaDeAtualizacoes = controle<QLineEdit>(QStringLiteral("edtServidorAtualizacoes"))->text();
    e.centralizar = marcado("rbAtualizarConfiguracoesSIM");
    e.pastaDeConfiguracoes = controle<QLineEdit>(QStringLiteral("edtServidorConfiguracoes"))->text();
    e.acesso = marcado("rbRestricoesDeAcessoUsernameSolvan")    ? NivelDeAcesso::UsuarioAutorizado
               : marcado("rbRestricoesDeAcessoAdministradores") ? NivelDeAcesso::Administradores
                                                                : NivelDeAcesso::Todos;
    return e;
}

// The reverse of escolhas(): puts a set of choices into the controls. A choice added to one of
// them needs its counterpart in the other, or the stored value would be lost on the way through
// the wizard.
void TFormAssistenteDeConfiguracoesAdvancadas::mostra(const EscolhasDoAssistenteAvancado &e) {
    const auto marca = [this](const char *nome) {
        controle<QRadioButton>(QString::fromLatin1(nome))->setChecked(true);
    };
    marca(e.atualizar ? "rbAtualizarSolvanSIM" : "rbAtualizarSolvanNAO");
    marca(e.redeLocal ? "rbBuscarAtualizacoesNaRedeLocal" : "rbBuscarAtualizacoesNaInternet");
    controle<QLineEdit>(QStringLiteral("edtServidorAtualizacoes"))->setText(e.pastaDeAtualizacoes);
    marca(e.centralizar ? "rbAtualizarConfiguracoesSIM" : "rbAtualizarConfiguracoesNAO");
    controle<QLineEdit>(QStringLiteral("edtServidorConfiguracoes"))->setText(e.pastaDeConfiguracoes);
    marca(e.acesso == NivelDeAcesso::UsuarioAutorizado ? "rbRestricoesDeAcessoUsernameSolvan"
          : e.acesso == NivelDeAcesso::Administradores ? "rbRestricoesDeAcessoAdministradores"
                                                       : "rbRestricoesDeAcessoTodos");
    usuarioConfirmado_ = e.acesso == NivelDeAcesso::UsuarioAutorizado; // stored, so chosen before
}

void TFormAssistenteDeConfiguracoesAdvancadas::showEvent(QShowEvent *evento) {
    QDialog::showEvent(evento);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Loading the settings again at that point would throw away what the user has
    // already chosen.
    if (aberto_ || evento->spontaneous())
        return;
    aberto_ = true; // one wizard per opening
    Protegido([this] { FormShow(); });
}

// The working copy and the controls start from the same settings here. From now on the copy
// changes only as pages are left forward, and closing the wizard early simply drops it.
void TFormAssistenteDeConfiguracoesAdvancadas::FormShow() {
    copias_ = ConfiguracoesAvancadas::atuais();
    mostra(Escolhas_das_Configuracoes(copias_));
    if (Iniciar_na_Pagina_de_Diagnostico)
        mostraPagina(tpDiagnostico);
}

// Each page as it shows: the buttons it has.
void TFormAssistenteDeConfiguracoesAdvancadas::mostraPagina(PaginaDoAssistenteAvancado pagina) {
    if (Pagina_Atual() == tpDiagnostico && pagina != tpDiagnostico)
        return; // nothing leaves the last page
    // The buttons below are set for each page rather than carried over, so a page looks the same
    // whether reached by going forward, by going back or directly.
    PageControl1->setCurrentIndex(int(pagina));
    switch (pagina) {
    case tpInicio:
        btVoltar->setEnabled(false);
        btAvancar->setText(Avancar);
        break;
    case tpAtualizacaoViaRedeOuInternet:
    case tpAtualizarConfiguracoes:
    case tpRestricoesDeAcesso:
        btVoltar->setEnabled(true);
        btAvancar->setText(Avancar);
        break;
    case tpResumo: {
        // The answers come from the working copy, not from the controls, apart from the source of
        // the updates, whose radio button is read here. The list may not be longer than the array
        // of answer labels, which is indexed without a check.
        const QList<LinhaDoResumo> resumo = Resumo_do_Assistente_Avancado(
            copias_, controle<QRadioButton>(QStringLiteral("rbBuscarAtualizacoesNaInternet"))->isChecked(),
            Usuario_Windows_Autorizado);
        for (qsizetype i = 0; i < resumo.size(); ++i)
            respostasDoResumo_[std::size_t(i)]->setText(resumo[i].resposta);
        btVoltar->setEnabled(true);
        btAvancar->setText(QStringLiteral("Confirmar"));
        break;
    }
    // From the conclusion on there is no way back: the settings have been written, or the wizard
    // was opened just for the test.
    case tpConclusao:
    case tpDiagnostico:
        btVoltar->setEnabled(false);
        btAvancar->setText(Finalizar);
        break;
    }
}

// One button with three meanings: it closes the wizard on the last two pages, confirms on the
// summary, and on the choice pages stores the page before moving on.
void TFormAssistenteDeConfiguracoesAdvancadas::btAvancarClick() {
    const PaginaDoAssistenteAvancado pagina = Pagina_Atual();
    switch (pagina) {
    case tpConclusao:
    case tpDiagnostico:
        accept();
        return;
    case tpResumo:
        Confirma();
        return;
    default:
        break;
    }
    // An empty text means the page was accepted and its choices are in the copy. Otherwise the
    // wizard stays on the page, with the message shown, and the user corrects it there.
    if (const QString erro = Armazena_Pagina(pagina, escolhas(), copias_); !erro.isEmpty()) {
        Mostra_Mensagem(erro);
        // Only two pages have a folder to correct, so an error from any page other than the
        // updates one puts the focus in the settings folder.
        const QString edicao = pagina == tpAtualizacaoViaRedeOuInternet
                                   ? QStringLiteral("edtServidorAtualizacoes")
                                   : QStringLiteral("edtServidorConfiguracoes");
        controle<QLineEdit>(edicao)->setFocus();
        return;
    }
    mostraPagina(Proxima_Pagina(pagina));
}

// Nothing is stored on the way back. The controls keep what the user chose, and each page is
// stored again when it is next left with "Avançar", so the summary is up to date by the time it
// returns.
void TFormAssistenteDeConfiguracoesAdvancadas::btVoltarClick() {
    mostraPagina(Pagina_Anterior(Pagina_Atual()));
}

// Leaving the summary: the copies become the settings in force, written as
// the advanced settings form writes them, and the settings are read again.
void TFormAssistenteDeConfiguracoesAdvancadas::Confirma() {
    // "Não" is the default button, and any answer other than yes leaves the summary open with
    // nothing applied.
    if (Exibir_Mensagem_Popup_mbYesNo(
            QStringLiteral(
                "Esse procedimento irá substituir as configurações anteriores pelas novas. Confirma?"),
            QStringLiteral("Confirmação"), BotaoPadrao::Nao) != mrYes)
        return;
    QString erro;
    const bool gravou = Aplica_e_Grava_Configuracoes_Avancadas(copias_, &erro);
    // Done before the result is looked at, so it also happens after a failed write: the program
    // then goes on with what the file holds instead of the values that were applied but not saved.
    Le_Configuracoes_do_Arquivo_INI();
    if (!gravou) {
        Mostra_Mensagem(QStringLiteral("Não foi possível gravar as configurações: ") + erro,
                        TipoDeDialogo::Erro);
        return; // the summary stays, the copies with it
    }
    // Must come after the successful write, since the text describes the settings that were just
    // stored.
    lblEfeitoDasConfiguracoes_->setText(Efeito_das_Configuracoes_Avancadas(copias_));
    mostraPagina(tpConclusao);
}

// The user clicked the user-name level: a level not yet chosen takes effect
// only once confirmed; otherwise everyone may change the settings.
void TFormAssistenteDeConfiguracoesAdvancadas::rbRestricoesDeAcessoUsernameSolvanClick() {
    // Already confirmed, or loaded from the stored settings: clicking the checked button again
    // does not repeat the question.
    if (usuarioConfirmado_)
        return;
    if (Confirma_Restricao_ao_Usuario_Autorizado())
        usuarioConfirmado_ = true;
    else
        controle<QRadioButton>(QStringLiteral("rbRestricoesDeAcessoTodos"))->setChecked(true);
}

// Starts a test and returns at once; the results arrive later through the two signals connected
// below. Until the test ends, the button stays disabled, so a second one cannot start over it.
void TFormAssistenteDeConfiguracoesAdvancadas::btnIniciarTesteDeConfiguracoesAvancadasClick() {
    for (std::size_t i = 0; i < linhasDoTeste_.size(); ++i) {
        // The stored result is cleared along with the label; otherwise clicking an emptied line
        // could still show the advice of the previous test.
        resultados_[i] = {};
        aplicaEstado(linhasDoTeste_[i], nullptr);
    }
    btnIniciarTesteDeConfiguracoesAvancadas->setText(QStringLiteral("Aguarde, testando configurações ..."));
    btnIniciarTesteDeConfiguracoesAvancadas->setEnabled(false);
    testando_ = true;
    // Held by a member because the wait outlasts this function. The handler for the end of the
    // test releases it, and destroying the wizard does too.
    cursorDoTeste_ = std::make_unique<CursorDeEspera>(Qt::BusyCursor);
    // The test reads the settings in force, not the working copy, so it also works when the wizard
    // opens directly on this page. After Confirma the two have the same origin.
    TesteDasConfiguracoesAvancadas *teste =
        TesteDasConfiguracoesAvancadas::Inicia(ConfiguracoesDoTeste::atuais(), Sondas_do_Teste());
    // Passing the wizard as the context object makes Qt drop these connections when it is
    // destroyed, so a result that arrives late cannot reach labels that no longer exist.
    connect(teste, &TesteDasConfiguracoesAvancadas::linha, this,
            [this](const ResultadoDaLinha &resultado) { Protegido([&] { mostraLinha(resultado); }); });
    connect(teste, &TesteDasConfiguracoesAvancadas::concluido, this, [this] {
        testando_ = false;
        cursorDoTeste_.reset();
        btnIniciarTesteDeConfiguracoesAvancadas->setText(QStringLiteral("Repetir teste"));
        btnIniciarTesteDeConfiguracoesAvancadas->setEnabled(true);
    });
}

// Replaces the line's previous result, for example "testing" by its outcome. The result is kept as
// well as shown, because linhaClicada needs its state and advice later.
void TFormAssistenteDeConfiguracoesAdvancadas::mostraLinha(const ResultadoDaLinha &resultado) {
    const auto i = std::size_t(resultado.linha);
    resultados_[i] = resultado;
    aplicaEstado(linhasDoTeste_[i], &resultados_[i]);
}

void TFormAssistenteDeConfiguracoesAdvancadas::linhaClicada(LinhaDoTeste linha) {
    const ResultadoDaLinha &resultado = resultados_[std::size_t(linha)];
    // Successful, running and empty lines ignore the click, and so does a failure that came
    // without advice.
    if (resultado.estado == EstadoDaLinha::Falha && !resultado.conselho.isEmpty())
        Exibir_Mensagem_Popup_mbClose(resultado.conselho, Titulo_do_Conselho);
}

// Before the conclusion, closing leaves the choices unsaved: asked first.
void TFormAssistenteDeConfiguracoesAdvancadas::reject() {
    // Qt calls this for Esc and for the window's close button. It starts as true, so the last two
    // pages, which have nothing left to save, close without a question.
    bool fecha = true;
    Protegido([&] {
        const PaginaDoAssistenteAvancado pagina = Pagina_Atual();
        if (pagina != tpConclusao && pagina != tpDiagnostico)
            fecha = Exibir_Mensagem_Popup_mbYesNo(
                        QStringLiteral("Deseja fechar a janela sem gravar as modificações efetuadas?"),
                        QStringLiteral("Confirmação"), BotaoPadrao::Nao) == mrYes;
    });
    if (fecha)
        QDialog::reject();
}

// QDialog's accept() and reject() both end here, so the one-time request for the test page is
// cleared however the wizard is closed.
void TFormAssistenteDeConfiguracoesAdvancadas::done(int resultado) {
    Iniciar_na_Pagina_de_Diagnostico = false;
    QDialog::done(resultado);
}
