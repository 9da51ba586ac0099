#include "Plataforma/Sistema/ArquivoIni.h"
#include "Principal/Configuracoes.h"
#include "Principal/ui/FormDeConfiguracoes.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A settings form of the main settings, declared as a form of the program
// declares its own: defaults and senses from the main key table, keys of two
// files, a chain of enabling.
enum : int { Titulo, Abas, Rede };

constexpr GrupoDeCampos Grupos[] = {
    {u"Título", {}, ColunaDoGrupo::Esquerda},
    {u"Abas", {}, ColunaDoGrupo::Direita, DisposicaoDoGrupo::Coluna, u"Abas que a janela não mostra."},
    {u"Rede", {}, ColunaDoGrupo::Inteira, DisposicaoDoGrupo::ComRotulos},
};

constexpr EscolhaDoCampo Tipos[] = {
    {{}, u"Proxy HTTP", u"HTTP Proxy"},
    {{}, u"SOCKS 5", u"SOCKS5 Firewall"},
};

// A list of fixed texts, and one the user may type into that stores a
// fallback for what is none of its items.
constexpr EscolhaDoCampo Codificacoes[] = {
    {{}, u"Unicode", u"Unicode"},
    {{}, u"Ansi", u"Ansi"},
};
constexpr EscolhaDoCampo Espacamentos[] = {
    {{}, u"1,00 pt", u"240"},
    {{}, u"1,15 pt (padrão)", u"276"},
    {{}, u"2,00 pt", u"480"},
};

constexpr CampoDeConfiguracao Campos[] = {
    Caixa(&TituloNegrito, Titulo, u"cbNegrito", u"negrito"),
    Caixa(&TituloItalico, Titulo, u"cbItalico", u"itálico").por(u"cbNegrito"),
    Par(&TituloCentralizado, Titulo, {u"rbCentro", u"centralizado", u"true"},
        {u"rbEsquerda", u"à esquerda", u"false"}),
    Edicao(&Abas_Ocultas, Abas, u"edtAbas").por(u"cbItalico").comBotao(u"btAbas", u"..."),
    Lista(&CodificacaoHTML, Abas, u"cbCodificacao", Codificacoes).comDica(u"Codificação"),
    Lista(&EspacamentoEntreLinhas, Abas, u"cbEspacamento", Espacamentos, u"Espaçamento:")
        .comTextoLivre()
        .senaoGrava(u"276"),
    Lista(&TipoDeProxy, Rede, u"cbTipo", Tipos, u"Tipo:").por(u"cbNegrito"),
};

class FormDeTeste : public TFormDeConfiguracoes {
public:
    explicit FormDeTeste(const DeclaracaoDeConfiguracoes &declaracao = {Grupos, Campos})
        : TFormDeConfiguracoes(declaracao,
                               {QStringLiteral("FormDeTeste"), QStringLiteral("Teste"),
                                QStringLiteral("Teste"), QStringLiteral("btResetar"),
                                QStringLiteral("btGravar")},
                               nullptr, nullptr) {}

    // What the form checks before a save (by default nothing).
    std::function<bool()> conferencia;

protected:
    bool confereAntesDeGravar() override { return !conferencia || conferencia(); }
};

QAbstractButton *botao(const FormDeTeste &f, const char *nome) {
    auto *b = f.findChild<QAbstractButton *>(QString::fromLatin1(nome));
    if (!b)
        qFatal("controle ausente: %s", nome);
    return b;
}

void abre(FormDeTeste &f) {
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
}

} // namespace

class TstFormDeConfiguracoes : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;

