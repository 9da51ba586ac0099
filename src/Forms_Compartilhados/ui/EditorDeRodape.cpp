/*
 * Edits a rich-text footer kept in one RTF file per exam code. The document is owned here,
 * RichEdit1_ shows it and the toolbar works on that view; carrega fills the document from the file
 * and grava writes it back. A content change in the view is passed on as modificado, except while
 * carregando_ is set during a load. Failed reads and writes go to the log rather than to a message
 * box. The settings dialog drives loading, saving and emptying through the callbacks that ligacao
 * hands out.
 */
#include "Forms_Compartilhados/ui/EditorDeRodape.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "Plataforma/ui/BarraDeFormatacao.h"
#include "Plataforma/ui/VistaDeTexto.h"
#include "Principal/PaginaPadrao.h"
#include "Principal/ui/DialogosDeArquivo.h"

#include <QAction>
#include <QFontDialog>
#include <QScrollBar>
#include <QVBoxLayout>

using Plataforma::BarraDeFormatacao;

namespace {

// Labels and pattern lists alternate, separated by bars; within a list, semicolons separate the
// patterns. A new type needs its own pair and a place in both halves of the first one.
const QString FiltroDeFiguras = QStringLiteral(
    "All (*.jpg;*.jpeg;*.bmp;*.tif;*.tiff)|*.jpg;*.jpeg;*.bmp;*.tif;*.tiff|JPEG Image File "
    "(*.jpg)|*.jpg|JPEG "
    "Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|TIFF Images (*.tif)|*.tif|TIFF Images (*.tiff)|*.tiff");

void nomeiaBotao(BarraDeFormatacao *barra, BarraDeFormatacao::Botao botao, const char *nome,
                 const QString &dica) {
    QAction *acao = barra->acao(botao);
    acao->setObjectName(QLatin1String(nome));
    acao->setToolTip(dica);
}

} // namespace

EditorDeRodape::EditorDeRodape(const QString &codigoDoExame, QWidget *parent)
    : QWidget(parent), codigo_(codigoDoExame), documento_(std::make_unique<Plataforma::Documento>()) {
    documento_->corpo()->setDefaultFont(QFont(QStringLiteral("Tahoma"), 8));

    ToolBar1_ = new BarraDeFormatacao(BarraDeFormatacao::DialogoDeFonte | BarraDeFormatacao::Estilos |
                                          BarraDeFormatacao::Alinhamento | BarraDeFormatacao::Figura,
                                      this);
    ToolBar1_->setObjectName(QStringLiteral("ToolBar1"));
    nomeiaBotao(ToolBar1_, BarraDeFormatacao::Botao::Fonte, "tbtFonte",
                QStringLiteral("Escolhe/modifica fonte em uso"));
    nomeiaBotao(ToolBar1_, BarraDeFormatacao::Botao::Negrito, "tbtNegrito", QStringLiteral("Negrito"));
    nomeiaBotao(ToolBar1_, BarraDeFormatacao::Botao::Italico, "tbtItalico", QStringLiteral("Itálico"));
    nomeiaBotao(ToolBar1_, BarraDeFormatacao::Botao::Sublinhado, "tbtSublinhado",
                QStringLiteral("Sublinhado"));
    nomeiaBotao(ToolBar1_, BarraDeFormatacao::Botao::AlinharEsquerda, "tbtAlinharEsq",
                QStringLiteral("Ajusta o parágrafo à esquerda"));
    nomeiaBotao(ToolBar1_, BarraDeFormatacao::Botao::AlinharCentro, "tbtAlinharCentro",
                QStringLiteral("Ajusta o parágrafo no centro"));
    nomeiaBotao(ToolBar1_, BarraDeFormatacao::Botao::AlinharDireita, "tbtAlinharDir",
                QStringLiteral("Ajusta o parágrafo à direita"));
    nomeiaBotao(ToolBar1_, BarraDeFormatacao::Botao::Justificar, "tbtJustificar",
                QStringLiteral("Ajusta o parágrafo à esquerda e à direita"));
    nomeiaBotao(ToolBar1_, BarraDeFormatacao::Botao::Figura, "ToolButton1",
                QStringLiteral("Insere uma imagem no laudo"));
    // The toolbar gets its dialogs through these hooks. An empty optional means that the font
    // dialog was cancelled, so no font was chosen.
    ToolBar1_->escolheFonte = [](const QFont &atual, QWidget *pai) -> std::optional<QFont> {
        QFontDialog dialogo(atual, pai);
        dialogo.setOption(QFontDialog::DontUseNativeDialog);
        dialogo.setWindowTitle(QStringLiteral("Fonte"));
        if (Executa_Modal(dialogo) != QDialog::Accepted)
            return std::nullopt;
        return dialogo.currentFont();
    };
    ToolBar1_->escolheArquivoDeFigura = [](QWidget *pai) {
        PedidoDeArquivo pedido;
        pedido.titulo = QStringLiteral("Abrir");
        pedido.filtros = FiltroDeFiguras;
        const std::optional<ArquivoEscolhido> escolhido = Escolhe_Arquivo_Para_Abrir(pedido, pai);
        // A cancelled choice is handed back as an empty path.
        return escolhido ? escolhido->caminho : QString();
    };
    ToolBar1_->avisaErro = [](const QString &mensagem) {
        Mostra_Mensagem(mensagem, TipoDeDialogo::Erro);
    };
    // A picture may be as wide as the text area of the default page, which is the page width less
    // both side margins. A page of 12000 twips with margins of 1500 each leaves 9000 twips, which
    // are then converted to pixels.
    const MedidasDePagina pagina = Medidas_de_Pagina_Padrao();
    ToolBar1_->defineLarguraMaximaDeFigura(
        Plataforma::twipsParaPixels(pagina.largura - pagina.margemEsquerda - pagina.margemDireita));

    RichEdit1_ = new Plataforma::VistaDeTexto(*documento_, Plataforma::ParteDoDocumento::Corpo, this);
    RichEdit1_->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1_->setToolTip(
        QStringLiteral("Use esta janela para criar um texto (opcional) que será exibido ao final "
                       "de todos os laudos deste tipo de exame."));
    RichEdit1_->setFrameShape(QFrame::StyledPanel);
    // With the bar always shown, the width left for the text does not change when the footer
    // outgrows the box.
    RichEdit1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ToolBar1_->defineEditor(RichEdit1_);

    auto *disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(2);
    disposicao->addWidget(ToolBar1_);
    disposicao->addWidget(RichEdit1_, 1);

    connect(RichEdit1_, &Plataforma::VistaDeTexto::conteudoAlterado, this, [this] {
        // Loading replaces the content too, and without this check opening the dialog would
        // already mark it as modified. carrega updates the buttons itself once it is done.
        if (carregando_)
            return;
        emit modificado();
        AtualizaBotoes();
    });
}

