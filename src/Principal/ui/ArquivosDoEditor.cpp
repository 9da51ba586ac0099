/*
 * Saves, exports, opens, prints and replaces the report held by the editor. The saves and the PDF
 * export write through Grava_Arquivo and then avisaSalvo, while content being opened ends in
 * Le_Conteudo_no_Editor, which tells the format by the bytes. Two marks, laudoNaoGuardado in the
 * shared context and the editor's own modified state, say together whether the report exists
 * elsewhere. Exigir_Salvar_Como and Nome_do_Arquivo_Aberto decide whether a save uses the
 * automatic name or asks for a file. Code that replaces the report has to call Libera_o_Laudo or
 * Guarda_Copia_se_Nao_Guardado first, while the old text and both marks are still there.
 */
#include "Principal/ui/ArquivosDoEditor.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Documento/MedidasDePagina.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"
#include "Plataforma/Sistema/TextoDeArquivo.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Plataforma/ui/Impressao.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/LinhaDeComando.h"
#include "Principal/PaginaPadrao.h"
#include "Principal/RetornoAoRIS.h"
#include "Principal/ui/DialogosDeArquivo.h"
#include "Principal/ui/JanelaDeIdentificacao.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>

#include <exception>
#include <stdexcept>

using Plataforma::EditorDeLaudo;

namespace {

const QString TituloDeSalvar = QStringLiteral("Escolha um local para salvar o arquivo:");
const QString TituloDeAbrir = QStringLiteral("Escolha o arquivo que deseja abrir:");
// Label and pattern alternate, so the pairs count from 0: DOCX is filter 0 and RTF is filter 1.
// The save commands turn the chosen index straight into a FormatoDeLaudo (0 is DOCX, anything else
// RTF), so a reordered or added pair needs those tests changed too.
const QString FiltrosDeSalvar = QStringLiteral("Microsoft Word|*.DOCX|Arquivo de texto RTF|*.RTF");
// Filter 2, the one with both formats, is what ActionAbrirExecute selects at first. The filter
// only narrows the list shown: how the file is read depends on its content.
const QString FiltrosDeAbrir = QStringLiteral("Microsoft Word|*.DOCX|Arquivo de texto RTF|*.RTF|Formatos "
                                              "suportados|*.DOCX;*.RTF|Todos os arquivos|*.*");
const QString FiltrosDeAbrirRtf = QStringLiteral("Arquivo de texto RTF|*.RTF|Todos os formatos|*.*");
const QString FiltroDePdf = QStringLiteral("Arquivo PDF|*.PDF");
const QString Confirmacao = QStringLiteral("Confirmação");

// Turns a write that failed with false and a text into an exception, so that one catch block
// handles it together with the exceptions thrown by the steps around it.
class ErroDeGravacao : public std::runtime_error {
public:
    explicit ErroDeGravacao(const QString &mensagem) : std::runtime_error(mensagem.toStdString()) {}
};

// The counterpart of ErroDeGravacao: toStdString stored the text as UTF-8, so it is decoded as
// UTF-8 here and the accented letters survive the trip through what().
QString mensagem(const std::exception &erro) {
    return QString::fromUtf8(erro.what());
}

// A DOCX file is a ZIP package, and these four bytes start a ZIP entry. Other ZIP files pass this
// test as well; it is then up to leDocx to refuse them.
bool pareceDocx(const QByteArray &conteudo) {
    return conteudo.startsWith("PK\x03\x04");
}

} // namespace

// Only a reference is kept, so the context must outlive this object, and a change made to it
// elsewhere is seen here at once.
ArquivosDoEditor::ArquivosDoEditor(ContextoDoEditor &contexto) : contexto_(contexto) {}

// The parent for the dialogs, null while there is no editor. The commands that touch the document
// use WPRichText1 without this test, so they need the editor to exist.
QWidget *ArquivosDoEditor::janela() const {
    return contexto_.WPRichText1 ? contexto_.WPRichText1->window() : nullptr;
}

void ArquivosDoEditor::focaEditor() {
    contexto_.WPRichText1->vistaAtiva()->setFocus();
}

// Called only after a write has succeeded, since from here on the report can be closed or replaced
// without a question.
void ArquivosDoEditor::avisaSalvo() {
    // The report is in a file now; an edit from here on is a new change.
    contexto_.laudoNaoGuardado = false;
    // Laudo_Nao_Guardado is true when either mark is set, so both have to be cleared; with only
    // one cleared, the next close would still ask about a report just written.
    contexto_.WPRichText1->defineModificado(false);
    if (!Modo_Plugin && SolvanEmModoParalelo == u"false")
        Mostra_Aviso_do_Editor(contexto_, Aviso_Laudo_Salvo, Cor_Aviso_Cinza);
}

