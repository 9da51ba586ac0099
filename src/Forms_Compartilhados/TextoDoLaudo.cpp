/*
 * Turns form values and settings into report text, and finishes the report held in the global
 * rtf_string. Measures are parsed, scaled and formatted, or stop the report with an exception. The
 * opening and closing marks of the conclusion read the same settings, which must not change
 * between the two calls, and the upper-case markers they place are meant for the last step of
 * Ajusta_Laudo_Antes_da_Entrega.
 */
#include "Forms_Compartilhados/TextoDoLaudo.h"

#include "Norv_RotinasGerais/FrasesDoLaudo.h"
#include "Norv_RotinasGerais/Numeros.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/AjustesDoLaudo.h"
#include "Principal/Configuracoes.h"

namespace {

bool ligada(const QString &configuracao) {
    return configuracao == QLatin1String("true");
}

} // namespace

QString Texto_Digitado_em_RTF(const QString &texto) {
    QString rtf;
    rtf.reserve(texto.size() + 8);
    // A single pass over the source, so the backslashes added to the output are never escaped
    // again. "50%" followed by a line feed becomes "50\'25\line ".
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        switch (c.unicode()) {
        case u'\\':
            rtf += QLatin1String("\\'5c");
            break;
        case u'{':
            rtf += QLatin1String("\\{");
            break;
        case u'}':
            rtf += QLatin1String("\\}");
            break;
        case u'%':
            rtf += QLatin1String("\\'25");
            break;
        case u'*':
            rtf += QLatin1String("\\'2a");
            break;
        case u'\r':
            // Skips the line feed of a CR LF pair, which would otherwise give two line breaks.
            if (i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('\n'))
                ++i;
            rtf += QLatin1String("\\line ");
            break;
        case u'\n':
            rtf += QLatin1String("\\line ");
            break;
        case u'\t':
            rtf += QLatin1String("\\tab ");
            break;
        default:
            if (c.unicode() >= 0x20)
                rtf += c;
        }
    }
    return rtf;
}

ErroDeMedidaDoLaudo::ErroDeMedidaDoLaudo(const QString &mensagem)
    : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}

QString Medida_do_Laudo(const QString &texto, const QString &campo) {
    const std::optional<double> valor = Tenta_StrToFloat_Universal(texto);
    // An unreadable number and a value that can't be formatted both end as an empty text, so one
    // test below catches both.
    const QString formatado = valor ? Formata_Decimal(*valor / Indice_de_Divisao_mm_ou_cm, 1) : QString();
    if (formatado.isEmpty())
        throw ErroDeMedidaDoLaudo(QStringLiteral("A medida \"%1\" do campo \"%2\" não é um número.\r\n\r\n"
                                                 "Corrija-a e gere o laudo novamente.")
                                      .arg(texto, campo));
    return formatado;
}

QString Medidas_do_Laudo(const QString &texto1, const QString &campo1, const QString &texto2,
                         const QString &campo2) {
    // Either measure may throw; the message then names just one field, even if both are wrong.
    return Medida_do_Laudo(texto1, campo1) + QStringLiteral(" x ") + Medida_do_Laudo(texto2, campo2);
}

// With bold and upper case on, the conclusion reads "\b $*", the text, then " \b0 *$".
QString Abertura_do_Texto_da_Conclusao() {
    QString marcas;
    if (ligada(TextoDaConclusaoEmNegrito))
        marcas += QStringLiteral("\\b ");
    if (ligada(TextoDaConclusaoEmMaiusculas))
        marcas += QStringLiteral("$*");
    if (ligada(Conclusao_dentro_de_Tabela))
        marcas += QStringLiteral("\\cell ");
    return marcas;
}

QString Fechamento_do_Texto_da_Conclusao() {
    QString marcas;
    if (ligada(TextoDaConclusaoEmNegrito))
        marcas += QStringLiteral(" \\b0 ");
    if (ligada(TextoDaConclusaoEmMaiusculas))
        marcas += QStringLiteral("*$");
    return marcas;
}

QString Conclusao_sem_Ponto_Final(const QString &configuracao) {
    return Remove_Ponto_do_Final(configuracao);
}

ReinicioDoFormulario Reinicio_do_Formulario_apos_o_Laudo() {
    if (ConfigReiniciarFormulario == QLatin1String("auto"))
        return ReinicioDoFormulario::Sim;
    if (ConfigReiniciarFormulario == QLatin1String("semiauto"))
        return ReinicioDoFormulario::Perguntar;
    return ReinicioDoFormulario::Nao;
}

// The summary is compared as text, so the three texts must differ and the caller must not alter it
// between lesions. Left, right, left gives esquerda, bilaterais, bilaterais.
void Atualiza_Lateralidade(QString &lateralidade, const QString &Lado, const TextosDeLateralidade &textos) {
    if (lateralidade == textos.bilaterais)
        return;
    if (Lado == QLatin1String("esquerda"))
        lateralidade = lateralidade == textos.direita ? textos.bilaterais : textos.esquerda;
    else if (Lado == QLatin1String("direita"))
        lateralidade = lateralidade == textos.esquerda ? textos.bilaterais : textos.direita;
}

void Ajusta_Laudo_Antes_da_Entrega(const std::function<void()> &refinamento) {
    // Must stay a named local: its lifetime has to span every adjustment below, and a temporary
    // would end on this line.
    const AssinaturaResguardada assinatura;
    Ajusta_Terminologia_Ecogenicidade();
    Ajusta_Unidade_a_Usar_Para_Volumes();
    Ajusta_Tabulacao();
    // Calling an empty std::function throws, so an exam without its own step may pass none.
    if (refinamento)
        refinamento();
    Efetua_Outros_Ajustes_no_Texto();
    // Runs last, so wording changed by the earlier steps is upper-cased too.
    if (ligada(TextoDaConclusaoEmMaiusculas))
        rtf_string = Uppercase_da_Conclusao_Inteira(rtf_string);
}
