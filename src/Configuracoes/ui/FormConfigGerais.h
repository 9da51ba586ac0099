#pragma once

#include "Principal/ui/FormDeConfiguracoes.h"

#include <QColor>

class QComboBox;
class QFrame;
class ServicosDaJanelaPrincipal;

// "Solvan - Configurações Gerais": how reports are formatted (fonts, sizes,
// colours, styles, line spacing, alignment, the conclusion heading), the
// echogenicity terminology, the units, the exam forms' reset, the operating
// mode and the compatibility options. Section "ConfiguracoesGerais" of the
// main settings file, two keys in local.cfg.
//
// Beyond its rows it holds the two font lists (a font that is not installed
// shows and saves as "Calibri") and the three colours: a colour picked or
// reset stays in the form until it is saved.
class TFormConfigGerais : public TFormDeConfiguracoes {
    Q_OBJECT

public:
    // `janelaPrincipal` (may be null) is also the window whose size local.cfg
    // keeps.
    explicit TFormConfigGerais(ServicosDaJanelaPrincipal *servicos = nullptr,
                               QWidget *janelaPrincipal = nullptr);
    ~TFormConfigGerais() override;

    // Opens a new form modally (through Executa_Modal) and frees it;
    // QDialog::Accepted when the settings were saved.
    static int Executa(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal);

    // The colour the form holds for a colour setting (CorDoTituloEmRGB,
    // CorDoLaudoEmRGB, CorDaConclusaoEmRGB), as it will be saved.
    QString corNoFormulario(const QString &variavel) const;

protected:
    void aoMostrar() override;
    void aoReiniciar() override;
    bool gravaConfiguracoes(QString *erro) override;

private:
    struct CorDoLaudo;
    void escolheCor(CorDoLaudo &cor);
    void mostraCor(CorDoLaudo &cor, const QString &valor);
    void mostraFonte(QComboBox *lista, const QString &nome);

    QWidget *janelaPrincipal_;
    QComboBox *JvFontComboBoxLaudo = nullptr;
    QComboBox *JvFontComboBoxTitulo = nullptr;
    struct CorDoLaudo {
        QString *variavel;
        QString valor; // what the form will save
        QFrame *amostra = nullptr;
    };
    CorDoLaudo cores_[3];
    QColor ultimaCorEscolhida_ = Qt::black; // where the colour dialog opens
};
