#pragma once

#include "Forms_Compartilhados/SecaoDeConfiguracoesDoExame.h"
#include "Forms_Compartilhados/ui/LigacaoDoRodape.h"
#include "Principal/ui/FormDeConfiguracoes.h"

class QGroupBox;

// The exam's paragraph spacing (its key SaltarLinhas...), the same two
// buttons in every exam's dialog.
inline constexpr std::array<EscolhaDoCampo, 2> Espacamentos_dos_Paragrafos = {{
    {u"rbConfigGeraisSaltarLinhas", u"saltar linhas entre parágrafos", u"true"},
    {u"rbConfigGeraisNaoSaltarLinhas", u"NÃO saltar linhas entre parágrafos", u"false"},
}};

// An exam's settings dialog: a settings form (FormDeConfiguracoes.h) over
// the exam's own section (DescritorDoExame), with the group "Texto opcional
// pós-laudo" holding the editor of the exam's footer (<codigo>.PLD), loaded
// as the dialog opens, emptied by "Resetar configurações" and saved after
// the settings were written. A save writes the exam's keys in the exam's
// order and reads the section again; the reading of the main settings that
// follows makes the findings form apply them at once, and the main window
// is repainted.
class TFormConfigDeExame : public TFormDeConfiguracoes {
    Q_OBJECT

public:
    ~TFormConfigDeExame() override;

    // Puts the exam footer's editor into "Texto opcional pós-laudo"; the
    // dialog loads, saves and empties it through `ligacao`. The editor's
    // edits must call Marca_Alteracao.
    void Define_Editor_de_Rodape(QWidget *editor, LigacaoDoRodape ligacao);

protected:
    TFormConfigDeExame(const DescritorDoExame &exame, const DeclaracaoDeConfiguracoes &declaracao,
                       const Descricao &descricao, ServicosDaJanelaPrincipal *servicos,
                       QWidget *janelaPrincipal);

    void aoMostrar() override;
    void aoReiniciar() override;
    bool gravaConfiguracoes(QString *erro) override;
    void aposGravar() override;

    QGroupBox *gbTextoOpcionalPosLaudo = nullptr;

private:
    const DescritorDoExame &exame_;
    LigacaoDoRodape rodape_;
};
