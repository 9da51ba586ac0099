#include "Principal/CopiaDeConfiguracoes.h"

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Norv_RotinasGerais/ArquivosEPastas.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "Principal/InstalacaoConjunta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include <sys/stat.h>

namespace {

// Every user of the folder's group reads and writes what is copied there.
constexpr mode_t ModoDosArquivos = 0664;
constexpr mode_t ModoDasPastas = 0775;

QString nome(const char *canonico) {
    return QString::fromLatin1(canonico);
}

QString rodape(const char *exame) {
    return nome(exame) + QLatin1String(Nomes::ExtensaoDeRodape);
}

QString pastaDeConfiguracoes() {
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    if (pasta.isEmpty())
        throw ErroDeCopia(QStringLiteral("A pasta de configurações não está disponível."));
    return pasta;
}

std::optional<struct stat> estadoDe(const QString &caminho) {
    struct stat estado {};
    if (::lstat(QFile::encodeName(caminho).constData(), &estado) != 0)
        return std::nullopt;
    return estado;
}

// The same entry reached by two paths (or two hard links of one file).
bool mesmaEntrada(const QString &a, const QString &b) {
    const std::optional<struct stat> ea = estadoDe(a), eb = estadoDe(b);
    return ea && eb && ea->st_dev == eb->st_dev && ea->st_ino == eb->st_ino;
}

bool pastaReal(const QString &caminho) {
    const std::optional<struct stat> estado = estadoDe(caminho);
    return estado && S_ISDIR(estado->st_mode);
}

QByteArray le(const QString &caminho, qint64 limite) {
    Plataforma::LeituraDeArquivo leitura = Plataforma::leSemSeguirLigacoes(caminho, limite);
    if (!leitura.lido())
        throw ErroDeCopia(QStringLiteral("Não foi possível ler \"%1\": %2")
                              .arg(caminho, leitura.erro.isEmpty() ? QStringLiteral("o arquivo não existe")
                                                                   : leitura.erro));
    return std::move(leitura.bytes);
}

void grava(const QString &caminho, const QByteArray &bytes) {
    QString erro;
    if (!Plataforma::gravaSemSeguirLigacoes(caminho, bytes, ModoDosArquivos, &erro))
        throw ErroDeCopia(QStringLiteral("Não foi possível gravar \"%1\": %2").arg(caminho, erro));
}

// What a file about to be replaced holds, to put it back if what follows
// fails; nothing when no plain file stands under the name (a link or
// anything else planted there holds nothing of ours).
std::optional<QByteArray> conteudoAnterior(const QString &caminho, qint64 limite) {
    const std::optional<struct stat> estado = estadoDe(caminho);
    if (!estado || !S_ISREG(estado->st_mode))
        return std::nullopt;
    return le(caminho, limite);
}

// Puts back what `caminho` held before it was replaced; a failure is only
// logged (the error that led here is the one the caller reports).
void restaura(const QString &caminho, const std::optional<QByteArray> &anterior) {
    QString erro;
    const bool ok =
        anterior ? Plataforma::gravaSemSeguirLigacoes(caminho, *anterior, ModoDosArquivos, &erro)
                 : (Plataforma::removeSemSeguirLigacoes(caminho) || !Plataforma::existeEntrada(caminho));
    if (!ok)
        Alimenta_Log(QStringLiteral("Erro: não foi possível restaurar \"%1\". %2").arg(caminho, erro));
}

void copia(const QString &origem, const QString &destino, qint64 limite) {
    if (mesmaEntrada(origem, destino))
        return;
    grava(destino, le(origem, limite));
}

} // namespace

const QStringList &Arquivos_da_Exportacao_de_Configuracoes() {
    static const QStringList arquivos = {
        nome(Nomes::ConfiguracoesPrincipais),
        nome(Nomes::ConfiguracoesDeAtualizacao),
        nome(Nomes::Abas),
        nome(Nomes::Cabecalho),
        nome(Nomes::Medicos),
        rodape("MAMAS"),
        rodape("MAMOG"),
    };
    return arquivos;
}

