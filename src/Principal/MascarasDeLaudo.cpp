#include "Principal/MascarasDeLaudo.h"

#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Templates may hold pictures.
constexpr qint64 LimiteDaMascara = qint64(32) << 20;
// Every user of the folder's group keeps templates there.
constexpr mode_t ModoDaMascara = 0664;

const QString Extensao = QStringLiteral(".RTF");

// The templates folder, only when it is a real folder: a link planted under
// its name would lead the templates elsewhere.
QString pastaDasMascaras() {
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    if (pasta.isEmpty())
        return {};
    const QString mascaras = Plataforma::localizaSemCaixa(pasta, QString::fromLatin1(Nomes::PastaDeMascaras));
    const QFileInfo info(mascaras);
    return info.isDir() && !info.isSymLink() ? mascaras : QString();
}

} // namespace

void Carrega_Mascaras_de_Laudo_do_Usuario() {
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    const QString nome = QString::fromLatin1(Nomes::PastaDeMascaras);
    if (pasta.isEmpty() || Plataforma::existeSemCaixa(pasta, nome))
        return;
    // Every user of the group keeps templates there.
    Plataforma::PastaSegura::abre(pasta).criaSubpasta(nome, Nomes::ModoDePastaCompartilhada);
}

QString Nome_da_Mascara_do_Item(const QString &legenda) {
    QString nome = legenda;
    nome.remove(u'&');
    nome.remove(QStringLiteral(" vazia"));
    return nome.mid(11).trimmed();
}

QString Nome_Seguro_da_Mascara(const QString &nome) {
    return Compatibilizar_com_Nome_de_Arquivo(nome, false);
}

QString Arquivo_da_Mascara(const QString &nome) {
    const QString seguro = Nome_Seguro_da_Mascara(nome);
    const QString pasta = pastaDasMascaras();
    if (seguro.isEmpty() || pasta.isEmpty())
        return {};
    return Plataforma::localizaSemCaixa(pasta, seguro + Extensao);
}

std::optional<QByteArray> Le_Mascara(const QString &nome, QString *erro) {
    const QString arquivo = Arquivo_da_Mascara(nome);
    if (arquivo.isEmpty() || !Plataforma::existeEntrada(arquivo))
        return std::nullopt;
    Plataforma::LeituraDeArquivo leitura = Plataforma::leSemSeguirLigacoes(arquivo, LimiteDaMascara);
    if (!leitura.lido()) {
        if (erro)
            *erro = leitura.erro;
        return std::nullopt;
    }
    return std::move(leitura.bytes);
}

bool Grava_Mascara(const QString &nome, const QString &nomeAnterior, const QByteArray &rtf, QString *erro) {
    if (Nome_Seguro_da_Mascara(nome).isEmpty()) {
        if (erro)
            *erro = QStringLiteral("O nome da máscara de laudo não pode estar em branco");
        return false;
    }
    Carrega_Mascaras_de_Laudo_do_Usuario();
    const QString arquivo = Arquivo_da_Mascara(nome);
    if (arquivo.isEmpty()) {
        if (erro)
            *erro = QStringLiteral("A pasta das máscaras de laudo não está disponível.");
        return false;
    }
    if (!Plataforma::gravaSemSeguirLigacoes(arquivo, rtf, ModoDaMascara, erro))
        return false;
    // A name that only changed in ways the file name does not keep (letter
    // case of an existing file, accents) still names the same file.
    const QString anterior = Arquivo_da_Mascara(nomeAnterior);
    if (!anterior.isEmpty() && anterior != arquivo)
        Exclui_Mascara(nomeAnterior);
    return true;
}

bool Exclui_Mascara(const QString &nome) {
    const QString arquivo = Arquivo_da_Mascara(nome);
    if (arquivo.isEmpty() || !Plataforma::existeEntrada(arquivo))
        return true;
    // A link goes as a link; a folder of that name is not a template.
    const QFileInfo info(arquivo);
    return !(info.isDir() && !info.isSymLink()) && QFile::remove(arquivo);
}
