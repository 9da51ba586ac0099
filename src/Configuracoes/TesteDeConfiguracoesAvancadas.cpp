/*
 * Tests the update and shared-configuration settings and reports each check as a line with a
 * state, a text and, on failure, advice. The two Testa_ functions hold the decisions and reach the
 * system only through the probes they are given, so they can run with other probes;
 * SondasDoPrograma holds the real ones. Inicia runs each function on a thread of its own and
 * queues the lines back to the object it returns, which emits them as signals, announces the end
 * once both parts are done and then deletes itself.
 */
#include "Configuracoes/TesteDeConfiguracoesAvancadas.h"

#include "Configuracoes/ConfiguracoesAvancadas.h"
#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Norv_RotinasGerais/AcessoRemoto.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/TransferenciaHttp.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/Processos.h"
#include "Plataforma/Sistema/RegistroDeServico.h"
#include "Principal/ConfiguracaoCentral.h"
#include "Principal/Configuracoes.h"

#include <QFileInfo>

namespace {

using enum LinhaDoTeste;

// The switches are settings kept as text and compared exactly, so "True" is not the same as
// "true".
const QString Verdadeiro = QStringLiteral("true");
const QString Falso = QStringLiteral("false");
const QString Testando = QStringLiteral("Testando...");
const QString Desativada = QStringLiteral("Opção desativada, teste ignorado.");

// systemctl answers at once; a hung one must not hold the line for long.
constexpr int EsperaPeloSystemctlEmMs = 5000;

QString entreAspas(const QString &texto) {
    return QLatin1Char('"') + texto + QLatin1Char('"');
}

ResultadoDaLinha testando(LinhaDoTeste linha) {
    return {linha, EstadoDaLinha::Testando, Testando, {}};
}
ResultadoDaLinha sucesso(LinhaDoTeste linha, const QString &texto) {
    return {linha, EstadoDaLinha::Sucesso, texto, {}};
}
ResultadoDaLinha falha(LinhaDoTeste linha, const QString &texto, const QString &conselho) {
    return {linha, EstadoDaLinha::Falha, texto, conselho};
}

// Shared by both parts. `pasta` is only shown here; whether it can be reached was settled by the
// caller.
ResultadoDaLinha acessoAPasta(LinhaDoTeste linha, const QString &pasta, bool acessivel) {
    if (acessivel)
        return sucesso(linha, QStringLiteral("Acesso à pasta ") + entreAspas(pasta) + QStringLiteral(" OK."));
    return falha(linha, QStringLiteral("Impossível acessar a pasta ") + entreAspas(pasta) + QLatin1Char('.'),
                 QStringLiteral("Certifique-se de que a pasta\n") + pasta +
                     QStringLiteral("\nexiste e foi compartilhada para leitura para TODOS."));
}

// The three files of an update source, in the order they are looked for,
// with what a missing one says and what to do about it.
struct ArquivoDaFonte {
    QString nome, ausente, conselho;
};

// The order matters to the user: the test stops at the first missing file, so the installer is
// reported before its MD5 file, and that before the version file.
QList<ArquivoDaFonte> arquivosDaFonte() {
    const QString versao = Identificador_da_Edicao + QStringLiteral("_version.txt");
    return {
        {Nome_do_Instalador(), QStringLiteral("Instalador do Solvan ausente ou inacessível"),
         QStringLiteral("Certifique-se de que o instalador do Solvan (") + Nome_do_Instalador() +
             QStringLiteral(") encontra-se na RAIZ da pasta.")},
        {QString::fromLatin1(Nomes::InstaladorMD5),
         QStringLiteral("Arquivo de validação do instalador ausente ou inacessível"),
         QStringLiteral(
             "Certifique-se de que o arquivo de validação do instalador (MD5) encontra-se na RAIZ da "
             "pasta.")},
        {versao, QStringLiteral("Arquivo de versão do instalador ausente ou inacessível"),
         QStringLiteral("Certifique-se de que o arquivo de versão (TXT) encontra-se na RAIZ da pasta. Ex: ") +
             entreAspas(versao)},
    };
}

} // namespace

