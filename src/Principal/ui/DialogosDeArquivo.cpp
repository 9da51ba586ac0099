/*
 * Runs the open, save and folder dialogs, translating Windows-style filter text for Qt. Saving and
 * opening each configure a QFileDialog and hand it to one shared routine, which applies the
 * request, shows it and reports the path with the index of the filter used. The last folder used
 * is shared by all of them for the length of the run and feeds the choice of the next starting
 * folder.
 */
#include "Principal/ui/DialogosDeArquivo.h"

#include "Norv_RotinasGerais/ui/Dialogos.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The single extension of a filter ("*.DOCX" -> "DOCX"), empty for "*.*" or
// several patterns.
QString extensaoDoFiltro(const QString &padroes) {
    if (padroes.contains(u';') || !padroes.startsWith(QStringLiteral("*.")))
        return {};
    const QString extensao = padroes.mid(2);
    return extensao.contains(u'*') || extensao.contains(u'?') ? QString() : extensao;
}

// Takes the odd positions, the patterns. Filtros_de_Arquivo walks the same pairs in the same
// order, so one filter index serves both lists.
QStringList padroesDoWindows(const QString &filtros) {
    const QStringList partes = filtros.split(u'|');
    QStringList padroes;
    for (qsizetype i = 1; i < partes.size(); i += 2)
        padroes << partes.at(i);
    return padroes;
}

// The folder of the last file chosen in any of the program's file dialogs.
QString &ultimaPasta() {
    static QString pasta;
    return pasta;
}

std::optional<ArquivoEscolhido> executa(QFileDialog &dialogo, const PedidoDeArquivo &pedido) {
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setWindowTitle(pedido.titulo);
    const QStringList filtros = Filtros_de_Arquivo(pedido.filtros);
    dialogo.setNameFilters(filtros);
    if (pedido.filtroInicial >= 0 && pedido.filtroInicial < filtros.size())
        dialogo.selectNameFilter(filtros.at(pedido.filtroInicial));
    // The directory is set before the proposed name, because a name with a full path moves the
    // dialog to its own folder and a later setDirectory would undo that.
    dialogo.setDirectory(Pasta_Inicial_do_Dialogo(pedido.pastaInicial));
    if (!pedido.nomeProposto.isEmpty())
        dialogo.selectFile(pedido.nomeProposto);
    if (Executa_Modal(dialogo) != QDialog::Accepted)
        return std::nullopt;
    const QString caminho = dialogo.selectedFiles().value(0);
    if (caminho.isEmpty())
        return std::nullopt;
    ultimaPasta() = QFileInfo(caminho).absolutePath();
    // A selected filter that is not found in the list gives -1, which becomes 0, so the index is
    // never negative.
    return ArquivoEscolhido{caminho,
                            int(std::max<qsizetype>(0, filtros.indexOf(dialogo.selectedNameFilter())))};
}

} // namespace

QString Pasta_Inicial_do_Dialogo(const QString &pastaPedida) {
    // Each candidate is checked on disk at every call, so a remembered folder that has since been
    // removed is passed over.
    for (const QString &pasta :
         {pastaPedida, ultimaPasta(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)})
        if (!pasta.isEmpty() && QFileInfo(pasta).isDir())
            return pasta;
    return QDir::homePath();
}

QString Escolhe_Pasta(const QString &titulo, const QString &pastaPedida) {
    const QString pasta = BrowseDialog(titulo, Pasta_Inicial_do_Dialogo(pastaPedida));
    // Cancelling leaves the remembered folder as it was.
    if (!pasta.isEmpty())
        ultimaPasta() = pasta;
    return pasta;
}

QStringList Filtros_de_Arquivo(const QString &filtrosDoWindows) {
    const QStringList partes = filtrosDoWindows.split(u'|');
    QStringList filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString padroes = partes.at(i + 1);
        padroes.replace(u';', u' ');
        const QString &descricao = partes.at(i);
        // A description that shows its patterns already ("All (*.jpg;*.bmp)")
        // keeps them as the filter's own.
        const qsizetype abre = descricao.lastIndexOf(u'(');
        // Both sides are compared with spaces between patterns: "Figuras (*.png;*.jpg)" with
        // "*.png;*.jpg" matches and becomes "Figuras (*.png *.jpg)", while "Microsoft Word" with
        // "*.DOCX" gets its patterns appended.
        if (descricao.endsWith(u')') && abre >= 0 &&
            QString(descricao.mid(abre + 1, descricao.size() - abre - 2)).replace(u';', u' ') == padroes)
            filtros << descricao.left(abre) + u'(' + padroes + u')';
        else
            filtros << descricao + QStringLiteral(" (") + padroes + u')';
    }
    return filtros;
}

std::optional<ArquivoEscolhido> Escolhe_Arquivo_Para_Salvar(const PedidoDeArquivo &pedido, QWidget *pai) {
    QFileDialog dialogo(pai);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    // The extension is added after the dialog closes, so a question asked inside it would be about
    // the name without the extension.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    std::optional<ArquivoEscolhido> escolhido = executa(dialogo, pedido);
    if (!escolhido)
        return escolhido;
    // Only a name with no suffix is completed: "laudo" under "*.DOCX" becomes "laudo.DOCX", while
    // "laudo.v2" stays as typed. Under "*.*" or several patterns the default extension is used,
    // and if that is empty too the name is unchanged.
    if (QFileInfo(escolhido->caminho).suffix().isEmpty()) {
        QString extensao = extensaoDoFiltro(padroesDoWindows(pedido.filtros).value(escolhido->filtro));
        if (extensao.isEmpty())
            extensao = pedido.extensaoPadrao;
        if (!extensao.isEmpty())
            escolhido->caminho += u'.' + extensao;
    }
    return escolhido;
}

std::optional<ArquivoEscolhido> Escolhe_Arquivo_Para_Abrir(const PedidoDeArquivo &pedido, QWidget *pai) {
    QFileDialog dialogo(pai);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    std::optional<ArquivoEscolhido> escolhido = executa(dialogo, pedido);
    if (escolhido && !QFileInfo(escolhido->caminho).isFile())
        return std::nullopt;
    return escolhido;
}
