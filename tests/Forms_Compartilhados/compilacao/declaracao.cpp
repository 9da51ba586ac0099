// A form's rows, built by the test "declaracao_confere_os_campos": as they
// stand they build; with CAMPO_DE_OUTRO_TIPO one row's control gives a value
// of another type than its field, which must stop the build, with the same
// flags (sanitizers included) as the forms themselves.

#include "Forms_Compartilhados/DeclaracaoDoFormulario.h"

namespace {

struct Achados {
    bool marcado = false;
    QString texto;
    QDate data;
    struct Lesao {
        bool presente = false;
        QString medida;
    } lesoes[2];
};

const QStringList &itens() {
    static const QStringList lista{QStringLiteral("um"), QStringLiteral("dois")};
    return lista;
}

constexpr ControleDeclarado<Achados> Controles[] = {
    Opcao(u"chbMarcado", u"Marcado", Campo_de<&Achados::marcado>()),
    Caixa(u"cbTexto", itens, {}, Campo_de<&Achados::texto>()),
    Data(u"dtData", Campo_de<&Achados::data>()),
    Opcao(u"chbPresente%1", u"Presente", Campo_de<&Achados::lesoes, &Achados::Lesao::presente>()),
    Medida(u"edtMedida%1", 1.0, Campo_de<&Achados::lesoes, &Achados::Lesao::medida>()),
    Rotulo<Achados>(u"Sem campo"),
#ifdef CAMPO_DE_OUTRO_TIPO
    Opcao(u"chbTexto", u"Texto", Campo_de<&Achados::texto>()),
#endif
};

} // namespace

// Something the linker keeps.
std::size_t Quantidade_de_Controles_Declarados() {
    return std::size(Controles);
}
