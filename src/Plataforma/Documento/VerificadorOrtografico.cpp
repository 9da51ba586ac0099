/*
 * Splits text into words worth checking, and checks them and suggests corrections with hunspell. A
 * Motor holds one loaded dictionary with the shipped word list and the user's words; novoMotor
 * builds it on the calling thread or on a background one, and adota puts it in use. Until then
 * correta accepts every word. Answers are cached by word, so whatever changes the dictionary or
 * the ignored words also clears the cache and emits dicionarioMudou. Changes to the user's words
 * are written to the file first and taken into memory once that has worked.
 */
#include "Plataforma/Documento/VerificadorOrtografico.h"

#include "Plataforma/Sistema/TextoDeArquivo.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QThread>

#include <algorithm>
#include <vector>

#include <hunspell/hunspell.hxx>

// The word list shipped with the program lives in this library's resources,
// which a static library must register itself.
static void registraRecursosDeOrtografia() {
    // The macro declares a function of the global namespace, so it has to be used outside
    // Plataforma.
    Q_INIT_RESOURCE(ortografia);
}

namespace Plataforma {

namespace {

// Combining marks count as letters, so an accent stored as a character of its own does not cut the
// word in two.
bool ehLetra(QChar c) {
    return c.isLetter() || c.isMark();
}

// The plain hyphen and apostrophe, and their typographic forms: the curly apostrophe (U+2019) and
// the non-breaking hyphen (U+2011).
bool ehJuncao(QChar c) {
    return c == u'-' || c == u'\'' || c == QChar(0x2019) || c == QChar(0x2011);
}

// Where addresses are: their words are not checked.
QList<QPair<int, int>> enderecos(QStringView texto) {
    static const QRegularExpression endereco(
        QStringLiteral("(?:[a-z][a-z0-9+.-]*://|www\\.)\\S+|[\\w.+-]+@[\\w-]+(?:\\.[\\w-]+)+"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QList<QPair<int, int>> trechos;
    // Whatever the expression matches holds one of these three characters, so text without them
    // skips the costlier search.
    if (!texto.contains(u'@') && !texto.contains(u'.') && !texto.contains(u':'))
        return trechos;
    auto it = endereco.globalMatch(texto.toString());
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        trechos.append({int(m.capturedStart()), int(m.capturedEnd())});
    }
    return trechos;
}

} // namespace

// Gives the start and length of each word within `texto`, in reading order. Words with digits,
// short acronyms and words that touch an address are left out.
QList<PalavraNoTexto> palavrasParaVerificar(QStringView texto) {
    QList<PalavraNoTexto> palavras;
    const QList<QPair<int, int>> excluidos = enderecos(texto);
    const int tamanho = int(texto.size());
    int i = 0;
    while (i < tamanho) {
        if (!ehLetra(texto[i]) && !texto[i].isDigit()) {
            ++i;
            continue;
        }
        const int inicio = i;
        bool temDigito = false;
        while (i < tamanho) {
            const QChar c = texto[i];
            if (ehLetra(c)) {
                ++i;
            } else if (c.isDigit()) {
                temDigito = true;
                // A joining character belongs to the word when a letter or digit follows it:
                // "guarda-chuva" is one word, while "casa-" ends before its hyphen.
                ++i;
            } else if (ehJuncao(c) && i + 1 < tamanho && (ehLetra(texto[i + 1]) || texto[i + 1].isDigit()) &&
                       i > inicio) {
                ++i;
            } else {
                break;
            }
        }
        const QStringView palavra = texto.sliced(inicio, i - inicio);
        // "B12" or "2a" is a code or a number rather than a word of the dictionary.
        if (temDigito)
            continue;
        int letras = 0;
        bool maiusculas = true;
        for (const QChar c : palavra) {
            if (ehLetra(c)) {
                ++letras;
                maiusculas = maiusculas && !c.isLower();
            }
        }
        // "USP", with 3 letters, is skipped; "BRASIL", with 6, is checked, and so is a lone "A".
        if (maiusculas && letras > 1 && letras <= 5)
            continue; // an acronym
        // Both ranges exclude their end, so a word from 5 to 9 does not touch an address from 9 to
        // 20 (9 > 9 is false), but one from 5 to 10 does.
        const bool excluida =
            std::any_of(excluidos.cbegin(), excluidos.cend(),
                        [&](const QPair<int, int> &t) { return inicio < t.second && i > t.first; });
        if (!excluida)
            palavras.append({inicio, i - inicio});
    }
    return palavras;
}

// ---------------------------------------------------------------------------

struct VerificadorOrtografico::Motor {
    // Null when loading failed; `erro` then holds the reason.
    std::unique_ptr<Hunspell> hunspell;
    bool utf8 = true;
    QByteArray codificacao;
    QStringList palavrasDoUsuario;
    QString erro;