// An empty optional means that the user cancelled, and each caller then stops before anything is
// written. The base name is built before the dialog opens, so the time handed to it is the moment
// of the command, not of the answer.
std::optional<QString> ArquivosDoEditor::nomeDoLaudo() {
    QString nome = Nome_Base_do_Laudo(FormatoNomeDoArquivoDeLaudo, Ultimo_Tipo_de_Exame, Agora_do_Editor());
    if (Pede_Identificador(SolicitarIdentificador)) {
        const std::optional<QString> identificador =
            Pede_Identificacao_do_Laudo(TentaDescobrirIdentificadorDoPaciente(), janela());
        if (!identificador)
            return std::nullopt;
        // The same setting decides above whether to ask and here how the answer enters the name,
        // so the two calls must be given the same value.
        nome = Aplica_Identificador(nome, *identificador, SolicitarIdentificador);
    }
    return nome;
}

// A path where nothing exists yet passes without a question. Otherwise only an explicit yes
// passes: the default button is "no", so a hasty Enter does not overwrite a file.
bool ArquivosDoEditor::confirmaSubstituicao(const QString &arquivo) {
    if (!QFileInfo::exists(arquivo))
        return true;
    return Exibir_Mensagem_Popup_mbYesNo(
               QStringLiteral("O arquivo selecionado já existe e será substituído. Confirma?"), Confirmacao,
               BotaoPadrao::Nao) == mrYes;
}

// Writes and nothing more: the marks, the messages and the backup are left to the callers, which
// is why each of them calls avisaSalvo itself after a true result.
bool ArquivosDoEditor::Grava_Arquivo(const QString &arquivo, FormatoDeLaudo formato, QString *erro) {
    EditorDeLaudo &editor = *contexto_.WPRichText1;
    switch (formato) {
    case FormatoDeLaudo::RTF:
        return Plataforma::gravaArquivoRtf(editor.documento(), arquivo, erro);
    case FormatoDeLaudo::DOCX:
        return contexto_.operacoes.gravaDocx(editor.documento(), arquivo, erro);
    case FormatoDeLaudo::PDF:
        // The PDF is made of finished pages, so the layout is brought up to date just before they
        // are written; the RTF and DOCX branches write the document without this step.
        editor.reformata();
        return contexto_.operacoes.gravaPdf(editor.documento(), arquivo, erro);
    }
    return false;
}

bool ArquivosDoEditor::ActionSalvarExecute() {
    // A document opened from a file or started with "Novo" has no automatic place, so the command
    // becomes "Salvar como" and its result is passed on. Libera_o_Laudo relies on that result to
    // know whether the report may go.
    if (Exigir_Salvar_Como)
        return WPASaveAs1Execute();
    const QString base = PastaDefaultParaGravacaoDeLaudos;
    if (base.isEmpty()) {
        Mostra_Mensagem(
            QStringLiteral("Nenhuma pasta default foi definida pelo usuário para gravação dos laudos.\n\r"
                           "Use o botão \"Salvar como\" para escolher uma pasta para gravar o laudo, ou "
                           "defina uma pasta default nas configurações do Editor de Laudos."));
        return false;
    }
    // The three conditions run in order: the question appears only when the folder is missing, and
    // the creation is tried only after a yes. Only a creation that was tried and failed ends the
    // save here.
    if (!QFileInfo(base).isDir() &&
        Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("A pasta \"") + base +
                                          QStringLiteral("\" não existe.\r\nDeseja criá-la?"),
                                      Confirmacao, BotaoPadrao::Sim) == mrYes &&
        !Cria_Pasta_com_Niveis(base)) {
        Mostra_Mensagem(
            QStringLiteral("Não foi possível criar a pasta ") + base +
            QStringLiteral("\n\rUse o botão \"Salvar como\" e escolha outra pasta para gravar o laudo."));
        return false;
    }

    const QDateTime agora = Agora_do_Editor();
    QString pasta = base;
    // Sorting into subfolders is a convenience, so a failure is reported and the save goes on in
    // the base folder. The catch has to reset `pasta`, because it may already hold the organised
    // path when creating its levels throws.
    try {
        pasta = Pasta_Organizada_do_Laudo(base, OrganizacaoDePastas, agora.date());
        Cria_Niveis_de_Pasta(base, pasta);
    } catch (const std::exception &erro) {
        Mostra_Mensagem(QStringLiteral("Falha ao organizar pastas: ") + mensagem(erro));
        pasta = base;
    }

    const std::optional<QString> nome = nomeDoLaudo();
    if (!nome) {
        Mostra_Mensagem(QStringLiteral("Gravação cancelada pelo usuário."));
        return false;
    }
    // One report may give several files, one for each configured format. The first failure throws
    // and leaves the loop; files written before it stay on disk, but avisaSalvo is not reached, so
    // the report still counts as unsaved.
    try {
        for (const ArquivoDeLaudo &arquivo : Arquivos_do_Laudo(pasta, *nome, FormatoDeArquivoDosLaudos)) {
            QString erro;
            if (!Grava_Arquivo(arquivo.caminho, arquivo.formato, &erro))
                throw ErroDeGravacao(erro);
        }
        Mostra_Mensagem(QStringLiteral("Laudo salvo com sucesso na pasta ") + pasta);
        avisaSalvo();
        // The backup comes after the report is written and marked as saved, and its result is not
        // looked at: a backup that fails is logged and the save still returns true.
        Cria_Copia_Backup_do_Laudo(pasta + u'/' + *nome);
        return true;
    } catch (const std::exception &erro) {
        Alimenta_Log(QStringLiteral("Erro: ") + mensagem(erro));
        Mostra_Mensagem(QStringLiteral("Erro ao salvar o laudo: ") + mensagem(erro));
    }
    return false;
}

