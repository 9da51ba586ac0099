#include "Configuracoes/DownloadDeAtualizacoes.h"

#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Norv_RotinasGerais/AcessoRemoto.h"
#include "Norv_RotinasGerais/LinhasDeTexto.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/TransferenciaHttp.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/TextoDeArquivo.h"

using Plataforma::GravacaoAtomica;
using Plataforma::PastaSegura;

namespace {

void registraRecusa(const QString &recusa) {
    if (!recusa.isEmpty())
        Alimenta_Log(QStringLiteral("Erro: ") + recusa + QStringLiteral(" e foi recusado"));
}

// Opens the write of `nome` (spelled as the folder already spells it).
bool abre(GravacaoAtomica &gravacao) {
    if (gravacao.abre())
        return true;
    Alimenta_Log(QStringLiteral("Erro: ") + gravacao.erro());
    return false;
}

// Fetches the file `nome` of `fonte` into the open write `destino`, within
// `maior` bytes and `prazoEmMs`: read inside the source folder, or asked of
// the source's address with the name as a path segment. A refusal is
// logged, and why it failed goes to `motivo`.
bool baixa(const FonteDeAtualizacoes &fonte, const QString &nome, GravacaoAtomica &destino, qint64 maior,
           int prazoEmMs, QString *motivo = nullptr) {
    QString recusa;
    bool baixado = false;
    if (fonte.ehPasta()) {
        const PastaSegura pasta = PastaSegura::abre(fonte.pasta());
        if (!pasta.valida()) {
            if (motivo)
                *motivo = QStringLiteral("a pasta \"%1\" não pôde ser aberta").arg(fonte.pasta());
        } else {
            const Resultado_HTTP copia = Copia_Arquivo_Local(pasta, nome, *destino.dispositivo(), maior);
            baixado = copia.ok;
            if (copia.recusado)
                recusa = copia.erro;
            if (!baixado && motivo)
                *motivo = copia.motivo.isEmpty() ? copia.erro : copia.motivo;
        }
    } else {
        baixado = Faz_Download(fonte.enderecoDe(nome).toString(QUrl::FullyEncoded), destino, true,
                               Limites_de_Download{maior, prazoEmMs}, &recusa,
                               Configuracoes_de_Proxy::atuais(), motivo);
    }
    registraRecusa(recusa);
    return baixado;
}

// What was fetched into the open write `copia` of `pasta`, read back before
// it takes its name (the name is anyone's to replace once it is in place).
std::optional<QByteArray> leOBaixado(const PastaSegura &pasta, GravacaoAtomica &copia, qint64 maior) {
    copia.dispositivo()->flush();
    Plataforma::LeituraDeArquivo leitura = pasta.le(copia.temporario(), maior);
    if (!leitura.lido())
        return std::nullopt;
    return std::move(leitura.bytes);
}

// A source that is neither a folder nor a web address: one log line, and
// nothing is read.
bool aceita(const FonteDeAtualizacoes &fonte) {
    if (!fonte.valida())
        Alimenta_Log(QStringLiteral("Erro: a fonte de atualizações \"%1\" foi recusada: %2")
                         .arg(fonte.texto(), fonte.motivo()));
    return fonte.valida();
}

} // namespace

PastaSegura Pasta_das_Trocas_de_Atualizacao() {
    const QString caminho = Descobre_Pasta_de_Configuracoes();
    return caminho.isEmpty() ? PastaSegura() : PastaSegura::abre(caminho);
}

