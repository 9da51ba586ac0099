/*
 * Carries out the menu commands that export, import and reset the settings, the phrase bank, the
 * physician list and the log. Single files go through exportaArquivo or importaArquivo, which take
 * their texts, filter and file name from a constant row, so those commands only name a row. The
 * commands for the whole settings ask through PerguntaComOpcoes, read its check boxes by position
 * and, to export or import, work on a folder opened once. Copy errors are logged and told near the
 * copy, and what escapes a menu handler's own catch reaches Protegido. An import checks
 * permission, then confirmation, then the source, before replacing anything.
 */
#include "Principal/ui/ComandosDeConfiguracoes.h"

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Norv_RotinasGerais/ConsultasDoSistema.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/ui/CursorDeEspera.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Norv_RotinasGerais/ui/Navegador.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Principal/AcessoAsConfiguracoes.h"
#include "Principal/CodigosDeSaida.h"
#include "Principal/Configuracoes.h"
#include "Principal/CopiaDeConfiguracoes.h"
#include "Principal/MascarasDeLaudo.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"
#include "Principal/ui/DialogosDeArquivo.h"
#include "Principal/ui/PerguntaComOpcoes.h"

#include <QCoreApplication>
#include <QDir>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <typeinfo>

namespace {

const QString Confirmacao = QStringLiteral("Confirmação");
const QString GravacaoCancelada = QStringLiteral("A gravação foi cancelada.");
const QString ImportacaoCancelada = QStringLiteral("A importação foi cancelada.");
const QString ExportacaoCancelada = QStringLiteral("A exportação foi cancelada.");
const QString ArquivoGravado = QStringLiteral("Arquivo gravado com sucesso.");
// Refusal shared by the single-file imports and the settings import; the settings reset passes
// administrador a different text.
const QString SomenteAdministradoresOpcao =
    QStringLiteral("Esta opção só pode ser acessada por usuários do Linux com privilégios administrativos.");

// Filters are label and pattern pairs split by bars, so this one offers two choices, *.FRS and
// *.*. The rows further down copy these strings during static initialization, which follows the
// order of definition within a source file, so the filters have to stay above them.
const QString FiltroDeFrases = QStringLiteral("Arquivo de frases|*.FRS|Todos os formatos|*.*");
const QString FiltroDeMedicos = QStringLiteral("Arquivo de lista de médicos|*.DAT|Todos os formatos|*.*");
const QString FiltroDeLog = QStringLiteral("Arquivo de log|*.LOG|Todos os formatos|*.*");
// Only the import offers *.MKP as well, so a backup of the list can be picked directly; whatever
// is picked is stored under the name in the row.
const QString FiltroDeMedicosComBackup = QStringLiteral(
    "Arquivo de lista de médicos|*.DAT|Arquivo backup de lista de médicos|*.MKP|Todos os formatos|*.*");

// One file of the configuration folder saved elsewhere.
struct ExportacaoDeArquivo {
    QString introducao;
    QString titulo;
    QString filtro;
    QString extensao;
    QString arquivo; // in the configuration folder; also the name proposed
    // Start of the failure message; exportaArquivo appends the reason to it, unlike the import's
    // text, which is shown as it stands.
    QString falha;
};

// One file put in place of one of the configuration folder.
struct ImportacaoDeArquivo {
    QString pergunta;
    QString titulo;
    QString filtro;
    QString extensao;
    QString arquivo; // in the configuration folder; also the name proposed
    QString sucesso;
    QString falha;
    bool bancoDeFrases = false; // brought to the current key set afterwards
};

QString nome(const char *canonico) {
    return QString::fromLatin1(canonico);
}

// The single files of the menus, one row each.
const ExportacaoDeArquivo ExportacaoDoBancoDeFrases = {
    QStringLiteral(
        "Na janela que se abrirá a seguir, selecione um local para armazenar um arquivo contendo o "
        "banco de frases atual."),
    QStringLiteral("Escolha o local onde será gravado o arquivo de frases:"),
    FiltroDeFrases,
    QStringLiteral("FRS"),
    nome(Nomes::BancoDeFrases),
    QStringLiteral("Não foi possível exportar as frases."),
};
// Rows are filled by position, and most members are plain strings, so two swapped lines would
// still compile and show up only as wrong texts or a wrong file name.
const ExportacaoDeArquivo ExportacaoDaListaDeMedicos = {
    QStringLiteral(
        "Na janela que se abrirá a seguir, selecione um local para armazenar um arquivo contendo a "
        "lista de médicos cadastrados para assinatura."),
    QStringLiteral("Escolha o local onde será gravado o arquivo:"),
    FiltroDeMedicos,
    QStringLiteral("DAT"),
    nome(Nomes::Medicos),
    QStringLiteral("Não foi possível exportar a lista de médicos."),
};
const ExportacaoDeArquivo ExportacaoDoLog = {
    QStringLiteral(
        "Na janela que se abrirá a seguir, selecione um local para armazenar o arquivo contendo o log "
        "de eventos"),
    QStringLiteral("Escolha o local onde será gravado o arquivo:"),
    FiltroDeLog,
    QStringLiteral("LOG"),
    nome(Nomes::Log),
    QStringLiteral("Não foi possível exportar o arquivo de log."),
};
// The closing true sets bancoDeFrases, which sends this row through Importa_Banco_de_Frases
// instead of the plain file copy.
const ImportacaoDeArquivo ImportacaoDoBancoDeFrases = {
    QStringLiteral("Esse procedimento irá substituir o banco de frases atual por outro. Confirma?"),
    QStringLiteral("Escolha o arquivo de frases a importar:"),
    FiltroDeFrases,
    QStringLiteral("FRS"),
    nome(Nomes::BancoDeFrases),
    QStringLiteral("Banco de frases importado com êxito."),
    QStringLiteral("Não foi possível importar as frases."),
    true,
};
// The last member is left out and keeps its default of false, so the list is copied as an ordinary
// configuration file.
const ImportacaoDeArquivo ImportacaoDaListaDeMedicos = {
    QStringLiteral(
        "Esse procedimento irá substituir a lista atual de médicos cadastrados para assinatura por "
        "outra lista. Confirma?"),
    QStringLiteral("Escolha o arquivo contendo a lista de médicos a importar:"),
    FiltroDeMedicosComBackup,
    QStringLiteral("DAT"),
    nome(Nomes::Medicos),
    QStringLiteral("Lista importada com sucesso."),
    QStringLiteral("Não foi possível importar a lista de médicos."),
};

// Reads the bytes of what() as UTF-8, so accented letters survive only if the exception was built
// with UTF-8 text.
QString mensagemDe(const std::exception &erro) {
    return QString::fromUtf8(erro.what());
}

// The class of an error, as the settings export names it to the user.
QString classeDe(const std::exception &erro) {
    // typeid on a reference to a polymorphic type gives the class actually thrown, not
    // std::exception. With GCC, for example, a std::runtime_error has the raw name
    // "St13runtime_error" and comes out as "std::runtime_error".
    int estado = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. The local
    // name hides the function nome within this body.
    std::unique_ptr<char, decltype(&std::free)> nome(
        abi::__cxa_demangle(typeid(erro).name(), nullptr, nullptr, &estado), &std::free);
    // Falls back to the raw type name when demangling fails, so the message still carries some
    // class name.
    return QString::fromLatin1(estado == 0 && nome ? nome.get() : typeid(erro).name());
}

// The default button is No, so a hasty Enter replaces nothing, and an answer other than mrYes
// counts as a refusal.
bool confirma(const QString &pergunta) {
    return Exibir_Mensagem_Popup_mbYesNo(pergunta, Confirmacao, BotaoPadrao::Nao) == mrYes;
}

// A failure the user is told of in the command's own words; the reason goes
// to the log.
void registraFalha(const std::exception &erro) {
    Alimenta_Log(QStringLiteral("Erro: ") + mensagemDe(erro));
}

// Explains, asks for the target, confirms an overwrite and only then copies. Leaving the file
// dialog or refusing the overwrite ends with the same cancellation message and writes nothing.
void exportaArquivo(const ExportacaoDeArquivo &exportacao, QWidget *janela) {
    Mostra_Mensagem(exportacao.introducao);
    PedidoDeArquivo pedido;
    pedido.titulo = exportacao.titulo;
    pedido.filtros = exportacao.filtro;
    pedido.extensaoPadrao = exportacao.extensao;
    pedido.nomeProposto = exportacao.arquivo;
    pedido.pastaInicial = PastaDefaultParaGravacaoDeLaudos; // where the editor's dialogs start
    const std::optional<ArquivoEscolhido> escolhido = Escolhe_Arquivo_Para_Salvar(pedido, janela);
    if (!escolhido) {
        Mostra_Mensagem(GravacaoCancelada);
        return;
    }
    // The test on the left comes first, so the question appears only when something already has
    // that name.
    if (Plataforma::existeEntrada(escolhido->caminho) &&
        !confirma(QStringLiteral("O arquivo selecionado já existe e será substituído. Confirma?"))) {
        Mostra_Mensagem(GravacaoCancelada);
        return;
    }
    // Handles ErroDeCopia alone; an exception of another type passes through to the Protegido
    // around the caller.
    try {
        Exporta_Arquivo_de_Configuracoes(exportacao.arquivo, escolhido->caminho);
        Mostra_Mensagem(ArquivoGravado);
    } catch (const ErroDeCopia &erro) {
        registraFalha(erro);
        Mostra_Mensagem(exportacao.falha + Motivo_da_Falha(mensagemDe(erro)));
    }
}

// Shows the refusal itself, so a caller that gets false has only to return.
bool administrador(const QString &recusa) {
    if (IsAdmin())
        return true;
    Mostra_Mensagem(recusa);
    return false;
}

// The destination is fixed by the row's arquivo, whatever name the chosen file has. Picking
// "lista.MKP" for the physician list, for instance, still replaces the file named by
// Nomes::Medicos.
void importaArquivo(const ImportacaoDeArquivo &importacao, QWidget *janela) {
    if (!administrador(SomenteAdministradoresOpcao))
        return;
    if (!confirma(importacao.pergunta)) {
        Mostra_Mensagem(ImportacaoCancelada);
        return;
    }
    PedidoDeArquivo pedido;
    pedido.titulo = importacao.titulo;
    pedido.filtros = importacao.filtro;
    pedido.extensaoPadrao = importacao.extensao;
    pedido.nomeProposto = importacao.arquivo;
    pedido.pastaInicial = PastaDefaultParaGravacaoDeLaudos;
    // An empty optional means that no file was chosen, and nothing has been replaced at this
    // point.
    const std::optional<ArquivoEscolhido> escolhido = Escolhe_Arquivo_Para_Abrir(pedido, janela);
    if (!escolhido) {
        Mostra_Mensagem(ImportacaoCancelada);
        return;
    }
    try {
        if (importacao.bancoDeFrases)
            Importa_Banco_de_Frases(escolhido->caminho);
        else
            Importa_Arquivo_de_Configuracoes(escolhido->caminho, importacao.arquivo);
        // Stands inside the try so that it is reached only when the import above did not throw.
        Mostra_Mensagem(importacao.sucesso);
    } catch (const ErroDeCopia &erro) {
        registraFalha(erro);
        Mostra_Mensagem(importacao.falha);
    }
}

// What a settings import did, one line each, for the one message that ends
// it.
struct RelatorioDaImportacao {
    QStringList linhas;
    // One failure is enough to turn the whole message into a warning; a later success does not
    // clear it.
    bool falhou = false;

