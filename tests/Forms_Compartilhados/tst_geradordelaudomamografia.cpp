// The mammography report from findings to the text handed off: whole reports
// written out by hand, the sentences and conclusion items of each section
// with the grade of the findings and its closing sentence, the frame
// (title, conclusion heading, table, order, recommendations, observations),
// the runs that stop, the combined report with the breast ultrasound body,
// and the reading of the reports by our report document and by pandoc.

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Banco_de_Frases/XMLConfig.h"
#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/ConfiguracoesMamografia.h"
#include "Forms_Compartilhados/FormularioMamografia.h"
#include "Forms_Compartilhados/GeradorDeLaudoMamas.h"
#include "Forms_Compartilhados/GeradorDeLaudoMamografia.h"
#include "Forms_Compartilhados/LaudoMamografiaEmCurso.h"
#include "Forms_Compartilhados/LesoesMamografia.h"
#include "Forms_Compartilhados/PartesDoLaudo.h"
#include "Forms_Compartilhados/SecoesGeraisMamografia.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/LaudoConjugado.h"
#include "Principal/RtfEmSeteBits.h"
#include "comum/AmbienteDeTeste.h"

#include "CasosDeLaudo.h"
#include "LeituraDeLaudos.h"

#include <QtTest>

#include <functional>
#include <memory>

using Preparo = std::function<void(AchadosMamografia &, FrasesDoLaudoMamografia &)>;
// QTest::addColumn and QFETCH carry values through Qt's meta-type system, so a type of our own has
// to be declared here before a data table can have a column of it. Preparo serves secoes and
// medidaIlegivel, the restart enum serves reinicio.
Q_DECLARE_METATYPE(Preparo)
Q_DECLARE_METATYPE(ReinicioDoFormulario)

namespace {

// The heading exactly as the default settings produce it: capitals, colon and bold. divide cuts
// the report at this text, so a test that changes the heading's settings cannot use divide.
// cabecalhoDaConclusao therefore calls the heading function directly.
const QString Cabecalho = QStringLiteral(R"(\b \cf3 CONCLUSÃO:\cf0\cf2 \b0)");

// The closing sentences of the conclusion (default settings).
const QString Normal = QStringLiteral("Estudo radiográfico das mamas dentro dos limites da normalidade.");
// None of the four closing sentences is contained in another, and none occurs in the technique or
// description sentences used below. secoes relies on this when it searches the conclusion for each
// one separately; keep it so when a wording changes.
const QString AltaDensidade =
    QStringLiteral("Ausência de alterações radiográficas significativas, mas a alta densidade glandular pode "
                   "limitar a visibilização de eventuais lesões.");
const QString Benignos = QStringLiteral("Achados radiológicos benignos.");
const QString SemSinaisSuspeitos =
    QStringLiteral("Ausência de sinais radiográficos sugestivos de malignidade.");

// What the conclusion closes with, by the grade of the findings.
QStringList fechamento(const QString &grau) {
    // The grade labels are plain strings that exist just in the test tables and here. They are
    // compared exactly, accents and blanks included, so a new label needs its own branch.
    if (grau == QLatin1String("normal"))
        return {Normal};
    if (grau == QLatin1String("alta densidade"))
        return {AltaDensidade};
    // Two sentences, and their order counts: faltando looks for the pieces one after the other, so
    // benign findings must be announced before the absence of suspicious signs.
    if (grau == QLatin1String("benigno"))
        return {Benignos, SemSinaisSuspeitos};
    if (grau == QLatin1String("insuspeito"))
        return {SemSinaisSuspeitos};
    // Reached by the label "suspeito": a suspicious finding gets no closing sentence at all. The
    // empty list then makes secoes require that none of the four sentences stands in the
    // conclusion.
    return {};
}

// Binds the shared splitting helper to the default heading. The result has the text before the
// heading in corpo and the text after it in conclusao, which lets a test state on which side of
// the heading a sentence must stand.
Partes divide(const QString &rtf) {
    return divideNoCabecalho(rtf, Cabecalho);
}

} // namespace

// The settings are global strings, so the tests share them and depend on init to put them back. Qt
// Test calls a _data function once, before init runs for its rows. A setting changed directly in a
// _data function would thus be lost; the cases change it inside their Preparo, which runs after
// init.
class TstGeradorDeLaudoMamografia : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    // Read again from the phrase bank by init before every test and every data row. A Preparo
    // receives it by reference and may edit it freely, since the edit lives no longer than that
    // row.
    FrasesDoLaudoMamografia frases;
    // Second reader, used as an independent opinion on the RTF. Each use is guarded by existe(),
    // so on a machine without pandoc the tests still run with our own reader alone.
    LeituraDeLaudos::Pandoc pandoc;

    // Passes the phrases held in memory, so a phrase edited by a test reaches the report without
    // touching the bank file. Tests that need the phrases read from the file call the one-argument
    // Gera_Laudo_Mamografia instead.
    DesfechoDoLaudoMamografia gera(const AchadosMamografia &achados) {
        return Gera_Laudo_Mamografia(achados, frases);
    }

    // Our document reads `paragrafos`; pandoc reads the same.
    void confereLeituras(const QString &rtf, const QStringList &paragrafos) {
        // Both readers get the same seven-bit bytes, so a difference between them comes from the
        // reading and not from the conversion. The checks here return from this helper alone when
        // they fail: Qt Test records the failure, but the calling test goes on with its next line.
        Plataforma::Documento documento;
        const QByteArray bytes = RTF_em_7_Bits(rtf);
        const Plataforma::ResultadoDaLeitura lido = Plataforma::leRtf(documento, bytes);
        QVERIFY2(lido.ok, qPrintable(lido.erro));
        // Each reader is compared with the list written by hand, not with the other reader, so an
        // error common to both would still show. In the lists, <b> marks bold text and a leading |
        // marks a paragraph inside a table cell.
        QCOMPARE(LeituraDeLaudos::leituraDoDocumento(documento).paragrafos, paragrafos);
        if (pandoc.existe())
            QCOMPARE(pandoc.paragrafos(bytes), paragrafos);
    }