const QStringList &Arquivos_da_Importacao_de_Configuracoes() {
    static const QStringList arquivos = [] {
        QStringList lista = {
            nome(Nomes::ConfiguracoesPrincipais),
            nome(Nomes::ConfiguracoesDeAtualizacao),
            nome(Nomes::Abas),
            nome(Nomes::Cabecalho),
            nome(Nomes::Medicos),
        };
        for (const char *exame : {"CRANIO", "PARMOL", "ABDOM", "CARTD", "COTOV", "DAMII", "DVMII", "INGUI",
                                  "JOELH",  "MAMAS",  "MAMOG", "OBSTN", "OBSTE", "OMBRO", "PENIS", "PUNHO",
                                  "MAOS",   "QUADR",  "TESTI", "TIREO", "TORNO", "DENSI", "TABREF"})
            lista << rodape(exame);
        return lista;
    }();
    return arquivos;
}

qint64 Limite_de_Copia(const QString &nome) {
    const QString extensao = QFileInfo(nome).suffix().toUpper();
    if (extensao == u"INI" || extensao == u"CFG" || extensao == u"DAT")
        return qint64(1) << 20;
    if (extensao == u"FRS" || extensao == u"LOG")
        return qint64(8) << 20;
    // Header, footers, quick references and templates may hold pictures.
    return qint64(32) << 20;
}

void Copia_Arquivo_Inteiro(const QString &origem, const QString &destino) {
    copia(origem, destino, Limite_de_Copia(QFileInfo(destino).fileName()));
}

void Exporta_Arquivo_de_Configuracoes(const QString &nome, const QString &destino) {
    copia(Plataforma::localizaSemCaixa(pastaDeConfiguracoes(), nome), destino, Limite_de_Copia(nome));
}

void Importa_Arquivo_de_Configuracoes(const QString &origem, const QString &nome) {
    copia(origem, Plataforma::localizaSemCaixa(pastaDeConfiguracoes(), nome), Limite_de_Copia(nome));
}

void Importa_Banco_de_Frases(const QString &origem) {
    const QString alvo = Caminho_do_Banco_de_Frases();
    const qint64 limite = Limite_de_Copia(nome(Nomes::BancoDeFrases));
    std::optional<QByteArray> anterior;
    if (!mesmaEntrada(origem, alvo)) {
        const QByteArray novo = le(origem, limite);
        anterior = conteudoAnterior(alvo, limite);
        grava(alvo, novo);
    }
    try {
        Atualizar_Banco_de_Frases_ZA();
    } catch (const ErroDoBancoDeFrases &erro) {
        if (anterior) {
            restaura(alvo, anterior);
            try {
                Le_Frases_do_Arquivo();
            } catch (const std::exception &) {
                // The bank in memory serves the phrase editor only; the file is what counts.
            }
        }
        throw ErroDeCopia(QString::fromUtf8(erro.what()));
    }
}

void Exporta_Configuracoes(const QString &destino, const OpcoesDaExportacao &opcoes) {
    const QString pasta = pastaDeConfiguracoes();
    QStringList arquivos = Arquivos_da_Exportacao_de_Configuracoes();
    if (opcoes.referenciasRapidas)
        arquivos << nome(Nomes::ReferenciasRapidas);
    if (opcoes.bancoDeFrases)
        arquivos << nome(Nomes::BancoDeFrases);
    for (const QString &arquivo : arquivos)
        if (Plataforma::existeSemCaixa(pasta, arquivo))
            copia(Plataforma::localizaSemCaixa(pasta, arquivo),
                  Plataforma::localizaSemCaixa(destino, arquivo), Limite_de_Copia(arquivo));
    if (opcoes.mascaras && Tem_Pasta_de_Mascaras(pasta))
        Copia_Pasta_de_Mascaras(pasta, destino);
}