    void sucesso(const QString &texto) { linhas << texto; }
    // The user's line holds only the given text, while the reason taken from the exception goes to
    // the log.
    void falha(const QString &texto, const std::exception &erro) {
        registraFalha(erro);
        linhas << texto;
        falhou = true;
    }
    // With the settings imported and the phrase bank failed, for example, this shows two lines in
    // a single warning.
    void mostra() const {
        Mostra_Mensagem(linhas.join(u'\n'), falhou ? TipoDeDialogo::Aviso : TipoDeDialogo::Informacao);
    }
};

// Steps 8 to 10 of the settings import: the quick references, the phrase
// bank and the templates, each as chosen. A phrase bank that cannot be
// imported ends the import before the templates.
void importaOpcionais(const Plataforma::PastaSegura &origem, const PerguntaComOpcoes &pergunta,
                      RelatorioDaImportacao &relatorio) {
    const QString referencias = nome(Nomes::ReferenciasRapidas);
    // Box numbers follow the list built in Importarconfiguraes1Click: 0 phrase bank, 1 quick
    // references, 2 templates. The order of work differs from it, so reordering the boxes means
    // changing these indexes. A source without the quick references is passed over with no line in
    // the report.
    if (pergunta.marcada(1) && origem.existe(origem.nomeSemCaixa(referencias))) {
        try {
            // The source name is the one nomeSemCaixa returned, whereas the copy always takes the
            // canonical name.
            Importa_Arquivo_de_Configuracoes(origem, origem.nomeSemCaixa(referencias), referencias);
            relatorio.sucesso(QStringLiteral("Referências rápidas importadas com êxito."));
        } catch (const ErroDeCopia &erro) {
            relatorio.falha(QStringLiteral("Não foi possível importar as referências rápidas."), erro);
        }
    }
    if (pergunta.marcada(0)) {
        try {
            Importa_Banco_de_Frases(origem, origem.nomeSemCaixa(nome(Nomes::BancoDeFrases)));
            relatorio.sucesso(QStringLiteral("Banco de frases importado com êxito."));
        } catch (const ErroDeCopia &erro) {
            relatorio.falha(QStringLiteral("Não foi possível importar as frases."), erro);
            return;
        }
    }
    // A ticked box with no templates folder in the source adds no line to the report.
    if (pergunta.marcada(2) && Tem_Pasta_de_Mascaras(origem)) {
        try {
            Importa_Pasta_de_Mascaras(origem);
            relatorio.sucesso(QStringLiteral("Máscaras de laudo importadas com êxito."));
            // Loads the templates again after the copy, so that the running program works with the
            // imported ones.
            Carrega_Mascaras_de_Laudo_do_Usuario();
        } catch (const ErroDeCopia &erro) {
            relatorio.falha(QStringLiteral("Não foi possível importar as máscaras de laudo."), erro);
        }
    }
}

} // namespace