// Prepares the dialog in two ways. A report with no file of its own is offered the automatic name,
// which may ask for the identifier; a document tied to a file, or new, is offered
// Nome_do_Arquivo_Aberto and no identifier is asked for.
bool ArquivosDoEditor::WPASaveAs1Execute() {
    // RTF is proposed as soon as "rtf" is found in the setting, even if DOCX is configured as
    // well; otherwise DOCX is.
    const bool rtf = FormatoDeArquivoDosLaudos.contains(QLatin1String("rtf"));
    PedidoDeArquivo pedido;
    pedido.titulo = TituloDeSalvar;
    pedido.filtros = FiltrosDeSalvar;
    pedido.filtroInicial = rtf ? 1 : 0;
    pedido.extensaoPadrao = rtf ? QStringLiteral("RTF") : QStringLiteral("DOCX");
    if (!Exigir_Salvar_Como) {
        const std::optional<QString> nome = nomeDoLaudo();
        if (!nome) {
            Mostra_Mensagem(QStringLiteral("Gravação cancelada pelo usuário."));
            return false;
        }
        pedido.nomeProposto = *nome + (rtf ? QStringLiteral(".RTF") : QStringLiteral(".DOCX"));
        pedido.pastaInicial = PastaDefaultParaGravacaoDeLaudos;
    } else {
        pedido.nomeProposto = Nome_do_Arquivo_Aberto;
        pedido.pastaInicial = PastaDefaultParaGravacaoDeLaudos;
        // The opened file's name takes precedence over the configured format: "laudo.docx" selects
        // filter 0 and the extension DOCX, "laudo.rtf" selects filter 1 and RTF. After "Novo" the
        // name is empty, contains neither spelling, and so RTF is proposed.
        const bool docx = Nome_do_Arquivo_Aberto.contains(QLatin1String(".DOCX")) ||
                          Nome_do_Arquivo_Aberto.contains(QLatin1String(".docx"));
        pedido.filtroInicial = docx ? 0 : 1;
        pedido.extensaoPadrao = docx ? QStringLiteral("DOCX") : QStringLiteral("RTF");
    }
    const std::optional<ArquivoEscolhido> escolhido = Escolhe_Arquivo_Para_Salvar(pedido, janela());
    if (!escolhido)
        return false;
    return action_Arquivo_Salvar_ComoAccept(escolhido->caminho, escolhido->filtro == 0 ? FormatoDeLaudo::DOCX
                                                                                       : FormatoDeLaudo::RTF);
}

// Unlike WPASaveAs1Execute, this one starts from RTF whatever the settings say, proposes the
// opened file's name even when Exigir_Salvar_Como is off, and does not ask for an identifier. It
// has no result, so a cancelled or failed save is known only from what the user sees.
void ArquivosDoEditor::action_Arquivo_Salvar_Como() {
    PedidoDeArquivo pedido;
    pedido.titulo = TituloDeSalvar;
    pedido.filtros = FiltrosDeSalvar;
    pedido.filtroInicial = 1;
    pedido.extensaoPadrao = QStringLiteral("RTF");
    pedido.nomeProposto = Nome_do_Arquivo_Aberto;
    pedido.pastaInicial = PastaDefaultParaGravacaoDeLaudos;
    if (const std::optional<ArquivoEscolhido> escolhido = Escolhe_Arquivo_Para_Salvar(pedido, janela()))
        action_Arquivo_Salvar_ComoAccept(escolhido->caminho,
                                         escolhido->filtro == 0 ? FormatoDeLaudo::DOCX : FormatoDeLaudo::RTF);
}

// The common end of both "Salvar como" commands: confirm, write, then update the state.
// Nome_do_Arquivo_Aberto changes only after the write succeeded, so a refused or failed save
// leaves the document tied to its former file.
bool ArquivosDoEditor::action_Arquivo_Salvar_ComoAccept(const QString &arquivo, FormatoDeLaudo formato) {
    if (!confirmaSubstituicao(arquivo)) {
        focaEditor();
        return false;
    }
    QString erro;
    if (!Grava_Arquivo(arquivo, formato, &erro)) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        Mostra_Mensagem(QStringLiteral("Erro ao salvar o laudo: ") + erro);
        return false;
    }
    // A document that is a file of its own is that file from now on.
    if (Exigir_Salvar_Como)
        Nome_do_Arquivo_Aberto = arquivo;
    Mostra_Mensagem(QStringLiteral("Arquivo gravado com sucesso."));
    avisaSalvo();
    Cria_Copia_Backup_do_Laudo(arquivo);
    focaEditor();
    return true;
}

