#pragma once

#include "Principal/LinhaDeComando.h"

#include <QByteArray>
#include <QString>

// The return of a report to the RIS: in the folder "Retorno" of the
// configuration folder, <base>.RTF (the report) and <base>.XML (its
// descriptor), <base> naming the study. Widget-free: the caller gives the
// report already written as RTF.

// The longest base name, in bytes of UTF-8: with the extension, a
// temporary name's suffix or a backup's time in front, the file's name
// stays within the 255 bytes a file system allows.
inline constexpr qsizetype Tamanho_Maximo_do_Nome_Base_do_Retorno = 180;

// study_date, study_time, patient_id, accession_number and procedure_id
// joined by "_", accented letters made plain, "/" and ":" (and every other
// character a file name cannot hold on either system: \ * ? " < > |)
// turned into "-", control and format characters dropped, ".." runs cut to
// one "." and leading "." removed, so that no value of the command line can
// lead the file out of its folder or hide it. A longer name than
// Tamanho_Maximo_do_Nome_Base_do_Retorno is cut and ends with "_" and eight
// hexadecimal digits of its hash. "____" for a study without data.
QString Nome_Base_do_Retorno(const DadosDoEstudo &estudo);

// The report's file name, <base>.RTF: the name the descriptor gives and the
// name the file is written under are this one string.
QString Nome_do_Laudo_Devolvido(const DadosDoEstudo &estudo);

// The descriptor: XML 1.0 declared "utf-8", indented, the root "report"
// holding "encoding" ("UTF-8"), "order" (accession_number, visit_number,
// study_date, study_time, procedure_id, procedure_description), "patient"
// (patient_id, patient_name, patient_birthdate, patient_sex) and "report"
// (document_name: Nome_do_Laudo_Devolvido, document_type: "rtf"), each value as element
// text. Characters XML 1.0 cannot hold are left out.
QByteArray XML_do_Retorno(const DadosDoEstudo &estudo);

// <configuration folder>Retorno/ (ending with "/").
QString Pasta_de_Retorno();

// Creates the return folder when missing and writes <base>.RTF, then
// <base>.XML, each atomically, replacing files of the same name: the
// descriptor exists only once its report is complete. False, with the
// reason in `erro`, when either could not be written (a file already
// written stays).
bool Grava_Arquivos_de_Retorno(const DadosDoEstudo &estudo, const QByteArray &rtf, QString *erro);
