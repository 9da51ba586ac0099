#include "Principal/MascarasDeLaudo.h"

#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Extensao_de_Mascara = QStringLiteral(".RTF");

} // namespace

void Carrega_Mascaras_de_Laudo_do_Usuario() {
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    const QString nome = QString::fromLatin1(Nomes::PastaDeMascaras);
    if (pasta.isEmpty() || Plataforma::existeSemCaixa(pasta, nome))
        return;
    QDir(pasta).mkdir(nome);
}

QString Pasta_de_Mascaras_de_Laudo() {
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    if (pasta.isEmpty())
        return {};
    const QString mascaras = Plataforma::localizaSemCaixa(pasta, QString::fromLatin1(Nomes::PastaDeMascaras));
    const QFileInfo info(mascaras);
    if (info.isSymLink() || !info.isDir())
        return {};
    return mascaras + QLatin1Char('/');
}

bool Eh_Arquivo_de_Mascara(const QString &arquivo) {
    return arquivo.size() > Extensao_de_Mascara.size() &&
           arquivo.endsWith(Extensao_de_Mascara, Qt::CaseInsensitive);
}

QString Nome_Canonico_de_Mascara(const QString &arquivo) {
    return arquivo.chopped(Extensao_de_Mascara.size()) + Extensao_de_Mascara;
}
