#include "HospedeiroDoEditor.h"

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/ArquivosDeLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/ui/ArquivosDoEditor.h"
#include "Principal/ui/JanelaDeRtfBruto.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"
#include "comum/CopiasDeLaudo.h"
#include "comum/RespostasDeDialogos.h"

#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>

using Plataforma::EditorDeLaudo;

namespace {

const QDateTime Agora(QDate(2024, 3, 5), QTime(14, 7, 9));

// A header template with a page header, a page footer and a line of text
// holding the short date variable in capitals.
const QByteArray Cabecalho = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Calibri;}}"
                             "{\\header \\pard\\qc\\b CL\\'cdNICA DE IMAGEM\\b0\\par}"
                             "{\\footer \\pard\\qr Emitido em %data_automatica_por_extenso\\par}"
                             "\\pard\\qc Laudo emitido em %DATA_AUTOMATICA}";

const QByteArray Rodape =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Tahoma;}}\\f0\\fs16 Texto opcional p\\'f3s-laudo.}";

// A report as the generators leave it in the accumulator.
void montaLaudo() {
    Insere_Parametros_Iniciais_do_Texto();
    Insere_Parametros_Iniciais_do_Texto_do_Titulo();
    rtf_string += QStringLiteral("\\b ULTRASSONOGRAFIA DAS MAMAS\\b0\\par ");
    Insere_Parametros_Iniciais_do_Texto_do_Laudo();
    Limpa_a_Array_RTF_String();
    array_rtf_string[1] += QStringLiteral("\\par Ausência de nódulos sólidos ou císticos.");
    array_rtf_string[0] += QStringLiteral("\\par Pele e tecido subcutâneo de aspecto habitual.");
    Gera_RTF_String_a_partir_do_Array_RTF_STring();
    Gera_Custom_Conclusao();
    rtf_string += QStringLiteral("\\par Exame sem alterações (BI-RADS 1).");
    Insere_Tags_no_Texto(QStringLiteral("#mamas_normal"));
}

// The body's paragraphs as the reader sees them (hidden text left out).
QStringList paragrafos(const QTextDocument *documento) {
    return Plataforma::textoSimples(documento).split(u'\n');
}

const QStringList ParagrafosEsperados = {
    QStringLiteral("ULTRASSONOGRAFIA DAS MAMAS"),
    QString(),
    QStringLiteral("Pele e tecido subcutâneo de aspecto habitual."),
    QStringLiteral("Ausência de nódulos sólidos ou císticos."),
    QString(),
    QStringLiteral("CONCLUSÃO:"),
    QStringLiteral("Exame sem alterações (BI-RADS 1)."),
};

QStringList formatos(const QMimeData *dados) {
    QStringList lista = dados ? dados->formats() : QStringList();
    lista.sort();
    return lista;
}

} // namespace