// Everything is asked before the first settings file is written: what to include, where, and
// whether an existing subfolder may be used. Each refusal on the way ends the command with the
// cancellation message.
void Exportarconfiguraes1Click(QWidget *janela) {
    Protegido([janela] {
        PerguntaComOpcoes pergunta(
            QStringLiteral("Na janela que se abrirá a seguir, selecione um local para armazenar as suas "
                           "configurações atuais"),
            QStringLiteral("Exportar configurações"), PerguntaComOpcoes::Botoes::OkCancelar,
            {{QStringLiteral("Exportar também o banco de frases"), true},
             {QStringLiteral("Exportar também as referências rápidas"), true},
             {QStringLiteral("Exportar também as máscaras de laudo"), true},
             {QStringLiteral("Colocar arquivos dentro de uma pasta"), false}},
            janela);
        if (!pergunta.confirma()) {
            Mostra_Mensagem(ExportacaoCancelada);
            return;
        }
        const QString escolhida =
            Escolhe_Pasta(QStringLiteral("Escolha o local onde serão gravados os arquivos de configurações:"),
                          PastaDefaultParaGravacaoDeLaudos);
        if (escolhida.isEmpty()) {
            Mostra_Mensagem(ExportacaoCancelada);
            return;
        }
        // Opened once: everything below is written relative to it.
        QString erro;
        Plataforma::PastaSegura destino = Plataforma::PastaSegura::abre(escolhida, &erro);
        // Box 3, unticked by default, puts the export in a subfolder named after
        // Nomes::Executavel. From here on destino stands for whichever folder receives the files,
        // so the export call is the same in both cases.
        if (pergunta.marcada(3)) {
            const QString subpasta = QStringLiteral("Config do ") + nome(Nomes::Executavel);
            if (destino.existe(subpasta) &&
                !confirma(QStringLiteral("A pasta selecionada já existe e será substituída. Confirma?"))) {
                Mostra_Mensagem(ExportacaoCancelada);
                return;
            }
            const Plataforma::PastaSegura criada = destino.criaSubpasta(subpasta, std::nullopt, &erro);
            // When the subfolder cannot be created, destino stays the chosen folder and the export
            // goes on there, with only the log telling of it.
            if (criada.valida())
                destino = criada;
            else
                Alimenta_Log(QStringLiteral("Erro: não foi possível criar a pasta ") +
                             destino.caminhoDe(subpasta) + QStringLiteral(": ") + erro);
        }
        OpcoesDaExportacao opcoes;
        opcoes.bancoDeFrases = pergunta.marcada(0);
        opcoes.referenciasRapidas = pergunta.marcada(1);
        opcoes.mascaras = pergunta.marcada(2);
        try {
            // Lives only inside the try block, so it is destroyed before either the success or the
            // error message opens.
            CursorDeEspera espera;
            Exporta_Configuracoes(destino, opcoes);
        } catch (const std::exception &erro) {
            registraFalha(erro);
            Mostra_Mensagem(QStringLiteral("Falha ao exportar as configurações: ") + classeDe(erro) +
                            QStringLiteral(" : ") + mensagemDe(erro));
            return;
        }
        Mostra_Mensagem(QStringLiteral("Configurações exportadas com êxito."));
    });
}

