/*
 * Builds a report's RTF in one shared string, rtf_string. The prolog call overwrites that string
 * and forgets the previous signature, so it has to come first; the later calls append. Body
 * paragraphs wait in numbered slots, which neither the prolog nor the joining empties. The
 * signature step also records the texts it used, and AssinaturaResguardada reads that record to
 * find the block again.
 */
#include "Principal/AcumuladorRTF.h"

#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Norv_RotinasGerais/Log.h"
#include "Principal/Configuracoes.h"
#include "Principal/ListaDeMedicos.h"

QString rtf_string;
ParagrafosDoLaudo array_rtf_string;
QString Conclusao_Customizada;
QString Laudo_US_Mamas_Armazenado;

namespace {

// Empty until a notice is installed. Calling an empty std::function throws, so Gera_Assinatura
// tests it first.
std::function<void(const QString &)> avisoDeAssinatura;
TextosDaAssinatura assinaturaDoLaudo;

// "255" gives "\red255\green0\blue0;", the semicolon ending the table entry.
QString corDaTabela(const QString &valor) {
    const CorRGB cor = Cor_da_Configuracao(valor);
    return QStringLiteral("\\red%1\\green%2\\blue%3;").arg(cor.vermelho).arg(cor.verde).arg(cor.azul);
}

} // namespace

// The range in the message is fixed text and has to follow Quantidade_de_Paragrafos_do_Laudo if
// that changes.
ErroDeParagrafoDoLaudo::ErroDeParagrafoDoLaudo(int indice)
    : std::out_of_range("posição de parágrafo do laudo fora do intervalo 0 a 30: " + std::to_string(indice)) {
}

QString &ParagrafosDoLaudo::operator[](int indice) {
    // Tested while still signed: after the cast to std::size_t a negative index would be a huge
    // one.
    if (indice < 0 || indice >= Quantidade_de_Paragrafos_do_Laudo)
        throw ErroDeParagrafoDoLaudo(indice);
    return paragrafos_[std::size_t(indice)];
}

const QString &ParagrafosDoLaudo::operator[](int indice) const {
    if (indice < 0 || indice >= Quantidade_de_Paragrafos_do_Laudo)
        throw ErroDeParagrafoDoLaudo(indice);
    return paragrafos_[std::size_t(indice)];
}

void ParagrafosDoLaudo::Limpa() {
    for (QString &paragrafo : paragrafos_)
        paragrafo.clear();
}

QString ParagrafosDoLaudo::Juntos() const {
    QString juntos;
    for (const QString &paragrafo : paragrafos_)
        juntos += paragrafo;
    return juntos;
}

CorRGB Cor_da_Configuracao(const QString &valor) {
    if (valor.isEmpty())
        return {};
    // Only the low 24 bits count, so the digits are folded as they come and
    // any number of them is read.
    quint32 v = 0;
    for (const QChar c : valor) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
        // Masking at each digit keeps v within 32 bits and the low 24 bits right: "16777217" has v
        // = 1677721 before its last digit, then 16777217, masked to 1.
        v = (v * 10 + quint32(c.unicode() - u'0')) & 0xFFFFFF;
    }
    // "65280" is 0x00FF00: red 0, green 255, blue 0.
    return {int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)};
}

void Insere_Parametros_Iniciais_do_Texto() {
    assinaturaDoLaudo = {};
    // The empty entry before the first semicolon is colour 0, so the three settings become \cf1,
    // \cf2 and \cf3 in this order.
    rtf_string = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl") +
                 QStringLiteral("{\\f0\\fnil\\fprq1\\fcharset0 ") + NomeDaFonte + QStringLiteral(";}") +
                 QStringLiteral("{\\f1\\fnil\\fprq2\\fcharset0 ") + NomeDaFonteTitulo + QStringLiteral(";}") +
                 QStringLiteral("{\\colortbl ;") + corDaTabela(CorDoTituloEmRGB) +
                 corDaTabela(CorDoLaudoEmRGB) + corDaTabela(CorDaConclusaoEmRGB) + QStringLiteral("}") +
                 QStringLiteral("}\\viewkind4\\uc1");
}

