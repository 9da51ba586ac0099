#pragma once

// Timing shared by the benchmarks: the best of several rounds, so that a
// busy machine's pauses do not count.

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <limits>

// Microseconds per call of `tarefa`, best of `rodadas` rounds of `vezes` calls.
inline double microssegundosPorVez(const std::function<void()> &tarefa, int vezes = 2000, int rodadas = 7) {
    qint64 melhor = std::numeric_limits<qint64>::max();
    for (int rodada = 0; rodada < rodadas; ++rodada) {
        QElapsedTimer relogio;
        relogio.start();
        for (int i = 0; i < vezes; ++i)
            tarefa();
        melhor = std::min(melhor, relogio.nsecsElapsed());
    }
    return double(melhor) / 1e3 / vezes;
}
