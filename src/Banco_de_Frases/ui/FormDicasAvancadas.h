#pragma once

#include <QDialog>

#include <memory>

class QPushButton;

namespace Plataforma {
class Documento;
class VistaDeTexto;
} // namespace Plataforma

// The phrase bank editor's help: a rich-text file shipped with the program,
// shown read-only with one "Ok" button.
class TFormDicasAvancadas : public QDialog {
    Q_OBJECT
public:
    // Loads `arquivo` (by default the help shipped in the program's folder);
    // when it cannot be loaded the warning "Erro ao carregar texto da ajuda"
    // is shown and the window stays empty.
    explicit TFormDicasAvancadas(QWidget *parent = nullptr, const QString &arquivo = {});
    ~TFormDicasAvancadas() override;

    Plataforma::VistaDeTexto *RichEdit1() const { return RichEdit1_; }
    QPushButton *OKButton = nullptr;

private:
    std::unique_ptr<Plataforma::Documento> documento_;
    Plataforma::VistaDeTexto *RichEdit1_ = nullptr;
};
