#include "Configuracoes/ui/FormConfigGerais.h"
#include "Plataforma/Documento/ArquivoZip.h"
#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/FontesGemeas.h"
#include "Plataforma/Documento/GravadorDocx.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/LaudoDeExemplo.h"
#include "Principal/TabelaDeConfiguracoes.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QLineEdit>
#include <QRawFont>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextBlock>
#include <QtTest>

#include <memory>

namespace {

const QString Gerais = QStringLiteral("ConfiguracoesGerais");

QString &variavel(const QString &chave) {
    const ChaveDeConfiguracao *c = Chave_de_Configuracao(chave);
    if (!c || !c->variavel)
        qFatal("chave desconhecida: %s", qPrintable(chave));
    return *c->variavel;
}

QString gravado(const PastaDeConfiguracoesTemporaria &pasta, const QString &chave) {
    const ChaveDeConfiguracao *c = Chave_de_Configuracao(chave);
    Plataforma::ArquivoIni ini(pasta.arquivo(Nome_do_Arquivo_de_Configuracoes(c->arquivo)));
    return ini.ReadString(c->secao.toString(), chave, QStringLiteral("<ausente>"));
}

QAbstractButton *botao(const TFormConfigGerais &f, const QString &nome) {
    return f.controle<QAbstractButton>(nome);
}

void abre(TFormConfigGerais &f) {
    QVERIFY(abreComCaptura(f));
}

// The colour dialog answered with `cor` (invalid: cancelled); `aberta`
// receives the colour it opened on.
std::function<RespostaDeDialogo(const PedidoDeDialogo &)> escolheCor(QColor cor, QColor *aberta = nullptr) {
    return [cor, aberta](const PedidoDeDialogo &pedido) {
        auto *dialogo = qobject_cast<QColorDialog *>(pedido.formulario);
        if (!dialogo)
            qFatal("esperava o diálogo de cores");
        if (aberta)
            *aberta = dialogo->currentColor();
        if (!cor.isValid())
            return RespostaDeDialogo{QDialog::Rejected, {}};
        dialogo->setCurrentColor(cor);
        return RespostaDeDialogo{QDialog::Accepted, {}};
    };
}

} // namespace

class TstFormConfigGerais : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;

