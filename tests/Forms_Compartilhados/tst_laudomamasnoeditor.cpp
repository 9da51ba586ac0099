// The whole road of a breast ultrasound report in the program: the form in
// its tab, "  Gerar Laudo", the report in the editor and on the clipboard,
// the editor's tab shown; and the combined report, which leaves the editor
// alone and sends the user to the mammography tab.

#include "Principal/HospedeiroDoEditor.h"

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/GeradorDeLaudoMamas.h"
#include "Forms_Compartilhados/ui/CampoDeMedida.h"
#include "Forms_Compartilhados/ui/FormMamas.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/LaudoConjugado.h"
#include "Principal/ui/ArquivosDoEditor.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLayout>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The untouched form's report as the editor shows it.
const QStringList Paragrafos = {
    QStringLiteral("ULTRASSONOGRAFIA DE MAMAS"),
    QString(),
    QStringLiteral("Mamas de morfologia normal e contornos regulares."),
    QStringLiteral("Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado."),
    QStringLiteral("Observa-se distribuição habitual do estroma fibroglandular e do tecido adiposo."),
    QStringLiteral("Não se observam imagens nodulares sólidas ou císticas."),
    QStringLiteral("Ausência de linfonodomegalias axilares."),
    QString(),
    QStringLiteral("CONCLUSÃO:"),
    QStringLiteral("Exame sem anormalidades detectáveis pelo método. "),
};

// The report of two cysts and three nodules as the editor shows it.
const QStringList ParagrafosComCistosENodulos = {
    QStringLiteral("ULTRASSONOGRAFIA DE MAMAS"),
    QString(),
    QStringLiteral("Mamas de morfologia normal e contornos regulares."),
    QStringLiteral("Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado."),
    QStringLiteral("Observa-se distribuição habitual do estroma fibroglandular e do tecido adiposo."),
    QStringLiteral(
        "Presença de dois cistos de contornos regulares e conteúdo anecogênico localizados no "
        "quadrante superolateral da mama direita às 10 horas (0,5 cm) e no quadrante superolateral "
        "da mama esquerda às 2 horas (0,8 cm)."),
    QStringLiteral(
        "Presença de três nódulos sólidos hipoecogênicos ovais, circunscritos, com orientação espacial "
        "paralela à pele, nas seguintes topografias:"),
    QStringLiteral("Mama direita:"),
    QStringLiteral("- no quadrante superolateral às 11 horas, medindo 1,2 x 0,8 x 0,6 cm."),
    QStringLiteral("- no quadrante inferolateral às 7 horas, medindo 0,7 x 0,5 x 0,4 cm."),
    QStringLiteral("Mama esquerda:"),
    QStringLiteral(
        "- na junção dos quadrantes laterais às 3 horas, medindo 0,9 x 0,6 x 0,5 cm. Encontra-se a "
        "3,0 cm do mamilo e a 0,8 cm da pele."),
    QStringLiteral("Ausência de linfonodomegalias axilares."),
    QString(),
    QStringLiteral("CONCLUSÃO:"),
    QStringLiteral("Cistos simples bilaterais."),
    QStringLiteral("Nódulos bilaterais."),
    QStringLiteral("Restante do exame sem anormalidades detectáveis pelo método."),
    QStringLiteral("Classificação ACR BI-RADS ®: 3"),
};

// Turns the body's plain text into one string for each paragraph. Empty paragraphs at the end are
// dropped, while those in the middle stay as empty strings: "a\n\nb\n\n" gives "a", "", "b". A
// document of nothing but empty paragraphs gives an empty list.
QStringList paragrafos(const QTextDocument *documento) {
    QStringList lista = Plataforma::textoSimples(documento).split(u'\n');
    while (!lista.isEmpty() && lista.constLast().isEmpty())
        lista.removeLast();
    return lista;
}

} // namespace

