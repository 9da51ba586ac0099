#include "Configuracoes/PacoteDeConfiguracoes.h"

#include "Norv_RotinasGerais/NomesDeArquivos.h"

namespace {

const QString Extensao = QStringLiteral(".UPDATE");

QString normalizada(const QString &entrada) {
    QString nome = entrada;
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return nome;
}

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

QStringList Arquivos_da_Configuracao_Central() {
    const auto nome = [](const char *texto) {
        return QString::fromLatin1(texto);
    };
    return {nome(Nomes::ConfiguracoesPrincipais),
            nome(Nomes::ConfiguracoesDeAtualizacao),
            nome(Nomes::Abas),
            nome(Nomes::Cabecalho),
            nome(Nomes::ReferenciasRapidas),
            QStringLiteral("MAMAS") + nome(Nomes::ExtensaoDeRodape),
            QStringLiteral("MAMOG") + nome(Nomes::ExtensaoDeRodape),
            nome(Nomes::BancoDeFrases),
            nome(Nomes::Medicos)};
}

bool Entrada_eh_Pasta_do_Pacote(const QString &entrada) {
    const QString nome = normalizada(entrada);
    return nome.compare(QString::fromLatin1(Nomes::PastaDeMascaras) + QLatin1Char('/'),
                        Qt::CaseInsensitive) == 0;
}

std::optional<QString> Destino_da_Entrada_do_Pacote(const QString &entrada) {
    const QStringList partes = normalizada(entrada).split(QLatin1Char('/'));
    for (const QString &parte : partes)
        if (!nomeSimples(parte))
            return std::nullopt;
    const QString &arquivo = partes.constLast();
    if (!arquivo.endsWith(Extensao, Qt::CaseInsensitive))
        return std::nullopt;
    const QString base = arquivo.chopped(Extensao.size());
    if (partes.size() == 1) {
        for (const QString &conhecido : Arquivos_da_Configuracao_Central())
            if (base.compare(conhecido, Qt::CaseInsensitive) == 0)
                return conhecido + Extensao;
        return std::nullopt;
    }
    const QString mascaras = QString::fromLatin1(Nomes::PastaDeMascaras);
    if (partes.size() == 2 && partes.constFirst().compare(mascaras, Qt::CaseInsensitive) == 0 &&
        base.endsWith(QLatin1String(".RTF"), Qt::CaseInsensitive) && base.size() > 4)
        return mascaras + QLatin1Char('/') + base.chopped(4) + QStringLiteral(".RTF") + Extensao;
    return std::nullopt;
}
