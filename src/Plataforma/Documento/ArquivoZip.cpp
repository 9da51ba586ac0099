/*
 * Packages are read and built wholly in memory through libzip. Opening indexes the entries by
 * name, and each later read looks up that index and unpacks one entry against limits kept for as
 * long as the archive is open. Opening again discards the earlier archive and its byte count
 * first, so a failed opening leaves the reader empty. Building is independent of the reader: it
 * queues the entries, lets libzip write them when the archive closes, and then reads the finished
 * bytes back.
 */
#include "Plataforma/Documento/ArquivoZip.h"

#include <zip.h>

#include <ctime>
#include <memory>

namespace Plataforma {

struct LeitorZip::Estado {
    QByteArray pacote; // libzip reads from these bytes while the archive is open
    zip_t *arquivo = nullptr;
    QHash<QString, zip_uint64_t> indices; // lower-case name -> index
    QList<EntradaDeZip> entradas;
    LimitesDeZip limites;
    // Bytes unpacked by successful reads so far, counted against bytesNoTotal. Reading the same
    // entry twice counts it twice.
    qint64 lidos = 0;

    // Discarding closes the archive without writing. The destructor body runs before the members
    // go, so `pacote` still exists while libzip lets go of it; this also cleans up when abre gives
    // up after opening.
    ~Estado() {
        if (arquivo)
            zip_discard(arquivo);
    }
};

LeitorZip::LeitorZip() = default;

// Defined here because the header only declares Estado, and delete needs the complete type.
LeitorZip::~LeitorZip() {
    delete estado_;
}

namespace {

QString mensagem(zip_error_t *erro) {
    return QString::fromLocal8Bit(zip_error_strerror(erro));
}

} // namespace

bool LeitorZip::abre(QByteArray pacote, QString *erro, LimitesDeZip limites) {
    delete estado_;
    estado_ = nullptr;
    auto estado = std::make_unique<Estado>();
    estado->pacote = std::move(pacote);
    estado->limites = limites;
    zip_error_t falha;
    zip_error_init(&falha);
    // libzip neither copies nor frees these bytes (the 0), so they must already be in the state
    // object that lives as long as the archive.
    zip_source_t *fonte =
        zip_source_buffer_create(estado->pacote.constData(), zip_uint64_t(estado->pacote.size()), 0, &falha);
    if (fonte)
        estado->arquivo = zip_open_from_source(fonte, ZIP_RDONLY, &falha);
    if (!estado->arquivo) {
        if (erro)
            *erro = QStringLiteral("O arquivo não é um pacote ZIP válido (%1).").arg(mensagem(&falha));
        // An opened archive owns its source; after a failed opening it is still ours to free.
        if (fonte)
            zip_source_free(fonte);
        zip_error_fini(&falha);
        return false;
    }
    zip_error_fini(&falha);
    const zip_int64_t total = zip_get_num_entries(estado->arquivo, 0);
    // Tested before any name is indexed. With the default limit, 10000 entries pass and 10001 are
    // refused.
    if (total < 0 || total > limites.entradas) {
        if (erro)
            *erro = QStringLiteral("O pacote ZIP tem entradas demais.");
        return false;
    }
    for (zip_int64_t i = 0; i < total; ++i) {
        const char *nome = zip_get_name(estado->arquivo, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!nome)
            continue;
        // Names that differ only in case share one key and the last one wins: with "A.xml" at 0
        // and "a.xml" at 3, le unpacks entry 3, while entradas lists both.
        estado->indices.insert(QString::fromUtf8(nome).toLower(), zip_uint64_t(i));
        zip_uint8_t sistema = 0;
        zip_uint32_t atributos = 0;
        zip_file_get_external_attributes(estado->arquivo, zip_uint64_t(i), 0, &sistema, &atributos);
        // For a Unix entry the upper 16 bits hold the file mode, and 0170000 masks its type: a
        // mode of 0120777 leaves 0120000, a symbolic link.
        const bool ligacao = sistema == ZIP_OPSYS_UNIX && ((atributos >> 16) & 0170000) == 0120000;
        estado->entradas.append({QString::fromUtf8(nome), ligacao});
    }
    // Ownership passes on only here; each earlier return lets the unique_ptr destroy the half-made
    // state.
    estado_ = estado.release();
    return true;
}

bool LeitorZip::contem(const QString &nome) const {
    return estado_ && estado_->indices.contains(nome.toLower());
}

QList<EntradaDeZip> LeitorZip::entradas() const {
    return estado_ ? estado_->entradas : QList<EntradaDeZip>();
}

std::optional<QByteArray> LeitorZip::le(const QString &nome, QString *erro) {
    const auto falha = [&](const QString &motivo) -> std::optional<QByteArray> {
        if (erro)
            *erro = motivo;
        return std::nullopt;
    };
    if (!estado_)
        return falha(QStringLiteral("Nenhum pacote ZIP aberto."));
    const auto achado = estado_->indices.constFind(nome.toLower());
    if (achado == estado_->indices.constEnd())
        return falha(QStringLiteral("O pacote não tem a parte %1.").arg(nome));
    zip_file_t *entrada = zip_fopen_index(estado_->arquivo, *achado, 0);
    if (!entrada)
        return falha(QStringLiteral("A parte %1 não pode ser lida (%2).")
                         .arg(nome, QString::fromLocal8Bit(zip_strerror(estado_->arquivo))));
    // The sizes in the directory are not trusted: reading stops at the
    // limits whatever the entry claims.
    const qint64 limite =
        std::min(estado_->limites.bytesPorEntrada, estado_->limites.bytesNoTotal - estado_->lidos);
    QByteArray conteudo;
    char bloco[65536];
    bool excedeu = false;
    bool danificada = false;
    for (;;) {
        const zip_int64_t lidos = zip_fread(entrada, bloco, sizeof bloco);
        if (lidos < 0) {
            danificada = true;
            break;
        }
        if (lidos == 0)
            break;
        // Tested before appending, so the result never grows past the limit. With the default
        // limits and 200 MiB already read, the limit is the smaller of 64 and 56 MiB; an entry of
        // exactly 56 MiB still passes.
        if (conteudo.size() + lidos > limite) {
            excedeu = true;
            break;
        }
        conteudo.append(bloco, qsizetype(lidos));
    }
    zip_fclose(entrada);
    if (excedeu)
        return falha(QStringLiteral("A parte %1 é grande demais.").arg(nome));
    if (danificada)
        return falha(QStringLiteral("A parte %1 está danificada.").arg(nome));
    // Only an entry that is returned uses up the total; the failed reads above leave it unchanged.
    estado_->lidos += conteudo.size();
    return conteudo;
}

QByteArray criaZip(const QList<QPair<QString, QByteArray>> &entradas, QString *erro) {
    zip_error_t falha;
    zip_error_init(&falha);
    // The reason is turned into a string before this body runs, so `falha` can be released here
    // even when the text came from it.
    const auto erroDe = [&](const QString &motivo) {
        if (erro)
            *erro = motivo;
        zip_error_fini(&falha);
        return QByteArray();
    };
    zip_source_t *destino = zip_source_buffer_create(nullptr, 0, 0, &falha);
    if (!destino)
        return erroDe(mensagem(&falha));
    // The archive gives up its reference to the buffer when it is closed or discarded. This extra
    // one keeps the buffer readable afterwards, and the exits below must release it.
    zip_source_keep(destino);
    zip_t *arquivo = zip_open_from_source(destino, ZIP_TRUNCATE, &falha);
    if (!arquivo) {
        zip_source_free(destino);
        return erroDe(mensagem(&falha));
    }
    // 1 January 2001, noon: a fixed date (local time, as ZIP keeps it).
    std::tm data{};
    // tm_year counts from 1900, so 101 is 2001, and the zeroed tm_mon is January. The -1 below
    // lets mktime work out daylight saving time.
    data.tm_year = 101;
    data.tm_mday = 1;
    data.tm_hour = 12;
    data.tm_isdst = -1;
    const time_t quando = std::mktime(&data);
    for (const auto &[nome, conteudo] : entradas) {
        // The source only points at the caller's bytes, which libzip reads in zip_close, so
        // `entradas` must stay unchanged until then.
        zip_source_t *fonte =
            zip_source_buffer(arquivo, conteudo.constData(), zip_uint64_t(conteudo.size()), 0);
        const zip_int64_t indice =
            fonte ? zip_file_add(arquivo, nome.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8) : -1;
        // A successful add takes over the source, so it is freed only on failure. A name already
        // in the package makes the add fail, and with it the whole package.
        if (indice < 0) {
            if (fonte)
                zip_source_free(fonte);
            const QString motivo = QString::fromLocal8Bit(zip_strerror(arquivo));
            zip_discard(arquivo);
            zip_source_free(destino);
            return erroDe(motivo);
        }
        zip_file_set_mtime(arquivo, zip_uint64_t(indice), quando, 0);
    }
    if (zip_close(arquivo) < 0) {
        // A failed close leaves the archive open, so it still has to be discarded, and its error
        // text must be read before that.
        const QString motivo = QString::fromLocal8Bit(zip_strerror(arquivo));
        zip_discard(arquivo);
        zip_source_free(destino);
        return erroDe(motivo);
    }
    QByteArray pacote;
    zip_stat_t estatistica;
    if (zip_source_stat(destino, &estatistica) == 0 && zip_source_open(destino) == 0) {
        pacote.resize(qsizetype(estatistica.size));
        const zip_int64_t lidos = zip_source_read(destino, pacote.data(), estatistica.size);
        zip_source_close(destino);
        // A short read is dropped whole, so a truncated package becomes the error below instead of
        // a result.
        if (lidos != zip_int64_t(estatistica.size))
            pacote.clear();
    }
    zip_source_free(destino);
    if (pacote.isEmpty())
        return erroDe(QStringLiteral("O pacote ZIP não pôde ser montado."));
    zip_error_fini(&falha);
    return pacote;
}

} // namespace Plataforma
