#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// ZIP packages in memory, through libzip, with limits for packages from
// outside: how many entries, how many bytes each entry and the whole package
// may unpack to (a small package that unpacks to gigabytes is refused as
// soon as the limit is passed, whatever sizes its directory claims).
namespace Plataforma {

struct LimitesDeZip {
    qint64 entradas = 10000;
    qint64 bytesPorEntrada = 64 * 1024 * 1024;
    qint64 bytesNoTotal = 256 * 1024 * 1024;
};

struct EntradaDeZip {
    QString nome;
    bool ligacao = false; // a symbolic link (as a Unix zip stores it)
};

class LeitorZip {
public:
    LeitorZip();
    ~LeitorZip();
    LeitorZip(const LeitorZip &) = delete;
    LeitorZip &operator=(const LeitorZip &) = delete;

    // False, with the reason in `erro`, when `pacote` is no ZIP package or
    // has more entries than the limits allow.
    bool abre(QByteArray pacote, QString *erro, LimitesDeZip limites = {});
    // Entry names are matched without regard to letter case, as packages
    // made on Windows expect.
    bool contem(const QString &nome) const;
    // Every entry, in stored order.
    QList<EntradaDeZip> entradas() const;
    // The unpacked entry; nothing when missing, damaged, encrypted or over
    // the limits, with the reason in `erro`.
    std::optional<QByteArray> le(const QString &nome, QString *erro);

private:
    struct Estado;
    Estado *estado_ = nullptr;
};

// A ZIP package of the entries in this order (deflated; fixed dates, so the
// same entries give the same bytes). Empty, with the reason in `erro`, on
// failure.
QByteArray criaZip(const QList<QPair<QString, QByteArray>> &entradas, QString *erro = nullptr);

} // namespace Plataforma
