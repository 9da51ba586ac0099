#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// Stands in for the desktop's opener (xdg-open) while it lives: the paths
// and addresses the program asks it to open are written down, and it ends
// with the exit status given (0: something opened the file; 3: xdg-open's
// "no method available") after `segundos` (an opener that waits for the
// browser it started). Absent, there is no opener at all on PATH.
class AbridorDeTeste {
public:
    enum class Tipo { Presente, Ausente };
    explicit AbridorDeTeste(int saida = 0, Tipo tipo = Tipo::Presente, int segundos = 0);
    ~AbridorDeTeste();
    AbridorDeTeste(const AbridorDeTeste &) = delete;
    AbridorDeTeste &operator=(const AbridorDeTeste &) = delete;

    // The paths handed over so far, one per run, in order.
    QStringList abertos() const;

private:
    QTemporaryDir pasta_;
    QByteArray pathAnterior_;
};
