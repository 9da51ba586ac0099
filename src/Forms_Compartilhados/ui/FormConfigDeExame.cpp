/*
 * Adds one exam's own settings section and its footer editor to the general settings form. The
 * constructor prepares a hidden group and installs the editor, which arrives through
 * Define_Editor_de_Rodape along with the callbacks kept in rodape_. The overridden hooks then
 * load, empty and save the footer through them.
 */
#include "Forms_Compartilhados/ui/FormConfigDeExame.h"

#include "Forms_Compartilhados/ui/EditorDeRodape.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"

#include <QGroupBox>
#include <QVBoxLayout>

// exame_ is kept as a reference, so the descriptor must outlive the dialog.
TFormConfigDeExame::TFormConfigDeExame(const DescritorDoExame &exame,
                                       const DeclaracaoDeConfiguracoes &declaracao,
                                       const Descricao &descricao, ServicosDaJanelaPrincipal *servicos,
                                       QWidget *janelaPrincipal)
    : TFormDeConfiguracoes(declaracao, descricao, servicos, janelaPrincipal), exame_(exame) {
    gbTextoOpcionalPosLaudo = new QGroupBox(QStringLiteral("Texto opcional pós-laudo"));
    gbTextoOpcionalPosLaudo->setObjectName(QStringLiteral("gbTextoOpcionalPosLaudo"));
    new QVBoxLayout(gbTextoOpcionalPosLaudo);
    // The footer's editor comes in through Define_Editor_de_Rodape; the
    // group is shown with it.
    gbTextoOpcionalPosLaudo->hide();
    acrescenta(gbTextoOpcionalPosLaudo);
    // Calls back into Define_Editor_de_Rodape, so the group and its layout must exist by now.
    Instala_Editor_de_Rodape(*this, exame.codigo.toString());
}

TFormConfigDeExame::~TFormConfigDeExame() = default;

void TFormConfigDeExame::Define_Editor_de_Rodape(QWidget *editor, LigacaoDoRodape ligacao) {
    // One footer editor at a time: a new one replaces the one in place.
    while (QLayoutItem *anterior = gbTextoOpcionalPosLaudo->layout()->takeAt(0)) {
        // A layout item does not own its widget, so both are deleted.
        delete anterior->widget();
        delete anterior;
    }
    gbTextoOpcionalPosLaudo->layout()->addWidget(editor);
    gbTextoOpcionalPosLaudo->show();
    // Replaces callbacks that may still point to the editor just deleted.
    rodape_ = std::move(ligacao);
}

void TFormConfigDeExame::aoMostrar() {
    if (rodape_.carrega)
        rodape_.carrega();
}

void TFormConfigDeExame::aoReiniciar() {
    if (rodape_.esvazia)
        rodape_.esvazia();
}

bool TFormConfigDeExame::gravaConfiguracoes(QString *erro) {
    if (!Grava_Configuracoes_do_Exame(exame_, erro))
        return false;
    Le_Configuracoes_do_Exame(exame_); // the paragraph separator follows the new spacing at once
    return true;
}

void TFormConfigDeExame::aposGravar() {
    if (rodape_.grava)
        rodape_.grava();
    if (servicos_)
        servicos_->PiscaAJanelaParaAplicarNovasConfiguracoes();
}
