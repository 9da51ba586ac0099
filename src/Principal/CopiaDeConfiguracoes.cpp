#include "Principal/CopiaDeConfiguracoes.h"

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Norv_RotinasGerais/ArquivosEPastas.h"
#include "Norv_RotinasGerais/Erros.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Principal/InstalacaoConjunta.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using Plataforma::PastaSegura;

// What a copy creates. In the configuration folder every user of the
// folder's group reads and writes it; in a folder of the user's own it gets
// the modes of any file the user makes there (the umask's).
struct ModosDaCopia {
    std::optional<mode_t> arquivos;
    std::optional<mode_t> pastas;
};
constexpr ModosDaCopia NaPastaDeConfiguracoes{Nomes::ModoCompartilhado, Nomes::ModoDePastaCompartilhada};
constexpr ModosDaCopia NaPastaDoUsuario{};

// Folders nested deeper than this in a templates folder are not ours.
constexpr int ProfundidadeMaximaDasMascaras = 16;

QString nome(const char *canonico) {
    return QString::fromLatin1(canonico);
}

QString rodape(const char *exame) {
    return nome(exame) + QLatin1String(Nomes::ExtensaoDeRodape);
}

PastaSegura pastaDeConfiguracoes() {
    const QString caminho = Descobre_Pasta_de_Configuracoes();
    const PastaSegura pasta = caminho.isEmpty() ? PastaSegura() : PastaSegura::abre(caminho);
    if (!pasta.valida())
        throw ErroDeCopia(QStringLiteral("A pasta de configurações não está disponível."));
    return pasta;
}

std::optional<struct stat> estadoDe(const QString &caminho) {
    struct stat estado {};
    if (::lstat(QFile::encodeName(caminho).constData(), &estado) != 0)
        return std::nullopt;
    return estado;
}

