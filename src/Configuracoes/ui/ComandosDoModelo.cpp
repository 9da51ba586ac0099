/*
 * Gives the model editor its three buttons and the commands behind them: new, open and save as.
 * Each click runs one command on the editor passed in, with file dialogs opened over the given
 * parent. New and open report the replaced content through aoAlterar_, if one was given; saving
 * does not, as it leaves the document unchanged. New relies on the result of the save command to
 * know whether the current text may be discarded.
 */
#include "Configuracoes/ui/ComandosDoModelo.h"

#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/ui/ArquivosDoEditor.h"
#include "Principal/ui/DialogosDeArquivo.h"

#include <QFileInfo>
#include <QPushButton>

namespace {

const QString Confirmacao = QStringLiteral("Confirmação");

QPushButton *botao(const QString &texto, const char *nome, const QString &dica) {
    auto *b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    // In a dialog, Qt makes push buttons auto-default, and Enter could then press one of these by
    // accident.
    b->setAutoDefault(false);
    b->setToolTip(dica);
    return b;
}

} // namespace

ComandosDoModelo::ComandosDoModelo(Plataforma::EditorDeLaudo &editor, OperacoesDoDocumento operacoes,
                                   QWidget *pai, std::function<void()> aoAlterar)
    : btnNovoModelo(botao(QStringLiteral("Novo"), "btnNovoModelo", QStringLiteral("Novo"))),
      btnCarregarModelo(botao(QStringLiteral("Abrir..."), "btnCarregarModelo", QStringLiteral("Abrir"))),
      btnSalvarModelo(
          botao(QStringLiteral("Salvar como..."), "btnSalvarModelo", QStringLiteral("Salvar como"))),
      editor_(editor), operacoes_(std::move(operacoes)), pai_(pai), aoAlterar_(std::move(aoAlterar)) {
    // The handlers capture this, so the object must still exist whenever one of the buttons can be
    // clicked.
    Ao_Clicar(btnNovoModelo, [this] { ActionNovoExecute(); });
    Ao_Clicar(btnCarregarModelo, [this] { ActionAbrirExecute(); });
    Ao_Clicar(btnSalvarModelo, [this] { WPASaveAs1Execute(); });
}

void ComandosDoModelo::focaEditor() {
    editor_.vistaAtiva()->setFocus();
}

void ComandosDoModelo::ActionNovoExecute() {
    // Answering no clears the editor at once. Answering yes clears it only after a successful
    // save: a cancelled dialog, a declined overwrite or a failed write returns false, and the text
    // stays.
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Salvar o modelo atual?"), Confirmacao,
                                      BotaoPadrao::Nao) == mrYes &&
        !WPASaveAs1Execute())
        return;
    editor_.limpa();
    editor_.reformata();
    if (aoAlterar_)
        aoAlterar_();
    focaEditor();
}

void ComandosDoModelo::ActionAbrirExecute() {
    PedidoDeArquivo pedido;
    pedido.titulo = QStringLiteral("Escolha o arquivo que deseja abrir:");
    pedido.filtros =
        QStringLiteral("Microsoft Word|*.DOCX|Arquivo de texto RTF|*.RTF|Formatos suportados|*.DOCX;*.RTF|"
                       "Todos os arquivos|*.*");
    // Filters are counted from zero, so 2 preselects the entry that shows DOCX and RTF files
    // together.
    pedido.filtroInicial = 2;
    pedido.extensaoPadrao = QStringLiteral("DOCX");
    pedido.pastaInicial = PastaDefaultParaGravacaoDeLaudos;
    const std::optional<ArquivoEscolhido> escolhido = Escolhe_Arquivo_Para_Abrir(pedido, pai_);
    if (!escolhido)
        return;
    // Copied by value before the reading, which may replace the document's page setup with the
    // file's; definePagina puts this copy back, so opening a file changes the text but keeps the
    // model's page.
    const Plataforma::ConfiguracaoDePagina pagina = editor_.documento().pagina;
    QString erro;
    if (!Le_Arquivo_no_Editor(editor_, operacoes_, escolhido->caminho, &erro)) {
        Mostra_Mensagem(erro, TipoDeDialogo::Erro);
        return;
    }
    editor_.definePagina(pagina);
    if (aoAlterar_)
        aoAlterar_();
    focaEditor();
}

bool ComandosDoModelo::WPASaveAs1Execute() {
    PedidoDeArquivo pedido;
    pedido.titulo = QStringLiteral("Escolha um local para gravar o modelo:");
    pedido.filtros = QStringLiteral("Microsoft Word|*.DOCX|Arquivo de texto RTF|*.RTF");
    pedido.extensaoPadrao = QStringLiteral("DOCX");
    pedido.nomeProposto = QStringLiteral("Modelo.DOCX");
    const std::optional<ArquivoEscolhido> escolhido = Escolhe_Arquivo_Para_Salvar(pedido, pai_);
    bool gravou = false;
    // An existing file is replaced only after an explicit yes, and the default answer is no;
    // declining leaves gravou false without a message.
    if (escolhido && (!QFileInfo::exists(escolhido->caminho) ||
                      Exibir_Mensagem_Popup_mbYesNo(
                          QStringLiteral("O arquivo selecionado já existe e será substituído. Confirma?"),
                          Confirmacao, BotaoPadrao::Nao) == mrYes)) {
        const Plataforma::Documento &documento = editor_.documento();
        QString erro;
        // The chosen filter decides the format, whatever extension the path has: 0 is DOCX,
        // anything else RTF. DOCX needs the gravaDocx operation, and when it is not set the result
        // is a failed save.
        gravou = escolhido->filtro == 0
                     ? operacoes_.gravaDocx && operacoes_.gravaDocx(documento, escolhido->caminho, &erro)
                     : Plataforma::gravaArquivoRtf(documento, escolhido->caminho, &erro);
        if (gravou)
            Mostra_Mensagem(QStringLiteral("Arquivo gravado com sucesso."));
        else
            Mostra_Mensagem(QStringLiteral("Não foi possível gravar o modelo: ") + erro, TipoDeDialogo::Erro);
    }
    // Reached after a cancel or a failure as well, so the cursor returns to the editor in every
    // case.
    focaEditor();
    return gravou;
}
