/*
 * Searches a folder of saved reports and lets the user preview one and open it in the report
 * editor. Typing, a date shortcut or the search button replaces pesquisa_, and the timer
 * recolhimento_ then moves results from it into encontrados_, the list shared by the form and its
 * grid model. A change of current row reads the file through pastaDosEncontrados_ into the
 * read-only preview; opening reads it again and hands it to the editor tab. List changes and model
 * notifications go together, and the folder must be stored before a row is selected.
 */
#include "Principal/ui/FormPesquisaExamesAnteriores.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/Numeros.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/ArquivosDeLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using Plataforma::EditorDeLaudo;

namespace {

// The grid: one row per file found and always an empty row last.
class ModeloDeLaudos : public QAbstractTableModel {
public:
    // Holds a reference, not a copy: the form changes encontrados_ itself and has to tell the
    // model, through acrescentou() for new rows or the prestesAEsvaziar() and esvaziou() pair
    // around a clearing.
    ModeloDeLaudos(const QList<LaudoEncontrado> &laudos, QObject *parent)
        : QAbstractTableModel(parent), laudos_(laudos) {}

    int rowCount(const QModelIndex &pai = {}) const override {
        // The extra row is the empty one, so no file gives 1 row and 4 files give 5. A valid
        // parent has no children because the table is flat.
        return pai.isValid() ? 0 : int(laudos_.size()) + 1;
    }
    int columnCount(const QModelIndex &pai = {}) const override { return pai.isValid() ? 0 : 3; }

    QVariant data(const QModelIndex &indice, int papel) const override {
        if (papel != Qt::DisplayRole || indice.row() >= laudos_.size())
            return {};
        const LaudoEncontrado &laudo = laudos_.at(indice.row());
        switch (indice.column()) {
        case 0:
            return laudo.nome;
        case 1:
            return DateToStr(laudo.modificado.toLocalTime().date());
        default:
            return laudo.pasta;
        }
    }

    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override {
        static const QString titulos[] = {QStringLiteral("Nome do arquivo:"),
                                          QStringLiteral("Modificado em:"), QStringLiteral("Pasta:")};
        if (papel != Qt::DisplayRole || orientacao != Qt::Horizontal || secao < 0 || secao > 2)
            return {};
        return titulos[secao];
    }

    // The list gained `quantos` rows at its end (before the empty row).
    void acrescentou(int quantos) {
        // The list already holds the new entries here. With 5 files known and 3 added, its size is
        // 8, primeira is 5 and rows 5 to 7 are announced, which moves the empty row from 5 to 8.
        const int primeira = int(laudos_.size()) - quantos;
        beginInsertRows({}, primeira, primeira + quantos - 1);
        endInsertRows();
    }
    void prestesAEsvaziar() { beginResetModel(); }
    void esvaziou() { endResetModel(); }

private:
    const QList<LaudoEncontrado> &laudos_;
};

// A label that acts like a link: hand cursor, a click runs `aoClicar`.
QLabel *rotuloClicavel(const QString &texto, const char *nome, QWidget *pai) {
    auto *rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(QLatin1String(nome));
    rotulo->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the parent must be a widget whose eventFilter()
    // recognises the label and acts on the mouse release.
    rotulo->installEventFilter(pai);
    return rotulo;
}

constexpr int IntervaloDeRecolhimento = 30; // ms between two looks at the search's results

const QString Confirmacao = QStringLiteral("Confirmação");

} // namespace

