/*
 * Collects up to four texts, checks them and hands them to the browser as one page address. The
 * constructor makes the one-line fields from the Campos table and then the message box; mensagem()
 * reads them back for the check, the address and the question on closing. btnEnviarClick locks the
 * form through aguardaNavegador until the opener's verdict comes to its callback, which unlocks it
 * and either closes it as accepted or leaves it open with texts to copy. Envieumamensagem1Click
 * asks about the connection before it makes the form.
 */
#include "Principal/ui/FormFormularioDeFeedback.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/VersaoDoArquivo.h"
#include "Norv_RotinasGerais/ui/Controles.h"
#include "Norv_RotinasGerais/ui/CursorDeEspera.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Norv_RotinasGerais/ui/Navegador.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString Titulo_Confirmacao = QStringLiteral("Confirmação");

// The one-line fields, in the form's order.
struct CampoDeTexto {
    // A pointer to member, so the constructor's loop can store each new QLineEdit in the form's
    // own field (this->*linha.campo).
    QLineEdit *TFormFormularioDeFeedback::*campo;
    const char *nome;
    const char16_t *legenda;
    int limite;
};
// The rows' order is the order on screen and, since the widgets are created in it, the Tab order
// too.
constexpr CampoDeTexto Campos[] = {
    {&TFormFormularioDeFeedback::edtNome, "edtNome", u"Nome da empresa ou do remetente (opcional)", 60},
    {&TFormFormularioDeFeedback::edtEmail1, "edtEmail1", u"Email para contato (opcional)", 30},
    {&TFormFormularioDeFeedback::edtTelefone, "edtTelefone", u"Telefone (opcional)", 40},
};
// Kept apart from the table because QPlainTextEdit has no maximum length of its own: Limita_Texto
// applies it.
constexpr int LimiteDaMensagem = 500;

QLabel *texto(const QString &conteudo, QWidget *pai) {
    auto *rotulo = new QLabel(conteudo, pai);
    rotulo->setWordWrap(true);
    return rotulo;
}

} // namespace

// Site, version and date are taken once, here; btnEnviarClick reads them only when it sends, so a
// value set in between is the one that goes out.
TFormFormularioDeFeedback::TFormFormularioDeFeedback(QWidget *parent)
    : QDialog(parent), site(Endereco_do_Site_do_Fabricante()),
      versao(Sto_GetFmtFileVersion(QString(), QStringLiteral("%d.%d.%d.%d"))), hoje(QDate::currentDate()) {
    setObjectName(QStringLiteral("FormFormularioDeFeedback"));
    setWindowTitle(QStringLiteral("Solvan"));
    resize(560, 560);

    auto *titulo = texto(QStringLiteral("Formulário de envio de sugestões, críticas ou falhas"), this);
    QFont fonteDoTitulo = titulo->font();
    fonteDoTitulo.setBold(true);
    // Scaled from the desktop's font rather than fixed: a 10 point font gives a 13 point heading.
    fonteDoTitulo.setPointSizeF(fonteDoTitulo.pointSizeF() * 1.3);
    titulo->setFont(fonteDoTitulo);
    auto *aviso =
        texto(QStringLiteral("Não use este formulário para pedir suporte técnico nem para tratar de "
                             "assuntos financeiros: para o suporte escreva para suporte@norv.com.br, "
                             "e para assuntos comerciais, para vendas@norv.com.br."),
              this);
    aviso->setObjectName(QStringLiteral("lblAviso"));
    // The palette is a copy, so only this label turns red.
    QPalette vermelho = aviso->palette();
    vermelho.setColor(QPalette::WindowText, QColor(192, 0, 0));
    aviso->setPalette(vermelho);
    auto *explicacao =
        texto(QStringLiteral(
                  "A mensagem vai diretamente para a Norv Vezudare, pelo seu navegador. Identificar-se é "
                  "opcional. Junto com ela segue apenas a versão do Solvan em uso: nenhuma outra informação "
                  "sobre este computador é enviada."),
              this);

    // Each field under its caption; the message takes the height left.
    auto *campos = new QVBoxLayout;
    campos->setSpacing(3);
    // The stretch is 0 for a one-line field and 1 for the message, which therefore takes the
    // height that the outer layout leaves to these fields.
    const auto acrescenta = [&](const QString &legenda, QWidget *campo, int esticar) {
        auto *rotulo = new QLabel(legenda, this);
        rotulo->setBuddy(campo);
        campos->addSpacing(4);
        campos->addWidget(rotulo);
        campos->addWidget(campo, esticar);
    };
    for (const CampoDeTexto &linha : Campos) {
        auto *campo = new QLineEdit(this);
        campo->setObjectName(QLatin1String(linha.nome));
        campo->setMaxLength(linha.limite);
        acrescenta(QString::fromUtf16(linha.legenda), campo, 0);
        this->*linha.campo = campo;
    }
    edtMensagem = new QPlainTextEdit(this);
    edtMensagem->setObjectName(QStringLiteral("edtMensagem"));
    // Tab moves on to the buttons instead of entering a tab in the message.
    edtMensagem->setTabChangesFocus(true);
    Limita_Texto(edtMensagem, LimiteDaMensagem);
    acrescenta(QStringLiteral("Mensagem (escreva sua sugestão, crítica ou descreva um problema)"),
               edtMensagem, 1);

    btnEnviar = new QPushButton(QStringLiteral("Enviar"), this);
    btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    // QDialog lets Enter in a one-line field press an auto-default button; with this off on both
    // buttons, Enter neither sends nor cancels.
    btnEnviar->setAutoDefault(false);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);
    Ao_Clicar(btnEnviar, [this] { btnEnviarClick(); });
    Ao_Clicar(btnCancelar, [this] { btnCancelarClick(); });
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnCancelar);
    botoes->addWidget(btnEnviar);

    auto *disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(16, 14, 16, 14);
    disposicao->addWidget(titulo);
    disposicao->addWidget(aviso);
    disposicao->addWidget(explicacao);
    disposicao->addSpacing(6);
    disposicao->addLayout(campos, 1);
    disposicao->addLayout(botoes);
    edtNome->setFocus();
}

