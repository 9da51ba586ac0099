#pragma once

// Canonical spelling of every file the system keeps. Files are written with
// these names; files in the configuration folder and in shared folders are
// found without regard to letter case (Plataforma::localizaSemCaixa).
namespace Nomes {

inline constexpr char Executavel[] = "Solvan_ZA";
inline constexpr char ExecutavelDoServico[] = "Solvan_ZA_Update_Service";
// The update service's name for the system (its systemd unit, without ".service").
inline constexpr char ServicoDeAtualizacao[] = "Solvan_ZA_Update_Svc";
// The Debian package that installs the program and enables that service.
inline constexpr char Pacote[] = "solvan-za";

// Configuration folder.
inline constexpr char Log[] = "SOLVAN_LOG.LOG";
inline constexpr char LogRotacionado[] = "SOLVAN_LOG.OLD.LOG";
inline constexpr char LogDoServico[] = "SOLVAN_ZA_UPDATE_SERVICE_LOG.LOG";
inline constexpr char LogDoServicoRotacionado[] = "SOLVAN_ZA_UPDATE_SERVICE_LOG.OLD.LOG";
inline constexpr char BancoDeFrases[] = "frases_ZA.FRS";
inline constexpr char BancoDeFrasesAntigo[] = "frases.FRS"; // older versions; taken over
inline constexpr char ConfiguracoesPrincipais[] = "Solvan_ZA.ini";
inline constexpr char ConfiguracoesDeAtualizacao[] = "Solvan_ZA_update.ini";
inline constexpr char ConfiguracoesDoServidorLocal[] = "Solvan_ZA_sls.cfg";
inline constexpr char ConfiguracoesLocais[] = "local.cfg";
inline constexpr char Abas[] = "abas.ini";
inline constexpr char Medicos[] = "MEDICOS.DAT";
inline constexpr char Cabecalho[] = "SOLVAN.PRE";
inline constexpr char ExtensaoDeRodape[] = ".PLD"; // footer of an exam: exam code + this ("MAMAS.PLD")
inline constexpr char ReferenciasRapidas[] = "REFRAP.RTF";
inline constexpr char Instalador[] = "Instala_Solvan_ZA.exe";
inline constexpr char InstaladorMD5[] = "Instala_Solvan_ZA.exe.MD5";
inline constexpr char AtualizacaoOk[] = "UPDATE_OK.FLG";
inline constexpr char AtualizacaoFalhou[] = "UPDATE_FALHOU.FLG";
// Left by the program's manual update beside the installer it downloaded:
// the update service installs that installer even while automatic updates
// are switched off, and deletes this file with it.
inline constexpr char AtualizacaoManual[] = "UPDATE_MANUAL.FLG";
inline constexpr char PastaDeRetorno[] = "Retorno";
// The update service's verdicts (VeredictosDoServico.h): a folder beside the
// configuration folder that only the service (root) writes, and its file.
inline constexpr char PastaDosVeredictos[] = "Norv_ZA_Veredictos";
inline constexpr char Veredictos[] = "veredictos.ini";
// The lock that keeps one instance of the program per user, in that user's
// own folder (never the shared one): this name, "-", a digest of the
// configuration folder and ".lock".
inline constexpr char TravaDeInstancia[] = "Solvan_ZA_Unique_Mutex_Name";
inline constexpr char PastaDeBackup[] = "Backup";
inline constexpr char PastaDeMascaras[] = "Mascaras";
// The user's own spelling words: the user name (Nome_do_Usuario) followed
// by this ending, one list per user.
inline constexpr char ExtensaoDoDicionarioDoUsuario[] = ".adu";

// What the program writes in the configuration folder gets these modes,
// whatever the umask and whatever stood under the name before.
// Settings, phrase bank, templates, footers, lists, log and flags: every user
// of the folder's group reads and writes them.
inline constexpr unsigned ModoCompartilhado = 0664;
inline constexpr unsigned ModoDePastaCompartilhada = 0775;
// Report backups and return files hold patient data: the group only.
inline constexpr unsigned ModoDeLaudo = 0660;
inline constexpr unsigned ModoDePastaDeLaudos = 0770;
// What the update client fetches (version file, installer, MD5 file) comes
// from a source any member of the group may choose: the group only, until
// the update service has checked it.
inline constexpr unsigned ModoDeDownload = 0660;

// Size limits of what the program reads there: a larger file is no file of
// ours (anyone of the group may leave one, sparse, of any size) and is
// refused before it is read.
// Header template, footers and report templates (they may hold pictures).
inline constexpr long long LimiteDeDocumento = 32LL << 20;
// The list of physicians, the user's spelling words, the test answers.
inline constexpr long long LimiteDeLista = 1LL << 20;
// The installer: a larger file under its name is no installer (the update
// service refuses it, and the update client does not fetch it).
inline constexpr long long LimiteDoInstalador = 256LL << 20;

// Desktop.
inline constexpr char LogDeTeste[] = "SOLVAN_TEST_LOG.LOG";
inline constexpr char LogDeTesteRotacionado[] = "SOLVAN_TEST_LOG.OLD.LOG";

// The program's own folder (Pasta_do_Programa): what ships with the program.
inline constexpr char AjudaDoPrograma[] = "ajuda/index.html";
inline constexpr char HistoricoDeAtualizacoes[] = "Solvan_ZA_changelog.txt";
inline constexpr char GuiaDeInicioRapido[] = "Guia_de_inicio_rapido_do_Solvan.pdf";
// The tutorial's pictures: this folder, then "<number>.png" (0 to 19).
inline constexpr char PastaDoTutorial[] = "resources";
inline constexpr char AjudaDoEditorDeFrases[] = "Ajuda_Editor_do_Banco_de_Frases.rtf";

} // namespace Nomes
