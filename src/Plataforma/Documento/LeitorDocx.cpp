/*
 * Unpacks a DOCX package and rebuilds a report document from its parts. leArquivoDocx reads the
 * file and leDocx opens the ZIP, then Leitor::executa works in two stages: it loads the main part,
 * its relationships, styles, numbering, header and footer, and only afterwards clears the target
 * and fills it part by part through leParte. The errors executa returns all come from the first
 * stage, while the old text is still in place. relacoes_ is shared by these steps and must hold
 * the relationships of the part being read.
 */
#include "Plataforma/Documento/LeitorDocx.h"

#include "Plataforma/Documento/EspacamentoDeLinhas.h"
#include "Plataforma/Documento/LeitorDocxLeitor.h"
#include "Plataforma/Documento/LeitorDocxXml.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QDir>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace Plataforma::Docx {

namespace {

// A DOCX file larger than this is refused before it is unpacked.
constexpr qint64 TamanhoMaximoDoArquivo = 256 * 1024 * 1024;

ResultadoDaLeitura erro(const QString &mensagem) {
    return {false, mensagem, {}};
}

// Resolves a relationship target against the folder of the part that owns it: "media/a.png" from
// "word/document.xml" gives "word/media/a.png", and "/word/styles.xml" counts from the package
// root. A relative target that climbs out, such as "../../x" from "word/", cleans to "../x" and
// gives an empty name, which callers take as no target.
QString nomeDeParte(const QString &origem, const QString &alvo) {
    if (alvo.startsWith(u'/'))
        return QDir::cleanPath(alvo.mid(1));
    const qsizetype barra = origem.lastIndexOf(u'/');
    const QString pasta = barra >= 0 ? origem.left(barra + 1) : QString();
    const QString caminho = QDir::cleanPath(pasta + alvo);
    return caminho.startsWith(QLatin1String("..")) ? QString() : caminho;
}

} // namespace

// ---------------------------------------------------------------------------
// The package: parts and their relationships.

std::optional<QByteArray> Leitor::parte(const QString &nome, bool obrigatoria, QString *motivo) {
    // An empty result has two meanings, told apart by `motivo`: left untouched, an optional part
    // is simply absent; filled in, the part is missing though required, unreadable or not
    // acceptable XML.
    if (!zip_.contem(nome)) {
        if (obrigatoria)
            *motivo = QStringLiteral("O documento DOCX não tem a parte %1.").arg(nome);
        return std::nullopt;
    }
    QString falha;
    std::optional<QByteArray> bytes = zip_.le(nome, &falha);
    if (!bytes) {
        *motivo = falha;
        return std::nullopt;
    }
    QString porque;
    // The parsing loops that follow do not look at the stream reader's error state, so they rely
    // on this check having been made.
    if (!xmlAceitavel(*bytes, &porque)) {
        *motivo = QStringLiteral("A parte %1 do documento DOCX é inválida: %2.").arg(nome, porque);
        return std::nullopt;
    }
    return bytes;
}

QHash<QString, Relacao> Leitor::relacoesDe(const QString &nome) {
    QHash<QString, Relacao> relacoes;
    const qsizetype barra = nome.lastIndexOf(u'/');
    // "word/document.xml" has its relationships in "word/_rels/document.xml.rels"; a name without
    // a folder gives "_rels/<name>.rels".
    const QString rels =
        nome.left(barra + 1) + QStringLiteral("_rels/") + nome.mid(barra + 1) + QStringLiteral(".rels");
    QString motivo;
    const std::optional<QByteArray> bytes = parte(rels, false, &motivo);
    if (!bytes) {
        if (!motivo.isEmpty())
            avisos_.append(motivo);
        return relacoes;
    }
    QXmlStreamReader xml(*bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Relationship"))
            continue;
        Relacao r;
        const QString tipo = atributo(xml, QLatin1StringView("Type")).toString();
        // Only the last segment of the type URI is kept, so a type ending in
        // "/relationships/styles" becomes "styles", whatever namespace comes before it.
        r.tipo = tipo.mid(tipo.lastIndexOf(u'/') + 1);
        r.externa = atributo(xml, QLatin1StringView("TargetMode")) == QLatin1String("External");
        const QString alvo = atributo(xml, QLatin1StringView("Target")).toString();
        r.alvo = r.externa ? alvo : nomeDeParte(nome, alvo);
        relacoes.insert(atributo(xml, QLatin1StringView("Id")).toString(), r);
    }
    return relacoes;
}

