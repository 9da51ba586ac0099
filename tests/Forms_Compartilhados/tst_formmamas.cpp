#include "Forms_Compartilhados/AchadosMamas.h"
#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/EstadoDoLaudoMamas.h"
#include "Forms_Compartilhados/ui/CampoDeMedida.h"
#include "Forms_Compartilhados/ui/FormMamas.h"
#include "Forms_Compartilhados/ui/PaineisRecolhiveis.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

template <typename T> T *controle(const QWidget &formulario, const QString &nome) {
    T *c = formulario.findChild<T *>(nome);
    if (!c)
        qFatal("controle ausente: %s", qPrintable(nome));
    return c;
}

// The form docked as the main window docks it: a plain host that it fills.
struct Hospedeiro {
    QWidget janela;
    TFormMamas *formulario;
    Hospedeiro() : formulario(new TFormMamas) {
        auto *disposicao = new QVBoxLayout(&janela);
        disposicao->setContentsMargins(0, 0, 0, 0);
        disposicao->addWidget(formulario);
        janela.resize(1000, 690);
    }
    // Shown and painted once: the settings are applied.
    void mostra() {
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QTRY_VERIFY(Configuracoes_US_Mamas_ja_foram_aplicadas);
    }
    template <typename T = QWidget> T *c(const QString &nome) const { return controle<T>(*formulario, nome); }
};

} // namespace

class TstFormMamas : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    QStringList configuracoesGerais;

    void gravaNaSecao(const QList<std::pair<QString, QString>> &valores) {
        Plataforma::ArquivoIni ini(pasta->arquivo(QStringLiteral("Solvan_ZA.ini")));
        for (const auto &[chave, valor] : valores)
            ini.WriteString(QStringLiteral("ConfiguracoesMamas"), chave, valor);
        QVERIFY(ini.UpdateFile());
    }
    static void defineUnidade(const QString &unidade) {
        UnidadeAUsarNosFormularios = unidade;
        Recalcula_Valores_Derivados();
    }

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_US_de_Mamas();
        defineUnidade(QStringLiteral("mm"));
        AtivarRodaDoMouseNosControlesNumericos = QStringLiteral("false");
        Configuracoes_US_Mamas_ja_foram_aplicadas = false;
    }
    void cleanup() { pasta.reset(); }

    // With SOLVAN_CAPTURA=<file.png> the form, filled with a few findings,
    // is drawn into that picture (to look at it).
    void captura() {
        const QString arquivo = qEnvironmentVariable("SOLVAN_CAPTURA");
        if (arquivo.isEmpty())
            QSKIP("SOLVAN_CAPTURA não definido");
        Hospedeiro h;
        h.janela.resize(qEnvironmentVariableIntValue("SOLVAN_LARGURA") ? qEnvironmentVariableIntValue("SOLVAN_LARGURA") : 1000,
                        qEnvironmentVariableIntValue("SOLVAN_ALTURA") ? qEnvironmentVariableIntValue("SOLVAN_ALTURA") : 690);
        h.mostra();
        h.c<QCheckBox>("chbMamasCisto1")->click();
        h.c<QCheckBox>("chbMamasDescreverNodulo1")->click();
        h.c<QCheckBox>("chbMamasImplantesDobras")->click();
        if (qEnvironmentVariableIsSet("SOLVAN_COMPARACAO"))
            h.c<QPushButton>("btnComparacaoComExameAnterior")->click();
        const int rolagem = qEnvironmentVariableIntValue("SOLVAN_ROLAGEM");
        h.c<QScrollArea>("ScrollBox")->verticalScrollBar()->setValue(rolagem);
        QTest::qWait(100);
        QVERIFY(h.janela.grab().save(arquivo));
        for (const char *nome : {"CategoryPanelGroupE", "CategoryPanelGroupD", "cpMotivoDoExame", "cpExameNormal", "cpImplantes", "cpCirurgias", "cpCistos", "cpEctasias", "cpGinecomastia", "cpNodulos", "gbNodulo1", "gbMultiplosNodulos", "cpObservacoes", "gbCisto1", "cbMamasNod1Local", "cbMamasNod1Lado", "nudMamasNod1a", "lblDistMamiloNod1", "chbMamasNod1Orientacao", "cbMamasNod1Ecogenicidade", "chbDescreverDistMamiloEPeleNod1", "cbMamasCisto1Local", "chbMamasNod1PossivelCistoDeConteudoEspesso", "gbMultiplosCistos"})
            qDebug() << nome << h.c(QString::fromLatin1(nome))->minimumWidth() << h.c(QString::fromLatin1(nome))->width() << h.c(QString::fromLatin1(nome))->sizeHint() << h.c(QString::fromLatin1(nome))->minimumSizeHint();
    }
};

QTEST_MAIN(TstFormMamas)
#include "tst_formmamas.moc"
