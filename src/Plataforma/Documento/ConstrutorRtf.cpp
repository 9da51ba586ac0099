#include "Plataforma/Documento/ConstrutorRtf.h"

#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/RtfTipos.h"

#include <QTextBlock>
#include <QTextDocumentFragment>

#include <algorithm>
#include <limits>

namespace Plataforma::Rtf {

namespace {
// More cells than Word allows in a row go on in the last cell.
constexpr int ColunasNoMaximo = 64;

// Edges that can place a row's cells: rising, right of the row's left edge,
// no more than a table may have.
bool limitesUteis(const LinhaDeTabela &linha) {
    if (linha.limites.isEmpty() || linha.limites.size() > ColunasNoMaximo ||
        linha.limites.first() <= linha.esquerda)
        return false;
    for (qsizetype i = 1; i < linha.limites.size(); ++i)
        if (linha.limites[i] <= linha.limites[i - 1])
            return false;
    return true;
}
} // namespace

ConstrutorRtf::ConstrutorRtf(QTextCursor cursor, std::function<LinhaDeTabela()> linhaAtual)
    : cursor_(std::move(cursor)), linhaAtual_(std::move(linhaAtual)) {}

namespace {

// Characters that are not text of a paragraph: control characters (the tab
// aside), and those Qt takes for structure (paragraph and frame marks, the
// object placeholder). A paragraph separator is a line break.
bool ehEstrutura(char16_t c) {
    return (c < 0x20 && c != u'\t') || c == 0x7F || c == 0x2029 || c == QChar::ObjectReplacementCharacter ||
           c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFE || c == 0xFFFF;
}

} // namespace

QString textoLimpo(QStringView texto) {
    QString limpo;
    limpo.reserve(texto.size());
    for (const QChar c : texto) {
        if (c.unicode() == 0x2029)
            limpo += QChar(QChar::LineSeparator);
        else if (!ehEstrutura(c.unicode()))
            limpo += c;
    }
    return limpo;
}

void ConstrutorRtf::texto(QStringView texto, const QTextCharFormat &formato, bool oculto, bool naTabela,
                          int numero) {
    if (std::any_of(texto.begin(), texto.end(), [](QChar c) { return ehEstrutura(c.unicode()); })) {
        const QString limpo = textoLimpo(texto);
        if (!limpo.isEmpty())
            this->texto(limpo, formato, oculto, naTabela, numero);
        return;
    }
    if (texto.isEmpty())
        return;
    if (!pendente_.isEmpty() &&
        (oculto != pendenteOculto_ || naTabela != pendenteNaTabela_ || formato != formatoPendente_))
        descarrega();
    if (pendente_.isEmpty()) {
        formatoPendente_ = formato;
        numeroPendente_ = numero;
        pendenteOculto_ = oculto;
        pendenteNaTabela_ = naTabela;
    }
    pendente_.append(texto);
}

void ConstrutorRtf::descarrega() {
    if (pendente_.isEmpty())
        return;
    prepara(pendenteNaTabela_);
    if (pendenteOculto_) {
        insereTextoOculto(cursor_, pendente_, formatoPendente_);
    } else {
        cursor_.insertText(pendente_, formatoPendente_);
        mede(formatoPendente_, numeroPendente_, pendente_.size());
    }
    pendente_.clear();
    paragrafoTemConteudo_ = true;
}

void ConstrutorRtf::campo(TipoDeCampo tipo, const QTextCharFormat &formato, bool naTabela) {
    descarrega();
    prepara(naTabela);
    insereCampo(cursor_, tipo, formato);
    mede(formato);
    paragrafoTemConteudo_ = true;
}

bool ConstrutorRtf::figura(const QByteArray &arquivo, QSizeF tamanho, const QTextCharFormat &formato,
                           bool naTabela) {
    const QTextImageFormat imagem = registraFigura(documento(), arquivo, tamanho);
    if (imagem.name().isEmpty())
        return false;
    descarrega();
    prepara(naTabela);
    QTextImageFormat completo = imagem;
    completo.setVerticalAlignment(formato.verticalAlignment());
    cursor_.insertImage(completo);
    paragrafoTemFigura_ = true;
    paragrafoTemConteudo_ = true;
    return true;
}

void ConstrutorRtf::prepara(bool naTabela) {
    if (naTabela) {
        if (!tabela_)
            abreTabela();
        else if (linhaFechada_)
            novaLinha();
        if (celulaPendente_) {
            celulaPendente_ = false;
            vaiParaCelula(coluna_);
        }
    } else if (tabela_) {
        fechaTabela();
    }
    if (quebraPendente_) {
        // The new paragraph starts with the last one's format, which it most
        // often keeps: then nothing is set again when it ends.
        cursor_.insertBlock(formatoDeNovoBloco_, ultimaMarca_);
        novoParagrafo();
        blocoTemUltimoFormato_ = true;
        quebraPendente_ = false;
        paragrafoTemConteudo_ = false;
    }
}

void ConstrutorRtf::abreTabela() {
    const LinhaDeTabela linha = linhaAtual_();
    grade_.clear();
    if (limitesUteis(linha)) {
        grade_ = linha.limites;
        esquerdaDaGrade_ = linha.esquerda;
    }
    const int colunas =
        grade_.isEmpty() ? std::clamp(int(linha.celulas.size()), 1, ColunasNoMaximo) : int(grade_.size());
    // The table goes right after the finished paragraph (or into the empty
    // one where the cursor stands): Qt keeps a block before every table.
    tabela_ = cursor_.insertTable(1, colunas, linha.formatoDaTabela);
    cursor_ = tabela_->cellAt(0, 0).firstCursorPosition();
    novoParagrafo();
    depoisDoAnterior_ = 0;
    blocoTemUltimoFormato_ = false;
    linha_ = 0;
    coluna_ = 0;
    linhaFechada_ = false;
    celulaPendente_ = false;
    mesclas_ = {{}};
    quebraPendente_ = false;
    paragrafoTemConteudo_ = false;
    ultimaColunaUsada_ = -1;
    mapeiaLinha(linha);
}

void ConstrutorRtf::novaLinha() {
    tabela_->appendRows(1);
    ++linha_;
    coluna_ = 0;
    linhaFechada_ = false;
    celulaPendente_ = false;
    mesclas_.append(QList<quint8>());
    ultimaColunaUsada_ = -1;
    mapeiaLinha(linhaAtual_());
    cursor_ = tabela_->cellAt(linha_, 0).firstCursorPosition();
    novoParagrafo();
    depoisDoAnterior_ = 0;
    blocoTemUltimoFormato_ = false;
    quebraPendente_ = false;
    paragrafoTemConteudo_ = false;
}

// A row that states its cells' edges: the edges the table lacks become
// columns, and each cell spans the columns up to its edge.
void ConstrutorRtf::mapeiaLinha(const LinhaDeTabela &linha) {
    colunaDaCelula_.clear();
    vaoDaCelula_.clear();
    if (grade_.isEmpty() || !limitesUteis(linha))
        return; // cells by their index
    for (const int limite : linha.limites)
        incluiNaGrade(limite);
    int proxima = 0;
    for (const int limite : linha.limites) {
        const int ultima =
            std::min(int(std::lower_bound(grade_.begin(), grade_.end(), limite) - grade_.begin()),
                     int(grade_.size()) - 1);
        if (ultima < proxima) {
            // No room left for the cell (a table at its most columns).
            colunaDaCelula_.clear();
            vaoDaCelula_.clear();
            return;
        }
        colunaDaCelula_.append(proxima);
        vaoDaCelula_.append(ultima - proxima + 1);
        proxima = ultima + 1;
    }
    aplicaLarguras();
}

// Every row as wide as the widest, as LibreOffice shows a table: the cells
// of a row that ends before the others are stretched in proportion (their
// text moves to the columns of their new place).
void ConstrutorRtf::esticaLinhas() {
    const int linhas = tabela_->rows();
    const int colunas = tabela_->columns();
    const int direita = grade_.last();
    // The cells' right edges of each row that ends before the table's edge
    // (columns after its last cell marked out of the row), as they are and
    // stretched.
    QList<QList<int>> antigos(linhas);
    QList<QList<int>> esticados(linhas);
    bool algum = false;
    for (int l = 0; l < linhas && l < mesclas_.size(); ++l) {
        QList<quint8> marcas = mesclas_.at(l);
        marcas.resize(colunas, 0);
        int fim = colunas - 1;
        while (fim > 0 && (marcas[fim] & ForaDaLinha))
            --fim;
        if (fim == colunas - 1 || grade_[fim] <= esquerdaDaGrade_)
            continue;
        for (int c = 0; c <= fim; ++c)
            if (c == fim || !(marcas[c + 1] & ContinuacaoHorizontal))
                antigos[l].append(grade_[c]);
        const double escala = double(direita - esquerdaDaGrade_) / (grade_[fim] - esquerdaDaGrade_);
        for (qsizetype c = 0; c < antigos[l].size(); ++c) {
            int limite =
                c + 1 == antigos[l].size()
                    ? direita
                    : esquerdaDaGrade_ + int(std::lround((antigos[l][c] - esquerdaDaGrade_) * escala));
            if (!esticados[l].isEmpty())
                limite = std::max(limite, esticados[l].last() + 1);
            esticados[l].append(std::min(limite, direita));
        }
        algum = true;
    }
    if (!algum)
        return;
    // Every new edge a column edge (for every row, the last one included).
    const int linhaAtual = linha_;
    linha_ = linhas;
    for (const QList<int> &daLinha : std::as_const(esticados))
        for (const int limite : daLinha)
            incluiNaGrade(limite);
    linha_ = linhaAtual;
    const auto coluna = [&](int limite) {
        return int(std::lower_bound(grade_.begin(), grade_.end(), limite) - grade_.begin());
    };
    const int todas = tabela_->columns();
    for (int l = 0; l < linhas; ++l) {
        const QList<int> &novos = esticados.at(l);
        if (novos.isEmpty())
            continue;
        QList<quint8> &marcas = mesclas_[l];
        marcas.resize(todas, 0);
        QList<quint8> novas(todas, 0);
        // From the last cell to the first: a cell only moves right, onto
        // columns whose text has moved on already.
        for (qsizetype c = novos.size() - 1; c >= 0; --c) {
            const int de = c == 0 ? 0 : coluna(antigos[l][c - 1]) + 1;
            const int para = c == 0 ? 0 : coluna(novos[c - 1]) + 1;
            const int vao = coluna(novos[c]) - para + 1;
            if (para != de)
                moveCelula(l, de, para);
            novas[para] =
                (marcas[de] & (InicioVertical | ContinuacaoVertical)) | (vao > 1 ? InicioHorizontal : 0);
            for (int i = 1; i < vao; ++i)
                novas[para + i] = ContinuacaoHorizontal;
        }
        marcas = novas;
    }
}

// Column edges where no row has a cell edge (a merge, or a row stretched
// off them) go: the columns on both sides are one.
void ConstrutorRtf::compactaGrade() {
    const int linhas = tabela_->rows();
    for (int coluna = tabela_->columns() - 2; coluna >= 0; --coluna) {
        bool usada = false;
        for (int l = 0; l < linhas && !usada; ++l) {
            QList<quint8> &marcas = mesclas_[l];
            marcas.resize(tabela_->columns(), 0);
            const bool continua = marcas[coluna + 1] & ContinuacaoHorizontal;
            const bool fora = (marcas[coluna] & ForaDaLinha) && (marcas[coluna + 1] & ForaDaLinha);
            usada = !continua && !fora;
        }
        if (usada)
            continue;
        QTextTableFormat formato = tabela_->format();
        formato.clearColumnWidthConstraints();
        tabela_->setFormat(formato);
        tabela_->removeColumns(coluna + 1, 1);
        for (QList<quint8> &marcas : mesclas_)
            if (coluna + 1 < marcas.size())
                marcas.removeAt(coluna + 1);
        grade_.removeAt(coluna);
    }
}

// Merges cells as Qt does, but the paragraphs of the first cell keep their
// formats: Qt gives its first paragraph, when the cell is empty, and its
// last one the format of the first paragraph of the cell merged into it.
void ConstrutorRtf::mesclaCelulas(int linha, int coluna, int altura, int largura) {
    const QTextTableCell inicio = tabela_->cellAt(linha, coluna);
    const QTextCharFormat formatoDaCelula = inicio.format();
    bool outrasVazias = true;
    for (int l = linha; l < linha + altura; ++l)
        for (int c = coluna; c < coluna + largura; ++c)
            if (l != linha || c != coluna) {
                const QTextTableCell outra = tabela_->cellAt(l, c);
                outrasVazias = outrasVazias && outra.firstPosition() == outra.lastPosition();
            }
    QList<std::pair<QTextBlockFormat, QTextCharFormat>> paragrafos;
    for (auto it = inicio.begin(); !it.atEnd(); ++it)
        if (!it.currentFrame())
            paragrafos.append({it.currentBlock().blockFormat(), it.currentBlock().charFormat()});
    tabela_->mergeCells(linha, coluna, altura, largura);
    const QTextTableCell mesclada = tabela_->cellAt(linha, coluna);
    // Only the first paragraph when text of the other cells joined in.
    const qsizetype quantos = outrasVazias ? paragrafos.size() : std::min<qsizetype>(paragrafos.size(), 1);
    qsizetype i = 0;
    for (auto it = mesclada.begin(); !it.atEnd() && i < quantos; ++it) {
        if (it.currentFrame())
            continue;
        QTextCursor paragrafo(it.currentBlock());
        paragrafo.setBlockFormat(paragrafos[i].first);
        if (i > 0)
            paragrafo.setBlockCharFormat(paragrafos[i].second);
        ++i;
    }
    QTextTableCell(mesclada).setFormat(formatoDaCelula);
}

// The text and the format of a cell go to another cell of the row, which is
// empty.
void ConstrutorRtf::moveCelula(int linha, int de, int para) {
    QTextTableCell origem = tabela_->cellAt(linha, de);
    QTextTableCell destino = tabela_->cellAt(linha, para);
    const QTextCharFormat formatoDaCelula = origem.format(); // also its first paragraph's mark
    QTextCursor selecao = origem.firstCursorPosition();
    const QTextBlockFormat primeiroParagrafo = selecao.blockFormat();
    selecao.setPosition(origem.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    const QTextDocumentFragment conteudo = selecao.selection();
    selecao.removeSelectedText();
    QTextCursor alvo = destino.firstCursorPosition();
    alvo.insertFragment(conteudo);
    QTextCursor inicio = destino.firstCursorPosition();
    inicio.setBlockFormat(primeiroParagrafo);
    destino.setFormat(formatoDaCelula);
}

// A new column edge: the column it falls in is split (the rows above keep
// their text on its left, and their cell there spans both parts), or, past
// the table's right edge, a column is added that the rows above end before.
void ConstrutorRtf::incluiNaGrade(int limite) {
    const auto onde = std::lower_bound(grade_.begin(), grade_.end(), limite);
    if ((onde != grade_.end() && *onde == limite) || tabela_->columns() >= ColunasNoMaximo)
        return;
    const int coluna = int(onde - grade_.begin());
    const int colunas = tabela_->columns();
    if (coluna >= colunas) {
        acrescentaColunas(1);
    } else {
        // Qt copies column widths through a reference into the list it grows
        // (see acrescentaColunas); the widths come back from the grid.
        QTextTableFormat formato = tabela_->format();
        formato.clearColumnWidthConstraints();
        tabela_->setFormat(formato);
        tabela_->insertColumns(coluna + 1, 1);
    }
    grade_.insert(coluna, limite);
    for (int linha = 0; linha < linha_ && linha < mesclas_.size(); ++linha) {
        QList<quint8> &marcas = mesclas_[linha];
        if (marcas.size() < colunas)
            marcas.resize(colunas, 0);
        if (coluna >= colunas) {
            marcas.append(ForaDaLinha);
        } else if (marcas[coluna] & ForaDaLinha) {
            marcas.insert(coluna + 1, ForaDaLinha);
        } else {
            marcas.insert(coluna + 1, ContinuacaoHorizontal);
            int inicio = coluna;
            while (inicio > 0 && (marcas[inicio] & ContinuacaoHorizontal))
                --inicio;
            marcas[inicio] |= InicioHorizontal;
        }
    }
}

// The columns' widths from the grid.
void ConstrutorRtf::aplicaLarguras() {
    QList<QTextLength> larguras;
    int esquerda = esquerdaDaGrade_;
    for (const int limite : std::as_const(grade_)) {
        larguras.append(
            QTextLength(QTextLength::FixedLength, twipsParaPixels(std::max(limite - esquerda, 0))));
        esquerda = limite;
    }
    larguras.resize(tabela_->columns(), QTextLength(QTextLength::FixedLength, twipsParaPixels(1440)));
    QTextTableFormat formato = tabela_->format();
    formato.setColumnWidthConstraints(larguras);
    tabela_->setFormat(formato);
}

void ConstrutorRtf::acrescentaColunas(int quantas) {
    // Qt copies the last column's width to the new ones through a
    // reference into the list it grows (undefined behaviour); the widths
    // are taken off for the call and extended here.
    QTextTableFormat formato = tabela_->format();
    QList<QTextLength> larguras = formato.columnWidthConstraints();
    if (!larguras.isEmpty()) {
        formato.clearColumnWidthConstraints();
        tabela_->setFormat(formato);
    }
    tabela_->appendColumns(quantas);
    if (!larguras.isEmpty()) {
        const QTextLength ultima = larguras.last();
        larguras.resize(tabela_->columns(), ultima);
        formato.setColumnWidthConstraints(larguras);
        tabela_->setFormat(formato);
    }
}

void ConstrutorRtf::vaiParaCelula(int celula) {
    int coluna = celula;
    if (celula < colunaDaCelula_.size())
        coluna = colunaDaCelula_[celula];
    else if (!colunaDaCelula_.isEmpty())
        coluna = colunaDaCelula_.last() + vaoDaCelula_.last() + int(celula - colunaDaCelula_.size());
    if (coluna >= tabela_->columns()) {
        // More cells than the row defined.
        if (tabela_->columns() >= ColunasNoMaximo || coluna >= ColunasNoMaximo ||
            (!grade_.isEmpty() && grade_.last() >= LimiteDasCelulas)) {
            quebraPendente_ = true; // the text goes on in the last cell
            return;
        }
        if (grade_.isEmpty())
            acrescentaColunas(coluna - tabela_->columns() + 1);
        else
            while (tabela_->columns() <= coluna && tabela_->columns() < ColunasNoMaximo &&
                   grade_.last() < LimiteDasCelulas)
                incluiNaGrade(std::min(grade_.last() + 1440, LimiteDasCelulas));
        if (coluna >= tabela_->columns()) {
            quebraPendente_ = true; // no room for it: the text goes on in the last cell
            return;
        }
    }
    ultimaColunaUsada_ = std::max(ultimaColunaUsada_, coluna);
    cursor_ = tabela_->cellAt(linha_, coluna).firstCursorPosition();
    novoParagrafo();
    depoisDoAnterior_ = 0;
    blocoTemUltimoFormato_ = false;
}

void ConstrutorRtf::fechaLinha() {
    const LinhaDeTabela linha = linhaAtual_();
    const int colunas = tabela_->columns();
    if (linha_ == 0) {
        tabela_->setFormat(linha.formatoDaTabela);
        if (!grade_.isEmpty())
            aplicaLarguras();
    }
    // The cell's format lives in the same character as its first
    // paragraph's mark format: keep the mark and lay the cell over it.
    const auto formata = [&](int coluna, int celula) {
        QTextTableCell alvo = tabela_->cellAt(linha_, coluna);
        QTextCharFormat formato = alvo.format();
        formato.merge(linha.celulas.at(celula));
        alvo.setFormat(formato);
    };
    if (colunaDaCelula_.isEmpty()) {
        for (int c = 0; c < colunas && c < linha.celulas.size(); ++c)
            formata(c, c);
        mesclas_[linha_] = linha.mesclas;
    } else {
        QList<quint8> marcas(colunas, 0);
        int fim = std::max(ultimaColunaUsada_, 0); // a row has a cell
        for (int c = 0; c < colunaDaCelula_.size() && c < linha.celulas.size(); ++c) {
            const int inicio = colunaDaCelula_[c];
            const int vao = vaoDaCelula_[c];
            if (inicio >= colunas)
                break;
            formata(inicio, c);
            marcas[inicio] = linha.mesclas.value(c) | (vao > 1 ? InicioHorizontal : 0);
            for (int i = 1; i < vao && inicio + i < colunas; ++i)
                marcas[inicio + i] = ContinuacaoHorizontal;
            fim = std::max(fim, inicio + vao - 1);
        }
        for (int c = fim + 1; c < colunas; ++c)
            marcas[c] = ForaDaLinha;
        mesclas_[linha_] = marcas;
    }
    linhaFechada_ = true;
    celulaPendente_ = false;
}

void ConstrutorRtf::fechaTabela() {
    if (!linhaFechada_)
        fechaLinha();
    if (!grade_.isEmpty()) {
        esticaLinhas();
        compactaGrade();
    }
    QTextTableFormat formato = tabela_->format();
    QList<QTextLength> larguras = formato.columnWidthConstraints();
    if (!grade_.isEmpty()) {
        aplicaLarguras();
    } else if (larguras.size() != tabela_->columns()) {
        // Columns that no \cellx gave a width to (more cells than the first
        // row defined) get the width of the last defined one, or an inch.
        const QTextLength padrao = larguras.isEmpty()
                                       ? QTextLength(QTextLength::FixedLength, twipsParaPixels(1440))
                                       : larguras.last();
        larguras.resize(tabela_->columns(), padrao);
        // No wider than a row may be, as the writer keeps it.
        qint64 borda = formato.intProperty(PropriedadeRecuoDaLinha);
        for (QTextLength &largura : larguras) {
            if (largura.type() != QTextLength::FixedLength)
                continue;
            const int twips =
                int(std::clamp<qint64>(LimiteDasCelulas - borda, 0, pixelsParaTwips(largura.rawValue())));
            largura = QTextLength(QTextLength::FixedLength, twipsParaPixels(twips));
            borda += twips;
        }
        formato.setColumnWidthConstraints(larguras);
        tabela_->setFormat(formato);
    }
    // Merged cells: a start cell followed by continuation cells below it
    // (vertical) or to its right (horizontal).
    const int linhas = tabela_->rows();
    const int colunas = tabela_->columns();
    const auto bits = [&](int l, int c) -> quint8 {
        return l < mesclas_.size() && c < mesclas_.at(l).size() ? mesclas_.at(l).at(c) : 0;
    };
    QList<bool> coberta(linhas * colunas, false);
    for (int l = 0; l < linhas; ++l) {
        for (int c = 0; c < colunas; ++c) {
            if (coberta[l * colunas + c])
                continue;
            if (bits(l, c) & ForaDaLinha) {
                // Its empty line is as tall as the row's last cell's, however
                // it came to be; the mark and the cell's format are one.
                QTextTableCell fora = tabela_->cellAt(l, c);
                int antes = c - 1;
                while (antes > 0 && (bits(l, antes) & ForaDaLinha))
                    --antes;
                if (antes >= 0) {
                    // The mark only: that cell's spans (a merge beside it)
                    // are not this cell's, which spans nothing.
                    QTextCharFormat marca = tabela_->cellAt(l, antes).firstCursorPosition().blockCharFormat();
                    marca.clearProperty(QTextFormat::TableCellRowSpan);
                    marca.clearProperty(QTextFormat::TableCellColumnSpan);
                    QTextCursor(fora.firstCursorPosition()).setBlockCharFormat(marca);
                }
                QTextCharFormat marcada = fora.format();
                marcada.setProperty(PropriedadeForaDaLinha, true);
                fora.setFormat(marcada);
                continue;
            }
            int altura = 1;
            int largura = 1;
            if (bits(l, c) & InicioVertical)
                while (l + altura < linhas && (bits(l + altura, c) & ContinuacaoVertical))
                    ++altura;
            if (bits(l, c) & InicioHorizontal)
                while (c + largura < colunas && (bits(l, c + largura) & ContinuacaoHorizontal))
                    ++largura;
            if (altura == 1 && largura == 1)
                continue;
            bool livre = true;
            for (int i = l; i < l + altura; ++i)
                for (int j = c; j < c + largura; ++j)
                    livre = livre && !coberta[i * colunas + j];
            if (!livre)
                continue;
            for (int i = l; i < l + altura; ++i)
                for (int j = c; j < c + largura; ++j)
                    coberta[i * colunas + j] = true;
            mesclaCelulas(l, c, altura, largura);
        }
    }
    cursor_ = tabela_->lastCursorPosition();
    cursor_.movePosition(QTextCursor::NextBlock);
    novoParagrafo();
    depoisDoAnterior_ = 0;
    blocoTemUltimoFormato_ = false;
    tabela_ = nullptr;
    mesclas_.clear();
    grade_.clear();
    colunaDaCelula_.clear();
    vaoDaCelula_.clear();
    quebraPendente_ = false;
    paragrafoTemConteudo_ = false;
}

void ConstrutorRtf::mede(const QTextCharFormat &formato, int numero, qint64 caracteres) {
    paragrafoTemTexto_ = true;
    if (numero >= 0 && numero == numeroMedido_) {
        trechosDoParagrafo_.somaAoUltimo(caracteres); // already in the paragraph's measure
        return;
    }
    if (numero >= 0 && numero < 1'000'000) {
        numeroMedido_ = numero;
        if (std::size_t(numero) >= medidasPorNumero_.size())
            medidasPorNumero_.resize(numero + 1, MedidaDeLinha{-1, -1});
        MedidaDeLinha &medida = medidasPorNumero_[numero];
        if (medida.ascendente < 0)
            medida = medidaDaFonte(formato.font().resolve(documento()->defaultFont()));
        trechosDoParagrafo_.inclui(medida, formato, caracteres);
        return;
    }
    numeroMedido_ = -1; // the run included last is this one
    if (formatosMedidos_[ultimoMedido_].usado && formatosMedidos_[ultimoMedido_].formato == formato) {
        trechosDoParagrafo_.inclui(formatosMedidos_[ultimoMedido_].medida, formato, caracteres);
        return;
    }
    for (std::size_t i = 0; i < formatosMedidos_.size(); ++i)
        if (formatosMedidos_[i].usado && formatosMedidos_[i].formato == formato) {
            ultimoMedido_ = i;
            trechosDoParagrafo_.inclui(formatosMedidos_[i].medida, formato, caracteres);
            return;
        }
    ultimoMedido_ = proximoMedido_;
    proximoMedido_ = (proximoMedido_ + 1) % formatosMedidos_.size();
    FormatoMedido &novo = formatosMedidos_[ultimoMedido_];
    novo = {formato, medidaDaFonte(formato.font().resolve(documento()->defaultFont())), true};
    trechosDoParagrafo_.inclui(novo.medida, formato, caracteres);
}

QTextBlockFormat ConstrutorRtf::comAltura(const FormatoDeParagrafo &paragrafo) {
    if (!paragrafoTemTexto_) {
        // An empty paragraph is as tall as its mark's font.
        mede(paragrafo.marca, paragrafo.numeroDaMarca, 0);
        paragrafoTemTexto_ = false;
    }
    const MedidaDeLinha medida = trechosDoParagrafo_.maior();
    // A paragraph of lines of different heights (seldom) has a height of its own.
    std::optional<LinhasDesiguais> desiguais;
    if (!paragrafoTemFigura_ && trechosDoParagrafo_.variasMedidas())
        desiguais =
            trechosDoParagrafo_.desiguais(espacamentoDe(paragrafo.formato), documento()->defaultFont());
    if (desiguais) {
        QTextBlockFormat formato = paragrafo.formato;
        ajustaAltura(formato, medida, false, desiguais);
        formatoSemAltura_ = QTextBlockFormat();
        return formato;
    }
    if (paragrafo.formato != formatoSemAltura_ || medida != medidaDaAltura_ ||
        paragrafoTemFigura_ != figuraDaAltura_) {
        formatoSemAltura_ = paragrafo.formato;
        medidaDaAltura_ = medida;
        figuraDaAltura_ = paragrafoTemFigura_;
        formatoComAltura_ = paragrafo.formato;
        ajustaAltura(formatoComAltura_, medida, paragrafoTemFigura_);
    }
    return formatoComAltura_;
}

void ConstrutorRtf::novoParagrafo() {
    trechosDoParagrafo_.limpa();
    numeroMedido_ = -1;
    paragrafoTemTexto_ = false;
    paragrafoTemFigura_ = false;
}

void ConstrutorRtf::aplicaFormato(const FormatoDeParagrafo &paragrafo) {
    QTextBlockFormat formato = comAltura(paragrafo);
    novoParagrafo(); // what comes next is measured for the next paragraph
    if (paginaPendente_ && !tabela_) {
        formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        paginaPendente_ = false;
    }
    ajustaEspacoAntes(formato, depoisDoAnterior_);
    depoisDoAnterior_ = formato.bottomMargin();
    if (paragrafo.comBorda && !paragrafoTemConteudo_ && !tabela_)
        marcaLinhaHorizontal(formato, paragrafo.corDaBorda);
    const bool mesmoBloco = blocoTemUltimoFormato_;
    if (!mesmoBloco || formato != formatoDeNovoBloco_)
        cursor_.setBlockFormat(formato);
    if (!mesmoBloco || paragrafo.marca != ultimaMarca_)
        cursor_.setBlockCharFormat(paragrafo.marca);
    // A rule and a page break belong to their own paragraph only.
    formatoDeNovoBloco_ = formato;
    if (ehLinhaHorizontal(formato) || temQuebraDePaginaAntes(formato)) {
        formatoDeNovoBloco_.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
        formatoDeNovoBloco_.clearProperty(PropriedadeCorDaLinha);
        formatoDeNovoBloco_.clearProperty(QTextFormat::PageBreakPolicy);
    }
    ultimaMarca_ = paragrafo.marca;
    blocoTemUltimoFormato_ = false;
}

void ConstrutorRtf::fimDeParagrafo(const FormatoDeParagrafo &paragrafo) {
    descarrega();
    prepara(paragrafo.naTabela);
    aplicaFormato(paragrafo);
    quebraPendente_ = true;
    paragrafoTemConteudo_ = false;
}

void ConstrutorRtf::fimDeCelula(const FormatoDeParagrafo &paragrafo) {
    pendenteNaTabela_ = true; // the text before a cell mark is in the cell
    descarrega();
    prepara(true);
    aplicaFormato(paragrafo);
    // The next cell is entered when something goes into it, so a row does
    // not grow an empty cell after its last one.
    ++coluna_;
    celulaPendente_ = true;
    paragrafoTemConteudo_ = false;
}

void ConstrutorRtf::fimDeLinha() {
    descarrega();
    if (!tabela_ || linhaFechada_)
        return;
    fechaLinha();
}

void ConstrutorRtf::quebraDePagina(const FormatoDeParagrafo &paragrafo) {
    descarrega();
    if (paragrafo.naTabela || tabela_)
        return; // no page breaks inside table cells
    if (paragrafoTemConteudo_ && !quebraPendente_) {
        aplicaFormato(paragrafo);
        quebraPendente_ = true;
        paragrafoTemConteudo_ = false;
    }
    paginaPendente_ = true;
}

void ConstrutorRtf::termina(const FormatoDeParagrafo &paragrafo, bool formatarUltimo, bool semQuebraFinal) {
    descarrega();
    if (tabela_ && paragrafo.naTabela && !linhaFechada_ && !quebraPendente_)
        aplicaFormato(paragrafo);
    if (semQuebraFinal && quebraPendente_ && !tabela_) {
        quebraPendente_ = false;
        return;
    }
    const bool criaUltimo = quebraPendente_;
    prepara(false);
    if (formatarUltimo || criaUltimo || paragrafoTemConteudo_) {
        FormatoDeParagrafo ultimo = paragrafo;
        ultimo.naTabela = false;
        aplicaFormato(ultimo);
    }
}

} // namespace Plataforma::Rtf
