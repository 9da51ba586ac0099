/*
 * Runs the settings commands (export, import, reset, and those that carry a single file) against
 * real folders on disk, with their dialogs answered by a script. A test lays out files with
 * grava(), queues answers in a RespostasDeDialogos in the order the dialogs will come, calls the
 * command, then compares mensagens() and arvore() with what it expects. The helpers that build
 * answers also look inside the open dialog, so captions, titles and filters are checked while it
 * is showing. init() and cleanup() surround each test and each data row, giving it a fresh
 * configuration folder and a fresh folder for the user to pick. The settings and the phrase bank
 * live in the program's globals, so tests set or reload what they depend on before checking it.
 */
#include "HospedeiroDoEditor.h"

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Norv_RotinasGerais/ConsultasDoSistema.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Principal/ArquivosDeLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/CopiaDeConfiguracoes.h"
#include "Principal/ui/ComandosDeConfiguracoes.h"
#include "Principal/ui/PerguntaComOpcoes.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

using Arvore = QMap<QString, QByteArray>;

using Comando = void (*)(QWidget *);
using Caixas = QList<std::pair<int, bool>>;

// Every plain file below `pasta`, by its path relative to it; the event log
// (which the commands write to) left out.
Arvore arvore(const QString &pasta) {
    // A QMap keeps its keys sorted, so two trees compare equal whatever order the disk lists them
    // in. Folders get no entry: an empty one is invisible here and has to be checked on its own.
    Arvore arquivos;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString relativo = QDir(pasta).relativeFilePath(caminho);
        // The match is on the whole relative path, so just the log at the top is skipped. A
        // rotated log such as SOLVAN_LOG.OLD.LOG still counts, and the reset test relies on
        // finding it.
        if (relativo != QLatin1String(Nomes::Log))
            arquivos.insert(relativo, leArquivo(caminho));
    }
    return arquivos;
}

// The part of `arquivos` that `nomes` lists. A name that is not there is left out rather than
// added with empty content, so a file missing from one side of a comparison still shows as a
// difference.
Arvore apenas(const Arvore &arquivos, const QStringList &nomes) {
    Arvore escolhidos;
    for (const QString &nome : nomes)
        if (arquivos.contains(nome))
            escolhidos.insert(nome, arquivos.value(nome));
    return escolhidos;
}

void grava(const QString &pasta, const Arvore &arquivos) {
    // A QVERIFY that fails here records the failure and leaves this function, but not the test
    // that called it.
    for (auto it = arquivos.begin(); it != arquivos.end(); ++it) {
        // For a key with no folder, such as abas.ini, the path is "." and this makes `pasta`
        // itself; for Mascaras/Antigas/Nodulo.RTF it makes both levels. gravaArquivo() then finds
        // its folder ready.
        QVERIFY(QDir(pasta).mkpath(QFileInfo(it.key()).path()));
        gravaArquivo(pasta + u'/' + it.key(), it.value());
    }
}

// The messages shown (information, warnings, errors), in order.
QStringList mensagens(const RespostasDeDialogos &respostas) {
    // Questions, folder choices and file choices are left out on purpose. Tests that care about
    // those read pedidos() by position or by type.
    QStringList lista;
    for (const PedidoDeDialogo &pedido : respostas.pedidos())
        if (pedido.tipo == TipoDeDialogo::Informacao || pedido.tipo == TipoDeDialogo::Aviso ||
            pedido.tipo == TipoDeDialogo::Erro)
            lista << pedido.mensagem;
    return lista;
}

// Answers a question with check boxes: the boxes given set (index, state),
// then `resultado`; `legendas` gets the captions it showed.
std::function<RespostaDeDialogo(const PedidoDeDialogo &)>
respondePergunta(int resultado, QList<std::pair<int, bool>> caixas = {}, QStringList *legendas = nullptr) {
    // Captured by value, because the answer runs later, when the command opens its dialog. The
    // list behind `legendas` is the caller's and must outlive the command.
    return [=](const PedidoDeDialogo &pedido) {
        auto *pergunta = qobject_cast<PerguntaComOpcoes *>(pedido.formulario);
        // If the command opens some other dialog at this point it gets a cancel, and the test then
        // fails on its messages instead of on a null pointer.
        if (!pergunta)
            return RespostaDeDialogo{mrCancel, {}};
        // The captions are read before any box is changed, so " [x]" and " [ ]" give the state the
        // dialog opened with. opcao() returning null past the last box is what ends the loop.
        if (legendas)
            for (int i = 0; pergunta->opcao(i); ++i)
                *legendas << pergunta->opcao(i)->text() +
                                 (pergunta->marcada(i) ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"));
        // Indices count from 0 in the order shown and must exist in the dialog. Boxes not listed
        // keep their initial state, so {{3, true}} ticks the fourth and leaves the first three as
        // they were.
        for (const auto &[indice, marcada] : caixas)
            pergunta->opcao(indice)->setChecked(marcada);
        return RespostaDeDialogo{resultado, {}};
    };
}

// What a file dialog offered when it opened, for the test to check after the command returns: its
// title, its name filters and the proposed file name without its folder.
struct DialogoDeArquivo {
    QString titulo;
    QStringList filtros;
    QString proposto;
};

// Answers a file dialog with `caminho` (empty: cancelled).
std::function<RespostaDeDialogo(const PedidoDeDialogo &)> respondeArquivo(const QString &caminho,
                                                                          DialogoDeArquivo *visto = nullptr) {
    return [=](const PedidoDeDialogo &pedido) {
        auto *dialogo = qobject_cast<QFileDialog *>(pedido.formulario);
        if (!dialogo)
            return RespostaDeDialogo{mrCancel, {}};
        // Taken before selectFile() below, which would put the test's own choice in place of the
        // name the program proposed. value(0) gives an empty string when nothing was proposed.
        if (visto)
            *visto = {dialogo->windowTitle(), dialogo->nameFilters(),
                      QFileInfo(dialogo->selectedFiles().value(0)).fileName()};
        if (caminho.isEmpty())
            return RespostaDeDialogo{int(QDialog::Rejected), {}};
        dialogo->selectFile(caminho);
        return RespostaDeDialogo{int(QDialog::Accepted), {}};
    };
}

// Looks in the phrase bank held in memory, not in the file. This one phrase is the marker by which
// the tests tell one bank from another.
QString textoDaFrase() {
    return Texto_da_Frase(Secao_Frases_Mamas, u"Frase_Cisto_Estavel");
}

// A phrase bank with one phrase of the physician's own.
void gravaBancoDoMedico(const QString &frase) {
    Atualizar_Banco_de_Frases_ZA();
    QVERIFY(Define_Texto_da_Frase(Secao_Frases_Mamas, u"Frase_Cisto_Estavel", frase));
    // Comes last so that frases_ZA.FRS holds the phrase just defined. Memory and file agree when
    // this returns, and tests that then replace the file count on the old phrase still being in
    // memory.
    Grava_Novo_Arquivo_de_Frases();
}

// Loads the file again before looking, so the answer tells what a command left on disk and not
// what it left in memory. The bank in memory is replaced as a side effect.
QString fraseDoArquivo() {
    Le_Frases_do_Arquivo();
    return textoDaFrase();
}

const QString Exportadas = QStringLiteral("Configurações exportadas com êxito.");
const QString SoAdministradoresOpcao =
    QStringLiteral("Esta opção só pode ser acessada por usuários do Linux com privilégios administrativos.");

} // namespace

