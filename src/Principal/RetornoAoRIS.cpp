#include "Principal/RetornoAoRIS.h"

#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/TextoXml.h"

#include <QCryptographicHash>
#include <QDir>
#include <QXmlStreamWriter>

namespace {

// What a file name on Linux or on the Windows share the RIS may read
// cannot hold.
bool ehSeparadorOuReservado(QChar c) {
    return QStringView(u"/\\:*?\"<>|").contains(c);
}

// Control characters, and format characters (such as U+202E, which turns
// the rest of a name around on screen), never reach a file name.
bool ehInvisivel(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control ||
           c.category() == QChar::Other_Format;
}

// A name longer than Tamanho_Maximo_do_Nome_Base_do_Retorno bytes keeps its
// beginning (whole characters) and ends with "_" and eight hexadecimal
// digits of a hash of the whole name, so that two studies still get two
// names.
QString cabeNoSistemaDeArquivos(const QString &nome) {
    if (nome.toUtf8().size() <= Tamanho_Maximo_do_Nome_Base_do_Retorno)
        return nome;
    const QString marca =
        u'_' + QString::fromLatin1(
                   QCryptographicHash::hash(nome.toUtf8(), QCryptographicHash::Sha256).toHex().left(8));
    const qsizetype espaco = Tamanho_Maximo_do_Nome_Base_do_Retorno - marca.size();
    qsizetype bytes = 0;
    qsizetype fim = 0;
    while (fim < nome.size()) {
        const qsizetype passo = nome.at(fim).isHighSurrogate() && fim + 1 < nome.size() ? 2 : 1;
        const qsizetype tamanho = QStringView(nome).mid(fim, passo).toUtf8().size();
        if (bytes + tamanho > espaco)
            break;
        bytes += tamanho;
        fim += passo;
    }
    return nome.left(fim) + marca;
}

} // namespace

QString Nome_Base_do_Retorno(const DadosDoEstudo &e) {
    const QString juntos = e.study_date + u'_' + e.study_time + u'_' + e.patient_id + u'_' +
                           e.accession_number + u'_' + e.procedure_id;
    const QString plano = RemoveCaracteresAcentuados(juntos);
    QString nome;
    nome.reserve(plano.size());
    for (const QChar c : plano) {
        if (ehInvisivel(c))
            continue;
        nome += ehSeparadorOuReservado(c) ? QChar(u'-') : c;
    }
    while (nome.contains(QLatin1String("..")))
        nome.replace(QLatin1String(".."), QLatin1String("."));
    // A name that starts with "." is hidden from the RIS's listing.
    while (nome.startsWith(u'.'))
        nome.remove(0, 1);
    return cabeNoSistemaDeArquivos(nome);
}

QString Nome_do_Laudo_Devolvido(const DadosDoEstudo &estudo) {
    return Nome_Base_do_Retorno(estudo) + QStringLiteral(".RTF");
}

QByteArray XML_do_Retorno(const DadosDoEstudo &e) {
    QByteArray corpo;
    QXmlStreamWriter escritor(&corpo);
    escritor.setAutoFormatting(true);
    escritor.setAutoFormattingIndent(2);
    const auto elemento = [&escritor](const char *nome, const QString &texto) {
        escritor.writeTextElement(QLatin1String(nome), Plataforma::somenteCaracteresXml(texto));
    };
    escritor.writeStartElement(QStringLiteral("report"));
    elemento("encoding", QStringLiteral("UTF-8"));
    escritor.writeStartElement(QStringLiteral("order"));
    elemento("accession_number", e.accession_number);
    elemento("visit_number", e.visit_number);
    elemento("study_date", e.study_date);
    elemento("study_time", e.study_time);
    elemento("procedure_id", e.procedure_id);
    elemento("procedure_description", e.procedure_description);
    escritor.writeEndElement();
    escritor.writeStartElement(QStringLiteral("patient"));
    elemento("patient_id", e.patient_id);
    elemento("patient_name", e.patient_name);
    elemento("patient_birthdate", e.patient_birthdate);
    elemento("patient_sex", e.patient_sex);
    escritor.writeEndElement();
    escritor.writeStartElement(QStringLiteral("report"));
    elemento("document_name", Nome_do_Laudo_Devolvido(e));
    elemento("document_type", QStringLiteral("rtf"));
    escritor.writeEndElement();
    escritor.writeEndElement();
    escritor.writeEndDocument();
    // The declaration names the encoding in lower case, as the RIS has
    // always received it.
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") + corpo.trimmed() + '\n';
}

QString Pasta_de_Retorno() {
    return Descobre_Pasta_de_Configuracoes() + QLatin1String(Nomes::PastaDeRetorno) + u'/';
}

bool Grava_Arquivos_de_Retorno(const DadosDoEstudo &estudo, const QByteArray &rtf, QString *erro) {
    const QString base = Nome_Base_do_Retorno(estudo);
    const QString laudo = Nome_do_Laudo_Devolvido(estudo);
    const QByteArray xml = XML_do_Retorno(estudo);
    const auto falha = [erro](const QString &mensagem) {
        if (erro)
            *erro = mensagem;
        return false;
    };
    // The return folder is entered only when it is a real folder of the
    // configuration folder: a link planted under its name would send the
    // report to someone else's folder.
    QString motivo;
    const Plataforma::PastaSegura configuracoes =
        Plataforma::PastaSegura::abre(Descobre_Pasta_de_Configuracoes(), &motivo);
    const Plataforma::PastaSegura retorno =
        configuracoes.valida()
            ? configuracoes.criaSubpasta(configuracoes.nomeSemCaixa(QLatin1String(Nomes::PastaDeRetorno)),
                                         Nomes::ModoDePastaDeLaudos, &motivo)
            : Plataforma::PastaSegura();
    if (!retorno.valida())
        return falha(QStringLiteral("não foi possível criar a pasta \"%1\" (%2)")
                         .arg(QDir::toNativeSeparators(Pasta_de_Retorno()), motivo));
    for (const auto &[nome, dados] : {std::pair{laudo, rtf}, std::pair{base + QStringLiteral(".XML"), xml}}) {
        // The name is one entry of the return folder, whatever the study
        // holds (the layer takes no name with a separator), and a link under
        // it is replaced, never written through.
        if (!retorno.grava(nome, dados, Nomes::ModoDeLaudo, &motivo))
            return falha(
                QStringLiteral("não foi possível gravar \"%1\" (%2)").arg(retorno.caminhoDe(nome), motivo));
    }
    return true;
}
