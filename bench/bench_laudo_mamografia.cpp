// Time of one mammography report, from the findings to the RTF handed off:
// with the phrase bank file read (what a click does) and with the phrases
// already read. Three forms: untouched; one that writes most sections (exam
// reason, additional views, skin, implants, surgeries, fatty replacement,
// asymmetry, calcifications, two nodules, axillae, comparison,
// recommendations, BI-RADS) with a signature and the conclusion in a table;
// and the untouched form combined with a stored breast ultrasound body.
// Built with -DSOLVAN_BUILD_BENCH=ON; run bench/bench_laudo_mamografia.

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/ConfiguracoesMamografia.h"
#include "Forms_Compartilhados/GeradorDeLaudoMamas.h"
#include "Forms_Compartilhados/GeradorDeLaudoMamografia.h"
#include "MedicaoDeTempo.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/LaudoConjugado.h"
#include "Principal/ListaDeMedicos.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Fills a default form by hand, with nothing to keep its fields consistent: turning on the fatty
// replacement choice needs rbMamasPredominioFibroglandularMamografia turned off as well, and the
// two suggestions need chbMamasSugestaoNenhuma off.
AchadosMamografia formularioCheio() {
    AchadosMamografia a;
    a.cbDescreverIdadeDaPaciente = QStringLiteral("58");
    a.chbMamografiaControleDeNodulo = a.chbMamografiaHistFamiliarPositiva = true;
    a.chbMamasIncidenciaAdicionalD = a.chbMamasIncidenciaAdicionalE = true;
    // Both additional views are on, but a type is given just for the left one; the right one keeps
    // the default of its field.
    a.cbMamasIncidenciaAdicionalETipo = QStringLiteral("magnificação");
    a.chbMamografiaReparoCutaneo = true;
    a.chbMamasImplantesNormaisMamografia = a.chbMamasImplantesRoturaExtracapsularMamografia = true;
    a.chbMamasQuadrantectomiaMamografia = a.chbMamasCicatriz = true;
    a.rbMamasPredominioFibroglandularMamografia = false;
    a.rbMamasSubstituicaoAdiposa = a.chbMamasSubstituicaoAdiposaCitarAreasHabituais = true;
    a.chbMamasAssimetriaFocal = a.chbMamasAssimetriaFocalTecidoFibroglandular = true;
    a.chbMamasCalcificacoesGrosseiras = a.chbMamasCalcificacoesRegulares = true;
    // The first nodule gets its switch and nothing else, so it is described from the defaults. The
    // second also gets its own side and margins, which takes the generator through values chosen
    // on the form.
    a.Nodulos[0].chbMamasDescreverNoduloMamografia = a.Nodulos[1].chbMamasDescreverNoduloMamografia = true;
    a.Nodulos[1].cbMamasNodLadoMamografia = QStringLiteral("esquerda");
    a.Nodulos[1].cbMamasNodMargens = QStringLiteral("margens parcialmente obscurecidas");
    a.chbMamografiaAxilasLivres = true;
    a.chbMamasSemModificacoes = a.chbMamasUSGComplementar = true;
    // The braces and the line break are there on purpose to be kept: both mean something else in
    // RTF than in typed text.
    a.edtMamasUSGComplementarDescricao = QStringLiteral("cisto simples {3 mm}\r\nà direita.");
    a.cbUSMamasBIRADSMamografia = QStringLiteral("4");
    a.chbMamasSugestaoNenhuma = false;
    a.chbMamasSugestaoUSG = a.chbMamasSugestaoAnatomopatologico = true;
    return a;
}

} // namespace

// The cases share global settings, so their order matters: the untouched form first, then the full
// form with its switches on, then the combined report with those switches off. The settings of
// both exams are read at the start because the last case also generates an ultrasound report.
int main(int argc, char **argv) {
    QCoreApplication aplicativo(argc, argv);
    QTemporaryDir pasta;
    qputenv("NORV_ZA_CONFIG_DIR", QFile::encodeName(pasta.path()));
    Identificador_da_Edicao = QStringLiteral("solvan_za");
    Le_Configuracoes_do_Arquivo_INI();
    Le_Configuracoes_do_Exame(Exame_US_Mamas());
    Le_Configuracoes_do_Exame(Exame_Mamografia());
    Resetar_Banco_de_Frases_ZA();
    Define_Aviso_de_Assinatura_sem_Medico([](const QString &) {});

    const AchadosMamografia intocado;
    const AchadosMamografia cheio = formularioCheio();
    // This copy is used by the "frases já lidas" figures. The other calls pass no phrases and so
    // include the reading of the bank in each of their reports.
    const FrasesDoLaudoMamografia frases = Le_Frases_do_Laudo_Mamografia();

    std::printf("Laudo de mamografia (%lld bytes de frases_ZA.FRS), por laudo:\n",
                static_cast<long long>(QFile(Caminho_do_Banco_de_Frases()).size()));
    std::printf("  formulário intocado, lendo o banco de frases: %7.1f us\n",
                microssegundosPorVez([&] { Gera_Laudo_Mamografia(intocado); }));
    std::printf("  formulário intocado, frases já lidas:         %7.1f us\n",
                microssegundosPorVez([&] { Gera_Laudo_Mamografia(intocado, frases); }));

    // The list is saved before the signature is turned on below, so the signed reports have a
    // doctor to name.
    Grava_Lista_de_Medicos({QStringLiteral("Dra. Ana Souza, CRM 12.345")});
    AssinaturaIncluir = Conclusao_dentro_de_Tabela = TextoDaConclusaoEmNegrito =
        TextoDaConclusaoEmMaiusculas = MamografiaCitarPadraoDeDensidadeNaConclusao = QStringLiteral("true");
    std::printf("  formulário cheio, lendo o banco de frases:    %7.1f us\n",
                microssegundosPorVez([&] { Gera_Laudo_Mamografia(cheio); }));
    std::printf("  formulário cheio, frases já lidas:            %7.1f us\n",
                microssegundosPorVez([&] { Gera_Laudo_Mamografia(cheio, frases); }));
    // Read before the combined case below generates other reports, so the length printed is that
    // of the full form.
    std::printf("  (laudo cheio: %lld caracteres)\n", static_cast<long long>(rtf_string.size()));

    // Turns off the same five switches that the full form turned on; otherwise the signature, the
    // table and the styled conclusion would count in the combined figure too.
    AssinaturaIncluir = Conclusao_dentro_de_Tabela = TextoDaConclusaoEmNegrito =
        TextoDaConclusaoEmMaiusculas = MamografiaCitarPadraoDeDensidadeNaConclusao = QStringLiteral("false");
    Conjugar_Mamografia_Ativo = QStringLiteral("true");
    // Generated once, outside the timed call and before it, so the combined figure holds the
    // mammography report's time and not that of producing the ultrasound report.
    Gera_Laudo_US_Mamas(AchadosMamas{}, [] { return true; });
    // The bank is read in each call, so the figure to compare this one with is the first, the
    // untouched form reading the bank.
    std::printf("  conjugado com o US armazenado, lendo o banco: %7.1f us\n",
                microssegundosPorVez([&] { Gera_Laudo_Mamografia(intocado); }));
    return 0;
}
