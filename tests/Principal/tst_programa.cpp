#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "comum/AmbienteDeTeste.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

// The program itself, started as the RIS and the user start it, with its
// dialogs answered through a file of the test's configuration folder.
class TstPrograma : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> pasta;

    QString cfg(const QString &nome = {}) const { return pasta->path() + u'/' + nome; }

    std::unique_ptr<QProcess> inicia(const QStringList &argumentos, const QString &respostas,
                                     const QByteArray &resultados) {
        if (!respostas.isEmpty() && !respostas.contains(u'/'))
            gravaArquivo(cfg(respostas), resultados);
        auto processo = std::make_unique<QProcess>();
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("NORV_ZA_CONFIG_DIR", pasta->path());
        ambiente.insert("SOLVAN_RESPOSTAS_DE_TESTE", respostas);
        ambiente.insert("QT_QPA_PLATFORM", "offscreen");
        processo->setProcessEnvironment(ambiente);
        processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processo->start(QStringLiteral(SOLVAN_EXECUTAVEL_PRINCIPAL), argumentos);
        return processo;
    }

    QString log() const { return QString::fromUtf8(leArquivo(cfg("SOLVAN_LOG.LOG"))); }

    bool esperaNoLog(const QString &texto) const {
        QElapsedTimer relogio;
        relogio.start();
        while (!log().contains(texto)) {
            if (relogio.elapsed() > 30000)
                return false;
            QTest::qWait(20);
        }
        return true;
    }

    // The dialogs the program showed, as "tipo|titulo|mensagem|resultado".
    QStringList dialogos(const QString &respostas) const {
        QStringList lista;
        for (const QByteArray &linha : leArquivo(cfg(respostas + ".dialogos")).split('\n')) {
            if (linha.isEmpty())
                continue;
            const QJsonObject o = QJsonDocument::fromJson(linha).object();
            lista << o["tipo"].toString() + u'|' + o["titulo"].toString() + u'|' + o["mensagem"].toString() +
                         u'|' + QString::number(o["resultado"].toInt());
        }
        return lista;
    }

    static void terminaNormalmente(QProcess &processo) {
        processo.terminate(); // the session ends: the window closes
        QVERIFY(processo.waitForFinished(30000));
        QCOMPARE(processo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(processo.exitCode(), 0);
    }

private slots:
    void init() { pasta = std::make_unique<QTemporaryDir>(); }
    void cleanup() { pasta.reset(); }

    void plugin() {
        auto programa =
            inicia({"-plugin", "-PATIENT_ID:0042", "-patient_name:joão da silva", "-PATIENT_SEX:M",
                    "-PATIENT_BIRTHDATE:1960-02-29", "-ACCESSION_NUMBER:AC/77", "-VISIT_NUMBER:V9",
                    "-PROCEDURE_DESCR:ultrassonografia das mamas", "-PROCEDURE_ID:US1",
                    "-PROCEDURE_KEYWORD:mamas", "-STUDY_DATE:2024-03-05", "-STUDY_TIME:10:30"},
                   "respostas", "6\n");
        QVERIFY(esperaNoLog("= SOLVAN SENDO INICIADO EM MODO PLUGIN."));
        terminaNormalmente(*programa);

        QCOMPARE(
            dialogos("respostas"),
            QStringList(
                {"Pergunta|Confirmação|Você ainda não finalizou o laudo. Se você fechar o Solvan agora, "
                 "poderá ser gerado um laudo em branco ou incompleto.\r\nTem certeza que deseja fechar o "
                 "Solvan?|6"}));
        const QString base = "2024-03-05_10-30_0042_AC-77_US1";
        QCOMPARE(QDir(cfg("Retorno")).entryList(QDir::Files), QStringList({base + ".RTF", base + ".XML"}));
        QCOMPARE(QString::fromUtf8(leArquivo(cfg("Retorno/" + base + ".XML"))),
                 QString("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<report>\n"
                         "  <encoding>UTF-8</encoding>\n"
                         "  <order>\n"
                         "    <accession_number>AC/77</accession_number>\n"
                         "    <visit_number>V9</visit_number>\n"
                         "    <study_date>2024-03-05</study_date>\n"
                         "    <study_time>10:30</study_time>\n"
                         "    <procedure_id>US1</procedure_id>\n"
                         "    <procedure_description>ULTRASSONOGRAFIA DAS MAMAS</procedure_description>\n"
                         "  </order>\n"
                         "  <patient>\n"
                         "    <patient_id>0042</patient_id>\n"
                         "    <patient_name>JOÃO DA SILVA</patient_name>\n"
                         "    <patient_birthdate>1960-02-29</patient_birthdate>\n"
                         "    <patient_sex>M</patient_sex>\n"
                         "  </patient>\n"
                         "  <report>\n"
                         "    <document_name>2024-03-05_10-30_0042_AC-77_US1.rtf</document_name>\n"
                         "    <document_type>rtf</document_type>\n"
                         "  </report>\n"
                         "</report>\n"));

        const QString rtf = cfg("Retorno/" + base + ".RTF");
        Plataforma::Documento documento;
        QVERIFY(Plataforma::leArquivoRtf(documento, rtf).ok);
        const QString pandoc = QStandardPaths::findExecutable("pandoc");
        if (!pandoc.isEmpty()) {
            QProcess leitor;
            leitor.start(pandoc, {"-f", "rtf", "-t", "plain", rtf});
            QVERIFY(leitor.waitForFinished(30000));
            QCOMPARE(leitor.exitStatus(), QProcess::NormalExit);
            QCOMPARE(leitor.exitCode(), 0);
        }

        const QString linhas = log();
        QVERIFY(linhas.contains("= Laudo devolvido ao RIS: " + base + "."));
        QVERIFY(linhas.contains("= SOLVAN SENDO ENCERRADO VOLUNTARIAMENTE."));
        QVERIFY(QString::fromUtf8(leArquivo(cfg("local.cfg"))).contains("ResolucaoX="));
        QVERIFY(!QFileInfo::exists(cfg("abas.ini")));
        // What the program creates in the shared folder stays writable for the group.
        QVERIFY(QFileInfo(rtf).permissions() & QFileDevice::WriteGroup);
    }

    void segundaInstancia() {
        auto primeira = inicia({"-nosplash"}, "respostas1", "");
        QVERIFY(esperaNoLog("= SOLVAN SENDO INICIADO."));
        auto segunda = inicia({"-nosplash"}, "respostas2", "");
        QVERIFY(segunda->waitForFinished(30000));
        QCOMPARE(segunda->exitStatus(), QProcess::NormalExit);
        QCOMPARE(segunda->exitCode(), 0);
        QCOMPARE(
            dialogos("respostas2"),
            QStringList(
                {"Aviso|Aviso|O Solvan ZA já está sendo executado. Por favor feche-o e tente de novo.|2"}));
        QCOMPARE(primeira->state(), QProcess::Running);
        QCOMPARE(log().count("SOLVAN SENDO INICIADO"), 1);

        terminaNormalmente(*primeira);
        QVERIFY(dialogos("respostas1").isEmpty());
        QCOMPARE(log().count("= SOLVAN SENDO ENCERRADO VOLUNTARIAMENTE."), 1);
        const QString locais = QString::fromUtf8(leArquivo(cfg("local.cfg")));
        QVERIFY2(locais.contains("[ConfiguracoesLocais]") && locais.contains("ResolucaoY="),
                 qPrintable(locais));
        QVERIFY(QFileInfo::exists(cfg("abas.ini")));

        // Once the first has ended, the program starts again.
        auto terceira = inicia({"-nosplash"}, "respostas3", "");
        QTRY_COMPARE_WITH_TIMEOUT(log().count("SOLVAN SENDO INICIADO"), 2, 30000);
        terminaNormalmente(*terceira);
        QVERIFY(dialogos("respostas3").isEmpty());
    }

    void respostasSoDeArquivoDaPasta() {
        QVERIFY(QDir().mkpath(cfg("sub")));
        gravaArquivo(cfg("sub/respostas"), "6\n");
        auto programa = inicia({"-nosplash"}, "sub/respostas", "");
        QVERIFY(esperaNoLog("= SOLVAN SENDO INICIADO."));
        terminaNormalmente(*programa);
        QVERIFY(!log().contains("Diálogos respondidos automaticamente"));
        QVERIFY(!QFileInfo::exists(cfg("sub/respostas.dialogos")));
    }
};

QTEST_MAIN(TstPrograma)
#include "tst_programa.moc"
