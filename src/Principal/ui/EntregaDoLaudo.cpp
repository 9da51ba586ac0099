/*
 * Builds a finished report in the editor and passes it on, through the clipboard or back to the
 * RIS. The RTF is adjusted, placed between an optional header and a footer chosen by exam type,
 * has its date variables filled and its page-keeping marks set, and ends up as an unmodified
 * document. From then on the editor's modified flag stands for the user's edits and drives the
 * notice and the button. The parallel setting and plug-in mode together decide which way out is
 * taken.
 */
#include "Principal/ui/EntregaDoLaudo.h"

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/ui/AreaDeTransferencia.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/AjustesDoLaudo.h"
#include "Principal/ArquivosDeLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/DatasDoLaudo.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/RtfEmSeteBits.h"
#include "Principal/ui/ArquivosDoEditor.h"
#include "Principal/ui/JanelaDeRtfBruto.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QStringDecoder>
#include <QTextBlock>

#include <exception>

using Plataforma::EditorDeLaudo;

namespace {

// A new paragraph after the cursor's, with its alignment and spacing but
// never its rule or page break.
void novoParagrafo(QTextCursor &cursor) {
    QTextBlockFormat formato = cursor.blockFormat();
    // The new block inherits the whole format of the previous one, so a header ending in a rule or
    // starting on a new page would otherwise repeat that in the paragraph after it.
    formato.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    formato.clearProperty(Plataforma::PropriedadeCorDaLinha);
    formato.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    cursor.insertBlock(formato);
}

// One edit block: the text is laid out again once, not at every date.
void preencheVariavel(QTextDocument *documento, const QString &variavel, const QString &valor) {
    QTextCursor edicao(documento);
    edicao.beginEditBlock();
    QTextCursor achado(documento);
    for (;;) {
        // The search goes on from the end of the inserted value, so a value that itself contained
        // the variable's name would not be replaced again and the loop ends.
        achado = documento->find(variavel, achado);
        if (achado.isNull())
            break;
        // A cursor's charFormat is that of the character before it, so the position one past the
        // start gives the format of the variable's first character. For a variable at 10, position
        // 11 is read.
        QTextCursor primeiro(documento);
        primeiro.setPosition(achado.selectionStart() + 1);
        achado.insertText(valor, primeiro.charFormat());
    }
    edicao.endEditBlock();
}

void marcaMantemComOProximo(const QTextBlock &bloco) {
    QTextBlockFormat formato = bloco.blockFormat();
    Plataforma::defineMantemComOProximo(formato, true);
    QTextCursor(bloco).setBlockFormat(formato);
}

// The signature goes onto the page of the text before it, as the word
// processors keep a paragraph with the next: the paragraphs from the last
// one with text before the signature up to the signature's own are kept
// with the next (in the editor's document, which the pages, the PDF and the
// saved files come from; the report's RTF stays as it was built). Nothing
// is kept across a table.
void mantemAssinaturaComOTexto(QTextDocument *corpo) {
    const TextosDaAssinatura &assinatura = Textos_da_Assinatura_do_Laudo();
    if (assinatura.medico.isEmpty())
        return;
    // Both sides are simplified before comparing, so differences in spacing do not hide the
    // signature paragraph. The search runs backwards from the end and takes the last match;
    // without one nothing is marked.
    const QString texto = (assinatura.frase + u' ' + assinatura.medico).simplified();
    QTextBlock bloco = corpo->lastBlock();
    while (bloco.isValid() && bloco.text().simplified() != texto)
        bloco = bloco.previous();
    if (!bloco.isValid() || QTextCursor(bloco).currentTable())
        return;
    // For a text paragraph, two empty ones and the signature, three are marked: the two empty ones
    // and the text, where the walk stops. The signature itself is not marked.
    for (QTextBlock anterior = bloco.previous(); anterior.isValid(); anterior = anterior.previous()) {
        if (QTextCursor(anterior).currentTable())
            break;
        marcaMantemComOProximo(anterior);
        if (!anterior.text().trimmed().isEmpty())
            break;
    }
}

// A section heading of the report ("Recomendações:", "CONCLUSÃO:"): a
// paragraph whose text is all bold and ends with a colon.
bool ehTituloDeSecao(const QTextBlock &bloco) {
    if (!bloco.text().trimmed().endsWith(u':'))
        return false;
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragmento = it.fragment();
        // Hidden and blank fragments do not count, so a space in normal weight between bold words
        // still leaves the paragraph a heading.
        if (!Plataforma::ehTextoOculto(fragmento.charFormat()) && !fragmento.text().trimmed().isEmpty() &&
            fragmento.charFormat().fontWeight() < QFont::Bold)
            return false;
    }
    return true;
}