private slots:
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Arquivo_INI();
    }
    void cleanup() { pasta.reset(); }

    // A box stands for exactly "true"; a pair by its key's sense
    // (TituloCentralizado is on for anything but "false").
    void mostraPeloSentidoDaChave_data() {
        QTest::addColumn<QString>("negrito");
        QTest::addColumn<QString>("centralizado");
        QTest::addColumn<bool>("caixa");
        QTest::addColumn<QString>("botaoDoPar");
        QTest::newRow("ligados") << "true"
                                 << "true" << true << "rbCentro";
        QTest::newRow("desligados") << "false"
                                    << "false" << false << "rbEsquerda";
        QTest::newRow("outro texto") << "TRUE"
                                     << "sim" << false << "rbCentro";
        QTest::newRow("vazios") << ""
                                << "" << false << "rbCentro";
    }
    void mostraPeloSentidoDaChave() {
        QFETCH(QString, negrito);
        QFETCH(QString, centralizado);
        QFETCH(bool, caixa);
        QFETCH(QString, botaoDoPar);
        TituloNegrito = negrito;
        TituloCentralizado = centralizado;
        FormDeTeste f;
        abre(f);
        QCOMPARE(botao(f, "cbNegrito")->isChecked(), caixa);
        QVERIFY(f.controle<QAbstractButton>(botaoDoPar)->isChecked());
        QVERIFY(!f.Configuracoes_Alteradas());
    }

    // Each control is enabled while its enabler is enabled and checked, down
    // the chain.
    void habilitacaoEmCadeia_data() {
        QTest::addColumn<bool>("negrito");
        QTest::addColumn<bool>("italico");
        QTest::addColumn<bool>("italicoHabilitado");
        QTest::addColumn<bool>("abasHabilitadas");
        QTest::newRow("ambos") << true << true << true << true;
        QTest::newRow("sem itálico") << true << false << true << false;
        QTest::newRow("sem negrito") << false << true << false << false;
    }
    void habilitacaoEmCadeia() {
        QFETCH(bool, negrito);
        QFETCH(bool, italico);
        QFETCH(bool, italicoHabilitado);
        QFETCH(bool, abasHabilitadas);
        FormDeTeste f;
        abre(f);
        botao(f, "cbNegrito")->setChecked(true);
        botao(f, "cbItalico")->setChecked(italico);
        botao(f, "cbNegrito")->setChecked(negrito);
        QCOMPARE(botao(f, "cbItalico")->isEnabled(), italicoHabilitado);
        QCOMPARE(f.controle<QLineEdit>(QStringLiteral("edtAbas"))->isEnabled(), abasHabilitadas);
        QCOMPARE(botao(f, "btAbas")->isEnabled(), abasHabilitadas); // the edit's button with it
    }

    // A group may open with a text; the button after an edit is a command,
    // not an edit: clicking it leaves the form unmodified.
    void textoDoGrupoEBotaoDaEdicao() {
        TituloItalico = QStringLiteral("true"); // the edit and its button enabled as the form opens
        FormDeTeste f;
        abre(f);
        bool textoNoGrupo = false;
        for (const QLabel *rotulo : f.findChildren<QLabel *>())
            textoNoGrupo |= rotulo->text() == QStringLiteral("Abas que a janela não mostra.") &&
                            qobject_cast<QGroupBox *>(rotulo->parentWidget());
        QVERIFY(textoNoGrupo);
        int cliques = 0;
        QObject::connect(f.controle<QPushButton>(QStringLiteral("btAbas")), &QPushButton::clicked,
                         [&cliques] { ++cliques; });
        botao(f, "btAbas")->click();
        QCOMPARE(cliques, 1);
        QVERIFY(!f.Configuracoes_Alteradas());
    }

    // A form of whole-width groups only starts them at the top: the room
    // left is below them.
    void soGruposInteirosComecamNoTopo() {
        constexpr GrupoDeCampos inteiro[] = {{u"Abas", u"gbAbas", ColunaDoGrupo::Inteira}};
        constexpr CampoDeConfiguracao campo[] = {Edicao(&Abas_Ocultas, 0, u"edtAbas")};
        FormDeTeste f({inteiro, campo});
        f.resize(800, 600);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const auto *grupo = f.findChild<QGroupBox *>(QStringLiteral("gbAbas"));
        QVERIFY2(grupo->y() < grupo->height(), qPrintable(QString::number(grupo->y())));
    }

    // A save its check refuses writes nothing and leaves the form open with
    // what was entered, from the button and from the window frame alike; a
    // later save that passes writes it.
    void conferenciaRecusadaMantemOFormularioAberto() {
        RespostasDeDialogos respostas;
        respostas.responde(mrYes).responde(mrYes).responde(mrYes);
        FormDeTeste f;
        bool aceita = false;
        f.conferencia = [&aceita] {
            return aceita;
        };
        abre(f);
        f.controle<QLineEdit>(QStringLiteral("edtAbas"))->setText(QStringLiteral("MAMOG"));
        botao(f, "cbItalico")->click();
        botao(f, "btGravar")->click();
        QVERIFY(f.isVisible());
        static_cast<QDialog &>(f).reject(); // the window frame's close
        QVERIFY(f.isVisible());
        QVERIFY(f.Configuracoes_Alteradas());
        QCOMPARE(f.controle<QLineEdit>(QStringLiteral("edtAbas"))->text(), QStringLiteral("MAMOG"));
        QVERIFY(!QFile::exists(pasta->arquivo(QStringLiteral("Solvan_ZA.ini"))));
        QCOMPARE(TituloItalico, QStringLiteral("false"));

        aceita = true;
        botao(f, "btGravar")->click();
        QVERIFY(!f.isVisible());
        QCOMPARE(TituloItalico, QStringLiteral("true"));
        QCOMPARE(respostas.mensagens().size(), 3);
    }

    // A save writes each key to its own file and section and reads the
    // settings again.
    void gravaCadaChaveEmSeuArquivo() {
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        FormDeTeste f;
        abre(f);
        botao(f, "cbItalico")->click();
        botao(f, "rbEsquerda")->click();
        f.controle<QLineEdit>(QStringLiteral("edtAbas"))->setText(QStringLiteral("MAMOG"));
        botao(f, "btGravar")->click();

        QCOMPARE(respostas.mensagens(), QStringList{QStringLiteral("Gravar as alterações efetuadas?")});
        QCOMPARE(f.result(), int(QDialog::Accepted));
        Plataforma::ArquivoIni principal(pasta->arquivo(QStringLiteral("Solvan_ZA.ini")));
        QCOMPARE(
            principal.ReadString(QStringLiteral("ConfiguracoesGerais"), QStringLiteral("TituloItalico"), {}),
            QStringLiteral("true"));
        QCOMPARE(principal.ReadString(QStringLiteral("ConfiguracoesGerais"),
                                      QStringLiteral("TituloCentralizado"), {}),
                 QStringLiteral("false"));
        Plataforma::ArquivoIni abas(pasta->arquivo(QStringLiteral("abas.ini")));
        QCOMPARE(abas.ReadString(QStringLiteral("Configuracoes_Abas"), QStringLiteral("Abas_Ocultas"), {}),
                 QStringLiteral("MAMOG"));
        QCOMPARE(TituloItalico, QStringLiteral("true"));
        QCOMPARE(Abas_Ocultas, QStringLiteral("MAMOG"));
    }

    // A list shows the item of the stored text and stores the text of the
    // item it shows; what no item stands for shows the fallback's item (or
    // leaves the list as it stands, without one) and is stored as the
    // fallback (or empty).
    void listaMapeiaOsTextos_data() {
        QTest::addColumn<QString>("codificacao");
        QTest::addColumn<QString>("espacamento");
        QTest::addColumn<QString>("codificacaoMostrada");
        QTest::addColumn<QString>("espacamentoMostrado");
        QTest::addColumn<QString>("espacamentoDigitado");
        QTest::addColumn<QString>("codificacaoGravada");
        QTest::addColumn<QString>("espacamentoGravado");
        QTest::newRow("itens") << "Ansi"
                               << "480"
                               << "Ansi"
                               << "2,00 pt" << QString() << "Ansi"
                               << "480";
        QTest::newRow("fora dos itens") << "utf-8"
                                        << "300"
                                        << ""
                                        << "1,15 pt (padrão)" << QString() << ""
                                        << "276";
        QTest::newRow("texto digitado") << "Unicode"
                                        << "240"
                                        << "Unicode"
                                        << "1,00 pt"
                                        << "3 pt"
                                        << "Unicode"
                                        << "276";
    }
    void listaMapeiaOsTextos() {
        QFETCH(QString, codificacao);
        QFETCH(QString, espacamento);
        QFETCH(QString, codificacaoMostrada);
        QFETCH(QString, espacamentoMostrado);
        QFETCH(QString, espacamentoDigitado);
        QFETCH(QString, codificacaoGravada);
        QFETCH(QString, espacamentoGravado);
        CodificacaoHTML = codificacao;
        EspacamentoEntreLinhas = espacamento;
        RespostasDeDialogos respostas;
        respostas.responde(mrYes).responde(mrYes); // a typed text is no item: asked again
        FormDeTeste f;
        // Made with nothing chosen when the default is no item.
        f.controle<QComboBox>(QStringLiteral("cbCodificacao"))->setCurrentIndex(-1);
        abre(f);
        auto *cod = f.controle<QComboBox>(QStringLiteral("cbCodificacao"));
        auto *esp = f.controle<QComboBox>(QStringLiteral("cbEspacamento"));
        QCOMPARE(cod->currentText(), codificacaoMostrada);
        QCOMPARE(cod->toolTip(), QStringLiteral("Codificação"));
        QCOMPARE(esp->currentText(), espacamentoMostrado);
        QVERIFY(!f.Configuracoes_Alteradas());
        if (!espacamentoDigitado.isEmpty()) {
            esp->lineEdit()->selectAll();
            QTest::keyClicks(esp->lineEdit(), espacamentoDigitado);
            QVERIFY(f.Configuracoes_Alteradas()); // a list changed alone is a change
        }
        botao(f, "btGravar")->click();
        QCOMPARE(respostas.mensagens().size(), espacamentoDigitado.isEmpty() ? 1 : 2);
        Plataforma::ArquivoIni principal(pasta->arquivo(QStringLiteral("Solvan_ZA.ini")));
        QCOMPARE(principal.ReadString(QStringLiteral("ConfiguracoesGerais"),
                                      QStringLiteral("CodificacaoHTML"), QStringLiteral("?")),
                 codificacaoGravada);
        QCOMPARE(principal.ReadString(QStringLiteral("ConfiguracoesGerais"),
                                      QStringLiteral("EspacamentoEntreLinhas"), QStringLiteral("?")),
                 espacamentoGravado);
    }

    // A list shows the item that stands for the stored text (another text
    // leaves it as it stands), writes the text of the item picked, and is
    // dimmed with its label while its enabler is off.
    void listaMostraEGravaOTextoDoItem_data() {
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("itemMostrado");
        QTest::newRow("item") << "SOCKS5 Firewall"
                              << "SOCKS 5";
        QTest::newRow("texto de nenhum item") << "SOCKS9"
                                              << "Proxy HTTP";
    }
    void listaMostraEGravaOTextoDoItem() {
        QFETCH(QString, guardado);
        QFETCH(QString, itemMostrado);
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        TipoDeProxy = guardado;
        FormDeTeste f;
        abre(f);
        auto *lista = f.controle<QComboBox>(QStringLiteral("cbTipo"));
        QCOMPARE(lista->currentText(), itemMostrado);
        QVERIFY(!f.Configuracoes_Alteradas());

        QLabel *rotulo = nullptr;
        for (QLabel *l : f.findChildren<QLabel *>())
            if (l->buddy() == lista)
                rotulo = l;
        QVERIFY(rotulo);
        QCOMPARE(rotulo->text(), QStringLiteral("Tipo:"));
        botao(f, "cbNegrito")->setChecked(false);
        QVERIFY(!lista->isEnabled());
        QVERIFY(!rotulo->isEnabled());
        botao(f, "cbNegrito")->setChecked(true);
        QVERIFY(rotulo->isEnabled());

        // A pick of the user's (an arrow key) marks the form modified.
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Down);
        QVERIFY(f.Configuracoes_Alteradas());
        botao(f, "btGravar")->click();
        QCOMPARE(TipoDeProxy, QStringLiteral("SOCKS5 Firewall"));
        Plataforma::ArquivoIni principal(pasta->arquivo(QStringLiteral("Solvan_ZA.ini")));
        QCOMPARE(
            principal.ReadString(QStringLiteral("ConfiguracoesInternet"), QStringLiteral("TipoDeProxy"), {}),
            QStringLiteral("SOCKS5 Firewall"));
    }

    // The reset puts the keys' defaults in the controls only.
    void resetarPoeOsPadroesNosControles() {
        RespostasDeDialogos respostas;
        TituloNegrito = QStringLiteral("false");
        TituloCentralizado = QStringLiteral("false");
        FormDeTeste f;
        abre(f);
        botao(f, "btResetar")->click();
        QVERIFY(botao(f, "cbNegrito")->isChecked());
        QVERIFY(botao(f, "rbCentro")->isChecked());
        QVERIFY(f.Configuracoes_Alteradas());
        QCOMPARE(TituloNegrito, QStringLiteral("false"));
        QCOMPARE(TituloCentralizado, QStringLiteral("false"));
    }
};

QTEST_MAIN(TstFormDeConfiguracoes)
#include "tst_formdeconfiguracoes.moc"
