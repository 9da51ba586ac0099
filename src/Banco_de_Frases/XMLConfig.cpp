/*
 * Keeps a settings document in memory as a tree of nodes and writes it back to its file as XML.
 * The constructor reads the bytes and carrega turns them into a prologue, a root and an epilogue;
 * sections are the root's child elements and keys are their attributes. A write changes the tree
 * at once and is also queued, and Save compares the file on disk with the bytes last seen to
 * decide whether the queue must be replayed on newer content. Reads use the tree alone and never
 * touch the disk again.
 */
#include "Banco_de_Frases/XMLConfig.h"

#include "Norv_RotinasGerais/Erros.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/Numeros.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/TextoXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <limits>

namespace {

// Names the root of a new document only; a loaded file keeps the root name it came with, because
// carrega replaces the whole root node.
const QString RaizPadrao = QStringLiteral("XML_Configuration");
// Stands for the empty text in the file. A value that is exactly this character therefore also
// reads back as empty.
const QString ValorVazio = QStringLiteral("§");

// Deeper documents are not settings files; refusing them keeps a hostile
// file from exhausting the stack.
constexpr int ProfundidadeMaxima = 256;

// The gaps between the ranges are deliberate exclusions of the XML grammar: U+00E9 (é) falls in
// 0xD8 to 0xF6 and may begin a name, while U+00D7 (×) and U+00F7 (÷) fall between ranges and may
// not.
bool inicioDeNome(char32_t c) {
    return (c >= U'A' && c <= U'Z') || c == U'_' || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
           (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool caractereDeNome(char32_t c) {
    return inicioDeNome(c) || c == U'-' || c == U'.' || (c >= U'0' && c <= U'9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// Stricter than toLongLong, which also tolerates white space after the number: leading spaces are
// skipped and one sign is allowed, then only the digits 0 to 9. "  -12" gives -12; "12 ", "+" and
// "" give nothing.
std::optional<int> inteiroDecimal(const QString &texto) {
    qsizetype i = 0;
    while (i < texto.size() && texto.at(i) == QLatin1Char(' '))
        ++i;
    const QString resto = texto.mid(i);
    qsizetype digitos = 0;
    for (qsizetype j = 0; j < resto.size(); ++j) {
        const QChar c = resto.at(j);
        if (j == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+')))
            continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        ++digitos;
    }
    if (digitos == 0)
        return std::nullopt;
    // The 64-bit conversion lets values just outside int be recognised instead of wrapped:
    // 2147483648 converts well but exceeds the int maximum, so it gives nothing. Longer numbers
    // that overflow 64 bits clear ok.
    bool ok = false;
    const qlonglong valor = resto.toLongLong(&ok, 10);
    if (!ok || valor < std::numeric_limits<int>::min() || valor > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(valor);
}

void verificaNome(const QString &nome, const char *papel) {
    if (!TXMLConfig::NomeXmlValido(nome))
        throw ErroDoXMLConfig(QStringLiteral("Nome de %1 inválido para o arquivo XML: \"%2\"")
                                  .arg(QString::fromLatin1(papel), nome));
}

} // namespace

// Walks the name by code point, not by QChar: a surrogate pair is joined and tested as one
// character, and a lone surrogate makes the name invalid.
bool TXMLConfig::NomeXmlValido(const QString &nome) {
    if (nome.isEmpty())
        return false;
    for (qsizetype i = 0; i < nome.size(); ++i) {
        // Taken before the pair below advances i, so a pair at the start is still held to the
        // stricter rule for first characters.
        const bool primeiro = i == 0;
        char32_t c = nome.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < nome.size() && nome.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(nome.at(i), nome.at(i + 1));
            ++i;
        } else if (QChar::isSurrogate(c))
            return false;
        if (c == U':' || !(primeiro ? inicioDeNome(c) : caractereDeNome(c)))
            return false;
    }
    return true;
}

TXMLConfig::TXMLConfig(const QString &FileName) : FFileName(FileName) {
    novoDocumento();
    if (FFileName.isEmpty())
        return;
    Plataforma::LeituraDeArquivo leitura = Plataforma::leSemSeguirLigacoes(FFileName, LimiteDeTamanho);
    switch (leitura.estado) {
    case Plataforma::LeituraDeArquivo::Estado::Ausente:
        return;
    case Plataforma::LeituraDeArquivo::Estado::Lido:
        // The bytes are kept even when they turn out not to be XML, since Save compares them with
        // the file to notice a change by another process.
        FLido = std::move(leitura.bytes);
        if (const QString erro = carrega(FLido); !erro.isEmpty()) {
            // carrega may have filled part of the tree before it failed; starting over keeps half
            // a document from being read or saved.
            novoDocumento();
            FErroDeLeitura = FFileName + QStringLiteral(": ") + erro;
        }
        return;
    default:
        FEstranho = leitura.estranho();
        FErroDeLeitura = FFileName + QStringLiteral(": ") + leitura.erro;
        return;
    }
}

TXMLConfig::~TXMLConfig() {
    // An exception that leaves a destructor ends the program, so a failed save is only logged
    // here. Callers that must know about a failure have to call Save themselves first.
    try {
        Save();
    } catch (const std::exception &erro) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(erro.what()));
    }
}

void TXMLConfig::novoDocumento() {
    FPrologo.clear();
    FEpilogo.clear();
    FRaiz = No{};
    FRaiz.nome = RaizPadrao;
}

// Builds the document from the bytes; the reason when they are no
// well-formed XML (the document is then incomplete).
QString TXMLConfig::carrega(const QByteArray &bytes) {
    QXmlStreamReader leitor(bytes);
    // With namespaces off, a prefixed name such as "a:b" stays one plain name and needs no
    // declaration, so it can be written back as it was read.
    leitor.setNamespaceProcessing(false);
    // The chain of open elements, innermost last. The pointers lead into the filhos vectors and
    // stay valid because a parent's vector grows only after its open child has been closed and
    // popped.
    std::vector<No *> abertos;
    bool temRaiz = false;
    // Places a node that is not an element: inside the innermost open element, or, outside the
    // root, before or after it depending on whether the root has been seen.
    auto acrescenta = [&](No &&no) {
        if (!abertos.empty())
            abertos.back()->filhos.push_back(std::move(no));
        else if (temRaiz)
            FEpilogo.push_back(std::move(no));
        else
            FPrologo.push_back(std::move(no));
    };
    while (!leitor.atEnd()) {
        switch (leitor.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Counts the elements already open: with 256 open, the next one is refused. This also
            // bounds the recursion of escreveNo when the tree is written.
            if (abertos.size() >= ProfundidadeMaxima)
                return QStringLiteral("elementos aninhados em mais de %1 níveis").arg(ProfundidadeMaxima);
            No no;
            no.nome = leitor.qualifiedName().toString();
            for (const QXmlStreamAttribute &atributo : leitor.attributes())
                no.atributos.append({atributo.qualifiedName().toString(), atributo.value().toString()});
            if (abertos.empty()) {
                FRaiz = std::move(no);
                temRaiz = true;
                abertos.push_back(&FRaiz);
            } else {
                abertos.back()->filhos.push_back(std::move(no));
                abertos.push_back(&abertos.back()->filhos.back());
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!abertos.empty())
                abertos.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Text made only of white space is dropped, since serializa indents the document anew.
            if (!leitor.isWhitespace() && !abertos.empty())
                acrescenta(No{leitor.isCDATA() ? No::Tipo::CData : No::Tipo::Texto,
                              {},
                              leitor.text().toString(),
                              {},
                              {}});
            break;
        case QXmlStreamReader::Comment:
            acrescenta(No{No::Tipo::Comentario, {}, leitor.text().toString(), {}, {}});
            break;
        case QXmlStreamReader::ProcessingInstruction:
            acrescenta(No{No::Tipo::Instrucao,
                          leitor.processingInstructionTarget().toString(),
                          leitor.processingInstructionData().toString(),
                          {},
                          {}});
            break;
        case QXmlStreamReader::EntityReference:
            acrescenta(No{No::Tipo::Entidade, leitor.name().toString(), {}, {}, {}});
            break;
        case QXmlStreamReader::DTD:
            acrescenta(No{No::Tipo::Dtd, {}, leitor.text().toString(), {}, {}});
            break;
        // The XML declaration arrives here and is not stored, because serializa writes its own. An
        // invalid token also lands here; it ends the loop, and the error is reported below.
        default:
            break;
        }
    }
    if (leitor.hasError())
        return QStringLiteral("XML inválido na linha %1, coluna %2: %3")
            .arg(leitor.lineNumber())
            .arg(leitor.columnNumber())
            .arg(leitor.errorString());
    if (!temRaiz)
        return QStringLiteral("o documento não tem elemento raiz");
    return {};
}

// Looks only at direct children of the root. When a name occurs twice the first element wins for
// reads and writes, and the later one is merely carried along.
const TXMLConfig::No *TXMLConfig::secao(const QString &nome) const {
    for (const No &filho : FRaiz.filhos)
        if (filho.tipo == No::Tipo::Elemento && filho.nome == nome)
            return &filho;
    return nullptr;
}

TXMLConfig::No *TXMLConfig::secao(const QString &nome) {
    // Casting const away is sound here because this overload runs only on a non-const object,
    // whose nodes are themselves not const.
    return const_cast<No *>(std::as_const(*this).secao(nome));
}

QString TXMLConfig::ReadString(const QString &Section, const QString &Key, const QString &Default) const {
    QString resultado = Default;
    if (const No *s = secao(Section)) {
        for (const auto &[nome, valor] : s->atributos)
            if (nome == Key) {
                resultado = valor;
                break;
            }
    }
    // The default passes through the same test, so a default of "§" also comes back as the empty
    // text.
    return resultado == ValorVazio ? QString() : resultado;
}

int TXMLConfig::ReadInteger(const QString &Section, const QString &Key, int Default) const {
    // The default travels as text and is parsed back, so a missing key yields it unchanged. A key
    // that is present but empty does not fall back to it: the empty text has no digits and throws.
    const QString texto = ReadString(Section, Key, QString::number(Default));
    if (const auto valor = inteiroDecimal(texto))
        return *valor;
    throw ErroDeConversao(QStringLiteral("'%1' is not a valid integer value").arg(texto));
}

bool TXMLConfig::ReadBoolean(const QString &Section, const QString &Key, bool Default) const {
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

void TXMLConfig::WriteString(const QString &Section, const QString &Key, const QString &Value) {
    // Both names are checked before anything changes, so a refused name leaves neither a new
    // section nor a queued write behind.
    verificaNome(Section, "seção");
    verificaNome(Key, "chave");
    const QString limpo = Plataforma::somenteCaracteresXml(Value);
    const QString texto = limpo.isEmpty() ? ValorVazio : limpo;
    // An unchanged value is not queued and causes no save. texto is never empty at this point, so
    // a missing key, read here as the empty text, always differs and gets written.
    if (ReadString(Section, Key, QString()) == texto)
        return;
    Escrita escrita{Section, Key, texto};
    // Applied at once so that later reads see it, and queued in call order so that Save can repeat
    // it on a newer file.
    aplica(escrita);
    FPendentes.push_back(std::move(escrita));
    FModified = true;
}

// Serves both a fresh write and the replay in Save. An existing key is changed in place and keeps
// its position; a new key or section goes to the end.
void TXMLConfig::aplica(const Escrita &escrita) {
    No *s = secao(escrita.secao);
    if (!s) {
        No nova;
        nova.nome = escrita.secao;
        FRaiz.filhos.push_back(std::move(nova));
        s = &FRaiz.filhos.back();
    }
    for (auto &[nome, valor] : s->atributos)
        if (nome == escrita.chave) {
            valor = escrita.texto;
            return;
        }
    s->atributos.append({escrita.chave, escrita.texto});
}

void TXMLConfig::WriteInteger(const QString &Section, const QString &Key, int Value) {
    WriteString(Section, Key, QString::number(Value));
}

void TXMLConfig::WriteBoolean(const QString &Section, const QString &Key, bool Value) {
    WriteInteger(Section, Key, Value ? 1 : 0);
}

void TXMLConfig::ReadSections(QStringList &Strings) const {
    QStringList nomes;
    for (const No &filho : FRaiz.filhos)
        if (filho.tipo == No::Tipo::Elemento)
            nomes.push_back(filho.nome);
    if (!nomes.isEmpty())
        Strings = nomes;
}

void TXMLConfig::ReadSection(const QString &Section, QStringList &Strings) const {
    const No *s = secao(Section);
    if (!s)
        return;
    Strings.clear();
    for (const auto &atributo : s->atributos)
        Strings.push_back(atributo.first);
}

// Uses the same order as ReadSection, so for an unchanged section the value at index i belongs to
// the key at index i there.
void TXMLConfig::ReadSectionValues(const QString &Section, QStringList &Strings) const {
    const No *s = secao(Section);
    if (!s)
        return;
    Strings.clear();
    for (const auto &atributo : s->atributos)
        Strings.push_back(atributo.second == ValorVazio ? QString() : atributo.second);
}

void TXMLConfig::escreveNo(QXmlStreamWriter &escritor, const No &no) {
    switch (no.tipo) {
    case No::Tipo::Elemento:
        escritor.writeStartElement(no.nome);
        // Attributes must follow the start tag directly; once a child is written the tag is closed
        // and the writer can no longer add them.
        for (const auto &[nome, valor] : no.atributos)
            escritor.writeAttribute(nome, valor);
        for (const No &filho : no.filhos)
            escreveNo(escritor, filho);
        escritor.writeEndElement();
        break;
    case No::Tipo::Texto:
        escritor.writeCharacters(no.texto);
        break;
    case No::Tipo::CData:
        escritor.writeCDATA(no.texto);
        break;
    case No::Tipo::Comentario:
        escritor.writeComment(no.texto);
        break;
    case No::Tipo::Instrucao:
        escritor.writeProcessingInstruction(no.nome, no.texto);
        break;
    case No::Tipo::Entidade:
        escritor.writeEntityReference(no.nome);
        break;
    case No::Tipo::Dtd:
        escritor.writeDTD(no.texto);
        break;
    }
}

QByteArray TXMLConfig::serializa() const {
    QByteArray bytes;
    QXmlStreamWriter escritor(&bytes);
    escritor.setAutoFormatting(true);
    escritor.setAutoFormattingIndent(2);
    escritor.writeStartDocument();
    for (const No &no : FPrologo)
        escreveNo(escritor, no);
    escreveNo(escritor, FRaiz);
    for (const No &no : FEpilogo)
        escreveNo(escritor, no);
    escritor.writeEndDocument();
    // Checked before the bytes are handed on, so that Save throws here instead of replacing the
    // file with a defective document.
    if (escritor.hasError())
        throw ErroDoXMLConfig(FFileName + QStringLiteral(": o documento não pôde ser escrito como XML"));
    return bytes;
}

void TXMLConfig::Save() {
    if (!FModified || FFileName.isEmpty())
        return;
    QString nome, erro;
    const Plataforma::PastaSegura pasta = Plataforma::PastaSegura::doArquivo(FFileName, &nome, &erro);
    if (!pasta.valida())
        throw ErroDoXMLConfig(QStringLiteral("Não foi possível gravar %1: %2").arg(FFileName, erro));
    // Read again, changed and written under the folder's lock.
    const Plataforma::TravaDaPasta trava(pasta.caminho());
    const Plataforma::LeituraDeArquivo atual = pasta.le(nome, LimiteDeTamanho);
    // A file that is there but cannot be read (unlike one that is merely
    // not XML, or no file of ours) is never replaced by the few keys
    // written here.
    if (atual.estado == Plataforma::LeituraDeArquivo::Estado::Falhou)
        throw ErroDoXMLConfig(
            QStringLiteral("Não foi possível gravar %1: o arquivo existente não pôde ser lido (%2)")
                .arg(FFileName, atual.erro));
    // Example: the file held a=1, this object wrote a=3 and another process added b=2. The tree is
    // rebuilt from the newer file and the queue replayed, which gives a=3 and b=2. For a key
    // written by both, the value from here wins.
    if (atual.bytes != FLido) {
        // Another process saved meanwhile: our writes go on top of its file.
        novoDocumento();
        // If the newer content is not well-formed, what was parsed of it is discarded and only the
        // queued writes go into an empty document.
        if (!atual.bytes.isEmpty() && !carrega(atual.bytes).isEmpty())
            novoDocumento();
        for (const Escrita &escrita : FPendentes)
            aplica(escrita);
        // The tree now includes that content. Should the write below fail, the next Save compares
        // with these bytes and does not merge them a second time.
        FLido = atual.bytes;
    }
    // Copies the bytes just read from disk, which may be newer than those loaded at the start. A
    // failed copy does not stop the save.
    if (FBackup && atual.lido())
        (void)pasta.grava(nome + QStringLiteral(".bak"), atual.bytes);
    const QByteArray bytes = serializa();
    if (!pasta.grava(nome, bytes, {}, &erro))
        throw ErroDoXMLConfig(Falha_ao_Gravar(FFileName, erro));
    // Reached only after a successful write. After a failure the queue and FModified remain, so a
    // later Save or the destructor tries again.
    FLido = bytes;
    FPendentes.clear();
    FModified = false;
}
