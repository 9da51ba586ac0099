// The widgets around the report document: page setup dialog, print dialog
// set-up and preview, spelling in the context menu, underlining in an
// editor, the whole-document spelling dialog.

#include "LaudoDeTeste.h"

#include "Plataforma/Documento/RealceOrtografico.h"
#include "Plataforma/Documento/VerificadorOrtografico.h"
#include "Plataforma/ui/DialogoDeConfiguracaoDePagina.h"
#include "Plataforma/ui/DialogoDeConfiguracoesDeOrtografia.h"
#include "Plataforma/ui/DialogoDeOrtografia.h"
#include "Plataforma/ui/Impressao.h"
#include "Plataforma/ui/MenuDeOrtografia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

using namespace Plataforma;

namespace {

// Reads the formats laid over each block's layout, where a syntax highlighter puts its marks, and
// not the character formats stored in the document. Start and length count from the beginning of
// the block, so they index its text directly: in "Laudo de ultrasonografya" the marked range is
// start 9, length 15. The words come back in document order.
QStringList sublinhadas(QTextDocument *documento) {
    QStringList palavras;
    for (QTextBlock bloco = documento->begin(); bloco.isValid(); bloco = bloco.next())
        for (const QTextLayout::FormatRange &f : bloco.layout()->formats())
            if (f.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                palavras << bloco.text().mid(f.start, f.length);
    return palavras;
}

// Where a word of the editor is on screen.
QPoint pontoDe(QTextEdit &editor, const QString &palavra) {
    // The search ignores case and takes the first match, so the word must be in the text. Moving
    // two characters in drops the selection and puts the point inside the word instead of on its
    // edge, where it could count as the neighbouring space. The result is in viewport coordinates.
    QTextCursor cursor = editor.document()->find(palavra);
    cursor.setPosition(cursor.selectionStart() + 2);
    return editor.cursorRect(cursor).center();
}

} // namespace

// The tests share one spelling checker, so what one of them tells it to ignore stays ignored in
// those that run later. The folder is declared before the checker and therefore outlives it on
// destruction.
class TstInterfaceDeDocumento : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;
    std::unique_ptr<VerificadorOrtografico> verificador_;

    // Finds a spin box by its object name, which makes the names set in the dialog part of what
    // these tests rely on. An unknown name gives null, and the callers use the result without
    // checking.
    QDoubleSpinBox *caixa(QDialog &dialogo, const char *nome) {
        return dialogo.findChild<QDoubleSpinBox *>(QLatin1String(nome));
    }

private slots:
    void initTestCase() {
        verificador_ =
            std::make_unique<VerificadorOrtografico>(pasta_.filePath(QStringLiteral("usuario.adu")));
        // A skip here, in the set-up, skips all the tests of the class, including those that need
        // no dictionary.
        if (!verificador_->carrega())
            QSKIP("hunspell-pt-br is not installed");
    }