    // The word in the dictionary's encoding, or an empty string when that encoding cannot write
    // it. Callers must test for empty: correta then counts the word as wrong, and sugestoes has
    // nothing to offer.
    std::string codifica(const QString &palavra) const {
        if (utf8)
            return palavra.toStdString();
        QStringEncoder codificador(codificacao.constData(), QStringConverter::Flag::Stateless);
        const QByteArray bytes = codificador.encode(palavra);
        if (codificador.hasError())
            return {};
        return bytes.toStdString();
    }

    QString decodifica(const std::string &bytes) const {
        if (utf8)
            return QString::fromStdString(bytes);
        QStringDecoder decodificador(codificacao.constData());
        return decodificador.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    }

    // Words that the dictionary's encoding cannot write are left out.
    void acrescenta(const QString &palavra) {
        const std::string codificada = codifica(palavra);
        if (!codificada.empty())
            hunspell->add(codificada);
    }
};

namespace {

// The encoding the dictionary is written in. hunspell takes the .aff's SET
// line; a file that starts with a UTF-8 byte order mark (as the pt-BR one
// does, before its SET line) or declares nothing but is UTF-8 all the same
// is read as UTF-8.
QByteArray codificacaoDoDicionario(const QString &aff, const char *doHunspell) {
    QFile arquivo(aff);
    if (arquivo.open(QIODevice::ReadOnly)) {
        const QByteArray inicio = arquivo.read(65536);
        if (inicio.startsWith("\xEF\xBB\xBF"))
            return "UTF-8";
        // The first SET line decides.
        for (const QByteArray &linha : inicio.split('\n')) {
            const QByteArray limpa = linha.trimmed();
            if (limpa.startsWith("SET ")) {
                QByteArray nome = limpa.mid(4).trimmed().toUpper();
                if (nome.startsWith("ISO") && !nome.startsWith("ISO-"))
                    nome.insert(3, '-'); // hunspell's ISO8859-1 is ISO-8859-1
                return nome;
            }
        }
        // Plain ASCII is valid UTF-8 too and would prove nothing, so at least one byte above 0x7F
        // is required as well.
        if (QUtf8StringView(inicio).isValidUtf8() &&
            std::any_of(inicio.cbegin(), inicio.cend(), [](char c) { return c & 0x80; }))
            return "UTF-8";
    }
    // Nothing in the file settled it, or the file could not be opened: hunspell's own answer is
    // used, or ISO8859-1 when it gives none.
    QByteArray nome = QByteArray(doHunspell ? doHunspell : "ISO8859-1").toUpper();
    if (nome.startsWith("ISO") && !nome.startsWith("ISO-"))
        nome.insert(3, '-');
    return nome;
}

// One word per line; blank lines and lines starting with "#" are skipped. Trimming also drops the
// carriage return of files with Windows line ends.
QStringList palavrasDaLista(const QString &texto) {
    QStringList palavras;
    for (const QString &linha : texto.split(u'\n')) {
        const QString palavra = linha.trimmed();
        if (!palavra.isEmpty() && !palavra.startsWith(u'#'))
            palavras.append(palavra);
    }
    return palavras;
}

} // namespace

// ---------------------------------------------------------------------------

VerificadorOrtografico::Dicionario VerificadorOrtografico::dicionarioDoSistema() {
    return {QStringLiteral("/usr/share/hunspell/pt_BR.aff"), QStringLiteral("/usr/share/hunspell/pt_BR.dic")};
}

VerificadorOrtografico::VerificadorOrtografico(const QString &arquivoDoUsuario, QObject *pai)
    : VerificadorOrtografico(arquivoDoUsuario, dicionarioDoSistema(), pai) {}

// Loads nothing yet: carrega or carregaEmSegundoPlano has to be called before words are really
// checked.
VerificadorOrtografico::VerificadorOrtografico(const QString &arquivoDoUsuario, const Dicionario &dicionario,
                                               QObject *pai)
    : QObject(pai), arquivoDoUsuario_(arquivoDoUsuario), dicionario_(dicionario) {
    registraRecursosDeOrtografia();
}

// The thread is a child of this object, and a QThread must not be destroyed while it runs.
VerificadorOrtografico::~VerificadorOrtografico() {
    if (carregador_)
        carregador_->wait();
}

// Blocks the caller until the dictionary is loaded. A background load still running is waited for
// first, so the two do not read the files at the same time.
bool VerificadorOrtografico::carrega() {
    if (carregador_)
        carregador_->wait();
    adota(novoMotor(dicionario_, arquivoDoUsuario_));
    return estaCarregado();
}

void VerificadorOrtografico::carregaEmSegundoPlano() {
    // A load is already under way, and its result will do.
    if (carregador_)
        return;
    // Shared by the thread, which fills it, and the finished handler, which empties it after the
    // thread's work is done. The thread gets copies of the paths and does not touch this object.
    auto resultado = std::make_shared<std::unique_ptr<Motor>>();
    const Dicionario dicionario = dicionario_;
    const QString arquivo = arquivoDoUsuario_;
    carregador_ =
        QThread::create([resultado, dicionario, arquivo] { *resultado = novoMotor(dicionario, arquivo); });
    carregador_->setParent(this); // waited for and freed with this object
    // With `this` as context the handler runs on this object's thread, so motor_ and cache_ need
    // no lock; if the object is gone, it does not run at all.
    connect(carregador_, &QThread::finished, this, [this, resultado] {
        carregador_->deleteLater();
        // Cleared before adota emits its signals, so a listener may start another load.
        carregador_ = nullptr;
        adota(std::move(*resultado));
    });
    carregador_->start(QThread::LowPriority);
}

// Puts a freshly built engine in use, or on failure drops the current one and keeps the reason.
// Both signals go out either way, so a listener to `carregado` has to ask estaCarregado how it
// went. The ignored words are not touched and outlive a reload.
void VerificadorOrtografico::adota(std::unique_ptr<Motor> motor) {
    if (motor && motor->hunspell) {
        palavrasDoUsuario_ = motor->palavrasDoUsuario;
        motor_ = std::move(motor);
        erro_.clear();
    } else {
        erro_ = motor ? motor->erro : QStringLiteral("O dicionário não pôde ser carregado.");
        motor_.reset();
    }
    // The answers came from the previous engine.
    cache_.clear();
    emit carregado();
    emit dicionarioMudou();
}

// Everything that loading does, on whichever thread.
std::unique_ptr<VerificadorOrtografico::Motor>
VerificadorOrtografico::novoMotor(const Dicionario &dicionario, const QString &arquivoDoUsuario) {
    auto motor = std::make_unique<Motor>();
    if (!QFile::exists(dicionario.aff) || !QFile::exists(dicionario.dic)) {
        // A Motor without hunspell carries the reason to adota, since on a background thread there
        // is no caller to return it to.
        motor->erro =
            QStringLiteral("O dicionário de português não foi encontrado (%1).").arg(dicionario.dic);
        return motor;
    }
    motor->hunspell = std::make_unique<Hunspell>(QFile::encodeName(dicionario.aff).constData(),
                                                 QFile::encodeName(dicionario.dic).constData());
    // The encoding has to be settled before the first acrescenta, which encodes each word by it.
    motor->codificacao = codificacaoDoDicionario(dicionario.aff, motor->hunspell->get_dic_encoding());
    motor->utf8 = motor->codificacao == "UTF-8" || motor->codificacao == "UTF8";
    QFile lista(QStringLiteral(":/ortografia/palavras_medicas.txt"));
    if (lista.open(QIODevice::ReadOnly))
        for (const QString &palavra : palavrasDaLista(QString::fromUtf8(lista.readAll())))
            motor->acrescenta(palavra);
    if (QFile::exists(arquivoDoUsuario)) {
        // A list of words: a file much larger is no list of ours.
        constexpr qint64 LimiteDaLista = qint64(4) << 20;
        QString erro;
        if (const std::optional<QString> texto = leTextoDeArquivo(arquivoDoUsuario, &erro, LimiteDaLista)) {
            motor->palavrasDoUsuario = palavrasDaLista(*texto);
            for (const QString &palavra : std::as_const(motor->palavrasDoUsuario))
                motor->acrescenta(palavra);
        }
    }
    return motor;
}

namespace {

// Word processors put in the curly apostrophe and the non-breaking hyphen; with the plain ones in
// their place, both ways of writing "d'água" ask hunspell about the same word.
QString normalizada(const QString &palavra) {
    QString texto = palavra;
    texto.replace(QChar(0x2019), u'\'').replace(QChar(0x2011), u'-');
    return texto;
}

} // namespace

bool VerificadorOrtografico::estaCarregado() const {
    return motor_ != nullptr;
}

QString VerificadorOrtografico::erro() const {
    return erro_;
}

// With no dictionary loaded every word is correct, so a document is not underlined from end to end
// while loading goes on or after it failed.
bool VerificadorOrtografico::correta(const QString &palavra) const {
    if (!motor_ || palavra.isEmpty())
        return true;
    const auto achada = cache_.constFind(palavra);
    if (achada != cache_.constEnd())
        return *achada;
    // Ignored words are compared as written, before normalising: ignoring "Casa" does not ignore
    // "casa".
    bool certa = ignoradas_.contains(palavra);
    if (!certa) {
        const std::string codificada = motor_->codifica(normalizada(palavra));
        certa = !codificada.empty() && motor_->hunspell->spell(codificada);
    }
    // Keeps memory bounded; the answers dropped are simply worked out again.
    if (cache_.size() > 100000)
        cache_.clear();
    cache_.insert(palavra, certa);
    return certa;
}

namespace {

// Canonical decomposition puts the base letter first: "ã" becomes "a" plus a tilde, and "ç"
// becomes "c" plus a cedilla.
QChar semAcento(QChar c) {
    const QString decomposta = QString(c.toLower()).normalized(QString::NormalizationForm_D);
    return decomposta.isEmpty() ? c : decomposta.at(0);
}

// What a typing slip costs: letters that differ only in accent, or that
// sound alike in Portuguese (i/y, s/z/ç/c, g/j, x/ch's x), cost half of
// other differences.
double custoDeTroca(QChar a, QChar b) {
    if (a == b)
        return 0;
    const QChar x = semAcento(a);
    const QChar y = semAcento(b);
    if (x == y)
        return 0.5;
    // Compared without accents, so "ç" counts as "c" here: "s" against "ç" costs 0.5 through "sc",
    // while "z" against "c" has no pair and costs 1.
    static const QString pares[] = {QStringLiteral("iy"), QStringLiteral("sz"), QStringLiteral("sc"),
                                    QStringLiteral("gj"), QStringLiteral("xs")};
    for (const QString &par : pares)
        if ((x == par[0] && y == par[1]) || (x == par[1] && y == par[0]))
            return 0.5;
    return 1;
}

// Edit distance with those costs and adjacent transpositions.
double distancia(const QString &a, const QString &b) {
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    // d[i][j] is the cheapest way to turn the first i letters of `a` into the first j of `b`. The
    // first column is all deletions and the first row all insertions, at 1 each.
    std::vector<std::vector<double>> d(n + 1, std::vector<double>(m + 1, 0));
    for (qsizetype i = 0; i <= n; ++i)
        d[i][0] = double(i);
    for (qsizetype j = 0; j <= m; ++j)
        d[0][j] = double(j);
    for (qsizetype i = 1; i <= n; ++i)
        for (qsizetype j = 1; j <= m; ++j) {
            // Delete, insert or exchange, whichever is cheapest: "acao" to "ação" is two exchanges
            // of 0.5, so 1.
            d[i][j] = std::min(
                {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + custoDeTroca(a[i - 1], b[j - 1])});
            // Two neighbours swapped count as one slip: "csaa" to "casa" costs 1 instead of the 2
            // of two exchanges.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

} // namespace

QStringList VerificadorOrtografico::sugestoes(const QString &palavra, int maximo) const {
    QStringList lista;
    if (!motor_)
        return lista;
    const std::string codificada = motor_->codifica(normalizada(palavra));
    if (codificada.empty())
        return lista;
    for (const std::string &sugestao : motor_->hunspell->suggest(codificada))
        lista.append(motor_->decodifica(sugestao));
    // hunspell's order puts near words of other lengths first; the nearest
    // spelling comes first here, hunspell's order breaking ties.
    const QString base = palavra.toLower();
    // For "caza", "casa" costs 0.5 and "caça" costs 1, so "casa" goes first when hunspell offers
    // both, in whatever order.
    QList<QPair<double, QString>> ordenadas;
    for (const QString &sugestao : std::as_const(lista))
        ordenadas.append({distancia(base, sugestao.toLower()), sugestao});
    // The sort has to be stable, or hunspell's order among equal costs would be lost.
    std::stable_sort(ordenadas.begin(), ordenadas.end(),
                     [](const auto &x, const auto &y) { return x.first < y.first; });
    lista.clear();
    // Cut after sorting, so `maximo` keeps the nearest words and not merely hunspell's first ones.
    for (const auto &[custo, sugestao] : std::as_const(ordenadas)) {
        if (lista.size() >= maximo)
            break;
        lista.append(sugestao);
    }
    return lista;
}

// True when the word is in the user's list at the end, even if it was there before. On failure the
// list, the file's contents and the engine are left as they were.
bool VerificadorOrtografico::adicionaAoDicionario(const QString &palavra, QString *erro) {
    const QString limpa = palavra.trimmed();
    // The file holds one word per line, so a line break inside a word would come back as two
    // words.
    if (limpa.isEmpty() || limpa.size() > 100 || std::any_of(limpa.cbegin(), limpa.cend(), [](QChar c) {
            return c.isSpace() || c.category() == QChar::Other_Control;
        })) {
        if (erro)
            *erro = QStringLiteral("\"%1\" não é uma palavra que possa ir para o dicionário.").arg(palavra);
        return false;
    }
    if (palavrasDoUsuario_.contains(limpa))
        return true;
    QStringList novas = palavrasDoUsuario_;
    novas.append(limpa);
    // Written before anything changes in memory, so a failed write leaves palavrasDoUsuario_
    // unchanged.
    if (!gravaAtomicamente(arquivoDoUsuario_, (novas.join(u'\n') + u'\n').toUtf8(), erro))
        return false;
    palavrasDoUsuario_ = novas;
    // hunspell takes a new word at once, without a reload. With no engine, the next load reads it
    // from the file.
    if (motor_)
        motor_->acrescenta(normalizada(limpa));
    // The cache may still hold this word as wrong.
    cache_.clear();
    emit dicionarioMudou();
    return true;
}

// Kept in memory and not written to the user's file, so it lasts as long as this object.
void VerificadorOrtografico::ignoraSempre(const QString &palavra) {
    ignoradas_.insert(palavra);
    cache_.clear();
    emit dicionarioMudou();
}

bool VerificadorOrtografico::removeDoDicionario(const QStringList &palavras, QString *erro) {
    QStringList ficam = palavrasDoUsuario_;
    for (const QString &palavra : palavras)
        ficam.removeAll(palavra);
    // None of the words was in the list, so neither the write nor the slow reload is needed.
    if (ficam.size() == palavrasDoUsuario_.size())
        return true;
    // An empty list gives an empty file, not a lone line break.
    const QByteArray lista = ficam.isEmpty() ? QByteArray() : (ficam.join(u'\n') + u'\n').toUtf8();
    if (!gravaAtomicamente(arquivoDoUsuario_, lista, erro))
        return false;
    palavrasDoUsuario_ = ficam;
    // hunspell cannot take a word back without forbidding it: the
    // dictionary is loaded again, without them.
    if (motor_ || !erro_.isEmpty())
        carrega();
    // Tells that the list was saved; a reload that failed shows in erro() and estaCarregado()
    // instead.
    return true;
}

// Empties the user's list, file first as in removeDoDicionario. Words ignored with ignoraSempre
// stay ignored.
bool VerificadorOrtografico::esvaziaDicionarioDoUsuario(QString *erro) {
    if (!gravaAtomicamente(arquivoDoUsuario_, QByteArray(), erro))
        return false;
    palavrasDoUsuario_.clear();
    // hunspell cannot take a word back without forbidding it: the
    // dictionary is loaded again, without them.
    if (motor_ || !erro_.isEmpty())
        carrega();
    return true;
}

} // namespace Plataforma