class TstEntregaDoLaudo : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    std::unique_ptr<HospedeiroDoEditor> janela;

    EntregaDoLaudo &entrega() { return janela->aba->entrega(); }
    EditorDeLaudo &editor() { return janela->editor(); }
    QPushButton *botao() { return janela->aba->btnGerarLaudoNovoEditor(); }
    QString aviso() { return Texto_do_Aviso_do_Editor(janela->contexto()); }
    QColor corDoAviso() { return Cor_do_Aviso_do_Editor(janela->contexto()); }
    QString log() { return QString::fromUtf8(leArquivo(pasta->arquivo(QLatin1String(Nomes::Log)))); }
    const QMimeData *area() { return QGuiApplication::clipboard()->mimeData(); }

    void entregaLaudo() {
        montaLaudo();
        entrega().Copia_rtf_string_para_o_Clipboard(rtf_string, QStringLiteral("MAMAS"));
    }
    void digita(const QString &texto) {
        QTest::keyClicks(editor().corpo(), texto);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        Norv_Testes::Define_Relogio_do_Editor([] { return Agora; });
        Registra_Log_de_Arquivos_Estranhos();
    }
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Arquivo_INI();
        Modo_Plugin = false;
        Laudo_Devolvido_ao_RIS = false;
        janela = std::make_unique<HospedeiroDoEditor>();
        janela->contexto().teclasModificadoras = [] {
            return Qt::KeyboardModifiers();
        };
        janela->janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela->janela));
        rtf_string.clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    }
    void cleanup() {
        janela.reset();
        pasta.reset();
        Modo_Plugin = false;
    }

    // The report framed by the header template and the exam's footer, the
    // dates filled in body, header and footer, the whole report on the
    // clipboard, the notice under the editor.
    void entregaComCabecalhoERodape() {
        gravaArquivo(pasta->arquivo(QStringLiteral("SOLVAN.PRE")), Cabecalho);
        gravaArquivo(pasta->arquivo(QStringLiteral("MAMAS.PLD")), Rodape);
        InserirCabecalhosNosLaudos = QStringLiteral("true");
        Exigir_Salvar_Como = true;
        Nome_do_Arquivo_Aberto = QStringLiteral("/tmp/aberto.rtf");
        QSignalSpy alteracoes(&editor(), &EditorDeLaudo::alteradoPeloUsuario);

        entregaLaudo();
        entrega().Roda_Barra_de_Progressao();
        entrega().Exibe_ou_Nao_Previsualizacao_do_Laudo();

        const Plataforma::Documento &documento = editor().documento();
        QCOMPARE(paragrafos(documento.corpo()),
                 (QStringList{QStringLiteral("Laudo emitido em 05/03/2024"), QString()} +
                  ParagrafosEsperados + QStringList{QStringLiteral("Texto opcional pós-laudo.")}));
        QCOMPARE(Plataforma::textoSimples(documento.cabecalho()), QStringLiteral("CLÍNICA DE IMAGEM"));
        QCOMPARE(Plataforma::textoSimples(documento.rodape()),
                 QStringLiteral("Emitido em 05 de março de 2024"));
        // The date keeps the formatting of the variable it replaced.
        const QTextCursor data = documento.corpo()->find(QStringLiteral("05/03/2024"));
        QVERIFY(!data.isNull());
        QCOMPARE(data.block().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // The footer's own font stays with it.
        const QTextCursor rodape = documento.corpo()->find(QStringLiteral("opcional"));
        QCOMPARE(rodape.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Tahoma"));
        QCOMPARE(rodape.charFormat().fontPointSize(), 8.0);

        QCOMPARE(formatos(area()), (QStringList{"application/rtf", "text/html", "text/plain", "text/rtf"}));
        QCOMPARE(area()->text(), paragrafos(documento.corpo()).join(u'\n'));
        QVERIFY(area()->html().contains(QStringLiteral("Ausência de nódulos")));
        Plataforma::Documento colado;
        QVERIFY(Plataforma::leRtf(colado, area()->data(QStringLiteral("text/rtf"))));
        QCOMPARE(paragrafos(colado.corpo()), paragrafos(documento.corpo()));
        QVERIFY(area()->data(QStringLiteral("text/rtf")).contains("#mamas_normal"));
        QVERIFY(!area()->text().contains(QStringLiteral("#mamas_normal")));

        QCOMPARE(aviso(),
                 QStringLiteral("O laudo acima já foi copiado para a memória.\n\rPara colá-lo dentro de "
                                "outro programa use a combinação de teclas CTRL e V."));
        QCOMPARE(corDoAviso(), QColor(0, 0, 255));
        QVERIFY(!botao()->isVisible());
        QCOMPARE(janela->PageControl2->currentWidget(), janela->aba);
        QVERIFY(ServicosDaJanelaPrincipal::Destacada(janela->aba));
        QVERIFY(editor().corpo()->hasFocus());

        QCOMPARE(Ultimo_Tipo_de_Exame, QStringLiteral("MAMAS"));
        QVERIFY(!Exigir_Salvar_Como);
        QVERIFY(Nome_do_Arquivo_Aberto.isEmpty());
        QCOMPARE(editor().corpo()->textCursor().position(), 0);
        QVERIFY(!editor().corpo()->textCursor().hasSelection());
        // The program's edits are no user's: nothing to undo, nothing
        // modified, no handler run.
        QVERIFY(!editor().modificado());
        QVERIFY(!documento.corpo()->isUndoAvailable());
        QCOMPARE(alteracoes.count(), 0);
        QVERIFY(janela->ProgressBar1->isVisible());
        QCOMPARE(janela->ProgressBar1->value(), 0);
        QCOMPARE(janela->ProgressBar1->maximum(), 80);
    }

    // Without a header the report starts the document; a new paragraph
    // always follows it; a header that cannot be read is logged and left out.
    void entregaSemCabecalho_data() {
        QTest::addColumn<QString>("inserirCabecalhos");
        QTest::addColumn<bool>("erroNoLog");
        QTest::newRow("cabecalhos desligados") << "false" << false;
        QTest::newRow("SOLVAN.PRE ausente") << "true" << true;
    }
    void entregaSemCabecalho() {
        QFETCH(QString, inserirCabecalhos);
        InserirCabecalhosNosLaudos = inserirCabecalhos;
        entregaLaudo();
        QCOMPARE(paragrafos(editor().documento().corpo()), ParagrafosEsperados + QStringList{QString()});
        QVERIFY(!editor().documento().temCabecalho());
        QTEST(log().contains(QStringLiteral("Erro: Não foi possível abrir o arquivo")), "erroNoLog");
    }

    // What another user plants under the header template's or the footer's
    // name is left out of the report: nothing waits, nothing outside the
    // folder is read into it, and the log tells.
    void cabecalhoERodapePlantados_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<Plantio>("plantio");
        for (const QString &nome : {QStringLiteral("SOLVAN.PRE"), QStringLiteral("MAMAS.PLD")})
            for (const TipoDePlantio &tipo : TiposDePlantio)
                QTest::addRow("%s: %s", qPrintable(nome), tipo.nome) << nome << tipo.plantio;
    }
    void cabecalhoERodapePlantados() {
        QFETCH(QString, nome);
        QFETCH(Plantio, plantio);
        const Plantado plantado(plantio, pasta->arquivo(nome));
        InserirCabecalhosNosLaudos = QStringLiteral("true");
        {
            const Vigia vigia("the hand-off of the report");
            entregaLaudo();
        }
        QCOMPARE(paragrafos(editor().documento().corpo()), ParagrafosEsperados + QStringList{QString()});
        QVERIFY(!editor().documento().temCabecalho());
        QVERIFY(plantado.foraIntacto());
        QVERIFY2(log().contains(QStringLiteral("Erro: \"%1\"").arg(pasta->arquivo(nome))), qPrintable(log()));
    }

    // The report's section headings are kept with their text in the
    // editor's document (a heading never ends a page alone), the empty
    // paragraphs between a heading and its text too, and written so
    // (\keepn, keepNext) for the word processors; the report handed over
    // stays as it was built, and its text as it was.
    void titulosMantidosComOTexto() {
        montaLaudo();
        rtf_string += QStringLiteral("\\par\\par\\b Recomenda\\'e7\\'f5es:\\b0\\par\\par Controle anual."
                                     "\\par Nota: \\b em negrito\\b0\\par\\b Negrito sem dois pontos\\b0");
        const QString construido = rtf_string;
        entrega().Copia_rtf_string_para_o_Clipboard(rtf_string, QStringLiteral("MAMAS"));
        QCOMPARE(rtf_string, construido);
        const QTextDocument *corpo = editor().documento().corpo();
        QStringList mantidos;
        for (QTextBlock bloco = corpo->begin(); bloco.isValid(); bloco = bloco.next())
            if (Plataforma::mantemComOProximo(bloco.blockFormat()))
                mantidos << bloco.text();
        QCOMPARE(mantidos,
                 (QStringList{QStringLiteral("CONCLUSÃO:"), QStringLiteral("Recomendações:"), QString()}));
        QCOMPARE(paragrafos(corpo).mid(0, ParagrafosEsperados.size()), ParagrafosEsperados);
        QCOMPARE(Plataforma::gravaRtf(editor().documento()).count("\\keepn"), qsizetype(3));
    }

    // A new report replaces the whole content, header and footer included.
    void entregaSubstituiOLaudoAnterior() {
        gravaArquivo(pasta->arquivo(QStringLiteral("SOLVAN.PRE")), Cabecalho);
        InserirCabecalhosNosLaudos = QStringLiteral("true");
        entregaLaudo();
        InserirCabecalhosNosLaudos = QStringLiteral("false");
        entregaLaudo();
        QCOMPARE(paragrafos(editor().documento().corpo()), ParagrafosEsperados + QStringList{QString()});
        QVERIFY(!editor().documento().temCabecalho());
        QVERIFY(!editor().documento().temRodape());
    }

    // The clipboard by mode: plug-in mode and independent mode leave it
    // alone; "False" in capitals is still parallel mode.
    void areaDeTransferenciaPorModo_data() {
        QTest::addColumn<bool>("plugin");
        QTest::addColumn<QString>("paralelo");
        QTest::addColumn<bool>("copiado");
        QTest::addColumn<QString>("avisoEsperado");
        QTest::newRow("paralelo") << false << "true" << true << Aviso_Laudo_Copiado;
        QTest::newRow("False maiusculo e paralelo") << false << "False" << true << Aviso_Laudo_Copiado;
        QTest::newRow("independente") << false << "false" << false << Aviso_Laudo_Nao_Salvo;
        QTest::newRow("plugin") << true << "true" << false << QString();
    }
    void areaDeTransferenciaPorModo() {
        QFETCH(bool, plugin);
        QFETCH(bool, copiado);
        QFETCH(QString, avisoEsperado);
        Modo_Plugin = plugin;
        QFETCH(QString, paralelo);
        SolvanEmModoParalelo = paralelo;
        botao()->setVisible(plugin); // the start-up shows the return button in plug-in mode
        entregaLaudo();
        entrega().Exibe_ou_Nao_Previsualizacao_do_Laudo();
        QCOMPARE(paragrafos(editor().documento().corpo()), ParagrafosEsperados + QStringList{QString()});
        if (copiado) {
            QVERIFY(area()->hasFormat(QStringLiteral("text/rtf")));
        } else {
            QCOMPARE(formatos(area()), QStringList{QStringLiteral("text/plain")});
            QCOMPARE(area()->text(), QStringLiteral("antes"));
        }
        QCOMPARE(aviso(), avisoEsperado);
        // A report on no clipboard is in nothing but the editor yet.
        QCOMPARE(Laudo_Nao_Guardado(janela->contexto()), !copiado);
        QCOMPARE(botao()->isVisible(), plugin);
        if (!plugin)
            QCOMPARE(corDoAviso(), copiado ? QColor(0, 0, 255) : QColor(255, 0, 0));
    }

    // The four HTML forms of the clipboard, and any other value copying
    // nothing.
    void areaDeTransferenciaEmHTML_data() {
        QTest::addColumn<QString>("codificacao");
        QTest::addColumn<QStringList>("formatosEsperados");
        QTest::addColumn<QString>("emHtml");  // expected in text/html
        QTest::addColumn<QString>("emTexto"); // expected in text/plain
        const QStringList html{"text/html", "text/plain"};
        const QStringList texto{"text/plain"};
        QTest::newRow("Unicode") << "Unicode" << html << "Aus&ecirc;ncia de n&oacute;dulos"
                                 << "Ausência de nódulos";
        QTest::newRow("Ansi") << "Ansi" << html << "Ausência de nódulos"
                              << "Ausência de nódulos";
        QTest::newRow("Unicode literal")
            << "Unicode literal" << texto << QString() << "Aus&ecirc;ncia de n&oacute;dulos";
        QTest::newRow("Ansi literal") << "Ansi literal" << texto << QString() << "<html";
        QTest::newRow("outro valor") << "unicode" << QStringList() << QString() << QString();
    }
    void areaDeTransferenciaEmHTML() {
        QFETCH(QStringList, formatosEsperados);
        QFETCH(QString, emHtml);
        QFETCH(QString, emTexto);
        CopiarEmHTML = QStringLiteral("true");
        QFETCH(QString, codificacao);
        CodificacaoHTML = codificacao;
        entregaLaudo();
        QCOMPARE(formatos(area()), formatosEsperados);
        if (!emHtml.isEmpty())
            QVERIFY2(area()->html().contains(emHtml), qPrintable(area()->html()));
        if (!emTexto.isEmpty())
            QVERIFY2(area()->text().contains(emTexto), qPrintable(area()->text()));
    }

    // Characters the ANSI code page lacks survive the "Unicode" form as
    // character references.
    void htmlUnicodeForaDoAnsi() {
        QCOMPARE(HTML_Unicode_para_a_Area_de_Transferencia(QStringLiteral("<p>ção ≥ 2 cm³ – Ω 😀</p>")),
                 QStringLiteral("<p>&ccedil;&atilde;o &#8805; 2 cm&sup3; &ndash; &#937; &#128512;</p>"));
    }

    // Ctrl and Shift held: the raw RTF can be read and changed first.
    void rtfBrutoComCtrlEShift() {
        janela->contexto().teclasModificadoras = [] {
            return Qt::ControlModifier | Qt::ShiftModifier;
        };
        RespostasDeDialogos respostas;
        QString mostrado;
        respostas.responde([&mostrado](const PedidoDeDialogo &pedido) {
            auto *janelaBruta = qobject_cast<JanelaDeRtfBruto *>(pedido.formulario);
            if (janelaBruta) {
                mostrado = janelaBruta->texto();
                janelaBruta->memo()->setPlainText(
                    mostrado.replace(QStringLiteral("BI-RADS 1"), QStringLiteral("BI-RADS 2")));
            }
            return RespostaDeDialogo{mrOk, {}};
        });
        entregaLaudo();
        QVERIFY(mostrado.startsWith(QStringLiteral("{\\rtf1")));
        QVERIFY(
            Plataforma::textoSimples(editor().documento().corpo()).contains(QStringLiteral("(BI-RADS 2).")));
        // The edit changes the report handed off, not the generators' buffer.
        QVERIFY(rtf_string.contains(QStringLiteral("BI-RADS 1")));
    }

    // Line mode: the report's paragraphs become lines of fewer paragraphs.
    void modoDeLinhas() {
        UsarRTFLineAoInvesDePar = QStringLiteral("true");
        entregaLaudo();
        const QTextDocument *corpo = editor().documento().corpo();
        QCOMPARE(paragrafos(corpo), ParagrafosEsperados + QStringList{QString()});
        QVERIFY(corpo->blockCount() < ParagrafosEsperados.size());
    }

    // A user's edit shows the copy button (parallel mode) or the red notice
    // (independent mode); a click does the same for a modified report.
    void edicaoDoUsuario_data() {
        QTest::addColumn<QString>("modo");
        QTest::newRow("paralelo") << "true";
        QTest::newRow("independente") << "false";
    }
    void edicaoDoUsuario() {
        QFETCH(QString, modo);
        SolvanEmModoParalelo = modo;
        const bool paralelo = modo != u"false";
        entregaLaudo();
        entrega().Exibe_ou_Nao_Previsualizacao_do_Laudo();
        QVERIFY(!botao()->isVisible());
        Mostra_Aviso_do_Editor(janela->contexto(), QString(), Qt::black);
        digita(QStringLiteral("x"));
        QVERIFY(editor().modificado());
        QVERIFY(Laudo_Nao_Guardado(janela->contexto()));
        QCOMPARE(botao()->isVisible(), paralelo);
        if (!paralelo) {
            QCOMPARE(aviso(), Aviso_Laudo_Nao_Salvo);
            QCOMPARE(corDoAviso(), QColor(255, 0, 0));
        }
        botao()->setVisible(false);
        QTest::mouseClick(editor().corpo()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(botao()->isVisible(), paralelo);
    }

    // A click in an unmodified report shows nothing.
    void cliqueSemModificacao() {
        entregaLaudo();
        QTest::mouseClick(editor().corpo()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(!botao()->isVisible());
    }

    // A shortcut word becomes its phrase when a blank, a line break, "." or
    // "," is typed after it; the caret stays after the typed character.
    void atalhosDePalavras_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("virgula") << "Achado bir1, fim"
                                 << "Achado BI-RADS categoria 1, fim";
        QTest::newRow("ponto") << "bir1."
                               << "BI-RADS categoria 1.";
        QTest::newRow("branco") << "BIR1 x"
                                << "BI-RADS categoria 1 x";
        QTest::newRow("nao e atalho") << "bir12 x"
                                      << "bir12 x";
        QTest::newRow("sem delimitador") << "bir1"
                                         << "bir1";
        QTest::newRow("dentro de palavra") << "abir1 x"
                                           << "abir1 x";
    }
    void atalhosDePalavras() {
        QFETCH(QString, digitado);
        QVERIFY(Define_Frase_do_Usuario(0, QStringLiteral("bir1"), QStringLiteral("BI-RADS categoria 1")));
        digita(digitado);
        QFETCH(QString, esperado);
        QCOMPARE(editor().documento().corpo()->toPlainText(), esperado);
        QCOMPARE(editor().corpo()->textCursor().position(),
                 editor().documento().corpo()->characterCount() - 1);
    }
    void atalhoComEnter() {
        QVERIFY(Define_Frase_do_Usuario(0, QStringLiteral("bir1"), QStringLiteral("BI-RADS categoria 1")));
        digita(QStringLiteral("bir1"));
        QTest::keyClick(editor().corpo(), Qt::Key_Return);
        digita(QStringLiteral("fim"));
        QCOMPARE(paragrafos(editor().documento().corpo()),
                 (QStringList{QStringLiteral("BI-RADS categoria 1"), QStringLiteral("fim")}));
        // A date variable a shortcut brings is no date until the next report.
        QVERIFY(Define_Frase_do_Usuario(1, QStringLiteral("hoje"), QStringLiteral("%data_automatica")));
        digita(QStringLiteral(" hoje "));
        QVERIFY(
            editor().documento().corpo()->toPlainText().endsWith(QStringLiteral("fim %data_automatica ")));
    }

    // The copy button copies the edited report and goes back to hiding.
    void botaoCopiaOLaudoEditado() {
        entregaLaudo();
        entrega().Exibe_ou_Nao_Previsualizacao_do_Laudo();
        digita(QStringLiteral("Nota final"));
        QVERIFY(botao()->isVisible());
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        QTest::mouseClick(botao(), Qt::LeftButton);
        QVERIFY(area()->hasFormat(QStringLiteral("text/rtf")));
        QVERIFY(area()->text().startsWith(QStringLiteral("Nota final")));
        QCOMPARE(botao()->text(), Legenda_Copiar_Alteracoes);
        QVERIFY(!botao()->isVisible());
        QVERIFY(!editor().modificado());
        QVERIFY(!Laudo_Nao_Guardado(janela->contexto()));
        QCOMPARE(aviso(), Aviso_Laudo_Copiado);
        QCOMPARE(corDoAviso(), QColor(0, 0, 255));
    }

    // A new report does not take the place of one that is nowhere else yet
    // without keeping it among the day's backups, the physician's edits
    // included; one already on the clipboard and untouched is not copied.
    void novoLaudoGuardaOAnterior_data() {
        QTest::addColumn<QString>("paralelo");
        QTest::addColumn<bool>("editado");
        QTest::addColumn<bool>("copia");
        QTest::newRow("independente") << "false" << false << true;
        QTest::newRow("editado depois da cópia") << "true" << true << true;
        QTest::newRow("copiado e intacto") << "true" << false << false;
    }
    void novoLaudoGuardaOAnterior() {
        QFETCH(QString, paralelo);
        QFETCH(bool, editado);
        SolvanEmModoParalelo = paralelo;
        entregaLaudo();
        if (editado) {
            editor().corpo()->moveCursor(QTextCursor::End);
            digita(QStringLiteral(" Revisado."));
        }
        const QString anterior = Plataforma::textoSimples(editor().documento());
        entregaLaudo();
        QFETCH(bool, copia);
        QCOMPARE(Textos_das_Copias_de_Laudo(pasta->caminho()), copia ? QStringList{anterior} : QStringList());
        QCOMPARE(paragrafos(editor().documento().corpo()), ParagrafosEsperados + QStringList{QString()});
    }

    // In plug-in mode the button returns the report to the RIS after a
    // question; the program ends when the return files were written, or,
    // after a failed return, when the physician chose to end without it.
    void botaoDevolveAoRis_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("devolvido");
        QTest::addColumn<bool>("semDevolver");
        QTest::addColumn<bool>("devolveu");
        QTest::addColumn<bool>("encerrou");
        QTest::newRow("nao") << int(mrNo) << true << true << false << false;
        QTest::newRow("sim") << int(mrYes) << true << true << true << true;
        QTest::newRow("sim e falha da devolucao") << int(mrYes) << false << false << false << false;
        QTest::newRow("sim, falha e encerrar sem devolver") << int(mrYes) << false << true << false << true;
    }
    void botaoDevolveAoRis() {
        QFETCH(int, resposta);
        QFETCH(bool, devolvido);
        QFETCH(bool, semDevolver);
        Modo_Plugin = true;
        int devolucoes = 0;
        int ofertas = 0;
        bool encerrou = false;
        janela->contexto().Devolve_XML_e_RTF = [&] {
            ++devolucoes;
            return devolvido;
        };
        janela->contexto().encerraSemDevolver = [&] {
            ++ofertas;
            return semDevolver;
        };
        janela->contexto().encerraAplicacao = [&] {
            encerrou = true;
        };
        entregaLaudo();
        botao()->setText(Legenda_Finalizar_e_Retornar_ao_RIS);
        botao()->setVisible(true);
        digita(QStringLiteral("x"));
        RespostasDeDialogos respostas;
        respostas.responde(resposta);
        QTest::mouseClick(botao(), Qt::LeftButton);
        QCOMPARE(respostas.mensagens(),
                 QStringList{
                     QStringLiteral("O Solvan será encerrado e o laudo será devolvido ao RIS. Confirma?")});
        QCOMPARE(respostas.pedidos().value(0).titulo, QStringLiteral("Confirmação"));
        QVERIFY(!editor().modificado());
        QCOMPARE(devolucoes, resposta == mrYes ? 1 : 0);
        QCOMPARE(ofertas, resposta == mrYes && !devolvido ? 1 : 0);
        QFETCH(bool, devolveu);
        QTEST(encerrou, "encerrou");
        QCOMPARE(Laudo_Devolvido_ao_RIS, devolveu);
        QCOMPARE(area()->text(), QStringLiteral("antes"));
    }

    // Without preview the editor's tab is not brought forward.
    void semPrevisualizacao() {
        PreVizualizarLaudo = QStringLiteral("false");
        janela->PageControl2->setCurrentIndex(1);
        entregaLaudo();
        entrega().Exibe_ou_Nao_Previsualizacao_do_Laudo();
        QCOMPARE(janela->PageControl2->currentIndex(), 1);
        QVERIFY(aviso().isEmpty());
    }

    // The exam forms reach the editor as their report's destination: the
    // report is a value; the accumulator stays as the generator left it.
    void destinoDosFormularios() {
        DestinoDoLaudo &destino = entrega();
        montaLaudo();
        const QString acumulado = rtf_string;
        destino.Copia_rtf_string_para_o_Clipboard(rtf_string, QStringLiteral("MAMOG"));
        destino.Exibe_ou_Nao_Previsualizacao_do_Laudo();
        QCOMPARE(Ultimo_Tipo_de_Exame, QStringLiteral("MAMOG"));
        QCOMPARE(janela->PageControl2->currentWidget(), janela->aba);
        QCOMPARE(paragrafos(editor().documento().corpo()), ParagrafosEsperados + QStringList{QString()});
        QCOMPARE(rtf_string, acumulado);
    }
};

QTEST_MAIN(TstEntregaDoLaudo)
#include "tst_entregadolaudo.moc"
