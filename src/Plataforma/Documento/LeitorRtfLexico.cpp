/*
 * Reads the RTF bytes in one forward pass and splits them into groups, control words, escaped
 * bytes and text runs. The main loop picks a reader by the byte at hand; each reader takes the
 * position and returns the one to go on from. Escaped bytes gather in a buffer, since a character
 * may need two of them, and are decoded before anything that could change the font or add text. A
 * counter of characters to skip drops the fallback text, whichever form it is written in. At the
 * end of the input the open groups are closed, then header, footer and main text are finished in
 * that order.
 */
#include "Plataforma/Documento/LeitorRtfInterpretador.h"

namespace Plataforma::Rtf {

using P = Palavra;

namespace {

// Plain text bytes: everything but the structure characters, line breaks,
// other controls and (handled apart) bytes above 127.
struct TabelaDeTexto {
    bool simples[256];
    constexpr TabelaDeTexto() : simples() {
        // Tab is the one control character counted as text. Bytes from 0x7F up stay false, and
        // textoCru deals with those above 127 by itself.
        for (int c = 0; c < 256; ++c)
            simples[c] = (c >= 0x20 && c < 0x7F && c != '{' && c != '}' && c != '\\') || c == '\t';
    }
};
constexpr TabelaDeTexto TextoSimples;

} // namespace

// ---------------------------------------------------------------------------
// Lexical level.

void Interpretador::executa(const char *p, const char *fim) {
    while (p < fim) {
        // Tested before the byte is looked at, because pulaGrupo also consumes the closing brace
        // and closes the group.
        if (estado().destino == Destino::Ignorar) {
            p = pulaGrupo(p, fim);
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(*p);
        switch (c) {
        case '{':
            // Waiting bytes belong to the text before the brace and must be decoded with that
            // group's font, so this comes before the state changes.
            descarregaBytes();
            ignoravel_ = false;
            aPular_ = 0; // fallback text never runs past a group's edge
            ++p;
            if (profundidade() >= ProfundidadeMaxima) {
                aviso(QStringLiteral("Grupos aninhados em excesso foram omitidos."));
                // The group is still pushed, as a copy marked to be ignored, so that its closing
                // brace has a state to close. The next turn of the loop skips its content.
                EstadoDoGrupo ignorado = estado();
                ignorado.destino = Destino::Ignorar;
                pilha_.push_back(std::move(ignorado));
            } else {
                abreGrupo();
            }
            break;
        case '}':
            descarregaBytes();
            ignoravel_ = false;
            aPular_ = 0;
            ++p;
            fechaGrupo();
            break;
        case '\\':
            p = controle(p, fim);
            break;
        // Line breaks in the file are not text. Waiting bytes and the skip counter are left alone,
        // so a two-byte character may be split across lines.
        case '\r':
        case '\n':
            ++p;
            break;
        default:
            if (estado().destino == Destino::Figura)
                p = hexadecimalDaFigura(p, fim);
            else
                p = textoCru(p, fim);
        }
    }
    descarregaBytes();
    if (profundidade() > 0)
        aviso(QStringLiteral("O documento termina sem fechar todos os grupos."));
    // A truncated document gets the same closing work as a complete one. The loop ends only
    // because fechaGrupo takes a state off the stack.
    while (profundidade() > 0)
        fechaGrupo();
    for (int alvo = 1; alvo < 3; ++alvo)
        terminaAlvo(Alvo(alvo), estado().par);
    if (raizFechada_)
        pilha_.push_back(ultimoEstado_); // the last paragraph's format is that of the document's group
    terminaAlvo(AlvoPrincipal, estado().par);
    // The default tab distance belongs to whole documents, so it is changed only when the reading
    // replaces the content; otherwise the existing setting stays.
    if (substituir_ && tabulacaoPadrao_ > 0) {
        for (QTextDocument *parte : {documento_.corpo(), documento_.cabecalho(), documento_.rodape()}) {
            QTextOption opcao = parte->defaultTextOption();
            opcao.setTabStopDistance(twipsParaPixels(tabulacaoPadrao_));
            parte->setDefaultTextOption(opcao);
        }
    }
}

// Skips the rest of the current group (binary data included) and closes it.
const char *Interpretador::pulaGrupo(const char *p, const char *fim) {
    // Counts from 1 for the group already on the stack. Inner groups are merely counted and not
    // pushed, so nesting costs no memory here.
    int nivel = 1;
    while (p < fim) {
        const char c = *p;
        if (c == '{') {
            ++nivel;
            ++p;
        } else if (c == '}') {
            ++p;
            if (--nivel == 0) {
                fechaGrupo();
                return p;
            }
        } else if (c == '\\') {
            ++p;
            // Binary data may hold braces, so \binN is jumped over by its length. Any other
            // backslash hides the byte after it, which keeps \{ and \} out of the count.
            if (p < fim && (*p | 0x20) == 'b' && fim - p > 3 && (p[1] | 0x20) == 'i' &&
                (p[2] | 0x20) == 'n' && (p[3] == '-' || (p[3] >= '0' && p[3] <= '9'))) {
                p += 3;
                qint64 n = 0;
                while (p < fim && *p >= '0' && *p <= '9') {
                    // Limiting the number to the bytes left at every digit prevents overflow
                    // however many digits follow.
                    n = std::min<qint64>(n * 10 + (*p - '0'), fim - p);
                    ++p;
                }
                if (p < fim && *p == ' ')
                    ++p;
                p += std::min<qint64>(n, fim - p);
            } else if (p < fim) {
                ++p;
            }
        } else {
            ++p;
        }
    }
    // The input ended inside the group, which stays open for executa to close.
    return fim;
}

// Takes the position of a backslash and reads an escaped byte, a symbol, or a word with an
// optional number; returns the position after it.
const char *Interpretador::controle(const char *p, const char *fim) {
    ++p;
    if (p >= fim)
        return fim;
    const char c = *p;
    const bool letra = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letra) {
        if (c == '\'') {
            ++p;
            const int alto = p < fim ? hexa(*p) : -1;
            const int baixo = p + 1 < fim ? hexa(p[1]) : -1;
            if (alto < 0 || baixo < 0)
                return p; // a broken escape is dropped
            p += 2;
            ignoravel_ = false;
            if (aPular_ > 0) {
                --aPular_;
                return p;
            }
            // Kept and not decoded yet, since it may be the first half of a character: in code
            // page 932, \'82\'a0 is one character. Here 8 and 2 give 8 * 16 + 2 = 130.
            bytes_.append(char(alto * 16 + baixo));
            return p;
        }
        // In code page 932 the byte 0x5C can be a second half, so after \'83 an escaped backslash
        // completes a character and is not a character by itself.
        if ((c == '\\' || c == '{' || c == '}') && segundoByte()) {
            // The second byte of a two-byte character, escaped.
            bytes_.append(c);
            return p + 1;
        }
        descarregaBytes();
        ++p;
        if (c == '*') {
            ignoravel_ = true;
            return p;
        }
        ignoravel_ = false;
        if (c == '\r' || c == '\n') {
            palavra(P::Paragrafo, 0, false);
            return p;
        }
        if (aPular_ > 0 && (c == '\\' || c == '{' || c == '}' || c == '~' || c == '-' || c == '_')) {
            --aPular_;
            return p;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}':
            emiteCaractere(char16_t(c));
            break;
        // These three symbols become the no-break space, the soft hyphen and the non-breaking
        // hyphen.
        case '~':
            emiteCaractere(0x00A0);
            break;
        case '-':
            emiteCaractere(0x00AD);
            break;
        case '_':
            emiteCaractere(0x2011);
            break;
        default:
            break; // \: \| and unknown symbols mean nothing here
        }
        return p;
    }

