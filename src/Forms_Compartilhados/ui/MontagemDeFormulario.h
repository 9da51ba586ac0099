#pragma once

#include "Forms_Compartilhados/DeclaracaoDoFormulario.h"
#include "Norv_RotinasGerais/ui/HabilitacaoPorMarcacao.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <span>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QDateEdit;
class QGridLayout;
class TCategoryPanelGroup;

// The controls of a findings form made from its declaration
// (DeclaracaoDoFormulario.h), and what the form does with all of them at
// once: the start state, the enabling of each control by its box, the
// reset, the measures' unit. A control is found by its object name; the
// form's own rules (interlocks that do more than enable) are bound by the
// form. Main thread only.
class MontagemDoFormulario {
public:
    struct Controle {
        QWidget *widget;
        std::size_t linha; // the row of the declaration
        int numero;        // the lesion's number in a repeated container (else 1)
    };

    // Makes the containers and controls: the panels into the two columns,
    // the comparison's content apart (comparacao()). Each control takes its
    // designed state (a date `dataPadrao()`); then each is bound to its
    // enabling box.
    MontagemDoFormulario(std::span<const Recipiente> recipientes, std::vector<DescricaoDoControle> controles,
                         QDate (*dataPadrao)(), TCategoryPanelGroup &esquerda, TCategoryPanelGroup &direita);
    ~MontagemDoFormulario();
    MontagemDoFormulario(const MontagemDoFormulario &) = delete;
    MontagemDoFormulario &operator=(const MontagemDoFormulario &) = delete;

    // The content of the floating comparison panel (nullptr when the form
    // declares none); the form places it.
    QWidget *comparacao() const { return comparacao_; }

    const std::vector<Controle> &controles() const { return controles_; }
    const DescricaoDoControle &descricao(const Controle &c) const { return descricoes_[c.linha]; }

    // The control of that object name; a name the form does not have is a
    // programming error (the program stops with its name).
    QWidget *widget(const QString &nome) const;
    template <typename T> T *controle(const QString &nome) const { return static_cast<T *>(widget(nome)); }
    // The controls whose rows carry any of the marks `regras`, in order.
    QList<QWidget *> comRegra(unsigned regras) const;

    // The boxes whose state follows a setting take it (as the form starts).
    void aplicaConfiguracoesIniciais();
    // Every control as its row's reset says, in the rows' order (each check
    // that changes runs its handlers); the measures at their defaults for
    // `indiceDasMedidas` (Indice_de_Reinicializacao_de_Valores_mm_ou_cm),
    // the dates at their default.
    void reinicia(int indiceDasMedidas);
    // The controls enabled by `habilitador` follow its enabled and checked
    // state again (for a rule that has just enabled or disabled it).
    void reaplicaHabilitacao(QAbstractButton *habilitador);

    // The combo boxes marked `regras` take the list the settings give them
    // (showing its first item).
    void trocaItensPelasConfiguracoes(unsigned regras);

    // The measures in `unidade` ("cm" or "mm"), at their defaults for
    // `indice`, red; the unit labels showing it.
    void ajustaUnidade(const QString &unidade, int indice);
    // The measures from the unit `anterior` to `unidade`, each keeping its
    // length and its colour; the unit labels showing it.
    void mudaDeUnidade(const QString &anterior, const QString &unidade);
    // The unit labels showing `unidade` (left as designed while it is empty).
    void rotulaUnidade(const QString &unidade);
    void reiniciaMedidas(int indice);

    // The value a control gives the findings (its kind decides).
    static ValorDoAchado Valor(const Controle &c, const DescricaoDoControle &descricao);

private:
    struct Copia {
        QWidget *widget = nullptr;
        QGridLayout *grade = nullptr;
        QButtonGroup *escolhas = nullptr;
    };

    void criaRecipientes(TCategoryPanelGroup &esquerda, TCategoryPanelGroup &direita);
    void criaControles();
    void ligaHabilitacao();
    Copia &copia(int recipiente, int numero);

    std::span<const Recipiente> recipientes_;
    std::vector<DescricaoDoControle> descricoes_;
    std::vector<std::vector<Copia>> copias_; // per container, per copy
    std::vector<Controle> controles_;
    QHash<QString, QWidget *> porNome_;
    HabilitacaoPorMarcacao habilitacao_;
    QDate (*dataPadrao_)();
    QWidget *comparacao_ = nullptr;
};

// The findings struct read from the controls (coletaAchados).
template <typename A>
A Coleta_Achados(const DeclaracaoDoFormulario<A> &declaracao, const MontagemDoFormulario &montagem) {
    A achados;
    for (const MontagemDoFormulario::Controle &c : montagem.controles()) {
        const ControleDeclarado<A> &linha = declaracao.controles[c.linha];
        if (linha.campo)
            linha.campo.grava(achados, c.numero, MontagemDoFormulario::Valor(c, linha.descricao));
        if (linha.visivel)
            linha.visivel.grava(achados, c.numero, !c.widget->isHidden());
        if (linha.habilitado)
            linha.habilitado.grava(achados, c.numero, c.widget->isEnabled());
    }
    return achados;
}

// The rows' descriptions, for the assembly.
template <typename A>
std::vector<DescricaoDoControle> Descricoes(const DeclaracaoDoFormulario<A> &declaracao) {
    std::vector<DescricaoDoControle> descricoes;
    descricoes.reserve(declaracao.controles.size());
    for (const ControleDeclarado<A> &c : declaracao.controles)
        descricoes.push_back(c.descricao);
    return descricoes;
}

// A widget in bold.
void Em_Negrito(QWidget *controle);
// A date field ("dd/mm/yyyy" with a calendar) that the wheel changes only
// while it has the focus.
QDateEdit *Cria_Campo_de_Data(const QString &nome);
