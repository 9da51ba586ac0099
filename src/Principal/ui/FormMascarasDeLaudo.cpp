/*
 * Edits one of the user's report templates in a modal form, and inserts a stored template into a
 * report tab. Edita_Mascara_de_Laudo gets the name from the menu item and calls FormShow, which
 * loads the template into the form's own document; grava writes that document back as RTF.
 * nomeAtual_ holds the name last opened or saved, modificada_ whether there is something to save,
 * and carregando_ keeps the program's own changes from counting as the user's. fechada_ tells a
 * form that was closed from a loop ended by the program, after which unsaved text goes to a
 * backup. Insere_Mascara_de_Laudo works without the form, directly on the tab's editor.
 */
#include "Principal/ui/FormMascarasDeLaudo.h"

#include "Norv_RotinasGerais/ConsultasDoSistema.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/ui/CursorDeEspera.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "Plataforma/ui/BarraDeFormatacao.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Plataforma/ui/VistaDeTexto.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/MascarasDeLaudo.h"
#include "Principal/RtfEmSeteBits.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"
#include "Principal/ui/ArquivosDoEditor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using Plataforma::EditorDeLaudo;

namespace {

const QString Confirmacao = QStringLiteral("Confirmação");
const QString NomeEmBranco = QStringLiteral("O nome da máscara de laudo não pode estar em branco");
const QString PerguntaDeGravacao = QStringLiteral("Deseja salvar as alterações efetuadas?");

// The template's text view with a red caret (drawn here: Qt paints the
// caret in the text's own colour).
class VistaDaMascara : public Plataforma::VistaDeTexto {
public:
    // Width 0 hides Qt's own caret. The flash time covers a whole cycle, so each phase gets half:
    // 1000 ms gives 500 lit and 500 dark. Where the desktop turns blinking off the interval is 0,
    // the timer is never started and the caret stays lit.
    VistaDaMascara(Plataforma::Documento &documento, QWidget *parent)
        : VistaDeTexto(documento, Plataforma::ParteDoDocumento::Corpo, parent) {
        setCursorWidth(0);
        piscada_.setInterval(QApplication::cursorFlashTime() / 2);
        connect(&piscada_, &QTimer::timeout, this, [this] {
            aceso_ = !aceso_;
            atualizaCursor();
        });
        // A caret that moves is lit at once and starts a full phase, so it can be followed while
        // typing. The whole viewport is repainted because the place it left is not kept.
        connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
            aceso_ = true;
            viewport()->update();
            if (hasFocus() && piscada_.interval() > 0)
                piscada_.start();
        });
    }

protected:
    void focusInEvent(QFocusEvent *evento) override {
        VistaDeTexto::focusInEvent(evento);
        aceso_ = true;
        if (piscada_.interval() > 0)
            piscada_.start();
        atualizaCursor();
    }
    // The repaint wipes the caret: paintEvent draws none without the focus.
    void focusOutEvent(QFocusEvent *evento) override {
        VistaDeTexto::focusOutEvent(evento);
        piscada_.stop();
        atualizaCursor();
    }
    // The caret goes over the text already painted. A read-only view, as non-administrators get,
    // shows none.
    void paintEvent(QPaintEvent *evento) override {
        VistaDeTexto::paintEvent(evento);
        if (!aceso_ || !hasFocus() || isReadOnly())
            return;
        QPainter pintor(viewport());
        pintor.fillRect(cursor(), Qt::red);
    }

private:
    // Only the position and height come from Qt; the width is fixed at 2 pixels because the view's
    // own is 0.
    QRect cursor() const {
        const QRect r = cursorRect();
        return {r.left(), r.top(), 2, r.height()};
    }
    // One pixel more on each side: a caret at 100 and 101 repaints 99 to 102.
    void atualizaCursor() { viewport()->update(cursor().adjusted(-1, 0, 1, 0)); }

    QTimer piscada_;
    bool aceso_ = true;
};

