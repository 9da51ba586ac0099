#include "Banco_de_Frases/BancoDeFrases.h"

#include "Banco_de_Frases/ConversaoDeIni.h"
#include "Banco_de_Frases/XMLConfig.h"
#include "Norv_RotinasGerais/Erros.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "Plataforma/Sistema/TextoDeArquivo.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Keys of older versions, read once and moved to their current names.
struct FraseObsoleta {
    QStringView secao;
    QStringView chave;
    QStringView atual;
};
constexpr FraseObsoleta Obsoletas[] = {
    {Secao_Frases_Mamas, u"Frase_Introdutoria_Mamas", u"_Frase_Introdutoria_Mamas"},
    {Secao_Frases_Mamografia, u"Frase_Introdutoria_Mamografia", u"_Frase_Introdutoria_Mamografia"},
    {Secao_Frases_Mamas, u"Frase_Inicial_Laudo_Mamas", u"Frase__Inicial_Laudo_Mamas"},
};
constexpr qsizetype QuantidadeDeObsoletas = std::size(Obsoletas);

QString identificacao(QStringView secao, QStringView chave) {
    QString resultado;
    resultado.reserve(secao.size() + 1 + chave.size());
    resultado.append(secao).append(QLatin1Char('/')).append(chave);
    return resultado;
}

// Only 'A' to 'Z': an accented capital must be typed as it is.
QString minusculasAscii(const QString &texto) {
    QString resultado = texto;
    for (QChar &c : resultado)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return resultado;
}

struct Banco {
    // Parallel to Frases_Padrao(); the names as QString, made once.
    std::vector<QString> secoes, chaves, textos;
    std::array<QString, QuantidadeDeObsoletas> obsoletas;
    std::array<FraseDoUsuario, Quantidade_de_Frases_do_Usuario> usuario;
    std::array<QString, Quantidade_de_Frases_do_Usuario> nomesDobrados;
    std::array<QString, Quantidade_de_Frases_do_Usuario> chavesDoUsuario;
    QHash<QString, qsizetype> indice;

    Banco() {
        const auto tabela = Frases_Padrao();
        for (const FrasePadrao &frase : tabela) {
            indice.insert(identificacao(frase.secao, frase.chave), qsizetype(chaves.size()));
            secoes.push_back(frase.secao.toString());
            chaves.push_back(frase.chave.toString());
        }
        textos.assign(tabela.size(), Frase_Nao_Definida);
        obsoletas.fill(Frase_Nao_Definida);
        for (int i = 0; i < Quantidade_de_Frases_do_Usuario; ++i)
            chavesDoUsuario[i] = Chave_da_Frase_do_Usuario(i);
    }

    void defineSlot(int i, FraseDoUsuario frase) {
        nomesDobrados[i] = minusculasAscii(frase.nome);
        usuario[i] = std::move(frase);
    }
};

Banco &banco() {
    static Banco unico;
    return unico;
}

QString pastaDoBanco() {
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    if (pasta.isEmpty())
        throw ErroDoBancoDeFrases(QStringLiteral("A pasta de configurações não está acessível"));
    return pasta;
}

Plataforma::PastaSegura pastaAberta() {
    QString erro;
    Plataforma::PastaSegura pasta = Plataforma::PastaSegura::abre(pastaDoBanco(), &erro);
    if (!pasta.valida())
        throw ErroDoBancoDeFrases(erro);
    return pasta;
}

QString nomeDoBanco() {
    return QString::fromLatin1(Nomes::BancoDeFrases);
}

// An older version kept the bank under another name; it is taken over while
// the current file does not exist. A failed move is of no consequence: the
// bank is then built from its defaults.
void adotaArquivoDeNomeAntigo(const Plataforma::PastaSegura &pasta) {
    if (pasta.existe(pasta.nomeSemCaixa(nomeDoBanco())))
        return;
    const QString antigo = pasta.nomeSemCaixa(QString::fromLatin1(Nomes::BancoDeFrasesAntigo));
    if (pasta.tipo(antigo) == Plataforma::PastaSegura::Tipo::Arquivo)
        (void)pasta.renomeia(antigo, nomeDoBanco());
}

AvisoDeBancoDeFrasesRefeito &avisoDeBancoRefeito() {
    static AvisoDeBancoDeFrasesRefeito aviso;
    return aviso;
}