    // The page setup in centimetres with a decimal comma; the values come
    // back in exact twips.
    void configuracaoDePagina() {
        DialogoDeConfiguracaoDePagina dialogo(ConfiguracaoDePagina{});
        QCOMPARE(caixa(dialogo, "largura")->text(), QStringLiteral("21,00 cm"));
        QCOMPARE(caixa(dialogo, "altura")->text(), QStringLiteral("29,70 cm"));
        QCOMPARE(caixa(dialogo, "margemEsquerda")->text(), QStringLiteral("2,50 cm"));
        QCOMPARE(caixa(dialogo, "distanciaDoRodape")->text(), QStringLiteral("1,25 cm"));
        auto *papel = dialogo.findChild<QComboBox *>(QStringLiteral("papel"));
        QCOMPARE(papel->currentText(), QStringLiteral("A4 (21 x 29,7 cm)"));
        // An untouched dialog must return the very page it was given, although the boxes show only
        // two decimals.
        QCOMPARE(dialogo.pagina(), ConfiguracaoDePagina{});

        // Typed with a point or a comma.
        QDoubleSpinBox *esquerda = caixa(dialogo, "margemEsquerda");
        // Selecting first makes the typed digits replace the old number; the selection leaves the
        // unit out.
        esquerda->selectAll();
        QTest::keyClicks(esquerda, QStringLiteral("3.0"));
        QDoubleSpinBox *superior = caixa(dialogo, "margemSuperior");
        superior->selectAll();
        QTest::keyClicks(superior, QStringLiteral("1,75"));
        ConfiguracaoDePagina esperada;
        // A twip is 1/1440 inch: 3 cm / 2.54 * 1440 = 1700.79, rounded to 1701, and 1.75 cm gives
        // 992.13, rounded to 992.
        esperada.margemEsquerda = 1701;
        esperada.margemSuperior = 992;
        QCOMPARE(dialogo.pagina(), esperada);

        // A paper chosen by name; sizes of no paper are "Personalizado".
        papel->setCurrentIndex(papel->findText(QStringLiteral("Ofício (21,59 x 35,56 cm)")));
        // Changing the index from code does not emit this signal, which Qt keeps for a choice made
        // by the user, so the test emits it. The sizes are then whole inches and halves: 8.5 *
        // 1440 = 12240 and 14 * 1440 = 20160.
        emit papel->activated(papel->currentIndex());
        QCOMPARE(dialogo.pagina().larguraDoPapel, 12240);
        QCOMPARE(dialogo.pagina().alturaDoPapel, 20160);
        caixa(dialogo, "altura")->setValue(30);
        QCOMPARE(papel->currentText(), QStringLiteral("Personalizado"));

        // No room for text: said why, and OK is off.
        auto *ok = dialogo.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QVERIFY(ok->isEnabled());
        // The paper is still 21.59 cm wide and the left margin 3 cm, so a right margin of 19 cm
        // leaves -0.41 cm for the text. With 2 cm there are 16.59 cm, and OK comes back.
        caixa(dialogo, "margemDireita")->setValue(19);
        QVERIFY(!ok->isEnabled());
        QCOMPARE(dialogo.findChild<QLabel *>(QStringLiteral("problema"))->text(),
                 QStringLiteral("As margens esquerda e direita não deixam espaço para o texto."));
        caixa(dialogo, "margemDireita")->setValue(2);
        QVERIFY(ok->isEnabled());
    }

    // The print dialog as "Imprimir" prepares it.
    void dialogoDeImpressao() {
        QPrinter impressora;
        QPrintDialog dialogo(&impressora);
        configuraDialogoDeImpressao(dialogo, impressora, 3);
        QVERIFY(dialogo.testOption(QAbstractPrintDialog::PrintPageRange));
        QCOMPARE(dialogo.minPage(), 1);
        QCOMPARE(dialogo.maxPage(), 3);
        QCOMPARE(dialogo.fromPage(), 1);
        QCOMPARE(dialogo.toPage(), 3);
        // The range 1 to 3 is only filled in; the selected choice remains the whole document.
        QCOMPARE(dialogo.printRange(), QAbstractPrintDialog::AllPages);
        QCOMPARE(impressora.copyCount(), 1);
    }

    // The preview shows the pages the PDF has.
    void visualizacaoDeImpressao() {
        const Documento laudo = LaudoDeTeste::laudo();
        VisualizacaoDeImpressao visualizacao(laudo);
        visualizacao.show();
        // Retries while events are processed, since the page count need not be ready as soon as
        // the window is shown.
        QTRY_COMPARE(visualizacao.totalDePaginas(), 2);
        visualizacao.close();
    }

