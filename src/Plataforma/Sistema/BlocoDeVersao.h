#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace Plataforma {

// The fixed part of a version block (VS_FIXEDFILEINFO), field by field.
struct InformacaoFixaDeVersao {
    static constexpr quint32 AssinaturaEsperada = 0xFEEF04BD;

    quint32 assinatura = AssinaturaEsperada;
    quint32 versaoDaEstrutura = 0x00010000;
    quint32 versaoDoArquivoMS = 0;
    quint32 versaoDoArquivoLS = 0;
    quint32 versaoDoProdutoMS = 0;
    quint32 versaoDoProdutoLS = 0;
    quint32 mascaraDeFlags = 0;
    quint32 flags = 0;
    quint32 sistemaOperacional = 0;
    quint32 tipo = 0;
    quint32 subtipo = 0;
    quint32 dataMS = 0;
    quint32 dataLS = 0;

    // 64 bits: the most significant double word in the high half, so the
    // four 16-bit numbers read major, minor, release, build from the top.
    quint64 versaoDoArquivo() const { return quint64(versaoDoArquivoMS) << 32 | versaoDoArquivoLS; }
    quint64 versaoDoProduto() const { return quint64(versaoDoProdutoMS) << 32 | versaoDoProdutoLS; }
    quint64 data() const { return quint64(dataMS) << 32 | dataLS; }

    // Major, minor, release, build of the file version.
    std::array<quint16, 4> numerosDaVersaoDoArquivo() const;
    void defineVersaoDoArquivo(const std::array<quint16, 4> &numeros);
    void defineVersaoDoProduto(const std::array<quint16, 4> &numeros);
};

// One entry of the translation table.
struct Traducao {
    quint16 idioma = 0;
    quint16 paginaDeCodigo = 0;

    // The name of its string table: language and code page as eight
    // upper-case hexadecimal digits (1046 and 1252 give "041604E4").
    QString identificador() const;
};

struct TabelaDeTextos {
    QString identificador;
    QList<std::pair<QString, QString>> textos; // key and value, in stored order
};

// A version block in the VS_VERSIONINFO layout (little-endian, UTF-16 keys and
// texts, every node aligned to 32 bits from the start of the block), as
// Windows keeps it in a version resource and our executables keep it in their
// ".versioninfo" section.
class BlocoDeVersao {
public:
    // Reads `bloco`; nullopt when it is no version block. Every length is
    // checked against the node that holds it: a damaged part is dropped, and
    // nothing is ever read outside `bloco`.
    static std::optional<BlocoDeVersao> interpreta(const QByteArray &bloco);

    // Builds a block with the fixed information, the string tables and, unless
    // nullopt, the translation table. Empty when it would not fit the 16-bit
    // lengths of the layout.
    static QByteArray monta(const InformacaoFixaDeVersao &fixa, const QList<TabelaDeTextos> &tabelas,
                            const std::optional<QList<Traducao>> &traducoes);

    // The fixed information; nullopt when the block has none (or a damaged one).
    const std::optional<InformacaoFixaDeVersao> &fixa() const { return fixa_; }

    // "\VarFileInfo\Translation": nullopt when the block has no such table;
    // otherwise its whole 4-byte entries (a table of 10 bytes holds 2).
    const std::optional<QList<Traducao>> &traducoes() const { return traducoes_; }

    const QList<TabelaDeTextos> &tabelas() const { return tabelas_; }

    // The text "\StringFileInfo\<tabela>\<chave>", names matched without
    // regard to case; nullopt when the table or the key is missing.
    std::optional<QString> texto(const QString &tabela, const QString &chave) const;

    const QByteArray &bruto() const { return bruto_; }

private:
    QByteArray bruto_;
    std::optional<InformacaoFixaDeVersao> fixa_;
    std::optional<QList<Traducao>> traducoes_;
    QList<TabelaDeTextos> tabelas_;
};

} // namespace Plataforma
