#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The desktop program's command line: the switches "nosplash", "plugin" and
// "help", the test-mode switches and the study parameters a radiology
// information system (RIS) passes when it starts the program as its plug-in
// ("-PATIENT_ID:123", "-STUDY_TIME:10:30", ...). Widget-free.

// The study the RIS opened the program for; every text empty when not given.
struct DadosDoEstudo {
    QString patient_id;
    QString patient_name; // upper case, accents included
    QString patient_birthdate;
    QString patient_sex;
    QString accession_number;
    QString visit_number;
    QString procedure_description; // upper case, accents included
    QString procedure_id;
    QString procedure_keyword; // upper case, accents included
    QString study_date;
    QString study_time;
    bool operator==(const DadosDoEstudo &) const = default;
};

// The study of this run, set once by the command line and never changed.
extern DadosDoEstudo Dados_do_Estudo;

// Whether `argumentos` (without the program's own name) hold the switch
// `Switch` as an argument of its own: "-" or "/" followed by the name in any
// letter case.
bool FindCmdLineSwitch(const QStringList &argumentos, const QString &Switch);

// Reads the command line (without the program's own name) into the flags of
// EstadoDoPrograma.h and into Dados_do_Estudo: "nosplash" sets Sem_Splash;
// "plugin" sets Modo_Plugin and Sem_Splash; "help" sets
// Exibir_Ajuda_da_Linha_de_Comando. Then each argument in turn: a name is
// looked for, in any letter case, only in the part of the argument before
// its first ':' (so no value can switch anything on), and the value is the
// text after that ':' as typed. "-TESTMODE" sets Modo_de_Teste and, with a
// value, Repeticoes_do_Teste (0 when the value is not a whole number);
// "-TESTMODE2" sets Modo_de_Teste with no rounds; each study parameter
// ("-PATIENT_ID" ... "-STUDY_TIME") stores its value, the name, the
// description and the keyword upper-cased with their accents. A study
// parameter without ':' keeps its field and calls `avisa` with
// "Parâmetro previsto ausente ou incorreto : " and the name without its dash.
void Recebe_Parametros_de_Linha_de_Comando(const QStringList &argumentos,
                                           const std::function<void(const QString &mensagem)> &avisa);

// The study as the loading notice shows it (lines broken by CR LF).
QString Informacao_do_Estudo_para_o_Aviso(const DadosDoEstudo &estudo);
// The study in one line, as the main window's plug-in panel shows it.
QString Informacao_do_Estudo_para_o_Painel(const DadosDoEstudo &estudo);

// The command-line help shown for the "help" switch.
extern const QString Ajuda_da_Linha_de_Comando;
