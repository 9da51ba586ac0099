#pragma once

#include <QThread>

#include <atomic>

// A background task of the program (the update check, the validation of
// the shared configuration folder): one of each kind runs at a time, one
// step below normal priority; it frees itself when done and nothing waits
// for it.
class ThreadAuxiliar : public QThread {
public:
    // The task, start to end (tests may call it directly).
    virtual void Execute() = 0;

protected:
    // `emCurso`: the flag of the kind, set while one of them runs.
    explicit ThreadAuxiliar(std::atomic<bool> &emCurso) : emCurso_(emCurso) {}

    // Starts this thread; while another of its kind still runs, deletes it
    // instead and returns false.
    bool inicia();

private:
    void run() final;

    std::atomic<bool> &emCurso_;
};
