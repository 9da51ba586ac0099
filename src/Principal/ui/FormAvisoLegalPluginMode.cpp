/*
 * Builds the small window shown during loading: a bold line above a label for the study, stacked
 * in a vertical layout. Both labels are public, so start-up code can change their texts while the
 * window is up.
 */
#include "Principal/ui/FormAvisoLegalPluginMode.h"

#include "Principal/ui/RotuloQuebravel.h"

#include <QLabel>
#include <QVBoxLayout>

// Customising the hints and giving back only the title leaves a title bar without a close button.
TFormAvisoLegalPluginMode::TFormAvisoLegalPluginMode()
    : QWidget(nullptr,
              Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FormAvisoLegalPluginMode"));
    setWindowTitle(QStringLiteral("Solvan ZA"));
    // It never keeps the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);

    lblLinha1 = new QLabel(QStringLiteral("Aguarde, carregando..."), this);
    lblLinha1->setObjectName(QStringLiteral("lblLinha1"));
    QFont fonte = lblLinha1->font();
    fonte.setBold(true);
    // Scaling needs a font sized in points, since pointSizeF is -1 for one sized in pixels; 10
    // points become 13.
    fonte.setPointSizeF(fonte.pointSizeF() * 1.3);
    lblLinha1->setFont(fonte);

    // Long values of the RIS wrap: the notice never grows past the screen.
    lblStudyInformation = new RotuloQuebravel(this);
    lblStudyInformation->setObjectName(QStringLiteral("lblStudyInformation"));
    lblStudyInformation->setTextInteractionFlags(Qt::NoTextInteraction);

    auto *disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(24, 18, 24, 18);
    disposicao->setSpacing(10);
    disposicao->addWidget(lblLinha1);
    disposicao->addWidget(lblStudyInformation);
    setMinimumWidth(420);
}
