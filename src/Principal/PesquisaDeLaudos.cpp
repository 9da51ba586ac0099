/*
 * Finds saved reports by matching file names below a folder, and lets a window collect the matches
 * while the walk is still running. The typed identifier and date become one pattern, the pattern
 * becomes file masks, and the walk tests the entries of each folder against them. The class runs
 * this walk on a detached thread that shares one state object with it: a mutex guards the folder,
 * the matches and the end flag, while an atomic flag carries the cancellation. Whichever of the
 * two lets go last frees that state.
 */
#include "Principal/PesquisaDeLaudos.h"

#include "Norv_RotinasGerais/ArquivosEPastas.h"
#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Norv_RotinasGerais/Log.h"

#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace {

// Folders nested deeper than this in the report folder are not searched
// (the editor makes three levels: year, month and day).
constexpr int ProfundidadeMaxima = 64;

// "João Silva" becomes "Joao_Silva".
QString semAcentosNemBrancos(const QString &texto) {
    return RemoveCaracteresAcentuados(texto).replace(u' ', u'_');
}

// A null pointer means the walk cannot be cancelled. Relaxed order is enough because the flag
// announces no other data.
bool cancelou(const std::atomic<bool> *cancelada) {
    return cancelada && cancelada->load(std::memory_order_relaxed);
}

} // namespace

QString Padrao_da_Pesquisa(const QString &identificador, const QString &data,
                           const QString &SolicitarIdentificador) {
    const QString N = semAcentosNemBrancos(identificador);
    const QString D = semAcentosNemBrancos(data);
    QString P;
    // Identifier "123" and date "2024-05" give "123*2024-05" here and "2024-05*123" in the other
    // two branches.
    if (SolicitarIdentificador == u"sim_no_comeco")
        P = D.isEmpty() ? N : N + u'*' + D;
    else if (SolicitarIdentificador == u"sim_no_final")
        P = N.isEmpty() ? D : D + u'*' + N;
    else
        P = D + u'*' + N;
    // The last branch joins even when a part is empty: identifier "123" alone gives "*123", cut
    // here to "123". With both parts empty the lone "*" goes too, and the masks then match every
    // report.
    if (P.startsWith(u'*'))
        P.remove(0, 1);
    if (P.endsWith(u'*'))
        P.chop(1);
    return P;
}

QStringList Mascaras_da_Pesquisa(const QString &padrao) {
    return {u'*' + padrao + QStringLiteral("*.RTF"), u'*' + padrao + QStringLiteral("*.DOCX")};
}

QString Data_do_Atalho(AtalhoDeData atalho, const QDateTime &agora) {
    const QDate hoje = agora.date();
    switch (atalho) {
    case AtalhoDeData::Hoje:
        return hoje.toString(QStringLiteral("yyyy-MM-dd"));
    case AtalhoDeData::Ontem:
        // Steps back on the clock and not on the calendar, so the time of day in `agora` takes
        // part in the result.
        return agora.addSecs(-24 * 60 * 60).date().toString(QStringLiteral("yyyy-MM-dd"));
    case AtalhoDeData::EsteMes:
        return hoje.toString(QStringLiteral("yyyy-MM"));
    case AtalhoDeData::MesPassado:
        // addMonths falls back to the last valid day, so 31 March gives a day in February and not
        // one in early March.
        return hoje.addMonths(-1).toString(QStringLiteral("yyyy-MM"));
    case AtalhoDeData::EsteAno:
        return hoje.toString(QStringLiteral("yyyy"));
    case AtalhoDeData::AnoPassado:
        return hoje.addMonths(-12).toString(QStringLiteral("yyyy"));
    }
    return {};
}

