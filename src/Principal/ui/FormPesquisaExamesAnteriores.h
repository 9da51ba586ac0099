#pragma once

#include "Principal/PesquisaDeLaudos.h"

#include <QDialog>

#include <memory>
#include <optional>

class AbaDoEditorDeLaudos;
class QAbstractTableModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;

namespace Plataforma {
class EditorDeLaudo;
}

// "Solvan - Pesquisa de Exames Anteriores": finds the RTF and DOCX reports
// saved in the report folder (PastaDefaultParaGravacaoDeLaudos) and its
// sub-folders by patient identifier and date, taken from their file names;
// shows the selected one; opens it in the report editor of `aba`.
//
// The search runs off the main thread: the rows and the count grow as files
// are found, every new search (each key typed, once a field holds four
// characters) replaces the one before, and "Limpar" or closing the window
// drops it.
class TFormPesquisaExamesAnteriores : public QDialog {
    Q_OBJECT
public:
    explicit TFormPesquisaExamesAnteriores(AbaDoEditorDeLaudos &aba, QWidget *parent = nullptr);
    ~TFormPesquisaExamesAnteriores() override;

    // "Procurar exame(s)", "Limpar", "Abrir no editor de laudos".
    void btnPesquisaExamesAnterioresClick();
    void btnLimparClick();
    void btnAbrirNoEditorDeLaudosClick();
    // The date shortcuts ("hoje", "ontem", ...).
    void Atalho(AtalhoDeData atalho);
    // The notice of the folder label.
    void lblPesqExamesAnterioresClick();

    // True while a search is walking the folder.
    bool pesquisando() const;
    // Waits (letting events run) until the search running has ended; false
    // after `milissegundos`.
    bool aguardaPesquisa(int milissegundos);

    // The files found so far (the grid's rows, its last empty row left out).
    const QList<LaudoEncontrado> &encontrados() const { return encontrados_; }
    // The file of the selected row ("" for the empty row).
    QString arquivoSelecionado() const;

    QLabel *lblPesqExamesAnteriores() const { return lblPesqExamesAnteriores_; }
    QLineEdit *edtMascaraDePesquisaDeLaudosAnteriores() const { return edtIdentificador_; }
    QLineEdit *edtMascaraDePesquisaDeLaudosAnterioresData() const { return edtData_; }
    QLabel *atalho(AtalhoDeData atalho) const;
    QPushButton *btnPesquisaExamesAnteriores() const { return btnPesquisa_; }
    QPushButton *btnLimpar() const { return btnLimpar_; }
    QLabel *lblNumberFound() const { return lblNumberFound_; }
    QTableView *StringGrid1() const { return StringGrid1_; }
    Plataforma::EditorDeLaudo *WPRichText1() const { return WPRichText1_; }
    QPushButton *btnAbrirNoEditorDeLaudos() const { return btnAbrir_; }

protected:
    void resizeEvent(QResizeEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void criaControles();
    void edicaoAlterada();
    void esvaziaResultados();
    void recolheResultados();
    // The selected row's file, read; nothing, with the reason, when it
    // cannot be.
    std::optional<QByteArray> leSelecionado(QString *erro) const;
    void selecionaLinha(int linha);
    void mostraContagem();
    void ajustaColunas();

    AbaDoEditorDeLaudos &aba_;
    std::unique_ptr<PesquisaDeLaudos> pesquisa_;
    Plataforma::PastaSegura pastaDosEncontrados_; // the folder the search opened
    QTimer *recolhimento_ = nullptr;
    QList<LaudoEncontrado> encontrados_;
    QAbstractTableModel *modelo_ = nullptr;

    QLabel *lblPesqExamesAnteriores_ = nullptr;
    QLineEdit *edtIdentificador_ = nullptr;
    QLineEdit *edtData_ = nullptr;
    QList<QLabel *> atalhos_;
    QPushButton *btnPesquisa_ = nullptr;
    QPushButton *btnLimpar_ = nullptr;
    QLabel *lblNumberFound_ = nullptr;
    QTableView *StringGrid1_ = nullptr;
    Plataforma::EditorDeLaudo *WPRichText1_ = nullptr;
    QPushButton *btnAbrir_ = nullptr;
};

// The editor's "Pesquisar exames anteriores": the search window, modally,
// on the report editor of `aba`.
void PesquisarExamesAnterioresExecute(AbaDoEditorDeLaudos &aba);
