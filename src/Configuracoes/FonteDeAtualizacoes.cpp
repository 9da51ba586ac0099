#include "Configuracoes/FonteDeAtualizacoes.h"

#include "Norv_RotinasGerais/LinhasDeTexto.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/VersaoDoArquivo.h"
#include "Plataforma/Sistema/TextoDeArquivo.h"
#include "Principal/MensagemDeFeedback.h"

#ifndef SOLVAN_ENDERECO_DE_DOWNLOADS
#define SOLVAN_ENDERECO_DE_DOWNLOADS "http://www.norv.com.br/downloads/"
#endif

// Moves with the maker's site when the environment replaces it (tests).
QString Endereco_de_Downloads_do_Fabricante = [] {
    const QString outro = Endereco_do_Fabricante_no_Ambiente();
    return outro.isEmpty() ? QStringLiteral(SOLVAN_ENDERECO_DE_DOWNLOADS)
                           : outro + QStringLiteral("/downloads/");
}();
QString Texto_da_StatusBar;
QString URL_Para_Download;

QString Fonte_de_Atualizacoes(const QString &servidorAtualizacoes, const QString &enderecoDoFabricante) {
    if (servidorAtualizacoes.isEmpty())
        return enderecoDoFabricante;
    return servidorAtualizacoes.endsWith(QLatin1Char('/')) ? servidorAtualizacoes
                                                           : servidorAtualizacoes + QLatin1Char('/');
}

QString Nome_do_Instalador() {
    return QString::fromLatin1(Nomes::Instalador);
}

QString Ultima_Versao_do_Arquivo(const QByteArray &conteudo) {
    return Ultima_Linha_do_Texto(Plataforma::decodificaTexto(conteudo));
}

QString Versao_do_Programa_em_Uso() {
    return Sto_GetFmtFileVersion(QString(), QStringLiteral("%d.%d.%d.%d"));
}
