#include "Norv_RotinasGerais/ArquivosEPastas.h"

#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString comBarraFinal(const QString &pasta) {
    return pasta.isEmpty() || pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

QString semBarraFinal(QString caminho) {
    while (caminho.size() > 1 && caminho.endsWith(QLatin1Char('/')))
        caminho.chop(1);
    return caminho;
}

bool confereDesde(const QString &nome, qsizetype n, const QString &mascara, qsizetype m) {
    // Greedy matching with one back-track point for the last '*'.
    qsizetype estrelaM = -1, estrelaN = -1;
    while (n < nome.size()) {
        if (m < mascara.size() && mascara.at(m) == QLatin1Char('*')) {
            estrelaM = m++;
            estrelaN = n;
        } else if (m < mascara.size() && (mascara.at(m) == QLatin1Char('?') ||
                                          QStringView(mascara).sliced(m, 1).compare(
                                              QStringView(nome).sliced(n, 1), Qt::CaseInsensitive) == 0)) {
            ++m;
            ++n;
        } else if (estrelaM >= 0) {
            m = estrelaM + 1;
            n = ++estrelaN;
        } else {
            return false;
        }
    }
    while (m < mascara.size() && mascara.at(m) == QLatin1Char('*'))
        ++m;
    return m == mascara.size();
}

// "x - Cópia", then "x - Cópia (2)", ... before the extension of a file.
QString nomeLivre(const QString &destino, bool ehPasta) {
    const QFileInfo info(destino);
    const QString pasta = comBarraFinal(info.path());
    const QString base = ehPasta ? info.fileName() : info.completeBaseName();
    const QString extensao =
        ehPasta || info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int i = 1;; ++i) {
        const QString candidato = pasta + base + QStringLiteral(" - Cópia") +
                                  (i > 1 ? QStringLiteral(" (%1)").arg(i) : QString()) + extensao;
        if (!QFileInfo(candidato).exists() && !QFileInfo(candidato).isSymLink())
            return candidato;
    }
}

// Through the safe file layer: only a regular file is read (never a link, a
// pipe or a device, which hold no settings), and the copy replaces the
// target in one step, never writing through a link planted there. The copy
// keeps its source's modification time, set on the new file before it takes
// its name.
bool copiaArquivo(const QString &origem, const QString &destino) {
    const Plataforma::LeituraDeArquivo leitura = Plataforma::leSemSeguirLigacoes(origem);
    if (!leitura.lido())
        return false;
    Plataforma::GravacaoAtomica copia(destino);
    copia.defineModificacao(leitura.modificacao);
    return copia.abre() && copia.escreve(leitura.bytes) && copia.conclui();
}

// The folder `origem`, opened once, walked into the folder `destino` (made
// when missing; a link there is replaced, never entered): only what lies in
// the folder opened is copied, whatever is swapped in it meanwhile.
bool copiaPasta(const QString &origem, const QString &destino) {
    const Plataforma::PastaSegura fonte = Plataforma::PastaSegura::abre(origem);
    QString nome;
    const Plataforma::PastaSegura pai = Plataforma::PastaSegura::doArquivo(destino, &nome);
    if (!fonte.valida() || !pai.valida())
        return false;
    if (pai.tipo(nome) == Plataforma::PastaSegura::Tipo::Ligacao && !pai.removeArquivo(nome))
        return false;
    const Plataforma::PastaSegura alvo = pai.criaSubpasta(nome, std::nullopt);
    return alvo.valida() && Plataforma::copiaArvore(fonte, alvo, {});
}

// The canonical form of a path that may not exist yet (its folder must).
QString canonicoDoDestino(const QString &caminho) {
    const QFileInfo info(caminho);
    if (info.exists())
        return info.canonicalFilePath();
    const QString pasta = QFileInfo(info.path()).canonicalFilePath();
    return pasta.isEmpty() ? QString() : comBarraFinal(pasta) + info.fileName();
}

} // namespace

bool DeleteDirectory(const QString &Dir, bool DeleteContents) {
    return Plataforma::removePasta(Dir, DeleteContents);
}

