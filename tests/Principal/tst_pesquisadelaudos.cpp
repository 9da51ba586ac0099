/*
 * Checks the search for earlier reports: the file patterns and date shortcuts, the walk through
 * the folders, and the window that lists, previews and opens what was found. For each test init
 * builds a real report folder on disk, with decoys the search must pass over, and an editor window
 * that the search form is attached to. A search started in the form finishes later, so the tests
 * wait with aguardaPesquisa before they read the list, the count or the preview. The configured
 * folder, the open file's name and similar state are globals, set anew where a test depends on
 * them.
 */
#include "HospedeiroDoEditor.h"

#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Principal/ArquivosDeLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/PesquisaDeLaudos.h"
#include "Principal/ui/ArquivosDoEditor.h"
#include "Principal/ui/FormPesquisaExamesAnteriores.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/CopiasDeLaudo.h"
#include "comum/RespostasDeDialogos.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// 9 May 2017, half past midnight: "ontem" is still the 8th.
const QDateTime Agora(QDate(2017, 5, 9), QTime(0, 30));

// The reports are written with the program's own writer, so the preview and the editor read them
// back as they would real ones.
QByteArray rtf(const QString &texto) {
    Plataforma::Documento documento;
    QTextCursor(documento.corpo()).insertText(texto);
    return Plataforma::gravaRtf(documento);
}

// The reports of a report folder, by path relative to it, with their text.
const QStringList Laudos = {
    "b_SILVA_2017-05-09.RTF",
    "A_silva_2017-05-09.docx",
    "a_SILVA_2017-05-09.rtf",
    "SILVA_2017-05-09.txt",
    "JOAO_SILVA_2017-05-08.RTF",
    "2017/Mes_05/SILVA_2017-05-09-10.RTF",
    "2017/Mes_04/SOUZA_2017-04-30.RTF",
    "0_pasta/x_SILVA.DOCX",
    "Outro_2016-12-01.RTF",
};

// Shortens the paths to those used in Laudos, so expected lists can be written without the
// temporary folder's name. The folder is joined to the name directly because it already ends in a
// slash.
QStringList nomes(const QList<LaudoEncontrado> &laudos, const QString &base) {
    QStringList lista;
    for (const LaudoEncontrado &laudo : laudos)
        lista << QDir(base).relativeFilePath(laudo.pasta + laudo.nome);
    return lista;
}

} // namespace

class TstPesquisaDeLaudos : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    // Holds the report folder and, beside it, a folder the search has no business in. Having both
    // under one temporary folder removes them together.
    std::unique_ptr<QTemporaryDir> raiz;
    QString base; // the report folder
    // Made before the reports, because criaLaudos writes its DOCX files through this window's
    // operations.
    std::unique_ptr<HospedeiroDoEditor> janela;

    // Each report's text is "Laudo " followed by its own relative path, so a preview or an opened
    // report shows which file it was read from.
    void criaLaudos() {
        for (const QString &laudo : Laudos) {
            const QString caminho = base + u'/' + laudo;
            QVERIFY(QDir().mkpath(QFileInfo(caminho).path()));
            // The comparison ignores case, so "x_SILVA.DOCX" is written as a real DOCX as well.
            // Everything else, the .txt included, gets RTF content.
            if (laudo.endsWith(QStringLiteral("docx"), Qt::CaseInsensitive)) {
                Plataforma::Documento documento;
                QTextCursor(documento.corpo()).insertText(QStringLiteral("Laudo ") + laudo);
                QString erro;
                QVERIFY2(janela->contexto().operacoes.gravaDocx(documento, caminho, &erro), qPrintable(erro));
            } else {
                gravaArquivo(caminho, rtf(QStringLiteral("Laudo ") + laudo));
            }
            QFile arquivo(caminho);
            QVERIFY(arquivo.open(QIODevice::ReadWrite));
            // A fixed modification time makes the date column and the modificado field
            // predictable; otherwise they would show the moment of the test run. The file must be
            // open for its time to be set.
            QVERIFY(arquivo.setFileTime(QDateTime(QDate(2017, 5, 9), QTime(10, 0)),
                                        QFileDevice::FileModificationTime));
        }
        // Neither a folder named like a report nor what lies behind a link
        // to a folder elsewhere is found.
        QVERIFY(QDir().mkpath(base + QStringLiteral("/pasta_SILVA.RTF")));
        QVERIFY(QDir().mkpath(raiz->path() + QStringLiteral("/fora")));
        gravaArquivo(raiz->path() + QStringLiteral("/fora/SILVA_fora.RTF"), rtf(QStringLiteral("Fora.")));
        // The linked folder holds a name that matches "*SILVA*.RTF", so following the link would
        // add one to the expected lists and counts.
        QVERIFY(QFile::link(raiz->path() + QStringLiteral("/fora"), base + QStringLiteral("/ligacao")));
    }