bool Pasta_Tem_Configuracoes(const QString &pasta) {
    return Plataforma::existeSemCaixa(pasta, nome(Nomes::ConfiguracoesPrincipais));
}

void Importa_Arquivos_de_Configuracoes(const QString &origem) {
    const QString pasta = pastaDeConfiguracoes();
    if (!Pasta_Tem_Configuracoes(origem))
        throw ErroDeCopia(QStringLiteral("\"%1\" não contém o arquivo %2.")
                              .arg(origem, nome(Nomes::ConfiguracoesPrincipais)));

    // Everything is read before anything is written: a file that cannot be
    // read changes nothing.
    InstalacaoConjunta instalacao;
    for (const QString &arquivo : Arquivos_da_Importacao_de_Configuracoes()) {
        if (!Plataforma::existeSemCaixa(origem, arquivo))
            continue;
        const QString fonte = Plataforma::localizaSemCaixa(origem, arquivo);
        const QString destino = Plataforma::localizaSemCaixa(pasta, arquivo);
        if (!mesmaEntrada(fonte, destino))
            instalacao.substitui(destino, le(fonte, Limite_de_Copia(arquivo)));
    }
    QString erro;
    if (!instalacao.aplica(&erro))
        throw ErroDeCopia(erro);
}

bool Tem_Pasta_de_Mascaras(const QString &pasta) {
    return pastaReal(Plataforma::localizaSemCaixa(pasta, nome(Nomes::PastaDeMascaras)));
}

void Copia_Pasta_de_Mascaras(const QString &origem, const QString &destino) {
    const QString fonte = Plataforma::localizaSemCaixa(origem, nome(Nomes::PastaDeMascaras));
    const QString alvo = Plataforma::localizaSemCaixa(destino, nome(Nomes::PastaDeMascaras));
    if (!pastaReal(fonte))
        throw ErroDeCopia(QStringLiteral("\"%1\" não é uma pasta.").arg(fonte));
    if (mesmaEntrada(fonte, alvo))
        return;
    if (!pastaReal(alvo)) {
        if (!QDir().mkdir(alvo, QFile::Permissions::fromInt(ModoDasPastas)) || !pastaReal(alvo))
            throw ErroDeCopia(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(alvo));
    }
    const QStringList entradas = QDir(fonte).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entrada : entradas) {
        const QString caminho = fonte + u'/' + entrada;
        const std::optional<struct stat> estado = estadoDe(caminho);
        // A link may lead out of the folder, and pipes and devices hold no
        // template: only plain files and real folders are copied.
        if (!estado || !(S_ISREG(estado->st_mode) || S_ISDIR(estado->st_mode)))
            continue;
        if (!CopyAllFiles(caminho, alvo, false))
            throw ErroDeCopia(
                QStringLiteral("Não foi possível copiar \"%1\" para \"%2\".").arg(caminho, alvo));
    }
}

void Reseta_Arquivos_de_Configuracoes(bool bancoDeFrases) {
    const QString pasta = pastaDeConfiguracoes();
    for (const char *extensao : {"INI", "TMP", "PLD", "PRE", "UPDATE"})
        DeleteFilesWithWildCard(pasta, QString(), QString::fromLatin1(extensao));
    for (const QString &arquivo :
         {nome(Nomes::ConfiguracoesLocais), nome(Nomes::ConfiguracoesDoServidorLocal),
          QStringLiteral("Solvan_ZB_sls.cfg"), QStringLiteral("Solvan_ZE_sls.cfg"),
          QStringLiteral("Solvan_ZC_sls.cfg")})
        if (Plataforma::existeSemCaixa(pasta, arquivo)) {
            const QString caminho = Plataforma::localizaSemCaixa(pasta, arquivo);
            // A folder of that name is not ours to remove; a link goes as a link.
            if (!pastaReal(caminho))
                Plataforma::removeSemSeguirLigacoes(caminho);
        }
    if (bancoDeFrases)
        Resetar_Banco_de_Frases_ZA();
}