// The main settings come first and are required: if they fail, nothing optional is attempted.
// After them, a failure in an optional part caught as ErroDeCopia becomes a line of the final
// report instead of ending the command with its own message.
void Importarconfiguraes1Click(QWidget *janela) {
    Protegido([janela] {
        if (!administrador(SomenteAdministradoresOpcao))
            return;
        PerguntaComOpcoes pergunta(
            QStringLiteral("Esse procedimento irá substituir as configurações atuais por outras. Confirma?"),
            Confirmacao, PerguntaComOpcoes::Botoes::SimNao,
            {{QStringLiteral("Importar também o banco de frases, caso presente"), true},
             {QStringLiteral("Importar também as referências rápidas, caso presentes"), false},
             {QStringLiteral("Importar também as máscaras de laudo, caso presentes"), false}},
            janela);
        if (!pergunta.confirma()) {
            Mostra_Mensagem(ImportacaoCancelada);
            return;
        }
        const QString escolhida = Escolhe_Pasta(
            QStringLiteral("Escolha a pasta de onde serão importados os arquivos de configurações:"),
            PastaDefaultParaGravacaoDeLaudos);
        if (escolhida.isEmpty()) {
            Mostra_Mensagem(ImportacaoCancelada);
            return;
        }
        // Opened once: every file imported is read relative to it.
        const Plataforma::PastaSegura origem = Plataforma::PastaSegura::abre(escolhida);
        // Checked before any file is replaced, so picking a wrong folder leaves the current
        // settings untouched.
        if (!Pasta_Tem_Configuracoes(origem)) {
            Mostra_Mensagem(
                QStringLiteral("Não foi possível encontrar o arquivo principal de configuração na "
                               "localização selecionada."),
                TipoDeDialogo::Aviso);
            return;
        }
        try {
            CursorDeEspera espera;
            Importa_Arquivos_de_Configuracoes(origem);
        } catch (const ErroDeCopia &erro) {
            registraFalha(erro);
            Mostra_Mensagem(QStringLiteral("Não foi possível importar as configurações."));
            return;
        }
        RelatorioDaImportacao relatorio;
        relatorio.sucesso(QStringLiteral("Configurações importadas com êxito."));
        // Brings the imported values into memory; the question at the end tests
        // ServidorConfiguracoes and AtualizacaoAutomaticas_de_Configuracoes, so this has to run
        // before it.
        Le_Configuracoes_do_Arquivo_INI();
        // One message tells all that was imported; then the question the
        // imported settings raise.
        importaOpcionais(origem, pergunta, relatorio);
        relatorio.mostra();
        // Asked only if the settings name a central folder and automatic updating is not already
        // "true"; any other value counts as off. Yes is the default here, since accepting replaces
        // no file.
        if (!ServidorConfiguracoes.isEmpty() && AtualizacaoAutomaticas_de_Configuracoes != u"true" &&
            Exibir_Mensagem_Popup_mbYesNo(
                QStringLiteral(
                    "As configurações importadas especificam uma pasta de configurações centralizadas:") +
                    QStringLiteral("\n\r") + ServidorConfiguracoes + QStringLiteral("\n\r") +
                    QStringLiteral("Deseja ativar a atualização de configurações a partir desta pasta?"),
                Confirmacao, BotaoPadrao::Sim) == mrYes)
            // Reaches local.cfg when the program closes normally.
            AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("true");
    });
}

