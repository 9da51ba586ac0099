#pragma once

#include <QDoubleSpinBox>

// A measure field of the exam forms: a number from 0 to 100 in the unit the
// forms use (the general setting "UnidadeAUsarNosFormularios"). In
// centimetres it holds one decimal and steps by 0.1, in millimetres whole
// numbers stepping by 1. It shows the number with a decimal comma and no
// trailing zeros («0,4», «4», «1», «10») and takes what is typed with a comma
// or a point as the decimal separator. In millimetres, where the field holds
// whole numbers, a typed comma or point is refused visibly: the field beeps
// and says so beside it (Aviso_de_Separador_Recusado), so that "1,5" is
// never silently read as 15. Its default is a base measure in centimetres times the forms'
// reset index (1 in centimetres, 10 in millimetres), so 0,4 cm reads «0,4» or
// «4».
//
// Its text turns red when it is reset and black at its first change, so red
// marks what the physician has not touched since. The wheel changes it only
// while it has the focus and the setting
// "AtivarRodaDoMouseNosControlesNumericos" allows it; otherwise the wheel
// scrolls the form. Backspace or Delete that leave a zero select it, so the
// next key replaces it.
class CampoDeMedida : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit CampoDeMedida(double base, QWidget *parent = nullptr);

    double Base() const { return base_; }

    // "cm": one decimal, step 0.1; "mm": whole numbers, step 1; any other
    // unit changes neither.
    void Ajusta_Unidade(const QString &unidade);
    // The default value for the reset index (the base times `indice`), in
    // the range 0 to 100.
    void Reinicia(int indice);
    // Into `unidade` (as Ajusta_Unidade), the value multiplied by `fator`
    // (10 from "cm" to "mm", 0.1 back), so the length stays what was typed;
    // the colour stays too. A length the range cannot hold in the new unit
    // (12 cm is 120 mm) widens the range until the next reset.
    void Muda_de_Unidade(const QString &unidade, double fator);

    // Red until the value changes, or black.
    void Pinta_de_Vermelho();
    void Pinta_de_Preto();
    bool Vermelho() const { return vermelho_; }

protected:
    QString textFromValue(double valor) const override;
    double valueFromText(const QString &texto) const override;
    QValidator::State validate(QString &texto, int &posicao) const override;
    void wheelEvent(QWheelEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    double base_;
    bool vermelho_ = false;
};

// What a measure field in millimetres says when a comma or a point is typed.
inline const QString Aviso_de_Separador_Recusado =
    QStringLiteral("Medida em milímetros: digite um número inteiro, sem vírgula.");

// The text of the measure field `Sender` turns black (any other widget is
// left alone).
void Gerencia_Cor_dos_Controles_Numericos(QWidget *Sender);
// The text of every measure field inside `formulario` turns red.
void Define_Fonte_Vermelha_nos_Campos_de_Medida(QWidget *formulario);
