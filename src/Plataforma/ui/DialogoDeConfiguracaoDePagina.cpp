/*
 * Edits a page setup, held in twips, through eight centimetre boxes. definePagina fills the boxes
 * and remembers the twips each came from, and pagina reads them back. atualiza runs after a box
 * changes: it picks the matching paper name, shows the problem text and enables OK only when there
 * is none. Choosing a paper writes just the width and height boxes, whose change signals lead back
 * to atualiza.
 */
#include "Plataforma/ui/DialogoDeConfiguracaoDePagina.h"

#include "Plataforma/Documento/MedidasDePagina.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace Plataforma {

namespace {

// These values index campos_, and the arrays in definePagina and pagina use the same order. The
// constructor groups the boxes by comparing with Altura and Direita, so the paper sizes must stay
// first, the margins next and the distances last.
enum Indice { Largura, Altura, Superior, Inferior, Esquerda, Direita, Cabecalho, Rodape };

// A twip is 1/1440 inch: A4's 21 cm are 21 / 2.54 * 1440 = 11905.5, stored as 11906.
struct Papel {
    const char *nome;
    int largura; // twips
    int altura;
};

// Portrait sizes; a landscape paper is matched with its sides swapped.
constexpr Papel Papeis[] = {
    {"A4 (21 x 29,7 cm)", 11906, 16838},
    {"A5 (14,8 x 21 cm)", 8391, 11906},
    {"Carta (21,59 x 27,94 cm)", 12240, 15840},
    {"Ofício (21,59 x 35,56 cm)", 12240, 20160},
};

// Centimetres with a decimal comma; a point typed as the decimal separator
// is taken as a comma.
class CaixaDeCentimetros : public QDoubleSpinBox {
public:
    explicit CaixaDeCentimetros(QWidget *pai) : QDoubleSpinBox(pai) {
        setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        setDecimals(2);
        // 55.88 cm is 22 inches, or 31680 twips. The box clamps values set from code to this range
        // too.
        setRange(0, 55.88);
        setSingleStep(0.1);
        setSuffix(QStringLiteral(" cm"));
        setGroupSeparatorShown(false);
        // The value changes with each keystroke, so the problem text and the OK button follow the
        // typing.
        setKeyboardTracking(true);
        setAccelerated(true);
    }

protected:
    // In the Brazilian locale the point is the thousands separator, so "21.5" has to become "21,5"
    // before the base class reads it. The swap is tried on a copy and written back only when the
    // result is not invalid; it replaces one character by one, so the cursor position still fits.
    QValidator::State validate(QString &texto, int &posicao) const override {
        QString trocado = texto;
        trocado.replace(u'.', u',');
        const QValidator::State estado = QDoubleSpinBox::validate(trocado, posicao);
        if (estado != QValidator::Invalid)
            texto = trocado;
        return estado;
    }
    // Swaps on its own as well, so the value does not depend on validate having rewritten the
    // text.
    double valueFromText(const QString &texto) const override {
        return QDoubleSpinBox::valueFromText(QString(texto).replace(u'.', u','));
    }
};

// Rounds to the two decimals the boxes show: 11906 twips are 21.0009 cm and give 21.00. pagina
// relies on this same rounding to recognise an untouched box.
double centimetros(int twips) {
    return std::round(twipsParaCentimetros(twips) * 100) / 100;
}

} // namespace

