/*
 * Feeds argument lists to the command line parser and checks what it leaves in the program's
 * global state: a set of switches, and the data of a study. The parser returns nothing the tests
 * use, so they read the globals afterwards and collect its notices through a callback. Since those
 * globals outlive a test, they are zeroed before each one. The last test needs no parsing: it
 * passes a study record straight to the two functions that format it as text.
 */
#include "Principal/EstadoDoPrograma.h"
#include "Principal/LinhaDeComando.h"

#include <QtTest>

Q_DECLARE_METATYPE(DadosDoEstudo)

namespace {

// A snapshot of the five globals, so that one comparison checks them together and a switch turned
// on by mistake fails the row too. The data rows fill it by position, so a member inserted in the
// middle would shift their values.
struct Bandeiras {
    bool semSplash = false;
    bool plugin = false;
    bool ajuda = false;
    bool teste = false;
    int rodadas = 0;
    bool operator==(const Bandeiras &) const = default;
};

void zeraEstado() {
    Sem_Splash = Modo_Plugin = Exibir_Ajuda_da_Linha_de_Comando = Modo_de_Teste = false;
    Repeticoes_do_Teste = 0;
    Dados_do_Estudo = {};
}

// The values must follow the member order of the struct, as nothing names them here.
Bandeiras bandeiras() {
    return {Sem_Splash, Modo_Plugin, Exibir_Ajuda_da_Linha_de_Comando, Modo_de_Teste, Repeticoes_do_Teste};
}

// QCOMPARE finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; a failure then prints the values.
char *toString(const Bandeiras &b) {
    return QTest::toString(QStringLiteral("semSplash=%1 plugin=%2 ajuda=%3 teste=%4 rodadas=%5")
                               .arg(b.semSplash)
                               .arg(b.plugin)
                               .arg(b.ajuda)
                               .arg(b.teste)
                               .arg(b.rodadas));
}

} // namespace

// Has to stand at global scope, after the type is complete, hence outside the unnamed namespace
// that holds the struct.
Q_DECLARE_METATYPE(Bandeiras)

class TstLinhaDeComando : public QObject {
    Q_OBJECT

    QStringList avisos;

    // The same test object serves the whole run, so notices left from an earlier call are dropped
    // first. The list holds the parameters alone, without the program name.
    void recebe(const QStringList &argumentos) {
        avisos.clear();
        Recebe_Parametros_de_Linha_de_Comando(argumentos, [this](const QString &m) { avisos << m; });
    }

private slots:
    // Qt Test calls this before each data row as well, so no row sees the switches of the one
    // before.
    void init() { zeraEstado(); }

