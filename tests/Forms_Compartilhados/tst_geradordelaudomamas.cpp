// The breast ultrasound report from findings to the text handed off: whole
// reports written out by hand, the sentences and conclusion items of each
// section, the combined report, the run that stops, and the reading of every
// report by our report document and by pandoc.

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Banco_de_Frases/XMLConfig.h"
#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/EstadoDoLaudoMamas.h"
#include "Forms_Compartilhados/GeradorDeLaudoMamas.h"
#include "Forms_Compartilhados/ImplantesEAxilasMamas.h"
#include "Forms_Compartilhados/LaudoMamasEmCurso.h"
#include "Forms_Compartilhados/NodulosMamas.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/LaudoConjugado.h"
#include "Principal/ListaDeMedicos.h"
#include "Principal/RtfEmSeteBits.h"
#include "comum/AmbienteDeTeste.h"

#include "LaudosMamasDeReferencia.h"
#include "LeituraDeLaudos.h"

#include <QtTest>

#include <functional>
#include <memory>

using Preparo = std::function<void(AchadosMamas &, FrasesDoLaudoMamas &)>;
Q_DECLARE_METATYPE(Preparo)
Q_DECLARE_METATYPE(ReinicioDoFormulario)

namespace {

using namespace LaudosMamasDeReferencia;

const QString Cabecalho = QStringLiteral(R"(\b \cf3 CONCLUSÃO:\cf0\cf2\b0 )");
const QDate DataAnterior(2024, 3, 14);

// The text of the report before and after the conclusion heading.
struct Partes {
    QString corpo;
    QString conclusao;
};

Partes divide(const QString &rtf) {
    const qsizetype cabecalho = rtf.indexOf(Cabecalho);
    if (cabecalho < 0)
        return {rtf, {}};
    return {rtf.left(cabecalho), rtf.mid(cabecalho + Cabecalho.size())};
}

// Where the pieces are not in `texto` in this order, the first one missing.
QString faltando(const QString &texto, const QStringList &pecas) {
    qsizetype desde = 0;
    for (const QString &peca : pecas) {
        const qsizetype achada = texto.indexOf(peca, desde);
        if (achada < 0)
            return peca;
        desde = achada + peca.size();
    }
    return {};
}

} // namespace

class TstGeradorDeLaudoMamas : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    FrasesDoLaudoMamas frases;
    QStringList avisos;
    int perguntas = 0;
    LeituraDeLaudos::Pandoc pandoc;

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
        const QByteArray bytes = RTF_em_7_Bits(rtf);
        const Plataforma::ResultadoDaLeitura lido = Plataforma::leRtf(documento, bytes);
        QVERIFY2(lido.ok, qPrintable(lido.erro));
        const LeituraDeLaudos::Leitura nossa = LeituraDeLaudos::leituraDoDocumento(documento);
        const QString esperadas = tags.trimmed();
        QCOMPARE(nossa.ocultos.join(QLatin1Char(' ')).simplified(), esperadas);
        if (!pandoc.existe())
            return;
        const QStringList deles =
            pandoc.paragrafos(pandocLeNossoRtf ? Plataforma::gravaRtf(documento) : bytes);
        QCOMPARE(deles, nossa.paragrafos);
    }

    void confereDocumento(const QString &rtf, const QStringList &paragrafos, const QStringList &ocultos) {
        Plataforma::Documento documento;
        QVERIFY(Plataforma::leRtf(documento, RTF_em_7_Bits(rtf)).ok);
        const LeituraDeLaudos::Leitura leitura = LeituraDeLaudos::leituraDoDocumento(documento);
        QCOMPARE(leitura.paragrafos, paragrafos);
        QCOMPARE(leitura.ocultos, ocultos);
    }

