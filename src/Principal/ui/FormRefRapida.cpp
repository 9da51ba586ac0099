/*
 * Shows one RTF page from the configuration folder and lets an administrator edit and save it. The
 * constructor binds the document, its text view and the formatting bar together and then loads the
 * page. Edits raise Referencias_Modificadas, which ofereceGravacao() consults both for the save
 * button and on closing. If the modal loop ends without the user closing the window,
 * Refernciasrpidas1Click() writes unsaved changes to a backup copy.
 */
#include "Principal/ui/FormRefRapida.h"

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
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "Plataforma/ui/BarraDeFormatacao.h"
#include "Plataforma/ui/VistaDeTexto.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"
#include "Principal/ui/ArquivosDoEditor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The page in the configuration folder (an existing one in any letter
// case, else the canonical name).
QString arquivoDasReferencias() {
    return Plataforma::localizaSemCaixa(Descobre_Pasta_de_Configuracoes(),
                                        QLatin1String(Nomes::ReferenciasRapidas));
}

} // namespace

// The administrator check is made once, here; the controls and ofereceGravacao() rely on the
// stored answer for as long as the window lives.
TFormRefRapida::TFormRefRapida(QWidget *parent)
    : QDialog(parent), administrador_(IsAdmin()), documento_(std::make_unique<Plataforma::Documento>()) {
    setObjectName(QStringLiteral("FormRefRapida"));
    setWindowTitle(QStringLiteral("Solvan - Arquivo de Referências Rápidas"));
    resize(867, 586);
    documento_->corpo()->setDefaultFont(QFont(QStringLiteral("Calibri"), 11));

    Label1 =
        new QLabel(QStringLiteral("Use esta janela para criar e armazenar referências para uso diário, como "
                                  "tabelas de valores normais e fórmulas. \n(NOTA: somente usuários Linux "
                                  "com poderes de administrador podem alterar estas referências)"),
                   this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    btnSalvarAlteracoes = new QPushButton(QStringLiteral("Salvar alterações"), this);
    btnSalvarAlteracoes->setObjectName(QStringLiteral("btnSalvarAlteracoes"));
    btnSalvarAlteracoes->setAutoDefault(false);
    QFont negrito = btnSalvarAlteracoes->font();
    negrito.setBold(true);
    btnSalvarAlteracoes->setFont(negrito);
    Ao_Clicar(btnSalvarAlteracoes, [this] { btnSalvarAlteracoesClick(); });

    WPToolbar1 = new Plataforma::BarraDeFormatacao(Plataforma::BarraDeFormatacao::Tudo, this);
    WPToolbar1->setObjectName(QStringLiteral("WPToolbar1"));
    Define_Dialogos_da_Barra_de_Formatacao(*WPToolbar1);
    WPRichText1 = new Plataforma::VistaDeTexto(*documento_, Plataforma::ParteDoDocumento::Corpo, this);
    WPRichText1->setObjectName(QStringLiteral("WPRichText1"));
    WPRichText1->setFrameShape(QFrame::StyledPanel);
    WPToolbar1->defineEditor(WPRichText1);
    WPToolbar1->defineLarguraMaximaDeFigura(Plataforma::twipsParaPixels(documento_->pagina.larguraUtil()));

    auto *topo = new QHBoxLayout;
    topo->addWidget(Label1, 1);
    topo->addWidget(btnSalvarAlteracoes, 0, Qt::AlignVCenter);
    auto *disposicao = new QVBoxLayout(this);
    disposicao->addLayout(topo);
    disposicao->addWidget(WPToolbar1);
    disposicao->addWidget(WPRichText1, 1);

    // Connected before carrega(), so loading the page may raise the flag too; carrega() lowers it
    // again as its last step.
    connect(WPRichText1, &Plataforma::VistaDeTexto::conteudoAlterado, this, [this] {
        Referencias_Modificadas = true;
        WPToolbar1->atualizaBotoes();
    });
    carrega();

    // Everyone reads the page; only an administrator changes it.
    WPRichText1->setReadOnly(!administrador_);
    WPToolbar1->setEnabled(administrador_);
    btnSalvarAlteracoes->setEnabled(administrador_);
}

// Members are destroyed before the QDialog base deletes its child widgets, so without the explicit
// delete the view would outlive documento_. Deleting a child also takes it off its parent's list,
// so it is not deleted twice.
TFormRefRapida::~TFormRefRapida() {
    // The text box shows the document: it goes first.
    delete WPRichText1;
}

void TFormRefRapida::carrega() {
    const QString caminho = arquivoDasReferencias();
    if (Plataforma::existeEntrada(caminho)) {
        if (const Plataforma::ResultadoDaLeitura lido = Plataforma::leArquivoRtf(*documento_, caminho);
            !lido) {
            Alimenta_Log(QStringLiteral("Erro: ") + lido.erro);
            // A read that fails midway may leave part of the text behind; the page then starts
            // empty, as it does when the file does not exist.
            documento_->limpa();
        }
    } else {
        documento_->limpa();
    }
    // Without this, undo could step back past the loaded page.
    documento_->corpo()->clearUndoRedoStacks();
    WPRichText1->setTextCursor(QTextCursor(documento_->corpo()));
    WPToolbar1->atualizaBotoes();
    Referencias_Modificadas = false;
}

// Recusada covers three cases: nothing changed, no administrator, or the user said no. Only Falhou
// makes closeEvent() keep the window open. Saying no leaves Referencias_Modificadas raised, so
// after the button the question returns on closing.
TFormRefRapida::Gravacao TFormRefRapida::ofereceGravacao() {
    if (!Referencias_Modificadas || !administrador_)
        return Gravacao::Recusada;
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Deseja salvar as alterações efetuadas?"),
                                      QStringLiteral("Confirmação"), BotaoPadrao::Sim) != mrYes)
        return Gravacao::Recusada;
    const QString caminho = arquivoDasReferencias();
    QString erro;
    if (!Plataforma::gravaArquivoRtf(*documento_, caminho, &erro)) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        Mostra_Mensagem(
            QStringLiteral("Não foi possível salvar as referências rápidas em \"%1\": %2").arg(caminho, erro),
            TipoDeDialogo::Erro);
        return Gravacao::Falhou;
    }
    Referencias_Modificadas = false;
    return Gravacao::Gravada;
}

