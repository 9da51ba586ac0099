#include "Forms_Compartilhados/ui/MontagemDeFormulario.h"

#include "Forms_Compartilhados/ui/CampoDeMedida.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

template <typename T> T *cria(const QString &nome, const QString &texto) {
    auto *controle = new T(texto);
    controle->setObjectName(nome);
    return controle;
}

} // namespace

QCheckBox *Cria_Opcao(const QString &nome, const QString &texto) {
    return cria<QCheckBox>(nome, texto);
}

QRadioButton *Cria_Escolha(const QString &nome, const QString &texto) {
    return cria<QRadioButton>(nome, texto);
}

QLabel *Cria_Rotulo(const QString &texto, const QString &nome) {
    auto *r = new QLabel(texto);
    if (!nome.isEmpty())
        r->setObjectName(nome);
    return r;
}

CampoDeMedida *Cria_Medida(const QString &nome, double base) {
    auto *campo = new CampoDeMedida(base);
    campo->setObjectName(nome);
    return campo;
}

QDateEdit *Cria_Campo_de_Data(const QString &nome) {
    auto *campo = new QDateEdit;
    campo->setObjectName(nome);
    campo->setCalendarPopup(true);
    campo->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    Roda_Somente_com_Foco(campo);
    return campo;
}

QComboBox *Cria_Caixa(const QString &nome, const QStringList &itens, const QString &texto, TipoDeCaixa tipo) {
    return Cria_Caixa(nome.toLatin1().constData(), itens, texto, tipo);
}

QHBoxLayout *Linha(std::initializer_list<QWidget *> controles) {
    auto *disposicao = new QHBoxLayout;
    disposicao->setSpacing(4);
    for (QWidget *controle : controles)
        disposicao->addWidget(controle);
    disposicao->addStretch();
    return disposicao;
}

QWidget *Recuado(QLayout *disposicao) {
    auto *bloco = new QWidget;
    bloco->setLayout(disposicao);
    disposicao->setContentsMargins(20, 0, 0, 0);
    return bloco;
}

QButtonGroup *Grupo_de_Escolhas(QObject *dono, std::initializer_list<QRadioButton *> botoes) {
    auto *grupo = new QButtonGroup(dono);
    for (QRadioButton *botao : botoes)
        grupo->addButton(botao);
    return grupo;
}

QVBoxLayout *Coluna_do_Painel(QWidget *conteudo) {
    auto *disposicao = new QVBoxLayout(conteudo);
    disposicao->setContentsMargins(8, 6, 8, 8);
    disposicao->setSpacing(4);
    return disposicao;
}

void Em_Negrito(QWidget *controle) {
    QFont fonte = controle->font();
    fonte.setBold(true);
    controle->setFont(fonte);
}

QString Numerado(const char *modelo, int numero) {
    return QString::fromUtf8(modelo).arg(numero);
}
