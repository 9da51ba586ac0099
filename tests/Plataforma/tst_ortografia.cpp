// Spelling: the pt-BR dictionary with the report vocabulary, the user's
// word list and its reset, dictionaries in other encodings, the words
// underlined while typing, and the whole-document check.

#include "LaudoDeTeste.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"

#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/RealceOrtografico.h"
#include "Plataforma/Documento/VerificacaoDoDocumento.h"
#include "Plataforma/Documento/VerificadorOrtografico.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

using namespace Plataforma;

namespace {

// The words underlined in `documento`, in order.
QStringList sublinhadas(QTextDocument *documento) {
    QStringList palavras;
    for (QTextBlock bloco = documento->begin(); bloco.isValid(); bloco = bloco.next())
        for (const QTextLayout::FormatRange &f : bloco.layout()->formats())
            if (f.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                palavras << bloco.text().mid(f.start, f.length);
    return palavras;
}

void digita(QTextCursor &cursor, RealceOrtografico &realce, const QString &texto) {
    for (const QChar c : texto) {
        cursor.insertText(QString(c));
        realce.cursorEm(cursor.position());
    }
}

} // namespace

class TstOrtografia : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;
    std::unique_ptr<VerificadorOrtografico> comum_;
    std::vector<std::unique_ptr<VerificadorOrtografico>> mantidos_;

    QString arquivo(const QString &nome) const { return pasta_.filePath(nome); }

private slots:
    void initTestCase() {
        if (!QFile::exists(VerificadorOrtografico::dicionarioDoSistema().dic))
            QSKIP("hunspell-pt-br is not installed");
        comum_ = std::make_unique<VerificadorOrtografico>(arquivo(QStringLiteral("comum.adu")));
        QVERIFY2(comum_->carrega(), qPrintable(comum_->erro()));
    }

    void palavras_data() {
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<bool>("correta");
        QTest::newRow("ultrassonografia") << QStringLiteral("ultrassonografia") << true;
        QTest::newRow("hipoecogênico") << QStringLiteral("hipoecogênico") << true;
        QTest::newRow("observa-se") << QStringLiteral("observa-se") << true;
        QTest::newRow("Observa-se") << QStringLiteral("Observa-se") << true;
        QTest::newRow("pós-operatório") << QStringLiteral("pós-operatório") << true;
        QTest::newRow("pós‑operatório (hífen inseparável)") << QStringLiteral("pós\u2011operatório") << true;
        QTest::newRow("ultrasonografya") << QStringLiteral("ultrasonografya") << false;
        QTest::newRow("hipoecogenico") << QStringLiteral("hipoecogenico") << false;
        QTest::newRow("CONCLUSÃO") << QStringLiteral("CONCLUSÃO") << true;
        QTest::newRow("Mamas") << QStringLiteral("Mamas") << true;
        // The report vocabulary shipped with the program.
        QTest::newRow("retroareolar") << QStringLiteral("retroareolar") << true;
        QTest::newRow("fibroglandulares") << QStringLiteral("fibroglandulares") << true;
        QTest::newRow("BI-RADS") << QStringLiteral("BI-RADS") << true;
        QTest::newRow("súpero-medial") << QStringLiteral("súpero-medial") << true;
        QTest::newRow("anecogênicos") << QStringLiteral("anecogênicos") << true;
        QTest::newRow("retroareolarr") << QStringLiteral("retroareolarr") << false;
    }
    void palavras() {
        QFETCH(QString, palavra);
        QFETCH(bool, correta);
        QCOMPARE(comum_->correta(palavra), correta);
    }

    void sugestoes() {
        // The nearest spelling first.
        QCOMPARE(comum_->sugestoes(QStringLiteral("ultrasonografya")).value(0),
                 QStringLiteral("ultrassonografia"));
        QCOMPARE(comum_->sugestoes(QStringLiteral("nodulo")).value(0), QStringLiteral("nódulo"));
        QCOMPARE(comum_->sugestoes(QStringLiteral("hipoecogenico")).value(0),
                 QStringLiteral("hipoecogênico"));
        QCOMPARE(comum_->sugestoes(QStringLiteral("Mamografiia")).value(0), QStringLiteral("Mamografia"));
        QVERIFY(comum_->sugestoes(QStringLiteral("ultrasonografya"), 2).size() <= 2);
    }

