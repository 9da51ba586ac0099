#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Configurações de ortografia": whether words are checked while typing,
// and the words the user added to the dictionary, which can be taken out.
// The caller keeps the switch (a setting of the program).
namespace Plataforma {

class VerificadorOrtografico;

class DialogoDeConfiguracoesDeOrtografia : public QDialog {
    Q_OBJECT
public:
    DialogoDeConfiguracoesDeOrtografia(VerificadorOrtografico *verificador, bool verificarAoDigitar,
                                       QWidget *pai = nullptr);

    bool verificarAoDigitar() const;

private:
    void preencheLista();
    void removeSelecionadas();

    VerificadorOrtografico *verificador_;
    QCheckBox *aoDigitar_ = nullptr;
    QListWidget *palavras_ = nullptr;
    QPushButton *remover_ = nullptr;
    QLabel *situacao_ = nullptr;
};

} // namespace Plataforma
