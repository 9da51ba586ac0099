// Settings that change while the program runs reach the exam forms at once,
// and a measure already typed keeps its length. A new radiologist's first
// week, through the program's own windows: the basic wizard set to
// centimetres and blank lines, the breast ultrasound settings with the
// classic vocabulary, the settings exported, reset, the program started
// again on the defaults (millimetres), the export imported, a nodule size
// typed and its report made.

#include "Configuracoes/ui/FormAssistenteDeConfiguracoesZA.h"
#include "Forms_Compartilhados/ListasDoFormularioMamas.h"
#include "Forms_Compartilhados/ui/CampoDeMedida.h"
#include "Forms_Compartilhados/ui/FormMamas.h"
#include "Forms_Compartilhados/ui/FormMamografia.h"
#include "Janela_Principal/FormPrincipal.h"
#include "Norv_RotinasGerais/ConsultasDoSistema.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/LaudoConjugado.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Assistente = TFormAssistenteDeConfiguracoesZA;

void zeraEstado() {
    Modo_Plugin = Sem_Splash = Exibir_Ajuda_da_Linha_de_Comando = Modo_de_Teste = false;
    Assistente_Inicial_Exibido = Configuracoes_Centralizadas_Aplicadas = Laudo_Devolvido_ao_RIS = false;
    Conjugar_Mamografia_Ativo = QStringLiteral("false");
}

// The basic wizard as the physician goes through it: blank lines between
// paragraphs, centimetres, every other page as it stands, "Sim" to its
// confirmation; "Finalizar".
std::function<RespostaDeDialogo(const PedidoDeDialogo &)> percorreAssistente(RespostasDeDialogos &respostas) {
    return [&respostas](const PedidoDeDialogo &pedido) {
        auto *assistente = qobject_cast<Assistente *>(pedido.formulario);
        if (!assistente)
            return RespostaDeDialogo{};
        assistente->show();
        for (int passos = 0; assistente->paginaAtual() != Assistente::tpConclusao && passos < 20; ++passos) {
            switch (assistente->paginaAtual()) {
            case Assistente::tpFormatacaoDoLaudo:
                if (auto *saltar =
                        assistente->controle<QCheckBox>(QStringLiteral("chbSaltarLinhasEntreParagrafos"));
                    !saltar->isChecked())
                    saltar->click();
                break;
            case Assistente::tpUnidades:
                assistente->controle<QRadioButton>(QStringLiteral("rbUsarCm"))->click();
                break;
            case Assistente::tpTerminologiaEcogenicidade:
                respostas.responde(mrYes); // "... pelas novas. Confirma?"
                break;
            default:
                break;
            }
            assistente->btAvancar->click();
        }
        assistente->btAvancar->click(); // "Finalizar"
        return RespostaDeDialogo{QDialog::Accepted, {}};
    };
}

// The breast ultrasound settings: BI-RADS vocabulary "NÃO", "Gravar e
// fechar", "Sim".
std::function<RespostaDeDialogo(const PedidoDeDialogo &)>
gravaVocabularioClassico(RespostasDeDialogos &respostas) {
    return [&respostas](const PedidoDeDialogo &pedido) {
        QDialog *dialogo = pedido.formulario;
        if (!dialogo || dialogo->objectName() != u"FormConfigMamas")
            return RespostaDeDialogo{};
        dialogo->show(); // shows the settings in force
        dialogo->findChild<QRadioButton *>(QStringLiteral("rbNaoUsarTerminologiaBIRADS"))->click();
        respostas.responde(mrYes); // "Gravar as alterações efetuadas?"
        dialogo->findChild<QPushButton *>(QStringLiteral("btGravarConfiguracoesMamas"))->click();
        return RespostaDeDialogo{QDialog::Accepted, {}};
    };
}

} // namespace

