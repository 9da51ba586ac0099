#include "Principal/PesquisaDeLaudos.h"

#include "Norv_RotinasGerais/ArquivosEPastas.h"
#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Norv_RotinasGerais/Log.h"

#include <QFile>

#include <algorithm>
#include <mutex>
#include <system_error>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString semAcentosNemBrancos(const QString &texto) {
    return RemoveCaracteresAcentuados(texto).replace(u' ', u'_');
}

bool cancelou(const std::atomic<bool> *cancelada) {
    return cancelada && cancelada->load(std::memory_order_relaxed);
}

struct Entrada {
    QString nome;
    QByteArray bytes; // the name as the file system has it
};

bool antes(const Entrada &a, const Entrada &b) {
    const int ordem = a.nome.compare(b.nome, Qt::CaseInsensitive);
    return ordem != 0 ? ordem < 0 : a.nome < b.nome;
}

// One folder: its matches reported, then each sub-folder walked. The folder
// is read whole and closed before the walk goes down, so a deep tree never
// holds more than one folder open.
void percorre(const QByteArray &caminho, const QStringList &mascaras,
              const std::function<void(LaudoEncontrado &&)> &aoEncontrar,
              const std::atomic<bool> *cancelada) {
    const int fd = ::open(caminho.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR *pasta = ::fdopendir(fd);
    if (!pasta) {
        ::close(fd);
        return;
    }
    QList<Entrada> arquivos, subpastas;
    while (const dirent *entrada = ::readdir(pasta)) {
        if (cancelou(cancelada))
            break;
        const QByteArray bytes(entrada->d_name);
        if (bytes == "." || bytes == "..")
            continue;
        unsigned char tipo = entrada->d_type;
        if (tipo == DT_UNKNOWN || tipo == DT_LNK) {
            // A link counts as the file it leads to, never as a folder.
            struct stat estado {};
            if (::fstatat(::dirfd(pasta), entrada->d_name, &estado,
                          tipo == DT_LNK ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            tipo = S_ISREG(estado.st_mode)                     ? DT_REG
                   : S_ISDIR(estado.st_mode) && tipo != DT_LNK ? DT_DIR
                                                               : DT_UNKNOWN;
        }
        if (tipo == DT_REG)
            arquivos.append({QFile::decodeName(bytes), bytes});
        else if (tipo == DT_DIR)
            subpastas.append({QFile::decodeName(bytes), bytes});
    }
    std::sort(arquivos.begin(), arquivos.end(), antes);
    const QString nomeDaPasta = QFile::decodeName(caminho);
    for (const QString &mascara : mascaras)
        for (const Entrada &arquivo : std::as_const(arquivos)) {
            if (cancelou(cancelada))
                break;
            if (!Confere_Mascara_de_Arquivo(arquivo.nome, mascara))
                continue;
            struct stat estado {};
            if (::fstatat(::dirfd(pasta), arquivo.bytes.constData(), &estado, 0) != 0)
                continue;
            // In UTC: the local time zone's rules are applied only to the
            // rows shown.
            aoEncontrar(
                {arquivo.nome, nomeDaPasta, QDateTime::fromSecsSinceEpoch(estado.st_mtim.tv_sec, Qt::UTC)});
        }
    ::closedir(pasta);

    std::sort(subpastas.begin(), subpastas.end(), antes);
    for (const Entrada &subpasta : std::as_const(subpastas)) {
        if (cancelou(cancelada))
            return;
        percorre(caminho + subpasta.bytes + '/', mascaras, aoEncontrar, cancelada);
    }
}

} // namespace

QString Padrao_da_Pesquisa(const QString &identificador, const QString &data,
                           const QString &SolicitarIdentificador) {
    const QString N = semAcentosNemBrancos(identificador);
    const QString D = semAcentosNemBrancos(data);
    QString P;
    if (SolicitarIdentificador == u"sim_no_comeco")
        P = D.isEmpty() ? N : N + u'*' + D;
    else if (SolicitarIdentificador == u"sim_no_final")
        P = N.isEmpty() ? D : D + u'*' + N;
    else
        P = D + u'*' + N;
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
        return agora.addSecs(-24 * 60 * 60).date().toString(QStringLiteral("yyyy-MM-dd"));
    case AtalhoDeData::EsteMes:
        return hoje.toString(QStringLiteral("yyyy-MM"));
    case AtalhoDeData::MesPassado:
        return hoje.addMonths(-1).toString(QStringLiteral("yyyy-MM"));
    case AtalhoDeData::EsteAno:
        return hoje.toString(QStringLiteral("yyyy"));
    case AtalhoDeData::AnoPassado:
        return hoje.addMonths(-12).toString(QStringLiteral("yyyy"));
    }
    return {};
}

void Procura_Laudos(const QString &pasta, const QStringList &mascaras,
                    const std::function<void(LaudoEncontrado &&)> &aoEncontrar,
                    const std::atomic<bool> *cancelada) {
    if (pasta.isEmpty())
        return;
    QByteArray caminho = QFile::encodeName(pasta);
    if (!caminho.endsWith('/'))
        caminho += '/';
    percorre(caminho, mascaras, aoEncontrar, cancelada);
}

struct PesquisaDeLaudos::Estado {
    std::atomic<bool> cancelada{false};
    std::mutex trava;
    QList<LaudoEncontrado> encontrados;
    bool concluida = false;
};

PesquisaDeLaudos::PesquisaDeLaudos(const QString &pasta, const QStringList &mascaras)
    : estado_(std::make_shared<Estado>()) {
    // The thread holds the state it fills: a search dropped meanwhile only
    // stops it.
    auto caminhada = [estado = estado_, pasta, mascaras] {
        Procura_Laudos(
            pasta, mascaras,
            [&estado](LaudoEncontrado &&laudo) {
                const std::lock_guard trava(estado->trava);
                estado->encontrados.append(std::move(laudo));
            },
            &estado->cancelada);
        const std::lock_guard trava(estado->trava);
        estado->concluida = true;
    };
    try {
        std::thread(std::move(caminhada)).detach();
    } catch (const std::system_error &erro) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromLocal8Bit(erro.what()));
        estado_->concluida = true;
    }
}

PesquisaDeLaudos::~PesquisaDeLaudos() {
    estado_->cancelada.store(true);
}

QList<LaudoEncontrado> PesquisaDeLaudos::recolhe(bool *concluida) {
    const std::lock_guard trava(estado_->trava);
    if (concluida)
        *concluida = estado_->concluida;
    return std::exchange(estado_->encontrados, {});
}
