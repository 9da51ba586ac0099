#include "Banco_de_Frases/ui/FormDicasAvancadas.h"
#include "Norv_RotinasGerais/ConsultasDoSistema.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/PastaDoPrograma.h"
#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/ui/BarraDeFormatacao.h"
#include "Plataforma/ui/VistaDeTexto.h"
#include "Principal/ArquivosDoPrograma.h"
#include "Principal/ui/AjudaDoPrograma.h"
#include "Principal/ui/FormFormularioDeFeedback.h"
#include "Principal/ui/FormOQueHaDeNovo.h"
#include "Principal/ui/FormRefRapida.h"
#include "Principal/ui/FormTutorialSlideshow.h"
#include "comum/AbridorDeTeste.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"
#include "comum/NavegadorDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

// This test is built into the built program's folder, beside the files the
// program ships, and runs from another folder: what it opens is what the
// program finds in its own folder.

namespace {

// A picture of one colour, as a file.
QString gravaImagem(const QString &caminho, const QColor &cor) {
    // The picture has one colour throughout, so a single pixel is enough to tell which file is on
    // show.
    QImage imagem(40, 30, QImage::Format_RGB32);
    imagem.fill(cor);
    imagem.save(caminho);
    return caminho;
}

QColor corDe(const QPixmap &imagem) {
    return imagem.toImage().pixelColor(0, 0);
}

// A failed QVERIFY here marks the test as failed but returns from this helper only; the calling
// test goes on.
void gravaReferencias(const QString &caminho, const QString &texto) {
    Plataforma::Documento documento;
    QTextCursor(documento.corpo()).insertText(texto);
    QVERIFY(Plataforma::gravaArquivoRtf(documento, caminho));
}

// Reads the page back through the program's own reader, so tests compare its text and not the RTF
// around it.
QString textoDoArquivoRtf(const QString &caminho) {
    Plataforma::Documento documento;
    Plataforma::leArquivoRtf(documento, caminho);
    return documento.corpo()->toPlainText();
}

} // namespace

class TstAjudaDoPrograma : public QObject {
    Q_OBJECT

