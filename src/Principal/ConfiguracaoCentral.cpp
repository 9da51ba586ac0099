#include "Principal/ConfiguracaoCentral.h"

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Banco_de_Frases/XMLConfig.h"
#include "Norv_RotinasGerais/Edicao.h"
#include "Norv_RotinasGerais/Erros.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/Validacoes.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/InstalacaoConjunta.h"
#include "Principal/MascarasDeLaudo.h"

#include <QMessageAuthenticationCode>
#include <QSysInfo>

#include <exception>
#include <optional>

const QString Extensao_das_Copias_da_Configuracao = QStringLiteral(".UPDATE");
const QString Registro_da_Instalacao_da_Configuracao =
    QStringLiteral("Configuracao_Central_em_Instalacao.LST");

namespace {

using Plataforma::LeituraDeArquivo;
using Plataforma::PastaSegura;

// The largest file of each kind the program keeps.
constexpr qint64 LimiteDeIni = Plataforma::ArquivoIni::LimiteDeTamanho;
constexpr qint64 LimiteDeFrases = TXMLConfig::LimiteDeTamanho;
constexpr qint64 LimiteDeLista = Nomes::LimiteDeLista;
constexpr qint64 LimiteDeDocumento = Nomes::LimiteDeDocumento; // header, footers, quick references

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
            {nome(Nomes::ConfiguracoesPrincipais), LimiteDeIni, {}},
            {nome(Nomes::ConfiguracoesDeAtualizacao), LimiteDeIni, {}},
            {nome(Nomes::Abas), LimiteDeIni, {}},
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

// Folders nested deeper than this in the reference's templates folder are
// not walked.
constexpr int ProfundidadeMaximaDasMascaras = 16;

QString mensagemDe(const std::exception &erro) {
    return QString::fromUtf8(erro.what());
}

void registraErro(const QString &mensagem) {
    Alimenta_Log(QStringLiteral("Erro: ") + mensagem);
}

// The shared folder `pasta` (a path: "/..."; empty is the root), opened
// once, its path resolved once as the administrator gave it (a share may be
// mounted behind a link). Everything in it is then reached relative to what
// was opened: a sub-folder only when it is a real folder, a file only when
// it is a regular file, so nothing another member swaps in meanwhile leads
// out of it. Invalid when it is no path or cannot be reached.
PastaSegura abreReferencia(const QString &pasta) {
    if (!pasta.isEmpty() && !pasta.startsWith(QLatin1Char('/')))
        return {};
    return PastaSegura::abre(pasta.isEmpty() ? QStringLiteral("/") : pasta);
}

QString nomeDaCopia(const QString &nome) {
    return nome + Extensao_das_Copias_da_Configuracao;
}

PastaSegura pastaDeConfiguracoes() {
    return PastaSegura::abre(Descobre_Pasta_de_Configuracoes());
}

// Removes the copies directly in the configuration folder and in the
// templates folder (never in a folder a link leads to).
void removeCopias() {
    for (const PastaSegura &pasta : {pastaDeConfiguracoes(), Pasta_de_Mascaras_de_Laudo()})
        for (const QString &nome : pasta.entradas())
            if (nome.endsWith(Extensao_das_Copias_da_Configuracao, Qt::CaseInsensitive) &&
                pasta.tipo(nome) != PastaSegura::Tipo::Pasta)
                pasta.removeArquivo(nome);
}

// Copies the file `nome` of the open folder `origem` (a regular file, never
// through a link, no larger than `limite`) to the file `alvo` of `destino`,
// which appears only complete.
bool copia(const PastaSegura &origem, const QString &nome, const PastaSegura &destino, const QString &alvo,
           qint64 limite, QString *erro) {
    const LeituraDeArquivo leitura = origem.le(nome, limite);
    if (!leitura.lido()) {
        // A file listed a moment ago may be gone now: the reference is
        // being changed.
        *erro = QStringLiteral("Não foi possível copiar \"%1\": %2")
                    .arg(origem.caminhoDe(nome), Plataforma::motivoDaLeitura(leitura));
        return false;
    }
    QString motivo;
    if (!destino.grava(alvo, leitura.bytes, Nomes::ModoCompartilhado, &motivo)) {
        *erro = Falha_ao_Gravar(destino.caminhoDe(alvo), motivo);
        return false;
    }
    return true;
}

// The templates of the reference, each copied flat into the templates
// folder; sub-folders are walked through what was opened, a name met twice
// takes the later file. A templates folder or a template that cannot be
// copied (a link, a pipe, a file too large, one gone meanwhile) fails the
// copy, and so does a sub-folder listed that can no longer be entered; a
// link met under another name leads out of the folder: it is not
// followed, and logged.
// False when the copy failed (the rest is not copied then).
bool copiaMascaras(AmbienteDaConfiguracaoCentral &ambiente, const PastaSegura &referencia) {
    if (!referencia.valida())
        return true;
    const QString nomeDaPasta = referencia.nomeSemCaixa(QString::fromLatin1(Nomes::PastaDeMascaras));
    const PastaSegura::Tipo tipo = referencia.tipo(nomeDaPasta);
    if (tipo == PastaSegura::Tipo::Nenhum || tipo == PastaSegura::Tipo::Arquivo)
        return true; // no templates: the local ones stay
    // A link (or a folder that was swapped for one since, or that cannot be
    // read) fails the copy, as a file of the reference that cannot be read.
    QString erro;
    const PastaSegura origem = referencia.subpasta(nomeDaPasta, &erro);
    if (!origem.valida()) {
        registraErro(QStringLiteral("Não foi possível copiar \"%1\": %2")
                         .arg(referencia.caminhoDe(nomeDaPasta), erro));
        return false;
    }
    Carrega_Mascaras_de_Laudo_do_Usuario();
    const PastaSegura destino = Pasta_de_Mascaras_de_Laudo();
    if (!destino.valida()) {
        registraErro(QStringLiteral("Não foi possível criar a pasta de máscaras de laudo"));
        return false;
    }
    bool copiadas = true;
    using Passo = Plataforma::Percurso::Passo;
    Plataforma::Percurso percurso;
    percurso.profundidadeMaxima = ProfundidadeMaximaDasMascaras;
    percurso.entra = [&](const Plataforma::PastaDoPercurso &pasta) {
        for (const PastaSegura::Entrada &entrada : pasta.entradas) {
            if (ambiente.Interrompido()) {
                copiadas = false;
                return Passo::Para;
            }
            if (entrada.tipo == PastaSegura::Tipo::Pasta)
                continue; // walked, not copied
            if (!Eh_Arquivo_de_Mascara(entrada.nome)) {
                if (entrada.tipo == PastaSegura::Tipo::Ligacao)
                    registraErro(QStringLiteral("\"%1\" é uma ligação simbólica e não foi seguida")
                                     .arg(origem.caminhoDe(pasta.relativo + entrada.nome)));
                continue;
            }
            QString motivo;
            const QString nome = destino.nomeSemCaixa(nomeDaCopia(Nome_Canonico_de_Mascara(entrada.nome)));
            if (!copia(pasta.pasta, entrada.nome, destino, nome, Maior_Mascara_de_Laudo, &motivo)) {
                registraErro(motivo);
                copiadas = false;
                return Passo::Para;
            }
        }
        return Passo::Segue;
    };
    percurso.naoAberta = [&](const Plataforma::PastaDoPercurso &, const QString &, const QString &motivo) {
        registraErro(motivo);
        copiadas = false;
        return false;
    };
    Plataforma::percorre(origem, percurso);
    return copiadas;
}

// The folder branch: every file of the reference that the shared folder
// holds is copied. False when one it holds could not be copied, or the
// program was asked to end.
bool buscaNaPastaCompartilhada(AmbienteDaConfiguracaoCentral &ambiente, const QString &pasta) {
    const PastaSegura cfg = pastaDeConfiguracoes();
    // Unreachable, it holds nothing: nothing is fetched.
    const PastaSegura referencia = abreReferencia(pasta);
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
        // A folder is no file of the reference; a link or a pipe stands
        // there as one, and is refused when read.
        const QString nome = referencia.nomeSemCaixa(arquivo.nome);
        const PastaSegura::Tipo tipo = referencia.tipo(nome);
        if (tipo == PastaSegura::Tipo::Nenhum || tipo == PastaSegura::Tipo::Pasta)
            continue;
        QString erro;
        if (copia(referencia, nome, cfg, cfg.nomeSemCaixa(nomeDaCopia(arquivo.nome)), arquivo.limite,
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
    return copiaMascaras(ambiente, referencia) && completa;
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
    const PastaSegura cfg = pastaDeConfiguracoes();
    QStringList copias;
    for (const ArquivoDaReferencia &arquivo : Arquivos_da_Referencia()) {
        const QString nome = cfg.nomeSemCaixa(nomeDaCopia(arquivo.nome));
        if (cfg.existe(nome))
            copias << nome;
    }
    const PastaSegura mascaras = Pasta_de_Mascaras_de_Laudo();
    QStringList nomes = mascaras.entradas();
    nomes.sort(Qt::CaseInsensitive);
    for (const QString &nome : std::as_const(nomes))
        if (nome.endsWith(Extensao_das_Copias_da_Configuracao, Qt::CaseInsensitive) &&
            mascaras.tipo(nome) != PastaSegura::Tipo::Pasta)
            copias << QString::fromLatin1(Nomes::PastaDeMascaras) + QLatin1Char('/') + nome;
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
    const PastaSegura cfg = pastaDeConfiguracoes();
    const PastaSegura pastaDeMascaras = Pasta_de_Mascaras_de_Laudo();
    const auto le = [&](const QString &relativo, qint64 limite, QByteArray &dados) {
        const qsizetype barra = relativo.indexOf(QLatin1Char('/'));
        const PastaSegura &pasta = barra < 0 ? cfg : pastaDeMascaras;
        const QString nome = relativo.mid(barra + 1);
        LeituraDeArquivo leitura = pasta.le(nome, limite);
        if (!leitura.lido()) {
            *erro = QStringLiteral("Não foi possível ler a cópia \"%1\": %2")
                        .arg(cfg.caminhoDe(relativo), leitura.erro);
            return false;
        }
        dados = std::move(leitura.bytes);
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
            instalacao.substitui(cfg, cfg.nomeSemCaixa(arquivo.nome), std::move(dados));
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
        QStringList novas;
        for (const auto &mascara : std::as_const(mascaras))
            novas << mascara.first;
        for (const QString &local : pastaDeMascaras.entradas())
            if (Eh_Arquivo_de_Mascara(local) && !novas.contains(local) &&
                pastaDeMascaras.tipo(local) != PastaSegura::Tipo::Pasta)
                instalacao.remove(pastaDeMascaras, local);
        for (auto &[nome, dados] : mascaras)
            instalacao.substitui(pastaDeMascaras, nome, std::move(dados));
    }
    if (instalacao.vazia())
        return true;

    const QString registro = cfg.nomeSemCaixa(Registro_da_Instalacao_da_Configuracao);
    QString motivo;
    if (!cfg.grava(registro, copias.join(QLatin1Char('\n')).toUtf8() + '\n', Nomes::ModoCompartilhado,
                   &motivo)) {
        *erro = Falha_ao_Gravar(cfg.caminhoDe(registro), motivo);
        return false;
    }
    const bool instalada = instalacao.aplica(erro);
    cfg.removeArquivo(registro);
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
    const PastaSegura cfg = pastaDeConfiguracoes();
    const QString registro = cfg.nomeSemCaixa(Registro_da_Instalacao_da_Configuracao);
    if (!cfg.existe(registro))
        return;
    const LeituraDeArquivo leitura = cfg.le(registro, LimiteDeLista);
    QString erro = leitura.erro;
    QStringList copias;
    for (const QString &linha : QString::fromUtf8(leitura.bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (copiaValida(linha))
            copias << linha;
    if (copias.isEmpty() || !instala(copias, &erro))
        registraErro(QStringLiteral("A instalação interrompida das configurações centrais não pôde ser "
                                    "concluída. ") +
                     (erro.isEmpty() ? QStringLiteral("O registro não nomeia cópias") : erro));
    else
        Alimenta_Log(QStringLiteral("INSTALACAO INTERROMPIDA DAS CONFIGURACOES CENTRAIS CONCLUIDA"));
    cfg.removeArquivo(registro);
}

} // namespace

QStringList Arquivos_da_Configuracao_Central() {
    QStringList nomes;
    for (const ArquivoDaReferencia &arquivo : Arquivos_da_Referencia())
        nomes << arquivo.nome;
    return nomes;
}

bool Existe_na_Pasta_de_Configuracoes_Compartilhada(const QString &pasta, const QString &nome) {
    const PastaSegura referencia = abreReferencia(pasta);
    return referencia.tipo(referencia.nomeSemCaixa(nome)) == PastaSegura::Tipo::Arquivo;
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
