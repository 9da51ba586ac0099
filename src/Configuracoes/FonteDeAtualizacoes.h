#pragma once

#include <QByteArray>
#include <QString>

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

// The update source: the shared folder `servidorAtualizacoes` followed by
// "/" when it is set, else `enderecoDoFabricante`. File names are appended
// directly.
QString Fonte_de_Atualizacoes(const QString &servidorAtualizacoes, const QString &enderecoDoFabricante);

// The installer's name ("Instala_" + executable).
QString Nome_do_Instalador();

// The newest version in a version file: its last line, read line by line
// as a text reader does (a final line break ends the last line; an empty
// line after it is the last line; no lines give "").
QString Ultima_Versao_do_Arquivo(const QByteArray &conteudo);

// The running program's own file version, "%d.%d.%d.%d".
QString Versao_do_Programa_em_Uso();
