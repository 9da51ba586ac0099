#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

#include <array>
#include <functional>
#include <optional>

// Internal to the DOCX reader: run and paragraph properties as the document
// states them (unset ones come from below: defaults, styles, direct
// formatting), and the styles part with the theme's fonts.
namespace Plataforma::Docx {

struct Borda {
    int oitavos = 0; // width in eighths of a point; 0 = none
    QColor cor;
};

struct PropsRun {
    std::optional<QString> fonte;
    std::optional<QString> fonteDoTema; // majorHAnsi, minorHAnsi, ...
    std::optional<int> meiosPontos;
    std::optional<bool> negrito, italico, tachado, maiusculas, versaletes, oculto;
    std::optional<int> sublinhado; // QTextCharFormat::UnderlineStyle
    std::optional<QColor> cor, fundo, realce;
    std::optional<int> vertical; // 0 normal, 1 superscript, 2 subscript
    std::optional<QString> estilo;

    void aplica(const PropsRun &o) {
        const auto sobre = [](auto &meu, const auto &deles) {
            if (deles)
                meu = deles;
        };
        if (o.fonte || o.fonteDoTema) {
            fonte = o.fonte;
            fonteDoTema = o.fonteDoTema;
        }
        sobre(meiosPontos, o.meiosPontos);
        sobre(negrito, o.negrito);
        sobre(italico, o.italico);
        sobre(tachado, o.tachado);
        sobre(maiusculas, o.maiusculas);
        sobre(versaletes, o.versaletes);
        sobre(oculto, o.oculto);
        sobre(sublinhado, o.sublinhado);
        sobre(cor, o.cor);
        sobre(fundo, o.fundo);
        sobre(realce, o.realce);
        sobre(vertical, o.vertical);
    }
};

struct Tabulacao {
    int posicao = 0;
    int tipo = 0; // 0 left, 1 centre, 2 right, 3 decimal, -1 cleared
};

struct PropsPar {
    std::optional<int> alinhamento; // 0 left, 1 right, 2 centre, 3 justified
    std::optional<int> esquerda, direita, primeira, antes, depois, linha;
    std::optional<int> regra; // 0 auto (240ths), 1 at least, 2 exact
    std::optional<bool> quebraAntes;
    std::optional<bool> mantemComOProximo;
    std::optional<bool> controleDeViuvas; // w:widowControl
    std::optional<Borda> bordaInferior, bordaSuperior;
    QList<Tabulacao> tabulacoes;
    std::optional<QString> estilo;
    std::optional<int> lista; // w:numId (0: none)
    std::optional<int> nivel; // w:ilvl

    void aplica(const PropsPar &o) {
        const auto sobre = [](auto &meu, const auto &deles) {
            if (deles)
                meu = deles;
        };
        sobre(alinhamento, o.alinhamento);
        sobre(esquerda, o.esquerda);
        sobre(direita, o.direita);
        sobre(primeira, o.primeira);
        sobre(antes, o.antes);
        sobre(depois, o.depois);
        sobre(linha, o.linha);
        sobre(regra, o.regra);
        sobre(quebraAntes, o.quebraAntes);
        sobre(mantemComOProximo, o.mantemComOProximo);
        sobre(controleDeViuvas, o.controleDeViuvas);
        sobre(bordaInferior, o.bordaInferior);
        sobre(bordaSuperior, o.bordaSuperior);
        sobre(lista, o.lista);
        sobre(nivel, o.nivel);
        // Stops of `o` replace (or clear) those at the same place below.
        for (const Tabulacao &t : o.tabulacoes)
            tabulacoes.removeIf([&](const Tabulacao &minha) { return minha.posicao == t.posicao; });
        for (const Tabulacao &t : o.tabulacoes)
            if (t.tipo >= 0)
                tabulacoes.append(t);
    }
};

// Borders of a table: top, left, bottom, right, inside horizontal, inside
// vertical.
using BordasDeTabela = std::array<std::optional<Borda>, 6>;

struct Estilo {
    QString tipo; // paragraph, character, table
    QString baseadoEm;
    PropsRun run;
    PropsPar paragrafo;
    BordasDeTabela bordas;
    std::optional<int> margemDaCelula;
};

struct Estilos {
    PropsRun runPadrao;
    PropsPar paragrafoPadrao;
    QHash<QString, Estilo> porId;
    QString paragrafoNormal;
    QString fonteMaior; // theme fonts
    QString fonteMenor;

    // The chain of `id` from its base up, at most 32 deep (a loop ends it).
    QList<const Estilo *> cadeia(const QString &id) const {
        QList<const Estilo *> lista;
        QString atual = id;
        while (!atual.isEmpty() && lista.size() < 32) {
            const auto achado = porId.constFind(atual);
            if (achado == porId.constEnd())
                break;
            lista.prepend(&*achado);
            atual = achado->baseadoEm;
        }
        return lista;
    }
};

std::optional<Borda> leBorda(const QXmlStreamReader &xml);
void leBordas(QXmlStreamReader &xml, BordasDeTabela &bordas);
PropsRun lePropsRun(QXmlStreamReader &xml);
// Paragraph properties; `marca` gets the paragraph mark's run properties,
// `secao` reads a section's properties found among them.
PropsPar lePropsPar(QXmlStreamReader &xml, PropsRun *marca,
                    const std::function<void(QXmlStreamReader &)> &secao = {});
void leEstilos(const QByteArray &bytes, Estilos &estilos);
void leTema(const QByteArray &bytes, Estilos &estilos);

} // namespace Plataforma::Docx
