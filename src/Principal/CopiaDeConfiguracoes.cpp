#include "Principal/CopiaDeConfiguracoes.h"

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Norv_RotinasGerais/ArquivosEPastas.h"
#include "Norv_RotinasGerais/Erros.h"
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

void grava(const QString &caminho, const QByteArray &bytes, std::optional<mode_t> modo) {
    QString erro;
    if (!Plataforma::gravaSemSeguirLigacoes(caminho, bytes, modo, &erro))
        throw ErroDeCopia(Falha_ao_Gravar(caminho, erro));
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
        anterior
            ? Plataforma::gravaSemSeguirLigacoes(caminho, *anterior, NaPastaDeConfiguracoes.arquivos, &erro)
            : (Plataforma::removeSemSeguirLigacoes(caminho) || !Plataforma::existeEntrada(caminho));
    if (!ok)
        Alimenta_Log(QStringLiteral("Erro: não foi possível restaurar \"%1\". %2").arg(caminho, erro));
}

void copia(const QString &origem, const QString &destino, qint64 limite, std::optional<mode_t> modo) {
    if (mesmaEntrada(origem, destino))
        return;
    grava(destino, le(origem, limite), modo);
}

bool mesmaPasta(const Plataforma::PastaSegura &a, const struct stat &b) {
    struct stat estado {};
    return ::fstat(a.fd(), &estado) == 0 && estado.st_dev == b.st_dev && estado.st_ino == b.st_ino;
}

// Copies what `fonte` holds into `alvo`: plain files and real folders only
// (a link may lead out of the folder; pipes and devices hold no template),
// names matched without regard to letter case, files of the same name
// replaced. `raiz` is the folder the copy goes into, never copied into
// itself when it lies inside `fonte`.
void copiaArvore(const Plataforma::PastaSegura &fonte, const Plataforma::PastaSegura &alvo,
                 const struct stat &raiz, const ModosDaCopia &modos, int profundidade) {
    using Tipo = Plataforma::PastaSegura::Tipo;
    QStringList entradas = fonte.entradas();
    entradas.sort(Qt::CaseInsensitive);
    for (const QString &entrada : entradas) {
        QString erro;
        const Tipo tipo = fonte.tipo(entrada);
        if (tipo == Tipo::Arquivo) {
            const Plataforma::LeituraDeArquivo leitura = fonte.le(entrada, Limite_de_Copia(entrada));
            if (!leitura.lido())
                throw ErroDeCopia(QStringLiteral("Não foi possível ler \"%1\": %2")
                                      .arg(fonte.caminhoDe(entrada), leitura.erro));
            if (!alvo.grava(alvo.nomeSemCaixa(entrada), leitura.bytes, modos.arquivos, &erro))
                throw ErroDeCopia(Falha_ao_Gravar(alvo.caminhoDe(entrada), erro));
        } else if (tipo == Tipo::Pasta && profundidade < ProfundidadeMaximaDasMascaras) {
            const Plataforma::PastaSegura sub = fonte.subpasta(entrada, &erro);
            if (sub.valida() && mesmaPasta(sub, raiz))
                continue;
            const Plataforma::PastaSegura destino =
                sub.valida() ? alvo.criaSubpasta(alvo.nomeSemCaixa(entrada), modos.pastas, &erro)
                             : Plataforma::PastaSegura();
            if (!destino.valida())
                throw ErroDeCopia(
                    QStringLiteral("Não foi possível copiar \"%1\": %2").arg(fonte.caminhoDe(entrada), erro));
            copiaArvore(sub, destino, raiz, modos, profundidade + 1);
        }
    }
}

// The templates folder of `origem` (found without regard to letter case)
// merged into that of `destino`, made when missing.
void copiaPastaDeMascaras(const QString &origem, const QString &destino, const ModosDaCopia &modos) {
    const QString nomeDaPasta = nome(Nomes::PastaDeMascaras);
    const QString fonte = Plataforma::localizaSemCaixa(origem, nomeDaPasta);
    if (!pastaReal(fonte))
        throw ErroDeCopia(QStringLiteral("\"%1\" não é uma pasta.").arg(fonte));
    if (mesmaEntrada(fonte, Plataforma::localizaSemCaixa(destino, nomeDaPasta)))
        return;
    QString erro;
    const Plataforma::PastaSegura pastaDaFonte = Plataforma::PastaSegura::abre(fonte, &erro);
    const Plataforma::PastaSegura pastaDoDestino = Plataforma::PastaSegura::abre(destino, &erro);
    const Plataforma::PastaSegura alvo =
        pastaDoDestino.valida()
            ? pastaDoDestino.criaSubpasta(pastaDoDestino.nomeSemCaixa(nomeDaPasta), modos.pastas, &erro)
            : Plataforma::PastaSegura();
    struct stat raiz {};
    if (!pastaDaFonte.valida() || !alvo.valida() || ::fstat(alvo.fd(), &raiz) != 0)
        throw ErroDeCopia(QStringLiteral("Não foi possível criar a pasta \"%1\": %2")
                              .arg(QDir(destino).filePath(nomeDaPasta), erro));
    copiaArvore(pastaDaFonte, alvo, raiz, modos, 0);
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
    copia(origem, destino, Limite_de_Copia(QFileInfo(destino).fileName()), NaPastaDoUsuario.arquivos);
}

void Exporta_Arquivo_de_Configuracoes(const QString &nome, const QString &destino) {
    copia(Plataforma::localizaSemCaixa(pastaDeConfiguracoes(), nome), destino, Limite_de_Copia(nome),
          NaPastaDoUsuario.arquivos);
}

void Importa_Arquivo_de_Configuracoes(const QString &origem, const QString &nome) {
    copia(origem, Plataforma::localizaSemCaixa(pastaDeConfiguracoes(), nome), Limite_de_Copia(nome),
          NaPastaDeConfiguracoes.arquivos);
}

void Importa_Banco_de_Frases(const QString &origem) {
    const QString alvo = Caminho_do_Banco_de_Frases();
    const qint64 limite = Limite_de_Copia(nome(Nomes::BancoDeFrases));
    std::optional<QByteArray> anterior;
    if (!mesmaEntrada(origem, alvo)) {
        const QByteArray novo = le(origem, limite);
        anterior = conteudoAnterior(alvo, limite);
        grava(alvo, novo, NaPastaDeConfiguracoes.arquivos);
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
                  Plataforma::localizaSemCaixa(destino, arquivo), Limite_de_Copia(arquivo),
                  NaPastaDoUsuario.arquivos);
    if (opcoes.mascaras && Tem_Pasta_de_Mascaras(pasta))
        copiaPastaDeMascaras(pasta, destino, NaPastaDoUsuario);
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

void Importa_Pasta_de_Mascaras(const QString &origem) {
    copiaPastaDeMascaras(origem, pastaDeConfiguracoes(), NaPastaDeConfiguracoes);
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