// Keeps the file that is about to be replaced by the defaults beside it
// under a dated name, so the user's texts can still be recovered, and logs
// it. Throws when no copy could be made: the file must then stay. What is
// no file of ours (a link, a pipe, a device) holds no texts to keep; a file
// too large to be read is kept by moving it aside.
void guardaCopiaDatada(const Plataforma::PastaSegura &pasta, const QString &nome,
                       const QString &motivoDaCopia, const QString &problema) {
    using Estado = Plataforma::LeituraDeArquivo::Estado;
    const Plataforma::LeituraDeArquivo atual = pasta.le(nome, TXMLConfig::LimiteDeTamanho);
    if (atual.estado == Estado::Recusado || atual.estado == Estado::Ausente) {
        Alimenta_Log(
            QStringLiteral("Erro: %1. O banco de frases será refeito com os textos padrão").arg(problema));
        return;
    }
    const QString base = QFileInfo(nomeDoBanco()).completeBaseName() + QLatin1Char('_') + motivoDaCopia +
                         QLatin1Char('_') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    const QString extensao = QStringLiteral(".FRS");
    QString copia = base + extensao;
    for (int n = 2; pasta.existe(copia); ++n)
        copia = base + QLatin1Char('_') + QString::number(n) + extensao;
    QString erro = atual.erro;
    const bool guardada =
        atual.estado == Estado::GrandeDemais
            ? pasta.renomeia(nome, copia, &erro)
            : atual.lido() && pasta.grava(copia, atual.bytes, Nomes::ModoCompartilhado, &erro);
    if (!guardada)
        throw ErroDoBancoDeFrases(
            QStringLiteral("%1 e não pôde ser copiado (%2); o arquivo foi mantido como está")
                .arg(problema, erro));
    Alimenta_Log(QStringLiteral("Erro: %1. Uma cópia do arquivo foi guardada em \"%2\" e o banco de frases "
                                "será refeito com os textos padrão")
                     .arg(problema, pasta.caminhoDe(copia)));
    if (avisoDeBancoRefeito())
        avisoDeBancoRefeito()(problema, pasta.caminhoDe(copia));
}

// The old INI form found sections and keys without regard to letter case, so
// a name spelled otherwise there (by an older version or by hand) held the
// user's text; the XML form finds names exactly. Such names take their
// current spelling, or the text would silently give way to its default. A
// key already present under its current spelling keeps it (the INI form read
// the first of the two anyway).
void adotaGrafiaAtual(ElementoXml &raiz) {
    QHash<QString, QString> conhecidas; // folded section/key -> current key
    const auto conhece = [&](QStringView secao, QStringView chave) {
        conhecidas.insert(identificacao(secao, chave).toCaseFolded(), chave.toString());
    };
    for (const FrasePadrao &frase : Frases_Padrao())
        conhece(frase.secao, frase.chave);
    for (const FraseObsoleta &obsoleta : Obsoletas)
        conhece(obsoleta.secao, obsoleta.chave);
    for (int i = 0; i < Quantidade_de_Frases_do_Usuario; ++i)
        conhece(Secao_Frases_do_Usuario, Chave_da_Frase_do_Usuario(i));

    for (ElementoXml &secao : raiz.filhos) {
        for (QStringView atual : Secoes_do_Banco_de_Frases)
            if (QStringView(secao.nome).compare(atual, Qt::CaseInsensitive) == 0)
                secao.nome = atual.toString();
        for (auto &atributo : secao.atributos) {
            const QString atual =
                conhecidas.value(identificacao(secao.nome, atributo.first).toCaseFolded(), atributo.first);
            const bool jaPresente = std::any_of(secao.atributos.cbegin(), secao.atributos.cend(),
                                                [&](const auto &outro) { return outro.first == atual; });
            if (!jaPresente)
                atributo.first = atual;
        }
    }
}

// Converts an old INI-form file in place. False when it cannot be converted:
// a dated copy is then kept and the file's contents are to be ignored.
bool converteArquivoIni(const Plataforma::PastaSegura &pasta, const QString &nome) {
    const QString caminho = pasta.caminhoDe(nome);
    ElementoXml raiz;
    raiz.nome = QStringLiteral("XML_Configuration");
    QString motivo;
    bool convertido = INI2XML(caminho, raiz, true, &motivo);
    adotaGrafiaAtual(raiz);
    // Text without a single section is no old phrase bank either: turning it
    // into an empty document would lose it silently.
    if (convertido && raiz.filhos.empty()) {
        const std::optional<QString> texto =
            Plataforma::leTextoDeArquivo(caminho, nullptr, TXMLConfig::LimiteDeTamanho);
        if (texto && !texto->trimmed().isEmpty()) {
            convertido = false;
            motivo = QStringLiteral("o arquivo não é XML nem contém seções");
        }
    }
    if (!convertido) {
        guardaCopiaDatada(pasta, nome, QStringLiteral("antigo"),
                          QStringLiteral("o banco de frases antigo \"%1\" não pôde ser convertido: %2")
                              .arg(caminho, motivo));
        return false;
    }
    QString erro;
    if (!pasta.grava(nome, Documento_XML(raiz), Nomes::ModoCompartilhado, &erro))
        throw ErroDoBancoDeFrases(
            QStringLiteral("Não foi possível converter o banco de frases \"%1\": %2").arg(caminho, erro));
    return true;
}

