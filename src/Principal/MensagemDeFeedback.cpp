/*
 * Checks a feedback message and renders it either as a web address carrying the typed values in
 * its query or as plain text for pasting. Values are encoded one code point at a time, and a code
 * point beyond one byte is first spelled as an HTML reference whose characters pass through the
 * same encoder. The site is chosen separately, the environment's address winning over the one
 * built in. Opening the address is left to the caller.
 */
#include "Principal/MensagemDeFeedback.h"

#include "Norv_RotinasGerais/Validacoes.h"

#ifndef SOLVAN_ENDERECO_DO_SITE
// Paths beginning with "/" are appended to this address, and only the environment's value has its
// final slashes removed, so a build setting must end without one.
#define SOLVAN_ENDERECO_DO_SITE "https://www.norv.com.br"
#endif

namespace {

// Plain ASCII ranges on purpose: a Unicode letter test would also accept "é", which has to be
// encoded.
bool naoPrecisaDeCodigo(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'_' || c == u'.' || c == u'~';
}

// Writes the high four bits and then the low four, so 0xE9 becomes "%E9". `codigo` must not exceed
// 0xFF, or the first index would leave the table.
void acrescentaCodigo(QString &resultado, uint codigo) {
    static constexpr char Hexadecimais[] = "0123456789ABCDEF";
    resultado.append(QLatin1Char('%'));
    resultado.append(QLatin1Char(Hexadecimais[codigo >> 4]));
    resultado.append(QLatin1Char(Hexadecimais[codigo & 0xF]));
}

void acrescentaCodificado(QString &resultado, uint codigo) {
    if (codigo <= 0xFF) {
        if (naoPrecisaDeCodigo(char16_t(codigo)))
            resultado.append(QChar(char16_t(codigo)));
        else
            acrescentaCodigo(resultado, codigo);
        return;
    }
    // The euro sign, code 8364, is spelled "&#8364;" and comes out as "%26%238364%3B". The
    // reference is pure ASCII, so the recursion goes one level deep.
    for (const QChar c : QStringLiteral("&#%1;").arg(codigo))
        acrescentaCodificado(resultado, c.unicode());
}

} // namespace

std::optional<ProblemaDoFeedback> Problema_do_Feedback(const MensagemDeFeedback &feedback) {
    // Nothing is trimmed first, so blanks count towards the two characters.
    if (feedback.mensagem.size() < 2)
        return ProblemaDoFeedback{CampoDoFeedback::Mensagem,
                                  QStringLiteral("Por favor, preencha a mensagem")};
    if (!feedback.email.isEmpty() && !Email_eh_Valido(feedback.email))
        return ProblemaDoFeedback{CampoDoFeedback::Email,
                                  QStringLiteral("O endereço de e-mail fornecido não é válido.\n\r"
                                                 "Se preferir você pode deixá-lo em branco.")};
    return std::nullopt;
}

QString Codifica_Valor_para_Endereco_Web(const QString &texto) {
    QString resultado;
    // Three characters for one is the longest form within ISO 8859-1; references beyond it make
    // the string grow by itself.
    resultado.reserve(texto.size() * 3);
    // Going through UCS-4 joins surrogate pairs, so an emoji becomes one reference and not two
    // halves.
    for (const uint codigo : texto.toUcs4())
        acrescentaCodificado(resultado, codigo);
    return resultado;
}

QString Endereco_do_Feedback(const QString &site, const MensagemDeFeedback &feedback, const QString &versao,
                             const QDate &hoje) {
    const QString data = hoje.toString(QStringLiteral("dd-MM-yyyy"));
    // `versao` goes in unencoded, so it must hold only characters a query takes as they are, such
    // as digits and dots.
    return site + QStringLiteral("/forms/recebe_feedback.php?nome=") +
           Codifica_Valor_para_Endereco_Web(feedback.nome) + QStringLiteral("&email=") +
           Codifica_Valor_para_Endereco_Web(feedback.email) + QStringLiteral("&telefone=") +
           Codifica_Valor_para_Endereco_Web(feedback.telefone) + QStringLiteral("&mensagem=") +
           Codifica_Valor_para_Endereco_Web(feedback.mensagem) + QStringLiteral("&modalidade=ZA&versao=") +
           versao + QStringLiteral("&timestamp=") + data + QStringLiteral("(dd-mm-yyyy)");
}

QString Texto_da_Mensagem_de_Feedback(const MensagemDeFeedback &feedback, const QString &versao) {
    QString texto;
    const std::pair<const char16_t *, const QString &> campos[] = {{u"Nome", feedback.nome},
                                                                   {u"Email", feedback.email},
                                                                   {u"Telefone", feedback.telefone},
                                                                   {u"Versão do Solvan", versao}};
    for (const auto &[rotulo, valor] : campos)
        if (!valor.isEmpty())
            texto += QString::fromUtf16(rotulo) + QStringLiteral(": ") + valor + u'\n';
    // Each field line already ends in a line break, so this one makes the blank line before the
    // message.
    return texto + u'\n' + feedback.mensagem;
}

QString Endereco_do_Fabricante_no_Ambiente() {
    QString outro = qEnvironmentVariable("NORV_ZA_VENDOR_URL");
    // Removes every final slash; a value made of slashes alone becomes empty and counts as unset.
    while (outro.endsWith(QLatin1Char('/')))
        outro.chop(1);
    return outro;
}

QString Endereco_do_Site_do_Fabricante() {
    const QString outro = Endereco_do_Fabricante_no_Ambiente();
    return outro.isEmpty() ? QStringLiteral(SOLVAN_ENDERECO_DO_SITE) : outro;
}
