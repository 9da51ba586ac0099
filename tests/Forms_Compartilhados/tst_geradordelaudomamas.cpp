// The breast ultrasound report from findings to the text handed off: whole
// reports written out by hand, the sentences and conclusion items of each
// section, the combined report, the run that stops, and the reading of every
// report by our report document and by pandoc.

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Banco_de_Frases/XMLConfig.h"
#include "Forms_Compartilhados/CistosMamas.h"
#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/EstadoDoLaudoMamas.h"
#include "Forms_Compartilhados/FormularioMamas.h"
#include "Forms_Compartilhados/GeradorDeLaudoMamas.h"
#include "Forms_Compartilhados/ImplantesEAxilasMamas.h"
#include "Forms_Compartilhados/LaudoMamasEmCurso.h"
#include "Forms_Compartilhados/NodulosMamas.h"
#include "Forms_Compartilhados/PartesDoLaudo.h"
#include "Forms_Compartilhados/PluralDosNodulos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/LaudoConjugado.h"
#include "Principal/ListaDeMedicos.h"
#include "Principal/RtfEmSeteBits.h"
#include "comum/AmbienteDeTeste.h"

#include "CasosDeLaudo.h"
#include "LeituraDeLaudos.h"

#include <QtTest>

#include <functional>
#include <memory>

using Preparo = std::function<void(AchadosMamas &, FrasesDoLaudoMamas &)>;
// QTest::addColumn and QFETCH carry values in a QVariant, which needs the metatype of each column
// type. Without this line a table could not hold a function that prepares the findings.
Q_DECLARE_METATYPE(Preparo)
Q_DECLARE_METATYPE(ReinicioDoFormulario)

namespace {

// The heading exactly as the report carries it after the spacing adjustments, control words and
// closing blank included. The split of every report in this test hangs on it, so a change of
// colour or weight in the heading must be repeated here.
const QString Cabecalho = QStringLiteral(R"(\b \cf3 CONCLUSÃO:\cf0\cf2\b0 )");
// A day above 12 makes the order of the printed date plain: 2024, 3, 14 has to come out as
// 14/03/2024, and a swap of day and month could not pass.
const QDate DataAnterior(2024, 3, 14);

// Cuts the report at the conclusion heading, so that a sentence expected in the body is not
// accepted because it stands in the conclusion, or the other way round.
Partes divide(const QString &rtf) {
    return divideNoCabecalho(rtf, Cabecalho);
}

// Cyst `numero` (1 to 4) described: its content, site, side and measure in
// millimetres.
CistoMamas &cisto(AchadosMamas &a, int numero, const QString &conteudo, const QString &local,
                  const QString &lado, const QString &medida) {
    // The number is the one the form and the error messages use, the index is one less: cisto(a,
    // 3, ...) fills Cistos[2]. The reference returned points into the findings, so a case can go
    // on to set fields such as the second measure.
    CistoMamas &c = a.Cistos[numero - 1];
    // The check box is what makes the cyst count. A description without it is ignored, as the
    // counts in valoresDoLaudo show.
    c.chbMamasCisto = true;
    c.cbCistoMamasEcogenicidade = conteudo;
    c.cbMamasCistoLocal = local;
    c.cbMamasCistoLado = lado;
    // Measures stay text, as the form holds them, and are converted only when the report is
    // written: "4" is printed as 0,4 cm and "10" as 1,0 cm. That is also how medidaIlegivel can
    // put in text that is no number.
    c.nudMamasCistoMedida = medida;
    return c;
}

// Nodule `numero` (1 to 6) described at `local` on `lado`, its three measures
// in millimetres.
NoduloMamas &nodulo(AchadosMamas &a, int numero, const QString &local, const QString &lado,
                    const QString &m1 = QStringLiteral("10"), const QString &m2 = QStringLiteral("10"),
                    const QString &m3 = QStringLiteral("10")) {
    // As with the cysts, nodule 1 is index 0. The three measures default to 10 mm, so a case that
    // is not about size reads 1,0 x 1,0 x 1,0 cm and spells out only what it tests.
    NoduloMamas &n = a.Nodulos[numero - 1];
    n.chbMamasDescreverNodulo = true;
    n.cbMamasNodLocal = local;
    n.cbMamasNodLado = lado;
    n.nudMamasNoda = m1;
    n.nudMamasNodb = m2;
    n.nudMamasNodc = m3;
    return n;
}

} // namespace

// Each test changes global settings or findings, runs one section or the whole generator, and
// compares RTF text. Section tests see the text as a section writes it, with its double blanks and
// hyphens; tests through gera see it after the spacing adjustments. The settings and the
// accumulator are globals, so the tests depend on init putting them back before each row.
class TstGeradorDeLaudoMamas : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    // Read again from a freshly reset bank before every row, so a case may change phrases in place
    // without affecting the next one.
    FrasesDoLaudoMamas frases;
    // Filled by the callback that initTestCase registers for a signature without a doctor. init
    // empties it, so what it holds belongs to the current row.
    QStringList avisos;
    // Counts how often the generator asked its question. This tells a run that was never asked
    // apart from one that was asked and got a Yes.
    int perguntas = 0;
    // An outside program that may not be installed, so its part of a check is skipped when it does
    // not exist.
    LeituraDeLaudos::Pandoc pandoc;

    // Hands over the phrases held by the test instead of letting the generator read the bank, so
    // changes a Preparo makes to them reach the report without touching the file. The answer
    // defaults to Yes, which lets the gynecomastia cases run to the end.
    DesfechoDoLaudoMamas gera(const AchadosMamas &achados, bool confirma = true) {
        return Gera_Laudo_US_Mamas(achados, frases, [this, confirma] {
            ++perguntas;
            return confirma;
        });
    }

    // Our document and pandoc read the same paragraphs; the hidden text is
    // the search tags. With `pandocLeNossoRtf`, pandoc reads the RTF our
    // writer makes of the document (what the clipboard carries) instead.
    void confereLeituras(const QString &rtf, const QString &tags, bool pandocLeNossoRtf = false) {
        Plataforma::Documento documento;
        // The report is converted to seven-bit RTF once and the same bytes go to both readers, so
        // a difference between them comes from the reading and not from the input.
        const QByteArray bytes = RTF_em_7_Bits(rtf);
        const Plataforma::ResultadoDaLeitura lido = Plataforma::leRtf(documento, bytes);
        // On failure the reader's own error text is shown, which says more than a false flag
        // would.
        QVERIFY2(lido.ok, qPrintable(lido.erro));
        const LeituraDeLaudos::Leitura nossa = LeituraDeLaudos::leituraDoDocumento(documento);
        // Tags are collected with a leading blank each, as in " #mastectomia #quadrantectomia".
        // Trimming drops the first blank, and the hidden runs are joined and simplified to the
        // same form before comparing.
        const QString esperadas = tags.trimmed();
        QCOMPARE(nossa.ocultos.join(QLatin1Char(' ')).simplified(), esperadas);
        // Our own reading has already been checked by now. Without pandoc the helper ends here and
        // the test still passes on that half.
        if (!pandoc.existe())
            return;
        // Reading what our writer makes of the document also tests the writer: a paragraph lost on
        // the way from document to RTF would show up as a difference from our own list.
        const QStringList deles =
            pandoc.paragrafos(pandocLeNossoRtf ? Plataforma::gravaRtf(documento) : bytes);
        QCOMPARE(deles, nossa.paragrafos);
    }

    // Compares the full lists of paragraphs and hidden runs with those written by hand for a case,
    // where confereLeituras only asks that the two readers agree. A failing check returns from
    // this helper alone, so the calling test goes on to its next statement.
    void confereDocumento(const QString &rtf, const QStringList &paragrafos, const QStringList &ocultos) {
        Plataforma::Documento documento;
        QVERIFY(Plataforma::leRtf(documento, RTF_em_7_Bits(rtf)).ok);
        const LeituraDeLaudos::Leitura leitura = LeituraDeLaudos::leituraDoDocumento(documento);
        QCOMPARE(leitura.paragrafos, paragrafos);
        QCOMPARE(leitura.ocultos, ocultos);
    }

    // A lesion section exactly as it writes into its slot, before the
    // report's spacing adjustments: the paragraph, the laterality it leaves,
    // then the conclusion items with their search tags. The conclusion
    // settings keep their text. The whole report is then read by our
    // document and by pandoc.
    void confereSecaoDeLesao(ParagrafoMamas slot, void (*descreve)(LaudoMamasEmCurso &),
                             void (*conclui)(LaudoMamasEmCurso &), QString LaudoMamasEmCurso::*lateralidade) {
        // The columns are those laid out by colunasDeLesao. QFETCH looks them up by name, so a
        // column renamed there has to be renamed here too.
        QFETCH(Preparo, preparo);
        QFETCH(QString, corpo);
        QFETCH(QString, conclusao);
        QFETCH(QString, lado);
        QFETCH(QString, tags);

        AchadosMamas a;
        // Runs before the report object is built, because a case may change global settings as
        // well as findings, and the object takes its counts and topography words when it is
        // constructed.
        preparo(a, frases);
        // A copy of the four conclusion settings, taken after the case had its chance to change
        // them. It is compared at the end to prove that building the items leaves the settings as
        // they were.
        const QStringList conclusoes = {ConclusaoPreferidaCistosSimples, ConclusaoPreferidaCistoEspesso,
                                        ConclusaoPreferidaNoduloSolido, ConclusaoPreferidaMultiplosNodulos};
        // The flag is global and starts as true. Writing a conclusion item turns it to false,
        // which the comparison with the tags below relies on.
        ExameMamasNormal = true;
        LaudoMamasEmCurso laudo(a, frases);
        // The paragraph slots live outside the report object, so creating a new one does not empty
        // them. Text left by an earlier row would otherwise be joined to this one.
        Limpa_a_Array_RTF_String();
        // The description runs before the conclusion because it works out the laterality that the
        // item then ends with, such as " na mama direita." after "Cisto simples".
        descreve(laudo);
        QCOMPARE(laudo.Paragrafo(slot), corpo);
        QCOMPARE(laudo.*lateralidade, lado);
        // Body and conclusion use the same slot one after the other. Without this the next
        // comparison would find the body paragraph in front of the conclusion item.
        Limpa_a_Array_RTF_String();
        conclui(laudo);
        QCOMPARE(laudo.Paragrafo(slot), conclusao);
        QCOMPARE(laudo.Tags_do_Laudo, tags);
        // Tags and flag move together in a lesion section: an item leaves at least one tag and
        // makes the exam not normal, while a section with no lesion leaves no tag and the flag
        // still true.
        QCOMPARE(ExameMamasNormal, tags.isEmpty());
        // Guards against items built by editing the setting itself, for example by cutting its
        // final period, which would spoil the next report.
        QCOMPARE((QStringList{ConclusaoPreferidaCistosSimples, ConclusaoPreferidaCistoEspesso,
                              ConclusaoPreferidaNoduloSolido, ConclusaoPreferidaMultiplosNodulos}),
                 conclusoes);

        // The same findings now go through the whole generator, which starts from its own clean
        // state. The text is not compared again; what matters is that the report is delivered and
        // can be read.
        const DesfechoDoLaudoMamas desfecho = gera(a);
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamas::Tipo::Entregar);
        // No hidden text is expected although the section collected tags, because the setting that
        // inserts them is not switched on in these rows.
        confereLeituras(desfecho.rtf, {});
    }

    // One layout for cysts and nodules, since both tables are run by confereSecaoDeLesao: how to
    // prepare the findings, the raw body paragraph, the raw conclusion item, the laterality left
    // behind, and the tags.
    void colunasDeLesao() {
        QTest::addColumn<Preparo>("preparo");
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QString>("conclusao");
        QTest::addColumn<QString>("lado");
        QTest::addColumn<QString>("tags");
    }

