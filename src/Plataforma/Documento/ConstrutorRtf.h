#pragma once

#include "Plataforma/Documento/EspacamentoDeLinhas.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextTable>
#include <QTextTableCellFormat>

#include <array>
#include <functional>
#include <vector>

// Internal to the RTF reader: puts what the reader finds into one
// QTextDocument through a cursor (the body, header or footer).
//
// Paragraph breaks are deferred: a \par finishes the paragraph and the next
// paragraph is only opened when something goes into it. So a table that
// follows a paragraph starts right after it, as RTF means, and Qt's structure
// (a block always stands before and after a table) comes out the same on
// every read of the same RTF.
namespace Plataforma::Rtf {

struct FormatoDeParagrafo {
    QTextBlockFormat formato;
    QTextCharFormat marca;  // the paragraph mark's format
    int numeroDaMarca = -1; // the reader's number of that format, -1 when none
    bool naTabela = false;
    bool comBorda = false; // a top or bottom border: an empty paragraph with one is a horizontal rule
    QColor corDaBorda;
};

// Merge marks of a cell of LinhaDeTabela::mesclas.
enum MarcaDeMescla : quint8 {
    InicioVertical = 1,
    ContinuacaoVertical = 2,
    InicioHorizontal = 4,
    ContinuacaoHorizontal = 8,
    ForaDaLinha = 16, // no cell of the row stands there: the row ends before the table's right edge
};

// A table row as it goes into the document.
struct LinhaDeTabela {
    QTextTableFormat formatoDaTabela; // column widths, indent, alignment, padding
    QList<QTextTableCellFormat> celulas;
    QList<quint8> mesclas; // per cell, MarcaDeMescla
    // The right edge of each cell and the row's left edge, in twips, when
    // the row states them (RTF): the table's columns are then the edges of
    // all its rows, and each cell spans the columns up to its edge, so that
    // rows of different cells keep their own; a row narrower than the widest
    // is stretched to it, as LibreOffice shows it. Without them (DOCX, which
    // gives the spans itself) each cell is one column.
    QList<int> limites;
    int esquerda = 0;
};

// The text without what is no text of a paragraph (control characters but
// the tab, Qt's structure marks); a paragraph separator becomes a line break.
QString textoLimpo(QStringView texto);

class ConstrutorRtf {
public:
    // `linhaAtual` gives the row definition in force when a row is finished.
    ConstrutorRtf(QTextCursor cursor, std::function<LinhaDeTabela()> linhaAtual);

    QTextDocument *documento() const { return cursor_.document(); }
    int posicao() const { return cursor_.position(); }

    // Text in `formato`; hidden text becomes one hidden-text object per run.
    // A reader that numbers its formats (one number for the same format
    // throughout a reading) gives the number, so that the format's fonts are
    // measured once.
    void texto(QStringView texto, const QTextCharFormat &formato, bool oculto, bool naTabela,
               int numero = -1);
    void campo(TipoDeCampo tipo, const QTextCharFormat &formato, bool naTabela);
    bool figura(const QByteArray &arquivo, QSizeF tamanho, const QTextCharFormat &formato, bool naTabela);

    void fimDeParagrafo(const FormatoDeParagrafo &paragrafo);
    void fimDeCelula(const FormatoDeParagrafo &paragrafo);
    void fimDeLinha();
    void quebraDePagina(const FormatoDeParagrafo &paragrafo);
    // Ends the content: pending text, an open table (a row left open is
    // closed), a pending paragraph. The last paragraph takes `paragrafo` when
    // `formatarUltimo` or when the RTF put something into it. A header or
    // footer drops a paragraph break at its very end (`semQuebraFinal`): its
    // last paragraph ends with a mark of its own.
    void termina(const FormatoDeParagrafo &paragrafo, bool formatarUltimo, bool semQuebraFinal);

private:
    void descarrega();
    void prepara(bool naTabela);
    void abreTabela();
    void novaLinha();
    void fechaLinha();
    void fechaTabela();
    void vaiParaCelula(int celula);
    void acrescentaColunas(int quantas);
    void mapeiaLinha(const LinhaDeTabela &linha);
    void incluiNaGrade(int limite);
    void aplicaLarguras();
    void esticaLinhas();
    void compactaGrade();
    void moveCelula(int linha, int de, int para);
    void mesclaCelulas(int linha, int coluna, int altura, int largura);
    void aplicaFormato(const FormatoDeParagrafo &paragrafo);
    // The paragraph's own format with its layout height (see
    // EspacamentoDeLinhas.h), for what its runs need.
    QTextBlockFormat comAltura(const FormatoDeParagrafo &paragrafo);
    // A run of `caracteres` characters in `formato` went into the paragraph.
    void mede(const QTextCharFormat &formato, int numero = -1, qint64 caracteres = 1);
    // The cursor went into another paragraph.
    void novoParagrafo();

    QTextCursor cursor_;
    std::function<LinhaDeTabela()> linhaAtual_;

    QString pendente_;
    QTextCharFormat formatoPendente_;
    int numeroPendente_ = -1;
    bool pendenteOculto_ = false;
    bool pendenteNaTabela_ = false;

    bool quebraPendente_ = false;         // a paragraph was finished; the next one is not open yet
    QTextBlockFormat formatoDeNovoBloco_; // the format last given to a paragraph, for the next one
    QTextCharFormat ultimaMarca_;
    bool blocoTemUltimoFormato_ = false; // the cursor's paragraph was made with them
    bool paginaPendente_ = false;        // the next paragraph starts a page
    // The room after the paragraph last formatted in the current flow (the
    // body, or the current table cell): the room before the next one adds
    // to it (see EspacamentoDeLinhas.h). 0 at the start of a flow.
    double depoisDoAnterior_ = 0;
    bool paragrafoTemConteudo_ = false;

    // What the fonts of the paragraph's runs need of its lines, and whether
    // it holds a picture.
    MedidasDosTrechos trechosDoParagrafo_;
    bool paragrafoTemTexto_ = false;
    bool paragrafoTemFigura_ = false;
    // The run formats measured last, and the last paragraph format given a
    // height: most runs and paragraphs repeat them (the reader gives the
    // same format object for the same properties, and formats of one object
    // compare at once).
    struct FormatoMedido {
        QTextCharFormat formato;
        MedidaDeLinha medida;
        bool usado = false;
    };
    std::array<FormatoMedido, 8> formatosMedidos_;
    std::size_t proximoMedido_ = 0;
    std::size_t ultimoMedido_ = 0;
    // By the reader's number of a format (-1: not measured yet); the number
    // last measured into the paragraph.
    std::vector<MedidaDeLinha> medidasPorNumero_;
    int numeroMedido_ = -1;
    QTextBlockFormat formatoSemAltura_;
    MedidaDeLinha medidaDaAltura_;
    bool figuraDaAltura_ = false;
    QTextBlockFormat formatoComAltura_;

    QTextTable *tabela_ = nullptr;
    int linha_ = 0;
    int coluna_ = 0;
    bool linhaFechada_ = false;
    bool celulaPendente_ = false;
    QList<QList<quint8>> mesclas_; // per row, per column

    // The table's columns by their right edges (twips, from the rows'
    // edges); empty when the rows give none and cells go by their index.
    QList<int> grade_;
    int esquerdaDaGrade_ = 0;
    // The current row: each cell's first column and how many it spans, and
    // the last column text went into.
    QList<int> colunaDaCelula_;
    QList<int> vaoDaCelula_;
    int ultimaColunaUsada_ = -1;
};

} // namespace Plataforma::Rtf
