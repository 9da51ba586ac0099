#pragma once

class QWidget;

// The commands of the "Ajuda" menu, each over the window `pai`. The other
// help windows have their own entry points: Envieumamensagem1Click
// (FormFormularioDeFeedback.h), Refernciasrpidas1Click (FormRefRapida.h) and
// Abre_Editor_de_Frases (Banco_de_Frases/ui/FormEditorFrases.h).

// "Ajuda do Solvan": the help's first page in the browser; when it cannot be
// shown, "Não é possível exibir a janela de ajuda do Solvan.", why (the file
// is missing, or no browser took it) and the file's path.
void AjudadoSolvan1Click(QWidget *pai);
// "O que há de novo nesta versão?" (and the about box's news link): the
// history of the versions.
void Oquehdenovo1Click(QWidget *pai);
// "Guia de início rápido": the guide (PDF) in the desktop's viewer; when it
// cannot be shown, a warning says why and where the file is.
void Guiadeinciorpido4Click(QWidget *pai);
// "Aprenda a usar em 1 minuto": the tutorial's pictures.
void Aprendaausarem1minuto1Click(QWidget *pai);
void Instancia_e_Exibe_Tutorial_Slideshow(QWidget *pai);
// "Suporte técnico": the maker's support page ("abrir_chamado.htm" on the
// maker's site) in the browser; when no browser takes it, a warning with the
// address and the offer to copy it.
void Suportetcnico1Click(QWidget *pai = nullptr);
