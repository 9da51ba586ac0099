#include "Forms_Compartilhados/ConfiguracoesMamas.h"

#include "Norv_RotinasGerais/FrasesDoLaudo.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivoIni.h"

#include <QHash>

#include <exception>
#include <stdexcept>

namespace {

using enum TesteDaConfiguracao;

constexpr QStringView Secao = u"ConfiguracoesMamas";

constexpr QStringView OrdemPadrao = u"motivo_do_exame*título_da_seção_corpo_do_laudo*frase_inicial_padrão*"
                                    u"pele_e_subcutâneo*padrão_de_substituição_adiposa*cistos*nódulos*"
                                    u"implantes*espaços_retroareolares*axilas";

// A key named exactly like its variable.
#define CHAVE(nome) u"" #nome, &nome

// The reading order; key names are part of the file format.
// clang-format off
constexpr ChaveDeConfiguracao Tabela[] = {
    {CHAVE(TituloUSMamas), ArquivoDeConfiguracoes::Principal, Secao, u"Ultrassonografia de Mamas"},
    {CHAVE(IncluirTituloUSMamas), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(ConclusaoPreferidaCistosSimples), ArquivoDeConfiguracoes::Principal, Secao, u"Cistos simples."},
    {CHAVE(ConclusaoPreferidaCistoEspesso), ArquivoDeConfiguracoes::Principal, Secao, u"Cisto de conteúdo espesso."},
    {CHAVE(ConclusaoPreferidaNoduloSolido), ArquivoDeConfiguracoes::Principal, Secao, u"Nódulo"},
    {CHAVE(ConclusaoPreferidaImplantes), ArquivoDeConfiguracoes::Principal, Secao,
     u"Implantes sem evidências de rotura."},
    {CHAVE(ConclusaoPreferidaMultiplosNodulos), ArquivoDeConfiguracoes::Principal, Secao, u"Nódulos"},
    {CHAVE(ConclusaoPreferidaMastectomia), ArquivoDeConfiguracoes::Principal, Secao, u"Controle pós mastectomia."},
    {CHAVE(ReferirTopografiaUS_de_Mamas), ArquivoDeConfiguracoes::Principal, Secao, u"quadrantes+horas"},
    // Read as "ConfigMamasCitarpele", written as here: one key to the file.
    {CHAVE(ConfigMamasCitarPele), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(ConfigMamasCitarAxilas), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(ConfigMamasCitarRegRetroareolares), ArquivoDeConfiguracoes::Principal, Secao, u"false", IgualATrue},
    {CHAVE(CitarPlanosMusculares), ArquivoDeConfiguracoes::Principal, Secao, u"false", IgualATrue},
    {CHAVE(UsarTerminologiaBIRADS), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(ReferirCistosUmaMedida), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(MamaReferirImagemNodular), ArquivoDeConfiguracoes::Principal, Secao, u"false", IgualATrue},
    {CHAVE(SaltarLinhasMamas), ArquivoDeConfiguracoes::Principal, Secao, u"false", IgualATrue},
    {CHAVE(FraseDemaisAchadosNormaisMamas), ArquivoDeConfiguracoes::Principal, Secao,
     u"Restante do exame sem anormalidades detectáveis pelo método."},
    {CHAVE(Ordem_dos_Paragrafos_USMamas), ArquivoDeConfiguracoes::Principal, Secao, OrdemPadrao},
    {CHAVE(MamasNaoReferirMotivoDoExame), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(MamasIncluirSubtituloMotivoDoExame), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {u"ConclusaoPreferidaNormal", &ConclusaoPreferidaNormalMamas, ArquivoDeConfiguracoes::Principal, Secao,
     u"Exame sem anormalidades detectáveis pelo método."},
    {CHAVE(InicioPreferidoFraseMamasSingular), ArquivoDeConfiguracoes::Principal, Secao, u"Presença de"},
    {CHAVE(InicioPreferidoFraseMamasPlural), ArquivoDeConfiguracoes::Principal, Secao, u"Presença de"},
    {CHAVE(MamasUsarSuperoLateral), ArquivoDeConfiguracoes::Principal, Secao, u"true", IgualATrue},
    {CHAVE(Expressao_para_referir_topografia), ArquivoDeConfiguracoes::Principal, Secao, u"localizado"},
    {CHAVE(ComparacaoAntesDaConclusao), ArquivoDeConfiguracoes::Principal, Secao, u"true", DiferenteDeFalse},
};

constexpr QStringView OrdemDeGravacao[] = {
    u"TituloUSMamas", u"IncluirTituloUSMamas", u"MamasNaoReferirMotivoDoExame",
    u"MamasIncluirSubtituloMotivoDoExame", u"ConclusaoPreferidaCistosSimples", u"ConclusaoPreferidaCistoEspesso",
    u"ConclusaoPreferidaNoduloSolido", u"ConclusaoPreferidaImplantes", u"ConclusaoPreferidaMastectomia",
    u"ConclusaoPreferidaMultiplosNodulos", u"Expressao_para_referir_topografia", u"ReferirTopografiaUS_de_Mamas",
    u"ConfigMamasCitarPele", u"ConfigMamasCitarRegRetroareolares", u"ConfigMamasCitarAxilas",
    u"ReferirCistosUmaMedida", u"SaltarLinhasMamas", u"ConclusaoPreferidaNormal", u"MamaReferirImagemNodular",
    u"InicioPreferidoFraseMamasSingular", u"InicioPreferidoFraseMamasPlural", u"FraseDemaisAchadosNormaisMamas",
    u"Ordem_dos_Paragrafos_USMamas", u"MamasUsarSuperoLateral", u"CitarPlanosMusculares",
    u"UsarTerminologiaBIRADS", u"ComparacaoAntesDaConclusao",
};
// clang-format on

#undef CHAVE

constexpr bool mesmoNome(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

constexpr const ChaveDeConfiguracao *chaveDoNome(QStringView nome) {
    for (const ChaveDeConfiguracao &c : Tabela)
        if (mesmoNome(c.chave, nome))
            return &c;
    return nullptr;
}

// Every key is written once, and only keys of the table.
consteval bool gravacaoCompleta() {
    if (std::size(OrdemDeGravacao) != std::size(Tabela))
        return false;
    for (qsizetype i = 0; i < qsizetype(std::size(OrdemDeGravacao)); ++i) {
        if (!chaveDoNome(OrdemDeGravacao[i]))
            return false;
        for (qsizetype j = 0; j < i; ++j)
            if (mesmoNome(OrdemDeGravacao[i], OrdemDeGravacao[j]))
                return false;
    }
    return true;
}
static_assert(gravacaoCompleta(), "a ordem de gravação deve ter cada chave da tabela uma vez");

// The default a variable holds before the first reading; a name missing from
// the table stops the build.
consteval QStringView padraoInicial(QStringView chave) {
    const ChaveDeConfiguracao *c = chaveDoNome(chave);
    if (!c)
        throw std::logic_error("configuração fora da tabela");
    return c->padrao;
}

const ChaveDeConfiguracao *chaveDaVariavel(const QString &variavel) {
    static const QHash<const QString *, const ChaveDeConfiguracao *> indice = [] {
        QHash<const QString *, const ChaveDeConfiguracao *> h;
        for (const ChaveDeConfiguracao &c : Tabela)
            h.insert(c.variavel, &c);
        return h;
    }();
    return indice.value(&variavel, nullptr);
}

// The spelling under which a key is read; the INI files do not tell letter
// cases apart, so both spellings name one key.
QString nomeDeLeitura(const ChaveDeConfiguracao &chave) {
    if (chave.variavel == &ConfigMamasCitarPele)
        return QStringLiteral("ConfigMamasCitarpele");
    return chave.chave.toString();
}

} // namespace

// The variables of ConfiguracoesMamas.h, each starting with its default.
#define CONFIGURACAO(nome, chave) QString nome = padraoInicial(u"" #chave).toString()

CONFIGURACAO(TituloUSMamas, TituloUSMamas);
CONFIGURACAO(IncluirTituloUSMamas, IncluirTituloUSMamas);
CONFIGURACAO(ConclusaoPreferidaCistosSimples, ConclusaoPreferidaCistosSimples);
CONFIGURACAO(ConclusaoPreferidaCistoEspesso, ConclusaoPreferidaCistoEspesso);
CONFIGURACAO(ConclusaoPreferidaNoduloSolido, ConclusaoPreferidaNoduloSolido);
CONFIGURACAO(ConclusaoPreferidaImplantes, ConclusaoPreferidaImplantes);
CONFIGURACAO(ConclusaoPreferidaMultiplosNodulos, ConclusaoPreferidaMultiplosNodulos);
CONFIGURACAO(ConclusaoPreferidaMastectomia, ConclusaoPreferidaMastectomia);
CONFIGURACAO(ReferirTopografiaUS_de_Mamas, ReferirTopografiaUS_de_Mamas);
CONFIGURACAO(ConfigMamasCitarPele, ConfigMamasCitarPele);
CONFIGURACAO(ConfigMamasCitarAxilas, ConfigMamasCitarAxilas);
CONFIGURACAO(ConfigMamasCitarRegRetroareolares, ConfigMamasCitarRegRetroareolares);
CONFIGURACAO(CitarPlanosMusculares, CitarPlanosMusculares);
CONFIGURACAO(UsarTerminologiaBIRADS, UsarTerminologiaBIRADS);
CONFIGURACAO(ReferirCistosUmaMedida, ReferirCistosUmaMedida);
CONFIGURACAO(MamaReferirImagemNodular, MamaReferirImagemNodular);
CONFIGURACAO(SaltarLinhasMamas, SaltarLinhasMamas);
CONFIGURACAO(FraseDemaisAchadosNormaisMamas, FraseDemaisAchadosNormaisMamas);
CONFIGURACAO(Ordem_dos_Paragrafos_USMamas, Ordem_dos_Paragrafos_USMamas);
CONFIGURACAO(MamasNaoReferirMotivoDoExame, MamasNaoReferirMotivoDoExame);
CONFIGURACAO(MamasIncluirSubtituloMotivoDoExame, MamasIncluirSubtituloMotivoDoExame);
CONFIGURACAO(ConclusaoPreferidaNormalMamas, ConclusaoPreferidaNormal);
CONFIGURACAO(InicioPreferidoFraseMamasSingular, InicioPreferidoFraseMamasSingular);
CONFIGURACAO(InicioPreferidoFraseMamasPlural, InicioPreferidoFraseMamasPlural);
CONFIGURACAO(MamasUsarSuperoLateral, MamasUsarSuperoLateral);
CONFIGURACAO(Expressao_para_referir_topografia, Expressao_para_referir_topografia);
CONFIGURACAO(ComparacaoAntesDaConclusao, ComparacaoAntesDaConclusao);

#undef CONFIGURACAO

QString SLMamas = QStringLiteral("\\par ");

const QStringList &Paragrafos_do_Laudo_US_Mamas() {
    static const QStringList nomes = OrdemPadrao.toString().split(QLatin1Char('*'));
    return nomes;
}

const QString &Ordem_Padrao_dos_Paragrafos_USMamas() {
    static const QString ordem = OrdemPadrao.toString();
    return ordem;
}

QString Ordem_Valida_dos_Paragrafos_USMamas(const QString &ordem) {
    const QString &padrao = Ordem_Padrao_dos_Paragrafos_USMamas();
    return Ordem_de_Paragrafos_do_Laudo_eh_Valida(ordem, padrao) ? ordem : padrao;
}

std::span<const ChaveDeConfiguracao> Tabela_de_Configuracoes_US_Mamas() {
    return Tabela;
}

std::span<const QStringView> Ordem_de_Gravacao_US_Mamas() {
    return OrdemDeGravacao;
}

bool Ativa_US_Mamas(const QString &configuracao) {
    const ChaveDeConfiguracao *chave = chaveDaVariavel(configuracao);
    return Configuracao_Ligada(configuracao, chave ? chave->teste : IgualATrue);
}

void Le_Configuracoes_US_de_Mamas() {
    try {
        const QString pasta = Descobre_Pasta_de_Configuracoes();
        if (!pasta.isEmpty()) {
            const Plataforma::ArquivoIni ini(pasta, QString::fromLatin1(Nomes::ConfiguracoesPrincipais));
            const QString secao = Secao.toString();
            for (const ChaveDeConfiguracao &chave : Tabela)
                *chave.variavel = ini.ReadString(secao, nomeDeLeitura(chave), chave.padrao.toString());
        }
    } catch (const std::exception &erro) {
        Alimenta_Log(QStringLiteral("Erro: ao ler as configurações de US de mamas: ") +
                     QString::fromUtf8(erro.what()));
    }
    // Whatever was read, the generator gets an order it can use.
    Ordem_dos_Paragrafos_USMamas = Ordem_Valida_dos_Paragrafos_USMamas(Ordem_dos_Paragrafos_USMamas);
    SLMamas =
        SaltarLinhasMamas == QLatin1String("true") ? QStringLiteral("\\par\\par ") : QStringLiteral("\\par ");
}

bool Grava_Configuracoes_US_de_Mamas(QString *erro) {
    QString mensagem;
    try {
        const QString pasta = Descobre_Pasta_de_Configuracoes();
        if (pasta.isEmpty()) {
            mensagem = QStringLiteral("a pasta de configurações não existe");
        } else {
            Plataforma::ArquivoIni ini(pasta, QString::fromLatin1(Nomes::ConfiguracoesPrincipais));
            const QString secao = Secao.toString();
            for (const QStringView nome : OrdemDeGravacao)
                ini.WriteString(secao, nome.toString(), *chaveDoNome(nome)->variavel);
            if (ini.UpdateFile())
                return true;
            mensagem = QStringLiteral("não foi possível gravar %1: %2").arg(ini.caminho(), ini.erro());
        }
    } catch (const std::exception &e) {
        mensagem = QString::fromUtf8(e.what());
    }
    Alimenta_Log(QStringLiteral("Erro: ") + mensagem);
    if (erro)
        *erro = mensagem;
    return false;
}

QStringList Valores_das_Configuracoes_US_de_Mamas() {
    QStringList valores;
    for (const ChaveDeConfiguracao &chave : Tabela)
        valores.append(*chave.variavel);
    return valores;
}

void Restaura_Configuracoes_US_de_Mamas(const QStringList &valores) {
    if (valores.size() != qsizetype(std::size(Tabela)))
        return;
    for (qsizetype i = 0; i < valores.size(); ++i)
        *Tabela[i].variavel = valores.at(i);
}