    // Which pieces of a text are words to check.
    void palavrasDoTexto_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("palavras");
        QTest::newRow("frase") << QStringLiteral("Observa-se nódulo, hipoecogênico.")
                               << QStringList{"Observa-se", "nódulo", "hipoecogênico"};
        QTest::newRow("hífens e apóstrofos nas pontas")
            << QStringLiteral("-palavra- d'água 'aspas'") << QStringList{"palavra", "d'água", "aspas"};
        QTest::newRow("números e siglas")
            << QStringLiteral("T1 2D USG BI-RADS 3 mama") << QStringList{"BI-RADS", "mama"};
        QTest::newRow("endereços")
            << QStringLiteral("ver www.exemplo.com.br ou http://x.org/a_b e fulano@clinica.com.br")
            << QStringList{"ver", "ou", "e"};
        QTest::newRow("objetos do documento")
            << QStringLiteral("rotina.\uFFFCfim") << QStringList{"rotina", "fim"};
    }
    void palavrasDoTexto() {
        QFETCH(QString, texto);
        QFETCH(QStringList, palavras);
        QStringList achadas;
        for (const PalavraNoTexto &p : palavrasParaVerificar(texto))
            achadas << texto.mid(p.inicio, p.tamanho);
        QCOMPARE(achadas, palavras);
    }

    // Dictionaries in ISO-8859-1 and in UTF-8 without an encoding line:
    // accented words are checked and suggested right.
    void codificacoesDoDicionario_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("ISO-8859-1") << QStringLiteral("latin1");
        QTest::newRow("UTF-8 sem SET") << QStringLiteral("utf8_sem_set");
    }
    void codificacoesDoDicionario() {
        QFETCH(QString, nome);
        // hunspell 1.7 keeps one case table for all its UTF-8 dictionaries,
        // and destroying two 8-bit ones in a process takes it away from the
        // UTF-8 one still in use (capitalised words then fail). The program
        // only loads the UTF-8 pt-BR dictionary; here the 8-bit ones live on
        // until the end.
        mantidos_.push_back(std::make_unique<VerificadorOrtografico>(
            arquivo(QStringLiteral("nenhum.adu")),
            VerificadorOrtografico::Dicionario{dadoDeTeste(QStringLiteral("ortografia/%1.aff").arg(nome)),
                                               dadoDeTeste(QStringLiteral("ortografia/%1.dic").arg(nome))}));
        VerificadorOrtografico &verificador = *mantidos_.back();
        QVERIFY(verificador.carrega());
        QVERIFY(verificador.correta(QStringLiteral("coração")));
        QVERIFY(verificador.correta(QStringLiteral("mamários")));
        QVERIFY(!verificador.correta(QStringLiteral("coracao")));
        QVERIFY(verificador.sugestoes(QStringLiteral("coracao")).contains(QStringLiteral("coração")));
        QVERIFY(verificador.adicionaAoDicionario(QStringLiteral("ecogênico")));
        QVERIFY(verificador.correta(QStringLiteral("ecogênico")));
    }

    // The user's words: added, kept in the file, read by the next start,
    // emptied by the reset; a list written on Windows is read too.
    void palavrasDoUsuario() {
        const QString lista = arquivo(QStringLiteral("usuario.adu"));
        {
            VerificadorOrtografico verificador(lista);
            QVERIFY(verificador.carrega());
            QVERIFY(!verificador.correta(QStringLiteral("ecoestrutural")));
            QSignalSpy mudou(&verificador, &VerificadorOrtografico::dicionarioMudou);
            QString erro;
            QVERIFY2(verificador.adicionaAoDicionario(QStringLiteral("ecoestrutural"), &erro),
                     qPrintable(erro));
            QVERIFY(verificador.correta(QStringLiteral("ecoestrutural")));
            QCOMPARE(mudou.count(), 1);
            QVERIFY(!verificador.adicionaAoDicionario(QStringLiteral("duas palavras"), &erro));
            QVERIFY(!erro.isEmpty());
        }
        QCOMPARE(leArquivo(lista), QByteArray("ecoestrutural\n"));
        // The next start, with a word added on Windows (Windows-1252).
        gravaArquivo(lista, "# palavras\r\necoestrutural\r\nhiperecog\xeanico-teste\r\n");
        VerificadorOrtografico verificador(lista);
        QVERIFY(verificador.carrega());
        QVERIFY(verificador.correta(QStringLiteral("ecoestrutural")));
        QVERIFY(verificador.correta(QStringLiteral("hiperecogênico-teste")));
        QCOMPARE(verificador.palavrasDoUsuario(),
                 (QStringList{QStringLiteral("ecoestrutural"), QStringLiteral("hiperecogênico-teste")}));
        QVERIFY(verificador.esvaziaDicionarioDoUsuario());
        QVERIFY(!verificador.correta(QStringLiteral("ecoestrutural")));
        QVERIFY(verificador.correta(QStringLiteral("retroareolar"))); // the shipped list stays
        QVERIFY(verificador.palavrasDoUsuario().isEmpty());
        QCOMPARE(leArquivo(lista), QByteArray());
    }

    // What another user plants under the list's name (it lives in the
    // shared folder) is no list: loading neither waits nor reads without
    // end and reports it, and an added word puts a list of ours in its place
    // without writing anything outside the folder.
    void listaPlantada_data() { linhasDePlantio(); }
    void listaPlantada() {
        QFETCH(Plantio, plantio);
        QTemporaryDir compartilhada;
        const QString lista = compartilhada.filePath(QStringLiteral("maria.adu"));
        const Plantado plantado(plantio, lista);
        QStringList avisos;
        Plataforma::defineAvisoDeArquivoEstranho([&avisos](const QString &aviso) { avisos << aviso; });
        {
            VerificadorOrtografico verificador(lista);
            {
                const Vigia vigia("loading the user's words");
                QVERIFY(verificador.carrega());
            }
            QVERIFY(verificador.palavrasDoUsuario().isEmpty());
            QVERIFY(verificador.adicionaAoDicionario(QStringLiteral("ecoestrutural")));
        }
        Plataforma::defineAvisoDeArquivoEstranho({});
        QVERIFY(plantado.foraIntacto());
        QVERIFY(!avisos.isEmpty() && avisos.front().contains(lista));
        QVERIFY(!QFileInfo(lista).isSymLink());
        QCOMPARE(leArquivo(lista), QByteArray("ecoestrutural\n"));
    }

    // A word list that cannot be written: the word is not added, and the
    // error says why.
    void listaQueNaoPodeSerGravada() {
        VerificadorOrtografico verificador(arquivo(QStringLiteral("nao/existe/lista.adu")));
        QVERIFY(verificador.carrega());
        QString erro;
        QVERIFY(!verificador.adicionaAoDicionario(QStringLiteral("ecoestrutural"), &erro));
        QVERIFY(!erro.isEmpty());
        QVERIFY(!verificador.correta(QStringLiteral("ecoestrutural")));
    }

    // Without a dictionary nothing is flagged, and the reason is known.
    void semDicionario() {
        VerificadorOrtografico verificador(
            arquivo(QStringLiteral("x.adu")),
            {arquivo(QStringLiteral("nada.aff")), arquivo(QStringLiteral("nada.dic"))});
        QVERIFY(!verificador.carrega());
        QVERIFY(!verificador.erro().isEmpty());
        QVERIFY(verificador.correta(QStringLiteral("ultrasonografya")));
        QVERIFY(verificador.sugestoes(QStringLiteral("ultrasonografya")).isEmpty());
    }

    // Loading in the background: nothing is flagged until it is done.
    void carregamentoEmSegundoPlano() {
        VerificadorOrtografico verificador(arquivo(QStringLiteral("fundo.adu")));
        QSignalSpy carregado(&verificador, &VerificadorOrtografico::carregado);
        verificador.carregaEmSegundoPlano();
        QVERIFY(verificador.correta(QStringLiteral("ultrasonografya")));
        QVERIFY(carregado.wait(20000 * LentidaoDoBuild));
        QVERIFY(verificador.estaCarregado());
        QVERIFY(!verificador.correta(QStringLiteral("ultrasonografya")));
    }

    // Wrong words are underlined, but not the one being typed; the
    // underline is no part of the document.
    void sublinhadoAoDigitar() {
        Documento documento;
        RealceOrtografico realce(documento.corpo(), comum_.get());
        QTextCursor cursor(documento.corpo());
        cursor.insertText(QStringLiteral("Exame de ultrasonografya com nodulo. "));
        QCOMPARE(sublinhadas(documento.corpo()), (QStringList{"ultrasonografya", "nodulo"}));

        digita(cursor, realce, QStringLiteral("Mamas hipoecogenic"));
        QCOMPARE(sublinhadas(documento.corpo()), (QStringList{"ultrasonografya", "nodulo"}));
        digita(cursor, realce, QStringLiteral("o"));
        QCOMPARE(sublinhadas(documento.corpo()), (QStringList{"ultrasonografya", "nodulo"}));
        digita(cursor, realce, QStringLiteral(" "));
        QCOMPARE(sublinhadas(documento.corpo()), (QStringList{"ultrasonografya", "nodulo", "hipoecogenico"}));

        // Leaving a word unfinished by moving the cursor away flags it.
        digita(cursor, realce, QStringLiteral("ultrasom"));
        QCOMPARE(sublinhadas(documento.corpo()).size(), 3);
        realce.cursorEm(0);
        QCOMPARE(sublinhadas(documento.corpo()).last(), QStringLiteral("ultrasom"));

        // Adding a word to the dictionary takes its underline away.
        comum_->ignoraSempre(QStringLiteral("nodulo"));
        QVERIFY(!sublinhadas(documento.corpo()).contains(QStringLiteral("nodulo")));

        realce.defineAtivo(false);
        QVERIFY(sublinhadas(documento.corpo()).isEmpty());
        realce.defineAtivo(true);
        QVERIFY(!gravaRtf(documento).contains("ulwave"));
    }

    // The whole document, word by word: replace one, replace all, ignore,
    // add, from the cursor to the end and round to where it began.
    void verificacaoDoDocumento() {
        VerificadorOrtografico verificador(arquivo(QStringLiteral("dialogo.adu")));
        QVERIFY(verificador.carrega());
        QTextDocument documento;
        QTextCursor(&documento)
            .insertText(QStringLiteral(
                "Primeiro erroo aqui.\nUltrasonografya das mamas com erroo repetido, ecoestrutural e xyzw."));
        const int inicio = int(documento.toPlainText().indexOf(QStringLiteral("das mamas")));
        VerificacaoDoDocumento verificacao(&documento, &verificador, inicio + 2);
        QVERIFY(verificacao.proxima());
        QCOMPARE(verificacao.palavra(),
                 QStringLiteral("das") == QStringLiteral("x") ? QString() : QStringLiteral("erroo"));
        QCOMPARE(verificacao.paragrafo(),
                 QStringLiteral("Ultrasonografya das mamas com erroo repetido, ecoestrutural e xyzw."));
        QVERIFY(verificacao.sugestoes().contains(QStringLiteral("erro")));
        verificacao.trocaTodas(QStringLiteral("erro"));
        QVERIFY(verificacao.proxima());
        QCOMPARE(verificacao.palavra(), QStringLiteral("ecoestrutural"));
        QVERIFY(verificacao.adicionaAoDicionario());
        QVERIFY(verificacao.proxima());
        QCOMPARE(verificacao.palavra(), QStringLiteral("xyzw"));
        verificacao.ignoraTodas();
        // Round to the beginning: the earlier "erroo" was replaced on the way.
        QVERIFY(verificacao.proxima());
        QCOMPARE(verificacao.palavra(), QStringLiteral("Ultrasonografya"));
        verificacao.troca(QStringLiteral("Ultrassonografia"));
        QVERIFY(!verificacao.proxima());
        QCOMPARE(documento.toPlainText(),
                 QStringLiteral(
                     "Primeiro erro aqui.\nUltrassonografia das mamas com erro repetido, ecoestrutural e "
                     "xyzw."));
        QVERIFY(verificador.correta(QStringLiteral("ecoestrutural")));
        QVERIFY(verificador.correta(QStringLiteral("xyzw")));
    }
};

QTEST_MAIN(TstOrtografia)
#include "tst_ortografia.moc"