void Resetarconfiguraes1Click(QWidget *janela) {
    Protegido([janela] {
        if (!administrador(Somente_Administradores_nesta_Funcao))
            return;
        PerguntaComOpcoes pergunta(
            QStringLiteral(
                "Esse procedimento irá resetar todas as configurações usadas pelo programa. Confirma?"),
            Confirmacao, PerguntaComOpcoes::Botoes::SimNao,
            {{QStringLiteral("Resetar também o banco de frases"), true}}, janela);
        // Declining ends the command silently, unlike the imports and exports, which announce a
        // cancellation.
        if (!pergunta.confirma())
            return;
        try {
            CursorDeEspera espera;
            Reseta_Arquivos_de_Configuracoes(pergunta.marcada(0));
            // The program ends without its close steps: what the physician
            // has in the editor is kept among the day's backups first.
            if (AbaDoEditorDeLaudos *editor = janela ? janela->findChild<AbaDoEditorDeLaudos *>() : nullptr)
                editor->arquivos().Guarda_Copia_do_Laudo();
        } catch (const std::exception &erro) {
            // A failure in the reset or in the backup of the report ends up here, and the return
            // keeps the program running.
            registraFalha(erro);
            Mostra_Mensagem(QStringLiteral("Erro ao resetar configurações: ") + mensagemDe(erro));
            return;
        }
        Mostra_Mensagem(QStringLiteral("Todas as configurações foram resetadas com sucesso!") +
                        QStringLiteral("\n\r") +
                        QStringLiteral("O Solvan será encerrado. Por favor, reinicie-o a seguir."));
        Alimenta_Log(QStringLiteral("**SOLVAN SENDO ENCERRADO VOLUNTARIAMENTE"));
        // Comes after the message and the log line, because it tells the event loop to end; the
        // call itself returns, and the handler then finishes normally.
        QCoreApplication::exit(CodigoDeSaida::Normal);
    });
}

