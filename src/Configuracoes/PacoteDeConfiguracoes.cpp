/*
 * Decides where an entry of a configuration package may be written, by matching it against known
 * names and never by passing its path on. Both functions first turn "\" into "/". The destination
 * is then put together from the program's own spellings, so the entry's text only selects a
 * result, and whatever matches nothing gets none.
 */
#include "Configuracoes/PacoteDeConfiguracoes.h"

#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Principal/MascarasDeLaudo.h"

namespace {

QString normalizada(const QString &entrada) {
    QString nome = entrada;
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return nome;
}

// Empty pieces come from a slash at the start, at the end or doubled: "/a" splits into "" and "a",
// so a rooted path is refused here.
bool nomeSimples(const QString &nome) {
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..") ||
        nome.contains(QLatin1Char(':')))
        return false;
    for (const QChar c : nome)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

} // namespace

bool Entrada_eh_Pasta_do_Pacote(const QString &entrada) {
    const QString nome = normalizada(entrada);
    // The slash at the end is required: "mascaras\" matches, but the bare folder name does not.
    return nome.compare(QString::fromLatin1(Nomes::PastaDeMascaras) + QLatin1Char('/'),
                        Qt::CaseInsensitive) == 0;
}

std::optional<QString> Destino_da_Entrada_do_Pacote(const QString &entrada) {
    const QStringList partes = normalizada(entrada).split(QLatin1Char('/'));
    for (const QString &parte : partes)
        if (!nomeSimples(parte))
            return std::nullopt;
    const QString &arquivo = partes.constLast();
    const QString &extensao = Extensao_das_Copias_da_Configuracao;
    if (!arquivo.endsWith(extensao, Qt::CaseInsensitive))
        return std::nullopt;
    // Everything before the extension, compared below as a whole name and not as a prefix.
    const QString base = arquivo.chopped(extensao.size());
    if (partes.size() == 1) {
        for (const QString &conhecido : Arquivos_da_Configuracao_Central())
            if (base.compare(conhecido, Qt::CaseInsensitive) == 0)
                return conhecido + extensao;
        return std::nullopt;
    }
    const QString mascaras = QString::fromLatin1(Nomes::PastaDeMascaras);
    // Exactly two pieces are accepted, so a template in a subfolder of the templates folder falls
    // through to the refusal.
    if (partes.size() == 2 && partes.constFirst().compare(mascaras, Qt::CaseInsensitive) == 0 &&
        Eh_Arquivo_de_Mascara(base))
        return mascaras + QLatin1Char('/') + Nome_Canonico_de_Mascara(base) + extensao;
    return std::nullopt;
}
