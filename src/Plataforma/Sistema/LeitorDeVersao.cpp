/*
 * Finds the version block inside a PE or ELF image and returns it raw, or interpreted by
 * BlocoDeVersao. The functions at the end wrap a path, an open file or a memory view in a Fonte;
 * blocoDaFonte picks the parser from the first bytes, and the parser follows headers and tables to
 * the block. Reads go through Fonte, which refuses ranges outside the image, and a refusal travels
 * up as nullopt. The parsers fill their fields from the headers first, and later steps depend on
 * those fields.
 */
#include "Plataforma/Sistema/LeitorDeVersao.h"

#include <QFile>

#include <algorithm>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Plataforma {

namespace {

// The largest block the layout can describe (its length is 16 bits).
constexpr qint64 MaiorBloco = 0xFFFF;

// Reads exact byte ranges of a file or of memory; a range that does not lie
// wholly inside gives nothing.
class Fonte {
public:
    virtual ~Fonte() = default;
    virtual qint64 tamanho() const = 0;
    virtual std::optional<QByteArray> le(qint64 posicao, qint64 quantos) = 0;

    // Compares by subtraction because posicao + quantos could overflow; testing posicao first
    // keeps the difference from going negative. With 100 bytes, position 90 accepts 10 bytes and
    // refuses 11. Position 100 with length 0 is accepted.
    bool contem(qint64 posicao, qint64 quantos) const {
        return posicao >= 0 && quantos >= 0 && posicao <= tamanho() && quantos <= tamanho() - posicao;
    }

    // Gathers the bytes from the most significant down, whichever end comes first in the file: the
    // bytes 4D 5A read as little-endian give 0x5A4D. The quint8 cast stops a char of 0x80 or more
    // from spreading its sign over the higher bits.
    std::optional<quint64> inteiro(qint64 posicao, int bytes, bool bigEndian = false) {
        const auto dados = le(posicao, bytes);
        if (!dados)
            return std::nullopt;
        quint64 valor = 0;
        for (int i = 0; i < bytes; ++i) {
            const int indice = bigEndian ? i : bytes - 1 - i;
            valor = valor << 8 | quint8(dados->at(indice));
        }
        return valor;
    }
    std::optional<quint32> u16(qint64 p, bool be = false) {
        const auto v = inteiro(p, 2, be);
        return v ? std::optional<quint32>(quint32(*v)) : std::nullopt;
    }
    std::optional<quint32> u32(qint64 p, bool be = false) {
        const auto v = inteiro(p, 4, be);
        return v ? std::optional<quint32>(quint32(*v)) : std::nullopt;
    }
    std::optional<quint64> u64(qint64 p, bool be = false) { return inteiro(p, 8, be); }
};

// Serves whole images in memory and also tables the parsers have already read in one piece, so
// their fields are decoded with the same bounds checks and without further file access.
class FonteDeMemoria : public Fonte {
public:
    explicit FonteDeMemoria(QByteArrayView dados) : dados_(dados) {}
    qint64 tamanho() const override { return dados_.size(); }
    std::optional<QByteArray> le(qint64 posicao, qint64 quantos) override {
        if (!contem(posicao, quantos))
            return std::nullopt;
        return dados_.sliced(posicao, quantos).toByteArray();
    }

private:
    // Not owned: the bytes must outlive this object. What le returns is a copy and does not depend
    // on them.
    QByteArrayView dados_;
};

class FonteDeArquivo : public Fonte {
public:
    // The regular file `caminho` (a link to one is followed: the running
    // program is read through /proc/self/exe). Opened without blocking, so a
    // pipe under the name never holds the reader.
    explicit FonteDeArquivo(const QString &caminho) : arquivo_(&proprio_) {
        const int fd =
            ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat estado {};
        if (fd < 0)
            return;
        // The type is checked on the open descriptor, not on the path, so the file examined is the
        // one later read. proprio_ closes the descriptor only once its open succeeded; until then
        // it must be closed by hand. After a failure aberto() is false and the size stays 0.
        if (::fstat(fd, &estado) != 0 || !S_ISREG(estado.st_mode) ||
            !proprio_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return;
        }
        tamanho_ = estado.st_size;
    }
    // A file already open (through the safe file layer).
    explicit FonteDeArquivo(QFile &aberto) : arquivo_(&aberto) {
        if (aberto.isOpen())
            tamanho_ = aberto.size();
    }
    bool aberto() const { return arquivo_->isOpen(); }
    qint64 tamanho() const override { return tamanho_; }
    // Moves the position of the underlying file, which for the second constructor is the caller's
    // own QFile.
    std::optional<QByteArray> le(qint64 posicao, qint64 quantos) override {
        if (!contem(posicao, quantos) || !arquivo_->seek(posicao))
            return std::nullopt;
        QByteArray dados = arquivo_->read(quantos);
        if (dados.size() != quantos)
            return std::nullopt; // the file shrank meanwhile
        return dados;
    }

private:
    QFile proprio_;
    // Points to proprio_ or to the caller's file, which must then outlive this object.
    QFile *arquivo_;
    // Taken once at opening: bytes appended later are not seen, and a file that shrinks shows up
    // as a short read in le.
    qint64 tamanho_ = 0;
};

// The block at `posicao`, at most `maior` bytes and what the file holds.
std::optional<QByteArray> leBloco(Fonte &fonte, qint64 posicao, qint64 tamanhoDeclarado,
                                  qint64 maior = MaiorBloco) {
    // A zero length tests the position alone, so the subtraction below cannot go negative.
    if (!fonte.contem(posicao, 0))
        return std::nullopt;
    // A block that runs past the end is cut, not refused: 500 bytes declared with 200 left give
    // 200.
    const qint64 quantos = std::min({tamanhoDeclarado, maior, fonte.tamanho() - posicao});
    if (quantos <= 0)
        return std::nullopt;
    return fonte.le(posicao, quantos);
}

// --- PE -------------------------------------------------------------------

constexpr quint32 TipoVersao = 16;
constexpr quint32 NomeDaVersao = 1;
// In a resource entry this bit marks a text name when set in the first field, and a further
// directory instead of data when set in the second. The remaining bits are the offset.
constexpr quint32 BitAlto = 0x80000000u;

// Walks from the headers to the resource tree and from there to the data, turning virtual
// addresses into file positions by means of the section table.
class ImagemPE {
public:
    explicit ImagemPE(Fonte &fonte) : fonte_(fonte) {}