// The report's section headings go onto the page of their text: each one,
// and the empty paragraphs between it and its text, is kept with the next
// (in the editor's document, as the signature). Nothing is kept across a
// table, nor in one.
void mantemTitulosComOTexto(QTextDocument *corpo, int inicio, int fim) {
    // The range covers only the report's own text, so bold lines ending in a colon in the header
    // or footer files are left alone.
    for (QTextBlock bloco = corpo->findBlock(inicio); bloco.isValid() && bloco.position() < fim;
         bloco = bloco.next()) {
        if (!ehTituloDeSecao(bloco) || QTextCursor(bloco).currentTable())
            continue;
        // The walk starts at the heading itself, marks it and the empty paragraphs after it, and
        // stops unmarked at the first paragraph with text.
        for (QTextBlock vazio = bloco; vazio.isValid() && !QTextCursor(vazio).currentTable();
             vazio = vazio.next()) {
            if (vazio != bloco && !vazio.text().trimmed().isEmpty())
                break;
            marcaMantemComOProximo(vazio);
        }
    }
}

// Gives null when the application has no graphical part, since QGuiApplication::clipboard needs
// one; callers test for it.
QClipboard *areaDeTransferencia() {
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                         : nullptr;
}

// Characters of the ANSI code page (Windows-1252), found once.
bool cabeNoAnsi(char32_t c) {
    // Each byte from 0x80 to 0xFF is decoded alone and its character kept unless it has none. The
    // set therefore holds Unicode values, some above 0xFF, such as the euro sign U+20AC from byte
    // 0x80.
    static const QSet<char32_t> altos = [] {
        QSet<char32_t> conjunto;
        QStringDecoder decodificador("windows-1252");
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char byte = char(b);
            const QString s = decodificador.decode(QByteArrayView(&byte, 1));
            if (s.size() == 1 && s.at(0) != QChar::ReplacementCharacter)
                conjunto.insert(s.at(0).unicode());
        }
        return conjunto;
    }();
    return c < 0x80 || altos.contains(c);
}

} // namespace

QString HTML_Unicode_para_a_Area_de_Transferencia(const QString &html) {
    const QString convertido = Converte_HTML_ASCII_para_HTML_UNICODE(html);
    QString ansi;
    ansi.reserve(convertido.size());
    // Going through UCS-4 joins surrogate pairs, so a character beyond 16 bits yields one
    // reference: U+1F600 becomes "&#128512;". Those that fit the code page are all within 16 bits,
    // which makes the cast lossless.
    for (const char32_t c : convertido.toUcs4()) {
        if (cabeNoAnsi(c))
            ansi += QChar(char16_t(c));
        else
            ansi += QStringLiteral("&#%1;").arg(quint32(c));
    }
    return ansi;
}

EntregaDoLaudo::EntregaDoLaudo(ContextoDoEditor &contexto) : contexto_(contexto) {}

// Reads the setting at each call and does not consider plug-in mode; code that must exclude it
// tests Modo_Plugin as well.
bool EntregaDoLaudo::modoParalelo() const {
    return Ativa(SolvanEmModoParalelo);
}

