#pragma once

#include "Principal/ArquivosDeLaudo.h"
#include "Principal/ui/ContextoDoEditor.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Plataforma {
class Documento;
class EditorDeLaudo;
} // namespace Plataforma

struct PedidoDeArquivo;

// The report editor's file operations and editing commands: save under the
// automatic name into the report folder, save as, PDF export, open, new,
// print, page setup and the page defaults, the default style, backups,
// spell checking, horizontal line, bold, page break. Dialog texts are the
// program's own; every dialog goes through the dialog helpers. Main thread
// only.
class ArquivosDoEditor {
public:
    explicit ArquivosDoEditor(ContextoDoEditor &contexto);

    // "Salvar": as "Salvar como" while Exigir_Salvar_Como; otherwise into
    // PastaDefaultParaGravacaoDeLaudos (organised by OrganizacaoDePastas),
    // under the automatic report name, in the formats of
    // FormatoDeArquivoDosLaudos, then a backup copy. True when the document
    // was written.
    bool ActionSalvarExecute();
    // "Salvar como": true when the document was written.
    bool WPASaveAs1Execute();
    // "Exportar PDF".
    void ExportarPDFExecute();
    // "Abrir": a DOCX or RTF file (told apart by content) replaces the
    // document.
    void ActionAbrirExecute();
    // The second menu bar's "Abrir..." (RTF first, from the report folder)
    // and "Salvar como..." (the file chosen there).
    void action_Arquivo_AbrirBeforeExecute();
    void action_Arquivo_Salvar_Como();
    bool action_Arquivo_Salvar_ComoAccept(const QString &arquivo, FormatoDeLaudo formato);
    // "Novo".
    void ActionNovoExecute();
    // "Imprimir".
    void WPAPrintExecute();
    // "Configurar página".
    void WPAPageSetupExecute();
    // "Verificar ortografia", "Configurações de ortografia".
    void ActionVerificarOrtografiaComAddict4Execute();
    void ActionConfiguracoesDeOrtografiaAddict4Execute();
    // "Inserir Linha Horizontal", "Negrito", "Quebra de página".
    void ActionInserirLinhaHorizontalExecute();
    void ActionCustomWPNegritoExecute();
    void WPAMovePagebreak1AfterExecute();
    // "Configurações do editor".
    void action_Configuracoes_do_EditorExecute();

    void Aplica_Configuracoes_de_Pagina_Padrao_no_WPRichText1();
    void Inicializa_a_nova_correcao_ortografica_Addict4();
    // A copy of the editor's document, as RTF, among the backups: the
    // copy's path, or empty when it failed (the reason is only logged).
    QString Cria_Copia_Backup_do_Laudo(const QString &Nome);
    // The editor's document among the day's backups, under the return name
    // in plug-in mode, else under the automatic report name: the copy's
    // path, or empty when the document is empty or no copy could be made.
    QString Guarda_Copia_do_Laudo();

    // Before the report in the editor is closed or replaced: true when it
    // may go. A report that is nowhere else yet (Laudo_Nao_Guardado) asks
    // first, under "Confirmação", whether to save it before `acao` ("fechar
    // o Solvan", ...): "Salvar" (the default) saves it as "Salvar" does and
    // lets it go once written; "Não salvar" keeps a copy among the day's
    // backups, says where the first time in the run, and lets it go (when
    // even the copy fails, only after a second question); "Cancelar", Escape or the window frame keep it.
    bool Libera_o_Laudo(const QString &acao);
    QString TentaDescobrirIdentificadorDoPaciente() const;

