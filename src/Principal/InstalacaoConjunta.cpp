/*
 * Queues file replacements and removals and carries them out as one set. The queueing methods
 * write nothing; a folder that cannot be opened is remembered and makes the later run fail before
 * it touches a file. The run locks the folders, reads what every name holds now, then makes the
 * changes in order, and on a failure walks back over the ones made, using the contents read.
 */
#include "Principal/InstalacaoConjunta.h"

#include "Norv_RotinasGerais/Erros.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"

#include <memory>
#include <optional>

namespace {

using Plataforma::LeituraDeArquivo;
using Plataforma::PastaSegura;

// What stood under a name before the change: its bytes, or nothing (no
// entry, or an entry that is no file of ours).
using Anterior = std::optional<QByteArray>;

// `erro` is dereferenced unchecked, so it may not be null; it is written only on failure.
bool grava(const PastaSegura &pasta, const QString &nome, const QByteArray &dados, QString *erro) {
    QString motivo;
    if (pasta.grava(nome, dados, Nomes::ModoCompartilhado, &motivo))
        return true;
    *erro = Falha_ao_Gravar(pasta.caminhoDe(nome), motivo);
    return false;
}

bool apaga(const PastaSegura &pasta, const QString &nome, QString *erro) {
    QString motivo;
    if (pasta.removeArquivo(nome, &motivo))
        return true;
    *erro = QStringLiteral("Não foi possível apagar \"%1\": %2").arg(pasta.caminhoDe(nome), motivo);
    return false;
}

} // namespace

void InstalacaoConjunta::substitui(const PastaSegura &pasta, const QString &nome, QByteArray dados) {
    mudancas_.append({pasta, nome, std::move(dados), false});
}

void InstalacaoConjunta::substitui(const QString &caminho, QByteArray dados) {
    QString nome;
    QString erro;
    const PastaSegura pasta = PastaSegura::doArquivo(caminho, &nome, &erro);
    // Only the first folder failure is kept. The change is queued all the same, with a folder that
    // is not valid, which is harmless only because aplica() returns on `erro_` before using the
    // list.
    if (!pasta.valida() && erro_.isEmpty())
        erro_ = QStringLiteral("Não foi possível abrir a pasta de \"%1\": %2").arg(caminho, erro);
    mudancas_.append({pasta, nome, std::move(dados), false});
}

void InstalacaoConjunta::remove(const PastaSegura &pasta, const QString &nome) {
    mudancas_.append({pasta, nome, {}, true});
}

bool InstalacaoConjunta::aplica(QString *erro) {
    QString motivo = erro_;
    // Captures by reference, so it hands over `motivo` as it stands when called, undo failures
    // included.
    const auto falha = [&] {
        if (erro)
            *erro = motivo;
        return false;
    };
    if (!motivo.isEmpty())
        return falha();

    // The lock of every folder touched, so no one saves a file of the set
    // halfway through.
    std::vector<std::unique_ptr<Plataforma::TravaDaPasta>> travas;
    // Paths already locked, compared as text, so that several changes in one folder take one lock.
    // The locks last until the function returns and so cover the reading and the undoing too.
    QStringList travadas;
    for (const Mudanca &mudanca : std::as_const(mudancas_))
        if (!travadas.contains(mudanca.pasta.caminho())) {
            travadas << mudanca.pasta.caminho();
            travas.push_back(std::make_unique<Plataforma::TravaDaPasta>(mudanca.pasta.caminho()));
        }

    // Runs parallel to `mudancas_`, same index. All of it is read before the first write, so a
    // name queued twice has its original content in both entries.
    QList<Anterior> anteriores;
    anteriores.reserve(mudancas_.size());
    for (const Mudanca &mudanca : std::as_const(mudancas_)) {
        LeituraDeArquivo leitura = mudanca.pasta.le(mudanca.nome, MaiorArquivo);
        if (leitura.estado == LeituraDeArquivo::Estado::Falhou) {
            motivo = QStringLiteral("Não foi possível ler \"%1\": %2")
                         .arg(mudanca.pasta.caminhoDe(mudanca.nome), leitura.erro);
            return falha();
        }
        anteriores.append(leitura.lido() ? Anterior(std::move(leitura.bytes)) : std::nullopt);
    }

    for (qsizetype i = 0; i < mudancas_.size(); ++i) {
        const Mudanca &mudanca = mudancas_.at(i);
        const bool feita = mudanca.remover ? apaga(mudanca.pasta, mudanca.nome, &motivo)
                                           : grava(mudanca.pasta, mudanca.nome, mudanca.dados, &motivo);
        if (feita)
            continue;
        // Newest first, from the change before the failed one: if the third fails (i = 2), entries
        // 1 and 0 are undone. One that cannot be undone adds its reason to `motivo` and the loop
        // goes on to the rest.
        for (qsizetype j = i - 1; j >= 0; --j) {
            const Mudanca &feitaAntes = mudancas_.at(j);
            const Anterior &anterior = anteriores.at(j);
            QString falhaAoDesfazer;
            const bool desfeita = anterior
                                      ? grava(feitaAntes.pasta, feitaAntes.nome, *anterior, &falhaAoDesfazer)
                                      : apaga(feitaAntes.pasta, feitaAntes.nome, &falhaAoDesfazer);
            if (!desfeita)
                motivo += QStringLiteral(". Ao desfazer: ") + falhaAoDesfazer;
        }
        return falha();
    }
    return true;
}