// Exports under the automatic name, with the same identifier question as a save.
// Nome_do_Arquivo_Aberto is left alone, because the PDF is not a file that the editor could open
// again, and no backup copy is made.
void ArquivosDoEditor::ExportarPDFExecute() {
    const std::optional<QString> nome = nomeDoLaudo();
    if (!nome) {
        Mostra_Mensagem(QStringLiteral("Gravação cancelada pelo usuário."));
        return;
    }
    PedidoDeArquivo pedido;
    pedido.titulo = TituloDeSalvar;
    pedido.filtros = FiltroDePdf;
    pedido.extensaoPadrao = QStringLiteral("PDF");
    pedido.nomeProposto = *nome + QStringLiteral(".PDF");
    pedido.pastaInicial = PastaDefaultParaGravacaoDeLaudos;
    const std::optional<ArquivoEscolhido> escolhido = Escolhe_Arquivo_Para_Salvar(pedido, janela());
    if (!escolhido)
        return;
    if (!confirmaSubstituicao(escolhido->caminho)) {
        focaEditor();
        return;
    }
    QString erro;
    if (!Grava_Arquivo(escolhido->caminho, FormatoDeLaudo::PDF, &erro)) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        Mostra_Mensagem(QStringLiteral("Erro ao salvar o laudo: ") + erro);
        return;
    }
    Mostra_Mensagem(QStringLiteral("Arquivo PDF criado com sucesso."));
    // An exported report counts as kept, so closing or replacing it afterwards asks nothing until
    // it is edited again.
    avisaSalvo();
    focaEditor();
}

namespace {

// The file the user chose, read whole.
std::optional<QByteArray> leDocumento(const QString &arquivo, QString *erro) {
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly)) {
        if (erro)
            *erro =
                QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(arquivo, entrada.errorString());
        return std::nullopt;
    }
    return entrada.readAll();
}

} // namespace

bool ArquivosDoEditor::Abre_Arquivo(const QString &arquivo, QString *erro) {
    const std::optional<QByteArray> conteudo = leDocumento(arquivo, erro);
    // The optional is tested, not the bytes: an empty file still carries a value and goes on to be
    // read, while a file that did not open stops here with `erro` already filled in.
    return conteudo && Abre_Conteudo(*conteudo, arquivo, erro);
}

// Clears the marks and the notice of the former report, but leaves Exigir_Salvar_Como and
// Nome_do_Arquivo_Aberto as they are. A caller that wants later saves to go to this file sets them
// itself, as abreArquivoEscolhido does.
bool ArquivosDoEditor::Abre_Conteudo(const QByteArray &conteudo, const QString &arquivo, QString *erro) {
    if (!Le_Conteudo_no_Editor(*contexto_.WPRichText1, contexto_.operacoes, conteudo, arquivo, erro))
        return false;
    contexto_.laudoNaoGuardado = false; // the report is that file
    esqueceAvisoDoLaudoAnterior();
    return true;
}

// What the notice under the editor said was of the report that was there
// (not saved yet, copied, saved): a document that replaced it starts
// without one, until the physician changes it.
void ArquivosDoEditor::esqueceAvisoDoLaudoAnterior() {
    if (Modo_Plugin)
        return; // the notice is the plug-in mode's own
    Mostra_Aviso_do_Editor(contexto_, QString(), Cor_Aviso_Cinza);
    if (contexto_.btnGerarLaudoNovoEditor)
        contexto_.btnGerarLaudoNovoEditor->setVisible(false);
}

// Both open commands: the file the user picks replaces the document (a
// report not yet saved is offered to be saved first, and kept among the
// backups when it is not); one that cannot be read is reported and the
// document stays as it was.
void ArquivosDoEditor::abreArquivoEscolhido(const PedidoDeArquivo &pedido) {
    // The file is picked first, so a user who gives up in the file dialog is not asked about the
    // unsaved report.
    const std::optional<ArquivoEscolhido> escolhido = Escolhe_Arquivo_Para_Abrir(pedido, janela());
    if (!escolhido || !Libera_o_Laudo(QStringLiteral("abrir outro arquivo")))
        return;
    QString erro;
    if (!Abre_Arquivo(escolhido->caminho, &erro)) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        Mostra_Mensagem(erro, TipoDeDialogo::Erro);
        return;
    }
    // Set only once the file is in the editor. After a failed reading the former report is still
    // there, and it must keep its own name and way of saving.
    Exigir_Salvar_Como = true;
    Nome_do_Arquivo_Aberto = escolhido->caminho;
    focaEditor();
}

