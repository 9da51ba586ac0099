#pragma once

#include "Plataforma/Documento/CodigosDePagina.h"
#include "Plataforma/Documento/ConstrutorRtf.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Documento/PalavrasRtf.h"
#include "Plataforma/Documento/RtfTipos.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextCharFormat>

#include <optional>
#include <vector>

// Internal to the RTF reader: the interpreter of one reading. Its work is
// shared by three files: the lexical level (LeitorRtfLexico.cpp: bytes,
// control words, text runs), the destinations (LeitorRtfDestinos.cpp: groups,
// what each control word does where it stands, the font and colour tables,
// fields, pictures, header and footer) and the formatting words
// (LeitorRtfFormatos.cpp: character, paragraph and table row properties, and
// the Qt formats made of them).
namespace Plataforma::Rtf {

// Groups deeper than this are skipped whole: no real document comes near it,
// and the state stack stays small whatever the input.
constexpr int ProfundidadeMaxima = 500;
// Nested documents ({\rtf1 ...} inside the body) that get tables of their own.
constexpr int DocumentosAninhadosNoMaximo = 200;
constexpr int CelulasPorLinhaNoMaximo = 64;
// Distinct character formats kept for reuse; past it they are made again.
constexpr int FormatosGuardadosNoMaximo = 1024;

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

// The character formats made in one reading, by properties and the tables
// in force: the same properties give back the same format object.
struct ChaveDeFormato {
    PropsCaractere car;
    int escopo = 0;
    bool operator==(const ChaveDeFormato &) const = default;
};
inline size_t qHash(const ChaveDeFormato &c, size_t semente = 0) {
    return qHashMulti(semente, c.car.fonte, c.car.meiosPontos, c.car.cor, c.car.fundo, c.car.vinculo,
                      c.car.sublinhado, c.car.vertical, c.car.negrito, c.car.italico, c.car.tachado,
                      c.car.oculto, c.car.maiusculas, c.car.versaletes, c.escopo);
}
struct FormatosDeCaractere {
    QTextCharFormat formato;
    QTextCharFormat marca; // the paragraph mark's: links aside
    int numero = -1;       // of this reading, for what the builder keeps of it
};

inline int limita(qint64 valor, int minimo, int maximo) {
    return int(std::clamp<qint64>(valor, minimo, maximo));
}
inline int twips(int valor) {
    return std::clamp(valor, -31680, 31680);
}

inline int hexa(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = char(c | 0x20);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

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
    // Bytes of the file as text: below 128 only, or raw (UTF-8 or the code page).
    void emiteAscii(const char *p, const char *q);
    void emiteCru(const char *p, const char *q);
    void descarregaBytes();
    // True when the escaped bytes end with the first of a two-byte character.
    bool segundoByte();
    const CodigoDePagina &codigoAtual();

    ConstrutorRtf *construtor();
    const QTextCharFormat &formatoDeCaractere();
    FormatoDeParagrafo formatoDeParagrafo(const PropsParagrafo &par);
    // The current paragraph's format with the current character format as its mark.
    FormatoDeParagrafo paragrafoAtual() {
        FormatoDeParagrafo paragrafo = formatoDeParagrafo(estado().par);
        paragrafo.marca = formatoDeMarca();
        paragrafo.numeroDaMarca = numeroDoCache_;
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
    int numeroDoCodigo_ = -1;
    const CodigoDePagina *codigo_ = nullptr;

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
    bool controleDeViuvasNoDocumento_ = false; // \widowctrl

    PropsCaractere carDoCache_;
    int escopoDoCache_ = -1;
    int versaoDoCache_ = -1;
    int versaoDasTabelas_ = 0;
    QTextCharFormat formatoDoCache_;
    QTextCharFormat marcaDoCache_;
    int numeroDoCache_ = -1;
    int formatosNumerados_ = 0;
    // Every format made while the tables stay as they are. Qt's format
    // collection finds a format object it has seen by its shared data; a
    // format made afresh for every change of bold or colour has its every
    // property hashed and compared again at each insertion.
    QHash<ChaveDeFormato, FormatosDeCaractere> formatosFeitos_;
    int versaoDosFormatosFeitos_ = -1;
    PropsParagrafo parDoCache_;
    int versaoDoCacheDeParagrafo_ = -1;
    FormatoDeParagrafo formatoDeParagrafoDoCache_;

    QStringList avisos_;
};

} // namespace Plataforma::Rtf
