/*
 * Shows the phrase bank as a tabbed dialog and saves what the user changes in it. The constructor
 * turns the sections it reads into pages, and paginas_ keeps the keys and field pointers of each
 * page; edicao() walks that list to rebuild the data for comparing, saving or rescuing. The save
 * button and the window frame both go through grava(), which asks, checks the shortcuts and
 * writes. The two public flags tell closeEvent() that the question is already settled, and
 * fechado_ tells Abre_Editor_de_Frases() that the user, not the program, ended the dialog.
 */
#include "Banco_de_Frases/ui/FormEditorFrases.h"

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Banco_de_Frases/ui/FormDicasAvancadas.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/ui/Controles.h"
#include "Norv_RotinasGerais/ui/CursorDeEspera.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QValidator>

#include <exception>

namespace {

const QString Pergunta_Gravar = QStringLiteral("Gravar as alterações efetuadas?");
const QString Titulo_Confirmacao = QStringLiteral("Confirmação");

// Starts from the control's own palette and replaces one role, so its other colours stay. No
// colour group is given, so the disabled state takes the colour too. Buttons need ButtonText and
// edit fields Text; labels draw with the default role.
void pinta(QWidget *controle, const QColor &cor, QPalette::ColorRole papel = QPalette::WindowText) {
    QPalette paleta = controle->palette();
    paleta.setColor(papel, cor);
    controle->setPalette(paleta);
}

// With `pontos` at 0 the font keeps its size and only becomes bold.
void emNegrito(QWidget *controle, int pontos = 0) {
    QFont fonte = controle->font();
    fonte.setBold(true);
    if (pontos > 0)
        fonte.setPointSize(pontos);
    controle->setFont(fonte);
}

// Shortcut names are typed in capitals (letters of any alphabet).
class Maiusculas : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text in place and accepts it, so a lower-case letter is converted rather than
    // refused.
    State validate(QString &texto, int &) const override {
        texto = texto.toUpper();
        return Acceptable;
    }
};

// The area takes ownership of `conteudo` and is itself adopted by the tab widget. The scroll bar
// is always on, so the width left for the fields doesn't depend on how long the page is.
QScrollArea *areaDaPagina(QWidget *conteudo) {
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setWidgetResizable(true);
    area->setWidget(conteudo);
    return area;
}

const QColor Azul(0, 0, 255);
const QColor Vermelho(255, 0, 0);

} // namespace

