#pragma once

#include <functional>

// What an exam's settings dialog does with the editor of the exam's footer:
// loads it when the dialog opens, saves it after the settings were written
// and empties it at the factory reset. The editor reports its edits to the
// dialog, which then counts as modified. A part left empty does nothing.
struct LigacaoDoRodape {
    std::function<void()> carrega;
    std::function<void()> grava;
    std::function<void()> esvazia;
};
