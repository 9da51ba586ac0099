/*
 * Acts on the RTF groups, control words and text handed to the interpreter, turning them into
 * builder calls, table entries or page settings. The group on top of pilha_ decides by its
 * destination what a word or a piece of text means, and closing that group brings back the outer
 * meaning. Fonts, colours, styles, fields and pictures are gathered in members while their group
 * is open and completed by the termina methods. fechaGrupo runs some of these before it pops the
 * state and others after, because they read the current state and must see the right one.
 */
#include "Plataforma/Documento/LeitorRtfInterpretador.h"

#include "Plataforma/Documento/ObjetosDeTexto.h"

#include <QTextBlock>

namespace Plataforma::Rtf {

using P = Palavra;

// ---------------------------------------------------------------------------
// Groups.

void Interpretador::abreGrupo() {
    // A group starts as a copy of its parent, so formatting, destination, target and scope are
    // inherited, and changes made inside vanish when the copy is popped.
    EstadoDoGrupo copia = pilha_.back();
    pilha_.push_back(std::move(copia));
    EstadoDoGrupo &novo = estado();
    // A group directly inside the stylesheet is one style. Groups nested deeper inherit Estilo
    // instead of FolhaDeEstilos, so they do not restart the style, and the depth noted here tells
    // fechaGrupo which closing brace completes it.
    if (novo.destino == Destino::FolhaDeEstilos) {
        novo.destino = Destino::Estilo;
        estiloAtual_ = Estilo{};
        chaveDoEstilo_ = 0;
        profundidadeDoEstilo_ = profundidade();
    }
}

// Closes the current group. Fonts, colours, styles and pictures are completed while the group's
// own state is still on the stack; fields and a header or footer are completed after the pop, when
// estado() is the surrounding group.
void Interpretador::fechaGrupo() {
    if (profundidade() == 0)
        return; // an extra closing brace
    const EstadoDoGrupo saindo = estado();
    const int nivel = profundidade();
    if (saindo.destino == Destino::TabelaDeFontes)
        terminaFonte();
    // Keeps a last colour that has no semicolon. Without the corDefinida_ test, a table that ends
    // properly in a semicolon would gain an extra empty entry.
    if (saindo.destino == Destino::TabelaDeCores && corDefinida_)
        terminaCor();
    // Inner groups of a style also have the destination Estilo, so the depth is compared too. A
    // style that gave no number is stored under key 0.
    if (saindo.destino == Destino::Estilo && nivel == profundidadeDoEstilo_) {
        escopo().estilos.insert(chaveDoEstilo_, estiloAtual_);
        profundidadeDoEstilo_ = -1;
    }
    if (figura_ && nivel == figura_->profundidade)
        terminaFigura();
    // The outermost group is about to be popped, so its last state is kept apart for use after the
    // end of the document.
    if (nivel == 1) {
        raizFechada_ = true;
        ultimoEstado_ = saindo;
    }
    pilha_.pop_back();
    // Completes fields opened at this depth or deeper. With a field opened at depth 3, closing its
    // instruction at depth 4 leaves it alone and closing depth 3 completes it.
    while (!campos_.empty() && campos_.back().profundidade >= nivel)
        terminaCampo();
    // The target differs from the parent's only at the brace that ends the header or footer group
    // itself, not at groups inside it. The paragraph properties come from the saved state because
    // the pop has discarded them.
    if (saindo.alvo != estado().alvo)
        terminaAlvo(saindo.alvo, saindo.par);
    // Leaving a nested document brings the outer fonts and colours back into force, so the version
    // must change even though no table was edited.
    if (saindo.escopo != estado().escopo || saindo.destino == Destino::TabelaDeFontes ||
        saindo.destino == Destino::TabelaDeCores)
        ++versaoDasTabelas_;
}

// ---------------------------------------------------------------------------
// Control words.

void Interpretador::palavra(Palavra palavra, int parametro, bool temParametro) {
    // The ignorable mark applies to one control word only, so it is cleared before any return.
    const bool ignoravel = ignoravel_;
    ignoravel_ = false;
    EstadoDoGrupo &e = estado();

    // An ignorable destination the reader does not know is skipped whole.
    if (ignoravel && profundidade() > 1) {
        // Words that may follow the ignorable mark and still be read. The style words count only
        // inside a style, where the mark precedes the style's number. Anything else turns the
        // group to Ignorar, which its subgroups inherit until it closes.
        const bool conhecida =
            palavra == P::InstrucaoDeCampo || palavra == P::FiguraDeForma || palavra == P::Figura ||
            palavra == P::Campo || palavra == P::ResultadoDeCampo ||
            (e.destino == Destino::Estilo && (palavra == P::EstiloDeCaractere ||
                                              palavra == P::EstiloDeSecao || palavra == P::EstiloDeTabela));
        if (!conhecida) {
            e.destino = Destino::Ignorar;
            return;
        }
    }
    // Relies on the order of the Palavra values: destination words lie up to DestinoIgnorado. They
    // are dispatched before the switch below, so a colour table nested in a font table is still
    // recognised.
    if (palavra <= P::DestinoIgnorado && palavra != P::Desconhecida) {
        destino(palavra, parametro);
        return;
    }

    // Unicode characters count in every destination that holds text.
    if (palavra == P::Unicode) {
        // RTF writes code units above 32767 as negative numbers; the mask restores them. For
        // example, -10179 becomes 55357 (0xD83D), the first half of a surrogate pair. The fallback
        // characters that follow are then skipped, as many as the group's current count says.
        emiteCaractere(char16_t(parametro & 0xFFFF));
        aPular_ = e.salto;
        return;
    }
    if (palavra == P::SaltoUnicode) {
        e.salto = quint8(std::clamp(parametro, 0, 16));
        return;
    }

    switch (e.destino) {
    case Destino::TabelaDeFontes:
        // A new font number also ends the previous entry, which covers tables without semicolons
        // between names. The lookup by index creates the entry at once, so a font without a name
        // still exists and can carry a code page.
        if (palavra == P::Fonte) {
            terminaFonte();
            fonteAtual_ = parametro;
            fonteAberta_ = true;
            escopo().fontes[fonteAtual_];
            ++versaoDasTabelas_;
        } else if (palavra == P::ConjuntoDeCaracteres && fonteAberta_) {
            const int numero = codigoDePaginaDoConjunto(parametro);
            if (numero > 0)
                escopo().fontes[fonteAtual_].codigoDePagina = numero;
        } else if (palavra == P::CodigoDePaginaDaFonte && fonteAberta_ && parametro > 0) {
            escopo().fontes[fonteAtual_].codigoDePagina = parametro;
        } else if (palavra == P::Tab && fonteAberta_) {
            nomeDaFonte_ += u'\t';
        }
        return;
    case Destino::TabelaDeCores:
        if (palavra == P::Vermelho || palavra == P::Verde || palavra == P::Azul) {
            const int valor = std::clamp(parametro, 0, 255);
            (palavra == P::Vermelho ? vermelho_ : palavra == P::Verde ? verde_ : azul_) = valor;
            // Tells an explicit black, with all three parts 0, from an entry with no components,
            // which terminaCor stores as an invalid colour.
            corDefinida_ = true;
        }
        return;
    case Destino::FolhaDeEstilos:
        return;
    // Paragraph and character styles share one table: the latter are offset by 0x10000, so
    // paragraph style 5 has key 5 and character style 5 has key 65541. Format words are recorded
    // with their parameters, not applied, up to 200 per style.
    case Destino::Estilo:
        if (palavra == P::Estilo)
            chaveDoEstilo_ = std::clamp(parametro, 0, 0xFFFF);
        else if (palavra == P::EstiloDeCaractere)
            chaveDoEstilo_ = 0x10000 + std::clamp(parametro, 0, 0xFFFF);
        else if (palavra == P::EstiloDeSecao || palavra == P::EstiloDeTabela)
            chaveDoEstilo_ = -1; // section and table styles are not used
        else if (palavra == P::EstiloBase)
            estiloAtual_.base = std::clamp(parametro, 0, 0xFFFF);
        else if (ehPalavraDeFormato(palavra) && estiloAtual_.palavras.size() < 200)
            estiloAtual_.palavras.append({palavra, parametro, temParametro});
        return;
    case Destino::Figura:
        if (!figura_)
            return;
        switch (palavra) {
        case P::Png:
            figura_->tipo = TipoDeFigura::Png;
            break;
        case P::Jpeg:
            figura_->tipo = TipoDeFigura::Jpeg;
            break;
        case P::Dib:
            figura_->tipo = TipoDeFigura::Dib;
            break;
        // Recognised but not supported: terminaFigura leaves these pictures out and adds a
        // warning.
        case P::BitmapDeDispositivo:
        case P::Emf:
        case P::Wmf:
        case P::PictMac:
        case P::MetafileOs2:
            figura_->tipo = TipoDeFigura::Outro;
            break;
        case P::LarguraDesejada:
            figura_->larguraDesejada = parametro;
            break;
        case P::AlturaDesejada:
            figura_->alturaDesejada = parametro;
            break;
        case P::EscalaHorizontal:
            figura_->escalaX = parametro;
            break;
        case P::EscalaVertical:
            figura_->escalaY = parametro;
            break;
        default:
            break;
        }
        return;
    case Destino::Instrucao:
        return;
    case Destino::Ignorar:
    case Destino::Texto:
        break;
    }

    // Document content.
    if (ehPalavraDeFormato(palavra)) {
        palavraDeFormato(palavra, parametro, temParametro);
        return;
    }
    if (palavra >= P::DefineLinha && palavra <= P::LinhaBordaVertical) {
        palavraDeLinha(palavra, parametro);
        return;
    }
    // Page setup is taken only when the whole document is being replaced, and only from the body
    // of the outer document. A nested report, a header or an insertion must not resize the page.
    const bool raiz =
        substituir_ && !escopo().aninhado && e.alvo == AlvoPrincipal && alvoPrincipal_ == AlvoPrincipal;
    ConfiguracaoDePagina &pagina = documento_.pagina;
    // Bounds measures in twips, so a negative margin becomes 0. Paper sizes below 720 twips, half
    // an inch, are ignored further down and the earlier size stays.
    const int medida = std::clamp(parametro, 0, 100000);
    switch (palavra) {
    case P::Simples: {
        e.car = PropsCaractere{};
        break;
    }
    // Also takes the paragraph out of the table, since naTabela is one of these properties, and
    // drops a half-given tab type or paragraph border. A border target of another kind is left as
    // it is.
    case P::ParagrafoPadrao:
        e.par = PropsParagrafo{};
        e.par.controleDeViuvas = controleDeViuvasNoDocumento_;
        tipoDeTabulacao_ = 0;
        if (alvoDaBorda_ == AlvoDeBorda::ParagrafoTopo || alvoDaBorda_ == AlvoDeBorda::ParagrafoBase)
            alvoDaBorda_ = AlvoDeBorda::Nenhum;
        break;
    case P::Estilo:
        aplicaEstilo(std::clamp(parametro, 0, 0xFFFF), 0);
        break;
    case P::EstiloDeCaractere:
        aplicaEstilo(0x10000 + std::clamp(parametro, 0, 0xFFFF), 0);
        break;
    case P::Ansi:
        escopo().codigoDePagina = 1252;
        break;
    case P::Mac:
        escopo().codigoDePagina = 10000;
        break;
    case P::Pc:
        escopo().codigoDePagina = 437;
        break;
    case P::Pca:
        escopo().codigoDePagina = 850;
        break;
    // Overrides the character set word before it: \ansi sets 1252 and a following \ansicpg1250
    // changes it to 1250. The last one read wins.
    case P::CodigoDePaginaAnsi:
        if (parametro > 0 && parametro < 100000)
            escopo().codigoDePagina = parametro;
        break;
    case P::FontePadrao:
        escopo().fontePadrao = parametro;
        ++versaoDasTabelas_;
        break;
    case P::ControleDeViuvasNoDocumento:
        // Every paragraph's default from here on, as the word processors read it.
        if (raiz) {
            controleDeViuvasNoDocumento_ = true;
            e.par.controleDeViuvas = true;
        }
        break;
    case P::TabulacaoPadrao:
        if (raiz)
            tabulacaoPadrao_ = std::clamp(parametro, 0, 31680);
        break;
    // The document has a single page setup, so section words write the same fields as document
    // words and the last value read stays. The margins below work the same way.
    case P::LarguraDoPapel:
    case P::LarguraDaSecao:
        if (raiz && medida >= 720)
            pagina.larguraDoPapel = medida;
        break;
    case P::AlturaDoPapel:
    case P::AlturaDaSecao:
        if (raiz && medida >= 720)
            pagina.alturaDoPapel = medida;
        break;
    case P::MargemEsquerda:
    case P::MargemEsquerdaDaSecao:
        if (raiz)
            pagina.margemEsquerda = medida;
        break;
    case P::MargemDireita:
    case P::MargemDireitaDaSecao:
        if (raiz)
            pagina.margemDireita = medida;
        break;
    case P::MargemSuperior:
    case P::MargemSuperiorDaSecao:
        if (raiz)
            pagina.margemSuperior = medida;
        break;
    case P::MargemInferior:
    case P::MargemInferiorDaSecao:
        if (raiz)
            pagina.margemInferior = medida;
        break;
    case P::DistanciaDoCabecalho:
        if (raiz)
            pagina.distanciaDoCabecalho = medida;
        break;
    case P::DistanciaDoRodape:
        if (raiz)
            pagina.distanciaDoRodape = medida;
        break;
    // A section end is just a paragraph end here. Nested tables are flattened: each nested cell
    // mark becomes a tab and the nested row mark ends the paragraph, so a row with cells a and b
    // reads as a, tab, b, tab.
    case P::Paragrafo:
    case P::Secao:
    case P::LinhaAninhada:
        if (ConstrutorRtf *c = construtor())
            c->fimDeParagrafo(paragrafoAtual());
        break;
    // A line separator breaks the line but stays in the same paragraph, so no new text block
    // begins.
    case P::QuebraDeLinha:
        emiteCaractere(QChar::LineSeparator);
        break;
    case P::Tab:
    case P::CelulaAninhada:
        emiteCaractere(u'\t');
        break;
    case P::Pagina:
        if (ConstrutorRtf *c = construtor())
            c->quebraDePagina(paragrafoAtual());
        break;
    case P::Celula:
        // A cell mark puts its paragraph in a table, \intbl or not.
        e.par.naTabela = true;
        if (ConstrutorRtf *c = construtor())
            c->fimDeCelula(paragrafoAtual());
        break;
    case P::Linha:
        if (ConstrutorRtf *c = construtor())
            c->fimDeLinha();
        break;
    case P::Travessao:
        emiteCaractere(0x2014);
        break;
    case P::MeiaRisca:
        emiteCaractere(0x2013);
        break;
    case P::EspacoEme:
        emiteCaractere(0x2003);
        break;
    case P::EspacoEne:
        emiteCaractere(0x2002);
        break;
    case P::EspacoQuarto:
        emiteCaractere(0x2005);
        break;
    case P::Marcador:
        emiteCaractere(0x2022);
        break;
    case P::AspaSimplesAbre:
        emiteCaractere(0x2018);
        break;
    case P::AspaSimplesFecha:
        emiteCaractere(0x2019);
        break;
    case P::AspasAbre:
        emiteCaractere(0x201C);
        break;
    case P::AspasFecha:
        emiteCaractere(0x201D);
        break;
    case P::Zwj:
        emiteCaractere(0x200D);
        break;
    case P::Zwnj:
        emiteCaractere(0x200C);
        break;
    case P::MarcaLtr:
        emiteCaractere(0x200E);
        break;
    case P::MarcaRtl:
        emiteCaractere(0x200F);
        break;
    // Inserts a live page number field, in the current format, instead of a fixed number.
    case P::NumeroDaPagina:
        if (ConstrutorRtf *c = construtor())
            c->campo(TipoDeCampo::Pagina, formatoDeCaractere(), e.par.naTabela);
        break;
    default:
        break;
    }
}

void Interpretador::destino(Palavra palavra, int) {
    EstadoDoGrupo &e = estado();
    // Most destination words count only below the outermost group. Taken directly in that group, a
    // table or ignored destination would swallow the rest of the document.
    const bool grupo = profundidade() > 1;
    switch (palavra) {
    case P::Rtf:
        // A whole document inside this one (the combined report): its
        // content is read in place, with tables of its own.
        if (grupo && escopos_.size() < DocumentosAninhadosNoMaximo) {
            // The nested document starts with a copy of the current tables and changes only that
            // copy, so the outer fonts and colours are intact when its group closes. Scopes are
            // not removed by fechaGrupo, so the limit counts nested documents opened, not just
            // those still open. Past it, the nested text is read with the outer scope.
            Escopo aninhado = escopos_[e.escopo];
            aninhado.aninhado = true;
            escopos_.push_back(std::move(aninhado));
            e.escopo = int(escopos_.size()) - 1;
            ++versaoDasTabelas_;
        }
        return;
    case P::TabelaDeFontes:
        if (grupo) {
            e.destino = Destino::TabelaDeFontes;
            fonteAtual_ = -1;
            fonteAberta_ = false;
            nomeDaFonte_.clear();
        }
        return;
    case P::TabelaDeCores:
        if (grupo) {
            e.destino = Destino::TabelaDeCores;
            // A new colour table replaces the scope's old one, since colours are found by
            // position. The font table has no such clearing: its entries are keyed by number and
            // overwrite one by one.
            escopo().cores.clear();
            vermelho_ = verde_ = azul_ = 0;
            corDefinida_ = false;
            ++versaoDasTabelas_;
        }
        return;
    case P::FolhaDeEstilos:
        if (grupo)
            e.destino = Destino::FolhaDeEstilos;
        return;
    case P::Cabecalho:
    case P::CabecalhoEsquerdo:
    case P::CabecalhoDireito:
    case P::CabecalhoPrimeira:
    case P::Rodape:
    case P::RodapeEsquerdo:
    case P::RodapeDireito:
    case P::RodapePrimeira: {
        if (!grupo)
            return;
        // Relies on the header words coming before the footer words in Palavra.
        const bool cabecalho = palavra <= P::CabecalhoPrimeira;
        const Alvo alvo = cabecalho ? AlvoCabecalho : AlvoRodape;
        // One header and one footer: the one for all pages or for odd pages
        // is preferred to the even-page one; the first-page one is taken only
        // when there is no other.
        const int prioridade = (palavra == P::Cabecalho || palavra == P::CabecalhoDireito ||
                                palavra == P::Rodape || palavra == P::RodapeDireito)
                                   ? 2
                               : (palavra == P::CabecalhoEsquerdo || palavra == P::RodapeEsquerdo) ? 1
                                                                                                   : 0;
        // An equal priority is refused, so the first of its kind stays: an even-page footer (1)
        // gives way to an odd-page one (2), and a later all-pages footer (2) is skipped. Headers
        // are also skipped in nested documents, inside another header or footer, and when
        // inserting into one.
        if (alvoPrincipal_ != AlvoPrincipal || escopo().aninhado || e.alvo != AlvoPrincipal ||
            prioridade <= prioridadeDoAlvo_[alvo]) {
            e.destino = Destino::Ignorar;
            return;
        }
        prioridadeDoAlvo_[alvo] = prioridade;
        QTextDocument *documento = cabecalho ? documento_.cabecalho() : documento_.rodape();
        // Emptied through a cursor: the reading is one edit of the document.
        QTextCursor tudo(documento);
        tudo.select(QTextCursor::Document);
        tudo.removeSelectedText();
        // Removing the text leaves one empty block that keeps its old formats, which would
        // otherwise carry over into the new header or footer.
        tudo.setBlockFormat(QTextBlockFormat());
        tudo.setBlockCharFormat(QTextCharFormat());
        construtores_[alvo].emplace(QTextCursor(documento), [this] { return linhaResolvida(); });
        // From here on construtor() gives this part's builder, until fechaGrupo sees the target
        // change back. Paragraph properties start afresh so the body's indents and alignment do
        // not leak in; character properties are kept.
        e.alvo = alvo;
        e.par = PropsParagrafo{};
        return;
    }
    case P::Figura:
        // One picture is read at a time; a picture group inside another is ignored.
        if (!grupo || figura_) {
            e.destino = Destino::Ignorar;
            return;
        }
        figura_.emplace();
        figura_->profundidade = profundidade();
        e.destino = Destino::Figura;
        return;
    case P::Campo:
        if (grupo && campos_.size() < 100)
            campos_.push_back(CampoEmLeitura{profundidade(), {}, {}, false});
        return;
    case P::InstrucaoDeCampo:
        if (campos_.empty() || !grupo) {
            e.destino = Destino::Ignorar;
            return;
        }
        e.destino = Destino::Instrucao;
        return;
    case P::ResultadoDeCampo: {
        // A result outside a field is read as ordinary text. Otherwise the instruction, which
        // comes before the result, is analysed now, because the result's text needs to know
        // whether it carries a link or gives way to a live field.
        if (campos_.empty() || !grupo)
            return;
        CampoEmLeitura &campo = campos_.back();
        analisaInstrucao(campo);
        if (campo.vinculo >= 0)
            e.car.vinculo = campo.vinculo;
        if (campo.tipo)
            e.resultadoSuprimido = true;
        return;
    }
    // The destination is left unchanged, so a picture group inside is read normally. The
    // alternative form below is skipped, which keeps a picture written in both forms from
    // appearing twice.
    case P::FiguraDeForma:
        return;
    case P::FiguraAlternativa:
    case P::DestinoIgnorado:
        if (grupo)
            e.destino = Destino::Ignorar;
        return;
    default:
        return;
    }
}

// PAGE, NUMPAGES and HYPERLINK are kept; any other field is its result.
void Interpretador::analisaInstrucao(CampoEmLeitura &campo) {
    // Called both at the result and at the end of the field, for fields without a result. The
    // second call must do nothing, or a hyperlink would be added to vinculos_ twice.
    if (campo.analisado)
        return;
    campo.analisado = true;
    const QString instrucao = campo.instrucao.simplified();
    const QStringList partes = instrucao.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString tipo = partes.value(0).toUpper();
    if (tipo == QLatin1String("PAGE")) {
        campo.tipo = TipoDeCampo::Pagina;
    } else if (tipo == QLatin1String("NUMPAGES") || tipo == QLatin1String("SECTIONPAGES")) {
        campo.tipo = TipoDeCampo::TotalDePaginas;
    } else if (tipo == QLatin1String("HYPERLINK")) {
        const QString resto = instrucao.mid(instrucao.indexOf(u' ') + 1);
        const qsizetype aspa = resto.indexOf(u'"');
        // Takes the text between the first pair of quotes, which may hold spaces, or else the
        // second word. For HYPERLINK "a b" the quotes are at 0 and 4 in the rest, giving 3
        // characters.
        QString alvo =
            aspa >= 0 ? resto.mid(aspa + 1, resto.indexOf(u'"', aspa + 1) - aspa - 1) : partes.value(1);
        // A switch in first place means a bookmark in this document: \l "total" becomes #total.
        // After a quoted address the switch is not looked at and the address alone is kept.
        if (resto.startsWith(QLatin1String("\\l")))
            alvo.prepend(u'#');
        alvo.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        // Past the limit the field's text is still read, just without a link.
        if (!alvo.isEmpty() && vinculos_.size() < 10000) {
            vinculos_.append(alvo);
            campo.vinculo = int(vinculos_.size()) - 1;
        }
    }
}

// ---------------------------------------------------------------------------
// Text of each destination.

void Interpretador::emiteTexto(QStringView texto) {
    EstadoDoGrupo &e = estado();
    switch (e.destino) {
    case Destino::Texto: {
        if (e.resultadoSuprimido) {
            // The field's current result is replaced by the live field, in
            // the format of that result.
            if (!campos_.empty() && !campos_.back().objetoInserido && campos_.back().tipo) {
                // A result may arrive in several runs, such as "1" and "2" in different formats.
                // The first run places the field in its own format; objetoInserido makes the later
                // ones disappear.
                if (ConstrutorRtf *c = construtor())
                    c->campo(*campos_.back().tipo, formatoDeCaractere(), e.par.naTabela);
                campos_.back().objetoInserido = true;
            }
            return;
        }
        if (ConstrutorRtf *c = construtor()) {
            // Resolved before the call below, so that numeroDoCache_ is read afterwards. As
            // arguments of one call, their order of evaluation would be unspecified.
            const QTextCharFormat &formato = formatoDeCaractere();
            c->texto(texto, formato, e.car.oculto, e.par.naTabela, numeroDoCache_);
        }
        return;
    }
    case Destino::TabelaDeFontes: {
        if (!fonteAberta_)
            return;
        // The name may come in pieces and is gathered until the semicolon. Text after it is
        // dropped, and so is further text until another font number opens an entry.
        const qsizetype fimDoNome = texto.indexOf(u';');
        nomeDaFonte_.append(fimDoNome < 0 ? texto : texto.left(fimDoNome));
        if (fimDoNome >= 0)
            terminaFonte();
        return;
    }
    case Destino::TabelaDeCores:
        for (const QChar c : texto)
            if (c == u';')
                terminaCor();
        return;
    case Destino::Instrucao:
        // The size is tested before appending, so the last piece may carry the instruction past
        // 4096 characters.
        if (!campos_.empty() && campos_.back().instrucao.size() < 4096)
            campos_.back().instrucao.append(texto);
        return;
    default:
        return;
    }
}

void Interpretador::terminaFonte() {
    // Reached from the semicolon, the next font number and the closing brace; whichever comes
    // first completes the entry and the others find it closed. An empty name leaves the one
    // already stored.
    if (!fonteAberta_)
        return;
    const QString nome = nomeDeFonte(nomeDaFonte_);
    if (!nome.isEmpty())
        escopo().fontes[fonteAtual_].nome = nome;
    nomeDaFonte_.clear();
    fonteAberta_ = false;
    ++versaoDasTabelas_;
}

void Interpretador::terminaCor() {
    QList<QColor> &cores = escopo().cores;
    // An entry without components is still added, as an invalid colour, to keep the positions
    // right. A table of one bare semicolon followed by a full red and its semicolon gives no
    // colour at 0 and red at 1.
    if (cores.size() < 0x10000)
        cores.append(corDefinida_ ? QColor(vermelho_, verde_, azul_) : QColor());
    vermelho_ = verde_ = azul_ = 0;
    corDefinida_ = false;
    ++versaoDasTabelas_;
}

void Interpretador::terminaCampo() {
    CampoEmLeitura campo = std::move(campos_.back());
    campos_.pop_back();
    analisaInstrucao(campo);
    // Covers a live field whose result was missing or had no text. The group has been popped, so
    // the field takes the surrounding format, and nothing is inserted where the surrounding
    // destination is not document text.
    if (campo.tipo && !campo.objetoInserido && estado().destino == Destino::Texto) {
        if (ConstrutorRtf *c = construtor())
            c->campo(*campo.tipo, formatoDeCaractere(), estado().par.naTabela);
    }
}

void Interpretador::terminaFigura() {
    // Taken out and reset first, so every return below leaves the reader ready for the next
    // picture. The picture's group is still open, so its own format applies.
    FiguraEmLeitura figura = std::move(*figura_);
    figura_.reset();
    if (figura.tipo == TipoDeFigura::Outro) {
        aviso(QStringLiteral("Figura em formato não suportado foi omitida."));
        return;
    }
    QByteArray arquivo = std::move(figura.dados);
    // The 40 bytes guarantee that the header fields read below exist; the last one ends at byte
    // 35. Shorter data goes on without a file header.
    if (figura.tipo == TipoDeFigura::Dib && arquivo.size() >= 40) {
        // A DIB lacks the file header that BMP readers expect.
        const auto le = [&](int posicao, int bytes) {
            quint32 valor = 0;
            for (int i = bytes - 1; i >= 0; --i)
                valor = (valor << 8) | static_cast<unsigned char>(arquivo[posicao + i]);
            return valor;
        };
        const quint32 tamanhoDoCabecalho = le(0, 4);
        const quint32 bits = le(14, 2);
        const quint32 compressao = le(16, 4);
        const quint32 coresUsadas = le(32, 4);
        // Palette entries take 4 bytes. An 8-bit picture with a count of 0 has all 256, or 1024
        // bytes; a 24-bit one with 0 has none. The product is made in 64 bits because a corrupt
        // count times 4 would not fit in 32.
        quint64 paleta =
            bits <= 8 ? quint64(coresUsadas ? coresUsadas : (1u << bits)) * 4 : quint64(coresUsadas) * 4;
        // With bit-field compression, a 40-byte header is followed by three 4-byte colour masks;
        // larger headers hold them inside.
        if (compressao == 3 && tamanhoDoCabecalho == 40)
            paleta += 12;
        // Where the pixels start: 14 + 40 + 1024 = 1078 for that 8-bit picture. It is held to the
        // end of the file when the header's numbers are absurd.
        const quint64 deslocamento = std::min<quint64>(14 + tamanhoDoCabecalho + paleta, 14 + arquivo.size());
        QByteArray cabecalho("BM");
        const auto escreve = [&](quint32 valor) {
            for (int i = 0; i < 4; ++i)
                cabecalho.append(char((valor >> (8 * i)) & 0xFF));
        };
        escreve(quint32(14 + arquivo.size()));
        escreve(0);
        escreve(quint32(deslocamento));
        arquivo.prepend(cabecalho);
    }
    QSizeF tamanho;
    // Without both measures the size stays invalid. Scales are percentages: 1440 twips at 50 gives
    // 720 before conversion to pixels, and a scale of 0 counts as 1.
    if (figura.larguraDesejada > 0 && figura.alturaDesejada > 0) {
        const double escalaX = std::clamp(figura.escalaX, 1, 1000) / 100.0;
        const double escalaY = std::clamp(figura.escalaY, 1, 1000) / 100.0;
        tamanho = QSizeF(std::clamp(twipsParaPixels(figura.larguraDesejada * escalaX), 1.0, 20000.0),
                         std::clamp(twipsParaPixels(figura.alturaDesejada * escalaY), 1.0, 20000.0));
    }
    ConstrutorRtf *c = construtor();
    if (c && !c->figura(arquivo, tamanho, formatoDeCaractere(), estado().par.naTabela))
        aviso(QStringLiteral("Figura ilegível foi omitida."));
}

void Interpretador::terminaAlvo(Alvo alvo, const PropsParagrafo &par) {
    // Nothing to end if this target never had a builder.
    if (!construtores_[alvo])
        return;
    FormatoDeParagrafo ultimo = formatoDeParagrafo(par);
    ultimo.marca = formatoDeMarca();
    construtores_[alvo]->termina(ultimo, alvo != AlvoPrincipal || substituir_, alvo != AlvoPrincipal);
    // The header or footer builder is dropped once ended; one of higher priority found later
    // creates a new builder and starts the part again.
    if (alvo != AlvoPrincipal)
        construtores_[alvo].reset();
}

ConstrutorRtf *Interpretador::construtor() {
    // Null when the current target has no builder, so callers test the result and drop the content
    // in that case.
    auto &construtor = construtores_[estado().alvo];
    return construtor ? &*construtor : nullptr;
}

} // namespace Plataforma::Rtf
