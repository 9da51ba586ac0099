#pragma once

#include <QString>
#include <QStringList>

// What the basic settings wizard does without widgets: the copies of the
// settings it edits, the texts of its three previews and the commit.

// The wizard's copies of the settings it edits, named like them; filled
// from the settings in force when it opens. The blank-line switch of the
// exams starts off: it is one of the wizard's own.
struct ConfiguracoesDoAssistente {
    QString tempSolvanEmModoParalelo, tempNomeDaFonteTitulo, tempTamanhoDaFonteTitulo, tempTituloNegrito,
        tempTituloItalico, tempTituloMaiusculas, tempTituloSublinhado, tempInserirCabecalhosNosLaudos,
        tempNomeDaFonte, tempTamanhoDaFonte, tempIniciarParagrafosComTab, tempLaudoEmItalico,
        tempSaltarLinhasEntreParagrafos, tempConclusaoPreferida, tempConclusaoMaiusculas,
        tempConclusaoNegrito, tempConclusaoDoisPontos, tempUnidadeAUsarNosFormularios,
        tempUnidadeAUsarParaVolumes, tempTerminologiaPreferidaEcogenicidade;

    static ConfiguracoesDoAssistente atuais();
};

// The title preview: the exam's title in capitals or as written.
QString Texto_da_Previa_do_Titulo(bool maiusculas);

// The body preview: three sample sentences, one per line; with TAB each
// starts with seven blanks; skipping lines puts an empty line between them.
QString Texto_da_Previa_do_Laudo(bool comTab, bool saltarLinhas);

// The conclusion preview of a heading: with the colon one ':' at the end
// unless it holds one, without it no ':' at all; in capitals (accents
// included) or in small letters with the first one capital.
QString Texto_da_Previa_da_Conclusao(const QString &cabecalho, bool doisPontos, bool maiusculas);

// What the wizard's last page recalls of the settings it wrote, one line per
// data page, in their order: the mode, the title, the body, the
// conclusion's heading (as its preview shows it), the layout template, the
// units and the echogenicity terminology.
QStringList Resumo_do_Assistente(const ConfiguracoesDoAssistente &temp);

// The commit: the copies become the settings in force (the blank-line
// switch goes to both exams' sections only) and are written to the main
// settings file in one save: section "ConfiguracoesGerais" (the title, body,
// conclusion, units, terminology and mode keys), "ConfiguracoesEditorDeLaudos"
// (InserirCabecalhosNosLaudos), "ConfiguracoesMamas" (SaltarLinhasMamas) and
// "ConfiguracoesMamografia" (SaltarLinhasMamografia); the settings are read
// again, so the exam forms take the new settings up at once, whatever way
// the wizard ends. When the file cannot be
// written, the settings in force stay as they were: false, with the reason
// in `erro`.
bool Grava_Configuracoes_do_Assistente(const ConfiguracoesDoAssistente &temp, QString *erro);
