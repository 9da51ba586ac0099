/*
 * Turns a text file with one name per line into a list and back, and picks the signing entry from
 * such a list. Reading finds the configuration folder, loads the file up to a size limit, decodes
 * the bytes and splits them; writing joins the entries and replaces the file. Both look the file
 * up in the same way, so what was read is what gets replaced. No list is kept between calls: the
 * selection works on the list and the index text that the caller hands in.
 */
#include "Principal/ListaDeMedicos.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "Plataforma/Sistema/TextoDeArquivo.h"

namespace {

QString nomeDoArquivo() {
    return QString::fromLatin1(Nomes::Medicos);
}

} // namespace

// "A\r\n\r\nB\r\n" gives "A", "" and "B"; an empty text gives an empty list.
QStringList Divide_Linhas_da_Lista(const QString &texto) {
    QStringList linhas;
    qsizetype inicio = 0;
    const qsizetype tamanho = texto.size();
    while (inicio < tamanho) {
        qsizetype fim = inicio;
        while (fim < tamanho && texto[fim] != QLatin1Char('\r') && texto[fim] != QLatin1Char('\n'))
            ++fim;
        linhas << texto.mid(inicio, fim - inicio);
        // CR LF counts as one break; without this step its LF would end a second, empty line.
        if (fim < tamanho && texto[fim] == QLatin1Char('\r') && fim + 1 < tamanho &&
            texto[fim + 1] == QLatin1Char('\n'))
            ++fim;
        // After a final break this equals the text's size, so the loop ends without an empty last
        // entry.
        inicio = fim + 1;
    }
    return linhas;
}

QStringList Le_Lista_de_Medicos() {
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    if (pasta.isEmpty())
        return {};
    const Plataforma::LeituraDeArquivo leitura = Plataforma::leSemSeguirLigacoes(
        Plataforma::localizaSemCaixa(pasta, nomeDoArquivo()), Nomes::LimiteDeLista);
    // Missing: nobody signs. No file of ours (a link, a pipe, a huge file):
    // the layer has logged it.
    if (leitura.estado == Plataforma::LeituraDeArquivo::Estado::Falhou)
        Alimenta_Log(QStringLiteral("Erro: ") + leitura.erro);
    if (!leitura.lido())
        return {};
    return Divide_Linhas_da_Lista(Plataforma::decodificaTexto(leitura.bytes));
}

bool Grava_Lista_de_Medicos(const QStringList &medicos, QString *erro) {
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    if (pasta.isEmpty()) {
        if (erro)
            *erro = QStringLiteral("pasta de configurações indisponível");
        return false;
    }
    // Entries are written unchanged, so each must be free of line breaks to be read back as one
    // entry. An empty list gives an empty file.
    QString texto;
    for (const QString &medico : medicos)
        texto += medico + QStringLiteral("\r\n");
    return Plataforma::gravaSemSeguirLigacoes(Plataforma::localizaSemCaixa(pasta, nomeDoArquivo()),
                                              texto.toUtf8(), Nomes::ModoCompartilhado, erro);
}

QString Medico_Selecionado(const QStringList &medicos, const QString &MedicoSelecionadoIndex) {
    QString selecionado;
    if (medicos.size() == 1)
        selecionado = medicos.front();
    if (MedicoSelecionadoIndex != QLatin1String("-1") && !medicos.isEmpty()) {
        bool ok = false;
        // A failed conversion returns 0, so `ok` is needed to keep a damaged index from choosing
        // the first physician. With the list "A", "B", index "1" selects "B" and "2" selects
        // nobody.
        const int indice = MedicoSelecionadoIndex.toInt(&ok, 10);
        // A stale or damaged index overrides the single-line choice too: the
        // user is told nobody signs rather than the report carrying a name
        // that was not chosen.
        selecionado = ok && indice >= 0 && indice < medicos.size() ? medicos.at(indice) : QString();
    }
    return selecionado;
}