private slots:
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        // The shortcuts in the form take today's date from this clock, and the reports' names are
        // built around it.
        Norv_Testes::Define_Relogio_do_Editor([] { return Agora; });
    }
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        raiz = std::make_unique<QTemporaryDir>();
        base = raiz->path() + QStringLiteral("/Laudos");
        Le_Configuracoes_do_Arquivo_INI();
        // Set after the settings are read, so that the reading cannot replace it, and before the
        // window and the reports are made.
        PastaDefaultParaGravacaoDeLaudos = base;
        // With this value the identifier comes before the date in the patterns, which is the order
        // used in the names of Laudos.
        SolicitarIdentificador = QStringLiteral("sim_no_comeco");
        janela = std::make_unique<HospedeiroDoEditor>();
        criaLaudos();
    }
    void cleanup() {
        // The window goes first, while the folders it works with still exist; the settings folder
        // goes last.
        janela.reset();
        raiz.reset();
        pasta.reset();
    }

    void mascaras_data() {
        QTest::addColumn<QString>("identificador");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QStringList>("esperadas");
        // Identifier first, then the date, with a wildcard around each. There are two patterns,
        // one for each file type, and the RTF one comes first.
        QTest::newRow("no começo") << "SILVA"
                                   << "2017-05"
                                   << "sim_no_comeco"
                                   << QStringList{"*SILVA*2017-05*.RTF", "*SILVA*2017-05*.DOCX"};
        QTest::newRow("no final") << "SILVA"
                                  << "2017-05"
                                  << "sim_no_final"
                                  << QStringList{"*2017-05*SILVA*.RTF", "*2017-05*SILVA*.DOCX"};
        // Anything other than "sim_no_comeco" puts the date first, so "nao" gives the same
        // patterns as "sim_no_final".
        QTest::newRow("outro valor") << "SILVA"
                                     << "2017-05"
                                     << "nao" << QStringList{"*2017-05*SILVA*.RTF", "*2017-05*SILVA*.DOCX"};
        // An empty part leaves no trace, not even a doubled wildcard. With one part only, the
        // position setting makes no difference.
        QTest::newRow("só a data") << ""
                                   << "2017-05-09"
                                   << "nao" << QStringList{"*2017-05-09*.RTF", "*2017-05-09*.DOCX"};
        QTest::newRow("só o identificador, no começo")
            << "SILVA"
            << ""
            << "sim_no_comeco" << QStringList{"*SILVA*.RTF", "*SILVA*.DOCX"};
        QTest::newRow("só o identificador, no final")
            << "SILVA"
            << ""
            << "sim_no_final" << QStringList{"*SILVA*.RTF", "*SILVA*.DOCX"};
        // The identifier is changed the way the reports' names are, without accents and with
        // underscores for blanks; otherwise "JOÃO SILVA" would not find
        // "JOAO_SILVA_2017-05-08.RTF".
        QTest::newRow("acentos e brancos")
            << "JOÃO SILVA"
            << ""
            << "sim_no_comeco" << QStringList{"*JOAO_SILVA*.RTF", "*JOAO_SILVA*.DOCX"};
    }
    void mascaras() {
        QFETCH(QString, identificador);
        QFETCH(QString, data);
        QFETCH(QString, modo);
        QFETCH(QStringList, esperadas);
        QCOMPARE(Mascaras_da_Pesquisa(Padrao_da_Pesquisa(identificador, data, modo)), esperadas);
    }

    void atalhosDeData_data() {
        QTest::addColumn<QDateTime>("agora");
        QTest::addColumn<QStringList>(
            "esperadas"); // hoje, ontem, este mês, mês passado, este ano, ano passado
        // Days, months and years are given at different lengths, such as "2017-05-08", "2017-04"
        // and "2016". As each is searched as part of a name, the shorter text covers the whole
        // period.
        QTest::newRow("9 de maio") << Agora << QStringList{"2017-05-09", "2017-05-08", "2017-05",
                                                           "2017-04",    "2017",       "2016"};
        // The case where going back crosses the year: the day before is 2017-12-31 and the month
        // before is 2017-12, not month 0 of 2018.
        QTest::newRow("1º de janeiro")
            << QDateTime(QDate(2018, 1, 1), QTime(23, 0))
            << QStringList{"2018-01-01", "2017-12-31", "2018-01", "2017-12", "2018", "2017"};
    }
    void atalhosDeData() {
        QFETCH(QDateTime, agora);
        QFETCH(QStringList, esperadas);
        QStringList datas;
        // The order of this list must stay that of the columns in esperadas, since the results are
        // compared by position.
        for (AtalhoDeData atalho :
             {AtalhoDeData::Hoje, AtalhoDeData::Ontem, AtalhoDeData::EsteMes, AtalhoDeData::MesPassado,
              AtalhoDeData::EsteAno, AtalhoDeData::AnoPassado})
            datas << Data_do_Atalho(atalho, agora);
        QCOMPARE(datas, esperadas);
    }

    // The walk's order: in each folder the RTF matches, then the DOCX ones,
    // each by name without regard to case, then each sub-folder in turn.
    void ordemDaBusca() {
        QList<LaudoEncontrado> achados;
        // With no date, the patterns are "*SILVA*.RTF" and "*SILVA*.DOCX", matched without regard
        // to case. Each report is handed over as it is found, so the list keeps the order of the
        // walk.
        Procura_Laudos(base, Mascaras_da_Pesquisa(QStringLiteral("SILVA")),
                       [&achados](LaudoEncontrado &&laudo) { achados << laudo; });
        // "JOAO" comes after "b" because case is ignored, and "A_silva" comes last in its folder
        // for being a DOCX. The .txt file, the folder named like a report and the linked folder
        // are absent.
        QCOMPARE(nomes(achados, base),
                 (QStringList{"a_SILVA_2017-05-09.rtf", "b_SILVA_2017-05-09.RTF", "JOAO_SILVA_2017-05-08.RTF",
                              "A_silva_2017-05-09.docx", "0_pasta/x_SILVA.DOCX",
                              "2017/Mes_05/SILVA_2017-05-09-10.RTF"}));
        QCOMPARE(achados.value(0).pasta, base + u'/');
        QCOMPARE(achados.value(0).modificado, QDateTime(QDate(2017, 5, 9), QTime(10, 0)));
    }

    // Typing: three characters do not search, the fourth does; both fields
    // empty disable the two buttons.
    void buscaAoDigitar() {
        // Uses real key events, as the search depends on the text changing one character at a
        // time.
        TFormPesquisaExamesAnteriores formulario(*janela->aba);
        QCOMPARE(formulario.lblPesqExamesAnteriores()->text(),
                 QStringLiteral("Pesquisa de exames previamente gravados na pasta \"") + base +
                     QStringLiteral("\":"));
        QLineEdit *identificador = formulario.edtMascaraDePesquisaDeLaudosAnteriores();
        QVERIFY(!formulario.btnPesquisaExamesAnteriores()->isEnabled());
        QVERIFY(!formulario.btnLimpar()->isEnabled());
        QTest::keyClicks(identificador, QStringLiteral("SIL"));
        QVERIFY(!formulario.pesquisando());
        // The label still has its starting text without a number, which shows that no search has
        // run; a finished one would show a count, even 0.
        QCOMPARE(formulario.lblNumberFound()->text(), QStringLiteral("Arquivos encontrados:"));
        // The buttons need only one character, so a short text can still be searched by asking for
        // it.
        QVERIFY(formulario.btnPesquisaExamesAnteriores()->isEnabled());
        QVERIFY(formulario.btnLimpar()->isEnabled());
        QTest::keyClicks(identificador, QStringLiteral("V"));
        QVERIFY(formulario.aguardaPesquisa(5000));
        // "SILV" matches six of the nine reports: the .txt is of the wrong type, and "SOUZA" and
        // "Outro" do not contain it.
        QCOMPARE(formulario.encontrados().size(), 6);
        // Each key replaces the search before it.
        QTest::keyClicks(identificador, QStringLiteral("A_2017-05-09"));
        QVERIFY(formulario.aguardaPesquisa(5000));
        // The whole text, "SILVA_2017-05-09", is now in the identifier's field. The report of the
        // 8th and "x_SILVA.DOCX" drop out, and the one ending in "-10" stays because a wildcard
        // follows the text.
        QCOMPARE(nomes(formulario.encontrados(), base),
                 (QStringList{"a_SILVA_2017-05-09.rtf", "b_SILVA_2017-05-09.RTF", "A_silva_2017-05-09.docx",
                              "2017/Mes_05/SILVA_2017-05-09-10.RTF"}));
        identificador->clear();
        QVERIFY(!formulario.btnPesquisaExamesAnteriores()->isEnabled());
        QVERIFY(!formulario.btnLimpar()->isEnabled());
    }

    // A date shortcut alone searches by date: the grid's rows (and its empty
    // last row), the count, the first report previewed.
    void atalhoHoje() {
        TFormPesquisaExamesAnteriores formulario(*janela->aba);
        // One click fills the date field and starts the search; the identifier stays empty.
        QTest::mouseClick(formulario.atalho(AtalhoDeData::Hoje), Qt::LeftButton);
        QCOMPARE(formulario.edtMascaraDePesquisaDeLaudosAnterioresData()->text(),
                 QStringLiteral("2017-05-09"));
        QVERIFY(formulario.aguardaPesquisa(5000));
        QCOMPARE(nomes(formulario.encontrados(), base),
                 (QStringList{"a_SILVA_2017-05-09.rtf", "b_SILVA_2017-05-09.RTF", "A_silva_2017-05-09.docx",
                              "2017/Mes_05/SILVA_2017-05-09-10.RTF"}));
        QCOMPARE(formulario.lblNumberFound()->text(), QStringLiteral("4 arquivos encontrados."));
        const QAbstractItemModel *grade = formulario.StringGrid1()->model();
        // Four reports and the empty row, so the last report is in row 3 and row 4 is the blank
        // one.
        QCOMPARE(grade->rowCount(), 5);
        QCOMPARE(grade->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome do arquivo:"));
        QCOMPARE(grade->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Modificado em:"));
        QCOMPARE(grade->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Pasta:"));
        QCOMPARE(grade->index(3, 0).data().toString(), QStringLiteral("SILVA_2017-05-09-10.RTF"));
        // The day of the file's modification time set in criaLaudos, written day first, unlike the
        // date in the file's name.
        QCOMPARE(grade->index(3, 1).data().toString(), QStringLiteral("09/05/2017"));
        QCOMPARE(grade->index(3, 2).data().toString(), base + QStringLiteral("/2017/Mes_05/"));
        QCOMPARE(grade->index(4, 0).data().toString(), QString());
        // The first row is selected without a click, and its preview is already loaded when the
        // search is done.
        QCOMPARE(formulario.arquivoSelecionado(), base + QStringLiteral("/a_SILVA_2017-05-09.rtf"));
        QCOMPARE(Plataforma::textoSimples(formulario.WPRichText1()->documento()),
                 QStringLiteral("Laudo a_SILVA_2017-05-09.rtf"));
        QVERIFY(formulario.btnAbrirNoEditorDeLaudos()->isEnabled());
        // A DOCX report is shown as well.
        formulario.StringGrid1()->selectRow(2);
        // Row 2 is the third report and the only DOCX among the four, so this goes through the
        // other reader.
        QCOMPARE(Plataforma::textoSimples(formulario.WPRichText1()->documento()),
                 QStringLiteral("Laudo A_silva_2017-05-09.docx"));
        // The empty last row shows nothing to open.
        formulario.StringGrid1()->selectRow(4);
        QVERIFY(!formulario.btnAbrirNoEditorDeLaudos()->isEnabled());
    }

    // A report is read through the folder the search opened: a folder of
    // it swapped for a link after the search (to a folder holding a file of
    // the same name) shows nothing, never the other file.
    void previaPelaPastaAberta() {
        TFormPesquisaExamesAnteriores formulario(*janela->aba);
        QTest::mouseClick(formulario.atalho(AtalhoDeData::Hoje), Qt::LeftButton);
        QVERIFY(formulario.aguardaPesquisa(5000));
        // The sub-folder is kept relative to the report folder and ends in a slash; the preview
        // needs it to reach the file from the folder opened by the search.
        QCOMPARE(formulario.encontrados().value(3).subpasta, QStringLiteral("2017/Mes_05/"));
        // Repeats the month folder and the file name outside the report folder, so that after the
        // swap the old path leads to a file that exists and can be read.
        const QString outra = raiz->path() + QStringLiteral("/fora/Mes_05");
        QVERIFY(QDir().mkpath(outra));
        gravaArquivo(outra + QStringLiteral("/SILVA_2017-05-09-10.RTF"), rtf(QStringLiteral("Fora.")));
        // The real folder is moved aside and a link takes its name. The list in the form is left
        // as it was, so row 3 still names 2017/Mes_05.
        QVERIFY(QDir().rename(base + QStringLiteral("/2017"), base + QStringLiteral("/2017.velha")));
        QVERIFY(QFile::link(raiz->path() + QStringLiteral("/fora"), base + QStringLiteral("/2017")));
        formulario.StringGrid1()->selectRow(3);
        QVERIFY(!Plataforma::textoSimples(formulario.WPRichText1()->documento())
                     .contains(QStringLiteral("Fora")));
        // With nothing shown there must be nothing to open either, or the editor could receive a
        // report the user never saw.
        QVERIFY(!formulario.btnAbrirNoEditorDeLaudos()->isEnabled());
        // The refusal concerns that one row only: a report directly in the report folder is still
        // previewed afterwards.
        formulario.StringGrid1()->selectRow(0);
        QCOMPARE(Plataforma::textoSimples(formulario.WPRichText1()->documento()),
                 QStringLiteral("Laudo a_SILVA_2017-05-09.rtf"));
    }

    void nadaEncontradoELimpar() {
        TFormPesquisaExamesAnteriores formulario(*janela->aba);
        formulario.edtMascaraDePesquisaDeLaudosAnteriores()->setText(QStringLiteral("SILVA"));
        QVERIFY(formulario.aguardaPesquisa(5000));
        QVERIFY(!formulario.encontrados().isEmpty());
        // Clearing empties the fields, the list and the preview together, and leaves the grid with
        // its blank row only.
        formulario.btnLimparClick();
        QCOMPARE(formulario.edtMascaraDePesquisaDeLaudosAnteriores()->text(), QString());
        QCOMPARE(formulario.StringGrid1()->model()->rowCount(), 1);
        // After clearing, the label shows a count of 0 and does not return to its starting text.
        QCOMPARE(formulario.lblNumberFound()->text(), QStringLiteral("0 arquivos encontrados."));
        QVERIFY(formulario.WPRichText1()->documento().corpoVazio());
        QVERIFY(!formulario.btnAbrirNoEditorDeLaudos()->isEnabled());
        QVERIFY(!formulario.btnLimpar()->isEnabled());

        // A search without results must end in the same state as clearing, apart from the text
        // left in the field.
        formulario.edtMascaraDePesquisaDeLaudosAnteriores()->setText(QStringLiteral("NINGUÉM"));
        QVERIFY(formulario.aguardaPesquisa(5000));
        QCOMPARE(formulario.lblNumberFound()->text(), QStringLiteral("0 arquivos encontrados."));
        QCOMPARE(formulario.StringGrid1()->model()->rowCount(), 1);
        QVERIFY(formulario.WPRichText1()->documento().corpoVazio());
        QVERIFY(!formulario.btnAbrirNoEditorDeLaudos()->isEnabled());
    }

    // The count reads as Portuguese does: one file in the singular. The
    // identifier's label keeps its blank after the comma.
    void contagemDosEncontrados_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("contagem");
        // The longer text is in one name only, "SILVA_2017-05-09-10.RTF", while "2017-05-09" in
        // the next row is also in the three reports of that day in the top folder.
        QTest::newRow("um") << "2017-05-09-10"
                            << "1 arquivo encontrado.";
        QTest::newRow("vários") << "2017-05-09"
                                << "4 arquivos encontrados.";
        QTest::newRow("nenhum") << "1999"
                                << "0 arquivos encontrados.";
    }
    void contagemDosEncontrados() {
        QFETCH(QString, data);
        QFETCH(QString, contagem);
        TFormPesquisaExamesAnteriores formulario(*janela->aba);
        formulario.edtMascaraDePesquisaDeLaudosAnterioresData()->setText(data);
        // Starts the search by the button's routine, so the result does not depend on when typing
        // alone would start one.
        formulario.btnPesquisaExamesAnterioresClick();
        QVERIFY(formulario.aguardaPesquisa(5000));
        QCOMPARE(formulario.lblNumberFound()->text(), contagem);
        QStringList rotulos;
        // The identifier's label is looked for among all the labels of the window, by its exact
        // text.
        for (const QLabel *rotulo : formulario.findChildren<QLabel *>())
            rotulos << rotulo->text();
        QVERIFY(rotulos.contains(QStringLiteral("Forneça o nome do paciente, CPF ou outro identificador")));
    }

    // Opening the selected report in the editor asks first; "Sim" puts it
    // there as a report to be saved under a name of its own. A report in
    // the editor not saved yet is offered to be saved instead: "Salvar"
    // saves it first, "Não salvar" keeps a copy among the backups,
    // "Cancelar" keeps it in the editor.
    void abreNoEditor_data() {
        QTest::addColumn<bool>("naoSalvo");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("abriu");
        QTest::addColumn<bool>("copia");
        QTest::newRow("Sim") << false << int(mrYes) << true << false;
        QTest::newRow("Não") << false << int(mrNo) << false << false;
        // A copy is expected among the backups even though the report was also saved, since the
        // editor's content is replaced in both cases. Only "Cancelar" leaves no copy.
        QTest::newRow("não salvo, Salvar") << true << int(mrYes) << true << true;
        QTest::newRow("não salvo, Não salvar") << true << int(mrNo) << true << true;
        QTest::newRow("não salvo, Cancelar") << true << int(mrCancel) << false << false;
    }
    void abreNoEditor() {
        QFETCH(bool, naoSalvo);
        QFETCH(int, resposta);
        QFETCH(bool, abriu);
        QVERIFY(Plataforma::leRtf(janela->editor().documento(), rtf(QStringLiteral("Laudo em curso."))));
        janela->contexto().laudoNaoGuardado = naoSalvo;
        // The state of a report opened from a file that must be saved under another name. Both
        // globals are set to values that opening has to change, so the checks at the end can tell
        // whether it did.
        Exigir_Salvar_Como = true;
        Nome_do_Arquivo_Aberto = QStringLiteral("/algum/arquivo.RTF");
        TFormPesquisaExamesAnteriores formulario(*janela->aba);
        // Only one report contains "SOUZA", so it is the first row and is selected by the search
        // itself.
        formulario.edtMascaraDePesquisaDeLaudosAnteriores()->setText(QStringLiteral("SOUZA"));
        QVERIFY(formulario.aguardaPesquisa(5000));
        RespostasDeDialogos respostas;
        respostas.responde(resposta);
        const QString salvo = raiz->path() + QStringLiteral("/salvo.RTF");
        // Saving needs a second answer, the file to save to, because Exigir_Salvar_Como is set.
        // The other rows never get that far and are given none.
        if (naoSalvo && resposta == mrYes)
            respostas.escolheArquivo(salvo, 1); // "Salvar" of a report that needs a name
        formulario.btnAbrirNoEditorDeLaudosClick();
        QCOMPARE(respostas.mensagens().value(0),
                 naoSalvo ? Pergunta_Laudo_Nao_Salvo(QStringLiteral("abrir o exame selecionado"))
                          : QStringLiteral("Deseja importar o exame selecionado no editor de laudos?"));
        QCOMPARE(respostas.pedidos().value(0).botoes,
                 naoSalvo ? Botoes_Laudo_Nao_Salvo
                          : QStringList({QStringLiteral("Sim"), QStringLiteral("Não")}));
        QCOMPARE(respostas.pedidos().value(0).botaoPadrao, 0); // "Salvar", "Sim"
        // The file must hold the text that was in the editor, which shows that the save came
        // before the replacement.
        if (naoSalvo && resposta == mrYes) {
            Plataforma::Documento documento;
            QVERIFY(Plataforma::leArquivoRtf(documento, salvo));
            QCOMPARE(Plataforma::textoSimples(documento), QStringLiteral("Laudo em curso."));
        }
        // The report replaced is among the day's backups.
        QFETCH(bool, copia);
        // Compares the whole list of copies, so a copy too many fails as much as a missing one.
        QCOMPARE(Textos_das_Copias_de_Laudo(pasta->caminho()),
                 copia ? QStringList{QStringLiteral("Laudo em curso.")} : QStringList());
        // Stays true only for "Cancelar". A report just opened from the search counts as stored,
        // whatever the one before it was.
        QCOMPARE(janela->contexto().laudoNaoGuardado, naoSalvo && !abriu);
        QCOMPARE(Plataforma::textoSimples(janela->editor().documento()),
                 abriu ? QStringLiteral("Laudo 2017/Mes_04/SOUZA_2017-04-30.RTF")
                       : QStringLiteral("Laudo em curso."));
        // After opening, neither the earlier duty to save under another name nor the old file's
        // name may remain, or the next save could go to the wrong file. A refusal leaves both
        // untouched.
        QCOMPARE(Exigir_Salvar_Como, !abriu);
        QCOMPARE(Nome_do_Arquivo_Aberto.isEmpty(), abriu);
        // Accepted is what tells that a report was opened; with "Não" or "Cancelar" the form has
        // not been accepted and the result is still 0.
        QCOMPARE(formulario.result(), abriu ? int(QDialog::Accepted) : 0);
    }

    void avisoDaPasta() {
        TFormPesquisaExamesAnteriores formulario(*janela->aba);
        RespostasDeDialogos respostas;
        // Clicks on the label itself and not on a button, so the test also covers the label
        // reacting to the mouse.
        QTest::mouseClick(formulario.lblPesqExamesAnteriores(), Qt::LeftButton);
        QCOMPARE(
            respostas.mensagens(),
            QStringList{
                "AVISO IMPORTANTE: o Solvan NÃO FAZ ARQUIVO DE EXAMES ANTERIORES.\r\n\r\nEsta janela "
                "permite pesquisar somente os exames que foram salvos na pasta de armazenamento definida "
                "atualmente pelo usuário. Exames que foram salvos previamente em outras pastas, ou foram "
                "excluídos pelo usuário ou por outros softwares NÃO APARECERÃO nos resultados da "
                "busca.\r\n\r\nÉ possível definir a pasta onde os laudos são salvos acessando as "
                "configurações do Editor de Laudos."});
    }

    // The editor's "Arquivo" menu opens the window.
    void abertoPeloMenuArquivo() {
        // The action is found by its caption, which therefore must stay the same as in the menu.
        QAction *acao = janela->aba->acao(QStringLiteral("Pesquisar exames anteriores"));
        QVERIFY(acao);
        QCOMPARE(acao->toolTip(), QStringLiteral("Pesquisa laudos gravados anteriormente"));
        RespostasDeDialogos respostas;
        QString titulo;
        // Takes the title while the window is open and then rejects it, so that trigger returns
        // and the comparison can run.
        respostas.responde([&titulo](const PedidoDeDialogo &pedido) {
            titulo = pedido.titulo;
            return RespostaDeDialogo{QDialog::Rejected, {}};
        });
        acao->trigger();
        QCOMPARE(titulo, QStringLiteral("Solvan - Pesquisa de Exames Anteriores"));
    }
};

// The form and the editor's window are widgets, so the tests need the application object that this
// macro provides.
QTEST_MAIN(TstPesquisaDeLaudos)
#include "tst_pesquisadelaudos.moc"
