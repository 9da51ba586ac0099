#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/GravadorDocx.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/Paginacao.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"

#include <QElapsedTimer>
#include <QTextCursor>
#include <QtTest>

#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

using namespace Plataforma;

namespace {

mode_t modo(const QString &caminho) {
    struct stat estado {};
    ::lstat(QFile::encodeName(caminho).constData(), &estado);
    return estado.st_mode & 07777;
}

void defineModo(const QString &caminho, mode_t novo) {
    QCOMPARE(::chmod(QFile::encodeName(caminho).constData(), novo), 0);
}

QStringList entradas(const QString &pasta) {
    return QDir(pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                 QDir::Name);
}

// Collects what the layer reports while it lives.
class Avisos {
public:
    Avisos() {
        defineAvisoDeArquivoEstranho([this](const QString &aviso) { lista << aviso; });
    }
    ~Avisos() { defineAvisoDeArquivoEstranho({}); }
    QStringList lista;
};

class Variavel {
public:
    Variavel(const char *nome, const QByteArray &valor) : nome_(nome), anterior_(qgetenv(nome)) {
        tinha_ = qEnvironmentVariableIsSet(nome);
        qputenv(nome, valor);
    }
    ~Variavel() {
        if (tinha_)
            qputenv(nome_, anterior_);
        else
            qunsetenv(nome_);
    }

private:
    const char *nome_;
    QByteArray anterior_;
    bool tinha_ = false;
};

// The report writers that may write into the shared folder.
enum class Escritor { Rtf, Docx, Pdf, Bytes };

// What another user leaves in a folder that is walked, under the name "x".
enum class NoPercurso {
    LigacaoParaPasta,      // a link to a folder elsewhere, where a sub-folder would be
    LigacaoParaArquivo,    // a link to a file elsewhere, where a file would be
    Pipe,                  // a FIFO, where a file would be
    GrandeDemais,          // a (sparse) regular file larger than the limit
    PastaTrocadaAposAbrir, // the folder walked swapped for a link once it was opened
    SubpastaTrocada,       // the real sub-folder "x" swapped for a link after it was listed
};

constexpr char SegredoDeFora[] = "segredo de outro usuario";

// A file with its folders.
void criaArquivo(const QString &caminho, const QByteArray &conteudo) {
    QVERIFY(QDir().mkpath(QFileInfo(caminho).path()));
    gravaArquivo(caminho, conteudo);
}

} // namespace

Q_DECLARE_METATYPE(NoPercurso)
Q_DECLARE_METATYPE(PastaSegura::Tipo)

class TstArquivosSeguros : public QObject {
    Q_OBJECT

private slots:
    void entradasIncluemLigacoesQuebradas() {
        QTemporaryDir pasta;
        QVERIFY(
            QFile::link(pasta.filePath(QStringLiteral("nada")), pasta.filePath(QStringLiteral("quebrada"))));
        QVERIFY(existeEntrada(pasta.filePath(QStringLiteral("quebrada"))));
        QVERIFY(!existeEntrada(pasta.filePath(QStringLiteral("nada"))));
    }

