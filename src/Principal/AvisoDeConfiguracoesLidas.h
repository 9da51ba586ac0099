#pragma once

#include <QObject>

// Tells whoever shows or uses the settings that Le_Configuracoes_do_Arquivo_INI
// has just read them again: every change of the settings while the program
// runs (a settings form, a wizard, an exam's dialog, the page setup, an
// import, the central configuration) ends in that reading, so listening here
// is enough to follow all of them. The exam forms apply the settings at once
// (the unit of their measure fields, their lists, the exam's own settings).
// Main thread only.
class AvisoDeConfiguracoesLidas : public QObject {
    Q_OBJECT
public:
    static AvisoDeConfiguracoesLidas &instancia();

signals:
    // The settings in force are those just read.
    void lidas();
};