TFormPesquisaExamesAnteriores::TFormPesquisaExamesAnteriores(AbaDoEditorDeLaudos &aba, QWidget *parent)
    : QDialog(parent), aba_(aba) {
    setObjectName(QStringLiteral("FormPesquisaExamesAnteriores"));
    setWindowTitle(QStringLiteral("Solvan - Pesquisa de Exames Anteriores"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    criaControles();
    recolhimento_ = new QTimer(this);
    recolhimento_->setInterval(IntervaloDeRecolhimento);
    // The timer is only prepared here; btnPesquisaExamesAnterioresClick() starts it, and it stops
    // when the search ends or is dropped.
    Ao_Esgotar(recolhimento_, [this] { recolheResultados(); });

    lblPesqExamesAnteriores_->setText(QStringLiteral("Pesquisa de exames previamente gravados na pasta \"") +
                                      PastaDefaultParaGravacaoDeLaudos + QStringLiteral("\":"));
    resize(1000, 700);
    ajustaColunas();
}

TFormPesquisaExamesAnteriores::~TFormPesquisaExamesAnteriores() = default;

void TFormPesquisaExamesAnteriores::criaControles() {
    lblPesqExamesAnteriores_ = rotuloClicavel(QString(), "lblPesqExamesAnteriores", this);
    QFont negrito = lblPesqExamesAnteriores_->font();
    negrito.setBold(true);
    lblPesqExamesAnteriores_->setFont(negrito);
    lblPesqExamesAnteriores_->setTextFormat(Qt::PlainText);
    lblPesqExamesAnteriores_->setWordWrap(true);

    edtIdentificador_ = new QLineEdit(this);
    edtIdentificador_->setObjectName(QStringLiteral("edtMascaraDePesquisaDeLaudosAnteriores"));
    edtData_ = new QLineEdit(this);
    edtData_->setObjectName(QStringLiteral("edtMascaraDePesquisaDeLaudosAnterioresData"));
    auto *rotuloIdentificador =
        new QLabel(QStringLiteral("Forneça o nome do paciente, CPF ou outro identificador"), this);
    rotuloIdentificador->setBuddy(edtIdentificador_);
    auto *rotuloData = new QLabel(QStringLiteral("Data do exame"), this);
    rotuloData->setBuddy(edtData_);

    // The order matters: a label's position in this table becomes its index in atalhos_, which
    // eventFilter() and atalho() convert to and from AtalhoDeData. A new or moved entry needs the
    // matching change in that enum.
    static const std::pair<const char *, const char *> atalhos[] = {
        {"lblExamesDeHoje", "hoje"},       {"lblExamesDeOntem", "ontem"},
        {"lblExamesDesteMes", "este mês"}, {"lblExamesDoMesPassado", "mês passado"},
        {"lblExamesDesteAno", "este ano"}, {"lblExamesDoAnoPassado", "ano passado"},
    };
    auto *linhaDeAtalhos = new QHBoxLayout;
    linhaDeAtalhos->setSpacing(12);
    for (const auto &[nome, texto] : atalhos) {
        QLabel *rotulo = rotuloClicavel(QString::fromUtf8(texto), nome, this);
        QFont sublinhado = rotulo->font();
        sublinhado.setUnderline(true);
        rotulo->setFont(sublinhado);
        rotulo->setStyleSheet(QStringLiteral("color: #0645ad;"));
        atalhos_ << rotulo;
        linhaDeAtalhos->addWidget(rotulo);
    }
    linhaDeAtalhos->addStretch(1);

    btnPesquisa_ = new QPushButton(QStringLiteral("Procurar exame(s)"), this);
    btnPesquisa_->setObjectName(QStringLiteral("btnPesquisaExamesAnteriores"));
    btnPesquisa_->setEnabled(false);
    // Enter in a field starts the search; the other buttons give up autoDefault so that they do
    // not take over that role.
    btnPesquisa_->setDefault(true);
    btnLimpar_ = new QPushButton(QStringLiteral("Limpar"), this);
    btnLimpar_->setObjectName(QStringLiteral("btnLimpar"));
    btnLimpar_->setEnabled(false);
    btnLimpar_->setAutoDefault(false);

    lblNumberFound_ = new QLabel(QStringLiteral("Arquivos encontrados:"), this);
    lblNumberFound_->setObjectName(QStringLiteral("lblNumberFound"));

    modelo_ = new ModeloDeLaudos(encontrados_, this);
    StringGrid1_ = new QTableView(this);
    StringGrid1_->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1_->setModel(modelo_);
    StringGrid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1_->setWordWrap(false);
    StringGrid1_->verticalHeader()->hide();
    StringGrid1_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1_->verticalHeader()->setMinimumSectionSize(20);
    StringGrid1_->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StringGrid1_->horizontalHeader()->setHighlightSections(false);
    StringGrid1_->setMinimumHeight(180);

    auto *Label2 = new QLabel(QStringLiteral("Conteúdo do laudo selecionado:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    WPRichText1_ = new EditorDeLaudo(this);
    WPRichText1_->setObjectName(QStringLiteral("WPRichText1"));
    for (auto parte : {Plataforma::ParteDoDocumento::Corpo, Plataforma::ParteDoDocumento::Cabecalho,
                       Plataforma::ParteDoDocumento::Rodape}) {
        WPRichText1_->vista(parte)->setReadOnly(true);
        // Mouse events of a scrolling text view arrive at its viewport, so the filter that catches
        // the double-click sits there and not on the view.
        WPRichText1_->vista(parte)->viewport()->installEventFilter(this);
    }
    btnAbrir_ = new QPushButton(QStringLiteral("Abrir no editor de laudos"), this);
    btnAbrir_->setObjectName(QStringLiteral("btnAbrirNoEditorDeLaudos"));
    btnAbrir_->setEnabled(false);
    btnAbrir_->setAutoDefault(false);

    auto *campos = new QGridLayout;
    campos->setHorizontalSpacing(10);
    campos->setVerticalSpacing(2);
    campos->addWidget(rotuloIdentificador, 0, 0);
    campos->addWidget(rotuloData, 0, 1);
    campos->addWidget(edtIdentificador_, 1, 0);
    campos->addWidget(edtData_, 1, 1);
    campos->addWidget(btnPesquisa_, 1, 2);
    campos->addWidget(btnLimpar_, 1, 3);
    campos->addLayout(linhaDeAtalhos, 2, 1, 1, 3);
    campos->setColumnStretch(0, 3);
    campos->setColumnStretch(1, 1);

    auto *disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(10, 10, 10, 10);
    disposicao->setSpacing(6);
    disposicao->addWidget(lblPesqExamesAnteriores_);
    disposicao->addLayout(campos);
    disposicao->addSpacing(4);
    disposicao->addWidget(lblNumberFound_);
    disposicao->addWidget(StringGrid1_, 2);
    disposicao->addWidget(Label2);
    disposicao->addWidget(WPRichText1_, 3);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(btnAbrir_);
    disposicao->addLayout(rodape);

    Ao_Mudar(edtIdentificador_, [this] { edicaoAlterada(); });
    Ao_Mudar(edtData_, [this] { edicaoAlterada(); });
    Ao_Clicar(btnPesquisa_, [this] { btnPesquisaExamesAnterioresClick(); });
    Ao_Clicar(btnLimpar_, [this] { btnLimparClick(); });
    Ao_Clicar(btnAbrir_, [this] { btnAbrirNoEditorDeLaudosClick(); });
    // Connected after setModel(), because that call gives the view its selection model. The signal
    // also covers moves by keyboard and by selectRow().
    connect(StringGrid1_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) { Protegido([this, atual] { selecionaLinha(atual.row()); }); });
    connect(StringGrid1_, &QTableView::doubleClicked, this,
            [this] { Protegido([this] { btnAbrirNoEditorDeLaudosClick(); }); });
}

QLabel *TFormPesquisaExamesAnteriores::atalho(AtalhoDeData qual) const {
    return atalhos_.value(int(qual));
}

// Receives the events of the labels from rotuloClicavel() and of the preview's viewports.
// Returning true ends the event here; whatever is not handled goes on to QDialog.
bool TFormPesquisaExamesAnteriores::eventFilter(QObject *objeto, QEvent *evento) {
    if (evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        if (objeto == lblPesqExamesAnteriores_) {
            lblPesqExamesAnterioresClick();
            return true;
        }
        // A viewport is no QLabel, so the cast gives null, indexOf() gives -1 and the branch is
        // skipped. A click on the third label, "este mês", gives i = 2.
        if (const qsizetype i = atalhos_.indexOf(qobject_cast<QLabel *>(objeto)); i >= 0) {
            Atalho(AtalhoDeData(i));
            return true;
        }
    }
    if (evento->type() == QEvent::MouseButtonDblClick && objeto != lblPesqExamesAnteriores_ &&
        !atalhos_.contains(qobject_cast<QLabel *>(objeto))) {
        // A double-click on the preview opens the report.
        btnAbrirNoEditorDeLaudosClick();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFormPesquisaExamesAnteriores::resizeEvent(QResizeEvent *evento) {
    QDialog::resizeEvent(evento);
    ajustaColunas();
}

void TFormPesquisaExamesAnteriores::ajustaColunas() {
    StringGrid1_->setColumnWidth(0, 450);
    StringGrid1_->setColumnWidth(1, 100);
    // The folder column takes what the other two leave, less 25 pixels: a grid 980 wide gives 980
    // - 450 - 100 - 25 = 405. On a grid narrower than 675 it stays at 100, so the columns may then
    // exceed the visible width.
    StringGrid1_->setColumnWidth(2, std::max(100, StringGrid1_->width() - 450 - 100 - 25));
}

void TFormPesquisaExamesAnteriores::edicaoAlterada() {
    const bool algo = !edtIdentificador_->text().isEmpty() || !edtData_->text().isEmpty();
    btnPesquisa_->setEnabled(algo);
    btnLimpar_->setEnabled(algo);
    // Each field is measured alone: "Ana" with "12" only enables the buttons, while "Anab" starts
    // a search. When both fields are back below four characters nothing starts, and the last
    // results stay on screen.
    if (edtIdentificador_->text().size() >= 4 || edtData_->text().size() >= 4)
        btnPesquisaExamesAnterioresClick();
}

void TFormPesquisaExamesAnteriores::Atalho(AtalhoDeData qual) {
    // Only the field is filled; the search follows from edicaoAlterada(), when the new text has
    // four characters or more.
    edtData_->setText(Data_do_Atalho(qual, Agora_do_Editor()));
}

void TFormPesquisaExamesAnteriores::lblPesqExamesAnterioresClick() {
    Mostra_Mensagem(
        QStringLiteral("AVISO IMPORTANTE: o Solvan NÃO FAZ ARQUIVO DE EXAMES ANTERIORES.") +
        QStringLiteral("\r\n\r\n") +
        QStringLiteral(
            "Esta janela permite pesquisar somente os exames que foram salvos na pasta de armazenamento "
            "definida atualmente pelo usuário. Exames que foram salvos previamente em outras pastas, ou "
            "foram excluídos pelo usuário ou por outros softwares NÃO APARECERÃO nos resultados da "
            "busca.") +
        QStringLiteral("\r\n\r\n") +
        QStringLiteral(
            "É possível definir a pasta onde os laudos são salvos acessando as configurações do Editor "
            "de Laudos."));
}

// Puts the window back to nothing found, both for a new search and for btnLimparClick(). The
// search is dropped first so that no timer tick can add its results to the list just emptied.
void TFormPesquisaExamesAnteriores::esvaziaResultados() {
    pesquisa_.reset();
    pastaDosEncontrados_ = {};
    recolhimento_->stop();
    // The reset brackets the clearing because the model reads the list directly: the view has to
    // discard its indexes to rows that no longer exist.
    static_cast<ModeloDeLaudos *>(modelo_)->prestesAEsvaziar();
    encontrados_.clear();
    static_cast<ModeloDeLaudos *>(modelo_)->esvaziou();
    {
        EditorDeLaudo::EdicaoProgramatica programatica(*WPRichText1_);
        WPRichText1_->limpa();
    }
    // A model reset clears the selection model without emitting currentRowChanged, so
    // selecionaLinha() does not run, and the preview and the button have to be reset here.
    btnAbrir_->setEnabled(false);
    mostraContagem();
}

void TFormPesquisaExamesAnteriores::mostraContagem() {
    // "1 arquivo encontrado.", "0 arquivos encontrados.", "4 arquivos encontrados."
    const qsizetype quantos = encontrados_.size();
    lblNumberFound_->setText(QString::number(quantos) + (quantos == 1
                                                             ? QStringLiteral(" arquivo encontrado.")
                                                             : QStringLiteral(" arquivos encontrados.")));
}

void TFormPesquisaExamesAnteriores::btnPesquisaExamesAnterioresClick() {
    // Ends the search in progress, so that results for the old pattern do not mix with those of
    // the new one.
    esvaziaResultados();
    const QString padrao =
        Padrao_da_Pesquisa(edtIdentificador_->text(), edtData_->text(), SolicitarIdentificador);
    pesquisa_ =
        std::make_unique<PesquisaDeLaudos>(PastaDefaultParaGravacaoDeLaudos, Mascaras_da_Pesquisa(padrao));
    recolhimento_->start();
}

void TFormPesquisaExamesAnteriores::btnLimparClick() {
    edtIdentificador_->clear();
    edtData_->clear();
    // Comes last: clearing the first field runs edicaoAlterada(), which starts a search if the
    // date still has four characters, and this call drops it.
    esvaziaResultados();
}

void TFormPesquisaExamesAnteriores::recolheResultados() {
    // aguardaPesquisa() calls this right after handling events, when a timer tick may already have
    // ended the search.
    if (!pesquisa_)
        return;
    bool concluida = false;
    const QList<LaudoEncontrado> novos = pesquisa_->recolhe(&concluida);
    if (!novos.isEmpty()) {
        // Open before anything was found.
        pastaDosEncontrados_ = pesquisa_->pasta();
        // Taken before the list grows, otherwise the first batch could not be told from later
        // ones. The folder is already stored by now because selectRow() below leads to
        // selecionaLinha(), which reads the file through it.
        const bool primeiros = encontrados_.isEmpty();
        encontrados_ += novos;
        static_cast<ModeloDeLaudos *>(modelo_)->acrescentou(int(novos.size()));
        mostraContagem();
        // The first file found is shown at once; the physician may pick
        // another while the rest come in.
        if (primeiros)
            StringGrid1_->selectRow(0);
    }
    // Tested after the batch is stored, so files delivered together with the end are kept; pasta()
    // above also still needs pesquisa_.
    if (concluida) {
        recolhimento_->stop();
        pesquisa_.reset();
    }
}

bool TFormPesquisaExamesAnteriores::pesquisando() const {
    return bool(pesquisa_);
}

bool TFormPesquisaExamesAnteriores::aguardaPesquisa(int milissegundos) {
    QElapsedTimer relogio;
    relogio.start();
    while (pesquisando()) {
        // On timeout the search is left running, and its results keep arriving through the timer.
        if (relogio.elapsed() > milissegundos)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        recolheResultados();
    }
    return true;
}

QString TFormPesquisaExamesAnteriores::arquivoSelecionado() const {
    // Without a current row this gives -1. With 4 files found, rows 0 to 3 name a file and row 4,
    // the empty one, gives an empty string.
    const int linha = StringGrid1_->currentIndex().row();
    if (linha < 0 || linha >= encontrados_.size())
        return {};
    return encontrados_.at(linha).pasta + encontrados_.at(linha).nome;
}

std::optional<QByteArray> TFormPesquisaExamesAnteriores::leSelecionado(QString *erro) const {
    const int linha = StringGrid1_->currentIndex().row();
    if (linha < 0 || linha >= encontrados_.size())
        return std::nullopt;
    // Reads through the folder kept from the search, not through the joined path, which serves
    // here only for the message.
    Plataforma::LeituraDeArquivo leitura = Le_Laudo_Encontrado(pastaDosEncontrados_, encontrados_.at(linha));
    if (!leitura.lido()) {
        *erro = QStringLiteral("Não foi possível abrir o arquivo %1: %2")
                    .arg(arquivoSelecionado(), Plataforma::motivoDaLeitura(leitura));
        return std::nullopt;
    }
    // bytes is a member of a local object, which a plain return would copy; the move avoids
    // duplicating the whole file.
    return std::move(leitura.bytes);
}

void TFormPesquisaExamesAnteriores::selecionaLinha(int linha) {
    // The row number is not needed: when currentRowChanged arrives, the grid's currentIndex() is
    // already the new row, and arquivoSelecionado() uses that.
    Q_UNUSED(linha);
    const QString arquivo = arquivoSelecionado();
    if (arquivo.isEmpty()) {
        btnAbrir_->setEnabled(false);
        return;
    }
    // Loading gives the preview the focus; the physician may be typing.
    QWidget *foco = QApplication::focusWidget();
    QString erro;
    const std::optional<QByteArray> conteudo = leSelecionado(&erro);
    const bool lido = conteudo && Le_Conteudo_no_Editor(*WPRichText1_, aba_.contexto().operacoes, *conteudo,
                                                        arquivo, &erro);
    if (!lido) {
        // The first result is selected without a click, possibly while the user is typing, so a
        // failure goes to the log and not to a message box. Emptying the preview keeps the
        // previous report from standing under the new selection.
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        EditorDeLaudo::EdicaoProgramatica programatica(*WPRichText1_);
        WPRichText1_->limpa();
    }
    if (foco)
        foco->setFocus();
    btnAbrir_->setEnabled(lido);
}

void TFormPesquisaExamesAnteriores::btnAbrirNoEditorDeLaudosClick() {
    const QString arquivo = arquivoSelecionado();
    if (arquivo.isEmpty())
        return;
    // A report not yet saved is offered to be saved first (its question
    // stands for the usual one); otherwise the usual question.
    if (Laudo_Nao_Guardado(aba_.contexto())) {
        if (!aba_.arquivos().Libera_o_Laudo(QStringLiteral("abrir o exame selecionado")))
            return;
    } else if (Exibir_Mensagem_Popup_mbYesNo(
                   QStringLiteral("Deseja importar o exame selecionado no editor de laudos?"), Confirmacao,
                   BotaoPadrao::Sim) != mrYes) {
        return;
    }
    QString erro;
    // The file is read again rather than taken from the preview, so what opens is its content at
    // this moment.
    const std::optional<QByteArray> conteudo = leSelecionado(&erro);
    if (!conteudo || !aba_.arquivos().Abre_Conteudo(*conteudo, arquivo, &erro)) {
        // The report being written stays as it was.
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        Mostra_Mensagem(erro, TipoDeDialogo::Erro);
        return;
    }
    // Reached only once the content is in the editor: a refused or failed opening returns earlier,
    // keeps this window open and leaves both values as they were.
    Exigir_Salvar_Como = false;
    Nome_do_Arquivo_Aberto.clear();
    accept();
}

void PesquisarExamesAnterioresExecute(AbaDoEditorDeLaudos &aba) {
    // The form lives for the modal run only; its destruction on return also drops a search still
    // in progress.
    TFormPesquisaExamesAnteriores formulario(aba, aba.window());
    Executa_Modal(formulario);
}