void Insere_Parametros_Iniciais_do_Texto_do_Titulo() {
    static const QStringList tamanhos = {QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
                                         QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"),
                                         QStringLiteral("16")};
    // \fs counts half points, so "12" is written as \fs24.
    if (tamanhos.contains(TamanhoDaFonteTitulo))
        rtf_string += QStringLiteral("\\pard\\f1\\fs%1 ").arg(TamanhoDaFonteTitulo.toInt() * 2);
}

void Insere_Parametros_Iniciais_do_Texto_do_Laudo() {
    static const QStringList tamanhos = {QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
                                         QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14")};
    // \pard resets the paragraph, so the line spacing has to come after it.
    if (tamanhos.contains(TamanhoDaFonte))
        rtf_string += QStringLiteral("\\pard\\sl") + EspacamentoEntreLinhas +
                      QStringLiteral("\\f0\\fs%1 ").arg(TamanhoDaFonte.toInt() * 2);
}

void Limpa_a_Array_RTF_String() {
    array_rtf_string.Limpa();
}

void Gera_RTF_String_a_partir_do_Array_RTF_STring() {
    // A second call without Limpa_a_Array_RTF_String in between appends the same paragraphs again.
    rtf_string += array_rtf_string.Juntos();
}

void Gera_Custom_Conclusao() {
    QString c = ConclusaoPreferida;
    // Done before the control words are added, because RTF control words are case-sensitive.
    if (ConclusaoMaiusculas == QLatin1String("true"))
        c = UpperCase_com_Suporte_a_Acentos(c);
    if (ConclusaoDoisPontos == QLatin1String("true"))
        c += QLatin1Char(':');
    c = QStringLiteral("\\cf3 ") + c + QStringLiteral("\\cf0\\cf2");
    if (ConclusaoNegrito == QLatin1String("true"))
        c = QStringLiteral("\\b ") + c + QStringLiteral("\\b0 ");
    else
        c = QLatin1Char(' ') + c;
    // Outside a table the heading starts its own paragraph. With bold and colon on and the tab
    // off, "Achado" becomes "\par\par \b \cf3 Achado:\cf0\cf2\b0 ".
    if (Conclusao_dentro_de_Tabela != QLatin1String("true")) {
        c = QStringLiteral("\\par\\par ") + c;
        if (IniciarParagrafosComTab == QLatin1String("true"))
            c = Remove_Brancos_das_Pontas(c) + QStringLiteral("\\tab ");
    }
    Conclusao_Customizada = c;
    rtf_string += c;
}

void Gera_Assinatura() {
    if (AssinaturaIncluir != QLatin1String("true"))
        return;
    const QString medico = Medico_Selecionado(Le_Lista_de_Medicos(), MedicoSelecionadoIndex);
    if (!medico.isEmpty()) {
        rtf_string += Bloco_da_Assinatura(FraseAssinatura, medico);
        // Must hold the same two texts as the block just appended, or AssinaturaResguardada will
        // not find it.
        assinaturaDoLaudo = {FraseAssinatura, medico};
        return;
    }
    // The record stays empty on this path, so the adjustments have no signature to set aside.
    rtf_string += QStringLiteral("\\par\\par\\qr\\par\\pard");
    if (avisoDeAssinatura)
        avisoDeAssinatura(Mensagem_Assinatura_sem_Medico);
    else
        Alimenta_Log(Mensagem_Assinatura_sem_Medico);
}

// Gera_Assinatura writes with this and AssinaturaResguardada searches with it, so the layout has
// to stay in this one place.
QString Bloco_da_Assinatura(const QString &frase, const QString &medico) {
    return QStringLiteral("\\par\\par\\qr\\par ") + frase + QStringLiteral("  \\b ") + medico +
           QStringLiteral(" \\b0 \\par\\pard");
}

const TextosDaAssinatura &Textos_da_Assinatura_do_Laudo() {
    return assinaturaDoLaudo;
}

void Insere_Tags_no_Texto(const QString &Tags) {
    rtf_string += QStringLiteral("\\v ") + Tags + QStringLiteral("\\v0 ");
}

void Define_Aviso_de_Assinatura_sem_Medico(std::function<void(const QString &)> aviso) {
    // Replaces the notice installed before; an empty function sends the message to the log again.
    avisoDeAssinatura = std::move(aviso);
}
