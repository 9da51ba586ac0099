#pragma once

// A minimal main window for the report editor's tests (header only: every
// test binary is one source file): the exam tabs PageControl2 with two
// empty exam sheets and the editor's tab last, the main window's services,
// and a progress bar standing for the status bar's.

#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"

#include <QProgressBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

struct HospedeiroDoEditor {
    QWidget janela;
    QTabWidget *PageControl2 = nullptr;
    std::unique_ptr<ServicosDaJanelaPrincipal> servicos;
    QProgressBar *ProgressBar1 = nullptr;
    AbaDoEditorDeLaudos *aba = nullptr;

    HospedeiroDoEditor() {
        janela.setWindowTitle(QStringLiteral("Solvan ZA"));
        auto *disposicao = new QVBoxLayout(&janela);
        PageControl2 = new QTabWidget(&janela);
        PageControl2->setObjectName(QStringLiteral("PageControl2"));
        disposicao->addWidget(PageControl2, 1);
        ProgressBar1 = new QProgressBar(&janela);
        ProgressBar1->setVisible(false);
        ProgressBar1->setMaximumWidth(120);
        disposicao->addWidget(ProgressBar1, 0, Qt::AlignRight);
        servicos = std::make_unique<ServicosDaJanelaPrincipal>(*PageControl2);
        servicos->AddTabsheet(QStringLiteral("Mamografia"), QStringLiteral("tp_Mamografia"), new QWidget);
        servicos->AddTabsheet(QStringLiteral("US de Mamas"), QStringLiteral("tp_US_Mamas"), new QWidget);
        aba = new AbaDoEditorDeLaudos;
        PageControl2->addTab(aba, Titulo_da_Aba_do_Editor_de_Laudos);
        aba->defineJanelaPrincipal(PageControl2, servicos.get(), ProgressBar1);
        janela.resize(1002, 690);
    }
    ~HospedeiroDoEditor() {
        // The tabs go before the services that watch them.
        delete PageControl2;
    }

    Plataforma::EditorDeLaudo &editor() const { return *aba->WPRichText1(); }
    ContextoDoEditor &contexto() const { return aba->contexto(); }
};
