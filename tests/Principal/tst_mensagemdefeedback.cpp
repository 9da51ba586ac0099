/*
 * Checks how a feedback message becomes a web address and which messages are refused beforehand.
 * The address is taken apart again by valoresDaConsulta, a small independent decoder, so encoding
 * and decoding are compared as a round trip and not only as fixed strings. The functions under
 * test take their input as arguments, except the site's address, which depends on an environment
 * variable that the test sets and puts back.
 */
#include "Principal/MensagemDeFeedback.h"

#include <QScopeGuard>
#include <QtTest>

namespace {

// The query's values as the page reads them: split at "&" and "=", each
// value percent-decoded as ISO 8859-1.
QMap<QString, QString> valoresDaConsulta(const QString &endereco) {
    QMap<QString, QString> valores;
    // Starts after the first "?" only. A "?" inside a value must arrive encoded, as must "&" and
    // "=", or the splitting below would cut the value.
    const QString consulta = endereco.mid(endereco.indexOf(u'?') + 1);
    for (const QString &par : consulta.split(u'&')) {
        const qsizetype igual = par.indexOf(u'=');
        // Decodes to bytes first and reads those as Latin-1, so "%E7" becomes "ç". A "+" is not
        // turned into a blank here, which is why blanks have to be sent as "%20".
        valores.insert(par.left(igual),
                       QString::fromLatin1(QByteArray::fromPercentEncoding(par.mid(igual + 1).toLatin1())));
    }
    return valores;
}

} // namespace