class TstMudancaDeConfiguracoes : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    std::unique_ptr<RespostasDeDialogos> respostas;
    std::unique_ptr<TFormPrincipal> janela;

    // The program's main window with its own exam forms, the legal notice
    // accepted.
    void inicia() {
        janela = std::make_unique<TFormPrincipal>(QStringList{QStringLiteral("-nosplash")});
        respostas->responde(mrYes);
        QVERIFY(!janela->FormCreate());
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    }
    void menu(const char *comando) {
        QAction *acao = janela->findChild<QAction *>(QLatin1String(comando));
        QVERIFY2(acao && acao->isEnabled(), comando);
        acao->trigger();
    }
    template <typename T> T *daMamografia(const char *nome) const {
        return janela->PageControl2->widget(Aba_da_Mamografia)->findChild<T *>(QLatin1String(nome));
    }
    QStringList ecogenicidadesDoNodulo() const {
        const QComboBox *caixa = janela->PageControl2->widget(Aba_do_US_de_Mamas)
                                     ->findChild<QComboBox *>(QStringLiteral("cbMamasNod1Ecogenicidade"));
        QStringList itens;
        for (int i = 0; i < caixa->count(); ++i)
            itens << caixa->itemText(i);
        return itens;
    }
    // The nodule of the mammography described, its size typed as shown.
    void digitaTamanhoDoNodulo(const QString &tamanho) {
        auto *nodulo = daMamografia<QCheckBox>("chbMamasDescreverNodulo1Mamografia");
        if (!nodulo->isChecked())
            nodulo->click();
        auto *medida = daMamografia<CampoDeMedida>("nudMamasNod1cMamografia");
        QVERIFY(medida->isEnabled());
        medida->setFocus();
        medida->selectAll();
        QTest::keyClicks(medida, tamanho);
        QCOMPARE(medida->text(), tamanho);
    }

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }
    void init() {
        zeraEstado();
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        respostas = std::make_unique<RespostasDeDialogos>();
        Norv_Testes::Define_Administrador(true);
    }
    void cleanup() {
        janela.reset();
        respostas.reset();
        pasta.reset();
        Norv_Testes::Define_Administrador(std::nullopt);
    }

    // 15 typed under "mm" is 1,5 cm, and 15 typed under "cm" is 15 cm,
    // whether the import came before or after the size was typed.
    void importacaoComOutraUnidade_data() {
        QTest::addColumn<bool>("digitadoAntes");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("laudo");
        QTest::newRow("15 digitado sob mm, depois a importação") << true << "1,5"
                                                                 << "medindo cerca de 1,5 cm.";
        QTest::newRow("15 digitado sob cm, após a importação") << false << "15"
                                                               << "medindo cerca de 15,0 cm.";
    }
    void importacaoComOutraUnidade() {
        QFETCH(bool, digitadoAntes);
        QTemporaryDir exportadas;
        QVERIFY(exportadas.isValid());

        // First start: the wizard with "cm" and blank lines, the classic
        // vocabulary, the export.
        inicia();
        respostas->responde(percorreAssistente(*respostas));
        menu("AssistentedeConfiguraesbsicas1");
        QCOMPARE(UnidadeAUsarNosFormularios, QStringLiteral("cm"));
        // The forms follow at once.
        QCOMPARE(daMamografia<QLabel>("Label6")->text(), QStringLiteral("cm"));
        respostas->responde(gravaVocabularioClassico(*respostas));
        menu("MenuItem21");
        QCOMPARE(ecogenicidadesDoNodulo(), Ecogenicidades_de_Nodulo(false));
        respostas->responde(mrOk).escolhePasta(exportadas.path());
        menu("Exportarconfiguraes1");
        QVERIFY(respostas->mensagens().contains(QStringLiteral("Configurações exportadas com êxito.")));

        // The reset ends the program; it starts again on the defaults.
        respostas->responde(mrYes);
        menu("Resetarconfiguraes1");
        QVERIFY(!QFile::exists(pasta->arquivo(QStringLiteral("Solvan_ZA.ini"))));
        janela.reset();
        zeraEstado();
        inicia();
        QCOMPARE(UnidadeAUsarNosFormularios, QStringLiteral("mm"));
        QCOMPARE(daMamografia<QLabel>("Label6")->text(), QStringLiteral("mm"));
        QCOMPARE(ecogenicidadesDoNodulo(), Ecogenicidades_de_Nodulo(true));

        if (digitadoAntes)
            digitaTamanhoDoNodulo(QStringLiteral("15"));
        respostas->responde(mrYes).escolhePasta(exportadas.path());
        menu("Importarconfiguraes1");
        // One message lists what was imported; the settings are its first line.
        QVERIFY(!respostas->mensagens()
                     .filter(QRegularExpression(QStringLiteral("^Configurações importadas com êxito\\.$"),
                                                QRegularExpression::MultilineOption))
                     .isEmpty());
        QCOMPARE(UnidadeAUsarNosFormularios, QStringLiteral("cm"));

        // Every form shows the imported settings before anything else runs.
        QCOMPARE(daMamografia<QLabel>("Label6")->text(), QStringLiteral("cm"));
        QCOMPARE(ecogenicidadesDoNodulo(), Ecogenicidades_de_Nodulo(false));
        if (!digitadoAntes)
            digitaTamanhoDoNodulo(QStringLiteral("15"));
        QTEST(daMamografia<CampoDeMedida>("nudMamasNod1cMamografia")->text(), "campo");

        const qsizetype antes = respostas->pedidos().size();
        daMamografia<QPushButton>("btnGerarLaudo")->click();
        QCOMPARE(respostas->pedidos().size(), antes); // nothing asked, nothing refused
        const QStringList paragrafos =
            Plataforma::textoSimples(janela->tpEditorDeLaudosWPTools->WPRichText1()->documento())
                .split(u'\n');
        QFETCH(QString, laudo);
        qsizetype nodulo = -1;
        for (qsizetype i = 0; i < paragrafos.size() && nodulo < 0; ++i)
            if (paragrafos.at(i).contains(laudo))
                nodulo = i;
        QVERIFY2(nodulo > 0, qPrintable(paragrafos.join(u'\n')));
        // The imported blank line between paragraphs.
        QVERIFY2(paragrafos.at(nodulo - 1).isEmpty(), qPrintable(paragrafos.join(u'\n')));
        QVERIFY(!paragrafos.at(nodulo - 2).isEmpty());
    }
};

QTEST_MAIN(TstMudancaDeConfiguracoes)
#include "tst_mudancadeconfiguracoes.moc"
