#include "Norv_RotinasGerais/ui/Navegador.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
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

void Abre_Arquivo_da_Maquina(const QString &caminho, std::function<void()> falhou) {
    const QString abridor = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!caminho.startsWith(QLatin1Char('/')) || abridor.isEmpty()) {
        Alimenta_Log(QStringLiteral("Erro: \"%1\" não foi aberto: %2")
                         .arg(caminho, abridor.isEmpty() ? QStringLiteral("não há xdg-open neste computador")
                                                         : QStringLiteral("o caminho não é absoluto")));
        falhou();
        return;
    }
    // xdg-open tells by its exit status whether something took the file;
    // the desktop's own call only tells whether xdg-open started.
    auto *processo = new QProcess(QCoreApplication::instance());
    processo->setProgram(abridor);
    processo->setArguments({caminho});
    processo->setStandardInputFile(QProcess::nullDevice());
    processo->setStandardOutputFile(QProcess::nullDevice());
    processo->setStandardErrorFile(QProcess::nullDevice());
    auto avisa = [processo, caminho, falhou](const QString &motivo) {
        processo->disconnect();
        processo->deleteLater();
        if (motivo.isEmpty())
            return;
        Alimenta_Log(QStringLiteral("Erro: \"%1\" não foi aberto: %2").arg(caminho, motivo));
        falhou();
    };
    QObject::connect(processo, &QProcess::finished, processo,
                     [avisa](int codigo, QProcess::ExitStatus estado) {
                         if (estado != QProcess::NormalExit)
                             avisa(QStringLiteral("o xdg-open terminou de forma anormal"));
                         else if (codigo != 0)
                             avisa(QStringLiteral("o xdg-open terminou com o código %1 (nenhum "
                                                  "aplicativo abre este tipo de arquivo?)")
                                       .arg(codigo));
                         else
                             avisa({});
                     });
    QObject::connect(
        processo, &QProcess::errorOccurred, processo, [processo, avisa](QProcess::ProcessError erro) {
            if (erro == QProcess::FailedToStart)
                avisa(QStringLiteral("o xdg-open não pôde ser executado: ") + processo->errorString());
        });
    processo->start();
}

void Exibe_Arquivo_da_Maquina(const QString &caminho, bool existe, const QString &titulo,
                              const QString &ausente, const QString &semVisualizador) {
    auto avisa = [=](const QString &motivo) {
        Mostra_Mensagem(titulo + u'\n' + motivo + u'\n' + QDir::toNativeSeparators(caminho),
                        TipoDeDialogo::Aviso);
    };
    if (!existe) {
        Alimenta_Log(QStringLiteral("Erro: \"%1\" não foi encontrado").arg(caminho));
        avisa(ausente);
        return;
    }
    Abre_Arquivo_da_Maquina(caminho, [avisa, semVisualizador] { avisa(semVisualizador); });
}