// Each test gets a new settings folder, window and form from init(), and cleanup() takes them
// down. The program's global variables outlive the window, so a global that a test changes has to
// be set back here or in the test itself.
class TstLaudoMamasNoEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    std::unique_ptr<HospedeiroDoEditor> janela;
    // Not owned by the test: adding the form to the tab's layout gives it a Qt parent, which
    // deletes it along with the window. The pointer is stale after cleanup() until the next init()
    // sets it.
    TFormMamas *formulario = nullptr;

    // The button is found by its object name, so renaming it in the form breaks each test. The
    // tests look at the results directly after the click, without running the event loop in
    // between.
    void gera() { formulario->findChild<QPushButton *>(QStringLiteral("btnGerarLaudo"))->click(); }

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }
    void init() {
        // The folder has to exist before the settings are read and the window is built. The
        // signature test later puts its MEDICOS.DAT into this same folder.
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Arquivo_INI();
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        Resetar_Banco_de_Frases_ZA();
        Modo_Plugin = false;
        // The combined report is switched off and the stored report emptied, because
        // laudoConjugado() checks both and a value from an earlier test would decide its result.
        Conjugar_Mamografia_Ativo = QStringLiteral("false");
        Laudo_US_Mamas_Armazenado.clear();
        janela = std::make_unique<HospedeiroDoEditor>();
        // Answers that no modifier key is down, so that a Shift or Ctrl held on the machine during
        // the run does not reach code that asks through the context.
        janela->contexto().teclasModificadoras = [] {
            return Qt::KeyboardModifiers();
        };
        QWidget *aba = janela->PageControl2->widget(Aba_do_US_de_Mamas);
        // The form is given the window's services and the address of the editor tab's delivery
        // object, so the window must be built first and must outlive the form.
        formulario = new TFormMamas(janela->servicos.get(), &janela->aba->entrega());
        // The form takes the place of the sheet's empty stand-in.
        QLayoutItem *vazio = aba->layout()->takeAt(0);
        // takeAt() takes the item out of the layout but deletes neither the item nor its widget.
        // The widget goes first, because it is reached through the item.
        delete vazio->widget();
        delete vazio;
        aba->layout()->addWidget(formulario);
        // The tests start on the form's own tab. A later check that the editor's or the
        // mammography tab is current therefore proves that the click changed it.
        janela->PageControl2->setCurrentIndex(Aba_do_US_de_Mamas);
        janela->janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela->janela));
        // Runs the event loop until the flag turns true, and fails after Qt Test's default
        // timeout. Clicking before that would test a form whose settings are not yet applied.
        QTRY_VERIFY(Configuracoes_US_Mamas_ja_foram_aplicadas);
        // A known text on the clipboard: a report replaces it, and laudoConjugado() expects to
        // find it unchanged.
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    }
    void cleanup() {
        // The reverse of the order in init(): the window goes while its settings folder still
        // exists.
        janela.reset();
        pasta.reset();
        Conjugar_Mamografia_Ativo = QStringLiteral("false");
        // Without this the next init() would find the flag still true from the previous form and
        // would not wait for its own.
        Configuracoes_US_Mamas_ja_foram_aplicadas = false;
    }

    void laudoNoEditorENaAreaDeTransferencia() {
        // Created before the click so that it is in place for any dialog the click opens. The
        // empty list of requests then shows that the report was made without asking anything.
        RespostasDeDialogos respostas;
        gera();
        QVERIFY(respostas.pedidos().isEmpty());
        QCOMPARE(paragrafos(janela->editor().documento().corpo()), Paragrafos);
        const QMimeData *area = QGuiApplication::clipboard()->mimeData();
        QVERIFY(area->hasFormat(QStringLiteral("text/rtf")));
        Plataforma::Documento colado;
        // The clipboard's RTF is read back into a document of its own and must give the same
        // paragraphs as the editor, so both deliveries are held to one expected text.
        QVERIFY(Plataforma::leRtf(colado, area->data(QStringLiteral("text/rtf"))));
        QCOMPARE(paragrafos(colado.corpo()), Paragrafos);
        QCOMPARE(Ultimo_Tipo_de_Exame, QStringLiteral("MAMAS"));
        // The preview shows the editor.
        QCOMPARE(janela->PageControl2->currentWidget(), janela->aba);
    }

    // The physician describes two cysts and three nodules on the form. With
    // SOLVAN_CAPTURA=<file.png> the window with the editor is drawn into that
    // picture.
    void laudoComCistosENodulos() {
        // A QVERIFY2 inside a lambda returns from the lambda alone: the failure is recorded, but
        // the test goes on with the next step. The check for an enabled box matters because
        // click() does nothing on a disabled one. The click toggles, so the box must start
        // unticked.
        const auto marca = [this](const char *nome) {
            auto *caixa = formulario->findChild<QCheckBox *>(QString::fromLatin1(nome));
            QVERIFY2(caixa && caixa->isEnabled(), nome);
            caixa->click();
        };
        const auto escolhe = [this](const char *nome, const char *texto) {
            auto *caixa = formulario->findChild<QComboBox *>(QString::fromLatin1(nome));
            // A missing box and a missing item both end as -1, so the one check below covers both.
            // findText() wants the whole text with the same case by default.
            const int item = caixa ? caixa->findText(QString::fromUtf8(texto)) : -1;
            QVERIFY2(item >= 0, nome);
            caixa->setCurrentIndex(item);
            // Qt emits activated() for a choice made by the user, not for setCurrentIndex(). It is
            // emitted by hand so that slots connected to it run as they would for the physician.
            emit caixa->activated(item);
        };
        // The form takes millimetres and the report writes centimetres: 5 here becomes "0,5 cm" in
        // the expected text.
        const auto mede = [this](const char *nome, double valor) {
            auto *campo = formulario->findChild<CampoDeMedida *>(QString::fromLatin1(nome));
            QVERIFY2(campo, nome);
            campo->setValue(valor);
        };
        marca("chbMamasCisto1");
        // No side is chosen for this cyst, yet the expected report places it in the right breast,
        // so the test also relies on the side the form starts with.
        escolhe("cbMamasCisto1Local", "às 10 horas da mama");
        mede("nudMamasCisto1Medida", 5);
        marca("chbMamasCisto2");
        escolhe("cbMamasCisto2Local", "às 2 horas da mama");
        escolhe("cbMamasCisto2Lado", "esquerda");
        mede("nudMamasCisto2Medida", 8);
        // One row for each nodule, with the three measures in the order the report prints them:
        // 12, 8 and 6 become "1,2 x 0,8 x 0,6 cm".
        const struct {
            const char *local;
            const char *lado;
            double medidas[3];
        } nodulos[] = {{"às 11 horas da mama", "direita", {12, 8, 6}},
                       {"às 7 horas da mama", "direita", {7, 5, 4}},
                       {"às 3 horas da mama", "esquerda", {9, 6, 5}}};
        for (int k = 1; k <= 3; ++k) {
            // Puts the nodule's number into the widget's name: "cbMamasNod%1Local" with k = 2
            // gives "cbMamasNod2Local". The QByteArray returned is a temporary that lives to the
            // end of the calling statement, so constData() may be passed on but not kept.
            const auto nome = [k](const char *modelo) {
                return QString::fromLatin1(modelo).arg(k).toLatin1();
            };
            // Ticked before the nodule's other fields are filled, as with the cysts. The names
            // count from 1 and the array from 0, hence k - 1 below.
            marca(nome("chbMamasDescreverNodulo%1").constData());
            escolhe(nome("cbMamasNod%1Local").constData(), nodulos[k - 1].local);
            escolhe(nome("cbMamasNod%1Lado").constData(), nodulos[k - 1].lado);
            mede(nome("nudMamasNod%1a").constData(), nodulos[k - 1].medidas[0]);
            mede(nome("nudMamasNod%1b").constData(), nodulos[k - 1].medidas[1]);
            mede(nome("nudMamasNod%1c").constData(), nodulos[k - 1].medidas[2]);
            marca(nome("chbMamasNod%1Orientacao").constData());
        }
        // The distances are given for the third nodule alone: 30 and 8 become "3,0 cm do mamilo"
        // and "0,8 cm da pele" at the end of its line, and the other two lines have no such
        // sentence.
        marca("chbDescreverDistMamiloEPeleNod3");
        mede("nudDistMamiloNod3", 30);
        mede("nudDistpeleNod3", 8);
        escolhe("cbUSMamasBIRADS", "3");

        RespostasDeDialogos respostas;
        gera();
        QVERIFY(respostas.pedidos().isEmpty());
        QCOMPARE(paragrafos(janela->editor().documento().corpo()), ParagrafosComCistosENodulos);
        QCOMPARE(janela->PageControl2->currentWidget(), janela->aba);

        // An unset variable reads as an empty string, so an ordinary run draws no picture.
        const QString arquivo = qEnvironmentVariable("SOLVAN_CAPTURA");
        if (!arquivo.isEmpty()) {
            // Tall enough for the whole report, conclusion included.
            janela->janela.resize(1000, 1300);
            // Lets the event loop handle the resize and the new layout before the window is
            // grabbed.
            QTest::qWait(200);
            QVERIFY(janela->janela.grab().save(arquivo));
        }
    }

    // The physician's line of MEDICOS.DAT reaches every form of the report
    // exactly as typed: "CRM 12.345", never "CRM 12. 345", in the editor,
    // the clipboard, the RTF, the DOCX and the PDF's text.
    void assinaturaComRegistro() {
        const QString medico = QStringLiteral("Dra. Ana Beatriz Souza, CRM 12.345");
        const QString linha = QStringLiteral("Médico responsável: ") + medico;
        // Written after init() has read the settings and before the click, in UTF-8 and with a
        // Windows line end that must not show up in the report.
        gravaArquivo(pasta->arquivo(QStringLiteral("MEDICOS.DAT")), medico.toUtf8() + "\r\n");
        AssinaturaIncluir = QStringLiteral("true");
        RespostasDeDialogos respostas;
        gera();
        // Switched off straight after the click, before the first check: a failing QVERIFY leaves
        // the function at once, and the signature would then stay on for the next test.
        AssinaturaIncluir = QStringLiteral("false");
        QVERIFY(respostas.pedidos().isEmpty());
        // The line as the block writes it: the blank before \b0 stays after the name.
        const QString linhaDoLaudo = linha + u' ';
        // The signature must be the last paragraph with any text. Its trailing blank keeps it from
        // counting as empty, and the comparison includes that blank.
        QCOMPARE(paragrafos(janela->editor().documento().corpo()).constLast(), linhaDoLaudo);
        Plataforma::Documento colado;
        QVERIFY(Plataforma::leRtf(
            colado, QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf"))));
        QVERIFY(paragrafos(colado.corpo()).contains(linhaDoLaudo));

        QTemporaryDir saida;
        ArquivosDoEditor &arquivos = janela->aba->arquivos();
        const QString rtf = saida.filePath(QStringLiteral("laudo.RTF"));
        const QString docx = saida.filePath(QStringLiteral("laudo.DOCX"));
        const QString pdf = saida.filePath(QStringLiteral("laudo.PDF"));
        QString erro;
        for (const auto &[arquivo, formato] :
             {std::pair{rtf, FormatoDeLaudo::RTF}, {docx, FormatoDeLaudo::DOCX}, {pdf, FormatoDeLaudo::PDF}})
            QVERIFY2(arquivos.Grava_Arquivo(arquivo, formato, &erro), qPrintable(erro));
        // Looks at the raw bytes of the file, where a control word or blank between the digits
        // would show even if a reader joined the text again.
        QVERIFY(leArquivo(rtf).contains("CRM 12.345"));
        Plataforma::Documento lido;
        QVERIFY(Plataforma::leArquivoRtf(lido, rtf));
        QVERIFY(paragrafos(lido.corpo()).contains(linhaDoLaudo));
        Plataforma::Documento deWord;
        QVERIFY2(janela->contexto().operacoes.leDocx(deWord, leArquivo(docx), &erro), qPrintable(erro));
        QVERIFY(paragrafos(deWord.corpo()).contains(linhaDoLaudo));

        // The skip comes after the RTF and DOCX checks, so these run on a machine without the
        // tool. Only the PDF's text is left unchecked there.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess pdftotext;
        // The "-" makes pdftotext write to standard output, which is read once the process has
        // ended.
        pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString texto = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // Searches for the line without its trailing blank, so the PDF's text need not keep that
        // blank.
        QVERIFY2(texto.contains(linha), qPrintable(texto));
    }

    void laudoConjugado() {
        Conjugar_Mamografia_Ativo = QStringLiteral("true");
        // A text already in the editor, so that a report written there by mistake would be
        // noticed.
        janela->editor().documento().corpo()->setPlainText(QStringLiteral("laudo anterior"));
        RespostasDeDialogos respostas;
        gera();
        // Exactly one message is expected; a second one, or none, fails the comparison.
        QCOMPARE(respostas.mensagens(), QStringList{Mensagem_Laudo_US_Armazenado});
        QCOMPARE(janela->editor().documento().corpo()->toPlainText(), QStringLiteral("laudo anterior"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
        QCOMPARE(janela->PageControl2->currentIndex(), Aba_da_Mamografia);
        QVERIFY(ServicosDaJanelaPrincipal::Destacada(janela->PageControl2->widget(Aba_da_Mamografia)));
        // The report went into the global variable instead. One phrase of it is looked for, so the
        // check does not depend on the markup around it.
        QVERIFY(Laudo_US_Mamas_Armazenado.contains(QStringLiteral("Mamas de morfologia normal")));
    }
};

// Creates the application object that the window, the form and the clipboard need.
QTEST_MAIN(TstLaudoMamasNoEditor)
#include "tst_laudomamasnoeditor.moc"
