#pragma once

#include "Banco_de_Frases/FrasesPadrao.h"

#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <stdexcept>

// The phrase bank: the sentences the report generators read from
// frases_ZA.FRS in the configuration folder, plus the user's 50 shortcuts.
// The bank is kept in memory for the whole process (main thread only); the
// generators do not use that copy, they read the file through TXMLConfig.

// The text a phrase reads as when the file does not have it; a phrase stored
// with exactly this text gets its built-in default at the next rewrite (the
// phrase editor stores it to ask for that reset).
inline const QString Frase_Nao_Definida = QStringLiteral("**NAO_DEFINIDA**");

inline constexpr int Quantidade_de_Frases_do_Usuario = 50;

// The four sections of the file, in the order it is written.
inline constexpr std::array<QStringView, 4> Secoes_do_Banco_de_Frases = {
    Secao_Frases_Gerais, Secao_Frases_Mamas, Secao_Frases_Mamografia, Secao_Frases_do_Usuario};

// A user shortcut, stored as name + "#" + text; an unused slot is "#".
struct FraseDoUsuario {
    QString valor; // as stored
    QString nome;  // what stands before the first "#"
    QString texto; // what follows it (may hold "#" itself)
};

// Splits a stored value at its first "#"; a value without "#" is all text.
FraseDoUsuario Separa_Frase_do_Usuario(const QString &valor);
// "Frase_do_Usuario_" followed by the slot index (0 to 49).
QString Chave_da_Frase_do_Usuario(int indice);

// The phrase bank file could not be brought up to date; the file that was
// there is left as it was.
class ErroDoBancoDeFrases : public std::runtime_error {
public:
    explicit ErroDoBancoDeFrases(const QString &mensagem) : std::runtime_error(mensagem.toStdString()) {}
};

// The phrase bank file: the configuration folder's file of that name found
// without regard to letter case, else the canonical name. Throws
// ErroDoBancoDeFrases when the configuration folder is not available.
QString Caminho_do_Banco_de_Frases();

// Brings whatever file is there to the current key set and rewrites it
// whole: an old "frases.FRS" is taken over, an old INI file is converted,
// obsolete keys move to their current names, missing or undefined phrases get
// their defaults, the shortcuts are written back. Emptied phrases stay empty.
// A damaged file, or an old one that cannot be converted, is kept beside it
// as a dated copy (logged) before the defaults replace it. The new file
// replaces the old one in one step, so a failure leaves the previous file;
// it throws ErroDoBancoDeFrases then. Runs at start-up, after every import,
// reset or central copy of the file, and around the phrase editor.
void Atualizar_Banco_de_Frases_ZA();

// Called each time a phrase bank file that could not be used has been kept
// aside as a dated copy and is about to give way to the defaults:
// `problema` says what was wrong with it, `copia` is the kept copy's path.
// The physician whose phrases came back as defaults must be told. Empty:
// only the log says so.
using AvisoDeBancoDeFrasesRefeito = std::function<void(const QString &problema, const QString &copia)>;
void Define_Aviso_de_Banco_de_Frases_Refeito(AvisoDeBancoDeFrasesRefeito aviso);

// The steps of Atualizar_Banco_de_Frases_ZA, for callers that need one alone.
// Reads every phrase (Frase_Nao_Definida where the file has none) and every
// shortcut the file holds; a slot the file lacks keeps what it had.
void Le_Frases_do_Arquivo();
// Moves the text of each obsolete key (when it has one) to its current key.
void Renomeia_Frases_Antigas_Obsoletas();
// Gives every phrase holding exactly Frase_Nao_Definida its default.
void Repoe_Itens_Inexistentes();
// Replaces the file by the phrases and shortcuts in memory, in table order.
void Grava_Novo_Arquivo_de_Frases();

// Empties the 50 shortcut slots in memory (reading a file without them keeps
// what the slots had).
void Exclui_Frases_do_Usuario();

// The whole bank back to its defaults, without shortcuts; an old
// "frases.FRS" is taken over when no phrase bank exists yet. Used by the
// start-up (missing file) and the "reset all phrases" command. Throws like
// Atualizar_Banco_de_Frases_ZA; the old file is replaced, never deleted first.
void Resetar_Banco_de_Frases_ZA();

// The text of the first shortcut (slot 0 first) whose name equals `word`
// with 'A' to 'Z' folded to lower case (accented letters must match exactly);
// else `word` itself. An empty word or name never matches.
QString Troca_Palavra_Por_Frase_Especial(const QString &word);

// The bank in memory, for the phrase editor.
// The phrase's text, or Frase_Nao_Definida for a key the bank does not have.
QString Texto_da_Frase(QStringView secao, QStringView chave);
// False (nothing changes) for a key the bank does not have.
bool Define_Texto_da_Frase(QStringView secao, QStringView chave, const QString &texto);
// Slot 0 to 49 (an empty slot for any other index).
const FraseDoUsuario &Frase_do_Usuario(int indice);
// False (nothing changes) for an index outside 0 to 49 or a name holding
// "#", which would move the split between name and text.
bool Define_Frase_do_Usuario(int indice, const QString &nome, const QString &texto);
