#include "Principal/ConfiguracaoCentral.h"

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Norv_RotinasGerais/ArquivosEPastas.h"
#include "Norv_RotinasGerais/Edicao.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/Validacoes.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/InstalacaoConjunta.h"
#include "Principal/MascarasDeLaudo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QSysInfo>

#include <exception>
#include <optional>

const QString Extensao_das_Copias_da_Configuracao = QStringLiteral(".UPDATE");
const QString Registro_da_Instalacao_da_Configuracao =
    QStringLiteral("Configuracao_Central_em_Instalacao.LST");

namespace {

constexpr mode_t ModoCompartilhado = 0664;

// The largest file of each kind the program keeps.
constexpr qint64 LimiteDeLista = qint64(1) << 20;      // settings, lists
constexpr qint64 LimiteDeFrases = qint64(8) << 20;     // the phrase bank
constexpr qint64 LimiteDeDocumento = qint64(32) << 20; // RTF: header, footers, quick references

struct ArquivoDaReferencia {
    QString nome;
    qint64 limite;
    QString status; // shown before it is fetched (empty: none)
};

// In the order of fetching.
const QList<ArquivoDaReferencia> &Arquivos_da_Referencia() {
    static const QList<ArquivoDaReferencia> arquivos = [] {
        const auto nome = [](const char *texto) {
            return QString::fromLatin1(texto);
        };
        const QString rodape = nome(Nomes::ExtensaoDeRodape);
        return QList<ArquivoDaReferencia>{
            {nome(Nomes::ConfiguracoesPrincipais), LimiteDeLista, {}},
            {nome(Nomes::ConfiguracoesDeAtualizacao), LimiteDeLista, {}},
            {nome(Nomes::Abas), LimiteDeLista, {}},
            {nome(Nomes::Cabecalho), LimiteDeDocumento, {}},
            {nome(Nomes::ReferenciasRapidas), LimiteDeDocumento, {}},
            {QStringLiteral("MAMAS") + rodape, LimiteDeDocumento, {}},
            {QStringLiteral("MAMOG") + rodape, LimiteDeDocumento, {}},
            {nome(Nomes::BancoDeFrases), LimiteDeFrases, QStringLiteral("Atualizando o banco de frases...")},
            {nome(Nomes::Medicos), LimiteDeLista, QStringLiteral("Atualizando a lista de médicos...")},
        };
    }();
    return arquivos;
}

// The order of installing: the first seven, the physicians, then the
// phrase bank.
constexpr int Ordem_de_Instalacao[] = {0, 1, 2, 3, 4, 5, 6, 8, 7};

const QString Status_Verificando = QStringLiteral("Verificando atualizações...");
const QString Status_Configuracoes = QStringLiteral("Atualizando configurações...");
const QString Status_Mascaras = QStringLiteral("Atualizando as máscaras de laudo...");

QString mensagemDe(const std::exception &erro) {
    return QString::fromUtf8(erro.what());
}

void registraErro(const QString &mensagem) {
    Alimenta_Log(QStringLiteral("Erro: ") + mensagem);
}

// The shared folder is a path ("/..."; empty is the root).
bool ehCaminho(const QString &pasta) {
    return pasta.isEmpty() || pasta.startsWith(QLatin1Char('/'));
}

// What stands under `nome` in the shared folder `pasta`, unless nothing
// does or a folder does (neither is a file of the reference). A link stands
// there too: it is refused when read, never followed.
std::optional<QString> entradaDaPastaCompartilhada(const QString &pasta, const QString &nome) {
    if (!ehCaminho(pasta))
        return std::nullopt;
    const QString caminho = Caminho_na_Pasta_de_Configuracoes_Compartilhada(pasta, nome);
    const QFileInfo info(caminho);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        return caminho;
    return std::nullopt;
}

QString nomeDaCopia(const QString &nome) {
    return nome + Extensao_das_Copias_da_Configuracao;
}

// Removes the copies directly in the configuration folder and in the
// templates folder. The routine ignores what it cannot remove; anything
// thrown is logged ("Erro:", no blank, as the other clean-ups do).
void removeCopias() {
    for (const QString &pasta : {Descobre_Pasta_de_Configuracoes(), Pasta_de_Mascaras_de_Laudo()}) {
        try {
            DeleteFilesWithWildCard(pasta, QString(), Extensao_das_Copias_da_Configuracao.mid(1));
        } catch (const std::exception &erro) {
            Alimenta_Log(QStringLiteral("Erro:") + mensagemDe(erro));
        }
    }
}

// Copies `origem` (a regular file of the shared folder, never through a
// link, no larger than `limite`) to `destino`, which appears only complete.
bool copia(const QString &origem, const QString &destino, qint64 limite, QString *erro) {
    QString motivo;
    const std::optional<QByteArray> dados = Plataforma::leSemSeguirLigacoes(origem, &motivo, limite);
    if (!dados) {
        *erro = QStringLiteral("Não foi possível copiar \"%1\": %2").arg(origem, motivo);
        return false;
    }
    if (!Plataforma::gravaSemSeguirLigacoes(destino, *dados, ModoCompartilhado, &motivo)) {
        *erro = QStringLiteral("Não foi possível gravar \"%1\": %2").arg(destino, motivo);
        return false;
    }
    return true;
}

// The templates of the shared folder, each copied flat into the templates
// folder; sub-folders are walked, a name met twice takes the later file.
// False when one could not be copied (the rest is not copied then).
bool copiaMascaras(AmbienteDaConfiguracaoCentral &ambiente, const QString &pasta) {
    if (!ehCaminho(pasta))
        return true;
    const QString origem =
        Caminho_na_Pasta_de_Configuracoes_Compartilhada(pasta, QString::fromLatin1(Nomes::PastaDeMascaras));
    const QFileInfo info(origem);
    if (info.isSymLink() || !info.isDir())
        return true;
    Carrega_Mascaras_de_Laudo_do_Usuario();
    const QString destino = Pasta_de_Mascaras_de_Laudo();
    if (destino.isEmpty()) {
        registraErro(QStringLiteral("Não foi possível criar a pasta de máscaras de laudo"));
        return false;
    }
    for (const QString &arquivo : Busca_Arquivos(origem + QStringLiteral("/*.RTF"))) {
        if (ambiente.Interrompido())
            return false;
        const QFileInfo mascara(arquivo);
        if (!mascara.isSymLink() && mascara.isDir())
            continue;
        QString erro;
        const QString destinoDaCopia =
            Plataforma::localizaSemCaixa(destino, nomeDaCopia(Nome_Canonico_de_Mascara(mascara.fileName())));
        if (!copia(arquivo, destinoDaCopia, Maior_Mascara_de_Laudo, &erro)) {
            registraErro(erro);
            return false;
        }
    }
    return true;
}

// The folder branch: every file of the reference that the shared folder
// holds is copied. False when one it holds could not be copied, or the
// program was asked to end.
bool buscaNaPastaCompartilhada(AmbienteDaConfiguracaoCentral &ambiente, const QString &pasta) {
    const QString cfg = Descobre_Pasta_de_Configuracoes();
    bool completa = true;
    const QList<ArquivoDaReferencia> &arquivos = Arquivos_da_Referencia();
    for (qsizetype i = 0; i < arquivos.size(); ++i) {
        const ArquivoDaReferencia &arquivo = arquivos.at(i);
        if (!arquivo.status.isEmpty()) {
            ambiente.Exibe_Status(arquivo.status);
            ambiente.Aguarda(Pausa_da_Configuracao_Central_em_Ms);
        }
        if (ambiente.Interrompido())
            return false;
        const std::optional<QString> origem = entradaDaPastaCompartilhada(pasta, arquivo.nome);
        if (!origem)
            continue;
        QString erro;
        if (copia(*origem, Plataforma::localizaSemCaixa(cfg, nomeDaCopia(arquivo.nome)), arquivo.limite,
                  &erro)) {
            // The folder holds the main settings: it is a valid reference.
            if (i == 0)
                Ultimo_Servidor_de_Configuracoes_Valido = pasta;
        } else {
            registraErro(erro);
            completa = false;
        }
    }
    ambiente.Exibe_Status(Status_Mascaras);
    ambiente.Aguarda(Pausa_da_Configuracao_Central_em_Ms);
    if (ambiente.Interrompido())
        return false;
    return copiaMascaras(ambiente, pasta) && completa;
}

// The server branch: the principal server, then the redundant one when its
// address is a valid IPv4 address. What a failed request left is removed,
// so only a whole package is ever installed.
void buscaNoServidor(AmbienteDaConfiguracaoCentral &ambiente, const QString &modalidade) {
    const QString identificador = Identificador_do_Computador();
    const auto pede = [&](const QString &endereco, const QString &porta) {
        if (ambiente.Solicita_Configuracoes(endereco, porta, modalidade, identificador))
            return true;
        removeCopias();
        Alimenta_Log(QStringLiteral("FALHA AO TENTAR OBTER CONFIGURACOES DO SERVIDOR ") + endereco +
                     QLatin1Char('@') + porta);
        return false;
    };
    if (pede(EnderecoIpDoSolvanLicenseServerPrincipal, PortaDeComunicacaoDoSolvanLicenseServerPrincipal))
        return;
    if (!ambiente.Interrompido() && ValidateIP(EnderecoIpDoSolvanLicenseServerRedundante))
        pede(EnderecoIpDoSolvanLicenseServerRedundante, PortaDeComunicacaoDoSolvanLicenseServerRedundante);
}

// The copies in the configuration folder, as paths relative to it: the
// reference's files, then the templates ("Mascaras/<name>.UPDATE").
QStringList copiasPresentes() {
    const QString cfg = Descobre_Pasta_de_Configuracoes();
    QStringList copias;
    for (const ArquivoDaReferencia &arquivo : Arquivos_da_Referencia()) {
        const QString caminho = Plataforma::localizaSemCaixa(cfg, nomeDaCopia(arquivo.nome));
        if (Plataforma::existeEntrada(caminho))
            copias << QFileInfo(caminho).fileName();
    }
    const QString mascaras = Pasta_de_Mascaras_de_Laudo();
    if (mascaras.isEmpty())
        return copias;
    const QString prefixo = QDir(mascaras).dirName() + QLatin1Char('/');
    const QStringList nomes = QDir(mascaras).entryList(
        QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &nome : nomes)
        if (nome.endsWith(Extensao_das_Copias_da_Configuracao, Qt::CaseInsensitive))
            copias << prefixo + nome;
    return copias;
}

// A line of the record of an install: a copy directly in the configuration
// folder, or one in its templates folder.
bool copiaValida(const QString &relativo) {
    const QStringList partes = relativo.split(QLatin1Char('/'));
    for (const QString &parte : partes)
        if (parte.isEmpty() || parte == QLatin1String(".") || parte == QLatin1String(".."))
            return false;
    if (!relativo.endsWith(Extensao_das_Copias_da_Configuracao, Qt::CaseInsensitive))
        return false;
    return partes.size() == 1 ||
           (partes.size() == 2 && partes.constFirst().compare(QString::fromLatin1(Nomes::PastaDeMascaras),
                                                              Qt::CaseInsensitive) == 0);
}

// Installs the copies named (paths relative to the configuration folder)
// all together: the reference's files over the local ones, and, when any
// template came, the templates in place of every local one. Nothing is
// changed when a copy cannot be read.
bool instala(const QStringList &copias, QString *erro) {
    const QString cfg = Descobre_Pasta_de_Configuracoes();
    const auto le = [&](const QString &relativo, qint64 limite, QByteArray &dados) {
        QString motivo;
        const std::optional<QByteArray> lidos =
            Plataforma::leSemSeguirLigacoes(cfg + relativo, &motivo, limite);
        if (!lidos) {
            *erro = QStringLiteral("Não foi possível ler a cópia \"%1\": %2").arg(cfg + relativo, motivo);
            return false;
        }
        dados = *lidos;
        return true;
    };

    InstalacaoConjunta instalacao;
    const QList<ArquivoDaReferencia> &arquivos = Arquivos_da_Referencia();
    for (const int indice : Ordem_de_Instalacao) {
        const ArquivoDaReferencia &arquivo = arquivos.at(indice);
        for (const QString &relativo : copias) {
            if (relativo.compare(nomeDaCopia(arquivo.nome), Qt::CaseInsensitive) != 0)
                continue;
            QByteArray dados;
            if (!le(relativo, arquivo.limite, dados))
                return false;
            instalacao.substitui(Plataforma::localizaSemCaixa(cfg, arquivo.nome), std::move(dados));
            break;
        }
    }

    QList<QPair<QString, QByteArray>> mascaras;
    for (const QString &relativo : copias) {
        const qsizetype barra = relativo.indexOf(QLatin1Char('/'));
        const QString nome = relativo.mid(barra + 1).chopped(Extensao_das_Copias_da_Configuracao.size());
        if (barra < 0 || !Eh_Arquivo_de_Mascara(nome))
            continue;
        QByteArray dados;
        if (!le(relativo, Maior_Mascara_de_Laudo, dados))
            return false;
        mascaras.append({Nome_Canonico_de_Mascara(nome), std::move(dados)});
    }
    if (!mascaras.isEmpty()) {
        const QString pasta = Pasta_de_Mascaras_de_Laudo();
        QStringList novas;
        for (const auto &mascara : std::as_const(mascaras))
            novas << mascara.first;
        const QStringList locais = QDir(pasta).entryList(
            QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QString &local : locais)
            if (Eh_Arquivo_de_Mascara(local) && !novas.contains(local))
                instalacao.remove(pasta + local);
        for (auto &[nome, dados] : mascaras)
            instalacao.substitui(pasta + nome, std::move(dados));
    }
    if (instalacao.vazia())
        return true;

    const QString registro = Plataforma::localizaSemCaixa(cfg, Registro_da_Instalacao_da_Configuracao);
    QString motivo;
    if (!Plataforma::gravaSemSeguirLigacoes(registro, copias.join(QLatin1Char('\n')).toUtf8() + '\n',
                                            ModoCompartilhado, &motivo)) {
        *erro = QStringLiteral("Não foi possível gravar \"%1\": %2").arg(registro, motivo);
        return false;
    }
    const bool instalada = instalacao.aplica(erro);
    QFile::remove(registro);
    return instalada;
}

void registraInstalacaoRecusada(const QString &motivo) {
    registraErro(
        QStringLiteral("As configurações centrais não foram instaladas e os arquivos locais continuam "
                       "como estavam. ") +
        motivo);
}

// An install that a killed program left unfinished: the copies it named
// are still there (nothing removes them before the install is over), so it
// is made again, whole.
void concluiInstalacaoInterrompida() {
    const QString cfg = Descobre_Pasta_de_Configuracoes();
    const QString registro = Plataforma::localizaSemCaixa(cfg, Registro_da_Instalacao_da_Configuracao);
    if (!Plataforma::existeEntrada(registro))
        return;
    QString erro;
    const std::optional<QByteArray> conteudo =
        Plataforma::leSemSeguirLigacoes(registro, &erro, LimiteDeLista);
    QStringList copias;
    if (conteudo)
        for (const QString &linha : QString::fromUtf8(*conteudo).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (copiaValida(linha))
                copias << linha;
    if (copias.isEmpty() || !instala(copias, &erro))
        registraErro(QStringLiteral("A instalação interrompida das configurações centrais não pôde ser "
                                    "concluída. ") +
                     (erro.isEmpty() ? QStringLiteral("O registro não nomeia cópias") : erro));
    else
        Alimenta_Log(QStringLiteral("INSTALACAO INTERROMPIDA DAS CONFIGURACOES CENTRAIS CONCLUIDA"));
    QFile::remove(registro);
}

} // namespace

QStringList Arquivos_da_Configuracao_Central() {
    QStringList nomes;
    for (const ArquivoDaReferencia &arquivo : Arquivos_da_Referencia())
        nomes << arquivo.nome;
    return nomes;
}

QString Caminho_na_Pasta_de_Configuracoes_Compartilhada(const QString &pasta, const QString &nome) {
    return Plataforma::localizaSemCaixa(pasta.isEmpty() ? QStringLiteral("/") : pasta, nome);
}

bool Existe_na_Pasta_de_Configuracoes_Compartilhada(const QString &pasta, const QString &nome) {
    const std::optional<QString> caminho = entradaDaPastaCompartilhada(pasta, nome);
    if (!caminho)
        return false;
    const QFileInfo info(*caminho);
    return !info.isSymLink() && info.isFile();
}

QString Identificador_do_Computador() {
    QByteArray maquina = QSysInfo::machineUniqueId();
    if (maquina.isEmpty())
        maquina = QSysInfo::machineHostName().toUtf8();
    // Keyed, so that the machine's own identity never leaves it.
    return QString::fromLatin1(QMessageAuthenticationCode::hash(maquina,
                                                                "Solvan_ZA: identificador do computador",
                                                                QCryptographicHash::Sha256)
                                   .toHex()
                                   .left(32)
                                   .toUpper());
}

void Atualiza_Configuracoes(AmbienteDaConfiguracaoCentral &ambiente) {
    concluiInstalacaoInterrompida();
    removeCopias();

    const bool ativa = AtualizacaoAutomaticas_de_Configuracoes == QLatin1String("true");
    const bool doServidor = UsarSolvanLicenseServer == QLatin1String("true");
    bool completa = true;
    if (ativa && (doServidor || !ServidorConfiguracoes.isEmpty())) {
        ambiente.Oculta_Janela_Principal();
        if (!Modo_Plugin)
            ambiente.Exibe_Janela_de_Espera();
        ambiente.Exibe_Status(Status_Verificando);
        ambiente.Exibe_Status(Status_Configuracoes);
        ambiente.Aguarda(Pausa_da_Configuracao_Central_em_Ms);
        const QString modalidade = Modalidade();
        if (doServidor) {
            buscaNoServidor(ambiente, modalidade);
        } else {
            completa = buscaNaPastaCompartilhada(ambiente, ServidorConfiguracoes);
            if (!Modo_Plugin)
                ambiente.Exibe_Janela_Principal();
        }
    }

    const QStringList copias = copiasPresentes();
    if (!copias.isEmpty()) {
        QString erro;
        if (!completa)
            registraInstalacaoRecusada(ambiente.Interrompido()
                                           ? QStringLiteral("O Solvan está sendo encerrado")
                                           : QStringLiteral("Nem todos os arquivos foram copiados"));
        else if (!instala(copias, &erro))
            registraInstalacaoRecusada(erro);
    }

    if (ativa) {
        Le_Configuracoes_do_Arquivo_INI();
        Carrega_Mascaras_de_Laudo_do_Usuario();
    }
    try {
        Atualizar_Banco_de_Frases_ZA();
    } catch (const std::exception &erro) {
        registraErro(mensagemDe(erro));
    }
    removeCopias();
    ambiente.Oculta_Janela_de_Espera();
    Configuracoes_Centralizadas_Aplicadas = true;
}
