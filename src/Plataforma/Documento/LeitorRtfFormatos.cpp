/*
 * Turns RTF formatting words into reading state, and that state into Qt formats. Words of
 * characters and paragraphs change the properties of the current group, while row words fill one
 * row definition and one pending cell kept beside the group stack. Applying a style replays its
 * recorded words through the same path as words in the text. Font and colour numbers stay as table
 * indices until a format is built, so a format depends on the tables in force at that moment.
 * Character and paragraph formats are cached under a table version; a table row is resolved anew
 * at each request of the builder.
 */
#include "Plataforma/Documento/LeitorRtfInterpretador.h"

#include "Plataforma/Documento/EspacamentoDeLinhas.h"
#include "Plataforma/Documento/FormatosDeTabela.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"

#include <QTextTableCellFormat>

namespace Plataforma::Rtf {

using P = Palavra;

// ---------------------------------------------------------------------------
// Formatting words: characters, paragraphs, borders, table rows, styles.

void Interpretador::palavraDeFormato(Palavra palavra, int parametro, bool temParametro) {
    EstadoDoGrupo &e = estado();
    PropsCaractere &car = e.car;
    PropsParagrafo &par = e.par;
    // A toggle word without a number switches on, and with a number it switches on unless that
    // number is 0: \b and \b1 give bold, \b0 ends it. The flag is needed because a missing
    // parameter and an explicit 0 would otherwise look alike.
    const bool liga = !temParametro || parametro != 0;
    switch (palavra) {
    case P::Fonte:
        // A negative font number becomes 0 here, since formatoDeCaractere and codigoAtual read a
        // negative one as "use the default font".
        car.fonte = std::max(parametro, 0);
        break;
    case P::Negrito:
        car.negrito = liga;
        break;
    case P::Italico:
        car.italico = liga;
        break;
    case P::Sublinhado:
        car.sublinhado = liga ? QTextCharFormat::SingleUnderline : 0;
        break;
    case P::SemSublinhado:
        car.sublinhado = 0;
        break;
    case P::SublinhadoPontilhado:
        car.sublinhado = liga ? QTextCharFormat::DotLine : 0;
        break;
    case P::SublinhadoTracejado:
        car.sublinhado = liga ? QTextCharFormat::DashUnderline : 0;
        break;
    case P::SublinhadoOndulado:
        car.sublinhado = liga ? QTextCharFormat::WaveUnderline : 0;
        break;
    case P::SublinhadoOutro:
        car.sublinhado = liga ? QTextCharFormat::SingleUnderline : 0;
        break;
    case P::Tachado:
        car.tachado = liga;
        break;
    case P::Oculto:
        car.oculto = liga;
        break;
    case P::Maiusculas:
        car.maiusculas = liga;
        break;
    case P::Versaletes:
        car.versaletes = liga;
        break;
    case P::TamanhoDaFonte:
        // Sizes are in half-points. A missing, zero or negative size falls back to 24, which is 12
        // points; a size of 1 is raised to 2, so the result is at least one point.
        car.meiosPontos = temParametro && parametro > 0 ? std::clamp(parametro, 2, 3276) : 24;
        break;
    case P::CorDoTexto:
        // Stored as an index into the colour table and not as a colour; cor() looks it up when the
        // format is made and treats an index outside the table as automatic.
        car.cor = std::clamp(parametro, 0, 0xFFFF);
        break;
    case P::CorDeFundo:
        car.fundo = std::clamp(parametro, 0, 0xFFFF);
        break;
    case P::Sobrescrito:
        car.vertical = 1;
        break;
    case P::Subscrito:
        car.vertical = 2;
        break;
    case P::SemSobrescrito:
        car.vertical = 0;
        break;
    case P::Acima:
        // The distance itself is dropped: a positive one gives ordinary superscript, zero or less
        // returns to the baseline. The word for lowering works the same way with subscript.
        car.vertical = parametro > 0 ? 1 : 0;
        break;
    case P::Abaixo:
        car.vertical = parametro > 0 ? 2 : 0;
        break;
    case P::AlinhaEsquerda:
        // The codes 0 to 3 index the alinhamentos array in formatoDeParagrafo, so both places have
        // to keep the same order.
        par.alinhamento = 0;
        break;
    case P::AlinhaDireita:
        par.alinhamento = 1;
        break;
    case P::Centraliza:
        par.alinhamento = 2;
        break;
    case P::Justifica:
        par.alinhamento = 3;
        break;
    case P::RecuoEsquerdo:
        // Indents may be negative, so twips() limits them to 31680 on either side of zero, while
        // the spacing words below have 0 as their floor.
        par.recuoEsquerdo = twips(parametro);
        break;
    case P::RecuoDireito:
        par.recuoDireito = twips(parametro);
        break;
    case P::RecuoDaPrimeiraLinha:
        par.recuoDaPrimeiraLinha = twips(parametro);
        break;
    case P::EspacoAntes:
        par.espacoAntes = std::clamp(parametro, 0, 31680);
        break;
    case P::EspacoDepois:
        par.espacoDepois = std::clamp(parametro, 0, 31680);
        break;
    case P::EspacoEntreLinhas:
        // The sign must survive here: formatoDeParagrafo reads a negative value as exact spacing
        // and a positive one as a minimum.
        par.linha = twips(parametro);
        break;
    case P::MultiploDeLinha:
        par.multiplo = liga ? 1 : 0;
        break;
    case P::QuebraAntes:
        par.quebraAntes = liga;
        break;
    case P::MantemComOProximo:
        par.mantemComOProximo = liga;
        break;
    case P::ControleDeViuvas:
        par.controleDeViuvas = true;
        break;
    case P::SemControleDeViuvas:
        par.controleDeViuvas = false;
        break;
    case P::NaTabela:
        par.naTabela = liga;
        break;
    case P::NivelDeTabela:
        // The nesting level is reduced to a yes or no, so a paragraph at level 2 is marked just
        // like one at level 1.
        par.naTabela = parametro > 0;
        break;
    case P::Tabulacao:
        // The word for the kind of tab comes before the one with its position. A right tab at 1440
        // first sets the type to 2, then appends {1440, 2}. The type goes back to 0 even when the
        // list already holds 64 stops, so it cannot pass on to the next tab.
        if (par.tabulacoes.size() < 64)
            par.tabulacoes.append({std::clamp(parametro, 0, 31680), tipoDeTabulacao_});
        tipoDeTabulacao_ = 0;
        break;
    case P::TabulacaoDeBarra:
        // A bar tab adds no stop; it still clears a pending type, which would otherwise go to the
        // next position.
        tipoDeTabulacao_ = 0;
        break;
    case P::TabulacaoCentral:
        tipoDeTabulacao_ = 1;
        break;
    case P::TabulacaoDireita:
        tipoDeTabulacao_ = 2;
        break;
    case P::TabulacaoDecimal:
        tipoDeTabulacao_ = 3;
        break;
    case P::BordaSuperior:
        alvoDaBorda_ = AlvoDeBorda::ParagrafoTopo;
        break;
    case P::BordaInferior:
        alvoDaBorda_ = AlvoDeBorda::ParagrafoBase;
        break;
    case P::BordaEsquerda:
    case P::BordaDireita:
    case P::BordaCaixa:
        // Paragraph borders on these sides are not kept. Clearing the target makes the width and
        // colour words that follow do nothing, where they would otherwise change the border named
        // before.
        alvoDaBorda_ = AlvoDeBorda::Nenhum;
        break;
    case P::SemBorda:
        if (Borda *borda = bordaAlvo())
            borda->largura = 0;
        break;
    case P::EstiloDeBorda:
        // A style word makes the border visible with a default of 15 twips (0.75 point), but
        // leaves a width that is already set, so width and style may come in either order.
        if (Borda *borda = bordaAlvo(); borda && borda->largura == 0)
            borda->largura = 15;
        break;
    case P::LarguraDaBorda:
        // The floor of 1 keeps a width word from removing the border, because a width of 0 is how
        // this code marks a border as absent.
        if (Borda *borda = bordaAlvo())
            borda->largura = std::clamp(parametro, 1, 1000);
        break;
    case P::CorDaBorda:
        if (Borda *borda = bordaAlvo())
            borda->cor = std::clamp(parametro, 0, 0xFFFF);
        break;
    default:
        break;
    }
}

// Gives the border that the last side word chose, or null when there is none, so callers must test
// it. The pointer leads into the current group's state or the pending row and cell; use it at
// once, as a push onto pilha_ may move the states.
Borda *Interpretador::bordaAlvo() {
    switch (alvoDaBorda_) {
    case AlvoDeBorda::Nenhum:
        return nullptr;
    case AlvoDeBorda::ParagrafoTopo:
        return &estado().par.bordaSuperior;
    case AlvoDeBorda::ParagrafoBase:
        return &estado().par.bordaInferior;
    case AlvoDeBorda::Celula0:
    case AlvoDeBorda::Celula1:
    case AlvoDeBorda::Celula2:
    case AlvoDeBorda::Celula3:
        // Relies on the four enumerators being consecutive and in the order top, left, bottom,
        // right: Celula2 minus Celula0 is 2, the bottom border. linhaResolvida reads the arrays in
        // that same order.
        return &celula_.bordas[int(alvoDaBorda_) - int(AlvoDeBorda::Celula0)];
    case AlvoDeBorda::Linha0:
    case AlvoDeBorda::Linha1:
    case AlvoDeBorda::Linha2:
    case AlvoDeBorda::Linha3:
        return &linha_.bordasDaLinha[int(alvoDaBorda_) - int(AlvoDeBorda::Linha0)];
    case AlvoDeBorda::LinhaH:
        return &linha_.bordaHorizontalInterna;
    case AlvoDeBorda::LinhaV:
        return &linha_.bordaVerticalInterna;
    }
    return nullptr;
}

// Works on linha_ and celula_, which belong to the interpreter and not to EstadoDoGrupo, so they
// are not among the properties stacked with a group.
void Interpretador::palavraDeLinha(Palavra palavra, int parametro) {
    switch (palavra) {
    case P::DefineLinha:
        // A new row definition must drop the cells and borders of the one before, or the new
        // limits would be appended after the old. The border target goes too, so that a stray
        // width word does not reach the fresh row.
        linha_ = DefinicaoDeLinha{};
        celula_ = DefinicaoDeCelula{};
        alvoDaBorda_ = AlvoDeBorda::Nenhum;
        break;
    case P::EspacoEntreCelulas:
        linha_.espacamento = std::clamp(parametro, 0, 3000);
        break;
    case P::RecuoDaLinha:
        linha_.recuo = twips(parametro);
        break;
    case P::LinhaEsquerda:
        linha_.alinhamento = 0;
        break;
    case P::LinhaDireita:
        linha_.alinhamento = 1;
        break;
    case P::LinhaCentralizada:
        linha_.alinhamento = 2;
        break;
    case P::LimiteDaCelula:
        // The limit word closes a cell: the borders, merges and shading read before it belong to
        // the cell it ends. Past the maximum the cell is dropped, yet celula_ is still reset so
        // that its properties do not pass to another one.
        if (linha_.celulas.size() < CelulasPorLinhaNoMaximo) {
            celula_.limite = std::clamp(parametro, -LimiteDasCelulas, LimiteDasCelulas);
            linha_.celulas.append(celula_);
        }
        celula_ = DefinicaoDeCelula{};
        alvoDaBorda_ = AlvoDeBorda::Nenhum;
        break;
    case P::MesclaVerticalInicio:
        celula_.mesclaVerticalInicio = true;
        break;
    case P::MesclaVertical:
        celula_.mesclaVertical = true;
        break;
    case P::MesclaHorizontalInicio:
        celula_.mesclaHorizontalInicio = true;
        break;
    case P::MesclaHorizontal:
        celula_.mesclaHorizontal = true;
        break;
    case P::CelulaBordaSuperior:
        alvoDaBorda_ = AlvoDeBorda::Celula0;
        break;
    case P::CelulaBordaEsquerda:
        alvoDaBorda_ = AlvoDeBorda::Celula1;
        break;
    case P::CelulaBordaInferior:
        alvoDaBorda_ = AlvoDeBorda::Celula2;
        break;
    case P::CelulaBordaDireita:
        alvoDaBorda_ = AlvoDeBorda::Celula3;
        break;
    case P::CelulaFundo:
        celula_.fundo = std::clamp(parametro, 0, 0xFFFF);
        break;
    case P::CelulaAlinhaTopo:
        celula_.alinhamentoVertical = 0;
        break;
    case P::CelulaAlinhaCentro:
        celula_.alinhamentoVertical = 1;
        break;
    case P::CelulaAlinhaBase:
        celula_.alinhamentoVertical = 2;
        break;
    case P::LinhaBordaSuperior:
        alvoDaBorda_ = AlvoDeBorda::Linha0;
        break;
    case P::LinhaBordaEsquerda:
        alvoDaBorda_ = AlvoDeBorda::Linha1;
        break;
    case P::LinhaBordaInferior:
        alvoDaBorda_ = AlvoDeBorda::Linha2;
        break;
    case P::LinhaBordaDireita:
        alvoDaBorda_ = AlvoDeBorda::Linha3;
        break;
    case P::LinhaBordaHorizontal:
        alvoDaBorda_ = AlvoDeBorda::LinhaH;
        break;
    case P::LinhaBordaVertical:
        alvoDaBorda_ = AlvoDeBorda::LinhaV;
        break;
    default:
        break;
    }
}

// The level stops a chain of styles that leads back to itself: starting from level 0, at most nine
// styles are applied. An unknown key changes nothing.
void Interpretador::aplicaEstilo(int chave, int nivel) {
    if (nivel > 8)
        return;
    const auto achado = escopo().estilos.constFind(chave);
    if (achado == escopo().estilos.constEnd())
        return;
    const Estilo estilo = *achado;
    // The base goes first so that the style's own words override it. The 0x10000 bit is carried
    // over to stay among character styles: key 0x10005 with base 2 leads to 0x10002, key 5 with
    // base 2 to key 2.
    if (estilo.base >= 0)
        aplicaEstilo((chave & 0x10000) | estilo.base, nivel + 1);
    // The replay changes the current group's properties, and also the pending tab type and border
    // target, just as the same words in the text would.
    for (const PalavraGravada &gravada : estilo.palavras)
        palavraDeFormato(gravada.palavra, gravada.parametro, gravada.temParametro);
}

// ---------------------------------------------------------------------------
// Formats.

QColor Interpretador::cor(int indice) {
    // Index 0 (automatic) and indices outside the table give an invalid QColor. Callers test
    // isValid() and then leave the property unset or choose a colour of their own.
    const QList<QColor> &cores = escopo().cores;
    return indice > 0 && indice < cores.size() ? cores.at(indice) : QColor();
}

// Looks first at the last format used, then at those made under the same tables, and builds one
// when both miss. It also sets marcaDoCache_ and numeroDoCache_, which formatoDeMarca and
// paragrafoAtual read right after the call. The returned reference is to the cache itself, so a
// later call with other properties changes what it shows.
const QTextCharFormat &Interpretador::formatoDeCaractere() {
    const EstadoDoGrupo &e = estado();
    if (e.car == carDoCache_ && e.escopo == escopoDoCache_ && versaoDasTabelas_ == versaoDoCache_)
        return formatoDoCache_;
    // The same font or colour number may mean something else once the tables change, so formats of
    // an older version are thrown away. A full store is emptied whole and not entry by entry.
    if (versaoDosFormatosFeitos_ != versaoDasTabelas_ ||
        formatosFeitos_.size() >= FormatosGuardadosNoMaximo) {
        formatosFeitos_.clear();
        versaoDosFormatosFeitos_ = versaoDasTabelas_;
    }
    // The key is replaced before the search because both ways out below fill in the matching
    // format, mark and number. A new early return between them would leave key and values out of
    // step.
    carDoCache_ = e.car;
    escopoDoCache_ = e.escopo;
    versaoDoCache_ = versaoDasTabelas_;
    const ChaveDeFormato chave{e.car, e.escopo};
    if (const auto feito = formatosFeitos_.constFind(chave); feito != formatosFeitos_.constEnd()) {
        formatoDoCache_ = feito->formato;
        marcaDoCache_ = feito->marca;
        numeroDoCache_ = feito->numero;
        return formatoDoCache_;
    }
    const PropsCaractere &car = e.car;
    QTextCharFormat formato;
    const Escopo &tabelas = escopo();
    const int fonte = car.fonte >= 0 && tabelas.fontes.contains(car.fonte) ? car.fonte : tabelas.fontePadrao;
    // A font the table does not name (text before the table, or a number
    // it lacks) is the document's own: named, so that this text and the
    // same text after the table have one format, as the writer gives them.
    QString nome = tabelas.fontes.value(fonte).nome;
    if (nome.isEmpty())
        nome = documento_.corpo()->defaultFont().family();
    formato.setFontFamilies({nome});
    // Half-points to points: 24 gives 12.0 and 21 gives 10.5.
    formato.setFontPointSize(car.meiosPontos / 2.0);
    if (car.negrito)
        formato.setFontWeight(QFont::Bold);
    if (car.italico)
        formato.setFontItalic(true);
    // car.sublinhado already holds a Qt underline style, so a cast is enough; 0 means no
    // underline.
    if (car.sublinhado)
        formato.setUnderlineStyle(QTextCharFormat::UnderlineStyle(car.sublinhado));
    if (car.tachado)
        formato.setFontStrikeOut(true);
    // Qt keeps a single capitalisation per format, so all capitals win when small capitals are on
    // as well.
    if (car.maiusculas)
        formato.setFontCapitalization(QFont::AllUppercase);
    else if (car.versaletes)
        formato.setFontCapitalization(QFont::SmallCaps);
    if (const QColor texto = cor(car.cor); texto.isValid())
        formato.setForeground(texto);
    if (const QColor fundo = cor(car.fundo); fundo.isValid())
        formato.setBackground(fundo);
    if (car.vertical == 1)
        formato.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (car.vertical == 2)
        formato.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (car.vinculo >= 0 && car.vinculo < vinculos_.size()) {
        formato.setAnchor(true);
        formato.setAnchorHref(vinculos_.at(car.vinculo));
    }
    formatoDoCache_ = formato;
    // The text format has been stored with its link; the copy for the paragraph mark loses it
    // here, so that the end of a paragraph does not count as part of the link.
    if (formato.isAnchor()) {
        formato.setAnchor(false);
        formato.clearProperty(QTextFormat::AnchorHref);
    }
    marcaDoCache_ = formato;
    // Numbers are not reused, even after the store is emptied. One number therefore stands for one
    // format, though equal properties may get a second number when their format is made again.
    numeroDoCache_ = formatosNumerados_++;
    formatosFeitos_.insert(chave, {formatoDoCache_, marcaDoCache_, numeroDoCache_});
    return formatoDoCache_;
}

// Keeps the last result only, which serves runs of paragraphs with equal properties. The table
// version is part of the test because the border colour is looked up in the colour table.
FormatoDeParagrafo Interpretador::formatoDeParagrafo(const PropsParagrafo &par) {
    if (par == parDoCache_ && versaoDoCacheDeParagrafo_ == versaoDasTabelas_)
        return formatoDeParagrafoDoCache_;
    FormatoDeParagrafo resultado;
    QTextBlockFormat &formato = resultado.formato;
    static constexpr Qt::Alignment alinhamentos[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                                     Qt::AlignJustify};
    // The mask keeps the index inside the four entries whatever the code holds.
    formato.setAlignment(alinhamentos[par.alinhamento & 3]);
    if (par.recuoEsquerdo)
        formato.setLeftMargin(twipsParaPixels(par.recuoEsquerdo));
    if (par.recuoDireito)
        formato.setRightMargin(twipsParaPixels(par.recuoDireito));
    if (par.recuoDaPrimeiraLinha)
        formato.setTextIndent(twipsParaPixels(par.recuoDaPrimeiraLinha));
    if (par.espacoAntes)
        formato.setTopMargin(twipsParaPixels(par.espacoAntes));
    if (par.espacoDepois)
        formato.setBottomMargin(twipsParaPixels(par.espacoDepois));
    // \slN is at least N twips, \sl-N exactly N, and with \slmult1 |N|/240
    // of single spacing whatever its sign (as LibreOffice reads it): the
    // generators' \sl276 is at least 13.8 points, as word processors read it.
    if (par.linha == 0)
        defineEspacamento(formato, {});
    else if (par.multiplo == 1)
        defineEspacamento(formato, {RegraDeLinha::Multipla, std::abs(par.linha)});
    else if (par.linha < 0)
        defineEspacamento(formato, {RegraDeLinha::Exata, -par.linha});
    else
        defineEspacamento(formato, {RegraDeLinha::PeloMenos, par.linha});
    // Without stops of its own the paragraph gets no tab property, so the document's default tab
    // distance applies.
    if (!par.tabulacoes.isEmpty()) {
        QList<QTextOption::Tab> tabulacoes;
        for (const Tabulacao &t : par.tabulacoes)
            tabulacoes.append(tabulacaoDoQt(t.posicao, t.tipo));
        formato.setTabPositions(tabulacoes);
    }
    if (par.quebraAntes)
        formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    defineMantemComOProximo(formato, par.mantemComOProximo);
    defineControleDeViuvasEOrfas(formato, par.controleDeViuvas);
    resultado.naTabela = par.naTabela;
    // One border is passed on for the paragraph. The bottom one wins if it has a width, otherwise
    // the top one is taken: with bottom 0 and top 15, the top gives the colour. If both are 0,
    // comBorda is false.
    const Borda &borda = par.bordaInferior.largura > 0 ? par.bordaInferior : par.bordaSuperior;
    resultado.comBorda = borda.largura > 0;
    resultado.corDaBorda = cor(borda.cor);
    parDoCache_ = par;
    versaoDoCacheDeParagrafo_ = versaoDasTabelas_;
    formatoDeParagrafoDoCache_ = resultado;
    // The mark and its number are left unset here; paragrafoAtual adds them to its own copy, so
    // the cached result does not depend on the character format.
    return resultado;
}

// Called by the builder through the function given to it in the constructor. It reads linha_
// without changing it, so the same definition can serve several rows. Formats, limits and merge
// flags are parallel lists with one entry for each cell.
LinhaDeTabela Interpretador::linhaResolvida() {
    LinhaDeTabela linha;
    QTextTableFormat &tabela = linha.formatoDaTabela;
    // The table draws no border of its own; the lines come from the cell formats set below.
    tabela.setBorder(0);
    tabela.setCellSpacing(0);
    tabela.setBorderCollapse(true);
    tabela.setCellPadding(twipsParaPixels(linha_.espacamento));
    // The indent is also kept as a property because the margin below does not preserve it: the
    // cell spacing is added in, and a sum of zero or less sets no margin. An indent of -108 with a
    // spacing of 108 gives 0, hence no margin.
    tabela.setProperty(PropriedadeRecuoDaLinha, linha_.recuo);
    if (linha_.recuo + linha_.espacamento > 0)
        tabela.setLeftMargin(twipsParaPixels(linha_.recuo + linha_.espacamento));
    tabela.setAlignment(linha_.alinhamento == 1   ? Qt::AlignRight
                        : linha_.alinhamento == 2 ? Qt::AlignHCenter
                                                  : Qt::AlignLeft);
    QList<QTextLength> larguras;
    linha.esquerda = linha_.recuo;
    // Cell limits are right edges measured from one origin, so a width is the distance from the
    // edge before. With an indent of -108, limits 2000 and 5000 give widths of 2108 and 3000
    // twips.
    int esquerda = linha_.recuo;
    const int total = int(linha_.celulas.size());
    for (int i = 0; i < total; ++i) {
        const DefinicaoDeCelula &celula = linha_.celulas.at(i);
        larguras.append(
            QTextLength(QTextLength::FixedLength, twipsParaPixels(std::max(celula.limite - esquerda, 0))));
        // The edge does not move back when a limit is smaller than the one before. From 0, limits
        // 3000, 2000 and 5000 give widths 3000, 0 and 2000.
        esquerda = std::max(esquerda, celula.limite);

        QTextTableCellFormat formato = celulaSemEspacoVertical();
        // Sides: the cell's own border, else the row's outer or inner one.
        const std::array<Borda, 4> daLinha = {
            linha_.bordasDaLinha[0],
            i == 0 ? linha_.bordasDaLinha[1] : linha_.bordaVerticalInterna,
            linha_.bordasDaLinha[2],
            i == total - 1 ? linha_.bordasDaLinha[3] : linha_.bordaVerticalInterna,
        };
        for (int lado = 0; lado < 4; ++lado) {
            // A cell border with a width overrides the row's on that side, and a side without a
            // width in either place is left unset. lado runs top, left, bottom, right in both
            // arrays and in the cast to LadoDaCelula.
            const Borda &borda = celula.bordas[lado].largura > 0 ? celula.bordas[lado] : daLinha[lado];
            if (borda.largura <= 0)
                continue;
            const double largura = twipsParaPixels(borda.largura);
            // An automatic or unknown colour is drawn black, since a border needs some colour.
            const QColor corDaBorda = cor(borda.cor).isValid() ? cor(borda.cor) : QColor(Qt::black);
            defineBordaDaCelula(formato, LadoDaCelula(lado), largura, corDaBorda);
        }
        if (const QColor fundo = cor(celula.fundo); fundo.isValid())
            formato.setBackground(fundo);
        if (celula.alinhamentoVertical == 1)
            formato.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        else if (celula.alinhamentoVertical == 2)
            formato.setVerticalAlignment(QTextCharFormat::AlignBottom);
        linha.celulas.append(formato);
        // The limit goes out as read, even one that lies before its predecessor; the correction
        // above affects the widths alone.
        linha.limites.append(celula.limite);
        // Merge flags packed as bits: 1 starts a vertical merge, 2 continues it, 4 starts a
        // horizontal one, 8 continues it. A cell that starts both carries 5.
        linha.mesclas.append(quint8((celula.mesclaVerticalInicio ? 1 : 0) | (celula.mesclaVertical ? 2 : 0) |
                                    (celula.mesclaHorizontalInicio ? 4 : 0) |
                                    (celula.mesclaHorizontal ? 8 : 0)));
    }
    tabela.setColumnWidthConstraints(larguras);
    return linha;
}

} // namespace Plataforma::Rtf
