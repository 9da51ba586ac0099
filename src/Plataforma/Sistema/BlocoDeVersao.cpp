/*
 * Reads and writes version blocks, which are trees of length-prefixed nodes. Reading goes from
 * leNo, which checks one node against its container, through paraCadaFilho, which walks the
 * children, up to interpreta, which nests those walks for sections, tables and texts. Writing goes
 * the other way: monta opens and closes nodes on an Escritor, whose single byte array and overflow
 * flag serve the whole tree. Both sides align positions from the start of the block, so the root
 * has to sit at offset 0.
 */
#include "Plataforma/Sistema/BlocoDeVersao.h"

#include <algorithm>

namespace Plataforma {

namespace {

// Thirteen 32-bit fields, 52 bytes; leInformacaoFixa and monta both go through them in the same
// order.
constexpr qsizetype TamanhoDaInformacaoFixa = 13 * 4;
constexpr quint16 TipoBinario = 0;
constexpr quint16 TipoTexto = 1;

// Rounds up to a multiple of 4: 5 becomes 8, while 8 stays 8.
qsizetype alinha4(qsizetype posicao) {
    return (posicao + 3) & ~qsizetype(3);
}

// The bytes pass through quint8 because char may be signed: 0xE4 would otherwise extend to a
// negative number and set the high bits. The caller has to make sure that p + 1 is inside the
// array.
quint16 le16(const QByteArray &b, qsizetype p) {
    return quint16(quint8(b[p]) | quint8(b[p + 1]) << 8);
}

quint32 le32(const QByteArray &b, qsizetype p) {
    return quint32(le16(b, p)) | quint32(le16(b, p + 2)) << 16;
}

// One node: wLength, wValueLength, wType, the zero-terminated key, padding,
// the value, padding, the children. Positions are absolute in the block.
struct No {
    // One past the node's last byte; the padding before the next sibling is not included.
    qsizetype fim = 0;
    // As stored, so the unit is the writer's choice: bytes or characters.
    quint16 tamanhoDoValor = 0;
    QString chave;
    qsizetype inicioDoValor = 0;
    qsizetype fimDoValor = 0; // by wValueLength taken as bytes, within the node
    qsizetype inicioDosFilhos = 0;
};

// `limite` is the end of the parent, or of the block for the root, so a child can't reach beyond
// the node that holds it.
std::optional<No> leNo(const QByteArray &b, qsizetype inicio, qsizetype limite) {
    if (inicio < 0 || limite > b.size() || limite - inicio < 6)
        return std::nullopt;
    const quint16 tamanho = le16(b, inicio);
    // wLength counts its own 6-byte header, so a smaller value can't be a node; accepting 0 would
    // also keep paraCadaFilho on the same spot for ever.
    if (tamanho < 6 || tamanho > limite - inicio)
        return std::nullopt;
    No no;
    no.fim = inicio + tamanho;
    no.tamanhoDoValor = le16(b, inicio + 2);
    qsizetype p = inicio + 6;
    for (;;) {
        if (no.fim - p < 2)
            return std::nullopt; // key without its terminator
        const char16_t c = le16(b, p);
        p += 2;
        if (c == 0)
            break;
        no.chave.append(QChar(c));
    }
    // The padding may lie outside the node: a node at 0 with a one-letter key and no value ends at
    // 10, alignment gives 12, and the minimum brings it back to 10.
    no.inicioDoValor = std::min(alinha4(p), no.fim);
    no.fimDoValor = std::min(no.inicioDoValor + qsizetype(no.tamanhoDoValor), no.fim);
    no.inicioDosFilhos = std::min(alinha4(no.fimDoValor), no.fim);
    return no;
}

template <typename Funcao>
void paraCadaFilho(const QByteArray &b, const No &pai, qsizetype inicio, Funcao &&f) {
    qsizetype p = inicio;
    // Fewer than 6 bytes can't hold a header, so trailing padding ends the walk. The difference
    // may be negative, since aligning the last child's end can pass the parent's end.
    while (pai.fim - p >= 6) {
        const auto filho = leNo(b, p, pai.fim);
        // Without a valid length the next sibling can't be located, so the rest of this parent is
        // dropped; children already handed to `f` stay.
        if (!filho)
            return;
        f(*filho);
        p = alinha4(filho->fim); // a node is at least 6 bytes: always moves on
    }
}

bool mesmoNome(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The text of a string node: its value area up to the first zero. Writers
// disagree on whether wValueLength counts bytes or characters, so the node's
// own end bounds the text.
QString textoDoNo(const QByteArray &b, const No &no) {
    QString texto;
    // A declared length of zero means an empty text, even if bytes follow in the node.
    if (no.tamanhoDoValor == 0)
        return texto;
    // "1.0" may be stored with length 4, counting characters; taken as bytes, that would cut it to
    // "1.", so fimDoValor is not used here.
    for (qsizetype p = no.inicioDoValor; no.fim - p >= 2; p += 2) {
        const char16_t c = le16(b, p);
        if (c == 0)
            break;
        texto.append(QChar(c));
    }
    return texto;
}

std::optional<InformacaoFixaDeVersao> leInformacaoFixa(const QByteArray &b, const No &raiz) {
    // The declared length alone is not enough: a node may announce 52 bytes and end sooner, which
    // shows in the clamped fimDoValor.
    if (raiz.tamanhoDoValor < TamanhoDaInformacaoFixa ||
        raiz.fimDoValor - raiz.inicioDoValor < TamanhoDaInformacaoFixa)
        return std::nullopt;
    const qsizetype p = raiz.inicioDoValor;
    InformacaoFixaDeVersao fixa;
    quint32 *campos[] = {&fixa.assinatura,
                         &fixa.versaoDaEstrutura,
                         &fixa.versaoDoArquivoMS,
                         &fixa.versaoDoArquivoLS,
                         &fixa.versaoDoProdutoMS,
                         &fixa.versaoDoProdutoLS,
                         &fixa.mascaraDeFlags,
                         &fixa.flags,
                         &fixa.sistemaOperacional,
                         &fixa.tipo,
                         &fixa.subtipo,
                         &fixa.dataMS,
                         &fixa.dataLS};
    for (int i = 0; i < 13; ++i)
        *campos[i] = le32(b, p + 4 * i);
    if (fixa.assinatura != InformacaoFixaDeVersao::AssinaturaEsperada)
        return std::nullopt;
    return fixa;
}

class Escritor {
public:
    QByteArray dados;

    // Returns an offset, not a pointer, because later appends may move the buffer. The caller
    // passes it to fechaNo once the value and children are written.
    qsizetype abreNo(const QString &chave, quint16 tamanhoDoValor, quint16 tipo) {
        alinha();
        const qsizetype inicio = dados.size();
        escreve16(0); // wLength, filled in by fechaNo
        escreve16(tamanhoDoValor);
        escreve16(tipo);
        escreveTexto(chave);
        alinha();
        return inicio;
    }
    // The length runs from `inicio` to the current end of the data, so inner nodes are closed
    // before outer ones. A size of 260 (0x0104) is stored as 04 01. Above 0xFFFF the stored length
    // is cut off, and `excedeu` makes monta discard the result.
    void fechaNo(qsizetype inicio) {
        const qsizetype tamanho = dados.size() - inicio;
        if (tamanho > 0xFFFF)
            excedeu = true;
        dados[inicio] = char(tamanho & 0xFF);
        dados[inicio + 1] = char((tamanho >> 8) & 0xFF);
    }
    void escreve16(quint16 v) {
        dados.append(char(v & 0xFF));
        dados.append(char(v >> 8));
    }
    void escreve32(quint32 v) {
        escreve16(quint16(v & 0xFFFF));
        escreve16(quint16(v >> 16));
    }
    void escreveTexto(const QString &texto) {
        for (const QChar c : texto)
            escreve16(c.unicode());
        escreve16(0);
    }
    void alinha() {
        while (dados.size() % 4)
            dados.append('\0');
    }
    bool excedeu = false;
};

} // namespace

std::array<quint16, 4> InformacaoFixaDeVersao::numerosDaVersaoDoArquivo() const {
    return {quint16(versaoDoArquivoMS >> 16), quint16(versaoDoArquivoMS & 0xFFFF),
            quint16(versaoDoArquivoLS >> 16), quint16(versaoDoArquivoLS & 0xFFFF)};
}

// Numbers {2, 5, 0, 7} give MS 0x00020005 and LS 0x00000007. Widening before the shift matters: a
// quint16 would be promoted to int, and 0x8000 or more would not fit after shifting by 16.
void InformacaoFixaDeVersao::defineVersaoDoArquivo(const std::array<quint16, 4> &n) {
    versaoDoArquivoMS = quint32(n[0]) << 16 | n[1];
    versaoDoArquivoLS = quint32(n[2]) << 16 | n[3];
}

void InformacaoFixaDeVersao::defineVersaoDoProduto(const std::array<quint16, 4> &n) {
    versaoDoProdutoMS = quint32(n[0]) << 16 | n[1];
    versaoDoProdutoLS = quint32(n[2]) << 16 | n[3];
}

// The fixed width of 4 keeps leading zeros, so 0x0416 doesn't shrink to "416"; toUpper is needed
// because arg writes hexadecimal letters in lower case.
QString Traducao::identificador() const {
    return QStringLiteral("%1%2")
        .arg(idioma, 4, 16, QLatin1Char('0'))
        .arg(paginaDeCodigo, 4, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<BlocoDeVersao> BlocoDeVersao::interpreta(const QByteArray &bloco) {
    const auto raiz = leNo(bloco, 0, bloco.size());
    if (!raiz || !mesmoNome(raiz->chave, QStringLiteral("VS_VERSION_INFO")))
        return std::nullopt;
    BlocoDeVersao resultado;
    // Bytes after the root's declared length are left out of the kept copy.
    resultado.bruto_ = bloco.left(raiz->fim);
    // Missing or invalid fixed information doesn't reject the block; the texts and translations
    // are still read.
    resultado.fixa_ = leInformacaoFixa(bloco, *raiz);
    paraCadaFilho(bloco, *raiz, raiz->inicioDosFilhos, [&](const No &secao) {
        if (mesmoNome(secao.chave, QStringLiteral("StringFileInfo"))) {
            paraCadaFilho(bloco, secao, secao.inicioDosFilhos, [&](const No &tabela) {
                TabelaDeTextos lida{tabela.chave, {}};
                paraCadaFilho(bloco, tabela, tabela.inicioDosFilhos, [&](const No &texto) {
                    lida.textos.append({texto.chave, textoDoNo(bloco, texto)});
                });
                resultado.tabelas_.append(lida);
            });
        } else if (mesmoNome(secao.chave, QStringLiteral("VarFileInfo"))) {
            paraCadaFilho(bloco, secao, secao.inicioDosFilhos, [&](const No &variavel) {
                // The first Translation node wins, even when it is empty, since an empty list
                // still counts as a value in the optional.
                if (resultado.traducoes_ || !mesmoNome(variavel.chave, QStringLiteral("Translation")))
                    return;
                QList<Traducao> traducoes;
                for (qsizetype p = variavel.inicioDoValor; variavel.fimDoValor - p >= 4; p += 4)
                    traducoes.append({le16(bloco, p), le16(bloco, p + 2)});
                resultado.traducoes_ = traducoes;
            });
        }
    });
    return resultado;
}

QByteArray BlocoDeVersao::monta(const InformacaoFixaDeVersao &fixa, const QList<TabelaDeTextos> &tabelas,
                                const std::optional<QList<Traducao>> &traducoes) {
    Escritor e;
    const qsizetype raiz = e.abreNo(QStringLiteral("VS_VERSION_INFO"), TamanhoDaInformacaoFixa, TipoBinario);
    for (const quint32 campo :
         {fixa.assinatura, fixa.versaoDaEstrutura, fixa.versaoDoArquivoMS, fixa.versaoDoArquivoLS,
          fixa.versaoDoProdutoMS, fixa.versaoDoProdutoLS, fixa.mascaraDeFlags, fixa.flags,
          fixa.sistemaOperacional, fixa.tipo, fixa.subtipo, fixa.dataMS, fixa.dataLS})
        e.escreve32(campo);
    if (!tabelas.isEmpty()) {
        const qsizetype secao = e.abreNo(QStringLiteral("StringFileInfo"), 0, TipoTexto);
        for (const TabelaDeTextos &tabela : tabelas) {
            const qsizetype inicioDaTabela = e.abreNo(tabela.identificador, 0, TipoTexto);
            for (const auto &[chave, valor] : tabela.textos) {
                // The terminator has to fit too: 65534 characters give 65535, the largest quint16.
                // The check comes before the cast, which would wrap to 0.
                if (valor.size() >= 0xFFFF)
                    return {};
                // wValueLength counts the characters with the terminator.
                const qsizetype texto = e.abreNo(chave, quint16(valor.size() + 1), TipoTexto);
                e.escreveTexto(valor);
                // Closed before the next abreNo adds padding, so that padding counts for the table
                // and not for this text.
                e.fechaNo(texto);
            }
            e.fechaNo(inicioDaTabela);
        }
        e.fechaNo(secao);
    }
    // A present but empty list still writes the section, so interpreta gives back an empty list
    // rather than nullopt.
    if (traducoes) {
        if (traducoes->size() * 4 > 0xFFFF)
            return {};
        const qsizetype secao = e.abreNo(QStringLiteral("VarFileInfo"), 0, TipoTexto);
        const qsizetype variavel =
            e.abreNo(QStringLiteral("Translation"), quint16(traducoes->size() * 4), TipoBinario);
        for (const Traducao &t : *traducoes) {
            e.escreve16(t.idioma);
            e.escreve16(t.paginaDeCodigo);
        }
        e.fechaNo(variavel);
        e.fechaNo(secao);
    }
    e.fechaNo(raiz);
    return e.excedeu ? QByteArray() : e.dados;
}

std::optional<QString> BlocoDeVersao::texto(const QString &tabela, const QString &chave) const {
    // Like a path lookup: the first table of that name decides.
    const auto t = std::find_if(tabelas_.cbegin(), tabelas_.cend(),
                                [&](const TabelaDeTextos &t) { return mesmoNome(t.identificador, tabela); });
    if (t == tabelas_.cend())
        return std::nullopt;
    // If the chosen table lacks the key, a later table of the same name is not tried.
    for (const auto &[nome, valor] : t->textos)
        if (mesmoNome(nome, chave))
            return valor;
    return std::nullopt;
}

} // namespace Plataforma
