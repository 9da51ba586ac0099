#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

// Names and folders of saved reports and of their backups. Widget-free: the
// editor's file operations (Principal/ui/ArquivosDoEditor.h) build on them.

// State of the report editor's file operations (main thread only).
// True while the editor holds a document that did not come from a
// generator (opened, or started with "Novo"): "Salvar" then asks like
// "Salvar como". True at start-up; every hand-off clears it.
extern bool Exigir_Salvar_Como;
// Full name of the file opened into the editor; emptied by "Novo" and by
// every hand-off.
extern QString Nome_do_Arquivo_Aberto;
// Exam code of the last handed-off report ("MAMAS", "MAMOG").
extern QString Ultimo_Tipo_de_Exame;

// The current date and time of the file operations (report names, folders,
// backups, date variables).
QDateTime Agora_do_Editor();

// The report name before the identifier, by FormatoNomeDoArquivoDeLaudo:
// "data" the date part ("yyyy-MM-dd-HH-mm-ss"), "data_titulo" date part +
// "_" + exam code, "titulo_data" exam code + "_" + date part, any other
// value "Laudo".
QString Nome_Base_do_Laudo(const QString &formato, const QString &tipoDeExame, const QDateTime &agora);

// Places the identifier the user gave by SolicitarIdentificador: an empty
// identifier, "nao" or any other value leave the name as it is;
// "sim_no_comeco" puts the file-name-safe upper-case identifier and "_"
// before it, "sim_no_final" "_" and the identifier after it.
QString Aplica_Identificador(const QString &nome, const QString &identificador, const QString &modo);

// Whether SolicitarIdentificador asks for an identifier.
bool Pede_Identificador(const QString &modo);

// The report folder for "Salvar" by OrganizacaoDePastas: "1" base/yyyy/Mes_MM,
// "2" base/yyyy/Mes_MM/dd, any other value the base folder itself.
QString Pasta_Organizada_do_Laudo(const QString &base, const QString &organizacao, const QDate &hoje);

// Creates the levels of `pasta` below `base` that are missing, one by one,
// each inside the one before; a level that cannot be created is passed over
// (the write into it fails later). New levels are open to the owner and the
// group only.
void Cria_Niveis_de_Pasta(const QString &base, const QString &pasta);

// Creates one folder open to the owner and the group only (reports and their
// backups hold patient data); false, with the reason in `erro`, when it
// cannot be made. An existing folder is left as it is.
bool Cria_Pasta_Protegida(const QString &pasta, QString *erro = nullptr);

// Creates `pasta` with every level above it that is missing, each as
// Cria_Pasta_Protegida does; false when it cannot be made, with the reason
// in `erro` (beginning with the level that could not be made, between
// double quotes, when that is one above `pasta`).
bool Cria_Pasta_com_Niveis(const QString &pasta, QString *erro = nullptr);

// The file formats of a saved report, in the order they are written.
enum class FormatoDeLaudo { RTF, DOCX, PDF };
struct ArquivoDeLaudo {
    FormatoDeLaudo formato;
    QString caminho;
};
// By FormatoDeArquivoDosLaudos: "rtf" NAME.RTF; "pdf" NAME.PDF; "pdf_e_rtf"
// the RTF then the PDF; "pdf_e_docx" NAME.DOCX then the PDF; any other value
// (including "docx") NAME.DOCX.
QList<ArquivoDeLaudo> Arquivos_do_Laudo(const QString &pasta, const QString &nome, const QString &formato);

// Backups: <configuration folder>Backup/<yyyy.MM.dd>/<HH.mm.ss.><name>.RTF,
// `nome` being the saved file's name (its folder and its report extension,
// if any, are left out).
QString Pasta_de_Backup();
QString Caminho_do_Backup(const QString &nome, const QDateTime &agora);

// Writes `rtf` as the backup of the report saved as `nome` at `agora`. The
// backup folder and its day folder are made when missing (group only: they
// hold patient data) and entered only when they are real folders of the
// configuration folder, never through a link. False, with the reason in
// `erro`, when it could not be written.
bool Grava_Backup_do_Laudo(const QString &nome, const QDateTime &agora, const QByteArray &rtf,
                           QString *erro = nullptr);

// Keeps the newest 30 day folders of the backup folder (folders named
// "yyyy.MM.dd" for a real date, sorted by name, which sorts by date) and
// deletes the older ones with their contents. Nothing else in the backup
// folder is counted or touched, and a backup folder that is no real folder
// (a link) is left alone. An error is logged as "Erro ao excluir backups
// antigos de laudos: " + message.
void Exclui_os_Backups_de_Laudo_mais_antigos();

namespace Norv_Testes {
// Replaces the clock of the file operations (an empty function gives the
// real clock back).
void Define_Relogio_do_Editor(std::function<QDateTime()> relogio);
} // namespace Norv_Testes