    std::unique_ptr<NavegadorDeTeste> navegador;
    // Settings folder shared by the whole run. The tests on quick references create one of their
    // own, so no page saved by one is seen by another.
    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;

private slots:
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        navegador = std::make_unique<NavegadorDeTeste>();
        // Were both folders the same, a file looked up in the current folder would be found too,
        // and the tests could not tell the difference.
        QVERIFY(QDir::currentPath() + QLatin1Char('/') != Pasta_do_Programa());
    }
    void cleanupTestCase() {
        navegador.reset();
        pasta.reset();
    }
    void init() {
        navegador->abertos.clear();
        // The number is global and a new tutorial window goes on from it, so without this a test
        // would depend on those run before it.
        Indice_da_Imagem_do_Tutorial = 0;
    }
    // Qt Test calls this after a failed test as well, so a forced administrator status does not
    // reach the next one.
    void cleanup() { Norv_Testes::Define_Administrador(std::nullopt); }

    // The help and the guide open in the desktop's viewer from the
    // program's folder.
    void ajudaEGuia_data() {
        QTest::addColumn<int>("comando");
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("ajuda") << 0 << QString::fromLatin1(Nomes::AjudaDoPrograma);
        QTest::newRow("guia") << 1 << QString::fromLatin1(Nomes::GuiaDeInicioRapido);
    }
    void ajudaEGuia() {
        QFETCH(int, comando);
        QFETCH(QString, arquivo);
        AbridorDeTeste abridor;
        RespostasDeDialogos respostas;
        (comando == 0 ? AjudadoSolvan1Click : Guiadeinciorpido4Click)(nullptr);
        // The opener runs after the click has returned, so the list is polled until the expected
        // file shows up.
        QTRY_COMPARE(abridor.abertos(), QStringList{Pasta_do_Programa() + arquivo});
        // Gives a late warning time to appear; checked at once, the absence of dialogs would prove
        // little.
        QTest::qWait(50);
        QVERIFY(respostas.pedidos().isEmpty());
        QVERIFY(navegador->abertos.isEmpty());
    }

    // When nothing opens them (no browser, no PDF reader on this desktop),
    // the user reads why and where the file is, to open it by hand.
    void ajudaEGuiaSemVisualizador_data() {
        QTest::addColumn<int>("comando");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("ajuda")
            << 0 << QString::fromLatin1(Nomes::AjudaDoPrograma)
            << "Não é possível exibir a janela de ajuda do Solvan.\nNenhum navegador abriu a "
               "ajuda. Para lê-la, abra este arquivo em um navegador:\n";
        QTest::newRow("guia")
            << 1 << QString::fromLatin1(Nomes::GuiaDeInicioRapido)
            << "Não é possível exibir o guia de início rápido.\nNenhum leitor de PDF abriu o "
               "guia. Para lê-lo, abra este arquivo em um leitor de PDF:\n";
    }
    void ajudaEGuiaSemVisualizador() {
        QFETCH(int, comando);
        QFETCH(QString, arquivo);
        QFETCH(QString, mensagem);
        // xdg-open's "no application for this file".
        AbridorDeTeste abridor(3);
        RespostasDeDialogos respostas;
        (comando == 0 ? AjudadoSolvan1Click : Guiadeinciorpido4Click)(nullptr);
        // The whole message is compared: its last line is the full path of the file, ready to be
        // used by hand.
        QTRY_COMPARE(respostas.mensagens(), QStringList{mensagem + Pasta_do_Programa() + arquivo});
        QCOMPARE(respostas.pedidos().value(0).tipo, TipoDeDialogo::Aviso);
        QVERIFY(navegador->abertos.isEmpty());
    }

    // The desktop may try opener after opener for seconds: the busy
    // cursor shows meanwhile, over windows that still answer.
    void ajudaComCursorDeEspera() {
        AbridorDeTeste abridor(0, AbridorDeTeste::Tipo::Presente, 1);
        RespostasDeDialogos respostas;
        AjudadoSolvan1Click(nullptr);
        // The click returns while the opener is still working, so the cursor can be looked at
        // right away.
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        QTRY_COMPARE(abridor.abertos().size(), 1);
        // The override covers the whole application, so it has to be removed once the opener
        // answers.
        QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), 3000);
        QVERIFY(respostas.pedidos().isEmpty());
    }

    // The history shipped with the program, whatever the current folder
    // holds; one that cannot be read leaves its single line.
    // Every link and picture of the help leads to a file the program ships
    // (and an anchor of the page, when it names one).
    void paginasDaAjuda() {
        const QDir pasta(QFileInfo(Arquivo_de_Ajuda()).absolutePath());
        const QStringList paginas = pasta.entryList({"*.html"}, QDir::Files);
        // Without pages the loop below would check nothing and pass, so a wrong or empty folder
        // has to fail here.
        QVERIFY(paginas.size() > 5);
        // Takes what stands between double quotes after href= or src=; the capture is the bare
        // target.
        const QRegularExpression ligacao(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
        for (const QString &pagina : paginas) {
            const QString html = QString::fromUtf8(leArquivo(pasta.filePath(pagina)));
            for (auto achado = ligacao.globalMatch(html); achado.hasNext();) {
                const QString alvo = achado.next().captured(1);
                if (alvo.contains(u':'))
                    continue; // another site
                // Splits the target at "#": "a.html#b" gives file "a.html" and anchor "b", while
                // "#b" gives an empty file name, which stands for the page being read.
                const QString arquivo = alvo.section(u'#', 0, 0);
                const QString ancora = alvo.section(u'#', 1);
                const QString caminho = pasta.filePath(arquivo.isEmpty() ? pagina : arquivo);
                QVERIFY2(QFileInfo(caminho).isFile(), qPrintable(pagina + ": " + alvo));
                // The anchor must be the id of an element in the target page, which may be another
                // page than the one with the link.
                if (!ancora.isEmpty())
                    QVERIFY2(leArquivo(caminho).contains(("id=\"" + ancora + "\"").toUtf8()),
                             qPrintable(pagina + ": " + alvo));
            }
        }
    }

    // The phrase editor's help ships beside the program too.
    void ajudaDoEditorDeFrases() {
        // Created before the window, so that a message shown while the window is being built is
        // caught as well.
        RespostasDeDialogos respostas;
        TFormDicasAvancadas dicas;
        QVERIFY(respostas.pedidos().isEmpty());
        QVERIFY(dicas.RichEdit1()->toPlainText().contains("Resetar"));
    }

    void historico_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("inicio");
        // An empty path makes the window use the program's own file.
        QTest::newRow("o do programa") << QString() << "Solvan ZA";
        QTest::newRow("ausente") << QDir::currentPath() + "/nao_existe.txt"
                                 << "Não foi possível carregar o histórico de atualizações";
    }
    void historico() {
        QFETCH(QString, arquivo);
        QFETCH(QString, inicio);
        // A decoy in the current folder: were it the one read, the text would start with "outro
        // histórico" and the first row would fail.
        gravaArquivo(QDir::currentPath() + "/Solvan_ZA_changelog.txt", "outro histórico");
        TFormOQueHaDeNovo janela(nullptr, arquivo);
        // Removed before the first check, because a failing check returns at once and would leave
        // the decoy behind.
        QFile::remove(QDir::currentPath() + "/Solvan_ZA_changelog.txt");
        QCOMPARE(janela.windowTitle(), "Solvan - Histórico de Atualizações");
        QVERIFY2(janela.reAjuda->toPlainText().startsWith(inicio), qPrintable(janela.reAjuda->toPlainText()));
        QVERIFY(janela.reAjuda->isReadOnly());
        // The window must open at the top of the text, not at its end.
        QCOMPARE(janela.reAjuda->textCursor().position(), 0);
        QCOMPARE(janela.OKButton->text(), "Fechar janela");
    }

    void limitesDoTutorial_data() {
        QTest::addColumn<int>("inicio");
        QTest::addColumn<QString>("passos"); // "+" on, "-" back
        QTest::addColumn<int>("fim");
        QTest::newRow("adiante") << 0 << "+++" << 3;
        QTest::newRow("na última não passa") << 19 << "+" << 19;
        // The last number is 19: the first click reaches it from 18 and the other two change
        // nothing.
        QTest::newRow("chega à última") << 18 << "+++" << 19;
        QTest::newRow("na primeira não volta") << 0 << "-" << 0;
        QTest::newRow("volta") << 5 << "--+" << 4;
    }
    void limitesDoTutorial() {
        QFETCH(int, inicio);
        QFETCH(QString, passos);
        QFETCH(int, fim);
        // Set before the window exists, as if an earlier one had been left at this number.
        Indice_da_Imagem_do_Tutorial = inicio;
        TFormTutorialSlideshow tutorial;
        for (const QChar passo : passos)
            (passo == u'+' ? tutorial.btnAvancar : tutorial.btnRetroceder)->click();
        QCOMPARE(Indice_da_Imagem_do_Tutorial, fim);
    }

    // Each step shows its picture when it exists and keeps the one shown
    // when it does not; the window opened again starts on its first picture
    // and goes on from the number reached.
    void imagensDoTutorial() {
        QTemporaryDir pasta;
        // Tells the window where the picture of each number is. There is no file for 3, on
        // purpose, and none for 0, so the picture first shown does not come from this folder.
        const auto imagem = [&](int n) {
            return pasta.filePath(QString::number(n) + ".png");
        };
        gravaImagem(imagem(1), Qt::red);
        gravaImagem(imagem(2), Qt::green);
        gravaImagem(imagem(4), Qt::blue);
        {
            TFormTutorialSlideshow tutorial(nullptr, imagem);
            const QColor primeira = corDe(tutorial.imagemExibida());
            QVERIFY(!tutorial.imagemExibida().isNull());
            tutorial.btnAvancar->click();
            QCOMPARE(corDe(tutorial.imagemExibida()), QColor(Qt::red));
            QTest::mouseClick(tutorial.Image1, Qt::LeftButton); // the picture goes on too
            QCOMPARE(corDe(tutorial.imagemExibida()), QColor(Qt::green));
            tutorial.btnAvancar->click(); // 3 is missing: 2 stays
            // The number advances even when its picture is missing; just the picture on show stays
            // behind.
            QCOMPARE(Indice_da_Imagem_do_Tutorial, 3);
            QCOMPARE(corDe(tutorial.imagemExibida()), QColor(Qt::green));
            // From 3 back to 2, whose picture is the one already on show.
            tutorial.btnRetroceder->click();
            QCOMPARE(corDe(tutorial.imagemExibida()), QColor(Qt::green));
            tutorial.btnAvancar->click();
            // Opened with the number at 3: it shows the first picture and yet its next click goes
            // to 4, not to 1.
            TFormTutorialSlideshow deNovo(nullptr, imagem);
            QCOMPARE(corDe(deNovo.imagemExibida()), primeira);
            deNovo.btnAvancar->click();
            QCOMPARE(Indice_da_Imagem_do_Tutorial, 4);
            QCOMPARE(corDe(deNovo.imagemExibida()), QColor(Qt::blue));
        }
    }

    // The program's own pictures: every step has one.
    void imagensDoPrograma() {
        RespostasDeDialogos respostas;
        // Runs the menu command itself, to check that it opens a single window with the right
        // title; the pictures are then walked through in a second window.
        Aprendaausarem1minuto1Click(nullptr);
        QCOMPARE(respostas.pedidos().size(), 1);
        QCOMPARE(respostas.pedidos()[0].titulo, "Aprenda a usar o Solvan em 1 minuto");
        TFormTutorialSlideshow tutorial;
        QVERIFY(!tutorial.imagemExibida().isNull());
        for (int n = 1; n <= Ultima_Imagem_do_Tutorial; ++n) {
            // The key changes when another picture is put in place. A missing file leaves the old
            // picture and so the old key, and the message then names the file of that step.
            const qint64 antes = tutorial.imagemExibida().cacheKey();
            tutorial.Avanca_Imagem();
            QVERIFY2(tutorial.imagemExibida().cacheKey() != antes, qPrintable(Imagem_do_Tutorial(n)));
        }
    }

    void feedbackSemInternet() {
        RespostasDeDialogos respostas;
        // Answers the first question with "Não". A notice follows and the form does not open: just
        // these two messages are asked for.
        respostas.responde(mrNo);
        Envieumamensagem1Click(nullptr);
        QCOMPARE(respostas.mensagens(),
                 QStringList({"Este computador possui acesso à Internet?",
                              "É necessário estar conectado à Internet para enviar uma mensagem para a Norv "
                              "Vezudare."}));
        QCOMPARE(respostas.pedidos()[0].botaoPadrao, 0); // "Sim"
    }

    // The message is checked, then goes in the page's address: each
    // character encoded once, as the browser gets it. The form closes once
    // the opener took the page.
    void feedbackEnviado() {
        AbridorDeTeste abridor;
        RespostasDeDialogos respostas;
        bool recusada = false;
        bool aguardando = false;
        int resultado = -1;
        // Answers are used in the order they are queued: "Sim" to the question about the
        // connection, then this function, which works the form while its window is open.
        respostas.responde(mrYes).responde([&](const PedidoDeDialogo &pedido) {
            auto &formulario = *static_cast<TFormFormularioDeFeedback *>(pedido.formulario);
            // The site, version and date are fixed so that the address expected below can be
            // written out in full.
            formulario.site = "https://exemplo.com.br";
            formulario.versao = "1.0.0.1";
            formulario.hoje = QDate(2024, 3, 5);
            formulario.edtTelefone->setText("(11) 5555-1234 #22");
            formulario.edtMensagem->setPlainText("x");
            formulario.btnEnviar->click();
            // A message of one letter is too short: the form must stay open and keep what was
            // typed.
            recusada = formulario.result() == 0 && formulario.edtMensagem->toPlainText() == "x";
            formulario.edtMensagem->setPlainText("Ótimo programa: 100% útil & rápido");
            formulario.btnEnviar->click();
            // Neither sent again nor closed while the opener answers.
            aguardando = !formulario.btnEnviar->isEnabled() && !formulario.btnCancelar->isEnabled();
            // Called through the base class, as the Escape key would do; being virtual, it still
            // reaches the form's own handling if there is one.
            static_cast<QDialog &>(formulario).reject(); // Escape: nothing
            (void)QTest::qWaitFor([&] { return formulario.result() == QDialog::Accepted; });
            resultado = formulario.result();
            return RespostaDeDialogo{resultado, {}};
        });
        // For the warning about the short message. It is the third dialog, shown while the
        // function above is still running, so it must be queued before the command starts.
        respostas.responde(mrOk);
        Envieumamensagem1Click(nullptr);
        QVERIFY(recusada);
        QVERIFY(aguardando);
        QCOMPARE(respostas.mensagens().value(2), "Por favor, preencha a mensagem");
        QCOMPARE(respostas.pedidos().size(), 3);
        QCOMPARE(resultado, int(QDialog::Accepted));
        // Accented letters go as one Windows-1252 byte, so "Ó" is %D3 and not the two bytes of
        // UTF-8. The typed "%" becomes %25 just once, "#" becomes %23 and a blank %20; fields left
        // empty keep their names.
        QCOMPARE(abridor.abertos(),
                 QStringList{"https://exemplo.com.br/forms/"
                             "recebe_feedback.php?nome=&email=&telefone=%2811%29%205555-1234%20%2322"
                             "&mensagem=%D3timo%20programa%3A%20100%25%20%FAtil%20%26%20r%E1pido&modalidade="
                             "ZA&versao=1.0.0.1&timestamp=05-03-2024(dd-mm-yyyy)"});
        QVERIFY(navegador->abertos.isEmpty());
    }

    // When nothing opens the page (xdg-open: no method available, or an
    // address refused), the form stays open with the message, says so and
    // offers to copy the page's address or the message.
    void feedbackSemNavegador_data() {
        QTest::addColumn<QString>("site");
        QTest::addColumn<int>("escolha"); // 100: the address, 101: the message
        QTest::addColumn<QString>("copiado");
        const QString endereco =
            "http://127.0.0.1:9/forms/recebe_feedback.php?nome=Cl%EDnica&email=&telefone="
            "&mensagem=Mensagem%20longa&modalidade=ZA&versao=1.0.0.1&timestamp=05-03-"
            "2024(dd-mm-yyyy)";
        QTest::newRow("copia o endereço") << "http://127.0.0.1:9" << 100 << endereco;
        QTest::newRow("copia a mensagem")
            << "http://127.0.0.1:9" << 101 << "Nome: Clínica\nVersão do Solvan: 1.0.0.1\n\nMensagem longa";
        // The address is not a web one, so the opener must not even start, yet the user gets the
        // same warning. Closing it copies nothing.
        QTest::newRow("endereço recusado, fecha") << "javascript:alert(1)//" << int(mrCancel) << "";
    }
    void feedbackSemNavegador() {
        QFETCH(QString, site);
        QFETCH(int, escolha);
        QFETCH(QString, copiado);
        // The opener fails with code 3, whatever address it is handed.
        AbridorDeTeste abridor(3);
        // A known text in the clipboard, so that the row that copies nothing can show that it was
        // left alone.
        QGuiApplication::clipboard()->setText("antes");
        TFormFormularioDeFeedback formulario;
        formulario.show();
        formulario.site = site;
        formulario.versao = "1.0.0.1";
        formulario.hoje = QDate(2024, 3, 5);
        formulario.edtNome->setText("Clínica");
        formulario.edtMensagem->setPlainText("Mensagem longa");
        RespostasDeDialogos respostas;
        // Queued before the click, because the warning appears by itself once the opener has
        // failed.
        respostas.responde(escolha);
        formulario.btnEnviar->click();
        QTRY_COMPARE(respostas.pedidos().size(), 1);
        const PedidoDeDialogo &aviso = respostas.pedidos()[0];
        QCOMPARE(aviso.tipo, TipoDeDialogo::Aviso);
        QCOMPARE(aviso.mensagem,
                 "Nenhum navegador abriu a página de envio de mensagens: a mensagem não foi enviada e "
                 "continua no formulário.\n\nPara enviá-la, copie o endereço da página e cole-o em um "
                 "navegador, ou copie a mensagem e envie-a por e-mail para suporte@norv.com.br.");
        QCOMPARE(aviso.botoes, (QStringList{"Copiar o endereço", "Copiar a mensagem", "Fechar"}));
        QVERIFY(formulario.isVisible());
        QCOMPARE(formulario.edtMensagem->toPlainText(), "Mensagem longa");
        // After the failure the form has to be usable again: sending is enabled and the busy
        // cursor is gone.
        QVERIFY(formulario.btnEnviar->isEnabled());
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::clipboard()->text(), copiado.isEmpty() ? "antes" : copiado);
        // One attempt for a web address, with no second try, and none for the refused one.
        QCOMPARE(abridor.abertos().size(), site.startsWith("http") ? 1 : 0);
    }

    // "Cancelar" asks before dropping the message; the window frame and
    // Escape ask the same when something was typed.
    void feedbackCancelado_data() {
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("pelaMoldura");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<bool>("fechado");
        QTest::newRow("cancelar, não") << "Texto" << false << mrNo << true << false;
        QTest::newRow("cancelar, sim") << "Texto" << false << mrYes << true << true;
        // The button asks even with an empty message, while the window frame, in the last row,
        // closes an empty form without asking.
        QTest::newRow("cancelar sem nada digitado") << "" << false << mrNo << true << false;
        QTest::newRow("moldura, não") << "Texto" << true << mrNo << true << false;
        QTest::newRow("moldura, sim") << "Texto" << true << mrYes << true << true;
        QTest::newRow("moldura sem nada digitado") << "" << true << mrNo << false << true;
    }
    void feedbackCancelado() {
        QFETCH(QString, mensagem);
        QFETCH(bool, pelaMoldura);
        QFETCH(int, resposta);
        QFETCH(bool, pergunta);
        QFETCH(bool, fechado);
        TFormFormularioDeFeedback formulario;
        formulario.show();
        formulario.edtMensagem->setPlainText(mensagem);
        RespostasDeDialogos respostas;
        respostas.responde(resposta);
        if (pelaMoldura)
            formulario.close();
        else
            formulario.btnCancelar->click();
        QCOMPARE(respostas.mensagens(), pergunta ? QStringList{"Deseja cancelar o envio?"} : QStringList());
        // Guarded because without a question the list is empty and has no first element. The
        // default is "Não", so a hasty Enter does not lose the message.
        if (pergunta)
            QCOMPARE(respostas.pedidos()[0].botaoPadrao, 1); // "Não"
        QCOMPARE(formulario.isVisible(), !fechado);
    }

    void referenciasDoAdministrador() {
        PastaDeConfiguracoesTemporaria pasta;
        const QString arquivo = pasta.arquivo(QString::fromLatin1(Nomes::ReferenciasRapidas));
        // Both the file and the administrator status must be in place before the window is built,
        // since it reads them then.
        gravaReferencias(arquivo, "Volume = C x L x A x 0,523");
        Norv_Testes::Define_Administrador(true);
        TFormRefRapida referencias;
        QCOMPARE(referencias.windowTitle(), "Solvan - Arquivo de Referências Rápidas");
        QCOMPARE(referencias.WPRichText1->toPlainText(), "Volume = C x L x A x 0,523");
        // Loading the page must not count as a change, or closing it untouched would ask to save.
        QVERIFY(!referencias.Referencias_Modificadas);
        QVERIFY(!referencias.WPRichText1->isReadOnly());
        QVERIFY(referencias.WPToolbar1->isEnabled());

        RespostasDeDialogos respostas;
        referencias.btnSalvarAlteracoes->click(); // nothing changed: nothing asked
        QVERIFY(respostas.pedidos().isEmpty());
        // The cursor starts at the beginning of the page, so the typed text ends up before
        // "Volume".
        QTest::keyClicks(referencias.WPRichText1, "Normal: ");
        QVERIFY(referencias.Referencias_Modificadas);
        respostas.responde(mrYes);
        referencias.btnSalvarAlteracoes->click();
        QCOMPARE(respostas.mensagens(), QStringList{"Deseja salvar as alterações efetuadas?"});
        QCOMPARE(respostas.pedidos()[0].botaoPadrao, 0); // "Sim"
        QVERIFY(!referencias.Referencias_Modificadas);
        QCOMPARE(textoDoArquivoRtf(arquivo), "Normal: Volume = C x L x A x 0,523");

        // Closing with changes asks the same; "Não" closes without saving.
        referencias.show();
        QTest::keyClicks(referencias.WPRichText1, "x");
        respostas.responde(mrNo);
        QVERIFY(referencias.close());
        // The count includes the question of the earlier save, so closing asked exactly once.
        QCOMPARE(respostas.pedidos().size(), 2);
        QCOMPARE(textoDoArquivoRtf(arquivo), "Normal: Volume = C x L x A x 0,523");
    }

    void referenciasDeOutroUsuario() {
        PastaDeConfiguracoesTemporaria pasta;
        Norv_Testes::Define_Administrador(false);
        TFormRefRapida referencias;
        QVERIFY(referencias.WPRichText1->toPlainText().isEmpty());
        QVERIFY(referencias.WPRichText1->isReadOnly());
        QVERIFY(!referencias.WPToolbar1->isEnabled());
        QVERIFY(!referencias.btnSalvarAlteracoes->isEnabled());
        referencias.show();
        // A read-only field refuses typing but still takes text put in by code, so the page does
        // change without the user having written anything.
        referencias.WPRichText1->insertPlainText("texto do programa");
        RespostasDeDialogos respostas;
        QVERIFY(referencias.close());
        QVERIFY(respostas.pedidos().isEmpty()); // never asked to save
        // The page must not be created on disk by someone who may not edit it.
        QVERIFY(!QFileInfo::exists(pasta.arquivo(QString::fromLatin1(Nomes::ReferenciasRapidas))));
    }

    // The program ended while the page was open: nothing is asked, and what
    // was written is kept among the day's backups.
    void referenciasEncerradas() {
        PastaDeConfiguracoesTemporaria configuracoes;
        RespostasDeDialogos respostas;
        // Runs while the page is open: it types and then ends the window without passing through
        // the question about saving.
        respostas.responde([](const PedidoDeDialogo &pedido) {
            auto &referencias = *static_cast<TFormRefRapida *>(pedido.formulario);
            QTest::keyClicks(referencias.WPRichText1, "Valores normais");
            return RespostaDeDialogo{mrCancel, {}};
        });
        Norv_Testes::Define_Administrador(true);
        Refernciasrpidas1Click(nullptr);
        QCOMPARE(respostas.pedidos().size(), 1);
        // The page itself must not be written, because the user did not confirm; the text goes to
        // the backup alone.
        QVERIFY(!QFileInfo::exists(configuracoes.arquivo(QString::fromLatin1(Nomes::ReferenciasRapidas))));
        // The copy lies in a subfolder and its name has something in front, so it is searched for
        // by the end of its name.
        QDirIterator copias(configuracoes.arquivo("Backup"), {"*Referencias rapidas.RTF"}, QDir::Files,
                            QDirIterator::Subdirectories);
        QVERIFY(copias.hasNext());
        QCOMPARE(textoDoArquivoRtf(copias.next()), "Valores normais");
    }

    // What another user left under the page's name is neither read nor
    // written through: the page opens empty and its save replaces it.
    void referenciasPlantadas_data() { linhasDePlantio(); }
    void referenciasPlantadas() {
        QFETCH(Plantio, plantio);
        PastaDeConfiguracoesTemporaria configuracoes;
        const QString arquivo = configuracoes.arquivo(QString::fromLatin1(Nomes::ReferenciasRapidas));
        const Plantado plantado(plantio, arquivo);
        Norv_Testes::Define_Administrador(true);
        // Held by pointer so that the watch can cover the opening alone while the window lives on
        // after the block.
        std::unique_ptr<TFormRefRapida> referencias;
        {
            const Vigia vigia("opening the quick references");
            referencias = std::make_unique<TFormRefRapida>();
        }
        QVERIFY(referencias->WPRichText1->toPlainText().isEmpty());
        QTest::keyClicks(referencias->WPRichText1, "Tabela");
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        referencias->btnSalvarAlteracoes->click();
        QVERIFY(!referencias->Referencias_Modificadas);
        // Had the save followed a link, the file outside would now hold the new page; the link
        // itself must be gone too.
        QVERIFY(plantado.foraIntacto());
        QVERIFY(!QFileInfo(arquivo).isSymLink());
        QCOMPARE(textoDoArquivoRtf(arquivo), "Tabela");
    }

    // A page that cannot be written stays open with its text.
    void referenciasQueNaoSeGravam() {
        PastaDeConfiguracoesTemporaria pasta;
        // A folder under the page's name makes the write fail without depending on permissions.
        QVERIFY(QDir().mkpath(pasta.arquivo(QString::fromLatin1(Nomes::ReferenciasRapidas))));
        Norv_Testes::Define_Administrador(true);
        TFormRefRapida referencias;
        referencias.show();
        QTest::keyClicks(referencias.WPRichText1, "Tabela");
        RespostasDeDialogos respostas;
        // "Sim" goes to the question about saving and the second answer to the error that follows
        // it.
        respostas.responde(mrYes).responde(mrOk);
        // close() returning false means that the window refused to close, since closing would lose
        // the only copy of the text.
        QVERIFY(!referencias.close());
        QVERIFY(referencias.isVisible());
        QCOMPARE(respostas.pedidos().size(), 2);
        QCOMPARE(respostas.pedidos()[1].tipo, TipoDeDialogo::Erro);
        QCOMPARE(referencias.WPRichText1->toPlainText(), "Tabela");
        // Still marked as changed, so that another attempt to close would ask again.
        QVERIFY(referencias.Referencias_Modificadas);
        referencias.Referencias_Modificadas = false; // the test ends
    }
};

// Windows, clipboard and cursors need a full application object, not the core one that is enough
// for tests without an interface.
QTEST_MAIN(TstAjudaDoPrograma)
#include "tst_ajudadoprograma.moc"
