/*
 * Turns the text of an update setting into a folder source, a web source or a refusal with its
 * reason, so that later code works on parsed parts and not on the raw text. interpreta first
 * refuses on the text as given, then sends a path starting with "/" straight to the folder case
 * and has QUrl parse the rest. The folder or address it stores ends with "/", and enderecoDe
 * relies on that when it appends a file name. The default address of the maker is worked out once,
 * at static initialisation, through the same parse.
 */
#include "Configuracoes/FonteDeAtualizacoes.h"

#include "Norv_RotinasGerais/LinhasDeTexto.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/VersaoDoArquivo.h"
#include "Plataforma/Sistema/TextoDeArquivo.h"
#include "Principal/MensagemDeFeedback.h"

#include <algorithm>

#ifndef SOLVAN_ENDERECO_DE_DOWNLOADS
// A value given by the build has to be a quoted string literal, because it is handed to
// QStringLiteral below.
#define SOLVAN_ENDERECO_DE_DOWNLOADS "http://www.norv.com.br/downloads/"
#endif

namespace {

const QString Barra = QStringLiteral("/");

// ".." as a segment of a path (already decoded).
bool sobeDePasta(const QString &caminho) {
    // Compares whole segments, so "/a/../b" is caught while "/a/b..c" passes.
    return caminho.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

bool temControle(const QString &texto) {
    return std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() < 0x20; });
}

QString comBarraNoFim(const QString &caminho) {
    return caminho.endsWith(QLatin1Char('/')) ? caminho : caminho + Barra;
}

// The maker's downloads folder of the site `site`, as a path segment of its
// parsed address; a site that is no web address is given as it is, and the
// client refuses it.
QString downloadsDoSite(const QString &site) {
    const FonteDeAtualizacoes fonte = FonteDeAtualizacoes::interpreta(site);
    if (fonte.tipo() != FonteDeAtualizacoes::Tipo::Web)
        return site;
    QUrl downloads = fonte.enderecoDe(QStringLiteral("downloads"));
    downloads.setPath(comBarraNoFim(downloads.path(QUrl::FullyEncoded)), QUrl::TolerantMode);
    return downloads.toString(QUrl::FullyEncoded);
}

} // namespace

// Moves with the maker's site when the environment replaces it (tests).
QString Endereco_de_Downloads_do_Fabricante = [] {
    // Runs during static initialisation. Barra, which comBarraNoFim needs, is ready only because
    // it is defined higher up in this same file.
    const QString outro = Endereco_do_Fabricante_no_Ambiente();
    return outro.isEmpty() ? QStringLiteral(SOLVAN_ENDERECO_DE_DOWNLOADS) : downloadsDoSite(outro);
}();
QString Texto_da_StatusBar;
QString URL_Para_Download;

