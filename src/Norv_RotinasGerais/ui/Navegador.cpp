#include "Norv_RotinasGerais/ui/Navegador.h"

#include "Norv_RotinasGerais/Log.h"

#include <QDesktopServices>
#include <QUrl>

bool Abre_com_Internet_Explorer(const QString &URL) {
    const QString texto = URL.trimmed();
    // "www." without a scheme is the one form fromUserInput may complete;
    // anything it would read as a local path is not a web address.
    const QUrl endereco = texto.startsWith(QLatin1String("www."), Qt::CaseInsensitive)
                              ? QUrl(QStringLiteral("http://") + texto, QUrl::TolerantMode)
                              : QUrl(texto, QUrl::TolerantMode);
    const QString esquema = endereco.scheme().toLower();
    if (!endereco.isValid() || endereco.host().isEmpty() ||
        (esquema != QLatin1String("http") && esquema != QLatin1String("https"))) {
        Alimenta_Log(
            QStringLiteral("Erro: o endereço \"%1\" não foi aberto no navegador: só endereços http e "
                           "https são abertos")
                .arg(texto));
        return false;
    }
    return QDesktopServices::openUrl(endereco);
}

bool Abre_Arquivo_da_Maquina(const QString &caminho) {
    if (!caminho.startsWith(QLatin1Char('/')))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}