std::optional<QByteArray> Baixa_Arquivo_de_Versao(const FonteDeAtualizacoes &fonte, const QString &nome,
                                                  const LimitesDaAtualizacao &limites, QString *motivo) {
    if (!aceita(fonte)) {
        if (motivo)
            *motivo = fonte.motivo();
        return std::nullopt;
    }
    const PastaSegura pasta = Pasta_das_Trocas_de_Atualizacao();
    if (!pasta.valida())
        return std::nullopt;
    pasta.removeArquivo(pasta.nomeSemCaixa(nome));
    GravacaoAtomica copia(pasta, nome, Nomes::ModoDeDownload);
    if (!abre(copia) ||
        !baixa(fonte, nome, copia, limites.maiorArquivoDeVersao, limites.prazoDeArquivoPequenoEmMs, motivo))
        return std::nullopt;
    std::optional<QByteArray> conteudo = leOBaixado(pasta, copia, limites.maiorArquivoDeVersao);
    if (!conteudo || !copia.conclui())
        return std::nullopt;
    return conteudo;
}

bool Baixa_Instalador_e_MD5(const FonteDeAtualizacoes &fonte, const LimitesDaAtualizacao &limites,
                            const std::function<void()> &entreAsRenomeacoes, QString *motivo) {
    if (!aceita(fonte)) {
        if (motivo)
            *motivo = fonte.motivo();
        return false;
    }
    const PastaSegura pasta = Pasta_das_Trocas_de_Atualizacao();
    if (!pasta.valida())
        return false;
    const QString nomeDoInstalador = pasta.nomeSemCaixa(Nome_do_Instalador());
    const QString nomeDoMD5 = pasta.nomeSemCaixa(Nome_do_Instalador() + QStringLiteral(".MD5"));
    GravacaoAtomica instalador(pasta, nomeDoInstalador, Nomes::ModoDeDownload);
    GravacaoAtomica md5(pasta, nomeDoMD5, Nomes::ModoDeDownload);
    // Fetches one of the two; why it could not, and which, goes to `motivo`.
    const auto busca = [&](const QString &nome, GravacaoAtomica &destino, qint64 maior, int prazoEmMs) {
        QString porque;
        if (baixa(fonte, nome, destino, maior, prazoEmMs, &porque))
            return true;
        if (motivo && !porque.isEmpty())
            *motivo = QStringLiteral("%1 (%2)").arg(porque, nome);
        return false;
    };
    if (!abre(instalador) || !abre(md5) ||
        !busca(Nome_do_Instalador(), instalador, limites.maiorInstalador, limites.prazoDoInstaladorEmMs) ||
        !busca(QString::fromLatin1(Nomes::InstaladorMD5), md5, limites.maiorArquivoMD5,
               limites.prazoDeArquivoPequenoEmMs))
        return false;
    const std::optional<QByteArray> resumo = leOBaixado(pasta, md5, limites.maiorArquivoMD5);
    if (!resumo || !md5.conclui())
        return false;
    if (entreAsRenomeacoes)
        entreAsRenomeacoes();
    if (!instalador.conclui())
        return false;
    if (!pasta.existe(nomeDoMD5))
        return pasta.grava(nomeDoMD5, *resumo, Nomes::ModoDeDownload);
    return true;
}

std::optional<QString> Le_MD5_Publicado(const FonteDeAtualizacoes &fonte,
                                        const LimitesDaAtualizacao &limites) {
    if (!aceita(fonte))
        return std::nullopt;
    const PastaSegura pasta = Pasta_das_Trocas_de_Atualizacao();
    if (!pasta.valida())
        return std::nullopt;
    // Never concluded: it goes with the write.
    GravacaoAtomica md5(pasta, QString::fromLatin1(Nomes::InstaladorMD5), Nomes::ModoDeDownload);
    if (!abre(md5) || !baixa(fonte, QString::fromLatin1(Nomes::InstaladorMD5), md5, limites.maiorArquivoMD5,
                             limites.prazoDeArquivoPequenoEmMs))
        return std::nullopt;
    const std::optional<QByteArray> resumo = leOBaixado(pasta, md5, limites.maiorArquivoMD5);
    if (!resumo)
        return std::nullopt;
    return Ultima_Linha_do_Texto(Plataforma::decodificaTexto(*resumo));
}