// documento_ is a member and is destroyed before the QWidget base deletes its children, so without
// this delete the view would outlive the document it refers to. Deleting a child also takes it off
// its parent's list, so it is not deleted twice.
EditorDeRodape::~EditorDeRodape() {
    // The text box shows the document: it goes first.
    delete RichEdit1_;
}

QString EditorDeRodape::arquivo() const {
    return Plataforma::localizaSemCaixa(Descobre_Pasta_de_Configuracoes(),
                                        codigo_ + QLatin1String(Nomes::ExtensaoDeRodape));
}

void EditorDeRodape::carrega() {
    // Has to be set before the document is first touched and cleared after the last change below.
    // A return added in between would leave modificado silenced for good.
    carregando_ = true;
    const QString caminho = arquivo();
    // No footer file is the normal state until a footer is first saved: the
    // editor then starts empty, and only a file that cannot be read is an
    // error.
    if (!Plataforma::existeEntrada(caminho)) {
        documento_->limpa();
    } else if (const Plataforma::ResultadoDaLeitura lido = Plataforma::leArquivoRtf(*documento_, caminho);
               !lido) {
        Alimenta_Log(QStringLiteral("Erro: ") + lido.erro);
        // After a failed read, neither part of the file nor the previous footer stays in the
        // editor.
        documento_->limpa();
    }
    // Without this, undo could step back past the load to the content shown before it.
    documento_->corpo()->clearUndoRedoStacks();
    documento_->corpo()->setModified(false);
    RichEdit1_->setTextCursor(QTextCursor(documento_->corpo()));
    RichEdit1_->verticalScrollBar()->setValue(0);
    carregando_ = false;
    AtualizaBotoes();
}

bool EditorDeRodape::grava() {
    QString erro;
    if (!Plataforma::gravaArquivoRtf(*documento_, arquivo(), &erro)) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        return false;
    }
    // Reached only after a successful write, so a failed save leaves the document's own modified
    // flag as it was. That flag is separate from the modificado signal.
    documento_->corpo()->setModified(false);
    return true;
}

void EditorDeRodape::limpa() {
    RichEdit1_->clear();
    // Emptying the text is not enough: the next typed characters should not take on the bold, font
    // or alignment-independent style last in force at the caret.
    RichEdit1_->setCurrentCharFormat(QTextCharFormat());
}

void EditorDeRodape::AtualizaBotoes() {
    ToolBar1_->atualizaBotoes();
}

LigacaoDoRodape EditorDeRodape::ligacao() {
    // The callbacks are matched by position: load, save, empty. They capture this editor, so they
    // must not be called once it is destroyed. The result of grava is dropped here, so a caller
    // learns of a failed save only from the log.
    return {[this] { carrega(); }, [this] { grava(); },
            [this] {
                limpa();
            }};
}
