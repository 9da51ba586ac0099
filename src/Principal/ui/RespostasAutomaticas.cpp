/*
 * Feeds the program's dialogs with result numbers read from a file and records each one answered.
 * Installation first checks two environment variables, the folder and the file name; each refusal
 * returns before a responder is set, leaving dialogs as they were. The answers are read once into
 * a queue, which the responder then empties from the front, one number per dialog. The record file
 * is only appended to.
 */
#include "Principal/ui/RespostasAutomaticas.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/PastasDoSistema.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <deque>
#include <memory>

namespace {

// The text recorded as "tipo"; a value outside the enumeration gives a null string.
QString nomeDoTipo(TipoDeDialogo tipo) {
    switch (tipo) {
    case TipoDeDialogo::Informacao:
        return QStringLiteral("Informacao");
    case TipoDeDialogo::Aviso:
        return QStringLiteral("Aviso");
    case TipoDeDialogo::Erro:
        return QStringLiteral("Erro");
    case TipoDeDialogo::Pergunta:
        return QStringLiteral("Pergunta");
    case TipoDeDialogo::Pasta:
        return QStringLiteral("Pasta");
    case TipoDeDialogo::Formulario:
        return QStringLiteral("Formulario");
    }
    return {};
}

// Compares the folders with links and ".." resolved. A path that does not exist has an empty
// canonical path, so two missing folders do not count as the same.
bool mesmaPasta(const QString &a, const QString &b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

bool Instala_Respostas_Automaticas_de_Teste() {
    const QString nome = qEnvironmentVariable("SOLVAN_RESPOSTAS_DE_TESTE");
    if (nome.isEmpty() || qEnvironmentVariable("NORV_ZA_CONFIG_DIR").isEmpty())
        return false;
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    const QString pastaDaMaquina =
        Plataforma::caminhoDaPastaEspecial(Plataforma::PastaEspecial::DadosComunsDeAplicativos) +
        QStringLiteral("/Norv_ZA");
    // A name with a slash or a leading dot could leave the folder or name a hidden file: "../x"
    // fails on both counts. Folder and name are joined below without a separator, so the folder
    // must end in one.
    if (mesmaPasta(pasta, pastaDaMaquina) || nome.contains(u'/') || nome.startsWith(u'.'))
        return false;
    const Plataforma::LeituraDeArquivo respostas =
        Plataforma::leSemSeguirLigacoes(pasta + nome, Nomes::LimiteDeLista);
    if (!respostas.lido())
        return false;
    // Shared, so that copies of the responder draw from one queue, and so that the lambda, whose
    // captures are const, can still pop from it.
    auto resultados = std::make_shared<std::deque<int>>();
    for (const QByteArray &linha : respostas.bytes.split('\n')) {
        bool numero = false;
        // Trimming drops the carriage return of a Windows line end. Lines that are not a number
        // are skipped: "6", "", "abc", "7" queue 6 and 7.
        const int resultado = linha.trimmed().toInt(&numero);
        if (numero)
            resultados->push_back(resultado);
    }
    const QString registro = pasta + nome + QStringLiteral(".dialogos");
    Define_Respondedor_de_Dialogos([resultados, registro](const PedidoDeDialogo &pedido) {
        RespostaDeDialogo resposta;
        // With the queue empty, the answer keeps the result that RespostaDeDialogo starts with.
        if (!resultados->empty()) {
            resposta.resultado = resultados->front();
            resultados->pop_front();
        }
        const QJsonObject linha{{QStringLiteral("tipo"), nomeDoTipo(pedido.tipo)},
                                {QStringLiteral("titulo"), pedido.titulo},
                                {QStringLiteral("mensagem"), pedido.mensagem},
                                {QStringLiteral("resultado"), resposta.resultado}};
        // Compact JSON escapes line breaks inside a message, which keeps each record on one line.
        Plataforma::acrescentaSemSeguirLigacoes(
            registro, QJsonDocument(linha).toJson(QJsonDocument::Compact) + '\n', Nomes::ModoCompartilhado);
        return resposta;
    });
    Alimenta_Log(QStringLiteral("Diálogos respondidos automaticamente por ") + nome);
    return true;
}