    // A misspelt word's context menu: suggestions that replace it (one
    // undo step), "Adicionar ao dicionário", "Ignorar"; nothing for a word
    // spelt right.
    void menuDeContexto() {
        QTextEdit editor;
        editor.resize(500, 200);
        editor.setPlainText(QStringLiteral("Exame de ultrasonografya com achado xyzwq normal."));
        editor.show();
        QMenu menu;
        QAction *copiar = menu.addAction(QStringLiteral("Copiar"));
        // For a correct word the function returns false and must leave the menu as it was, with
        // its single entry.
        QVERIFY(!acrescentaOrtografiaAoMenu(&menu, &editor, pontoDe(editor, QStringLiteral("Exame")),
                                            verificador_.get()));
        QCOMPARE(menu.actions().size(), 1);

        QVERIFY(acrescentaOrtografiaAoMenu(&menu, &editor, pontoDe(editor, QStringLiteral("ultrasonografya")),
                                           verificador_.get()));
        QStringList textos;
        for (QAction *acao : menu.actions())
            textos << acao->text();
        QVERIFY(textos.contains(QStringLiteral("ultrassonografia")));
        // How many suggestions there are depends on the dictionary, so only the tail is compared.
        // The empty text is the separator; the spelling entries go in front of what the menu
        // already held.
        QCOMPARE(textos.mid(textos.size() - 4),
                 (QStringList{"Adicionar ao dicionário", "Ignorar", QString(), "Copiar"}));
        QCOMPARE(menu.actions().last(), copiar);
        for (QAction *acao : menu.actions())
            if (acao->text() == QStringLiteral("ultrassonografia"))
                acao->trigger();
        QCOMPARE(editor.toPlainText(), QStringLiteral("Exame de ultrassonografia com achado xyzwq normal."));
        // A single undo must restore the whole word. It also brings back the misspelling that the
        // read-only check below needs.
        editor.undo();
        QCOMPARE(editor.toPlainText(), QStringLiteral("Exame de ultrasonografya com achado xyzwq normal."));

        QMenu outro;
        QVERIFY(acrescentaOrtografiaAoMenu(&outro, &editor, pontoDe(editor, QStringLiteral("xyzwq")),
                                           verificador_.get()));
        for (QAction *acao : outro.actions())
            if (acao->text() == QStringLiteral("Ignorar"))
                acao->trigger();
        // Ignoring acts on the checker, not on the editor, so the same word gets no entries when
        // asked about again.
        QVERIFY(verificador_->correta(QStringLiteral("xyzwq")));
        QVERIFY(!acrescentaOrtografiaAoMenu(&outro, &editor, pontoDe(editor, QStringLiteral("xyzwq")),
                                            verificador_.get()));
        // The word is still misspelt here, so the refusal comes from the editor being read-only.
        editor.setReadOnly(true);
        QVERIFY(!acrescentaOrtografiaAoMenu(
            &outro, &editor, pontoDe(editor, QStringLiteral("ultrasonografya")), verificador_.get()));
    }

    // Typing in an editor: the word is underlined once it is left.
    void sublinhadoNoEditor() {
        QTextEdit editor;
        ativaOrtografiaAoDigitar(&editor, verificador_.get());
        editor.show();
        QTest::keyClicks(&editor, QStringLiteral("Laudo de ultrasonografya"));
        // The cursor still touches the end of the word, which may be unfinished, so nothing is
        // marked yet.
        QVERIFY(sublinhadas(editor.document()).isEmpty());
        QTest::keyClicks(&editor, QStringLiteral(" e"));
        QCOMPARE(sublinhadas(editor.document()), QStringList{QStringLiteral("ultrasonografya")});
        QTest::keyClicks(&editor, QStringLiteral(" mamografiia"));
        QCOMPARE(sublinhadas(editor.document()), QStringList{QStringLiteral("ultrasonografya")});
        // Home changes no text: moving the cursor away is enough for the last word to be marked.
        QTest::keyClick(&editor, Qt::Key_Home);
        QCOMPARE(sublinhadas(editor.document()),
                 (QStringList{QStringLiteral("ultrasonografya"), QStringLiteral("mamografiia")}));
    }