QString Conselho_Servico_Parado() {
    // The package enables and starts the service; the self-test is an
    // administrator's, who can do either: nothing needs the computer
    // restarted.
    const QString servico = QString::fromLatin1(Nomes::ServicoDeAtualizacao);
    return QStringLiteral("Ative o serviço de atualização do Solvan (") + servico +
           QStringLiteral("), como root, com o comando\nsystemctl enable --now ") + servico +
           QStringLiteral("\nou reinstalando o pacote ") + QString::fromLatin1(Nomes::Pacote) +
           QStringLiteral(", que o ativa. Não é preciso reiniciar o computador.");
}

// Copies the globals into a value the test threads can read without touching the globals again.
// The "::" is needed because the members have the same names, and the order has to follow the
// order of the fields.
ConfiguracoesDoTeste ConfiguracoesDoTeste::atuais() {
    return {::AtivarAtualizacoesAutomaticas_do_Aplicativo, ::AtualizacaoAutomaticas_de_Configuracoes,
            ::ServidorAtualizacoes, ::ServidorConfiguracoes, Endereco_de_Downloads_do_Fabricante};
}

// Reports up to three lines, each announced as under test before its result. A stopped service
// does not end the test, but a source that is refused or out of reach does, and the line for the
// files is then never announced.
void Testa_Atualizacoes(const ConfiguracoesDoTeste &configuracoes, const SondasDoTeste &sondas,
                        const InformeDoTeste &informa) {
    informa(testando(Atualizacao01));
    // An administrator may ask for a manual update whatever the switch says,
    // and the service installs it from the same source: both are tested
    // either way (anything but "true" is off, to the program and the service).
    const bool automaticas = configuracoes.AtivarAtualizacoesAutomaticas_do_Aplicativo == Verdadeiro;
    if (sondas.servicoDeAtualizacaoEmExecucao())
        informa(sucesso(Atualizacao01,
                        automaticas
                            ? QStringLiteral("O serviço de atualização automática do Solvan está ativado.")
                            : QStringLiteral("Atualizações automáticas desativadas; o serviço que "
                                             "instala as atualizações manuais está ativado.")));
    else
        informa(falha(Atualizacao01,
                      automaticas
                          ? QStringLiteral("O serviço de atualização automática do Solvan não parece "
                                           "estar em execução.")
                          : QStringLiteral("Atualizações automáticas desativadas; o serviço que instala "
                                           "as atualizações manuais não parece estar em execução."),
                      Conselho_Servico_Parado()));

    informa(testando(Atualizacao02));
    // The source as the update client takes it: what it refuses is refused
    // here too, and a web source is asked through the same transfers.
    const QString &pasta = configuracoes.ServidorAtualizacoes;
    const FonteDeAtualizacoes fonte = Fonte_de_Atualizacoes(pasta, configuracoes.enderecoDoFabricante);
    const QString versao = Identificador_da_Edicao + QStringLiteral("_version.txt");
    // Receives the reason from the probe; only the failure of an address set by the user shows it.
    QString motivo;
    if (!fonte.valida()) {
        informa(falha(Atualizacao02,
                      pasta.isEmpty() ? QStringLiteral("Impossível acessar o servidor da Norv na Internet.")
                                      : Mensagem_de_Caminho_Invalido(PastaAvancada::Atualizacoes),
                      QStringLiteral("Informe ") + Fontes_de_Atualizacoes_Aceitas() + QLatin1Char('.')));
        // With no usable source there is nothing to look for files in, so the third line is left
        // out.
        return;
    }
    if (fonte.ehPasta()) {
        const bool acessivel = sondas.pastaExiste(fonte.pasta());
        informa(acessoAPasta(Atualizacao02, pasta, acessivel));
        if (!acessivel)
            return;
    } else if (pasta.isEmpty()) {
        // With no setting, the maker's downloads address itself is asked. An address the user set
        // is asked for its version file instead, which is why the advice in that case names the
        // file.
        if (sondas.enderecoRemotoResponde(fonte.endereco(), &motivo)) {
            informa(sucesso(Atualizacao02, QStringLiteral("Acesso ao servidor da Norv bem sucedido.")));
        } else {
            informa(falha(
                Atualizacao02, QStringLiteral("Impossível acessar o servidor da Norv na Internet."),
                QStringLiteral("Este computador não possui acesso à Internet\nou o acesso foi bloqueado por "
                               "um firewall.")));
            return;
        }
    } else if (sondas.enderecoRemotoResponde(fonte.enderecoDe(versao), &motivo)) {
        informa(sucesso(Atualizacao02, QStringLiteral("Acesso ao endereço ") + entreAspas(fonte.texto()) +
                                           QStringLiteral(" OK.")));
    } else {
        informa(
            falha(Atualizacao02,
                  QStringLiteral("Impossível acessar o endereço ") + entreAspas(fonte.texto()) +
                      QStringLiteral(": ") + motivo + QLatin1Char('.'),
                  QStringLiteral("Certifique-se de que o servidor\n") + fonte.texto() +
                      QStringLiteral("\nestá no ar, tem o arquivo ") + entreAspas(versao) +
                      QStringLiteral(" e é alcançado por este computador (endereço, proxy e firewall).")));
        return;
    }

    informa(testando(Atualizacao03));
    // Stops at the first file not found, so one failure is shown at a time. On a web source each
    // file asked about is a separate request, three when all are there.
    for (const ArquivoDaFonte &arquivo : arquivosDaFonte())
        if (!sondas.existeNaFonte(fonte, arquivo.nome)) {
            informa(falha(Atualizacao03, arquivo.ausente, arquivo.conselho));
            return;
        }
    informa(sucesso(Atualizacao03, QStringLiteral("Acesso aos arquivos de instalação OK.")));
}

