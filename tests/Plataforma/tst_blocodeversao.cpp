/*
 * Checks that version-information blocks are written byte for byte as a resource compiler writes
 * them, and that reading them back copes with absent, malformed and damaged parts. One helper
 * builds a reference block with two language tables; the first test compares it with the block
 * extracted from a fixture, and later ones parse it whole, cut short or with bytes overwritten.
 * The damage is done on raw bytes, so those tests depend on the node layout: three 16-bit words,
 * then a UTF-16 key. Smaller blocks built in place cover the optional parts and the size limit.
 */
#include "Plataforma/Sistema/BlocoDeVersao.h"
#include "Plataforma/Sistema/LeitorDeVersao.h"
#include "comum/AmbienteDeTeste.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace Plataforma;

namespace {

// The same content as the fixture's resource script, so the block we build
// can be compared with the one the resource compiler built.
QByteArray blocoComoOCompiladorDeRecursos() {
    InformacaoFixaDeVersao fixa;
    fixa.defineVersaoDoArquivo({1, 4, 12, 308});
    fixa.defineVersaoDoProduto({2, 0, 0, 7});
    fixa.mascaraDeFlags = 0x3F;
    fixa.flags = 0x2A;
    fixa.sistemaOperacional = 0x40004;
    fixa.tipo = 1;
    const QList<TabelaDeTextos> tabelas{
        {QStringLiteral("041604E4"),
         {{QStringLiteral("CompanyName"), QStringLiteral("Norv Teste Ltda.")},
          {QStringLiteral("FileDescription"), QStringLiteral("Instalador de teste")},
          {QStringLiteral("FileVersion"), QStringLiteral("1.4.12.308")},
          {QStringLiteral("Comments"), QStringLiteral("Versão de ação")},
          {QStringLiteral("ProductName"), QStringLiteral("Solvan ZA")},
          {QStringLiteral("Vazio"), QString()}}},
        {QStringLiteral("040904B0"), {{QStringLiteral("CompanyName"), QStringLiteral("Norv Test Inc.")}}}};
    // The pairs name the same tables as the keys above: 0x416 with 1252 (0x04E4) gives 041604E4,
    // and 0x409 with 1200 (0x04B0) gives 040904B0. Their order matters, since a test reads the
    // second entry by index.
    return BlocoDeVersao::monta(fixa, tabelas, QList<Traducao>{{0x416, 1252}, {0x409, 1200}});
}

// Overwrites two bytes in little-endian order, low byte first. There is no bounds check, so both p
// and p + 1 must lie inside the array.
void escreve16(QByteArray &b, qsizetype p, quint16 v) {
    b[p] = char(v & 0xFF);
    b[p + 1] = char(v >> 8);
}

} // namespace

class TstBlocoDeVersao : public QObject {
    Q_OBJECT

private slots:
    void montaIgualAoCompiladorDeRecursos() {
        const auto doFixture = blocoDeVersaoDoArquivo(dadoDeTeste(QStringLiteral("versao/elf64_com_versao")));
        QVERIFY(doFixture);
        QCOMPARE(blocoComoOCompiladorDeRecursos().toHex(), doFixture->toHex());
    }

    void interpretaOBlocoMontado() {
        const auto bloco = BlocoDeVersao::interpreta(blocoComoOCompiladorDeRecursos());
        QVERIFY(bloco);
        QVERIFY(bloco->fixa());
        QCOMPARE(bloco->fixa()->versaoDoArquivo(), Q_UINT64_C(0x00010004000C0134));
        QCOMPARE(bloco->fixa()->versaoDoProduto(), Q_UINT64_C(0x0002000000000007));
        // Lowercase table and name still match, so lookup ignores case in both.
        QCOMPARE(bloco->texto(QStringLiteral("041604e4"), QStringLiteral("companyname")),
                 std::optional<QString>(QStringLiteral("Norv Teste Ltda.")));
        QCOMPARE(bloco->texto(QStringLiteral("041604E4"), QStringLiteral("Comments")),
                 std::optional<QString>(QStringLiteral("Versão de ação")));
        // An entry that exists with no text yields an empty string, while a missing name or a
        // missing table yields nullopt. A missing table does not fall back to another language.
        QCOMPARE(bloco->texto(QStringLiteral("041604E4"), QStringLiteral("Vazio")),
                 std::optional<QString>(QString()));
        QCOMPARE(bloco->texto(QStringLiteral("041604E4"), QStringLiteral("LegalCopyright")), std::nullopt);
        QCOMPARE(bloco->texto(QStringLiteral("08160000"), QStringLiteral("CompanyName")), std::nullopt);
        QVERIFY(bloco->traducoes());
        QCOMPARE(bloco->traducoes()->size(), 2);
        QCOMPARE(bloco->traducoes()->at(1).identificador(), QStringLiteral("040904B0"));
    }