void ArquivosDoEditor::ActionAbrirExecute() {
    PedidoDeArquivo pedido;
    pedido.titulo = TituloDeAbrir;
    pedido.filtros = FiltrosDeAbrir;
    pedido.filtroInicial = 2;
    pedido.extensaoPadrao = QStringLiteral("DOCX");
    pedido.pastaInicial = PastaDefaultParaGravacaoDeLaudos;
    abreArquivoEscolhido(pedido);
}

void ArquivosDoEditor::action_Arquivo_AbrirBeforeExecute() {
    PedidoDeArquivo pedido;
    pedido.titulo = TituloDeAbrir;
    pedido.filtros = FiltrosDeAbrirRtf;
    pedido.extensaoPadrao = QStringLiteral("RTF");
    pedido.pastaInicial = PastaDefaultParaGravacaoDeLaudos;
    abreArquivoEscolhido(pedido);
}

void ArquivosDoEditor::ActionNovoExecute() {
    // Nothing typed is lost: Enter saves first, and a save that was asked
    // for and did not happen keeps the text.
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Salvar o texto atual?"), Confirmacao,
                                      BotaoPadrao::Sim) == mrYes &&
        !WPASaveAs1Execute())
        return;
    // This must run before the flag is cleared and the editor emptied, since it looks at both.
    // After a "yes" that saved, the marks are already clear and nothing is copied; after a "no",
    // this copy is what remains of the text.
    Guarda_Copia_se_Nao_Guardado(contexto_);
    contexto_.laudoNaoGuardado = false;
    Exigir_Salvar_Como = true;
    Nome_do_Arquivo_Aberto.clear();
    EditorDeLaudo &editor = *contexto_.WPRichText1;
    // The guard stays in force until the end of the method, so the font, the clearing and the page
    // settings all fall within the program's own edit.
    EditorDeLaudo::EdicaoProgramatica programatica(editor);
    Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText(editor);
    editor.limpa();
    editor.reformata();
    Aplica_Configuracoes_de_Pagina_Padrao(editor);
    // Comes after the font, clearing and page steps, so that whatever they marked as modified is
    // not taken for an edit by the user.
    editor.defineModificado(false);
    esqueceAvisoDoLaudoAnterior();
    focaEditor();
}

void ArquivosDoEditor::WPAPrintExecute() {
    const Plataforma::Documento &documento = contexto_.WPRichText1->documento();
    // The alternative mode hands everything over to another print window; the printer and the
    // dialog below are not created at all.
    if (Imprimir_com_modo_alternativo == u"true") {
        contexto_.operacoes.janelaDeImpressao(documento, janela());
        return;
    }
    QPrinter impressora(QPrinter::HighResolution);
    // Set before the dialog is built, so that it opens with the paper of this document and not
    // with the printer's default.
    impressora.setPageLayout(Plataforma::layoutDoPapel(documento.pagina));
    QPrintDialog dialogo(&impressora, janela());
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    Plataforma::configuraDialogoDeImpressao(dialogo, impressora, contexto_.operacoes.contaPaginas(documento));
    if (Executa_Modal(dialogo) != QDialog::Accepted)
        return;
    // Only a page range chosen in the dialog is passed on: pages 2 to 4 give 2 and 4, and any
    // other choice gives 0 and 0, which stands for no range.
    const bool intervalo = impressora.printRange() == QPrinter::PageRange;
    QString erro;
    if (!contexto_.operacoes.imprime(documento, impressora, intervalo ? impressora.fromPage() : 0,
                                     intervalo ? impressora.toPage() : 0, &erro)) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        Mostra_Mensagem(erro, TipoDeDialogo::Erro);
    }
}

void ArquivosDoEditor::WPAPageSetupExecute() {
    EditorDeLaudo &editor = *contexto_.WPRichText1;
    // A copy is edited, so cancelling the dialog leaves the document untouched.
    Plataforma::ConfiguracaoDePagina pagina = editor.documento().pagina;
    if (!contexto_.operacoes.configuraPagina(pagina, janela()))
        return;
    editor.definePagina(pagina);
    MedidasDePagina medidas;
    medidas.largura = pagina.larguraDoPapel;
    medidas.altura = pagina.alturaDoPapel;
    medidas.margemEsquerda = pagina.margemEsquerda;
    medidas.margemDireita = pagina.margemDireita;
    medidas.margemSuperior = pagina.margemSuperior;
    medidas.margemInferior = pagina.margemInferior;
    medidas.margemDoCabecalho = pagina.distanciaDoCabecalho;
    medidas.margemDoRodape = pagina.distanciaDoRodape;
    // The new measures reach the open document and the defaults in memory before the question
    // below. Answering "no" therefore keeps them in use and only skips writing them to the
    // settings.
    Define_Medidas_de_Pagina_Padrao(medidas);
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Gravar as alterações efetuadas?"), Confirmacao,
                                      BotaoPadrao::Nao) != mrYes)
        return;
    QString erro;
    if (!Grava_Medidas_de_Pagina_Padrao(&erro))
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
    // The settings are read back after the write; read earlier, they would not yet include it. The
    // page defaults are then applied to the editor again, after the reload.
    Le_Configuracoes_do_Arquivo_INI();
    if (contexto_.servicos)
        contexto_.servicos->PiscaAJanelaParaAplicarNovasConfiguracoes();
    Aplica_Configuracoes_de_Pagina_Padrao_no_WPRichText1();
    Ativa_Aba_do_Editor(contexto_);
}

