#include "Principal/MascarasDeLaudo.h"

#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"

void Carrega_Mascaras_de_Laudo_do_Usuario() {
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    const QString nome = QString::fromLatin1(Nomes::PastaDeMascaras);
    if (pasta.isEmpty() || Plataforma::existeSemCaixa(pasta, nome))
        return;
    // Every user of the group keeps templates there.
    Plataforma::PastaSegura::abre(pasta).criaSubpasta(nome, Nomes::ModoDePastaCompartilhada);
}