private slots:
    // Runs once, before the first init. The edition identifier is never changed afterwards, and
    // the notice handler is replaced by one that ignores its text, so a notice cannot hold up an
    // unattended run.
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        Define_Aviso_de_Assinatura_sem_Medico([](const QString &) {});
    }

    // The order matters. The temporary folder comes first, because the settings and the phrase
    // bank are read after it exists. The bank is reset before its phrases are read into frases;
    // otherwise frases would hold what was there before the reset.
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Arquivo_INI();
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        Le_Configuracoes_do_Exame(Exame_Mamografia());
        Resetar_Banco_de_Frases_ZA();
        frases = Le_Frases_do_Laudo_Mamografia();
        // The accumulator, the stored ultrasound body and the combined switch are globals outside
        // the settings just read. Left alone, the stored body of laudoConjugado would reach
        // laudoConjugadoSemUltrassonografia or any later test that turns the switch on.
        rtf_string.clear();
        Laudo_US_Mamas_Armazenado.clear();
        Conjugar_Mamografia_Ativo = QStringLiteral("false");
    }

    // Qt Test calls this after a failed row too. A test that stops halfway with the combined
    // switch on therefore does not leave it on, and the temporary folder is released before init
    // creates the next one.
    void cleanup() {
        Conjugar_Mamografia_Ativo = QStringLiteral("false");
        pasta.reset();
    }

    // The whole reports of tests/data/laudos/mamografia/, each from its
    // findings and settings with the default phrase bank, the phrases read
    // from the file as a click does.
    void laudosInteiros_data() { CasosDeLaudo::Linhas_dos_Casos(QStringLiteral("mamografia")); }
    void laudosInteiros() {
        // This local string, the folder of the case, hides the member of the same name. The
        // temporary settings folder is therefore reached as this->pasta in the call to Prepara.
        QFETCH(QString, pasta);
        const AchadosMamografia achados =
            CasosDeLaudo::Prepara(pasta, this->pasta->caminho(), Exame_Mamografia(), Formulario_Mamografia());

        // Not done through gera: that would pass the phrases init read before Prepara ran, while
        // this overload takes them from the bank as it stands now.
        const DesfechoDoLaudoMamografia desfecho = Gera_Laudo_Mamografia(achados);
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamografia::Tipo::Entregar);
        CasosDeLaudo::Confere_Laudo(pasta, desfecho.rtf);
        // A whole report leaves the form as it is. In the reinicio test this value belongs to the
        // setting "manual".
        QCOMPARE(desfecho.reinicio, ReinicioDoFormulario::Nao);
        // The report uses the conclusion texts without their period; the
        // settings keep what the user saved.
        const QHash<QString, std::function<QString()>> variaveis = {
            {QStringLiteral("Cabecalho_da_Conclusao"),
             [] {
                 // The variables are wrapped in functions so that they are read when Variaveis
                 // runs, after the report was produced. A value copied into the table would miss
                 // nothing today, but a function also lets one table serve variables that a report
                 // changes, such as this heading.
                 return Cabecalho_da_Conclusao;
             }},
            {QStringLiteral("ConclusaoPreferidaNodulo"),
             [] {
                 return ConclusaoPreferidaNodulo;
             }},
        };
        // Variaveis yields pairs of the expected text from the case folder and the text found
        // through the functions above. The heading is expected as the report stored it, the nodule
        // text as the user saved it.
        for (const auto &[esperada, encontrada] : CasosDeLaudo::Variaveis(pasta, variaveis))
            QCOMPARE(encontrada, esperada);
        // The file name is appended without a separator, so the folder in the data row has to end
        // with one.
        confereLeituras(desfecho.rtf, CasosDeLaudo::Linhas(pasta + QStringLiteral("paragrafos.txt")));
    }

    // Each case: the findings (and settings or phrases) changed from the
    // untouched form; pieces that stand in this order before the conclusion
    // heading and after it; texts that stand nowhere; the grade of the
    // findings, which the closing sentences of the conclusion show. The
    // pieces are the report as handed off, after the adjustments.
    void secoes_data() {
        // Each row must stream its five values in this order and with exactly these types. That is
        // why the lambdas are wrapped in Preparo(...): the bare lambda has a type of its own, and
        // Qt Test would refuse it for the column.
        QTest::addColumn<Preparo>("preparo");
        QTest::addColumn<QStringList>("corpo");
        QTest::addColumn<QStringList>("conclusao");
        QTest::addColumn<QStringList>("ausentes");
        // Even a row with empty lists for corpo, conclusao and ausentes checks something: the
        // grade column fixes which closing sentences must stand in the conclusion and which must
        // not.
        QTest::addColumn<QString>("grau");

        using A = AchadosMamografia;
        using F = FrasesDoLaudoMamografia;
        // Often joined directly to the end of the reason text. Since faltando looks for one
        // contiguous piece, the joined string proves that nothing, not even a blank paragraph,
        // stands between the two sections.
        const QString tecnica = QStringLiteral(R"(\par \b Técnica:\b0)");
        // Ends with a full stop where the two variants below go on with a comma. So this text can
        // be required absent in a row that expects a longer sentence, although both begin with the
        // same words.
        const QString basicas = QStringLiteral(
            "Estudo radiográfico das mamas realizado com incidências craniocaudal e mediolateral oblíqua.");
        const QString complementares = QStringLiteral(
            "Estudo radiográfico das mamas realizado com incidências craniocaudal e mediolateral oblíqua, "
            "incluindo incidências complementares com");
        // The singular, for a complementary view of one breast. The plural above is expected for
        // views of both breasts and for the Eklund manoeuvre alone. Neither ends with a blank; the
        // rows supply it with the text that follows.
        const QString complementar = QStringLiteral(
            "Estudo radiográfico das mamas realizado com incidências craniocaudal e mediolateral oblíqua, "
            "incluindo incidência complementar com");
        // Expected beside regular and benign calcifications as well, and dropped when irregular or
        // pleomorphic ones are described.
        const QString semMicrocalcificacoes =
            QStringLiteral("Ausência de microcalcificações agrupadas de padrão suspeito.");
        // Includes its \par because it must be a paragraph of its own. A described nodule removes
        // it, and so does an intramammary lymph node.
        const QString semNodulos = QStringLiteral(R"(\par Ausência de nódulos detectáveis.)");
        const QString fibroglandular =
            QStringLiteral("Parênquima mamário com predomínio do componente fibroglandular.");

        // Exam reason.
        QTest::newRow("motivo: só pré-operatório, com subtítulo") << Preparo([](A &a, F &) {
            // The untouched form has the routine reason ticked, so it is cleared here to leave the
            // preoperative one alone. The expected text starts at \cf2, the colour change that
            // opens the body, which shows that the subtitle is the first thing in it.
            a.chbMamografiaRotina = false;
            a.chbMamografiaPreOperatorio = true;
        }) << QStringList{R"(\cf2\par \b Motivo do Exame:\b0\par Pré-operatório.)" + tecnica}
                                                                  << QStringList{} << QStringList{"Rotina."}
                                                                  << "normal";
        QTest::newRow("motivo: sem motivo, idade 45") << Preparo([](A &a, F &) {
            // With no reason ticked the subtitle disappears even though its setting is on, and the
            // age sentence opens the body by itself. The age is held as text, and the sentence
            // adds "anos".
            a.chbMamografiaRotina = false;
            a.cbDescreverIdadeDaPaciente = QStringLiteral("45");
        }) << QStringList{R"(\cf2\par Paciente de 45 anos.)" + tecnica}
                                                      << QStringList{} << QStringList{"Motivo do Exame"}
                                                      << "normal";
        QTest::newRow("motivo não descrito")
            << Preparo([](A &a, F &) {
                   // Clearing the section box wins over everything inside it. A reason and an age
                   // are filled in on purpose, and \cf2 must still be followed at once by the
                   // technique section.
                   a.chbMamografiaDescreverMotivoDoExame = false;
                   a.chbMamografiaPreOperatorio = true;
                   a.cbDescreverIdadeDaPaciente = QStringLiteral("45");
               })
            << QStringList{R"(\cf2)" + tecnica} << QStringList{}
            << QStringList{"Motivo do Exame", "Rotina.", "Pré-operatório", "Paciente"} << "normal";
        QTest::newRow("motivo: os dez, linhas simples com \\par\\par, sem subtítulo")
            << Preparo([](A &a, F &) {
                   // The double \par is expected once, before the technique section; between the
                   // reasons a single \par remains. The chained assignment ticks nine boxes, and
                   // the tenth, routine, is ticked in the untouched form. The sentences must come
                   // out in the order listed.
                   SLMmg = QStringLiteral("\\par\\par ");
                   MamografiaIncluirSubtituloMotivoDoExame = QStringLiteral("false");
                   a.chbMamografiaControleDeNodulo = a.chbMamografiaControleDeMicrocalcificacoes =
                       a.chbMamografiaControleDeAssimetria = a.chbControlePosBiopsia =
                           a.chbHistoriaPregressaDeTumorDeMama = a.chbControlePosRadioterapia =
                               a.chbMamografiaPreOperatorio = a.chbComplementacaoDeExameExterno =
                                   a.chbMamografiaHistFamiliarPositiva = true;
               })
            << QStringList{R"(\cf2\par Rotina.\par Controle de nódulo.\par Controle de microcalcificações.)"
                           R"(\par Controle de assimetria.\par Controle pós-biópsia.)"
                           R"(\par História pregressa de neoplasia mamária.\par Controle pós-radioterapia.)"
                           R"(\par Pré-operatório.\par Avaliação complementar de exame de outro serviço.)"
                           R"(\par História familiar positiva de neoplasia de mama.\par\par \b Técnica:)"}
            << QStringList{} << QStringList{"Motivo do Exame"} << "normal";
        // An empty phrase is not the same as the subtitle setting turned off. Here the separator
        // of the missing title is still written, hence \par twice. For an empty description
        // subtitle, tested further down, no separator remains.
        QTest::newRow("motivo: subtítulo vazio ainda traz o separador")
            << Preparo([](A &, F &f) { f.Titulo_da_Secao_Motivo_do_Exame.clear(); })
            << QStringList{R"(\cf2\par \par Rotina.)"} << QStringList{} << QStringList{} << "normal";

        // Technique.
        QTest::newRow("técnica: só básicas, sem marcas")
            << Preparo([](A &, F &) {}) << QStringList{tecnica + R"(\par )" + basicas} << QStringList{}
            << QStringList{R"(\i0\b0)"} << "normal";
        QTest::newRow("técnica não descrita")
            << Preparo([](A &a, F &) {
                   // An additional view is ticked to show that it is ignored with the section box
                   // cleared: the description follows the routine reason directly, and no word of
                   // the technique may stand anywhere in the report.
                   a.chbMamografiaDescreverTecnica = false;
                   a.chbMamasIncidenciaAdicionalD = true;
               })
            << QStringList{R"(Rotina.\par \b Descrição:)"} << QStringList{}
            << QStringList{"Técnica", "incluindo", "craniocaudal"} << "normal";
        QTest::newRow("técnica: D e E diferentes")
            << Preparo([](A &a, F &) {
                   // Both sides start with the same type, "perfil absoluto", so changing the left
                   // one is enough to make them differ. Differing sides are named one by one,
                   // right first. The basic sentence is cleared, and its version with the full
                   // stop must be absent.
                   a.chbMamasIncidenciasBasicas = false;
                   a.chbMamasIncidenciaAdicionalD = a.chbMamasIncidenciaAdicionalE = true;
                   a.cbMamasIncidenciaAdicionalETipo = QStringLiteral("magnificação");
               })
            << QStringList{tecnica + R"(\par )" + complementares +
                           R"( perfil absoluto à direita e magnificação à esquerda. \i0\b0 \par \b Descrição)"}
            << QStringList{} << QStringList{basicas} << "normal";
        QTest::newRow("técnica: D e E iguais com Eklund")
            << Preparo([](A &a, F &) {
                   // Equal types on both sides are joined into one mention with "bilateralmente".
                   // The Eklund manoeuvre is then added after "além de incidências com", since
                   // another complementary view precedes it.
                   a.chbMamasIncidenciasBasicas = false;
                   a.chbMamasIncidenciaAdicionalD = a.chbMamasIncidenciaAdicionalE =
                       a.chbMamasManobraDeEklund = true;
               })
            << QStringList{tecnica +
                           R"(\par Estudo radiográfico das mamas realizado com incidências )"
                           R"(craniocaudal e mediolateral oblíqua, incluindo incidências )"
                           R"(complementares com perfil absoluto bilateralmente, além de incidências )"
                           R"(com deslocamento posterior dos implantes (manobra de Eklund). \i0\b0 )"}
            << QStringList{} << QStringList{} << "normal";
        QTest::newRow("técnica: E com Eklund, sem subtítulo")
            << Preparo([](A &a, F &) {
                   // The basic views stay ticked here, so two paragraphs are expected: the basic
                   // sentence, then the complementary one that repeats it with the addition. One
                   // side alone takes the singular form. With the subtitle setting off, the
                   // technique starts right after the reason.
                   MamografiaIncluirSubtituloTecnicaDoExame = QStringLiteral("false");
                   a.chbMamasIncidenciaAdicionalE = a.chbMamasManobraDeEklund = true;
                   a.cbMamasIncidenciaAdicionalETipo = QStringLiteral("compressão localizada");
               })
            << QStringList{R"(Rotina.\par )" + basicas + R"(\par )" + complementar +
                           R"( compressão localizada à esquerda, além de incidências com deslocamento )"
                           R"(posterior dos implantes (manobra de Eklund). \i0\b0 )"}
            << QStringList{} << QStringList{"Técnica:"} << "normal";
        // Without any other complementary view the manoeuvre follows "com" directly, with no "além
        // de". The plural form is used although neither side has an additional view.
        QTest::newRow("técnica: só Eklund")
            << Preparo([](A &a, F &) { a.chbMamasManobraDeEklund = true; })
            << QStringList{basicas + R"(\par )" + complementares +
                           R"( deslocamento posterior dos implantes (manobra de Eklund). \i0\b0 )"}
            << QStringList{} << QStringList{} << "normal";

        // Description subtitle.
        QTest::newRow("subtítulo da descrição vazio")
            << Preparo([](A &, F &f) { f.Titulo_da_Descricao_do_Laudo.clear(); })
            << QStringList{basicas + R"(\par Pele e tecido)"} << QStringList{} << QStringList{"Descrição"}
            << "normal";

        // Skin.
        QTest::newRow("pele normal sem citar")
            << Preparo([](A &, F &) { SempreCitarPeleESubcutaneo = QStringLiteral("false"); })
            << QStringList{R"(\b Descrição:\b0\par Parênquima)"} << QStringList{} << QStringList{"Pele"}
            << "normal";
        QTest::newRow("espessamento cutâneo, pele normal sem citar")
            << Preparo([](A &a, F &) {
                   // The setting silences the sentence about normal skin, not the findings: the
                   // thickening is still described and opens the section. Quadrant and breast are
                   // the values of the untouched form. The finding alone moves the grade from
                   // normal to "insuspeito".
                   SempreCitarPeleESubcutaneo = QStringLiteral("false");
                   a.chbMamografiaEspessamentoCutaneo = true;
               })
            << QStringList{R"(\b Descrição:\b0\par Espessamento cutâneo na projeção do quadrante )"
                           R"(súpero-lateral da mama direita.\par Parênquima)"}
            << QStringList{} << QStringList{"sem alterações"} << "insuspeito";
        // The marker does not displace the sentence about normal skin; both are written, in this
        // order. The grade becomes benign, so the conclusion closes with two sentences although
        // the marker has no item there.
        QTest::newRow("reparo radiopaco")
            << Preparo([](A &a, F &) { a.chbMamografiaReparoCutaneo = true; })
            << QStringList{R"(\par Pele e tecido adiposo subcutâneo sem alterações.)"
                           R"(\par Reparo radiopaco em nevo cutâneo na projeção do quadrante súpero-lateral da )"
                           R"(mama direita.)"}
            << QStringList{} << QStringList{} << "benigno";

        // Implants.
        QTest::newRow("implantes com silicone extracapsular")
            << Preparo([](A &a, F &) {
                   // The rupture box adds to the ordinary implant sentence instead of replacing
                   // it, so both boxes are ticked. The body describes the silicone and the
                   // conclusion names the rupture. The grade stays "insuspeito", which keeps the
                   // closing sentence about suspicious signs.
                   a.chbMamasImplantesNormaisMamografia = a.chbMamasImplantesRoturaExtracapsularMamografia =
                       true;
               })
            << QStringList{R"(\par Implantes mamários em posição retroglandular, de contornos regulares. )"
                           R"(Material hiperdenso compatível com silicone extra-capsular à direita.\par )" +
                           fibroglandular}
            << QStringList{R"(\par Sinais de rotura extracapsular do implante à direita.)"} << QStringList{}
            << "insuspeito";
        QTest::newRow("implantes com calcificações nos contornos")
            << Preparo([](A &a, F &) {
                   // Despite their prefix, the position and contour members hold text, and what
                   // they hold is set into the sentence after its fixed words. No rupture box is
                   // ticked, so the report may not mention rupture anywhere.
                   a.chbMamasImplantesNormaisMamografia = true;
                   a.chbMamasImplantesNormaisPosicao = QStringLiteral("posição retropeitoral");
                   a.chbMamasImplantesNormaisContornos =
                       QStringLiteral("contornos lobulados com calcificações");
               })
            << QStringList{R"(\par Implantes mamários em posição retropeitoral, de contornos lobulados com )"
                           R"(calcificações.\par )"}
            << QStringList{} << QStringList{"rotura", "Implantes sem"} << "insuspeito";

        // Surgeries.
        QTest::newRow("mastectomia com reconstrução")
            << Preparo([](A &a, F &) {
                   // The side is the one of the untouched form, the left. The reconstruction is a
                   // second sentence in the same body paragraph and leaves no trace in the
                   // conclusion, which names just the mastectomy.
                   a.chbMamasMastectomiaMamografia = a.chbMamasMastectomiaReconstrucao = true;
               })
            << QStringList{R"(\par Mastectomia à esquerda. Reconstrução mamária com retalho miocutâneo.)"}
            << QStringList{R"(\par Controle pós mastectomia esquerda.)"} << QStringList{} << "insuspeito";
        QTest::newRow("mastectomia à direita e quadrantectomia à esquerda")
            << Preparo([](A &a, F &) {
                   // The sides are set explicitly because they have to differ: the same two boxes
                   // on one side stop the report, as cirurgiasDoMesmoLado checks. Each surgery
                   // gets its own body paragraph and its own conclusion item, the mastectomy
                   // first.
                   a.chbMamasMastectomiaMamografia = a.chbMamasQuadrantectomiaMamografia = true;
                   a.cbMamasMastectomiaLadoMamografia = QStringLiteral("direita");
                   a.cbMamasQuadrantectomiaLadoMamografia = QStringLiteral("esquerda");
               })
            << QStringList{R"(\par Mastectomia à direita.\par Quadrantectomia à esquerda.)"}
            << QStringList{R"(\par Controle pós mastectomia direita.\par Controle pós-quadrantectomia esquerda.)"}
            << QStringList{} << "insuspeito";
        // Neither finding adds an item to the conclusion. Their effect there is the grade:
        // "insuspeito" replaces the sentence about a normal study with the one about no suspicious
        // signs.
        QTest::newRow("cicatriz e mamoplastia")
            << Preparo([](A &a, F &) { a.chbMamasCicatriz = a.chbMamasMamoplastia = true; })
            << QStringList{R"(\par Alteração focal da arquitetura glandular no quadrante súpero-lateral da )"
                           R"(mama direita, sugestiva de manipulação cirúrgica.)"
                           R"(\par Distorção da arquitetura glandular habitual bilateralmente decorrente de )"
                           R"(manipulação cirúrgica (mamoplastia).)"}
            << QStringList{} << QStringList{"Controle pós"} << "insuspeito";

        // Parenchymal pattern.
        QTest::newRow("fibroglandular heterogêneo, citando a limitação")
            << Preparo([](A &a, F &) {
                   // Dense and heterogeneous tissue with the limitation cited is the case that
                   // yields the grade "alta densidade". Its closing sentence repeats the warning
                   // about limited visibility, in place of the sentence about a normal study.
                   a.chbMamografiaPredominioFibroglandularPadraoHeterogeneo =
                       a.chbMamasPredominioFibroglandularCitarLimitacao = true;
               })
            << QStringList{R"(\par Parênquima mamário com predomínio do componente fibroglandular, com padrão )"
                           R"(denso e heterogêneo. A alta densidade glandular pode limitar a visibilização de )"
                           R"(alterações focais.\par )"}
            << QStringList{} << QStringList{} << "alta densidade";
        QTest::newRow("substituição adiposa parcial citando o remanescente")
            << Preparo([](A &a, F &) {
                   // The radio buttons are plain booleans in the findings, with nothing that
                   // clears one when another is set. A case that chooses substitution must
                   // therefore clear the fibroglandular pattern itself, as a group on a form
                   // would.
                   a.rbMamasPredominioFibroglandularMamografia = false;
                   a.rbMamasSubstituicaoAdiposa = a.chbMamasSubstituicaoAdiposaCitarAreasHabituais = true;
               })
            << QStringList{R"(\par Parênquima mamário com substituição adiposa parcial, notando-se )"
                           R"(distribuição normal do componente fibroglandular remanescente, com áreas de maior )"
                           R"(confluência na região retroareolar e quadrante súpero-lateral bilateralmente.\par )"}
            << QStringList{} << QStringList{"predomínio"} << "benigno";
        QTest::newRow("substituição adiposa extensa, remanescente heterogêneo e limitação habilitada")
            << Preparo([](A &a, F &) {
                   // The sentence about limited visibility needs both its own box and the flag
                   // that says the box is enabled; the next case leaves out the flag. With a
                   // heterogeneous remnant the wording changes from "distribuição normal" to
                   // "aspecto denso e heterogêneo".
                   a.rbMamasPredominioFibroglandularMamografia = false;
                   a.rbMamasSubstituicaoAdiposa = a.chbMamasSubstituicaoAdiposaCitarAreasHabituais =
                       a.chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo =
                           a.chbMamasPredominioAdiposoCitarLimitacao =
                               a.chbMamasPredominioAdiposoCitarLimitacaoHabilitado = true;
                   // The type "extensa" would give the conclusion item on fatty breasts if the
                   // density setting were on. In this case it is at its default, and the item must
                   // be absent.
                   a.cbMamasSubstituicaoAdiposaTipo = QStringLiteral("extensa");
               })
            << QStringList{R"(\par Parênquima mamário com substituição adiposa extensa, notando-se aspecto )"
                           R"(denso e heterogêneo do componente fibroglandular remanescente, com áreas de maior )"
                           R"(confluência na região retroareolar e quadrante súpero-lateral bilateralmente. A )"
                           R"(alta densidade do tecido remanescente pode limitar a visibilização de alterações )"
                           R"(focais.\par )"}
            << QStringList{} << QStringList{"Mamas lipossubstituídas"} << "benigno";
        QTest::newRow("limitação marcada mas desabilitada")
            << Preparo([](A &a, F &) {
                   // The tick alone is not enough. The findings can carry a ticked box that is
                   // disabled, and such a box must not put its sentence into the report.
                   a.rbMamasPredominioFibroglandularMamografia = false;
                   a.rbMamasSubstituicaoAdiposa = a.chbMamasSubstituicaoAdiposaCitarAreasHabituais =
                       a.chbMamasPredominioAdiposoCitarLimitacao = true;
               })
            << QStringList{R"(súpero-lateral bilateralmente.\par )"} << QStringList{}
            << QStringList{"tecido remanescente pode"} << "benigno";
        QTest::newRow("tipo de substituição digitado")
            << Preparo([](A &a, F &) {
                   a.rbMamasPredominioFibroglandularMamografia = false;
                   a.rbMamasSubstituicaoAdiposa = a.chbMamasSubstituicaoAdiposaCitarAreasHabituais = true;
                   a.cbMamasSubstituicaoAdiposaTipo = QStringLiteral("moderada");
               })
            << QStringList{R"(\par \b Descrição:\b0\par Pele e tecido adiposo subcutâneo sem alterações. , )"
                           R"(notando-se distribuição normal)"}
            << QStringList{} << QStringList{"substituição adiposa"} << "benigno";
        // The density item is put before the closing sentence and does not change the grade: the
        // study is still reported as normal.
        QTest::newRow("densidade na conclusão: fibroglandular")
            << Preparo([](A &, F &) { MamografiaCitarPadraoDeDensidadeNaConclusao = QStringLiteral("true"); })
            << QStringList{} << QStringList{R"(\par Mamas densas.\par )" + Normal} << QStringList{}
            << "normal";
        QTest::newRow("densidade na conclusão: substituição parcial")
            << Preparo([](A &a, F &) {
                   // Partial substitution has no density item, even with the setting on. The
                   // habitual areas are not cited here, and the grade stays normal; the earlier
                   // cases that cite them expect benign.
                   MamografiaCitarPadraoDeDensidadeNaConclusao = QStringLiteral("true");
                   a.rbMamasPredominioFibroglandularMamografia = false;
                   a.rbMamasSubstituicaoAdiposa = true;
               })
            << QStringList{R"(\par Parênquima mamário com substituição adiposa parcial.\par )"}
            << QStringList{R"(\par )" + Normal} << QStringList{"Mamas densas", "lipossubstituídas"}
            << "normal";
        QTest::newRow("densidade na conclusão: substituição extensa") << Preparo([](A &a, F &) {
            // Extensive substitution is the second pattern with a density item. Together with the
            // two cases before, this covers the setting for dense, partly fatty and extensively
            // fatty breasts.
            MamografiaCitarPadraoDeDensidadeNaConclusao = QStringLiteral("true");
            a.rbMamasPredominioFibroglandularMamografia = false;
            a.rbMamasSubstituicaoAdiposa = true;
            a.cbMamasSubstituicaoAdiposaTipo = QStringLiteral("extensa");
        }) << QStringList{} << QStringList{R"(\par Mamas lipossubstituídas.\par )" + Normal}
                                                                      << QStringList{"Mamas densas"}
                                                                      << "normal";

        // Focal asymmetry.
        QTest::newRow("assimetria focal sem distorção")
            << Preparo([](A &a, F &) { a.chbMamasAssimetriaFocal = true; })
            << QStringList{R"(\par Assimetria focal, sem distorção da arquitetura mamária, no quadrante )"
                           R"(súpero-lateral da mama direita.\par )"}
            << QStringList{R"(\par Assimetria focal à direita.\par )" + SemSinaisSuspeitos} << QStringList{}
            << "insuspeito";
        QTest::newRow("assimetria focal que persiste à compressão")
            << Preparo([](A &a, F &) {
                   // Persisting at compression is what changes the grade here: the same asymmetry
                   // without it is "insuspeito" in the case above. The conclusion item keeps its
                   // wording, but no closing sentence follows, so the final \cf0 stands right
                   // after it.
                   a.chbMamasAssimetriaFocal = a.chbMamasAssimetriaPersisteACompressao = true;
               })
            << QStringList{R"(\par Assimetria focal, sem distorção da arquitetura mamária, que persiste à )"
                           R"(compressão localizada, no quadrante súpero-lateral da mama direita.)"}
            << QStringList{R"(\par Assimetria focal à direita. \cf0)"} << QStringList{} << "suspeito";
        QTest::newRow("assimetria com distorção e sugestiva de tecido fibroglandular")
            << Preparo([](A &a, F &) {
                   // The persistence box is ticked on purpose. Its words give way to those of
                   // fibroglandular tissue, which describe an asymmetry that changes between
                   // views, and must not appear. The suggestion of tissue is carried into the
                   // conclusion item as well.
                   a.chbMamasAssimetriaFocal = a.chbMamasAssimetriaFocalTecidoFibroglandular =
                       a.chbMamasAssimetriaPersisteACompressao = true;
                   a.cbMamasAssimetriaFocalDistorcao = QStringLiteral("com distorção da arquitetura");
                   a.cbMamasAssimetriaFocalLado = QStringLiteral("esquerda");
               })
            << QStringList{R"(\par Assimetria focal, com distorção da arquitetura mamária, que muda sua )"
                           R"(configuração nas diferentes incidências, no quadrante súpero-lateral da mama )"
                           R"(esquerda, sugestiva de acúmulo de tecido fibroglandular.\par )"}
            << QStringList{R"(\par Assimetria focal à esquerda, sugestiva de tecido fibroglandular.)"}
            << QStringList{"persiste à compressão"} << "suspeito";
        QTest::newRow("assimetria correspondendo ao achado ultrassonográfico")
            << Preparo([](A &a, F &) {
                   // The match with the ultrasound finding is written in the body alone; the
                   // conclusion item stays the plain one. The grade is suspicious although the
                   // persistence box is not ticked.
                   a.chbMamasAssimetriaFocal = a.chbMamasAssimetriaFocalCorrespondendoUSG = true;
               })
            << QStringList{R"(\par Assimetria focal, sem distorção da arquitetura mamária, que muda sua )"
                           R"(configuração mas persiste na incidência com compressão localizada, no quadrante )"
                           R"(súpero-lateral da mama direita, podendo corresponder ao achado descrito em )"
                           R"(relatório de ultrassonografia.\par )"}
            << QStringList{R"(\par Assimetria focal à direita. \cf0)"} << QStringList{} << "suspeito";
        QTest::newRow("assimetria com as duas caixas exclusivas marcadas")
            << Preparo([](A &a, F &) {
                   a.chbMamasAssimetriaFocal = a.chbMamasAssimetriaFocalTecidoFibroglandular =
                       a.chbMamasAssimetriaFocalCorrespondendoUSG = true;
               })
            << QStringList{R"(sugestiva de acúmulo de tecido fibroglandular. que muda sua configuração mas )"
                           R"(persiste)"}
            << QStringList{} << QStringList{} << "suspeito";

        // Calcifications.
        QTest::newRow("microcalcificações agrupadas regulares")
            << Preparo([](A &a, F &) { a.chbMamasCalcificacoesRegulares = true; })
            << QStringList{R"(\par Microcalcificações agrupadas regulares no quadrante súpero-lateral da mama )"
                           R"(direita.\par )" +
                           semMicrocalcificacoes}
            << QStringList{R"(\par Microcalcificações agrupadas regulares à direita.\par )" +
                           SemSinaisSuspeitos}
            << QStringList{} << "insuspeito";
        QTest::newRow("calcificações benignas, cada uma")
            << Preparo([](A &a, F &) {
                   // Five benign kinds, each with its own paragraph in the fixed order shown. The
                   // conclusion lists none of them and sums them up in the benign closing
                   // sentence. The absence of suspicious microcalcifications is still stated after
                   // them.
                   a.chbMamasCalcificacoesGrosseiras = a.chbMamasCalcificacoesVasculares =
                       a.chbMamasCalcificacaoIsoladaBenigna = a.chbMamasCalcificacoesPuntiformesEsparsas =
                           a.chbMamasCalcificacoesLeiteDeCalcio = true;
               })
            << QStringList{R"(\par Calcificações esparsas de padrão benigno.)"
                           R"(\par Calcificações vasculares esparsas pelo parênquima mamário.)"
                           R"(\par Calcificação isolada de padrão benigno no quadrante súpero-lateral da mama )"
                           R"(direita.\par Calcificações puntiformes esparsas de padrão benigno.)"
                           R"(\par Calcificações arredondadas bilaterais, com morfologia semilunar nas )"
                           R"(incidências em perfil, sugestivas de grãos de cálcio no interior de microcistos.)"
                           R"(\par )" +
                           semMicrocalcificacoes}
            << QStringList{R"(\par )" + Benignos} << QStringList{} << "benigno";
        QTest::newRow("benigna e depois regular: insuspeito") << Preparo([](A &a, F &) {
            // This case and the next form a pair. Here the benign finding is described first and
            // the regular calcifications raise the grade from benign to "insuspeito".
            a.chbMamasCalcificacoesGrosseiras = a.chbMamasCalcificacoesRegulares = true;
        }) << QStringList{} << QStringList{} << QStringList{} << "insuspeito";
        QTest::newRow("regular e depois benigno (linfonodo): insuspeito") << Preparo([](A &a, F &) {
            // Now the benign finding, the lymph node, is described after the calcifications. The
            // grade must stay "insuspeito": a later, milder finding does not lower what an earlier
            // one set. If the last finding simply won, this row would expect the benign sentences.
            a.chbMamasCalcificacoesRegulares = a.chbMamografiaLinfonodoIntramamario = true;
        }) << QStringList{} << QStringList{} << QStringList{} << "insuspeito";
        QTest::newRow("microcalcificações irregulares e pleomórficas")
            << Preparo([](A &a, F &) {
                   // The two kinds are given different sides so that each paragraph and each item
                   // proves to use its own field. The sentence on absent suspicious
                   // microcalcifications would contradict them and must be gone.
                   a.chbMamasCalcificacoesIrregulares = a.chbMamasCalcificacoesPleomorficas = true;
                   a.cbMamasCalcificacoesPleomorficasLado = QStringLiteral("esquerda");
               })
            << QStringList{R"(\par Microcalcificações agrupadas irregulares no quadrante súpero-lateral da )"
                           R"(mama direita.\par Microcalcificações agrupadas pleomórficas no quadrante )"
                           R"(súpero-lateral da mama esquerda.\par Ausência de nódulos)"}
            << QStringList{R"(\par Microcalcificações agrupadas irregulares à direita.)"
                           R"(\par Microcalcificações agrupadas pleomórficas à esquerda. \cf0)"}
            << QStringList{semMicrocalcificacoes} << "suspeito";

        // Intramammary lymph node.
        QTest::newRow("linfonodo intramamário sem nódulo")
            << Preparo([](A &a, F &) {
                   // The measure is entered in millimetres and written in centimetres: "8" becomes
                   // 0,8 cm. The node takes the place of the sentence on absent nodules, is graded
                   // benign and adds no item to the conclusion.
                   a.chbMamografiaLinfonodoIntramamario = true;
                   a.nudMamografiaLinfonodoIM = QStringLiteral("8");
               })
            << QStringList{R"(\par Imagem nodular radiopaca de contornos regulares com centro radiolucente, )"
                           R"(medindo 0,8 cm, compatível com linfonodo intramamário, situada no quadrante )"
                           R"(súpero-lateral da mama da direita.\par Linfonodos)"}
            << QStringList{} << QStringList{semNodulos} << "benigno";

        // Nodules.
        QTest::newRow("um nódulo com medida (mm)")
            << Preparo([](A &a, F &) {
                   // Index 0 is nodule 1 on the form. The measure "12" is in millimetres and comes
                   // out as 1,2 cm, with a decimal comma. One nodule gives the sentence in the
                   // singular and an item with shape and side.
                   a.Nodulos[0].chbMamasDescreverNoduloMamografia = true;
                   a.Nodulos[0].nudMamasNodcMamografia = QStringLiteral("12");
               })
            << QStringList{R"(\par Presença de um nódulo isodenso, ovalado, com margens circunscritas, )"
                           R"(localizado no quadrante súpero-lateral da mama direita, medindo cerca de 1,2 cm.)"
                           R"(\par Linfonodos)"}
            << QStringList{R"(\par Nódulo ovalado à direita. \cf0)"} << QStringList{semNodulos} << "suspeito";
        QTest::newRow("nódulo 2 sem medida, com calcificações")
            << Preparo([](A &a, F &) {
                   // Nodule 2 is described without nodule 1, which gives the same singular
                   // sentence: what counts is how many are ticked, not which. Its own side and
                   // shape must reach the conclusion item.
                   NoduloMamografia &n = a.Nodulos[1];
                   n.chbMamasDescreverNoduloMamografia = n.chbMamasNodCalcificacoes = true;
                   n.chbNodcCitarMedida = false;
                   n.cbMamasNodLadoMamografia = QStringLiteral("esquerda");
                   n.cbMamasNodContornosMamografia = QStringLiteral("irregular");
                   // Harmless here because the measure is not cited, so the text is not read as a
                   // number. With the measure cited, text like this stops the report, as
                   // medidaIlegivel shows.
                   n.nudMamasNodcMamografia = QStringLiteral("não é número");
               })
            << QStringList{R"(\par Presença de um nódulo isodenso, irregular, com margens circunscritas, )"
                           R"(localizado no quadrante súpero-lateral da mama esquerda. Possui calcificações )"
                           R"(grosseiras associadas.)"}
            << QStringList{R"(\par Nódulo irregular à esquerda. \cf0)"} << QStringList{"medindo"}
            << "suspeito";
        QTest::newRow("dois nódulos bilaterais")
            << Preparo([](A &a, F &) {
                   // From two nodules on, the sentence turns into an introduction followed by one
                   // dashed line for each nodule. The conclusion no longer gives the shape, just
                   // the plural and the combined side: right and left make "bilaterais".
                   a.Nodulos[0].chbMamasDescreverNoduloMamografia =
                       a.Nodulos[1].chbMamasDescreverNoduloMamografia = true;
                   a.Nodulos[1].cbMamasNodLadoMamografia = QStringLiteral("esquerda");
                   // The options belong to each nodule. The first keeps its measure, 1,0 cm from
                   // the untouched form, while the second leaves it out and adds its
                   // calcifications.
                   a.Nodulos[1].chbNodcCitarMedida = false;
                   a.Nodulos[1].chbMamasNodCalcificacoes = true;
                   a.Nodulos[1].cbMamasNodCalcificacoesTipo = QStringLiteral("puntiformes");
               })
            << QStringList{R"(\par Nota-se a presença de nódulos assim caracterizados: )"
                           R"(\par - nódulo isodenso, ovalado, com margens circunscritas, localizado no quadrante )"
                           R"(súpero-lateral da mama direita, medindo cerca de 1,0 cm.)"
                           R"(\par - nódulo isodenso, ovalado, com margens circunscritas, localizado no quadrante )"
                           R"(súpero-lateral da mama esquerda. Possui calcificações puntiformes associadas.)"}
            << QStringList{R"(\par Nódulos bilaterais. \cf0)"} << QStringList{semNodulos} << "suspeito";
        QTest::newRow("dois nódulos à esquerda") << Preparo([](A &a, F &) {
            // By reference, so the entries of the findings themselves are changed. Two nodules on
            // one side give that side in the plural item instead of "bilaterais".
            for (NoduloMamografia &n : a.Nodulos) {
                n.chbMamasDescreverNoduloMamografia = true;
                n.cbMamasNodLadoMamografia = QStringLiteral("esquerda");
            }
        }) << QStringList{} << QStringList{R"(\par Nódulos à esquerda. \cf0)"}
                                                 << QStringList{} << "suspeito";
        QTest::newRow("múltiplos nódulos, com os nódulos 1 e 2 marcados")
            << Preparo([](A &a, F &) {
                   // The box for multiple nodules takes precedence: nodule 1 is ticked too, but
                   // its own sentence must not appear. The two measures are the largest on each
                   // side, "15" becoming 1,5 cm on the right and "7" becoming 0,7 cm on the left.
                   a.chbMamasDescreverMultiplosNodulosMamografia = a.chbMamasMultiplosNodsCalcificacoes =
                       a.Nodulos[0].chbMamasDescreverNoduloMamografia = true;
                   a.nudMamasMultiplosNods1Mamografia = QStringLiteral("15");
                   a.nudMamasMultiplosNods2Mamografia = QStringLiteral("7");
               })
            << QStringList{R"(\par Presença de vários nódulos distribuídos pelo parênquima mamário, isodensos, )"
                           R"(ovalados, com margens circunscritas, medindo até 1,5 cm à direita e até 0,7 cm à )"
                           R"(esquerda. Os nódulos possuem calcificações grosseiras associadas.\par Linfonodos)"}
            << QStringList{R"(\par Nódulos ovalados bilaterais\cf0)"}
            << QStringList{semNodulos, "Presença de um nódulo"} << "suspeito";

        // Axillae.
        QTest::newRow("axilas livres, linfonodos habituais à esquerda")
            << Preparo([](A &a, F &) {
                   a.chbMamografiaAxilasLivres = true;
                   // This field holds the preposition with the side, unlike the side fields of the
                   // nodules, which hold just "esquerda" or "direita". The sentence inserts it
                   // unchanged.
                   a.cbMamografiaLinfonodosHabituaisLado = QStringLiteral("à esquerda");
               })
            << QStringList{R"(\par Prolongamentos axilares livres.)"
                           R"(\par Linfonodos axilares de padrão habitual à esquerda.)"}
            << QStringList{} << QStringList{} << "normal";
        QTest::newRow("linfonodomegalias")
            << Preparo([](A &a, F &) {
                   // The two boxes are independent in the findings, so the normal one is cleared
                   // by hand. Enlarged nodes are a suspicious finding: they get their own
                   // conclusion item and no closing sentence.
                   a.chbMamografiaLinfonodosNormais = false;
                   a.chbMamografiaLinfonodomegalias = true;
               })
            << QStringList{R"(\par Linfonodos axilares aumentados à direita.\par\par )"}
            << QStringList{R"(\par Linfonodomegalias axilares à direita. \cf0)"}
            << QStringList{"padrão habitual"} << "suspeito";

        // Comparison.
        QTest::newRow("comparação: cada caixa")
            << Preparo([](A &a, F &) {
                   // All nine boxes at once, although some contradict each other: nothing in the
                   // report rejects the combination, and each box prints its own sentence. This
                   // checks the order of the sentences in a single run.
                   a.chbMamasPrimeiroExame = a.chbMamasExAnteriorNaoDisponivel =
                       a.chbMamasComparacaoPrejudicada = a.chbMamasComparacaoSemDocumentacao =
                           a.chbMamasComparacaoDocumentacaoIncompleta = a.chbMamasSemModificacoes =
                               a.chbMamasSemModificacoesDifTecnicas = a.edtMamasComparacaoDemonstra =
                                   a.chbMamasUSGComplementar = true;
                   // Day and month differ in every date, and no two boxes share a date. A swap of
                   // day and month or a sentence using its neighbour's date would therefore show:
                   // 2 January must read 02/01/2023.
                   a.dtpMamasComparacaoSemDocumentacaoData = QDate(2023, 1, 2);
                   a.dtpMamasDocumentacaoIncompletaData = QDate(2023, 2, 3);
                   a.dtpMamasSemModificacoesData = QDate(2023, 3, 4);
                   a.dtpMamasSemModificacoesDataDifTecnicas = QDate(2023, 4, 5);
                   a.dtpMamasComparacaoDemonstraData = QDate(2023, 5, 6);
                   a.edtMamasComparacaoDemonstraDescricao = QStringLiteral("redução do nódulo");
                   // A line break typed by the physician becomes \line, which breaks the line
                   // without starting a new paragraph. No full stop is added after the typed text.
                   a.edtMamasUSGComplementarDescricao = QStringLiteral("cisto simples\r\nà direita");
               })
            << QStringList{R"(\par \b Análise comparativa:\b0)"
                           R"(\par Primeiro exame, conforme informação da paciente.)"
                           R"(\par Exame anterior não disponível para análise comparativa.)"
                           R"(\par A comparação com o exame anterior é prejudicada por diferenças técnicas.)"
                           R"(\par Documentação radiográfica do exame anterior de 02/01/2023 não disponível )"
                           R"(para análise comparativa.)"
                           R"(\par Exame anterior de 03/02/2023 com documentação fotográfica incompleta.)"
                           R"(\par Comparativamente ao exame anterior de 04/03/2023 não se observam alterações )"
                           R"(radiográficas significativas.)"
                           R"(\par Comparativamente ao exame anterior de 05/04/2023 não se observam alterações )"
                           R"(radiográficas significativas, considerando-se as diferenças técnicas.)"
                           R"(\par Comparativamente ao exame anterior de 06/05/2023 observa-se redução do )"
                           R"(nódulo.\par Realizado estudo ultrassonográfico complementar, que demonstra cisto )"
                           R"(simples\line à direita\par\par )"}
            << QStringList{} << QStringList{} << "normal";
        QTest::newRow("comparação: ultrassonografia complementar sem ponto, sem título")
            << Preparo([](A &a, F &f) {
                   // With an empty title no separator is left behind: the sentence follows the
                   // axillae paragraph directly. The description was not filled in, so the text of
                   // the untouched form, "descreva aqui", is printed.
                   f.Titulo_da_Secao_Comparacao_com_Exame_Anterior.clear();
                   a.chbMamasUSGComplementar = true;
               })
            << QStringList{R"(bilaterais.\par Realizado estudo ultrassonográfico complementar, que demonstra )"
                           R"(descreva aqui\par\par )"}
            << QStringList{} << QStringList{"Análise comparativa"} << "normal";

        // Correlation: ignored while the combined report is off.
        QTest::newRow("correlação sem laudo conjugado") << Preparo([](A &a, F &) {
            // The choice "do not correlate" is cleared and another one set, as the form would
            // leave them. The combined switch is off after init, and that alone must keep the
            // correlation out.
            a.rbCorrelacaoNaoCorrelacionar = false;
            a.rbCorrelacaoNodulo_da_mamografia_corresponde_ao_nodulo_do_us = true;
        }) << QStringList{} << QStringList{} << QStringList{"Correlação", "corresponde"}
                                                        << "normal";

        // Conclusion frame.
        QTest::newRow("reconvocação")
            << Preparo([](A &a, F &) { a.chbMamasReconvocacao = a.chbMamasMastectomiaMamografia = true; })
            << QStringList{}
            << QStringList{R"(\par Reconvocação.\par Controle pós mastectomia esquerda.\par )" +
                           SemSinaisSuspeitos}
            << QStringList{} << "insuspeito";
        QTest::newRow("itens na ordem dos parágrafos e linfonodomegalias")
            << Preparo([](A &a, F &) {
                   // One finding for each section that has an item, so that the whole sequence
                   // shows: implant, surgery, density, asymmetry, calcifications, nodule and last
                   // the axillary nodes. The suspicious nodule removes the closing sentence, and
                   // \cf0 ends the list.
                   MamografiaCitarPadraoDeDensidadeNaConclusao = QStringLiteral("true");
                   a.chbMamasImplantesNormaisMamografia = a.chbMamasImplantesRoturaExtracapsularMamografia =
                       a.chbMamasMastectomiaMamografia = a.chbMamasAssimetriaFocal =
                           a.chbMamasCalcificacoesRegulares = a.Nodulos[0].chbMamasDescreverNoduloMamografia =
                               a.chbMamografiaLinfonodomegalias = true;
               })
            << QStringList{}
            << QStringList{R"(\par Sinais de rotura extracapsular do implante à direita.)"
                           R"(\par Controle pós mastectomia esquerda.\par Mamas densas.)"
                           R"(\par Assimetria focal à direita.\par Microcalcificações agrupadas regulares à )"
                           R"(direita.\par Nódulo ovalado à direita.\par Linfonodomegalias axilares à direita. \cf0)"}
            << QStringList{} << "suspeito";

        // BI-RADS, recommendations, observations.
        QTest::newRow("BI-RADS 0")
            << Preparo([](A &a, F &) { a.cbUSMamasBIRADSMamografia = QStringLiteral("0"); }) << QStringList{}
            << QStringList{Normal + R"(\par Pelo sistema de padronização BI-RADS ®: Categoria 0. \cf0)"}
            << QStringList{} << "normal";
        // Clearing the box "none" is what opens the section. With nothing else ticked the title is
        // written alone, and the conclusion's closing sentence is unaffected.
        QTest::newRow("recomendações: só o título")
            << Preparo([](A &a, F &) { a.chbMamasSugestaoNenhuma = false; }) << QStringList{}
            << QStringList{Normal + R"(\par \b Recomendações:\b0\cf0)"} << QStringList{} << "normal";
        QTest::newRow("recomendações: todas, na ordem")
            << Preparo([](A &a, F &) {
                   // Twelve recommendations and twelve sentences, in the order of the expected
                   // text. Each opens its own paragraph, so a missing or displaced one breaks the
                   // contiguous piece.
                   a.chbMamasSugestaoNenhuma = false;
                   a.chbMamasSugestaoRotina = a.chbMamasSugestaoUmAno = a.chbMamasSugestaoSeisMeses =
                       a.chbMamasSugestaoComparacao = a.chbMamasSugestaoUSG = a.chbMamasSugestaoRM =
                           a.chbProsseguimentoDaInvestigacao = a.chbRecomendadaAcaoApropriada =
                               a.chbMamasSugestaoCitologico = a.chbMamasSugestaoAnatomopatologico =
                                   a.chbMamasSugestaoLocalizacao = a.chbMamasSugestaoComplementacao = true;
               })
            << QStringList{}
            << QStringList{Normal +
                           R"(\par \b Recomendações:\b0)"
                           R"(\par Sugere-se controle radiográfico de rotina.)"
                           R"(\par Sugere-se controle em um ano.\par Sugere-se controle em seis meses.)"
                           R"(\par A critério clínico, sugere-se comparação com o exame anterior, e, na )"
                           R"(ausência de alterações significativas, controle de rotina.)"
                           R"(\par A critério clínico, sugere-se avaliação complementar com )"
                           R"(ultrassonografia mamária.\par A critério clínico, sugere-se avaliação )"
                           R"(complementar com ressonância magnética da mama.)"
                           R"(\par Sugere-se prosseguimento da investigação diagnóstica.)"
                           R"(\par Recomenda-se ação apropriada.)"
                           R"(\par A critério clínico, sugere-se estudo citológico (punção aspirativa).)"
                           R"(\par A critério clínico, sugere-se estudo anatomopatológico.)"
                           R"(\par Recomenda-se proceder a localização pré-operatória com fio metálico.)"
                           R"(\par Sugere-se complementação com compressão focal à direita. \cf0)"}
            << QStringList{} << "normal";
        // The box "none" is ticked in the untouched form and outranks the others: a recommendation
        // ticked beside it is ignored, title included.
        QTest::newRow("recomendações: nenhuma marcada com outras")
            << Preparo([](A &a, F &) { a.chbMamasSugestaoRotina = true; }) << QStringList{} << QStringList{}
            << QStringList{"Recomendações", "Sugere-se"} << "normal";
        QTest::newRow("observações: as do banco de frases, vazia não conta")
            << Preparo([](A &a, F &f) {
                   // Three cases in one: 1 has a text but is not ticked, 3 is ticked but has no
                   // text, 2 and 4 have both. Just the last two are printed. The title's \b marks
                   // work as RTF, because phrases of the bank are inserted as they are.
                   a.chbMamografiaCitarObs2 = a.chbMamografiaCitarObs3 = a.chbMamografiaCitarObs4 = true;
                   f.Titulo_da_Secao_Observacoes_Personalizadas = QStringLiteral("\\b Observações:\\b0");
                   f.Frase_Mamografia_Observacao_Personalizada_1 = QStringLiteral("Primeira.");
                   f.Frase_Mamografia_Observacao_Personalizada_2 = QStringLiteral("Segunda.");
                   f.Frase_Mamografia_Observacao_Personalizada_3.clear();
                   f.Frase_Mamografia_Observacao_Personalizada_4 = QStringLiteral("Quarta.");
               })
            << QStringList{}
            << QStringList{Normal + R"(\par \b Observações:\b0\par Segunda.\par Quarta. \cf0)"}
            << QStringList{"Primeira"} << "normal";
        QTest::newRow("observação marcada com texto vazio: nem o título") << Preparo([](A &a, F &f) {
            // The title depends on at least one observation being printed, not on a box being
            // ticked. Here the ticked one is empty, so after the closing sentence comes \cf0 and
            // nothing else.
            a.chbMamografiaCitarObs1 = true;
            f.Titulo_da_Secao_Observacoes_Personalizadas = QStringLiteral("Observações");
            f.Frase_Mamografia_Observacao_Personalizada_1.clear();
        }) << QStringList{} << QStringList{Normal + R"( \cf0)"} << QStringList{"Observações"}
                                                                          << "normal";

        // Text the physician typed goes in as text.
        QTest::newRow("texto digitado escapado") << Preparo([](A &a, F &) {
            // Typed braces are escaped, and the backslash, percent sign and asterisk become
            // hexadecimal codes: \'5c, \'25 and \'2a. Unescaped, the typed \par would start a
            // paragraph and a brace could unbalance the groups of the RTF.
            a.chbMamasImplantesNormaisMamografia = true;
            a.chbMamasImplantesNormaisContornos = QStringLiteral("contornos {x}\\par 100%*");
        }) << QStringList{R"(de contornos \{x\}\'5cpar 100\'25\'2a.)"}
                                                 << QStringList{} << QStringList{} << "insuspeito";
    }

    void secoes() {
        QFETCH(Preparo, preparo);
        QFETCH(QStringList, corpo);
        QFETCH(QStringList, conclusao);
        QFETCH(QStringList, ausentes);
        QFETCH(QString, grau);

        // The quadrant names as the sentences spell them (the refinement of
        // the spelling has its own test).
        MamografiaUsarSuperoLateral = QStringLiteral("false");
        // Built anew for each row, so it is the untouched form the table speaks of. preparo then
        // changes it in place and may also change frases and the global settings.
        AchadosMamografia achados;
        preparo(achados, frases);
        const DesfechoDoLaudoMamografia desfecho = gera(achados);
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamografia::Tipo::Entregar);
        // divide works here because no case of the table changes the heading settings. The next
        // check prints the whole report when nothing is found after the heading, since the later
        // messages would then say little.
        const Partes partes = divide(desfecho.rtf);
        QVERIFY2(!partes.conclusao.isEmpty(), qPrintable(desfecho.rtf));
        // faltando returns the piece it could not find, or an empty text when every piece was
        // found in order. It is called again for the message, which shows the missing piece and
        // the part of the report searched.
        QVERIFY2(faltando(partes.corpo, corpo).isEmpty(),
                 qPrintable(faltando(partes.corpo, corpo) + QStringLiteral("\n em \n") + partes.corpo));
        QVERIFY2(faltando(partes.conclusao, conclusao).isEmpty(),
                 qPrintable(faltando(partes.conclusao, conclusao) + QStringLiteral("\n em \n") +
                            partes.conclusao));
        // Searched in the whole report, not in one half of it, so a text listed as absent may
        // stand neither in the body nor in the conclusion.
        for (const QString &ausente : ausentes)
            QVERIFY2(!desfecho.rtf.contains(ausente), qPrintable(ausente));
        // The marker printed for a phrase that the bank lacks. Looking for it in every case shows
        // that each phrase a section asks for exists in the default bank.
        QVERIFY(!desfecho.rtf.contains(QStringLiteral("NAO_DEFINIDA")));

        // The grade shows in the closing sentences: those of the grade, in
        // their order, right after the conclusion items; no other.
        const QStringList esperados = fechamento(grau);
        // Passes at once for the grade "suspeito", whose list is empty; the loop after it then
        // does the work by excluding all four sentences. For the other grades the loop excludes
        // the sentences of the remaining grades.
        QVERIFY2(faltando(partes.conclusao, esperados).isEmpty(), qPrintable(partes.conclusao));
        for (const QString &frase : {Normal, AltaDensidade, Benignos, SemSinaisSuspeitos})
            if (!esperados.contains(frase))
                QVERIFY2(!partes.conclusao.contains(frase), qPrintable(frase));

        // Both readers take every report.
        Plataforma::Documento documento;
        // Here no list written by hand exists, so the two readers are compared with each other.
        // Without pandoc the check comes down to our reader accepting the RTF.
        QVERIFY(Plataforma::leRtf(documento, RTF_em_7_Bits(desfecho.rtf)).ok);
        if (pandoc.existe())
            QCOMPARE(pandoc.paragrafos(RTF_em_7_Bits(desfecho.rtf)),
                     LeituraDeLaudos::leituraDoDocumento(documento).paragrafos);
    }

    // The raw texts of the sections, before the spacing adjustments: the
    // laterality of the nodules and the two blanks of their conclusion item.
    void textosAntesDosAjustes() {
        AchadosMamografia a;
        a.Nodulos[0].chbMamasDescreverNoduloMamografia = true;
        // Calls the section functions directly on a report in progress instead of going through
        // gera, because the spacing adjustments would hide the blanks this test is about.
        LaudoMamografiaEmCurso laudo(a, frases);
        // No complete run is made here to prepare the accumulator, so the test empties it before
        // the first section is described.
        Limpa_a_Array_RTF_String();
        Descreve_Nodulos(laudo);
        // The side is kept with a blank in front and a full stop behind, ready to end the
        // conclusion item. Describing the nodules is what sets it, and it also raises the grade.
        QCOMPARE(laudo.Lateralidade_dos_Nodulos, QStringLiteral(" à direita."));
        QCOMPARE(laudo.Grau_dos_Achados, GrauDosAchados::suspeito);
        // Has to come after Descreve_Nodulos, whose side it uses. The item has a blank before the
        // side and the side brings its own, which makes two; in the report handed off a single one
        // remains.
        Conclui_Nodulos(laudo);
        QCOMPARE(laudo.Itens_da_Conclusao(), QStringLiteral("\\par Nódulo ovalado  à direita."));

        a.chbMamasDescreverMultiplosNodulosMamografia = true;
        LaudoMamografiaEmCurso multiplos(a, frases);
        // Checked before any section is described: the quantity is settled when the object is
        // built. It is 10 although a single nodule is ticked, so the box for multiple nodules
        // decides it.
        QCOMPARE(multiplos.Quantidade_de_Nodulos, 10);
        Descreve_Nodulos(multiplos);
        Conclui_Nodulos(multiplos);
        // For multiple nodules the side has neither the leading blank nor the full stop. So the
        // item has one blank before it and ends without a period, unlike the " bilaterais."
        // reached from single nodules.
        QCOMPARE(multiplos.Lateralidade_dos_Nodulos, QStringLiteral("bilaterais"));
        QCOMPARE(multiplos.Itens_da_Conclusao(), QStringLiteral("\\par Nódulos ovalados bilaterais"));
    }

    void lateralidade_data() {
        QTest::addColumn<QStringList>("lados");
        QTest::addColumn<QString>("esperado");
        // With no nodule the update is never called and the text stays empty, which is the
        // starting value the function expects.
        QTest::newRow("nenhum") << QStringList{} << "";
        QTest::newRow("esquerda") << QStringList{"esquerda"} << " à esquerda.";
        QTest::newRow("direita, direita") << QStringList{"direita", "direita"} << " à direita.";
        // Left first and then right. The row after it starts with the right and adds the left
        // twice: once both sides were seen, a further nodule leaves the result at "bilaterais".
        QTest::newRow("esquerda, direita") << QStringList{"esquerda", "direita"} << " bilaterais.";
        QTest::newRow("direita, esquerda, esquerda")
            << QStringList{"direita", "esquerda", "esquerda"} << " bilaterais.";
        // A side that is neither "direita" nor "esquerda" does not count. The value reached so far
        // is kept, instead of being cleared or turned into "bilaterais".
        QTest::newRow("lado digitado") << QStringList{"esquerda", "ambas"} << " à esquerda.";
    }
    void lateralidade() {
        QFETCH(QStringList, lados);
        QFETCH(QString, esperado);
        // The function takes the text by reference and updates it from its own previous value, one
        // nodule at a time. The loop repeats what describing a list of nodules does.
        QString lateralidade;
        for (const QString &lado : lados)
            Atualiza_Lateralidade_dos_Nodulos(lateralidade, lado);
        QCOMPARE(lateralidade, esperado);
    }

    void titulo_data() {
        QTest::addColumn<QString>("texto");
        // One letter for each setting, "t" for on. The position gives the meaning, so the rows and
        // the calls to liga in titulo must keep the same order.
        QTest::addColumn<QString>("marcas"); // upper case, underline, bold, italic
        QTest::addColumn<QString>("esperado");
        QTest::newRow("padrão") << "Mamografia"
                                << "tftf"
                                << R"(\cf1 \b MAMOGRAFIA\b0 \cf0)";
        // In RTF the first blank after \cf1 ends the control word and the second is text. With a
        // mark such as \b in between, each blank just ends a word; with no mark an extra blank is
        // left in front of the title.
        QTest::newRow("só maiúsculas, o branco fica") << "Mamografia"
                                                      << "tfff"
                                                      << R"(\cf1  MAMOGRAFIA\cf0)";
        QTest::newRow("rastreamento") << "Mamografia de rastreamento"
                                      << "tfff"
                                      << R"(\cf1  MAMOGRAFIA DE RASTREAMENTO\cf0)";
        // Every accented letter is upper-cased, not only "ó" and one "á".
        QTest::newRow("alta resolução") << "Mamografia de alta resolução"
                                        << "tfff"
                                        << R"(\cf1  MAMOGRAFIA DE ALTA RESOLUÇÃO\cf0)";
        QTest::newRow("dois á") << "Mamografia básica à tarde"
                                << "tfff"
                                << R"(\cf1  MAMOGRAFIA BÁSICA À TARDE\cf0)";
        // The marks are opened as italic, bold, underline and closed in reverse, so they nest
        // properly.
        QTest::newRow("todas") << "Mamografia"
                               << "tttt"
                               << R"(\cf1 \i \b \ul MAMOGRAFIA\ulnone\b0\i0\cf0)";
        QTest::newRow("nenhuma") << "Mamografia"
                                 << "ffff"
                                 << R"(\cf1  Mamografia\cf0)";
        QTest::newRow("sublinhado") << "Mamografia"
                                    << "ftff"
                                    << R"(\cf1 \ul Mamografia\ulnone \cf0)";
    }
    void titulo() {
        QFETCH(QString, texto);
        QFETCH(QString, marcas);
        QFETCH(QString, esperado);
        // The settings are strings, not booleans, so the letter of the row is turned into the text
        // "true" or "false".
        const auto liga = [&](int i) {
            return marcas.at(i) == QLatin1Char('t') ? QStringLiteral("true") : QStringLiteral("false");
        };
        TituloMamografia = texto;
        TituloMaiusculas = liga(0);
        TituloSublinhado = liga(1);
        TituloNegrito = liga(2);
        TituloItalico = liga(3);
        // The function takes no arguments and reads the globals assigned above; they have to be
        // set before this call. init restores them for the next row.
        QCOMPARE(Titulo_do_Laudo_Mamografia(), esperado);
    }

    void semTitulo() {
        // Without a title the report goes from the prologue straight to the colour of the body and
        // the first section. startsWith pins this down, as any remnant of the title would stand in
        // between.
        IncluirTituloMamografia = QStringLiteral("false");
        const DesfechoDoLaudoMamografia desfecho = gera(AchadosMamografia{});
        QVERIFY2(desfecho.rtf.startsWith(CasosDeLaudo::Prologo() +
                                         QStringLiteral(R"(\pard\sl276\f0\fs24 \qj \cf2\par \b Motivo)")),
                 qPrintable(desfecho.rtf));
        QVERIFY(!desfecho.rtf.contains(QStringLiteral("MAMOGRAFIA")));
    }

    void cabecalhoDaConclusao_data() {
        QTest::addColumn<QString>("texto");
        // Five positions here, read by liga in the same order below. The tab position is the
        // setting for paragraphs that start with a tab, which the heading follows as well.
        QTest::addColumn<QString>("marcas"); // upper case, colon, bold, table, tab
        QTest::addColumn<QString>("esperado");
        QTest::newRow("padrão") << "Conclusão"
                                << "tttff"
                                << R"(\par\par \b \cf3 CONCLUSÃO:\cf0\cf2 \b0)";
        QTest::newRow("impressão diagnóstica")
            << "Impressão diagnóstica e opinião"
            << "tftff"
            << R"(\par\par \b \cf3 IMPRESSÃO DIAGNÓSTICA E OPINIÃO\cf0\cf2 \b0)";
        // Without bold both \b and \b0 go, but the blank that followed the opening mark stays,
        // hence two blanks before \cf3.
        QTest::newRow("sem negrito nem maiúsculas") << "Conclusão"
                                                    << "ftfff"
                                                    << R"(\par\par  \cf3 Conclusão:\cf0\cf2)";
        // The tab is put after the colour and bold are closed, so that it belongs to the text of
        // the conclusion and not to the heading.
        QTest::newRow("com tabulação") << "Conclusão"
                                       << "tttft"
                                       << R"(\par\par \b \cf3 CONCLUSÃO:\cf0\cf2 \b0\tab )";
        QTest::newRow("em tabela") << "Conclusão"
                                   << "tttff"
                                   << R"(\par\par \b \cf3 CONCLUSÃO:\cf0\cf2 \b0)";
        // The two adjacent literals are joined by the compiler into "ttttt", five marks. In a
        // table the heading loses both its leading \par\par and the tab, although the tab setting
        // is on: the cells do the separating.
        QTest::newRow("em tabela, de fato") << "Conclusão"
                                            << "tttt"
                                               "t"
                                            << R"(\b \cf3 CONCLUSÃO:\cf0\cf2 \b0)";
    }
    void cabecalhoDaConclusao() {
        QFETCH(QString, texto);
        QFETCH(QString, marcas);
        QFETCH(QString, esperado);
        const auto liga = [&](int i) {
            return marcas.at(i) == QLatin1Char('t') ? QStringLiteral("true") : QStringLiteral("false");
        };
        ConclusaoPreferida = texto;
        ConclusaoMaiusculas = liga(0);
        ConclusaoDoisPontos = liga(1);
        ConclusaoNegrito = liga(2);
        Conclusao_dentro_de_Tabela = liga(3);
        IniciarParagrafosComTab = liga(4);
        // The function returns the heading and also stores it in the global
        // Cabecalho_da_Conclusao. The call must come before the next check, which would otherwise
        // see the heading of an earlier report.
        QCOMPARE(Gera_Cabecalho_da_Conclusao(), esperado);
        QCOMPARE(Cabecalho_da_Conclusao, esperado);
    }

    // The conclusion in a table: the row opens before the heading, the text
    // is the second cell, and the row is closed after the conclusion, so that
    // BI-RADS and the recommendations stand below it; both readers agree.
    void conclusaoEmTabela() {
        // The one setting changed. The findings are chosen so that an item, a closing sentence,
        // BI-RADS and a recommendation all appear, which shows what falls inside the row and what
        // falls below it.
        Conclusao_dentro_de_Tabela = QStringLiteral("true");
        AchadosMamografia a;
        a.chbMamasMastectomiaMamografia = true;
        a.cbUSMamasBIRADSMamografia = QStringLiteral("2");
        a.chbMamasSugestaoNenhuma = false;
        a.chbMamasSugestaoRotina = true;
        const DesfechoDoLaudoMamografia desfecho = gera(a);
        // The row has two cells, with right edges at 1980 and 8482. The first \cell closes the
        // heading, the second closes the conclusion, \row ends the row and \pard leaves the table.
        // Without that \pard the recommendations would still count as table text.
        QVERIFY2(
            desfecho.rtf.contains(QStringLiteral(
                R"(\par\par\trowd\trgaph70\cellx1980\cellx8482\pard\intbl \b \cf3 CONCLUSÃO:\cf0\cf2 )"
                R"(\b0\cell \par Controle pós mastectomia esquerda.\par Ausência de sinais radiográficos )"
                R"(sugestivos de malignidade. \cell\row\pard \par \b Recomendações:)")),
            qPrintable(desfecho.rtf));
        // The paragraphs with a leading | are those in the cells: heading, item and closing
        // sentence. The recommendations and the BI-RADS sentence have none, and in the default
        // order the recommendations come first.
        confereLeituras(
            desfecho.rtf,
            {QStringLiteral("<b>MAMOGRAFIA</b>"), QStringLiteral("<b>Motivo do Exame:</b>"),
             QStringLiteral("Rotina."), QStringLiteral("<b>Técnica:</b>"),
             QStringLiteral("Estudo radiográfico das mamas realizado com incidências craniocaudal e "
                            "mediolateral oblíqua."),
             QStringLiteral("<b>Descrição:</b>"),
             QStringLiteral("Pele e tecido adiposo subcutâneo sem alterações."),
             QStringLiteral("Mastectomia à esquerda."),
             QStringLiteral("Parênquima mamário com predomínio do componente fibroglandular."),
             QStringLiteral("Ausência de microcalcificações agrupadas de padrão suspeito."),
             QStringLiteral("Ausência de nódulos detectáveis."),
             QStringLiteral("Linfonodos axilares de padrão habitual bilaterais."),
             QStringLiteral("|<b>CONCLUSÃO:</b>"), QStringLiteral("|Controle pós mastectomia esquerda."),
             QStringLiteral("|") + SemSinaisSuspeitos, QStringLiteral("<b>Recomendações:</b>"),
             QStringLiteral("Sugere-se controle radiográfico de rotina."),
             QStringLiteral("Pelo sistema de padronização BI-RADS ®: Categoria 2.")});
    }

    // The conclusion in capitals between its markers; bold text around it.
    void conclusaoEmMaiusculas() {
        TextoDaConclusaoEmMaiusculas = TextoDaConclusaoEmNegrito = QStringLiteral("true");
        AchadosMamografia a;
        a.chbMamasMastectomiaMamografia = true;
        a.cbUSMamasBIRADSMamografia = QStringLiteral("3");
        const DesfechoDoLaudoMamografia desfecho = gera(a);
        // The whole part after the heading is compared, not pieces of it, so anything added or
        // lost shows. The BI-RADS sentence lies outside the capitals and keeps its case. The
        // heading settings are untouched, so divide still finds its place.
        QCOMPARE(
            divide(desfecho.rtf).conclusao,
            QStringLiteral(R"(\b \PAR CONTROLE PÓS MASTECTOMIA ESQUERDA.\PAR AUSÊNCIA DE SINAIS )"
                           R"(RADIOGRÁFICOS SUGESTIVOS DE MALIGNIDADE. \B0 )"
                           R"(\par Pelo sistema de padronização BI-RADS ®: Categoria 3. \cf0\par\par })"));
    }

    // The order setting orders the body paragraphs among themselves and the
    // four closing ones among themselves; the body always comes first.
    void ordemDosParagrafos() {
        // Starts from the program's own list, so every name is present and the moves keep the list
        // complete. The names must match it exactly, because indexOf gives -1 for an unknown one
        // and move needs a valid index.
        QStringList ordem = Paragrafos_do_Laudo(Exame_Mamografia());
        ordem.move(ordem.indexOf(QStringLiteral("conclusão")), 0);
        ordem.move(ordem.indexOf(QStringLiteral("bi_rads")), 1);
        ordem.move(ordem.indexOf(QStringLiteral("comparação_com_exame_anterior")), 2);
        ordem.move(ordem.indexOf(QStringLiteral("nódulos")), 3);
        // The setting keeps the order as one string with an asterisk between the names. It now
        // begins with conclusão, bi_rads, comparação_com_exame_anterior and nódulos, followed by
        // the rest in their old order.
        Ordem_dos_Paragrafos_Mamografia = ordem.join(QLatin1Char('*'));
        AchadosMamografia a;
        a.cbUSMamasBIRADSMamografia = QStringLiteral("1");
        a.chbMamasSugestaoNenhuma = false;
        a.chbMamasPrimeiroExame = true;
        const DesfechoDoLaudoMamografia desfecho = gera(a);
        // Although the conclusion is first in the setting, it comes after the body. Within the
        // body the comparison and the nodules have moved ahead of the exam reason; within the
        // closing part BI-RADS now stands before the recommendations.
        QCOMPARE(
            faltando(desfecho.rtf, {QStringLiteral("Primeiro exame"), QStringLiteral("Ausência de nódulos"),
                                    QStringLiteral("Motivo do Exame"), QStringLiteral("Linfonodos axilares"),
                                    QStringLiteral("CONCLUSÃO"), Normal, QStringLiteral("BI-RADS"),
                                    QStringLiteral("Recomendações")}),
            QString());
    }

    void cirurgiasDoMesmoLado() {
        // A sentinel: if the stopped run had cleared or written to the accumulator, this text
        // would be gone at the check below.
        rtf_string = QStringLiteral("anterior");
        AchadosMamografia a;
        a.chbMamasMastectomiaMamografia = a.chbMamasQuadrantectomiaMamografia = true;
        a.cbMamasMastectomiaLadoMamografia = a.cbMamasQuadrantectomiaLadoMamografia =
            QStringLiteral("direita");
        // Phrases read from the file: the check comes first.
        const DesfechoDoLaudoMamografia desfecho = Gera_Laudo_Mamografia(a);
        // Impedido is kept apart from Recusado, which is used for an unreadable measure. The
        // message explains the conflict, and the report text stays empty so that there is nothing
        // to hand off.
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamografia::Tipo::Impedido);
        QCOMPARE(desfecho.mensagem,
                 QStringLiteral("Não é possível assinalar quadrantectomia e mastectomia do mesmo lado."));
        QVERIFY(desfecho.rtf.isEmpty());
        QCOMPARE(rtf_string, QStringLiteral("anterior"));
        // The same rule holds when the phrases are passed in, so the check does not depend on
        // which of the two overloads was called.
        QCOMPARE(gera(a).tipo, DesfechoDoLaudoMamografia::Tipo::Impedido);
    }

    // A measure that is no number stops the report, naming its field; the
    // accumulator's half-built text is never handed off.
    void medidaIlegivel_data() {
        QTest::addColumn<Preparo>("preparo");
        QTest::addColumn<QString>("campo");
        QTest::newRow("nódulo 1") << Preparo([](AchadosMamografia &a, FrasesDoLaudoMamografia &) {
            a.Nodulos[0].chbMamasDescreverNoduloMamografia = true;
            // A single decimal comma might be read as a number; with two commas the text is none.
            // The measure is cited in the untouched form, so it has to be read.
            a.Nodulos[0].nudMamasNodcMamografia = QStringLiteral("1,2,3");
        }) << "Nódulo 1, medida";
        QTest::newRow("nódulo 2 de dois") << Preparo([](AchadosMamografia &a, FrasesDoLaudoMamografia &) {
            a.Nodulos[0].chbMamasDescreverNoduloMamografia = a.Nodulos[1].chbMamasDescreverNoduloMamografia =
                true;
            // An empty measure is refused just like a wrong one, not taken as zero. Nodule 1 is
            // valid here, which shows that the message names the nodule at fault and not the first
            // in the list.
            a.Nodulos[1].nudMamasNodcMamografia = QString();
        }) << "Nódulo 2, medida";
        QTest::newRow("múltiplos, à esquerda")
            << Preparo([](AchadosMamografia &a, FrasesDoLaudoMamografia &) {
                   a.chbMamasDescreverMultiplosNodulosMamografia = true;
                   // The right-hand measure keeps its valid value, so the message has to name the
                   // left one.
                   a.nudMamasMultiplosNods2Mamografia = QStringLiteral("x");
               })
            << "Múltiplos nódulos, maior à esquerda";
        QTest::newRow("linfonodo intramamário")
            << Preparo([](AchadosMamografia &a, FrasesDoLaudoMamografia &) {
                   // The node has a measure of its own and no nodule is described, so the refusal
                   // covers this field as well.
                   a.chbMamografiaLinfonodoIntramamario = true;
                   a.nudMamografiaLinfonodoIM = QStringLiteral("abc");
               })
            << "Linfonodo intramamário, medida";
    }
    void medidaIlegivel() {
        QFETCH(Preparo, preparo);
        QFETCH(QString, campo);
        AchadosMamografia a;
        preparo(a, frases);
        const DesfechoDoLaudoMamografia desfecho = gera(a);
        // Recusado asks for a correction in one field. The name is looked for between quotation
        // marks, so "Nódulo 1, medida" has to be the complete name and not a part of a longer
        // text.
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamografia::Tipo::Recusado);
        QVERIFY2(desfecho.mensagem.contains(QLatin1Char('"') + campo + QLatin1Char('"')),
                 qPrintable(desfecho.mensagem));
        QVERIFY(desfecho.rtf.isEmpty());
    }

    // The report uses the conclusion texts without their final period; the
    // settings keep the period the user saved.
    void configuracoesIntactas() {
        // Saved with a final period, which would end up in the middle of the item. The report has
        // to drop it and add the side: "Controle pós mastectomia." becomes "Controle pós
        // mastectomia esquerda."
        ConclusaoPreferidaMastectomia_Mamografia = QStringLiteral("Controle pós mastectomia.");
        ConclusaoPreferidaNodulo = QStringLiteral("Nódulo suspeito.");
        ConclusaoPreferidaMultiplosNodulos_Mamografia = QStringLiteral("Nódulos.");
        // Taken after the three texts were changed, so it holds what the user would have saved,
        // periods included. It is compared with the settings at the end, after every run.
        const QStringList antes = Valores_das_Configuracoes_do_Exame(Exame_Mamografia());
        AchadosMamografia a;
        a.chbMamasMastectomiaMamografia = true;
        a.Nodulos[0].chbMamasDescreverNoduloMamografia = true;
        // Two runs in a row must give the same conclusion. Removing the period in the global
        // itself, or adding the side to it, would alter what the second run starts from.
        for (int vez = 0; vez < 2; ++vez) {
            const QString conclusao = divide(gera(a).rtf).conclusao;
            QVERIFY2(
                conclusao.contains(QStringLiteral(
                    R"(\par Controle pós mastectomia esquerda.\par Nódulo suspeito ovalado à direita.)")),
                qPrintable(conclusao));
        }
        // A second nodule switches the conclusion to the text for several nodules, which has its
        // own period to drop: "Nódulos." becomes "Nódulos à direita."
        a.Nodulos[1].chbMamasDescreverNoduloMamografia = true;
        QVERIFY(gera(a).rtf.contains(QStringLiteral(R"(\par Nódulos à direita.)")));
        QCOMPARE(Valores_das_Configuracoes_do_Exame(Exame_Mamografia()), antes);
    }

    // Partly obscured margins are obscured by the parenchyma; the quadrant
    // names lose hyphen and accent only when the setting says so.
    void refinamento_data() {
        QTest::addColumn<QString>("superoLateral");
        QTest::addColumn<QString>("esperado");
        // The expected piece joins the two refinements in one sentence: the words on the
        // parenchyma are added in both rows, while the spelling of the quadrant changes with the
        // setting.
        QTest::newRow("grafia com hífen")
            << "false"
            << "margens parcialmente obscurecidas pelo parênquima, localizado no "
               "quadrante ínfero-medial";
        QTest::newRow("superolateral") << "true"
                                       << "margens parcialmente obscurecidas pelo parênquima, localizado no "
                                          "quadrante inferomedial";
    }
    void refinamento() {
        QFETCH(QString, superoLateral);
        QFETCH(QString, esperado);
        MamografiaUsarSuperoLateral = superoLateral;
        AchadosMamografia a;
        a.Nodulos[0].chbMamasDescreverNoduloMamografia = true;
        // Three sections are filled, each with a different quadrant, so that the spelling is
        // checked in nodules, calcifications and asymmetry alike and no match comes from the wrong
        // section.
        a.Nodulos[0].cbMamasNodMargens = QStringLiteral("margens parcialmente obscurecidas");
        a.Nodulos[0].cbMamasNodLocalMamografia = QStringLiteral("no quadrante ínfero-medial da mama");
        a.chbMamasCalcificacoesRegulares = true;
        a.cbMamasCalcificacoesRegularesLocal = QStringLiteral("no quadrante súpero-medial da mama");
        a.chbMamasAssimetriaFocal = true;
        a.cbMamasAssimetriaFocalLocal = QStringLiteral("no quadrante ínfero-lateral da mama");
        const QString rtf = gera(a).rtf;
        QVERIFY2(rtf.contains(esperado), qPrintable(rtf));
        // The spelling must change in both directions: with the setting on the hyphenated form is
        // gone, with it off the joined form does not appear. Comparing each search with this flag
        // covers both rows with the same lines.
        const bool refinado = superoLateral == QLatin1String("true");
        QCOMPARE(rtf.contains(QStringLiteral("súpero-medial")), !refinado);
        QCOMPARE(rtf.contains(QStringLiteral("superomedial")), refinado);
        QCOMPARE(rtf.contains(QStringLiteral("inferolateral")), refinado);
        // The addition must happen once. If it were applied again to a text that already has it,
        // "pelo parênquima" would be doubled.
        QVERIFY(!rtf.contains(QStringLiteral("pelo parênquima pelo")));
    }

    void reinicio_data() {
        QTest::addColumn<QString>("configuracao");
        QTest::addColumn<ReinicioDoFormulario>("esperado");
        // The setting is a word, not a yes or no: "auto" restarts the form without asking,
        // "semiauto" leaves the question to the user, and "manual" leaves the form alone.
        QTest::newRow("auto") << "auto" << ReinicioDoFormulario::Sim;
        QTest::newRow("semiauto") << "semiauto" << ReinicioDoFormulario::Perguntar;
        QTest::newRow("manual") << "manual" << ReinicioDoFormulario::Nao;
    }
    void reinicio() {
        QFETCH(QString, configuracao);
        QFETCH(ReinicioDoFormulario, esperado);
        ConfigReiniciarFormulario = configuracao;
        // The generator just returns the choice in the outcome, next to the report; acting on it
        // is left to the caller.
        QCOMPARE(gera(AchadosMamografia{}).reinicio, esperado);
    }

    // The phrases come from the file at every report: an edit applies to the
    // next report, a key the file lacks prints its marker.
    void frasesDoArquivo() {
        {
            // The inner block ends the life of this object before the report opens the same file,
            // so the two do not hold it at once.
            TXMLConfig banco(Caminho_do_Banco_de_Frases());
            banco.WriteString(QStringLiteral("Frases_Mamografia"),
                              QStringLiteral("Frase_Mamografia_Motivo_Rotina"),
                              QStringLiteral("Rastreamento {\\i anual}."));
        }
        // The braces and \i come out unchanged: a phrase of the bank is inserted as RTF, unlike
        // text typed in the form, which is escaped.
        QVERIFY(Gera_Laudo_Mamografia(AchadosMamografia{})
                    .rtf.contains(QStringLiteral(R"(\par Rastreamento {\i anual}.\par)")));

        // Replaces the whole bank by one with a single key. The reason sentence is found, the
        // title of its section is not, which puts the marker right before "Rotina."
        gravaArquivo(Caminho_do_Banco_de_Frases(),
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML_Configuration><Frases_Mamografia "
                     "Frase_Mamografia_Motivo_Rotina=\"Rotina.\"/></XML_Configuration>\n");
        const QString rtf = Gera_Laudo_Mamografia(AchadosMamografia{}).rtf;
        QVERIFY2(rtf.contains(QStringLiteral(R"(\par **NAO_DEFINIDA**\par Rotina.)")), qPrintable(rtf));
        // Producing a report does not complete the bank: the keys that were missing are still
        // missing afterwards, so the file stays as the user left it.
        QVERIFY(!leArquivo(Caminho_do_Banco_de_Frases()).contains("Incidencias"));
    }

    // Combined on and nothing stored: the user is sent to the breast
    // ultrasound tab; nothing is handed off.
    void laudoConjugadoSemUltrassonografia() {
        // init emptied the stored ultrasound body, so turning the switch on is enough to reach
        // this state.
        Conjugar_Mamografia_Ativo = QStringLiteral("true");
        const DesfechoDoLaudoMamografia desfecho = gera(AchadosMamografia{});
        // An outcome of its own, neither refusal nor block: it comes with a tab index for the form
        // to open and a message on how to go on.
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamografia::Tipo::AguardandoLaudoUS);
        QCOMPARE(desfecho.aba, 1);
        QVERIFY(desfecho.rtf.isEmpty());
        QCOMPARE(
            desfecho.mensagem,
            QStringLiteral("A opção \"Conjugar mamografia com ultrassonografia de mamas\" está "
                           "assinalada, mas o laudo do US ainda não foi gerado.\r\n\r\nPor favor continue a "
                           "seguir com o laudo da ULTRASSONOGRAFIA."));
    }

    // The breast ultrasound report stored, then the mammography report: one
    // report, the ultrasound body after its title in its slot, the
    // correlation after it; both readers read it in order. The stored body
    // serves the next report again.
    void laudoConjugado() {
        Conjugar_Mamografia_Ativo = QStringLiteral("true");
        // This order is required: with the switch on, the ultrasound report is stored instead of
        // handed off, and the mammography run needs it there. A copy is kept to check later that
        // the stored text was not altered.
        QCOMPARE(Gera_Laudo_US_Mamas(AchadosMamas{}, {}).tipo, DesfechoDoLaudoMamas::Tipo::Armazenado);
        const QString armazenado = Laudo_US_Mamas_Armazenado;
        QVERIFY(!armazenado.isEmpty());

        AchadosMamografia a;
        a.rbCorrelacaoNaoCorrelacionar = false;
        a.rbCorrelacaoCom_ultrassonografia_demonstra = true;
        a.memoCorrelacaoCom_mamografia_demonstra = QStringLiteral("cisto simples");
        const DesfechoDoLaudoMamografia desfecho = gera(a);
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamografia::Tipo::Entregar);
        // The first 40 characters of the stored body are enough to show where it was inserted,
        // after the axillae paragraph and its own title; the list of paragraphs below covers the
        // rest.
        QVERIFY2(desfecho.rtf.contains(QStringLiteral(R"(bilaterais.\par \par\b Ultrassonografia:\b0\par )") +
                                       armazenado.left(40)),
                 qPrintable(desfecho.rtf));
        // The piece starts with the end of the ultrasound body, whose group closes with \cf0}, and
        // ends with the opening of the conclusion. So the correlation has to stand between the two
        // with nothing else around it.
        QVERIFY(desfecho.rtf.contains(QStringLiteral(
            R"(\cf0}\par \b Correlação ultrassonográfica:\b0\par A correlação com a )"
            R"(ultrassonografia mamária demonstra cisto simples.\par\par \b \cf3 CONCLUSÃO)")));
        // The ultrasound contributes its description alone: its paragraphs stand between the
        // mammography description and the correlation, and a single conclusion closes the combined
        // report.
        confereLeituras(
            desfecho.rtf,
            {QStringLiteral("<b>MAMOGRAFIA</b>"),
             QStringLiteral("<b>Motivo do Exame:</b>"),
             QStringLiteral("Rotina."),
             QStringLiteral("<b>Técnica:</b>"),
             QStringLiteral(
                 "Estudo radiográfico das mamas realizado com incidências craniocaudal e mediolateral "
                 "oblíqua."),
             QStringLiteral("<b>Descrição:</b>"),
             QStringLiteral("Pele e tecido adiposo subcutâneo sem alterações."),
             QStringLiteral("Parênquima mamário com predomínio do componente fibroglandular."),
             QStringLiteral("Ausência de microcalcificações agrupadas de padrão suspeito."),
             QStringLiteral("Ausência de nódulos detectáveis."),
             QStringLiteral("Linfonodos axilares de padrão habitual bilaterais."),
             QStringLiteral("<b>Ultrassonografia:</b>"),
             QStringLiteral("Mamas de morfologia normal e contornos regulares."),
             QStringLiteral("Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado."),
             QStringLiteral(
                 "Observa-se distribuição habitual do estroma fibroglandular e do tecido adiposo."),
             QStringLiteral("Não se observam imagens nodulares sólidas ou císticas."),
             QStringLiteral("Ausência de linfonodomegalias axilares."),
             QStringLiteral("<b>Correlação ultrassonográfica:</b>"),
             QStringLiteral("A correlação com a ultrassonografia mamária demonstra cisto simples."),
             QStringLiteral("<b>CONCLUSÃO:</b>"),
             Normal});

        // Again with the same stored body; then without the combined switch,
        // neither the body nor the correlation.
        QCOMPARE(gera(a).rtf, desfecho.rtf);
        // The body is used, not consumed, so a corrected mammography report can be produced
        // without repeating the ultrasound one.
        QCOMPARE(Laudo_US_Mamas_Armazenado, armazenado);
        // The findings and the stored body stay as they were. The switch alone takes both sections
        // out of the report, so leftovers of an earlier combined report cannot slip into a
        // separate one.
        Conjugar_Mamografia_Ativo = QStringLiteral("false");
        const QString sozinho = gera(a).rtf;
        QVERIFY(!sozinho.contains(QStringLiteral("Ultrassonografia:")));
        QVERIFY(!sozinho.contains(QStringLiteral("Correlação")));
    }
};

QTEST_MAIN(TstGeradorDeLaudoMamografia)
#include "tst_geradordelaudomamografia.moc"