// Builds one part's text. The builder lives on this stack frame and construtor_ points to it only
// during the call; the pending paragraph, tables and fields are reset so that an unclosed field in
// the body cannot hide text in the header.
void Leitor::leParte(const QByteArray &bytes, QTextDocument *destino) {
    QTextCursor cursor(destino);
    ConstrutorRtf construtor(cursor, [this] { return linha_; });
    construtor_ = &construtor;
    fimPendente_.reset();
    tabelas_.clear();
    campos_.clear();
    QXmlStreamReader xml(bytes);
    if (xml.readNextStartElement())
        leBlocos(xml, false, 0);
    // leParagrafo closes the paragraph before its own, so the last one is still pending here and
    // its format goes to termina. A part without paragraphs ends with a default format.
    FormatoDeParagrafo ultimo;
    if (fimPendente_)
        ultimo = *fimPendente_;
    ultimo.naTabela = false;
    construtor.termina(ultimo, true, false);
    construtor_ = nullptr;
}

ResultadoDaLeitura Leitor::executa() {
    QString motivo;
    // The main part: the package's officeDocument relationship.
    principal_ = QStringLiteral("word/document.xml");
    if (const std::optional<QByteArray> raiz = parte(QStringLiteral("_rels/.rels"), false, &motivo)) {
        QXmlStreamReader xml(*raiz);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QLatin1String("Relationship") &&
                atributo(xml, QLatin1StringView("Type")).endsWith(QLatin1String("/officeDocument"))) {
                const QString alvo =
                    nomeDeParte(QString(), atributo(xml, QLatin1StringView("Target")).toString());
                if (!alvo.isEmpty())
                    principal_ = alvo;
                break;
            }
        }
    } else if (!motivo.isEmpty()) {
        return erro(motivo);
    }
    const std::optional<QByteArray> corpo = parte(principal_, true, &motivo);
    if (!corpo)
        return erro(motivo);
    relacoes_ = relacoesDe(principal_);
    // A QHash has no fixed order, so styles, theme and numbering may load in any sequence and none
    // of them may count on another being there.
    for (const Relacao &r : std::as_const(relacoes_)) {
        if (r.externa)
            continue;
        if (r.tipo == QLatin1String("styles")) {
            if (const auto estilos = parte(r.alvo, false, &motivo))
                leEstilos(*estilos, estilos_);
        } else if (r.tipo == QLatin1String("theme")) {
            if (const auto tema = parte(r.alvo, false, &motivo))
                leTema(*tema, estilos_);
        } else if (r.tipo == QLatin1String("numbering")) {
            if (const auto numeracao = parte(r.alvo, false, &motivo))
                leNumeracao(*numeracao, listas_);
        }
    }
    // One check after the loop is enough: parte leaves `motivo` alone on success and for an absent
    // optional part, so text here means that a part was found but could not be used.
    if (!motivo.isEmpty())
        return erro(motivo);

    // The page setup and the header and footer references come from the
    // sections, read with the body; header and footer parts are checked
    // before anything of the document is replaced.
    {
        // A first pass for the sections' header and footer references.
        const ConfiguracaoDePagina pagina = documento_.pagina;
        QXmlStreamReader xml(*corpo);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sectPr"))
                leSecao(xml);
        // leSecao writes the page setup as well as the references; it is put back because an error
        // below must leave the document unchanged.
        documento_.pagina = pagina;
    }
    std::optional<QByteArray> cabecalho;
    std::optional<QByteArray> rodape;
    if (!cabecalho_.isEmpty() && !(cabecalho = parte(cabecalho_, true, &motivo)))
        return erro(motivo);
    if (!rodape_.isEmpty() && !(rodape = parte(rodape_, true, &motivo)))
        return erro(motivo);
    double tabulacao = 0;
    for (const Relacao &r : std::as_const(relacoes_)) {
        if (r.externa || r.tipo != QLatin1String("settings"))
            continue;
        if (const auto configuracoes = parte(r.alvo, false, &motivo)) {
            QXmlStreamReader xml(*configuracoes);
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement &&
                    xml.name() == QLatin1String("defaultTabStop"))
                    tabulacao = twipsParaPixels(std::clamp(twips(xml, "val").value_or(0), 0, 31680));
        }
    }

    // Everything needed is there and well-formed: the document is replaced.
    documento_.limpa();
    // Starts again from the defaults; the second reading of the sections, inside leParte, fills in
    // what the file states.
    documento_.pagina = ConfiguracaoDePagina{};
    const std::array<QTextDocument *, 3> partes = {documento_.corpo(), documento_.cabecalho(),
                                                   documento_.rodape()};
    std::vector<QSizeF> tamanhos;
    // The reader gives every paragraph its line height itself.
    std::vector<std::unique_ptr<AjusteDasLinhas::Suspensao>> suspensoes;
    for (QTextDocument *parteDoDocumento : partes) {
        suspensoes.push_back(std::make_unique<AjusteDasLinhas::Suspensao>(parteDoDocumento));
        // Turning undo off also empties the undo stack, so the old text cannot be brought back
        // after the read.
        parteDoDocumento->setUndoRedoEnabled(false);
        tamanhos.push_back(parteDoDocumento->pageSize());
        parteDoDocumento->setPageSize(QSizeF(0, 0)); // no layout while the text is built
    }
    // Relationship ids are local to a part: "rId1" may be a picture in the header and the styles
    // in the body. The map is therefore swapped before each part is read.
    const QHash<QString, Relacao> doCorpo = relacoes_;
    leParte(*corpo, documento_.corpo());
    if (cabecalho) {
        relacoes_ = relacoesDe(cabecalho_);
        leParte(*cabecalho, documento_.cabecalho());
    }
    if (rodape) {
        relacoes_ = relacoesDe(rodape_);
        leParte(*rodape, documento_.rodape());
    }
    relacoes_ = doCorpo;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        QTextDocument *parteDoDocumento = partes[i];
        ajustaEntornoDasTabelas(parteDoDocumento);
        if (tabulacao > 0) {
            QTextOption opcao = parteDoDocumento->defaultTextOption();
            opcao.setTabStopDistance(tabulacao);
            parteDoDocumento->setDefaultTextOption(opcao);
        }
        parteDoDocumento->setPageSize(tamanhos[i]);
        parteDoDocumento->setUndoRedoEnabled(true);
        parteDoDocumento->setModified(false);
    }
    return {true, {}, avisos_};
}

} // namespace Plataforma::Docx