void Exportarbancodefrases1Click(QWidget *janela) {
    Protegido([janela] { exportaArquivo(ExportacaoDoBancoDeFrases, janela); });
}

void Importarbancodefrases1Click(QWidget *janela) {
    Protegido([janela] { importaArquivo(ImportacaoDoBancoDeFrases, janela); });
}

// Needs no window, as no file is chosen, and makes no administrator check. It has no catch of its
// own, so an error skips the success message and goes to Protegido.
void Resetarbancodefrases1Click(QWidget *) {
    Protegido([] {
        if (!confirma(
                QStringLiteral("Esse procedimento irá resetar o banco de frases para os valores originais do "
                               "programa. Confirma?"))) {
            Mostra_Mensagem(QStringLiteral("O procedimento foi cancelado."));
            return;
        }
        {
            // The inner block ends the wait cursor's life before the message below is shown.
            CursorDeEspera espera;
            Resetar_Banco_de_Frases_ZA();
        }
        Mostra_Mensagem(QStringLiteral("Banco de frases recriado com sucesso."));
    });
}

void Exportarlistademdicosassinantes1Click(QWidget *janela) {
    Protegido([janela] { exportaArquivo(ExportacaoDaListaDeMedicos, janela); });
}

void Importarlistademdicosassinantes1Click(QWidget *janela) {
    Protegido([janela] { importaArquivo(ImportacaoDaListaDeMedicos, janela); });
}

void ExportarLOG1Click(QWidget *janela) {
    Protegido([janela] { exportaArquivo(ExportacaoDoLog, janela); });
}

// The two refusals differ: unavailable settings return false without a word, while a restricted
// menu shows its reason. An empty text from Recusa_do_Menu_de_Configuracoes means that access is
// granted.
bool Configuracoes_Podem_Ser_Abertas() {
    if (!Configuracoes_Disponiveis())
        return false;
    const QString recusa = Recusa_do_Menu_de_Configuracoes(IsAdmin(), GetUserFromWindows());
    if (recusa.isEmpty())
        return true;
    Mostra_Mensagem(recusa, TipoDeDialogo::Informacao);
    return false;
}

void btnAbrirPastaDeBackupClick() {
    const Plataforma::PastaSegura pasta = Plataforma::PastaSegura::abre(Descobre_Pasta_de_Configuracoes());
    const QString backup = pasta.nomeSemCaixa(QString::fromLatin1(Nomes::PastaDeBackup));
    // An unopened configuration folder and a missing backup folder get the same answer, as does an
    // entry of that name that is not a folder.
    if (!pasta.valida() || pasta.tipo(backup) != Plataforma::PastaSegura::Tipo::Pasta) {
        // Where it will be, so that the user is not left guessing.
        Mostra_Mensagem(QStringLiteral("Não foi possível encontrar a pasta de backup automático.\nEla é "
                                       "criada quando o primeiro laudo é salvo, em:\n") +
                        QDir::toNativeSeparators(Descobre_Pasta_de_Configuracoes() + backup));
        return;
    }
    // Reached only with an existing folder; the last text introduces the path when no file manager
    // opened it.
    Exibe_Arquivo_da_Maquina(
        pasta.caminhoDe(backup), true,
        QStringLiteral("Não foi possível exibir a pasta de backup automático."), {},
        QStringLiteral("Nenhum gerenciador de arquivos abriu a pasta. Para ver as cópias dos laudos, abra "
                       "esta pasta em um gerenciador de arquivos:"));
}
