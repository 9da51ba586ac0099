/*
 * Implements a spin box for a measure whose precision follows the unit and whose text colour tells
 * whether the value was touched. Ajusta_Unidade sets decimals(), and that number governs which
 * keys keyPressEvent refuses, what validate accepts and how textFromValue writes the value. Each
 * textChanged paints the field black, so code that sets a value and wants it red has to paint
 * after setting it.
 */
#include "Forms_Compartilhados/ui/CampoDeMedida.h"

#include "Norv_RotinasGerais/Numeros.h"
#include "Norv_RotinasGerais/ui/Controles.h"
#include "Principal/Configuracoes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QWheelEvent>

namespace {
const QColor CorVermelha(0xFF, 0x00, 0x00);
constexpr double Maximo = 100;

bool separador(QChar c) {
    return c == QLatin1Char(',') || c == QLatin1Char('.');
}
} // namespace

CampoDeMedida::CampoDeMedida(double base, QWidget *parent) : QDoubleSpinBox(parent), base_(base) {
    setRange(0, Maximo);
    setDecimals(1);
    setSingleStep(0.1);
    setGroupSeparatorShown(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // The wheel over a field it has not been given scrolls the form.
    setFocusPolicy(Qt::StrongFocus);
    setValue(base_);
    Seleciona_Zeros_ao_Apagar(this);
    connect(this, &QDoubleSpinBox::textChanged, this, [this] { Gerencia_Cor_dos_Controles_Numericos(this); });
}

void CampoDeMedida::Ajusta_Unidade(const QString &unidade) {
    if (unidade == QLatin1String("cm")) {
        setDecimals(1);
        setSingleStep(0.1);
    } else if (unidade == QLatin1String("mm")) {
        setDecimals(0);
        setSingleStep(1);
    }
}

void CampoDeMedida::Reinicia(int indice) {
    // Takes back a maximum that Muda_de_Unidade widened, before the new value is set and clamped
    // to it. A base of 0.4 with index 10 gives 4.
    setMaximum(Maximo);
    setValue(base_ * indice);
}

void CampoDeMedida::Muda_de_Unidade(const QString &unidade, double fator) {
    // The colour is noted first because the changes below can emit textChanged, which turns the
    // field black.
    const bool vermelho = vermelho_;
    // Read before Ajusta_Unidade, since setDecimals(0) rounds the stored value: 0.4 cm would
    // become 0 and give 0 mm instead of 4.
    const double valor = value() * fator;
    Ajusta_Unidade(unidade);
    // Must come before setValue, which would clamp 120 to 100.
    if (valor > maximum())
        setMaximum(valor);
    setValue(valor);
    if (vermelho)
        Pinta_de_Vermelho();
    else
        Pinta_de_Preto();
}

void CampoDeMedida::Pinta_de_Vermelho() {
    QPalette cores = palette();
    cores.setColor(QPalette::Text, CorVermelha);
    setPalette(cores);
    vermelho_ = true;
}

void CampoDeMedida::Pinta_de_Preto() {
    if (!vermelho_)
        return;
    setPalette(QPalette()); // back to the colours of the form
    vermelho_ = false;
}

QString CampoDeMedida::textFromValue(double valor) const {
    QString texto = Formata_Decimal(valor, decimals());
    // Only text with a comma is trimmed, so a whole 10 keeps its zero, while «4,0» loses the zero
    // and then the comma.
    if (texto.contains(QLatin1Char(','))) {
        while (texto.endsWith(QLatin1Char('0')))
            texto.chop(1);
        if (texto.endsWith(QLatin1Char(',')))
            texto.chop(1);
    }
    return texto;
}

double CampoDeMedida::valueFromText(const QString &texto) const {
    return Tenta_StrToFloat_Universal(texto).value_or(value());
}

QValidator::State CampoDeMedida::validate(QString &texto, int &) const {
    if (texto.isEmpty())
        return QValidator::Intermediate;
    int separadores = 0;
    int casas = 0;
    for (const QChar c : texto) {
        if (separador(c)) {
            if (++separadores > 1 || decimals() == 0)
                return QValidator::Invalid;
        } else if (c.isDigit() && c.unicode() < 0x80) {
            // Counts digits after the separator: with one decimal, the second 5 of «1,55» is
            // refused.
            if (separadores && ++casas > decimals())
                return QValidator::Invalid;
        } else {
            return QValidator::Invalid;
        }
    }
    if (separador(texto.back()) || separador(texto.front()))
        return QValidator::Intermediate;
    // Text that cannot be parsed counts as -1, below the minimum, and so stays Intermediate.
    const double valor = Tenta_StrToFloat_Universal(texto).value_or(-1);
    if (valor > maximum())
        return QValidator::Invalid;
    return valor < minimum() ? QValidator::Intermediate : QValidator::Acceptable;
}

void CampoDeMedida::wheelEvent(QWheelEvent *evento) {
    if (!hasFocus() || !Ativa(AtivarRodaDoMouseNosControlesNumericos)) {
        evento->ignore(); // the form under it scrolls
        return;
    }
    QDoubleSpinBox::wheelEvent(evento);
}

void CampoDeMedida::keyPressEvent(QKeyEvent *evento) {
    // Keys such as the arrows carry no text, so the size is checked before front() is read.
    if (decimals() == 0 && evento->text().size() == 1 && separador(evento->text().front())) {
        QApplication::beep();
        QToolTip::showText(mapToGlobal(QPoint(0, height())), Aviso_de_Separador_Recusado, this, rect(), 4000);
        evento->accept();
        return;
    }
    QDoubleSpinBox::keyPressEvent(evento);
}

void Gerencia_Cor_dos_Controles_Numericos(QWidget *Sender) {
    if (auto *campo = qobject_cast<CampoDeMedida *>(Sender))
        campo->Pinta_de_Preto();
}

void Define_Fonte_Vermelha_nos_Campos_de_Medida(QWidget *formulario) {
    for (CampoDeMedida *campo : formulario->findChildren<CampoDeMedida *>())
        campo->Pinta_de_Vermelho();
}
