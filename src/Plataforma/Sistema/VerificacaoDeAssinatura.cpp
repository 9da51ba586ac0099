/*
 * Runs osslsigncode twice, first to learn its version and then to verify the file with the options
 * that version accepts. verificaAssinatura checks both input files and finds the program before it
 * starts anything, and each early return leaves codigo at its initial -1 with the reason in
 * descricao. The version text passes through versaoDoOsslsigncode to argumentosDeVerificacao.
 */
#include "Plataforma/Sistema/VerificacaoDeAssinatura.h"

#include "Plataforma/Sistema/ExecucaoDeProgramas.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace Plataforma {

namespace {

// A verification reads the file and the certificates only; anything that
// takes longer than this is stuck.
constexpr int LimiteDoVerificador = 10 * 60 * 1000;

// Pairs compare number by number, so 2.10 counts as later than 2.9, which a comparison as text
// would get wrong.
bool anterior(const std::pair<int, int> &versao, int maior, int menor) {
    return versao < std::pair<int, int>(maior, menor);
}

} // namespace

std::optional<std::pair<int, int>> versaoDoOsslsigncode(const QString &saidaDeVersao) {
    // At most four digits are captured for each number, so toInt below cannot overflow.
    static const QRegularExpression padrao(QStringLiteral("^osslsigncode\\s+(\\d{1,4})\\.(\\d{1,4})"));
    const auto achado = padrao.match(saidaDeVersao.trimmed());
    if (!achado.hasMatch())
        return std::nullopt;
    return std::pair<int, int>(achado.captured(1).toInt(), achado.captured(2).toInt());
}

QStringList argumentosDeVerificacao(const std::optional<std::pair<int, int>> &versao, const QString &arquivo,
                                    const ConfiancaDeAssinatura &confianca) {
    QStringList argumentos{QStringLiteral("verify"), QStringLiteral("-in"), arquivo,
                           QStringLiteral("-CAfile"), confianca.autoridadeCertificadora};
    // The three tests are independent: version 2.8 gets "-ignore-timestamp" and "-ignore-cdp" but
    // not "-ignore-crl", which it would reject as unknown.
    if (!versao || !anterior(*versao, 2, 4))
        argumentos << QStringLiteral("-ignore-timestamp");
    if (!versao || !anterior(*versao, 2, 8))
        argumentos << QStringLiteral("-ignore-cdp");
    if (!versao || !anterior(*versao, 2, 9))
        argumentos << QStringLiteral("-ignore-crl");
    if (!confianca.assinante.isEmpty())
        argumentos << QStringLiteral("-require-leaf-hash") << confianca.assinante;
    return argumentos;
}

ResultadoDaAssinatura verificaAssinatura(const QString &arquivo, const ConfiancaDeAssinatura &confianca) {
    ResultadoDaAssinatura resultado;
    if (!QFileInfo(arquivo).isFile()) {
        resultado.descricao = QStringLiteral("\"%1\" does not exist.").arg(arquivo);
        return resultado;
    }
    if (confianca.autoridadeCertificadora.isEmpty() ||
        !QFileInfo(confianca.autoridadeCertificadora).isFile()) {
        resultado.descricao = QStringLiteral("The certificate authority file \"%1\" does not exist.")
                                  .arg(confianca.autoridadeCertificadora);
        return resultado;
    }
    const QString verificador = QStandardPaths::findExecutable(QStringLiteral("osslsigncode"));
    if (verificador.isEmpty()) {
        resultado.descricao = QStringLiteral("osslsigncode was not found.");
        return resultado;
    }
    // The outcome of this run is not tested: output that does not parse becomes nullopt, which
    // selects every option.
    const FimDoPrograma versao = executaEAguarda(verificador, {QStringLiteral("--version")}, {},
                                                 SaidaDoPrograma::Capturada, LimiteDoVerificador);
    const FimDoPrograma fim = executaEAguarda(
        verificador,
        argumentosDeVerificacao(versaoDoOsslsigncode(QString::fromUtf8(versao.saida)), arquivo, confianca),
        {}, SaidaDoPrograma::Capturada, LimiteDoVerificador);
    resultado.descricao = fim.iniciado ? QString::fromUtf8(fim.saida) : fim.erro;
    // A verifier that did not start or did not end normally gave no verdict, so its exit code is
    // not used.
    if (!fim.iniciado || !fim.terminouNormalmente)
        resultado.codigo = -1;
    else
        resultado.codigo = fim.codigoDeSaida == 0 ? 0 : qMax(1, fim.codigoDeSaida);
    return resultado;
}

} // namespace Plataforma
