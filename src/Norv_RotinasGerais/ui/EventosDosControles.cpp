#include "Norv_RotinasGerais/ui/EventosDosControles.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <exception>
#include <memory>

namespace {

// The handler as it is bound: guarded.
std::function<void()> guardado(std::function<void()> acao) {
    return [acao = std::move(acao)] {
        Protegido(acao);
    };
}

} // namespace

bool Protegido(const std::function<void()> &acao, ExibicaoDoErro exibicao) {
    try {
        acao();
        return true;
    } catch (const std::exception &erro) {
        const QString mensagem = QStringLiteral("Erro: ") + QString::fromUtf8(erro.what());
        Alimenta_Log(mensagem);
        if (exibicao == ExibicaoDoErro::Imediata)
            Mostra_Mensagem(mensagem, TipoDeDialogo::Erro);
        else
            QTimer::singleShot(0, [mensagem] { Mostra_Mensagem(mensagem, TipoDeDialogo::Erro); });
        return false;
    }
}

void Ao_Clicar(QAbstractButton *controle, std::function<void()> acao) {
    acao = guardado(std::move(acao));
    if (qobject_cast<QRadioButton *>(controle)) {
        QObject::connect(controle, &QAbstractButton::toggled, controle,
                         [acao = std::move(acao)](bool marcado) {
                             if (marcado)
                                 acao();
                         });
    } else if (qobject_cast<QCheckBox *>(controle)) {
        // toggled, not stateChanged: one call per change, never for a state
        // set again to what it was.
        QObject::connect(controle, &QAbstractButton::toggled, controle, [acao = std::move(acao)] { acao(); });
    } else {
        QObject::connect(controle, &QAbstractButton::clicked, controle, [acao = std::move(acao)] { acao(); });
    }
}

void Ao_Mudar(QLineEdit *controle, std::function<void()> acao) {
    acao = guardado(std::move(acao));
    QObject::connect(controle, &QLineEdit::textChanged, controle, [acao = std::move(acao)] { acao(); });
}

void Ao_Mudar(QComboBox *controle, std::function<void()> acao) {
    auto compartilhada = std::make_shared<std::function<void()>>(guardado(std::move(acao)));
    // activated comes from the user only (list, arrow keys, wheel);
    // textEdited from typing only.
    QObject::connect(controle, &QComboBox::activated, controle, [compartilhada] { (*compartilhada)(); });
    if (QLineEdit *edicao = controle->lineEdit())
        QObject::connect(edicao, &QLineEdit::textEdited, controle, [compartilhada] { (*compartilhada)(); });
    // Typing the start of an item completes the text to that item after
    // textEdited has gone by with the part typed, so the handler also runs
    // once the completed text is shown (queued: the box's own editor takes
    // the completion after this connection has run).
    if (QCompleter *completador = controle->completer())
        QObject::connect(
            completador, qOverload<const QString &>(&QCompleter::highlighted), controle,
            [compartilhada] { (*compartilhada)(); }, Qt::QueuedConnection);
}

void Ao_Acionar(QAction *comando, std::function<void()> acao) {
    QObject::connect(comando, &QAction::triggered, comando, guardado(std::move(acao)));
}

void Ao_Esgotar(QTimer *timer, std::function<void()> acao) {
    QObject::connect(timer, &QTimer::timeout, timer, guardado(std::move(acao)));
}

void Define_Texto(QComboBox *controle, const QString &texto) {
    if (controle->isEditable()) {
        controle->setEditText(texto);
        return;
    }
    const int indice = controle->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (indice >= 0)
        controle->setCurrentIndex(indice);
}
