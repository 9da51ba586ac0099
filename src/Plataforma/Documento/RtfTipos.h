#pragma once

#include "Plataforma/Documento/PropriedadesDeFormato.h"

#include <QList>
#include <QString>
#include <QTextFormat>

#include <array>

// Internal to the RTF reader and writer: the character, paragraph and table
// row properties as RTF states them (twips, half-points, table indices).
namespace Plataforma::Rtf {

// The widest a table row may be, in twips: cell edges (\cellx) beyond it
// are read and written at it.
inline constexpr int LimiteDasCelulas = 31680 * 4;

// A font's name as the font table holds it: ";" would end it, a control
// character (a tab, a line break) is a blank, blanks at either end are
// dropped. The reader and the writer agree on every name this way.
inline QString nomeDeFonte(QStringView nome) {
    QString limpo;
    limpo.reserve(nome.size());
    for (const QChar c : nome) {
        if (c == u';')
            continue;
        const char16_t u = c.unicode();
        limpo += u < 0x20 || u == 0x7F || u == 0x2028 || u == 0x2029 ? QChar(u' ') : c;
    }
    return limpo.trimmed();
}

// Properties of tables that Qt has no place for.
using Plataforma::PropriedadeForaDaLinha;
using Plataforma::PropriedadeRecuoDaLinha;

struct PropsCaractere {
    int fonte = -1;        // font number (\f), -1 none
    int meiosPontos = 24;  // \fs
    int cor = 0;           // colour table index, 0 = automatic
    int fundo = 0;         // colour table index, 0 = none
    int vinculo = -1;      // index of the hyperlink target, -1 none
    quint8 sublinhado = 0; // QTextCharFormat::UnderlineStyle, 0 none
    qint8 vertical = 0;    // 0 normal, 1 superscript, 2 subscript
    bool negrito = false;
    bool italico = false;
    bool tachado = false;
    bool oculto = false;
    bool maiusculas = false;
    bool versaletes = false;
    bool operator==(const PropsCaractere &) const = default;
};

struct Tabulacao {
    int posicao = 0; // twips
    quint8 tipo = 0; // 0 left, 1 centre, 2 right, 3 decimal
    bool operator==(const Tabulacao &) const = default;
};

struct Borda {
    int largura = 0; // twips; 0 = no border
    int cor = 0;     // colour table index
    bool operator==(const Borda &) const = default;
};

struct PropsParagrafo {
    quint8 alinhamento = 0; // 0 left, 1 right, 2 centre, 3 justified
    int recuoEsquerdo = 0;
    int recuoDireito = 0;
    int recuoDaPrimeiraLinha = 0;
    int espacoAntes = 0;
    int espacoDepois = 0;
    int linha = 0;                  // \sl, 0 = single
    int multiplo = -1;              // \slmult, -1 when not given
    bool quebraAntes = false;       // \pagebb
    bool mantemComOProximo = false; // \keepn
    bool controleDeViuvas = false;  // \widctlpar (or \widowctrl for the document)
    bool naTabela = false;          // \intbl or \itapN with N > 0
    Borda bordaSuperior;
    Borda bordaInferior;
    QList<Tabulacao> tabulacoes;
    bool operator==(const PropsParagrafo &) const = default;
};

// One cell of a row definition (\cellx and the \cl words before it).
struct DefinicaoDeCelula {
    int limite = 0; // right edge, twips from the left margin
    bool mesclaVerticalInicio = false;
    bool mesclaVertical = false;
    bool mesclaHorizontalInicio = false;
    bool mesclaHorizontal = false;
    std::array<Borda, 4> bordas{};  // top, left, bottom, right
    int fundo = 0;                  // colour table index
    quint8 alinhamentoVertical = 0; // 0 top, 1 centre, 2 bottom
};

// The row being defined (\trowd ... \cellx).
struct DefinicaoDeLinha {
    int espacamento = 0;                  // \trgaph
    int recuo = 0;                        // \trleft
    quint8 alinhamento = 0;               // 0 left, 1 right, 2 centre
    std::array<Borda, 4> bordasDaLinha{}; // top, left, bottom, right (\trbrdr)
    Borda bordaHorizontalInterna;
    Borda bordaVerticalInterna;
    QList<DefinicaoDeCelula> celulas;
};

} // namespace Plataforma::Rtf
