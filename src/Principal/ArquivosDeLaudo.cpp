/*
 * Decides where saved reports and their backups go, creates the folders, and writes and prunes the
 * backups. The naming functions only compute text from the settings and the time passed in, so one
 * save should take the time once and hand the same value to each of them. Report folders are
 * created by path, whereas backups are reached folder by folder through PastaSegura, starting at
 * the configuration folder. Backup failures come back as false with a reason when writing and go
 * to the log when pruning.
 */
#include "Principal/ArquivosDeLaudo.h"

#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <exception>
#include <stdexcept>

#include <sys/stat.h>

bool Exigir_Salvar_Como = true;
QString Nome_do_Arquivo_Aberto;
QString Ultimo_Tipo_de_Exame;

namespace {

// A static inside the function is built on first use, so the clock can be set at any point of
// start-up. Empty means the system clock.
std::function<QDateTime()> &relogio() {
    static std::function<QDateTime()> funcao;
    return funcao;
}

constexpr int DiasDeBackupMantidos = 30;

} // namespace

QDateTime Agora_do_Editor() {
    return relogio() ? relogio()() : QDateTime::currentDateTime();
}

QString Nome_Base_do_Laudo(const QString &formato, const QString &tipoDeExame, const QDateTime &agora) {
    // In this format "MM" is the month and "mm" the minutes. No colons are used, so the text can
    // be part of a file name.
    const QString data = agora.toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss"));
    if (formato == u"data")
        return data;
    if (formato == u"data_titulo")
        return data + u'_' + tipoDeExame;
    if (formato == u"titulo_data")
        return tipoDeExame + u'_' + data;
    return QStringLiteral("Laudo");
}

bool Pede_Identificador(const QString &modo) {
    return modo == u"sim_no_comeco" || modo == u"sim_no_final";
}

QString Aplica_Identificador(const QString &nome, const QString &identificador, const QString &modo) {
    // The mode is tested here as well, so a caller may pass an identifier without asking
    // Pede_Identificador first.
    if (identificador.isEmpty() || !Pede_Identificador(modo))
        return nome;
    // Only the identifier is converted; nome goes through unchanged. "x12" with "Laudo" gives
    // "X12_Laudo" at the start or "Laudo_X12" at the end.
    const QString seguro = UpperCase_Compativel_com_Nome_de_Arquivo(identificador, true);
    return modo == u"sim_no_comeco" ? seguro + u'_' + nome : nome + u'_' + seguro;
}

QString Pasta_Organizada_do_Laudo(const QString &base, const QString &organizacao, const QDate &hoje) {
    if (organizacao != u"1" && organizacao != u"2")
        return base;
    QString pasta = base;
    if (!pasta.endsWith(u'/'))
        pasta += u'/';
    // "Mes_" stays outside the format string, where its "M" would be read as the month. March
    // gives "Mes_03" below the year.
    pasta +=
        hoje.toString(QStringLiteral("yyyy")) + QStringLiteral("/Mes_") + hoje.toString(QStringLiteral("MM"));
    if (organizacao == u"2")
        pasta += u'/' + hoje.toString(QStringLiteral("dd"));
    return pasta;
}

bool Cria_Pasta_Protegida(const QString &pasta, QString *erro) {
    const QByteArray caminho = QFile::encodeName(pasta);
    if (::mkdir(caminho.constData(), 0770) != 0) {
        // Copied at once, because the stat call below may overwrite errno.
        const int codigo = errno;
        struct stat existente {};
        // stat follows links, so a link to a folder counts as an existing folder; a plain file of
        // that name does not and is reported as an error.
        if (codigo == EEXIST && ::stat(caminho.constData(), &existente) == 0 && S_ISDIR(existente.st_mode))
            return true;
        if (erro)
            *erro = QString::fromLocal8Bit(std::strerror(codigo));
        return false;
    }
    // The mode asked of mkdir is narrowed by the umask: set it as meant,
    // keeping the set-group-ID bit a shared parent folder passes on.
    struct stat criada {};
    // With umask 022, mkdir leaves 0750 and this restores 0770. The bit is read back first because
    // a plain 0770 could clear it. A failing chmod does not change the result.
    if (::stat(caminho.constData(), &criada) == 0)
        ::chmod(caminho.constData(), (criada.st_mode & S_ISGID) | 0770);
    return true;
}

