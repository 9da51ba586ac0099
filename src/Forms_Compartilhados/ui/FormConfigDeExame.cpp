#include "Forms_Compartilhados/ui/FormConfigDeExame.h"

#include "Forms_Compartilhados/ui/ControlesDeExame.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Principal/Configuracoes.h"
#include "Principal/ui/RolagemPelaRoda.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

TFormConfigDeExame::TFormConfigDeExame(const Descricao &descricao, ServicosDaJanelaPrincipal *servicos,
                                       QWidget *janelaPrincipal)
    : QDialog(janelaPrincipal,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      servicos_(servicos), configuracoesAplicadas_(descricao.configuracoesAplicadas),
      cabecalho_(descricao.cabecalho) {
    setObjectName(descricao.nome);
    setWindowTitle(descricao.titulo);

    btResetar = new QPushButton(QStringLiteral("Resetar configurações"));
    btResetar->setObjectName(descricao.nomeDoBotaoResetar);
    btResetar->setToolTip(QStringLiteral("Limpa as configurações e remarca as opções padrão"));
    btGravar = new QPushButton(QStringLiteral("Gravar e fechar"));
    btGravar->setObjectName(descricao.nomeDoBotaoGravar);
    btGravar->setToolTip(QStringLiteral("Salva as configurações atuais"));
    // Enter in an edit box must not run the save.
    for (QPushButton *botao : {btResetar, btGravar})
        botao->setAutoDefault(false);

    gbTextoOpcionalPosLaudo = new QGroupBox(QStringLiteral("Texto opcional pós-laudo"));
    gbTextoOpcionalPosLaudo->setObjectName(QStringLiteral("gbTextoOpcionalPosLaudo"));
    new QVBoxLayout(gbTextoOpcionalPosLaudo);
    // The footer's editor comes in through Define_Editor_de_Rodape; the
    // group is shown with it.
    gbTextoOpcionalPosLaudo->hide();
}

TFormConfigDeExame::~TFormConfigDeExame() = default;

void TFormConfigDeExame::montaJanela(QWidget *conteudo) {
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setFocusPolicy(Qt::StrongFocus);
    ScrollBox1->setWidget(conteudo);
    Rola_Pela_Roda(ScrollBox1);

    auto *cabecalho = new QLabel(cabecalho_);
    cabecalho->setObjectName(QStringLiteral("lblCabecalho"));
    QFont fonte = cabecalho->font();
    fonte.setBold(true);
    fonte.setPointSizeF(fonte.pointSizeF() * 1.4);
    cabecalho->setFont(fonte);

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(btResetar);
    botoes->addStretch();
    botoes->addWidget(btGravar);

    auto *janela = new QVBoxLayout(this);
    janela->addWidget(cabecalho);
    janela->addWidget(ScrollBox1, 1);
    janela->addLayout(botoes);

    Ao_Clicar(btGravar, [this] { btGravarClick(); });
    Ao_Clicar(btResetar, [this] { btResetarClick(); });
}

void TFormConfigDeExame::Define_Editor_de_Rodape(QWidget *editor, LigacaoDoRodape ligacao) {
    // One footer editor at a time: a new one replaces the one in place.
    while (QLayoutItem *anterior = gbTextoOpcionalPosLaudo->layout()->takeAt(0)) {
        delete anterior->widget();
        delete anterior;
    }
    gbTextoOpcionalPosLaudo->layout()->addWidget(editor);
    gbTextoOpcionalPosLaudo->show();
    rodape_ = std::move(ligacao);
}

void TFormConfigDeExame::Marca_Alteracao() {
    Configuracoes_foram_alteradas = true;
}

void TFormConfigDeExame::carregaRodape() {
    if (rodape_.carrega)
        rodape_.carrega();
}

void TFormConfigDeExame::rolaParaOInicio() {
    ScrollBox1->setFocus();
    ScrollBox1->verticalScrollBar()->setValue(0);
}

void TFormConfigDeExame::showEvent(QShowEvent *evento) {
    QDialog::showEvent(evento);
    if (aberto_ || evento->spontaneous())
        return;
    aberto_ = true; // one dialog per opening
    Protegido([this] {
        FormShow();
        Configuracoes_foram_alteradas = false; // what the opening set is no change
    });
}

bool TFormConfigDeExame::gravaComPergunta() {
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Gravar as alterações efetuadas?"),
                                      QStringLiteral("Confirmação"), BotaoPadrao::Nao) != mrYes) {
        Configuracoes_foram_alteradas = false;
        return true; // nothing stored
    }
    // The settings in force change only when the file took them, so the
    // program never works with values it has not stored.
    const QStringList anteriores = valoresDasConfiguracoes();
    copiaControlesParaConfiguracoes();
    QString erro;
    const bool gravou = gravaConfiguracoes(&erro);
    Le_Configuracoes_do_Arquivo_INI();
    if (!gravou) {
        restauraConfiguracoes(anteriores);
        Mostra_Mensagem(QStringLiteral("Não foi possível gravar as configurações: ") + erro,
                        TipoDeDialogo::Erro);
        return false; // stays open, still modified
    }
    if (rodape_.grava)
        rodape_.grava();
    *configuracoesAplicadas_ = false;
    if (servicos_)
        servicos_->PiscaAJanelaParaAplicarNovasConfiguracoes();
    Configuracoes_foram_alteradas = false;
    gravado_ = true;
    return true;
}

void TFormConfigDeExame::btGravarClick() {
    if (gravaComPergunta())
        done(gravado_ ? QDialog::Accepted : QDialog::Rejected);
}

void TFormConfigDeExame::reject() {
    bool podeFechar = false; // a save that failed unexpectedly keeps the edits on screen
    Protegido([&] { podeFechar = !Configuracoes_foram_alteradas || gravaComPergunta(); });
    if (podeFechar)
        done(gravado_ ? QDialog::Accepted : QDialog::Rejected);
}

void TFormConfigDeExame::done(int resultado) {
    QDialog::done(resultado);
    if (servicos_)
        servicos_->DestacaAbaAtiva();
}

// Only the controls change; the settings in force stay until a save.
void TFormConfigDeExame::btResetarClick() {
    resetaControles();
    if (rodape_.esvazia)
        rodape_.esvazia();
    Configuracoes_foram_alteradas = true;
    rolaParaOInicio();
}