// The fixed parts come first and the bank is read last. If bringing it up to date throws, the
// controls made so far are children of the dialog and are destroyed with its base class.
TFormEditorFrases::TFormEditorFrases(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FormEditorFrases"));
    setWindowTitle(QStringLiteral("Solvan - Editor do banco de frases"));
    resize(960, 618);
    setMinimumSize(900, 600);

    Label1 =
        new QLabel(QStringLiteral("Use esta janela para personalizar as frases usadas pelo Solvan: "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    emNegrito(Label1);
    pinta(Label1, Azul);

    ScrollBox1 = new QWidget(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    paginas = new QTabWidget(ScrollBox1);
    auto *disposicaoDasPaginas = new QVBoxLayout(ScrollBox1);
    disposicaoDasPaginas->setContentsMargins(0, 0, 0, 0);
    disposicaoDasPaginas->addWidget(paginas);

    gbObservacaoDopplerObstetrico = new QGroupBox(this);
    gbObservacaoDopplerObstetrico->setObjectName(QStringLiteral("gbObservacaoDopplerObstetrico"));
    auto *Label3 = new QLabel(QStringLiteral("DICAS IMPORTANTES: "), gbObservacaoDopplerObstetrico);
    Label3->setObjectName(QStringLiteral("Label3"));
    emNegrito(Label3);
    pinta(Label3, Vermelho);
    // No arg() is applied to this text, so '%1', '%2' and '%3' reach the screen as they are
    // written.
    auto *Label6 = new QLabel(
        QStringLiteral(
            "Para restaurar o valor original de uma frase clique no botão \"RESETAR\" localizado à "
            "direita da frase, e depois no botão \"Gravar alterações\". O valor padrão da frase será "
            "automaticamente restaurado.\n\nOs símbolos '%1','%2','%3' indicam VARIÁVEIS, ou seja, "
            "partes da frase que serão preenchidas automaticamente pelo Solvan.\n"),
        gbObservacaoDopplerObstetrico);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setWordWrap(true);
    pinta(Label6, Azul);
    auto *disposicaoDasDicas = new QHBoxLayout(gbObservacaoDopplerObstetrico);
    disposicaoDasDicas->addWidget(Label3, 0, Qt::AlignTop);
    disposicaoDasDicas->addWidget(Label6, 1);

    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setToolTip(QStringLiteral("Desconsidera as modificações efetuadas"));
    emNegrito(btnCancelar);
    // Buttons in a QDialog are auto-default unless told otherwise, and ENTER in a phrase field
    // would then press one of them. The other buttons of this editor are set the same way.
    btnCancelar->setAutoDefault(false);
    btnGravarAlteracoes = new QPushButton(QStringLiteral("Gravar alterações"), this);
    btnGravarAlteracoes->setObjectName(QStringLiteral("btnGravarAlteracoes"));
    btnGravarAlteracoes->setToolTip(QStringLiteral("Salva as configurações atuais"));
    emNegrito(btnGravarAlteracoes);
    btnGravarAlteracoes->setAutoDefault(false);
    lblExibeDicasAvancadas = new QPushButton(QStringLiteral("clique aqui para ajuda"), this);
    lblExibeDicasAvancadas->setObjectName(QStringLiteral("lblExibeDicasAvancadas"));
    lblExibeDicasAvancadas->setFlat(true);
    lblExibeDicasAvancadas->setCursor(Qt::PointingHandCursor);
    lblExibeDicasAvancadas->setAutoDefault(false);
    QFont fonteDoLink = lblExibeDicasAvancadas->font();
    fonteDoLink.setBold(true);
    fonteDoLink.setUnderline(true);
    lblExibeDicasAvancadas->setFont(fonteDoLink);
    pinta(lblExibeDicasAvancadas, Vermelho, QPalette::ButtonText);

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(btnCancelar);
    botoes->addStretch();
    botoes->addWidget(lblExibeDicasAvancadas);
    botoes->addStretch();
    botoes->addWidget(btnGravarAlteracoes);

    auto *disposicao = new QVBoxLayout(this);
    disposicao->addWidget(Label1);
    // The only item with a stretch factor: extra height goes to the pages, not to the tips or the
    // buttons.
    disposicao->addWidget(ScrollBox1, 1);
    disposicao->addWidget(gbObservacaoDopplerObstetrico);
    disposicao->addLayout(botoes);

    Ao_Clicar(btnGravarAlteracoes, [this] { btnGravarAlteracoesClick(); });
    Ao_Clicar(btnCancelar, [this] { btnCancelarClick(); });
    Ao_Clicar(lblExibeDicasAvancadas, [this] { lblExibeDicasAvancadasClick(); });

    // The pages show the bank as the next report reads it.
    Atualizar_Banco_de_Frases_ZA();
    criaPaginas(Le_Edicao_do_Banco_de_Frases());
    // The snapshot is read back from the fields instead of being kept from the bank. Whatever a
    // control does to a text on loading, such as cutting a name at its maximum length, is then on
    // both sides of the comparison, and alterada() stays false until something really changes.
    inicial_ = edicao();
}

// Each page builder appends one entry to paginas_, so that list follows the order of the tabs. The
// tab of the user's section has a fixed title; the section's real name is kept in its Pagina,
// because edicao() has to give it back.
void TFormEditorFrases::criaPaginas(const EdicaoDoBancoDeFrases &edicao) {
    paginas->setUpdatesEnabled(false);
    for (const SecaoEmEdicao &secao : edicao.secoes) {
        const bool doUsuario = secao.ehDoUsuario();
        QWidget *pagina = doUsuario ? criaPaginaDoUsuario(secao) : criaPaginaDeFrases(secao);
        paginas->addTab(areaDaPagina(pagina), doUsuario ? QStringLiteral("Frases do usuário") : secao.nome);
    }
    paginas->setUpdatesEnabled(true);
}

// Each phrase takes three grid rows: the label, the field with its button, and a gap. The first
// uses rows 0 to 2, the second rows 3 to 5.
QWidget *TFormEditorFrases::criaPaginaDeFrases(const SecaoEmEdicao &secao) {
    Pagina campos{secao.nome, {}, {}};
    auto *pagina = new QWidget;
    auto *grade = new QGridLayout(pagina);
    grade->setContentsMargins(10, 12, 10, 12);
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(2);
    QFont fonteDoRotulo = pagina->font();
    fonteDoRotulo.setPointSize(10);
    int linha = 0;
    for (const FraseEmEdicao &frase : secao.frases) {
        auto *rotulo = new QLabel(frase.chave, pagina);
        rotulo->setFont(fonteDoRotulo);
        pinta(rotulo, Azul);
        auto *campo = new QLineEdit(frase.texto, pagina);
        campo->setObjectName(QStringLiteral("lbledit_") + frase.chave);
        campo->setMinimumWidth(600);
        // Shows the beginning of a phrase longer than the field, where the cursor would otherwise
        // stay at the end.
        campo->setCursorPosition(0);
        rotulo->setBuddy(campo);
        auto *restaura = new QPushButton(QStringLiteral("Resetar"), pagina);
        restaura->setObjectName(QStringLiteral("btnRestaura_Frase_") + frase.chave);
        restaura->setToolTip(QStringLiteral("Restaura o valor original da frase na próxima gravação"));
        restaura->setAutoDefault(false);
        pinta(restaura, Azul, QPalette::ButtonText);
        // The key is captured by copy: `frase` belongs to an edition that no longer exists when
        // the button is clicked.
        Ao_Clicar(restaura,
                  [this, chave = frase.chave] { Marca_Frase_para_Restauracao_do_Valor_Original(chave); });
        grade->addWidget(rotulo, linha, 0, 1, 2);
        grade->addWidget(campo, linha + 1, 0);
        grade->addWidget(restaura, linha + 1, 1);
        grade->setRowMinimumHeight(linha + 2, 12);
        linha += 3;
        // The pointer is only borrowed; the page owns the field. Both live as long as the dialog,
        // so edicao() can use it until then.
        campos.frases.push_back({frase.chave, campo});
    }
    grade->setColumnStretch(0, 1);
    // `linha` is now the first unused row (6 after two phrases). Giving it the stretch keeps the
    // phrases together at the top.
    grade->setRowStretch(linha, 1);
    paginas_.push_back(std::move(campos));
    return pagina;
}

// Lays out the shortcuts in two columns, name and text, below the instructions and a disabled
// example. Only the real shortcuts enter `campos`, so the example is never compared or saved.
QWidget *TFormEditorFrases::criaPaginaDoUsuario(const SecaoEmEdicao &secao) {
    Pagina campos{secao.nome, {}, {}};
    auto *pagina = new QWidget;
    auto *grade = new QGridLayout(pagina);
    grade->setContentsMargins(10, 10, 10, 12);
    grade->setHorizontalSpacing(14);
    grade->setVerticalSpacing(2);

    auto *instrucoes = new QLabel(
        QStringLiteral(
            "Use esta seção para personalizar até 50 frases, escolhendo seus nomes e conteúdos. Para "
            "usá-las no Solvan é só digitar seu nome no editor de laudos seguido de espaço ou ENTER. "
            "Não faz diferença escrever o nome da frase em maiúsculas ou minúsculas."),
        pagina);
    instrucoes->setObjectName(QStringLiteral("lbl_Frases_do_Usuario_Instrucoes"));
    instrucoes->setWordWrap(true);
    // As wide as a row below it: the text field (700), the name field (140) and the space between
    // the columns (14), 854 in all.
    instrucoes->setMaximumWidth(700 + 140 + 14);
    grade->addWidget(instrucoes, 0, 0, 1, 2);
    grade->setRowMinimumHeight(1, 14);

    // One row: the name's label and field on the left, the text's on the
    // right; the controls are named after `chave` (the text's after
    // `chaveDoTexto`).
    int linha = 2;
    // Every call moves `linha` on by three rows. Row 0 holds the instructions and row 1 a gap, so
    // the example takes rows 2 to 4 and the first shortcut rows 5 to 7. The two fields are
    // returned for the caller to register or disable.
    const auto novaLinha = [&](const QString &chave, const QString &chaveDoTexto, const QString &rotuloDoNome,
                               const QString &rotuloDoTexto, const QString &nome, const QString &texto) {
        auto *legendaDoNome = new QLabel(rotuloDoNome, pagina);
        auto *campoDoNome = new QLineEdit(nome, pagina);
        campoDoNome->setObjectName(QStringLiteral("lbledit_") + chave);
        campoDoNome->setFixedWidth(140);
        campoDoNome->setMaxLength(Tamanho_Maximo_do_Nome_de_Atalho);
        // The field is the validator's parent and destroys it.
        campoDoNome->setValidator(new Maiusculas(campoDoNome));
        legendaDoNome->setBuddy(campoDoNome);
        auto *legendaDoTexto = new QLabel(rotuloDoTexto, pagina);
        legendaDoTexto->setObjectName(QStringLiteral("lbl_Frases_do_Usuario") + chaveDoTexto);
        auto *campoDoTexto = new QPlainTextEdit(texto, pagina);
        campoDoTexto->setObjectName(QStringLiteral("memo_Frases_do_Usuario") + chaveDoTexto);
        campoDoTexto->setFixedSize(700, 44);
        campoDoTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // TAB moves on to the next control instead of being typed into the text.
        campoDoTexto->setTabChangesFocus(true);
        // QPlainTextEdit has no maximum length property as QLineEdit has, so the limit is applied
        // separately.
        Limita_Texto(campoDoTexto, Tamanho_Maximo_do_Texto_de_Atalho);
        legendaDoTexto->setBuddy(campoDoTexto);
        grade->addWidget(legendaDoNome, linha, 0);
        grade->addWidget(legendaDoTexto, linha, 1);
        grade->addWidget(campoDoNome, linha + 1, 0, Qt::AlignTop);
        grade->addWidget(campoDoTexto, linha + 1, 1, Qt::AlignTop | Qt::AlignLeft);
        grade->setRowMinimumHeight(linha + 2, 14);
        linha += 3;
        return std::pair{campoDoNome, campoDoTexto};
    };

    const auto [nomeDoExemplo, textoDoExemplo] = novaLinha(
        QStringLiteral("Exemplo"), QStringLiteral("_Exemplo"), QStringLiteral("Nome da frase X:"),
        QStringLiteral("Conteúdo da frase X:"), QStringLiteral("fraseExemplo1"),
        QStringLiteral(
            "Nota-se aumento difuso da ecogenicidade do parênquima hepático, com atenuação posterior "
            "do feixe acústico."));
    // The casts give the list one element type, since the two fields are of different classes.
    for (QWidget *exemplo : {static_cast<QWidget *>(nomeDoExemplo), static_cast<QWidget *>(textoDoExemplo)})
        exemplo->setEnabled(false);
    // The name was handed to the field before the validator was installed, so the capitals are
    // made here: "fraseExemplo1" is shown as "FRASEEXEMPLO1".
    nomeDoExemplo->setText(nomeDoExemplo->text().toUpper());

    // Captions count from 0 and follow the order in the section; what identifies a shortcut when
    // saving is its key, not this number.
    int numero = 0;
    for (const AtalhoEmEdicao &atalho : secao.atalhos) {
        const QString n = QString::number(numero++);
        const auto [nome, texto] =
            novaLinha(atalho.chave, atalho.chave, QStringLiteral("Nome da frase ") + n + QLatin1Char(':'),
                      QStringLiteral("Conteúdo da frase ") + n + QLatin1Char(':'), atalho.nome, atalho.texto);
        campos.atalhos.push_back({atalho.chave, nome, texto});
    }
    // Column 2 is empty and takes the spare width, which keeps names and texts side by side at the
    // left.
    grade->setColumnStretch(2, 1);
    grade->setRowStretch(linha, 1);
    paginas_.push_back(std::move(campos));
    return pagina;
}

// Reads the controls afresh at each call. Sections and entries keep the order in which the pages
// were built, so the result can be compared with inicial_. A page of phrases gives an empty list
// of shortcuts, and the user's page an empty list of phrases.
EdicaoDoBancoDeFrases TFormEditorFrases::edicao() const {
    EdicaoDoBancoDeFrases resultado;
    for (const Pagina &pagina : paginas_) {
        SecaoEmEdicao secao;
        secao.nome = pagina.secao;
        for (const CampoDeFrase &campo : pagina.frases)
            secao.frases.push_back({campo.chave, campo.texto->text()});
        for (const CampoDeAtalho &campo : pagina.atalhos)
            secao.atalhos.push_back({campo.chave, campo.nome->text(), campo.texto->toPlainText()});
        resultado.secoes.push_back(std::move(secao));
    }
    return resultado;
}

// Nothing is written here. The notice replaces the phrase in the field and travels through
// edicao() as its text; no other record of the mark is kept. The field becomes read-only so that
// the notice can't be edited, and nothing in the editor undoes the mark except leaving without
// saving. A key with no field is ignored.
void TFormEditorFrases::Marca_Frase_para_Restauracao_do_Valor_Original(const QString &chave) {
    auto *campo = findChild<QLineEdit *>(QStringLiteral("lbledit_") + chave);
    if (!campo)
        return;
    pinta(campo, Vermelho, QPalette::Text);
    campo->setText(Aviso_de_Frase_Restaurada);
    campo->setCursorPosition(0);
    campo->setReadOnly(true);
}

// Recusada means the user answered no; Impedida means the user wanted to save but a shortcut or
// the write prevented it. Callers need the difference: after Recusada the window frame may close
// the editor, after Impedida it must not.
TFormEditorFrases::Gravacao TFormEditorFrases::grava() {
    if (Exibir_Mensagem_Popup_mbYesNo(Pergunta_Gravar, Titulo_Confirmacao, BotaoPadrao::Nao) != mrYes)
        return Gravacao::Recusada;
    // One copy is both checked and written, so what is saved is exactly what passed the check.
    const EdicaoDoBancoDeFrases atual = edicao();
    for (const SecaoEmEdicao &secao : atual.secoes) {
        if (const std::optional<QString> problema = Problema_dos_Atalhos(secao.atalhos)) {
            Mostra_Mensagem(*problema, TipoDeDialogo::Informacao);
            return Gravacao::Impedida;
        }
    }
    // A failed write leaves the flags below untouched, so the editor still counts as unsaved and
    // the user can try again.
    if (!Protegido([&] { Grava_Edicao_do_Banco_de_Frases(atual); }))
        return Gravacao::Impedida;
    Usuario_Ja_Gravou_alteracoes_no_banco_de_frases = true;
    fechado_ = true;
    return Gravacao::Gravada;
}

void TFormEditorFrases::btnGravarAlteracoesClick() {
    // Any other outcome leaves the editor open, even a refusal, unlike closing through the frame.
    if (grava() == Gravacao::Gravada)
        done(QDialog::Accepted);
}

void TFormEditorFrases::btnCancelarClick() {
    if (Exibir_Mensagem_Popup_mbYesNo(
            QStringLiteral("Deseja sair do editor sem gravar as alterações efetuadas?"), Titulo_Confirmacao,
            BotaoPadrao::Nao) != mrYes)
        return;
    // Set before done(), so that closeEvent() would not offer to save what the user has just
    // discarded.
    Usuario_Cancelou_alteracoes_no_banco_de_frases = true;
    fechado_ = true;
    done(QDialog::Rejected);
}

void TFormEditorFrases::lblExibeDicasAvancadasClick() {
    TFormDicasAvancadas dicas(this);
    Executa_Modal(dicas);
}

// The size is adjusted only the first time, so a later show event doesn't undo the user's own
// resizing.
void TFormEditorFrases::showEvent(QShowEvent *evento) {
    QDialog::showEvent(evento);
    if (ajustada_)
        return;
    ajustada_ = true;
    // Nearly the whole screen: the phrases are long.
    if (const QScreen *tela = screen()) {
        const QRect area = tela->availableGeometry();
        // Leaves 150 pixels free in each direction but never shrinks the window, and the next line
        // caps it at the available area. On an area of 1920 x 1040 the window becomes 1770 x 890.
        const QSize tamanho(qMax(width(), area.width() - 150), qMax(height(), area.height() - 150));
        resize(tamanho.boundedTo(area.size()));
        // Must follow resize(), since rect() has to be the new one. In the same example the
        // centres are (959, 519) and (884, 444), which puts the window at (75, 75).
        move(area.center() - rect().center());
    }
    ScrollBox1->setFocus();
}

// grava() is called only when both flags are false. If the user declines to save, control falls
// through and the editor closes as rejected.
void TFormEditorFrases::closeEvent(QCloseEvent *evento) {
    // Neither saved nor cancelled: closed through the frame. What was typed
    // is offered for saving, and a save that was asked for and could not be
    // done (a shortcut to correct, a file that cannot be written) keeps the
    // editor open with everything as typed.
    if (!Usuario_Cancelou_alteracoes_no_banco_de_frases && !Usuario_Ja_Gravou_alteracoes_no_banco_de_frases &&
        grava() == Gravacao::Impedida) {
        evento->ignore();
        return;
    }
    fechado_ = true;
    evento->accept();
    // Ends the modal loop with the right result. QDialog's own closeEvent() is not called: it
    // would call reject(), which here leads back to close().
    done(Usuario_Ja_Gravou_alteracoes_no_banco_de_frases ? QDialog::Accepted : QDialog::Rejected);
}

// Escape reaches a dialog as reject(), which by itself would end it without a close event. Going
// through close() gives Escape the same offer to save as the window frame.
void TFormEditorFrases::reject() {
    close();
}

void Abre_Editor_de_Frases(QWidget *pai) {
    if (Exibir_Mensagem_Popup_mbYesNo(
            QStringLiteral("Tem certeza que deseja acessar e modificar as frases usadas pelo programa?"),
            Titulo_Confirmacao, BotaoPadrao::Nao) != mrYes)
        return;
    // Building the editor may throw, so it happens inside Protegido along with the modal loop. The
    // wait cursor covers only the building and is restored before the user takes over. The editor
    // must outlive Executa_Modal(), as its fields are read once more afterwards.
    Protegido([pai] {
        CursorDeEspera espera;
        auto editor = std::make_unique<TFormEditorFrases>(pai);
        espera.restaura();
        Executa_Modal(*editor);
        // The program ended the editor's loop (it is being ended itself):
        // nothing is asked, and what was typed is kept.
        if (!editor->fechadoPeloUsuario() && editor->alterada()) {
            const QString copia = Guarda_Edicao_Nao_Gravada(editor->edicao());
            if (!copia.isEmpty())
                Alimenta_Log(QStringLiteral("Frases não gravadas guardadas em ") + copia);
        }
    });
}
