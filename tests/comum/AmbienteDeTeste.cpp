/*
 * Gives the tests a private configuration environment and small helpers for files, INI sections,
 * logs, forms and processes. PastaDeConfiguracoesTemporaria redirects two environment variables to
 * temporary folders and puts the old values back when it ends. Those variables belong to the whole
 * process, so objects that overlap must end in the reverse order of their creation. The readers
 * build on leArquivo and the writers on gravaArquivo, which reports failures through Qt Test.
 */
#include "comum/AmbienteDeTeste.h"

#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <QtTest>

#include <sys/stat.h>

namespace {

// QTemporaryDir's own name for a folder of this program, in `base`.
QString modeloDePastaTemporaria(const QString &base) {
    // QTemporaryDir replaces the final XXXXXX with characters that make the name unique; a
    // template with a full path also decides where the folder is made.
    const QString programa = QCoreApplication::applicationName();
    return (base.isEmpty() ? QDir::tempPath() : base) + u'/' +
           (programa.isEmpty() ? QStringLiteral("qt_temp") : programa) + QStringLiteral("-XXXXXX");
}

} // namespace

PastaDeConfiguracoesTemporaria::PastaDeConfiguracoesTemporaria(const QString &base)
    : pasta_(modeloDePastaTemporaria(base)) {
    // Whether each variable existed is kept apart from its value, because qgetenv gives an empty
    // array both for an unset variable and for an empty one.
    tinhaAnterior_ = qEnvironmentVariableIsSet("NORV_ZA_CONFIG_DIR");
    anterior_ = qgetenv("NORV_ZA_CONFIG_DIR");
    tinhaVeredictosAnterior_ = qEnvironmentVariableIsSet("NORV_ZA_VEREDICTOS_DIR");
    veredictosAnterior_ = qgetenv("NORV_ZA_VEREDICTOS_DIR");
    qputenv("NORV_ZA_CONFIG_DIR", QFile::encodeName(pasta_.path()));
    qputenv("NORV_ZA_VEREDICTOS_DIR", QFile::encodeName(veredictos()));
    Norv_Testes::Esquece_Pasta_de_Configuracoes();
}

// The body runs before the members are destroyed, so the variables no longer name the temporary
// folders when QTemporaryDir removes them.
PastaDeConfiguracoesTemporaria::~PastaDeConfiguracoesTemporaria() {
    const auto restaura = [](const char *variavel, bool tinha, const QByteArray &valor) {
        if (tinha)
            qputenv(variavel, valor);
        else
            qunsetenv(variavel);
    };
    restaura("NORV_ZA_CONFIG_DIR", tinhaAnterior_, anterior_);
    restaura("NORV_ZA_VEREDICTOS_DIR", tinhaVeredictosAnterior_, veredictosAnterior_);
    Norv_Testes::Esquece_Pasta_de_Configuracoes();
}

QString PastaDeConfiguracoesTemporaria::caminho() const {
    return pasta_.path() + QLatin1Char('/');
}

QString PastaDeConfiguracoesTemporaria::veredictos() const {
    return outras_.path() + QStringLiteral("/veredictos/");
}

QString PastaTemporariaEmMemoria() {
    const QString memoria = QStringLiteral("/dev/shm");
    const QFileInfo info(memoria);
    return info.isDir() && info.isWritable() ? memoria : QDir::tempPath();
}

QByteArray leArquivo(const QString &caminho) {
    QFile arquivo(caminho);
    // A file that can't be opened and an empty one give the same result; a test that must tell
    // them apart has to check existence itself.
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return arquivo.readAll();
}

QStringList linhasDaSecao(const QString &arquivoIni, const QString &secao) {
    QStringList linhas;
    bool naSecao = false;
    for (const QString &linha : QString::fromUtf8(leArquivo(arquivoIni)).split(QLatin1Char('\n'))) {
        const QString limpa = linha.trimmed();
        // Each header decides anew whether the lines after it count, so a section that appears
        // twice yields the lines of both. Trimming also drops the "\r" left by splitting at "\n".
        if (limpa.startsWith(QLatin1Char('[')))
            naSecao = limpa.compare(QLatin1Char('[') + secao + QLatin1Char(']'), Qt::CaseInsensitive) == 0;
        else if (naSecao && !limpa.isEmpty())
            linhas.append(limpa);
    }
    return linhas;
}

void gravaArquivo(const QString &caminho, const QByteArray &conteudo) {
    QFile arquivo(caminho);
    // A failed check returns from this function only: the test is marked as failed, but its caller
    // carries on.
    QVERIFY2(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(caminho));
    QCOMPARE(arquivo.write(conteudo), conteudo.size());
}

void gravaVeredictos(const PastaDeConfiguracoesTemporaria &cfg, const QByteArray &texto) {
    QVERIFY(QDir().mkpath(cfg.veredictos()));
    gravaArquivo(cfg.veredictos() + QStringLiteral("veredictos.ini"), texto);
}

QString dadoDeTeste(const QString &relativo) {
    return QStringLiteral(SOLVAN_TEST_DATA "/") + relativo;
}

QStringList textosDoArquivoDeLog(const QString &arquivoDeLog) {
    QStringList textos;
    const QString log = QString::fromUtf8(leArquivo(arquivoDeLog));
    // Cuts at the first " = ", so a later one stays in the text, and drops the closing period:
    // "10h-ana = a = b." gives "a = b".
    for (const QString &linha : log.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        textos << linha.mid(linha.indexOf(QStringLiteral(" = ")) + 3).chopped(1);
    return textos;
}

bool abreComCaptura(QWidget &formulario) {
    formulario.show();
    if (!QTest::qWaitForWindowExposed(&formulario))
        return false;
    if (const QString captura = qEnvironmentVariable("SOLVAN_CAPTURA_DE_CONFIGURACOES"); !captura.isEmpty()) {
        formulario.grab().save(captura);
        QString inteiro = captura;
        // The second picture is taken only when the form has this child. The path must contain
        // ".png", or both pictures would go to the same file.
        if (auto *conteudo = formulario.findChild<QWidget *>(QStringLiteral("conteudoDoScrollBox1")))
            conteudo->grab().save(inteiro.replace(QStringLiteral(".png"), QStringLiteral("_inteiro.png")));
    }
    return true;
}

bool processoExecutaOArquivo(qint64 pid, const QString &caminho) {
    // Device and inode identify the file itself, whatever its path. A file put in place of the old
    // one has another inode, and a process that has ended makes the first stat fail; both give
    // false.
    struct stat emExecucao {};
    struct stat arquivo {};
    return ::stat(QFile::encodeName(QStringLiteral("/proc/%1/exe").arg(pid)).constData(), &emExecucao) == 0 &&
           ::stat(QFile::encodeName(caminho).constData(), &arquivo) == 0 &&
           emExecucao.st_dev == arquivo.st_dev && emExecucao.st_ino == arquivo.st_ino;
}
