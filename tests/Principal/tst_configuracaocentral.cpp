#include "Banco_de_Frases/XMLConfig.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Principal/ConfiguracaoCentral.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/InstalacaoConjunta.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The windows and the server of the step, recorded.
class AmbienteGravado : public AmbienteDaConfiguracaoCentral {
public:
    QStringList eventos;
    // The server's answer to a request (none: it fails).
    std::function<bool(const QString &endereco)> servidor;
    // Asked to end once this many events were recorded.
    int interrompeApos = -1;
    // Runs whenever the step asks whether to end (tests: what changes in
    // the shared folder meanwhile).
    std::function<void()> aoConsultar;

    void Oculta_Janela_Principal() override { eventos << QStringLiteral("oculta principal"); }
    void Exibe_Janela_Principal() override { eventos << QStringLiteral("exibe principal"); }
    void Exibe_Janela_de_Espera() override { eventos << QStringLiteral("exibe espera"); }
    void Oculta_Janela_de_Espera() override { eventos << QStringLiteral("oculta espera"); }
    void Exibe_Status(const QString &texto) override { eventos << texto; }
    void Aguarda(int ms) override { eventos << QStringLiteral("aguarda %1").arg(ms); }
    bool Solicita_Configuracoes(const QString &endereco, const QString &porta, const QString &modalidade,
                                const QString &identificador) override {
        eventos << QStringLiteral("servidor %1@%2 %3 %4").arg(endereco, porta, modalidade, identificador);
        return servidor && servidor(endereco);
    }
    bool Interrompido() const override {
        if (aoConsultar)
            aoConsultar();
        return interrompeApos >= 0 && eventos.size() >= interrompeApos;
    }
};

QByteArray frasesCentrais(const QString &inicial) {
    return "<XML_Configuration><Frases_Mamas Frase__Inicial_Laudo_Mamas=\"" + inicial.toUtf8() +
           "\"/></XML_Configuration>";
}

QByteArray configuracoesGerais(const QString &conclusao) {
    return "[ConfiguracoesGerais]\r\nConclusaoPreferida=" + conclusao.toUtf8() + "\r\n";
}

void cria(const QString &caminho, const QByteArray &conteudo) {
    QDir().mkpath(QFileInfo(caminho).path());
    gravaArquivo(caminho, conteudo);
}

const QString Recusada = QStringLiteral(
    "Erro: As configurações centrais não foram instaladas e os arquivos locais continuam como estavam. ");

QStringList entradas(const QString &pasta) {
    return QDir(pasta).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                 QDir::Name);
}

} // namespace