// Reads the bank from `nome` of `pasta`; with `ignorarArquivo` as if the
// file held nothing.
void leFrases(const Plataforma::PastaSegura &pasta, const QString &nome, bool ignorarArquivo) {
    Banco &b = banco();
    const TXMLConfig xml(ignorarArquivo ? QString() : pasta.caminhoDe(nome));
    if (xml.ArquivoDanificado())
        guardaCopiaDatada(pasta, nome, QStringLiteral("danificado"),
                          QStringLiteral("o banco de frases está danificado (%1)").arg(xml.ErroDeLeitura()));
    for (size_t i = 0; i < b.textos.size(); ++i)
        b.textos[i] = xml.ReadString(b.secoes[i], b.chaves[i], Frase_Nao_Definida);
    for (qsizetype i = 0; i < QuantidadeDeObsoletas; ++i)
        b.obsoletas[i] =
            xml.ReadString(Obsoletas[i].secao.toString(), Obsoletas[i].chave.toString(), Frase_Nao_Definida);
    const QString secaoDoUsuario = Secao_Frases_do_Usuario.toString();
    for (int i = 0; i < Quantidade_de_Frases_do_Usuario; ++i) {
        const QString valor = xml.ReadString(secaoDoUsuario, b.chavesDoUsuario[i], QString());
        if (!valor.isEmpty())
            b.defineSlot(i, Separa_Frase_do_Usuario(valor));
    }
}

qsizetype indiceDaFrase(QStringView secao, QStringView chave) {
    return banco().indice.value(identificacao(secao, chave), -1);
}

} // namespace

FraseDoUsuario Separa_Frase_do_Usuario(const QString &valor) {
    const qsizetype cerquilha = valor.indexOf(QLatin1Char('#'));
    if (cerquilha < 0)
        return {valor, QString(), valor};
    return {valor, valor.left(cerquilha), valor.mid(cerquilha + 1)};
}

QString Chave_da_Frase_do_Usuario(int indice) {
    return QStringLiteral("Frase_do_Usuario_") + QString::number(indice);
}

void Define_Aviso_de_Banco_de_Frases_Refeito(AvisoDeBancoDeFrasesRefeito aviso) {
    avisoDeBancoRefeito() = std::move(aviso);
}

QString Caminho_do_Banco_de_Frases() {
    return Plataforma::localizaSemCaixa(pastaDoBanco(), nomeDoBanco());
}

void Atualizar_Banco_de_Frases_ZA() {
    const Plataforma::PastaSegura pasta = pastaAberta();
    // Read and rewritten whole under the folder's lock: another user saving
    // meanwhile loses nothing, and nobody reads a bank half made.
    const Plataforma::TravaDaPasta trava(pasta.caminho());
    // The old name is taken over before the format is looked at, so a file
    // of the oldest versions (old name, INI form) is converted too.
    adotaArquivoDeNomeAntigo(pasta);
    const QString nome = pasta.nomeSemCaixa(nomeDoBanco());
    bool ignorarArquivo = false;
    if (Arquivo_de_Frases_Precisa_ser_Convertido_para_XML(pasta.caminhoDe(nome)))
        ignorarArquivo = !converteArquivoIni(pasta, nome);
    leFrases(pasta, nome, ignorarArquivo);
    Renomeia_Frases_Antigas_Obsoletas();
    Repoe_Itens_Inexistentes();
    Grava_Novo_Arquivo_de_Frases();
}

void Le_Frases_do_Arquivo() {
    const Plataforma::PastaSegura pasta = pastaAberta();
    adotaArquivoDeNomeAntigo(pasta);
    leFrases(pasta, pasta.nomeSemCaixa(nomeDoBanco()), false);
}

void Renomeia_Frases_Antigas_Obsoletas() {
    Banco &b = banco();
    for (qsizetype i = 0; i < QuantidadeDeObsoletas; ++i)
        if (b.obsoletas[i] != Frase_Nao_Definida)
            b.textos[indiceDaFrase(Obsoletas[i].secao, Obsoletas[i].atual)] = b.obsoletas[i];
}