    void identificadorDaTabela_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("identificador");
        // 1046 is 0x0416 and 1252 is 0x04E4; language comes first, then code page, four uppercase
        // hex digits apiece. The zero row pins down the padding.
        QTest::newRow("portugues do Brasil, 1252") << 1046 << 1252 << "041604E4";
        QTest::newRow("ingles, Unicode") << 0x409 << 1200 << "040904B0";
        QTest::newRow("neutro") << 0 << 0 << "00000000";
        QTest::newRow("maximos") << 0xFFFF << 0xFFFF << "FFFFFFFF";
    }
    void identificadorDaTabela() {
        QFETCH(int, idioma);
        QFETCH(int, pagina);
        QFETCH(QString, identificador);
        // The outer parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE((Traducao{quint16(idioma), quint16(pagina)}.identificador()), identificador);
    }

    void partesAusentes() {
        InformacaoFixaDeVersao fixa;
        fixa.defineVersaoDoArquivo({7, 0, 0, 0});
        // Passing nullopt leaves the translation list out altogether, and it must read back as
        // nullopt. The empty list further down is a different case: it reads back as present with
        // no entries.
        const auto semTabelas = BlocoDeVersao::interpreta(BlocoDeVersao::monta(fixa, {}, std::nullopt));
        QVERIFY(semTabelas);
        QCOMPARE(semTabelas->fixa()->numerosDaVersaoDoArquivo(), (std::array<quint16, 4>{7, 0, 0, 0}));
        QCOMPARE(semTabelas->traducoes(), std::nullopt);
        QVERIFY(semTabelas->tabelas().isEmpty());

        const auto traducaoVazia =
            BlocoDeVersao::interpreta(BlocoDeVersao::monta(fixa, {}, QList<Traducao>{}));
        QVERIFY(traducaoVazia->traducoes());
        QVERIFY(traducaoVazia->traducoes()->isEmpty());
    }

    // Only whole 4-byte entries count, as a table length divided by 4.
    void traducaoComTamanhoQuebrado() {
        QByteArray bloco =
            BlocoDeVersao::monta(InformacaoFixaDeVersao{}, {}, QList<Traducao>{{1, 2}, {3, 4}});
        // The search text is the start of the key in UTF-16, with an explicit size because of the
        // embedded zeros. Stepping back 6 bytes skips the three header words and lands on the
        // node's length field; the value length follows at offset 2.
        const qsizetype no = bloco.lastIndexOf(QByteArray("T\0r\0a\0n\0s", 9)) - 6;
        escreve16(bloco, no + 2, 7); // wValueLength: 7 bytes
        const auto lido = BlocoDeVersao::interpreta(bloco);
        // The two entries take 8 bytes; with 7 declared, 7 / 4 leaves one, the pair {1, 2}.
        QCOMPARE(lido->traducoes()->size(), 1);
        QCOMPARE(lido->traducoes()->at(0).paginaDeCodigo, quint16(2));
    }

    void assinaturaErradaNaoEhInformacaoFixa() {
        InformacaoFixaDeVersao fixa;
        fixa.assinatura = 0x12345678;
        const auto lido = BlocoDeVersao::interpreta(BlocoDeVersao::monta(fixa, {}, std::nullopt));
        QVERIFY(lido);
        // Only the fixed information is dropped; the block itself is still accepted.
        QCOMPARE(lido->fixa(), std::nullopt);
    }

    void naoEhBlocoDeVersao_data() {
        QTest::addColumn<QByteArray>("bloco");
        QTest::newRow("vazio") << QByteArray();
        QTest::newRow("curto") << QByteArray("\x06\x00\x00", 3);
        // The declared length, 0x0c, equals the 12 bytes supplied, so the key is the only thing
        // wrong. In the last row the length, 0x0a, also fits, but the data ends before the key's
        // terminator.
        QTest::newRow("outra chave") << QByteArray("\x0c\x00\x00\x00\x00\x00X\x00Y\x00\x00\x00", 12);
        QTest::newRow("comprimento zero") << QByteArray(64, '\0');
        QTest::newRow("chave sem terminador") << QByteArray("\x0a\x00\x00\x00\x00\x00V\x00S\x00", 10);
    }
    void naoEhBlocoDeVersao() {
        QFETCH(QByteArray, bloco);
        QCOMPARE(BlocoDeVersao::interpreta(bloco).has_value(), false);
    }

    // A length pointing past its parent, a zero-length child, a value past
    // its node: all dropped without reading outside the block.
    void nosDanificados() {
        const QByteArray original = blocoComoOCompiladorDeRecursos();
        // The key is split into separate literals because "\04" would be read as a single octal
        // escape. The first match is the 041604E4 table, and the CompanyName found next is the one
        // inside it.
        const qsizetype tabela = original.indexOf(QByteArray("0\0"
                                                             "4\0"
                                                             "1\0"
                                                             "6\0",
                                                             8)) -
                                 6;
        const qsizetype texto = original.indexOf(QByteArray("C\0o\0m\0p\0a\0n\0y", 13)) - 6;
        // 0, 1 and 5 are smaller than the 6-byte node header, and 0xFFFF reaches far beyond the
        // parent. They are written in turn to the length and value length of a table and of a
        // text, 16 damaged blocks in all.
        for (const quint16 valor : {quint16(0), quint16(1), quint16(5), quint16(0xFFFF)}) {
            for (const qsizetype campo : {tabela, tabela + 2, texto, texto + 2}) {
                QByteArray bloco = original;
                escreve16(bloco, campo, valor);
                const auto lido = BlocoDeVersao::interpreta(bloco);
                QVERIFY(lido);
                // Damage in a child must not cost the root or its fixed information, which are
                // stored outside the damaged nodes.
                QVERIFY(lido->fixa());
            }
        }
    }

    void cortadoEmQualquerPonto() {
        const QByteArray original = blocoComoOCompiladorDeRecursos();
        // The upper bound is inclusive so that the last pass reads the uncut block, the one case
        // that must succeed. This also shows that the root's length counts the whole array, with
        // no spare bytes at the end.
        for (qsizetype n = 0; n <= original.size(); ++n) {
            const auto lido = BlocoDeVersao::interpreta(original.left(n));
            // The root's own length no longer fits: no block at all.
            QCOMPARE(lido.has_value(), n == original.size());
        }
    }

    void bytesAlterados() {
        const QByteArray original = blocoComoOCompiladorDeRecursos();
        // A fixed seed repeats the same sequence on each run, so a failing round can be
        // reproduced.
        QRandomGenerator aleatorio(20260309);
        for (int rodada = 0; rodada < 5000; ++rodada) {
            QByteArray bloco = original;
            // Gives 1 to 8 writes; fewer bytes may really change, as a position can repeat or
            // receive its old value.
            const int quantos = 1 + aleatorio.bounded(8);
            for (int i = 0; i < quantos; ++i)
                bloco[aleatorio.bounded(bloco.size())] = char(aleatorio.bounded(256));
            const auto lido = BlocoDeVersao::interpreta(bloco);
            // Either outcome is acceptable, since a changed byte may hit the root's header or just
            // a letter. When a block is returned, the text count must stay below its size in
            // bytes, because a text node takes several bytes.
            if (lido)
                for (const TabelaDeTextos &tabela : lido->tabelas())
                    QVERIFY(tabela.textos.size() < bloco.size());
        }
    }

    void grandeDemaisNaoEhMontado() {
        const TabelaDeTextos enorme{QStringLiteral("041604E4"),
                                    {{QStringLiteral("Comments"), QString(40000, QLatin1Char('x'))}}};
        // 40000 UTF-16 characters take 80000 bytes, more than a 16-bit length can hold (65535).
        // The builder reports this with an empty array instead of a wrapped length.
        QVERIFY(BlocoDeVersao::monta(InformacaoFixaDeVersao{}, {enorme}, std::nullopt).isEmpty());
    }
};

// Supplies a main() with no GUI application, so the tests run without a display. The .moc include
// after it is needed because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TstBlocoDeVersao)
#include "tst_blocodeversao.moc"