// Replaces the editor's content with a new report. The RTF is taken by value, so the adjustments
// below stay local. A header, report or footer that fails to load is logged and the rest is still
// built.
void EntregaDoLaudo::Copia_rtf_string_para_o_Clipboard(QString rtf, const QString &TipoDeExame) {
    EditorDeLaudo &editor = *contexto_.WPRichText1;
    const bool copiar = modoParalelo() && !Modo_Plugin;

    Ordena_Tabelas_RTF(rtf);
    if (Ativa(UsarRTFLineAoInvesDePar))
        Troca_comandos_RTF_Par_por_Line(rtf);
    const Qt::KeyboardModifiers teclas = contexto_.teclasModificadoras
                                             ? contexto_.teclasModificadoras()
                                             : QGuiApplication::queryKeyboardModifiers();
    // Holding Ctrl and Shift together opens the raw RTF for examination, after the adjustments and
    // before anything reaches the editor.
    if ((teclas & Qt::ControlModifier) && (teclas & Qt::ShiftModifier))
        Examina_RTF_Bruto_Antes_de_Continuar(rtf);
    // Emptied before the build, so what was there before cannot be pasted as if it were the new
    // report.
    if (copiar)
        if (QClipboard *area = areaDeTransferencia())
            area->clear();

    // A report the physician had not kept yet is not lost to the new one.
    Guarda_Copia_se_Nao_Guardado(contexto_);
    {
        EditorDeLaudo::EdicaoProgramatica programatica(editor);
        editor.limpa();
        Plataforma::Documento &documento = editor.documento();
        QTextCursor cursor(documento.corpo());
        const QString pasta = Descobre_Pasta_de_Configuracoes();

        if (Ativa(InserirCabecalhosNosLaudos)) {
            const Plataforma::ResultadoDaLeitura lido = Plataforma::insereArquivoRtf(
                documento, cursor, Plataforma::localizaSemCaixa(pasta, QLatin1String(Nomes::Cabecalho)));
            if (lido) {
                cursor.clearSelection();
                cursor.movePosition(QTextCursor::End);
                // This paragraph and the one opened before the report leave an empty paragraph
                // between the header and the report.
                novoParagrafo(cursor);
            } else {
                Alimenta_Log(QStringLiteral("Erro: ") + lido.erro);
            }
        }

        cursor.movePosition(QTextCursor::End);
        if (!documento.corpo()->isEmpty())
            novoParagrafo(cursor);
        // Taken after the header and its separating paragraphs, so the headings search starts at
        // the report.
        const int inicioDoLaudo = cursor.position();
        const Plataforma::ResultadoDaLeitura laudo =
            Plataforma::insereRtf(documento, cursor, RTF_em_7_Bits(rtf));
        if (!laudo)
            Alimenta_Log(QStringLiteral("Erro: ") + laudo.erro);
        // Has to run before the footer goes in, and relies on insereRtf leaving the cursor at the
        // end of what it inserted, as that position closes the range.
        mantemTitulosComOTexto(documento.corpo(), inicioDoLaudo, cursor.position());

        cursor.movePosition(QTextCursor::End);
        if (!documento.corpo()->isEmpty())
            novoParagrafo(cursor);
        const QString rodape =
            Plataforma::localizaSemCaixa(pasta, TipoDeExame + QLatin1String(Nomes::ExtensaoDeRodape));
        // An exam type without a footer file is normal and is not logged, unlike a header that
        // cannot be read.
        if (QFileInfo::exists(rodape)) {
            const Plataforma::ResultadoDaLeitura lido =
                Plataforma::insereArquivoRtf(documento, cursor, rodape);
            if (!lido)
                Alimenta_Log(QStringLiteral("Erro: ") + lido.erro);
        }

        // Comes after header, report and footer are all in place, so variables in any of them are
        // filled.
        Busca_e_Preenche_Variaveis_Especiais();
        mantemAssinaturaComOTexto(documento.corpo());
        editor.reformata();
        Aplica_Configuracoes_de_Pagina_Padrao(editor);

        // Without this the user could undo past the finished report, back into the steps of its
        // construction.
        for (QTextDocument *parte : {documento.corpo(), documento.cabecalho(), documento.rodape()})
            parte->clearUndoRedoStacks();
        // Last of the edits, because the insertions above would otherwise count as changes by the
        // user.
        editor.defineModificado(false);
    }

    if (copiar)
        copiaParaAreaDeTransferencia();
    contexto_.laudoNaoGuardado = !copiar;

    // The new report belongs to no file yet, so the open file's name and the save-as demand left
    // by the previous one are dropped.
    Ultimo_Tipo_de_Exame = TipoDeExame;
    QTextCursor inicio(editor.documento().corpo());
    editor.corpo()->setTextCursor(inicio);
    Exigir_Salvar_Como = false;
    Nome_do_Arquivo_Aberto.clear();
}

