/*
 * Shows a text file in a read-only box with a button to close the window. The constructor does all
 * the work: it builds the controls, picks the path, reads the file and puts either its text or a
 * fixed notice in the box, logging the reason when reading fails.
 */
#include "Principal/ui/FormOQueHaDeNovo.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/ui/Controles.h"
#include "Plataforma/Sistema/TextoDeArquivo.h"
#include "Principal/ArquivosDoPrograma.h"

#include <QPlainTextEdit>
#include <QPushButton>

TFormOQueHaDeNovo::TFormOQueHaDeNovo(QWidget *parent, const QString &arquivo) : QDialog(parent) {
    setObjectName(QStringLiteral("FormOQueHaDeNovo"));
    setWindowTitle(QStringLiteral("Solvan - Histórico de Atualizações"));
    resize(655, 541);

    reAjuda = new QPlainTextEdit(this);
    reAjuda->setObjectName(QStringLiteral("reAjuda"));
    reAjuda->setReadOnly(true);
    reAjuda->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    OKButton = Monta_Janela_de_Leitura(this, reAjuda, QStringLiteral("Fechar janela"));
    OKButton->setObjectName(QStringLiteral("OKButton"));

    const QString caminho = arquivo.isEmpty() ? Arquivo_de_Historico_de_Atualizacoes() : arquivo;
    QString erro;
    // The optional tells a failed read from an empty text: text that was read but is empty still
    // shows as an empty box, without the notice.
    const std::optional<QString> texto = Plataforma::leTextoDeArquivo(caminho, &erro);
    if (texto) {
        reAjuda->setPlainText(*texto);
    } else {
        Alimenta_Log(QStringLiteral("Erro: o histórico de atualizações \"%1\" não pôde ser lido: %2")
                         .arg(caminho, erro));
        reAjuda->setPlainText(QStringLiteral("Não foi possível carregar o histórico de atualizações"));
    }
    reAjuda->moveCursor(QTextCursor::Start);
    OKButton->setFocus();
}
