#pragma once

#include "Plataforma/Documento/Documento.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;

// The page setup dialog: paper width and height, the four margins, the
// header and footer distances, in centimetres with a decimal comma (a point
// is taken as well). A setup that leaves no room for text cannot be
// confirmed; the reason is shown.
namespace Plataforma {

class DialogoDeConfiguracaoDePagina : public QDialog {
    Q_OBJECT
public:
    explicit DialogoDeConfiguracaoDePagina(const ConfiguracaoDePagina &pagina, QWidget *pai = nullptr);

    // The values shown, in twips. A value left as it came keeps its exact
    // twips (no rounding through centimetres).
    ConfiguracaoDePagina pagina() const;
    void definePagina(const ConfiguracaoDePagina &pagina);

    // Shows the dialog modally; the new setup when confirmed.
    static std::optional<ConfiguracaoDePagina> pergunta(const ConfiguracaoDePagina &pagina,
                                                        QWidget *pai = nullptr);

private:
    void atualiza();
    void papelEscolhido(int indice);

    struct Campo {
        QDoubleSpinBox *caixa = nullptr;
        int original = 0;
    };
    Campo campos_[8];
    QComboBox *papel_ = nullptr;
    QLabel *problema_ = nullptr;
    QDialogButtonBox *botoes_ = nullptr;
    bool atualizando_ = false;
};

} // namespace Plataforma