void ArquivosDoEditor::ActionVerificarOrtografiaComAddict4Execute() {
    contexto_.operacoes.verificaOrtografia(*contexto_.WPRichText1);
}

void ArquivosDoEditor::ActionConfiguracoesDeOrtografiaAddict4Execute() {
    contexto_.operacoes.configuraOrtografia(janela());
}

void ArquivosDoEditor::Inicializa_a_nova_correcao_ortografica_Addict4() {
    contexto_.operacoes.iniciaOrtografia(*contexto_.WPRichText1);
}

void ArquivosDoEditor::ActionInserirLinhaHorizontalExecute() {
    InsereLinhaHorizontal(*contexto_.WPRichText1);
}

// The weight at the caret decides for the whole selection: DemiBold or heavier turns to Normal,
// anything lighter, such as Medium, turns to Bold. Merging a format that holds only the weight
// leaves font, size and colour alone; with no selection it affects the text typed next.
void ArquivosDoEditor::ActionCustomWPNegritoExecute() {
    QTextEdit *vista = contexto_.WPRichText1->vistaAtiva();
    QTextCharFormat formato;
    formato.setFontWeight(vista->currentCharFormat().fontWeight() >= QFont::DemiBold ? QFont::Normal
                                                                                     : QFont::Bold);
    vista->mergeCurrentCharFormat(formato);
}

void ArquivosDoEditor::WPAMovePagebreak1AfterExecute() {
    EditorDeLaudo &editor = *contexto_.WPRichText1;
    if (editor.parteEmEdicao() != Plataforma::ParteDoDocumento::Corpo)
        return; // header and footer have no pages of their own
    // textCursor() returns a copy, so the editor's caret moves only with the setTextCursor at the
    // end. The edit block joins the removal of the selection and the break, and one undo takes
    // back both.
    QTextCursor cursor = editor.corpo()->textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    Plataforma::insereQuebraDePagina(cursor);
    cursor.endEditBlock();
    editor.corpo()->setTextCursor(cursor);
}

void ArquivosDoEditor::action_Configuracoes_do_EditorExecute() {
    if (contexto_.abreConfiguracoesDoEditor)
        contexto_.abreConfiguracoesDoEditor();
}

void ArquivosDoEditor::Aplica_Configuracoes_de_Pagina_Padrao_no_WPRichText1() {
    Aplica_Configuracoes_de_Pagina_Padrao(*contexto_.WPRichText1);
}

QString ArquivosDoEditor::Cria_Copia_Backup_do_Laudo(const QString &Nome) {
    return Cria_Copia_Backup(contexto_.WPRichText1->documento(), Nome);
}

QString ArquivosDoEditor::Guarda_Copia_do_Laudo() {
    // The leading :: is needed: without it the name would find this member, which takes no
    // argument, and not the free function.
    return ::Guarda_Copia_do_Laudo(contexto_.WPRichText1->documento());
}

QString Guarda_Copia_do_Laudo(const Plataforma::Documento &documento) {
    // An empty body gives no copy and an empty path. Libera_o_Laudo treats an empty path as a copy
    // that could not be made.
    if (documento.corpo()->isEmpty())
        return {};
    const QString nome = Modo_Plugin ? Nome_Base_do_Retorno(Dados_do_Estudo)
                                     : Nome_Base_do_Laudo(FormatoNomeDoArquivoDeLaudo, Ultimo_Tipo_de_Exame,
                                                          Agora_do_Editor());
    return Cria_Copia_Backup(documento, nome);
}

