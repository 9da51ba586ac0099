/*
 * Checks how a version block and a raw-data resource are read out of PE and ELF images. The first
 * tests compare stored fixtures and the project's own built executables with known values. The
 * later ones patch a copy of a fixture in memory, with small little-endian helpers, and read it
 * again. For a damaged image the rule is loose: no block is an acceptable answer, and a block that
 * does come back may hold at most 0xFFFF bytes. The tests load their input afresh, so no damage
 * carries over from one test or row to the next.
 */
#include "Plataforma/Sistema/LeitorDeVersao.h"
#include "comum/AmbienteDeTeste.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace Plataforma;

namespace {

QByteArray leFixture(const QString &nome) {
    return leArquivo(dadoDeTeste(QStringLiteral("versao/") + nome));
}

// Stores the lowest byte first, so 0xFFFFFFF0 lands as F0 FF FF FF. The array must already reach p
// + 3, since the patches overwrite bytes and are not meant to lengthen the file.
void escreve32(QByteArray &b, qsizetype p, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b[p + i] = char((v >> (8 * i)) & 0xFF);
}
void escreve16(QByteArray &b, qsizetype p, quint16 v) {
    b[p] = char(v & 0xFF);
    b[p + 1] = char(v >> 8);
}
// Walks from the highest byte down, so b[p + 3] ends in the top bits. The quint8 cast matters
// where char is signed: a byte of 0x80 would otherwise widen to 0xFFFFFF80 and spoil the bits
// above it.
quint32 le32(const QByteArray &b, qsizetype p) {
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | quint8(b[p + i]);
    return v;
}

// Runs the reader on every prefix of `imagem` and on damaged copies; it must
// never read outside (the sanitizers watch) and never invent a block.
void resisteADanos(const QByteArray &imagem, int rodadas) {
    // The undamaged result is the reference for the prefixes. When the image has no block, the
    // prefix loop still runs but has nothing to compare.
    const auto completo = blocoDeVersaoDaImagem(imagem);
    // Each length up to 4096 is tried, then steps of 97 keep the run short: 4095, 4096, 4193 and
    // so on. Length 0 is included, the full length is not.
    for (qsizetype n = 0; n < imagem.size(); n += (n < 4096 ? 1 : 97)) {
        const auto lido = blocoDeVersaoDaImagem(QByteArrayView(imagem).first(n));
        // A cut image may give a shorter block, but what is there must match the start of the full
        // one. A failed QVERIFY returns from this helper alone, so callers should have nothing
        // after the call that relies on it.
        if (lido && completo)
            QVERIFY(completo->startsWith(*lido));
    }
    // The fixed seed repeats the same damage in each run, so a failure can be reproduced.
    QRandomGenerator aleatorio(1046);
    for (int rodada = 0; rodada < rodadas; ++rodada) {
        QByteArray copia = imagem;
        // bounded(6) gives 0 to 5, hence one to six changed bytes per copy.
        const int quantos = 1 + aleatorio.bounded(6);
        for (int i = 0; i < quantos; ++i) {
            // Mostly in the headers, where the structure lives.
            const qsizetype limite =
                aleatorio.bounded(4) == 0 ? copia.size() : std::min<qsizetype>(copia.size(), 1024);
            // The same position can be drawn twice, or a byte can receive the value it already
            // had, so a round may change fewer bytes than it drew.
            copia[aleatorio.bounded(limite)] = char(aleatorio.bounded(256));
        }
        // Damage may fall inside the block itself, so its content can legitimately differ from the
        // reference. That leaves its size as the thing to check.
        const auto lido = blocoDeVersaoDaImagem(copia);
        if (lido)
            QVERIFY(lido->size() <= 0xFFFF);
    }
}

} // namespace

