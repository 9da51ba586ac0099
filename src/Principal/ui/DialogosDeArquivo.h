#pragma once

#include <QList>
#include <QString>

#include <optional>

class QWidget;

// The file dialogs of the report editor, shown through Executa_Modal (so a
// test answers them: it gets the QFileDialog, may select a file and a
// filter, and gives the result).

// A file dialog as the program describes it: filters written the Windows
// way ("Microsoft Word|*.DOCX|Arquivo de texto RTF|*.RTF"), the index of the
// filter selected at first, the default extension without its dot.
struct PedidoDeArquivo {
    QString titulo;
    QString filtros;
    int filtroInicial = 0;
    QString extensaoPadrao;
    QString nomeProposto; // a file name or a full path
    QString pastaInicial; // see Pasta_Inicial_do_Dialogo
};

struct ArquivoEscolhido {
    QString caminho;
    int filtro = 0; // index of the filter selected when the user confirmed
};

// The folder a file dialog starts in: `pastaPedida` when it is a folder,
// else the folder of the last file or folder chosen in any of the program's
// file and folder dialogs, else the user's documents folder, else his home
// (never the folder the program happened to be started in). A proposed name
// given with its full path starts the dialog in that file's folder instead.
QString Pasta_Inicial_do_Dialogo(const QString &pastaPedida);

// The folder picker (BrowseDialog) opened where the file dialogs open
// (Pasta_Inicial_do_Dialogo): the chosen folder, or the empty text when
// cancelled.
QString Escolhe_Pasta(const QString &titulo, const QString &pastaPedida);

// The filters of a Windows filter text as Qt names them ("Microsoft Word
// (*.DOCX)"). Patterns match without regard to letter case.
QStringList Filtros_de_Arquivo(const QString &filtrosDoWindows);

// The save dialog: the chosen path (a name typed without an extension gets
// that of the selected filter, or the default one), or nothing when
// cancelled. The dialog asks nothing about replacing a file.
std::optional<ArquivoEscolhido> Escolhe_Arquivo_Para_Salvar(const PedidoDeArquivo &pedido, QWidget *pai);

// The open dialog: an existing file, or nothing when cancelled.
std::optional<ArquivoEscolhido> Escolhe_Arquivo_Para_Abrir(const PedidoDeArquivo &pedido, QWidget *pai);
