#pragma once

#include <QDate>
#include <QString>

class LaudoMamasEmCurso;

// The sentences of the breast ultrasound report that describe no lesion, all
// phrase-bank texts appended to the report itself (never to a slot): the
// comparison with the previous exam, the closing sentences inside the
// conclusion and the two remarks after it. None of them makes the exam
// abnormal or adds a search tag.

// "de 14/03/2024" when the date is to be cited, else the empty text.
QString Parte_da_Data(bool citar, const QDate &data);

// The comparison with the previous exam, in its place before the conclusion
// heading (`antesDaConclusao`: the title follows "\par " and the separator)
// or after the conclusion's closing marks. The changes the physician typed
// keep their characters and line breaks.
void Descreve_Comparacao(LaudoMamasEmCurso &laudo, bool antesDaConclusao);

// Inside the conclusion: agreement of the cyst or nodule with the
// mammography, their stability, no findings in the area of the complaint or
// under the scar, and the BI-RADS category of the box (nothing for "não
// citar" or any other text).
void Conclui_Frases_de_Fechamento(LaudoMamasEmCurso &laudo);

// After the conclusion: the limits of the method, the mammography not
// available.
void Acrescenta_Observacoes_Finais(LaudoMamasEmCurso &laudo);
