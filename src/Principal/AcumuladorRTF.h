#pragma once

#include <QString>

#include <array>
#include <functional>
#include <stdexcept>

// The process-wide report being built. The exam generators call these
// operations in a fixed order (prolog, title format, body format, body
// paragraphs through the slots, conclusion heading and conclusion through the
// slots, signature, hidden tags), writing their own sentences in between; the
// text adjustments (AjustesDoLaudo.h) and the hand-off then work on
// rtf_string. The text stays Unicode until the hand-off converts it
// (RtfEmSeteBits.h). Main thread only; one report at a time.
//
// Every report declares ANSI code page 1252 and language 1046; font 0 is the
// body and conclusion font (NomeDaFonte), font 1 the title font
// (NomeDaFonteTitulo); colour 1 is the title's, 2 the body's, 3 the
// conclusion heading's, and \cf0 ends a coloured run.

inline constexpr int Quantidade_de_Paragrafos_do_Laudo = 31;

// A slot index outside 0..30.
class ErroDeParagrafoDoLaudo : public std::out_of_range {
public:
    explicit ErroDeParagrafoDoLaudo(int indice);
};

// The 31 paragraph slots (indices 0 to 30). A generator appends each
// paragraph to the slot of its position in the exam's paragraph order
// (Ordem_do_Paragrafo); several paragraphs of one slot keep their order of
// arrival. Every index is checked before use.
class ParagrafosDoLaudo {
public:
    // Throws ErroDeParagrafoDoLaudo for an index outside 0..30.
    QString &operator[](int indice);
    const QString &operator[](int indice) const;
    void Limpa();
    // The slots 0, 1, ..., 30 joined with nothing between them.
    QString Juntos() const;

private:
    std::array<QString, Quantidade_de_Paragrafos_do_Laudo> paragrafos_;
};

// The RTF of the report being built: the prolog replaces it, everything
// else appends.
extern QString rtf_string;
extern ParagrafosDoLaudo array_rtf_string;
// The conclusion heading last built by Gera_Custom_Conclusao.
extern QString Conclusao_Customizada;
// The breast ultrasound report body kept for a combined mammography report
// (empty: none stored).
extern QString Laudo_US_Mamas_Armazenado;

// rtf_string := the prolog with the font and colour tables.
void Insere_Parametros_Iniciais_do_Texto();
// Appends the title paragraph format for TamanhoDaFonteTitulo ("9" to "14"
// or "16"; any other value appends nothing).
void Insere_Parametros_Iniciais_do_Texto_do_Titulo();
// Appends the body paragraph format for TamanhoDaFonte ("9" to "14"; any
// other value appends nothing) and EspacamentoEntreLinhas.
void Insere_Parametros_Iniciais_do_Texto_do_Laudo();
// Empties the 31 slots.
void Limpa_a_Array_RTF_String();
// Appends the slots in index order to rtf_string; the slots keep their text.
void Gera_RTF_String_a_partir_do_Array_RTF_STring();
// Builds the conclusion heading into Conclusao_Customizada and appends it.
void Gera_Custom_Conclusao();
// Appends the signature block when AssinaturaIncluir is "true". With nobody
// to sign, the block is left empty and the user is told (see
// Define_Aviso_de_Assinatura_sem_Medico); the report goes on.
void Gera_Assinatura();
// The signature block of the physician's line `medico` after the text
// `frase`: "\par\par\qr\par " + frase + "  \b " + medico + " \b0 \par\pard".
QString Bloco_da_Assinatura(const QString &frase, const QString &medico);
// The physician's own texts in the signature of the report being built
// (FraseAssinatura and the physician's line, as Gera_Assinatura appended
// them); both empty before it and once a new report starts. The text
// adjustments leave them as typed (AssinaturaResguardada, AjustesDoLaudo.h).
struct TextosDaAssinatura {
    QString frase;
    QString medico;
};
const TextosDaAssinatura &Textos_da_Assinatura_do_Laudo();
// Appends Tags as hidden text: "\v " + Tags + "\v0 ".
void Insere_Tags_no_Texto(const QString &Tags);

inline const QString Mensagem_Assinatura_sem_Medico =
    QStringLiteral("A opção \"Incluir Assinatura\" está ativada nas Configurações Gerais, mas nenhum médico "
                   "foi selecionado.");

// Who shows the signature notice (the desktop program installs its
// information dialog, Principal/ui/AvisosDoLaudo.h). Without one the notice
// goes to the log.
void Define_Aviso_de_Assinatura_sem_Medico(std::function<void(const QString &mensagem)> aviso);

// A colour setting split into the bytes of a Windows colour reference (red
// the low byte, then green, then blue; higher bits ignored). A text that is
// not a non-negative decimal integer counts as 0 (black).
struct CorRGB {
    int vermelho = 0, verde = 0, azul = 0;
    bool operator==(const CorRGB &) const = default;
};
CorRGB Cor_da_Configuracao(const QString &valor);