std::optional<struct stat> estadoDe(const PastaSegura &pasta, const QString &nome) {
    struct stat estado {};
    if (!pasta.valida() ||
        ::fstatat(pasta.fd(), QFile::encodeName(nome).constData(), &estado, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return estado;
}

// The same entry reached twice (by two paths, or two hard links of one
// file): nothing to copy.
bool mesmaEntrada(const std::optional<struct stat> &a, const std::optional<struct stat> &b) {
    return a && b && a->st_dev == b->st_dev && a->st_ino == b->st_ino;
}

QByteArray lido(Plataforma::LeituraDeArquivo leitura, const QString &caminho) {
    if (!leitura.lido())
        throw ErroDeCopia(QStringLiteral("Não foi possível ler \"%1\": %2")
                              .arg(caminho, leitura.erro.isEmpty() ? QStringLiteral("o arquivo não existe")
                                                                   : leitura.erro));
    return std::move(leitura.bytes);
}

// The file a user chose by its path.
QByteArray le(const QString &caminho, qint64 limite) {
    return lido(Plataforma::leSemSeguirLigacoes(caminho, limite), caminho);
}

QByteArray le(const PastaSegura &pasta, const QString &nome, qint64 limite) {
    return lido(pasta.le(nome, limite), pasta.caminhoDe(nome));
}

// The folder of the file `caminho` the user chose to write, opened;
// `nome` receives the file's name.
PastaSegura pastaDoArquivo(const QString &caminho, QString *nome) {
    QString erro;
    PastaSegura pasta = PastaSegura::doArquivo(caminho, nome, &erro);
    if (!pasta.valida())
        throw ErroDeCopia(Falha_ao_Gravar(caminho, erro));
    return pasta;
}

void grava(const PastaSegura &pasta, const QString &nome, const QByteArray &bytes,
           std::optional<mode_t> modo) {
    QString erro;
    if (!pasta.grava(nome, bytes, modo, &erro))
        throw ErroDeCopia(Falha_ao_Gravar(pasta.caminhoDe(nome), erro));
}

// What a file about to be replaced holds, to put it back if what follows
// fails; nothing when no plain file stands under the name (a link or
// anything else planted there holds nothing of ours).
std::optional<QByteArray> conteudoAnterior(const PastaSegura &pasta, const QString &nome, qint64 limite) {
    if (pasta.tipo(nome) != PastaSegura::Tipo::Arquivo)
        return std::nullopt;
    return le(pasta, nome, limite);
}

// Puts back what `nome` held before it was replaced; a failure is only
// logged (the error that led here is the one the caller reports).
void restaura(const PastaSegura &pasta, const QString &nome, const std::optional<QByteArray> &anterior) {
    QString erro;
    const bool ok = anterior ? pasta.grava(nome, *anterior, NaPastaDeConfiguracoes.arquivos, &erro)
                             : pasta.removeArquivo(nome, &erro);
    if (!ok)
        Alimenta_Log(
            QStringLiteral("Erro: não foi possível restaurar \"%1\". %2").arg(pasta.caminhoDe(nome), erro));
}

// `nome` of `origem` copied over `alvo` of `destino`, both folders opened.
void copia(const PastaSegura &origem, const QString &nome, const PastaSegura &destino, const QString &alvo,
           qint64 limite, std::optional<mode_t> modo) {
    if (mesmaEntrada(estadoDe(origem, nome), estadoDe(destino, alvo)))
        return;
    grava(destino, alvo, le(origem, nome, limite), modo);
}

// The templates folder of `origem` (found without regard to letter case,
// entered only when it is a real folder) walked into that of `destino`,
// made when missing: plain files and real folders only (a link may lead out
// of the folder; pipes and devices hold no template), names matched without
// regard to letter case, files of the same name replaced.
void copiaPastaDeMascaras(const PastaSegura &origem, const PastaSegura &destino, const ModosDaCopia &modos) {
    const QString nomeDaPasta = nome(Nomes::PastaDeMascaras);
    QString erro;
    const PastaSegura fonte = origem.subpasta(origem.nomeSemCaixa(nomeDaPasta), &erro);
    if (!fonte.valida())
        throw ErroDeCopia(erro);
    const QString nomeNoDestino = destino.nomeSemCaixa(nomeDaPasta);
    struct stat aberta {};
    if (::fstat(fonte.fd(), &aberta) == 0 && mesmaEntrada(aberta, estadoDe(destino, nomeNoDestino)))
        return;
    const PastaSegura alvo = destino.criaSubpasta(nomeNoDestino, modos.pastas, &erro);
    if (!alvo.valida())
        throw ErroDeCopia(QStringLiteral("Não foi possível criar a pasta \"%1\": %2")
                              .arg(destino.caminhoDe(nomeDaPasta), erro));
    Plataforma::OpcoesDaCopiaDeArvore opcoes;
    opcoes.arquivos = modos.arquivos;
    opcoes.pastas = modos.pastas;
    opcoes.limite = Limite_de_Copia;
    opcoes.profundidadeMaxima = ProfundidadeMaximaDasMascaras;
    if (!Plataforma::copiaArvore(fonte, alvo, opcoes, &erro)) {
        // A write's failure names its file already: its clause said once.
        const bool naGravacao =
            erro.startsWith(QStringLiteral("não foi possível gravar"), Qt::CaseInsensitive);
        throw ErroDeCopia(
            naGravacao ? Falha_ao_Gravar(alvo.caminho(), erro)
                       : QStringLiteral("Não foi possível copiar \"%1\": %2").arg(fonte.caminho(), erro));
    }
}

void importaBancoDeFrases(const QByteArray &novo, const std::optional<struct stat> &origem) {
    const PastaSegura cfg = pastaDeConfiguracoes();
    const QString alvo = cfg.nomeSemCaixa(nome(Nomes::BancoDeFrases));
    const qint64 limite = Limite_de_Copia(nome(Nomes::BancoDeFrases));
    std::optional<QByteArray> anterior;
    if (!mesmaEntrada(origem, estadoDe(cfg, alvo))) {
        anterior = conteudoAnterior(cfg, alvo, limite);
        grava(cfg, alvo, novo, NaPastaDeConfiguracoes.arquivos);
    }
    try {
        Atualizar_Banco_de_Frases_ZA();
    } catch (const ErroDoBancoDeFrases &erro) {
        if (anterior) {
            restaura(cfg, alvo, anterior);
            try {
                Le_Frases_do_Arquivo();
            } catch (const std::exception &) {
                // The bank in memory serves the phrase editor only; the file is what counts.
            }
        }
        throw ErroDeCopia(QString::fromUtf8(erro.what()));
    }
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
    if (mesmaEntrada(estadoDe(origem), estadoDe(destino)))
        return;
    QString nomeDoDestino;
    const PastaSegura pasta = pastaDoArquivo(destino, &nomeDoDestino);
    grava(pasta, nomeDoDestino, le(origem, Limite_de_Copia(nomeDoDestino)), NaPastaDoUsuario.arquivos);
}

void Exporta_Arquivo_de_Configuracoes(const QString &nome, const QString &destino) {
    const PastaSegura cfg = pastaDeConfiguracoes();
    QString nomeDoDestino;
    const PastaSegura pasta = pastaDoArquivo(destino, &nomeDoDestino);
    copia(cfg, cfg.nomeSemCaixa(nome), pasta, nomeDoDestino, Limite_de_Copia(nome),
          NaPastaDoUsuario.arquivos);
}

void Importa_Arquivo_de_Configuracoes(const QString &origem, const QString &nome) {
    QString arquivo;
    Importa_Arquivo_de_Configuracoes(PastaSegura::doArquivo(origem, &arquivo), arquivo, nome);
}

void Importa_Arquivo_de_Configuracoes(const PastaSegura &pasta, const QString &arquivo, const QString &nome) {
    const PastaSegura cfg = pastaDeConfiguracoes();
    copia(pasta, arquivo, cfg, cfg.nomeSemCaixa(nome), Limite_de_Copia(nome),
          NaPastaDeConfiguracoes.arquivos);
}

void Importa_Banco_de_Frases(const QString &origem) {
    importaBancoDeFrases(le(origem, Limite_de_Copia(nome(Nomes::BancoDeFrases))), estadoDe(origem));
}

void Importa_Banco_de_Frases(const PastaSegura &pasta, const QString &arquivo) {
    importaBancoDeFrases(le(pasta, arquivo, Limite_de_Copia(nome(Nomes::BancoDeFrases))),
                         estadoDe(pasta, arquivo));
}

void Exporta_Configuracoes(const PastaSegura &destino, const OpcoesDaExportacao &opcoes) {
    const PastaSegura cfg = pastaDeConfiguracoes();
    if (!destino.valida())
        throw ErroDeCopia(QStringLiteral("A pasta escolhida não pôde ser aberta."));
    QStringList arquivos = Arquivos_da_Exportacao_de_Configuracoes();
    if (opcoes.referenciasRapidas)
        arquivos << nome(Nomes::ReferenciasRapidas);
    if (opcoes.bancoDeFrases)
        arquivos << nome(Nomes::BancoDeFrases);
    for (const QString &arquivo : arquivos) {
        const QString fonte = cfg.nomeSemCaixa(arquivo);
        if (cfg.existe(fonte))
            copia(cfg, fonte, destino, destino.nomeSemCaixa(arquivo), Limite_de_Copia(arquivo),
                  NaPastaDoUsuario.arquivos);
    }
    if (opcoes.mascaras && Tem_Pasta_de_Mascaras(cfg))
        copiaPastaDeMascaras(cfg, destino, NaPastaDoUsuario);
}

bool Pasta_Tem_Configuracoes(const PastaSegura &pasta) {
    return pasta.existe(pasta.nomeSemCaixa(nome(Nomes::ConfiguracoesPrincipais)));
}

void Importa_Arquivos_de_Configuracoes(const PastaSegura &origem) {
    const PastaSegura cfg = pastaDeConfiguracoes();
    if (!Pasta_Tem_Configuracoes(origem))
        throw ErroDeCopia(QStringLiteral("\"%1\" não contém o arquivo %2.")
                              .arg(origem.caminho(), nome(Nomes::ConfiguracoesPrincipais)));

    // Everything is read before anything is written: a file that cannot be
    // read changes nothing.
    InstalacaoConjunta instalacao;
    for (const QString &arquivo : Arquivos_da_Importacao_de_Configuracoes()) {
        const QString fonte = origem.nomeSemCaixa(arquivo);
        if (!origem.existe(fonte))
            continue;
        const QString destino = cfg.nomeSemCaixa(arquivo);
        if (!mesmaEntrada(estadoDe(origem, fonte), estadoDe(cfg, destino)))
            instalacao.substitui(cfg, destino, le(origem, fonte, Limite_de_Copia(arquivo)));
    }
    QString erro;
    if (!instalacao.aplica(&erro))
        throw ErroDeCopia(erro);
}

bool Tem_Pasta_de_Mascaras(const PastaSegura &pasta) {
    return pasta.tipo(pasta.nomeSemCaixa(nome(Nomes::PastaDeMascaras))) == PastaSegura::Tipo::Pasta;
}

void Importa_Pasta_de_Mascaras(const PastaSegura &origem) {
    copiaPastaDeMascaras(origem, pastaDeConfiguracoes(), NaPastaDeConfiguracoes);
}

void Reseta_Arquivos_de_Configuracoes(bool bancoDeFrases) {
    const PastaSegura cfg = pastaDeConfiguracoes();
    for (const char *extensao : {"INI", "TMP", "PLD", "PRE", "UPDATE"})
        DeleteFilesWithWildCard(cfg.caminho(), QString(), QString::fromLatin1(extensao));
    for (const QString &arquivo :
         {nome(Nomes::ConfiguracoesLocais), nome(Nomes::ConfiguracoesDoServidorLocal),
          QStringLiteral("Solvan_ZB_sls.cfg"), QStringLiteral("Solvan_ZE_sls.cfg"),
          QStringLiteral("Solvan_ZC_sls.cfg")}) {
        const QString presente = cfg.nomeSemCaixa(arquivo);
        // A folder of that name is not ours to remove; a link goes as a link.
        if (cfg.existe(presente) && cfg.tipo(presente) != PastaSegura::Tipo::Pasta)
            cfg.removeArquivo(presente);
    }
    if (bancoDeFrases)
        Resetar_Banco_de_Frases_ZA();
}
