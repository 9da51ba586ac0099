#pragma once

#include "Plataforma/Documento/Documento.h"

#include <QPageLayout>
#include <QString>

// Page measures between the units people type (centimetres), the document's
// (twips) and the paint devices' (QPageLayout).
namespace Plataforma {

// 1440 twips per inch, 2.54 cm per inch: cm × 566.929, to the nearest twip.
int centimetrosParaTwips(double centimetros);
double twipsParaCentimetros(int twips);

// Why a page setup cannot hold text (in Portuguese, for the user), or empty
// when it can: paper from 2,54 cm to 55,88 cm each way, margins and
// distances not negative, at least 2,54 cm left between the margins each
// way, header and footer distances inside the upper and lower half of the
// paper.
QString problemaDaConfiguracaoDePagina(const ConfiguracaoDePagina &pagina);

// The page setup brought inside those limits (a document read from a file
// may hold anything): what the paginator lays out.
ConfiguracaoDePagina paginaUtilizavel(const ConfiguracaoDePagina &pagina);

// The paper of the page setup with no margins (the paginator places
// everything itself); a paper wider than tall is a landscape page.
QPageLayout layoutDoPapel(const ConfiguracaoDePagina &pagina);

} // namespace Plataforma
