#pragma once

#include "Forms_Compartilhados/ui/FormConfigDeExame.h"

class ServicosDaJanelaPrincipal;

// The mammography settings dialog ("Solvan - Configurações de Mamografia"),
// made from its declaration: every control bears the object name the
// settings are known by (cbIncluirTitulo, lbOrdemDosParagrafosMamografia,
// edtConclusaoPreferidaNodulo, ...); its footer is MAMOG.PLD.
class TFormConfigMamografia : public TFormConfigDeExame {
    Q_OBJECT

public:
    explicit TFormConfigMamografia(ServicosDaJanelaPrincipal *servicos = nullptr,
                                   QWidget *janelaPrincipal = nullptr);
    ~TFormConfigMamografia() override;

    // Opens a new dialog modally (through Executa_Modal) and frees it;
    // QDialog::Accepted when the settings were saved.
    static int Executa(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal);
};
