/*
 * Runs the report editor's save, open, export, print, page setup, editing and spelling commands in
 * a shown window, then checks messages, files on disk and the state left behind. Each row starts
 * with new folders, settings read again, a new window and a delivered report. Dialogs are answered
 * by handlers queued in RespostasDeDialogos, which must be queued before the command runs and in
 * the order the dialogs appear. DOCX and PDF writing goes through replaceable operations: most
 * tests use simple fakes, while the tests of the real writers, dialogs and printing put the
 * component's own operations back. Settings and the open file's name are global variables shared
 * with the commands.
 */
#include "HospedeiroDoEditor.h"

#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorDocx.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"
#include "Plataforma/Documento/RealceOrtografico.h"
#include "Plataforma/Documento/VerificadorOrtografico.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Plataforma/ui/DialogoDeConfiguracaoDePagina.h"
#include "Plataforma/ui/DialogoDeConfiguracoesDeOrtografia.h"
#include "Plataforma/ui/DialogoDeOrtografia.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Plataforma/ui/Impressao.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/ArquivosDeLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/ui/JanelaDeIdentificacao.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <sys/stat.h>

using Plataforma::EditorDeLaudo;

namespace {

// The editor's clock is set to this moment, so automatic names and backup paths are known
// beforehand: 2024-03-05-14-07-09_MAMAS and Backup/2024.03.05/14.07.09.
const QDateTime Agora(QDate(2024, 3, 5), QTime(14, 7, 9));

// Each part serves a check: a title to look for in the PDF, a patient label for the identifier
// guess, a hidden #tag that must survive saving but not be printed, and an accented letter as a
// Windows-1252 escape.
const QString Laudo = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Calibri;}}"
                                     "\\pard\\qc\\b ULTRASSONOGRAFIA DAS MAMAS\\b0\\par"
                                     "\\pard\\qj Nome da paciente: Maria Souza \\v #tag\\v0\\par "
                                     "Pele e tecido subcut\\'e2neo de aspecto habitual.}");

// Gives 0 when the path is missing. Most callers mask the result with 0777, which leaves set-ID
// and sticky bits out of the comparison.
mode_t modo(const QString &caminho) {
    struct stat info {};
    ::stat(QFile::encodeName(caminho).constData(), &info);
    return info.st_mode & 07777;
}

// The hidden texts of a document, in order.
QStringList ocultos(const QTextDocument *documento) {
    QStringList textos;
    // Hidden text is kept in the character format and not in the block's text, so each fragment, a
    // run with one format, has to be asked for it.
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (Plataforma::ehTextoOculto(it.fragment().charFormat()))
                textos << Plataforma::textoOculto(it.fragment().charFormat());
    return textos;
}

// The text of a PDF as pdftotext reads it (empty without pdftotext).
QString textoDoPdf(const QString &arquivo) {
    QProcess pdftotext;
    // The final "-" sends the text to standard output instead of a file beside the PDF; -layout
    // keeps words in their place on the page.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    // Waits 30 seconds at most. After a failure the text is empty, and a check that something is
    // absent would then pass, so callers first make sure that the program is installed.
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QString textoDoRtf(const QString &arquivo) {
    Plataforma::Documento documento;
    // A marker instead of empty text: an unreadable file then fails the comparison with a value
    // that tells why, and cannot equal an empty document.
    if (!Plataforma::leArquivoRtf(documento, arquivo))
        return QStringLiteral("<ilegível>");
    return Plataforma::textoSimples(documento);
}

// What a file dialog showed, and the answer given to it.
struct DialogoDeArquivo {
    QString titulo;
    QStringList filtros;
    // The filter selected when the dialog opened, as opposed to the full list above.
    QString filtro;
    // The first selected file with its full path, so tests of the name alone take the file name
    // out of it.
    QString proposto;
    QString pasta;
};

} // namespace

// The window is declared after the two folders, so it is also destroyed before them if the fixture
// goes away without cleanup.
class TstArquivosDoEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    // Kept apart from the configuration folder, so reports and backups cannot be mistaken for each
    // other when files are counted.
    std::unique_ptr<QTemporaryDir> laudos;
    std::unique_ptr<HospedeiroDoEditor> janela;
    // Paths handed to the fake writers, in call order. They prove both that a writer ran and that
    // it did not run.
    QStringList gravacoesDocx, gravacoesPdf;

    // These references last as long as the current window. A test must not keep them beyond its
    // own row, because init builds another window.
    ArquivosDoEditor &arquivos() { return janela->aba->arquivos(); }
    EditorDeLaudo &editor() { return janela->editor(); }
    // The same conversion is applied to files read back, so editor and file are compared in one
    // form.
    QString textoDoEditor() { return Plataforma::textoSimples(editor().documento()); }
    QString log() { return QString::fromUtf8(leArquivo(pasta->arquivo(QLatin1String(Nomes::Log)))); }

    // Brings in a report the way the program delivers one, with the title that becomes the MAMAS
    // part of automatic names. Tests call it again when they need a generated report after opening
    // a file.
    void entregaLaudo() {
        rtf_string = Laudo;
        janela->aba->entrega().Copia_rtf_string_para_o_Clipboard(rtf_string, QStringLiteral("MAMAS"));
    }

    // Answers the next file dialog with `caminho` and the filter of index
    // `filtro` (-1: as proposed); an empty path cancels it.
    static void respondeArquivo(RespostasDeDialogos &respostas, const QString &caminho, int filtro = -1,
                                DialogoDeArquivo *visto = nullptr) {
        // The handler runs later, when the dialog appears, so it copies its arguments. What
        // `visto` points to is not copied and has to live until the command has finished.
        respostas.responde([=](const PedidoDeDialogo &pedido) {
            auto *dialogo = qobject_cast<QFileDialog *>(pedido.formulario);
            // A dialog of another kind is cancelled and `visto` stays empty, so an unexpected
            // dialog shows up as a failed comparison.
            if (!dialogo)
                return RespostaDeDialogo{mrCancel, {}};
            // Recorded before the answer is filled in, because selecting a file or filter changes
            // these same properties.
            if (visto)
                *visto = {dialogo->windowTitle(), dialogo->nameFilters(), dialogo->selectedNameFilter(),
                          dialogo->selectedFiles().value(0), dialogo->directory().absolutePath()};
            // Comes after the recording, so a test can look at what a dialog proposes and still
            // cancel it.
            if (caminho.isEmpty())
                return RespostaDeDialogo{int(QDialog::Rejected), {}};
            dialogo->selectFile(caminho);
            if (filtro >= 0)
                dialogo->selectNameFilter(dialogo->nameFilters().value(filtro));
            return RespostaDeDialogo{int(QDialog::Accepted), {}};
        });
    }
    // Answers the identification dialog with `identificador` (nothing:
    // cancelled), keeping the guess it showed.
    static void respondeIdentificacao(RespostasDeDialogos &respostas, std::optional<QString> identificador,
                                      QString *palpite = nullptr) {
        respostas.responde([=](const PedidoDeDialogo &pedido) {
            auto *dialogo = qobject_cast<JanelaDeIdentificacao *>(pedido.formulario);
            if (!dialogo)
                return RespostaDeDialogo{mrCancel, {}};
            // Read before setText replaces it, otherwise the test would see its own answer instead
            // of the guess.
            if (palpite)
                *palpite = dialogo->edtIdentificacao()->text();
            // No value means cancel, while an empty string would be typed in and confirmed; the
            // two answers must stay distinct.
            if (!identificador)
                return RespostaDeDialogo{mrCancel, {}};
            dialogo->edtIdentificacao()->setText(*identificador);
            return RespostaDeDialogo{mrOk, {}};
        });
    }

