#pragma once

#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Files replaced and removed together, in a folder every user of the
// machine writes: either every change is made or, when one fails, the ones
// already made are undone and the files are as they were. All changes are
// named (new contents in hand) before the first is made; they are made
// under the lock of each folder they touch, through the safe file layer
// (each file replaced in one step, nothing written through a link planted
// under its name, no link followed).
class InstalacaoConjunta {
public:
    // The file `nome` of the open folder `pasta` is to hold `dados`.
    void substitui(const Plataforma::PastaSegura &pasta, const QString &nome, QByteArray dados);
    // The same for the file `caminho` (its folder opened as given).
    void substitui(const QString &caminho, QByteArray dados);
    // The file `nome` of `pasta` is to be gone.
    void remove(const Plataforma::PastaSegura &pasta, const QString &nome);

    bool vazia() const { return mudancas_.isEmpty(); }

    // Makes the changes in the order given. False, with the reason in
    // `erro`, when one could not be made: the ones made before it are
    // undone (a file that stood there gets its content back, a file that
    // did not goes again). When a file to be changed cannot be read first,
    // nothing is changed at all, since it could not be given back. What
    // stands under a name but is no file of ours (a link, a pipe, a file
    // larger than any the program keeps) is not given back: undoing removes
    // the new file.
    bool aplica(QString *erro = nullptr);

    // A file larger than this is taken for no file of ours.
    static constexpr qint64 MaiorArquivo = qint64(64) << 20;

private:
    struct Mudanca {
        Plataforma::PastaSegura pasta;
        QString nome;
        QByteArray dados;
        bool remover = false;
    };
    QList<Mudanca> mudancas_;
    QString erro_; // a folder that could not be opened
};
