/*
 * Carries the phrase bank from its file into an editable structure and back. Reading goes straight
 * to the file, but saving puts the edited texts into the bank in memory and rewrites the whole
 * file from there. That bank must therefore have been read beforehand, or phrases absent from the
 * edition would be written as defaults. Checking the shortcuts is a separate step that saving does
 * not repeat. Edits that were not saved can go to a dated file of their own, which leaves the bank
 * alone.
 */
#include "Banco_de_Frases/EdicaoDoBancoDeFrases.h"

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Banco_de_Frases/XMLConfig.h"

#include "Norv_RotinasGerais/Log.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace {

// Symbols, then digits, then letters (letter case aside).
int classe(QChar c) {
    if (c.isLetter())
        return 2;
    if (c.isDigit())
        return 1;
    return 0;
}

// ASCII only, so accented letters fail, and so does "#", which Define_Frase_do_Usuario would
// refuse. An empty name passes.
bool nomeValido(const QString &nome) {
    return std::all_of(nome.cbegin(), nome.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
    });
}

QString entreAspas(const QString &nome) {
    return QLatin1Char('"') + nome + QLatin1Char('"');
}

// The slot of a user key ("Frase_do_Usuario_12" is 12); -1 for any other key.
int slotDaChave(const QString &chave) {
    // Dropping the final "0" from the key of slot 0 leaves the bare prefix.
    const QString prefixo = Chave_da_Frase_do_Usuario(0).chopped(1);
    if (!chave.startsWith(prefixo))
        return -1;
    bool ok = false;
    const int slot = chave.mid(prefixo.size()).toInt(&ok);
    // Rebuilding the key rejects other spellings of a number: "Frase_do_Usuario_07" reads as 7,
    // whose key ends in "_7", so the result is -1. The upper limit is not checked here;
    // Define_Frase_do_Usuario refuses 50 and above.
    return ok && Chave_da_Frase_do_Usuario(slot) == chave ? slot : -1;
}

} // namespace

bool SecaoEmEdicao::ehDoUsuario() const {
    return nome == Secao_Frases_do_Usuario;
}

bool Chave_Vem_Antes(const QString &a, const QString &b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QChar x = a[i].toCaseFolded();
        const QChar y = b[i].toCaseFolded();
        if (x == y)
            continue;
        // Code order alone would put "_" after the digits, so the class decides first.
        if (classe(x) != classe(y))
            return classe(x) < classe(y);
        return x < y;
    }
    return a.size() < b.size();
}

EdicaoDoBancoDeFrases Le_Edicao_do_Banco_de_Frases() {
    const TXMLConfig arquivo(Caminho_do_Banco_de_Frases());
    QStringList secoes;
    arquivo.ReadSections(secoes);
    EdicaoDoBancoDeFrases edicao;
    for (const QString &nome : secoes.mid(0, Maximo_de_Secoes_em_Edicao)) {
        SecaoEmEdicao secao;
        secao.nome = nome;
        QStringList chaves;
        arquivo.ReadSection(nome, chaves);
        // Digits compare one by one, so shortcut keys come out as 0, 1, 10, 11 and so on, with 2
        // after 19. A shortcut's position is thus not its slot, which is why each one carries its
        // key. The limits below cut the list after this sort.
        std::sort(chaves.begin(), chaves.end(), Chave_Vem_Antes);
        if (secao.ehDoUsuario()) {
            for (const QString &chave : chaves.mid(0, Quantidade_de_Frases_do_Usuario)) {
                const FraseDoUsuario frase = Separa_Frase_do_Usuario(arquivo.ReadString(nome, chave, {}));
                secao.atalhos.push_back({chave, frase.nome, frase.texto});
            }
        } else {
            for (const QString &chave : chaves.mid(0, Maximo_de_Frases_por_Secao))
                secao.frases.push_back({chave, arquivo.ReadString(nome, chave, {})});
        }
        edicao.secoes.push_back(std::move(secao));
    }
    return edicao;
}

