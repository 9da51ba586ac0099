#include "Forms_Compartilhados/NodulosMamas.h"

#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/LaudoMamasEmCurso.h"
#include "Forms_Compartilhados/TextoDoLaudo.h"
#include "Norv_RotinasGerais/ConversoesDeTexto.h"

// The nodule sentences arrive with the task that builds them; until then the
// report describes no nodule.
void Descreve_Nodulos(LaudoMamasEmCurso &) {}

void Conclui_Nodulos(LaudoMamasEmCurso &laudo) {
    if (laudo.Quantidade_de_Nodulos <= 0)
        return;
    laudo.Achado(QStringLiteral(" #nodulo_mamario"));
    const QString &conclusao = laudo.Quantidade_de_Nodulos == 1 ? ConclusaoPreferidaNoduloSolido
                                                                : ConclusaoPreferidaMultiplosNodulos;
    laudo.Paragrafo(ParagrafoMamas::nodulos) += laudo.SL + Conclusao_sem_Ponto_Final(conclusao) +
                                                QLatin1Char(' ') +
                                                Remove_Brancos_das_Pontas(laudo.Lado_dos_Nodulos);
}
