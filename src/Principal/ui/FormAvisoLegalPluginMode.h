#pragma once

#include <QWidget>

class QLabel;

// The notice shown, without blocking, while the program loads as a RIS
// plug-in: a first line ("Aguarde, carregando..." until start-up sets it)
// and the study the RIS opened the program for. The main window closes it
// when it is shown.
class TFormAvisoLegalPluginMode : public QWidget {
    Q_OBJECT
public:
    TFormAvisoLegalPluginMode();

    QLabel *lblLinha1 = nullptr;
    QLabel *lblStudyInformation = nullptr;
};
