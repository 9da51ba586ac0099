#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QPushButton;

// One check box of a question: its caption and whether it starts checked.
struct OpcaoDaPergunta {
    QString legenda;
    bool marcada = false;
};

// A question dialog with check boxes under its text (what else to include,
// say) and two buttons, built like the program's message dialogs: question
// icon, the confirming button first, the other one the default (Enter) and
// Escape. Shown through Executa_Modal, so a test answers it and may check
// the boxes.
class PerguntaComOpcoes : public QDialog {
    Q_OBJECT
public:
    // "Ok"/"Cancelar" (results mrOk/mrCancel) or "Sim"/"Não" (mrYes/mrNo).
    enum class Botoes { OkCancelar, SimNao };

    PerguntaComOpcoes(const QString &texto, const QString &titulo, Botoes botoes,
                      const QList<OpcaoDaPergunta> &opcoes, QWidget *parent = nullptr);

    // Shows it; true when the confirming button was chosen.
    bool confirma();

    QCheckBox *opcao(int indice) const { return opcoes_.value(indice); }
    bool marcada(int indice) const;
    QPushButton *botaoDeConfirmacao() const { return confirmar_; }
    QPushButton *botaoDeRecusa() const { return recusar_; }

private:
    int resultadoDeConfirmacao_;
    QList<QCheckBox *> opcoes_;
    QPushButton *confirmar_ = nullptr;
    QPushButton *recusar_ = nullptr;
};
