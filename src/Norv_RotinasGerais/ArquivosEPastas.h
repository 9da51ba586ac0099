#pragma once

#include <QString>
#include <QStringList>

// Removes the folder `Dir`; with `DeleteContents`, its files and sub-folders
// first, stopping at the first failure. Symbolic links are removed, never
// followed. True when `Dir` was removed.
bool DeleteDirectory(const QString &Dir, bool DeleteContents);

// Copies the file or folder `From` (a folder with everything in it) into the
// folder `To`, where it lands under its own name; when `To` is not an
// existing folder, the copy gets that path as its name. When the name is
// taken, `RenameOnCollision` gives the copy a free name ("x - Cópia",
// "x - Cópia (2)", ...); otherwise folders are merged and files replaced.
// Every file is written to a temporary name and renamed, so a failure never
// leaves a half-written file; a link in the target is replaced, never
// written through. A folder `From` is opened once and walked through what
// was opened (Plataforma::copiaArvore): links in it are never followed (a
// link may lead to another user's file), neither copied nor entered, and
// only regular files are copied. Copying a file or folder onto itself does
// nothing and succeeds; copying a folder into itself fails.
// Stops at the first failure; true when everything was copied.
bool CopyAllFiles(const QString &From, const QString &To, bool RenameOnCollision);

// Deletes the files (not folders) of `Folder` whose names match `Prefix` +
// "*." + `Extension`, without regard to case; failures are ignored. Nothing
// when `Folder` is empty. `Folder` may end with "/" or not.
void DeleteFilesWithWildCard(const QString &Folder, const QString &Prefix, const QString &Extension);

// Every file and folder whose name matches the mask (the name part of
// `PathMask`, with '*' and '?') in the folder part of `PathMask` and below,
// as full paths: a folder's matches first, then those of each sub-folder in
// turn. Entries are taken in name order, without regard to case. The folder
// is opened once and walked through what was opened (Plataforma::percorre):
// links to folders are listed when they match but never entered. The paths
// only name what was found: a caller that reads the files walks the folder
// itself, so that nothing is resolved again by its path.
QStringList Busca_Arquivos(const QString &PathMask);

// The walk behind Busca_Arquivos: appends the matches of `Folder` (ending
// with "/") to `Lista`, then walks its sub-folders.
void RFindFile(const QString &Folder, const QString &Mascara, QStringList &Lista);

// True when every bit of `Flag` is set in `Attributes`.
bool TemAtributo(quint32 Attributes, quint32 Flag);

// `List` becomes `Folder` + "/" + name of every sub-folder of `Folder`, in
// name order without regard to case (links to folders are not sub-folders).
void Lista_SubPastas(const QString &Folder, QStringList &List);

// Whether `Nome` matches the file mask `Mascara` as the Windows file search
// matches it: '*' any run of characters, '?' one character, letters without
// regard to case, "*.*" everything, and a mask ending in '.' only names
// without an extension.
bool Confere_Mascara_de_Arquivo(const QString &Nome, const QString &Mascara);
