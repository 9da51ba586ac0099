#pragma once

#include "Principal/TabelaDeConfiguracoes.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>
#include <stdexcept>

// An exam's own section of Solvan_ZA.ini, described by a table of its keys
// (each with its process-wide variable, section and default) and the order
// in which a save writes them. The exam's settings unit keeps the table; this
// reads and writes it.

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
