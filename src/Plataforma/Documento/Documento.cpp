/*
 * Creates the report's three text documents ready for use, converts lengths between twips and
 * pixels, and copies text together with its pictures. Documents of a Documento come from
 * novoDocumento, so body, header and footer share the same default font, object handlers and line
 * height adjustment. Copies go through a text fragment first and through copiaFiguras afterwards,
 * because the pictures to fetch are found by walking the text already inserted.
 */
#include "Plataforma/Documento/Documento.h"

#include "Plataforma/Documento/EspacamentoDeLinhas.h"
#include "Plataforma/Documento/FontesGemeas.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"

#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QUrl>

#include <cmath>

namespace Plataforma {

int ConfiguracaoDePagina::larguraUtil() const {
    // The floor keeps the width positive when margins eat the paper: 3000 twips with two margins
    // of 1417 leave 166, and 1440 is returned.
    return std::max(1440, larguraDoPapel - margemEsquerda - margemDireita);
}

double twipsParaPixels(double twips) {
    return twips / 15.0;
}

int pixelsParaTwips(double pixels) {
    // Rounds to the nearest twip instead of truncating: 94.47 pixels are 1417.05 twips and give
    // 1417.
    return static_cast<int>(std::lround(pixels * 15.0));
}

QFont fontePadraoDoLaudo() {
    return QFont(QStringLiteral("Calibri"), 11);
}

static std::unique_ptr<QTextDocument> novoDocumento() {
    usaFontesGemeas(); // a report in "Times New Roman" is measured with its twin's tables
    auto documento = std::make_unique<QTextDocument>();
    documento->setDefaultFont(fontePadraoDoLaudo());
    preparaDocumento(documento.get());
    // Not a leak: the adjuster makes itself a child of the document, which deletes it.
    new AjusteDasLinhas(documento.get());
    return documento;
}

Documento::Documento() : corpo_(novoDocumento()), cabecalho_(novoDocumento()), rodape_(novoDocumento()) {}
Documento::~Documento() = default;
Documento::Documento(Documento &&) noexcept = default;
Documento &Documento::operator=(Documento &&) noexcept = default;

void Documento::limpa() {
    corpo_->clear();
    cabecalho_->clear();
    rodape_->clear();
}

bool Documento::corpoVazio() const {
    return corpo_->isEmpty();
}
bool Documento::temCabecalho() const {
    return !cabecalho_->isEmpty();
}
bool Documento::temRodape() const {
    return !rodape_->isEmpty();
}

void copiaFiguras(const QTextDocument *de, QTextDocument *para) {
    for (QTextBlock bloco = para->begin(); bloco.isValid(); bloco = bloco.next()) {
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat formato = it.fragment().charFormat();
            if (!formato.isImageFormat())
                continue;
            const QTextImageFormat imagem = formato.toImageFormat();
            const QUrl nome(imagem.name());
            // Stored under the name the copied format already carries, so the text finds its
            // picture without being changed.
            para->addResource(QTextDocument::ImageResource, nome, imagemDaFigura(de, imagem));
            const QByteArray arquivo = arquivoDaFigura(de, imagem);
            if (!arquivo.isEmpty())
                para->addResource(RecursoArquivoDeFigura, nome, arquivo);
        }
    }
}

static void copiaConteudo(const QTextDocument *de, QTextDocument *para) {
    para->setDefaultFont(de->defaultFont());
    if (de->isEmpty())
        return;
    // QTextCursor takes a non-const document; this one only selects and reads, so `de` stays
    // unchanged.
    QTextCursor todo(const_cast<QTextDocument *>(de));
    todo.select(QTextCursor::Document);
    QTextCursor(para).insertFragment(todo.selection());
    copiaFiguras(de, para);
}

Documento Documento::daSelecao(const QTextCursor &selecao, const Documento *origem) {
    Documento copia;
    copia.corpo()->setDefaultFont(selecao.document()->defaultFont());
    if (selecao.hasSelection()) {
        QTextCursor(copia.corpo()).insertFragment(selecao.selection());
        copiaFiguras(selecao.document(), copia.corpo());
    }
    if (origem) {
        copiaConteudo(origem->cabecalho(), copia.cabecalho());
        copiaConteudo(origem->rodape(), copia.rodape());
        copia.pagina = origem->pagina;
    }
    return copia;
}

} // namespace Plataforma
