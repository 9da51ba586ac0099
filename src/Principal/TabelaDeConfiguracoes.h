#pragma once

#include <QString>
#include <QStringView>

#include <map>
#include <memory>
#include <span>

namespace Plataforma {
class ArquivoIni;
}

// The settings files of the configuration folder that the settings store
// reads (the exam sections of the main file belong to the exam settings).
enum class ArquivoDeConfiguracoes {
    Principal,     // Solvan_ZA.ini
    Atualizacao,   // Solvan_ZA_update.ini
    ServidorLocal, // Solvan_ZA_sls.cfg
    Abas,          // abas.ini
    Local,         // local.cfg
};

// The canonical file name (found in the folder without regard to case).
QString Nome_do_Arquivo_de_Configuracoes(ArquivoDeConfiguracoes arquivo);

// How the program tests a setting.
enum class TesteDaConfiguracao {
    Texto,            // not a switch
    IgualATrue,       // on only for exactly "true"
    DiferenteDeFalse, // on for anything but exactly "false"
    IgualACm,         // "cm" exactly, else millimetres
};

// How a key is read.
enum class LeituraDaConfiguracao {
    Simples,    // the stored text, or the default when missing
    Opcional,   // as Simples, and an empty value also reads the default
    Credencial, // stored encrypted; the older key is read first
    SemVariavel // read along with another key, or by the main window
};

// One key of a settings file.
struct ChaveDeConfiguracao {
    QStringView chave;
    QString *variavel; // nullptr: no variable of its own
    ArquivoDeConfiguracoes arquivo;
    QStringView secao;
    QStringView padrao;
    TesteDaConfiguracao teste = TesteDaConfiguracao::Texto;
    LeituraDaConfiguracao leitura = LeituraDaConfiguracao::Simples;
    QStringView chaveAntiga = {};           // credentials: where older versions stored them
    QString (*padraoCalculado)() = nullptr; // a default known only while the program runs
};

// Every key the settings store reads, files and sections in reading order:
// the general, advanced, report-editor and Internet sections of
// Solvan_ZA.ini, then Solvan_ZA_update.ini, Solvan_ZA_sls.cfg, abas.ini and
// local.cfg. The advanced section also accepts the two optional keys
// "Frase_Secreta_das_Credenciais_de_Proxy" and
// "Frase_Secreta_das_Credenciais_Antigas": missing or empty, the passphrase
// the program was built with applies.
std::span<const ChaveDeConfiguracao> Tabela_de_Configuracoes();

// The key of that name (letter case ignored, as in the files), or nullptr.
const ChaveDeConfiguracao *Chave_de_Configuracao(QStringView chave);
// The key read into `variavel`, or nullptr.
const ChaveDeConfiguracao *Chave_da_Variavel(const QString &variavel);

// The default of a key.
QString Padrao_da_Configuracao(const ChaveDeConfiguracao &chave);

// Whether `valor` is on by the test `teste`.
bool Configuracao_Ligada(const QString &valor, TesteDaConfiguracao teste);

// Writing keys the way the settings forms do: each value goes to its file
// and section (opened once, in the configuration folder), keys in the order
// written; Conclui() saves every file touched, each atomically, keeping its
// other keys. A credential is written encrypted with the current passphrase
// (an empty one stays empty); the older credential keys only take the empty
// text. Writes still pending when the object ends are saved then, as
// Plataforma::ArquivoIni does.
class GravacaoDeConfiguracoes {
public:
    GravacaoDeConfiguracoes();
    ~GravacaoDeConfiguracoes();
    GravacaoDeConfiguracoes(const GravacaoDeConfiguracoes &) = delete;
    GravacaoDeConfiguracoes &operator=(const GravacaoDeConfiguracoes &) = delete;

    // The current value of a settings variable under its key; false for a
    // text that is no variable of the table.
    bool Grava(const QString &variavel);
    // `valor` under the key named `chave`; false for a key not in the table.
    bool Grava(QStringView chave, const QString &valor);
    // `valor` under a key of another table (an exam's section), in the same
    // save.
    bool Grava(ArquivoDeConfiguracoes arquivo, QStringView secao, QStringView chave, const QString &valor);
    // Saves the files; false, with the reason in `erro` (also logged), when
    // one could not be written (its previous content stays).
    bool Conclui(QString *erro = nullptr);

private:
    Plataforma::ArquivoIni &arquivo(ArquivoDeConfiguracoes qual);

    QString pasta_;
    std::map<ArquivoDeConfiguracoes, std::unique_ptr<Plataforma::ArquivoIni>> arquivos_;
};
