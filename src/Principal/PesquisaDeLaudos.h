#pragma once

#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

// The search of saved reports: the program keeps no archive of its own, so
// reports are found by their file names (patient identifier and date, as
// the editor names the files it saves) in the report folder and its
// sub-folders. Widget-free; the window is
// Principal/ui/FormPesquisaExamesAnteriores.h.

// The pattern of the file masks: the identifier and the date typed, each
// without accents and with every blank made "_", joined by "*" in the order
// the saved names carry them (SolicitarIdentificador: "sim_no_comeco"
// identifier first, "sim_no_final" and any other value date first; with
// only one of them, "sim_no_comeco" and "sim_no_final" take that one alone),
// then one leading and one trailing "*" removed.
QString Padrao_da_Pesquisa(const QString &identificador, const QString &data,
                           const QString &SolicitarIdentificador);

// "*" + padrao + "*.RTF" and "*" + padrao + "*.DOCX", in this order.
QStringList Mascaras_da_Pesquisa(const QString &padrao);

// The date shortcuts, written into the date field.
enum class AtalhoDeData { Hoje, Ontem, EsteMes, MesPassado, EsteAno, AnoPassado };
// "hoje" today as "yyyy-MM-dd"; "ontem" 24 hours before `agora` as
// "yyyy-MM-dd"; "este mês" "yyyy-MM"; "mês passado" one month back as
// "yyyy-MM"; "este ano" "yyyy"; "ano passado" twelve months back as "yyyy".
QString Data_do_Atalho(AtalhoDeData atalho, const QDateTime &agora);

struct LaudoEncontrado {
    QString nome;         // the file's name
    QString pasta;        // its folder as shown, ending with "/"
    QString subpasta;     // its folder below the report folder ("" or "a/b/"), as it is read
    QDateTime modificado; // last modification (in UTC)
    bool operator==(const LaudoEncontrado &) const = default;
};

// Walks the report folder `pasta`, opened once, and its real sub-folders
// through what was opened (Plataforma::percorre): in each folder, every
// plain file matching the first mask (as the Windows file search matches:
// '*', '?', letters without regard to case), then every one matching the
// second, and so on, each in name order without regard to case; then each
// sub-folder in the same order. A link is neither entered nor found: it
// leads out of the report folder (a folder of the user's own: nothing is
// logged). `aoEncontrar` gets each match as it is found; the walk stops soon
// after `cancelada` becomes true.
void Procura_Laudos(const Plataforma::PastaSegura &pasta, const QStringList &mascaras,
                    const std::function<void(LaudoEncontrado &&)> &aoEncontrar,
                    const std::atomic<bool> *cancelada = nullptr);
// The same for the folder of that path, opened once.
void Procura_Laudos(const QString &pasta, const QStringList &mascaras,
                    const std::function<void(LaudoEncontrado &&)> &aoEncontrar,
                    const std::atomic<bool> *cancelada = nullptr);

// One search walking on a thread of its own, so that a large folder (or a
// slow network share) never holds the window up. The window takes what was
// found so far whenever it likes and drops the search (which cancels it)
// when it no longer needs it; a cancelled walk ends on its own, and nobody
// waits for it.
class PesquisaDeLaudos {
public:
    PesquisaDeLaudos(const QString &pasta, const QStringList &mascaras);
    ~PesquisaDeLaudos();
    PesquisaDeLaudos(const PesquisaDeLaudos &) = delete;
    PesquisaDeLaudos &operator=(const PesquisaDeLaudos &) = delete;

    // The reports found since the last call, in the walk's order;
    // `concluida` tells whether the walk had ended by then (nothing more
    // will come).
    QList<LaudoEncontrado> recolhe(bool *concluida);
    // The report folder as the walk opened it (invalid until then): what
    // the search found is read through it (Le_Laudo_Encontrado).
    Plataforma::PastaSegura pasta() const;

private:
    struct Estado;
    std::shared_ptr<Estado> estado_;
};

// Reads a report a search found through the folder the search opened
// (PesquisaDeLaudos::pasta), so that the file read is the one found, never
// one a link swapped in for a folder of it meanwhile.
Plataforma::LeituraDeArquivo Le_Laudo_Encontrado(const Plataforma::PastaSegura &pasta,
                                                 const LaudoEncontrado &laudo);