FonteDeAtualizacoes FonteDeAtualizacoes::interpreta(const QString &texto) {
    FonteDeAtualizacoes fonte;
    fonte.texto_ = texto;
    // Returns a copy of `fonte` whose tipo_ is still the initial Recusada, so it has to be used
    // before a branch sets the type.
    const auto recusa = [&fonte](const QString &motivo) {
        fonte.motivo_ = motivo;
        return fonte;
    };
    if (texto.isEmpty())
        return recusa(QStringLiteral("nenhuma pasta ou endereço foi informado"));
    // Checked on the text as given, before any parse can drop or decode them.
    if (texto.contains(QLatin1Char('?')) || texto.contains(QLatin1Char('#')))
        return recusa(QStringLiteral("o endereço contém \"?\" ou \"#\""));
    // An encoded slash is one character of a segment until it is decoded, and then it splits the
    // segment in two. The check comes before the folder case, so a plain path such as "/srv/a%2Fb"
    // is refused as well.
    if (texto.contains(QLatin1String("%2f"), Qt::CaseInsensitive))
        return recusa(QStringLiteral("o endereço contém uma barra codificada (\"%2F\")"));
    if (temControle(texto))
        return recusa(QStringLiteral("o endereço contém caracteres de controle"));

    if (texto.startsWith(QLatin1Char('/'))) {
        // A plain path is never percent-decoded: "/srv/%2E%2E" names a folder literally called
        // "%2E%2E" and is accepted.
        if (sobeDePasta(texto))
            return recusa(QStringLiteral("o caminho contém \"..\""));
        fonte.tipo_ = Tipo::Pasta;
        fonte.pasta_ = comBarraNoFim(texto);
        return fonte;
    }

    // StrictMode makes a malformed address invalid, where the tolerant parse would try to repair
    // it.
    const QUrl url(texto, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || (esquema != QLatin1String("file") && esquema != QLatin1String("http") &&
                           esquema != QLatin1String("https")))
        return recusa(QStringLiteral("não é uma pasta deste computador nem um endereço http:// ou https://"));
    // Decoded for the checks only, so that "%2E%2E" is seen as ".." and "%0A" as a line break; the
    // address stored below is built from the encoded path.
    const QString caminho = url.path(QUrl::FullyDecoded);
    if (sobeDePasta(caminho))
        return recusa(QStringLiteral("o caminho contém \"..\""));
    if (temControle(caminho))
        return recusa(QStringLiteral("o endereço contém caracteres de controle"));

    if (esquema == QLatin1String("file")) {
        if (!url.host().isEmpty() || !url.userInfo().isEmpty() || url.port() != -1 ||
            !caminho.startsWith(QLatin1Char('/')))
            return recusa(QStringLiteral("o endereço file:// não é de uma pasta deste computador"));
        fonte.tipo_ = Tipo::Pasta;
        fonte.pasta_ = comBarraNoFim(url.toLocalFile());
        return fonte;
    }
    if (url.host().isEmpty())
        return recusa(QStringLiteral("o endereço não tem o nome do servidor"));
    fonte.tipo_ = Tipo::Web;
    fonte.endereco_ = url;
    fonte.endereco_.setPath(comBarraNoFim(url.path(QUrl::FullyEncoded)), QUrl::TolerantMode);
    return fonte;
}

QUrl FonteDeAtualizacoes::enderecoDe(const QString &nome) const {
    QUrl endereco = endereco_;
    // toPercentEncoding also encodes "/", "?" and "#", so the name stays a single segment: "a
    // b.txt" under "/x/" becomes "/x/a%20b.txt". Meant for web sources, as endereco_ is empty for
    // the others.
    endereco.setPath(endereco_.path(QUrl::FullyEncoded) + QString::fromLatin1(QUrl::toPercentEncoding(nome)),
                     QUrl::TolerantMode);
    return endereco;
}

QString FonteDeAtualizacoes::texto() const {
    switch (tipo_) {
    case Tipo::Pasta:
        return pasta_;
    case Tipo::Web:
        // This text reaches messages and the log, so the password is left out; a user name in the
        // address still shows.
        return endereco_.toString(QUrl::RemovePassword);
    case Tipo::Recusada:
        break;
    }
    // Shown and logged on one line, whatever it holds.
    QString texto = texto_;
    std::replace_if(
        texto.begin(), texto.end(), [](QChar c) { return c.unicode() < 0x20; }, QChar::ReplacementCharacter);
    return texto;
}

QString Fontes_de_Atualizacoes_Aceitas() {
    return QStringLiteral("uma pasta deste computador (um caminho que começa com \"/\") ou um endereço que "
                          "começa com \"http://\" ou \"https://\" seguido do nome do servidor, sem \"?\", "
                          "\"#\", \"%2F\" nem \"..\"");
}

FonteDeAtualizacoes Fonte_de_Atualizacoes(const QString &servidorAtualizacoes,
                                          const QString &enderecoDoFabricante) {
    // Only an empty setting falls back to the maker's address. One that is filled in but not
    // acceptable comes back refused, and is not silently replaced.
    return FonteDeAtualizacoes::interpreta(servidorAtualizacoes.isEmpty() ? enderecoDoFabricante
                                                                          : servidorAtualizacoes);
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