bool ArquivosDoEditor::Libera_o_Laudo(const QString &acao) {
    if (!Laudo_Nao_Guardado(contexto_))
        return true;
    PedidoDeDialogo pedido;
    pedido.tipo = TipoDeDialogo::Pergunta;
    pedido.titulo = Confirmacao;
    pedido.mensagem = Pergunta_Laudo_Nao_Salvo(acao);
    pedido.botoes = Botoes_Laudo_Nao_Salvo;
    // Matches Botoes_Laudo_Nao_Salvo by position: "Salvar" is mrYes, "Não salvar" mrNo, "Cancelar"
    // mrCancel. Reordering one list without the other would make a button do another's work; the
    // default button is index 0, "Salvar".
    pedido.resultados = {mrYes, mrNo, mrCancel};
    pedido.botaoPadrao = 0;
    switch (Exibe_Mensagem(pedido)) {
    case mrYes:
        // A save that was cancelled or failed returns false, and so the report stays and the
        // action that asked is called off.
        return ActionSalvarExecute();
    case mrNo:
        break;
    default:
        return false;
    }
    // What replaces or closes the report starts afresh; until then (a file
    // that cannot be read, say) the report stays as it is.
    const QString copia = Guarda_Copia_do_Laudo();
    if (!copia.isEmpty()) {
        // Once a run is enough: every copy goes into the folder of its day.
        if (!contexto_.pastaDasCopiasInformada)
            Mostra_Mensagem(Aviso_Copia_do_Laudo_Nao_Salvo(QFileInfo(copia).absolutePath()));
        contexto_.pastaDasCopiasInformada = true;
        return true;
    }
    // Without a copy the text would be lost for good, so this question defaults to "no" and only
    // an explicit yes lets the report go.
    return Exibir_Mensagem_Popup_mbYesNo(
               QStringLiteral(
                   "Não foi possível guardar uma cópia do laudo (o motivo está no log do Solvan).\r\n"
                   "Deseja descartá-lo mesmo assim?"),
               Confirmacao, BotaoPadrao::Nao) == mrYes;
}

bool Laudo_Nao_Guardado(const ContextoDoEditor &contexto) {
    // The flag covers a report the program put there, the modified state covers typing. Either is
    // enough, but an empty body never counts, even if the header or footer holds text.
    return (contexto.laudoNaoGuardado || contexto.WPRichText1->modificado()) &&
           !contexto.WPRichText1->documento().corpoVazio();
}

void Guarda_Copia_se_Nao_Guardado(const ContextoDoEditor &contexto) {
    if (Laudo_Nao_Guardado(contexto))
        Guarda_Copia_do_Laudo(contexto.WPRichText1->documento());
}

QString Aviso_Copia_do_Laudo_Nao_Salvo(const QString &pasta) {
    // The path is shown with the separators of the platform: on Windows C:/Backup becomes
    // C:\Backup.
    return QStringLiteral("O laudo não foi salvo, mas uma cópia dele foi guardada na pasta:\n") +
           QDir::toNativeSeparators(pasta) +
           QStringLiteral("\nAs cópias dos laudos não salvos ficam na pasta do seu dia, dentro da pasta de "
                          "backup, que o menu Configurações abre em \"Exibir conteúdo da pasta de backup\".");
}

QString Pergunta_Laudo_Nao_Salvo(const QString &acao) {
    // `acao` completes the sentence, so it must be an infinitive phrase without punctuation:
    // "abrir outro arquivo" gives "Deseja salvá-lo antes de abrir outro arquivo?".
    return QStringLiteral("O laudo do editor possui modificações que ainda não foram salvas.\r\n"
                          "Deseja salvá-lo antes de ") +
           acao + u'?';
}

QString ArquivosDoEditor::TentaDescobrirIdentificadorDoPaciente() const {
    return ::TentaDescobrirIdentificadorDoPaciente(contexto_.WPRichText1->documento());
}

bool Le_Arquivo_no_Editor(EditorDeLaudo &editor, const OperacoesDoDocumento &operacoes,
                          const QString &arquivo, QString *erro) {
    const std::optional<QByteArray> conteudo = leDocumento(arquivo, erro);
    return conteudo && Le_Conteudo_no_Editor(editor, operacoes, *conteudo, arquivo, erro);
}

// The order of the tests matters: RTF and DOCX are recognised first, then a zero byte rules out
// text, and what is left is taken as text. A DOCX is compressed and normally holds zero bytes, so
// it would be refused if that test came earlier. Each failure returns before the closing steps,
// leaving the undo history and caret to the former document.
bool Le_Conteudo_no_Editor(EditorDeLaudo &editor, const OperacoesDoDocumento &operacoes,
                           const QByteArray &conteudo, const QString &arquivo, QString *erro) {
    EditorDeLaudo::EdicaoProgramatica programatica(editor);
    if (Plataforma::pareceRtf(conteudo)) {
        const Plataforma::ResultadoDaLeitura lido = Plataforma::leRtf(editor.documento(), conteudo);
        if (!lido) {
            if (erro)
                *erro = lido.erro;
            return false;
        }
    } else if (pareceDocx(conteudo)) {
        if (!operacoes.leDocx(editor.documento(), conteudo, erro))
            return false;
    } else if (conteudo.contains('\0')) {
        if (erro)
            *erro = QStringLiteral("O arquivo %1 não é um documento RTF, DOCX ou de texto.").arg(arquivo);
        return false;
    } else {
        // Cleared only now, when the content has been accepted as text, so a refused file does not
        // cost the user the document on screen.
        editor.limpa();
        QTextCursor(editor.documento().corpo()).insertText(Plataforma::decodificaTexto(conteudo));
    }
    editor.atualizaPagina();
    editor.editaParte(Plataforma::ParteDoDocumento::Corpo);
    // Header and footer have undo histories of their own. If any were kept, an undo right after
    // opening could take back part of the loading.
    for (QTextDocument *parte :
         {editor.documento().corpo(), editor.documento().cabecalho(), editor.documento().rodape()})
        parte->clearUndoRedoStacks();
    editor.defineModificado(false);
    editor.corpo()->setTextCursor(QTextCursor(editor.documento().corpo()));
    return true;
}

