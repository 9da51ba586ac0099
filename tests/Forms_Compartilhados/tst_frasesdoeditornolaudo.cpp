// A phrase saved in the phrase bank editor is what the next report says,
// without a restart.

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Banco_de_Frases/ui/FormEditorFrases.h"
#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/GeradorDeLaudoMamas.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/LaudoConjugado.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Key of the phrase in the bank. Both steps of the test build object names from it, "lbledit_" for
// the text field and "btnRestaura_Frase_" for the restore button, so it must match the editor's
// names letter by letter or findChild returns null.
const QString Inicial = QStringLiteral("Frase__Inicial_Laudo_Mamas");
const QString Padrao = QStringLiteral("Mamas de morfologia normal e contornos regulares.");

QString laudoNormal() {
    rtf_string.clear();
    // No phrases are passed in, so the generator has to fetch them itself on this call; that is
    // what lets an edit show without a restart. The callback answers the male patient question,
    // which findings without gynecomastia do not raise.
    const DesfechoDoLaudoMamas desfecho = Gera_Laudo_US_Mamas(AchadosMamas{}, [] { return false; });
    return desfecho.rtf;
}

// Opens the editor from the menu, lets `edita` change it, and saves.
void editaESalva(const std::function<void(TFormEditorFrases &)> &edita) {
    // The answers are queued before the editor opens, in the order they are to be used: a Yes, the
    // editor form itself, then another Yes.
    RespostasDeDialogos respostas;
    respostas.responde(mrYes).responde([&](const PedidoDeDialogo &pedido) {
        auto &editor = *static_cast<TFormEditorFrases *>(pedido.formulario);
        edita(editor);
        editor.btnGravarAlteracoes->click();
        // Read after the click, so the answer carries whatever result the save button left on the
        // form.
        return RespostaDeDialogo{editor.result(), {}};
    });
    respostas.responde(mrYes);
    Abre_Editor_de_Frases(nullptr);
}

} // namespace

class TstFrasesDoEditorNoLaudo : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;

private slots:
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        // The temporary folder comes before any reading of settings, so that settings and phrase
        // bank are those of the test.
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Arquivo_INI();
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        Conjugar_Mamografia_Ativo = QStringLiteral("false");
        Resetar_Banco_de_Frases_ZA();
    }
    void cleanupTestCase() { pasta.reset(); }

    void fraseAlteradaEDepoisRestaurada() {
        QVERIFY(laudoNormal().contains(Padrao));

        editaESalva([](TFormEditorFrases &editor) {
            editor.findChild<QLineEdit *>("lbledit_" + Inicial)->setText("Mamas de aspecto habitual.");
        });
        const QString alterado = laudoNormal();
        QVERIFY2(alterado.contains("Mamas de aspecto habitual."), qPrintable(alterado));
        QVERIFY(!alterado.contains(Padrao));

        // The restore button must bring back the default text in the bank, not only on screen,
        // since the last check generates a new report.
        editaESalva([](TFormEditorFrases &editor) {
            editor.findChild<QPushButton *>("btnRestaura_Frase_" + Inicial)->click();
        });
        QVERIFY(laudoNormal().contains(Padrao));
    }
};

QTEST_MAIN(TstFrasesDoEditorNoLaudo)
#include "tst_frasesdoeditornolaudo.moc"
