#pragma once

#include "Plataforma/Sistema/BlocoDeVersao.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFile;

#include <optional>

namespace Plataforma {

// The one file-version reader. It finds the version block of an executable:
// - in a Windows PE image (32 or 64 bits), its version resource (type 16,
//   preferably name 1, first language), as the system's own lookup does;
// - in an ELF file, its ".versioninfo" section, where our build puts it.
// The file may be hostile: every offset and length is checked against the
// file before it is used, and only the pieces needed are read.
// nullopt when the file has no block, cannot be read or is damaged.
std::optional<QByteArray> blocoDeVersaoDoArquivo(const QString &caminho);

// The same for a whole file image already in memory.
std::optional<QByteArray> blocoDeVersaoDaImagem(QByteArrayView imagem);

// Resource types of a PE image.
inline constexpr quint32 TipoDeRecursoDadosBrutos = 10; // RCDATA

// The data of a resource of a Windows PE image: numeric type `tipo`, name
// `nomePreferido` when the image has it, else the first name of that type;
// the first language. nullopt when the file is no PE image, has no such
// resource, or the resource is larger than `maior` bytes or not wholly in the
// file.
std::optional<QByteArray> recursoDoArquivo(const QString &caminho, quint32 tipo, quint32 nomePreferido = 1,
                                           qint64 maior = 1LL << 30);

// The block of the file, interpreted (BlocoDeVersao::interpreta).
// An empty `caminho` means the running executable. Only a regular file is
// read (a link to one is followed); a pipe under the name is never waited on.
std::optional<BlocoDeVersao> leVersaoDoArquivo(const QString &caminho);
// The same for a file already open for reading (in a shared folder, opened
// through the safe file layer).
std::optional<BlocoDeVersao> leVersaoDoArquivoAberto(QFile &arquivo);

} // namespace Plataforma
