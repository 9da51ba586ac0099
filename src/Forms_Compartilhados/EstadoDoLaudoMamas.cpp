/*
 * Defines the report-wide flag, which starts as a normal exam.
 */
#include "Forms_Compartilhados/EstadoDoLaudoMamas.h"

bool ExameMamasNormal = true;
