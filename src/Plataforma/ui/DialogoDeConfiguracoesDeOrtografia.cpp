/*
 * Shows the switch for checking while typing and the user's dictionary words. A removal goes to
 * the checker as soon as its button is clicked, and the list is then filled again from the
 * checker, so Cancel does not bring words back. The switch lives only in the check box, where the
 * caller reads it with verificarAoDigitar.
 */
#include "Plataforma/ui/DialogoDeConfiguracoesDeOrtografia.h"

#include "Plataforma/Documento/VerificadorOrtografico.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace Plataforma {

// The checker is used without a null check, already here through preencheLista, and must outlive
// the dialog, which does not own it.
DialogoDeConfiguracoesDeOrtografia::DialogoDeConfiguracoesDeOrtografia(VerificadorOrtografico *verificador,
                                                                       bool verificarAoDigitar, QWidget *pai)
    : QDialog(pai), verificador_(verificador) {
    setWindowTitle(QStringLiteral("Configurações de ortografia"));
    auto *layout = new QVBoxLayout(this);
    aoDigitar_ = new QCheckBox(QStringLiteral("Verificar a ortografia ao digitar"), this);
    aoDigitar_->setObjectName(QStringLiteral("aoDigitar"));
    aoDigitar_->setChecked(verificarAoDigitar);
    layout->addWidget(aoDigitar_);
    layout->addWidget(new QLabel(QStringLiteral("Palavras adicionadas ao dicionário:"), this));
    palavras_ = new QListWidget(this);
    palavras_->setObjectName(QStringLiteral("palavras"));
    palavras_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The widget sorts the words itself, so the order in which the checker returns them does not
    // matter.
    palavras_->setSortingEnabled(true);
    layout->addWidget(palavras_);
    remover_ = new QPushButton(QStringLiteral("Remover do dicionário"), this);
    remover_->setObjectName(QStringLiteral("remover"));
    layout->addWidget(remover_, 0, Qt::AlignLeft);
    situacao_ = new QLabel(this);
    situacao_->setObjectName(QStringLiteral("situacao"));
    situacao_->setWordWrap(true);
    layout->addWidget(situacao_);
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(botoes);
    connect(remover_, &QPushButton::clicked, this, &DialogoDeConfiguracoesDeOrtografia::removeSelecionadas);
    connect(palavras_, &QListWidget::itemSelectionChanged, this,
            [this] { remover_->setEnabled(!palavras_->selectedItems().isEmpty()); });
    preencheLista();
}

bool DialogoDeConfiguracoesDeOrtografia::verificarAoDigitar() const {
    return aoDigitar_->isChecked();
}

void DialogoDeConfiguracoesDeOrtografia::preencheLista() {
    palavras_->clear();
    palavras_->addItems(verificador_->palavrasDoUsuario());
    // The refilled list has no selection, so there is nothing to remove yet; itemSelectionChanged
    // enables the button again.
    remover_->setEnabled(false);
}

void DialogoDeConfiguracoesDeOrtografia::removeSelecionadas() {
    QStringList selecionadas;
    // The texts are copied first because preencheLista deletes the items.
    for (const QListWidgetItem *item : palavras_->selectedItems())
        selecionadas << item->text();
    QString erro;
    if (!verificador_->removeDoDicionario(selecionadas, &erro))
        situacao_->setText(QStringLiteral("Não foi possível alterar o dicionário: ") + erro);
    else
        situacao_->clear();
    // Refilled after a failure too, so the list shows what the checker holds rather than what was
    // asked for.
    preencheLista();
}

} // namespace Plataforma
