#pragma once

// Whole reports as data (header only: each test binary is one source file):
// a folder per case under tests/data/laudos/<exam>/, laid out as
// tests/data/laudos/README.md says. The tests read the findings, copy the
// settings into their configuration folder, make the report and compare it
// with the case's files.

#include "Forms_Compartilhados/DeclaracaoDoFormulario.h"
#include "Forms_Compartilhados/SecaoDeConfiguracoesDoExame.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/RtfEmSeteBits.h"
#include "comum/AmbienteDeTeste.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QtTest>

#include <functional>

namespace CasosDeLaudo {

// The case folders of an exam ("mamas", "mamografia"), by name.
inline QStringList Casos(const QString &exame) {
    return QDir(dadoDeTeste(QStringLiteral("laudos/") + exame))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

inline QString Pasta(const QString &exame, const QString &caso) {
    return dadoDeTeste(QStringLiteral("laudos/%1/%2/").arg(exame, caso));
}

// A file of the data folder as bytes, without the one line break that ends
// it; a missing file gives a null array.
inline QByteArray Bytes(const QString &caminho) {
    if (!QFile::exists(caminho))
        return {};
    QByteArray bytes = leArquivo(caminho);
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    return bytes;
}

inline QString Texto(const QString &caminho) {
    const QByteArray bytes = Bytes(caminho);
    return bytes.isNull() ? QString() : QString::fromUtf8(bytes);
}

// The lines of a text file (none for a missing one).
inline QStringList Linhas(const QString &caminho) {
    const QString texto = Texto(caminho);
    return texto.isNull() ? QStringList() : texto.split(QLatin1Char('\n'));
}

// A report of tests/data/laudos/ by its path there.
inline QString Laudo(const QString &relativo) {
    return Texto(dadoDeTeste(QStringLiteral("laudos/") + relativo));
}

// The prolog of every report with the default fonts and colours.
inline QString Prologo() {
    return Laudo(QStringLiteral("prologo.rtf"));
}

// Copies the case's settings files (its folder "configuracoes") into the
// configuration folder `destino`; false when one could not be copied.
inline bool CopiaConfiguracoes(const QString &pastaDoCaso, const QString &destino) {
    const QDir origem(pastaDoCaso + QStringLiteral("configuracoes"));
    for (const QString &nome : origem.entryList(QDir::Files))
        if (!QFile::copy(origem.filePath(nome), destino + nome))
            return false;
    return true;
}

// The findings of the case (achados.txt) read through the form's declaration.
template <typename A> A Achados(const DeclaracaoDoFormulario<A> &declaracao, const QString &pastaDoCaso) {
    A achados;
    Le_Achados(declaracao, Texto(pastaDoCaso + QStringLiteral("achados.txt")), achados);
    return achados;
}

// The program's values the case expects after the report (variaveis.txt,
// "name=value" lines), each with the value found under that name in
// `valores`; a name `valores` does not know stands with a value no test
// expects.
inline QList<std::pair<QString, QString>> Variaveis(const QString &pastaDoCaso,
                                                    const QHash<QString, std::function<QString()>> &valores) {
    QList<std::pair<QString, QString>> pares;
    for (const QString &linha : Linhas(pastaDoCaso + QStringLiteral("variaveis.txt"))) {
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        const QString nome = linha.left(igual);
        const auto valor = valores.constFind(nome);
        pares.append({linha, nome + QLatin1Char('=') +
                                 (valor == valores.cend() ? QStringLiteral("<desconhecida>") : (*valor)())});
    }
    return pares;
}

// The rows of a table-driven test: one per case folder of `exame`, its
// folder in the column "pasta".
inline void Linhas_dos_Casos(const QString &exame) {
    QTest::addColumn<QString>("pasta");
    const QStringList casos = Casos(exame);
    QVERIFY2(!casos.isEmpty(), qPrintable(exame));
    for (const QString &caso : casos)
        QTest::newRow(qPrintable(caso)) << Pasta(exame, caso);
}

// The case's settings in force (its files copied into the configuration
// folder `destino`, the main settings and the exam's read) and its findings.
template <typename A>
A Prepara(const QString &pastaDoCaso, const QString &destino, const DescritorDoExame &exame,
          const DeclaracaoDoFormulario<A> &declaracao) {
    QTest::qVerify(CopiaConfiguracoes(pastaDoCaso, destino), "CopiaConfiguracoes", "", __FILE__, __LINE__);
    Le_Configuracoes_do_Arquivo_INI();
    Le_Configuracoes_do_Exame(exame);
    return Achados(declaracao, pastaDoCaso);
}

// The report handed off and the accumulator are the case's laudo.rtf, and
// its 7-bit form the case's laudo-7bits.rtf when there is one.
inline void Confere_Laudo(const QString &pastaDoCaso, const QString &rtf) {
    const QString laudo = Texto(pastaDoCaso + QStringLiteral("laudo.rtf"));
    QCOMPARE(rtf, laudo);
    QCOMPARE(rtf_string, laudo);
    if (const QByteArray seteBits = Bytes(pastaDoCaso + QStringLiteral("laudo-7bits.rtf"));
        !seteBits.isNull())
        QCOMPARE(RTF_em_7_Bits(rtf), seteBits);
}

} // namespace CasosDeLaudo
