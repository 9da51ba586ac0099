#include "Plataforma/Documento/LeitorRtf.h"

#include "Plataforma/Documento/EspacamentoDeLinhas.h"
#include "Plataforma/Documento/LeitorRtfInterpretador.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <memory>

namespace Plataforma {

namespace {

using Rtf::Interpretador;

ResultadoDaLeitura erro(const QString &mensagem) {
    return {false, mensagem, {}};
}

// Leading blanks and a UTF-8 BOM are allowed before "{\rtf".
qsizetype inicioDoRtf(QByteArrayView conteudo) {
    qsizetype i = 0;
    if (conteudo.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < conteudo.size() && (conteudo[i] == ' ' || conteudo[i] == '\t' || conteudo[i] == '\r' ||
                                   conteudo[i] == '\n' || conteudo[i] == '\0'))
        ++i;
    const QByteArrayView resto = conteudo.sliced(i);
    if (resto.size() >= 5 && resto[0] == '{' && resto[1] == '\\' && (resto[2] | 0x20) == 'r' &&
        (resto[3] | 0x20) == 't' && (resto[4] | 0x20) == 'f')
        return i;
    return -1;
}

bool temBytesAltos(QByteArrayView conteudo) {
    for (const char c : conteudo)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

ResultadoDaLeitura le(Documento &documento, QTextCursor &cursor, const QByteArray &rtf, bool substituir,
                      bool utf8) {
    const qsizetype inicio = inicioDoRtf(rtf);
    if (inicio < 0)
        return erro(QStringLiteral("O conteúdo não é um documento RTF."));
    if (!utf8)
        utf8 = temBytesAltos(rtf) && QUtf8StringView(rtf).isValidUtf8();

    if (substituir) {
        documento.limpa();
        documento.pagina = ConfiguracaoDePagina{};
        for (QTextDocument *parte : {documento.corpo(), documento.cabecalho(), documento.rodape()})
            parte->setUndoRedoEnabled(false);
    }
    // One edit block per part: one undo step. A null page size keeps Qt from
    // laying the text out while it is read; the size given back afterwards
    // lays it out once, when it is needed. The reader gives every paragraph
    // its line height itself.
    std::vector<QTextCursor> edicoes;
    std::vector<QSizeF> paginas;
    std::vector<std::unique_ptr<AjusteDasLinhas::Suspensao>> suspensoes;
    for (QTextDocument *parte : {documento.corpo(), documento.cabecalho(), documento.rodape()}) {
        suspensoes.push_back(std::make_unique<AjusteDasLinhas::Suspensao>(parte));
        paginas.push_back(parte->pageSize());
        parte->setPageSize(QSizeF(0, 0));
        edicoes.emplace_back(parte);
        edicoes.back().beginEditBlock();
    }
    if (!substituir)
        cursor.removeSelectedText(); // part of the same undo step
    const int posicaoInicial = cursor.position();
    ResultadoDaLeitura resultado;
    int posicaoFinal = 0;
    {
        Interpretador interpretador(documento, cursor, substituir, utf8);
        interpretador.executa(rtf.constData() + inicio, rtf.constData() + rtf.size());
        resultado = interpretador.resultado();
        posicaoFinal = interpretador.posicaoFinal();
    }
    if (!substituir) {
        // The paragraphs the text went into the middle of hold runs of both.
        ajustaAlturasDasLinhas(cursor.document(), posicaoInicial, posicaoInicial);
        ajustaAlturasDasLinhas(cursor.document(), posicaoFinal, posicaoFinal);
    }
    for (QTextCursor &edicao : edicoes) {
        ajustaEntornoDasTabelas(edicao.document());
        edicao.endEditBlock();
    }
    for (std::size_t i = 0; i < edicoes.size(); ++i)
        edicoes[i].document()->setPageSize(paginas[i]);
    if (substituir) {
        for (QTextDocument *parte : {documento.corpo(), documento.cabecalho(), documento.rodape()}) {
            parte->setUndoRedoEnabled(true);
            parte->setModified(false);
        }
    } else {
        cursor.setPosition(posicaoFinal);
    }
    return resultado;
}

} // namespace

bool pareceRtf(const QByteArray &conteudo) {
    return inicioDoRtf(conteudo) >= 0;
}

ResultadoDaLeitura leRtf(Documento &documento, const QByteArray &rtf) {
    QTextCursor cursor(documento.corpo());
    return le(documento, cursor, rtf, true, false);
}

ResultadoDaLeitura leRtf(Documento &documento, const QString &rtf) {
    QTextCursor cursor(documento.corpo());
    return le(documento, cursor, rtf.toUtf8(), true, true);
}

ResultadoDaLeitura insereRtf(Documento &documento, QTextCursor &cursor, const QByteArray &rtf) {
    return le(documento, cursor, rtf, false, false);
}

ResultadoDaLeitura insereRtf(Documento &documento, QTextCursor &cursor, const QString &rtf) {
    return le(documento, cursor, rtf.toUtf8(), false, true);
}

// Through the safe file layer: a regular file of bounded size, never
// through a link (headers and footers live in the shared folder). No report,
// header or footer comes near this size, pictures included.
static constexpr qint64 TamanhoMaximoDoArquivoRtf = qint64(64) << 20;

static ResultadoDaLeitura leArquivo(const QString &caminho, QByteArray &conteudo) {
    LeituraDeArquivo leitura = leSemSeguirLigacoes(caminho, TamanhoMaximoDoArquivoRtf);
    if (leitura.estado == LeituraDeArquivo::Estado::Ausente)
        return erro(QStringLiteral("Não foi possível abrir o arquivo %1: o arquivo não existe").arg(caminho));
    if (!leitura.lido())
        return erro(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, leitura.erro));
    conteudo = std::move(leitura.bytes);
    return {true, {}, {}};
}

ResultadoDaLeitura leArquivoRtf(Documento &documento, const QString &caminho) {
    QByteArray conteudo;
    ResultadoDaLeitura lido = leArquivo(caminho, conteudo);
    return lido ? leRtf(documento, conteudo) : lido;
}

ResultadoDaLeitura insereArquivoRtf(Documento &documento, QTextCursor &cursor, const QString &caminho) {
    QByteArray conteudo;
    ResultadoDaLeitura lido = leArquivo(caminho, conteudo);
    return lido ? insereRtf(documento, cursor, conteudo) : lido;
}

} // namespace Plataforma