private slots:
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        // The clock is set once for the whole run. Repeated saves in one test therefore carry the
        // same time, and their names differ just by the other parts.
        Norv_Testes::Define_Relogio_do_Editor([] { return Agora; });
    }
    // The order matters: the configuration folder comes before the settings are read, the
    // overrides after the read that would replace them, and the window once the settings are
    // ready.
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        laudos = std::make_unique<QTemporaryDir>();
        Le_Configuracoes_do_Arquivo_INI();
        // One test switches this on, and it is a plain global, so each row sets it again.
        Modo_Plugin = false;
        // Keeps the identification dialog away from tests that do not queue an answer for it.
        SolicitarIdentificador = QStringLiteral("nao");
        Imprimir_com_modo_alternativo = QStringLiteral("false"); // a machine-local setting, not read here
        PastaDefaultParaGravacaoDeLaudos = laudos->path() + QStringLiteral("/Laudos");
        // Created here so that saving does not ask about a missing folder; the tests of that
        // question point the setting elsewhere.
        QVERIFY(QDir().mkdir(PastaDefaultParaGravacaoDeLaudos));
        janela = std::make_unique<HospedeiroDoEditor>();
        // A command may act differently with a key held down, so the keyboard of the machine
        // running the tests is replaced by one with nothing pressed.
        janela->contexto().teclasModificadoras = [] {
            return Qt::KeyboardModifiers();
        };
        gravacoesDocx.clear();
        gravacoesPdf.clear();
        // Stand-ins for the DOCX and PDF writers: the text, marked.
        janela->contexto().operacoes.gravaDocx = [this](const Plataforma::Documento &d,
                                                        const QString &arquivo, QString *) {
            gravacoesDocx << arquivo;
            // The prefix is the signature of a ZIP file, the container of DOCX, and the text
            // follows in UTF-8 so that a test can compare the end of the file.
            gravaArquivo(arquivo, "PK\x03\x04" + Plataforma::textoSimples(d).toUtf8());
            return true;
        };
        janela->contexto().operacoes.gravaPdf = [this](const Plataforma::Documento &d, const QString &arquivo,
                                                       QString *) {
            gravacoesPdf << arquivo;
            // The same layout as the DOCX fake: a format's usual start, then the document's text
            // at the very end.
            gravaArquivo(arquivo, "%PDF-1.4\n" + Plataforma::textoSimples(d).toUtf8());
            return true;
        };
        janela->janela.show();
        // Key events and focus need a window that is really on screen, so a row stops here if the
        // window never appears.
        QVERIFY(QTest::qWaitForWindowExposed(&janela->janela));
        entregaLaudo();
    }
    // The window goes first, while the folders it works with still exist; only then are they
    // deleted.
    void cleanup() {
        janela.reset();
        laudos.reset();
        pasta.reset();
    }

    // "Salvar" by folder organisation, name format and file format: the
    // exact files, the message, the backup copy of the document.
    void salvar_data() {
        // The first expected file also gives the base name used to look up the backup, so a row's
        // files share one base name.
        QTest::addColumn<QString>("organizacao");
        QTest::addColumn<QString>("formatoDoNome");
        QTest::addColumn<QString>("formatoDoArquivo");
        QTest::addColumn<QString>("subpasta");
        QTest::addColumn<QStringList>("arquivosEsperados");
        QTest::newRow("0 data_titulo rtf") << "0"
                                           << "data_titulo"
                                           << "rtf"
                                           << "" << QStringList{"2024-03-05-14-07-09_MAMAS.RTF"};
        QTest::newRow("1 titulo_data pdf_e_rtf")
            << "1"
            << "titulo_data"
            << "pdf_e_rtf"
            << "/2024/Mes_03"
            << QStringList{"MAMAS_2024-03-05-14-07-09.RTF", "MAMAS_2024-03-05-14-07-09.PDF"};
        // Files are listed in writing order, DOCX before PDF; the test sorts them before comparing
        // with the directory.
        QTest::newRow("2 data pdf_e_docx")
            << "2"
            << "data"
            << "pdf_e_docx"
            << "/2024/Mes_03/05" << QStringList{"2024-03-05-14-07-09.DOCX", "2024-03-05-14-07-09.PDF"};
        // An unknown name format gives the fixed name "Laudo", with neither title nor time.
        QTest::newRow("1 outro nome docx") << "1"
                                           << "xyz"
                                           << "docx"
                                           << "/2024/Mes_03" << QStringList{"Laudo.DOCX"};
        QTest::newRow("2 data pdf") << "2"
                                    << "data"
                                    << "pdf"
                                    << "/2024/Mes_03/05" << QStringList{"2024-03-05-14-07-09.PDF"};
    }
    void salvar() {
        QFETCH(QString, subpasta);
        QFETCH(QStringList, arquivosEsperados);
        QFETCH(QString, organizacao);
        // The settings are changed after the window was built, so the test also relies on the
        // command reading them when it runs.
        OrganizacaoDePastas = organizacao;
        QFETCH(QString, formatoDoNome);
        FormatoNomeDoArquivoDeLaudo = formatoDoNome;
        QFETCH(QString, formatoDoArquivo);
        FormatoDeArquivoDosLaudos = formatoDoArquivo;
        RespostasDeDialogos respostas;
        arquivos().ActionSalvarExecute();

        const QString destino = PastaDefaultParaGravacaoDeLaudos + subpasta;
        // Exactly one message is allowed: missing year, month and day levels are made without
        // asking, because the report folder itself exists.
        QCOMPARE(respostas.mensagens(),
                 QStringList{QStringLiteral("Laudo salvo com sucesso na pasta ") + destino});
        QStringList escritos = QDir(destino).entryList(QDir::Files, QDir::Name);
        QStringList esperados = arquivosEsperados;
        // Sorting is needed because writing order is not name order: RTF is written before PDF,
        // but .PDF sorts first. Comparing whole lists also catches a surplus file.
        esperados.sort();
        QCOMPARE(escritos, esperados);
        for (const QString &arquivo : arquivosEsperados) {
            // RTF goes through the real writer and can be read back. The fakes put the text last,
            // so for the other formats the end of the file is compared.
            if (arquivo.endsWith(QLatin1String(".RTF")))
                QCOMPARE(textoDoRtf(destino + u'/' + arquivo), textoDoEditor());
            else
                QVERIFY(leArquivo(destino + u'/' + arquivo).endsWith(textoDoEditor().toUtf8()));
        }
        // Created levels are closed to other users.
        for (QString nivel = destino; nivel != PastaDefaultParaGravacaoDeLaudos;
             nivel = QFileInfo(nivel).path())
            QCOMPARE(modo(nivel) & 0777, mode_t(0770));

        const QString nome = QFileInfo(arquivosEsperados.first()).completeBaseName();
        const QString dia = pasta->caminho() + QStringLiteral("Backup/2024.03.05");
        // The backup is RTF even for rows that save just DOCX or PDF, and it takes the report's
        // name with the time in front.
        const QString backup = dia + QStringLiteral("/14.07.09.") + nome + QStringLiteral(".RTF");
        QCOMPARE(textoDoRtf(backup), textoDoEditor());
        // Looks at the raw bytes: comparing plain text would not tell whether the hidden tag was
        // written to the backup.
        QVERIFY(leArquivo(backup).contains("#tag"));
        QCOMPARE(modo(pasta->caminho() + QStringLiteral("Backup")) & 0777, mode_t(0770));
        QCOMPARE(modo(dia) & 0777, mode_t(0770));

        // Thirty older days of backups: closing keeps today's and 29 more.
        for (int i = 1; i <= 30; ++i)
            QVERIFY(QDir().mkpath(pasta->caminho() + QStringLiteral("Backup/") +
                                  Agora.date().addDays(-i).toString(QStringLiteral("yyyy.MM.dd"))));
        Exclui_os_Backups_de_Laudo_mais_antigos();
        QVERIFY(QFileInfo::exists(backup));
        // 2024 is a leap year, so thirty days before 5 March is 4 February. With today's that
        // makes 31 folders, and this is the one over the limit.
        QVERIFY(!QFileInfo::exists(pasta->caminho() + QStringLiteral("Backup/2024.02.04")));
        QCOMPARE(QDir(pasta->caminho() + QStringLiteral("Backup"))
                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                     .size(),
                 30);
        // Saving a generated report does not turn it into an opened file; the next "Salvar" may
        // again choose the name by itself.
        QVERIFY(Exigir_Salvar_Como == false);
    }

    // An identifier given at the start of the name, from a guess taken from
    // the report; a cancelled dialog saves nothing.
    void salvarComIdentificador() {
        SolicitarIdentificador = QStringLiteral("sim_no_comeco");
        OrganizacaoDePastas = QStringLiteral("0");
        FormatoDeArquivoDosLaudos = QStringLiteral("rtf");
        RespostasDeDialogos respostas;
        QString palpite;
        respondeIdentificacao(respostas, QStringLiteral("josé"), &palpite);
        arquivos().ActionSalvarExecute();
        // Taken from the line "Nome da paciente: Maria Souza". The hidden #tag further along that
        // line and the space before it must not come with it.
        QCOMPARE(palpite, QStringLiteral("Maria Souza"));
        QVERIFY(QFileInfo::exists(PastaDefaultParaGravacaoDeLaudos +
                                  QStringLiteral("/JOSe_2024-03-05-14-07-09_MAMAS.RTF")));
        QCOMPARE(respostas.pedidos().first().titulo, QStringLiteral("Solvan - Identificação do laudo"));

        // A second set of answers takes over from here, so its message list holds just what the
        // cancelled save shows.
        RespostasDeDialogos cancelado;
        respondeIdentificacao(cancelado, std::nullopt);
        // The other position has to ask as well. Cancelling must stop the save, not write a name
        // without identifier.
        SolicitarIdentificador = QStringLiteral("sim_no_final");
        arquivos().ActionSalvarExecute();
        QCOMPARE(cancelado.mensagens().last(), QStringLiteral("Gravação cancelada pelo usuário."));
        // The one file is from the first save. A file with the identifier at the end would have
        // another name, so it would raise the count instead of replacing this one.
        QCOMPARE(QDir(PastaDefaultParaGravacaoDeLaudos).entryList(QDir::Files).size(), 1);
    }

    // With no folder set the command stops at a message: no file dialog opens, and the advice
    // points to "Salvar como" or the settings.
    void salvarSemPastaPadrao() {
        PastaDefaultParaGravacaoDeLaudos.clear();
        RespostasDeDialogos respostas;
        arquivos().ActionSalvarExecute();
        QCOMPARE(
            respostas.mensagens(),
            QStringList{QStringLiteral(
                "Nenhuma pasta default foi definida pelo usuário para gravação dos laudos.\n\rUse o botão "
                "\"Salvar como\" para escolher uma pasta para gravar o laudo, ou defina uma pasta default "
                "nas "
                "configurações do Editor de Laudos.")});
    }

    // A missing report folder: created on "Sim"; on "Não" nothing is
    // created and the write fails with the save error.
    void salvarEmPastaAusente_data() {
        QTest::addColumn<int>("resposta");
        QTest::newRow("sim") << int(mrYes);
        QTest::newRow("nao") << int(mrNo);
    }
    void salvarEmPastaAusente() {
        QFETCH(int, resposta);
        // Two levels are missing, "Novos" and "Laudos", and the organisation adds year and month
        // below them, so a yes has to create four.
        PastaDefaultParaGravacaoDeLaudos = laudos->path() + QStringLiteral("/Novos/Laudos");
        OrganizacaoDePastas = QStringLiteral("1");
        FormatoDeArquivoDosLaudos = QStringLiteral("rtf");
        RespostasDeDialogos respostas;
        // A bare answer code goes to the next dialog, here the question about creating the folder.
        respostas.responde(resposta);
        arquivos().ActionSalvarExecute();
        const QString pergunta = QStringLiteral("A pasta \"") + PastaDefaultParaGravacaoDeLaudos +
                                 QStringLiteral("\" não existe.\r\nDeseja criá-la?");
        QCOMPARE(respostas.mensagens().first(), pergunta);
        QCOMPARE(respostas.pedidos().first().titulo, QStringLiteral("Confirmação"));
        const QString arquivo =
            PastaDefaultParaGravacaoDeLaudos + QStringLiteral("/2024/Mes_03/2024-03-05-14-07-09_MAMAS.RTF");
        if (resposta == mrYes) {
            QVERIFY(QFileInfo::exists(arquivo));
            // The permissions are checked on the topmost level created, which lies above the
            // report folder itself.
            QCOMPARE(modo(laudos->path() + QStringLiteral("/Novos")) & 0777, mode_t(0770));
        } else {
            QVERIFY(!QFileInfo::exists(laudos->path() + QStringLiteral("/Novos")));
            // The question and then the error: after "Não" the write is still tried, and its
            // failure is what the user gets to see.
            QCOMPARE(respostas.mensagens().size(), 2);
            // Just the beginning is compared, because the rest is the writer's own reason.
            QVERIFY2(respostas.mensagens().last().startsWith(QStringLiteral("Erro ao salvar o laudo: ")),
                     qPrintable(respostas.mensagens().last()));
        }
    }

    // A failed write is reported; the editor keeps its document and no
    // backup is made.
    void falhaNaGravacao() {
        // PDF is chosen because its writer can be replaced by one that fails on demand.
        FormatoDeArquivoDosLaudos = QStringLiteral("pdf");
        OrganizacaoDePastas = QStringLiteral("0");
        janela->contexto().operacoes.gravaPdf = [](const Plataforma::Documento &, const QString &,
                                                   QString *erro) {
            *erro = QStringLiteral("disco cheio");
            return false;
        };
        RespostasDeDialogos respostas;
        const QString antes = textoDoEditor();
        arquivos().ActionSalvarExecute();
        // The writer's reason is appended to the fixed beginning, and no message of success may
        // follow.
        QCOMPARE(respostas.mensagens(), QStringList{QStringLiteral("Erro ao salvar o laudo: disco cheio")});
        QCOMPARE(textoDoEditor(), antes);
        // Not even the folder exists: the backup is made after a successful write, not before it.
        QVERIFY(!QFileInfo::exists(pasta->caminho() + QStringLiteral("Backup")));
    }

    // In independent mode a saved report says so under the editor.
    void avisoDeSalvo_data() {
        QTest::addColumn<QString>("paralelo");
        QTest::addColumn<bool>("plugin");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("independente") << "false" << false << Aviso_Laudo_Salvo;
        QTest::newRow("paralelo") << "true" << false << "antes";
        // The setting is compared with case. "False" is not "false", so it does not count as
        // independent mode and the notice stays as it was.
        QTest::newRow("False") << "False" << false << "antes";
        // Plugin mode wins over the setting: the same "false" that shows the notice in the first
        // row leaves it alone here.
        QTest::newRow("plugin") << "false" << true << "antes";
    }
    void avisoDeSalvo() {
        QFETCH(QString, paralelo);
        QFETCH(bool, plugin);
        SolvanEmModoParalelo = paralelo;
        Modo_Plugin = plugin;
        FormatoDeArquivoDosLaudos = QStringLiteral("rtf");
        // Plants a known notice, so "left alone" can be told from "cleared".
        Mostra_Aviso_do_Editor(janela->contexto(), QStringLiteral("antes"), Qt::black);
        RespostasDeDialogos respostas;
        arquivos().ActionSalvarExecute();
        // Restored before the checks, because a failed check returns from the test at once.
        Modo_Plugin = false;
        QTEST(Texto_do_Aviso_do_Editor(janela->contexto()), "aviso");
        // The grey is checked just where the notice was replaced; in the other rows the planted
        // colour is of no interest.
        if (paralelo == u"false" && !plugin)
            QCOMPARE(Cor_do_Aviso_do_Editor(janela->contexto()), QColor(128, 128, 128));
    }

    // "Salvar como" of a generated report proposes the automatic name in the
    // format of the settings; the filter chosen decides the file's format.
    void salvarComo_data() {
        QTest::addColumn<QString>("formatoDoArquivo");
        QTest::addColumn<QString>("filtroProposto");
        QTest::addColumn<QString>("nomeProposto");
        QTest::addColumn<int>("filtroEscolhido");
        QTest::addColumn<QString>("escolhido");
        QTest::addColumn<QString>("gravado");
        QTest::addColumn<bool>("docx");
        // -1 keeps the proposed filter. The name typed has no extension, so it gets .DOCX from
        // that filter.
        QTest::newRow("docx") << "docx"
                              << "Microsoft Word (*.DOCX)"
                              << "2024-03-05-14-07-09_MAMAS.DOCX" << -1 << "meu laudo"
                              << "meu laudo.DOCX" << true;
        // PDF is not offered here, so "pdf_e_rtf" proposes RTF. The typed .rtf is accepted in
        // lower case, and no second extension is added.
        QTest::newRow("rtf nas configuracoes") << "pdf_e_rtf"
                                               << "Arquivo de texto RTF (*.RTF)"
                                               << "2024-03-05-14-07-09_MAMAS.RTF" << -1 << "outro.rtf"
                                               << "outro.rtf" << false;
        // Filter 0 is DOCX. The settings say RTF, so the file's format has to follow the dialog
        // and not the settings.
        QTest::newRow("filtro trocado") << "rtf"
                                        << "Arquivo de texto RTF (*.RTF)"
                                        << "2024-03-05-14-07-09_MAMAS.RTF" << 0 << "trocado"
                                        << "trocado.DOCX" << true;
    }
    void salvarComo() {
        QFETCH(QString, escolhido);
        QFETCH(QString, gravado);
        QFETCH(int, filtroEscolhido);
        QFETCH(bool, docx);
        QFETCH(QString, formatoDoArquivo);
        FormatoDeArquivoDosLaudos = formatoDoArquivo;
        RespostasDeDialogos respostas;
        DialogoDeArquivo visto;
        // Not the report folder: the dialog must open there, yet the file must go where the user
        // chose.
        const QString destino = laudos->path() + u'/';
        respondeArquivo(respostas, destino + escolhido, filtroEscolhido, &visto);
        QVERIFY(arquivos().WPASaveAs1Execute());
        QCOMPARE(visto.titulo, QStringLiteral("Escolha um local para salvar o arquivo:"));
        QCOMPARE(visto.filtros, (QStringList{"Microsoft Word (*.DOCX)", "Arquivo de texto RTF (*.RTF)"}));
        QTEST(visto.filtro, "filtroProposto");
        QTEST(QFileInfo(visto.proposto).fileName(), "nomeProposto");
        QCOMPARE(visto.pasta, PastaDefaultParaGravacaoDeLaudos);
        QCOMPARE(respostas.mensagens().last(), QStringLiteral("Arquivo gravado com sucesso."));
        QVERIFY(QFileInfo::exists(destino + gravado));
        // The fake writer must have run once, with the completed path, or not at all when RTF was
        // chosen.
        QCOMPARE(gravacoesDocx, docx ? QStringList{destino + gravado} : QStringList());
        if (!docx)
            QCOMPARE(textoDoRtf(destino + gravado), textoDoEditor());
        // The backup is named after the name the user chose, not the proposed one: "meu
        // laudo.DOCX" gives 14.07.09.meu laudo.RTF.
        const QString backup = pasta->caminho() + QStringLiteral("Backup/2024.03.05/14.07.09.") +
                               QFileInfo(gravado).completeBaseName() + QStringLiteral(".RTF");
        QCOMPARE(textoDoRtf(backup), textoDoEditor());
    }

    // An existing file is replaced only after a yes ("Não" the default).
    void salvarComoSobreArquivoExistente_data() {
        QTest::addColumn<int>("resposta");
        QTest::newRow("sim") << int(mrYes);
        QTest::newRow("nao") << int(mrNo);
    }
    void salvarComoSobreArquivoExistente() {
        QFETCH(int, resposta);
        FormatoDeArquivoDosLaudos = QStringLiteral("rtf");
        const QString arquivo = laudos->path() + QStringLiteral("/existente.RTF");
        gravaArquivo(arquivo, "anterior");
        RespostasDeDialogos respostas;
        // Queued first because the file dialog comes first; the answer to the replacement question
        // follows it.
        respondeArquivo(respostas, arquivo);
        respostas.responde(resposta);
        // The result tells the caller whether a file was written, so a refusal has to give false.
        QCOMPARE(arquivos().WPASaveAs1Execute(), resposta == mrYes);
        // Entry 0 is the file dialog and entry 1 the question. value() gives an empty text if the
        // question never came, so the check fails without a crash.
        QCOMPARE(respostas.mensagens().value(1),
                 QStringLiteral("O arquivo selecionado já existe e será substituído. Confirma?"));
        QCOMPARE(respostas.pedidos().value(1).botaoPadrao, 1); // "Não"
        if (resposta == mrYes)
            QCOMPARE(textoDoRtf(arquivo), textoDoEditor());
        else
            QCOMPARE(leArquivo(arquivo), QByteArray("anterior"));
    }

    // A document opened from disk: "Salvar" asks through the save dialog,
    // which proposes the opened file; it reopens with the same text.
    void abrirESalvar() {
        const QString original = laudos->path() + QStringLiteral("/original.rtf");
        // Written straight through the RTF writer, so no command has yet set the name of the open
        // file or made a backup.
        QVERIFY(Plataforma::gravaArquivoRtf(editor().documento(), original));
        const QString esperado = textoDoEditor();
        // Emptied so that the text compared afterwards can come just from the file.
        editor().limpa();

        RespostasDeDialogos respostas;
        DialogoDeArquivo abertura;
        respondeArquivo(respostas, original, -1, &abertura);
        arquivos().ActionAbrirExecute();
        QCOMPARE(abertura.titulo, QStringLiteral("Escolha o arquivo que deseja abrir:"));
        QCOMPARE(abertura.filtros,
                 (QStringList{"Microsoft Word (*.DOCX)", "Arquivo de texto RTF (*.RTF)",
                              "Formatos suportados (*.DOCX *.RTF)", "Todos os arquivos (*.*)"}));
        // The combined filter is third in the list but selected at the start, so both formats are
        // visible at once.
        QCOMPARE(abertura.filtro, QStringLiteral("Formatos suportados (*.DOCX *.RTF)"));
        QCOMPARE(textoDoEditor(), esperado);
        // Opening sets both variables, and they steer the next save: it has to go through the
        // dialog and propose this file.
        QVERIFY(Exigir_Salvar_Como);
        QCOMPARE(Nome_do_Arquivo_Aberto, original);
        // Loading must not count as an edit, although it replaces the whole text.
        QVERIFY(!editor().modificado());

        DialogoDeArquivo gravacao;
        respondeArquivo(respostas, laudos->path() + QStringLiteral("/copia.rtf"), -1, &gravacao);
        arquivos().ActionSalvarExecute();
        // The full path of the opened file is proposed, not the automatic name a generated report
        // would get.
        QCOMPARE(gravacao.proposto, original);
        QCOMPARE(gravacao.filtro, QStringLiteral("Arquivo de texto RTF (*.RTF)"));
        QCOMPARE(textoDoRtf(laudos->path() + QStringLiteral("/copia.rtf")), esperado);
        // After the save the copy is the open file, so the next save would propose it instead of
        // the original.
        QCOMPARE(Nome_do_Arquivo_Aberto, laudos->path() + QStringLiteral("/copia.rtf"));
    }

    // Content decides the reader, whatever the file is called.
    void abrirPorConteudo_data() {
        // All rows write to a file called arquivo.docx, so the differences between them come from
        // the content alone.
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("lido");
        QTest::newRow("rtf chamado docx") << QByteArray("{\\rtf1 Texto em RTF}") << "Texto em RTF" << true;
        QTest::newRow("docx chamado rtf") << QByteArray("PK\x03\x04zip") << "lido do DOCX" << true;
        // CR LF counts as one line end. The lone byte E9 is not valid UTF-8, so the text has to be
        // read in a single-byte code page, where it is é.
        QTest::newRow("texto simples")
            << QByteArray("Linha 1\r\nLinha 2 \xe9") << "Linha 1\nLinha 2 é" << true;
        // The length is given because the bytes include a zero, at which a plain C string would
        // end.
        QTest::newRow("binario") << QByteArray("\x01\x00\x02", 3) << QString() << false;
    }
    void abrirPorConteudo() {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, texto);
        QFETCH(bool, lido);
        // This reader reports success for whatever it gets. Binary content handed to it would
        // empty the editor, so the last row proves that such content is refused before it gets
        // here.
        janela->contexto().operacoes.leDocx = [](Plataforma::Documento &d, const QByteArray &bytes,
                                                 QString *) {
            d.limpa();
            QTextCursor(d.corpo()).insertText(bytes.startsWith("PK") ? QStringLiteral("lido do DOCX")
                                                                     : QString());
            return true;
        };
        const QString arquivo = laudos->path() + QStringLiteral("/arquivo.docx");
        gravaArquivo(arquivo, conteudo);
        const QString antes = textoDoEditor();
        // Cleared so that the value found later is the work of this opening.
        Exigir_Salvar_Como = false;
        RespostasDeDialogos respostas;
        respondeArquivo(respostas, arquivo);
        arquivos().ActionAbrirExecute();
        // A refused file leaves both the text and the flag as they were; nothing may be lost
        // before the content is accepted.
        QCOMPARE(textoDoEditor(), lido ? texto : antes);
        QCOMPARE(Exigir_Salvar_Como, lido);
        if (!lido)
            QCOMPARE(respostas.pedidos().last().tipo, TipoDeDialogo::Erro);
    }

    // The second menu bar's open starts in the report folder with RTF first.
    void abrirDaSegundaBarra() {
        RespostasDeDialogos respostas;
        DialogoDeArquivo visto;
        // Cancels, but the dialog's filters and folder are recorded first.
        respondeArquivo(respostas, QString(), -1, &visto);
        arquivos().action_Arquivo_AbrirBeforeExecute();
        QCOMPARE(visto.filtros, (QStringList{"Arquivo de texto RTF (*.RTF)", "Todos os formatos (*.*)"}));
        QCOMPARE(visto.pasta, PastaDefaultParaGravacaoDeLaudos);
        QVERIFY(!Exigir_Salvar_Como); // cancelled: nothing changed
    }

    // Every file dialog of the editor starts in the report folder the
    // settings name; without one, in the folder of the last file chosen.
    void pastaInicialDosDialogos_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<bool>("pastaPadrao");
        // Each command runs with and without a report folder in the settings.
        for (const char *comando :
             {"Abrir", "Abrir da segunda barra", "Salvar como", "Salvar como após Novo", "Exportar PDF"}) {
            QTest::addRow("%s, pasta de laudos", comando) << QString(comando) << true;
            QTest::addRow("%s, sem pasta de laudos", comando) << QString(comando) << false;
        }
    }
    void pastaInicialDosDialogos() {
        QFETCH(QString, comando);
        QFETCH(bool, pastaPadrao);
        // A file chosen somewhere else first.
        const QString outra = laudos->path() + QStringLiteral("/Outra");
        // Choosing a file here makes this the last folder used, a folder that differs from the
        // report folder.
        QVERIFY(QDir().mkpath(outra));
        gravaArquivo(outra + QStringLiteral("/antigo.RTF"), "{\\rtf1 antigo}");
        {
            RespostasDeDialogos respostas;
            respondeArquivo(respostas, outra + QStringLiteral("/antigo.RTF"));
            arquivos().ActionAbrirExecute();
        }
        // Opening the file above left an opened document in the editor; this puts a generated
        // report back, as in the other tests.
        entregaLaudo();
        // Cleared after the opening above, so that the last folder used is what remains to decide.
        if (!pastaPadrao)
            PastaDefaultParaGravacaoDeLaudos.clear();
        RespostasDeDialogos respostas;
        // "Novo" first asks whether to save the text, so this answer has to be queued ahead of the
        // file dialog's.
        if (comando == u"Salvar como após Novo")
            respostas.responde(mrNo);
        DialogoDeArquivo visto;
        respondeArquivo(respostas, QString(), -1, &visto);
        if (comando == u"Abrir")
            arquivos().ActionAbrirExecute();
        else if (comando == u"Abrir da segunda barra")
            arquivos().action_Arquivo_AbrirBeforeExecute();
        else if (comando == u"Salvar como")
            arquivos().WPASaveAs1Execute();
        else if (comando == u"Exportar PDF")
            arquivos().ExportarPDFExecute();
        else {
            // The remaining case, "Salvar como após Novo": the new document has no file of its
            // own, so the dialog has no path from which to take a folder.
            arquivos().ActionNovoExecute();
            arquivos().WPASaveAs1Execute();
        }
        // The settings win over the last folder used, even though a file was just opened there.
        QCOMPARE(visto.pasta, pastaPadrao ? PastaDefaultParaGravacaoDeLaudos : outra);
    }

    // "Novo": after "Não" the editor is empty with the default style and
    // page; a save that was asked for and did not happen keeps the text.
    void novo() {
        // One bad and one valid setting: the new page must take the default for the width and
        // still keep the margin chosen here.
        Largura_de_Pagina_Padrao = QStringLiteral("abc");
        Margem_Esquerda_Padrao = QStringLiteral("2,0");
        RespostasDeDialogos cancelado;
        // Yes to saving, then the file dialog is cancelled: the save did not happen, so "Novo"
        // must not clear the text.
        cancelado.responde(mrYes);
        respondeArquivo(cancelado, QString());
        const QString antes = textoDoEditor();
        arquivos().ActionNovoExecute();
        QCOMPARE(textoDoEditor(), antes);

        // New answers, so that the single question expected below is not mixed with the messages
        // of the cancelled attempt.
        RespostasDeDialogos respostas;
        respostas.responde(mrNo);
        arquivos().ActionNovoExecute();
        QCOMPARE(respostas.mensagens(), QStringList{QStringLiteral("Salvar o texto atual?")});
        // Enter saves first: the text is never thrown away by a key press.
        QCOMPARE(respostas.pedidos().first().botaoPadrao, int(BotaoPadrao::Sim));
        QVERIFY(editor().documento().corpoVazio());
        QVERIFY(!editor().documento().temCabecalho());
        // A new document has no name yet, so the flag makes the next save ask for one.
        QVERIFY(Exigir_Salvar_Como);
        QVERIFY(Nome_do_Arquivo_Aberto.isEmpty());
        QCOMPARE(editor().documento().corpo()->defaultFont().family(), QStringLiteral("Calibri"));
        QCOMPARE(editor().documento().corpo()->defaultFont().pointSize(), 11);
        QCOMPARE(editor().documento().pagina.larguraDoPapel, 11906); // "abc" went back to "21"
        // The default replaces the bad text in the setting too, not just in this document's page.
        QCOMPARE(Largura_de_Pagina_Padrao, QStringLiteral("21"));
        // "2,0" cm is 1133.9 twips, rounded to 1134.
        QCOMPARE(editor().documento().pagina.margemEsquerda, 1134);
        QVERIFY(!editor().modificado());
    }

    // "Exportar PDF" proposes the automatic name even for an opened document
    // and makes no backup.
    void exportarPdf() {
        // Imitates an opened document. The path need not exist, because just its name could
        // influence the proposal.
        Exigir_Salvar_Como = true;
        Nome_do_Arquivo_Aberto = QStringLiteral("/x/aberto.docx");
        RespostasDeDialogos respostas;
        DialogoDeArquivo visto;
        respondeArquivo(respostas, laudos->path() + QStringLiteral("/saida"), -1, &visto);
        arquivos().ExportarPDFExecute();
        QCOMPARE(visto.filtros, QStringList{QStringLiteral("Arquivo PDF (*.PDF)")});
        QCOMPARE(QFileInfo(visto.proposto).fileName(), QStringLiteral("2024-03-05-14-07-09_MAMAS.PDF"));
        // Exactly one PDF is written, with .PDF added to the name typed without extension.
        QCOMPARE(gravacoesPdf, QStringList{laudos->path() + QStringLiteral("/saida.PDF")});
        QCOMPARE(respostas.mensagens().last(), QStringLiteral("Arquivo PDF criado com sucesso."));
        QVERIFY(!QFileInfo::exists(pasta->caminho() + QStringLiteral("Backup")));
    }

    // Printing: the component's own window in the alternative mode; else the
    // print dialog over the document's pages, printing all or a range.
    void imprimir_data() {
        // In the last column {0, 0} is what the print operation gets for all pages, and an empty
        // list means that it was not called.
        QTest::addColumn<QString>("alternativo");
        QTest::addColumn<bool>("intervalo");
        QTest::addColumn<QList<int>>("impresso");
        QTest::newRow("todas") << "false" << false << QList<int>{0, 0};
        QTest::newRow("intervalo") << "false" << true << QList<int>{2, 3};
        QTest::newRow("modo alternativo") << "true" << false << QList<int>();
    }
    void imprimir() {
        QFETCH(bool, intervalo);
        QFETCH(QString, alternativo);
        Imprimir_com_modo_alternativo = alternativo;
        QList<int> impresso;
        bool janelaPropria = false;
        OperacoesDoDocumento &operacoes = janela->contexto().operacoes;
        // Four pages whatever the text holds, so the limits of the dialog can be checked without
        // laying out the document.
        operacoes.contaPaginas = [](const Plataforma::Documento &) {
            return 4;
        };
        // These handlers refer to local variables, so they are good for this test alone; cleanup
        // destroys the window that holds them before another row starts.
        operacoes.imprime = [&](const Plataforma::Documento &, QPrinter &, int primeira, int ultima,
                                QString *) {
            impresso = {primeira, ultima};
            return true;
        };
        operacoes.janelaDeImpressao = [&](const Plataforma::Documento &, QWidget *) {
            janelaPropria = true;
        };
        RespostasDeDialogos respostas;
        int minimo = 0, maximo = 0;
        respostas.responde([&](const PedidoDeDialogo &pedido) {
            auto *dialogo = qobject_cast<QPrintDialog *>(pedido.formulario);
            if (!dialogo)
                return RespostaDeDialogo{mrCancel, {}};
            // The dialog's limits are kept to show that the page count reached it.
            minimo = dialogo->minPage();
            maximo = dialogo->maxPage();
            if (intervalo) {
                // Sets the range on the dialog's printer, where the command looks for the user's
                // choice. Without it the printer keeps printing all pages.
                dialogo->printer()->setPrintRange(QPrinter::PageRange);
                dialogo->printer()->setFromTo(2, 3);
            }
            return RespostaDeDialogo{int(QDialog::Accepted), {}};
        });
        arquivos().WPAPrintExecute();
        QTEST(impresso, "impresso");
        QCOMPARE(janelaPropria, Imprimir_com_modo_alternativo == u"true");
        // In the alternative mode the print dialog never opens, so its limits stay at zero and are
        // not compared.
        if (!janelaPropria)
            QCOMPARE((QList<int>{minimo, maximo}), (QList<int>{1, 4}));
    }

    // The page dialog's values become the page settings; written to the
    // settings file only after a yes.
    void configurarPagina_data() {
        QTest::addColumn<int>("resposta");
        QTest::newRow("nao") << int(mrNo);
        QTest::newRow("sim") << int(mrYes);
    }
    void configurarPagina() {
        QFETCH(int, resposta);
        // Changes two values and leaves the rest: 1134 twips are 2,00 cm, and 15840 twips are 11
        // inches, 27,94 cm.
        janela->contexto().operacoes.configuraPagina = [](Plataforma::ConfiguracaoDePagina &pagina,
                                                          QWidget *) {
            pagina.margemEsquerda = 1134;
            pagina.alturaDoPapel = 15840;
            return true;
        };
        // Moves to the first tab, so that a later return to the editor's tab can be noticed.
        janela->PageControl2->setCurrentIndex(0);
        RespostasDeDialogos respostas;
        respostas.responde(resposta);
        arquivos().WPAPageSetupExecute();
        QCOMPARE(respostas.mensagens(), QStringList{QStringLiteral("Gravar as alterações efetuadas?")});
        // The settings in memory change in both rows; the answer decides just about the file.
        QCOMPARE(Margem_Esquerda_Padrao, QStringLiteral("2,00"));
        QCOMPARE(Altura_de_Pagina_Padrao, QStringLiteral("27,94"));
        // This margin was not touched, yet it goes from "3,0" to "3,00": the whole page is written
        // back to the settings with two decimals.
        QCOMPARE(Margem_Direita_Padrao, QStringLiteral("3,00"));
        QCOMPARE(editor().documento().pagina.margemEsquerda, 1134);
        Plataforma::ArquivoIni ini(pasta->arquivo(QLatin1String(Nomes::ConfiguracoesPrincipais)));
        // The default "ausente" tells a key that was never written from one with a value.
        QCOMPARE(ini.ReadString(QStringLiteral("ConfiguracoesEditorDeLaudos"),
                                QStringLiteral("Margem_Esquerda_Padrao"), QStringLiteral("ausente")),
                 resposta == mrYes ? QStringLiteral("2,00") : QStringLiteral("ausente"));
        // A yes also brings the editor's tab to the front; after a no the first tab stays.
        QCOMPARE(janela->PageControl2->currentWidget() == janela->aba, resposta == mrYes);
    }

    void comandosDeEdicao() {
        editor().limpa();
        QTest::keyClicks(editor().corpo(), QStringLiteral("abc"));
        arquivos().ActionInserirLinhaHorizontalExecute();
        QTextBlock regua = editor().documento().corpo()->begin().next();
        QVERIFY(Plataforma::ehLinhaHorizontal(regua.blockFormat()));
        // The cursor has to land in the paragraph after the rule, so that typing continues below
        // it.
        QCOMPARE(editor().corpo()->textCursor().block(), regua.next());
        editor().documento().corpo()->undo();
        // Inserting the rule adds several blocks, but one undo has to take them all back, leaving
        // the paragraph with "abc".
        QCOMPARE(editor().documento().corpo()->blockCount(), 1); // one step

        // Pressed with nothing selected, it switches bold for what is typed next; pressing it
        // again switches it off. The text is now "abcNn".
        arquivos().ActionCustomWPNegritoExecute();
        QTest::keyClicks(editor().corpo(), QStringLiteral("N"));
        arquivos().ActionCustomWPNegritoExecute();
        QTest::keyClicks(editor().corpo(), QStringLiteral("n"));
        QTextCursor c(editor().documento().corpo());
        // A cursor's character format is that of the character before it, so position 4 describes
        // "N" and position 5 describes "n".
        c.setPosition(4);
        QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
        c.setPosition(5);
        QCOMPARE(c.charFormat().fontWeight() >= QFont::DemiBold, false);

        QTextCursor meio = editor().corpo()->textCursor();
        // Between "b" and "c": the page break splits the paragraph, and "cNn" moves to the next
        // page.
        meio.setPosition(2);
        editor().corpo()->setTextCursor(meio);
        arquivos().WPAMovePagebreak1AfterExecute();
        const QTextBlock segundo = editor().documento().corpo()->begin().next();
        // The break is a property of the paragraph after it, not a character in the text.
        QVERIFY(Plataforma::temQuebraDePaginaAntes(segundo.blockFormat()));
        QCOMPARE(segundo.text(), QStringLiteral("cNn"));

        // The editor's "Inserir" menu names its commands in Portuguese.
        QStringList inserir;
        for (const QMenu *menu : janela->aba->findChildren<QMenu *>())
            if (menu->title() == u"&Inserir")
                for (const QAction *acao : menu->actions())
                    inserir << acao->text();
        // Just the first two entries are compared, so commands added after them do not disturb the
        // test.
        QCOMPARE(inserir.mid(0, 2), (QStringList{"Inserir Linha Horizontal", "Quebra de página"}));
    }

    // With the document component's own writers: saved files reopen with
    // the same text (RTF and DOCX, told apart by content) and the PDF holds
    // it.
    void gravacoesReais_data() {
        QTest::addColumn<QString>("formatoDoArquivo");
        QTest::newRow("pdf_e_docx") << "pdf_e_docx";
        QTest::newRow("pdf_e_rtf") << "pdf_e_rtf";
        QTest::newRow("docx") << "docx";
    }
    void gravacoesReais() {
        QFETCH(QString, formatoDoArquivo);
        // The PDF can be checked just through this program, so without it the rows are skipped
        // instead of failing.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        // Replaces the whole set of operations, so the fakes from init are gone for this row.
        janela->contexto().operacoes = Operacoes_do_Documento();
        FormatoDeArquivoDosLaudos = formatoDoArquivo;
        OrganizacaoDePastas = QStringLiteral("0");
        const QString esperado = textoDoEditor();
        RespostasDeDialogos respostas;
        arquivos().ActionSalvarExecute();
        QCOMPARE(respostas.mensagens().value(0),
                 QStringLiteral("Laudo salvo com sucesso na pasta ") + PastaDefaultParaGravacaoDeLaudos);
        // The list of files comes from the routine tested on its own elsewhere, given the name
        // that the fixed clock leads to.
        for (const ArquivoDeLaudo &arquivo :
             Arquivos_do_Laudo(PastaDefaultParaGravacaoDeLaudos, QStringLiteral("2024-03-05-14-07-09_MAMAS"),
                               formatoDoArquivo)) {
            QVERIFY2(QFileInfo::exists(arquivo.caminho), qPrintable(arquivo.caminho));
            if (arquivo.formato == FormatoDeLaudo::PDF) {
                const QString pdf = textoDoPdf(arquivo.caminho);
                QVERIFY2(pdf.contains(QStringLiteral("ULTRASSONOGRAFIA DAS MAMAS")), qPrintable(pdf));
                QVERIFY(pdf.contains(QStringLiteral("Pele e tecido subcutâneo de aspecto habitual.")));
                // Hidden text belongs to the document but must not appear on paper.
                QVERIFY(!pdf.contains(QStringLiteral("#tag")));
                continue;
            }
            // Opened by content, whatever the name says.
            const QString copia = laudos->path() + QStringLiteral("/copia.bin");
            // QFile::copy does not overwrite, so a copy from an earlier turn has to go first. If
            // there is none, the failed removal does no harm.
            QFile::remove(copia);
            QVERIFY(QFile::copy(arquivo.caminho, copia));
            // Emptied so that the comparison cannot succeed with the text that was there before
            // the opening.
            editor().limpa();
            RespostasDeDialogos abertura;
            respondeArquivo(abertura, copia);
            arquivos().ActionAbrirExecute();
            QCOMPARE(textoDoEditor(), esperado);
            // Plain text alone would not reveal a lost tag, so the hidden texts are compared
            // separately in each format that can be reopened.
            QCOMPARE(ocultos(editor().documento().corpo()), QStringList{QStringLiteral("#tag")});
        }
    }

    // The page dialog of the document component, through the dialog helpers.
    void dialogoDePaginaReal() {
        janela->contexto().operacoes = Operacoes_do_Documento();
        RespostasDeDialogos respostas;
        respostas.responde([](const PedidoDeDialogo &pedido) {
            auto *dialogo = qobject_cast<Plataforma::DialogoDeConfiguracaoDePagina *>(pedido.formulario);
            if (!dialogo)
                return RespostaDeDialogo{mrCancel, {}};
            // Starts from the page the dialog shows and changes one margin, so the other values go
            // back as they came.
            Plataforma::ConfiguracaoDePagina pagina = dialogo->pagina();
            pagina.margemSuperior = 1134; // 2 cm
            dialogo->definePagina(pagina);
            return RespostaDeDialogo{int(QDialog::Accepted), {}};
        });
        // The second dialog is the question about writing to the settings file. The no must not
        // undo the change to the setting and the document.
        respostas.responde(mrNo);
        arquivos().WPAPageSetupExecute();
        QCOMPARE(Margem_Superior_Padrao, QStringLiteral("2,00"));
        QCOMPARE(editor().documento().pagina.margemSuperior, 1134);
    }

    // Printing a page range to a PDF printer; the alternative mode opens the
    // print preview.
    void impressaoReal() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        janela->contexto().operacoes = Operacoes_do_Documento();
        // The delivered report fits on one page, so a break and a sentence are added at its end to
        // give a range something to choose from.
        QTextCursor fim(editor().documento().corpo());
        fim.movePosition(QTextCursor::End);
        Plataforma::insereQuebraDePagina(fim);
        fim.insertText(QStringLiteral("Segunda página do laudo."));
        const QString saida = laudos->path() + QStringLiteral("/impresso.pdf");
        int maximo = 0;
        RespostasDeDialogos respostas;
        respostas.responde([&](const PedidoDeDialogo &pedido) {
            auto *dialogo = qobject_cast<QPrintDialog *>(pedido.formulario);
            if (!dialogo)
                return RespostaDeDialogo{mrCancel, {}};
            // Unlike the test with fakes, this limit comes from really laying out the document.
            maximo = dialogo->maxPage();
            // Sends the print to a file instead of a device, so the test needs no printer and can
            // read the result.
            dialogo->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialogo->printer()->setOutputFileName(saida);
            dialogo->printer()->setPrintRange(QPrinter::PageRange);
            dialogo->printer()->setFromTo(2, 2);
            return RespostaDeDialogo{int(QDialog::Accepted), {}};
        });
        arquivos().WPAPrintExecute();
        QCOMPARE(maximo, 2);
        const QString impresso = textoDoPdf(saida);
        QVERIFY2(impresso.contains(QStringLiteral("Segunda página do laudo.")), qPrintable(impresso));
        // The first page's title must be missing, which shows that the range was respected and not
        // just that page 2 was included.
        QVERIFY(!impresso.contains(QStringLiteral("ULTRASSONOGRAFIA")));

        Imprimir_com_modo_alternativo = QStringLiteral("true");
        QString janelaMostrada;
        RespostasDeDialogos previa;
        previa.responde([&](const PedidoDeDialogo &pedido) {
            // The title is noted just for the preview window, so another dialog would leave it
            // empty and fail the comparison.
            if (qobject_cast<Plataforma::VisualizacaoDeImpressao *>(pedido.formulario))
                janelaMostrada = pedido.titulo;
            return RespostaDeDialogo{mrCancel, {}};
        });
        arquivos().WPAPrintExecute();
        QCOMPARE(janelaMostrada, QStringLiteral("Visualizar impressão"));
        Imprimir_com_modo_alternativo = QStringLiteral("false");
    }

    // Spelling: wrong words underlined while typing, the check dialog and
    // the settings dialog that switches the underlining off.
    void ortografia() {
        janela->contexto().operacoes = Operacoes_do_Documento();
        OperacoesDoDocumento &operacoes = janela->contexto().operacoes;
        // Has to follow the assignment of the operations, because the spelling checker it prepares
        // is reached through them.
        arquivos().Inicializa_a_nova_correcao_ortografica_Addict4();
        // Loading depends on a dictionary installed on the machine, so its absence skips the test.
        if (!operacoes.verificador()->carrega())
            QSKIP("no pt-BR dictionary");
        // Each system user has a word list of their own in the configuration folder, named after
        // the user.
        QCOMPARE(operacoes.verificador()->arquivoDoUsuario(),
                 pasta->caminho() + GetUserFromWindows() + QStringLiteral(".adu"));
        editor().limpa();
        // One misspelt word, one correct and one with a hyphenated pronoun that must pass as
        // correct. The final space ends the last word, so it is no longer being typed.
        QTest::keyClicks(editor().corpo(), QStringLiteral("ultrasonografya ultrassonografia observa-se "));
        // Lets pending events run, so that the underlining is up to date before it is read.
        QCoreApplication::processEvents();
        // The underlines are formats of the paragraph's layout and not of its text, so they are
        // never saved with the document and have to be read from the layout.
        auto sublinhadas = [this] {
            QStringList palavras;
            const QTextBlock bloco = editor().documento().corpo()->begin();
            for (const QTextLayout::FormatRange &f : bloco.layout()->formats())
                if (f.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                    palavras << bloco.text().mid(f.start, f.length);
            return palavras;
        };
        QCOMPARE(sublinhadas(), QStringList{QStringLiteral("ultrasonografya")});

        RespostasDeDialogos respostas;
        QString palavra;
        respostas.responde([&palavra](const PedidoDeDialogo &pedido) {
            if (auto *dialogo = qobject_cast<Plataforma::DialogoDeOrtografia *>(pedido.formulario))
                palavra = dialogo->palavraAtual();
            // Cancelled after noting the word, so the text keeps its error for the settings check
            // below.
            return RespostaDeDialogo{mrCancel, {}};
        });
        arquivos().ActionVerificarOrtografiaComAddict4Execute();
        QCOMPARE(palavra, QStringLiteral("ultrasonografya"));

        respostas.responde([](const PedidoDeDialogo &pedido) {
            if (auto *dialogo =
                    qobject_cast<Plataforma::DialogoDeConfiguracoesDeOrtografia *>(pedido.formulario))
                dialogo->findChild<QCheckBox *>(QStringLiteral("aoDigitar"))->setChecked(false);
            // The dialog is accepted, as a change of the box alone would not count as the user's
            // confirmation.
            return RespostaDeDialogo{int(QDialog::Accepted), {}};
        });
        arquivos().ActionConfiguracoesDeOrtografiaAddict4Execute();
        QCoreApplication::processEvents();
        // The misspelt word is still in the text, so the missing underline comes from the setting
        // and not from a correction.
        QVERIFY(sublinhadas().isEmpty());
    }

    void palpiteDoIdentificador_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("palpite");
        // The guess ends with the line and is trimmed on both sides; the next line, "Idade", is
        // not part of it.
        QTest::newRow("nome da paciente") << "Nome da paciente:  Ana Lima \nIdade: 40"
                                          << "Ana Lima";
        // The order of the labels decides, not their order in the text: "Nome" is looked for
        // before "Paciente", although it comes later.
        QTest::newRow("ordem dos rotulos") << "Paciente: X\nNome: Y"
                                           << "Y";
        QTest::newRow("rotulo mais longo primeiro") << "Nome do(a) paciente: Bia"
                                                    << "Bia";
        // Labels are matched with case, so "nome" finds nothing and the guess is empty.
        QTest::newRow("caixa conta") << "nome: z"
                                     << "";
        // The end of "Sobrenome" is no label of its own, so the surname is passed over and the
        // next label is used.
        QTest::newRow("palavra inteira") << "Sobrenome: Souza\nPaciente: Ana"
                                         << "Ana";
        // Fifty letters are cut to forty, which keeps a line of running text from becoming the
        // whole identifier.
        QTest::newRow("corte em 40") << "Nome: " + QString(50, u'a') << QString(40, u'a');
        QTest::newRow("nenhum") << "Sem rotulo"
                                << "";
    }
    void palpiteDoIdentificador() {
        QFETCH(QString, texto);
        Plataforma::Documento documento;
        // The line breaks in the text become separate paragraphs here, as in a report read from a
        // file.
        QTextCursor(documento.corpo()).insertText(texto);
        QTEST(TentaDescobrirIdentificadorDoPaciente(documento), "palpite");
    }
};

// Windows and dialogs need a full application object, so this program needs a display or an
// off-screen platform.
QTEST_MAIN(TstArquivosDoEditor)
#include "tst_arquivosdoeditor.moc"