// The braces fill the structure by position, so this order must follow its declaration. The texts
// are not trimmed: a single space already counts as typed for algoDigitado.
MensagemDeFeedback TFormFormularioDeFeedback::mensagem() const {
    return {edtNome->text(), edtEmail1->text(), edtTelefone->text(), edtMensagem->toPlainText()};
}

void TFormFormularioDeFeedback::btnEnviarClick() {
    // One snapshot serves the check, the address and the texts offered for copying, so all three
    // agree.
    const MensagemDeFeedback feedback = mensagem();
    // Only an e-mail problem has a field of its own to go to; whatever else is reported puts the
    // focus on the message.
    if (const std::optional<ProblemaDoFeedback> problema = Problema_do_Feedback(feedback)) {
        Mostra_Mensagem(problema->mensagem);
        if (problema->campo == CampoDoFeedback::Email)
            edtEmail1->setFocus();
        else
            edtMensagem->setFocus();
        return;
    }
    // The message leaves only through the browser: the form waits for the
    // opener's verdict, and stays open with the message when nothing opened
    // the page.
    const QString endereco = Endereco_do_Feedback(site, feedback, versao, hoje);
    // Locked before the opener is called, so the form is already waiting however soon the verdict
    // comes.
    aguardaNavegador(true);
    // Shared with the callback, because the busy cursor must outlast this method.
    auto cursor = std::make_shared<CursorDeEspera>(Qt::BusyCursor);
    // The captures are copies, as this method may have returned by the time of the verdict. The
    // QPointer turns null if the form is destroyed meanwhile.
    Abre_com_Internet_Explorer(
        endereco, [formulario = QPointer(this), cursor, endereco, feedback, versao = versao](bool abriu) {
            // Restored before the form is looked at, so the cursor goes back even when the form is
            // gone.
            cursor->restaura();
            if (!formulario)
                return;
            formulario->aguardaNavegador(false);
            if (abriu) {
                // done() closes without passing through reject(), so the question about cancelling
                // is not asked after a message that went out.
                formulario->done(QDialog::Accepted);
                return;
            }
            Alimenta_Log(QStringLiteral("Erro: o navegador não abriu a página de envio de mensagens"));
            Avisa_e_Oferece_Copia(
                QStringLiteral("Nenhum navegador abriu a página de envio de mensagens: a mensagem não foi "
                               "enviada e continua no formulário.\n\nPara enviá-la, copie o endereço da "
                               "página e cole-o em um navegador, ou copie a mensagem e envie-a por e-mail "
                               "para suporte@norv.com.br."),
                {{QStringLiteral("Copiar o endereço"), endereco},
                 {QStringLiteral("Copiar a mensagem"), Texto_da_Mensagem_de_Feedback(feedback, versao)}});
        });
}

// The disabled buttons cover the clicks; the flag covers Escape and the window frame, which arrive
// through reject().
void TFormFormularioDeFeedback::aguardaNavegador(bool aguardando) {
    aguardandoNavegador_ = aguardando;
    btnEnviar->setEnabled(!aguardando);
    btnCancelar->setEnabled(!aguardando);
}

// Asks even when the form is empty, unlike reject(). It ends with done(), since reject() would
// bring the question up again.
void TFormFormularioDeFeedback::btnCancelarClick() {
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Deseja cancelar o envio?"), Titulo_Confirmacao,
                                      BotaoPadrao::Nao) == mrYes)
        done(QDialog::Rejected);
}

bool TFormFormularioDeFeedback::algoDigitado() const {
    const MensagemDeFeedback feedback = mensagem();
    return !feedback.nome.isEmpty() || !feedback.email.isEmpty() || !feedback.telefone.isEmpty() ||
           !feedback.mensagem.isEmpty();
}

// QDialog's close event also calls this method and is ignored while the dialog stays visible, so
// returning without closing keeps the window open.
void TFormFormularioDeFeedback::reject() {
    // The browser's verdict on the message is awaited (a few seconds).
    if (aguardandoNavegador_)
        return;
    // Escape or the window frame: what was typed is not dropped unasked.
    if (algoDigitado())
        btnCancelarClick();
    else
        QDialog::reject();
}

// Any answer but "Sim" ends here with the notice, and the form is never built. The form lives on
// the stack, so it is destroyed as soon as its modal loop ends.
void Envieumamensagem1Click(QWidget *pai) {
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Este computador possui acesso à Internet?"),
                                      Titulo_Confirmacao, BotaoPadrao::Sim) != mrYes) {
        Mostra_Mensagem(QStringLiteral(
            "É necessário estar conectado à Internet para enviar uma mensagem para a Norv Vezudare."));
        return;
    }
    TFormFormularioDeFeedback formulario(pai);
    Executa_Modal(formulario);
}