// One instance serves the whole run. `pasta` stands for the configuration folder of the machine,
// `fora` for a place outside it, and a test that needs a second machine replaces `pasta` halfway
// through.
class TstComandosDeConfiguracoes : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    std::unique_ptr<QTemporaryDir> fora; // a folder the user picks
    // Parent for the commands' dialogs. It is enough for the commands that need no document; the
    // reset that runs to its end uses an editor's window instead.
    QWidget janela;

    // No separator is added, so the path from caminho() has to end in one; destino() below adds
    // its own. Called without a name, each gives the folder itself.
    QString cfg(const QString &nome = {}) const { return pasta->caminho() + nome; }
    QString destino(const QString &nome = {}) const { return fora->path() + u'/' + nome; }

    // The settings of a configured machine, besides its phrase bank.
    static Arvore configuracoes(const QByteArray &marca) {
        // `marca` goes into the content of each file, so machines "A" and "B" have the same file
        // names with different bytes, and a file that failed to travel is noticed. CRANIO.PLD and
        // local.cfg are in the set because the export is expected to leave them behind.
        return {
            {"Solvan_ZA.ini", "[ConfiguracoesGerais]\r\nNomeDaFonte=Arial " + marca + "\r\n"},
            {"Solvan_ZA_update.ini",
             "[ConfiguracoesAvancadas]\r\nAtivarAtualizacoesAutomaticas_do_Aplicativo=true ; " + marca +
                 "\r\n"},
            {"abas.ini", "[Configuracoes_Abas]\r\nAbas_Ocultas=*mamas " + marca + "\r\n"},
            {"SOLVAN.PRE", "{\\rtf1 Cl\\'ednica " + marca + "\\par}"},
            {"MEDICOS.DAT", "Dr. Fulano " + marca + "\r\nDra. Beltrana\r\n"},
            {"MAMAS.PLD", "{\\rtf1 Rodap\\'e9 mamas " + marca + "}"},
            {"MAMOG.PLD", "{\\rtf1 Rodap\\'e9 mamografia " + marca + "}"},
            {"CRANIO.PLD", "{\\rtf1 Rodap\\'e9 cr\\'e2nio " + marca + "}"},
            {"REFRAP.RTF", "{\\rtf1 Refer\\'eancias " + marca + "}"},
            {"Mascaras/Laudo normal.RTF", "{\\rtf1 Mamas normais " + marca + "}"},
            {"Mascaras/Antigas/Nodulo.RTF", "{\\rtf1 N\\'f3dulo " + marca + "}"},
            {"local.cfg", "[ConfiguracoesLocais]\r\nLembrarTamanhoDaJanela=true ; " + marca + "\r\n"},
        };
    }

