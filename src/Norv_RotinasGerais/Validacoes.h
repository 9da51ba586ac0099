#pragma once

#include <QString>

// Syntax of an e-mail address: a local part of atoms joined by dots (or
// quoted), "@", and a domain of at least two labels that begin with a letter
// and do not end with '-'.
bool Email_eh_Valido(const QString &Address);

// Exactly four dot-separated decimal parts of 0 to 255 (leading zeros allowed).
bool ValidateIP(const QString &Address);