// Works on the text of the setting directly, without FonteDeAtualizacoes: this source can only be
// a folder. The second line is announced only after the folder was reached.
void Testa_Configuracoes_via_Rede(const ConfiguracoesDoTeste &configuracoes, const SondasDoTeste &sondas,
                                  const InformeDoTeste &informa) {
    informa(testando(Configuracoes01));
    const QString &ativar = configuracoes.AtualizacaoAutomaticas_de_Configuracoes;
    if (ativar == Falso) {
        informa(sucesso(Configuracoes01, Desativada));
        return;
    }
    if (ativar != Verdadeiro)
        return;

    const QString &pasta = configuracoes.ServidorConfiguracoes;
    const bool acessivel = sondas.pastaExiste(pasta);
    informa(acessoAPasta(Configuracoes01, pasta, acessivel));
    if (!acessivel)
        return;
    informa(testando(Configuracoes02));
    // One file stands for the whole set: only the main configuration file is looked for.
    if (sondas.existeNaPastaDeConfiguracoes(pasta, QString::fromLatin1(Nomes::ConfiguracoesPrincipais)))
        informa(sucesso(Configuracoes02, QStringLiteral("Acesso aos arquivos de configuração OK.")));
    else
        informa(falha(Configuracoes02, QStringLiteral("Arquivos de configuração ausentes ou inacessíveis"),
                      QStringLiteral("Use o menu ") + entreAspas(QStringLiteral("Configurações")) +
                          QStringLiteral(" para exportar as configurações e o banco de frases para a RAIZ da "
                                         "pasta.")));
}

// The systemctl to run is taken from a default GerenciadorDeServicos, so this test and the
// platform layer share one default. Another ConsultaDoServico can point the probe at a different
// unit, command or process.
ConsultaDoServico ConsultaDoServico::doPrograma() {
    return {QString::fromLatin1(Nomes::ServicoDeAtualizacao), Plataforma::GerenciadorDeServicos{}.systemctl,
            Identificador_da_Edicao + QStringLiteral("_update_service.exe")};
}

SondasDoPrograma::SondasDoPrograma(ConsultaDoServico servico) : servico_(std::move(servico)) {}

// Either sign is enough: the unit reported as running, or a process with the expected image name.
// The process list is consulted only when the first answer is no, which includes a unit query that
// yields nothing in time.
bool SondasDoPrograma::servicoDeAtualizacaoEmExecucao() const {
    Plataforma::GerenciadorDeServicos gerenciador;
    gerenciador.systemctl = servico_.systemctl;
    return Plataforma::servicoEmExecucao(servico_.unidade, gerenciador, EsperaPeloSystemctlEmMs) ||
           Plataforma::processoExiste(servico_.imagem);
}