private slots:
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        Define_Aviso_de_Assinatura_sem_Medico([this](const QString &m) { avisos << m; });
    }

    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Arquivo_INI();
        Le_Configuracoes_US_de_Mamas();
        Resetar_Banco_de_Frases_ZA();
        frases = Le_Frases_do_Laudo_Mamas();
        rtf_string.clear();
        Laudo_US_Mamas_Armazenado.clear();
        Conjugar_Mamografia_Ativo = QStringLiteral("false");
        avisos.clear();
        perguntas = 0;
    }

    void cleanup() {
        Conjugar_Mamografia_Ativo = QStringLiteral("false");
        pasta.reset();
    }

    // The untouched form with the default settings and phrase bank, read
    // from the phrase bank file as a click does.
    void laudoPadrao() {
        const DesfechoDoLaudoMamas desfecho = Gera_Laudo_US_Mamas(AchadosMamas{}, {});
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamas::Tipo::Entregar);
        QCOMPARE(desfecho.rtf, Padrao());
        QCOMPARE(rtf_string, Padrao());
        QCOMPARE(RTF_em_7_Bits(desfecho.rtf), PadraoEmSeteBits());
        QCOMPARE(desfecho.reinicio, ReinicioDoFormulario::Nao);
        QVERIFY(ExameMamasNormal);
        QVERIFY(Laudo_US_Mamas_Armazenado.isEmpty());

        confereDocumento(
            desfecho.rtf,
            {QStringLiteral("<b>ULTRASSONOGRAFIA DE MAMAS</b>"),
             QStringLiteral("Mamas de morfologia normal e contornos regulares."),
             QStringLiteral("Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado."),
             QStringLiteral("Observa-se distribuição habitual do estroma fibroglandular e do tecido "
                            "adiposo."),
             QStringLiteral("Não se observam imagens nodulares sólidas ou císticas."),
             QStringLiteral("Ausência de linfonodomegalias axilares."), QStringLiteral("<b>CONCLUSÃO:</b>"),
             QStringLiteral("Exame sem anormalidades detectáveis pelo método.")},
            {});
        confereLeituras(desfecho.rtf, {});
    }

    void laudoCompleto() {
        gravaArquivo(pasta->arquivo(QStringLiteral("MEDICOS.DAT")), "Dra. Ana Souza\r\n");
        TituloCentralizado = TituloNegrito = TextoJustificado = QStringLiteral("false");
        TituloSublinhado = LaudoEmItalico = Conclusao_dentro_de_Tabela = TextoDaConclusaoEmNegrito =
            Inserir_Tags_no_Laudo = AssinaturaIncluir = QStringLiteral("true");
        Recalcula_Valores_Derivados();
        SLMamas = QStringLiteral("\\par\\par ");

        AchadosMamas a;
        a.chbMamasMastectomia = true;
        a.cbMamasMastectomiaLado = QStringLiteral("esquerda");
        a.chbMamasImplantesNormais = true;
        a.rbMamasEctasiasDuctaisAusentes = false;
        a.rbMamasEctasiasDuctaisAnecoicasBILAT = true;
        a.cbUSMamasBIRADS = QStringLiteral("2");
        a.rbNaoComparar3 = false;
        a.rbNaoDisponivel3 = true;
        a.chbMamasRessaltarLimitacoesDoMetodo = true;

        const DesfechoDoLaudoMamas desfecho = gera(a);
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamas::Tipo::Entregar);
        QCOMPARE(desfecho.rtf, Completo());
        QVERIFY(avisos.isEmpty());
        QVERIFY(!ExameMamasNormal);

        const QString quando =
            QStringLiteral("Quando utilizada isoladamente, a ultrassonografia de mamas tem "
                           "sensibilidade reduzida para alguns achados, como "
                           "microcalcificações.");
        confereDocumento(
            desfecho.rtf,
            {QStringLiteral("ULTRASSONOGRAFIA DE MAMAS"),
             QStringLiteral("Mama esquerda ausente (status pós cirúrgico)."),
             QStringLiteral("Mama direita de morfologia normal e contornos regulares."),
             QStringLiteral("Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado."),
             QStringLiteral(
                 "Observa-se distribuição habitual do estroma fibroglandular e do tecido adiposo."),
             QStringLiteral("Não se observam imagens nodulares sólidas ou císticas."),
             QStringLiteral("Implantes bilaterais de contornos regulares e conteúdo anecogênico."),
             QStringLiteral("Presença de algumas ectasias ductais retroareolares bilaterais com contornos "
                            "regulares e conteúdo anecogênico."),
             QStringLiteral("Ausência de linfonodomegalias axilares."),
             QStringLiteral("<b>Comparação com Exames Anteriores:</b>"),
             QStringLiteral("Exames anteriores não disponíveis para análise comparativa."),
             QStringLiteral("|<b>CONCLUSÃO:</b>"), QStringLiteral("|<b>Controle pós mastectomia.</b>"),
             QStringLiteral("|<b>Implantes sem evidências de rotura.</b>"),
             QStringLiteral("|<b>Ectasias ductais bilaterais.</b>"),
             QStringLiteral("|<b>Restante do exame sem anormalidades detectáveis pelo método.</b>"),
             QStringLiteral("|<b>Classificação ACR BI-RADS ®: 2</b>"), QStringLiteral("|") + quando,
             QStringLiteral("Médico responsável: <b>Dra. Ana Souza</b>")},
            {QStringLiteral("#mastectomia #ectasia_ductal #protese_mamaria")});
        confereLeituras(desfecho.rtf, QStringLiteral("#mastectomia #ectasia_ductal #protese_mamaria"));
    }

    // Each case: the findings (and settings or phrases) changed from the
    // untouched form; pieces that must stand in this order before the
    // conclusion heading and after it; texts that must not stand anywhere;
    // the search tags. The pieces are the report as handed off, after the
    // spacing adjustments.
    void secoes_data() {
        QTest::addColumn<Preparo>("preparo");
        QTest::addColumn<QStringList>("corpo");
        QTest::addColumn<QStringList>("conclusao");
        QTest::addColumn<QStringList>("ausentes");
        QTest::addColumn<QString>("tags");

        const QString normal = QStringLiteral(R"(\par Exame sem anormalidades detectáveis pelo método.)");
        const QString restante =
            QStringLiteral(R"(\par Restante do exame sem anormalidades detectáveis pelo método.)");
        const QString mamasNormais =
            QStringLiteral(R"(\par Mamas de morfologia normal e contornos regulares.)");
        const QString axilas = QStringLiteral(R"(\par Ausência de linfonodomegalias axilares.)");
        const QString semNodulos =
            QStringLiteral(R"(\par Não se observam imagens nodulares sólidas ou císticas.)");
        const QString pele =
            QStringLiteral(R"(\par Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado.)");
        const QString comparacao = QStringLiteral(R"(\b Comparação com Exames Anteriores:\b0 )");
        const auto nada = [](AchadosMamas &, FrasesDoLaudoMamas &) {
        };

        // Exam reason.
        QTest::newRow("motivo não descrito")
            << Preparo(nada) << QStringList{R"(\qj\cf2\par Mamas de)"} << QStringList{normal}
            << QStringList{"Motivo do Exame", "Rotina"} << QString();
        QTest::newRow("motivo: rotina com subtítulo")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) { a.chbMamasDescreverMotivoDoExame = true; })
            << QStringList{R"(\qj\cf2\par \b Motivo do Exame:\b0\par  Rotina.\par )" + mamasNormais}
            << QStringList{normal} << QStringList{} << QString();
        QTest::newRow("motivo: os sete, sem subtítulo")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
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
                   a.chbMamasDescreverMotivoDoExame = true;
                   a.chbMamasRotina = false;
               })
            << QStringList{R"(\qj\cf2\par Mamas de)"} << QStringList{normal} << QStringList{"Motivo do Exame"}
            << QString();

        // Introduction and body title stand before the slots.
        QTest::newRow("introdução e título do corpo")
            << Preparo([](AchadosMamas &, FrasesDoLaudoMamas &f) {
                   f._Frase_Introdutoria_Mamas = QStringLiteral("Exame realizado com transdutor linear.");
                   f.Titulo_da_Secao_Corpo_do_Laudo_US_de_Mamas = QStringLiteral(R"(\b Achados:\b0)");
               })
            << QStringList{R"(\qj\cf2\par Exame realizado com transdutor linear.\par \b Achados:\b0)" +
                           mamasNormais}
            << QStringList{normal} << QStringList{} << QString();
        QTest::newRow("frase inicial vazia")
            << Preparo([](AchadosMamas &, FrasesDoLaudoMamas &f) { f.Frase__Inicial_Laudo_Mamas.clear(); })
            << QStringList{R"(\qj\cf2)" + pele} << QStringList{normal} << QStringList{"Mamas de morfologia"}
            << QString();

        // Surgeries.
        QTest::newRow("mastectomia à esquerda")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasMastectomia = true;
                   a.cbMamasMastectomiaLado = QStringLiteral("esquerda");
               })
            << QStringList{R"(\par Mama esquerda ausente (status pós cirúrgico).)"
                           R"(\par Mama direita de morfologia normal e contornos regulares.)" +
                           pele}
            << QStringList{R"(\par Controle pós mastectomia.)" + restante}
            << QStringList{"Mamas de morfologia", "Exame sem anormalidades"}
            << QStringLiteral(" #mastectomia");
        QTest::newRow("quadrantectomia à direita")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) { a.chbMamasQuadrantectomia = true; })
            << QStringList{R"(\par Mama direita apresentando distorções arquiteturais de natureza cicatricial. )"
                           R"(Mama esquerda de morfologia normal e contornos regulares.)"
                           R"(\par A avaliação das mamas demonstra:)" +
                           pele}
            << QStringList{R"(\par Alterações cicatriciais pós cirúrgicas à direita.)" + restante}
            << QStringList{"Mamas de morfologia"} << QStringLiteral(" #quadrantectomia");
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
            ConfigMamasCitarPele = QStringLiteral("True");
        }) << QStringList{mamasNormais + R"(\par Observa-se distribuição)"}
                                         << QStringList{normal} << QStringList{"Pele e tecido"} << QString();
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
        QTest::newRow("implantes íntegros retroglandulares")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasImplantesNormais = a.chbCitarTipodeImplante = true;
               })
            << QStringList{R"(\par Implantes bilaterais de contornos regulares e conteúdo anecogênico, em )"
                           R"(topografia retroglandular.)" +
                           axilas}
            << QStringList{R"(\par Implantes sem evidências de rotura.)"} << QStringList{"retroglandular, "}
            << QStringLiteral(" #protese_mamaria");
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
        QTest::newRow("só conteúdo heterogêneo à esquerda")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbMamasImplantesConteudoHeterogeneo = true;
                   a.cbMamasImplantesConteudoHeterogeneo = QStringLiteral("à esquerda");
               })
            << QStringList{R"(\par Presença de implantes mamários, notando-se à esquerda conteúdo ecogênico )"
                           R"(amorfo e heterogêneo.)"}
            << QStringList{R"(\par Conteúdo heterogêneo em implante à esquerda.)"} << QStringList{}
            << QStringLiteral(" #protese_mamaria");
        QTest::newRow("os quatro achados, retromusculares")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.chbCitarTipodeImplante = true;
                   a.cbCitarTipoDeImplante = QStringLiteral("retromuscular");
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
        QTest::newRow("regiões retroareolares normais") << Preparo([](AchadosMamas &, FrasesDoLaudoMamas &) {
            ConfigMamasCitarRegRetroareolares = QStringLiteral("true");
        }) << QStringList{semNodulos + retroareolar + axilas}
                                                        << QStringList{normal} << QStringList{} << QString();
        QTest::newRow("regiões retroareolares após mastectomia")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   ConfigMamasCitarRegRetroareolares = QStringLiteral("true");
                   a.chbMamasMastectomia = true;
               })
            << QStringList{semNodulos + axilas} << QStringList{} << QStringList{"Regiões retroareolares"}
            << QStringLiteral(" #mastectomia");
        QTest::newRow("regiões retroareolares com cisto retroareolar")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   ConfigMamasCitarRegRetroareolares = QStringLiteral("true");
                   a.Cistos[2].chbMamasCisto = true;
                   a.Cistos[2].cbMamasCistoLocal = QStringLiteral("na região retroareolar da mama");
               })
            << QStringList{axilas} << QStringList{}
            << QStringList{"Regiões retroareolares", "Não se observam imagens nodulares"} << QString();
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
        QTest::newRow("regiões retroareolares com lesão noutro local")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   ConfigMamasCitarRegRetroareolares = QStringLiteral("true");
                   a.chbMamasAglomeradoCistos = true;
                   a.Cistos[0].cbMamasCistoLocal = QStringLiteral("na região retroareolar da mama");
               })
            << QStringList{retroareolar + axilas} << QStringList{} << QStringList{"Não se observam"}
            << QString();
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
        QTest::newRow("ectasias espessas à esquerda")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbMamasEctasiasDuctaisAusentes = false;
                   a.rbMamasEctasiasDuctaisHipoecogenicasESQ = true;
               })
            << QStringList{R"(\par Presença de algumas ectasias ductais retroareolares à esquerda com )"
                           R"(contornos regulares, contendo material hipoecogênico amorfo (líquido espesso).)"}
            << QStringList{R"(\par Ectasias ductais à esquerda.)"} << QStringList{}
            << QStringLiteral(" #ectasia_ductal");
        QTest::newRow("ectasias espessas bilaterais") << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
            a.rbMamasEctasiasDuctaisAusentes = false;
            a.rbMamasEctasiasDuctaisHipoecogenicasBILAT = true;
        }) << QStringList{R"(\par Presença de algumas ectasias ductais retroareolares bilaterais com )"}
                                                      << QStringList{R"(\par Ectasias ductais bilaterais.)"}
                                                      << QStringList{} << QStringLiteral(" #ectasia_ductal");

        // Gynecomastia (the male patient confirmed).
        QTest::newRow("ginecomastia ausente")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbGinecomastiaNaoCitar = false;
                   a.rbGinecomastiaAusente = true;
                   a.chbMamasImplantesNormais = false;
               })
            << QStringList{pele + semNodulos +
                           R"(\par As regiões retroareolares apresentam aspecto normal, não sendo detectado )"
                           R"(tecido fibroglandular.)" +
                           axilas}
            << QStringList{normal} << QStringList{"Observa-se"} << QString();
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
        QTest::newRow("ginecomastia à direita")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbGinecomastiaNaoCitar = false;
                   a.rbGinecomastiaDireita = true;
               })
            << QStringList{R"(\par Nota-se acúmulo anômalo de tecido fibroglandular em topografia retroareolar )"
                           R"(direita.)"}
            << QStringList{R"(\par Ginecomastia à direita.)" + restante} << QStringList{} << QString();
        QTest::newRow("ginecomastia à esquerda")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbGinecomastiaNaoCitar = false;
                   a.rbGinecomastiaEsquerda = true;
               })
            << QStringList{R"(\par Nota-se acúmulo anômalo de tecido fibroglandular em topografia retroareolar )"
                           R"(esquerda.)"}
            << QStringList{R"(\par Ginecomastia à esquerda.)"} << QStringList{} << QString();
        QTest::newRow("pseudoginecomastia")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbGinecomastiaNaoCitar = false;
                   a.rbPseudoginecomastia = true;
               })
            << QStringList{R"(\par Nota-se acúmulo de tecido adiposo em topografia retroareolar )"
                           R"(bilateralmente, sem caracterização de tecido fibroglandular.)"}
            << QStringList{R"(\par Pseudoginecomastia (tecido adiposo retroareolar).)"} << QStringList{}
            << QString();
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
            a.chbMamasCitarPlanosMuscularesNormais = true;
        }) << QStringList{semNodulos + R"(\par Planos musculares de aspecto preservado.)" + axilas}
                                                    << QStringList{normal} << QStringList{} << QString();
        QTest::newRow("planos musculares sem axilas") << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
            a.chbMamasCitarPlanosMuscularesNormais = true;
            a.chbMamasCitarAxilas = false;
        }) << QStringList{semNodulos + R"(\par Planos musculares de aspecto preservado.\par\par )"}
                                                      << QStringList{normal} << QStringList{"linfonodo"}
                                                      << QString();
        QTest::newRow("linfonodos axilares habituais")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbMamasCitarAusenciaDeLinfonodomegalias = false;
               })
            << QStringList{semNodulos +
                           R"(\par Presença de linfonodos axilares de aspecto habitual.\par\par )"}
            << QStringList{normal} << QStringList{"linfonodomegalias"} << QString();

        // Paragraph order: the slots, body and conclusion alike.
        QTest::newRow("ordem dos parágrafos")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   Ordem_dos_Paragrafos_USMamas = QStringLiteral(
                       "axilas*motivo_do_exame*título_da_seção_corpo_do_laudo*frase_inicial_padrão*"
                       "pele_e_subcutâneo*padrão_de_substituição_adiposa*cistos*nódulos*"
                       "espaços_retroareolares*implantes");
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
            FraseDemaisAchadosNormaisMamas.clear();
            a.chbMamasMastectomia = true;
        }) << QStringList{} << QStringList{R"(\par Controle pós mastectomia. \cf0)"}
                                                      << QStringList{"Restante", "Exame sem"}
                                                      << QStringLiteral(" #mastectomia");

        // Comparison with the previous exam.
        QTest::newRow("não comparar")
            << Preparo(nada) << QStringList{axilas + R"(\par\par )"} << QStringList{normal}
            << QStringList{"Comparação", "exame anterior", "Exames anteriores"} << QString();
        QTest::newRow("exame anterior não disponível")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbNaoComparar3 = false;
                   a.rbNaoDisponivel3 = true;
               })
            << QStringList{axilas + R"(\par \par )" + comparacao +
                           R"(\par Exames anteriores não disponíveis para análise comparativa.\par\par )"}
            << QStringList{normal} << QStringList{} << QString();
        QTest::newRow("inalterado, com data")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbNaoComparar3 = false;
                   a.rbInalterado3 = a.chbCitarDataExameAnterior3 = true;
                   a.dtpExameAnterior3 = DataAnterior;
               })
            << QStringList{comparacao + R"(\par Ausência de modificações significativas em relação ao exame )"
                                        R"(anterior de 14/03/2024.\par\par )"}
            << QStringList{normal} << QStringList{} << QString();
        QTest::newRow("inalterado, sem data")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbNaoComparar3 = false;
                   a.rbInalterado3 = true;
                   a.dtpExameAnterior3 = DataAnterior;
               })
            << QStringList{comparacao + R"(\par Ausência de modificações significativas em relação ao exame )"
                                        R"(anterior .\par\par )"}
            << QStringList{normal} << QStringList{"14/03/2024"} << QString();
        QTest::newRow("modificações digitadas")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbNaoComparar3 = false;
                   a.rbAlterado3 = a.chbCitarDataExameAnterior3 = true;
                   a.dtpExameAnterior3 = DataAnterior;
                   a.edtDescricaoAlteracoes3 =
                       QStringLiteral("aumento {leve} de 20%3 \\par no *cisto*\r\nnova "
                                      "linha\tcom tabulação");
               })
            << QStringList{comparacao +
                           R"(\par A comparação com o exame anterior de 14/03/2024 demonstra )"
                           R"(aumento \{leve\} de 20\'253 \'5cpar no \'2acisto\'2a\line nova linha)"
                           R"(\tab com tabulação\par\par )"}
            << QStringList{normal} << QStringList{} << QString();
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
                   a.rbNaoComparar3 = false;
                   a.rbCistoConcordaComMamografia = a.chbCitarDataMamografiaCisto = true;
                   a.dtpMamografiaCisto = DataAnterior;
               })
            << QStringList{axilas + R"(\par \par )" + comparacao + R"(\par\par )"}
            << QStringList{normal +
                           R"(\par O cisto referido é concordante com o exame mamográfico de 14/03/2024.)"}
            << QStringList{} << QString();
        QTest::newRow("nódulo concordante com a mamografia, sem data")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
                   a.rbNaoComparar3 = false;
                   a.rbNoduloConcordaComMamografia = true;
               })
            << QStringList{}
            << QStringList{normal + R"(\par O nódulo referido é concordante com o exame mamográfico . \cf0)"}
            << QStringList{} << QString();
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
        QTest::newRow("BI-RADS 0") << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) {
            a.cbUSMamasBIRADS = QStringLiteral("0");
        }) << QStringList{} << QStringList{normal + R"(\par Classificação ACR BI-RADS ®: 0\cf0)"}
                                   << QStringList{} << QString();
        QTest::newRow("BI-RADS de outro texto")
            << Preparo([](AchadosMamas &a, FrasesDoLaudoMamas &) { a.cbUSMamasBIRADS = QStringLiteral("7"); })
            << QStringList{} << QStringList{normal} << QStringList{"BI-RADS"} << QString();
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

    void secoes() {
        QFETCH(Preparo, preparo);
        QFETCH(QStringList, corpo);
        QFETCH(QStringList, conclusao);
        QFETCH(QStringList, ausentes);
        QFETCH(QString, tags);

        Inserir_Tags_no_Laudo = QStringLiteral("true");
        AchadosMamas achados;
        preparo(achados, frases);
        const DesfechoDoLaudoMamas desfecho = gera(achados);
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamas::Tipo::Entregar);
        const Partes partes = divide(desfecho.rtf);
        QVERIFY2(!partes.conclusao.isEmpty(), qPrintable(desfecho.rtf));
        QCOMPARE(faltando(partes.corpo, corpo), QString());
        QCOMPARE(faltando(partes.conclusao, conclusao), QString());
        for (const QString &ausente : ausentes)
            QVERIFY2(!desfecho.rtf.contains(ausente), qPrintable(ausente));
        // Two blanks after "\v " become one in the adjustments.
        const QString oculto = QStringLiteral(R"(\v )") + tags.trimmed() + QStringLiteral(R"(\v0 )");
        QVERIFY2(partes.conclusao.contains(oculto), qPrintable(partes.conclusao));
        QVERIFY(!desfecho.rtf.contains(QStringLiteral("NAO_DEFINIDA")));
        QCOMPARE(ExameMamasNormal, desfecho.rtf.contains(QStringLiteral("Exame sem anormalidades")));

        confereLeituras(desfecho.rtf, tags);
    }

    // The accumulator's own texts before the spacing adjustments, as the
    // sections write them.
    void textosAntesDosAjustes() {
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
        QVERIFY(Descreve_Ginecomastia(laudo, [] { return true; }));
        QCOMPARE(laudo.Paragrafo(ParagrafoMamas::espacos_retroareolares),
                 QStringLiteral(R"(\par Presença de algumas ectasias ductais retroareolares  bilaterais com )"
                                R"(contornos regulares e conteúdo anecogênico.)"
                                R"(\par Nota-se acúmulo anômalo de tecido fibroglandular em topografia )"
                                R"(retroareolar  esquerda.)"));
        Limpa_a_Array_RTF_String();
        Conclui_Ectasias_Ductais(laudo);
        QCOMPARE(laudo.Paragrafo(ParagrafoMamas::espacos_retroareolares),
                 QStringLiteral(R"(\par Ectasias ductais  bilaterais.)"));
        QCOMPARE(laudo.Tags_do_Laudo, QStringLiteral(" #ectasia_ductal"));
    }

    void titulo_data() {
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
        TituloMaiusculas = maiusculas;
        TituloSublinhado = sublinhado;
        TituloNegrito = negrito;
        TituloItalico = italico;
        QCOMPARE(Titulo_do_Laudo_US_Mamas(), esperado);
        // In the report handed off the spacing adjustment leaves one blank
        // of the two after "\cf1".
        const DesfechoDoLaudoMamas desfecho = gera(AchadosMamas{});
        QVERIFY(desfecho.rtf.startsWith(Prologo() + QStringLiteral(R"(\pard\f1\fs24 \qc)") +
                                        QString(esperado).replace(QStringLiteral("  "), QStringLiteral(" ")) +
                                        QStringLiteral(R"( \par\pard\pard\sl276)")));
    }

    void semTitulo() {
        IncluirTituloUSMamas = QStringLiteral("false");
        TituloUSMamas = QStringLiteral("Outro título");
        const DesfechoDoLaudoMamas desfecho = gera(AchadosMamas{});
        QVERIFY(
            desfecho.rtf.startsWith(Prologo() + QStringLiteral(R"(\pard\sl276\f0\fs24 \qj\cf2\par Mamas)")));
        QVERIFY(!desfecho.rtf.contains(QStringLiteral("\\f1\\fs")));
    }

    // The upper-case conclusion: its sentences upper-cased between the
    // heading and the end marks, the remarks after it not. Its control words
    // are upper-cased too, which our reader takes as they are meant; pandoc
    // reads the RTF the editor makes of it.
    void conclusaoEmMaiusculas() {
        TextoDaConclusaoEmMaiusculas = TextoDaConclusaoEmNegrito = Inserir_Tags_no_Laudo =
            QStringLiteral("true");
        AchadosMamas a;
        a.chbMamasMastectomia = true;
        a.cbUSMamasBIRADS = QStringLiteral("3");
        a.chbMamasRessaltarLimitacoesDoMetodo = true;
        const DesfechoDoLaudoMamas desfecho = gera(a);
        QCOMPARE(
            divide(desfecho.rtf).conclusao,
            QStringLiteral(R"(\b \PAR CONTROLE PÓS MASTECTOMIA.\PAR RESTANTE DO EXAME SEM ANORMALIDADES )"
                           R"(DETECTÁVEIS PELO MÉTODO.\PAR CLASSIFICAÇÃO ACR BI-RADS ®: 3 \B0 )"
                           R"(\par Quando utilizada isoladamente, a ultrassonografia de mamas tem )"
                           R"(sensibilidade reduzida para alguns achados, como microcalcificações. \cf0)"
                           R"(\v #mastectomia\v0 \cf0\par\par })"));
        confereLeituras(desfecho.rtf, QStringLiteral("#mastectomia"), true);
    }

    void laudoConjugado_data() {
        QTest::addColumn<QString>("saltarLinhas");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("\\par ") << "false" << CorpoArmazenado();
        QTest::newRow("\\par\\par ") << "true" << CorpoArmazenadoSaltandoLinhas();
    }
    void laudoConjugado() {
        QFETCH(QString, saltarLinhas);
        QFETCH(QString, esperado);
        SLMamas =
            saltarLinhas == QLatin1String("true") ? QStringLiteral("\\par\\par ") : QStringLiteral("\\par ");
        Conjugar_Mamografia_Ativo = QStringLiteral("true");
        // Neither the tags, the signature nor any conclusion item is written.
        Inserir_Tags_no_Laudo = AssinaturaIncluir = QStringLiteral("true");
        gravaArquivo(pasta->arquivo(QStringLiteral("MEDICOS.DAT")), "Dr. Fulano\r\n");

        const DesfechoDoLaudoMamas desfecho = gera(AchadosMamas{});
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamas::Tipo::Armazenado);
        QCOMPARE(Laudo_US_Mamas_Armazenado, esperado);
        QCOMPARE(desfecho.rtf, esperado);
        QCOMPARE(desfecho.aba, 0);
        QCOMPARE(
            desfecho.mensagem,
            QStringLiteral("A opção \"Conjugar mamografia com ultrassonografia de mamas\" está assinalada na "
                           "aba \"Mamografia\".\r\n\r\nO laudo da ultrassonografia foi armazenado. \r\n\r\n"
                           "Por favor prossiga agora com o laudo da MAMOGRAFIA."));

        // Only the exact "true" switches it on; the stored body stays until
        // a combined run replaces it.
        Conjugar_Mamografia_Ativo = QStringLiteral("True");
        QCOMPARE(gera(AchadosMamas{}).tipo, DesfechoDoLaudoMamas::Tipo::Entregar);
        QCOMPARE(Laudo_US_Mamas_Armazenado, esperado);
    }

    // A combined body with findings: no title, no conclusion, no tags.
    void laudoConjugadoComAchados() {
        Conjugar_Mamografia_Ativo = QStringLiteral("true");
        Inserir_Tags_no_Laudo = QStringLiteral("true");
        AchadosMamas a;
        a.chbMamasMastectomia = true;
        a.cbUSMamasBIRADS = QStringLiteral("4");
        const DesfechoDoLaudoMamas desfecho = gera(a);
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamas::Tipo::Armazenado);
        QVERIFY(desfecho.rtf.contains(QStringLiteral("Mama direita ausente (status pós cirúrgico).")));
        for (const char *ausente :
             {"CONCLUSÃO", "mastectomia.", "BI-RADS", "#mastectomia", "\\v ", "ULTRASSONOGRAFIA"})
            QVERIFY2(!desfecho.rtf.contains(QString::fromUtf8(ausente)), ausente);
        QVERIFY(
            desfecho.rtf.endsWith(QStringLiteral(R"(\par Ausência de linfonodomegalias axilares.\cf0})")));
    }

    // "Não" to the male patient: the run ends there, nothing is stored.
    void mamaMasculinaRecusada() {
        Laudo_US_Mamas_Armazenado = QStringLiteral("anterior");
        AchadosMamas a;
        a.rbGinecomastiaNaoCitar = false;
        a.rbGinecomastiaBilateral = true;
        const DesfechoDoLaudoMamas desfecho = gera(a, false);
        QCOMPARE(desfecho.tipo, DesfechoDoLaudoMamas::Tipo::Interrompido);
        QCOMPARE(perguntas, 1);
        QVERIFY(desfecho.rtf.isEmpty());
        QVERIFY(desfecho.mensagem.isEmpty());
        QVERIFY(!rtf_string.contains(QStringLiteral("CONCLUSÃO")));

        Conjugar_Mamografia_Ativo = QStringLiteral("true");
        QCOMPARE(gera(a, false).tipo, DesfechoDoLaudoMamas::Tipo::Interrompido);
        QCOMPARE(Laudo_US_Mamas_Armazenado, QStringLiteral("anterior"));

        // Without gynecomastia nobody is asked.
        perguntas = 0;
        Conjugar_Mamografia_Ativo = QStringLiteral("false");
        a.rbGinecomastiaNaoCitar = true;
        a.rbGinecomastiaBilateral = false;
        QCOMPARE(gera(a, false).tipo, DesfechoDoLaudoMamas::Tipo::Entregar);
        QCOMPARE(perguntas, 0);
    }

    // The nodule item of the conclusion; the settings keep their period.
    void conclusaoDosNodulos_data() {
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QString>("lado");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("um, à direita") << 1 << " na mama direita."
                                       << R"(\par Nódulo sólido na mama direita.)";
        QTest::newRow("dois, bilaterais") << 2 << " bilaterais."
                                          << R"(\par Nódulos sólidos bilaterais.)";
        QTest::newRow("múltiplos") << 10 << "bilaterais."
                                   << R"(\par Nódulos sólidos bilaterais.)";
        QTest::newRow("nenhum") << 0 << " na mama direita."
                                << "";
    }
    void conclusaoDosNodulos() {
        QFETCH(int, quantidade);
        QFETCH(QString, lado);
        QFETCH(QString, esperado);
        ConclusaoPreferidaNoduloSolido = QStringLiteral("Nódulo sólido.");
        ConclusaoPreferidaMultiplosNodulos = QStringLiteral("Nódulos sólidos.");
        const AchadosMamas a;
        for (int vez = 0; vez < 2; ++vez) {
            ExameMamasNormal = true;
            LaudoMamasEmCurso laudo(a, frases);
            laudo.Quantidade_de_Nodulos = quantidade;
            laudo.Lado_dos_Nodulos = lado;
            Limpa_a_Array_RTF_String();
            Conclui_Nodulos(laudo);
            QCOMPARE(laudo.Paragrafo(ParagrafoMamas::nodulos), esperado);
            QCOMPARE(laudo.Tags_do_Laudo, quantidade ? QStringLiteral(" #nodulo_mamario") : QString());
            QCOMPARE(ExameMamasNormal, quantidade == 0);
        }
        QCOMPARE(ConclusaoPreferidaNoduloSolido, QStringLiteral("Nódulo sólido."));
        QCOMPARE(ConclusaoPreferidaMultiplosNodulos, QStringLiteral("Nódulos sólidos."));
    }

    // The counts and topography words a run starts from.
    void valoresDoLaudo_data() {
        QTest::addColumn<QString>("expressao");
        QTest::addColumn<QString>("imagemNodular");
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<QString>("palavraDosNodulos");
        QTest::newRow("localizado") << "localizado"
                                    << "false"
                                    << "localizado"
                                    << "localizado";
        QTest::newRow("localizada") << "localizado"
                                    << "true"
                                    << "localizado"
                                    << "localizada";
        QTest::newRow("situada") << "situado"
                                 << "true"
                                 << "situado"
                                 << "situada";
        QTest::newRow("visível") << "visível"
                                 << "true"
                                 << "visível"
                                 << "visível";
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
        a.Cistos[0].chbMamasCisto = a.Cistos[1].chbMamasCisto = a.Cistos[3].chbMamasCisto = true;
        a.Cistos[1].cbCistoMamasEcogenicidade = QStringLiteral("hipoecogênico");
        a.Cistos[3].cbCistoMamasEcogenicidade = QStringLiteral("digitado");
        a.Cistos[2].cbCistoMamasEcogenicidade = QStringLiteral("hipoecogênico"); // not checked
        a.Nodulos[1].chbMamasDescreverNodulo = a.Nodulos[5].chbMamasDescreverNodulo = true;
        LaudoMamasEmCurso laudo(a, frases);
        QCOMPARE(laudo.Quantidade_de_Cistos, 3);
        QCOMPARE(laudo.Quantidade_de_Cistos_Anecogenicos, 1);
        QCOMPARE(laudo.Quantidade_de_Cistos_Espessos, 1);
        QCOMPARE(laudo.Quantidade_de_Nodulos, 2);
        QCOMPARE(laudo.Palavra_de_Topografia, palavra);
        QCOMPARE(laudo.Palavra_de_Topografia_dos_Nodulos, palavraDosNodulos);
        a.chbMamasDescreverMultiplosNodulos = true;
        QCOMPARE(LaudoMamasEmCurso(a, frases).Quantidade_de_Nodulos, 10);
    }

    void lateralidade_data() {
        QTest::addColumn<QStringList>("lados");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("nenhum") << QStringList{} << "";
        QTest::newRow("direita") << QStringList{"direita"} << " na mama direita.";
        QTest::newRow("esquerda, esquerda") << QStringList{"esquerda", "esquerda"} << " na mama esquerda.";
        QTest::newRow("direita, esquerda") << QStringList{"direita", "esquerda"} << " bilaterais.";
        QTest::newRow("esquerda, direita, direita")
            << QStringList{"esquerda", "direita", "direita"} << " bilaterais.";
        QTest::newRow("lado digitado") << QStringList{"direita", "meio"} << " na mama direita.";
    }
    void lateralidade() {
        QFETCH(QStringList, lados);
        QFETCH(QString, esperado);
        QString lateralidade;
        for (const QString &lado : lados)
            Atualiza_Lateralidade(lateralidade, lado);
        QCOMPARE(lateralidade, esperado);
    }

    void reinicio_data() {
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
        ConfigReiniciarFormulario = configuracao;
        QCOMPARE(gera(AchadosMamas{}).reinicio, esperado);
    }

    // The phrases come from the file at every report: a key the file lacks
    // prints its marker, an edit applies to the next report.
    void frasesDoArquivo() {
        {
            TXMLConfig banco(Caminho_do_Banco_de_Frases());
            banco.WriteString(QStringLiteral("Frases_Mamas"),
                              QStringLiteral("Frase_Pele_e_Subcutaneo_Normais"),
                              QStringLiteral("Pele {\\i normal}."));
        }
        QVERIFY(Gera_Laudo_US_Mamas(AchadosMamas{}, {})
                    .rtf.contains(QStringLiteral("\\par Pele {\\i normal}.\\par")));

        gravaArquivo(Caminho_do_Banco_de_Frases(),
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML_Configuration><Frases_Mamas "
                     "Frase__Inicial_Laudo_Mamas=\"§\"/></XML_Configuration>\n");
        const QString rtf = Gera_Laudo_US_Mamas(AchadosMamas{}, {}).rtf;
        QVERIFY2(rtf.contains(QStringLiteral(R"(\qj\cf2\par **NAO_DEFINIDA**\par **NAO_DEFINIDA**)")),
                 qPrintable(rtf));
        QVERIFY(!rtf.contains(QStringLiteral("Mamas de morfologia")));
        // The generator never writes the phrase bank.
        QVERIFY(!leArquivo(Caminho_do_Banco_de_Frases()).contains("Frase_Pele"));
    }
};

QTEST_MAIN(TstGeradorDeLaudoMamas)
#include "tst_geradordelaudomamas.moc"