private slots:
    void initTestCase() {
        // Set once, before init reads any settings, and no test changes it afterwards.
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        // The callback captures this object and stores the message, so a report that lacks a
        // doctor can be noticed by a test instead of opening a dialog.
        Define_Aviso_de_Assinatura_sem_Medico([this](const QString &m) { avisos << m; });
    }

    // Runs before every test function and also before every row of a table, so each row starts
    // from default settings. The order matters: folder first, then the general settings, then
    // those of the exam, then the bank, and only then the phrases read from it.
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        // Reading the settings again also undoes what the previous row assigned to the global
        // setting variables, such as the order of the paragraphs or the topography word.
        Le_Configuracoes_do_Arquivo_INI();
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        Resetar_Banco_de_Frases_ZA();
        // Must come after the reset of the bank, or the phrases would be read from a bank that
        // does not yet hold the defaults.
        frases = Le_Frases_do_Laudo_Mamas();
        // The accumulator is a global string. mamaMasculinaRecusada looks into it after a stopped
        // run, so it may not hold text from an earlier report.
        rtf_string.clear();
        Laudo_US_Mamas_Armazenado.clear();
        // Switched off for every row, because "true" turns a run into one that stores the report
        // body and delivers no finished report. Only the combined tests turn it on.
        Conjugar_Mamografia_Ativo = QStringLiteral("false");
        avisos.clear();
        perguntas = 0;
    }

    void cleanup() {
        // Put back here as well as in init, so the combined mode does not outlast the test that
        // used it.
        Conjugar_Mamografia_Ativo = QStringLiteral("false");
        pasta.reset();
    }

    // The whole reports of tests/data/laudos/mamas/, each from its findings
    // and settings with the default phrase bank, read from the phrase bank
    // file as a click does.
    void laudosInteiros_data() { CasosDeLaudo::Linhas_dos_Casos(QStringLiteral("mamas")); }
    void laudosInteiros() {
        // This local name is the folder of the case and hides the member, which is the temporary
        // settings folder. That is why the next statement spells out this->pasta.
        QFETCH(QString, pasta);
        // Brings together the case folder, the temporary settings folder, the exam and the form
        // description, and returns the findings. It has to run before the generator, since the
        // settings of the case come into force here.
        const AchadosMamas achados =
            CasosDeLaudo::Prepara(pasta, this->pasta->caminho(), Exame_US_Mamas(), Formulario_Mamas());

        // The form with two arguments takes no phrases, so they are read from the bank file. The
        // other tests, through gera, hand them over instead.
        const DesfechoDoLaudoMamas desfecho = Gera_Laudo_US_Mamas(achados, {});
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamas::Tipo::Entregar);
        CasosDeLaudo::Confere_Laudo(pasta, desfecho.rtf);
        // Checked for every case: none of these reports may ask for the form to be reset.
        QCOMPARE(desfecho.reinicio, ReinicioDoFormulario::Nao);
        QVERIFY(avisos.isEmpty());
        // Maps the names a case may use to functions rather than to values, so that each variable
        // is read when it is compared, after the report has been generated.
        const QHash<QString, std::function<QString()>> variaveis = {
            {QStringLiteral("ExameMamasNormal"),
             [] {
                 return ExameMamasNormal ? QStringLiteral("true") : QStringLiteral("false");
             }},
            {QStringLiteral("Laudo_US_Mamas_Armazenado"),
             [] {
                 return Laudo_US_Mamas_Armazenado;
             }},
        };
        // Each pair holds the value the case expects and the one found. A case thus decides for
        // itself which of the known variables it checks.
        for (const auto &[esperada, encontrada] : CasosDeLaudo::Variaveis(pasta, variaveis))
            QCOMPARE(encontrada, esperada);

        // Read once and used twice: as an exact list of hidden runs for the document, and joined
        // with blanks for the comparison that treats them as a line of tags.
        const QStringList ocultos = CasosDeLaudo::Linhas(pasta + QStringLiteral("ocultos.txt"));
        confereDocumento(desfecho.rtf, CasosDeLaudo::Linhas(pasta + QStringLiteral("paragrafos.txt")),
                         ocultos);
        confereLeituras(desfecho.rtf, ocultos.join(QLatin1Char(' ')));
    }

    // A case's findings name controls of the form, with values they hold.
    void achadosDeCasoInvalidos_data() {
        // Each row is one line of findings and the exact message it must raise. The message quotes
        // the whole line, so whoever writes a case can find the slip.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("erro");
        QTest::newRow("controle inexistente") << "chbMamasInexistente=true"
                                              << R"(nenhum controle em "chbMamasInexistente=true")";
        // A name without an equals sign is refused with the same message as an unknown control,
        // even though this control exists.
        QTest::newRow("sem valor") << "chbMamasMastectomia"
                                   << R"(nenhum controle em "chbMamasMastectomia")";
        // A label belongs to the form but holds no finding, so it cannot be given a value.
        QTest::newRow("rótulo") << "lblXCisto1=x"
                                << R"(nenhum controle em "lblXCisto1=x")";
        // The panel has four cysts, so copies end at 4. Copy 5 has to be refused rather than
        // written past the end of the array.
        QTest::newRow("cópia além das do painel") << "chbMamasCisto5=true"
                                                  << R"(nenhum controle em "chbMamasCisto5=true")";
        // An option takes only the words true and false. This row has its own message, because the
        // control was found and only its value is wrong.
        QTest::newRow("opção sem true ou false")
            << "chbMamasMastectomia=sim"
            << R"("chbMamasMastectomia=sim" pede um valor "true" ou "false")";
    }
    void achadosDeCasoInvalidos() {
        QFETCH(QString, texto);
        QFETCH(QString, erro);
        AchadosMamas achados;
        // Le_Achados has to throw. If it returns, QFAIL ends the test with "aceitou"; any other
        // kind of exception is not caught here and fails the test as well.
        try {
            Le_Achados(Formulario_Mamas(), texto, achados);
            QFAIL("aceitou");
        } catch (const std::invalid_argument &e) {
            // The messages contain accented letters and quotes, so the bytes are read as UTF-8
            // before comparing.
            QCOMPARE(QString::fromUtf8(e.what()), erro);
        }
    }

    // Values are taken to the letter; copies go to their own lesion.
    void achadosDeCaso() {
        AchadosMamas achados;
        // The text mixes what a hand-written file may contain: a comment line, an empty line,
        // Windows and Unix line ends, and a last line without any line end. It also sets two
        // fields of the same lesion with another in mind, so that a wrong index would show.
        Le_Achados(Formulario_Mamas(),
                   u"# comentário\r\n\r\ncbMamasCisto2Local=às 2 horas da mama \r\nchbMamasCisto2=true\n"
                   u"chbMamasMastectomia=true",
                   achados);
        // The 2 inside cbMamasCisto2Local is the number of the copy, so the value lands at index
        // 1. The blank at the end is kept while the carriage return after it is not.
        QCOMPARE(achados.Cistos[1].cbMamasCistoLocal, QStringLiteral("às 2 horas da mama "));
        QVERIFY(achados.Cistos[1].chbMamasCisto);
        // The first cyst must stay untouched, which proves that the copy number chose the lesion.
        QVERIFY(!achados.Cistos[0].chbMamasCisto);
        QVERIFY(achados.chbMamasMastectomia);
    }

    // Each case: the findings (and settings or phrases) changed from the
    // untouched form; pieces that must stand in this order before the
    // conclusion heading and after it; texts that must not stand anywhere;
    // the search tags. The pieces are the report as handed off, after the
    // spacing adjustments.
    void secoes_data() {
        // The preparation changes findings, settings or phrases. The pieces in the next two
        // columns need not be the whole text, only stand in the given order; the column of absent
        // texts is what rules out sentences that should have been replaced.
        QTest::addColumn<Preparo>("preparo");
        QTest::addColumn<QStringList>("corpo");
        QTest::addColumn<QStringList>("conclusao");
        QTest::addColumn<QStringList>("ausentes");
        QTest::addColumn<QString>("tags");

        // Closes the conclusion of an exam in which no section wrote an item. The sentence in the
        // next constant takes its place as soon as there is one, so most rows expect exactly one
        // of the two.
        const QString normal = QStringLiteral(R"(\par Exame sem anormalidades detectáveis pelo método.)");
        const QString restante =
            QStringLiteral(R"(\par Restante do exame sem anormalidades detectáveis pelo método.)");
        // The opening paragraph for two breasts without surgery. Mastectomy and quadrantectomy
        // write their own wording in its place.
        const QString mamasNormais =
            QStringLiteral(R"(\par Mamas de morfologia normal e contornos regulares.)");
        const QString axilas = QStringLiteral(R"(\par Ausência de linfonodomegalias axilares.)");
        // The joint sentence for an exam with neither nodules nor cysts. With cysts alone it gives
        // way to one that rules out only solid nodules.
        const QString semNodulos =
            QStringLiteral(R"(\par Não se observam imagens nodulares sólidas ou císticas.)");
        const QString pele =
            QStringLiteral(R"(\par Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado.)");
        // The heading of the comparison section. It stands in the body or after the conclusion,
        // depending on ComparacaoAntesDaConclusao.
        const QString comparacao = QStringLiteral(R"(\b Comparação com Exames Anteriores:\b0 )");
        // For rows about the untouched form. The cast to Preparo at each use is needed because the
        // column was declared with that type and not with the type of the lambda.
        const auto nada = [](AchadosMamas &, FrasesDoLaudoMamas &) {
        };

        // Exam reason.
        QTest::newRow("motivo não descrito")
            << Preparo(nada) << QStringList{R"(\qj\cf2\par Mamas de)"} << QStringList{normal}
            << QStringList{"Motivo do Exame", "Rotina"} << QString();
        // Only the description of the reason is switched on here, yet the text says "Rotina.",
        // because that reason starts checked in the findings. The row without any reason has to
        // clear it by hand.
        QTest::newRow("motivo: rotina com subtítulo")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) { a.chbMamasDescreverMotivoDoExame = true; })
            << QStringList{R"(\qj\cf2\par \b Motivo do Exame:\b0\par  Rotina.\par )" + mamasNormais}
            << QStringList{normal} << QStringList{} << QString();
        QTest::newRow("motivo: os sete, sem subtítulo")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // Without the subtitle the first reason follows \cf2 directly, with no
                   // paragraph mark before it. The other six each start a paragraph, in an order
                   // fixed by the generator and not by the order of assignment here.
                   MamasIncluirSubtituloMotivoDoExame = QStringLiteral("false");
                   a.chbMamasDescreverMotivoDoExame = a.chbMamasControleDeNodulo = a.chbMamasControleDeCisto =
                       a.chbMamasComplementoDeMamografia = a.chbHistoriaPreviaDeCADeMama =
                           a.chbMamasMastalgia = a.chbMamasHistFamiliarPositiva = true;
               })
            << QStringList{R"(\qj\cf2 Rotina.\par  Controle de nódulo.\par  Controle de cisto.\par  )"
                           R"(Complementação de mamografia.\par  História pregressa de neoplasia mamária.)"
                           R"(\par  Mastalgia.\par  História familiar positiva.\par )" +
                           mamasNormais}
            << QStringList{normal} << QStringList{"Motivo do Exame"} << QString();
        QTest::newRow("motivo descrito sem razão marcada")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // With the description on but no reason left, the whole section goes, subtitle
                   // included, and the report starts with the opening phrase.
                   a.chbMamasDescreverMotivoDoExame = true;
                   a.chbMamasRotina = false;
               })
            << QStringList{R"(\qj\cf2\par Mamas de)"} << QStringList{normal} << QStringList{"Motivo do Exame"}
            << QString();

        // Introduction and body title stand before the slots.
        QTest::newRow("introdução e título do corpo")
            << Preparo([](AchadosMamas &, FrasesDoLaudoMamas &f) {
                   // These two phrases are empty in the default bank as far as the report shows:
                   // the other rows have nothing between \cf2 and the opening phrase. They are
                   // changed in memory only, which works because gera hands this very object to
                   // the generator.
                   f._Frase_Introdutoria_Mamas = QStringLiteral("Exame realizado com transdutor linear.");
                   f.Titulo_da_Secao_Corpo_do_Laudo_US_de_Mamas = QStringLiteral(R"(\b Achados:\b0)");
               })
            << QStringList{R"(\qj\cf2\par Exame realizado com transdutor linear.\par \b Achados:\b0)" +
                           mamasNormais}
            << QStringList{normal} << QStringList{} << QString();
        // An empty phrase must not leave an empty paragraph behind, so the skin sentence comes
        // right after \cf2.
        QTest::newRow("frase inicial vazia")
            << Preparo([](AchadosMamas &, FrasesDoLaudoMamas &f) { f.Frase__Inicial_Laudo_Mamas.clear(); })
            << QStringList{R"(\qj\cf2)" + pele} << QStringList{normal} << QStringList{"Mamas de morfologia"}
            << QString();

        // Surgeries.
        QTest::newRow("mastectomia à esquerda")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // One operated breast changes three places at once: the missing breast is
                   // stated, the opening phrase speaks of the other breast alone, and the
                   // conclusion ends with "Restante do exame" in place of the normal sentence.
                   a.chbMamasMastectomia = true;
                   a.cbMamasMastectomiaLado = QStringLiteral("esquerda");
               })
            << QStringList{R"(\par Mama esquerda ausente (status pós cirúrgico).)"
                           R"(\par Mama direita de morfologia normal e contornos regulares.)" +
                           pele}
            << QStringList{R"(\par Controle pós mastectomia.)" + restante}
            << QStringList{"Mamas de morfologia", "Exame sem anormalidades"}
            << QStringLiteral(" #mastectomia");
        // The side is not set, so the text shows that it starts as the right one. The opening
        // phrase is replaced by a sentence that covers both breasts, and a linking phrase leads
        // back to the rest of the body.
        QTest::newRow("quadrantectomia à direita")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) { a.chbMamasQuadrantectomia = true; })
            << QStringList{R"(\par Mama direita apresentando distorções arquiteturais de natureza cicatricial. )"
                           R"(Mama esquerda de morfologia normal e contornos regulares.)"
                           R"(\par A avaliação das mamas demonstra:)" +
                           pele}
            << QStringList{R"(\par Alterações cicatriciais pós cirúrgicas à direita.)" + restante}
            << QStringList{"Mamas de morfologia"} << QStringLiteral(" #quadrantectomia");
        // Surgery on opposite sides leaves no untouched breast, so nothing may say "de morfologia
        // normal", and the linking phrase is left out as well. The mastectomy keeps its default
        // side, the right.
        QTest::newRow("mastectomia à direita, quadrantectomia à esquerda")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasMastectomia = a.chbMamasQuadrantectomia = true;
                   a.cbMamasQuadrantectomiaLado = QStringLiteral("esquerda");
               })
            << QStringList{R"(\par Mama direita ausente (status pós cirúrgico).)"
                           R"(\par Mama esquerda apresentando distorções arquiteturais de natureza )"
                           R"(cicatricial.)" +
                           pele}
            << QStringList{R"(\par Controle pós mastectomia.\par Alterações cicatriciais pós cirúrgicas à )"
                           R"(esquerda.)" +
                           restante}
            << QStringList{"de morfologia normal", "A avaliação das mamas"}
            << QStringLiteral(" #mastectomia #quadrantectomia");
        QTest::newRow("mastectomia e quadrantectomia à direita")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasMastectomia = a.chbMamasQuadrantectomia = true;
               })
            << QStringList{R"(\par Mama direita ausente (status pós cirúrgico).)"
                           R"(\par Mama esquerda de morfologia normal e contornos regulares.)"
                           R"(\par Mama direita apresentando distorções arquiteturais de natureza cicatricial. )"
                           R"(Mama esquerda de morfologia normal e contornos regulares.)"
                           R"(\par A avaliação das mamas demonstra:)" +
                           pele}
            << QStringList{R"(\par Controle pós mastectomia.\par Alterações cicatriciais pós cirúrgicas à )"
                           R"(direita.)"}
            << QStringList{} << QStringLiteral(" #mastectomia #quadrantectomia");
        // The bilateral case has a sentence of its own without a side, and no linking phrase
        // follows it. The conclusion changes from "à direita" to "bilaterais" accordingly.
        QTest::newRow("quadrantectomia bilateral com mastectomia à direita")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasMastectomia = a.chbMamasQuadrantectomia = true;
                   a.cbMamasQuadrantectomiaLado = QStringLiteral("bilateral");
               })
            << QStringList{R"(\par Mama direita ausente (status pós cirúrgico).)"
                           R"(\par Mama esquerda de morfologia normal e contornos regulares.)"
                           R"(\par Distorções da arquitetura mamária de natureza cicatricial bilateralmente.)" +
                           pele}
            << QStringList{R"(\par Controle pós mastectomia.\par Alterações cicatriciais pós cirúrgicas )"
                           R"(bilaterais.)"}
            << QStringList{"A avaliação das mamas"} << QStringLiteral(" #mastectomia #quadrantectomia");
        // The linking phrase comes from the bank and may be emptied there. The skin sentence then
        // follows the scar sentence directly, with no empty paragraph between them.
        QTest::newRow("sem frase de continuação")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &f) {
                   a.chbMamasQuadrantectomia = true;
                   a.cbMamasQuadrantectomiaLado = QStringLiteral("esquerda");
                   f.Frase_Mamas_Continuacao_do_Laudo_apos_descrever_Quadrantectomia.clear();
               })
            << QStringList{R"(\par Mama esquerda apresentando distorções arquiteturais de natureza cicatricial. )"
                           R"(Mama direita de morfologia normal e contornos regulares.)" +
                           pele}
            << QStringList{R"(\par Alterações cicatriciais pós cirúrgicas à esquerda.)"}
            << QStringList{"A avaliação"} << QStringLiteral(" #quadrantectomia");

        // Skin and parenchymal pattern.
        QTest::newRow("pele não citada") << Preparo([](AchadosMamas &, FrasesDoLaudoMamas &) {
            // The capital letter is the point of this row: only the exact text "true" mentions the
            // skin, so "True" leaves the sentence out and the tissue pattern follows the opening
            // phrase.
            ConfigMamasCitarPele = QStringLiteral("True");
        }) << QStringList{mamasNormais + R"(\par Observa-se distribuição)"}
                                         << QStringList{normal} << QStringList{"Pele e tecido"} << QString();
        // The buttons of a radio group are separate flags in the findings. Nothing clears the
        // default one when another is set, so each case has to do both, as the form does for the
        // user.
        QTest::newRow("predomínio fibroglandular")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbMamasSemPredominio = false;
                   a.rbMamasPredominioFibroglandular = true;
               })
            << QStringList{pele +
                           R"(\par Observa-se predomínio do estroma fibroglandular em relação ao tecido )"
                           R"(adiposo.)" +
                           semNodulos}
            << QStringList{normal} << QStringList{"distribuição habitual"} << QString();
        // Mirror image of the row before, with the two tissues swapped in the sentence. Neither
        // pattern is an abnormality, so the conclusion stays normal and no tag is written.
        QTest::newRow("substituição gordurosa")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbMamasSemPredominio = false;
                   a.rbMamasPredominioAdiposo = true;
               })
            << QStringList{pele +
                           R"(\par Observa-se predomínio do tecido adiposo em relação ao estroma )"
                           R"(fibroglandular.)" +
                           semNodulos}
            << QStringList{normal} << QStringList{"distribuição habitual"} << QString();

        // Implants.
        QTest::newRow("implantes íntegros")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) { a.chbMamasImplantesNormais = true; })
            << QStringList{semNodulos +
                           R"(\par Implantes bilaterais de contornos regulares e conteúdo anecogênico.)" +
                           axilas}
            << QStringList{R"(\par Implantes sem evidências de rotura.)" + restante}
            << QStringList{"Presença de implantes"} << QStringLiteral(" #protese_mamaria");
        // The type of implant is added at the end of the sentence, after a comma and before the
        // period. Its default is "retroglandular". The absent text makes sure that nothing follows
        // the type here, unlike in the sentence for altered implants.
        QTest::newRow("implantes íntegros retroglandulares")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasImplantesNormais = a.chbCitarTipodeImplante = true;
               })
            << QStringList{R"(\par Implantes bilaterais de contornos regulares e conteúdo anecogênico, em )"
                           R"(topografia retroglandular.)" +
                           axilas}
            << QStringList{R"(\par Implantes sem evidências de rotura.)"} << QStringList{"retroglandular, "}
            << QStringLiteral(" #protese_mamaria");
        // Same sentence with the type taken from the combo box, so the wording is shown to come
        // from the field and not from a fixed text.
        QTest::newRow("implantes íntegros retromusculares")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasImplantesNormais = a.chbCitarTipodeImplante = true;
                   a.cbCitarTipoDeImplante = QStringLiteral("retromuscular");
               })
            << QStringList{R"(\par Implantes bilaterais de contornos regulares e conteúdo anecogênico, em )"
                           R"(topografia retromuscular.)" +
                           axilas}
            << QStringList{R"(\par Implantes sem evidências de rotura.)"} << QStringList{}
            << QStringLiteral(" #protese_mamaria");
        // Folds keep their default side, the right, while the mixed content is set to both sides.
        // Each finding brings its own side, they are joined by ", e ", and each writes its own
        // conclusion item and its own tag, hence the same tag twice.
        QTest::newRow("dobras à direita, conteúdo heterogêneo bilateral")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasImplantesDobras = a.chbMamasImplantesConteudoHeterogeneo = true;
                   a.cbMamasImplantesConteudoHeterogeneo = QStringLiteral("bilateralmente");
               })
            << QStringList{R"(\par Presença de implantes mamários, notando-se à direita linhas ecogênicas )"
                           R"(duplas, isoladas e radiais, compatíveis com dobras do elastômero, e )"
                           R"(bilateralmente conteúdo ecogênico amorfo e heterogêneo.)" +
                           axilas}
            << QStringList{R"(\par Dobras no elastômero do implante à direita.)"
                           R"(\par Conteúdo heterogêneo em implante bilateralmente.)" +
                           restante}
            << QStringList{"Implantes bilaterais", "Implantes sem"}
            << QStringLiteral(" #protese_mamaria #protese_mamaria");
        // With a single finding the sentence needs no joining words: the side follows "notando-se"
        // and the period comes right after the finding.
        QTest::newRow("só conteúdo heterogêneo à esquerda")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasImplantesConteudoHeterogeneo = true;
                   a.cbMamasImplantesConteudoHeterogeneo = QStringLiteral("à esquerda");
               })
            << QStringList{R"(\par Presença de implantes mamários, notando-se à esquerda conteúdo ecogênico )"
                           R"(amorfo e heterogêneo.)"}
            << QStringList{R"(\par Conteúdo heterogêneo em implante à esquerda.)"} << QStringList{}
            << QStringLiteral(" #protese_mamaria");
        // Body and conclusion order the findings differently. The body goes folds, intracapsular,
        // extracapsular, mixed content; the conclusion names folds and mixed content first and the
        // two ruptures last. The type of implant stands in the middle of the sentence here, so
        // "retromuscular." with a period may not appear.
        QTest::newRow("os quatro achados, retromusculares")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbCitarTipodeImplante = true;
                   a.cbCitarTipoDeImplante = QStringLiteral("retromuscular");
                   // Each of the four findings leaves #protese_mamaria, and each rupture adds a
                   // tag of its own after it, which makes six tags in all.
                   a.chbMamasImplantesDobras = a.chbMamasImplantesRoturaIntracapsular =
                       a.chbMamasImplantesRoturaExtracapsular = a.chbMamasImplantesConteudoHeterogeneo = true;
                   a.cbMamasProteseRoturaIntracapsularLado = QStringLiteral("à esquerda");
                   a.cbMamasProteseRoturaExtracapsularLado = QStringLiteral("bilateralmente");
               })
            << QStringList{R"(\par Presença de implantes mamários em topografia retromuscular, notando-se à )"
                           R"(direita linhas ecogênicas duplas, isoladas e radiais, compatíveis com dobras do )"
                           R"(elastômero, e à esquerda áreas lineares ecogênicas múltiplas dispostas em )"
                           R"("degraus de escada" e finos debris internos, e bilateralmente áreas )"
                           R"(hiperecogênicas mal delimitadas com aspecto em "tempestade de neve" em meio ao )"
                           R"(parênquima, sugestivas de silicone extra capsular, e à direita conteúdo )"
                           R"(ecogênico amorfo e heterogêneo.)"}
            << QStringList{R"(\par Dobras no elastômero do implante à direita.)"
                           R"(\par Conteúdo heterogêneo em implante à direita.)"
                           R"(\par Os achados descritos podem corresponder a rotura intracapsular de implante )"
                           R"(à esquerda.)"
                           R"(\par Os achados descritos podem corresponder a rotura extracapsular de implante )"
                           R"(bilateralmente.)" +
                           restante}
            << QStringList{"retromuscular."}
            << QStringLiteral(" #protese_mamaria #protese_mamaria #protese_mamaria #rotura_intracapsular "
                              "#protese_mamaria #rotura_extracapsular");
        // The sentence for intact implants and the one for findings are written independently of
        // each other, each as a paragraph with its own item and tag.
        QTest::newRow("íntegros e rotura extracapsular")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasImplantesNormais = a.chbMamasImplantesRoturaExtracapsular = true;
                   a.cbMamasProteseRoturaExtracapsularLado = QStringLiteral("à esquerda");
               })
            << QStringList{R"(\par Implantes bilaterais de contornos regulares e conteúdo anecogênico.)"
                           R"(\par Presença de implantes mamários, notando-se à esquerda áreas hiperecogênicas )"
                           R"(mal delimitadas com aspecto em "tempestade de neve" em meio ao parênquima, )"
                           R"(sugestivas de silicone extra capsular.)" +
                           axilas}
            << QStringList{R"(\par Implantes sem evidências de rotura.)"
                           R"(\par Os achados descritos podem corresponder a rotura extracapsular de implante )"
                           R"(à esquerda.)"}
            << QStringList{} << QStringLiteral(" #protese_mamaria #protese_mamaria #rotura_extracapsular");

        // Retroareolar regions and ductal ectasias.
        const QString retroareolar = QStringLiteral(R"(\par Regiões retroareolares sem alterações.)");
        // The normal sentence is optional and stands after the nodules and before the axillae.
        // Here the setting has the exact spelling "true" that switches it on.
        QTest::newRow("regiões retroareolares normais") << Preparo([](AchadosMamas &, FrasesDoLaudoMamas &) {
            ConfigMamasCitarRegRetroareolares = QStringLiteral("true");
        }) << QStringList{semNodulos + retroareolar + axilas}
                                                        << QStringList{normal} << QStringList{} << QString();
        // With a breast missing, the sentence that calls both regions normal is dropped although
        // the setting asks for it. The pieces prove it by having the axillae follow the nodules
        // directly.
        QTest::newRow("regiões retroareolares após mastectomia")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   ConfigMamasCitarRegRetroareolares = QStringLiteral("true");
                   a.chbMamasMastectomia = true;
               })
            << QStringList{semNodulos + axilas} << QStringList{} << QStringList{"Regiões retroareolares"}
            << QStringLiteral(" #mastectomia");
        // A lesion sited behind the areola contradicts the normal sentence, so it is dropped. The
        // cyst used is the third one, which shows that the search does not stop at the first.
        QTest::newRow("regiões retroareolares com cisto retroareolar")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   ConfigMamasCitarRegRetroareolares = QStringLiteral("true");
                   a.Cistos[2].chbMamasCisto = true;
                   a.Cistos[2].cbMamasCistoLocal = QStringLiteral("na região retroareolar da mama");
               })
            << QStringList{axilas} << QStringList{}
            << QStringList{"Regiões retroareolares", "Não se observam imagens nodulares"}
            << QStringLiteral(" #cisto_mamario");
        // Even when the report describes multiple nodules as a group, a checked single nodule
        // behind the areola still counts. It is nodule 5, whose own description is not printed in
        // this mode.
        QTest::newRow("regiões retroareolares com nódulo retroareolar sob múltiplos nódulos")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   ConfigMamasCitarRegRetroareolares = QStringLiteral("true");
                   a.Nodulos[4].chbMamasDescreverNodulo = true;
                   a.Nodulos[4].cbMamasNodLocal = QStringLiteral("na região retroareolar da mama");
                   a.chbMamasDescreverMultiplosNodulos = true;
               })
            << QStringList{axilas} << QStringList{}
            << QStringList{"Regiões retroareolares", "Não se observam imagens nodulares"}
            << QStringLiteral(" #nodulo_mamario");
        // Cyst 1 has the retroareolar site but its box is not checked, so it does not count. The
        // cluster of microcysts lies elsewhere, and the normal sentence therefore stays.
        QTest::newRow("regiões retroareolares com lesão noutro local")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   ConfigMamasCitarRegRetroareolares = QStringLiteral("true");
                   a.chbMamasAglomeradoCistos = true;
                   a.Cistos[0].cbMamasCistoLocal = QStringLiteral("na região retroareolar da mama");
               })
            << QStringList{retroareolar + axilas} << QStringList{} << QStringList{"Não se observam"}
            << QStringLiteral(" #cisto_mamario");
        // Ductal ectasias take the place of the normal sentence for the same region. As one of the
        // findings that need attention, they also bring a conclusion item and the tag.
        QTest::newRow("ectasias anecoicas à direita")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   ConfigMamasCitarRegRetroareolares = QStringLiteral("true");
                   a.rbMamasEctasiasDuctaisAusentes = false;
                   a.rbMamasEctasiasDuctaisAnecoicasDIR = true;
               })
            << QStringList{semNodulos +
                           R"(\par Presença de algumas ectasias ductais retroareolares à direita com )"
                           R"(contornos regulares e conteúdo anecogênico.)" +
                           axilas}
            << QStringList{R"(\par Ectasias ductais à direita.)" + restante}
            << QStringList{"Regiões retroareolares"} << QStringLiteral(" #ectasia_ductal");
        // The hypoechoic buttons choose another ending for the sentence, about thick fluid, but
        // the conclusion item is the same as for anechoic ectasias.
        QTest::newRow("ectasias espessas à esquerda")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbMamasEctasiasDuctaisAusentes = false;
                   a.rbMamasEctasiasDuctaisHipoecogenicasESQ = true;
               })
            << QStringList{R"(\par Presença de algumas ectasias ductais retroareolares à esquerda com )"
                           R"(contornos regulares, contendo material hipoecogênico amorfo (líquido espesso).)"}
            << QStringList{R"(\par Ectasias ductais à esquerda.)"} << QStringList{}
            << QStringLiteral(" #ectasia_ductal");
        // For both sides the word is "bilaterais", with no preposition. The section writes two
        // blanks before it, and the adjustments leave one, as this piece shows.
        QTest::newRow("ectasias espessas bilaterais") << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
            a.rbMamasEctasiasDuctaisAusentes = false;
            a.rbMamasEctasiasDuctaisHipoecogenicasBILAT = true;
        }) << QStringList{R"(\par Presença de algumas ectasias ductais retroareolares bilaterais com )"}
                                                      << QStringList{R"(\par Ectasias ductais bilaterais.)"}
                                                      << QStringList{} << QStringLiteral(" #ectasia_ductal");

        // Gynecomastia (the male patient confirmed).
        QTest::newRow("ginecomastia ausente")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // Any gynecomastia option other than not citing it makes the report one of a
                   // male breast. The tissue pattern then disappears, which the absent
                   // "Observa-se" checks, and the sentence about the region comes after the
                   // nodules.
                   a.rbGinecomastiaNaoCitar = false;
                   a.rbGinecomastiaAusente = true;
                   a.chbMamasImplantesNormais = false;
               })
            << QStringList{pele + semNodulos +
                           R"(\par As regiões retroareolares apresentam aspecto normal, não sendo detectado )"
                           R"(tecido fibroglandular.)" +
                           axilas}
            << QStringList{normal} << QStringList{"Observa-se"} << QString();
        // Implants and the optional retroareolar sentence are both asked for here, and both have
        // to be left out for a male breast. The generator writes no tag for gynecomastia, so the
        // tag column is empty although there is a conclusion item.
        QTest::newRow("ginecomastia bilateral, implantes ignorados")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbGinecomastiaNaoCitar = false;
                   a.rbGinecomastiaBilateral = true;
                   a.chbMamasImplantesNormais = a.chbMamasImplantesDobras = true;
                   ConfigMamasCitarRegRetroareolares = QStringLiteral("true");
               })
            << QStringList{R"(\par Nota-se acúmulo anômalo de tecido fibroglandular em topografia retroareolar )"
                           R"(bilateralmente.)" +
                           axilas}
            << QStringList{R"(\par Ginecomastia bilateral.)" + restante}
            << QStringList{"Implantes", "implante", "Observa-se", "Regiões retroareolares"} << QString();
        // The body says "retroareolar direita" and the conclusion "à direita": the two texts are
        // worded separately and each needs its own check.
        QTest::newRow("ginecomastia à direita")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbGinecomastiaNaoCitar = false;
                   a.rbGinecomastiaDireita = true;
               })
            << QStringList{R"(\par Nota-se acúmulo anômalo de tecido fibroglandular em topografia retroareolar )"
                           R"(direita.)"}
            << QStringList{R"(\par Ginecomastia à direita.)" + restante} << QStringList{} << QString();
        // Left-hand version. The question about the male patient is answered with Yes by gera,
        // otherwise the run would end without a report.
        QTest::newRow("ginecomastia à esquerda")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbGinecomastiaNaoCitar = false;
                   a.rbGinecomastiaEsquerda = true;
               })
            << QStringList{R"(\par Nota-se acúmulo anômalo de tecido fibroglandular em topografia retroareolar )"
                           R"(esquerda.)"}
            << QStringList{R"(\par Ginecomastia à esquerda.)"} << QStringList{} << QString();
        // Fatty tissue without glandular tissue has its own wording with no side to choose, and
        // still writes a conclusion item.
        QTest::newRow("pseudoginecomastia")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbGinecomastiaNaoCitar = false;
                   a.rbPseudoginecomastia = true;
               })
            << QStringList{R"(\par Nota-se acúmulo de tecido adiposo em topografia retroareolar )"
                           R"(bilateralmente, sem caracterização de tecido fibroglandular.)"}
            << QStringList{R"(\par Pseudoginecomastia (tecido adiposo retroareolar).)"} << QStringList{}
            << QString();
        // Ectasias and gynecomastia share one paragraph slot. The ectasias are written first in
        // the body and in the conclusion alike, and only they leave a tag.
        QTest::newRow("mama masculina com ectasias")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbGinecomastiaNaoCitar = false;
                   a.rbGinecomastiaBilateral = true;
                   a.rbMamasEctasiasDuctaisAusentes = false;
                   a.rbMamasEctasiasDuctaisAnecoicasDIR = true;
               })
            << QStringList{R"(\par Presença de algumas ectasias ductais retroareolares à direita com contornos )"
                           R"(regulares e conteúdo anecogênico.)"
                           R"(\par Nota-se acúmulo anômalo de tecido fibroglandular em topografia retroareolar )"
                           R"(bilateralmente.)"}
            << QStringList{R"(\par Ectasias ductais à direita.\par Ginecomastia bilateral.)" + restante}
            << QStringList{} << QStringLiteral(" #ectasia_ductal");

        // Muscle planes and axillae.
        QTest::newRow("planos musculares e axilas") << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
            // The muscle sentence is optional and comes before the axillae, and since it states a
            // normal finding it leaves the conclusion unchanged.
            a.chbMamasCitarPlanosMuscularesNormais = true;
        }) << QStringList{semNodulos + R"(\par Planos musculares de aspecto preservado.)" + axilas}
                                                    << QStringList{normal} << QStringList{} << QString();
        // With the axillae off, the body must still end properly: the muscle sentence is followed
        // by the two paragraph marks that separate body and conclusion.
        QTest::newRow("planos musculares sem axilas") << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
            a.chbMamasCitarPlanosMuscularesNormais = true;
            a.chbMamasCitarAxilas = false;
        }) << QStringList{semNodulos + R"(\par Planos musculares de aspecto preservado.\par\par )"}
                                                      << QStringList{normal} << QStringList{"linfonodo"}
                                                      << QString();
        // Clearing this button is enough to change the wording: the axillae are still mentioned,
        // now with lymph nodes of usual aspect in place of the sentence that denies enlarged ones.
        QTest::newRow("linfonodos axilares habituais")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbMamasCitarAusenciaDeLinfonodomegalias = false;
               })
            << QStringList{semNodulos +
                           R"(\par Presença de linfonodos axilares de aspecto habitual.\par\par )"}
            << QStringList{normal} << QStringList{"linfonodomegalias"} << QString();

        // Cysts.
        const QString semSolidos =
            QStringLiteral(R"(\par Ausência de imagens nodulares sólidas detectáveis.)");
        // From here on this name hides the helper function in the rest of the method, which is why
        // the rows below call it as ::cisto. The same happens with nodulo further down.
        const QString cisto = QStringLiteral(" #cisto_mamario");
        // Checking the box alone gives a complete cyst, since the other fields have defaults:
        // anechoic, at 1 o'clock on the right, 4 mm, printed as 0,4 cm. The section writes
        // "súpero-medial", and the adjustments turn it into the "superomedial" expected here.
        QTest::newRow("um cisto simples, sem nódulos sólidos")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) { a.Cistos[0].chbMamasCisto = true; })
            << QStringList{R"(\par Presença de um cisto de contornos regulares e conteúdo anecogênico, medindo 0,4 )"
                           R"(cm, localizado no quadrante superomedial da mama direita à 1 hora.)" +
                           semSolidos + axilas}
            << QStringList{R"(\par Cisto simples na mama direita.)" + restante}
            << QStringList{"Não se observam", "súpero"} << cisto;
        // Cysts 1 and 3 share place and side, so one sentence covers them with both measures in
        // parentheses. The section writes a blank after the opening parenthesis, and it is gone in
        // the finished report.
        QTest::newRow("dois cistos no mesmo local")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   ::cisto(a, 1, QStringLiteral("anecogênico"), QStringLiteral("à 1 hora da mama"), "direita",
                           "4");
                   ::cisto(a, 3, QStringLiteral("anecogênico"), QStringLiteral("à 1 hora da mama"), "direita",
                           "6");
               })
            << QStringList{R"(\par Presença de dois cistos de contornos regulares e conteúdo anecogênico )"
                           R"(localizados no quadrante superomedial da mama direita à 1 hora (0,4 cm e 0,6 cm).)" +
                           semSolidos}
            << QStringList{R"(\par Cistos simples na mama direita.)" + restante} << QStringList{} << cisto;
        // The group starts as bilateral with the largest at 10 mm, so only the place of the
        // largest is set. At 10 o'clock on the left it lies in the medial half, where on the right
        // it would be lateral.
        QTest::newRow("vários cistos bilaterais, o maior às 10 horas")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasMultiplosCistos = true;
                   a.cbMamasMultiplosCistosLocalDoMaior = QStringLiteral("às 10 horas da mama");
                   a.cbMamasMultiplosCistosLadoDoMaior = QStringLiteral("esquerda");
               })
            << QStringList{R"(\par São identificados vários cistos anecogênicos de contornos regulares e paredes )"
                           R"(finas, bilaterais, medindo até 1,0 cm, o maior deles localizado no quadrante )"
                           R"(superomedial da mama esquerda às 10 horas.)" +
                           semSolidos}
            << QStringList{R"(\par Cistos simples bilaterais.)" + restante} << QStringList{"horas ."}
            << cisto;
        // The side is already named by "na mama direita", so the place of the largest cyst does
        // not repeat it. Cutting it must not leave a blank before the period, as the first absent
        // text checks.
        QTest::newRow("vários cistos na mama direita, o maior na região retroareolar")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasMultiplosCistos = true;
                   a.cbMamasMultiplosCistosLado = QStringLiteral("na mama direita");
                   a.cbMamasMultiplosCistosLocalDoMaior = QStringLiteral("na região retroareolar da mama");
               })
            << QStringList{R"(\par São identificados vários cistos anecogênicos de contornos regulares e paredes )"
                           R"(finas na mama direita, medindo até 1,0 cm, o maior deles localizado na região )"
                           R"(retroareolar.)" +
                           semSolidos}
            << QStringList{R"(\par Cistos simples na mama direita.)" + restante}
            << QStringList{"retroareolar .", "Regiões retroareolares"} << cisto;
        // At 2 o'clock on the left breast the upper outer quadrant is meant. The side is needed to
        // work that out even though the sentence does not print it a second time.
        QTest::newRow("vários cistos na mama esquerda, o maior às 2 horas")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasMultiplosCistos = true;
                   a.cbMamasMultiplosCistosLado = QStringLiteral("na mama esquerda");
                   a.cbMamasMultiplosCistosLocalDoMaior = QStringLiteral("às 2 horas da mama");
                   a.cbMamasMultiplosCistosLadoDoMaior = QStringLiteral("esquerda");
               })
            << QStringList{R"(\par São identificados vários cistos anecogênicos de contornos regulares e paredes )"
                           R"(finas na mama esquerda, medindo até 1,0 cm, o maior deles localizado no quadrante )"
                           R"(superolateral às 2 horas.)"}
            << QStringList{R"(\par Cistos simples na mama esquerda.)"} << QStringList{} << cisto;
        // A cluster counts as a cyst for the other sections too: the nodule section denies only
        // solid nodules, and the tag is the one for cysts.
        QTest::newRow("agrupamento de microcistos")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) { a.chbMamasAglomeradoCistos = true; })
            << QStringList{R"(\par Presença de agrupamento de microcistos localizado no quadrante superomedial )"
                           R"(da mama direita à 1 hora, medindo ao todo 0,4 cm.)" +
                           semSolidos}
            << QStringList{R"(\par Conglomerado de cistos na mama direita.)" + restante} << QStringList{}
            << cisto;

        // Solid nodules.
        const QString nodulo = QStringLiteral(" #nodulo_mamario");
        // Each of the three measures is converted separately, 10, 8 and 6 becoming 1,0 x 0,8 x 0,6
        // cm. With a nodule present, both sentences that deny nodules have to be absent.
        QTest::newRow("um nódulo")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   ::nodulo(a, 1, QStringLiteral("às 10 horas da mama"), "direita", "10", "8", "6");
               })
            << QStringList{pele +
                           R"(\par Observa-se distribuição habitual do estroma fibroglandular e do tecido )"
                           R"(adiposo.)"
                           R"(\par Presença de um nódulo hipoecogênico oval, circunscrito, localizado no )"
                           R"(quadrante superolateral da mama direita às 10 horas, medindo 1,0 x 0,8 x 0,6 )"
                           R"(cm.)" +
                           axilas}
            << QStringList{R"(\par Nódulo na mama direita.)" + restante}
            << QStringList{"Não se observam", "Ausência de imagens nodulares"} << nodulo;
        // Each of the two options adds a full sentence of its own. The section joins them without
        // a blank after the period, and the adjustments put it in, so the finished text reads "cm.
        // Suas".
        QTest::newRow("nódulo com os dois pseudonódulos")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   NoduloMamas &n = ::nodulo(a, 1, QStringLiteral("às 7 horas da mama"), "esquerda");
                   n.chbMamasNodPossivelIlhota = n.chbMamasNodPossivelCistoDeConteudoEspesso = true;
               })
            << QStringList{R"(\par Presença de um nódulo hipoecogênico oval, circunscrito, localizado no quadrante )"
                           R"(inferomedial da mama esquerda às 7 horas, medindo 1,0 x 1,0 x 1,0 cm. Suas )"
                           R"(características ultrassonográficas permitem diagnóstico diferencial com ilhota de )"
                           R"(tecido adiposo. Suas características ultrassonográficas permitem diagnóstico )"
                           R"(diferencial com cisto de conteúdo espesso.)" +
                           axilas}
            << QStringList{R"(\par Nódulo na mama esquerda.)"} << QStringList{} << nodulo;
        // The section itself writes "dois imagens", as its own test below shows. It is the
        // adjustment step that makes it "duas imagens", so that step may not be skipped for this
        // wording.
        QTest::newRow("duas imagens nodulares")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   MamaReferirImagemNodular = QStringLiteral("true");
                   ::nodulo(a, 1, QStringLiteral("às 10 horas da mama"), "direita");
                   ::nodulo(a, 2, QStringLiteral("às 11 horas da mama"), "direita");
               })
            << QStringList{R"(\par Presença de duas imagens nodulares sólidas hipoecogênicas ovais, circunscritos, )"
                           R"(visíveis na mama direita nas seguintes topografias:)"
                           R"(\par - no quadrante superolateral às 10 horas, medindo 1,0 x 1,0 x 1,0 cm.)"
                           R"(\par - no quadrante superolateral às 11 horas, medindo 1,0 x 1,0 x 1,0 cm.)" +
                           axilas}
            << QStringList{R"(\par Nódulos na mama direita.)" + restante} << QStringList{"dois imagens"}
            << nodulo;
        // Nodules in both breasts are listed under a bold heading for each side. They are numbers
        // 2 and 5 in the form, and gaps in the numbering leave no trace in the text.
        QTest::newRow("nódulos nas duas mamas")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   ::nodulo(a, 2, QStringLiteral("às 10 horas da mama"), "direita");
                   ::nodulo(a, 5, QStringLiteral("às 2 horas da mama"), "esquerda", "6", "5", "4");
               })
            << QStringList{R"(\par Presença de dois nódulos sólidos hipoecogênicos ovais, circunscritos, nas )"
                           R"(seguintes topografias:\par \b Mama direita:\b0)"
                           R"(\par - no quadrante superolateral às 10 horas, medindo 1,0 x 1,0 x 1,0 cm.)"
                           R"(\par \b Mama esquerda:\b0)"
                           R"(\par - no quadrante superolateral às 2 horas, medindo 0,6 x 0,5 x 0,4 cm.)" +
                           axilas}
            << QStringList{R"(\par Nódulos bilaterais.)" + restante} << QStringList{} << nodulo;
        // The option works without a single nodule described, with 10 mm as the default for the
        // largest on either side.
        QTest::newRow("múltiplos nódulos")
            << Preparo(
                   [](AchadosMamas &a, FrasesDoLaudoMamas &) { a.chbMamasDescreverMultiplosNodulos = true; })
            << QStringList{R"(\par Presença de múltiplos nódulos sólidos distribuídos pelo parênquima mamário, )"
                           R"(hipoecogênicos, ovais, circunscritos, medindo até 1,0 cm à direita e até 1,0 cm à )"
                           R"(esquerda.)" +
                           axilas}
            << QStringList{R"(\par Nódulos bilaterais.)" + restante} << QStringList{} << nodulo;
        // The order of the slots is a setting, a list of names parted by asterisks. Moving nodules
        // before cysts turns round the body, the conclusion items and even the tags, as nodulo +
        // cisto expects.
        QTest::newRow("nódulos antes dos cistos na ordem dos parágrafos")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   Ordem_dos_Paragrafos_USMamas =
                       QStringLiteral("motivo_do_exame*título_da_seção_corpo_do_laudo*frase_inicial_padrão*"
                                      "pele_e_subcutâneo*padrão_de_substituição_adiposa*nódulos*cistos*"
                                      "implantes*espaços_retroareolares*axilas");
                   ::nodulo(a, 1, QStringLiteral("às 10 horas da mama"), "direita");
                   a.Cistos[1].chbMamasCisto = true;
               })
            << QStringList{R"(\par Presença de um nódulo hipoecogênico oval, circunscrito, localizado no quadrante )"
                           R"(superolateral da mama direita às 10 horas, medindo 1,0 x 1,0 x 1,0 cm.)"
                           R"(\par Presença de um cisto de contornos regulares e conteúdo anecogênico, medindo 0,4 )"
                           R"(cm, localizado no quadrante superomedial da mama direita à 1 hora.)" +
                           axilas}
            << QStringList{R"(\par Nódulo na mama direita.\par Cisto simples na mama direita.)" + restante}
            << QStringList{"Ausência de imagens nodulares"} << nodulo + cisto;

        // Paragraph order: the slots, body and conclusion alike.
        QTest::newRow("ordem dos parágrafos")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // The axillae go first and the implants last. The first paragraph then follows
                   // \cf2 directly, and the double paragraph mark that ends the body comes after
                   // the implants instead of after the axillae.
                   Ordem_dos_Paragrafos_USMamas = QStringLiteral(
                       "axilas*motivo_do_exame*título_da_seção_corpo_do_laudo*frase_inicial_padrão*"
                       "pele_e_subcutâneo*padrão_de_substituição_adiposa*cistos*nódulos*"
                       "espaços_retroareolares*implantes");
                   // Findings in three different slots, so that the conclusion can show the same
                   // order as the body: surgery, ectasias, implants, with one tag each in that
                   // order.
                   a.chbMamasImplantesNormais = true;
                   a.rbMamasEctasiasDuctaisAusentes = false;
                   a.rbMamasEctasiasDuctaisAnecoicasBILAT = true;
                   a.chbMamasQuadrantectomia = true;
                   a.cbMamasQuadrantectomiaLado = QStringLiteral("bilateral");
               })
            << QStringList{R"(\qj\cf2)" + axilas +
                               R"(\par Distorções da arquitetura mamária de natureza cicatricial bilateralmente.)",
                           semNodulos + R"(\par Presença de algumas ectasias)",
                           R"(\par Implantes bilaterais de contornos regulares e conteúdo anecogênico.\par\par )"}
            << QStringList{R"(\par Alterações cicatriciais pós cirúrgicas bilaterais.)"
                           R"(\par Ectasias ductais bilaterais.\par Implantes sem evidências de rotura.)" +
                           restante}
            << QStringList{} << QStringLiteral(" #quadrantectomia #ectasia_ductal #protese_mamaria");

        // Normal conclusion and the other normal findings.
        QTest::newRow("sem frase dos demais achados") << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
            // With this phrase empty the conclusion ends after its last item. It must not fall
            // back to the sentence for a normal exam, which would contradict the mastectomy.
            FraseDemaisAchadosNormaisMamas.clear();
            a.chbMamasMastectomia = true;
        }) << QStringList{} << QStringList{R"(\par Controle pós mastectomia. \cf0)"}
                                                      << QStringList{"Restante", "Exame sem"}
                                                      << QStringLiteral(" #mastectomia");

        // Comparison with the previous exam.
        QTest::newRow("não comparar")
            << Preparo(nada) << QStringList{axilas + R"(\par\par )"} << QStringList{normal}
            << QStringList{"Comparação", "exame anterior", "Exames anteriores"} << QString();
        // The comparison is off by default, so a case has to clear rbNaoComparar3 as well as
        // choose an option. The section opens with a paragraph mark of its own, which gives the
        // "\par \par " before the heading.
        QTest::newRow("exame anterior não disponível")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbNaoComparar3 = false;
                   a.rbNaoDisponivel3 = true;
               })
            << QStringList{axilas + R"(\par \par )" + comparacao +
                           R"(\par Exames anteriores não disponíveis para análise comparativa.\par\par )"}
            << QStringList{normal} << QStringList{} << QString();
        // The date is printed only because chbCitarDataExameAnterior3 is set together with it. 14
        // March 2024 becomes 14/03/2024.
        QTest::newRow("inalterado, com data")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbNaoComparar3 = false;
                   a.rbInalterado3 = a.chbCitarDataExameAnterior3 = true;
                   a.dtpExameAnterior3 = DataAnterior;
               })
            << QStringList{comparacao + R"(\par Ausência de modificações significativas em relação ao exame )"
                                        R"(anterior de 14/03/2024.\par\par )"}
            << QStringList{normal} << QStringList{} << QString();
        // The date is filled in but its option is off, so it must not appear. The field always
        // holds some date, and only the option says whether the user meant it.
        QTest::newRow("inalterado, sem data")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbNaoComparar3 = false;
                   a.rbInalterado3 = true;
                   a.dtpExameAnterior3 = DataAnterior;
               })
            << QStringList{comparacao + R"(\par Ausência de modificações significativas em relação ao exame )"
                                        R"(anterior .\par\par )"}
            << QStringList{normal} << QStringList{"14/03/2024"} << QString();
        // Typed text has to be escaped so that it cannot act as RTF. Braces get a backslash, while
        // percent, backslash and asterisk become hexadecimal codes: 20%3 turns into 20\'253, where
        // 25 is the code and the 3 is the typed digit.
        QTest::newRow("modificações digitadas")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbNaoComparar3 = false;
                   a.rbAlterado3 = a.chbCitarDataExameAnterior3 = true;
                   a.dtpExameAnterior3 = DataAnterior;
                   // The typed \par must come out as plain letters after \'5c and start no
                   // paragraph. The line break becomes \line, which stays inside the paragraph,
                   // and the tab character becomes \tab.
                   a.edtDescricaoAlteracoes3 =
                       QStringLiteral("aumento {leve} de 20%3 \\par no *cisto*\r\nnova "
                                      "linha\tcom tabulação");
               })
            << QStringList{comparacao +
                           R"(\par A comparação com o exame anterior de 14/03/2024 demonstra )"
                           R"(aumento \{leve\} de 20\'253 \'5cpar no \'2acisto\'2a\line nova linha)"
                           R"(\tab com tabulação\par\par )"}
            << QStringList{normal} << QStringList{} << QString();
        // Moved after the conclusion, the section follows the last item, and the body ends with
        // the axillae. Pieces on both sides of the heading show that it moved and was not written
        // twice.
        QTest::newRow("comparação após a conclusão")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   ComparacaoAntesDaConclusao = QStringLiteral("false");
                   a.rbNaoComparar3 = false;
                   a.rbNaoDisponivel3 = true;
               })
            << QStringList{axilas + R"(\par\par )"}
            << QStringList{normal + R"(\par )" + comparacao +
                           R"(\par Exames anteriores não disponíveis para análise comparativa.)"}
            << QStringList{} << QString();
        // Only "false" in small letters moves the section. Any other spelling keeps it before the
        // conclusion, which is the default.
        QTest::newRow("ComparacaoAntesDaConclusao \"False\"")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   ComparacaoAntesDaConclusao = QStringLiteral("False");
                   a.rbNaoComparar3 = false;
                   a.rbNaoDisponivel3 = true;
               })
            << QStringList{axilas + R"(\par \par )" + comparacao} << QStringList{normal} << QStringList{}
            << QString();

        // Closing sentences inside the conclusion and the remarks after it.
        QTest::newRow("cisto concordante com a mamografia, com data")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // This option writes its sentence into the conclusion and not under the
                   // comparison heading, so the body shows the heading alone. The conclusion keeps
                   // its normal sentence, since agreeing with a mammogram is not an abnormality.
                   a.rbNaoComparar3 = false;
                   a.rbCistoConcordaComMamografia = a.chbCitarDataMamografiaCisto = true;
                   a.dtpMamografiaCisto = DataAnterior;
               })
            << QStringList{axilas + R"(\par \par )" + comparacao + R"(\par\par )"}
            << QStringList{normal +
                           R"(\par O cisto referido é concordante com o exame mamográfico de 14/03/2024.)"}
            << QStringList{} << QString();
        // Same sentence for a nodule and without a date. The piece goes up to " \cf0" to show that
        // this is the last text of the conclusion.
        QTest::newRow("nódulo concordante com a mamografia, sem data")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbNaoComparar3 = false;
                   a.rbNoduloConcordaComMamografia = true;
               })
            << QStringList{}
            << QStringList{normal + R"(\par O nódulo referido é concordante com o exame mamográfico . \cf0)"}
            << QStringList{} << QString();
        // A stable cyst has its own option and its own date field, separate from the general
        // comparison, so both the option and the date belong to this lesion.
        QTest::newRow("cisto estável")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbNaoComparar3 = false;
                   a.rbCistoEstavel = a.chbCistoEstavelCitarData = true;
                   a.dtpCistoEstavelData = DataAnterior;
               })
            << QStringList{}
            << QStringList{normal + R"(\par O cisto referido já foi caracterizado previamente e )"
                                    R"(encontra-se estável em relação ao exame anterior de )"
                                    R"(14/03/2024.)"}
            << QStringList{} << QString();
        // Nodule version of the same sentence, with its own pair of option and date. Reading the
        // date of the cyst by mistake would print another day.
        QTest::newRow("nódulo estável")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbNaoComparar3 = false;
                   a.rbNoduloEstavel = a.chbNoduloEstavelCitarData = true;
                   a.dtpNoduloEstavelData = DataAnterior;
               })
            << QStringList{}
            << QStringList{normal + R"(\par O nódulo referido já foi caracterizado previamente e )"
                                    R"(encontra-se estável em relação ao exame anterior de )"
                                    R"(14/03/2024.)"}
            << QStringList{} << QString();
        // Fixes the order of the closing sentences: area of the complaint, scar, then the BI-RADS
        // class at the end. The side is given for the scar only, as the other sentence has none.
        QTest::newRow("queixa, cicatriz e BI-RADS 2")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasAusenciaDeAchadosNaAreaDaQueixa =
                       a.chbMamasAusenciaDeAchadosSubjacentesACicatriz = true;
                   a.cbMamasAusenciaDeAchadosSubjacentesACicatrizLado = QStringLiteral("esquerda");
                   a.cbUSMamasBIRADS = QStringLiteral("2");
               })
            << QStringList{}
            << QStringList{normal +
                           R"(\par Não foram identificadas anormalidades na área da queixa clínica.)"
                           R"(\par Não foram identificadas anormalidades subjacentes à cicatriz cirúrgica )"
                           R"(na mama esquerda.\par Classificação ACR BI-RADS ®: 2\cf0)"}
            << QStringList{} << QString();
        // Zero is a valid class and must be printed like the others, not be taken for an empty
        // field.
        QTest::newRow("BI-RADS 0") << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
            a.cbUSMamasBIRADS = QStringLiteral("0");
        }) << QStringList{} << QStringList{normal + R"(\par Classificação ACR BI-RADS ®: 0\cf0)"}
                                   << QStringList{} << QString();
        // The field is free text. A value outside the known classes leaves the whole line out
        // instead of printing a class that does not exist.
        QTest::newRow("BI-RADS de outro texto")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) { a.cbUSMamasBIRADS = QStringLiteral("7"); })
            << QStringList{} << QStringList{normal} << QStringList{"BI-RADS"} << QString();
        // The remarks on the method and on the missing mammogram come after the class, so they are
        // not part of the classified conclusion. conclusaoEmMaiusculas relies on the same border.
        QTest::newRow("observações finais")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasRessaltarLimitacoesDoMetodo =
                       a.chbMamasMamografiaNaoDisponivelParaEstudoDirigido = true;
                   a.cbUSMamasBIRADS = QStringLiteral("1");
               })
            << QStringList{}
            << QStringList{normal +
                           R"(\par Classificação ACR BI-RADS ®: 1)"
                           R"(\par Quando utilizada isoladamente, a ultrassonografia de mamas tem )"
                           R"(sensibilidade reduzida para alguns achados, como microcalcificações.)"
                           R"(\par Mamografia anterior não disponível para avaliação dirigida. \cf0)"}
            << QStringList{} << QString();
    }

    // Runs one row of the table: prepare, generate, split at the heading, then look for the pieces
    // on their own side and for the absent texts on both.
    void secoes() {
        QFETCH(Preparo, preparo);
        QFETCH(QStringList, corpo);
        QFETCH(QStringList, conclusao);
        QFETCH(QStringList, ausentes);
        QFETCH(QString, tags);

        // Set for every row, before the report is generated, so that the tags are written into the
        // hidden run checked below.
        Inserir_Tags_no_Laudo = QStringLiteral("true");
        AchadosMamas achados;
        // The member phrases are changed in place and then passed on by gera. No copy is needed,
        // because init reads them again for the next row.
        preparo(achados, frases);
        const DesfechoDoLaudoMamas desfecho = gera(achados);
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamas::Tipo::Entregar);
        const Partes partes = divide(desfecho.rtf);
        // An empty conclusion means that the heading was not found. The whole report is shown
        // then, as neither half would explain the failure.
        QVERIFY2(!partes.conclusao.isEmpty(), qPrintable(desfecho.rtf));
        // The helper gives back an empty string when every piece was found in order. Comparing
        // strings instead of a flag makes a failure show what it returned.
        QCOMPARE(faltando(partes.corpo, corpo), QString());
        QCOMPARE(faltando(partes.conclusao, conclusao), QString());
        // Searched in the whole report and not in one half, so a sentence that was merely moved is
        // also caught.
        for (const QString &ausente : ausentes)
            QVERIFY2(!desfecho.rtf.contains(ausente), qPrintable(ausente));
        // Two blanks after "\v " become one in the adjustments.
        const QString oculto = QStringLiteral(R"(\v )") + tags.trimmed() + QStringLiteral(R"(\v0 )");
        // The hidden run is written even without tags, in which case the two marks simply follow
        // each other: \v and then \v0. Rows with an empty tag column check exactly that.
        QVERIFY2(partes.conclusao.contains(oculto), qPrintable(partes.conclusao));
        // The marker stands for a phrase that the bank does not have. With the default bank, no
        // section may ask for a missing key.
        QVERIFY(!desfecho.rtf.contains(QStringLiteral("NAO_DEFINIDA")));
        // The global flag and the printed sentence must agree in every row, so that code reading
        // the flag later does not contradict the text of the report.
        QCOMPARE(ExameMamasNormal, desfecho.rtf.contains(QStringLiteral("Exame sem anormalidades")));

        confereLeituras(desfecho.rtf, tags);
    }

    // Texts here are as the section writes them, before the adjustments, so double blanks, "( 0,4
    // cm" and the hyphen in "súpero-medial" are expected. Correcting them in the table would break
    // the comparison, which is exact.
    void cistos_data() {
        colunasDeLesao();
        // The leading blank belongs to the tag. It parts the tags when several are joined, as in
        // the rows that expect tag + tag.
        const QString tag = QStringLiteral(" #cisto_mamario");
        const QString anecogenico = QStringLiteral("anecogênico");
        // This content is what makes a cyst a thick one. Such cysts are described apart from the
        // anechoic ones and always before them.
        const QString espesso = QStringLiteral("hipoecogênico");

        // No cyst leaves all four texts empty: the section writes nothing itself, not even a
        // sentence saying that there are none.
        QTest::newRow("nenhum cisto") << Preparo([](AchadosMamas &, FrasesDoLaudoMamas &) {}) << QString()
                                      << QString() << QString() << QString();

        // Multiple simple cysts.
        QTest::newRow("«vários cistos na mama direita»")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // With quadrants chosen, the site text already names the quadrant and is used
                   // as it is, without an hour. Only its ending "da mama" goes, because the side
                   // has been given earlier in the sentence.
                   ReferirTopografiaUS_de_Mamas = QStringLiteral("quadrantes");
                   a.chbMamasMultiplosCistos = true;
                   a.cbMamasMultiplosCistosLado = QStringLiteral("na mama direita");
                   a.cbMamasMultiplosCistosLocalDoMaior =
                       QStringLiteral("no quadrante súpero-lateral da mama");
                   a.nudMamasCistosMedida = QStringLiteral("12");
               })
            << R"(\par São identificados vários cistos anecogênicos de contornos regulares e paredes finas na )"
               R"(mama direita, medindo até 1,2 cm, o maior deles localizado no quadrante súpero-lateral.)"
            << R"(\par Cistos simples na mama direita.)"
            << " na mama direita." << tag;
        // In the default mode an hour is turned into a quadrant and the hour is still printed
        // after it. On the left breast 1 o'clock lies on the outer side, so the text says
        // "súpero-lateral".
        QTest::newRow("vários cistos bilaterais, o maior à 1 hora")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasMultiplosCistos = true;
                   a.cbMamasMultiplosCistosLocalDoMaior = QStringLiteral("à 1 hora da mama");
                   a.cbMamasMultiplosCistosLadoDoMaior = QStringLiteral("esquerda");
                   a.nudMamasCistosMedida = QStringLiteral("12");
               })
            << R"(\par São identificados vários cistos anecogênicos de contornos regulares e paredes finas, )"
               R"(bilaterais, medindo até 1,2 cm, o maior deles localizado no quadrante súpero-lateral da mama )"
               R"(esquerda à 1 hora.)"
            << R"(\par Cistos simples bilaterais.)"
            << " bilaterais." << tag;
        // The retroareolar region is not an hour, so it is printed as a place of its own, with
        // neither quadrant nor hour.
        QTest::newRow("vários cistos na mama esquerda, o maior na região retroareolar")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasMultiplosCistos = true;
                   a.cbMamasMultiplosCistosLado = QStringLiteral("na mama esquerda");
                   a.cbMamasMultiplosCistosLocalDoMaior = QStringLiteral("na região retroareolar da mama");
                   a.cbMamasMultiplosCistosLadoDoMaior = QStringLiteral("esquerda");
               })
            << R"(\par São identificados vários cistos anecogênicos de contornos regulares e paredes finas na )"
               R"(mama esquerda, medindo até 1,0 cm, o maior deles localizado na região retroareolar.)"
            << R"(\par Cistos simples na mama esquerda.)"
            << " na mama esquerda." << tag;
        // Only the side of the group is set, and the largest cyst keeps its defaults. Where the
        // sentence leaves out the side of the largest, two blanks remain before "à 1 hora"; the
        // finished report has one.
        QTest::newRow("vários cistos na mama direita, o maior à 1 hora")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasMultiplosCistos = true;
                   a.cbMamasMultiplosCistosLado = QStringLiteral("na mama direita");
               })
            << R"(\par São identificados vários cistos anecogênicos de contornos regulares e paredes finas na )"
               R"(mama direita, medindo até 1,0 cm, o maior deles localizado no quadrante súpero-medial  à 1 )"
               R"(hora.)"
            << R"(\par Cistos simples na mama direita.)"
            << " na mama direita." << tag;
        // The topography word is a setting and replaces "localizado" in the part about the largest
        // cyst. At 10 o'clock on the right the place is the upper outer quadrant.
        QTest::newRow("vários cistos na mama direita, o maior às 10 horas, situado")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   Expressao_para_referir_topografia = QStringLiteral("situado");
                   a.chbMamasMultiplosCistos = true;
                   a.cbMamasMultiplosCistosLado = QStringLiteral("na mama direita");
                   a.cbMamasMultiplosCistosLocalDoMaior = QStringLiteral("às 10 horas da mama");
               })
            << R"(\par São identificados vários cistos anecogênicos de contornos regulares e paredes finas na )"
               R"(mama direita, medindo até 1,0 cm, o maior deles situado no quadrante súpero-lateral  às 10 )"
               R"(horas.)"
            << R"(\par Cistos simples na mama direita.)"
            << " na mama direita." << tag;
        // With hours chosen, the hour stands alone and no quadrant is worked out from it.
        QTest::newRow("vários cistos, modo horas")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   ReferirTopografiaUS_de_Mamas = QStringLiteral("horas");
                   a.chbMamasMultiplosCistos = true;
                   a.cbMamasMultiplosCistosLado = QStringLiteral("na mama esquerda");
                   a.cbMamasMultiplosCistosLocalDoMaior = QStringLiteral("às 4 horas da mama");
                   a.cbMamasMultiplosCistosLadoDoMaior = QStringLiteral("esquerda");
               })
            << R"(\par São identificados vários cistos anecogênicos de contornos regulares e paredes finas na )"
               R"(mama esquerda, medindo até 1,0 cm, o maior deles localizado às 4 horas.)"
            << R"(\par Cistos simples na mama esquerda.)"
            << " na mama esquerda." << tag;
        // The side field accepts typed text. It is printed as typed, with braces escaped, in the
        // body and in the conclusion, but it matches no known side, so no laterality is left for
        // others to use.
        QTest::newRow("vários cistos, lado digitado")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasMultiplosCistos = true;
                   a.cbMamasMultiplosCistosLado = QStringLiteral("em ambas {sic}");
                   a.cbMamasMultiplosCistosLocalDoMaior = QStringLiteral("às 10 horas da mama");
               })
            << R"(\par São identificados vários cistos anecogênicos de contornos regulares e paredes finas em )"
               R"(ambas \{sic\}, medindo até 1,0 cm, o maior deles localizado no quadrante súpero-lateral  às 10 )"
               R"(horas.)"
            << R"(\par Cistos simples em ambas \{sic\}.)" << QString() << tag;

        // Thick cysts.
        QTest::newRow("«um cisto espesso, duas medidas»")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // Two measures are given for one cyst, 8 and 6, printed as 0,8 x 0,6 cm. For a
                   // single lesion the place is followed by the side, as nothing has named the
                   // breast before.
                   ReferirTopografiaUS_de_Mamas = QStringLiteral("quadrantes");
                   CistoMamas &c = cisto(a, 1, espesso, QStringLiteral("no quadrante ínfero-medial da mama"),
                                         "esquerda", "8");
                   c.nudMamasCistoMedida2 = QStringLiteral("6");
                   // The second field counts only when it is marked as visible. Its text alone is
                   // not enough, as the row with the hidden second measure shows.
                   c.nudMamasCistoMedida2Visivel = true;
               })
            << R"(\par Presença de um cisto de contornos regulares e conteúdo hipoecogênico (líquido espesso), )"
               R"(medindo 0,8 x 0,6 cm, localizado no quadrante ínfero-medial da mama esquerda.)"
            << R"(\par Cisto de conteúdo espesso na mama esquerda.)"
            << " na mama esquerda." << tag;
        // The two contents get a paragraph each, the second opened by "Há também". The conclusion
        // cannot call the cysts simple any more, so that word drops out and leaves two blanks, and
        // one cyst on each side makes them bilateral.
        QTest::newRow("«um espesso e um anecogênico»")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   cisto(a, 1, espesso, QStringLiteral("às 2 horas da mama"), "esquerda", "4");
                   cisto(a, 2, anecogenico, QStringLiteral("às 10 horas da mama"), "direita", "5");
               })
            << R"(\par Presença de um cisto de contornos regulares e conteúdo hipoecogênico (líquido espesso), )"
               R"(medindo 0,4 cm, localizado no quadrante súpero-lateral da mama esquerda às 2 horas.)"
               R"(\par Há também um cisto de contornos regulares e conteúdo anecogênico, medindo 0,5 cm, )"
               R"(localizado no quadrante súpero-lateral da mama direita às 10 horas.)"
            << R"(\par Cistos  bilaterais.)"
            << " bilaterais." << tag;
        // Three thick cysts in two places: the first two share 6 o'clock and stand in one pair of
        // parentheses, the third has its own. The opening verb comes from the setting for plurals
        // and "situado" becomes "situados".
        QTest::newRow("três espessos, situados, duas medidas")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   Expressao_para_referir_topografia = QStringLiteral("situado");
                   InicioPreferidoFraseMamasPlural = QStringLiteral("Observam-se");
                   // Second measures for cysts 1 to 3, paired by position with the first ones: 4 x
                   // 3, 8 x 5 and 10 x 6 give 0,4 x 0,3, 0,8 x 0,5 and 1,0 x 0,6 cm.
                   const char *segundas[] = {"3", "5", "6"};
                   cisto(a, 1, espesso, QStringLiteral("às 6 horas da mama"), "direita", "4");
                   cisto(a, 2, espesso, QStringLiteral("às 6 horas da mama"), "direita", "8");
                   cisto(a, 3, espesso, QStringLiteral("às 9 horas da mama"), "direita", "10");
                   for (int k = 0; k < 3; ++k) {
                       a.Cistos[k].nudMamasCistoMedida2 = QString::fromLatin1(segundas[k]);
                       a.Cistos[k].nudMamasCistoMedida2Visivel = true;
                   }
               })
            << R"(\par Observam-se três cistos de contornos regulares e conteúdo hipoecogênico (líquido espesso) )"
               R"(situados na junção dos quadrantes inferiores da mama direita às 6 horas ( 0,4 x 0,3 cm e 0,8 x )"
               R"(0,5 cm) e na junção dos quadrantes laterais da mama direita às 9 horas ( 1,0 x 0,6 cm).)"
            << R"(\par Cistos  na mama direita.)"
            << " na mama direita." << tag;

        // Anechoic cysts.
        QTest::newRow("um cisto, visível, modo horas, segunda medida oculta")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   ReferirTopografiaUS_de_Mamas = QStringLiteral("horas");
                   Expressao_para_referir_topografia = QStringLiteral("visível");
                   // The second measure is filled with 9 but not marked as visible, so the text
                   // gives 0,4 cm alone. The cyst is the third one, yet it is described as the
                   // only one.
                   cisto(a, 3, anecogenico, QStringLiteral("às 6 horas da mama"), "direita", "4")
                       .nudMamasCistoMedida2 = QStringLiteral("9");
               })
            << R"(\par Presença de um cisto de contornos regulares e conteúdo anecogênico, medindo 0,4 cm, )"
               R"(visível às 6 horas da mama direita.)"
            << R"(\par Cisto simples na mama direita.)"
            << " na mama direita." << tag;
        // Same place and same side are merged into one entry, in the order of the form: 0,4 cm of
        // cyst 1, then 0,6 cm of cyst 3.
        QTest::newRow("dois anecogênicos no mesmo local")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   cisto(a, 1, anecogenico, QStringLiteral("à 1 hora da mama"), "direita", "4");
                   cisto(a, 3, anecogenico, QStringLiteral("à 1 hora da mama"), "direita", "6");
               })
            << R"(\par Presença de dois cistos de contornos regulares e conteúdo anecogênico localizados no )"
               R"(quadrante súpero-medial da mama direita à 1 hora ( 0,4 cm e 0,6 cm).)"
            << R"(\par Cistos simples  na mama direita.)"
            << " na mama direita." << tag;
        // Different places give separate entries joined by "e", each with its measure. The
        // laterality has seen both sides by then and turns into "bilaterais".
        QTest::newRow("dois anecogênicos em locais diferentes")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   cisto(a, 1, anecogenico, QStringLiteral("à 1 hora da mama"), "direita", "4");
                   cisto(a, 3, anecogenico, QStringLiteral("às 3 horas da mama"), "esquerda", "7");
               })
            << R"(\par Presença de dois cistos de contornos regulares e conteúdo anecogênico localizados no )"
               R"(quadrante súpero-medial da mama direita à 1 hora ( 0,4 cm) e na junção dos quadrantes laterais )"
               R"(da mama esquerda às 3 horas ( 0,7 cm).)"
            << R"(\par Cistos simples  bilaterais.)"
            << " bilaterais." << tag;
        // Merging needs both place and side to match: cysts 1, 2 and 3 all sit at 1 o'clock, but
        // cyst 2 is on the left and gets its own entry. Entries keep the order of first
        // appearance, and only the last is joined by "e".
        QTest::newRow("quatro anecogênicos, visíveis")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   Expressao_para_referir_topografia = QStringLiteral("visível");
                   cisto(a, 1, anecogenico, QStringLiteral("à 1 hora da mama"), "direita", "4");
                   cisto(a, 2, anecogenico, QStringLiteral("à 1 hora da mama"), "esquerda", "5");
                   cisto(a, 3, anecogenico, QStringLiteral("à 1 hora da mama"), "direita", "6");
                   cisto(a, 4, anecogenico, QStringLiteral("às 12 horas da mama"), "esquerda", "7");
               })
            << R"(\par Presença de quatro cistos de contornos regulares e conteúdo anecogênico visíveis no )"
               R"(quadrante súpero-medial da mama direita à 1 hora ( 0,4 cm e 0,6 cm), no quadrante )"
               R"(súpero-lateral da mama esquerda à 1 hora ( 0,5 cm) e na junção dos quadrantes superiores da )"
               R"(mama esquerda às 12 horas ( 0,7 cm).)"
            << R"(\par Cistos simples  bilaterais.)"
            << " bilaterais." << tag;
        // The count decides the wording of each paragraph separately: the single thick cyst is
        // described in full, the two anechoic ones as a group with their measures in parentheses.
        QTest::newRow("um espesso e dois anecogênicos")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   cisto(a, 1, espesso, QStringLiteral("à 1 hora da mama"), "direita", "3");
                   cisto(a, 2, anecogenico, QStringLiteral("às 2 horas da mama"), "esquerda", "4");
                   cisto(a, 4, anecogenico, QStringLiteral("às 2 horas da mama"), "esquerda", "5");
               })
            << R"(\par Presença de um cisto de contornos regulares e conteúdo hipoecogênico (líquido espesso), )"
               R"(medindo 0,3 cm, localizado no quadrante súpero-medial da mama direita à 1 hora.)"
               R"(\par Há também dois cistos de contornos regulares e conteúdo anecogênico localizados no )"
               R"(quadrante súpero-lateral da mama esquerda às 2 horas ( 0,4 cm e 0,5 cm).)"
            << R"(\par Cistos  bilaterais.)"
            << " bilaterais." << tag;
        // The word is compared with its case, so "Localizado" is not known and nothing is printed
        // in its place. Two blanks remain where it would stand, both for the single cyst and for
        // the group.
        QTest::newRow("palavra de topografia desconhecida")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   Expressao_para_referir_topografia = QStringLiteral("Localizado");
                   cisto(a, 1, espesso, QStringLiteral("à 1 hora da mama"), "direita", "4");
                   cisto(a, 2, anecogenico, QStringLiteral("às 2 horas da mama"), "direita", "4");
                   cisto(a, 3, anecogenico, QStringLiteral("às 2 horas da mama"), "direita", "5");
               })
            << R"(\par Presença de um cisto de contornos regulares e conteúdo hipoecogênico (líquido espesso), )"
               R"(medindo 0,4 cm,  no quadrante súpero-medial da mama direita à 1 hora.)"
               R"(\par Há também dois cistos de contornos regulares e conteúdo anecogênico  no quadrante )"
               R"(súpero-medial da mama direita às 2 horas ( 0,4 cm e 0,5 cm).)"
            << R"(\par Cistos  na mama direita.)"
            << " na mama direita." << tag;
        QTest::newRow("local digitado com caracteres do RTF e da lista")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // The site is neither an hour nor a known region, so it is printed as typed and
                   // followed by the side. Braces and backslash are escaped, while quotes,
                   // ampersand and apostrophe are left as they are.
                   const QString local = QStringLiteral(R"(junto à "cicatriz" {QSL & QSM\QIL} d'água)");
                   cisto(a, 1, anecogenico, local, "direita", "4");
                   // Both cysts carry the same typed text, so they still have to be merged into
                   // one entry with the two measures.
                   cisto(a, 2, anecogenico, local, "direita", "5");
               })
            << R"(\par Presença de dois cistos de contornos regulares e conteúdo anecogênico localizados junto )"
               R"(à "cicatriz" \{QSL & QSM\'5cQIL\} d'água direita ( 0,4 cm e 0,5 cm).)"
            << R"(\par Cistos simples  na mama direita.)"
            << " na mama direita." << tag;

        // Cyst 1 is anechoic, yet the paragraph on the two thick ones comes first. The content
        // sets the order of the paragraphs, not the number of the cyst.
        QTest::newRow("dois espessos e um anecogênico")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   cisto(a, 1, anecogenico, QStringLiteral("às 3 horas da mama"), "esquerda", "6");
                   cisto(a, 2, espesso, QStringLiteral("às 8 horas da mama"), "direita", "4");
                   cisto(a, 4, espesso, QStringLiteral("às 8 horas da mama"), "direita", "5");
               })
            << R"(\par Presença de dois cistos de contornos regulares e conteúdo hipoecogênico (líquido espesso) )"
               R"(localizados no quadrante ínfero-lateral da mama direita às 8 horas ( 0,4 cm e 0,5 cm).)"
               R"(\par Há também um cisto de contornos regulares e conteúdo anecogênico, medindo 0,6 cm, )"
               R"(localizado na junção dos quadrantes laterais da mama esquerda às 3 horas.)"
            << R"(\par Cistos  bilaterais.)"
            << " bilaterais." << tag;

        // Multiple cysts with individual ones.
        QTest::newRow("vários cistos e um cisto")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // The group and the single cyst are independent: two paragraphs, two conclusion
                   // items and two tags. The laterality was already "bilaterais" from the group
                   // and a cyst on the right does not change it.
                   a.chbMamasMultiplosCistos = true;
                   cisto(a, 1, anecogenico, QStringLiteral("à 1 hora da mama"), "direita", "4");
               })
            << R"(\par São identificados vários cistos anecogênicos de contornos regulares e paredes finas, )"
               R"(bilaterais, medindo até 1,0 cm, o maior deles localizado no quadrante súpero-medial da mama )"
               R"(direita à 1 hora.)"
               R"(\par Presença de um cisto de contornos regulares e conteúdo anecogênico, medindo 0,4 cm, )"
               R"(localizado no quadrante súpero-medial da mama direita à 1 hora.)"
            << R"(\par Cistos simples bilaterais.\par Cisto simples na mama direita.)"
            << " bilaterais." << tag + tag;
        // Here the conclusion has one item and one tag for the group and the two single cysts
        // together. The group is on the left and the others on the right, so the shared laterality
        // becomes "bilaterais".
        QTest::newRow("vários cistos à esquerda e dois cistos à direita")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasMultiplosCistos = true;
                   a.cbMamasMultiplosCistosLado = QStringLiteral("na mama esquerda");
                   a.cbMamasMultiplosCistosLocalDoMaior = QStringLiteral("às 2 horas da mama");
                   a.cbMamasMultiplosCistosLadoDoMaior = QStringLiteral("esquerda");
                   cisto(a, 1, anecogenico, QStringLiteral("às 10 horas da mama"), "direita", "4");
                   cisto(a, 2, anecogenico, QStringLiteral("às 10 horas da mama"), "direita", "5");
               })
            << R"(\par São identificados vários cistos anecogênicos de contornos regulares e paredes finas na )"
               R"(mama esquerda, medindo até 1,0 cm, o maior deles localizado no quadrante súpero-lateral  às 2 )"
               R"(horas.)"
               R"(\par Presença de dois cistos de contornos regulares e conteúdo anecogênico localizados no )"
               R"(quadrante súpero-lateral da mama direita às 10 horas ( 0,4 cm e 0,5 cm).)"
            << R"(\par Cistos simples  bilaterais.)"
            << " bilaterais." << tag;

        // Cluster of microcysts.
        QTest::newRow("agrupamento de microcistos, duas medidas, saltando linhas")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // This setting is the text that starts each paragraph. Doubling the mark gives
                   // an empty line between paragraphs, in the conclusion as in the body.
                   SLMamas = QStringLiteral("\\par\\par ");
                   a.chbMamasAglomeradoCistos = true;
                   a.cbMamasAglomeradoCistosLocal = QStringLiteral("às 4 horas da mama");
                   a.cbMamasAglomeradoCistosLado = QStringLiteral("esquerda");
                   a.nudMamasAglomeradoCistos1 = QStringLiteral("6");
                   a.nudMamasAglomeradoCistos2 = QStringLiteral("4");
                   // As with single cysts, the second measure is printed because it is marked as
                   // visible: 6 and 4 become 0,6 x 0,4 cm. The side goes straight into the item,
                   // and the laterality of the cysts stays empty.
                   a.nudMamasAglomeradoCistos2Visivel = true;
               })
            << R"(\par\par Presença de agrupamento de microcistos  localizado no quadrante ínfero-lateral da mama )"
               R"(esquerda às 4 horas, medindo ao todo 0,6 x 0,4 cm.)"
            << R"(\par\par Conglomerado de cistos na mama esquerda.)" << QString() << tag;
        // The opening words come from the setting for singular sentences, so "Há" replaces
        // "Presença de". The second measure, 7, is hidden and must not be printed.
        QTest::newRow("agrupamento de microcistos, segunda medida oculta")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   InicioPreferidoFraseMamasSingular = QStringLiteral("Há");
                   a.chbMamasAglomeradoCistos = true;
                   a.nudMamasAglomeradoCistos2 = QStringLiteral("7");
               })
            << R"(\par Há agrupamento de microcistos  localizado no quadrante súpero-medial da mama direita à )"
               R"(1 hora, medindo ao todo 0,4 cm.)"
            << R"(\par Conglomerado de cistos na mama direita.)" << QString() << tag;
        // The thick cyst on the right and the cluster on the left keep separate items and tags.
        // Only the cyst counts for the laterality, which therefore stays on the right and does not
        // become bilateral.
        QTest::newRow("cisto espesso e agrupamento")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasAglomeradoCistos = true;
                   a.cbMamasAglomeradoCistosLado = QStringLiteral("esquerda");
                   cisto(a, 2, espesso, QStringLiteral("na região retroareolar da mama"), "direita", "5");
               })
            << R"(\par Presença de um cisto de contornos regulares e conteúdo hipoecogênico (líquido espesso), )"
               R"(medindo 0,5 cm, localizado na região retroareolar da mama direita.)"
               R"(\par Presença de agrupamento de microcistos  localizado no quadrante súpero-lateral da mama )"
               R"(esquerda à 1 hora, medindo ao todo 0,4 cm.)"
            << R"(\par Cisto de conteúdo espesso na mama direita.\par Conglomerado de cistos na mama esquerda.)"
            << " na mama direita." << tag + tag;
    }
    void cistos() {
        // Passes the slot, the two functions of the section and a pointer to the member that holds
        // its side, so the same steps serve the nodules as well.
        confereSecaoDeLesao(ParagrafoMamas::cistos, Descreve_Cistos, Conclui_Cistos,
                            &LaudoMamasEmCurso::Lado_dos_Cistos);
    }

    void nodulos_data() {
        // Same columns as for the cysts and again the raw text of the section. Besides the
        // wording, the rows fix when several nodules share one description and when each item has
        // its own.
        colunasDeLesao();
        const QString tag = QStringLiteral(" #nodulo_mamario");
        const QString direita = QStringLiteral("direita");
        const QString esquerda = QStringLiteral("esquerda");
        const QString dezHoras = QStringLiteral("às 10 horas da mama");

        // None.
        QTest::newRow("nenhum nódulo nem cisto") << Preparo([](AchadosMamas &, FrasesDoLaudoMamas &) {})
                                                 << QString() << QString() << QString() << QString();
        // No nodule but a group of cysts: the section now has to deny solid nodules itself. In the
        // row before, with no lesion of either kind, it writes nothing, and the joint sentence for
        // both is not part of this section.
        QTest::newRow("nenhum nódulo, vários cistos simples")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) { a.chbMamasMultiplosCistos = true; })
            << R"(\par Ausência de imagens nodulares sólidas detectáveis.)" << QString() << QString()
            << QString();
        // The cluster of microcysts is a cyst for this purpose too. A negative statement makes no
        // item, no laterality and no tag.
        QTest::newRow("nenhum nódulo, agrupamento de microcistos")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) { a.chbMamasAglomeradoCistos = true; })
            << R"(\par Ausência de imagens nodulares sólidas detectáveis.)" << QString() << QString()
            << QString();
        // The checked cyst is the last of the four, so the whole array has to be looked through
        // before deciding that there are no cysts.
        QTest::newRow("nenhum nódulo, um cisto")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) { a.Cistos[3].chbMamasCisto = true; })
            << R"(\par Ausência de imagens nodulares sólidas detectáveis.)" << QString() << QString()
            << QString();

        // One nodule.
        QTest::newRow("«um nódulo à direita às 10 horas»")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // Different measures, 10, 8 and 6, so that a swapped order would be seen in 1,0
                   // x 0,8 x 0,6 cm. At 10 o'clock on the right the quadrant is the upper outer
                   // one.
                   nodulo(a, 1, dezHoras, direita, "10", "8", "6");
               })
            << R"(\par Presença de um nódulo hipoecogênico oval, circunscrito, localizado no quadrante )"
               R"(súpero-lateral da mama direita às 10 horas, medindo 1,0 x 0,8 x 0,6 cm.)"
            << R"(\par Nódulo na mama direita.)"
            << " na mama direita." << tag;
        QTest::newRow("«uma imagem nodular»")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // Changes the noun in the body, and with it the article, the echogenicity and
                   // the topography word, to the feminine. The contour text is used as it comes,
                   // and the conclusion keeps speaking of a nodule.
                   MamaReferirImagemNodular = QStringLiteral("true");
                   nodulo(a, 1, dezHoras, direita, "10", "8", "6");
               })
            << R"(\par Presença de uma imagem nodular hipoecogênica oval, circunscrito, localizada no quadrante )"
               R"(súpero-lateral da mama direita às 10 horas, medindo 1,0 x 0,8 x 0,6 cm.)"
            << R"(\par Nódulo na mama direita.)"
            << " na mama direita." << tag;
        QTest::newRow("só o nódulo 4, com todas as opções")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // Nodule 4 is the only one, so it is described in the singular whatever its
                   // number. The row switches on all options to fix the order of the added parts:
                   // orientation, place, measures, distances, acoustic effect, then the two
                   // differential diagnoses.
                   NoduloMamas &n = nodulo(a, 4, QStringLiteral("à 1 hora da mama"), esquerda);
                   n.chbMamasNodOrientacao = true;
                   n.cbMamasNodOrientacao = QStringLiteral("não-paralela à pele");
                   n.chbDescreverDistMamiloEPeleNod = true;
                   // Distances are in millimetres like the measures: 20 and 5 are printed as 2,0
                   // cm from the nipple and 0,5 cm from the skin.
                   n.nudDistMamiloNod = QStringLiteral("20");
                   n.nudDistpeleNod = QStringLiteral("5");
                   // The two names differ by one letter. The cb one is the option that switches
                   // the sentence on, the cmb one holds its text.
                   n.cbMamasNodEfeitoAcustico = true;
                   n.cmbMamasNodEfeitoAcustico = QStringLiteral("reforço");
                   n.chbMamasNodPossivelIlhota = n.chbMamasNodPossivelCistoDeConteudoEspesso = true;
               })
            << R"(\par Presença de um nódulo hipoecogênico oval, circunscrito, com orientação não-paralela à )"
               R"(pele, localizado no quadrante súpero-lateral da mama esquerda à 1 hora, medindo 1,0 x 1,0 x )"
               R"(1,0 cm. Encontra-se a 2,0 cm do mamilo e a 0,5 cm da pele. Determina reforço posterior do )"
               R"(feixe acústico.Suas características ultrassonográficas permitem diagnóstico diferencial com )"
               R"(ilhota de tecido adiposo.Suas características ultrassonográficas permitem diagnóstico )"
               R"(diferencial com cisto de conteúdo espesso.)"
            << R"(\par Nódulo na mama esquerda.)"
            << " na mama esquerda." << tag;
        QTest::newRow("imagem nodular visível, vocabulário clássico")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // Contours that begin with "de contornos" follow the echogenicity without a
                   // comma, unlike "oval, circunscrito". The feminine form applies to the first
                   // word of the echogenicity only, the rest of the phrase being feminine already.
                   MamaReferirImagemNodular = QStringLiteral("true");
                   Expressao_para_referir_topografia = QStringLiteral("visível");
                   NoduloMamas &n = nodulo(a, 2, QStringLiteral("na região retroareolar da mama"), esquerda,
                                           "12", "8", "6");
                   n.cbMamasNodEcogenicidade =
                       QStringLiteral("hipoecogênico com área hiperecogênica central");
                   n.cbMamasNodContornos = QStringLiteral("de contornos regulares");
               })
            << R"(\par Presença de uma imagem nodular hipoecogênica com área hiperecogênica central de )"
               R"(contornos regulares, visível na região retroareolar da mama esquerda, medindo 1,2 x 0,8 x 0,6 )"
               R"(cm.)"
            << R"(\par Nódulo na mama esquerda.)"
            << " na mama esquerda." << tag;
        QTest::newRow("nódulo com textos digitados")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // Typed descriptions are printed as they are, with braces and asterisk escaped.
                   // A typed place gets the side after it, even when the result reads as one
                   // phrase.
                   Expressao_para_referir_topografia = QStringLiteral("situado");
                   NoduloMamas &n = nodulo(a, 6, QStringLiteral("perto da cicatriz"), direita);
                   n.cbMamasNodEcogenicidade = QStringLiteral("heterogêneo {misto}");
                   n.cbMamasNodContornos = QStringLiteral("lobulado*");
               })
            << R"(\par Presença de um nódulo heterogêneo \{misto\} lobulado\'2a, situado perto da cicatriz )"
               R"(direita, medindo 1,0 x 1,0 x 1,0 cm.)"
            << R"(\par Nódulo na mama direita.)"
            << " na mama direita." << tag;

        // Multiple nodules.
        QTest::newRow("múltiplos nódulos, com nódulos marcados")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // The group description wins over nodules described one by one: both checked
                   // nodules are passed over, and only the defaults of the group are printed.
                   a.chbMamasDescreverMultiplosNodulos = true;
                   nodulo(a, 1, dezHoras, direita);
                   nodulo(a, 2, dezHoras, esquerda);
               })
            << R"(\par Presença de múltiplos nódulos sólidos distribuídos pelo parênquima mamário, )"
               R"(hipoecogênicos, ovais, circunscritos, medindo até 1,0 cm à direita e até 1,0 cm à esquerda.)"
            << R"(\par Nódulos bilaterais.)"
            << "bilaterais." << tag;
        // The noun in the feminine plural changes the echogenicity with it. 15 and 8 are the
        // largest on the right and on the left, 1,5 and 0,8 cm. The acoustic effect is switched on
        // without a text, so its default, "atenuação", is printed.
        QTest::newRow("múltiplas imagens nodulares, orientação e efeito acústico")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   MamaReferirImagemNodular = QStringLiteral("true");
                   InicioPreferidoFraseMamasPlural = QStringLiteral("Notam-se");
                   a.chbMamasDescreverMultiplosNodulos = true;
                   a.cbMamasMultiplosNodsContornos = QStringLiteral("irregulares, espiculados");
                   a.chbMamasMultiplosNodsOrientacao = true;
                   a.cbMamasMultiplosNodsOrientacao = QStringLiteral("não-paralela à pele");
                   a.cbMamasMultiplosNodsEfeitoAcustico = true;
                   a.nudMamasMultiplosNods1 = QStringLiteral("15");
                   a.nudMamasMultiplosNods2 = QStringLiteral("8");
               })
            << R"(\par Notam-se múltiplas imagens nodulares sólidas distribuídas pelo parênquima mamário, )"
               R"(hipoecogênicas, irregulares, espiculados, com orientação não-paralela à pele, medindo até )"
               R"(1,5 cm à direita e até 0,8 cm à esquerda. Determinam atenuação posterior do feixe acústico.)"
            << R"(\par Nódulos bilaterais.)"
            << "bilaterais." << tag;

        // Lists of two to six.
        QTest::newRow("«dois nódulos iguais à direita»")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // Place and measures differ but the description is the same, so it is given
                   // once, in the plural, in the opening sentence. Each item then has only place
                   // and measures.
                   nodulo(a, 1, dezHoras, direita, "10", "8", "6");
                   nodulo(a, 2, QStringLiteral("às 6 horas da mama"), direita, "5", "4", "4");
               })
            << R"(\par Presença de dois nódulos sólidos hipoecogênicos ovais, circunscritos,  visíveis na mama )"
               R"(direita nas seguintes topografias:)"
               R"(\par - no quadrante súpero-lateral às 10 horas, medindo 1,0 x 0,8 x 0,6 cm.)"
               R"(\par - na junção dos quadrantes inferiores às 6 horas, medindo 0,5 x 0,4 x 0,4 cm.)"
            << R"(\par Nódulos na mama direita.)"
            << " na mama direita." << tag;
        // The descriptions differ between the breasts, so the opening sentence gives only the
        // number and every item carries its own description. Sites are quadrants here, and no hour
        // is added.
        QTest::newRow("«quatro nódulos, cada mama com sua descrição», modo quadrantes")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   ReferirTopografiaUS_de_Mamas = QStringLiteral("quadrantes");
                   nodulo(a, 1, QStringLiteral("no quadrante súpero-lateral da mama"), direita);
                   nodulo(a, 2, QStringLiteral("na região retroareolar da mama"), direita);
                   // The helper returns the nodule, so its contour can be changed in the same
                   // statement. Nodules 3 and 5 are the two that differ.
                   nodulo(a, 3, QStringLiteral("no quadrante súpero-medial da mama"), esquerda)
                       .cbMamasNodContornos = QStringLiteral("irregular, espiculado");
                   nodulo(a, 5, QStringLiteral("na junção dos quadrantes inferiores da mama"), esquerda)
                       .cbMamasNodContornos = QStringLiteral("irregular, espiculado");
               })
            << R"(\par Presença de quatro nódulos sólidos nas seguintes topografias:)"
               R"(\par \b Mama direita:\b0)"
               R"(\par - no quadrante súpero-lateral, nódulo hipoecogênico oval, circunscrito, medindo 1,0 x )"
               R"(1,0 x 1,0 cm.)"
               R"(\par - na região retroareolar, nódulo hipoecogênico oval, circunscrito, medindo 1,0 x 1,0 x )"
               R"(1,0 cm.)"
               R"(\par \b Mama esquerda:\b0)"
               R"(\par - no quadrante súpero-medial, nódulo hipoecogênico irregular, espiculado, medindo 1,0 x )"
               R"(1,0 x 1,0 cm.)"
               R"(\par - na junção dos quadrantes inferiores, nódulo hipoecogênico irregular, espiculado, )"
               R"(medindo 1,0 x 1,0 x 1,0 cm.)"
            << R"(\par Nódulos bilaterais.)"
            << " bilaterais." << tag;
        // The orientation is part of the description: one nodule has it and the other does not, so
        // the two are no longer alike and each item is described in full.
        QTest::newRow("«diferem só na orientação», modo horas")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   ReferirTopografiaUS_de_Mamas = QStringLiteral("horas");
                   // Only the option is set. The text "paralela à pele" is the default of its
                   // field.
                   nodulo(a, 1, dezHoras, direita).chbMamasNodOrientacao = true;
                   nodulo(a, 2, QStringLiteral("às 11 horas da mama"), direita);
               })
            << R"(\par Presença de dois nódulos sólidos visíveis na mama direita nas seguintes topografias:)"
               R"(\par - às 10 horas, nódulo hipoecogênico oval, circunscrito, com orientação espacial paralela )"
               R"(à pele, medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par - às 11 horas, nódulo hipoecogênico oval, circunscrito, medindo 1,0 x 1,0 x 1,0 cm.)"
            << R"(\par Nódulos na mama direita.)"
            << " na mama direita." << tag;
        QTest::newRow("um em cada mama, iguais, heterogêneos")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // Both references point into the array of the findings, so their addresses stay
                   // valid for the loop. The braces run the two calls before the common fields are
                   // set.
                   for (NoduloMamas *n : {&nodulo(a, 1, QStringLiteral("às 12 horas da mama"), direita),
                                          &nodulo(a, 6, QStringLiteral("às 9 horas da mama"), esquerda)}) {
                       n->cbMamasNodEcogenicidade = QStringLiteral("heterogêneo");
                       n->cbMamasNodContornos = QStringLiteral("redondo, circunscrito");
                   }
               })
            << R"(\par Presença de dois nódulos sólidos heterogêneos redondos, circunscritos,  nas seguintes )"
               R"(topografias:)"
               R"(\par \b Mama direita:\b0)"
               R"(\par - na junção dos quadrantes superiores às 12 horas, medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par \b Mama esquerda:\b0)"
               R"(\par - na junção dos quadrantes mediais às 9 horas, medindo 1,0 x 1,0 x 1,0 cm.)"
            << R"(\par Nódulos bilaterais.)"
            << " bilaterais." << tag;
        // Distances, acoustic effect and differential diagnosis belong to one nodule each and do
        // not count when descriptions are compared. They are added after the measures of their own
        // item.
        QTest::newRow("três à esquerda, vocabulário clássico, com complementos")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   NoduloMamas &n1 = nodulo(a, 1, QStringLiteral("às 2 horas da mama"), esquerda);
                   NoduloMamas &n2 = nodulo(a, 2, QStringLiteral("às 4 horas da mama"), esquerda);
                   NoduloMamas &n3 = nodulo(a, 3, QStringLiteral("na região retroareolar da mama"), esquerda);
                   for (NoduloMamas *n : {&n1, &n2, &n3}) {
                       n->cbMamasNodEcogenicidade =
                           QStringLiteral("hipoecogênico com área hiperecogênica central");
                       n->cbMamasNodContornos = QStringLiteral("de contornos irregulares");
                   }
                   // 30 and 8 mm become 3,0 cm from the nipple and 0,8 cm from the skin, printed
                   // for the first item only.
                   n1.chbDescreverDistMamiloEPeleNod = true;
                   n1.nudDistMamiloNod = QStringLiteral("30");
                   n1.nudDistpeleNod = QStringLiteral("8");
                   n2.cbMamasNodEfeitoAcustico = true;
                   n3.chbMamasNodPossivelIlhota = true;
               })
            << R"(\par Presença de três nódulos sólidos hipoecogênicos com área hiperecogênica central de )"
               R"(contornos irregulares,  visíveis na mama esquerda nas seguintes topografias:)"
               R"(\par - no quadrante súpero-lateral às 2 horas, medindo 1,0 x 1,0 x 1,0 cm. Encontra-se a 3,0 )"
               R"(cm do mamilo e a 0,8 cm da pele.)"
               R"(\par - no quadrante ínfero-lateral às 4 horas, medindo 1,0 x 1,0 x 1,0 cm. Determina atenuação )"
               R"(posterior do feixe acústico.)"
               R"(\par - na região retroareolar, medindo 1,0 x 1,0 x 1,0 cm.Suas características )"
               R"(ultrassonográficas permitem diagnóstico diferencial com ilhota de tecido adiposo.)"
            << R"(\par Nódulos na mama esquerda.)"
            << " na mama esquerda." << tag;
        // The highest number the form allows, three on each side, all with one description.
        QTest::newRow("seis nódulos anecogênicos")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   // The literals hold accented letters, so they are converted with fromUtf8
                   // below; reading them as Latin-1 would spoil them and the place would not be
                   // recognised.
                   const char *locais[] = {"à 1 hora da mama",    "às 5 horas da mama", "às 8 horas da mama",
                                           "às 11 horas da mama", "às 7 horas da mama", "às 3 horas da mama"};
                   for (int k = 1; k <= 6; ++k) {
                       NoduloMamas &n =
                           nodulo(a, k, QString::fromUtf8(locais[k - 1]), k <= 3 ? direita : esquerda);
                       n.cbMamasNodEcogenicidade = QStringLiteral("anecogênico");
                       n.cbMamasNodContornos = QStringLiteral("irregular, microlobulado");
                   }
                   // Index 1 is nodule 2, so 1,2 x 0,9 x 0,7 cm has to appear at 5 o'clock on the
                   // right. The third measure of index 4 changes the item at 7 o'clock on the left
                   // to 0,4.
                   a.Nodulos[1].nudMamasNoda = QStringLiteral("12");
                   a.Nodulos[1].nudMamasNodb = QStringLiteral("9");
                   a.Nodulos[1].nudMamasNodc = QStringLiteral("7");
                   a.Nodulos[4].nudMamasNodc = QStringLiteral("4");
               })
            << R"(\par Presença de seis nódulos sólidos anecogênicos irregulares, microlobulados,  nas )"
               R"(seguintes topografias:)"
               R"(\par \b Mama direita:\b0)"
               R"(\par - no quadrante súpero-medial à 1 hora, medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par - no quadrante ínfero-medial às 5 horas, medindo 1,2 x 0,9 x 0,7 cm.)"
               R"(\par - no quadrante ínfero-lateral às 8 horas, medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par \b Mama esquerda:\b0)"
               R"(\par - no quadrante súpero-medial às 11 horas, medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par - no quadrante ínfero-medial às 7 horas, medindo 1,0 x 1,0 x 0,4 cm.)"
               R"(\par - na junção dos quadrantes laterais às 3 horas, medindo 1,0 x 1,0 x 1,0 cm.)"
            << R"(\par Nódulos bilaterais.)"
            << " bilaterais." << tag;
        // One nodule out of five with another echogenicity is enough to move the description from
        // the opening sentence into every item.
        QTest::newRow("cinco à direita, um com outra ecogenicidade")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   const char *locais[] = {"às 9 horas da mama", "às 10 horas da mama", "às 12 horas da mama",
                                           "às 6 horas da mama", "na região retroareolar da mama"};
                   for (int k = 1; k <= 5; ++k)
                       nodulo(a, k, QString::fromUtf8(locais[k - 1]), direita);
                   a.Nodulos[2].cbMamasNodEcogenicidade = QStringLiteral("isoecogênico");
               })
            << R"(\par Presença de cinco nódulos sólidos visíveis na mama direita nas seguintes topografias:)"
               R"(\par - na junção dos quadrantes laterais às 9 horas, nódulo hipoecogênico oval, circunscrito, )"
               R"(medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par - no quadrante súpero-lateral às 10 horas, nódulo hipoecogênico oval, circunscrito, )"
               R"(medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par - na junção dos quadrantes superiores às 12 horas, nódulo isoecogênico oval, circunscrito, )"
               R"(medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par - na junção dos quadrantes inferiores às 6 horas, nódulo hipoecogênico oval, circunscrito, )"
               R"(medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par - na região retroareolar, nódulo hipoecogênico oval, circunscrito, medindo 1,0 x 1,0 x )"
               R"(1,0 cm.)"
            << R"(\par Nódulos na mama direita.)"
            << " na mama direita." << tag;
        // An orientation shared by all goes into the common description, after the contours. The
        // six places walk round the left breast: 1 and 2 o'clock upper outer, 3 the junction, 4
        // lower outer, 7 lower inner, 10 upper inner.
        QTest::newRow("seis à esquerda, iguais, com orientação")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   const char *locais[] = {"à 1 hora da mama",   "às 2 horas da mama", "às 3 horas da mama",
                                           "às 4 horas da mama", "às 7 horas da mama", "às 10 horas da mama"};
                   for (int k = 1; k <= 6; ++k) {
                       NoduloMamas &n = nodulo(a, k, QString::fromUtf8(locais[k - 1]), esquerda);
                       n.cbMamasNodContornos = QStringLiteral("irregular, espiculado");
                       n.chbMamasNodOrientacao = true;
                       n.cbMamasNodOrientacao = QStringLiteral("não-paralela à pele");
                   }
               })
            << R"(\par Presença de seis nódulos sólidos hipoecogênicos irregulares, espiculados, com orientação )"
               R"(espacial não-paralela à pele,  visíveis na mama esquerda nas seguintes topografias:)"
               R"(\par - no quadrante súpero-lateral à 1 hora, medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par - no quadrante súpero-lateral às 2 horas, medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par - na junção dos quadrantes laterais às 3 horas, medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par - no quadrante ínfero-lateral às 4 horas, medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par - no quadrante ínfero-medial às 7 horas, medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par - no quadrante súpero-medial às 10 horas, medindo 1,0 x 1,0 x 1,0 cm.)"
            << R"(\par Nódulos na mama esquerda.)"
            << " na mama esquerda." << tag;
        // The right breast has two nodules that are alike and the left two that are not.
        // Descriptions are compared over all nodules and not breast by breast, so the right side
        // is also described item by item.
        QTest::newRow("dois iguais à direita, dois diferentes à esquerda")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   nodulo(a, 1, dezHoras, direita);
                   nodulo(a, 2, QStringLiteral("às 2 horas da mama"), esquerda);
                   // At the same 2 o'clock nodule 3 is in the inner half of the right breast and
                   // nodule 2 in the outer half of the left one. Nodule 3 is listed right after
                   // nodule 1, because the list is grouped by side.
                   nodulo(a, 3, QStringLiteral("às 2 horas da mama"), direita);
                   nodulo(a, 4, QStringLiteral("às 7 horas da mama"), esquerda).cbMamasNodEcogenicidade =
                       QStringLiteral("hiperecogênico");
               })
            << R"(\par Presença de quatro nódulos sólidos nas seguintes topografias:)"
               R"(\par \b Mama direita:\b0)"
               R"(\par - no quadrante súpero-lateral às 10 horas, nódulo hipoecogênico oval, circunscrito, )"
               R"(medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par - no quadrante súpero-medial às 2 horas, nódulo hipoecogênico oval, circunscrito, )"
               R"(medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par \b Mama esquerda:\b0)"
               R"(\par - no quadrante súpero-lateral às 2 horas, nódulo hipoecogênico oval, circunscrito, )"
               R"(medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par - no quadrante ínfero-medial às 7 horas, nódulo hiperecogênico oval, circunscrito, )"
               R"(medindo 1,0 x 1,0 x 1,0 cm.)"
            << R"(\par Nódulos bilaterais.)"
            << " bilaterais." << tag;
        // Before the adjustments the numeral is still masculine. The row in secoes with the same
        // setting shows it as "duas" in the finished report, and the two texts have to be changed
        // together.
        QTest::newRow("«duas imagens nodulares»")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   MamaReferirImagemNodular = QStringLiteral("true");
                   nodulo(a, 1, dezHoras, direita);
                   nodulo(a, 2, QStringLiteral("às 11 horas da mama"), direita);
               })
            << R"(\par Presença de dois imagens nodulares sólidas hipoecogênicas ovais, circunscritos,  )"
               R"(visíveis na mama direita nas seguintes topografias:)"
               R"(\par - no quadrante súpero-lateral às 10 horas, medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par - no quadrante súpero-lateral às 11 horas, medindo 1,0 x 1,0 x 1,0 cm.)"
            << R"(\par Nódulos na mama direita.)"
            << " na mama direita." << tag;
        // Text that is not in the form's lists goes through the substring rules: words are put in
        // the plural, capitals at the start become small, and the word in braces, which no rule
        // knows, stays as it is.
        QTest::newRow("descrição digitada em comum: as regras do plural")
            << Preparo([=](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   for (NoduloMamas *n : {&nodulo(a, 3, QStringLiteral("às 10 horas da mama"), esquerda),
                                          &nodulo(a, 4, QStringLiteral("às 11 horas da mama"), esquerda)}) {
                       n->cbMamasNodEcogenicidade = QStringLiteral("Hipoecogênico {lobulado}");
                       n->cbMamasNodContornos = QStringLiteral("Oval, Circunscrito");
                   }
               })
            << R"(\par Presença de dois nódulos sólidos hipoecogênicos \{lobulado\} ovais, circunscritos,  )"
               R"(visíveis na mama esquerda nas seguintes topografias:)"
               R"(\par - no quadrante súpero-medial às 10 horas, medindo 1,0 x 1,0 x 1,0 cm.)"
               R"(\par - no quadrante súpero-medial às 11 horas, medindo 1,0 x 1,0 x 1,0 cm.)"
            << R"(\par Nódulos na mama esquerda.)"
            << " na mama esquerda." << tag;
    }
    void nodulos() {
        // Same steps as for the cysts, with the slot, functions and side of the nodules.
        confereSecaoDeLesao(ParagrafoMamas::nodulos, Descreve_Nodulos, Conclui_Nodulos,
                            &LaudoMamasEmCurso::Lado_dos_Nodulos);
    }

    // The description several nodules share, in the plural: the form's items
    // by its own plural lists, typed text by the substring rules.
    void pluralDosNodulos_data() {
        // The first column chooses the function under test and the second sets the noun, nodule or
        // nodular image, which decides the gender of the echogenicity.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("imagemNodular");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        // Plain item of the form's list: the whole text is one word and gets its plural.
        QTest::newRow("anecogênico") << "ecogenicidade"
                                     << "false"
                                     << "anecogênico"
                                     << "anecogênicos";
        QTest::newRow("heterogêneo") << "ecogenicidade"
                                     << "false"
                                     << "heterogêneo"
                                     << "heterogêneos";
        // This item stays as it is. It has to be found in the list, since it differs from the
        // regular plural of its neighbours.
        QTest::newRow("complexo cístico-sólido") << "ecogenicidade"
                                                 << "false"
                                                 << "complexo cístico-sólido"
                                                 << "complexo cístico-sólido";
        // Only the leading adjective describes the nodules. What follows "com" describes the one
        // area inside each and must stay in the singular.
        QTest::newRow("área hiperecogênica central") << "ecogenicidade"
                                                     << "false"
                                                     << "hipoecogênico com área hiperecogênica central"
                                                     << "hipoecogênicos com área hiperecogênica central";
        // With nodular images the adjective becomes feminine as well as plural, and the part after
        // "com" is again left alone.
        QTest::newRow("área hiperecogênica central, imagens")
            << "ecogenicidade"
            << "true"
            << "hipoecogênico com área hiperecogênica central"
            << "hipoecogênicas com área hiperecogênica central";
        // The ending "ao tecido adiposo" is a comparison and not a description of the nodule, so
        // it does not change.
        QTest::newRow("isoecogênico ao tecido adiposo, imagens") << "ecogenicidade"
                                                                 << "true"
                                                                 << "isoecogênico ao tecido adiposo"
                                                                 << "isoecogênicas ao tecido adiposo";
        // Typed text falls to the rules, which put each known word in the plural. The capital S is
        // lost because the replacement is in small letters.
        QTest::newRow("ecogenicidade digitada") << "ecogenicidade"
                                                << "false"
                                                << "Sólido hipoecogênico"
                                                << "sólidos hipoecogênicos";
        // The rules know a feminine form for "hipoecogênico" but only the masculine plural for
        // "misto", so the two words come out with different gender.
        QTest::newRow("ecogenicidade digitada, imagens") << "ecogenicidade"
                                                         << "true"
                                                         << "hipoecogênico misto"
                                                         << "hipoecogênicas mistos";
        // The item is already in the plural and describes the contours, not the nodule, so nothing
        // is added.
        QTest::newRow("de contornos irregulares") << "contornos"
                                                  << "false"
                                                  << "de contornos irregulares"
                                                  << "de contornos irregulares";
        // Both words of the pair change, the one before the comma and the one after it.
        QTest::newRow("irregular, angulado") << "contornos"
                                             << "false"
                                             << "irregular, angulado"
                                             << "irregulares, angulados";
        // The setting is "true" here and the result is still masculine: contours do not follow the
        // noun, unlike the echogenicity.
        QTest::newRow("redondo, microlobulado") << "contornos"
                                                << "true"
                                                << "redondo, microlobulado"
                                                << "redondos, microlobulados";
        // Not an item of the list, so the rules work word by word, and the halo after "com" gets a
        // plural too.
        QTest::newRow("contornos digitados") << "contornos"
                                             << "false"
                                             << "oval, com halo"
                                             << "ovais, com halos";
        // The rules look for parts of words, so text that is already plural is at risk of a second
        // ending. It has to come back unchanged.
        QTest::newRow("contornos digitados já no plural") << "contornos"
                                                          << "false"
                                                          << "contornos irregulares com halos"
                                                          << "contornos irregulares com halos";
        // Mixed text: the singular word at the start changes, and the plural ones after it must
        // not be touched again.
        QTest::newRow("ecogenicidade digitada com áreas no plural")
            << "ecogenicidade"
            << "false"
            << "hipoecogênico com áreas hiperecogênicas"
            << "hipoecogênicos com áreas hiperecogênicas";
        // An orientation needs no plural, whatever the number of nodules.
        QTest::newRow("perpendicular à pele") << "orientacao"
                                              << "false"
                                              << "perpendicular à pele"
                                              << "perpendicular à pele";
        // The rules also take out the noun itself, since the opening sentence already has it. The
        // blank that followed it stays, so the result starts with one.
        QTest::newRow("regras: «nódulo hipoecogênico oval, circunscrito, »")
            << "regras"
            << "false"
            << "nódulo hipoecogênico oval, circunscrito, "
            << " hipoecogênicos ovais, circunscritos, ";
        // The two-word noun is taken out in the same way. The adjective is put in the feminine and
        // the contour is not.
        QTest::newRow("regras: «imagem nodular hipoecogênica oval, circunscrito, »")
            << "regras"
            << "true"
            << "imagem nodular hipoecogênica oval, circunscrito, "
            << " hipoecogênicas ovais, circunscritos, ";
        // Letters are matched without regard to case only from a to z. "Nódulo" is taken out,
        // since N matches n and the accented letter is already small; "NÓDULO" stays because its
        // accented letter does not match, and so does "ISOECOGÊNICO". The blanks on both sides of
        // the removed word remain.
        QTest::newRow("regras: só 'a' a 'z' sem caixa") << "regras"
                                                        << "false"
                                                        << "NÓDULO Nódulo ISOECOGÊNICO"
                                                        << "NÓDULO  ISOECOGÊNICO";
    }
    void pluralDosNodulos() {
        QFETCH(QString, tipo);
        QFETCH(QString, imagemNodular);
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        // The functions read this global setting and take no argument for it, so it has to be set
        // before any of them is called.
        MamaReferirImagemNodular = imagemNodular;
        // Picks the function by name. Any other value falls through to the rules, so the rows for
        // them need no branch of their own.
        if (tipo == QLatin1String("ecogenicidade"))
            QCOMPARE(Ecogenicidade_de_Nodulos_no_Plural(texto), esperado);
        else if (tipo == QLatin1String("contornos"))
            QCOMPARE(Contornos_de_Nodulos_no_Plural(texto), esperado);
        else if (tipo == QLatin1String("orientacao"))
            QCOMPARE(Orientacao_de_Nodulos_no_Plural(texto), esperado);
        else
            QCOMPARE(Regras_de_Plural_de_Nodulos(texto), esperado);
    }

    // A measure that is no number refuses the report and names its field.
    void medidaIlegivel_data() {
        // Each row spoils one measure and gives the name by which the message must call the field.
        // The name includes the number of the lesion, counted from 1 as on the form.
        QTest::addColumn<Preparo>("preparo");
        QTest::addColumn<QString>("campo");
        QTest::newRow("cisto 2") << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
            cisto(a, 2, QStringLiteral("anecogênico"), QStringLiteral("à 1 hora da mama"), "direita", "abc");
        }) << "Cisto 2, primeira medida";
        // An empty field is as unreadable as letters. It is only looked at because the field is
        // marked as visible, which the next to last line of the preparation does.
        QTest::newRow("segunda medida do cisto 1") << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
            CistoMamas &c = cisto(a, 1, QStringLiteral("hipoecogênico"), QStringLiteral("à 1 hora da mama"),
                                  "direita", "4");
            c.nudMamasCistoMedida2 = QString();
            c.nudMamasCistoMedida2Visivel = true;
        }) << "Cisto 1, segunda medida";
        // Single group field, so the message has no lesion number but names the measure of the
        // largest cyst.
        QTest::newRow("vários cistos") << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
            a.chbMamasMultiplosCistos = true;
            a.nudMamasCistosMedida = QStringLiteral("x");
        }) << "Múltiplos cistos simples, medida do maior";
        // A lone minus sign is the start of a number but not yet one, and it has to be refused.
        QTest::newRow("agrupamento") << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
            a.chbMamasAglomeradoCistos = true;
            a.nudMamasAglomeradoCistos1 = QStringLiteral("-");
        }) << "Microcistos agrupados, primeira medida";
        // A comma is the decimal mark of the report, but two of them make no number. Only the
        // third measure is spoiled, so the message must not stop at the nodule and has to name the
        // field.
        QTest::newRow("terceira medida do nódulo 5") << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
            nodulo(a, 5, QStringLiteral("à 1 hora da mama"), "direita", "10", "10", "1,2,3");
        }) << "Nódulo 5, terceira medida";
        // The nodule is the second in the list but number 3 on the form, and the message must use
        // the form's number. The distance is read only because its option is on.
        QTest::newRow("distância da pele do nódulo 3 na lista")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   nodulo(a, 1, QStringLiteral("à 1 hora da mama"), "direita");
                   NoduloMamas &n = nodulo(a, 3, QStringLiteral("à 1 hora da mama"), "esquerda");
                   n.chbDescreverDistMamiloEPeleNod = true;
                   n.nudDistpeleNod = QStringLiteral("?");
               })
            << "Nódulo 3, distância da pele";
        // The right side keeps its default, so the message has to point to the left field.
        QTest::newRow("múltiplos nódulos à esquerda") << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
            a.chbMamasDescreverMultiplosNodulos = true;
            a.nudMamasMultiplosNods2 = QString();
        }) << "Múltiplos nódulos, maior à esquerda";
    }
    void medidaIlegivel() {
        QFETCH(Preparo, preparo);
        QFETCH(QString, campo);
        AchadosMamas a;
        preparo(a, frases);
        const DesfechoDoLaudoMamas desfecho = gera(a);
        // A refusal is an outcome of its own, apart from the stop after a No, because it carries a
        // message for the user.
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamas::Tipo::Recusado);
        // The name is searched with its quotes, so a longer field name that merely contains it
        // would not be accepted.
        QVERIFY2(desfecho.mensagem.contains(QStringLiteral("\"") + campo + QStringLiteral("\"")),
                 qPrintable(desfecho.mensagem));
        // Sections written before the unreadable one must not be handed over as a partial report.
        QVERIFY(desfecho.rtf.isEmpty());
    }

    // The accumulator's own texts before the spacing adjustments, as the
    // sections write them.
    void textosAntesDosAjustes() {
        // Calls single sections instead of the generator, so the blanks they really write can be
        // seen. The adjustments would hide them.
        AchadosMamas a;
        a.rbMamasEctasiasDuctaisAusentes = false;
        a.rbMamasEctasiasDuctaisAnecoicasBILAT = true;
        a.rbGinecomastiaNaoCitar = false;
        a.rbGinecomastiaEsquerda = true;
        a.rbNaoComparar3 = false;
        a.rbInalterado3 = true;
        LaudoMamasEmCurso laudo(a, frases);
        Limpa_a_Array_RTF_String();
        Descreve_Ectasias_Ductais(laudo);
        // The section asks its question through the callback and returns whether the run may go
        // on. With a No it would return false and this check would fail.
        QVERIFY(Descreve_Ginecomastia(laudo, [] { return true; }));
        // Both sections write into one slot, one paragraph after the other. The double blank
        // before "bilaterais" and before "esquerda" is the raw form; secoes shows both with one.
        QCOMPARE(laudo.Paragrafo(ParagrafoMamas::espacos_retroareolares),
                 QStringLiteral(R"(\par Presença de algumas ectasias ductais retroareolares  bilaterais com )"
                                R"(contornos regulares e conteúdo anecogênico.)"
                                R"(\par Nota-se acúmulo anômalo de tecido fibroglandular em topografia )"
                                R"(retroareolar  esquerda.)"));
        // Empties the slot that still holds the two body paragraphs, as the conclusion is written
        // to the same place.
        Limpa_a_Array_RTF_String();
        Conclui_Ectasias_Ductais(laudo);
        QCOMPARE(laudo.Paragrafo(ParagrafoMamas::espacos_retroareolares),
                 QStringLiteral(R"(\par Ectasias ductais  bilaterais.)"));
        // Only the ectasias have been concluded, and they leave exactly one tag.
        QCOMPARE(laudo.Tags_do_Laudo, QStringLiteral(" #ectasia_ductal"));
    }

    void titulo_data() {
        // Four settings, each a text that has to be exactly "true" to take effect, and the title
        // with its control words before any adjustment.
        QTest::addColumn<QString>("maiusculas");
        QTest::addColumn<QString>("sublinhado");
        QTest::addColumn<QString>("negrito");
        QTest::addColumn<QString>("italico");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("padrão") << "true"
                                << "false"
                                << "true"
                                << "false"
                                << R"(\cf1 \b ULTRASSONOGRAFIA DE MAMAS\b0\cf0)";
        // Without marks nothing stands between the blank after \cf1 and the one before the title,
        // so two blanks remain. The finished report keeps one.
        QTest::newRow("nenhuma marca") << "false"
                                       << "false"
                                       << "false"
                                       << "false"
                                       << R"(\cf1  Ultrassonografia de Mamas\cf0)";
        QTest::newRow("só maiúsculas") << "true"
                                       << "false"
                                       << "false"
                                       << "false"
                                       << R"(\cf1  ULTRASSONOGRAFIA DE MAMAS\cf0)";
        // The marks are nested: italic, bold and underline are opened in that order and closed in
        // reverse, so each one ends inside the one around it.
        QTest::newRow("todas") << "true"
                               << "true"
                               << "true"
                               << "true"
                               << R"(\cf1 \i \b \ul ULTRASSONOGRAFIA DE MAMAS\ulnone\b0\i0\cf0)";
        QTest::newRow("itálico") << "false"
                                 << "false"
                                 << "false"
                                 << "true"
                                 << R"(\cf1 \i Ultrassonografia de Mamas\i0\cf0)";
        // None of these spellings is the exact "true", so neither capitals nor any mark is
        // applied, and the title looks like the one with everything off.
        QTest::newRow("\"True\" não liga") << "True"
                                           << "TRUE"
                                           << "True"
                                           << "True"
                                           << R"(\cf1  Ultrassonografia de Mamas\cf0)";
    }
    void titulo() {
        QFETCH(QString, maiusculas);
        QFETCH(QString, sublinhado);
        QFETCH(QString, negrito);
        QFETCH(QString, italico);
        QFETCH(QString, esperado);
        // Assigned after init has read the defaults, and read again by init before the next row.
        TituloMaiusculas = maiusculas;
        TituloSublinhado = sublinhado;
        TituloNegrito = negrito;
        TituloItalico = italico;
        QCOMPARE(Titulo_do_Laudo_US_Mamas(), esperado);
        // In the report handed off the spacing adjustment leaves one blank
        // of the two after "\cf1".
        const DesfechoDoLaudoMamas desfecho = gera(AchadosMamas{});
        // The title has to stand right after the RTF prologue, centred and followed by the marks
        // that start the body. Replacing two blanks by one in the expected text does what the
        // adjustment does to the report.
        QVERIFY(desfecho.rtf.startsWith(CasosDeLaudo::Prologo() + QStringLiteral(R"(\pard\f1\fs24 \qc)") +
                                        QString(esperado).replace(QStringLiteral("  "), QStringLiteral(" ")) +
                                        QStringLiteral(R"( \par\pard\pard\sl276)")));
    }

    void semTitulo() {
        // The second setting gives a title that must not appear, so the switch is shown to win
        // over the text.
        IncluirTituloUSMamas = QStringLiteral("false");
        TituloUSMamas = QStringLiteral("Outro título");
        const DesfechoDoLaudoMamas desfecho = gera(AchadosMamas{});
        // Without a title the body starts right after the prologue, with its own font and size.
        // The title uses font 1, which is why no \f1 with a size may be found afterwards.
        QVERIFY(desfecho.rtf.startsWith(CasosDeLaudo::Prologo() +
                                        QStringLiteral(R"(\pard\sl276\f0\fs24 \qj\cf2\par Mamas)")));
        QVERIFY(!desfecho.rtf.contains(QStringLiteral("\\f1\\fs")));
    }

    // The upper-case conclusion: its sentences upper-cased between the
    // heading and the end marks, the remarks after it not. Its control words
    // are upper-cased too, which our reader takes as they are meant; pandoc
    // reads the RTF the editor makes of it.
    void conclusaoEmMaiusculas() {
        // Three settings in one assignment. Capitals and bold change the conclusion, and the tags
        // are included to show that the hidden run stays in small letters.
        TextoDaConclusaoEmMaiusculas = TextoDaConclusaoEmNegrito = Inserir_Tags_no_Laudo =
            QStringLiteral("true");
        AchadosMamas a;
        a.chbMamasMastectomia = true;
        a.cbUSMamasBIRADS = QStringLiteral("3");
        // This remark stands after the end of the bold part, so it has to keep its small letters,
        // while the BI-RADS line before it is put in capitals.
        a.chbMamasRessaltarLimitacoesDoMetodo = true;
        const DesfechoDoLaudoMamas desfecho = gera(a);
        // Compared as a whole, since the border between the two parts is the point: \B0 closes the
        // capitals, and the remark, the closing colour mark and the tag follow unchanged.
        QCOMPARE(
            divide(desfecho.rtf).conclusao,
            QStringLiteral(R"(\b \PAR CONTROLE PÓS MASTECTOMIA.\PAR RESTANTE DO EXAME SEM ANORMALIDADES )"
                           R"(DETECTÁVEIS PELO MÉTODO.\PAR CLASSIFICAÇÃO ACR BI-RADS ®: 3 \B0 )"
                           R"(\par Quando utilizada isoladamente, a ultrassonografia de mamas tem )"
                           R"(sensibilidade reduzida para alguns achados, como microcalcificações. \cf0)"
                           R"(\v #mastectomia\v0 \cf0\par\par })"));
        // The last argument makes pandoc read what our writer produces, because the control words
        // in capitals are not standard RTF and only our reader takes them as they are meant.
        confereLeituras(desfecho.rtf, QStringLiteral("#mastectomia"), true);
    }

    void laudoConjugado_data() {
        // The expected bodies are kept in files, one for each way of parting the paragraphs, and
        // the rows are named after the mark that is used.
        QTest::addColumn<QString>("saltarLinhas");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("\\par ") << "false"
                                << CasosDeLaudo::Laudo(QStringLiteral("mamas/corpo-armazenado.rtf"));
        QTest::newRow("\\par\\par ") << "true"
                                     << CasosDeLaudo::Laudo(
                                            QStringLiteral("mamas/corpo-armazenado-saltando-linhas.rtf"));
    }
    void laudoConjugado() {
        QFETCH(QString, saltarLinhas);
        QFETCH(QString, esperado);
        // Set directly, with the two texts the switch stands for. It has to happen before the
        // report is generated, since every section starts its paragraph with it.
        SLMamas =
            saltarLinhas == QLatin1String("true") ? QStringLiteral("\\par\\par ") : QStringLiteral("\\par ");
        Conjugar_Mamografia_Ativo = QStringLiteral("true");
        // Neither the tags, the signature nor any conclusion item is written.
        Inserir_Tags_no_Laudo = AssinaturaIncluir = QStringLiteral("true");
        // A doctor is on file and the signature is switched on, so if the stored body carries no
        // signature it is because of the combined mode and not for lack of a name.
        gravaArquivo(pasta->arquivo(QStringLiteral("MEDICOS.DAT")), "Dr. Fulano\r\n");

        const DesfechoDoLaudoMamas desfecho = gera(AchadosMamas{});
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamas::Tipo::Armazenado);
        // The stored text and the one returned are the same body. The mammography report later
        // takes it from the global variable.
        QCOMPARE(Laudo_US_Mamas_Armazenado, esperado);
        QCOMPARE(desfecho.rtf, esperado);
        // Zero is the index of the tab that the form should go to next.
        QCOMPARE(desfecho.aba, 0);
        // Compared whole, line ends included, because the user reads here why no report appeared
        // and what to do now.
        QCOMPARE(
            desfecho.mensagem,
            QStringLiteral("A opção \"Conjugar mamografia com ultrassonografia de mamas\" está assinalada na "
                           "aba \"Mamografia\".\r\n\r\nO laudo da ultrassonografia foi armazenado. \r\n\r\n"
                           "Por favor prossiga agora com o laudo da MAMOGRAFIA."));

        // Only the exact "true" switches it on; the stored body stays until
        // a combined run replaces it.
        Conjugar_Mamografia_Ativo = QStringLiteral("True");
        // With "True" the run delivers a normal report. It must also leave the stored body alone,
        // as the next comparison checks.
        QCOMPARE(gera(AchadosMamas{}).tipo, DesfechoDoLaudoMamas::Tipo::Entregar);
        QCOMPARE(Laudo_US_Mamas_Armazenado, esperado);
    }

    // A combined body with findings: no title, no conclusion, no tags.
    void laudoConjugadoComAchados() {
        Conjugar_Mamografia_Ativo = QStringLiteral("true");
        Inserir_Tags_no_Laudo = QStringLiteral("true");
        AchadosMamas a;
        // The mastectomy changes the body and would add an item and a tag to the conclusion, and
        // the class would add a line. Only the change in the body may be seen in the stored text.
        a.chbMamasMastectomia = true;
        a.cbUSMamasBIRADS = QStringLiteral("4");
        const DesfechoDoLaudoMamas desfecho = gera(a);
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamas::Tipo::Armazenado);
        QVERIFY(desfecho.rtf.contains(QStringLiteral("Mama direita ausente (status pós cirúrgico).")));
        // The item is searched as "mastectomia." with its period, since the body describes the
        // missing breast without that word. The last entry is the title in capitals.
        for (const char *ausente :
             {"CONCLUSÃO", "mastectomia.", "BI-RADS", "#mastectomia", "\\v ", "ULTRASSONOGRAFIA"})
            QVERIFY2(!desfecho.rtf.contains(QString::fromUtf8(ausente)), ausente);
        // The stored body ends with the axillae and the closing brace: no conclusion heading and
        // none of the paragraph marks that part it from the body.
        QVERIFY(
            desfecho.rtf.endsWith(QStringLiteral(R"(\par Ausência de linfonodomegalias axilares.\cf0})")));
    }

    // "Não" to the male patient: the run ends there, nothing is stored.
    void mamaMasculinaRecusada() {
        // A marker value, so that an overwritten or an emptied store would both be noticed at the
        // end.
        Laudo_US_Mamas_Armazenado = QStringLiteral("anterior");
        AchadosMamas a;
        a.rbGinecomastiaNaoCitar = false;
        a.rbGinecomastiaBilateral = true;
        const DesfechoDoLaudoMamas desfecho = gera(a, false);
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamas::Tipo::Interrompido);
        // Asked once, and the No is final: the run does not ask again further on.
        QCOMPARE(perguntas, 1);
        // Neither text nor message: the user has just given the answer and needs no notice about
        // it.
        QVERIFY(desfecho.rtf.isEmpty());
        QVERIFY(desfecho.mensagem.isEmpty());
        // The global accumulator is checked as well, to show that the run stopped before the
        // conclusion was begun and did not merely hide a finished report.
        QVERIFY(!rtf_string.contains(QStringLiteral("CONCLUSÃO")));

        // The same No in combined mode. The stop has to come before the body is stored, so the
        // text from the earlier exam is still there.
        Conjugar_Mamografia_Ativo = QStringLiteral("true");
        QCOMPARE(gera(a, false).tipo, DesfechoDoLaudoMamas::Tipo::Interrompido);
        QCOMPARE(Laudo_US_Mamas_Armazenado, QStringLiteral("anterior"));

        // Without gynecomastia nobody is asked.
        perguntas = 0;
        Conjugar_Mamografia_Ativo = QStringLiteral("false");
        a.rbGinecomastiaNaoCitar = true;
        a.rbGinecomastiaBilateral = false;
        // The callback would answer No again, but it is never called, so the report is delivered.
        QCOMPARE(gera(a, false).tipo, DesfechoDoLaudoMamas::Tipo::Entregar);
        QCOMPARE(perguntas, 0);
    }

    // The nodule item of the conclusion; the settings keep their period.
    void conclusaoDosNodulos_data() {
        // The count and the side are given directly, without findings behind them, so that only
        // the building of the item is tested.
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QString>("lado");
        QTest::addColumn<QString>("esperado");
        // The side starts with a blank and ends with the period, so it is simply attached to the
        // text of the setting once that has lost its own period.
        QTest::newRow("um, à direita") << 1 << " na mama direita."
                                       << R"(\par Nódulo sólido na mama direita.)";
        QTest::newRow("dois, bilaterais") << 2 << " bilaterais."
                                          << R"(\par Nódulos sólidos bilaterais.)";
        // Ten is the count that stands for multiple nodules. Their side has no blank in front, as
        // the group description leaves it, and the item must still have exactly one blank before
        // "bilaterais".
        QTest::newRow("múltiplos") << 10 << "bilaterais."
                                   << R"(\par Nódulos sólidos bilaterais.)";
        // A side left over without any nodule must not produce an item.
        QTest::newRow("nenhum") << 0 << " na mama direita."
                                << "";
    }
    void conclusaoDosNodulos() {
        QFETCH(int, quantidade);
        QFETCH(QString, lado);
        QFETCH(QString, esperado);
        // The settings end with a period, which has to disappear in the middle of the item:
        // "Nódulo sólido." and " na mama direita." give "Nódulo sólido na mama direita."
        ConclusaoPreferidaNoduloSolido = QStringLiteral("Nódulo sólido.");
        ConclusaoPreferidaMultiplosNodulos = QStringLiteral("Nódulos sólidos.");
        const AchadosMamas a;
        // Done twice on purpose. If the first pass cut the period from the setting itself, the
        // second pass or the two checks after the loop would show it.
        for (int vez = 0; vez < 2; ++vez) {
            ExameMamasNormal = true;
            LaudoMamasEmCurso laudo(a, frases);
            // Overwrites what the constructor worked out from the empty findings. The conclusion
            // takes count and side from these members and not from the findings.
            laudo.Quantidade_de_Nodulos = quantidade;
            laudo.Lado_dos_Nodulos = lado;
            Limpa_a_Array_RTF_String();
            Conclui_Nodulos(laudo);
            QCOMPARE(laudo.Paragrafo(ParagrafoMamas::nodulos), esperado);
            QCOMPARE(laudo.Tags_do_Laudo, quantidade ? QStringLiteral(" #nodulo_mamario") : QString());
            // The flag stays true only when there was nothing to conclude. It is set to true again
            // at the start of each pass, so both passes are tested.
            QCOMPARE(ExameMamasNormal, quantidade == 0);
        }
        QCOMPARE(ConclusaoPreferidaNoduloSolido, QStringLiteral("Nódulo sólido."));
        QCOMPARE(ConclusaoPreferidaMultiplosNodulos, QStringLiteral("Nódulos sólidos."));
    }

    // The counts and topography words a run starts from.
    void valoresDoLaudo_data() {
        // The last two columns are the topography word for cysts and the one for nodules. They
        // differ because only the nodules can be called images, which are feminine.
        QTest::addColumn<QString>("expressao");
        QTest::addColumn<QString>("imagemNodular");
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<QString>("palavraDosNodulos");
        QTest::newRow("localizado") << "localizado"
                                    << "false"
                                    << "localizado"
                                    << "localizado";
        // With nodular images the word for the nodules becomes "localizada", while cysts keep the
        // masculine.
        QTest::newRow("localizada") << "localizado"
                                    << "true"
                                    << "localizado"
                                    << "localizada";
        QTest::newRow("situada") << "situado"
                                 << "true"
                                 << "situado"
                                 << "situada";
        // This word is the same in both genders, so the setting for images has no effect on it.
        QTest::newRow("visível") << "visível"
                                 << "true"
                                 << "visível"
                                 << "visível";
        // A text that is not one of the known words, here because of its capital, gives two empty
        // words and no guess.
        QTest::newRow("outro texto") << "Localizado"
                                     << "true"
                                     << ""
                                     << "";
    }
    void valoresDoLaudo() {
        QFETCH(QString, expressao);
        QFETCH(QString, imagemNodular);
        QFETCH(QString, palavra);
        QFETCH(QString, palavraDosNodulos);
        Expressao_para_referir_topografia = expressao;
        MamaReferirImagemNodular = imagemNodular;
        AchadosMamas a;
        // Cysts 1, 2 and 4 are checked, with anechoic, hypoechoic and typed content. That gives
        // three in all, one of them anechoic and one thick.
        a.Cistos[0].chbMamasCisto = a.Cistos[1].chbMamasCisto = a.Cistos[3].chbMamasCisto = true;
        a.Cistos[1].cbCistoMamasEcogenicidade = QStringLiteral("hipoecogênico");
        // A typed content belongs to neither kind. The cyst counts in the total only, so the two
        // partial counts need not add up to it.
        a.Cistos[3].cbCistoMamasEcogenicidade = QStringLiteral("digitado");
        a.Cistos[2].cbCistoMamasEcogenicidade = QStringLiteral("hipoecogênico"); // not checked
        // Nodules 2 and 6, the last of the array included, give a count of two.
        a.Nodulos[1].chbMamasDescreverNodulo = a.Nodulos[5].chbMamasDescreverNodulo = true;
        LaudoMamasEmCurso laudo(a, frases);
        QCOMPARE(laudo.Quantidade_de_Cistos, 3);
        QCOMPARE(laudo.Quantidade_de_Cistos_Anecogenicos, 1);
        QCOMPARE(laudo.Quantidade_de_Cistos_Espessos, 1);
        QCOMPARE(laudo.Quantidade_de_Nodulos, 2);
        QCOMPARE(laudo.Palavra_de_Topografia, palavra);
        QCOMPARE(laudo.Palavra_de_Topografia_dos_Nodulos, palavraDosNodulos);
        a.chbMamasDescreverMultiplosNodulos = true;
        // A new object is built because the counts are taken at construction. The group option
        // gives 10 whatever the number of nodules described, here two.
        QCOMPARE(LaudoMamasEmCurso(a, frases).Quantidade_de_Nodulos, 10);
    }

    void lateralidade_data() {
        // Each row is a sequence of sides in the order in which the lesions are met, and the text
        // left after the last one.
        QTest::addColumn<QStringList>("lados");
        QTest::addColumn<QString>("esperado");
        // Without a lesion the text stays empty, with neither blank nor period.
        QTest::newRow("nenhum") << QStringList{} << "";
        QTest::newRow("direita") << QStringList{"direita"} << " na mama direita.";
        // The same side again changes nothing; the side must not be added twice.
        QTest::newRow("esquerda, esquerda") << QStringList{"esquerda", "esquerda"} << " na mama esquerda.";
        // The first side gives a breast, a different one turns it into "bilaterais".
        QTest::newRow("direita, esquerda") << QStringList{"direita", "esquerda"} << " bilaterais.";
        // Once bilateral, it stays so, even when the next side is one already seen.
        QTest::newRow("esquerda, direita, direita")
            << QStringList{"esquerda", "direita", "direita"} << " bilaterais.";
        // A typed side is neither of the two and is passed over, leaving the text that was there
        // before.
        QTest::newRow("lado digitado") << QStringList{"direita", "meio"} << " na mama direita.";
    }
    void lateralidade() {
        QFETCH(QStringList, lados);
        QFETCH(QString, esperado);
        // Starts empty and is carried from one call to the next; the function updates it in place
        // and keeps no state of its own.
        QString lateralidade;
        for (const QString &lado : lados)
            Atualiza_Lateralidade(lateralidade, lado);
        QCOMPARE(lateralidade, esperado);
    }

    void reinicio_data() {
        // The setting has three known words, one of which asks the user. Anything else, the
        // capital in "Auto" included, is treated like "manual".
        QTest::addColumn<QString>("configuracao");
        QTest::addColumn<ReinicioDoFormulario>("esperado");
        QTest::newRow("auto") << "auto" << ReinicioDoFormulario::Sim;
        QTest::newRow("semiauto") << "semiauto" << ReinicioDoFormulario::Perguntar;
        QTest::newRow("manual") << "manual" << ReinicioDoFormulario::Nao;
        QTest::newRow("Auto") << "Auto" << ReinicioDoFormulario::Nao;
    }
    void reinicio() {
        QFETCH(QString, configuracao);
        QFETCH(ReinicioDoFormulario, esperado);
        // Read when the report is generated and returned with it, so the form can decide what to
        // do after handing the text over.
        ConfigReiniciarFormulario = configuracao;
        QCOMPARE(gera(AchadosMamas{}).reinicio, esperado);
    }

    // The phrases come from the file at every report: a key the file lacks
    // prints its marker, an edit applies to the next report.
    void frasesDoArquivo() {
        {
            // The braces end the life of the writing object before the report is generated, so the
            // generator opens a file that nobody else has in use.
            TXMLConfig banco(Caminho_do_Banco_de_Frases());
            banco.WriteString(QStringLiteral("Frases_Mamas"),
                              QStringLiteral("Frase_Pele_e_Subcutaneo_Normais"),
                              QStringLiteral("Pele {\\i normal}."));
        }
        // A phrase of the bank may contain RTF and goes into the report unchanged, braces
        // included. Typed findings, in contrast, are escaped, as the row with typed changes shows.
        QVERIFY(Gera_Laudo_US_Mamas(AchadosMamas{}, {})
                    .rtf.contains(QStringLiteral("\\par Pele {\\i normal}.\\par")));

        // Replaces the whole bank by one that has a single key, so every other phrase the report
        // asks for is missing.
        gravaArquivo(Caminho_do_Banco_de_Frases(),
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML_Configuration><Frases_Mamas "
                     "Frase__Inicial_Laudo_Mamas=\"§\"/></XML_Configuration>\n");
        const QString rtf = Gera_Laudo_US_Mamas(AchadosMamas{}, {}).rtf;
        // Missing keys print the marker in the place of their phrase. The default texts are not
        // used to fill the gap, so an incomplete bank can be seen in the report.
        QVERIFY2(rtf.contains(QStringLiteral(R"(\qj\cf2\par **NAO_DEFINIDA**\par **NAO_DEFINIDA**)")),
                 qPrintable(rtf));
        QVERIFY(!rtf.contains(QStringLiteral("Mamas de morfologia")));
        // The generator never writes the phrase bank.
        QVERIFY(!leArquivo(Caminho_do_Banco_de_Frases()).contains("Frase_Pele"));
    }
};

// Supplies the main function that creates the application and runs the private slots of the class.
// The .moc file below is included by hand because the class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_MAIN(TstGeradorDeLaudoMamas)
#include "tst_geradordelaudomamas.moc"
