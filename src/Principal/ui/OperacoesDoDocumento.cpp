/*
 * Fills a table of functions through which the rest of the program exports, reads, prints, sets up
 * and spell-checks a document. The file and print entries mostly pass their arguments on. The four
 * spelling entries share one Ortografia object, which holds the checker, the check-while-typing
 * setting and the highlighters made so far, so a change made through one is seen by the others.
 */
#include "Principal/ui/OperacoesDoDocumento.h"

#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Plataforma/Documento/GravadorDocx.h"
#include "Plataforma/Documento/LeitorDocx.h"
#include "Plataforma/Documento/Paginacao.h"
#include "Plataforma/Documento/RealceOrtografico.h"
#include "Plataforma/Documento/VerificadorOrtografico.h"
#include "Plataforma/ui/DialogoDeConfiguracaoDePagina.h"
#include "Plataforma/ui/DialogoDeConfiguracoesDeOrtografia.h"
#include "Plataforma/ui/DialogoDeOrtografia.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Plataforma/ui/Impressao.h"
#include "Plataforma/ui/MenuDeOrtografia.h"

#include <QPointer>

using Plataforma::VerificadorOrtografico;

namespace {

// The spell checker of one editor: made (and its dictionary loaded in the
// background) the first time it is needed, with the user's own words in the
// configuration folder; whether words are checked while typing.
struct Ortografia {
    // Turns null if the checker is destroyed elsewhere; obtem would then make a new one.
    QPointer<VerificadorOrtografico> verificador;
    bool aoDigitar = true;
    // Highlighters can disappear along with their documents; their entries then turn null and are
    // skipped.
    QList<QPointer<Plataforma::RealceOrtografico>> realces;

    ~Ortografia() { delete verificador; }

    // Does not wait for the dictionary: the checker returned may still be loading it.
    VerificadorOrtografico *obtem() {
        if (!verificador) {
            verificador =
                new VerificadorOrtografico(Descobre_Pasta_de_Configuracoes() + GetUserFromWindows() +
                                           QLatin1String(Nomes::ExtensaoDoDicionarioDoUsuario));
            verificador->carregaEmSegundoPlano();
        }
        return verificador;
    }
    // The dictionary itself, for a check of the whole text: false (the user
    // told why) when it cannot be read.
    VerificadorOrtografico *carregado() {
        // Calls carrega() when the background loading has not finished. On failure the message has
        // been shown already, so a caller only has to stop on null.
        VerificadorOrtografico *v = obtem();
        if (!v->estaCarregado() && !v->carrega()) {
            Mostra_Mensagem(v->erro(), TipoDeDialogo::Erro);
            return nullptr;
        }
        return v;
    }
};

} // namespace

OperacoesDoDocumento Operacoes_do_Documento() {
    OperacoesDoDocumento operacoes;
    operacoes.gravaPdf = [](const Plataforma::Documento &documento, const QString &arquivo, QString *erro) {
        return Plataforma::exportaPdf(documento, arquivo, erro);
    };
    operacoes.gravaDocx = [](const Plataforma::Documento &documento, const QString &arquivo, QString *erro) {
        return Plataforma::gravaArquivoDocx(documento, arquivo, erro);
    };
    operacoes.leDocx = [](Plataforma::Documento &documento, const QByteArray &docx, QString *erro) {
        // The reader's result carries both success and message; it is split here into the bool and
        // the optional `erro`, which may be null.
        const Plataforma::ResultadoDaLeitura lido = Plataforma::leDocx(documento, docx);
        if (!lido && erro)
            *erro = lido.erro;
        return bool(lido);
    };
    operacoes.contaPaginas = [](const Plataforma::Documento &documento) {
        return Plataforma::contaPaginas(documento);
    };
    operacoes.imprime = [](const Plataforma::Documento &documento, QPrinter &impressora, int primeira,
                           int ultima, QString *erro) {
        return Plataforma::imprime(documento, impressora, primeira, ultima, erro);
    };
    operacoes.janelaDeImpressao = [](const Plataforma::Documento &documento, QWidget *pai) {
        Plataforma::VisualizacaoDeImpressao janela(documento, pai);
        Executa_Modal(janela);
    };
    operacoes.configuraPagina = [](Plataforma::ConfiguracaoDePagina &pagina, QWidget *pai) {
        Plataforma::DialogoDeConfiguracaoDePagina dialogo(pagina, pai);
        // `pagina` is assigned only after acceptance, and false tells the caller that no new setup
        // was taken over.
        if (Executa_Modal(dialogo) != QDialog::Accepted)
            return false;
        pagina = dialogo.pagina();
        return true;
    };

    // Each of the four functions holds a share of this object, and so do their copies: copying the
    // table does not make a second checker. The last one to go deletes the checker. Another call
    // of Operacoes_do_Documento starts with its own.
    auto ortografia = std::make_shared<Ortografia>();
    operacoes.verificador = [ortografia] {
        return ortografia->obtem();
    };
    operacoes.iniciaOrtografia = [ortografia](Plataforma::EditorDeLaudo &editor) {
        VerificadorOrtografico *verificador = ortografia->obtem();
        for (auto parte : {Plataforma::ParteDoDocumento::Corpo, Plataforma::ParteDoDocumento::Cabecalho,
                           Plataforma::ParteDoDocumento::Rodape}) {
            Plataforma::VistaDeTexto *vista = editor.vista(parte);
            // The highlighter is found among the document's children, so calling this again for
            // the same editor adds no second one.
            if (vista->document()->findChild<Plataforma::RealceOrtografico *>())
                continue; // already checked while typing
            Plataforma::RealceOrtografico *realce = Plataforma::ativaOrtografiaAoDigitar(vista, verificador);
            // A new highlighter takes the setting in force now, which the user may have changed
            // before this editor was opened.
            realce->defineAtivo(ortografia->aoDigitar);
            ortografia->realces << realce;
            // This function is stored in the view and may outlast the checker, hence the QPointer:
            // it gives null once the checker is gone.
            vista->preparaMenuDeContexto =
                [vista, verificador = QPointer(verificador)](QMenu *menu, const QPoint &posicao) {
                    Plataforma::acrescentaOrtografiaAoMenu(
                        menu, vista, posicao, verificador,
                        [](const QString &erro) { Mostra_Mensagem(erro, TipoDeDialogo::Erro); });
                };
        }
    };
    operacoes.verificaOrtografia = [ortografia](Plataforma::EditorDeLaudo &editor) {
        // Checking a whole text needs the dictionary now, so this uses carregado rather than obtem
        // and opens no dialog when loading fails.
        if (VerificadorOrtografico *verificador = ortografia->carregado()) {
            Plataforma::DialogoDeOrtografia dialogo(editor.vistaAtiva(), verificador, editor.window());
            Executa_Modal(dialogo);
        }
    };
    operacoes.configuraOrtografia = [ortografia](QWidget *pai) {
        // Uses obtem, so the settings can be opened even when the dictionary cannot be read.
        Plataforma::DialogoDeConfiguracoesDeOrtografia dialogo(ortografia->obtem(), ortografia->aoDigitar,
                                                               pai);
        if (Executa_Modal(dialogo) != QDialog::Accepted)
            return;
        // Stored for editors started later, then applied to the highlighters that still exist; a
        // cancelled dialog changes neither.
        ortografia->aoDigitar = dialogo.verificarAoDigitar();
        for (const QPointer<Plataforma::RealceOrtografico> &realce : std::as_const(ortografia->realces))
            if (realce)
                realce->defineAtivo(ortografia->aoDigitar);
    };
    return operacoes;
}
