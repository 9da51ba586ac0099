/*
 * Drives the settings form through its widgets, found by object name, and checks what a user's
 * clicks leave in the INI file, MEDICOS.DAT, SOLVAN.PRE and the global settings. The tests share
 * those globals and a temporary settings folder, both renewed before each test row. A test first
 * puts files, globals and scripted dialog answers in place, then builds and opens the form, since
 * the form takes its starting state from them. After the clicks it reads the results back from
 * disk, from the globals and from the form itself. Several tests also check that nothing reaches
 * disk or the globals before the save succeeds.
 */
#include "Configuracoes/ui/FormConfigNovoEditor.h"
#include "Norv_RotinasGerais/PastaDoPrograma.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"
#include "Plataforma/Documento/VerificadorOrtografico.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/HospedeiroDoEditor.h"
#include "Principal/ListaDeMedicos.h"
#include "Principal/PaginaPadrao.h"
#include "Principal/ui/ContextoDoEditor.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"
#include "comum/AbridorDeTeste.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// The two INI sections the form's save writes to: the report editor's keys go to the first, the
// signature and selected physician to the second.
const QString Editor = QStringLiteral("ConfiguracoesEditorDeLaudos");
const QString Gerais = QStringLiteral("ConfiguracoesGerais");

// QVERIFY works by returning from the enclosing void function, so a failure here is recorded as
// the test's failure but leaves just this helper; the caller's next line still runs.
void abre(TFormConfigNovoEditor &f) {
    QVERIFY(abreComCaptura(f));
}

// The click is synchronous: the slots, and the scripted dialogs they raise, have run by the time
// this returns. Qt ignores click() on a disabled button, so a test must first switch on whatever
// enables the control it wants. On a check box a click toggles, so the result depends on the state
// before it.
void clica(const TFormConfigNovoEditor &f, const char *nome) {
    f.controle<QAbstractButton>(QLatin1String(nome))->click();
}

// Opens the INI file anew on each call, so the value comes from what was saved and not from the
// globals. The "<ausente>" default keeps a missing key apart from one saved empty, which the
// cancelled folder choice in pastaDosLaudos relies on.
QString lido(const PastaDeConfiguracoesTemporaria &pasta, const QString &secao, const QString &chave) {
    Plataforma::ArquivoIni ini(pasta.arquivo(QStringLiteral("Solvan_ZA.ini")));
    return ini.ReadString(secao, chave, QStringLiteral("<ausente>"));
}

// The text of a part of a document, paragraphs joined by "|".
QString texto(const QTextDocument *parte) {
    // Empty paragraphs are kept, so the separators show the document's structure: one line of text
    // followed by two empty paragraphs gives "text||", while an empty document, which still has
    // one block, gives an empty string.
    QStringList linhas;
    for (QTextBlock b = parte->begin(); b.isValid(); b = b.next())
        linhas.append(b.text());
    return linhas.join(u'|');
}

} // namespace

// QtTest runs the private slots one after another, and one with a "_data" partner once per row.
// The rows stay independent through init(): a test that changes a global need not put it back.
class TstFormConfigNovoEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;

