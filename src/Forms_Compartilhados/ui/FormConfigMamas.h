#pragma once

#include "Forms_Compartilhados/ui/FormConfigDeExame.h"

class ServicosDaJanelaPrincipal;

// The breast ultrasound settings dialog ("Solvan - Configurações US de
// Mamas"), made from its declaration: every control bears the object name
// the settings are known by (rbUsarTerminologiaBIRADS, lbOrdemDosParagrafos,
// ...). Its own rule: BI-RADS terminology and "imagem nodular" exclude each
// other, the last choice winning with a message.
class TFormConfigMamas : public TFormConfigDeExame {
    Q_OBJECT

public:
    // `servicos` (may be null) repaints the exam tabs after a save and
    // highlights the active tab when the dialog closes; `janelaPrincipal`
    // is the window it is centred on.
    explicit TFormConfigMamas(ServicosDaJanelaPrincipal *servicos = nullptr,
                              QWidget *janelaPrincipal = nullptr);
    ~TFormConfigMamas() override;

    // Opens a new dialog modally (through Executa_Modal) and frees it;
    // QDialog::Accepted when the settings were saved.
    static int Executa(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal);

private:
    void rbConfigMamasReferirImagemNodularClick();
    void rbUsarTerminologiaBIRADSClick();
};
