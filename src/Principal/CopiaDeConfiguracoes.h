#pragma once

#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

// Whole files copied out of the configuration folder and into it (the
// settings set, the phrase bank, the physicians list, the event log, the
// report templates) and the settings reset. Files move whole; none is parsed
// here. Widget-free: the commands with their dialogs are in
// Principal/ui/ComandosDeConfiguracoes.h.
//
// Every copy reads a plain file of bounded size, never through a symbolic
// link, and writes its target under a temporary name renamed over it, so a
// failed copy leaves the target as it was. What lands in the configuration
// folder is the group's (Nomes::ModoCompartilhado, folders
// Nomes::ModoDePastaCompartilhada with the folder's set-group-ID bit); what
// the user exports to a folder of his own gets the umask's modes, as any
// file he makes there. A file copied onto itself (the
// same file reached by two paths) is left as it is. Names in the
// configuration folder and in the folders the user picks are found without
// regard to letter case; new files get the canonical spelling. A folder the
// user picks (to import from, to export to) is opened once, and everything
// in it is found, read and written relative to what was opened: its templates
// folder is walked (Plataforma::copiaArvore), never reached again by a path.

// A copy that could not be made; the message names the file and the reason.
class ErroDeCopia : public std::runtime_error {
public:
    explicit ErroDeCopia(const QString &mensagem) : std::runtime_error(mensagem.toStdString()) {}
};

// The files of the settings export, in the order they are copied (those
// present): the main settings, the update settings, the hidden-tab list, the
// header template, the physicians list and the two footers of this edition.
const QStringList &Arquivos_da_Exportacao_de_Configuracoes();
// The files of the settings import, in order: the main settings (required),
// then, when present, the update settings, the hidden-tab list, the header
// template, the physicians list and the footers of every exam.
const QStringList &Arquivos_da_Importacao_de_Configuracoes();

// The largest file of that name that is ours (by its extension); a larger
// one is refused before it is read.
qint64 Limite_de_Copia(const QString &nome);

// Copies the plain file `origem` over `destino` (see above). Throws
// ErroDeCopia.
void Copia_Arquivo_Inteiro(const QString &origem, const QString &destino);

// `nome` of the configuration folder copied to `destino`.
void Exporta_Arquivo_de_Configuracoes(const QString &nome, const QString &destino);
// `origem` copied over `nome` of the configuration folder.
void Importa_Arquivo_de_Configuracoes(const QString &origem, const QString &nome);
// The same for the file `arquivo` of the open folder `pasta`.
void Importa_Arquivo_de_Configuracoes(const Plataforma::PastaSegura &pasta, const QString &arquivo,
                                      const QString &nome);

// `origem` becomes the phrase bank and is brought to the current key set
// (Atualizar_Banco_de_Frases_ZA). When either step fails the previous
// phrase bank is put back and ErroDeCopia thrown.
void Importa_Banco_de_Frases(const QString &origem);
// The same for the file `arquivo` of the open folder `pasta`.
void Importa_Banco_de_Frases(const Plataforma::PastaSegura &pasta, const QString &arquivo);

struct OpcoesDaExportacao {
    bool bancoDeFrases = true;
    bool referenciasRapidas = true;
    bool mascaras = true;
};
// Copies into the existing folder `destino` the files of the export present
// in the configuration folder, then the quick references, the phrase bank
// and the templates folder as chosen; files of the same name are replaced,
// nothing else there is touched. Stops at the first file that cannot be
// copied (ErroDeCopia).
void Exporta_Configuracoes(const Plataforma::PastaSegura &destino, const OpcoesDaExportacao &opcoes);

// Whether `pasta` holds the main settings file.
bool Pasta_Tem_Configuracoes(const Plataforma::PastaSegura &pasta);
// Copies the files of the import present in `origem` (the main settings
// file must be there) into the configuration folder, all or none: when one
// cannot be read or written, those already written get their previous
// content back (or go, when they were not there) and ErroDeCopia is thrown.
void Importa_Arquivos_de_Configuracoes(const Plataforma::PastaSegura &origem);

// Whether `pasta` holds a templates folder (a real folder, not a link).
bool Tem_Pasta_de_Mascaras(const Plataforma::PastaSegura &pasta);
// The templates folder of `origem` (found without regard to letter case)
// merged into that of the configuration folder, made when missing: files of
// the same name replaced, the others kept; plain files and real folders
// only. Throws ErroDeCopia.
void Importa_Pasta_de_Mascaras(const Plataforma::PastaSegura &origem);

// Deletes from the configuration folder every file with the extension INI,
// TMP, PLD, PRE or UPDATE (in this order), the machine-local settings, the
// configuration-server settings of this edition and of its three sibling
// editions, and, with `bancoDeFrases`, resets the phrase bank to its
// defaults (Resetar_Banco_de_Frases_ZA, which throws when it cannot be
// written). Keeps the physicians list, the quick references, the templates,
// the backups and the logs.
void Reseta_Arquivos_de_Configuracoes(bool bancoDeFrases);
