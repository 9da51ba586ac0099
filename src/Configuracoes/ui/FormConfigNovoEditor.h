#pragma once

#include "Norv_RotinasGerais/ui/HabilitacaoPorMarcacao.h"
#include "Principal/ui/FormDeConfiguracoes.h"
#include "Principal/ui/OperacoesDoDocumento.h"

#include <QColor>

#include <array>
#include <memory>
#include <utility>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ComandosDoModelo;
struct ContextoDoEditor;

namespace Plataforma {
class BarraDeFormatacao;
class Documento;
class EditorDeLaudo;
} // namespace Plataforma

// The template editor's background, top to bottom: while the template is
// used (teal to sky blue) and while it is not (grey to silver).
inline const std::pair<QColor, QColor> Fundo_do_Modelo_em_Uso{QColor(0x00, 0x80, 0x80),
                                                              QColor(0xA6, 0xCA, 0xF0)};
inline const std::pair<QColor, QColor> Fundo_do_Modelo_sem_Uso{QColor(0x80, 0x80, 0x80),
                                                               QColor(0xC0, 0xC0, 0xC0)};

// "Solvan - Configurações do Editor de Laudos": how reports leave the
// editor. The rows: the layout template's switch, the saved reports' name
// format, identifier, folder organisation, folder and file format, the
// signature switch and sentence. Beyond them: the default page (held in the
// form until saved), the signing physicians (MEDICOS.DAT) and the one who
// signs, the layout template SOLVAN.PRE edited with its page header and
// footer, the backup folder and the reset of the user's spelling words.
class TFormConfigNovoEditor : public TFormDeConfiguracoes {
    Q_OBJECT

public:
    // `editor` (may be null): the main window's report editor, which takes
    // the default page after a save and whose spell checker keeps the
    // user's words.
    explicit TFormConfigNovoEditor(ContextoDoEditor *editor = nullptr,
                                   ServicosDaJanelaPrincipal *servicos = nullptr,
                                   QWidget *janelaPrincipal = nullptr);
    ~TFormConfigNovoEditor() override;

    // Opens a new form modally (through Executa_Modal) and frees it;
    // QDialog::Accepted when the settings were saved.
    static int Executa(ContextoDoEditor *editor, ServicosDaJanelaPrincipal *servicos,
                       QWidget *janelaPrincipal);

    // The eight page values the form will save (left, right, bottom, top
    // margins, width, height, header and footer distances), centimetres.
    std::array<QString, 8> paginaNoFormulario() const { return pagina_; }
    Plataforma::EditorDeLaudo *editorDoModelo() const { return WPRichTextConfigEditor; }

    // The header and footer the template buttons put in a document.
    static void Insere_Cabecalho(Plataforma::Documento &documento, bool comLinha);
    static void Insere_Rodape(Plataforma::Documento &documento, bool comNumeracao);

protected:
    void aoMostrar() override;
    void aoReiniciar() override;
    bool confereAntesDeGravar() override;
    bool gravaConfiguracoes(QString *erro) override;
    void aposGravar() override;

private:
    void criaPagina();
    void criaAssinatura();
    void criaModelo();
    void mostraPagina();
    void WPAPageSetupExecute();
    void btnEscolherPastaDeGravacaoDeLaudosClick();
    void lbMedicosClick();
    void btnAssinaturaInserirClick();
    void btnAssinaturaGravarClick();
    void btnAssinaturaExcluirClick();
    void selecionaUnicoMedico();
    void btnCriarCabecalhoClick();
    void btnCriarRodapeClick();
    void btnResetarDicionarioCustomizadoClick();
    void chbInserirCabecalhosNosLaudosClick();
    void Recria_Cabecalho_Exemplo_do_Editor_de_Laudos();
    void carregaModelo();

    ContextoDoEditor *editor_;
    OperacoesDoDocumento operacoes_;
    HabilitacaoPorMarcacao habilitacao_;
    std::array<QString, 8> pagina_;
    QString pastaAoMostrar_;
    QLabel *lblPagina = nullptr;
    QListWidget *lbMedicos = nullptr;
    QLineEdit *edtMedicoSelecionado = nullptr;
    Plataforma::EditorDeLaudo *WPRichTextConfigEditor = nullptr;
    Plataforma::BarraDeFormatacao *ActionToolBarWPT = nullptr;
    std::unique_ptr<ComandosDoModelo> comandosDoModelo_;
    bool carregandoModelo_ = false;
};