void Repoe_Itens_Inexistentes() {
    Banco &b = banco();
    const auto tabela = Frases_Padrao();
    for (size_t i = 0; i < b.textos.size(); ++i)
        if (b.textos[i] == Frase_Nao_Definida)
            b.textos[i] = tabela[i].texto.toString();
}

void Grava_Novo_Arquivo_de_Frases() {
    Banco &b = banco();
    QByteArray bytes;
    try {
        TXMLConfig xml{QString()};
        for (size_t i = 0; i < b.textos.size(); ++i)
            xml.WriteString(b.secoes[i], b.chaves[i], b.textos[i]);
        const QString secaoDoUsuario = Secao_Frases_do_Usuario.toString();
        for (int i = 0; i < Quantidade_de_Frases_do_Usuario; ++i) {
            FraseDoUsuario &frase = b.usuario[i];
            frase.valor = frase.nome + QLatin1Char('#') + frase.texto;
            xml.WriteString(secaoDoUsuario, b.chavesDoUsuario[i], frase.valor);
        }
        bytes = xml.Conteudo();
    } catch (const std::exception &erro) {
        throw ErroDoBancoDeFrases(QStringLiteral("Não foi possível gravar o banco de frases: ") +
                                  QString::fromUtf8(erro.what()));
    }
    const Plataforma::PastaSegura pasta = pastaAberta();
    const Plataforma::TravaDaPasta trava(pasta.caminho());
    const QString existente = pasta.nomeSemCaixa(nomeDoBanco());
    // Built whole under a fresh name and renamed over the old file: the user
    // is never left without a phrase bank. Every user of the group reads
    // and writes it, whoever made the file before.
    QString erro;
    if (!pasta.grava(nomeDoBanco(), bytes, Nomes::ModoCompartilhado, &erro))
        throw ErroDoBancoDeFrases(Falha_ao_Gravar(pasta.caminhoDe(nomeDoBanco()), erro));
    // A copy spelled otherwise (from Windows) has been taken in whole.
    if (existente != nomeDoBanco())
        (void)pasta.removeArquivo(existente);
}

void Exclui_Frases_do_Usuario() {
    Banco &b = banco();
    for (int i = 0; i < Quantidade_de_Frases_do_Usuario; ++i)
        b.defineSlot(i, FraseDoUsuario{});
}

void Resetar_Banco_de_Frases_ZA() {
    Exclui_Frases_do_Usuario();
    const Plataforma::PastaSegura pasta = pastaAberta();
    const Plataforma::TravaDaPasta trava(pasta.caminho());
    if (!pasta.existe(pasta.nomeSemCaixa(nomeDoBanco()))) {
        Atualizar_Banco_de_Frases_ZA();
        return;
    }
    // Rebuilt as if the file were gone, then written over it.
    leFrases(pasta, QString(), true);
    Repoe_Itens_Inexistentes();
    Grava_Novo_Arquivo_de_Frases();
}

QString Troca_Palavra_Por_Frase_Especial(const QString &word) {
    if (word.isEmpty())
        return word;
    const Banco &b = banco();
    const QString dobrada = minusculasAscii(word);
    for (int i = 0; i < Quantidade_de_Frases_do_Usuario; ++i)
        if (b.nomesDobrados[i] == dobrada)
            return b.usuario[i].texto;
    return word;
}

QString Texto_da_Frase(QStringView secao, QStringView chave) {
    const qsizetype i = indiceDaFrase(secao, chave);
    return i < 0 ? Frase_Nao_Definida : banco().textos[i];
}

bool Define_Texto_da_Frase(QStringView secao, QStringView chave, const QString &texto) {
    const qsizetype i = indiceDaFrase(secao, chave);
    if (i < 0)
        return false;
    banco().textos[i] = texto;
    return true;
}

const FraseDoUsuario &Frase_do_Usuario(int indice) {
    static const FraseDoUsuario vazia;
    if (indice < 0 || indice >= Quantidade_de_Frases_do_Usuario)
        return vazia;
    return banco().usuario[indice];
}

bool Define_Frase_do_Usuario(int indice, const QString &nome, const QString &texto) {
    if (indice < 0 || indice >= Quantidade_de_Frases_do_Usuario || nome.contains(QLatin1Char('#')))
        return false;
    banco().defineSlot(indice, FraseDoUsuario{nome + QLatin1Char('#') + texto, nome, texto});
    return true;
}