private slots:
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Arquivo_INI();
        LembrarTamanhoDaJanela = QStringLiteral("true"); // local.cfg is read only at start-up
        Imprimir_com_modo_alternativo = QStringLiteral("false");
    }
    void cleanup() { pasta.reset(); }

    // What is stored shows in the form and goes back as the form maps it,
    // saved without an edit.
    void mostraEGravaDeVolta_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("armazenado");
        QTest::addColumn<QString>("controle"); // checked, or showing `mostrado`
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("regravado");
        QTest::newRow("espaçamento de um item") << "EspacamentoEntreLinhas"
                                                << "240"
                                                << "cbEspacamentoEntreLinhas"
                                                << "pelo menos 12 pt"
                                                << "240";
        QTest::newRow("espaçamento fora dos itens") << "EspacamentoEntreLinhas"
                                                    << "300"
                                                    << "cbEspacamentoEntreLinhas"
                                                    << "pelo menos 13,8 pt (padrão)"
                                                    << "276";
        QTest::newRow("corpo 13") << "TamanhoDaFonte"
                                  << "13"
                                  << "rb14" << QString() << "14";
        QTest::newRow("corpo 9") << "TamanhoDaFonte"
                                 << "9"
                                 << "rb9" << QString() << "9";
        QTest::newRow("título 16") << "TamanhoDaFonteTitulo"
                                   << "16"
                                   << "rb16Titulo" << QString() << "16";
        QTest::newRow("título 13") << "TamanhoDaFonteTitulo"
                                   << "13"
                                   << "rb14Titulo" << QString() << "14";
        QTest::newRow("título fora") << "TamanhoDaFonteTitulo"
                                     << "20"
                                     << "rb12Titulo" << QString() << "12";
        QTest::newRow("conclusão fixa") << "ConclusaoPreferida"
                                        << "Opinião"
                                        << "rbOpiniao" << QString() << "Opinião";
        QTest::newRow("conclusão livre") << "ConclusaoPreferida"
                                         << "Parecer"
                                         << "edtOutraExpressao"
                                         << "Parecer"
                                         << "Parecer";
        QTest::newRow("codificação de um item") << "CodificacaoHTML"
                                                << "Ansi literal"
                                                << "cbCodificacaoHTML"
                                                << "Ansi literal"
                                                << "Ansi literal";
        QTest::newRow("codificação fora") << "CodificacaoHTML"
                                          << "utf-8"
                                          << "cbCodificacaoHTML" << QString() << QString();
        QTest::newRow("modo paralelo") << "SolvanEmModoParalelo"
                                       << "true"
                                       << "rbSolvanEmModoParalelo" << QString() << "true";
        QTest::newRow("modo não true") << "SolvanEmModoParalelo"
                                       << "sim"
                                       << "rbSolvanEmModoIndependente" << QString() << "false";
        QTest::newRow("alinhamento não true") << "TextoJustificado"
                                              << "TRUE"
                                              << "rbTextoAlinhadoAEsquerda" << QString() << "false";
        QTest::newRow("terminologia") << "TerminologiaPreferidaEcogenicidade"
                                      << "anecóide"
                                      << "rbConfigGeraisAnecoide" << QString() << "anecóide";
        QTest::newRow("unidade em cm") << "UnidadeAUsarNosFormularios"
                                       << "cm"
                                       << "rbUsarCmNoFormulario" << QString() << "cm";
        QTest::newRow("unidade outra") << "UnidadeAUsarNosFormularios"
                                       << "pol"
                                       << "rbUsarMmNoFormulario" << QString() << "mm";
        QTest::newRow("volume") << "UnidadeAUsarParaVolumes"
                                << "ml"
                                << "rbUsarMlNosVolumes" << QString() << "ml";
        QTest::newRow("reinicialização")
            << "ConfigReiniciarFormulario"
            << "semiauto"
            << "rbConfigGeraisReiniciarSemiAutomatico" << QString() << "semiauto";
        QTest::newRow("caixa só com true") << "TituloNegrito"
                                           << "True"
                                           << "" << QString() << "false";
        QTest::newRow("fonte instalada") << "NomeDaFonte"
                                         << "Calibri"
                                         << "JvFontComboBoxLaudo"
                                         << "Calibri"
                                         << "Calibri";
        QTest::newRow("fonte ausente") << "NomeDaFonteTitulo"
                                       << "Fonte Que Nao Existe"
                                       << "JvFontComboBoxTitulo"
                                       << "Calibri"
                                       << "Calibri";
        QTest::newRow("cor") << "CorDoLaudoEmRGB"
                             << "16711935" << QString() << QString() << "16711935";
        QTest::newRow("local") << "Imprimir_com_modo_alternativo"
                               << "true"
                               << "chbImprimir_com_modo_alternativo" << QString() << "true";
    }
    void mostraEGravaDeVolta() {
        QFETCH(QString, chave);
        QFETCH(QString, armazenado);
        QFETCH(QString, controle);
        QFETCH(QString, mostrado);
        QFETCH(QString, regravado);
        variavel(chave) = armazenado;
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        TFormConfigGerais f;
        abre(f);
        if (!controle.isEmpty()) {
            QWidget *w = f.widget(controle);
            if (auto *lista = qobject_cast<QComboBox *>(w))
                QCOMPARE(lista->currentText(), mostrado);
            else if (auto *edicao = qobject_cast<QLineEdit *>(w)) {
                QCOMPARE(edicao->text(), mostrado);
                QVERIFY(edicao->isEnabled());
            } else
                QVERIFY(botao(f, controle)->isChecked());
        }
        QVERIFY(!f.Configuracoes_Alteradas());
        botao(f, QStringLiteral("btGravarConfiguracoesGerais"))->click();
        QCOMPARE(gravado(*pasta, chave), regravado);
        QCOMPARE(variavel(chave), regravado);
    }

    // The save writes every key of the form, in its order, to section
    // "ConfiguracoesGerais" (the two machine-local ones to local.cfg), reads
    // the settings again and makes the exam forms apply them.
    void gravaAsChavesNaOrdem() {
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        Configuracoes_US_Mamas_ja_foram_aplicadas = true;
        Configuracoes_Mamografia_ja_foram_aplicadas = true;
        TFormConfigGerais f;
        abre(f);
        botao(f, QStringLiteral("chbLembrarTamanhoDaJanela"))->click();
        botao(f, QStringLiteral("rb10Titulo"))->click();
        QVERIFY(f.Configuracoes_Alteradas());
        botao(f, QStringLiteral("btGravarConfiguracoesGerais"))->click();
        QCOMPARE(respostas.mensagens(), QStringList{QStringLiteral("Gravar as alterações efetuadas?")});
        QCOMPARE(f.result(), int(QDialog::Accepted));

        Plataforma::ArquivoIni ini(pasta->arquivo(QStringLiteral("Solvan_ZA.ini")));
        const QStringList esperadas = {"NomeDaFonte",
                                       "EspacamentoEntreLinhas",
                                       "TamanhoDaFonte",
                                       "NomeDaFonteTitulo",
                                       "TamanhoDaFonteTitulo",
                                       "ConclusaoPreferida",
                                       "ConclusaoMaiusculas",
                                       "ConclusaoNegrito",
                                       "TextoDaConclusaoEmNegrito",
                                       "TextoDaConclusaoEmMaiusculas",
                                       "ConclusaoDoisPontos",
                                       "Conclusao_dentro_de_Tabela",
                                       "TituloNegrito",
                                       "TituloItalico",
                                       "LaudoEmItalico",
                                       "TituloCentralizado",
                                       "TituloSublinhado",
                                       "ConfigReiniciarFormulario",
                                       "TituloMaiusculas",
                                       "CorDoTituloEmRGB",
                                       "CorDoLaudoEmRGB",
                                       "CorDaConclusaoEmRGB",
                                       "TerminologiaPreferidaEcogenicidade",
                                       "IniciarParagrafosComTab",
                                       "PreVizualizarLaudo",
                                       "UnidadeAUsarNosFormularios",
                                       "UnidadeAUsarParaVolumes",
                                       "AtivarRodaDoMouseNosControlesNumericos",
                                       "UsarRTFLineAoInvesDePar",
                                       "Inserir_Tags_no_Laudo",
                                       "CopiarEmHTML",
                                       "CodificacaoHTML",
                                       "SolvanEmModoParalelo",
                                       "TextoJustificado"};
        QCOMPARE(ini.ReadSection(Gerais), esperadas);
        QCOMPARE(gravado(*pasta, QStringLiteral("TamanhoDaFonteTitulo")), QStringLiteral("10"));
        QCOMPARE(gravado(*pasta, QStringLiteral("LembrarTamanhoDaJanela")), QStringLiteral("false"));
        QCOMPARE(gravado(*pasta, QStringLiteral("Imprimir_com_modo_alternativo")), QStringLiteral("false"));
        QCOMPARE(TamanhoDaFonteTitulo, QStringLiteral("10"));
        QVERIFY(!Configuracoes_US_Mamas_ja_foram_aplicadas);
        QVERIFY(!Configuracoes_Mamografia_ja_foram_aplicadas);
    }

    // The reset puts the factory values in the controls only (colours
    // included) and marks the form modified; declining the save then writes
    // nothing and changes nothing the program uses.
    void resetarSemGravar() {
        TituloNegrito = QStringLiteral("false");
        ConclusaoPreferida = QStringLiteral("Parecer");
        CorDoTituloEmRGB = QStringLiteral("255");
        SolvanEmModoParalelo = QStringLiteral("false");
        CodificacaoHTML = QStringLiteral("Ansi");
        TamanhoDaFonte = QStringLiteral("9");
        EspacamentoEntreLinhas = QStringLiteral("480");
        RespostasDeDialogos respostas;
        respostas.responde(mrNo);
        TFormConfigGerais f;
        abre(f);
        botao(f, QStringLiteral("btResetarConfiguracoesGerais"))->click();
        QVERIFY(f.Configuracoes_Alteradas());
        for (const char *nome :
             {"chbTituloNegrito", "rbConclusao", "rbSolvanEmModoParalelo", "rb12", "rb12Titulo",
              "cbConclusaoMaiusculas", "cbConclusaoNegrito", "cbConclusaoDoisPontos", "chbTituloMaiusculas",
              "chbTituloCentralizado", "rbTextoJustificado", "rbConfigGeraisAnecogenico",
              "rbUsarMmNoFormulario", "rbUsarCm3NosVolumes", "rbConfigGeraisReiniciarManual",
              "chbConfigGeraisPreVizualizarLaudo", "chbLembrarTamanhoDaJanela"})
            QVERIFY2(botao(f, QLatin1String(nome))->isChecked(), nome);
        QVERIFY(f.controle<QLineEdit>(QStringLiteral("edtOutraExpressao"))->text().isEmpty());
        QVERIFY(!f.controle<QLineEdit>(QStringLiteral("edtOutraExpressao"))->isEnabled());
        QCOMPARE(f.controle<QComboBox>(QStringLiteral("cbCodificacaoHTML"))->currentText(),
                 QStringLiteral("Unicode"));
        QCOMPARE(f.controle<QComboBox>(QStringLiteral("cbEspacamentoEntreLinhas"))->currentText(),
                 QStringLiteral("pelo menos 13,8 pt (padrão)"));
        QCOMPARE(f.corNoFormulario(CorDoTituloEmRGB), QStringLiteral("0"));
        QCOMPARE(f.findChild<QFrame *>(QStringLiteral("Shape1"))->palette().color(QPalette::Window),
                 QColor(Qt::black));
        QCOMPARE(CorDoTituloEmRGB, QStringLiteral("255"));

        f.close();
        QCOMPARE(respostas.mensagens(), QStringList{QStringLiteral("Gravar as alterações efetuadas?")});
        QVERIFY(!f.isVisible());
        QVERIFY(!QFile::exists(pasta->arquivo(QStringLiteral("Solvan_ZA.ini"))));
        QVERIFY(!QFile::exists(pasta->arquivo(QStringLiteral("local.cfg"))));
        QCOMPARE(CorDoTituloEmRGB, QStringLiteral("255"));
        QCOMPARE(TituloNegrito, QStringLiteral("false"));
        QCOMPARE(ConclusaoPreferida, QStringLiteral("Parecer"));
    }

    // A colour picked stays in the form until the save, encoded with red in
    // the low byte; a cancelled dialog changes nothing; the dialog opens on
    // the colour last picked in it.
    void escolheCores() {
        RespostasDeDialogos respostas;
        QColor aberta1, aberta2, aberta3;
        respostas.responde(escolheCor(QColor(10, 20, 30), &aberta1))
            .responde(escolheCor(QColor(), &aberta2))
            .responde(escolheCor(QColor(255, 0, 0), &aberta3))
            .responde(mrYes);
        TFormConfigGerais f;
        abre(f);
        botao(f, QStringLiteral("btnEscolherCorDoTitulo"))->click();
        QCOMPARE(aberta1, QColor(Qt::black));
        QCOMPARE(f.corNoFormulario(CorDoTituloEmRGB), QString::number(10 + 20 * 256 + 30 * 65536));
        QCOMPARE(f.findChild<QFrame *>(QStringLiteral("Shape1"))->palette().color(QPalette::Window),
                 QColor(10, 20, 30));
        QCOMPARE(CorDoTituloEmRGB, QStringLiteral("0"));
        QVERIFY(f.Configuracoes_Alteradas());

        botao(f, QStringLiteral("btnEscolherCorDaConclusao"))->click();
        QCOMPARE(aberta2, QColor(10, 20, 30));
        QCOMPARE(f.corNoFormulario(CorDaConclusaoEmRGB), QStringLiteral("0"));

        botao(f, QStringLiteral("btnEscolherCorDoTexto"))->click();
        QCOMPARE(aberta3, QColor(10, 20, 30));
        botao(f, QStringLiteral("btGravarConfiguracoesGerais"))->click();
        QCOMPARE(gravado(*pasta, QStringLiteral("CorDoTituloEmRGB")), QStringLiteral("1971210"));
        QCOMPARE(gravado(*pasta, QStringLiteral("CorDoLaudoEmRGB")), QStringLiteral("255"));
        QCOMPARE(gravado(*pasta, QStringLiteral("CorDaConclusaoEmRGB")), QStringLiteral("0"));
        QCOMPARE(CorDoTituloEmRGB, QStringLiteral("1971210"));
    }

    // A font changed alone is a change: closing then asks, and "Sim" saves it.
    void fonteSozinhaMarcaAlteracao() {
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        TFormConfigGerais f;
        abre(f);
        auto *fontes = f.controle<QComboBox>(QStringLiteral("JvFontComboBoxLaudo"));
        QVERIFY(fontes->count() > 1);
        const int outra = fontes->currentIndex() == 0 ? 1 : 0;
        fontes->setCurrentIndex(outra);
        emit fontes->activated(outra); // as a pick of the user's
        QVERIFY(f.Configuracoes_Alteradas());
        f.close();
        QCOMPARE(respostas.mensagens(), QStringList{QStringLiteral("Gravar as alterações efetuadas?")});
        QCOMPARE(gravado(*pasta, QStringLiteral("NomeDaFonte")), fontes->itemText(outra));
    }

    // A settings file that cannot be written keeps the form open with what
    // the user chose, and the program keeps the settings it had.
    void falhaDeGravacaoMantemOFormulario() {
        QVERIFY(QDir(pasta->caminho()).mkdir(QStringLiteral("Solvan_ZA.ini")));
        RespostasDeDialogos respostas;
        respostas.responde(escolheCor(QColor(0, 0, 255))).responde(mrYes);
        TFormConfigGerais f;
        abre(f);
        botao(f, QStringLiteral("btnEscolherCorDoTitulo"))->click();
        botao(f, QStringLiteral("chbTituloItalico"))->click();
        f.controle<QComboBox>(QStringLiteral("JvFontComboBoxLaudo"))->setCurrentIndex(0);
        botao(f, QStringLiteral("btGravarConfiguracoesGerais"))->click();
        QCOMPARE(respostas.mensagens().size(), 3); // the colour dialog, the question, the error
        QVERIFY(respostas.mensagens().at(2).startsWith(
            QStringLiteral("Não foi possível gravar as configurações")));
        QVERIFY(f.isVisible());
        QVERIFY(f.Configuracoes_Alteradas());
        QVERIFY(botao(f, QStringLiteral("chbTituloItalico"))->isChecked());
        QCOMPARE(f.corNoFormulario(CorDoTituloEmRGB), QString::number(255 << 16));
        QCOMPARE(TituloItalico, QStringLiteral("false"));
        QCOMPARE(CorDoTituloEmRGB, QStringLiteral("0"));
        QCOMPARE(NomeDaFonte, QStringLiteral("Calibri"));
        f.hide();
    }

    // Each spacing says what it stores: a line of at least the points its
    // caption names, N twentieths of a point.
    void espacamentoDizOQueGrava() {
        QStringList legendas;
        for (int i = 0;; ++i) {
            RespostasDeDialogos respostas;
            respostas.responde(mrYes);
            TFormConfigGerais f;
            abre(f);
            auto *espacamento = f.controle<QComboBox>(QStringLiteral("cbEspacamentoEntreLinhas"));
            if (i == espacamento->count())
                break;
            espacamento->setCurrentIndex(i);
            legendas << espacamento->currentText();
            const QRegularExpressionMatch pontos =
                QRegularExpression(QStringLiteral("^pelo menos (\\d+(,\\d)?) pt( \\(padrão\\))?$"))
                    .match(espacamento->currentText());
            QVERIFY2(pontos.hasMatch(), qPrintable(espacamento->currentText()));
            botao(f, QStringLiteral("btGravarConfiguracoesGerais"))->click();
            QCOMPARE(gravado(*pasta, QStringLiteral("EspacamentoEntreLinhas")).toInt(),
                     qRound(pontos.captured(1).replace(u',', u'.').toDouble() * 20));
        }
        QCOMPARE(legendas,
                 QStringList({"pelo menos 6 pt", "pelo menos 9 pt", "pelo menos 12 pt",
                              "pelo menos 13,8 pt (padrão)", "pelo menos 18 pt", "pelo menos 24 pt"}));
    }

    // At its size, the form shows every group whole: nothing runs past the
    // right edge of the scroll box (the spacing's captions are long).
    void cabeNaJanela() {
        TFormConfigGerais f;
        abre(f);
        const auto *caixa = f.findChild<QScrollArea *>(QStringLiteral("ScrollBox1"));
        QVERIFY(caixa->widget()->minimumSizeHint().width() <= caixa->viewport()->width());
        QCOMPARE(caixa->widget()->width(), caixa->viewport()->width());
    }

    // A spacing typed in that is none of the list's is stored as the
    // default, but only once the user heard so: "Não" takes him back to
    // his text, the form open and nothing written.
    void espacamentoDigitado_data() {
        QTest::addColumn<int>("resposta");
        QTest::newRow("volta ao texto") << mrNo;
        QTest::newRow("grava o padrão") << mrYes;
    }
    void espacamentoDigitado() {
        QFETCH(int, resposta);
        EspacamentoEntreLinhas = QStringLiteral("240");
        RespostasDeDialogos respostas;
        respostas.responde(mrYes).responde(resposta);
        TFormConfigGerais f;
        abre(f);
        auto *espacamento = f.controle<QComboBox>(QStringLiteral("cbEspacamentoEntreLinhas"));
        espacamento->lineEdit()->selectAll();
        QTest::keyClicks(espacamento->lineEdit(), QStringLiteral("1,3"));
        QTest::keyClick(espacamento->lineEdit(), Qt::Key_Return); // no new item
        botao(f, QStringLiteral("btGravarConfiguracoesGerais"))->click();
        QCOMPARE(respostas.mensagens(),
                 QStringList(
                     {QStringLiteral("Gravar as alterações efetuadas?"),
                      QStringLiteral("O texto \"1,3\" digitado em \"Espaçamento entre linhas\" não é um "
                                     "dos valores da lista: será gravado \"pelo menos 13,8 pt (padrão)\".\r\n"
                                     "Gravar assim mesmo?")}));
        QCOMPARE(respostas.pedidos().at(1).botoes.at(respostas.pedidos().at(1).botaoPadrao),
                 QStringLiteral("Não"));
        QCOMPARE(espacamento->count(), 6);
        if (resposta == mrNo) {
            QVERIFY(f.isVisible());
            QVERIFY(f.Configuracoes_Alteradas());
            QCOMPARE(espacamento->currentText(), QStringLiteral("1,3"));
            QCOMPARE(EspacamentoEntreLinhas, QStringLiteral("240"));
            QVERIFY(!QFile::exists(pasta->arquivo(QStringLiteral("Solvan_ZA.ini"))));
            f.hide();
        } else {
            QVERIFY(!f.isVisible());
            QCOMPARE(gravado(*pasta, QStringLiteral("EspacamentoEntreLinhas")), QStringLiteral("276"));
        }
    }

    // The fonts go by the names word processors and the RIS know, drawn
    // here by their metric twins; a twin's own name, stored by an older
    // version, shows as the font it stands for and is saved so.
    void fontesPelosNomesDoWord() {
        for (const Plataforma::FonteGemea &fonte : Plataforma::FontesGemeas)
            if (QFontDatabase::hasFamily(fonte.nome.toString()) ||
                !QFontDatabase::hasFamily(fonte.gemea.toString()))
                QSKIP("as fontes gêmeas não estão instaladas, ou as fontes do Word estão");
        NomeDaFonte = QStringLiteral("Liberation Serif");
        NomeDaFonteTitulo = QStringLiteral("Carlito");
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        TFormConfigGerais f;
        abre(f);
        auto *corpo = f.controle<QComboBox>(QStringLiteral("JvFontComboBoxLaudo"));
        auto *titulo = f.controle<QComboBox>(QStringLiteral("JvFontComboBoxTitulo"));
        QStringList fontes;
        for (int i = 0; i < corpo->count(); ++i)
            fontes << corpo->itemText(i);
        for (const Plataforma::FonteGemea &fonte : Plataforma::FontesGemeas) {
            QVERIFY2(fontes.contains(fonte.nome.toString()), qPrintable(fonte.nome.toString()));
            QVERIFY2(!fontes.contains(fonte.gemea.toString()), qPrintable(fonte.gemea.toString()));
        }
        QVERIFY(fontes.contains(QStringLiteral("DejaVu Sans"))); // any other family stays
        QCOMPARE(corpo->currentText(), QStringLiteral("Times New Roman"));
        QCOMPARE(titulo->currentText(), QStringLiteral("Calibri"));
        QVERIFY(!f.Configuracoes_Alteradas());
        botao(f, QStringLiteral("btGravarConfiguracoesGerais"))->click();
        QCOMPARE(gravado(*pasta, QStringLiteral("NomeDaFonte")), QStringLiteral("Times New Roman"));
        QCOMPARE(gravado(*pasta, QStringLiteral("NomeDaFonteTitulo")), QStringLiteral("Calibri"));
    }

    // What is saved here shapes the next report.
    void proximoLaudoUsaOQueFoiGravado() {
        RespostasDeDialogos respostas;
        respostas.responde(escolheCor(QColor(10, 20, 30))).responde(mrYes);
        TFormConfigGerais f;
        abre(f);
        auto *espacamento = f.controle<QComboBox>(QStringLiteral("cbEspacamentoEntreLinhas"));
        espacamento->setCurrentIndex(espacamento->findText(QStringLiteral("pelo menos 24 pt")));
        botao(f, QStringLiteral("rb14"))->click();
        botao(f, QStringLiteral("btnEscolherCorDoTexto"))->click();
        auto *corpo = f.controle<QComboBox>(QStringLiteral("JvFontComboBoxLaudo"));
        auto *titulo = f.controle<QComboBox>(QStringLiteral("JvFontComboBoxTitulo"));
        corpo->setCurrentIndex(corpo->findText(QStringLiteral("Times New Roman")));
        titulo->setCurrentIndex(titulo->findText(QStringLiteral("Arial")));
        botao(f, QStringLiteral("btGravarConfiguracoesGerais"))->click();
        rtf_string.clear();
        Monta_Laudo_de_Exemplo();
        QVERIFY2(rtf_string.contains(QStringLiteral("\\pard\\sl480\\f0\\fs28 ")), qPrintable(rtf_string));
        QVERIFY(rtf_string.contains(QStringLiteral("\\red10\\green20\\blue30;")));
        if (corpo->findText(QStringLiteral("Times New Roman")) < 0 ||
            titulo->findText(QStringLiteral("Arial")) < 0)
            QSKIP("sem Liberation Serif e Liberation Sans");
        QVERIFY(rtf_string.contains(QStringLiteral("{\\f0\\fnil\\fprq1\\fcharset0 Times New Roman;}")));
        QVERIFY(rtf_string.contains(QStringLiteral("{\\f1\\fnil\\fprq2\\fcharset0 Arial;}")));

        // In the editor, the report keeps the names in its RTF and DOCX and
        // is drawn by the twins.
        Plataforma::Documento documento;
        QVERIFY(Plataforma::leRtf(documento, rtf_string));
        QVERIFY(Plataforma::gravaRtf(documento).contains("Times New Roman;}"));
        Plataforma::LeitorZip docx;
        QString erro;
        QVERIFY2(docx.abre(Plataforma::gravaDocx(documento), &erro), qPrintable(erro));
        const QByteArray xml = docx.le(QStringLiteral("word/document.xml"), &erro).value_or(QByteArray());
        QVERIFY(xml.contains("w:ascii=\"Times New Roman\""));
        QVERIFY(xml.contains("w:ascii=\"Arial\""));
        QFont fonte;
        for (QTextBlock bloco = documento.corpo()->begin(); bloco.isValid(); bloco = bloco.next())
            for (auto trecho = bloco.begin(); !trecho.atEnd(); ++trecho)
                if (trecho.fragment().charFormat().fontFamilies().toStringList().contains(u"Times New Roman"))
                    fonte = trecho.fragment().charFormat().font();
        QCOMPARE(fonte.families().value(0), QStringLiteral("Times New Roman"));
        QCOMPARE(QRawFont::fromFont(fonte).familyName().toLower(), QStringLiteral("liberation serif"));
    }
};

QTEST_MAIN(TstFormConfigGerais)
#include "tst_formconfiggerais.moc"
