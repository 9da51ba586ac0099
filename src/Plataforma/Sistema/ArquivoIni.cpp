/*
 * Keeps a settings file as an editable model of its lines and merges changes back into the file on
 * disk. carrega splits the decoded bytes into sections and lines, and reindexa builds the
 * case-folded lookups that the reading methods go through. The writing methods put a change
 * through aplica, which edits the model, and queue it in pendentes_. UpdateFile reads the file
 * again under the folder's lock and, if the bytes differ from lido_, rebuilds the model and
 * replays the queue before writing. The rule to keep is that the model equals lido_ plus the
 * pending operations, in order.
 */
#include "Plataforma/Sistema/ArquivoIni.h"

#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "Plataforma/Sistema/TextoDeArquivo.h"

#include <limits>
#include <mutex>
#include <optional>

namespace Plataforma {

namespace {

// The handler is shared by all instances, which may live in different threads, so it is set and
// copied under this lock.
std::mutex travaDoAviso;
std::function<void(const QString &)> avisoDeFalha;

// The blanks the profile functions drop around names and values (0x1A is the
// end-of-file mark some Windows editors leave).
bool ehBranco(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\v' || u == u'\f' || u == 0x1A;
}

QString semBrancos(QStringView texto) {
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && ehBranco(texto[inicio]))
        ++inicio;
    while (fim > inicio && ehBranco(texto[fim - 1]))
        --fim;
    return texto.sliced(inicio, fim - inicio).toString();
}

// The form in which callers' names are looked up: " Geral " and "GERAL" both become "geral". The
// indexes hold the same form, because carrega has already trimmed the names that reindexa folds.
QString dobrado(const QString &nome) {
    return semBrancos(nome).toCaseFolded();
}

bool temQuebraDeLinha(const QString &texto) {
    return texto.contains(QLatin1Char('\n')) || texto.contains(QLatin1Char('\r'));
}

bool secaoValida(const QString &nome) {
    return !nome.isEmpty() && !temQuebraDeLinha(nome) && !nome.contains(QLatin1Char(']'));
}

// Refuses names that would read back as something else. Key "a=b" with value "c" would give
// "a=b=c", which carrega splits into "a" and "b=c"; key "[a" with value "b]" would give "[a=b]", a
// section header.
bool chaveValida(const QString &nome) {
    return !nome.isEmpty() && !temQuebraDeLinha(nome) && !nome.contains(QLatin1Char('=')) &&
           !nome.startsWith(QLatin1Char(';')) && !nome.startsWith(QLatin1Char('['));
}

// What the profile functions give for a stored value: one pair of matching
// quotes around the whole of it is removed.
QString semAspas(const QString &valor) {
    if (valor.size() >= 2 && (valor.front() == QLatin1Char('"') || valor.front() == QLatin1Char('\'')) &&
        valor.back() == valor.front())
        return valor.mid(1, valor.size() - 2);
    return valor;
}

// The order is sign, prefix, digits: "-$10" is -16, while "$-10" is no number. Empty text, or a
// prefix with nothing after it, gives nullopt.
std::optional<int> inteiro(const QString &texto) {
    QString t = semBrancos(texto);
    bool negativo = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negativo = t.front() == QLatin1Char('-');
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(QLatin1Char('$'))) {
        base = 16;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    }
    if (t.isEmpty())
        return std::nullopt;
    // toLongLong alone would take a second sign or inner leading blanks, and isDigit alone would
    // take digits of other scripts, hence the ASCII limit.
    for (const QChar c : t)
        if (!(c.isDigit() && c.unicode() < 0x80) &&
            !(base == 16 && ((c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                             (c >= QLatin1Char('A') && c <= QLatin1Char('F')))))
            return std::nullopt;
    bool ok = false;
    const qint64 valor = t.toLongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    const qint64 comSinal = negativo ? -valor : valor;
    if (base == 16 && !negativo && valor <= 0xFFFFFFFFLL)
        return static_cast<int>(static_cast<quint32>(valor)); // "$FFFFFFFF" is -1
    // Unsigned-looking hexadecimal up to 32 bits has already returned, so 2147483648 and
    // 0x100000000 fail here, while -2147483648 still fits.
    if (comSinal < std::numeric_limits<int>::min() || comSinal > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(comSinal);
}

} // namespace

ArquivoIni::ArquivoIni(const QString &caminho) : caminho_(caminho) {
    // A link, a pipe or a huge file under the name reads as no file (the
    // layer reports it); the next save puts a file of ours in its place.
    LeituraDeArquivo leitura = leSemSeguirLigacoes(caminho_, LimiteDeTamanho);
    // When nothing could be read, lido_ stays empty and the model starts without keys.
    if (leitura.lido())
        lido_ = std::move(leitura.bytes);
    carrega(lido_);
}

ArquivoIni::ArquivoIni(const QString &pasta, const QString &nome)
    : ArquivoIni(localizaSemCaixa(pasta, nome)) {}

ArquivoIni::ArquivoIni(const QString &caminho, const Conteudo &conteudo) : caminho_(caminho) {
    lido_ = conteudo.bytes;
    carrega(lido_);
}

ArquivoIni::~ArquivoIni() {
    if (!modificado() || UpdateFile())
        return;
    std::function<void(const QString &)> aviso;
    {
        // The handler is copied under the lock but called after its release: the mutex is not
        // recursive, so a handler that set a new handler would otherwise block on it.
        std::lock_guard trava(travaDoAviso);
        aviso = avisoDeFalha;
    }
    if (aviso)
        aviso(erro_);
}

void ArquivoIni::defineAvisoDeFalhaAoGravar(std::function<void(const QString &)> aviso) {
    std::lock_guard trava(travaDoAviso);
    avisoDeFalha = std::move(aviso);
}

void ArquivoIni::carrega(const QByteArray &bytes) {
    secoes_.clear();
    // The first section holds the lines before the first header and exists even for an empty file,
    // so secoes_.back() is valid below and in aplica. Having no header, it is not indexed: its
    // keys are written back but not found by name.
    secoes_.push_back(Secao{});
    const QString todo = decodificaTexto(bytes);
    // The first LF decides the line break for the whole file. Text without one leaves
    // quebraDeLinha_ as it was.
    const qsizetype primeiraQuebra = todo.indexOf(QLatin1Char('\n'));
    if (primeiraQuebra > 0 && todo.at(primeiraQuebra - 1) == QLatin1Char('\r'))
        quebraDeLinha_ = QStringLiteral("\r\n");
    else if (primeiraQuebra >= 0)
        quebraDeLinha_ = QStringLiteral("\n");

    // A line ends at CR LF, LF or CR alone, as for the profile functions.
    qsizetype inicio = 0;
    const qsizetype tamanho = todo.size();
    while (inicio < tamanho) {
        qsizetype fim = inicio;
        while (fim < tamanho && todo.at(fim) != QLatin1Char('\n') && todo.at(fim) != QLatin1Char('\r'))
            ++fim;
        const QStringView texto = QStringView(todo).sliced(inicio, fim - inicio);
        inicio = fim;
        if (inicio < tamanho) {
            const bool crlf = todo.at(inicio) == QLatin1Char('\r') && inicio + 1 < tamanho &&
                              todo.at(inicio + 1) == QLatin1Char('\n');
            inicio += crlf ? 2 : 1;
        }

        const QString limpo = semBrancos(texto);
        if (limpo.startsWith(QLatin1Char('['))) {
            // The last ']' closes the header, so "[a]b]" names the section "a]b"; text after it
            // survives in cabecalho. Without a ']' the line is treated as an ordinary one, and
            // "[x=1" holds the key "[x".
            const qsizetype fecha = limpo.lastIndexOf(QLatin1Char(']'));
            if (fecha > 0) {
                Secao secao;
                secao.nome = semBrancos(QStringView(limpo).sliced(1, fecha - 1));
                secao.cabecalho = texto.toString();
                secao.temCabecalho = true;
                secoes_.push_back(std::move(secao));
                continue;
            }
        }
        Linha linha;
        linha.texto = texto.toString();
        // The split is at the first '=', so a value may contain more of them: "a=b=c" is key "a"
        // with value "b=c".
        const qsizetype igual = limpo.indexOf(QLatin1Char('='));
        if (igual >= 0 && !limpo.startsWith(QLatin1Char(';'))) {
            linha.ehChave = true;
            linha.nome = semBrancos(QStringView(limpo).first(igual));
            linha.valor = semBrancos(QStringView(limpo).sliced(igual + 1));
        }
        secoes_.back().linhas.push_back(std::move(linha));
    }
    reindexa();
}

// The index holds positions in `linhas`, which go stale when a line is inserted or removed; aplica
// must call this after either. Of duplicate keys the first keeps the entry.
void ArquivoIni::reindexa(Secao &secao) {
    secao.chaves.clear();
    for (qsizetype i = 0; i < secao.linhas.size(); ++i)
        if (secao.linhas.at(i).ehChave) {
            const QString nome = secao.linhas.at(i).nome.toCaseFolded();
            if (!secao.chaves.contains(nome))
                secao.chaves.insert(nome, i);
        }
}

// Needed after sections are added or removed, since their positions in secoes_ shift.
void ArquivoIni::reindexa() {
    indiceDeSecoes_.clear();
    for (qsizetype i = 0; i < qsizetype(secoes_.size()); ++i) {
        reindexa(secoes_[i]);
        if (secoes_[i].temCabecalho) {
            const QString nome = secoes_[i].nome.toCaseFolded();
            if (!indiceDeSecoes_.contains(nome))
                indiceDeSecoes_.insert(nome, i);
        }
    }
}

// Built from the stored line text, not from names and values, so spacing and comments survive. The
// last line also gets a line break, even if it had none in the file.
QByteArray ArquivoIni::texto() const {
    QString saida;
    for (const Secao &secao : secoes_) {
        if (secao.temCabecalho)
            saida += secao.cabecalho + quebraDeLinha_;
        for (const Linha &linha : secao.linhas)
            saida += linha.texto + quebraDeLinha_;
    }
    return saida.toUtf8();
}

// The pointer leads into secoes_, so it must not be kept across a change to the sections.
const ArquivoIni::Secao *ArquivoIni::secao(const QString &nome) const {
    const auto achada = indiceDeSecoes_.constFind(dobrado(nome));
    return achada == indiceDeSecoes_.cend() ? nullptr : &secoes_[*achada];
}

const ArquivoIni::Linha *ArquivoIni::linha(const QString &nomeDaSecao, const QString &chave) const {
    const Secao *s = secao(nomeDaSecao);
    if (!s)
        return nullptr;
    const auto achada = s->chaves.constFind(dobrado(chave));
    return achada == s->chaves.cend() ? nullptr : &s->linhas.at(*achada);
}

QString ArquivoIni::ReadString(const QString &secao, const QString &chave, const QString &padrao) const {
    const Linha *l = linha(secao, chave);
    return l ? semAspas(l->valor) : padrao;
}

// An empty value, a word or a number out of range gives `padrao`, just as a missing key does.
int ArquivoIni::ReadInteger(const QString &secao, const QString &chave, int padrao) const {
    const Linha *l = linha(secao, chave);
    if (!l)
        return padrao;
    return inteiro(semAspas(l->valor)).value_or(padrao);
}

// Text such as "true" is no integer and gives `padrao`; "2" is true.
bool ArquivoIni::ReadBool(const QString &secao, const QString &chave, bool padrao) const {
    return ReadInteger(secao, chave, padrao ? 1 : 0) != 0;
}

bool ArquivoIni::WriteString(const QString &secao, const QString &chave, const QString &valor) {
    const QString nomeDaSecao = semBrancos(secao);
    const QString nomeDaChave = semBrancos(chave);
    if (!secaoValida(nomeDaSecao) || !chaveValida(nomeDaChave))
        return false;
    QString umaLinha = valor;
    // The CR LF pair goes first so that it becomes one blank, not two.
    umaLinha.replace(QLatin1String("\r\n"), QLatin1String(" "));
    umaLinha.replace(QLatin1Char('\r'), QLatin1Char(' '));
    umaLinha.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Writing what is already there changes nothing (and writes nothing).
    if (const Linha *atual = linha(nomeDaSecao, nomeDaChave); atual && atual->valor == semBrancos(umaLinha))
        return true;
    // The model changes at once, so reads see the new value, and the operation is queued for
    // UpdateFile to replay. aplica must come before the move, which may empty `operacao`.
    Operacao operacao{TipoDeOperacao::Escrita, nomeDaSecao, nomeDaChave, umaLinha};
    aplica(operacao);
    pendentes_.push_back(std::move(operacao));
    return true;
}

bool ArquivoIni::WriteInteger(const QString &secao, const QString &chave, int valor) {
    return WriteString(secao, chave, QString::number(valor));
}

bool ArquivoIni::WriteBool(const QString &secao, const QString &chave, bool valor) {
    return WriteString(secao, chave, valor ? QStringLiteral("1") : QStringLiteral("0"));
}

// An absent key queues nothing, so the call alone does not make the file count as changed.
void ArquivoIni::DeleteKey(const QString &secao, const QString &chave) {
    if (!linha(secao, chave))
        return;
    Operacao operacao{TipoDeOperacao::ExclusaoDeChave, semBrancos(secao), semBrancos(chave), {}};
    aplica(operacao);
    pendentes_.push_back(std::move(operacao));
}

void ArquivoIni::EraseSection(const QString &secao) {
    if (!this->secao(secao))
        return;
    Operacao operacao{TipoDeOperacao::ExclusaoDeSecao, semBrancos(secao), {}, {}};
    aplica(operacao);
    pendentes_.push_back(std::move(operacao));
}

// Also runs on a model freshly loaded by UpdateFile, where another program may have removed the
// section or key. A write then creates them again, and a deletion finds nothing to do.
void ArquivoIni::aplica(const Operacao &operacao) {
    const QString chaveDobrada = operacao.chave.toCaseFolded();
    const auto achada = indiceDeSecoes_.constFind(operacao.secao.toCaseFolded());
    switch (operacao.tipo) {
    case TipoDeOperacao::Escrita: {
        const QString novaLinha = operacao.chave + QLatin1Char('=') + operacao.valor;
        if (achada == indiceDeSecoes_.cend()) {
            // A new section goes last, after a blank line like the ones
            // between the sections the Windows program writes.
            Secao &ultima = secoes_.back();
            const bool arquivoVazio = secoes_.size() == 1 && ultima.linhas.isEmpty();
            const bool terminaEmBranco =
                !ultima.linhas.isEmpty() && semBrancos(ultima.linhas.back().texto).isEmpty();
            if (!arquivoVazio && !terminaEmBranco)
                ultima.linhas.push_back(Linha{});
            Secao nova;
            nova.nome = operacao.secao;
            nova.cabecalho = QLatin1Char('[') + operacao.secao + QLatin1Char(']');
            nova.temCabecalho = true;
            nova.linhas.push_back(Linha{novaLinha, operacao.chave, semBrancos(operacao.valor), true});
            // This may move the sections in memory, so `ultima` must not be used after it.
            secoes_.push_back(std::move(nova));
            reindexa();
            return;
        }
        Secao &s = secoes_[*achada];
        const auto linhaAchada = s.chaves.constFind(chaveDobrada);
        if (linhaAchada != s.chaves.cend()) {
            Linha &l = s.linhas[*linhaAchada];
            // The key keeps the spelling it has in the file.
            l.texto = l.nome + QLatin1Char('=') + operacao.valor;
            // Trimmed as carrega would do, while `texto` keeps the blanks as given. Place and name
            // of the line are unchanged, so the index still holds.
            l.valor = semBrancos(operacao.valor);
            return;
        }
        // A new key goes after the last line of the section that is not blank.
        qsizetype posicao = s.linhas.size();
        // With "x=1" and a blank line in the section, a new "y=2" lands between the two, and the
        // blank line still separates it from the next section.
        while (posicao > 0 && semBrancos(s.linhas.at(posicao - 1).texto).isEmpty())
            --posicao;
        s.linhas.insert(posicao, Linha{novaLinha, operacao.chave, semBrancos(operacao.valor), true});
        reindexa(s);
        return;
    }
    case TipoDeOperacao::ExclusaoDeChave: {
        if (achada == indiceDeSecoes_.cend())
            return;
        Secao &s = secoes_[*achada];
        // Duplicates go too: if "x=2" stayed behind after "x=1", the deleted key would read as 2.
        s.linhas.removeIf([&](const Linha &l) { return l.ehChave && l.nome.toCaseFolded() == chaveDobrada; });
        reindexa(s);
        return;
    }
    case TipoDeOperacao::ExclusaoDeSecao: {
        const QString secaoDobrada = operacao.secao.toCaseFolded();
        // The header test protects the first section, whose name is empty like that of a "[]"
        // header; secoes_ therefore never becomes empty.
        std::erase_if(
            secoes_, [&](const Secao &s) { return s.temCabecalho && s.nome.toCaseFolded() == secaoDobrada; });
        reindexa();
        return;
    }
    }
}

QStringList ArquivoIni::ReadSection(const QString &secao) const {
    QStringList nomes;
    if (const Secao *s = this->secao(secao))
        for (const Linha &l : s->linhas)
            if (l.ehChave)
                nomes.push_back(l.nome);
    return nomes;
}

QStringList ArquivoIni::ReadSections() const {
    QStringList nomes;
    for (const Secao &s : secoes_)
        if (s.temCabecalho)
            nomes.push_back(s.nome);
    return nomes;
}

// The values pass through ReadString, so x="a" is listed as x=a. A key on two lines is listed
// twice, both times with the value of the first.
QStringList ArquivoIni::ReadSectionValues(const QString &secao) const {
    QStringList valores;
    for (const QString &chave : ReadSection(secao))
        valores.push_back(chave + QLatin1Char('=') + ReadString(secao, chave, QString()));
    return valores;
}

// A header without keys counts as absent here, although ReadSections lists it.
bool ArquivoIni::SectionExists(const QString &secao) const {
    const Secao *s = this->secao(secao);
    return s && !s->chaves.isEmpty();
}

bool ArquivoIni::ValueExists(const QString &secao, const QString &chave) const {
    return linha(secao, chave) != nullptr;
}

bool ArquivoIni::UpdateFile() {
    if (!modificado())
        return true;
    QString nome;
    const PastaSegura pasta = PastaSegura::doArquivo(caminho_, &nome, &erro_);
    if (!pasta.valida()) {
        erro_ = caminho_ + QStringLiteral(": ") + erro_;
        return false;
    }
    // Read, changed and written back under the folder's lock: two programs
    // saving at once each keep the other's keys.
    const TravaDaPasta trava(pasta.caminho());
    LeituraDeArquivo atual = pasta.le(nome, LimiteDeTamanho);
    // A file that exists but cannot be read is never replaced by the few
    // keys written here; what is no file of ours (a link, a pipe, a huge
    // file) holds no keys to keep.
    if (atual.estado == LeituraDeArquivo::Estado::Falhou) {
        erro_ = atual.erro;
        return false;
    }
    // With equal bytes the model already holds the changes. Otherwise they are replayed in the
    // order they were made: if the disk gained "b=2" while "a=1" was pending here, the new file
    // has both.
    if (atual.bytes != lido_) {
        carrega(atual.bytes);
        for (const Operacao &operacao : pendentes_)
            aplica(operacao);
    }
    const QByteArray novo = texto();
    QString motivo;
    if (!pasta.grava(nome, novo, modo_, &motivo)) {
        // The model now stands on these bytes, so the next attempt must compare the disk with
        // them. The queue is kept, and modificado() stays true.
        lido_ = atual.bytes;
        erro_ = motivo;
        return false;
    }
    lido_ = novo;
    pendentes_.clear();
    erro_.clear();
    return true;
}

} // namespace Plataforma
