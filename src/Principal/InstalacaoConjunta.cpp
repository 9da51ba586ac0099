#include "Principal/InstalacaoConjunta.h"

#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

// Settings, phrase bank, lists and templates are shared by every user of
// the group.
constexpr mode_t ModoCompartilhado = 0664;

// What stood under a name before the change: its bytes, or nothing (no
// entry, or an entry that is no file of ours).
struct Anterior {
    QString caminho;
    std::optional<QByteArray> dados;
};

enum class Leitura { Lida, SemArquivo, Falhou };

Leitura leAnterior(const QString &caminho, Anterior &anterior, QString *erro) {
    anterior.caminho = caminho;
    const QFileInfo info(caminho);
    if (info.isSymLink() || !info.exists() || !info.isFile() ||
        info.size() > InstalacaoConjunta::MaiorArquivo)
        return Leitura::SemArquivo;
    anterior.dados = Plataforma::leSemSeguirLigacoes(caminho, erro, InstalacaoConjunta::MaiorArquivo);
    return anterior.dados ? Leitura::Lida : Leitura::Falhou;
}

bool removeEntrada(const QString &caminho, QString *erro) {
    if (!Plataforma::existeEntrada(caminho) || QFile::remove(caminho))
        return true;
    *erro = QStringLiteral("Não foi possível apagar \"%1\"").arg(caminho);
    return false;
}

bool grava(const QString &caminho, const QByteArray &dados, QString *erro) {
    QString motivo;
    if (Plataforma::gravaSemSeguirLigacoes(caminho, dados, ModoCompartilhado, &motivo))
        return true;
    *erro = QStringLiteral("Não foi possível gravar \"%1\": %2").arg(caminho, motivo);
    return false;
}

bool devolve(const Anterior &anterior, QString *erro) {
    return anterior.dados ? grava(anterior.caminho, *anterior.dados, erro)
                          : removeEntrada(anterior.caminho, erro);
}

} // namespace

void InstalacaoConjunta::substitui(const QString &caminho, QByteArray dados) {
    mudancas_.append({caminho, std::move(dados), false});
}

void InstalacaoConjunta::remove(const QString &caminho) {
    mudancas_.append({caminho, {}, true});
}

bool InstalacaoConjunta::aplica(QString *erro) {
    QList<Anterior> anteriores;
    anteriores.reserve(mudancas_.size());
    for (const Mudanca &mudanca : std::as_const(mudancas_)) {
        Anterior anterior;
        QString motivo;
        if (leAnterior(mudanca.caminho, anterior, &motivo) == Leitura::Falhou) {
            if (erro)
                *erro = QStringLiteral("Não foi possível ler \"%1\": %2").arg(mudanca.caminho, motivo);
            return false;
        }
        anteriores.append(std::move(anterior));
    }
    for (qsizetype i = 0; i < mudancas_.size(); ++i) {
        const Mudanca &mudanca = mudancas_.at(i);
        QString motivo;
        const bool feita = mudanca.remover ? removeEntrada(mudanca.caminho, &motivo)
                                           : grava(mudanca.caminho, mudanca.dados, &motivo);
        if (feita)
            continue;
        QString desfeito;
        for (qsizetype j = i - 1; j >= 0; --j) {
            QString falha;
            if (!devolve(anteriores.at(j), &falha))
                desfeito += QStringLiteral(". Ao desfazer: ") + falha;
        }
        if (erro)
            *erro = motivo + desfeito;
        return false;
    }
    return true;
}