QString Cria_Copia_Backup(const Plataforma::Documento &documento, const QString &Nome) {
    try {
        // The time is taken once and used for both the write and the returned path. Two readings
        // could fall on different moments, and the path reported would then not be the file
        // written.
        const QDateTime agora = Agora_do_Editor();
        QString erro;
        if (!Grava_Backup_do_Laudo(Nome, agora, Plataforma::gravaRtf(documento), &erro))
            throw ErroDeGravacao(erro);
        return Caminho_do_Backup(Nome, agora);
    } catch (const std::exception &erro) {
        Alimenta_Log(QStringLiteral("Erro ao salvar backup do laudo: ") + mensagem(erro));
    }
    return {};
}

void Aplica_Configuracoes_de_Pagina_Padrao(EditorDeLaudo &editor) {
    const MedidasDePagina medidas = Medidas_de_Pagina_Padrao();
    // Starts from the document's current page, so whatever the defaults do not cover is kept. The
    // pairs mirror those in WPAPageSetupExecute; a measure added to one list has to be added to
    // the other, or it would be lost on the way.
    Plataforma::ConfiguracaoDePagina pagina = editor.documento().pagina;
    pagina.larguraDoPapel = medidas.largura;
    pagina.alturaDoPapel = medidas.altura;
    pagina.margemEsquerda = medidas.margemEsquerda;
    pagina.margemDireita = medidas.margemDireita;
    pagina.margemSuperior = medidas.margemSuperior;
    pagina.margemInferior = medidas.margemInferior;
    pagina.distanciaDoCabecalho = medidas.margemDoCabecalho;
    pagina.distanciaDoRodape = medidas.margemDoRodape;
    editor.definePagina(pagina);
}

void Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText(EditorDeLaudo &editor) {
    editor.defineFontePadrao(QFont(QStringLiteral("Calibri"), 11));
}

void InsereLinhaHorizontal(EditorDeLaudo &editor) {
    QTextEdit *vista = editor.vistaAtiva();
    QTextCursor cursor = vista->textCursor();
    cursor.beginEditBlock();
    // The selection is dropped, not deleted, so the selected text stays; the page break command,
    // in contrast, replaces it. The active view is used, so the rule can also go into the header
    // or footer.
    cursor.clearSelection();
    Plataforma::insereLinhaHorizontal(cursor);
    cursor.endEditBlock();
    vista->setTextCursor(cursor);
}

QString TentaDescobrirIdentificadorDoPaciente(const Plataforma::Documento &documento) {
    // The order of the labels decides, not their place in the text: each one is sought through the
    // whole body before the next, so a "Nome:" near the end wins over a "Paciente:" at the top.
    static const QString rotulos[] = {
        QStringLiteral("Nome do(a) paciente:"),
        QStringLiteral("Nome da paciente:"),
        QStringLiteral("Nome do paciente:"),
        QStringLiteral("Nome completo:"),
        QStringLiteral("Nome:"),
        QStringLiteral("Paciente:"),
    };
    // The identifier is only a suggestion for the dialog, so any exception ends in an empty text
    // and does not stop the save that asked for it.
    try {
        const QTextDocument *corpo = documento.corpo();
        for (const QString &rotulo : rotulos) {
            const QTextCursor achado =
                corpo->find(rotulo, 0, QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords);
            if (achado.isNull())
                continue;
            const QTextBlock bloco = achado.block();
            // The cursor counts from the start of the document and the text from the start of its
            // block, hence the subtraction: in a block at 120 that begins with "Nome:", the match
            // ends at 125 and the rest starts at index 5.
            QString resto = bloco.text().mid(achado.selectionEnd() - bloco.position());
            // A line break within a paragraph is a separator character inside the same block, so
            // the text is cut there to keep the next line out of the name.
            const qsizetype fimDaLinha = resto.indexOf(QChar::LineSeparator);
            if (fimDaLinha >= 0)
                resto.truncate(fimDaLinha);
            resto.remove(QChar::ObjectReplacementCharacter);
            // Blanks are trimmed before the cut, so they do not use up the 40 characters. The
            // first label found settles the result: if nothing follows it, the answer is empty and
            // the remaining labels are not tried.
            return resto.trimmed().left(40);
        }
    } catch (...) {
    }
    return {};
}
