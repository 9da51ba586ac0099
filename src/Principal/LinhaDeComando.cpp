/*
 * Turns the program's arguments into process-wide state: the switches set the flags of
 * EstadoDoPrograma.h, and the "name:value" arguments fill Dados_do_Estudo through a table that
 * ties each parameter name to a field. Two formatters then lay a study out as text, one over
 * several lines and one on a single line. Flags are only ever raised here, and a field no argument
 * names keeps what it had.
 */
#include "Principal/LinhaDeComando.h"

#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Principal/EstadoDoPrograma.h"

DadosDoEstudo Dados_do_Estudo;

const QString Ajuda_da_Linha_de_Comando = QStringLiteral(
    "Parâmetros válidos de linha de comando:\r\n\r\n-help - exibe esta janela\r\n-nosplash - oculta a janela "
    "splash screen\r\n-plugin - abre o Solvan em modo Plugin\r\n\r\nNota: parâmetros com valores devem usar "
    "a "
    "sintaxe \"-parâmetro:valor\". Se o valor possui espaços, ele deve ser circundado por aspas.\r\nEx: "
    "-nome:\"Fulano de Tal\"");

namespace {

// One row ties a parameter to the study field it fills, by pointer to member, so a new parameter
// needs a row and no new branch. `maiusculas` stores the value in upper case, accented letters
// included.
struct ParametroDoEstudo {
    const char *nome; // with its dash, upper case
    QString DadosDoEstudo::*campo;
    bool maiusculas;
};

// In the order the arguments are examined against them.
constexpr ParametroDoEstudo Parametros_do_Estudo[] = {
    {"-PATIENT_ID", &DadosDoEstudo::patient_id, false},
    {"-PATIENT_NAME", &DadosDoEstudo::patient_name, true},
    {"-PATIENT_BIRTHDATE", &DadosDoEstudo::patient_birthdate, false},
    {"-PATIENT_SEX", &DadosDoEstudo::patient_sex, false},
    {"-ACCESSION_NUMBER", &DadosDoEstudo::accession_number, false},
    {"-VISIT_NUMBER", &DadosDoEstudo::visit_number, false},
    {"-PROCEDURE_DESCR", &DadosDoEstudo::procedure_description, true},
    {"-PROCEDURE_ID", &DadosDoEstudo::procedure_id, false},
    {"-PROCEDURE_KEYWORD", &DadosDoEstudo::procedure_keyword, true},
    {"-STUDY_DATE", &DadosDoEstudo::study_date, false},
    {"-STUDY_TIME", &DadosDoEstudo::study_time, false},
};

// Carries its own leading space and label, so a study without a name leaves no empty label in
// either text.
QString nomeDoPaciente(const DadosDoEstudo &estudo) {
    return estudo.patient_name.isEmpty() ? QString()
                                         : QStringLiteral(" patient_name: ") + estudo.patient_name;
}

} // namespace

// The whole argument after "-" or "/" must match, in any ASCII case: "/PLUGIN" is found for
// "plugin", "-plugin:1" is not. A lone "-" is skipped by the length test.
bool FindCmdLineSwitch(const QStringList &argumentos, const QString &Switch) {
    const QString procurado = LowerCase_Ascii(Switch);
    for (const QString &argumento : argumentos) {
        if (argumento.size() < 2 || (argumento.front() != u'-' && argumento.front() != u'/'))
            continue;
        if (LowerCase_Ascii(argumento.mid(1)) == procurado)
            return true;
    }
    return false;
}