namespace Plataforma {

// Looks at the first four bytes only, the signature of a ZIP entry, so other ZIP archives pass
// too; leDocx finds out whether the parts are there.
bool pareceDocx(const QByteArray &conteudo) {
    return conteudo.startsWith("PK\x03\x04");
}

ResultadoDaLeitura leDocx(Documento &documento, const QByteArray &docx) {
    if (docx.size() > Docx::TamanhoMaximoDoArquivo)
        return Docx::erro(QStringLiteral("O documento DOCX é grande demais."));
    LeitorZip zip;
    QString motivo;
    if (!zip.abre(docx, &motivo))
        return Docx::erro(QStringLiteral("O arquivo não é um documento DOCX: ") + motivo);
    return Docx::Leitor(zip, documento).executa();
}

ResultadoDaLeitura leArquivoDocx(Documento &documento, const QString &caminho) {
    const LeituraDeArquivo leitura = leSemSeguirLigacoes(caminho, Docx::TamanhoMaximoDoArquivo);
    if (leitura.estado == LeituraDeArquivo::Estado::GrandeDemais)
        return Docx::erro(QStringLiteral("O documento DOCX é grande demais."));
    if (leitura.estado == LeituraDeArquivo::Estado::Ausente)
        return Docx::erro(
            QStringLiteral("Não foi possível abrir o arquivo %1: o arquivo não existe").arg(caminho));
    if (!leitura.lido())
        return Docx::erro(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, leitura.erro));
    return leDocx(documento, leitura.bytes);
}

} // namespace Plataforma
