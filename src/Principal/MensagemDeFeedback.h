#pragma once

#include <QDate>
#include <QString>

#include <optional>

// A message to the maker sent through the feedback page of its web site:
// the page takes the fields in the query of its address, which the
// physician's browser opens. Nothing is sent by the program itself.

struct MensagemDeFeedback {
    QString nome;     // optional
    QString email;    // optional
    QString telefone; // optional
    QString mensagem;
};

// The field a problem of the message belongs to (it takes the focus).
enum class CampoDoFeedback { Email, Mensagem };

struct ProblemaDoFeedback {
    CampoDoFeedback campo;
    QString mensagem; // what the physician is told
};

// Why the message cannot go as it is: a message shorter than 2 characters,
// or an e-mail address that is given and is no address. Nothing when it can.
std::optional<ProblemaDoFeedback> Problema_do_Feedback(const MensagemDeFeedback &feedback);

// `texto` ready to stand as a value in a web address's query, each
// character encoded once: letters, digits and "-_.~" as they are, every
// other character of ISO 8859-1 (accented letters, blanks, "&", "#", "+",
// "%", "=", "?", line breaks...) as "%" and the two hexadecimal digits of its
// code. The page reads ISO 8859-1, so a character beyond it goes as the
// HTML reference "&#<code>;" encoded the same way, as browsers send it to
// such a page.
QString Codifica_Valor_para_Endereco_Web(const QString &texto);

// The feedback page's address for `feedback`: `site` (the maker's web site,
// no "/" at its end) + "/forms/recebe_feedback.php?nome=..." with the four
// values encoded, the edition "ZA", the program's version `versao`
// ("1.4.12.308") and `hoje` as "dd-mm-yyyy(dd-mm-yyyy)".
QString Endereco_do_Feedback(const QString &site, const MensagemDeFeedback &feedback, const QString &versao,
                             const QDate &hoje);

// The message as the physician may paste it into an e-mail when no browser
// took the page: the fields given, one a line ("Nome: ...", "Email: ...",
// "Telefone: ...", "Versão do Solvan: ..."), a blank line and the message.
QString Texto_da_Mensagem_de_Feedback(const MensagemDeFeedback &feedback, const QString &versao);

// The address that replaces the maker's web site, and with it the maker's
// downloads folder (its "/downloads/"): the environment variable
// NORV_ZA_VENDOR_URL without "/" at its end, "" when unset. The tests point
// it at loopback, so that no program they start reaches the maker.
QString Endereco_do_Fabricante_no_Ambiente();

// The maker's web site: a build setting (SOLVAN_ENDERECO_DO_SITE) unless
// the environment replaces it.
QString Endereco_do_Site_do_Fabricante();
