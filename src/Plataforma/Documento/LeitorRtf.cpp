#include "Plataforma/Documento/LeitorRtf.h"

#include "Plataforma/Documento/CodigosDePagina.h"
#include "Plataforma/Documento/ConstrutorRtf.h"
#include "Plataforma/Documento/FormatosDeTabela.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"
#include "Plataforma/Documento/PalavrasRtf.h"
#include "Plataforma/Documento/RtfTipos.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QTextBlock>
#include <QTextTableCellFormat>
#include <QUrl>

#include <optional>

namespace Plataforma {

namespace {

using namespace Rtf;
using P = Palavra;

// Groups deeper than this are skipped whole: no real document comes near it,
// and the state stack stays small whatever the input.
constexpr int ProfundidadeMaxima = 500;
// Nested documents ({\rtf1 ...} inside the body) that get tables of their own.
constexpr int DocumentosAninhadosNoMaximo = 200;
constexpr int CelulasPorLinhaNoMaximo = 64;

enum class Destino : quint8 {
    Texto,
    Ignorar,
    TabelaDeFontes,
    TabelaDeCores,
    FolhaDeEstilos,
    Estilo,
    Figura,
    Instrucao
};
enum Alvo : quint8 { AlvoPrincipal = 0, AlvoCabecalho = 1, AlvoRodape = 2 };

struct Fonte {
    QString nome;
    int codigoDePagina = 0;
};

struct PalavraGravada {
    Palavra palavra;
    int parametro;
    bool temParametro;
};

struct Estilo {
    QList<PalavraGravada> palavras;
    int base = -1;
};

// The tables of one document; a nested {\rtf1 ...} starts from a copy of its
// parent's and its own tables apply inside it only.
struct Escopo {
    QHash<int, Fonte> fontes;
    QList<QColor> cores;        // index 0 = automatic
    QHash<int, Estilo> estilos; // character styles at 0x10000 + number
    int fontePadrao = 0;
    int codigoDePagina = 1252;
    bool aninhado = false;
};

struct EstadoDoGrupo {
    PropsCaractere car;
    PropsParagrafo par;
    Destino destino = Destino::Texto;
    Alvo alvo = AlvoPrincipal;
    quint8 salto = 1;                // \uc
    bool resultadoSuprimido = false; // in the result of a PAGE/NUMPAGES field
    int escopo = 0;
};

struct CampoEmLeitura {
    int profundidade = 0;
    QString instrucao;
    std::optional<TipoDeCampo> tipo;
    int vinculo = -1;
    bool analisado = false;
    bool objetoInserido = false;
};

enum class TipoDeFigura : quint8 { Nenhum, Png, Jpeg, Dib, Outro };

struct FiguraEmLeitura {
    int profundidade = 0;
    TipoDeFigura tipo = TipoDeFigura::Nenhum;
    QByteArray dados;
    int meioByte = -1;
    int larguraDesejada = 0, alturaDesejada = 0;
    int escalaX = 100, escalaY = 100;
};

enum class AlvoDeBorda : quint8 {
    Nenhum,
    ParagrafoTopo,
    ParagrafoBase,
    Celula0,
    Celula1,
    Celula2,
    Celula3,
    Linha0,
    Linha1,
    Linha2,
    Linha3,
    LinhaH,
    LinhaV,
};

int limita(qint64 valor, int minimo, int maximo) {
    return int(std::clamp<qint64>(valor, minimo, maximo));
}
int twips(int valor) {
    return std::clamp(valor, -31680, 31680);
}

int hexa(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = char(c | 0x20);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Plain text bytes: everything but the structure characters, line breaks,
// other controls and (handled apart) bytes above 127.
struct TabelaDeTexto {
    bool simples[256];
    constexpr TabelaDeTexto() : simples() {
        for (int c = 0; c < 256; ++c)
            simples[c] = (c >= 0x20 && c < 0x7F && c != '{' && c != '}' && c != '\\') || c == '\t';
    }
};
constexpr TabelaDeTexto TextoSimples;

class Interpretador {
public:
    Interpretador(Documento &documento, QTextCursor cursor, bool substituir, bool utf8)
        : documento_(documento), substituir_(substituir), utf8_(utf8) {
        alvoPrincipal_ = cursor.document() == documento.cabecalho() ? AlvoCabecalho
                         : cursor.document() == documento.rodape()  ? AlvoRodape
                                                                    : AlvoPrincipal;
        construtores_[AlvoPrincipal].emplace(cursor, [this] { return linhaResolvida(); });
        escopos_.push_back(Escopo{});
        escopos_[0].cores.append(QColor());
        pilha_.push_back(EstadoDoGrupo{});
        pilha_.reserve(64);
    }

    void executa(const char *inicio, const char *fim);
    ResultadoDaLeitura resultado() { return {true, {}, avisos_}; }
    int posicaoFinal() const { return construtores_[AlvoPrincipal]->posicao(); }

private:
    EstadoDoGrupo &estado() { return pilha_.back(); }
    Escopo &escopo() { return escopos_[estado().escopo]; }
    int profundidade() const { return int(pilha_.size()) - 1; }

    const char *pulaGrupo(const char *p, const char *fim);
    const char *controle(const char *p, const char *fim);
    const char *textoCru(const char *p, const char *fim);
    const char *hexadecimalDaFigura(const char *p, const char *fim);
    void abreGrupo();
    void fechaGrupo();
    void palavra(Palavra palavra, int parametro, bool temParametro);
    void palavraDeFormato(Palavra palavra, int parametro, bool temParametro);
    void palavraDeLinha(Palavra palavra, int parametro);
    void destino(Palavra palavra, int parametro);
    void aplicaEstilo(int chave, int nivel);
    void analisaInstrucao(CampoEmLeitura &campo);

    void emiteTexto(QStringView texto);
    void emiteCaractere(char16_t caractere) { emiteTexto(QStringView(&caractere, 1)); }
    void descarregaBytes();
    const CodigoDePagina &codigoAtual();

    ConstrutorRtf *construtor();
    const QTextCharFormat &formatoDeCaractere();
    FormatoDeParagrafo formatoDeParagrafo(const PropsParagrafo &par);
    // The current paragraph's format with the current character format as its mark.
    FormatoDeParagrafo paragrafoAtual() {
        FormatoDeParagrafo paragrafo = formatoDeParagrafo(estado().par);
        paragrafo.marca = formatoDeMarca();
        return paragrafo;
    }
    // The paragraph mark takes the character format, links aside.
    const QTextCharFormat &formatoDeMarca() {
        formatoDeCaractere();
        return marcaDoCache_;
    }
    QColor cor(int indice);
    LinhaDeTabela linhaResolvida();
    Borda *bordaAlvo();

    void terminaFonte();
    void terminaCor();
    void terminaCampo();
    void terminaFigura();
    void terminaAlvo(Alvo alvo, const PropsParagrafo &par);
    void aviso(const QString &texto) {
        if (!avisos_.contains(texto))
            avisos_.append(texto);
    }

    Documento &documento_;
    bool substituir_;
    bool utf8_;
    Alvo alvoPrincipal_;
    std::optional<ConstrutorRtf> construtores_[3];
    int prioridadeDoAlvo_[3] = {-1, -1, -1};

    std::vector<EstadoDoGrupo> pilha_;
    std::vector<Escopo> escopos_;
    bool ignoravel_ = false;
    int aPular_ = 0;
    QByteArray bytes_;
    QString texto_;

    // Font table, colour table and stylesheet being read.
    int fonteAtual_ = -1;
    QString nomeDaFonte_;
    bool fonteAberta_ = false;
    int vermelho_ = 0, verde_ = 0, azul_ = 0;
    bool corDefinida_ = false;
    Estilo estiloAtual_;
    int chaveDoEstilo_ = 0;
    int profundidadeDoEstilo_ = -1;

    std::vector<CampoEmLeitura> campos_;
    QList<QString> vinculos_;
    std::optional<FiguraEmLeitura> figura_;

    DefinicaoDeLinha linha_;
    DefinicaoDeCelula celula_;
    AlvoDeBorda alvoDaBorda_ = AlvoDeBorda::Nenhum;
    quint8 tipoDeTabulacao_ = 0;

    bool raizFechada_ = false;
    EstadoDoGrupo ultimoEstado_;
    int tabulacaoPadrao_ = 0;

    PropsCaractere carDoCache_;
    int escopoDoCache_ = -1;
    int versaoDoCache_ = -1;
    int versaoDasTabelas_ = 0;
    QTextCharFormat formatoDoCache_;
    QTextCharFormat marcaDoCache_;
    PropsParagrafo parDoCache_;
    int versaoDoCacheDeParagrafo_ = -1;
    FormatoDeParagrafo formatoDeParagrafoDoCache_;

    QStringList avisos_;
};

// ---------------------------------------------------------------------------
// Lexical level.

void Interpretador::executa(const char *p, const char *fim) {
    while (p < fim) {
        if (estado().destino == Destino::Ignorar) {
            p = pulaGrupo(p, fim);
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(*p);
        switch (c) {
        case '{':
            descarregaBytes();
            ignoravel_ = false;
            aPular_ = 0; // fallback text never runs past a group's edge
            ++p;
            if (profundidade() >= ProfundidadeMaxima) {
                aviso(QStringLiteral("Grupos aninhados em excesso foram omitidos."));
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
    while (profundidade() > 0)
        fechaGrupo();
    for (int alvo = 1; alvo < 3; ++alvo)
        terminaAlvo(Alvo(alvo), estado().par);
    if (raizFechada_)
        pilha_.push_back(ultimoEstado_); // the last paragraph's format is that of the document's group
    terminaAlvo(AlvoPrincipal, estado().par);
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
            if (p < fim && (*p | 0x20) == 'b' && fim - p > 3 && (p[1] | 0x20) == 'i' &&
                (p[2] | 0x20) == 'n' && (p[3] == '-' || (p[3] >= '0' && p[3] <= '9'))) {
                p += 3;
                qint64 n = 0;
                while (p < fim && *p >= '0' && *p <= '9') {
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
    return fim;
}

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
            bytes_.append(char(alto * 16 + baixo));
            return p;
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
        if (tamanho < 31)
            nome[tamanho++] = char(*p | 0x20); // control words are read in any letter case
        ++p;
    }
    bool negativo = false;
    bool temParametro = false;
    qint64 valor = 0;
    if (p < fim && *p == '-' && p + 1 < fim && p[1] >= '0' && p[1] <= '9') {
        negativo = true;
        ++p;
    }
    while (p < fim && *p >= '0' && *p <= '9') {
        temParametro = true;
        if (valor < 100'000'000'000LL)
            valor = valor * 10 + (*p - '0');
        ++p;
    }
    if (p < fim && *p == ' ')
        ++p;
    const int parametro = limita(negativo ? -valor : valor, -2147483647, 2147483647);
    const Palavra lida = palavraRtf(std::string_view(nome, tamanho));

    descarregaBytes();
    if (lida == P::Binario) {
        // Binary data: part of a picture, or skipped.
        const qint64 n = std::min<qint64>(std::max(parametro, 0), fim - p);
        if (estado().destino == Destino::Figura && figura_)
            figura_->dados.append(p, n);
        ignoravel_ = false;
        return p + n;
    }
    if (aPular_ > 0) {
        --aPular_;
        ignoravel_ = false;
        return p;
    }
    palavra(lida, parametro, temParametro);
    return p;
}

const char *Interpretador::textoCru(const char *p, const char *fim) {
    descarregaBytes();
    ignoravel_ = false;
    const unsigned char c = static_cast<unsigned char>(*p);
    if (TextoSimples.simples[c]) {
        const char *q = p;
        while (q < fim && TextoSimples.simples[static_cast<unsigned char>(*q)])
            ++q;
        if (aPular_ > 0) {
            const qint64 pulados = std::min<qint64>(aPular_, q - p);
            aPular_ -= int(pulados);
            p += pulados;
        }
        if (q > p) {
            texto_.resize(0);
            texto_.append(QLatin1StringView(p, q - p));
            emiteTexto(texto_);
        }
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
    texto_.resize(0);
    if (utf8_)
        texto_.append(QString::fromUtf8(p, q - p));
    else
        codigoAtual().decodifica(QByteArray::fromRawData(p, int(q - p)), texto_);
    emiteTexto(texto_);
    return q;
}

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

const CodigoDePagina &Interpretador::codigoAtual() {
    const Escopo &tabelas = escopo();
    int numero = 0;
    if (estado().destino == Destino::TabelaDeFontes) {
        numero = tabelas.fontes.value(fonteAtual_).codigoDePagina;
    } else {
        const int fonte = estado().car.fonte < 0 ? tabelas.fontePadrao : estado().car.fonte;
        numero = tabelas.fontes.value(fonte).codigoDePagina;
    }
    return codigoDePagina(numero > 0 ? numero : tabelas.codigoDePagina);
}

void Interpretador::descarregaBytes() {
    if (bytes_.isEmpty())
        return;
    texto_.resize(0);
    codigoAtual().decodifica(bytes_, texto_);
    bytes_.resize(0);
    emiteTexto(texto_);
}

// ---------------------------------------------------------------------------
// Groups.

void Interpretador::abreGrupo() {
    EstadoDoGrupo copia = pilha_.back();
    pilha_.push_back(std::move(copia));
    EstadoDoGrupo &novo = estado();
    if (novo.destino == Destino::FolhaDeEstilos) {
        novo.destino = Destino::Estilo;
        estiloAtual_ = Estilo{};
        chaveDoEstilo_ = 0;
        profundidadeDoEstilo_ = profundidade();
    }
}

void Interpretador::fechaGrupo() {
    if (profundidade() == 0)
        return; // an extra closing brace
    const EstadoDoGrupo saindo = estado();
    const int nivel = profundidade();
    if (saindo.destino == Destino::TabelaDeFontes)
        terminaFonte();
    if (saindo.destino == Destino::TabelaDeCores && corDefinida_)
        terminaCor();
    if (saindo.destino == Destino::Estilo && nivel == profundidadeDoEstilo_) {
        escopo().estilos.insert(chaveDoEstilo_, estiloAtual_);
        profundidadeDoEstilo_ = -1;
    }
    if (figura_ && nivel == figura_->profundidade)
        terminaFigura();
    if (nivel == 1) {
        raizFechada_ = true;
        ultimoEstado_ = saindo;
    }
    pilha_.pop_back();
    while (!campos_.empty() && campos_.back().profundidade >= nivel)
        terminaCampo();
    if (saindo.alvo != estado().alvo)
        terminaAlvo(saindo.alvo, saindo.par);
    if (saindo.escopo != estado().escopo || saindo.destino == Destino::TabelaDeFontes ||
        saindo.destino == Destino::TabelaDeCores)
        ++versaoDasTabelas_;
}

// ---------------------------------------------------------------------------
// Control words.

void Interpretador::palavra(Palavra palavra, int parametro, bool temParametro) {
    const bool ignoravel = ignoravel_;
    ignoravel_ = false;
    EstadoDoGrupo &e = estado();

    // An ignorable destination the reader does not know is skipped whole.
    if (ignoravel && profundidade() > 1) {
        const bool conhecida =
            palavra == P::InstrucaoDeCampo || palavra == P::FiguraDeForma || palavra == P::Figura ||
            palavra == P::Campo || palavra == P::ResultadoDeCampo ||
            (e.destino == Destino::Estilo && (palavra == P::EstiloDeCaractere ||
                                              palavra == P::EstiloDeSecao || palavra == P::EstiloDeTabela));
        if (!conhecida) {
            e.destino = Destino::Ignorar;
            return;
        }
    }
    if (palavra <= P::DestinoIgnorado && palavra != P::Desconhecida) {
        destino(palavra, parametro);
        return;
    }

    // Unicode characters count in every destination that holds text.
    if (palavra == P::Unicode) {
        emiteCaractere(char16_t(parametro & 0xFFFF));
        aPular_ = e.salto;
        return;
    }
    if (palavra == P::SaltoUnicode) {
        e.salto = quint8(std::clamp(parametro, 0, 16));
        return;
    }

    switch (e.destino) {
    case Destino::TabelaDeFontes:
        if (palavra == P::Fonte) {
            terminaFonte();
            fonteAtual_ = parametro;
            fonteAberta_ = true;
            escopo().fontes[fonteAtual_];
            ++versaoDasTabelas_;
        } else if (palavra == P::ConjuntoDeCaracteres && fonteAberta_) {
            const int numero = codigoDePaginaDoConjunto(parametro);
            if (numero > 0)
                escopo().fontes[fonteAtual_].codigoDePagina = numero;
        } else if (palavra == P::CodigoDePaginaDaFonte && fonteAberta_ && parametro > 0) {
            escopo().fontes[fonteAtual_].codigoDePagina = parametro;
        }
        return;
    case Destino::TabelaDeCores:
        if (palavra == P::Vermelho || palavra == P::Verde || palavra == P::Azul) {
            const int valor = std::clamp(parametro, 0, 255);
            (palavra == P::Vermelho ? vermelho_ : palavra == P::Verde ? verde_ : azul_) = valor;
            corDefinida_ = true;
        }
        return;
    case Destino::FolhaDeEstilos:
        return;
    case Destino::Estilo:
        if (palavra == P::Estilo)
            chaveDoEstilo_ = std::clamp(parametro, 0, 0xFFFF);
        else if (palavra == P::EstiloDeCaractere)
            chaveDoEstilo_ = 0x10000 + std::clamp(parametro, 0, 0xFFFF);
        else if (palavra == P::EstiloDeSecao || palavra == P::EstiloDeTabela)
            chaveDoEstilo_ = -1; // section and table styles are not used
        else if (palavra == P::EstiloBase)
            estiloAtual_.base = std::clamp(parametro, 0, 0xFFFF);
        else if (ehPalavraDeFormato(palavra) && estiloAtual_.palavras.size() < 200)
            estiloAtual_.palavras.append({palavra, parametro, temParametro});
        return;
    case Destino::Figura:
        if (!figura_)
            return;
        switch (palavra) {
        case P::Png:
            figura_->tipo = TipoDeFigura::Png;
            break;
        case P::Jpeg:
            figura_->tipo = TipoDeFigura::Jpeg;
            break;
        case P::Dib:
            figura_->tipo = TipoDeFigura::Dib;
            break;
        case P::BitmapDeDispositivo:
        case P::Emf:
        case P::Wmf:
        case P::PictMac:
        case P::MetafileOs2:
            figura_->tipo = TipoDeFigura::Outro;
            break;
        case P::LarguraDesejada:
            figura_->larguraDesejada = parametro;
            break;
        case P::AlturaDesejada:
            figura_->alturaDesejada = parametro;
            break;
        case P::EscalaHorizontal:
            figura_->escalaX = parametro;
            break;
        case P::EscalaVertical:
            figura_->escalaY = parametro;
            break;
        default:
            break;
        }
        return;
    case Destino::Instrucao:
        return;
    case Destino::Ignorar:
    case Destino::Texto:
        break;
    }

    // Document content.
    if (ehPalavraDeFormato(palavra)) {
        palavraDeFormato(palavra, parametro, temParametro);
        return;
    }
    if (palavra >= P::DefineLinha && palavra <= P::LinhaBordaVertical) {
        palavraDeLinha(palavra, parametro);
        return;
    }
    const bool raiz =
        substituir_ && !escopo().aninhado && e.alvo == AlvoPrincipal && alvoPrincipal_ == AlvoPrincipal;
    ConfiguracaoDePagina &pagina = documento_.pagina;
    const int medida = std::clamp(parametro, 0, 100000);
    switch (palavra) {
    case P::Simples: {
        e.car = PropsCaractere{};
        break;
    }
    case P::ParagrafoPadrao:
        e.par = PropsParagrafo{};
        tipoDeTabulacao_ = 0;
        if (alvoDaBorda_ == AlvoDeBorda::ParagrafoTopo || alvoDaBorda_ == AlvoDeBorda::ParagrafoBase)
            alvoDaBorda_ = AlvoDeBorda::Nenhum;
        break;
    case P::Estilo:
        aplicaEstilo(std::clamp(parametro, 0, 0xFFFF), 0);
        break;
    case P::EstiloDeCaractere:
        aplicaEstilo(0x10000 + std::clamp(parametro, 0, 0xFFFF), 0);
        break;
    case P::Ansi:
        escopo().codigoDePagina = 1252;
        break;
    case P::Mac:
        escopo().codigoDePagina = 10000;
        break;
    case P::Pc:
        escopo().codigoDePagina = 437;
        break;
    case P::Pca:
        escopo().codigoDePagina = 850;
        break;
    case P::CodigoDePaginaAnsi:
        if (parametro > 0 && parametro < 100000)
            escopo().codigoDePagina = parametro;
        break;
    case P::FontePadrao:
        escopo().fontePadrao = parametro;
        ++versaoDasTabelas_;
        break;
    case P::TabulacaoPadrao:
        if (raiz)
            tabulacaoPadrao_ = std::clamp(parametro, 0, 31680);
        break;
    case P::LarguraDoPapel:
    case P::LarguraDaSecao:
        if (raiz && medida >= 720)
            pagina.larguraDoPapel = medida;
        break;
    case P::AlturaDoPapel:
    case P::AlturaDaSecao:
        if (raiz && medida >= 720)
            pagina.alturaDoPapel = medida;
        break;
    case P::MargemEsquerda:
    case P::MargemEsquerdaDaSecao:
        if (raiz)
            pagina.margemEsquerda = medida;
        break;
    case P::MargemDireita:
    case P::MargemDireitaDaSecao:
        if (raiz)
            pagina.margemDireita = medida;
        break;
    case P::MargemSuperior:
    case P::MargemSuperiorDaSecao:
        if (raiz)
            pagina.margemSuperior = medida;
        break;
    case P::MargemInferior:
    case P::MargemInferiorDaSecao:
        if (raiz)
            pagina.margemInferior = medida;
        break;
    case P::DistanciaDoCabecalho:
        if (raiz)
            pagina.distanciaDoCabecalho = medida;
        break;
    case P::DistanciaDoRodape:
        if (raiz)
            pagina.distanciaDoRodape = medida;
        break;
    case P::Paragrafo:
    case P::Secao:
    case P::LinhaAninhada:
        if (ConstrutorRtf *c = construtor())
            c->fimDeParagrafo(paragrafoAtual());
        break;
    case P::QuebraDeLinha:
        emiteCaractere(QChar::LineSeparator);
        break;
    case P::Tab:
    case P::CelulaAninhada:
        emiteCaractere(u'\t');
        break;
    case P::Pagina:
        if (ConstrutorRtf *c = construtor())
            c->quebraDePagina(paragrafoAtual());
        break;
    case P::Celula:
        // A cell mark puts its paragraph in a table, \intbl or not.
        e.par.naTabela = true;
        if (ConstrutorRtf *c = construtor())
            c->fimDeCelula(paragrafoAtual());
        break;
    case P::Linha:
        if (ConstrutorRtf *c = construtor())
            c->fimDeLinha();
        break;
    case P::Travessao:
        emiteCaractere(0x2014);
        break;
    case P::MeiaRisca:
        emiteCaractere(0x2013);
        break;
    case P::EspacoEme:
        emiteCaractere(0x2003);
        break;
    case P::EspacoEne:
        emiteCaractere(0x2002);
        break;
    case P::EspacoQuarto:
        emiteCaractere(0x2005);
        break;
    case P::Marcador:
        emiteCaractere(0x2022);
        break;
    case P::AspaSimplesAbre:
        emiteCaractere(0x2018);
        break;
    case P::AspaSimplesFecha:
        emiteCaractere(0x2019);
        break;
    case P::AspasAbre:
        emiteCaractere(0x201C);
        break;
    case P::AspasFecha:
        emiteCaractere(0x201D);
        break;
    case P::Zwj:
        emiteCaractere(0x200D);
        break;
    case P::Zwnj:
        emiteCaractere(0x200C);
        break;
    case P::MarcaLtr:
        emiteCaractere(0x200E);
        break;
    case P::MarcaRtl:
        emiteCaractere(0x200F);
        break;
    case P::NumeroDaPagina:
        if (ConstrutorRtf *c = construtor())
            c->campo(TipoDeCampo::Pagina, formatoDeCaractere(), e.par.naTabela);
        break;
    default:
        break;
    }
}

void Interpretador::destino(Palavra palavra, int) {
    EstadoDoGrupo &e = estado();
    const bool grupo = profundidade() > 1;
    switch (palavra) {
    case P::Rtf:
        // A whole document inside this one (the combined report): its
        // content is read in place, with tables of its own.
        if (grupo && escopos_.size() < DocumentosAninhadosNoMaximo) {
            Escopo aninhado = escopos_[e.escopo];
            aninhado.aninhado = true;
            escopos_.push_back(std::move(aninhado));
            e.escopo = int(escopos_.size()) - 1;
            ++versaoDasTabelas_;
        }
        return;
    case P::TabelaDeFontes:
        if (grupo) {
            e.destino = Destino::TabelaDeFontes;
            fonteAtual_ = -1;
            fonteAberta_ = false;
            nomeDaFonte_.clear();
        }
        return;
    case P::TabelaDeCores:
        if (grupo) {
            e.destino = Destino::TabelaDeCores;
            escopo().cores.clear();
            vermelho_ = verde_ = azul_ = 0;
            corDefinida_ = false;
            ++versaoDasTabelas_;
        }
        return;
    case P::FolhaDeEstilos:
        if (grupo)
            e.destino = Destino::FolhaDeEstilos;
        return;
    case P::Cabecalho:
    case P::CabecalhoEsquerdo:
    case P::CabecalhoDireito:
    case P::CabecalhoPrimeira:
    case P::Rodape:
    case P::RodapeEsquerdo:
    case P::RodapeDireito:
    case P::RodapePrimeira: {
        if (!grupo)
            return;
        const bool cabecalho = palavra <= P::CabecalhoPrimeira;
        const Alvo alvo = cabecalho ? AlvoCabecalho : AlvoRodape;
        // One header and one footer: the one for all pages or for odd pages
        // is preferred to the even-page one; the first-page one is taken only
        // when there is no other.
        const int prioridade = (palavra == P::Cabecalho || palavra == P::CabecalhoDireito ||
                                palavra == P::Rodape || palavra == P::RodapeDireito)
                                   ? 2
                               : (palavra == P::CabecalhoEsquerdo || palavra == P::RodapeEsquerdo) ? 1
                                                                                                   : 0;
        if (alvoPrincipal_ != AlvoPrincipal || escopo().aninhado || e.alvo != AlvoPrincipal ||
            prioridade <= prioridadeDoAlvo_[alvo]) {
            e.destino = Destino::Ignorar;
            return;
        }
        prioridadeDoAlvo_[alvo] = prioridade;
        QTextDocument *documento = cabecalho ? documento_.cabecalho() : documento_.rodape();
        // Emptied through a cursor: the reading is one edit of the document.
        QTextCursor tudo(documento);
        tudo.select(QTextCursor::Document);
        tudo.removeSelectedText();
        tudo.setBlockFormat(QTextBlockFormat());
        tudo.setBlockCharFormat(QTextCharFormat());
        construtores_[alvo].emplace(QTextCursor(documento), [this] { return linhaResolvida(); });
        e.alvo = alvo;
        e.par = PropsParagrafo{};
        return;
    }
    case P::Figura:
        if (!grupo || figura_) {
            e.destino = Destino::Ignorar;
            return;
        }
        figura_.emplace();
        figura_->profundidade = profundidade();
        e.destino = Destino::Figura;
        return;
    case P::Campo:
        if (grupo && campos_.size() < 100)
            campos_.push_back(CampoEmLeitura{profundidade(), {}, {}, false});
        return;
    case P::InstrucaoDeCampo:
        if (campos_.empty() || !grupo) {
            e.destino = Destino::Ignorar;
            return;
        }
        e.destino = Destino::Instrucao;
        return;
    case P::ResultadoDeCampo: {
        if (campos_.empty() || !grupo)
            return;
        CampoEmLeitura &campo = campos_.back();
        analisaInstrucao(campo);
        if (campo.vinculo >= 0)
            e.car.vinculo = campo.vinculo;
        if (campo.tipo)
            e.resultadoSuprimido = true;
        return;
    }
    case P::FiguraDeForma:
        return;
    case P::FiguraAlternativa:
    case P::DestinoIgnorado:
        if (grupo)
            e.destino = Destino::Ignorar;
        return;
    default:
        return;
    }
}

// PAGE, NUMPAGES and HYPERLINK are kept; any other field is its result.
void Interpretador::analisaInstrucao(CampoEmLeitura &campo) {
    if (campo.analisado)
        return;
    campo.analisado = true;
    const QString instrucao = campo.instrucao.simplified();
    const QStringList partes = instrucao.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString tipo = partes.value(0).toUpper();
    if (tipo == QLatin1String("PAGE")) {
        campo.tipo = TipoDeCampo::Pagina;
    } else if (tipo == QLatin1String("NUMPAGES") || tipo == QLatin1String("SECTIONPAGES")) {
        campo.tipo = TipoDeCampo::TotalDePaginas;
    } else if (tipo == QLatin1String("HYPERLINK")) {
        const QString resto = instrucao.mid(instrucao.indexOf(u' ') + 1);
        const qsizetype aspa = resto.indexOf(u'"');
        QString alvo =
            aspa >= 0 ? resto.mid(aspa + 1, resto.indexOf(u'"', aspa + 1) - aspa - 1) : partes.value(1);
        if (resto.startsWith(QLatin1String("\\l")))
            alvo.prepend(u'#');
        alvo.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        if (!alvo.isEmpty() && vinculos_.size() < 10000) {
            vinculos_.append(alvo);
            campo.vinculo = int(vinculos_.size()) - 1;
        }
    }
}

void Interpretador::palavraDeFormato(Palavra palavra, int parametro, bool temParametro) {
    EstadoDoGrupo &e = estado();
    PropsCaractere &car = e.car;
    PropsParagrafo &par = e.par;
    const bool liga = !temParametro || parametro != 0;
    switch (palavra) {
    case P::Fonte:
        car.fonte = std::max(parametro, 0);
        break;
    case P::Negrito:
        car.negrito = liga;
        break;
    case P::Italico:
        car.italico = liga;
        break;
    case P::Sublinhado:
        car.sublinhado = liga ? QTextCharFormat::SingleUnderline : 0;
        break;
    case P::SemSublinhado:
        car.sublinhado = 0;
        break;
    case P::SublinhadoPontilhado:
        car.sublinhado = liga ? QTextCharFormat::DotLine : 0;
        break;
    case P::SublinhadoTracejado:
        car.sublinhado = liga ? QTextCharFormat::DashUnderline : 0;
        break;
    case P::SublinhadoOndulado:
        car.sublinhado = liga ? QTextCharFormat::WaveUnderline : 0;
        break;
    case P::SublinhadoOutro:
        car.sublinhado = liga ? QTextCharFormat::SingleUnderline : 0;
        break;
    case P::Tachado:
        car.tachado = liga;
        break;
    case P::Oculto:
        car.oculto = liga;
        break;
    case P::Maiusculas:
        car.maiusculas = liga;
        break;
    case P::Versaletes:
        car.versaletes = liga;
        break;
    case P::TamanhoDaFonte:
        car.meiosPontos = temParametro && parametro > 0 ? std::clamp(parametro, 2, 3276) : 24;
        break;
    case P::CorDoTexto:
        car.cor = std::clamp(parametro, 0, 0xFFFF);
        break;
    case P::CorDeFundo:
        car.fundo = std::clamp(parametro, 0, 0xFFFF);
        break;
    case P::Sobrescrito:
        car.vertical = 1;
        break;
    case P::Subscrito:
        car.vertical = 2;
        break;
    case P::SemSobrescrito:
        car.vertical = 0;
        break;
    case P::Acima:
        car.vertical = parametro > 0 ? 1 : 0;
        break;
    case P::Abaixo:
        car.vertical = parametro > 0 ? 2 : 0;
        break;
    case P::AlinhaEsquerda:
        par.alinhamento = 0;
        break;
    case P::AlinhaDireita:
        par.alinhamento = 1;
        break;
    case P::Centraliza:
        par.alinhamento = 2;
        break;
    case P::Justifica:
        par.alinhamento = 3;
        break;
    case P::RecuoEsquerdo:
        par.recuoEsquerdo = twips(parametro);
        break;
    case P::RecuoDireito:
        par.recuoDireito = twips(parametro);
        break;
    case P::RecuoDaPrimeiraLinha:
        par.recuoDaPrimeiraLinha = twips(parametro);
        break;
    case P::EspacoAntes:
        par.espacoAntes = std::clamp(parametro, 0, 31680);
        break;
    case P::EspacoDepois:
        par.espacoDepois = std::clamp(parametro, 0, 31680);
        break;
    case P::EspacoEntreLinhas:
        par.linha = twips(parametro);
        break;
    case P::MultiploDeLinha:
        par.multiplo = liga ? 1 : 0;
        break;
    case P::QuebraAntes:
        par.quebraAntes = liga;
        break;
    case P::NaTabela:
        par.naTabela = liga;
        break;
    case P::NivelDeTabela:
        par.naTabela = parametro > 0;
        break;
    case P::Tabulacao:
        if (par.tabulacoes.size() < 64)
            par.tabulacoes.append({std::clamp(parametro, 0, 31680), tipoDeTabulacao_});
        tipoDeTabulacao_ = 0;
        break;
    case P::TabulacaoDeBarra:
        tipoDeTabulacao_ = 0;
        break;
    case P::TabulacaoCentral:
        tipoDeTabulacao_ = 1;
        break;
    case P::TabulacaoDireita:
        tipoDeTabulacao_ = 2;
        break;
    case P::TabulacaoDecimal:
        tipoDeTabulacao_ = 3;
        break;
    case P::BordaSuperior:
        alvoDaBorda_ = AlvoDeBorda::ParagrafoTopo;
        break;
    case P::BordaInferior:
        alvoDaBorda_ = AlvoDeBorda::ParagrafoBase;
        break;
    case P::BordaEsquerda:
    case P::BordaDireita:
    case P::BordaCaixa:
        alvoDaBorda_ = AlvoDeBorda::Nenhum;
        break;
    case P::SemBorda:
        if (Borda *borda = bordaAlvo())
            borda->largura = 0;
        break;
    case P::EstiloDeBorda:
        if (Borda *borda = bordaAlvo(); borda && borda->largura == 0)
            borda->largura = 15;
        break;
    case P::LarguraDaBorda:
        if (Borda *borda = bordaAlvo())
            borda->largura = std::clamp(parametro, 1, 1000);
        break;
    case P::CorDaBorda:
        if (Borda *borda = bordaAlvo())
            borda->cor = std::clamp(parametro, 0, 0xFFFF);
        break;
    default:
        break;
    }
}

Borda *Interpretador::bordaAlvo() {
    switch (alvoDaBorda_) {
    case AlvoDeBorda::Nenhum:
        return nullptr;
    case AlvoDeBorda::ParagrafoTopo:
        return &estado().par.bordaSuperior;
    case AlvoDeBorda::ParagrafoBase:
        return &estado().par.bordaInferior;
    case AlvoDeBorda::Celula0:
    case AlvoDeBorda::Celula1:
    case AlvoDeBorda::Celula2:
    case AlvoDeBorda::Celula3:
        return &celula_.bordas[int(alvoDaBorda_) - int(AlvoDeBorda::Celula0)];
    case AlvoDeBorda::Linha0:
    case AlvoDeBorda::Linha1:
    case AlvoDeBorda::Linha2:
    case AlvoDeBorda::Linha3:
        return &linha_.bordasDaLinha[int(alvoDaBorda_) - int(AlvoDeBorda::Linha0)];
    case AlvoDeBorda::LinhaH:
        return &linha_.bordaHorizontalInterna;
    case AlvoDeBorda::LinhaV:
        return &linha_.bordaVerticalInterna;
    }
    return nullptr;
}

void Interpretador::palavraDeLinha(Palavra palavra, int parametro) {
    switch (palavra) {
    case P::DefineLinha:
        linha_ = DefinicaoDeLinha{};
        celula_ = DefinicaoDeCelula{};
        alvoDaBorda_ = AlvoDeBorda::Nenhum;
        break;
    case P::EspacoEntreCelulas:
        linha_.espacamento = std::clamp(parametro, 0, 3000);
        break;
    case P::RecuoDaLinha:
        linha_.recuo = twips(parametro);
        break;
    case P::LinhaEsquerda:
        linha_.alinhamento = 0;
        break;
    case P::LinhaDireita:
        linha_.alinhamento = 1;
        break;
    case P::LinhaCentralizada:
        linha_.alinhamento = 2;
        break;
    case P::LimiteDaCelula:
        if (linha_.celulas.size() < CelulasPorLinhaNoMaximo) {
            celula_.limite = std::clamp(parametro, -10'000'000, 10'000'000); // beyond any page: kept as given
            linha_.celulas.append(celula_);
        }
        celula_ = DefinicaoDeCelula{};
        alvoDaBorda_ = AlvoDeBorda::Nenhum;
        break;
    case P::MesclaVerticalInicio:
        celula_.mesclaVerticalInicio = true;
        break;
    case P::MesclaVertical:
        celula_.mesclaVertical = true;
        break;
    case P::MesclaHorizontalInicio:
        celula_.mesclaHorizontalInicio = true;
        break;
    case P::MesclaHorizontal:
        celula_.mesclaHorizontal = true;
        break;
    case P::CelulaBordaSuperior:
        alvoDaBorda_ = AlvoDeBorda::Celula0;
        break;
    case P::CelulaBordaEsquerda:
        alvoDaBorda_ = AlvoDeBorda::Celula1;
        break;
    case P::CelulaBordaInferior:
        alvoDaBorda_ = AlvoDeBorda::Celula2;
        break;
    case P::CelulaBordaDireita:
        alvoDaBorda_ = AlvoDeBorda::Celula3;
        break;
    case P::CelulaFundo:
        celula_.fundo = std::clamp(parametro, 0, 0xFFFF);
        break;
    case P::CelulaAlinhaTopo:
        celula_.alinhamentoVertical = 0;
        break;
    case P::CelulaAlinhaCentro:
        celula_.alinhamentoVertical = 1;
        break;
    case P::CelulaAlinhaBase:
        celula_.alinhamentoVertical = 2;
        break;
    case P::LinhaBordaSuperior:
        alvoDaBorda_ = AlvoDeBorda::Linha0;
        break;
    case P::LinhaBordaEsquerda:
        alvoDaBorda_ = AlvoDeBorda::Linha1;
        break;
    case P::LinhaBordaInferior:
        alvoDaBorda_ = AlvoDeBorda::Linha2;
        break;
    case P::LinhaBordaDireita:
        alvoDaBorda_ = AlvoDeBorda::Linha3;
        break;
    case P::LinhaBordaHorizontal:
        alvoDaBorda_ = AlvoDeBorda::LinhaH;
        break;
    case P::LinhaBordaVertical:
        alvoDaBorda_ = AlvoDeBorda::LinhaV;
        break;
    default:
        break;
    }
}

void Interpretador::aplicaEstilo(int chave, int nivel) {
    if (nivel > 8)
        return;
    const auto achado = escopo().estilos.constFind(chave);
    if (achado == escopo().estilos.constEnd())
        return;
    const Estilo estilo = *achado;
    if (estilo.base >= 0)
        aplicaEstilo((chave & 0x10000) | estilo.base, nivel + 1);
    for (const PalavraGravada &gravada : estilo.palavras)
        palavraDeFormato(gravada.palavra, gravada.parametro, gravada.temParametro);
}

// ---------------------------------------------------------------------------
// Text of each destination.

void Interpretador::emiteTexto(QStringView texto) {
    EstadoDoGrupo &e = estado();
    switch (e.destino) {
    case Destino::Texto: {
        if (e.resultadoSuprimido) {
            // The field's current result is replaced by the live field, in
            // the format of that result.
            if (!campos_.empty() && !campos_.back().objetoInserido && campos_.back().tipo) {
                if (ConstrutorRtf *c = construtor())
                    c->campo(*campos_.back().tipo, formatoDeCaractere(), e.par.naTabela);
                campos_.back().objetoInserido = true;
            }
            return;
        }
        if (ConstrutorRtf *c = construtor())
            c->texto(texto, formatoDeCaractere(), e.car.oculto, e.par.naTabela);
        return;
    }
    case Destino::TabelaDeFontes: {
        if (!fonteAberta_)
            return;
        const qsizetype fimDoNome = texto.indexOf(u';');
        nomeDaFonte_.append(fimDoNome < 0 ? texto : texto.left(fimDoNome));
        if (fimDoNome >= 0)
            terminaFonte();
        return;
    }
    case Destino::TabelaDeCores:
        for (const QChar c : texto)
            if (c == u';')
                terminaCor();
        return;
    case Destino::Instrucao:
        if (!campos_.empty() && campos_.back().instrucao.size() < 4096)
            campos_.back().instrucao.append(texto);
        return;
    default:
        return;
    }
}

void Interpretador::terminaFonte() {
    if (!fonteAberta_)
        return;
    const QString nome = textoLimpo(nomeDaFonte_).trimmed();
    if (!nome.isEmpty())
        escopo().fontes[fonteAtual_].nome = nome;
    nomeDaFonte_.clear();
    fonteAberta_ = false;
    ++versaoDasTabelas_;
}

void Interpretador::terminaCor() {
    QList<QColor> &cores = escopo().cores;
    if (cores.size() < 0x10000)
        cores.append(corDefinida_ ? QColor(vermelho_, verde_, azul_) : QColor());
    vermelho_ = verde_ = azul_ = 0;
    corDefinida_ = false;
    ++versaoDasTabelas_;
}

void Interpretador::terminaCampo() {
    CampoEmLeitura campo = std::move(campos_.back());
    campos_.pop_back();
    analisaInstrucao(campo);
    if (campo.tipo && !campo.objetoInserido && estado().destino == Destino::Texto) {
        if (ConstrutorRtf *c = construtor())
            c->campo(*campo.tipo, formatoDeCaractere(), estado().par.naTabela);
    }
}

void Interpretador::terminaFigura() {
    FiguraEmLeitura figura = std::move(*figura_);
    figura_.reset();
    if (figura.tipo == TipoDeFigura::Outro) {
        aviso(QStringLiteral("Figura em formato não suportado foi omitida."));
        return;
    }
    QByteArray arquivo = std::move(figura.dados);
    if (figura.tipo == TipoDeFigura::Dib && arquivo.size() >= 40) {
        // A DIB lacks the file header that BMP readers expect.
        const auto le = [&](int posicao, int bytes) {
            quint32 valor = 0;
            for (int i = bytes - 1; i >= 0; --i)
                valor = (valor << 8) | static_cast<unsigned char>(arquivo[posicao + i]);
            return valor;
        };
        const quint32 tamanhoDoCabecalho = le(0, 4);
        const quint32 bits = le(14, 2);
        const quint32 compressao = le(16, 4);
        const quint32 coresUsadas = le(32, 4);
        quint64 paleta =
            bits <= 8 ? quint64(coresUsadas ? coresUsadas : (1u << bits)) * 4 : quint64(coresUsadas) * 4;
        if (compressao == 3 && tamanhoDoCabecalho == 40)
            paleta += 12;
        const quint64 deslocamento = std::min<quint64>(14 + tamanhoDoCabecalho + paleta, 14 + arquivo.size());
        QByteArray cabecalho("BM");
        const auto escreve = [&](quint32 valor) {
            for (int i = 0; i < 4; ++i)
                cabecalho.append(char((valor >> (8 * i)) & 0xFF));
        };
        escreve(quint32(14 + arquivo.size()));
        escreve(0);
        escreve(quint32(deslocamento));
        arquivo.prepend(cabecalho);
    }
    QSizeF tamanho;
    if (figura.larguraDesejada > 0 && figura.alturaDesejada > 0) {
        const double escalaX = std::clamp(figura.escalaX, 1, 1000) / 100.0;
        const double escalaY = std::clamp(figura.escalaY, 1, 1000) / 100.0;
        tamanho = QSizeF(std::clamp(twipsParaPixels(figura.larguraDesejada * escalaX), 1.0, 20000.0),
                         std::clamp(twipsParaPixels(figura.alturaDesejada * escalaY), 1.0, 20000.0));
    }
    ConstrutorRtf *c = construtor();
    if (c && !c->figura(arquivo, tamanho, formatoDeCaractere(), estado().par.naTabela))
        aviso(QStringLiteral("Figura ilegível foi omitida."));
}

void Interpretador::terminaAlvo(Alvo alvo, const PropsParagrafo &par) {
    if (!construtores_[alvo])
        return;
    FormatoDeParagrafo ultimo = formatoDeParagrafo(par);
    ultimo.marca = formatoDeMarca();
    construtores_[alvo]->termina(ultimo, alvo != AlvoPrincipal || substituir_, alvo != AlvoPrincipal);
    if (alvo != AlvoPrincipal)
        construtores_[alvo].reset();
}

// ---------------------------------------------------------------------------
// Formats.

ConstrutorRtf *Interpretador::construtor() {
    auto &construtor = construtores_[estado().alvo];
    return construtor ? &*construtor : nullptr;
}

QColor Interpretador::cor(int indice) {
    const QList<QColor> &cores = escopo().cores;
    return indice > 0 && indice < cores.size() ? cores.at(indice) : QColor();
}

const QTextCharFormat &Interpretador::formatoDeCaractere() {
    const EstadoDoGrupo &e = estado();
    if (e.car == carDoCache_ && e.escopo == escopoDoCache_ && versaoDasTabelas_ == versaoDoCache_)
        return formatoDoCache_;
    const PropsCaractere &car = e.car;
    QTextCharFormat formato;
    const Escopo &tabelas = escopo();
    const int fonte = car.fonte >= 0 && tabelas.fontes.contains(car.fonte) ? car.fonte : tabelas.fontePadrao;
    const QString nome = tabelas.fontes.value(fonte).nome;
    if (!nome.isEmpty())
        formato.setFontFamilies({nome});
    formato.setFontPointSize(car.meiosPontos / 2.0);
    if (car.negrito)
        formato.setFontWeight(QFont::Bold);
    if (car.italico)
        formato.setFontItalic(true);
    if (car.sublinhado)
        formato.setUnderlineStyle(QTextCharFormat::UnderlineStyle(car.sublinhado));
    if (car.tachado)
        formato.setFontStrikeOut(true);
    if (car.maiusculas)
        formato.setFontCapitalization(QFont::AllUppercase);
    else if (car.versaletes)
        formato.setFontCapitalization(QFont::SmallCaps);
    if (const QColor texto = cor(car.cor); texto.isValid())
        formato.setForeground(texto);
    if (const QColor fundo = cor(car.fundo); fundo.isValid())
        formato.setBackground(fundo);
    if (car.vertical == 1)
        formato.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (car.vertical == 2)
        formato.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (car.vinculo >= 0 && car.vinculo < vinculos_.size()) {
        formato.setAnchor(true);
        formato.setAnchorHref(vinculos_.at(car.vinculo));
    }
    carDoCache_ = car;
    escopoDoCache_ = e.escopo;
    versaoDoCache_ = versaoDasTabelas_;
    formatoDoCache_ = formato;
    if (formato.isAnchor()) {
        formato.setAnchor(false);
        formato.clearProperty(QTextFormat::AnchorHref);
    }
    marcaDoCache_ = formato;
    return formatoDoCache_;
}

FormatoDeParagrafo Interpretador::formatoDeParagrafo(const PropsParagrafo &par) {
    if (par == parDoCache_ && versaoDoCacheDeParagrafo_ == versaoDasTabelas_)
        return formatoDeParagrafoDoCache_;
    FormatoDeParagrafo resultado;
    QTextBlockFormat &formato = resultado.formato;
    static constexpr Qt::Alignment alinhamentos[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                                     Qt::AlignJustify};
    formato.setAlignment(alinhamentos[par.alinhamento & 3]);
    if (par.recuoEsquerdo)
        formato.setLeftMargin(twipsParaPixels(par.recuoEsquerdo));
    if (par.recuoDireito)
        formato.setRightMargin(twipsParaPixels(par.recuoDireito));
    if (par.recuoDaPrimeiraLinha)
        formato.setTextIndent(twipsParaPixels(par.recuoDaPrimeiraLinha));
    if (par.espacoAntes)
        formato.setTopMargin(twipsParaPixels(par.espacoAntes));
    if (par.espacoDepois)
        formato.setBottomMargin(twipsParaPixels(par.espacoDepois));
    if (par.linha != 0) {
        // \sl without \slmult (the report generators' way) is a multiple of
        // single spacing, as the settings that produce it present it.
        if (par.multiplo == 1 || (par.multiplo < 0 && par.linha > 0))
            formato.setLineHeight(std::abs(par.linha) * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (par.linha > 0)
            formato.setLineHeight(twipsParaPixels(par.linha), QTextBlockFormat::MinimumHeight);
        else
            formato.setLineHeight(twipsParaPixels(-par.linha), QTextBlockFormat::FixedHeight);
    }
    if (!par.tabulacoes.isEmpty()) {
        QList<QTextOption::Tab> tabulacoes;
        for (const Tabulacao &t : par.tabulacoes)
            tabulacoes.append(tabulacaoDoQt(t.posicao, t.tipo));
        formato.setTabPositions(tabulacoes);
    }
    if (par.quebraAntes)
        formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    resultado.naTabela = par.naTabela;
    const Borda &borda = par.bordaInferior.largura > 0 ? par.bordaInferior : par.bordaSuperior;
    resultado.comBorda = borda.largura > 0;
    resultado.corDaBorda = cor(borda.cor);
    parDoCache_ = par;
    versaoDoCacheDeParagrafo_ = versaoDasTabelas_;
    formatoDeParagrafoDoCache_ = resultado;
    return resultado;
}

LinhaDeTabela Interpretador::linhaResolvida() {
    LinhaDeTabela linha;
    QTextTableFormat &tabela = linha.formatoDaTabela;
    tabela.setBorder(0);
    tabela.setCellSpacing(0);
    tabela.setBorderCollapse(true);
    tabela.setCellPadding(twipsParaPixels(linha_.espacamento));
    tabela.setProperty(PropriedadeRecuoDaLinha, linha_.recuo);
    if (linha_.recuo + linha_.espacamento > 0)
        tabela.setLeftMargin(twipsParaPixels(linha_.recuo + linha_.espacamento));
    tabela.setAlignment(linha_.alinhamento == 1   ? Qt::AlignRight
                        : linha_.alinhamento == 2 ? Qt::AlignHCenter
                                                  : Qt::AlignLeft);
    QList<QTextLength> larguras;
    int esquerda = linha_.recuo;
    const int total = int(linha_.celulas.size());
    for (int i = 0; i < total; ++i) {
        const DefinicaoDeCelula &celula = linha_.celulas.at(i);
        larguras.append(
            QTextLength(QTextLength::FixedLength, twipsParaPixels(std::max(celula.limite - esquerda, 0))));
        esquerda = std::max(esquerda, celula.limite);

        QTextTableCellFormat formato;
        // Sides: the cell's own border, else the row's outer or inner one.
        const std::array<Borda, 4> daLinha = {
            linha_.bordasDaLinha[0],
            i == 0 ? linha_.bordasDaLinha[1] : linha_.bordaVerticalInterna,
            linha_.bordasDaLinha[2],
            i == total - 1 ? linha_.bordasDaLinha[3] : linha_.bordaVerticalInterna,
        };
        for (int lado = 0; lado < 4; ++lado) {
            const Borda &borda = celula.bordas[lado].largura > 0 ? celula.bordas[lado] : daLinha[lado];
            if (borda.largura <= 0)
                continue;
            const double largura = twipsParaPixels(borda.largura);
            const QColor corDaBorda = cor(borda.cor).isValid() ? cor(borda.cor) : QColor(Qt::black);
            defineBordaDaCelula(formato, LadoDaCelula(lado), largura, corDaBorda);
        }
        if (const QColor fundo = cor(celula.fundo); fundo.isValid())
            formato.setBackground(fundo);
        if (celula.alinhamentoVertical == 1)
            formato.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        else if (celula.alinhamentoVertical == 2)
            formato.setVerticalAlignment(QTextCharFormat::AlignBottom);
        linha.celulas.append(formato);
        linha.mesclas.append(quint8((celula.mesclaVerticalInicio ? 1 : 0) | (celula.mesclaVertical ? 2 : 0) |
                                    (celula.mesclaHorizontalInicio ? 4 : 0) |
                                    (celula.mesclaHorizontal ? 8 : 0)));
    }
    tabela.setColumnWidthConstraints(larguras);
    return linha;
}

ResultadoDaLeitura erro(const QString &mensagem) {
    return {false, mensagem, {}};
}

// Leading blanks and a UTF-8 BOM are allowed before "{\rtf".
qsizetype inicioDoRtf(QByteArrayView conteudo) {
    qsizetype i = 0;
    if (conteudo.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < conteudo.size() && (conteudo[i] == ' ' || conteudo[i] == '\t' || conteudo[i] == '\r' ||
                                   conteudo[i] == '\n' || conteudo[i] == '\0'))
        ++i;
    const QByteArrayView resto = conteudo.sliced(i);
    if (resto.size() >= 5 && resto[0] == '{' && resto[1] == '\\' && (resto[2] | 0x20) == 'r' &&
        (resto[3] | 0x20) == 't' && (resto[4] | 0x20) == 'f')
        return i;
    return -1;
}

bool temBytesAltos(QByteArrayView conteudo) {
    for (const char c : conteudo)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

ResultadoDaLeitura le(Documento &documento, QTextCursor &cursor, const QByteArray &rtf, bool substituir,
                      bool utf8) {
    const qsizetype inicio = inicioDoRtf(rtf);
    if (inicio < 0)
        return erro(QStringLiteral("O conteúdo não é um documento RTF."));
    if (!utf8)
        utf8 = temBytesAltos(rtf) && QUtf8StringView(rtf).isValidUtf8();

    if (substituir) {
        documento.limpa();
        documento.pagina = ConfiguracaoDePagina{};
        for (QTextDocument *parte : {documento.corpo(), documento.cabecalho(), documento.rodape()})
            parte->setUndoRedoEnabled(false);
    }
    // One edit block per part: one undo step. A null page size keeps Qt from
    // laying the text out while it is read; the size given back afterwards
    // lays it out once, when it is needed.
    std::vector<QTextCursor> edicoes;
    std::vector<QSizeF> paginas;
    for (QTextDocument *parte : {documento.corpo(), documento.cabecalho(), documento.rodape()}) {
        paginas.push_back(parte->pageSize());
        parte->setPageSize(QSizeF(0, 0));
        edicoes.emplace_back(parte);
        edicoes.back().beginEditBlock();
    }
    if (!substituir)
        cursor.removeSelectedText(); // part of the same undo step
    ResultadoDaLeitura resultado;
    int posicaoFinal = 0;
    {
        Interpretador interpretador(documento, cursor, substituir, utf8);
        interpretador.executa(rtf.constData() + inicio, rtf.constData() + rtf.size());
        resultado = interpretador.resultado();
        posicaoFinal = interpretador.posicaoFinal();
    }
    for (QTextCursor &edicao : edicoes)
        edicao.endEditBlock();
    for (std::size_t i = 0; i < edicoes.size(); ++i)
        edicoes[i].document()->setPageSize(paginas[i]);
    if (substituir) {
        for (QTextDocument *parte : {documento.corpo(), documento.cabecalho(), documento.rodape()}) {
            parte->setUndoRedoEnabled(true);
            parte->setModified(false);
        }
    } else {
        cursor.setPosition(posicaoFinal);
    }
    return resultado;
}

} // namespace

bool pareceRtf(const QByteArray &conteudo) {
    return inicioDoRtf(conteudo) >= 0;
}

ResultadoDaLeitura leRtf(Documento &documento, const QByteArray &rtf) {
    QTextCursor cursor(documento.corpo());
    return le(documento, cursor, rtf, true, false);
}

ResultadoDaLeitura leRtf(Documento &documento, const QString &rtf) {
    QTextCursor cursor(documento.corpo());
    return le(documento, cursor, rtf.toUtf8(), true, true);
}

ResultadoDaLeitura insereRtf(Documento &documento, QTextCursor &cursor, const QByteArray &rtf) {
    return le(documento, cursor, rtf, false, false);
}

ResultadoDaLeitura insereRtf(Documento &documento, QTextCursor &cursor, const QString &rtf) {
    return le(documento, cursor, rtf.toUtf8(), false, true);
}

// Through the safe file layer: a regular file of bounded size, never
// through a link (headers and footers live in the shared folder). No report,
// header or footer comes near this size, pictures included.
static constexpr qint64 TamanhoMaximoDoArquivoRtf = qint64(64) << 20;

static ResultadoDaLeitura leArquivo(const QString &caminho, QByteArray &conteudo) {
    LeituraDeArquivo leitura = leSemSeguirLigacoes(caminho, TamanhoMaximoDoArquivoRtf);
    if (leitura.estado == LeituraDeArquivo::Estado::Ausente)
        return erro(QStringLiteral("Não foi possível abrir o arquivo %1: o arquivo não existe").arg(caminho));
    if (!leitura.lido())
        return erro(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, leitura.erro));
    conteudo = std::move(leitura.bytes);
    return {true, {}, {}};
}

ResultadoDaLeitura leArquivoRtf(Documento &documento, const QString &caminho) {
    QByteArray conteudo;
    ResultadoDaLeitura lido = leArquivo(caminho, conteudo);
    return lido ? leRtf(documento, conteudo) : lido;
}

ResultadoDaLeitura insereArquivoRtf(Documento &documento, QTextCursor &cursor, const QString &caminho) {
    QByteArray conteudo;
    ResultadoDaLeitura lido = leArquivo(caminho, conteudo);
    return lido ? insereRtf(documento, cursor, conteudo) : lido;
}

} // namespace Plataforma