    char nome[32];
    int tamanho = 0;
    while (p < fim && ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z'))) {
        // Letters past the 31st are consumed but not stored, so a long word cannot overrun the
        // buffer or leak into the text.
        if (tamanho < 31)
            nome[tamanho++] = char(*p | 0x20); // control words are read in any letter case
        ++p;
    }
    bool negativo = false;
    bool temParametro = false;
    qint64 valor = 0;
    // A minus sign belongs to the word only if a digit follows; otherwise it is left as text.
    if (p < fim && *p == '-' && p + 1 < fim && p[1] >= '0' && p[1] <= '9') {
        negativo = true;
        ++p;
    }
    while (p < fim && *p >= '0' && *p <= '9') {
        temParametro = true;
        // Digits are still consumed once the value is large, but it stops growing below 10^12,
        // well within 64 bits. limita then brings it into the range of int.
        if (valor < 100'000'000'000LL)
            valor = valor * 10 + (*p - '0');
        ++p;
    }
    // One space ends the word and is part of it; a second one is text.
    if (p < fim && *p == ' ')
        ++p;
    const int parametro = limita(negativo ? -valor : valor, -2147483647, 2147483647);
    const Palavra lida = palavraRtf(std::string_view(nome, tamanho));

    descarregaBytes();
    // Handled before the skip counter, because the data must be jumped over even inside fallback
    // text. The length is cut to the bytes that remain.
    if (lida == P::Binario) {
        // Binary data: part of a picture, or skipped.
        const qint64 n = std::min<qint64>(std::max(parametro, 0), fim - p);
        if (estado().destino == Destino::Figura && figura_)
            figura_->dados.append(p, n);
        ignoravel_ = false;
        return p + n;
    }
    // A whole control word counts as one character of the fallback text.
    if (aPular_ > 0) {
        --aPular_;
        ignoravel_ = false;
        return p;
    }
    palavra(lida, parametro, temParametro);
    return p;
}

const char *Interpretador::textoCru(const char *p, const char *fim) {
    if (segundoByte() && static_cast<unsigned char>(*p) >= 0x40) {
        // The second byte of a two-byte character written as it is after an
        // escaped first one (\'83V).
        bytes_.append(*p);
        ignoravel_ = false;
        return p + 1;
    }
    descarregaBytes();
    ignoravel_ = false;
    const unsigned char c = static_cast<unsigned char>(*p);
    if (aPular_ == 0) {
        // Plain text and characters above 127 as one run ("Nódulo" is one
        // piece of text, not three) where a byte below 128 is always a
        // character of its own: in UTF-8 and in one-byte code pages.
        const char *q = p;
        bool alto = false;
        while (q < fim) {
            const auto b = static_cast<unsigned char>(*q);
            if (b >= 0x80)
                alto = true;
            else if (!TextoSimples.simples[b])
                break;
            ++q;
        }
        if (!alto && q > p) {
            emiteAscii(p, q);
            return q;
        }
        // In a multibyte code page a byte below 128 may be half of a character, so a mixed run
        // cannot be taken whole and falls through to the separate cases below.
        if (alto && (utf8_ || !codigoAtual().multibyte())) {
            emiteCru(p, q);
            return q;
        }
    }
    if (TextoSimples.simples[c]) {
        const char *q = p;
        while (q < fim && TextoSimples.simples[static_cast<unsigned char>(*q)])
            ++q;
        // With one character to skip, "?abc" loses the "?" and emits "abc". A run shorter than the
        // counter leaves the rest to be skipped later.
        if (aPular_ > 0) {
            const qint64 pulados = std::min<qint64>(aPular_, q - p);
            aPular_ -= int(pulados);
            p += pulados;
        }
        if (q > p)
            emiteAscii(p, q);
        return q;
    }
    if (c < 0x80)
        return p + 1; // control characters and NULs are junk
    const char *q = p;
    while (q < fim && static_cast<unsigned char>(*q) >= 0x80)
        ++q;
    if (aPular_ > 0) {
        // One character of the fallback text: a whole UTF-8 sequence, or one
        // byte of the code page.
        --aPular_;
        const char *depois = p + 1;
        if (utf8_ && c >= 0xC0)
            while (depois < q && (static_cast<unsigned char>(*depois) & 0xC0) == 0x80)
                ++depois;
        return depois;
    }
    emiteCru(p, q);
    return q;
}

// texto_ is a scratch buffer shared by the three emitting methods, and emiteTexto receives a view
// of it, so it must not be refilled during that call.
void Interpretador::emiteAscii(const char *p, const char *q) {
    texto_.resize(0);
    texto_.append(QLatin1StringView(p, q - p));
    emiteTexto(texto_);
}

void Interpretador::emiteCru(const char *p, const char *q) {
    texto_.resize(0);
    if (utf8_)
        texto_.append(QString::fromUtf8(p, q - p));
    else
        codigoAtual().decodifica(QByteArray::fromRawData(p, int(q - p)), texto_);
    emiteTexto(texto_);
}

// Two digits make one byte: "4D" gives 4 * 16 + 13 = 77. A lone digit waits in meioByte, so a pair
// may be split between calls; other characters, such as line breaks, are passed over.
const char *Interpretador::hexadecimalDaFigura(const char *p, const char *fim) {
    ignoravel_ = false;
    FiguraEmLeitura *figura = figura_ ? &*figura_ : nullptr;
    const char *q = p;
    while (q < fim && *q != '{' && *q != '}' && *q != '\\') {
        const int digito = hexa(*q);
        if (digito >= 0 && figura) {
            if (figura->meioByte < 0) {
                figura->meioByte = digito;
            } else {
                figura->dados.append(char(figura->meioByte * 16 + digito));
                figura->meioByte = -1;
            }
        }
        ++q;
    }
    return q;
}

// Uses the code page of the font being defined inside the font table, elsewhere that of the
// current font or the default one. A font without a page of its own falls back to the document's.
const CodigoDePagina &Interpretador::codigoAtual() {
    const Escopo &tabelas = escopo();
    int numero = 0;
    const int fonte = estado().destino == Destino::TabelaDeFontes ? fonteAtual_
                      : estado().car.fonte < 0                    ? tabelas.fontePadrao
                                                                  : estado().car.fonte;
    if (const auto achada = tabelas.fontes.constFind(fonte); achada != tabelas.fontes.constEnd())
        numero = achada->codigoDePagina;
    if (numero <= 0)
        numero = tabelas.codigoDePagina;
    if (numero != numeroDoCodigo_) {
        // Looked up (under the process-wide lock) when the page changes only.
        codigo_ = &codigoDePagina(numero);
        numeroDoCodigo_ = numero;
    }
    return *codigo_;
}

bool Interpretador::segundoByte() {
    return !bytes_.isEmpty() && codigoAtual().esperaSegundoByte(bytes_);
}

// Has to run before a change of font or group and before other text is emitted, or the waiting
// bytes would be decoded with the wrong page or land out of order.
void Interpretador::descarregaBytes() {
    if (bytes_.isEmpty())
        return;
    texto_.resize(0);
    codigoAtual().decodifica(bytes_, texto_);
    bytes_.resize(0);
    emiteTexto(texto_);
}

} // namespace Plataforma::Rtf