// Without the "/" test a relative path would be looked up from the program's working directory.
// The empty path fails here too, and a link to a folder counts as a folder.
bool SondasDoPrograma::pastaExiste(const QString &pasta) const {
    return pasta.startsWith(QLatin1Char('/')) && QFileInfo(pasta).isDir();
}

bool SondasDoPrograma::existeNaFonte(const FonteDeAtualizacoes &fonte, const QString &nome) const {
    if (fonte.ehPasta()) {
        // As the update client reads it: a regular file of the folder.
        const Plataforma::PastaSegura pasta = Plataforma::PastaSegura::abre(fonte.pasta());
        // The validity test comes first, so no name is looked up in a folder that could not be
        // opened. Another kind of entry under the right name, such as a subfolder, counts as
        // missing.
        return pasta.valida() &&
               pasta.tipo(pasta.nomeSemCaixa(nome)) == Plataforma::PastaSegura::Tipo::Arquivo;
    }
    // The reason is dropped because the caller shows a fixed text for each missing file.
    return enderecoRemotoResponde(fonte.enderecoDe(nome), nullptr);
}

bool SondasDoPrograma::enderecoRemotoResponde(const QUrl &endereco, QString *motivo) const {
    // Has to be a named object: it then lives until the function returns, after the request, while
    // an unnamed temporary would be gone before the request began.
    const TemposLimiteDestaLinha curtos(EsperaPelaConexaoEmMs, EsperaPelaLeituraEmSegundos);
    return Arquivo_Remoto_Existe(endereco.toString(QUrl::FullyEncoded), true, false,
                                 Configuracoes_de_Proxy::atuais(), motivo);
}

bool SondasDoPrograma::existeNaPastaDeConfiguracoes(const QString &pasta, const QString &nome) const {
    return Existe_na_Pasta_de_Configuracoes_Compartilhada(pasta,
                                                          nome); // as the central configuration reads it
}

// Returns while the parts are still running. Called on the main thread, it leaves the caller time
// to connect the signals, since queued lines are delivered only once control is back in the event
// loop. The caller must not delete the object, which the threads hold by plain pointer, nor use it
// after the end, when it deletes itself.
TesteDasConfiguracoesAvancadas *
TesteDasConfiguracoesAvancadas::Inicia(const ConfiguracoesDoTeste &configuracoes,
                                       std::shared_ptr<const SondasDoTeste> sondas) {
    auto *teste = new TesteDasConfiguracoesAvancadas;
    // Lines and the end of a part are queued to the object itself, from the
    // part's thread: they reach the main thread in the order they were
    // made, so the end never overtakes a line.
    const InformeDoTeste informa = [teste](const ResultadoDaLinha &resultado) {
        // The result is captured by value, as the part's own copy is gone by the time the main
        // thread handles the line.
        QMetaObject::invokeMethod(
            teste, [teste, resultado] { emit teste->linha(resultado); }, Qt::QueuedConnection);
    };
    // The parts run side by side, so lines of one may arrive between lines of the other; order
    // holds only within a part.
    for (const auto parte : {&Testa_Atualizacoes, &Testa_Configuracoes_via_Rede}) {
        // Each thread keeps its own copy of the settings and a share of the probes, so both
        // outlive the caller's. The two threads use the same probes object at once, so its const
        // methods have to stand being called in parallel.
        QThread *thread = QThread::create([parte, configuracoes, sondas, informa, teste] {
            parte(configuracoes, *sondas, informa);
            QMetaObject::invokeMethod(teste, &TesteDasConfiguracoesAvancadas::parteConcluida,
                                      Qt::QueuedConnection);
        });
        // Connected before start, or a part that ended at once could finish unnoticed and leave
        // its QThread object behind.
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start(QThread::LowPriority);
    }
    return teste;
}

// Reached through queued calls only, on the object's own thread, so the counter needs no lock. It
// has to begin at the number of parts Inicia starts: from 2, the first call leaves 1 and returns,
// and the second reaches 0 and ends the test.
void TesteDasConfiguracoesAvancadas::parteConcluida() {
    if (--partesEmCurso_ > 0)
        return;
    // By now both parts have posted their last call, so no line can follow. The signal comes
    // before deleteLater, so directly connected receivers still find the object alive.
    emit concluido();
    deleteLater();
}