    // The file (RTF, DOCX, or else plain text) into the editor; false, with
    // the reason in `erro`, when it cannot be read (the document stays).
    bool Abre_Arquivo(const QString &arquivo, QString *erro);
    // The same for the content of the file `arquivo`, read already.
    bool Abre_Conteudo(const QByteArray &conteudo, const QString &arquivo, QString *erro);
    // The editor's document written to `arquivo` in `formato`.
    bool Grava_Arquivo(const QString &arquivo, FormatoDeLaudo formato, QString *erro);

private:
    // The automatic report name with the identifier the user gave; nothing
    // when the identification dialog was cancelled.
    std::optional<QString> nomeDoLaudo();
    bool confirmaSubstituicao(const QString &arquivo);
    void avisaSalvo();
    void focaEditor();
    void esqueceAvisoDoLaudoAnterior();
    void abreArquivoEscolhido(const PedidoDeArquivo &pedido);
    QWidget *janela() const;

    ContextoDoEditor &contexto_;
};

// The question of Libera_o_Laudo, completed by what follows ("fechar o
// Solvan"), and its three buttons.
QString Pergunta_Laudo_Nao_Salvo(const QString &acao);
// What "Não salvar" tells, the first time in a run, of the copy it kept:
// the folder (of the day, under the configuration folder's Backup) where it
// and the later ones are.
QString Aviso_Copia_do_Laudo_Nao_Salvo(const QString &pasta);
inline const QStringList Botoes_Laudo_Nao_Salvo = {QStringLiteral("Salvar"), QStringLiteral("Não salvar"),
                                                   QStringLiteral("Cancelar")};

// Whether the editor holds a report that is nowhere else yet: handed off
// onto no clipboard, or edited by the user, and neither saved, exported nor
// copied with the button since (a file opened and "Novo" start afresh).
// Closing or replacing such a report keeps a copy among the backups first.
bool Laudo_Nao_Guardado(const ContextoDoEditor &contexto);

// The editor's report among the day's backups (Guarda_Copia_do_Laudo) when
// it is nowhere else yet, before something replaces it without asking: a
// new report handed off, "Novo" answered "Não".
void Guarda_Copia_se_Nao_Guardado(const ContextoDoEditor &contexto);

// `documento` among the day's backups, under the return name in plug-in
// mode, else under the automatic report name: the copy's path, or empty
// when the document is empty or no copy could be made.
QString Guarda_Copia_do_Laudo(const Plataforma::Documento &documento);

// A copy of `documento`, as RTF, among the day's backups under `Nome`
// (Caminho_do_Backup): the copy's path, or empty when it failed (the reason
// is only logged).
QString Cria_Copia_Backup(const Plataforma::Documento &documento, const QString &Nome);

// The file (RTF or DOCX, told apart by content, else plain text) replaces
// the document of `editor` as the program's own edit (unmodified, no undo
// history, the caret at the start of the body); false, with the reason in
// `erro`, when it cannot be read (the document stays).
bool Le_Arquivo_no_Editor(Plataforma::EditorDeLaudo &editor, const OperacoesDoDocumento &operacoes,
                          const QString &arquivo, QString *erro);
// The same for the content of the file `arquivo` (named in messages), read
// already.
bool Le_Conteudo_no_Editor(Plataforma::EditorDeLaudo &editor, const OperacoesDoDocumento &operacoes,
                           const QByteArray &conteudo, const QString &arquivo, QString *erro);

// Applies the page settings (Medidas_de_Pagina_Padrao) to the editor's page.
void Aplica_Configuracoes_de_Pagina_Padrao(Plataforma::EditorDeLaudo &editor);
// "Calibri" 11 points for text that states no font; the attributes of the
// text typed next cleared.
void Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText(Plataforma::EditorDeLaudo &editor);
// A horizontal rule after the caret's paragraph, as one undo step.
void InsereLinhaHorizontal(Plataforma::EditorDeLaudo &editor);

// The patient identifier guessed from the document: the rest of the line
// after the first of "Nome do(a) paciente:", "Nome da paciente:", "Nome do
// paciente:", "Nome completo:", "Nome:", "Paciente:" found (in this order,
// letter case counting, as whole words), trimmed, at most 40 characters;
// empty when none is found.
QString TentaDescobrirIdentificadorDoPaciente(const Plataforma::Documento &documento);
