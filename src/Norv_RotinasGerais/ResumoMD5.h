#pragma once

#include <QString>

// MD5 digest of the whole file as 32 upper-case hexadecimal digits.
// The file is read under a shared lock: while one of our writers holds its
// exclusive lock (a download still being written), the digest is refused.
// Throws ErroDoSistema when the file cannot be opened, locked or read.
QString MD5(const QString &FileName);