// Reports the first problem in list order, or nullopt when there is none. An entry with both name
// and text empty is an unused slot and passes.
std::optional<QString> Problema_dos_Atalhos(const std::vector<AtalhoEmEdicao> &atalhos) {
    const QString deUsuario = QStringLiteral("ATENÇÃO: o nome da frase de usuário ");
    for (const AtalhoEmEdicao &atalho : atalhos) {
        const QString &nome = atalho.nome;
        if (!nome.isEmpty() && nome.size() < Tamanho_Minimo_do_Nome_de_Atalho)
            return deUsuario + entreAspas(nome) +
                   QStringLiteral(" é curto demais!\nO nome deve ter pelo menos 3 caracteres.");
        if (!nomeValido(nome))
            return deUsuario + entreAspas(nome) +
                   QStringLiteral(
                       " contém caracteres inválidos!\nSó use letras e/ou números. Não use espaços "
                       "ou símbolos.");
        if (!nome.isEmpty() && atalho.texto.isEmpty())
            return QStringLiteral("ATENÇÃO: o conteúdo da frase de usuário ") + entreAspas(nome) +
                   QStringLiteral(" está em branco! Por favor digite um texto para a frase.");
        if (nome.isEmpty() && !atalho.texto.isEmpty())
            return QStringLiteral("ATENÇÃO: há ao menos uma frase sem nome! Por favor forneça um nome para a "
                                  "frase ou exclua seu conteúdo.");
    }
    return std::nullopt;
}

// Only the start of the text is compared, so whatever follows the mark is dropped along with it.
QString Texto_a_Gravar(const QString &texto) {
    return texto.startsWith(Marca_de_Frase_Restaurada) ? Frase_Nao_Definida : texto;
}

void Grava_Edicao_do_Banco_de_Frases(const EdicaoDoBancoDeFrases &edicao) {
    for (const SecaoEmEdicao &secao : edicao.secoes) {
        // Keys the bank does not know are skipped, as the false result is ignored.
        for (const FraseEmEdicao &frase : secao.frases)
            Define_Texto_da_Frase(secao.nome, frase.chave, Texto_a_Gravar(frase.texto));
        for (const AtalhoEmEdicao &atalho : secao.atalhos)
            Define_Frase_do_Usuario(slotDaChave(atalho.chave), atalho.nome, atalho.texto);
    }
    // Must run before the write, or phrases marked for reset would reach the file as the undefined
    // marker instead of their defaults.
    Repoe_Itens_Inexistentes();
    Grava_Novo_Arquivo_de_Frases();
}

QString Guarda_Edicao_Nao_Gravada(const EdicaoDoBancoDeFrases &edicao) {
    try {
        const QFileInfo banco(Caminho_do_Banco_de_Frases());
        const QString base = banco.absolutePath() + QLatin1Char('/') + banco.completeBaseName() +
                             QStringLiteral("_nao_gravadas_") +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
        QString copia = base + QStringLiteral(".FRS");
        // Avoids replacing an earlier copy made within the same second: the next one ends in
        // "_2.FRS".
        for (int n = 2; Plataforma::existeEntrada(copia); ++n)
            copia = base + QLatin1Char('_') + QString::number(n) + QStringLiteral(".FRS");
        TXMLConfig arquivo(copia);
        for (const SecaoEmEdicao &secao : edicao.secoes) {
            for (const FraseEmEdicao &frase : secao.frases)
                arquivo.WriteString(secao.nome, frase.chave, Texto_a_Gravar(frase.texto));
            // Written directly, without the slot and name checks of the bank, so unfinished
            // shortcuts are kept too.
            for (const AtalhoEmEdicao &atalho : secao.atalhos)
                arquivo.WriteString(secao.nome, atalho.chave, atalho.nome + QLatin1Char('#') + atalho.texto);
        }
        arquivo.Save();
        return copia;
    } catch (const std::exception &erro) {
        // A failure is only logged, and the empty path tells the caller that no copy exists.
        Alimenta_Log(QStringLiteral("Erro: as frases não gravadas não puderam ser guardadas: ") +
                     QString::fromUtf8(erro.what()));
        return {};
    }
}
