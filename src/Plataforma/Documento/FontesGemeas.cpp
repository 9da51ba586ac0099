#include "Plataforma/Documento/FontesGemeas.h"

#include "Plataforma/Documento/Documento.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include <mutex>

namespace Plataforma {

namespace {

// The twin that stands for `nome` here, or nothing when the font itself is
// installed or its twin is not.
const FonteGemea *gemeaQueDesenha(QStringView nome) {
    for (const FonteGemea &fonte : FontesGemeas)
        if (nome.compare(fonte.nome, Qt::CaseInsensitive) == 0)
            return !QFontDatabase::hasFamily(fonte.nome.toString()) &&
                           QFontDatabase::hasFamily(fonte.gemea.toString())
                       ? &fonte
                       : nullptr;
    return nullptr;
}

} // namespace

void usaFontesGemeas() {
    if (!qGuiApp)
        return;
    static std::once_flag feito;
    std::call_once(feito, [] {
        // Qt tries a family's substitutes when the family is missing; where
        // fontconfig already aliases the font to its twin, the result is
        // the same.
        for (const FonteGemea &fonte : FontesGemeas)
            if (gemeaQueDesenha(fonte.nome))
                QFont::insertSubstitution(fonte.nome.toString(), fonte.gemea.toString());
    });
}

QString nomeDaFonteNoLaudo(const QString &familia) {
    for (const FonteGemea &fonte : FontesGemeas)
        if (familia.compare(fonte.gemea, Qt::CaseInsensitive) == 0 && gemeaQueDesenha(fonte.nome))
            return fonte.nome.toString();
    return familia;
}

QStringList fontesDosLaudos() {
    usaFontesGemeas();
    QStringList fontes;
    for (const QString &familia : QFontDatabase::families())
        fontes.append(nomeDaFonteNoLaudo(familia));
    const QString padrao = fontePadraoDoLaudo().family();
    if (!fontes.contains(padrao, Qt::CaseInsensitive))
        fontes.append(padrao);
    fontes.removeDuplicates();
    fontes.sort(Qt::CaseInsensitive);
    return fontes;
}

} // namespace Plataforma
