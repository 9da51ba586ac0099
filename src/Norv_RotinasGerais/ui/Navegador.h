#pragma once

#include <QList>
#include <QString>

#include <functional>

// The desktop's opener (xdg-open) shows a web address or a file of this
// computer in the program the desktop chose for it. It gets what it opens as
// its one argument, never through a shell, and tells by how it ends whether
// anything took it: the callers wait for that verdict without holding the
// window, so that nothing the user asked for is lost unsaid.

// The opener's verdict, on the main thread and once: false when there is no
// opener or it ended with an error (nothing on this desktop opens that kind
// of address or file); true when it ended well, or still runs after
// `EsperaPeloAbridorEmMs` (an opener that waits for the program it started
// has opened it; a failure after that is only logged).
using VereditoDoAbridor = std::function<void(bool abriu)>;
inline constexpr int EsperaPeloAbridorEmMs = 8000;

// Opens a web address in the user's default browser. Only http and https
// addresses are handed over ("www.exemplo.com.br" without a scheme is taken
// as http): anything else (a file, ftp, javascript:, mailto:, ...) may come
// from a setting that any user of the shared folder can change, and is
// refused with a log line and the verdict false at once (returns false
// then; true when the address went to the opener).
bool Abre_com_Internet_Explorer(const QString &URL, VereditoDoAbridor veredito,
                                int esperaEmMs = EsperaPeloAbridorEmMs);

// Opens a file or folder of this computer that the program itself names (its
// help, its guide, the backup folder). A path that is not absolute is never
// handed over (verdict false).
void Abre_Arquivo_da_Maquina(const QString &caminho, VereditoDoAbridor veredito,
                             int esperaEmMs = EsperaPeloAbridorEmMs);

// Shows a file or folder of this computer (Abre_Arquivo_da_Maquina) with the
// busy cursor until the verdict; when it cannot be shown, the warning
// `titulo`, a line saying why (`ausente` when it is missing, `semVisualizador`
// when nothing opened it) and its full path, so that the user can open it by
// hand. `existe` tells whether it is there.
void Exibe_Arquivo_da_Maquina(const QString &caminho, bool existe, const QString &titulo,
                              const QString &ausente, const QString &semVisualizador);

// A text the user may take to the clipboard: the button's caption and what
// it copies.
struct CopiaOferecida {
    QString botao;
    QString texto;
};

// When nothing opened what the user asked for: the warning `mensagem` with
// one button per copy offered and "Fechar"; the chosen text goes to the
// clipboard (as plain text), so that what the user typed or needs is never
// lost with the browser that did not open.
void Avisa_e_Oferece_Copia(const QString &mensagem, const QList<CopiaOferecida> &copias);