    // Only a regular file is read or copied: a link, a pipe or a folder
    // planted under the name gives nothing, and never blocks.
    void soArquivosComuns_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<LeituraDeArquivo::Estado>("estado");
        QTest::newRow("ligacao") << "ligacao" << LeituraDeArquivo::Estado::Recusado;
        QTest::newRow("pipe") << "pipe" << LeituraDeArquivo::Estado::Recusado;
        QTest::newRow("pasta") << "pasta" << LeituraDeArquivo::Estado::Recusado;
        QTest::newRow("inexistente") << "inexistente" << LeituraDeArquivo::Estado::Ausente;
    }
    void soArquivosComuns() {
        QFETCH(QString, tipo);
        QFETCH(LeituraDeArquivo::Estado, estado);
        QTemporaryDir pasta;
        const QString alvo = pasta.filePath(QStringLiteral("alvo"));
        gravaArquivo(alvo, "segredo");
        const QString nome = pasta.filePath(QStringLiteral("nome"));
        if (tipo == QLatin1String("ligacao"))
            QVERIFY(QFile::link(alvo, nome));
        else if (tipo == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(nome).constData(), 0600), 0);
        else if (tipo == QLatin1String("pasta"))
            QVERIFY(QDir().mkdir(nome));
        const LeituraDeArquivo leitura = leSemSeguirLigacoes(nome);
        QCOMPARE(leitura.estado, estado);
        QVERIFY(leitura.bytes.isEmpty());
        QCOMPARE(leitura.erro.isEmpty(), estado == LeituraDeArquivo::Estado::Ausente);
        const QString copia = pasta.filePath(QStringLiteral("copia"));
        QCOMPARE(copiaSemSeguirLigacoes(nome, copia), ResultadoDaCopia::Falhou);
        QVERIFY(!existeEntrada(copia));
    }

    void copiaPrivada() {
        QTemporaryDir pasta;
        const QString origem = pasta.filePath(QStringLiteral("origem"));
        QByteArray dados(300000, '\0');
        for (int i = 0; i < dados.size(); ++i)
            dados[i] = char(i * 7);
        gravaArquivo(origem, dados);
        const QString copia = pasta.filePath(QStringLiteral("copia"));
        QCOMPARE(copiaSemSeguirLigacoes(origem, copia), ResultadoDaCopia::Copiado);
        QCOMPARE(leArquivo(copia), dados);
        QCOMPARE(modo(copia), mode_t(0600));
        // The copy is made fresh, never over something already there.
        QCOMPARE(copiaSemSeguirLigacoes(origem, copia), ResultadoDaCopia::Falhou);
    }

    void copiaEsperaOEscritor() {
        QTemporaryDir pasta;
        const QString origem = pasta.filePath(QStringLiteral("origem"));
        gravaArquivo(origem, "metade");
        const int escritor = ::open(QFile::encodeName(origem).constData(), O_RDWR | O_CLOEXEC);
        QCOMPARE(::flock(escritor, LOCK_EX), 0);
        QString erro;
        QCOMPARE(copiaSemSeguirLigacoes(origem, pasta.filePath(QStringLiteral("copia")), &erro),
                 ResultadoDaCopia::EmUso);
        QVERIFY(erro.contains(QStringLiteral("está sendo gravado por outro processo")));
        ::close(escritor);
        QCOMPARE(copiaSemSeguirLigacoes(origem, pasta.filePath(QStringLiteral("copia")), &erro),
                 ResultadoDaCopia::Copiado);
    }

    void gravacaoSubstituiLigacao() {
        QTemporaryDir pasta;
        const QString alvo = pasta.filePath(QStringLiteral("alvo"));
        gravaArquivo(alvo, "intocado");
        const QString nome = pasta.filePath(QStringLiteral("FLAG"));
        QVERIFY(QFile::link(alvo, nome));
        QVERIFY(gravaSemSeguirLigacoes(nome, "novo", 0664));
        QCOMPARE(leArquivo(alvo), QByteArray("intocado"));
        QVERIFY(!QFileInfo(nome).isSymLink());
        QCOMPARE(leArquivo(nome), QByteArray("novo"));
        QCOMPARE(modo(nome), mode_t(0664));
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files).size(), 2); // no temporary left
    }

    void pastaPrivada() {
        QTemporaryDir raiz;
        const QString base = raiz.filePath(QStringLiteral("estado"));
        const QString primeira = criaPastaPrivada(base, QStringLiteral("v-"));
        QVERIFY(!primeira.isEmpty());
        QCOMPARE(modo(base), mode_t(0700));
        QCOMPARE(modo(primeira), mode_t(0700));
        QVERIFY(QFileInfo(primeira).fileName().startsWith(QStringLiteral("v-")));
        QVERIFY(criaPastaPrivada(base, QStringLiteral("v-")) != primeira);
        // An existing base of ours that others could enter is closed to them.
        defineModo(base, 0755);
        QVERIFY(!criaPastaPrivada(base, QStringLiteral("v-")).isEmpty());
        QCOMPARE(modo(base), mode_t(0700));
    }

    void pastaPrivadaNuncaPorLigacao() {
        QTemporaryDir raiz;
        const QString outra = raiz.filePath(QStringLiteral("outra"));
        QVERIFY(QDir().mkdir(outra));
        const QString base = raiz.filePath(QStringLiteral("estado"));
        QVERIFY(QFile::link(outra, base));
        QString erro;
        QVERIFY(criaPastaPrivada(base, QStringLiteral("v-"), &erro).isEmpty());
        QVERIFY(!erro.isEmpty());
        QVERIFY(QDir(outra).isEmpty());
    }

    void arquivoProtegido_data() {
        QTest::addColumn<int>("arquivo");
        QTest::addColumn<int>("pasta");
        QTest::addColumn<bool>("protegido");
        QTest::newRow("0644 em 0755") << 0644 << 0755 << true;
        QTest::newRow("0600 em 0700") << 0600 << 0700 << true;
        QTest::newRow("gravavel pelo grupo") << 0664 << 0755 << false;
        QTest::newRow("gravavel por outros") << 0646 << 0755 << false;
        QTest::newRow("pasta gravavel pelo grupo") << 0644 << 0775 << false;
        QTest::newRow("pasta gravavel por todos") << 0644 << 01777 << false;
    }
    void arquivoProtegido() {
        QFETCH(int, arquivo);
        QFETCH(int, pasta);
        QFETCH(bool, protegido);
        QTemporaryDir raiz;
        const QString etc = raiz.filePath(QStringLiteral("etc"));
        QVERIFY(QDir().mkdir(etc));
        const QString conf = etc + QStringLiteral("/servico.conf");
        gravaArquivo(conf, "[Confianca]\n");
        defineModo(conf, mode_t(arquivo));
        defineModo(etc, mode_t(pasta));
        QString motivo;
        QCOMPARE(Plataforma::arquivoProtegido(conf, &motivo), protegido);
        QCOMPARE(motivo.isEmpty(), protegido);
        // Through a link the file it leads to is judged.
        const QString ligacao = raiz.filePath(QStringLiteral("ligacao.conf"));
        QVERIFY(QFile::link(conf, ligacao));
        QCOMPARE(Plataforma::arquivoProtegido(ligacao), protegido);
        defineModo(etc, 0700);
    }

    // A read never follows a link, never waits on a pipe, never reads past
    // its limit: what is no plain file of a fitting size is refused and
    // reported.
    void leituraRecusaOQueFoiPlantado_data() {
        QTest::addColumn<QString>("leitor");
        QTest::addColumn<Plantio>("plantio");
        for (const char *leitor : {"le", "abre", "abre sem avisar"})
            for (const TipoDePlantio &tipo : TiposDePlantio)
                QTest::addRow("%s: %s", leitor, tipo.nome) << QString::fromLatin1(leitor) << tipo.plantio;
    }
    void leituraRecusaOQueFoiPlantado() {
        QFETCH(QString, leitor);
        QFETCH(Plantio, plantio);
        QTemporaryDir pasta;
        const QString nome = pasta.filePath(QStringLiteral("local.cfg"));
        const Plantado plantado(plantio, nome);
        Avisos avisos;
        LeituraDeArquivo leitura;
        {
            const Vigia vigia("a read");
            if (leitor == QLatin1String("le")) {
                leitura = leSemSeguirLigacoes(nome, 1 << 20);
            } else {
                const ArquivoAberto aberto = abreSemSeguirLigacoes(
                    nome, 1 << 20,
                    leitor == QLatin1String("abre") ? AvisoDeEstranho::Avisar : AvisoDeEstranho::Calar);
                QVERIFY(!aberto.arquivo);
                QCOMPARE(aberto.estranho(), aberto.estado != LeituraDeArquivo::Estado::Lido);
                leitura.estado = aberto.estado;
                leitura.erro = aberto.erro;
            }
        }
        QCOMPARE(leitura.estado, plantio == Plantio::GrandeDemais ? LeituraDeArquivo::Estado::GrandeDemais
                                                                  : LeituraDeArquivo::Estado::Recusado);
        QVERIFY(leitura.estranho());
        QVERIFY(leitura.bytes.isEmpty());
        QVERIFY(leitura.erro.contains(nome));
        QCOMPARE(avisos.lista, leitor == QLatin1String("abre sem avisar")
                                   ? QStringList()
                                   : QStringList{leitura.erro + QStringLiteral(" e não foi lido")});
        QVERIFY(plantado.foraIntacto());
    }

    // A file opened for reading: its size and modification time are those
    // of the file, and what is read is its content.
    void arquivoAberto() {
        QTemporaryDir pasta;
        const QString nome = pasta.filePath(QStringLiteral("instalador"));
        gravaArquivo(nome, "MZ conteúdo");
        const struct timespec momento = {1000000000, 123456789};
        const struct timespec momentos[2] = {momento, momento};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(nome).constData(), momentos, 0), 0);
        const ArquivoAberto aberto =
            PastaSegura::abre(pasta.path()).abreParaLeitura(QStringLiteral("instalador"), 100);
        QVERIFY(aberto.aberto());
        QCOMPARE(aberto.tamanho, qint64(QByteArray("MZ conteúdo").size()));
        QCOMPARE(aberto.modificacao.tv_sec, momento.tv_sec);
        QCOMPARE(aberto.modificacao.tv_nsec, momento.tv_nsec);
        QCOMPARE(aberto.arquivo->readAll(), QByteArray("MZ conteúdo"));
        QCOMPARE(PastaSegura::abre(pasta.path()).abreParaLeitura(QStringLiteral("instalador"), 5).estado,
                 LeituraDeArquivo::Estado::GrandeDemais);
        QCOMPARE(abreSemSeguirLigacoes(pasta.filePath(QStringLiteral("nada")), 5).estado,
                 LeituraDeArquivo::Estado::Ausente);
    }

    // A write that keeps its source's modification time has it exactly, and
    // a write that starts over keeps only what came after.
    void modificacaoERecomeco() {
        QTemporaryDir pasta;
        const QString nome = pasta.filePath(QStringLiteral("copia"));
        const struct timespec momento = {1000000000, 987654321};
        {
            GravacaoAtomica gravacao(nome);
            gravacao.defineModificacao(momento);
            QVERIFY(gravacao.abre());
            QVERIFY(gravacao.escreve("primeira tentativa, mais longa"));
            QVERIFY(gravacao.recomeca());
            QVERIFY(gravacao.escreve("segunda"));
            QVERIFY(gravacao.conclui());
        }
        QCOMPARE(leArquivo(nome), QByteArray("segunda"));
        struct stat estado {};
        QCOMPARE(::stat(QFile::encodeName(nome).constData(), &estado), 0);
        QCOMPARE(estado.st_mtim.tv_sec, momento.tv_sec);
        QCOMPARE(estado.st_mtim.tv_nsec, momento.tv_nsec);
        QCOMPARE(entradas(pasta.path()), QStringList{QStringLiteral("copia")});
    }

    // At the end of the program the temporary files of writes still under
    // way on other threads go at once (those of the calling thread stay), and
    // such a write can no longer put its file in place.
    void gravacoesInacabadasDescartadas() {
        QTemporaryDir pasta;
        const QString deOutra = pasta.filePath(QStringLiteral("instalador"));
        const QString destaTarefa = pasta.filePath(QStringLiteral("local.cfg"));
        GravacaoAtomica nestaTarefa(destaTarefa);
        QVERIFY(nestaTarefa.abre());
        std::unique_ptr<GravacaoAtomica> outra;
        std::thread([&] {
            outra = std::make_unique<GravacaoAtomica>(deOutra);
            QVERIFY(outra->abre());
            QVERIFY(outra->escreve("metade"));
        }).join();
        QCOMPARE(entradas(pasta.path()).size(), 2);
        descartaGravacoesInacabadas();
        QCOMPARE(entradas(pasta.path()), QStringList{nestaTarefa.temporario()});
        QVERIFY(!outra->conclui());
        outra.reset();
        QVERIFY(nestaTarefa.escreve("x") && nestaTarefa.conclui());
        QCOMPARE(entradas(pasta.path()), QStringList{QStringLiteral("local.cfg")});
    }

    // Temporary files whose writer is gone (killed while writing) go,
    // whatever their age; one whose writer still holds it stays, and so does
    // anything that is no temporary file of this layer.
    void temporariosSemGravador() {
        QTemporaryDir raiz;
        const QString abandonado = raiz.filePath(QStringLiteral(".Instala_Solvan_ZA.exe.Ab3dE5gH.novo"));
        const QString alheio = raiz.filePath(QStringLiteral(".outro.novo"));
        const QString cano = raiz.filePath(QStringLiteral(".abas.ini.Zz9yX8wV.novo"));
        gravaArquivo(abandonado, "metade");
        gravaArquivo(alheio, "x");
        QCOMPARE(::mkfifo(QFile::encodeName(cano).constData(), 0666), 0);
        GravacaoAtomica emCurso(raiz.filePath(QStringLiteral("frases_ZA.FRS")));
        QVERIFY(emCurso.abre());
        // Another process holds its own temporary file.
        const QString deOutroProcesso = raiz.filePath(QStringLiteral(".local.cfg.Qq1wE2rT.novo"));
        gravaArquivo(deOutroProcesso, "x");
        int pronto[2], fim[2];
        QCOMPARE(::pipe(pronto), 0);
        QCOMPARE(::pipe(fim), 0);
        const pid_t filho = ::fork();
        if (filho == 0) {
            const int fd = ::open(QFile::encodeName(deOutroProcesso).constData(), O_RDONLY);
            ::flock(fd, LOCK_EX);
            char c = 0;
            (void)::write(pronto[1], &c, 1);
            (void)::read(fim[0], &c, 1); // holds it until the test is done
            ::_exit(0);
        }
        char byte = 0;
        QCOMPARE(::read(pronto[0], &byte, 1), ssize_t(1));
        {
            const Vigia vigia("the removal of abandoned temporary files");
            PastaSegura::abre(raiz.path()).removeTemporariosSemGravador();
        }
        (void)::write(fim[1], &byte, 1);
        ::waitpid(filho, nullptr, 0);
        for (const int fd : {pronto[0], pronto[1], fim[0], fim[1]})
            ::close(fd);
        QStringList esperadas{QFileInfo(alheio).fileName(), QFileInfo(cano).fileName(),
                              QFileInfo(deOutroProcesso).fileName(), emCurso.temporario()};
        esperadas.sort();
        QCOMPARE(entradas(raiz.path()), esperadas);
    }

    // Every writer replaces what was planted under the name by a file of its
    // own: nothing is written through a link, the mode is the one asked
    // for, no temporary file stays, and what was no plain file is reported.
    void escritaSubstituiOQueFoiPlantado_data() {
        QTest::addColumn<Escritor>("escritor");
        QTest::addColumn<Plantio>("plantio");
        for (const auto &[nome, escritor] :
             {std::pair{"rtf", Escritor::Rtf}, std::pair{"docx", Escritor::Docx},
              std::pair{"pdf", Escritor::Pdf}, std::pair{"bytes", Escritor::Bytes}})
            for (const TipoDePlantio &tipo : TiposDePlantio)
                QTest::addRow("%s: %s", nome, tipo.nome) << escritor << tipo.plantio;
    }
    void escritaSubstituiOQueFoiPlantado() {
        QFETCH(Escritor, escritor);
        QFETCH(Plantio, plantio);
        QTemporaryDir pasta;
        const QString nome = pasta.filePath(QStringLiteral("MAMAS.PLD"));
        const Plantado plantado(plantio, nome);
        Documento documento;
        QTextCursor(documento.corpo()).insertText(QStringLiteral("Rodapé"));
        Avisos avisos;
        QString erro;
        bool gravado = false;
        {
            const Vigia vigia("a write");
            switch (escritor) {
            case Escritor::Rtf:
                gravado = gravaArquivoRtf(documento, nome, &erro);
                break;
            case Escritor::Docx:
                gravado = gravaArquivoDocx(documento, nome, &erro);
                break;
            case Escritor::Pdf:
                gravado = exportaPdf(documento, nome, &erro);
                break;
            case Escritor::Bytes:
                gravado = gravaSemSeguirLigacoes(nome, "novo", 0640, &erro);
                break;
            }
        }
        QVERIFY2(gravado, qPrintable(erro));
        QVERIFY(plantado.foraIntacto());
        const QFileInfo arquivo(nome);
        QVERIFY(arquivo.isFile() && !arquivo.isSymLink());
        QVERIFY(arquivo.size() > 0 && arquivo.size() < Plantado::TamanhoGrande);
        if (escritor == Escritor::Bytes)
            QCOMPARE(modo(nome), mode_t(0640));
        QCOMPARE(entradas(pasta.path()), QStringList{QStringLiteral("MAMAS.PLD")});
        QCOMPARE(avisos.lista.size(), plantio == Plantio::GrandeDemais ? 0 : 1);
        if (!avisos.lista.isEmpty())
            QVERIFY(avisos.lista.front().endsWith(QStringLiteral(" e foi substituído")));
    }

    // The mode of a new file: the one asked for whatever the umask; without
    // one, a file of this user keeps its own and a new one follows the umask.
    void modosDaGravacao() {
        QTemporaryDir pasta;
        const mode_t umask = ::umask(022);
        const QString nome = pasta.filePath(QStringLiteral("a"));
        QVERIFY(gravaSemSeguirLigacoes(nome, "1"));
        QCOMPARE(modo(nome), mode_t(0644));
        defineModo(nome, 0600);
        QVERIFY(gravaSemSeguirLigacoes(nome, "2"));
        QCOMPARE(modo(nome), mode_t(0600));
        QVERIFY(gravaSemSeguirLigacoes(nome, "3", 0664));
        QCOMPARE(modo(nome), mode_t(0664));
        ::umask(umask);
        QCOMPARE(leArquivo(nome), QByteArray("3"));
    }

    // A streaming write that is not concluded changes nothing.
    void gravacaoInacabadaNaoMudaNada() {
        QTemporaryDir pasta;
        const QString nome = pasta.filePath(QStringLiteral("a"));
        gravaArquivo(nome, "anterior");
        {
            GravacaoAtomica gravacao(nome);
            QVERIFY(gravacao.abre());
            QVERIFY(gravacao.escreve("metade"));
        }
        QCOMPARE(leArquivo(nome), QByteArray("anterior"));
        QCOMPARE(entradas(pasta.path()), QStringList{QStringLiteral("a")});
    }

    // Folders below the one opened are entered only when they are real
    // folders; a folder made here takes the mode asked for and keeps the
    // set-group-ID bit of a shared parent; removal never follows a link.
    void subpastas() {
        QTemporaryDir raiz, fora;
        gravaArquivo(fora.filePath(QStringLiteral("dado")), "dado");
        defineModo(raiz.path(), 02770);
        const PastaSegura pasta = PastaSegura::abre(raiz.path());
        QVERIFY(pasta.valida());
        QVERIFY(QFile::link(fora.path(), raiz.filePath(QStringLiteral("Retorno"))));
        QString erro;
        QVERIFY(!pasta.subpasta(QStringLiteral("Retorno"), &erro).valida());
        QVERIFY(erro.contains(QStringLiteral("ligação simbólica")));
        QVERIFY(!pasta.criaSubpasta(QStringLiteral("Retorno"), 0770).valida());
        QVERIFY(!pasta.removeSubpasta(QStringLiteral("Retorno")));
        QVERIFY(!pasta.subpasta(QStringLiteral("../fora")).valida());

        const PastaSegura backup = pasta.criaSubpasta(QStringLiteral("Backup"), 0770);
        QVERIFY(backup.valida());
        QCOMPARE(modo(raiz.filePath(QStringLiteral("Backup"))), mode_t(02770));
        QCOMPARE(backup.caminho(), raiz.filePath(QStringLiteral("Backup/")));
        const PastaSegura dia = backup.criaSubpasta(QStringLiteral("2024.03.05"), 0770);
        QVERIFY(dia.grava(QStringLiteral("laudo.RTF"), "laudo"));
        QVERIFY(QFile::link(fora.path(), dia.caminhoDe(QStringLiteral("ligacao"))));
        QCOMPARE(dia.tipo(QStringLiteral("ligacao")), PastaSegura::Tipo::Ligacao);
        QCOMPARE(dia.tipo(QStringLiteral("laudo.RTF")), PastaSegura::Tipo::Arquivo);
        QCOMPARE(backup.nomeSemCaixa(QStringLiteral("2024.03.05")), QStringLiteral("2024.03.05"));
        QCOMPARE(pasta.nomeSemCaixa(QStringLiteral("BACKUP")), QStringLiteral("Backup"));
        QCOMPARE(pasta.nomeSemCaixa(QStringLiteral("nada")), QStringLiteral("nada"));
        QVERIFY(backup.removeSubpasta(QStringLiteral("2024.03.05")));
        QCOMPARE(entradas(raiz.filePath(QStringLiteral("Backup"))), QStringList());
        QCOMPARE(leArquivo(fora.filePath(QStringLiteral("dado"))), QByteArray("dado"));
        QVERIFY(!pasta.removeArquivo(QStringLiteral("Backup"))); // a folder is no file
    }

    // A walk goes through what it opened: a folder before its sub-folders,
    // each folder's entries in name order without regard to case, every
    // path relative to the root.
    void percorreEmOrdem() {
        QTemporaryDir raiz;
        for (const char *nome : {"b.txt", "A.txt", "Sub2/z.txt", "sub1/x.txt", "sub1/fundo/y.txt"})
            criaArquivo(raiz.filePath(QLatin1String(nome)), nome);
        QStringList visitas;
        Percurso percurso;
        percurso.entra = [&](const PastaDoPercurso &pasta) {
            QStringList nomes;
            for (const PastaSegura::Entrada &entrada : pasta.entradas)
                nomes << entrada.nome + (entrada.tipo == PastaSegura::Tipo::Pasta ? "/" : "");
            visitas << pasta.relativo + ": " + nomes.join(u' ');
            return Percurso::Passo::Segue;
        };
        QVERIFY(percorre(PastaSegura::abre(raiz.path()), percurso));
        QCOMPARE(visitas, (QStringList{": A.txt b.txt sub1/ Sub2/", "sub1/: fundo/ x.txt",
                                       "sub1/fundo/: y.txt", "Sub2/: z.txt"}));
    }

    // Whatever another user leaves in a folder that is walked, or swaps in
    // while it is walked, the walk reads nothing outside the folder opened
    // and never waits: a link is listed as a link and never entered or read,
    // a pipe is no file, a file over the limit is not read.
    void percursoNaoSaiDaPasta_data() {
        QTest::addColumn<NoPercurso>("plantio");
        QTest::addColumn<PastaSegura::Tipo>("tipo");           // of "x" in the listing
        QTest::addColumn<LeituraDeArquivo::Estado>("leitura"); // of "x", read through the walk
        QTest::newRow("ligação como sub-pasta") << NoPercurso::LigacaoParaPasta << PastaSegura::Tipo::Ligacao
                                                << LeituraDeArquivo::Estado::Recusado;
        QTest::newRow("ligação como arquivo") << NoPercurso::LigacaoParaArquivo << PastaSegura::Tipo::Ligacao
                                              << LeituraDeArquivo::Estado::Recusado;
        QTest::newRow("pipe") << NoPercurso::Pipe << PastaSegura::Tipo::Outro
                              << LeituraDeArquivo::Estado::Recusado;
        QTest::newRow("arquivo enorme") << NoPercurso::GrandeDemais << PastaSegura::Tipo::Arquivo
                                        << LeituraDeArquivo::Estado::GrandeDemais;
        QTest::newRow("pasta trocada depois de aberta")
            << NoPercurso::PastaTrocadaAposAbrir << PastaSegura::Tipo::Arquivo
            << LeituraDeArquivo::Estado::Lido;
        QTest::newRow("sub-pasta trocada depois de listada")
            << NoPercurso::SubpastaTrocada << PastaSegura::Tipo::Pasta << LeituraDeArquivo::Estado::Recusado;
    }
    void percursoNaoSaiDaPasta() {
        QFETCH(NoPercurso, plantio);
        QFETCH(PastaSegura::Tipo, tipo);
        QFETCH(LeituraDeArquivo::Estado, leitura);
        QTemporaryDir base, fora;
        criaArquivo(fora.filePath(QStringLiteral("segredo.txt")), SegredoDeFora);
        criaArquivo(fora.filePath(QStringLiteral("dentro/segredo.txt")), SegredoDeFora);
        const QString raiz = base.filePath(QStringLiteral("raiz"));
        criaArquivo(raiz + QStringLiteral("/a.txt"), "a");
        criaArquivo(raiz + QStringLiteral("/sub/b.txt"), "b");
        const QString x = raiz + QStringLiteral("/x");
        switch (plantio) {
        case NoPercurso::LigacaoParaPasta:
            QVERIFY(QFile::link(fora.path(), x));
            break;
        case NoPercurso::LigacaoParaArquivo:
            QVERIFY(QFile::link(fora.filePath(QStringLiteral("segredo.txt")), x));
            break;
        case NoPercurso::Pipe:
            QCOMPARE(::mkfifo(QFile::encodeName(x).constData(), 0666), 0);
            break;
        case NoPercurso::GrandeDemais: {
            QFile arquivo(x);
            QVERIFY(arquivo.open(QIODevice::WriteOnly) && arquivo.resize(qint64(300) << 20));
            break;
        }
        case NoPercurso::PastaTrocadaAposAbrir:
            criaArquivo(x, "x");
            break;
        case NoPercurso::SubpastaTrocada:
            criaArquivo(x + QStringLiteral("/c.txt"), "c");
            break;
        }
        const PastaSegura aberta = PastaSegura::abre(raiz);
        QVERIFY(aberta.valida());
        if (plantio == NoPercurso::PastaTrocadaAposAbrir) {
            QVERIFY(QDir().rename(raiz, raiz + QStringLiteral(".velha")));
            QVERIFY(QFile::link(fora.path(), raiz));
        }

        QStringList visitadas, naoAbertas;
        QByteArray lido;
        std::optional<PastaSegura::Tipo> tipoDeX;
        std::optional<LeituraDeArquivo::Estado> leituraDeX;
        Percurso percurso;
        percurso.entra = [&](const PastaDoPercurso &pasta) {
            visitadas << pasta.relativo;
            if (plantio == NoPercurso::SubpastaTrocada && pasta.profundidade == 0) {
                // Listed as a real folder; a link by the time the walk goes down.
                const QByteArray velha = QFile::encodeName(x + QStringLiteral(".velha"));
                if (::rename(QFile::encodeName(x).constData(), velha.constData()) != 0 ||
                    !QFile::link(fora.filePath(QStringLiteral("dentro")), x))
                    return Percurso::Passo::Para;
            }
            for (const PastaSegura::Entrada &entrada : pasta.entradas) {
                const Vigia vigia("reading what a walk met");
                const LeituraDeArquivo arquivo = pasta.pasta.le(entrada.nome, 1 << 20);
                lido += arquivo.bytes;
                if (pasta.profundidade == 0 && entrada.nome == u"x") {
                    tipoDeX = entrada.tipo;
                    leituraDeX = arquivo.estado;
                }
            }
            return Percurso::Passo::Segue;
        };
        percurso.naoAberta = [&](const PastaDoPercurso &pasta, const QString &nome, const QString &) {
            naoAbertas << pasta.relativo + nome;
            return true;
        };
        QVERIFY(percorre(aberta, percurso));
        QVERIFY(!lido.contains(SegredoDeFora));
        QCOMPARE(tipoDeX, tipo);
        QCOMPARE(leituraDeX, leitura);
        QCOMPARE(visitadas, (QStringList{"", "sub/"}));
        QCOMPARE(naoAbertas, plantio == NoPercurso::SubpastaTrocada ? QStringList{"x"} : QStringList());
        QCOMPARE(leArquivo(fora.filePath(QStringLiteral("segredo.txt"))), QByteArray(SegredoDeFora));
    }

    // A path below an open folder, read as a walk found it: every folder on
    // the way a real one, the file no link, nothing outside; the same with
    // and without openat2.
    void leituraRelativa_data() {
        QTest::addColumn<QString>("relativo");
        QTest::addColumn<LeituraDeArquivo::Estado>("estado");
        QTest::newRow("arquivo de sub-pasta") << "sub/a.txt" << LeituraDeArquivo::Estado::Lido;
        QTest::newRow("arquivo da pasta") << "b.txt" << LeituraDeArquivo::Estado::Lido;
        QTest::newRow("através de ligação para pasta")
            << "ligada/segredo.txt" << LeituraDeArquivo::Estado::Recusado;
        QTest::newRow("ligação para arquivo") << "sub/ligacao.txt" << LeituraDeArquivo::Estado::Recusado;
        QTest::newRow("pipe") << "sub/cano" << LeituraDeArquivo::Estado::Recusado;
        QTest::newRow("arquivo no lugar de pasta") << "b.txt/a.txt" << LeituraDeArquivo::Estado::Recusado;
        QTest::newRow("ausente") << "sub/nada.txt" << LeituraDeArquivo::Estado::Ausente;
        QTest::newRow("pasta ausente") << "nada/a.txt" << LeituraDeArquivo::Estado::Ausente;
        QTest::newRow("subida") << "sub/../b.txt" << LeituraDeArquivo::Estado::Falhou;
        QTest::newRow("da raiz") << "/etc/hostname" << LeituraDeArquivo::Estado::Falhou;
    }
    void leituraRelativa() {
        QFETCH(QString, relativo);
        QFETCH(LeituraDeArquivo::Estado, estado);
        QTemporaryDir raiz, fora;
        criaArquivo(fora.filePath(QStringLiteral("segredo.txt")), SegredoDeFora);
        criaArquivo(raiz.filePath(QStringLiteral("sub/a.txt")), "a");
        criaArquivo(raiz.filePath(QStringLiteral("b.txt")), "b");
        QVERIFY(QFile::link(fora.path(), raiz.filePath(QStringLiteral("ligada"))));
        QVERIFY(QFile::link(fora.filePath(QStringLiteral("segredo.txt")),
                            raiz.filePath(QStringLiteral("sub/ligacao.txt"))));
        QCOMPARE(::mkfifo(QFile::encodeName(raiz.filePath(QStringLiteral("sub/cano"))).constData(), 0666), 0);
        const PastaSegura pasta = PastaSegura::abre(raiz.path());
        for (const bool comOpenat2 : {true, false}) {
            Testes::defineUsoDeOpenat2(comOpenat2);
            const Vigia vigia("reading below a folder");
            const LeituraDeArquivo leitura = pasta.leRelativo(relativo, 1 << 20, AvisoDeEstranho::Calar);
            Testes::defineUsoDeOpenat2(true);
            QCOMPARE(leitura.estado, estado);
            QVERIFY(!leitura.bytes.contains(SegredoDeFora));
            QCOMPARE(leitura.erro.isEmpty(),
                     estado == LeituraDeArquivo::Estado::Lido || estado == LeituraDeArquivo::Estado::Ausente);
        }
    }

    // What a write cut short left behind goes once it is old enough to
    // belong to no write still under way; nothing else is touched.
    void temporariosAbandonados() {
        QTemporaryDir raiz;
        const auto envelhece = [](const QString &caminho) {
            const struct utimbuf antigo { 0, 1000 };
            QCOMPARE(::utime(QFile::encodeName(caminho).constData(), &antigo), 0);
        };
        const QString velho = raiz.filePath(QStringLiteral(".frases_ZA.FRS.Ab3dE5gH.novo"));
        const QString recente = raiz.filePath(QStringLiteral(".local.cfg.Zz9yX8wV.novo"));
        const QString alheio = raiz.filePath(QStringLiteral(".outro.novo"));
        for (const QString &caminho : {velho, recente, alheio})
            gravaArquivo(caminho, "x");
        envelhece(velho);
        envelhece(alheio);
        PastaSegura::abre(raiz.path()).removeTemporariosAbandonados(24 * 60 * 60);
        QCOMPARE(entradas(raiz.path()),
                 (QStringList{QStringLiteral(".local.cfg.Zz9yX8wV.novo"), QStringLiteral(".outro.novo")}));
    }

    // The folder's lock: taken again by the thread that holds it, given up
    // after the wait when another process holds it for good (and reported),
    // taken again once that process lets go.
    void travaDaPasta() {
        QTemporaryDir pasta;
        {
            const TravaDaPasta primeira(pasta.path());
            QVERIFY(primeira.obtida());
            const TravaDaPasta denovo(pasta.path() + QStringLiteral("/"));
            QVERIFY(denovo.obtida());
        }
        int canal[2];
        QCOMPARE(::pipe(canal), 0);
        const pid_t outro = ::fork();
        QVERIFY(outro >= 0);
        if (outro == 0) {
            const int fd = ::open(QFile::encodeName(pasta.path()).constData(), O_RDONLY | O_DIRECTORY);
            ::flock(fd, LOCK_EX);
            char c = 'x';
            (void)::write(canal[1], &c, 1);
            ::sleep(5);
            ::_exit(0);
        }
        char c;
        QCOMPARE(::read(canal[0], &c, 1), ssize_t(1));
        Avisos avisos;
        QElapsedTimer tempo;
        tempo.start();
        {
            const TravaDaPasta esperada(pasta.path(), 300);
            QVERIFY(!esperada.obtida());
        }
        QVERIFY(tempo.elapsed() >= 300 && tempo.elapsed() < 3000);
        QCOMPARE(avisos.lista.size(), 1);
        QVERIFY(avisos.lista.front().contains(QStringLiteral("a gravação segue sem a trava")));
        ::kill(outro, SIGKILL);
        ::waitpid(outro, nullptr, 0);
        ::close(canal[0]);
        ::close(canal[1]);
        const TravaDaPasta depois(pasta.path(), 300);
        QVERIFY(depois.obtida());
    }

    // Per-user state: $XDG_RUNTIME_DIR when only this user can write it,
    // else a folder of the user's cache made private.
    void pastaDoUsuario() {
        QTemporaryDir tempo, cache;
        Variavel xdg("XDG_RUNTIME_DIR", QFile::encodeName(tempo.path()));
        Variavel xdgCache("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        defineModo(tempo.path(), 0700);
        QCOMPARE(Plataforma::pastaDoUsuario(QStringLiteral("Solvan_ZA")), tempo.path() + QStringLiteral("/"));
        defineModo(tempo.path(), 0777); // anyone could plant a lock there
        const QString propria = Plataforma::pastaDoUsuario(QStringLiteral("Solvan_ZA"));
        QCOMPARE(propria, cache.filePath(QStringLiteral("Solvan_ZA/")));
        QCOMPARE(modo(propria), mode_t(0700));
        QCOMPARE(modo(tempo.path()), mode_t(0777)); // not ours to change
        QVERIFY(QDir().rmdir(propria));
        QVERIFY(QFile::link(tempo.path(), cache.filePath(QStringLiteral("Solvan_ZA"))));
        QString erro;
        QVERIFY(Plataforma::pastaDoUsuario(QStringLiteral("Solvan_ZA"), &erro).isEmpty());
        QVERIFY(!erro.isEmpty());
    }

    // A protected file reached through a link is read where it really is:
    // the link's own folder plays no part.
    void arquivoProtegidoPorLigacaoEhLidoOndeEsta() {
        QTemporaryDir raiz;
        const QString etc = raiz.filePath(QStringLiteral("etc"));
        const QString aberta = raiz.filePath(QStringLiteral("aberta"));
        QVERIFY(QDir().mkdir(etc) && QDir().mkdir(aberta));
        defineModo(aberta, 0777);
        gravaArquivo(etc + QStringLiteral("/servico.conf"), "[Confianca]\n");
        defineModo(etc + QStringLiteral("/servico.conf"), 0644);
        defineModo(etc, 0755);
        QVERIFY(QFile::link(etc + QStringLiteral("/servico.conf"), aberta + QStringLiteral("/servico.conf")));
        const auto lido = leArquivoProtegido(aberta + QStringLiteral("/servico.conf"), 1024);
        QVERIFY(lido);
        QCOMPARE(lido->caminhoReal, QFileInfo(etc + QStringLiteral("/servico.conf")).canonicalFilePath());
        QCOMPARE(lido->bytes, QByteArray("[Confianca]\n"));
        QString motivo;
        QVERIFY(!leArquivoProtegido(aberta + QStringLiteral("/servico.conf"), 4, &motivo));
        QVERIFY(motivo.contains(QStringLiteral("tem mais de 4 bytes")));
    }

    // Appending never goes through a link and never waits on a pipe.
    void acrescenta_data() { linhasDePlantio(); }
    void acrescenta() {
        QFETCH(Plantio, plantio);
        QTemporaryDir pasta;
        const QString nome = pasta.filePath(QStringLiteral("registro"));
        const Plantado plantado(plantio, nome);
        const Vigia vigia("an append");
        QCOMPARE(acrescentaSemSeguirLigacoes(nome, "linha\n", 0664), plantio == Plantio::GrandeDemais);
        QVERIFY(plantado.foraIntacto());
    }

    void arquivoInexistenteNaoEhProtegido() {
        QTemporaryDir raiz;
        QVERIFY(!Plataforma::arquivoProtegido(raiz.filePath(QStringLiteral("nada.conf"))));
        QVERIFY(!Plataforma::arquivoProtegido(raiz.path()));
    }
};

QTEST_MAIN(TstArquivosSeguros)
#include "tst_arquivosseguros.moc"
