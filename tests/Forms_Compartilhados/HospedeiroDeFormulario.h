#pragma once

#include "Forms_Compartilhados/ui/CampoDeMedida.h"
#include "Forms_Compartilhados/ui/FormDeExame.h"
#include "Forms_Compartilhados/ui/PaineisRecolhiveis.h"
#include "Principal/DestinoDoLaudo.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtTest>

class ServicosDaJanelaPrincipal;

// An exam findings form docked as the main window docks it: in a plain host
// it fills. `aplicadas` is the form's flag of applied settings; `servicos`
// (may be null) the main window's services the form gets.
template <typename Formulario> struct HospedeiroDeFormulario {
    QWidget janela;
    Formulario *formulario;
    bool &aplicadas;

    explicit HospedeiroDeFormulario(bool &configuracoesAplicadas,
                                    ServicosDaJanelaPrincipal *servicos = nullptr)
        : formulario(new Formulario(servicos)), aplicadas(configuracoesAplicadas) {
        auto *disposicao = new QVBoxLayout(&janela);
        disposicao->setContentsMargins(0, 0, 0, 0);
        disposicao->addWidget(formulario);
        janela.resize(1000, 690);
    }
    // Shown and painted once: the settings are applied.
    void mostra() {
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QTRY_VERIFY(aplicadas);
    }
    // Applies the settings saved since, as the main window makes it do.
    void aplicaConfiguracoes() {
        aplicadas = false;
        janela.update();
        QTRY_VERIFY(aplicadas);
    }
    template <typename T = QWidget> T *c(const QString &nome) const {
        T *controle = formulario->template findChild<T *>(nome);
        if (!controle)
            qFatal("controle ausente: %s", qPrintable(nome));
        return controle;
    }
    QAbstractButton *b(const QString &nome) const { return c<QAbstractButton>(nome); }
    QComboBox *cx(const QString &nome) const { return c<QComboBox>(nome); }
    CampoDeMedida *m(const QString &nome) const { return c<CampoDeMedida>(nome); }

    // What the user does: "nome" clicks a button; "nome=texto" picks the
    // item of that text in a combo box, or types the text into it.
    void faz(const QString &acao) const {
        const qsizetype igual = acao.indexOf(QLatin1Char('='));
        if (igual < 0) {
            QAbstractButton *botao = b(acao);
            QVERIFY2(botao->isEnabled(), qPrintable(acao));
            botao->click();
            return;
        }
        QComboBox *caixa = cx(acao.left(igual));
        const QString texto = acao.mid(igual + 1);
        const int item = caixa->findText(texto);
        if (item >= 0) {
            caixa->setCurrentIndex(item);
            emit caixa->activated(item);
        } else {
            QVERIFY2(caixa->isEditable(), qPrintable(acao));
            caixa->lineEdit()->selectAll();
            caixa->lineEdit()->insert(texto); // as typed
        }
    }
    // "nome marcado", "nome desmarcado", "nome habilitado", "nome
    // desabilitado", "nome = texto".
    void confere(const QString &esperado) const {
        const qsizetype igual = esperado.indexOf(QLatin1String(" = "));
        if (igual >= 0) {
            QCOMPARE(cx(esperado.left(igual))->currentText(), esperado.mid(igual + 3));
            return;
        }
        const QStringList partes = esperado.split(QLatin1Char(' '));
        QCOMPARE(partes.size(), 2);
        QWidget *controle = c(partes[0]);
        if (partes[1] == QLatin1String("marcado") || partes[1] == QLatin1String("desmarcado"))
            QVERIFY2(b(partes[0])->isChecked() == (partes[1] == QLatin1String("marcado")),
                     qPrintable(esperado));
        else
            QVERIFY2(controle->isEnabled() == (partes[1] == QLatin1String("habilitado")),
                     qPrintable(esperado));
    }

    // Every named control with what it shows: enabled, shown, checked,
    // text, items, colour.
    QMap<QString, QString> estado() const {
        QMap<QString, QString> controles;
        for (QWidget *w : formulario->template findChildren<QWidget *>()) {
            const QString nome = w->objectName();
            if (nome.isEmpty() || nome.startsWith(QLatin1String("qt_")))
                continue;
            QString s = QStringLiteral("habilitado=%1 oculto=%2").arg(w->isEnabled()).arg(w->isHidden());
            if (auto *botao = qobject_cast<QAbstractButton *>(w))
                s += QStringLiteral(" marcado=%1").arg(botao->isChecked());
            if (auto *caixa = qobject_cast<QComboBox *>(w)) {
                QStringList itens;
                for (int i = 0; i < caixa->count(); ++i)
                    itens.append(caixa->itemText(i));
                s += QStringLiteral(" texto=[%1] itens=[%2]").arg(caixa->currentText(), itens.join(u'|'));
            }
            if (auto *campo = qobject_cast<CampoDeMedida *>(w))
                s += QStringLiteral(" texto=%1 casas=%2 passo=%3 vermelho=%4")
                         .arg(campo->text())
                         .arg(campo->decimals())
                         .arg(campo->singleStep())
                         .arg(campo->Vermelho());
            if (auto *rotulo = qobject_cast<QLabel *>(w))
                s += QStringLiteral(" texto=%1").arg(rotulo->text());
            if (auto *data = qobject_cast<QDateEdit *>(w))
                s += QStringLiteral(" data=%1").arg(data->date().toString(Qt::ISODate));
            if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
                s += QStringLiteral(" texto=%1").arg(memo->toPlainText());
            if (auto *painel = qobject_cast<TCategoryPanel *>(w))
                s += QStringLiteral(" recolhido=%1").arg(painel->Collapsed());
            controles.insert(nome, s);
        }
        return controles;
    }

    // Everything the user can change, changed: every box clicked twice
    // over (so the interlocks cascade), then `marcados` checked where they
    // are not (the findings whose details should stay open), every list
    // picked or typed into, every measure, date and editable memo changed,
    // panels closed, the comparison open.
    void mexeEmTudo(std::initializer_list<const char *> marcados) const {
        const QList<QAbstractButton *> botoes = formulario->template findChildren<QAbstractButton *>();
        for (int passada = 0; passada < 2; ++passada)
            for (QAbstractButton *botao : botoes)
                if (botao->isCheckable() && botao->isEnabled() && !botao->objectName().isEmpty() &&
                    botao->objectName() != QLatin1String("btnComparacaoComExameAnterior"))
                    botao->click();
        for (const char *achado : marcados) {
            QAbstractButton *botao = b(QLatin1String(achado));
            if (!botao->isChecked())
                botao->click();
        }
        for (QComboBox *caixa : formulario->template findChildren<QComboBox *>()) {
            if (caixa->isEditable()) {
                caixa->lineEdit()->selectAll();
                caixa->lineEdit()->insert(QStringLiteral("digitado "));
            } else {
                caixa->setCurrentIndex(caixa->count() - 1);
                emit caixa->activated(caixa->count() - 1);
            }
        }
        for (CampoDeMedida *campo : formulario->template findChildren<CampoDeMedida *>())
            campo->setValue(7);
        for (QDateEdit *data : formulario->template findChildren<QDateEdit *>())
            data->setDate(QDate(2020, 2, 29));
        for (QPlainTextEdit *memo : formulario->template findChildren<QPlainTextEdit *>())
            if (!memo->isReadOnly())
                memo->setPlainText(QStringLiteral("maior"));
        b(QStringLiteral("btnFecharTodosPaineis"))->click();
        b(QStringLiteral("btnComparacaoComExameAnterior"))->click();
    }
};

// What an exam form hands its reports to, kept in order. `aoExibir`, when
// set, runs at the preview instead of recording it.
struct Entregas : DestinoDoLaudo {
    QStringList eventos;
    QString rtf;
    QString exame;
    std::function<void()> aoExibir;
    explicit Entregas(TFormDeExame &formulario) { formulario.defineDestino(this); }

    void Copia_rtf_string_para_o_Clipboard(QString laudo, const QString &tipo) override {
        eventos << QStringLiteral("entrega");
        rtf = laudo;
        exame = tipo;
    }
    void Roda_Barra_de_Progressao() override { eventos << QStringLiteral("barra"); }
    void Exibe_ou_Nao_Previsualizacao_do_Laudo() override {
        if (aoExibir)
            aoExibir();
        else
            eventos << QStringLiteral("prévia");
    }
};

// A combo box's items, in order.
inline QStringList itens(const QComboBox *caixa) {
    QStringList lista;
    for (int i = 0; i < caixa->count(); ++i)
        lista.append(caixa->itemText(i));
    return lista;
}