private slots:
    void initTestCase() {
        // QtTest calls this once, before the first init(), so the edition is already known when
        // the settings are first read.
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        janela.setWindowTitle(QStringLiteral("Solvan ZA"));
    }
    void init() {
        // The temporary folder must be in place before the settings are read further down, or they
        // would be read from some other configuration folder.
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        fora = std::make_unique<QTemporaryDir>();
        Le_Configuracoes_do_Arquivo_INI();
        // Tests start as an administrator, because import and the settings reset are refused
        // otherwise. somenteAdministradores() takes the right away after this.
        Norv_Testes::Define_Administrador(true);
    }
    void cleanup() {
        // QtTest runs this after a failed test too, so the forced answer about administrators and
        // the folders on disk do not leak into the next one.
        Norv_Testes::Define_Administrador(std::nullopt);
        fora.reset();
        pasta.reset();
    }

    // The whole set goes from one configuration folder to another through
    // the exported folder: what the export writes, what the import brings,
    // what each leaves alone, and every message on the way.
    void exportaEImportaEntrePastas() {
        grava(cfg(), configuracoes("A"));
        gravaBancoDoMedico(QStringLiteral("Cisto estável, acompanhado desde 2019."));
        // Taken before the command runs, so it is the state that should be exported and cannot
        // hide a change the export might make to its own source.
        const Arvore origem = arvore(cfg());

        RespostasDeDialogos exportacao;
        QStringList legendas;
        // Answers are used in order: first the question with the boxes, then the folder. The
        // export's question is confirmed with mrOk, the import's with mrYes.
        exportacao.responde(respondePergunta(mrOk, {}, &legendas)).escolhePasta(destino());
        Exportarconfiguraes1Click(&janela);
        QCOMPARE(mensagens(exportacao), QStringList{Exportadas});
        QCOMPARE(exportacao.pedidos().value(0).titulo, QStringLiteral("Exportar configurações"));
        QCOMPARE(legendas, (QStringList{"Exportar também o banco de frases [x]",
                                        "Exportar também as referências rápidas [x]",
                                        "Exportar também as máscaras de laudo [x]",
                                        "Colocar arquivos dentro de uma pasta [ ]"}));
        const QStringList exportados = {"Solvan_ZA.ini",
                                        "Solvan_ZA_update.ini",
                                        "abas.ini",
                                        "SOLVAN.PRE",
                                        "MEDICOS.DAT",
                                        "MAMAS.PLD",
                                        "MAMOG.PLD",
                                        "REFRAP.RTF",
                                        "frases_ZA.FRS",
                                        "Mascaras/Laudo normal.RTF",
                                        "Mascaras/Antigas/Nodulo.RTF"};
        // The whole target tree is compared, so an extra file fails as surely as a missing one.
        // Here CRANIO.PLD and local.cfg must not appear.
        QCOMPARE(arvore(destino()), apenas(origem, exportados));

        // Another machine, with settings of its own and a template of its own.
        pasta.reset();
        // The reset above matters: assigning alone would build the new folder while the old one
        // still stood, and the old one's destructor would run last.
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Arvore anteriores = configuracoes("B");
        anteriores.insert("Mascaras/Propria.RTF", "{\\rtf1 Pr\\'f3pria}");
        grava(cfg(), anteriores);
        // This also leaves B's phrase in memory, so the last check of the test shows that the
        // import loaded the bank again and did not merely copy its file.
        gravaBancoDoMedico(QStringLiteral("Frase da máquina B."));

        RespostasDeDialogos importacao;
        legendas.clear();
        // Quick references (1) and templates (2) start unticked in the import, unlike the phrase
        // bank (0), so they are ticked here to bring the full set.
        importacao.responde(respondePergunta(mrYes, {{1, true}, {2, true}}, &legendas))
            .escolhePasta(destino());
        Importarconfiguraes1Click(&janela);
        QCOMPARE(legendas, (QStringList{"Importar também o banco de frases, caso presente [x]",
                                        "Importar também as referências rápidas, caso presentes [ ]",
                                        "Importar também as máscaras de laudo, caso presentes [ ]"}));
        // One message tells all that was imported.
        QCOMPARE(
            mensagens(importacao),
            QStringList{"Configurações importadas com êxito.\nReferências rápidas importadas com êxito.\n"
                        "Banco de frases importado com êxito.\nMáscaras de laudo importadas com êxito."});
        // The type tells a full success from a partial one: an import that stops at a part it
        // cannot bring ends in a warning, as importacaoSemBancoDeFrasesParaAntesDasMascaras()
        // checks.
        QCOMPARE(importacao.pedidos().constLast().tipo, TipoDeDialogo::Informacao);
        const Arvore importado = arvore(cfg());
        // Both sides are narrowed to the exported names, since this folder also holds files of
        // machine B that the import should leave alone.
        QCOMPARE(apenas(importado, exportados), apenas(origem, exportados));
        // What the export does not carry stays as this machine had it.
        QCOMPARE(importado.value("local.cfg"), anteriores.value("local.cfg"));
        QCOMPARE(importado.value("CRANIO.PLD"), anteriores.value("CRANIO.PLD"));
        QCOMPARE(importado.value("Mascaras/Propria.RTF"), anteriores.value("Mascaras/Propria.RTF"));
        QCOMPARE(NomeDaFonte, QStringLiteral("Arial A")); // the settings were read again
        QCOMPARE(textoDaFrase(), QStringLiteral("Cisto estável, acompanhado desde 2019."));
    }

    // What the export makes in the user's own folder gets the modes of any
    // file he makes there (the umask's); what the import makes in the
    // configuration folder is the group's: files 0664, folders 0775 with the
    // folder's set-group-ID bit. Read back from the disk, under a umask that
    // would narrow them.
    void modosDoQueExportacaoEImportacaoCriam() {
        // With 022 a file asked for as 0666 comes out as 0644 and a folder asked for as 0777 as
        // 0755; a 0664 request would also lose the group's write bit. The umask belongs to the
        // whole process, so the guard puts it back even when a check returns early.
        const mode_t mascara = ::umask(022);
        const auto restauraMascara = qScopeGuard([mascara] { ::umask(mascara); });
        const auto modo = [](const QString &caminho) {
            struct stat estado {};
            // lstat() describes a link itself and not its target. A failure gives 0, which has no
            // type bits and so cannot equal an expected mode.
            return ::lstat(QFile::encodeName(caminho).constData(), &estado) == 0 ? estado.st_mode : mode_t(0);
        };
        // Every entry below `raiz` with its mode (type bits and all).
        const auto modos = [&modo](const QString &raiz) {
            QMap<QString, mode_t> entradas;
            // Hidden and special entries are listed too, so a temporary file left behind by a copy
            // would show up with its mode.
            QDirIterator it(raiz, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString caminho = it.next();
                entradas.insert(QDir(raiz).relativeFilePath(caminho), modo(caminho));
            }
            return entradas;
        };
        const auto esperados = [](const QMap<QString, mode_t> &entradas, mode_t arquivos, mode_t pastas) {
            // Keys and the folder-or-file choice come from the entries found, so the comparison is
            // about modes alone. Anything that is not a folder is expected to be a regular file,
            // which makes a link fail. An empty map would match itself, hence the contains()
            // checks before each use.
            QMap<QString, mode_t> esperado;
            for (auto it = entradas.begin(); it != entradas.end(); ++it)
                esperado.insert(it.key(), S_ISDIR(it.value()) ? (S_IFDIR | pastas) : (S_IFREG | arquivos));
            return esperado;
        };

        // With the set-group-ID bit on a folder, Linux gives new entries the folder's group and
        // passes the bit on to new subfolders. It is set before any file is written so that the
        // whole tree starts from it.
        QVERIFY(::chmod(QFile::encodeName(pasta->caminho()).constData(), 02775) == 0);
        grava(cfg(), configuracoes("A"));
        gravaBancoDoMedico(QStringLiteral("Frase da máquina A."));
        RespostasDeDialogos exportacao;
        // Box 3 asks for a folder of the export's own, so that the mode of a top folder made by
        // the program can be checked as well.
        exportacao.responde(respondePergunta(mrOk, {{3, true}})).escolhePasta(destino());
        Exportarconfiguraes1Click(&janela);
        QCOMPARE(mensagens(exportacao), QStringList{Exportadas});
        const QString exportada = destino(QStringLiteral("Config do Solvan_ZA"));
        // Checked apart because modos() lists what lies below a folder and not the folder itself.
        QCOMPARE(modo(exportada), mode_t(S_IFDIR | 0755));
        // This local hides the member of the same name until the function ends; destino() still
        // uses the member.
        const QMap<QString, mode_t> fora = modos(exportada);
        QVERIFY(fora.contains("Mascaras/Antigas/Nodulo.RTF"));
        QCOMPARE(fora, esperados(fora, 0644, 0755));

        pasta.reset();
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        // Nothing is written to this second folder before the import, so the entries found in it
        // afterwards come from the command and not from the test's own grava().
        QVERIFY(::chmod(QFile::encodeName(pasta->caminho()).constData(), 02775) == 0);
        RespostasDeDialogos importacao;
        importacao.responde(respondePergunta(mrYes, {{1, true}, {2, true}})).escolhePasta(exportada);
        Importarconfiguraes1Click(&janela);
        QVERIFY(!mensagens(importacao).value(0).contains(QStringLiteral("Não foi possível")));
        const QMap<QString, mode_t> dentro = modos(pasta->caminho());
        QVERIFY(dentro.contains("Mascaras/Antigas/Nodulo.RTF"));
        QVERIFY(dentro.contains("frases_ZA.FRS"));
        QVERIFY(dentro.contains("REFRAP.RTF"));
        // Under the umask alone a new file would be at most 0644 and a new subfolder 02755, so a
        // match shows the group's write bit survived the umask.
        QCOMPARE(dentro, esperados(dentro, 0664, 02775));
    }

    // A new process's first folder and file dialogs open where the editor's
    // do: the report folder, else the documents folder, else the user's home;
    // never the folder the program happened to be started in.
    void dialogosComecamOndeOsDoEditor_data() {
        QTest::addColumn<bool>("comPastaDeLaudos");
        QTest::newRow("na pasta dos laudos") << true;
        QTest::newRow("sem ela, na pasta do usuário") << false;
    }
    void dialogosComecamOndeOsDoEditor() {
        QFETCH(bool, comPastaDeLaudos);
        QTemporaryDir casa;
        const QByteArray casaAnterior = qgetenv("HOME");
        const QString atual = QDir::currentPath();
        // On Unix, Qt takes the home folder from HOME, so this points the last fallback at a
        // folder the test controls.
        qputenv("HOME", QFile::encodeName(casa.path()));
        // The current folder is made different from both possible answers; a dialog that simply
        // opened there would fail the comparison.
        QVERIFY(QDir::setCurrent(destino()));
        const auto restaura = qScopeGuard([&] {
            qputenv("HOME", casaAnterior);
            QDir::setCurrent(atual);
        });
        const QString laudos = casa.path() + QStringLiteral("/Laudos");
        QVERIFY(QDir().mkpath(laudos));
        // Set after init() has read the settings, so this value is the one the commands see. In
        // the second row the folder does not exist, and `casa` holds nothing but Laudos, so the
        // choice falls through to the home folder.
        PastaDefaultParaGravacaoDeLaudos =
            comPastaDeLaudos ? laudos : casa.path() + QStringLiteral("/nao_existe");
        const QString esperada = comPastaDeLaudos ? laudos : casa.path();
        grava(cfg(), {{"Solvan_ZA.ini", "[x]\r\n"}});

        // Each command is paired with the button that lets it go on to its folder dialog.
        for (const auto &[comando, confirmacao] :
             {std::pair{&Exportarconfiguraes1Click, mrOk}, std::pair{&Importarconfiguraes1Click, mrYes}}) {
            RespostasDeDialogos respostas;
            // The empty folder choice cancels the command once its dialog has been seen. Request 0
            // is the question with boxes, so request 1 is the folder dialog.
            respostas.responde(respondePergunta(confirmacao)).escolhePasta({});
            comando(&janela);
            QCOMPARE(respostas.pedidos().value(1).tipo, TipoDeDialogo::Pasta);
            QCOMPARE(respostas.pedidos().value(1).pastaInicial, esperada);
        }
        for (Comando comando : {&Exportarbancodefrases1Click, &Importarbancodefrases1Click}) {
            RespostasDeDialogos respostas;
            QString inicial;
            // The first dialog is an introduction in the export and a question in the import;
            // mrYes gets past both. The file dialog is then inspected and rejected, so nothing is
            // copied.
            respostas.responde(mrYes).responde([&inicial](const PedidoDeDialogo &pedido) {
                if (auto *dialogo = qobject_cast<QFileDialog *>(pedido.formulario))
                    inicial = dialogo->directory().absolutePath();
                return RespostaDeDialogo{int(QDialog::Rejected), {}};
            });
            comando(&janela);
            QCOMPARE(inicial, esperada);
        }
    }

    // The export's choices: without the optional parts, into a folder of its
    // own (asking before going into one that exists), or cancelled.
    void exportaConformeEscolhido_data() {
        QTest::addColumn<Caixas>("caixas");
        QTest::addColumn<bool>("subpastaExiste");
        QTest::addColumn<int>("respostaDaSubpasta"); // 0: no question expected
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QStringList>("esperados");
        const QStringList base = {"Solvan_ZA.ini", "MEDICOS.DAT", "MAMAS.PLD"};
        // What goes out when the three optional boxes keep their initial tick. The rows that touch
        // just box 3 therefore expect this full list, while the first row unticks 0, 1 and 2 and
        // expects `base`.
        const QStringList tudo = base + QStringList{"REFRAP.RTF", "frases_ZA.FRS", "Mascaras/Laudo.RTF"};
        QTest::newRow("sem as partes opcionais")
            << Caixas{{0, false}, {1, false}, {2, false}} << false << 0 << Exportadas << base;
        QTest::newRow("numa pasta nova") << Caixas{{3, true}} << false << 0 << Exportadas << tudo;
        QTest::newRow("numa pasta que existe, confirmado")
            << Caixas{{3, true}} << true << mrYes << Exportadas << tudo;
        QTest::newRow("numa pasta que existe, recusado")
            << Caixas{{3, true}} << true << mrNo << "A exportação foi cancelada." << QStringList{};
    }
    void exportaConformeEscolhido() {
        // The alias is needed by the macro: written out, the comma inside std::pair<int, bool>
        // would split the argument in two.
        QFETCH(Caixas, caixas);
        QFETCH(bool, subpastaExiste);
        QFETCH(int, respostaDaSubpasta);
        QFETCH(QString, mensagem);
        QFETCH(QStringList, esperados);
        grava(cfg(), {{"Solvan_ZA.ini", "[x]\r\n"},
                      {"MEDICOS.DAT", "Dr. X\r\n"},
                      {"MAMAS.PLD", "{\\rtf1 m}"},
                      {"REFRAP.RTF", "{\\rtf1 r}"},
                      {"frases_ZA.FRS", "<CONFIG/>"},
                      {"Mascaras/Laudo.RTF", "{\\rtf1 l}"}});
        // Looking at the index is enough, because the rows that mention box 3 do so to tick it.
        const bool naSubpasta =
            std::any_of(caixas.begin(), caixas.end(), [](auto c) { return c.first == 3; });
        const QString alvo = naSubpasta ? destino(QStringLiteral("Config do Solvan_ZA")) : destino();
        if (subpastaExiste)
            grava(alvo, {{"outro.txt", "fica"}});

        RespostasDeDialogos respostas;
        respostas.responde(respondePergunta(mrOk, caixas)).escolhePasta(destino());
        // Queued just for the rows where the subfolder already exists, between the folder choice
        // and the final message.
        if (respostaDaSubpasta)
            respostas.responde(respostaDaSubpasta);
        Exportarconfiguraes1Click(&janela);
        QCOMPARE(mensagens(respostas), QStringList{mensagem});
        // Gathered by type because mensagens() leaves questions out. Comparing the whole list also
        // proves that no question is asked when the subfolder is new.
        QStringList perguntas;
        for (const PedidoDeDialogo &pedido : respostas.pedidos())
            if (pedido.tipo == TipoDeDialogo::Pergunta)
                perguntas << pedido.mensagem;
        QCOMPARE(perguntas, respostaDaSubpasta
                                ? QStringList{"A pasta selecionada já existe e será substituída. "
                                              "Confirma?"}
                                : QStringList{});
        Arvore esperado = apenas(arvore(cfg()), esperados);
        // A file already in the subfolder is expected to stay, confirmed or refused: the export
        // writes into the folder and does not empty it. In the refused row this is the one file
        // expected.
        if (subpastaExiste)
            esperado.insert("outro.txt", "fica");
        QCOMPARE(arvore(alvo), esperado);
    }

    void exportacaoCancelada_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("pastaEscolhida");
        // Two ways out with the same message: leaving the question itself, or confirming it and
        // then choosing no folder, which arrives as an empty path.
        QTest::newRow("Cancelar") << int(mrCancel) << QString();
        QTest::newRow("nenhuma pasta escolhida") << int(mrOk) << QString();
    }
    void exportacaoCancelada() {
        QFETCH(int, resposta);
        QFETCH(QString, pastaEscolhida);
        grava(cfg(), {{"Solvan_ZA.ini", "[x]"}});
        RespostasDeDialogos respostas;
        respostas.responde(respondePergunta(resposta)).escolhePasta(pastaEscolhida);
        Exportarconfiguraes1Click(&janela);
        QCOMPARE(mensagens(respostas), QStringList{"A exportação foi cancelada."});
        QVERIFY(arvore(destino()).isEmpty());
    }

    // A file that cannot be copied is not passed over in silence: the export
    // says so, and why once (a file of the target is a folder here).
    void exportacaoQueFalhaDizPorque_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("configurações") << "abas.ini";
        QTest::newRow("máscara") << "Mascaras/Laudo.RTF";
    }
    void exportacaoQueFalhaDizPorque() {
        QFETCH(QString, arquivo);
        grava(cfg(), {{"Solvan_ZA.ini", "[x]"}, {arquivo, "[y]"}});
        // A folder standing where the file should go stops the copy even for root, which a
        // read-only mode would not. For the template the path is Mascaras/Laudo.RTF, so its parent
        // is made too.
        QVERIFY(QDir().mkpath(destino(arquivo)));
        RespostasDeDialogos respostas;
        respostas.responde(respondePergunta(mrOk)).escolhePasta(destino());
        Exportarconfiguraes1Click(&janela);
        // value(0) gives an empty string when nothing was shown, so the next check fails and
        // prints it instead of reading past the end of the list.
        const QString mensagem = mensagens(respostas).value(0);
        QVERIFY2(mensagem.startsWith(QStringLiteral("Falha ao exportar as configurações: ErroDeCopia : ")),
                 qPrintable(mensagem));
        // The file that failed and its clause, once.
        QCOMPARE(mensagem.count(destino(arquivo)), 1);
        // Case is ignored so that a clause repeated in the middle of the sentence counts the same
        // as one that opens it.
        QCOMPARE(mensagem.count(QStringLiteral("não foi possível"), Qt::CaseInsensitive), 1);
    }

    // A settings folder without the main settings file is refused before
    // anything is copied, even when it holds every other file.
    void importacaoSemArquivoPrincipal() {
        Arvore outra = configuracoes("A");
        outra.remove("Solvan_ZA.ini");
        grava(destino(), outra);
        grava(cfg(), configuracoes("B"));
        const Arvore antes = arvore(cfg());
        RespostasDeDialogos respostas;
        // The optional parts are ticked although they are present in the folder, so the unchanged
        // tree at the end shows that none of them was brought in either.
        respostas.responde(respondePergunta(mrYes, {{1, true}, {2, true}})).escolhePasta(destino());
        Importarconfiguraes1Click(&janela);
        QCOMPARE(mensagens(respostas),
                 QStringList{"Não foi possível encontrar o arquivo principal de configuração "
                             "na localização selecionada."});
        QCOMPARE(respostas.pedidos().constLast().tipo, TipoDeDialogo::Aviso);
        QCOMPARE(arvore(cfg()), antes);
    }

    // One file that cannot be written halfway through the set: the files
    // written before it get their previous content back, the new ones go.
    void importacaoQueFalhaNaoMudaNada() {
        grava(destino(), configuracoes("A"));
        Arvore anteriores = configuracoes("B");
        anteriores.remove("abas.ini"); // not there before: must not be left behind
        anteriores.remove("MEDICOS.DAT");
        grava(cfg(), anteriores);
        // With a folder under this name, writing the imported MEDICOS.DAT fails while files such
        // as Solvan_ZA.ini can still be replaced, which gives the import something to undo.
        QVERIFY(QDir().mkdir(cfg("MEDICOS.DAT"))); // cannot be replaced by a file
        RespostasDeDialogos respostas;
        respostas.responde(respondePergunta(mrYes)).escolhePasta(destino());
        Importarconfiguraes1Click(&janela);
        QCOMPARE(mensagens(respostas), QStringList{"Não foi possível importar as configurações."});
        // arvore() does not see the empty MEDICOS.DAT folder, so the tree can equal `anteriores`;
        // the next check makes sure the folder itself is still there. An abas.ini left behind
        // would show as an extra key.
        QCOMPARE(arvore(cfg()), anteriores);
        QVERIFY(QFileInfo(cfg("MEDICOS.DAT")).isDir());
    }

    // Imported settings that name a shared configuration folder while the
    // central configuration is off: the physician is asked whether to switch
    // it on, and the answer takes effect in memory (local.cfg at the close).
    void importacaoOferecePastaCentral_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("Sim") << int(mrYes) << "true";
        QTest::newRow("Não") << int(mrNo) << "false";
    }
    void importacaoOferecePastaCentral() {
        QFETCH(int, resposta);
        QFETCH(QString, esperado);
        grava(destino(),
              {{"Solvan_ZA.ini", "[ConfiguracoesAvancadas]\r\nServidorConfiguracoes=/srv/solvan\r\n"}});
        // The question is offered only while central configuration is off, so the test sets that
        // state itself and does not lean on a default.
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("false");
        RespostasDeDialogos respostas;
        // The phrase bank is unticked because this folder has none; left ticked, the import would
        // end in a warning about the phrases and not in the plain success message.
        respostas.responde(respondePergunta(mrYes, {{0, false}}))
            .escolhePasta(destino())
            .responde(mrOk) // "Configurações importadas com êxito.", then the question
            .responde(resposta);
        Importarconfiguraes1Click(&janela);
        const PedidoDeDialogo &pergunta = respostas.pedidos().constLast();
        QCOMPARE(
            pergunta.mensagem,
            QStringLiteral("As configurações importadas especificam uma pasta de configurações centralizadas:"
                           "\n\r/srv/solvan\n\rDeseja ativar a atualização de configurações a partir desta "
                           "pasta?"));
        // An index into the buttons: 0 is the first. The question that replaces the list of
        // physicians has 1, "Não", since there the answer destroys something.
        QCOMPARE(pergunta.botaoPadrao, 0); // "Sim"
        QCOMPARE(AtualizacaoAutomaticas_de_Configuracoes, esperado);
        QVERIFY(!QFile::exists(cfg("local.cfg")));
    }

    // With the phrase bank chosen and none in the folder, the import says so
    // and stops before the templates.
    void importacaoSemBancoDeFrasesParaAntesDasMascaras() {
        grava(destino(), {{"Solvan_ZA.ini", "[x]\r\n"}, {"Mascaras/Laudo.RTF", "{\\rtf1 l}"}});
        RespostasDeDialogos respostas;
        // Box 0 is ticked from the start and box 2 is ticked here, so both the phrase bank and the
        // templates are asked for and the missing bank comes first.
        respostas.responde(respondePergunta(mrYes, {{2, true}})).escolhePasta(destino());
        Importarconfiguraes1Click(&janela);
        QCOMPARE(mensagens(respostas),
                 QStringList{"Configurações importadas com êxito.\nNão foi possível importar as frases."});
        // The settings did come in, but the single message is still a warning because a part that
        // was asked for did not.
        QCOMPARE(respostas.pedidos().constLast().tipo, TipoDeDialogo::Aviso);
        QVERIFY(!QFile::exists(cfg("Mascaras/Laudo.RTF")));
    }

    // The folder picked is opened once and read through what was opened:
    // its templates folder, or a file of it, swapped for a link after it was
    // looked at leads nowhere else (the import of that part fails), and
    // nothing the link leads to is copied.
    void importacaoPelaPastaAberta() {
        grava(destino(), {{"Solvan_ZA.ini", "[ConfiguracoesGerais]\r\nNomeDaFonte=Arial\r\n"},
                          {"Mascaras/Laudo.RTF", "{\\rtf1 l}"},
                          {"alheia/Alheia.RTF", "{\\rtf1 alheia}"},
                          {"alheia/Solvan_ZA.ini", "[ConfiguracoesGerais]\r\nNomeDaFonte=Alheia\r\n"}});
        // Opened before the swaps below; the same object is used for the checks and for the
        // imports, as the commands do between looking at a folder and copying from it.
        const Plataforma::PastaSegura origem = Plataforma::PastaSegura::abre(destino());
        // These two checks pass while the folder is still intact, so the failures further down
        // come from the swap and not from something missing at the start.
        QVERIFY(Pasta_Tem_Configuracoes(origem));
        QVERIFY(Tem_Pasta_de_Mascaras(origem));
        QVERIFY(QDir().rename(destino("Mascaras"), destino("Mascaras.velha")));
        // On Unix, QFile::link() makes a symbolic link, here Mascaras pointing to alheia. The real
        // folder is renamed first, because a link cannot be created over an existing name.
        QVERIFY(QFile::link(destino("alheia"), destino("Mascaras")));
        QVERIFY(QDir().rename(destino("Solvan_ZA.ini"), destino("Solvan_ZA.ini.velho")));
        QVERIFY(QFile::link(destino("alheia/Solvan_ZA.ini"), destino("Solvan_ZA.ini")));
        // The import functions are called directly, since the swap has to fall between the check
        // and the copy, a moment no dialog answer can reach.
        QVERIFY_THROWS_EXCEPTION(ErroDeCopia, Importa_Pasta_de_Mascaras(origem));
        QVERIFY_THROWS_EXCEPTION(ErroDeCopia, Importa_Arquivos_de_Configuracoes(origem));
        QVERIFY(!QFile::exists(cfg("Mascaras/Alheia.RTF")));
        QVERIFY(!leArquivo(cfg("Solvan_ZA.ini")).contains("Alheia"));
    }

    void importacaoRecusada_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("pastaEscolhida");
        QTest::newRow("Não") << int(mrNo) << QString();
        QTest::newRow("nenhuma pasta escolhida") << int(mrYes) << QString();
    }
    void importacaoRecusada() {
        QFETCH(int, resposta);
        QFETCH(QString, pastaEscolhida);
        // No files are laid out: both rows end before any folder is opened, one at the question
        // and the other at the empty folder choice.
        RespostasDeDialogos respostas;
        respostas.responde(respondePergunta(resposta)).escolhePasta(pastaEscolhida);
        Importarconfiguraes1Click(&janela);
        QCOMPARE(mensagens(respostas), QStringList{"A importação foi cancelada."});
    }

    // The commands that change the settings are the administrators'; the
    // phrase-bank reset is everyone's.
    void somenteAdministradores_data() {
        QTest::addColumn<Comando>("comando");
        QTest::addColumn<QString>("recusa");
        const QString funcao = QStringLiteral(
            "Esta função só pode ser acessada por usuários do Linux com privilégios administrativos. Neste "
            "computador, são o root e os membros do grupo \"sudo\" ou \"wheel\".");
        QTest::newRow("importar configurações") << &Importarconfiguraes1Click << SoAdministradoresOpcao;
        QTest::newRow("importar frases") << &Importarbancodefrases1Click << SoAdministradoresOpcao;
        QTest::newRow("importar médicos") << &Importarlistademdicosassinantes1Click << SoAdministradoresOpcao;
        QTest::newRow("resetar configurações") << &Resetarconfiguraes1Click << funcao;
        // An empty refusal marks the command that anyone may use; the test branches on it.
        QTest::newRow("resetar frases") << &Resetarbancodefrases1Click << QString();
    }
    void somenteAdministradores() {
        QFETCH(Comando, comando);
        QFETCH(QString, recusa);
        grava(cfg(), configuracoes("B"));
        const Arvore antes = arvore(cfg());
        Norv_Testes::Define_Administrador(false);
        // No answer is queued. A refused command should need none, and the phrase-bank reset gets
        // no confirmation, which is why the tree must be unchanged in that row too.
        RespostasDeDialogos respostas;
        comando(&janela);
        if (recusa.isEmpty()) {
            QCOMPARE(respostas.pedidos().value(0).tipo, TipoDeDialogo::Pergunta);
        } else {
            QCOMPARE(mensagens(respostas), QStringList{recusa});
            // One request in all, so the refusal comes before any question or dialog, not after
            // the user has already chosen something.
            QCOMPARE(respostas.pedidos().size(), 1);
        }
        QCOMPARE(arvore(cfg()), antes);
    }

    // Exporting one file: the introduction, the dialog, the question when the
    // file exists, the copy and its message.
    void exportaUmArquivo_data() {
        QTest::addColumn<Comando>("comando");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("introducao");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("filtros");
        QTest::addColumn<bool>("existe");
        QTest::addColumn<int>("resposta"); // to the question when the file exists
        QTest::addColumn<QString>("mensagem");
        const QString frases =
            QStringLiteral("Na janela que se abrirá a seguir, selecione um local para armazenar um "
                           "arquivo contendo o banco de frases atual.");
        const QString medicos =
            QStringLiteral("Na janela que se abrirá a seguir, selecione um local para armazenar "
                           "um arquivo contendo a lista de médicos cadastrados para assinatura.");
        const QString log = QStringLiteral("Na janela que se abrirá a seguir, selecione um local para "
                                           "armazenar o arquivo contendo o log de eventos");
        const QStringList filtrosDeFrases = {"Arquivo de frases (*.FRS)", "Todos os formatos (*.*)"};
        const QStringList filtrosDeMedicos = {"Arquivo de lista de médicos (*.DAT)",
                                              "Todos os formatos (*.*)"};
        const QStringList filtrosDeLog = {"Arquivo de log (*.LOG)", "Todos os formatos (*.*)"};
        const QString gravado = QStringLiteral("Arquivo gravado com sucesso.");
        const QString cancelada = QStringLiteral("A gravação foi cancelada.");
        // The rows share the steps out among three commands: a new file, an existing one replaced,
        // and an existing one kept. In the first row 0 means that no question is expected.
        QTest::newRow("frases, arquivo novo")
            << &Exportarbancodefrases1Click << "frases_ZA.FRS" << frases
            << "Escolha o local onde será gravado o arquivo de frases:" << filtrosDeFrases << false << 0
            << gravado;
        QTest::newRow("médicos, substituído")
            << &Exportarlistademdicosassinantes1Click << "MEDICOS.DAT" << medicos
            << "Escolha o local onde será gravado o arquivo:" << filtrosDeMedicos << true << int(mrYes)
            << gravado;
        QTest::newRow("log, não substituído")
            << &ExportarLOG1Click << "SOLVAN_LOG.LOG" << log
            << "Escolha o local onde será gravado o arquivo:" << filtrosDeLog << true << int(mrNo)
            << cancelada;
    }
    void exportaUmArquivo() {
        QFETCH(Comando, comando);
        QFETCH(QString, arquivo);
        QFETCH(QString, introducao);
        QFETCH(QString, titulo);
        QFETCH(QStringList, filtros);
        QFETCH(bool, existe);
        QFETCH(int, resposta);
        QFETCH(QString, mensagem);
        // A plain marker is enough as content, because exporting one file is checked as a copy
        // byte for byte.
        gravaArquivo(cfg(arquivo), "conteúdo de " + arquivo.toUtf8());
        // The target keeps just the extension: frases_ZA.FRS becomes copia.FRS. A name different
        // from the proposed one shows that the user's choice is what gets written.
        const QString alvo = destino(QStringLiteral("copia.") + QFileInfo(arquivo).suffix());
        if (existe)
            gravaArquivo(alvo, "anterior");
        RespostasDeDialogos respostas;
        DialogoDeArquivo visto;
        respostas.responde(mrOk).responde(respondeArquivo(alvo, &visto));
        if (existe)
            respostas.responde(resposta);
        comando(&janela);
        // The question about replacing the file is not part of mensagens(), so two messages are
        // expected whether or not the target existed.
        QCOMPARE(mensagens(respostas), (QStringList{introducao, mensagem}));
        QCOMPARE(visto.titulo, titulo);
        QCOMPARE(visto.filtros, filtros);
        QCOMPARE(visto.proposto, arquivo);
        if (existe)
            QCOMPARE(respostas.pedidos().value(2).mensagem,
                     QStringLiteral("O arquivo selecionado já existe e será substituído. Confirma?"));
        // Refused, the target keeps its old bytes. For a new file `resposta` is 0, which is not
        // mrNo, so the copy is compared with its source.
        QCOMPARE(leArquivo(alvo), resposta == mrNo ? QByteArray("anterior") : leArquivo(cfg(arquivo)));
    }

    // A copy that fails (the chosen folder is gone: a share no longer
    // mounted) says what failed and why.
    void exportaParaPastaQueSumiu() {
        gravaArquivo(cfg("SOLVAN_LOG.LOG"), "linha do log\r\n");
        // The compartilhamento folder is never created, so the target cannot be opened for
        // writing.
        const QString alvo = destino(QStringLiteral("compartilhamento/SOLVAN_LOG.LOG"));
        RespostasDeDialogos respostas;
        respostas.responde(mrOk).responde(respondeArquivo(alvo));
        ExportarLOG1Click(&janela);
        // Message 0 is the introduction, shown before the file dialog; the failure is the second.
        const QString mensagem = mensagens(respostas).value(1);
        QVERIFY2(
            mensagem.startsWith(QStringLiteral("Não foi possível exportar o arquivo de log.\n\nMotivo: ")),
            qPrintable(mensagem));
        QVERIFY2(mensagem.contains(alvo), qPrintable(mensagem));
        // The reason said once: the path and its clause are not repeated.
        QCOMPARE(mensagem.count(alvo), 1);
        // Searching for "gravar" keeps the opening "Não foi possível exportar" out of the count,
        // so this counts the clause of the reason alone.
        QCOMPARE(mensagem.count(QStringLiteral("não foi possível gravar"), Qt::CaseInsensitive), 1);
        QVERIFY(mensagem.endsWith(u'.'));
    }

    // The phrase bank exported onto itself (the configuration folder chosen
    // in the dialog, the replacement confirmed) is left whole.
    void exportaSobreSiMesmo() {
        gravaBancoDoMedico(QStringLiteral("Minha frase."));
        // Source and target are one file here, and a copy that emptied its target before reading
        // would lose the bank. The bytes kept now are compared after the command.
        const QByteArray banco = leArquivo(cfg("frases_ZA.FRS"));
        RespostasDeDialogos respostas;
        respostas.responde(mrOk).responde(respondeArquivo(cfg("frases_ZA.FRS"))).responde(mrYes);
        Exportarbancodefrases1Click(&janela);
        QCOMPARE(mensagens(respostas).value(1), QStringLiteral("Arquivo gravado com sucesso."));
        QCOMPARE(leArquivo(cfg("frases_ZA.FRS")), banco);
    }

    // Importing one file: the question, the dialog, the copy and its message;
    // the phrase bank is brought to the current key set afterwards.
    void importaListaDeMedicos() {
        gravaArquivo(cfg("MEDICOS.DAT"), "Dr. Antigo\r\n");
        // The backup extension is chosen on purpose: the content must end up in MEDICOS.DAT
        // whatever the picked file is called.
        gravaArquivo(destino("lista.MKP"), "Dra. Nova\r\n");
        RespostasDeDialogos respostas;
        DialogoDeArquivo visto;
        respostas.responde(mrYes).responde(respondeArquivo(destino("lista.MKP"), &visto));
        Importarlistademdicosassinantes1Click(&janela);
        QCOMPARE(respostas.pedidos().value(0).mensagem,
                 QStringLiteral("Esse procedimento irá substituir a lista atual de médicos cadastrados para "
                                "assinatura por outra lista. Confirma?"));
        QCOMPARE(respostas.pedidos().value(0).botaoPadrao, 1); // "Não"
        QCOMPARE(visto.titulo, QStringLiteral("Escolha o arquivo contendo a lista de médicos a importar:"));
        QCOMPARE(visto.filtros,
                 (QStringList{"Arquivo de lista de médicos (*.DAT)",
                              "Arquivo backup de lista de médicos (*.MKP)", "Todos os formatos (*.*)"}));
        QCOMPARE(mensagens(respostas), QStringList{"Lista importada com sucesso."});
        // The old content must be gone entirely, which a comparison of the whole file shows; an
        // import that added to the list would fail.
        QCOMPARE(leArquivo(cfg("MEDICOS.DAT")), QByteArray("Dra. Nova\r\n"));
    }

    void importaBancoDeFrases_data() {
        QTest::addColumn<bool>("sobreSiMesmo");
        QTest::newRow("de outra pasta") << false;
        QTest::newRow("sobre si mesmo") << true;
    }
    void importaBancoDeFrases() {
        QFETCH(bool, sobreSiMesmo);
        gravaBancoDoMedico(QStringLiteral("Frase importada."));
        QString origem = cfg("frases_ZA.FRS");
        if (!sobreSiMesmo) {
            // The bank to import is written by the program itself and then moved out, so it is a
            // real one. A second bank then takes its place on disk and in memory, and the import
            // has something to replace.
            QVERIFY(QFile::rename(cfg("frases_ZA.FRS"), destino("frases_ZA.FRS")));
            gravaBancoDoMedico(QStringLiteral("Frase de antes."));
            origem = destino("frases_ZA.FRS");
        }
        RespostasDeDialogos respostas;
        respostas.responde(mrYes).responde(respondeArquivo(origem));
        Importarbancodefrases1Click(&janela);
        QCOMPARE(mensagens(respostas), QStringList{"Banco de frases importado com êxito."});
        // Read back through the file, so in both rows the imported phrase has to be on disk. In
        // the row where the file is imported onto itself, this shows it was not emptied.
        QCOMPARE(fraseDoArquivo(), QStringLiteral("Frase importada."));
    }

    // A file that cannot be read (a link here: never followed) is not
    // imported, and the phrase bank in place stays.
    void importacaoDeArquivoQueFalha() {
        gravaBancoDoMedico(QStringLiteral("Frase de antes."));
        const QByteArray antes = leArquivo(cfg("frases_ZA.FRS"));
        gravaArquivo(destino("real.FRS"), "<CONFIG/>");
        // The link leads to an existing file that could be read, so the refusal is due to the link
        // and not to a missing target.
        QVERIFY(QFile::link(destino("real.FRS"), destino("ligacao.FRS")));
        RespostasDeDialogos respostas;
        respostas.responde(mrYes).responde(respondeArquivo(destino("ligacao.FRS")));
        Importarbancodefrases1Click(&janela);
        QCOMPARE(mensagens(respostas), QStringList{"Não foi possível importar as frases."});
        QCOMPARE(leArquivo(cfg("frases_ZA.FRS")), antes);
    }

    void resetaBancoDeFrases_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("padrao");
        QTest::newRow("Sim") << int(mrYes) << "Banco de frases recriado com sucesso." << true;
        QTest::newRow("Não") << int(mrNo) << "O procedimento foi cancelado." << false;
    }
    void resetaBancoDeFrases() {
        QFETCH(int, resposta);
        QFETCH(QString, mensagem);
        QFETCH(bool, padrao);
        gravaBancoDoMedico(QStringLiteral("Minha frase."));
        RespostasDeDialogos respostas;
        respostas.responde(resposta);
        Resetarbancodefrases1Click(&janela);
        QCOMPARE(
            respostas.pedidos().value(0).mensagem,
            QStringLiteral("Esse procedimento irá resetar o banco de frases para os valores originais do "
                           "programa. Confirma?"));
        QCOMPARE(mensagens(respostas), QStringList{mensagem});
        // `padrao` says whether the physician's phrase must be gone: after "Sim" the phrase
        // differs and both sides are true, after "Não" it is still there and both are false.
        QCOMPARE(fraseDoArquivo() != QStringLiteral("Minha frase."), padrao);
    }

    // The settings reset: what goes and what stays, with and without the
    // phrase bank; the message, the log line, the report in the editor kept
    // among the backups, and the program's end.
    void resetaConfiguracoes_data() {
        QTest::addColumn<bool>("bancoDeFrases");
        QTest::newRow("com o banco de frases") << true;
        QTest::newRow("sem o banco de frases") << false;
    }
    void resetaConfiguracoes() {
        QFETCH(bool, bancoDeFrases);
        // Names in mixed case (outro.Ini, x.TMP, CRANIO.pld) show that extensions are matched
        // without regard to case. outro.Ini also shows that .ini files go whatever their name.
        const Arvore apagados = {
            {"Solvan_ZA.ini", "[a]"},
            {"Solvan_ZA_update.ini", "[b]"},
            {"abas.ini", "[c]"},
            {"outro.Ini", "[d]"},
            {"x.TMP", "t"},
            {"y.UPDATE", "u"},
            {"MAMAS.PLD", "m"},
            {"CRANIO.pld", "c"},
            {"SOLVAN.PRE", "p"},
            {"local.cfg", "[l]"},
            {"Solvan_ZA_sls.cfg", "[s]"},
            {"Solvan_ZB_sls.cfg", "[s]"},
            {"Solvan_ZE_sls.cfg", "[s]"},
            {"Solvan_ZC_sls.cfg", "[s]"},
        };
        // Near misses that have to survive: Outra_sls.cfg ends like the _sls.cfg files above but
        // does not begin with Solvan_, and the old log, the templates and the text file match none
        // of the patterns that go.
        const Arvore mantidos = {
            {"MEDICOS.DAT", "Dr. X"},    {"REFRAP.RTF", "r"},      {"Mascaras/Laudo.RTF", "l"},
            {"SOLVAN_LOG.OLD.LOG", "o"}, {"Outra_sls.cfg", "[o]"}, {"notas.txt", "n"},
        };
        grava(cfg(), apagados);
        grava(cfg(), mantidos);
        gravaArquivo(fora->path() + QStringLiteral("/alheio.txt"), "de outro usuário");
        // The link has an extension that the reset deletes. The link itself should go, while the
        // file it leads to, outside the configuration folder, keeps its content.
        QVERIFY(QFile::link(fora->path() + QStringLiteral("/alheio.txt"), cfg("plantado.INI")));
        gravaBancoDoMedico(QStringLiteral("Minha frase."));
        const QByteArray banco = leArquivo(cfg("frases_ZA.FRS"));

        // This reset needs an editor with a report in it, because the report is saved before the
        // program closes.
        HospedeiroDoEditor editor;
        QVERIFY(Plataforma::leRtf(editor.editor().documento(), QByteArray("{\\rtf1 Laudo em curso.}")));
        RespostasDeDialogos respostas;
        respostas.responde(respondePergunta(mrYes, {{0, bancoDeFrases}})).responde(mrOk);
        // The reset ends the program by leaving the event loop, and a quit asked for before exec()
        // starts has no effect. The zero timer makes the command run inside the loop.
        QTimer::singleShot(0, [&editor] { Resetarconfiguraes1Click(&editor.janela); });
        QTimer guarda; // the program must end by itself
        guarda.setSingleShot(true);
        // If the reset never ends the program, the loop stops after 10 seconds with code 99, and
        // the comparison with 0 below fails instead of the run hanging.
        connect(&guarda, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guarda.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);

        QCOMPARE(mensagens(respostas),
                 QStringList{"Todas as configurações foram resetadas com sucesso!\n\rO Solvan "
                             "será encerrado. Por favor, reinicie-o a seguir."});
        const Arvore depois = arvore(cfg());
        for (const QString &nome : apagados.keys())
            QVERIFY2(!depois.contains(nome), qPrintable(nome));
        // Asks about the link directly and without following it, so a link still in place would be
        // seen even though its target exists.
        QVERIFY(!QFileInfo(cfg("plantado.INI")).isSymLink());
        QCOMPARE(leArquivo(fora->path() + QStringLiteral("/alheio.txt")), QByteArray("de outro usuário"));
        QCOMPARE(apenas(depois, mantidos.keys()), mantidos);
        // With the box ticked the file must differ from the bytes saved before, whether rewritten
        // or removed; without it they must be identical. The two sides are true together or false
        // together.
        QCOMPARE(leArquivo(cfg("frases_ZA.FRS")) == banco, !bancoDeFrases);
        // The log is read by its own name because arvore() leaves it out of `depois`.
        QVERIFY(QString::fromUtf8(leArquivo(cfg(QLatin1String(Nomes::Log))))
                    .contains(QStringLiteral("= **SOLVAN SENDO ENCERRADO VOLUNTARIAMENTE.")));
        QStringList copias;
        for (auto it = depois.begin(); it != depois.end(); ++it)
            if (it.key().startsWith(QStringLiteral("Backup/")))
                copias << it.key();
        // Exactly one backup is expected, found by its folder because its file name is not fixed
        // here.
        QCOMPARE(copias.size(), 1);
        Plataforma::Documento copia;
        // The backup is read back as a document and compared as plain text, since RTF written by
        // the program need not have the same bytes as the RTF that was loaded.
        QVERIFY(Plataforma::leRtf(copia, depois.value(copias.value(0))));
        QCOMPARE(Plataforma::textoSimples(copia), QStringLiteral("Laudo em curso."));
    }

    void resetRecusadoNaoMudaNada() {
        grava(cfg(), configuracoes("A"));
        const Arvore antes = arvore(cfg());
        RespostasDeDialogos respostas;
        QStringList legendas;
        respostas.responde(respondePergunta(mrNo, {}, &legendas));
        Resetarconfiguraes1Click(&janela);
        QCOMPARE(legendas, QStringList{"Resetar também o banco de frases [x]"});
        QCOMPARE(respostas.pedidos().value(0).titulo, QStringLiteral("Confirmação"));
        // Refusing this reset is silent, unlike the phrase-bank reset, which says that the
        // procedure was cancelled.
        QVERIFY(mensagens(respostas).isEmpty());
        QCOMPARE(arvore(cfg()), antes);
    }
};

QTEST_MAIN(TstComandosDeConfiguracoes)
#include "tst_comandosdeconfiguracoes.moc"