private slots:
    // Runs before each row, not once per function. The folder must exist before the settings are
    // read, so that the read finds no INI file in it and brings the globals back to their
    // defaults; tests count on this when they expect "3,0" for the right margin or "rtf" for the
    // format without setting them.
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Arquivo_INI();
    }
    // Runs after failed rows too, so the folder of one row is gone before init() makes the next.
    void cleanup() { pasta.reset(); }

    // The save writes the editor keys in their order, then the signature
    // keys, MEDICOS.DAT from the list and the selected physician's index.
    void gravaChavesListaEIndice_data() {
        QTest::addColumn<int>("selecionado");
        QTest::addColumn<QString>("indice");
        QTest::newRow("segundo") << 1 << "1";
        // Row -1 is how QListWidget says that no row is current; the form is expected to save it
        // as the text "-1" and not to leave the key out.
        QTest::newRow("nenhum") << -1 << "-1";
    }
    void gravaChavesListaEIndice() {
        QFETCH(int, selecionado);
        QFETCH(QString, indice);
        // Written before the form is built, because the form fills its list from this file. The
        // same bytes are expected back after the save, which pins the CRLF line ends as well as
        // the order of the names.
        gravaArquivo(pasta->arquivo(QStringLiteral("MEDICOS.DAT")),
                     "Dr. A, CRM 1\r\nDr. B, CRM 2\r\nDr. C, CRM 3\r\n");
        RespostasDeDialogos respostas;
        // Answers the question the save button asks before anything is written.
        respostas.responde(mrYes);
        TFormConfigNovoEditor f;
        abre(f);
        auto *lista = f.findChild<QListWidget *>(QStringLiteral("lbMedicos"));
        QCOMPARE(lista->count(), 3);
        QVERIFY(!lista->isEnabled()); // until "incluir assinatura"
        clica(f, "rbAssinaturaIncluir");
        QVERIFY(lista->isEnabled());
        clica(f, "rbFormato_Titulo_Data");
        clica(f, "rbIdentificadorNao");
        clica(f, "rbOrganizarPastasPorAnoMesEDia");
        clica(f, "rbSalvarEmDOCXePDF");
        // The box starts unchecked under the default settings, so this single click checks it and
        // "true" is expected in the file.
        clica(f, "chbInserirCabecalhosNosLaudos");
        f.controle<QLineEdit>(QStringLiteral("edtFraseAssinatura"))->setText(QStringLiteral("Assina:"));
        lista->setCurrentRow(selecionado);
        clica(f, "btnGravarConfiguracoes");
        QCOMPARE(f.result(), int(QDialog::Accepted));

        Plataforma::ArquivoIni ini(pasta->arquivo(QStringLiteral("Solvan_ZA.ini")));
        // Comparing the whole key list checks three things at once: that no key is missing, that
        // none is extra and that they come in this order. Keys whose controls the test did not
        // touch, such as ExibirPreviaDeImpressao, must be written as well.
        QCOMPARE(ini.ReadSection(Editor),
                 QStringList(
                     {"InserirCabecalhosNosLaudos", "FormatoNomeDoArquivoDeLaudo", "SolicitarIdentificador",
                      "ExibirPreviaDeImpressao", "OrganizacaoDePastas", "PastaDefaultParaGravacaoDeLaudos",
                      "Margem_Esquerda_Padrao", "Margem_Direita_Padrao", "Margem_Inferior_Padrao",
                      "Margem_Superior_Padrao", "Largura_de_Pagina_Padrao", "Altura_de_Pagina_Padrao",
                      "Margem_de_Cabecalho_Padrao", "Margem_de_Rodape_Padrao", "FormatoDeArquivoDosLaudos"}));
        QCOMPARE(ini.ReadSection(Gerais),
                 QStringList({"AssinaturaIncluir", "MedicoSelecionadoIndex", "FraseAssinatura"}));
        QCOMPARE(lido(*pasta, Editor, QStringLiteral("InserirCabecalhosNosLaudos")), QStringLiteral("true"));
        QCOMPARE(lido(*pasta, Editor, QStringLiteral("FormatoNomeDoArquivoDeLaudo")),
                 QStringLiteral("titulo_data"));
        QCOMPARE(lido(*pasta, Editor, QStringLiteral("SolicitarIdentificador")), QStringLiteral("nao"));
        QCOMPARE(lido(*pasta, Editor, QStringLiteral("ExibirPreviaDeImpressao")), QStringLiteral("true"));
        QCOMPARE(lido(*pasta, Editor, QStringLiteral("OrganizacaoDePastas")), QStringLiteral("2"));
        QCOMPARE(lido(*pasta, Editor, QStringLiteral("FormatoDeArquivoDosLaudos")),
                 QStringLiteral("pdf_e_docx"));
        QCOMPARE(lido(*pasta, Gerais, QStringLiteral("AssinaturaIncluir")), QStringLiteral("true"));
        QCOMPARE(lido(*pasta, Gerais, QStringLiteral("MedicoSelecionadoIndex")), indice);
        QCOMPARE(lido(*pasta, Gerais, QStringLiteral("FraseAssinatura")), QStringLiteral("Assina:"));
        QCOMPARE(leArquivo(pasta->arquivo(QStringLiteral("MEDICOS.DAT"))),
                 QByteArray("Dr. A, CRM 1\r\nDr. B, CRM 2\r\nDr. C, CRM 3\r\n"));
        // The save must update the running program's global along with the file, so the new choice
        // holds without reading the INI again.
        QCOMPARE(MedicoSelecionadoIndex, indice);
        QVERIFY(QFile::exists(pasta->arquivo(QStringLiteral("SOLVAN.PRE"))));
    }

    // The physicians' buttons: insert, replace the selected line, delete it
    // (the first line then selected); one line alone is selected at once.
    void editaAListaDeMedicos() {
        gravaArquivo(pasta->arquivo(QStringLiteral("MEDICOS.DAT")), "Dr. Unico\r\n");
        // No physician is selected in the settings, yet row 0 is expected to be current once the
        // form opens, because the list has a single line.
        MedicoSelecionadoIndex = QStringLiteral("-1");
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        TFormConfigNovoEditor f;
        abre(f);
        auto *lista = f.findChild<QListWidget *>(QStringLiteral("lbMedicos"));
        auto *edicao = f.controle<QLineEdit>(QStringLiteral("edtMedicoSelecionado"));
        QCOMPARE(lista->currentRow(), 0);
        QCOMPARE(edicao->text(), QStringLiteral("Dr. Unico"));
        // The list stays disabled until the signature is included, so this comes before the list
        // is edited.
        clica(f, "rbAssinaturaIncluir");
        clica(f, "btnAssinaturaExcluir");
        QCOMPARE(lista->count(), 0);
        QCOMPARE(edicao->text(), QStringLiteral("Dr. Unico")); // the last one deleted leaves the edit
        edicao->setText(QStringLiteral("Dra. Nova"));
        clica(f, "btnAssinaturaInserir");
        QCOMPARE(lista->currentRow(), 0);
        edicao->setText(QStringLiteral("Dr. Outro"));
        clica(f, "btnAssinaturaInserir");
        // The row is chosen before the new text is typed: selecting a line shows it in the edit,
        // so the other order could replace the text meant for the change. The list then goes from
        // "Dra. Nova", "Dr. Outro" to "Dra. Nova", "Dr. Outro, CRM 9", with index 1 saved.
        lista->setCurrentRow(1);
        edicao->setText(QStringLiteral("Dr. Outro, CRM 9"));
        clica(f, "btnAssinaturaGravar");
        clica(f, "btnGravarConfiguracoes");
        QCOMPARE(Le_Lista_de_Medicos(), QStringList({"Dra. Nova", "Dr. Outro, CRM 9"}));
        QCOMPARE(lido(*pasta, Gerais, QStringLiteral("MedicoSelecionadoIndex")), QStringLiteral("1"));
    }

    // The page dialog's values stay in the form (two decimals) until the
    // save; a declined save changes nothing; the reset puts the factory
    // texts.
    void paginaFicaNoFormularioAteGravar() {
        HospedeiroDoEditor hospedeiro;
        // Stands in for the page dialog: it fills in the page as a user would, and returning true
        // means the choice was accepted. The page is held in twips, 1440 to the inch, so 2.0 cm is
        // about 1134 twips; the form turns that back into centimetres as "2,00".
        hospedeiro.contexto().operacoes.configuraPagina = [](Plataforma::ConfiguracaoDePagina &p, QWidget *) {
            p.larguraDoPapel = Centimetros_em_Twips(21.0);
            p.alturaDoPapel = Centimetros_em_Twips(29.7);
            p.margemEsquerda = Centimetros_em_Twips(3.0);
            p.margemDireita = Centimetros_em_Twips(2.0);
            p.margemSuperior = Centimetros_em_Twips(1.5);
            p.margemInferior = Centimetros_em_Twips(2.5);
            p.distanciaDoCabecalho = Centimetros_em_Twips(1.25);
            p.distanciaDoRodape = Centimetros_em_Twips(1.0);
            return true;
        };
        {
            // The first pass has its own scope so that its form and its scripted refusal are gone
            // before the second pass sets up its answers.
            RespostasDeDialogos respostas;
            respostas.responde(mrNo);
            TFormConfigNovoEditor f(&hospedeiro.contexto());
            abre(f);
            clica(f, "btConfiguracaoDePaginaPadrao");
            // The order is left, right, bottom, top, width, height, header, footer, the same as
            // the margin and page keys in the INI file. Bottom comes before top: "2,50" is
            // margemInferior and "1,50" is margemSuperior.
            QCOMPARE(f.paginaNoFormulario(), (std::array<QString, 8>{"3,00", "2,00", "2,50", "1,50", "21,00",
                                                                     "29,70", "1,25", "1,00"}));
            QCOMPARE(Margem_Direita_Padrao, QStringLiteral("3,0"));
            // Closing with changes pending asks about saving, and the scripted answer is no. The
            // margin stays "3,0" and neither file comes into being.
            f.close();
            QCOMPARE(Margem_Direita_Padrao, QStringLiteral("3,0"));
            QVERIFY(!QFile::exists(pasta->arquivo(QStringLiteral("Solvan_ZA.ini"))));
            QVERIFY(!QFile::exists(pasta->arquivo(QStringLiteral("SOLVAN.PRE"))));
        }
        RespostasDeDialogos respostas;
        respostas.responde(mrYes).responde(mrYes);
        TFormConfigNovoEditor f(&hospedeiro.contexto(), hospedeiro.servicos.get());
        abre(f);
        clica(f, "btConfiguracaoDePaginaPadrao");
        clica(f, "btnGravarConfiguracoes");
        QCOMPARE(lido(*pasta, Editor, QStringLiteral("Margem_Direita_Padrao")), QStringLiteral("2,00"));
        QCOMPARE(lido(*pasta, Editor, QStringLiteral("Altura_de_Pagina_Padrao")), QStringLiteral("29,70"));
        QCOMPARE(Margem_Superior_Padrao, QStringLiteral("1,50"));
        // The report editor takes the new page and comes to the front.
        QCOMPARE(hospedeiro.editor().documento().pagina.margemDireita, Centimetros_em_Twips(2.0));
        QCOMPARE(hospedeiro.PageControl2->currentWidget(), hospedeiro.aba);

        // Opened after the save, so the globals now hold the saved page. The reset must bring
        // "3,0" into this form and its template editor while the global keeps "2,00", which shows
        // that the reset by itself does not touch the settings.
        TFormConfigNovoEditor g(&hospedeiro.contexto());
        abre(g);
        clica(g, "btnResetarConfiguracoes");
        QCOMPARE(g.paginaNoFormulario(),
                 (std::array<QString, 8>{"3,0", "3,0", "2,5", "2,5", "21", "29,7", "1,25", "1,25"}));
        QCOMPARE(g.editorDoModelo()->documento().pagina.margemDireita, Centimetros_em_Twips(3.0));
        QVERIFY(g.Configuracoes_Alteradas());
        QCOMPARE(Margem_Direita_Padrao, QStringLiteral("2,00"));
        // Hiding the form sends no close event, so the reset left pending here raises no question
        // about saving.
        g.hide();
    }

    // The report folder typed in: a new one is created when the user agrees,
    // with the folders above it that are missing, and becomes the setting;
    // refused, the setting stays; one that cannot be made says why and keeps
    // the form open with the text; a cancelled choice saves an empty folder.
    void pastaDosLaudos_data() {
        QTest::addColumn<QString>("digitada"); // below a temporary folder; empty: the choice cancelled
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("gravaADigitada");
        QTest::addColumn<bool>("criada");
        QTest::newRow("criada") << "Laudos" << mrYes << true << true;
        QTest::newRow("criada com as de cima") << "Documents/Solvan" << mrYes << true << true;
        QTest::newRow("recusada") << "Documents/Solvan" << mrNo << false << false;
        // "arquivo" is made as a regular file in the test, so no folder can be created beneath it,
        // whatever the user answers.
        QTest::newRow("impossível") << "arquivo/Solvan" << mrYes << false << false;
        // An empty text is itself the value to save, so gravaADigitada is true although no folder
        // is made.
        QTest::newRow("escolha cancelada") << "" << mrYes << true << false;
    }
    void pastaDosLaudos() {
        QFETCH(QString, digitada);
        QFETCH(int, resposta);
        QFETCH(bool, gravaADigitada);
        QFETCH(bool, criada);
        QTemporaryDir raiz;
        gravaArquivo(raiz.filePath(QStringLiteral("arquivo")), "não é uma pasta");
        PastaDefaultParaGravacaoDeLaudos = raiz.path();
        // The empty text must stay empty: joining it to the temporary folder would turn the
        // cancelled choice into a path.
        if (!digitada.isEmpty())
            digitada = raiz.filePath(digitada);
        RespostasDeDialogos respostas;
        // The answers go in the order the dialogs appear: the folder picker, cancelled by an empty
        // path; the save question; the question about creating the folder. With an empty folder
        // text the last question is not asked and its answer stays unused.
        respostas.escolhePasta(QString()).responde(mrYes).responde(resposta);
        TFormConfigNovoEditor f;
        abre(f);
        clica(f, "btnEscolherPastaDeGravacaoDeLaudos");
        auto *edicao = f.controle<QLineEdit>(QStringLiteral("edtPastaDefaultParaGravacaoDeLaudos"));
        // Cancelling the picker empties the edit instead of keeping the folder it held; the typed
        // folder is put in afterwards.
        QVERIFY(edicao->text().isEmpty());
        edicao->setText(digitada);
        clica(f, "btnGravarConfiguracoes");
        // The picker opened on the folder the edit held.
        QCOMPARE(respostas.pedidos().value(0).tipo, TipoDeDialogo::Pasta);
        QCOMPARE(respostas.pedidos().value(0).pastaInicial, raiz.path());
        QCOMPARE(QFileInfo(digitada).isDir(), criada);
        // Holds for the "impossível" row alone. Messages 0 to 2 are the picker and the two
        // questions, so the error is number 3. It names both the folder asked for and the level
        // that failed, here "arquivo", and takes the reason from strerror so the expected text
        // follows the system's own wording.
        if (digitada.startsWith(raiz.filePath(QStringLiteral("arquivo")))) {
            QCOMPARE(respostas.mensagens().value(3),
                     QStringLiteral("Não foi possível criar a pasta \"") + digitada +
                         QStringLiteral("\": \"") + raiz.filePath(QStringLiteral("arquivo")) +
                         QStringLiteral("\": ") + QString::fromLocal8Bit(std::strerror(EEXIST)));
            QVERIFY(f.isVisible());
            QVERIFY(f.Configuracoes_Alteradas());
            QCOMPARE(edicao->text(), digitada);
            QVERIFY(!QFile::exists(pasta->arquivo(QStringLiteral("Solvan_ZA.ini"))));
            QCOMPARE(PastaDefaultParaGravacaoDeLaudos, raiz.path());
            f.hide();
            return;
        }
        QCOMPARE(respostas.mensagens().size(),
                 digitada.isEmpty() ? 2 : 3); // the picker, the save and folder questions
        // When creation is refused the rest of the settings are still saved, with the earlier
        // folder kept under this key.
        const QString esperada = gravaADigitada ? digitada : raiz.path();
        QCOMPARE(lido(*pasta, Editor, QStringLiteral("PastaDefaultParaGravacaoDeLaudos")), esperada);
        QCOMPARE(PastaDefaultParaGravacaoDeLaudos, esperada);
        // A folder made for reports, and each one made above it, is the
        // owner's and his group's only, whatever the umask.
        for (QString nivel = digitada; criada && nivel != raiz.path(); nivel = QFileInfo(nivel).path())
            QCOMPARE(QFileInfo(nivel).permissions() &
                         (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                          QFile::WriteOther | QFile::ExeOther),
                     QFile::Permissions(QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup));
    }

    // The template editor's background shows at a glance whether the
    // template is used: teal to sky blue while "Usar um modelo de layout
    // para os laudos" is checked, grey to silver while it is not, changing
    // as the box is switched.
    void fundoDoModeloSegueACaixa_data() {
        QTest::addColumn<QString>("inserir");
        QTest::newRow("usado ao abrir") << "true";
        QTest::newRow("sem uso ao abrir") << "false";
    }
    void fundoDoModeloSegueACaixa() {
        QFETCH(QString, inserir);
        // Set before the form is built, since the form takes the box's first state from this
        // global.
        InserirCabecalhosNosLaudos = inserir;
        RespostasDeDialogos respostas;
        TFormConfigNovoEditor f;
        abre(f);
        // Allows 12 levels of difference in each of red, green and blue, because the samples are
        // taken a pixel in from the top and bottom of a gradient and need not equal its end
        // colours exactly.
        const auto proxima = [](const QColor &a, const QColor &b) {
            return qAbs(a.red() - b.red()) <= 12 && qAbs(a.green() - b.green()) <= 12 &&
                   qAbs(a.blue() - b.blue()) <= 12;
        };
        auto *caixa = f.controle<QCheckBox>(QStringLiteral("chbInserirCabecalhosNosLaudos"));
        // Looks at the background three times: as opened, after one switch and after switching
        // back. The expected pair is chosen from the box's present state, so the same loop serves
        // both rows.
        for (int vez = 0; vez < 3; ++vez) {
            const std::pair<QColor, QColor> &esperado =
                caixa->isChecked() ? Fundo_do_Modelo_em_Uso : Fundo_do_Modelo_sem_Uso;
            const QImage fundo = f.editorDoModelo()->grab().toImage();
            const QColor topo = fundo.pixelColor(2, 1), base = fundo.pixelColor(2, fundo.height() - 2);
            QVERIFY2(proxima(topo, esperado.first), qPrintable(topo.name() + " " + esperado.first.name()));
            QVERIFY2(proxima(base, esperado.second), qPrintable(base.name() + " " + esperado.second.name()));
            caixa->click();
        }
        // Three clicks are an odd number, so the box ends opposite to how it opened; this proves
        // that the loop really saw both states.
        QCOMPARE(caixa->isChecked(), inserir != u"true");
    }

    // Without SOLVAN.PRE the template editor shows the shipped default
    // template; the header and footer the buttons make (with PAGE and
    // NUMPAGES) are saved to SOLVAN.PRE and are what the next report is
    // handed off with.
    void modeloGravadoEOQueOLaudoRecebe() {
        HospedeiroDoEditor hospedeiro;
        SolvanEmModoParalelo = QStringLiteral("false");
        RespostasDeDialogos respostas;
        respostas.responde(mrYes).responde(mrYes).responde(mrYes);
        TFormConfigNovoEditor f(&hospedeiro.contexto());
        abre(f);
        // A reference to the editor's live document, so the later comparisons see the header and
        // footer the buttons make.
        Plataforma::Documento &modelo = f.editorDoModelo()->documento();
        QVERIFY2(texto(modelo.corpo()).contains(QStringLiteral("NOME DA CLÍNICA")),
                 qPrintable(texto(modelo.corpo())));
        QVERIFY(!f.editorDoModelo()->isEnabled());
        // The template editor is disabled while the template is not in use, so the box is checked
        // before the header and footer are made.
        clica(f, "chbInserirCabecalhosNosLaudos");
        QVERIFY(f.editorDoModelo()->isEnabled());
        clica(f, "btnCriarCabecalho");
        clica(f, "btnCriarRodape");
        QCOMPARE(texto(modelo.cabecalho()), QStringLiteral("clique aqui para editar o cabeçalho padrão||"));
        // The first 41 characters are the 39 of the sentence and the separator on each side of it:
        // an empty paragraph comes before the text. What follows, where the page fields are, is
        // left out of this comparison.
        QCOMPARE(texto(modelo.rodape()).left(41),
                 QStringLiteral("|clique aqui para editar o rodapé padrão|"));
        clica(f, "btnGravarConfiguracoes");
        QVERIFY(QFile::exists(pasta->arquivo(QStringLiteral("SOLVAN.PRE"))));

        // Hands a report to the editor tab the way the program does. The report must then hold the
        // template's body together with its own text, and the template's header unchanged.
        hospedeiro.aba->entrega().Copia_rtf_string_para_o_Clipboard(
            QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\\pard Laudo de teste.\\par}"),
            QStringLiteral("MAMAS"));
        const Plataforma::Documento &laudo = hospedeiro.editor().documento();
        QVERIFY(texto(laudo.corpo()).contains(QStringLiteral("NOME DA CLÍNICA")));
        QVERIFY(texto(laudo.corpo()).contains(QStringLiteral("Laudo de teste.")));
        QCOMPARE(texto(laudo.cabecalho()), texto(modelo.cabecalho()));
        // A block's iterator walks its fragments, which are runs of text with one character
        // format. Fields are recognised by that format, so the count does not depend on the
        // numbers they show.
        int campos = 0;
        for (QTextBlock b = laudo.rodape()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (Plataforma::ehCampo(it.fragment().charFormat()))
                    ++campos;
        QCOMPARE(campos, 2); // PAGE and NUMPAGES
    }

    // "Novo" asks "Salvar o modelo atual?" ("Não" by default): declined, the
    // body, header and footer are emptied; accepted, the save dialog runs
    // first. A save asked for and then cancelled keeps the template.
    void novoModelo_data() {
        QTest::addColumn<int>("salvar");
        QTest::addColumn<bool>("escolheArquivo");
        QTest::addColumn<bool>("esvaziado");
        QTest::newRow("sem salvar") << mrNo << false << true;
        QTest::newRow("salvo antes") << mrYes << true << true;
        QTest::newRow("gravação cancelada") << mrYes << false << false;
    }
    void novoModelo() {
        QFETCH(int, salvar);
        QFETCH(bool, escolheArquivo);
        QFETCH(bool, esvaziado);
        InserirCabecalhosNosLaudos = QStringLiteral("true");
        // Header, body and footer each get a different text, so the checks can tell which part was
        // emptied or kept.
        gravaArquivo(pasta->arquivo(QStringLiteral("SOLVAN.PRE")),
                     "{\\rtf1{\\header Cabecalho do modelo\\par}{\\footer Rodape do modelo\\par}"
                     "Corpo do modelo\\par}");
        QTemporaryDir destino;
        const QString copia = destino.filePath(QStringLiteral("Copia.rtf"));
        RespostasDeDialogos respostas;
        respostas.responde(salvar);
        QString titulo;
        // The file dialog is scripted just for the rows that answer yes. An empty path plays the
        // user cancelling it; 1 picks the RTF filter, and the dialog's title is caught in titulo
        // for the check below.
        if (salvar == mrYes)
            respostas.escolheArquivo(escolheArquivo ? copia : QString(), 1, &titulo);
        TFormConfigNovoEditor f;
        abre(f);
        const Plataforma::Documento &modelo = f.editorDoModelo()->documento();
        QCOMPARE(texto(modelo.cabecalho()), QStringLiteral("Cabecalho do modelo"));
        QCOMPARE(texto(modelo.rodape()), QStringLiteral("Rodape do modelo"));
        // Reads the live document at each call, so the same lambda gives the state before and
        // after "Novo".
        const auto partes = [&modelo] {
            return QStringList{texto(modelo.corpo()), texto(modelo.cabecalho()), texto(modelo.rodape())};
        };
        const QStringList antes = partes();
        clica(f, "btnNovoModelo");

        QCOMPARE(respostas.pedidos().value(0).mensagem, QStringLiteral("Salvar o modelo atual?"));
        // botaoPadrao is an index into the button texts, so this checks which button is the
        // default by its caption and not by its position.
        QCOMPARE(respostas.pedidos().value(0).botoes.value(respostas.pedidos().value(0).botaoPadrao),
                 QStringLiteral("Não"));
        if (salvar == mrYes)
            QCOMPARE(titulo, QStringLiteral("Escolha um local para gravar o modelo:"));
        QCOMPARE(QFile::exists(copia), escolheArquivo);
        if (escolheArquivo)
            QVERIFY(leArquivo(copia).contains("Corpo do modelo"));
        QCOMPARE(partes(), esvaziado ? QStringList({QString(), QString(), QString()}) : antes);
        // Emptying the template counts as an unsaved change of the form. When the save dialog is
        // cancelled nothing was emptied, so nothing is pending.
        QCOMPARE(f.Configuracoes_Alteradas(), esvaziado);
        // The file on disk changes only with the form's save.
        QVERIFY(leArquivo(pasta->arquivo(QStringLiteral("SOLVAN.PRE"))).contains("Corpo do modelo"));
    }

    // "Salvar como...": DOCX with the first filter, RTF with the second; an
    // existing file is replaced only when the user confirms.
    void salvarModeloComo_data() {
        QTest::addColumn<bool>("existe");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<int>("filtro");
        QTest::addColumn<QByteArray>("inicio");
        // The expected first bytes tell the formats apart: a DOCX is a ZIP archive and begins with
        // "PK", an RTF file with "{\rtf". In the "mantido" row "antigo" is the old content, which
        // must survive. The 0 answers belong to rows where no question is asked.
        QTest::newRow("novo em DOCX") << false << 0 << 0 << QByteArray("PK");
        QTest::newRow("novo em RTF") << false << 0 << 1 << QByteArray("{\\rtf");
        QTest::newRow("substituído") << true << mrYes << 1 << QByteArray("{\\rtf");
        QTest::newRow("mantido") << true << mrNo << 1 << QByteArray("antigo");
    }
    void salvarModeloComo() {
        QFETCH(bool, existe);
        QFETCH(int, resposta);
        QFETCH(int, filtro);
        QFETCH(QByteArray, inicio);
        QTemporaryDir destino;
        const QString arquivo =
            destino.filePath(filtro == 0 ? QStringLiteral("Modelo.DOCX") : QStringLiteral("Modelo.RTF"));
        if (existe)
            gravaArquivo(arquivo, "antigo");
        RespostasDeDialogos respostas;
        respostas.escolheArquivo(arquivo, filtro);
        // The replace question comes up for an existing file, so its answer is scripted for that
        // case alone.
        if (existe)
            respostas.responde(resposta);
        InserirCabecalhosNosLaudos = QStringLiteral("true");
        TFormConfigNovoEditor f;
        abre(f);
        clica(f, "btnSalvarModelo");
        QVERIFY(leArquivo(arquivo).startsWith(inicio));
        const QStringList mensagens = respostas.mensagens();
        QCOMPARE(mensagens.contains(
                     QStringLiteral("O arquivo selecionado já existe e será substituído. Confirma?")),
                 existe);
        QCOMPARE(mensagens.contains(QStringLiteral("Arquivo gravado com sucesso.")), inicio != "antigo");
        // Saving a copy elsewhere is not a change to the settings, so the form must have nothing
        // pending.
        QVERIFY(!f.Configuracoes_Alteradas());
    }

    // The reset: factory controls, the template box by the operating mode,
    // the default template back in the editor; nothing written.
    void resetar_data() {
        QTest::addColumn<QString>("paralelo");
        QTest::addColumn<bool>("modelo");
        QTest::newRow("paralelo") << "true" << false;
        QTest::newRow("independente") << "false" << true;
        // The exact text "true" means parallel mode; another text such as "sim" gives the same
        // result as "false", so the reset checks the template box.
        QTest::newRow("outro texto") << "sim" << true;
    }
    void resetar() {
        QFETCH(QString, paralelo);
        QFETCH(bool, modelo);
        SolvanEmModoParalelo = paralelo;
        // These values differ from the factory ones, so the checks after the reset cannot pass on
        // the starting state.
        FormatoDeArquivoDosLaudos = QStringLiteral("pdf");
        AssinaturaIncluir = QStringLiteral("true");
        FraseAssinatura = QStringLiteral("Assina:");
        gravaArquivo(pasta->arquivo(QStringLiteral("SOLVAN.PRE")), "{\\rtf1 Meu modelo\\par}");
        RespostasDeDialogos respostas;
        TFormConfigNovoEditor f;
        abre(f);
        QVERIFY(texto(f.editorDoModelo()->documento().corpo()).contains(QStringLiteral("Meu modelo")));
        clica(f, "btnResetarConfiguracoes");
        QCOMPARE(f.controle<QAbstractButton>(QStringLiteral("chbInserirCabecalhosNosLaudos"))->isChecked(),
                 modelo);
        for (const char *nome : {"rbSalvarEmRTF", "rbAssinaturaNaoIncluir", "rbFormato_Data_Titulo",
                                 "rbIdentificadorSimNoFinal", "rbOrganizarPastasPorAnoEMes"})
            QVERIFY2(f.controle<QAbstractButton>(QLatin1String(nome))->isChecked(), nome);
        QCOMPARE(f.controle<QLineEdit>(QStringLiteral("edtFraseAssinatura"))->text(),
                 QStringLiteral("Médico responsável:"));
        QVERIFY(texto(f.editorDoModelo()->documento().corpo()).contains(QStringLiteral("NOME DA CLÍNICA")));
        QVERIFY(f.Configuracoes_Alteradas());
        f.close(); // declined
        // The form showed the factory state, but with the save declined the user's template on
        // disk and the "pdf" setting must be as they were.
        QCOMPARE(leArquivo(pasta->arquivo(QStringLiteral("SOLVAN.PRE"))),
                 QByteArray("{\\rtf1 Meu modelo\\par}"));
        QCOMPARE(FormatoDeArquivoDosLaudos, QStringLiteral("pdf"));
    }

    // A file that cannot be written keeps the form open with what the user
    // did, and no setting changes.
    void falhaDeGravacaoMantemOFormulario() {
        // A folder that bears the name of the physicians' file makes writing that file fail, and
        // does so even for a user whom file permissions would not stop.
        QVERIFY(QDir(pasta->caminho()).mkdir(QStringLiteral("MEDICOS.DAT")));
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        TFormConfigNovoEditor f;
        abre(f);
        clica(f, "rbSalvarEmPDF");
        clica(f, "btnGravarConfiguracoes");
        QVERIFY(f.isVisible());
        QVERIFY(f.controle<QAbstractButton>(QStringLiteral("rbSalvarEmPDF"))->isChecked());
        QVERIFY(respostas.mensagens().constLast().startsWith(
            QStringLiteral("Não foi possível gravar as configurações")));
        // "rtf" is the default that init() loaded: the choice of PDF stays in the form but must
        // not reach the global. The missing INI file shows that the failed save left no part of
        // the settings behind.
        QCOMPARE(FormatoDeArquivoDosLaudos, QStringLiteral("rtf"));
        QVERIFY(!QFile::exists(pasta->arquivo(QStringLiteral("Solvan_ZA.ini"))));
        f.hide();
    }

    // The user's spelling words are emptied only after a yes, through the
    // editor's own spell checker.
    void resetaODicionarioCustomizado_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QStringList>("palavras");
        QTest::newRow("sim") << mrYes << QStringList();
        QTest::newRow("não") << mrNo << QStringList{"ecogenicidade"};
    }
    void resetaODicionarioCustomizado() {
        QFETCH(int, resposta);
        QFETCH(QStringList, palavras);
        HospedeiroDoEditor hospedeiro;
        // The checker comes from the same context the form is given, so a word added here is one
        // the form's button can remove, and the result can be read without reopening anything.
        Plataforma::VerificadorOrtografico *verificador = hospedeiro.contexto().operacoes.verificador();
        QVERIFY(verificador);
        QVERIFY(verificador->adicionaAoDicionario(QStringLiteral("ecogenicidade")));
        RespostasDeDialogos respostas;
        respostas.responde(resposta);
        TFormConfigNovoEditor f(&hospedeiro.contexto());
        abre(f);
        clica(f, "btnResetarDicionarioCustomizado");
        QCOMPARE(verificador->palavrasDoUsuario(), palavras);
        // After a yes the last message is the notice that follows the question; after a no the
        // question itself is the last one, so no notice may appear.
        QCOMPARE(
            respostas.mensagens().constLast(),
            resposta == mrYes
                ? QStringLiteral("O dicionário customizado foi resetado para suas configurações iniciais.")
                : QStringLiteral("Tem certeza que deseja esvaziar todo o conteúdo do dicionário de "
                                 "palavras customizadas?"));
        QVERIFY(!f.Configuracoes_Alteradas());
        f.hide();
    }

    // The backup folder opens in the file manager; a missing one, or a link
    // planted under its name, is not found.
    void abrePastaDeBackup_data() {
        QTest::addColumn<QString>("backup"); // "pasta", "ligacao" or nothing
        QTest::addColumn<bool>("aberta");
        QTest::newRow("pasta") << "pasta" << true;
        QTest::newRow("ausente") << "" << false;
        QTest::newRow("ligação") << "ligacao" << false;
    }
    void abrePastaDeBackup() {
        QFETCH(QString, backup);
        QFETCH(bool, aberta);
        // A real, existing folder for the link to point to, so the "ligação" row is turned down
        // for being a link and not for having a broken target.
        QTemporaryDir outra;
        if (backup == u"pasta")
            QVERIFY(QDir(pasta->caminho()).mkdir(QStringLiteral("Backup")));
        else if (backup == u"ligacao")
            QVERIFY(QFile::link(outra.path(), pasta->arquivo(QStringLiteral("Backup"))));
        AbridorDeTeste abridor;
        RespostasDeDialogos respostas;
        TFormConfigNovoEditor f;
        abre(f);
        clica(f, "btnAbrirPastaDeBackup");
        // Polls, because the opening may reach abridor through the event loop after the click has
        // returned.
        if (aberta)
            QTRY_COMPARE(abridor.abertos(), QStringList{pasta->arquivo(QStringLiteral("Backup"))});
        // Gives a late or repeated opening time to arrive, so the count below also catches a
        // second one, or one that should not have happened.
        QTest::qWait(50);
        QCOMPARE(abridor.abertos().size(), aberta ? 1 : 0);
        QCOMPARE(respostas.mensagens(),
                 aberta ? QStringList()
                        : QStringList{QStringLiteral(
                                          "Não foi possível encontrar a pasta de backup automático.\nEla é "
                                          "criada quando o primeiro laudo é salvo, em:\n") +
                                      pasta->arquivo(QStringLiteral("Backup"))});
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TstFormConfigNovoEditor)
#include "tst_formconfignovoeditor.moc"
