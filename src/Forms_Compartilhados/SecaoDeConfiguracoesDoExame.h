#pragma once

#include "Principal/TabelaDeConfiguracoes.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>
#include <stdexcept>

// An exam's own section of Solvan_ZA.ini, described by a table of its keys
// (each with its process-wide variable, section and default) and the order
// in which a save writes them. The exam's settings unit keeps the table and
// its descriptor (DescritorDoExame); this reads and writes them.

// Reads every key of the table into its variable (a missing key gives its
// default, a present one is taken as it stands, also when empty). `nomeDeLeitura`,
// when given, names the key as it is looked up. Creates no file and never
// throws: a file that cannot be read leaves the defaults and is logged with
// `descricao` ("as configurações de ...").
void Le_Secao_do_Exame(std::span<const ChaveDeConfiguracao> tabela, const QString &descricao,
                       QString (*nomeDeLeitura)(const ChaveDeConfiguracao &) = nullptr);

// Writes the keys named in `ordem`, in that order, from their variables,
// atomically (other sections and keys stay). False, with the reason in
// `erro` (also logged), when the file could not be written; the previous
// file is then untouched.
bool Grava_Secao_do_Exame(std::span<const ChaveDeConfiguracao> tabela, std::span<const QStringView> ordem,
                          QString *erro = nullptr);

// The values of every variable of the table, in table order, to put back
// with Restaura_Secao_do_Exame (a list of another length changes nothing).
QStringList Valores_da_Secao_do_Exame(std::span<const ChaveDeConfiguracao> tabela);
void Restaura_Secao_do_Exame(std::span<const ChaveDeConfiguracao> tabela, const QStringList &valores);

// What tells one exam from another to the code that serves them all: its
// code, its settings and how they are kept, its paragraphs, its footer and
// its findings form's flag of applied settings.
struct DescritorDoExame {
    QStringView codigo;    // "MAMAS", "MAMOG": the hand-off's exam code; the footer is <codigo>.PLD
    QStringView descricao; // for the log: "as configurações de ..."
    std::span<const ChaveDeConfiguracao> chaves;  // the section's keys, in reading order
    std::span<const QStringView> ordemDeGravacao; // the keys in the order a save writes them
    QStringView ordemPadraoDosParagrafos;         // the paragraph names joined by "*"
    QString *ordemDosParagrafos;                  // the setting that orders them
    QString *saltarLinhas;                        // = "true": a blank line between paragraphs
    QString *separador;                           // the paragraph separator: "\par\par " or "\par "
    bool *configuracoesAplicadas;                 // the findings form's flag of applied settings
    // The spelling under which a key is read, where it is not the key's own
    // (nullptr: every key as written).
    QString (*nomeDeLeitura)(const ChaveDeConfiguracao &) = nullptr;
};

// Reads the exam's section into the variables, each key with its default; an
// order of paragraphs that is not a rearrangement of the default names
// reads as the default order (the file is left as it is); then the
// separator. Creates no file and never throws: a file that cannot be read
// gives the defaults (logged).
void Le_Configuracoes_do_Exame(const DescritorDoExame &exame);
// Writes every key of the section from the variables, in the save order,
// atomically (other sections and keys stay). False, with the reason in
// `erro` (also logged), when the file could not be written; the previous
// file is then untouched.
bool Grava_Configuracoes_do_Exame(const DescritorDoExame &exame, QString *erro = nullptr);
// The values of every variable, in table order, to put back later.
QStringList Valores_das_Configuracoes_do_Exame(const DescritorDoExame &exame);
void Restaura_Configuracoes_do_Exame(const DescritorDoExame &exame, const QStringList &valores);

// The default of the key read into `variavel` (empty for a text that is no
// variable of the exam).
QString Padrao_da_Configuracao_do_Exame(const DescritorDoExame &exame, const QString &variavel);
// Whether a setting of the exam is on, by the sense of its key; any other
// text is on only when exactly "true".
bool Configuracao_do_Exame_Ativa(const DescritorDoExame &exame, const QString &variavel);
// Whether `texto` would turn that setting on, by the same sense.
bool Configuracao_do_Exame_Ativa(const DescritorDoExame &exame, const QString &variavel,
                                 const QString &texto);

// The report's paragraphs in their default order, and that order's text.
QStringList Paragrafos_do_Laudo(const DescritorDoExame &exame);
// `ordem` when it is a rearrangement of the default names (exact spelling),
// else the default order.
QString Ordem_Valida_dos_Paragrafos(const DescritorDoExame &exame, const QString &ordem);

// Two key names spelled exactly alike (usable where the build checks a table).
constexpr bool Mesmo_Nome_de_Chave(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// The key of the table named exactly `nome`, or nullptr.
constexpr const ChaveDeConfiguracao *Chave_da_Secao(std::span<const ChaveDeConfiguracao> tabela,
                                                    QStringView nome) {
    for (const ChaveDeConfiguracao &c : tabela)
        if (Mesmo_Nome_de_Chave(c.chave, nome))
            return &c;
    return nullptr;
}

// Whether `ordem` names every key of the table once and nothing else (for a
// static_assert next to the table).
constexpr bool Gravacao_Completa(std::span<const ChaveDeConfiguracao> tabela,
                                 std::span<const QStringView> ordem) {
    if (ordem.size() != tabela.size())
        return false;
    for (std::size_t i = 0; i < ordem.size(); ++i) {
        if (!Chave_da_Secao(tabela, ordem[i]))
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (Mesmo_Nome_de_Chave(ordem[i], ordem[j]))
                return false;
    }
    return true;
}

// The default of the key named `chave`, where a variable is defined; a name
// missing from the table stops the build.
consteval QStringView Padrao_Inicial(std::span<const ChaveDeConfiguracao> tabela, QStringView chave) {
    const ChaveDeConfiguracao *c = Chave_da_Secao(tabela, chave);
    if (!c)
        throw std::logic_error("configuração fora da tabela");
    return c->padrao;
}