class TstMensagemDeFeedback : public QObject {
    Q_OBJECT

private slots:
    void codificacao_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("codificado");
        QTest::newRow("letras e números") << "Clinica123"
                                          << "Clinica123";
        // One byte for each accented letter: "ç" is E7 and "ã" is E3. UTF-8 would give two bytes
        // each, and the page would show two wrong characters.
        QTest::newRow("acentos em ISO 8859-1") << "Ação é Órgão"
                                               << "A%E7%E3o%20%E9%20%D3rg%E3o";
        // Left as they are, these characters would end or split the value, start a fragment or be
        // read as an escape.
        QTest::newRow("símbolos de endereço") << "a&b#c+d%e=f?g h/i"
                                              << "a%26b%23c%2Bd%25e%3Df%3Fg%20h%2Fi";
        // The percent sign is encoded like any other character, so decoding once gives back "%41"
        // and not "A".
        QTest::newRow("um código já escrito vai como texto") << "%41%E1"
                                                             << "%2541%25E1";
        QTest::newRow("quebras de linha") << "linha 1\nlinha 2"
                                          << "linha%201%0Alinha%202";
        // The euro sign is U+20AC, 8364 in decimal, and has no place in Latin-1. It is written as
        // the character reference "&#8364;", whose "&", "#" and ";" are then percent-encoded.
        QTest::newRow("fora do ISO 8859-1") << "10 €"
                                            << "10%20%26%238364%3B";
        QTest::newRow("não reservados") << "a-b_c.d~e"
                                        << "a-b_c.d~e";
        QTest::newRow("vazio") << ""
                               << "";
    }
    void codificacao() {
        QFETCH(QString, texto);
        QFETCH(QString, codificado);
        QCOMPARE(Codifica_Valor_para_Endereco_Web(texto), codificado);
    }

    // The maker's site is the build's unless the environment moves it (the
    // tests keep it on loopback); the feedback page's address joins it
    // with "/", so it has none at its end.
    void siteDoFabricante_data() {
        QTest::addColumn<QByteArray>("variavel");
        QTest::addColumn<QString>("site");
        // A null QByteArray stands for a variable that is not set, while the empty one in the next
        // row is set to nothing. Both must lead to the build's address.
        QTest::newRow("sem a variável") << QByteArray() << SOLVAN_ENDERECO_DO_SITE;
        QTest::newRow("variável vazia") << QByteArray("") << SOLVAN_ENDERECO_DO_SITE;
        QTest::newRow("servidor na loopback")
            << QByteArray("http://127.0.0.1:8080") << "http://127.0.0.1:8080";
        // All the slashes at the end go, not just one, or joining the page's path would leave a
        // double slash.
        QTest::newRow("com barras no fim")
            << QByteArray("http://127.0.0.1:8080//") << "http://127.0.0.1:8080";
    }
    void siteDoFabricante() {
        QFETCH(QByteArray, variavel);
        QFETCH(QString, site);
        // Remembered apart from the value, because qgetenv alone does not tell an unset variable
        // from an empty one clearly enough to restore it.
        const bool tinha = qEnvironmentVariableIsSet("NORV_ZA_VENDOR_URL");
        const QByteArray anterior = qgetenv("NORV_ZA_VENDOR_URL");
        // Restores the variable on leaving the function by any way, including the early return of
        // a failed QCOMPARE, so later rows and tests find the environment as it was.
        const auto restaura = qScopeGuard([&] {
            if (tinha)
                qputenv("NORV_ZA_VENDOR_URL", anterior);
            else
                qunsetenv("NORV_ZA_VENDOR_URL");
        });
        if (variavel.isNull())
            qunsetenv("NORV_ZA_VENDOR_URL");
        else
            qputenv("NORV_ZA_VENDOR_URL", variavel);
        QCOMPARE(Endereco_do_Site_do_Fabricante(), site);
    }

    void endereco() {
        // The values carry the characters that could break the query: "#" in the telephone, and
        // "%", "+", "?", "&" and a line break in the message.
        const MensagemDeFeedback feedback{"Clínica São José", "contato@clinica.com.br", "(11) 5555-1234 #22",
                                          "Sugestão: 50% + rápido?\nObrigado & até logo"};
        const QString endereco =
            Endereco_do_Feedback("https://exemplo.com.br", feedback, "1.4.12.308", QDate(2024, 3, 5));
        QVERIFY2(endereco.startsWith("https://exemplo.com.br/forms/recebe_feedback.php?nome="),
                 qPrintable(endereco));
        // The date is written day first, so 5 March 2024 gives 05-03-2024, and the note on its
        // format goes along as part of the value.
        QVERIFY2(endereco.endsWith("&modalidade=ZA&versao=1.4.12.308&timestamp=05-03-2024(dd-mm-yyyy)"),
                 qPrintable(endereco));
        // Every value reaches the page whole, the telephone's extension
        // after its "#" included.
        const QMap<QString, QString> valores = valoresDaConsulta(endereco);
        // QMap keeps its keys sorted, hence the alphabetical order. Exactly these seven keys also
        // prove that no "&" inside a value started a parameter of its own.
        QCOMPARE(valores.keys(),
                 QStringList({"email", "mensagem", "modalidade", "nome", "telefone", "timestamp", "versao"}));
        QCOMPARE(valores["nome"], feedback.nome);
        QCOMPARE(valores["email"], feedback.email);
        QCOMPARE(valores["telefone"], feedback.telefone);
        QCOMPARE(valores["mensagem"], feedback.mensagem);
        QCOMPARE(valores["modalidade"], "ZA");
    }

    void problemas_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("campo"); // -1: none
        // One character is still too short; "ok" further down, with two, is accepted.
        QTest::newRow("mensagem de um caractere") << ""
                                                  << "a" << int(CampoDoFeedback::Mensagem);
        QTest::newRow("mensagem vazia") << "a@b.com"
                                        << "" << int(CampoDoFeedback::Mensagem);
        QTest::newRow("e-mail vazio é aceito") << ""
                                               << "ok" << -1;
        // The message is good here, so the address without a domain is the only thing that can be
        // reported.
        QTest::newRow("e-mail inválido") << "fulano@"
                                         << "Mensagem" << int(CampoDoFeedback::Email);
        QTest::newRow("e-mail válido") << "fulano@clinica.com.br"
                                       << "Mensagem" << -1;
    }
    void problemas() {
        QFETCH(QString, email);
        QFETCH(QString, mensagem);
        QFETCH(int, campo);
        // The fields are name, e-mail, telephone and message; the empty name and telephone show
        // that neither is required.
        const std::optional<ProblemaDoFeedback> problema = Problema_do_Feedback({"", email, "", mensagem});
        QCOMPARE(problema.has_value(), campo >= 0);
        // An accepted message has no problem to look into, so the test ends before the optional is
        // read.
        if (!problema)
            return;
        QCOMPARE(int(problema->campo), campo);
        QCOMPARE(problema->mensagem,
                 campo == int(CampoDoFeedback::Mensagem)
                     ? QString("Por favor, preencha a mensagem")
                     : QString("O endereço de e-mail fornecido não é válido.\n\rSe preferir "
                               "você pode deixá-lo em branco."));
    }
};

// No application object is created: the functions tested work on strings, dates and the
// environment alone.
QTEST_APPLESS_MAIN(TstMensagemDeFeedback)
#include "tst_mensagemdefeedback.moc"