    std::optional<QByteArray> blocoDeVersao() { return recurso(TipoVersao, NomeDaVersao, MaiorBloco); }

    // The resource of numeric type `tipoProcurado`: name `nomePreferido`
    // when there is one, else the first name; the first language. Its data
    // in full when it is at most `maior` bytes and wholly inside the file.
    std::optional<QByteArray> recurso(quint32 tipoProcurado, quint32 nomePreferido, qint64 maior) {
        if (!leCabecalhos())
            return std::nullopt;
        // Type, then name, then language: three fixed levels, so a damaged
        // tree cannot make the walk go round in circles.
        const auto tipo = entrada(0, [&](quint32 id) { return id == tipoProcurado; });
        if (!tipo || !(tipo->segundo & BitAlto))
            return std::nullopt;
        // With names 3 and 5 present and 1 preferred, the second search settles on 3, the first in
        // directory order.
        auto nome = entrada(tipo->segundo & ~BitAlto, [&](quint32 id) { return id == nomePreferido; });
        if (!nome)
            nome = entrada(tipo->segundo & ~BitAlto, [](quint32) { return true; });
        if (!nome || !(nome->segundo & BitAlto))
            return std::nullopt;
        const auto idioma = entrada(nome->segundo & ~BitAlto, [](quint32) { return true; });
        // The third level must lead to data, so here the high bit has to be clear, unlike the two
        // levels above.
        if (!idioma || (idioma->segundo & BitAlto))
            return std::nullopt;
        const auto dados = posicaoNosRecursos(idioma->segundo);
        if (!dados)
            return std::nullopt;
        // The data entry holds an address relative to the image, not to the resource tree, hence
        // posicaoNoArquivo below and not posicaoNosRecursos.
        const auto rvaDosDados = fonte_.u32(*dados);
        const auto tamanhoDosDados = fonte_.u32(*dados + 4);
        if (!rvaDosDados || !tamanhoDosDados)
            return std::nullopt;
        const auto posicao = posicaoNoArquivo(*rvaDosDados);
        if (!posicao)
            return std::nullopt;
        // A version block may be shortened by leBloco; data of another type is given whole or not
        // at all.
        if (tipoProcurado != TipoVersao &&
            (*tamanhoDosDados > maior || !fonte_.contem(*posicao, *tamanhoDosDados)))
            return std::nullopt; // a program cut short is no program
        return leBloco(fonte_, *posicao, *tamanhoDosDados, maior);
    }

private:
    // leCabecalhos fills this by position, so the order of the members matters.
    struct Secao {
        quint32 enderecoVirtual, tamanhoVirtual, tamanhoNoArquivo, posicaoNoArquivo;
    };
    struct Entrada {
        quint32 primeiro, segundo;
    };