// Qt Test finds the private slots by itself and runs a slot once for each row of the function with
// the same name plus _data. The order of the << values must follow the order of the addColumn
// calls.
class TstLeitorDeVersao : public QObject {
    Q_OBJECT

private slots:
    void fixtures_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<bool>("temBloco");
        QTest::addColumn<QString>("versao");
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<int>("traducoes"); // -1: no table
        QTest::newRow("PE com versao") << "pe_com_versao.exe" << true << "1.4.12.308"
                                       << "Norv Teste Ltda." << 2;
        QTest::newRow("PE sem traducao") << "pe_sem_traducao.exe" << true << "3.2.1.0"
                                         << "Norv Teste Ltda." << -1;
        // With temBloco false the test stops after checking that no block came back, so the
        // remaining columns are mere fillers.
        QTest::newRow("PE sem versao") << "pe_sem_versao.exe" << false << ""
                                       << "" << -1;
        QTest::newRow("PE sem recursos") << "pe_sem_recursos.exe" << false << ""
                                         << "" << -1;
        QTest::newRow("ELF64") << "elf64_com_versao" << true << "1.4.12.308"
                               << "Norv Teste Ltda." << 2;
        QTest::newRow("ELF32") << "elf32_com_versao" << true << "1.4.12.308"
                               << "Norv Teste Ltda." << 2;
        // A text file, a missing path and a directory (the "." row names the fixture folder
        // itself) must all end as an empty result, just like an executable without a version.
        QTest::newRow("script de texto") << "gera_fixtures.sh" << false << ""
                                         << "" << -1;
        QTest::newRow("inexistente") << "nao_existe.exe" << false << ""
                                     << "" << -1;
        QTest::newRow("pasta") << "." << false << ""
                               << "" << -1;
    }
    void fixtures() {
        QFETCH(QString, arquivo);
        QFETCH(bool, temBloco);
        QFETCH(QString, versao);
        QFETCH(QString, empresa);
        QFETCH(int, traducoes);
        const auto bloco = leVersaoDoArquivo(dadoDeTeste(QStringLiteral("versao/") + arquivo));
        QCOMPARE(bloco.has_value(), temBloco);
        // Without a block the optional is empty and must not be dereferenced below.
        if (!temBloco)
            return;
        QVERIFY(bloco->fixa());
        const auto n = bloco->fixa()->numerosDaVersaoDoArquivo();
        QCOMPARE(QStringLiteral("%1.%2.%3.%4").arg(n[0]).arg(n[1]).arg(n[2]).arg(n[3]), versao);
        // The table name is written out instead of being taken from the translation list, so the
        // lookup is also tested on the fixture that has no such list.
        QCOMPARE(bloco->texto(QStringLiteral("041604E4"), QStringLiteral("CompanyName")),
                 std::optional<QString>(empresa));
        // A missing list and an empty one are different results: -1 expects no value, while 0
        // would expect a list of size zero.
        QCOMPARE(bloco->traducoes().has_value(), traducoes >= 0);
        if (traducoes >= 0)
            QCOMPARE(bloco->traducoes()->size(), traducoes);
    }

    void recursoDeDadosBrutos_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<qint64>("maior");
        QTest::addColumn<QByteArray>("esperado"); // empty: none
        // The text has 31 characters and the explicit \0 makes 32. Without the length argument
        // QByteArray would stop at the zero byte and lose it.
        const QByteArray carga("conteudo qualquer do instalador\0", 32);
        QTest::newRow("PE com carga") << "pe_com_versao.exe" << (qint64(1) << 30) << carga;
        // One byte below the payload's 32: a resource over the limit is expected to be left out
        // whole, not cut to fit.
        QTest::newRow("carga maior que o limite") << "pe_com_versao.exe" << qint64(31) << QByteArray();
        // This fixture has no version block, which shows that finding the payload does not depend
        // on finding a version.
        QTest::newRow("PE so com carga") << "pe_sem_versao.exe" << (qint64(1) << 30) << carga;
        QTest::newRow("PE sem carga") << "pe_sem_traducao.exe" << (qint64(1) << 30) << QByteArray();
        QTest::newRow("ELF") << "elf64_com_versao" << (qint64(1) << 30) << QByteArray();
    }
    void recursoDeDadosBrutos() {
        QFETCH(QString, arquivo);
        QFETCH(qint64, maior);
        QFETCH(QByteArray, esperado);
        const auto recurso = recursoDoArquivo(dadoDeTeste(QStringLiteral("versao/") + arquivo),
                                              TipoDeRecursoDadosBrutos, 1, maior);
        // value_or turns a missing resource into an empty array, so a row with an empty
        // expectation does not tell "none" from "present but empty".
        QCOMPARE(recurso.value_or(QByteArray()), esperado);
        // Any name of the type will do when the preferred one is missing.
        if (!esperado.isEmpty())
            QCOMPARE(recursoDoArquivo(dadoDeTeste(QStringLiteral("versao/") + arquivo),
                                      TipoDeRecursoDadosBrutos, 7)
                         .value_or(QByteArray()),
                     esperado);
    }

    void informacaoFixaCompleta() {
        const auto bloco = leVersaoDoArquivo(dadoDeTeste(QStringLiteral("versao/pe_com_versao.exe")));
        QVERIFY(bloco && bloco->fixa());
        const InformacaoFixaDeVersao &fixa = *bloco->fixa();
        QCOMPARE(fixa.versaoDoProduto(), Q_UINT64_C(0x0002000000000007));
        QCOMPARE(fixa.mascaraDeFlags, 0x3Fu);
        QCOMPARE(fixa.flags, 0x2Au);
        QCOMPARE(fixa.sistemaOperacional, 0x40004u);
        QCOMPARE(fixa.tipo, 1u);
        QCOMPARE(fixa.data(), Q_UINT64_C(0));
        QCOMPARE(bloco->traducoes()->at(0).identificador(), QStringLiteral("041604E4"));
        // The second translation has its own company name. A lookup that ignored the table
        // identifier would return the first one's text.
        QCOMPARE(bloco->texto(bloco->traducoes()->at(1).identificador(), QStringLiteral("CompanyName")),
                 std::optional<QString>(QStringLiteral("Norv Test Inc.")));
    }

    void executaveisConstruidos_data() {
        QTest::addColumn<QString>("executavel");
        QTest::addColumn<QString>("descricao");
        // Paths and expected names come from macros set by the build, so both executables must
        // exist before this test runs.
        QTest::newRow("programa") << SOLVAN_EXECUTAVEL_PRINCIPAL << "Solvan ZA";
        QTest::newRow("servico") << SOLVAN_EXECUTAVEL_DO_SERVICO << "Solvan ZA Update Service";
    }
    void executaveisConstruidos() {
        QFETCH(QString, executavel);
        QFETCH(QString, descricao);
        const auto bloco = leVersaoDoArquivo(executavel);
        QVERIFY(bloco && bloco->fixa());
        const QString versao = QStringLiteral(SOLVAN_VERSAO_DO_PROJETO);
        const auto n = bloco->fixa()->numerosDaVersaoDoArquivo();
        // The project version macro needs four parts, because it is compared with four joined
        // numbers here and with the FileVersion text below.
        QCOMPARE(QStringLiteral("%1.%2.%3.%4").arg(n[0]).arg(n[1]).arg(n[2]).arg(n[3]), versao);
        QCOMPARE(bloco->fixa()->versaoDoProduto(), bloco->fixa()->versaoDoArquivo());
        QVERIFY(bloco->traducoes() && bloco->traducoes()->size() == 1);
        const QString tabela = bloco->traducoes()->at(0).identificador();
        QCOMPARE(tabela, QStringLiteral("041604E4"));
        QCOMPARE(bloco->texto(tabela, QStringLiteral("CompanyName")),
                 std::optional<QString>(QStringLiteral(SOLVAN_NOME_DA_EMPRESA)));
        QCOMPARE(bloco->texto(tabela, QStringLiteral("FileVersion")), std::optional<QString>(versao));
        QCOMPARE(bloco->texto(tabela, QStringLiteral("ProductName")),
                 std::optional<QString>(QStringLiteral("Solvan ZA")));
        QCOMPARE(bloco->texto(tabela, QStringLiteral("FileDescription")), std::optional<QString>(descricao));
    }

    void peCortadoOuAlterado() { resisteADanos(leFixture(QStringLiteral("pe_com_versao.exe")), 20000); }
    void elf64CortadoOuAlterado() { resisteADanos(leFixture(QStringLiteral("elf64_com_versao")), 5000); }
    void elf32CortadoOuAlterado() { resisteADanos(leFixture(QStringLiteral("elf32_com_versao")), 5000); }

    // Headers that point outside the file or promise absurd counts.
    void peHostil_data() {
        // The text selects a branch in peHostil. A row whose key has no branch there would leave
        // the image intact and still pass, so add both together.
        QTest::addColumn<QString>("dano");
        QTest::newRow("e_lfanew fora do arquivo") << "lfanew";
        QTest::newRow("e_lfanew negativo como 32 bits") << "lfanew-alto";
        QTest::newRow("65535 secoes") << "secoes";
        QTest::newRow("cabecalho opcional enorme") << "opcional";
        QTest::newRow("poucos diretorios") << "diretorios";
        QTest::newRow("magico desconhecido") << "magico";
        QTest::newRow("recursos fora de qualquer secao") << "rva-recursos";
        QTest::newRow("muitas entradas de recurso") << "entradas";
        QTest::newRow("subdiretorio apontando para a raiz") << "ciclo";
        QTest::newRow("dados do recurso fora do arquivo") << "dados";
    }
    void peHostil() {
        QFETCH(QString, dano);
        QByteArray pe = leFixture(QStringLiteral("pe_com_versao.exe"));
        // Follows the PE layout: 0x3C holds the position of the signature, which takes 4 bytes,
        // and the COFF header after it takes 20.
        const qsizetype lfanew = le32(pe, 0x3C);
        const qsizetype coff = lfanew + 4;
        const qsizetype opcional = coff + 20;
        // In a 32-bit optional header the directories start at 96 with 8 bytes each, so + 16
        // reaches the third one, the resources. A 64-bit fixture would need another offset.
        const quint32 rvaDosRecursos = le32(pe, opcional + 96 + 16);
        // The resource section is the one that holds that address.
        qsizetype raiz = -1;
        const int secoes = quint8(pe[coff + 2]) | quint8(pe[coff + 3]) << 8;
        const qsizetype tabela = opcional + (quint8(pe[coff + 16]) | quint8(pe[coff + 17]) << 8);
        // Section headers are 40 bytes long, with the address in memory at + 12 and the position
        // in the file at + 20. The latter becomes raiz, the base of the resource patches.
        for (int i = 0; i < secoes; ++i) {
            const qsizetype s = tabela + 40 * i;
            if (le32(pe, s + 12) == rvaDosRecursos)
                raiz = le32(pe, s + 20);
        }
        QVERIFY(raiz > 0);
        // Exactly one field is damaged per row. For "lfanew" the header starts 2 bytes before the
        // end, too late for its 4-byte signature. For "diretorios" a count of 2 ends before the
        // resource directory. For "ciclo" the high bit marks a subdirectory and the remaining
        // offset 0 is the root again.
        if (dano == QLatin1String("lfanew"))
            escreve32(pe, 0x3C, quint32(pe.size() - 2));
        else if (dano == QLatin1String("lfanew-alto"))
            escreve32(pe, 0x3C, 0xFFFFFFF0u);
        else if (dano == QLatin1String("secoes"))
            escreve16(pe, coff + 2, 0xFFFF);
        else if (dano == QLatin1String("opcional"))
            escreve16(pe, coff + 16, 0xFFFF);
        else if (dano == QLatin1String("diretorios"))
            escreve32(pe, opcional + 92, 2);
        else if (dano == QLatin1String("magico"))
            escreve16(pe, opcional, 0x107);
        else if (dano == QLatin1String("rva-recursos"))
            escreve32(pe, opcional + 96 + 16, 0x7FFFFFF0u);
        else if (dano == QLatin1String("entradas"))
            escreve16(pe, raiz + 14, 0xFFFF);
        else if (dano == QLatin1String("ciclo"))
            escreve32(pe, raiz + 16 + 4, 0x80000000u);
        else if (dano == QLatin1String("dados")) {
            // The version data entry (the one of the block's size) claims 4 GiB.
            const quint32 tamanhoDoBloco = quint32(blocoDeVersaoDaImagem(pe)->size());
            bool achou = false;
            // A data entry has the address at + 0 and the size at + 4. The subtraction is
            // unsigned, so an address below the section wraps to a huge number and fails the <
            // 0x10000 test.
            for (qsizetype p = raiz; p + 16 <= pe.size(); p += 4)
                if (le32(pe, p + 4) == tamanhoDoBloco && le32(pe, p) - rvaDosRecursos < 0x10000) {
                    escreve32(pe, p + 4, 0xFFFFFFF0u);
                    achou = true;
                }
            // If no entry matched, the image would be undamaged and the checks below would prove
            // nothing.
            QVERIFY(achou);
        }
        const auto lido = blocoDeVersaoDaImagem(pe);
        if (lido)
            QVERIFY(lido->size() <= 0xFFFF);
        // The same through the file, where reads are done piece by piece.
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("hostil.exe"));
        gravaArquivo(caminho, pe);
        // Compares the optionals whole, so both routes must also agree on when to give no block.
        QCOMPARE(blocoDeVersaoDoArquivo(caminho), lido);
    }

    void elfHostil_data() {
        QTest::addColumn<int>("posicao");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<quint64>("valor");
        // ELF64 header fields.
        QTest::newRow("tabela de secoes fora") << 0x28 << 8 << Q_UINT64_C(0xFFFFFFFFFFFFFF00);
        QTest::newRow("tabela de secoes no fim") << 0x28 << 8 << Q_UINT64_C(9000);
        QTest::newRow("entrada pequena") << 0x3A << 2 << Q_UINT64_C(8);
        QTest::newRow("65535 secoes") << 0x3C << 2 << Q_UINT64_C(0xFFFF);
        QTest::newRow("zero secoes") << 0x3C << 2 << Q_UINT64_C(0);
        QTest::newRow("indice de nomes fora") << 0x3E << 2 << Q_UINT64_C(0xFFFE);
        // In ELF the index 0xFFFF is an escape value saying that the real index is kept in the
        // first section header, unlike the plain out-of-range 0xFFFE above.
        QTest::newRow("indice de nomes estendido") << 0x3E << 2 << Q_UINT64_C(0xFFFF);
        QTest::newRow("classe desconhecida") << 4 << 1 << Q_UINT64_C(9);
        QTest::newRow("big-endian") << 5 << 1 << Q_UINT64_C(2);
    }
    void elfHostil() {
        QFETCH(int, posicao);
        QFETCH(int, bytes);
        QFETCH(quint64, valor);
        QByteArray elf = leFixture(QStringLiteral("elf64_com_versao"));
        for (int i = 0; i < bytes; ++i)
            elf[posicao + i] = char((valor >> (8 * i)) & 0xFF);
        const auto lido = blocoDeVersaoDaImagem(elf);
        if (lido)
            QVERIFY(lido->size() <= 0xFFFF);
    }

    // Section headers whose offsets and sizes lie: the name table, the
    // section itself.
    void secoesElfMentirosas() {
        const QByteArray original = leFixture(QStringLiteral("elf64_com_versao"));
        // Reads the low half of the 8-byte field, enough for a table that starts below 4 GiB.
        const quint64 tabela = le32(original, 0x28);
        const int quantas = quint8(original[0x3C]) | quint8(original[0x3D]) << 8;
        for (int secao = 0; secao < quantas; ++secao) {
            for (const int campo : {0, 24, 32, 40}) { // name, offset, size, link
                // The last value is an offset with 3 bytes left in the file. Used as a size, it
                // fits only a section that starts within the first 3 bytes.
                for (const quint64 valor :
                     {Q_UINT64_C(0), Q_UINT64_C(0xFFFFFFFF), Q_UINT64_C(0x7FFFFFFFFFFFFFFF),
                      Q_UINT64_C(0xFFFFFFFFFFFFFFFF), quint64(original.size() - 3)}) {
                    QByteArray elf = original;
                    // Name and link are 4 bytes wide, so the larger values are cut there:
                    // 0x7FFFFFFFFFFFFFFF is stored as FFFFFFFF and the neighbouring field stays
                    // untouched.
                    const int bytes = campo == 0 || campo == 40 ? 4 : 8;
                    for (int i = 0; i < bytes; ++i)
                        elf[qsizetype(tabela) + secao * 64 + campo + i] = char((valor >> (8 * i)) & 0xFF);
                    const auto lido = blocoDeVersaoDaImagem(elf);
                    if (lido)
                        QVERIFY(lido->size() <= 0xFFFF);
                }
            }
        }
    }
};

// Starts a QCoreApplication without a GUI, so the tests run with no display.
QTEST_GUILESS_MAIN(TstLeitorDeVersao)
#include "tst_leitordeversao.moc"