    // The whole-document dialog, to its end.
    void dialogoDeOrtografia() {
        QTextEdit editor;
        editor.setPlainText(QStringLiteral("Primeiro erroo e outro erroo. Mamografiia normal."));
        DialogoDeOrtografia dialogo(&editor, verificador_.get());
        // The constructor has already searched for the first error and selected it in the editor,
        // before the dialog is shown.
        QCOMPARE(dialogo.palavraAtual(), QStringLiteral("erroo"));
        QCOMPARE(editor.textCursor().selectedText(), QStringLiteral("erroo"));
        QVERIFY(dialogo.findChild<QLabel *>(QStringLiteral("trecho"))
                    ->text()
                    .contains(QStringLiteral("erroo</b>")));
        dialogo.findChild<QLineEdit *>(QStringLiteral("trocarPor"))->setText(QStringLiteral("erro"));
        dialogo.findChild<QPushButton *>(QStringLiteral("trocarTodas"))->click();
        // Both occurrences of "erroo" went in one click, so the next stop is the other
        // misspelling. Its replacement box comes filled with a suggestion, and the next click
        // accepts it untouched.
        QCOMPARE(dialogo.palavraAtual(), QStringLiteral("Mamografiia"));
        QCOMPARE(dialogo.findChild<QLineEdit *>(QStringLiteral("trocarPor"))->text(),
                 QStringLiteral("Mamografia"));
        dialogo.findChild<QPushButton *>(QStringLiteral("trocar"))->click();
        QVERIFY(dialogo.terminou());
        QCOMPARE(dialogo.findChild<QLabel *>(QStringLiteral("situacao"))->text(),
                 QStringLiteral("A verificação ortográfica foi concluída."));
        QVERIFY(!dialogo.findChild<QPushButton *>(QStringLiteral("trocar"))->isEnabled());
        QCOMPARE(editor.toPlainText(), QStringLiteral("Primeiro erro e outro erro. Mamografia normal."));
    }

    // The spelling settings: the switch, and the user's words taken out of
    // the dictionary.
    void configuracoesDeOrtografia() {
        // A checker with a word file of its own keeps these words out of the shared one and makes
        // the count of two below exact.
        VerificadorOrtografico verificador(pasta_.filePath(QStringLiteral("configuracoes.adu")));
        QVERIFY(verificador.carrega());
        QVERIFY(verificador.adicionaAoDicionario(QStringLiteral("ecoestrutural")));
        QVERIFY(verificador.adicionaAoDicionario(QStringLiteral("hipoecoidal")));
        DialogoDeConfiguracoesDeOrtografia dialogo(&verificador, true);
        QVERIFY(dialogo.findChild<QCheckBox *>(QStringLiteral("aoDigitar"))->isChecked());
        auto *lista = dialogo.findChild<QListWidget *>(QStringLiteral("palavras"));
        QCOMPARE(lista->count(), 2);
        QCOMPARE(lista->item(0)->text(), QStringLiteral("ecoestrutural"));
        lista->item(0)->setSelected(true);
        dialogo.findChild<QPushButton *>(QStringLiteral("remover"))->click();
        QCOMPARE(lista->count(), 1);
        // Removal reaches the checker at once, without the dialog being accepted, and leaves the
        // other word known.
        QVERIFY(!verificador.correta(QStringLiteral("ecoestrutural")));
        QVERIFY(verificador.correta(QStringLiteral("hipoecoidal")));
        QCOMPARE(verificador.palavrasDoUsuario(), QStringList{QStringLiteral("hipoecoidal")});
        dialogo.findChild<QCheckBox *>(QStringLiteral("aoDigitar"))->setChecked(false);
        QVERIFY(!dialogo.verificarAoDigitar());
    }
};

// Widgets need a full QApplication, which this macro creates before running the tests.
QTEST_MAIN(TstInterfaceDeDocumento)
#include "tst_interfacededocumento.moc"