DialogoDeConfiguracaoDePagina::DialogoDeConfiguracaoDePagina(const ConfiguracaoDePagina &pagina, QWidget *pai)
    : QDialog(pai) {
    setWindowTitle(QStringLiteral("Configurar página"));
    auto *layout = new QVBoxLayout(this);

    auto *grupoDoPapel = new QGroupBox(QStringLiteral("Papel"), this);
    auto *formularioDoPapel = new QFormLayout(grupoDoPapel);
    papel_ = new QComboBox(grupoDoPapel);
    papel_->setObjectName(QStringLiteral("papel"));
    // The items are added in the order of Papeis, so an item's index is also its index there.
    // "Personalizado" comes last, at index std::size(Papeis), which atualiza and papelEscolhido
    // count on.
    for (const Papel &p : Papeis)
        papel_->addItem(QString::fromUtf8(p.nome));
    papel_->addItem(QStringLiteral("Personalizado"));
    formularioDoPapel->addRow(QStringLiteral("Tamanho:"), papel_);

    const struct {
        Indice indice;
        const char *rotulo;
        const char *nome;
    } rotulos[] = {
        {Largura, "Largura:", "largura"},
        {Altura, "Altura:", "altura"},
        {Superior, "Superior:", "margemSuperior"},
        {Inferior, "Inferior:", "margemInferior"},
        {Esquerda, "Esquerda:", "margemEsquerda"},
        {Direita, "Direita:", "margemDireita"},
        {Cabecalho, "Cabeçalho:", "distanciaDoCabecalho"},
        {Rodape, "Rodapé:", "distanciaDoRodape"},
    };
    auto *grupoDasMargens = new QGroupBox(QStringLiteral("Margens"), this);
    auto *formularioDasMargens = new QFormLayout(grupoDasMargens);
    auto *grupoDasDistancias = new QGroupBox(QStringLiteral("Distância da borda do papel"), this);
    auto *formularioDasDistancias = new QFormLayout(grupoDasDistancias);
    for (const auto &r : rotulos) {
        // The form's parentWidget is the group box it lays out, so each box is created as a child
        // of its own group.
        QFormLayout *formulario = r.indice <= Altura    ? formularioDoPapel
                                  : r.indice <= Direita ? formularioDasMargens
                                                        : formularioDasDistancias;
        auto *caixa = new CaixaDeCentimetros(formulario->parentWidget());
        caixa->setObjectName(QLatin1String(r.nome));
        formulario->addRow(QString::fromUtf8(r.rotulo), caixa);
        campos_[r.indice].caixa = caixa;
        connect(caixa, &QDoubleSpinBox::valueChanged, this, &DialogoDeConfiguracaoDePagina::atualiza);
    }
    layout->addWidget(grupoDoPapel);
    layout->addWidget(grupoDasMargens);
    layout->addWidget(grupoDasDistancias);

    problema_ = new QLabel(this);
    problema_->setObjectName(QStringLiteral("problema"));
    problema_->setStyleSheet(QStringLiteral("color: #c00000;"));
    problema_->setWordWrap(true);
    layout->addWidget(problema_);

    botoes_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    botoes_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(botoes_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(botoes_);

    // activated is emitted for a choice by the user but not for setCurrentIndex, so atualiza can
    // select a paper without overwriting the sizes through papelEscolhido.
    connect(papel_, &QComboBox::activated, this, &DialogoDeConfiguracaoDePagina::papelEscolhido);
    // Has to come last: it ends in atualiza, which uses all the boxes, the paper list, problema_
    // and botoes_.
    definePagina(pagina);
}

void DialogoDeConfiguracaoDePagina::definePagina(const ConfiguracaoDePagina &p) {
    const int valores[] = {p.larguraDoPapel, p.alturaDoPapel, p.margemSuperior,       p.margemInferior,
                           p.margemEsquerda, p.margemDireita, p.distanciaDoCabecalho, p.distanciaDoRodape};
    // Each setValue may emit valueChanged; without the flag atualiza would judge a mix of old and
    // new measures. The call after the loop is needed in any case, since setting an equal value
    // emits nothing.
    atualizando_ = true;
    for (int i = 0; i < 8; ++i) {
        campos_[i].original = valores[i];
        campos_[i].caixa->setValue(centimetros(valores[i]));
    }
    atualizando_ = false;
    atualiza();
}

ConfiguracaoDePagina DialogoDeConfiguracaoDePagina::pagina() const {
    int valores[8];
    for (int i = 0; i < 8; ++i) {
        const Campo &campo = campos_[i];
        const double mostrado = campo.caixa->value();
        // A box that still shows the rounded original gives back the original twips. For example,
        // 1000 twips show as 1.76 cm, which would convert back to about 998. The tolerance only
        // absorbs floating-point noise, being far below the 0.01 step of the display.
        valores[i] = std::abs(mostrado - centimetros(campo.original)) < 0.001
                         ? campo.original
                         : centimetrosParaTwips(mostrado);
    }
    ConfiguracaoDePagina p;
    p.larguraDoPapel = valores[Largura];
    p.alturaDoPapel = valores[Altura];
    p.margemSuperior = valores[Superior];
    p.margemInferior = valores[Inferior];
    p.margemEsquerda = valores[Esquerda];
    p.margemDireita = valores[Direita];
    p.distanciaDoCabecalho = valores[Cabecalho];
    p.distanciaDoRodape = valores[Rodape];
    return p;
}

void DialogoDeConfiguracaoDePagina::papelEscolhido(int indice) {
    // "Personalizado" lies past the end of Papeis and leaves the measures as they are.
    if (indice < 0 || indice >= int(std::size(Papeis)))
        return;
    const Papel &papel = Papeis[indice];
    // Keeps the orientation: with 29.7 x 21 shown, choosing A5 gives 21 x 14.8. It must be read
    // before the first setValue, which already changes the comparison.
    const bool deitado = campos_[Largura].caixa->value() > campos_[Altura].caixa->value();
    campos_[Largura].caixa->setValue(centimetros(deitado ? papel.altura : papel.largura));
    campos_[Altura].caixa->setValue(centimetros(deitado ? papel.largura : papel.altura));
}

void DialogoDeConfiguracaoDePagina::atualiza() {
    if (atualizando_)
        return;
    const ConfiguracaoDePagina p = pagina();
    // Stays at "Personalizado" unless a paper matches in either orientation.
    int escolhido = int(std::size(Papeis));
    for (int i = 0; i < int(std::size(Papeis)); ++i) {
        const auto igual = [](int a, int b) {
            // 10 twips are about 0.18 mm. Rounding to 0.01 cm moves a measure by at most about 3
            // twips, so a standard size typed in centimetres is still recognised.
            return std::abs(a - b) <= 10;
        };
        if ((igual(p.larguraDoPapel, Papeis[i].largura) && igual(p.alturaDoPapel, Papeis[i].altura)) ||
            (igual(p.larguraDoPapel, Papeis[i].altura) && igual(p.alturaDoPapel, Papeis[i].largura)))
            escolhido = i;
    }
    papel_->setCurrentIndex(escolhido);
    const QString problema = problemaDaConfiguracaoDePagina(p);
    problema_->setText(problema);
    problema_->setVisible(!problema.isEmpty());
    botoes_->button(QDialogButtonBox::Ok)->setEnabled(problema.isEmpty());
}

std::optional<ConfiguracaoDePagina>
DialogoDeConfiguracaoDePagina::pergunta(const ConfiguracaoDePagina &pagina, QWidget *pai) {
    DialogoDeConfiguracaoDePagina dialogo(pagina, pai);
    // exec blocks until the dialog closes; the boxes are read afterwards, while the dialog still
    // exists on the stack.
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.pagina();
}

} // namespace Plataforma