// Puts the report on the clipboard in the configured form. With HTML off it carries the whole
// document's own data. The two "literal" encodings place the HTML source itself as plain text. An
// encoding that matches none of the four leaves the clipboard untouched. Standard exceptions are
// logged and go no further, so the caller's remaining steps still run.
void EntregaDoLaudo::copiaParaAreaDeTransferencia() {
    QClipboard *area = areaDeTransferencia();
    if (!area)
        return;
    try {
        if (CopiarEmHTML != u"true") {
            // The clipboard takes ownership of the data object.
            area->setMimeData(Dados_do_Laudo_Inteiro());
            return;
        }
        const Plataforma::Documento &documento = contexto_.WPRichText1->documento();
        const QString html = Plataforma::html(documento);
        if (CodificacaoHTML == u"Unicode") {
            CopyHTMLToClipBoard(Plataforma::textoSimples(documento),
                                HTML_Unicode_para_a_Area_de_Transferencia(html));
        } else if (CodificacaoHTML == u"Ansi") {
            CopyHTMLToClipBoard(Plataforma::textoSimples(documento), html);
        } else if (CodificacaoHTML == u"Unicode literal") {
            area->clear();
            area->setText(Converte_HTML_ASCII_para_HTML_UNICODE(html));
        } else if (CodificacaoHTML == u"Ansi literal") {
            area->clear();
            area->setText(html);
        }
    } catch (const std::exception &erro) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(erro.what()));
    }
}

void EntregaDoLaudo::Copia_Editor_para_a_Area_de_Transferencia() {
    copiaParaAreaDeTransferencia();
}

// Selects the whole body with a cursor of its own, so the user's selection neither limits the copy
// nor changes. The page settings are copied over separately. The caller owns the result until it
// hands it to the clipboard.
QMimeData *EntregaDoLaudo::Dados_do_Laudo_Inteiro() const {
    const Plataforma::Documento &documento = contexto_.WPRichText1->documento();
    QTextCursor tudo(documento.corpo());
    tudo.select(QTextCursor::Document);
    Plataforma::Documento copia = Plataforma::Documento::daSelecao(tudo);
    copia.pagina = documento.pagina;
    return Plataforma::criaMimeData(copia);
}

void EntregaDoLaudo::Examina_RTF_Bruto_Antes_de_Continuar(QString &rtf) {
    JanelaDeRtfBruto janela(rtf, contexto_.WPRichText1 ? contexto_.WPRichText1->window() : nullptr);
    Executa_Modal(janela);
    // Read back whatever the dialog's result, so the window's text is what goes on into the
    // report.
    rtf = janela.texto();
}

void EntregaDoLaudo::Busca_e_Preenche_Variaveis_Especiais() {
    EditorDeLaudo &editor = *contexto_.WPRichText1;
    EditorDeLaudo::EdicaoProgramatica programatica(editor);
    // The day is read once, so both forms of the date agree in all three parts even if midnight
    // passes meanwhile.
    const QDate hoje = Agora_do_Editor().date();
    const QString porExtenso = Data_Por_Extenso(hoje);
    const QString curta = Data_Automatica(hoje);
    Plataforma::Documento &documento = editor.documento();
    for (QTextDocument *parte : {documento.corpo(), documento.cabecalho(), documento.rodape()}) {
        preencheVariavel(parte, Variavel_Data_Por_Extenso, porExtenso);
        preencheVariavel(parte, Variavel_Data, curta);
    }
}

