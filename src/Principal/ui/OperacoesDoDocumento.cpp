#include "Principal/ui/OperacoesDoDocumento.h"

#include "Norv_RotinasGerais/ui/Dialogos.h"

namespace {

QString indisponivel(const QString &operacao) {
    return operacao + QStringLiteral(" não está disponível nesta versão do Solvan.");
}

} // namespace

OperacoesDoDocumento Operacoes_do_Documento() {
    // The paginator (PDF, printing, page count, page dialog), the DOCX
    // reader and writer and the spell checker come with the document
    // component's next part; until then each says it is not available.
    OperacoesDoDocumento operacoes;
    operacoes.gravaPdf = [](const Plataforma::Documento &, const QString &, QString *erro) {
        if (erro)
            *erro = indisponivel(QStringLiteral("A gravação em PDF"));
        return false;
    };
    operacoes.gravaDocx = [](const Plataforma::Documento &, const QString &, QString *erro) {
        if (erro)
            *erro = indisponivel(QStringLiteral("A gravação em DOCX"));
        return false;
    };
    operacoes.leDocx = [](Plataforma::Documento &, const QByteArray &, QString *erro) {
        if (erro)
            *erro = indisponivel(QStringLiteral("A leitura de arquivos DOCX"));
        return false;
    };
    operacoes.contaPaginas = [](const Plataforma::Documento &) {
        return 0;
    };
    operacoes.imprime = [](const Plataforma::Documento &, QPrinter &, int, int, QString *erro) {
        if (erro)
            *erro = indisponivel(QStringLiteral("A impressão"));
        return false;
    };
    operacoes.janelaDeImpressao = [](const Plataforma::Documento &, QWidget *) {
        Mostra_Mensagem(indisponivel(QStringLiteral("A impressão")));
    };
    operacoes.configuraPagina = [](Plataforma::ConfiguracaoDePagina &, QWidget *) {
        Mostra_Mensagem(indisponivel(QStringLiteral("A configuração de página")));
        return false;
    };
    operacoes.iniciaOrtografia = [](Plataforma::EditorDeLaudo &) {
    };
    operacoes.verificaOrtografia = [](Plataforma::EditorDeLaudo &) {
        Mostra_Mensagem(indisponivel(QStringLiteral("A verificação ortográfica")));
    };
    operacoes.configuraOrtografia = [](QWidget *) {
        Mostra_Mensagem(indisponivel(QStringLiteral("A configuração da verificação ortográfica")));
    };
    return operacoes;
}
