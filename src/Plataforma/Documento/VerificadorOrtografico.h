#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QThread;

// Spell checking with hunspell and the Brazilian Portuguese dictionary, plus
// the report vocabulary the dictionary lacks (a word list shipped with the
// program) and the user's own words (a word list kept in a file the caller
// names: one word per line, UTF-8; lines starting with "#" are comments).
namespace Plataforma {

// A word of a text to be checked: where it starts and how long it is.
struct PalavraNoTexto {
    int inicio = 0;
    int tamanho = 0;
};

// The words of `texto` that spelling applies to: runs of letters, with
// inner hyphens and apostrophes ("observa-se", "d'água"). Left out: words
// with digits (T1, 2D), acronyms of up to five capitals (USG, CRM), and
// addresses (e-mail, www..., http://...).
QList<PalavraNoTexto> palavrasParaVerificar(QStringView texto);

class VerificadorOrtografico : public QObject {
    Q_OBJECT
public:
    struct Dicionario {
        QString aff;
        QString dic;
    };
    // The system's pt-BR dictionary (hunspell-pt-br).
    static Dicionario dicionarioDoSistema();

    explicit VerificadorOrtografico(const QString &arquivoDoUsuario, QObject *pai = nullptr);
    VerificadorOrtografico(const QString &arquivoDoUsuario, const Dicionario &dicionario,
                           QObject *pai = nullptr);
    ~VerificadorOrtografico() override;

    // Loads the dictionary and the word lists (about a third of a second).
    // False, with the reason in erro(), when the dictionary cannot be read.
    bool carrega();
    // The same on a worker thread; carregado() is emitted when done. Until
    // then every word counts as right.
    void carregaEmSegundoPlano();
    bool estaCarregado() const;
    QString erro() const;

    // True for a word spelt right, in the user's list or ignored in this
    // session, and for every word while no dictionary is loaded.
    bool correta(const QString &palavra) const;
    // Suggestions for a wrong word, best first (at most `maximo`).
    QStringList sugestoes(const QString &palavra, int maximo = 8) const;

    // Adds the word to the user's list (the file is rewritten atomically).
    bool adicionaAoDicionario(const QString &palavra, QString *erro = nullptr);
    // Accepts the word until the program ends.
    void ignoraSempre(const QString &palavra);
    // Takes words out of the user's list (the file is rewritten) and
    // reloads the dictionary without them.
    bool removeDoDicionario(const QStringList &palavras, QString *erro = nullptr);
    // Empties the user's list (the file is kept, empty) and reloads.
    bool esvaziaDicionarioDoUsuario(QString *erro = nullptr);

    QStringList palavrasDoUsuario() const { return palavrasDoUsuario_; }
    QString arquivoDoUsuario() const { return arquivoDoUsuario_; }

signals:
    // Loading finished (successfully or not).
    void carregado();
    // Words that were wrong may now be right or the reverse: text shown
    // checked should be checked again.
    void dicionarioMudou();

private:
    struct Motor;
    static std::unique_ptr<Motor> novoMotor(const Dicionario &dicionario, const QString &arquivoDoUsuario);
    void adota(std::unique_ptr<Motor> motor);

    QString arquivoDoUsuario_;
    Dicionario dicionario_;
    std::unique_ptr<Motor> motor_;
    QStringList palavrasDoUsuario_;
    QSet<QString> ignoradas_;
    mutable QHash<QString, bool> cache_;
    QString erro_;
    QThread *carregador_ = nullptr;
};

} // namespace Plataforma
