#pragma once

#include <QString>

// The machine-local settings of local.cfg (section "ConfiguracoesLocais"):
// AtualizacaoAutomaticas_de_Configuracoes, LembrarTamanhoDaJanela,
// Imprimir_com_modo_alternativo and Ultimo_Servidor_de_Configuracoes_Valido
// (Configuracoes.h), and the main window's size under ResolucaoX and
// ResolucaoY. The window itself is sized by the widget part
// (Principal/ui/TamanhoDaJanelaPrincipal.h) from what is computed here.

struct TamanhoDaJanela {
    bool maximizada = false;
    int largura = 0;
    int altura = 0;
    bool operator==(const TamanhoDaJanela &) const = default;
};

// The text stored under both keys for a maximised window.
inline const QString Janela_Maximizada = QStringLiteral("maximizado");

// The size the main window opens with when none is remembered:
// Trunc(PPI x 10.44) by Trunc(PPI x 7.19), 1002 x 690 at 96 pixels per inch.
TamanhoDaJanela Tamanho_Padrao_da_Janela(double pixelsPorPolegada);

// The size to restore from the stored texts: maximised when both read
// "maximizado"; else each side as a decimal integer, a side that is missing,
// not a number or not positive taking the default's. When the window size
// is not to be remembered (LembrarTamanhoDaJanela not "true"), the default.
TamanhoDaJanela Calcula_Tamanho_da_Janela(const QString &lembrar, const QString &resolucaoX,
                                          const QString &resolucaoY, const TamanhoDaJanela &padrao);

// Reads the four settings of local.cfg (defaults when missing; no file is
// created) and returns the window size to restore. Never throws: any failure
// is logged and gives the default size.
TamanhoDaJanela Le_Configuracoes_Locais(const TamanhoDaJanela &padrao);

// Writes the four settings and the window size to local.cfg (atomically, its
// other keys kept). False, with the failure logged ("Erro: ..."), when the
// file could not be written.
bool Grava_Configuracoes_Locais(const TamanhoDaJanela &atual);