    // Fills rvaDosRecursos_ and secoes_, without which no address can be resolved, so recurso
    // calls it before touching the tree.
    bool leCabecalhos() {
        const auto mz = fonte_.u16(0);
        const auto lfanew = fonte_.u32(0x3C);
        if (!mz || *mz != 0x5A4D || !lfanew)
            return false;
        // Widened to 64 bits so that adding header offsets to a large value cannot wrap round.
        const qint64 pe = *lfanew;
        const auto assinatura = fonte_.u32(pe);
        if (!assinatura || *assinatura != 0x00004550)
            return false;
        const qint64 coff = pe + 4;
        const auto numeroDeSecoes = fonte_.u16(coff + 2);
        const auto tamanhoOpcional = fonte_.u16(coff + 16);
        if (!numeroDeSecoes || !tamanhoOpcional)
            return false;
        const qint64 opcional = coff + 20;
        const auto magico = fonte_.u16(opcional);
        if (!magico)
            return false;
        // The count of directories sits further on in the 64-bit header (0x20B) because some
        // fields before it are wider.
        qint64 deslocamentoDaContagem = 0;
        if (*magico == 0x10B)
            deslocamentoDaContagem = 92;
        else if (*magico == 0x20B)
            deslocamentoDaContagem = 108;
        else
            return false;
        const auto quantosDiretorios = fonte_.u32(opcional + deslocamentoDaContagem);
        // The resource directory is entry 2; it must lie inside the header.
        const qint64 diretorioDeRecursos = deslocamentoDaContagem + 4 + 2 * 8;
        // For 0x10B the entry starts at 92 + 4 + 16 = 112, so the optional header must have at
        // least 120 bytes; for 0x20B it starts at 128 and needs 136.
        if (!quantosDiretorios || *quantosDiretorios < 3 || diretorioDeRecursos + 8 > *tamanhoOpcional)
            return false;
        const auto rva = fonte_.u32(opcional + diretorioDeRecursos);
        if (!rva || *rva == 0)
            return false;
        rvaDosRecursos_ = *rva;
        // The section table starts where the optional header ends by its declared size, not by a
        // fixed one. A table cut short by the end of the file is refused as a whole.
        const auto tabela = fonte_.le(opcional + *tamanhoOpcional, qint64(*numeroDeSecoes) * 40);
        if (!tabela)
            return false;
        FonteDeMemoria secoes(*tabela);
        // The table is a whole number of 40-byte rows, so these reads stay inside it and the
        // optionals always hold a value.
        for (qint64 p = 0; p < tabela->size(); p += 40)
            secoes_.append(
                {*secoes.u32(p + 12), *secoes.u32(p + 8), *secoes.u32(p + 16), *secoes.u32(p + 20)});
        return true;
    }

    // Example: a section at address 0x3000 with virtual size 0x600 and 0x400 bytes stored at
    // 0x1200 maps 0x3010 to 0x1210. Address 0x3500 belongs to it but lies past the stored bytes,
    // so it has no position.
    std::optional<qint64> posicaoNoArquivo(quint32 rva) const {
        for (const Secao &s : secoes_) {
            const quint64 extensao = std::max(s.tamanhoVirtual, s.tamanhoNoArquivo);
            if (rva < s.enderecoVirtual || quint64(rva) - s.enderecoVirtual >= extensao)
                continue;
            const quint64 dentro = quint64(rva) - s.enderecoVirtual;
            if (dentro >= s.tamanhoNoArquivo)
                return std::nullopt; // not backed by the file
            return qint64(s.posicaoNoArquivo) + qint64(dentro);
        }
        return std::nullopt;
    }

    // Offsets inside the resource tree count from the tree's own start.
    std::optional<qint64> posicaoNosRecursos(quint32 deslocamento) const {
        // Added in 64 bits so that a sum beyond the 32-bit address space is noticed and not
        // wrapped to a low address.
        const quint64 rva = quint64(rvaDosRecursos_) + deslocamento;
        if (rva > 0xFFFFFFFFu)
            return std::nullopt;
        return posicaoNoArquivo(quint32(rva));
    }