void TFormRefRapida::btnSalvarAlteracoesClick() {
    ofereceGravacao();
}

void TFormRefRapida::closeEvent(QCloseEvent *evento) {
    // A page that could not be written stays on the screen, not lost.
    if (ofereceGravacao() == Gravacao::Falhou) {
        evento->ignore();
        return;
    }
    // Marks the closing as the user's own, so that Refernciasrpidas1Click() makes no backup of
    // changes the user has just declined to save.
    fechada_ = true;
    evento->accept();
    done(QDialog::Accepted);
}

// QDialog's own reject() hides the window without a close event; going through close() makes
// Escape offer the saving as well.
void TFormRefRapida::reject() {
    close();
}

void Refernciasrpidas1Click(QWidget *pai) {
    CursorDeEspera espera;
    TFormRefRapida referencias(pai);
    // The object lives until the function returns, so the cursor is restored by hand before the
    // modal run; otherwise it would last while the user works.
    espera.restaura();
    Executa_Modal(referencias);
    // The program ended the window's loop (it is being ended itself):
    // nothing is asked, and what was written is kept.
    if (!referencias.fechadaPeloUsuario() && referencias.Referencias_Modificadas) {
        const QString copia =
            Cria_Copia_Backup(referencias.documento(), QStringLiteral("Referencias rapidas"));
        if (!copia.isEmpty())
            Alimenta_Log(QStringLiteral("Referências rápidas não salvas guardadas em ") + copia);
    }
}
