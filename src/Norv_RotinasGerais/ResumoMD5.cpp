#include "Norv_RotinasGerais/ResumoMD5.h"

#include "Norv_RotinasGerais/Erros.h"

#include <QFile>

#include <openssl/evp.h>
#include <sys/file.h>

#include <memory>

namespace {

[[noreturn]] void falha(const QString &arquivo, const QString &motivo) {
    throw ErroDoSistema(QStringLiteral("Cannot open file \"%1\". %2").arg(arquivo, motivo));
}

} // namespace

QString MD5(const QString &FileName) {
    QFile arquivo(FileName);
    if (!arquivo.open(QIODevice::ReadOnly))
        falha(FileName, arquivo.errorString());
    if (::flock(arquivo.handle(), LOCK_SH | LOCK_NB) != 0)
        falha(FileName,
              QStringLiteral("The process cannot access the file because it is being used by another "
                             "process."));
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexto(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!contexto || EVP_DigestInit_ex(contexto.get(), EVP_md5(), nullptr) != 1)
        throw ErroDoSistema(QStringLiteral("MD5 is not available"));
    QByteArray bloco(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 lidos = arquivo.read(bloco.data(), bloco.size());
        if (lidos < 0)
            throw ErroDoSistema(
                QStringLiteral("Read error on \"%1\". %2").arg(FileName, arquivo.errorString()));
        if (lidos == 0)
            break;
        EVP_DigestUpdate(contexto.get(), bloco.constData(), size_t(lidos));
    }
    unsigned char resumo[EVP_MAX_MD_SIZE];
    unsigned int tamanho = 0;
    EVP_DigestFinal_ex(contexto.get(), resumo, &tamanho);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(resumo), int(tamanho)).toHex().toUpper());
}
