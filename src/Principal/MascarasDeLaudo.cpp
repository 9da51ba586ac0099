/*
 * Maps template names to files in one sub-folder of the configuration folder, and loads, saves,
 * renames and deletes them. An operation opens the folder, derives the file name from the
 * template's name through one shared routine, and then works on the opened folder. An empty file
 * name from that routine means either an unusable name or an unavailable folder, and each caller
 * decides whether that is an error. Nothing is cached, so the folder is looked up anew for every
 * operation.
 */
#include "Principal/MascarasDeLaudo.h"

#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"

namespace {

// Every user of the folder's group keeps templates there.
constexpr mode_t ModoDaMascara = 0664;

const QString Extensao = QStringLiteral(".RTF");

// A link goes as a link; a folder of that name is not a template.
bool removeMascara(const Plataforma::PastaSegura &pasta, const QString &arquivo) {
    // A missing entry counts as removed, because callers only need the name to be free afterwards.
    const Plataforma::PastaSegura::Tipo tipo = pasta.tipo(arquivo);
    return tipo == Plataforma::PastaSegura::Tipo::Nenhum ||
           (tipo != Plataforma::PastaSegura::Tipo::Pasta && pasta.removeArquivo(arquivo));
}

} // namespace

void Carrega_Mascaras_de_Laudo_do_Usuario() {
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    if (pasta.isEmpty())
        return;
    const auto configuracoes = Plataforma::PastaSegura::abre(pasta);
    const QString nome = QString::fromLatin1(Nomes::PastaDeMascaras);
    // The lookup comes first so that an existing folder in another letter case is used instead of
    // gaining a twin.
    if (!configuracoes.existe(configuracoes.nomeSemCaixa(nome)))
        // Every user of the group keeps templates there.
        configuracoes.criaSubpasta(nome, Nomes::ModoDePastaCompartilhada);
}

Plataforma::PastaSegura Pasta_de_Mascaras_de_Laudo() {
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    if (pasta.isEmpty())
        return {};
    // A link planted under its name would lead the templates elsewhere.
    const auto configuracoes = Plataforma::PastaSegura::abre(pasta);
    return configuracoes.subpasta(configuracoes.nomeSemCaixa(QString::fromLatin1(Nomes::PastaDeMascaras)));
}

bool Eh_Arquivo_de_Mascara(const QString &arquivo) {
    // Strictly longer, so a file called just ".RTF" is refused: it has no template name.
    return arquivo.size() > Extensao.size() && arquivo.endsWith(Extensao, Qt::CaseInsensitive);
}

QString Nome_Canonico_de_Mascara(const QString &arquivo) {
    // Cuts the last four characters without looking at them, so Eh_Arquivo_de_Mascara must hold
    // for the argument.
    return arquivo.chopped(Extensao.size()) + Extensao;
}

QString Nome_da_Mascara_do_Item(const QString &legenda) {
    QString nome = legenda;
    nome.remove(u'&');
    // The "&" goes first: inside the prefix it would shift the 11-character count. "Máscara &1:
    // Normal" gives "Normal"; "Máscara &1: vazia" shrinks to the 10 characters "Máscara 1:", and
    // cutting past its end gives the empty name.
    nome.remove(QStringLiteral(" vazia"));
    return nome.mid(11).trimmed();
}

QString Nome_Seguro_da_Mascara(const QString &nome) {
    return Compatibilizar_com_Nome_de_Arquivo(nome, false);
}

QString Arquivo_da_Mascara(const Plataforma::PastaSegura &pasta, const QString &nome) {
    const QString seguro = Nome_Seguro_da_Mascara(nome);
    if (seguro.isEmpty() || !pasta.valida())
        return {};
    return pasta.nomeSemCaixa(seguro + Extensao);
}

// No result with `erro` untouched means there is no usable name, folder or file; a reason in
// `erro` means the template is there but could not be read.
std::optional<QByteArray> Le_Mascara(const QString &nome, QString *erro) {
    const Plataforma::PastaSegura pasta = Pasta_de_Mascaras_de_Laudo();
    const QString arquivo = Arquivo_da_Mascara(pasta, nome);
    if (arquivo.isEmpty())
        return std::nullopt;
    Plataforma::LeituraDeArquivo leitura = pasta.le(arquivo, Maior_Mascara_de_Laudo);
    if (leitura.estado == Plataforma::LeituraDeArquivo::Estado::Ausente)
        return std::nullopt;
    if (!leitura.lido()) {
        if (erro)
            *erro = leitura.erro;
        return std::nullopt;
    }
    return std::move(leitura.bytes);
}

bool Grava_Mascara(const QString &nome, const QString &nomeAnterior, const QByteArray &rtf, QString *erro) {
    // Tested apart from the file name below, which is also empty when the folder is unavailable,
    // so that each cause gets its own message.
    if (Nome_Seguro_da_Mascara(nome).isEmpty()) {
        if (erro)
            *erro = QStringLiteral("O nome da máscara de laudo não pode estar em branco");
        return false;
    }
    // Must come before the folder is opened, since opening does not create it.
    Carrega_Mascaras_de_Laudo_do_Usuario();
    const Plataforma::PastaSegura pasta = Pasta_de_Mascaras_de_Laudo();
    const QString arquivo = Arquivo_da_Mascara(pasta, nome);
    if (arquivo.isEmpty()) {
        if (erro)
            *erro = QStringLiteral("A pasta das máscaras de laudo não está disponível.");
        return false;
    }
    if (!pasta.grava(arquivo, rtf, ModoDaMascara, erro))
        return false;
    // A name that only changed in ways the file name does not keep (letter
    // case of an existing file, accents) still names the same file.
    const QString anterior = Arquivo_da_Mascara(pasta, nomeAnterior);
    // "Tórax" renamed to "Torax" gives the same file name twice; without the comparison the file
    // just saved would be deleted. A new template has an empty previous name and skips this.
    if (!anterior.isEmpty() && anterior != arquivo)
        removeMascara(pasta, anterior);
    return true;
}

bool Exclui_Mascara(const QString &nome) {
    const Plataforma::PastaSegura pasta = Pasta_de_Mascaras_de_Laudo();
    const QString arquivo = Arquivo_da_Mascara(pasta, nome);
    // With no file name there is nothing to delete, which counts as success.
    return arquivo.isEmpty() || removeMascara(pasta, arquivo);
}