    // The first entry of the directory at `deslocamento` whose numeric name
    // satisfies `aceita` (entries named by a text never match).
    template <typename Aceita> std::optional<Entrada> entrada(quint32 deslocamento, Aceita aceita) {
        const auto diretorio = posicaoNosRecursos(deslocamento);
        if (!diretorio)
            return std::nullopt;
        const auto comNome = fonte_.u16(*diretorio + 12);
        const auto comNumero = fonte_.u16(*diretorio + 14);
        if (!comNome || !comNumero)
            return std::nullopt;
        // Entries with text names and numeric names lie in one run after the 16-byte directory
        // header: 2 of the first and 3 of the second make 40 bytes.
        const auto entradas = fonte_.le(*diretorio + 16, (qint64(*comNome) + *comNumero) * 8);
        if (!entradas)
            return std::nullopt;
        FonteDeMemoria lista(*entradas);
        for (qint64 p = 0; p < entradas->size(); p += 8) {
            const quint32 nome = *lista.u32(p);
            if (!(nome & BitAlto) && aceita(nome))
                return Entrada{nome, *lista.u32(p + 4)};
        }
        return std::nullopt;
    }

    Fonte &fonte_;
    quint32 rvaDosRecursos_ = 0;
    QList<Secao> secoes_;
};

// --- ELF ------------------------------------------------------------------

constexpr quint32 SecaoSemDados = 8; // SHT_NOBITS
// As the index of the names section, this value says that the real index is in section 0.
constexpr quint32 IndiceEstendido = 0xFFFF;
// Far more sections than any executable has; bounds the walk of a hostile file.
constexpr quint64 MaisSecoes = 0x10000;

// Looks through the section table for the section with the wanted name; names are offsets into
// another section, which is therefore located first.
class ImagemELF {
public:
    explicit ImagemELF(Fonte &fonte) : fonte_(fonte) {}

    std::optional<QByteArray> blocoDeVersao() {
        const auto identificacao = fonte_.le(0, 16);
        // The literal is split because E is a hexadecimal digit and would otherwise be taken into
        // the \x7F escape.
        if (!identificacao || !identificacao->startsWith("\x7F"
                                                         "ELF"))
            return std::nullopt;
        const char classe = identificacao->at(4);
        const char dados = identificacao->at(5);
        if ((classe != 1 && classe != 2) || (dados != 1 && dados != 2))
            return std::nullopt;
        // Both must be set before the first call of secao, which chooses its offsets and byte
        // order by them.
        elf64_ = classe == 2;
        be_ = dados == 2;
        const auto inicioDasSecoes = elf64_ ? fonte_.u64(0x28, be_) : optional64(fonte_.u32(0x20, be_));
        const auto tamanhoDaEntrada = fonte_.u16(elf64_ ? 0x3A : 0x2E, be_);
        const auto quantas = fonte_.u16(elf64_ ? 0x3C : 0x30, be_);
        const auto indiceDosNomes = fonte_.u16(elf64_ ? 0x3E : 0x32, be_);
        // Entries larger than the known layout are accepted, since the declared size serves as the
        // stride; smaller ones could not hold the fields. The start is bounded by the file size,
        // so the conversion to qint64 below keeps its value.
        if (!inicioDasSecoes || !tamanhoDaEntrada || !quantas || !indiceDosNomes || *inicioDasSecoes == 0 ||
            *inicioDasSecoes > quint64(fonte_.tamanho()) || *tamanhoDaEntrada < (elf64_ ? 64u : 40u))
            return std::nullopt;
        tabela_ = qint64(*inicioDasSecoes);
        tamanhoDaEntrada_ = *tamanhoDaEntrada;
        // Many sections: the real counts live in section 0.
        const auto zero = secao(0);
        if (!zero)
            return std::nullopt;
        quint64 total = *quantas;
        if (total == 0)
            total = zero->tamanho;
        quint64 nomes = *indiceDosNomes;
        if (nomes == IndiceEstendido)
            nomes = zero->ligacao;
        // Dividing avoids an overflowing product: 6400 bytes left with entries of 64 allow at most
        // 100 sections. The index of the names must also fall inside the table.
        if (total == 0 || total > MaisSecoes ||
            total > quint64(fonte_.tamanho() - tabela_) / tamanhoDaEntrada_ || nomes >= total)
            return std::nullopt;
        const auto tabelaDeNomes = secao(nomes);
        if (!tabelaDeNomes)
            return std::nullopt;
        // Comparing the terminator as well keeps a longer name that merely begins this way from
        // matching.
        static const QByteArray procurado(".versioninfo", 13); // with its terminator
        // Section 0 is reserved by the format and describes no content.
        for (quint64 i = 1; i < total; ++i) {
            const auto s = secao(i);
            if (!s)
                return std::nullopt;
            // The first test keeps the subtraction from wrapping. With 100 bytes of names, an
            // offset of 90 leaves 10, too few for the 13 compared, so the section is passed over.
            if (s->nome > tabelaDeNomes->tamanho ||
                tabelaDeNomes->tamanho - s->nome < quint64(procurado.size()))
                continue;
            const auto nome = fonte_.le(qint64(tabelaDeNomes->posicao + s->nome), procurado.size());
            if (!nome || *nome != procurado || s->tipo == SecaoSemDados)
                continue;
            if (s->posicao > quint64(fonte_.tamanho()))
                return std::nullopt;
            // The size is limited before the cast, as a huge 64-bit value would turn negative in
            // qint64.
            return leBloco(fonte_, qint64(s->posicao), qint64(std::min<quint64>(s->tamanho, MaiorBloco)));
        }
        return std::nullopt;
    }

private:
    struct Secao {
        quint32 nome, tipo, ligacao;
        quint64 posicao, tamanho;
    };

