/*
 * Registers two callbacks for the program's notices: one shows its message at once, the other
 * composes a warning and leaves it to the event loop.
 */
#include "Principal/ui/AvisosDoLaudo.h"

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Principal/AcumuladorRTF.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

QString Aviso_de_Banco_de_Frases_Refeito(const QString &problema, const QString &copia) {
    return QStringLiteral("Atenção: %1.\r\nO banco de frases foi refeito com os textos padrão; o arquivo "
                          "anterior, com as suas frases, foi guardado em \"%2\".")
        .arg(problema, QDir::toNativeSeparators(copia));
}

void Registra_Avisos_do_Laudo() {
    Define_Aviso_de_Assinatura_sem_Medico(
        [](const QString &mensagem) { Mostra_Mensagem(mensagem, TipoDeDialogo::Informacao); });
    Define_Aviso_de_Banco_de_Frases_Refeito([](const QString &problema, const QString &copia) {
        const QString mensagem = Aviso_de_Banco_de_Frases_Refeito(problema, copia);
        // The text is captured by value because the reference parameters may be gone when the
        // timer fires, on a later pass of the event loop.
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [mensagem] { Mostra_Mensagem(mensagem, TipoDeDialogo::Aviso); });
    });
}