void EntregaDoLaudo::Roda_Barra_de_Progressao() {
    QProgressBar *barra = contexto_.ProgressBar1;
    if (!barra)
        return;
    barra->setVisible(true);
    barra->setMinimum(0);
    barra->setValue(0);
    barra->setMaximum(80);
    // Steps of 2 reach the maximum of 80 on the 40th pass, and the 41st is held there by the min.
    // The run takes about 346 ms: 41 waits of 6 and a final 100.
    for (int i = 0; i < 41; ++i) {
        Espera_Processando_Mensagens(6);
        barra->setValue(std::min(barra->maximum(), barra->value() + 2));
        barra->repaint();
    }
    Espera_Processando_Mensagens(100);
    barra->setValue(0);
    barra->repaint();
}

void EntregaDoLaudo::Exibe_ou_Nao_Previsualizacao_do_Laudo() {
    if (!Ativa(PreVizualizarLaudo))
        return;
    Ativa_Aba_do_Editor(contexto_);
    // In plug-in mode the notice and the button keep what they already show.
    if (!Modo_Plugin) {
        if (modoParalelo())
            Mostra_Aviso_do_Editor(contexto_, Aviso_Laudo_Copiado, Cor_Aviso_Azul);
        else
            Mostra_Aviso_do_Editor(contexto_, Aviso_Laudo_Nao_Salvo, Cor_Aviso_Vermelha);
        contexto_.btnGerarLaudoNovoEditor->setVisible(false);
    }
    contexto_.WPRichText1->vistaAtiva()->setFocus();
}

void EntregaDoLaudo::WPRichText1Change() {
    EditorDeLaudo &editor = *contexto_.WPRichText1;
    // Changes made while the document is unmodified or the sheet is hidden do not touch the notice
    // or the button.
    if (!editor.modificado() || !contexto_.tpEditorDeLaudosWPTools->isVisible())
        return;
    if (modoParalelo()) {
        contexto_.btnGerarLaudoNovoEditor->setVisible(true);
    } else {
        Mostra_Aviso_do_Editor(contexto_, Aviso_Laudo_Nao_Salvo, Cor_Aviso_Vermelha);
        contexto_.btnGerarLaudoNovoEditor->setVisible(false);
    }
}

// Expands a word into its phrase when a space, paragraph break, full stop or comma follows it.
// With "abc " typed at the start of a paragraph, the cursor is at 4, the word spans 0 to 3, and a
// phrase of 10 characters puts the cursor at 4 + 10 - 3 = 11, just after the space.
void EntregaDoLaudo::WPRichText1TextoDigitado(const QString &texto) {
    if (texto != u" " && texto != u"\n" && texto != u"." && texto != u",")
        return;
    QTextEdit *vista = contexto_.WPRichText1->vistaAtiva();
    QTextCursor cursor = vista->textCursor();
    if (cursor.hasSelection())
        return;
    // The word ends where the typed character (or the paragraph break)
    // begins.
    const int posicao = cursor.position();
    QTextCursor palavra = cursor;
    // After a paragraph break this step lands at the end of the previous paragraph, so the word is
    // looked up there and not in the new, empty one. At the start of the document there is nothing
    // before the cursor.
    if (!palavra.movePosition(QTextCursor::PreviousCharacter))
        return;
    const int fim = palavra.position();
    const QString bloco = palavra.block().text();
    // Turns the document position into an index within the paragraph's text; the loop then moves
    // it back over letters, digits and underscores.
    int i = fim - palavra.block().position();
    const int fimNoBloco = i;
    while (i > 0 && (bloco.at(i - 1).isLetterOrNumber() || bloco.at(i - 1) == u'_'))
        --i;
    if (i == fimNoBloco)
        return;
    const QString W = bloco.mid(i, fimNoBloco - i);
    const QString frase = Troca_Palavra_Por_Frase_Especial(W);
    // Getting the same word back means there is no phrase for it, and the text is left alone.
    if (frase == W)
        return;
    palavra.setPosition(palavra.block().position() + i);
    palavra.setPosition(fim, QTextCursor::KeepAnchor);
    palavra.insertText(frase);
    cursor.setPosition(posicao + int(frase.size() - W.size()));
    vista->setTextCursor(cursor);
}