    void chaves_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<Bandeiras>("esperadas");
        QTest::newRow("nada") << QStringList{} << Bandeiras{};
        QTest::newRow("nosplash") << QStringList{"-nosplash"} << Bandeiras{true, false, false, false, 0};
        // The plugin switch turns the splash off as well, so two flags are expected from one
        // argument.
        QTest::newRow("/PLUGIN") << QStringList{"/PLUGIN"} << Bandeiras{true, true, false, false, 0};
        QTest::newRow("-Plugin") << QStringList{"-Plugin"} << Bandeiras{true, true, false, false, 0};
        QTest::newRow("help") << QStringList{"-HeLp"} << Bandeiras{false, false, true, false, 0};
        QTest::newRow("sem traco") << QStringList{"plugin", "nosplash"} << Bandeiras{};
        // A switch that takes no value must match whole: neither a value after it nor a second
        // dash is accepted.
        QTest::newRow("com valor nao e chave") << QStringList{"-plugin:1", "--plugin"} << Bandeiras{};
        QTest::newRow("TESTMODE") << QStringList{"-TESTMODE"} << Bandeiras{false, false, false, true, 0};
        QTest::newRow("testmode:5") << QStringList{"-testmode:5"} << Bandeiras{false, false, false, true, 5};
        QTest::newRow("TESTMODE2") << QStringList{"-TESTMODE2"} << Bandeiras{false, false, false, true, 0};
        // Only the name without the 2 takes a number of rounds: here the 7 is dropped and the
        // count stays 0, while -testmode:5 gives 5.
        QTest::newRow("TESTMODE2 com valor")
            << QStringList{"-TESTMODE2:7"} << Bandeiras{false, false, false, true, 0};
        QTest::newRow("TESTMODE nao numerico")
            << QStringList{"-TESTMODE:cinco"} << Bandeiras{false, false, false, true, 0};
        QTest::newRow("valor com TESTMODE nao liga nada")
            << QStringList{"-PATIENT_NAME:Maria -TESTMODE:3", "-PATIENT_ID:x/plugin"} << Bandeiras{};
        QTest::newRow("tudo junto") << QStringList{"-plugin", "-help", "-TESTMODE:2"}
                                    << Bandeiras{true, true, true, true, 2};
    }
    void chaves() {
        QFETCH(QStringList, argumentos);
        QFETCH(Bandeiras, esperadas);
        recebe(argumentos);
        QCOMPARE(bandeiras(), esperadas);
    }

    void estudo_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<DadosDoEstudo>("esperado");
        // The name, description and keyword are expected in upper case, accents included (mamária
        // becomes MAMÁRIA). Identifiers and dates stay as typed, so 0042 keeps its zeros.
        DadosDoEstudo completo;
        completo.patient_id = "0042";
        completo.patient_name = "JOSÉ SILVA";
        completo.patient_birthdate = "1970-01-02";
        completo.patient_sex = "F";
        completo.accession_number = "AC-77";
        completo.visit_number = "v1";
        completo.procedure_description = "ULTRASSONOGRAFIA DAS MAMAS";
        completo.procedure_id = "US123";
        completo.procedure_keyword = "MAMÁRIA";
        completo.study_date = "05/03/2024";
        completo.study_time = "10:30";
        QTest::newRow("todos, em qualquer caixa")
            << QStringList{"-PATIENT_ID:0042",
                           "-patient_name:josé silva",
                           "-Patient_Birthdate:1970-01-02",
                           "-PATIENT_SEX:F",
                           "-ACCESSION_NUMBER:AC-77",
                           "-VISIT_NUMBER:v1",
                           "-PROCEDURE_DESCR:ultrassonografia das mamas",
                           "-PROCEDURE_ID:US123",
                           "-procedure_keyword:mamária",
                           "-STUDY_DATE:05/03/2024",
                           "-STUDY_TIME:10:30"}
            << completo;
        // Only the first colon splits name from value: -PATIENT_ID:a:b:c stores a:b:c.
        DadosDoEstudo valores;
        valores.patient_name = "ANA -TESTMODE:3 -PLUGIN";
        valores.patient_id = "a:b:c";
        valores.accession_number = "";
        QTest::newRow("valor guarda o que traz")
            << QStringList{"-PATIENT_NAME:ana -TESTMODE:3 -PLUGIN", "-PATIENT_ID:a:b:c", "-ACCESSION_NUMBER:"}
            << valores;
        DadosDoEstudo ultimo;
        ultimo.patient_id = "2";
        QTest::newRow("o ultimo vale") << QStringList{"-PATIENT_ID:1", "-PATIENT_ID:2"} << ultimo;
        QTest::newRow("desconhecido e ignorado")
            << QStringList{"-PATIENT_AGE:40", "arquivo.rtf"} << DadosDoEstudo{};
    }
    void estudo() {
        QFETCH(QStringList, argumentos);
        recebe(argumentos);
        QTEST(Dados_do_Estudo, "esperado");
        QVERIFY(avisos.isEmpty());
    }

    void parametroSemValor() {
        // Set beforehand to show that a parameter without a colon is reported but leaves the
        // stored value alone, and that the parameters after it are still read.
        Dados_do_Estudo.patient_id = "antes";
        recebe({"-PATIENT_ID", "-study_time", "-PATIENT_NAME:ok"});
        QCOMPARE(avisos, QStringList({"Parâmetro previsto ausente ou incorreto : PATIENT_ID",
                                      "Parâmetro previsto ausente ou incorreto : STUDY_TIME"}));
        QCOMPARE(Dados_do_Estudo.patient_id, QString("antes"));
        QCOMPARE(Dados_do_Estudo.patient_name, QString("OK"));
    }

    void informacaoDoEstudo() {
        DadosDoEstudo e;
        e.study_date = "2024-03-05";
        e.study_time = "10:30";
        e.patient_id = "42";
        e.patient_birthdate = "1970";
        e.patient_sex = "F";
        e.procedure_id = "P1";
        e.procedure_description = "US MAMAS";
        e.visit_number = "V";
        e.accession_number = "A9";
        QCOMPARE(
            Informacao_do_Estudo_para_o_Aviso(e),
            QString(
                "date: 2024-03-05 time: 10:30\r\n patient_id: 42\r\n patient_birthdate: 1970 patient_sex: F "
                "procedure_id: P1\r\n procedure_description: US MAMAS\r\n visit_number: V accession_number: "
                "A9\r\n"));
        QCOMPARE(Informacao_do_Estudo_para_o_Painel(e),
                 QString("date:2024-03-05 time:10:30 pid:42 accession n.:A9  procedure:US MAMAS"));
        // While the name is empty its label is left out too; once set, it follows the patient id
        // on the same line.
        e.patient_name = "MARIA";
        QVERIFY(Informacao_do_Estudo_para_o_Aviso(e).contains(" patient_id: 42 patient_name: MARIA\r\n"));
        QCOMPARE(
            Informacao_do_Estudo_para_o_Painel(e),
            QString(
                "date:2024-03-05 time:10:30 pid:42 patient_name: MARIA accession n.:A9  procedure:US MAMAS"));
    }
};

QTEST_GUILESS_MAIN(TstLinhaDeComando)
#include "tst_linhadecomando.moc"