bool CopyAllFiles(const QString &From, const QString &To, bool RenameOnCollision) {
    const QString origem = semBarraFinal(From);
    const QFileInfo infoDaOrigem(origem);
    if (origem.isEmpty() || To.isEmpty() || !infoDaOrigem.exists())
        return false;
    const bool ehPasta = infoDaOrigem.isDir();
    if (!ehPasta && !infoDaOrigem.isFile())
        return false;
    QString destino = QFileInfo(To).isDir() ? comBarraFinal(semBarraFinal(To)) + infoDaOrigem.fileName()
                                            : semBarraFinal(To);
    if (!QDir().mkpath(QFileInfo(destino).path()))
        return false;

    const QString origemCanonica = infoDaOrigem.canonicalFilePath();
    const QString destinoCanonico = canonicoDoDestino(destino);
    if (destinoCanonico == origemCanonica)
        return true; // onto itself
    if (ehPasta && destinoCanonico.startsWith(origemCanonica + QLatin1Char('/')))
        return false; // a folder into itself would never end

    const QFileInfo infoDoDestino(destino);
    if (RenameOnCollision && (infoDoDestino.exists() || infoDoDestino.isSymLink()))
        destino = nomeLivre(destino, ehPasta);
    return ehPasta ? copiaPasta(origem, destino) : copiaArquivo(origem, destino);
}

void DeleteFilesWithWildCard(const QString &Folder, const QString &Prefix, const QString &Extension) {
    if (Folder.isEmpty())
        return;
    const QString mascara = Prefix + QStringLiteral("*.") + Extension;
    // Relative to the folder opened once: every entry of that name but a
    // folder goes, a link as a link (never what it leads to).
    const Plataforma::PastaSegura pasta = Plataforma::PastaSegura::abre(Folder);
    for (const QString &nome : pasta.entradas())
        if (Confere_Mascara_de_Arquivo(nome, mascara) &&
            pasta.tipo(nome) != Plataforma::PastaSegura::Tipo::Pasta)
            pasta.removeArquivo(nome);
}

QStringList Busca_Arquivos(const QString &PathMask) {
    QStringList lista;
    const qsizetype barra = PathMask.lastIndexOf(QLatin1Char('/'));
    const QString pasta = PathMask.left(barra + 1);
    const QString mascara = PathMask.mid(barra + 1);
    if (!mascara.isEmpty())
        RFindFile(pasta, mascara, lista);
    return lista;
}

void RFindFile(const QString &Folder, const QString &Mascara, QStringList &Lista) {
    const QString pasta = comBarraFinal(Folder);
    // Opened once and walked through what was opened: the listing never
    // leads out of the folder, whatever is swapped in it meanwhile.
    Plataforma::Percurso percurso;
    percurso.entra = [&](const Plataforma::PastaDoPercurso &visitada) {
        for (const Plataforma::PastaSegura::Entrada &entrada : visitada.entradas)
            if (Confere_Mascara_de_Arquivo(entrada.nome, Mascara))
                Lista.append(pasta + visitada.relativo + entrada.nome);
        return Plataforma::Percurso::Passo::Segue;
    };
    Plataforma::percorre(Plataforma::PastaSegura::abre(pasta.isEmpty() ? QStringLiteral(".") : pasta),
                         percurso);
}

bool TemAtributo(quint32 Attributes, quint32 Flag) {
    return (Attributes & Flag) == Flag;
}

void Lista_SubPastas(const QString &Folder, QStringList &List) {
    List.clear();
    if (Folder.isEmpty())
        return;
    const QString pasta = comBarraFinal(semBarraFinal(Folder));
    for (const Plataforma::PastaSegura::Entrada &entrada : Plataforma::PastaSegura::abre(pasta).listagem())
        if (entrada.tipo == Plataforma::PastaSegura::Tipo::Pasta)
            List.append(pasta + entrada.nome);
}

bool Confere_Mascara_de_Arquivo(const QString &Nome, const QString &Mascara) {
    if (Mascara == QLatin1String("*.*") || Mascara == QLatin1String("*"))
        return true;
    if (Mascara.endsWith(QLatin1Char('.')))
        return !Nome.contains(QLatin1Char('.')) && confereDesde(Nome, 0, Mascara.chopped(1), 0);
    return confereDesde(Nome, 0, Mascara, 0);
}