void Recebe_Parametros_de_Linha_de_Comando(const QStringList &argumentos,
                                           const std::function<void(const QString &)> &avisa) {
    if (FindCmdLineSwitch(argumentos, QStringLiteral("nosplash")))
        Sem_Splash = true;
    if (FindCmdLineSwitch(argumentos, QStringLiteral("plugin"))) {
        Modo_Plugin = true;
        Sem_Splash = true;
    }
    if (FindCmdLineSwitch(argumentos, QStringLiteral("help")))
        Exibir_Ajuda_da_Linha_de_Comando = true;

    for (const QString &argumento : argumentos) {
        // A value may hold anything, a name or ':' included: only the part
        // before the first ':' names the parameter.
        const qsizetype doisPontos = argumento.indexOf(u':');
        // A colon with nothing after it still counts as a value: "-PATIENT_ID:" stores an empty
        // text and gives no notice, while "-PATIENT_ID" gives the notice and leaves the field
        // alone.
        const bool temValor = doisPontos >= 0;
        // Upper case lets the names be typed in any case; the value is cut from the untouched
        // argument, so its own case survives.
        const QString nome = UpperCase_Ascii(temValor ? argumento.left(doisPontos) : argumento);
        const QString valor = temValor ? argumento.mid(doisPontos + 1) : QString();

        if (nome.contains(QLatin1String("-TESTMODE"))) {
            Modo_de_Teste = true;
            if (temValor) {
                bool inteiro = false;
                const int rodadas = valor.trimmed().toInt(&inteiro);
                // "-TESTMODE:20" gives 20, and a value that is no integer gives 0. Without a colon
                // the count is not touched.
                Repeticoes_do_Teste = inteiro ? rodadas : 0;
            }
        }
        // Must come after the block above, which also matches this longer name: "-TESTMODE2:5"
        // first sets the count to 5 and is brought back to 0 here.
        if (nome.contains(QLatin1String("-TESTMODE2"))) {
            Modo_de_Teste = true;
            Repeticoes_do_Teste = 0;
        }
        for (const ParametroDoEstudo &parametro : Parametros_do_Estudo) {
            const QLatin1String nomeDoParametro(parametro.nome);
            // The name may stand anywhere before the colon, so "--patient_id:7" also fills
            // patient_id. A match does not end the loop; the argument is held against the
            // remaining rows too.
            if (!nome.contains(nomeDoParametro))
                continue;
            if (!temValor) {
                if (avisa)
                    avisa(QStringLiteral("Parâmetro previsto ausente ou incorreto : ") +
                          QString(nomeDoParametro).mid(1));
                continue;
            }
            // When a parameter is given twice, the later argument wins.
            Dados_do_Estudo.*parametro.campo =
                parametro.maiusculas ? UpperCase_com_Suporte_a_Acentos(valor) : valor;
        }
    }
}

// Every line ends with a CR LF, the last one included, and a field with no value still shows its
// label, the patient's name excepted.
QString Informacao_do_Estudo_para_o_Aviso(const DadosDoEstudo &e) {
    const QString quebra = QStringLiteral("\r\n");
    return QStringLiteral("date: ") + e.study_date + QStringLiteral(" time: ") + e.study_time + quebra +
           QStringLiteral(" patient_id: ") + e.patient_id + nomeDoPaciente(e) + quebra +
           QStringLiteral(" patient_birthdate: ") + e.patient_birthdate + QStringLiteral(" patient_sex: ") +
           e.patient_sex + QStringLiteral(" procedure_id: ") + e.procedure_id + quebra +
           QStringLiteral(" procedure_description: ") + e.procedure_description + quebra +
           QStringLiteral(" visit_number: ") + e.visit_number + QStringLiteral(" accession_number: ") +
           e.accession_number + quebra;
}

// Leaves out birth date, sex, visit number and procedure id, and adds no line break of its own.
QString Informacao_do_Estudo_para_o_Painel(const DadosDoEstudo &e) {
    return QStringLiteral("date:") + e.study_date + QStringLiteral(" time:") + e.study_time +
           QStringLiteral(" pid:") + e.patient_id + nomeDoPaciente(e) + QStringLiteral(" accession n.:") +
           e.accession_number + QStringLiteral("  procedure:") + e.procedure_description;
}
