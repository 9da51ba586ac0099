/*
 * Checks what the RTF reader makes of well-formed, sloppy and broken input, and whether the RTF
 * writer's output reads back the same. RTF comes from literals, from helpers that assemble whole
 * medical reports, or from a folder of sample files. The reader fills a Documento, whose body,
 * header, footer and page settings are then compared, largely through short text descriptions of
 * formats and paragraphs. Further tests insert RTF at a cursor in an existing document, where
 * merging with the surrounding text and undo matter. The tests and their rows build their own
 * documents and share no state.
 */
#include "AuxiliaresDeDocumento.h"
#include "comum/AmbienteDeTeste.h"

#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorRtf.h"

#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>
#include <QtTest>

using namespace Plataforma;
using namespace AuxiliaresDeDocumento;

namespace {

// Returns the document even when reading failed. The warning then explains the mismatch that the
// calling test goes on to report.
Documento leitura(const QByteArray &rtf) {
    Documento documento;
    const ResultadoDaLeitura lido = leRtf(documento, rtf);
    if (!lido)
        qWarning() << lido.erro;
    return documento;
}

// The report text as the generators assemble it: prolog with the colour
// table inside the font table, title and body formats, paragraph marks.
QString prologo() {
    // Opens the document group and leaves it open, so whoever uses the prolog must append the
    // final brace. The colours reappear in hexadecimal in the expectations: \cf1 is 31, 73, 125 or
    // #1f497d, \cf2 is #404040 and \cf3 is #c00000.
    return QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl"
        "{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}"
        "{\\f1\\fnil\\fprq2\\fcharset0 Cambria;}"
        "{\\colortbl ;\\red31\\green73\\blue125;\\red64\\green64\\blue64;\\red192\\green0\\blue0;}"
        "}\\viewkind4\\uc1");
}
// \fs counts half points, so 28 is the "14" and the 24 below is the "12" of the expected formats.
// The space at the end closes the control word and is not text.
const QString FormatoDoTitulo = QStringLiteral("\\pard\\f1\\fs28 ");
// \sl276 comes without \slmult, which the paragraph tests expect to be read as "at least 276
// twips" and not as a multiple.
const QString FormatoDoCorpo = QStringLiteral("\\pard\\sl276\\f0\\fs24 ");
// The closing \pard drops the right alignment, so the text that follows the signature does not
// inherit it.
const QString Assinatura =
    QStringLiteral("\\par\\par\\qr\\par Médico responsável:  \\b Dr. Fulano de Tal, CRM 5.555 \\b0"
                   " \\par\\pard");

// The conclusion between "$*" and "*$" in capitals, markers removed (the
// control words in it too, as the generators do it).
QString maiusculasNaConclusao(QString rtf) {
    const qsizetype inicio = rtf.indexOf(QLatin1String("$*"));
    const qsizetype fim = rtf.indexOf(QLatin1String("*$"));
    // Without both markers in the right order the text goes back unchanged. A missing end marker
    // gives -1, which is below any valid start and is caught by the same test.
    if (inicio < 0 || fim < inicio)
        return rtf;
    QString meio = rtf.mid(inicio + 2, fim - inicio - 2);
    // Changes plain letters alone, control words included: \par turns into \PAR. The reader
    // therefore has to accept words in either case.
    for (QChar &c : meio)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    const QString acentos[][2] = {{"á", "Á"}, {"à", "À"}, {"â", "Â"}, {"ã", "Ã"}, {"é", "É"}, {"ê", "Ê"},
                                  {"í", "Í"}, {"ó", "Ó"}, {"ô", "Ô"}, {"õ", "Õ"}, {"ú", "Ú"}, {"ç", "Ç"}};
    // Accented letters lie outside a to z and need this table. Each pair replaces all occurrences
    // in the conclusion.
    for (const auto &par : acentos)
        meio.replace(par[0], par[1]);
    // The + 2 skips the end marker. For "a$*b*$c" the positions are 1 and 4, the middle is "b",
    // and the result is "aBc".
    return rtf.left(inicio) + meio + rtf.mid(fim + 2);
}

// The separator comes first as well as between the paragraphs; the mammography helper relies on
// that when it removes the leading one. Of the spaces after \par the first ends the control word
// and the rest are text, which is why the tests look for " Rotina." with a space.
QString corpoDoUltrassom(const QString &separador) {
    return separador + QStringLiteral("\\b Motivo do Exame:\\b0\\par  ") + QStringLiteral(" Rotina.\\par  ") +
           separador + QStringLiteral("Mamas de morfologia normal e contornos regulares.") + separador +
           QStringLiteral("Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado.") + separador +
           QStringLiteral("Não se observam imagens nodulares sólidas ou císticas.");
}

// Breast ultrasound report: title, body, conclusion in a table row of its
// own group, capitals and bold in the conclusion, signature, hidden tags.
QString laudoDeUltrassom() {
    const QString sl = QStringLiteral("\\par\\par ");
    // The markers enclose \cell, \par and \b0, so these reach the reader as \CELL, \PAR and \B0.
    // The row sits in its own group, which closes after \row, and the \pard behind it leaves the
    // table.
    QString rtf =
        prologo() + FormatoDoTitulo + QStringLiteral("\\qc") +
        QStringLiteral("\\cf1 \\b ULTRASSONOGRAFIA DE MAMAS\\b0\\cf0") + QStringLiteral(" \\par\\pard") +
        FormatoDoCorpo + QStringLiteral("\\qj\\cf2") + corpoDoUltrassom(sl) +
        QStringLiteral("\\par\\par{\\trowd\\trgaph70\\cellx1980\\cellx8482\\pard\\intbl ") +
        QStringLiteral("\\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ") + QStringLiteral("\\b $*\\cell ") + sl +
        QStringLiteral("Exame ultrassonográfico das mamas dentro dos padrões da normalidade.") + sl +
        QStringLiteral("Classificação ACR BI-RADS ®: 1") + QStringLiteral(" \\b0 *$") +
        QStringLiteral("\\cell\\row}\\pard \\cf0") + Assinatura +
        QStringLiteral("\\v  #nodulo_mamario #cisto_mamario\\v0 ") + QStringLiteral("\\cf0\\par\\par }");
    return maiusculasNaConclusao(rtf);
}

// Mammography report holding the stored ultrasound report (a whole RTF
// document) and a conclusion row that is never closed.
QString laudoDeMamografiaConjugado(const QString &fonteDoUltrassom = QStringLiteral("Calibri")) {
    // A complete document with its own prolog and closing brace, ready to be pasted into the
    // middle of another one.
    QString guardado = prologo() + FormatoDoCorpo + QStringLiteral("\\qj\\cf2") +
                       corpoDoUltrassom(QStringLiteral("\\par\\par ")) + QStringLiteral("\\cf0}");
    // Drops the first separator, whose 9 characters are two \par words and a space, so the stored
    // text does not begin with blank paragraphs. The space put in its place still ends the \cf2
    // before it.
    guardado.replace(guardado.indexOf(QLatin1String("\\par\\par ")), 9, QStringLiteral(" "));
    // A different font name lets a test tell the inner text from the outer, since both number
    // their fonts from \f0.
    guardado.replace(QLatin1String("Calibri"), fonteDoUltrassom);
    const QString sl = QStringLiteral("\\par ");
    // The conclusion row has \trowd and one \cell but no \row, so the reader has to finish the
    // table by itself when the signature's \pard and \par arrive.
    return prologo() + FormatoDoTitulo +
           QStringLiteral("\\qc\\par \\cf1 \\b MAMOGRAFIA\\b0 \\cf0\\par\\pard ") + FormatoDoCorpo +
           QStringLiteral("\\qj \\cf2") + sl + QStringLiteral("\\b Motivo do Exame:\\b0") + sl +
           QStringLiteral("Rotina.") + sl +
           QStringLiteral("Pele e tecido adiposo subcutâneo sem alterações.") + sl +
           QStringLiteral("\\par\\b Ultrassonografia:\\b0") + sl + guardado +
           QStringLiteral("\\par\\par\\trowd\\trgaph70\\cellx1980\\cellx8482\\pard\\intbl ") +
           QStringLiteral("\\b \\cf3 CONCLUSÃO:\\cf0\\cf2 \\b0") + QStringLiteral("\\b \\cell ") + sl +
           QStringLiteral("Mamografia sem alterações.") + QStringLiteral(" \\b0 ") + sl +
           QStringLiteral("Pelo sistema de padronização BI-RADS ®: Categoria 1.") + QStringLiteral("\\cf0") +
           Assinatura + QStringLiteral("\\par\\par }");
}