void Procura_Laudos(const Plataforma::PastaSegura &pasta, const QStringList &mascaras,
                    const std::function<void(LaudoEncontrado &&)> &aoEncontrar,
                    const std::atomic<bool> *cancelada) {
    using Plataforma::Percurso;
    Percurso percurso;
    percurso.profundidadeMaxima = ProfundidadeMaxima;
    // Runs once for each folder visited, and its result tells the walk whether to go on. The masks
    // form the outer loop to keep the promised order, which also means that a file matching two
    // masks is reported twice; those of Mascaras_da_Pesquisa end in different extensions and
    // cannot overlap.
    percurso.entra = [&](const Plataforma::PastaDoPercurso &visitada) {
        const QString nomeDaPasta = pasta.caminho() + visitada.relativo;
        for (const QString &mascara : mascaras)
            for (const Plataforma::PastaSegura::Entrada &entrada : visitada.entradas) {
                // Checked for each entry, so that a single huge folder does not delay the stop.
                if (cancelou(cancelada))
                    return Percurso::Passo::Para;
                if (entrada.tipo != Plataforma::PastaSegura::Tipo::Arquivo ||
                    !Confere_Mascara_de_Arquivo(entrada.nome, mascara))
                    continue;
                // Asked only after the name matches, which spares a file system query for all
                // other entries. The type is tested again because the entry may have been replaced
                // since the folder was listed.
                const std::optional<Plataforma::PastaSegura::Estado> estado =
                    visitada.pasta.estado(entrada.nome);
                if (!estado || estado->tipo != Plataforma::PastaSegura::Tipo::Arquivo)
                    continue;
                // In UTC: the local time zone's rules are applied only to the
                // rows shown.
                aoEncontrar({entrada.nome, nomeDaPasta, visitada.relativo,
                             QDateTime::fromSecsSinceEpoch(estado->modificacao.tv_sec, Qt::UTC)});
            }
        // Catches a cancellation that arrived during the last entry, or in an empty folder, before
        // the walk goes on.
        return cancelou(cancelada) ? Percurso::Passo::Para : Percurso::Passo::Segue;
    };
    Plataforma::percorre(pasta, percurso);
}

void Procura_Laudos(const QString &pasta, const QStringList &mascaras,
                    const std::function<void(LaudoEncontrado &&)> &aoEncontrar,
                    const std::atomic<bool> *cancelada) {
    if (!pasta.isEmpty())
        Procura_Laudos(Plataforma::PastaSegura::abre(pasta), mascaras, aoEncontrar, cancelada);
}

// `cancelada` is atomic and used without the lock; `trava` must be held for the other members
// while the thread may be running.
struct PesquisaDeLaudos::Estado {
    std::atomic<bool> cancelada{false};
    std::mutex trava;
    Plataforma::PastaSegura pasta; // the report folder, once opened
    QList<LaudoEncontrado> encontrados;
    bool concluida = false;
};

PesquisaDeLaudos::PesquisaDeLaudos(const QString &pasta, const QStringList &mascaras)
    : estado_(std::make_shared<Estado>()) {
    // The thread holds the state it fills: a search dropped meanwhile only
    // stops it.
    auto caminhada = [estado = estado_, pasta, mascaras] {
        // Opened here: a folder on a slow share never holds the window up.
        const Plataforma::PastaSegura aberta =
            pasta.isEmpty() ? Plataforma::PastaSegura() : Plataforma::PastaSegura::abre(pasta);
        {
            // The lock ends with this block. Held during the walk, it would block the window's
            // calls, and the callback below would lock the same mutex twice.
            const std::lock_guard trava(estado->trava);
            estado->pasta = aberta;
        }
        Procura_Laudos(
            aberta, mascaras,
            [&estado](LaudoEncontrado &&laudo) {
                const std::lock_guard trava(estado->trava);
                estado->encontrados.append(std::move(laudo));
            },
            &estado->cancelada);
        // Set after the last match was added and under the same lock, so whoever sees the flag
        // true also gets every remaining report.
        const std::lock_guard trava(estado->trava);
        estado->concluida = true;
    };
    // Starting a thread can fail when the system has no resources left. The search then counts as
    // ended, so the window does not wait for results; no lock is needed because no other thread
    // exists.
    try {
        std::thread(std::move(caminhada)).detach();
    } catch (const std::system_error &erro) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromLocal8Bit(erro.what()));
        estado_->concluida = true;
    }
}

PesquisaDeLaudos::~PesquisaDeLaudos() {
    // Only asks the walk to stop; the thread's own share of the state keeps it valid until the
    // walk returns.
    estado_->cancelada.store(true);
}

QList<LaudoEncontrado> PesquisaDeLaudos::recolhe(bool *concluida) {
    const std::lock_guard trava(estado_->trava);
    if (concluida)
        *concluida = estado_->concluida;
    // Leaves an empty list behind, so each report is handed out once. Taking it under the same
    // lock as the flag keeps the two consistent.
    return std::exchange(estado_->encontrados, {});
}

Plataforma::PastaSegura PesquisaDeLaudos::pasta() const {
    const std::lock_guard trava(estado_->trava);
    // The copy is made while the lock is held, since the thread may be assigning the folder.
    return estado_->pasta;
}

Plataforma::LeituraDeArquivo Le_Laudo_Encontrado(const Plataforma::PastaSegura &pasta,
                                                 const LaudoEncontrado &laudo) {
    // `subpasta` is empty or ends with "/", so plain joining gives "123.RTF" or "2024/05/123.RTF".
    // The `pasta` field of the report is for display and takes no part in the reading.
    return pasta.leRelativo(laudo.subpasta + laudo.nome, Plataforma::LimitePadraoDeLeitura,
                            Plataforma::AvisoDeEstranho::Calar);
}
