#pragma once

#include <QWidget>

// An exam form as the settings protocol sees it: when it paints with its
// flag (`aplicadas`) clear, it applies the settings and sets the flag.
class FormularioDeExame : public QWidget {
public:
    explicit FormularioDeExame(bool &aplicadas) : aplicadas_(aplicadas) {}
    int aplicacoes = 0;

protected:
    void paintEvent(QPaintEvent *) override {
        if (aplicadas_)
            return;
        ++aplicacoes;
        aplicadas_ = true;
    }

private:
    bool &aplicadas_;
};
