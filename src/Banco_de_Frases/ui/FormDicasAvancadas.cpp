/*
 * Builds the help window of the phrase editor: a document owned by the dialog is shown in a
 * read-only text box and filled from a rich-text file. The box refers to the document for as long
 * as it exists, so it is created after the document and destroyed before it.
 */
#include "Banco_de_Frases/ui/FormDicasAvancadas.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDoPrograma.h"
#include "Norv_RotinasGerais/ui/Controles.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/ui/VistaDeTexto.h"

#include <QPushButton>

TFormDicasAvancadas::TFormDicasAvancadas(QWidget *parent, const QString &arquivo)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      documento_(std::make_unique<Plataforma::Documento>()) {
    setObjectName(QStringLiteral("FormDicasAvancadas"));
    setWindowTitle(QStringLiteral("Ajuda do Editor de Frases do Solvan"));
    setFixedSize(672, 643);

    RichEdit1_ = new Plataforma::VistaDeTexto(*documento_, Plataforma::ParteDoDocumento::Corpo, this);
    RichEdit1_->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1_->setReadOnly(true);
    RichEdit1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    OKButton = Monta_Janela_de_Leitura(this, RichEdit1_, QStringLiteral("Ok"));
    OKButton->setObjectName(QStringLiteral("OKButton"));

    const QString caminho =
        arquivo.isEmpty() ? Pasta_do_Programa() + QLatin1String(Nomes::AjudaDoEditorDeFrases) : arquivo;
    if (const Plataforma::ResultadoDaLeitura lido = Plataforma::leArquivoRtf(*documento_, caminho); !lido) {
        Alimenta_Log(QStringLiteral("Erro: ") + lido.erro);
        // Removes whatever was read before the failure, so that no partial help text is shown.
        documento_->limpa();
        Mostra_Mensagem(QStringLiteral("Erro ao carregar texto da ajuda"), TipoDeDialogo::Aviso);
    }
    // Puts the cursor at the start of the body, so the text opens at its beginning.
    RichEdit1_->setTextCursor(QTextCursor(documento_->corpo()));
    OKButton->setFocus();
}

TFormDicasAvancadas::~TFormDicasAvancadas() {
    // The text box shows the document: it goes first.
    delete RichEdit1_;
}