bool Cria_Pasta_com_Niveis(const QString &pasta, QString *erro) {
    const QString destino = QDir::cleanPath(pasta);
    // An empty path is refused without a text in erro.
    if (destino.isEmpty())
        return false;
    // Each level is asked for as it is: mkdir itself tells an existing
    // folder (left as it is) from a name taken by something else.
    QString atual;
    // An absolute path such as "/a/b" splits into "", "a" and "b". The empty first level is
    // skipped, and the slash added after it makes the next one "/a".
    for (const QString &nivel : destino.split(u'/')) {
        atual += nivel;
        QString motivo;
        if (!atual.isEmpty() && !Cria_Pasta_Protegida(atual, &motivo)) {
            // The level is named only when it lies above the folder asked for. Levels already made
            // stay behind.
            if (erro)
                *erro = atual == destino ? motivo : u'"' + atual + QStringLiteral("\": ") + motivo;
            return false;
        }
        atual += u'/';
    }
    return true;
}

void Cria_Niveis_de_Pasta(const QString &base, const QString &pasta) {
    QString atual = QDir::cleanPath(base);
    const QString relativo = QDir(atual).relativeFilePath(QDir::cleanPath(pasta));
    // Nothing is created when pasta is the base itself or lies outside it. The base is not created
    // here either.
    if (relativo.isEmpty() || relativo == u"." || relativo.startsWith(QStringLiteral("..")))
        return;
    for (const QString &nivel : relativo.split(u'/', Qt::SkipEmptyParts)) {
        atual += u'/' + nivel;
        // The result is ignored, so the loop goes on to deeper levels even after a failure, unlike
        // Cria_Pasta_com_Niveis.
        if (!QFileInfo(atual).isDir())
            Cria_Pasta_Protegida(atual);
    }
}

QList<ArquivoDeLaudo> Arquivos_do_Laudo(const QString &pasta, const QString &nome, const QString &formato) {
    QString base = pasta;
    if (!base.endsWith(u'/'))
        base += u'/';
    base += nome;
    // Caminho_do_Backup strips these same three extensions, so a new format has to be added there
    // too.
    const ArquivoDeLaudo rtf{FormatoDeLaudo::RTF, base + QStringLiteral(".RTF")};
    const ArquivoDeLaudo docx{FormatoDeLaudo::DOCX, base + QStringLiteral(".DOCX")};
    const ArquivoDeLaudo pdf{FormatoDeLaudo::PDF, base + QStringLiteral(".PDF")};
    if (formato == u"rtf")
        return {rtf};
    if (formato == u"pdf")
        return {pdf};
    if (formato == u"pdf_e_rtf")
        return {rtf, pdf};
    if (formato == u"pdf_e_docx")
        return {docx, pdf};
    return {docx};
}

QString Pasta_de_Backup() {
    // No separator is added, so the configuration folder has to come with its final slash.
    return Descobre_Pasta_de_Configuracoes() + QLatin1String(Nomes::PastaDeBackup);
}

QString Caminho_do_Backup(const QString &nome, const QDateTime &agora) {
    QString arquivo = QFileInfo(nome).fileName();
    for (const char *extensao : {".RTF", ".DOCX", ".PDF"})
        if (arquivo.endsWith(QLatin1String(extensao), Qt::CaseInsensitive)) {
            // Only one known extension is cut and other dots stay: "A.1.PDF" becomes "A.1" and
            // "A.pdf.RTF" becomes "A.pdf".
            arquivo.chop(int(std::strlen(extensao)));
            break;
        }
    // The time goes in front, so files of one day sort by hour. Two backups of the same name
    // within one second share a path.
    return Pasta_de_Backup() + u'/' + agora.toString(QStringLiteral("yyyy.MM.dd")) + u'/' +
           agora.toString(QStringLiteral("HH.mm.ss.")) + arquivo + QStringLiteral(".RTF");
}

