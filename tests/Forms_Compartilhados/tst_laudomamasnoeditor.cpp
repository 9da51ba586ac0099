// The whole road of a breast ultrasound report in the program: the form in
// its tab, "  Gerar Laudo", the report in the editor and on the clipboard,
// the editor's tab shown; and the combined report, which leaves the editor
// alone and sends the user to the mammography tab.

#include "Principal/HospedeiroDoEditor.h"

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/GeradorDeLaudoMamas.h"
#include "Forms_Compartilhados/ui/FormMamas.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/LaudoConjugado.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QMimeData>
#include <QPushButton>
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

QStringList paragrafos(const QTextDocument *documento) {
    QStringList lista = Plataforma::textoSimples(documento).split(u'\n');
    while (!lista.isEmpty() && lista.constLast().isEmpty())
        lista.removeLast();
    return lista;
}

} // namespace

class TstLaudoMamasNoEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    std::unique_ptr<HospedeiroDoEditor> janela;
    TFormMamas *formulario = nullptr;

    void gera() { formulario->findChild<QPushButton *>(QStringLiteral("btnGerarLaudo"))->click(); }

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Arquivo_INI();
        Le_Configuracoes_US_de_Mamas();
        Resetar_Banco_de_Frases_ZA();
        Modo_Plugin = false;
        Conjugar_Mamografia_Ativo = QStringLiteral("false");
        Laudo_US_Mamas_Armazenado.clear();
        janela = std::make_unique<HospedeiroDoEditor>();
        janela->contexto().teclasModificadoras = [] {
            return Qt::KeyboardModifiers();
        };
        QWidget *aba = janela->PageControl2->widget(Aba_do_US_de_Mamas);
        formulario = new TFormMamas(janela->servicos.get());
        // The form takes the place of the sheet's empty stand-in.
        QLayoutItem *vazio = aba->layout()->takeAt(0);
        delete vazio->widget();
        delete vazio;
        aba->layout()->addWidget(formulario);
        janela->PageControl2->setCurrentIndex(Aba_do_US_de_Mamas);
        janela->janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela->janela));
        QTRY_VERIFY(Configuracoes_US_Mamas_ja_foram_aplicadas);
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    }
    void cleanup() {
        janela.reset();
        pasta.reset();
        Conjugar_Mamografia_Ativo = QStringLiteral("false");
        Configuracoes_US_Mamas_ja_foram_aplicadas = false;
    }

    void laudoNoEditorENaAreaDeTransferencia() {
        RespostasDeDialogos respostas;
        gera();
        QVERIFY(respostas.pedidos().isEmpty());
        QCOMPARE(paragrafos(janela->editor().documento().corpo()), Paragrafos);
        const QMimeData *area = QGuiApplication::clipboard()->mimeData();
        QVERIFY(area->hasFormat(QStringLiteral("text/rtf")));
        Plataforma::Documento colado;
        QVERIFY(Plataforma::leRtf(colado, area->data(QStringLiteral("text/rtf"))));
        QCOMPARE(paragrafos(colado.corpo()), Paragrafos);
        QCOMPARE(Ultimo_Tipo_de_Exame, QStringLiteral("MAMAS"));
        // The preview shows the editor.
        QCOMPARE(janela->PageControl2->currentWidget(), janela->aba);
    }

    void laudoConjugado() {
        Conjugar_Mamografia_Ativo = QStringLiteral("true");
        janela->editor().documento().corpo()->setPlainText(QStringLiteral("laudo anterior"));
        RespostasDeDialogos respostas;
        gera();
        QCOMPARE(respostas.mensagens(), QStringList{Mensagem_Laudo_US_Armazenado});
        QCOMPARE(janela->editor().documento().corpo()->toPlainText(), QStringLiteral("laudo anterior"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
        QCOMPARE(janela->PageControl2->currentIndex(), Aba_da_Mamografia);
        QVERIFY(ServicosDaJanelaPrincipal::Destacada(janela->PageControl2->widget(Aba_da_Mamografia)));
        QVERIFY(Laudo_US_Mamas_Armazenado.contains(QStringLiteral("Mamas de morfologia normal")));
    }
};

QTEST_MAIN(TstLaudoMamasNoEditor)
#include "tst_laudomamasnoeditor.moc"