class TstConfiguracaoCentral : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> cfg;
    std::unique_ptr<QTemporaryDir> compartilhada;
    AmbienteGravado ambiente;

    QString local(const QString &nome = {}) const { return cfg->arquivo(nome); }
    QString referencia(const QString &nome = {}) const { return compartilhada->path() + u'/' + nome; }
    QStringList log() const { return textosDoArquivoDeLog(local(QStringLiteral("SOLVAN_LOG.LOG"))); }
    QStringList errosNoLog() const { return log().filter(QRegularExpression(QStringLiteral("^Erro"))); }
    QString frasesLocais() const {
        return QString::fromUtf8(leArquivo(local(QStringLiteral("frases_ZA.FRS"))));
    }

    void ligaPastaCompartilhada() {
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("true");
        ServidorConfiguracoes = compartilhada->path();
    }

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }

    void init() {
        cfg = std::make_unique<PastaDeConfiguracoesTemporaria>();
        compartilhada = std::make_unique<QTemporaryDir>();
        ambiente = AmbienteGravado();
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("false");
        UsarSolvanLicenseServer = QStringLiteral("false");
        ServidorConfiguracoes.clear();
        Ultimo_Servidor_de_Configuracoes_Valido.clear();
        EnderecoIpDoSolvanLicenseServerPrincipal = QStringLiteral("10.0.0.1");
        PortaDeComunicacaoDoSolvanLicenseServerPrincipal = QStringLiteral("2501");
        EnderecoIpDoSolvanLicenseServerRedundante.clear();
        PortaDeComunicacaoDoSolvanLicenseServerRedundante = QStringLiteral("2502");
        Modo_Plugin = false;
        Configuracoes_Centralizadas_Aplicadas = false;
        ConclusaoPreferida = QStringLiteral("não relido");
    }

    void cleanup() {
        compartilhada.reset();
        cfg.reset();
    }

    // Off: no window, nothing fetched (even with a shared folder set and
    // full), the copies an earlier run left removed, the phrase bank still
    // brought up to date, the settings not read again.
    void desligada() {
        ServidorConfiguracoes = compartilhada->path();
        cria(referencia("Solvan_ZA.INI"), configuracoesGerais("Opinião"));
        cria(referencia("Mascaras/A.RTF"), "{\\rtf1 A}");
        cria(local("Solvan_ZA.ini.UPDATE"), configuracoesGerais("Sobra"));
        cria(local("frases_ZA.FRS.update"), frasesCentrais("Sobra"));
        cria(local("Mascaras/Sobra.RTF.UPDATE"), "{\\rtf1 sobra}");
        cria(local("Mascaras/Local.RTF"), "{\\rtf1 local}");

        Atualiza_Configuracoes(ambiente);

        QCOMPARE(ambiente.eventos, QStringList{"oculta espera"});
        QVERIFY(Configuracoes_Centralizadas_Aplicadas);
        QCOMPARE(ConclusaoPreferida, QStringLiteral("não relido"));
        QCOMPARE(entradas(local()), (QStringList{"Mascaras", "frases_ZA.FRS"}));
        QCOMPARE(entradas(local("Mascaras")), QStringList{"Local.RTF"});
        QVERIFY(frasesLocais().contains("Mamas de morfologia normal e contornos regulares."));
        QCOMPARE(log(), QStringList());
    }

    // On, with a shared folder that holds only part of the reference (names
    // spelled in other letter cases): what it holds replaces the local files
    // (under their own spelling), the rest stays, the settings are read
    // again, the phrase bank completed, and the folder becomes the last
    // valid one. The windows and texts come in the step's order.
    void pastaParcial() {
        ligaPastaCompartilhada();
        cria(referencia("SOLVAN_ZA.INI"), configuracoesGerais("Opinião"));
        cria(referencia("Frases_ZA.frs"), frasesCentrais("Mamas centrais."));
        cria(local("solvan_za.ini"), configuracoesGerais("Local"));
        cria(local("MEDICOS.DAT"), "Dr. Local\r\n");
        cria(local("abas.ini"), "[Configuracoes_Abas]\r\nAbas_Ocultas=\r\n");

        Atualiza_Configuracoes(ambiente);

        QCOMPARE(ambiente.eventos, (QStringList{"oculta principal", "exibe espera",
                                                "Verificando atualizações...", "Atualizando configurações...",
                                                "aguarda 1000", "Atualizando o banco de frases...",
                                                "aguarda 1000", "Atualizando a lista de médicos...",
                                                "aguarda 1000", "Atualizando as máscaras de laudo...",
                                                "aguarda 1000", "exibe principal", "oculta espera"}));
        QCOMPARE(entradas(local()),
                 (QStringList{"MEDICOS.DAT", "Mascaras", "abas.ini", "frases_ZA.FRS", "solvan_za.ini"}));
        QCOMPARE(leArquivo(local("solvan_za.ini")), configuracoesGerais("Opinião"));
        QCOMPARE(leArquivo(local("MEDICOS.DAT")), QByteArray("Dr. Local\r\n"));
        QCOMPARE(ConclusaoPreferida, QStringLiteral("Opinião"));
        QVERIFY(frasesLocais().contains("Mamas centrais."));
        QVERIFY(frasesLocais().contains("Mama %1 de morfologia normal e contornos regulares."));
        QCOMPARE(Ultimo_Servidor_de_Configuracoes_Valido, compartilhada->path());
        QVERIFY(Configuracoes_Centralizadas_Aplicadas);
        QCOMPARE(log(), QStringList());
    }

    // Without the main settings file the folder does not become the last
    // valid one; a folder that cannot be reached fetches nothing and
    // replaces nothing.
    void pastaSemConfiguracoesPrincipais() {
        ligaPastaCompartilhada();
        cria(referencia("MEDICOS.DAT"), "Dr. Central\r\n");
        Ultimo_Servidor_de_Configuracoes_Valido = QStringLiteral("/outra");
        Atualiza_Configuracoes(ambiente);
        QCOMPARE(leArquivo(local("MEDICOS.DAT")), QByteArray("Dr. Central\r\n"));
        QCOMPARE(Ultimo_Servidor_de_Configuracoes_Valido, QStringLiteral("/outra"));

        cria(local("MEDICOS.DAT"), "Dr. Local\r\n");
        ServidorConfiguracoes = compartilhada->path() + QStringLiteral("/inexistente");
        Atualiza_Configuracoes(ambiente);
        QCOMPARE(leArquivo(local("MEDICOS.DAT")), QByteArray("Dr. Local\r\n"));
        QCOMPARE(log(), QStringList());
    }

    // The templates of the shared folder, its sub-folders included, replace
    // the whole local set, flat, each named "<name>.RTF"; what is no template
    // stays where it is. Without templates there, the local ones stay.
    void mascaras_data() {
        QTest::addColumn<QStringList>("naReferencia");
        QTest::addColumn<QStringList>("esperadas");
        const QStringList locais = {"Antiga.RTF", "Normal.RTF", "notas.txt"};
        QTest::newRow("sem pasta") << QStringList{"Outra/A.RTF"} << locais;
        QTest::newRow("sem RTF") << QStringList{"Mascaras/notas.doc", "Mascaras/sub/"} << locais;
        QTest::newRow("achatadas") << QStringList{"Mascaras/Normal.rtf", "Mascaras/sub/B.RTF",
                                                  "Mascaras/sub/mais/C.Rtf", "Mascaras/x.txt"}
                                   << QStringList{"B.RTF", "C.RTF", "Normal.RTF", "notas.txt"};
        QTest::newRow("a mais funda vence")
            << QStringList{"mascaras/D.RTF", "mascaras/sub/d.rtf"} << QStringList{"D.RTF", "notas.txt"};
    }
    void mascaras() {
        QFETCH(QStringList, naReferencia);
        QFETCH(QStringList, esperadas);
        ligaPastaCompartilhada();
        for (const QString &nome : naReferencia) {
            if (nome.endsWith(u'/'))
                QDir().mkpath(referencia(nome));
            else
                cria(referencia(nome), "{\\rtf1 " + nome.toUtf8() + "}");
        }
        for (const char *nome : {"Antiga.RTF", "Normal.RTF", "notas.txt"})
            cria(local("Mascaras/") + QLatin1String(nome), "local");

        Atualiza_Configuracoes(ambiente);

        QCOMPARE(entradas(local("Mascaras")), esperadas);
        if (esperadas.contains("Normal.RTF") && esperadas.size() > 3)
            QCOMPARE(leArquivo(local("Mascaras/Normal.RTF")), QByteArray("{\\rtf1 Mascaras/Normal.rtf}"));
        if (esperadas.contains("D.RTF"))
            QCOMPARE(leArquivo(local("Mascaras/D.RTF")), QByteArray("{\\rtf1 mascaras/sub/d.rtf}"));
        QCOMPARE(log(), QStringList());
    }

    // A file of the reference that cannot be copied (a link, a pipe, a file
    // larger than any the program keeps, a template that is a link or that
    // vanished once listed) is logged with why, and nothing of the run is
    // installed: every local file stays as it was.
    void copiaQueFalhaNadaInstala_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("tipo");
        QTest::newRow("ligação") << "MEDICOS.DAT"
                                 << "ligação";
        QTest::newRow("pipe") << "REFRAP.RTF"
                              << "pipe";
        QTest::newRow("grande demais") << "frases_ZA.FRS"
                                       << "grande";
        QTest::newRow("máscara ligação") << "Mascaras/sub/B.RTF"
                                         << "ligação";
        QTest::newRow("máscara que sumiu") << "Mascaras/sub/B.RTF"
                                           << "sumiu";
    }
    void copiaQueFalhaNadaInstala() {
        QFETCH(QString, nome);
        QFETCH(QString, tipo);
        ligaPastaCompartilhada();
        cria(referencia("Solvan_ZA.INI"), configuracoesGerais("Opinião"));
        cria(referencia("Mascaras/A.RTF"), "{\\rtf1 A}");
        QDir().mkpath(QFileInfo(referencia(nome)).path());
        if (tipo == "ligação") {
            cria(referencia("fora/alvo"), "de outro lugar");
            QVERIFY(QFile::link(referencia("fora/alvo"), referencia(nome)));
        } else if (tipo == "pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(referencia(nome)).constData(), 0644), 0);
        } else if (tipo == "sumiu") {
            // Removed by another computer once its folder was listed: the
            // step asks whether to end once before the templates, then
            // before each entry of a folder it walks (A.RTF, "sub", then
            // B.RTF of "sub", listed by then).
            cria(referencia(nome), "{\\rtf1 B}");
            ambiente.aoConsultar = [this, caminho = referencia(nome), consultas = 0]() mutable {
                if (ambiente.eventos.contains(QStringLiteral("Atualizando as máscaras de laudo...")) &&
                    ++consultas == 4)
                    QFile::remove(caminho);
            };
        } else {
            cria(referencia(nome), QByteArray(9 << 20, 'x'));
        }
        cria(local("Solvan_ZA.ini"), configuracoesGerais("Local"));
        cria(local("Mascaras/Local.RTF"), "local");

        Atualiza_Configuracoes(ambiente);

        QCOMPARE(leArquivo(local("Solvan_ZA.ini")), configuracoesGerais("Local"));
        QCOMPARE(entradas(local("Mascaras")), QStringList{"Local.RTF"});
        const QStringList erros = errosNoLog();
        QCOMPARE(erros.size(), 2);
        QVERIFY2(erros.at(0).startsWith("Erro: Não foi possível copiar \"" + referencia(nome) + "\": "),
                 qPrintable(erros.at(0)));
        // Why, always.
        QVERIFY2(!erros.at(0).endsWith(u':') && !erros.at(0).endsWith(QLatin1String(": ")),
                 qPrintable(erros.at(0)));
        if (tipo == "sumiu")
            QVERIFY2(erros.at(0).endsWith(QStringLiteral(": arquivo não encontrado")),
                     qPrintable(erros.at(0)));
        QCOMPARE(erros.at(1), Recusada + "Nem todos os arquivos foram copiados");
        QVERIFY(!entradas(local()).join(u' ').contains("UPDATE", Qt::CaseInsensitive));
    }

    // A link in the reference's templates: in place of the templates folder
    // it fails the run, as a file that cannot be copied; in place of a
    // sub-folder it is passed by, and logged. What it leads to is never read.
    void ligacoesNasMascaras_data() {
        QTest::addColumn<QString>("ligacao");
        QTest::addColumn<bool>("instalada");
        QTest::newRow("pasta de máscaras") << "Mascaras" << false;
        QTest::newRow("sub-pasta") << "Mascaras/sub" << true;
    }
    void ligacoesNasMascaras() {
        QFETCH(QString, ligacao);
        QFETCH(bool, instalada);
        ligaPastaCompartilhada();
        cria(referencia("Solvan_ZA.INI"), configuracoesGerais("Opinião"));
        cria(referencia("fora/Alheia.RTF"), "{\\rtf1 alheia}");
        if (ligacao != "Mascaras")
            cria(referencia("Mascaras/A.RTF"), "{\\rtf1 A}");
        QVERIFY(QFile::link(referencia("fora"), referencia(ligacao)));
        cria(local("Solvan_ZA.ini"), configuracoesGerais("Local"));

        Atualiza_Configuracoes(ambiente);

        QCOMPARE(leArquivo(local("Solvan_ZA.ini")), configuracoesGerais(instalada ? "Opinião" : "Local"));
        QCOMPARE(entradas(local("Mascaras")), instalada ? QStringList{"A.RTF"} : QStringList());
        const QStringList erros = errosNoLog();
        if (instalada) {
            QCOMPARE(erros, QStringList{"Erro: \"" + referencia(ligacao) +
                                        "\" é uma ligação simbólica e não foi seguida"});
        } else {
            QCOMPARE(erros.size(), 2);
            QVERIFY2(
                erros.at(0).startsWith("Erro: Não foi possível copiar \"" + referencia(ligacao) + "\": "),
                qPrintable(erros.at(0)));
            QCOMPARE(erros.at(1), Recusada + "Nem todos os arquivos foram copiados");
        }
    }

    // Asked to end while it fetches: nothing more is fetched and nothing
    // installed.
    void interrompida() {
        ligaPastaCompartilhada();
        cria(referencia("Solvan_ZA.INI"), configuracoesGerais("Opinião"));
        cria(referencia("MEDICOS.DAT"), "Dr. Central\r\n");
        cria(local("Solvan_ZA.ini"), configuracoesGerais("Local"));
        ambiente.interrompeApos = 6; // after the text before the phrase bank
        Atualiza_Configuracoes(ambiente);
        QCOMPARE(leArquivo(local("Solvan_ZA.ini")), configuracoesGerais("Local"));
        QVERIFY(!ambiente.eventos.contains("Atualizando a lista de médicos..."));
        QCOMPARE(errosNoLog(), QStringList{Recusada + "O Solvan está sendo encerrado"});
    }

    // A file that cannot be replaced (a folder stands under its name) undoes
    // the files already replaced.
    void substituicaoQueFalhaDesfaz() {
        ligaPastaCompartilhada();
        cria(referencia("Solvan_ZA.INI"), configuracoesGerais("Opinião"));
        cria(referencia("MEDICOS.DAT"), "Dr. Central\r\n");
        cria(local("Solvan_ZA.ini"), configuracoesGerais("Local"));
        QVERIFY(QDir().mkpath(local("MEDICOS.DAT")));
        Atualiza_Configuracoes(ambiente);
        QCOMPARE(leArquivo(local("Solvan_ZA.ini")), configuracoesGerais("Local"));
        const QStringList erros = errosNoLog();
        QCOMPARE(erros.size(), 1);
        QVERIFY2(
            erros.at(0).startsWith(Recusada + "Não foi possível gravar \"" + local("MEDICOS.DAT") + "\": "),
            qPrintable(erros.at(0)));
        QVERIFY(QFileInfo(local("MEDICOS.DAT")).isDir());
    }

    // A program killed during an install leaves its record and the copies:
    // the next start finishes the install, with central configuration off.
    void instalacaoInterrompidaConcluida() {
        cria(local("Solvan_ZA.ini.UPDATE"), configuracoesGerais("Opinião"));
        cria(local("MEDICOS.DAT.UPDATE"), "Dr. Central\r\n");
        cria(local("Mascaras/Nova.RTF.UPDATE"), "{\\rtf1 nova}");
        cria(local("Solvan_ZA.ini"), configuracoesGerais("Opinião")); // already replaced
        cria(local("MEDICOS.DAT"), "Dr. Local\r\n");
        cria(local("Mascaras/Velha.RTF"), "velha");
        cria(local(Registro_da_Instalacao_da_Configuracao),
             "Solvan_ZA.ini.UPDATE\nMEDICOS.DAT.UPDATE\nMascaras/Nova.RTF.UPDATE\n../fora.UPDATE\n");

        Atualiza_Configuracoes(ambiente);

        QCOMPARE(leArquivo(local("MEDICOS.DAT")), QByteArray("Dr. Central\r\n"));
        QCOMPARE(entradas(local("Mascaras")), QStringList{"Nova.RTF"});
        QVERIFY(!QFileInfo::exists(local(Registro_da_Instalacao_da_Configuracao)));
        QCOMPARE(log(), QStringList{"INSTALACAO INTERROMPIDA DAS CONFIGURACOES CENTRAIS CONCLUIDA"});
    }

    // The server branch: the principal server, then the redundant one only
    // when its address is a valid IPv4 address; each failure logged. What a
    // failed request unpacked is never installed. The main window stays
    // hidden (start-up shows it).
    void servidor_data() {
        QTest::addColumn<QString>("redundante");
        QTest::addColumn<bool>("redundanteResponde");
        QTest::addColumn<QStringList>("pedidos");
        QTest::addColumn<QStringList>("falhas");
        QTest::addColumn<bool>("instalado");
        QTest::newRow("sem redundante")
            << "" << true << QStringList{"10.0.0.1@2501"} << QStringList{"10.0.0.1@2501"} << false;
        QTest::newRow("redundante inválido")
            << "10.0.0" << true << QStringList{"10.0.0.1@2501"} << QStringList{"10.0.0.1@2501"} << false;
        QTest::newRow("nome em vez de endereço") << "servidor.local" << true << QStringList{"10.0.0.1@2501"}
                                                 << QStringList{"10.0.0.1@2501"} << false;
        QTest::newRow("redundante responde")
            << "10.0.0.2" << true << QStringList{"10.0.0.1@2501", "10.0.0.2@2502"}
            << QStringList{"10.0.0.1@2501"} << true;
        QTest::newRow("ambos falham") << "10.0.0.2" << false << QStringList{"10.0.0.1@2501", "10.0.0.2@2502"}
                                      << QStringList{"10.0.0.1@2501", "10.0.0.2@2502"} << false;
    }
    void servidor() {
        QFETCH(QString, redundante);
        QFETCH(bool, redundanteResponde);
        QFETCH(QStringList, pedidos);
        QFETCH(QStringList, falhas);
        QFETCH(bool, instalado);
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("true");
        UsarSolvanLicenseServer = QStringLiteral("true");
        EnderecoIpDoSolvanLicenseServerRedundante = redundante;
        cria(local("Solvan_ZA.ini"), configuracoesGerais("Local"));
        // Each server unpacks; the principal fails half-way.
        ambiente.servidor = [&](const QString &endereco) {
            gravaArquivo(local("Solvan_ZA.ini.UPDATE"), configuracoesGerais(endereco));
            return endereco == "10.0.0.2" && redundanteResponde;
        };

        Atualiza_Configuracoes(ambiente);

        QStringList feitos;
        const QString sufixo = QStringLiteral(" ZA ") + Identificador_do_Computador();
        for (const QString &evento : std::as_const(ambiente.eventos))
            if (evento.startsWith("servidor ")) {
                QVERIFY(evento.endsWith(sufixo));
                feitos << evento.mid(9).chopped(sufixo.size());
            }
        QCOMPARE(feitos, pedidos);
        QVERIFY(!ambiente.eventos.contains("exibe principal"));
        QStringList esperadas;
        for (const QString &falha : falhas)
            esperadas << "FALHA AO TENTAR OBTER CONFIGURACOES DO SERVIDOR " + falha;
        QCOMPARE(log(), esperadas);
        QCOMPARE(leArquivo(local("Solvan_ZA.ini")), configuracoesGerais(instalado ? "10.0.0.2" : "Local"));
    }

    // The server is used even without a shared folder; a shared folder set
    // while central configuration is off fetches nothing.
    void ramosConformeAsConfiguracoes() {
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("true");
        UsarSolvanLicenseServer = QStringLiteral("true");
        Atualiza_Configuracoes(ambiente);
        QCOMPARE(ambiente.eventos.filter("servidor ").size(), 1);

        ambiente = AmbienteGravado();
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("True");
        Atualiza_Configuracoes(ambiente);
        QCOMPARE(ambiente.eventos, QStringList{"oculta espera"});
    }

    // In plug-in mode the update window stays hidden and the folder branch
    // does not show the main window again.
    void modoPlugin() {
        ligaPastaCompartilhada();
        Modo_Plugin = true;
        Atualiza_Configuracoes(ambiente);
        QVERIFY(!ambiente.eventos.contains("exibe espera"));
        QVERIFY(!ambiente.eventos.contains("exibe principal"));
        QCOMPARE(ambiente.eventos.first(), QStringLiteral("oculta principal"));
    }

    // Another member of the group owns the reference and exchanges, in a
    // loop, a folder or a file of it with a symbolic link to a folder or a
    // file of someone else (renameat2 with RENAME_EXCHANGE, as an attacker
    // does), while the copy runs again and again: whatever the copy meets,
    // not a byte of the other user's files reaches the copies, the installed
    // files or the log.
    void trocaPorLigacaoDuranteACopia_data() {
        QTest::addColumn<QString>("trocado");
        QTest::addColumn<QString>("alvo");
        QTest::newRow("pasta de máscaras") << "Mascaras"
                                           << "vitima";
        QTest::newRow("sub-pasta de máscaras") << "Mascaras/sub"
                                               << "vitima";
        QTest::newRow("máscara") << "Mascaras/sub/B.RTF"
                                 << "vitima/Segredo.RTF";
        QTest::newRow("arquivo da referência") << "MEDICOS.DAT"
                                               << "vitima/MEDICOS.DAT";
    }
    void trocaPorLigacaoDuranteACopia() {
        QFETCH(QString, trocado);
        QFETCH(QString, alvo);
        const QByteArray marca = "SEGREDO-DA-VITIMA-7f3a9c";
        // In memory: hundreds of runs, each saving a dozen files, in a few
        // seconds.
        cfg.reset();
        cfg = std::make_unique<PastaDeConfiguracoesTemporaria>(PastaTemporariaEmMemoria());
        compartilhada = std::make_unique<QTemporaryDir>(PastaTemporariaEmMemoria() +
                                                        QStringLiteral("/referencia-XXXXXX"));
        ligaPastaCompartilhada();
        cria(referencia("Solvan_ZA.INI"), configuracoesGerais("Opinião"));
        cria(referencia("MEDICOS.DAT"), "Dr. Central\r\n");
        cria(referencia("Mascaras/A.RTF"), "{\\rtf1 A}");
        cria(referencia("Mascaras/sub/B.RTF"), "{\\rtf1 B}");
        QTemporaryDir fora;
        const QString vitima = fora.path() + QStringLiteral("/vitima");
        for (const char *nome : {"Segredo.RTF", "MEDICOS.DAT", "Solvan_ZA.INI", "sub/Fundo.RTF"})
            cria(vitima + u'/' + QLatin1String(nome), "{\\rtf1 " + marca + "}");
        QVERIFY(QDir().mkpath(vitima + QStringLiteral("/Mascaras")));
        cria(vitima + QStringLiteral("/Mascaras/Dela.RTF"), "{\\rtf1 " + marca + "}");
        const QString ligacao = referencia(trocado) + QStringLiteral(".troca");
        QVERIFY(QFile::link(fora.path() + u'/' + alvo, ligacao));

        const auto comMarca = [&](const QString &pasta) {
            QStringList achados;
            for (const QString &nome : entradas(pasta)) {
                const QString caminho = pasta + u'/' + nome;
                if (QFileInfo(caminho).isFile() && !QFileInfo(caminho).isSymLink() &&
                    leArquivo(caminho).contains(marca))
                    achados << caminho;
            }
            return achados;
        };
        QStringList vazados;
        int rodadas = 0, comMascaras = 0, trocas = 0;
        {
            const TrocaEmLaco troca(referencia(trocado), ligacao);
            QElapsedTimer tempo;
            tempo.start();
            // A few hundred runs; on a slow build (sanitizers) as many as
            // fit in the same time.
            while (vazados.isEmpty() && rodadas < 300 && tempo.elapsed() < 1000) {
                ++rodadas;
                ligaPastaCompartilhada(); // the settings read again at the end of each run turned it off
                Configuracoes_Centralizadas_Aplicadas = false;
                Atualiza_Configuracoes(ambiente);
                vazados << comMarca(local()) << comMarca(local("Mascaras"));
                if (leArquivo(local("SOLVAN_LOG.LOG")).contains(marca))
                    vazados << local("SOLVAN_LOG.LOG");
                // The copy did run between the exchanges.
                if (QFileInfo::exists(local("Mascaras/A.RTF")))
                    ++comMascaras;
            }
            trocas = troca.trocas();
        }
        QVERIFY2(vazados.isEmpty(),
                 qPrintable(QStringLiteral("rodada %1: %2").arg(rodadas).arg(vazados.join(u' '))));
        QVERIFY(trocas > rodadas);
        QVERIFY2(comMascaras > 0, qPrintable(log().mid(0, 5).join(u'\n')));
    }

    // What counts as a file of the shared folder.
    void existeNaPastaCompartilhada_data() {
        QTest::addColumn<QString>("pasta");
        QTest::addColumn<bool>("existe");
        QTest::newRow("arquivo") << "ref" << true;
        QTest::newRow("outra caixa") << "REF-caixa" << true;
        QTest::newRow("ausente") << "vazia" << false;
        QTest::newRow("pasta com o nome") << "pasta" << false;
        QTest::newRow("ligação") << "ligacao" << false;
        QTest::newRow("pasta inexistente") << "nenhuma" << false;
        QTest::newRow("caminho relativo") << "relativo" << false;
    }
    void existeNaPastaCompartilhada() {
        QFETCH(QString, pasta);
        QFETCH(bool, existe);
        cria(referencia("ref/Solvan_ZA.ini"), "x");
        cria(referencia("REF-caixa/SOLVAN_ZA.INI"), "x");
        QDir().mkpath(referencia("vazia"));
        QDir().mkpath(referencia("pasta/Solvan_ZA.ini"));
        QDir().mkpath(referencia("ligacao"));
        QFile::link(referencia("ref/Solvan_ZA.ini"), referencia("ligacao/Solvan_ZA.ini"));
        const QString caminho = pasta == "relativo" ? QStringLiteral("ref") : referencia(pasta);
        QDir::setCurrent(compartilhada->path());
        QCOMPARE(Existe_na_Pasta_de_Configuracoes_Compartilhada(caminho, "Solvan_ZA.ini"), existe);
    }

    // The install itself: a change that cannot be made undoes those made
    // before it (what was there comes back, what was not goes again); what
    // stood under a name but was no file of ours is not brought back.
    void instalacaoConjunta_data() {
        QTest::addColumn<bool>("falha");
        QTest::newRow("tudo feito") << false;
        QTest::newRow("última falha") << true;
    }
    void instalacaoConjunta() {
        QFETCH(bool, falha);
        const QString pasta = local();
        cria(pasta + "existente", "antigo");
        cria(pasta + "removido", "fica?");
        cria(pasta + "alvo", "de outro");
        QVERIFY(QFile::link(pasta + "alvo", pasta + "ligacao"));
        QDir().mkpath(pasta + "pasta");
        InstalacaoConjunta instalacao;
        instalacao.substitui(pasta + "existente", "novo");
        instalacao.substitui(pasta + "novo", "criado");
        instalacao.remove(Plataforma::PastaSegura::abre(pasta), "removido");
        instalacao.substitui(pasta + "ligacao", "no lugar da ligação");
        if (falha)
            instalacao.substitui(pasta + "pasta", "não cabe");
        QString erro;
        QCOMPARE(instalacao.aplica(&erro), !falha);
        QCOMPARE(leArquivo(pasta + "existente"), QByteArray(falha ? "antigo" : "novo"));
        QCOMPARE(QFileInfo::exists(pasta + "novo"), !falha);
        QCOMPARE(QFileInfo::exists(pasta + "removido"), falha);
        QCOMPARE(QFileInfo::exists(pasta + "ligacao"), !falha);
        QCOMPARE(leArquivo(pasta + "alvo"), QByteArray("de outro"));
        QVERIFY(QFileInfo(pasta + "pasta").isDir());
        QCOMPARE(erro.isEmpty(), !falha);
    }

    // A file to be replaced that cannot be read could not be given back:
    // nothing is changed.
    void instalacaoComArquivoIlegivel() {
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        cria(local("ilegivel"), "segredo");
        QFile::setPermissions(local("ilegivel"), QFileDevice::WriteOwner);
        InstalacaoConjunta instalacao;
        instalacao.substitui(local("novo"), "criado");
        instalacao.substitui(local("ilegivel"), "novo");
        QString erro;
        QVERIFY(!instalacao.aplica(&erro));
        QVERIFY(!QFileInfo::exists(local("novo")));
        QVERIFY2(erro.startsWith("Não foi possível ler \"" + local("ilegivel") + "\": "), qPrintable(erro));
    }

    void identificadorDoComputador() {
        const QString identificador = Identificador_do_Computador();
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(identificador).hasMatch(),
                 qPrintable(identificador));
        QCOMPARE(Identificador_do_Computador(), identificador);
        QVERIFY(
            !identificador.contains(QString::fromLatin1(QSysInfo::machineUniqueId()), Qt::CaseInsensitive));
    }
};

QTEST_MAIN(TstConfiguracaoCentral)
#include "tst_configuracaocentral.moc"
