/*
 * Keeps the record of verdicts and converts it to INI text and back. A verdict enters through
 * registra, texto gives the whole record as bytes, and le rebuilds it from them;
 * Le_Veredictos_do_Servico hands le the content of the protected file. The two directions must
 * agree on section names and result words, which is why both take them from the constants below.
 */
#include "Norv_RotinasGerais/VeredictosDoServico.h"

#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/PastasDoSistema.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

const QString SecaoDoVeredicto = QStringLiteral("Veredicto");
// The last verdict's refusal, and each of the list ("Recusa1", ...).
const QString SecaoDaRecusa = QStringLiteral("Recusa");

// Nenhum has no word here: texto then writes no Resultado line, and le keeps Nenhum when the line
// is absent or holds another word. Changing a word makes files already written read as Nenhum.
constexpr std::array<std::pair<VeredictosDoServico::Resultado, const char *>, 3> Resultados{{
    {VeredictosDoServico::Resultado::Instalado, "instalado"},
    {VeredictosDoServico::Resultado::Falhou, "falhou"},
    {VeredictosDoServico::Resultado::Recusado, "recusado"},
}};

// The file holds a few lines per refusal.
constexpr qint64 MaiorArquivoDeVeredictos = 64 * 1024;

} // namespace

void VeredictosDoServico::registra(Resultado novo, const std::optional<RecusaDaAtualizacao> &motivo) {
    ++numero;
    resultado = novo;
    // Assigned on each verdict, so the reason of an earlier refusal does not outlive it; a refusal
    // given without a reason leaves an empty one.
    recusa = novo == Resultado::Recusado && motivo ? *motivo : RecusaDaAtualizacao{};
    if (novo == Resultado::Instalado) {
        recusas.clear();
        return;
    }
    // The digest is the key of the list, so a refusal without one cannot join. An installer
    // already listed keeps its first entry and its place, and so its age. Falhou leaves the list
    // as it was.
    if (novo != Resultado::Recusado || !recusa.definitiva() || recusa.md5.isEmpty() ||
        recusaDoInstalador(recusa.md5))
        return;
    recusas.push_back(recusa);
    // With the 33rd entry just added, the range from begin to end - 32 holds one element, the
    // oldest.
    if (recusas.size() > MaiorNumeroDeRecusas)
        recusas.erase(recusas.begin(), recusas.end() - MaiorNumeroDeRecusas);
}

// Returns a copy, which stays valid when registra later changes the list. An empty digest
// identifies no installer and matches nothing.
std::optional<RecusaDaAtualizacao> VeredictosDoServico::recusaDoInstalador(const QString &md5) const {
    if (md5.isEmpty())
        return std::nullopt;
    const auto achada = std::find_if(recusas.cbegin(), recusas.cend(),
                                     [&md5](const RecusaDaAtualizacao &r) { return r.md5 == md5; });
    return achada == recusas.cend() ? std::nullopt : std::optional(*achada);
}

QByteArray VeredictosDoServico::texto() const {
    QByteArray texto =
        "[" + SecaoDoVeredicto.toLatin1() + "]\r\nNumero=" + QByteArray::number(numero) + "\r\n";
    for (const auto &[valor, nome] : Resultados)
        if (valor == resultado)
            texto += QByteArray("Resultado=") + nome + "\r\n";
    if (resultado == Resultado::Recusado)
        texto += recusa.texto(SecaoDaRecusa);
    // Numbered from 1 without gaps, because le stops at the first number it finds no refusal for.
    for (std::size_t i = 0; i < recusas.size(); ++i)
        texto += recusas[i].texto(SecaoDaRecusa + QString::number(i + 1));
    return texto;
}

VeredictosDoServico VeredictosDoServico::le(const QByteArray &texto) {
    const Plataforma::ArquivoIni ini(QString(), Plataforma::ArquivoIni::Conteudo{texto});
    VeredictosDoServico veredictos;
    bool numeroLido = false;
    veredictos.numero =
        ini.ReadString(SecaoDoVeredicto, QStringLiteral("Numero"), QString()).toULongLong(&numeroLido);
    // The number is what marks a verdict file: when it is missing, is no number or does not fit 64
    // bits, the whole text counts as holding no verdict.
    if (!numeroLido)
        return {};
    const QString resultado = ini.ReadString(SecaoDoVeredicto, QStringLiteral("Resultado"), QString());
    for (const auto &[valor, nome] : Resultados)
        if (resultado == QLatin1String(nome))
            veredictos.resultado = valor;
    if (veredictos.resultado == Resultado::Recusado)
        // An unreadable reason is still a refusal: the check could not be made.
        veredictos.recusa = RecusaDaAtualizacao::le(ini, SecaoDaRecusa).value_or(RecusaDaAtualizacao{});
    for (std::size_t i = 1; i <= MaiorNumeroDeRecusas; ++i) {
        const std::optional<RecusaDaAtualizacao> recusa =
            RecusaDaAtualizacao::le(ini, SecaoDaRecusa + QString::number(i));
        if (!recusa)
            break;
        // The same conditions as in registra, applied again because the text may hold entries that
        // registra would not have listed.
        if (recusa->definitiva() && !recusa->md5.isEmpty())
            veredictos.recusas.push_back(*recusa);
    }
    return veredictos;
}

QString Pasta_dos_Veredictos_do_Servico() {
    QString pasta = qEnvironmentVariable("NORV_ZA_VEREDICTOS_DIR");
    if (pasta.isEmpty())
        pasta = Plataforma::caminhoDaPastaEspecial(Plataforma::PastaEspecial::DadosComunsDeAplicativos) +
                QLatin1Char('/') + QString::fromLatin1(Nomes::PastaDosVeredictos);
    // The file name is appended directly to this result, so the slash is added when the variable's
    // value lacks it.
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

QString Arquivo_de_Veredictos_do_Servico() {
    return Pasta_dos_Veredictos_do_Servico() + QString::fromLatin1(Nomes::Veredictos);
}

VeredictosDoServico Le_Veredictos_do_Servico(QString *motivo) {
    const std::optional<Plataforma::ArquivoProtegido> arquivo =
        Plataforma::leArquivoProtegido(Arquivo_de_Veredictos_do_Servico(), MaiorArquivoDeVeredictos, motivo);
    // A file that could not be read gives the same empty record, with number 0, as one without a
    // verdict; `motivo` is what can tell them apart.
    return arquivo ? VeredictosDoServico::le(arquivo->bytes) : VeredictosDoServico{};
}
