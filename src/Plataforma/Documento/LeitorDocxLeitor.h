#pragma once

#include "Plataforma/Documento/ArquivoZip.h"
#include "Plataforma/Documento/ConstrutorRtf.h"
#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/LeitorDocxEstilos.h"
#include "Plataforma/Documento/LeitorDocxListas.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextTableFormat>
#include <QXmlStreamReader>

#include <array>
#include <optional>

// Internal to the DOCX reader: the reading of one package. Its work is shared
// by three files: the package (LeitorDocx.cpp: parts, relationships, the
// order in which they are read), the content (LeitorDocxConteudo.cpp:
// sections, paragraphs, runs, fields, pictures) and the tables
// (LeitorDocxTabelas.cpp).
namespace Plataforma::Docx {

using Rtf::ConstrutorRtf;
using Rtf::FormatoDeParagrafo;
using Rtf::LinhaDeTabela;

// A relationship of a part.
struct Relacao {
    QString tipo; // the last segment of the type ("image", "header", ...)
    QString alvo; // the part's name in the package, or the external address
    bool externa = false;
};

class Leitor {
public:
    Leitor(LeitorZip &zip, Documento &documento) : zip_(zip), documento_(documento) {}
    ResultadoDaLeitura executa();

private:
    struct Celula {
        int coluna = 0;
        int colunas = 1;
        quint8 mescla = 0;
        std::array<std::optional<Borda>, 4> bordas;
        QColor fundo;
        quint8 alinhamentoVertical = 0;
    };
    struct Tabela {
        QList<int> grade; // twips
        BordasDeTabela bordas;
        int margem = 0;
        int recuo = 0;
        quint8 alinhamento = 0;
        QList<Celula> celulas; // of the row being read
        bool linhaPendente = false;
        bool primeiraLinha = true;
        int coluna = 0;
    };
    struct Campo {
        QString instrucao;
        bool separado = false;
        bool emitido = false;
        std::optional<TipoDeCampo> tipo;
        QString vinculo;
    };
    struct Contexto {
        PropsRun base; // the paragraph's run properties (defaults and styles)
        bool naTabela = false;
        FormatoDeParagrafo paragrafo;
        QString vinculo;
    };

    std::optional<QByteArray> parte(const QString &nome, bool obrigatoria, QString *motivo);
    QHash<QString, Relacao> relacoesDe(const QString &parte);
    void leParte(const QByteArray &xml, QTextDocument *destino);
    void leBlocos(QXmlStreamReader &xml, bool naTabela, int tabelas);
    void leParagrafo(QXmlStreamReader &xml, bool naTabela);
    void leConteudo(QXmlStreamReader &xml, Contexto &contexto);
    void leElemento(QXmlStreamReader &xml, Contexto &contexto);
    void leRun(QXmlStreamReader &xml, Contexto &contexto);
    void leTabela(QXmlStreamReader &xml, bool naTabela, int tabelas);
    void leLinha(QXmlStreamReader &xml);
    void leCelula(QXmlStreamReader &xml, int tabelas);
    void fechaLinha(bool ultima);
    static QTextTableFormat formatoDaTabela(const Tabela &tabela);
    void leSecao(QXmlStreamReader &xml);
    void leFigura(QXmlStreamReader &xml, const QTextCharFormat &formato, bool naTabela);
    void encerraParagrafoPendente();
    bool mostraTexto(qsizetype campos = -1) const;
    QString vinculoAtual(const Contexto &contexto) const;
    void separaCampo(const QTextCharFormat &formato, bool naTabela);

    PropsRun runDoParagrafo(const PropsPar &direto, const PropsRun &marca, FormatoDeParagrafo &formato,
                            QString *marcaDeLista = nullptr);
    QTextCharFormat formatoDeCaractere(const PropsRun &props) const;

    LeitorZip &zip_;
    Documento &documento_;
    Estilos estilos_;
    Listas listas_;
    QString principal_;
    QString parteAtual_;
    QHash<QString, Relacao> relacoes_;
    ConstrutorRtf *construtor_ = nullptr;
    LinhaDeTabela linha_;
    std::optional<FormatoDeParagrafo> fimPendente_;
    QList<Tabela> tabelas_;
    QList<Campo> campos_;
    QString cabecalho_;
    QString rodape_;
    QStringList avisos_;
};

} // namespace Plataforma::Docx