// Brings the button back at a click when there are edits still to copy; after a copy the modified
// flag is clear, so a click alone does not show it.
void EntregaDoLaudo::WPRichText1Click() {
    if (contexto_.WPRichText1->modificado() && contexto_.tpEditorDeLaudosWPTools->isVisible() &&
        modoParalelo())
        contexto_.btnGerarLaudoNovoEditor->setVisible(true);
}

// In parallel mode outside the plug-in it copies the edited report and stays open; otherwise it
// asks for confirmation, returns the report to the RIS and ends the program.
void EntregaDoLaudo::btnGerarLaudoNovoEditorClick() {
    // The waits below process events, so a second click can arrive while the captions are still
    // changing; it is ignored.
    if (copiando_)
        return;
    EditorDeLaudo &editor = *contexto_.WPRichText1;
    QPushButton *botao = contexto_.btnGerarLaudoNovoEditor;
    if (modoParalelo() && !Modo_Plugin) {
        copiando_ = true;
        // Uses the document's own data whatever the HTML settings say, unlike the copy made when
        // the report is built.
        if (QClipboard *area = areaDeTransferencia())
            area->setMimeData(Dados_do_Laudo_Inteiro());
        QTextCursor cursor = editor.vistaAtiva()->textCursor();
        cursor.clearSelection();
        editor.vistaAtiva()->setTextCursor(cursor);
        const QString passos[] = {QStringLiteral("  COPIANDO"), QStringLiteral("  COPIANDO."),
                                  QStringLiteral("  COPIANDO.."), QStringLiteral("  COPIANDO..."),
                                  QStringLiteral("  COPIANDO...OK")};
        // Four captions of 100 ms and the last of 400 make about 800 ms, after which the button
        // gets its usual caption back and is hidden.
        for (int i = 0; i < 5; ++i) {
            botao->setText(passos[i]);
            QCoreApplication::processEvents();
            Espera_Processando_Mensagens(i < 4 ? 100 : 400);
        }
        botao->setText(Legenda_Copiar_Alteracoes);
        botao->setVisible(false);
        editor.defineModificado(false);
        contexto_.laudoNaoGuardado = false;
        Mostra_Aviso_do_Editor(contexto_, Aviso_Laudo_Copiado, Cor_Aviso_Azul);
        // Must be reached before returning, or the button would ignore every later click.
        copiando_ = false;
        return;
    }
    editor.defineModificado(false);
    if (Exibir_Mensagem_Popup_mbYesNo(
            QStringLiteral("O Solvan será encerrado e o laudo será devolvido ao RIS. Confirma?"),
            QStringLiteral("Confirmação"), BotaoPadrao::Sim) != mrYes)
        return;
    // The program ends once the report is really back with the RIS. When
    // the return files cannot be written (the return routine has shown why)
    // the physician keeps the report open, or ends without returning it.
    const bool devolvido = contexto_.Devolve_XML_e_RTF && contexto_.Devolve_XML_e_RTF();
    // A callback that is not set counts as false: with no return routine and no choice to end
    // without it, the report stays open.
    if (!devolvido && !(contexto_.encerraSemDevolver && contexto_.encerraSemDevolver()))
        return;
    // Set before the event loop is ended, and false when the physician chose to end without
    // returning the report.
    Laudo_Devolvido_ao_RIS = devolvido;
    if (contexto_.encerraAplicacao)
        contexto_.encerraAplicacao();
}
