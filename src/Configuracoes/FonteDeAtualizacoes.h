#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// Where new versions of the program are found, and what the status bar
// tells about them. Both the manual check and the update thread use it.

// The maker's downloads folder, used when no shared update folder is set.
// A build setting (-DSOLVAN_ENDERECO_DE_DOWNLOADS=...); tests replace it.
extern QString Endereco_de_Downloads_do_Fabricante;

// The notice the update thread leaves for the status bar, and the folder of
// the newest installer. Written on the main thread only (the update thread
// hands them over); the main window draws the notice and, when it is
// clicked, runs the manual check.
extern QString Texto_da_StatusBar;
extern QString URL_Para_Download;
inline const QString Aviso_de_Atualizacao_Disponivel =
    QStringLiteral("Existe uma atualização disponível. Clique aqui para baixá-la e instalá-la.");

// Where the update client reads its three files, parsed once from the text
// of a setting: a folder of this machine (a path that begins with "/", or a
// "file://" address of this machine) or an "http://" or "https://" address
// with a host. Anything else is refused: another scheme, an address without
// a host, a "file://" address with a query or a fragment, an encoded "/" or
// a ".." anywhere. The setting is anyone's of the folder's group to write, so
// nothing in it may change which file is read: the client never glues a file
// name to the text, it reads the name inside the folder or adds it to the
// address as a path segment.
class FonteDeAtualizacoes {
public:
    enum class Tipo { Recusada, Pasta, Web };

    static FonteDeAtualizacoes interpreta(const QString &texto);

    Tipo tipo() const { return tipo_; }
    bool valida() const { return tipo_ != Tipo::Recusada; }
    bool ehPasta() const { return tipo_ == Tipo::Pasta; }
    // Why it was refused (Portuguese, no final full stop).
    const QString &motivo() const { return motivo_; }
    // A folder source: the folder, ending with "/".
    const QString &pasta() const { return pasta_; }
    // A web source: its address (the path ends with "/"), and the address
    // of its file `nome`.
    const QUrl &endereco() const { return endereco_; }
    QUrl enderecoDe(const QString &nome) const;
    // What it names, for the user: the folder or the address (ending with
    // "/"); the text as given when refused (a control character in it
    // replaced, so that it stays one line of a log).
    QString texto() const;

private:
    Tipo tipo_ = Tipo::Recusada;
    QString texto_, motivo_, pasta_;
    QUrl endereco_; // its path ends with "/"
};

// What a source may be, in the user's words, for the messages that refuse one.
QString Fontes_de_Atualizacoes_Aceitas();

// The update source in use: the folder or address `servidorAtualizacoes`
// when it is set, else `enderecoDoFabricante`. The same rule, and the same
// parse, serve the manual check, the update thread and the self-test.
FonteDeAtualizacoes Fonte_de_Atualizacoes(const QString &servidorAtualizacoes,
                                          const QString &enderecoDoFabricante);

// The installer's name ("Instala_" + executable).
QString Nome_do_Instalador();

// The newest version in a version file: its last line, read line by line
// as a text reader does (a final line break ends the last line; an empty
// line after it is the last line; no lines give "").
QString Ultima_Versao_do_Arquivo(const QByteArray &conteudo);

// The running program's own file version, "%d.%d.%d.%d".
QString Versao_do_Programa_em_Uso();