    static std::optional<quint64> optional64(std::optional<quint32> v) {
        return v ? std::optional<quint64>(*v) : std::nullopt;
    }

    // Steps by the declared entry size but reads only the 64 or 40 bytes of the known layout. The
    // name and type lie at the same offsets in both classes; the rest differ in place and width.
    std::optional<Secao> secao(quint64 indice) {
        const auto dados = fonte_.le(tabela_ + qint64(indice) * tamanhoDaEntrada_, elf64_ ? 64 : 40);
        if (!dados)
            return std::nullopt;
        FonteDeMemoria e(*dados);
        Secao s{*e.u32(0, be_), *e.u32(4, be_), 0, 0, 0};
        if (elf64_) {
            s.posicao = *e.u64(24, be_);
            s.tamanho = *e.u64(32, be_);
            s.ligacao = *e.u32(40, be_);
        } else {
            s.posicao = *e.u32(16, be_);
            s.tamanho = *e.u32(20, be_);
            s.ligacao = *e.u32(24, be_);
        }
        // Names and contents are read through the file's own bounds later;
        // here only keep offsets that can be compared without overflow.
        if (s.posicao > quint64(std::numeric_limits<qint64>::max()))
            s.posicao = quint64(std::numeric_limits<qint64>::max());
        return s;
    }

    Fonte &fonte_;
    bool elf64_ = false;
    bool be_ = false;
    qint64 tabela_ = 0;
    qint64 tamanhoDaEntrada_ = 0;
};

// Asks for fewer than 4 bytes when the source is shorter, so a tiny or empty one is simply not
// recognised, or fails later in its parser.
std::optional<QByteArray> blocoDaFonte(Fonte &fonte) {
    const auto inicio = fonte.le(0, std::min<qint64>(4, fonte.tamanho()));
    if (!inicio)
        return std::nullopt;
    if (inicio->startsWith("MZ"))
        return ImagemPE(fonte).blocoDeVersao();
    if (inicio->startsWith("\x7F"
                           "ELF"))
        return ImagemELF(fonte).blocoDeVersao();
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> blocoDeVersaoDoArquivo(const QString &caminho) {
    FonteDeArquivo fonte(caminho);
    if (!fonte.aberto())
        return std::nullopt;
    return blocoDaFonte(fonte);
}

std::optional<QByteArray> blocoDeVersaoDaImagem(QByteArrayView imagem) {
    FonteDeMemoria fonte(imagem);
    return blocoDaFonte(fonte);
}

std::optional<QByteArray> recursoDoArquivo(const QString &caminho, quint32 tipo, quint32 nomePreferido,
                                           qint64 maior) {
    FonteDeArquivo fonte(caminho);
    if (!fonte.aberto())
        return std::nullopt;
    // Only PE images have such resources, so an ELF file ends here with nullopt.
    const auto inicio = fonte.le(0, std::min<qint64>(2, fonte.tamanho()));
    if (!inicio || !inicio->startsWith("MZ"))
        return std::nullopt;
    return ImagemPE(fonte).recurso(tipo, nomePreferido, maior);
}

// Leaves the file open but with its position moved; a caller that goes on reading must seek first.
std::optional<BlocoDeVersao> leVersaoDoArquivoAberto(QFile &arquivo) {
    FonteDeArquivo fonte(arquivo);
    if (!fonte.aberto())
        return std::nullopt;
    const auto bloco = blocoDaFonte(fonte);
    if (!bloco)
        return std::nullopt;
    return BlocoDeVersao::interpreta(*bloco);
}

std::optional<BlocoDeVersao> leVersaoDoArquivo(const QString &caminho) {
    // The running image itself, even when its file was replaced on disk.
    const auto bloco = blocoDeVersaoDoArquivo(caminho.isEmpty() ? QStringLiteral("/proc/self/exe") : caminho);
    if (!bloco)
        return std::nullopt;
    return BlocoDeVersao::interpreta(*bloco);
}

} // namespace Plataforma
