/*
 * Installs, removes and queries a systemd service by handling its unit file directly and leaving
 * the rest to systemctl. Registration builds the unit's text, writes it, reloads systemd and
 * enables the unit, undoing the file if a later step fails. Removal goes the other way: disable,
 * delete, reload. The functions keep no state; the folder and the systemctl program come from the
 * GerenciadorDeServicos passed in.
 */
#include "Plataforma/Sistema/RegistroDeServico.h"

#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/ExecucaoDeProgramas.h"

#include <QFile>

namespace Plataforma {

namespace {

// systemctl talks to the service manager only; a minute is far more than it needs.
constexpr int LimiteDoSystemctl = 60 * 1000;
// A unit file is a few lines.
constexpr qint64 MaiorArquivoDeUnidade = 64 * 1024;

QString arquivoDaUnidade(const QString &nome, const GerenciadorDeServicos &gerenciador) {
    return gerenciador.pastaDeUnidades + QLatin1Char('/') + nome + QStringLiteral(".service");
}

bool systemctl(const GerenciadorDeServicos &gerenciador, const QStringList &argumentos, QString *erro) {
    const FimDoPrograma fim =
        executaEAguarda(gerenciador.systemctl, argumentos, {}, SaidaDoPrograma::Capturada, LimiteDoSystemctl);
    // Success takes all three: the program started, was not cut short, and returned 0.
    if (fim.iniciado && fim.terminouNormalmente && fim.codigoDeSaida == 0)
        return true;
    if (erro) {
        // A program that never started has no output, so the reason comes from `fim.erro`;
        // otherwise what systemctl printed is the reason.
        const QString comando = gerenciador.systemctl + QLatin1Char(' ') + argumentos.join(QLatin1Char(' '));
        *erro = !fim.iniciado ? QStringLiteral("%1: %2").arg(comando, fim.erro)
                              : QStringLiteral("%1: %2").arg(comando, QString::fromUtf8(fim.saida).trimmed());
    }
    return false;
}

} // namespace

QString argumentoDeUnidade(const QString &argumento) {
    QString texto;
    for (const QChar c : argumento) {
        // The backslash goes in before the character, while '%' and '$' are doubled after it. So
        // 5% "x" comes out as "5%% \"x\"", outer quotes included.
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            texto += QLatin1Char('\\');
        texto += c;
        if (c == QLatin1Char('%') || c == QLatin1Char('$'))
            texto += c; // "%%" and "$$" stand for the character itself
    }
    return QLatin1Char('"') + texto + QLatin1Char('"');
}

QString textoDaUnidade(const DescricaoDoServico &servico) {
    QString texto;
    texto += QStringLiteral("[Unit]\n");
    texto += QStringLiteral("Description=%1\n").arg(servico.descricao);
    texto += QStringLiteral("After=local-fs.target\n");
    texto += QStringLiteral("\n[Service]\n");
    texto += QStringLiteral("Type=simple\n");
    texto += QStringLiteral("ExecStart=%1\n").arg(argumentoDeUnidade(servico.executavel));
    texto +=
        QStringLiteral("# A program the service started (an installer) runs on when the service stops.\n");
    texto += QStringLiteral("KillMode=process\n");
    // Without a state folder both lines are left out, since the mode only has meaning for that
    // folder.
    if (!servico.pastaDeEstado.isEmpty()) {
        texto += QStringLiteral("StateDirectory=%1\n").arg(servico.pastaDeEstado);
        texto += QStringLiteral("StateDirectoryMode=0700\n");
    }
    texto += QStringLiteral("\n[Install]\n");
    texto += QStringLiteral("WantedBy=multi-user.target\n");
    return texto;
}

bool registraServico(const DescricaoDoServico &servico, const GerenciadorDeServicos &gerenciador,
                     QString *erro) {
    const QString unidade = servico.nome + QStringLiteral(".service");
    const QString arquivo = arquivoDaUnidade(servico.nome, gerenciador);
    // Must be read before the write below replaces it: this is the copy the rollback puts back.
    const LeituraDeArquivo anterior = leSemSeguirLigacoes(arquivo, MaiorArquivoDeUnidade);
    if (!gravaSemSeguirLigacoes(arquivo, textoDaUnidade(servico).toUtf8(), 0644, erro))
        return false;
    // The reload comes first so that systemd knows the new file when it is enabled. The first
    // failing step stops the chain, and its reason stays in `erro`.
    if (systemctl(gerenciador, {QStringLiteral("daemon-reload")}, erro) &&
        systemctl(gerenciador, {QStringLiteral("enable"), unidade}, erro))
        return true;
    // A unit left behind in the administrator's folder would override the
    // packaged one: what stood there before comes back.
    if (anterior.lido())
        gravaSemSeguirLigacoes(arquivo, anterior.bytes, 0644);
    else
        removeSemSeguirLigacoes(arquivo);
    // Reloads once more so that systemd drops the unit just undone. The null pointer keeps this
    // call from overwriting the reason for the first failure.
    systemctl(gerenciador, {QStringLiteral("daemon-reload")}, nullptr);
    return false;
}

bool removeServico(const QString &nome, const GerenciadorDeServicos &gerenciador, QString *erro) {
    const QString arquivo = arquivoDaUnidade(nome, gerenciador);
    // Tested before anything is run, so a missing service gets a plain message and systemctl is
    // not called.
    if (!existeEntrada(arquivo)) {
        if (erro)
            *erro = QStringLiteral("The service %1 is not installed (%2 does not exist).").arg(nome, arquivo);
        return false;
    }
    // The unit is disabled while its file still exists, so no enabling link is left pointing at a
    // missing file. If this fails, the file stays where it is.
    if (!systemctl(gerenciador, {QStringLiteral("disable"), nome + QStringLiteral(".service")}, erro))
        return false;
    if (!QFile::remove(arquivo)) {
        if (erro)
            *erro = QStringLiteral("Cannot remove \"%1\".").arg(arquivo);
        return false;
    }
    // By now the file is gone, so false here means only that systemd has not reloaded.
    return systemctl(gerenciador, {QStringLiteral("daemon-reload")}, erro);
}

bool servicoEmExecucao(const QString &nome, const GerenciadorDeServicos &gerenciador, int limiteEmMs) {
    // Does not go through the helper above: the caller sets the time limit, and a non-zero exit
    // code is an ordinary "not running" answer rather than an error to describe.
    const FimDoPrograma fim = executaEAguarda(
        gerenciador.systemctl,
        {QStringLiteral("is-active"), QStringLiteral("--quiet"), nome + QStringLiteral(".service")}, {},
        SaidaDoPrograma::Descartada, limiteEmMs);
    return fim.iniciado && fim.terminouNormalmente && fim.codigoDeSaida == 0;
}

} // namespace Plataforma
