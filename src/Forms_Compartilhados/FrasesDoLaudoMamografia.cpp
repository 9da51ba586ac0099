/*
 * Loads the texts of the mammography report from a single section of the phrase bank into a
 * FrasesDoLaudoMamografia. A constant table pairs each key with the member it fills, and one loop
 * reads the rows in order. Callers may pass a bank they have already opened, or use the overload
 * without arguments, which opens the bank for the length of the call and then follows the same
 * path. The number of rows is checked at compile time against a constant, so the table and that
 * constant have to change together.
 */
#include "Forms_Compartilhados/FrasesDoLaudoMamografia.h"

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Banco_de_Frases/XMLConfig.h"

#include <QStringView>

#include <iterator>

namespace {

// Unlike a table that spans several sections, a row here carries no section: the reading function
// supplies the same one for every key. The view points at a string literal, so it stays valid for
// the whole run.
struct ChaveDaFrase {
    QStringView chave;
    QString FrasesDoLaudoMamografia::*frase;
};

// A key of "Frases_Mamografia" named exactly like its member.
#define FRASE(nome)                                                                                          \
    { u"" #nome, &FrasesDoLaudoMamografia::nome }

// The names are both C++ members and keys of the bank: FRASE(Frase_Mamografia_Nodulo_Unico) reads
// the key "Frase_Mamografia_Nodulo_Unico" into the member of that name. Changing a name here and
// in the struct makes the loop look for a new key, and a bank that still holds the old one then
// yields the "not defined" text. The order of the rows does not affect the result, since each row
// names its own destination.
const ChaveDaFrase Chaves[] = {
    FRASE(_Frase_Introdutoria_Mamografia),
    FRASE(Titulo_da_Secao_Motivo_do_Exame),
    FRASE(Frase_Mamografia_Idade_da_Paciente),
    FRASE(Frase_Mamografia_Motivo_Rotina),
    FRASE(Frase_Mamografia_Motivo_Controle_de_Nodulos),
    FRASE(Frase_Mamografia_Motivo_Controle_de_Microcalcificacoes),
    FRASE(Frase_Mamografia_Motivo_Controle_de_Assimetria),
    FRASE(Frase_Mamografia_Motivo_Controle_pos_Biopsia),
    FRASE(Frase_Mamografia_Motivo_Historia_Previa_de_CA_de_Mama),
    FRASE(Frase_Mamografia_Motivo_Controle_pos_Radioterapia),
    FRASE(Frase_Mamografia_Motivo_Pre_Operatorio),
    FRASE(Frase_Mamografia_Motivo_Complementacao_de_Exame_Externo),
    FRASE(Frase_Mamografia_Motivo_Historia_Familiar_Positiva),
    FRASE(Titulo_da_Secao_Tecnica),
    FRASE(Frase_Mamografia_Incidencias_Basicas),
    FRASE(Frase_Mamografia_com_Incidencia_Complementar),
    FRASE(Frase_Mamografia_com_Incidencias_Complementares),
    FRASE(Titulo_da_Descricao_do_Laudo),
    FRASE(Frase_Mamografia_Pele_e_Subcutaneo_Normais),
    FRASE(Frase_Mamografia_Mamoplastia),
    FRASE(Frase_Mamografia_Predominio_Fibroglandular),
    FRASE(Frase_Mamografia_Predominio_Fibroglandular_com_Padrao_Denso_e_Heterogeneo),
    FRASE(Frase_Mamografia_Predominio_Limitada_pelo_Fibroglandular),
    FRASE(Frase_Mamografia_Substituicao_Adiposa_Parcial),
    FRASE(Frase_Mamografia_Substituicao_Adiposa_Extensa),
    FRASE(Frase_Mamografia_Limitada_pela_alta_densidade_do_parenquima_remanescente),
    FRASE(Frase_Mamografia_Calcificacoes_Esparsas_Benignas),
    FRASE(Frase_Mamografia_Calcificacoes_Esparsas_Vasculares),
    FRASE(Frase_Mamografia_Calcificacoes_Puntiformes_Esparsas),
    FRASE(Frase_Mamografia_Ausencia_de_Microcalcificacoes_Suspeitas),
    FRASE(Frase_Mamografia_Calcificacao_Isolada_Benigna),
    FRASE(Frase_Mamografia_Microcalcificacoes_Agrupadas_Regulares),
    FRASE(Frase_Mamografia_Microcalcificacoes_Agrupadas_Irregulares),
    FRASE(Frase_Mamografia_Microcalcificacoes_Agrupadas_Pleomorficas),
    FRASE(Frase_Mamografia_Calcificacoes_Leite_de_Calcio),
    FRASE(Frase_Mamografia_Linfonodo_Intramamario),
    FRASE(Frase_Mamografia_Nodulo_Unico),
    FRASE(Frase_Mamografia_Nodulo_Unico_SEM_Medida),
    FRASE(Frase_Mamografia_Multiplos_Nodulos),
    FRASE(Frase_Mamografia_Ausencia_de_Nodulos),
    FRASE(Frase_Mamografia_Axilas_Livres),
    FRASE(Frase_Mamografia_Linfonodos_Axilares_Habituais),
    FRASE(Frase_Mamografia_Linfonodomegalias),
    FRASE(Titulo_da_Secao_Laudo_Ultrassonografico_Conjugado),
    FRASE(Titulo_da_Secao_Comparacao_com_Exame_Anterior),
    FRASE(Frase_Mamografia_Primeiro_Exame),
    FRASE(Frase_Mamografia_Exame_Anterior_Nao_Disponivel),
    FRASE(Frase_Mamografia_Comparacao_Prejudicada_por_Diferencas_Tecnicas),
    FRASE(Frase_Mamografia_Exame_Anterior_sem_Filmes),
    FRASE(Frase_Mamografia_Exame_Anterior_faltando_Filmes),
    FRASE(Frase_Mamografia_Exame_Inalterado),
    FRASE(Frase_Mamografia_Exame_Inalterado_com_ressalva_por_diferencas_tecnicas),
    FRASE(Titulo_da_Secao_Correlacao_com_Ultrassonografia),
    FRASE(Frase_Correlacao_Os_nodulos_da_mamografia_correspondem_aos_nodulos_do_US),
    FRASE(Frase_Correlacao_O_nodulo_da_mamografia_corresponde_ao_nodulo_do_US),
    FRASE(Frase_Correlacao_Os_nodulos_da_ultrassonografia_nao_tem_correlacao_mamografica),
    FRASE(Frase_Correlacao_O_nodulo_da_ultrassonografia_nao_tem_correlacao_mamografica),
    FRASE(Frase_Correlacao_Achados_da_mamografia_nao_tem_correlacao_ultrassonografica),
    FRASE(Frase_Correlacao_Achados_da_ultrassonografia_nao_tem_correlacao_mamografica),
    FRASE(Frase_Correlacao_com_ultrassonografia_demonstra),
    FRASE(Frase_Mamografia_BIRADS),
    FRASE(Titulo_da_Secao_BI_RADS),
    FRASE(Titulo_da_Secao_Recomendacoes),
    FRASE(Frase_Mamografia_Sugestao_Controle_de_Rotina),
    FRASE(Frase_Mamografia_Sugestao_Controle_1_ano),
    FRASE(Frase_Mamografia_Sugestao_Controle_6_meses),
    FRASE(Frase_Mamografia_Sugestao_de_Comparacao_e_Controle),
    FRASE(Frase_Mamografia_Sugestao_de_Complementacao_com_US),
    FRASE(Frase_Mamografia_Sugestao_de_Complementacao_com_Ressonancia),
    FRASE(Frase_Mamografia_Sugestao_de_Prosseguimento_Da_Investigacao),
    FRASE(Frase_Mamografia_Sugestao_de_Acao_Apropriada),
    FRASE(Frase_Mamografia_Sugestao_de_Exame_Citologico),
    FRASE(Frase_Mamografia_Sugestao_de_Exame_Anatomopatologico),
    FRASE(Frase_Mamografia_Sugestao_Localizacao_Pre_Operatoria),
    FRASE(Titulo_da_Secao_Observacoes_Personalizadas),
    FRASE(Frase_Mamografia_Observacao_Personalizada_1),
    FRASE(Frase_Mamografia_Observacao_Personalizada_2),
    FRASE(Frase_Mamografia_Observacao_Personalizada_3),
    FRASE(Frase_Mamografia_Observacao_Personalizada_4),
};

#undef FRASE

// Stops the build when a row is added or removed without updating the constant, or the reverse. It
// compares counts only: a row entered twice in place of another would still pass, and the member
// left out would stay empty.
static_assert(std::size(Chaves) == Quantidade_de_Frases_do_Laudo_Mamografia);

} // namespace

// Reads every row from a bank the caller has opened and keeps ownership of; the const reference
// means it is only read. A missing key does not stop the loop: its member gets the "not defined"
// text and the remaining rows are still read.
FrasesDoLaudoMamografia Le_Frases_do_Laudo_Mamografia(const TXMLConfig &banco) {
    FrasesDoLaudoMamografia frases;
    // Converted once before the loop because the section is the same for all the rows; only the
    // key needs a new QString on each pass.
    const QString secao = Secao_Frases_Mamografia.toString();
    // Each pass writes through the row's member pointer, so for the row of Titulo_da_Secao_Tecnica
    // the assignment is the same as frases.Titulo_da_Secao_Tecnica = the text read.
    for (const ChaveDaFrase &c : Chaves)
        frases.*c.frase = banco.ReadString(secao, c.chave.toString(), Frase_Nao_Definida);
    return frases;
}

// Suits a caller that needs only these phrases. One that already holds an open bank can pass it to
// the other overload and avoid opening it a second time.
FrasesDoLaudoMamografia Le_Frases_do_Laudo_Mamografia() {
    // The path is worked out before the bank is constructed, so an exception thrown while finding
    // it leaves this function with nothing opened and no partly filled result.
    const TXMLConfig banco(Caminho_do_Banco_de_Frases());
    return Le_Frases_do_Laudo_Mamografia(banco);
}
