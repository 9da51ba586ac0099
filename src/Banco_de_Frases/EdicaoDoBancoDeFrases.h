#pragma once

#include <QString>

#include <optional>
#include <vector>

// What the phrase bank editor shows and saves, without widgets: one page per
// section of the phrase bank file, one row per key.

// A phrase of a phrase section.
struct FraseEmEdicao {
    QString chave;
    QString texto;
    bool operator==(const FraseEmEdicao &) const = default;
};

// A user shortcut: the key's slot, its name and its text.
struct AtalhoEmEdicao {
    QString chave;
    QString nome;
    QString texto;
    bool operator==(const AtalhoEmEdicao &) const = default;
};

// A section of the file, in the order of its keys: alphabetical, letter case
// aside (the user's keys in text order: 0, 1, 10, 11, ..., 19, 2, 20, ...).
// The user's section holds shortcuts, every other section phrases.
struct SecaoEmEdicao {
    QString nome;
    std::vector<FraseEmEdicao> frases;
    std::vector<AtalhoEmEdicao> atalhos;

    bool ehDoUsuario() const;
    bool operator==(const SecaoEmEdicao &) const = default;
};

struct EdicaoDoBancoDeFrases {
    std::vector<SecaoEmEdicao> secoes;
    bool operator==(const EdicaoDoBancoDeFrases &) const = default;
};

// The limits of what a page shows of the file.
inline constexpr int Maximo_de_Secoes_em_Edicao = 101;
inline constexpr int Maximo_de_Frases_por_Secao = 1001;

// A phrase whose text begins with this asks for its built-in default at the
// next save; the reset button puts Aviso_de_Frase_Restaurada there.
inline constexpr QChar Marca_de_Frase_Restaurada = QLatin1Char('*');
inline const QString Aviso_de_Frase_Restaurada = QStringLiteral(
    "* O VALOR ORIGINAL DESTA FRASE SERÁ RESTAURADO APÓS CLICAR NO BOTÃO \"GRAVAR ALTERAÇÕES\"");

// A shortcut's name holds only these characters, and at least 3 of them.
inline constexpr int Tamanho_Minimo_do_Nome_de_Atalho = 3;
inline constexpr int Tamanho_Maximo_do_Nome_de_Atalho = 20;
inline constexpr int Tamanho_Maximo_do_Texto_de_Atalho = 254;

// The phrase bank file as the editor shows it: its sections in file order,
// each with its keys sorted and their values ("§" read as empty; a user
// value split at its first "#"). The file is only read.
EdicaoDoBancoDeFrases Le_Edicao_do_Banco_de_Frases();

// The order of the keys on a page: alphabetical without regard to letter
// case, symbols before digits before letters.
bool Chave_Vem_Antes(const QString &a, const QString &b);

// What stops the shortcuts from being saved, checked row by row in the
// page's order: the message of the first problem (a name of 1 or 2
// characters, a name with other characters than letters and digits, a name
// without text, a text without name). A row without name and text is an
// unused slot. Nothing when all rows are fine.
std::optional<QString> Problema_dos_Atalhos(const std::vector<AtalhoEmEdicao> &atalhos);

// The text stored for a phrase field: the undefined marker for a text that
// begins with Marca_de_Frase_Restaurada (the default comes back), else the
// text as it stands (an emptied phrase stays empty).
QString Texto_a_Gravar(const QString &texto);

// Saves the editor's texts through the phrase bank: the phrases marked for
// reset get their defaults, and the file is rewritten whole. Rows whose key
// the bank does not know are left out. Throws ErroDoBancoDeFrases when the
// file cannot be written (it is then left as it was).
void Grava_Edicao_do_Banco_de_Frases(const EdicaoDoBancoDeFrases &edicao);

// Keeps texts that could not be saved (the program is being ended with the
// editor open) beside the phrase bank, as a phrase bank file of their own:
// "frases_ZA_nao_gravadas_<date>.FRS", which "Importar as frases do Solvan"
// takes back. The phrase bank itself is not touched. The copy's path, or
// empty when it could not be written (logged).
QString Guarda_Edicao_Nao_Gravada(const EdicaoDoBancoDeFrases &edicao);
