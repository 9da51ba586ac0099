/*
 * Creates the hostile or crowded conditions under which the file operations are tested. Plantado
 * puts a link, pipe or huge file under a name and later tells whether its private outside folder
 * changed; TrocaEmLaco swaps two entries while the test works. emProcessosSimultaneos runs a task
 * in forked processes, and Vigia aborts a test that hangs. The two classes with threads stop and
 * join them in their destructors, so their scope sets how long they act.
 */
#include "comum/ArquivosPlantados.h"

#include "comum/AmbienteDeTeste.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

void linhasDePlantio() {
    QTest::addColumn<Plantio>("plantio");
    for (const TipoDePlantio &tipo : TiposDePlantio)
        QTest::newRow(tipo.nome) << tipo.plantio;
}

Plantado::Plantado(Plantio plantio, const QString &caminho) {
    // The outside file and folder are made for every kind, even those that don't link to them,
    // because foraIntacto expects both.
    gravaArquivo(fora_.filePath(QStringLiteral("arquivo")), ConteudoDeFora);
    QDir().mkdir(fora_.filePath(QStringLiteral("pasta")));
    switch (plantio) {
    case Plantio::LigacaoParaArquivo:
        QVERIFY(QFile::link(fora_.filePath(QStringLiteral("arquivo")), caminho));
        break;
    case Plantio::LigacaoParaPasta:
        QVERIFY(QFile::link(fora_.filePath(QStringLiteral("pasta")), caminho));
        break;
    case Plantio::Pipe:
        QCOMPARE(::mkfifo(QFile::encodeName(caminho).constData(), 0666), 0);
        break;
    case Plantio::LigacaoParaDevZero:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), caminho));
        break;
    case Plantio::GrandeDemais: {
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        // Starts like a real INI file, then grows to 300 << 20 = 314572800 bytes without writing
        // them, so it takes almost no disk space.
        arquivo.write("[ConfiguracoesGerais]\r\n");
        QVERIFY(arquivo.resize(TamanhoGrande));
        break;
    }
    }
}

bool Plantado::foraIntacto() const {
    // The folder listing is sorted by name, so the expected names must stay in that order. Hidden
    // and System make dot files, pipes and broken links count too.
    return leArquivo(fora_.filePath(QStringLiteral("arquivo"))) == QByteArray(ConteudoDeFora) &&
           QDir(fora_.filePath(QStringLiteral("pasta")))
               .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System) &&
           QDir(fora_.path())
                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System) ==
               QStringList({QStringLiteral("arquivo"), QStringLiteral("pasta")});
}

// The thread starts during construction and uses fim_ and trocas_ at once, so both must stay
// declared before tarefa_. A failed exchange, as when one entry is missing for a moment, is not
// counted and is tried again.
TrocaEmLaco::TrocaEmLaco(const QString &a, const QString &b)
    : tarefa_([this, a = QFile::encodeName(a), b = QFile::encodeName(b)] {
          while (!fim_.load(std::memory_order_relaxed))
              if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE) == 0)
                  trocas_.fetch_add(1, std::memory_order_relaxed);
      }) {}

TrocaEmLaco::~TrocaEmLaco() {
    fim_ = true;
    tarefa_.join();
}

bool emProcessosSimultaneos(int quantos, const std::function<bool(int)> &tarefa) {
    std::vector<pid_t> filhos;
    for (int numero = 0; numero < quantos; ++numero) {
        const pid_t filho = ::fork();
        // The child leaves through _exit, with an exception counted as failure, so it never
        // returns into the test or runs the parent's exit handlers and destructors.
        if (filho == 0) {
            bool ok = false;
            try {
                ok = tarefa(numero);
            } catch (...) {
            }
            ::_exit(ok ? 0 : 1);
        }
        if (filho > 0)
            filhos.push_back(filho);
    }
    // A failed fork leaves fewer children than asked for and makes the result false, but those
    // that did start are still waited for.
    bool todos = int(filhos.size()) == quantos;
    for (const pid_t filho : filhos) {
        int estado = 0;
        todos =
            ::waitpid(filho, &estado, 0) == filho && WIFEXITED(estado) && WEXITSTATUS(estado) == 0 && todos;
    }
    return todos;
}

Vigia::Vigia(const char *operacao, int segundos) {
    vigia_ = std::thread([this, operacao, segundos] {
        std::unique_lock trava(trava_);
        // The predicate covers a destructor that ran before this wait began: terminou_ is already
        // true and the wait ends at once.
        if (!fim_.wait_for(trava, std::chrono::seconds(segundos), [this] { return terminou_; })) {
            std::fprintf(stderr, "%s did not return within %d seconds\n", operacao, segundos);
            std::abort();
        }
    });
}

Vigia::~Vigia() {
    {
        // The lock is released before the join, since the thread needs it to wake up and finish.
        std::lock_guard trava(trava_);
        terminou_ = true;
    }
    fim_.notify_one();
    vigia_.join();
}