QToolButton *botao(const QString &texto, QStyle::StandardPixmap icone, QWidget *pai) {
    auto *b = new QToolButton(pai);
    b->setText(texto);
    b->setIcon(pai->style()->standardIcon(icone));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}

// The signature block of the settings as an RTF document of its own
// (AssinaturaIncluir); empty when it writes nothing.
QString assinaturaDoLaudo() {
    // rtf_string is shared with the rest of the program: what it held is lost here, and it is left
    // filled afterwards.
    rtf_string.clear();
    Insere_Parametros_Iniciais_do_Texto();
    Insere_Parametros_Iniciais_do_Texto_do_Laudo();
    // The length after the opening parts tells whether Gera_Assinatura added anything: if it is
    // unchanged, there is no signature and the opening alone is not returned. Otherwise the added
    // brace closes the document.
    const qsizetype inicio = rtf_string.size();
    Gera_Assinatura();
    if (rtf_string.size() == inicio)
        return {};
    return RTF_em_7_Bits(rtf_string + u'}');
}

// A text that cannot be read is only logged, and the caller goes on with the rest of its
// insertion.
void insere(Plataforma::Documento &documento, QTextCursor &cursor, const auto &rtf) {
    const Plataforma::ResultadoDaLeitura lido = Plataforma::insereRtf(documento, cursor, rtf);
    if (!lido)
        Alimenta_Log(QStringLiteral("Erro: ") + lido.erro);
}

} // namespace

