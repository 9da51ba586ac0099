#pragma once

#include <QString>

#include <functional>

class QWidget;
class ServicosDaJanelaPrincipal;

// What the main window gets from the parts of the program that are built on
// top of it (the exam forms, the settings forms, the update client): the
// executable, which links them all, fills this in and hands it to
// TFormPrincipal, so that the main window's library needs none of them. An
// empty entry is a part the program does not have (yet): its step is left
// out.
struct ComponentesDaJanelaPrincipal {
    // The exam forms, each docked into its tab at start-up (mammography
    // first, tab "Mamografia" / "tp_Mamografia"; then breast ultrasound,
    // "US de Mamas" / "tp_US_Mamas"). The form gets the window's services.
    std::function<QWidget *(ServicosDaJanelaPrincipal &servicos)> criaFormMamografia;
    std::function<QWidget *(ServicosDaJanelaPrincipal &servicos)> criaFormMamas;

    // The legal notice, shown modally outside plug-in mode at every start:
    // its result, 6 ("Concordo") to go on. Empty: the notice is taken as
    // accepted.
    std::function<int(QWidget *janelaPrincipal)> avisoLegal;

    // The basic settings wizard, on its first page, shown modally when the
    // main settings file does not exist yet (once per run).
    std::function<void(QWidget *janelaPrincipal)> assistenteInicial;

    // The central configuration, once per run at start-up, before the exam
    // forms exist (the main window is hidden and shown while it runs).
    std::function<void(QWidget *janelaPrincipal)> aplicaConfiguracaoCentral;

    // The background tasks started every five hours: a fresh update thread,
    // and the validation of the shared configuration folder while the
    // central configuration is on. Neither is waited for.
    std::function<void()> iniciaAtualizacao;
    std::function<void()> iniciaValidacaoDeServidores;

    // The report-editor settings form (the editor's "Configurações do
    // editor" stays disabled without it).
    std::function<void(QWidget *janelaPrincipal)> abreConfiguracoesDoEditor;
};