QByteArray png(int largura, int altura, QColor cor) {
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(cor);
    QByteArray bytes;
    // The buffer writes straight into bytes, which therefore has to outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes;
}

QStringList arquivosDoCorpus() {
    QStringList arquivos;
    QDirIterator it(dadoDeTeste(QStringLiteral("rtf")), {QStringLiteral("*.rtf")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        arquivos << it.next();
    // A directory iterator promises no order; sorting keeps the run and its messages the same from
    // one machine to the next.
    arquivos.sort();
    return arquivos;
}

} // namespace

// Format expectations are comma-separated text: font family, size in points, then whatever differs
// from plain text. An attribute missing from the text is thereby checked as absent.
class TstLeitorRtf : public QObject {
    Q_OBJECT

private slots:
    void formatosDeCaractere_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("trecho");
        QTest::addColumn<QString>("esperado");
        // Colour 0 is the empty entry before the first semicolon, meaning automatic, so \cf1 is
        // red and \cf2 would be blue. Font 0 is Arial and font 1 is Times New Roman.
        const QByteArray tabelas = "{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                                   "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";
        const auto doc = [&](const char *corpo) {
            return "{\\rtf1\\ansi" + tabelas + corpo + "}";
        };
        // With no \f or \fs in the body the first font and 12 points apply, the baseline for the
        // rows below.
        QTest::newRow("padrao") << doc("abc") << "b"
                                << "Arial,12";
        QTest::newRow("negrito") << doc("a{\\b b}c") << "b"
                                 << "Arial,12,b";
        QTest::newRow("negrito desligado") << doc("\\b a\\b0 b") << "b"
                                           << "Arial,12";
        // Formats that come back after others (each made once and reused).
        QTest::newRow("negrito que volta") << doc("{\\b a}b{\\i c}{\\cf1 d}{\\b x}") << "x"
                                           << "Arial,12,b";
        QTest::newRow("simples que volta") << doc("a{\\b b}{\\i c}x") << "x"
                                           << "Arial,12";
        QTest::newRow("italico e sublinhado") << doc("{\\i\\ul x}") << "x"
                                              << "Arial,12,i,u1";
        QTest::newRow("sublinhado pontilhado") << doc("{\\uld x}") << "x"
                                               << "Arial,12,u3";
        QTest::newRow("ulnone") << doc("\\ul a\\ulnone x") << "x"
                                << "Arial,12";
        QTest::newRow("tachado") << doc("{\\strike x}") << "x"
                                 << "Arial,12,s";
        QTest::newRow("fonte e tamanho") << doc("{\\f1\\fs28 x}") << "x"
                                         << "Times New Roman,14";
        // An odd number of half points must survive: 21 is 10.5 points, which integer division
        // would cut to 10.
        QTest::newRow("meio ponto") << doc("{\\fs21 x}") << "x"
                                    << "Arial,10.5";
        QTest::newRow("cor") << doc("{\\cf1 x}") << "x"
                             << "Arial,12,cf#ff0000";
        QTest::newRow("cor automatica") << doc("\\cf1 a\\cf0 x") << "x"
                                        << "Arial,12";
        // \highlight and \chcbpat both pick from the colour table and end as the same background
        // property, here with index 2 for blue and, in the next row, index 1 for red.
        QTest::newRow("realce") << doc("{\\highlight2 x}") << "x"
                                << "Arial,12,bg#0000ff";
        QTest::newRow("sombreamento") << doc("{\\chcbpat1 x}") << "x"
                                      << "Arial,12,bg#ff0000";
        QTest::newRow("sobrescrito") << doc("a{\\super x}") << "x"
                                     << "Arial,12,sup";
        QTest::newRow("subscrito por dn") << doc("a{\\dn4 x}") << "x"
                                          << "Arial,12,sub";
        QTest::newRow("maiusculas") << doc("{\\caps x}") << "x"
                                    << "Arial,12,caps1";
        // \plain drops bold, italics, font and size together, without any group being closed.
        QTest::newRow("plain") << doc("\\b\\i\\f1\\fs40 a\\plain x") << "x"
                               << "Arial,12";
        QTest::newRow("grupo restaura") << doc("{\\b a}x") << "x"
                                        << "Arial,12";
        // Control words in capitals count like small ones; \FS28 still means 14 points. The
        // conclusions in the reports depend on this.
        QTest::newRow("caixa alta nas palavras") << doc("\\B a\\B0 b{\\I\\FS28 x}") << "x"
                                                 << "Arial,14,i";
        // An index missing from the font or colour table falls back to the default instead of
        // failing the read.
        QTest::newRow("fonte inexistente") << doc("{\\f9 x}") << "x"
                                           << "Arial,12";
        QTest::newRow("cor inexistente") << doc("{\\cf99 x}") << "x"
                                         << "Arial,12";
        // A parameter too large for an integer must not wrap to a negative or arbitrary size; it
        // ends at the upper bound of 1638 points.
        QTest::newRow("tamanho absurdo") << doc("{\\fs99999999999999 x}") << "x"
                                         << "Arial,1638";
        QTest::newRow("tamanho zero") << doc("{\\fs0 x}") << "x"
                                      << "Arial,12";
    }
    void formatosDeCaractere() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, trecho);
        QFETCH(QString, esperado);
        const Documento documento = leitura(rtf);
        // The format is looked up by its text, so the piece searched for should occur once in a
        // row's body.
        QCOMPARE(formato(formatoDe(documento.corpo(), trecho), documento.corpo()), esperado);
    }

    void formatosDeParagrafo_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("esperado");
        // The description starts with the alignment letter, followed by the values that differ
        // from the default, in twips as in the RTF itself.
        QTest::newRow("esquerda") << QByteArray("{\\rtf1 \\ql x\\par}") << "L";
        QTest::newRow("direita") << QByteArray("{\\rtf1 \\qr x\\par}") << "R";
        QTest::newRow("centro") << QByteArray("{\\rtf1 \\qc x\\par}") << "C";
        QTest::newRow("justificado") << QByteArray("{\\rtf1 \\qj x\\par}") << "J";
        QTest::newRow("recuos") << QByteArray("{\\rtf1 \\li720\\ri360\\fi-360 x\\par}")
                                << "L,li720,ri360,fi-360";
        QTest::newRow("espacos") << QByteArray("{\\rtf1 \\sb240\\sa120 x\\par}") << "L,sb240,sa120";
        // In "sl1:360" the first digit is the kind of spacing: 1 for a multiple, 2 for at least, 3
        // for exact. The sign of \sl chooses between the last two and is then dropped, so -300
        // becomes "sl3:300".
        QTest::newRow("multiplo") << QByteArray("{\\rtf1 \\sl360\\slmult1 x\\par}") << "L,sl1:360";
        // The generators' \sl alone is "at least", as word processors read it.
        QTest::newRow("sl sem slmult") << QByteArray("{\\rtf1 \\sl276 x\\par}") << "L,sl2:276";
        QTest::newRow("no minimo") << QByteArray("{\\rtf1 \\sl300\\slmult0 x\\par}") << "L,sl2:300";
        QTest::newRow("exato") << QByteArray("{\\rtf1 \\sl-300\\slmult0 x\\par}") << "L,sl3:300";
        QTest::newRow("exato sem slmult") << QByteArray("{\\rtf1 \\sl-400 x\\par}") << "L,sl3:400";
        // \slmult1 makes it a multiple whatever the sign, as LibreOffice reads it.
        QTest::newRow("negativo com slmult1")
            << QByteArray("{\\rtf1 \\sl-300\\slmult1 x\\par}") << "L,sl1:300";
        // Zero asks for automatic spacing, so nothing is recorded.
        QTest::newRow("sl0 simples") << QByteArray("{\\rtf1 \\sl0 x\\par}") << "L";
        // \tqc, \tqr and \tqdec set the kind of the next \tx and no more than that one; the first
        // \tx has no such word and is a left tab. The digits follow Qt's tab types, where right is
        // 1 and centre is 2.
        QTest::newRow("tabulacoes") << QByteArray(
                                           "{\\rtf1 \\tx720\\tqc\\tx2880\\tqr\\tx5760\\tqdec\\tx7200 x\\par}")
                                    << "L,tab0:720,tab2:2880,tab1:5760,tab3:7200";
        QTest::newRow("pard limpa") << QByteArray("{\\rtf1 \\qc\\li720 a\\par\\pard x\\par}") << "L";
        // Unlike after \pard, paragraph properties stay in force after \par, so the second
        // paragraph is centred too.
        QTest::newRow("propriedades passam ao proximo") << QByteArray("{\\rtf1 \\qc a\\par x\\par}") << "C";
        // The properties that hold when \par arrives count for the whole paragraph, even if they
        // were set after its text.
        QTest::newRow("formato no fim do paragrafo") << QByteArray("{\\rtf1 x\\qr\\par}") << "R";
        QTest::newRow("pagebb") << QByteArray("{\\rtf1 a\\par\\pagebb x\\par}") << "L,pagina";
        // In mid-paragraph \page also has to split it, because the break is kept as a property of
        // the paragraph that follows.
        QTest::newRow("page no meio") << QByteArray("{\\rtf1 a\\page x\\par}") << "L,pagina";
        QTest::newRow("page depois de par") << QByteArray("{\\rtf1 a\\par\\page x\\par}") << "L,pagina";
        QTest::newRow("maiusculas") << QByteArray("{\\rtf1 \\QC\\LI720 x\\PAR}") << "C,li720";
        // A rule belongs to its empty paragraph, not to the text after it.
        QTest::newRow("linha nao passa adiante")
            << QByteArray("{\\rtf1 \\brdrb\\brdrs\\par x\\pard\\intbl A\\cell\\row}") << "L";
    }
    void formatosDeParagrafo() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, esperado);
        const Documento documento = leitura(rtf);
        // The paragraph is found by its "x", so the other paragraphs in these rows avoid that
        // letter.
        QCOMPARE(paragrafo(blocoCom(documento.corpo(), QStringLiteral("x"))), esperado);
    }

    void texto_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("esperado");
        // \par ends a paragraph rather than separating two, so a document closing with it has an
        // empty last paragraph, seen as the final line break. The next row shows the text without
        // it.
        QTest::newRow("paragrafos") << QByteArray("{\\rtf1 um\\par dois\\par}") << "um\ndois\n";
        QTest::newRow("ultimo sem par") << QByteArray("{\\rtf1 um\\par dois}") << "um\ndois";
        // Line ends in the file are mere layout and disappear, whereas a backslash before one, as
        // in the next row, means \par.
        QTest::newRow("quebras de linha do arquivo") << QByteArray("{\\rtf1 um\r\ndois\n}") << "umdois";
        QTest::newRow("barra e nova linha") << QByteArray("{\\rtf1 um\\\ndois}") << "um\ndois";
        QTest::newRow("escapes") << QByteArray("{\\rtf1 \\{a\\}\\\\}") << "{a}\\";
        // \'80 is the euro sign in code page 1252 but a control character in Latin-1, so the row
        // tells the two decodings apart.
        QTest::newRow("hexadecimal 1252")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1252 a\\'e7\\'e3o \\'80}") << "ação €";
        QTest::newRow("hexadecimal maiusculo") << QByteArray("{\\rtf1 a\\'E7\\'E3o}") << "ação";
        QTest::newRow("cp1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}") << "При";
        // The character set of the current font overrides the document's code page: \'cf is
        // Cyrillic under \f1, and the return to \f0 brings back 1252 for \'e3.
        QTest::newRow("conjunto da fonte") << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 "
                                                         "A;}{\\f1\\fcharset204 B;}}\\f1 \\'cf\\f0 \\'e3}")
                                           << "Пã";
        // One character spans two escapes: 82 and a0 together are the first kana. Decoding each
        // escape by itself would give garbage.
        QTest::newRow("shift-jis")
            << QByteArray(
                   "{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fcharset128 M;}}\\f0 \\'82\\'a0\\'82\\'a2}")
            << "あい";
        QTest::newRow("mac") << QByteArray("{\\rtf1\\mac \\'8e}") << "é";
        // Mac Japanese, the second bytes escaped or written as they are.
        QTest::newRow("mac japones")
            << QByteArray("{\\rtf1\\mac\\ansicpg10001{\\fonttbl{\\f0\\fnil\\fcharset78 Osaka;}}\\f0 "
                          "\\'83\\'56\\'83\\'93\\'83\\'5a\\'83\\'54 \\'83V\\'83\\'93\\'83Z\\'83T}")
            << "シンセサ シンセサ";
        // The second byte of this character is 5C, a backslash, which RTF has to write escaped. It
        // must join the waiting 83 and not appear as a character of its own.
        QTest::newRow("mac japones pela fonte")
            << QByteArray(
                   "{\\rtf1\\ansi{\\fonttbl{\\f0 A;}{\\f1\\fcharset78 Osaka;}}\\f1 \\'83\\\\\\f0 \\'e9}")
            << "ソé";
        // B1 is a complete one-byte character in Shift-JIS, so the A after it must stay a separate
        // letter, unlike the byte following 82.
        QTest::newRow("shift-jis meio katakana")
            << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'b1A\\'82\\'a0}") << "ｱAあ";
        // Raw characters above 127 and plain text form one run; the one
        // after a \u word is its substitute all the same.
        QTest::newRow("cru depois de substituto") << QByteArray("{\\rtf1\\ansi\\ansicpg1252\\uc1 a\\u8594\xe9"
                                                                "b\xe9"
                                                                "c}")
                                                  << "a→béc";
        QTest::newRow("shift-jis cru") << QByteArray("{\\rtf1\\ansi\\ansicpg932 \x82\xa0"
                                                     "A\x82\xa2}")
                                       << "あAい";
        QTest::newRow("unicode com substituto") << QByteArray("{\\rtf1\\uc1 a\\u8594?b}") << "a→b";
        QTest::newRow("unicode negativo") << QByteArray("{\\rtf1 \\u-3913?}") << QString(QChar(0xF0B7));
        QTest::newRow("uc2 pula dois") << QByteArray("{\\rtf1\\uc2 \\u21487\\'89\\'c2x}") << "可x";
        QTest::newRow("uc0") << QByteArray("{\\rtf1\\uc0 \\u21487 x}") << "可x";
        QTest::newRow("uc no grupo") << QByteArray("{\\rtf1 {\\uc2 \\u21487??}\\u21487?x}") << "可可x";
        QTest::newRow("substituto nao atravessa grupo") << QByteArray("{\\rtf1\\uc3 \\u21487{x}}") << "可x";
        // The two numbers are 0xD83D and 0xDE0A once made unsigned. They must be joined into one
        // character beyond 16 bits, each with its own substitute skipped.
        QTest::newRow("par de substitutos")
            << QByteArray("{\\rtf1\\uc1 \\u-10179?\\u-8694?}") << QString::fromUtf8("\xF0\x9F\x98\x8A");
        QTest::newRow("simbolos") << QByteArray(
                                         "{\\rtf1 a\\~b\\-c\\_d\\emdash\\endash\\bullet\\lquote\\rquote"
                                         "\\ldblquote\\rdblquote}")
                                  << QString::fromUtf8(
                                         "a bc\u2011d\u2014\u2013\u2022\u2018\u2019\u201C\u201D");
        QTest::newRow("tab e line") << QByteArray("{\\rtf1 a\\tab b\\line c}") << "a\tb\nc";
        // \* marks a group that may be dropped when its word is not understood, nested groups
        // included. Without the mark, as in the next row, the text of an unknown group is kept.
        QTest::newRow("destino ignoravel")
            << QByteArray("{\\rtf1 a{\\*\\generator Word;}{\\*\\bkmkstart x}b{\\*\\unknown {z}}c}") << "abc";
        QTest::newRow("destino desconhecido lido") << QByteArray("{\\rtf1 a{\\desconhecido b}c}") << "abc";
        QTest::newRow("info e stylesheet")
            << QByteArray("{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}x}") << "x";
        QTest::newRow("nota de rodape omitida") << QByteArray("{\\rtf1 a{\\footnote nota}b}") << "ab";
        // The three braces after \bin3 are raw data and close nothing. The group ends at the brace
        // after "b", so taking them as syntax would end the document too early.
        QTest::newRow("binario") << QByteArray("{\\rtf1 a{\\*\\x \\bin3 }}}b}c}") << "ac";
        QTest::newRow("texto de lista") << QByteArray("{\\rtf1 {\\listtext 1.\\tab}item}") << "1.\titem";
        // The instruction is not shown, and the stored result stands in as ordinary text; the date
        // is not worked out again.
        QTest::newRow("resultado de campo")
            << QByteArray("{\\rtf1 a{\\field{\\*\\fldinst DATE}{\\fldrslt 01/02/2024}}b}") << "a01/02/2024b";
        // Characters that are no text (or are Qt's structure) are left out;
        // a paragraph separator is a line break.
        QTest::newRow("controles escapados")
            << QByteArray("{\\rtf1\\uc1 a\\'1ab\\u26?c\\u65532?d\\u8233?e\\u64976?f\\'7fg}") << "abcd\nefg";
        // When the two digits are not hexadecimal the escape mark goes but the characters after it
        // stay.
        QTest::newRow("hexadecimal quebrado") << QByteArray("{\\rtf1 a\\'zb}") << "azb";
    }
    // Read, and written back as our RTF, the text is the same.
    void texto() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, esperado);
        const Documento lido = leitura(rtf);
        QCOMPARE(textoSimples(lido), esperado);
        // The second comparison adds the writer: if it alone fails, the fault lies in what was
        // written or in how that was read back.
        QCOMPARE(textoSimples(leitura(gravaRtf(lido))), esperado);
    }

    // Raw bytes above 127: UTF-8 when the whole file is UTF-8, else the
    // code page; a QString keeps its characters.
    void caracteresCrus() {
        const QString texto = QStringLiteral("Não se observam imagens nodulares sólidas ou císticas ®.");
        const QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252 %1}").arg(texto);
        Documento deTexto;
        QVERIFY(leRtf(deTexto, rtf));
        QCOMPARE(textoSimples(deTexto), texto);
        // The text still declares code page 1252 although its bytes are UTF-8, so recognising
        // valid UTF-8 has to win over the declaration.
        QCOMPARE(textoSimples(leitura(rtf.toUtf8())), texto);
        QStringEncoder janela("windows-1252");
        // The same text with one byte per accented letter is not valid UTF-8, so here the declared
        // code page must be used.
        QCOMPARE(textoSimples(leitura(janela(rtf))), texto);
    }

    void tabelas() {
        // Cell properties precede the \cellx that ends their cell, so the border belongs to the
        // second cell. B1 holds a \par, which makes a second paragraph inside the cell and not a
        // new row.
        const Documento documento =
            leitura("{\\rtf1 antes\\par"
                    "\\trowd\\trgaph108\\trleft-108\\cellx2000\\clbrdrb\\brdrs\\brdrw20\\cellx5000"
                    "\\pard\\intbl A1\\cell\\pard\\intbl\\qc B1\\par linha 2\\cell\\row"
                    "\\trowd\\trgaph108\\trleft-108\\cellx2000\\cellx5000"
                    "\\pard\\intbl A2\\cell\\pard\\intbl B2\\cell\\row"
                    "\\pard depois\\par}");
        QTextTable *tabela = primeiraTabela(documento.corpo());
        QVERIFY(tabela);
        QCOMPARE(tabela->rows(), 2);
        QCOMPARE(tabela->columns(), 2);
        QCOMPARE(textoDaCelula(tabela, 0, 0), QStringLiteral("A1"));
        QCOMPARE(textoDaCelula(tabela, 0, 1), QStringLiteral("B1\nlinha 2"));
        QCOMPARE(textoDaCelula(tabela, 1, 1), QStringLiteral("B2"));
        QCOMPARE(paragrafo(blocoCom(documento.corpo(), QStringLiteral("B1"))), QStringLiteral("C"));
        const QTextTableFormat formato = tabela->format();
        // \cellx gives right edges, so widths are differences: 2000 minus the left edge -108 is
        // 2108, and 5000 - 2000 is 3000 for the second column.
        QCOMPARE(twips(formato.columnWidthConstraints().value(0).rawValue()), 2108);
        QCOMPARE(twips(formato.columnWidthConstraints().value(1).rawValue()), 3000);
        QCOMPARE(twips(tabela->cellAt(0, 1).format().toTableCellFormat().bottomBorder()), 20);
        // As plain text, cells are parted by tabs and rows end in a line break. The line break
        // inside B1 is kept as it is.
        QCOMPARE(textoSimples(documento), QStringLiteral("antes\nA1\tB1\nlinha 2\nA2\tB2\ndepois\n"));
    }

    void tabelaMesclada() {
        // \clvmgf and \clmgf start a vertical and a horizontal merge, and \clvmrg and \clmrg
        // continue it. Merged cells still have their own empty \cell, which must be consumed so
        // that C lands in column 1 of the second row.
        const Documento documento = leitura("{\\rtf1 "
                                            "\\trowd\\clvmgf\\cellx1000\\clmgf\\cellx2000\\clmrg\\cellx3000"
                                            "\\pard\\intbl A\\cell B\\cell \\cell\\row"
                                            "\\trowd\\clvmrg\\cellx1000\\cellx2000\\cellx3000"
                                            "\\pard\\intbl \\cell C\\cell D\\cell\\row}");
        QTextTable *tabela = primeiraTabela(documento.corpo());
        QVERIFY(tabela);
        QCOMPARE(tabela->cellAt(0, 0).rowSpan(), 2);
        QCOMPARE(tabela->cellAt(0, 1).columnSpan(), 2);
        QCOMPARE(textoDaCelula(tabela, 1, 1), QStringLiteral("C"));
    }

    void tabelasToleradas_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("esperado");
        // \pard without \intbl closes the unfinished row. B and C share a cell, and the lone \par
        // after the table leaves the empty line before the last text.
        QTest::newRow("linha nunca fechada")
            << QByteArray(
                   "{\\rtf1 \\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\cell B\\par C\\pard\\par depois}")
            << "A\tB\nC\n\ndepois";
        // Text left over at the end of the file gets a cell too, although the row declares one
        // \cellx and neither \cell nor \row follows.
        QTest::newRow("linha aberta no fim")
            << QByteArray("{\\rtf1 \\trowd\\cellx1000\\pard\\intbl A\\cell B}") << "A\tB\n";
        // The row is closed before its edges are given and \intbl is missing, yet \cell is enough
        // to make the text a table.
        QTest::newRow("celula sem intbl")
            << QByteArray("{\\rtf1 \\trowd \\row \\cellx1000\\cellx2000 A\\cell B\\cell\\row}") << "A\tB\n";
        // A second cell beyond the declared edges must widen the table and not drop its text.
        QTest::newRow("mais celulas que cellx")
            << QByteArray("{\\rtf1 \\trowd\\cellx1000\\intbl A\\cell B\\cell\\row}") << "A\tB\n";
        QTest::newRow("linha em grupo")
            << QByteArray("{\\rtf1 {\\trowd\\cellx1000\\pard\\intbl A\\cell\\row}x}") << "A\nx";
        // The inner table is expected to come out flattened, with a tab after the text of each
        // nested cell. Its row properties sit in a \* group and add no text.
        QTest::newRow("tabela aninhada")
            << QByteArray(
                   "{\\rtf1 \\trowd\\cellx3000\\pard\\intbl a\\nestcell b\\nestcell{\\*\\nesttableprops"
                   "\\trowd\\cellx1000\\nestrow}\\cell\\row}")
            << "a\tb\t\n";
    }
    void tabelasToleradas() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, esperado);
        QCOMPARE(textoSimples(leitura(rtf)), esperado);
    }

    void cabecalhoRodapeEPagina() {
        // Three kinds of header are given, and the checks expect the plain \header one to be kept,
        // wherever it stands among the others.
        const Documento documento =
            leitura("{\\rtf1{\\fonttbl{\\f0 Arial;}}"
                    "\\paperw12240\\paperh15840\\margl1800\\margr1700\\margt1440\\margb1400"
                    "\\headery700\\footery650"
                    "{\\headerl esquerda\\par}{\\header\\pard\\qc Cabe\\'e7alho\\par}"
                    "{\\headerf primeira\\par}"
                    "{\\footer\\pard\\qr p\\'e1g. {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}"
                    " de {\\field{\\*\\fldinst {NUMPAGES}}{\\fldrslt {\\b 3}}}\\par}"
                    "Corpo\\par}");
        // In the order of the RTF words above: paper width and height, the left, right, top and
        // bottom margins, then the header and footer distances.
        const ConfiguracaoDePagina esperada{12240, 15840, 1800, 1700, 1440, 1400, 700, 650};
        QCOMPARE(documento.pagina, esperada);
        // The \par that ends a header does not leave an empty paragraph behind, while in the body,
        // checked last, it does.
        QCOMPARE(textoSimples(documento.cabecalho()), QStringLiteral("Cabeçalho"));
        QCOMPARE(paragrafo(documento.cabecalho()->begin()), QStringLiteral("C"));
        // The stored result for the page count was 3, but the text shows 1. Page fields are live,
        // and of the stored result just the formatting is used.
        QCOMPARE(textoSimples(documento.rodape()), QStringLiteral("pág. 1 de 1"));
        // Setting page 2 of 5 changes the shown numbers in the footer without reading the document
        // again.
        defineNumeracaoDePaginas(documento.rodape(), 2, 5);
        QCOMPARE(textoSimples(documento.rodape()), QStringLiteral("pág. 2 de 5"));
        // Field 1 is the page number and field 2 the number of pages. The bold inside the stored
        // result stays with the second field.
        QCOMPARE(conteudo(documento.rodape()->begin()),
                 QStringLiteral("{Arial,12}pág. (campo 1 {Arial,12}){Arial,12} de (campo 2 {Arial,12,b})"));
        QCOMPARE(textoSimples(documento), QStringLiteral("Corpo\n"));
    }

    void seccaoSobrepoePagina() {
        // The section words come later and replace the document's paper size and margin, here
        // exchanging portrait for a wider landscape page.
        const Documento documento =
            leitura("{\\rtf1\\paperw12240\\paperh15840\\sectd\\pgwsxn16838\\pghsxn11906\\marglsxn500 x}");
        QCOMPARE(documento.pagina.larguraDoPapel, 16838);
        QCOMPARE(documento.pagina.alturaDoPapel, 11906);
        QCOMPARE(documento.pagina.margemEsquerda, 500);
    }

    void campos() {
        // \chpgn is the old spelling of a page field and must give the same field 1. In the second
        // link the doubled backslash is how RTF writes the \l switch, which names a target inside
        // the document.
        const Documento documento =
            leitura("{\\rtf1 {\\header \\chpgn\\par}"
                    "a {\\field{\\*\\fldinst {HYPERLINK \"http://exemplo.com/a\"}}{\\fldrslt {\\ul site}}} b"
                    "{\\field{\\*\\fldinst HYPERLINK \\\\l \"marca\"}{\\fldrslt aqui}}"
                    "{\\field{\\*\\fldinst PAGE}}}");
        QCOMPARE(conteudo(documento.cabecalho()->begin()).left(9), QStringLiteral("(campo 1 "));
        QCOMPARE(formatoDe(documento.corpo(), QStringLiteral("site")).anchorHref(),
                 QStringLiteral("http://exemplo.com/a"));
        QCOMPARE(formatoDe(documento.corpo(), QStringLiteral("aqui")).anchorHref(), QStringLiteral("#marca"));
        // The link ends with its field group and must not spread to the text behind it.
        QVERIFY(!formatoDe(documento.corpo(), QStringLiteral(" b")).isAnchor());
        // The last field has no stored result, yet it still yields a number, hence the final 1.
        QCOMPARE(textoSimples(documento), QStringLiteral("a site baqui1"));
    }

    void textoOculto() {
        // Two spaces follow \v: the first ends the control word and the second is hidden text, so
        // the expected tag string starts with a space. The second hidden piece ends with its group
        // instead of with \v0.
        const Documento documento =
            leitura("{\\rtf1 vis\\'edvel\\v  #nodulo_mamario #cisto_mamario\\v0  fim{\\v\\b oculto2}\\par}");
        QCOMPARE(textosOcultos(documento.corpo()),
                 QStringList({QStringLiteral(" #nodulo_mamario #cisto_mamario"), QStringLiteral("oculto2")}));
        // Hidden text is kept in the document but must not show up in the plain text, on screen or
        // in copies made from it.
        QCOMPARE(textoSimples(documento), QStringLiteral("visível fim\n"));
    }

    void figuras() {
        const QByteArray imagem = png(4, 3, Qt::red);
        QByteArray jpeg;
        {
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            // The pixels are left unset, as nothing below looks at the colours of this picture.
            QImage(5, 2, QImage::Format_RGB32).save(&buffer, "JPEG");
        }
        QByteArray bmp;
        {
            QBuffer buffer(&bmp);
            buffer.open(QIODevice::WriteOnly);
            QImage quadro(2, 2, QImage::Format_RGB32);
            quadro.fill(Qt::blue);
            quadro.save(&buffer, "BMP");
        }
        // Holds PNG, JPEG and DIB pictures plus ones to be left out. A DIB is a BMP without its
        // 14-byte file header, hence mid(14). The metafile in \nonshppict is an alternative to the
        // picture before it, while the later one is unsupported and "00ff" is no PNG.
        const QByteArray rtf =
            "{\\rtf1 a{\\pict\\pngblip\\picw4\\pich3\\picwgoal1500\\pichgoal900 " + imagem.toHex() +
            "}b{\\*\\shppict{\\pict\\jpegblip\\picscalex50\\picscaley50\\picwgoal1500\\pichgoal600\n" +
            jpeg.toHex() + "}}{\\nonshppict{\\pict\\wmetafile8 0102}}c{\\pict\\dibitmap0 " +
            bmp.mid(14).toHex() + "}{\\pict\\wmetafile8 0102}{\\pict\\pngblip 00ff}}";
        Documento documento;
        const ResultadoDaLeitura lido = leRtf(documento, rtf);
        // Pictures that cannot be used are reported as warnings; the read as a whole still
        // succeeds.
        QVERIFY(lido);
        QVERIFY(lido.avisos.contains(QStringLiteral("Figura em formato não suportado foi omitida.")));
        QVERIFY(lido.avisos.contains(QStringLiteral("Figura ilegível foi omitida.")));
        const QString descricao = conteudo(documento.corpo()->begin());
        // The goal sizes are in twips and win over the pixel size: the first picture is 4 by 3
        // pixels but 1500 by 900 twips. The 50 percent scale takes the second from 1500 by 600 to
        // 750 by 300.
        QVERIFY2(descricao.contains(QStringLiteral("x") + QString::number(900) + u')'),
                 qPrintable(descricao));
        QVERIFY(descricao.contains(QStringLiteral(" 750x300)"))); // scaled to half
        QCOMPARE(descricao.count(QStringLiteral("(figura")), 3);
        QTextCursor cursor(documento.corpo());
        // charFormat describes the character before the cursor. The text is a, picture, b,
        // picture, c, picture, so position 2 gives the first picture and position 6 the third.
        cursor.setPosition(2);
        const QTextImageFormat primeira = cursor.charFormat().toImageFormat();
        // The file bytes must come back unchanged, not as a newly encoded copy of the same
        // picture.
        QCOMPARE(arquivoDaFigura(documento.corpo(), primeira), imagem);
        QCOMPARE(imagemDaFigura(documento.corpo(), primeira).size(), QSize(4, 3));
        cursor.setPosition(6);
        QCOMPARE(imagemDaFigura(documento.corpo(), cursor.charFormat().toImageFormat()).pixelColor(0, 0),
                 QColor(Qt::blue));
    }

    void estilos() {
        // Style \cs3 builds on \cs2, so its bold adds to the inherited italics and Bookman font.
        // \s4 sets paragraph and character properties at once, and its \fs32 gives 16 points.
        const Documento documento = leitura("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Bookman;}}"
                                            "{\\stylesheet{\\s0 Normal;}{\\*\\cs2 \\additive\\i\\f1 Canal;}"
                                            "{\\*\\cs3 \\additive\\b \\sbasedon2 Promo;}"
                                            "{\\s4 \\li560\\sa180\\qc\\fs32 \\sbasedon0 Item;}}"
                                            "\\pard a {\\cs3 promo} b\\par\\pard\\s4 item\\par}");
        QCOMPARE(formato(formatoDe(documento.corpo(), QStringLiteral("promo")), documento.corpo()),
                 QStringLiteral("Bookman,12,b,i"));
        const QTextBlock item = blocoCom(documento.corpo(), QStringLiteral("item"));
        QCOMPARE(paragrafo(item), QStringLiteral("C,li560,sa180"));
        QCOMPARE(formato(formatoDe(documento.corpo(), QStringLiteral("item")), documento.corpo()),
                 QStringLiteral("Arial,16"));
    }

    // A whole document inside the body is content: its fonts and colours
    // apply inside it, the outer ones after it.
    void documentoAninhado() {
        // Both documents use \f0 and \cf1 for different things. The inner tables must apply until
        // the inner group ends, and then the same numbers must mean Arial and red again.
        const Documento documento =
            leitura("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\colortbl;\\red255\\green0\\blue0;}}\\f0\\cf1 antes "
                    "{\\rtf1\\ansi{\\fonttbl{\\f0 Courier New;}{\\colortbl;\\red0\\green0\\blue255;}}"
                    "\\viewkind4\\uc1\\pard\\f0\\fs20\\cf1 dentro\\par\\cf0}"
                    " depois\\par}");
        QCOMPARE(formato(formatoDe(documento.corpo(), QStringLiteral("dentro")), documento.corpo()),
                 QStringLiteral("Courier New,10,cf#0000ff"));
        QCOMPARE(formato(formatoDe(documento.corpo(), QStringLiteral("depois")), documento.corpo()),
                 QStringLiteral("Arial,12,cf#ff0000"));
        // The inner \par ends the line that "antes" began, so the nested text joins the paragraph
        // it was placed in.
        QCOMPARE(textoSimples(documento), QStringLiteral("antes dentro\n depois\n"));
    }

    void laudoDeUltrassom() {
        Documento documento;
        // The :: picks the helper that builds the report, since this slot has the same name and
        // hides it.
        QVERIFY(leRtf(documento, ::laudoDeUltrassom()));
        const QTextDocument *corpo = documento.corpo();
        const QString titulo = QStringLiteral("ULTRASSONOGRAFIA DE MAMAS");
        QCOMPARE(paragrafo(blocoCom(corpo, titulo)), QStringLiteral("C"));
        QCOMPARE(formato(formatoDe(corpo, titulo), corpo), QStringLiteral("Cambria,14,b,cf#1f497d"));
        QCOMPARE(formato(formatoDe(corpo, QStringLiteral("Motivo do Exame:")), corpo),
                 QStringLiteral("Calibri,12,b,cf#404040"));
        // Each body paragraph is checked by itself, because the \par words between them must carry
        // justification, spacing and colour along.
        for (const char *trecho : {" Rotina.", "Mamas de morfologia", "Pele e tecido", "Não se observam"}) {
            const QTextBlock bloco = blocoCom(corpo, QString::fromUtf8(trecho));
            QVERIFY2(bloco.isValid(), trecho);
            QCOMPARE(paragrafo(bloco), QStringLiteral("J,sl2:276"));
            QCOMPARE(formato(formatoDe(corpo, QString::fromUtf8(trecho)), corpo),
                     QStringLiteral("Calibri,12,cf#404040"));
        }
        QTextTable *conclusao = primeiraTabela(corpo);
        QVERIFY(conclusao);
        QCOMPARE(conclusao->rows(), 1);
        // Two cells come from the edges 1980 and 8482, and \CELL in capitals has to be recognised
        // to fill the second one.
        QCOMPARE(conclusao->columns(), 2);
        QCOMPARE(textoDaCelula(conclusao, 0, 0), QStringLiteral("CONCLUSÃO:"));
        QCOMPARE(formato(formatoDe(corpo, QStringLiteral("CONCLUSÃO:")), corpo),
                 QStringLiteral("Calibri,12,b,cf#c00000"));
        // The separator before the first sentence gives the two leading line breaks. The markers
        // are gone, the accents are capitals too, and the space before \B0 remains at the end.
        QCOMPARE(textoDaCelula(conclusao, 0, 1),
                 QStringLiteral("\n\nEXAME ULTRASSONOGRÁFICO DAS MAMAS DENTRO DOS PADRÕES DA NORMALIDADE.\n\n"
                                "CLASSIFICAÇÃO ACR BI-RADS ®: 1 "));
        // The \b set before the first \cell must still hold in the second cell and through its
        // paragraphs, until \B0.
        QCOMPARE(formato(formatoDe(corpo, QStringLiteral("EXAME ULTRA")), corpo),
                 QStringLiteral("Calibri,12,b,cf#404040"));
        QCOMPARE(twips(conclusao->format().columnWidthConstraints().value(1).rawValue()), 8482 - 1980);
        const QTextBlock assinatura = blocoCom(corpo, QStringLiteral("Médico responsável:"));
        QCOMPARE(paragrafo(assinatura), QStringLiteral("R"));
        // No colour is expected here: the \cf0 after the table returned the text to automatic.
        QCOMPARE(formato(formatoDe(corpo, QStringLiteral("Dr. Fulano")), corpo),
                 QStringLiteral("Calibri,12,b"));
        QCOMPARE(textosOcultos(corpo), QStringList{QStringLiteral(" #nodulo_mamario #cisto_mamario")});
        QVERIFY(!textoSimples(documento).contains(u'#'));
        // After the signature: the tags' paragraph and the two closing marks.
        QCOMPARE(corpo->lastBlock().text(), QString());
    }

    void laudoDeMamografiaConjugado() {
        Documento documento;
        // Verdana is used in the stored report alone, so its appearance below proves that the
        // inner font table was used.
        QVERIFY(leRtf(documento, ::laudoDeMamografiaConjugado(QStringLiteral("Verdana"))));
        const QTextDocument *corpo = documento.corpo();
        QCOMPARE(paragrafo(blocoCom(corpo, QStringLiteral("MAMOGRAFIA"))), QStringLiteral("C"));
        QCOMPARE(formato(formatoDe(corpo, QStringLiteral("Ultrassonografia:")), corpo),
                 QStringLiteral("Calibri,12,b,cf#404040"));
        // The stored report's text in its own font, its first marks gone.
        const QTextBlock primeira = blocoCom(corpo, QStringLiteral("Motivo do Exame:"));
        QCOMPARE(formato(formatoDe(corpo, QStringLiteral("Mamas de morfologia")), corpo),
                 QStringLiteral("Verdana,12,cf#404040"));
        // The inner text is justified with the same spacing as in the separate report, set by the
        // inner document's own words.
        QCOMPARE(paragrafo(blocoCom(corpo, QStringLiteral("Mamas de morfologia"))),
                 QStringLiteral("J,sl2:276"));
        QVERIFY(primeira.isValid());
        // Back in the outer document after it.
        QCOMPARE(formato(formatoDe(corpo, QStringLiteral("CONCLUSÃO:")), corpo),
                 QStringLiteral("Calibri,12,b,cf#c00000"));
        QTextTable *conclusao = primeiraTabela(corpo);
        QVERIFY(conclusao);
        // The row has no \row and its second cell no \cell, yet both columns must exist and hold
        // their text.
        QCOMPARE(conclusao->columns(), 2);
        QCOMPARE(textoDaCelula(conclusao, 0, 0), QStringLiteral("CONCLUSÃO:"));
        QVERIFY(textoDaCelula(conclusao, 0, 1).contains(QStringLiteral("Mamografia sem alterações.")));
        QVERIFY(textoSimples(documento).contains(
            QStringLiteral("Pelo sistema de padronização BI-RADS ®: Categoria 1.")));
        QVERIFY(textoSimples(documento).contains(QStringLiteral("Dr. Fulano de Tal")));
        const QString texto = textoSimples(documento);
        // Checks the order of the parts, which a reader that moved nested text to the end or the
        // front would get wrong.
        QVERIFY(texto.indexOf(QStringLiteral("Ultrassonografia:")) <
                texto.indexOf(QStringLiteral("Mamas de morfologia")));
        QVERIFY(texto.indexOf(QStringLiteral("Não se observam")) <
                texto.indexOf(QStringLiteral("CONCLUSÃO")));
    }

    // The hand-off: header template, then the report, then the exam's footer,
    // each loaded at the cursor.
    void insercaoNoCursor() {
        PastaDeConfiguracoesTemporaria pasta;
        // The template has a page width and a header. The checks below expect the header to be
        // taken over by an insertion and the page settings to stay at their defaults.
        gravaArquivo(pasta.arquivo(QStringLiteral("SOLVAN.PRE")),
                     "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\paperw5000{\\header\\pard\\qc Cl\\'ednica X\\par}"
                     "\\pard\\qc Paciente: %data_automatica\\par}");
        gravaArquivo(pasta.arquivo(QStringLiteral("MAMAS.PLD")),
                     "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\i Nota final\\par}");
        Documento documento;
        QTextCursor cursor(documento.corpo());
        QVERIFY(insereArquivoRtf(documento, cursor, pasta.arquivo(QStringLiteral("SOLVAN.PRE"))));
        // The final \par of the template leaves an empty paragraph 1. The two insertBlock calls
        // add paragraphs 2 and 3, and the report begins in the last, which is why its title is
        // expected at index 3.
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        QVERIFY(insereRtf(documento, cursor, ::laudoDeUltrassom()));
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        QVERIFY(insereArquivoRtf(documento, cursor, pasta.arquivo(QStringLiteral("MAMAS.PLD"))));

        QCOMPARE(textoSimples(documento.cabecalho()), QStringLiteral("Clínica X"));
        QCOMPARE(documento.pagina, ConfiguracaoDePagina{});
        const QStringList paragrafos = textoSimples(documento).split(u'\n');
        QCOMPARE(paragrafos.value(0), QStringLiteral("Paciente: %data_automatica"));
        QCOMPARE(paragrafos.value(1), QString());
        QCOMPARE(paragrafos.value(2), QString());
        QCOMPARE(paragrafos.value(3), QStringLiteral("ULTRASSONOGRAFIA DE MAMAS"));
        // The last paragraph is the empty one left by the closing \par, so the note is the one
        // before it.
        QCOMPARE(paragrafos.value(paragrafos.size() - 2), QStringLiteral("Nota final"));
        QCOMPARE(paragrafos.last(), QString());
        QCOMPARE(formato(formatoDe(documento.corpo(), QStringLiteral("Nota final")), documento.corpo()),
                 QStringLiteral("Arial,12,i"));
        QCOMPARE(textosOcultos(documento.corpo()).size(), 1);
        QVERIFY(primeiraTabela(documento.corpo()));
    }

    void insercaoNoMeioEDesfazer() {
        Documento documento;
        QTextCursor cursor(documento.corpo());
        cursor.insertText(QStringLiteral("inicio fim"));
        // Position 7 is right after "inicio ", so the insertion has text on both sides.
        cursor.setPosition(7);
        QVERIFY(insereRtf(documento, cursor, QByteArray("{\\rtf1 {\\b meio}\\par novo }")));
        // The first inserted paragraph continues the text before the cursor, and the last one,
        // having no \par, is joined by the text after it.
        QCOMPARE(textoSimples(documento), QStringLiteral("inicio meio\nnovo fim"));
        // The cursor ends behind the inserted text, so a further insertion continues from there.
        QCOMPARE(cursor.position(), QStringLiteral("inicio meio\nnovo ").size());
        // A single undo must remove the whole insertion, however many edits it was made of.
        documento.corpo()->undo();
        QCOMPARE(textoSimples(documento), QStringLiteral("inicio fim"));
    }

    void insercaoSubstituiSelecao() {
        Documento documento;
        QTextCursor cursor(documento.corpo());
        cursor.insertText(QStringLiteral("a XX b"));
        cursor.setPosition(2);
        // Selects positions 2 to 4, the "XX". The inserted text has to replace it and not stand
        // beside it.
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        QVERIFY(insereRtf(documento, cursor, QByteArray("{\\rtf1 y}")));
        QCOMPARE(textoSimples(documento), QStringLiteral("a y b"));
        documento.corpo()->undo(); // the selection comes back with the same undo step
        QCOMPARE(textoSimples(documento), QStringLiteral("a XX b"));
    }

    // None of these inputs starts a group with the \rtf word, not even the one cut after "{\rt",
    // so they must be refused.
    void naoRtf_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::newRow("vazio") << QByteArray();
        QTest::newRow("texto") << QByteArray("apenas texto");
        QTest::newRow("chave so") << QByteArray("{}");
        QTest::newRow("html") << QByteArray("<html><body>x</body></html>");
        QTest::newRow("rtf truncado no inicio") << QByteArray("{\\rt");
    }
    void naoRtf() {
        QFETCH(QByteArray, conteudo);
        Documento documento;
        QTextCursor(documento.corpo()).insertText(QStringLiteral("anterior"));
        const ResultadoDaLeitura lido = leRtf(documento, conteudo);
        QVERIFY(!lido);
        QCOMPARE(lido.erro, QStringLiteral("O conteúdo não é um documento RTF."));
        // A refused read must leave the earlier content in place, so the check of the input has to
        // come before the document is cleared.
        QCOMPARE(textoSimples(documento), QStringLiteral("anterior"));
        QVERIFY(!pareceRtf(conteudo));
    }

    void arquivoInexistente() {
        Documento documento;
        const ResultadoDaLeitura lido = leArquivoRtf(documento, QStringLiteral("/nao/existe.rtf"));
        QVERIFY(!lido);
        // Only the beginning is compared, which leaves room for the reason of the failure after
        // the path.
        QVERIFY(lido.erro.startsWith(QStringLiteral("Não foi possível abrir o arquivo /nao/existe.rtf")));
    }

    void entradaHostil_data() {
        QTest::addColumn<QByteArray>("rtf");
        // Nesting this deep would overflow the stack of a reader that called itself once for each
        // group.
        const QByteArray fundo(100000, '{');
        const QByteArray fecha(100000, '}');
        QTest::newRow("100000 grupos aninhados") << "{\\rtf1 " + fundo + "x" + fecha + "}";
        QTest::newRow("100000 grupos abertos") << "{\\rtf1 " + fundo + "x";
        QTest::newRow("100000 chaves fechando") << "{\\rtf1 x" + fecha + "y";
        QTest::newRow("100000 destinos ignorados abertos")
            << "{\\rtf1 " + QByteArray("{\\*\\x ").repeated(100000);
        QTest::newRow("100000 documentos aninhados") << QByteArray("{\\rtf1 ").repeated(100000);
        QTest::newRow("100000 campos")
            << QByteArray("{\\field{\\*\\fldinst PAGE}{\\fldrslt ").repeated(100000);
        // Parameters far beyond 64 bits meet words that use them as sizes, indexes, counts and
        // lengths. None may overflow, and \bin must not run past the end of the input.
        QTest::newRow("numeros enormes") << QByteArray(
            "{\\rtf1 \\fs99999999999999999999999 \\cf-99999999999 \\f999999999999 \\u99999999999 "
            "\\uc999999999 abc\\li-9999999999\\sl99999999999 x\\par\\cellx999999999999\\trowd"
            "\\picw99999999 \\bin999999999999999999 }");
        QTest::newRow("bin negativo") << QByteArray("{\\rtf1 \\bin-5 abc}");
        QTest::newRow("palavra longa") << "{\\rtf1 \\" + QByteArray(100000, 'a') + "1 x}";
        QTest::newRow("parametro longo") << "{\\rtf1 \\fs" + QByteArray(100000, '9') + " x}";
        QTest::newRow("muitas celulas") << "{\\rtf1 \\trowd" + QByteArray("\\cellx100").repeated(10000) +
                                               "\\intbl" + QByteArray("a\\cell ").repeated(10000) + "\\row}";
        QTest::newRow("muitas linhas")
            << "{\\rtf1 " + QByteArray("\\trowd\\cellx100\\intbl a\\cell\\row").repeated(3000) + "}";
        // The merges continue cells that no earlier cell started, and the last row starts one that
        // nothing continues.
        QTest::newRow("mesclas sem inicio")
            << QByteArray("{\\rtf1 \\trowd\\clvmrg\\clmrg\\cellx1\\clmrg\\cellx2\\intbl a\\cell"
                          "\\cell\\row\\trowd\\clvmgf\\clmgf\\cellx1\\cellx2\\intbl\\cell\\row}");
        QTest::newRow("figura sem fim") << "{\\rtf1 {\\pict\\pngblip " + QByteArray(200000, 'a');
        QTest::newRow("figura png falsa")
            << QByteArray("{\\rtf1 {\\pict\\pngblip 89504e470d0a1a0a0000000d49484452ffffffffffffffff}}");
        QTest::newRow("dib curto") << QByteArray(
            "{\\rtf1 {\\pict\\dibitmap0 28000000ffffffffffffffff0100ff00}}");
        // The input stops in the middle of a control symbol, and in the next row inside a
        // hexadecimal escape, where reading two digits blindly would go past the end.
        QTest::newRow("barra no fim") << QByteArray("{\\rtf1 x\\");
        QTest::newRow("hexa no fim") << QByteArray("{\\rtf1 x\\'a");
        // The two styles are based on each other, so following the chain must stop somewhere.
        QTest::newRow("estilos recursivos")
            << QByteArray("{\\rtf1{\\stylesheet{\\s1\\sbasedon2 a;}{\\s2\\sbasedon1 b;}}"
                          "\\s1 x\\s2 y}");
        // The length is given because the literal contains zero bytes, at which QByteArray would
        // otherwise end it: 14 characters in total.
        QTest::newRow("nulos") << QByteArray("{\\rtf1 a\0b\0\0c}", 14);
    }
    void entradaHostil() {
        QFETCH(QByteArray, rtf);
        QElapsedTimer relogio;
        relogio.start();
        Documento documento;
        const ResultadoDaLeitura lido = leRtf(documento, rtf);
        // Either outcome is accepted, but a failure must say why.
        QVERIFY(lido.ok || !lido.erro.isEmpty());
        gravaRtf(documento);
        // The limit covers reading and writing together, 20 seconds multiplied by the factor for
        // slow builds. It is meant to catch work that grows out of proportion to the input.
        QVERIFY2(relogio.elapsed() < 20000 * LentidaoDoBuild, qPrintable(QString::number(relogio.elapsed())));
    }

    void lixoBinario() {
        // A fixed seed, so that a failing round turns up again in the next run.
        QRandomGenerator gerador(20240305);
        for (int i = 0; i < 200; ++i) {
            // Between 1 and 3999 bytes, as the upper bound is excluded. The uninitialised content
            // is overwritten by the loop below.
            QByteArray lixo(int(gerador.bounded(1, 4000)), Qt::Uninitialized);
            for (char &c : lixo) {
                // Mostly RTF's own characters, so the junk reaches deep into the reader.
                static const char alfabeto[] = "{}\\\\*'0123456789abcdefghijklmnopqrstuvwxyz -;\n\x80\xff";
                // One byte in four is arbitrary and the others come from the list. The - 1 leaves
                // out the literal's terminating zero.
                c = gerador.bounded(4) == 0 ? char(gerador.bounded(256))
                                            : alfabeto[gerador.bounded(int(sizeof alfabeto - 1))];
            }
            Documento documento;
            // The added start makes any junk count as RTF, so the read must succeed however broken
            // the rest is.
            QVERIFY(leRtf(documento, "{\\rtf1 " + lixo));
            QTextCursor cursor(documento.corpo());
            // A new cursor stands at the start, so the same junk is now merged in front of what
            // the first read produced.
            QVERIFY(insereRtf(documento, cursor, "{\\rtf1 " + lixo));
        }
    }

    // Every corpus file (and every one of them cut short, and each as the
    // body of another document, as the fuzz target feeds them) gives a
    // document, and what the writer makes of it reads back to the same RTF.
    void corpus() {
        const QStringList arquivos = arquivosDoCorpus();
        // Guards against a missing or empty folder, with which the loop would pass without testing
        // anything.
        QVERIFY(arquivos.size() > 100);
        for (const QString &arquivo : arquivos) {
            const QByteArray conteudo = leArquivo(arquivo);
            // Cuts at eighths of the length: a file of 800 bytes is read at 100, 200 and so on,
            // and whole when corte is 8.
            for (int corte = 1; corte <= 8; ++corte) {
                Documento documento;
                // The result is not checked, because a short cut may no longer be recognisable as
                // RTF. The document is then written as it stands.
                leRtf(documento, conteudo.left(conteudo.size() * corte / 8));
                const QByteArray escrito = gravaRtf(documento);
                Documento relido;
                QVERIFY2(leRtf(relido, escrito), qPrintable(arquivo));
                // The source and the written RTF may differ freely. What must hold is that
                // writing, reading and writing again gives identical bytes.
                QVERIFY2(gravaRtf(relido) == escrito, qPrintable(arquivo));
                Documento aninhado;
                // The outer group is left unclosed on purpose, so the file is read as nested
                // content that ends without its last brace.
                leRtf(aninhado, "{\\rtf1 " + conteudo.left(conteudo.size() * corte / 8));
                const QByteArray escritoDoAninhado = gravaRtf(aninhado);
                Documento aninhadoRelido;
                QVERIFY2(leRtf(aninhadoRelido, escritoDoAninhado), qPrintable(arquivo));
                QVERIFY2(gravaRtf(aninhadoRelido) == escritoDoAninhado, qPrintable(arquivo));
                // Equal RTF could still hide a property that the writer leaves out, so for whole
                // files the documents themselves are compared too.
                if (corte == 8 && descreve(relido) != descreve(documento)) {
                    const QStringList a = descreve(relido).split(u'\n'), b = descreve(documento).split(u'\n');
                    // Lists the differing lines the two descriptions have in common before
                    // failing; extra lines in the longer one are not printed.
                    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
                        if (a[i] != b[i])
                            qWarning() << arquivo << i << a[i] << b[i];
                    QFAIL(qPrintable(arquivo));
                }
            }
        }
    }

    void corpusTexto_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("inicio");
        QTest::newRow("word") << "word-processors/msword.rtf"
                              << "This is a test file.";
        QTest::newRow("europe") << "word-processors/europe.rtf"
                                << "Test for European languages\n\nスペイン語\n¡Hola\nLiga española";
        QTest::newRow("special") << "word-processors/special-chars.rtf"
                                 << "";
        QTest::newRow("hello") << "parser-cases/p004_hello_world.rtf"
                               << "Hello, World!";
    }
    void corpusTexto() {
        QFETCH(QString, arquivo);
        QFETCH(QString, inicio);
        Documento documento;
        QVERIFY(leArquivoRtf(documento, dadoDeTeste(QStringLiteral("rtf/") + arquivo)));
        // Blank paragraphs around the text are removed first, so an expectation can start at the
        // first visible word.
        const QString texto = textoSimples(documento).trimmed();
        QVERIFY2(texto.startsWith(inicio), qPrintable(texto.left(200)));
    }
};

// Needs the GUI application object, unlike a console test, since text documents depend on fonts
// and images.
QTEST_MAIN(TstLeitorRtf)
#include "tst_leitorrtf.moc"