namespace {

// Names the day folders when writing and recognises them when pruning. Caminho_do_Backup spells
// the same pattern itself, so they have to change together.
QString Formato_do_Dia_de_Backup() {
    return QStringLiteral("yyyy.MM.dd");
}

// The configuration folder, opened; throws with the reason when it cannot be.
Plataforma::PastaSegura abreConfiguracoes() {
    QString erro;
    Plataforma::PastaSegura pasta = Plataforma::PastaSegura::abre(Descobre_Pasta_de_Configuracoes(), &erro);
    // Both callers catch this: one turns it into erro, the other into a log line. The text travels
    // as UTF-8 and is read back as such.
    if (!pasta.valida())
        throw std::runtime_error(erro.toStdString());
    return pasta;
}

} // namespace

bool Grava_Backup_do_Laudo(const QString &nome, const QDateTime &agora, const QByteArray &rtf,
                           QString *erro) {
    // Only the file name is taken from this path; the folders are opened one inside the other
    // below.
    const QString caminho = Caminho_do_Backup(nome, agora);
    try {
        const Plataforma::PastaSegura configuracoes = abreConfiguracoes();
        // The name passes through nomeSemCaixa here and in the pruning, so both work on the same
        // folder.
        const Plataforma::PastaSegura backup =
            configuracoes.criaSubpasta(configuracoes.nomeSemCaixa(QLatin1String(Nomes::PastaDeBackup)),
                                       Nomes::ModoDePastaDeLaudos, erro);
        if (!backup.valida())
            return false;
        const Plataforma::PastaSegura dia =
            backup.criaSubpasta(agora.toString(Formato_do_Dia_de_Backup()), Nomes::ModoDePastaDeLaudos, erro);
        // The write is tried only once the day folder is valid.
        return dia.valida() && dia.grava(QFileInfo(caminho).fileName(), rtf, Nomes::ModoDeLaudo, erro);
    } catch (const std::exception &excecao) {
        if (erro)
            *erro = QString::fromUtf8(excecao.what());
        return false;
    }
}

void Exclui_os_Backups_de_Laudo_mais_antigos() {
    const QString prefixo = QStringLiteral("Erro ao excluir backups antigos de laudos: ");
    try {
        const Plataforma::PastaSegura configuracoes = abreConfiguracoes();
        const QString nome = configuracoes.nomeSemCaixa(QLatin1String(Nomes::PastaDeBackup));
        // No backup folder yet is normal and ends quietly; anything there that is not a folder is
        // logged and left.
        switch (configuracoes.tipo(nome)) {
        case Plataforma::PastaSegura::Tipo::Nenhum:
            return;
        case Plataforma::PastaSegura::Tipo::Pasta:
            break;
        default:
            Alimenta_Log(prefixo + QStringLiteral("\"%1\" não é uma pasta; nada foi excluído")
                                       .arg(configuracoes.caminhoDe(nome)));
            return;
        }
        QString erro;
        const Plataforma::PastaSegura backup = configuracoes.subpasta(nome, &erro);
        if (!backup.valida()) {
            Alimenta_Log(prefixo + erro);
            return;
        }
        // Only day folders count and go: whatever else is there (another
        // user's folder, a link) is not the program's to delete.
        QStringList dias;
        for (const QString &entrada : backup.entradas())
            if (QDate::fromString(entrada, Formato_do_Dia_de_Backup()).isValid() &&
                backup.tipo(entrada) == Plataforma::PastaSegura::Tipo::Pasta)
                dias << entrada;
        dias.sort();
        // The oldest name is first after sorting: with 33 folders, three go. Each is taken off the
        // list before its removal is tried, so a failure is logged and the loop still ends,
        // without a newer folder going in its place.
        while (dias.size() > DiasDeBackupMantidos) {
            const QString dia = dias.takeFirst();
            if (!backup.removeSubpasta(dia, &erro))
                Alimenta_Log(prefixo + erro);
        }
    } catch (const std::exception &erro) {
        Alimenta_Log(prefixo + QString::fromUtf8(erro.what()));
    }
}

namespace Norv_Testes {
// relogio() returns a reference to the stored function, so this assignment changes what
// Agora_do_Editor calls from then on.
void Define_Relogio_do_Editor(std::function<QDateTime()> funcao) {
    relogio() = std::move(funcao);
}
} // namespace Norv_Testes