// Builds the widgets but reads no template: FormShow must be called before the form is run. The
// document is made first, as the view is constructed on it.
TFormMascarasDeLaudo::TFormMascarasDeLaudo(const QString &nomeDaMascara, QWidget *parent)
    : QDialog(parent), documento_(std::make_unique<Plataforma::Documento>()), nomeAtual_(nomeDaMascara) {
    setObjectName(QStringLiteral("FormMascarasDeLaudo"));
    setWindowTitle(QStringLiteral("Solvan - Máscaras de Laudo do Usuário"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    documento_->corpo()->setDefaultFont(QFont(QStringLiteral("Calibri"), 11));

    Label1_ = new QLabel(
        QStringLiteral(
            "Nesta janela você cria e guarda máscaras de laudo pessoais, para inserir no editor de laudos "
            "pelo menu \"Máscaras de laudo\".\n") +
            QStringLiteral(
                "(NOTA: somente usuários Linux com poderes de administrador podem alterar estas máscaras)"),
        this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setWordWrap(true);

    btnSalvarAlteracoes_ = botao(QStringLiteral("Salvar alterações"), QStyle::SP_DialogSaveButton, this);
    btnSalvarAlteracoes_->setObjectName(QStringLiteral("btnSalvarAlteracoes"));
    btnExcluirMascara_ = botao(QStringLiteral("Excluir máscara"), QStyle::SP_TrashIcon, this);
    btnExcluirMascara_->setObjectName(QStringLiteral("btnExcluirMascara"));
    auto *lblNomeDaMascara = new QLabel(QStringLiteral("Máscara:"), this);
    lblNomeDaMascara->setObjectName(QStringLiteral("lblNomeDaMascara"));
    edtNomeDaMascara_ = new QLineEdit(this);
    edtNomeDaMascara_->setObjectName(QStringLiteral("edtNomeDaMascara"));
    edtNomeDaMascara_->setMaxLength(50);
    lblNomeDaMascara->setBuddy(edtNomeDaMascara_);

    WPToolbar1_ = new Plataforma::BarraDeFormatacao(Plataforma::BarraDeFormatacao::Tudo, this);
    WPToolbar1_->setObjectName(QStringLiteral("WPToolbar1"));
    Define_Dialogos_da_Barra_de_Formatacao(*WPToolbar1_);
    WPRichText1_ = new VistaDaMascara(*documento_, this);
    WPRichText1_->setObjectName(QStringLiteral("WPRichText1"));
    WPRichText1_->setFrameShape(QFrame::StyledPanel);
    WPRichText1_->setCurrentCharFormat(QTextCharFormat());
    WPToolbar1_->defineEditor(WPRichText1_);
    // Pictures are limited to the width the page leaves for text, converted from twips to the
    // pixels the toolbar takes.
    WPToolbar1_->defineLarguraMaximaDeFigura(Plataforma::twipsParaPixels(documento_->pagina.larguraUtil()));

    auto *disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(8, 8, 8, 8);
    disposicao->setSpacing(6);
    disposicao->addWidget(Label1_);
    auto *linha = new QHBoxLayout;
    linha->setSpacing(6);
    linha->addWidget(btnSalvarAlteracoes_);
    linha->addWidget(btnExcluirMascara_);
    linha->addSpacing(16);
    linha->addWidget(lblNomeDaMascara);
    linha->addWidget(edtNomeDaMascara_, 1);
    disposicao->addLayout(linha);
    disposicao->addWidget(WPToolbar1_);
    disposicao->addWidget(WPRichText1_, 1);
    resize(867, 586);

    Ao_Clicar(btnSalvarAlteracoes_, [this] { btnSalvarAlteracoesClick(); });
    Ao_Clicar(btnExcluirMascara_, [this] { btnExcluirMascaraClick(); });
    // Serves both the text and the name, so a mere change of name also counts as something to
    // save.
    const auto marcaAlteracao = [this] {
        if (!carregando_)
            modificada_ = true;
    };
    connect(WPRichText1_, &Plataforma::VistaDeTexto::conteudoAlterado, this, marcaAlteracao);
    connect(edtNomeDaMascara_, &QLineEdit::textChanged, this, marcaAlteracao);
}

// Members are destroyed before the QWidget base deletes its children, so without this the view
// would outlive documento_.
TFormMascarasDeLaudo::~TFormMascarasDeLaudo() {
    // The view shows the document: it goes first.
    delete WPRichText1_;
}

// Everyone can open and read a template; without administrator rights the fields are read-only and
// the toolbar and buttons are off.
void TFormMascarasDeLaudo::FormShow() {
    const bool administrador = IsAdmin();
    WPRichText1_->setReadOnly(!administrador);
    edtNomeDaMascara_->setReadOnly(!administrador);
    WPToolbar1_->setEnabled(administrador);
    btnSalvarAlteracoes_->setEnabled(administrador);
    btnExcluirMascara_->setEnabled(administrador);

    // Filling the fields fires the same signals as typing; the flag keeps them from setting
    // modificada_.
    carregando_ = true;
    edtNomeDaMascara_->setText(nomeAtual_);
    QString erro;
    // No content and no error gives an empty document without any message; a failure also gives an
    // empty one, but is reported below.
    const std::optional<QByteArray> rtf = Le_Mascara(nomeAtual_, &erro);
    if (rtf) {
        const Plataforma::ResultadoDaLeitura lido = Plataforma::leRtf(*documento_, *rtf);
        if (!lido)
            erro = lido.erro;
    }
    // A reading that failed halfway may have left part of the template, which must not be saved
    // over the whole one.
    if (!rtf || !erro.isEmpty())
        documento_->limpa();
    // Otherwise the first undo could take the loaded template away.
    documento_->corpo()->clearUndoRedoStacks();
    WPRichText1_->setTextCursor(QTextCursor(documento_->corpo()));
    carregando_ = false;
    modificada_ = false;
    // Shown only after the flags are settled, because the message runs an event loop of its own.
    if (!erro.isEmpty()) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        Mostra_Mensagem(QStringLiteral("Não foi possível ler a máscara de laudo: ") + erro,
                        TipoDeDialogo::Erro);
    }
    WPRichText1_->setFocus();
}

// True only when the file was written. On a blank name or a failed write modificada_ stays set, so
// the text still counts as unsaved.
bool TFormMascarasDeLaudo::grava() {
    const QString nome = edtNomeDaMascara_->text();
    if (Nome_Seguro_da_Mascara(nome).isEmpty()) {
        Mostra_Mensagem(NomeEmBranco, TipoDeDialogo::Aviso);
        return false;
    }
    QString erro;
    // Gets both names, the one typed and the one the template had, so that a rename can be told
    // from a plain save.
    if (!Grava_Mascara(nome, nomeAtual_, Plataforma::gravaRtf(*documento_), &erro)) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        Mostra_Mensagem(QStringLiteral("Não foi possível salvar a máscara de laudo: ") + erro,
                        TipoDeDialogo::Erro);
        return false;
    }
    // Renamed: the template is now the file of the new name.
    nomeAtual_ = nome.trimmed();
    modificada_ = false;
    // Loaded again only after a successful write, so that a new name is taken in.
    Carrega_Mascaras_de_Laudo_do_Usuario();
    return true;
}

void TFormMascarasDeLaudo::btnSalvarAlteracoesClick() {
    if (!modificada_ || !IsAdmin())
        return;
    // Checked before the question, so nobody agrees to a save that is then refused for its name.
    // grava checks again because FormCloseQuery calls it directly.
    if (Nome_Seguro_da_Mascara(edtNomeDaMascara_->text()).isEmpty()) {
        Mostra_Mensagem(NomeEmBranco, TipoDeDialogo::Aviso);
        return;
    }
    if (Exibir_Mensagem_Popup_mbYesNo(PerguntaDeGravacao, Confirmacao, BotaoPadrao::Sim) == mrYes)
        grava();
}

// Deletes the template under nomeAtual_, not under the name in the field: opened as "A" and
// retyped as "B" without saving, it is "A" that goes.
void TFormMascarasDeLaudo::btnExcluirMascaraClick() {
    if (!IsAdmin() ||
        Exibir_Mensagem_Popup_mbYesNo(
            QStringLiteral(
                "Deseja realmente EXCLUIR esta máscara de laudo? AVISO: esse processo é irreversível."),
            Confirmacao, BotaoPadrao::Sim) != mrYes)
        return;
    if (!Exclui_Mascara(nomeAtual_)) {
        Mostra_Mensagem(QStringLiteral("Não foi possível excluir a máscara de laudo."), TipoDeDialogo::Erro);
        return;
    }
    // Emptied under carregando_ and marked unmodified, so that nothing of the deleted template is
    // offered for saving or backed up afterwards.
    carregando_ = true;
    edtNomeDaMascara_->clear();
    documento_->limpa();
    carregando_ = false;
    modificada_ = false;
    fechada_ = true;
    // Called on the base directly, which skips FormCloseQuery.
    QDialog::done(QDialog::Rejected);
}

// True lets the form close: nothing changed, no right to save, or the user declined and the
// changes are dropped. After "Sim" the result of grava decides, so a failed save keeps the form
// open.
bool TFormMascarasDeLaudo::FormCloseQuery() {
    if (!modificada_ || !IsAdmin() ||
        Exibir_Mensagem_Popup_mbYesNo(PerguntaDeGravacao, Confirmacao, BotaoPadrao::Sim) != mrYes)
        return true;
    return grava();
}

// Ends the dialog itself instead of calling QDialog::closeEvent, which would go through reject()
// and ask a second time.
void TFormMascarasDeLaudo::closeEvent(QCloseEvent *evento) {
    if (!FormCloseQuery()) {
        evento->ignore();
        return;
    }
    fechada_ = true;
    evento->accept();
    QDialog::done(QDialog::Rejected);
}

// Escape comes here, with the same question as the window frame. fechada_ is set only once closing
// is agreed.
void TFormMascarasDeLaudo::reject() {
    if (!FormCloseQuery())
        return;
    fechada_ = true;
    QDialog::reject();
}

// The template is loaded under the wait cursor, which is restored before the modal loop so the
// user does not work with it.
void Edita_Mascara_de_Laudo(const QString &legenda, QWidget *janela) {
    CursorDeEspera espera;
    TFormMascarasDeLaudo formulario(Nome_da_Mascara_do_Item(legenda), janela);
    formulario.FormShow();
    espera.restaura();
    Executa_Modal(formulario);
    // The program ended the form's loop (it is being ended itself): what
    // was written and not saved is kept among the backups.
    if (!formulario.fechadaPeloUsuario() && formulario.Mascara_Modificada()) {
        // Named after the text in the name field, which may differ from the name the template was
        // opened under.
        const QString copia = Cria_Copia_Backup(
            formulario.documento(), QStringLiteral("Mascara ") + formulario.edtNomeDaMascara()->text());
        if (!copia.isEmpty())
            Alimenta_Log(QStringLiteral("Máscara de laudo não salva guardada em ") + copia);
    }
}

// The template is read before the report is touched, so a failure leaves the report as it was.
void Insere_Mascara_de_Laudo(const QString &legenda, AbaDoEditorDeLaudos &aba) {
    QString erro;
    const std::optional<QByteArray> mascara = Le_Mascara(Nome_da_Mascara_do_Item(legenda), &erro);
    if (!mascara) {
        if (!erro.isEmpty())
            Alimenta_Log(QStringLiteral("Erro: ") + erro);
        return;
    }
    EditorDeLaudo &editor = *aba.WPRichText1();
    Plataforma::Documento &documento = editor.documento();
    {
        // The inner block ends this object's life before the tab is activated and the modified
        // state is set below.
        EditorDeLaudo::EdicaoProgramatica programatica(editor);
        // Settled before anything goes in: after the header the report would no longer be empty,
        // and the signature depends on it too.
        const bool vazio = documento.corpoVazio();
        // Into a report being written the template goes at the caret;
        // nothing of the report is replaced.
        QTextCursor cursor = vazio ? QTextCursor(documento.corpo()) : editor.corpo()->textCursor();
        // Header, template and signature form a single edit block, so one undo removes them
        // together.
        cursor.beginEditBlock();
        // Inserting through a cursor with a selection would replace the selected text.
        cursor.clearSelection();
        QString assinatura;
        if (vazio) {
            // The settings are texts, and only exactly "true" turns them on. Header and signature
            // go only into an empty report; one being written gets the template alone.
            if (InserirCabecalhosNosLaudos == u"true") {
                const Plataforma::ResultadoDaLeitura lido = Plataforma::insereArquivoRtf(
                    documento, cursor,
                    Plataforma::localizaSemCaixa(Descobre_Pasta_de_Configuracoes(),
                                                 QString::fromLatin1(Nomes::Cabecalho)));
                if (lido) {
                    // The first new paragraph stays blank and the second receives the template,
                    // both free of the header's formatting.
                    cursor.movePosition(QTextCursor::End);
                    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
                    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
                } else {
                    // Without a readable header the template still goes in, from the start of the
                    // report.
                    Alimenta_Log(QStringLiteral("Erro: ") + lido.erro);
                }
            }
            if (AssinaturaIncluir == u"true")
                assinatura = assinaturaDoLaudo();
        }
        insere(documento, cursor, *mascara);
        if (!assinatura.isEmpty()) {
            // The signature goes to the end of the document, in a paragraph that does not inherit
            // the template's formatting.
            cursor.movePosition(QTextCursor::End);
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            insere(documento, cursor, assinatura);
        }
        cursor.endEditBlock();
        // Done after the edit block has ended, on the complete text.
        editor.reformata();
        Aplica_Configuracoes_de_Pagina_Padrao(editor);
    }
    Ativa_Aba_do_Editor(aba.contexto());
    // In parallel mode outside the plugin the report is copied to the clipboard at once and counts
    // as unmodified; otherwise it is marked as not yet stored.
    const bool copiar = Ativa(SolvanEmModoParalelo) && !Modo_Plugin;
    if (copiar) {
        aba.entrega().Copia_Editor_para_a_Area_de_Transferencia();
        editor.defineModificado(false);
    }
    aba.contexto().laudoNaoGuardado = !copiar;
    // The caret ends at the top of the report, even when the template went into the middle of it.
    editor.corpo()->setTextCursor(QTextCursor(documento.corpo()));
}
