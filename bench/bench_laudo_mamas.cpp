// Time of one breast ultrasound report, from the findings to the RTF handed
// off: with the phrase bank file read (what a click does) and with the
// phrases already read. Two forms: untouched, and one that writes every
// section of the opening, implants, ectasias, axillae, comparison and closing
// sentences, with tags, a signature and the conclusion in a table.
// Built with -DSOLVAN_BUILD_BENCH=ON; run bench/bench_laudo_mamas.

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/GeradorDeLaudoMamas.h"
#include "MedicaoDeTempo.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/ListaDeMedicos.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Starts from the struct's defaults and changes just the fields listed, so a field not named here
// keeps its default. Radio choices are plain fields set one by one: where a new choice is turned
// on, the one it replaces is turned off by hand, as rbMamasSemPredominio is for
// rbMamasPredominioFibroglandular.
AchadosMamas formularioCheio() {
    AchadosMamas a;
    a.chbMamasDescreverMotivoDoExame = a.chbMamasControleDeNodulo = a.chbMamasMastalgia = true;
    a.chbMamasQuadrantectomia = true;
    a.cbMamasQuadrantectomiaLado = QStringLiteral("esquerda");
    a.rbMamasSemPredominio = false;
    a.rbMamasPredominioFibroglandular = true;
    a.chbMamasImplantesNormais = a.chbMamasImplantesDobras = a.chbMamasImplantesRoturaIntracapsular = true;
    a.chbCitarTipodeImplante = true;
    a.rbMamasEctasiasDuctaisAusentes = false;
    a.rbMamasEctasiasDuctaisAnecoicasBILAT = true;
    a.chbMamasCitarPlanosMuscularesNormais = true;
    a.rbNaoComparar3 = false;
    a.rbAlterado3 = a.chbCitarDataExameAnterior3 = true;
    // Braces delimit groups in RTF and a bare line break is no paragraph mark there, so this free
    // text gives the generator characters that the other values lack.
    a.edtDescricaoAlteracoes3 = QStringLiteral("discreto aumento {das ectasias}\r\nsem outras modificações.");
    a.chbMamasAusenciaDeAchadosNaAreaDaQueixa = true;
    a.cbUSMamasBIRADS = QStringLiteral("2");
    a.chbMamasRessaltarLimitacoesDoMetodo = true;
    return a;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication aplicativo(argc, argv);
    QTemporaryDir pasta;
    qputenv("NORV_ZA_CONFIG_DIR", QFile::encodeName(pasta.path()));
    Identificador_da_Edicao = QStringLiteral("solvan_za");
    Le_Configuracoes_do_Arquivo_INI();
    Le_Configuracoes_do_Exame(Exame_US_Mamas());
    Resetar_Banco_de_Frases_ZA();
    // The handler does nothing with its text, so a notice raised here neither waits for an answer
    // nor prints among the figures.
    Define_Aviso_de_Assinatura_sem_Medico([](const QString &) {});

    const auto sim = [] {
        return true;
    };
    const AchadosMamas intocado;
    const AchadosMamas cheio = formularioCheio();
    // Read once, outside the timing. Passing it selects the overload that takes ready phrases, so
    // the two figures of each form differ by the cost of reading the bank.
    const FrasesDoLaudoMamas frases = Le_Frases_do_Laudo_Mamas();

    std::printf("Laudo de US de mamas (%lld bytes de frases_ZA.FRS), por laudo:\n",
                static_cast<long long>(QFile(Caminho_do_Banco_de_Frases()).size()));
    // By default a figure comes from 7 rounds of 2,000 reports: a best round of 500,000,000 ns is
    // 500,000 us, or 250 us per report.
    std::printf("  formulário intocado, lendo o banco de frases: %7.1f us\n",
                microssegundosPorVez([&] { Gera_Laudo_US_Mamas(intocado, sim); }));
    std::printf("  formulário intocado, frases já lidas:         %7.1f us\n",
                microssegundosPorVez([&] { Gera_Laudo_US_Mamas(intocado, frases, sim); }));

    Grava_Lista_de_Medicos({QStringLiteral("Dra. Ana Souza, CRM 12.345")});
    // These settings are globals holding text, not bool values. They change after the untouched
    // form has been timed, so its two figures do not include them.
    AssinaturaIncluir = Inserir_Tags_no_Laudo = Conclusao_dentro_de_Tabela = TextoDaConclusaoEmNegrito =
        TextoDaConclusaoEmMaiusculas = ConfigMamasCitarRegRetroareolares = QStringLiteral("true");
    std::printf("  formulário cheio, lendo o banco de frases:    %7.1f us\n",
                microssegundosPorVez([&] { Gera_Laudo_US_Mamas(cheio, sim); }));
    std::printf("  formulário cheio, frases já lidas:            %7.1f us\n",
                microssegundosPorVez([&] { Gera_Laudo_US_Mamas(cheio, frases, sim); }));
    std::printf("  (laudo cheio: %lld caracteres)\n", static_cast<long long>(rtf_string.size()));
    return 0;
}
