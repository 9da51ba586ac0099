#pragma once

class QAbstractScrollArea;

// The wheel scrolls the area by `pixelsPorEntalhe` pixels a notch (finer
// wheels in proportion), wherever in it the pointer stands, unless a control
// under the pointer uses the wheel itself.
void Rola_Pela_Roda(QAbstractScrollArea *area, int pixelsPorEntalhe = 60);
