#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands in for the browser while it lives: the desktop's requests to open
// an address of the given schemes are recorded, never opened.
class NavegadorDeTeste : public QObject {
    Q_OBJECT
public:
    explicit NavegadorDeTeste(const QStringList &esquemas = {"http", "https", "ftp", "file", "mailto",
                                                             "javascript"});
    ~NavegadorDeTeste() override;

    QList<QUrl> abertos;

public slots:
    void abre(const QUrl &url) { abertos.append(url); }

private:
    QStringList esquemas_;
};
